/*
 * Implements the reward centre's timed gift panels: first the shared behaviour, then the members
 * for seeking, soul hunting, daily recharge, recharge gifts and pay days. The base class asks a
 * member for its traits, its Values and its Rows, and calls its Read and SendClaim; replies land
 * in the member's myResp and come back through the binding. The seeking and hunting members add a
 * refresh on load and a button to another window, the other three a button to the recharge. The
 * pay-day member also has a total gift with its own button, cells and claim path.
 */
#include "events/jiangli/timed_gift_panels.h"

#include "api/events_api.h"
#include "api/pay_gifts_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/services/services_widgets.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "events/countdown_text.h"
#include "events/jiangli/jiangli_zev_ui_manager.h"
#include "events/rows/row_widgets.h"
#include "events/rows/zev_huo_dong_gift_list.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/sys_info.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_pay_gift_item_reward_prop.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"

#include <string>
#include <utility>

namespace zev
{
using namespace jiangli;

namespace
{
constexpr const char* RowTemplate = "ui_item_huodonggift";
constexpr const char* CountdownName = "ShowTime";

// Copies the fields that the response types have in common, so that the base class can work
// without knowing which response a member holds.
template <class S> TimedGiftValues ValuesOf(const Ref<S>& state)
{
    TimedGiftValues values;
    // A missing state gives the defaults: present is false, and endTime 0 makes Ended() true.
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

// Opens the panel from the member's own template and also names the row template. The callback
// completes the opening once the panel exists.
template <class Panel>
void ShowMember(GameObject* parent, GameObject* obj, std::function<void()> update,
                std::function<void(GameObject*)> cacheObj)
{
    ZevJiangLiUIBase<Panel>::ZevShow(parent, obj, Text(Panel::PanelTemplate),
                                     [update = std::move(update), cacheObj = std::move(cacheObj)](Panel& panel)
                                     {
                                         // Taken before ZevShow runs, so that afterwards the
                                         // object is looked up through the handle and not through
                                         // the panel reference.
                                         const Handle<GameObject> object(panel.gameObject());
                                         // The qualified name picks the base class's ZevShow,
                                         // which takes the opener's update. The update is copied,
                                         // since the lambda's captures are const.
                                         panel.ZevJiangLiUIBaseCore::ZevShow(update);
                                         if (cacheObj)
                                             cacheObj(object.Get());
                                     },
                                     {RowTemplate});
}

void OpenRecharge(GameObject& panel)
{
    // The top bar performs the recharge; when there is no bar the click has no effect.
    if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
        bar->AddGold(Handle<GameObject>(panel));
}

/// Claims answer success only; the request helpers of the facade take that form.
using Claim = void (*)(ZevHttpWrapper&, int32_t, std::function<void(bool)>, std::function<void()>);
// Takes a plain function pointer, so a member passes just the address of its request. Without a
// facade nothing is sent and done is not called, which leaves the panel as it was.
void Send(Claim claim, int32_t giftId, std::function<void(bool)> done)
{
    if (ZevHttpWrapper* facade = ZevHttpWrapper::instance())
        claim(*facade, giftId, std::move(done), nullptr);
}
} // namespace

// Looks up the parts by position, so the order of objects and labels in the template must match
// the indices used here. The base Awake runs first; members with extra parts call this one before
// adding theirs.
void TimedGiftPanel::Awake()
{
    ZevJiangLiUIBaseCore::Awake();
    GameObject& root = gameObject();
    if (GameObject* object = services::ObjectAt(root, 0).Get())
    {
        // The template may already carry the list component; it is added only when absent.
        auto* existing = object->GetComponent<ZevHuoDongGiftList>();
        huoDongGiftList = Handle<ZevHuoDongGiftList>(existing ? *existing : object->AddComponent<ZevHuoDongGiftList>());
    }
    timeObj = services::ObjectAt(root, 1);
    endObj = services::ObjectAt(root, 2);
    // Shifts the two countdown labels by one when label 0 is taken by the period: days and clock
    // are then labels 1 and 2 instead of 0 and 1.
    const std::size_t first = traits().periodLabel ? 1 : 0;
    if (traits().periodLabel)
        timeLabel = services::LabelAt(root, 0);
    leaveDayLabel = services::LabelAt(root, first);
    leaveTimeLabel = services::LabelAt(root, first + 1);
    if (ZevHuoDongGiftList* list = huoDongGiftList.Get())
    {
        // The row text differs by member and must be set before the first UpdateList, which comes
        // with the first binding.
        list->ValStrFormat = Loc(traits().rowKey);
        list->SetOnBtnZevClick(Weak(*this, &TimedGiftPanel::OnGetBtnZevClick));
    }
    // Weak ties the click to the panel's life instead of storing a bare pointer to it.
    OnClick(events::ClickAt(root, 0), Weak(*this, &TimedGiftPanel::OnButton));
}

void TimedGiftPanel::ZevLoadValue()
{
    ZevJiangLiUIBaseCore::ZevLoadValue();
    // True marks the first read, on which the seeking and hunting members may also ask for a
    // refresh.
    Read(true);
}

void TimedGiftPanel::BindList()
{
    // Also called on its own after a claim or refresh, so it checks the state itself and does not
    // rely on BindPanel having done so.
    if (ZevHuoDongGiftList* list = huoDongGiftList.Get(); list && Values().present)
    {
        // Rows() is virtual: the seeking and hunting members take their rows from the facade, the
        // others from the state. Reposition follows, because the rows must exist before they can
        // be laid out.
        list->UpdateList(Rows(), 0, false);
        list->Reposition();
    }
}

void TimedGiftPanel::BindPanel()
{
    // One copy serves the whole binding, so the period text and the two areas agree with each
    // other.
    const TimedGiftValues values = Values();
    if (!values.present)
        return;
    BindList();
    if (traits().periodLabel)
        events::SetText(timeLabel, values.startTimeString.str() + "--" + values.endTimeString.str());
    // A true timesup stands for a running activity here, whatever the name suggests, so exactly
    // one of the two areas is meant to be visible.
    events::Show(timeObj, values.timesup);
    events::Show(endObj, !values.timesup);
    ShowTime();
}

void TimedGiftPanel::ShowTime()
{
    // No routine is started on an inactive object. The labels keep their texts until a binding
    // finds the panel visible.
    if (!gameObject().activeInHierarchy())
        return;
    events::Countdown countdown;
    // Reads the state at each call. A number captured here would not fall with the facade's clock
    // and would miss a state replaced by a later read.
    countdown.remaining = WhileAlive(*this, [this] { return Values().endTime; });
    countdown.enabled = WhileAlive(*this, [this] { return enabled(); });
    countdown.show = WhileAlive(*this,
                                [this](events::CountdownParts parts)
                                {
                                    events::SetText(leaveDayLabel, std::to_string(parts.days));
                                    events::SetText(leaveTimeLabel, events::ClockText(parts));
                                });
    // Receives true when the time ran out and false when the countdown stopped for another reason.
    countdown.finished = Weak(*this, &TimedGiftPanel::OnCountdownFinished);
    // Rebinding comes through here repeatedly, after reads and some claims; the shared name lets
    // the routine be recognised as the same one.
    StartRoutine(CountdownName, events::RunCountdown(Handle<Behaviour>(*this), std::move(countdown)));
}

void TimedGiftPanel::OnCountdownFinished(bool ended)
{
    if (ended)
    {
        // Switches the areas locally, without another read; the rows stay as they were last bound.
        events::Show(timeObj, false);
        events::Show(endObj, true);
        return;
    }
    // The clock stood still (or the panel was disabled): read the state again, which restarts the countdown.
    if (enabled())
        Read(false);
}

bool TimedGiftPanel::Ended() const
{
    const TimedGiftValues values = Values();
    // A positive startTime is time left until the beginning. So 50 and 900 is too early, 0 and 900
    // is running, and 0 and 0 is over; the first and last show the same toast.
    if (values.startTime > 0 || values.endTime <= 0)
    {
        Toast("huodongjieshu");
        return true;
    }
    return false;
}

// Claims one row. The reply may come after the panel has been closed or its state replaced, so
// what the reply needs is captured beforehand: a handle instead of this, the item by reference
// count, and the activity id by value.
void TimedGiftPanel::OnGetBtnZevClick(const Ref<ZevHuoDongGift>& item)
{
    if (!item || Ended())
        return;
    // Must precede the request: the note is what ReportGain works from later, and its names go to
    // the reward popup.
    const ClaimNote note = NoteClaim();
    const int32_t activity = Values().activityID;
    const Handle<TimedGiftPanel> self(*this);
    SendClaim(item->id,
              [self, item, note, activity](bool success)
              {
                  TimedGiftPanel* panel = self.Get();
                  // A failed claim changes nothing on screen, and the row stays as it was.
                  if (!success || !panel)
                      return;
                  // The reason comes from the member's pattern: "LookForGift_{0}_{1}" with
                  // activity 7 and gift 2 becomes "LookForGift_7_2".
                  ReportGain(note, Format(panel->traits().reason, {FormatArg(activity), FormatArg(item->id)}));
                  // The claimed row is updated before the switch below, so members with Rows need
                  // no further binding.
                  if (ZevHuoDongGiftList* list = panel->huoDongGiftList.Get())
                      list->ZevUpdateValue(item);
                  if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
                      bar->UpdateValueWithOutOther();
                  // List rebuilds the rows, since a claim can change their order. Whole does that
                  // too and also renews the areas and the countdown.
                  switch (panel->traits().afterClaim)
                  {
                  case AfterClaim::List:
                      panel->BindList();
                      break;
                  case AfterClaim::Whole:
                      panel->BindPanel();
                      break;
                  case AfterClaim::Rows:
                      break;
                  }
                  if (panel->onUpdate)
                      panel->onUpdate();
                  // The opener's update can close the window, so the handle is tested again before
                  // the panel pointer is used once more.
                  if (self)
                      ShowReceived(panel->gameObject(), panel->viewObj, item->rewarItemList, note.names,
                                   panel->traits().placePopup);
              });
}

// Opens a target window if the player has reached both the level and the stage. The level is
// tested first, so a player who lacks both sees just the level message.
void TimedGiftPanel::GoTo(int32_t level, int32_t stage, const char* levelKey, const char* stageKey, const char* window,
                          std::function<void()> back)
{
    const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    const int32_t playerLevel = facade && facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->Level : 0;
    // Reaching the level exactly is enough: with 30 required, level 29 gets the toast and 30 goes
    // on. Without player data the level counts as 0.
    if (playerLevel < level)
    {
        CityToast(Text(Format(Loc(levelKey), {FormatArg(level)})));
        return;
    }
    if (facade && facade->CurrentLevelId() < stage)
    {
        // The message names the stage by its title, not by its id.
        CityToast(Text(Format(Loc(stageKey), {FormatArg(ZevCheckStatusHelper::ZevLevelTitle(stage))})));
        return;
    }
    UIController* controller = UIController::instance();
    if (!controller)
        return;
    UIManager* current = controller->uiManager.Get();
    auto pars = UIManager::Pars::New();
    // The callback is moved into the window's parameters, so it must not depend on this panel
    // still existing when the player returns.
    pars.Add(ActionPar(std::move(back)));
    // The current window may be missing; an empty handle is then passed as the origin.
    controller->TransTo(current ? Handle<GameObject>(current->gameObject()) : Handle<GameObject>(), Text(window), pars,
                        true, nullptr);
}

void TimedGiftPanel::SelectTab(int32_t tab)
{
    UIController* controller = UIController::instance();
    // Another kind of window, or none, gives null here, and the tab request is dropped.
    if (auto* centre = dynamic_cast<jiangliZevUIManager*>(controller ? controller->uiManager.Get() : nullptr))
        centre->ZevOnJiangLiItemZevClick(tab);
}

// Seeking generals

void lookforgiftZevUIManager::Show(GameObject* parent, GameObject* obj, std::function<void()> update,
                                   std::function<void(GameObject*)> cacheObj)
{
    ShowMember<lookforgiftZevUIManager>(parent, obj, std::move(update), std::move(cacheObj));
}

const TimedGiftPanel::Traits& lookforgiftZevUIManager::traits() const
{
    // List suits this member because its rows come sorted from the facade, and a claim calls for
    // sorting them again.
    static const Traits value{"lookForGiftDesp", "LookForGift_{0}_{1}", false, AfterClaim::List, true};
    return value;
}

TimedGiftValues lookforgiftZevUIManager::Values() const
{
    return ValuesOf(myResp);
}

List<Ref<ZevHuoDongGift>> lookforgiftZevUIManager::Rows()
{
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    // Falls back to the order in the response when there is no facade to sort the rows.
    return facade ? ZevGetLookForGiftItems(*facade) : Values().gifts;
}

// Works in two steps: the state is bound as a whole, and on load a running activity is also
// refreshed from the facade. A countdown restart passes false and skips the second step.
void lookforgiftZevUIManager::Read(bool onLoad)
{
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade)
        return;
    facade->ZevInitLookForGift(WhileAlive(*this,
                                          [this](const Ref<ZevLookForGiftResp>& resp)
                                          {
                                              myResp = resp;
                                              BindPanel();
                                          }),
                               nullptr);
    // Tests myResp as it stands right after the first request. With no state yet, or an activity
    // that is not running, no refresh is sent.
    if (!onLoad || !myResp || !myResp->timesup)
        return;
    ZevRefreshLookForGift(*facade,
                          WhileAlive(*this,
                                     [this](const Ref<ZevLookForGiftResp>& resp)
                                     {
                                         myResp = resp;
                                         // Binds the list part alone, so the areas and countdown
                                         // set up by the first step stay as they are.
                                         BindLookforGiftList();
                                     }),
                          nullptr);
}

void lookforgiftZevUIManager::SendClaim(int32_t giftId, std::function<void(bool)> done)
{
    Send(&ZevGetLookForGift, giftId, std::move(done));
}

void lookforgiftZevUIManager::OnLookForBtnZevClick(const Variant&)
{
    const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    const ZevSysInfo* info = facade && facade->ZevSysInfo() ? facade->ZevSysInfo().get() : nullptr;
    // Missing system info gives level 0 and stage -1, which hold nobody back: a player at level 0
    // and stage 0 passes both tests.
    GoTo(info ? info->lookForLevel : 0, info ? info->lookForLevelId : -1, "lookForClick", "lookForClickLevelId",
         "ui_win_lookfor", &lookforgiftZevUIManager::ChangeToLookForGift);
}

// A static function, so the back action holds no pointer to this panel, which may be gone when the
// other window closes.
void lookforgiftZevUIManager::ChangeToLookForGift()
{
    SelectTab(8);
}

ZEV_REGISTER_TYPE(lookforgiftZevUIManager);

// Hunting souls

void huntsoulgiftZevUIManager::Show(GameObject* parent, GameObject* obj, std::function<void()> update,
                                    std::function<void(GameObject*)> cacheObj)
{
    ShowMember<huntsoulgiftZevUIManager>(parent, obj, std::move(update), std::move(cacheObj));
}

const TimedGiftPanel::Traits& huntsoulgiftZevUIManager::traits() const
{
    // Whole means that a claim rebinds the areas and restarts the countdown, not just the rows.
    static const Traits value{"huntSoulGiftDesp", "HuntSoulGift_{0}_{1}", false, AfterClaim::Whole, true};
    return value;
}

TimedGiftValues huntsoulgiftZevUIManager::Values() const
{
    return ValuesOf(myResp);
}

List<Ref<ZevHuoDongGift>> huntsoulgiftZevUIManager::Rows()
{
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    // Read from the facade at each binding, so a rebinding after a claim gets the current order.
    return facade ? ZevGetHuntSoulGiftItems(*facade) : Values().gifts;
}

void huntsoulgiftZevUIManager::Read(bool onLoad)
{
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade)
        return;
    // One callback serves both requests below, so a refresh rebinds the whole panel, unlike the
    // seeking member's, which renews the list.
    auto bind = WhileAlive(*this,
                           [this](const Ref<ZevHuntSoulGiftResp>& resp)
                           {
                               myResp = resp;
                               BindPanel();
                           });
    ZevInitHuntSoulGift(*facade, bind, nullptr);
    // Depends on the first request having already filled myResp, or on a state kept from before;
    // otherwise the load ends with the first reply.
    if (onLoad && myResp && myResp->timesup)
        ZevRefreshHuntSoulGift(*facade, bind, nullptr);
}

