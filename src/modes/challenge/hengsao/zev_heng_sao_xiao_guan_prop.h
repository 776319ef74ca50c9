#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "modes/challenge/hengsao/stage_row.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct ZevHengSaoXiaoGuanInfo;
struct ZevQunXiongXiaoGuanInfo;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// A hengsao stage row ("ui_item_hengsao"): locked strictly below its `unlockLevel`, when its collider is off.
class ZevHengSaoXiaoGuanProp final : public ZevListItemBase<Ref<ZevHengSaoXiaoGuanInfo>>
{
public:
    Handle<ui::Sprite> icon;
    Handle<ui::Label> xiaoGuanTitle, lockedTitle;
    Handle<GameObject> lockedObj;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevHengSaoXiaoGuanInfo>& xiaoGuan) override;
};

/// The stand-in of every qunxiong drop whose id holds a "[".
inline constexpr const char* QunXiongAnyMaterial = "item_tongyongcailiao1";

/// Every distinct drop of the stages' lists, stage by stage, each at its first occurrence.
[[nodiscard]] List<Text> HengSaoDistinctDrops(const List<Ref<ZevHengSaoXiaoGuanInfo>>& stages);

/// The same after every id holding a "[" became the common material.
[[nodiscard]] List<Text> QunXiongDistinctDrops(const List<Ref<ZevQunXiongXiaoGuanInfo>>& stages);

/// One stage's drops under the qunxiong rule.
[[nodiscard]] List<Text> QunXiongDistinctDrops(const List<Text>& drops);
} // namespace zev
