#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <utility>

namespace zev::devserver
{
class HandlerTable;

/// The paid chat lines "DoNewChat" accepted that the chat bridge has not carried yet, one use each, and the
/// silenced players. Shared by the request handler and the bridge's threads, so it keeps its own lock (taken
/// last: it calls nothing).
class ChatGrants final
{
public:
    void Grant(const std::string& zone, const std::string& playerId, int32_t group);
    /// Uses up one accepted line of that player and group; false when there is none.
    [[nodiscard]] bool Take(const std::string& zone, const std::string& playerId, int32_t group);
    /// Silences the player for that many hours; 0 lifts it.
    void Silence(const std::string& zone, const std::string& playerId, int32_t hours);
    [[nodiscard]] int32_t SilencedHours(const std::string& zone, const std::string& playerId) const;

private:
    mutable std::mutex mutex;
    std::map<std::tuple<std::string, std::string, int32_t>, int32_t> unused;
    std::map<std::pair<std::string, std::string>, int32_t> silenced;
};

/// "DoNewChat" with its price: a zone (1), all-zones (2) or VIP (5) line spends one of the channel's trumpets
/// from the player's stock, is kept with the zone's chat lines and grants the bridge one line of that channel.
/// A silenced player is answered silenced, not successful, and spends nothing; so is a player without the
/// trumpet.
void RegisterPaidChatHandlers(HandlerTable& table, std::shared_ptr<ChatGrants> grants);
} // namespace zev::devserver
