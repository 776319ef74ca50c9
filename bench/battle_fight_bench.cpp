// A campaign battle simulated headless from its level to its result, as the battle runner plays it: 30 player
// units (a general with a blade, soldiers and archers) against two waves of 15 archers and swordsmen, packs and
// tables warm. Target: the whole battle (set-up included) at most 5 ms (20 ms on the way). The counters give the
// frames, the frames per second of simulation and the share of the set-up (to message 116); the label the goal, the
// ratio to it (at 4x and 10x the units: to the 1x figure of the same run) and the digest of the battle's events, which
// a change that keeps how battles play keeps. The battle runs without skills, with skills that release by
// themselves, and with the player generals' main skills tapped every 1.5 s ("taps"). Times are the thread's CPU
// time. The bigger battles last longer and keep more of their units alive, so beside the whole battle's ratio the
// cost of one living unit's frame is given ("us_per_unit_frame", its ratio to 1x "unit_frame_x_of_1x").
#include "battle/combat/battle_end_info.h"
#include "battle/combat/battle_trace.h"
#include "battle/flock/flock.h"
#include "battle/level/battle_simulation.h"
#include "battle/level/level_behaviour.h"
#include "battle/skills/soldier_main_skill.h"
#include "battle/stage/fx_manager.h"
#include "battle/units/job_states_testing.h"
#include "bench_goal.h"
#include "boot/init_behaviour.h"
#include "core/msg_center.h"
#include "core/settings.h"
#include "engine/assets/asset.h"
#include "engine/assets/resource_pack_writer.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "gamedata/prefs/local_prefs.h"
#include "gamedata/tables/table_root_testing.h"
#include "protocol/messages/battle.h"
#include "resources/object_cache.h"
#include "resources/quality_manager.h"
#include "resources/res_manager.h"
#include "testing/scoped_data_root.h"

#include <benchmark/benchmark.h>
#include <ctime>
#include <cstdio>
#include <string>
#include <vector>

namespace zev
{
namespace
{
struct Battle
{
    ScopedDataRoot root{"zev-fight-bench"};
    Engine engine;
    LevelBehaviour* level = nullptr;
    ResManager* manager = nullptr;

    Battle()
    {
        (void)Fs::CreateDirs(Paths::Packaged() / "config");
        (void)Fs::WriteAllText(Paths::Packaged() / Settings::FileName,
                               R"({"maxGraphicLevel": 2, "waitSec": 3, "countSec": 5, "targetFPS": 30})");
        Settings::Reload();
        LocalPrefs::SetInt(QualityManager::QualityLevelKey, 2);
        const auto tables = testing::MakeRoot({
            testing::Rows("graphicMatrix",
                          {"level", "hitFx", "soulFx", "starFx", "weaponFx", "hudText", "waterFx", "fogFx",
                           "actorShadow", "actorRenderQueue", "fullQiFx", "hasLightmap"},
                          {{"2", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}}),
            testing::Rows("scene", {"sceneName", "lightmap1FullName", "lightmap2FullName", "fxFullName"},
                          {{"scene_plain", "", "", ""}}),
            testing::Rows(
                "actor", {"actorName", "job", "modName"},
                {{"guanyu", "job1", "guanyu"}, {"bandit", "job2", "bandit"}, {"swordsman", "job1", "guanyu"}}),
            testing::Rows("equip_mod", {"equipName", "modFullName"}, {{"equip_blade", "mod_wep_blade"}}),
            testing::Rows(
                "job",
                {"jobName", "atk1StartF", "atk1EndF", "atk2StartF", "atk2EndF", "atk3StartF", "atk3EndF", "atk4StartF",
                 "atk4EndF"},
                {{"job1", "3", "6", "4", "8", "2", "5", "6", "9"}, {"job2", "15", "", "12", "", "", "", "", ""}}),
            testing::StateTable("job1", ""),
            testing::StateTable("job2", "fx_arrow"),
        });
        ResTableContainer::SetRootLoader([tables](std::string_view, bool) { return tables; });
        ResTableContainer::UnloadAll();
        ResTableContainer::LoadTables();
        engine.CreateObject("MsgCenter").AddComponent<MsgCenter>();
        engine.CreateObject("Init").AddComponent<InitBehaviour>();
        level = &engine.CreateObject("Level").AddComponent<LevelBehaviour>();
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        engine.CreateObject("FXManager").AddComponent<FXManager>();
        WriteAssets();
    }

