/*
 * Lends reading connections to answers and copies or empties the write-ahead log between them.
 * `mutex` guards the lending and is not held while a database is opened, copied or restarted;
 * `upkeep` guards the copier and the log's bookkeeping. Where both are held, `upkeep` is taken
 * first, so the two cannot deadlock. AfterAnswer steers later TakeReader calls through
 * `holdingBack`.
 */
#include "devserver/store/log_keeper.h"

#include "engine/base/log.h"

namespace zev::devserver
{
Result<void> LogKeeper::Open(const std::filesystem::path& databaseFile, Database& writerOfFile)
{
    auto opened = Database::Open(databaseFile);
    if (!opened)
        return opened.error();
    // Comes after the check: a failed open returns with the writer unchanged.
    writerOfFile.LeaveCheckpoints();
    std::lock_guard guard(upkeep);
    copier = std::move(*opened);
    writer = &writerOfFile;
    std::lock_guard lock(mutex);
    file = databaseFile;
    return {};
}

std::unique_ptr<Database> LogKeeper::TakeReader()
{
    std::filesystem::path opening;
    {
        std::unique_lock lock(mutex);
        if (file.empty() || holdingBack)
            return nullptr;
        // More readers would only share the cores and the log's read marks.
        if (lent < MaxReaders && waiting.empty())
        {
            // Counted before a connection exists, so openings under way outside the lock still
            // count towards MaxReaders.
            ++lent;
            if (!idle.empty())
            {
                std::unique_ptr<Database> reader = std::move(idle.back());
                idle.pop_back();
                return reader;
            }
        }
        else
        {
            Waiter self;
            waiting.push_back(&self);
            self.wake.wait(lock, [&self] { return self.granted || self.sentBack; });
            if (self.sentBack)
                return nullptr;
            if (self.handed)
                return std::move(self.handed);
        }
        opening = file;
    }
    auto opened = Database::OpenReader(opening);
    if (!opened)
    {
        LogError("devserver: " + opened.error().message);
        // Gives up the place counted for this call; otherwise `lent` could never return to 0 and
        // the log would not be emptied.
        GiveReader(nullptr);
        return nullptr;
    }
    return std::move(*opened);
}

void LogKeeper::GiveReader(std::unique_ptr<Database> reader)
{
    std::lock_guard lock(mutex);
    if (!waiting.empty())
    {
        // Its place passes to the oldest waiter; null hands the place alone (that one opens a reader).
        Waiter* next = waiting.front();
        waiting.pop_front();
        next->handed = std::move(reader);
        next->granted = true;
        // Notified under the lock: the waiter lives on its thread's stack and cannot leave before
        // the lock is free.
        next->wake.notify_one();
        return;
    }
    --lent;
    if (reader)
        idle.push_back(std::move(reader));
}

std::size_t LogKeeper::Waiting()
{
    std::lock_guard lock(mutex);
    return waiting.size();
}

void LogKeeper::AfterAnswer(const UnderServerLock& underLock)
{
    std::unique_lock guard(upkeep, std::try_to_lock);
    if (!guard || !copier)
        return;
    const int pages = writer->WalPages();
    if (pages < copiedAt)
        copiedAt = 0; // the writer started the log anew
    // With copyPages 1000, a log copied at 1200 pages is next copied at 2200, even if that copy
    // failed.
    if (pages - copiedAt >= limits.copyPages)
    {
        if (auto copied = copier->Checkpoint(); !copied)
            LogError("devserver: " + copied.error().message);
        copiedAt = pages;
    }
    if (pages < limits.restartPages)
        return;
    bool noneLent = false;
    {
        std::lock_guard lock(mutex);
        holdingBack = true;
        // A request waiting for a reader goes to the writer instead.
        for (Waiter* sent : waiting)
        {
            sent->sentBack = true;
            sent->wake.notify_one();
        }
        waiting.clear();
        noneLent = lent == 0;
    }
    if (!noneLent)
        return; // the answer that gives back the last reader tries again
    underLock(
        [this]
        {
            if (auto restarted = writer->RestartLog(); !restarted)
                LogError("devserver: " + restarted.error().message);
        });
    copiedAt = 0;
    // Lending resumes after a failed restart too; an answer that still finds the log too long
    // holds readers back again.
    std::lock_guard lock(mutex);
    holdingBack = false;
}
} // namespace zev::devserver
