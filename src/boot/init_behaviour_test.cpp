/*
 * Wakes the start-up component on an engine of the test's own and checks what it leaves in the
 * shader keywords, the global shader values, the quality settings and its getters. The fixture
 * writes a configuration file under a scoped data root, installs an in-memory quality table and
 * saves a quality level. The component reads these while it wakes, so a test that needs other
 * values changes them before calling Wake. Settings and tables are static state that outlives a
 * test, which is why teardown drops the one and reloads the other.
 */
#include "boot/init_behaviour.h"
#include "core/anim/time_source.h"
#include "core/settings.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/application.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "engine/platform/system_info.h"
#include "engine/render/quality_settings.h"
#include "engine/render/shader.h"
#include "engine/time.h"
#include "gamedata/prefs/local_prefs.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "resources/quality_manager.h"
#include "testing/scoped_data_root.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev
{
namespace
{
// One table written column by column, as the table root holds it; the first column is the index.
Ref<ResTableContainer::ResRoot> OneTable(const std::string& name, const std::vector<std::string>& header,
                                         const std::vector<std::vector<std::string>>& rows)
{
    auto root = MakeRef<ResTableContainer::ResRoot>();
    auto file = MakeRef<ResTableContainer::ResFile>();
    // Rows are written the way they read but stored by column: item c gathers cell c of each row.
    // For the quality table below, the item "level" holds "0", "1", "2". Each row needs as many
    // cells as the header, because row[c] is not range-checked.
    for (size_t c = 0; c < header.size(); ++c)
    {
        auto item = MakeRef<ResTableContainer::ResItem>();
        item->key = Text(header[c]);
        for (const auto& row : rows)
            item->value.Add(Text(row[c]));
        file->items.Add(item);
    }
    root->fileNames.Add(Text(name));
    root->files.Add(file);
    return root;
}

// The counts and the volume differ from the values the fields start with (0, 0 and 1), so a value
// that was not read shows up in the checks.
constexpr const char* Configured =
    R"({"maxGraphicLevel": 2, "waitSec": 3, "countSec": 5, "targetFPS": 30,
        "PreCacheCnt": 10, "PreCacheBossCnt": 2, "minClearMemSize": 1024, "battleMusicVolume": 0.5})";

class InitBehaviourTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EXPECT_TRUE(Fs::CreateDirs(Paths::Packaged() / "config"));
        UseConfiguration(Configured);
        // Level 1 has no lightmaps, level 2 has them.
        const auto root = OneTable("graphicMatrix",
                                   {"level", "hitFx", "soulFx", "starFx", "weaponFx", "hudText", "waterFx", "fogFx",
                                    "actorShadow", "actorRenderQueue", "fullQiFx", "hasLightmap"},
                                   {{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
                                    {"1", "1", "0", "1", "0", "1", "0", "0", "1", "0", "0", "0"},
                                    {"2", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"}});
        // The loader ignores the table name it is asked for and returns this one root for any
        // request. It captures the reference by value, so the root outlives SetUp.
        ResTableContainer::SetRootLoader([root](std::string_view, bool) { return root; });
        ResTableContainer::UnloadAll();
        // Level 2 is the row with lightmaps. A test that needs another level overwrites this
        // before Wake.
        LocalPrefs::SetInt(QualityManager::QualityLevelKey, 2);
    }
    void TearDown() override
    {
        testing::DropTables();
        Settings::Reload();
    }
    static void UseConfiguration(const std::string& json)
    {
        // The file is written before the reload, so that the reload finds the new text.
        EXPECT_TRUE(Fs::WriteAllText(Paths::Packaged() / Settings::FileName, json));
        Settings::Reload();
    }
    // The wake-up has run by the time AddComponent returns, so callers can check its results
    // without stepping the engine.
    InitBehaviour& Wake() { return engine.CreateObject("InitManager").AddComponent<InitBehaviour>(); }

    // Members are destroyed in reverse order: with the root declared first, the engine goes away
    // while the data root still stands.
    ScopedDataRoot root{"zev-init-behaviour"};
    Engine engine;
};

TEST_F(InitBehaviourTest, WakesWithTheShowQualityTheRecordedStepAndEverySwitchButLightmapsOff)
{
    // Both values differ from what would be there anyway: 0.025 is not the field's initial 0.02,
    // and 60 has to become 30.
    Time::SetFixedStep(0.025f);
    Application::SetTargetFrameRate(60);
    const InitBehaviour& init = Wake();
    EXPECT_EQ(InitBehaviour::instance(), &init);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 3); // the show quality of a level above 0
    EXPECT_FLOAT_EQ(init.InitFixedDeltaTime(), 0.025f);
    EXPECT_FLOAT_EQ(EngineClock().initFixedDeltaTime(), 0.025f);
    EXPECT_EQ(Application::targetFrameRate(), 30);
    EXPECT_EQ(Application::vSyncCount(), 0);
    EXPECT_TRUE(init.LightmapOn());
    for (const char* on : {"LM_ON", "OVEREXPOSE_OFF", "SHOWMODE_OFF", "HIGHLIGHT_OFF"})
        EXPECT_TRUE(Shader::IsKeywordEnabled(on)) << on;
    for (const char* off : {"LM_OFF", "OVEREXPOSE_ON", "SHOWMODE_ON", "HIGHLIGHT_ON"})
        EXPECT_FALSE(Shader::IsKeywordEnabled(off)) << off;
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_Intensity"), 1);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_Expose"), 1);
}

