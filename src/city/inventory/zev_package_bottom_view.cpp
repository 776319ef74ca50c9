/*
 * Loads the bottom bar, shows the buttons the player has unlocked and switches windows on a click.
 * The static ZevShow caches the asset group, creates the bar and calls DoEnable, which gives
 * IsUnlocked to the button list and runs Highlight when the list reports back. Clicks end in
 * ChangeWindow, and the horse button checks level and stage again so that it can tell the player
 * what is missing. Player state and rules are read from the facade on each call, so no unlock
 * result is stored here.
 */
#include "city/inventory/zev_package_bottom_view.h"

#include "api/city/hint_checks.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"
#include "resources/object_cache.h"
#include "ui/controls/button_list.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"
#include "ui/ui_manager.h"

#include <string>

namespace zev
{
namespace
{
// Gives null when there is no controller or its manager handle is empty, so callers must test the
// result.
UIManager* BottomViewWindow()
{
    UIController* controller = UIController::instance();
    return controller ? controller->uiManager.Get() : nullptr;
}

void ChangeWindow(const char* windowName)
{
    UIManager* window = BottomViewWindow();
    // Asking for the window that is already current does nothing, so a repeated click doesn't open
    // it again.
    if (!window || window->gameObject().name == windowName)
        return;
    window->ZevChangeWindow(Handle<GameObject>(window->gameObject()), Text(windowName), UIManager::Pars(), true,
                            nullptr);
}

void WireClick(const Handle<GameObject>& button, ZevPackageBottomView& view, void (ZevPackageBottomView::*handler)())
{
    if (!button)
        return;
    auto* click = button->GetComponent<OnClickWrapper>();
    if (!click)
        click = &button->AddComponent<OnClickWrapper>();
    // An existing wrapper is reused and its handler assigned over, so wiring a button again
    // doesn't stack handlers. The lambda holds a raw pointer to the view; WhileAlive is what ties
    // the call to the view's lifetime.
    click->onClick = WhileAlive(view, [live = &view, handler](Handle<GameObject>) { (live->*handler)(); });
}
} // namespace

void ZevPackageBottomView::ZevShow(Transform* parent, ZevEPackageType huodongType)
{
    ObjectCache* cache = ObjectCache::instance();
    if (!cache)
        return;
    Handle<Transform> target = parent ? Handle<Transform>(*parent) : Handle<Transform>();
    // The load may finish after the parent is destroyed, so the callback keeps a handle and not
    // the raw pointer. This flag tells a parent that has died, where no bar is made, from a null
    // parent, where the bar is created without one.
    const bool hadParent = parent != nullptr;
    cache->CacheAssets(false, std::string(GroupName), nullptr,
                       [target, hadParent, huodongType]
                       {
                           ObjectCache* objects = ObjectCache::instance();
                           if (!objects || (hadParent && !target))
                               return;
                           GameObject* bar = objects->CreateObject(AssetName, false, target.Get());
                           if (!bar)
                               return;
                           bar->SetActive(true);
                           auto* view = bar->GetComponent<ZevPackageBottomView>();
                           if (!view)
                               view = &bar->AddComponent<ZevPackageBottomView>();
                           view->DoEnable(huodongType);
                       },
                       {std::string(AssetName)});
}

void ZevPackageBottomView::Awake()
{
    // The first list is the one used; its candidate 0 is the item button and candidate 1 the horse
    // button. Either handle may stay empty, which WireClick and Highlight accept.
    if (auto* lists = gameObject().GetComponent<ButtonListContainer>(); lists && !lists->buttonLists.empty())
        buttonList = lists->buttonLists.front();
    if (buttonList)
    {
        const auto& candidates = buttonList->candiButtons;
        if (!candidates.empty())
            packageBtn = candidates[0];
        if (candidates.size() > 1)
            horseBtn = candidates[1];
    }
    WireClick(packageBtn, *this, &ZevPackageBottomView::OnPackageZevClick);
    WireClick(horseBtn, *this, &ZevPackageBottomView::OnHorseZevClick);
}

void ZevPackageBottomView::OnDestroy()
{
    // This has to be the `GroupName` that ZevShow cached under; with another name the bar's own
    // group would not be the one cleared.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->ClearGroup(GroupName, false);
}

bool ZevPackageBottomView::IsUnlocked(std::string_view buttonName)
{
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade, true);
    // Without player or rules data the answer is true, so buttons aren't hidden for lack of
    // something to check against.
    if (!facade->ZevPlayerInfo() || !facade->ZevSysInfo())
        return true;
    const int32_t level = facade->ZevPlayerInfo()->Level;
    const int32_t stage = facade->CurrentLevelId();
    const ZevSysInfo& rules = *facade->ZevSysInfo();
    // Both limits must be met, and meeting them exactly is enough: if level 5 and stage 3 are
    // required, 5/3 passes while 4/3 and 5/2 fail.
    if (buttonName == "Package")
        return level >= rules.otherLevel && stage >= rules.otherLevelId;
    if (buttonName == "Horse")
        return level >= rules.unlockHorseLevel && stage >= rules.unlockHorseLevelId;
    return true;
}

