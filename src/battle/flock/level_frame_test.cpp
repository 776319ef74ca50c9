/*
 * Puts a few units on a hand-built field and checks how the level behaves frame by frame: when a
 * fight starts, who waits in a crowd, which taps are reported, how road tiles move and what a
 * recycle clears. The fixture records three chosen bus messages in heard, in order of arrival, so
 * a test can compare that list after StartBattle or Step. Tests steer the level by setting its
 * fields directly. The tests that run several message cases on one level clear heard between them,
 * as it would otherwise keep the earlier messages.
 */
#include "battle/ai/ai_testing.h"
#include "battle/level/unit_states.h"
#include "battle/stage/battle_camera.h"
#include "battle/view/screens/battle_taps.h"
#include "core/global_delegate.h"
#include "core/msg_def.h"
#include "engine/input/input_driver.h"
#include "engine/input/key_input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace zev
{
namespace
{
class LevelFrameTest : public testing::MarchTest
{
protected:
    void SetUp() override
    {
        // The base setup comes first because the lines below already use level and bus.
        MarchTest::SetUp();
        level->roadLength = 1000;
        level->originYOffset = 10;
        for (int32_t id : {MsgDef::Notify_PVEStart, MsgDef::Notify_ClickWujiang, MsgDef::Notify_SoldierCreate})
            bus->Subscribe(id, MsgAction::Bind(owner, &heard, [this, id](const Variant&) { heard.push_back(id); }));
    }
    void TearDown() override
    {
        // The hook is global and the prologue test's lambda captures that test's locals by
        // reference, so it must not stay set once the test is over.
        GlobalDelegate::debate = nullptr;
        MarchTest::TearDown();
    }

    std::vector<int32_t> heard;
    std::shared_ptr<int> owner = std::make_shared<int>(0);
};

TEST_F(LevelFrameTest, APVELevelWaitsForItsWindowAfterMessage129AndPVPStartsAtOnce)
{
    struct Case
    {
        LevelMode mode;
        bool startsAtOnce;
    };
    for (const Case c : {Case{LevelMode::PVE, false}, Case{LevelMode::PVE_LIEZHUAN, false}, Case{LevelMode::PVP, true}})
    {
        // Recycles the units of the case before, empties the unit lists and sets gaming back to
        // false; without it the second case would begin inside a running fight.
        level->ClearState();
        heard.clear();
        level->mode = c.mode;
        Soldier& mine = Walker(CampType::Red, {0, 0});
        Walker(CampType::Black, {0, 20});
        level->StartBattle();
        EXPECT_EQ(level->IsGaming(), c.startsAtOnce) << static_cast<int32_t>(c.mode);
        EXPECT_EQ(mine.started, c.startsAtOnce);
        if (!c.startsAtOnce)
        {
            // Comparing the whole list also proves that no unit was announced before the window
            // answered.
            EXPECT_EQ(heard, std::vector<int32_t>{MsgDef::Notify_PVEStart});
            level->DoStartBattle();
        }
        EXPECT_TRUE(level->IsGaming());
        EXPECT_TRUE(mine.started);
        // Two walkers give two creation messages, whichever of the two ways the fight began.
        EXPECT_EQ(std::count(heard.begin(), heard.end(), MsgDef::Notify_SoldierCreate), 2);
    }
}

TEST_F(LevelFrameTest, ThePrologueOpeningStartsTheFightWhenItsDialogueFinishes)
{
    level->mode = LevelMode::PVE;
    level->specId = 1;
    Soldier& mine = Walker(CampType::Red, {0, 0});
    std::function<void()> finish;
    std::string key;
    // In the dialogue's place: the test ends the story when it chooses, to see the level wait for it.
    GlobalDelegate::debate = [&](const Text& k, std::function<void()>, std::function<void()> done, const Text&, bool)
    {
        key = k.str();
        finish = std::move(done);
    };
    level->StartBattle();
    EXPECT_EQ(key, "PVE_PROLOGUE_BEGIN");
    EXPECT_FALSE(mine.started);
    // An assertion that ends the test here, since calling an empty std::function throws.
    ASSERT_TRUE(finish);
    finish();
    EXPECT_TRUE(mine.started);
}

TEST_F(LevelFrameTest, LevelFourWithoutABattleCameraToOpenItStartsItsFightAtOnce)
{
    level->mode = LevelMode::PVE;
    level->specId = 4;
    Soldier& mine = Walker(CampType::Red, {0, 0});
    level->StartBattle();
    EXPECT_TRUE(level->IsGaming());
    EXPECT_TRUE(mine.started);
}

TEST_F(LevelFrameTest, OnlyTheLastLivingJammedUnitWaitsAndTheListEmpties)
{
    Soldier& a = Walker(CampType::Red, {0, 0});
    Soldier& b = Walker(CampType::Red, {1, 0});
    Soldier& dead = Walker(CampType::Red, {2, 0});
    dead.SetLife(0);
    // Walking the three from the back, the dead unit is passed over and b is the last one alive,
    // so b waits while a goes on.
    level->crowdPlayer = {Handle<Soldier>(a), Handle<Soldier>(b), Handle<Soldier>(dead)};
    LevelBehaviour::DealWithCrowd(level->crowdPlayer);
    EXPECT_FALSE(a.wait);
    EXPECT_TRUE(b.wait);
    EXPECT_FALSE(dead.wait);
    EXPECT_TRUE(level->crowdPlayer.empty());
    // With nobody alive in the list there is no unit to hold back, yet the list must still be
    // emptied.
    level->crowdEnemy = {Handle<Soldier>(dead)};
    LevelBehaviour::DealWithCrowd(level->crowdEnemy);
    EXPECT_TRUE(level->crowdEnemy.empty());
}

TEST_F(LevelFrameTest, ATapOnAPlayerGeneralIsReportedOnlyWhereTheModeTakesTaps)
{
    GameObject& camObject = engine.CreateObject("BattleCamera");
    Camera& view = camObject.AddComponent<Camera>();
    (void)view;
    camObject.AddComponent<BattleCamera>();
    // The camera stands at height 1, level with the collider's centre, so a tap in the middle of
    // the screen meets the general.
    camObject.transform().SetPosition({0, 1, -10});
    Soldier& general = Walker(CampType::Red, {0, 0}, 1);
    general.gameObject().AddComponent<CapsuleCollider>().center = {0, 1, 0};
    ReadBattleTaps(engine);
    InputDriver::MouseDown(0, {Screen::width() * 0.5f, Screen::height() * 0.5f});
    for (const auto& [mode, reported] :
         {std::pair{LevelMode::PVE, true}, std::pair{LevelMode::PVP, false}, std::pair{LevelMode::PVE_WORLDBOSS, false},
          std::pair{LevelMode::PVE_LIMIT_WORLDBOSS, false}})
    {
        heard.clear();
        level->mode = mode;
        level->gaming = true;
        Step();
        // The empty check has to come first, because back() on an empty vector is undefined.
        EXPECT_EQ(!heard.empty() && heard.back() == MsgDef::Notify_ClickWujiang, reported)
            << static_cast<int32_t>(mode);
    }
    level->mode = LevelMode::PVE;
    general.SetLife(0);
    heard.clear();
    Step();
    EXPECT_TRUE(heard.empty()); // a dead unit is not reported
    EXPECT_TRUE(level->commands.empty());
}

TEST_F(LevelFrameTest, ATapCommandIsTakenInItsOwnFrameAndNeverLater)
{
    Soldier& general = Walker(CampType::Red, {0, 0}, 1);
    Soldier& unlisted = Walker(CampType::Red, {2, 0}, 1, false);
    general.soldierId = Soldier::NextSoldierId(); // as binding hands them out
    unlisted.soldierId = Soldier::NextSoldierId();
    level->mode = LevelMode::PVE;
    struct Case
    {
        const char* name;
        int32_t soldierId;
        bool gaming;
        bool reported;
    };
    // The third id is one past the last handed out, so no unit can hold it. The fourth belongs to
    // a real unit that Walker was told not to list.
    for (const Case c : {Case{"taken by the update", general.soldierId, true, true},
                         Case{"dropped outside the fight", general.soldierId, false, false},
                         Case{"an id no unit holds", Soldier::LastSoldierId() + 1, true, false},
                         Case{"a unit outside the fight's lists", unlisted.soldierId, true, false}})
    {
        SCOPED_TRACE(c.name);
        heard.clear();
        level->gaming = c.gaming;
        // The command goes straight into the queue, so this test needs no camera, collider or
        // mouse.
        level->commands.emplace_back(TapGeneral{c.soldierId});
        Step();
        EXPECT_EQ(heard, c.reported ? std::vector<int32_t>{MsgDef::Notify_ClickWujiang} : std::vector<int32_t>{});
        EXPECT_TRUE(level->commands.empty());
        // Gaming is switched on for the second step so that a command dropped outside the fight
        // would show up here if it had merely been put off.
        level->gaming = true;
        heard.clear();
        Step();
        EXPECT_TRUE(heard.empty()) << "no tap lingers into the next frame";
    }
}

TEST_F(LevelFrameTest, TheEndlessRoadLeapfrogsItsTilesBehindTheCamera)
{
    GameObject& root = engine.CreateObject("scene");
    GameObject& first = engine.CreateObject("tile0");
    GameObject& second = engine.CreateObject("tile1");
    first.transform().SetParent(&root.transform());
    second.transform().SetParent(&root.transform());
    second.transform().SetLocalPosition({0, 0, 40});
    level->scene = Handle<GameObject>(root);
    level->zOffset = 80;
    struct Case
    {
        float b;
        float first;
        float second;
    };
    // The cases build on each other. The tiles lie 40 apart and a jump adds zOffset, 80: at 43.4
    // nothing moves, at 43.6 the first tile goes from 0 to 80, at 83.6 the second from 40 to 120,
    // and at 123.6 the first again, to 160.
    for (const Case c : {Case{43.4f, 0, 40}, Case{43.6f, 80, 40}, Case{83.6f, 80, 120}, Case{123.6f, 160, 120}})
    {
        level->MoveEndlessRoad(c.b);
        EXPECT_EQ(first.transform().localPosition().z, c.first) << c.b;
        EXPECT_EQ(second.transform().localPosition().z, c.second) << c.b;
    }
}

TEST_F(LevelFrameTest, TheLateStepCountsTheMarchingGeneralsAndTheBusReachesTheDriver)
{
    Soldier& general = Walker(CampType::Red, {0, 0}, 1);
    Walker(CampType::Red, {2, 0}, 1).mode = Soldier::FightMode::Alarm;
    frame::Begin(general);
    Step(3);
    // Of the two generals, the one in Alarm mode is left out of the count.
    EXPECT_EQ(level->forwardBossPlayerCnt, 1);
    // The marker shows only with its quality switch on; its end shows whatever the quality.
    general.hintUseMainSkill = true;
    bus->Broadcast(MsgDef::Notify_IfCanUseMainSkill, Variant(VariantList{Variant(Handle<Soldier>(general)), false}));
    EXPECT_FALSE(general.hintUseMainSkill);
    level->leveling = true;
    // The message must end in the driver's recycle, which clears both leveling and the player
    // list.
    bus->Broadcast(SysMsgDef::Notify_Battle_Recyle, Variant());
    EXPECT_FALSE(level->leveling);
    EXPECT_TRUE(level->player.empty());
}
} // namespace
} // namespace zev
