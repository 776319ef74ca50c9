/*
 * Drives the level 1 and 2 scripts through the level driver frame by frame. The fixture replaces
 * the global dialogue hook: each line's key and the time scale at that moment are recorded, and
 * the line stays open until the test calls CloseDialogue. Two messages are recorded in heard. A
 * test first lists its fighters and enemy groups, then calls Run with a level and a starting
 * phase, and moves on with Step, Seconds or UntilDialogue; Kill sends the death message that the
 * level reacts to.
 */
#include "battle/ai/ai_testing.h"
#include "battle/flock/flock.h"
#include "battle/units/soldier_life.h"
#include "core/global_delegate.h"
#include "core/msg_def.h"
#include "engine/base/log.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "protocol/messages/battle.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace zev
{
namespace
{
// Fighter counts units made with this flag as generals; flag 0 makes a plain soldier.
constexpr int32_t kGeneralFlag = 1;

/// A troop group whose placing the test decides.
class ScriptedFlock final : public FlockBase
{
public:
    // An empty function stands for a group that is spent from its first call.
    explicit ScriptedFlock(std::function<bool(bool)> place_) : place(std::move(place_)) {}
    bool PlaceSoldier(bool createStart) override
    {
        ++calls;
        return place ? place(createStart) : false;
    }
    std::function<bool(bool)> place;
    int32_t calls = 0;
};

class EarlySpecialLevelsTest : public testing::MarchTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, because level and bus are used right after it.
        MarchTest::SetUp();
        level->mode = LevelMode::PVE;
        level->gaming = true;
        GlobalDelegate::debate =
            [this](const Text& key, std::function<void()>, std::function<void()> onFinished, const Text&, bool)
        {
            shown.push_back(key.str());
            scaleWhenShown.push_back(Time::timeScale());
            // Only one callback is kept, so a line left open is overwritten by the next one.
            open = std::move(onFinished);
        };
        for (int32_t id : {MsgDef::Notify_BattleEnd, MsgDef::Notify_PrologueEnd})
            bus->Subscribe(id, MsgAction::Bind(token, &heard, [this, id](const Variant&) { heard.push_back(id); }));
    }
    // The hook is global and captures this fixture, so it must not outlive the test.
    void TearDown() override { GlobalDelegate::debate = {}; }

    void Run(int32_t specId, int32_t phase = 0)
    {
        level->specId = specId;
        level->leveling = true;
        // The phase is set before the script starts, so the first step already sees it. This lets
        // a test begin in the middle of a level.
        level->updateSpecPhase(phase);
        level->special.StartSpecDeamon();
    }
    /// A listed fighter; generals count as the groups count them.
    Soldier& Fighter(CampType camp, Vector2 at, int32_t flag = 0)
    {
        Soldier& s = Walker(camp, at, flag);
        s.fightData->totalLife = 100;
        // No group places these units, so the counters are raised by hand. OnLevelOneDeath reads
        // playerBossCnt to decide on the ending.
        if (WarriorData::IsBoss(flag))
            ++(camp == CampType::Red ? level->playerBossCnt : level->activeEnemyBossCnt);
        return s;
    }
    void Kill(Soldier& s)
    {
        // Life is at 0 before the message goes out, so its receivers find a dead unit.
        s.SetLife(0);
        bus->Broadcast(MsgDef::Notify_SoldierDead, Variant(Handle<Soldier>(s)));
    }
    // One step is a thirtieth of a second: 1.6 s are 48 steps.
    void Seconds(float seconds) { Step(static_cast<int32_t>(std::lround(seconds * 30))); }
    /// Steps until a dialogue is open (at most limit frames).
    bool UntilDialogue(int32_t limit = 600)
    {
        // A line that is already open costs no step. The default limit of 600 steps is 20 s.
        for (int32_t i = 0; i < limit && !open; ++i)
            Step();
        return static_cast<bool>(open);
    }
    void CloseDialogue()
    {
        ASSERT_TRUE(open);
        // The callback is moved out and open is emptied before the call, so that a line opened
        // from within the call is not wiped afterwards.
        auto close = std::move(open);
        open = {};
        close();
    }
    [[nodiscard]] int32_t Heard(int32_t id) const
    {
        return static_cast<int32_t>(std::count(heard.begin(), heard.end(), id));
    }
    std::shared_ptr<ScriptedFlock> AddEnemyFlock(std::function<bool(bool)> place = {})
    {
        auto flock = std::make_shared<ScriptedFlock>(std::move(place));
        level->enemyFlock.push_back(flock);
        // The test shares the group, so it can still read calls after the level has dropped it.
        return flock;
    }

    std::vector<std::string> shown;
    std::vector<float> scaleWhenShown;
    std::function<void()> open;
    std::shared_ptr<int> token = std::make_shared<int>(0);
    std::vector<int32_t> heard;
};