void huntsoulgiftZevUIManager::SendClaim(int32_t giftId, std::function<void(bool)> done)
{
    Send(&ZevGetHuntSoulGift, giftId, std::move(done));
}

void huntsoulgiftZevUIManager::OnHuntSoulBtnZevClick(const Variant&)
{
    const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    const ZevSysInfo* info = facade && facade->ZevSysInfo() ? facade->ZevSysInfo().get() : nullptr;
    // Without system info the limits are 0 and -1, so the window opens unhindered.
    GoTo(info ? info->unlockFightSoulLevel : 0, info ? info->unlockFightSoulLevelId : -1, "huntSoulClick",
         "huntSoulClickLevelId", "ui_win_huntsoul", &huntsoulgiftZevUIManager::ZevChangeToHuntSoulGift);
}

void huntsoulgiftZevUIManager::ZevChangeToHuntSoulGift()
{
    // The number is the tab the reward centre is asked to select, and it must match this panel's
    // place there.
    SelectTab(14);
}

ZEV_REGISTER_TYPE(huntsoulgiftZevUIManager);

// Daily recharge

void dailypayZevUIManager::Show(GameObject* parent, GameObject* obj, std::function<void()> update,
                                std::function<void(GameObject*)> cacheObj)
{
    ShowMember<dailypayZevUIManager>(parent, obj, std::move(update), std::move(cacheObj));
}

