/*
 * Runs the tab bar shared by the PVP windows. ZevShow loads the bar's asset, reuses or creates the
 * view under the parent and calls DoEnable, which passes the buttons through IsUnlocked and then
 * picks the current tab's effect, updates the hint dots and plays the effect. Awake wires each tab
 * to a click handler that checks the unlock rules again, because IsUnlocked lets tabs through
 * while player or system data is missing. A passing click changes the current window to the tab's
 * window.
 */
#include "modes/pvp/zev_pvp_bottom_view.h"

#include "api/city/hint_checks.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/util/utils.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "modes/mode_kit.h"
#include "modes/pvp/pvp_widgets.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"
#include "resources/object_cache.h"
#include "ui/controls/button_list.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"
#include "ui/ui_manager.h"

#include <string>

namespace zev
{
namespace
{
/// The current window's own tab does nothing; any other tab changes to its window.
bool IsCurrent(const char* windowName)
{
    const UIManager* window = CurrentUIWindow();
    return window && window->gameObject().name == windowName;
}

void ChangeWindow(const char* windowName, bool before3D)
{
    UIManager* window = CurrentUIWindow();
    if (!window)
        return;
    window->ZevChangeWindow(Handle<GameObject>(window->gameObject()), Text(windowName), UIManager::Pars(), before3D,
                            nullptr);
}

// Reuses the tab's click component or adds one, and replaces the onClick it had. The lambda holds
// the view by reference, so WhileAlive keeps a click from reaching a destroyed view.
void WireClick(const Handle<GameObject>& tab, ZevPVPBottomView& view,
               void (ZevPVPBottomView::*handler)(const Handle<GameObject>&))
{
    GameObject* object = tab.Get();
    if (!object)
        return;
    auto* click = object->GetComponent<OnClickWrapper>();
    if (!click)
        click = &object->AddComponent<OnClickWrapper>();
    click->onClick = WhileAlive(view, [&view, handler](Handle<GameObject> sender) { (view.*handler)(sender); });
}

// The hint dot is the tab's first child, so the order of children in the template matters; a tab
// without children has no dot.
GameObject* Dot(const Handle<GameObject>& tab)
{
    GameObject* object = tab.Get();
    return object && object->transform().childCount() > 0 ? &object->transform().GetChild(0)->gameObject() : nullptr;
}

using kit::Facade;
} // namespace

// Shows the bar under parent, or without one when parent is null. The work happens in the cache's
// callback, and without a cache nothing is shown and onFinished is not called.
void ZevPVPBottomView::ZevShow(GameObject* parent, EPVPType huodongType, std::function<void(GameObject&)> onFinished)
{
    ObjectCache* cache = ObjectCache::instance();
    if (!cache)
        return;
    const Handle<GameObject> target = parent ? Handle<GameObject>(*parent) : Handle<GameObject>();
    // After loading, an empty target could mean that no parent was given or that it has been
    // destroyed. This flag tells the two apart, so a bar is not created for a parent that is gone.
    const bool hadParent = parent != nullptr;
    cache->CacheAssets(false, std::string(GroupName), nullptr,
                       [target, hadParent, huodongType, onFinished]
                       {
                           ObjectCache* objects = ObjectCache::instance();
                           if (!objects || (hadParent && !target))
                               return;
                           // A bar already under the parent is used again, even when inactive, so
                           // repeated calls do not stack up bars.
                           ZevPVPBottomView* view =
                               target ? target->GetComponentInChildren<ZevPVPBottomView>(true) : nullptr;
                           if (!view)
                           {
                               GameObject* bar = objects->CreateObject(AssetName, false, nullptr);
                               if (!bar)
                                   return;
                               view = &bar->AddComponent<ZevPVPBottomView>();
                               if (target)
                                   LocalUtils::Utils::MakeRelation(Handle<GameObject>(*bar), target, true);
                           }
                           GameObject& bar = view->gameObject();
                           bar.SetActive(true);
                           // DoEnable works on handles that Awake fills. onFinished follows this
                           // call directly and does not wait for the callback that DoEnable hands
                           // to the button list.
                           view->DoEnable(huodongType);
                           if (onFinished)
                               onFinished(bar);
                       },
                       {std::string(AssetName)});
}

void ZevPVPBottomView::Awake()
{
    const GameObject& o = gameObject();
    if (auto* lists = o.GetComponent<ButtonListContainer>(); lists && !lists->buttonLists.empty())
        bottomList = lists->buttonLists.front();
    // The object indexes follow the template: 0 to 3 are the arena, WangZhe, HuangCheng and melee
    // tabs. Changing their order there would wire the tabs to the wrong windows.
    pvpObj = pvp::ObjectAt(o, 0);
    wangZheObj = pvp::ObjectAt(o, 1);
    huangChengObj = pvp::ObjectAt(o, 2);
    melee = pvp::ObjectAt(o, 3);
    WireClick(pvpObj, *this, &ZevPVPBottomView::OnPVPZevClick);
    WireClick(wangZheObj, *this, &ZevPVPBottomView::OnWangZheZevClick);
    WireClick(huangChengObj, *this, &ZevPVPBottomView::OnHuangChengZevClick);
    WireClick(melee, *this, &ZevPVPBottomView::OnMeleeZevClick);
}

void ZevPVPBottomView::OnDestroy()
{
    // Releases the group under which ZevShow cached the bar's asset.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->ClearGroup(GroupName, false);
}

// Decides by the button object's name, so the names in the template must match these strings; a
// name not listed here counts as unlocked.
bool ZevPVPBottomView::IsUnlocked(std::string_view buttonName)
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, true);
    // With either record missing, tabs count as unlocked, while the click handlers return early in
    // the same case.
    if (!facade->ZevPlayerInfo() || !facade->ZevSysInfo())
        return true;
    const int32_t level = facade->ZevPlayerInfo()->Level;
    const ZevSysInfo& rules = *facade->ZevSysInfo();
    // The arena needs both the player level and the progress in level ids; the other tabs look at
    // the player level alone.
    if (buttonName == "PVP")
        return level >= rules.unlockPvpLadderLevel && facade->CurrentLevelId() >= rules.unlockPvpLadderLevelId;
    if (buttonName == "WangZhe")
        return level >= rules.unlockWangZheLevel;
    if (buttonName == "HuangCheng")
        return level >= rules.unlockCrossPVP;
    if (buttonName == "Melee")
        return level >= rules.unlockMeleeLevel;
    return true;
}

