/*
 * Owns the game objects and data objects, runs the steps of behaviours phase by phase and takes
 * objects apart again. Activation makes a behaviour live and queues its Start; RunStarts then
 * enters it in the step lists, which the update phases walk through snapshots. Destroy queues a
 * target and DestroyImmediate tears it down, leaving the memory in graveyards. FlushDestroyed
 * frees these only when no step is on the call stack, so pointers held by a running walk stay
 * valid. Objects, roots and step lists lose members by leaving holes, which are closed up later in
 * bulk.
 */
#include "engine/world.h"

#include "engine/base/log.h"
#include "engine/component_changes.h"
#include "engine/component_kind.h"
#include "engine/engine.h"
#include "engine/routine_scheduler.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace zev
{
namespace detail
{
/// Behaviours ordered by (execution order, first enabling). Removal leaves a hole that keeps its
/// key, so look-ups stay binary searches; holes go when enough have gathered.
class StepList final
{
public:
    struct Entry
    {
        int32_t order;
        uint64_t seq;
        Behaviour* behaviour;
    };

    void Insert(Behaviour& b, int32_t order, uint64_t seq)
    {
        const Entry e{order, seq, &b};
        // A behaviour that is enabled again comes back with its old key, which a hole may still
        // hold. lower_bound then places the live entry before that hole, so Remove finds the live
        // one first.
        if (entries.empty() || Less(entries.back(), e))
            entries.push_back(e);
        else
            entries.insert(std::lower_bound(entries.begin(), entries.end(), e, Less), e);
    }

    void Remove(int32_t order, uint64_t seq)
    {
        // Less compares order and seq alone, so the key needs no behaviour. A key that is absent
        // or already a hole changes nothing, and a second removal does not count the hole twice.
        const Entry key{order, seq, nullptr};
        auto it = std::lower_bound(entries.begin(), entries.end(), key, Less);
        if (it != entries.end() && it->order == order && it->seq == seq && it->behaviour)
        {
            it->behaviour = nullptr;
            ++holes;
        }
    }

    void Snapshot(std::vector<Behaviour*>& out)
    {
        out.clear();
        // 33 holes among 65 entries start the clean-up, since 66 > 65; among 66 entries they do
        // not. Erasing keeps the order, so the list remains sorted.
        if (holes > 32 && holes * 2 > entries.size())
        {
            std::erase_if(entries, [](const Entry& e) { return e.behaviour == nullptr; });
            holes = 0;
        }
        out.reserve(entries.size());
        for (const Entry& e : entries)
            if (e.behaviour)
                out.push_back(e.behaviour);
    }

    std::vector<Entry> TakeAll()
    {
        // Holes are handed over too, so the caller has to skip null behaviours. What is inserted
        // while the batch is worked through lands in the emptied list and waits for the next call.
        std::vector<Entry> all;
        all.swap(entries);
        holes = 0;
        return all;
    }

    void Clear()
    {
        entries.clear();
        holes = 0;
    }

    [[nodiscard]] bool Empty() const { return entries.size() == holes; }
    // A list with nothing but holes counts as idle.
    [[nodiscard]] bool AllIdle(bool (Behaviour::*idle)() const) const
    {
        return std::all_of(entries.begin(), entries.end(),
                           [idle](const Entry& e) { return !e.behaviour || (e.behaviour->*idle)(); });
    }

    [[nodiscard]] const Behaviour* FirstBusy(bool (Behaviour::*idle)() const) const
    {
        for (const Entry& e : entries)
            if (e.behaviour && !(e.behaviour->*idle)())
                return e.behaviour;
        return nullptr;
    }

private:
    static bool Less(const Entry& a, const Entry& b) { return a.order != b.order ? a.order < b.order : a.seq < b.seq; }

    std::vector<Entry> entries;
    size_t holes = 0;
};
} // namespace detail

namespace
{
// A Destroy(x, t) timer's test, shared by the frame that runs it and the question whether one would.
bool TimerDue(double due, double now)
{
    // The margin of a microsecond takes up floating-point rounding: with due at 2.0, a now of
    // 1.9999995 already counts.
    return now + 1e-6 >= due;
}

Behaviour* AsBehaviour(Component* c)
{
    return detail::IsKind<Behaviour>(c) ? static_cast<Behaviour*>(c) : nullptr;
}

// An exception escaping a step is logged with the object's name; the frame goes on.
template <class F> void Guarded(const Object& c, const char* step, F&& call)
{
    // What a step throws stops here, so the LeaveCall that follows a guarded step is reached and
    // callDepth stays balanced.
    try
    {
        call();
    }
    catch (const std::exception& e)
    {
        LogError(std::string("Exception in ") + step + " of " + c.DisplayName() + ": " + e.what());
    }
    catch (...)
    {
        LogError(std::string("Exception in ") + step + " of " + c.DisplayName());
    }
}
} // namespace

World::World(Engine& engine)
    : engineRef(&engine), pendingStarts(std::make_unique<detail::StepList>()),
      updates(std::make_unique<detail::StepList>()), lateUpdates(std::make_unique<detail::StepList>()),
      fixedUpdates(std::make_unique<detail::StepList>())
{
}

World::~World()
{
    // The last OnDisable and OnDestroy steps run while the step lists still exist; the flush then
    // frees what remains in the graveyards.
    DestroyAll();
    FlushDestroyed();
}

World* World::Current()
{
    Engine* engine = Engine::Current();
    return engine ? &engine->world() : nullptr;
}

GameObject& World::NewObject(std::string name, bool active)
{
    std::unique_ptr<GameObject> object(new GameObject(*this, std::move(name)));
    GameObject& o = *object;
    o.activeSelfFlag = active;
    // This is the slot in objects through which Bury takes the object out, so whoever closes up
    // the holes must renumber it.
    o.objectIndex = static_cast<int32_t>(objects.size());
    objects.push_back(std::move(object));
    ++liveObjects;
    AddRoot(o);
    // The new object is a root without components, so its state can be set directly, with no
    // activation walk.
    o.activeCached = active;
    return o;
}

void World::AdoptData(std::unique_ptr<DataObject> object)
{
    DataObject& o = *object;
    // The object is owned before Awake runs, so Awake may already destroy it: DestroyDataNow finds
    // it in the list, and the enclosing call keeps its memory until Awake has returned.
    dataObjects.push_back(std::move(object));
    EnterCall();
    Guarded(o, "Awake", [&] { o.Awake(); });
    LeaveCall();
}

void World::DestroyDataNow(DataObject& object)
{
    auto it = std::find_if(dataObjects.begin(), dataObjects.end(), [&](const auto& d) { return d.get() == &object; });
    if (it == dataObjects.end())
        return;
    // It leaves the list before OnDestroy, so a nested destruction of the same object finds
    // nothing and returns. MarkDead comes after the step, which can therefore still resolve
    // handles to the object.
    auto owned = std::move(*it);
    dataObjects.erase(it);
    EnterCall();
    Guarded(object, "OnDestroy", [&] { object.OnDestroy(); });
    object.MarkDead();
    dataGraveyard.push_back(std::move(owned));
    LeaveCall();
}

GameObject& World::CreateObject(std::string name)
{
    return NewObject(std::move(name), true);
}

void World::AddRoot(GameObject& object)
{
    object.rootIndex = static_cast<int32_t>(roots.size());
    roots.push_back(&object);
}

void World::RemoveRoot(GameObject& object)
{
    if (object.rootIndex < 0)
        return;
    // Only the slot is emptied, so the indices of the other roots still hold. Holes are closed
    // from 17 on, once they exceed half of the list: 17 among 33 slots suffice, 17 among 34 do
    // not. The order of the roots is kept.
    roots[static_cast<size_t>(object.rootIndex)] = nullptr;
    object.rootIndex = -1;
    ++rootHoles;
    if (rootHoles > 16 && rootHoles * 2 > static_cast<int32_t>(roots.size()))
    {
        std::erase(roots, nullptr);
        for (size_t i = 0; i < roots.size(); ++i)
            roots[i]->rootIndex = static_cast<int32_t>(i);
        rootHoles = 0;
    }
}

std::vector<GameObject*> World::Roots() const
{
    std::vector<GameObject*> out;
    out.reserve(roots.size());
    for (GameObject* r : roots)
        if (r)
            out.push_back(r);
    return out;
}

// Matches the last segment against the names of active objects and checks the others upwards
// through the parents. "A/B" finds a B below an A at any depth, while "/A/B" also requires that A
// has no parent. A trailing slash makes no difference; an empty path or "/" gives null.
GameObject* World::Find(std::string_view path) const
{
    bool fromRoot = false;
    if (!path.empty() && path.front() == '/')
    {
        fromRoot = true;
        path.remove_prefix(1);
    }
    std::vector<std::string_view> segments;
    while (!path.empty())
    {
        const auto slash = path.find('/');
        segments.push_back(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    if (segments.empty())
        return nullptr;
    for (const auto& o : objects)
    {
        if (!o || o->destroyed || !o->activeCached || o->name != segments.back())
            continue;
        const Transform* t = &o->transform();
        bool match = true;
        // Starts at the last but one segment and counts down to 0; with a single segment the body
        // does not run, and t stays on the object itself.
        for (size_t i = segments.size() - 1; i-- > 0;)
        {
            t = t->parent();
            if (!t || t->name() != segments[i])
            {
                match = false;
                break;
            }
        }
        if (match && (!fromRoot || !t->parent()))
            return o.get();
    }
    return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const
{
    for (const auto& o : objects)
        if (o && !o->destroyed && o->activeCached && o->tag == tag)
            return o.get();
    return nullptr;
}

std::vector<GameObject*> World::FindAllWithTag(std::string_view tag) const
{
    std::vector<GameObject*> out;
    for (const auto& o : objects)
        if (o && !o->destroyed && o->activeCached && o->tag == tag)
            out.push_back(o.get());
    return out;
}

std::vector<Component*> World::CollectAll(detail::ComponentMatch match, bool includeInactive) const
{
    std::vector<Component*> out;
    for (const auto& o : objects)
    {
        if (!o || o->destroyed || (!includeInactive && !o->activeCached))
            continue;
        for (Component* c : o->CollectComponents(match))
            out.push_back(c);
    }
    // Sorting by id makes the order independent of which object holds which component.
    std::sort(out.begin(), out.end(),
              [](const Component* a, const Component* b) { return a->InstanceId() < b->InstanceId(); });
    return out;
}

void World::LeaveCall()
{
    --callDepth;
    // Only the outermost call may free, and not during an engine step, when other code further up
    // may still hold pointers to what was destroyed.
    if (callDepth == 0 && !engineRef->IsStepping())
        FlushDestroyed();
}

void World::FlushDestroyed()
{
    if (callDepth > 0)
        return;
    // Freeing may run destructors that free more: loop until nothing is left.
    while (!graveyard.empty() || !componentGraveyard.empty() || !dataGraveyard.empty())
    {
        // The lists are moved to locals first, so a destructor that buries something more appends
        // to the members and not to a vector being emptied. The locals die in reverse order: data,
        // then components, then objects.
        auto objectsToFree = std::move(graveyard);
        auto componentsToFree = std::move(componentGraveyard);
        auto dataToFree = std::move(dataGraveyard);
        graveyard.clear();
        componentGraveyard.clear();
        dataGraveyard.clear();
    }
    if (objectHoles > 64 && objectHoles * 2 > static_cast<int32_t>(objects.size()))
    {
        std::erase(objects, nullptr);
        for (size_t i = 0; i < objects.size(); ++i)
            objects[i]->objectIndex = static_cast<int32_t>(i);
        objectHoles = 0;
    }
}

// Activation.

void World::RefreshActivation(GameObject& object)
{
    const Transform* parent = object.transform().parent();
    EnterCall();
    // A root is treated as if its parent were active, so its own flag decides.
    Walk(object, parent ? parent->gameObject().activeCached : true);
    LeaveCall();
}

void World::Walk(GameObject& object, bool parentActive)
{
    if (object.destroyed)
        return;
    // activeCached stands for the object's own flag combined with those of its ancestors. If it
    // does not change, nothing below changes through it either, and the walk can end here.
    const bool want = object.activeSelfFlag && parentActive;
    if (want == object.activeCached)
        return;
    object.activeCached = want;

    // The walk's snapshots go on kept stacks: a step called from here may walk again, above this walk's part, and
    // leaves the stacks as it found them. Read by index, as that may move them.
    const size_t first = walkComponents.size();
    for (const auto& c : object.components)
        if (detail::IsKind<Behaviour>(c.get()))
            walkComponents.push_back(c.get());
    const size_t end = walkComponents.size();
    for (size_t i = first; i < end; ++i)
    {
        // Activity is re-checked before each call: a step may have changed it.
        if (object.activeCached != want || object.destroyed)
            break;
        Component* c = walkComponents[i];
        if (c->destroyed)
            continue;
        auto* b = static_cast<Behaviour*>(c);
        if (want)
            ActivateBehaviour(*b);
        else
            MakeDormant(*b);
    }
    // Routines are stopped after the OnDisable steps of this object, and not at all if one of
    // those steps has made the object active again.
    if (!want && !object.activeCached)
    {
        for (size_t i = first; i < end; ++i)
            if (Component* c = walkComponents[i]; !c->destroyed)
                engineRef->routines().StopAllOf(*static_cast<Behaviour*>(c));
    }
    walkComponents.resize(first);

    const std::vector<Transform*>& children = object.transform().children();
    if (children.empty())
        return;
    const size_t firstChild = walkChildren.size();
    walkChildren.insert(walkChildren.end(), children.begin(), children.end());
    const size_t endChild = walkChildren.size();
    // A step may have moved a child to another parent, so only children still below this object
    // are walked. They get the state the object has now, which a step may have changed since want
    // was computed.
    for (size_t i = firstChild; i < endChild; ++i)
        if (Transform* child = walkChildren[i]; child->parent() == &object.transform())
            Walk(child->gameObject(), object.activeCached);
    walkChildren.resize(firstChild);
}

void World::ActivateBehaviour(Behaviour& b)
{
    // The mark is set before the call, so an activation from inside Awake does not run it twice.
    // Awake runs even when the behaviour itself is disabled; OnEnable does not. Awake may also
    // destroy the behaviour or switch its object off, hence the second look.
    if (!b.awoken)
    {
        b.awoken = true;
        Guarded(b, "Awake", [&] { b.Awake(); });
        if (b.destroyed || !b.gameObject().activeCached)
            return;
    }
    if (b.enabledFlag && !b.live)
        MakeLive(b);
}

void World::MakeLive(Behaviour& b)
{
    if (b.live || b.destroyed)
        return;
    b.live = true;
    // The number is given once, at the first enabling, so a behaviour that is switched off and on
    // again returns to its old place among those of equal execution order.
    if (b.enableSeq == 0)
        b.enableSeq = ++enableCounter;
    // Before its Start a behaviour gets no updates; it waits in pendingStarts until RunStarts
    // lists it. startPending keeps it from being entered twice if it is switched off and on while
    // waiting.
    if (b.started)
        AddToStepLists(b);
    else if (!b.startPending)
    {
        b.startPending = true;
        pendingStarts->Insert(b, b.executionOrder, b.enableSeq);
    }
    Guarded(b, "OnEnable", [&] { b.OnEnable(); });
}

void World::MakeDormant(Behaviour& b)
{
    if (!b.live)
        return;
    // Cleared before OnDisable, so a nested call returns at once. A waiting Start stays queued:
    // RunStarts drops it if the behaviour is still dormant by then.
    b.live = false;
    RemoveFromStepLists(b);
    Guarded(b, "OnDisable", [&] { b.OnDisable(); });
}

void World::ForgetPendingStart(Behaviour& b)
{
    // The pending list must never point at freed memory.
    if (!b.startPending)
        return;
    b.startPending = false;
    pendingStarts->Remove(b.executionOrder, b.enableSeq);
}

void World::AddToStepLists(Behaviour& b)
{
    if (b.listed)
        return;
    // One flag covers the three lists. The phases also read it, to pass over behaviours that were
    // switched off after the snapshot was taken.
    b.listed = true;
    if (b.steps & detail::StepUpdate)
        updates->Insert(b, b.executionOrder, b.enableSeq);
    if ((b.steps & detail::StepLateUpdate) && !b.lateIdle)
        lateUpdates->Insert(b, b.executionOrder, b.enableSeq);
    if (b.steps & detail::StepFixedUpdate)
        fixedUpdates->Insert(b, b.executionOrder, b.enableSeq);
}

void World::RemoveFromStepLists(Behaviour& b)
{
    if (!b.listed)
        return;
    b.listed = false;
    // The lists are searched by key, so executionOrder must not change while the behaviour is
    // listed, or its entry would be missed. With lateIdle set it counts as already signed off from
    // lateUpdates.
    if (b.steps & detail::StepUpdate)
        updates->Remove(b.executionOrder, b.enableSeq);
    if ((b.steps & detail::StepLateUpdate) && !b.lateIdle)
        lateUpdates->Remove(b.executionOrder, b.enableSeq);
    if (b.steps & detail::StepFixedUpdate)
        fixedUpdates->Remove(b.executionOrder, b.enableSeq);
}

// Frame phases.

void World::RunStarts()
{
    // The queue is emptied first, so behaviours that become live during these Starts wait for the
    // next call.
    auto batch = pendingStarts->TakeAll();
    EnterCall();
    for (const auto& entry : batch)
    {
        Behaviour* b = entry.behaviour;
        if (!b)
            continue;
        b->startPending = false;
        // A behaviour that is dormant now loses its place in the queue, and since startPending is
        // already cleared, MakeLive can queue it afresh.
        if (b->destroyed || !b->live || b->started)
            continue;
        // Set before the call, so a Start that throws is not repeated; the behaviour still goes on
        // to its updates if it stayed live.
        b->started = true;
        Guarded(*b, "Start", [&] { b->Start(); });
        if (b->live && !b->destroyed)
            AddToStepLists(*b);
    }
    LeaveCall();
}

void World::RunSteps(detail::StepList& list, void (Behaviour::*step)(), const char* stepName)
{
    list.Snapshot(scratch);
    if (scratch.empty())
        return;
    // The snapshot is ours: a step may start a nested walk that reuses the scratch buffer.
    std::vector<Behaviour*> snapshot;
    snapshot.swap(scratch);
    EnterCall();
    // Behaviours live wherever their objects were allocated: fetch a few ahead so that a large
    // world is not bound by one memory miss per step.
    constexpr size_t Ahead = 12;
    const size_t count = snapshot.size();
    for (size_t i = 0; i < count; ++i)
    {
        if (i + Ahead < count)
        {
            const char* next = reinterpret_cast<const char*>(snapshot[i + Ahead]);
            __builtin_prefetch(next);
            __builtin_prefetch(next + 64); // the flags and the step's own fields
        }
        Behaviour* b = snapshot[i];
        // A behaviour switched off by an earlier step of this pass is no longer listed. One listed
        // for the first time during the pass is not in the snapshot and runs from the next pass
        // on.
        if (!b->listed || b->destroyed)
            continue;
        Guarded(*b, stepName, [&] { (b->*step)(); });
    }
    LeaveCall();
    // Hands the storage back, so that later passes can reuse it instead of allocating.
    snapshot.swap(scratch);
}

void World::RunFixedUpdates()
{
    RunSteps(*fixedUpdates, &Behaviour::FixedUpdate, "FixedUpdate");
}

void World::RunUpdates()
{
    RunSteps(*updates, &Behaviour::Update, "Update");
}

bool World::StepsBefore(const Behaviour& a, const Behaviour& b)
{
    // Must give the same order as the comparison in StepList, because RunLateUpdates and
    // SignLateUpdate search and merge snapshots taken from such a list.
    const int32_t oa = a.executionOrder, ob = b.executionOrder;
    return oa != ob ? oa < ob : a.enableSeq < b.enableSeq;
}

void World::SignLateUpdate(Behaviour& b, bool want)
{
    // Signing off leaves a walk under way untouched; the walk itself skips the behaviour when it
    // finds lateIdle set.
    if (!want)
    {
        lateUpdates->Remove(b.executionOrder, b.enableSeq);
        return;
    }
    lateUpdates->Insert(b, b.executionOrder, b.enableSeq);
    // Had it stayed signed up, a walk under way would still reach it.
    LateWalk* walk = lateWalk;
    // With the walk at order 5, a behaviour of order 3 has missed its turn and waits for the next
    // walk, while one of order 7 can still join. A behaviour that signs up from its own LateUpdate
    // also waits, as it does not come after itself.
    if (!walk || (walk->at && !StepsBefore(*walk->at, b)))
        return;
    // The part of the snapshot not yet reached is sorted, so a binary search tells whether the
    // walk will come to the behaviour anyway. Adding it to the joiners as well would run it twice.
    const auto& rest = *walk->snapshot;
    const auto from = rest.begin() + static_cast<std::ptrdiff_t>(walk->next);
    const auto in = std::lower_bound(from, rest.end(), &b,
                                     [](const Behaviour* x, const Behaviour* y) { return StepsBefore(*x, *y); });
    if (in != rest.end() && *in == &b)
        return;
    auto& joiners = walk->joiners;
    // The joiners are kept sorted and free of duplicates, since the walk takes them from the
    // front.
    const auto at = std::lower_bound(joiners.begin(), joiners.end(), &b,
                                     [](const Behaviour* x, const Behaviour* y) { return StepsBefore(*x, *y); });
    if (at == joiners.end() || *at != &b)
        joiners.insert(at, &b);
}

void World::RunLateUpdates()
{
    lateUpdates->Snapshot(scratch);
    if (scratch.empty())
        return;
    std::vector<Behaviour*> snapshot;
    snapshot.swap(scratch);
    LateWalk walk;
    walk.snapshot = &snapshot;
    // SignLateUpdate reaches the running walk through this pointer. A nested walk puts itself in
    // front and restores the outer one at the end; the pointer must not outlive the local it
    // points to.
    LateWalk* outer = std::exchange(lateWalk, &walk);
    EnterCall();
    constexpr size_t Ahead = 12;
    const size_t count = snapshot.size();
    while (walk.next < count || !walk.joiners.empty())
    {
        Behaviour* b;
        // Merges two sorted sequences: with orders 10 and 20 left in the snapshot and a joiner of
        // 15, the steps run as 10, 15, 20. Once the snapshot is used up, the joiners alone keep
        // the loop going.
        if (!walk.joiners.empty() && (walk.next == count || StepsBefore(*walk.joiners.front(), *snapshot[walk.next])))
        {
            b = walk.joiners.front();
            walk.joiners.erase(walk.joiners.begin());
        }
        else
        {
            const size_t i = walk.next++;
            if (i + Ahead < count)
            {
                const char* ahead = reinterpret_cast<const char*>(snapshot[i + Ahead]);
                __builtin_prefetch(ahead);
                __builtin_prefetch(ahead + 64);
            }
            b = snapshot[i];
        }
        // The position moves on even when the behaviour is then skipped, so that one signing up
        // later is compared with the place really reached.
        walk.at = b;
        if (!b->listed || b->destroyed || b->lateIdle)
            continue;
        Guarded(*b, "LateUpdate", [&] { b->LateUpdate(); });
    }
    LeaveCall();
    lateWalk = outer;
    snapshot.swap(scratch);
}

bool World::RunsNoSteps() const
{
    // Demands that the lists hold no behaviours at all, whereas StepsIdle accepts listed ones that
    // report themselves idle. Destroy timers count in neither; NoTimerDueAt answers for them.
    return pendingStarts->Empty() && updates->Empty() && lateUpdates->Empty() && fixedUpdates->Empty() &&
           teardown.empty();
}

bool World::StepsIdle() const
{
    return pendingStarts->Empty() && teardown.empty() && updates->AllIdle(&Behaviour::UpdateIdle) &&
           lateUpdates->AllIdle(&Behaviour::LateUpdateIdle) && fixedUpdates->AllIdle(&Behaviour::FixedUpdateIdle);
}

std::string World::FirstBusyStep() const
{
    // Goes through the same conditions as StepsIdle, so the text is empty exactly when that
    // returns true; a condition added to one belongs in the other.
    if (!pendingStarts->Empty())
        return "a Start";
    if (!teardown.empty())
        return "a deferred destruction";
    if (const Behaviour* b = updates->FirstBusy(&Behaviour::UpdateIdle))
        return "the Update of " + b->DisplayName();
    if (const Behaviour* b = lateUpdates->FirstBusy(&Behaviour::LateUpdateIdle))
        return "the LateUpdate of " + b->DisplayName();
    if (const Behaviour* b = fixedUpdates->FirstBusy(&Behaviour::FixedUpdateIdle))
        return "the FixedUpdate of " + b->DisplayName();
    return {};
}

bool World::NoTimerDueAt(double time) const
{
    return std::none_of(timers.begin(), timers.end(), [time](const Timer& t) { return TimerDue(t.due, time); });
}

void World::Broadcast(void (*call)(Behaviour&, bool), bool value)
{
    // Collected in full before the first call, because a call may create objects or components and
    // so move the vectors being read. Each behaviour is checked again just before its turn.
    std::vector<Behaviour*> all;
    for (const auto& o : objects)
        if (o && !o->destroyed && o->activeCached)
            for (const auto& c : o->components)
                if (auto* b = AsBehaviour(c.get()); b && b->live)
                    all.push_back(b);
    EnterCall();
    for (Behaviour* b : all)
        if (!b->destroyed && b->live)
            Guarded(*b, "an application step", [&] { call(*b, value); });
    LeaveCall();
}

// Destruction.

void World::Destroy(Object& target, float delay)
{
    if (typeid(target) == typeid(Transform))
    {
        LogError("Destroying the transform of '" + static_cast<Transform&>(target).name() +
                 "' is not allowed; destroy its object instead");
        return;
    }
    if (!target.IsAlive())
        return;
    // The timer holds a handle, so a target that dies earlier simply reads as null when its time
    // comes. A delay of zero or less goes straight to the queue.
    if (delay > 0)
    {
        timers.push_back({ObjectHandle(target), engineRef->clock().time() + delay});
        return;
    }
    if (typeid(target) == typeid(GameObject))
        static_cast<GameObject&>(target).pendingDestroy = true;
    // A target queued twice is destroyed once: the first teardown marks it dead, and the second
    // handle then gives null.
    teardown.emplace_back(target);
}

// Tears the target down before returning, apart from freeing its memory. Transforms are tested
// ahead of components in general, so they get the error message and do not reach
// DestroyComponentNow.
void World::DestroyImmediate(Object& target)
{
    if (!target.IsAlive())
        return;
    // GameObject is final: its test needs no walk of the type graph, and it is the common case.
    if (typeid(target) == typeid(GameObject))
        DestroyObjectNow(static_cast<GameObject&>(target));
    else if (auto* d = dynamic_cast<DataObject*>(&target))
        DestroyDataNow(*d);
    else if (auto* t = dynamic_cast<Transform*>(&target))
        LogError("Destroying the transform of '" + t->name() + "' is not allowed; destroy its object instead");
    else if (auto* c = dynamic_cast<Component*>(&target))
        DestroyComponentNow(*c);
}

void World::RunDestroyTimers()
{
    if (timers.empty())
        return;
    const double now = engineRef->clock().time();
    std::vector<Timer> due;
    std::erase_if(timers,
                  [&](const Timer& t)
                  {
                      if (!TimerDue(t.due, now))
                          return false;
                      due.push_back(t);
                      return true;
                  });
    // Expired timers only move their targets to the teardown queue; the steps run when
    // RunDeferredDestruction takes them up.
    for (const Timer& t : due)
        if (Object* o = t.target.Get())
            Destroy(*o, 0);
}

void World::RunDeferredDestruction()
{
    // Taken as a whole first, so what an OnDestroy queues is left for the next run and the loop
    // does not read a growing vector.
    auto batch = std::move(teardown);
    teardown.clear();
    for (const ObjectHandle& h : batch)
        if (Object* o = h.Get())
            DestroyImmediate(*o);
}

void World::DestroyComponentNow(Component& component)
{
    if (component.destroyed)
        return;
    GameObject& object = component.gameObject();
    EnterCall();
    if (auto* b = AsBehaviour(&component))
    {
        MakeDormant(*b);
        // A behaviour whose Awake did not run gets no OnDestroy either.
        if (b->awoken)
            Guarded(*b, "OnDestroy", [&] { b->OnDestroy(); });
        engineRef->routines().StopAllOf(*b);
        // MakeDormant has already done this, but OnDisable or OnDestroy may have enabled the
        // behaviour again. The pending start has to go here in any case, as MakeDormant leaves it
        // queued.
        RemoveFromStepLists(*b);
        ForgetPendingStart(*b);
    }
    // OnDestroy may have destroyed the whole object, in which case Bury has already marked this
    // component.
    if (!component.destroyed)
    {
        component.destroyed = true;
        object.NoteComponents();
        component.MarkDead();
        auto it = std::find_if(object.components.begin(), object.components.end(),
                               [&](const auto& c) { return c.get() == &component; });
        if (it != object.components.end())
        {
            // Ownership passes to the graveyard, so the component stays in memory while a step
            // further up may still be running on it.
            componentGraveyard.push_back(std::move(*it));
            object.components.erase(it);
        }
    }
    LeaveCall();
}

void World::DestroyObjectNow(GameObject& object)
{
    // dying is set on the subtree before its first step, so an OnDestroy that destroys an object
    // of the same subtree returns here. destroyed follows only in Bury, after the steps.
    if (object.destroyed || object.dying)
        return;
    EnterCall();
    std::vector<GameObject*> order;
    std::vector<GameObject*> stack{&object};
    while (!stack.empty())
    {
        GameObject* o = stack.back();
        stack.pop_back();
        if (o->dying)
            continue;
        order.push_back(o);
        // Children are pushed in reverse, so the first child is popped first: a root with children
        // A and B gives root, A, what is below A, then B.
        const auto& kids = o->transform().children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            stack.push_back(&(*it)->gameObject());
    }
    // In pre-order: OnDisable, OnDestroy, routines stop; only then do handles read null.
    for (GameObject* o : order)
        o->dying = true;
    std::vector<Behaviour*> behaviours;
    for (GameObject* o : order)
    {
        // The behaviours are copied out because a step may add or remove components of the object.
        behaviours.clear();
        for (const auto& c : o->components)
            if (auto* b = AsBehaviour(c.get()))
                behaviours.push_back(b);
        for (Behaviour* b : behaviours)
        {
            if (b->destroyed)
                continue;
            MakeDormant(*b);
            if (b->awoken)
                Guarded(*b, "OnDestroy", [&] { b->OnDestroy(); });
            engineRef->routines().StopAllOf(*b);
        }
    }
    // Children made by the destroy steps die too, without steps of their own.
    Transform& t = object.transform();
    // The subtree is cut from its parent, or from the roots, before it is buried, so no surviving
    // list keeps a pointer to it.
    if (t.parent())
    {
        t.LeaveParentList();
        t.parentPtr = nullptr;
        detail::ParentChanges::Note();
    }
    else
        RemoveRoot(object);
    Bury(object);
    LeaveCall();
}

// Marks a subtree dead without running steps, children first. It follows the child lists as they
// are now, not the order collected before the steps, and so reaches children added meanwhile.
void World::Bury(GameObject& object)
{
    for (Transform* child : object.transform().children())
        Bury(child->gameObject());
    for (const auto& c : object.components)
    {
        c->destroyed = true;
        if (auto* b = AsBehaviour(c.get()))
        {
            b->live = false;
            ForgetPendingStart(*b);
            RemoveFromStepLists(*b);
            engineRef->routines().StopAllOf(*b);
        }
        c->MarkDead();
    }
    object.NoteComponents();
    object.transform().destroyed = true;
    object.destroyed = true;
    object.activeCached = false;
    object.MarkDead();
    if (object.rootIndex >= 0)
        RemoveRoot(object);
    --liveObjects;
    // The slot stays behind as null, which is why loops over objects test for it. It is closed up
    // only in FlushDestroyed, so the indices of other objects hold until then.
    auto& slot = objects[static_cast<size_t>(object.objectIndex)];
    graveyard.push_back(std::move(slot));
    ++objectHoles;
}

void World::DestroyAll()
{
    for (GameObject* root : Roots())
        if (!root->destroyed)
            DestroyObjectNow(*root);
    // Data objects go after the game objects, so the OnDestroy of a behaviour can still use them.
    // The loop looks at the list anew each time and thus also takes data objects adopted during
    // these steps.
    while (!dataObjects.empty())
        DestroyDataNow(*dataObjects.back());
    // Requests and timers still waiting are dropped, not carried out.
    teardown.clear();
    timers.clear();
    pendingStarts->Clear();
    updates->Clear();
    lateUpdates->Clear();
    fixedUpdates->Clear();
}

void World::KeepAcrossScenes(GameObject& object)
{
    // The flag is set on roots only. For a child there is nothing to set: it is silent if the root
    // is kept already and warns otherwise, leaving the object as it was.
    if (object.transform().parent())
    {
        // A child goes and stays with its root: under a kept root it is kept already.
        if (!object.transform().root().gameObject().keepAcrossScenes())
            LogWarning("Only root objects are kept across scenes; '" + object.name + "' has a parent");
        return;
    }
    object.keep = true;
}
} // namespace zev
