// The conquest ranking over the conquest map, from the shipped templates: the own place, level and power, the
// unranked mark beyond the hundredth, the rows' badges, numbers, names and head pictures, and the way back.

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "nationwar/conquest/conquer_rank_zev_ui_manager.h"
#include "nationwar/conquest/conquest_results_testing.h"
#include "nationwar/conquest/zev_conquer_rank_item.h"
#include "nationwar/conquest/zev_conquer_rank_list.h"
#include "ui/items/zev_drop_helper.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
using Rank = ConquerRankZevUIManager;

// The values follow from the rank, so a test can work out what a row must show: rank 4 gives name
// p4, power 1000 - 4 = 996 and level 30 + 4 = 34.
Ref<ZevConquerRank> Entry(int32_t rank, const char* head = "")
{
    auto entry = MakeRef<ZevConquerRank>();
    entry->rank = rank;
    entry->playerName = Text("p" + std::to_string(rank));
    entry->zoneId = Text("s2");
    entry->headTexture = Text(head);
    entry->capacity = 1000 - rank;
    entry->level = 30 + rank;
    return entry;
}

class ConquerRankTest : public ConquestResultsTest
{
protected:
    // The own place and the rows vary while the own power stays 4321. The reply goes in as
    // parameter 0, where the window looks for it, and Settle runs before the window is looked up.
    // The result can be null, so the tests assert it first.
    Rank* OpenRank(int32_t own, std::vector<Ref<ZevConquerRank>> rows)
    {
        auto reply = MakeRef<ZevRespZlzyRankInfo>();
        reply->success = true;
        reply->rank = own;
        reply->capacity = 4321;
        for (auto& r : rows)
            reply->playerRankInfos.Add(r);
        UIManager::Pars pars = UIManager::Pars::New();
        pars.Add(Variant::Shared(reply));
        controller->ShowWindow(Current(), Text("ui_win_ConquerRank"), pars, true, nullptr);
        Settle();
        return Window<Rank>("ui_win_ConquerRank");
    }

    // An index past the last row gives null instead of reading outside the list, which lets a test
    // assert the row before using it.
    static ZevConquerRankItem* Row(Rank& w, std::size_t i)
    {
        const auto rows = w.conquerRankList->ZevItems();
        return i < rows.size() ? rows[i]->GetComponent<ZevConquerRankItem>() : nullptr;
    }
    static std::string TextOf(const Handle<ui::Label>& label) { return label ? label->text() : "<none>"; }
    static bool Shown(const Handle<ui::Label>& label) { return label && label->gameObject().activeSelf(); }
    static bool Shown(const Handle<ui::Sprite>& sprite) { return sprite && sprite->gameObject().activeSelf(); }
};

TEST_F(ConquerRankTest, TheOwnPlaceIsShownUpToTheHundredthAndMarkedUnrankedBeyond)
{
    Player().Level = 42;
    // 100 and 101 sit on either side of the limit: the window tests for rank > 100, so 100 still
    // shows its number, while 101 clears the text and turns the mark on.
    const struct
    {
        int32_t own;
        const char* shown;
        bool mark;
    } cases[] = {{1, "1", false}, {100, "100", false}, {101, "", true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.own);
        Rank* w = OpenRank(c.own, {});
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(TextOf(w->myRank), c.shown);
        EXPECT_EQ(w->unRank && w->unRank->activeSelf(), c.mark);
        EXPECT_EQ(TextOf(w->myLevel), "Lv42") << "the own values without any row";
        EXPECT_EQ(TextOf(w->myPower), "power 4321");
        EXPECT_TRUE(w->conquerRankList->ZevItems().empty());
        // Closing inside the loop makes the next case open a new window rather than read values
        // left by the last one.
        w->OnCloseBtnZevClick(Variant());
        Settle();
        EXPECT_EQ(Window<Rank>("ui_win_ConquerRank"), nullptr);
    }
}

TEST_F(ConquerRankTest, RowsShowBadgesForTheFirstThreeNumbersBeyondAndTheirPlayers)
{
    Rank* w = OpenRank(7, {Entry(1), Entry(2), Entry(3), Entry(4)});
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->conquerRankList->ZevItems().size(), 4u);
    // Rows count from 0, so index 2 is the last place with a badge and index 3 the first with a
    // number.
    ZevConquerRankItem* third = Row(*w, 2);
    ZevConquerRankItem* fourth = Row(*w, 3);
    ASSERT_TRUE(third && fourth);
    EXPECT_TRUE(Shown(third->rankBack));
    // The sprite name ends in the place itself, here 3.
    EXPECT_EQ(third->rankBack->spriteName, "ui_paihangbang_xiao3");
    EXPECT_FALSE(Shown(third->rank));
    EXPECT_FALSE(Shown(fourth->rankBack));
    EXPECT_TRUE(Shown(fourth->rank));
    EXPECT_EQ(TextOf(fourth->rank), "4");
    EXPECT_EQ(TextOf(fourth->playerName), "[s2]p4");
    EXPECT_EQ(TextOf(fourth->valLb), "power 996");
    EXPECT_EQ(TextOf(fourth->level), "Lv.34");
}

TEST_F(ConquerRankTest, TheHeadPictureIsTheDefaultASkillsPictureFromItsAtlasOrTheDropIcon)
{
    // The atlas is read from the resource table, so the expectation follows the shipped data.
    const Text skillAtlas = ResTableFullNameWrapper::GetItem(Text("skill"), Text("1001"), Text("atlasName"));
    Rank* w = OpenRank(1, {Entry(1, ""), Entry(2, "ui_skill_1001"), Entry(3, "wujiang_guanyu")});
    ASSERT_NE(w, nullptr);
    // An empty head falls back to the default picture, a skill sprite keeps its own name but takes
    // the skill's atlas, and a general's name is first turned into an icon key.
    const struct
    {
        std::size_t row;
        std::string sprite;
        std::string atlas;
    } cases[] = {{0, "ui_head_npc54", "atlas_head"},
                 {1, "ui_skill_1001", skillAtlas.str()},
                 {2, ZevDropHelper::ZevDropIconKey(Text("wujiang_guanyu")).str(), "atlas_head"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.row);
        ZevConquerRankItem* row = Row(*w, c.row);
        ASSERT_TRUE(row && row->head);
        EXPECT_EQ(row->head->spriteName, c.sprite);
        EXPECT_EQ(row->head->atlas, c.atlas);
    }
}
} // namespace
} // namespace zev::testing
