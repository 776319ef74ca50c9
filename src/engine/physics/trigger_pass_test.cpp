/*
 * Checks which enter, stay and exit events the trigger pass sends, to whom and in what order, by
 * placing sphere colliders at known distances and comparing logged lines such as "weapon:enter
 * unit". The fixture holds an engine and a log that most receivers here write to, and its Step
 * returns the lines of one step alone. Most tests drive the engine; the last two never step it and
 * call Run on passes of their own, to read pair counts or compare kept state with fresh. Pairs
 * carry over from pass to pass, so a step whose result goes unchecked may still set up the next
 * one.
 */
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/trigger_log_testing.h"
#include "engine/physics/trigger_pass.h"
#include "engine/physics/trigger_receiver.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zev
{
namespace
{
using testing::TriggerLog;

// GoogleTest builds a new fixture for each test, so each starts with its own engine and an empty
// log. Instance ids rise in the order objects are made, and the expected lines rely on that order.
class TriggerPassTest : public ::testing::Test
{
protected:
    // The same length that Step passes to the engine. If the two differed, a call to Step could
    // run no pass or several, and expectations of exactly one Stay per pair would fail.
    void SetUp() override { Time::SetFixedStep(0.25f); }

    // Makes an object with a sphere collider, a rigid body if asked for, and a receiver that logs
    // under the object's name. By the distances the tests use, two such spheres overlap when 0.8
    // apart and do not when 1.6 apart.
    GameObject& Make(const std::string& name, Vector3 at, bool trigger, bool body)
    {
        GameObject& object = engine.CreateObject(name);
        object.transform().SetPosition(at);
        object.AddComponent<SphereCollider>().isTrigger = trigger;
        if (body)
        {
            // Kinematic and without gravity, so the step leaves the object where the test put it
            // and distances change only when a test changes them.
            auto& b = object.AddComponent<Rigidbody>();
            b.SetKinematic(true);
            b.useGravity = false;
        }
        // The receiver keeps a pointer to the fixture's log, so lines from different objects land
        // in one list and their order across objects can be compared.
        object.AddComponent<TriggerLog>().log = &log;
        return object;
    }

    // Runs one step and returns a copy of what was logged during it. The log is emptied first, so
    // a line from an earlier step cannot satisfy a later expectation.
    std::vector<std::string> Step()
    {
        log.clear();
        engine.Step(0.25f); // one fixed step
        return log;
    }

    Engine engine;
    std::vector<std::string> log;
};
} // namespace

// Takes one pair through its whole life, then ends it in each of the ways that give no Exit. The
// weapon is made first, has the lower id and so is logged first in each pair of lines.
TEST_F(TriggerPassTest, EnterStayAndExitFollowTheOverlapInPairOrder)
{
    GameObject& weapon = Make("weapon", {0, 0, 0}, true, true);
    // 5 apart at first; with the weapon at 4.5 they are 0.5 apart and overlap. The unit has
    // neither trigger nor body, so the weapon supplies both.
    GameObject& unit = Make("unit", {5, 0, 0}, false, false);
    EXPECT_TRUE(Step().empty());
    weapon.transform().SetPosition({4.5f, 0, 0}); // teleported in
    EXPECT_EQ(Step(), (std::vector<std::string>{"weapon:enter unit", "unit:enter weapon"}));
    EXPECT_EQ(Step(), (std::vector<std::string>{"weapon:stay unit", "unit:stay weapon"}));
    weapon.transform().SetPosition({0, 0, 0});
    EXPECT_EQ(Step(), (std::vector<std::string>{"weapon:exit unit", "unit:exit weapon"}));
    EXPECT_TRUE(Step().empty());

    // Ended by disabling: no exit; enabled again while overlapping: a new enter.
    weapon.transform().SetPosition({4.5f, 0, 0});
    // Not checked, but needed: it enters the pair again, so that disabling the unit's collider
    // ends a standing pair and not one that was already over.
    Step();
    unit.GetComponent<Collider>()->SetEnabled(false);
    EXPECT_TRUE(Step().empty());
    unit.GetComponent<Collider>()->SetEnabled(true);
    EXPECT_EQ(Step(), (std::vector<std::string>{"weapon:enter unit", "unit:enter weapon"}));
    // Ended by deactivation or destruction: no exit either.
    unit.SetActive(false);
    EXPECT_TRUE(Step().empty());
    unit.SetActive(true);
    // Enters the pair once more after the reactivation, so that the destruction below has a pair
    // to end.
    Step();
    // Only the collider goes; the unit's object and its receiver remain. The empty log therefore
    // shows that neither side is sent an Exit.
    engine.world().DestroyImmediate(*unit.GetComponent<Collider>());
    EXPECT_TRUE(Step().empty());
}

// Varies one condition at a time on two spheres that are always 0.5 apart. Since the overlap is
// given, whether anything fires depends on the condition alone.
TEST_F(TriggerPassTest, APairNeedsATriggerABodyAndCollidingLayers)
{
    struct Case
    {
        const char* what;
        bool trigger;
        bool body;
        bool ignoreLayers;
        bool fires;
    };
    // The last four values are trigger, body, ignoreLayers and fires. They apply to a, while b is
    // never a trigger and never has a body, so a false for a means that the pair lacks it
    // altogether.
    const Case cases[] = {
        {"trigger with a body", true, true, false, true},
        {"no trigger", false, true, false, false},
        {"no body on either side", true, false, false, false},
        {"layers that ignore each other", true, true, true, false},
    };
    int32_t index = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The index is raised before use, so the rounds lie at x = 100, 200, 300 and 400.
        const float x = 100.0f * static_cast<float>(++index);
        GameObject& a = Make("a", {x, 0, 0}, c.trigger, c.body);
        GameObject& b = Make("b", {x + 0.5f, 0, 0}, false, false);
        a.SetLayer(12);
        b.SetLayer(13);
        // Set on each round, to false as well as to true, so a round does not depend on what the
        // one before it left.
        Physics::IgnoreLayerCollision(12, 13, c.ignoreLayers);
        EXPECT_EQ(!Step().empty(), c.fires);
        engine.world().DestroyImmediate(a);
        engine.world().DestroyImmediate(b);
    }
}

