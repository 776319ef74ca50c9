#include "devserver/events/carnival_handlers.h"
#include "devserver/server/handler_testing.h"
#include "core/crypto/base64.h"
#include "protocol/codec.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::devserver
{
namespace
{
class CarnivalHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        Open("zhou");
        session.zone = "zone1";
        CarnivalActivity script;
        script.activityID = 9;
        script.activityType = 4;
        script.title = "Lantern riddles";
        auto activities = CarnivalOfTitles({"Lantern night"});
        activities.push_back(script);
        RegisterCarnivalHandlers(table, activities);
    }

    TotalDataResp List() { return Ask<TotalDataResp>("getActivityList", firstJiaNianHuaReq{}); }

    std::vector<int32_t> Statuses()
    {
        std::vector<int32_t> out;
        const TotalDataResp list = List();
        for (const auto& row : list.rightdata->firstactivitylist[0]->firstsinglelist)
            out.push_back(row->ReceivedStatus);
        return out;
    }

    static rightActivityClickReq Click(int32_t activity, int32_t gift)
    {
        rightActivityClickReq request;
        request.activityID = activity;
        request.giftID = gift;
        return request;
    }
};

TEST_F(CarnivalHandlersTest, TheListCarriesEachActivityWithTheRowsClaimStates)
{
    const TotalDataResp list = List();
    ASSERT_TRUE(list.leftdata && list.rightdata);
    ASSERT_EQ(list.leftdata->leftsingledata.Count(), 2u);
    EXPECT_EQ(list.leftdata->leftsingledata[0]->activityTitle, "Lantern night");
    EXPECT_EQ(list.leftdata->leftsingledata[0]->activityType, 6);
    EXPECT_EQ(list.leftdata->leftsingledata[1]->activityType, 4);
    ASSERT_EQ(list.rightdata->firstactivitylist.Count(), 1u);
    EXPECT_EQ(Statuses(), (std::vector<int32_t>{1, 0}));
}

TEST_F(CarnivalHandlersTest, AReachedRowPaysItsGoldOnceAndAnOpenOneNothing)
{
    const struct
    {
        int32_t gift;
        bool success;
        int32_t status;
        int32_t goldGain;
    } cases[] = {{1, true, 2, 30}, {1, false, 2, 0}, {2, false, 0, 0}};
    int32_t gold = -1;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.gift);
        const auto reply = Ask<ZevGetHuoDongGiftResp>("GetNewAccPayGift", Click(1, c.gift));
        EXPECT_EQ(reply.success, c.success);
        ASSERT_TRUE(reply.gift && reply.playerInfo);
        EXPECT_EQ(reply.gift->ReceivedStatus, c.status);
        if (gold >= 0)
        {
            EXPECT_EQ(reply.playerInfo->gold, gold + c.goldGain);
        }
        gold = reply.playerInfo->gold;
    }
    EXPECT_EQ(Statuses(), (std::vector<int32_t>{2, 0}));
}

TEST_F(CarnivalHandlersTest, AClaimOfAnotherKindOrAnUnknownRowIsRefused)
{
    for (const auto& [name, request] : std::vector<std::pair<std::string, rightActivityClickReq>>{
             {"GetNewDailyPayGift", Click(1, 1)}, {"GetNewAccPayGift", Click(1, 7)}, {"GetNewAccPayGift", Click(5, 1)}})
        EXPECT_NE(Refused(name, request), 0) << name;
    EXPECT_EQ(Statuses(), (std::vector<int32_t>{1, 0}));
}

TEST_F(CarnivalHandlersTest, TheScriptActivitysPayloadIsBase64OfAMessage)
{
    SigleActivityReq request;
    request.type = 4;
    const auto reply = Ask<SigleActivityResp>("getSigleActivity", request);
    EXPECT_EQ(reply.type, 4);
    auto bytes = Base64Decode(reply.datas.str());
    ASSERT_TRUE(bytes);
    SigleActivityReq payload;
    payload.type = 4;
    EXPECT_EQ(*bytes, Serialize(payload));
}
} // namespace
} // namespace zev::devserver
