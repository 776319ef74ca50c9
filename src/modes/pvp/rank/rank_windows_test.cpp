// The rankings and single rank windows from the packed templates against a scripted server: which tabs are
// offered, a failed load asked again from the same tab, the king ranking's details fetched once, and the single
// rank window's title, clicks and values by kind.

#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "modes/pvp/king/king_testing.h"
#include "modes/pvp/rank/rank_zev_ui_manager.h"
#include "modes/pvp/rank/singlerank_zev_ui_manager.h"
#include "modes/pvp/rank/zev_single_rank_item.h"
#include "protocol/messages/carnival.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
// Fixture for the two ranking windows on top of KingTest. SetUp swaps in a small "rank" table, Row
// builds the players a reply or an opener would carry, and Tabs reads back the offered tabs. The
// tests open a window through the controller, answer or fail the scripted server's requests by
// hand, and call Settle before checking, so the state before and after a reply can be told apart.
class RankWindowsTest : public KingTest
{
protected:
    void SetUp() override
    {
        KingTest::SetUp();
        // The id column is what rankZevUIManager::ZevLoadValue reads: each text becomes a number
        // and the order here is the order of the tabs. The titles reuse the ids.
        std::vector<std::string> ids{"1", "3", "5", "6", "7", "10", "11"};
        std::vector<std::string> empty(ids.size(), "");
        const auto root = MakeRoot({{"rank", {{"id", ids}, {"title", ids}, {"atlas", empty}, {"icon", empty}}}});
        UseTableRoot(root);
        // Both windows open over this one; the templates of the pack are mapped by PvpTest's extra list.
        dropped = {"ui_win_playerdetail"};
    }

    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the table root goes before the base fixture it was
        // laid over.
        DropTables();
        KingTest::TearDown();
    }

    // The default level 12 is where the "Lv12" texts further down come from. No generals are
    // filled in, so a row opened without a handler has to ask the server for its details.
    static Ref<ZevRankPlayerInfo> Row(const char* id, int32_t rank, int64_t val, int32_t level = 12)
    {
        auto row = MakeRef<ZevRankPlayerInfo>();
        row->playerBaseInfo->playerID = Text(id);
        row->playerBaseInfo->playerName = Text(std::string("name_") + id);
        row->playerBaseInfo->level = level;
        row->rank = rank;
        row->val = val;
        return row;
    }

    // Copies the engine list into a vector so that it can be compared with the expected ids
    // directly.
    std::vector<int32_t> Tabs(const rankZevUIManager& w) const
    {
        std::vector<int32_t> out;
        for (int32_t id : w.tabIds)
            out.push_back(id);
        return out;
    }
};
} // namespace

TEST_F(RankWindowsTest, TheKingTabNeedsItsLevelAndTheArmyTabShownRecharge)
{
    struct Case
    {
        int32_t level;
        std::vector<int32_t> tabs;
    };
    // Level 5 is below the unlock level 20, so id 3 is left out; level 20 is not below it, so the
    // tab appears exactly at the limit. Id 10 stays in both cases because recharge is not hidden
    // here.
    const Case cases[] = {{5, {1, 5, 6, 7, 10, 11}}, {20, {1, 3, 5, 6, 7, 10, 11}}
                         };
    Rules().unlockWangZheLevel = 20;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.level);
        Player().Level = c.level;
        UIManager::Pars pars = UIManager::Pars::New();
        pars.Add(Variant(6));
        controller->ShowWindow(Current(), Text("ui_win_rank"), pars, false, nullptr);
        // The request goes out only after the item templates are cached and a tab is selected, so
        // frames have to run until it is open.
        ASSERT_TRUE(engine.RunUntil([this] { return server->Open("LoadLadder") != nullptr; }, DefaultFrameBound));
        auto* w = Window<rankZevUIManager>("ui_win_rank");
        ASSERT_TRUE(w);
        // The tabs can be checked before any reply, since the list of ids is complete before the
        // selection sends the request.
        EXPECT_EQ(Tabs(*w), c.tabs);
        const auto ask = Sent<ZevRankReq>("LoadLadder");
        EXPECT_EQ(ask->rankType, 6);
        EXPECT_EQ(ask->count, 50);
        // The reply and the return leave neither an open request nor an open window behind, so the
        // next case builds its tabs anew from its own level.
        server->Reply<ZevRankResp>("LoadLadder", MakeRef<ZevRankResp>());
        Settle();
        controller->ReturnBack(Current(), nullptr);
        Settle();
    }
}

