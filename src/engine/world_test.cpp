/*
 * Drives a World through an Engine and checks what game code can observe of it: handles,
 * destruction, activation, parenting, cached transform values, look-ups and step order. Each test
 * builds its own Engine, makes objects and, where timing matters, calls Engine::Step to run a
 * frame. Small behaviours write their callbacks into a vector or counter, which is then compared
 * with the expected sequence as a whole. Ending an Engine runs further callbacks, so a log that a
 * still living object writes to has to outlive the Engine. The file-level pointers updateOrder and
 * lateOrder follow that rule: set before the Engine is made, cleared after it is gone.
 */
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/type_registry.h"
#include "engine/world.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <unordered_set>
#include <vector>

namespace zev
{
namespace
{
// Records its own lifecycle callbacks in the order they come. The record lives in the component,
// so it can be read only while the component is alive. The stamp test uses it merely as a
// component to add and take away.
class Steps final : public Behaviour
{
public:
    std::vector<std::string> seen;
    void Awake() override { seen.push_back("Awake"); }
    void OnEnable() override { seen.push_back("OnEnable"); }
    void OnDisable() override { seen.push_back("OnDisable"); }
    void OnDestroy() override { seen.push_back("OnDestroy"); }
};

// Overrides nothing, so it serves both as a type to look up and as proof that a behaviour without
// a step of its own still counts as taking steps.
class WorldMarker : public Behaviour
{
};

// Derives from WorldMarker so that look-ups by the base type have a subclass to find.
class SubMarker final : public WorldMarker
{
};

// Writes its steps to a shared log; its enable step may switch another object on or off.
class Logged final : public Behaviour
{
public:
    // Must be set before the object becomes active: both callbacks write through it without a null
    // check.
    std::vector<std::string>* log = nullptr;
    GameObject* toggles = nullptr;
    // The state given to the toggles object; without one it has no effect.
    bool toggleTo = true;
    void OnEnable() override
    {
        // The own entry goes in before the toggle, so whatever a nested activation logs comes
        // after the entry of the object that caused it.
        log->push_back(gameObject().name + " on");
        if (toggles)
            toggles->SetActive(toggleTo);
    }
    void OnDisable() override { log->push_back(gameObject().name + " off"); }
};

// Compares component by component with a tolerance, because poses that pass through a quaternion
// turn pick up float rounding. Despite the name it also serves for local positions and scales.
void ExpectWorldNear(Vector3 a, Vector3 b)
{
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
} // namespace

// Takes handles to an object, a component added to it and its transform, since destroying the
// object has to clear all three.
TEST(WorldTest, HandlesReadNullOnceTheObjectIsDestroyed)
{
    Engine engine;
    GameObject& object = engine.CreateObject("Target");
    Steps& steps = object.AddComponent<Steps>();
    const Handle<GameObject> handle(object);
    const Handle<Steps> component(steps);
    const Handle<Transform> transform(object.transform());
    EXPECT_TRUE(handle);
    EXPECT_EQ(handle, Handle<GameObject>(object));
    EXPECT_EQ(World::Current(), &engine.world());

    engine.world().Destroy(object);
    EXPECT_TRUE(handle); // deferred to the end of the frame
    // The deferred destruction happens within this step. From here on the references object and
    // steps must not be used; the handles are what may still be asked.
    engine.Step(0.1f);
    EXPECT_FALSE(handle);
    EXPECT_EQ(handle, nullptr);
    EXPECT_EQ(component, nullptr);
    EXPECT_EQ(transform, nullptr);
    // Going through a dead handle throws DeadHandle instead of handing out a null pointer to call
    // on.
    EXPECT_THROW(handle->SetActive(true), DeadHandle);
    EXPECT_EQ(engine.world().ObjectCount(), 0);
}

// Comparing a handle with nullptr asks whether its target is alive, while comparing two handles
// asks whether they were made for the same object. A dead handle therefore equals nullptr and
// still differs from an empty handle.
TEST(WorldTest, HandlesKeepTheirIdentityAfterTheDeathSoEqualHandlesHashEqual)
{
    Engine engine;
    GameObject& a = engine.CreateObject("A");
    GameObject& b = engine.CreateObject("B");
    const Handle<GameObject> deadA(a);
    const Handle<GameObject> deadB(b);
    const Handle<Object> deadAsObject(deadA);
    // The key goes in while A is alive and is looked up after its death. The hash must not depend
    // on whether the target lives, or the set would search the wrong bucket.
    std::unordered_set<Handle<GameObject>, HandleHash<GameObject>> held{deadA};
    engine.world().Destroy(a);
    engine.world().Destroy(b);
    engine.Step(0.1f);
    ASSERT_FALSE(deadA);
    ASSERT_FALSE(deadB);

    EXPECT_NE(deadA, deadB); // both read null, yet they were two objects
    EXPECT_EQ(deadA, deadAsObject);
    // An empty handle never had a target, so it is not the same as one whose target died, although
    // both read null.
    EXPECT_NE(deadA, Handle<GameObject>());
    EXPECT_EQ(deadA, nullptr);
    EXPECT_EQ(HandleHash<GameObject>()(deadA), HandleHash<GameObject>()(Handle<GameObject>(deadA)));
    EXPECT_EQ(held.count(deadA), 1u);
    EXPECT_EQ(held.count(deadB), 0u); // never inserted
    EXPECT_EQ(held.count(Handle<GameObject>()), 0u);

    // An object made after the two deaths must not be taken for either of them, even if it were to
    // be placed at an address used before.
    GameObject& live = engine.CreateObject("Live");
    const Handle<GameObject> liveHandle(live);
    EXPECT_EQ(liveHandle, Handle<GameObject>(&live));
    EXPECT_NE(liveHandle, deadA);
    EXPECT_EQ(held.count(liveHandle), 0u);
}

// The parent finishes both its disable and its destroy step before the child begins. The vector is
// declared after the engine and so dies before it, which holds only because both objects that
// write to it are destroyed within the test.
TEST(WorldTest, DestroyImmediateRunsTheDestroyStepsAtOnceInPreOrder)
{
    Engine engine;
    GameObject& parent = engine.CreateObject("parent");
    GameObject& child = engine.CreateObject("child");
    child.transform().SetParent(&parent.transform());
    std::vector<std::string> order;
    class Named final : public Behaviour
    {
    public:
        std::vector<std::string>* order = nullptr;
        void OnDisable() override { order->push_back(name() + ".OnDisable"); }
        void OnDestroy() override { order->push_back(name() + ".OnDestroy"); }
    };
    // Setting the pointer after AddComponent is early enough here, as Named overrides neither
    // Awake nor OnEnable.
    parent.AddComponent<Named>().order = &order;
    child.AddComponent<Named>().order = &order;
    const Handle<GameObject> childHandle(child);
    engine.world().DestroyImmediate(parent);
    EXPECT_EQ(order,
              (std::vector<std::string>{"parent.OnDisable", "parent.OnDestroy", "child.OnDisable", "child.OnDestroy"}));
    // No Step has run: the handle of a child reads null as soon as DestroyImmediate returns.
    EXPECT_FALSE(childHandle);
}

// Covers two ways out of the queue of pending starts: destroying a whole object, and destroying
// one component while its object lives on.
TEST(WorldTest, AnObjectDestroyedBeforeItsFirstFrameNeverStarts)
{
    class Starter final : public Behaviour
    {
    public:
        int* starts = nullptr;
        void Start() override { ++*starts; }
    };
    Engine engine;
    int starts = 0;
    GameObject& doomed = engine.CreateObject("doomed");
    doomed.AddComponent<Starter>().starts = &starts;
    GameObject& other = engine.CreateObject("other");
    Starter& removed = other.AddComponent<Starter>();
    removed.starts = &starts;
    engine.world().DestroyImmediate(doomed);
    engine.world().DestroyImmediate(removed);
    // The first frame, and so the first chance for a Start. An entry left behind for either
    // component would be called here and raise the count.
    engine.Step(0.1f);
    EXPECT_EQ(starts, 0);
}

TEST(WorldTest, DestroyWithADelayWaitsForScaledTime)
{
    Engine engine;
    GameObject& object = engine.CreateObject("Timed");
    const Handle<GameObject> handle(object);
    // Due at 0.25 of scaled time. Two steps of 0.1 reach 0.2, so the object is still alive after
    // the loop; the third reaches 0.3 and destroys it.
    engine.world().Destroy(object, 0.25f);
    for (int i = 0; i < 2; ++i)
        engine.Step(0.1f);
    EXPECT_TRUE(handle);
    engine.Step(0.1f);
    EXPECT_FALSE(handle);
}

TEST(WorldTest, ActivationRunsAwakeOnceAndEnableStepsAsTheHierarchySays)
{
    Engine engine;
    GameObject& parent = engine.CreateObject("parent");
    parent.SetActive(false);
    GameObject& child = engine.CreateObject("child");
    child.transform().SetParent(&parent.transform());
    // The child's own flag stays true under an inactive parent; what counts for its callbacks is
    // the state in the hierarchy.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    Steps& steps = child.AddComponent<Steps>();
    EXPECT_TRUE(steps.seen.empty()); // wakes at activation

    // Three switches of the parent give one Awake but an enable or disable step for each, hence
    // four entries.
    parent.SetActive(true);
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(steps.seen, (std::vector<std::string>{"Awake", "OnEnable", "OnDisable", "OnEnable"}));

    // Disabling the component adds the fifth entry, an OnDisable. Switching its object off and on
    // afterwards adds nothing, because a disabled component gets neither step, so the size stays
    // at five.
    steps.SetEnabled(false);
    child.SetActive(false);
    child.SetActive(true); // disabled: no enable step
    EXPECT_EQ(steps.seen.back(), "OnDisable");
    EXPECT_EQ(steps.seen.size(), 5u);
}

// The outer object carries two Logged components, and the first switches on an unrelated hierarchy
// from its enable step. That hierarchy must finish, child included, before the second component of
// the outer object gets its turn.
TEST(WorldTest, AnActivationWithinAnotherRunsWholeInPlaceAndTheOuterGoesOnInOrder)
{
    std::vector<std::string> log; // outlives the engine, whose end runs the disable steps
    Engine engine;
    // Call it only for objects that are inactive in the hierarchy. The log pointer is set after
    // AddComponent returns, and on an active object OnEnable would already have run and
    // dereferenced null.
    const auto add = [&](GameObject& object, GameObject* toggles = nullptr, bool toggleTo = true)
    {
        Logged& logged = object.AddComponent<Logged>();
        logged.log = &log;
        logged.toggles = toggles;
        logged.toggleTo = toggleTo;
        return &logged;
    };
    // Parents in the order of the calls, which makes kidA the first child of outer and kidB the
    // second.
    const auto make = [&](const std::string& name, GameObject* parent)
    {
        GameObject& object = engine.CreateObject(name);
        if (parent)
            object.transform().SetParent(&parent->transform());
        return &object;
    };
    GameObject* outer = make("outer", nullptr);
    // Both roots are switched off before any Logged is added, so that nothing wakes while the
    // scene is being built.
    outer->SetActive(false);
    GameObject* inner = make("inner", nullptr);
    inner->SetActive(false);
    GameObject* innerKid = make("innerKid", inner);
    add(*innerKid);
    GameObject* kidA = make("kidA", outer);
    GameObject* kidB = make("kidB", outer);
    add(*outer, inner);       // switches the other hierarchy on from within the walk
    add(*outer, kidB, false); // and its own second child off before the walk reaches it
    add(*inner);
    add(*kidA);
    add(*kidB);

    // Traced: the first component logs "outer on" and activates inner, which logs "inner on" and
    // "innerKid on". The second logs "outer on" and switches kidB off. The walk then reaches the
    // children, where kidA logs and kidB no longer qualifies.
    outer->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"outer on", "inner on", "innerKid on", "outer on", "kidA on"}));
    EXPECT_TRUE(inner->activeInHierarchy());
    EXPECT_FALSE(kidB->activeInHierarchy());

    log.clear();
    // The toggles sit in OnEnable alone, so switching outer off does not undo them: inner is no
    // child of outer and stays on. Having never been enabled, kidB has no "off" entry.
    outer->SetActive(false);
    EXPECT_EQ(log, (std::vector<std::string>{"outer off", "outer off", "kidA off"}));
    EXPECT_TRUE(innerKid->activeInHierarchy());
}

