#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/ui_manager.h"

namespace zev
{
class UI3DFX;
struct WuJiangBase;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// A cell of the melee general list: head, frame, name, level, stars, talent and the in-formation mark.
class ZevMeleePVPWuJiangDetailItem final : public ZevCheckedItemBase<Ref<WuJiangBase>>
{
public:
    Handle<ui::Sprite> icon, headFrame, talent;
    Handle<ui::Label> wuJiangName, level;
    Handle<GameObject> starRoot, hint, yishangzhen, lockObj;
    Handle<UI3DFX> fx;
    List<Text> WuJiangs = List<Text>::New();

    void Awake() override;
    void ZevDoBindValue(const Ref<WuJiangBase>& val) override;
};
} // namespace zev
