/*
 * Shows one gate-pass stage and lets the player fight or reset it while it is the track's current
 * one. The opening parameters fill the members, and ZevBindValue draws everything from them, both
 * at opening and after a reset. Both actions pass through CheckStatus first: the fight then opens
 * the formation window, while the reset asks for confirmation, calls the server and copies the new
 * state into the stage on show.
 */
#include "modes/challenge/guo_guan_detail_zev_ui_manager.h"

#include "api/modes/guoguan_api.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/list.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/mode_tables.h"
#include "gamedata/tables/row_record_support.h"
#include "modes/challenge/challenge_widgets.h"
#include "modes/challenge/zev_guo_guan_reward_item.h"
#include "modes/close_on_shade_click.h"
#include "protocol/messages/challenge.h"
#include "ui/items/zev_button_helper.h"
#include "ui/template_containers.h"
#include "ui/zev_loading.h"

namespace zev
{
using namespace challenge;

void GuoGuanDetailZevUIManager::ZevInitOther()
{
    ShowShadow = true;
    ShowWindowAni = true;
    const GameObject& root = gameObject();
    title = At(root, &UILabelContainer::labels, 0);
    for (size_t i = 0; i < rewards.size(); ++i)
        rewards[i] = Ensure<ZevGuoGuanRewardItem>(At(root, &ObjectListContainer::pars, i));
    // All widgets share one object list: rewards take entries 0 to 3, enemies 4 to 8 and the two
    // buttons 9 and 10. Changing either array's size means shifting the indices that follow.
    for (size_t i = 0; i < enemies.size(); ++i)
        enemies[i] = Ensure<ZevGuoGuanEnemyInfo>(At(root, &ObjectListContainer::pars, 4 + i));
    tiaozhanBtn = At(root, &ObjectListContainer::pars, 9);
    resetBtn = At(root, &ObjectListContainer::pars, 10);
}

void GuoGuanDetailZevUIManager::ZevDoAfterEnable()
{
    // A click on the shade runs the same handler as the close button.
    CloseOnShadeClick(*this, &GuoGuanDetailZevUIManager::OnCloseBtnZevClick);
}

void GuoGuanDetailZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // Parameters are the fight entry, the track and the stage, in that order. Each one left out
    // becomes null, and without a track current is 0. Nothing is requested here, so the opening
    // finishes within this call.
    const size_t n = pars ? pars.Count() : 0;
    onFight = n > 0 ? pars[0].AsShared<FightEntry>() : nullptr;
    info = n > 1 ? pars[1].AsShared<ZevGuoGuanInfo>() : nullptr;
    guanQiaInfo = n > 2 ? pars[2].AsShared<ZevGuoGuanGuanQiaInfo>() : nullptr;
    current = info ? info->current : 0;
    ZevBindValue();
    if (onFinished)
        onFinished();
}

void GuoGuanDetailZevUIManager::ZevBindValue()
{
    const int32_t id = guanQiaInfo ? guanQiaInfo->GuanQia : 0;
    // The null test matters: without a stage, id is 0, and without a track current is 0 too, so
    // comparing the numbers alone would enable both buttons for a stage that does not exist.
    const bool isCurrent = guanQiaInfo && id == current;
    for (const Handle<GameObject>& button : {tiaozhanBtn, resetBtn})
        ZevButtonHelper::ZevSetButtonEnabled(button.Get(), isCurrent, Text("ui_com_anniu4"), Text("ui_com_anniu8"),
                                             true);
    SetText(title, detail::Cell(ZevGuoGuanTbl::tblName, Text(std::to_string(id)), ZevGuoGuanTbl::title).str());
    const size_t drops = guanQiaInfo ? guanQiaInfo->drops.Count() : 0;
    // Every cell is bound on each pass, those past the end of the list with null, so a rebind
    // leaves no old content behind. With two drops, cells 2 and 3 receive null.
    for (size_t i = 0; i < rewards.size(); ++i)
        if (ZevGuoGuanRewardItem* cell = rewards[i].Get())
            cell->ZevBindValue(i < drops ? guanQiaInfo->drops[i] : nullptr);
    const size_t count = guanQiaInfo ? guanQiaInfo->enemies.Count() : 0;
    for (size_t i = 0; i < enemies.size(); ++i)
        if (ZevGuoGuanEnemyInfo* cell = enemies[i].Get())
            cell->ZevBindValue(i < count ? guanQiaInfo->enemies[i] : nullptr);
}

