/*
 * Plays the maze through its requests and checks codes, counts and silver as the state builds up
 * from one request to the next. The tests cover the daily first opening, a full run through layer
 * 1, the sample state, the gates' conditions, the fight start, and praying and sweeping. Time
 * comes from the fixture's `now`, so days pass by setting a number. The expected sums depend on
 * the order of the requests, since each fight and payment changes what the later ones see.
 */
#include "devserver/modes/bazhentu_handlers.h"
#include "devserver/modes/mode_handlers_testing.h"
#include "devserver/server/player_scope.h"
#include "devserver/store/player_store.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace zev::devserver
{
namespace
{
class BaZhenTuHandlersTest : public ModeHandlersFixture
{
protected:
    void SetUp() override
    {
        // The base set-up runs first; the handlers are then added to the table of the fixture.
        ModeHandlersFixture::SetUp();
        // A fixed time 10 ms into a day, so no test depends on the real clock.
        now = 20000 * DayMs + 10;
        RegisterBaZhenTuHandlers(table);
        RegisterBaZhenTuStartHandlers(table, std::filesystem::path("res") / "levels");
    }
    // Calls the main data function directly, with the fixture's current time and zone. The empty
    // PlayerState is enough, as the function does not read it.
    bool DailyFirst()
    {
        ZevMainPBRespExt ext;
        const auto added =
            AddBaZhenTuMainData(*database, *session.accountId, *PlayerStore(*database).CurrentZone(*session.accountId),
                                PlayerState{}, ext, now);
        EXPECT_TRUE(added) << (added ? "" : added.error().message);
        return ext.isBaZhenTuDailyFirst;
    }
    static constexpr int64_t DayMs = 24LL * 3600 * 1000;
    // The layer is the client's index from 0 but the gate counts from 1, so Gate(0, 1, true) is a
    // win at the first gate of the first layer.
    static ZevBaZhenTuBattleEndReq Gate(int32_t layer, int32_t gate, bool win)
    {
        ZevBaZhenTuBattleEndReq req;
        req.curLayer = layer;
        req.guanQia = gate;
        req.isWin = win;
        return req;
    }
    static ZevBaZhenTuReq LayerReq(const char* id)
    {
        ZevBaZhenTuReq req;
        req.layerId = Text(id);
        return req;
    }
};
} // namespace

TEST_F(BaZhenTuHandlersTest, TheMainDataCallsTheFirstOpeningOfEachDayTheDailyFirst)
{
    EXPECT_TRUE(DailyFirst()) << "never opened";
    Ask<ZevBaZhenTuResp>("initBaZhenTu", ServerAccept{});
    EXPECT_FALSE(DailyFirst());
    struct Case
    {
        int64_t openedAt, askedAt;
        bool first;
    };
    const int64_t day = 20001 * DayMs;
    // The first two cases sit on either side of midnight: opened at the start of a day and asked
    // in its last millisecond is the same day, while one millisecond across the boundary is a new
    // one. The third leaves a gap of several days.
    for (const Case& c : {Case{day, day + DayMs - 1, false}, Case{day + DayMs - 1, day + DayMs, true},
                          Case{day, day + 3 * DayMs, true}, Case{day + 5, day + 5, false}})
    {
        now = c.openedAt;
        Ask<ZevBaZhenTuResp>("initBaZhenTu", ServerAccept{});
        now = c.askedAt;
        EXPECT_EQ(DailyFirst(), c.first) << "opened at " << c.openedAt << ", asked at " << c.askedAt;
    }
    // Another player's opening is not this one's.
    Login("guanyu");
    EXPECT_TRUE(DailyFirst());
}

TEST_F(BaZhenTuHandlersTest, ALayerPaysOnceAllItsEightGatesArePassedAndOnlyThenTheNextOneOpensAtItsIndex)
{
    const auto screen = Ask<ZevBaZhenTuResp>("initBaZhenTu", ServerAccept{});
    EXPECT_TRUE(screen.isDailyFirst);
    ASSERT_EQ(screen.baZhenTuLayers.Count(), 1u);
    EXPECT_EQ(screen.baZhenTuLayers[0]->layerId, 0);
    EXPECT_EQ(screen.curPassedStorey, 0);
    ASSERT_EQ(screen.baZhenTuLayers[0]->arrayInfo.Count(), 8u);
    EXPECT_EQ(Refused("BaZhenTuNextLayer", ServerAccept{}), 929);

    // The loss leaves gate 1 open but uses up a fight, which is why nine fights, not eight, are
    // gone when the layer is done.
    EXPECT_FALSE((Ask<ZevBattleEndRespExt>("BaZhenTuFightEnd", Gate(0, 1, false)).resp->isWin));
    for (int32_t gate = 1; gate <= 7; ++gate)
        Ask<ZevBattleEndRespExt>("BaZhenTuFightEnd", Gate(0, gate, true));
    EXPECT_EQ(Refused("BaZhenTuFightEnd", Gate(0, 1, true)), 929); // passed already
    // Seven of eight gates are passed, so the chest stays shut and the claim answers without
    // success instead of a code.
    EXPECT_FALSE((Ask<ZevBaZhenTuRewardResp>("BahZhenTuLayerReward", LayerReq("0")).success));
    const auto last = Ask<ZevBattleEndRespExt>("BaZhenTuFightEnd", Gate(0, 8, true));
    // Eight wins at 50 on layer 1; the lost fight paid nothing.
    EXPECT_EQ(last.playerInfo->silver, 400);

    const auto claimable = Ask<ZevBaZhenTuResp>("initBaZhenTu", ServerAccept{});
    EXPECT_EQ(claimable.baZhenTuLayers[0]->status, 1);
    EXPECT_TRUE(claimable.baZhenTuLayers[0]->isPassLayer);
    EXPECT_FALSE((Ask<ZevBaZhenTuRewardResp>("BahZhenTuLayerReward", LayerReq("1")).success)); // not that layer
    const auto paid = Ask<ZevBaZhenTuRewardResp>("BahZhenTuLayerReward", LayerReq("0"));
    EXPECT_TRUE(paid.success);
    // The 400 from the gates plus 200 for the chest of layer 1.
    EXPECT_EQ(paid.playerInfo->silver, 600);
    EXPECT_FALSE((Ask<ZevBaZhenTuRewardResp>("BahZhenTuLayerReward", LayerReq("0")).success));

    const auto next = Ask<ZevBaZhenTuResp>("BaZhenTuNextLayer", ServerAccept{});
    ASSERT_EQ(next.baZhenTuLayers.Count(), 2u);
    EXPECT_EQ(next.curPassedStorey, 1);
    for (int32_t index : {0, 1})
        EXPECT_EQ(next.baZhenTuLayers[static_cast<size_t>(index)]->layerId, index);
    EXPECT_EQ(next.baZhenTuLayers[0]->status, 2);
    EXPECT_FALSE(next.baZhenTuLayers[1]->isPassLayer);
    EXPECT_EQ(next.leaveCount, 1); // nine of ten fought
    // This is the tenth fight. The next gate is open and valid, so its refusal can only come from
    // the count.
    Ask<ZevBattleEndRespExt>("BaZhenTuFightEnd", Gate(1, 1, true));
    EXPECT_EQ(Refused("BaZhenTuFightEnd", Gate(1, 2, true)), 930);
    // The request is left unfilled, which shows that the count is checked before the layer and the
    // gate.
    EXPECT_EQ(Refused("BaZhenTuFightStart", ZveBaZhenTuFightReq{}), 930);
}

TEST_F(BaZhenTuHandlersTest, ASampleLayerStandsPassedWithItsChestDueAboveClaimedLayersAndPaysOnce)
{
    Ask<ZevBaZhenTuResp>("initBaZhenTu", ServerAccept{});
    Ask<ZevBattleEndRespExt>("BaZhenTuFightEnd", Gate(0, 1, false)); // a fight of the day spent
    PlayerScope player;
    player.accountId = *session.accountId;
    player.zone = *PlayerStore(*database).CurrentZone(*session.accountId);
    // The values just outside the allowed range of 2 to 8.
    for (int32_t refused : {1, 9})
        EXPECT_FALSE(SetSampleBaZhenTuLayer(*database, player, refused)) << refused;
    const auto set = SetSampleBaZhenTuLayer(*database, player, 3);
    ASSERT_TRUE(set) << set.error().message;

    const auto screen = Ask<ZevBaZhenTuResp>("initBaZhenTu", ServerAccept{});
    ASSERT_EQ(screen.baZhenTuLayers.Count(), 3u);
    EXPECT_EQ(screen.curPassedStorey, 2);
    // One of ten fights was spent before the layer was set, and setting it must not give that
    // fight back.
    EXPECT_EQ(screen.leaveCount, 9) << "the day's fights as they were";
    for (std::size_t below : {0u, 1u})
        EXPECT_EQ(screen.baZhenTuLayers[below]->status, 2) << "claimed";
    const auto& current = *screen.baZhenTuLayers[2];
    EXPECT_TRUE(current.isPassLayer);
    EXPECT_EQ(current.status, 1) << "its chest due";
    // Index 1 is layer 2, below the current one, so its chest counts as claimed.
    EXPECT_FALSE((Ask<ZevBaZhenTuRewardResp>("BahZhenTuLayerReward", LayerReq("1")).success)) << "claimed before";
    const auto paid = Ask<ZevBaZhenTuRewardResp>("BahZhenTuLayerReward", LayerReq("2"));
    EXPECT_TRUE(paid.success);
    ASSERT_FALSE(paid.rewardItems.IsNullOrEmpty());
    // 200 times layer 3, the stored number and not the index 2 that the request names.
    EXPECT_EQ(paid.rewardItems[0]->count, 600);
    EXPECT_FALSE((Ask<ZevBaZhenTuRewardResp>("BahZhenTuLayerReward", LayerReq("2")).success));
    // The step goes to layer 4, index 3, because the sample state has all gates of layer 3 passed.
    EXPECT_EQ(Ask<ZevBaZhenTuResp>("BaZhenTuNextLayer", ServerAccept{}).curPassedStorey, 3);
}

TEST_F(BaZhenTuHandlersTest, EveryArrayHasAConditionAndSomeNameGenerals)
{
    const auto screen = Ask<ZevBaZhenTuResp>("initBaZhenTu", ServerAccept{});
    ASSERT_EQ(screen.baZhenTuLayers.Count(), 1u);
    int32_t naming = 0;
    for (const auto& array : screen.baZhenTuLayers[0]->arrayInfo)
    {
        ASSERT_EQ(array->buffOrDebuffEffects.Count(), 1u);
        const auto& condition = array->buffOrDebuffEffects[0];
        // Without prayers, gates 3 and 7 get types 9 and 10, and the other six get a fraction.
        if (condition->type >= 9)
        {
            ++naming;
            EXPECT_EQ(condition->WuJiangIds().size(), 2u);
        }
        else
            EXPECT_TRUE(condition->Fraction().has_value());
    }
    // Without this count the test would also pass if no gate named a general, as the branch above
    // would never run.
    EXPECT_GT(naming, 0);
}

TEST_F(BaZhenTuHandlersTest, TheFightStartAnswersTheArenaLevelForAnOpenGate)
{
    ZveBaZhenTuFightReq start;
    start.curLayer = 0;
    start.guanQiaId = 3;
    const auto level = Ask<LevelInfo>("BaZhenTuFightStart", start);
    EXPECT_FALSE(level.playerWarrior.IsNull());
    start.curLayer = 1;
    // The gate is open, but index 1 is the second layer and the player is still on the first.
    EXPECT_EQ(Refused("BaZhenTuFightStart", start), 915);
    start.curLayer = 0;
    Ask<ZevBattleEndRespExt>("BaZhenTuFightEnd", Gate(0, 3, true));
    // The same request as the one that succeeded, now refused because the win closed the gate.
    EXPECT_EQ(Refused("BaZhenTuFightStart", start), 929);
}

TEST_F(BaZhenTuHandlersTest, PrayingCostsGoldAndChangesTheGatesConditionsAndSweepsNeedAPassedGate)
{
    const auto before = Ask<ZevBaZhenTuResp>("initBaZhenTu", ServerAccept{});
    // The player has too little gold at first, so the prayer fails without a code and leaves the
    // conditions as they were.
    EXPECT_FALSE((Ask<ZevChangeGateLimitInfoResp>("changeGateLimitInfo", LayerReq("0")).success));
    Store([](PlayerState& s) { s.gold = 12; });
    const auto prayed = Ask<ZevChangeGateLimitInfoResp>("changeGateLimitInfo", LayerReq("0"));
    EXPECT_TRUE(prayed.success);
    // 12 gold less the price of 10.
    EXPECT_EQ(prayed.playerInfo->gold, 2);
    // One prayer moves gate 1 from type 3 to type 4.
    EXPECT_NE(prayed.baZhenTuLayer->arrayInfo[0]->buffOrDebuffEffects[0]->type,
              before.baZhenTuLayers[0]->arrayInfo[0]->buffOrDebuffEffects[0]->type);
    // The 2 gold left would not pay for a prayer, yet the answer is the layer's code: the layer is
    // checked before the gold.
    EXPECT_EQ(Refused("changeGateLimitInfo", LayerReq("1")), 915);

    ZevBaZhenTuSaoDangReq sweep;
    sweep.curLayer = 0;
    sweep.guanQia = 2;
    // The same sweep is sent twice. It is refused while gate 2 is open and answered as a win once
    // a fight has passed that gate.
    EXPECT_EQ(Refused("BaZhenTuSaoDang", sweep), 929);
    Ask<ZevBattleEndRespExt>("BaZhenTuFightEnd", Gate(0, 2, true));
    EXPECT_TRUE((Ask<ZevBattleEndRespExt>("BaZhenTuSaoDang", sweep).resp->isWin));
}
} // namespace zev::devserver
