// The shipped levels fought with the shipped content alone: the table root the build made from res/tables, the
// packs it made from res/packs (unit models, clips, effects, scenes) and the level files it wrote from res/levels.
#include "battle/combat/battle_end_info.h"
#include "battle/combat/battle_trace.h"
#include "battle/level/battle_simulation.h"
#include "battle/level/shipped_content_testing.h"
#include "battle/skills/soldier_main_skill.h"
#include "battle/stage/battle_camera.h"
#include "battle/units/dub_manager.h"
#include "battle/units/soldier.h"
#include "battle/view/effects/battle_watch.h"
#include "core/util/utils.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/platform/fs.h"
#include "engine/render/particle_system.h"
#include "gamedata/tables/res_table_container.h"
#include "protocol/messages/battle.h"
#include "resources/model_wrapper.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace zev
{
namespace
{
/// Hours of game time before the second run: a battle started this late reads a clock whose float value is coarse.
constexpr float ShippedLevelReplayLateStart = 5 * 3600;

class ShippedLevelReplayTest : public testing::ShippedContentTest
{
protected:
    struct Played
    {
        bool finished = false;
        std::vector<std::string> lines;
        int32_t frames = 0;
        std::string result;
        std::string digest;
        std::shared_ptr<BattleEndInfo> end;
        std::map<std::string, std::string> mainSkillRan; ///< player unit seen running its main skill: that skill
        /// Effects seen on a player unit with their particles sped up against the battle's slowed clock.
        std::set<std::string> spedUpEffects;
    };

    /// The whole battle of a shipped level file through the headless runner.
    Played Play(const std::string& name, std::vector<BattleInput> inputs = {})
    {
        Played played;
        const Ref<LevelInfo> info = LevelBehaviour::LoadLevelFromPB(name);
        if (!info)
            return played;
        level->Recycle();
        // Each battle has a fresh camera, closed for the special levels as their windows leave it.
        if (camera)
            engine.world().DestroyImmediate(camera->gameObject());
        camera = &engine.CreateObject("BattleCamera").AddComponent<BattleCamera>();
        if (info->specId == 4 || info->specId == 5)
            camera->Close();
        BattleTrace trace;
        BattleSimulation simulation;
        simulation.inputs = std::move(inputs);
        simulation.onFightFrame = [this, &played](int32_t)
        {
            for (const Handle<Soldier>& h : level->player)
            {
                Soldier* s = h.Get();
                if (!s)
                    continue;
                if (skills::IsMainSkillRunning(*s))
                    played.mainSkillRan.emplace(s->gameObject().name, skills::MainSkillName(*s).str());
                for (const ParticleSystem* ps : s->gameObject().GetComponentsInChildren<ParticleSystem>())
                    if (ps->simulationSpeed > 1)
                        played.spedUpEffects.insert(ps->gameObject().name);
            }
        };
        const BattleSimulation::Outcome outcome = simulation.Run(engine, info);
        played.finished = outcome.finished;
        played.lines = trace.Lines();
        played.frames = outcome.frames;
        played.result = outcome.end ? BattleEndJson(*outcome.end) : "none";
        played.digest = trace.Digest();
        played.end = outcome.end;
        return played;
    }

    static std::vector<std::string> ShippedLevels()
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(ZEV_SAMPLE_LEVEL_DIR))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    static std::string FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b)
    {
        for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
            if (a[i] != b[i])
                return "event " + std::to_string(i) + ": " + a[i] + " / " + b[i];
        return a.size() == b.size() ? "" : "lengths " + std::to_string(a.size()) + " / " + std::to_string(b.size());
    }

    /// The generals of the voice table: every general the sample ships.
    static List<Text> Generals()
    {
        const Ref<IResTable> table = ResTableContainer::GetTable(Text("dub_res"));
        return table ? table->GetCol(Text("actorFullName")) : List<Text>();
    }

    /// Caches what a unit's model brings with it, as a battle's set-up does; false when it did not finish.
    bool CacheModelOf(const Text& warrior)
    {
        std::vector<std::string> names;
        ModelWrapper::PrepareResOfModel(warrior, names, false, false);
        bool cached = false;
        cache->CacheAssets(
            false, "models", nullptr, [&cached] { cached = true; }, names);
        return engine.RunUntil([&cached] { return cached; }, testing::DefaultFrameBound);
    }

    BattleCamera* camera = nullptr;
};

