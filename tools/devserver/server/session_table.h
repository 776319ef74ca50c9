#pragma once

#include "core/crypto/session_keys.h"
#include "engine/base/result.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zev::devserver
{
/// One client's session: made by a proved first connect, bound to an account by a login.
struct Session
{
    std::string id; // the cookie the client sends in its "Session" header
    Digest16 key{}; // enciphers and deciphers every later body
    Digest16 iv{};
    std::string deviceId;
    std::optional<int64_t> accountId; // set by a login
    std::string accountName;
    std::string zone;                     // the zone entered by "doChooseZone"; empty before
    std::string firstWujiang;             // the first general a new role chose ("confirmFirstWujiang"); empty before
    std::vector<std::string> askedBefore; // the reads-first requests the session sent: a first one may well write
};

/// The live sessions, oldest dropped first once the table is full. Not thread-safe.
class SessionTable final
{
public:
    explicit SessionTable(std::size_t capacity) : capacity(capacity) {}

    /// A new session under a fresh random id.
    [[nodiscard]] Result<Session*> Open(const Digest16& key, const Digest16& iv, std::string deviceId);
    /// Null for an unknown id (also "null", the cookie before a session exists).
    [[nodiscard]] Session* Find(std::string_view id);
    void Close(std::string_view id);
    [[nodiscard]] std::size_t Count() const { return sessions.size(); }
    /// The first live session that matches, or null.
    [[nodiscard]] const Session* FindIf(const std::function<bool(const Session&)>& match) const;

private:
    std::size_t capacity;
    std::map<std::string, Session, std::less<>> sessions;
    std::deque<std::string> order; // ids by age; may name sessions already closed
};
} // namespace zev::devserver
