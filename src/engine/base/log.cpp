/*
 * Sends log lines to a process-wide table of sinks guarded by one mutex. Log copies the sinks
 * under the lock and calls them after releasing it. LogCapture is one such sink: it registers
 * itself for its lifetime and stores lines under its own mutex, which its queries take too.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <mutex>

namespace zev
{
namespace
{
struct SinkTable
{
    std::mutex mutex;
    std::vector<std::pair<int, LogSink>> sinks;
    int nextId = 1;
};

SinkTable& Table()
{
    // Built on first use, so code that logs during static initialization still finds a constructed
    // table.
    static SinkTable table;
    return table;
}
} // namespace

void Log(LogType type, std::string_view message)
{
    auto& table = Table();
    std::vector<LogSink> sinks;
    {
        std::lock_guard lock(table.mutex);
        for (const auto& entry : table.sinks)
            sinks.push_back(entry.second);
    }
    if (sinks.empty())
    {
        // Plain lines are dropped here. The length is passed to the print because a string_view
        // need not end in a null character.
        if (type != LogType::Log)
            std::fprintf(stderr, "%s: %.*s\n", type == LogType::Error ? "error" : "warning",
                         static_cast<int>(message.size()), message.data());
        return;
    }
    // Called outside the lock: a sink may log or add sinks itself.
    for (const auto& sink : sinks)
        sink(type, message);
}

void LogInfo(std::string_view message)
{
    Log(LogType::Log, message);
}

void LogWarning(std::string_view message)
{
    Log(LogType::Warning, message);
}

void LogError(std::string_view message)
{
    Log(LogType::Error, message);
}

int AddLogSink(LogSink sink)
{
    auto& table = Table();
    std::lock_guard lock(table.mutex);
    // Ids count up from 1 and are not handed out again after a removal, so an old id cannot remove
    // a newer sink.
    const int id = table.nextId++;
    table.sinks.emplace_back(id, std::move(sink));
    return id;
}

void RemoveLogSink(int id)
{
    auto& table = Table();
    std::lock_guard lock(table.mutex);
    // An unknown id removes nothing.
    std::erase_if(table.sinks, [id](const auto& entry) { return entry.first == id; });
}

LogCapture::LogCapture()
{
    sinkId = AddLogSink([this](LogType type, std::string_view message) {
        std::lock_guard guard(mutex);
        // Copies the text into a string, since the view may not outlive the call.
        entries.emplace_back(type, message);
    });
}

LogCapture::~LogCapture()
{
    RemoveLogSink(sinkId);
    // A worker's last line, written under the lock, is seen before the lines go.
    const std::lock_guard guard(mutex);
}

// The match is case-sensitive, and an empty fragment matches as soon as one line is stored.
bool LogCapture::Contains(std::string_view fragment) const
{
    const std::lock_guard guard(mutex);
    for (const auto& entry : entries)
        if (entry.second.find(fragment) != std::string::npos)
            return true;
    return false;
}

bool LogCapture::Contains(LogType type, std::string_view fragment) const
{
    const std::lock_guard guard(mutex);
    for (const auto& entry : entries)
        if (entry.first == type && entry.second.find(fragment) != std::string::npos)
            return true;
    return false;
}

int LogCapture::Count(LogType type) const
{
    const std::lock_guard guard(mutex);
    int n = 0;
    for (const auto& entry : entries)
        n += entry.first == type ? 1 : 0;
    return n;
}

std::vector<std::pair<LogType, std::string>> LogCapture::Entries() const
{
    const std::lock_guard guard(mutex);
    // The copy is made before the guard unlocks, so the caller's list stays fixed while others
    // log.
    return entries;
}
} // namespace zev