TEST_F(RankWindowsTest, AFailedLoadIsAskedAgainFromTheSameTabAndTheOwnLineFollowsTheReply)
{
    UIManager::Pars pars = UIManager::Pars::New();
    pars.Add(Variant(6));
    controller->ShowWindow(Current(), Text("ui_win_rank"), pars, false, nullptr);
    ASSERT_TRUE(engine.RunUntil([this] { return server->Open("LoadLadder") != nullptr; }, DefaultFrameBound));
    auto first = MakeRef<ZevRankResp>();
    first->infos.Add(Row("p1", 1, 900));
    first->infos.Add(Row("p4", 4, 300));
    // The own line is taken from myRank and myVal of the reply, not looked up among the rows.
    first->myRank = 4;
    first->myVal = 300;
    server->Reply<ZevRankResp>("LoadLadder", first);
    Settle();
    auto* w = Window<rankZevUIManager>("ui_win_rank");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->type, 6);
    EXPECT_EQ(w->myRank->text(), "4");
    EXPECT_FALSE(w->unRank->activeSelf());

    // The type moves only when a reply is shown. After the failure it is still 6, so the second
    // call with 5 passes the check for the tab already shown and sends again.
    w->ZevOnPageChanged(5);
    server->Fail("LoadLadder", "busy");
    Settle();
    EXPECT_EQ(w->type, 6);
    w->ZevOnPageChanged(5);
    // Three requests so far: the first load of 6, the failed 5 and the repeated 5.
    EXPECT_EQ(server->Count("LoadLadder"), 3);
    auto unranked = MakeRef<ZevRankResp>();
    // A negative rank means unranked: the number is emptied and the unRank object shown.
    unranked->myRank = -1;
    server->Reply<ZevRankResp>("LoadLadder", unranked);
    Settle();
    EXPECT_EQ(w->type, 5);
    EXPECT_TRUE(w->unRank->activeSelf());
    EXPECT_EQ(w->myRank->text(), "");
    // The tab already shown sends nothing.
    w->ZevOnPageChanged(5);
    EXPECT_EQ(server->Count("LoadLadder"), 3);
}

TEST_F(RankWindowsTest, AKingRowIsFetchedOnceAndAnArmyRowOpensNothing)
{
    UIManager::Pars pars = UIManager::Pars::New();
    pars.Add(Variant(3));
    controller->ShowWindow(Current(), Text("ui_win_rank"), pars, false, nullptr);
    ASSERT_TRUE(engine.RunUntil([this] { return server->Open("LoadLadder") != nullptr; }, DefaultFrameBound));
    server->Reply<ZevRankResp>("LoadLadder", MakeRef<ZevRankResp>());
    Settle();
    auto* w = Window<rankZevUIManager>("ui_win_rank");
    // ZevOnDetail picks its branch by the type, which becomes 3 only once the reply is in, hence
    // the check before the first click.
    ASSERT_TRUE(w && w->type == 3);
    const auto row = Row("k1", 2, 0);
    w->ZevOnDetail(row);
    ASSERT_TRUE(server->Open("WangZheRankPlayerDetail"));
    server->Reply<ZevWangZheRankPlayerInfo>("WangZheRankPlayerDetail", MakeRef<ZevWangZheRankPlayerInfo>());
    Settle();
    EXPECT_EQ(controller->currentWindow.str(), "ui_win_wangzheoppformation");
    controller->ReturnBack(Current(), nullptr);
    Settle();
    // The second click on the same player finds "k1" in the window's stored details: the formation
    // opens again while the request count stays at 1.
    w->ZevOnDetail(row);
    Settle();
    EXPECT_EQ(server->Count("WangZheRankPlayerDetail"), 1);
    EXPECT_EQ(controller->currentWindow.str(), "ui_win_wangzheoppformation");
    controller->ReturnBack(Current(), nullptr);
    Settle();

    // The type is set by hand to reach the other branches without loading their tabs. Under 10 the
    // click returns at once, under 6 it asks for the player's detail, so the single request
    // counted below belongs to row "y".
    w->type = 10;
    w->ZevOnDetail(Row("x", 1, 1));
    w->type = 6;
    w->ZevOnDetail(Row("y", 1, 1));
    Settle();
    EXPECT_EQ(server->Count("RankPlayerDetail"), 1);
}

