/*
 * Plays the tower, arena and king modes through their requests and checks the replies together
 * with what later requests read back. The fixtures decide which handlers are on the table: one
 * registers all three modes, the other only the tower with its own options. Requests act on stored
 * player state, so each test is a sequence in which every fight, purchase or reset sets up the
 * numbers expected after it. A refusal takes one of two forms, an error code such as 929 or 930,
 * or an ordinary reply whose success is false, and the tests keep the two apart.
 */
#include "devserver/api/facade_handlers.h"
#include "devserver/modes/king_handlers.h"
#include "devserver/modes/mode_handlers_testing.h"
#include "devserver/modes/pvp_handlers.h"
#include "devserver/modes/tower_handlers.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/session_table.h"
#include "devserver/store/account_store.h"
#include "devserver/store/database.h"
#include "devserver/store/player_store.h"
#include "protocol/codec.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/mail_records.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/ranking.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/startup.h"
#include "protocol/messages/tower.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace zev::devserver
{
namespace
{
class ModeHandlersTest : public ModeHandlersFixture
{
protected:
    void SetUp() override
    {
        ModeHandlersFixture::SetUp();
        RegisterTowerHandlers(table);
        RegisterPvpHandlers(table);
        RegisterKingHandlers(table);
    }

    // Lists only the generals who fell, each marked dead; the survivors go unmentioned. An empty
    // list therefore reports no new losses, and it does not revive anyone.
    static ZevTongTianBattleEndReq TowerFight(bool win, std::initializer_list<const char*> fallen)
    {
        ZevTongTianBattleEndReq req;
        req.isWin = win;
        for (const char* name : fallen)
        {
            auto general = MakeRef<ZevTongTianResultWuJiang>();
            general->name = Text(name);
            general->isDead = true;
            req.wuJiangs.Add(general);
        }
        return req;
    }
    // The opponent is chosen by the ID alone: every fight carries the same name, whoever is meant.
    static ZevPVPBattleEndReq ArenaFight(const std::string& opponent, bool win)
    {
        ZevPVPBattleEndReq req;
        req.opponentId = Text(opponent);
        req.opponentName = Text("someone");
        req.isWin = win;
        return req;
    }
    // Each name becomes a formation of its own with one general, so the number of names is the
    // number of formations. A blank name gives a formation whose only slot is empty.
    static List<Ref<ZevFormation>> KingFormations(std::initializer_list<const char*> names)
    {
        auto list = List<Ref<ZevFormation>>::New();
        for (const char* name : names)
        {
            auto formation = MakeRef<ZevFormation>();
            formation->wuJiangs.Add(Text(name));
            list.Add(formation);
        }
        return list;
    }
};
} // namespace

TEST_F(ModeHandlersTest, ATowerRunClimbsAFloorPerWonBattleKeepsTheFallenDeadAndEndsWithALoss)
{
    EXPECT_EQ(Refused("TongTianBattleEnd", TowerFight(true, {})), 929); // no run under way

    // The reset opens the run and counts it at once: floor 1, first run of the day, before any
    // battle.
    const auto reset = Ask<ZevTongTianResetResp>("ResetTongTian", ServerAccept{});
    EXPECT_TRUE(reset.success);
    EXPECT_EQ(reset.info->currentFloor, 1);
    EXPECT_EQ(reset.info->todayCount, 1);

    // A general can fall in a battle that is won. The reply's floor list carries the floor now
    // ahead, number 2, while the reward is for floor 1, just beaten.
    const auto first = Ask<TongTianBattleEndRespEx>("TongTianBattleEnd", TowerFight(true, {"wujiang_guanyu"}));
    EXPECT_FALSE(first.resp->isGameOver);
    EXPECT_EQ(first.info->currentFloor, 2);
    ASSERT_EQ(first.floors.Count(), 1u);
    EXPECT_EQ(first.floors[0]->floorId, 2);
    // A floor pays a soul of its element and star into the bag.
    ASSERT_EQ(first.resp->rewardItems.Count(), 1u);
    EXPECT_EQ(first.resp->rewardItems[0]->name, "fightsoul_1_1");
    ASSERT_EQ(first.fightSoulItems.Count(), 1u);
    EXPECT_EQ(first.fightSoulItems[0]->type, 1);
    // Nobody is reported fallen this time, so the dead general seen below can only come from the
    // stored run.
    const auto second = Ask<TongTianBattleEndRespEx>("TongTianBattleEnd", TowerFight(true, {}));
    EXPECT_EQ(second.info->currentFloor, 3);
    ASSERT_EQ(second.resp->rewardItems.Count(), 1u);
    EXPECT_EQ(second.resp->rewardItems[0]->name, "fightsoul_2_2");
    EXPECT_EQ(first.playerInfo->silver, second.playerInfo->silver); // no silver any more
    EXPECT_TRUE(second.info->isDead("wujiang_guanyu"));             // stays dead for the run
    EXPECT_FALSE(second.info->isDead("wujiang_zhaoyun"));

    // A loss ends the run: no next floor is sent, and a further result meets the same 929 as
    // before the first reset.
    const auto lost = Ask<TongTianBattleEndRespEx>("TongTianBattleEnd", TowerFight(false, {}));
    EXPECT_TRUE(lost.resp->isGameOver);
    EXPECT_TRUE(lost.floors.IsNull() || lost.floors.Count() == 0u);
    EXPECT_EQ(Refused("TongTianBattleEnd", TowerFight(true, {})), 929);

    // The second run of the day sweeps to the best floor at once; a third is refused.
    const auto swept = Ask<ZevTongTianSaoDangResp>("TongTianSaoDang", ZevTongTianSaoDangReq{});
    EXPECT_TRUE(swept.success);
    // The sweep stops at floor 3, the highest reached, and pays the two floors beneath it. It is a
    // new run, so the general who fell in the first one is alive again.
    EXPECT_EQ(swept.info->currentFloor, 3);
    EXPECT_FALSE(swept.info->isDead("wujiang_guanyu"));
    ASSERT_EQ(swept.rewardItems.Count(), 2u); // floors 1 and 2 again
    EXPECT_EQ(swept.fightSoulItems.Count(), 2u);
    // Reset and sweep draw on the same two runs a day; with both gone, the reset answers success
    // false and not an error code.
    EXPECT_FALSE((Ask<ZevTongTianResetResp>("ResetTongTian", ServerAccept{}).success));
}

// The client replaces its tower and always-attack records with the refresh's: a blank one would put the tower
// on floor 0, which has no record.
TEST_F(ModeHandlersTest, TheCacheRefreshCarriesTheStoredRunsNotBlankRecords)
{
    // The cache request is answered by the facade handlers, which the fixture leaves out; they are
    // added here beside the modes whose state they report.
    RegisterFacadeHandlers(table);
    const auto fresh = Ask<UpdataCacheResp>("updataCache", ServerAccept{});
    ASSERT_TRUE(fresh.tongTianInfo && fresh.alwaysAttackInfo);
    // A player without a run already stands on floor 1, and only the count of 0 tells that nothing
    // has begun.
    EXPECT_EQ(fresh.tongTianInfo->currentFloor, 1);
    EXPECT_EQ(fresh.tongTianInfo->todayCount, 0);
    EXPECT_EQ(fresh.alwaysAttackInfo->currentDaGuan, 0); // chapters are numbered from 0
    EXPECT_GT(fresh.alwaysAttackInfo->totalCount, 0);

    // These two replies are dropped on purpose: what matters is the stored run, which the next
    // refresh has to show with its floor, its count and its fallen general.
    Ask<ZevTongTianResetResp>("ResetTongTian", ServerAccept{});
    Ask<TongTianBattleEndRespEx>("TongTianBattleEnd", TowerFight(true, {"wujiang_guanyu"}));
    const auto climbed = Ask<UpdataCacheResp>("updataCache", ServerAccept{});
    ASSERT_TRUE(climbed.tongTianInfo);
    EXPECT_EQ(climbed.tongTianInfo->currentFloor, 2);
    EXPECT_EQ(climbed.tongTianInfo->todayCount, 1);
    EXPECT_TRUE(climbed.tongTianInfo->isStarted);
    EXPECT_TRUE(climbed.tongTianInfo->isDead("wujiang_guanyu"));
}

TEST_F(ModeHandlersTest, ATowerFloorsDropsAreFightSoulsOfItsStar)
{
    const auto reset = Ask<ZevTongTianResetResp>("ResetTongTian", ServerAccept{});
    ASSERT_TRUE(reset.success);
    const auto won = Ask<TongTianBattleEndRespEx>("TongTianBattleEnd", TowerFight(true, {}));
    // After the first win the floor sent is number 2, so its drops end in star 2. The first of
    // them is the same soul that beating floor 2 pays in the climbing test.
    ASSERT_EQ(won.floors.Count(), 1u);
    const auto& drops = won.floors[0]->dropItems;
    ASSERT_EQ(drops.Count(), 2u);
    EXPECT_EQ(drops[0], "fightsoul_2_2");
    EXPECT_EQ(drops[1], "fightsoul_6_2");
}

// The tower alone, with the level folder and the charge option.
class TowerStartsTest : public ModeHandlersTest
{
protected:
    // Goes past the parent's SetUp to the base fixture, since the parent would already register
    // the tower with default options. The table has no tower handlers until a test calls Register.
    void SetUp() override { ModeHandlersFixture::SetUp(); }
    void Register(bool chargeOpen)
    {
        // The folder is a relative path, so the levels are found only when the tests run from the
        // directory that holds "res".
        RegisterTowerHandlers(table, std::filesystem::path("res") / "levels", chargeOpen);
    }
    // Keeps blank names as empty slots, which the tower accepts next to a living general.
    static ZevTongTianBattleReq Team(std::initializer_list<const char*> names)
    {
        ZevTongTianBattleReq req;
        for (const char* name : names)
            req.wuJiangs.Add(Text(name));
        return req;
    }
};

TEST_F(TowerStartsTest, AFloorIsFoughtInARunWithTheLivingAndNotPastTheDaysRuns)
{
    Register(false);
    // The first fight of the day starts a run.
    EXPECT_EQ(Ask<LevelInfo>("TongTianBattle", Team({"wujiang_guanyu"})).map->name, "arena");
    Ask<TongTianBattleEndRespEx>("TongTianBattleEnd", TowerFight(true, {"wujiang_guanyu"}));
    // One fallen general spoils the whole team, even beside a living one. The refusal leaves the
    // run open, so the next team can fight the same floor.
    EXPECT_EQ(Refused("TongTianBattle", Team({"wujiang_zhaoyun", "wujiang_guanyu"})), 929);
    EXPECT_EQ(Ask<LevelInfo>("TongTianBattle", Team({"wujiang_zhaoyun", ""})).map->name, "arena");
    Ask<TongTianBattleEndRespEx>("TongTianBattleEnd", TowerFight(false, {}));
    // The second run, then none left.
    Ask<LevelInfo>("TongTianBattle", Team({"wujiang_guanyu"}));
    Ask<TongTianBattleEndRespEx>("TongTianBattleEnd", TowerFight(false, {}));
    // Both runs of the day were started by a fight and lost. The code is now 930, for used-up
    // runs, where 929 above stood for a team the run does not allow.
    EXPECT_EQ(Refused("TongTianBattle", Team({"wujiang_guanyu"})), 930);
}

TEST_F(TowerStartsTest, AnOpenChargeClimbsTheCurrentFloorAndPaysIt)
{
    Register(true);
    const auto reset = Ask<ZevTongTianResetResp>("ResetTongTian", ServerAccept{});
    ASSERT_TRUE(reset.success);
    EXPECT_TRUE(reset.info->canChongFeng);
    // A charge climbs one floor without a battle: from 1 to 2, with the same soul that a won fight
    // on floor 1 pays.
    const auto charged = Ask<ZevTongTianChongFengResp>("TongTianChongFeng", ServerAccept{});
    ASSERT_TRUE(charged.success);
    EXPECT_EQ(charged.info->currentFloor, 2);
    ASSERT_EQ(charged.rewardItems.Count(), 1u);
    EXPECT_EQ(charged.rewardItems[0]->name, "fightsoul_1_1");
    EXPECT_EQ(charged.fightSoulItems.Count(), 1u);
}

TEST_F(ModeHandlersTest, AnArenaWinOverABetterRankTakesItAndMailsItAndAWinOverAPlayerSwapsTheRanks)
{
    const auto info = Ask<ZevPVPInfo>("GetPVPInfo", ZevPVPReq{});
    // A newcomer starts at 501, the bottom rank; the last opponent offered to him stands three
    // places higher, at 498.
    EXPECT_EQ(info.rank, 501);
    ZevPVPOppReq opps;
    opps.count = 3;
    const auto offered = Ask<ZevPVPOppResp>("CheckOpponent", opps);
    ASSERT_EQ(offered.opponents.Count(), 3u);
    EXPECT_EQ(offered.opponents[2]->rank, 498);
    const std::string target = offered.opponents[2]->playerBaseInfo->playerID.str();

    // A lost fight keeps the rank and sends no mail but still uses an attempt. With the win after
    // it two of the five are gone, hence the 3 left.
    const auto lost = Ask<ZevPVPBattleEndResp>("PVPBattleEnd", ArenaFight(target, false));
    EXPECT_EQ(lost.newRank, 501);
    EXPECT_FALSE(lost.rankMail);
    const auto won = Ask<ZevPVPBattleEndResp>("PVPBattleEnd", ArenaFight(target, true));
    EXPECT_EQ(won.oldRank, 501);
    EXPECT_EQ(won.newRank, 498);
    ASSERT_TRUE(won.rankMail);
    EXPECT_EQ(won.pvpInfo->leaveCount, 3);
    EXPECT_EQ(won.battleEnd->playerInfo->gold, 2);

    // A second player starts at the free bottom rank and beats the first: they swap.
    Login("caocao");
    EXPECT_EQ(Ask<ZevPVPInfo>("GetPVPInfo", ZevPVPReq{}).rank, 501);
    const auto swap = Ask<ZevPVPBattleEndResp>("PVPBattleEnd", ArenaFight(PlayerIdOf(first), true));
    EXPECT_EQ(swap.newRank, 498);
    EXPECT_EQ(swap.oldRank, 501);
    // Switches the session back to the first account to read the rank he was left with, 501.
    session.accountId = first;
    EXPECT_EQ(Ask<ZevPVPInfo>("GetPVPInfo", ZevPVPReq{}).rank, 501);
    EXPECT_EQ(Refused("PVPBattleEnd", ArenaFight("nobody", true)), 923);
}

TEST_F(ModeHandlersTest, ArenaFightsRunOutAndABoughtOneCostsGold)
{
    const std::string bot = "bot_400";
    for (int i = 0; i < 5; ++i)
        Ask<ZevPVPBattleEndResp>("PVPBattleEnd", ArenaFight(bot, false));
    EXPECT_EQ(Refused("PVPBattleEnd", ArenaFight(bot, false)), 930);
    // Without enough gold the purchase answers success false. With 15 gold it leaves 5, so a fight
    // costs 10, and it adds exactly one to the count of 0.
    EXPECT_FALSE((Ask<ZevBuyPvpCountResp>("BuyPvpCount", ZevBuyPvpCountReq{}).success));
    Store([](PlayerState& s) { s.gold = 15; });
    const auto bought = Ask<ZevBuyPvpCountResp>("BuyPvpCount", ZevBuyPvpCountReq{});
    EXPECT_TRUE(bought.success);
    EXPECT_EQ(bought.info->leaveCount, 1);
    EXPECT_EQ(bought.playerInfo->gold, 5);
    // Spends the bought fight through the very request that was refused with 930 before the
    // purchase.
    Ask<ZevPVPBattleEndResp>("PVPBattleEnd", ArenaFight(bot, false));
}

TEST_F(ModeHandlersTest, KingFormationsAreStoredOnlyAsThreeOfDifferentOwnedGenerals)
{
    struct Case
    {
        std::initializer_list<const char*> names;
        bool success;
    };
    // The order matters: the one valid set is followed by an invalid one, so reading the
    // formations back also proves that a refused change does not overwrite the stored set.
    const Case cases[] = {
        {{"wujiang_guanyu", "wujiang_zhangfei"}, false},                   // two formations
        {{"wujiang_guanyu", "wujiang_guanyu", "wujiang_zhaoyun"}, false},  // a general in two
        {{"wujiang_guanyu", "wj_lubu", "wujiang_zhaoyun"}, false},         // not his
        {{"wujiang_zhaoyun", "wujiang_guanyu", "wujiang_zhangfei"}, true}, //
        {{"", "wujiang_guanyu", "wujiang_zhangfei"}, false},               // an empty formation
    };
    for (const Case& c : cases)
    {
        ZevWangZheChangeFormationReq req;
        req.formations = KingFormations(c.names);
        EXPECT_EQ(Ask<ZevWangZheChangeFormationResp>("WangZheChangeFormation", req).success, c.success);
    }
    ZevRankPlayerDetailReq detail;
    detail.playerId = Text(PlayerIdOf(first));
    const auto own = Ask<ZevWangZheRankPlayerInfo>("WangZheRankPlayerDetail", detail);
    ASSERT_EQ(own.formations.Count(), 3u);
    EXPECT_EQ(own.formations[0]->wuJiangs[0], Text("wujiang_zhaoyun")); // the one good set, kept

    // With the change flag off, the empty list must be ignored: opponents are still offered and
    // the three stored formations survive.
    ZevWangZheSelectOppReq unchanged;
    unchanged.changeFormation = false;
    unchanged.formations = List<Ref<ZevFormation>>::New();
    const auto opps = Ask<ZevSelectWangZheOppResp>("SelectWangZheOpp", unchanged);
    EXPECT_EQ(opps.opps.Count(), 3u);
    EXPECT_EQ(Ask<ZevWangZheRankPlayerInfo>("WangZheRankPlayerDetail", detail).formations.Count(), 3u);

    // More rounds won than lost, 2 against 1, counts as a victory. It uses one of the three
    // battles, leaving 2, and the rank in the reply is the one a separate request loads
    // afterwards.
    ZevWangZheBattleEndReq end;
    end.winCount = 2;
    end.loseCount = 1;
    const auto won = Ask<ZevWangZheBattleEndResp>("WangZheBattleEnd", end);
    EXPECT_TRUE(won.isWin);
    EXPECT_EQ(won.wangZheInfo->rank, 199);
    EXPECT_EQ(won.wangZheInfo->leaveCount, 2);
    EXPECT_EQ(Ask<ZevWangZheRank>("LoadWangZheRank", ServerAccept{}).rank, 199);
}
} // namespace zev::devserver

