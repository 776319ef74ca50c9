/*
 * Builds widgets from a JSON template and by hand, then checks the values they loaded and how they
 * react to clicks and touches. The popup test goes from type names through Template and
 * Instantiate to the finished components. Simulated clicks go straight to the event system, while
 * touches are queued in InputDriver and take effect in the next Step. For touches the UiSystem
 * must already exist, since its dispatch hook is installed when it is made.
 */
#include "engine/assets/asset.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input/input_driver.h"
#include "engine/template.h"
#include "engine/type_registry.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "engine/ui/toggle.h"
#include "engine/ui/tween.h"
#include "engine/ui/ui_system.h"
#include "engine/world.h"

#include <gtest/gtest.h>

namespace zev::ui
{
namespace
{
// Covers the different forms a property can take: arrays for vectors, names for enums, hex text
// for a colour. The last two numbers of clip become the clip size. The close sprite is 10 x 10,
// unlike its atlas entry, and both tabs share group 1.
const char* const PopupJson = R"({
  "name": "ui_win_popup", "layer": 5,
  "components": [{"type": "ui.Panel", "depth": 2, "clipping": "Clip", "clip": [0, 0, 400, 300]}],
  "children": [
    {"name": "title", "components": [
      {"type": "ui.Label", "text": "[ff0000]Hi[-] 你好", "fontSize": 20, "overflow": "Free",
       "effectStyle": "Outline", "effectColor": "00ff00", "depth": 3}]},
    {"name": "close", "pos": [150, 100, 0], "components": [
      {"type": "ui.Sprite", "atlas": "common", "spriteName": "btn_close", "pivot": "TopRight", "depth": 4,
       "width": 10, "height": 10},
      {"type": "ui.BoxCollider", "size": [60, 60, 0]},
      {"type": "ui.Button", "disabledSprite": "btn_close_grey"},
      {"type": "ui.TweenScale", "from": [0.1, 0.1, 0.1], "to": [1, 1, 1], "duration": 0.2, "method": "EaseOut"}]},
    {"name": "tabA", "components": [{"type": "ui.Toggle", "group": 1, "initialValue": true}]},
    {"name": "tabB", "components": [{"type": "ui.Toggle", "group": 1}]}]
})";
} // namespace

TEST(WidgetTemplateTest, TemplatesCreateWidgetsByTypeName)
{
    // Templates name their components by these strings, so a renamed or unregistered type would
    // break the data that uses it; the name is printed on failure.
    for (const char* name : {"ui.Root",          "ui.UiCamera",   "ui.Widget",        "ui.Panel",
                             "ui.Label",         "ui.Sprite",     "ui.Texture",       "ui.BoxCollider",
                             "ui.Button",        "ui.PressScale", "ui.Toggle",        "ui.EventHooks",
                             "ui.TweenPosition", "ui.TweenScale", "ui.TweenRotation", "ui.TweenAlpha",
                             "ui.TweenColor",    "ui.TweenSize",  "ui.Grid",          "ui.Table",
                             "ui.ProgressBar",   "ui.Slider",     "ui.ScrollView",    "ui.ScrollForwarder",
                             "ui.Input"})
        EXPECT_NE(TypeRegistry::FindType(name), nullptr) << name;

    Engine engine;
    auto atlas = std::make_shared<Atlas>();
    atlas->name = "common";
    atlas->sprites = {{"btn_close", 64, 48}};
    UiSystem::For(engine).AddAtlas(atlas);
    auto tpl = Template::FromJson(PopupJson);
    ASSERT_TRUE(tpl.ok()) << tpl.error().message;
    GameObject& popup = engine.world().Instantiate(**tpl);

    const auto* panel = popup.GetComponent<Panel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->depth, 2);
    EXPECT_EQ(panel->clipping, Clipping::Clip);
    EXPECT_EQ(panel->clipSize, (Vector2{400, 300}));

    const auto* title = popup.transform().Find("title")->gameObject().GetComponent<Label>();
    ASSERT_NE(title, nullptr);
    // The colour marks take no width. At font size 20, "Hi" and the space count 10 per character
    // and the two Chinese characters 20 each: 30 + 40 = 70.
    EXPECT_EQ(title->width(), 70);
    EXPECT_EQ(title->effectStyle, EffectStyle::Outline);
    EXPECT_EQ(title->effectColor, (Color{0, 1, 0, 1}));
    EXPECT_EQ(title->depth, 3);

    GameObject& close = popup.transform().Find("close")->gameObject();
    auto* sprite = close.GetComponent<Sprite>();
    EXPECT_EQ(sprite->pivot, Pivot::TopRight);
    // Replaces the template's 10 x 10 with the 64 x 48 of the atlas entry.
    sprite->MakePixelPerfect();
    EXPECT_EQ(sprite->width(), 64);
    EXPECT_EQ(sprite->height(), 48);
    EXPECT_EQ(close.GetComponent<TweenScale>()->method, TweenMethod::EaseOut);

    auto* button = close.GetComponent<Button>();
    // Disabling switches the collider off, so touches miss the button, and swaps the sprite's
    // name; enabling must bring back the name it had before.
    button->SetIsEnabled(false);
    EXPECT_FALSE(close.GetComponent<BoxCollider>()->enabled());
    EXPECT_EQ(sprite->spriteName, "btn_close_grey");
    button->SetIsEnabled(true);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(sprite->spriteName, "btn_close");

    auto* tabA = popup.transform().Find("tabA")->gameObject().GetComponent<Toggle>();
    auto* tabB = popup.transform().Find("tabB")->gameObject().GetComponent<Toggle>();
    // No frame has run yet, so the initial value must already hold after Instantiate.
    EXPECT_TRUE(tabA->value());
    auto& events = UiSystem::For(engine).events();
    // Turning tabB on must turn tabA off, as both are in group 1.
    events.SimulateClick(tabB->gameObject());
    EXPECT_FALSE(tabA->value());
    EXPECT_TRUE(tabB->value());
    events.SimulateClick(tabB->gameObject()); // a group may not be emptied by a click
    EXPECT_TRUE(tabB->value());
}

