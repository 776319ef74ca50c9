#pragma once

#include "core/ref.h"
#include "devserver/server/devserver_fwd.h"
#include "engine/base/result.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace zev
{
struct ZevTongTianInfo;
} // namespace zev

namespace zev::devserver
{
/// The tower: two runs a day over five guarded floors. A run starts with a reset or the first "TongTianBattle"
/// ("level_pvp.json" of the level folder), climbs a floor per won battle
/// and ends with a lost battle, with every general fallen or above the top floor; a general that falls stays dead
/// for the run. Sweeps climb at once to the best floor passed before, charges from the current floor to it. The
/// run lives in the server's database per account and zone. Floors pay fight souls into the bag. With
/// `chargeAlwaysOpen` every run under way offers a charge.
/// The tower's option: every run under way offers a charge.
struct TowerOptions
{
    bool chargeOpen = false;
};

void RegisterTowerHandlers(HandlerTable& table, std::filesystem::path levelFolder = {}, bool chargeAlwaysOpen = false);
/// The tower record of the stored run, as the main data and the cache refresh carry it.
[[nodiscard]] Result<Ref<ZevTongTianInfo>> StoredTongTianInfo(Database& database, int64_t accountId,
                                                              const std::string& zone, const PlayerState& state);
/// The main data's tower part from the stored run.
[[nodiscard]] Result<void> AddTowerMainData(Database& database, int64_t accountId, const std::string& zone,
                                            const PlayerState& state, ZevMainPBRespExt& ext);
} // namespace zev::devserver