const TimedGiftPanel::Traits& dailypayZevUIManager::traits() const
{
    // The first true gives this panel a period label, which moves its countdown to labels 1 and 2.
    static const Traits value{"dailyPayGiftDesp", "DailyPayGift_{0}_{1}", true, AfterClaim::Rows, false};
    return value;
}

TimedGiftValues dailypayZevUIManager::Values() const
{
    return ValuesOf(myResp);
}

// The load flag is ignored: the first read and a countdown restart send the same request.
void dailypayZevUIManager::Read(bool)
{
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade)
        return;
    ZevDailyPayGift(*facade, WhileAlive(*this,
                                        [this](const Ref<ZevDailyPayGiftResp>& resp)
                                        {
                                            // The state is replaced first, because the binding
                                            // takes its values from it.
                                            myResp = resp;
                                            BindValue();
                                        }));
}

void dailypayZevUIManager::SendClaim(int32_t giftId, std::function<void(bool)> done)
{
    Send(&ZevGetDailyPayGift, giftId, std::move(done));
}

void dailypayZevUIManager::OnPayBtnZevClick(const Variant&)
{
    OpenRecharge(gameObject());
}

ZEV_REGISTER_TYPE(dailypayZevUIManager);

// Recharge gifts

void paygiftZevUIManager::Show(GameObject* parent, GameObject* obj, std::function<void()> update,
                               std::function<void(GameObject*)> cacheObj)
{
    ShowMember<paygiftZevUIManager>(parent, obj, std::move(update), std::move(cacheObj));
}

