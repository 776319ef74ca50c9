#include "battle/buffs/buff.h"
#include "battle/buffs/soldier_buff_reads.h"
#include "battle/buffs/soldier_buffs.h"
#include "battle/combat/battle_end_info.h"
#include "battle/combat/battle_trace.h"
#include "battle/flock/flock.h"
#include "battle/level/battle_simulation.h"
#include "battle/level/level_setup_testing.h"
#include "battle/skills/skill_manager.h"
#include "battle/skills/soldier_main_skill.h"
#include "battle/skills/soldier_parts.h"
#include "battle/skills/soldier_skill.h"
#include "battle/stage/battle_camera.h"
#include "battle/stage/battle_camera_testing.h"
#include "battle/stage/fx_manager.h"
#include "battle/units/job_states_testing.h"
#include "battle/units/routine_ids.h"
#include "engine/assets/resource_pack_writer.h"
#include "engine/base/random.h"
#include "engine/time.h"
#include "engine/transform.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <sstream>

namespace zev
{
namespace
{
/// One frame of hours of game time: a battle started this late reads a clock whose float value is coarse.
constexpr float LateStart = 5 * 3600;

/// The sample levels' set-ups and the marching levels: the base the replay fixtures hold their parts over.
class LevelReplayTest : public testing::LevelSetupTest
{
protected:
    /// What a set-up of the level file leaves behind, and the first draws of both battle generators.
    std::string Trace(const std::string& name) { return Trace(LevelBehaviour::LoadLevelFromPB(name)); }
    std::string Trace(const Ref<LevelInfo>& info)
    {
        level->Recycle();
        if (!info || !Run(info))
            return "no set-up";
        std::ostringstream out;
        out << LevelModeName(level->GameMode()) << " spec " << level->SpecId() << " road " << level->roadLength << "/"
            << level->RoadMaxX() << "/" << level->originYOffset << " zOffset " << level->zOffset << " sieges "
            << level->enemyCastleAttackerCnt << " flocks " << level->totalEnemyFlockCnt << " tiles "
            << (level->scene ? level->scene.Get()->transform().childCount() : -1);
        for (const auto* camp : {&level->playerData, &level->enemyData})
            for (const Ref<WarriorData>& wd : *camp)
                out << " " << wd->warriorName.str() << ":" << wd->data->totalLife << ":" << wd->mass << ":"
                    << wd->skill.Count();
        for (const auto& [key, pool] : level->pool.inactive)
            out << " pool " << key << ":" << pool.size();
        out << " wise " << level->wisePlayer.size() << "/" << level->wiseEnemy.size();
        for (int32_t i = 0; i < 4; ++i)
            out << " " << level->Rand().Randf() << "/" << level->battleRandom().value();
        return out.str();
    }

