// The escort's robberies on the development server: a search finds another player's convoy on the road for
// silver, the battle spends a point of robbing power on the arena level, a won battle moves a fifth of the
// convoy's goods and gold to the robber, and every attempt becomes the robbed player's record, revenged once he
// robs the robber back.

#include "devserver/nationwar/escort_handlers.h"
#include "devserver/server/handler_testing.h"
#include "devserver/store/account_store.h"
#include "devserver/store/player_store.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/nation_war_escort.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "testing/scoped_temp_dir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <memory>

namespace zev::devserver
{
namespace
{
// Two players share one database and one handler table. The session's account decides who acts, so
// a test switches sides with As before each step.
class EscortRobberyTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        starters = {GeneralRecord{}, GeneralRecord{}};
        starters[0].name = "liubei";
        starters[0].fight = 1200;
        starters[1].name = "guanyu";
        starters[1].fight = 800;
        // The battle handler gets this folder, and the seed 7 lets the battle test recognise the
        // level that came from this file.
        std::ofstream(dir.path() / "level_pvp.json") << R"({"firstLevelInfo":{"mode":2,"randomSeed":7}})";
        Open();
        now = 1'000'000;
        RegisterEscortHandlers(table);
        RegisterEscortBattleHandler(table, dir.path());
        // A first request makes each player with his generals.
        victim = LogIn("victim");
        Load();
        // Both players start from exactly 5,000 silver, so the sums expected below can be written
        // as plain numbers.
        Silver(5000);
        robber = LogIn("robber");
        Load();
        Silver(5000);
    }

    // Only the account of the session changes. Zone, Player, Silver and the request helpers all
    // read it, so they act for the player chosen last; LogIn's result must be passed here to
    // switch back.
    void As(int64_t account) { session.accountId = account; }
    std::string Zone()
    {
        auto zone = PlayerStore(*database).CurrentZone(*session.accountId);
        EXPECT_TRUE(zone);
        return zone ? *zone : std::string();
    }
    PlayerState Player()
    {
        auto state = PlayerStore(*database).Load(*session.accountId, Zone());
        EXPECT_TRUE(state);
        return state ? *state : PlayerState{};
    }
    // Loads the whole state and saves it with the new silver, so the player's other fields keep
    // their values.
    void Silver(int64_t silver)
    {
        PlayerState state = Player();
        state.silver = silver;
        ASSERT_TRUE(PlayerStore(*database).Save(*session.accountId, Zone(), state));
    }
    /// A silver convoy of grade 2 (3,000 silver and 30 gold) for eight hours on slot 1.
    void StartConvoy(const char* guard)
    {
        ZevStartHuSongReq req;
        req.pos = 1;
        req.type = 0;
        req.grade = 2;
        req.wuJiangs.Add(Text(guard));
        ASSERT_TRUE(Ask<ZevEndHuSongResp>("StartHuSong", req).success);
    }
    // An empty id asks for any other player's convoy, a given id for that player's.
    ZevHuBaoSearchResp Search(const std::string& playerId = "")
    {
        ZevHuBaoSearchReq req;
        req.playerId = Text(playerId);
        return Ask<ZevHuBaoSearchResp>("HuBaoSearch", req);
    }
    // Reports a result on its own; the tests here call it without a "HuBaoBattle" before it.
    ZevHuBaoBattleEndResp End(int64_t of, bool isWin)
    {
        ZevHuBaoBattleEndReq req;
        req.playerId = Text(PlayerIdOf(of));
        req.isWin = isWin;
        return Ask<ZevHuBaoBattleEndResp>("HuBaoBattleEnd", req);
    }
    ZevRobRecordResp Records()
    {
        ZevRobRecordReq req;
        // More than the two records a test makes, so the limit cuts none of them off.
        req.count = 10;
        return Ask<ZevRobRecordResp>("GetRobRecords", req);
    }
    ZevHuBaoResp Load() { return Ask<ZevHuBaoResp>("LoadHuBaoResp", ZevHuBaoReq{}); }

    ScopedTempDir dir{"zev-robbery"};
    int64_t victim = 0;
    int64_t robber = 0;
};

TEST_F(EscortRobberyTest, ASearchFindsAConvoyOnTheRoadForSilverAndShowsAFifthOfItsGoods)
{
    As(robber);
    EXPECT_FALSE(Search().success) << "no convoy on the road yet";
    EXPECT_EQ(Player().silver, 5000) << "a failed search costs nothing";

    As(victim);
    StartConvoy("liubei");
    As(victim);
    EXPECT_FALSE(Search().success) << "the own convoy is not a target";

    As(robber);
    const ZevHuBaoSearchResp found = Search();
    ASSERT_TRUE(found.success);
    EXPECT_EQ(found.searchMoney, escort::SearchMoney);
    EXPECT_EQ(found.type, 0);
    // A fifth of the 3,000 silver the convoy carries.
    EXPECT_EQ(found.canRobVal, 600);
    ASSERT_TRUE(found.oppInfo);
    EXPECT_EQ(found.oppInfo->playerID.str(), PlayerIdOf(victim));
    ASSERT_EQ(found.oppInfo->wuJiangs.Count(), 1u);
    EXPECT_EQ(found.oppInfo->wuJiangs[0]->wuJiangName.str(), "liubei");
    EXPECT_EQ(found.oppInfo->GetFight(), 1200);
    ASSERT_TRUE(found.playerInfo);
    // The 5,000 silver less the search price of 1,000; the store must show the same sum as the
    // reply.
    EXPECT_EQ(found.playerInfo->silver, 4000);
    EXPECT_EQ(Player().silver, 4000);

    EXPECT_TRUE(Search(PlayerIdOf(victim)).success);
    EXPECT_FALSE(Search("nobody").success);
    // One silver below the price, the highest sum that must still be refused.
    Silver(999);
    EXPECT_FALSE(Search().success) << "too little silver";
    EXPECT_EQ(Player().silver, 999);
    // Nine hours pass the eight of a grade 2 convoy. The silver is filled up again, so the refusal
    // can only come from the arrival.
    now += 9 * escort::HourMs;
    Silver(5000);
    EXPECT_FALSE(Search().success) << "the convoy has arrived";
}

