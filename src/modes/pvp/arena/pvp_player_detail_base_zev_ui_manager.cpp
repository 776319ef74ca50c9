/*
 * Carries a challenge from the button click to the battle launcher. A click passes the count check
 * and opens the formation window, which hands the confirmed generals and skills back to
 * ZevOnFormationFight. FightBack then raises the loading screen, steps back to the arena window
 * and calls the static StartFight. Opponent and lists are copied along the way, because the detail
 * window may be gone when the last step runs. StartFight announces the opponent before it opens
 * the launcher, as the arena window needs to remember who is being fought.
 */
#include "modes/pvp/arena/pvp_player_detail_base_zev_ui_manager.h"

#include "api/generals/formation_api.h"
#include "api/modes/pvp_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/zev_battle_loading.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/msg_center.h"
#include "engine/base/handle.h"
#include "engine/base/weak.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "generals/cards/wu_jiang_detail_wu_jiang_list.h"
#include "generals/cards/wu_jiang_item.h"
#include "generals/cards/wujiangdetail_zev_ui_manager.h"
#include "generals/cards/zev_recommend_wu_jiang_view.h"
#include "generals/debug/pve_test_zev_ui_manager.h"
#include "generals/formation/formation_therion_item.h"
#include "generals/formation/formation_wise_skill_item.h"
#include "generals/formation/pveformation_zev_ui_manager.h"
#include "generals/formation/zev_formation_wu_jiang.h"
#include "generals/formation/zev_formation_wu_jiang_item.h"
#include "generals/formation/zev_un_assign_team_list.h"
#include "generals/skills/zev_wiseskill_des_panel_offset.h"
#include "modes/mode_kit.h"
#include "modes/mode_reads.h"
#include "modes/pvp/arena/pvp_zev_ui_manager.h"
#include "modes/pvp/pvp_widgets.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/shared_records.h"
#include "resources/object_cache.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/ui3d/zev_ui3d_helper.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"

#include <array>
#include <functional>
#include <string>

namespace zev
{
using modekit::TextsAt;

namespace
{
using kit::Facade;
} // namespace

// A missing arena record counts as no attempts left. The toast is shown here, so callers simply
// return on false.
bool PVPPlayerDetailBaseZevUIManager::ZevCheckLeaveCount()
{
    if (pvpInfo && pvpInfo->leaveCount > 0)
        return true;
    kit::Toast("pvpleavecountnotenough");
    return false;
}

// The challenge button does not start a fight directly: it takes the same way through the
// formation window, and the fight follows from the confirmation there.
void PVPPlayerDetailBaseZevUIManager::OnTiaoZhanZevClick(const Variant& sender)
{
    OnFormationZevClick(sender);
}

void PVPPlayerDetailBaseZevUIManager::OnFormationZevClick(const Variant&)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!ZevCheckLeaveCount())
        return;
    // The formation window reads its parameters by position: formation, fight action, button text
    // and an empty fourth slot.
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(PVPBattleFormation(*facade)));
    // A pointer to a virtual member still dispatches at the call, so a derived window's own
    // ZevOnFormationFight is the one that runs.
    pars.Add(Variant::Shared(std::make_shared<pveformationZevUIManager::FightAction>(
        Weak(*this, &PVPPlayerDetailBaseZevUIManager::ZevOnFormationFight))));
    pars.Add(Variant(kit::Loc("fight")));
    pars.Add(Variant());
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_pveformation"), pars, true, nullptr);
}

// Two levels are the formation window and this detail window, which leaves the arena window
// current.
void PVPPlayerDetailBaseZevUIManager::ZevOnFormationFight(const VariantList& obj)
{
    FightBack(2, obj);
}

