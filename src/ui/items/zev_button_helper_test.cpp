/*
 * Checks the button setters on small object trees: the three styles, the forced state, the
 * collider search on inactive buttons, missing parts and the plain setters. MakeButton builds the
 * tree and stores pointers to its parts, which the tests read after each call. Every test gets its
 * own engine from the fixture.
 */
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/items/zev_button_helper.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
ui::Color Rgb(int r, int g, int b)
{
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1};
}

// Compares channel by channel with float tolerance, since the channels come from divisions by 255.
void ExpectColor(ui::Color actual, ui::Color expected)
{
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

class ZevButtonHelperTest : public ::testing::Test
{
protected:
    /// A button: a collider on the object, a background sprite and two labels below it, the first inactive.
    GameObject& MakeButton()
    {
        GameObject& button = engine.CreateObject("btn");
        collider = &button.AddComponent<ui::BoxCollider>();
        GameObject& bg = engine.CreateObject("bg");
        bg.transform().SetParent(&button.transform());
        sprite = &bg.AddComponent<ui::Sprite>();
        GameObject& first = engine.CreateObject("text1");
        first.transform().SetParent(&button.transform());
        first1 = &first.AddComponent<ui::Label>();
        // Inactive on purpose: a setter that searched only active labels would colour the second
        // one instead.
        first.SetActive(false);
        GameObject& second = engine.CreateObject("text2");
        second.transform().SetParent(&button.transform());
        second2 = &second.AddComponent<ui::Label>();
        return button;
    }

    Engine engine;
    // These point into the button made last; another MakeButton call redirects them.
    ui::BoxCollider* collider = nullptr;
    ui::Sprite* sprite = nullptr;
    ui::Label* first1 = nullptr;
    ui::Label* second2 = nullptr;
};

TEST_F(ZevButtonHelperTest, StylesSetColliderSpriteAndOnlyTheFirstLabel)
{
    using Setter = void (*)(GameObject*, bool, const Text&, const Text&, bool);
    struct Case
    {
        const char* name;
        Setter set;
        ui::Color enabledLabel;
        bool effect;
    };
    // The Setter type selects the overload of ZevSetButtonEnabled that takes sprite names.
    const Case cases[] = {
        {"standard", &ZevButtonHelper::ZevSetButtonEnabled, Rgb(85, 43, 11), false},
        {"light", &ZevButtonHelper::ZevSetButtonSpeEnabled, Rgb(226, 201, 183), false},
        {"art", &ZevButtonHelper::ZevSetArtButtonEnabled, Rgb(253, 252, 206), true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        GameObject& button = MakeButton();
        // Recorded before the first call, to prove that the second label keeps its colour.
        const ui::Color untouched = second2->color;
        // Disabling comes first, so the enabling below has to reverse each change rather than find
        // it already in place.
        c.set(&button, false, Text("on"), Text("off"), false);
        EXPECT_FALSE(collider->enabled());
        EXPECT_EQ(sprite->spriteName, "off");
        ExpectColor(first1->color, Rgb(177, 169, 168)); // inactive, still the first in child order
        ExpectColor(second2->color, untouched);
        // The styles without effect colours must leave the label's default black.
        if (c.effect)
            ExpectColor(first1->effectColor, Rgb(118, 71, 60));
        else
            ExpectColor(first1->effectColor, ui::Color::Black());

        c.set(&button, true, Text("on"), Text("off"), false);
        EXPECT_TRUE(collider->enabled());
        EXPECT_EQ(sprite->spriteName, "on");
        ExpectColor(first1->color, c.enabledLabel);
        if (c.effect)
            ExpectColor(first1->effectColor, Rgb(171, 83, 11));
    }
}

TEST_F(ZevButtonHelperTest, AForcedButtonLooksDisabledYetTakesTouches)
{
    GameObject& button = MakeButton();
    auto& toolkit = button.AddComponent<ui::Button>();
    // Goes through the toolkit button overload, which has to reach the same object.
    ZevButtonHelper::ZevSetButtonEnabledOrange(&toolkit, false, true);
    EXPECT_TRUE(collider->enabled());
    EXPECT_EQ(sprite->spriteName, "ui_com_anniu2");
    ExpectColor(first1->color, Rgb(177, 169, 168));
    // Pink after orange: both use the same sprite pair, so the enabled look replaces the disabled
    // one fully.
    ZevButtonHelper::ZevSetButtonEnabledPink(&button, true, false);
    EXPECT_EQ(sprite->spriteName, "ui_com_anniu1");
    ExpectColor(first1->color, Rgb(85, 43, 11));
}

TEST_F(ZevButtonHelperTest, TheArtStyleSeeksItsColliderOnlyInTheActiveTree)
{
    GameObject& button = MakeButton();
    button.SetActive(false); // the collider is on the object itself, which is now inactive
    ZevButtonHelper::ZevSetArtButtonEnabled(&button, false, Text("a"), Text("b"), false);
    // Still on although disabling was asked for, because the art style found no collider in the
    // inactive tree.
    EXPECT_TRUE(collider->enabled());
    ZevButtonHelper::ZevSetButtonEnabled(&button, false, Text("a"), Text("b"), false);
    EXPECT_FALSE(collider->enabled()); // the standard style falls back to the object's own
}

TEST_F(ZevButtonHelperTest, MissingPartsAreSkipped)
{
    GameObject& bare = engine.CreateObject("bare");
    // Each call must return without touching anything, as the object has no collider, sprite or
    // label.
    ZevButtonHelper::ZevSetButtonEnabled(&bare, false, Text("a"), Text("b"), true);
    ZevButtonHelper::ZevSetArtButtonEnabled(&bare, true, Text("a"), Text("b"), false);
    ZevButtonHelper::ZevSetButtonEnabled(&bare, false);
    // The casts are needed because a bare nullptr would fit both the object and the button
    // overloads.
    ZevButtonHelper::ZevSetButtonEnabledYellow(static_cast<GameObject*>(nullptr), true, true);
    ZevButtonHelper::ZevSetButtonEnabled(static_cast<ui::Button*>(nullptr), true);

    GameObject& onlyLabel = engine.CreateObject("label");
    auto& label = onlyLabel.AddComponent<ui::Label>();
    // The label sits on the button object itself, which the search below the object also covers.
    ZevButtonHelper::ZevSetButtonSpeEnabled(&onlyLabel, true, Text("a"), Text("b"), false);
    ExpectColor(label.color, Rgb(226, 201, 183));
}

TEST_F(ZevButtonHelperTest, PlainEnablingTouchesOnlyTheColliderOrTheToolkitButton)
{
    GameObject& button = MakeButton();
    // A marker value that shows whether the plain setter touches the sprite.
    sprite->spriteName = "kept";
    ZevButtonHelper::ZevSetButtonEnabled(&button, false);
    EXPECT_FALSE(collider->enabled());
    EXPECT_EQ(sprite->spriteName, "kept");

    auto& toolkit = button.AddComponent<ui::Button>();
    // Enabled first, then disabled, so both directions of the toolkit state are seen.
    ZevButtonHelper::ZevSetButtonEnabled(&toolkit, true);
    EXPECT_TRUE(toolkit.isEnabled());
    ZevButtonHelper::ZevSetButtonEnabled(&toolkit, false);
    EXPECT_FALSE(toolkit.isEnabled());
}
} // namespace
} // namespace zev
