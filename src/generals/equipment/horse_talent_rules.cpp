/*
 * Prices talent refreshes and locks from the lock entries in ZevSysInfo, maintains a caller's list
 * of locked positions, and tells whether top talents are present or about to be replaced. Nothing
 * is stored here: the lock list belongs to the caller, and only TapLock and TakeRefreshReply reach
 * for the facade.
 */
#include "generals/equipment/horse_talent_rules.h"

#include "api/city/inventory_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/base/log.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"

#include <algorithm>
#include <string>

namespace zev
{
namespace
{
constexpr int32_t TopTalentLevel = 6;
} // namespace

LockPrices LockPrice(const Ref<ZevSysInfo>& sys, int32_t locks)
{
    if (sys && sys->horseLockInfos)
        for (const auto& entry : sys->horseLockInfos)
            if (entry && entry->lockNum == locks)
                return {entry->refreshCost, entry->lockCost};
    LogWarning("horseLockInfos: no entry for " + std::to_string(locks) + " locks, price counted 0");
    return {};
}

int32_t BaseRefreshCost(const Ref<ZevSysInfo>& sys)
{
    if (sys && sys->horseLockInfos && sys->horseLockInfos.Count() > 0 && sys->horseLockInfos[0])
        return sys->horseLockInfos[0]->refreshCost;
    LogWarning("horseLockInfos: empty, refresh price counted 0");
    return 0;
}

int32_t BatchGoldCost(const Ref<ZevSysInfo>& sys, int32_t scrolls, int32_t locks)
{
    // Both clamps are needed: a negative scroll count is taken as none, and more than ten scrolls
    // leave nothing to pay. With 3 scrolls, a base price of 10 and a lock price of 5 the sum is 10
    // * 7 + 10 * 5 = 120, so scrolls never lower the lock part.
    const int32_t paid = std::max(0, BatchRefreshCount - std::max(0, scrolls));
    return BaseRefreshCost(sys) * paid + BatchRefreshCount * LockPrice(sys, locks).lockCost;
}

bool IsLocked(const std::vector<int32_t>& locked, int32_t pos)
{
    return std::find(locked.begin(), locked.end(), pos) != locked.end();
}

void ToggleLock(std::vector<int32_t>& locked, int32_t pos, bool lock)
{
    // Erasing first keeps a position in the list at most once, which matters because TapLock takes
    // the list's size as the number of locks.
    locked.erase(std::remove(locked.begin(), locked.end(), pos), locked.end());
    if (lock)
        locked.push_back(pos);
}

bool TapLock(std::vector<int32_t>& locked, int32_t pos, bool& isSelected)
{
    const ZevHttpWrapper* facade = kit::Facade();
    // Only locking is checked, against the locks already held; freeing works even without a
    // facade. A refusal returns before the flag or the list is touched, so the two stay in step.
    if (!isSelected && (!facade || !ZevCheckStatusHelper::Passes(ZevCheckStatusHelper::ZevCheckRefreshLockCount(
                                       facade->State(), static_cast<int32_t>(locked.size())))))
        return false;
    isSelected = !isSelected;
    ToggleLock(locked, pos, isSelected);
    return true;
}

bool HoldsTopTalent(const Ref<ZevHorseTalentRefreshResult>& result)
{
    if (result && result->talentInfos)
        for (const auto& talent : result->talentInfos)
            if (talent && talent->talentLevel >= TopTalentLevel)
                return true;
    return false;
}

bool LosesTopTalent(const List<Ref<ZevHorseTalentInfo>>& present, const std::vector<int32_t>& locked)
{
    if (present)
        for (const auto& talent : present)
            if (talent && talent->talentLevel >= TopTalentLevel && !IsLocked(locked, talent->pos))
                return true;
    return false;
}

void TakeRefreshReply(const ZevHorseTalentRefreshResp& resp)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // The cached record is filled in place and not exchanged for the reply's object.
    if (resp.playerInfo && facade->ZevPlayerInfo())
        facade->ZevPlayerInfo()->CopyFrom(resp.playerInfo);
    if (resp.packageItems)
        ZevUpdatePackageItems(*facade, resp.packageItems);
}
} // namespace zev
