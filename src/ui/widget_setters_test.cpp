/*
 * Checks the null-safe setters and the by-position template readers on real widgets. Each test
 * builds its own engine, so no objects are shared between tests.
 */
#include "core/text.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/world.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
TEST(WidgetSettersTest, SetTextShowsStringsTextsLiteralsAndNumbersAndANullTextAsEmpty)
{
    Engine engine;
    ui::Label& label = engine.CreateObject("label").AddComponent<ui::Label>();
    const Handle<ui::Label> handle(label);

    SetText(handle, std::string("gold"));
    EXPECT_EQ(label.text(), "gold");
    SetText(handle, Text("silver"));
    EXPECT_EQ(label.text(), "silver");
    SetText(handle, "jade");
    EXPECT_EQ(label.text(), "jade");
    // The label still shows "jade" here, so this proves that a null text clears it and is not
    // skipped.
    SetText(handle, Text());
    EXPECT_EQ(label.text(), "");
    // Below the int32_t minimum of -2147483648, so a narrowed number would show up here.
    SetText(handle, int64_t{-9000000000});
    EXPECT_EQ(label.text(), "-9000000000");
    // Widens to the int64_t overload.
    SetText(handle, int32_t{250});
    EXPECT_EQ(label.text(), "250");
}

TEST(WidgetSettersTest, SetActiveHidesAnObjectOrAWidgetsObject)
{
    Engine engine;
    GameObject& object = engine.CreateObject("object");
    ui::Sprite& sprite = engine.CreateObject("sprite").AddComponent<ui::Sprite>();

    SetActive(Handle<GameObject>(object), false);
    // Picks the template overload, which switches the sprite's object and not the sprite itself.
    SetActive(Handle<ui::Sprite>(sprite), false);
    EXPECT_FALSE(object.activeSelf());
    EXPECT_FALSE(sprite.gameObject().activeSelf());
    SetActive(Handle<ui::Sprite>(sprite), true);
    EXPECT_TRUE(sprite.gameObject().activeSelf());
}

TEST(WidgetSettersTest, AMissingOrDestroyedWidgetIsPassedOver)
{
    Engine engine;
    GameObject& object = engine.CreateObject("gone");
    const Handle<ui::Label> gone(object.AddComponent<ui::Label>());
    const Handle<GameObject> goneObject(object);
    engine.world().Destroy(object);
    // Destruction is deferred to the step; only then does the handle give null.
    engine.Step(0.1f);
    ASSERT_EQ(gone.Get(), nullptr);

    // Nothing to compare from here on: the test passes when every call returns without touching a
    // missing object.
    SetText(Handle<ui::Label>(), "x");
    SetText(gone, Text("x"));
    SetActive(Handle<GameObject>(), true);
    SetActive(goneObject, false);
    SetActive(Handle<ui::Sprite>(), false);
}

TEST(WidgetSettersTest, ReadersByPositionAnswerNoneOutsideTheTemplatesList)
{
    Engine engine;
    GameObject& root = engine.CreateObject("root");
    ui::Label& first = engine.CreateObject("first").AddComponent<ui::Label>();
    EXPECT_EQ(LabelAt(root, 0).Get(), nullptr); // no list at all

    // Two entries, the second empty: index 0 gives the label, 1 an empty handle, and 2 lies past
    // the end.
    root.AddComponent<UILabelContainer>().labels = {Handle<ui::Label>(first), Handle<ui::Label>()};
    EXPECT_EQ(LabelAt(root, 0).Get(), &first);
    EXPECT_EQ(LabelAt(root, 1).Get(), nullptr); // an empty entry of the template
    EXPECT_EQ(LabelAt(root, 2).Get(), nullptr);
    // The root has a label list only, so the sprite and object readers find no list.
    EXPECT_EQ(SpriteAt(root, 0).Get(), nullptr);
    EXPECT_EQ(ObjectAt(root, 0).Get(), nullptr);
    EXPECT_EQ(At(root, &UILabelContainer::labels, 0).Get(), &first);
}
} // namespace
} // namespace zev
