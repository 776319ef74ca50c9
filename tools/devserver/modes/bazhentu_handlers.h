#pragma once

#include "devserver/server/devserver_fwd.h"
#include "engine/base/result.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace zev::devserver
{
struct PlayerScope;

/// Ba-zhen-tu: eight layers of eight gates, each guarded by a stand-in formation under one condition (some of them
/// naming generals); ten fights a day; every layer reached is answered at its index, the current one last; a
/// layer's chest is claimable once all eight gates are passed, and only then the next layer opens. Praying for a
/// layer changes its conditions for gold. Gates passed on an earlier layer or on this one are swept. The client
/// names layers by index (as text where the request takes a text). The layer, its gates, the fights and the
/// prayers live in the server's database per account and zone, with the day of the last opening on the request's
/// clock, which the main data reads too.
void RegisterBaZhenTuHandlers(HandlerTable& table);
/// "BaZhenTuFightStart": refused with code 930 without a fight left, else the folder's "level_pvp.json".
void RegisterBaZhenTuStartHandlers(HandlerTable& table, std::filesystem::path levelFolder);
/// The layers a sample state may put the player on: from the second, which has one below it, to the last.
inline constexpr int32_t MaxSampleBaZhenTuLayer = 8;
/// {"baZhenTuLayer": N}: the player on layer N (2 to 8), the layers below passed and their chests claimed, every
/// gate of layer N passed and its chest not claimed yet; the day's fights and prayers as they were.
[[nodiscard]] Result<std::string> SetSampleBaZhenTuLayer(Database& database, const PlayerScope& player, int32_t layer);
/// `isBaZhenTuDailyFirst`: ba-zhen-tu not opened yet on the day (UTC) of `now` (ms).
[[nodiscard]] Result<void> AddBaZhenTuMainData(Database& database, int64_t accountId, const std::string& zone,
                                               const PlayerState& state, ZevMainPBRespExt& ext, int64_t now);
} // namespace zev::devserver
