/*
 * Runs a timed tapping game in which a general eats a watermelon, then sends the tap count and
 * shows the power granted. Opening caches the assets and leaves the rules up; confirming them
 * reveals the eat button and clock, and the first tap starts two routines, one for the countdown
 * and one for the animation sequence. They share the flags canStopEating, wipeMouth and stopEat
 * with the tap handler, which decide whether the general eats, rests or wipes his mouth. Time
 * running out or the window being hidden leads to EndGame, whose stopEat flag lets the taps be
 * sent only once. Routines hold a handle to the window and test it again after each wait, since
 * the window may be gone by then.
 */
#include "events/minigames/eatwatermelon_zev_ui_manager.h"

#include "api/events/events_api.h"
#include "api/zev_http_wrapper.h"
#include "battle/units/animation_behaviour.h"
#include "boot/main_scene_hooks.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/layer_manager.h"
#include "core/util/utils.h"
#include "engine/anim/skeleton_player.h"
#include "engine/base/mathf.h"
#include "engine/base/random.h"
#include "engine/base/rounding.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/world.h"
#include "protocol/messages/signin.h"
#include "resources/audio_manager.h"
#include "resources/model_wrapper.h"
#include "resources/object_cache.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/template_containers.h"
#include "ui/ui3d/zev_ui3d_helper.h"
#include "ui/widget_setters.h"

#include <cmath>

namespace zev
{
namespace
{
using EatwatermelonWindow = eatwatermelonZevUIManager;
using Status = eatwatermelonZevUIManager::EatWaterMelonStatus;
using Utils = LocalUtils::Utils;

// Fade times parallel to actions: TakeModel reads Fades[i] for each action, so actions must not
// grow beyond these eight entries.
constexpr float Fades[] = {0.1f, 0.1f, 0.1f, 0.2f, 0.2f, 0.1f, 0.1f, 0.2f};

// An empty handle counts as inactive, which StartEat takes as a reason to end the game.
bool ActiveInHierarchy(const Handle<GameObject>& object)
{
    const GameObject* o = object.Get();
    return o && o->activeInHierarchy();
}

GameObject* UI3DRoot()
{
    const ZevUI3DHelper* helper = ZevUI3DHelper::instance();
    return helper ? helper->Root() : nullptr;
}

// Halves go to the even neighbour: 0.5 gives 0, while 1.5 and 2.5 both give 2. The pause check in
// StartEat depends on this.
int64_t RoundedSeconds(double seconds)
{
    return static_cast<int64_t>(RoundHalfEven(seconds));
}
} // namespace

// Formats minutes, seconds and hundredths, two digits each. Minutes wrap at 60, and the last digit
// of the milliseconds is dropped: 12345 gives 12 s and 345 ms, shown as 00:12:34.
std::string EatwatermelonWindow::TimeText(int64_t remainingMs)
{
    if (remainingMs < 0)
        return "00:00:00";
    const int64_t minutes = remainingMs / 60000 % 60;
    const int64_t seconds = remainingMs / 1000 % 60;
    const int64_t ms = remainingMs % 1000;
    std::string text = std::to_string(minutes / 10) + std::to_string(minutes % 10) + ":" +
                       std::to_string(seconds / 10) + std::to_string(seconds % 10) + ":";
    text += ms >= 1 ? std::to_string(ms / 100) + std::to_string(ms % 100 / 10) : "00";
    return text;
}

// Both branches divide by the full 0.4 s, so the scale rises from 1 to 2 by about 0.267 s,
// continues from about 1.83 and falls to 1.5. From 0.4 s on it stays at 1.5, the same value
// DoShowCombo leaves on the label.
float EatwatermelonWindow::PulseScale(float elapsed)
{
    if (elapsed >= 0.4f)
        return 1.5f;
    return elapsed < 0.26666668f ? Mathf::Lerp(1.f, 2.5f, elapsed / 0.4f) : Mathf::Lerp(2.5f, 1.5f, elapsed / 0.4f);
}

void EatwatermelonWindow::ZevInitOther()
{
    GameObject& root = gameObject();
    if (const auto* objects = root.GetComponent<ObjectListContainer>())
    {
        // The order must match the object list stored in the window's template, since entries are
        // bound purely by position. The same holds for the labels and the effect below.
        Handle<GameObject>* fields[] = {&ruleObj, &timeObj, &successPanel, &eatBtn, &hint, &comboObj};
        for (size_t i = 0; i < std::size(fields); ++i)
            *fields[i] = At(objects->pars, i);
    }
    if (const auto* labels = root.GetComponent<UILabelContainer>())
    {
        time = At(labels->labels, 0);
        addPower = At(labels->labels, 1);
        count = At(labels->labels, 2);
    }
    if (const auto* effects = root.GetComponent<UI3DFxContainer>())
        screenFx = At(effects->ui3dFx, 0);
    if (Transform* t = root.transform().Find("success/power/joylog/joylog"))
        if (auto* player = t->gameObject().GetComponent<SkeletonPlayer>())
            skeleton = Handle<SkeletonPlayer>(*player);
}

void EatwatermelonWindow::ZevDoInitShow(const Pars&, Action onFinished)
{
    if (ZevHttpWrapper* facade = kit::Facade())
    {
        ZevInitFreePower(*facade, WhileAlive(*this, [this](const Ref<ZevFreePowerResp>& state) { myResp = state; }),
                         nullptr);
    }
    // The assets are used by index: 0 is the desk, 1 the watermelon, 2 the eating effect. They are
    // cached together with the actions, before the game parts are put in their starting state.
    std::vector<std::string> all = assets;
    all.insert(all.end(), actions.begin(), actions.end());
    auto cached = WhileAliveThen(
        *this,
        [this]
        {
            // ruleObj is deliberately absent from this list: the rules stay visible and
            // ConfirmRules is what reveals the game. Without an object cache the same callback
            // runs directly, so the window still reaches this state.
            for (const Handle<GameObject>* part : {&timeObj, &successPanel, &eatBtn, &hint, &comboObj})
                SetActive(*part, false);
        },
        onFinished);
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, ZevgroupName().str(), nullptr, std::move(cached), std::move(all));
    else
        cached();
}