    /// Unit models for the fixture's two warriors, beside the scene pack.
    void WriteUnitModels()
    {
        ResourcePackWriter writer("Sources/Product/Units");
        std::string mapping;
        for (const char* name : {"scene_plain", "scene_road", "fx_amb_plain"})
            mapping += std::string(name) + ",Sources/Product/Scene/" + name + ".prefab\r\n";
        for (const char* name : {"mod_job1_guanyu", "mod_job2_bandit"})
        {
            const std::string json = std::string(R"({"name":")") + name + R"(","components":[{"type":"Animation"}]})";
            const std::string path = std::string("Sources/Product/Units/") + name + ".prefab";
            ASSERT_TRUE(
                writer.AddAsset(path, AssetKind::Template, std::vector<uint8_t>(json.begin(), json.end())).ok());
            mapping += std::string(name) + "," + path + "\r\n";
        }
        ASSERT_TRUE(writer.WriteFile(Paths::Persistent() / "sources/product/units").ok());
        manager->LoadAssetMapping(mapping);
    }

    /// A level with two troop groups per camp, one in each fight mode, marching towards each other.
    Ref<LevelInfo> MarchingLevel(LevelMode mode, int32_t seed)
    {
        Ref<LevelInfo> info = Level(mode, "plain", seed);
        info->map->roadLength = 0;
        for (const Ref<WarriorData>& wd : {info->playerWarrior[0], info->enemyWarrior[0]})
        {
            wd->speed = 3;
            wd->visionRange = 14;
            wd->atkRange = 1.2f;
            wd->bodyRadius = 0.5f;
            wd->height = 2;
            wd->mass = 60;
        }
        info->playerWarrior[0]->flag = 1; // a general, kept in formation
        info->playerWarrior.Add(testing::Warrior("bandit", nullptr));
        info->playerWarrior[1]->speed = 3;
        info->playerWarrior[1]->visionRange = 14;
        info->playerWarrior[1]->atkRange = 1.2f;
        info->playerWarrior[1]->bodyRadius = 0.5f;
        info->playerWarrior[1]->height = 2;
        const auto group = [](std::vector<int32_t> ids, float y, float dirY, int32_t type, Soldier::FightMode fm)
        {
            auto g = MakeRef<FlockData>();
            for (int32_t v : ids)
                g->warriorId.Add(v);
            g->posY = y;
            g->dirY = dirY;
            g->typeId = type;
            g->fightMode = static_cast<int32_t>(fm);
            g->createCnt = 6;
            g->supplementCnt = 3;
            g->supplementDt = 1;
            return g;
        };
        using FM = Soldier::FightMode;
        info->playerFlockData.Add(group({-3, 0, 1, 1, -3, 1, 1, 1}, 0, 1, 2, FM::Positive));
        info->playerFlockData.Add(group({-2, 1, 1}, -4, 1, 2, FM::Alarm));
        info->enemyFlockData.Add(group({-3, 0, 0, 0, -2, 0, 0}, 24, -1, 2, FM::Passive));
        info->enemyFlockData.Add(group({-3, 0, 0, 0}, 30, -1, 2, FM::PVZ));
        return info;
    }

    /// Positions and running states of every unit every 10 frames of a marching level, from set-up to 8 s of
    /// fight; contacts counts the frames in which some unit ran its attack state.
    std::string March(LevelMode mode, int32_t seed, int32_t& contacts, bool withSkills = false, bool poll = false)
    {
        level->Recycle();
        Ref<LevelInfo> info = MarchingLevel(mode, seed);
        if (withSkills)
            GiveSkills(*info);
        if (!Run(info))
            return "no set-up";
        const VariantList& payload = loaded.back().AsList();
        (*payload[1].AsShared<std::function<void()>>())();
        if (!level->IsGaming())
            level->DoStartBattle();
        std::ostringstream out;
        out.setf(std::ios::fixed);
        out.precision(3);
        contacts = 0;
        for (int32_t frame = 0; frame < 240; ++frame)
        {
            engine.Step(Engine::DefaultStep);
            if (poll) // a battle screen showing the main skills of the player generals
                for (const Handle<Soldier>& h : level->player)
                    if (const Soldier* s = h.Get(); s && s->IsWujiang())
                    {
                        polled += skills::MainSkillReadyRate(*s);
                        polled += skills::IsMainSkillReady(*s) ? 1.0f : 0.0f;
                    }
            bool attacking = false;
            for (const auto* camp : {&level->player, &level->activeEnemy})
                for (const Handle<Soldier>& h : *camp)
                    if (const Soldier* s = h.Get())
                    {
                        const bool atk = s->GetState(RoutineId_Soldier::Attack) == CoroutineBehaviour::State::Running;
                        attacking = attacking || atk;
                        if (frame % 10 == 0)
                            out << " " << s->Pos().x << "," << s->Pos().y << ":" << static_cast<int32_t>(s->moveState)
                                << (atk ? "A" : "");
                    }
            contacts += attacking ? 1 : 0;
            if (frame % 10 == 0)
                out << " |";
        }
        out << " units " << level->player.size() << "/" << level->activeEnemy.size();
        if (withSkills)
        {
            for (const auto* camp : {&level->player, &level->activeEnemy})
                for (const Handle<Soldier>& h : *camp)
                    if (const Soldier* s = h.Get(); s && s->skills)
                        for (int32_t i = 0; i < s->skills->Count(); ++i)
                        {
                            const SoldierSkill& sk = *s->skills->GetSkill(i);
                            out << " " << sk.Name() << ":" << sk.RageVal() << "/" << sk.beginTriggered << "/"
                                << sk.hpLowThanTriggered << "/" << sk.cooldownSec;
                        }
            out << " next " << level->Rand().Randf() << "/" << level->battleRandom().value();
        }
        return out.str();
    }

    /// The general of each camp carries a charge skill that also charges over time, an opening main skill with a
    /// short reach, a low-life skill and a timed skill.
    static void GiveSkills(LevelInfo& info)
    {
        for (const Ref<WarriorData>& wd : {info.playerWarrior[0], info.enemyWarrior[0]})
        {
            auto def = [&wd](const char* name, int32_t type, float val, float dist)
            {
                auto d = MakeRef<SkillData>();
                d->name = Text(name);
                d->triggerType = type;
                d->triggerVal = val;
                d->effectDist = dist;
                d->damFactor = 1;
                wd->skill.Add(d);
                return d;
            };
            auto main = def("main", SkillData::TRIGGER_QI, 30, 4);
            main->incQiValEverySec = 10;
            main->incQiTotalCnt = 20;
            // The main skill opens the battle once an enemy is in reach: a screen reading its rate before then
            // must not spend it.
            wd->mainSkillId = static_cast<int32_t>(wd->skill.Count());
            def("open", SkillData::TRIGGER_BEGIN, 0, 2);
            def("low", SkillData::TRIGGER_HP_LOW_THAN, 50, 3);
            def("timed", SkillData::TRIGGER_TIME, 2, 3);
        }
    }

    /// MarchingLevel as a value, for the parts that build their levels on it.
    std::function<Ref<LevelInfo>(LevelMode, int32_t)> Marcher()
    {
        return [this](LevelMode mode, int32_t seed) { return MarchingLevel(mode, seed); };
    }

    float polled = 0;

    static std::vector<std::string> SampleLevels()
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(ZEV_SAMPLE_LEVEL_DIR))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(LevelReplayTest, EverySampleLevelSetsUpTheSameWhateverRanBeforeIt)
{
    ServeLevelFiles();
    const std::vector<std::string> names = SampleLevels();
    ASSERT_GE(names.size(), 10u);
    std::map<std::string, std::string> first;
    for (const std::string& name : names)
        first[name] = Trace(name);
    Random::Global().InitState(987); // the UI's generator plays no part
    for (auto it = names.rbegin(); it != names.rend(); ++it)
    {
        (void)Random::Global().value();
        EXPECT_EQ(Trace(*it), first[*it]) << *it;
    }
    for (const auto& [name, trace] : first)
        EXPECT_NE(trace, "no set-up") << name;
    // A stage naming special level 3 plays that level's own file.
    const Ref<LevelInfo> stage = LevelBehaviour::LoadLevelFromPB("level_1_3");
    ASSERT_TRUE(stage);
    stage->specId = 3;
    EXPECT_EQ(Trace(stage), first["spec3"]);
    EXPECT_NE(first["level_1_1"], first["level_1_2"]);
}
TEST_F(LevelReplayTest, AMarchingLevelPlaysTheSameFromSetUpToContact)
{
    WriteUnitModels();
    for (LevelMode mode : {LevelMode::PVE, LevelMode::PVP})
    {
        int32_t contacts = 0;
        const std::string first = March(mode, 7, contacts);
        ASSERT_NE(first, "no set-up");
        EXPECT_GT(contacts, 0) << static_cast<int32_t>(mode); // the camps met
        EXPECT_GT(level->player.size(), 6u);                  // both player groups placed
        Random::Global().InitState(4321);                     // the UI's generator plays no part
        int32_t again = 0;
        // Unit ids differ between runs; positions, states and their order do not.
        EXPECT_EQ(March(mode, 7, again), first) << static_cast<int32_t>(mode);
        EXPECT_EQ(again, contacts);
    }
}

TEST_F(LevelReplayTest, AScreenReadingTheMainSkillsEveryFrameChangesNothingInTheBattle)
{
    WriteUnitModels();
    for (LevelMode mode : {LevelMode::PVE, LevelMode::PVP})
    {
        int32_t contacts = 0;
        const std::string quiet = March(mode, 11, contacts, true, false);
        ASSERT_NE(quiet, "no set-up");
        EXPECT_GT(contacts, 0) << static_cast<int32_t>(mode);
        int32_t again = 0;
        const std::string polledRun = March(mode, 11, again, true, true);
        EXPECT_GT(polled, 0); // the screen saw charge
        EXPECT_EQ(polledRun, quiet) << static_cast<int32_t>(mode);
        EXPECT_EQ(again, contacts);
    }
}

/// The level tables with the jobs' hit windows and states.
std::vector<testing::TableDef> FightTables()
{
    std::vector<testing::TableDef> tables = testing::LevelTables();
    tables.push_back(testing::Rows(
        "job",
        {"jobName", "atk1StartF", "atk1EndF", "atk2StartF", "atk2EndF", "atk3StartF", "atk3EndF", "atk4StartF",
         "atk4EndF"},
        {{"job1", "3", "6", "4", "8", "2", "5", "6", "9"}, {"job2", "15", "", "12", "", "", "", "", ""}}));
    tables.push_back(testing::StateTable("job1", ""));
    tables.push_back(testing::StateTable("job2", "fx_arrow"));
    return tables;
}

/// Where two traces first part.
std::string FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i])
            return "event " + std::to_string(i) + ": " + a[i] + " / " + b[i];
    return a.size() == b.size() ? "" : "lengths " + std::to_string(a.size()) + " / " + std::to_string(b.size());
}

/// Levels that fight to their result: melee generals and soldiers against archers, with clips, hit windows,
/// weapon volumes and arrows, built on the fixture's marching level, and the trace of each battle. Start in SetUp,
/// after the level's set-up.
struct FightPart
{
    using Marching = std::function<Ref<LevelInfo>(LevelMode, int32_t)>;

    FightPart(Engine& e, LevelBehaviour*& l, ResManager*& m, testing::TablesPart& t, Marching march)
        : engine(e), level(l), manager(m), tables(t), marching(std::move(march))
    {
    }

    void Start()
    {
        tables.UseTables(FightTables());
        engine.CreateObject("FXManager").AddComponent<FXManager>();
        WriteFightAssets();
    }

    void WriteFightAssets()
    {
        ResourcePackWriter writer("Sources/Product/Units");
        std::string mapping;
        for (const char* name : {"scene_plain", "scene_road", "fx_amb_plain"})
            mapping += std::string(name) + ",Sources/Product/Scene/" + name + ".prefab\r\n";
        const auto prefab = [&](const std::string& name, const std::string& json)
        {
            const std::string path = "Sources/Product/Units/" + name + ".prefab";
            ASSERT_TRUE(
                writer.AddAsset(path, AssetKind::Template, std::vector<uint8_t>(json.begin(), json.end())).ok());
            mapping += name + "," + path + "\r\n";
        };
        prefab("mod_job1_guanyu",
               R"({"name":"mod_job1_guanyu","components":[{"type":"Animation"}],"children":[{"name":"Bip01 Spine",)"
               R"("children":[{"name":"Bip01 R Hand","children":[{"name":"PropR"}]},)"
               R"({"name":"Bip01 L Hand","children":[{"name":"PropL"}]}]}]})");
        prefab("mod_job2_bandit", R"({"name":"mod_job2_bandit","components":[{"type":"Animation"}]})");
        prefab("mod_wep_blade", R"({"name":"mod_wep_blade","components":[{"type":"BoxCollider"}]})");
        prefab("fx_arrow", R"({"name":"fx_arrow","components":[{"type":"ParticleSystem","duration":1,"loop":true,)"
                           R"("startLifetime":1},{"type":"SphereCollider","radius":0.2}]})");
        const auto clip = [&](const std::string& name, float length, WrapMode wrap)
        {
            AnimationClip c;
            c.length = length;
            c.wrapMode = wrap;
            const std::string path = "Sources/Product/Units/" + name + ".anim";
            ASSERT_TRUE(writer.AddAsset(path, c).ok());
            mapping += name + "," + path + "\r\n";
        };
        clip("a1", 1.0f, WrapMode::Once);
        clip("a2", 1.2f, WrapMode::Once);
        clip("a3", 0.8f, WrapMode::Once);
        clip("a4", 1.0f, WrapMode::Once);
        clip("stand", 1.0f, WrapMode::Loop);
        ASSERT_TRUE(writer.WriteFile(Paths::Persistent() / "sources/product/units").ok());
        manager->LoadAssetMapping(mapping);
    }

