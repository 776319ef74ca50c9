/*
 * Checks that main data built for a blank player already carries the main city's rules, which
 * shows that BuildMainData brings them into sysInfo. A few fields stand for the whole set.
 */
#include "devserver/city/main_city_handlers.h"
#include "devserver/compose/main_data_handlers.h"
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
};
} // namespace

TEST_F(MainCityHandlersTest, TheMainDataCarriesTheUnlockLevelsOfTheMainCity)
{
    const Ref<ZevMainPBRespExt> data = BuildMainData(PlayerState{}, "p1");
    // ASSERT stops the test here on a null, since the lines below dereference both data and
    // sysInfo.
    ASSERT_TRUE(data && data->sysInfo);
    EXPECT_EQ(data->sysInfo->otherLevel, 10);
    EXPECT_EQ(data->sysInfo->otherLevelId, 5);
    EXPECT_EQ(data->sysInfo->unlockChat, 12);
    EXPECT_GT(data->sysInfo->maxWuJiangLevel, 0);
    // AddMainCityRules leaves this field alone, so the -1 comes from elsewhere in the building of
    // the record.
    EXPECT_EQ(data->sysInfo->pveLevelId, -1); // the campaign is open from the start
}
} // namespace zev::devserver
