#pragma once

#include "devserver/devstate/sample_states.h"
#include "engine/base/result.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace zev::devserver
{
struct PlayerScope;
struct RequestContext;

/// The longest name a sample neighbour takes, as a role's nickname is bounded.
inline constexpr std::size_t MaxNeighbourNameBytes = 32;

/// The account of the sample player `name` in the caller's zone: made on first use (account "sample-NAME", a role of
/// that nickname at the caller's level with a copy of the caller's generals), found again later. Refused when
/// another account's role already bears the name, or the name is the caller's own.
[[nodiscard]] Result<int64_t> SampleNeighbour(RequestContext& context, const PlayerScope& player,
                                              const std::string& name);

/// A key whose value names a sample player (1 to MaxNeighbourNameBytes bytes) that `act` makes the player meet;
/// a failure refuses the object.
[[nodiscard]] SampleStateKey SampleNeighbourKey(
    std::string name, Result<std::string> (*act)(RequestContext&, const PlayerScope&, const std::string&),
    SampleStage stage = SampleStage::Other);
} // namespace zev::devserver
