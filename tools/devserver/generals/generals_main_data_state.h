#pragma once

#include "devserver/server/devserver_fwd.h"
#include "engine/base/result.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zev::devserver
{
/// The most generals one sample bond joins.
inline constexpr std::size_t MaxSampleBondGenerals = 5;
/// The id of the sample's own bond is the server's one destiny id; a bond of a sample state takes the next.
inline constexpr int32_t SampleBondId = 2;

/// {"mainGeneral": NAME}: the player's main data asks the main city to show general NAME's preview when it starts,
/// as an event's advertisement does; "" shows none again. Kept as the player's claim of kind "devSample".
[[nodiscard]] Result<std::string> SetSampleMainGeneral(Database& database, int64_t accountId, const std::string& zone,
                                                       const std::string& name);
/// The last of the preview's gain places (0 to this).
inline constexpr int32_t MaxSampleMainGeneralType = 10;
/// {"mainGeneralType": N}: the preview that the main data asks for leads its gain button to place N (0, where it
/// starts, leads to the limited-general event). Kept as the main general is.
[[nodiscard]] Result<std::string> SetSampleMainGeneralType(Database& database, int64_t accountId,
                                                           const std::string& zone, int32_t type);
/// {"bond": [NAME, ...]}: the rule record of the player's main data lists a bond of those generals beside the
/// sample's own, so that gaining its last one completes it; [] lists none again. Kept as the main general is.
[[nodiscard]] Result<std::string> SetSampleBond(Database& database, int64_t accountId, const std::string& zone,
                                                const std::vector<std::string>& names);
/// Puts the preview and the bond a sample state set into the main data (nothing when none was set).
[[nodiscard]] Result<void> AddGeneralsSampleMainData(Database& database, int64_t accountId, const std::string& zone,
                                                     const PlayerState& state, ZevMainPBRespExt& ext);
} // namespace zev::devserver
