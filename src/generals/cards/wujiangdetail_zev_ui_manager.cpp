/*
 * Drives the general detail window from opening to teardown. Opening is a chain of requests in
 * ZevDoInitShow (general, attribute bonuses, exclusive weapons) whose result lives in initResp,
 * which nearly all later steps read. A newly picked general arrives through ZevOnDetail, which
 * swaps initResp->detail first and then refills the model, the panels and the open growth pages.
 * checkIndex is the position in the general list and pageIndex the open tab; both decide what a
 * refill touches. Replies are wrapped in WhileAlive, so they do nothing once the window is gone.
 */
#include "generals/cards/wujiangdetail_zev_ui_manager.h"

#include "api/generals/generals_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/main_scene_hooks.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "core/util/utils.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "generals/cards/attribute_breakdown.h"
#include "generals/cards/attribute_labels.h"
#include "generals/cards/model_camera.h"
#include "generals/cards/wu_jiang_detail_wu_jiang_list.h"
#include "generals/cards/wujiang_detail_actions.h"
#include "generals/cards/wujiang_detail_ani.h"
#include "generals/cards/wujiang_detail_checks.h"
#include "generals/cards/wujiang_detail_hooks.h"
#include "generals/cards/wujiang_detail_panel.h"
#include "generals/cards/wujiang_detail_ui_base.h"
#include "generals/cards/wujiang_detail_widgets.h"
#include "generals/cards/wujiangkill_zev_ui_manager.h"
#include "generals/cards/yao_shui_prop_list.h"
#include "generals/cards/zev_destiny_list.h"
#include "generals/cards/zev_wu_jiang_grade_helper.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/sys_info.h"
#include "protocol/messages/wujiang.h"
#include "resources/audio_manager.h"
#include "resources/object_cache.h"
#include "ui/controls/finger_move.h"
#include "ui/controls/ui_page_table.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/texture_loader.h"
#include "ui/layer_manager.h"
#include "ui/template_containers.h"
#include "ui/ui3d/zev_ui3d_helper.h"
#include "ui/ui_controller.h"
#include "ui/widget_setters.h"

#include <algorithm>

namespace zev
{
namespace
{
namespace W = WuJiangDetailWidgets;
using WujiangDetailWindow = wujiangdetailZevUIManager;

using kit::Facade;

// Looks at the object's own flag only, not its parents', so a shown object under a hidden parent
// still counts. An empty handle counts as hidden.
bool IsShown(const Handle<GameObject>& object)
{
    const GameObject* o = object.Get();
    return o && o->activeSelf();
}

void Stop(const Handle<UI3DFX>& effect)
{
    if (UI3DFX* e = effect.Get())
        e->Stop();
}

void Play(const Handle<UI3DFX>& effect)
{
    PlayFxOnce(effect.Get());
}

// Row templates that CacheItemTemplates loads into the window's own asset group.
const std::array<const char*, 7> ItemTemplates = {
    "ui_item_wujiangdetailwujiang",
    "ui_item_exp",
    "ui_item_destiny",
    "ui_item_horse",
    "ui_item_fodder",
    "ui_item_booktech",
    "ui_item_wujiangkill",
};
} // namespace

void WujiangDetailWindow::ZevInitOther()
{
    resetTopWindow = true;
    TakeWidgets();
    Wire();
}

void WujiangDetailWindow::ZevDoActive()
{
    MainSceneHooks::closeBattleCam();
}

// The pointer is borrowed from initResp and is null before the first load. ZevOnDetail replaces
// the detail, so do not hold the pointer across a request.
const ZevWuJiang* WujiangDetailWindow::Current() const
{
    return initResp && initResp->detail ? initResp->detail.get() : nullptr;
}

void WujiangDetailWindow::CacheItemTemplates()
{
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, ZevgroupName().str(), nullptr, nullptr,
                           std::vector<std::string>(ItemTemplates.begin(), ItemTemplates.end()));
}

