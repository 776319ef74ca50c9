// Which side of the 3D layer each window opens on, read from every opening call in the client's sources: a
// window behind the 3D layer of the window under it is hidden by its models, and nothing else shows it.

#include <cctype>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace zev::testing
{
namespace
{
// One opening call found in the sources. The flag stays as the text written in the call, "true" or
// "false", so the test compares strings, and the file is kept only to name the caller when a check
// fails.
struct Opening
{
    std::string file;
    std::string flag;
};

/// The arguments of the call whose opening parenthesis is at `open`, split at the top-level commas.
std::vector<std::string> Arguments(const std::string& text, std::size_t open)
{
    // Starts with one empty argument, so an empty call `()` yields a single empty string, not an
    // empty list. For `(a, f(b, c))` the comma at depth 1 starts a new argument while the one at
    // depth 2 is copied, which gives "a" and " f(b, c)". Spaces are kept; callers trim where it
    // matters.
    std::vector<std::string> args(1);
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i)
    {
        const char c = text[i];
        if (c == '(' || c == '[' || c == '{')
            ++depth;
        else if (c == ')' || c == ']' || c == '}')
            --depth;
        // The depth has already been lowered here, so the closing parenthesis of the call ends the
        // scan without being copied into the last argument.
        if (depth == 0)
            break;
        if (depth == 1 && c == ',')
            args.emplace_back();
        else if (depth >= 1 && !(depth == 1 && c == '('))
            args.back() += c;
    }
    return args;
}

std::string Trimmed(const std::string& s)
{
    // For an empty or all-blank string both searches return npos, so begin is tested before substr
    // is given it as a start.
    const auto begin = s.find_first_not_of(" \t\r\n");
    const auto end = s.find_last_not_of(" \t\r\n");
    return begin == std::string::npos ? std::string() : s.substr(begin, end - begin + 1);
}

bool IsNameChar(char c)
{
    // A plain char can be negative for bytes outside ASCII, and std::isalnum is undefined for such
    // values, hence the cast.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

/// The window name of a `Text("ui_win_…")` argument, or empty.
std::string WindowNameIn(const std::string& arg)
{
    const std::size_t at = arg.find("\"ui_win_");
    if (at == std::string::npos)
        return {};
    // Starts just past the opening quote. In `Text("ui_win_pve")` the quote is at 5, end runs from
    // 6 to 16, and substr(6, 10) gives ui_win_pve.
    std::size_t end = at + 1;
    while (end < arg.size() && IsNameChar(arg[end]))
        ++end;
    // The name must run right up to the closing quote. A literal such as "ui_win_a/b" gives an
    // empty string instead of a shortened name that could be mistaken for another window.
    return end < arg.size() && arg[end] == '"' ? arg.substr(at + 1, end - at - 1) : std::string();
}

/// The client's sources (headers too: a family base opens its windows from a template), tests left out.
std::vector<std::pair<std::string, std::string>> Sources()
{
    std::vector<std::pair<std::string, std::string>> sources;
    const std::filesystem::path root = ZEV_SOURCE_SRC;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
    {
        const std::string name = entry.path().filename().string();
        const std::string extension = entry.path().extension().string();
        // Openings made by tests and their helpers must not count as the client's own, so these
        // name endings are skipped even though their extensions match.
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h") || name.ends_with("_test.cpp") ||
            name.ends_with("_testing.h"))
            continue;
        std::ifstream in(entry.path());
        std::stringstream buffer;
        buffer << in.rdbuf();
        sources.emplace_back(std::filesystem::relative(entry.path(), root).string(), buffer.str());
    }
    return sources;
}

/// A family's window names held by constants (`static constexpr const char* Detail = "ui_win_…";`): the constant's
/// name → every window a constant of that name holds, so `Text(Stages::Detail)` counts as opening each of them.
std::map<std::string, std::set<std::string>>
WindowConstants(const std::vector<std::pair<std::string, std::string>>& sources)
{
    // The pattern itself contains `)"`, which would end a plain raw string, so the literal needs
    // the `re` delimiter.
    static const std::regex constant(R"re(constexpr\s+const\s+char\s*\*\s*(\w+)\s*=\s*"(ui_win_\w+)")re");
    std::map<std::string, std::set<std::string>> constants;
    for (const auto& [file, text] : sources)
        for (std::sregex_iterator it(text.begin(), text.end(), constant), end; it != end; ++it)
            constants[(*it)[1].str()].insert((*it)[2].str());
    return constants;
}

/// The windows a `Text(Name)` or `Text(Scope::Name)` argument names through those constants.
std::set<std::string> WindowsByConstant(const std::string& arg,
                                        const std::map<std::string, std::set<std::string>>& constants)
{
    // The whole argument must have this form. `Text(Stages::Detail)` captures `Detail`, dropping
    // the scopes just as WindowConstants does, while a conditional expression matches nothing and
    // yields an empty set.
    static const std::regex byConstant(R"re(^\s*Text\((?:\w+::)*(\w+)\)\s*$)re");
    std::smatch match;
    if (!std::regex_match(arg, match, byConstant))
        return {};
    const auto found = constants.find(match[1].str());
    return found == constants.end() ? std::set<std::string>{} : found->second;
}

/// Window name → its openings with a written flag (sender, Text("ui_win_…"), pars, before3D, …).
std::map<std::string, std::vector<Opening>> Openings()
{
    static const std::set<std::string> openers = {
        "ShowWindow",    "TransTo",    "ChangeWindow",    "ShowWindowWithOthersHide",
        "ZevShowWindow", "ZevTransTo", "ZevChangeWindow", "ZevShowWindowWithOthersHide"};
    std::map<std::string, std::vector<Opening>> openings;
    const auto sources = Sources();
    const auto constants = WindowConstants(sources);
    for (const auto& [file, text] : sources)
    {
        // The search resumes one character after each parenthesis, not after the whole call, so
        // calls nested inside arguments are examined too.
        for (std::size_t open = text.find('('); open != std::string::npos; open = text.find('(', open + 1))
        {
            // Walks back over the identifier before the parenthesis, so `controller->ShowWindow(`
            // yields `ShowWindow`. With a space before the parenthesis the name is empty and
            // matches no opener.
            std::size_t begin = open;
            while (begin > 0 && IsNameChar(text[begin - 1]))
                --begin;
            if (!openers.contains(text.substr(begin, open - begin)))
                continue;
            const std::vector<std::string> args = Arguments(text, open);
            if (args.size() < 4)
                continue;
            const std::string flag = Trimmed(args[3]);
            // Only a literal can be judged from the text. This also drops declarations of the
            // openers themselves, whose fourth item reads like `bool before3D`, and calls that
            // pass a variable.
            if (flag != "true" && flag != "false")
                continue;
            // An argument may name its window by constant or by literal. Collecting both in a set
            // records the call once for each window.
            std::set<std::string> windows = WindowsByConstant(args[1], constants);
            if (const std::string named = WindowNameIn(args[1]); !named.empty())
                windows.insert(named);
            for (const std::string& window : windows)
                openings[window].push_back({file, flag});
        }
    }
    return openings;
}

TEST(WindowLayersTest, EveryOpeningOfAListedWindowPutsItOnItsSideOfThe3DLayer)
{
    // One expected side: before3D true means that each recorded opening must be written with
    // "true".
    struct Case
    {
        const char* window;
        bool before3D;
    };
    // Windows every opener puts on the same side.
    constexpr Case cases[] = {
        {"ui_win_ConquerAppointTitle", true},
        {"ui_win_ConquerBarrierdetail", false},
        {"ui_win_ConquerCenterDetail", false},
        {"ui_win_ConquerLookFor", true},
        {"ui_win_ConquerRank", true},
        {"ui_win_CreateRoleReward", false},
        {"ui_win_ExclusiveForge", true},
        {"ui_win_GiftGiving", true},
        {"ui_win_GuoGuanDetail", false},
        {"ui_win_GuoGuanFormation", false},
        {"ui_win_LegionwarRecordDetail", false},
        {"ui_win_LuaUILegionHunting", true},
        {"ui_win_MagicWeapon", true},
        {"ui_win_MeleePvpDetail", true},
        {"ui_win_MeleePvpFormation", true},
        {"ui_win_MeleePvpRank", true},
        {"ui_win_MeleePvpRankReward", true},
        {"ui_win_meleedec", true},
        {"ui_win_Strengthen", true},
        {"ui_win_Sworn", true},
        {"ui_win_TomorrowGift", true},
        {"ui_win_WuJiangInherit", true},
        {"ui_win_buyConsumeGood", true},
        {"ui_win_conditiongift", true},
        {"ui_win_dropguide", true},
        {"ui_win_hengsaoxiaoguan", true},
        {"ui_win_hengsaoxiaoguandetail", true},
        {"ui_win_horseDrop", true},
        {"ui_win_horseTalentBatchRefresh", true},
        {"ui_win_hubaodetail", true},
        {"ui_win_hubaoitemdetail", true},
        {"ui_win_hubaorobrecord", true},
        {"ui_win_hubaosearch", true},
        {"ui_win_hunthorse", false},
        {"ui_win_huntsoul", false},
        {"ui_win_hurtinfo", true},
        {"ui_win_hurtinfoDetail", true},
        {"ui_win_jianianhua", false},
        {"ui_win_jianianhuarule", false},
        {"ui_win_legionboss", true},
        {"ui_win_limitbossformation", true},
        {"ui_win_package", false},
        {"ui_win_playerdetail", true},
        {"ui_win_pve", false},
        {"ui_win_pveChapterReward", false},
        {"ui_win_wangzheopp", false},
        {"ui_win_wangzhevs", true},
        {"ui_win_wujiangdetail", true},
    };
    const auto openings = Openings();
    // Fails first when the scan found nothing at all, so a wrong source root is not reported as a
    // missing window.
    ASSERT_FALSE(openings.empty()) << "no opening found under " << ZEV_SOURCE_SRC;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.window);
        const auto found = openings.find(c.window);
        // Must stop the test before found is dereferenced. It also ends the loop, so cases after a
        // window without openings are not checked in that run, whereas the EXPECT_EQ below reports
        // every caller that disagrees.
        ASSERT_NE(found, openings.end()) << "nothing opens it with a written flag";
        for (const Opening& opening : found->second)
            EXPECT_EQ(opening.flag, c.before3D ? "true" : "false") << "opened from " << opening.file;
    }
}
} // namespace
} // namespace zev::testing
