/*
 * Drives the battle camera frame by frame against a fake level and small in-memory tables, then
 * checks the pose, the focus and the order of events. The first test covers only the choice of a
 * sequence table. The script tests restart the camera through Start, set the level's fields as a
 * battle would and step on; the level's trace records dialogues, phases and the battle start
 * together with the pose shown at that moment. The last group checks following, the world boss
 * view and a transit, where positions are compared as numbers.
 */
#include "battle/stage/battle_camera.h"
#include "battle/stage/battle_camera_testing.h"
#include "boot/audit_hooks.h"
#include "core/msg_def.h"
#include "core/settings.h"

#include <memory>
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

// Among these cases the review switch matters only for plain PVE, and there only when the settings
// name a table; otherwise the mode's usual table stands. None, PVE_ART and PVE_PROLOGUE give an
// empty name.
TEST(BattleCameraTableChoiceTest, TheModeAndTheReviewSwitchChooseThePVETable)
{
    Engine engine;
    enum class Review
    {
        // No hook set at all, which must give the same table as a hook that answers false.
        Unregistered,
        Off,
        On,
    };
    struct Case
    {
        LevelMode mode;
        Review review;
        bool configured;
        std::string table;
    };
    const Case cases[] = {
        {LevelMode::PVE, Review::Unregistered, true, "camseq_pve_atk"},
        {LevelMode::PVE, Review::Off, true, "camseq_pve_atk"},
        {LevelMode::PVE, Review::On, true, "camseq_review"},
        {LevelMode::PVE, Review::On, false, "camseq_pve_atk"},
        {LevelMode::PVE_ALLWAYSATTACK, Review::On, true, "camseq_pve_always"},
        {LevelMode::PVE_GUOGUAN, Review::Off, false, "camseq_pve_always"},
        {LevelMode::PVE_DEF, Review::On, true, "camseq_pve_def"},
        {LevelMode::PVE_SIEGE, Review::On, true, "camseq_pve_atk"},
        {LevelMode::None, Review::On, true, ""},
        {LevelMode::PVE_ART, Review::Off, true, ""},
        {LevelMode::PVE_PROLOGUE, Review::Unregistered, false, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << LevelModeName(c.mode) << " review " << static_cast<int>(c.review)
                                          << " configured " << c.configured);
        // Emptied for each case, so that an Unregistered case does not inherit the hook of the
        // case before it.
        AuditHooks::showAuditWindow = {};
        if (c.review != Review::Unregistered)
            AuditHooks::showAuditWindow = [on = c.review == Review::On] { return on; };
        ASSERT_TRUE(Settings::UseLoadedText(c.configured ? R"({"auditPVECam":"camseq_review"})" : "{}", "test").ok());
        EXPECT_EQ(BattleCamera::PVESequenceTable(c.mode), c.table);
    }
    // The hook and the settings are global, so both are put back for the tests that follow.
    AuditHooks::showAuditWindow = {};
    Settings::Reload();
}

class BattleCameraScriptsTest : public BattleCameraTest
{
protected:
    // The level's mode and id are set before Init and Open. Close and ClearStates come first, so
    // one test can start the camera several times without carrying over the state of the previous
    // run.
    void Start(LevelMode mode, int32_t specId, std::string theme = "", bool openWait = false)
    {
        level.mode = mode;
        level.specId = specId;
        bc->Close();
        bc->ClearStates();
        bc->Init(mode, std::move(theme));
        bc->Open(openWait);
    }
    void CountBoss()
    {
        bus->Subscribe(MsgDef::Notify_Boss,
                       MsgAction::Bind(owner, &bossMessages, [this](const Variant&) { ++bossMessages; }));
    }
    // A dash stands for no pose, so a failed comparison shows a readable value and no null pointer
    // is followed.
    [[nodiscard]] std::string Pose() const { return bc->nowCam ? bc->nowCam->name : "-"; }