TEST_F(EscortRobberyTest, TheBattleSpendsAPointOfRobbingPowerAndIsRefusedWithoutOne)
{
    As(victim);
    StartConvoy("liubei");
    As(robber);
    ZevHuBaoBattleReq req;
    req.playerId = Text(PlayerIdOf(victim));
    req.wuJiangs.Add(Text("guanyu"));
    const auto level = Ask<LevelInfo>("HuBaoBattle", req);
    EXPECT_EQ(level.randomSeed, 7);
    // One of the five points is gone once the level is handed out, before any result is reported.
    EXPECT_EQ(Load().robPower, 4);
    // An UPDATE changes nothing where no row is stored, so this relies on the row written by the
    // battle above.
    ASSERT_TRUE(database->Execute("UPDATE escort_power SET rob_power = 0 WHERE account_id = ?", {robber}));
    EXPECT_NE(Refused("HuBaoBattle", req), 0);
    ZevHuBaoBattleReq nobody;
    nobody.playerId = Text("nobody");
    // With 3 points in hand the refusal must come from the unknown player, and the unchanged 3
    // shows that the target is checked before a point is spent.
    ASSERT_TRUE(database->Execute("UPDATE escort_power SET rob_power = 3 WHERE account_id = ?", {robber}));
    EXPECT_NE(Refused("HuBaoBattle", nobody), 0);
    EXPECT_EQ(Load().robPower, 3) << "a refused battle spends nothing";
}

TEST_F(EscortRobberyTest, AWinMovesTheLootAndEveryAttemptIsTheVictimsRecordUntilRevenged)
{
    As(victim);
    StartConvoy("liubei");
    const int32_t victimGold = Player().gold;

    As(robber);
    const int32_t robberGold = Player().gold;
    // The lost attempt comes first and must leave the convoy's load whole, or the won one would
    // not yield a fifth of the full 3,000.
    const ZevHuBaoBattleEndResp lost = End(victim, false);
    EXPECT_FALSE(lost.isWin);
    EXPECT_EQ(lost.val, 0);
    const ZevHuBaoBattleEndResp won = End(victim, true);
    EXPECT_TRUE(won.isWin);
    EXPECT_EQ(won.type, 0);
    EXPECT_EQ(won.val, 600);
    // A fifth of the 30 gold, paid at once along with the 600 silver.
    EXPECT_EQ(won.gold, 6);
    ASSERT_TRUE(won.resp);
    EXPECT_EQ(won.resp->items.Count(), 4u) << "the robber's own escort state";
    EXPECT_EQ(Player().gold, robberGold + 6);
    EXPECT_EQ(Player().silver, 5600);

    As(victim);
    const ZevHuBaoResp state = Load();
    // The loot has left the convoy: 3,000 - 600 = 2,400 silver and 30 - 6 = 24 gold are still to
    // be paid.
    EXPECT_EQ(state.items[0]->val, 2400);
    EXPECT_EQ(state.items[0]->gold, 24);
    ZevRobRecordResp records = Records();
    ASSERT_EQ(records.robRecords.Count(), 2u);
    // A record's isWin is seen from the convoy's side, the reverse of the isWin the robber
    // reported.
    EXPECT_FALSE(records.robRecords[0]->isWin) << "newest first: the convoy lost";
    EXPECT_EQ(records.robRecords[0]->val, 600);
    EXPECT_EQ(records.robRecords[0]->gold, 6);
    EXPECT_TRUE(records.robRecords[1]->isWin) << "the convoy held";
    EXPECT_EQ(records.robRecords[0]->playerId.str(), PlayerIdOf(robber));
    EXPECT_FALSE(records.robRecords[0]->revenged);

    // The arrival pays what is left.
    now += 9 * escort::HourMs;
    ZevHuBaoRewardReq collect;
    collect.pos = 1;
    const auto paid = Ask<ZevHuBaoRewardResp>("GetHuBaoReward", collect);
    EXPECT_EQ(paid.rewardVal, 2400);
    EXPECT_EQ(paid.rewardGold, 24);
    EXPECT_EQ(Player().gold, victimGold + 24);

    // Revenge: the robber's convoy robbed back marks the records.
    As(robber);
    StartConvoy("guanyu");
    As(victim);
    EXPECT_TRUE(Search(PlayerIdOf(robber)).success);
    End(robber, true);
    records = Records();
    // Still two, since the victim's own robbery is recorded with the robber; it only marks the
    // records here as revenged.
    ASSERT_EQ(records.robRecords.Count(), 2u);
    EXPECT_TRUE(records.robRecords[0]->revenged);
    EXPECT_TRUE(records.robRecords[1]->revenged);
    As(robber);
    // The robber now holds the one record of being robbed, not revenged, because his own attempts
    // came before it.
    ASSERT_EQ(Records().robRecords.Count(), 1u);
    EXPECT_FALSE(Records().robRecords[0]->revenged);
}
} // namespace
} // namespace zev::devserver
