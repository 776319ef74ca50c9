/*
 * Tests how sequence tables load and how their steps play on a camera, frame by frame. The fixture
 * installs a pose table and one sequence table; each play is then started on the camera, advanced
 * with Step and judged by the camera's position, its nowCam and whether the routine is done. The
 * last test loads the sample tables instead and checks that the situations needed are there.
 */
#include "battle/stage/battle_camera_sequences.h"
#include "battle/stage/battle_camera_testing.h"
#include "core/anim/time_source.h"

#include <string>
#include <vector>

namespace zev
{
namespace
{
using testing::BattleCameraTest;
using testing::CamDef;
using testing::CamSeqTable;
using testing::ExpectNear;
using testing::StaticPoses;
using Seqs = BattleCamera::CamSeqDict;

class BattleCameraSequencesTest : public BattleCameraTest
{
protected:
    // Pose pN stands at x = N, y = 10, z = -10, which is where the expected positions below come
    // from. The extra pose "odd" has a kind that is not known, so a step that names it must be
    // dropped.
    void UsePosesAnd(std::vector<std::vector<std::string>> seqRows)
    {
        auto poses = StaticPoses({"p0", "p1", "p2", "p3"});
        poses.push_back({"odd", "foo"});
        UseTables({CamDef(poses), CamSeqTable("camseq_test", std::move(seqRows))});
    }
    RoutineHandle PlayOn(const Ref<Seqs>& seqs, std::string situation)
    {
        // Also made the camera's own dictionary, so that CamSeqWait and SetCamSeqWait reach the
        // same WaitFlag that the play polls.
        bc->nowCamSeqDict = seqs;
        return bc->StartRoutine(Seqs::PlaySeqs(seqs, bc, std::move(situation)));
    }
    static std::vector<std::string> Names(const std::vector<BattleCamera::CamSeq>& steps)
    {
        std::vector<std::string> names;
        for (const auto& s : steps)
            names.push_back(s.cam->name);
        return names;
    }
};

TEST_F(BattleCameraSequencesTest, StepsFollowTheirIdsAndBadRowsAreDroppedWithTheirIds)
{
    LogCapture log;
    // The rows are out of order on purpose. Of the "begin" rows only ids 2, 7 and 10 survive,
    // which in ascending order gives p1, p2, p3.
    UsePosesAnd({{"10", "begin", "p3", "", "", ""},
                 {"2", "begin", "p1", "4", "", "0.25"},
                 {"7", "begin", "p2", "x", "EaseOutBack", "y"},
                 {"-1", "begin", "p0"},
                 {"x", "begin", "p0"},
                 {"07", "begin", "p0"},
                 {"5", "begin", "missing"},
                 {"6", "begin", "odd"},
                 {"8", "boss", "p0", "15", "Linear", "0.5"},
                 {"9", "boss", "p1", "3", "NotATween"}});
    const Seqs seqs("camseq_test");
    ASSERT_TRUE(seqs.camTopics.contains("begin"));
    const auto& begin = seqs.camTopics.at("begin");
    EXPECT_EQ(Names(begin), (std::vector<std::string>{"p1", "p2", "p3"}));
    EXPECT_EQ(begin[0].transFrame, 4);
    EXPECT_FLOAT_EQ(begin[0].waitSec, 0.25f);
    EXPECT_EQ(begin[0].tweenType, BattleCamera::TweenType::EaseInQuad); // blank
    // "x" and "y" are not numbers, so the frames and the wait both fall back to 0 while the row
    // itself stays.
    EXPECT_EQ(begin[1].transFrame, 0);
    EXPECT_FLOAT_EQ(begin[1].waitSec, 0);
    EXPECT_EQ(begin[1].tweenType, BattleCamera::TweenType::EaseOutBack);
    const auto& boss = seqs.camTopics.at("boss");
    EXPECT_EQ(boss[0].tweenType, BattleCamera::TweenType::Linear);
    EXPECT_EQ(boss[0].transFrame, 15);
    EXPECT_FLOAT_EQ(boss[0].waitSec, 0.5f);
    // An unknown tween name does not drop the step; it keeps the default curve.
    EXPECT_EQ(boss[1].tweenType, BattleCamera::TweenType::EaseInQuad);
    for (const char* id : {"\"-1\"", "\"x\"", "\"07\"", "step 5", "step 6"})
    {
        SCOPED_TRACE(id);
        // Bad ids and bad poses are logged in different words. The quoted entries match the first
        // form, "step 5" and "step 6" the second.
        EXPECT_TRUE(log.Contains(LogType::Error, std::string("camseq_test: dropped the step with id ") + id) ||
                    log.Contains(LogType::Error, std::string("camseq_test: dropped ") + id));
    }
    EXPECT_FALSE(seqs.WaitFlag);
}

TEST_F(BattleCameraSequencesTest, APlayWithoutAPoseCutsToItsFirstStepAtOnce)
{
    UsePosesAnd({{"1", "begin", "p2"}, {"2", "begin", "p3"}});
    const RoutineHandle play = PlayOn(MakeRef<Seqs>("camseq_test"), "begin");
    EXPECT_TRUE(play.IsDone()); // cuts only: all in the first step
    // nowCam was p2 when the play began and became p3 after the loop.
    EXPECT_EQ(bc->nowCam->name, "p3");
    ExpectNear(bc->pos, {3, 10, -10});
}

TEST_F(BattleCameraSequencesTest, APlayFromAPoseBlendsIntoItsFirstStepOverItsFramesOfGameTime)
{
    UsePosesAnd({{"1", "cut", "p0"}, {"2", "blend", "p2", "15", "Linear"}});
    const auto seqs = MakeRef<Seqs>("camseq_test");
    (void)PlayOn(seqs, "cut");
    const Ref<BattleCamera::Cam> start = bc->nowCam;
    const RoutineHandle play = PlayOn(seqs, "blend");
    ExpectNear(bc->pos, {0, 10, -10}); // t = 0 in the first frame
    Step(7);
    // One Step is 1/30 of a second, so 7 of 15 frames have passed and x is 2 · 7 / 15, about
    // 0.933.
    EXPECT_NEAR(bc->pos.x, 2 * 7 / 15.0f, 1e-4f);
    EXPECT_EQ(bc->nowCam, start); // the play's start pose until it ends
    Step(8);
    ExpectNear(bc->pos, {2, 10, -10}); // frame 15: t = 1
    EXPECT_FALSE(play.IsDone());
    // The frame that shows t = 1 still suspends; the routine leaves the blend and sets nowCam one
    // frame later.
    Step();
    EXPECT_TRUE(play.IsDone());
    EXPECT_EQ(bc->nowCam->name, "p2");
    EXPECT_NE(bc->nowCam, seqs->camTopics.at("blend")[0].cam); // each play has its own poses

    // Under slow time the blend slows with the game.
    (void)PlayOn(seqs, "cut");
    // The cut has put the camera back at x = 0, so this blend covers the same stretch as the one
    // before.
    CurrentTimeSource().SetTimeScale(0.5f);
    (void)PlayOn(seqs, "blend");
    // At half speed 15 frames cover only 7.5 of the blend's 15, so x is halfway to 2.
    Step(15);
    EXPECT_NEAR(bc->pos.x, 1, 1e-4f);
}

TEST_F(BattleCameraSequencesTest, TheWaitFlagHoldsAPlayOnItsFirstPoseUntilCleared)
{
    // Both steps are cuts without a wait, so nothing but the flag can hold this play.
    UsePosesAnd({{"1", "begin", "p1"}, {"2", "begin", "p3", "0", "", "0"}});
    const auto seqs = MakeRef<Seqs>("camseq_test");
    seqs->WaitFlag = true;
    const RoutineHandle play = PlayOn(seqs, "begin");
    Step(10);
    EXPECT_FALSE(play.IsDone());
    EXPECT_EQ(bc->nowCam->name, "p1");
    ExpectNear(bc->pos, {1, 10, -10});
    EXPECT_TRUE(bc->CamSeqWait());
    // The play polls the flag once per frame, so it goes on in the next Step and cuts to p3 there.
    bc->SetCamSeqWait(false);
    Step();
    EXPECT_TRUE(play.IsDone());
    EXPECT_EQ(bc->nowCam->name, "p3");
}

TEST_F(BattleCameraSequencesTest, AMissingTableOrSituationPlaysAsNothing)
{
    UsePosesAnd({{"1", "begin", "p1"}});
    LogCapture log;
    const auto none = MakeRef<Seqs>("camseq_nope");
    EXPECT_TRUE(log.Contains("no table named by camseq_nope"));
    EXPECT_TRUE(none->camTopics.empty());
    // The play ends at the lookup of the situation, before it touches the camera, which is why
    // nowCam is still null at the end.
    EXPECT_TRUE(PlayOn(none, "begin").IsDone());
    EXPECT_TRUE(PlayOn(MakeRef<Seqs>("camseq_test"), "boss").IsDone());
    EXPECT_FALSE(bc->nowCam);
}

TEST_F(BattleCameraSequencesTest, TheShippedSequencesHoldEverySituationTheirRoutinesPlay)
{
    UseSampleRoot();
    struct Case
    {
        const char* table;
        std::vector<std::string> situations;
    };
    // The situations listed must exist and have steps; a table may hold others as well.
    const Case cases[] = {
        {"camseq_pve_atk", {"begin", "boss", "normal"}},
        {"camseq_pve_s4", {"begin_daqiao", "begin_sunjian", "begin", "boss"}},
        {"camseq_pve_def", {"begin", "boss", "normal"}},
        {"camseq_pve_always", {"begin", "boss", "normal"}},
        {"camseq_pve_s1", {"begin", "boss"}},
        {"camseq_world_boss", {"begin"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.table);
        LogCapture log;
        const Seqs seqs(c.table);
        // Dropped steps and unknown tween names are both logged as errors, so either one fails the
        // table here.
        EXPECT_EQ(log.Count(LogType::Error), 0) << (log.entries.empty() ? "" : log.entries.front().second);
        for (const std::string& situation : c.situations)
            EXPECT_TRUE(seqs.camTopics.contains(situation) && !seqs.camTopics.at(situation).empty()) << situation;
        // The PVE routine knows its boss view by this pose's name.
        if (seqs.camTopics.contains("boss"))
        {
            // The last step counts, because a finished play leaves that step's pose in nowCam.
            EXPECT_EQ(seqs.camTopics.at("boss").back().cam->name, "cam_pve_boss");
        }
    }
}
} // namespace
} // namespace zev
