// Every red dot and mode predicate of the facade asked once over late-game caches (300 generals, 2,000
// inventory entries, 500 mails, 300 tasks), with nothing to light, so that each scan runs to its end; the
// general list's dot walks every general's growth checks.
#include "api/city/hint_checks.h"
#include "api/state_testing.h"
#include "api/zev_http_wrapper.h"
#include "bench_goal.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "gamedata/tables/res_table_container.h"
#include "generals/cards/wujiang_hints.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/mail.h"
#include "protocol/messages/mail_records.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/sys_info.h"
#include "protocol/messages/tower.h"

#include <benchmark/benchmark.h>
#include <iterator>
#include <string>

namespace
{
using namespace zev;

using Ask = bool (*)(const ZevHttpWrapper&);

// The place in this array is the argument of BM_OnePredicate: 0 is ZevHasMail, 12 is ZevHasPVP and
// 21 is ZevShowVIP. Adding an entry anywhere but at the end shifts the meaning of the arguments
// after it, and with it any comparison with older figures.
constexpr Ask Predicates[] = {
    &ZevHasMail,      &ZevHasTask,        &ZevHasLoginReward,  &ZevHasAlwaysAttack, &ZevHasHengSao, &ZevHasQunXiong,
    &ZevHasMoWang,    &ZevHasXianRen,     &ZevHasHuBao,        &ZevHasTongTian,     &ZevHasWangZhe, &ZevHasExplore,
    &ZevHasPVP,       &ZevHasZhaoXiang,   &ZevHasLookFor,      &ZevHasHuoDong,      &ZevHasJiangCe, &ZevHasBox,
    &ZevHuntSoulHint, &ZevTherionFeedLow, &ZevShowTherionHint, &ZevShowVIP,
};

// "DailyTask" rows of the chapter and biography tasks: each names a chapter or a general the player lacks.
Ref<ResTableContainer::ResRoot> TaskTable()
{
    // The table is stored by columns. The order of the names in this list fixes the indices 0, 1
    // and 2 used when the rows are filled.
    auto file = MakeRef<ResTableContainer::ResFile>();
    for (const char* column : {"id", "param1Type", "param1"})
    {
        auto item = MakeRef<ResTableContainer::ResItem>();
        item->key = Text(column);
        file->items.Add(item);
    }
    for (int i = 0; i < 300; ++i)
    {
        // Even rows ask for a chapter and odd rows for a general: row 4 is "chapter_4", "1", "99"
        // and row 5 is "liezhuan_5", "0", "wujiang_missing_5". The state filled below stands at
        // chapter index 12 and has no general of such a name, so neither kind is met.
        const bool chapter = i % 2 == 0;
        file->items[0]->value.Add(Text((chapter ? "chapter_" : "liezhuan_") + std::to_string(i)));
        file->items[1]->value.Add(Text(chapter ? "1" : "0"));
        file->items[2]->value.Add(Text(chapter ? "99" : "wujiang_missing_" + std::to_string(i)));
    }
    auto root = MakeRef<ResTableContainer::ResRoot>();
    root->fileNames.Add(Text("DailyTask"));
    root->files.Add(file);
    return root;
}

// Fills the caches with the sizes of a late game while keeping each condition unmet. A value
// changed here can light a dot and shorten the scan behind it, which shows in the "lit" counter.
void FillLateGame(ZevHttpWrapper& wrapper)
{
    zev::testing::ReplaceRules(wrapper);
    const PlayerState& s = wrapper.State();
    s.playerInfo->Level = 98;
    s.sysInfo->vipLevelInfos.Add(MakeRef<ZevVIPLevelInfo>());
    // The names are wujiang_1001 to wujiang_1050, which are also the first fifty generals added
    // below, so every shown general is already owned.
    for (int i = 0; i < 50; ++i)
        s.sysInfo->showWuJiangs.Add(Text("wujiang_" + std::to_string(1001 + i)));
    s.pveCache->currentDaGuanIndex = 12;
    s.pveCache->currentXiaoGuanIndex = 4;
    for (int i = 0; i < 300; ++i)
    {
        auto w = MakeRef<WuJiangBase>();
        w->name = Text("wujiang_" + std::to_string(1001 + i));
        // Levels run from 60 to 99 and stars from 1 to 6, so the growth checks meet a spread of
        // generals and not one repeated case.
        w->level = 60 + i % 40;
        w->star = 1 + i % 6;
        w->isWuJiang = true;
        w->fight = 10000 + i;
        w->nextStarupSoul = 1000;                              // no soul to star up with
        w->weaponLevel = w->armLevel = w->accLevel = w->level; // nor equipment to level up
        s.wuJCache->ZevUpdateWuJiangInfo(w);
    }
    for (int i = 0; i < 2000; ++i)
    {
        auto item = MakeRef<ZevPackageItemInfo>();
        // The ids item_200000 to item_201999 are all different, so no two entries stand for the
        // same item.
        item->itemId = Text("item_" + std::to_string(200000 + i));
        item->count = 1 + i % 99;
        s.wuJCache->packageItems.Add(item);
    }
    for (int i = 0; i < 500; ++i)
    {
        auto mail = MakeRef<ZevPlayerMailDetail>();
        mail->id = 700000 + i;
        // The status alternates between 2 and 3, so no mail is left in a lower state and the scan
        // has to pass all 500.
        mail->status = 2 + i % 2; // read or taken
        s.mailCache->mailInfo->mails.Add(mail);
    }
    for (int i = 0; i < 300; ++i)
    {
        auto task = MakeRef<ZevTaskContent>();
        // The id is spelled exactly as in TaskTable for the same i, so each task has its row
        // there. Changing one spelling alone would leave the tasks without rows and the benchmark
        // measuring failed lookups.
        task->taskId = Text((i % 2 == 0 ? "chapter_" : "liezhuan_") + std::to_string(i));
        task->totalTime = 1;
        task->curTime = 1;
        s.taskCache->taskContents.Add(task);
    }
    auto beasts = MakeRef<ZevTherionBossHintInfo>();
    beasts->feedNum = 80;
    for (int i = 0; i < 6; ++i)
    {
        auto boss = MakeRef<ZevTherionBossSimple>();
        boss->status = 1;
        beasts->simpleInfo.Add(boss);
    }
    // This reply and lookForInit below are set through the testing helper, since the const
    // PlayerState allows changes inside the objects it refers to but not putting a new object in
    // their place.
    testing::SetPlayerField(wrapper, &FacadePlayerFields::therionBossHintInfo, beasts);
    s.tongTianCache->info->todayCount = 1;
    s.alwaysAttackCache->alwaysAttackInfo->todayCount = 1;
    auto lookFor = MakeRef<ZevLookForInitResp>();
    lookFor->nextFreeTime = 60000;
    lookFor->nextSilverFreeTime = 60000;
    testing::SetPlayerField(wrapper, &FacadePlayerFields::lookForInit, lookFor);
}

// Tables, hooks and caches are all set up before the loop, so the time covers just the 22 calls.
void BM_EveryPredicateOnceOverLateGameCaches(benchmark::State& state)
{
    Engine engine;
    const auto root = TaskTable();
    // The lambda keeps its own reference to the table root, and the loader must be in place before
    // LoadTables is called.
    ResTableContainer::SetRootLoader([root](std::string_view, bool) { return root; });
    ResTableContainer::UnloadAll();
    ResTableContainer::LoadTables();
    ZevHttpWrapper& wrapper = engine.CreateObject("httpWrapper").AddComponent<ZevHttpWrapper>();
    RegisterWuJiangHints();
    FillLateGame(wrapper);
    int lit = 0;
    for (auto _ : state)
    {
        // Reset on each pass, so the counter reports how many predicates answered true in the last
        // pass and not a sum that grows with the iterations.
        lit = 0;
        for (const Ask ask : Predicates)
            lit += ask(wrapper) ? 1 : 0;
        benchmark::DoNotOptimize(lit);
    }
    state.counters["lit"] = lit;
    ResTableContainer::SetRootLoader({});
}
// Each figure beside its goal (bench_goal.h).
const zev::bench::Goals goals{{"BM_EveryPredicateOnceOverLateGameCaches", zev::bench::Us(100)},
                              {"BM_OnePredicate", zev::bench::Reported()}};
BENCHMARK(BM_EveryPredicateOnceOverLateGameCaches)->Unit(benchmark::kMicrosecond);

// One predicate at a time, by its place in Predicates: where the time goes.
void BM_OnePredicate(benchmark::State& state)
{
    // The whole state is built anew each time the library calls this function, so one predicate's
    // run cannot leave anything in the caches for the next.
    Engine engine;
    const auto root = TaskTable();
    ResTableContainer::SetRootLoader([root](std::string_view, bool) { return root; });
    ResTableContainer::UnloadAll();
    ResTableContainer::LoadTables();
    ZevHttpWrapper& wrapper = engine.CreateObject("httpWrapper").AddComponent<ZevHttpWrapper>();
    RegisterWuJiangHints();
    FillLateGame(wrapper);
    // The argument is used as an index without a check; the range registered below keeps it within
    // the array.
    const Ask ask = Predicates[state.range(0)];
    bool lit = false;
    for (auto _ : state)
        benchmark::DoNotOptimize(lit = ask(wrapper));
    state.counters["lit"] = lit ? 1 : 0;
    ResTableContainer::SetRootLoader({});
}
// DenseRange includes its upper end, hence the minus one: 22 predicates give the arguments 0 to
// 21. The range follows the array when an entry is added.
BENCHMARK(BM_OnePredicate)->DenseRange(0, static_cast<int>(std::size(Predicates)) - 1)->Unit(benchmark::kMicrosecond);
} // namespace
