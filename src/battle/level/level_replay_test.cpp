#include "battle/flock/flock.h"
#include "battle/level/level_setup_fixture.h"
#include "battle/skills/skill_manager.h"
#include "battle/skills/soldier_skill.h"
#include "battle/units/routine_ids.h"
#include "engine/assets/resource_pack_writer.h"
#include "engine/base/random.h"
#include "engine/transform.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace zev
{
namespace
{
class LevelReplayTest : public testing::LevelSetupTest
{
protected:
    /// What a set-up of the level file leaves behind, and the first draws of both battle generators.
    std::string Trace(const std::string& name)
    {
        level->Recycle();
        const Ref<LevelInfo> info = LevelBehaviour::LoadLevelFromPB(name);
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
        for (const auto& [key, pool] : level->inactive)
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
                        polled += s->MainSkillReadyRate();
                        polled += s->IsMainSkillReady() ? 1.0f : 0.0f;
                    }
            bool attacking = false;
            for (const auto* camp : {&level->player, &level->activeEnemy})
                for (const Handle<Soldier>& h : *camp)
                    if (const Soldier* s = h.Get())
                    {
                        const bool atk = s->GetState(RoutineId_Soldier::Attack) == CoroutineBehaviour::State::Running;
                        attacking = attacking || atk;
                        if (frame % 10 == 0)
                            out << " " << s->pos.x << "," << s->pos.y << ":" << static_cast<int32_t>(s->moveState)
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
    EXPECT_EQ(first["level_1_3"], first["spec3"]); // special level 3 is always its own file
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
} // namespace
} // namespace zev
