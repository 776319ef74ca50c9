/*
 * Runs the physics queries, the fixed step, trigger callbacks and character moves on small scenes,
 * and compares the results with distances worked out by hand or by a slower reference. Each test
 * makes its own Engine first; the Physics calls take no engine argument, so the scene has to stand
 * before they are asked. Gravity, the fixed step and the layer matrix are likewise set only after
 * the engine exists. Two helpers place boxes and upright walkers and hand back the component,
 * which the tests then adjust in place. The later tests hold quick paths to a plain answer:
 * any-hit to nearest hit, a cast to a step-by-step search, a kept shape to one made afresh.
 */
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shapes.h"
#include "engine/physics/trigger_receiver.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/world.h"

#include <array>
#include <bit>
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace zev
{
namespace
{
// The box is centred on the given position, so a face lies half a size away: the default size at z
// 5 has its near face at z 4.5. Most expected distances below start from that. The returned
// reference dies with the component, so it must not be used after a DestroyImmediate.
BoxCollider& AddBox(Engine& engine, std::string name, Vector3 at, Vector3 size = {1, 1, 1})
{
    GameObject& object = engine.CreateObject(std::move(name));
    object.transform().SetPosition(at);
    auto& box = object.AddComponent<BoxCollider>();
    box.size = size;
    return box;
}

// Keeps the order of the colliders, so comparing names also checks the order a query promises, and
// a failure prints names instead of addresses.
std::vector<std::string> Names(const std::vector<Collider*>& colliders)
{
    std::vector<std::string> out;
    for (const Collider* c : colliders)
        out.push_back(c->name());
    return out;
}
} // namespace

// The far box is made first, so an answer that merely took the first collider made would fail. The
// near one is 2 deep around z 5, which puts its face at z 4 and its normal back towards the ray.
TEST(PhysicsTest, RaycastGivesTheNearestHitWithPointNormalAndTransform)
{
    Engine engine;
    AddBox(engine, "far", {0, 0, 10});
    auto& nearBox = AddBox(engine, "near", {0, 0, 5}, {2, 2, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.collider, &nearBox);
    EXPECT_EQ(hit.transform(), &nearBox.transform());
    EXPECT_FLOAT_EQ(hit.distance, 4);
    EXPECT_TRUE(hit.point == Vector3(0, 0, 4));
    EXPECT_TRUE(hit.normal == Vector3(0, 0, -1));
    // Shorter than the distance to the face: no hit; behind the origin: no hit.
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), 3.9f));
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, -1})));
}

// The three shapes stand 20 apart along x, so no ray in the table can meet a shape other than the
// one its case is about.
TEST(PhysicsTest, EachShapeIsHitWhereItsSurfaceIs)
{
    Engine engine;
    struct Case
    {
        const char* what;
        Ray ray;
        float distance; // negative: a miss
    };
    GameObject& sphere = engine.CreateObject("sphere");
    sphere.transform().SetPosition({0, 0, 10});
    sphere.transform().SetLocalScale({1, 3, 1}); // the largest axis scales the radius
    sphere.AddComponent<SphereCollider>().radius = 1;
    GameObject& capsule = engine.CreateObject("capsule");
    capsule.transform().SetPosition({20, 0, 10});
    auto& cap = capsule.AddComponent<CapsuleCollider>();
    cap.radius = 1;
    cap.height = 6;    // the segment runs from y = -2 to 2
    cap.direction = 1; // along y
    GameObject& turned = engine.CreateObject("turned");
    turned.transform().SetPosition({40, 0, 10});
    turned.transform().SetRotation(Quaternion::Euler(0, 45, 0));
    turned.AddComponent<BoxCollider>().size = {2, 2, 2};
    // The sphere's radius is 1 times the largest scale 3, so its front is at 10 - 3 = 7 and a ray
    // from x 5 meets it after 2, while x 2.9 is still inside and misses. The capsule's top is at 2
    // + 1 = 3, so a ray from y 10 travels 7. The box turned by 45 degrees shows an edge, half its
    // diagonal (the root of 2) in front of its centre.
    const Case cases[] = {
        {"sphere front", Ray({0, 0, 0}, {0, 0, 1}), 7},
        {"sphere side", Ray({5, 0, 10}, {-1, 0, 0}), 2},
        {"inside the sphere", Ray({2.9f, 0, 10}, {-1, 0, 0}), -1},
        {"capsule cylinder", Ray({20, 1.5f, 0}, {0, 0, 1}), 9},
        {"capsule cap", Ray({20, 10, 10}, {0, -1, 0}), 7},
        {"capsule above its cap", Ray({22, 10, 10}, {0, -1, 0}), -1},
        {"turned box edge first", Ray({40, 0, 0}, {0, 0, 1}), 10 - 1.41421356f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        RaycastHit hit;
        const bool got = Physics::Raycast(c.ray, hit);
        if (c.distance < 0)
            EXPECT_FALSE(got);
        else
        {
            // A failed assertion leaves the test here, because the distance of a hit that never
            // happened means nothing.
            ASSERT_TRUE(got);
            EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        }
    }
}

// The colliders stand in a row along z, each nearer one to be skipped for a different reason. The
// one that gets hit therefore tells exactly which reasons applied to the query.
TEST(PhysicsTest, RaycastSkipsTheStartColliderDisabledInactiveMaskedAndTriggers)
{
    Engine engine;
    auto& around = AddBox(engine, "around", {0, 0, 0}, {4, 4, 4});
    auto& disabled = AddBox(engine, "disabled", {0, 0, 4});
    auto& inactive = AddBox(engine, "inactive", {0, 0, 6});
    auto& layered = AddBox(engine, "layered", {0, 0, 8});
    auto& trigger = AddBox(engine, "trigger", {0, 0, 10});
    auto& last = AddBox(engine, "last", {0, 0, 12});
    disabled.SetEnabled(false);
    inactive.gameObject().SetActive(false);
    layered.gameObject().SetLayer(5);
    trigger.isTrigger = true;
    const Ray ray({0, 0, 0}, {0, 0, 1});
    // A layer is seen when its bit is set, so this mask has every bit but that of layer 5.
    const int32_t notFive = ~(1 << 5);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit, Physics::Infinity, notFive));
    EXPECT_EQ(hit.collider, &trigger); // the origin is inside "around"; triggers hit by default
    ASSERT_TRUE(Physics::Raycast(ray, hit, Physics::Infinity, notFive, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider, &last);
    // Without a mask argument layer 5 is seen as well, and the box at z 8 comes before the trigger
    // at z 10.
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider, &layered);

    // Enabling and activating bring colliders back; destroying one takes it out at once.
    disabled.SetEnabled(true);
    inactive.gameObject().SetActive(true);
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider, &disabled);
    // Only the collider component is destroyed here, and the reference to it is dead from this
    // line on. The query right after it, with no engine step between, must already pass on to the
    // next box.
    engine.world().DestroyImmediate(disabled);
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider, &inactive);
    (void)around;
}

