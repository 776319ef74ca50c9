/*
 * Lets the player pick one of their generals, shows that general as a 3D model and claims the free
 * power with it. Opening reads the state and the generals and caches the assets; from then on a
 * selection goes through the list, whose callback ZevLoadWuJiangDetail drops the old model and
 * asks for the new one. TakeModel receives it and starts DoAni, which runs the idle and adds the
 * bubble whose click sends the claim. A successful claim stops the idle through showRandomAction,
 * plays the last action and ends in Success. Loads, replies and routines finish later, so their
 * steps check that the window is still alive.
 */
#include "events/minigames/freepower_zev_ui_manager.h"

#include "api/events/events_api.h"
#include "api/generals/generals_api.h"
#include "api/shop/gift_hints_api.h"
#include "api/zev_http_wrapper.h"
#include "battle/stage/battle_camera.h"
#include "boot/main_scene_hooks.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/layer_manager.h"
#include "engine/anim/skeleton_player.h"
#include "engine/base/random.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/world.h"
#include "events/rows/row_widgets.h"
#include "events/rows/zev_free_power_dialog.h"
#include "generals/cards/wujiang_detail_ani.h"
#include "modes/campaign/zev_lie_zhuan_wu_jiang_list.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/signin.h"
#include "resources/audio_manager.h"
#include "resources/object_cache.h"
#include "resources/zev_asset_helper.h"
#include "ui/controls/finger_move.h"
#include "ui/effects/skeleton_replay.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/hud/hud_title_manager.h"
#include "ui/template_containers.h"
#include "ui/ui3d/zev_ui3d_helper.h"
#include "ui/widget_setters.h"

namespace zev
{
namespace
{
using FreepowerWindow = freepowerZevUIManager;
constexpr const char* SceneName = "cs_chat_night";
// The id of the last action name whatever their number, so a claim can play it without knowing how
// many the general has.
constexpr int32_t LastAction = 10;

// Sets the layer on the object and then on its whole subtree, skipping empty child entries.
void SetLayerDeep(GameObject& object, int32_t layer)
{
    object.SetLayer(layer);
    for (Transform* child : object.transform().children())
        if (child)
            SetLayerDeep(child->gameObject(), layer);
}

// Returns null when there is no facade, so users of myResp have to check it.
Ref<ZevFreePowerResp> FacadeState()
{
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade, nullptr);
    return ZevFreePowerInit(*facade);
}
} // namespace

freepowerZevUIManager::freepowerZevUIManager()
{
    resetTopWindow = true;
}

void FreepowerWindow::ZevInitOther()
{
    GameObject& root = gameObject();
    if (const auto* objects = root.GetComponent<ObjectListContainer>())
    {
        // Widgets are found by position, so the indices here must follow the order of the
        // containers in the window's layout.
        const auto& pars = objects->pars;
        wuJiangList = events::CellOn<ZevLieZhuanWuJiangList>(At(pars, 0));
        fingerMove = events::CellOn<FingerMove>(At(pars, 1));
        goCollider = At(pars, 2);
        successPanel = At(pars, 3);
        powerObj = At(pars, 4);
        stretch = At(pars, 5);
    }
    if (const auto* labels = root.GetComponent<UILabelContainer>())
    {
        power = At(labels->labels, 0);
        addPower = At(labels->labels, 1);
    }
    if (const auto* effects = root.GetComponent<UI3DFxContainer>())
    {
        leftFX = At(effects->ui3dFx, 0);
        rightFX = At(effects->ui3dFx, 1);
    }
    // Looked up by path rather than by index; if it is not found the handle stays empty and a
    // claim goes on without this animation.
    if (Transform* gongxi = root.transform().Find("success/power/gongxi"))
        if (SkeletonPlayer* player = gongxi->gameObject().GetComponent<SkeletonPlayer>())
            skeleton = Handle<SkeletonPlayer>(*player);

    // This callback is the one way from a selected row to a model: code that wants another general
    // selects it in the list. It is bound weakly, so the list does not keep the window alive.
    if (ZevLieZhuanWuJiangList* list = wuJiangList.Get())
        list->SetOnDetailZevClick(Weak(*this, &FreepowerWindow::ZevLoadWuJiangDetail));
    if (FingerMove* swipe = fingerMove.Get())
    {
        // Swiping left moves forward through the generals, swiping right moves back.
        swipe->onSlideLeft = Weak(*this, &FreepowerWindow::ZevMoveNext);
        swipe->onSlideRight = Weak(*this, &FreepowerWindow::ZevMoveBefore);
    }
}