    void WriteAssets()
    {
        ResourcePackWriter writer("Sources/Product/Units");
        std::string mapping;
        const auto prefab = [&](const std::string& name, const std::string& json)
        {
            const std::string path = "Sources/Product/Units/" + name + ".prefab";
            (void)writer.AddAsset(path, AssetKind::Template, std::vector<uint8_t>(json.begin(), json.end()));
            mapping += name + "," + path + "\r\n";
        };
        prefab("scene_plain", R"({"name":"scene_plain","children":[{"name":"ground"}]})");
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
            (void)writer.AddAsset(path, c);
            mapping += name + "," + path + "\r\n";
        };
        clip("a1", 1.0f, WrapMode::Once);
        clip("a2", 1.2f, WrapMode::Once);
        clip("a3", 0.8f, WrapMode::Once);
        clip("a4", 1.0f, WrapMode::Once);
        clip("stand", 1.0f, WrapMode::Loop);
        (void)writer.WriteFile(Paths::Persistent() / "sources/product/units");
        manager->LoadAssetMapping(mapping);
    }

    static Ref<WarriorData> Warrior(const char* name, bool ranged)
    {
        auto wd = MakeRef<WarriorData>();
        wd->warriorName = Text(name);
        wd->data->life = 400;
        wd->data->normalDamage = 60;
        wd->data->attackInterval = 1.5f;
        wd->speed = 3;
        wd->visionRange = 14;
        wd->atkRange = ranged ? 7.0f : 1.2f;
        wd->bodyRadius = 0.5f;
        wd->height = 2;
        wd->mass = 60;
        if (ranged)
            wd->rangeSpeed1 = 12;
        else
        {
            wd->hasRightHandWeapon = true;
            wd->rightHandWeapon = MakeRef<WeaponData>(Text("equip_blade"));
        }
        return wd;
    }

