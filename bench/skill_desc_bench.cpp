// The skill descriptions: table "skillupgrade" of 5,000 rows (three lines for each of 1,667 skills, percent
// and plain, some with an added whole number) read into the map, and one description of three lines.
#include "bench_goal.h"
#include "engine/engine.h"
#include "gamedata/tables/res_table_container.h"
#include "generals/cards/skill_desc_values.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace
{
using namespace zev;

// Builds the skill table in memory and hands it to the table container through a root loader. Both
// benchmarks install it with UseTable once an Engine exists and then call loadTbl: the first times
// that call alone, the second makes it in its set-up and times checkSkillDesp. The root loader is
// static state that both share, so each clears it when its loop is done.
constexpr int Rows = 5000;

Ref<ResTableContainer::ResRoot> SkillUpgradeTable()
{
    auto file = MakeRef<ResTableContainer::ResFile>();
    for (const char* column : {ZevSkillUpgradeDesp::id, ZevSkillUpgradeDesp::wuJiangSkill, ZevSkillUpgradeDesp::effect,
                               ZevSkillUpgradeDesp::initialValue, ZevSkillUpgradeDesp::initialUpgrade,
                               ZevSkillUpgradeDesp::additionalValue, ZevSkillUpgradeDesp::additionalUpgrade})
    {
        auto item = MakeRef<ResTableContainer::ResItem>();
        item->key = Text(column);
        file->items.Add(item);
    }
    // i / 3 groups the rows into skills and i % 3 picks the kind of line: 0 is percent, 1 plain, 2
    // percent with the added 50 and 10. Rows 2400 to 2402 thus make up "wujiang_8000", while the
    // last skill, "wujiang_16660", gets only rows 4998 and 4999.
    for (int i = 0; i < Rows; ++i)
    {
        const bool percent = i % 3 != 1;
        // Must keep the order of the column names above: cells are stored by column, so values[c]
        // goes to items[c].
        const std::string values[] = {
            std::to_string(100000 + i),
            "wujiang_" + std::to_string(i / 3) + "0",
            percent ? "Raises attack by {0} for 3 s" : "Deals {0} damage to the front row",
            percent ? "10%" : "120.5",
            percent ? "1.5%" : "12.25",
            i % 3 == 2 ? "50" : "0",
            i % 3 == 2 ? "10" : "0",
        };
        for (size_t c = 0; c < std::size(values); ++c)
            file->items[c]->value.Add(Text(values[c]));
    }
    auto root = MakeRef<ResTableContainer::ResRoot>();
    root->fileNames.Add(Text(ZevSkillUpgradeDesp::tblName));
    root->files.Add(file);
    return root;
}

void UseTable(const Ref<ResTableContainer::ResRoot>& root)
{
    // The lambda holds its own reference, so the table outlives the caller's, and repeated loads
    // share one root without building it again.
    ResTableContainer::SetRootLoader([root](std::string_view, bool) { return root; });
    ResTableContainer::UnloadAll();
    ResTableContainer::LoadTables();
}

void BM_LoadFiveThousandRowSkillUpgradeTable(benchmark::State& state)
{
    const auto root = SkillUpgradeTable();
    for (auto _ : state)
    {
        // The map lives as long as its Engine: a new one starts it empty.
        state.PauseTiming();
        auto engine = std::make_unique<Engine>();
        UseTable(root);
        state.ResumeTiming();
        // The only call inside the timed span; engine set-up, UseTable and teardown run while the
        // timer is paused.
        ZevSkillUpgradeDesp::loadTbl();
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    ResTableContainer::SetRootLoader({});
    state.counters["rows"] = Rows;
}
// Each figure beside its goal (bench_goal.h).
const zev::bench::Goals goals{{"BM_LoadFiveThousandRowSkillUpgradeTable", zev::bench::Reported()},
                              {"BM_DescriptionOfThreeLines", zev::bench::Reported()}};
BENCHMARK(BM_LoadFiveThousandRowSkillUpgradeTable)->Unit(benchmark::kMillisecond);

void BM_DescriptionOfThreeLines(benchmark::State& state)
{
    Engine engine;
    UseTable(SkillUpgradeTable());
    ZevSkillUpgradeDesp::loadTbl();
    std::string desc;
    for (auto _ : state)
    {
        // The key must be one that SkillUpgradeTable makes: 800 with the "0" appended, from rows
        // 2400 to 2402.
        desc = ZevSkillUpgradeDesp::checkSkillDesp("wujiang_8000", 10);
        benchmark::DoNotOptimize(desc);
    }
    // Taken from the last description made; 0 would show that the look-up gave no text.
    state.counters["chars"] = static_cast<double>(desc.size());
    ResTableContainer::SetRootLoader({});
}
BENCHMARK(BM_DescriptionOfThreeLines)->Unit(benchmark::kMicrosecond);
} // namespace