// Opens on the general named by the first parameter. No parameters, a first one that is not a
// string, or an empty string all give an empty name. The three requests run strictly one inside
// the other, and onFinished is called from the innermost reply.
void WujiangDetailWindow::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    Text name =
        pars && pars.Count() > 0 && pars[0].kind() == Variant::Kind::String ? Text(pars[0].AsString()) : Text("");
    // A general the player does not own opens the formation's first general.
    if (!name.IsNullOrEmpty() && !ZevIsWuJiang(*facade, name))
        name = Text("");
    ZevLoadInitWuJiangDetail(
        *facade, name,
        WhileAlive(
            *this,
            [this, onFinished](const Ref<ZevWuJiangInitResp>& resp)
            {
                // Looked up again in each reply, since the reply may come well after the request
                // was made.
                ZevHttpWrapper* f = Facade();
                ZEV_FAIL_NULL(f);
                if (!resp || !resp->detail)
                    return;
                // Must be set before the nested requests: their replies read initResp->detail
                // without testing it again.
                initResp = resp;
                CacheItemTemplates();
                SetActive(fightAddPanel, false);
                SetActive(killPanel, false);
                SetActive(Favorability_panel, false);
                SetActive(success, false);
                ZevLoadBtns(resp->detail);
                GetWujiangAttrInfo(
                    *f,
                    WhileAlive(
                        *this,
                        [this, onFinished](const Ref<WuJiangDetailAddAttribute>& attributes)
                        {
                            ZevHttpWrapper* f = Facade();
                            ZEV_FAIL_NULL(f);
                            // Without attributes the bonus keeps what it had and the chain goes
                            // on.
                            if (attributes)
                                bonus.Take(*attributes);
                            ZevLoadWuJiangs(initResp->wujiangs, initResp->detail->name);
                            if (UIPageTable* table = pageTable.Get())
                                table->Check(1, false);
                            f->ExclusiveWeaponsAttributeResp(WhileAlive(
                                *this,
                                [this, onFinished](const Ref<zev::ExclusiveWeaponsAttributeResp>& weapons)
                                {
                                    // Kept twice: once for the window itself and once inside the
                                    // bonus record.
                                    exclusiveWeaponsResp = weapons;
                                    bonus.exclusiveWeaponsResp = weapons;
                                    // Comes before the tab locks are set, so missing rules or
                                    // player data skip only the steps below and do not hold up the
                                    // opening.
                                    if (onFinished)
                                        onFinished();
                                    const ZevHttpWrapper* f = Facade();
                                    const ZevSysInfo* rules = f ? f->ZevSysInfo().get() : nullptr;
                                    if (!rules || !f->ZevPlayerInfo())
                                        return;
                                    const WuJiangDetailChecks checks(f->WuJiangSource());
                                    if (UIPageTable* table = pageTable.Get())
                                    {
                                        // One callback serves both tabs; OnStarupZevClickBack
                                        // tells them apart by index, 2 for star-up and 3 for
                                        // battle spirit.
                                        auto tip =
                                            WhileAlive(*this, [this](int32_t index) { OnStarupZevClickBack(index); });
                                        table->ShowTips(2, checks.Unlocked(rules->starupLevel, rules->starupLevelId),
                                                        tip);
                                        table->ShowTips(
                                            3, checks.Unlocked(rules->unlockKillLevel, rules->unlockKillLevelId), tip);
                                    }
                                    if (BrgTexture)
                                        LocalUtils::Utils::SetLayer(BrgTexture, LayerManager::NameToLayer("UILayer"));
                                }));
                        }));
            }),
        nullptr);
}

void WujiangDetailWindow::ZevDoShowUI()
{
    UIManager::ZevDoShowUI();
    // The growth pages and effect panels stack their depths on this base: above the detail's own panels.
    if (const UIController* windows = UIController::instance())
        depth = windows->CalcDepthOffset();
    if (!initResp || !initResp->detail)
        return;
    // An unknown name gives 0, so the index is never negative and only an empty list needs the
    // bound below: there 0 < 0 fails and nothing is checked.
    checkIndex = ZevFindIndex(initResp->detail->name);
    const auto count = static_cast<int32_t>(initResp->wujiangs.Count());
    if (WuJiangDetailWuJiangList* list = wuJiangList.Get(); list && checkIndex < count)
        list->SetZevCheckedValue(initResp->wujiangs[static_cast<std::size_t>(checkIndex)]);
    // Eight generals or more play the effects at both sides, seven or fewer play none. ZevdoUnhide
    // repeats this limit, so change the two together.
    if (count > 7)
    {
        Play(leftFX);
        Play(rightFX);
    }
    // The picture comes from the packs by name, as a texture widget's reload brings it.
    if (ui::TextureWidget* texture = background.Get())
    {
        GameObject& object = texture->gameObject();
        // An existing loader is reused, so showing the window again does not stack a second one on
        // the widget.
        auto* loader = object.GetComponent<TextureLoader>();
        (loader ? *loader : object.AddComponent<TextureLoader>()).reload(Text("ui_background_jc"), nullptr);
    }
}