void ZevPVPBottomView::DoEnable(EPVPType curType)
{
    // Runs after the pass over the buttons, and only if the view still lives. ZevShowSelect must
    // come before PlayFxOnce, since it sets fx.
    auto finished = WhileAlive(*this,
                               [this, curType]
                               {
                                   ZevShowSelect(curType);
                                   ZevLoadHint();
                                   PlayFxOnce(fx.Get());
                               });
    ButtonList* list = bottomList.Get();
    if (!list)
    {
        // Without a button list no tab is filtered, but the selection, dots and effect are still
        // brought up to date.
        finished();
        return;
    }
    list->ForeachEnable([](GameObject& button) { return IsUnlocked(button.name); }, std::move(finished));
}

void ZevPVPBottomView::ZevShowSelect(EPVPType curType)
{
    // A type without a case here leaves fx as it was.
    switch (curType)
    {
    case EPVPType::PVP:
        ZevShowSelectedObj(pvpObj);
        break;
    case EPVPType::WangZhe:
        ZevShowSelectedObj(wangZheObj);
        break;
    case EPVPType::HuangCheng:
        ZevShowSelectedObj(huangChengObj);
        break;
    case EPVPType::Melee:
        ZevShowSelectedObj(melee);
        break;
    }
}

void ZevPVPBottomView::ZevShowSelectedObj(const Handle<GameObject>& obj)
{
    Component* effect = obj ? FindWindowFx(*obj.Get()) : nullptr;
    // A missing tab or effect clears fx, so the effect of an earlier selection is not played
    // again.
    fx = effect ? Handle<Component>(*effect) : Handle<Component>();
}

bool ZevPVPBottomView::ZevPVPZheHint()
{
    const ZevHttpWrapper* facade = Facade();
    return facade && ZevHasPVP(*facade);
}

bool ZevPVPBottomView::ZevWangZheHint()
{
    const ZevHttpWrapper* facade = Facade();
    return facade && ZevHasWangZhe(*facade);
}

