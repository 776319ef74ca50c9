/*
 * Checks the logo script in a bare engine, without the boot chain: once for the frame on which it
 * requests the game scene, and once for the scales it sets at several screen sizes.
 */
#include "boot/logo_script.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/transform.h"
#include "engine/ui/ui_system.h"
#include "engine/world.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
TEST(LogoScriptTest, RequestsTheGameSceneOnItsSecondFrameOnly)
{
    Engine engine;
    int loads = 0;
    int loadFrame = 0;
    int frame = 0;
    engine.scenes().Register(LogoScript::GameScene, nullptr,
                             [&]
                             {
                                 ++loads;
                                 loadFrame = frame;
                             });
    GameObject& logo = engine.CreateObject("LogoUI");
    engine.world().KeepAcrossScenes(logo); // so that it could ask again
    logo.AddComponent<LogoScript>();
    // The loop uses the outer variable on purpose: the load callback captured it by reference and
    // copies it to loadFrame.
    for (frame = 1; frame <= 6; ++frame)
        engine.Step(Engine::DefaultStep);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(loadFrame, 2);
    EXPECT_EQ(engine.scenes().activeScene().name, "Game");
}

TEST(LogoScriptTest, KeepsItsAspectWhileThePictureCoversTheScreen)
{
    struct Case
    {
        int32_t width;
        int32_t height;
        float scale;
        float cover;
    };
    // For 2340 x 1080 the factors are 2340 / 960 = 2.4375 and 1080 / 640 = 1.6875, so the smaller
    // scales the screen and their quotient the picture. The design size itself gives 1 for both.
    constexpr Case cases[] = {
        {1280, 720, 1.125f, (1280.0f / 960) / 1.125f}, {2340, 1080, 1.6875f, 2.4375f / 1.6875f}, {960, 640, 1, 1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Engine engine;
        ui::UiSystem::For(engine).SetScreenSize(c.width, c.height);
        GameObject& picture = engine.CreateObject("background");
        GameObject& slider = engine.CreateObject("slider");
        GameObject& logo = engine.CreateObject("LogoUI");
        // Kept inactive until the handles are set. Awake reads them once, so on an active object
        // it would run too early and find them empty.
        logo.SetActive(false);
        LogoScript& script = logo.AddComponent<LogoScript>();
        script.background = Handle<GameObject>(picture);
        script.slider = Handle<GameObject>(slider);
        logo.SetActive(true);
        EXPECT_FLOAT_EQ(script.scale, c.scale);
        EXPECT_FLOAT_EQ(logo.transform().localScale().x, c.scale);
        EXPECT_FLOAT_EQ(logo.transform().localScale().z, c.scale);
        EXPECT_FLOAT_EQ(picture.transform().localScale().x, c.cover);
        EXPECT_FLOAT_EQ(picture.transform().localScale().y, c.cover);
        EXPECT_FLOAT_EQ(picture.transform().localScale().z, 1);
        EXPECT_FALSE(slider.activeSelf());
    }
}
} // namespace
} // namespace zev