TEST_F(EarlySpecialLevelsTest, LevelOnePlayerGeneralsDyingInPhaseZeroEndNothing)
{
    Soldier& general = Fighter(CampType::Red, {0, 0}, kGeneralFlag);
    Fighter(CampType::Black, {0, 10});
    AddEnemyFlock();
    // Two listed groups keep level 1 in phase 0, where losing the last player general must not
    // start the ending.
    AddEnemyFlock([](bool) { return true; }); // the first group still has units to send
    Run(1);
    Kill(general);
    Seconds(5);
    EXPECT_TRUE(level->IsGaming());
    EXPECT_EQ(Heard(MsgDef::Notify_BattleEnd), 0);
    EXPECT_EQ(Heard(MsgDef::Notify_PrologueEnd), 0);
    EXPECT_EQ(level->SpecPhase(), 0);
    EXPECT_TRUE(shown.empty());
}

TEST_F(EarlySpecialLevelsTest, LevelOnesSecondGroupPlacesEveryFrameUntilSpentAndIsThenDropped)
{
    int32_t left = 3;
    const auto boss = AddEnemyFlock();
    // left goes 3, 2, 1, 0: two calls return true, the third returns false and the group is
    // dropped. Ten frames therefore still give 3 calls.
    const auto waves = AddEnemyFlock([&left](bool createStart) { return createStart && --left > 0; });
    Run(1);
    Step(10);
    EXPECT_EQ(waves->calls, 3);
    EXPECT_EQ(boss->calls, 0); // the boss waits for the win show
    ASSERT_EQ(level->enemyFlock.size(), 1u);
    EXPECT_EQ(level->enemyFlock[0], boss);
}

TEST_F(EarlySpecialLevelsTest, LevelOnesWinShowLinesUpThePlayerUnitsAndBringsTheBossIn)
{
    std::vector<Soldier*> units;
    for (int32_t i = 0; i < 5; ++i)
        units.push_back(&Fighter(CampType::Red, {static_cast<float>(i), 0}, i < 2 ? kGeneralFlag : 0));
    Soldier& last = Fighter(CampType::Black, {0, 10});
    Soldier* boss = nullptr;
    // The boss is made only when the level asks the group to place, so a null pointer shows that
    // it has not come yet.
    AddEnemyFlock(
        [this, &boss](bool createStart)
        {
            EXPECT_FALSE(createStart);
            boss = &Fighter(CampType::Black, {0, 30}, kGeneralFlag);
            boss->gameObject().name = "zhangjiao_boss";
            return false;
        });
    Run(1);
    Kill(last);
    Step(3);
    EXPECT_EQ(level->SpecPhase(), 1);
    // These are in the order of the units, while the level's own table begins with unit 1.
    const Vector2 spots[] = {{-3, 41}, {0, 41}, {3, 41}, {-1.25f, 38}, {1.25f, 38}};
    for (std::size_t i = 0; i < 5; ++i)
    {
        EXPECT_FLOAT_EQ(units[i]->Pos().x, spots[i].x) << i;
        EXPECT_FLOAT_EQ(units[i]->Pos().y, spots[i].y) << i;
        EXPECT_GT(units[i]->transform().forward().z, 0.99f) << i;
        EXPECT_FLOAT_EQ(units[i]->visionRange, 1) << i;
    }
    EXPECT_EQ(boss, nullptr); // 1.5 s before the boss
    // This covers the 1.5 s pause and the single frame the boss spends off the field.
    Seconds(1.6f);
    ASSERT_NE(boss, nullptr);
    EXPECT_FLOAT_EQ(boss->Pos().x, 0);
    EXPECT_FLOAT_EQ(boss->Pos().y, 53);
    EXPECT_LT(boss->transform().forward().z, -0.99f);
    ASSERT_TRUE(UntilDialogue());
    EXPECT_EQ(shown, std::vector<std::string>{"PVE_PROLOGUE_WAR"});
    EXPECT_FLOAT_EQ(scaleWhenShown[0], 1); // its line leaves time running
    // Sight widens to 12 only after the line has closed.
    EXPECT_FLOAT_EQ(units[0]->visionRange, 1);
    CloseDialogue();
    Step();
    for (Soldier* s : units)
        EXPECT_FLOAT_EQ(s->visionRange, 12);
    EXPECT_EQ(Heard(MsgDef::Notify_BattleEnd), 0);
}