// Two boxes share one place, so their distances are exactly equal and only the id can decide
// between them. Ids follow the order of creation, which makes "first" the winner.
TEST(PhysicsTest, EqualDistancesGoToTheLowerIdAndRaycastAllSortsByDistanceThenId)
{
    Engine engine;
    auto& first = AddBox(engine, "first", {0, 0, 5});
    auto& second = AddBox(engine, "second", {0, 0, 5});
    AddBox(engine, "behind", {0, 0, 9});
    AddBox(engine, "nearest", {0, 0, 3});
    RaycastHit hit;
    const Ray ray({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(Physics::Raycast(ray, hit, Physics::Infinity, Physics::AllLayers));
    EXPECT_EQ(hit.collider->name(), "nearest");
    // The collider is destroyed through the hit that found it, which leaves that hit holding a
    // dead pointer until the next cast fills it again.
    engine.world().DestroyImmediate(*hit.collider);
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider, &first);

    std::vector<std::string> order;
    for (const RaycastHit& h : Physics::RaycastAll(ray, 20))
        order.push_back(h.collider->name());
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "behind"}));
    // The shared face is at 4.5 and the one behind at 8.5, so a length of 6 keeps the two equal
    // hits and drops the third.
    EXPECT_EQ(Physics::RaycastAll(ray, 6).size(), 2u);
    (void)second;
}

// The wall's face is at z 4.5, between the two end points tried, so the segment's length has to
// limit the cast.
TEST(PhysicsTest, LinecastStopsAtTheEndPoint)
{
    Engine engine;
    AddBox(engine, "wall", {0, 0, 5});
    RaycastHit hit;
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 4.4f}, hit));
    ASSERT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 4.6f}, hit));
    EXPECT_FLOAT_EQ(hit.distance, 4.5f);
}

// Pairs of queries sit just short of and just past contact, so a wrong radius, half size or
// rotation in a shape test flips at least one of them.
TEST(PhysicsTest, OverlapsFindTouchingVolumesInIdOrder)
{
    Engine engine;
    auto& b = AddBox(engine, "box", {3, 0, 0}, {2, 2, 2}); // spans x 2..4
    GameObject& s = engine.CreateObject("sphere");
    s.transform().SetPosition({-3, 0, 0});
    s.AddComponent<SphereCollider>().radius = 1; // spans x -4..-2
    GameObject& c = engine.CreateObject("capsule");
    c.transform().SetPosition({0, 5, 0});
    auto& cap = c.AddComponent<CapsuleCollider>();
    cap.direction = 0; // along x, segment -0.5..0.5, radius 0.5
    GameObject& t = engine.CreateObject("tilted");
    t.transform().SetPosition({0, -5, 0});
    t.transform().SetRotation(Quaternion::Euler(0, 0, 45));
    t.AddComponent<BoxCollider>().size = {2, 2, 2}; // its corner reaches y = -5 + 1.414

    // The queries run while the table is being built, not in the loop that checks them. Whatever
    // changes the scene must therefore stay below the table.
    struct Case
    {
        const char* what;
        std::vector<Collider*> got;
        std::vector<std::string> want;
    };
    // Touching counts as overlap: radius 2 reaches both faces at x 2 and x -2, and 1.99 reaches
    // neither. The tilted box peaks at y -3.586, so a box whose underside is at -3.5 misses it and
    // one at -3.7 does not. The capsule at x 5 is 1.414 from the box corner at (4, 1), hence 1.41
    // against 1.42. Along the other capsule the gap is 0.9, and 0.41 + 0.5 just closes it.
    const Case cases[] = {
        {"sphere touching box and sphere", Physics::OverlapSphere({0, 0, 0}, 2), {"box", "sphere"}},
        {"sphere short of both", Physics::OverlapSphere({0, 0, 0}, 1.99f), {}},
        {"sphere reaching the capsule end", Physics::OverlapSphere({1.5f, 5, 0}, 1.01f), {"capsule"}},
        {"box against the tilted corner", Physics::OverlapBox({0, -3, 0}, {0.5f, 0.5f, 0.5f}), {}},
        {"box reaching the tilted corner", Physics::OverlapBox({0, -3.2f, 0}, {0.5f, 0.5f, 0.5f}), {"tilted"}},
        {"long box across box and sphere",
         Physics::OverlapBox({0, 0, 0}, {3, 0.1f, 0.1f}, Quaternion::identity()),
         {"box", "sphere"}},
        {"capsule beside the box corner", Physics::OverlapCapsule({5, 2, 0}, {5, 3, 0}, 1.41f), {}},
        {"capsule reaching the box corner", Physics::OverlapCapsule({5, 2, 0}, {5, 3, 0}, 1.42f), {"box"}},
        {"capsule along the capsule", Physics::OverlapCapsule({-3, 5.9f, 0}, {3, 5.9f, 0}, 0.41f), {"capsule"}},
    };
    for (const Case& k : cases)
    {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(Names(k.got), k.want);
    }
    // Masks and disabled colliders apply as in ray casts.
    b.gameObject().SetLayer(3);
    // The box is on layer 3 by now and its bit is cleared in the mask, so of the two volumes the
    // same sphere touched before only one is left.
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 2, ~(1 << 3))), (std::vector<std::string>{"sphere"}));
}

// Scale stretches a box per axis: a width of 2 under an x scale of 2 gives 4, and the other two
// sizes stay. The controller's height of 3 includes its round ends, so around y 1 it reaches from
// -0.5 to 2.5.
TEST(PhysicsTest, BoundsFollowTheShapeInTheWorld)
{
    Engine engine;
    auto& box = AddBox(engine, "box", {1, 2, 3}, {2, 4, 6});
    box.transform().SetLocalScale({2, 1, 1});
    EXPECT_TRUE(box.bounds().center == Vector3(1, 2, 3));
    EXPECT_TRUE(box.bounds().size() == Vector3(4, 4, 6));
    GameObject& c = engine.CreateObject("walker");
    c.transform().SetPosition({0, 1, 0});
    auto& controller = c.AddComponent<CharacterController>();
    controller.height = 3;
    controller.radius = 0.5f;
    EXPECT_TRUE(controller.bounds().min() == Vector3(-0.5f, -0.5f, -0.5f));
    EXPECT_TRUE(controller.bounds().max() == Vector3(0.5f, 2.5f, 0.5f));
}

// Each change is read back with the layers swapped, which fails if only one half of the matrix is
// written.
TEST(PhysicsTest, TheLayerMatrixIsSymmetricAndRefusesBadLayers)
{
    Engine engine;
    Physics::IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 8));
    Physics::IgnoreLayerCollision(9, 8, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 9));
    Physics::IgnoreLayerCollision(32, 1);
    // Layer 32 is one past the last valid one. The pair with 31 still collides, which shows that
    // the bad index was not clamped to its nearest neighbour.
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(31, 1));
}