const TimedGiftPanel::Traits& paygiftZevUIManager::traits() const
{
    // No period label here, so the countdown uses labels 0 and 1; the final false is handed to the
    // reward popup as its placement choice.
    static const Traits value{"payGiftDesp", "PayGift_{0}_{1}", false, AfterClaim::Rows, false};
    return value;
}

TimedGiftValues paygiftZevUIManager::Values() const
{
    return ValuesOf(myResp);
}

void paygiftZevUIManager::Read(bool)
{
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade)
        return;
    // The callback holds a bare this and is therefore wrapped, as the reply may arrive after the
    // tab was closed.
    ZevPayGift(*facade, WhileAlive(*this,
                                   [this](const Ref<ZevPayGiftResp>& resp)
                                   {
                                       myResp = resp;
                                       ZevBindPayGift();
                                   }));
}

void paygiftZevUIManager::SendClaim(int32_t giftId, std::function<void(bool)> done)
{
    Send(&ZevGetPayGift, giftId, std::move(done));
}

void paygiftZevUIManager::OnPayBtnZevClick(const Variant&)
{
    OpenRecharge(gameObject());
}

ZEV_REGISTER_TYPE(paygiftZevUIManager);

// Pay days

void paydaygiftZevUIManager::Show(GameObject* parent, GameObject* obj, std::function<void()> update,
                                  std::function<void(GameObject*)> cacheObj)
{
    ShowMember<paydaygiftZevUIManager>(parent, obj, std::move(update), std::move(cacheObj));
}

