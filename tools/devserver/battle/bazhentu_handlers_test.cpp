/*
 * Drives the layered gate mode through its requests, with each test playing one account forward so
 * that every step rests on the fights, silver and gold left by the steps before. The first test
 * follows a layer from its opening screen to its reward and on to the next layer, counting fights
 * on the way. The second covers the gold spent on praying and the condition for sweeping a gate.
 * Refusals are checked by their error code, while softer failures arrive as an ordinary reply with
 * success false.
 */
#include "devserver/battle/bazhentu_handlers.h"
#include "devserver/battle/mode_handlers_testing.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"

namespace zev::devserver
{
namespace
{
class BaZhenTuHandlersTest : public ModeHandlersFixture
{
protected:
    void SetUp() override
    {
        ModeHandlersFixture::SetUp();
        RegisterBaZhenTuHandlers(table);
    }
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

TEST_F(BaZhenTuHandlersTest, ALayerPaysOnceAllItsGatesArePassedAndOnlyThenTheNextOneOpens)
{
    const auto screen = Ask<ZevBaZhenTuResp>("initBaZhenTu", ServerAccept{});
    EXPECT_TRUE(screen.isDailyFirst);
    ASSERT_EQ(screen.baZhenTuLayers.Count(), 1u);
    EXPECT_EQ(screen.baZhenTuLayers[0]->arrayInfo.Count(), 3u);
    EXPECT_EQ(Refused("BaZhenTuNextLayer", ServerAccept{}), 929);

    // A lost fight is answered, not refused, and still uses up one of the day's five.
    EXPECT_FALSE((Ask<ZevBattleEndRespExt>("BaZhenTuFightEnd", Gate(1, 1, false)).resp->isWin));
    for (int32_t gate : {1, 2})
        Ask<ZevBattleEndRespExt>("BaZhenTuFightEnd", Gate(1, gate, true));
    // The refused repeat must not count as a fight, or the remaining count checked below would be
    // 0.
    EXPECT_EQ(Refused("BaZhenTuFightEnd", Gate(1, 1, true)), 929); // passed already
    EXPECT_FALSE((Ask<ZevBaZhenTuRewardResp>("BahZhenTuLayerReward", LayerReq("1")).success));
    const auto last = Ask<ZevBattleEndRespExt>("BaZhenTuFightEnd", Gate(1, 3, true));
    EXPECT_EQ(last.playerInfo->silver, 150);

    // The reward adds 200 silver to the 150 earned from the gates, giving 350. A second claim
    // leaves success false.
    const auto paid = Ask<ZevBaZhenTuRewardResp>("BahZhenTuLayerReward", LayerReq("1"));
    EXPECT_TRUE(paid.success);
    EXPECT_EQ(paid.playerInfo->silver, 350);
    EXPECT_FALSE((Ask<ZevBaZhenTuRewardResp>("BahZhenTuLayerReward", LayerReq("1")).success));
    const auto next = Ask<ZevBaZhenTuResp>("BaZhenTuNextLayer", ServerAccept{});
    EXPECT_EQ(next.baZhenTuLayers[0]->layerId, 2);
    EXPECT_EQ(next.curPassedStorey, 1);
    EXPECT_EQ(next.leaveCount, 1); // four of five fought
    // This is the fifth fight. Gate 2 of the new layer is still unpassed, so the next refusal
    // comes from the fight count (930) and not from the gate (929).
    Ask<ZevBattleEndRespExt>("BaZhenTuFightEnd", Gate(2, 1, true));
    EXPECT_EQ(Refused("BaZhenTuFightEnd", Gate(2, 2, true)), 930);
}

TEST_F(BaZhenTuHandlersTest, PrayingCostsGoldAndChangesTheGatesConditionsAndSweepsNeedAPassedGate)
{
    const auto before = Ask<ZevBaZhenTuResp>("initBaZhenTu", ServerAccept{});
    EXPECT_FALSE((Ask<ZevChangeGateLimitInfoResp>("changeGateLimitInfo", LayerReq("1")).success));
    Store([](PlayerState& s) { s.gold = 12; });
    // Of 12 gold 2 are left, so a prayer costs 10.
    const auto prayed = Ask<ZevChangeGateLimitInfoResp>("changeGateLimitInfo", LayerReq("1"));
    EXPECT_TRUE(prayed.success);
    EXPECT_EQ(prayed.playerInfo->gold, 2);
    EXPECT_NE(prayed.baZhenTuLayer->arrayInfo[0]->buffOrDebuffEffects[0]->type,
              before.baZhenTuLayers[0]->arrayInfo[0]->buffOrDebuffEffects[0]->type);
    // Layer 2 is not the current one. The 2 gold left would not pay for a prayer either, so code
    // 915 also shows that the layer is judged before the price.
    EXPECT_EQ(Refused("changeGateLimitInfo", LayerReq("2")), 915);

    ZevBaZhenTuSaoDangReq sweep;
    sweep.curLayer = 1;
    sweep.guanQia = 2;
    EXPECT_EQ(Refused("BaZhenTuSaoDang", sweep), 929);
    // Gate 2 is won while gate 1 is still open, so the gates of a layer can be passed in any
    // order.
    Ask<ZevBattleEndRespExt>("BaZhenTuFightEnd", Gate(1, 2, true));
    EXPECT_TRUE((Ask<ZevBattleEndRespExt>("BaZhenTuSaoDang", sweep).resp->isWin));
}
} // namespace zev::devserver
