// The red dots of the bottom bar: side-effect free reads of the caches.

#include "api/hint_checks.h"

#include "api/zev_http_wrapper.h"
#include "core/hook_registry.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/sys_info.h"

#include <tuple>

namespace zev
{
auto HintHooks::Members()
{
    return std::tie(hasHuoDong, hasJiangCe);
}

void HintHooks::Clear()
{
    detail::PutHooks<HintHooks>(nullptr);
}

bool HintHooks::RegisterWithEngine()
{
    return ResetWithEngine<HintHooks>();
}

bool ZevHttpWrapper::ZevHasPVP() const
{
    const Ref<ZevPVPInfo>& info = state.pvpCache->pvpInfo;
    if (!info || !state.playerInfo || !state.sysInfo)
        return false;
    return info->leaveCount > 0 && info->nextFightTime <= 0 &&
           state.playerInfo->Level >= state.sysInfo->unlockPvpLadderLevel &&
           state.CurrentLevelId() >= state.sysInfo->unlockPvpLadderLevelId;
}

bool ZevHttpWrapper::ZevHasWangZhe() const
{
    const Ref<ZevWangZhePB>& pb = state.wangZheCache->wangZheInfo;
    if (!pb || !pb->info || !state.playerInfo || !state.sysInfo)
        return false;
    return state.playerInfo->Level >= state.sysInfo->unlockWangZheLevel && pb->info->leaveCount > 0 &&
           pb->info->nextFightTime <= 0;
}

bool ZevHttpWrapper::ZevHasZhaoXiang() const
{
    if (!state.sysInfo)
        return false;
    for (const Text& name : state.sysInfo->showWuJiangs)
    {
        const Ref<WuJiangBase> wuJiang = state.wuJCache->ZevFindWuJiangInfo(name);
        if (wuJiang && !wuJiang->isWuJiang && wuJiang->soulRescruit > 0 && wuJiang->soulCount >= wuJiang->soulRescruit)
            return true;
    }
    return false;
}

bool ZevHttpWrapper::ZevHasLookFor() const
{
    if (!lookForInit)
        return false;
    return lookForInit->isFree || (lookForInit->isSilverFree && lookForInit->silverFreeCount > 0);
}

bool ZevHttpWrapper::ZevHasHuoDong() const
{
    return HintHooks::hasHuoDong && HintHooks::hasHuoDong();
}

bool ZevHttpWrapper::ZevHasJiangCe() const
{
    return HintHooks::hasJiangCe && HintHooks::hasJiangCe();
}

bool ZevHttpWrapper::ZevHasBox() const
{
    for (const auto& item : state.wuJCache->packageItems)
        if (item && item->count > 0 && item->itemId.view().starts_with("box_"))
            return true;
    return false;
}
} // namespace zev
