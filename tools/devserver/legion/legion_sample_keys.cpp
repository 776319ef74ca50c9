/*
 * Turns sample-state keys into changes of the stored legions, so that a player can be put in a
 * legion, given a fellow member or shown a rival legion without playing through the requests.
 * RegisterLegionSampleStates pairs a check of the JSON value with the function that applies it.
 * Those functions read the current membership first, answer with a plain text if the wanted state
 * is already there, refuse if the player is in some other legion, and only then write through
 * LegionStore.
 */
#include "devserver/legion/legion_sample_keys.h"

#include "devserver/devstate/sample_keys.h"
#include "devserver/devstate/sample_neighbour.h"
#include "devserver/legion/legion_handlers.h"
#include "devserver/legion/legion_packet_sample_state.h"
#include "devserver/legion/legion_sample_state.h"
#include "devserver/legion/legion_store.h"
#include "devserver/legion/legion_war_sample_state.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace zev::devserver
{
namespace
{
// A legion's name as the legion's own create request bounds it.
constexpr std::size_t MaxLegionNameBytes = 64;

// A legion of the sample flag named NAME, with CHIEF at its head.
Result<void> FoundLegion(LegionStore& store, const std::string& name, int64_t chief)
{
    // Neither this function nor LegionStore::Create looks for a legion of the same name, so
    // callers search All() before they come here.
    LegionRecord legion;
    legion.name = name;
    legion.flag = SampleLegionFlag;
    auto id = store.Create(legion);
    if (!id)
        return id.error();
    // The legions table has no column for the chief; who leads is told only by the duty in this
    // member row.
    return store.AddMember(*id, chief, "Chief");
}

// Joins the legion of that name, or founds it if the zone has none. Asking twice for the same name
// is harmless: the second call finds the membership and only reports it.
Result<std::string> JoinLegion(RequestContext& context, const PlayerScope& player, const std::string& name)
{
    LegionStore store(context.database, player.zone);
    // Two layers: the Result fails when the query does, and the optional inside is empty for a
    // player without a legion. Hence *own is tested below and **own is the id.
    auto own = store.LegionOf(player.accountId);
    if (!own)
        return own.error();
    auto legions = store.All();
    if (!legions)
        return legions.error();
    // Points into *legions, so that vector must stay alive and unchanged as long as named is used.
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
    // A member must not keep open applications, or other legions would still list him as an
    // applicant. They go before he joins or founds.
    if (auto withdrawn = store.RemoveApplicationsOf(player.accountId); !withdrawn)
        return withdrawn.error();
    if (named)
    {
        if (auto joined = store.AddMember(named->id, player.accountId, "Soldier"); !joined)
            return joined.error();
        return "joined the legion \"" + name + "\" as a soldier";
    }
    if (auto founded = FoundLegion(store, name, player.accountId); !founded)
        return founded.error();
    return "founded the legion \"" + name + "\" as its chief";
}

// The legion joined is the player's own; the name is that of the sample player who joins it.
Result<std::string> AddSampleLegionMember(RequestContext& context, const PlayerScope& player, const std::string& name)
{
    LegionStore store(context.database, player.zone);
    auto own = store.LegionOf(player.accountId);
    if (!own)
        return own.error();
    if (!*own)
        return MakeError("the player belongs to no legion for \"" + name + "\" to join");
    // From here on there are two accounts: player.accountId supplies the legion, *id is the one
    // who gets the member row.
    auto id = SampleNeighbour(context, player, name);
    if (!id)
        return id.error();
    auto theirs = store.LegionOf(*id);
    if (!theirs)
        return theirs.error();
    if (*theirs)
    {
        if (**theirs == **own)
            return "\"" + name + "\" is a member of the legion already";
        return MakeError("\"" + name + "\" is a member of another legion");
    }
    if (auto withdrawn = store.RemoveApplicationsOf(*id); !withdrawn)
        return withdrawn.error();
    if (auto joined = store.AddMember(**own, *id, "Soldier"); !joined)
        return joined.error();
    return "\"" + name + "\" joined the legion as a soldier";
}

// The sample player founds a legion of his own name, for a role outside it to find and apply to.
Result<std::string> FoundSampleOtherLegion(RequestContext& context, const PlayerScope& player, const std::string& name)
{
    LegionStore store(context.database, player.zone);
    auto id = SampleNeighbour(context, player, name);
    if (!id)
        return id.error();
    auto legions = store.All();
    if (!legions)
        return legions.error();
    // The name serves twice, for the sample player and for his legion, so both the name's owner
    // and his membership are needed to tell the cases below apart.
    const auto named = std::find_if(legions->begin(), legions->end(),
                                    [&](const LegionRecord& legion) { return legion.name == name; });
    auto theirs = store.LegionOf(*id);
    if (!theirs)
        return theirs.error();
    if (*theirs)
    {
        if (named != legions->end() && named->id == **theirs)
            return "\"" + name + "\" leads the legion \"" + name + "\" already";
        return MakeError("\"" + name + "\" is a member of another legion");
    }
    // He is in no legion, yet one has his name: founding would make a second legion of that name
    // in the zone.
    if (named != legions->end())
        return MakeError("another legion is named \"" + name + "\"");
    if (auto founded = FoundLegion(store, name, *id); !founded)
        return founded.error();
    return "\"" + name + "\" founded the legion \"" + name + "\" as its chief";
}
} // namespace

void RegisterLegionSampleStates(SampleStates& states)
{
    // This key alone is registered at SampleStage::Legion. "legionLevel", "legionPacket" and
    // "legionMember" fail for a player without a legion and are registered at
    // SampleStage::OfLegion.
    states.Add(PlayerStateKey<std::string>(
        "legion",
        RefusedUnless([](const nlohmann::json& v) { return IsTextOfBytes(v, MaxLegionNameBytes); },
                      "\"legion\" takes a legion's name of 1 to " + std::to_string(MaxLegionNameBytes) + " bytes"),
        &JoinLegion, SampleStage::Legion));
    states.Add(PlayerStateKey<int32_t>(
        "legionLevel",
        RefusedUnless([](const nlohmann::json& v) { return IsWholeNumberIn(v, 1, LegionRules::MaxLevel); },
                      "\"legionLevel\" takes a level of 1 to " + std::to_string(LegionRules::MaxLevel)),
        &SetSampleLegionLevel, SampleStage::OfLegion));
    states.Add(PlayerStateKey<int32_t>("legionPacket",
                                  RefusedUnlessNumber("legionPacket", "a whole number", 1, MaxSamplePacketGold),
                                  &SendSampleLegionPacket, SampleStage::OfLegion));
    // is_string has to come first, since get<std::string> throws on a value of another type.
    states.Add(PlayerStateKey<std::string>(
        "legionWarStep",
        RefusedUnless([](const nlohmann::json& v) { return v.is_string() && IsSampleLegionWarStep(v.get<std::string>()); },
                      "\"legionWarStep\" takes \"register\", \"prepare\" or \"fight\""),
        &SetSampleLegionWarStep, SampleStage::OfLegion));
    states.Add(SampleNeighbourKey("legionMember", &AddSampleLegionMember, SampleStage::OfLegion));
    states.Add(SampleNeighbourKey("otherLegion", &FoundSampleOtherLegion, SampleStage::OfLegion));
}
} // namespace zev::devserver
