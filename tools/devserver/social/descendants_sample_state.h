#pragma once

#include "engine/base/result.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zev::devserver
{
struct PlayerScope;
struct RequestContext;

/// The most descendants one sample state grants.
inline constexpr std::size_t MaxSampleDescendants = 5;
/// The highest stage of a descendant: married.
inline constexpr int32_t MaxSampleDescendantStage = 4;
/// The sample player whose children the married descendants of a sample state wed.
inline constexpr const char* SampleInLaws = "QiaoXuan";

/// {"descendants": [STAGE, ...]}: the player gains one descendant at each stage listed, as the descendants' own
/// requests leave one: 0 a newborn to name, 1 grown up without a master, 2 in training under his first general,
/// 3 trained, 4 married to a child of the sample player `SampleInLaws`. His child slots grow to hold them all.
/// Refused, with nothing granted, when he has no general to be a master. The text says what was done.
[[nodiscard]] Result<std::string> GrantSampleDescendants(RequestContext& context, PlayerScope& player,
                                                         const std::vector<int32_t>& stages);
} // namespace zev::devserver
