#include "devserver/server/session_table.h"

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
    while (sessions.size() >= capacity && !order.empty())
    {
        sessions.erase(order.front());
        order.pop_front();
    }
    if (order.size() > 2 * capacity) // closed sessions leave stale ids behind
        std::erase_if(order, [this](const std::string& old) { return !sessions.contains(old); });
    Session& session = sessions[id];
    session.id = id;
    session.key = key;
    session.iv = iv;
    session.deviceId = std::move(deviceId);
    order.push_back(id);
    return &session;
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
}
} // namespace zev::devserver
