#pragma once

#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"

namespace zev
{
/// The parts the general cells of the detail and inheritance lists take alike. Click 0 the detail; objects
/// check, stars, hint, the in-formation mark and the lock; sprites icon, head frame, talent; labels name,
/// level; effect 0.
template <class Cell> void TakeGeneralCellParts(Cell& cell, Handle<GameObject>& lock)
{
    GameObject& object = cell.gameObject();
    if (auto* clicks = object.template GetComponent<OnClickContainer>())
        cell.onDetailZevClick = At(clicks->onClickWrappers, 0);
    if (auto* objects = object.template GetComponent<ObjectListContainer>())
    {
        cell.checkObj = At(objects->pars, 0);
        cell.starRoot = At(objects->pars, 1);
        cell.hint = At(objects->pars, 2);
        cell.yishangzhen = At(objects->pars, 3);
        lock = At(objects->pars, 4);
    }
    if (auto* sprites = object.template GetComponent<UISpriteContainer>())
    {
        cell.icon = At(sprites->sprites, 0);
        cell.headFrame = At(sprites->sprites, 1);
        cell.talent = At(sprites->sprites, 2);
    }
    if (auto* labels = object.template GetComponent<UILabelContainer>())
    {
        cell.wuJiangName = At(labels->labels, 0);
        cell.level = At(labels->labels, 1);
    }
    if (auto* effects = object.template GetComponent<UI3DFxContainer>())
        cell.fx = At(effects->ui3dFx, 0);
}
} // namespace zev
