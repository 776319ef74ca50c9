#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "ui/lists/zev_checked_list_base.h"

#include <cstdint>
#include <functional>

namespace zev
{
class OnClickWrapper;
struct ZevBookTech;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// One technique of the book list: big icon, name, the lock while inactive and the red dot while its
/// book can activate it; the icon is greyed while inactive. Template: objects mark, lock, hint; sprite
/// icon; label name.
class ZevBookTechItem final : public ZevCheckedItemBase<Ref<ZevBookTech>>
{
public:
    Handle<ui::Sprite> icon;
    Handle<ui::Label> techName;
    Handle<GameObject> lockIcon;
    Handle<GameObject> hint;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevBookTech>& tech) override;
};

/// The general's techniques; its checked value is the technique on show, and a click on a cell's detail area
/// selects it (the page's selection step is the detail action).
class ZevBookList final : public ZevCheckedListBase<Ref<ZevBookTech>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_booktech"); }
    Component& EnsureItem(GameObject& row) override;
    /// Binds every shown cell again (the values are the general's records, so they show the new state).
    void RebindVisible();
};

/// One of the two research kinds (0 silver, 1 gold): its mark and a click that hands the cell to the page.
class ZevBookReserchItem final : public Behaviour
{
public:
    int32_t type = 0;
    Handle<GameObject> selecet;
    Handle<OnClickWrapper> onclickResearch;
    std::function<void(ZevBookReserchItem&)> onBack;

    void Awake() override;
    void ZevBindValue(bool isSelect, std::function<void(ZevBookReserchItem&)> back);
    void ZevOnResearchZevClick();
};
} // namespace zev
