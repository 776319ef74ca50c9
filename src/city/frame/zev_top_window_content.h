#pragma once

#include "core/singleton.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

namespace zev
{
class OnClickWrapper;
class Routine;
class UIManager;
namespace ui
{
class Label;
class Panel;
} // namespace ui

/// The one top resource bar: silver, gold, power and maximum power with the three plus buttons. It counts a
/// grown value up over one second of real time (a fall is shown at once), redraws power when the next point
/// is due, and answers the spending checks of every window. A singleton component on "topwindow", made once
/// by the scene set-up; the window framework shows and hides it through WindowHooks. Main thread only.
class ZevTopWindowContent final : public SingletonBehaviour<ZevTopWindowContent>
{
public:
    using Action = std::function<void()>;

    Handle<ui::Panel> panel;
    Handle<ui::Label> silver;
    Handle<ui::Label> gold;
    Handle<ui::Label> power;
    Handle<ui::Label> maxPower;
    Handle<ui::Label> symbol; ///< a fixed separator; never written
    Handle<OnClickWrapper> onAddSilverZevClick;
    Handle<OnClickWrapper> onAddGoldZevClick;
    Handle<OnClickWrapper> onAddPowerZevClick;
    Action onUpdateOther;
    Action onUpdateAnother;
    Handle<GameObject> payBtn;

    /// The purchase windows above which the plus buttons do nothing.
    static constexpr std::array<std::string_view, 3> windows{"ui_win_buypower", "ui_win_buysilver", "ui_win_pay"};
    static constexpr std::string_view PayBtnPath = "window/top/value/gold/addgold";

    void AfterAwake() override;
    void OnDestroy() override;
    /// Fills WindowHooks' ShowTopWindowContent, HideTopWindow, BindValue and hasTopWindow with this bar.
    void RegisterHooks();

    void PlayerInfoChanged(const Variant& obj);
    void Init();
    void Show(bool before3D, int32_t depth);
    void Show(int32_t layer, int32_t depth);
    void Hide();
    void BindValue();
    void UpdateValue();
    void UpdateValueWithOutOther();
    void UpdateGold();
    void setPowerText();
    void BindUpdateOther(Action updateOther) { onUpdateOther = std::move(updateOther); }
    void BindUpdateAnother(Action updateOther) { onUpdateAnother = std::move(updateOther); }

    void AddSilver(const Handle<GameObject>& sender);
    void AddGold(const Handle<GameObject>& sender);
    void AddPower(const Handle<GameObject>& sender);
    void VIPRight(const Handle<GameObject>& sender);

    [[nodiscard]] bool CheckSilver(int32_t needSilver);
    [[nodiscard]] bool CheckGold(int32_t needGold);
    [[nodiscard]] bool CheckPower(int32_t needPower);
    using PurchaseWindow = void (ZevTopWindowContent::*)(const Handle<GameObject>& sender);
    /// The two-button alert messageKey on window; its sure opens the bar's purchase window with the window as
    /// the sender.
    static void OfferPurchaseFrom(UIManager& window, const char* messageKey, PurchaseWindow open);

    /// Counts the label up to `finalCount` over 1 s of real time, wrapped in `color` + number + "[-]" when a
    /// colour is given; ends on the exact value, then calls onFinished.
    static Routine AddCount(Handle<ui::Label> lb, int64_t finalCount, Text color, Action onFinished);
    static Routine powerAdd(Handle<ZevTopWindowContent> self);

    /// A label's number: colour tags stripped (an 8-character prefix and "[-]"), 0 for any other text.
    [[nodiscard]] static int64_t LabelNumber(std::string_view text);
    /// The seconds component (0 to 59) of a countdown in milliseconds.
    [[nodiscard]] static int32_t SecondsComponent(int64_t milliseconds);

private:
    void CountOrWrite(const Handle<ui::Label>& label, int64_t value, Text color, Action onFinished);
    [[nodiscard]] bool AbovePurchaseWindow() const;
    /// True when enough; otherwise offers the purchase window in a two-button alert.
    [[nodiscard]] bool OfferPurchase(bool enough, const char* messageKey, PurchaseWindow open);
};
} // namespace zev
