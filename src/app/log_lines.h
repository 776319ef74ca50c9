#pragma once

#include "app/failure_text.h"
#include "engine/base/log.h"

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zev
{
/// The engine's warnings and errors on the run's error stream, escaped: they may quote the server. While the
/// transport's failures are held (the first connect), its "HTTP ... failed: ..." warnings are kept instead, for the
/// run's own line to say.
class LogLines final
{
public:
    explicit LogLines(std::FILE* err)
        : state(std::make_shared<State>(State{err, false, {}})),
          id(AddLogSink(
              [state = state](LogType type, std::string_view line)
              {
                  if (type == LogType::Log)
                      return;
                  if (state->holding && type == LogType::Warning && line.starts_with("HTTP ") &&
                      line.find(" failed: ") != std::string_view::npos)
                      state->held.emplace_back(line);
                  else
                      Print(state->err, type, line);
              }))
    {
    }
    ~LogLines() { RemoveLogSink(id); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    void HoldTransportFailures() const { state->holding = true; }
    /// Stops holding and hands over what was held: the caller says it, or prints it with PrintWarnings.
    [[nodiscard]] std::vector<std::string> EndHold() const
    {
        state->holding = false;
        return std::exchange(state->held, {});
    }
    void PrintWarnings(const std::vector<std::string>& lines) const
    {
        for (const std::string& line : lines)
            Print(state->err, LogType::Warning, line);
    }

private:
    struct State
    {
        std::FILE* err;
        bool holding;
        std::vector<std::string> held;
    };
    static void Print(std::FILE* err, LogType type, std::string_view line)
    {
        std::fprintf(err, "%s: %s\n", type == LogType::Error ? "error" : "warning", EscapedText(line).c_str());
    }

    std::shared_ptr<State> state;
    int id;
};
} // namespace zev
