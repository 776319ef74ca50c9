/*
 * Checks on a real Engine that Decorate wakes a fully inactive branch before adding its component,
 * and that a second call adds another component instead of returning the first.
 */
#include "core/decorate_behaviour.h"
#include "engine/engine.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
class Decorator final : public DecorateBehaviour
{
public:
    void Awake() override { ++woken; }
    int woken = 0;
};
} // namespace

TEST(DecorateBehaviourTest, ActivatesTheWholeTreeOfAnInactiveObjectBeforeAdding)
{
    Engine engine;
    GameObject& root = engine.CreateObject("root");
    GameObject& middle = engine.CreateObject("middle");
    GameObject& leaf = engine.CreateObject("leaf");
    middle.transform().SetParent(&root.transform(), false);
    leaf.transform().SetParent(&middle.transform(), false);
    // Each object is switched off by itself, so activating the leaf alone would leave it inactive
    // in the hierarchy under two inactive parents.
    root.SetActive(false);
    middle.SetActive(false);
    leaf.SetActive(false);

    Decorator& added = DecorateBehaviour::Decorate<Decorator>(leaf);

    EXPECT_TRUE(root.activeSelf());
    EXPECT_TRUE(middle.activeSelf());
    EXPECT_TRUE(leaf.activeInHierarchy());
    // Awake has run exactly once by the time Decorate returns.
    EXPECT_EQ(added.woken, 1);
}

TEST(DecorateBehaviourTest, AlwaysAddsANewComponent)
{
    Engine engine;
    GameObject& unit = engine.CreateObject("unit");
    Decorator& first = DecorateBehaviour::Decorate<Decorator>(unit);
    Decorator& second = DecorateBehaviour::Decorate<Decorator>(unit);
    EXPECT_NE(&first, &second);
    EXPECT_EQ(unit.GetComponents<Decorator>().size(), 2u);
}
} // namespace zev