// Adds the total gift's parts after the shared ones. The period and countdown take labels 0 to 2
// and the base takes objects 0 to 2, so the extras begin at 3 for both.
void paydaygiftZevUIManager::Awake()
{
    TimedGiftPanel::Awake();
    GameObject& root = gameObject();
    totalDesp = services::LabelAt(root, 3);
    totalRewardBtn = services::ObjectAt(root, 3);
    const Cells cells = CellsAt(root, 4);
    vipRewards = {cells[0], cells[1]};
    if (GameObject* button = totalRewardBtn.Get())
        if (auto* click = button->GetComponent<OnClickWrapper>())
            jiangli::OnClick(Handle<OnClickWrapper>(*click),
                             WhileAlive(*this, [this] { OnRewardTotalZevClick(Variant()); }));
}

const TimedGiftPanel::Traits& paydaygiftZevUIManager::traits() const
{
    static const Traits value{"payDayGiftDesp", "PayDayGift_{0}_{1}", true, AfterClaim::Rows, false};
    return value;
}

TimedGiftValues paydaygiftZevUIManager::Values() const
{
    return ValuesOf(myResp);
}

void paydaygiftZevUIManager::Read(bool)
{
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade)
        return;
    ZevPayDayGift(*facade, WhileAlive(*this,
                                      [this](const Ref<ZevPayDayGiftResp>& resp)
                                      {
                                          myResp = resp;
                                          // The rows and the total come from the same reply but
                                          // are bound separately, so a claim of the total can
                                          // renew its part alone.
                                          ZevBindPayGift();
                                          ZevBindTotalGift();
                                      }));
}

