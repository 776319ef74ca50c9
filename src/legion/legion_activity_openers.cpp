/*
 * Opens the legion boss and legion war windows from another window. Both openers first check that
 * the legion may enter, telling the player by toast if it may not, then ask the server for the
 * activity's state. The target window is shown only when a reply arrives, with that reply and the
 * legion and self records as its parameters.
 */
#include "legion/legion_activity_openers.h"

#include "api/social/legion_api.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "legion/legion_common.h"
#include "protocol/messages/legion.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/sys_info.h"
#include "protocol/requests/legion_war.h"
#include "ui/ui_manager.h"

#include <string>

namespace zev::legion
{
void OpenLegionBoss(UIManager& from, const Ref<ZevLegionInfo>& legion, const Ref<ZevSelfInfo>& self)
{
    if (!legion)
        return;
    ZevHttpWrapper* facade = Facade();
    // Without system settings the required level falls to 0.
    const int32_t unlock = facade && facade->ZevSysInfo() ? facade->ZevSysInfo()->unlockLegionBossLevel : 0;
    // Reaching the level is enough: with a requirement of 5, level 4 gets the toast and level 5
    // goes on.
    if (legion->level < unlock)
    {
        kit::ToastText(kit::LocFormat("legionboss_leveltoolow", {std::to_string(unlock)}));
        return;
    }
    ZEV_FAIL_NULL(facade);
    zev::ZevInitLegionBoss(*facade, WhileAlive(from,
                                               [&from, &legion, &self](const Ref<ZevLegionBoss>& reply)
                                               {
                                                   if (!reply)
                                                       return;
                                                   // The order of the parameters matters and differs
                                                   // between the two windows: here the reply comes
                                                   // first, then legion and self, while the war window
                                                   // gets legion, self and then the reply.
                                                   UIManager::Pars pars = UIManager::Pars::New();
                                                   pars.Add(Variant::Shared(reply));
                                                   pars.Add(Variant::Shared(legion));
                                                   pars.Add(Variant::Shared(self));
                                                   from.ZevShowWindowWithOthersHide(
                                                       Handle<GameObject>(from.gameObject()), Text("ui_win_legionboss"),
                                                       pars, true, nullptr);
                                               }));
}

void OpenLegionWar(UIManager& from, const Ref<ZevLegionInfo>& legion, const Ref<ZevSelfInfo>& self)
{
    if (!legion)
        return;
    // A missing self record is treated as a locked battle. A missing legion returns earlier,
    // without a toast.
    if (!self || !self->enableBattle)
    {
        kit::Toast("lockedLegionFunc");
        return;
    }
    auto request = MakeRef<ZevLegionWarReq>();
    // The war request names the legion, whereas the boss call above takes no request.
    request->legionId = legion->id;
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    zev::ZevInitLegionWar(*facade, request,
                          WhileAlive(from,
                                     [&from, &legion, &self](const Ref<ZevInitLegionWarResp>& reply)
                                     {
                                         if (!reply)
                                             return;
                                         UIManager::Pars pars = UIManager::Pars::New();
                                         pars.Add(Variant::Shared(legion));
                                         pars.Add(Variant::Shared(self));
                                         pars.Add(Variant::Shared(reply));
                                         // Unlike the boss window, this one is opened without
                                         // asking for the others to be hidden.
                                         from.ZevShowWindow(Handle<GameObject>(from.gameObject()),
                                                            Text("ui_win_legionWar"), pars, false, nullptr);
                                     }));
}
} // namespace zev::legion
