// The nation-war rank window over the situation window, from the shipped templates against a scripted server:
// the one request per change of selection, the headings and rows by ranking type and country, and the praise
// completion that the situation window runs.

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "nationwar/countrywar/country_war_rank_btn_item.h"
#include "nationwar/countrywar/country_war_rank_btn_list.h"
#include "nationwar/countrywar/country_war_rank_item.h"
#include "nationwar/countrywar/country_war_rank_list.h"
#include "nationwar/countrywar/country_war_rank_zev_ui_manager.h"
#include "nationwar/countrywar/situation_testing.h"
#include "ui/controls/ui_page_table.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
// Reaches the rank window the way a player does, through the situation window's rank button, so
// the praise action and the like count under test come from the real caller and not from
// parameters made up by the test.
class CountryWarRankWindowTest : public SituationTest
{
protected:
    /// The situation window with the reply, then the rank window opened from it, first request unanswered.
    CountryWarRankZevUIManager* OpenRank(const Ref<CountryWarSituation>& reply)
    {
        // Waits for the first "CountryWarRank" request and not just for the window, because
        // sending it is the end of the opening sequence: by then the type list is filled and its
        // first row is checked. The result is null when the situation window does not open or no
        // request appears within the frame bound, so callers assert on it.
        situation = OpenSituation(reply);
        if (!situation)
            return nullptr;
        situation->OnRankBtnZevClick({});
        if (!engine.RunUntil([this] { return server->Open("CountryWarRank") != nullptr; }, DefaultFrameBound))
            return nullptr;
        return Window<CountryWarRankZevUIManager>("ui_win_CountryWarRank");
    }

    static Ref<CountryWarRankResp> Players(std::initializer_list<std::pair<const char*, int32_t>> rows)
    {
        // The values tell the columns apart: rank 2 gives val1 20 and val2 2. The id doubles as
        // the name, and the zone is "s1" in each row, so player "a" has the praise id "s1#a".
        auto resp = MakeRef<CountryWarRankResp>();
        for (const auto& [id, rank] : rows)
        {
            auto p = MakeRef<CountryWarRankPlayer>();
            p->playerBaseInfo = MakeRef<ZevPlayerBaseInfo>();
            p->playerBaseInfo->playerID = Text(id);
            p->playerBaseInfo->playerName = Text(id);
            p->zone = Text("s1");
            p->rank = rank;
            p->val1 = 10 * rank;
            p->val2 = rank;
            resp->rankPlayers.Add(p);
        }
        resp->myRank = 4;
        resp->myVal = 40;
        return resp;
    }

    void Answer(const Ref<CountryWarRankResp>& resp)
    {
        // The two frames let the reply handler run and the rows be drawn before the caller looks
        // at them.
        server->Reply("CountryWarRank", resp);
        StepFrames(2);
    }

    CountryWarRankItem* Row(CountryWarRankZevUIManager& w, size_t i)
    {
        // Reads the list's rows afresh on each call, so call it again after a reply or a redraw
        // instead of keeping the pointer. An index past the end gives null.
        const auto rows = w.m_PlayerRankList->ZevItems();
        return i < rows.size() ? rows[i]->GetComponent<CountryWarRankItem>() : nullptr;
    }

    CountryWarSituationWindow* situation = nullptr;
};
} // namespace

TEST_F(CountryWarRankWindowTest, OpeningAndEachChangeSendOneRequestWithTheCurrentSelections)
{
    auto* w = OpenRank(Reply());
    ASSERT_TRUE(w);
    // Checking the first type re-checks the country page, which re-checks the time page, and that
    // last handler sends the request. A count above 1 would mean that a step in this chain ran
    // twice or sent a request of its own.
    EXPECT_EQ(server->Count("CountryWarRank"), 1);
    auto sent = Last<CountryWarRankReq>("CountryWarRank");
    EXPECT_EQ(sent->rankType, 2); // the table's first row
    EXPECT_EQ(sent->country, 1);
    EXPECT_EQ(sent->rankTimeType, 3);
    Answer(Players({{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}}));
    EXPECT_EQ(w->m_RankValTitle1->text(), "countryWarRank_val1Title2");
    EXPECT_EQ(w->m_RankValTitle2->text(), "countryWarRank_praise1"); // own country, a type other than 1
    EXPECT_EQ(w->m_MyRankInfoLabel->text(), "countryWarRank_myRankInfo");

    // The time page stays at 3, yet a request is expected: the country handler checks the same
    // time page again to trigger it.
    w->m_CountryTab->Check(2, false);
    EXPECT_EQ(server->Count("CountryWarRank"), 2);
    sent = Last<CountryWarRankReq>("CountryWarRank");
    EXPECT_EQ(sent->rankType, 2);
    EXPECT_EQ(sent->country, 2);
    EXPECT_EQ(sent->rankTimeType, 3);
    EXPECT_EQ(w->m_RankValTitle2->text(), "countryWarRank_praise2");
    Answer(Players({{"e", 1}}));

    // A change of time enters the chain at its last step, so type 2 and country 2 stay as they
    // were.
    w->m_SummaryTab->Check(1, false);
    EXPECT_EQ(server->Count("CountryWarRank"), 3);
    sent = Last<CountryWarRankReq>("CountryWarRank");
    EXPECT_EQ(sent->country, 2);
    EXPECT_EQ(sent->rankTimeType, 1);
    Answer(Players({{"f", 1}}));

    // Another type keeps the country and the span.
    w->m_RankBtnList->SetZevCheckedValue(w->m_RankBtnInfos[1]);
    EXPECT_EQ(server->Count("CountryWarRank"), 4);
    sent = Last<CountryWarRankReq>("CountryWarRank");
    EXPECT_EQ(sent->rankType, 1);
    EXPECT_EQ(sent->country, 2);
    EXPECT_EQ(sent->rankTimeType, 1);
}

