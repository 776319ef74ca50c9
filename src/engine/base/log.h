#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zev
{
/// The engine's three log channels; warnings and errors are what tests usually capture.
enum class LogType
{
    Log,
    Warning,
    Error,
};

using LogSink = std::function<void(LogType, std::string_view)>;

/// Sends one line to every sink; with no sink installed, warnings and errors go to stderr.
void Log(LogType type, std::string_view message);
void LogInfo(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

/// Returns an id for RemoveLogSink. Sinks are called in the order they were added.
int AddLogSink(LogSink sink);
void RemoveLogSink(int id);

/// Collects every line logged while it lives (a test helper, also used by the quiet batch mode).
class LogCapture final
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// These three and Entries may be asked while other threads still log.
    [[nodiscard]] bool Contains(std::string_view fragment) const;
    [[nodiscard]] bool Contains(LogType type, std::string_view fragment) const;
    [[nodiscard]] int Count(LogType type) const;
    [[nodiscard]] std::vector<std::pair<LogType, std::string>> Entries() const;

    std::vector<std::pair<LogType, std::string>> entries; ///< read it straight once the writing threads are done

private:
    mutable std::mutex mutex; // worker threads log too
    int sinkId = 0;
};
} // namespace zev
