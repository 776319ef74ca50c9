/*
 * Exercises the checked preferences and the per-player layer above them, with fixed salt settings
 * so that the digests are predictable. Most tests write through the checked layer, then alter
 * single entries of the raw store and see whether a read still answers the value or falls back.
 * User and zone are static state that outlives a test: the fixture resets the zone, while tests
 * that depend on a user set or load one themselves.
 */
#include "core/settings.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "engine/prefs/prefs_store.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/prefs/local_prefs.h"
#include "testing/scoped_data_root.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace zev
{
namespace
{
namespace stdfs = std::filesystem;

// Salt constants of the fixture, so the check value can be computed apart from the code.
constexpr const char* FixtureConfig = R"({"LocalPrefsPrivateKey": "ABCDEFGHIJKLMNOPQRST",
    "LocalPrefsKeys": ["aaaaaaaaaaaaaaaa", "bbbbbbbbbbbbbbbb", "cccccccccccccccc"]})";

// GoogleTest builds a new fixture object per test, so the data root member exists before SetUp
// writes the settings file and is destroyed after TearDown.
class LocalPrefsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Fs::CreateDirs(Paths::Packaged() / "config"));
        ASSERT_TRUE(Fs::WriteAllText(Paths::Packaged() / Settings::FileName, FixtureConfig));
        // Must follow the write, so that the settings are read from the fixture's file.
        Settings::Reload();
        LocalPlayerData::SetCurrentZoneName("");
    }
    void TearDown() override { Settings::Reload(); }
    ScopedDataRoot data{"zev-localprefs"};
};

TEST_F(LocalPrefsTest, CheckValueMatchesTheDigestOfKeyTypeAndSalt)
{
    // md5("LASTZONE_Int32_ABCDEFGHIJKLMNOPQRST_" + key i), computed outside this program.
    const char* expected[] = {"9b73ce692d8d725637cf8d88441b83ea", "5721be5db802b7c0191779bac81c7749",
                              "e986cd705c2908636b40d09627941ebc"};
    LocalPrefs::SetInt("LASTZONE", 3);
    // The index is random, so the expected digest is picked by what was stored. The fallback of -1
    // makes a missing entry fail the next line, before it could index the array.
    const int32_t index = Prefs::GetInt("LASTZONE_used_key", -1);
    ASSERT_GE(index, 0);
    ASSERT_LE(index, 2);
    EXPECT_EQ(Prefs::GetString("LASTZONE_encryption_check"), expected[index]);
    EXPECT_EQ(Prefs::GetInt("LASTZONE"), 3);
    // Covers all three keys, whichever one the write happened to draw.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(LocalPrefs::CheckValue("LASTZONE", "Int32", i), expected[i]);
    EXPECT_EQ(LocalPrefs::CheckValue("LASTZONE", "Int32", 3), "");
}

TEST_F(LocalPrefsTest, AValueWithoutAValidCheckReadsAsTheDefault)
{
    LocalPrefs::SetInt("k", 5);
    EXPECT_EQ(LocalPrefs::GetInt("k", 7), 5);
    // The stored digest was made with the integer tag, so recomputing it with the string or float
    // tag gives another one.
    EXPECT_EQ(LocalPrefs::GetString("k", "d"), "d"); // another type
    EXPECT_EQ(LocalPrefs::GetFloat("k", 1.5f), 1.5f);

    Prefs::SetInt("k", 9); // the value alone changed: the check binds key and type only
    EXPECT_EQ(LocalPrefs::GetInt("k", 7), 9);

    // 3 and -1 lie just outside the accepted range of 0 to 2.
    Prefs::SetInt("k_used_key", 3);
    EXPECT_EQ(LocalPrefs::GetInt("k", 7), 7);
    Prefs::SetInt("k_used_key", -1);
    EXPECT_EQ(LocalPrefs::GetInt("k", 7), 7);

    // Writing again restores both companions, so the missing digest is the only reason for the
    // next fallback.
    LocalPrefs::SetInt("k", 5);
    Prefs::DeleteKey("k_encryption_check");
    EXPECT_EQ(LocalPrefs::GetInt("k", 7), 7);

    LocalPrefs::SetInt("k", 5);
    LocalPrefs::DeleteKey("k");
    EXPECT_FALSE(Prefs::HasKey("k"));
    EXPECT_FALSE(Prefs::HasKey("k_encryption_check"));
    EXPECT_FALSE(Prefs::HasKey("k_used_key"));
    EXPECT_EQ(LocalPrefs::GetInt("k", 7), 7);

    Prefs::SetInt("foreign", 4); // written without companions
    EXPECT_EQ(LocalPrefs::GetInt("foreign", 7), 7);
    EXPECT_EQ(LocalPrefs::GetString("never"), "");
}

TEST_F(LocalPrefsTest, TheCheckFollowsTheStoredIndex)
{
    LocalPrefs::SetString("s", "v");
    for (int32_t i = 0; i < 3; ++i)
    {
        Prefs::SetInt("s_used_key", i);
        Prefs::SetString("s_encryption_check", LocalPrefs::CheckValue("s", "String", i));
        EXPECT_EQ(LocalPrefs::GetString("s", "d"), "v");
        // The digest stays that of key i while the index moves on, wrapping from 2 to 0; the keys
        // differ, so the check fails.
        Prefs::SetInt("s_used_key", (i + 1) % 3);
        EXPECT_EQ(LocalPrefs::GetString("s", "d"), "d");
    }
}

