#pragma once

// The fixture of the challenge-mode and PVP handler tests.

#include "devserver/account_store.h"
#include "devserver/database.h"
#include "devserver/handler_table.h"
#include "devserver/player_store.h"
#include "devserver/session_table.h"
#include "protocol/codec.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace zev::devserver
{
/// An in-memory server database with one logged-in player owning three generals, and the handlers a test registers.
class ModeHandlersFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto opened = Database::OpenInMemory();
        ASSERT_TRUE(opened);
        database = std::move(*opened);
        accounts = std::make_unique<AccountStore>(*database);
        ASSERT_TRUE(accounts->Prepare({ZoneRecord{1, "zone1", "Zone 1", 0}}));
        first = Login("liubei");
    }

    int64_t Login(const char* name)
    {
        auto login = accounts->LoginOrCreate(name, "0123456789abcdef0123456789abcdef", "udid", "dev");
        EXPECT_TRUE(login);
        session.accountId = login->account.id;
        Store([](PlayerState& s) { s.generals = {{"wj_guanyu"}, {"wj_zhangfei"}, {"wj_zhaoyun"}}; });
        return login->account.id;
    }
    void Store(const std::function<void(PlayerState&)>& change)
    {
        PlayerStore players(*database);
        auto zone = players.CurrentZone(*session.accountId);
        ASSERT_TRUE(zone);
        auto state = players.Load(*session.accountId, *zone);
        ASSERT_TRUE(state);
        change(*state);
        ASSERT_TRUE(players.Save(*session.accountId, *zone, *state));
    }

    HandlerReply Answer(std::string_view name, const std::vector<uint8_t>& body)
    {
        const HeaderList headers;
        RequestContext context{name, body, session, *accounts, *database, "127.0.0.1", headers};
        const auto* entry = table.Find(name);
        EXPECT_NE(entry, nullptr) << name;
        return entry ? entry->handler(context) : HandlerReply::Error(922);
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
    int64_t first = 0;
};
} // namespace zev::devserver