void WujiangDetailWindow::ZevDoEnable()
{
    // The camera is built once and then reused: ZevdoHide merely deactivates it, while ZevDeActive
    // destroys it and clears the handle, so that the next enable builds a new one.
    if (!cfwCam)
    {
        Camera& camera = CreateModelCamera(gameObject().world(), "cfwWuJiangDetailCam");
        GameObject& camObject = camera.gameObject();
        camera.fieldOfView = 30;
        camera.farClipPlane = 300;
        camObject.transform().SetLocalPosition(Vector3{-1, 1.9f, 6.23f});
        camObject.transform().SetLocalRotation(Quaternion::Euler(Vector3{7, 165.5f, 0}));
        TakeModelTaps(camera);
        cfwCam = Handle<GameObject>(camObject);
    }
    if (AudioManager* audio = AudioManager::instance())
        audio->PlayBg("music_main", true, 2, 1);
}

void WujiangDetailWindow::ZevDoShow3D()
{
    MainSceneHooks::showMainScene(false);
}

void WujiangDetailWindow::ZevdoHide()
{
    UIManager::ZevdoHide();
    SetActive(cfwCam, false);
    if (IsShown(fightAddPanel))
        SetActive(fightAddPanel, false);
    Stop(leftFX);
    Stop(rightFX);
    // This also gives back the general's model, which is why ZevdoUnhide has to load it again.
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->RecycleAll();
}

void WujiangDetailWindow::ZevdoUnhide()
{
    UIManager::ZevdoUnhide();
    SetActive(cfwCam, true);
    MainSceneHooks::showMainScene(false);
    if (initResp && initResp->detail)
    {
        // The model was recycled on hiding, so it is loaded anew. The detail is refilled as well,
        // which also takes the fight value afresh.
        ZevLoad3D(initResp->detail);
        ZevLoadDetail(initResp->detail);
    }
    if (initResp && initResp->wujiangs.Count() > 7)
    {
        Play(leftFX);
        Play(rightFX);
    }
}

void WujiangDetailWindow::ZevDeActive()
{
    // The camera was created in the world rather than under the window, so it has to be destroyed
    // explicitly.
    if (GameObject* camera = cfwCam.Get())
        camera->world().Destroy(*camera);
    cfwCam = nullptr;
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->RecycleAll();
}

// Fills the strip of generals with detailName's row selected. The index is looked up in
// initResp->wujiangs, not in the argument, so both must be the same list in the same order.
void WujiangDetailWindow::ZevLoadWuJiangs(const List<Ref<WuJiangBase>>& wuJiangs, const Text& detailName)
{
    if (WuJiangDetailWuJiangList* list = wuJiangList.Get())
    {
        list->UpdateList(wuJiangs, std::max(0, ZevFindIndex(detailName)));
        list->Reposition();
    }
}

// Position of the named general in initResp->wujiangs. A result of 0 means either the first entry
// or no match, so it cannot be used to test whether a general is present.
int32_t WujiangDetailWindow::ZevFindIndex(const Text& detailName) const
{
    if (!initResp)
        return 0;
    int32_t i = 0;
    for (const auto& general : initResp->wujiangs)
    {
        if (general && general->name == detailName)
            return i;
        // Null entries are counted too, which keeps the result a true list position: with {null,
        // A, B}, looking for B gives 2.
        ++i;
    }
    return 0;
}