bool ZevPVPBottomView::ZevHuangChengHint()
{
    // The cross-server tab's dot follows the arena's condition.
    const ZevHttpWrapper* facade = Facade();
    return facade && ZevHasPVP(*facade);
}

void ZevPVPBottomView::ZevLoadHintItem(GameObject* hintObj, const std::function<bool()>& hintable)
{
    // A missing dot is skipped without evaluating its condition; an empty condition hides the dot.
    if (hintObj)
        hintObj->SetActive(hintable && hintable());
}

void ZevPVPBottomView::ZevLoadHint()
{
    // Dots are set for the arena, WangZhe and HuangCheng tabs; the melee tab's first child is left
    // alone.
    ZevLoadHintItem(Dot(pvpObj), &ZevPVPZheHint);
    ZevLoadHintItem(Dot(wangZheObj), &ZevWangZheHint);
    ZevLoadHintItem(Dot(huangChengObj), &ZevHuangChengHint);
}

void ZevPVPBottomView::OnPVPZevClick(const Handle<GameObject>&)
{
    if (IsCurrent("ui_win_pvp"))
        return;
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!facade->ZevPlayerInfo() || !facade->ZevSysInfo())
        return;
    const ZevSysInfo& rules = *facade->ZevSysInfo();
    // The player level is tested before the level id, so a player short of both is told about the
    // player level first. With a required level of 20, level 19 gets the toast and level 20 goes
    // on to the next test.
    if (facade->ZevPlayerInfo()->Level < rules.unlockPvpLadderLevel)
    {
        kit::ToastText(kit::LocFormat("leitaiUnlock", {FormatArg(rules.unlockPvpLadderLevel)}));
        return;
    }
    // The message names the required stage by its title instead of its bare id.
    if (facade->CurrentLevelId() < rules.unlockPvpLadderLevelId)
    {
        kit::ToastText(
            kit::LocFormat("leitaiUnlockLevelId",
                           {FormatArg(ZevCheckStatusHelper::ZevLevelTitle(rules.unlockPvpLadderLevelId).str())}));
        return;
    }
    ChangeWindow("ui_win_pvp", false);
}

void ZevPVPBottomView::OnWangZheZevClick(const Handle<GameObject>&)
{
    if (IsCurrent("ui_win_wangzhe"))
        return;
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!facade->ZevPlayerInfo() || !facade->ZevSysInfo())
        return;
    // The same threshold as in IsUnlocked, so that a visible tab and its click agree.
    const int32_t needed = facade->ZevSysInfo()->unlockWangZheLevel;
    if (facade->ZevPlayerInfo()->Level < needed)
    {
        kit::ToastText(kit::LocFormat("wangzheClick", {FormatArg(needed)}));
        return;
    }
    ChangeWindow("ui_win_wangzhe", false);
}

void ZevPVPBottomView::OnHuangChengZevClick(const Handle<GameObject>&)
{
    if (IsCurrent("ui_win_crosspvp"))
        return;
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!facade->ZevPlayerInfo() || !facade->ZevSysInfo())
        return;
    const int32_t needed = facade->ZevSysInfo()->unlockCrossPVP;
    if (facade->ZevPlayerInfo()->Level < needed)
    {
        // The cross-server tab uses the king's text.
        kit::ToastText(kit::LocFormat("wangzheClick", {FormatArg(needed)}));
        return;
    }
    // HuangCheng and melee pass true for before3D, the arena and WangZhe false; ChangeWindow hands
    // the flag on to the current window.
    ChangeWindow("ui_win_crosspvp", true);
}

void ZevPVPBottomView::OnMeleeZevClick(const Handle<GameObject>&)
{
    if (IsCurrent("ui_win_meleepvp"))
        return;
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!facade->ZevPlayerInfo() || !facade->ZevSysInfo())
        return;
    // As on the other tabs, the required level itself is enough: only a level below it stops here
    // with a toast that names it.
    const int32_t needed = facade->ZevSysInfo()->unlockMeleeLevel;
    if (facade->ZevPlayerInfo()->Level < needed)
    {
        kit::ToastText(kit::LocFormat("meleeClick", {FormatArg(needed)}));
        return;
    }
    ChangeWindow("ui_win_meleepvp", true);
}

ZEV_REGISTER_TYPE(ZevPVPBottomView);
} // namespace zev