// The parent is moved, turned and scaled at once, so a conversion that left out one of the three
// would show in the numbers.
TEST(WorldTest, SetParentKeepsTheWorldPoseUnlessAskedNotTo)
{
    Engine engine;
    Transform& parent = engine.CreateObject("parent").transform();
    parent.SetPosition({10, 0, 0});
    parent.SetRotation(Quaternion::Euler(0, 90, 0));
    parent.SetLocalScale({2, 2, 2});
    Transform& child = engine.CreateObject("child").transform();
    child.SetPosition({10, 0, 4});
    child.SetLocalScale({4, 4, 4});

    child.SetParent(&parent);
    ExpectWorldNear(child.position(), {10, 0, 4});
    ExpectWorldNear(child.lossyScale(), {4, 4, 4});
    // The local values are what remains once the parent's are taken out. The scale is 4 / 2 = 2,
    // and the offset of 4 along world z shrinks to 2 local units for the same reason.
    ExpectWorldNear(child.localScale(), {2, 2, 2});
    // The parent turned 90 degrees about y: its forward is world +x, so world +z is its local -x.
    ExpectWorldNear(child.localPosition(), {-2, 0, 0});

    Transform& other = engine.CreateObject("other").transform();
    other.SetLocalPosition({1, 0, 0});
    // With false the local pose stays and the world pose follows from it: (1, 0, 0) scaled by 2 is
    // (2, 0, 0), turned 90 degrees about y it is (0, 0, -2), and with the parent's place added
    // (10, 0, -2).
    other.SetParent(&parent, false);
    ExpectWorldNear(other.localPosition(), {1, 0, 0});
    ExpectWorldNear(other.position(), {10, 0, -2});
}

