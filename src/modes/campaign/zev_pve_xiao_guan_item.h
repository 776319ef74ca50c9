#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/lists/zev_checked_list_base.h"

#include <functional>

namespace zev
{
class GameObject;
class Routine;
struct ZevXiaoGuan;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// One stage slot on the chapter map: title, open or closed icon, the current stage's effect and up to
/// three stars. A click reports the bound stage, open or closed.
class ZevPVEXiaoGuanItem final : public Behaviour
{
public:
    Handle<ui::Sprite> icon;
    Handle<ui::Label> nameLabel;
    Handle<GameObject> nameObj;
    Handle<GameObject> fx;
    Handle<GameObject> star1, star2, star3;
    Ref<ZevXiaoGuan> xiaoGuan;
    bool isCurrent = false;
    std::function<void(const Ref<ZevXiaoGuan>&)> onClick;

    void Awake() override;
    void ZevBindValue(const Ref<ZevXiaoGuan>& stage, bool current);
    void OnSlotZevClick();

private:
    Routine StartFxNextFrame();
};
} // namespace zev
