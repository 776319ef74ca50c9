/*
 * Drives the showcase routine frame by frame against a recording model and a generator with listed
 * draws, then compares the recorded plays with the expected ones. The action lookup runs on a
 * small table built in the test. The last test calls the window's own enable, hide and deactivate
 * methods in turn to follow the camera through its life.
 */
#include "core/anim/time_source.h"
#include "core/layer_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/ui/root.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "generals/cards/detail_animator_testing.h"
#include "generals/cards/wujiang_detail_ani.h"
#include "generals/recruit/limit_wujiang_showcase.h"
#include "generals/recruit/limitwujiang_zev_ui_manager.h"

#include <deque>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev
{
namespace
{
using testing::ListedRandom;
using testing::RecordingModel;

// The base fixture provides the host object that runs the routine and the frame stepping the tests
// share.
class LimitShowcaseTest : public testing::ModelRoutineTest
{
protected:
    LimitShowcaseTest() : ModelRoutineTest("host") {}
};

TEST_F(LimitShowcaseTest, OneActionOnlyIdlesTwoAlternateAndThreePlayTheSecondThenTheThird)
{
    struct Case
    {
        int32_t actions;
        std::deque<int32_t> draws;
        std::vector<std::string> plays;
    };
    // With two actions the odd draw 1 keeps the idle going and the even draw 0 plays action 1
    // once, then returns to idle. With three, the even draw plays action 1, then 2, then idles
    // again. Three odd draws never leave the idle, and a single action has nothing to change to.
    const std::vector<Case> cases = {
        {1, {0, 0}, {"play0r"}},
        {2, {1, 0}, {"play0r", "once1", "play0f"}},
        {3, {0}, {"play0r", "once1", "play2f", "play0f"}},
        {3, {1, 1, 1}, {"play0r"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.actions);
        ListedRandom random;
        random.draws = c.draws;
        // The routine draws from this local generator, so below it is stopped first and the
        // generator is taken out after it, before the pass ends.
        SetGeneralRandom(&random);
        auto model = std::make_shared<RecordingModel>();
        host.StartRoutine("DoAni", LimitShowcase::DoAni(model, Names(c.actions)));
        Frames(*model, 300); // 10 s at 30 frames a second: three idle waits
        host.StopRoutine("DoAni");
        SetGeneralRandom(nullptr);
        EXPECT_EQ(model->Plays(), c.plays);
        // With three actions the call at index 2 is "bind2:act2", which shows that the bindings
        // come before the first play.
        EXPECT_EQ(model->calls[static_cast<size_t>(c.actions) - 1],
                  "bind" + std::to_string(c.actions - 1) + ":act" + std::to_string(c.actions - 1));
    }
}

TEST_F(LimitShowcaseTest, TheCycleWaitsForTheIdleClipToRunThroughAndEndsWithTheModel)
{
    ListedRandom random;
    random.draws = {0};
    SetGeneralRandom(&random);
    auto model = std::make_shared<RecordingModel>();
    // The clip reports itself as still running, which has to hold the cycle back however long the
    // wait has been.
    model->playing = true;
    RoutineHandle cycle = host.StartRoutine("DoAni", LimitShowcase::DoAni(model, Names(2)));
    // 120 frames are 4 s at 30 a second, longer than the 3 s idle wait, so only the running clip
    // can be holding the draw back.
    Frames(*model, 120);
    EXPECT_EQ(model->Plays(), std::vector<std::string>{"play0r"}) << "the idle clip is still in its first pass";
    model->playing = false;
    // The wait is already over, so two frames are enough for the even draw to play.
    Frames(*model, 2);
    EXPECT_EQ(model->Plays(), (std::vector<std::string>{"play0r", "once1", "play0f"}));
    // A hidden model has to end the routine itself, without a StopRoutine call.
    model->shown = false;
    Frames(*model, 100);
    EXPECT_TRUE(cycle.IsDone());
}

TEST_F(LimitShowcaseTest, ActionsAreTheNonEmptyCellsFourToSix)
{
    // Cells are counted from 0 after the actor's name, so act1 to act3 are cells 4 to 6. Lvbu's
    // empty act2 is skipped and "show" moves up to index 1; a row with all three empty gives an
    // empty list.
    const auto root = testing::MakeRoot({{"startAni",
                                          {{"actorName", {"wujiang_lvbu", "wujiang_none"}},
                                           {"job", {"", ""}},
                                           {"hand", {"1", "0"}},
                                           {"weapon", {"w", ""}},
                                           {"assist", {"", ""}},
                                           {"act1", {"stand", ""}},
                                           {"act2", {"", ""}},
                                           {"act3", {"show", ""}}}}});
    testing::UseTableRoot(root);
    const List<Text> actions = LimitShowcase::Actions(Text("wujiang_lvbu"));
    ASSERT_EQ(actions.Count(), 2u);
    EXPECT_EQ(actions[0], Text("stand"));
    EXPECT_EQ(actions[1], Text("show"));
    EXPECT_EQ(LimitShowcase::Actions(Text("wujiang_none")).Count(), 0u);
}

TEST_F(LimitShowcaseTest, TheCameraComesWithEnablingHidesWhileCoveredAndGoesWithDeactivation)
{
    // This local object stands for the window and hides the fixture's host of the same name.
    GameObject& host = engine.CreateObject("ui_win_limitwujiang");
    auto& window = host.AddComponent<limitwujiangZevUIManager>();
    window.ZevDoEnable();
    GameObject* camera = window.cfwCam.Get();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->name, "cfwLimitWuJiangCam");
    const Camera* lens = camera->GetComponent<Camera>();
    ASSERT_NE(lens, nullptr);
    EXPECT_EQ(lens->clearFlags, CameraClearFlags::Depth);
    EXPECT_EQ(lens->depth, 2);
    EXPECT_FLOAT_EQ(lens->fieldOfView, 30);
    EXPECT_FALSE(lens->orthographic);
    const int32_t layers[] = {LayerManager::NameToLayer("Body"), LayerManager::NameToLayer("Default"),
                              LayerManager::NameToLayer("Weapon")};
    EXPECT_EQ(lens->cullingMask, LayerManager::GetAllLayerMask(layers));
    EXPECT_EQ(camera->transform().localPosition(), (Vector3{0.7f, 0.7f, 8}));
    const auto* input = camera->GetComponent<ui::UiCamera>();
    ASSERT_NE(input, nullptr);
    // Input is limited to the Default layer, although the camera draws three layers.
    EXPECT_EQ(input->eventMask,
              static_cast<uint32_t>(LayerManager::GetLayerMask(LayerManager::NameToLayer("Default"))));

    // Disabling stops the window's routines but keeps the camera, so enabling again has to find
    // the same one.
    window.ZevDoDisable();
    window.ZevDoEnable();
    EXPECT_EQ(window.cfwCam.Get(), camera) << "one camera while the window lives";
    window.ZevdoHide();
    EXPECT_FALSE(camera->activeSelf());
    window.ZevdoUnhide();
    EXPECT_TRUE(camera->activeSelf());
    // The camera goes with ZevDeActive, not with the disabling before it.
    window.ZevDoDisable();
    window.ZevDeActive();
    EXPECT_FALSE(window.cfwCam);
}
} // namespace
} // namespace zev