void FreepowerWindow::ZevDoInitShow(const Pars&, Action onFinished)
{
    // Must be set before Refresh starts, because that routine takes a null state for a closed one
    // and clears the titles at once.
    myResp = FacadeState();
    if (const ZevHttpWrapper* facade = kit::Facade())
        wujiangs = ZevGetFreePowerWuJiangs(*facade);
    std::vector<std::string> assets{"ui_item_liezhuanwujiang", "ui_item_freepowerdialog"};
    // Has to come before the list is moved into CacheAssets below.
    ZevAssetHelper::ZevAddScene(assets, Text(SceneName), LightmapTime::Night);
    auto cached = WhileAlive(*this,
                             [this, onFinished]
                             {
                                 SetActive(successPanel, false);
                                 if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
                                     helper->Load3DSence(Text(SceneName));
                                 // The list is filled before onFinished reports, so ZevDoShowUI
                                 // finds a valid checkIndex.
                                 ZevLoadValue();
                                 StartRoutine("Refresh", Refresh(Handle<FreepowerWindow>(*this)));
                                 if (onFinished)
                                     onFinished();
                             });
    // Without a cache there is nothing to wait for, and the opening goes on in the same call.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, ZevgroupName().str(), nullptr, std::move(cached), std::move(assets));
    else
        cached();
}

void FreepowerWindow::ZevAfterReloadValue()
{
    // Refresh reads myResp anew in each frame, so replacing it here is enough to end its wait. The
    // generals are not read again, but ZevLoadValue puts the selection back on the first one.
    myResp = FacadeState();
    ZevLoadValue();
}

void FreepowerWindow::ZevLoadValue()
{
    if (wujiangs.Count() > 0)
    {
        currentWuJiang = wujiangs[0];
        checkIndex = ZevFindIndex(currentWuJiang->name);
    }
    if (ZevLieZhuanWuJiangList* list = wuJiangList.Get())
        list->UpdateList(wujiangs, 0, false);
}

// Compares names, not references, and takes the first match. An unknown name gives 0, which
// callers cannot tell from a match on the first general.
int32_t FreepowerWindow::ZevFindIndex(const Text& name) const
{
    for (size_t i = 0; i < wujiangs.Count(); ++i)
        if (wujiangs[i] && wujiangs[i]->name.str() == name.str())
            return static_cast<int32_t>(i);
    return 0;
}

void FreepowerWindow::ZevDoActive()
{
    if (BattleCamera* camera = BattleCamera::instance())
        camera->Close();
}

void FreepowerWindow::ZevDoShowUI()
{
    UIManager::ZevDoShowUI();
    // With no generals checkIndex may still be 0, which would be out of range below.
    if (wujiangs.Count() > 0)
    {
        if (ZevLieZhuanWuJiangList* list = wuJiangList.Get())
            list->Reposition();
        // Selecting also starts the loading of the first model, through the list's callback.
        SelectInList(wujiangs[static_cast<size_t>(checkIndex)]);
    }
    // The count must exceed the limit: seven generals show no hints, eight show both.
    if (wujiangs.Count() > ScrollHintCount)
        for (const Handle<UI3DFX>* hint : {&leftFX, &rightFX})
            PlayFxOnce(hint->Get());
}

