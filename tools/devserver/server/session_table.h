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
    /// The session's last answer given by the writer, for a retry of that request ("Retry": "True", the same
    /// "Timestamp" and body): the client resends a request whose answer it did not get, and that must not act twice.
    struct KeptAnswer
    {
        std::string name, timestamp, bodyDigest;
        int httpStatus = 200;
        std::vector<uint8_t> body;
        bool sealed = false; // the body is a plain reply still to be enciphered under the session key
    };
    std::optional<KeptAnswer> lastAnswer;
};

/// The live sessions. Those not logged in and those logged in are bounded apart, each dropping its oldest once
/// full, so that a flood of first connects never pushes a player out. Not thread-safe.
class SessionTable final
{
public:
    /// `anonymousCapacity` 0: as many as `capacity`.
    explicit SessionTable(std::size_t capacity, std::size_t anonymousCapacity = 0)
        : capacity(capacity), anonymousCapacity(anonymousCapacity == 0 ? capacity : anonymousCapacity)
    {
    }

    /// A new session under a fresh random id.
    [[nodiscard]] Result<Session*> Open(const Digest16& key, const Digest16& iv, std::string deviceId);
    /// Null for an unknown id (also "null", the cookie before a session exists).
    [[nodiscard]] Session* Find(std::string_view id);
    void Close(std::string_view id);
    /// The session has just logged in to its `accountId`: it counts among the logged-in ones from now on (their
    /// oldest is dropped when they are more than the capacity), and every other session of that account ends.
    void LoggedIn(std::string_view id);
    [[nodiscard]] std::size_t Count() const { return sessions.size(); }
    /// The first live session that matches, or null.
    [[nodiscard]] const Session* FindIf(const std::function<bool(const Session&)>& match) const;

private:
    // An id in order of opening or login, with the login it was queued for (0: none); a stale one is skipped.
    struct Aged
    {
        std::string id;
        uint64_t login = 0;
    };
    void Drop(std::deque<Aged>& order, bool loggedInOnes);
    void Compact(std::deque<Aged>& order) const;

    std::size_t capacity;          // logged-in sessions
    std::size_t anonymousCapacity; // the others
    std::map<std::string, Session, std::less<>> sessions;
    std::map<std::string, uint64_t, std::less<>> logins; // the logged-in sessions, with their latest login's number
    uint64_t loginCount = 0;
    std::deque<Aged> anonymousOrder, loggedInOrder;
};
} // namespace zev::devserver
