#pragma once

#include "engine/data_object.h"
#include "engine/game_object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zev
{
class Engine;
class Template;

namespace detail
{
class StepList;
}

/// Owns every scene object of one Engine, the lifecycle bookkeeping and deferred destruction.
/// Main thread only.
class World final
{
public:
    explicit World(Engine& engine);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    [[nodiscard]] Engine& engine() const { return *engineRef; }
    /// The world of Engine::Current(), or null: for game code that has no object at hand.
    [[nodiscard]] static World* Current();

    /// A new active root object.
    GameObject& CreateObject(std::string name = "GameObject");

    /// "a/b": an active object named b whose parent is named a ("/a/b": a is a root). Ordered by id.
    [[nodiscard]] GameObject* Find(std::string_view path) const;
    /// The first active object with the tag, by id.
    [[nodiscard]] GameObject* FindWithTag(std::string_view tag) const;
    [[nodiscard]] std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    /// Every live component of type T, ordered by id; inactive objects only when asked.
    template <class T> [[nodiscard]] std::vector<T*> FindAllOfType(bool includeInactive = false) const
    {
        std::vector<T*> out;
        for (Component* c : CollectAll(&Matches<T>, includeInactive))
            out.push_back(dynamic_cast<T*>(c));
        return out;
    }
    template <class T> [[nodiscard]] T* FindOfType(bool includeInactive = false) const
    {
        const auto all = FindAllOfType<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    [[nodiscard]] std::vector<GameObject*> Roots() const;
    [[nodiscard]] int32_t ObjectCount() const { return liveObjects; }

    /// A data object of type T; its Awake has run on return.
    template <class T> T& CreateData()
    {
        static_assert(std::is_base_of_v<DataObject, T>);
        auto object = std::make_unique<T>();
        T& ref = *object;
        AdoptData(std::move(object));
        return ref;
    }

    /// Leaves the target fully alive until the teardown phase of the frame in which the scaled
    /// delay has passed. The target is a GameObject or a component other than the transform.
    void Destroy(Object& target, float delay = 0);
    /// Runs the destroy steps at once; handles read null on return.
    void DestroyImmediate(Object& target);
    /// Roots so marked survive scene loads; a non-root is refused with a warning.
    void KeepAcrossScenes(GameObject& object);

    /// Builds the template's tree inactive, names the root "<name>(Clone)", parents it (local pose
    /// kept), then activates it as the template says: every Awake has run on return.
    GameObject& Instantiate(const Template& tpl, Transform* parent = nullptr);
    /// Copies a live tree with its registered properties; references inside it are remapped.
    GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);

    // Frame phases, called by Engine::Step in its order.
    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    void RunDestroyTimers();
    void RunDeferredDestruction();
    void DestroyAll();
    void Broadcast(void (*call)(Behaviour&, bool), bool value);
    void FlushDestroyed();
    /// Whether a frame would run no Start, no per-frame step and no deferred destruction of this world.
    [[nodiscard]] bool RunsNoSteps() const;
    /// Whether a frame at the clock would run no Start, no deferred destruction and no per-frame step that could
    /// change something (each listed behaviour answers that its step is idle).
    [[nodiscard]] bool StepsIdle() const;
    /// What keeps StepsIdle from holding ("a Start", "the Update of <name (type)>", …), or "" when it holds.
    [[nodiscard]] std::string FirstBusyStep() const;
    /// Whether a frame at scaled time `time` would find no Destroy(x, t) timer due.
    [[nodiscard]] bool NoTimerDueAt(double time) const;

private:
    friend class GameObject;
    friend class Transform;
    friend class Behaviour;
    friend class detail::RoutineScheduler;
    friend class SceneManager;

    struct Timer
    {
        ObjectHandle target;
        double due;
    };

    template <class T> static bool Matches(const Component* c) { return dynamic_cast<const T*>(c) != nullptr; }
    std::vector<Component*> CollectAll(detail::ComponentMatch match, bool includeInactive) const;
    GameObject& NewObject(std::string name, bool active);
    void AdoptData(std::unique_ptr<DataObject> object);
    void DestroyDataNow(DataObject& object);

    // Lifecycle.
    void RefreshActivation(GameObject& object);
    void Walk(GameObject& object, bool parentActive);
    void ActivateBehaviour(Behaviour& b);
    void MakeLive(Behaviour& b);
    void MakeDormant(Behaviour& b);
    void ForgetPendingStart(Behaviour& b);
    void AddToStepLists(Behaviour& b);
    void RemoveFromStepLists(Behaviour& b);
    void RunSteps(detail::StepList& list, void (Behaviour::*step)(), const char* stepName);
    void SignLateUpdate(Behaviour& b, bool want);
    static bool StepsBefore(const Behaviour& a, const Behaviour& b);
    void DestroyObjectNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void Bury(GameObject& object);

    // Root and object lists keep their order with holes, filled in by compaction.
    void AddRoot(GameObject& object);
    void RemoveRoot(GameObject& object);

    void EnterCall() { ++callDepth; }
    void LeaveCall();

    Engine* engineRef;
    std::vector<std::unique_ptr<GameObject>> objects; // by id
    int32_t objectHoles = 0;
    int32_t liveObjects = 0;
    std::vector<GameObject*> roots;
    int32_t rootHoles = 0;

    std::unique_ptr<detail::StepList> pendingStarts;
    std::unique_ptr<detail::StepList> updates;
    std::unique_ptr<detail::StepList> lateUpdates;
    std::unique_ptr<detail::StepList> fixedUpdates;
    std::vector<Behaviour*> scratch;
    std::vector<Component*> walkComponents; // the activation walks' snapshots, nested walks above
    std::vector<Transform*> walkChildren;
    uint64_t enableCounter = 0;
    // The late-update walk under way: its snapshot, how far it got and who signed up behind it.
    struct LateWalk
    {
        const std::vector<Behaviour*>* snapshot = nullptr;
        size_t next = 0;
        const Behaviour* at = nullptr;
        std::vector<Behaviour*> joiners;
    };
    LateWalk* lateWalk = nullptr;

    std::vector<Timer> timers;
    std::vector<ObjectHandle> teardown;

    // Destroyed objects stay in memory until no walk can still point at them.
    std::vector<std::unique_ptr<GameObject>> graveyard;
    std::vector<std::unique_ptr<Component>> componentGraveyard;
    std::vector<std::unique_ptr<DataObject>> dataObjects;
    std::vector<std::unique_ptr<DataObject>> dataGraveyard;
    int32_t callDepth = 0;
};
} // namespace zev
