#pragma once

#include "devserver/server/devserver_fwd.h"
#include "engine/base/result.h"

#include <cstdint>
#include <iterator>
#include <string>

namespace zev
{
struct ZevPlayerInfo;
struct ZevSysInfo;
} // namespace zev

namespace zev::devserver
{
/// The VIP levels: the recharge total (gold bought, the stored points) each level takes. The rule record lists
/// them as its `vipLevelInfos`, and every level the server answers is read from that list.
namespace VipRules
{
inline constexpr int32_t PayMoney[] = {0, 60, 150, 300, 600, 1200};
inline constexpr int32_t MaxLevel = static_cast<int32_t>(std::size(PayMoney)) - 1;
} // namespace VipRules

/// The rule record's VIP part: `maxVipLevel`, one `vipLevelInfos` row a level with its `payMoney` (a row already
/// there keeps its other allowances) and `vipLimitShow` (a level's rights may be browsed from two levels below).
void AddVipRules(ZevSysInfo& rules);
/// The highest level of the rule record whose recharge total the points reach (0 below every row).
[[nodiscard]] int32_t VipLevelOf(const ZevSysInfo& rules, int64_t points);
/// The same against the server's own rule record.
[[nodiscard]] int32_t VipLevelOf(int64_t points);
/// The player record's VIP part: level, recharge total and the total of the next level (the top's own at the top).
void FillVipRecord(ZevPlayerInfo& record, int64_t points);
/// The player's stored recharge total (0 before the first purchase).
[[nodiscard]] Result<int64_t> StoredVipPoints(Database& database, int64_t accountId, const std::string& zone);
/// The main data's part: the player record's VIP part from the stored total.
[[nodiscard]] Result<void> AddVipMainData(Database& database, int64_t accountId, const std::string& zone,
                                          const PlayerState& state, ZevMainPBRespExt& ext);
} // namespace zev::devserver
