// The king mode's series on the development server: three battle set-ups from the arena level, the other
// players of the zone offered first, a series writing both players' fight records with the attacker's king
// detail, the defender winning it back, the cooldown each series starts and the paid reset ends, and the king
// ranking of "LoadLadder".

#include "devserver/modes/king_handlers.h"
#include "devserver/modes/mode_handlers_testing.h"
#include "devserver/modes/pvp_handlers.h"
#include "devserver/store/player_store.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/requests.h"
#include "testing/scoped_temp_dir.h"

#include <fstream>
#include <gtest/gtest.h>

namespace zev::devserver
{
namespace
{
// Every test starts with the account `first` logged in, 100 gold, three formations of one general
// each and the clock at 1'000'000. The helpers below act for whichever account is logged in at
// that moment, so a test that switches accounts has to set up the new one itself.
class KingHandlersTest : public ModeHandlersFixture
{
protected:
    // The order matters: the arena level's folder is prepared before RegisterKingHandlers is given
    // its path, and the formations come last because they are set through a request, which needs
    // the handlers in the table.
    void SetUp() override
    {
        ModeHandlersFixture::SetUp();
        OpenArena(dir.path());
        now = 1'000'000;
        RegisterKingHandlers(table, dir.path());
        Store([](PlayerState& s) { s.gold = 100; });
        SetFormations();
    }
    // The king's level folder is the process's: leave none behind for the tests after this one.
    void TearDown() override
    {
        HandlerTable unused;
        // The table is thrown away. The call is made for its default, empty levelFolder, which
        // takes the place of the path to `dir` before that folder goes.
        RegisterKingHandlers(unused);
        ModeHandlersFixture::TearDown();
    }

    // Gives the logged-in account its three formations, a different general in each because no
    // general may stand in two. The ASSERT ends just this helper, so the calling test would still
    // run on after a failure.
    void SetFormations()
    {
        ZevWangZheChangeFormationReq req;
        for (const char* name : {"wujiang_guanyu", "wujiang_zhangfei", "wujiang_zhaoyun"})
        {
            auto formation = MakeRef<ZevFormation>();
            formation->wuJiangs.Add(Text(name));
            req.formations.Add(formation);
        }
        ASSERT_TRUE(Ask<ZevWangZheChangeFormationResp>("WangZheChangeFormation", req).success);
    }

    // Plays one whole series as the logged-in account: the start, which must hand out three
    // set-ups, then the end with the score the test wants. The score is simply reported, no battle
    // is run. EXPECT is used because gtest's fatal assertions need a function returning void.
    ZevWangZheBattleEndResp Series(const std::string& opponent, int32_t wins, int32_t losses)
    {
        ZevWangZheBattleReq start;
        start.oppId = Text(opponent);
        start.formations = List<Ref<ZevFormation>>::New();
        EXPECT_EQ(Ask<ZevWangZheBattleResp>("WangZheBattle", start).levelInfos.Count(), 3u);
        ZevWangZheBattleEndReq end;
        end.oppId = Text(opponent);
        end.winCount = wins;
        end.loseCount = losses;
        auto hurt = MakeRef<ZevHurtRecord>();
        auto item = MakeRef<ZevHurtRecordItem>();
        item->wuJiangName = Text("wujiang_guanyu");
        // The series test looks for this figure again in the stored fight record, which shows that
        // the hurt records survive the way through the database.
        item->hurt = 1200;
        hurt->myHurts.Add(item);
        end.hurtRecords.Add(hurt);
        return Ask<ZevWangZheBattleEndResp>("WangZheBattleEnd", end);
    }

    // The fight records of the logged-in account. The limit of 20 is well above the two records
    // that the longest test here produces.
    ZevPVPFightRecordResp Records()
    {
        ZevPVPLadderReq req;
        req.count = 20;
        return Ask<ZevPVPFightRecordResp>("InitWangZheFightRecord", req);
    }

