#pragma once

// What the features' key registrations share: the keys' values are JSON, their states the request's player's.

#include "devserver/devstate/sample_states.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

namespace zev::devserver
{
/// The refusal that says `why` of a value `takes` does not take.
[[nodiscard]] inline std::function<std::string(const nlohmann::json&)>
RefusedUnless(std::function<bool(const nlohmann::json&)> takes, std::string why)
{
    return [takes = std::move(takes), why = std::move(why)](const nlohmann::json& value)
    { return takes(value) ? std::string() : why; };
}

/// The refusal of a value that is no whole number from `least` to `most`: "NAME takes `what` from least to most".
[[nodiscard]] inline std::function<std::string(const nlohmann::json&)> RefusedUnlessNumber(const std::string& name,
                                                                                          const std::string& what,
                                                                                          int64_t least, int64_t most)
{
    return RefusedUnless([least, most](const nlohmann::json& value) { return IsWholeNumberIn(value, least, most); },
                         "\"" + name + "\" takes " + what + " from " + std::to_string(least) + " to " +
                             std::to_string(most));
}

/// A key whose value, read as `Value`, is stored for the player by `store(database, accountId, zone, value)`.
template <class Value, class Store>
[[nodiscard]] SampleStateKey StoredStateKey(std::string name, std::function<std::string(const nlohmann::json&)> refusal,
                                            Store store)
{
    SampleStateKey key;
    key.name = std::move(name);
    key.refusal = std::move(refusal);
    key.set = [store](RequestContext& context, PlayerScope& player, const nlohmann::json& value) -> Result<std::string>
    { return store(context.database, player.accountId, player.zone, value.get<Value>()); };
    return key;
}

/// A key whose value, read as `Value`, `act(context, player, value)` sets for the request's player; a failure
/// refuses the object (923), since the player's state did not allow it.
template <class Value, class Act>
[[nodiscard]] SampleStateKey PlayerStateKey(std::string name, std::function<std::string(const nlohmann::json&)> refusal,
                                            Act act, SampleStage stage = SampleStage::Other)
{
    SampleStateKey key;
    key.name = std::move(name);
    key.refusal = std::move(refusal);
    key.set = [act](RequestContext& context, PlayerScope& player, const nlohmann::json& value) -> Result<std::string>
    { return act(context, player, value.get<Value>()); };
    key.stage = stage;
    key.failure = SampleFailure::Refused;
    return key;
}
} // namespace zev::devserver
