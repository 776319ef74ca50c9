/*
 * Builds and tears down an Engine, tracks which live one is current, and drives frames by calling
 * Step. The constructor sets aside the contents of the hook registries and the destructor puts
 * them back, so Engines can nest. Frame hook lists are replaced whole and never edited in place,
 * which lets hooks be added or removed while a phase runs. Once RunQuit has finished, no more
 * frames are run from here.
 */
#include "engine/engine.h"

#include "engine/async_operation.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/routine_scheduler.h"
#include "engine/scene.h"
#include "engine/world.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace zev
{
namespace
{
// Live engines, oldest first; the newest is Current().
std::vector<Engine*>& LiveEngines()
{
    static std::vector<Engine*> engines;
    return engines;
}

struct HookRegistry
{
    Engine::HookTake take;
    Engine::HookPut put;
};

std::vector<HookRegistry>& HookRegistries()
{
    // Built on first use, so a registration made during static initialisation finds it ready
    // whatever the order of the files.
    static std::vector<HookRegistry> registries;
    return registries;
}

int64_t MonotonicNanos()
{
    // The steady clock never runs backwards, so a change of the system time cannot produce a
    // negative frame length.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

Engine::Engine(ClockMode mode) : clockPart(mode)
{
    mainThread = std::hash<std::thread::id>()(std::this_thread::get_id());
    // Taken in registry order: foundHooks[i] belongs to registry i, and Unlink relies on that
    // index.
    for (const HookRegistry& r : HookRegistries())
        foundHooks.push_back(r.take());
    // Joins the list before the parts are built, so code their constructors run already finds this
    // Engine through Current().
    LiveEngines().push_back(this);
    worldPart = std::make_unique<World>(*this);
    routinePart = std::make_unique<detail::RoutineScheduler>(*this);
    scenePart = std::make_unique<SceneManager>(*this);
    Random::Global().InitState(Random::DefaultSeed);
}

Engine::~Engine()
{
    routinePart->StopEverything();
    worldPart->DestroyAll();
    // A second stop, for routines that destroy steps may have started during DestroyAll.
    routinePart->StopEverything();
    worldPart->FlushDestroyed();
    // Resets run last, so that destroy steps still saw the statics they registered. Newest first,
    // popped one by one: a reset may register another, which then runs too.
    while (!resets.empty())
    {
        // Moved out and popped before the call, because a reset that registers another may make
        // the vector reallocate.
        auto reset = std::move(resets.back());
        resets.pop_back();
        reset();
    }
    // The world goes before the scheduler: its last destroy steps may still stop routines.
    worldPart.reset();
    routinePart.reset();
    scenePart.reset();
    // Comes last, so the newest Engine stays Current() through its whole teardown.
    Unlink();
}

void Engine::Unlink()
{
    auto& engines = LiveEngines();
    const auto self = std::find(engines.begin(), engines.end(), this);
    if (self == engines.end())
        return;
    const auto& registries = HookRegistries();
    foundHooks.resize(registries.size()); // a registry that joined later counts as empty
    if (self + 1 == engines.end())
    {
        // The newest: the hooks filled under it go, the ones it found come back.
        for (size_t i = 0; i < registries.size(); ++i)
            registries[i].put(std::move(foundHooks[i]));
    }
    else
    {
        // A newer Engine runs on the live hooks and keeps them; when it ends, the state from
        // before this one comes back.
        Engine& newer = **(self + 1);
        // With A older than B, A ending first hands B the state from before A. When B ends, that
        // state is put back instead of the hooks of the dead A.
        newer.foundHooks.resize(registries.size());
        for (size_t i = 0; i < registries.size(); ++i)
            newer.foundHooks[i] = std::move(foundHooks[i]);
    }
    engines.erase(self);
}

bool Engine::RegisterHookRegistry(HookTake take, HookPut put)
{
    if (take && put)
        HookRegistries().push_back({take, put});
    return true;
}

bool Engine::IsMainThread() const
{
    return std::hash<std::thread::id>()(std::this_thread::get_id()) == mainThread;
}

Engine* Engine::Current()
{
    const auto& engines = LiveEngines();
    return engines.empty() ? nullptr : engines.back();
}

GameObject& Engine::CreateObject(std::string name)
{
    return worldPart->CreateObject(std::move(name));
}

int32_t Engine::AddFrameHook(Phase phase, int32_t rank, std::function<void()> hook, std::function<bool()> idle,
                             std::function<bool()> quiet)
{
    const auto index = static_cast<int>(phase);
    if (phase == Phase::Clock || phase == Phase::Start || index < 1 || index > PhaseCount)
    {
        LogError("Engine::AddFrameHook: phase " + std::to_string(index) +
                 " runs no hooks; refused. Hook the inbox phase (after the clock) or the fixed steps (after Start)");
        return 0;
    }
    if (!hook)
    {
        LogError("Engine::AddFrameHook: an empty hook is refused");
        return 0;
    }
    const int32_t id = nextHookId++;
    // Works on a copy, so a run under way keeps its own list and the new hook first takes part in
    // the next run.
    auto list = std::make_shared<std::vector<Hook>>(HooksOf(index));
    // The new hook goes behind those of equal rank: adding rank 5 to 0, 5, 5, 9 places it just
    // before the 9.
    const auto at =
        std::upper_bound(list->begin(), list->end(), rank, [](int32_t r, const Hook& h) { return r < h.rank; });
    list->insert(at, {id, rank, std::move(hook), std::move(idle), std::move(quiet)});
    hooks[static_cast<size_t>(phase)] = std::move(list);
    return id;
}

void Engine::RemoveFrameHook(int32_t id)
{
    const auto matches = [id](const Hook& h) { return h.id == id; };
    for (auto& list : hooks)
        if (list && std::any_of(list->begin(), list->end(), matches))
        {
            // A run under way still holds the old list, so a hook removed during it can be called
            // once more.
            auto rest = std::make_shared<std::vector<Hook>>(*list);
            std::erase_if(*rest, matches);
            list = std::move(rest);
        }
}

const std::vector<Engine::Hook>& Engine::HooksOf(int32_t phase) const
{
    static const std::vector<Hook> none;
    const auto& list = hooks[static_cast<size_t>(phase)];
    return list ? *list : none;
}

void Engine::RunHooks(Phase phase)
{
    // Sharing ownership keeps this list alive even if a hook replaces it.
    const std::shared_ptr<const std::vector<Hook>> snapshot = hooks[static_cast<size_t>(phase)];
    if (!snapshot || snapshot->empty())
        return;
    for (const Hook& h : *snapshot)
    {
        // Inside the loop, so a hook that throws does not keep the later ones from running.
        try
        {
            h.call();
        }
        catch (const std::exception& e)
        {
            LogError("Exception in a frame hook of phase " + std::to_string(static_cast<int>(phase)) + ": " + e.what());
        }
        catch (...)
        {
            LogError("Exception of an unknown type in a frame hook of phase " +
                     std::to_string(static_cast<int>(phase)));
        }
    }
}

void Engine::TrackAsync(std::shared_ptr<AsyncOperation> operation)
{
    if (operation && !operation->isDone())
        tracked.push_back(std::move(operation));
}

void Engine::PollAsync()
{
    if (tracked.empty())
        return;
    // Polls a copy, since Poll may track further operations; those wait for the next PollAsync.
    // Completion is tested again because an earlier Poll may have finished a later operation.
    const auto snapshot = tracked;
    for (const auto& op : snapshot)
        if (!op->isDone())
            op->Poll();
    std::erase_if(tracked, [](const auto& op) { return op->isDone(); });
}

void Engine::AddStaticReset(std::function<void()> reset)
{
    resets.push_back(std::move(reset));
}

void Engine::RegisterStaticReset(std::function<void()> reset)
{
    // Without a live Engine the reset is dropped.
    if (Engine* engine = Current())
        engine->AddStaticReset(std::move(reset));
}

void Engine::SetFocus(bool hasFocus)
{
    worldPart->Broadcast([](Behaviour& b, bool v) { b.OnFocus(v); }, hasFocus);
}

void Engine::SetPaused(bool paused)
{
    worldPart->Broadcast([](Behaviour& b, bool v) { b.OnPause(v); }, paused);
}

void Engine::RunQuit()
{
    quitRequested = false;
    // The lambda ignores the value; true only fills the parameter Broadcast needs.
    worldPart->Broadcast([](Behaviour& b, bool) { b.OnQuit(); }, true);
    RunHooks(Phase::Teardown);
    quitDone = true;
}

bool Engine::RunUntil(const std::function<bool()>& condition, int32_t maxFrames)
{
    // Tested before each frame, so a condition that already holds costs none. It is asked again
    // for the result, so it should give the same answer when called twice.
    for (int32_t i = 0; i < maxFrames && !quitDone && !condition(); ++i)
        RunFrames(1);
    return condition();
}

void Engine::RunFrames(int32_t n)
{
    for (int32_t i = 0; i < n && !quitDone; ++i)
    {
        if (clockPart.mode() == ClockMode::Virtual)
        {
            Step(DefaultStep);
            continue;
        }
        const int64_t now = MonotonicNanos();
        // The first frame has no earlier time to measure from and takes the target length: 1/60 s
        // at a rate of 60. A rate of 0 or less is raised to 1 here, giving 1 s.
        const double measured =
            lastFrameNanos == 0 ? 1.0 / std::max(targetFrameRate, 1) : static_cast<double>(now - lastFrameNanos) * 1e-9;
        lastFrameNanos = now;
        Step(static_cast<float>(measured));
        if (targetFrameRate > 0)
        {
            // At a rate of 50 a frame lasts 20,000,000 ns; if Step took 5 ms, the thread sleeps
            // for the other 15. The next measured time includes that sleep.
            const int64_t frameNanos = 1000000000LL / targetFrameRate;
            const int64_t spent = MonotonicNanos() - now;
            if (spent < frameNanos)
                std::this_thread::sleep_for(std::chrono::nanoseconds(frameNanos - spent));
        }
    }
}
} // namespace zev
