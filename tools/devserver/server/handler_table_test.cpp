/*
 * Tests registration, the startup checks and the answer on a reader. The handlers here mostly
 * answer bare error codes, so the code that comes back tells which handler ran or what it saw.
 * Most cases call an entry's handler directly on an in-memory database, without a transaction; the
 * reader case needs a database file, because its writer and its reader are two connections to the
 * same data.
 */
#include "core/crypto/session_keys_testing.h"
#include "devserver/server/dev_server.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/session_table.h"
#include "devserver/store/account_store.h"
#include "devserver/store/database.h"
#include "engine/base/log.h"
#include "protocol/messages/inventory.h"
#include "protocol/requests/inventory.h"
#include "testing/scoped_temp_dir.h"

#include <gtest/gtest.h>
#include <string>

namespace zev::devserver
{
namespace
{
Handler Answering(int32_t code)
{
    return [code](RequestContext&) { return HandlerReply::Error(code); };
}

// Gives -1 for a name without a handler, a code no handler here answers. The handler is called
// straight from the entry, so the entry's access is not checked.
int32_t AnswerOf(const HandlerTable& table, std::string_view name)
{
    auto database = Database::OpenInMemory();
    EXPECT_TRUE(database);
    AccountStore accounts(**database);
    Session session;
    const HeaderList headers;
    RequestContext context{name, {}, session, accounts, **database, "127.0.0.1", headers};
    const HandlerTable::Entry* entry = table.Find(name);
    return entry ? entry->handler(context).code : -1;
}

TEST(HandlerTableTest, ASecondRegistrationIsRefusedAndTheFirstHandlerKeepsAnswering)
{
    HandlerTable table;
    LogCapture log;
    EXPECT_TRUE(table.Register("ask", Answering(940), Access::Session));
    EXPECT_FALSE(table.Register("ask", Answering(941), Access::Account));
    EXPECT_EQ(AnswerOf(table, "ask"), 940);
    // The refused call asked for Account; Session shows that it changed nothing of the entry, not
    // just that the handler stayed.
    EXPECT_EQ(table.Find("ask")->access, Access::Session);
    EXPECT_EQ(table.Refused(), (std::vector<std::string>{"ask"}));
    EXPECT_TRUE(log.Contains(LogType::Error, "\"ask\""));

    table.ReplaceForTest("ask", Answering(942));
    EXPECT_EQ(AnswerOf(table, "ask"), 942);
    // The replacement named no access, so the default Account took the place of Session: the old
    // entry's settings do not carry over.
    EXPECT_EQ(table.Find("ask")->access, Access::Account);
    // A name never registered is added, and still counts as replaced below.
    table.ReplaceForTest("new", Answering(943));
    EXPECT_EQ(AnswerOf(table, "new"), 943);
    EXPECT_EQ(table.ReplacedForTest(), (std::vector<std::string>{"ask", "new"}));
}

TEST(HandlerTableTest, TheStartupCheckNamesARequestRegisteredTwiceOrReplaced)
{
    struct Case
    {
        const char* what;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*fill)(HandlerTable&);
        const char* error; // empty: the check passes
    };
    const Case cases[] = {
        {"each name once",
         [](HandlerTable& t)
         {
             t.Register("ask", Answering(940));
             t.Register("tell", Answering(941));
         },
         ""},
        {"a name twice",
         [](HandlerTable& t)
         {
             t.Register("ask", Answering(940));
             t.Register("tell", Answering(941));
             t.Register("tell", Answering(942));
         },
         "the request \"tell\" is registered twice"},
        {"a replacement",
         [](HandlerTable& t)
         {
             t.Register("ask", Answering(940));
             t.ReplaceForTest("ask", Answering(941));
         },
         "the request \"ask\" is replaced"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        LogCapture log;
        HandlerTable table;
        c.fill(table);
        const auto checked = table.CheckOneOwnerEach();
        if (*c.error == '\0')
            EXPECT_TRUE(checked);
        else
        {
            ASSERT_FALSE(checked);
            // Looks for a part of the message, so a case may give only its beginning, as the
            // replacement case does.
            EXPECT_NE(checked.error().message.find(c.error), std::string::npos) << checked.error().message;
        }
    }
}

TEST(HandlerTableTest, TheStartupCheckRefusesANameThatNoDescriptorBears)
{
    HandlerTable table;
    EXPECT_TRUE(table.Register(std::string(Requests::UseItem.name), Answering(940)));
    EXPECT_TRUE(table.CheckEveryNameDescribed());
    // Names must match exactly: these differ from "useItem" only in case or by a trailing space.
    // Register accepts them all, and only the check refuses them.
    for (const char* name : {"useitem", "useItem ", "UseItem"})
    {
        SCOPED_TRACE(name);
        HandlerTable misspelt;
        misspelt.Register(name, Answering(940));
        const auto checked = misspelt.CheckEveryNameDescribed();
        ASSERT_FALSE(checked);
        // The quotes belong to the search, so the trailing space of "useItem " has to appear in
        // the message too.
        EXPECT_NE(checked.error().message.find(std::string("\"") + name + "\""), std::string::npos)
            << checked.error().message;
    }
}

TEST(HandlerTableTest, ATypedRegistrationParsesTheDescriptorsRequestRecord)
{
    HandlerTable table;
    // The lambda spells out its return type because RegisterTyped compiles only with exactly
    // ReplyOf of the descriptor's reply; the Failure converts to it. 940 comes back only if the
    // count survived the parsing: another count gives 941, and unreadable bytes 908.
    ASSERT_TRUE(table.RegisterTyped(Requests::UseItem,
                                    [](ZevPackageUseItem& request, RequestContext&) -> ReplyOf<ZevPackageResp>
                                    { return HandlerReply::Error(request.useCount == 3 ? 940 : 941); }));
    ZevPackageUseItem sent;
    sent.useCount = 3;
    // Kept in a variable because the context holds only a span of these bytes.
    const auto body = Serialize(sent);
    auto database = Database::OpenInMemory();
    ASSERT_TRUE(database);
    AccountStore accounts(**database);
    Session session;
    const HeaderList headers;
    RequestContext context{Requests::UseItem.name, body, session, accounts, **database, "127.0.0.1", headers};
    // Looked up by literal text, which also pins the name the descriptor registers under.
    EXPECT_EQ(table.Find("useItem")->handler(context).code, 940);
}

TEST(HandlerTableTest, TheServerRegistersEveryRequestNameOnceAndReplacesNone)
{
    // Made before the server, so that a refusal logged while the server is constructed is caught.
    LogCapture log;
    DevServerOptions options;
    options.constants = testing::FixtureSessionConstants();
    DevServer server(options);
    // The lambda runs only when the expectation fails, and then lists the captured lines to show
    // which name was refused.
    EXPECT_FALSE(log.Contains(LogType::Error, "a second handler")) << [&]
    {
        std::string lines;
        for (const auto& [type, line] : log.entries)
            lines += line + "\n";
        return lines;
    }();
    // The start runs the startup check on the server's own registration.
    auto started = server.Start();
    ASSERT_TRUE(started) << started.error().message;
    server.Stop();
    // False because the server already has a handler of this name. It comes after the start, since
    // a refusal before it would make the startup check fail.
    EXPECT_FALSE(server.Register("PVEBattleEnd", Answering(940)));
    server.Replace("PVEBattleEnd", Answering(940)); // a test may still replace
}
TEST(HandlerTableTest, AnAnswerOnAReaderThatWouldWriteGivesUpWithNothingDone)
{
    ScopedTempDir dir{"zev-handler-table"};
    const auto file = dir.path() / "devserver.sqlite";
    auto writer = Database::Open(file);
    ASSERT_TRUE(writer);
    ASSERT_TRUE((*writer)->ExecuteScript("CREATE TABLE t (v INTEGER); INSERT INTO t VALUES (5);"));
    auto reader = Database::OpenReader(file);
    ASSERT_TRUE(reader);
    AccountStore accounts(**reader);
    Session session;
    const HeaderList headers;
    RequestContext context{"ask", {}, session, accounts, **reader, "127.0.0.1", headers};
    // Carries the value read out in the code: a stored 5 answers 905. A failed query or another
    // number of rows answers 999.
    const auto read = [](RequestContext& c)
    {
        auto rows = c.database.Query("SELECT v FROM t");
        return rows && rows->size() == 1 ? HandlerReply::Error(static_cast<int32_t>(900 + SqlInt(rows->at(0).at(0))))
                                         : HandlerReply::Error(999);
    };
    // Reads first, so that a read is under way when the write is refused. Code 998 would mean that
    // the insert did not throw.
    const auto readThenWrite = [&read](RequestContext& c)
    {
        (void)read(c);
        (void)c.database.Execute("INSERT INTO t VALUES (6)");
        return HandlerReply::Error(998);
    };
    EXPECT_EQ(AnswerOnReader(read, context).code, 905);
    EXPECT_THROW((void)AnswerOnReader(readThenWrite, context), WriteRefused);
    // A transaction left open would make the next BEGIN on this connection fail.
    EXPECT_FALSE((*reader)->InTransaction()) << "its read ended";
    ASSERT_TRUE((*writer)->Execute("UPDATE t SET v = 7"));
    // 900 + 7: the writer's update is seen. 905 would mean that the earlier snapshot was still
    // held.
    EXPECT_EQ(AnswerOnReader(read, context).code, 907) << "the next answer reads afresh";
}
} // namespace
} // namespace zev::devserver