    // Passed to Bind together with the counter's address, and held by the fixture for as long as
    // the test runs.
    std::shared_ptr<int> owner = std::make_shared<int>(0);
    int bossMessages = 0;
};

TEST_F(BattleCameraScriptsTest, TheBossViewStartsOnlyWhenTheFrontBossIsWithinEightUnits)
{
    // The two values lie on either side of the limit: the generals' box reaches z 10, so 17.99 is
    // 7.99 away and starts the boss view, while 18 is exactly 8 away and does not.
    for (const float front : {17.99f, 18.0f})
    {
        SCOPED_TRACE(front);
        UseTables({CamDef({{"follow", "player_maxmin", "5", "10", "-10", "45", "315", "0", "40"},
                           {"cam_pve_boss", "static", "0", "20", "-5", "60", "0", "0", "30"},
                           {"after", "static", "1", "12", "-8", "40", "0", "0", "35"}}),
                   CamSeqTable("camseq_pve_atk",
                               {{"1", "begin", "follow"}, {"2", "boss", "cam_pve_boss"}, {"3", "normal", "after"}})});
        // The counter belongs to the fixture and would otherwise carry the first round's message
        // into the second.
        bossMessages = 0;
        CountBoss();
        level.playerBox = std::make_pair(Vector2{-1, 4}, Vector2{1, 10});
        level.bossCnt = 1;
        level.bossFrontZ = front;
        level.noEnemy = false;
        Start(LevelMode::PVE, 0);
        EXPECT_EQ(bc->camTheme, "camseq_pve_atk");
        Step(5);
        if (front < 18)
        {
            EXPECT_EQ(bossMessages, 1);
            EXPECT_EQ(Pose(), "cam_pve_boss");
            // The bosses fall: back to the normal view; the enemy side ends: the routine ends.
            level.bossCnt = 0;
            // Enemies remain at this point, so the routine has to return to the normal view; only
            // when noEnemy is set as well does it end and let go of its sequences.
            Step(2);
            EXPECT_EQ(Pose(), "after");
            level.noEnemy = true;
            Step(2);
            EXPECT_TRUE(bc->nowMainRoutine.IsDone());
            EXPECT_FALSE(bc->nowCamSeqDict);
            EXPECT_EQ(bossMessages, 1);
        }
        else
        {
            EXPECT_EQ(bossMessages, 0);
            EXPECT_EQ(Pose(), "follow"); // still Alarm, following the generals
            // The middle of the box from (-1, 4) to (1, 10) is x 0, z 7. The generals stand still,
            // so the smoothing has nothing to delay.
            ExpectNear(bc->focusPos, {0, 0, 7});
        }
        bc->Close();
    }
}

// The opening pose carries the name the routine looks for, so it starts in Boss; with a boss count
// of 0 it must play the normal sequence before its first wait for a frame.
TEST_F(BattleCameraScriptsTest, ABattleThatOpensOnTheBossPoseGoesBackToNormalWhenNoBossIsActive)
{
    UseTables({CamDef(StaticPoses({"cam_pve_boss", "after"})),
               CamSeqTable("camseq_pve_def", {{"1", "begin", "cam_pve_boss"}, {"2", "normal", "after"}})});
    level.bossCnt = 0;
    Start(LevelMode::PVE_DEF, 0);
    EXPECT_EQ(Pose(), "after"); // examined at once
    EXPECT_FALSE(bc->nowMainRoutine.IsDone());
}