// Shows the total gift's progress, button and rewards from myResp. It runs after each read and
// after a claimed total, so it must also undo what an earlier binding showed.
void paydaygiftZevUIManager::ZevBindTotalGift()
{
    GameObject* button = totalRewardBtn.Get();
    ui::Sprite* sprite = button ? button->GetComponentInChildren<ui::Sprite>(true) : nullptr;
    const Ref<ZevHuoDongGift> total = myResp ? myResp->totalGift : nullptr;
    // Covers both a missing state and a state without a total: text and sprite are emptied and the
    // cells hidden, so nothing of an earlier total remains.
    if (!total)
    {
        events::SetText(totalDesp, "");
        if (sprite)
            sprite->spriteName = "";
        for (const Handle<ZevPayGiftItemRewardProp>& cell : vipRewards)
            events::Show(cell, false);
        return;
    }
    // The counts fill the text in this order: first what has been reached, then what is needed,
    // such as 3 and 7.
    events::SetText(totalDesp,
                    Format(Loc("payDayGiftTotalDesp"), {FormatArg(total->count), FormatArg(total->needCount)}));
    const Handle<ui::Sprite> look = sprite ? Handle<ui::Sprite>(*sprite) : Handle<ui::Sprite>();
    // Status 1 is the one that enables the button; 2 and 0 disable it, with a different sprite or
    // none. Another value keeps the look and state from before.
    switch (total->ReceivedStatus)
    {
    case 2:
        events::SetSprite(look, "ui_com_lingjiang2", true);
        ZevButtonHelper::ZevSetButtonEnabled(button, false);
        break;
    case 1:
        events::SetSprite(look, "ui_com_lingjiang1", true);
        ZevButtonHelper::ZevSetButtonEnabled(button, true);
        break;
    case 0:
        events::SetSprite(look, "", false);
        ZevButtonHelper::ZevSetButtonEnabled(button, false);
        break;
    default:
        break;
    }
    // A missing reward list counts as empty, which hides both cells.
    const std::size_t count = total->rewarItemList ? static_cast<std::size_t>(total->rewarItemList.Count()) : 0;
    for (std::size_t i = 0; i < vipRewards.size(); ++i)
        if (ZevPayGiftItemRewardProp* cell = vipRewards[i].Get())
        {
            // One reward fills the first cell and hides the second. With three, both cells are
            // filled and the third has no cell, though the popup after the claim receives the full
            // list.
            cell->gameObject().SetActive(i < count);
            if (i < count)
                cell->ZevBindValue(total->rewarItemList[i], true);
        }
}

