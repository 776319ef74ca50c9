/*
 * Checks the settings readers against small JSON texts, then checks that the shipped configuration
 * covers the keys found in the sources. A test hands its text to the fixture's Write and then
 * reads through the static Settings calls. For the coverage check, KeysTheCodeReads walks the
 * source tree and feeds each file to a KeyFinder, which recognises keys by plain text patterns,
 * not by parsing C++. A new way of reading a setting therefore needs a pattern there, or its key
 * goes unchecked. The paths are relative, so the working directory has to be the repository root.
 */
#include "core/settings.h"
#include "core/settings_testing.h"
#include "engine/base/log.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"

#include <cctype>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace zev
{
namespace
{
namespace stdfs = std::filesystem;

class SettingsTest : public SettingsFileTest
{
protected:
    SettingsTest() : SettingsFileTest("zev-settings") {}
};

TEST_F(SettingsTest, TypedGettersAnswerTheDefaultForMissingOrMistypedKeys)
{
    // The value of big is 2^32, too large for 32 bits, and 2.5 is not rounded to an integer; both
    // give GetInt's default. Conversion runs from text to number but not back: " 45 " reads as 45,
    // while the number 30 read as a string gives "d".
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
    // setlocale may reuse the buffer it returns, so the old name is copied before the locale
    // changes.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "no de_DE.UTF-8 locale";
    EXPECT_EQ(Settings::GetDouble("fs", 0), 2.5);
    // A parser that followed this locale would take the comma as the decimal point and give 2.5.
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
    // RequireInt accepts text that holds a decimal integer, so "soon" is refused for its content,
    // not for being a JSON string.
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

TEST_F(SettingsTest, BoundedNumbersAreRefusedByNameWhenOutOfRange)
{
    struct Case
    {
        const char* json;
        int64_t want;        // when accepted
        const char* refusal; // part of the error, or null
    };
    // The table is read with bounds 1 and INT64_MAX and a default of 7. It expects 1.2e1 to be
    // accepted because its value, 12, is whole, whereas 2.5 is refused. 9223372036854775808 is one
    // past INT64_MAX and has to be reported as such, not wrapped to a negative number.
    const Case cases[] = {
        {R"({})", 7, nullptr},
        {R"({"k": 12})", 12, nullptr},
        {R"({"k": " 12 "})", 12, nullptr},
        {R"({"k": 1.2e1})", 12, nullptr},
        {R"({"k": 9223372036854775807})", INT64_MAX, nullptr},
        {R"({"k": 0})", 0, "\"k\" is 0; it must be from 1 to 9223372036854775807"},
        {R"({"k": -5})", 0, "\"k\" is -5"},
        {R"({"k": 9223372036854775808})", 0, "\"k\" is past the 64-bit range"},
        {R"({"k": 1e300})", 0, "\"k\" is past the 64-bit range"},
        {R"({"k": "99999999999999999999"})", 0, "\"k\" is past the 64-bit range"},
        {R"({"k": 2.5})", 0, "\"k\" is not a whole number"},
        {R"({"k": "soon"})", 0, "\"k\" is not a whole number"},
        {R"({"k": true})", 0, "\"k\" is not a whole number"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.json);
        Write(c.json);
        const auto read = Settings::GetBoundedInt("k", 7, 1, INT64_MAX);
        // A null refusal marks a row that must be accepted; for the others want is unused.
        if (!c.refusal)
        {
            ASSERT_TRUE(read.ok());
            EXPECT_EQ(*read, c.want);
            continue;
        }
        ASSERT_FALSE(read.ok());
        EXPECT_NE(read.error().message.find(c.refusal), std::string::npos) << read.error().message;
    }
}

TEST_F(SettingsTest, AMistypedValueIsLoggedAndTakesTheDefault)
{
    Write(R"({"IsNoPay": "yes"})");
    // Has to exist before the read, since the warning is logged during GetBool.
    LogCapture log;
    EXPECT_FALSE(Settings::GetBool("IsNoPay", false));
    EXPECT_TRUE(log.Contains(LogType::Warning, "\"IsNoPay\" is not a boolean"));
}

TEST_F(SettingsTest, TextHandedOverWinsOverThePackagedFileUntilReload)
{
    Write(R"({"timeout": 10})");
    ASSERT_TRUE(Settings::UseLoadedText(R"({"timeout": 30})", "config bundle").ok());
    EXPECT_EQ(Settings::GetInt("timeout", 0), 30);
    // Valid JSON, but an array and not an object, so it is refused and the 30 from the earlier
    // text stays.
    EXPECT_FALSE(Settings::UseLoadedText("[1, 2]", "cached text").ok());
    EXPECT_EQ(Settings::GetInt("timeout", 0), 30);
    Settings::Reload();
    EXPECT_EQ(Settings::GetInt("timeout", 0), 10);
}

// The keys the code reads, found in the sources as they stand: a literal handed to a Settings
// reader, a constant named ...Setting, a literal handed to a helper of the same file that passes
// its `key` on to Settings, and the {"Key", &member} tables a file walks with such a `key`.
class KeyFinder
{
public:
    explicit KeyFinder(std::string text) : text(std::move(text)) {}

    void CollectInto(std::set<std::string>& keys) const
    {
        Constants(keys); // often in a header that does not read them itself
        if (text.find("Settings::") == std::string::npos)
            return;
        // Settings::GetString("key", ...), Settings::Has("key"), Settings::RequireInt("key")
        for (size_t at = text.find("Settings::"); at != std::string::npos; at = text.find("Settings::", at + 1))
        {
            // Skips longer names that merely end in Settings, and qualified ones such as
            // a::Settings::, where a word character or a colon comes right before the match.
            if (at > 0 && (IsWord(text[at - 1]) || text[at - 1] == ':'))
                continue;
            const size_t name = at + 10;
            const size_t open = SkipWord(name);
            const std::string_view reader(text.data() + name, open - name);
            // Literal looks right after the reader's name, so a call whose argument is a variable
            // adds nothing here; Forwarded and Walked pick up the key from two such forms.
            if (reader.starts_with("Get") || reader.starts_with("Require") || reader == "Has")
                Literal(open, '(', keys);
        }
        Forwarded(keys);
        Walked(keys);
    }

private:
    // static constexpr const char* PassPhraseSetting = "key";
    void Constants(std::set<std::string>& keys) const
    {
        // Tries each equals sign, stepping back over spaces and then over the word before them.
        // For PassPhraseSetting = "key" that word contains Setting, so key is collected; in == the
        // second sign has no word before it.
        for (size_t at = text.find('='); at != std::string::npos; at = text.find('=', at + 1))
        {
            size_t end = at;
            while (end > 0 && text[end - 1] == ' ')
                --end;
            size_t begin = end;
            while (begin > 0 && IsWord(text[begin - 1]))
                --begin;
            if (std::string_view(text.data() + begin, end - begin).find("Setting") != std::string_view::npos)
                Literal(at, '=', keys);
        }
    }

    // int32_t VersionPart(std::string_view key) { ... Settings::RequireInt(key) ... }, then VersionPart("key")
    void Forwarded(std::set<std::string>& keys) const
    {
        static constexpr std::string_view Param = "(std::string_view key)";
        for (size_t at = text.find(Param); at != std::string::npos; at = text.find(Param, at + 1))
        {
            size_t begin = at;
            while (begin > 0 && IsWord(text[begin - 1]))
                --begin;
            const std::string helper = text.substr(begin, at - begin);
            // The body is taken to end at the first closing brace, so the Settings call has to
            // come before any nested block closes.
            const std::string body = text.substr(at, text.find('}', at) - at);
            if (helper.empty() || body.find("Settings::") == std::string::npos ||
                body.find("(key") == std::string::npos)
                continue;
            // Searching for the name, the bracket and the quote together passes over the helper's
            // own definition and over calls with a variable.
            for (size_t call = text.find(helper + "(\""); call != std::string::npos;
                 call = text.find(helper + "(\"", call + 1))
                Literal(call + helper.size(), '(', keys);
        }
    }

    // const std::pair<...> keys[] = {{"key", &field}, ...}; for (const auto& [key, target] : keys)
    void Walked(std::set<std::string>& keys) const
    {
        // The loop header is the sign that the file has such a table; without it, braces around a
        // literal are ignored, as they may be ordinary data.
        if (text.find("for (const auto& [key,") != std::string::npos)
            for (size_t at = text.find("{\""); at != std::string::npos; at = text.find("{\"", at + 1))
            {
                const size_t close = text.find('"', at + 2);
                // Compares four characters: quote, comma, space, ampersand. {"timeout", &x} adds
                // timeout, while {"a", 1} does not match.
                if (close != std::string::npos && text.compare(close, 4, "\", &") == 0)
                    keys.insert(text.substr(at + 2, close - at - 2));
            }
    }

    // The cast matters because std::isalnum has undefined behaviour for a negative char, which a
    // non-ASCII byte can be.
    static bool IsWord(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
    size_t SkipWord(size_t at) const
    {
        while (at < text.size() && IsWord(text[at]))
            ++at;
        return at;
    }
    // The text literal right after `lead` at `at` (spaces allowed around it).
    void Literal(size_t at, char lead, std::set<std::string>& keys) const
    {
        if (at >= text.size() || text[at] != lead)
            return;
        size_t open = at + 1;
        while (open < text.size() && text[open] == ' ')
            ++open;
        if (open >= text.size() || text[open] != '"')
            return;
        // An empty literal is skipped: close would then be open + 1.
        const size_t close = text.find('"', open + 1);
        if (close != std::string::npos && close > open + 1)
            keys.insert(text.substr(open + 1, close - open - 1));
    }

    std::string text;
};

std::set<std::string> KeysTheCodeReads()
{
    std::set<std::string> keys;
    for (const char* root : {"src", "tools"})
        for (const auto& entry : stdfs::recursive_directory_iterator(root))
        {
            const auto ext = entry.path().extension();
            const std::string name = entry.path().filename().string();
            // Test files read made-up keys such as "missing", which the shipped configuration has
            // no reason to hold.
            if ((ext != ".cpp" && ext != ".h") || name.find("_test.") != std::string::npos)
                continue;
            KeyFinder(Fs::ReadAllText(entry.path()).value_or("")).CollectInto(keys);
        }
    return keys;
}

TEST_F(SettingsTest, TheShippedConfigurationHoldsEveryKeyTheCodeReads)
{
    // This read comes before the source walk, so a wrong working directory fails here with a hint,
    // where recursive_directory_iterator would throw on an absent folder.
    const auto shipped = Fs::ReadAllText("res/config/localconfig.json");
    ASSERT_TRUE(shipped) << "run from the repository root";
    Write(*shipped);
    const auto keys = KeysTheCodeReads();
    // The finder itself must see the kinds of reads there are.
    for (const char* known : {"timeout", "MaxReplyBytes", "windowInitTimeout", "PbFilePassPhrase", "LocalPrefsKeys",
                              "SessionKeyPrefix", "PasswordSalt", "MainVersion"})
        EXPECT_TRUE(keys.contains(known)) << known;
    // EXPECT, not ASSERT, so one run lists all the missing keys.
    for (const auto& key : keys)
        EXPECT_TRUE(Settings::Has(key)) << "res/config/localconfig.json lacks \"" << key << "\"";
}

TEST_F(SettingsTest, TheShippedConfigurationHoldsTheDataKeys)
{
    const auto shipped = Fs::ReadAllText("res/config/localconfig.json");
    ASSERT_TRUE(shipped);
    Write(*shipped);
    EXPECT_EQ(Settings::GetString("PbFilePassPhrase", ""), "RBNVTX81k49q%");
    // From here on lengths are compared, not the texts; size counts bytes.
    EXPECT_EQ(Settings::GetString("LocalPrefsPrivateKey", "").size(), 20u);
    const auto keys = Settings::GetStringList("LocalPrefsKeys", {});
    ASSERT_EQ(keys.size(), 3u);
    for (const auto& key : keys)
        EXPECT_EQ(key.size(), 16u);
}
} // namespace
} // namespace zev
