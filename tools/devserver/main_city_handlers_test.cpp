#include "devserver/account_store.h"
#include "devserver/database.h"
#include "devserver/handler_table.h"
#include "devserver/main_city_handlers.h"
#include "devserver/main_data_handlers.h"
#include "devserver/player_store.h"
#include "devserver/session_table.h"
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
class MainCityHandlersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto opened = Database::OpenInMemory();
        ASSERT_TRUE(opened);
        database = std::move(*opened);
        accounts = std::make_unique<AccountStore>(*database);
        ASSERT_TRUE(accounts->Prepare({ZoneRecord{1, "zone1", "Zone 1", 0}}));
        auto login = accounts->LoginOrCreate("guanyu", "0123456789abcdef0123456789abcdef", "udid", "dev");
        ASSERT_TRUE(login);
        session.accountId = login->account.id;
    }

    TotalDataResp AskActivityList(std::vector<std::string> titles)
    {
        HandlerTable table;
        RegisterMainCityHandlers(table, std::move(titles));
        firstJiaNianHuaReq request;
        const std::vector<uint8_t> body = Serialize(request);
        const HeaderList headers;
        RequestContext context{"getActivityList", body, session, *accounts, *database, "127.0.0.1", headers};
        TotalDataResp reply;
        const auto* entry = table.Find("getActivityList");
        EXPECT_NE(entry, nullptr);
        if (!entry)
            return reply;
        const HandlerReply answer = entry->handler(context);
        EXPECT_FALSE(answer.IsError()) << answer.text;
        EXPECT_TRUE(ParseInto(reply, answer.message));
        return reply;
    }

    std::unique_ptr<Database> database;
    std::unique_ptr<AccountStore> accounts;
    Session session;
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
