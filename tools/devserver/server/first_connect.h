#pragma once

#include "core/crypto/session_keys.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zev
{
struct ConnectServer;
}

namespace zev::devserver
{
class SessionTable;

/// The headers of a first connect that decide what becomes of the session it names.
struct FirstConnectHeaders
{
    std::string_view session; ///< the "Session" header: the client's earlier session, or "null"
    std::string_view sign;    ///< the "sign" header, empty without one
    std::string_view zoneTag; ///< the "zoneTag" header
    bool includeOther = false;
};

/// Answers "firstConnect": deciphers the request under the default key, proves its certificate,
/// opens a session under the client's key and returns the whole reply body: the session id, the IV
/// echo and the switches, enciphered under the new key, or an error status byte with its text. The
/// session the "Session" header names ends only when the sign is made under that session's own key:
/// the default key is everyone's, so a connect signed under it (or unsigned) ends nobody's session.
[[nodiscard]] std::vector<uint8_t> AnswerFirstConnect(std::span<const uint8_t> body, const FirstConnectHeaders& headers,
                                                      const SessionConstants& constants, const ConnectServer& switches,
                                                      SessionTable& sessions, int64_t now = 0,
                                                      std::string_view address = {});
} // namespace zev::devserver