    ScopedTempDir dir;
};
} // namespace

TEST_F(KingHandlersTest, ABattleGetsThreeSetUpsOfTheArenaLevel)
{
    ZevWangZheBattleReq start;
    start.oppId = Text("king_bot_199");
    start.formations = List<Ref<ZevFormation>>::New();
    const auto reply = Ask<ZevWangZheBattleResp>("WangZheBattle", start);
    ASSERT_EQ(reply.levelInfos.Count(), 3u);
    for (const auto& level : reply.levelInfos)
        EXPECT_EQ(level->randomSeed, 7);
    EXPECT_NE(reply.levelInfos[0], reply.levelInfos[1]);
}

// Two accounts take turns. The second beats the first by 2 to 1, then the first logs in again,
// finds the lost defence and wins it back by 2 to 0.
TEST_F(KingHandlersTest, ASeriesWritesBothRecordsAndTheDefenderWinsItBack)
{
    const std::string defender = PlayerIdOf(first);
    // From here the session is the second account's. It has neither the gold nor the formations
    // that SetUp gave to the first, hence the two calls that follow.
    const int64_t second = Login("caocao");
    Store([](PlayerState& s) { s.gold = 100; });
    SetFormations();

    // The zone's other king player comes first among the opponents.
    ZevWangZheSelectOppReq ask;
    ask.formations = List<Ref<ZevFormation>>::New();
    const auto offered = Ask<ZevSelectWangZheOppResp>("SelectWangZheOpp", ask);
    ASSERT_EQ(offered.opps.Count(), 3u);
    EXPECT_EQ(offered.opps[0]->playerId.str(), defender);
    EXPECT_EQ(offered.opps[0]->formations.Count(), 3u);
    // One general from each of the three formations.
    EXPECT_EQ(offered.opps[0]->wuJiangs.Count(), 3u);

    EXPECT_TRUE(Series(defender, 2, 1).isWin);
    const auto mine = Records();
    ASSERT_EQ(mine.records.Count(), 1u);
    EXPECT_TRUE(mine.records[0]->win);
    EXPECT_TRUE(mine.records[0]->myChanllenge);
    EXPECT_EQ(mine.records[0]->wangzheInfo->playerId.str(), defender);
    ASSERT_EQ(mine.records[0]->hurtRecords.Count(), 1u);
    EXPECT_EQ(mine.records[0]->hurtRecords[0]->myHurts[0]->hurt, 1200);

    // Back to the first account, the defender of the series just played.
    Login("liubei");
    const auto lost = Records();
    ASSERT_EQ(lost.records.Count(), 1u);
    EXPECT_FALSE(lost.records[0]->win);
    EXPECT_FALSE(lost.records[0]->myChanllenge);
    EXPECT_FALSE(lost.records[0]->revenged);
    EXPECT_EQ(lost.records[0]->oppInfo->playerID.str(), PlayerIdOf(second));
    EXPECT_EQ(lost.records[0]->wangzheInfo->formations.Count(), 3u);

    // The clock has not moved since the other player's series, yet this one may start: a series
    // puts its cooldown on the attacker and not on the defender.
    EXPECT_TRUE(Series(PlayerIdOf(second), 2, 0).isWin);
    const auto after = Records();
    // Records come newest first, so the series just won is at 0 and the old defence has moved to
    // 1.
    ASSERT_EQ(after.records.Count(), 2u);
    EXPECT_TRUE(after.records[1]->revenged); // the older, lost defence
    EXPECT_TRUE(after.records[0]->myChanllenge);
}

// nextFightTime is the time left in milliseconds, not a moment on the clock. It is 600'000 right
// after the series and 600'000 - 90'000 = 510'000 once the clock has gone on by 90'000. The series
// here is lost by 0 to 2, so a defeat starts the cooldown as well.
TEST_F(KingHandlersTest, ASeriesStartsTheCooldownThatThePaidResetEnds)
{
    EXPECT_EQ(Series("king_bot_199", 0, 2).wangZheInfo->nextFightTime, 600'000);
    now += 90'000;
    // Without gold the reset is answered normally, with success false and the cooldown still
    // running, while a battle started during the cooldown is refused with an error code.
    Store([](PlayerState& s) { s.gold = 0; });
    const auto refused = Ask<ZevWangZheResetCDResp>("WangZheResetCD", ServerAccept{});
    EXPECT_FALSE(refused.success);
    EXPECT_EQ(refused.wangZheInfo->nextFightTime, 510'000);
    ZevWangZheBattleReq again;
    again.oppId = Text("king_bot_199");
    again.formations = List<Ref<ZevFormation>>::New();
    EXPECT_EQ(Refused("WangZheBattle", again), 930);

    Store([](PlayerState& s) { s.gold = 100; });
    const auto reset = Ask<ZevWangZheResetCDResp>("WangZheResetCD", ServerAccept{});
    EXPECT_TRUE(reset.success);
    EXPECT_EQ(reset.wangZheInfo->nextFightTime, 0);
    EXPECT_EQ(Ask<ZevWangZheBattleResp>("WangZheBattle", again).levelInfos.Count(), 3u);
}

// One series won moves the first player from 200 to 199, and a smaller number is the better rank.
// The second player has fought nobody and is still at 200, which is what myRank shows because he
// is the one asking.
TEST_F(KingHandlersTest, TheKingLadderListsTheZonesKingPlayersByRank)
{
    Series("king_bot_199", 2, 0);
    Login("caocao");
    SetFormations();
    ZevRankReq req;
    req.rankType = ZevRankType::WangZhe;
    req.count = 50;
    const auto ladder = Ask<ZevRankResp>("LoadLadder", req);
    ASSERT_EQ(ladder.infos.Count(), 2u);
    EXPECT_EQ(ladder.infos[0]->rank, 199);
    EXPECT_EQ(ladder.infos[0]->playerBaseInfo->playerID.str(), PlayerIdOf(first));
    EXPECT_EQ(ladder.myRank, 200);
    ZevRankPlayerDetailReq detail;
    detail.playerId = ladder.infos[0]->playerBaseInfo->playerID;
    EXPECT_EQ(Ask<ZevWangZheRankPlayerInfo>("WangZheRankPlayerDetail", detail).formations.Count(), 3u);
}
TEST_F(KingHandlersTest, TheMainDataCarriesThreeNamedFormationsEmptyUntilSetThenTheSetOnes)
{
    using Shown = std::vector<std::pair<std::string, std::vector<std::string>>>;
    // Calls AddKingMainData directly instead of through a request, so it can be asked about any
    // account by id. A missing king record gives an empty list, which fails the comparison instead
    // of crashing the test.
    const auto mainFormations = [this](int64_t account)
    {
        PlayerStore players(*database);
        const std::string zone = *players.CurrentZone(account);
        ZevMainPBRespExt ext;
        EXPECT_TRUE(AddKingMainData(*database, account, zone, *players.Load(account, zone), ext, now));
        Shown shown;
        if (ext.wangZheInfo)
            for (const Ref<ZevFormation>& f : ext.wangZheInfo->formations)
            {
                std::vector<std::string> names;
                for (const Text& n : f->wuJiangs)
                    names.push_back(n.str());
                shown.emplace_back(f->name.str(), names);
            }
        return shown;
    };
    EXPECT_EQ(mainFormations(*session.accountId),
              (Shown{{"1", {"wujiang_guanyu"}}, {"2", {"wujiang_zhangfei"}}, {"3", {"wujiang_zhaoyun"}}}));

    // This account never sends a formation change, so its three entries have names but no
    // generals.
    const int64_t newcomer = Login("newcomer");
    EXPECT_EQ(mainFormations(newcomer), (Shown{{"1", {}}, {"2", {}}, {"3", {}}}))
        << "three for the player to fill, each its own";
}
} // namespace zev::devserver