TEST_F(ShippedLevelReplayTest, EveryShippedLevelFightsTheSameTwiceAndHoursLater)
{
    const std::vector<std::string> names = ShippedLevels();
    ASSERT_GE(names.size(), 20u);
    std::map<std::string, std::string> levelOfDigest;
    for (const std::string& name : names)
    {
        SCOPED_TRACE(name);
        std::vector<BattleInput> inputs;
        if (name == "spec5") // the prologue waits for the tap on its hero's main skill
        {
            const auto text = Fs::ReadAllText(std::filesystem::path(ZEV_SAMPLE_INPUT_DIR) / "spec5_tap.json");
            ASSERT_TRUE(text);
            auto parsed = ParseBattleInputs(*text);
            ASSERT_TRUE(parsed) << parsed.error().message;
            inputs = std::move(*parsed);
        }
        const Played first = Play(name, inputs);
        ASSERT_TRUE(first.finished);
        // Units fought: blows struck and somebody fell (the prologue's script plays its fight without hits).
        const auto count = [&first](const char* id)
        {
            return std::count_if(first.lines.begin(), first.lines.end(),
                                 [id](const std::string& e)
                                 { return e.find(std::string(" ") + id + " ") != std::string::npos; });
        };
        if (name != "spec5")
        {
            EXPECT_GT(count("115"), 0);
            EXPECT_GT(count("112"), 0);
        }
        Random::Global().InitState(4321);         // the UI's generator plays no part
        engine.Step(ShippedLevelReplayLateStart); // nor how long the program ran before
        const Played again = Play(name, inputs);
        ASSERT_TRUE(again.finished);
        EXPECT_EQ(FirstDifference(first.lines, again.lines), "");
        EXPECT_EQ(again.frames, first.frames);
        EXPECT_EQ(again.result, first.result);
        const auto [known, fresh] = levelOfDigest.emplace(first.digest, name);
        EXPECT_TRUE(fresh) << "the same battle as " << known->second;
    }
}

// A main skill's hits go to the total of its slot, and the total is the blows' and the skills' damage together: in
// every level, for every general that released its skill there.
// Releases that record no skill damage today, not yet explained (docs/status.md): each must stay so until it is
// mended, when it leaves the list.
const std::set<std::pair<std::string, std::string>> ReleasesWithoutDamageYet = {
    {"level_1_5", "wujiang_liubei"}, {"level_1_9", "wujiang_liubei"},   {"level_2_10", "wujiang_liubei"},
    {"level_1_8", "wujiang_guanyu"}, {"level_1_9", "wujiang_guanyu"},   {"level_2_5", "wujiang_guanyu"},
    {"level_2_8", "wujiang_guanyu"}, {"level_1_8", "wujiang_zhangfei"}, {"level_2_8", "wujiang_zhangfei"},
};

TEST_F(ShippedLevelReplayTest, EveryGeneralThatReleasesASkillRecordsItsDamage)
{
    const std::vector<BattleInput> autoRelease = {{0, BattleInput::Action::AutoOn, {}}};
    int released = 0;
    for (const std::string& name : ShippedLevels())
    {
        if (name == "spec5" || name == "spec1") // the prologues play their fights by script and end without a result
            continue;
        SCOPED_TRACE(name);
        const Played played = Play(name, autoRelease);
        ASSERT_TRUE(played.finished);
        ASSERT_TRUE(played.end);
        for (const PlayerInfoOnBattleEnd& p : played.end->playerInfo)
        {
            SCOPED_TRACE(p.name);
            const int64_t skill = std::accumulate(p.skillTotalDams.begin(), p.skillTotalDams.end(), int64_t{0});
            EXPECT_EQ(p.totalDam, p.normalDam + skill);
            if (const auto ran = played.mainSkillRan.find(p.name); ran != played.mainSkillRan.end())
            {
                ++released;
                if (ReleasesWithoutDamageYet.contains({name, p.name}))
                    EXPECT_EQ(skill, 0) << "records its skill damage now: take it off the list";
                else
                    EXPECT_GT(skill, 0) << ran->second << " was released and recorded no damage";
            }
        }
    }
    EXPECT_GT(released, 0);
}

// A skill's damage factor multiplies its owner's attack (1.8 deals 1.8 times it); one written per mille (1800)
// makes a single general deal over a million and turns the level's outcome.
TEST_F(ShippedLevelReplayTest, EveryShippedSkillsDamageFactorIsAPlainMultipleOfTheAttack)
{
    constexpr float MostTimesTheAttack = 10;
    for (const std::string& name : ShippedLevels())
    {
        SCOPED_TRACE(name);
        const Ref<LevelInfo> info = LevelBehaviour::LoadLevelFromPB(name);
        ASSERT_TRUE(info);
        for (const List<Ref<WarriorData>>& side : {info->playerWarrior, info->enemyWarrior})
            for (const Ref<WarriorData>& wd : side)
                if (wd && !wd->skill.IsNull())
                    for (const Ref<SkillData>& skill : wd->skill)
                    {
                        if (skill)
                        {
                            EXPECT_LE(skill->damFactor, MostTimesTheAttack)
                                << wd->warriorName.str() << " " << skill->name.str();
                        }
                    }
    }
}

