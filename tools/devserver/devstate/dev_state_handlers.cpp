/*
 * Takes a JSON object of sample state keys and applies each to the logged-in player. All keys and
 * values are checked before the player is loaded, so a malformed request changes nothing. The
 * setters then run stage by stage on one shared player scope, and their messages are joined into
 * the reply.
 */
#include "devserver/devstate/dev_state_handlers.h"

#include "devserver/devstate/sample_states.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "protocol/messages/requests.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

namespace zev::devserver
{
namespace
{
// Lists the keys for an error message: three keys read "a", "b" and "c", one stands alone.
std::string KnownKeys(const SampleStates& states)
{
    std::string known;
    const auto keys = states.Keys();
    for (std::size_t i = 0; i < keys.size(); ++i)
        known += std::string(i == 0 ? "" : i + 1 == keys.size() ? " and " : ", ") + "\"" + keys[i].name + "\"";
    return known;
}

ReplyOf<ServerAccept> SetState(const SampleStates& states, ServerAccept& request, RequestContext& context)
{
    // With exceptions off, bad JSON gives a discarded value, which the next line refuses.
    const nlohmann::json state = nlohmann::json::parse(request.accStr.str(), nullptr, false);
    if (state.is_discarded() || !state.is_object() || state.empty())
        return BadRequestReply(context, "the sample state is a JSON object such as {\"legion\": \"NAME\"}");
    for (const auto& [name, value] : state.items())
    {
        const SampleStateKey* key = states.Find(name);
        if (!key)
            return BadRequestReply(context,
                                   "the sample state has no key \"" + name + "\" (it takes " + KnownKeys(states) + ")");
        if (std::string why = key->refusal(value); !why.empty())
            return BadRequestReply(context, why);
    }
    auto player = PlayerScope::Load(context);
    if (!player)
        return ServerFailure(context.name, player.error().message);
    // The stages set the order, not the request: generals exist before what builds on them, and
    // likewise the legion. A key whose stage is missing from this list would pass the checks but
    // never be set.
    std::string said;
    for (const SampleStage stage : {SampleStage::Generals, SampleStage::OfGenerals, SampleStage::Legion,
                                    SampleStage::OfLegion, SampleStage::Other})
        for (const SampleStateKey& key : states.Keys())
        {
            if (key.stage != stage || !state.contains(key.name))
                continue;
            auto done = key.set(context, *player, state.at(key.name));
            // The first failure ends the request, so later keys are not tried. A refusal tells the
            // client why under code 923; other failures go through ServerFailure.
            if (!done)
                return key.failure == SampleFailure::Refused ? HandlerReply::Error(923, done.error().message)
                                                             : ServerFailure(context.name, done.error().message);
            said += (said.empty() ? "" : "; ") + *done;
        }
    ServerAccept reply;
    reply.accStr = Text(said);
    return ReplyOf(reply);
}
} // namespace

void RegisterDevStateHandlers(HandlerTable& table, SampleStates states)
{
    // The handler outlives this call, so it owns the states; copies of it share the one constant
    // table.
    table.RegisterTyped<ServerAccept>(Requests::DevSampleState,
                                      [states = std::make_shared<const SampleStates>(std::move(states))](
                                          ServerAccept& request, RequestContext& context)
                                      { return SetState(*states, request, context); });
}
} // namespace zev::devserver