// Events must come out by id even where a sweep along z would meet the colliders in the opposite
// order.
TEST_F(TriggerPassTest, PairsGoByIdWhereverTheCollidersLie)
{
    // Created far end first, so their ids run against their places along the axis the pass sweeps.
    Make("far", {0, 0, 1.6f}, true, true);
    Make("mid", {0, 0, 0.8f}, true, true);
    GameObject& near = Make("near", {0, 0, 0}, true, true);
    Make("apart", {0, 0, 30}, true, true);
    // Neighbours are 0.8 apart and overlap, while far and near are 1.6 apart and do not. That
    // leaves the pairs (far, mid) and (mid, near), in that order, with the earlier made side first
    // in each.
    EXPECT_EQ(Step(), (std::vector<std::string>{"far:enter mid", "mid:enter far", "mid:enter near", "near:enter mid"}));
    // At z = 1.2 near is 0.4 from both others. Its new pair with far sorts between the two
    // standing ones, so an Enter appears between Stays: events follow pair order and are not
    // grouped by kind.
    near.transform().SetPosition({0, 0, 1.2f}); // now it meets the far one too
    EXPECT_EQ(Step(), (std::vector<std::string>{"far:stay mid", "mid:stay far", "far:enter near", "near:enter far",
                                                "mid:stay near", "near:stay mid"}));
}