void FreepowerWindow::ZevDoEnable()
{
    // ZevDeActive destroys the camera and clears the handle, so it is built anew after each such
    // close and not on a repeated enable.
    if (!cfwCam)
    {
        GameObject& object = gameObject().world().CreateObject("cfwWuJiangDetailCam");
        Camera& camera = object.AddComponent<Camera>();
        // Clears depth only and draws after cameras of a lower depth, so the model appears over
        // the picture already there.
        camera.clearFlags = CameraClearFlags::Depth;
        camera.depth = 2;
        // A model on any other layer would not be drawn by this camera.
        const int32_t layers[] = {LayerManager::Body(), LayerManager::Weapon(), LayerManager::Default()};
        camera.cullingMask = LayerManager::GetAllLayerMask(layers);
        camera.orthographic = false;
        camera.fieldOfView = 30;
        camera.nearClipPlane = 0.01f;
        camera.farClipPlane = 300;
        object.transform().SetLocalPosition(Vector3{2.6f, 1.2f, 3.6f});
        object.transform().SetLocalRotation(Quaternion::Euler(Vector3{0, -49, 0}));
        cfwCam = Handle<GameObject>(object);
        // Kept for CreateBubble, which hands it to the title manager.
        main3DCamera = Handle<Camera>(camera);
    }
    if (AudioManager* audio = AudioManager::instance())
        audio->PlayBg("music_main", true, 2, 1);
}

void FreepowerWindow::ZevDoAfterEnable()
{
    if (GameObject* collider = goCollider.Get())
        SetLayerDeep(*collider, LayerManager::After3DUILayer());
}

void FreepowerWindow::ZevDoShow3D()
{
    MainSceneHooks::showMainScene(false);
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->ShowScene(Text(SceneName), Vector3{0, 0, 0}, Vector3{0, 0, 0}, LightmapTime::Night);
}

void FreepowerWindow::ZevDeActive()
{
    if (GameObject* model = currentObj.Get())
        model->world().Destroy(*model);
    currentObj = nullptr;
    if (GameObject* camera = cfwCam.Get())
        camera->world().Destroy(*camera);
    // Cleared so that the next ZevDoEnable creates a camera again.
    cfwCam = nullptr;
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->RecycleAll();
}

void FreepowerWindow::SelectInList(const Ref<WuJiangBase>& wuJ)
{
    if (ZevLieZhuanWuJiangList* list = wuJiangList.Get())
        list->SetZevCheckedValue(wuJ);
}

void FreepowerWindow::ZevMoveNext()
{
    // The count is made signed before the subtraction: an empty list gives -1 and no move, where
    // an unsigned 0 - 1 would wrap to a huge number. With four generals, index 3 stays at 3.
    if (checkIndex < static_cast<int32_t>(wujiangs.Count()) - 1)
        SelectInList(wujiangs[static_cast<size_t>(++checkIndex)]);
}

void FreepowerWindow::ZevMoveBefore()
{
    if (checkIndex > 0)
        SelectInList(wujiangs[static_cast<size_t>(--checkIndex)]);
}

void FreepowerWindow::ZevLoadWuJiangDetail(const Ref<WuJiangBase>& wuJ)
{
    if (!wuJ)
        return;
    // Set before the load begins, because the load's callback compares its own general with this
    // one.
    currentWuJiang = wuJ;
    if (GameObject* model = currentObj.Get())
    {
        // The bubble is found through the model in currentObj, so it has to go before the model
        // does.
        RemoveBubble();
        model->world().Destroy(*model);
        currentObj = nullptr;
    }
    // Until the new model is taken there is no animator, and a claim made meanwhile skips its
    // animation.
    animator = nullptr;
    if (ui::Label* label = power.Get())
        label->SetText(kit::LocFormat("freepower_explain", std::to_string(ZevAssetHelper::ZevFreePowerCount(*wuJ))));
    ZevLoad3DWuJiang();
}

