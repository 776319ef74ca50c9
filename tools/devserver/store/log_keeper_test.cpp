#include "devserver/store/log_keeper.h"
#include "testing/scoped_temp_dir.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace zev::devserver
{
namespace
{
TEST(LogKeeperTest, ALogThatOverlappingReadersKeepFromRestartingIsEmptiedOnceTheyAreHeldBack)
{
    const ScopedTempDir temp("zev-log-keeper");
    const std::filesystem::path file = temp.path() / "log.sqlite";
    auto writer = Database::Open(file);
    ASSERT_TRUE(writer) << writer.error().message;
    Database& db = **writer;
    ASSERT_TRUE(db.ExecuteScript("CREATE TABLE rows (data BLOB);"));
    LogLimits limits;
    limits.copyPages = 20;
    limits.restartPages = 200;
    LogKeeper keeper(limits);
    ASSERT_TRUE(keeper.Open(file, db));
    const auto underLock = [](const std::function<void()>& step) { step(); };

    // Each round's reader starts before the round's commits and ends after them, so one always holds a snapshot
    // of the log when it is copied: on its own the log would never start anew.
    int mostPages = 0;
    std::unique_ptr<Database> previous;
    for (int round = 0; round < 30; ++round)
    {
        SCOPED_TRACE(round);
        std::unique_ptr<Database> reader = keeper.TakeReader();
        if (reader)
        {
            ASSERT_TRUE(reader->Execute("BEGIN"));
            ASSERT_TRUE(reader->Query("SELECT count(*) FROM rows"));
        }
        ASSERT_TRUE(db.Execute("BEGIN"));
        for (int i = 0; i < 40; ++i)
            ASSERT_TRUE(db.Execute("INSERT INTO rows (data) VALUES (randomblob(3000))"));
        ASSERT_TRUE(db.Execute("COMMIT"));
        mostPages = std::max(mostPages, db.WalPages());
        if (previous)
        {
            ASSERT_TRUE(previous->Execute("COMMIT"));
            keeper.GiveReader(std::move(previous));
        }
        keeper.AfterAnswer(underLock);
        previous = std::move(reader);
    }
    if (previous)
    {
        ASSERT_TRUE(previous->Execute("COMMIT"));
        keeper.GiveReader(std::move(previous));
    }
    keeper.AfterAnswer(underLock);
    // A round writes about 40 pages: the log never grows much past the restart bound.
    EXPECT_LT(mostPages, limits.restartPages + 100);
    std::error_code error;
    const auto logBytes = std::filesystem::file_size(file.string() + "-wal", error);
    EXPECT_LT(logBytes, std::uintmax_t(limits.restartPages + 100) * 4096);
    // What was written is all there.
    auto count = db.Query("SELECT count(*) FROM rows");
    ASSERT_TRUE(count);
    EXPECT_EQ(SqlInt((*count)[0][0]), 30 * 40);
    // Readers are lent again once the log was emptied.
    auto reader = keeper.TakeReader();
    EXPECT_TRUE(reader);
    keeper.GiveReader(std::move(reader));
}
} // namespace
} // namespace zev::devserver
