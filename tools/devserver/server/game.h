#pragma once

#include "devserver/server/feature_services.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace httplib
{
struct Response;
} // namespace httplib

namespace zev::devserver
{
class Database;
class FeatureOptions;
class HandlerTable;
struct ChatPlayer;

/// A GET path a feature answers beside the requests (cpp-httplib's pattern; its first group is handed over).
struct GetRoute
{
    std::string pattern;
    std::function<void(const std::string& match, httplib::Response& response)> answer;
};

/// What the composed features give the server: the services their tests and other features reach by type, and
/// the few answers the server's own parts ask of them. The server knows no feature; the composition (compose/)
/// makes this once, before the server answers, and nothing changes it afterwards.
struct Game
{
    FeatureServices services;
    std::vector<GetRoute> gets;
    /// Run when the server stops, before it waits for its connections (a held download lets go).
    std::vector<std::function<void()>> onStop;
    /// Takes the line the player may send to that chat group (false: he may not); every line passes by default.
    std::function<bool(const std::string& zone, const std::string& playerId, int32_t group)> chatLineGate =
        [](const std::string&, const std::string&, int32_t) { return true; };
    /// Adds what the features know of a chat bridge player (his group beside the zone's); nothing by default.
    std::function<void(Database& database, const std::string& zone, int64_t accountId, ChatPlayer& player)>
        fillChatPlayer = [](Database&, const std::string&, int64_t, ChatPlayer&) {};
};

/// Registers every feature's requests in `table`, each name once, from their options records; the services the
/// features offer reach the running server through `door`. Defined by the composition, the one file that knows
/// every feature.
[[nodiscard]] std::unique_ptr<Game> ComposeGame(HandlerTable& table, const FeatureOptions& options, ServerDoor& door);
} // namespace zev::devserver