List<Text> FreepowerWindow::ActionNames(const Text& wuJiangName)
{
    List<Text> actions = StartAniRow(wuJiangName).Actions();
    // Added last on purpose: ActionIds gives the final name the id LastAction, the one a claim
    // plays. The list therefore has at least one entry.
    actions.Add(ResTableFullNameWrapper::GetItem(Text("mainAni"), wuJiangName, Text("visit")));
    return actions;
}

// Numbers the names by position, except that the last gets LastAction: five names give 0, 1, 2, 3,
// 10. The test for the first comes before the test for the last, so a single name gets 0, the
// idle.
std::vector<int32_t> FreepowerWindow::ActionIds(size_t n)
{
    std::vector<int32_t> ids;
    for (size_t i = 0; i < n; ++i)
        ids.push_back(i == 0 ? 0 : i + 1 == n ? LastAction : static_cast<int32_t>(i));
    return ids;
}

void FreepowerWindow::ZevLoad3DWuJiang()
{
    ZevUI3DHelper* helper = ZevUI3DHelper::instance();
    if (!helper || !currentWuJiang)
        return;
    // A copy for the callback, as currentWuJiang can change while the model loads.
    const Ref<WuJiangBase> general = currentWuJiang;
    const StartAniRow row(general->name);
    const List<Text> actions = ActionNames(general->name);
    helper->DoLoad3DModel(Text(helper->UI3DGroup()), general->name, row.HandType(), row.Cell(2), row.Cell(3),
                          Vector3{-100, 0, 0}, Vector3{0, 120, 0}, Vector3{1, 1, 1}, false, actions,
                          &ZevUI3DHelper::ActionAniAsset,
                          WhileAlive(*this,
                                     [this, general, actions](GameObject* model)
                                     {
                                         // If the player moves from one general to another before
                                         // the first model arrives, that model no longer matches
                                         // and is not taken.
                                         if (!model || currentWuJiang != general)
                                             return;
                                         TakeModel(*model, AnimatorOf(*model), actions);
                                         if (ZevUI3DHelper* h = ZevUI3DHelper::instance())
                                         {
                                             h->LoadWuJiangFx(model, general->name, 5, Text(""));
                                             // The model was requested at x = -100 and gets its
                                             // place in the scene only now.
                                             h->SetPosition(model, Vector3{-3, 0, 7.5f}, false);
                                         }
                                     }),
                          true, false);
}

void FreepowerWindow::TakeModel(GameObject& model, std::shared_ptr<DetailAnimator> modelAnimator, List<Text> actions)
{
    // Closed before its model arrived: nothing shows it any more, and a closed window starts no routine.
    if (!gameObject().activeInHierarchy())
    {
        model.world().Destroy(model);
        return;
    }
    currentObj = Handle<GameObject>(model);
    animator = std::move(modelAnimator);
    // A claim leaves this false, and DoAni would then end before its first round.
    showRandomAction = true;
    // The running routine still drives the previous model's animator, so it is stopped before
    // another takes its name.
    StopRoutine("DoAni");
    StartRoutine("DoAni", DoAni(Handle<FreepowerWindow>(*this), animator, std::move(actions)));
}

void FreepowerWindow::ZevReload3DWuJiang()
{
    // Recycling destroys what hangs under the helper's root, so it must come before the new load.
    ZevRecycle3DModel();
    ZevLoad3DWuJiang();
}

void FreepowerWindow::ZevRecycle3DModel()
{
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
    {
        if (GameObject* root = helper->Root())
            for (Transform* child : root->transform().children())
                if (child)
                    child->gameObject().world().Destroy(child->gameObject());
        if (ObjectCache* cache = ObjectCache::instance())
            cache->ClearGroup(helper->UI3DGroup(), true);
    }
}