// The summoner's main skill holds its release for its boot time, summons her fox and heals the ally with the lowest
// share of life: a shipped level plays the skills' side routines.
TEST_F(ShippedLevelReplayTest, TheSummonersLevelCallsHerFoxOntoTheRoad)
{
    const std::vector<BattleInput> autoRelease = {{0, BattleInput::Action::AutoOn, {}}};
    const Played played = Play("level_summon", autoRelease);
    ASSERT_TRUE(played.finished);
    const auto ran = played.mainSkillRan.find("wujiang_huangyueying");
    ASSERT_NE(ran, played.mainSkillRan.end());
    EXPECT_EQ(ran->second, "huangyueying2");
    EXPECT_NE(std::find_if(played.lines.begin(), played.lines.end(),
                           [](const std::string& e) { return e.find(" 114 zhaohuan_huangyueying2_huli#") != e.npos; }),
              played.lines.end());
}

// Liu Bei's main skill starts while the enemy's is running: time slows to cut it short, and the screen plays his
// prepare effects at their own speed in the slowed time. Unwatched, the same battle shows nothing and fights alike.
TEST_F(ShippedLevelReplayTest, TheSlowedPrepareLevelPlaysItsPrepareEffectsAtSpeedInTheSlowedTime)
{
    const std::vector<BattleInput> autoRelease = {{0, BattleInput::Action::AutoOn, {}}};
    const Played unwatched = Play("level_slowprepare", autoRelease);
    ASSERT_TRUE(unwatched.finished);
    EXPECT_EQ(unwatched.spedUpEffects.count("fx_jian_prepare"), 0u);
    WatchBattles();
    const Played played = Play("level_slowprepare", autoRelease);
    ASSERT_TRUE(played.finished);
    EXPECT_EQ(played.digest, unwatched.digest);
    EXPECT_EQ(played.frames, unwatched.frames);
    const auto ran = played.mainSkillRan.find("wujiang_liubei");
    ASSERT_NE(ran, played.mainSkillRan.end());
    EXPECT_EQ(ran->second, "liubei5");
    for (const char* effect : {"fx_jian_prepare", "fx_jian_prepare_hand"})
        EXPECT_TRUE(std::any_of(played.spedUpEffects.begin(), played.spedUpEffects.end(),
                                [effect](const std::string& name) { return name == effect; }))
            << effect << " among " << ::testing::PrintToString(played.spedUpEffects);
}

TEST_F(ShippedLevelReplayTest, TheProloguesUnitsBindTheClipsOfTheirJobs)
{
    const auto text = Fs::ReadAllText(std::filesystem::path(ZEV_SAMPLE_INPUT_DIR) / "spec5_tap.json");
    ASSERT_TRUE(text);
    auto inputs = ParseBattleInputs(*text);
    ASSERT_TRUE(inputs) << inputs.error().message;
    LogCapture log;
    const Played played = Play("spec5", std::move(*inputs));
    ASSERT_TRUE(played.finished);
    for (const char* missing : {"no state table for jobstate", "no fx of id", "Default Animation unmatched"})
        EXPECT_FALSE(log.Contains(missing)) << missing;
}
TEST_F(ShippedLevelReplayTest, EveryGeneralsVoiceLinesAreCachedWithItsModelAndFindTheirClips)
{
    const List<Text> generals = Generals();
    ASSERT_FALSE(generals.IsNullOrEmpty());
    AudioSource& voice = engine.CreateObject("voice").AddComponent<AudioSource>();
    for (const Text& warrior : generals)
    {
        SCOPED_TRACE(warrior.str());
        LogCapture log;
        ASSERT_TRUE(CacheModelOf(warrior));
        EXPECT_EQ(log.Count(LogType::Error), 0) << (log.entries.empty() ? "" : log.entries.front().second);
        const SoldierDubManager dub(warrior.view(), Handle<AudioSource>(voice));
        ASSERT_TRUE(dub.dubMainSkill && dub.dubWin);
        EXPECT_GT(dub.dubMainSkill->length, 0);
        EXPECT_GT(dub.dubWin->length, 0);
    }
}

// The weapon hangs on a hand socket and the shadow follows the spine, in the detail window and in battle alike.
TEST_F(ShippedLevelReplayTest, EveryGeneralsModelHasTheHandsAndTheSpineItsWeaponAndShadowFollow)
{
    const List<Text> generals = Generals();
    ASSERT_FALSE(generals.IsNullOrEmpty());
    for (const Text& warrior : generals)
    {
        SCOPED_TRACE(warrior.str());
        ASSERT_TRUE(CacheModelOf(warrior));
        GameObject* model = ModelWrapper::CreateModel3D(warrior, 0, false);
        ASSERT_TRUE(model);
        const Handle<Transform> root(model->transform());
        EXPECT_TRUE(LocalUtils::Utils::Find(root, "PropR"));
        EXPECT_TRUE(LocalUtils::Utils::Find(root, "PropL"));
        EXPECT_TRUE(LocalUtils::Utils::Find(root, [](const std::string& name) { return name.ends_with("Spine1"); }));
        engine.world().DestroyImmediate(*model);
    }
}
} // namespace
} // namespace zev