// Guards the reuse of shapes between passes: a change that is missed would leave the old shape in
// use, and the expected Enter would not come.
TEST_F(TriggerPassTest, AShapeKeptFromPassToPassFollowsEveryChangeThatMovesOrResizesIt)
{
    // Each change is made after two passes that saw the pair apart, so the shapes were kept.
    struct Case
    {
        const char* what;
        void (*change)(GameObject& holder, GameObject& trigger, float x);
    };
    // In each case the trigger starts at x and the unit at x + 5. The moves bring the trigger to x
    // + 4.5, leaving 0.5 between them; the radius of 5 and the tenfold scale leave it in place and
    // make it reach the unit.
    const Case cases[] = {
        {"its parent moved",
         [](GameObject& holder, GameObject&, float x) { holder.transform().SetPosition({x + 4.5f, 0, 0}); }},
        {"its parent grew",
         [](GameObject& holder, GameObject&, float) { holder.transform().SetLocalScale({10, 10, 10}); }},
        {"its radius grew, nothing moved",
         [](GameObject&, GameObject& trigger, float) { trigger.GetComponent<SphereCollider>()->radius = 5; }},
        {"its center moved, nothing else",
         [](GameObject&, GameObject& trigger, float) { trigger.GetComponent<SphereCollider>()->center = {4.5f, 0, 0}; }},
        {"it went under a parent that stands by the other",
         [](GameObject&, GameObject& trigger, float x)
         {
             GameObject& near = trigger.world().CreateObject("near");
             near.transform().SetPosition({x + 4.5f, 0, 0});
             // With false the local position is kept, so the trigger's {0, 0, 0} now means the new
             // parent's place at x + 4.5. Keeping the world pose instead would leave it 5 away and
             // nothing would enter.
             trigger.transform().SetParent(&near.transform(), false);
         }},
    };
    int32_t index = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const float x = 100.0f * static_cast<float>(++index);
        GameObject& holder = engine.CreateObject("holder");
        holder.transform().SetPosition({x, 0, 0});
        GameObject& trigger = Make("trigger", {0, 0, 0}, true, true);
        trigger.transform().SetParent(&holder.transform(), false);
        GameObject& unit = Make("unit", {x + 5, 0, 0}, false, false);
        EXPECT_TRUE(Step().empty());
        EXPECT_TRUE(Step().empty());
        c.change(holder, trigger, x);
        EXPECT_EQ(Step(), (std::vector<std::string>{"trigger:enter unit", "unit:enter trigger"}));
        // Asked for only now, since the last case has moved the trigger from holder to near. There
        // holder is a separate object and is destroyed on its own; in the other cases it is the
        // parent, which has been destroyed already.
        GameObject& parent = trigger.transform().parent()->gameObject();
        engine.world().DestroyImmediate(unit);
        engine.world().DestroyImmediate(parent);
        if (&parent != &holder)
            engine.world().DestroyImmediate(holder);
    }
}

// The objects heard are those from the collider's own up to the one with its body, so adding or
// removing a component anywhere on that path must change who is sent the next event, though the
// pair itself stands.
TEST_F(TriggerPassTest, ReceiversKeptFromPassToPassFollowTheComponentsOfTheColliderAndItsBody)
{
    // The trigger is a child of the body's object: both objects' receivers hear it.
    GameObject& body = engine.CreateObject("body");
    auto& rigid = body.AddComponent<Rigidbody>();
    rigid.SetKinematic(true);
    rigid.useGravity = false;
    GameObject& blade = engine.CreateObject("blade");
    blade.transform().SetParent(&body.transform(), false);
    blade.AddComponent<SphereCollider>().isTrigger = true;
    Make("unit", {0.5f, 0, 0}, false, false);
    // Neither blade nor body has a receiver yet, so only the unit's side is logged. It names
    // blade, the object with the collider, and not the body's object.
    EXPECT_EQ(Step(), (std::vector<std::string>{"unit:enter blade"}));

    auto& bodyLog = body.AddComponent<TriggerLog>();
    bodyLog.log = &log;
    EXPECT_EQ(Step(), (std::vector<std::string>{"body:stay unit", "unit:stay blade"})) << "added to the body";
    auto& bladeLog = blade.AddComponent<TriggerLog>();
    bladeLog.log = &log;
    // Within one side the collider's own object is sent to before the body's, and both before the
    // other side of the pair.
    EXPECT_EQ(Step(), (std::vector<std::string>{"blade:stay unit", "body:stay unit", "unit:stay blade"}));
    engine.world().DestroyImmediate(bodyLog);
    EXPECT_EQ(Step(), (std::vector<std::string>{"blade:stay unit", "unit:stay blade"})) << "taken from the body";
    // A body on the blade's own object: the parent's receivers no longer hear it.
    body.AddComponent<TriggerLog>().log = &log;
    // The nearest body counts: with one on blade itself the path ends there, and the receiver just
    // put on the parent hears nothing until this body is gone.
    auto& own = blade.AddComponent<Rigidbody>();
    own.SetKinematic(true);
    own.useGravity = false;
    EXPECT_EQ(Step(), (std::vector<std::string>{"blade:stay unit", "unit:stay blade"}));
    engine.world().DestroyImmediate(own);
    EXPECT_EQ(Step(), (std::vector<std::string>{"blade:stay unit", "body:stay unit", "unit:stay blade"}));
    // Out from under the body: no body on either side, so the pair ends.
    blade.transform().SetParent(nullptr, true);
    // The world pose was kept, so the spheres still overlap and the pair ends for want of a body.
    // Unlike disabling or destruction, this does send an Exit. The receiver on body is no longer
    // above blade and hears none of it.
    EXPECT_EQ(Step(), (std::vector<std::string>{"blade:exit unit", "unit:exit blade"}));
}