    /// The campaign battle; scale multiplies every group's units (rows of five, so the camps grow deeper).
    static Ref<LevelInfo> Campaign(int32_t scale = 1)
    {
        auto info = MakeRef<LevelInfo>();
        info->mode = static_cast<int32_t>(LevelMode::PVE);
        info->map->name = Text("plain");
        info->map->roadLength = 0;
        info->map->originYOffset = 10;
        info->randomSeed = 7;
        Ref<WarriorData> general = Warrior("guanyu", false);
        general->flag = 1;
        general->data->life = 6000;
        info->playerWarrior.Add(general);
        info->playerWarrior.Add(Warrior("swordsman", false));
        info->playerWarrior.Add(Warrior("bandit", true));
        info->enemyWarrior.Add(Warrior("bandit", true));
        info->enemyWarrior.Add(Warrior("swordsman", false));
        const auto group = [](std::vector<int32_t> ids, float y, float dirY, int32_t count, Soldier::FightMode fm)
        {
            auto g = MakeRef<FlockData>();
            for (int32_t v : ids)
                g->warriorId.Add(v);
            g->posY = y;
            g->dirY = dirY;
            g->typeId = 2;
            g->fightMode = static_cast<int32_t>(fm);
            g->createCnt = count;
            g->supplementCnt = 0;
            g->supplementDt = 1;
            return g;
        };
        std::vector<int32_t> players{-5, 0, 1, 1, 1, 1};
        for (int32_t r = 0; r < 5 * scale; ++r)
            for (int32_t v : {-5, r % 2 ? 2 : 1, 1, 1, 2, 2})
                players.push_back(v);
        info->playerFlockData.Add(group(players, 0, 1, 30 * scale, Soldier::FightMode::Positive));
        for (float y : {24.0f, 30.0f})
        {
            std::vector<int32_t> enemies;
            for (int32_t r = 0; r < 3 * scale; ++r)
                for (int32_t v : {-5, 1, 0, 1, 0, 1})
                    enemies.push_back(v);
            info->enemyFlockData.Add(group(enemies, y, -1, 15 * scale, Soldier::FightMode::Passive));
        }
        return info;
    }
};

/// Every fighter with three skills whose ticks run all battle: a charge skill, an opening skill and a low-life one,
/// each with a reach test against the enemies; released ones strike the nearest enemy.
void GiveSkills(LevelInfo& info)
{
    for (const auto* camp : {&info.playerWarrior, &info.enemyWarrior})
        for (const Ref<WarriorData>& wd : *camp)
            for (const int32_t type : {SkillData::TRIGGER_QI, SkillData::TRIGGER_BEGIN, SkillData::TRIGGER_HP_LOW_THAN})
            {
                auto d = MakeRef<SkillData>();
                d->name = Text("s" + std::to_string(type));
                d->triggerType = type;
                d->triggerVal = type == SkillData::TRIGGER_QI ? 100 : 30;
                d->effectDist = 3;
                d->damFactor = 1;
                d->scopeType = SkillData::SCOPE_SINGLE;
                d->lockType = SkillData::LOCK_NEAREST;
                d->hitTime = 0.3f;
                wd->skill.Add(d);
            }
}

/// GiveSkills, with the charge skill of each general its main skill, tapped every 1.5 s for the player; the others
/// release by themselves, and the enemy's main skills too.
void GiveTappedSkills(LevelInfo& info)
{
    GiveSkills(info);
    for (const auto* camp : {&info.playerWarrior, &info.enemyWarrior})
        for (const Ref<WarriorData>& wd : *camp)
        {
            wd->mainSkillId = static_cast<int32_t>(wd->skill.Count()) - 3;
            wd->skill[static_cast<size_t>(wd->mainSkillId)]->incQiValEverySec = 20;
            wd->skill[static_cast<size_t>(wd->mainSkillId)]->incQiTotalCnt = 90;
        }
}

enum class Skills
{
    None,
    Ticks,
    Tapped,
};

/// The CPU time of this thread: the battle runs on it alone, and on a busy machine its wall time says more of the
/// other processes than of the battle.
double CpuSeconds()
{
    timespec t{};
    (void)clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

constexpr double GoalMs = 5;
// How far the cost may grow with the units: at most 5x the 1x cost at 4x, 15x at 10x.
double GrowthGoal(int32_t scale)
{
    return scale == 4 ? 5 : scale == 10 ? 15 : 1;
}

void RunBattles(benchmark::State& state, Skills skills, int32_t scale = 1)
{
    // The 1x figures of this run, which the bigger battles' ratios are taken to.
    static double oneXMs = 0;
    static double oneXUnitFrameUs = 0;
    std::string digest;
    Battle battle;
    int64_t frames = 0;
    double setupSeconds = 0;
    double totalSeconds = 0;
    int64_t battles = 0;
    int64_t tapped = 0;
    int64_t unitFrames = 0; // the living units summed over the fight's frames
    bool won = false;
    for (auto _ : state)
    {
        battle.level->Recycle();
        BattleSimulation simulation;
        const double start = CpuSeconds();
        auto fightStart = start;
        int64_t* releases = &tapped;
        LevelBehaviour* level = battle.level;
        int64_t* alive = &unitFrames;
        simulation.onFightFrame = [&fightStart, skills, level, releases, alive](int32_t f)
        {
            if (f == 0)
                fightStart = CpuSeconds();
            for (const auto* camp : {&level->player, &level->activeEnemy})
                for (const Handle<Soldier>& h : *camp)
                    if (Soldier::Alive(h.Get()))
                        ++*alive;
            if (skills == Skills::Tapped && f % 45 == 0)
                for (const Handle<Soldier>& h : level->player)
                    if (Soldier* s = h.Get(); s && s->IsWujiang() && skills::IsMainSkillReady(*s))
                    {
                        skills::TryReleaseMainSkill(*s);
                        ++*releases;
                    }
        };
        Ref<LevelInfo> info = Battle::Campaign(scale);
        if (skills == Skills::Ticks)
            GiveSkills(*info);
        if (skills == Skills::Tapped)
            GiveTappedSkills(*info);
        const BattleSimulation::Outcome out = simulation.Run(battle.engine, info);
        const double end = CpuSeconds();
        if (!out.finished || !out.end)
        {
            state.SkipWithError("the battle did not end");
            return;
        }
        won = out.end->isWin;
        frames += out.frames;
        setupSeconds += fightStart - start;
        totalSeconds += end - start;
        ++battles;
    }
    {
        // Once more, untimed, with the trace of its events (recording them costs time of its own).
        battle.level->Recycle();
        Ref<LevelInfo> info = Battle::Campaign(scale);
        if (skills == Skills::Ticks)
            GiveSkills(*info);
        if (skills == Skills::Tapped)
            GiveTappedSkills(*info);
        const BattleTrace trace;
        BattleSimulation simulation;
        LevelBehaviour* level = battle.level;
        if (skills == Skills::Tapped)
            simulation.onFightFrame = [level](int32_t f)
            {
                if (f % 45 == 0)
                    for (const Handle<Soldier>& h : level->player)
                        if (Soldier* s = h.Get(); s && s->IsWujiang() && skills::IsMainSkillReady(*s))
                            skills::TryReleaseMainSkill(*s);
            };
        (void)simulation.Run(battle.engine, info);
        digest = trace.Digest();
    }
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(battles);
    state.counters["framesPerSec"] = static_cast<double>(frames) / totalSeconds;
    state.counters["setupShare"] = setupSeconds / totalSeconds;
    state.counters["won"] = won ? 1 : 0;
    state.counters["taps"] = static_cast<double>(tapped) / static_cast<double>(battles);
    const double ms = totalSeconds / static_cast<double>(battles) * 1e3;
    // The cost of a living unit's frame: flat when the battle grows with its units, however long the bigger battle
    // lasts and however many of its units live on.
    const double unitFrameUs = unitFrames > 0 ? totalSeconds * 1e6 / static_cast<double>(unitFrames) : 0;
    state.counters["unitFrames"] = static_cast<double>(unitFrames) / static_cast<double>(battles);
    state.counters["us_per_unit_frame"] = unitFrameUs;
    char label[128];
    if (scale == 1)
    {
        if (skills == Skills::None)
        {
            oneXMs = ms;
            oneXUnitFrameUs = unitFrameUs;
        }
        state.counters["goal_ms"] = GoalMs;
        state.counters["of_goal"] = ms / GoalMs;
        std::snprintf(label, sizeof label, "goal %.0f ms, %.1fx of goal, digest %s", GoalMs, ms / GoalMs,
                      digest.c_str());
    }
    else if (oneXMs > 0)
    {
        state.counters["goal_x_of_1x"] = GrowthGoal(scale);
        state.counters["x_of_1x"] = ms / oneXMs;
        state.counters["of_goal"] = ms / oneXMs / GrowthGoal(scale);
        if (oneXUnitFrameUs > 0)
            state.counters["unit_frame_x_of_1x"] = unitFrameUs / oneXUnitFrameUs;
        std::snprintf(label, sizeof label, "goal %.0fx of 1x, %.1fx of 1x, digest %s", GrowthGoal(scale), ms / oneXMs,
                      digest.c_str());
    }
    else
        std::snprintf(label, sizeof label, "goal %.0fx of 1x (run /1 first for the ratio), digest %s",
                      GrowthGoal(scale), digest.c_str());
    state.SetLabel(label);
}

// range(0): how many times the units of the battle above (1: 60; 4: 240; 10: 600). Target: the cost grows with
// the units, not their square: at most 5x the time of 1x at 4x and 15x at 10x.
void BM_CampaignBattleSimulated(benchmark::State& state)
{
    RunBattles(state, Skills::None, static_cast<int32_t>(state.range(0)));
}
BENCHMARK(BM_CampaignBattleSimulated)->Arg(1)->Arg(4)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_CampaignBattleWithSkillTicks(benchmark::State& state)
{
    RunBattles(state, Skills::Ticks);
}
BENCHMARK(BM_CampaignBattleWithSkillTicks)->Unit(benchmark::kMillisecond);

void BM_CampaignBattleWithTappedMainSkills(benchmark::State& state)
{
    RunBattles(state, Skills::Tapped);
}
BENCHMARK(BM_CampaignBattleWithTappedMainSkills)->Unit(benchmark::kMillisecond);
} // namespace
} // namespace zev

// Each figure beside its goal (bench_goal.h); bench_main.cpp writes them.
const zev::bench::Goals goals{
    {"BM_CampaignBattleSimulated/4", zev::bench::Against("BM_CampaignBattleSimulated/1", 5)},
    {"BM_CampaignBattleSimulated/10", zev::bench::Against("BM_CampaignBattleSimulated/1", 15)}};
