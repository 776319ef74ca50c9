#include "events/carnival/carnival_panel_support.h"

#include "api/city/inventory_api.h"
#include "api/generals/generals_api.h"
#include "api/zev_http_wrapper.h"
#include "city/frame/zev_top_window_content.h"
#include "core/fail.h"
#include "protocol/messages/player_info.h"

namespace zev::carnival
{
void FoldGrants(const List<Ref<WuJiangBase>>& generals, const List<Ref<ZevPackageItemInfo>>& items,
                const Ref<ZevPlayerInfo>& player)
{
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    ZEV_FAIL_NULL(facade);
    ZevUpdateWuJiangs(*facade, generals);
    ZevUpdatePackageItems(*facade, items);
    if (player && facade->ZevPlayerInfo())
        facade->ZevPlayerInfo()->CopyFrom(player);
}

void TopBarFigures()
{
    if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
        bar->UpdateValueWithOutOther();
}
} // namespace zev::carnival
