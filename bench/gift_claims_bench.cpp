// The reward centre's dot over late-game caches: every gift list full, 50 growth-fund levels, 30 fight-power
// steps (ten out of reach) and 300 generals, with nothing to claim, so that each of its thirteen checks runs to
// its end; the main city asks it on every return.
#include "api/destiny_hooks.h"
#include "api/shop/gift_hints_api.h"
#include "api/zev_http_wrapper.h"
#include "bench_goal.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "gamedata/state/zev_pay_cache.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/signin.h"

#include <benchmark/benchmark.h>
#include <string>

namespace
{
using namespace zev;

// Serves any reply type that has timesup and huoDongGifts. With 20 entries the needed counts run
// from 0 to 1900, and every gift has the taken status, so that none of them can stop a scan early.
template <class Event> Ref<Event> TakenEvent(int entries)
{
    auto event = MakeRef<Event>();
    event->timesup = true;
    for (int i = 0; i < entries; ++i)
    {
        auto gift = MakeRef<ZevHuoDongGift>();
        gift->id = i;
        gift->needCount = 100 * i;
        gift->ReceivedStatus = 2;
        event->huoDongGifts.Add(gift);
    }
    return event;
}

// The state is reached through a const reference, yet the caches behind it can be changed: the
// const covers PlayerState's own fields and not the objects they refer to.
void FillLateGame(ZevHttpWrapper& wrapper)
{
    const PlayerState& s = wrapper.State();
    s.playerInfo->Level = 98;
    s.playerInfo->VipLevel = 12;
    // Kept below the 1000 that caiShenResp asks for further down, so that this offer cannot be
    // afforded.
    s.playerInfo->gold = 100;
    ZevPayCache& pay = *s.payCache;
    pay.monthCard = MakeRef<ZevMonthCardResp>();
    pay.monthCard->received = true;
    pay.monthCard->remainDays = 20;
    pay.monthCard->monthCardGiftStatus = 2;
    for (int i = 0; i < 30; ++i)
    {
        auto welfare = MakeRef<ZevWelfareItem>();
        welfare->status = 2;
        pay.monthCard->items.Add(welfare);
    }
    pay.vipGiftResp = MakeRef<ZevVIPGiftResp>();
    pay.vipGiftResp->received = true;
    pay.payGiftResp = TakenEvent<ZevPayGiftResp>(20);
    pay.lookForGiftResp = TakenEvent<ZevLookForGiftResp>(20);
    pay.huntSoulGiftResp = TakenEvent<ZevHuntSoulGiftResp>(20);
    pay.payDayGiftResp = TakenEvent<ZevPayDayGiftResp>(20);
    pay.payDayGiftResp->totalGift = MakeRef<ZevHuoDongGift>();
    pay.payDayGiftResp->totalGift->ReceivedStatus = 2;
    pay.levelGiftResp = MakeRef<ZevLevelGiftResp>();
    for (int i = 0; i < 20; ++i)
    {
        auto item = MakeRef<ZevLevelGiftItem>();
        // The levels run from 5 to 100. The last one lies above the player's level of 98, and the
        // others are within reach but already received.
        item->level = 5 * (i + 1);
        item->received = true;
        pay.levelGiftResp->items.Add(item);
    }
    pay.loginGiftResp = MakeRef<ZevLoginGiftResp>();
    for (int i = 0; i < 30; ++i)
    {
        auto item = MakeRef<ZevLoginGiftItem>();
        item->day = i + 1;
        item->status = 2;
        pay.loginGiftResp->items.Add(item);
    }
    // Two bought funds of 50 levels each, for levels 2 to 100, make 100 entries to go through, all
    // with status 2.
    for (int f = 0; f < 2; ++f)
    {
        auto fund = MakeRef<ZevGrowthFundResp>();
        fund->isBought = true;
        for (int i = 0; i < 50; ++i)
        {
            auto level = MakeRef<ZevGrowthFundLevelItem>();
            level->level = 2 * (i + 1);
            level->status = 2;
            fund->levelItems.Add(level);
        }
        pay.growthFundResps.Add(fund);
    }
    pay.caiShenResp = MakeRef<ZevCaiShenResp>();
    pay.caiShenResp->timesup = true;
    pay.caiShenResp->needGold = 1000;
    pay.fightRewardResp = MakeRef<ZevFightRewardResp>();
    for (int i = 0; i < 30; ++i)
    {
        // Step 0 needs 10000 and step 19 needs 200000, and these twenty are marked received. The
        // other ten need two billion, which still fits a signed 32-bit integer, while the
        // strongest general here has 10299.
        auto step = MakeRef<ZevFightRewardItem>();
        // The last steps are out of reach: the top fight is asked.
        step->needFight = i < 20 ? 10000 * (i + 1) : 2000000000;
        step->received = i < 20;
        step->leaveCount = 1;
        pay.fightRewardResp->items.Add(step);
    }
    pay.callOutGiftResp = MakeRef<ZevCallOutGiftResp>();
    pay.callOutGiftResp->timesup = true;
    pay.callOutGiftResp->status = 2;
    pay.lifeTimeCard = MakeRef<LifeTimeCardResp>();
    pay.lifeTimeCard->isbuy = true;
    pay.lifeTimeCard->received = true;
    pay.lifeTimeCard->lifeTimeCardGiftStatus = 2;
    // The fights run from 10000 to 10299, all different, so the top fight belongs to the last
    // general added.
    for (int i = 0; i < 300; ++i)
    {
        auto w = MakeRef<WuJiangBase>();
        w->name = Text("wujiang_" + std::to_string(1001 + i));
        w->isWuJiang = true;
        w->fight = 10000 + i;
        s.wuJCache->ZevUpdateWuJiangInfo(w);
    }
}

// The state is built once, before the loop; the timed part is the single question ZevHasJiangLi.
void BM_RewardCentreDotOverLateGameCaches(benchmark::State& state)
{
    Engine engine;
    // The hook hands the fight back unchanged, so no destiny data has to be built and the generals
    // keep the low fights that leave the last steps out of reach.
    DestinyHooks::Fight = [](const Text&, int32_t oldFight, float) { return oldFight; };
    ZevHttpWrapper& wrapper = engine.CreateObject("httpWrapper").AddComponent<ZevHttpWrapper>();
    FillLateGame(wrapper);
    bool lit = false;
    // The answer is stored as well as kept from the optimiser, because the counter below reports
    // the last one.
    for (auto _ : state)
        benchmark::DoNotOptimize(lit = ZevHasJiangLi(wrapper));
    // Expected to read 0. A 1 means that something could be claimed, so the data no longer fits
    // the case being measured and a check may have stopped early.
    state.counters["lit"] = lit ? 1 : 0;
    // The hook is static and would otherwise stay set for the benchmarks that run after this one.
    DestinyHooks::Clear();
}
// Each figure beside its goal (bench_goal.h).
const zev::bench::Goals goals{{"BM_RewardCentreDotOverLateGameCaches", zev::bench::Reported()}};
BENCHMARK(BM_RewardCentreDotOverLateGameCaches)->Unit(benchmark::kMicrosecond);
} // namespace
