// Every hit of a battle is a message 115 that the battle screen follows. Target: 10,000 of them through the screen
// base's subscription (card lookup, card blood, blood-bar update) with 10 cards and 200 units in under 5 ms, without
// a heap allocation per message (counted by the replaced global allocation functions below).
#include "battle/level/level_behaviour.h"
#include "battle/units/soldier.h"
#include "battle/units/soldier_binding.h"
#include "battle/view/hud/zev_fight_wu_jiang.h"
#include "battle/view/screens/battle_zev_ui_manager.h"
#include "bench_goal.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "testing/scoped_data_root.h"
#include "ui/hud/hud_title_manager.h"

#include "counting_allocator.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace zev
{
namespace
{
// Makes one unit on its own engine object, which keeps the Soldier alive, so the returned
// reference holds only while the engine does. Current and original fight data are two separate
// objects that start with the same life.
Soldier& Unit(Engine& engine, const std::string& name, CampType camp, int32_t flag)
{
    Soldier& unit = binding::Add(engine.CreateObject(name));
    unit.camp = camp;
    unit.flag = flag;
    unit.fightData = MakeRef<FightData>();
    unit.fightData->life = 1000000;
    unit.oriFightData = MakeRef<FightData>();
    unit.oriFightData->life = 1000000;
    return unit;
}

// One iteration is a full batch of 10,000 hits, so the time per message is the reported time
// divided by 10,000. The setup and the payloads are built before the loop and count in neither the
// time nor the allocations.
void BM_DecreaseBloodThroughTheScreen(benchmark::State& state)
{
    const bool throughBus = state.range(0) != 0;
    constexpr int32_t Cards = 10;
    constexpr int32_t Units = 200;
    constexpr int32_t Messages = 10000;
    // Declared before the engine, so it is destroyed after it and the data root outlasts every
    // object of the battle.
    ScopedDataRoot root("zev-bench-battle-screen");
    Engine engine;
    auto& bus = engine.CreateObject("MsgCenter").AddComponent<MsgCenter>();
    engine.CreateObject("Level").AddComponent<LevelBehaviour>();
    engine.CreateObject("HudTitleRoot").AddComponent<HudTitleManager>();
    GameObject& window = engine.CreateObject("ui_win_battle");
    auto& screen = window.AddComponent<battleZevUIManager>();
    screen.doactive();
    // The only engine step of the run. The timed loop never steps, so work left for a later frame
    // is not in the figure.
    engine.Step(Engine::DefaultStep);

    std::vector<Soldier*> units;
    // Units 0 to 99 are Red and 100 to 199 Black; flag 1 goes to units 0 to 9, the ones that get
    // cards below.
    for (int32_t i = 0; i < Units; ++i)
        units.push_back(&Unit(engine, "unit" + std::to_string(i), i < Units / 2 ? CampType::Red : CampType::Black,
                              i < Cards ? 1 : 0));
    for (int32_t i = 0; i < Cards; ++i)
    {
        auto& card = engine.CreateObject("card" + std::to_string(i)).AddComponent<ZevFightWuJiang>();
        card.ZevInit(*units[static_cast<size_t>(i)]);
        screen.fightWuJiangs.emplace_back(card);
    }
    // The level builds each payload; the screen only reads it.
    std::vector<Variant> payloads;
    for (int32_t i = 0; i < Units; ++i)
        payloads.emplace_back(
            VariantList{Variant(Handle<Soldier>(*units[static_cast<size_t>(i)])), Variant(0), Variant(1)});
    int64_t allocated = 0;
    int64_t rounds = 0;
    for (auto _ : state)
    {
        const int64_t before = allocations.load(std::memory_order_relaxed);
        // The index wraps at 200, so each unit is hit 50 times a batch: 500 messages name a unit
        // with a card, 9,500 one without.
        for (int32_t i = 0; i < Messages; ++i)
            if (throughBus)
                bus.Broadcast(MsgDef::Notify_DecreaseBlood, payloads[static_cast<size_t>(i % Units)]);
            else
                screen.ZevDecreaseBlood(payloads[static_cast<size_t>(i % Units)]);
        allocated += allocations.load(std::memory_order_relaxed) - before;
        ++rounds;
    }
    // Two rounds with 5,000 allocations give 5,000 / 20,000 = 0.25. The check avoids dividing by
    // zero when no round ran.
    state.counters["allocs/msg"] = rounds ? static_cast<double>(allocated) / static_cast<double>(rounds * Messages) : 0;
    state.SetLabel(throughBus ? "10,000 messages 115 over the bus, 10 cards, 200 units"
                              : "the same 10,000 hits straight to the screen's handler");
}
// The argument becomes part of the run's name, and the goals below are looked up by it: "/1" has
// the 5 ms goal, "/0" is only reported.
BENCHMARK(BM_DecreaseBloodThroughTheScreen)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
} // namespace
} // namespace zev

// Each figure beside its goal (bench_goal.h); bench_main.cpp writes them.
const zev::bench::Goals goals{{"BM_DecreaseBloodThroughTheScreen/1", zev::bench::Ms(5)},
                              {"BM_DecreaseBloodThroughTheScreen/0", zev::bench::Reported()}};