void ZevPackageBottomView::DoEnable(ZevEPackageType curType)
{
    if (!buttonList)
    {
        Highlight(curType);
        return;
    }
    // Highlight waits for the list's callback, and WhileAlive covers the bar being destroyed
    // before it comes.
    buttonList->ForeachEnable([](GameObject& button) { return IsUnlocked(button.name); },
                              WhileAlive(*this, [this, curType] { Highlight(curType); }));
}

void ZevPackageBottomView::Highlight(ZevEPackageType curType)
{
    // Any page other than Horse selects the item button.
    const Handle<GameObject>& button = curType == ZevEPackageType::Horse ? horseBtn : packageBtn;
    if (button)
    {
        if (auto* label = button->GetComponentInChildren<ui::Label>(true))
            label->color = HighlightColor;
        Component* fx = FindWindowFx(*button);
        // If the button has no effect the handle is emptied, so the call at the end doesn't play
        // the effect of the page highlighted before.
        curFx = fx ? Handle<Component>(*fx) : Handle<Component>();
    }
    // The item button's first child marks a held box. It is set on each highlight, to hidden as
    // well as shown, and is hidden when there is no facade.
    if (packageBtn && packageBtn->transform().childCount() > 0)
    {
        const ZevHttpWrapper* facade = kit::Facade();
        packageBtn->transform().GetChild(0)->gameObject().SetActive(facade && ZevHasBox(*facade));
    }
    PlayFxOnce(curFx.Get());
}

void ZevPackageBottomView::OnPackageZevClick()
{
    ChangeWindow("ui_win_package");
}

void ZevPackageBottomView::OnHorseZevClick()
{
    // Tested before the unlock checks, so a click made inside the horse bag gives no toast.
    UIManager* window = BottomViewWindow();
    if (window && window->gameObject().name == "ui_win_horsepackage")
        return;
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    if (!facade->ZevPlayerInfo() || !facade->ZevSysInfo())
        return;
    const ZevSysInfo& rules = *facade->ZevSysInfo();
    // Level is tested before stage, so a player who lacks both sees just the level toast. These
    // are the limits IsUnlocked applies to "Horse"; the two places have to change together.
    if (facade->ZevPlayerInfo()->Level < rules.unlockHorseLevel)
    {
        kit::ToastText(kit::LocFormat("wangzheClick", rules.unlockHorseLevel));
        return;
    }
    if (facade->CurrentLevelId() < rules.unlockHorseLevelId)
    {
        kit::ToastText(
            kit::LocFormat("hengsaoClickLevelId", ZevCheckStatusHelper::ZevLevelTitle(rules.unlockHorseLevelId)));
        return;
    }
    ChangeWindow("ui_win_horsepackage");
}

ZEV_REGISTER_TYPE(ZevPackageBottomView);
} // namespace zev
