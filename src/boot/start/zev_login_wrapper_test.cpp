/*
 * Checks the login form's rules and the password's way from typed text to stored credential. The
 * digest tests copy the repository's configuration into a scoped data root, so the salt comes
 * through Settings as it does in the program. The form test gives FirstFormFailure inputs with
 * more than one mistake to pin down the order of its checks, then shows which names are left to
 * the word filter. The last test saves a digest, reads it back, and replaces the stored value with
 * ones that cannot be opened.
 */
#include "boot/start/login_credentials.h"
#include "boot/start/zev_login_wrapper.h"
#include "core/crypto/session_keys.h"
#include "core/settings.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/prefs/local_prefs.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "gamedata/tables/zev_word_filter.h"
#include "testing/scoped_data_root.h"

#include <gtest/gtest.h>
#include <string>

namespace zev
{
namespace
{
TEST(ZevMd5PwdTest, DigestsTheUtf8BytesWithTheLoginSalt)
{
    // The repository's configuration carries the login salt.
    ScopedDataRoot root("zev-pwd");
    ASSERT_TRUE(Fs::CreateDirs(Paths::Packaged() / "config"));
    const auto text = Fs::ReadAllText("res/config/localconfig.json");
    ASSERT_TRUE(text);
    // The file has to be in the scoped root before Settings::Reload; the assertion on the salt
    // then proves that the copy was read, as its fallback there is empty.
    ASSERT_TRUE(Fs::WriteAllText(Paths::Packaged() / "config/localconfig.json", *text));
    Settings::Reload();
    ASSERT_EQ(Settings::GetString("PasswordSalt", ""), "#k8Q!");
    EXPECT_EQ(ZevMd5Pwd("abc").str(), "6d2d6a09e7cc8a6f2093acc97408e47c");
    // The 32 digits are encoded as text, not as the 16 bytes they stand for, which gives 44 Base64
    // characters including one padding sign.
    const auto bytes = PasswordBytes(ZevMd5Pwd("abc"));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "NmQyZDZhMDllN2NjOGE2ZjIwOTNhY2M5NzQwOGU0N2M=");
    // "ä" is two bytes in UTF-8: its digest is that of those bytes, not of one Latin-1 byte.
    EXPECT_EQ(ZevMd5Pwd("p\xC3\xA4ss").str(), PasswordDigest("p\xC3\xA4ss", "#k8Q!"));
    EXPECT_NE(ZevMd5Pwd("p\xC3\xA4ss").str(), PasswordDigest("p\xE4ss", "#k8Q!"));
    Settings::Reload();
}

TEST(ZevAccountValidatorTest, RefusesTheTenCharactersAndNothingElse)
{
    // Looping over the validator's own array means a character added there is tested without a
    // change here.
    for (std::string_view c : ZevAccountValidator::ZevuncludeChar)
    {
        SCOPED_TRACE(std::string(c));
        EXPECT_FALSE(ZevAccountValidator::ZevIsValidAccount(Text("ab" + std::string(c) + "cd")));
    }
    // The empty name passes because this rule looks at characters only; FirstFormFailure reports
    // emptiness separately.
    for (const char* fine : {"zhao-yun", "zhao,yun", "zhao_yun", "\xE8\xB5\xB5\xE4\xBA\x91", ""})
        EXPECT_TRUE(ZevAccountValidator::ZevIsValidAccount(Text(fine))) << fine;
}

TEST(ZevAccountValidatorTest, FormChecksRunInOrderAndTheFirstFailureWins)
{
    // 32 units is the longest accepted length, so adding one more character gives the shortest
    // password that is too long.
    const std::string pwd32(32, 'p');
    const std::string outsideBmp = "\xF0\x9F\x98\x80"; // one character, two UTF-16 units
    struct Case
    {
        std::string account;
        std::string password;
        std::string repeated;
        const char* want; // null: passes
    };
    // Several rows break two rules at once: "a" with password "p" must report the password,
    // because its length is checked before the account's. In the last two rows a single character
    // outside the BMP counts as two units and so meets the minimum, as an account and then as a
    // password.
    const Case cases[] = {
        {"", "", "", "NullAccount"},          {"ab", "", "", "NullSecret"},
        {"a", "p", "p", "ShortSecret"},       {"a", pwd32 + "p", pwd32 + "p", "ShortSecret"},
        {"a", pwd32, pwd32, "ShortAccount"},  {std::string(33, 'a'), "pp", "pp", "ShortAccount"},
        {"a#", "pp", "pp", "InvalidAccount"}, {"ab", "pp", "pq", "NotMacthPassword"},
        {"ab", pwd32, pwd32, nullptr},        {"a,b", "pp", "pp", nullptr}, // the comma is the word filter's
        {outsideBmp, "pp", "pp", nullptr},    {"a", outsideBmp, outsideBmp, "ShortAccount"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.account + " / " + c.password);
        const Text failed = ZevAccountValidator::FirstFormFailure(Text(c.account), Text(c.password), Text(c.repeated));
        if (c.want)
            EXPECT_EQ(failed.str(), c.want);
        else
            EXPECT_TRUE(failed.IsNull()) << failed.str();
    }
    // The stand-alone table root holds one forbidden word, so the expectations below do not depend
    // on the shipped word list. "a,b", which passed the form checks above, is refused here.
    ResTableContainer::SetRootLoader(
        [](std::string_view, bool) {
            return testing::MakeRoot({{"dirtyWords", {{"index", {"traitor"}}}}});
        });
    ResTableContainer::UnloadAll();
    ZevWordFilter::ResetStatics();
    EXPECT_FALSE(ZevWordFilter::IsValid("a,b"));
    EXPECT_FALSE(ZevWordFilter::IsValid("traitor1"));
    EXPECT_TRUE(ZevWordFilter::IsValid("ab"));
    // Dropping the tables and resetting the filter keeps the fake word from reaching later tests.
    testing::DropTables();
    ZevWordFilter::ResetStatics();
}

TEST(LoginCredentialsTest, KeepsTheDigestSealedAndForgetsOneThatDoesNotOpen)
{
    ScopedDataRoot root("zev-cred");
    LocalPlayerData::SetCurrentUser("34");
    const Text digest = ZevMd5Pwd("abc");
    LoginCredentials::Save("zhaoyun", digest);
    EXPECT_EQ(LoginCredentials::Account().str(), "zhaoyun");
    EXPECT_EQ(LoginCredentials::Digest(), digest);
    const std::string stored = LocalPlayerData::GetString("Password");
    // The digest must not appear in the stored preference, not even as part of a longer value.
    EXPECT_EQ(stored.find(digest.str()), std::string::npos);

    // A clear digest of an older build, or one sealed under another key, reads as empty and is deleted.
    for (const std::string& foreign : {digest.str(), std::string("AQIDBAUGBwgJCgsMDQ4PEBESExQVFhcYGRob")})
    {
        // Overwriting the preference directly bypasses the sealing in Save. Reading must both
        // return empty and remove the key, so the bad value is not tried again.
        LocalPlayerData::SetString("Password", Text(foreign));
        EXPECT_EQ(LoginCredentials::Digest().str(), "");
        EXPECT_FALSE(LocalPlayerData::HasKey("Password"));
    }
    LoginCredentials::Save("", "");
    EXPECT_EQ(LoginCredentials::Digest().str(), "");
}
} // namespace
} // namespace zev