TEST_F(EarlySpecialLevelsTest, LevelOneWithoutItsUnitsLogsThemAndStillReachesPhaseOne)
{
    Soldier& last = Fighter(CampType::Black, {0, 10});
    AddEnemyFlock(); // brings no boss
    Run(1);
    LogCapture log;
    Kill(last);
    Seconds(2);
    EXPECT_EQ(level->SpecPhase(), 1);
    // Index 4 is the last place in the line-up, so its warning shows that the loop went on past
    // the other missing units.
    EXPECT_TRUE(log.Contains(LogType::Warning, "no player unit 4"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "no boss"));
    ASSERT_TRUE(UntilDialogue());
    EXPECT_EQ(shown, std::vector<std::string>{"PVE_PROLOGUE_WAR"});
}

TEST_F(EarlySpecialLevelsTest, TheLastPlayerGeneralsDeathInPhaseOneEndsLevelOneWithOneMessage126)
{
    Soldier& general = Fighter(CampType::Red, {0, 0}, kGeneralFlag);
    Soldier& soldier = Fighter(CampType::Red, {1, 0});
    Soldier& boss = Fighter(CampType::Black, {0, 4}, kGeneralFlag);
    boss.gameObject().name = "zhangjiao_boss";
    // Starting in phase 1 skips the waves and the boss entrance.
    Run(1, 1);
    Kill(soldier); // a general still stands
    // 60 steps are 2 s, longer than the 1.5 s the ending needs before its line, so a wrongly
    // started ending would show up here.
    Step(60);
    EXPECT_TRUE(shown.empty());
    Kill(general);
    // This stops just short of the 1.5 s pause; the next 10 steps must bring the line.
    Seconds(1.4f);
    EXPECT_TRUE(shown.empty()); // the boss's victory first
    ASSERT_TRUE(UntilDialogue(10));
    EXPECT_EQ(shown, std::vector<std::string>{"PVE_PROLOGUE_END"});
    EXPECT_FLOAT_EQ(scaleWhenShown[0], 1);
    EXPECT_EQ(Heard(MsgDef::Notify_PrologueEnd), 0);
    CloseDialogue();
    Step();
    EXPECT_EQ(Heard(MsgDef::Notify_PrologueEnd), 1);
    // The general count is still 0 in phase 1, so only specEndStarted prevents a second ending.
    Kill(boss); // later deaths end nothing again
    Step(90);
    EXPECT_EQ(Heard(MsgDef::Notify_PrologueEnd), 1);
    EXPECT_EQ(Heard(MsgDef::Notify_BattleEnd), 0);
}

TEST_F(EarlySpecialLevelsTest, TearingLevelOneDownDuringTheBossEntranceEndsIt)
{
    Soldier& last = Fighter(CampType::Black, {0, 10});
    const auto boss = AddEnemyFlock();
    Run(1);
    Kill(last);
    // Five frames lie well within the 1.5 s before the boss group is asked to place.
    Step(5);
    level->ClearState();
    level->leveling = false;
    // The rest of the entrance takes about 5 s, so after 6 s a surviving routine would have placed
    // the boss and shown its line.
    Seconds(6);
    EXPECT_EQ(boss->calls, 0);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(level->special.specScript.IsDone());
}

