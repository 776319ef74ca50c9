// A script's texts in the player's language: the lookup it calls, and the shipped scripts' keys in both languages.
#include "engine/platform/fs.h"
#include "gamedata/tables/localization.h"
#include "scripting/scripting_testing.h"

#include <filesystem>
#include <regex>
#include <set>
#include <string>

namespace zev
{
namespace
{
// Replaces the language files with two small in-memory languages, so the expected texts don't
// depend on the shipped ones.
class ScriptTextsTest : public testing::ScriptingTest
{
protected:
    void SetUp() override
    {
        engine.CreateObject("Localization").AddComponent<Localization>();
        Localization::SetLanguageSource(
            [](std::string_view language) -> std::optional<std::vector<uint8_t>>
            {
                if (language == "en")
                    return Bytes("legion_hunt = Legion Hunt\nlegion_of = Legion {0}\n");
                if (language == "zh-hans")
                    return Bytes("legion_hunt = 军团狩猎\nlegion_of = 军团 {0}\n");
                // Any other language has no data.
                return std::nullopt;
            });
    }
    // The source is static state and would otherwise go on serving these texts to later tests.
    void TearDown() override { Localization::SetLanguageSource({}); }
};

TEST_F(ScriptTextsTest, AScriptReadsAKeysTextInTheLanguageLoadedLast)
{
    // The same script runs under both languages, so only the loaded language can change the
    // result. The {0} comes through unfilled, as Get returns the text as stored.
    const std::string ask = "return Localization.Get('legion_hunt') .. '|' .. Localization.Get('legion_of')";
    Localization::instance()->LoadLanguage(Text("en"));
    EXPECT_EQ(Eval(ask), "Legion Hunt|Legion {0}");
    Localization::instance()->LoadLanguage(Text("zh-hans"));
    EXPECT_EQ(Eval(ask), "军团狩猎|军团 {0}");
}

TEST_F(ScriptTextsTest, AKeyWithoutATextReadsAsTheKeyAndAWrongArgumentRaises)
{
    Localization::instance()->LoadLanguage(Text("en"));
    EXPECT_EQ(Eval("return Localization.Get('no_such_key')"), "no_such_key");
    // Get has a single form, taking one string, so nil matches no overload and the call raises.
    // Searching with rfind from position 0 accepts the prefix only at the very start.
    EXPECT_EQ(Eval("return Localization.Get(nil)").rfind("error: ", 0), 0U);
}

// A key that a shipped script asks and a language lacks shows the raw key; a placeholder one language drops loses
// the value the script puts there.
TEST(ShippedScriptTexts, EveryKeyAScriptAsksHasATextInBothLanguagesWithTheSamePlaceholders)
{
    // The res paths are relative, so the working directory has to be the one that contains res.
    const auto en = Localization::ParseLanguage(*Fs::ReadAllBytes("res/lang/en.txt"));
    const auto zh = Localization::ParseLanguage(*Fs::ReadAllBytes("res/lang/zh-hans.txt"));
    // Captures the key of a call with a double-quoted literal, such as
    // Localization.Get("accumulate_title"). Single-quoted keys and keys built at run time are not
    // collected.
    const std::regex asked(R"re(Localization\.Get\("([^"]+)"\))re");
    const std::regex placeholder(R"(\{[0-9]+\})");
    // A set ignores order and repetition, so "{1} of {0}" and "{0}: {1}, {0}" count as equal, as
    // translations may reorder their values.
    auto placeholders = [&](const std::string& text)
    {
        std::set<std::string> found;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
            found.insert(it->str());
        return found;
    };
    std::set<std::string> keys;
    for (const auto& entry : std::filesystem::directory_iterator("res/packs/lua"))
    {
        const auto text = Fs::ReadAllText(entry.path());
        ASSERT_TRUE(text) << entry.path();
        for (auto it = std::sregex_iterator(text->begin(), text->end(), asked); it != std::sregex_iterator(); ++it)
            keys.insert((*it)[1].str());
    }
    ASSERT_TRUE(keys.contains("accumulate_title")); // the scan reads the scripts at all
    for (const std::string& key : keys)
    {
        // Names the key in any failure below, which would otherwise not tell which one was being
        // checked.
        SCOPED_TRACE(key);
        // Both checks must come before the at() calls, which throw for an absent key.
        ASSERT_TRUE(en.contains(key));
        ASSERT_TRUE(zh.contains(key));
        EXPECT_EQ(placeholders(en.at(key)), placeholders(zh.at(key)));
    }
}
} // namespace
} // namespace zev
