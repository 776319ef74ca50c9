/*
 * Runs the overlay on a real engine, frame by frame, and reads its label and rate back, then
 * checks the platform probes and the driver lookup.
 */
#include "engine/ui/ui_system.h"
#include "scripting/scripting_testing.h"
#include "scripting/show_fps.h"

namespace zev
{
namespace
{
using ShowFpsTest = testing::ScriptingTest;

TEST_F(ShowFpsTest, MeasuresOnlyAfterMoreThanTwoSecondsOfGameTime)
{
    ShowFps& fps = engine.CreateObject("fps").AddComponent<ShowFps>();
    engine.RunFrames(60); // two seconds exactly: not yet more
    EXPECT_EQ(fps.label.text, "FPS: 0");
    // The 61st frame passes two seconds and closes the window; the 62nd merely starts the next
    // one, so the rate stays as measured.
    engine.RunFrames(2);
    EXPECT_NEAR(fps.m_FPS, 30.0f, 0.6f);
    EXPECT_EQ(fps.label.text.rfind("FPS: 30", 0), 0u) << fps.label.text;
}

TEST_F(ShowFpsTest, AStoppedClockNeverUpdatesTheRate)
{
    ShowFps& fps = engine.CreateObject("fps").AddComponent<ShowFps>();
    engine.clock().SetTimeScale(0);
    // At time scale 0 the frames are counted but no game time passes, so no window closes however
    // many frames run.
    engine.RunFrames(200);
    EXPECT_EQ(fps.m_FPS, 0.0f);
}

TEST_F(ShowFpsTest, ShowsTheLuaMemoryWhileTheHostExistsAndSitsLeftOfTheMiddle)
{
    Host();
    ShowFps& fps = engine.CreateObject("fps").AddComponent<ShowFps>();
    // Halving is integer division: 1280 / 2 and 1281 / 2 are both 640, and 640 - 40 is 600.
    for (int width : {1280, 1281})
    {
        ui::UiSystem::For(engine).SetScreenSize(width, 720);
        engine.RunFrames(1);
        EXPECT_EQ(fps.label.x, 600) << width;
    }
    EXPECT_EQ(fps.label.text, "FPS: 0  Lua: " + std::to_string(Host().MemoryKb()));
    EXPECT_EQ(fps.label.fontSize, 40);
}

TEST_F(ShowFpsTest, PlatformProbesAndNoBattleDriverOutsideABattle)
{
    EXPECT_FALSE(ZevPlatformWrapper::IsAndriod());
    EXPECT_FALSE(ZevPlatformWrapper::IsEditor());
    ZevPlatformWrapper::platform = RuntimePlatform::WindowsEditor;
    EXPECT_TRUE(ZevPlatformWrapper::IsEditor());
    // `platform` is static and shared by the whole test binary, so it is put back for the tests
    // that follow.
    ZevPlatformWrapper::platform = RuntimePlatform::LinuxPlayer;
    EXPECT_EQ(ZevPlatformWrapper::FindLevelBehaviour(), nullptr);
    // An object with the right name but no component of that type: the object lookup succeeds
    // while the component lookup still gives null.
    engine.CreateObject("LevelBehaviour");
    EXPECT_NE(ZevPlatformWrapper::FindLevelBehaviourObj(), nullptr);
    EXPECT_EQ(ZevPlatformWrapper::FindLevelBehaviour(), nullptr);
}
} // namespace
} // namespace zev