void EatwatermelonWindow::ZevDoEnable()
{
    // The camera is made only while the handle is empty, so enabling twice does not add a second
    // one. ZevDeActive destroys it and clears the handle, which lets the next enable build it
    // anew.
    if (!cfwCam)
    {
        GameObject& object = gameObject().world().CreateObject("cfwMainCam");
        Camera& camera = object.AddComponent<Camera>();
        camera.clearFlags = CameraClearFlags::Depth;
        camera.depth = 0;
        const int32_t layers[] = {LayerManager::NameToLayer("Body"), LayerManager::NameToLayer("Weapon"),
                                  LayerManager::NameToLayer("Default")};
        camera.cullingMask = LayerManager::GetAllLayerMask(layers);
        camera.orthographic = false;
        camera.fieldOfView = 32;
        camera.nearClipPlane = 0.01f;
        camera.farClipPlane = 500;
        // The camera stands in front of the origin, 5 units along z, and the yaw of 180 turns it
        // back towards the place where TakeModel puts the general.
        object.transform().SetLocalPosition(Vector3{0, 2.1f, 5});
        object.transform().SetLocalRotation(Quaternion::Euler(Vector3{7.5f, 180, 0}));
        camera.rect = ViewportRect{0, 0, 1, 1};
        cfwCam = Handle<GameObject>(object);
    }
    if (AudioManager* audio = AudioManager::instance())
        audio->PlayBg("music_main", true, 2, 1);
}

void EatwatermelonWindow::ZevDoShow3D()
{
    MainSceneHooks::showMainScene(true);
    ZevLoad3D();
    ZevloadDesk();
}

void EatwatermelonWindow::ZevDeActive()
{
    if (GameObject* camera = cfwCam.Get())
        camera->world().Destroy(*camera);
    cfwCam = nullptr;
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->RecycleAll();
}

void EatwatermelonWindow::ZevAfterReloadValue()
{
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    myResp = ZevFreePowerInit(*facade);
}

