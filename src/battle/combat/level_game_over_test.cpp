/*
 * Checks when a level counts a battle as over, who has won, what the result message holds and
 * which player unit is kept afterwards. The fixture builds small battles by hand, reports deaths
 * over the bus as the units would, and stores the level's answers in heard. The verdict can be
 * read from the level right after the deciding death, while the result message needs further
 * engine steps, which Result runs. Tests that replace the dialogue delegate reset it at their end,
 * since it refers to their locals.
 */
#include "battle/ai/ai_testing.h"
#include "battle/combat/battle_end_info.h"
#include "battle/flock/flock.h"
#include "battle/units/soldier_life.h"
#include "core/global_delegate.h"
#include "core/msg_def.h"
#include "engine/base/log.h"
#include "engine/time.h"
#include "testing/step_until.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace zev
{
namespace
{
using GoType = LevelBehaviour::GameOverType;
using Mode = LevelMode;
// Unit flags for Fighter, which asks WarriorData whether a flag counts as a boss or as a castle
// attacker.
constexpr int32_t kGeneral = 1;
constexpr int32_t kSiege = 4;
constexpr int32_t kDoor = 16;

class LevelGameOverTest : public testing::MarchTest
{
protected:
    // The base set-up comes first, as level and bus are used right after it. Setting gaming by
    // hand puts the level into a running battle without loading one.
    void SetUp() override
    {
        MarchTest::SetUp();
        level->gaming = true;
        level->mode = Mode::PVE;
        // Only these three messages are recorded; Heard returns an empty list for others.
        for (int32_t id : {MsgDef::Notify_BattleEnd, MsgDef::Notify_TeamFirstDead, MsgDef::Notify_EndCombo})
            bus->Subscribe(id, MsgAction::Bind(token, &heard,
                                               [this, id](const Variant& v) {
                                                   heard.push_back({id, v});
                                               }));
    }

    /// A listed unit of the camp; generals count as the flocks count them.
    Soldier& Fighter(CampType camp, int32_t flag = 0)
    {
        Soldier& s = Enter(camp, 100, {0, camp == CampType::Red ? 0.0f : 10.0f}, flag);
        // Losses in the result are measured against this total: a unit set to life 40 shows a
        // bloodLoss of 60.
        s.fightData->totalLife = 100;
        if (WarriorData::IsBoss(flag))
            ++(camp == CampType::Red ? level->playerBossCnt : level->activeEnemyBossCnt);
        // Counted for the enemy camp alone; the defence case is won when this unit falls.
        if (WarriorData::IsCastleAttacker(flag) && camp == CampType::Black)
            ++level->enemyCastleAttackerCnt;
        return s;
    }

    /// Each dialogue line the level shows goes to shown, with the time scale it was shown at; it closes at once.
    static void RecordDebates(std::vector<std::string>& shown, std::vector<float>& scales)
    {
        // The delegate keeps references to both vectors, so a caller must reset it before they go
        // out of scope.
        GlobalDelegate::debate =
            [&shown, &scales](const Text& key, std::function<void()>, std::function<void()> done, const Text&, bool)
        {
            shown.push_back(key.str());
            // Read before done, which may set time running again.
            scales.push_back(Time::timeScale());
            done();
        };
    }

    /// What the Dead state tells the level when a unit starts dying.
    void Kill(Soldier& s)
    {
        // Life goes to zero before the message, so that listeners already find the unit dead.
        s.SetLife(0);
        bus->Broadcast(MsgDef::Notify_SoldierDead, Variant(Handle<Soldier>(s)));
    }

    // Keeps the order of arrival and does not step the engine.
    [[nodiscard]] std::vector<Variant> Heard(int32_t id) const
    {
        std::vector<Variant> out;
        for (const auto& [msgId, v] : heard)
            if (msgId == id)
                out.push_back(v);
        return out;
    }

    // Steps until the result arrives or the frame bound is reached, and gives null in the second
    // case, so callers assert on it before use. It takes the first result in heard; a test with
    // several battles must clear heard between them.
    std::shared_ptr<BattleEndInfo> Result()
    {
        EXPECT_TRUE(
            engine.RunUntil([this] { return !Heard(MsgDef::Notify_BattleEnd).empty(); }, testing::DefaultFrameBound));
        const std::vector<Variant> ends = Heard(MsgDef::Notify_BattleEnd);
        return ends.empty() ? nullptr : ends.front().AsShared<BattleEndInfo>();
    }

    struct Msg
    {
        int32_t id;
        Variant payload;
    };
    // Holds the subscriptions whose handlers write into this fixture, and goes when it goes.
    std::shared_ptr<int> token = std::make_shared<int>(0);
    std::vector<Msg> heard;
};

// Runs the same five units through each mode with different deaths. The verdict is checked without
// a single step, so it has to fall while the death message is being handled.
TEST_F(LevelGameOverTest, EachModeEndsByItsOwnRule)
{
    enum class Kills
    {
        Door,
        LastSiege,
        EnemyBossLeavingSoldier,
        EnemyBossLeavingSoldierThenSoldier,
        PlayerGeneral,
    };
    struct Case
    {
        // With over false the type is not compared, so the Win in that row has no meaning.
        Mode mode;
        Kills kills;
        bool over;
        GoType type;
    };
    const Case cases[] = {
        {Mode::PVE_DEF, Kills::Door, true, GoType::Lose},
        {Mode::PVE_DEF, Kills::LastSiege, true, GoType::Win},
        {Mode::PVE_SIEGE, Kills::Door, true, GoType::Win},
        {Mode::PVE_SIEGE, Kills::PlayerGeneral, true, GoType::Lose},
        {Mode::PVP, Kills::EnemyBossLeavingSoldier, true, GoType::Win},
        {Mode::PVE, Kills::EnemyBossLeavingSoldier, false, GoType::Win},
        {Mode::PVE, Kills::EnemyBossLeavingSoldierThenSoldier, true, GoType::Win},
        {Mode::PVE, Kills::PlayerGeneral, true, GoType::Lose},
    };
    for (const Case& c : cases)
    {
        // Drops the units and counters of the previous case; gaming and mode are set afterwards so
        // that clearing cannot undo them.
        level->ClearState();
        level->gaming = true;
        level->mode = c.mode;
        Soldier& general = Fighter(CampType::Red, kGeneral);
        Soldier& boss = Fighter(CampType::Black, kGeneral);
        Soldier& soldier = Fighter(CampType::Black);
        Soldier& siege = Fighter(CampType::Black, kSiege);
        // The door belongs to the side that defends: the player's in PVE_DEF, the enemy's in the
        // other modes. In plain PVE it is therefore one more enemy that has to fall.
        Soldier& door = Fighter(c.mode == Mode::PVE_DEF ? CampType::Red : CampType::Black, kDoor);
        // In the other modes no target is set.
        if (c.mode == Mode::PVE_DEF || c.mode == Mode::PVE_SIEGE)
            level->defTarget = Handle<Soldier>(door);
        switch (c.kills)
        {
        case Kills::Door:
            Kill(door);
            break;
        case Kills::LastSiege:
            Kill(siege);
            break;
        // Ends a PVP battle, but in PVE the soldier, the siege unit and the door still stand.
        case Kills::EnemyBossLeavingSoldier:
            Kill(boss);
            break;
        case Kills::EnemyBossLeavingSoldierThenSoldier:
            Kill(boss);
            Kill(siege);
            Kill(door);
            EXPECT_TRUE(level->gaming) << static_cast<int>(c.mode); // one enemy still stands
            Kill(soldier);
            break;
        case Kills::PlayerGeneral:
            Kill(general);
            break;
        }
        EXPECT_EQ(!level->gaming, c.over) << static_cast<int>(c.mode) << " " << static_cast<int>(c.kills);
        if (c.over)
        {
            EXPECT_EQ(level->lastGameOver, c.type) << static_cast<int>(c.mode) << " " << static_cast<int>(c.kills);
        }
    }
}

/// An enemy group that still has units to send.
class WaitingFlock final : public FlockBase
{
public:
    // Places nobody and keeps answering true, so the group stays pending until the test removes
    // it.
    bool PlaceSoldier(bool) override { return true; }
};

// The only enemy on the field falls while a group is pending, which must not end the battle.
TEST_F(LevelGameOverTest, ABattleIsNotWonWhileAnEnemyGroupIsStillToCome)
{
    Fighter(CampType::Red, kGeneral);
    Soldier& first = Fighter(CampType::Black);
    level->enemyFlock.push_back(std::make_shared<WaitingFlock>());
    Kill(first);
    // Longer than the 59 steps after which another test still expects no result, so a wrongly
    // declared win would have shown by now.
    Step(90);
    EXPECT_TRUE(Heard(MsgDef::Notify_BattleEnd).empty());
    EXPECT_TRUE(level->IsGaming());
    // Removing the group announces nothing, so one more enemy enters and falls to have the level
    // judge again.
    level->enemyFlock.clear();
    Kill(Fighter(CampType::Black));
    const auto end = Result();
    ASSERT_NE(end, nullptr);
    EXPECT_TRUE(end->isWin);
}

// Two of three generals fall in each camp, in turn. The third keeps either side from losing, and
// the second deaths must not be announced.
TEST_F(LevelGameOverTest, TheFirstGeneralToFallOfEachCampIsAnnouncedOnce)
{
    Soldier& a = Fighter(CampType::Red, kGeneral);
    Soldier& b = Fighter(CampType::Red, kGeneral);
    Fighter(CampType::Red, kGeneral);
    Soldier& c = Fighter(CampType::Black, kGeneral);
    Soldier& d = Fighter(CampType::Black, kGeneral);
    Fighter(CampType::Black, kGeneral);
    for (Soldier* s : {&a, &c, &b, &d})
        Kill(*s);
    const std::vector<Variant> firsts = Heard(MsgDef::Notify_TeamFirstDead);
    ASSERT_EQ(firsts.size(), 2u);
    EXPECT_EQ(firsts[0].AsInt(), static_cast<int32_t>(CampType::Red));
    EXPECT_EQ(firsts[1].AsInt(), static_cast<int32_t>(CampType::Black));
    // Three counted in by Fighter, less the two that fell.
    EXPECT_EQ(level->playerBossCnt, 1);
    EXPECT_EQ(level->activeEnemyBossCnt, 1);
    EXPECT_TRUE(level->gaming);
}

TEST_F(LevelGameOverTest, ASkipIsNoWinAndTheSoldiersKillsAreSharedFromTheLastGeneralBack)
{
    Soldier& first = Fighter(CampType::Red, kGeneral);
    Soldier& second = Fighter(CampType::Red, kGeneral);
    Soldier& third = Fighter(CampType::Red, kGeneral);
    Soldier& plain = Fighter(CampType::Red);
    first.killCnt = 1;
    // A plain soldier has no entry in playerInfo, so these kills must turn up with the generals.
    plain.killCnt = 7;
    third.SetLife(40);
    Fighter(CampType::Black, kGeneral);
    level->SkipGame();
    level->TimeOut(); // the first end counts
    EXPECT_EQ(level->lastGameOver, GoType::Skip);
    const auto end = Result();
    ASSERT_NE(end, nullptr);
    EXPECT_FALSE(end->isWin);
    EXPECT_TRUE(end->bSkip);
    ASSERT_EQ(end->playerInfo.size(), 3u);
    // The seven kills are dealt out as 3 to the last general and 2 to each of the others. With the
    // first one's own kill that makes 3, 2 and 3.
    EXPECT_EQ(end->playerInfo[0].killCnt, 3);
    EXPECT_EQ(end->playerInfo[1].killCnt, 2);
    EXPECT_EQ(end->playerInfo[2].killCnt, 3);
    EXPECT_EQ(end->playerInfo[2].bloodLoss, 60);
    EXPECT_EQ(end->alivePlayerCnt, 3);
    const std::vector<Variant> combo = Heard(MsgDef::Notify_EndCombo);
    ASSERT_EQ(combo.size(), 1u);
    // The combo covers all kills of the side, 1 + 7, and does not change through the sharing.
    EXPECT_EQ(combo[0].AsInt(), 8);
    // The time-out after the skip must not bring a second result.
    EXPECT_EQ(Heard(MsgDef::Notify_BattleEnd).size(), 1u);
    (void)second;
}

TEST_F(LevelGameOverTest, TheResultComesTwoSecondsAfterADefeatWithFallenAndPooledUnitsOfThisBattleOnly)
{
    Soldier& general = Fighter(CampType::Red, kGeneral);
    Soldier& enemy = Fighter(CampType::Black, kGeneral);
    Soldier& gone = Fighter(CampType::Black, kGeneral);
    enemy.SetLife(70);
    Kill(gone);
    // Kill covers just the start of dying; this tells the level that the body has left the field
    // as well.
    bus->Broadcast(MsgDef::Notify_SoldierVanish, Variant(Handle<Soldier>(gone)));
    // A pre-created enemy general that never entered the field.
    Soldier& spare = MakeUnit(CampType::Black, 100, {}, kGeneral);
    spare.fightData->totalLife = 100;
    level->Cache(spare);
    // One enemy general still stands, so the battle goes on until the player's general falls.
    ASSERT_TRUE(level->gaming);
    Kill(general);
    EXPECT_EQ(level->lastGameOver, GoType::Lose);
    // Meant to stop just short of the two seconds in the test's name, so no result may have come
    // yet.
    Step(59);
    EXPECT_TRUE(Heard(MsgDef::Notify_BattleEnd).empty());
    const auto end = Result();
    ASSERT_NE(end, nullptr);
    EXPECT_FALSE(end->isWin);
    ASSERT_EQ(end->playerInfo.size(), 1u);
    EXPECT_FALSE(end->playerInfo[0].alive);
    EXPECT_EQ(end->playerInfo[0].bloodLoss, 100);
    EXPECT_EQ(end->alivePlayerCnt, 0);
    // The living enemy and the vanished one are listed, the cached spare is not. Their losses are
    // 100 - 70 = 30 and the full 100.
    ASSERT_EQ(end->enemyInfo.size(), 2u);
    EXPECT_TRUE(end->enemyInfo[0].alive);
    EXPECT_EQ(end->enemyInfo[0].bloodLoss, 30);
    EXPECT_FALSE(end->enemyInfo[1].alive);
    EXPECT_EQ(end->enemyInfo[1].bloodLoss, 100);
}

TEST_F(LevelGameOverTest, AWonCampaignBattleKeepsOneGeneralAndStillSendsTheResult)
{
    // The beast enters before the general, so keeping simply the first player unit would fail this
    // test.
    Soldier& beast = Fighter(CampType::Red, 512);
    Soldier& general = Fighter(CampType::Red, kGeneral);
    Soldier& enemy = Fighter(CampType::Black, kGeneral);
    Kill(enemy);
    EXPECT_EQ(level->lastGameOver, GoType::Win);
    const auto end = Result();
    ASSERT_NE(end, nullptr);
    EXPECT_TRUE(end->isWin);
    // The result still lists both units, although only one of them stays in the level.
    EXPECT_EQ(end->playerInfo.size(), 2u);
    // Only the general stays for the camera; the beast went back to the cache.
    ASSERT_EQ(level->player.size(), 1u);
    EXPECT_EQ(level->player[0].Get(), &general);
    EXPECT_TRUE(level->activeEnemy.empty());
    (void)beast;
}

// Both cases enter the same two heroes in the same order, so the kept one depends on specId alone.
TEST_F(LevelGameOverTest, TheSpecialWinOfLevelsTwoAndThreeKeepsTheirOwnHero)
{
    struct Case
    {
        int32_t specId;
        const char* keptName;
        // The dialogue keys expected in order; empty means that no line may be shown.
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {2, "wujiang_sunshangxiang", {}},      // the companion, though she came last
        {3, "wujiang_guanyu", {"PVE_01_S_4"}}, // player unit 0, after the victory line
    };
    std::vector<std::string> shown;
    std::vector<float> scales;
    RecordDebates(shown, scales);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.specId);
        level->ClearState();
        // Without this Result would find the previous case's message and return before the new
        // battle had ended.
        heard.clear();
        shown.clear();
        scales.clear();
        level->gaming = true;
        level->specId = c.specId;
        Fighter(CampType::Red, kGeneral).gameObject().name = "wujiang_guanyu";
        Fighter(CampType::Red, kGeneral).gameObject().name = "wujiang_sunshangxiang";
        Kill(Fighter(CampType::Black, kGeneral));
        ASSERT_NE(Result(), nullptr);
        EXPECT_EQ(shown, c.lines);
        for (float scale : scales)
            EXPECT_LT(scale, 0.001f); // level 3's line stops time while it is open
        // The line has closed by now, so time must be running at full speed again.
        EXPECT_FLOAT_EQ(Time::timeScale(), 1);
        ASSERT_EQ(level->player.size(), 1u);
        EXPECT_EQ(level->player[0].Get()->gameObject().name, c.keptName);
    }
    // The recorder refers to shown and scales, which end with this test.
    GlobalDelegate::debate = {};
}

