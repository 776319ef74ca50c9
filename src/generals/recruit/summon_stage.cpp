/*
 * Builds the summon stage's camera and runs two coroutines on it, one that plays the selected
 * general's clips and one that flies the bird. Actions gives the clip names, and ActionCycle binds
 * them to ids and then idles, draws and plays until its model is hidden or mayRun says no.
 * LoadBird waits for the bird's assets, lets MakeBird bind the three clips and hands the result to
 * BirdCycle. The play-once callbacks talk to the coroutines through shared counters and flags,
 * which the coroutines poll from frame to frame.
 */
#include "generals/recruit/summon_stage.h"

#include "core/anim/time_source.h"
#include "core/layer_manager.h"
#include "core/util/utils.h"
#include "engine/anim/animation.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/world.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/cards/model_camera.h"
#include "generals/cards/wujiang_detail_ani.h"
#include "resources/mat_binder.h"
#include "resources/object_cache.h"
#include "ui/scale_manager.h"
#include "ui/ui3d/zev_ui3d_helper.h"

namespace zev::SummonStage
{
List<Text> Actions(const Text& wuJiangName)
{
    List<Text> actions = StartAniRow(wuJiangName).Actions();
    // A general without a "mainAni" row gets no kneel. ActionCycle then gives the Kneel id to
    // whatever name is last: for "stand show", "show" is bound to 10.
    if (const Ref<IResTable> mainAni = ResTableContainer::GetTable(Text("mainAni"));
        mainAni && mainAni->HasKey(wuJiangName))
        actions.Add(mainAni->Get(wuJiangName, Text("kneel")));
    return actions;
}

GameObject& CreateCamera(World& world)
{
    Camera& camera = CreateModelCamera(world, "summonWuJiangCam");
    GameObject& object = camera.gameObject();
    const ScaleManager* scale = ScaleManager::instance();
    const float wide = scale ? scale->CamFieldOfViewScall() : 1.0f;
    // A factor of 1.25 gives 20 degrees. A zero or negative factor counts as 1, which keeps the
    // division valid.
    camera.fieldOfView = 25 / (wide > 0 ? wide : 1.0f);
    camera.farClipPlane = 300;
    object.transform().SetLocalPosition(Vector3{-0.9f, 1.312f, 8.992f});
    object.transform().SetLocalRotation(Quaternion::Euler(Vector3{2.142f, 180, 0}));
    return object;
}

// The counter is the cycle's state: 0 idles, 1 waits for a play-once action to end, 2 asks for the
// follow-up action on id 2. Null or empty input ends the routine before anything is bound.
Routine ActionCycle(std::shared_ptr<DetailAnimator> model, List<Text> actions, std::function<bool()> mayRun)
{
    if (!model || !actions || actions.Count() == 0)
        co_return;
    const auto n = static_cast<int32_t>(actions.Count());
    for (int32_t i = 0; i < n; ++i)
    {
        // Four names get the ids 0, 1, 2 and 10. The test for the first comes before the test for
        // the last, so a single name is the idle on id 0 and not the kneel.
        const int32_t id = i == 0 ? 0 : (i == n - 1 ? Kneel : i);
        model->Bind(id, ResTableFullNameWrapper::AjustActionFullName(actions[static_cast<std::size_t>(i)]));
    }
    // Shared with the play-once callback, which runs in a later frame's animation pass.
    auto counter = std::make_shared<int32_t>(0);
    model->Play(0, true, false);
    // The play-once callback is handed to the model itself, so it holds the model weakly; a strong
    // pointer there could make the model keep itself alive.
    std::weak_ptr<DetailAnimator> weak = model;
    auto running = [weak, mayRun]
    {
        const auto m = weak.lock();
        return m && m->Shown() && (!mayRun || mayRun());
    };
    // The wait also ends when the cycle may no longer run, so a model hidden in the middle of a
    // clip does not hold the routine.
    auto stillPlaying = [running, model] { return running() && model->FirstPass(); };
    auto onceDone = [weak, running, counter, n]
    {
        const auto m = weak.lock();
        if (!m || !running())
            return;
        // Three names leave nothing on id 2, so the callback goes straight back to the idle. With
        // four, it raises the counter from 1 to 2 and the loop below plays id 2.
        if (n == 3)
        {
            *counter = 0;
            m->Play(0, false, true);
        }
        else
            ++*counter;
    };
    while (running())
    {
        if (*counter == 0 && n >= 2)
        {
            // A stop during these 3 s is noticed only when they are over. The second wait lets the
            // idle clip finish its first pass before another action cuts in.
            co_await WaitRealSeconds(3);
            co_await WaitWhile(stillPlaying);
            const int32_t draw = CurrentGeneralRandom().Range(0, 2);
            if (draw == 0 && running())
            {
                // The counter leaves 0 before the action starts, so the loop just passes frames
                // until onceDone changes it again.
                ++*counter;
                model->PlayOnce(*counter, onceDone);
            }
        }
        else if (*counter == 2)
        {
            model->Play(2, false, true);
            // Clip 2 gets one frame before FirstPass is asked about it.
            co_await NextFrame();
            co_await WaitWhile(stillPlaying);
            *counter = 0;
            if (running())
                model->Play(0, false, true);
        }
        else
            co_await NextFrame();
    }
}

Routine BirdCycle(std::shared_ptr<DetailAnimator> bird)
{
    if (!bird)
        co_return;
    std::weak_ptr<DetailAnimator> weak = bird;
    auto gone = [weak]
    {
        const auto b = weak.lock();
        return !b || !b->Shown();
    };
    while (!gone())
    {
        // Each flight has its own flag, so a late callback from an earlier flight cannot end a
        // later wait. Shared ownership keeps the flag valid even if the routine is gone by then.
        auto landed = std::make_shared<bool>(false);
        auto onLanded = [landed] { *landed = true; };
        bird->PlayOnce(0, onLanded);
        // Hiding the bird in mid-flight must end the wait too, as the end of the clip may then
        // never be reported.
        auto landedOrGone = [landed, gone] { return *landed || gone(); };
        co_await WaitUntil(landedOrGone);
        if (gone())
            co_return;
        bird->Play(1, true, true);
        co_await WaitRealSeconds(5);
        if (gone())
            co_return;
        auto flown = std::make_shared<bool>(false);
        auto onFlown = [flown] { *flown = true; };
        bird->PlayOnce(2, onFlown);
        auto flownOrGone = [flown, gone] { return *flown || gone(); };
        co_await WaitUntil(flownOrGone);
        if (gone())
            co_return;
        co_await WaitRealSeconds(10);
    }
}

namespace
{
// Needs the bird's assets to be loaded, so it runs from LoadBird's callback. It gives null without
// a cache or a model, and BirdCycle then ends at once.
std::shared_ptr<DetailAnimator> MakeBird()
{
    ObjectCache* cache = ObjectCache::instance();
    GameObject* model = cache ? cache->CreateObject(BirdModel, true) : nullptr;
    if (!model)
        return nullptr;
    auto isBody = [](const std::string& name) { return name.find("_all") != std::string::npos; };
    if (Transform* body = LocalUtils::Utils::Find(Handle<Transform>(model->transform()), isBody))
    {
        body->gameObject().SetLayer(LayerManager::NameToLayer("Body"));
        MatBinder::Decorate(body->gameObject(), BirdMaterial, true);
    }
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->InitObj(model, Vector3{0, 0, 0}, Vector3{0, 0, 0}, Vector3{1, 1, 1});
    auto bird = AnimatorOf(*model);
    // BirdCycle relies on these ids: 0 flies in, 1 stands, 2 flies off. The clip names must also
    // be in LoadBird's asset list.
    bird->Bind(0, Text("job102_fly1"));
    bird->Bind(1, Text("job102_stand1"));
    bird->Bind(2, Text("job102_fly2"));
    if (Animation* animation = model->GetComponent<Animation>())
        animation->cullingType = AnimationCullingType::AlwaysAnimate;
    return bird;
}
} // namespace

Routine LoadBird(std::string group)
{
    ObjectCache* cache = ObjectCache::instance();
    if (!cache)
        co_return;
    // The callback may run after this routine was stopped, so the bird and the flag live in shared
    // storage and not in the routine's own frame.
    auto bird = std::make_shared<std::shared_ptr<DetailAnimator>>();
    auto loaded = std::make_shared<bool>(false);
    auto onLoaded = [bird, loaded]
    {
        *bird = MakeBird();
        *loaded = true;
    };
    cache->CacheAssets(false, std::move(group), nullptr, onLoaded,
                       {BirdModel, BirdMaterial, "job102_fly1", "job102_stand1", "job102_fly2"});
    auto ready = [loaded] { return *loaded; };
    co_await WaitUntil(ready);
    co_await BirdCycle(*bird);
}
} // namespace zev::SummonStage
