#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"

#include <cstdint>
#include <string>

namespace zev
{
class UI3DFX;
struct WuJiangBase;
struct ZevYaoShuiItem;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// A general of the detail window's strip: portrait, frame, name, level (owned only), stars, talent, red
/// dot, in-formation and lock marks, and the break effect.
class WuJiangDetailWuJiangItem final : public ZevCheckedItemBase<Ref<WuJiangBase>>
{
public:
    Handle<ui::Sprite> icon;
    Handle<ui::Sprite> headFrame;
    Handle<ui::Sprite> talent;
    Handle<ui::Label> wuJiangName;
    Handle<ui::Label> level;
    Handle<GameObject> starRoot;
    Handle<GameObject> hint;
    Handle<GameObject> yishangzhen;
    Handle<GameObject> lockObj;
    Handle<UI3DFX> fx;

    void Awake() override;
    void ZevDoBindValue(const Ref<WuJiangBase>& val) override;
    /// Plays the break effect of the general's break level, then sets its frame again.
    void PlayFx();

    /// The break effect's name: "" at 0 or below, then four bands (1–3, 4–7, 8–12, 13 up).
    [[nodiscard]] static std::string BreakFxName(int32_t breakLevel);
};

/// The strip of owned generals; its checked value is the current general.
class WuJiangDetailWuJiangList final : public ZevCheckedListBase<Ref<WuJiangBase>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_wujiangdetailwujiang"); }
    Component& EnsureItem(GameObject& row) override;
    /// The first row whose item is checked plays its effect; nothing when none is.
    void playFx();
    /// Binds every shown row again (the values are the cache's objects, so they show the new state).
    void RebindVisible();
};

/// An experience potion cell: a held one shows its count and takes taps; one not held shows the get-more
/// button instead.
class ZevYaoShuiPropItem final : public ZevListItemBase<Ref<ZevYaoShuiItem>>
{
public:
    Handle<ui::Label> num;
    Handle<ui::Label> exp;
    Handle<ui::Sprite> icon;
    Handle<ui::Sprite> frame;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevYaoShuiItem>& val) override;
    bool ZevCanClickDetail() override;
    bool ZevCanClickBtn() override;
    /// The guide hides the get-more button of the cell it points at.
    void HideBtn();

private:
    [[nodiscard]] int32_t Held() const;
};

class YaoShuiPropList final : public ZevListBase<Ref<ZevYaoShuiItem>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_exp"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