TEST_F(InitBehaviourTest, AQualityLevelWithoutLightmapsStartsWithLightmapsOff)
{
    // The row of level 1 has 0 under "hasLightmap", so the switch must wake off although its field
    // is initialised to true.
    LocalPrefs::SetInt(QualityManager::QualityLevelKey, 1);
    const InitBehaviour& init = Wake();
    EXPECT_FALSE(init.LightmapOn());
    EXPECT_TRUE(Shader::IsKeywordEnabled("LM_OFF"));
    EXPECT_FALSE(Shader::IsKeywordEnabled("LM_ON"));
}

TEST_F(InitBehaviourTest, OnlyLightmapsAndShowModeSwitchAgainWhenSetToTheirCurrentValue)
{
    InitBehaviour& init = Wake();
    // Each keyword is put out of step by hand: a setter that switches puts it back.
    struct Case
    {
        const char* keyword;
        std::function<void()> setSame;
        bool switches;
    };
    const Case cases[] = {
        {"LM_ON", [&] { init.SetLightmapOn(true); }, true},
        {"SHOWMODE_OFF", [&] { init.SetShowMode(false); }, true},
        {"HIGHLIGHT_OFF", [&] { init.SetHighlight(false); }, false},
        {"OVEREXPOSE_OFF", [&] { init.SetOverexpose(false); }, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.keyword);
        // Field and shader now disagree. A setter that returns early on an equal value leaves the
        // keyword off, while one that always switches turns it on again: SetLightmapOn(true)
        // restores "LM_ON", but SetHighlight(false) does not restore "HIGHLIGHT_OFF".
        Shader::DisableKeyword(c.keyword);
        c.setSame();
        EXPECT_EQ(Shader::IsKeywordEnabled(c.keyword), c.switches);
    }
    // Both fields have held 1 since the wake-up, so setting 1 again must return early. The 7
    // written past the component survives only if the setter did not touch the shader value.
    Shader::SetGlobalFloat("_Intensity", 7);
    Shader::SetGlobalFloat("_Expose", 7);
    init.SetIntensity(1);
    init.SetExposeFactor(1);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_Intensity"), 7);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_Expose"), 7);
}

