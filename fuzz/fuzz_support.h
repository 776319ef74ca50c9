#pragma once

// Shared by the fuzz targets: silences the log (a rejected input logs its reason; printing every one
// would slow the run to a crawl and bury libFuzzer's own report).
#include "engine/base/log.h"

#include <string_view>

namespace zev::fuzz
{
inline void SilenceLog()
{
    static const int sink = AddLogSink([](LogType, std::string_view) {});
    (void)sink;
}
} // namespace zev::fuzz