TEST_F(EarlySpecialLevelsTest, LevelTwoShowsTheGeneralsOnlyLineOnlyBeforeTheFrontsMeet)
{
    struct Case
    {
        const char* name;
        bool soldierFirst; // the enemy soldier falls before the fronts meet
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"fronts meet first", false, {"PVE_01_07_3", "PVE_01_07_4", "PVE_01_07_6"}},
        {"generals only first", true, {"PVE_01_07_2", "PVE_01_07_3", "PVE_01_07_4", "PVE_01_07_6"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Both cases share one level, so the units, the recorded lines and the gaming flag are
        // reset before each.
        level->ClearState();
        shown.clear();
        open = {};
        level->gaming = true;
        Fighter(CampType::Red, {0, 0}, kGeneralFlag);
        Soldier& enemyGeneral = Fighter(CampType::Black, {0, 20}, kGeneralFlag);
        Soldier& enemySoldier = Fighter(CampType::Black, {0, 25});
        Run(2, 1);
        // With the generals 20 apart and a soldier still alive, neither line of phase 1 is due.
        Step(10);
        EXPECT_TRUE(shown.empty());
        if (c.soldierFirst)
        {
            // This leaves one active enemy and one enemy general, so the counts agree and the
            // generals-only line is due.
            Kill(enemySoldier);
            ASSERT_TRUE(UntilDialogue(5));
            CloseDialogue();
        }
        life::Place(enemyGeneral, 0, 2.5f, {0, -1}); // within 3 of the player general
        ASSERT_TRUE(UntilDialogue(5));
        EXPECT_EQ(shown.back(), "PVE_01_07_3");
        EXPECT_LT(scaleWhenShown.back(), 0.001f);
        CloseDialogue();
        Step(5);
        EXPECT_EQ(level->SpecPhase(), 2);
        if (!c.soldierFirst)
            Kill(enemySoldier); // only generals left, but past phase 1
        LogCapture log;
        // At most two lines are left. The next try runs to its limit, which gives the script time
        // to finish.
        for (int32_t i = 0; i < 3 && UntilDialogue(); ++i)
            CloseDialogue();
        Step(5);
        EXPECT_EQ(shown, c.lines);
        // No companion among the player's warriors: logged, and the level went on to its last phase.
        EXPECT_TRUE(log.Contains(LogType::Warning, "sunshangxiang"));
        EXPECT_EQ(level->SpecPhase(), 5);
        EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    }
}

TEST_F(EarlySpecialLevelsTest, LevelTwosCompanionWalksInAtTimeScale002OverItsRealTimeThenTimeRunsAgain)
{
    Fighter(CampType::Red, {0, 0}, kGeneralFlag);
    // With generals at y 0 and 4 she starts at 0 - 5 = -5 and stops at 4 - 3 = 1. The soldier
    // below does not count for this.
    Fighter(CampType::Red, {1, 4}, kGeneralFlag);
    Fighter(CampType::Red, {-1, 1}); // a soldier: its charge is emptied
    auto wd = MakeRef<WarriorData>();
    wd->warriorName = Text("wujiang_sunshangxiang");
    wd->flag = kGeneralFlag;
    wd->data->life = 100;
    // The script looks her up by name in this data. The unit waiting in the pool under the same
    // name and camp is the one it gets, so the test knows its address beforehand.
    level->playerData.Add(wd);
    Soldier& her = Walker(CampType::Red, {50, 50}, 0, false);
    her.gameObject().name = "wujiang_sunshangxiang";
    her.gameObject().SetActive(false);
    level->pool.inactive[LevelUnitPool::KeyOfSoldier("wujiang_sunshangxiang", CampType::Red)].emplace_back(her);
    Run(2, 3);
    ASSERT_TRUE(UntilDialogue(10));
    EXPECT_EQ(shown, std::vector<std::string>{"PVE_01_07_5"});
    EXPECT_LT(scaleWhenShown[0], 0.001f); // stopped while she is introduced
    EXPECT_EQ(level->LastSlow().Get(), &her);
    EXPECT_FLOAT_EQ(her.localIntensity, 3.3333333f);
    EXPECT_FLOAT_EQ(her.Pos().x, 2);
    EXPECT_FLOAT_EQ(her.Pos().y, -5); // 5 behind the rearmost general
    // The walk must be measured in real time, because game time hardly moves at scale 0.02.
    const float startReal = Time::realTime();
    CloseDialogue();
    Step();
    int32_t frames = 0;
    float lastY = her.Pos().y;
    // The return to full speed marks the end of the walk; the frame limit stops the loop if that
    // never comes.
    while (Time::timeScale() < 0.5f && frames < 200)
    {
        EXPECT_FLOAT_EQ(Time::timeScale(), 0.02f);
        Step();
        ++frames;
        EXPECT_FLOAT_EQ(her.Pos().x, 2);
        EXPECT_GE(her.Pos().y, lastY);
        lastY = her.Pos().y;
    }
    const float walked = Time::realTime() - startReal;
    EXPECT_GE(walked, 2.3333333f);
    EXPECT_LT(walked, 2.3333333f + 3 * Engine::DefaultStep);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    // She covers 6 units in about 70 frames, some 0.086 a frame, so ending one frame early stays
    // within 0.1.
    EXPECT_NEAR(her.Pos().y, 1, 0.1f); // 3 short of the foremost general, without a forced last step
    EXPECT_LE(her.Pos().y, 1);
    ASSERT_FALSE(level->player.empty());
    EXPECT_EQ(level->player.back().Get(), &her);
    EXPECT_EQ(level->SpecPhase(), 4);
    EXPECT_TRUE(her.gameObject().activeSelf());
}
} // namespace
} // namespace zev
