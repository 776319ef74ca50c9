#include "devserver/server/session_table.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::devserver
{
namespace
{
std::string OpenOne(SessionTable& table)
{
    auto opened = table.Open(Digest16{}, Digest16{}, "device");
    EXPECT_TRUE(opened);
    return opened ? (*opened)->id : std::string();
}

std::string LogInOne(SessionTable& table, int64_t account)
{
    const std::string id = OpenOne(table);
    table.Find(id)->accountId = account;
    table.LoggedIn(id);
    return id;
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
    // The logged-in ones are bounded too: a fourth login drops the oldest of them.
    const std::string fourth = LogInOne(table, 4);
    EXPECT_FALSE(table.Find(players[0]));
    EXPECT_TRUE(table.Find(players[1]) && table.Find(players[2]) && table.Find(fourth));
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
    table.LoggedIn(second);
    EXPECT_TRUE(table.Find(second));
}
} // namespace
} // namespace zev::devserver
