#include "devserver/server/session_table.h"

#include <algorithm>
#include <openssl/rand.h>

namespace zev::devserver
{
Result<Session*> SessionTable::Open(const Digest16& key, const Digest16& iv, std::string deviceId)
{
    uint8_t raw[16];
    if (RAND_bytes(raw, sizeof raw) != 1)
        return MakeError("no random bytes for a session id");
    static constexpr char Digits[] = "0123456789abcdef";
    std::string id;
    for (const uint8_t b : raw)
    {
        id.push_back(Digits[b >> 4]);
        id.push_back(Digits[b & 15]);
    }
    while (sessions.size() - logins.size() >= anonymousCapacity && !anonymousOrder.empty())
        Drop(anonymousOrder, false);
    Compact(anonymousOrder);
    Session& session = sessions[id];
    session.id = id;
    session.key = key;
    session.iv = iv;
    session.deviceId = std::move(deviceId);
    anonymousOrder.push_back({id, 0});
    return &session;
}

// Drops the oldest live session of that order (logged in or not, as the order holds).
void SessionTable::Drop(std::deque<Aged>& order, bool loggedInOnes)
{
    while (!order.empty())
    {
        const Aged oldest = order.front();
        order.pop_front();
        const auto login = logins.find(oldest.id);
        const bool current = loggedInOnes ? login != logins.end() && login->second == oldest.login
                                          : login == logins.end() && sessions.contains(oldest.id);
        if (current)
        {
            Close(oldest.id);
            return;
        }
    }
}

// Ids of sessions closed or moved leave stale entries behind; they go once they outnumber the live ones.
void SessionTable::Compact(std::deque<Aged>& order) const
{
    if (order.size() <= 2 * (capacity + anonymousCapacity))
        return;
    std::erase_if(order,
                  [this](const Aged& aged)
                  {
                      const auto login = logins.find(aged.id);
                      return aged.login == 0 ? login != logins.end() || !sessions.contains(aged.id)
                                             : login == logins.end() || login->second != aged.login;
                  });
}

void SessionTable::LoggedIn(std::string_view id)
{
    const auto it = sessions.find(id);
    if (it == sessions.end() || !it->second.accountId)
        return;
    const int64_t account = *it->second.accountId;
    // One account, one live session: the older one answers nothing once a new login of it is made.
    std::vector<std::string> older;
    for (const auto& [otherId, other] : sessions)
        if (otherId != id && other.accountId == account)
            older.push_back(otherId);
    for (const auto& otherId : older)
        Close(otherId);
    logins[std::string(id)] = ++loginCount;
    loggedInOrder.push_back({std::string(id), loginCount});
    // The newest login is queued last, so it is never the oldest while others are logged in.
    while (logins.size() > std::max<std::size_t>(capacity, 1) && !loggedInOrder.empty())
        Drop(loggedInOrder, true);
    Compact(loggedInOrder);
}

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

void SessionTable::Close(std::string_view id)
{
    if (const auto it = sessions.find(id); it != sessions.end())
        sessions.erase(it);
    if (const auto it = logins.find(id); it != logins.end())
        logins.erase(it);
}
} // namespace zev::devserver