TEST(PhysicsTest, FixedStepsMoveDynamicBodiesAndKinematicOnesOnlyByMovePosition)
{
    Engine engine;
    // The fixed step equals the time given to each engine.Step below, so one call runs one fixed
    // step. A quarter is exact in binary, which lets several positions be compared with == instead
    // of a tolerance.
    Time::SetFixedStep(0.25f);
    Physics::SetGravity({0, -2, 0});
    GameObject& ball = engine.CreateObject("ball");
    auto& body = ball.AddComponent<Rigidbody>();
    body.drag = 1;
    body.mass = 2;
    body.AddForce({4, 0, 0}); // 2 units/s² over one step
    GameObject& door = engine.CreateObject("door");
    auto& kinematic = door.AddComponent<Rigidbody>();
    kinematic.SetKinematic(true);
    // The target is taken up by the next fixed step, which covers the whole way at once whatever
    // the distance.
    kinematic.MovePosition({0, 0, 7});
    GameObject& pinned = engine.CreateObject("pinned");
    auto& flat = pinned.AddComponent<Rigidbody>();
    // Freezing y must hold against both the upward velocity of 3 and gravity. Only the z part is
    // left, 1 · 0.25 in one step.
    flat.constraints = FreezePositionY;
    flat.velocity = {0, 3, 1};

    engine.Step(0.25f); // one fixed step
    // v = (2·0.25, -2·0.25, 0) / (1 + 1·0.25) = (0.4, -0.4, 0); p = v·0.25.
    EXPECT_NEAR(body.velocity.x, 0.4f, 1e-6f);
    EXPECT_NEAR(body.velocity.y, -0.4f, 1e-6f);
    EXPECT_NEAR(ball.transform().position().x, 0.1f, 1e-6f);
    EXPECT_TRUE(door.transform().position() == Vector3(0, 0, 7));
    EXPECT_TRUE(pinned.transform().position() == Vector3(0, 0, 0.25f));

    engine.Step(0.25f); // the force was for one step only
    // With the force spent, drag alone acts on x: 0.4 / 1.25 = 0.32. A force that was kept would
    // add another 0.5 before the division.
    EXPECT_NEAR(body.velocity.x, 0.4f / 1.25f, 1e-6f);
    // No new target was given, so the body has to stay where the last move put it.
    EXPECT_TRUE(door.transform().position() == Vector3(0, 0, 7));

    // A disabled body is left alone.
    body.SetEnabled(false);
    const Vector3 at = ball.transform().position();
    engine.Step(0.25f);
    EXPECT_TRUE(ball.transform().position() == at);
}

namespace
{
/// On its first enter, makes a ball beside it and takes its own collider out, and reads what the queries see then.
class Reshuffler final : public Behaviour, public TriggerReceiver
{
public:
    Vector3 ballAt;
    // Doubles as the mark that the reshuffle has been done; null until the first enter.
    Collider* made = nullptr;
    // What an overlap query returned from inside the callback, while the trigger pass was still
    // running.
    std::vector<Collider*> seen;
    // A copy of the registry's own list at that same moment, so that the list and the query can be
    // checked separately.
    std::vector<Collider*> listed;
    void OnTriggerEnter(Collider& other) override
    {
        (void)other;
        // Without this, a second enter, such as one caused by the new ball, would make another
        // ball and overwrite what the first one recorded.
        if (made)
            return;
        GameObject& ball = gameObject().world().CreateObject("ball");
        ball.transform().SetPosition(ballAt);
        made = &ball.AddComponent<SphereCollider>();
        // From here on the receiver's own trigger must be missing from both readings below. This
        // happens while the pass that called the method is still going over the colliders, which
        // is the case under test.
        gameObject().GetComponent<Collider>()->SetEnabled(false);
        // The radius of 3 takes in the walker and the new ball as well as the receiver's own
        // place, so a collider missing from the result was left out by its state and not by
        // distance.
        seen = Physics::OverlapSphere(ballAt, 3);
        listed = detail::PhysicsRegistry::Colliders();
    }
};
} // namespace

// The list of colliders changes in the middle of the pass that walks it. The change has to show
// inside the callback, still be there once the step has ended, and hold up under the steps after
// it.
TEST(PhysicsTest, CollidersMadeOrTakenOutByAReceiverDuringTheTriggerPassAreSeenAtOnceAndKeptAfterIt)
{
    Engine engine;
    Time::SetFixedStep(0.25f);
    GameObject& mine = engine.CreateObject("mine");
    auto& trigger = mine.AddComponent<SphereCollider>();
    trigger.isTrigger = true;
    mine.AddComponent<Rigidbody>().SetKinematic(true);
    auto& receiver = mine.AddComponent<Reshuffler>();
    receiver.ballAt = {1, 0, 0};
    GameObject& walker = engine.CreateObject("walker");
    walker.transform().SetPosition({0.5f, 0, 0});
    auto& solid = walker.AddComponent<SphereCollider>();
    engine.Step(0.25f);
    ASSERT_NE(receiver.made, nullptr);
    // The walker's collider was made before the ball, so it comes first. The receiver's own, older
    // than both, is absent because it is disabled.
    EXPECT_EQ(receiver.seen, (std::vector<Collider*>{&solid, receiver.made}));
    EXPECT_EQ(receiver.listed, (std::vector<Collider*>{&solid, receiver.made}));
    EXPECT_EQ(detail::PhysicsRegistry::Colliders(), (std::vector<Collider*>{&solid, receiver.made}));
    // The next steps walk the list the receiver left.
    engine.world().DestroyImmediate(solid);
    engine.Step(0.25f);
    EXPECT_EQ(detail::PhysicsRegistry::Colliders(), (std::vector<Collider*>{receiver.made}));
    // A tiny sphere at the ball's place checks that the ball can still be found by position,
    // beyond merely being listed.
    EXPECT_EQ(Physics::OverlapSphere({1, 0, 0}, 0.1f), (std::vector<Collider*>{receiver.made}));
}

// Two pushes at a kinematic body, one with a step after it and one without. Only the second may
// show once the body is dynamic, and their different axes, x and z, tell which one came through.
TEST(PhysicsTest, AKinematicBodyForgetsItsForcesAtEachStepAndTakesThoseAddedSinceWhenItTurnsDynamic)
{
    Engine engine;
    Time::SetFixedStep(0.25f);
    Physics::SetGravity({0, 0, 0});
    GameObject& crate = engine.CreateObject("crate");
    auto& body = crate.AddComponent<Rigidbody>();
    body.SetKinematic(true);
    // VelocityChange leaves mass out of it, so a push that is kept appears unchanged as the
    // velocity.
    body.AddForce({8, 0, 0}, ForceMode::VelocityChange);
    engine.Step(0.25f); // forgotten while kinematic
    EXPECT_TRUE(crate.transform().position() == Vector3(0, 0, 0));
    body.AddForce({0, 0, 4}, ForceMode::VelocityChange);
    // No step has run since the push along z, so turning dynamic must not clear it. The next step
    // then moves the body 4 · 0.25 = 1.
    body.SetKinematic(false);
    engine.Step(0.25f);
    EXPECT_TRUE(body.velocity == Vector3(0, 0, 4));
    EXPECT_TRUE(crate.transform().position() == Vector3(0, 0, 1));
}