    /// The marching level with fighters: generals and soldiers with blades, archers shooting arrows.
    Ref<LevelInfo> FightLevel(LevelMode mode, int32_t seed)
    {
        Ref<LevelInfo> info = marching(mode, seed);
        for (const Ref<WarriorData>& wd : {info->playerWarrior[0], info->playerWarrior[1], info->enemyWarrior[0]})
        {
            wd->data->life = 400;
            wd->data->normalDamage = 60;
            wd->data->attackInterval = 1.5f;
        }
        Ref<WarriorData> guanyu = info->playerWarrior[0];
        guanyu->data->life = 3000;
        guanyu->hasRightHandWeapon = true;
        guanyu->rightHandWeapon = MakeRef<WeaponData>(Text("equip_blade"));
        for (const Ref<WarriorData>& archer : {info->playerWarrior[1], info->enemyWarrior[0]})
        {
            archer->rangeSpeed1 = 12;
            archer->atkRange = 7;
        }
        return info;
    }

    /// A fresh trace for the next battle, the level recycled first.
    void BeginTrace()
    {
        level->Recycle();
        trace.clear();
        recorder.emplace();
    }

    /// The lines of the battle just fought, as `zev simulate` digests them.
    void EndTrace()
    {
        trace = recorder->Lines();
        recorder.reset();
    }

    /// Every event from set-up to the result, through the headless battle runner; false when the level never ends.
    bool Fight(LevelMode mode, int32_t seed)
    {
        BeginTrace();
        BattleSimulation simulation;
        outcome = simulation.Run(engine, FightLevel(mode, seed));
        EndTrace();
        return outcome.finished && outcome.end;
    }

    Engine& engine;
    LevelBehaviour*& level;
    ResManager*& manager;
    testing::TablesPart& tables;
    Marching marching;
    std::optional<BattleTrace> recorder;
    std::vector<std::string> trace;
    BattleSimulation::Outcome outcome;
};

/// The fight part on the marching levels.
class FightReplayTest : public LevelReplayTest
{
protected:
    void SetUp() override
    {
        LevelReplayTest::SetUp();
        fight.Start();
    }
    Ref<LevelInfo> FightLevel(LevelMode mode, int32_t seed) { return fight.FightLevel(mode, seed); }
    bool Fight(LevelMode mode, int32_t seed) { return fight.Fight(mode, seed); }

    FightPart fight{engine, level, manager, tableRoot, Marcher()};
    std::vector<std::string>& trace = fight.trace;
    BattleSimulation::Outcome& outcome = fight.outcome;
};

TEST_F(FightReplayTest, AFightingLevelEndsInItsResultAndPlaysTheSameEveryTime)
{
    for (LevelMode mode : {LevelMode::PVE, LevelMode::PVP})
    {
        SCOPED_TRACE(static_cast<int32_t>(mode));
        ASSERT_TRUE(Fight(mode, 7));
        const std::vector<std::string> first = trace;
        const auto count = [&first](const char* id)
        {
            return std::count_if(first.begin(), first.end(),
                                 [id](const std::string& e) { return e.find(std::string(" ") + id + " ") != e.npos; });
        };
        EXPECT_GT(count("115"), 0); // blows and arrows struck
        EXPECT_GT(count("112"), 0); // and killed
        EXPECT_EQ(count("111"), 1);
        const std::string result = BattleEndJson(*outcome.end);
        const int32_t frames = outcome.frames;
        EXPECT_NE(result.find("\"playerInfo\":[{\"name\":\"guanyu\""), std::string::npos) << result;
        Random::Global().InitState(4321); // the UI's generator plays no part
        ASSERT_TRUE(Fight(mode, 7));
        EXPECT_EQ(FirstDifference(first, trace), "");
        EXPECT_EQ(BattleEndJson(*outcome.end), result);
        EXPECT_EQ(outcome.frames, frames);
        ASSERT_TRUE(Fight(mode, 8));
        EXPECT_NE(FirstDifference(first, trace), "");
    }
}

TEST_F(FightReplayTest, ABattleThatNobodyWinsEndsAsADefeatAtTheScreensTimeOut)
{
    Ref<LevelInfo> info = FightLevel(LevelMode::PVE, 7);
    for (const auto* camp : {&info->playerWarrior, &info->enemyWarrior})
        for (const Ref<WarriorData>& wd : *camp)
            wd->speed = 0; // the camps never meet
    level->Recycle();
    BattleSimulation simulation;
    int32_t lastFightFrame = -1;
    simulation.onFightFrame = [&lastFightFrame](int32_t f) { lastFightFrame = f; };
    const BattleSimulation::Outcome out = simulation.Run(engine, info);
    ASSERT_TRUE(out.finished);
    ASSERT_NE(out.end, nullptr);
    EXPECT_EQ(out.type, LevelBehaviour::GameOverType::TimeOut);
    EXPECT_FALSE(out.end->isWin);
    EXPECT_FALSE(out.end->bSkip);
    // 90 s of fight, then the 2 s before the result.
    EXPECT_GE(lastFightFrame, 30 * 92 - 2);
    EXPECT_LE(lastFightFrame, 30 * 92 + 2);
}

TEST_F(FightReplayTest, RecordedInputsActAtTheirFramesAndBadOnesAreRefusedBeforeAnyBattle)
{
    struct Case
    {
        const char* json;
        const char* error; // part of the message, or empty when the inputs are good
    };
    const Case cases[] = {
        {R"([{"frame": 30, "action": "skip"}, {"frame": 2, "action": "release", "unit": "guanyu"}])", ""},
        {R"({"frame": 1})", "not a JSON list"},
        {R"([{"frame": 1, "action": "skip"}, {"action": "skip"}])", "entry 1"},
        {R"([{"frame": 1, "action": "dance"}])", "unknown action"},
        {R"([{"frame": -1, "action": "skip"}])", "out of range"},
        {R"([{"frame": 1, "action": "release"}])", "names its"},
        {R"([{"frame": 1, "action": "release", "unit": "caocao"}])", "no player unit named \"caocao\""},
        {"[{", "not a JSON list"},
    };
    const Ref<LevelInfo> info = FightLevel(LevelMode::PVE, 7);
    for (const Case& c : cases)
    {
        auto parsed = ParseBattleInputs(c.json);
        std::string error = parsed ? "" : parsed.error().message;
        if (parsed)
            if (auto checked = CheckBattleInputs(parsed.value(), *info); !checked)
                error = checked.error().message;
        if (*c.error == 0)
            EXPECT_EQ(error, "") << c.json;
        else
            EXPECT_NE(error.find(c.error), std::string::npos) << c.json << " -> " << error;
    }
    // The good inputs: the skip at frame 30 ends the fight as a skipped defeat.
    level->Recycle();
    BattleSimulation simulation;
    simulation.inputs = ParseBattleInputs(cases[0].json).value();
    const BattleSimulation::Outcome out = simulation.Run(engine, info);
    ASSERT_TRUE(out.finished);
    ASSERT_NE(out.end, nullptr);
    EXPECT_EQ(out.type, LevelBehaviour::GameOverType::Skip);
    EXPECT_TRUE(out.end->bSkip);
    EXPECT_FALSE(out.end->isWin);
}

/// The defence and siege rules, the fox companion beside its summoner and the victory show's own row: levels
/// built on the fighting level.
class ModeReplayTest : public LevelReplayTest
{
protected:
    static constexpr const char* Fox = "zhaohuan_huangyueying2_huli";
    static constexpr const char* Summoner = "wujiang_huangyueying";

