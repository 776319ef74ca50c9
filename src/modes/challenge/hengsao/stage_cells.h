#pragma once

// The stage rows of the hengsao and qunxiong stage lists, the qunxiong chapter panel, and the drop summaries of
// a locked chapter. The cells send nothing: the hosting window does.

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"

#include <cstdint>

namespace zev
{
class UI3DFX;
struct ZevHengSaoXiaoGuanInfo;
struct ZevQunXiongDaGuanInfo;
struct ZevQunXiongXiaoGuanInfo;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// The atlas of the stage icons, loaded before an icon is set.
inline constexpr const char* StageIconAtlas = "atlas_hdlt";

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

class ZevHengSaoXiaoGuanList final : public ZevListBase<Ref<ZevHengSaoXiaoGuanInfo>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_hengsao"); }
    Component& EnsureItem(GameObject& row) override;
};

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

class ZevQunXiongXiaoGuanList final : public ZevListBase<Ref<ZevQunXiongXiaoGuanInfo>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_qunxiong"); }
    Component& EnsureItem(GameObject& row) override;
};

/// One chapter panel of the qunxiong window.
class ZevQunXiongDaGuanProp final : public Behaviour
{
public:
    Handle<ui::Sprite> daguanDi, background;
    Handle<ui::Label> desp1, desp2;
    Handle<UI3DFX> fx;

    void Awake() override;
    void ZevBindValue(const Ref<ZevQunXiongDaGuanInfo>& daguan);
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