TEST(PhysicsTest, AStillKinematicBodyIsWokenByAForceAMoveOrTurningDynamicThroughItsTemplateProperty)
{
    // Left still for steps, the body is out of the step's walk: each way in must still reach it.
    Engine engine;
    Time::SetFixedStep(0.25f);
    Physics::SetGravity({0, -4, 0});
    GameObject& crate = engine.CreateObject("crate");
    auto& body = crate.AddComponent<Rigidbody>();
    body.SetKinematic(true);
    // Reads and writes the flag by name through the type registry, the other way in beside
    // SetKinematic. Turning dynamic through it has to bring the body back into the step just as
    // the direct call does.
    const PropertyInfo* kinematic = TypeRegistry::Find<Rigidbody>()->FindProperty("isKinematic");
    ASSERT_NE(kinematic, nullptr);
    EXPECT_TRUE(kinematic->get(body).AsBool());
    // Two steps without a target or a force let the body come to rest before the first attempt to
    // wake it.
    engine.Step(0.25f);
    engine.Step(0.25f);
    body.MovePosition({0, 0, 3});
    engine.Step(0.25f);
    EXPECT_TRUE(crate.transform().position() == Vector3(0, 0, 3));
    // A force given while still is forgotten by the next step, not kept for when the body turns dynamic.
    body.AddForce({8, 0, 0}, ForceMode::VelocityChange);
    engine.Step(0.25f);
    engine.Step(0.25f);
    // Off and on again, it comes back still.
    crate.SetActive(false);
    crate.SetActive(true);
    engine.Step(0.25f);
    // The body has just been switched off and on and has rested for a step, so nothing but this
    // write can set it moving.
    kinematic->set(body, Variant(false));
    EXPECT_FALSE(body.isKinematic());
    engine.Step(0.25f); // gravity alone: v = -1, p.y = -0.25
    // An x of 0 also shows that the push of 8 given earlier was dropped and did not wait for this
    // moment.
    EXPECT_TRUE(body.velocity == Vector3(0, -1, 0));
    EXPECT_TRUE(crate.transform().position() == Vector3(0, -0.25f, 3));
    // Kinematic again, it stays where it stopped.
    body.SetKinematic(true);
    engine.Step(0.25f);
    engine.Step(0.25f);
    EXPECT_TRUE(crate.transform().position() == Vector3(0, -0.25f, 3));
}
} // namespace zev

