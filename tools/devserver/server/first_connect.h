#pragma once

#include "core/crypto/session_keys.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace zev
{
struct ConnectServer;
}

namespace zev::devserver
{
class SessionTable;

/// Answers "firstConnect": deciphers the request under the default key, proves its certificate,
/// opens a session under the client's key (closing the one the "Session" header names) and returns
/// the whole reply body: the session id, the IV echo and the switches, enciphered under the new key,
/// or an error status byte with its text.
[[nodiscard]] std::vector<uint8_t> AnswerFirstConnect(std::span<const uint8_t> body, std::string_view previousSession,
                                                      bool includeOther, const SessionConstants& constants,
                                                      const ConnectServer& switches, SessionTable& sessions);
} // namespace zev::devserver
