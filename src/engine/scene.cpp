/*
 * Replaces the world's contents by scene name in two steps. A request only checks the name and
 * records it; RunPendingLoad later destroys the roots, instantiates the template, then calls the
 * hook and the listeners. One name is held at a time, so a second request before the run replaces
 * the first. Async requests wait in pendingOps until that run marks them, and a later poll
 * completes them.
 */
#include "engine/scene.h"

#include "engine/async_operation.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/template.h"
#include "engine/world.h"

#include <algorithm>

namespace zev
{
SceneManager::SceneManager(Engine& engine_) : engine(engine_) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, std::shared_ptr<const Template> tpl, std::function<void()> hook)
{
    for (auto& e : entries)
        if (e.name == name)
        {
            e.tpl = std::move(tpl);
            e.hook = std::move(hook);
            return;
        }
    entries.push_back({std::move(name), std::move(tpl), std::move(hook)});
}

void SceneManager::LoadScene(std::string name)
{
    const bool known = std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == name; });
    if (!known)
    {
        LogError("Scene '" + name + "' is not registered");
        return;
    }
    pending = std::move(name);
    hasPending = true;
}

namespace
{
// Done in the async-completions phase of the frame after the load.
class SceneLoadOperation final : public AsyncOperation
{
public:
    void Poll() override
    {
        if (loadedSeen)
            Complete();
    }
    void MarkLoaded() { loadedSeen = true; }

private:
    bool loadedSeen = false;
};
} // namespace

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string name)
{
    auto op = std::make_shared<SceneLoadOperation>();
    // Looked up before LoadScene, because name is moved from on the next line.
    const bool known = std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == name; });
    LoadScene(std::move(name));
    if (!known)
    {
        op->Complete();
        return op;
    }
    pendingOps.push_back(op);
    engine.TrackAsync(op);
    return op;
}

void SceneManager::RunPendingLoad()
{
    if (!hasPending)
        return;
    // Cleared before anything runs, so a hook or listener that asks for another load leaves that
    // request pending.
    hasPending = false;
    const auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == pending; });
    if (it == entries.end())
        return;
    // Copied, because the hook may call Register, which can reallocate entries or replace the hook
    // while it runs.
    const Entry entry = *it;
    World& world = engine.world();
    for (GameObject* root : world.Roots())
        if (!root->keepAcrossScenes() && !root->IsDestroyed())
            world.DestroyImmediate(*root);
    if (entry.tpl)
    {
        GameObject& root = world.Instantiate(*entry.tpl);
        root.name = entry.tpl->name(); // a scene's root keeps its own name
    }
    active.name = entry.name;
    if (entry.hook)
        entry.hook();
    const auto listeners = sceneLoaded;
    for (const auto& listener : listeners)
        if (listener)
            listener(active);
    // The cast holds because only LoadSceneAsync adds to pendingOps, and it adds
    // SceneLoadOperation objects.
    for (const auto& op : pendingOps)
        static_cast<SceneLoadOperation&>(*op).MarkLoaded();
    pendingOps.clear();
}
} // namespace zev