void EatwatermelonWindow::ZevloadDesk()
{
    ObjectCache* cache = ObjectCache::instance();
    GameObject* desk = cache ? cache->CreateObject(assets[0], true) : nullptr;
    if (!desk)
        return;
    GameObject* root = UI3DRoot();
    desk->transform().SetParent(root ? &root->transform() : nullptr, false);
    desk->transform().SetLocalPosition(Vector3{0, 0, 0});
    desk->transform().SetLocalRotation(Quaternion::Euler(Vector3{0, 0, 0}));
    desk->transform().SetLocalScale(Vector3{1, 1, 1});
    Utils::SetActive(Handle<GameObject>(*desk), true);
}

void EatwatermelonWindow::ZevLoad3D()
{
    ZevUI3DHelper* helper = ZevUI3DHelper::instance();
    if (!helper)
        return;
    auto names = List<Text>::New();
    // Only actions whose names start with "&" go to the loader; TakeModel later binds the complete
    // list.
    for (const std::string& action : actions)
        if (action.starts_with("&"))
            names.Add(Text(action));
    // The model is requested with an offset of -100 on x and moved to the origin by TakeModel once
    // its stand clip has been started. The callback is tied to the window's life, and a null model
    // leaves the game playable without animations.
    helper->DoLoad3DModel(Text(std::string(helper->UI3DGroup())), Text(wuJiangName), 0, Text(""), Text(""),
                          Vector3{-100, 0, 0}, Vector3{0, 0, 0}, Vector3{1, 1, 1}, false, names,
                          &ZevUI3DHelper::ActionAniAsset,
                          WhileAlive(*this,
                                     [this](GameObject* model)
                                     {
                                         if (model)
                                             TakeModel(*model);
                                     }),
                          true, false);
}

// Binds the clips under ids that start at 1, the numbers Play and PlayOnce get by casting a
// Status: actions[0] becomes id 1. The order of actions therefore has to follow the enum.
void EatwatermelonWindow::TakeModel(GameObject& model)
{
    wuJiangObj = Handle<GameObject>(model);
    for (size_t i = 0; i < actions.size(); ++i)
        ModelWrapper::BindAni(model, static_cast<int32_t>(i) + 1, Text(actions[i]), Fades[i]);
    // Looked up after the binding loop: a model that arrives with just an Animation component,
    // like the one in the tests, has its AnimationBehaviour by this point.
    if (auto* animation = model.GetComponent<AnimationBehaviour>())
        ab = Handle<AnimationBehaviour>(*animation);
    Play(Status::Stand, false);
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->SetPosition(&model, Vector3{0, 0, 0}, false);
    StartRoutine("LoadWaterMelon", LoadWaterMelon(Handle<EatwatermelonWindow>(*this)));
}

void EatwatermelonWindow::Play(Status id, bool fade)
{
    if (AnimationBehaviour* animation = ab.Get())
        animation->Play(static_cast<int32_t>(id), false, fade);
}

// onFinish may run inside this very call when there is no model or clip, so callers must set their
// flags before calling. Without a model the bow, pick-up and throw collapse into immediate
// callbacks and the taps are still counted and sent.
void EatwatermelonWindow::PlayOnce(Status id, std::function<void()> onFinish)
{
    if (AnimationBehaviour* animation = ab.Get(); animation && animation->HasAni(static_cast<int32_t>(id)))
        animation->PlayAnimationOnce(static_cast<int32_t>(id), nullptr, nullptr, std::move(onFinish), true, 1.0f);
    else if (onFinish)
        onFinish(); // without the clip the game goes on rather than waiting for an end that never comes
}

Routine EatwatermelonWindow::LoadWaterMelon(Handle<EatwatermelonWindow> self)
{
    ObjectCache* cache = ObjectCache::instance();
    if (!self || !cache || !self->wuJiangObj)
        co_return;
    GameObject* melon = cache->CreateObject(self->assets[1], true);
    if (!melon)
        co_return;
    self->xiguaObj = Handle<GameObject>(*melon);
    Transform* hand = Utils::Find(Handle<Transform>(self->wuJiangObj->transform()), "PropR");
    if (!hand)
        co_return; // no hand: the watermelon stays where it was made
    // Remembered for EatWaterMelon, which puts the watermelon back in this hand, and for
    // ZevEating, which hangs the effect on it. It stays empty when no hand is found, and both then
    // skip the parenting.
    self->wuJiangRightHandTrans = Handle<GameObject>(hand->gameObject());
    melon->transform().SetParent(hand, false);
    melon->transform().SetLocalPosition(Vector3{0, 0, 0});
    melon->transform().SetLocalRotation(Quaternion::Euler(Vector3{0, -90, 90}));
    melon->transform().SetLocalScale(Vector3{1, 1, 1});
    melon->SetActive(true);
    // The watermelon spends one frame in the hand so that it takes up a pose there, then moves to
    // the 3D root with its world pose kept. It thus rests at that spot, no longer following the
    // hand, until the game starts.
    co_await NextFrame();
    if (self && self->xiguaObj)
    {
        GameObject* root = UI3DRoot();
        self->xiguaObj->transform().SetParent(root ? &root->transform() : nullptr, true);
    }
}

