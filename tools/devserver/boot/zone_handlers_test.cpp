/*
 * Sends doChooseZone through the handler table and checks the reply, the session and the stored
 * account. One account has a role in zone "2" and none in zone "1", so both answers about naming
 * come from the same login.
 */
#include "devserver/boot/zone_handlers.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/handler_testing.h"
#include "devserver/server/session_table.h"
#include "devserver/store/account_store.h"
#include "devserver/store/database.h"
#include "protocol/codec.h"
#include "protocol/messages/zone.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace zev::devserver
{
namespace
{
class ZoneHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        Open(nullptr, {ZoneRecord{1, "1", "Luoyang", 1}, ZoneRecord{2, "2", "Xuchang", 2}});
        const int64_t id = LogIn("caocao");
        ASSERT_TRUE(id);
        ASSERT_TRUE(accounts->SetRole(id, "2", "mengde"));
        RegisterZoneHandlers(table);
    }

    HandlerReply Choose(const char* zone, const HeaderList& headers)
    {
        ZevLoginZoneRequest request;
        request.zone = Text(zone);
        return Answer("doChooseZone", Serialize(request), headers);
    }
};

TEST_F(ZoneHandlersTest, AZoneAsksForANameOnlyWithoutARoleAndNamesThisServer)
{
    // The port is part of the header, so the expected address shows that the host is passed on
    // whole.
    const HeaderList headers = {{"Host", "127.0.0.1:4242"}};
    struct Case
    {
        const char* zone;
        bool needNickName;
    };
    for (const Case& c : {Case{"1", true}, Case{"2", false}})
    {
        const HandlerReply answer = Choose(c.zone, headers);
        ASSERT_FALSE(answer.IsError()) << c.zone << ": " << answer.text;
        ZevLoginZoneResponse reply;
        ASSERT_TRUE(ParseInto(reply, answer.message));
        EXPECT_EQ(reply.needNickName, c.needNickName) << c.zone;
        EXPECT_EQ(reply.url.str(), "http://127.0.0.1:4242/");
        // The loop uses one session, so the second case also shows that entering a zone replaces
        // the one before.
        EXPECT_EQ(session.zone, c.zone);
        auto account = accounts->Find(*session.accountId);
        ASSERT_TRUE(account);
        EXPECT_EQ(account->lastZone, c.zone); // the next login preselects it
    }
}

TEST_F(ZoneHandlersTest, AnUnknownZoneIsRefused)
{
    const HandlerReply answer = Choose("9", {});
    ASSERT_TRUE(answer.IsError());
    // 904 is the code of ZONE_NOT_EXIST.
    EXPECT_EQ(answer.code, 904);
    // No zone was entered before, so an empty one shows that the refusal did not touch the
    // session.
    EXPECT_TRUE(session.zone.empty());
}
} // namespace
} // namespace zev::devserver
