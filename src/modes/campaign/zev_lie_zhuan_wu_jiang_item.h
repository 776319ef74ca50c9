#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct WuJiangBase;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// A general of the biographies' strip: portrait, frame, name, level (owned only), stars and talent.
class ZevLieZhuanWuJiangItem final : public ZevCheckedItemBase<Ref<WuJiangBase>>
{
public:
    Handle<ui::Sprite> icon;
    Handle<ui::Sprite> headFrame;
    Handle<ui::Sprite> talent;
    Handle<ui::Label> wuJiangName;
    Handle<ui::Label> level;
    Handle<GameObject> starRoot;

    void Awake() override;
    void ZevDoBindValue(const Ref<WuJiangBase>& val) override;
};
} // namespace zev