TEST_F(LevelGameOverTest, LevelFoursSpecialWinRunsTheCompanionToTheHeroAndKeepsTheHero)
{
    std::vector<std::string> shown;
    std::vector<float> scales;
    RecordDebates(shown, scales);
    level->specId = 4;
    Soldier& hero = Fighter(CampType::Red, kGeneral);
    hero.gameObject().name = "wujiang_sunjian";
    Soldier& companion = Fighter(CampType::Red, kGeneral);
    companion.gameObject().name = "wujiang_wangyi";
    // The companion starts behind the hero and to one side, so she has to run past him to reach
    // her place.
    life::Place(companion, 2, -4, {0, 1});
    life::Place(hero, 0, 1, {0, 1});
    Kill(Fighter(CampType::Black, kGeneral));
    Vector3 reached;
    // Stops at the step in which her line appears, leaving reached at the place where she spoke.
    // The bound of 300 keeps a scene that never comes from hanging the test.
    for (int32_t i = 0; i < 300 && shown.empty(); ++i)
    {
        Step();
        reached = companion.transform().position();
    }
    // Also guards scales[0] below, as both vectors grow together.
    ASSERT_EQ(shown, std::vector<std::string>{"PVE_01_01_OVER"});
    EXPECT_FLOAT_EQ(scales[0], 1); // time runs while she speaks
    // Three beyond the hero along the road, without a forced last step.
    EXPECT_NEAR(reached.x, 0, 0.2f);
    // The hero stands at 1, and 1 + 3 = 4.
    EXPECT_NEAR(reached.z, 4, 0.2f);
    ASSERT_NE(Result(), nullptr);
    ASSERT_EQ(level->player.size(), 1u);
    EXPECT_EQ(level->player[0].Get(), &hero);
    GlobalDelegate::debate = {};
}