void PVPPlayerDetailBaseZevUIManager::FightBack(int32_t levels, const VariantList& obj)
{
    // The lists are unpacked at once, since obj is only a reference and the loading screen's
    // callback may run after this call has returned.
    const List<Text> generals = TextsAt(obj, 0);
    const List<Text> skills = TextsAt(obj, 1);
    auto onCover = WhileAliveOr(
        *this,
        [this, levels, generals, skills]
        {
            // The fight is started from the arena window, which the way back leaves current.
            UIManager* top = CurrentUIWindow();
            // Copied out of the window before the way back, because the final callback must not
            // reach through a detail window that may have been closed.
            const Ref<ZevPlayerBaseInfo> opp = oppInfo;
            ZevReturnBack(Handle<GameObject>(top ? top->gameObject() : gameObject()), levels,
                          [opp, generals, skills] { StartFight(opp, generals, skills); });
        },
        []
        {
            // This window went while the cover rose: no battle.
            if (ZevBattleLoading* loading = ZevBattleLoading::instance())
                loading->ZevHide();
        });
    // Without a loading screen there is nothing to wait for, so the same steps run immediately.
    if (ZevBattleLoading* loading = ZevBattleLoading::instance())
        loading->ZevResetShow(std::move(onCover));
    else
        onCover();
}

void PVPPlayerDetailBaseZevUIManager::StartFightClick(const List<Text>& wuJiangs, const List<Text>& wiseskillIds)
{
    StartFight(oppInfo, wuJiangs, wiseskillIds);
}

// Does nothing without an opponent. Being static, it works through the window that is current at
// the time of the call and needs no detail window.
void PVPPlayerDetailBaseZevUIManager::StartFight(const Ref<ZevPlayerBaseInfo>& oppInfo, const List<Text>& wuJiangs,
                                                 const List<Text>& wiseskillIds)
{
    if (!oppInfo)
        return;
    // The arena window stores this opponent and later passes it to the battle window, so the
    // message has to go out before the launcher takes over.
    if (auto* bus = MsgCenter::instance())
        bus->Broadcast(pvpZevUIManager::Notify_PVPBattle, Variant::Shared(oppInfo));
    auto req = MakeRef<ZevStartPVPReq>();
    req->oppId = oppInfo->playerID;
    req->oppName = oppInfo->playerName;
    req->wuJiangs = wuJiangs;
    // A null list means that no skills were given, and the request's skills and boss then stay
    // untouched. An empty list is different: it is sent as the choice of no skills, along with the
    // boss.
    if (!wiseskillIds.IsNull())
    {
        req->wiseskillIds = wiseskillIds;
        const ZevHttpWrapper* facade = Facade();
        const Ref<ZevFormation> main = facade ? BattleFormation(*facade) : nullptr;
        req->bossID = main ? main->bossID : Text("");
    }
    UIManager* current = CurrentUIWindow();
    if (!current)
        return;
    // The launcher gets the request first, then the opponent's id, name and head texture, the same
    // order in which the arena window hands these three to the battle window.
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(req));
    pars.Add(Variant(oppInfo->playerID.str()));
    pars.Add(Variant(oppInfo->playerName.str()));
    pars.Add(Variant(oppInfo->headTexture.str()));
    current->ZevTransTo(Handle<GameObject>(current->gameObject()), Text("ui_win_BattleTemp"), pars, true, nullptr);
}

// Passes a default-made list and not one from New(), so that StartFight's IsNull test can tell
// "not given" from "empty".
void PVPPlayerDetailBaseZevUIManager::StartFightClick(const List<Text>& wuJiangs)
{
    StartFightClick(wuJiangs, List<Text>());
}

// The strings are the names under which the click handlers are registered, so renaming a method
// does not rename its handler.
ZEV_REGISTER_TYPE(PVPPlayerDetailBaseZevUIManager)
    .Base<playerdetailZevUIManager>()
    .Handler("OnTiaoZhanZevClick", &PVPPlayerDetailBaseZevUIManager::OnTiaoZhanZevClick)
    .Handler("OnFormationZevClick", &PVPPlayerDetailBaseZevUIManager::OnFormationZevClick);
} // namespace zev
