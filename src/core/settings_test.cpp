#include "core/settings.h"
#include "engine/base/log.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "testing/scoped_data_root.h"

#include <clocale>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace zev
{
namespace
{
namespace stdfs = std::filesystem;

class SettingsTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(Fs::CreateDirs(Paths::Packaged() / "config")); }
    void TearDown() override { Settings::Reload(); }
    void Write(std::string_view json)
    {
        ASSERT_TRUE(Fs::WriteAllText(Paths::Packaged() / Settings::FileName, json));
        Settings::Reload();
    }
    ScopedDataRoot data{"zev-settings"};
};

TEST_F(SettingsTest, TypedGettersAnswerTheDefaultForMissingOrMistypedKeys)
{
    Write(R"({"s": "text", "n": 30, "ns": " 45 ", "big": 4294967296, "f": 2.5, "fs": "2.5", "b": true,
              "list": ["a", "b"], "mixed": ["a", 1]})");
    EXPECT_EQ(Settings::GetString("s", "d"), "text");
    EXPECT_EQ(Settings::GetString("n", "d"), "d");
    EXPECT_EQ(Settings::GetInt("n", -1), 30);
    EXPECT_EQ(Settings::GetInt("ns", -1), 45);
    EXPECT_EQ(Settings::GetInt("big", -1), -1);
    EXPECT_EQ(Settings::GetInt("f", -1), -1);
    EXPECT_EQ(Settings::GetInt("s", -1), -1);
    EXPECT_EQ(Settings::GetDouble("f", 0), 2.5);
    EXPECT_EQ(Settings::GetBool("b", false), true);
    EXPECT_EQ(Settings::GetBool("n", false), false);
    EXPECT_EQ(Settings::GetStringList("list", {}), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Settings::GetStringList("mixed", {"d"}), (std::vector<std::string>{"d"}));
    EXPECT_FALSE(Settings::Has("missing"));
    EXPECT_EQ(Settings::GetInt("missing", 7), 7);
}

TEST_F(SettingsTest, NumberTextsParseTheSameUnderAGermanLocale)
{
    Write(R"({"fs": "2.5", "comma": "2,5"})");
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "no de_DE.UTF-8 locale";
    EXPECT_EQ(Settings::GetDouble("fs", 0), 2.5);
    EXPECT_EQ(Settings::GetDouble("comma", -1), -1);
    std::setlocale(LC_ALL, previous.c_str());
}

TEST_F(SettingsTest, ABrokenOrMissingFileGivesDefaultsAndALog)
{
    LogCapture log;
    Write("{ not json");
    EXPECT_EQ(Settings::GetString("s", "d"), "d");
    EXPECT_TRUE(log.Contains(LogType::Error, "not a JSON object"));
    stdfs::remove(Paths::Packaged() / Settings::FileName);
    Settings::Reload();
    EXPECT_EQ(Settings::GetInt("n", 3), 3);
}

TEST_F(SettingsTest, RequiredKeysNameTheMissingOrMistypedKey)
{
    Write(R"({"timeout": "soon", "LoginURL": "http://127.0.0.1:1/", "volume": 0.5, "flag": true})");
    const auto missing = Settings::RequireInt("waitSec");
    ASSERT_FALSE(missing.ok());
    EXPECT_NE(missing.error().message.find("\"waitSec\""), std::string::npos);
    const auto mistyped = Settings::RequireInt("timeout");
    ASSERT_FALSE(mistyped.ok());
    EXPECT_NE(mistyped.error().message.find("\"timeout\" is not a 32-bit integer"), std::string::npos);
    EXPECT_EQ(Settings::RequireString("LoginURL").value(), "http://127.0.0.1:1/");
    EXPECT_EQ(Settings::RequireDouble("volume").value(), 0.5);
    EXPECT_TRUE(Settings::RequireBool("flag").value());
    EXPECT_FALSE(Settings::RequireBool("volume").ok());
}

TEST_F(SettingsTest, AMistypedValueIsLoggedAndTakesTheDefault)
{
    Write(R"({"IsNoPay": "yes"})");
    LogCapture log;
    EXPECT_FALSE(Settings::GetBool("IsNoPay", false));
    EXPECT_TRUE(log.Contains(LogType::Warning, "\"IsNoPay\" is not a boolean"));
}

TEST_F(SettingsTest, TextHandedOverWinsOverThePackagedFileUntilReload)
{
    Write(R"({"timeout": 10})");
    ASSERT_TRUE(Settings::UseLoadedText(R"({"timeout": 30})", "config bundle").ok());
    EXPECT_EQ(Settings::GetInt("timeout", 0), 30);
    EXPECT_FALSE(Settings::UseLoadedText("[1, 2]", "cached text").ok());
    EXPECT_EQ(Settings::GetInt("timeout", 0), 30);
    Settings::Reload();
    EXPECT_EQ(Settings::GetInt("timeout", 0), 10);
}

TEST_F(SettingsTest, TheShippedConfigurationHoldsTheDataKeys)
{
    const auto shipped = Fs::ReadAllText("res/config/localconfig.json");
    ASSERT_TRUE(shipped);
    Write(*shipped);
    EXPECT_EQ(Settings::GetString("PbFilePassPhrase", ""), "RBNVTX81k49q%");
    EXPECT_EQ(Settings::GetString("LocalPrefsPrivateKey", "").size(), 20u);
    const auto keys = Settings::GetStringList("LocalPrefsKeys", {});
    ASSERT_EQ(keys.size(), 3u);
    for (const auto& key : keys)
        EXPECT_EQ(key.size(), 16u);
}
} // namespace
} // namespace zev
