/*
 * Compares IsKind with expected answers for a transform, two colliders, a rigidbody and two marker
 * types. The components share one object, and each is asked about three target types over two
 * rounds, so both the computed and the kept answers are checked.
 */
#include "engine/component_kind.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/transform.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
class Marker : public Behaviour
{
};
// Its dynamic type differs from Marker, so a plain comparison of types would wrongly answer no.
class DerivedMarker final : public Marker
{
};
} // namespace

TEST(ComponentKindTest, AnswersAsTheCastDoesTheFirstTimeAndEveryTimeAfter)
{
    Engine engine;
    GameObject& object = engine.CreateObject("probe");
    const Component* transform = &object.transform();
    const Component* box = &object.AddComponent<BoxCollider>();
    const Component* sphere = &object.AddComponent<SphereCollider>();
    const Component* body = &object.AddComponent<Rigidbody>();
    const Component* marker = &object.AddComponent<Marker>();
    const Component* derived = &object.AddComponent<DerivedMarker>();
    struct Case
    {
        const char* what;
        const Component* component;
        bool behaviour;
        bool collider;
        bool marker;
    };
    // The expected answers are written out by hand, so they do not depend on the cast that IsKind
    // uses itself.
    const Case cases[] = {
        {"the transform", transform, false, false, false},  {"a box", box, true, true, false},
        {"a sphere", sphere, true, true, false},            {"a body", body, true, false, false},
        {"a marker", marker, true, false, true},            {"a kind of marker", derived, true, false, true},
    };
    // Twice: the first answers are worked out, the later ones read from the table.
    for (int round = 0; round < 2; ++round)
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.what);
            EXPECT_EQ(detail::IsKind<Behaviour>(c.component), c.behaviour);
            EXPECT_EQ(detail::IsKind<Collider>(c.component), c.collider);
            EXPECT_EQ(detail::IsKind<Marker>(c.component), c.marker);
            // The table is kept per target type and was filled for this component a few lines
            // above, so even in the first round this answer is read from it and compared with a
            // fresh cast.
            EXPECT_EQ(detail::IsKind<Behaviour>(c.component), dynamic_cast<const Behaviour*>(c.component) != nullptr);
        }
}
} // namespace zev
