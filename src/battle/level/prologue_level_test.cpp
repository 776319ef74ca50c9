/*
 * Plays the prologue at 30 frames a second with five bare general models and checks the order of
 * its phases, where its generals stand and that it ends once. Each battle test calls Cast to list
 * the units, then Start to hand the level over and begin the battle, then Play or Frame to step
 * the engine. The debate delegate and the end message report into the fixture, and Frame answers
 * each dialogue by running its callback once its reading time is up. The last test binds the
 * window's hooks and starts no battle.
 */
#include "battle/level/level_setup_testing.h"
#include "battle/skills/soldier_main_skill.h"
#include "battle/stage/battle_camera.h"
#include "battle/stage/battle_camera_testing.h"
#include "battle/units/soldier_life.h"
#include "boot/start/prologue_hooks.h"
#include "core/global_delegate.h"
#include "core/msg_def.h"
#include "core/type_binders.h"
#include "engine/assets/resource_pack_writer.h"
#include "engine/base/log.h"
#include "engine/time.h"
#include "engine/transform.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev
{
namespace
{
constexpr int32_t General = 1;
// Counted in calls of Frame: 90 steps of 1/30 s make the 3 s.
constexpr int32_t ReadingFrames = 90;
constexpr const char* Generals[] = {"zhaoyun", "weiyan", "zhugeliang", "huangyueying", "jiangwei"};

/// The prologue played by the level's script and the battle camera's prologue script, each camera play lasting
/// 2/3 s, every dialogue read in three seconds: the two scripts meet only through the phase, and the camera moves on
/// as its views and the player's reading allow.
class PrologueTest : public testing::LevelSetupTest
{
protected:
    void SetUp() override
    {
        LevelSetupTest::SetUp();
        UseTables(Tables());
        WriteModels();
        GameObject& camObject = engine.CreateObject("BattleCamera");
        camera = &camObject.AddComponent<BattleCamera>();
        camera->Close();
        // The delegate is global and its lambda holds this fixture, so TearDown has to empty it; a
        // later call would otherwise reach a destroyed object. Only the key and the finishing
        // callback are kept.
        GlobalDelegate::debate =
            [this](const Text& key, std::function<void()>, std::function<void()> onFinished, const Text&, bool)
        {
            dialogues.push_back(key.str());
            reading.push_back({ReadingFrames, std::move(onFinished)});
        };
        bus->Subscribe(MsgDef::Notify_PrologueEnd, MsgAction::Bind(owner, &ends, [this](const Variant&) { ++ends; }));
    }
    void TearDown() override { GlobalDelegate::debate = {}; }

    static std::vector<testing::TableDef> Tables()
    {
        std::vector<std::vector<std::string>> actors;
        for (const char* name : Generals)
            actors.push_back({std::string("wujiang_") + name, "job1", name});
        std::vector<testing::TableDef> tables = testing::LevelTables();
        // The actor table of the common set is taken out so that the generals' own rows can
        // replace it. A row reads wujiang_zhaoyun, job1, zhaoyun, in line with the model name
        // mod_job1_zhaoyun in WriteModels.
        std::erase_if(tables, [](const testing::TableDef& t) { return t.name == "actor"; });
        for (testing::TableDef& camera : testing::PrologueCameraTables())
            tables.push_back(std::move(camera));
        tables.push_back(testing::Rows("actor", {"actorName", "job", "modName"}, actors));
        return tables;
    }

    /// The generals' models, cached as the level's set-up caches them.
    void WriteModels()
    {
        // Each model is a bare template with an Animation component. The mapping joins its name to
        // its path, as in "mod_job1_zhaoyun,Sources/Product/Units/mod_job1_zhaoyun.prefab", and
        // both pack and mapping are in place before CacheAssets asks for the models by name.
        ResourcePackWriter writer("Sources/Product/Units");
        std::string mapping;
        for (const char* name : {"scene_plain", "scene_road", "fx_amb_plain"})
            mapping += std::string(name) + ",Sources/Product/Scene/" + name + ".prefab\r\n";
        std::vector<std::string> models;
        for (const char* general : Generals)
        {
            const std::string name = std::string("mod_job1_") + general;
            const std::string json = R"({"name":")" + name + R"(","components":[{"type":"Animation"}]})";
            const std::string path = "Sources/Product/Units/" + name + ".prefab";
            ASSERT_TRUE(
                writer.AddAsset(path, AssetKind::Template, std::vector<uint8_t>(json.begin(), json.end())).ok());
            mapping += name + "," + path + "\r\n";
            models.push_back(name);
        }
        ASSERT_TRUE(writer.WriteFile(Paths::Persistent() / "sources/product/units").ok());
        manager->LoadAssetMapping(mapping);
        bool cached = false;
        cache->CacheAssets(
            true, "test", {}, [&cached] { cached = true; }, models);
        ASSERT_TRUE(engine.RunUntil([&cached] { return cached; }, testing::DefaultFrameBound));
    }

    /// The player's five generals (models in the scene; zhaoyun with a main skill of 100 charge) and the enemies:
    /// three plain soldiers, the named generals, two foot soldiers.
    void Cast(const std::vector<std::string>& enemyGenerals = {"guojia", "simayi", "dianwei", "caiwenji", "xiahoudun"})
    {
        for (const char* name : Generals)
        {
            auto wd = MakeRef<WarriorData>();
            wd->warriorName = Text(std::string("wujiang_") + name);
            wd->flag = General;
            wd->data->life = 5000;
            if (std::string(name) == "zhaoyun")
            {
                auto skill = MakeRef<SkillData>();
                skill->name = Text("zhaoyun1");
                skill->triggerType = SkillData::TRIGGER_QI;
                skill->triggerVal = 100;
                skill->effectDist = -1;
                skill->lockType = 4;
                skill->scopeType = 5;
                skill->damFactor = 1800;
                for (int32_t v : {34, 0, 1500})
                    skill->debuffs.Add(v);
                wd->skill.Add(skill);
                wd->mainSkillId = 0;
            }
            // Just the warrior's data is listed here. The unit itself is made when a phase calls
            // Create, so Player finds no general before that.
            level->playerData.Add(wd);
        }
        for (int i = 0; i < 3; ++i)
            EnterNamed("xiaobing");
        for (const std::string& name : enemyGenerals)
            EnterNamed("wei_" + name);
        for (int i = 0; i < 2; ++i)
            EnterNamed("xiaobing");
    }
    Soldier& EnterNamed(const std::string& name)
    {
        Soldier& unit = MakeUnit(CampType::Black, 1000, {0, 60}, 0, name);
        level->activeEnemy.emplace_back(unit);
        return unit;
    }

    /// The level's set-up hand-over and its battle start, as the level starts a local level 5.
    void Start()
    {
        level->mode = LevelMode::PVE;
        level->specId = 5;
        level->leveling = true;
        level->special.StartSpecDeamon();
        camera->Init(LevelMode::PVE, "");
        level->StartBattle();
    }

    // Steps the engine first and counts the dialogues down afterwards, so one opened during the
    // step of frame 10 loses its first count at once and closes at the end of frame 99. The phase
    // is noted last, and only when it differs from the previous entry: a phase that comes and goes
    // within one call leaves no trace, while one returned to is entered again.
    void Frame()
    {
        engine.Step(1.0f / 30);
        for (auto& [frames, close] : reading)
            if (--frames == 0 && close)
                std::exchange(close, {})();
        std::erase_if(reading, [](const auto& r) { return r.first <= 0; });
        if (seen.empty() || seen.back() != level->SpecPhase())
            seen.push_back(level->SpecPhase());
    }

    // Matches a part of the object's name and gives the first hit. Null means that the script has
    // not made the unit yet or that its handle has expired.
    Soldier* Player(const std::string& part) const
    {
        for (const Handle<Soldier>& h : level->player)
            if (Soldier* s = h.Get(); s && s->gameObject().name.find(part) != std::string::npos)
                return s;
        return nullptr;
    }
    // Goes through the whole list where Player stops at the first hit, so a general listed twice
    // shows up as 2.
    int32_t CountPlayers(const std::string& part) const
    {
        return static_cast<int32_t>(std::count_if(level->player.begin(), level->player.end(),
                                                  [&](const Handle<Soldier>& h)
                                                  {
                                                      const Soldier* s = h.Get();
                                                      return s && s->gameObject().name.find(part) != std::string::npos;
                                                  }));
    }

    /// Plays until the prologue ends or the frame bound, tapping zhaoyun's main skill as soon as it is ready when
    /// tap is set, as the battle HUD's card does.
    void Play(int32_t frames, bool tap)
    {
        // The frame bound ends the loop when the prologue is stuck; 3000 frames are 100 s of game
        // time. The tap comes after the frame, so the phase it sets is noted by the next Frame if
        // it still holds then. A tap takes both calls: one releases the skill, the other moves the
        // level's script on.
        for (int32_t i = 0; i < frames && ends == 0; ++i)
        {
            Frame();
            if (Soldier* zhaoyun = Player("zhaoyun"); tap && zhaoyun && skills::IsMainSkillReady(*zhaoyun))
            {
                skills::TryReleaseMainSkill(*zhaoyun);
                level->special.releaseMainSkill();
            }
        }
    }

    BattleCamera* camera = nullptr;
    std::vector<std::string> dialogues;
    // The open dialogues: frames left to read, and the callback that reports the reading finished.
    std::vector<std::pair<int32_t, std::function<void()>>> reading;
    // The phases in the order Frame met them, without the same one twice in a row.
    std::vector<int32_t> seen;
    // End messages received; Play stops as soon as there is one.
    int32_t ends = 0;
    std::shared_ptr<int> owner = std::make_shared<int>(0);
};

TEST_F(PrologueTest, ThePhasesRunInTheirOrderToTheEndAndThePrologueEndsOnce)
{
    Cast();
    Start();
    Play(3000, true);
    ASSERT_EQ(ends, 1) << "stopped in phase " << level->SpecPhase();
    // The phases do not run in the order of their numbers: 18 lies between 4 and 5, 19 between 9
    // and 10, and 17 interrupts 10, which is why 10 stands here twice.
    const std::vector<int32_t> order = {0, 1, 2, 3, 4, 18, 5, 6, 7, 8, 9, 19, 10, 17, 10, 11, 12, 13, 14, 15, 16};
    EXPECT_EQ(seen, order);
    EXPECT_EQ(dialogues, (std::vector<std::string>{"PVE_DIALOG1", "PVE_DIALOG2", "PVE_DIALOG3", "PVE_DIALOG4",
                                                   "PVE_DIALOG6", "PVE_DIALOG6_1", "PVE_DIALOG7", "PVE_DIALOG8"}));
    for (const char* name : {"zhaoyun", "weiyan", "zhugeliang", "huangyueying", "jiangwei"})
        EXPECT_EQ(CountPlayers(name), 1) << name;
    Soldier* zhugeliang = Player("zhugeliang");
    ASSERT_NE(zhugeliang, nullptr);
    EXPECT_NEAR(zhugeliang->Pos().x, 2.22f, 1e-4f);
    EXPECT_NEAR(zhugeliang->Pos().y, 57.86f, 1e-4f);
    // Two more seconds of frames would bring out a second end message or a phase that still moves
    // on.
    for (int32_t i = 0; i < 60; ++i)
        Frame();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(level->SpecPhase(), 16);
}

TEST_F(PrologueTest, WeiyanComesOnlyOnceZhaoyunIsBeyondMinusTwoAndIsListedOnce)
{
    Cast();
    Start();
    int32_t beyondAt = -1;
    int32_t weiyanAt = -1;
    int32_t phaseTwoAt = -1;
    // Each of the three marks keeps the first frame of its event, with -1 for not seen yet. The
    // loop stops at phase 4 or after 600 frames, which are 20 s.
    for (int32_t frame = 0; frame < 600 && level->SpecPhase() < 4; ++frame)
    {
        Frame();
        const Soldier* zhaoyun = Player("zhaoyun");
        if (phaseTwoAt < 0 && level->SpecPhase() == 2)
            phaseTwoAt = frame;
        if (beyondAt < 0 && zhaoyun && zhaoyun->Pos().y > -2)
            beyondAt = frame;
        if (weiyanAt < 0 && Player("weiyan"))
            weiyanAt = frame;
        EXPECT_LE(CountPlayers("weiyan"), 1);
    }
    ASSERT_GE(phaseTwoAt, 0);
    ASSERT_GE(beyondAt, 0);
    ASSERT_GE(weiyanAt, 0);
    // PhaseOne's walk covers 15.1 units, from -17 to -1.9, and -2 lies 15 units along it. At an
    // even speed that is about 1.99 s or nearly 60 frames, so a margin of 30 is ample.
    EXPECT_GT(beyondAt, phaseTwoAt + 30); // phase 2 came with the first step of a 2 s walk
    // Half a second is 15 frames; 14 allows one frame of slack.
    EXPECT_GE(weiyanAt, beyondAt + 14);   // and the block waits half a second after it
    EXPECT_EQ(CountPlayers("weiyan"), 1);
}

TEST_F(PrologueTest, WithoutTheTapThePrologueWaitsInPhaseSevenAndPhaseElevenPinsBothGenerals)
{
    Cast();
    Start();
    // About 67 s of frames, so phase 7 is shown to hold until the tap and not just to be slow.
    Play(2000, false);
    EXPECT_EQ(level->SpecPhase(), 7);
    EXPECT_EQ(ends, 0);
    Soldier* zhaoyun = Player("zhaoyun");
    Soldier* weiyan = Player("weiyan");
    ASSERT_TRUE(zhaoyun && weiyan);
    EXPECT_TRUE(skills::IsMainSkillReady(*zhaoyun));
    skills::TryReleaseMainSkill(*zhaoyun);
    level->special.releaseMainSkill();
    // The phase changes inside the tap's call, without another frame.
    EXPECT_EQ(level->SpecPhase(), 8);
    int32_t pinnedFrames = 0;
    bool reachedEleven = false;
    // Runs until phase 11 has been entered and left again, the prologue ends or the bound is
    // reached.
    for (int32_t frame = 0; frame < 3000 && !(reachedEleven && level->SpecPhase() != 11) && ends == 0; ++frame)
    {
        const bool inEleven = level->SpecPhase() == 11;
        reachedEleven = reachedEleven || inEleven;
        if (inEleven)
        {
            life::Place(*zhaoyun, 0, 0, {0, 1}); // whatever moves them, the phase puts them back
            life::Place(*weiyan, 1, 1, {0, 1});
        }
        Frame();
        // Positions are compared only when phase 11 holds both before and after the frame, because
        // the frame that leaves it need not put the generals back.
        if (inEleven && level->SpecPhase() == 11)
        {
            ++pinnedFrames;
            EXPECT_NEAR(zhaoyun->Pos().x, -0.68f, 1e-5f);
            EXPECT_NEAR(zhaoyun->Pos().y, 52.2f, 1e-5f);
            EXPECT_NEAR(weiyan->Pos().x, 5.07f, 1e-5f);
            EXPECT_NEAR(weiyan->Pos().y, 51.68f, 1e-5f);
        }
    }
    // Keeps the test from passing without a single position compared.
    EXPECT_GE(pinnedFrames, 2);
}

TEST_F(PrologueTest, AMissingEnemyGeneralIsLoggedAndThePrologueStillEnds)
{
    // The capture begins before the units enter, so warnings from phase 0, where the enemies are
    // picked, are caught too. The cast below is the default one without guojia.
    LogCapture log;
    Cast({"simayi", "dianwei", "caiwenji", "xiahoudun"});
    Start();
    Play(3000, true);
    EXPECT_EQ(ends, 1) << "stopped in phase " << level->SpecPhase();
    EXPECT_TRUE(log.Contains(LogType::Warning, "prologue: no unit for guojia"));
}

TEST_F(PrologueTest, TheProloguesWindowStartsTheLevelThroughTheBoundDriver)
{
    EXPECT_FALSE(PrologueHooks::startPrologueLevel);
    ASSERT_TRUE(TypeBinders::Bind("LevelBehaviour", *level));
    ASSERT_TRUE(PrologueHooks::startPrologueLevel && PrologueHooks::stopLevelRoutines &&
                PrologueHooks::openBattleCamera && PrologueHooks::closeBattleCamera);
    LogCapture log;
    PrologueHooks::startPrologueLevel(); // no "spec5" here: read, logged, nothing started
    EXPECT_FALSE(level->leveling);
    // SetUp closed the camera, so its being enabled afterwards is the hook's doing.
    PrologueHooks::openBattleCamera(false);
    EXPECT_TRUE(camera->enabled());
    PrologueHooks::closeBattleCamera();
    EXPECT_FALSE(camera->enabled());
}
} // namespace
} // namespace zev