// World values are cached: each move below must reach the descendants read before it, whichever of them
// were read (a holder read alone, one child read, a grandchild read through its parent, one moved in).
TEST(WorldTest, AMoveReachesEveryDescendantWhateverWasReadBefore)
{
    Engine engine;
    Transform& root = engine.CreateObject("root").transform();
    Transform& holder = engine.CreateObject("holder").transform();
    holder.SetParent(&root, false);
    std::vector<Transform*> items;
    // Item i sits at local x = i, so its world x is the root's x plus i. That tells the items
    // apart and shows which one was read.
    for (int i = 0; i < 4; ++i)
    {
        items.push_back(&engine.CreateObject("item").transform());
        items.back()->SetParent(&holder, false);
        items.back()->SetLocalPosition({static_cast<float>(i), 0, 0});
    }
    Transform& leaf = engine.CreateObject("leaf").transform();
    // Under items[2] and raised by 1, the leaf should read as the root's x plus 2, height 1 and
    // the holder's z.
    leaf.SetParent(items[2], false);
    leaf.SetLocalPosition({0, 1, 0});

    root.SetPosition({10, 0, 0});
    ExpectWorldNear(holder.position(), {10, 0, 0}); // the holder fresh, its children stale
    // Comes right after a read of the holder alone: its children have not been read yet and must
    // still see this move when they are.
    root.SetPosition({20, 0, 0});
    ExpectWorldNear(items[0]->position(), {20, 0, 0});
    ExpectWorldNear(items[3]->position(), {23, 0, 0});

    ExpectWorldNear(items[1]->position(), {21, 0, 0}); // one child fresh
    holder.SetLocalPosition({0, 0, 5});
    ExpectWorldNear(items[1]->position(), {21, 0, 5});

    ExpectWorldNear(leaf.position(), {22, 1, 5}); // a grandchild fresh, its parent refreshed through it
    // The leaf was the last one read. The move has to reach it two levels below the holder, and
    // its parent as well: x = 30 + 2 for both.
    root.SetPosition({30, 0, 0});
    ExpectWorldNear(leaf.position(), {32, 1, 5});
    ExpectWorldNear(items[2]->position(), {32, 0, 5});

    Transform& late = engine.CreateObject("late").transform();
    late.SetLocalPosition({0, 2, 0});
    // This read while late is still a root caches world values that the coming change of parent
    // makes wrong.
    ExpectWorldNear(late.position(), {0, 2, 0});
    late.SetParent(items[0], false); // a fresh subtree moved under a holder whose children are stale
    ExpectWorldNear(holder.position(), {30, 0, 5});
    // Nothing has read items[0] since the root was moved to 30, yet late below it must still get
    // this move: x = 40 + 0, y = 0 + 2, z = 5.
    root.SetPosition({40, 0, 0});
    ExpectWorldNear(late.position(), {40, 2, 5});
    ExpectWorldNear(leaf.position(), {42, 1, 5});
}

