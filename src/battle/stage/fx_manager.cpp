/*
 * Runs each placed effect as a routine of its own. The play calls pack their arguments into a Run,
 * Take fetches an inactive instance for it, and DoPlay places that instance, calls the start
 * action, activates it and then asks Check once per frame whether to go on. A run listed in
 * cacheValue closes through End, or through Forget alone when its instance is already gone;
 * HaltAll instead stops the routines and frees whatever the list still holds.
 */
#include "battle/stage/fx_manager.h"

#include "battle/stage/stage_assets.h"
#include "battle/stage/stage_hooks.h"
#include "core/util/utils.h"
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "engine/type_registry.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

namespace zev
{
using LocalUtils::Utils;

/// One effect run: what the routine keeps between frames.
struct FXManager::Run
{
    // Resolved anew after each wait or callback, since other code may destroy the instance in
    // between.
    Handle<GameObject> fx;
    std::string name;
    Vector3 position;
    Quaternion rotation = Quaternion::identity();
    Handle<Transform> parent;
    bool hasParent = false;
    std::vector<Handle<ParticleSystem>> emitters;
    StartAction onStart;
    HaltTest userHalt;
    FinishAction onFinish;
    bool loop = false;
    size_t aliveAt = 0; ///< the emitter found alive at the last check, asked first
};

enum class FXManager::Verdict : uint8_t
{
    GoOn,
    Ended,  ///< the instance exists: finish and free it
    Gone,   ///< destroyed from outside: nothing to do
    Failed, ///< a callback threw: free it without finishing
};

namespace
{
bool Exists(const GameObject* fx)
{
    return fx && !fx->IsPendingDestroy();
}

void LogFailure(const std::string& name, const char* what)
{
    LogError("FXManager: the effect " + name + " ended on an error: " + what);
}

// Runs a caller's callback; a throw is logged and reported as false, so the run can free its instance.
template <class F> bool Guarded(const std::string& name, F&& call)
{
    try
    {
        call();
        return true;
    }
    catch (const std::exception& e)
    {
        LogFailure(name, e.what());
    }
    catch (...)
    {
        LogFailure(name, "unknown exception");
    }
    return false;
}

// A node comes before its children: with emitters on a, its child a1 and its sibling b, the list
// is a, a1, b.
void Collect(Transform& node, FXManager::Emitters& systems)
{
    if (auto* own = node.gameObject().GetComponent<ParticleSystem>())
        systems.push_back(own);
    for (Transform* child : node.children())
        Collect(*child, systems);
}
} // namespace

void FXManager::AfterAwake()
{
    cacheValue.reserve(CacheCapacity);
    StageAssets::OfferEffectPlayer(*this);
    StageHooks::Fill();
}

GameObject* FXManager::PlayWorld(std::string_view fxFullName, Vector3 worldPos, HaltTest userHalt,
                                 FinishAction onFinish)
{
    return PlayWorld(fxFullName, worldPos, nullptr, std::move(userHalt), std::move(onFinish));
}

GameObject* FXManager::PlayWorld(std::string_view fxFullName, Vector3 worldPos, StartAction onStart, HaltTest userHalt,
                                 FinishAction onFinish)
{
    Run run;
    run.name = std::string(fxFullName);
    run.position = worldPos;
    run.onStart = std::move(onStart);
    run.userHalt = std::move(userHalt);
    run.onFinish = std::move(onFinish);
    return Start(std::move(run));
}

GameObject* FXManager::PlayLocal(std::string_view fxFullName, Transform* parent, HaltTest userHalt,
                                 FinishAction onFinish)
{
    return PlayLocal(fxFullName, parent, Vector3::zero(), Quaternion::identity(), nullptr, std::move(userHalt),
                     std::move(onFinish));
}

GameObject* FXManager::PlayLocal(std::string_view fxFullName, Transform* parent, StartAction onStart, HaltTest userHalt,
                                 FinishAction onFinish)
{
    return PlayLocal(fxFullName, parent, Vector3::zero(), Quaternion::identity(), std::move(onStart),
                     std::move(userHalt), std::move(onFinish));
}

GameObject* FXManager::PlayLocal(std::string_view fxFullName, Transform* parent, Vector3 localPos,
                                 Quaternion localRotation, StartAction onStart, HaltTest userHalt,
                                 FinishAction onFinish)
{
    Run run;
    run.name = std::string(fxFullName);
    run.position = localPos;
    run.rotation = localRotation;
    run.parent = Handle<Transform>(parent);
    // With a null parent DoPlay attaches the instance to nothing, so localPos acts as a world
    // position.
    run.hasParent = parent != nullptr;
    run.onStart = std::move(onStart);
    run.userHalt = std::move(userHalt);
    run.onFinish = std::move(onFinish);
    return Start(std::move(run));
}

GameObject* FXManager::PlayLocalNoPreempt(std::string_view fxFullName, Transform* parent, HaltTest userHalt,
                                          FinishAction onFinish)
{
    Run run;
    run.name = std::string(fxFullName);
    run.parent = Handle<Transform>(parent);
    run.hasParent = parent != nullptr;
    run.userHalt = std::move(userHalt);
    run.onFinish = std::move(onFinish);
    GameObject* fx = Take(run);
    if (!fx)
        return nullptr;
    StartRoutineAlongside("fx", DoPlay(std::move(run), true));
    // A refused play returns its instance too, already marked for destruction; null only means
    // that Take failed.
    return fx;
}

GameObject* FXManager::Take(Run& run)
{
    GameObject* fx = StageAssets::Create(run.name, false, nullptr);
    if (!fx)
    {
        LogError("no fx with name " + run.name);
        return nullptr;
    }
    if (!gameObject().activeInHierarchy() || gameObject().IsPendingDestroy()) // no routine could run here
    {
        LogError("FXManager is inactive: " + run.name + " does not play");
        Utils::Free(ObjectHandle(*fx));
        return nullptr;
    }
    run.fx = Handle<GameObject>(*fx);
    return fx;
}

GameObject* FXManager::Start(Run run)
{
    GameObject* fx = Take(run);
    if (!fx)
        return nullptr;
    // The routine runs up to its first wait inside this call, so fx is already placed when it is
    // returned and may even be marked for destruction.
    StartRoutineAlongside("fx", DoPlay(std::move(run), false));
    return fx;
}

// Takes the Run by value because the coroutine frame must own its handles and callbacks across
// frames; a reference would dangle as soon as Start returned.
Routine FXManager::DoPlay(Run run, bool noPreempt)
{
    GameObject* fx = run.fx.Get();
    if (!Exists(fx))
        co_return;
    Transform* parent = run.parent.Get();
    if (noPreempt && parent)
    {
        // Compares direct children by object name. This comes before the instance is entered in
        // cacheValue, so a refusal has no entry to remove.
        for (Transform* child : parent->children())
        {
            if (&child->gameObject() != fx && child->gameObject().name == fx->name)
            {
                Utils::Free(ObjectHandle(*fx));
                co_return;
            }
        }
    }
    if (!noPreempt)
        cacheValue.push_back(run.fx);
    Transform& transform = fx->transform();
    if (!run.hasParent && transform.parent())
        transform.SetParent(nullptr, false); // a pooled instance sits under the cache's warm-up root
    // The pose is set before the parent is related, and its numbers end up as local ones: (1, 2,
    // 3) under a parent at (10, 0, 0) with scale 2 stands at (12, 4, 6).
    transform.SetPosition(run.position);
    transform.SetRotation(run.rotation);
    if (parent)
        Utils::MakeRelation(Handle<Transform>(transform), Handle<Transform>(*parent), true);
    if (noPreempt)
        cacheValue.push_back(run.fx);

    Emitters systems;
    systems.reserve(EmitterCapacity);
    CollectEmitters(fx, systems);
    if (run.onStart && !Guarded(run.name, [&] { run.onStart(*fx, systems); }))
    {
        End(run, false);
        co_return;
    }
    // Called once and no longer needed; clearing it releases its captures now instead of at the
    // end of the run.
    run.onStart = nullptr;
    fx = run.fx.Get();
    if (!Exists(fx))
    {
        Forget(run.fx);
        co_return;
    }
    // Must precede the first Check, which takes an inactive instance as ended.
    Utils::SetActive(run.fx, true);
    // Read once, after the start action, so changes that action makes to the loop flags count and
    // later ones do not.
    run.loop = systems.empty() || IsLoop(systems);
    run.emitters.reserve(systems.size());
    for (ParticleSystem* system : systems)
        run.emitters.emplace_back(system);

    // Checked before any wait, so a halt test that is true at once ends the effect within the play
    // call.
    Verdict verdict = Check(run, noPreempt);
    while (verdict == Verdict::GoOn)
    {
        co_await NextFrame();
        verdict = Check(run, noPreempt);
    }
    if (verdict == Verdict::Gone)
        Forget(run.fx);
    else
        End(run, verdict == Verdict::Ended);
}

// The order matters: existence comes first because the activity test reads the instance, and the
// halt test is not asked once the effect counts as gone or inactive.
FXManager::Verdict FXManager::Check(Run& run, bool noPreempt)
{
    const GameObject* fx = run.fx.Get();
    if (!Exists(fx))
        return Verdict::Gone;
    if (noPreempt ? !fx->activeSelf() : !fx->activeInHierarchy())
        return Verdict::Ended;
    if (run.userHalt)
    {
        bool halt = false;
        if (!Guarded(run.name, [&] { halt = run.userHalt(); }))
            return Verdict::Failed;
        if (halt)
            return Verdict::Ended;
        if (!Exists(run.fx.Get()))
            return Verdict::Gone;
    }
    // Groups as (loop or alive) ? GoOn : Ended, so a looping run never asks its emitters.
    return run.loop || AnyAlive(run) ? Verdict::GoOn : Verdict::Ended;
}

// IsPlaying of the run's emitters; the one alive last time is asked first, as it usually still is.
bool FXManager::AnyAlive(Run& run)
{
    const auto& systems = run.emitters;
    if (run.aliveAt < systems.size())
        if (const ParticleSystem* hint = systems[run.aliveAt].Get(); hint && hint->IsAlive(false))
            return true;
    for (size_t i = 0; i < systems.size(); ++i)
    {
        const ParticleSystem* system = systems[i].Get();
        // Children are left out because CollectEmitters has listed their emitters separately.
        if (system && system->IsAlive(false))
        {
            run.aliveAt = i;
            return true;
        }
    }
    return false;
}

void FXManager::End(Run& run, bool finish)
{
    // The finish action runs while the entry is still listed; Guarded keeps a throw from skipping
    // the release below.
    if (finish && run.onFinish)
        Guarded(run.name, run.onFinish);
    Forget(run.fx);
    if (GameObject* fx = run.fx.Get(); Exists(fx))
        Utils::Free(ObjectHandle(*fx));
}

// Overwrites the entry with the last one and shortens the list: removing a from a, b, c leaves c,
// b. A missing entry is accepted.
void FXManager::Forget(const Handle<GameObject>& fx)
{
    auto found = std::find(cacheValue.begin(), cacheValue.end(), fx);
    if (found == cacheValue.end())
        return;
    *found = std::move(cacheValue.back()); // the order of entries carries no meaning
    cacheValue.pop_back();
}

void FXManager::HaltAll()
{
    // Stopped first, so that no routine meets an instance freed below or runs its finish action.
    StopRoutine(std::string_view("fx"));
    // The list is emptied before the loop, which walks the old contents, so a Forget during
    // freeing cannot disturb it.
    for (const Handle<GameObject>& fx : std::exchange(cacheValue, {}))
        if (GameObject* object = fx.Get(); Exists(object))
            Utils::Free(ObjectHandle(*object));
    // The exchange gave the old storage away, and the capacity with it.
    cacheValue.reserve(CacheCapacity);
}

bool FXManager::IsPlaying(const std::vector<Handle<ParticleSystem>>& systems)
{
    return std::any_of(systems.begin(), systems.end(),
                       [](const Handle<ParticleSystem>& s)
                       {
                           const ParticleSystem* system = s.Get();
                           return system && system->IsAlive(false);
                       });
}

// IsDestroyed is called on each non-null pointer, so the objects' memory must still be valid.
bool FXManager::IsPlaying(const Emitters& systems)
{
    return std::any_of(systems.begin(), systems.end(),
                       [](const ParticleSystem* s) { return s && !s->IsDestroyed() && s->IsAlive(false); });
}

bool FXManager::IsLoop(const Emitters& systems)
{
    return std::any_of(systems.begin(), systems.end(),
                       [](const ParticleSystem* s) { return s && !s->IsDestroyed() && s->loop; });
}

void FXManager::Stop(const Emitters& systems)
{
    for (ParticleSystem* system : systems)
        if (system && !system->IsDestroyed())
            system->Stop(false);
}

void FXManager::CollectEmitters(GameObject* root, Emitters& systems)
{
    if (root)
        Collect(root->transform(), systems);
}

bool FXManager::IsPlaying(GameObject* instance)
{
    if (!instance)
    {
        LogError("FXManager::IsPlaying: no instance");
        return false;
    }
    // An own emitter settles the answer for the whole subtree, as IsAlive(true) includes its
    // children; the recursion below serves only objects without one.
    if (const auto* own = instance->GetComponent<ParticleSystem>())
        return own->IsAlive(true);
    for (Transform* child : instance->transform().children())
        if (IsPlaying(&child->gameObject()))
            return true;
    return false;
}

// May be below the size of cacheValue: an instance destroyed from outside keeps its entry until
// its routine's next check.
int32_t FXManager::PlayingCount() const
{
    return static_cast<int32_t>(std::count_if(cacheValue.begin(), cacheValue.end(),
                                              [](const Handle<GameObject>& h) { return Exists(h.Get()); }));
}
ZEV_REGISTER_TYPE(FXManager);
} // namespace zev