// Both ways of dismissing the rules end here. The clock object has to be active before the first
// tap, because StartEat ends the game as soon as it finds it inactive.
void EatwatermelonWindow::ConfirmRules()
{
    SetActive(ruleObj, false);
    for (const Handle<GameObject>* part : {&eatBtn, &hint, &timeObj, &comboObj})
        SetActive(*part, true);
    // A literal rather than a value derived from TotalEatTime, so a change of the game's length
    // has to be made here too. The countdown itself begins with the first tap.
    SetText(time, "00:15:00");
}

void EatwatermelonWindow::OnSureZevClick(const Variant&)
{
    ConfirmRules();
}

void EatwatermelonWindow::OnRuleStretchZevClick(const Variant&)
{
    ConfirmRules();
}

void EatwatermelonWindow::OnEatBtnZevClick(const Variant&)
{
    if (stopEat)
        return;
    // Tested before the increment, so only the first tap starts the countdown.
    if (clickCount == 0)
        StartRoutine("StartEat", StartEat(Handle<EatwatermelonWindow>(*this)));
    ++clickCount;
    SetText(count, std::to_string(clickCount));
    lastClickTime = Time::time();
    // canStopEating is false after StartEat has put the general to rest for a pause; this tap
    // makes him eat again. While it is true, taps only count and push the pause further away.
    if (!canStopEating)
    {
        canStopEating = true;
        ZevEating();
    }
    // A running pulse is restarted by moving its start time, which DoShowCombo reads each frame.
    // This keeps a single routine writing the label's scale however fast the taps come.
    if (inShowCombo)
        startShowTime = Time::time();
    else if (gameObject().activeInHierarchy())
        StartRoutine("DoShowCombo", DoShowCombo(Handle<EatwatermelonWindow>(*this)));
}

// Starts the eating clip and its effects; called after the pick-up, after a wipe, and by a tap
// that follows a pause. xiguanFx keeps only the latest effect, the one FreeEatingFx destroys,
// which is why the pause and the wipe free it before eating can resume.
void EatwatermelonWindow::ZevEating()
{
    Play(Status::Eat, true);
    ObjectCache* cache = ObjectCache::instance();
    GameObject* effect = cache ? cache->CreateObject(assets[2], false) : nullptr;
    if (effect)
    {
        xiguanFx = Handle<GameObject>(*effect);
        if (GameObject* hand = wuJiangRightHandTrans.Get())
            effect->transform().SetParent(&hand->transform(), false);
        effect->transform().SetLocalPosition(Vector3{0, 0, 0});
        effect->transform().SetLocalRotation(Quaternion::identity());
        effect->transform().SetLocalScale(Vector3{1, 1, 1});
        effect->SetActive(true);
    }
    if (UI3DFX* fx = screenFx.Get())
        fx->Play();
}

void EatwatermelonWindow::FreeEatingFx()
{
    if (GameObject* effect = xiguanFx.Get())
        effect->world().Destroy(*effect);
    xiguanFx = nullptr;
}

void EatwatermelonWindow::ZevStopScreenFx()
{
    UI3DFX* fx = screenFx.Get();
    if (!fx)
        return;
    fx->Stop();
    Transform& t = fx->gameObject().transform();
    // Counts down from the last child, so destroying one does not shift the indexes still to be
    // visited: three children are taken as 2, 1, 0.
    for (int32_t i = t.childCount(); i-- > 0;)
        if (Transform* child = t.GetChild(i))
            child->gameObject().world().Destroy(child->gameObject());
}