// The stamp has to be exact both ways: a change that moves the leaf must alter it, and one that
// does not must leave it alone.
TEST(WorldTest, AWorldStampHoldsExactlyWhileTheWorldValuesDo)
{
    Engine engine;
    Transform& root = engine.CreateObject("root").transform();
    Transform& leaf = engine.CreateObject("leaf").transform();
    leaf.SetParent(&root, false);
    leaf.SetLocalPosition({1, 0, 0});
    // Each change is made after the stamp was read, so that the leaf is fresh when it comes.
    const struct
    {
        const char* change;
        std::function<void()> apply;
        // Whether the leaf's world values change, and so whether the stamp must.
        bool moves;
    } cases[] = {
        {"nothing", [] {}, false},
        {"its own place", [&] { leaf.SetLocalPosition({2, 0, 0}); }, true},
        {"its parent's place", [&] { root.SetPosition({0, 0, 3}); }, true},
        {"its parent's turn", [&] { root.SetLocalRotation(Quaternion::Euler(0, 90, 0)); }, true},
        {"its parent's scale", [&] { root.SetLocalScale({2, 2, 2}); }, true},
        {"its own scale", [&] { leaf.SetLocalScale({1, 3, 1}); }, true},
        {"only reads", [&] { (void)root.position(); (void)leaf.rotation(); }, false},
    };
    // The cases share one tree and build on each other. The parent's turn, for instance, moves the
    // leaf because the leaf sits away from the parent's origin by then.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.change);
        const uint32_t before = leaf.WorldStamp();
        c.apply();
        const uint32_t after = leaf.WorldStamp();
        EXPECT_EQ(after != before, c.moves);
        // Asking for the stamp must not advance it, or a caller comparing stamps would see a
        // change at each look.
        EXPECT_EQ(leaf.WorldStamp(), after); // read again, nothing changed
    }
}

