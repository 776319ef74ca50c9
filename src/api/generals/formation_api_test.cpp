/*
 * Checks the data for the formation screens and the fight sums against a general cache filled by
 * hand. Each test puts summaries into the fixture's cache, calls the facade functions directly and
 * compares what comes back. No server reply is played, since these functions answer from the cache
 * alone.
 */
#include "api/formation_records.h"
#include "api/generals/develop_testing.h"
#include "api/generals/formation_api.h"
#include "protocol/messages/shared_records.h"

#include <functional>
#include <string>

namespace zev
{
namespace
{
using testing::DevelopTest;
using testing::MainFormationReply;
using testing::Summary;

using FormationTest = DevelopTest;

TEST_F(FormationTest, FormationDataListsCandidatesAndTheFormationsOwnSkillList)
{
    auto strong = Summary("zhaoyun", 1, 1);
    strong->fight = 900;
    Cache().ZevUpdateWuJiangInfo(Summary("liubei", 1, 2));
    Cache().ZevUpdateWuJiangInfo(Summary("caocao", 1, 5, false));
    Cache().ZevUpdateWuJiangInfo(strong);
    auto formation = MainFormationReply();
    struct Case
    {
        std::function<bool(const Ref<WuJiangBase>&)> condition;
        std::string want;
    };
    // Only caocao is added with a false last argument, so it is missing without a condition but
    // passes the star test. zhaoyun, added last, is expected first.
    const Case cases[] = {
        {nullptr, "zhaoyun liubei"},
        {[](const Ref<WuJiangBase>& w) { return w->star >= 2; }, "liubei caocao"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        Ref<FormationResp<FormationWuJiangEx>> data;
        ZevLoadFormation(
            *wrapper, formation, cases[i].condition, [&](const Ref<FormationResp<FormationWuJiangEx>>& r) { data = r; },
            nullptr);
        ASSERT_TRUE(data) << "case " << i;
        std::string names;
        for (const auto& e : data->wuJiangs)
            names += (names.empty() ? "" : " ") + e->wuJiang->name.str();
        EXPECT_EQ(names, cases[i].want) << "case " << i;
        EXPECT_TRUE(data->wiseskillIds.SameAs(formation->wiseSkillIds)) << "case " << i;
        EXPECT_FALSE(data->formationWuJiangs.SameAs(formation->wuJiangs)) << "case " << i;
        EXPECT_EQ(data->formationWuJiangs.Count(), 2u) << "case " << i;
        EXPECT_EQ(data->bossID, Text("b9")) << "case " << i;
    }
    // The frame runs first, so that a request sent late would be seen as well.
    Frame();
    EXPECT_TRUE(requests.empty());
}

TEST_F(FormationTest, FightSumsCountTheCachedGeneralsOnly)
{
    auto a = Summary("liubei", 1, 1);
    a->fight = 100;
    auto b = Summary("zhaoyun", 1, 1);
    b->fight = 250;
    Cache().ZevUpdateWuJiangInfo(a);
    Cache().ZevUpdateWuJiangInfo(b);
    // zhaoyun's 250 is cached but not listed here, and neither "nobody" nor the empty name has a
    // general, which leaves 100.
    Cache().formation->wuJiangs = List<Text>{Text("liubei"), Text("nobody"), Text("")};
    EXPECT_EQ(FormationFight(*wrapper), 100);
    EXPECT_EQ(BattleFormation(*wrapper), Cache().formation);
    // The fixture's formation names both generals: 100 + 250 = 350.
    EXPECT_EQ(ZevGetFormationFight(*wrapper, MainFormationReply()), 350);
    EXPECT_EQ(ZevGetFormationFight(*wrapper, nullptr), 0);
}
} // namespace
} // namespace zev
