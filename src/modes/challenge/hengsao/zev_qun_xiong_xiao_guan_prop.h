#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct ZevQunXiongXiaoGuanInfo;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// A qunxiong stage row ("ui_item_qunxiong"): the hengsao row with the stars earned.
class ZevQunXiongXiaoGuanProp final : public ZevListItemBase<Ref<ZevQunXiongXiaoGuanInfo>>
{
public:
    Handle<ui::Sprite> icon;
    Handle<ui::Label> xiaoGuanTitle, lockedTitle;
    Handle<GameObject> starRoot, lockedObj;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevQunXiongXiaoGuanInfo>& xiaoGuan) override;
};
} // namespace zev
