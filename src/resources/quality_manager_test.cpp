/*
 * Checks the quality level, its switches and its measurement by simulated frames, then the asset
 * helper that builds names and lists from the tables. The quality state is class-wide and reads
 * the preference, settings and system values at its first use, so the tests put these in place
 * before they touch QM. RunBattleAt stands for a battle, and ClearDetectState for its end, where
 * the level is stored. The engine quality has a parameterised test of its own, with one case per
 * stored level.
 */
#include "engine/base/log.h"
#include "engine/platform/system_info.h"
#include "engine/render/quality_settings.h"
#include "engine/render/shader.h"
#include "engine/time.h"
#include "gamedata/prefs/local_prefs.h"
#include "protocol/messages/generals.h"
#include "resources/model_testing.h"
#include "resources/quality_manager.h"
#include "resources/zev_asset_helper.h"

namespace zev
{
namespace
{
using testing::ModelTest;
using QM = QualityManager;

class QualityManagerTest : public ModelTest
{
protected:
    /// Frames at the given rate until the detector settles or the frame bound is hit.
    void RunBattleAt(float fps, int32_t frames)
    {
        // Plays the full number of frames. Once the state is Detected, DetectOnUpdate returns
        // early, so surplus frames change nothing.
        for (int32_t i = 0; i < frames; ++i)
        {
            engine.Step(1.0f / fps);
            QM::DetectOnUpdate();
        }
    }
};

TEST_F(QualityManagerTest, AStoredLevelLoadsItsRowAndMeasuresNothing)
{
    // Has to precede the first QM call: the preference is read during set-up and not looked at
    // again by GLevel().
    LocalPrefs::SetInt(QM::QualityLevelKey, 2);
    EXPECT_EQ(QM::GLevel(), 2);
    EXPECT_FALSE(QM::IsDetecting());
    EXPECT_TRUE(QM::WaterFx() && QM::FullQiFx() && QM::WeaponFx() && QM::FogFx());
    EXPECT_FALSE(QM::NoLightmap());
    EXPECT_TRUE(Shader::IsKeywordEnabled("FOG_ON"));
    EXPECT_FALSE(Shader::IsKeywordEnabled("FOG_OFF"));
    EXPECT_EQ(Shader::warmupCount(), 1);
}

TEST_F(QualityManagerTest, TheDefaultLevelFollowsCoresAndMemory)
{
    struct Case
    {
        int32_t cores;
        int32_t memory;
        int32_t max;
        int32_t want;
    };
    // The cases cover too few cores, memory on both sides of the 1501 MB limit, ample hardware,
    // and a maximum of 0, where the level can't drop below 0.
    const Case cases[] = {{2, 8000, 2, 1}, {8, 1500, 2, 1}, {8, 1501, 2, 2}, {8, 4000, 2, 2}, {2, 1000, 0, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.cores) + " cores, " + std::to_string(c.memory) + " MB");
        // A new Engine for each case ends the quality state of the previous one, so the set-up
        // runs again with this case's settings and hardware.
        Engine own;
        ASSERT_TRUE(Fs::WriteAllText(Paths::Packaged() / Settings::FileName,
                                     R"({"maxGraphicLevel": )" + std::to_string(c.max) +
                                         R"(, "waitSec": 3, "countSec": 5, "targetFPS": 30})"));
        Settings::Reload();
        SystemInfo::Configure({.processorCount = c.cores, .systemMemorySize = c.memory});
        EXPECT_EQ(QM::ComputeDefaultGLevel(), c.want);
        EXPECT_EQ(QM::GLevel(), c.want); // nothing stored: the default is the level
        EXPECT_TRUE(QM::IsDetecting());
    }
}

TEST_F(QualityManagerTest, ASlowBattleStepsDownOncePerCycleToZeroAndStoresIt)
{
    SystemInfo::Configure({.processorCount = 8, .systemMemorySize = 8000});
    // Also triggers the set-up, so that the measurement starts from level 2 with the hardware
    // configured above.
    ASSERT_EQ(QM::GLevel(), 2);
    // A cycle: one frame to start, more than 3 s of waiting, more than 5 s of counting.
    RunBattleAt(20, 20 * 9);
    // 180 frames of 0.05 s make 9 s: enough for one cycle of a little over 8 s, not for two. The
    // level has therefore dropped once, from 2 to 1.
    EXPECT_EQ(QM::GLevel(), 1);
    EXPECT_NE(QM::detectState(), QM::DetectState::Detected); // the next cycle is under way
    // Level 1 isn't above 1, so the battle quality is 0.
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_FALSE(QualitySettings::lastAppliedExpensiveChanges());
    RunBattleAt(20, 20 * 9);
    // After 18 s the second cycle is over too. Level 0 settles at once, without a third cycle.
    EXPECT_EQ(QM::GLevel(), 0);
    EXPECT_EQ(QM::detectState(), QM::DetectState::Detected);
    EXPECT_EQ(LocalPrefs::GetInt(QM::QualityLevelKey, -1), -1); // stored at the battle's end only
    QM::ClearDetectState();
    EXPECT_EQ(LocalPrefs::GetInt(QM::QualityLevelKey, -1), 0);
    EXPECT_FALSE(QM::IsDetecting());
    // ClearDetectState reloaded the row of the final level 0, whose lightmap cell is off.
    EXPECT_TRUE(QM::NoLightmap());
}

TEST_F(QualityManagerTest, AFastBattleKeepsAndStoresTheDefault)
{
    SystemInfo::Configure({.processorCount = 8, .systemMemorySize = 8000});
    // 10 s cover one full cycle, and 60 is above the target of 30, so the first result stands.
    RunBattleAt(60, 60 * 10);
    EXPECT_EQ(QM::detectState(), QM::DetectState::Detected);
    EXPECT_EQ(QM::GLevel(), 2);
    QM::ClearDetectState();
    EXPECT_EQ(LocalPrefs::GetInt(QM::QualityLevelKey, -1), 2);
    // The fast battle itself changes no engine quality; the 1 comes from ClearDetectState, which
    // applies the final level 2.
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
}

TEST_F(QualityManagerTest, ASlowedBattleNeverCompletesAndTheNextStartsFromTheDefault)
{
    SystemInfo::Configure({.processorCount = 8, .systemMemorySize = 8000});
    // The wait goes by real time and still passes, but at this time scale the count doesn't reach
    // its length even in 30 s of frames, which leaves the state in Compute.
    Time::SetTimeScale(0.9f);
    RunBattleAt(20, 20 * 30);
    EXPECT_EQ(QM::detectState(), QM::DetectState::Compute);
    EXPECT_EQ(QM::GLevel(), 2);
    QM::ClearDetectState();
    // With no completed battle, the end of this one rewinds the measurement instead of storing a
    // level.
    EXPECT_EQ(QM::detectState(), QM::DetectState::Start);
    EXPECT_TRUE(QM::IsDetecting());
    EXPECT_EQ(LocalPrefs::GetInt(QM::QualityLevelKey, -1), -1);
}

TEST_F(QualityManagerTest, SwitchesAndFogFollowTheLevel)
{
    // Level 1 has a mixed row, so a mix-up between switch positions would show here, unlike with a
    // row that is on throughout.
    LocalPrefs::SetInt(QM::QualityLevelKey, 1);
    EXPECT_TRUE(QM::HitFx() && QM::StarFx() && QM::HudText() && QM::ActorShadow());
    EXPECT_FALSE(QM::SoulFx() || QM::WeaponFx() || QM::FogFx()); // "x" reads as 0
    EXPECT_TRUE(Shader::IsKeywordEnabled("FOG_OFF"));
    EXPECT_FALSE(Shader::IsKeywordEnabled("FOG_ON"));
}

struct EngineQuality
{
    int32_t level;
    int32_t battle;
    int32_t show;
};

class EngineQualityTest : public ModelTest, public ::testing::WithParamInterface<EngineQuality>
{
};

TEST_P(EngineQualityTest, BattleAndShowQualityFollowTheStoredLevel)
{
    LocalPrefs::SetInt(QM::QualityLevelKey, GetParam().level);
    // The first QM call in the test, so it is also the one that loads the stored level.
    QM::SetBattleQuality();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), GetParam().battle);
    QM::SetShowQuality();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), GetParam().show);
    EXPECT_FALSE(QualitySettings::lastAppliedExpensiveChanges());
}

