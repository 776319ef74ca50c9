#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "events/jiangli/panel_steps.h"
#include "ui/panels/zev_jiangli_ui_base.h"

#include <cstdint>
#include <functional>

namespace zev
{
class OnClickWrapper;
class ZevHuoDongGiftList;
class ZevPayGiftItemRewardProp;
struct ZevDailyPayGiftResp;
struct ZevHuntSoulGiftResp;
struct ZevHuoDongGift;
struct ZevLookForGiftResp;
struct ZevPayDayGiftResp;
struct ZevPayGiftResp;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// The values of a timed gift state, copied at each read: the facade's clock lowers the cached times.
struct TimedGiftValues
{
    bool present = false;
    bool timesup = false;
    int32_t activityID = 0;
    int64_t startTime = 0;
    int64_t endTime = 0;
    Text startTimeString;
    Text endTimeString;
    List<Ref<ZevHuoDongGift>> gifts;
};

/// What the five timed reward-centre gift panels share: the gift rows, the running and ended areas, the
/// countdown of the activity's end and the claim of a row. The members differ in their state, requests, texts and
/// the button beside the list. Parts: object 0 the row list, 1 the running area, 2 the ended area; labels 0 and 1
/// the remaining days and time (with a period label, 1 and 2 after label 0 the period); click 0 the button.
class TimedGiftPanel : public ZevJiangLiUIBaseCore
{
public:
    Handle<ZevHuoDongGiftList> huoDongGiftList;
    Handle<GameObject> timeObj, endObj;
    Handle<ui::Label> timeLabel, leaveDayLabel, leaveTimeLabel;

    void Awake() override;
    void ZevLoadValue() override;
    /// Starts the countdown; one runs per panel.
    void ShowTime();
    void OnGetBtnZevClick(const Ref<ZevHuoDongGift>& item);

protected:
    enum class AfterClaim
    {
        List,  ///< the sorted list again
        Whole, ///< the whole panel again
        Rows,  ///< only the claimed rows
    };
    struct Traits
    {
        const char* rowKey;
        const char* reason;
        bool periodLabel;
        AfterClaim afterClaim;
        bool placePopup;
    };
    [[nodiscard]] virtual const Traits& traits() const = 0;
    [[nodiscard]] virtual TimedGiftValues Values() const = 0;
    /// The read step: the cached state, then the whole binding (and on load a member's refresh).
    virtual void Read(bool onLoad) = 0;
    [[nodiscard]] virtual List<Ref<ZevHuoDongGift>> Rows() { return Values().gifts; }
    virtual void SendClaim(int32_t giftId, std::function<void(bool)> done) = 0;
    virtual void OnButton() = 0;

    /// The list part of the binding.
    void BindList();
    /// The whole binding: list, period, areas and countdown.
    void BindPanel();
    /// Outside the running time: the toast, and true.
    [[nodiscard]] bool Ended() const;
    void OnCountdownFinished(bool ended);
    /// The seek and soul-hunt buttons: the level and stage checks, then the target window with the back action.
    void GoTo(int32_t level, int32_t stage, const char* levelKey, const char* stageKey, const char* window,
              std::function<void()> back);
    /// The back action of the seek and soul-hunt windows: the tab again, when the reward centre is current.
    static void SelectTab(int32_t tab);
};

/// Tab 8 ("ui_win_lookforgift"): the gifts of seeking generals; the button opens "ui_win_lookfor".
class lookforgiftZevUIManager final : public TimedGiftPanel
{
public:
    static constexpr const char* PanelTemplate = "ui_win_lookforgift";
    Ref<ZevLookForGiftResp> myResp;

    static void Show(GameObject* parent, GameObject* obj, std::function<void()> update,
                     std::function<void(GameObject*)> cacheObj);
    void ZevInitPayGift() { Read(true); }
    void ZevBindPayGift() { BindPanel(); }
    void BindLookforGiftList() { BindList(); }
    void OnLookForBtnZevClick(const Variant& sender);
    static void ChangeToLookForGift();

protected:
    const Traits& traits() const override;
    TimedGiftValues Values() const override;
    void Read(bool onLoad) override;
    List<Ref<ZevHuoDongGift>> Rows() override;
    void SendClaim(int32_t giftId, std::function<void(bool)> done) override;
    void OnButton() override { OnLookForBtnZevClick(Variant()); }
};

/// Tab 14 ("ui_win_huntsoulgift"): the gifts of hunting souls; the button opens "ui_win_huntsoul".
class huntsoulgiftZevUIManager final : public TimedGiftPanel
{
public:
    static constexpr const char* PanelTemplate = "ui_win_huntsoulgift";
    Ref<ZevHuntSoulGiftResp> myResp;

