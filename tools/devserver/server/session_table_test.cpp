#include "devserver/server/session_table.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace zev::devserver
{
namespace
{
std::string OpenOne(SessionTable& table, int64_t now = 0, std::string_view address = "10.0.0.1")
{
    auto opened = table.Open(Digest16{}, Digest16{}, "device", now, address);
    EXPECT_TRUE(opened);
    return opened ? (*opened)->id : std::string();
}

// The server's road: asked, counted, then logged in; the id, or empty when refused.
std::string LogInOne(SessionTable& table, int64_t account, int64_t now = 0, std::string_view address = "10.0.0.1")
{
    const std::string id = OpenOne(table, now, address);
    Session& session = *table.Find(id);
    if (!table.MayLogIn(session, now))
        return {};
    table.LoginTried(session, now);
    session.accountId = account;
    return table.LoggedIn(id, now) ? id : std::string();
}

TEST(SessionTableTest, AFloodOfConnectsDropsOnlyTheSessionsThatNeverLoggedIn)
{
    SessionTable table(3, 4);
    const std::vector<std::string> players = {LogInOne(table, 1), LogInOne(table, 2), LogInOne(table, 3)};
    const std::string waiting = OpenOne(table);
    for (int i = 0; i < 100; ++i)
        (void)OpenOne(table);
    for (const auto& id : players)
        EXPECT_TRUE(table.Find(id)) << id;
    EXPECT_FALSE(table.Find(waiting)); // the oldest anonymous one went
    EXPECT_EQ(table.Count(), 3u + 4u);
}

TEST(SessionTableTest, AFullTableRefusesLoginsUntilASessionIdlesAndThenDropsTheIdlestOnly)
{
    LoginLimits limits;
    limits.idleMs = 1000;
    SessionTable table(3, 8, limits);
    const std::vector<std::string> players = {LogInOne(table, 1, 0), LogInOne(table, 2, 10), LogInOne(table, 3, 20)};
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(LogInOne(table, 100 + i, 500, "10.0.0.9"), "") << i;
    // Even a login that skipped the question pushes no live player out: it is undone.
    const std::string pushy = OpenOne(table, 500);
    table.Find(pushy)->accountId = 99;
    EXPECT_FALSE(table.LoggedIn(pushy, 500));
    EXPECT_FALSE(table.Find(pushy)->accountId);
    for (const auto& id : players)
        EXPECT_TRUE(table.Find(id)) << id;

    // The first two idle; the second was used again at 900, so the first is the idlest and goes.
    SessionTable::Touch(*table.Find(players[1]), 900);
    const std::string newcomer = LogInOne(table, 4, 1500);
    ASSERT_NE(newcomer, "");
    EXPECT_FALSE(table.Find(players[0]));
    EXPECT_TRUE(table.Find(players[1]) && table.Find(players[2]) && table.Find(newcomer));
}

TEST(SessionTableTest, LoginsFromOneAddressAreBoundedWithinTheWindow)
{
    LoginLimits limits;
    limits.perAddress = 3;
    limits.windowMs = 100;
    SessionTable table(64, 64, limits);
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(LogInOne(table, i, 0, "10.0.0.9"), "") << i;
    EXPECT_EQ(LogInOne(table, 10, 50, "10.0.0.9"), "");
    EXPECT_NE(LogInOne(table, 11, 50, "10.0.0.10"), ""); // another address has its own
    EXPECT_NE(LogInOne(table, 12, 100, "10.0.0.9"), ""); // the window has passed
}

TEST(SessionTableTest, ANewLoginOfAnAccountEndsItsOlderSessions)
{
    SessionTable table(8);
    const std::string first = LogInOne(table, 7);
    const std::string other = LogInOne(table, 8);
    const std::string second = LogInOne(table, 7);
    EXPECT_FALSE(table.Find(first));
    EXPECT_TRUE(table.Find(second));
    EXPECT_TRUE(table.Find(other));
    // The same session logging in again keeps itself.
    EXPECT_TRUE(table.LoggedIn(second));
    EXPECT_TRUE(table.Find(second));
}

TEST(SessionTableTest, ANewLoginOfAnAccountTakesTheOlderSessionsPlaceInAFullTable)
{
    SessionTable table(2);
    const std::string first = LogInOne(table, 7);
    const std::string other = LogInOne(table, 8);
    const std::string second = OpenOne(table);
    table.Find(second)->accountId = 7;
    EXPECT_TRUE(table.LoggedIn(second));
    EXPECT_FALSE(table.Find(first));
    EXPECT_TRUE(table.Find(other));
}
} // namespace
} // namespace zev::devserver
