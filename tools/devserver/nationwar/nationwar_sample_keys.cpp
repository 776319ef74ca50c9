/*
 * Registers four sample-state keys that put stored war data into a chosen condition. Three pair a
 * check of the JSON value with a setter, so a refused value does not reach the store. The convoy
 * key takes a name instead and hands it to SendNeighbourConvoy, which makes another account act
 * towards the player.
 */
#include "devserver/nationwar/nationwar_sample_keys.h"

#include "devserver/devstate/sample_keys.h"
#include "devserver/devstate/sample_neighbour.h"
#include "devserver/nationwar/conquest_map_handlers.h"
#include "devserver/nationwar/conquest_sample_state.h"
#include "devserver/nationwar/country_war_sample_state.h"
#include "devserver/nationwar/escort_handlers.h"

#include <string>

namespace zev::devserver
{
namespace
{
Result<std::string> SendNeighbourConvoy(RequestContext& context, const PlayerScope& player, const std::string& name)
{
    // The convoy carries the name of the player's first general, and front() on an empty list is
    // undefined. Checking first also means a refused call does not ask for a neighbour.
    if (player.state.generals.empty())
        return MakeError("the player has no general to lend the convoy");
    auto id = SampleNeighbour(context, player, name);
    if (!id)
        return id.error();
    if (auto sent =
            SendSampleConvoy(context.database, *id, player.zone, player.state.generals.front().name, context.now);
        !sent)
        return sent.error();
    return "\"" + name + "\" sent a convoy out";
}
} // namespace

void RegisterNationWarSampleStates(SampleStates& states)
{
    states.Add(SampleNeighbourKey("convoy", &SendNeighbourConvoy));
    states.Add(StoredStateKey<int32_t>("conquered",
                                       RefusedUnlessNumber("conquered", "a whole number of states", 1, ConquestStates),
                                       &SetSampleConquered));
    states.Add(StoredStateKey<int32_t>(
        "conquestEarned", RefusedUnlessNumber("conquestEarned", "a whole number of states", 1, ConquestStates),
        &SetSampleConquestEarned));
    SampleStateKey encounter;
    encounter.name = "warEncounter";
    // The type test must come first: get<bool>() throws on a JSON number or string. False is
    // refused too, so the setter needs no value.
    encounter.refusal = RefusedUnless([](const nlohmann::json& v) { return v.is_boolean() && v.get<bool>(); },
                                      "\"warEncounter\" takes true");
    encounter.set = [](RequestContext& context, PlayerScope& player, const nlohmann::json&)
    { return SetSampleWarEncounter(context.database, player.accountId, player.zone, context.now); };
    states.Add(std::move(encounter));
}
} // namespace zev::devserver
