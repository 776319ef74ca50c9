#pragma once

#include "core/ref.h"
#include "devserver/server/handler_table.h"
#include "devserver/store/player_store.h"
#include "engine/base/result.h"
#include "protocol/request_descriptor.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace zev
{
struct ZevPlayerInfo;
} // namespace zev

namespace zev::devserver
{
class Database;
class HandlerTable;
struct HandlerReply;
struct RequestContext;

/// The calling player of a request in his current zone, with his stored state: a handler loads him once,
/// acts, and saves him once. A player the zone has not seen starts with the server's starter generals.
/// Every write of a request is one transaction, so a handler failing after a save leaves nothing behind.
struct PlayerScope
{
    int64_t accountId = 0;
    std::string zone;
    PlayerState state;
    int64_t now = 0; // the request's time in ms (RequestContext::now), for the mode states that run on it

    [[nodiscard]] static Result<PlayerScope> Load(RequestContext& context);
    [[nodiscard]] Result<void> Save(Database& database) const;
    [[nodiscard]] Result<void> Save(RequestContext& context) const;
    /// The general of that name, or null.
    [[nodiscard]] GeneralRecord* Find(std::string_view name);
};

/// How a family loads the caller: PlayerScope::Load, or a loader that prepares more of his (the stock's seed).
using PlayerLoader = Result<PlayerScope> (*)(RequestContext& context);

/// How a family keeps its own state of the player beside his PlayerState.
template <class State> struct ModeState
{
    std::function<Result<State>(Database&, const PlayerScope&)> load;
    std::function<Result<void>(Database&, const PlayerScope&, const State&)> save; // empty: the family saves its own
    PlayerLoader player = &PlayerScope::Load;                                      // how the caller is loaded
};

/// Whether the caller is stored once his act answered, or the act stores what it changes itself.
enum class PlayerSave
{
    AfterAct,
    ByAct,
};

/// What an act of ActOnPlayer answers, without its Result.
template <class Act> using PlayerActReply = ResultValueOf<std::invoke_result_t<Act&, PlayerScope&>>;

/// Loads the caller with `load`, lets `act(player)` answer (a Result of the reply: a failure answers the generic
/// server error) and, with PlayerSave::AfterAct, stores him unless it answered an error.
template <class Act>
PlayerActReply<Act> ActOnPlayer(RequestContext& context, PlayerSave save, Act act,
                                PlayerLoader load = &PlayerScope::Load);

/// Registers the request, answered by ActOnPlayer with `act(request, player, context)`.
template <class Req, class Resp, class Act>
void RegisterOnPlayer(HandlerTable& table, const RequestDescriptor<Req, Resp>& request, PlayerSave save, Act act,
                      PlayerLoader load = &PlayerScope::Load);

/// Loads the caller and his mode state, lets `act` answer (the request's reply), and unless it answered an error
/// stores the state and the player. Any failure to load or store answers the generic server error.
template <class State, class Act>
std::invoke_result_t<Act&, PlayerScope&, State&> ActOnPlayer(std::string_view request, RequestContext& context,
                                                              const ModeState<State>& mode, Act act);

/// The player record a reply carries.
[[nodiscard]] Ref<ZevPlayerInfo> PlayerRecordOf(const PlayerScope& player);
/// The same of a stored state under that player id.
[[nodiscard]] Ref<ZevPlayerInfo> PlayerRecordOf(const PlayerState& state, const std::string& playerId);
} // namespace zev::devserver

template <class State, class Act>
std::invoke_result_t<Act&, zev::devserver::PlayerScope&, State&>
zev::devserver::ActOnPlayer(std::string_view request, RequestContext& context, const ModeState<State>& mode, Act act)
{
    auto player = mode.player(context);
    if (!player)
        return ServerFailure(request, player.error().message);
    auto state = mode.load(context.database, *player);
    if (!state)
        return ServerFailure(request, state.error().message);
    auto reply = act(*player, *state);
    if (reply.IsError())
        return reply;
    if (mode.save)
        if (auto saved = mode.save(context.database, *player, *state); !saved)
            return ServerFailure(request, saved.error().message);
    if (auto saved = player->Save(context.database); !saved)
        return ServerFailure(request, saved.error().message);
    return reply;
}

template <class Act>
zev::devserver::PlayerActReply<Act> zev::devserver::ActOnPlayer(RequestContext& context, PlayerSave save, Act act,
                                                                PlayerLoader load)
{
    auto player = load(context);
    if (!player)
        return ServerFailure(context.name, player.error().message);
    auto reply = act(*player);
    if (!reply)
        return ServerFailure(context.name, reply.error().message);
    if (save == PlayerSave::AfterAct && !reply->IsError())
        if (auto saved = player->Save(context.database); !saved)
            return ServerFailure(context.name, saved.error().message);
    return *reply;
}

template <class Req, class Resp, class Act>
void zev::devserver::RegisterOnPlayer(HandlerTable& table, const RequestDescriptor<Req, Resp>& request, PlayerSave save,
                                      Act act, PlayerLoader load)
{
    table.RegisterTyped(request,
                        [act = std::move(act), save, load](Req& req, RequestContext& context) -> ReplyOf<Resp>
                        {
                            return ActOnPlayer(
                                context, save, [&](PlayerScope& p) { return act(req, p, context); }, load);
                        });
}
