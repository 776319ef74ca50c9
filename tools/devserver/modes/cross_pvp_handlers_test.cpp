// The cross-server mode on the development server: the opening with its default teams, podium and worship once a
// day per place, the opponent choice (another player, else the zone "2" stand-in), a three-team match moving the
// team indices and ending with the score, the used challenge, the cooldown and both players' records, the
// purchases answering the state whatever their status, the challenges coming back by the hour, and the revenge.

#include "devserver/modes/cross_pvp_handlers.h"
#include "devserver/modes/mode_handlers_testing.h"
#include "devserver/modes/pvp_handlers.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "testing/scoped_temp_dir.h"

#include <fstream>
#include <gtest/gtest.h>

namespace zev::devserver
{
namespace
{
// The tests set the inherited clock `now` by hand, so the cooldown, the hourly return of
// challenges and the change of day are checked without waiting. The state in the database carries
// over from one request to the next within a test, which makes the order of the requests part of
// each case.
class CrossPvpHandlersTest : public ModeHandlersFixture
{
protected:
    void SetUp() override
    {
        // The clock counts milliseconds, while the answers give nextFightTime and nextRecoverTime
        // in seconds: a cooldown of 600 in an answer is 600'000 on this clock.
        now = 1'700'000'000'000;
        ModeHandlersFixture::SetUp();
        OpenArena(dir.path());
        // The empty options leave the opponents' fights as stored. The scaling test needs
        // percents, so it registers the mode a second time on a table of its own.
        RegisterCrossPvpHandlers(table, {}, dir.path());
        // Enough for a cooldown reset at 20 and a challenge at 10. The purchase test counts down
        // from this amount, so a change here shifts its expected 80.
        Store([](PlayerState& s) { s.gold = 100; });
    }

    ZevInitCrossPvpInfo Init() { return Ask<ZevInitCrossPvpInfo>("initCrossPvp", ServerAccept{}); }

    // One team of a single general per pair, in the order given. Empty names and empty generals go
    // into the request unchanged, because the refusal cases depend on sending them.
    ZevCrossFormationPB Teams(std::initializer_list<std::pair<const char*, const char*>> teams)
    {
        ZevCrossFormationPB req;
        for (const auto& [name, general] : teams)
        {
            auto formation = MakeRef<ZevFormation>();
            formation->name = Text(name);
            formation->wuJiangs.Add(Text(general));
            req.formations.Add(formation);
        }
        return req;
    }

    ZevCrossFormationPB OwnTeams()
    {
        // These three generals belong to the player and none stands twice, which the server
        // demands of teams. A match started with them can therefore fail only for another reason,
        // such as the cooldown.
        return Teams({{"1", "wujiang_guanyu"}, {"2", "wujiang_zhangfei"}, {"3", "wujiang_zhaoyun"}});
    }

    /// A match won or lost in straight rounds.
    ZevCrossPvpBattleEndResp Match(bool win, int64_t revengeTime = 0)
    {
        ZevCrossFormationPB start = OwnTeams();
        // Time 0 stands for an ordinary match; another value is the timestamp of the lost defence
        // being avenged. An opponent must have been picked beforehand, with selectCrossPvpOpp or
        // getRevengeCrossPvpOpp.
        start.isRevenge = revengeTime != 0;
        start.time = revengeTime;
        EXPECT_EQ(Ask<ZevBattleResp>("startCrossPvpBattle", start).status, 0);
        // Two reports are enough for three teams: each moves the loser's index on by one, 0 to 1
        // to 2, which brings up his last team. The round that beats that team is the one closed by
        // CrossPvpAllBattleEnd below.
        for (int round = 0; round < 2; ++round)
        {
            ZevCrossPvpBattleEndReq end;
            end.isWin = win;
            (void)Ask<ZevBattleResp>("CrossPvpBattleEnd", end);
        }
        ZevCrossPvpAllBattleEndReq all;
        all.isWin = win;
        return Ask<ZevCrossPvpBattleEndResp>("CrossPvpAllBattleEnd", all);
    }