// The boss at z 3 is only 2 from the box's edge at z 1, but with no pose loaded the boss view
// cannot start and the routine stays in Alarm.
TEST_F(BattleCameraScriptsTest, APVEBattleWithoutPosesLeavesTheCameraAndStillEndsWithTheEnemy)
{
    UseTables({});
    LogCapture log;
    camTransform().SetPosition({4, 5, 6});
    level.bossCnt = 1;
    level.bossFrontZ = 3;
    level.playerBox = std::make_pair(Vector2{0, 0}, Vector2{1, 1});
    Start(LevelMode::PVE_ART, 0);
    EXPECT_TRUE(log.Contains(LogType::Error, "PVE_ART names no camera sequence table"));
    Step(5);
    // The front boss must go too: in Alarm the routine ends only when there is no front boss and
    // the enemy side is spent.
    level.bossFrontZ.reset();
    level.bossCnt = 0;
    level.noEnemy = true;
    Step(2);
    EXPECT_TRUE(bc->nowMainRoutine.IsDone());
    ExpectNear(camTransform().position(), {4, 5, 6});
}

// Two rows share the situation begin. The wait flag holds the sequence on the first of them,
// through ten frames here, and clearing the flag lets it move to the second.
TEST_F(BattleCameraScriptsTest, AGivenThemeIsTheTableAndTheOpeningHoldsUntilReleased)
{
    UseTables({CamDef(StaticPoses({"a", "b"})), CamSeqTable("my_theme", {{"1", "begin", "a"}, {"2", "begin", "b"}})});
    level.noEnemy = false;
    Start(LevelMode::PVE, 0, "my_theme", true);
    EXPECT_EQ(bc->camTheme, "my_theme");
    Step(10);
    EXPECT_TRUE(bc->CamSeqWait());
    EXPECT_EQ(Pose(), "a");
    bc->SetCamSeqWait(false);
    Step();
    EXPECT_EQ(Pose(), "b");
}

TEST_F(BattleCameraScriptsTest, ScriptedLevelOneTurnsToTheBossOnceAtPhaseOne)
{
    UseTables({CamDef(StaticPoses({"s1_begin", "s1_boss", "other"})),
               CamSeqTable("camseq_pve_s1", {{"1", "begin", "s1_begin"}, {"2", "boss", "s1_boss"}}),
               CamSeqTable("other", {{"1", "begin", "other"}})});
    // A theme is passed on purpose, to show that the scripted level replaces it with its own
    // table.
    Start(LevelMode::PVE, 1, "other", true);
    EXPECT_EQ(bc->camTheme, "camseq_pve_s1"); // whatever the level gave
    EXPECT_EQ(Pose(), "s1_begin");
    level.specPhase = 1;
    Step(3);
    EXPECT_EQ(Pose(), "s1_begin"); // held until the opening dialogue ends
    bc->SetCamSeqWait(false);
    Step(2);
    EXPECT_EQ(Pose(), "s1_boss");
    // Another pose is put in by hand so that a second boss sequence would be visible: had the
    // first one stayed, a replay would look the same as no replay.
    bc->nowCam = BattleCamera::CamDict::NewInstance("other");
    // The phase leaves 1 and comes back, which would trigger the view again if the routine looked
    // at the phase alone.
    level.specPhase = 0;
    Step();
    level.specPhase = 1;
    Step(3);
    EXPECT_EQ(Pose(), "other"); // once only
}

TEST_F(BattleCameraScriptsTest, ScriptedLevelFourShowsTwoStoppedDialoguesThenStartsTheBattle)
{
    UseTables({CamDef(StaticPoses({"daqiao", "sunjian", "s4", "s4_boss"})),
               CamSeqTable("camseq_pve_s4", {{"1", "begin_daqiao", "daqiao"},
                                             {"2", "begin_sunjian", "sunjian"},
                                             {"3", "begin", "s4"},
                                             {"4", "boss", "s4_boss"}})});
    Start(LevelMode::PVE, 4);
    Step(10);
    // The pose after the @ proves the order: the battle starts while sunjian is still shown, that
    // is, before the begin sequence brings up s4.
    EXPECT_EQ(level.trace, (std::vector<std::string>{"dialogue PVE_01_01_DAQIAO stopped @daqiao",
                                                     "dialogue PVE_01_01_SUNJIAN stopped @sunjian", "start @sunjian"}));
    EXPECT_EQ(Pose(), "s4");
    level.specPhase = 1;
    Step(2);
    EXPECT_EQ(Pose(), "s4_boss");
}

