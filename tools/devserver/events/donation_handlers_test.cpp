/*
 * Drives the donation events through the handlers they register, as a client would: init, donate,
 * claim a box, load the ladder. HandlerFixture supplies the table, session and database that all
 * cases share, so Start has to run before the first Ask. Replies are checked against each other,
 * and Stored checks some totals in the tables themselves. The cases lean on a new account's
 * starting stock, which is worth 200 points to the straw boat and 225 to the snowman.
 */
#include "devserver/events/donation_handlers.h"
#include "devserver/server/handler_testing.h"
#include "devserver/store/account_store.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"

#include <gtest/gtest.h>
#include <string>

namespace zev::devserver
{
namespace
{
class DonationHandlersTest : public HandlerFixture
{
protected:
    // Opens the account first, then registers the events and puts the session in a zone; the
    // totals and donors belong to that zone.
    void Start(bool running)
    {
        Open("zhou");
        RegisterDonationHandlers(table, running);
        session.zone = "zone1";
    }
    // Asks the init for the activity id before claiming, so the reply's status depends on the box
    // and the event's state and not on a wrong id.
    CaoChuanJieJianTarfgerRewardResp Claim(int32_t id)
    {
        CaoChuanJieJianTargertRewardReq req;
        req.activityID = Ask<CaoChuanJieJianInitResp>("arrowByGrasShipInit", ServerAccept{}).activityID;
        req.id = id;
        return Ask<CaoChuanJieJianTarfgerRewardResp>("arrowByGrasShipActivityReward", req);
    }
    // Gives the first column of the first row, or -1 when the query fails or finds no row, so a
    // missing row is not mistaken for a total of 0.
    int64_t Stored(const char* sql)
    {
        auto rows = database->Query(sql);
        return rows && !rows->empty() ? SqlInt((*rows)[0][0]) : -1;
    }
};

TEST_F(DonationHandlersTest, ADonationTakesTheHeldItemsAndRaisesBothTotals)
{
    Start(true);
    const auto init = Ask<CaoChuanJieJianInitResp>("arrowByGrasShipInit", ServerAccept{});
    ASSERT_TRUE(init.timesup);
    EXPECT_EQ(init.rewards.Count(), 4u);
    EXPECT_EQ(init.singleReward.Count(), 2u);
    EXPECT_EQ(init.curCount, 0);

    ServerAccept named;
    named.accStr = Text("someone-else"); // the player is the session's whatever the request names
    const auto donated = Ask<BuildCaoChuanJieJianResp>("arrowByGrasShipDonate", named);
    EXPECT_EQ(donated.status, 0);
    EXPECT_EQ(donated.curCount, 200) << "the starting twenty materials at 10 points";
    EXPECT_EQ(donated.myBuildCount, 200);
    ASSERT_EQ(donated.packageItems.Count(), 1u);
    EXPECT_EQ(donated.packageItems[0]->count, 0);
    // A total of 200 reaches the first box (1) and falls short of the third (0).
    EXPECT_EQ(donated.rewardsItem[0]->status, 1);
    EXPECT_EQ(donated.rewardsItem[2]->status, 0);
    EXPECT_EQ(Stored("SELECT total FROM donation_totals WHERE event = 'CaoChuanJieJian'"), 200);
    EXPECT_EQ(Stored("SELECT total FROM donation_donors WHERE event = 'CaoChuanJieJian'"), 200);

    const auto again = Ask<BuildCaoChuanJieJianResp>("arrowByGrasShipDonate", ServerAccept{});
    EXPECT_EQ(again.status, 3) << "nothing left to hand in";
    EXPECT_EQ(again.curCount, 200);
}

TEST_F(DonationHandlersTest, EachReachedBoxPaysOnce)
{
    Start(true);
    (void)Ask<BuildCaoChuanJieJianResp>("arrowByGrasShipDonate", ServerAccept{});
    // The reply carries the player record even when nothing is paid, so a request with default
    // fields serves to read the gold before the claims.
    const int32_t goldBefore =
        Ask<CaoChuanJieJianTarfgerRewardResp>("arrowByGrasShipActivityReward", CaoChuanJieJianTargertRewardReq{})
            .playerInfo->gold;
    struct Case
    {
        int32_t id;
        int32_t status;
        int32_t gold;
    };
    // The order matters, because gold is the gain since goldBefore and not per claim: box 1 pays
    // 20, its repeat answers 2 and leaves the gain at 20, box 3 is not reached, and box 9 does not
    // exist; both answer 3.
    constexpr Case cases[] = {{1, 0, 20}, {1, 2, 20}, {3, 3, 20}, {9, 3, 20}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        const auto reply = Claim(c.id);
        EXPECT_EQ(reply.status, c.status);
        EXPECT_EQ(reply.playerInfo->gold - goldBefore, c.gold);
    }
    // Claiming another box must still list box 1 as taken.
    EXPECT_EQ(Claim(2).rewards[0]->status, 2);
}

TEST_F(DonationHandlersTest, TheLadderRanksTheZonesDonorsByTheirTotals)
{
    Start(true);
    table.RegisterTyped<ZevRankReq>("LoadLadder", [](ZevRankReq& req, RequestContext& context)
                                    { return DonationLadder(req.rankType, req.count, context); });
    ZevRankReq req;
    req.rankType = CaoChuanJieJianRankType;
    req.count = 10;
    EXPECT_EQ(Ask<ZevRankResp>("LoadLadder", req).myRank, 0) << "no donation yet";
    (void)Ask<BuildCaoChuanJieJianResp>("arrowByGrasShipDonate", ServerAccept{});
    // Kept before LogIn changes the session to the second player; the ladder's first entry is
    // compared with it.
    const int64_t first = session.accountId.value_or(0);
    LogIn("wang");
    // Both players must donate in the same zone for the common total to read 200 + 200 = 400.
    session.zone = "zone1";
    EXPECT_EQ(Ask<BuildCaoChuanJieJianResp>("arrowByGrasShipDonate", ServerAccept{}).curCount, 400);
    const auto ladder = Ask<ZevRankResp>("LoadLadder", req);
    ASSERT_EQ(ladder.infos.Count(), 2u);
    EXPECT_EQ(ladder.myRank, 2) << "ties go to the earlier account";
    EXPECT_EQ(ladder.infos[0]->val, 200);
    EXPECT_EQ(ladder.infos[0]->playerBaseInfo->playerID.str(), PlayerIdOf(first));
}

TEST_F(DonationHandlersTest, AnEndedEventAnswersTimeOut)
{
    Start(false);
    EXPECT_FALSE(Ask<CaoChuanJieJianInitResp>("arrowByGrasShipInit", ServerAccept{}).timesup);
    EXPECT_EQ(Ask<BuildCaoChuanJieJianResp>("arrowByGrasShipDonate", ServerAccept{}).status, 1);
    EXPECT_EQ(Claim(1).status, 1);
    // COUNT gives a row even for an empty table, so 0 here proves that the refused donation wrote
    // no total, while -1 would mean a failed query.
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM donation_totals"), 0);
}
TEST_F(DonationHandlersTest, TheSnowmanAndTheArmyKeepTheirOwnTotalsChestsAndLadders)
{
    Start(true);
    table.RegisterTyped<ZevRankReq>("LoadLadder", [](ZevRankReq& req, RequestContext& context)
                                    { return DonationLadder(req.rankType, req.count, context); });
    const auto snow = Ask<SnowmanInitResp>("SnowManInit", ServerAccept{});
    ASSERT_TRUE(snow.timesup);
    EXPECT_EQ(snow.rewards.Count(), 4u);
    EXPECT_EQ(snow.singleReward.Count(), 3u);
    EXPECT_EQ(snow.rankRewards.Count(), 3u);

    const auto built = Ask<BuildSnowManResp>("BuildSnowMan", ServerAccept{});
    EXPECT_EQ(built.status, 0);
    EXPECT_EQ(built.curCount, 225) << "twenty materials at 10 points and five stamina pills at 5";
    EXPECT_EQ(built.rewardsItem[0]->status, 1);
    EXPECT_EQ(Stored("SELECT total FROM donation_totals WHERE event = 'Snowman'"), 225);
    EXPECT_EQ(Ask<DaYanSanJunInitResp>("allOfTheArmedForcesInit", ServerAccept{}).curCount, 0)
        << "the army counts apart";
    EXPECT_EQ(Ask<BuildDaYanSanJunResp>("allOfTheArmedForcesDonate", ServerAccept{}).status, 3)
        << "the snowman took every held material";

    SnowManTargertRewardReq claim;
    claim.activityID = snow.activityID;
    claim.id = 1;
    const auto first = Ask<SnowManTarfgerRewardResp>("RewardSnowMan", claim);
    EXPECT_EQ(first.status, 0);
    EXPECT_EQ(first.rewards[0]->status, 2);
    // The same request again: the first claim's status 0 turns into 2, already taken.
    EXPECT_EQ(Ask<SnowManTarfgerRewardResp>("RewardSnowMan", claim).status, 2);
    DaYanSanJunTargertRewardReq armyClaim;
    armyClaim.activityID = Ask<DaYanSanJunInitResp>("allOfTheArmedForcesInit", ServerAccept{}).activityID;
    armyClaim.id = 1;
    EXPECT_EQ(Ask<DaYanSanJunTarfgerRewardResp>("allOfTheArmedForcesActivityReward", armyClaim).status, 3)
        << "the army's total has not reached its first box";
    // The box id is still 1, which the snowman has already paid; status 1 and not 2 shows that the
    // activity id is checked before the claim.
    claim.activityID = armyClaim.activityID;
    EXPECT_EQ(Ask<SnowManTarfgerRewardResp>("RewardSnowMan", claim).status, 1) << "another event's id";

    struct Case
    {
        int32_t rankType;
        size_t donors;
    };
    // Only the snowman got a donation; the army's was refused with status 3, and that must not
    // leave a donor with nothing on its ladder.
    constexpr Case cases[] = {{SnowmanRankType, 1}, {DaYanSanJunRankType, 0}, {CaoChuanJieJianRankType, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.rankType);
        ZevRankReq req;
        req.rankType = c.rankType;
        req.count = 10;
        EXPECT_EQ(Ask<ZevRankResp>("LoadLadder", req).infos.Count(), c.donors);
    }
}
} // namespace
} // namespace zev::devserver
