/*
 * Carries a play from request to end in stages. Play either flags the component at once or, while
 * the template is not cached, starts the Caching and DelayPlay routines, and the latter sets the
 * flag later. Update turns the flag into a DoPlay routine, which waits for the template and an
 * active object and then hands the effect player its start, halt and finish functions. The
 * routines hold the component by handle and test it after each wait, since it can be destroyed in
 * between.
 */
#include "ui/effects/ui3d_fx.h"

#include "core/list.h"
#include "core/text.h"
#include "core/util/utils.h"
#include "engine/assets/asset.h"
#include "engine/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/panel.h"
#include "resources/effect_hooks.h"
#include "resources/object_cache.h"
#include "ui/scale_manager.h"
#include "ui/ui_controller.h"

#include <utility>

namespace zev
{
using LocalUtils::Utils;

namespace
{
bool HasChildNamed(const GameObject& object, const std::string& name)
{
    const Transform& self = object.transform();
    for (int32_t i = 0; i < self.childCount(); ++i)
        if (const Transform* child = self.GetChild(i); child && child->gameObject().name == name)
            return true;
    return false;
}
} // namespace

Behaviour* UI3DFX::RoutineHost()
{
    if (gameObject().activeInHierarchy())
        return this;
    return UIController::instance();
}

void UI3DFX::StartCaching()
{
    if (Behaviour* host = RoutineHost())
        host->StartRoutineAlongside("UI3DFX.init", Caching(Handle<UI3DFX>(*this)));
}

Routine UI3DFX::Caching(Handle<UI3DFX> self)
{
    if (!self || self->fxName.empty() || self->isInitialized || self->bInCache)
        co_return;
    co_await NextFrame();
    // Everything is tested again after the frame's wait: enabling and Play can each start this
    // routine in one frame, and the first to get here sets bInCache, which turns the other away.
    if (!self || !self->gameObject().activeInHierarchy() || !self->enabled() || self->isInitialized || self->bInCache)
        co_return;
    ObjectCache* cache = ObjectCache::instance();
    if (!cache)
        co_return;
    self->bInCache = true;
    self->isInitialized = false;
    // The callback may come after the component is destroyed, so it goes through the handle.
    ObjectCache::FinishedCallback cached = [self]
    {
        if (UI3DFX* fx = self.Get())
        {
            fx->bInCache = false;
            fx->isInitialized = true;
        }
    };
    cache->CacheAssets(false, self->groupName, nullptr, std::move(cached), {self->fxName});
}

Routine UI3DFX::DelayPlay(Handle<UI3DFX> self, Callback finished)
{
    // Waits only for running caching and for an effect player; DoPlay waits for isInitialized. The
    // wait also ends when the component is gone, and the callback is then dropped uncalled.
    auto waiting = [self] { return self && (self->bInCache || !EffectHooks::hasEffectPlayer()); };
    if (waiting())
        co_await WaitWhile(waiting); // checked first: a play that need not wait is pending at once
    if (UI3DFX* fx = self.Get())
    {
        fx->isPlayed = true;
        fx->toPlay = true;
        fx->onFinished = std::move(finished);
    }
}

Routine UI3DFX::DoPlay(Handle<UI3DFX> self, Callback finished)
{
    if (!self)
        co_return;
    // Clears a stop left from an earlier play, which would otherwise halt this one at once. A
    // running instance that has not yet seen the stop goes on too.
    self->isStop = false;
    self->isPlaying = true;
    auto notReady = [self] { return self && (!self->isInitialized || !self->gameObject().activeInHierarchy()); };
    if (notReady())
        co_await WaitWhile(notReady);
    UI3DFX* fx = self.Get();
    if (!fx || HasChildNamed(fx->gameObject(), fx->fxName) || !EffectHooks::hasEffectPlayer())
        co_return; // an instance of it is still running: its own play ends it
    auto onStart = [self](Handle<GameObject> instance, const List<Handle<ParticleSystem>>&)
    {
        if (self && instance)
            self->OnInstanceStart(*instance);
    };
    // Stopping, disabling and destruction all reach the running instance through this one
    // question.
    auto halt = [self] { return !self || self->isStop || !self->enabled(); };
    auto onFinish = [self, finished]
    {
        if (UI3DFX* owner = self.Get())
        {
            owner->isPlayed = false;
            owner->isPlaying = false;
            owner->isStop = true;
        }
        // Called after the flags are cleared, so the callback may itself call Play without being
        // turned away by isPlayed. It runs even if the component is gone.
        if (finished)
            finished();
    };
    const Handle<GameObject> created =
        EffectHooks::playLocalFx(Text(fx->fxName), Handle<Transform>(fx->transform()), onStart, halt, onFinish);
    // A template the cache lacks makes nothing: end this play now rather than stay played for ever.
    if (!created)
        onFinish();
}

void UI3DFX::OnInstanceStart(GameObject& instance) const
{
    Utils::SetLayer(Handle<GameObject>(instance), gameObject().layer());
    const ui::Panel* panel = Utils::FindInParents<ui::Panel>(Handle<GameObject>(gameObject()));
    // With a panel starting at 3100 and a depth of 5 the queue is 3105; without a panel it is
    // 3005.
    const int32_t queue = (panel ? panel->startingRenderQueue() : NoPanelRenderQueue) + depth;
    std::vector<ParticleSystem*> systems;
    Utils::Traverse(Handle<Transform>(instance.transform()),
                    [&systems, queue](Transform& node)
                    {
                        GameObject& object = node.gameObject();
                        // Nodes with a particle system are only collected here; their renderer
                        // gets its queue in the loop below, together with the size.
                        if (auto* system = object.GetComponent<ParticleSystem>())
                            systems.push_back(system);
                        else if (auto* renderer = object.GetComponent<Renderer>())
                            renderer->material().renderQueue = queue;
                    });
    const ScaleManager* scale = ScaleManager::instance();
    const float uiScale = scale ? scale->Scale() : 1.0f;
    for (ParticleSystem* system : systems)
    {
        // Multiplies the present value, so this must run once per instance: 2 at a UI scale of 1.5
        // becomes 3, and a second run would make it 4.5.
        system->startSizeMultiplier *= uiScale;
        system->renderer().material().renderQueue = queue;
    }
}

void UI3DFX::Play(Callback finished)
{
    if (fxName.empty() || isPlayed)
        return;
    // A disabled component neither caches nor keeps an instance running, so it is enabled before
    // anything else starts.
    if (!enabled())
        SetEnabled(true);
    if (bInCache || !isInitialized)
    {
        if (Behaviour* host = RoutineHost())
        {
            host->StartRoutineAlongside("UI3DFX.init", Caching(Handle<UI3DFX>(*this)));
            host->StartRoutineAlongside("UI3DFX.delay", DelayPlay(Handle<UI3DFX>(*this), std::move(finished)));
        }
        return;
    }
    isPlayed = true;
    toPlay = true;
    onFinished = std::move(finished);
}

void UI3DFX::Play(const std::string& name, Callback finished)
{
    if (name.empty())
        return;
    if (name != fxName)
        isInitialized = false;
    fxName = name;
    Play(std::move(finished));
}

void UI3DFX::Stop()
{
    // isPlaying stays set until the instance's finish function runs, while a new Play is accepted
    // from here on.
    isPlayed = false;
    isStop = true;
}

void UI3DFX::setFxName(const std::string& name)
{
    fxName = name;
    isInitialized = false;
    StartCaching();
}

void UI3DFX::Awake()
{
    statics.Arm();
    // Raised before use, so the first group is "UI3DFX_1".
    ++index;
    groupName = groupNamePre + std::to_string(index);
}

void UI3DFX::OnEnable()
{
    StartCaching();
    isStop = false;
}

void UI3DFX::OnDisable()
{
    isStop = true;
}

void UI3DFX::Update()
{
    if (!toPlay)
        return;
    // Cleared before the routine starts: a callback that plays again during the start would
    // otherwise lose its new flag.
    toPlay = false;
    StartRoutineAlongside("UI3DFX.play", DoPlay(Handle<UI3DFX>(*this), onFinished));
}

void UI3DFX::OnDestroy()
{
    isInitialized = false;
    if (ObjectCache* cache = ObjectCache::instance())
        cache->ClearGroup(groupName, false);
}

ZEV_REGISTER_TYPE(UI3DFX).Property("fxName", &UI3DFX::fxName).Property("depth", &UI3DFX::depth);
ZEV_REGISTER_TYPE(UI3DFxContainer).Property("ui3dFx", &UI3DFxContainer::ui3dFx);
} // namespace zev
