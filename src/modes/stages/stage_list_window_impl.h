/*
 * Runs a chapter's stage list from its opening parameter to the start of a battle. Opening stores
 * the chapter, caches the row asset and loads the list; a click remembers the stage and opens its
 * detail with a callback that reloads this list. When the start event arrives, the remembered
 * stage and the event's line-up become a request, this window returns, and the window then on top
 * moves to the battle. The remembered stage links the two halves, so the click must come before
 * the event.
 */
#pragma once

// The members of StageListWindow, for the one file of each mode that instantiates it.

#include "battle/view/screens/battle_screen_hooks.h"
#include "city/city_hooks.h"
#include "core/format.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "modes/challenge/challenge_widgets.h"
#include "modes/close_on_shade_click.h"
#include "modes/mode_kit.h"
#include "modes/stages/stage_list_window.h"
#include "resources/audio_manager.h"
#include "resources/object_cache.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"

#include <string>
#include <utility>
#include <vector>

namespace zev
{
template <class Stages> void StageListWindow<Stages>::ZevInitOther()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    const GameObject& root = gameObject();
    title = At(root, &UILabelContainer::labels, 0);
    count = At(root, &UILabelContainer::labels, 2);
    xiaoguanList = challenge::Ensure<StageList>(At(root, &ObjectListContainer::pars, 0));
    if (StageList* list = xiaoguanList.Get())
        list->SetOnBtnZevClick(Weak(*this, &StageListWindow::OnXiaoGuanZevClick));
}

template <class Stages> void StageListWindow<Stages>::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // Forgetting the last click keeps a start event in this opening from using a stage chosen in
    // an earlier one.
    currentXiaoGuan = nullptr;
    // Missing or empty parameters leave the chapter null; ZevLoadValue then logs a warning and
    // fills nothing.
    daGuanInfo = pars && pars.Count() > 0 ? pars[0].AsShared<Chapter>() : nullptr;
    auto cached = WhileAliveThen(
        *this, [this] { ZevLoadValue(); }, onFinished);
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, ZevgroupName().str(), nullptr, std::move(cached),
                           std::vector<std::string>{Stages::Asset});
    else
        cached();
}

template <class Stages> void StageListWindow<Stages>::ZevLoadValue()
{
    if (!daGuanInfo || !daGuanInfo->info)
    {
        LogWarning(std::string(Stages::Name) + ": opened without a chapter");
        return;
    }
    const auto& info = daGuanInfo->info;
    SetText(title, Stages::Title(info->id).str());
    // With 3 of 10 attempts left this gives "[ff5a00]3[-][ffe5d2]/10[-]".
    SetText(count, Format("[ff5a00]{0}[-][ffe5d2]/{1}[-]", {FormatArg(info->leaveCount), FormatArg(info->totalCount)}));
    if (StageList* list = xiaoguanList.Get())
    {
        list->UpdateList(daGuanInfo->xiaoguans, 0, false);
        list->Reposition();
    }
}

template <class Stages> void StageListWindow<Stages>::ZevDoShowUI()
{
    UIManager::ZevDoShowUI();
    if (StageList* list = xiaoguanList.Get())
        list->Reposition();
}

template <class Stages> void StageListWindow<Stages>::Follow(bool on)
{
    // The subscription's state lives in one flag shared by enabling, disabling and deactivating;
    // the last two both ask for it to end.
    FollowMessage(following, on, MsgDef::Notify_StartFightClick,
                  MsgAction(Handle<StageListWindow>(*this), &StageListWindow::ZevStartFightClick));
}

template <class Stages> void StageListWindow<Stages>::ZevDoEnable()
{
    Follow(true);
    if (AudioManager* audio = AudioManager::instance())
        audio->PlayBg("music_main", true, 2, 1);
}

template <class Stages> void StageListWindow<Stages>::ZevDoDisable()
{
    Follow(false);
}

template <class Stages> void StageListWindow<Stages>::ZevDoAfterEnable()
{
    CloseOnShadeClick(*this, &StageListWindow::OnCloseBtnZevClick);
}

template <class Stages> void StageListWindow<Stages>::ZevDeActive()
{
    Follow(false);
}

template <class Stages> void StageListWindow<Stages>::OnXiaoGuanZevClick(const Ref<Stage>& stage)
{
    if (!stage)
        return;
    currentXiaoGuan = stage;
    // The unlock level itself is enough: for a stage unlocked at 30, a player of level 29 stops
    // here and one of level 30 goes on to the detail.
    if (challenge::PlayerLevel() < stage->unlockLevel)
        return;
    // The detail receives, by position, the chapter's info, the stage and the reload callback,
    // which is weak because the detail may call it late.
    ZevShowWindow(Handle<GameObject>(gameObject()), Text(Stages::Detail),
                  Pars{Variant::Shared(daGuanInfo ? daGuanInfo->info : nullptr), Variant::Shared(stage),
                       ActionPar(Weak(*this, &StageListWindow::UpdateValue))},
                  true, nullptr);
}

template <class Stages> void StageListWindow<Stages>::ZevStartFightClick(const Variant& payload)
{
    // The kind is tested before AsList, since an event may carry something other than a list.
    if (payload.kind() != Variant::Kind::List)
    {
        LogWarning(std::string(Stages::Name) + ": event 125 without a line-up; ignored");
        return;
    }
    ZevDoStartFightClick(payload.AsList());
}

template <class Stages>
auto StageListWindow<Stages>::BuildStartRequest(const VariantList& payload) const -> Ref<StartReq>
{
    if (!currentXiaoGuan)
        return nullptr;
    auto req = MakeRef<StartReq>();
    req->daGuanId = currentXiaoGuan->daguanId;
    req->xiaoGuanId = currentXiaoGuan->id;
    // Entry 0 holds the generals and entry 1 the skills. An absent entry becomes an empty list,
    // not null: a payload of one entry gives its generals and no skills.
    req->wuJiangs = payload.empty() ? List<Text>::New() : challenge::TextsOf(payload[0]);
    req->wiseSkillIds = payload.size() > 1 ? challenge::TextsOf(payload[1]) : List<Text>::New();
    req->bossID = challenge::BattleBossId();
    return req;
}

template <class Stages> void StageListWindow<Stages>::ZevDoStartFightClick(const VariantList& payload)
{
    // The request is built before the return and captured by value, so the callback needs nothing
    // from this window once it has gone.
    const Ref<StartReq> req = BuildStartRequest(payload);
    if (!req)
    {
        // Only a stage clicked here leads to a fight; a stray event must not start one.
        LogWarning(std::string(Stages::Name) + ": event 125 before any stage was clicked; ignored");
        return;
    }
    // The detail has closed itself before the broadcast: this list goes, then the chapter window gives way.
    ZevReturnBack(Handle<GameObject>(gameObject()),
                  [req]
                  {
                      BattleScreenStatics::star = 0;
                      UIController* controller = UIController::instance();
                      // The current window is looked up inside the callback because it is known
                      // only after the return. With no controller or no window there, the
                      // transition is skipped.
                      UIManager* current = controller ? controller->uiManager.Get() : nullptr;
                      if (!current)
                          return;
                      current->ZevTransTo(Handle<GameObject>(current->gameObject()), Text("ui_win_BattleTemp"),
                                          Pars{Variant::Shared(req), Variant(true)}, true, nullptr);
                  });
}

template <class Stages> void StageListWindow<Stages>::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}
} // namespace zev