void WujiangDetailWindow::ZevOnDetail(const Ref<WuJiangBase>& info)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!info)
        return;
    // Copied now because the reply comes later; the lock sprite thus shows the state at the time
    // of the request.
    const bool locked = info->isLocked;
    ZevLoadWuJiangDetail(*facade, info->name,
                         WhileAlive(*this,
                                    [this, locked](const Ref<ZevWuJiang>& detail)
                                    {
                                        if (!detail || !initResp)
                                            return;
                                        // Has to come first: the potion, destiny and battle-spirit
                                        // refills below take the general from initResp, not from
                                        // the reply.
                                        initResp->detail = detail;
                                        if (ui::Sprite* sprite = lockSprite.Get())
                                            sprite->spriteName =
                                                locked ? "ui_sz_bangdingzhanghao" : "ui_sz_bangdingzhanghao_1";
                                        ZevLoad3D(detail);
                                        ZevLoadDetailValue(detail);
                                        // Brings the index back in line with the general now
                                        // shown, so MoveNext and MoveBefore step from there.
                                        checkIndex = ZevFindIndex(detail->name);
                                        // These two tabs have content of their own that
                                        // ZevLoadDetailValue does not cover in full, so the open
                                        // one is reloaded here.
                                        if (pageIndex == 4)
                                            ZevLoadDestinyList();
                                        if (pageIndex == 3 && wujiangkillUIManager)
                                            ZevLoadKillPage();
                                    }),
                         nullptr);
}

// Steps to the next general and stops at the end without wrapping. With five generals the last
// index is 4, and 4 >= 4 returns; with an empty list 0 >= -1 returns as well.
void WujiangDetailWindow::MoveNext()
{
    if (!initResp)
        return;
    const auto count = static_cast<int32_t>(initResp->wujiangs.Count());
    if (checkIndex >= count - 1)
        return;
    // The index moves at once, before any detail has loaded, so two quick calls advance by two. It
    // also moves when there is no strip to check the row on.
    ++checkIndex;
    if (WuJiangDetailWuJiangList* list = wuJiangList.Get())
        list->SetZevCheckedValue(initResp->wujiangs[static_cast<std::size_t>(checkIndex)]);
}

// The mirror of MoveNext: it stops at index 0 and does not wrap to the end.
void WujiangDetailWindow::MoveBefore()
{
    if (!initResp || checkIndex <= 0)
        return;
    --checkIndex;
    if (WuJiangDetailWuJiangList* list = wuJiangList.Get())
        list->SetZevCheckedValue(initResp->wujiangs[static_cast<std::size_t>(checkIndex)]);
}

// Replaces the model on show with the given general's, including the weapon. Loading is
// asynchronous, so everything the callback needs is captured by value.
void WujiangDetailWindow::ZevLoad3D(const Ref<ZevWuJiang>& wuJiang)
{
    ZevUI3DHelper* helper = ZevUI3DHelper::instance();
    if (!helper || !wuJiang)
        return;
    // The old model goes before the new one is requested, so two generals never stand in the scene
    // together while loading.
    helper->RecycleAll3DModel();
    const List<Text> actions = DetailActions(wuJiang->name);
    const Ref<ZevEquipment>& weapon = wuJiang->weapon;
    // A general without a weapon, or whose weapon has no detail record, loads with empty weapon
    // model names.
    const Text model = weapon && weapon->detail ? weapon->detail->modelName : Text("");
    const Text assist = weapon && weapon->detail ? weapon->detail->assistModelName : Text("");
    const int32_t star = wuJiang->detail ? wuJiang->detail->star : 0;
    const Text name = wuJiang->name;
    helper->DoLoad3DModel(helper->UI3DGroup(), name, weapon ? weapon->extra : 0, model, assist, Vector3{-100, 0, 0},
                          Vector3{0, -7, 0}, Vector3{1, 1, 1}, false, actions, &ZevUI3DHelper::AniAsset,
                          WhileAlive(*this,
                                     [this, actions, star, name](GameObject* model)
                                     {
                                         ZevUI3DHelper* h = ZevUI3DHelper::instance();
                                         if (!model || !h)
                                             return;
                                         obj = Handle<GameObject>(*model);
                                         // The routine of the previous model is stopped first;
                                         // otherwise it would keep running next to the new one.
                                         StopRoutine("DoAni");
                                         // A model that comes after the window was hidden idles from the next
                                         // load.
                                         if (gameObject().activeInHierarchy())
                                             StartRoutine("DoAni", DoAni(AnimatorOf(*model), actions));
                                         h->LoadWuJiangFx(model, name, star);
                                         h->SetPosition(model, Vector3{0, 0, 0});
                                         MakeTurnable(*model);
                                     }),
                          true, true);
}

