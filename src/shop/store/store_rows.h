#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"

#include <array>

namespace zev
{
class ZevSummonSkillProp;
struct StoreItem;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// A tab of the store window ("ui_item_storeTab"): label 0 the tab's name from table "Store", object 0 the
/// selection highlight, click 0 selects it.
class StoreTabItem final : public ZevCheckedItemBase<Text>
{
public:
    Handle<ui::Label> tabName;

    void Awake() override;
    void ZevDoBindValue(const Text& key) override;
};

/// The store's tabs, one selected; the selection reports the tab key through the detail action.
class StoreTabList final : public ZevCheckedListBase<Text>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_storeTab"); }
    Component& EnsureItem(GameObject& row) override;
};

/// The look of a good shared by the grid row and the detail panel: item view with its marks, or the fight-soul
/// view.
struct StoreGoodView
{
    Handle<GameObject> itemView, fightSoulView, starRoot;
    Handle<ui::Sprite> icon, frame, fragmentMark, positionMark, spiritMark, fightSoulIcon;
};

/// A good of the store grid ("ui_item_store"); an empty cell (no good) shows nothing. Click 0 opens the detail;
/// objects 0 item view, 1 fight-soul view, 2 sold-out mark, 3 star root; labels 0 name, 1 price, 2 count;
/// sprites 0 currency, 1 discount mark, 2 lock mark.
class ZevStoreItemProp final : public ZevListItemBase<Ref<StoreItem>>
{
public:
    StoreGoodView view;
    Handle<GameObject> soldOut;
    Handle<ui::Label> nameLabel, priceLabel, countLabel;
    Handle<ui::Sprite> currency, discount, lockMark;

    void Awake() override;
    void ZevDoBindValue(const Ref<StoreItem>& good) override;
};

/// The goods grid of a tab, its last page filled with empty cells.
class ZevStoreItemList final : public ZevListBase<Ref<StoreItem>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_store"); }
    [[nodiscard]] bool AddEmptyIfNotFull() const override { return true; }
    Component& EnsureItem(GameObject& row) override;
};

/// The king store's goods: cells from their own template, a short last row left short.
class ZevWangZheStoreItemList final : public ZevListBase<Ref<StoreItem>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_win_wzstore_content"); }
    Component& EnsureItem(GameObject& row) override;
};

/// The detail and confirmation panel of a clicked good. Objects 0 item view, 1 content, 2 skill panel, 3 close
/// button, 4 to 7 the general's four skill cells, 8 fight-soul view, 9 star root; labels 0 name, 1 held count,
/// 2 description, 3 total price, 4 units, 5 unit price; sprites 0 and 1 the two currency icons.
class ZevStoreDetailProp final : public Behaviour
{
public:
    StoreGoodView view;
    Handle<GameObject> content, skillPanel, closeBtn;
    Handle<ui::Label> nameLabel, haveLabel, descLabel, totalLabel, unitsLabel, unitPriceLabel;
    Handle<ui::Sprite> totalCurrency, unitCurrency;
    std::array<Handle<ZevSummonSkillProp>, 4> skills;
    Ref<StoreItem> good;

    void Awake() override;
    void ZevBindValue(const Ref<StoreItem>& item);
    /// The held count, once known (mount fragments wait for the server).
    void ShowHeld(int32_t count);
};

/// The "currencySpriteName" of the "Store" row of that currency key.
[[nodiscard]] Text StoreCurrencySprite(const Text& key);
/// The current campaign stage index of the player (0 before the facade has it).
[[nodiscard]] int32_t StoreCurrentLevelId();
} // namespace zev
