#pragma once

#include "engine/base/result.h"

#include <string>
#include <vector>

namespace zev::devserver
{
struct PlayerScope;
struct RequestContext;

/// The most generals one sample state grants.
inline constexpr std::size_t MaxSampleGenerals = 10;

/// {"generals": [NAME, ...]}: the player gains each named general ("wujiang_…") he lacks, at the level of his best
/// one; the ones he has are left as they are. The text says what was done.
[[nodiscard]] Result<std::string> GrantSampleGenerals(RequestContext& context, PlayerScope& player,
                                                      const std::vector<std::string>& names);
/// {"sworn": [NAME, ...]}: each named general the player owns is his sworn brother (or wife) from now on, as a
/// finished courtship leaves him; refused, with nothing marked, when he lacks one of them.
[[nodiscard]] Result<std::string> MarkSampleSworn(RequestContext& context, PlayerScope& player,
                                                  const std::vector<std::string>& names);
/// {"courting": [NAME, ...]}: each named general the player owns is courted, not sworn yet, with no gift given, so
/// that his detail shows his favour below full; refused, with nothing changed, when he lacks one of them.
[[nodiscard]] Result<std::string> MarkSampleCourting(RequestContext& context, PlayerScope& player,
                                                     const std::vector<std::string>& names);
/// {"swornLevel": N}: each general the player has sworn stands at relation level N (1 to the relation's last) with no
/// experience towards the next; refused when none is sworn.
[[nodiscard]] Result<std::string> SetSampleSwornLevel(RequestContext& context, PlayerScope& player, int32_t level);
/// The most kill points a sample state gives a general: enough for every rank.
inline constexpr int32_t MaxSampleKillPoints = 100000;
/// {"killPoints": N}: each general the player owns has N kill points (0 to MaxSampleKillPoints), his rank kept, so
/// that the ranks the points reach can be raised.
[[nodiscard]] Result<std::string> SetSampleKillPoints(RequestContext& context, PlayerScope& player, int32_t points);
/// Whether the text names a general as `GrantSampleGenerals` takes it.
[[nodiscard]] bool IsSampleGeneralName(const std::string& name);
} // namespace zev::devserver
