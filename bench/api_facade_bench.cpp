// The facade over a late-game player (300 generals, 2,000 inventory entries, 500 mails, 100 timed
// records): one pass of the server clock that ticks a second, and the fold of the main data reply after
// the logout reset.
#include "api/state_testing.h"
#include "api/zev_http_wrapper.h"
#include "bench_goal.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "protocol/codec.h"
#include "protocol/messages/mail_records.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/nation_war_escort.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/shop.h"
#include "protocol/messages/signin.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace
{
using namespace zev;

// Builds the reply as an object tree. The benchmarks don't use this tree directly: ReplyBytes
// serializes it once and FreshReply parses a new copy from those bytes, so a field added here
// reaches the wrapper only if the codec carries it.
Ref<ZevMainPBRespExt> LateGameReply()
{
    auto r = MakeRef<ZevMainPBRespExt>();
    r->resp = MakeRef<ZevMainPBResponse>();
    auto& player = *(r->resp->playerInfo = MakeRef<ZevPlayerInfo>());
    player.playerId = "100042";
    player.nickName = "player";
    player.Level = 98;
    player.power = 40;
    player.maxPower = 150;
    player.skillNum = 3;
    player.maxSkillNum = 20;
    player.skillNumRecoverTime = 300;
    r->resp->formation = MakeRef<ZevFormation>();
    for (int i = 0; i < 300; ++i)
    {
        auto w = MakeRef<WuJiangBase>();
        w->name = "wujiang_" + std::to_string(1001 + i);
        // Levels cycle through 60 to 99 and stars through 1 to 6; the last general, i = 299, gets
        // level 60 + 19 = 79 and star 1 + 5 = 6.
        w->level = 60 + i % 40;
        w->star = 1 + i % 6;
        w->isWuJiang = true;
        r->wuJiangs.Add(w);
        if (i < 6)
            r->resp->formation->wuJiangs.Add(w->name);
    }
    for (int i = 0; i < 2000; ++i)
    {
        auto item = MakeRef<ZevPackageItemInfo>();
        item->itemId = "item_" + std::to_string(200000 + i);
        // The count stays within 1 to 99 and is never zero: i = 98 gives 99, i = 99 starts again
        // at 1.
        item->count = 1 + i % 99;
        r->packageItems.Add(item);
    }
    r->mails = MakeRef<ZevPlayerMailInfo>();
    for (int i = 0; i < 500; ++i)
    {
        auto mail = MakeRef<ZevPlayerMailDetail>();
        mail->id = 700000 + i;
        mail->isPersonal = i % 3 == 0;
        mail->title = "mail " + std::to_string(i);
        r->mails->mails.Add(mail);
    }
    // The timed records: 40 condition gifts, 30 store refresh times, 20 free power windows, 10 escorts.
    for (int i = 0; i < 40; ++i)
    {
        auto gift = MakeRef<ZevConditionGiftResp>();
        gift->giftID = "cg_" + std::to_string(i);
        gift->isConditionGift = i % 2 == 0;
        gift->leaveTime = 1000000000000000;
        gift->delayTime = 1000000000000000;
        r->conditionGiftResps.Add(gift);
    }
    for (int i = 0; i < 30; ++i)
    {
        auto store = MakeRef<StoreRefreshItem>();
        store->time = 1000000000000000;
        r->storeRefreshItems.Add(store);
    }
    r->freePowerResp = MakeRef<ZevFreePowerResp>();
    for (int i = 0; i < 20; ++i)
    {
        auto window = MakeRef<ZevFreePowerTime>();
        window->id = i;
        // Each window opens at the time the other records use and closes at twice that value, so
        // start stays before end.
        window->startTime = 1000000000000000;
        window->endTime = 2000000000000000;
        r->freePowerResp->times.Add(window);
    }
    r->initHuBaoResp = MakeRef<ZevInitHuBaoResp>();
    r->initHuBaoResp->resp = MakeRef<ZevHuBaoResp>();
    r->initHuBaoResp->resp->robPower = 2;
    r->initHuBaoResp->resp->maxRobPower = 10;
    for (int i = 0; i < 10; ++i)
    {
        auto escort = MakeRef<ZevHuBaoItem>();
        escort->pos = i;
        escort->status = 1;
        escort->leaveTime = 1000000000000000;
        r->initHuBaoResp->resp->items.Add(escort);
    }
    r->payGiftResp = MakeRef<ZevPayGiftResp>();
    r->payGiftResp->endTime = 1000000000000000;
    r->dailyPayGiftResp = MakeRef<ZevDailyPayGiftResp>();
    r->dailyPayGiftResp->endTime = 1000000000000000;
    r->refreshTime = 2000000000;
    r->sysInfo = MakeRef<ZevSysInfo>();
    for (int i = 0; i < 16; ++i)
        r->weekActivities.Add(true);
    return r;
}

std::vector<uint8_t> ReplyBytes()
{
    // Built on the first call and kept for the whole process, so the tree is made and serialized
    // once however many replies are parsed. Callers get a copy of the vector.
    static const std::vector<uint8_t> bytes = Serialize(*LateGameReply());
    return bytes;
}

Ref<ZevMainPBRespExt> FreshReply()
{
    // Binding the returned copy to a const reference keeps it alive until the function ends, so
    // the bytes outlast the parse.
    const std::vector<uint8_t>& bytes = ReplyBytes();
    return Parse<ZevMainPBRespExt>(bytes).value();
}

void BM_ClockPassOverLateGameCaches(benchmark::State& state)
{
    Engine engine;
    ZevHttpWrapper& wrapper = engine.CreateObject("httpWrapper").AddComponent<ZevHttpWrapper>();
    wrapper.ApplyMainData(FreshReply());
    wrapper.StopRoutine("RefreshTime"); // the passes run here, one per iteration
    // Set after the fold because the reply carries a refreshTime of its own, 2000000000, which
    // must not be the one the passes compare with.
    testing::SetPlayerField(wrapper, &FacadePlayerFields::refreshTime,
                            int64_t{1} << 60); // no daily refresh within the run
    for (auto _ : state)
    {
        // The advance sits inside the timed loop, so its cost is part of the figure.
        engine.clock().AdvanceRealOnly(1.0); // every pass ticks one second
        benchmark::DoNotOptimize(wrapper.RefreshTimePass());
    }
    // The reply starts the player at 40 power of at most 150; the counter shows where the power
    // stands after the passes.
    state.counters["power"] = wrapper.ZevPlayerInfo()->power;
}
// Each figure beside its goal (bench_goal.h).
const zev::bench::Goals goals{{"BM_ClockPassOverLateGameCaches", zev::bench::Reported()},
                              {"BM_FoldMainDataAfterReset", zev::bench::Reported()}};
// The name registered here has to match its string in the goals table above.
BENCHMARK(BM_ClockPassOverLateGameCaches);

void BM_FoldMainDataAfterReset(benchmark::State& state)
{
    Engine engine;
    ZevHttpWrapper& wrapper = engine.CreateObject("httpWrapper").AddComponent<ZevHttpWrapper>();
    // An untimed first fold, so the first timed one already meets filled caches, as the later ones
    // do.
    wrapper.ApplyMainData(FreshReply());
    for (auto _ : state)
    {
        // Copying the bytes and parsing them stay out of the figure. The reply's reference is
        // released at the end of the body, after timing has resumed, so that release is counted.
        state.PauseTiming();
        Ref<ZevMainPBRespExt> reply = FreshReply(); // the fold takes the reply's lists into the caches
        state.ResumeTiming();
        benchmark::DoNotOptimize(wrapper.ApplyMainData(reply));
    }
    // One reply holds 300 generals, so 300 here after many folds shows that a fold replaces the
    // cached list and doesn't append to it.
    state.counters["generals"] = static_cast<double>(wrapper.State().wuJCache->wuJiangs.Count());
}
BENCHMARK(BM_FoldMainDataAfterReset)->Unit(benchmark::kMicrosecond);
} // namespace