TEST_F(CountryWarRankWindowTest, RowsShowMedalsToThreeAndTypeOneShowsTheSecondValueWithoutPraise)
{
    auto* w = OpenRank(Reply());
    ASSERT_TRUE(w);
    Answer(Players({{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}}));
    struct Case
    {
        size_t row;
        bool medal;
        const char* sprite;
        const char* label;
    };
    // Rows count from 0 and ranks from 1: row 2 holds rank 3, the last one with a medal, and row 3
    // holds rank 4, the first one to show its number.
    const Case cases[] = {{2, true, "ui_paihangbang_xiao3", nullptr}, {3, false, nullptr, "4"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.row);
        CountryWarRankItem* row = Row(*w, c.row);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->m_RankSprite->gameObject().activeSelf(), c.medal);
        EXPECT_EQ(row->m_RankLabel->gameObject().activeSelf(), !c.medal);
        if (c.sprite)
        {
            EXPECT_EQ(row->m_RankSprite->spriteName, c.sprite);
        }
        if (c.label)
        {
            EXPECT_EQ(row->m_RankLabel->text(), c.label);
        }
        // With type 2 in the player's own country the praise icon takes the place of the second
        // value.
        EXPECT_TRUE(row->m_PraiseSprite->gameObject().activeSelf());
        EXPECT_EQ(row->m_PraiseSprite->spriteName, "ui_gz_zan");
        EXPECT_FALSE(row->m_ValLabel2->gameObject().activeSelf());
    }

    w->m_RankBtnList->SetZevCheckedValue(w->m_RankBtnInfos[1]); // type 1, still the player's own country
    Answer(Players({{"a", 1}, {"b", 2}}));
    EXPECT_EQ(w->m_RankValTitle2->text(), "countryWarRank_praise2");
    CountryWarRankItem* row = Row(*w, 1);
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->m_ValLabel2->gameObject().activeSelf());
    // Row 1 has rank 2, so val2 is "2"; showing val1 by mistake would give "20".
    EXPECT_EQ(row->m_ValLabel2->text(), "2");
    EXPECT_FALSE(row->m_PraiseSprite->gameObject().activeSelf());
}

TEST_F(CountryWarRankWindowTest, ALikeGoesThroughTheSituationWindowAndItsCompletionFollowsTheReply)
{
    struct Case
    {
        const char* what;
        int32_t status;
        int32_t likesInReply;
        std::string atlas; // the praised row's icon afterwards
        int32_t likesAfter;
    };
    // One case for each way through OnLikeDone: status 1 with 2 likes left stores the count and
    // redraws nothing, status 0 with 2 left redraws the praised row, and 0 left redraws the whole
    // list.
    const Case cases[] = {
        {"status 1 with likes left", 1, 2, "atlas_legion", 2},
        {"a like with likes left", 0, 2, "atlas_legion_1", 2},
        {"the last like", 0, 0, "atlas_legion", 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto* w = OpenRank(Reply());
        ASSERT_TRUE(w);
        EXPECT_EQ(w->m_LeaveLikeCount, 3);
        Answer(Players({{"a", 1}, {"b", 2}}));
        const Ref<CountryWarRankPlayer> praised = w->m_CurRankPlayers[0];
        w->OnPraiseClick(praised);
        ASSERT_TRUE(server->Open("CountryWarLike"));
        auto like = MakeRef<CountryWarLikeResp>();
        like->status = c.status;
        like->leaveLikeCount = c.likesInReply;
        server->Reply("CountryWarLike", like);
        StepFrames(2);
        EXPECT_EQ(w->m_LeaveLikeCount, c.likesAfter);
        EXPECT_EQ(Row(*w, 0)->m_PraiseSprite->atlas, c.atlas);
        // The row that was not praised keeps its icon in each case, also when the whole list is
        // redrawn.
        EXPECT_EQ(Row(*w, 1)->m_PraiseSprite->atlas, "atlas_legion");
        // Closes the rank window and then the situation window under it, so the next case opens
        // both anew and starts from 3 likes again.
        controller->ReturnBack(Current(), nullptr);
        Settle();
        controller->ReturnBack(Current(), nullptr);
        Settle();
    }
}

TEST_F(CountryWarRankWindowTest, APraiseTheSituationWindowRefusesChangesNothingHere)
{
    auto reply = Reply();
    // The id is zone, hash and player id, which matches row "a" from Players, so the situation
    // window takes this player as already praised.
    reply->praiseList.Add(Text("s1#a"));
    auto* w = OpenRank(reply);
    ASSERT_TRUE(w);
    Answer(Players({{"a", 1}}));
    w->OnPraiseClick(w->m_CurRankPlayers[0]);
    StepFrames(2);
    // Without a like request there is no reply to complete the praise, so the count keeps the 3 it
    // was opened with.
    EXPECT_EQ(server->Count("CountryWarLike"), 0);
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{"countryWar_praiseResultTips2"});
    EXPECT_EQ(w->m_LeaveLikeCount, 3);
}
} // namespace zev::testing
