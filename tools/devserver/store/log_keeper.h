#pragma once

#include "devserver/store/database.h"
#include "engine/base/result.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace zev::devserver
{
/// When the write-ahead log is copied back into the file, and when it starts anew.
struct LogLimits
{
    int copyPages = 1000;    ///< the log's growth that is copied into the file, outside the server's lock
    int restartPages = 4000; ///< a log this long is copied whole and emptied, with the readers held back
};

/// The reading connections of a database file and the upkeep of its write-ahead log, for one writer. A log is
/// copied back by a connection of its own, never in a commit; readers that always overlap would keep it from
/// ever starting anew, so a log past `restartPages` holds the readers back (their requests go to the writer)
/// until none is lent, then empties it under the server's lock. Every function may be called from any thread.
class LogKeeper final
{
public:
    /// Runs the step while holding the server's lock (so that the writer is in no transaction).
    using UnderServerLock = std::function<void(const std::function<void()>& step)>;

    explicit LogKeeper(LogLimits limits = {}) : limits(limits) {}

    /// Of a file's writer (whose commits no longer copy the log): opens the copying connection.
    [[nodiscard]] Result<void> Open(const std::filesystem::path& file, Database& writer);
    /// A reader lent to one answer, or null: none open, or held back (the writer answers then).
    [[nodiscard]] std::unique_ptr<Database> TakeReader();
    /// Back from its answer (null: none could be opened).
    void GiveReader(std::unique_ptr<Database> reader);
    /// After an answer, outside the server's lock: copies or empties the log when it is due.
    void AfterAnswer(const UnderServerLock& underLock);
    /// Answers waiting for a reader (for tests).
    [[nodiscard]] std::size_t Waiting();

    static constexpr std::size_t MaxReaders = 4;

private:

    LogLimits limits;
    Database* writer = nullptr;
    std::unique_ptr<Database> copier;
    std::mutex upkeep; // taken by one answer at a time; the others go on
    int copiedAt = 0;  // the log's pages when it was last copied

    // An answer waiting for a reader: handed one (or a place to open one) in the order they came, as each wake of
    // all of them let the luckiest take it and left the others' waits to chance.
    struct Waiter
    {
        std::condition_variable wake;
        std::unique_ptr<Database> handed;
        bool granted = false;  // a place is its own; `handed` is null when it has to open a reader
        bool sentBack = false; // held back: the writer answers it
    };

    std::mutex mutex; // the readers below
    std::filesystem::path file;
    std::vector<std::unique_ptr<Database>> idle;
    std::deque<Waiter*> waiting;
    std::size_t lent = 0;
    bool holdingBack = false;
};
} // namespace zev::devserver