// The tree is top, mid, leaf, below in one line, with beside as a second child of mid. The stamp
// is read on leaf, so changes on leaf, mid and top count, and those on beside and below do not.
TEST(WorldTest, AComponentsAboveStampChangesWithAComponentOnTheObjectOrAboveItOnly)
{
    Engine engine;
    GameObject& top = engine.CreateObject("top");
    GameObject& mid = engine.CreateObject("mid");
    GameObject& leaf = engine.CreateObject("leaf");
    GameObject& beside = engine.CreateObject("beside");
    GameObject& below = engine.CreateObject("below");
    mid.transform().SetParent(&top.transform(), false);
    leaf.transform().SetParent(&mid.transform(), false);
    beside.transform().SetParent(&mid.transform(), false);
    below.transform().SetParent(&leaf.transform(), false);
    const struct
    {
        const char* change;
        std::function<void()> apply;
        // Whether the stamp of leaf must differ after the change.
        bool changes;
    } cases[] = {
        {"nothing", [] {}, false},
        {"one added to top", [&] { top.AddComponent<Steps>(); }, true},
        {"one added to mid", [&] { mid.AddComponent<Steps>(); }, true},
        {"one added to itself", [&] { leaf.AddComponent<Steps>(); }, true},
        {"one added beside it", [&] { beside.AddComponent<Steps>(); }, false},
        {"one added below it", [&] { below.AddComponent<Steps>(); }, false},
        {"one taken from top", [&] { engine.world().DestroyImmediate(*top.GetComponent<Steps>()); }, true},
        {"one taken from below it", [&] { engine.world().DestroyImmediate(*below.GetComponent<Steps>()); }, false},
        {"its own taken", [&] { engine.world().DestroyImmediate(*leaf.GetComponent<Steps>()); }, true},
        {"a child made under mid", [&] { engine.CreateObject("new").transform().SetParent(&mid.transform(), false); },
         false},
    };
    // The order of the cases matters: those that take a component away fetch one that an earlier
    // case added and dereference it unchecked. They use DestroyImmediate so that the change is
    // complete before the stamp is read again, without a frame in between.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.change);
        const uint64_t before = leaf.ComponentsAboveStamp();
        c.apply();
        EXPECT_EQ(leaf.ComponentsAboveStamp() != before, c.changes);
    }
}

// Takes children away from the end, the middle and the front, so that a removal that swapped the
// last child into the gap would show in the names.
TEST(WorldTest, MovingOrDestroyingAChildKeepsItsSiblingsInOrder)
{
    Engine engine;
    Transform& parent = engine.CreateObject("parent").transform();
    Transform& other = engine.CreateObject("other").transform();
    std::vector<Transform*> made;
    for (const char* name : {"c0", "c1", "c2", "c3", "c4"})
    {
        made.push_back(&engine.CreateObject(name).transform());
        made.back()->SetParent(&parent, false);
    }
    // Reads the names in the order in which the transform lists its children.
    const auto names = [](const Transform& t)
    {
        std::vector<std::string> seen;
        for (const Transform* child : t.children())
            seen.push_back(child->name());
        return seen;
    };

    // The order of these two moves decides the order under the new parent: c4 arrives first and c1
    // is appended behind it.
    made[4]->SetParent(&other, false);                      // the newest child
    made[1]->SetParent(&other, false);                      // one in the middle
    engine.world().DestroyImmediate(made[0]->gameObject()); // the oldest
    EXPECT_EQ(names(parent), (std::vector<std::string>{"c2", "c3"}));
    EXPECT_EQ(names(other), (std::vector<std::string>{"c4", "c1"}));
    // A null parent makes the transform a root again, and the old parent no longer lists it.
    made[1]->SetParent(nullptr);
    EXPECT_EQ(names(other), (std::vector<std::string>{"c4"}));
    EXPECT_EQ(made[1]->parent(), nullptr);
}

TEST(WorldTest, ParentingUnderADescendantIsRefused)
{
    Engine engine;
    LogCapture log;
    Transform& a = engine.CreateObject("a").transform();
    Transform& b = engine.CreateObject("b").transform();
    b.SetParent(&a);
    // Would close a loop of a under b under a. The call logs an error and leaves both links as
    // they were.
    a.SetParent(&b);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(b.parent(), &a);
    EXPECT_TRUE(log.Contains(LogType::Error, "Cannot parent 'a'"));
}

// The two objects named "title" share a parent, and the hidden one was made first. It thus comes
// first by id and among the children, so when the world returns the other one, that is due to the
// active rule alone.
TEST(WorldTest, FindRulesDifferBetweenWorldAndTransform)
{
    Engine engine;
    World& world = engine.world();
    GameObject& root = world.CreateObject("ui");
    GameObject& panel = world.CreateObject("panel");
    panel.transform().SetParent(&root.transform());
    GameObject& hidden = world.CreateObject("title");
    hidden.transform().SetParent(&panel.transform());
    hidden.SetActive(false);
    GameObject& shown = world.CreateObject("title");
    shown.transform().SetParent(&panel.transform());

    EXPECT_EQ(world.Find("title"), &shown); // active only
    // Without a leading slash the first name may stand at any depth: panel is itself a child of
    // ui.
    EXPECT_EQ(world.Find("panel/title"), &shown);
    EXPECT_EQ(world.Find("/ui/panel/title"), &shown);
    EXPECT_EQ(world.Find("/panel/title"), nullptr);                       // panel is not a root
    EXPECT_EQ(root.transform().Find("panel/title"), &hidden.transform()); // first match, inactive too
    EXPECT_EQ(root.transform().Find("panel/missing"), nullptr);
    EXPECT_EQ(world.Find("nobody"), nullptr);
}