TEST_F(BattleCameraScriptsTest, ScriptedLevelFivePlaysItsScriptAgainstTheLevelsPhases)
{
    // Each situation serves both as sequence name and as pose name, so Pose() tells directly which
    // sequence was played last.
    const std::vector<std::string> situations = testing::PrologueSituations();
    std::vector<std::vector<std::string>> rows;
    for (size_t i = 0; i < situations.size(); ++i)
        rows.push_back({std::to_string(i + 1), situations[i], situations[i]});
    UseTables({CamDef(StaticPoses(situations)), CamSeqTable("camseq_xz_s1", rows)});
    Start(LevelMode::PVE, 5);
    // The level's own script moves the phases the camera waits for.
    const auto levelSets = [&](int32_t phase)
    {
        level.trace.push_back("level " + std::to_string(phase));
        level.specPhase = phase;
    };
    // The frame limit turns a script that gets stuck into a failed comparison of the trace instead
    // of an endless loop.
    for (int frame = 0; frame < 600 && level.specPhase != 16; ++frame)
    {
        // The pose checks keep the level from running ahead. Phases 5 and 7 are set by the
        // camera's script and awaited by its next step; replacing them before that step has played
        // its sequence would leave the script waiting for good.
        if (level.specPhase == 1)
            levelSets(2);
        else if (level.specPhase == 5 && Pose() == "begin_weiyan2")
            levelSets(6);
        else if (level.specPhase == 7 && Pose() == "begin")
            levelSets(9);
        else if (level.specPhase == 17)
            levelSets(10);
        Step();
    }
    // Camera and level entries share one list, so their interleaving is tested too. A phase entry
    // names the pose shown when it was set: phase 19 carries @begin because it comes before
    // begin_weiyan4 is played.
    const std::vector<std::string> want = {
        "dialogue PVE_DIALOG1 @begin_zhaoyun1",
        "phase 1 @begin_zhaoyun1",
        "level 2",
        "dialogue PVE_DIALOG2 stopped @begin_zhaoyun2",
        "phase 4 @begin_weiyan0",
        "phase 18 @begin_weiyan1",
        "dialogue PVE_DIALOG3 @begin_weiyan1P",
        "phase 5 @begin_weiyan1P",
        "level 6",
        "phase 7 @begin_weiyan3",
        "level 9",
        "phase 19 @begin",
        "dialogue PVE_DIALOG4 @begin_weiyan4",
        "phase 10 @begin_simayi0",
        "phase 17 @begin_simayi1",
        "level 10",
        "dialogue PVE_DIALOG6 @begin_simayi1P2",
        "phase 11 @begin_simayi1P2",
        "dialogue PVE_DIALOG6_1 @begin_simayi2",
        "phase 12 @begin_simayi2",
        "phase 13 @begin_zhugeliang0",
        "dialogue PVE_DIALOG7 @begin_zhugeliang1",
        "phase 14 @begin_zhugeliang1",
        "dialogue PVE_DIALOG8 @begin_simayi4",
        "phase 15 @begin_simayi4",
        "phase 16 @begin_zhugeliang2",
    };
    EXPECT_EQ(level.trace, want);
    Step(30); // End holds
    EXPECT_EQ(level.trace.size(), want.size());
    EXPECT_FALSE(bc->nowMainRoutine.IsDone());
}
class BattleCameraFollowTest : public BattleCameraTest
{
};