TEST_F(LocalPrefsTest, BooleansFloatsStringsAndObjects)
{
    LocalPrefs::SetBool("b", true);
    EXPECT_EQ(Prefs::GetInt("b"), 1);
    EXPECT_TRUE(LocalPrefs::GetBool("b"));
    // The companions stay valid, so the check passes and the answer comes from comparing 2 with 1.
    // That is why it is false and not the default of true.
    Prefs::SetInt("b", 2);
    EXPECT_FALSE(LocalPrefs::GetBool("b", true));

    LocalPrefs::SetFloat("f", 0.1f);
    EXPECT_EQ(LocalPrefs::GetFloat("f"), 0.1f);
    LocalPrefs::SetString("null", Text());
    // The null text was stored as an empty one with a valid check, so the default "d" is not used.
    EXPECT_EQ(LocalPrefs::GetString("null", "d"), "");

    LocalPrefs::SetObj("o", nlohmann::json{{"id", 12}});
    nlohmann::json obj;
    ASSERT_TRUE(LocalPrefs::GetObj("o", obj));
    EXPECT_EQ(obj["id"], 12);
    // Written with the same string tag as an object, so the check passes and only the parsing
    // fails. obj still holds the id from the read above, which shows that a failure resets it.
    LocalPrefs::SetString("o", "{broken");
    EXPECT_FALSE(LocalPrefs::GetObj("o", obj));
    EXPECT_TRUE(obj.is_null());
}

TEST_F(LocalPrefsTest, CheckedValuesSurviveARestart)
{
    LocalPrefs::SetInt("mainVersion", 2);
    LocalPrefs::SetString("LocalLanguage", "zh");
    LocalPrefs::SaveToDisk();
    // Stands in for the restart, after the save. The fallbacks below, -1 and the empty text,
    // differ from the stored values, so a lost entry would show.
    Prefs::Close();
    EXPECT_EQ(LocalPrefs::GetInt("mainVersion", -1), 2);
    EXPECT_EQ(LocalPrefs::GetString("LocalLanguage"), "zh");
}

TEST_F(LocalPrefsTest, PlayerKeysCarryTheUserAndOnceChosenTheZone)
{
    LocalPlayerData::SetCurrentUser("U");
    EXPECT_EQ(LocalPlayerData::GetKey("X"), "U_X");
    LocalPlayerData::SetInt("X", 1);
    EXPECT_TRUE(Prefs::HasKey("U_X"));

    LocalPlayerData::SetCurrentZoneName("Z");
    EXPECT_EQ(LocalPlayerData::GetKey("X"), "U_Z_X");
    // The value 1 lives under "U_X"; with the zone set the lookup goes to "U_Z_X", which does not
    // exist yet, so the caller's 9 is answered.
    EXPECT_EQ(LocalPlayerData::GetInt("X", 9), 9);
    LocalPlayerData::SetInt("X", 2);
    EXPECT_TRUE(Prefs::HasKey("U_Z_X"));
    EXPECT_EQ(LocalPlayerData::GetInt("X", 9), 2);

    LocalPlayerData::SetCurrentZoneName(Text());
    // Without the zone the key is "U_X" again, and its 1 was not touched by the 2 written for the
    // zone.
    EXPECT_EQ(LocalPlayerData::GetInt("X", 9), 1);
    LocalPlayerData::DeleteKey("X");
    EXPECT_FALSE(Prefs::HasKey("U_X_encryption_check"));

    LocalPlayerData::SetCurrentUser("");
    // An empty user still leaves its separator in the key.
    EXPECT_EQ(LocalPlayerData::GetKey("X"), "_X");
}

TEST_F(LocalPrefsTest, ACallersDefaultAppliesOnlyToAnAbsentKey)
{
    LocalPlayerData::SetCurrentUser("U");
    Prefs::SetInt("U_flag", 1); // present, but without its check
    // The key exists, so the failing check answers the type's own false and the caller's true is
    // ignored.
    EXPECT_FALSE(LocalPlayerData::GetBool("flag", true));
    EXPECT_TRUE(LocalPlayerData::GetBool("absent", true));
    EXPECT_EQ(LocalPlayerData::GetString("absent", "d"), "d");
}

TEST_F(LocalPrefsTest, LoadsTheRememberedUserOnlyWhenItsCheckPasses)
{
    EXPECT_FALSE(LocalPlayerData::LoadCurrentUser());
    EXPECT_EQ(LocalPlayerData::CurrentUserName(), "");
    LocalPlayerData::SetCurrentUser("liubei");
    EXPECT_TRUE(LocalPlayerData::LoadCurrentUser());
    EXPECT_EQ(LocalPlayerData::CurrentUserName(), "liubei");
    // Breaks only the digest; the stored name is unchanged. The failed load must also empty the
    // name held in memory, which was set by the load before.
    Prefs::SetString("currentUser_encryption_check", "0");
    EXPECT_FALSE(LocalPlayerData::LoadCurrentUser());
    EXPECT_EQ(LocalPlayerData::CurrentUserName(), "");
}
} // namespace
} // namespace zev