// The full refill for a change of general. ZevLoadDetail alone is enough when the same general
// just has new values. initResp->detail must already be the new general, because the potion list
// is filled from initResp.
void WujiangDetailWindow::ZevLoadDetailValue(const Ref<ZevWuJiang>& detail)
{
    ZevLoadDetail(detail);
    ZevLoadYaoShui(initResp);
    ZevLoadOtherDetail(detail);
    ZevloadFavorability(detail);
}

void WujiangDetailWindow::ZevLoadDetail(const Ref<ZevWuJiang>& wuJiang)
{
    const ZevHttpWrapper* facade = Facade();
    if (!wuJiang || !facade)
        return;
    // Taken before the visibility test, so the value follows the general even while the detail
    // panel is hidden.
    oldFightVal = wuJiang->GetFight(facade->WuJiangSource());
    if (!IsShown(detailObj))
        return;
    WuJiangDetailPanel::Fill(*this, *wuJiang, *facade);
    ZevLoadHint(wuJiang);
    // Tests the whole hierarchy, because the list's own flag can stay set while the page around it
    // is hidden.
    if (const ZevDestinyList* list = destinyList.Get(); list && list->gameObject().activeInHierarchy())
        ZevLoadDestinyList();
}

// Closed pages are skipped; they get their general from Show when they are opened again. An object
// without a page component is passed over.
void WujiangDetailWindow::ZevLoadOtherDetail(const Ref<ZevWuJiang>& detail)
{
    // The growth pages open here take the new general.
    for (const Handle<GameObject>* page :
         {&starUpObj, &weaponUpObj, &equipUpObj, &skillUpObj, &fightSoulObj, &bookTechObj, &horseObj})
        if (GameObject* object = page->Get(); object && object->activeInHierarchy())
            if (auto* base = object->GetComponent<WuJiangDetailPage>())
                base->ChangeWuJiang(detail);
}

void WujiangDetailWindow::ZevloadFavorability(const Ref<ZevWuJiang>& detail)
{
    const ZevHttpWrapper* facade = Facade();
    if (!detail || !facade)
        return;
    WuJiangDetailPanel::Favorability(*this, *detail, *facade);
}

// Loads what the chosen tab needs: 1 the potions, 2 star-up, 3 the battle spirit, 4 the destiny
// list. The index is stored first, since ZevOnDetail later uses it to decide which tab to reload.
void WujiangDetailWindow::OnPageChanged(int32_t index)
{
    pageIndex = index;
    if (index == 1)
        ZevLoadYaoShui(initResp);
    // The star-up panel belongs to tab 2 alone, so every other index puts it away.
    if (index != 2)
        SetActive(starUpWindows, false);
    if (index == 2)
        ZevStarup();
    if (index == 3)
        if (wujiangkillZevUIManager* page = wujiangkillUIManager.Get())
        {
            // Active for the time of the binding only: the finish callback loads the page and then
            // hides it again.
            SetActive(killTblObj, true);
            page->ZevBindValue(WhileAlive(*this,
                                          [this]
                                          {
                                              ZevLoadKillPage();
                                              SetActive(killTblObj, false);
                                          }));
        }
    if (index == 4)
    {
        SetActive(btnWindow, true);
        ZevLoadDestinyList();
    }
}

// Tells the player why a locked tab does not open. Without the rules or the player's data no toast
// appears.
void WujiangDetailWindow::OnStarupZevClickBack(int32_t index)
{
    const ZevHttpWrapper* facade = Facade();
    const ZevSysInfo* rules = facade ? facade->ZevSysInfo().get() : nullptr;
    if (!rules || !facade->ZevPlayerInfo())
        return;
    if (index == 3)
    {
        // The level comes first: with an unlock level of 40, a level 35 player is told the level,
        // while from level 40 on the toast names the campaign stage instead.
        if (facade->ZevPlayerInfo()->Level < rules->unlockKillLevel)
            kit::ToastText(kit::LocFormat("wujiangkillUnlock", rules->unlockKillLevel));
        else
            kit::ToastText(kit::LocFormat("wujiangkillUnlockLevelId",
                                          ZevCheckStatusHelper::ZevLevelTitle(rules->unlockKillLevelId)));
        return;
    }
    if (index == 2)
    {
        kit::ToastText(
            kit::LocFormat("starupUnlockLevelId", ZevCheckStatusHelper::ZevLevelTitle(rules->starupLevelId)));
        return;
    }
    kit::ToastText(Text(""));
}