TEST_F(RankWindowsTest, TheSingleRankWindowByKind)
{
    struct Case
    {
        int32_t kind;
        bool handler;
        const char* title;
        int handled;           ///< calls of the opener's handler
        int detailRequests;    ///< "RankPlayerDetail" sent
    };
    // With kind 3 the handler gets the first row but not the one without an id, which makes 1.
    // Kind 11 ignores clicks even though a handler is given. Kind 17 ignores them too and has its
    // own title. Kind 2 has no handler and its row lacks generals, so one request is sent.
    const Case cases[] = {{3, true, "singlerank_rank", 1, 0},
                          {11, true, "singlerank_rank", 0, 0},
                          {17, false, "guoguan_rankTitle", 0, 0},
                          {2, false, "singlerank_rank", 0, 1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.kind);
        int handled = 0;
        // The server's count runs on through all cases, so each one compares against its own
        // starting value.
        const int before = server->Count("RankPlayerDetail");
        auto rows = std::make_shared<List<Ref<ZevRankPlayerInfo>>>(List<Ref<ZevRankPlayerInfo>>::New());
        rows->Add(Row("a", 1, 0, 12));
        rows->Add(Row("b", 4, 37));
        rows->Add(Row("", 5, 3));
        UIManager::Pars pars = UIManager::Pars::New();
        // The kind goes in as text here and as a number in the next test; KindOf reads both
        // through their text.
        pars.Add(Variant(std::to_string(c.kind)));
        pars.Add(Variant::Shared(rows));
        pars.Add(Variant(std::string()));
        // Without a handler the fourth parameter is left out altogether, which the window tells by
        // the parameter count.
        if (c.handler)
            pars.Add(Variant::Shared(std::make_shared<singlerankZevUIManager::DetailAction>(
                [&handled](Ref<ZevRankPlayerInfo>) { ++handled; })));
        auto* w = Open<singlerankZevUIManager>("ui_win_singlerank", pars);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->type, c.kind);
        EXPECT_EQ(w->title->text(), c.title);
        w->OnDetailZevClick((*rows)[0]);
        w->OnDetailZevClick((*rows)[2]); // no player id: ignored
        Settle();
        EXPECT_EQ(handled, c.handled);
        EXPECT_EQ(server->Count("RankPlayerDetail") - before, c.detailRequests);
        // Kind 2 still has its request open. Failing it ends the request without opening the
        // player detail, so the window can be left cleanly.
        if (server->Open("RankPlayerDetail"))
            server->Fail("RankPlayerDetail", "gone");
        controller->ReturnBack(Current(), nullptr);
        Settle();
    }
    // Text that is no number gives kind 0 instead of stopping the window.
    EXPECT_EQ(singlerankZevUIManager::KindOf(Variant(std::string("abc"))), 0);
}

TEST_F(RankWindowsTest, ASingleRankRowShowsAMedalOrItsNumberAndItsValueOrLevel)
{
    struct Case
    {
        int32_t rank;
        int64_t val;
        bool medal, separator;
        std::string value;
    };
    // Ranks 1 and 2 show a medal, 4 and 5 their number. The separator is expected on the even
    // ranks 2 and 4. The values 0 and -3 give way to the level, "Lv12", while 37 is printed.
    const Case cases[] = {{1, 0, true, false, "Lv12"}, {2, 37, true, true, "37"}, {4, -3, false, true, "Lv12"},
                          {5, 37, false, false, "37"}};
    auto rows = std::make_shared<List<Ref<ZevRankPlayerInfo>>>(List<Ref<ZevRankPlayerInfo>>::New());
    for (const Case& c : cases)
        rows->Add(Row("a", c.rank, c.val));
    UIManager::Pars pars = UIManager::Pars::New();
    pars.Add(Variant(12));
    pars.Add(Variant::Shared(rows));
    pars.Add(Variant(std::string("bigMillionaireRankFormat")));
    auto* w = Open<singlerankZevUIManager>("ui_win_singlerank", pars);
    ASSERT_TRUE(w && w->rankList);
    int seen = 0;
    for (const Handle<GameObject>& object : w->rankList->items)
    {
        const ZevSingleRankItem* item = object ? object->GetComponent<ZevSingleRankItem>() : nullptr;
        // Entries without an item, without a bound value or switched off are not rows on screen
        // and must not count.
        if (!item || !item->ZevValue() || !object->activeSelf())
            continue;
        // Each case has its own rank, so matching by rank finds the expectation whatever the order
        // of the objects.
        for (const Case& c : cases)
            if (c.rank == item->ZevValue()->rank)
            {
                SCOPED_TRACE(c.rank);
                ++seen;
                EXPECT_EQ(item->background->gameObject().activeSelf(), c.medal);
                EXPECT_EQ(item->rank->gameObject().activeSelf(), !c.medal);
                if (c.medal)
                {
                    EXPECT_EQ(item->background->spriteName, "ui_paihangbang_xiao" + std::to_string(c.rank));
                }
                else
                {
                    EXPECT_EQ(item->rank->text(), std::to_string(c.rank));
                }
                EXPECT_EQ(item->fenge->activeSelf(), c.separator);
                EXPECT_EQ(item->valLabel->text(), c.value);
                EXPECT_EQ(item->ZevValStrFormat.str(), "bigMillionaireRankFormat");
            }
    }
    // One match for each of the four cases; without this the loop would pass even if no row had
    // been built.
    EXPECT_EQ(seen, 4);
}
} // namespace zev::testing