    void SetUp() override
    {
        LevelReplayTest::SetUp();
        fight.Start();
        std::vector<testing::TableDef> tables;
        for (testing::TableDef& t : testing::LevelTables())
            if (t.name != "actor")
                tables.push_back(std::move(t));
        // The summoner and the fox wear the general's model.
        tables.push_back(testing::Rows("actor", {"actorName", "job", "modName"},
                                       {{"guanyu", "job1", "guanyu"},
                                        {"bandit", "job2", "bandit"},
                                        {Summoner, "job1", "guanyu"},
                                        {Fox, "job1", "guanyu"},
                                        {"gate", "door", "wood"}}));
        tables.push_back(testing::Rows(
            "job",
            {"jobName", "atk1StartF", "atk1EndF", "atk2StartF", "atk2EndF", "atk3StartF", "atk3EndF", "atk4StartF",
             "atk4EndF"},
            {{"job1", "3", "6", "4", "8", "2", "5", "6", "9"}, {"job2", "15", "", "12", "", "", "", "", ""}}));
        tables.push_back(testing::StateTable("job1", ""));
        tables.push_back(testing::StateTable("job2", "fx_arrow"));
        tables.push_back(testing::Rows(
            "gameover", {"row", "slowFactor", "slowSec", "beginSlowF", "zoomInDist", "exposeFactor", "zoomTweenType"},
            {{"win", "0.5", "0.6", "0.5", "2", "2", "21"}}));
        UseTables(tables);
        WriteGateScene();
    }

    /// The plain scene with a wooden gate standing in it, which a gate unit of the level takes as its model.
    void WriteGateScene()
    {
        ResourcePackWriter writer("Sources/Product/Scene");
        std::string mapping;
        const auto add = [&](const std::string& name, const std::string& json)
        {
            const std::string path = "Sources/Product/Scene/" + name + ".prefab";
            ASSERT_TRUE(
                writer.AddAsset(path, AssetKind::Template, std::vector<uint8_t>(json.begin(), json.end())).ok());
            mapping += name + "," + path + "\r\n";
        };
        add("scene_plain", R"({"name":"scene_plain","children":[{"name":"mod_door_wood","components":[)"
                           R"({"type":"Animation"}]}]})");
        add("scene_road", R"({"name":"scene_road"})");
        add("fx_amb_plain", R"({"name":"fx_amb_plain"})");
        ASSERT_TRUE(writer.WriteFile(Paths::Persistent() / "sources/product/scene").ok());
        // The mapping is read whole: the fighters' models and clips stay in it.
        for (const char* name : {"mod_job1_guanyu", "mod_job2_bandit", "mod_wep_blade", "fx_arrow"})
            mapping += std::string(name) + ",Sources/Product/Units/" + name + ".prefab\r\n";
        for (const char* name : {"a1", "a2", "a3", "a4", "stand"})
            mapping += std::string(name) + ",Sources/Product/Units/" + name + ".anim\r\n";
        manager->LoadAssetMapping(mapping);
    }

    /// The enemy's gate stands behind its groups: the siege is won when it falls.
    Ref<LevelInfo> GateLevel(int32_t seed)
    {
        Ref<LevelInfo> info = FightLevel(LevelMode::PVE_SIEGE, seed);
        Ref<WarriorData> gate = testing::Warrior("gate", nullptr);
        gate->flag = 16;
        gate->bodyRadius = 1;
        gate->height = 3;
        gate->data->life = 200;
        info->enemyWarrior.Add(gate);
        auto g = MakeRef<FlockData>();
        g->warriorId.Add(-1);
        g->warriorId.Add(1);
        g->posY = 20;
        g->dirY = -1;
        g->typeId = 2;
        g->fightMode = static_cast<int32_t>(Soldier::FightMode::Passive);
        g->createCnt = 1;
        info->enemyFlockData.Add(g);
        return info;
    }

    /// The defence with the player's gate standing behind the player's groups.
    Ref<LevelInfo> GuardedGateLevel(int32_t seed)
    {
        Ref<LevelInfo> info = DefenceLevel(seed);
        Ref<WarriorData> gate = testing::Warrior("gate", nullptr);
        gate->flag = 16;
        gate->bodyRadius = 1;
        gate->height = 3;
        gate->data->life = 300;
        info->playerWarrior.Add(gate);
        auto g = MakeRef<FlockData>();
        g->warriorId.Add(-1);
        g->warriorId.Add(static_cast<int32_t>(info->playerWarrior.Count() - 1));
        g->posY = -8;
        g->dirY = 1;
        g->typeId = 2;
        g->fightMode = static_cast<int32_t>(Soldier::FightMode::Passive);
        g->createCnt = 1;
        info->playerFlockData.Add(g);
        return info;
    }

    /// The enemy's units besiege the player's line: the defence is won once the last of them falls.
    Ref<LevelInfo> DefenceLevel(int32_t seed)
    {
        Ref<LevelInfo> info = FightLevel(LevelMode::PVE_DEF, seed);
        info->enemyWarrior[0]->flag |= 4;
        return info;
    }
    /// The player's general is the summoner and a fox fights in the second group.
    Ref<LevelInfo> FoxLevel(int32_t seed)
    {
        Ref<LevelInfo> info = FightLevel(LevelMode::PVE, seed);
        info->playerWarrior[0]->warriorName = Text(Summoner);
        Ref<WarriorData> fox = testing::Warrior(Fox, nullptr);
        fox->speed = 3;
        fox->visionRange = 14;
        fox->atkRange = 1.2f;
        fox->bodyRadius = 0.5f;
        fox->height = 2;
        fox->data->life = 300;
        fox->data->normalDamage = 40;
        fox->data->attackInterval = 1.5f;
        info->playerWarrior.Add(fox);
        info->playerFlockData[1]->warriorId.Add(-1); // a row of one: the fox
        info->playerFlockData[1]->warriorId.Add(2);
        return info;
    }

    bool FightWith(Ref<LevelInfo> info)
    {
        fight.BeginTrace();
        BattleSimulation simulation;
        outcome = simulation.Run(engine, std::move(info));
        fight.EndTrace();
        return outcome.finished && outcome.end;
    }
    Ref<LevelInfo> FightLevel(LevelMode mode, int32_t seed) { return fight.FightLevel(mode, seed); }

    FightPart fight{engine, level, manager, tableRoot, Marcher()};
    std::vector<std::string>& trace = fight.trace;
    BattleSimulation::Outcome& outcome = fight.outcome;
};

TEST_F(ModeReplayTest, DefenceSiegeAndFoxLevelsPlayTheSameTwiceAndDifferWithAnotherSeed)
{
    struct Case
    {
        const char* name;
        std::function<Ref<LevelInfo>(int32_t)> make;
        LevelBehaviour::GameOverType type;
    };
    using GO = LevelBehaviour::GameOverType;
    const Case cases[] = {
        // The last besieger falls: a defence is won even after the general fell.
        {"defence", [this](int32_t seed) { return DefenceLevel(seed); }, GO::Win},
        // No gate stands against the player: the siege is lost once the general falls.
        {"siege", [this](int32_t seed) { return FightLevel(LevelMode::PVE_SIEGE, seed); }, GO::Lose},
        {"fox", [this](int32_t seed) { return FoxLevel(seed); }, GO::Lose},
        {"gate", [this](int32_t seed) { return GateLevel(seed); }, GO::Win},
        // The besiegers fall before they reach the gate: won with the gate standing.
        {"guarded gate", [this](int32_t seed) { return GuardedGateLevel(seed); }, GO::Win},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(FightWith(c.make(7)));
        const std::vector<std::string> first = trace;
        const std::string result = BattleEndJson(*outcome.end);
        const int32_t frames = outcome.frames;
        const auto type = outcome.type;
        EXPECT_EQ(type, c.type);
        const auto fell = [&first](const char* what)
        {
            return std::find_if(first.begin(), first.end(),
                                [what](const std::string& e) { return e.find(what) != e.npos; }) != first.end();
        };
        if (std::string(c.name) == "gate") // the gate fell (112) and, being a gate, never vanished (113)
        {
            EXPECT_TRUE(fell(" 112 gate#"));
            EXPECT_FALSE(fell(" 113 gate#"));
        }
        if (std::string(c.name) == "guarded gate") // placed with the player's units, and never fell
        {
            EXPECT_TRUE(fell(",gate#"));
            EXPECT_FALSE(fell(" 112 gate#"));
        }
        EXPECT_GT(
            std::count_if(first.begin(), first.end(), [](const std::string& e) { return e.find(" 115 ") != e.npos; }),
            0);
        Random::Global().InitState(99); // the UI's generator plays no part
        ASSERT_TRUE(FightWith(c.make(7)));
        EXPECT_EQ(FirstDifference(first, trace), "");
        EXPECT_EQ(BattleEndJson(*outcome.end), result);
        EXPECT_EQ(outcome.frames, frames);
        EXPECT_EQ(outcome.type, type);
        ASSERT_TRUE(FightWith(c.make(8)));
        EXPECT_NE(FirstDifference(first, trace), "");
    }
}

