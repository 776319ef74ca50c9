/*
 * Turns a player's stored recharge total into a VIP level and the figures shown beside it.
 * AddVipRules writes the level rows into a rule record, and the lookups read those rows and not
 * the constant table, so what is listed and what is answered come from the same data. Main data
 * reads the total from player_vip and fills the player record from it.
 */
#include "devserver/shop/vip_rules.h"

#include "devserver/store/database.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"

#include <algorithm>
#include <limits>

namespace zev::devserver
{
namespace
{
// Built on the first call and shared afterwards; the initialisation of a local static is
// thread-safe and the record is const from then on.
const ZevSysInfo& OwnRules()
{
    static const ZevSysInfo rules = []
    {
        ZevSysInfo r;
        AddVipRules(r);
        return r;
    }();
    return rules;
}

// Searches by level because a row's position need not equal its level. A level without a row gives
// 0.
int32_t PayMoneyOf(const ZevSysInfo& rules, int32_t level)
{
    for (const auto& row : rules.vipLevelInfos)
        if (row && row->vip == level)
            return row->payMoney;
    return 0;
}
} // namespace

void AddVipRules(ZevSysInfo& rules)
{
    rules.maxVipLevel = VipRules::MaxLevel;
    if (!rules.vipLevelInfos)
        rules.vipLevelInfos = List<Ref<ZevVIPLevelInfo>>::New();
    // Made anew on each call, so a second call does not append a second set of limits.
    rules.vipLimitShow = List<int32_t>::New();
    for (int32_t level = 0; level <= VipRules::MaxLevel; ++level)
    {
        Ref<ZevVIPLevelInfo> row;
        for (const auto& r : rules.vipLevelInfos)
            if (r && r->vip == level)
                row = r;
        if (!row)
        {
            row = MakeRef<ZevVIPLevelInfo>();
            row->vip = level;
            rules.vipLevelInfos.Add(row);
        }
        row->payMoney = VipRules::PayMoney[level];
        // Levels 0 to 5 give 0, 0, 0, 1, 2, 3.
        rules.vipLimitShow.Add(std::max(0, level - 2));
    }
}

int32_t VipLevelOf(const ZevSysInfo& rules, int64_t points)
{
    int32_t level = 0;
    // The rows may stand in any order, and rows above `maxVipLevel` are ignored. 299 points reach
    // the rows of 60 and 150 but not 300, which gives level 2.
    for (const auto& row : rules.vipLevelInfos)
        if (row && row->vip > level && row->vip <= rules.maxVipLevel && points >= row->payMoney)
            level = row->vip;
    return level;
}

int32_t VipLevelOf(int64_t points)
{
    return VipLevelOf(OwnRules(), points);
}

void FillVipRecord(ZevPlayerInfo& record, int64_t points)
{
    const ZevSysInfo& rules = OwnRules();
    record.VipLevel = VipLevelOf(rules, points);
    // The total is capped while still 64 bits wide; narrowing it first could turn a large total
    // negative.
    record.currentMoney = static_cast<int32_t>(std::min<int64_t>(points, std::numeric_limits<int32_t>::max()));
    record.nextVipNeedMoney = PayMoneyOf(rules, std::min(record.VipLevel + 1, rules.maxVipLevel));
}

Result<int64_t> StoredVipPoints(Database& database, int64_t accountId, const std::string& zone)
{
    auto rows = database.Query("SELECT points FROM player_vip WHERE account_id = ? AND zone = ?", {accountId, zone});
    if (!rows)
        return rows.error();
    return rows->empty() ? 0 : SqlInt(rows->front()[0]);
}

Result<void> AddVipMainData(Database& database, int64_t accountId, const std::string& zone, const PlayerState&,
                            ZevMainPBRespExt& ext)
{
    auto points = StoredVipPoints(database, accountId, zone);
    if (!points)
        return points.error();
    // Without a player record in the reply there is nothing to fill, and that is a success; a
    // failed read of the points is not.
    if (ext.resp && ext.resp->playerInfo)
        FillVipRecord(*ext.resp->playerInfo, *points);
    return {};
}
} // namespace zev::devserver
