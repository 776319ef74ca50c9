// The clock that counts the cached countdowns down between server replies, and the time record that resets them.
#include "api/fold_steps.h"
#include "api/zev_http_wrapper.h"
#include "core/main_city_hooks.h"
#include "engine/base/weak.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/nation_war_escort.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/shop.h"
#include "protocol/messages/signin.h"
#include "protocol/messages/social_records.h"
#include "protocol/messages/startup.h"
#include "protocol/messages/tower.h"
#include "protocol/requests/startup.h"
#include "ui/ui_controller.h"
#include "ui/ui_manager.h"

#include <cmath>

namespace zev
{
namespace
{
// Steps a running countdown. The last step may overshoot, 500 less 1000 giving -500, and from then
// on the value rests, as does one that was zero from the start.
void Positive(int64_t& value, int64_t ms)
{
    if (value > 0)
        value -= ms;
}

// Unlike Positive, zero still takes a step: 1000 goes to 0, then to -1000, and rests there.
void NonNegative(int64_t& value, int64_t ms)
{
    if (value >= 0)
        value -= ms;
}

// A timed event: opens when its start countdown runs out, closes when its end countdown does.
template <class T> void GiftWindow(const Ref<T>& record, int64_t ms)
{
    if (!record)
        return;
    T& r = *record;
    // With a start of 1000 and an end of 5000, the first one-second step opens the window and the
    // fifth closes it. Both countdowns run from now, so the end falls while the start is still
    // pending.
    if (r.startTime > 0)
    {
        r.startTime -= ms;
        if (r.startTime <= 0)
            r.timesup = true;
    }
    // An end of exactly 0 takes one more step and clears the flag again; a negative end leaves the
    // flag alone. Since this follows the start's step, a pass that exhausts both leaves the window
    // closed.
    if (r.endTime >= 0)
    {
        r.endTime -= ms;
        if (r.endTime <= 0)
            r.timesup = false;
    }
}

// As a gift window, but the end countdown stops at zero.
void ModeWindow(bool& timesup, int64_t& start, int64_t& end, int64_t ms)
{
    if (start > 0)
    {
        start -= ms;
        if (start <= 0)
            timesup = true;
    }
    if (end > 0)
    {
        end -= ms;
        if (end <= 0)
            timesup = false;
    }
}

// Works out the flag at once, because GiftWindow raises it only when a start countdown crosses
// zero. A reply that arrives mid-window, say start -500 and end 60000, would otherwise never show
// as open.
template <class T> void SetWindow(const Ref<T>& record, int64_t start, int64_t end)
{
    if (!record)
        return;
    record->startTime = start;
    record->endTime = end;
    record->timesup = start <= 0 && end > 0;
}

// Regenerates one point when its countdown has (nearly) run out, else counts the countdown down.
template <class N> void Regenerate(N& value, N max, int64_t& countdown, int64_t due, int64_t refill, int64_t step)
{
    // At the maximum the countdown is held at refill, so the first point spent from a full value
    // takes a whole period to return.
    if (value < max)
    {
        // Tested before subtracting, so the point arrives in the step that would have used up the
        // countdown. With refill 3000, due 1000 and step 1000 it reads 3000, 2000, 1000, and the
        // third step grants the point.
        if (countdown <= due)
        {
            countdown = refill;
            ++value;
        }
        else
            countdown -= step;
    }
    else
        countdown = refill;
}
// The second's steps of the facade's clock; each counts its own records down and touches no other's.
void CountDownDraws(ZevLookForInitResp& look, ZevFreePowerResp& freePower, int64_t ms)
{
    // The countdown is stepped before the test, so a draw with 1000 left becomes free in this very
    // pass. Nothing here lowers the flag again.
    NonNegative(look.nextFreeTime, ms);
    if (look.nextFreeTime <= 0)
        look.isFree = true;
    NonNegative(look.nextSilverFreeTime, ms);
    if (look.nextSilverFreeTime <= 0)
        look.isSilverFree = true;

    // The draws are already counted by now, so a missing list skips only the power windows.
    if (freePower.times.IsNull())
        return;
    for (const Ref<ZevFreePowerTime>& window : *freePower.times)
    {
        // The windows share the single timesup of freePower. Skipping finished ones keeps an old
        // window from clearing the flag that a later one has raised.
        if (!window || window->endTime <= 0)
            continue;
        if (window->startTime > 0)
        {
            window->startTime -= ms;
            // A window already received keeps counting but is not announced. Otherwise its id and
            // type are copied up together with the flag, so that the three describe the same
            // window.
            if (window->startTime <= 0 && !window->received)
            {
                freePower.id = window->id;
                freePower.freePowerType = window->freePowerType;
                freePower.timesup = true;
            }
        }
        window->endTime -= ms;
        if (window->endTime <= 0)
            freePower.timesup = false;
    }
}

void CountDownGifts(ZevPayCache& pay, const List<Ref<ZevConditionGiftResp>>& conditionGifts, int64_t ms)
{
    GiftWindow(pay.payGiftResp, ms);
    GiftWindow(pay.lookForGiftResp, ms);
    GiftWindow(pay.huntSoulGiftResp, ms);
    if (const Ref<ZevCallOutGiftResp>& callOut = pay.callOutGiftResp; callOut && callOut->reminTime > 0)
    {
        callOut->reminTime -= ms;
        // Here timesup means that time is left: 2000 steps to 1000 and stays true, 1000 steps to 0
        // and turns false.
        callOut->timesup = callOut->reminTime > 0;
    }
    if (!conditionGifts.IsNull())
        for (const Ref<ZevConditionGiftResp>& gift : *conditionGifts)
        {
            if (!gift)
                continue;
            // Each gift runs just one of its two countdowns. The conditional has to yield the
            // member itself, since Positive changes it through a reference; both members must
            // therefore keep the type int64_t.
            Positive(gift->isConditionGift ? gift->leaveTime : gift->delayTime, ms);
        }
    GiftWindow(pay.payDayGiftResp, ms);
    GiftWindow(pay.dailyPayGiftResp, ms);
    if (pay.dailyPayGiftResp)
    {
        if (pay.huntHorseInitResp)
            NonNegative(pay.huntHorseInitResp->nextFreeTime, ms);
        if (pay.huntSoulInitResp)
            NonNegative(pay.huntSoulInitResp->nextFreeTime, ms);
    }
    GiftWindow(pay.spendgoldGiftResp, ms);
    GiftWindow(pay.caiShenResp, ms);
    GiftWindow(pay.juBaoPenResp, ms);
    if (const Ref<ZevOnlineGiftResp>& online = pay.onlineGiftResp)
        Positive(online->nextTime, ms);
}

void CountDownForging(const Ref<ExclusiveForgeResp>& forge, int64_t ms)
{
    if (!forge || forge->exclusiveWeapons.IsNull())
        return;
    for (const Ref<ExclusiveWeapon>& weapon : *forge->exclusiveWeapons)
    {
        // State 2 is both the filter and the guard: moving to state 3 at the end of the countdown
        // takes the weapon out of this loop. A rest of 1500 goes to 500, then to -500, and the
        // state changes on that second step.
        if (!weapon || weapon->weaponState != 2)
            continue;
        weapon->forgeRestTime -= ms;
        if (weapon->forgeRestTime <= 0)
            weapon->weaponState = 3;
    }
}

void CountDownBossWindows(PlayerState& state, int64_t ms)
{
    if (const Ref<ZevMoWangResp>& moWang = state.moWangCache->resp)
    {
        ModeWindow(moWang->timesup, moWang->startTime, moWang->endTime, ms);
        // Both windows drive one flag. ModeWindow leaves the flag alone once an end is at or below
        // zero, so the first window, when over, does not close the second. If the second opens in
        // the pass that ends the first, it is stepped later and the flag stays true.
        ModeWindow(moWang->timesup, moWang->secondStartTime, moWang->secondEndTime, ms);
        Positive(moWang->checkOutTime, ms);
    }
    if (const Ref<XianRenResp>& xianRen = state.xianRenCache->resp)
        ModeWindow(xianRen->timesup, xianRen->startTime, xianRen->endTime, ms); // its checkOutTime is not counted
}

void CountDownConvoys(ZevHuBaoResp& escort, int64_t ms)
{
    if (escort.items.IsNull())
        return;
    for (const Ref<ZevHuBaoItem>& item : *escort.items)
    {
        // Works as the forging does: status 1 is counted, and status 2 marks the end and stops
        // further steps.
        if (!item || item->status != 1)
            continue;
        item->leaveTime -= ms;
        if (item->leaveTime <= 0)
            item->status = 2;
    }
}

// The stores' refreshes, the arena's and king mode's next fights and the exploration's times.
void CountDownModeCooldowns(PlayerState& state, int64_t ms)
{
    // The cache objects themselves are dereferenced unchecked and must exist; only the lists and
    // replies inside them may be absent.
    if (!state.wuJCache->storeRefreshItems.IsNull())
        for (const Ref<StoreRefreshItem>& item : *state.wuJCache->storeRefreshItems)
            if (item)
                Positive(item->time, ms);
    if (const Ref<ZevPVPInfo>& pvp = state.pvpCache->pvpInfo)
        Positive(pvp->nextFightTime, ms);
    if (const Ref<ZevWangZhePB>& king = state.wangZheCache->wangZheInfo; king && king->info)
        Positive(king->info->nextFightTime, ms);
    if (const Ref<ZevInitExploreResp>& explore = state.exploreCache->resp; explore && explore->resp)
    {
        Positive(explore->resp->leaveTime, ms);
        Positive(explore->resp->nextFreeTime, ms);
    }
}
} // namespace

// The reply has to be folded in before onFinished runs, because the callback that RefreshTimePass
// passes reads the new refreshTime. An empty onFinished is allowed.
void ZevHttpWrapper::ZevLoadTime(Action onFinished)
{
    std::function<void(const Ref<ZevLoadTimeResp>&)> handler = FoldWhileAlive<ZevLoadTimeResp>(
        *this, [](ZevHttpWrapper& w, const Ref<ZevLoadTimeResp>& reply) { w.ZevUpdateTimeInfo(*reply); },
        [onFinished = std::move(onFinished)](const Ref<ZevLoadTimeResp>&)
        {
            if (onFinished)
                onFinished();
        });
    ZevHttpRequest<ServerAccept, ZevLoadTimeResp>(Requests::LoadTime, MakeRef<ServerAccept>(), std::move(handler),
                                                  nullptr);
}

// Overwrites the local countdowns with the server's, which drops any drift since the last reply.
// The init records, the pay cache and the mail info must already exist.
void ZevHttpWrapper::ZevUpdateTimeInfo(const ZevLoadTimeResp& t)
{
    refreshTime = t.refreshTime;
    lookForInit->nextFreeTime = t.nextFreeTime;
    lookForInit->nextSilverFreeTime = t.nextSilverFreeTime;

    // The list is new, but the windows in it are the reply's own objects, and CountDownDraws later
    // counts those down in place.
    freePowerInit->times = List<Ref<ZevFreePowerTime>>::New();
    if (!t.freePowerTimes.IsNull())
        for (const Ref<ZevFreePowerTime>& window : *t.freePowerTimes)
        {
            if (!window)
                continue;
            freePowerInit->times.Add(window);
            // Catches a window that is already open, as SetWindow does; CountDownDraws reacts only
            // to a start that is still above zero.
            if (window->startTime <= 0 && window->endTime > 0 && !window->received)
            {
                freePowerInit->id = window->id;
                freePowerInit->freePowerType = window->freePowerType;
                freePowerInit->timesup = true;
            }
        }

    ZevPayCache& pay = *state.payCache;
    SetWindow(pay.payGiftResp, t.payGiftStartTime, t.payGiftEndTime);
    SetWindow(pay.lookForGiftResp, t.lookForGiftStartTime, t.lookForGiftEndTime);
    SetWindow(pay.huntSoulGiftResp, t.huntSoulGiftStartTime, t.huntSoulGiftEndTime);
    SetWindow(pay.payDayGiftResp, t.payDayGiftStartTime, t.payDayGiftEndTime);
    SetWindow(pay.dailyPayGiftResp, t.dailyPayGiftStartTime, t.dailyPayGiftEndTime);
    SetWindow(pay.spendgoldGiftResp, t.spendGoldGiftStartTime, t.spendGoldGiftEndTime);

    secretStoreStartTime = t.secretStoreStartTime;
    secretStoreEndTime = t.secretStoreEndTime;
    serverTime = t.serverTime;
    state.mailCache->mailInfo->dayTime = t.dayTime;
    // Copied into the existing object, so whoever holds a reference to the player info sees the
    // new values.
    if (t.playerInfo)
        state.playerInfo->CopyFrom(t.playerInfo);

    if (const Ref<ZevMonthCardResp>& card = pay.monthCard)
    {
        card->count = t.monthCardPersonCount;
        if (!card->items.IsNull())
            for (const Ref<ZevWelfareItem>& entry : *card->items)
            {
                if (!entry)
                    continue;
                entry->curCount = t.monthCardPersonCount;
                // Only status 0 moves on: with needCount 100 and a count of 120 it becomes 1,
                // while an entry with another status keeps it.
                if (entry->status == 0 && entry->curCount >= entry->needCount)
                    entry->status = 1;
            }
    }
    if (t.hasMail && t.mails)
        state.mailCache->ZevUpdateMails(t.mails->mails);
}

// The raw self is used again after each wait, so the routine must not be resumed once the wrapper
// is gone.
Routine ZevHttpWrapper::RefreshTime(ZevHttpWrapper* self)
{
    self->clockStart = Time::realTimeAsDouble();
    // Elapsed time is measured from the double; a float loses fractions of a second as the running
    // time grows.
    self->startTime = static_cast<float>(self->clockStart);
    // A pass before a whole second or a reload is due changes nothing, so the routine sleeps until one is.
    const auto due = [self] { return self->RefreshTimeDue(); };
    for (;;)
    {
        // A pending time reload runs the next pass at once.
        if (!(self->reStart && self->state.isInited))
            co_await WaitUntilReading(due);
        self->RefreshTimePass();
    }
}

bool ZevHttpWrapper::RefreshTimeDue() const
{
    // The tolerance must match the one in RefreshTimePass. If this side were looser, the routine
    // would wake for a second that the pass then rounds down to nothing. The reloads wait for
    // isInited, which is down while one is under way.
    return Time::realTimeAsDouble() - clockStart + 1e-6 >= 1.0 || (state.isInited && (refreshTime < 0 || reStart));
}

bool ZevHttpWrapper::RefreshTimePass()
{
    // Can be a hair below zero after a second was accepted slightly early, since clockStart then
    // lies just ahead of the present.
    const double elapsed = Time::realTimeAsDouble() - clockStart;
    // Whole seconds only; a hair below a second from the float sum of frame steps still counts as one.
    const int64_t d = elapsed > 0 ? static_cast<int64_t>(std::floor(elapsed + 1e-6)) : 0;
    // Stays 0 when the pass was woken only for a reload, so the countdowns further down subtract
    // nothing.
    int64_t ms = 0;
    if (d >= 1)
    {
        ms = d * 1000;
        // Runs before the reload test because it lowers refreshTime: 500 left becomes -500 here,
        // and the reload starts in the same pass.
        ClockTick(d);
        // Advances by the counted seconds and not to the present, so the remainder carries over:
        // 2.4 elapsed counts 2 and leaves 0.4 for the next pass.
        clockStart += static_cast<double>(d);
        startTime = static_cast<float>(clockStart);
    }

    if (refreshTime < 0 && state.isInited)
    {
        // Lowered before sending, so later passes do not ask again while the load is under way.
        // This branch is tested first and therefore wins over a pending reStart.
        state.isInited = false;
        MainCityHooks::ShowContinueRewardFlag();
        ZevDoLoadMain(WhileAlive(*this, [this](const Ref<ZevMainPBResponse>&) { ReloadWindows(); }), nullptr);
    }
    else if (reStart && state.isInited)
    {
        // Must precede the request, whose callback raises the flag again.
        state.isInited = false;
        ZevLoadTime(WhileAlive(*this,
                               [this]
                               {
                                   if (!isEnteredGame)
                                       return;
                                   // The reply has just replaced refreshTime. If it is still
                                   // negative, reStart stays set and the next pass takes the full
                                   // load above.
                                   if (refreshTime >= 0)
                                       reStart = false;
                                   state.isInited = true;
                                   Engine* engine = Engine::Current();
                                   const bool inGame = engine && engine->scenes().activeScene().name == "Game";
                                   if (reStart || !inGame)
                                       return;
                                   ReloadWindows();
                               }));
    }

    if (const Ref<CreateRoleRewardResp>& gift = state.payCache->createRoleRewardResp)
        Positive(gift->nextTime, ms);
    if (const Ref<ActivityPveInitResp>& activityPve = state.wuJCache->activityPveInitResp)
        Positive(activityPve->leaveTime, ms);
    if (initDescendant)
    {
        if (!initDescendant->descendants.IsNull())
            for (const Ref<Descendant>& child : *initDescendant->descendants)
            {
                // Skipping finished countdowns makes the stage change below happen once per
                // countdown.
                if (!child || !child->stageInfo || child->stageInfo->leaveTime <= 0)
                    continue;
                child->stageInfo->leaveTime -= ms;
                if (child->stageInfo->leaveTime <= 0)
                    child->stageInfo->stage = 1;
            }
        if (const Ref<TrainBookInfo>& book = initDescendant->trainInfo; book && book->leaveRecoverTime > 0)
        {
            book->leaveRecoverTime -= ms;
            // The count comes back in full when the countdown ends, not point by point as in
            // Regenerate, and the bought count starts over with it.
            if (book->leaveRecoverTime <= 0)
            {
                book->trainCount = book->maxTrainCount;
                book->buyTrainCount = 0;
            }
        }
    }
    // True when a time reload is wanted and none is under way, the same condition on which
    // RefreshTime skips its wait.
    return reStart && state.isInited;
}

void ZevHttpWrapper::ReloadWindows()
{
    if (UIController* ui = UIController::instance())
        ui->tranverseEachWindow([](UIManager& window) { window.ZevAfterReloadValue(); });
}

// Expects whole seconds, at least one. It does not move clockStart; the caller does that, or the
// same seconds would be counted twice.
void ZevHttpWrapper::ClockTick(int64_t d)
{
    const int64_t ms = d * 1000;
    CountDownDraws(*lookForInit, *freePowerInit, ms);
    CountDownGifts(*state.payCache, conditionGiftRespsCache, ms);
    CountDownForging(state.wuJCache->exclusiveForgeInfo, ms);
    CountDownBossWindows(state, ms);
    ZevHuBaoResp& escort = *state.huBaoCache->resp;
    CountDownConvoys(escort, ms);

    zev::ZevPlayerInfo& player = *state.playerInfo;
    Regenerate(player.power, player.maxPower, nextPowerTime, 1000, reconvertime, ms);
    Regenerate(escort.robPower, escort.maxRobPower, nextRobPowerTime, 1000, robrecovertime, ms);
    // Counted in seconds, unlike the two above: due is 1 and the step is d. Passing ms would drain
    // the countdown a thousand times too fast.
    Regenerate(player.skillNum, player.maxSkillNum, nextSkillNumTime, 1,
               static_cast<int64_t>(player.skillNumRecoverTime), d);

    CountDownModeCooldowns(state, ms);
    if (ZevShowRouletteActivity())
        if (const Ref<ZevRouletteResp>& roulette = state.rouletteCache->resp)
        {
            Positive(roulette->leaveTime, ms);
            Positive(roulette->nextFreeTime, ms);
            Positive(roulette->autoRefreshTime, ms);
        }
    if (ZevShowLimitWuJiangActivity())
        if (const Ref<ZevLimitWuJiangResp>& limit = state.limitWuJiangCache->resp)
            Positive(limit->nextFreeTime, ms);
    Positive(secretStoreStartTime, ms);
    Positive(secretStoreEndTime, ms);
    if (limitBossResp)
    {
        Positive(limitBossResp->startTime, ms);
        Positive(limitBossResp->endTime, ms);
        if (!limitBossResp->times.IsNull())
            for (const Ref<ZevLimitBossTime>& window : *limitBossResp->times)
                if (window)
                {
                    Positive(window->startTime, ms);
                    Positive(window->endTime, ms);
                }
    }

    // The server time and the day time run forward while the countdowns fall.
    serverTime += ms;
    state.mailCache->mailInfo->dayTime = static_cast<int32_t>(state.mailCache->mailInfo->dayTime + ms);
    // Subtracted without a guard on purpose of the sign: the reload needs a value below zero, and
    // Positive would leave a refreshTime of exactly 0 resting there for good.
    refreshTime -= ms;
}
} // namespace zev
