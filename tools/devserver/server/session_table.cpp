/*
 * Keeps the server's sessions and limits how many there are, with separate bounds for anonymous
 * and logged-in ones. Open creates a session as anonymous, and MayLogIn, LoginTried and LoggedIn
 * then serve its login: the question, the record of the attempt, and the taking of a place. The
 * session map owns the sessions, logins holds the ids of those with a place, and anonymousOrder
 * remembers the order of opening. Each id in logins must also be in sessions, since the anonymous
 * count is the difference of the two sizes; Close keeps this by erasing from both.
 */
#include "devserver/server/session_table.h"

#include <algorithm>
#include <openssl/rand.h>

namespace zev::devserver
{
Result<Session*> SessionTable::Open(const Digest16& key, const Digest16& iv, std::string deviceId, int64_t now,
                                    std::string_view address)
{
    uint8_t raw[16];
    if (RAND_bytes(raw, sizeof raw) != 1)
        return MakeError("no random bytes for a session id");
    static constexpr char Digits[] = "0123456789abcdef";
    std::string id;
    // Two hex digits a byte, high half first: 0xa7 becomes "a7", and 16 bytes make an id of 32
    // characters.
    for (const uint8_t b : raw)
    {
        id.push_back(Digits[b >> 4]);
        id.push_back(Digits[b & 15]);
    }
    // Makes room before adding, so the new session is counted within the limit.
    while (sessions.size() - logins.size() >= anonymousCapacity && !anonymousOrder.empty())
        DropOldestAnonymous();
    CompactAnonymous();
    Session& session = sessions[id];
    session.id = id;
    session.key = key;
    session.iv = iv;
    session.deviceId = std::move(deviceId);
    session.address = std::string(address);
    session.lastUsedMs = now;
    anonymousOrder.push_back(id);
    return &session;
}

// Ids that have logged in or closed are discarded on the way to the first live anonymous one. That
// loses nothing: a session leaves logins only by being closed, so it never becomes anonymous
// again.
void SessionTable::DropOldestAnonymous()
{
    while (!anonymousOrder.empty())
    {
        const std::string oldest = std::move(anonymousOrder.front());
        anonymousOrder.pop_front();
        if (!logins.contains(oldest) && sessions.contains(oldest))
        {
            Close(oldest);
            return;
        }
    }
}

// Ids of sessions closed or logged in leave stale entries behind; they go once they outnumber the live ones.
void SessionTable::CompactAnonymous()
{
    // Waiting for twice the capacities keeps the full pass rare. With capacities of 100 and 50 it
    // runs once the queue holds 301 ids.
    if (anonymousOrder.size() <= 2 * (capacity + anonymousCapacity))
        return;
    std::erase_if(anonymousOrder,
                  [this](const std::string& id) { return logins.contains(id) || !sessions.contains(id); });
}

const Session* SessionTable::IdlestLoggedIn(int64_t now, std::string_view except) const
{
    const Session* idlest = nullptr;
    for (const auto& id : logins)
    {
        if (id == except)
            continue;
        const auto it = sessions.find(id);
        // Only a login unused for at least idleMs may be chosen, so null means that every other
        // place is in active use.
        if (it == sessions.end() || now - it->second.lastUsedMs < login.idleMs)
            continue;
        if (!idlest || it->second.lastUsedMs < idlest->lastUsedMs)
            idlest = &it->second;
    }
    return idlest;
}

// Changes nothing and reserves nothing; LoggedIn checks for a place again when the login is made.
Result<void> SessionTable::MayLogIn(const Session& session, int64_t now) const
{
    if (const auto it = loginTimes.find(session.address); it != loginTimes.end())
    {
        // An attempt exactly windowMs old no longer counts, the same boundary at which LoginTried
        // drops it.
        const auto recent =
            std::count_if(it->second.begin(), it->second.end(), [&](int64_t at) { return now - at < login.windowMs; });
        if (static_cast<std::size_t>(recent) >= login.perAddress)
            return MakeError("too many logins from this address; try again in a minute");
    }
    // A session that already has a place needs no second one.
    if (logins.contains(session.id) || logins.size() < capacity || IdlestLoggedIn(now, session.id))
        return {};
    return MakeError("the server holds as many players as it can; try again later");
}

void SessionTable::LoginTried(const Session& session, int64_t now)
{
    auto& times = loginTimes[session.address];
    // Times are added in order, so the expired ones are at the front. Dropping down to below
    // perAddress as well keeps each address's list at that length after the push, which is all
    // MayLogIn needs to refuse.
    while (!times.empty() && (now - times.front() >= login.windowMs || times.size() >= login.perAddress))
        times.pop_front();
    times.push_back(now);
    // Addresses whose window has passed go once they are many, so the record stays bounded.
    if (loginTimes.size() > 2 * (capacity + anonymousCapacity))
        std::erase_if(loginTimes, [&](const auto& entry)
                      { return entry.second.empty() || now - entry.second.back() >= login.windowMs; });
}

// The caller sets the session's accountId first; without one this returns false. False also means
// that no place was free, and the session then stays open as an anonymous one.
bool SessionTable::LoggedIn(std::string_view id, int64_t now)
{
    const auto it = sessions.find(id);
    if (it == sessions.end() || !it->second.accountId)
        return false;
    const int64_t account = *it->second.accountId;
    // One account, one live session: the older one answers nothing once a new login of it is made.
    std::vector<std::string> older;
    std::size_t freed = 0; // places of logged-in ones among them
    for (const auto& [otherId, other] : sessions)
        if (otherId != id && other.accountId == account)
        {
            // Ids are copied and closed later: closing here would erase from the map being walked,
            // and Close still reads the id after erasing the session.
            older.push_back(otherId);
            freed += logins.contains(otherId) ? 1 : 0;
        }
    const Session* idlest = nullptr;
    // With capacity 2 and places held by A and B, a new login of A's account frees one: 2 - 1 is
    // below 2, so B is left alone however idle. Another account's login needs an idle place.
    if (!logins.contains(id) && logins.size() - freed >= capacity)
    {
        idlest = IdlestLoggedIn(now, id);
        if (!idlest)
        {
            // Every place is a live player's: this login must wait, nobody is pushed out for it.
            it->second.accountId.reset();
            it->second.accountName.clear();
            return false;
        }
        older.push_back(idlest->id);
    }
    for (const auto& otherId : older)
        Close(otherId);
    logins.emplace(id);
    return true;
}

// Doesn't touch lastUsedMs, so looking a session up doesn't keep it from becoming idle.
Session* SessionTable::Find(std::string_view id)
{
    const auto it = sessions.find(id);
    return it == sessions.end() ? nullptr : &it->second;
}

const Session* SessionTable::FindIf(const std::function<bool(const Session&)>& match) const
{
    for (const auto& [id, session] : sessions)
        if (match(session))
            return &session;
    return nullptr;
}

// An unknown id is ignored. The id's entry in anonymousOrder stays until it is popped or
// compacted.
void SessionTable::Close(std::string_view id)
{
    if (const auto it = sessions.find(id); it != sessions.end())
        sessions.erase(it);
    if (const auto it = logins.find(id); it != logins.end())
        logins.erase(it);
}
} // namespace zev::devserver
