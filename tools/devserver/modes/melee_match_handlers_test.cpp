// The melee match on the development server: the opening delay, joining with its recovery, the opponent refresh
// for silver, the battle start's refusals and set-up, the battle end's score, grade and daily box, and another
// player of the zone as the opponent.

#include "devserver/modes/melee_match_handlers.h"
#include "devserver/modes/mode_handlers_testing.h"
#include "devserver/store/account_store.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"

#include <gtest/gtest.h>

namespace zev::devserver
{
namespace
{
// The mode's opening delay in request-clock milliseconds. It is long enough that a test can act
// before the opening, and adding it once to `now` reaches the open state.
constexpr int64_t OpenDelay = 60 * 1000;

class MeleeMatchHandlersTest : public ModeHandlersFixture
{
protected:
    void SetUp() override
    {
        now = 1'000'000'000;
        ModeHandlersFixture::SetUp();
        // 500 silver pays for exactly one opponent refresh: the refresh test is left with 0 after
        // the first and is refused the second. The box test builds its 500 + 2000 on the same
        // amount, so changing it breaks both.
        Store([](PlayerState& s) { s.silver = 500; });
        RegisterMeleeMatchHandlers(table, {.openDelayMs = OpenDelay});
    }

    ZevInitMeleePvpInfo Init() { return Ask<ZevInitMeleePvpInfo>("InitMeleePvp", ServerAccept{}); }
    ZevMeleePvpInfo Refresh() { return Ask<ZevMeleePvpInfo>("RefreshMeleePVP", ServerAccept{}); }
    ZevMeleePVPJoinResp Join() { return Ask<ZevMeleePVPJoinResp>("MeleePVPJoin", ServerAccept{}); }
    // Passes the names on as they stand, blanks included, so a test can send an empty slot as well
    // as a general the player does not own.
    ZevMeleeStartBattleResp Start(std::initializer_list<const char*> team)
    {
        ZevMeleeStartBattleReq req;
        for (const char* name : team)
            req.wuJiangs.Add(Text(name));
        return Ask<ZevMeleeStartBattleResp>("MeleeStartBattle", req);
    }
    ZevMeleePvpBattleEndResp End(bool win)
    {
        ZevMeleePvpBattleEndReq req;
        req.isWin = win;
        return Ask<ZevMeleePvpBattleEndResp>("MeleePvpBattleEnd", req);
    }
    /// Opens the mode for the caller and matches him.
    void Matched()
    {
        // The visit has to come first because the delay counts from it; without it, moving the
        // clock would open nothing for this player.
        Init();
        now += OpenDelay;
        ASSERT_EQ(Join().status, 2);
    }
};

TEST_F(MeleeMatchHandlersTest, TheModeOpensAfterTheDelayAndAJoinMatchesForTenMinutes)
{
    const ZevInitMeleePvpInfo init = Init();
    ASSERT_TRUE(init.meleePvpInfo && init.meleePvpMode);
    // The start time is what remains until the opening, not a point on the clock: at the first
    // visit it is the whole 60,000.
    EXPECT_EQ(init.meleePvpInfo->startTime, OpenDelay);
    EXPECT_EQ(init.meleePvpMode->wuJiangCount, 3);
    EXPECT_EQ(init.meleePvpMode->wuJiangNames.Count(), 1u);
    EXPECT_EQ(init.maxGrade, 5);
    EXPECT_EQ(init.meleePvpInfo->formation->wuJiangs.Count(), 3u);

    // A join before the opening is answered with 5 and uses nothing up: all five joins are still
    // there afterwards.
    const ZevMeleePVPJoinResp early = Join();
    EXPECT_EQ(early.status, 5);
    EXPECT_EQ(Refresh().leaveCount, 5);

    // The clock now stands exactly at first visit plus delay, so this also pins the boundary: the
    // mode is already open in that millisecond.
    now += OpenDelay;
    const ZevMeleePVPJoinResp joined = Join();
    ASSERT_EQ(joined.status, 2);
    EXPECT_EQ(joined.meleePVPStatus, 2);
    EXPECT_EQ(joined.leaveFightTime, 600 * 1000);
    ASSERT_TRUE(joined.oppPlayerInfo);
    EXPECT_EQ(joined.oppPlayerInfo->zone.str(), "2");
    EXPECT_EQ(joined.oppPlayerInfo->playerBaseInfo->wuJiangs.Count(), 3u);
    EXPECT_FALSE(joined.oppPlayerInfo->declaration.IsNullOrEmpty());

    // One second after the join both countdowns have moved by 1,000: the spent join returns in
    // 3,599,000 ms and the match ends in 599,000 ms. The join itself took the count from 5 to 4.
    now += 1000;
    const ZevMeleePvpInfo state = Refresh();
    EXPECT_EQ(state.status, 2);
    EXPECT_EQ(state.leaveCount, 4);
    EXPECT_EQ(state.nextRecoverTime, 3600 * 1000 - 1000);
    EXPECT_EQ(state.leaveFightTime, 599 * 1000);
    EXPECT_EQ(Join().status, 0); // already matched

    // That makes 601 seconds since the join, one more than the match lasts.
    now += 600 * 1000;
    EXPECT_EQ(Refresh().status, 5); // the fight time ran out
    // Now 4,201 seconds since the join, past the 3,600 that bring one back, so the count is at its
    // full five again.
    now += 3600 * 1000;
    EXPECT_EQ(Refresh().leaveCount, 5);
}

TEST_F(MeleeMatchHandlersTest, AnOpponentRefreshCostsItsSilverAndIsRefusedWhenShort)
{
    Matched();
    // Taken before the purchase, which replaces the opponent; the ID is later compared to prove
    // that a different one came.
    const std::string first = Refresh().oppPlayerInfo->playerBaseInfo->playerID.str();
    // The blank at the end is part of this request name. The second purchase below goes without it
    // and has to reach the same handler, so both spellings must stay registered.
    const auto paid = Ask<ZevMeleePVPRefreshOPPResp>("RefreshMeleePVPOPP ", ServerAccept{});
    ASSERT_EQ(paid.status, 0);
    EXPECT_EQ(paid.refreshCount, 1);
    ASSERT_TRUE(paid.playerInfo && paid.oppPlayerInfo);
    EXPECT_EQ(paid.playerInfo->silver, 0);
    EXPECT_NE(paid.oppPlayerInfo->playerBaseInfo->playerID.str(), first);

    // As it arrives over HTTP, where the header loses the name's trailing blank.
    const auto shortOfSilver = Ask<ZevMeleePVPRefreshOPPResp>("RefreshMeleePVPOPP", ServerAccept{});
    // With 0 silver left the purchase is refused with 1, and the stored count stays at the one
    // refresh that was paid for.
    EXPECT_EQ(shortOfSilver.status, 1);
    EXPECT_EQ(Refresh().refreshCount, 1);
}

TEST_F(MeleeMatchHandlersTest, TheBattleStartRefusesOutsideTheMatchAndAnEmptyTeam)
{
    Init();
    // The same valid team is answered 7 before the opening and 2 when open but unmatched, so both
    // answers come from the mode's state and not from the team.
    EXPECT_EQ(Start({"wujiang_guanyu"}).status, 7); // not open yet
    now += OpenDelay;
    EXPECT_EQ(Start({"wujiang_guanyu"}).status, 2); // not matched
    ASSERT_EQ(Join().status, 2);
    // Two blank slots count as no team at all, whereas the blank between two owned generals
    // further down is simply passed over. Neither refusal ends the match: the later start works
    // without a new join.
    EXPECT_EQ(Start({"", ""}).status, 6);
    EXPECT_EQ(Start({"wujiang_lvbu"}).status, 6); // not his own
    const ZevMeleeStartBattleResp started = Start({"wujiang_guanyu", "", "wujiang_zhaoyun"});
    EXPECT_EQ(started.status, 0);
    EXPECT_TRUE(started.info);
    EXPECT_EQ(Refresh().status, 4);
}

TEST_F(MeleeMatchHandlersTest, BattleEndsScoreRaiseTheGradeAndOpenTheDailyBoxOnce)
{
    Matched();
    // Being matched is not enough to report a result; a start has to come before each end.
    EXPECT_EQ(End(true).status, 2); // no battle under way

    // An ended battle uses up its match, so later rounds join again. The clock stands still and no
    // join recovers: with the one after the box, this test spends four of the five.
    for (int i = 0; i < 3; ++i)
    {
        if (i > 0)
        {
            ASSERT_EQ(Join().status, 2);
        }
        ASSERT_EQ(Start({"wujiang_guanyu"}).status, 0);
        const ZevMeleePvpBattleEndResp end = End(true);
        ASSERT_EQ(end.status, 0);
        EXPECT_EQ(end.record->score, 30);
        EXPECT_EQ(end.record->power, 12);
        ASSERT_TRUE(end.playerInfo);
    }
    const ZevMeleePvpInfo state = Refresh();
    EXPECT_EQ(state.status, 3);
    // Three wins at 30 points make 90, still short of the next grade, while three battles are
    // enough for the daily box: its status is 1 here and 2 once fetched.
    EXPECT_EQ(state.score, 90);
    EXPECT_EQ(state.todayBattleCount, 3);
    EXPECT_EQ(state.rewardStatus, 1);
    EXPECT_EQ(state.fightRecords.Count(), 1u); // the last match's fights only
    EXPECT_FALSE(state.isGradeUp);

    const auto reward = Ask<ZevGetBattleRewardResp>("GetBattleReward", ServerAccept{});
    EXPECT_TRUE(reward.success);
    EXPECT_EQ(reward.rewardStatus, 2);
    EXPECT_EQ(reward.playerInfo->silver, 500 + 2000);
    EXPECT_FALSE(Ask<ZevGetBattleRewardResp>("GetBattleReward", ServerAccept{}).success);

    // The fourth win brings the score to 120 and the grade to 2, so the threshold lies above 90
    // and no higher than 120.
    ASSERT_EQ(Join().status, 2);
    ASSERT_EQ(Start({"wujiang_guanyu"}).status, 0);
    ASSERT_EQ(End(true).status, 0);
    // This must be the first refresh after the battle, because reading the state clears the
    // grade-up flag; an extra one before it would swallow the flag.
    const ZevMeleePvpInfo up = Refresh();
    EXPECT_EQ(up.grade, 2);
    EXPECT_TRUE(up.isGradeUp);
    EXPECT_FALSE(Refresh().isGradeUp); // shown once
}

TEST_F(MeleeMatchHandlersTest, AnotherPlayerOfTheZoneIsTheOpponentWithHisDeclaration)
{
    // A visit is all it takes to be picked as an opponent: the first account never joins a match
    // himself.
    Init();
    const int64_t firstAccount = first;
    Login("guanyu");
    Init();
    now += OpenDelay;
    const ZevMeleePVPJoinResp joined = Join();
    ASSERT_EQ(joined.status, 2);
    ASSERT_TRUE(joined.oppPlayerInfo);
    EXPECT_EQ(joined.oppPlayerInfo->playerBaseInfo->playerID.str(), PlayerIdOf(firstAccount));
    EXPECT_NE(joined.oppPlayerInfo->zone.str(), "2");
}

TEST_F(MeleeMatchHandlersTest, TheDeclarationIsStoredAndShownToTheOpponentAndAnOverlongOneIsRefused)
{
    Init();
    ZevMeleePVPDeclarationReq req;
    req.declaration = Text("\xe5\x90\x95\xe5\xb8\x83 comes for you"); // two CJK characters, three bytes each
    const auto reply = Ask<ZevMeleePVPDeclarationResp>("MeleePVPDeclaration", req);
    EXPECT_EQ(reply.declaration.str(), req.declaration.str());
    EXPECT_EQ(Refresh().declaration.str(), req.declaration.str());

    // The limit counts characters, not bytes: sixty of three bytes each, 180 bytes in all, are
    // accepted, and a sixty-first of a single byte is refused.
    std::string sixty;
    for (int i = 0; i < 60; ++i)
        sixty += "\xe5\x90\x95";
    req.declaration = Text(sixty);
    EXPECT_EQ(Ask<ZevMeleePVPDeclarationResp>("MeleePVPDeclaration", req).declaration.str(), sixty);
    req.declaration = Text(sixty + "x");
    // An overlong text gets an error instead of a reply, and the refresh after it shows that the
    // stored declaration was not touched.
    EXPECT_TRUE(Answer("MeleePVPDeclaration", Serialize(req)).IsError());
    EXPECT_EQ(Refresh().declaration.str(), sixty);

    const int64_t firstAccount = first;
    Login("guanyu");
    Init();
    now += OpenDelay;
    const ZevMeleePVPJoinResp joined = Join();
    ASSERT_TRUE(joined.oppPlayerInfo);
    EXPECT_EQ(joined.oppPlayerInfo->playerBaseInfo->playerID.str(), PlayerIdOf(firstAccount));
    EXPECT_EQ(joined.oppPlayerInfo->declaration.str(), sixty);
}

TEST_F(MeleeMatchHandlersTest, TheRankingListsTheZonesPlayersByScoreWithTheirTeams)
{
    Matched();
    ASSERT_EQ(Start({"wujiang_guanyu"}).status, 0);
    ASSERT_EQ(End(true).status, 0);
    const int64_t winner = first;
    Login("guanyu");
    // The second player only visits and never fights, yet he is listed with score 0 behind the
    // winner's 30.
    Init();
    const auto ranking = Ask<ZevMeleeRankResp>("MeleeRank", ServerAccept{});
    ASSERT_EQ(ranking.rankList.Count(), 2u);
    const auto& top = ranking.rankList[0]->playerInfo;
    EXPECT_EQ(top->playerBaseInfo->playerID.str(), PlayerIdOf(winner));
    EXPECT_EQ(top->rank, 1);
    EXPECT_EQ(top->score, 30);
    EXPECT_EQ(top->winCount, 1);
    EXPECT_FALSE(top->playerBaseInfo->wuJiangs.IsNullOrEmpty());
    EXPECT_EQ(ranking.rankList[1]->playerInfo->rank, 2);
    EXPECT_EQ(ranking.rankList[1]->playerInfo->score, 0);
}

TEST_F(MeleeMatchHandlersTest, LastSeasonIsAbsentUnlessSetAndThenAnsweredWithItsRanking)
{
    const ZevInitMeleePvpInfo none = Init();
    EXPECT_FALSE(none.lastSeasonInfo);
    EXPECT_TRUE(none.lastRankList.IsNullOrEmpty());

    MeleeLastSeason season;
    season.score = 420;
    season.rank = 7;
    season.percent = 0.25f;
    season.grade = 3;
    season.totalWinCount = 12;
    // Each row gives name, zone, score, grade, wins and team. The rank is not part of it: it
    // follows from the position, 1 for the first row and 2 for the second.
    season.ranking = {{"Yunchang", "3", 900, 5, 30, {{"wujiang_guanyu", 10, 2, 0, 1, 3000}}},
                      {"Nobody", "2", 800, 4, 20, {}}};
    // A server of its own with the season: the first keeps none.
    HandlerTable seasoned;
    RegisterMeleeMatchHandlers(seasoned, {.openDelayMs = OpenDelay, .lastSeason = season});
    // The fixture's Ask helpers answer from its own table, so this request names the other table
    // and the reply is parsed by hand.
    const HandlerReply answer = Answer(seasoned, "InitMeleePvp", Serialize(ServerAccept{}));
    ASSERT_FALSE(answer.IsError()) << answer.text;
    ZevInitMeleePvpInfo last;
    ASSERT_TRUE(ParseInto(last, answer.message));
    EXPECT_FALSE(Init().lastSeasonInfo) << "the season of another server";
    ASSERT_TRUE(last.lastSeasonInfo);
    EXPECT_EQ(last.lastSeasonInfo->score, 420);
    EXPECT_EQ(last.lastSeasonInfo->rank, 7);
    EXPECT_FLOAT_EQ(last.lastSeasonInfo->percent, 0.25f);
    EXPECT_EQ(last.lastSeasonInfo->grade, 3);
    EXPECT_EQ(last.lastSeasonInfo->totalWinCount, 12);
    ASSERT_EQ(last.lastRankList.Count(), 2u);
    const auto& top = last.lastRankList[0]->playerInfo;
    EXPECT_EQ(top->rank, 1);
    EXPECT_EQ(top->playerBaseInfo->playerName.str(), "Yunchang");
    EXPECT_EQ(top->zone.str(), "3");
    EXPECT_EQ(top->score, 900);
    EXPECT_EQ(top->grade, 5);
    EXPECT_EQ(top->winCount, 30);
    // The portrait is taken from the first general of the row's team.
    EXPECT_EQ(top->playerBaseInfo->headTexture.str(), "wujiang_guanyu");
    ASSERT_EQ(top->playerBaseInfo->wuJiangs.Count(), 1u);
    EXPECT_EQ(top->playerBaseInfo->wuJiangs[0]->wuJiangName.str(), "wujiang_guanyu");
    const auto& second = last.lastRankList[1]->playerInfo;
    EXPECT_EQ(second->rank, 2);
    EXPECT_TRUE(second->playerBaseInfo->wuJiangs.IsNullOrEmpty()); // the client toasts instead of his detail
}
} // namespace
} // namespace zev::devserver