// Each entry is level, battle quality, show quality. Level 1 is the telling one: it takes the
// lower battle quality but the higher show quality, as the two thresholds differ.
INSTANTIATE_TEST_SUITE_P(Levels, EngineQualityTest,
                         ::testing::Values(EngineQuality{0, 0, 2}, EngineQuality{1, 0, 3}, EngineQuality{2, 1, 3}));

TEST_F(QualityManagerTest, ATenCellRowLeavesTheLightmapSwitchAndAnElevenCellZeroTurnsItOff)
{
    LocalPrefs::SetInt(QM::QualityLevelKey, 2);
    EXPECT_FALSE(QM::NoLightmap());
    // This row has an eleventh cell of 0, which switches the lightmap off and gives the ten-cell
    // row below a state to preserve.
    QM::ReloadQualityVars(0);
    EXPECT_TRUE(QM::NoLightmap());
    // The "level" column is the key and isn't among the cells of the row. If it were, the row
    // would count eleven cells and its last "1" would turn the lightmap on.
    testing::RowTable ten{"graphicMatrix",
                          {"level", "c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8", "c9", "c10"},
                          {{"2", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"}}};
    UseTables({ten});
    QM::ReloadQualityVars(2);
    EXPECT_TRUE(QM::NoLightmap()); // as it was
    // Shows that the ten-cell row really was read, so the unchanged lightmap isn't just the result
    // of a missing row.
    EXPECT_TRUE(QM::WaterFx());
}

TEST_F(QualityManagerTest, AssetListsSkipDuplicatesAndEmptyNamesAndFollowTheLightmapSwitch)
{
    LocalPrefs::SetInt(QM::QualityLevelKey, 2);
    std::vector<std::string> assets;
    EXPECT_EQ(ZevAssetHelper::ZevAddScene(assets, Text("X"), LightmapTime::Day), "scene_X");
    EXPECT_EQ(assets, (std::vector<std::string>{"scene_X", "lm_day_scene_X"}));
    ZevAssetHelper::ZevAddScene(assets, Text("X"), LightmapTime::Day);
    ZevAssetHelper::ZevAddAsset(assets, Text(""));
    ZevAssetHelper::ZevAddAsset(assets, Text());
    // Still the two names from the first call: the repeated scene adds neither itself nor its
    // lightmap, and the empty and the null text add nothing.
    EXPECT_EQ(assets.size(), 2u);
    assets.clear();
    ZevAssetHelper::ZevAddScene(assets, Text("X"), LightmapTime::None);
    EXPECT_EQ(assets, std::vector<std::string>{"scene_X"});
    // Switches the lightmap off while the current level stays 2, so the night lightmap asked for
    // below is left out of the list.
    QM::ReloadQualityVars(0);
    assets.clear();
    ZevAssetHelper::ZevAddScene(assets, Text("X"), LightmapTime::Night);
    EXPECT_EQ(assets, std::vector<std::string>{"scene_X"});
}

TEST_F(QualityManagerTest, IconNamesAndFreePowerComeFromTheTables)
{
    EXPECT_EQ(ZevAssetHelper::ZevEquipTypeIcon(0), "ui_equip3");
    EXPECT_EQ(ZevAssetHelper::ZevEquipTypeIcon(1), "ui_equip2");
    EXPECT_EQ(ZevAssetHelper::ZevEquipTypeIcon(2), "ui_equip3");
    EXPECT_EQ(ZevAssetHelper::ZevSkillTypeIcon(7), "ui_skill2");
    EXPECT_EQ(ZevAssetHelper::ZevTalentIcon(Text("wujiang_guanyu")), "ui_com_biaozhi3");
    EXPECT_EQ(ZevAssetHelper::ZevWuJiangIcon(Text("wujiang_guanyu")), "head_guanyu");
    EXPECT_TRUE(ZevAssetHelper::ZevWuJiangIcon(Text("nobody")).IsNull());
    std::vector<std::string> assets;
    ZevAssetHelper::ZevAddEquipmentAssets(Text("equip_helm"), assets);
    ZevAssetHelper::ZevAddSkillAssets(Text("skill_slash"), assets);
    ZevAssetHelper::ZevAddWuJiangAssets(Text("nobody"), assets);
    // The unknown name "nobody" adds no entry, and the two known ones appear in the order of the
    // calls.
    EXPECT_EQ(assets, (std::vector<std::string>{"icon_helm", "icon_slash"}));
    WuJiangBase guanyu;
    guanyu.name = Text("wujiang_guanyu");
    guanyu.star = 5;
    EXPECT_EQ(ZevAssetHelper::ZevFreePowerCount(guanyu), 20);
    WuJiangBase zhangfei; // no "freePower": the smallest integer plus 3 × 2, wrapped
    zhangfei.name = Text("wujiang_zhangfei");
    zhangfei.star = 2;
    LogCapture log;
    EXPECT_EQ(ZevAssetHelper::ZevFreePowerCount(zhangfei), INT32_MIN + 6);
}
} // namespace
} // namespace zev
