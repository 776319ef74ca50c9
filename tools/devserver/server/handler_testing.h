#pragma once

// Test-only: the handlers of the development server answered against an in-memory database.

#include "devserver/server/handler_table.h"
#include "devserver/server/session_table.h"
#include "devserver/store/account_store.h"
#include "devserver/store/database.h"
#include "devserver/store/player_store.h"
#include "engine/platform/fs.h"
#include "protocol/codec.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace zev::devserver
{
/// The row keys (first cells) of a shipped table such as "res/tables/skill.csv": what the client can look up.
inline std::set<std::string> ShippedRowKeys(const std::string& table)
{
    std::set<std::string> keys;
    std::istringstream lines(Fs::ReadAllText(table).value_or(""));
    std::string line;
    std::getline(lines, line); // the header
    while (std::getline(lines, line))
        if (!line.empty())
            keys.insert(line.substr(0, line.find(',')));
    return keys;
}

/// An in-memory server database with its zones, the session of one logged-in account, and the handlers a test
/// registers in `table`, each request answered in its own transaction as the server answers it.
class HandlerFixture : public ::testing::Test
{
protected:
    /// Opens the database with its zones (one by default) and, when one is named, logs the account in.
    void Open(const char* account = nullptr,
              const std::vector<ZoneRecord>& zones = {ZoneRecord{1, "zone1", "Zone 1", 0}})
    {
        auto opened = Database::OpenInMemory();
        ASSERT_TRUE(opened);
        database = std::move(*opened);
        accounts = std::make_unique<AccountStore>(*database);
        ASSERT_TRUE(accounts->Prepare(zones));
        if (account)
            LogIn(account);
    }

    /// Logs the account in (made on its first login) and makes the session its own; its id.
    int64_t LogIn(const char* account)
    {
        auto login = accounts->LoginOrCreate(account, "0123456789abcdef0123456789abcdef", "udid", "dev");
        EXPECT_TRUE(login);
        if (!login)
            return 0;
        session.accountId = login->account.id;
        return login->account.id;
    }

    /// The logged-in player's stored gold in "zone1" (his record must be stored there).
    void SetGold(int32_t gold)
    {
        PlayerStore players(*database);
        auto state = players.Load(*session.accountId, "zone1");
        ASSERT_TRUE(state);
        state->gold = gold;
        ASSERT_TRUE(players.Save(*session.accountId, "zone1", *state));
    }

    HandlerReply Answer(std::string_view name, const std::vector<uint8_t>& body, const HeaderList& headers = {})
    {
        return Answer(table, name, body, headers);
    }
    /// The same, from handlers a test registered in a table of its own.
    HandlerReply Answer(const HandlerTable& from, std::string_view name, const std::vector<uint8_t>& body,
                        const HeaderList& headers = {})
    {
        RequestContext context{name,      body,     session,  *accounts, *database, "127.0.0.1", headers,
                               &starters, &newRole, &stamina, nullptr,   &services, now};
        const auto* entry = from.Find(name);
        EXPECT_NE(entry, nullptr) << name;
        return entry ? AnswerInTransaction(entry->handler, context) : HandlerReply::Error(922);
    }
    template <class Reply, class Request> Reply Ask(std::string_view name, const Request& request)
    {
        const HandlerReply answer = Answer(name, Serialize(request));
        EXPECT_FALSE(answer.IsError()) << name << ": " << answer.text;
        Reply reply;
        EXPECT_TRUE(ParseInto(reply, answer.message));
        return reply;
    }
    template <class Request> int32_t Refused(std::string_view name, const Request& request)
    {
        return Answer(name, Serialize(request)).code;
    }

    std::unique_ptr<Database> database;
    std::unique_ptr<AccountStore> accounts;
    Session session;
    HandlerTable table;
    std::vector<GeneralRecord> starters; // a new player's generals, as the server's option gives them
    StaminaRule stamina;                 // a new player's stamina and its cap
    NewRoleStart newRole; // what a role that "confirmNickName" makes starts with; fresh unless a test says
    FeatureServices services;        // what the features offer each other (the weapon models), when a test gives them
    int64_t now = 1'767'268'800'000; // the server's one clock in ms (2026-01-01 12:00 UTC); tests move it
};
} // namespace zev::devserver
