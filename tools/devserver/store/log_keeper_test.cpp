#include "devserver/store/log_keeper.h"
#include "testing/scoped_temp_dir.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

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
TEST(LogKeeperTest, AnswersWaitingForAReaderGetOneInTheOrderTheyAsked)
{
    const ScopedTempDir temp("zev-log-keeper");
    const std::filesystem::path file = temp.path() / "log.sqlite";
    auto writer = Database::Open(file);
    ASSERT_TRUE(writer) << writer.error().message;
    LogKeeper keeper;
    ASSERT_TRUE(keeper.Open(file, **writer));
    std::vector<std::unique_ptr<Database>> held;
    for (std::size_t i = 0; i < LogKeeper::MaxReaders; ++i)
    {
        held.push_back(keeper.TakeReader());
        ASSERT_TRUE(held.back());
    }

    // Each waiter notes its turn and passes its reader on: the next one can only have it from there.
    constexpr int Waiters = 6;
    std::mutex noting;
    std::vector<int> order;
    std::vector<std::thread> threads;
    for (int i = 0; i < Waiters; ++i)
    {
        threads.emplace_back(
            [&, i]
            {
                std::unique_ptr<Database> reader = keeper.TakeReader();
                {
                    std::lock_guard lock(noting);
                    order.push_back(reader ? i : -1);
                }
                keeper.GiveReader(std::move(reader));
            });
        while (keeper.Waiting() != static_cast<std::size_t>(i) + 1) // the next one asks only after this one waits
            std::this_thread::yield();
    }
    keeper.GiveReader(std::move(held.back()));
    held.pop_back();
    for (auto& t : threads)
        t.join();
    std::vector<int> expected;
    for (int i = 0; i < Waiters; ++i)
        expected.push_back(i);
    EXPECT_EQ(order, expected);
    EXPECT_EQ(keeper.Waiting(), 0u);

    // All given back, every place is free again.
    for (auto& reader : held)
        keeper.GiveReader(std::move(reader));
    held.clear();
    for (std::size_t i = 0; i < LogKeeper::MaxReaders; ++i)
    {
        held.push_back(keeper.TakeReader());
        EXPECT_TRUE(held.back());
    }
    EXPECT_EQ(keeper.Waiting(), 0u);
    for (auto& reader : held)
        keeper.GiveReader(std::move(reader));
}
} // namespace
} // namespace zev::devserver
