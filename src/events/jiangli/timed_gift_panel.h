#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "events/jiangli/panel_steps.h"
#include "ui/panels/zev_jiangli_ui_base.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>

namespace zev
{
class ZevHttpWrapper;
class ZevHuoDongGiftList;
struct ZevHuoDongGift;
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

/// What the five panels' own files share.
namespace timed_gift
{
constexpr const char* RowTemplate = "ui_item_huodonggift";

template <class S> TimedGiftValues ValuesOf(const Ref<S>& state)
{
    TimedGiftValues values;
    if (!state)
        return values;
    values.present = true;
    values.timesup = state->timesup;
    values.activityID = state->activityID;
    values.startTime = state->startTime;
    values.endTime = state->endTime;
    values.startTimeString = state->startTimeString;
    values.endTimeString = state->endTimeString;
    values.gifts = state->huoDongGifts;
    return values;
}

template <class Panel>
void ShowMember(GameObject* parent, GameObject* obj, std::function<void()> update,
                std::function<void(GameObject*)> cacheObj)
{
    ZevJiangLiUIBase<Panel>::ZevShow(parent, obj, Text(Panel::PanelTemplate),
                                     [update = std::move(update), cacheObj = std::move(cacheObj)](Panel& panel)
                                     {
                                         const Handle<GameObject> object(panel.gameObject());
                                         panel.ZevJiangLiUIBaseCore::ZevShow(update);
                                         if (cacheObj)
                                             cacheObj(object.Get());
                                     },
                                     {RowTemplate});
}

/// The top bar's recharge, from the panel.
void OpenRecharge(GameObject& panel);

/// Claims answer success only; the request helpers of the facade take that form.
using Claim = void (*)(ZevHttpWrapper&, int32_t, std::function<void(bool)>, std::function<void()>);
void Send(Claim claim, int32_t giftId, std::function<void(bool)> done);
} // namespace timed_gift
} // namespace zev
