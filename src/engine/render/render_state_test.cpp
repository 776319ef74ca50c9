/*
 * Tests the layer table, the quality level, the shader table and the global shader state. Two
 * kinds of rule recur: refused input must log an error and leave the old value, and state set
 * under one Engine must be gone under the next. For the second kind, the first Engine lives in an
 * inner block, so it has ended before the next is built.
 */
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "engine/render/layer_mask.h"
#include "engine/render/quality_settings.h"
#include "engine/render/shader.h"
#include "testing/scoped_data_root.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
TEST(LayerMaskTest, NamesAndNumbersOfTheLayerTableMatchBothWays)
{
    struct Case
    {
        std::string_view name;
        int32_t layer;
    };
    constexpr Case cases[] = {{"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4},
                              {"UILayer", 5}, {"Body", 11},         {"Body1", 12},         {"SWeapon", 24},
                              {"Ground", 25}, {"SDefault", 26},     {"SysNotice", 27},     {"WuJiang", 23}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer);
        EXPECT_EQ(LayerMask::LayerToName(c.layer), c.name);
    }
    EXPECT_EQ(LayerMask::NameToLayer("body"), -1); // exact case
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    // Layer 3 has no name, and that reads back as an empty string.
    EXPECT_EQ(LayerMask::LayerToName(3), "");
}

TEST(QualitySettingsTest, KeepsTheLevelAndTheExpensiveFlagPerEngine)
{
    {
        Engine engine;
        EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
        QualitySettings::SetQualityLevel(3, false);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
        EXPECT_FALSE(QualitySettings::lastAppliedExpensiveChanges());
        // Opened just before the refused call, so the count of 1 covers that call alone.
        LogCapture log;
        QualitySettings::SetQualityLevel(-1);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
        EXPECT_EQ(log.Count(LogType::Error), 1);
    }
    Engine next;
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
}

TEST(ShaderTest, FindsShadersOfTheTableFileAndNullForAnUnknownName)
{
    // The data root and the file must be in place before the first Find, because the table is read
    // from disk once per engine and a missing file is not tried again.
    ScopedDataRoot root{"zev-shaders"};
    ASSERT_TRUE(Fs::CreateDirs(Paths::Packaged() / "engine"));
    ASSERT_TRUE(Fs::WriteAllText(Paths::Packaged() / "engine" / "shaders.json",
                                 R"({"shaders":[{"name":"Zev/Unlit","renderQueue":2000,"properties":["_MainTex"]},
                                                {"name":"Zev/Additive","renderQueue":3000}]})"));
    Engine engine;
    const auto unlit = Shader::Find("Zev/Unlit");
    ASSERT_NE(unlit, nullptr);
    EXPECT_EQ(unlit->renderQueue, 2000);
    EXPECT_EQ(unlit->properties, std::vector<std::string>{"_MainTex"});
    EXPECT_EQ(Shader::Find("Zev/Additive")->renderQueue, 3000);
    // The lookup compares exact bytes, so a change of case makes the name unknown.
    EXPECT_EQ(Shader::Find("zev/unlit"), nullptr);
    EXPECT_EQ(Shader::Find("Nothing"), nullptr);
}

TEST(ShaderTest, ARefusedTableLeavesTheOldOne)
{
    Engine engine;
    // This entry leaves out renderQueue, so the last check of the test sees the default of 2000.
    ASSERT_TRUE(Shader::UseTable(R"({"shaders":[{"name":"A"}]})"));
    LogCapture log;
    // An entry without a name refuses the whole text, even though it is valid JSON.
    EXPECT_FALSE(Shader::UseTable(R"({"shaders":[{"renderQueue":1}]})"));
    EXPECT_FALSE(Shader::UseTable("not json"));
    EXPECT_EQ(log.Count(LogType::Error), 2);
    EXPECT_EQ(Shader::Names(), std::vector<std::string>{"A"});
    EXPECT_EQ(Shader::Find("A")->renderQueue, 2000);
}

TEST(ShaderTest, GlobalKeywordsFloatsAndWarmUpsEndWithTheirEngine)
{
    {
        Engine engine;
        Shader::EnableKeyword("FOG_ON");
        // Disabling a keyword that was not enabled is allowed and changes nothing.
        Shader::DisableKeyword("FOG_OFF");
        Shader::SetGlobalFloat("_FogStart", 12.5f);
        Shader::WarmupAllShaders();
        EXPECT_TRUE(Shader::IsKeywordEnabled("FOG_ON"));
        EXPECT_FALSE(Shader::IsKeywordEnabled("FOG_OFF"));
        EXPECT_EQ(Shader::GetGlobalFloat("_FogStart"), 12.5f);
        EXPECT_EQ(Shader::warmupCount(), 1);
        Shader::DisableKeyword("FOG_ON");
        EXPECT_FALSE(Shader::IsKeywordEnabled("FOG_ON"));
        // Enabled again so that the keyword is set when the engine ends; otherwise the check under
        // the next engine would pass even if nothing were reset.
        Shader::EnableKeyword("FOG_ON");
    }
    Engine next;
    EXPECT_FALSE(Shader::IsKeywordEnabled("FOG_ON"));
    EXPECT_EQ(Shader::GetGlobalFloat("_FogStart"), 0.0f);
    EXPECT_EQ(Shader::warmupCount(), 0);
}
} // namespace
} // namespace zev