TEST_F(ModeReplayTest, TheLibraryTraceOfARunIsTheSameForTheSameSeedAndDiffersForAnother)
{
    const auto digest = [this](int32_t seed)
    {
        level->Recycle();
        BattleTrace libraryTrace;
        BattleSimulation simulation;
        outcome = simulation.Run(engine, FoxLevel(seed));
        EXPECT_TRUE(outcome.finished);
        // The fox takes part in the battle's events under its own name.
        EXPECT_NE(std::find_if(libraryTrace.Lines().begin(), libraryTrace.Lines().end(),
                               [](const std::string& l) { return l.find(std::string(Fox) + "#") != l.npos; }),
                  libraryTrace.Lines().end());
        return libraryTrace.Digest();
    };
    const std::string first = digest(7);
    EXPECT_EQ(first.size(), 16u);
    EXPECT_EQ(digest(7), first);
    EXPECT_NE(digest(8), first);
}
} // namespace
} // namespace zev

namespace zev
{
namespace
{
using B = SkillData::BuffIds;

/// A fight's level shaped before it starts, and what the test does on each fight frame.
using Shape = std::function<void(LevelInfo&)>;
using Act = std::function<void(int32_t frame)>;

/// The fight's tables with the summoning general and her summon among the actors.
std::vector<testing::TableDef> TablesWithSummoner()
{
    std::vector<testing::TableDef> tables = FightTables();
    for (testing::TableDef& t : tables)
        if (t.name == "actor")
            t = testing::Rows("actor", {"actorName", "job", "modName"},
                              {{"guanyu", "job1", "guanyu"},
                               {"bandit", "job2", "bandit"},
                               {"wujiang_huangyueying", "job1", "guanyu"},
                               {"zhaohuan_huangyueying2_huli", "job2", "bandit"}});
    return tables;
}

std::string Bits(float f)
{
    uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    std::ostringstream out;
    out << std::hex << bits;
    return out.str();
}

/// The first living unit of a camp that is (or is not) a general.
Soldier* FirstOf(const std::vector<Handle<Soldier>>& camp, bool general)
{
    for (const Handle<Soldier>& h : camp)
        if (Soldier* s = h.Get(); Soldier::Alive(s) && s->IsWujiang() == general)
            return s;
    return nullptr;
}

/// Fights in which buffs act, skills charge from the fight and release, and the fox revives under its halo; each
/// records, beside the events, every 10th frame's lives, buffs and skill states. Start in SetUp, after the fight's.
struct BuffSkillPart
{
    explicit BuffSkillPart(FightPart& f) : fight(f) {}

    void Start()
    {
        std::vector<testing::TableDef> tables = TablesWithSummoner();
        fight.tables.UseTables(tables);
    }

    bool FightWith(LevelMode mode, int32_t seed, const Shape& shape, const Act& act)
    {
        fight.BeginTrace();
        Ref<LevelInfo> info = fight.FightLevel(mode, seed);
        if (shape)
            shape(*info);
        BattleSimulation simulation;
        released.clear();
        simulation.onFightFrame = [this, &act](int32_t frame)
        {
            if (act)
                act(frame);
            CountReleases();
            if (frame % 10 == 0)
                Snapshot(frame);
        };
        fight.outcome = simulation.Run(fight.engine, info);
        fight.EndTrace();
        return fight.outcome.finished && fight.outcome.end;
    }

    void Snapshot(int32_t frame)
    {
        std::ostringstream out;
        out << "frame " << frame;
        for (const auto* camp : {&fight.level->player, &fight.level->activeEnemy})
            for (const Handle<Soldier>& h : *camp)
                if (const Soldier* s = h.Get(); s && s->fightData)
                {
                    uint64_t enabled = 0;
                    for (int32_t id = 0; s->buff && id < B::totalCnt; ++id)
                        if (s->buff->IsEnabled(id))
                            enabled |= uint64_t{1} << id;
                    out << " " << fight.recorder->Label(s) << ":" << s->Hp() << ":" << std::hex << enabled << std::dec
                        << ":" << Bits(s->Pos().x) << "," << Bits(s->Pos().y);
                    if (s->skills)
                        for (int32_t i = 0; i < s->skills->AllCount(); ++i)
                        {
                            const SoldierSkill* sk = s->skills->GetAnySkill(i);
                            out << "/" << Bits(sk->RageVal()) << "," << released[sk].second;
                        }
                }
        fight.recorder->Note(out.str());
    }

    /// A release shows as a new release time; the times themselves follow the clock, which runs on between runs.
    void CountReleases()
    {
        for (const auto* camp : {&fight.level->player, &fight.level->activeEnemy})
            for (const Handle<Soldier>& h : *camp)
                if (const Soldier* s = h.Get(); s && s->skills)
                    for (int32_t i = 0; i < s->skills->AllCount(); ++i)
                    {
                        const SoldierSkill* sk = s->skills->GetAnySkill(i);
                        auto [it, fresh] = released.try_emplace(sk, sk->lastReleaseTime, 0);
                        if (!fresh && it->second.first != sk->lastReleaseTime)
                            it->second = {sk->lastReleaseTime, it->second.second + 1};
                    }
    }

    /// Count of releases of a skill of the player general.
    int32_t ReleasesOf(int32_t ith)
    {
        const Soldier* general = FirstOf(fight.level->player, true);
        const SoldierSkill* sk = general && general->skills ? general->skills->GetAnySkill(ith) : nullptr;
        const auto it = released.find(sk);
        return it == released.end() ? 0 : it->second.second;
    }

    FightPart& fight;
    /// Per skill: its last release time and how many releases were seen.
    std::map<const SoldierSkill*, std::pair<float, int32_t>> released;
    /// Whether the skill looked for was released, and whether a buff of each kind was seen.
    int32_t releases = 0;
    bool sawStun = false, sawFreeze = false, sawPoison = false, sawShield = false, sawHalo = false;
    bool haloKeptThroughDispel = false;
};

/// The fight part and the buff-and-skill part, both started in SetUp.
class BuffSkillPartsTest : public LevelReplayTest
{
protected:
    void SetUp() override
    {
        LevelReplayTest::SetUp();
        fight.Start();
        buffSkill.Start();
    }
    bool FightWith(LevelMode mode, int32_t seed, const Shape& shape, const Act& act)
    {
        return buffSkill.FightWith(mode, seed, shape, act);
    }
    int32_t ReleasesOf(int32_t ith) { return buffSkill.ReleasesOf(ith); }