namespace zev
{
namespace
{
// With its centre at y 1 and a height of 2 the capsule stands on the object's position, its feet
// at y 0. Its segment runs from the radius up to 2 less the radius, 0.5 to 1.5 by default.
CharacterController& AddWalker(Engine& engine, std::string name, Vector3 at, float radius = 0.5f)
{
    GameObject& object = engine.CreateObject(std::move(name));
    object.transform().SetPosition(at);
    auto& cc = object.AddComponent<CharacterController>();
    cc.center = {0, 1, 0};
    cc.height = 2;
    cc.radius = radius;
    return cc;
}
} // namespace

// The surrounding box reaches to z 1.5 and holds the whole capsule at the start. If it counted, it
// would be the nearest hit at distance 0.
TEST(CapsuleCastTest, HitsTheNearestColliderOnItsWayButNoneItStartsInside)
{
    Engine engine;
    auto& wall = AddBox(engine, "wall", {0, 1, 5}, {4, 2, 1});
    AddBox(engine, "behind", {0, 1, 8});
    AddBox(engine, "around", {0, 1, 0}, {3, 3, 3}); // the capsule starts inside it
    RaycastHit hit;
    ASSERT_TRUE(Physics::CapsuleCast({0, 0.5f, 0}, {0, 1.5f, 0}, 0.5f, {0, 0, 1}, hit, 10));
    EXPECT_EQ(hit.collider, &wall);
    EXPECT_NEAR(hit.distance, 4.0f, 0.001f); // the face at z 4.5 less the radius
    // The z of the point is where the cast's own axis stands at the hit, not the wall's face at
    // 4.5.
    EXPECT_NEAR(hit.point.z, 4.0f, 0.001f);
    EXPECT_FALSE(Physics::CapsuleCast({0, 0.5f, 0}, {0, 1.5f, 0}, 0.5f, {0, 0, 1}, hit, 3.9f));
    const std::vector<RaycastHit> all = Physics::CapsuleCastAll({0, 0.5f, 0}, {0, 1.5f, 0}, 0.5f, {0, 0, 1}, 10);
    // Two and not three: the box the cast starts inside is left out of the full list as well.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].collider->name(), "behind");
}

// The two boxes mirror each other about the path, so a cast of radius 1 down the middle meets both
// at the same distance. The box on layer 9 is nearer than either and would win if the mask were
// ignored.
TEST(CapsuleCastTest, SeesOnlyEnabledCollidersOnItsLayersAndTiesGoToTheLowerId)
{
    Engine engine;
    auto& first = AddBox(engine, "first", {-1, 1, 5});
    auto& second = AddBox(engine, "second", {1, 1, 5});
    auto& other = AddBox(engine, "other layer", {0, 1, 3});
    other.gameObject().SetLayer(9);
    RaycastHit hit;
    ASSERT_TRUE(Physics::CapsuleCast({0, 0.5f, 0}, {0, 1.5f, 0}, 1, {0, 0, 1}, hit, 10, ~(1 << 9)));
    EXPECT_EQ(hit.collider, &first);
    first.SetEnabled(false);
    ASSERT_TRUE(Physics::CapsuleCast({0, 0.5f, 0}, {0, 1.5f, 0}, 1, {0, 0, 1}, hit, 10, ~(1 << 9)));
    EXPECT_EQ(hit.collider, &second);
    // The default mask sees layer 9 again: that box's face is at z 2.5, and less the radius of 0.5
    // the sphere travels 2.
    ASSERT_TRUE(Physics::SphereCast({0, 1, 0}, 0.5f, {0, 0, 1}, hit, 10));
    EXPECT_EQ(hit.collider, &other);
    EXPECT_NEAR(hit.distance, 2.0f, 0.001f);
}

TEST(CapsuleCastTest, WhetherAnyIsHitAnswersAsTheNearestHitDoesInACrowd)
{
    // A crowd of units (upright capsules, some on another layer, some disabled) and crates; casts from inside and
    // beside it in every direction, short and long, grazing included: both answers agree on every one.
    Engine engine;
    for (int32_t i = 0; i < 60; ++i)
    {
        GameObject& unit = engine.CreateObject("unit" + std::to_string(i));
        const int32_t row = i / 8;
        // Eight columns with a small shift that cycles every three units, so gaps between
        // neighbours differ from row to row. Unit 10 is in row 1 at x 2 · 1.3 + 0.17 = 2.77 and z
        // 1.1.
        unit.transform().SetPosition(
            {static_cast<float>(i % 8) * 1.3f + static_cast<float>(i % 3) * 0.17f, 0, static_cast<float>(row) * 1.1f});
        auto& capsule = unit.AddComponent<CapsuleCollider>();
        capsule.radius = 0.4f + static_cast<float>(i % 4) * 0.05f;
        capsule.center = {0, 1, 0};
        if (i % 7 == 0)
            unit.SetLayer(9);
        if (i % 11 == 0)
            capsule.SetEnabled(false);
    }
    for (int32_t i = 0; i < 6; ++i)
        AddBox(engine, "crate" + std::to_string(i), {static_cast<float>(i) * 2.1f - 1, 0.5f, -2.5f}, {0.8f, 1, 0.8f});
    int32_t hits = 0;
    int32_t misses = 0;
    // 24 starts, 16 headings, 4 lengths and 2 masks make 3072 pairs of casts. The starts form a 6
    // by 4 grid that begins outside the crowd and ends within it, so some casts begin overlapped
    // and others approach from clear ground.
    for (int32_t from = 0; from < 24; ++from)
        for (int32_t heading = 0; heading < 16; ++heading)
            for (const float length : {0.3f, 2.0f, 6.5f, 14.0f})
                for (const int32_t mask : {~0, ~(1 << 9)})
                {
                    const int32_t row = from / 6;
                    const Vector3 p{static_cast<float>(from % 6) * 1.9f - 1.2f, 0,
                                    static_cast<float>(row) * 2.3f - 1.7f};
                    // The heading step is a sixteenth of a full turn in radians, so the headings
                    // go once round.
                    const float angle = static_cast<float>(heading) * 0.3927f;
                    const Vector3 dir{std::sin(angle), 0, std::cos(angle)};
                    RaycastHit hit;
                    const bool nearest = Physics::CapsuleCast(p, p + Vector3{0, 2, 0}, 0.5f, dir, hit, length, mask);
                    SCOPED_TRACE(std::to_string(from) + " " + std::to_string(heading) + " " + std::to_string(length));
                    // The any-hit query may stop at whichever collider it meets first, but whether
                    // there is one at all must not differ from the nearest-hit search, colliders
                    // overlapped at the start included.
                    EXPECT_EQ(Physics::CapsuleCastHitsAny(p, p + Vector3{0, 2, 0}, 0.5f, dir, length, mask), nearest);
                    (nearest ? hits : misses) += 1;
                }
    // Both kinds of answer were asked.
    EXPECT_GT(hits, 100);
    // Agreement would prove little if nearly all casts gave the same answer, so both outcomes must
    // turn up often.
    EXPECT_GT(misses, 100);
}

TEST(CapsuleCastTest, AnUprightCapsuleIsMetWhereTheGroundGapCloses)
{
    // An upright capsule passed at every side offset from dead ahead to just clear of it, head on and askew, near
    // the origin and far out: the cast meets it as the gap between the two on the ground closes, to within its
    // search's thousandth of the radius, and not at all once the offset clears both radii.
    for (const float far : {0.0f, 3000.0f})
        for (const float angle : {0.0f, 0.7f, 2.3f})
            for (const float bodyRadius : {0.3f, 0.45f})
            {
                // A fresh engine for each combination keeps a single unit in the scene, so a hit
                // can only be that unit.
                Engine engine;
                GameObject& unit = engine.CreateObject("unit");
                const Vector3 centre{far + 2, 0, far - 1};
                unit.transform().SetPosition(centre);
                auto& capsule = unit.AddComponent<CapsuleCollider>();
                capsule.radius = bodyRadius;
                capsule.center = {0, 1, 0};
                const float radius = 0.5f;
                // Seen from above, two upright capsules are circles, and they touch when their
                // centres are this far apart.
                const float both = radius + bodyRadius;
                const Vector3 dir{std::sin(angle), 0, std::cos(angle)};
                // The heading turned a quarter in the ground plane. It is at right angles to dir
                // and of length 1, so the offset below is the true distance by which the path
                // passes the centre.
                const Vector3 side{dir.z, 0, -dir.x};
                for (int32_t k = 0; k <= 40; ++k)
                {
                    // Runs from 0 to 40/36 of the touching distance, so the last few passes are
                    // clear misses.
                    const float offset = both * static_cast<float>(k) / 36.0f;
                    const float back = 6.5f;
                    // Starts 6.5 before the unit, well clear of it, and the cast length of 14
                    // carries it past the far side. The length therefore never decides the answer.
                    const Vector3 p = centre - dir * back + side * offset;
                    SCOPED_TRACE(std::to_string(far) + " " + std::to_string(angle) + " " + std::to_string(offset));
                    RaycastHit hit;
                    const bool met = Physics::CapsuleCast(p, p + Vector3{0, 2, 0}, radius, dir, hit, 14);
                    EXPECT_EQ(Physics::CapsuleCastHitsAny(p, p + Vector3{0, 2, 0}, radius, dir, 14), met);
                    // Grazing passes may slip between the search's steps either way.
                    if (offset > both * 0.98f && offset < both * 1.001f)
                        continue;
                    ASSERT_EQ(met, offset < both);
                    if (!met)
                        continue;
                    // Pythagoras on the ground: at contact the centres are both apart and offset
                    // of that is sideways. With radii 0.5 and 0.3 and k 18 the offset is 0.4, so
                    // contact is at 6.5 - sqrt(0.64 - 0.16), about 5.807.
                    const float contact = back - std::sqrt(both * both - offset * offset);
                    // The search reports the touching end of its last interval, so it may be late
                    // by up to a thousandth of the radius but not early. The extra 2e-3 on both
                    // sides is for rounding, since near 3000 neighbouring floats are already about
                    // 0.00024 apart.
                    EXPECT_GE(hit.distance, contact - 2e-3f);
                    EXPECT_LE(hit.distance, contact + radius * 1e-3f + 2e-3f);
                }
            }
}

// The reference search below has to keep the same order of float operations as the cast, because
// even an equivalent rewrite can round differently and break the comparison of bits.
TEST(CapsuleCastTest, ACastsHitIsTheOneItsStepsTakenOneByOneFindBitForBit)
{
    // A field of units (upright capsules and controllers of several radii), casts of radii whose half is no round
    // number in binary, from all over it along the ground, long and short: the nearest hit and its distance are those
    // of the search taken step by step against every collider, with no window and no short cut, bit for bit.
    Engine engine;
    // A fixed seed gives the same field and the same casts on every run, so a failing k can be
    // repeated. One more draw anywhere shifts all the values after it.
    std::mt19937 random(5);
    std::uniform_real_distribution<float> unit(0, 1);
    // Filled in order of creation, and so in id order, which the tie rule in the search relies on.
    std::vector<Collider*> field;
    for (int32_t i = 0; i < 80; ++i)
    {
        GameObject& object = engine.CreateObject("unit" + std::to_string(i));
        object.transform().SetPosition({30 * unit(random) - 15, 0, 30 * unit(random) - 15});
        if (i % 4 == 0)
        {
            auto& cc = object.AddComponent<CharacterController>();
            cc.center = {0, 1, 0};
            cc.radius = 0.3f + 0.4f * unit(random);
            field.push_back(&cc);
            continue;
        }
        auto& capsule = object.AddComponent<CapsuleCollider>();
        capsule.center = {0, 1, 0};
        capsule.radius = 0.3f + 0.4f * unit(random);
        field.push_back(&capsule);
    }
    // Returns the nearest collider and writes its distance, or returns null and leaves the
    // distance as it was. It goes over every collider in full and keeps no bound from one to the
    // next.
    const auto stepByStep = [&](Vector3 a, Vector3 b, float radius, Vector3 dir, float length, float& distance)
    {
        // Half a radius per step, with a floor so that a tiny radius cannot bring the loop to a
        // near standstill.
        const float step = std::max(radius * 0.5f, 1e-3f);
        Collider* best = nullptr;
        for (Collider* c : field) // in id order
        {
            const detail::WorldShape shape = c->WorldShape();
            const float r = radius + shape.radius;
            // Two capsules touch when their segments are no farther apart than the sum of the
            // radii. Both sides are squared, which spares a root, and exact contact counts as
            // touching.
            const auto touches = [&](float t)
            { return detail::SegmentSegmentDistanceSq(a + dir * t, b + dir * t, shape.a, shape.b) <= r * r; };
            if (touches(0))
                continue; // overlapped at the start
            // The farthest distance known to be clear. The start has just been tested, so 0 is a
            // valid first value.
            float free = 0;
            // The last step is cut to the length, so the end itself is tested and nothing beyond
            // it. With radius 0.4 and length 0.5 the distances tried are 0.2, 0.4 and 0.5.
            for (float t = std::min(step, length);; t = std::min(t + step, length))
            {
                if (touches(t))
                {
                    float hitAt = t;
                    // Halves the interval between a clear and a touching distance until it is no
                    // wider than a thousandth of the radius. A full step of half a radius is 500
                    // times that, so it takes nine halvings.
                    while (hitAt - free > radius * 1e-3f)
                    {
                        // Whichever end the middle replaces, free stays clear and hitAt stays
                        // touching, so the result is always a distance at which the capsules do
                        // touch.
                        const float mid = (free + hitAt) * 0.5f;
                        (touches(mid) ? hitAt : free) = mid;
                    }
                    // The strict comparison keeps the earlier collider on equal distances, which
                    // is the lower id. Testing best first means the caller's initial distance is
                    // never read.
                    if (!best || hitAt < distance)
                    {
                        best = c;
                        distance = hitAt;
                    }
                    break;
                }
                free = t;
                // The end has been tested and was clear, so this collider is missed. Without this
                // check t would stay at length for ever.
                if (t >= length)
                    break;
            }
        }
        return best;
    };
    int32_t hits = 0;
    int32_t far = 0;
    for (int32_t k = 0; k < 600; ++k)
    {
        const Vector3 p{36 * unit(random) - 18, 0, 36 * unit(random) - 18};
        const float angle = 6.2832f * unit(random);
        const Vector3 dir{std::sin(angle), 0, std::cos(angle)};
        const float radius = 0.3f + 0.5f * unit(random);
        const float length = 0.5f + 20 * unit(random);
        SCOPED_TRACE(std::to_string(k));
        float want = 0;
        Collider* const expected = stepByStep(p, p + Vector3{0, 2, 0}, radius, dir, length, want);
        RaycastHit hit;
        const bool met = Physics::CapsuleCast(p, p + Vector3{0, 2, 0}, radius, dir, hit, length);
        ASSERT_EQ(met, expected != nullptr);
        EXPECT_EQ(Physics::CapsuleCastHitsAny(p, p + Vector3{0, 2, 0}, radius, dir, length), met);
        if (!met)
            continue;
        ++hits;
        // Eight radii are sixteen steps of the search, far enough that a short cut over empty
        // ground would have been taken.
        far += want > 8 * radius ? 1 : 0;
        EXPECT_EQ(hit.collider, expected);
        // A float comparison with a tolerance would let a differently rounded search pass; the
        // bits admit no difference at all. The plain values are printed because the bits are hard
        // to read.
        EXPECT_EQ(std::bit_cast<uint32_t>(hit.distance), std::bit_cast<uint32_t>(want)) << hit.distance << " " << want;
    }
    // Hits far along, past many steps that touch nothing, were asked.
    EXPECT_GT(far, 50);
    // Some hits must also lie close to the start, so both near and far ones are covered.
    EXPECT_GT(hits, far);
}

TEST(CapsuleCastTest, TheBlockersTriedFirstChangeNoAnswerEvenWhenTheyWentAwayOrOff)
{
    // One caller's blockers kept over every cast of a walk through a crowd, while blockers it holds are disabled,
    // destroyed, moved far off or put on a layer the casts do not see: each answer is the nearest hit's.
    Engine engine;
    for (int32_t i = 0; i < 48; ++i)
    {
        GameObject& unit = engine.CreateObject("unit" + std::to_string(i));
        const int32_t row = i / 8;
        unit.transform().SetPosition(
            {static_cast<float>(i % 8) * 1.3f + static_cast<float>(i % 3) * 0.17f, 0, static_cast<float>(row) * 1.1f});
        auto& capsule = unit.AddComponent<CapsuleCollider>();
        capsule.radius = 0.45f;
        capsule.center = {0, 1, 0};
    }
    // Made once outside the loops and never reset, so entries recorded from one start are still
    // there, possibly out of date, for the casts from the next.
    Physics::Blockers blockers;
    int32_t hits = 0;
    int32_t misses = 0;
    int32_t changed = 0;
    for (int32_t from = 0; from < 30; ++from)
    {
        SCOPED_TRACE(from);
        const int32_t row = from / 6;
        const Vector3 p{static_cast<float>(from % 6) * 1.9f - 1.2f, 0, static_cast<float>(row) * 1.6f - 1.7f};
        for (int32_t heading = 0; heading < 16; ++heading)
            for (const float length : {0.3f, 2.0f, 9.0f})
            {
                const float angle = static_cast<float>(heading) * 0.3927f;
                const Vector3 dir{std::sin(angle), 0, std::cos(angle)};
                RaycastHit hit;
                const int32_t mask = ~(1 << 9);
                const bool nearest = Physics::CapsuleCast(p, p + Vector3{0, 2, 0}, 0.5f, dir, hit, length, mask);
                SCOPED_TRACE(std::to_string(heading) + " " + std::to_string(length));
                // The nearest-hit cast above does not take the list, so it serves as the
                // independent answer. A remembered blocker may only speed this query up: it must
                // be tested again as it is now, under this mask and length.
                EXPECT_EQ(Physics::CapsuleCastHitsAny(p, p + Vector3{0, 2, 0}, 0.5f, dir, length, mask, blockers),
                          nearest);
                (nearest ? hits : misses) += 1;
            }
        // The latest blocker goes away in one of four ways; the others stay in the list, as a caller keeps them.
        Collider* latest = blockers[0].Get();
        if (!latest)
            continue;
        GameObject& object = latest->gameObject();
        // The counter moves on only when something is changed, so the ways take turns: change 0
        // disables, 1 moves, 2 changes the layer, 3 destroys, and change 4 disables again.
        switch (changed++ % 4)
        {
        case 0:
            latest->SetEnabled(false);
            break;
        case 1:
            // Far beyond the longest cast of 9 from any start, so the unit is still enabled but
            // can no longer be hit.
            object.transform().SetPosition({200, 0, 200});
            break;
        case 2:
            object.SetLayer(9);
            break;
        default:
            // Takes the whole object with its collider, while the list still holds an entry for it
            // that the next casts will come upon.
            engine.world().DestroyImmediate(object);
            break;
        }
    }
    EXPECT_GT(hits, 100);
    EXPECT_GT(misses, 100);
    // Twenty changes are five rounds of the four ways.
    EXPECT_GE(changed, 20);
}

// The full motion would put the walker's centre on the wall's face at 1.5. The radius holds it at
// 1, and only the part of the motion into the wall is lost.
TEST(CharacterControllerTest, MoveStopsAtAWallAndSlidesAlongIt)
{
    Engine engine;
    AddBox(engine, "wall", {0, 1, 2}, {10, 2, 1}); // its near face at z 1.5
    auto& walker = AddWalker(engine, "walker", {0, 0, 0});
    EXPECT_EQ(walker.Move({0.3f, 0, 1.5f}), CharacterController::Sides);
    const Vector3 p = walker.transform().position();
    EXPECT_NEAR(p.z, 1.0f, 0.001f); // pushed back to touch the face
    EXPECT_NEAR(p.x, 0.3f, 0.001f); // the sideways part of the move stays
    EXPECT_FLOAT_EQ(p.y, 0);
    // The walker is touching the wall at this point, and a move away from it must not report a
    // contact.
    EXPECT_EQ(walker.Move({0, 0, -0.5f}), CharacterController::None);
}

TEST(CharacterControllerTest, MovePushesOutOfAnotherUnitAcrossTheGroundOnly)
{
    Engine engine;
    auto& standing = AddWalker(engine, "standing", {0, 0, 1});
    auto& walker = AddWalker(engine, "walker", {0.2f, 0, 0});
    // Unhindered, this would end at (0.2, 0, 0.5), about 0.54 from the other unit, where the two
    // radii call for 1.
    walker.Move({0, 0, 0.5f});
    const Vector3 p = walker.transform().position();
    EXPECT_NEAR(Vector3::Distance(Vector3(p.x, 0, p.z), standing.transform().position()), 1.0f, 0.001f);
    EXPECT_FLOAT_EQ(p.y, 0);
    EXPECT_TRUE(standing.transform().position() == Vector3(0, 0, 1)); // the other one is not moved
}

// The trigger and the ignored box stand right on the way, and the walker carries a second collider
// that overlaps it at all times. If any of these counted, the result would not be None and the
// walker would stop short of z 2.
TEST(CharacterControllerTest, MoveIgnoresTriggersIgnoredLayersAndItsOwnObjectAndADisabledOneStays)
{
    Engine engine;
    auto& trigger = AddBox(engine, "trigger", {0, 1, 1});
    trigger.isTrigger = true;
    auto& ignored = AddBox(engine, "ignored", {0, 1, 2});
    ignored.gameObject().SetLayer(8);
    auto& walker = AddWalker(engine, "walker", {0, 0, 0});
    walker.gameObject().AddComponent<BoxCollider>(); // its own body
    walker.gameObject().SetLayer(7);
    Physics::IgnoreLayerCollision(7, 8);
    EXPECT_EQ(walker.Move({0, 0, 2}), CharacterController::None);
    EXPECT_TRUE(walker.transform().position() == Vector3(0, 0, 2));
    walker.SetEnabled(false);
    walker.Move({0, 0, 1});
    EXPECT_TRUE(walker.transform().position() == Vector3(0, 0, 2));
}
} // namespace zev

