/*
 * Checks the action list, the camera and both coroutines of the summon stage without real models.
 * Table rows come from an in-memory root, draws from a listed generator, and a RecordingModel
 * writes down each bind and play call as a short string. The tests advance time with Frames and
 * compare the recorded calls, so the order of calls and the length of the waits are both under
 * test.
 */
#include "core/anim/time_source.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "generals/cards/detail_animator_testing.h"
#include "generals/cards/wujiang_detail_ani.h"
#include "generals/recruit/summon_stage.h"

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

class SummonStageTest : public testing::ModelRoutineTest
{
protected:
    SummonStageTest() : ModelRoutineTest("window") {}
};

TEST_F(SummonStageTest, ActionsAreTheStartAniCellsFourToSixThenTheKneel)
{
    // Counted from "job" as cell 0, "act1" to "act3" are cells 4 to 6. "mainAni" has a row for
    // wujiang_a alone, which covers the general without a kneel.
    const auto root = testing::MakeRoot({
        {"startAni",
         {{"actorName", {"wujiang_a", "wujiang_b"}},
          {"job", {"", ""}},
          {"hand", {"0", "1"}},
          {"weapon", {"w", "w"}},
          {"assist", {"", ""}},
          {"act1", {"stand", "stand"}},
          {"act2", {"", "show"}},
          {"act3", {"wave", ""}}}},
        {"mainAni", {{"actorName", {"wujiang_a"}}, {"kneel", {"kneel_a"}}}},
    });
    testing::UseTableRoot(root);
    auto text = [](const List<Text>& list)
    {
        std::string s;
        for (const auto& t : list)
            s += (s.empty() ? "" : " ") + t.str();
        return s;
    };
    // The empty "act2" cell is dropped and leaves no gap in the list.
    EXPECT_EQ(text(SummonStage::Actions(Text("wujiang_a"))), "stand wave kneel_a");
    EXPECT_EQ(text(SummonStage::Actions(Text("wujiang_b"))), "stand show");
    EXPECT_EQ(text(SummonStage::Actions(Text("wujiang_x"))), "");
}

TEST_F(SummonStageTest, TheCameraClearsDepthOnlyWithANarrowPerspectiveView)
{
    GameObject& object = SummonStage::CreateCamera(engine.world());
    EXPECT_EQ(object.name, "summonWuJiangCam");
    const Camera* camera = object.GetComponent<Camera>();
    ASSERT_NE(camera, nullptr);
    // The clear flags, the depth and the near plane are not set in CreateCamera, so these checks
    // also guard what CreateModelCamera gives it.
    EXPECT_EQ(camera->clearFlags, CameraClearFlags::Depth);
    EXPECT_FLOAT_EQ(camera->depth, 2);
    EXPECT_FALSE(camera->orthographic);
    // The full 25 degrees hold for a scale factor of 1, which is also what CreateCamera takes when
    // there is no ScaleManager.
    EXPECT_FLOAT_EQ(camera->fieldOfView, 25);
    EXPECT_FLOAT_EQ(camera->nearClipPlane, 0.01f);
    EXPECT_FLOAT_EQ(camera->farClipPlane, 300);
    const Vector3 p = object.transform().localPosition();
    EXPECT_FLOAT_EQ(p.x, -0.9f);
    EXPECT_FLOAT_EQ(p.z, 8.992f);
}

