/*
 * Previews a duel between two player profiles and, on start, hands both to the action the opener
 * supplied. ZevInitOther looks up the widgets by template index, ZevDoInitShow checks the
 * parameters and fills those widgets, and ZevDoAfterEnable either arms the background click or
 * sends a refused window back. An empty doBattle is the shared sign of refusal, so the parameter
 * check has to run before the enable step reads it. Starting goes through the loading screen, then
 * the step back, and the action runs last.
 */
#include "social/friends/friendbattle_zev_ui_manager.h"

#include "api/zev_http_wrapper.h"
#include "boot/zev_battle_loading.h"
#include "city/kit/window_kit.h"
#include "city/scene/zev_main_scene_loader.h"
#include "core/format.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "gamedata/state/zev_wu_jiang_cache.h"
#include "gamedata/tables/localization.h"
#include "generals/cards/wu_jiang_item.h"
#include "generals/skills/zev_wiseskill_des_panel_offset.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/shared_records.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/widget_setters.h"
#include "ui/zev_loading.h"

#include <string>
#include <utility>

namespace zev
{
namespace
{

// Fills each slot, also those past the end of the team, so no icon keeps an earlier general. With
// three generals, slots 3 and 4 get the blank values.
void BindTeam(const std::array<Handle<WuJiangItem>, friendbattleZevUIManager::SlotCount>& icons,
              const Ref<ZevPlayerBaseInfo>& player)
{
    for (size_t i = 0; i < icons.size(); ++i)
    {
        WuJiangItem* icon = icons[i].Get();
        if (!icon)
            continue;
        // The bounds check comes before the index, and a null player gives a null general for
        // every slot.
        const Ref<ZevPlayerWuJiangInfo> general =
            player && i < player->wuJiangs.Count() ? player->wuJiangs[i] : Ref<ZevPlayerWuJiangInfo>();
        if (general)
            icon->BindValue(general->wuJiangName, general->star, general->level, general->breakLevel, general->isAwake,
                            true, 10, 15);
        else
            icon->BindValue(Text(""), 0, 0, 0, false, true, 10, 15);
    }
}
} // namespace

// Wrapped in a shared pointer because ZevDoInitShow reads it back with AsShared<BattleAction>; a
// parameter of another type then counts as missing.
Variant friendbattleZevUIManager::BattlePar(BattleAction action)
{
    return Variant::Shared(std::make_shared<BattleAction>(std::move(action)));
}

void friendbattleZevUIManager::ZevInitOther()
{
    WiseSkillDisplayZevUIManager::ZevInitOther();
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    const GameObject& root = gameObject();
    title = At(root, &UILabelContainer::labels, 0);
    oppFight = At(root, &UILabelContainer::labels, 1);
    myFight = At(root, &UILabelContainer::labels, 2);
    countLabel = At(root, &UILabelContainer::labels, 3);
    // The object list holds the opponent's five slots at 0 to 4, the player's at 5 to 9 and the
    // hint at 10, so the template order must match.
    for (size_t i = 0; i < SlotCount; ++i)
    {
        oppWuJiangObjs[i] = At(root, &ObjectListContainer::pars, i);
        myWuJiangObjs[i] = At(root, &ObjectListContainer::pars, SlotCount + i);
        for (auto [object, icon] : {std::pair{oppWuJiangObjs[i], &oppWuJiangs[i]}, {myWuJiangObjs[i], &myWuJiangs[i]}})
            if (GameObject* o = object.Get())
            {
                // An icon component already on the object is reused; one is added only where the
                // template has none.
                WuJiangItem* item = o->GetComponent<WuJiangItem>();
                *icon = Handle<WuJiangItem>(item ? *item : o->AddComponent<WuJiangItem>());
            }
    }
    hint = At(root, &ObjectListContainer::pars, 2 * SlotCount);
}

void friendbattleZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // Reading past the end gives an empty Variant, so a short parameter list fails the check below
    // instead of indexing out of range.
    const auto param = [&pars](size_t i) { return i < pars.Count() ? pars[i] : Variant(); };
    myInfo = param(0).AsShared<ZevPlayerBaseInfo>();
    oppInfo = param(1).AsShared<ZevPlayerBaseInfo>();
    const auto action = param(2).AsShared<BattleAction>();
    // The last test catches a wrapper that is present but holds an empty function, which would
    // throw when called.
    if (!myInfo || !oppInfo || !action || !*action)
    {
        // Scripts open this window too: without both profiles and the action there is nothing to start.
        LogError(gameObject().name + ": needs two player profiles and a battle action; going back");
        myInfo = nullptr;
        oppInfo = nullptr;
        // Clearing the action makes ZevDoAfterEnable take the step back.
        doBattle = nullptr;
        // The callback runs on refusal too, so whoever waits for the show to finish is not left
        // waiting.
        if (onFinished)
            onFinished();
        return;
    }
    ZevInitWiseSkillData(myInfo->wiseskillDatas, oppInfo->wiseskillDatas, ZevWiseskillDesPanelOffset::Friend);
    const ZevHttpWrapper* facade = kit::Facade();
    // The player's own boss comes from the cached formation, not from myInfo; without a facade,
    // cache or formation its id is empty text.
    const Ref<ZevFormation> formation =
        facade && facade->State().wuJCache ? facade->State().wuJCache->formation : Ref<ZevFormation>();
    InitBossItemInfo(formation ? formation->bossID : Text(""), oppInfo->bossID);
    doBattle = *action;
    // Only exactly five parameters count as the form with a duel count; with three, the hint and
    // the count label are switched off.
    const bool counted = pars.Count() == 5;
    if (GameObject* h = hint.Get())
        h->SetActive(counted);
    if (ui::Label* label = countLabel.Get())
        label->gameObject().SetActive(counted);
    if (counted)
        SetText(countLabel,
                kit::LocFormat("LegionBattleCount", {FormatArg(param(3).AsInt()), FormatArg(param(4).AsInt())}));
    SetText(title, kit::LocFormat("TongTianOppFormationTitle", {FormatArg(oppInfo->playerName.str())}));
    SetText(oppFight, std::to_string(oppInfo->GetFight()));
    SetText(myFight, std::to_string(myInfo->GetFight()));
    BindTeam(oppWuJiangs, oppInfo);
    BindTeam(myWuJiangs, myInfo);
    if (onFinished)
        onFinished();
}