    FightPart fight{engine, level, manager, tableRoot, Marcher()};
    BuffSkillPart buffSkill{fight};
    std::vector<std::string>& trace = fight.trace;
    BattleSimulation::Outcome& outcome = fight.outcome;
    int32_t& releases = buffSkill.releases;
};

/// The fight part and the buff-and-skill part on the marching levels.
class BuffSkillFightReplayTest : public BuffSkillPartsTest
{
protected:
    bool& sawStun = buffSkill.sawStun;
    bool& sawFreeze = buffSkill.sawFreeze;
    bool& sawPoison = buffSkill.sawPoison;
    bool& sawShield = buffSkill.sawShield;
    bool& sawHalo = buffSkill.sawHalo;
    bool& haloKeptThroughDispel = buffSkill.haloKeptThroughDispel;
};

TEST_F(BuffSkillFightReplayTest, FightsWithBuffsSkillsAndTheFoxsHaloPlayTheSameEveryTimeAndDifferByTheSeed)
{
    // Buffs set up on the units at fixed frames: a shield, a trigger that releases a skill, poison, stuns, a
    // freeze, a pull and the kill chance.
    const Act buffsAct = [this](int32_t frame)
    {
        Soldier* general = FirstOf(level->player, true);
        Soldier* enemy = FirstOf(level->activeEnemy, false);
        Soldier* soldier = FirstOf(level->player, false);
        if (!general || !enemy)
            return;
        if (frame == 60)
        {
            general->buff->Enable(B::hpShield, general, nullptr, 2000, 30);
            // The general's passive skill fires when the general strikes or is struck, at 0.5 with 2 s between.
            SoldierSkill* by = general->skills->GetAnySkill(0);
            auto param = std::make_shared<buffs::BuffTriggerParam>();
            param->situations = {-1, -2};
            param->triggerSkillId = 1;
            by->triggerSituation = param;
            general->skills->triggerMap[1] = 1;
            general->buff->Enable(B::trigger, general, by, -(500 * 10000 + 20), 60);
        }
        if (frame % 30 == 0 && frame >= 120)
            enemy->buff->Enable(B::stun, general, nullptr, 500, 1);
        if (frame == 130)
            enemy->buff->Enable(B::poison, general, nullptr, 500, 4);
        if (frame == 140 && soldier)
            soldier->buff->Enable(B::freeze, enemy, nullptr, 600, 1.5f);
        if (frame == 160)
            enemy->buff->Enable(B::pull, general, nullptr, -3, 0.5f);
        if (frame % 40 == 0 && frame >= 200)
            enemy->buff->Enable(B::die, general, nullptr, -(300 * 10000 + 1), 1);
        sawStun = sawStun || buffs::IsStunned(*enemy);
        sawFreeze = sawFreeze || (soldier && soldier->buff->IsEnabled(B::freeze));
        sawPoison = sawPoison || enemy->buff->IsEnabled(B::poison);
        sawShield = sawShield || general->buff->IsEnabled(B::hpShield);
        releases = std::max(releases, ReleasesOf(1));
    };
    // The skill the trigger fires: passive, so nothing else releases it.
    const Shape buffsShape = [](LevelInfo& info)
    {
        auto answer = MakeRef<SkillData>();
        answer->name = Text("answer");
        answer->releaseType = SkillData::RELEASE_TYPE_PASSIVE;
        info.playerWarrior[0]->skill.Add(answer);
    };
    // Skills that charge from hits and kills, open the battle, answer low life and time, and release.
    const Shape skillsShape = [](LevelInfo& info) { GiveSkills(info); };
    const Act skillsAct = [this](int32_t)
    {
        releases = std::max(releases, ReleasesOf(1)); // the charge skill
    };
    // The fox falls beside its living summoner and refills under a halo of invincibility with no sender skill,
    // which a dispel leaves alone.
    const Shape foxShape = [](LevelInfo& info)
    {
        info.playerWarrior[0]->warriorName = Text("wujiang_huangyueying");
        Ref<WarriorData> fox = testing::Warrior("zhaohuan_huangyueying2_huli", nullptr);
        fox->data->life = 150;
        fox->data->normalDamage = 30;
        fox->data->attackInterval = 1.5f;
        fox->speed = 3;
        fox->visionRange = 14;
        fox->atkRange = 1.2f;
        fox->bodyRadius = 0.5f;
        fox->height = 2;
        info.playerWarrior.Add(fox);
        info.playerFlockData[0]->warriorId[2] = 2; // in the front row
    };
    const Act foxAct = [this](int32_t)
    {
        for (const Handle<Soldier>& h : level->player)
            if (Soldier* s = h.Get(); s && s->gameObject().name == "zhaohuan_huangyueying2_huli" && s->buff)
            {
                const buffs::Buff* invincible = s->buff->GetBuff(B::invincible);
                if (!s->buff->IsEnabled(B::invincible) || !invincible->lastForever())
                    continue;
                if (sawHalo && !haloKeptThroughDispel)
                {
                    haloKeptThroughDispel = true;
                    if (Soldier* enemy = FirstOf(level->activeEnemy, false))
                        s->buff->Enable(B::dispel, enemy, nullptr, 0, 0);
                }
                sawHalo = true;
            }
    };
    struct Case
    {
        const char* name;
        Shape shape;
        Act act;
    };
    const Case cases[] = {
        {"buffs", buffsShape, buffsAct}, {"skills", skillsShape, skillsAct}, {"fox", foxShape, foxAct}};
    for (const Case& c : cases)
        for (LevelMode mode : {LevelMode::PVE, LevelMode::PVP})
        {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(static_cast<int32_t>(mode)));
            releases = 0;
            sawStun = sawFreeze = sawPoison = sawShield = sawHalo = haloKeptThroughDispel = false;
            ASSERT_TRUE(FightWith(mode, 7, c.shape, c.act));
            const std::vector<std::string> first = trace;
            const std::string result = BattleEndJson(*outcome.end);
            if (std::string(c.name) == "buffs")
            {
                EXPECT_TRUE(sawStun && sawFreeze && sawPoison && sawShield);
                EXPECT_GT(releases, 0); // the trigger released the passive skill
            }
            if (std::string(c.name) == "skills")
            {
                EXPECT_GT(releases, 0); // the charge skill charged in the fight and was released
            }
            if (std::string(c.name) == "fox")
            {
                EXPECT_TRUE(sawHalo);
                EXPECT_TRUE(haloKeptThroughDispel);
            }
            Random::Global().InitState(4321); // the UI's generator plays no part
            for (int i = 0; i < 7; ++i)
                (void)Random::Global().value();
            engine.Step(LateStart); // nor how long the program ran before
            ASSERT_TRUE(FightWith(mode, 7, c.shape, c.act));
            EXPECT_EQ(FirstDifference(first, trace), "");
            EXPECT_EQ(BattleEndJson(*outcome.end), result);
            ASSERT_TRUE(FightWith(mode, 8, c.shape, c.act));
            EXPECT_NE(FirstDifference(first, trace), "");
        }
}
} // namespace
} // namespace zev

namespace zev
{
namespace
{
/// Fighting levels whose skills release for real: main skills tapped on the general, a staged projectile skill, a
/// summoner, the half-charge mode and the world boss with its opening immunity halo.
class SkillReleaseReplayTest : public BuffSkillPartsTest
{
protected:
    void SetUp() override
    {
        BuffSkillPartsTest::SetUp();
        std::vector<testing::TableDef> tables = TablesWithSummoner();
        // The volley flies arrows.
        std::vector<std::string> header{"skillFullName"};
        std::vector<std::string> row{"skill_job1_volley0"};
        for (size_t c = 0; c < SoldierSkill::ResColumns; ++c)
        {
            header.push_back("c" + std::to_string(c));
            row.push_back(c == 15 ? "fx_arrow" : "");
        }
        for (testing::TableDef& t : tables)
            if (t.name == "skill_res")
                t = testing::Rows("skill_res", header, {row});
        UseTables(tables);
    }

    /// A charge skill of the player general that fills over time.
    static Ref<SkillData> MainOf(LevelInfo& info, const char* name)
    {
        auto d = MakeRef<SkillData>();
        d->name = Text(name);
        d->triggerType = SkillData::TRIGGER_QI;
        d->triggerVal = 30;
        d->incQiValEverySec = 15;
        d->incQiTotalCnt = 40;
        d->damFactor = 2;
        d->effectDist = 8;
        d->scopeType = SkillData::SCOPE_SINGLE;
        d->lockType = SkillData::LOCK_NEAREST;
        Ref<WarriorData> general = info.playerWarrior[0];
        general->mainSkillId = static_cast<int32_t>(general->skill.Count());
        general->skill.Add(d);
        return d;
    }

