/*
 * Checks small component helpers against live scene objects: the caching look-up, the
 * null-tolerant accessors, the chained transform setter and the occlusion list. Local probe types
 * stand in for the engine's component kinds, so the templates work without those kinds'
 * definitions.
 */
#include "core/cached_behaviour.h"
#include "core/component_accessors.h"
#include "core/small_components.h"
#include "engine/engine.h"
#include "engine/world.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
class Probe final : public Component
{
};

// Caches a probe exactly as the named accessors cache the engine's kinds.
class ProbeCache final : public CachedBehaviour
{
public:
    Probe* probe() { return CachedComponent<Probe>(field); }
    // Public so that the test can see what the look-up stored.
    Handle<Component> field;
};
} // namespace

TEST(CachedBehaviourTest, LooksAMissingComponentUpOnEveryReadAndCachesItOnceFound)
{
    Engine engine;
    GameObject& object = engine.CreateObject("unit");
    ProbeCache& cache = object.AddComponent<ProbeCache>();

    EXPECT_EQ(cache.probe(), nullptr);
    // The second read must search again, since a miss stores an empty handle.
    EXPECT_EQ(cache.probe(), nullptr);

    Probe& first = object.AddComponent<Probe>();
    EXPECT_EQ(cache.probe(), &first);
    EXPECT_TRUE(cache.field == Handle<Component>(first));

    engine.world().DestroyImmediate(first);
    // The cached handle no longer yields a live component, so the look-up runs afresh, finds
    // nothing and overwrites the handle.
    EXPECT_EQ(cache.probe(), nullptr);
    EXPECT_TRUE(cache.field == nullptr);

    Probe& second = object.AddComponent<Probe>();
    // Found without any reset of the cache, because the empty handle forces a new search.
    EXPECT_EQ(cache.probe(), &second);
}

TEST(ComponentAccessorsTest, ANullArgumentGivesNone)
{
    // The cast picks the overload; a bare nullptr would be ambiguous between Component and
    // GameObject.
    EXPECT_EQ(ComponentAccessors::GetCamera<Probe>(static_cast<const Component*>(nullptr)), nullptr);
    EXPECT_EQ(ComponentAccessors::GetRenderer<Probe>(static_cast<const GameObject*>(nullptr)), nullptr);
}

TEST(ExtendTransformTest, ChangeLocalPosXKeepsYAndZAndReturnsTheSameTransform)
{
    Engine engine;
    GameObject& parent = engine.CreateObject("parent");
    GameObject& child = engine.CreateObject("child");
    child.transform().SetParent(&parent.transform(), false);
    child.transform().SetLocalPosition({1, 2, 3});

    // The inner call sets x to 7 and passes the transform on to the outer one, which sets 9.
    Transform& back = ExtendTransform::ChangeLocalPosX(ExtendTransform::ChangeLocalPosX(child.transform(), 7), 9);

    EXPECT_EQ(&back, &child.transform());
    EXPECT_EQ(child.transform().localPosition(), (Vector3{9, 2, 3}));
}

TEST(OcclusionListTest, ReportsItsOwnListWhileTheBaseReportsNone)
{
    Engine engine;
    GameObject& wall = engine.CreateObject("wall");
    GameObject& camera = engine.CreateObject("camera");
    auto& list = camera.AddComponent<OcclusionList>();
    list.occlusions.Add(Handle<GameObject>(wall));
    auto& plain = camera.AddComponent<IOcclusion>();

    // Calling through the base type proves that the derived override is the one reached.
    IOcclusion& asBase = list;
    EXPECT_TRUE(asBase.GetOcclusions().SameAs(list.occlusions));
    EXPECT_TRUE(plain.GetOcclusions().IsNull());
}
} // namespace zev