// The countdown, advanced once per frame. It also watches for pauses between taps, and it leaves
// quietly when EndGame was called from elsewhere and set stopEat.
Routine EatwatermelonWindow::StartEat(Handle<EatwatermelonWindow> self)
{
    if (!self)
        co_return;
    int64_t remaining = TotalEatTime * 1000LL;
    double prev = Time::time();
    self->lastClickTime = Time::time();
    // Started under a name of its own so that EndGame can stop the animation sequence by that name
    // while this routine is still running.
    self->StartRoutine("EatWaterMelon", EatWaterMelon(self));
    while (self && !self->stopEat)
    {
        // Checked at the top, so the pass that uses up the time still writes its text, which
        // TimeText clamps to zero, and the game ends a frame later.
        if (remaining <= 0 || !ActiveInHierarchy(self->timeObj))
        {
            self->EndGame();
            co_return;
        }
        const double t = Time::time();
        const double diff = t - prev;
        // Splits the frame time into rounded seconds and a signed rest in milliseconds. For 0.7 s,
        // s is 1 and ms is -300, which together take off 700; a frame of 1/30 s takes off 33.
        const int64_t s = RoundedSeconds(diff);
        const int64_t ms = RoundedSeconds((diff - static_cast<double>(s)) * 1000.0);
        remaining -= s * 1000 + ms;
        SetText(self->time, TimeText(remaining));
        prev = t;
        // Because of the rounding, a pause counts from 1.5 s: 1.4 s rounds to 1 and does nothing,
        // 1.5 s rounds to 2. A wipe in progress is left to finish first, and clearing
        // canStopEating makes this happen once per pause.
        if (RoundedSeconds(t - self->lastClickTime) > 1 && self->canStopEating && !self->wipeMouth)
        {
            self->canStopEating = false;
            self->FreeEatingFx();
            self->ZevStopScreenFx();
            self->Play(Status::StopEat, true);
        }
        co_await NextFrame();
    }
}

// Reached from the countdown and from ZevdoHide, whichever comes first; the stopEat test turns
// later calls into nothing, so the taps are sent once.
void EatwatermelonWindow::EndGame()
{
    if (stopEat)
        return;
    StopRoutine("EatWaterMelon");
    // Set before PlayOnce, which may call back at once, and before the throw interrupts a pick-up
    // or wipe: their callbacks check this flag and do not resume eating.
    stopEat = true;
    ZevStopScreenFx();
    if (!gameObject().activeInHierarchy())
    {
        SendTaps(); // hidden: nothing is left to watch, the taps go at once
        return;
    }
    PlayOnce(Status::Throw, WhileAlive(*this,
                                       [this]
                                       {
                                           Play(Status::End, true);
                                           SendTaps();
                                       }));
}

// Sends the final count with the id of the current free-power state, or 0 when no state has
// arrived. A reply that comes while the window is hidden shows nothing.
void EatwatermelonWindow::SendTaps()
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // The grant is shown whatever the reply's success flag says; the server decides the power.
    ZevGetFreePower(*facade, myResp ? myResp->id : 0, Text(wuJiangName), clickCount,
                    WhileAlive(*this,
                               [this](const Ref<ZevGetFreePowerResp>& reply)
                               {
                                   if (reply && gameObject().activeInHierarchy())
                                       StartRoutine("Success",
                                                    Success(Handle<EatwatermelonWindow>(*this), reply->addPower));
                               }),
                    nullptr);
}

void EatwatermelonWindow::ZevdoHide()
{
    UIManager::ZevdoHide();
    // A game nobody has tapped in has not started, so closing the window then sends nothing.
    if (clickCount > 0)
        EndGame();
}