TEST_F(SummonStageTest, TheCycleBindsTheKneelLastAndPlaysTheExtraActionsOnAnEvenDraw)
{
    struct Case
    {
        int32_t actions;
        std::deque<int32_t> draws;
        std::vector<std::string> plays;
    };
    // In the play strings "r" stands for a true second argument of Play and "f" for a true third
    // one, so Play(0, true, false) reads "play0r". One action never leaves the idle. With draws 1
    // and 0 the first idle wait passes without an action and the second one plays id 1. Four
    // actions add id 2 before the idle returns.
    const std::vector<Case> cases = {
        {1, {0}, {"play0r"}},
        {3, {1, 0}, {"play0r", "once1", "play0f"}},
        {4, {0}, {"play0r", "once1", "play2f", "play0f"}},
        {4, {1, 1, 1}, {"play0r"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.actions);
        ListedRandom random;
        random.draws = c.draws;
        SetGeneralRandom(&random);
        auto model = std::make_shared<RecordingModel>();
        host.StartRoutine("DoAni", SummonStage::ActionCycle(model, Names(c.actions), nullptr));
        // The waits fit about 30 frames a second, so 200 frames leave room for two idle waits of 3
        // s.
        Frames(*model, 200);
        host.StopRoutine("DoAni");
        // The generator is a local of this loop pass. Its pointer is cleared before the pass ends,
        // and after the routine that draws from it was stopped.
        SetGeneralRandom(nullptr);
        EXPECT_EQ(model->Plays(), c.plays);
        if (c.actions == 4) {
            // The four binds come before any play, so calls[3] is the last of them: the fourth
            // name on id 10.
            EXPECT_EQ(model->calls[3], "bind10:act3");
        }
    }
}

TEST_F(SummonStageTest, TheCycleWaitsForTheIdleClipAndStopsWhenTheWindowSaysSo)
{
    ListedRandom random;
    random.draws = {0};
    SetGeneralRandom(&random);
    auto model = std::make_shared<RecordingModel>();
    // Keeps FirstPass true, which holds the cycle in its second wait although the 3 s are over and
    // the draw would allow an action.
    model->playing = true;
    bool mayRun = true;
    auto allowed = [&mayRun] { return mayRun; };
    RoutineHandle cycle = host.StartRoutine("DoAni", SummonStage::ActionCycle(model, Names(3), allowed));
    Frames(*model, 120); // 3 s of idling, then the first pass is still running
    EXPECT_EQ(model->Plays(), std::vector<std::string>{"play0r"});
    model->playing = false;
    Frames(*model, 2);
    EXPECT_EQ(model->Plays(), (std::vector<std::string>{"play0r", "once1", "play0f"}));
    mayRun = false;
    Frames(*model, 100); // the idle wait runs out, then the cycle sees it may not go on
    EXPECT_TRUE(cycle.IsDone());
}

TEST_F(SummonStageTest, TheBirdFliesStandsAndRestsAndStopsOnceItsModelIsGone)
{
    auto bird = std::make_shared<RecordingModel>();
    RoutineHandle cycle = host.StartRoutine("LoadBird", SummonStage::BirdCycle(bird));
    using Plays = std::vector<std::string>;
    // No frame has passed yet: the routine runs up to its first wait as soon as it is started.
    EXPECT_EQ(bird->Plays(), Plays{"once0"});
    Frames(*bird, 2); // the flight ends at the end of the first frame
    EXPECT_EQ(bird->Plays(), (Plays{"once0", "play1rf"}));
    Frames(*bird, 140);
    EXPECT_EQ(bird->Plays().size(), 2u); // still standing
    Frames(*bird, 20);                   // 5 s of standing are over
    EXPECT_EQ(bird->Plays(), (Plays{"once0", "play1rf", "once2"}));
    Frames(*bird, 280);
    EXPECT_EQ(bird->Plays().size(), 3u); // resting
    Frames(*bird, 30);                   // 10 s of rest are over
    EXPECT_EQ(bird->Plays(), (Plays{"once0", "play1rf", "once2", "once0", "play1rf"}));
    bird->shown = false;
    const auto before = bird->calls.size();
    // 400 frames outlast even the 10 s rest, so the routine must have met one of its checks. The
    // unchanged call count shows that it made no further call on the hidden bird.
    Frames(*bird, 400);
    EXPECT_TRUE(cycle.IsDone());
    EXPECT_EQ(bird->calls.size(), before);
}
} // namespace
} // namespace zev