void FreepowerWindow::CreateBubble()
{
    HudTitleManager* huds = HudTitleManager::instance();
    GameObject* model = currentObj.Get();
    if (!huds || !model || !currentWuJiang)
        return;
    // The title manager holds this action, so the click is tied to the window's life.
    auto sleep = std::make_shared<ZevFreePowerDialog::ClickAction>(
        WhileAlive(*this, [this](Handle<GameObject>) { OnSleepBtnZevClick(Variant()); }));
    // The values go by position: click action, state, general's name, number. Their order is part
    // of the agreement with the dialog.
    HudTitleManager::Pars pars = HudTitleManager::Pars::New();
    pars.Add(Variant::Shared(sleep));
    pars.Add(Variant::Shared(myResp));
    pars.Add(Variant(currentWuJiang->name.str()));
    pars.Add(Variant(1));
    huds->CreateHudTitle(main3DCamera.Get(), model, "ui_item_freepowerdialog", pars, currentWuJiang->height,
                         "ZevFreePowerDialog");
    huds->UpdateValue(model, pars);
}

void FreepowerWindow::RemoveBubble()
{
    if (HudTitleManager* huds = HudTitleManager::instance())
        if (GameObject* model = currentObj.Get())
            huds->DestroyHudTitle(model);
}

Routine FreepowerWindow::DoAni(Handle<FreepowerWindow> self, std::shared_ptr<DetailAnimator> anim, List<Text> actions)
{
    co_await NextFrame();
    // The window may go during a wait, which is why the routine works on a handle and tests it
    // after resuming.
    if (!self || !anim)
        co_return;
    const ZevHttpWrapper* facade = kit::Facade();
    // showDialog turns false after a claim, so models taken later bring no bubble.
    if (self->showDialog && facade && ZevShowFreePower(*facade))
        self->CreateBubble();
    const size_t n = actions.Count();
    const std::vector<int32_t> ids = ActionIds(n);
    for (size_t i = 0; i < n; ++i)
        anim->Bind(ids[i], ResTableFullNameWrapper::AjustActionFullName(actions[i]));
    // Shared with the completion step, which runs from the animation's own update.
    auto last = std::make_shared<int32_t>(0);
    anim->Play(0, true, false);
    // Checked before each round and inside the waits; a claim, a closed window or a hidden model
    // ends the loop through it.
    const auto mayRun = [self, anim] { return self && self->showRandomAction && anim->Shown(); };
    // The animator keeps the completion step, so a strong pointer in it would make the animator
    // hold itself alive.
    std::weak_ptr<DetailAnimator> weak = anim;
    auto completed = [self, weak, last, n]
    {
        const auto a = weak.lock();
        if (!a || !self || !self->showRandomAction || !a->Shown())
            return;
        // With three names id 1 is the only action between the idle and the last, so the idle
        // resumes here. With four, last goes from 1 to 2 and the loop plays id 2.
        if (n == 3)
        {
            *last = 0;
            a->Play(0, false, true);
        }
        else
            ++*last;
    };
    // last is the state of the loop: 0 is the idle, 1 a single play whose completion is awaited, 2
    // the follow-up action. With four names a break runs 0, 1, 2 and back to 0.
    while (mayRun())
    {
        if (*last == 0 && n < 2)
            co_await NextFrame();
        else if (*last == 0)
        {
            // The idle runs for at least 3 s and then to the end of its first pass, so a break
            // does not cut into it.
            co_await WaitSeconds(3);
            while (mayRun() && anim->FirstPass())
                co_await NextFrame();
            // Any draw but 0 leaves last at 0, and the idle goes on for another 3 s before the
            // next draw.
            if (Random::Global().Range(0, 2) == 0 && mayRun())
            {
                // Raised before the call, because the completion may run inside PlayOnce and must
                // find 1 there; raised afterwards, it would overwrite the state the completion had
                // set.
                ++*last;
                anim->PlayOnce(*last, completed);
            }
        }
        else if (*last == 2)
        {
            anim->Play(2, false, true);
            // Gives the new action a frame to start before FirstPass is asked about it.
            co_await NextFrame();
            while (mayRun() && anim->FirstPass())
                co_await NextFrame();
            *last = 0;
            if (mayRun())
                anim->Play(0, false, true);
        }
        else
            co_await NextFrame();
    }
}