    /// The lowest charge requirement the player general's main skill had, and whether an enemy carried the halo.
    float lowestTrigger = 0;
    bool sawImmune = false;
    bool sawSkillDamage = false;
};

TEST_F(SkillReleaseReplayTest, LevelsWithReleasingSkillsPlayTheSameEveryTimeAndDifferByTheSeed)
{
    // The player taps the general every 1.5 s; the watch notes the halved charge, the halo and skill damage.
    const Act tapAndWatch = [this](int32_t frame)
    {
        Soldier* general = FirstOf(level->player, true);
        if (!general)
            return;
        if (frame % 45 == 0)
            skills::TryReleaseMainSkill(*general);
        if (const SoldierSkill* main = general->skills->MainSkill())
            lowestTrigger = std::min(lowestTrigger, main->TriggerValue());
        releases = std::max(releases, ReleasesOf(general->skills->mainId));
        for (int64_t dam : skills::GetSkillDamage(*general))
            sawSkillDamage = sawSkillDamage || dam > 0;
        for (const Handle<Soldier>& h : level->activeEnemy)
            if (const Soldier* s = h.Get(); s && s->buff && s->buff->IsEnabled(B::immune))
                sawImmune = true;
    };
    const Shape tapped = [](LevelInfo& info)
    {
        GiveSkills(info);
        info.playerWarrior[0]->mainSkillId = 0; // the charge skill, tapped
    };
    const Shape staged = [](LevelInfo& info)
    {
        Ref<SkillData> d = MainOf(info, "volley0");
        for (float v : {0.0f, 15.0f, 0.3f, 18.0f})
            d->flyInfo.Add(v);
        d->bootTime = 0.5f; // holds the release until the second stage has left
    };
    const Shape summoner = [](LevelInfo& info)
    {
        info.playerWarrior[0]->warriorName = Text("wujiang_huangyueying");
        Ref<SkillData> d = MainOf(info, "huangyueying2");
        for (int32_t v : {1, SkillData::BuffIds::summon, 500, 20000}) // after 0.5 s, for 20 s
            d->enbuffs.Add(v);
        Ref<WarriorData> fox = testing::Warrior("zhaohuan_huangyueying2_huli", nullptr);
        fox->data->life = 150;
        fox->data->normalDamage = 30;
        fox->data->attackInterval = 1.5f;
        fox->speed = 3;
        fox->visionRange = 14;
        fox->atkRange = 7;
        fox->rangeSpeed1 = 12;
        fox->bodyRadius = 0.5f;
        fox->height = 2;
        info.playerWarrior.Add(fox);
    };
    const Shape halfCharge = [](LevelInfo& info) { (void)MainOf(info, "main"); };
    struct Case
    {
        const char* name;
        LevelMode mode;
        Shape shape;
        Act act;
    };
    const Case cases[] = {
        {"tapped", LevelMode::PVE, tapped, tapAndWatch},
        {"staged", LevelMode::PVE, staged, tapAndWatch},
        {"summoner", LevelMode::PVE, summoner, tapAndWatch},
        {"half charge", LevelMode::PVE_HEROS, halfCharge, tapAndWatch},
        {"world boss", LevelMode::PVE_WORLDBOSS, nullptr, tapAndWatch},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        releases = 0;
        lowestTrigger = 1e9f;
        sawImmune = sawSkillDamage = false;
        ASSERT_TRUE(FightWith(c.mode, 7, c.shape, c.act));
        const std::vector<std::string> first = trace;
        const std::string result = BattleEndJson(*outcome.end);
        const std::string name = c.name;
        if (name != "world boss")
        {
            EXPECT_GT(releases, 0);
        }
        if (name == "staged")
        { // the volley's arrows struck
            EXPECT_TRUE(sawSkillDamage);
        }
        if (name == "summoner")
        {
            EXPECT_NE(std::find_if(first.begin(), first.end(),
                                   [](const std::string& e)
                                   { return e.find(" 114 zhaohuan_huangyueying2_huli#") != e.npos; }),
                      first.end());
        }
        if (name == "half charge")
        {
            EXPECT_FLOAT_EQ(lowestTrigger, 30.0f / 8);
        }
        if (name == "world boss")
        {
            EXPECT_TRUE(sawImmune);
        }
        ASSERT_TRUE(FightWith(c.mode, 7, c.shape, c.act));
        EXPECT_EQ(FirstDifference(first, trace), "");
        EXPECT_EQ(BattleEndJson(*outcome.end), result);
        ASSERT_TRUE(FightWith(c.mode, 8, c.shape, c.act));
        EXPECT_NE(FirstDifference(first, trace), "");
    }
}
} // namespace
} // namespace zev

namespace zev
{
namespace
{
TEST_F(SkillReleaseReplayTest, ASummonReplacesThePreviousOneOfItsKindAndNoAimPointPutsItAheadAndToTheRight)
{
    Soldier* first = nullptr;
    Soldier* second = nullptr;
    Vector2 expected;
    bool missingLogged = false;
    const Shape shape = [](LevelInfo& info)
    {
        Ref<WarriorData> fox = testing::Warrior("zhaohuan_huangyueying2_huli", nullptr);
        fox->data->life = 150;
        fox->speed = 0;
        fox->bodyRadius = 0.5f;
        fox->height = 2;
        info.playerWarrior.Add(fox);
        info.playerWarrior.Add(testing::Warrior("zhaohuan_nobody", nullptr)); // no actor row, no model
    };
    const Act act = [&](int32_t frame)
    {
        Soldier* general = FirstOf(level->player, true);
        if (!general || frame < 30 || frame > 32)
            return;
        SoldierSkill& sk = *general->skills->GetAnySkill(0);
        const List<Ref<WarriorData>> defs = level->GetWarriorData(CampType::Red);
        const WarriorData& fox = *defs[defs.Count() - 2];
        const Vector2 none{SoldierSkill::NoPoint, SoldierSkill::NoPoint};
        if (frame == 30)
        {
            expected =
                general->Pos() + LevelBehaviour::GetForward(CampType::Red) + LevelBehaviour::GetRight(CampType::Red);
            first = sk.PlaceSummon(fox, none, 0);
        }
        if (frame == 31)
            second = sk.PlaceSummon(fox, {1, 2}, 0);
        if (frame == 32)
        {
            LogCapture log;
            EXPECT_EQ(sk.PlaceSummon(*defs[defs.Count() - 1], none, 0), nullptr);
            missingLogged = log.Contains(LogType::Error, "no unit for the summon zhaohuan_nobody");
        }
        if (frame == 30 && first)
        {
            EXPECT_FLOAT_EQ(first->Pos().x, expected.x);
            EXPECT_FLOAT_EQ(first->Pos().y, expected.y);
            EXPECT_EQ(first->summonOwner.Get(), general);
            EXPECT_TRUE(first->autoReleaseMainSkill);
        }
        if (frame == 31 && first && second)
        {
            EXPECT_FALSE(first->IsAlive()); // the new one of the kind replaces it
            EXPECT_TRUE(second->IsAlive());
        }
    };
    ASSERT_TRUE(FightWith(
        LevelMode::PVE, 7,
        [&shape](LevelInfo& info)
        {
            GiveSkills(info);
            shape(info);
        },
        act));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(missingLogged);
    EXPECT_NE(std::find_if(trace.begin(), trace.end(),
                           [](const std::string& e) { return e.find(" 114 zhaohuan_huangyueying2_huli#") != e.npos; }),
              trace.end());
}
} // namespace
} // namespace zev