namespace zev
{
TEST(CharacterControllerTest, MoveMeetsAColliderWhoseVolumeSitsFarFromItsObjectOrIsScaledUp)
{
    Engine engine;
    GameObject& offset = engine.CreateObject("offset");
    offset.transform().SetPosition({0, 0, -20});
    auto& box = offset.AddComponent<BoxCollider>();
    box.center = {0, 1, 22.5f}; // the volume stands at z 2.5 although its object is at -20
    box.size = {10, 2, 1};
    GameObject& scaled = engine.CreateObject("scaled");
    scaled.transform().SetPosition({8, 1, 0});
    scaled.transform().SetLocalScale({4, 4, 4});
    scaled.AddComponent<SphereCollider>().radius = 0.5f; // 2 in the world
    GameObject& walker = engine.CreateObject("walker");
    auto& cc = walker.AddComponent<CharacterController>();
    cc.center = {0, 1, 0};
    cc.radius = 0.5f;
    cc.Move({0, 0, 2});
    // The box's near face is at z 2, less the radius of 0.5. A lookup by the object's own position
    // at -20 would find nothing here and let the walker go on to z 2.
    EXPECT_NEAR(walker.transform().position().z, 1.5f, 0.001f);
    walker.transform().SetPosition({5.2f, 0, 0});
    cc.Move({0.3f, 0, 0});
    EXPECT_NEAR(walker.transform().position().x, 5.5f, 0.001f); // the scaled ball's surface at 6 less the radius
}

TEST(CharacterControllerTest, MoveMeetsAControllerWhoseCapsuleStandsAsideFromItsObjectOrLiesDown)
{
    // A unit's neighbours are looked up by where their capsules stand over the ground, not where their objects do.
    struct Case
    {
        const char* name;
        Vector3 center;
        Vector3 euler;
        Vector3 from;
    };
    // The turn carries the capsule's centre along with its axis: 90 degrees about z takes (0, 1,
    // 0) to (-1, 0, 0), so that capsule lies to the side of its object. Each walker starts clear
    // of the capsule and heads for where it really is.
    const Case cases[] = {
        {"aside", {3, 1, 0}, {0, 0, 0}, {3, 0, -2}},
        {"lying along x", {0, 1, 0}, {0, 0, 90}, {-1.8f, 0, -2}},
        {"lying along z, turned", {0, 1, 0}, {90, 30, 0}, {0.6f, 0, -2.5f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Engine engine;
        auto& other = AddWalker(engine, "other", {0, 0, 0});
        other.center = c.center;
        other.transform().SetRotation(Quaternion::Euler(c.euler));
        engine.Step(Engine::DefaultStep); // its sizes and turn read by a physics step
        // Taken before the walker moves, so the check below compares against where the other
        // capsule stood at that time.
        const detail::WorldShape shape = other.WorldShape();
        auto& walker = AddWalker(engine, "walker", c.from);
        engine.Step(Engine::DefaultStep);
        const Vector3 motion{0, 0, 2.5f};
        EXPECT_EQ(walker.Move(motion), CharacterController::Sides);
        // Pushed out of the other capsule, off where the motion alone would have taken it.
        EXPECT_FALSE(detail::ShapesOverlap(walker.WorldShape(), shape));
        // Standing clear of the other capsule is not enough, since a walker that missed it would
        // be clear too. The position must also differ from the plain sum of start and motion.
        EXPECT_NE(walker.transform().position(), c.from + motion);
    }
}

TEST(CharacterControllerTest, WorldShapeFollowsItsPoseItsParentAndItsSizes)
{
    Engine engine;
    GameObject& holder = engine.CreateObject("holder");
    auto& cc = AddWalker(engine, "walker", {1, 0, 2});
    cc.transform().SetParent(&holder.transform());
    // The shape a controller's capsule has now, made afresh.
    const auto expect = [&cc](std::string_view step)
    {
        SCOPED_TRACE(step);
        const detail::WorldShape want = detail::CapsuleShape(cc.transform(), cc.center, cc.radius, cc.height, 1);
        const detail::WorldShape got = cc.WorldShape();
        EXPECT_TRUE(got.a == want.a && got.b == want.b);
        EXPECT_FLOAT_EQ(got.radius, want.radius);
    };
    expect("first");
    cc.transform().SetPosition({3, 0, 4});
    expect("moved");
    cc.transform().SetRotation(Quaternion::Euler(0, 0, 30));
    expect("turned");
    cc.transform().SetPosition({3.5f, 0, 4});
    expect("turned, then moved");
    cc.transform().SetRotation(Quaternion::identity());
    expect("turned back");
    // The controller itself is not touched here or in the scaling below, so its shape has to
    // notice changes made further up the hierarchy.
    holder.transform().SetLocalRotation(Quaternion::Euler(90, 0, 0));
    expect("parent turned");
    holder.transform().SetLocalScale({2, 2, 2});
    expect("parent scaled");
    cc.radius = 0.25f;
    expect("radius");
    cc.height = 3;
    expect("height");
    cc.center = {0, 2, 0};
    expect("center");
    // Set again where it stood (its transform reports a change, its pose is the same), and then its size too.
    cc.transform().SetPosition(cc.transform().position());
    expect("placed where it stood");
    cc.transform().SetRotation(cc.transform().rotation());
    // The turn before this changes nothing and the radius does, so finding the pose the same must
    // not lead to skipping the sizes.
    cc.radius = 0.3f;
    expect("turned as it was, radius");
    // A neighbour is met at its new place, not where its shape was last read.
    auto& other = AddWalker(engine, "other", {10, 0, 0});
    (void)other.WorldShape();
    other.transform().SetPosition({3, 0, 4.5f});
    auto& walker = AddWalker(engine, "walker2", {3, 0, 3});
    // The walker would end at z 3.6, 0.9 from the other unit where the radii need 1. From that
    // unit's old place at x 10 there would be no contact.
    EXPECT_EQ(walker.Move({0, 0, 0.6f}), CharacterController::Sides);
    // And one carried off by its holder, its own transform untouched: the walker passes where it stood.
    GameObject& carrier = engine.CreateObject("carrier");
    auto& carried = AddWalker(engine, "carried", {6, 0, 3});
    carried.transform().SetParent(&carrier.transform());
    walker.transform().SetPosition({3, 0, 3});
    // The end point is exactly where the carried unit stands, so this records the contact before
    // its holder leaves.
    EXPECT_EQ(walker.Move({3, 0, 0}), CharacterController::Sides);
    walker.transform().SetPosition({3, 0, 3});
    // Takes the carried unit along to z 23, out of the walker's way.
    carrier.transform().SetPosition({0, 0, 20});
    EXPECT_EQ(walker.Move({3, 0, 0}), CharacterController::None);
    EXPECT_EQ(walker.transform().position(), Vector3(6, 0, 3));
}

TEST(CharacterControllerTest, ShapeAfterMovesAndPushesIsTheOneMadeAfreshBitForBit)
{
    // A move reads only its new place and keeps the rest of the shape it had, under a turned and scaled holder too.
    struct Case
    {
        const char* name;
        Vector3 holderEuler;
        Vector3 holderScale;
        Vector3 euler;
    };
    const Case cases[] = {
        {"on its own", {0, 0, 0}, {1, 1, 1}, {0, 0, 0}},
        {"turned", {0, 0, 0}, {1, 1, 1}, {0, 40, 0}},
        {"under a turned, scaled holder", {0, 30, 0}, {1.5f, 1.5f, 1.5f}, {0, 10, 0}},
    };
    // Bits instead of ==, which would take 0 and -0 for the same value.
    const auto bits = [](Vector3 v) {
        return std::array{std::bit_cast<uint32_t>(v.x), std::bit_cast<uint32_t>(v.y), std::bit_cast<uint32_t>(v.z)};
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Engine engine;
        GameObject& holder = engine.CreateObject("holder");
        holder.transform().SetLocalRotation(Quaternion::Euler(c.holderEuler));
        holder.transform().SetLocalScale(c.holderScale);
        auto& walker = AddWalker(engine, "walker", {0, 0, 0});
        walker.transform().SetParent(&holder.transform());
        walker.transform().SetRotation(Quaternion::Euler(c.euler));
        // Stands in the walker's path and slightly to one side, so the moves first run free and
        // then turn into pushes. With no holder in play the third move, to z 1.2, is the first to
        // come within the 1 that the radii need.
        AddWalker(engine, "standing", {0.1f, 0, 2});
        engine.Step(Engine::DefaultStep);
        int32_t pushes = 0;
        for (int32_t i = 0; i < 8; ++i)
        {
            SCOPED_TRACE(i);
            // Sides is the answer of a move that met something, so this counts the moves that
            // ended in a push.
            pushes += walker.Move({0.05f, 0, 0.4f}) == CharacterController::Sides ? 1 : 0;
            const detail::WorldShape want =
                detail::CapsuleShape(walker.transform(), walker.center, walker.radius, walker.height, 1);
            const detail::WorldShape got = walker.WorldShape();
            EXPECT_EQ(bits(got.a), bits(want.a));
            EXPECT_EQ(bits(got.b), bits(want.b));
            EXPECT_EQ(bits(got.center), bits(want.center));
            EXPECT_EQ(std::bit_cast<uint32_t>(got.radius), std::bit_cast<uint32_t>(want.radius));
        }
        // Without at least one push only the free part of a move would have been compared.
        EXPECT_GT(pushes, 0);
    }
}
} // namespace zev