void FreepowerWindow::OnSleepBtnZevClick(const Variant&)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    if (!myResp || !currentWuJiang)
        return;
    // The 0 is the number of taps; this way of claiming has none to count.
    ZevGetFreePower(*facade, myResp->id, currentWuJiang->name, 0,
                    WhileAlive(*this,
                               [this](const Ref<ZevGetFreePowerResp>& reply)
                               {
                                   // A failed claim changes nothing: the bubble stays and the idle
                                   // goes on.
                                   if (!reply || !reply->success)
                                       return;
                                   // Ends DoAni's loop, which could otherwise start an idle action
                                   // over the claim's animation.
                                   showRandomAction = false;
                                   SetActive(stretch, true);
                                   SetActive(powerObj, false);
                                   SetActive(successPanel, true);
                                   // Never shown before the first claim, it starts from its first
                                   // frame when the power shows: nothing to restart yet.
                                   SkeletonPlayer* congratulation = skeleton.Get();
                                   if (congratulation && congratulation->valid())
                                       SkeletonReplay::For(*congratulation).playAnimation(false);
                                   // Copied out because the steps below run after the reply has
                                   // been handled.
                                   const int32_t gained = reply->addPower;
                                   auto finished = WhileAlive(
                                       *this,
                                       [this, gained]
                                       {
                                           if (animator)
                                               animator->Play(0, false, true);
                                           RemoveBubble();
                                           // Must precede Success, which selects the general again
                                           // and may bring a new model with its own DoAni.
                                           showDialog = false;
                                           StartRoutine("Success", Success(Handle<FreepowerWindow>(*this), gained));
                                       });
                                   // The completion step has to run either way, since it leads to
                                   // Success, which takes the blocker away.
                                   if (animator)
                                       animator->PlayOnce(LastAction, finished);
                                   else
                                       finished();
                               }),
                    nullptr);
}

Routine FreepowerWindow::Success(Handle<FreepowerWindow> self, int32_t gained)
{
    co_await WaitSeconds(1);
    if (!self)
        co_return;
    SetActive(self->powerObj, true);
    if (ui::Label* label = self->addPower.Get())
        label->SetText(kit::LocFormat("freepower_addpower_shiqin", gained));
    if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
        bar->UpdateValue();
    // Passes the same general through the list again after the claim.
    self->SelectInList(self->currentWuJiang);
    // Input stays blocked only while the claim plays out.
    SetActive(self->stretch, false);
}

Routine FreepowerWindow::Refresh(Handle<FreepowerWindow> self)
{
    // Polls once per frame. A null state ends the wait just as a closed one does.
    while (self && self->myResp && self->myResp->timesup)
        co_await NextFrame();
    if (!self)
        co_return;
    if (HudTitleManager* huds = HudTitleManager::instance())
        huds->Clear();
}

void FreepowerWindow::OnSureZevClick(const Variant&)
{
    SetActive(successPanel, false);
}

void FreepowerWindow::OnCloseBtnZevClick(const Variant&)
{
    // Done while the model is still there; once ZevDeActive has cleared currentObj the bubble
    // could not be found.
    RemoveBubble();
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// Handlers are registered under text names, so renaming a method does not change the name it is
// found by.
ZEV_REGISTER_TYPE(freepowerZevUIManager)
    .Base<UIManager>()
    .Handler("OnSleepBtnZevClick", &FreepowerWindow::OnSleepBtnZevClick)
    .Handler("OnSureZevClick", &FreepowerWindow::OnSureZevClick)
    .Handler("OnCloseBtnZevClick", &FreepowerWindow::OnCloseBtnZevClick);
} // namespace zev
