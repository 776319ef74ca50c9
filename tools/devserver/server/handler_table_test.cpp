#include "core/crypto/session_keys_testing.h"
#include "devserver/server/dev_server.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/session_table.h"
#include "devserver/store/account_store.h"
#include "devserver/store/database.h"
#include "engine/base/log.h"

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
    EXPECT_EQ(table.Find("ask")->access, Access::Session);
    EXPECT_EQ(table.Refused(), (std::vector<std::string>{"ask"}));
    EXPECT_TRUE(log.Contains(LogType::Error, "\"ask\""));

    table.Replace("ask", Answering(942));
    EXPECT_EQ(AnswerOf(table, "ask"), 942);
    EXPECT_EQ(table.Find("ask")->access, Access::Account);
    table.Replace("new", Answering(943));
    EXPECT_EQ(AnswerOf(table, "new"), 943);
}

TEST(HandlerTableTest, TheServerRegistersEveryRequestNameOnce)
{
    LogCapture log;
    DevServerOptions options;
    options.constants = testing::FixtureSessionConstants();
    DevServer server(options);
    EXPECT_FALSE(log.Contains(LogType::Error, "a second handler")) << [&]
    {
        std::string lines;
        for (const auto& [type, line] : log.entries)
            lines += line + "\n";
        return lines;
    }();
    EXPECT_FALSE(server.Register("PVEBattleEnd", Answering(940)));
    server.Replace("PVEBattleEnd", Answering(940));
}
} // namespace
} // namespace zev::devserver
