#include "devserver/devstate/dev_state_handlers.h"

#include "devserver/legion/legion_store.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "protocol/messages/requests.h"
#include "protocol/requests/dev_state.h"

#include <nlohmann/json.hpp>
#include <string>

namespace zev::devserver
{
namespace
{
// A legion's name as the legion's own create request bounds it.
constexpr std::size_t MaxLegionNameBytes = 64;

Result<std::string> JoinLegion(RequestContext& context, const PlayerScope& player, const std::string& name)
{
    LegionStore store(context.database, player.zone);
    auto own = store.LegionOf(player.accountId);
    if (!own)
        return own.error();
    auto legions = store.All();
    if (!legions)
        return legions.error();
    const LegionRecord* named = nullptr;
    for (const LegionRecord& legion : *legions)
        if (legion.name == name)
            named = &legion;
    if (*own)
    {
        if (named && named->id == **own)
            return "already a member of the legion \"" + name + "\"";
        return MakeError("the player is a member of another legion");
    }
    if (auto withdrawn = store.RemoveApplicationsOf(player.accountId); !withdrawn)
        return withdrawn.error();
    if (named)
    {
        if (auto joined = store.AddMember(named->id, player.accountId, "Soldier"); !joined)
            return joined.error();
        return "joined the legion \"" + name + "\" as a soldier";
    }
    LegionRecord legion;
    legion.name = name;
    auto id = store.Create(legion);
    if (!id)
        return id.error();
    if (auto joined = store.AddMember(*id, player.accountId, "Chief"); !joined)
        return joined.error();
    return "founded the legion \"" + name + "\" as its chief";
}

HandlerReply SetState(ServerAccept& request, RequestContext& context)
{
    const nlohmann::json state = nlohmann::json::parse(request.accStr.str(), nullptr, false);
    if (state.is_discarded() || !state.is_object() || state.empty())
        return BadRequestReply(context, "the sample state is a JSON object such as {\"legion\": \"NAME\"}");
    for (const auto& [key, value] : state.items())
    {
        if (key != "legion")
            return BadRequestReply(context, "the sample state has no key \"" + key + "\" (it takes \"legion\")");
        if (!value.is_string() || value.get<std::string>().empty() ||
            value.get<std::string>().size() > MaxLegionNameBytes)
            return BadRequestReply(context, "\"legion\" takes a legion's name of 1 to 64 bytes");
    }
    auto player = PlayerScope::Load(context);
    if (!player)
        return ModeFailure(context.name, player.error().message);
    auto done = JoinLegion(context, *player, state.at("legion").get<std::string>());
    if (!done)
        return HandlerReply::Error(923, done.error().message);
    ServerAccept reply;
    reply.accStr = Text(*done);
    return HandlerReply::Message(reply);
}
} // namespace

void RegisterDevStateHandlers(HandlerTable& table)
{
    table.RegisterTyped<ServerAccept>(Requests::DevSampleState, SetState);
}
} // namespace zev::devserver
