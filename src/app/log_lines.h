#pragma once

#include "app/failure_text.h"
#include "engine/base/log.h"

#include <cstdio>
#include <string_view>

namespace zev
{
/// The engine's warnings and errors on the run's error stream, escaped: they may quote the server.
class LogLines final
{
public:
    explicit LogLines(std::FILE* err)
        : id(AddLogSink(
              [err](LogType type, std::string_view line)
              {
                  if (type != LogType::Log)
                      std::fprintf(err, "%s: %s\n", type == LogType::Error ? "error" : "warning",
                                   EscapedText(line).c_str());
              }))
    {
    }
    ~LogLines() { RemoveLogSink(id); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

private:
    int id;
};
} // namespace zev