// The change of parent is made on mid, so blade's own parent stays the same. A check of the
// collider's direct parent or pose alone would miss that its body has changed.
TEST_F(TriggerPassTest, ABodyFollowsAChangeOfParentHigherUpWhileTheColliderStaysPut)
{
    // blade under mid; the body's object is elsewhere until mid is put under it, blade's pose unchanged throughout.
    GameObject& body = engine.CreateObject("body");
    auto& rigid = body.AddComponent<Rigidbody>();
    rigid.SetKinematic(true);
    rigid.useGravity = false;
    GameObject& mid = engine.CreateObject("mid");
    GameObject& blade = engine.CreateObject("blade");
    blade.transform().SetParent(&mid.transform(), false);
    blade.AddComponent<SphereCollider>().isTrigger = true;
    blade.AddComponent<TriggerLog>().log = &log;
    Make("unit", {0.5f, 0, 0}, false, false);
    EXPECT_TRUE(Step().empty()) << "no body on either side";
    // A second pass without a body, so that the next change has to overturn an answer kept from
    // before and not merely a first look.
    EXPECT_TRUE(Step().empty());
    mid.transform().SetParent(&body.transform(), false);
    EXPECT_EQ(Step(), (std::vector<std::string>{"blade:enter unit", "unit:enter blade"}));
    EXPECT_EQ(Step(), (std::vector<std::string>{"blade:stay unit", "unit:stay blade"}));
    mid.transform().SetParent(nullptr, false);
    EXPECT_EQ(Step(), (std::vector<std::string>{"blade:exit unit", "unit:exit blade"}));
}
namespace
{
/// Logs what it is sent as "<tag>:<event>", having said which events it hears.
template <uint8_t Events> class PickyReceiver final : public Behaviour, public TriggerReceiver
{
public:
    PickyReceiver() : TriggerReceiver(Events) {}
    std::vector<std::string>* log = nullptr;
    std::string tag;
    void OnTriggerEnter(Collider&) override { log->push_back(tag + ":enter"); }
    void OnTriggerStay(Collider&) override { log->push_back(tag + ":stay"); }
    void OnTriggerExit(Collider&) override { log->push_back(tag + ":exit"); }
};

// Fills in log and tag straight after the component is added. The callbacks use log unchecked, so
// this must happen before the next step.
template <uint8_t Events> void AddPicky(GameObject& object, std::vector<std::string>& log, const std::string& tag)
{
    auto& receiver = object.AddComponent<PickyReceiver<Events>>();
    receiver.log = &log;
    receiver.tag = tag;
}
} // namespace

