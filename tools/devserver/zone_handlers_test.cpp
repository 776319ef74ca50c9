/*
 * Runs the zone handler in process against an in-memory database, with one account that has a role
 * in zone 2 and none in zone 1. A test sends a serialized request through the handler table, then
 * checks the reply together with the session and the stored account, because a successful choice
 * shows in all three.
 */
#include "devserver/account_store.h"
#include "devserver/database.h"
#include "devserver/handler_table.h"
#include "devserver/session_table.h"
#include "devserver/zone_handlers.h"
#include "protocol/codec.h"
#include "protocol/messages/zone.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace zev::devserver
{
namespace
{
class ZoneHandlersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto opened = Database::OpenInMemory();
        ASSERT_TRUE(opened);
        database = std::move(*opened);
        accounts = std::make_unique<AccountStore>(*database);
        ASSERT_TRUE(accounts->Prepare({ZoneRecord{1, "1", "Luoyang", 1}, ZoneRecord{2, "2", "Xuchang", 2}}));
        auto login = accounts->LoginOrCreate("caocao", "0123456789abcdef0123456789abcdef", "", "");
        ASSERT_TRUE(login);
        session.accountId = login->account.id;
        // The role sits in zone 2 alone, so zone 1 must ask for a nickname and zone 2 must not.
        ASSERT_TRUE(accounts->SetRole(login->account.id, "2", "mengde"));
        RegisterZoneHandlers(table);
    }

    HandlerReply Choose(const char* zone, const HeaderList& headers)
    {
        ZevLoginZoneRequest request;
        request.zone = Text(zone);
        const std::vector<uint8_t> body = Serialize(request);
        RequestContext context{"doChooseZone", body, session, *accounts, *database, "127.0.0.1", headers};
        return table.Find("doChooseZone")->handler(context);
    }

    // Declared before accounts, which is built on it, so it is destroyed after the store.
    std::unique_ptr<Database> database;
    std::unique_ptr<AccountStore> accounts;
    Session session;
    HandlerTable table;
};

TEST_F(ZoneHandlersTest, AZoneAsksForANameOnlyWithoutARoleAndNamesThisServer)
{
    const HeaderList headers = {{"Host", "127.0.0.1:4242"}};
    struct Case
    {
        const char* zone;
        bool needNickName;
    };
    // Both cases share one session, so the second also shows that a new choice replaces zone 1.
    for (const Case& c : {Case{"1", true}, Case{"2", false}})
    {
        const HandlerReply answer = Choose(c.zone, headers);
        ASSERT_FALSE(answer.IsError()) << c.zone << ": " << answer.text;
        ZevLoginZoneResponse reply;
        ASSERT_TRUE(ParseInto(reply, answer.message));
        EXPECT_EQ(reply.needNickName, c.needNickName) << c.zone;
        // Port 4242 appears nowhere but in the Host header, so the address must come from the
        // request.
        EXPECT_EQ(reply.url.str(), "http://127.0.0.1:4242/");
        EXPECT_EQ(session.zone, c.zone);
        auto account = accounts->Find(*session.accountId);
        ASSERT_TRUE(account);
        EXPECT_EQ(account->lastZone, c.zone); // the next login preselects it
    }
}

TEST_F(ZoneHandlersTest, AnUnknownZoneIsRefused)
{
    // Zone 9 was not prepared in SetUp; the refusal must leave the session without a zone.
    const HandlerReply answer = Choose("9", {});
    ASSERT_TRUE(answer.IsError());
    EXPECT_EQ(answer.code, 904);
    EXPECT_TRUE(session.zone.empty());
}
} // namespace
} // namespace zev::devserver
