#pragma once

#include <string_view>

namespace zev::devserver
{
/// The whole schema of `SchemaVersion` and the rows its migrations seed, as one script: a new database is made
/// with it in one step instead of by replaying every migration.
[[nodiscard]] std::string_view LatestSchema();
} // namespace zev::devserver