// The marker on second is added before the one on first. The result m1, m2 thus shows that
// look-ups by type follow the ids of the components, while look-ups by tag follow those of the
// objects.
TEST(WorldTest, TagAndTypeLookUpsAreOrderedById)
{
    Engine engine;
    World& world = engine.world();
    GameObject& first = world.CreateObject("first");
    first.tag = "Player";
    GameObject& second = world.CreateObject("second");
    second.tag = "Player";
    GameObject& off = world.CreateObject("off");
    off.tag = "Player";
    off.SetActive(false);
    WorldMarker& m1 = second.AddComponent<WorldMarker>();
    SubMarker& m2 = first.AddComponent<SubMarker>();
    WorldMarker& m3 = off.AddComponent<WorldMarker>();

    EXPECT_EQ(world.FindWithTag("Player"), &first);
    EXPECT_EQ(world.FindAllWithTag("Player"), (std::vector<GameObject*>{&first, &second}));
    EXPECT_EQ(world.FindAllOfType<WorldMarker>(), (std::vector<WorldMarker*>{&m1, &m2}));
    EXPECT_EQ(world.FindAllOfType<WorldMarker>(true), (std::vector<WorldMarker*>{&m1, &m2, &m3}));
}

TEST(WorldTest, ComponentsAreFoundOnSelfChildrenAndParents)
{
    Engine engine;
    GameObject& root = engine.CreateObject("root");
    GameObject& mid = engine.CreateObject("mid");
    mid.transform().SetParent(&root.transform());
    GameObject& leaf = engine.CreateObject("leaf");
    leaf.transform().SetParent(&mid.transform());
    WorldMarker& onRoot = root.AddComponent<WorldMarker>();
    SubMarker& onLeaf = leaf.AddComponent<SubMarker>();
    // Makes leaf inactive in the hierarchy too, so onLeaf turns up in a search through children
    // only when inactive ones are asked for.
    mid.SetActive(false);

    EXPECT_EQ(root.GetComponent<Transform>(), &root.transform());
    EXPECT_EQ(root.GetComponent<WorldMarker>(), &onRoot);
    EXPECT_EQ(leaf.GetComponent<WorldMarker>(), &onLeaf); // is-a
    EXPECT_TRUE(onLeaf.Is<WorldMarker>());
    // With true, Is accepts the exact type only, and a subclass no longer passes.
    EXPECT_FALSE(onLeaf.Is<WorldMarker>(true));
    EXPECT_EQ(root.GetComponentsInChildren<WorldMarker>(), (std::vector<WorldMarker*>{&onRoot}));
    EXPECT_EQ(root.GetComponentsInChildren<WorldMarker>(true), (std::vector<WorldMarker*>{&onRoot, &onLeaf}));
    // The search upwards begins at the object itself, so the nearest match is its own component;
    // the list form goes on to the root, nearest first.
    EXPECT_EQ(leaf.GetComponentInParent<WorldMarker>(true), &onLeaf);
    EXPECT_EQ(onLeaf.GetComponentInParent<SubMarker>(true), &onLeaf);
    EXPECT_EQ(leaf.GetComponentsInParent<WorldMarker>(true), (std::vector<WorldMarker*>{&onLeaf, &onRoot}));
}

// The spawner makes its Counter from within an Update, when the Start phase of that frame is
// already over. The next Step then gives it one Start and one Update in the same frame.
TEST(WorldTest, ABehaviourCreatedInAFrameStartsAndUpdatesFromTheNext)
{
    class Counter final : public Behaviour
    {
    public:
        int starts = 0;
        int updates = 0;
        void Start() override { ++starts; }
        void Update() override { ++updates; }
    };
    class Spawner final : public Behaviour
    {
    public:
        Counter* spawned = nullptr;
        void Update() override
        {
            // Spawns once, so that the pointer keeps naming the Counter made in the first frame.
            if (!spawned)
                spawned = &gameObject().world().CreateObject("spawned").AddComponent<Counter>();
        }
    };
    Engine engine;
    Spawner& spawner = engine.CreateObject("spawner").AddComponent<Spawner>();
    engine.Step(0.1f);
    ASSERT_NE(spawner.spawned, nullptr);
    EXPECT_EQ(spawner.spawned->starts, 0);
    engine.Step(0.1f);
    EXPECT_EQ(spawner.spawned->starts, 1);
    EXPECT_EQ(spawner.spawned->updates, 1);
}

