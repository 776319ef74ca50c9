#pragma once

#include "engine/base/result.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace zev::devserver
{
class Database;

/// The longest title a sample mail takes.
inline constexpr std::size_t MaxSampleMailTitleBytes = 64;

/// {"mail": TITLE}: a new personal mail of that title in the player's mailbox, with one stack of iron as its
/// attachment, sent at `now` (the request's time), so that a session can read it and collect it. The reply's text names the mail.
[[nodiscard]] Result<std::string> PutSampleMail(Database& database, int64_t accountId, const std::string& zone,
                                                const std::string& title, int64_t now);
} // namespace zev::devserver