    static void Show(GameObject* parent, GameObject* obj, std::function<void()> update,
                     std::function<void(GameObject*)> cacheObj);
    void ZevInitPayGift() { Read(true); }
    void ZevBindPayGift() { BindPanel(); }
    void OnHuntSoulBtnZevClick(const Variant& sender);
    static void ZevChangeToHuntSoulGift();

protected:
    const Traits& traits() const override;
    TimedGiftValues Values() const override;
    void Read(bool onLoad) override;
    List<Ref<ZevHuoDongGift>> Rows() override;
    void SendClaim(int32_t giftId, std::function<void(bool)> done) override;
    void OnButton() override { OnHuntSoulBtnZevClick(Variant()); }
};

/// Tab 12 ("ui_win_dailypay"), also alone in the main city's frame "ui_win_dailypayjl": the daily recharge gifts.
class dailypayZevUIManager final : public TimedGiftPanel
{
public:
    static constexpr const char* PanelTemplate = "ui_win_dailypay";
    Ref<ZevDailyPayGiftResp> myResp;

    static void Show(GameObject* parent, GameObject* obj, std::function<void()> update,
                     std::function<void(GameObject*)> cacheObj);
    void InitValue() { Read(true); }
    void BindValue() { BindPanel(); }
    void OnPayBtnZevClick(const Variant& sender);

protected:
    const Traits& traits() const override;
    TimedGiftValues Values() const override;
    void Read(bool onLoad) override;
    void SendClaim(int32_t giftId, std::function<void(bool)> done) override;
    void OnButton() override { OnPayBtnZevClick(Variant()); }
};

/// Tab 5 ("ui_win_paygift"): the recharge gifts of an activity.
class paygiftZevUIManager final : public TimedGiftPanel
{
public:
    static constexpr const char* PanelTemplate = "ui_win_paygift";
    Ref<ZevPayGiftResp> myResp;

    static void Show(GameObject* parent, GameObject* obj, std::function<void()> update,
                     std::function<void(GameObject*)> cacheObj);
    void ZevInitPayGift() { Read(true); }
    void ZevBindPayGift() { BindPanel(); }
    void OnPayBtnZevClick(const Variant& sender);

protected:
    const Traits& traits() const override;
    TimedGiftValues Values() const override;
    void Read(bool onLoad) override;
    void SendClaim(int32_t giftId, std::function<void(bool)> done) override;
    void OnButton() override { OnPayBtnZevClick(Variant()); }
};

/// Tab 9 ("ui_win_paydaygift"): the pay-day gifts and the activity's total gift. Extra parts: label 3 the total
/// progress, object 3 the total button (its click wrapper and sprite), objects 4 and 5 the total's reward cells.
class paydaygiftZevUIManager final : public TimedGiftPanel
{
public:
    static constexpr const char* PanelTemplate = "ui_win_paydaygift";
    Ref<ZevPayDayGiftResp> myResp;
    Handle<ui::Label> totalDesp;
    Handle<GameObject> totalRewardBtn;
    std::array<Handle<ZevPayGiftItemRewardProp>, 2> vipRewards;

    static void Show(GameObject* parent, GameObject* obj, std::function<void()> update,
                     std::function<void(GameObject*)> cacheObj);
    void Awake() override;
    void ZevInitPayGift() { Read(true); }
    void ZevBindPayGift() { BindPanel(); }
    void ZevBindTotalGift();
    void OnPayBtnZevClick(const Variant& sender);
    void OnRewardTotalZevClick(const Variant& sender);

protected:
    const Traits& traits() const override;
    TimedGiftValues Values() const override;
    void Read(bool onLoad) override;
    void SendClaim(int32_t giftId, std::function<void(bool)> done) override;
    void OnButton() override { OnPayBtnZevClick(Variant()); }
};
} // namespace zev