// A win after the hero fell has no closing scene: the companion, not a soldier placed before her, stays for the win,
// and nothing is logged as amiss, since the player may well win so.
TEST_F(LevelGameOverTest, LevelFourWonAfterItsHeroFellKeepsTheCompanionWithoutTheScene)
{
    std::vector<std::string> shown;
    std::vector<float> scales;
    RecordDebates(shown, scales);
    level->specId = 4;
    // Enters first, so that taking the first living player unit would pick the wrong one.
    Soldier& soldier = Fighter(CampType::Red);
    soldier.gameObject().name = "wu_archer";
    Soldier& hero = Fighter(CampType::Red, kGeneral);
    hero.gameObject().name = "wujiang_sunjian";
    Soldier& companion = Fighter(CampType::Red, kGeneral);
    companion.gameObject().name = "wujiang_wangyi";
    // The companion is a general too, so the battle survives the hero's death and can still be
    // won.
    Kill(hero);
    // Starts after the hero's death, so it captures what is logged from the winning kill on.
    LogCapture log;
    Kill(Fighter(CampType::Black, kGeneral));
    ASSERT_NE(Result(), nullptr);
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(log.Contains(LogType::Warning, "level 4"));
    ASSERT_EQ(level->player.size(), 1u);
    EXPECT_EQ(level->player[0].Get(), &companion);
    GlobalDelegate::debate = {};
}
} // namespace
} // namespace zev