// Takes a handle and not a pointer, since the window can be destroyed between frames. The wait
// ends after at most 600 frames, and the step back is then tried even if the controller still
// reports showing.
Routine friendbattleZevUIManager::StepBackWhenShown(Handle<friendbattleZevUIManager> self)
{
    // The window manager takes a step back only once it has finished showing this window.
    for (int32_t frame = 0; frame < MaxWaitFrames; ++frame)
    {
        const UIController* controller = UIController::instance();
        if (!controller || !controller->isShowingWindow)
            break;
        co_await NextFrame();
    }
    // Resolved only after the wait, so a window that has gone meanwhile is left alone.
    if (friendbattleZevUIManager* w = self.Get())
        w->ZevReturnBack(Handle<GameObject>(w->gameObject()), nullptr);
}

void friendbattleZevUIManager::ZevDoAfterEnable()
{
    // A refused window returns here and never binds the background click.
    if (!doBattle)
    {
        StartRoutine(StepBackWhenShown(Handle<friendbattleZevUIManager>(*this)));
        return;
    }
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseBtnZevClick(Variant(sender)); }));
}

// The start runs as a callback of the loading screen, or at once when there is no loading screen.
// In between the window may die, so the callback is bound to its life, with hiding the loading as
// the fallback.
void friendbattleZevUIManager::OnBattleZevClick(const Variant&)
{
    ZevBattleLoading* loading = ZevBattleLoading::instance();
    // A window gone (or going) before the loading showed starts no fight, and takes the loading down.
    const auto hideLoading = []
    {
        if (ZevBattleLoading* l = ZevBattleLoading::instance())
            l->ZevHide();
    };
    auto start = WhileAliveOr(
        *this,
        [this, hideLoading]
        {
            // An object marked for destruction can still count as alive, so this is tested apart
            // from the life check.
            if (gameObject().IsPendingDestroy())
                return hideLoading();
            if (ZevMainSceneLoader* scene = ZevMainSceneLoader::instance())
                scene->ShowScene(true);
            // The action and both profiles are captured by value, so the callback does not read
            // the window's fields once the step back is under way.
            ZevReturnBack(Handle<GameObject>(gameObject()),
                          [battle = doBattle, my = myInfo, opp = oppInfo]
                          {
                              if (battle)
                                  battle(my, opp);
                          });
        },
        hideLoading);
    // The callback is moved only in this branch; the other one calls it directly.
    if (loading)
        loading->ZevResetShow(std::move(start));
    else
        start();
}

void friendbattleZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(friendbattleZevUIManager)
    .Base<WiseSkillDisplayZevUIManager>()
    .Handler("OnBattleZevClick", &friendbattleZevUIManager::OnBattleZevClick)
    .Handler("OnCloseBtnZevClick", &friendbattleZevUIManager::OnCloseBtnZevClick);
} // namespace zev