namespace zev::devserver
{
TEST_F(ModeHandlersTest, LaddersShowStandInsWhereNoPlayerHoldsTheRankAndDetailsShowAPlayersGenerals)
{
    Ask<ZevPVPBattleEndResp>("PVPBattleEnd", ArenaFight("bot_2", true)); // takes rank 2
    ZevPVPLadderReq top;
    top.count = 3;
    const auto ladder = Ask<ZevPVPLadderResp>("InitPVPLadder", top);
    ASSERT_EQ(ladder.first20.Count(), 3u);
    EXPECT_EQ(ladder.first20[0]->playerBaseInfo->playerID, Text("bot_1"));
    EXPECT_EQ(ladder.first20[1]->playerBaseInfo->playerID, Text(PlayerIdOf(first)));
    EXPECT_EQ(ladder.first20[2]->playerBaseInfo->playerID, Text("bot_3"));
    EXPECT_EQ(Refused("PVPBattleEnd", ArenaFight("bot_2", true)), 923); // a rank a player holds has no stand-in

    ZevRankReq arena;
    arena.rankType = ZevRankType::PVP;
    arena.count = 5;
    const auto ranks = Ask<ZevRankResp>("LoadLadder", arena);
    EXPECT_EQ(ranks.myRank, 2);
    EXPECT_EQ(ranks.infos.Count(), 5u);

    ZevRankPlayerDetailReq detail;
    detail.rankType = ZevRankType::PVP;
    detail.playerId = Text(PlayerIdOf(first));
    const auto shown = Ask<ZevRankPlayerDetailResp>("RankPlayerDetail", detail);
    ASSERT_EQ(shown.wuJiangs.Count(), 3u);
    EXPECT_EQ(shown.wuJiangs[0]->wuJiangName, Text("wujiang_guanyu"));
    detail.playerId = Text("bot_3");
    EXPECT_EQ(Ask<ZevRankPlayerDetailResp>("RankPlayerDetail", detail).wuJiangs.Count(), 0u);

    ZevCheckRewardReq reward;
    reward.rewardType = 7;
    const auto bands = Ask<ZevCheckRewardResp>("CheckRankReward", reward);
    ASSERT_EQ(bands.records.Count(), 2u);
    EXPECT_EQ(bands.records[0]->minRank, 1);
}

TEST_F(ModeHandlersTest, KingPurchasesCostGoldAndABoughtBattleCanBeFought)
{
    // Uses up the three battles; the fourth is refused with 930 until one is bought.
    for (int i = 0; i < 3; ++i)
        Ask<ZevWangZheBattleEndResp>("WangZheBattleEnd", ZevWangZheBattleEndReq{});
    EXPECT_EQ(Refused("WangZheBattleEnd", ZevWangZheBattleEndReq{}), 930);
    EXPECT_FALSE((Ask<ZevBuyWangZheResp>("BuyWangZheCount", ServerAccept{}).success));
    // 25 gold covers both purchases exactly: the battle costs 20 and leaves 5, and the cooldown
    // reset takes those 5. A balance equal to the price is therefore enough.
    Store([](PlayerState& s) { s.gold = 25; });
    const auto bought = Ask<ZevBuyWangZheResp>("BuyWangZheCount", ServerAccept{});
    EXPECT_TRUE(bought.success);
    EXPECT_EQ(bought.wangZheInfo->leaveCount, 1);
    EXPECT_EQ(bought.playerInfo->gold, 5);
    const auto reset = Ask<ZevWangZheResetCDResp>("WangZheResetCD", ServerAccept{});
    EXPECT_TRUE(reset.success);
    EXPECT_EQ(reset.playerInfo->gold, 0);
    // Fights the bought battle, which the same request was denied before the purchase.
    Ask<ZevWangZheBattleEndResp>("WangZheBattleEnd", ZevWangZheBattleEndReq{});
}
} // namespace zev::devserver
