#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zev
{
class AsyncOperation;
class Engine;
class Template;

struct Scene
{
    std::string name;
};

/// Named scenes of one Engine: a template (may be null for an empty scene) plus an optional hook.
class SceneManager final
{
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    void Register(std::string name, std::shared_ptr<const Template> tpl, std::function<void()> hook = {});
    /// Loads in the teardown phase of this frame: every root not kept across scenes is destroyed
    /// at once, in pre-order; the template is instantiated; the name is set; the hook and
    /// sceneLoaded run. The new objects start next frame. An unknown name is an error.
    void LoadScene(std::string name);
    /// The same load; the operation completes one frame later.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string name);
    [[nodiscard]] const Scene& activeScene() const { return active; }

    std::vector<std::function<void(const Scene&)>> sceneLoaded;

    /// Phase 14.
    void RunPendingLoad();
    /// Whether phase 14 has a load to run, or a load of its own is still being completed.
    [[nodiscard]] bool HasPendingLoad() const { return hasPending || !pendingOps.empty(); }

private:
    struct Entry
    {
        std::string name;
        std::shared_ptr<const Template> tpl;
        std::function<void()> hook;
    };

    Engine& engine;
    std::vector<Entry> entries;
    Scene active;
    std::string pending;
    bool hasPending = false;
    std::vector<std::shared_ptr<AsyncOperation>> pendingOps;
};
} // namespace zev