void paydaygiftZevUIManager::SendClaim(int32_t giftId, std::function<void(bool)> done)
{
    // The false marks a row claim; the total's claim sends true. This extra argument is why the
    // request does not fit the Claim form and bypasses Send.
    if (ZevHttpWrapper* facade = ZevHttpWrapper::instance())
        ZevGetPayDayGift(*facade, giftId, false, std::move(done), nullptr);
}

void paydaygiftZevUIManager::OnPayBtnZevClick(const Variant&)
{
    OpenRecharge(gameObject());
}

// Claims the total gift. It follows the row claim's path but sends its own request, rebinds just
// the total and reports no gain.
void paydaygiftZevUIManager::OnRewardTotalZevClick(const Variant&)
{
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    // Ended() comes last because it shows a toast; a click without a state or a total stays
    // silent.
    if (!facade || !myResp || !myResp->totalGift || Ended())
        return;
    const ClaimNote note = NoteClaim();
    const Handle<paydaygiftZevUIManager> self(*this);
    ZevGetPayDayGift(
        *facade, myResp->totalGift->id, true,
        [self, note](bool success)
        {
            paydaygiftZevUIManager* panel = self.Get();
            if (!success || !panel)
                return;
            // Reads myResp as it is when the reply arrives, which may be a newer state than the
            // one clicked.
            panel->ZevBindTotalGift();
            if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
                bar->UpdateValueWithOutOther();
            if (panel->onUpdate)
                panel->onUpdate();
            // State and total are tested again, since the opener's update may have closed the
            // panel or led to a new read.
            if (self && panel->myResp && panel->myResp->totalGift)
                ShowReceived(panel->gameObject(), panel->viewObj, panel->myResp->totalGift->rewarItemList, note.names,
                             false);
        },
        nullptr);
}

ZEV_REGISTER_TYPE(paydaygiftZevUIManager);
} // namespace zev