TEST_F(InitBehaviourTest, ChangedSwitchesAndValuesReachTheShaders)
{
    InitBehaviour& init = Wake();
    init.SetHighlight(true);
    init.SetOverexpose(true);
    init.SetLightmapOn(false);
    init.SetIntensity(1.5f);
    init.SetExposeFactor(0.25f);
    // Both sides of each pair are checked, because turning one keyword on without turning its
    // partner off would break the rule that exactly one is on.
    for (const char* on : {"HIGHLIGHT_ON", "OVEREXPOSE_ON", "LM_OFF"})
        EXPECT_TRUE(Shader::IsKeywordEnabled(on)) << on;
    for (const char* off : {"HIGHLIGHT_OFF", "OVEREXPOSE_OFF", "LM_ON"})
        EXPECT_FALSE(Shader::IsKeywordEnabled(off)) << off;
    EXPECT_TRUE(init.Highlight() && init.Overexpose() && !init.LightmapOn());
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_Intensity"), 1.5f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_Expose"), 0.25f);

    // The wake-up has already applied level 3, so switching on must keep it, and only switching
    // off moves the level, from 3 to 1.
    init.SetShowMode(true);
    EXPECT_TRUE(Shader::IsKeywordEnabled("SHOWMODE_ON"));
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
    init.SetShowMode(false);
    EXPECT_TRUE(Shader::IsKeywordEnabled("SHOWMODE_OFF"));
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1); // the battle quality of a level above 1
}

TEST_F(InitBehaviourTest, ReadsTheConfiguredCountsVolumeAndMemorySavingMode)
{
    struct Case
    {
        int32_t deviceMemory;
        bool saving;
    };
    // The configured limit is 1024 and the comparison is strict: 1023 saves memory, exactly 1024
    // does not.
    constexpr Case cases[] = {{1023, true}, {1024, false}, {4096, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.deviceMemory);
        Engine own;
        // The memory size is compared with the limit during the wake-up, so it must be configured
        // before the component is added.
        SystemInfo::Configure({.systemMemorySize = c.deviceMemory});
        const InitBehaviour& init = own.CreateObject("InitManager").AddComponent<InitBehaviour>();
        EXPECT_EQ(init.NeedSaveMem(), c.saving);
        EXPECT_EQ(init.PreCacheEnemySoldierCnt(), 10);
        EXPECT_EQ(init.PreCacheEnemyBossCnt(), 2);
        EXPECT_FLOAT_EQ(init.BatMusicVolume(), 0.5f);
    }
}

TEST_F(InitBehaviourTest, AMissingOrMistypedValueIsLoggedByItsKeyAndTheFieldKeepsItsStart)
{
    // Four failures at once: "PreCacheCnt" and "battleMusicVolume" are text, "minClearMemSize" is
    // a fraction where a whole number is expected, and "PreCacheBossCnt" is absent.
    UseConfiguration(R"({"maxGraphicLevel": 2, "waitSec": 3, "countSec": 5, "targetFPS": 30,
                         "PreCacheCnt": "many", "minClearMemSize": 1.5, "battleMusicVolume": "loud"})");
    // One megabyte is below 1.5, so comparing with the fraction would turn memory saving on; the
    // false expected below shows that the mistyped limit was not used.
    SystemInfo::Configure({.systemMemorySize = 1});
    // The capture has to exist before Wake, since the errors are logged during the wake-up.
    LogCapture log;
    const InitBehaviour& init = Wake();
    for (const char* key : {"PreCacheCnt", "PreCacheBossCnt", "minClearMemSize", "battleMusicVolume"})
        EXPECT_TRUE(log.Contains(LogType::Error, key)) << key;
    EXPECT_EQ(init.PreCacheEnemySoldierCnt(), 0);
    EXPECT_EQ(init.PreCacheEnemyBossCnt(), 0);
    EXPECT_FALSE(init.NeedSaveMem());
    EXPECT_FLOAT_EQ(init.BatMusicVolume(), 1);
}
} // namespace
} // namespace zev