TEST(WorldTest, ABehaviourTakesStepsFromItsStartWhileActiveAndEnabledWithOrWithoutAStepOfItsOwn)
{
    Engine engine;
    Behaviour& plain = engine.CreateObject("plain").AddComponent<WorldMarker>();
    EXPECT_FALSE(plain.takesSteps()); // awake and enabled, not yet started
    engine.Step(0.1f);
    EXPECT_TRUE(plain.takesSteps());
    plain.SetEnabled(false);
    EXPECT_FALSE(plain.takesSteps());
    plain.SetEnabled(true);
    EXPECT_TRUE(plain.takesSteps()); // started once: back at once
    plain.gameObject().SetActive(false);
    EXPECT_FALSE(plain.takesSteps());
    plain.gameObject().SetActive(true);
    EXPECT_TRUE(plain.takesSteps());
    // Switched off before its first Start, it starts only at the first Start phase after it is on again.
    Behaviour& late = engine.CreateObject("late").AddComponent<WorldMarker>();
    // Switched off before any frame has started it, it lets the next Step pass without a Start.
    // Coming back on is then not enough, unlike for plain above, which had already started.
    late.gameObject().SetActive(false);
    engine.Step(0.1f);
    late.gameObject().SetActive(true);
    EXPECT_FALSE(late.takesSteps());
    engine.Step(0.1f);
    EXPECT_TRUE(late.takesSteps());
}

namespace
{
// Null outside the one test that uses it. The behaviours below write through it unchecked, so none
// of them may exist while it is unset.
std::vector<std::string>* updateOrder = nullptr;

class Early final : public Behaviour
{
public:
    void Update() override { updateOrder->push_back("early:" + name()); }
};

// Also records pausing, resuming and quitting, which Early leaves out; a broadcast of these
// therefore shows up in the log for Late alone.
class Late final : public Behaviour
{
public:
    void Update() override { updateOrder->push_back("late:" + name()); }
    void OnQuit() override { updateOrder->push_back("quit:" + name()); }
    void OnPause(bool paused) override { updateOrder->push_back(std::string(paused ? "pause:" : "resume:") + name()); }
};
} // namespace

// The lower order puts Early ahead of Late, which keeps the default, no matter when the objects
// were made.
ZEV_REGISTER_TYPE(Early).ExecutionOrder(-100);
ZEV_REGISTER_TYPE(Late);

TEST(WorldTest, StepsRunByExecutionOrderThenFirstEnabling)
{
    std::vector<std::string> order;
    updateOrder = &order;
    {
        Engine engine;
        engine.CreateObject("1").AddComponent<Late>();
        Late& second = engine.CreateObject("2").AddComponent<Late>();
        // Made last, yet expected first: the execution order is compared before the order of
        // enabling.
        engine.CreateObject("3").AddComponent<Early>();
        second.SetEnabled(false);
        second.SetEnabled(true); // keeps its place: first enabling counts
        engine.Step(0.1f);
        EXPECT_EQ(order, (std::vector<std::string>{"early:3", "late:1", "late:2"}));

        order.clear();
        // The log is cleared before the pause, so it holds the whole sequence: the pause calls,
        // the updates, which still run in a paused step, and the quit calls.
        engine.SetPaused(true);
        engine.RequestQuit();
        engine.Step(0.1f);
        EXPECT_TRUE(engine.HasQuit());
        EXPECT_EQ(order,
                  (std::vector<std::string>{"pause:1", "pause:2", "early:3", "late:1", "late:2", "quit:1", "quit:2"}));
    }
    updateOrder = nullptr;
}

namespace
{
// Set and cleared in the same way as updateOrder, by the two tests of the late step.
std::vector<std::string>* lateOrder = nullptr;

// Starts signed off its late step; the scenario signs it up and off.
class Sometimes final : public Behaviour
{
public:
    // Called after the name is logged, so the entry stands even when the hook signs this behaviour
    // off or others up.
    std::function<void(Sometimes&)> onLate;
    // Signing off in the constructor comes before the first enabling, so the behaviour is never
    // listed for the late step until a test asks for it.
    Sometimes() { WantLateUpdate(false); }
    void Want(bool want) { WantLateUpdate(want); }
    void LateUpdate() override
    {
        lateOrder->push_back(name());
        if (onLate)
            onLate(*this);
    }
};
} // namespace

TEST(WorldTest, ALateStepRunsOnlyWhileWantedAndInItsPlace)
{
    std::vector<std::string> order;
    lateOrder = &order;
    {
        Engine engine;
        Sometimes& a = engine.CreateObject("a").AddComponent<Sometimes>();
        Sometimes& b = engine.CreateObject("b").AddComponent<Sometimes>();
        Sometimes& c = engine.CreateObject("c").AddComponent<Sometimes>();
        engine.Step(0.1f);
        EXPECT_TRUE(order.empty());

        // Signed up in the order c, a but expected to run as a, c: the place comes from the first
        // enabling, in which a was ahead.
        c.Want(true);
        a.Want(true);
        engine.Step(0.1f);
        EXPECT_EQ(order, (std::vector<std::string>{"a", "c"})) << "by first enabling, not by signing up";

        order.clear();
        a.Want(false);
        c.SetEnabled(false);
        c.SetEnabled(true);
        engine.Step(0.1f);
        EXPECT_EQ(order, (std::vector<std::string>{"c"})) << "the wish outlives a disabling";

        order.clear();
        c.Want(false);
        b.Want(true);
        b.onLate = [&](Sometimes& self) { self.Want(false); };
        // Two frames give one entry: in the first, b logs and signs itself off; in the second it
        // is no longer called.
        engine.Step(0.1f);
        engine.Step(0.1f);
        EXPECT_EQ(order, (std::vector<std::string>{"b"})) << "signing off in its own step";
    }
    lateOrder = nullptr;
}

