/*
 * Checks the roster rules against two small tables and a handful of texts. SetUp installs them
 * once the facade is up, and TearDown removes them before the facade goes. Most generals are made
 * by hand through General, so souls, need and stars come from the test, while quality, title and
 * rank are looked up in table "actor" by name. Names flattens a list into one string, which lets a
 * single comparison cover membership, order and numbers.
 */
#include "api/api_testing.h"
#include "api/state_testing.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "generals/recruit/summon_roster.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/sys_info.h"

#include <gtest/gtest.h>
#include <optional>

namespace zev
{
namespace
{
using testing::TableDef;

// The rank of wujiang_a is a parameter so a test can swap in a table that differs in that cell
// alone. The other ranks cover a short cell, one with unreadable and blank pieces, and an empty
// one. "startAni" lists the names in another order than "actor", which shows whose order the
// roster follows.
std::vector<TableDef> SummonTables(const char* rankOfA = "80,60,40,20,100")
{
    return {
        {"actor",
         {{"actorName", {"wujiang_a", "wujiang_b", "wujiang_c", "wujiang_d"}},
          {"title", {"Guan", "Zhang", "Zhao", "Ma"}},
          {"country", {"1", "0", "1", "3"}},
          {"quality", {"5", "4", "5", "4"}},
          {"rank", {rankOfA, "80,60", "x,50,,7,1", ""}},
          {"soulRescruit", {"30", "30", "40", "20"}},
          {"initialstar", {"2", "1", "3", "2"}}}},
        {"startAni", {{"actorName", {"wujiang_b", "wujiang_c", "wujiang_a", "wujiang_d"}}}},
    };
}

// Each title format has its own colour word, so the expected title reveals which key was picked.
// Only break levels 0 and 2 have a text.
constexpr const char* SummonTexts = "breakcolorwhite_0 = [white]{0}\n"
                                    "breakcolorwhite_2 = [green]{0}\n"
                                    "breakcolorAwake_0 = [gold]{0}\n"
                                    "canSummonWuJiang = Summon now\n"
                                    "summon = Summon\n"
                                    "summon_haswujiang = Owned\n";

class SummonRosterTest : public testing::FacadeTest
{
protected:
    void SetUp() override
    {
        FacadeTest::SetUp();
        UseTables(SummonTables());
        Localization::SetLanguageSource(
            [](std::string_view) -> std::optional<std::vector<uint8_t>>
            {
                const std::string_view text = SummonTexts;
                return std::vector<uint8_t>(text.begin(), text.end());
            });
        Localization::instance()->LoadLanguage(Text("en"));
        zev::testing::ReplaceRules(*wrapper);
    }
    // Source and tables are not part of the facade, so they are dropped separately, before it.
    void TearDown() override
    {
        Localization::SetLanguageSource({});
        testing::DropTables();
        FacadeTest::TearDown();
    }
    // Swaps the tables and nothing else; values already in the ability cache stay, which the rank
    // test depends on.
    static void UseTables(const std::vector<TableDef>& tables)
    {
        auto root = testing::MakeRoot(tables);
        testing::UseTableRoot(root);
    }
    // The need is given here and not read from the table, but the name should be a row of "actor"
    // for its title, quality and rank to be found.
    static Ref<WuJiangBase> General(const char* name, bool owned, int32_t souls, int32_t need, int32_t star,
                                    int32_t county = 0)
    {
        auto g = MakeRef<WuJiangBase>();
        g->name = Text(name);
        g->isWuJiang = owned;
        g->soulCount = souls;
        g->soulRescruit = need;
        g->star = star;
        g->county = county;
        return g;
    }
    // Writes name, "?" if unowned, souls/need, "*" stars and "c" country: "wujiang_c?12/40*3c1" is
    // an unowned wujiang_c with 12 of 40 souls, 3 stars, country 1. Entries must not be null.
    static std::string Names(const List<Ref<WuJiangBase>>& list)
    {
        std::string s;
        for (const auto& g : list)
            s += (s.empty() ? "" : " ") + g->name.str() + (g->isWuJiang ? "" : "?") + std::to_string(g->soulCount) +
                 "/" + std::to_string(g->soulRescruit) + "*" + std::to_string(g->star) + "c" +
                 std::to_string(g->county);
        return s;
    }
};

TEST_F(SummonRosterTest, ListsTheOwnedGeneralsAndTheCollectibleOnesTheServerShows)
{
    auto owned = List<Ref<WuJiangBase>>::New();
    owned.Add(General("wujiang_a", true, 5, 30, 4, 1));
    // Star 0 here against the 3 expected below shows that the star comes from "initialstar" and
    // only the 12 souls from this record.
    auto soulRecord = General("wujiang_c", false, 12, 40, 0);
    wrapper->State().wuJCache->ZevUpdateWuJiangInfo(soulRecord);
    const ZevWuJiangCache* cache = wrapper->State().wuJCache.get();

    // No general is named in showWuJiangs yet, so the cached soul record alone does not get
    // wujiang_c listed.
    EXPECT_EQ(Names(SummonRoster::ZevGetAllWuJiang(owned, wrapper->State().sysInfo.get(), cache)), "wujiang_a5/30*4c1");
    testing::TakeRulesReply(*wrapper,
                            [](ZevSysInfo& rules)
                            {
                                // Named in the order c, a, b, yet b is expected before c, as in
                                // "startAni". wujiang_d has a row there but is not named, so it
                                // stays out.
                                for (const char* name : {"wujiang_c", "wujiang_a", "wujiang_b"})
                                    rules.showWuJiangs.Add(Text(name));
                            });
    // Table order after the owned ones; the owned general is not listed twice; souls from the cache.
    EXPECT_EQ(Names(SummonRoster::ZevGetAllWuJiang(owned, wrapper->State().sysInfo.get(), cache)),
              "wujiang_a5/30*4c1 wujiang_b?0/30*1c0 wujiang_c?12/40*3c1");
}

// The entries differ in at least one sort key, since the sort is not stable and a full tie would
// make the expected string unreliable.
TEST_F(SummonRosterTest, SortsUnownedThenSummonableThenByQualityAndStars)
{
    auto list = List<Ref<WuJiangBase>>::New();
    list.Add(General("wujiang_a", true, 0, 30, 5));   // owned, quality 5
    list.Add(General("wujiang_b", false, 10, 30, 1)); // not summonable, quality 4
    list.Add(General("wujiang_d", false, 20, 20, 2)); // summonable, quality 4
    list.Add(General("wujiang_c", false, 40, 40, 3)); // summonable, quality 5
    list.Add(General("wujiang_b", true, 0, 30, 6));   // owned, quality 4, more stars
    list.Add(General("wujiang_d", true, 0, 20, 3));   // owned, quality 4
    SummonRoster::ZevSortList(list);
    // Among the owned, wujiang_a with 5 stars precedes wujiang_b with 6 because quality 5 beats 4;
    // stars only decide between wujiang_b and wujiang_d, both of quality 4.
    EXPECT_EQ(Names(list), "wujiang_c?40/40*3c0 wujiang_d?20/20*2c0 wujiang_b?10/30*1c0 wujiang_a0/30*5c0 "
                           "wujiang_b0/30*6c0 wujiang_d0/20*3c0");
}

// One general per country, so each answer depends on a single record.
TEST_F(SummonRosterTest, ACountrysDotNeedsAnUnownedGeneralWithEnoughSouls)
{
    auto list = List<Ref<WuJiangBase>>::New();
    list.Add(General("wujiang_a", true, 99, 30, 5, 0));
    list.Add(General("wujiang_b", false, 29, 30, 1, 1));
    list.Add(General("wujiang_c", false, 40, 40, 3, 2));
    const auto groups = SummonRoster::Group(list);
    EXPECT_FALSE(SummonRoster::CountryHint(groups, 0)); // owned souls do not count
    EXPECT_FALSE(SummonRoster::CountryHint(groups, 1)); // one short
    EXPECT_TRUE(SummonRoster::CountryHint(groups, 2));
    EXPECT_FALSE(SummonRoster::CountryHint(groups, 3)); // no general at all
    // Group creates entries only for countries it meets, and the lookup above adds none.
    EXPECT_EQ(groups.count(3), 0u);
}

TEST_F(SummonRosterTest, TitleProgressAndButtonFollowOwnershipAndSouls)
{
    // `cell` is the text of the list cell, while `text`, `slider` and the last three fields
    // describe the detail's progress and button.
    struct Case
    {
        const char* what;
        Ref<WuJiangBase> general;
        std::string title, cell, text;
        float slider;
        std::string button;
        bool enabledLook, clickable;
    };
    // Its break level is left unset, so the gold title can only come from isAwake. 3 souls of the
    // 12 for the next star give the slider 0.25; the summon need of 40 shows up only in the cell
    // text.
    auto awake = General("wujiang_c", true, 3, 40, 2);
    awake->isAwake = true;
    awake->nextStarupSoul = 12;
    auto green = General("wujiang_b", false, 30, 30, 1);
    // Set on an unowned general: with 30 of 30 souls it is summonable, and that is enough for the
    // break colour.
    green->breakLevel = 2;
    const std::vector<Case> cases = {
        {"29 of 30", General("wujiang_b", false, 29, 30, 1), "[ffffff]Zhang[-]", "[FEFCDD]29/30[-]", "29/30",
         29.0f / 30, "Summon", false, true},
        {"30 of 30", General("wujiang_b", false, 30, 30, 1), "[white]Zhang", "Summon now", "30/30", 1, "Summon", true,
         true},
        {"break colour", green, "[green]Zhang", "Summon now", "30/30", 1, "Summon", true, true},
        {"owned at the top star", General("wujiang_a", true, 7, 30, 7), "[white]Guan", "[FEFCDD]7/30[-]", "", 1,
         "Owned", false, false},
        {"owned and awake", awake, "[gold]Zhao", "[FEFCDD]3/40[-]", "3/12", 0.25f, "Owned", false, false},
    };
    for (const auto& c : cases)
    {
        // Adds the case's label to a failure message, since all cases share the same checks.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SummonRoster::TitleText(*c.general), c.title);
        EXPECT_EQ(SummonRoster::CellProgress(*c.general), c.cell);
        // With 7 as the top star, only the "owned at the top star" case reaches it and gets an
        // empty text.
        const auto p = SummonRoster::SoulProgress(*c.general, 7);
        EXPECT_EQ(p.text, c.text);
        EXPECT_FLOAT_EQ(p.slider, c.slider);
        EXPECT_EQ(p.button, c.button);
        EXPECT_EQ(p.enabledLook, c.enabledLook);
        EXPECT_EQ(p.clickable, c.clickable);
    }
}

TEST_F(SummonRosterTest, AbilitiesComeFromTheRankCellOnceAndShortOrBadNumbersGiveZero)
{
    using A = std::array<float, 5>;
    // Exact comparison works because 80 / 100 in float rounds to the same value as the literal
    // 0.8f.
    EXPECT_EQ(SummonRoster::AbilityValues(Text("wujiang_a")), (A{0.8f, 0.6f, 0.4f, 0.2f, 1.0f}));
    EXPECT_EQ(SummonRoster::AbilityValues(Text("wujiang_b")), (A{0.8f, 0.6f, 0, 0, 0}));
    // The cell is "x,50,,7,1": the unreadable and the blank piece become 0 without shifting the
    // numbers after them.
    EXPECT_EQ(SummonRoster::AbilityValues(Text("wujiang_c")), (A{0, 0.5f, 0, 0.07f, 0.01f}));
    EXPECT_EQ(SummonRoster::AbilityValues(Text("wujiang_d")), (A{0, 0, 0, 0, 0}));
    // Kept for the run: a changed table is not read again.
    UseTables(SummonTables("10,10,10,10,10"));
    // The first lookup of wujiang_a stored its values, so the new rank of 10 has no effect.
    EXPECT_EQ(SummonRoster::AbilityValues(Text("wujiang_a")), (A{0.8f, 0.6f, 0.4f, 0.2f, 1.0f}));
}

TEST_F(SummonRosterTest, TheAbilityCacheIsEmptiedWithTheEngine)
{
    // A new Engine (each test has its own) reads the table anew.
    UseTables(SummonTables("10,10,10,10,10"));
    // An entry surviving from the test above would give 0.8 here instead of 10 / 100.
    EXPECT_FLOAT_EQ(SummonRoster::AbilityValues(Text("wujiang_a"))[0], 0.1f);
}
} // namespace
} // namespace zev
