/*
 * Changes the facade's hosted-fight counters and therion boss hint in place, and hands out its
 * field and state records by reference, so writes through them reach the facade.
 */
#include "api/facade_fields.h"
#include "api/script_fields_api.h"
#include "api/zev_http_wrapper.h"
#include "protocol/messages/tower.h"

namespace zev
{
void ZevHttpWrapper::CountHostedFight()
{
    // Outside a hosted run, or with none left, nothing moves; otherwise 3 left and 2 done become 2
    // and 3.
    if (!InHostingFight || HostingFightCount <= 0)
        return;
    ++HostingHadFightCount;
    --HostingFightCount;
}

void ZevHttpWrapper::CountHostedWin()
{
    if (InHostingFight)
        ++HostingWinCount;
}

void ZevHttpWrapper::SpendHostingRefresh()
{
    if (HostingRefreshCount > 0)
        --HostingRefreshCount;
}

void ClearHosting(ZevHttpWrapper& facade)
{
    FacadePlayerFields& fields = FacadeFields(facade);
    // HostingFightCount and HostingRefreshCount are not touched here.
    fields.InHostingFight = false;
    fields.StopHostingFight = false;
    fields.HostingHadFightCount = 0;
    fields.HostingWinCount = 0;
}

void SetTherionBossFeedNum(ZevHttpWrapper& facade, int32_t feedNum)
{
    if (const Ref<ZevTherionBossHintInfo>& hint = FacadeFields(facade).therionBossHintInfo)
        hint->feedNum = feedNum;
}

void SetTherionBossStatus(ZevHttpWrapper& facade, const Text& name, int32_t status)
{
    const Ref<ZevTherionBossHintInfo>& hint = FacadeFields(facade).therionBossHintInfo;
    if (!hint)
        return;
    // Null entries are skipped, and only the first boss of that name changes.
    for (const Ref<ZevTherionBossSimple>& boss : *hint->simpleInfo)
        if (boss && boss->name == name)
        {
            boss->status = status;
            return;
        }
}

namespace script_fields
{
FacadePlayerFields& Mirrored(ZevHttpWrapper& facade)
{
    return FacadeFields(facade);
}

PlayerState& Caches(ZevHttpWrapper& facade)
{
    return FacadeState(facade);
}
} // namespace script_fields
} // namespace zev
