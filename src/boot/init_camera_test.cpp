/*
 * Drives both camera-scene components on small engines. The camera one works in Start and so needs
 * an engine step before its effect shows; the class finder one works in Awake, so its object is
 * there as soon as the component is added.
 */
#include "boot/init_camera.h"
#include "core/code_helper.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"
#include "engine/world.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
TEST(InitCameraTest, AnOrthographicCameraTakesHalfTheScreenHeightInWholePixelsWhenItStarts)
{
    Engine engine;
    ui::UiSystem::For(engine).SetScreenSize(1280, 721); // an odd height: integer division
    GameObject& object = engine.CreateObject("cam");
    Camera& camera = object.AddComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 320;
    object.AddComponent<InitCamera>();
    // Still the hand-set 320: adding the component must not resize the camera. After the step it
    // is 721 / 2 = 360.
    EXPECT_FLOAT_EQ(camera.orthographicSize, 320); // until it starts
    engine.Step(Engine::DefaultStep);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 360);
    EXPECT_EQ(camera.transparencySortMode, TransparencySortMode::Orthographic);

    // An object without a camera must end in an error naming that object. The capture opens before
    // the step, because Start does the logging.
    LogCapture log;
    engine.CreateObject("bare").AddComponent<InitCamera>();
    engine.Step(Engine::DefaultStep);
    EXPECT_TRUE(log.Contains(LogType::Error, "InitCamera on bare"));
}

TEST(InitCodeTest, ASceneWithoutTheBootChainGetsTheClassFinder)
{
    Engine engine;
    engine.CreateObject("code").AddComponent<InitCode>();
    GameObject* finder = engine.world().Find("codeHelper");
    ASSERT_NE(finder, nullptr);
    EXPECT_NE(finder->GetComponent<CodeHelper>(), nullptr);
    EXPECT_EQ(CodeHelper::instance(), finder->GetComponent<CodeHelper>());
}
} // namespace
} // namespace zev