// Leaves at most one of the potion panel and the button panel shown: the one equal to
// activeWindow. A handle to anything else hides both.
void WujiangDetailWindow::ZevChangeWindow(const Handle<GameObject>& activeWindow)
{
    for (const Handle<GameObject>* window : {&jingyanWindow, &btnWindow})
    {
        if (!(*window == activeWindow))
            SetActive(*window, false);
        else if (!IsShown(*window))
            SetActive(*window, true);
    }
    // Laid out only now, after the panel has been activated above.
    if (activeWindow == jingyanWindow)
        if (YaoShuiPropList* list = yaoshuiList.Get())
            list->Reposition();
    // Going back to the buttons closes the growth pages listed in ZevHideObj.
    if (activeWindow == btnWindow)
        ZevHideObj();
    // Runs after the switch because ZevLoadDetail depends on which panels are shown; it returns
    // early on a null detail.
    if (initResp)
        ZevLoadDetail(initResp->detail);
}

// The pages are only deactivated and their handles kept, so they can be shown again without
// creating new objects.
void WujiangDetailWindow::ZevHideObj()
{
    for (const Handle<GameObject>* page : {&starUpObj, &weaponUpObj, &equipUpObj, &skillUpObj, &fightSoulObj})
        if (IsShown(*page))
            SetActive(*page, false);
}

void WujiangDetailWindow::ZevUpdateWuJiangInfo(const Text& wuJiangName)
{
    if (wuJiangName.IsNullOrEmpty() || !initResp)
        return;
    if (WuJiangDetailWuJiangList* list = wuJiangList.Get())
        for (const auto& general : initResp->wujiangs)
            if (general && general->name == wuJiangName)
            {
                // Passes the entry held in initResp, so the new values must already be in that
                // object. The first match ends the search.
                list->UpdateValue(general, 0, true);
                return;
            }
}

void WujiangDetailWindow::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

void WujiangDetailWindow::OnwujiangdetailBtnZevClick(const Variant&)
{
    SetActive(wujiangAttributeDetail, !IsShown(wujiangAttributeDetail));
    // The experience panel closes on either toggle, so it never stays open beside the attribute
    // panel after a tap.
    if (IsShown(jingyanWindow))
        SetActive(jingyanWindow, false);
}

void WujiangDetailWindow::OnCloseAttributeDetailZevClick(const Variant&)
{
    SetActive(wujiangAttributeDetail, false);
}

void WujiangDetailWindow::OnCloseExpAddZevClick(const Variant&)
{
    SetActive(jingyanWindow, false);
}

// Registration happens during static initialisation. Handlers are found by these strings, so a
// renamed method must keep its old string; "ClickLevelup" already differs from the method it
// calls, ClickLevelupBy. WithDetailActions takes the finished builder and passes it on as the
// value kept here.
[[maybe_unused]] static const TypeBuilder<wujiangdetailZevUIManager> wujiangdetailType = WithDetailActions(
    TypeRegistry::Register<wujiangdetailZevUIManager>("wujiangdetailZevUIManager")
        .Base<UIManager>()
        .Handler("OnCloseBtnZevClick", &WujiangDetailWindow::OnCloseBtnZevClick)
        .Handler("ClickLevelup", &WujiangDetailWindow::ClickLevelupBy)
        .Handler("OnLevelupZevClick", &WujiangDetailWindow::OnLevelupZevClick)
        .Handler("OnStarupZevClick", &WujiangDetailWindow::OnStarupZevClick)
        .Handler("OnLevelUpOneBtnZevClick", &WujiangDetailWindow::OnLevelUpOneBtnZevClick)
        .Handler("OnautoLevelUpBtnZevClick", &WujiangDetailWindow::OnautoLevelUpBtnZevClick)
        .Handler("OnwujiangdetailBtnZevClick", &WujiangDetailWindow::OnwujiangdetailBtnZevClick)
        .Handler("OnCloseAttributeDetailZevClick", &WujiangDetailWindow::OnCloseAttributeDetailZevClick)
        .Handler("OnCloseExpAddZevClick", &WujiangDetailWindow::OnCloseExpAddZevClick));
} // namespace zev
