/*
 * Runs ZevSceneType against small JSON settings and compares what its getters return. Every test
 * writes its text as the settings file below a scoped data root, reloads the settings and only
 * then constructs the object, because the values are read at construction. The cases cover the
 * digits of "SceneType", the defaults, and configured values both good and bad.
 */
#include "boot/zev_scene_type.h"
#include "core/settings.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "gamedata/prefs/local_prefs.h"
#include "testing/scoped_data_root.h"

#include <gtest/gtest.h>
#include <string>

namespace zev
{
namespace
{
class ZevSceneTypeTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(Fs::CreateDirs(Paths::Packaged() / "config")); }
    // Runs before the fixture's members are destroyed, so the data root and the engine still exist
    // during this reload.
    void TearDown() override { Settings::Reload(); }
    // A failed write ends only this helper, before the reload; the calling test carries on after
    // recording the failure.
    static void UseConfiguration(const std::string& json)
    {
        ASSERT_TRUE(Fs::WriteAllText(Paths::Packaged() / Settings::FileName, json));
        Settings::Reload();
    }

    // Declared before the engine, so the data root is set up first and outlives it.
    ScopedDataRoot root{"zev-scene-type"};
    Engine engine;
};

TEST_F(ZevSceneTypeTest, TheDigitsOfSceneTypeAreItsFiveSwitches)
{
    struct Case
    {
        const char* config; // the "SceneType" member, or none
        int32_t scene;
        bool fx;
        int32_t general;
        bool stand;
        bool bird;
    };
    // For example 21210 splits into 2, 1, 2, 1, 0: scene 2, effect on, general 2, not standing, no
    // bird. In 13000 the thousands digit is 3, which leaves the effect off. -11001 gives -1 for
    // the scene, the effect and the bird, and neither switch accepts -1.
    constexpr Case cases[] = {
        {R"("SceneType": 11001)", 1, true, 0, true, true},     {R"("SceneType": 21210)", 2, true, 2, false, false},
        {R"("SceneType": 30001)", 3, false, 0, true, true},    {R"("SceneType": 13000)", 1, false, 0, true, false},
        {R"("SceneType": -11001)", -1, false, 0, true, false}, {R"("other": 1)", 0, false, 0, true, false},
        {R"("SceneType": "many")", 0, false, 0, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.config);
        UseConfiguration(std::string("{") + c.config + "}");
        const ZevSceneType type;
        EXPECT_EQ(type.sceneType(), c.scene);
        EXPECT_EQ(type.ZevhasFx(), c.fx);
        EXPECT_EQ(type.ZevwuJiangType(), c.general);
        EXPECT_EQ(type.ZevisStand(), c.stand);
        EXPECT_EQ(type.ZevhasBird(), c.bird);
    }
}

TEST_F(ZevSceneTypeTest, AnEmptyConfigurationGivesEveryDefault)
{
    UseConfiguration("{}");
    const ZevSceneType type;
    EXPECT_EQ(type.sceneName(), "dl");
    EXPECT_EQ(type.ZevwuJiangName(), "");
    EXPECT_EQ(type.ZevfxName(), "");
    EXPECT_EQ(type.ZevfxbackName(), "");
    EXPECT_FALSE(type.Zevfxbefore3d());
    EXPECT_FLOAT_EQ(type.ZevfieldOfView(), 30);
    EXPECT_FLOAT_EQ(type.ZevfarClipPlane(), 1000);
    EXPECT_EQ(type.Zevposition(), Vector3(0, 0, 0));
    EXPECT_EQ(type.Zevrotation(), Quaternion::Euler(0, 0, 0));
    EXPECT_EQ(type.ZevwuJPos(), Vector3(0, 0, 0));
    EXPECT_EQ(type.ZevwuJRotate(), Vector3(0, -15, 0));
    EXPECT_EQ(type.ZevwuJScale(), Vector3(1, 1, 1));
    EXPECT_EQ(type.Zevdepth(), 2);
    EXPECT_EQ(type.ZevbackTexName(), "tex_fx_ui_dljm1");
    EXPECT_EQ(type.ZevSubmitLanguage(), "zh-hans");
    EXPECT_FALSE(type.ZevisGeneralMain());
    // No language preference has been stored here, so the configured default answers.
    EXPECT_EQ(type.ZevDefaultLanguage(), "zh-hans");
}

TEST_F(ZevSceneTypeTest, ConfiguredValuesAreReadAndABadVectorKeepsItsDefault)
{
    // "wuJPos" has two numbers and "wuJRotate" a word in the middle, so both keep their defaults;
    // "wuJScale" has four, of which the first three count.
    UseConfiguration(R"({"scene": "city", "fieldOfView": "45.5", "farClipPlane": "300", "position": "1,2.5,-3",
                         "rotation": "0,90,0", "wuJPos": "4,5", "wuJRotate": "10,x,0", "wuJScale": "2,2,2,9",
                         "camDepth": 7, "fxbefore3d": true, "mainWindow": "ui_win_main",
                         "defaultLanguage": "en", "wuJiangName": "wujiang_guanyu"})");
    // Must exist before the construction below, since that is when bad values are logged.
    LogCapture log;
    const ZevSceneType type;
    EXPECT_EQ(type.sceneName(), "city");
    EXPECT_FLOAT_EQ(type.ZevfieldOfView(), 45.5f);
    EXPECT_FLOAT_EQ(type.ZevfarClipPlane(), 300);
    EXPECT_EQ(type.Zevposition(), Vector3(1, 2.5f, -3));
    EXPECT_EQ(type.Zevrotation(), Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(type.ZevwuJPos(), Vector3(0, 0, 0));
    EXPECT_EQ(type.ZevwuJRotate(), Vector3(0, -15, 0));
    EXPECT_EQ(type.ZevwuJScale(), Vector3(2, 2, 2));
    EXPECT_TRUE(log.Contains(LogType::Error, "\"wuJPos\""));
    EXPECT_TRUE(log.Contains(LogType::Error, "\"wuJRotate\""));
    EXPECT_EQ(type.Zevdepth(), 7);
    EXPECT_TRUE(type.Zevfxbefore3d());
    EXPECT_TRUE(type.ZevisGeneralMain());
    EXPECT_EQ(type.ZevwuJiangName(), "wujiang_guanyu");
    EXPECT_EQ(type.ZevDefaultLanguage(), "en");
    // The object is not rebuilt after this, which shows that the preference is looked up at each
    // call.
    LocalPrefs::SetString("LocalLanguage", Text("zh-hant"));
    EXPECT_EQ(type.ZevDefaultLanguage(), "zh-hant"); // a stored language wins
}
} // namespace
} // namespace zev
