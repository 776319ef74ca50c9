/*
 * Registers small binders that count their runs on a probe component, then checks case folding,
 * the unknown name and replacement. The binder table outlives each test, so every test uses a type
 * name of its own.
 */
#include "core/type_binders.h"
#include "engine/component.h"
#include "engine/engine.h"
#include "engine/game_object.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
struct BinderProbe final : Component
{
    int bound = 0;
};

void BindProbe(Component& component)
{
    // The cast is unchecked, so this binder may be registered only for names that are bound to a
    // BinderProbe.
    static_cast<BinderProbe&>(component).bound += 1;
}

void BindProbeTwice(Component& component)
{
    // Adding 2 instead of 1 makes the total tell which binder ran: 1 for the first, 2 for the
    // second, 3 for both.
    static_cast<BinderProbe&>(component).bound += 2;
}

TEST(TypeBindersTest, RunTheBinderOfTheTypeNameInAnyCase)
{
    TypeBinders::Register("BinderProbeA", &BindProbe);
    Engine engine;
    auto& probe = engine.CreateObject("probe").AddComponent<BinderProbe>();
    EXPECT_TRUE(TypeBinders::Bind("binderprobea", probe));
    EXPECT_TRUE(TypeBinders::Has("BINDERPROBEA"));
    EXPECT_EQ(probe.bound, 1);
}

TEST(TypeBindersTest, AnUnregisteredNameBindsNothing)
{
    Engine engine;
    auto& probe = engine.CreateObject("probe").AddComponent<BinderProbe>();
    EXPECT_FALSE(TypeBinders::Bind("NoSuchBinderProbe", probe));
    EXPECT_EQ(probe.bound, 0);
}

TEST(TypeBindersTest, ALaterRegistrationReplacesTheFirst)
{
    TypeBinders::Register("BinderProbeB", &BindProbe);
    TypeBinders::Register("BinderProbeB", &BindProbeTwice);
    Engine engine;
    auto& probe = engine.CreateObject("probe").AddComponent<BinderProbe>();
    TypeBinders::Bind("BinderProbeB", probe);
    EXPECT_EQ(probe.bound, 2);
}
} // namespace
} // namespace zev