// Puts a choosy receiver beside one that hears all on the same collider: filtering for the first
// must not cost the second any event.
TEST_F(TriggerPassTest, AReceiverIsSentOnlyTheEventsItSaidItHearsBesideOneThatHearsAll)
{
    using R = TriggerReceiver;
    // Pairs the AddPicky instance for one set of events with the lines that receiver should log.
    // The set is a template argument, so it is chosen here through a function pointer.
    struct Case
    {
        void (*add)(GameObject&, std::vector<std::string>&, const std::string&);
        std::vector<std::string> got; // over an enter, two stays and an exit
    };
    const std::vector<Case> cases{
        {&AddPicky<R::HearsEnter>, {"picky:enter"}},
        {&AddPicky<R::HearsStay>, {"picky:stay", "picky:stay"}},
        {&AddPicky<R::HearsExit>, {"picky:exit"}},
        {&AddPicky<R::HearsEnter | R::HearsExit>, {"picky:enter", "picky:exit"}},
        {&AddPicky<0>, {}},
    };
    struct Weapon
    {
        GameObject* object;
        std::vector<std::string> picky;
        std::vector<std::string> all;
    };
    // Given its full size at once because the receivers keep pointers to the picky and all lists
    // inside the elements. Growing it later could move the elements and leave those pointers
    // dangling.
    std::vector<Weapon> weapons(cases.size());
    for (size_t i = 0; i < cases.size(); ++i)
    {
        // Each case its own pair, far from the others.
        const float x = 100.0f * static_cast<float>(i);
        Weapon& w = weapons[i];
        w.object = &engine.CreateObject("weapon");
        w.object->transform().SetPosition({x + 4.5f, 0, 0});
        w.object->AddComponent<SphereCollider>().isTrigger = true;
        auto& body = w.object->AddComponent<Rigidbody>();
        body.SetKinematic(true);
        body.useGravity = false;
        // The picky one first on the object: the one that hears everything must still be sent everything.
        cases[i].add(*w.object, w.picky, "picky");
        AddPicky<R::HearsAll>(*w.object, w.all, "all");
        GameObject& unit = engine.CreateObject("unit");
        unit.transform().SetPosition({x + 5, 0, 0});
        unit.AddComponent<SphereCollider>();
    }
    // The weapons start 0.5 from their units, so these three steps give an Enter and two Stays.
    // Step clears only the fixture's log; the lists in weapons go on collecting.
    for (int32_t step = 0; step < 3; ++step)
        Step();
    // Takes each weapon back to 5 from its unit, so the fourth step gives the Exit.
    for (size_t i = 0; i < cases.size(); ++i)
        weapons[i].object->transform().SetPosition({100.0f * static_cast<float>(i), 0, 0});
    Step();
    for (size_t i = 0; i < cases.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(weapons[i].picky, cases[i].got);
        EXPECT_EQ(weapons[i].all, (std::vector<std::string>{"all:enter", "all:stay", "all:stay", "all:exit"}));
    }
}
} // namespace zev