namespace zev
{
namespace
{
/// The special levels' own files and the skill preview, fought headless: each records, beside the events, the
/// script's phases and every 10th frame's lives, buffs, places and skill states.
class SpecialLevelReplayTest : public BuffSkillPartsTest
{
protected:
    void SetUp() override
    {
        BuffSkillPartsTest::SetUp();
        std::vector<testing::TableDef> tables = TablesWithSummoner();
        // Melee fighters wear the general's model and blade, archers the soldier's bow.
        std::vector<std::vector<std::string>> actors{{"guanyu", "job1", "guanyu"}, {"bandit", "job2", "bandit"}};
        for (const char* melee :
             {"wujiang_zhangfei", "wujiang_guanyu", "huangjin_bandit", "wujiang_sunce", "wei_bandit", "wujiang_caoren",
              "wujiang_xiahoudun", "wujiang_sunjian", "huangjin_leader", "wujiang_placeholder", "wujiang_dummy",
              "zhaohuan_huangyueying2_huli"})
            actors.push_back({melee, "job1", "guanyu"});
        for (const char* archer : {"wujiang_liubei", "shu_archer", "wujiang_zhouyu", "wu_archer",
                                   "wujiang_sunshangxiang", "wujiang_wangyi", "wujiang_huangyueying", "zhangjiao_boss"})
            actors.push_back({archer, "job2", "bandit"});
        // The prologue's generals and soldiers, and its camera script.
        for (const char* name : {"zhaoyun", "weiyan", "zhugeliang", "huangyueying", "jiangwei", "xiaobing", "guojia",
                                 "simayi", "dianwei", "caiwenji", "xiahoudun"})
            actors.push_back({name, "job1", "guanyu"});
        for (testing::TableDef& t : tables)
            if (t.name == "actor")
                t = testing::Rows("actor", {"actorName", "job", "modName"}, actors);
        for (testing::TableDef& camera : testing::PrologueCameraTables())
            tables.push_back(std::move(camera));
        UseTables(tables);
        // The level files of res/levels and the warrior definitions of res/data, as the build wrote them.
        MyPBFileHelper::SetAssetSource(
            [](std::string_view name) -> std::optional<std::vector<uint8_t>>
            {
                for (const char* dir : {ZEV_SAMPLE_LEVEL_DIR, ZEV_SAMPLE_DATA_DIR})
                    if (const auto path = std::filesystem::path(dir) / std::string(name); std::filesystem::exists(path))
                        return Fs::ReadAllBytes(path);
                return std::nullopt;
            });
    }

    void TearDown() override
    {
        MyPBFileHelper::SetAssetSource({});
        LevelReplayTest::TearDown();
    }

    /// The preview's stage with the general's skill put in, as ShowSkill starts it.
    Ref<LevelInfo> Preview(const std::string& name, int32_t index)
    {
        const Ref<LevelInfo> info = LevelBehaviour::LoadLevelFromPB("showSkill");
        const Ref<WarriorData> wd = level->preview.GetWarriorData(name);
        if (!info || !wd)
            return nullptr;
        level->preview.PatchShowSkillLevel(*info, *wd, index);
        return info;
    }

    /// The whole battle; false when it reaches neither a result nor the prologue's end.
    bool Play(const Ref<LevelInfo>& info, int32_t previewIndex, std::vector<BattleInput> inputs = {})
    {
        fight.BeginTrace();
        if (!info)
            return false;
        level->preview.showingSkillId = previewIndex;
        // The camera's script plays the prologue's opening and moves its phases on; it starts closed, as the
        // prologue's window leaves it after the last play.
        if (info->specId == 5)
        {
            BattleCamera* camera = BattleCamera::instance();
            if (!camera)
                camera = &engine.CreateObject("BattleCamera").AddComponent<BattleCamera>();
            camera->Close();
        }
        BattleSimulation simulation;
        simulation.inputs = std::move(inputs);
        int32_t phase = -1;
        simulation.onFightFrame = [this, &phase](int32_t frame)
        {
            if (level->SpecPhase() != phase)
            {
                phase = level->SpecPhase();
                fight.recorder->Note(std::to_string(frame) + " phase " + std::to_string(phase));
            }
            if (frame % 10 == 0)
                buffSkill.Snapshot(frame);
        };
        outcome = simulation.Run(engine, info);
        fight.EndTrace();
        return outcome.finished;
    }

    [[nodiscard]] bool Traced(const std::string& what) const
    {
        return std::find_if(trace.begin(), trace.end(),
                            [&what](const std::string& e) { return e.find(what) != e.npos; }) != trace.end();
    }
    [[nodiscard]] int64_t TracedCount(const std::string& what) const
    {
        return std::count_if(trace.begin(), trace.end(),
                             [&what](const std::string& e) { return e.find(what) != e.npos; });
    }
};

TEST_F(SpecialLevelReplayTest, TheSpecialLevelsAndAPreviewPlayTheSameEveryTime)
{
    struct Case
    {
        const char* name;
        std::function<Ref<LevelInfo>()> make;
        int32_t previewIndex;
        std::function<void()> check;
        std::vector<BattleInput> inputs;
    };
    const auto recorded = [](const char* name)
    {
        const auto text = Fs::ReadAllText(std::filesystem::path(ZEV_SAMPLE_INPUT_DIR) / name);
        auto inputs = text ? ParseBattleInputs(*text) : MakeError("no inputs file " + std::string(name));
        EXPECT_TRUE(inputs) << inputs.error().message;
        return inputs ? std::move(*inputs) : std::vector<BattleInput>{};
    };
    const auto file = [](const char* name) { return [name] { return LevelBehaviour::LoadLevelFromPB(name); }; };
    const Case cases[] = {
        {"spec1", file("spec1"), -1,
         [this]
         {
             // The wave falls, the leader comes, the player's side falls: the prologue's end, never a result.
             EXPECT_TRUE(outcome.prologueEnd);
             EXPECT_EQ(TracedCount(" 126 "), 1);
             EXPECT_EQ(TracedCount(" 111 "), 0);
             EXPECT_TRUE(Traced(" phase 1"));
             EXPECT_TRUE(Traced(" 114 zhangjiao_boss#"));
         }},
        {"spec2", file("spec2"), -1,
         [this]
         {
             // Every phase to the last, the companion joining in phase 3.
             EXPECT_TRUE(Traced(" phase 5"));
             EXPECT_TRUE(Traced(" 114 wujiang_sunshangxiang#"));
             EXPECT_EQ(TracedCount(" 111 "), 1);
         }},
        {"spec3", file("spec3"), -1,
         [this]
         {
             EXPECT_TRUE(Traced(" phase 3")); // both guided releases
             EXPECT_EQ(TracedCount(" 111 "), 1);
         }},
        {"spec4", file("spec4"), -1, [this] { EXPECT_EQ(TracedCount(" 111 "), 1); }},
        {"showSkill", [this] { return Preview("wujiang_huangyueying", 1); }, 1,
         [this]
         {
             EXPECT_TRUE(Traced(" 114 zhaohuan_huangyueying2_huli#")); // the previewed skill's summon
             EXPECT_EQ(TracedCount(" 111 "), 1);
         }},
        // The prologue with the recorded tap on zhaoyun's main skill: to phase 16 and one 126, never a result.
        {"spec5", file("spec5"), -1,
         [this]
         {
             EXPECT_TRUE(outcome.prologueEnd);
             EXPECT_TRUE(Traced(" phase 16"));
             EXPECT_EQ(TracedCount(" 126 "), 1);
             EXPECT_EQ(TracedCount(" 111 "), 0);
         },
         recorded("spec5_tap.json")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Play(c.make(), c.previewIndex, c.inputs));
        const std::vector<std::string> first = trace;
        const int32_t frames = outcome.frames;
        const std::string result = outcome.end ? BattleEndJson(*outcome.end) : "";
        c.check();
        Random::Global().InitState(4321); // the UI's generator plays no part
        engine.Step(LateStart);           // nor how long the program ran before
        ASSERT_TRUE(Play(c.make(), c.previewIndex, c.inputs));
        EXPECT_EQ(FirstDifference(first, trace), "");
        EXPECT_EQ(outcome.frames, frames);
        EXPECT_EQ(outcome.end ? BattleEndJson(*outcome.end) : "", result);
    }
}
} // namespace
} // namespace zev