    // A member, so that the folder given to the handlers in SetUp lives as long as the test that
    // uses them.
    ScopedTempDir dir;
};
} // namespace

TEST_F(CrossPvpHandlersTest, TheOpeningGivesDefaultTeamsThePodiumAndWorshipOncePerPlaceADay)
{
    const ZevInitCrossPvpInfo first = Init();
    ASSERT_TRUE(first.crossPvpInfo);
    EXPECT_EQ(first.crossPvpInfo->leaveCount, 5);
    EXPECT_EQ(first.crossPvpInfo->totalCount, 5);
    EXPECT_EQ(first.crossPvpInfo->nextFightTime, 0);
    ASSERT_EQ(first.formations.Count(), 3u);
    EXPECT_EQ(first.formations[0]->name.str(), "1");
    EXPECT_EQ(first.formations[0]->wuJiangs[0].str(), "wujiang_guanyu");
    ASSERT_EQ(first.lastSeasonRank.Count(), 3u);
    EXPECT_EQ(first.lastSeasonRank[0]->headTexture.str(), "wujiang_guanyu");
    EXPECT_EQ(first.lastSeasonRank[2]->official.str(), "-1");
    EXPECT_EQ(std::vector<int32_t>(first.worshipStaus.begin(), first.worshipStaus.end()),
              (std::vector<int32_t>{1, 1, 1}));
    EXPECT_EQ(first.curRank, 1); // the only player of the mode

    // The place is sent as text and counts from 1, while the status list counts from 0: place "2"
    // turns entry 1 from 1 (still open) to 0 (used) and leaves its neighbours alone.
    ServerAccept place;
    place.accStr = Text("2");
    const auto worship = Ask<ZevWorshipResp>("getWorshipReward", place);
    EXPECT_TRUE(worship.success);
    EXPECT_EQ(std::vector<int32_t>(worship.worshStatus.begin(), worship.worshStatus.end()),
              (std::vector<int32_t>{1, 0, 1}));
    ASSERT_TRUE(worship.playerInfo);
    EXPECT_FALSE(Ask<ZevWorshipResp>("getWorshipReward", place).success);
    // The podium has three places, so "4" names none. It is refused through the success flag, just
    // like a second worship of the same place.
    place.accStr = Text("4");
    EXPECT_FALSE(Ask<ZevWorshipResp>("getWorshipReward", place).success);
    const ZevInitCrossPvpInfo again = Init();
    EXPECT_EQ(std::vector<int32_t>(again.worshipStaus.begin(), again.worshipStaus.end()),
              (std::vector<int32_t>{1, 0, 1}));
    // One day in milliseconds. The used place opens again with the new day, without any request to
    // reset it.
    now += 86'400'000;
    const ZevInitCrossPvpInfo tomorrow = Init();
    EXPECT_EQ(std::vector<int32_t>(tomorrow.worshipStaus.begin(), tomorrow.worshipStaus.end()),
              (std::vector<int32_t>{1, 1, 1}));
}

TEST_F(CrossPvpHandlersTest, AMatchMovesTheLosersTeamAndEndsWithScoreCooldownAndRecordsForBoth)
{
    // Alone in the mode: the stand-in of zone "2", one team hidden by its rank.
    (void)Init();
    const auto standIn = Ask<ZevSelectCrossPvpOppResp>("selectCrossPvpOpp", ServerAccept{});
    EXPECT_EQ(standIn.status, 0);
    EXPECT_EQ(standIn.zoneNum.str(), "2");
    EXPECT_EQ(standIn.hideCount, 1);
    EXPECT_EQ(standIn.formations.Count(), 3u);

    // Another player joins: he is chosen.
    const int64_t second = Login("caocao");
    (void)Init();
    LogIn("liubei");
    const auto opp = Ask<ZevSelectCrossPvpOppResp>("selectCrossPvpOpp", ServerAccept{});
    EXPECT_EQ(opp.playerId.str(), PlayerIdOf(second));
    EXPECT_EQ(opp.hideCount, 2);

    ASSERT_EQ(Ask<ZevBattleResp>("startCrossPvpBattle", OwnTeams()).status, 0);
    // The indices are those of the next round and count from 0. Only the loser's index moves: a
    // win takes theirs from 0 to 1, a loss takes mine from 0 to 1, and the next win takes theirs
    // to 2, his third team. A winning team stays for the following round.
    const struct
    {
        bool win;
        int32_t mine, theirs;
    } rounds[] = {{true, 0, 1}, {false, 1, 1}, {true, 1, 2}};
    for (const auto& r : rounds)
    {
        ZevCrossPvpBattleEndReq end;
        end.isWin = r.win;
        const auto next = Ask<ZevBattleResp>("CrossPvpBattleEnd", end);
        EXPECT_EQ(next.myFormationId, r.mine);
        EXPECT_EQ(next.oppFormationId, r.theirs);
        ASSERT_TRUE(next.levelInfo);
        EXPECT_EQ(next.levelInfo->randomSeed, 7);
    }
    ZevCrossPvpAllBattleEndReq all;
    all.isWin = true;
    const auto result = Ask<ZevCrossPvpBattleEndResp>("CrossPvpAllBattleEnd", all);
    // The win adds 20 to a starting score of 1000, hence the 1020 in the same answer.
    EXPECT_EQ(result.scoreChange, 20);
    ASSERT_TRUE(result.remoteInfo);
    EXPECT_EQ(result.remoteInfo->score, 1020);

    const ZevInitCrossPvpInfo after = Init();
    // The match cost one of the five challenges. Dropping below five also starts the hour until
    // one returns, while the cooldown of 600 s runs beside it.
    EXPECT_EQ(after.crossPvpInfo->leaveCount, 4);
    EXPECT_EQ(after.crossPvpInfo->nextFightTime, 600);
    EXPECT_EQ(after.crossPvpInfo->nextRecoverTime, 3600);
    // Cooling down: the next start is refused.
    EXPECT_EQ(Ask<ZevBattleResp>("startCrossPvpBattle", OwnTeams()).status, 4);

    ZevPVPLadderReq count;
    count.count = 20;
    const auto mine = Ask<ZevPVPFightRecordResp>("InitCrossPVPFightRecord", count);
    ASSERT_EQ(mine.records.Count(), 1u);
    EXPECT_TRUE(mine.records[0]->win);
    EXPECT_TRUE(mine.records[0]->myChanllenge);
    // The clock has not moved since the match ended, so the record's time equals `now`. That
    // timestamp is also the key by which a revenge names its record.
    EXPECT_EQ(mine.records[0]->timestamp, now);
    LogIn("caocao");
    const auto theirs = Ask<ZevPVPFightRecordResp>("InitCrossPVPFightRecord", count);
    ASSERT_EQ(theirs.records.Count(), 1u);
    EXPECT_FALSE(theirs.records[0]->win);
    EXPECT_FALSE(theirs.records[0]->myChanllenge);

    // The defender avenges it: the attacker is his opponent, and the record is settled by the win.
    ZevCrossRevengeReq revenge;
    revenge.time = theirs.records[0]->timestamp;
    const auto attacker = Ask<ZevSelectCrossPvpOppResp>("getRevengeCrossPvpOpp", revenge);
    EXPECT_EQ(attacker.status, 0);
    EXPECT_EQ(attacker.playerId.str(), PlayerIdOf(first));
    // Moves the revenge to a later time than the attack. With the clock standing still both
    // records would carry the same timestamp, and a time could no longer tell them apart.
    now += 1000;
    (void)Match(true, revenge.time);
    const auto settled = Ask<ZevPVPFightRecordResp>("InitCrossPVPFightRecord", count);
    ASSERT_EQ(settled.records.Count(), 2u);
    // Records come newest first: entry 0 is the revenge just fought, entry 1 the old defence, now
    // marked as settled. Asking for the same revenge again is then answered with status 5.
    EXPECT_TRUE(settled.records[1]->revenged);
    EXPECT_EQ(Ask<ZevSelectCrossPvpOppResp>("getRevengeCrossPvpOpp", revenge).status, 5);
}

TEST_F(CrossPvpHandlersTest, PurchasesAnswerTheStateWhateverTheirStatus)
{
    (void)Init();
    (void)Ask<ZevSelectCrossPvpOppResp>("selectCrossPvpOpp", ServerAccept{});
    (void)Match(false);
    // The cooldown's reset costs 20, a challenge 10; a second reset has nothing to end.
    auto reset = Ask<ZevCrossPvpBuyResp>("CrossPvpResetCD", ServerAccept{});
    EXPECT_EQ(reset.status, 0);
    EXPECT_EQ(reset.crossPvpInfo->nextFightTime, 0);
    // 100 gold less 20 for the reset. The next reset finds no cooldown and answers status 2.
    EXPECT_EQ(reset.playerInfo->gold, 80);
    EXPECT_EQ(Ask<ZevCrossPvpBuyResp>("CrossPvpResetCD", ServerAccept{}).status, 2);
    auto bought = Ask<ZevCrossPvpBuyResp>("CrossPvpBuyCount", ServerAccept{});
    EXPECT_EQ(bought.status, 0);
    // The lost match left four challenges, and the purchase brings them back to five.
    EXPECT_EQ(bought.crossPvpInfo->leaveCount, 5);
    Store([](PlayerState& s) { s.gold = 5; });
    auto poor = Ask<ZevCrossPvpBuyResp>("CrossPvpBuyCount", ServerAccept{});
    EXPECT_EQ(poor.status, 1);
    // A refused purchase still carries the challenge and player state, so a client can redraw from
    // the answer. The values must be the unchanged ones: five challenges and 5 gold.
    ASSERT_TRUE(poor.crossPvpInfo && poor.playerInfo);
    EXPECT_EQ(poor.crossPvpInfo->leaveCount, 5);
    EXPECT_EQ(poor.playerInfo->gold, 5);
}

TEST_F(CrossPvpHandlersTest, ChallengesComeBackByTheHourAndNoneLeftRefusesTheSelection)
{
    (void)Init();
    // Kept because the hour is measured from the first match, not from the last one or from the
    // moment the challenges ran out.
    const int64_t start = now;
    for (int i = 0; i < 5; ++i)
    {
        (void)Ask<ZevSelectCrossPvpOppResp>("selectCrossPvpOpp", ServerAccept{});
        (void)Match(i % 2 == 0);
        // Exactly the cooldown of 600 s, so the next start is accepted. Five steps add up to 50
        // minutes, short of the hour, and no challenge has come back when the count is checked.
        now += 600'000;
    }
    EXPECT_EQ(Init().crossPvpInfo->leaveCount, 0);
    EXPECT_EQ(Ask<ZevSelectCrossPvpOppResp>("selectCrossPvpOpp", ServerAccept{}).status, 3);
    // The first used challenge started the hour.
    now = start + 3'600'000;
    const auto back = Init();
    EXPECT_EQ(back.crossPvpInfo->leaveCount, 1);
    // A full hour again: the returned challenge fell due exactly now, and with four still missing
    // the next hour starts at once. Two hours more bring the count from 1 to 3.
    EXPECT_EQ(back.crossPvpInfo->nextRecoverTime, 3600);
    now += 2 * 3'600'000;
    EXPECT_EQ(Init().crossPvpInfo->leaveCount, 3);
}

TEST_F(CrossPvpHandlersTest, SavedTeamsMustBeThreeNamedTeamsOfDifferentOwnGenerals)
{
    (void)Init();
    const struct
    {
        const char* what;
        ZevCrossFormationPB teams;
    } refused[] = {
        {"two", Teams({{"1", "wujiang_guanyu"}, {"2", "wujiang_zhangfei"}})},
        {"unnamed", Teams({{"1", "wujiang_guanyu"}, {"", "wujiang_zhangfei"}, {"3", "wujiang_zhaoyun"}})},
        {"twice", Teams({{"1", "wujiang_guanyu"}, {"2", "wujiang_guanyu"}, {"3", "wujiang_zhaoyun"}})},
        {"not owned", Teams({{"1", "wujiang_guanyu"}, {"2", "wujiang_caocao"}, {"3", "wujiang_zhaoyun"}})},
        {"empty", Teams({{"1", "wujiang_guanyu"}, {"2", ""}, {"3", "wujiang_zhaoyun"}})},
    };
    // These are refused with an error code and not with a status inside an answer, so Refused
    // reads them in place of Ask.
    for (const auto& r : refused)
        EXPECT_EQ(Refused("ChangeCrossFormation", r.teams), 1) << r.what;

    // Sent in the order 3, 1, 2 and answered in the order of the names, so the general of team "1"
    // comes first. The Init afterwards shows that the order was stored and not just echoed.
    const auto saved = Ask<ZevCrossFormationResp>(
        "ChangeCrossFormation", Teams({{"3", "wujiang_guanyu"}, {"1", "wujiang_zhaoyun"}, {"2", "wujiang_zhangfei"}}));
    ASSERT_TRUE(saved.formation && saved.pvpInfo);
    ASSERT_EQ(saved.formation->formations.Count(), 3u);
    EXPECT_EQ(saved.formation->formations[0]->wuJiangs[0].str(), "wujiang_zhaoyun");
    EXPECT_EQ(saved.formation->formations[2]->wuJiangs[0].str(), "wujiang_guanyu");
    EXPECT_EQ(Init().formations[0]->wuJiangs[0].str(), "wujiang_zhaoyun");
}
} // namespace zev::devserver

