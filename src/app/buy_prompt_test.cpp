#include "engine/platform/fs.h"
#include "gamedata/tables/localization.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <regex>
#include <string>
#include <unordered_map>
#include <vector>

namespace zev
{
namespace
{
/// A prompt the program titles "BuyTitle": where it is, and the key of its text when the call names one.
struct BuyPrompt
{
    std::string where;
    std::string textKey; ///< empty: the text is computed by the caller
};

/// Every "BuyTitle" prompt of the program's sources, tests excluded, with the text key that the call gives next.
std::vector<BuyPrompt> BuyPrompts()
{
    const std::regex title(R"re(Loc\("BuyTitle"\))re"); // kit::Loc, PayLoc
    const std::regex text(R"re(^\s*,\s*(?:\w+::)?\w*Loc(?:Format)?\("([A-Za-z0-9_]+)")re");
    std::vector<BuyPrompt> prompts;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("src"))
    {
        const std::string file = entry.path().filename().string();
        if (entry.path().extension() != ".cpp" || file.ends_with("_test.cpp"))
            continue;
        std::ifstream in(entry.path());
        const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (auto it = std::sregex_iterator(source.begin(), source.end(), title); it != std::sregex_iterator(); ++it)
        {
            const std::size_t after = static_cast<std::size_t>(it->position() + it->length());
            const std::string rest = source.substr(after, 200);
            std::smatch key;
            BuyPrompt prompt{entry.path().string(), {}};
            if (std::regex_search(rest, key, text))
                prompt.textKey = key[1].str();
            prompts.push_back(std::move(prompt));
        }
    }
    return prompts;
}

std::unordered_map<std::string, std::string> LanguageFile(const std::string& language)
{
    auto bytes = Fs::ReadAllBytes("res/lang/" + language + ".txt");
    EXPECT_TRUE(bytes) << language;
    return bytes ? Localization::ParseLanguage(*bytes) : std::unordered_map<std::string, std::string>();
}

// The purchase prompts share one title: above a question of cost ("Buy one more place? (costs 100)") as above a
// shortage that offers gold, so the title names the purchase and says nothing of a shortage; and each prompt's text
// resolves in both languages, since a prompt shows its key otherwise.
TEST(BuyPromptTest, EveryPurchasePromptIsTitledAsAPurchaseAndItsTextResolvesInBothLanguages)
{
    // The tests run from the repository's root.
    const std::vector<BuyPrompt> prompts = BuyPrompts();
    ASSERT_FALSE(prompts.empty());
    struct Language
    {
        const char* name;
        const char* shortage; ///< how the language says "not enough"
    };
    for (const Language language : {Language{"en", "enough"}, Language{"zh-hans", "不足"}})
    {
        SCOPED_TRACE(language.name);
        const auto texts = LanguageFile(language.name);
        const auto found = texts.find("BuyTitle");
        ASSERT_NE(found, texts.end()) << "the title's key has no text";
        EXPECT_EQ(found->second.find(language.shortage), std::string::npos)
            << "\"" << found->second << "\" speaks of a shortage above questions of cost";
        bool question = false;
        for (const BuyPrompt& prompt : prompts)
        {
            if (prompt.textKey.empty())
                continue;
            SCOPED_TRACE(prompt.where + ": " + prompt.textKey);
            const auto body = texts.find(prompt.textKey);
            EXPECT_NE(body, texts.end()) << "the prompt would show its text's key";
            if (body != texts.end())
                question = question || body->second.find('?') != std::string::npos ||
                           body->second.find("？") != std::string::npos;
        }
        EXPECT_TRUE(question) << "some of the prompts ask a question of cost";
    }
}
} // namespace
} // namespace zev