// The animation sequence: bow, pick up, then eat with a wipe of the mouth at random intervals. It
// has no end of its own; EndGame stops it.
Routine EatwatermelonWindow::EatWaterMelon(Handle<EatwatermelonWindow> self)
{
    if (!self)
        co_return;
    if (GameObject* melon = self->xiguaObj.Get())
        if (GameObject* hand = self->wuJiangRightHandTrans.Get())
            melon->transform().SetParent(&hand->transform(), true);
    // Shared ownership, because the clip callbacks can outlive this routine when EndGame stops it
    // during the bow or pick-up.
    auto ready = std::make_shared<bool>(false);
    self->PlayOnce(Status::Bow,
                   [self, ready]
                   {
                       if (EatwatermelonWindow* w = self.Get())
                           w->PlayOnce(Status::PickUp,
                                       [self, ready]
                                       {
                                           *ready = true;
                                           if (EatwatermelonWindow* x = self.Get(); x && !x->stopEat)
                                               x->ZevEating();
                                       });
                   });
    while (self && !*ready)
        co_await NextFrame();
    while (self)
    {
        co_await WaitSeconds(Random::Global().Range(3.f, 6.f));
        // While the general rests after a pause there is nothing to wipe, so another 3 to 6 s are
        // waited. If the window is gone, continue leads to the loop condition, which ends the
        // routine.
        if (!self || !self->canStopEating)
            continue;
        self->FreeEatingFx();
        // Raised before PlayOnce, whose callback lowers it and may run immediately when the clip
        // is absent; the other order would leave the flag set and block the pause check for good.
        self->wipeMouth = true;
        self->PlayOnce(Status::WipeMouth,
                       [self]
                       {
                           // The end's throw takes over a wipe in progress; eating does not resume then.
                           if (EatwatermelonWindow* w = self.Get())
                           {
                               w->wipeMouth = false;
                               if (!w->stopEat)
                                   w->ZevEating();
                           }
                       });
    }
}

// Scales the tap counter for 0.4 s after the latest tap. The elapsed time is taken anew from
// startShowTime each frame, so a tap at 0.2 s sends the scale back to 1 and the pulse runs its
// full length again.
Routine EatwatermelonWindow::DoShowCombo(Handle<EatwatermelonWindow> self)
{
    if (!self)
        co_return;
    self->inShowCombo = true;
    self->startShowTime = Time::time();
    while (self)
    {
        const float e = Time::time() - self->startShowTime;
        ui::Label* label = self->count.Get();
        if (e >= 0.4f)
        {
            if (label)
                label->gameObject().transform().SetLocalScale(Vector3{1.5f, 1.5f, 1.5f});
            // Lets the next tap start a new routine; the label keeps its scale of 1.5 until then.
            self->inShowCombo = false;
            co_return;
        }
        const float scale = PulseScale(e);
        if (label)
            label->gameObject().transform().SetLocalScale(Vector3{scale, scale, scale});
        co_await NextFrame();
    }
}

Routine EatwatermelonWindow::Success(Handle<EatwatermelonWindow> self, int32_t power)
{
    if (!self)
        co_return;
    // The clock is not in this list, so it remains on screen behind the result.
    for (const Handle<GameObject>* part : {&self->comboObj, &self->hint, &self->eatBtn})
        SetActive(*part, false);
    SetActive(self->successPanel, true);
    SetText(self->addPower, kit::LocFormat("freepower_addpower_chigua", power));
    // The animation's name comes from the skeleton component itself; with an empty name nothing is
    // played.
    if (SkeletonPlayer* ani = self->skeleton.Get(); ani && !ani->animationName.empty())
        ani->Play(0, ani->animationName, false);
    co_return;
}

// Closes only the result panel; leaving the window is up to OnCloseBtnZevClick.
void EatwatermelonWindow::OnSuccessSureZevClick(const Variant&)
{
    SetActive(successPanel, false);
    ZevStopScreenFx();
}

void EatwatermelonWindow::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// Handlers are registered under string names, so renaming a method does not change the name it is
// found by.
ZEV_REGISTER_TYPE(eatwatermelonZevUIManager)
    .Base<UIManager>()
    .Handler("OnSureZevClick", &EatwatermelonWindow::OnSureZevClick)
    .Handler("OnRuleStretchZevClick", &EatwatermelonWindow::OnRuleStretchZevClick)
    .Handler("OnEatBtnZevClick", &EatwatermelonWindow::OnEatBtnZevClick)
    .Handler("OnSuccessSureZevClick", &EatwatermelonWindow::OnSuccessSureZevClick)
    .Handler("OnCloseBtnZevClick", &EatwatermelonWindow::OnCloseBtnZevClick);
} // namespace zev
