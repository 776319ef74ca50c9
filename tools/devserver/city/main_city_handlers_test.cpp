#include "devserver/city/main_city_handlers.h"
#include "devserver/city/main_data_handlers.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/handler_testing.h"
#include "devserver/server/session_table.h"
#include "devserver/store/account_store.h"
#include "devserver/store/database.h"
#include "devserver/store/player_store.h"
#include "protocol/codec.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/sys_info.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace zev::devserver
{
namespace
{
class MainCityHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override { Open("guanyu"); }

    TotalDataResp AskActivityList(std::vector<std::string> titles)
    {
        table = HandlerTable{}; // each ask with its own titles
        RegisterMainCityHandlers(table, std::move(titles));
        return Ask<TotalDataResp>("getActivityList", firstJiaNianHuaReq{});
    }
};
} // namespace

TEST_F(MainCityHandlersTest, TheCarnivalListHoldsOneEntryPerTitleAndIsEmptyWhenItIsOff)
{
    const TotalDataResp off = AskActivityList({});
    ASSERT_TRUE(off.leftdata);
    EXPECT_EQ(off.leftdata->leftsingledata.Count(), 0u);

    const TotalDataResp on = AskActivityList({"Lantern night", "Dragon boats"});
    ASSERT_TRUE(on.leftdata);
    ASSERT_EQ(on.leftdata->leftsingledata.Count(), 2u);
    EXPECT_EQ(on.leftdata->leftsingledata[1]->activityTitle, "Dragon boats");
    EXPECT_EQ(on.leftdata->leftsingledata[1]->activityID, 2);
}

TEST_F(MainCityHandlersTest, TheMainDataCarriesTheUnlockLevelsOfTheMainCity)
{
    const Ref<ZevMainPBRespExt> data = BuildMainData(PlayerState{}, "p1");
    ASSERT_TRUE(data && data->sysInfo);
    EXPECT_EQ(data->sysInfo->otherLevel, 10);
    EXPECT_EQ(data->sysInfo->otherLevelId, 5);
    EXPECT_EQ(data->sysInfo->unlockChat, 12);
    EXPECT_GT(data->sysInfo->maxWuJiangLevel, 0);
    EXPECT_EQ(data->sysInfo->pveLevelId, -1); // the campaign is open from the start
}
} // namespace zev::devserver
