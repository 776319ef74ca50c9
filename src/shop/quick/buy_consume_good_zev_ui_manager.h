#pragma once

#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <functional>

namespace zev
{
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// The buy consumables dialog "ui_win_buyConsumeGood": a count of one consumable for gold, set with plus,
/// minus and maximum or on a keypad, confirmed, bought and shown. Opened with [refresh, item id], or by a
/// script with one table ("itemname", "maxnum", "price", "func"), which then buys through its own function.
/// Parts by position: labels 0 unit price, 1 count, 2 total, 3 item name; objects 0 keypad (each key under it
/// carries a click wrapper and is named by what it does), 1 buy button; sprites 0 icon, 1 frame.
class buyConsumeGoodZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "BuyConsumeGood";

    Text itemId;
    int32_t price = 0;
    int32_t maxNum = 0;
    int32_t count = 1;
    bool canBuy = false;
    std::function<void()> onUpdate;
    bool bWanderTrader = false;
    Variant traderFunc;
    Handle<GameObject> viewObj;

    Handle<ui::Label> priceLabel, countLabel, totalLabel, nameLabel;
    Handle<GameObject> keypad, buyBtn;
    Handle<ui::Sprite> icon, frame;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoAfterEnable() override;

    void ZevInitValue();
    void ShowCount();
    /// A keypad key by its name: a digit appends, "cehui" deletes the last digit, any other closes the pad.
    void OnKeyZevClick(const Text& key);

    void onBuyCountZevClick(const Variant& sender);
    void OnAddZevClick(const Variant& sender);
    void OnReduceZevClick(const Variant& sender);
    void OnMaxNumZevClick(const Variant& sender);
    void OnBuyBtnZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);

private:
    void Buy();
};
} // namespace zev
