// The detail window's destiny page: the general's destinies, sorted, and the upgrade page of a tapped one.
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "generals/cards/destiny_up_grade_pro.h"
#include "generals/cards/wujiangdetail_zev_ui_manager.h"
#include "generals/cards/zev_destiny_helper.h"
#include "generals/cards/zev_destiny_list.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/sys_info.h"

#include <algorithm>

namespace zev
{
using WujiangDetailWindow = wujiangdetailZevUIManager;

// Sorts in place and returns the same list: those that can level up first, then by rising id. With
// 5 and 9 ready, the ids 5, 2, 9, 1 become 5, 9, 1, 2. A null entry counts as not ready with id 0.
// Without a facade the order stays as it was.
List<Ref<ZevDestiny>>& WujiangDetailWindow::SortDestinyList(List<Ref<ZevDestiny>>& destinies)
{
    const ZevHttpWrapper* facade = kit::Facade();
    if (!destinies || !facade)
        return destinies;
    const DestinyCheckSource& source = facade->WuJiangSource();
    std::stable_sort(destinies->begin(), destinies->end(),
                     [&source](const Ref<ZevDestiny>& a, const Ref<ZevDestiny>& b)
                     {
                         const bool upA = a && a->CanlevelUp(source);
                         const bool upB = b && b->CanlevelUp(source);
                         if (upA != upB)
                             return upA;
                         return (a ? a->id : 0) < (b ? b->id : 0);
                     });
    return destinies;
}

void WujiangDetailWindow::ZevLoadDestinyList()
{
    ZevDestinyList* list = destinyList.Get();
    const ZevWuJiang* wuJiang = Current();
    if (!list || !wuJiang)
        return;
    // Kept in a named variable because SortDestinyList takes a reference it can change.
    List<Ref<ZevDestiny>> destinies = ZevDestinyHelper::ZevGetDestinies(wuJiang->name, false);
    list->UpdateList(SortDestinyList(destinies), 0, false);
    list->Reposition();
}

// A destiny at its top level gets only a message. Otherwise the upgrade page opens, which needs
// the general's detail, hence the test of initResp.
void WujiangDetailWindow::OnDestinyDetailClick(const Ref<ZevDestiny>& destiny)
{
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    if (!facade->ZevSysInfo() || !destiny || !destiny->currentdestinyLv || !initResp)
        return;
    if (destiny->currentdestinyLv->lv >= facade->ZevSysInfo()->destinyMaxLevel)
    {
        kit::ToastText(kit::LocFormat("dentinyUpGrade_Max", destiny->currentdestinyLv->name));
        return;
    }
    // The page's handle comes back through the last callback into destinyUpOnj, and the next tap
    // passes it to Show again.
    DestinyUpGradePro::Show(PageParent(), destinyUpOnj, initResp->detail, destiny,
                            Weak(*this, &WujiangDetailWindow::RefreshDestinyList),
                            Weak(*this, &WujiangDetailWindow::ZevPropUpdate),
                            WhileAlive(*this, [this](const Handle<GameObject>& page) { destinyUpOnj = page; }), depth);
}

// A null item skips only the row; the fight value and the detail are still refreshed. The list is
// not sorted again here, so a destiny that stops being ready keeps its place.
void WujiangDetailWindow::RefreshDestinyList(const Ref<ZevDestiny>& item)
{
    if (ZevDestinyList* list = destinyList.Get(); list && item)
        list->ZevUpdateValue(item);
    ZevShowFightAdd();
    if (initResp && initResp->detail)
        ZevLoadDetail(initResp->detail);
}
} // namespace zev