namespace zev
{
namespace
{
/// Hears its Enter only, and then gives each listed object a receiver that hears everything.
class Giver final : public Behaviour, public TriggerReceiver
{
public:
    Giver() : TriggerReceiver(HearsEnter) {}
    void OnTriggerEnter(Collider& other) override
    {
        log->push_back("giver:enter " + other.name());
        for (GameObject* o : to)
            o->AddComponent<TriggerLog>().log = log;
        // Emptied once used, so a later Enter would not give the same objects a second receiver.
        to.clear();
    }
    std::vector<GameObject*> to;
    std::vector<std::string>* log = nullptr;
};

// Fixes when a receiver added in mid-pass begins to hear: it depends on whether its collider has
// already been sent to in that pass.
TEST_F(TriggerPassTest, AReceiverAddedDuringAPassHearsTheStaysOfCollidersNotYetSentToInItAndTheRestFromTheNext)
{
    // In pair order: (before, held), the giver's pair, (after, held). No side of the Stays hears them at first.
    const auto plain = [&](const char* name, Vector3 at) -> GameObject&
    {
        GameObject& o = engine.CreateObject(name);
        o.transform().SetPosition(at);
        o.AddComponent<SphereCollider>();
        return o;
    };
    // Ids follow the order of creation: before, giver, mate, after, held. The giver's pair thus
    // falls between held's two pairs. The spheres before and after are no pair of their own, as
    // neither is a trigger.
    plain("before", {-0.5f, 0, 0});
    GameObject& giver = engine.CreateObject("giver");
    giver.transform().SetPosition({20, 0, 0});
    giver.AddComponent<SphereCollider>().isTrigger = true;
    auto& body = giver.AddComponent<Rigidbody>();
    body.SetKinematic(true);
    body.useGravity = false;
    auto& gives = giver.AddComponent<Giver>();
    gives.log = &log;
    plain("mate", {30, 0, 0});
    GameObject& after = plain("after", {0.5f, 0, 0});
    GameObject& held = engine.CreateObject("held");
    held.AddComponent<SphereCollider>().isTrigger = true;
    auto& heldBody = held.AddComponent<Rigidbody>();
    heldBody.SetKinematic(true);
    heldBody.useGravity = false;
    // Three passes with nobody to hear the Stays, so that the lack of receivers on held and after
    // is what the pass has kept.
    for (int32_t step = 0; step < 3; ++step)
        EXPECT_EQ(Step(), std::vector<std::string>{});

    // The giver's Enter comes after held was sent its Stay with before, and before after was sent anything.
    gives.to = {&held, &after};
    giver.transform().SetPosition({29.5f, 0, 0});
    // held was sent to with before and had no receivers then, so it stays silent for the rest of
    // this pass, even with after. That collider is first sent to after the Giver's callback, so
    // its new receiver hears at once.
    EXPECT_EQ(Step(), (std::vector<std::string>{"giver:enter mate", "after:stay held"}));
    EXPECT_EQ(Step(), (std::vector<std::string>{"held:stay before", "after:stay held", "held:stay after"}));
}
} // namespace

// Near 3e38 neighbouring floats lie about 2e31 apart, so adding a radius to x changes nothing
// there, and a little more room would pass the largest float, about 3.4e38. The overlap is decided
// on z, where the distances stay small.
TEST_F(TriggerPassTest, PairsNearTheEdgesOfTheFloatsAreFoundAsNearTheOrigin)
{
    // The grid's cells are laid over the ground the boxes cover, with room to spare: none where that would leave the
    // floats.
    for (const float far : {0.0f, 3.0e38f, -3.0e38f})
    {
        SCOPED_TRACE(far);
        GameObject& weapon = Make("weapon", {far, 0, 1}, true, true);
        // Placed far off on both ground axes, so the covered ground is huge in x and z while
        // weapon and other stand 4 apart.
        GameObject& unit = Make("unit", {100, 0, -far}, false, false);
        GameObject& other = Make("other", {far, 0, 5}, false, false);
        EXPECT_TRUE(Step().empty());
        unit.transform().SetPosition({far, 0, 1.5f});
        EXPECT_EQ(Step(), (std::vector<std::string>{"weapon:enter unit", "unit:enter weapon"}));
        other.transform().SetPosition({far, 0, 0.5f});
        EXPECT_EQ(Step(), (std::vector<std::string>{"weapon:stay unit", "unit:stay weapon", "weapon:enter other",
                                                    "other:enter weapon"}));
        for (GameObject* object : {&weapon, &unit, &other})
            engine.world().DestroyImmediate(*object);
        Step();
    }
}
// Compares one long-lived pass with a new one after every change. The poses of blade and unit
// hold, 0.5 apart, so differences can come only from the kept bodies, receivers and pairs.
TEST_F(TriggerPassTest, AKeptRecordAnswersAsAFreshOneWhileTheChainAboveItsColliderChanges)
{
    // blade (the trigger) under mid under body (the rigid body) under top; unit is the other side. After each change
    // a pass that kept its records from pass to pass hears and pairs as one made afresh: the kept pass's enters and
    // stays are the fresh pass's enters.
    GameObject& top = engine.CreateObject("top");
    GameObject& body = engine.CreateObject("body");
    body.transform().SetParent(&top.transform(), false);
    const auto addBody = [](GameObject& object) -> Rigidbody&
    {
        auto& b = object.AddComponent<Rigidbody>();
        b.SetKinematic(true);
        b.useGravity = false;
        return b;
    };
    addBody(body);
    GameObject& mid = engine.CreateObject("mid");
    mid.transform().SetParent(&body.transform(), false);
    GameObject& blade = engine.CreateObject("blade");
    blade.transform().SetParent(&mid.transform(), false);
    blade.AddComponent<SphereCollider>().isTrigger = true;
    blade.AddComponent<TriggerLog>().log = &log;
    GameObject& unit = Make("unit", {0.5f, 0, 0}, false, false);
    // A line of objects longer than a kept chain, to put between blade and body.
    std::vector<GameObject*> line;
    // link0 is the top and link8 the bottom. Once inserted, the path up from blade is mid, link8
    // to link0, body, top.
    for (int i = 0; i < 9; ++i)
    {
        line.push_back(&engine.CreateObject("link" + std::to_string(i)));
        if (i > 0)
            line[static_cast<size_t>(i)]->transform().SetParent(&line[static_cast<size_t>(i) - 1]->transform(), false);
    }
    const auto logOf = [](GameObject& object) { return object.GetComponent<TriggerLog>(); };
    // Dereferences its argument, so the component must exist. The order of the changes below sees
    // to that: a receiver or body is dropped only after an earlier step has added it.
    const auto drop = [this](Component* c) { engine.world().DestroyImmediate(*c); };
    // Applied in turn to the same objects, each on top of those before it. Moving or removing an
    // entry changes the scene for all that follow.
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"nothing", [] {}},
        {"a child added to blade",
         [&] { engine.CreateObject("child").transform().SetParent(&blade.transform(), false); }},
        {"a receiver on mid", [&] { mid.AddComponent<TriggerLog>().log = &log; }},
        {"a receiver on body", [&] { body.AddComponent<TriggerLog>().log = &log; }},
        {"a component elsewhere", [&] { unit.AddComponent<BoxCollider>().SetEnabled(false); }},
        {"a receiver on top", [&] { top.AddComponent<TriggerLog>().log = &log; }},
        {"the body taken from body", [&] { drop(body.GetComponent<Rigidbody>()); }},
        {"a body on mid", [&] { addBody(mid); }},
        {"the body taken from mid", [&] { drop(mid.GetComponent<Rigidbody>()); }},
        {"a body on top", [&] { addBody(top); }},
        {"a body on body again", [&] { addBody(body); }},
        {"the receiver taken from body", [&] { drop(logOf(body)); }},
        {"a receiver on body again", [&] { body.AddComponent<TriggerLog>().log = &log; }},
        {"mid out from under body", [&] { mid.transform().SetParent(nullptr, true); }},
        {"mid under top", [&] { mid.transform().SetParent(&top.transform(), true); }},
        {"mid back under body", [&] { mid.transform().SetParent(&body.transform(), true); }},
        {"the line between mid and body", [&]
         {
             line.front()->transform().SetParent(&body.transform(), true);
             mid.transform().SetParent(&line.back()->transform(), true);
         }},
        {"nothing, the chain too long", [] {}},
        {"the receiver taken from body, the chain too long", [&] { drop(logOf(body)); }},
        {"a receiver on body, the chain too long", [&] { body.AddComponent<TriggerLog>().log = &log; }},
        {"a body on a link", [&] { addBody(*line[4]); }},
        {"a receiver on that link", [&] { line[4]->AddComponent<TriggerLog>().log = &log; }},
        {"mid back under body, out of the line", [&] { mid.transform().SetParent(&body.transform(), true); }},
        {"the receiver taken from blade", [&] { drop(logOf(blade)); }},
        {"body out from under top", [&] { body.transform().SetParent(nullptr, true); }},
        {"the body taken from body, top's left above nothing", [&] { drop(body.GetComponent<Rigidbody>()); }},
    };
    // The disabled box added to unit is left out here, so that change touches components without
    // altering the list given to the pass.
    const auto collidersNow = [&]
    {
        std::vector<Collider*> out;
        for (GameObject* object : {&blade, &unit})
            for (Collider* c : object->GetComponents<Collider>())
                if (c->enabled())
                    out.push_back(c);
        std::sort(out.begin(), out.end(),
                  [](const Collider* a, const Collider* b) { return a->InstanceId() < b->InstanceId(); });
        return out;
    };
    // The kept pass's exits left out, its enters and stays as touches; the fresh pass has only enters.
    const auto touches = [this](detail::TriggerPass& pass, const std::vector<Collider*>& colliders)
    {
        log.clear();
        // Run gets neither moved nor changes, so any transform may have changed and the list is
        // read whole. What is under test is the rest of what a pass keeps.
        pass.Run(colliders);
        std::vector<std::string> out;
        // Works on copies, as the line is rewritten in place: "blade:stay unit" becomes
        // "blade:touch unit". An Exit matches neither event and is not carried over.
        for (std::string line : log)
        {
            for (const char* event : {":enter ", ":stay "})
                if (const size_t at = line.find(event); at != std::string::npos)
                {
                    out.push_back(line.replace(at, std::strlen(event), ":touch "));
                    break;
                }
        }
        return out;
    };
    detail::TriggerPass kept;
    for (const auto& [what, change] : changes)
    {
        SCOPED_TRACE(what);
        change();
        const std::vector<Collider*> colliders = collidersNow();
        // Stored before the fresh pass runs, since touches clears the shared log each time.
        const std::vector<std::string> got = touches(kept, colliders);
        // Made anew for each change, so it remembers no pairs and reports each overlap as an
        // Enter.
        detail::TriggerPass fresh;
        EXPECT_EQ(got, touches(fresh, colliders));
        EXPECT_EQ(kept.PairCount(), fresh.PairCount());
    }
}