TEST(WidgetTemplateTest, UnknownSpriteIsKeptAndFoundAsNull)
{
    Engine engine;
    auto& sprite = engine.CreateObject("s").AddComponent<Sprite>();
    sprite.atlas = "nowhere";
    sprite.spriteName = "missing";
    sprite.SetSize(30, 20);
    LogCapture log;
    EXPECT_EQ(sprite.FindSprite(), nullptr);
    // Looked up twice on purpose: both calls give null, but only one warning may be logged.
    EXPECT_EQ(sprite.FindSprite(), nullptr);
    EXPECT_EQ(log.Count(LogType::Warning), 1);
    // Without a sprite there is no natural size to take, so the 30 x 20 set above must stay.
    sprite.MakePixelPerfect();
    EXPECT_EQ(sprite.width(), 30);
    EXPECT_EQ(sprite.spriteName, "missing");
}

TEST(WidgetTemplateTest, ButtonClicksOnlyWhileEnabledAndShowsItsStates)
{
    Engine engine;
    GameObject& go = engine.CreateObject("ok");
    auto& w = go.AddComponent<Widget>();
    go.AddComponent<BoxCollider>();
    auto& button = go.AddComponent<Button>();
    int clicks = 0;
    auto count = [&](GameObject*) { ++clicks; };
    button.onClick.Add(Delegate<void(GameObject*)>::FromFunction(count));
    // Fetched before the first touch, which also makes the system and its dispatch hook.
    auto& events = UiSystem::For(engine).events();
    // The middle of the default 1280 x 720 screen, where an object at the origin stands.
    InputDriver::PressTouch(0, {640, 360});
    engine.Step(Engine::DefaultStep);
    EXPECT_EQ(button.state(), ButtonState::Pressed);
    EXPECT_EQ(w.color, button.pressed);
    // Released at the point of the press, so the pair counts as one click and the normal colour
    // returns.
    InputDriver::ReleaseTouch(0, {640, 360});
    engine.Step(Engine::DefaultStep);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(w.color, button.defaultColor);

    button.SetIsEnabled(false);
    // A simulated click needs no touch to hit the collider, so this shows that the button itself
    // refuses clicks while disabled.
    events.SimulateClick(go);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(w.color, button.disabledColor);
}

TEST(WidgetTemplateTest, PressScaleGrowsOverAFifthOfASecondOfRealTime)
{
    Engine engine;
    GameObject& go = engine.CreateObject("icon");
    go.AddComponent<BoxCollider>();
    go.AddComponent<PressScale>();
    // Lets the new parts go through a first frame before the press arrives.
    engine.Step(Engine::DefaultStep);
    (void)UiSystem::For(engine); // made before the touches it takes
    InputDriver::PressTouch(0, {640, 360});
    for (int i = 0; i < 8; ++i) // one frame fixes the start, six more cover 0.2 s
        engine.Step(Engine::DefaultStep);
    // At 1/30 s a frame, 0.2 s is six frames; with the one that fixes the start that makes seven,
    // and the eighth is to spare, so the full 1.05 is reached.
    EXPECT_NEAR(go.transform().localScale().x, 1.05f, 1e-5);
}
} // namespace zev::ui