// The places by first enabling are a, caller, b, d, e. When the walk begins only caller and e are
// signed up, so b and d have to be fitted in between them while it is under way.
TEST(WorldTest, SigningUpWithinTheLateWalkRunsWhereTheStepWouldHaveBeen)
{
    std::vector<std::string> order;
    lateOrder = &order;
    {
        Engine engine;
        Sometimes& a = engine.CreateObject("a").AddComponent<Sometimes>();
        Sometimes& caller = engine.CreateObject("caller").AddComponent<Sometimes>();
        Sometimes& b = engine.CreateObject("b").AddComponent<Sometimes>();
        Sometimes& d = engine.CreateObject("d").AddComponent<Sometimes>();
        Sometimes& e = engine.CreateObject("e").AddComponent<Sometimes>();
        engine.Step(0.1f);
        e.Want(true);
        caller.Want(true);
        caller.onLate = [&](Sometimes&)
        {
            a.Want(true); // behind the walk: next frame
            b.Want(true); // ahead of it: this frame
            e.Want(false);
            e.Want(true); // still once
        };
        b.onLate = [&](Sometimes& self)
        {
            d.Want(true); // a joiner's own sign-up
            self.Want(false);
        };
        engine.Step(0.1f);
        // Here a is missing because its place was already passed when it signed up. While b runs,
        // d is still ahead and joins in turn, and e runs once although it was signed off and on
        // again.
        EXPECT_EQ(order, (std::vector<std::string>{"caller", "b", "d", "e"}));

        order.clear();
        // Without this the caller would sign b up again. As it is, b stays signed off from the
        // last frame, while a now runs first, in its own place.
        caller.onLate = nullptr;
        engine.Step(0.1f);
        EXPECT_EQ(order, (std::vector<std::string>{"a", "caller", "d", "e"}));
    }
    lateOrder = nullptr;
}

TEST(WorldTest, DataObjectsWakeAtCreationAndEndWithTheEngine)
{
    // CreateData runs Awake before it returns, when name and log are not set yet, so Awake touches
    // nothing but its own flag. By the time OnDestroy runs the test has filled in both.
    class Paths final : public DataObject
    {
    public:
        std::vector<std::string>* log = nullptr;
        void Awake() override { awake = true; }
        void OnDestroy() override { log->push_back("OnDestroy " + name); }
        bool awake = false;
    };
    // Declared outside the engine's scope because the kept object writes its last entry while the
    // engine is ending.
    std::vector<std::string> log;
    {
        Engine engine;
        Paths& kept = engine.world().CreateData<Paths>();
        kept.name = "kept";
        kept.log = &log;
        EXPECT_TRUE(kept.awake);
        Paths& dropped = engine.world().CreateData<Paths>();
        dropped.name = "dropped";
        dropped.log = &log;
        const Handle<Paths> handle(dropped);
        // Data objects go through the same deferred destruction as scene objects: the entry
        // appears with the next Step, not with this call.
        engine.world().Destroy(dropped);
        engine.Step(0.1f);
        EXPECT_FALSE(handle);
        EXPECT_EQ(log, (std::vector<std::string>{"OnDestroy dropped"}));
    }
    EXPECT_EQ(log, (std::vector<std::string>{"OnDestroy dropped", "OnDestroy kept"}));
}

// The refused 32 leaves the earlier layer in place. The count of exactly one error also shows that
// the valid 5 logged none.
TEST(WorldTest, LayersOutsideTheRangeAreRefused)
{
    Engine engine;
    LogCapture log;
    GameObject& object = engine.CreateObject("o");
    object.SetLayer(5);
    object.SetLayer(32);
    EXPECT_EQ(object.layer(), 5);
    EXPECT_EQ(log.Count(LogType::Error), 1);
}

TEST(WorldTest, StaticResetsRunWhenTheEngineEnds)
{
    // Static so that the reset, a lambda without captures, can reach it.
    static int registered = 0;
    {
        Engine engine;
        // Any value but 0 would do: the reset has to be what brings it back to 0 when the inner
        // scope ends the engine.
        registered = 7;
        Engine::RegisterStaticReset([] { registered = 0; });
    }
    EXPECT_EQ(registered, 0);
}
} // namespace zev
