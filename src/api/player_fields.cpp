#include "api/zev_http_wrapper.h"

namespace zev
{
void ZevHttpWrapper::CountHostedFight()
{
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
} // namespace zev