// The click handlers ask here as well, so the rule does not rest on the buttons' state alone. No
// stage gives false without a warning.
bool GuoGuanDetailZevUIManager::CheckStatus()
{
    if (!guanQiaInfo)
        return false;
    if (guanQiaInfo->GuanQia == current)
        return true;
    // With current at 7, stage 5 gives the "before" text and stage 9 the "after" text.
    ZevShowWarning(kit::Loc("warning"), kit::Loc(guanQiaInfo->GuanQia < current ? "GuoGuan_before" : "GuoGuan_after"),
                   kit::Loc("sure"), nullptr, false);
    return false;
}

Ref<ZevGuoGuanGuanQiaInfo> GuoGuanDetailZevUIManager::ZevcheckCurrentGuanQia() const
{
    return info ? info->CurretGuanQianInfo() : nullptr;
}

void GuoGuanDetailZevUIManager::OnTiaoZhanZevClick(const Variant&)
{
    if (!CheckStatus())
        return;
    // The order is what the formation window reads: fight entry, back level, stage id. The fight
    // entry is passed on as a shared object and is not called here.
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_GuoGuanFormation"),
                  Pars{Variant::Shared(onFight), Variant(BackLevel), Variant(current)}, false, nullptr);
}

void GuoGuanDetailZevUIManager::OnResetZevClick(const Variant&)
{
    if (!CheckStatus())
        return;
    // The stage id is copied before the alert opens, so the confirmed reset applies to the stage
    // the player was asked about even if current changes meanwhile.
    const int32_t at = current;
    // The request is sent only from the confirm callback; cancelling has no callback and changes
    // nothing.
    ZevShowAlertView(kit::Loc("Hint"), kit::Loc("GuoGuan_resetHint"), kit::Loc("cancel"), nullptr, kit::Loc("sure"),
                     WhileAlive(*this,
                                [this, at]
                                {
                                    ZevHttpWrapper* facade = Facade();
                                    ZEV_FAIL_NULL(facade);
                                    ZevResetGuoGuan(*facade, at,
                                                    WhileAlive(*this,
                                                               [this](const Ref<ZevGuoGuanInfo>& track)
                                                               {
                                                                   // An empty answer leaves the window's data and
                                                                   // display untouched.
                                                                   if (!track)
                                                                       return;
                                                                   info = track;
                                                                   if (guanQiaInfo)
                                                                       for (const auto& stage : track->guanQias)
                                                                           if (stage &&
                                                                               stage->GuanQia == guanQiaInfo->GuanQia)
                                                                           {
                                                                               // The new state is copied into the existing object
                                                                               // instead of replacing the reference, so other
                                                                               // holders of the same stage see the reset too.
                                                                               guanQiaInfo->CopyFrom(stage);
                                                                               break;
                                                                           }
                                                                   // Redraws drops, enemies and buttons from the
                                                                   // updated members.
                                                                   ZevBindValue();
                                                               }));
                                }),
                     false);
}

void GuoGuanDetailZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(GuoGuanDetailZevUIManager)
    .Base<UIManager>()
    .Handler("OnTiaoZhanZevClick", &GuoGuanDetailZevUIManager::OnTiaoZhanZevClick)
    .Handler("OnResetZevClick", &GuoGuanDetailZevUIManager::OnResetZevClick)
    .Handler("OnCloseBtnZevClick", &GuoGuanDetailZevUIManager::OnCloseBtnZevClick);
} // namespace zev