namespace zev::devserver
{
TEST_F(CrossPvpHandlersTest, TheTestStrengthScalesTheOpponentsPickedOneByOneThenLeavesThemAsStored)
{
    Store(
        [](PlayerState& s)
        {
            // Gives the generals fights of 3100, 3200 and so on, different from each other and
            // well above 0, so that scaling has something visible to act on.
            int32_t fight = 3000;
            for (GeneralRecord& g : s.generals)
                g.fight = fight += 100;
        });
    (void)Init();
    // A server of its own with the option: the first leaves its opponents as stored.
    HandlerTable scaled;
    RegisterCrossPvpHandlers(scaled, {.oppFightPercents = {300, 50}}, dir.path());
    // Asks the given table directly, since the test compares two registrations of the same mode
    // over one player. Status 0 is checked because a refused selection would bring no fights to
    // compare.
    auto fights = [this](const HandlerTable& from)
    {
        const HandlerReply answer = Answer(from, "selectCrossPvpOpp", Serialize(ServerAccept{}));
        EXPECT_FALSE(answer.IsError()) << answer.text;
        ZevSelectCrossPvpOppResp opp;
        EXPECT_TRUE(ParseInto(opp, answer.message));
        EXPECT_EQ(opp.status, 0);
        std::vector<int32_t> values;
        for (const auto& general : opp.wuJiangs)
            values.push_back(general->fight);
        return values;
    };
    const std::vector<int32_t> stored = fights(table);
    ASSERT_FALSE(stored.empty());
    ASSERT_GT(stored[0], 0);
    // The third and fourth picks lie past the two listed percents and must come back as stored. A
    // stored fight of 3100 would read 9300, 1550, 3100 and 3100 in turn, which also shows that the
    // percents apply to the stored value and do not build on each other.
    const struct
    {
        int32_t percent;
    } picks[] = {{300}, {50}, {100}, {100}};
    for (const auto& pick : picks)
    {
        const std::vector<int32_t> got = fights(scaled);
        ASSERT_EQ(got.size(), stored.size()) << pick.percent;
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_EQ(got[i], stored[i] * pick.percent / 100) << pick.percent << " " << i;
    }
    EXPECT_EQ(fights(table), stored) << "the option of another server";
}
} // namespace zev::devserver
