#pragma once

#include "core/crypto/session_keys.h"
#include "engine/base/result.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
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
    std::string address;    // the client's address at the first connect
    int64_t lastUsedMs = 0; // the server's clock at the session's latest signed request (or its opening)
};

/// How logins are bounded; times on the server's clock, in milliseconds.
struct LoginLimits
{
    /// A logged-in session unused this long is idle: it is the first to make room for a new login. A live one is
    /// never pushed out (a full table refuses the login instead), so no flood of logins ends a player's session.
    int64_t idleMs = 30 * 60 * 1000;
    std::size_t perAddress = 256; ///< logins (registrations among them) one address may try within the window
    int64_t windowMs = 60 * 1000;
};

/// The live sessions. Those not logged in and those logged in are bounded apart: the oldest not logged in is
/// dropped once they are full, so that a flood of first connects never pushes a player out; logged-in ones make
/// room only by idling. Not thread-safe.
class SessionTable final
{
public:
    /// `anonymousCapacity` 0: as many as `capacity`.
    explicit SessionTable(std::size_t capacity, std::size_t anonymousCapacity = 0, LoginLimits login = {})
        : capacity(std::max<std::size_t>(capacity, 1)),
          anonymousCapacity(anonymousCapacity == 0 ? this->capacity : anonymousCapacity), login(login)
    {
    }

    /// A new session under a fresh random id, opened at `now` by a client at `address`.
    [[nodiscard]] Result<Session*> Open(const Digest16& key, const Digest16& iv, std::string deviceId, int64_t now = 0,
                                        std::string_view address = {});
    /// Null for an unknown id (also "null", the cookie before a session exists).
    [[nodiscard]] Session* Find(std::string_view id);
    /// The session answers a request at `now`: it is not idle.
    static void Touch(Session& session, int64_t now) { session.lastUsedMs = now; }
    void Close(std::string_view id);
    /// Whether the session may log in now: its address has logins left in the window, and there is room (it is
    /// logged in already, a place is free, or an idle session can give up its place). The error says which not.
    [[nodiscard]] Result<void> MayLogIn(const Session& session, int64_t now) const;
    /// Counts a login the session tries at `now` against its address.
    void LoginTried(const Session& session, int64_t now);
    /// The session has just logged in to its `accountId`: it counts among the logged-in ones from now on, and every
    /// other session of that account ends. Past the capacity the idle session unused longest goes; with none idle
    /// the login is undone (false) and the session stays as it was before it.
    [[nodiscard]] bool LoggedIn(std::string_view id, int64_t now = 0);
    [[nodiscard]] std::size_t Count() const { return sessions.size(); }
    /// The first live session that matches, or null.
    [[nodiscard]] const Session* FindIf(const std::function<bool(const Session&)>& match) const;

private:
    void DropOldestAnonymous();
    void CompactAnonymous();
    // The logged-in session, other than `except`, unused longest and idle at `now`; null when none is.
    [[nodiscard]] const Session* IdlestLoggedIn(int64_t now, std::string_view except) const;

    std::size_t capacity;          // logged-in sessions
    std::size_t anonymousCapacity; // the others
    LoginLimits login;
    std::map<std::string, Session, std::less<>> sessions;
    std::set<std::string, std::less<>> logins; // the logged-in sessions
    std::deque<std::string> anonymousOrder;    // in order of opening; an id logged in or closed since is stale
    std::map<std::string, std::deque<int64_t>, std::less<>> loginTimes; // per address, within the window
};
} // namespace zev::devserver