// One scenario for two modes, whose averages differ in both x and z, so following the wrong group
// of units cannot pass.
TEST_F(BattleCameraFollowTest, PVPWaitsThenFollowsTheMeanOfTheLivingUnits)
{
    UseTables({});
    for (const LevelMode mode : {LevelMode::PVP, LevelMode::PVE_SHOWSKILL})
    {
        SCOPED_TRACE(LevelModeName(mode));
        level.mode = mode;
        level.avgAll = Vector2{3, 20};
        level.avgRed = Vector2{-2, 6};
        bc->Close();
        bc->ClearStates();
        bc->Init(mode, "");
        // Read after Init and before Open, so these are the values the camera has to keep
        // throughout its waiting time.
        const Vector3 start = bc->focusPos;
        const Vector3 offset = bc->focusToPos;
        bc->Open(false);
        const int wait = mode == LevelMode::PVE_SHOWSKILL ? 60 : 90;
        // Stops one frame short of the wait, where the focus must not have moved yet; the 40
        // frames after it leave time for the motion to settle.
        Step(wait - 1);
        ExpectNear(bc->focusPos, start);
        Step(40);
        // The preview follows the player's units alone, other PVP both sides.
        const Vector2 followed = mode == LevelMode::PVE_SHOWSKILL ? *level.avgRed : *level.avgAll;
        // The average is a ground point, so its y is compared with the world z of the focus.
        ExpectNear(bc->focusPos, {followed.x, 0, followed.y}, 1e-3f);
        ExpectNear(bc->pos, bc->focusPos + offset, 1e-3f);
        ExpectNear(camTransform().position(), bc->pos);
    }
}

TEST_F(BattleCameraFollowTest, TheWorldBossOpensWithItsSequenceThenLooksItsFocusLengthAhead)
{
    UseTables({CamDef({{"boss_begin", "static", "0", "12", "-20", "30", "0", "0", "42"}}),
               CamSeqTable("camseq_world_boss", {{"1", "begin", "boss_begin"}})});
    level.mode = LevelMode::PVE_WORLDBOSS;
    bc->WorldBossFocusLength = 10;
    bc->Close();
    bc->ClearStates();
    bc->Init(LevelMode::PVE_WORLDBOSS, "");
    EXPECT_EQ(bc->camMode, BattleCamera::CamMode::Boss);
    bc->Open(false);
    EXPECT_EQ(bc->camTheme, "camseq_world_boss");
    EXPECT_EQ(bc->nowCam->name, "boss_begin");
    // The pose looks 30 degrees downwards, so ten units along the view lead from (0, 12, -20) to
    // about (0, 7, -11.34).
    ExpectNear(bc->focusPos, Vector3{0, 12, -20} + camTransform().forward() * 10);
    EXPECT_FLOAT_EQ(camera().fieldOfView, 42);
    bc->Shake(5, 0.2f);
    // After ten frames the transform has to be exactly on the pose again, so the shake may leave
    // no lasting shift.
    Step(10);
    ExpectNear(camTransform().position(), {0, 12, -20});
}

TEST_F(BattleCameraFollowTest, ATransitMovesFocusAndOffsetOnRealTimeAndLooksAlongTheOffset)
{
    UseTables({});
    bc->focusPos = {0, 0, 0};
    bc->focusToPos = {0, 10, -10};
    camera().fieldOfView = 40;
    bool done = false;
    // The callback writes to a local by reference, which holds because the frames are stepped
    // before the test returns.
    bc->StartRoutine(bc->DoTransitTo(0.5f, {4, 0, 8}, {10, 10, 0}, 30, [&] { done = true; }));
    Step(16);
    EXPECT_TRUE(done);
    // Focus and offset are allowed to end slightly off their targets, whereas the field of view
    // must arrive at exactly 30.
    EXPECT_NEAR(bc->focusPos.x, 4, 0.2f);
    EXPECT_NEAR(bc->focusToPos.x, 10, 0.5f);
    EXPECT_FLOAT_EQ(camera().fieldOfView, 30);
    // The view runs from the position back to the focus, hence the negated offset: near (10, 10,
    // 0) it points along about (-0.707, -0.707, 0).
    ExpectNear(camTransform().forward(), (-bc->focusToPos).normalized());
    EXPECT_TRUE(bc->lookAt.IsDone()); // no slot
}
} // namespace
} // namespace zev