// Pairs in which neither side changed may stand without a new test, so this checks that such a
// pair still ends when a side leaves the list, and that its neighbours are not disturbed.
TEST_F(TriggerPassTest, AStandingPairWhoseStillSideIsDestroyedOrSwitchedOffEndsWithoutAnExitWhileTheOthersStand)
{
    // A weapon among units, none of them moving: every pair stands pass after pass with neither side changing, and
    // of the receivers only c's hears Stay.
    GameObject& weapon = Make("weapon", {0, 0, 0}, true, true);
    std::vector<GameObject*> units;
    // The units stand at x = 0.2, 0.4, 0.6 and 0.8, all within reach of the weapon. They overlap
    // one another too, but none is a trigger, so there are four pairs.
    for (const char* name : {"a", "b", "c", "d"})
        units.push_back(&Make(name, {0.2f * static_cast<float>(units.size() + 1), 0, 0}, false, false));
    // Swaps the object's logging receiver for one of the other kind, removing whichever is there
    // first so that no event is logged twice.
    const auto hearStays = [this](GameObject& object, bool hear)
    {
        if (auto* all = object.GetComponent<TriggerLog>())
            engine.world().DestroyImmediate(*all);
        if (auto* some = object.GetComponent<testing::EnterExitLog>())
            engine.world().DestroyImmediate(*some);
        if (hear)
            object.AddComponent<TriggerLog>().log = &log;
        else
            object.AddComponent<testing::EnterExitLog>().log = &log;
    };
    for (GameObject* object : {&weapon, units[0], units[1], units[3]})
        hearStays(*object, false);
    detail::TriggerPass pass;
    const auto run = [&]
    {
        log.clear();
        // Read again for each run, so that colliders destroyed or switched off since the last one
        // are no longer in the list.
        const std::vector<Collider*> colliders = detail::PhysicsRegistry::Colliders();
        pass.Run(colliders);
        return log;
    };
    using Log = std::vector<std::string>;
    EXPECT_EQ(run(), (Log{"weapon:enter a", "a:enter weapon", "weapon:enter b", "b:enter weapon", "weapon:enter c",
                          "c:enter weapon", "weapon:enter d", "d:enter weapon"}));
    EXPECT_EQ(run(), Log{"c:stay weapon"});
    EXPECT_EQ(pass.PairCount(), 4u);
    // Destroys a whole object, then below only a collider, then merely disables one. Each time the
    // count falls by one, from 4 to 1, and c's Stay is the only line.
    engine.world().DestroyImmediate(*units[1]);
    EXPECT_EQ(run(), Log{"c:stay weapon"});
    EXPECT_EQ(pass.PairCount(), 3u);
    engine.world().DestroyImmediate(*units[3]->GetComponent<Collider>());
    EXPECT_EQ(run(), Log{"c:stay weapon"});
    EXPECT_EQ(pass.PairCount(), 2u);
    units[0]->GetComponent<Collider>()->SetEnabled(false);
    EXPECT_EQ(run(), Log{"c:stay weapon"});
    EXPECT_EQ(pass.PairCount(), 1u);
    units[0]->GetComponent<Collider>()->SetEnabled(true);
    // The pair with a was dropped while its collider was off, so it begins again with an Enter,
    // while c's pair goes on undisturbed.
    EXPECT_EQ(run(), (Log{"weapon:enter a", "a:enter weapon", "c:stay weapon"}));
    // Receivers traded while both sides stay put: the pair's Stays go where they are heard now.
    hearStays(*units[0], true);
    hearStays(*units[2], false);
    EXPECT_EQ(run(), Log{"a:stay weapon"});
    EXPECT_EQ(run(), Log{"a:stay weapon"});
    weapon.transform().SetPosition({10, 0, 0});
    // Both receiver kinds hear an Exit, so all sides log one although only a was hearing Stays.
    // The pairs of b and d ended earlier and add nothing.
    EXPECT_EQ(run(), (Log{"weapon:exit a", "a:exit weapon", "weapon:exit c", "c:exit weapon"}));
    EXPECT_EQ(pass.PairCount(), 0u);
}
} // namespace zev
