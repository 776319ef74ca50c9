/*
 * Scans the C++ sources under src and tools/devserver for string literals that equal a protocol
 * request's name, so that requests are named through their descriptors. StringLiterals is a small
 * lexer giving each literal with its line; the first test pins its behaviour on short snippets.
 * The second gathers the names from AllRequests, runs the lexer over every file Skipped lets
 * through, and sorts the matches into those NotARequest allows and those it reports. Both tests
 * must hold for the list to mean anything, since a literal the lexer misses would go unreported.
 */
#include "protocol/request_descriptor.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zev::devserver
{
namespace
{
// One literal found by the scan; line counts from 1 and is the line where the literal opens, even
// if a raw string runs on over several.
struct Literal
{
    int line;
    std::string body; // as written, escapes unread
};

// Written out for ASCII, so the answer doesn't depend on the locale.
bool IsIdentifierChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

/// The string literals of a C++ source, outside comments, raw strings included; a character literal or a digit
/// separator opens none.
std::vector<Literal> StringLiterals(std::string_view text)
{
    std::vector<Literal> found;
    int line = 1;
    // Adds the newlines of a stretch that is jumped over in one go, such as a block comment or raw
    // string. Without it, each later literal would be reported too high up in the file.
    const auto lines = [&](std::string_view part) { line += static_cast<int>(std::ranges::count(part, '\n')); };
    size_t i = 0;
    while (i < text.size())
    {
        const char c = text[i];
        // The order of these branches matters: comments are tried before quotes, so a quote inside
        // a comment opens nothing, and raw strings before plain ones, since their bodies may hold
        // bare quotes and backslashes.
        if (text.substr(i, 2) == "//")
        {
            // Stops on the newline, not after it, so that the step at the bottom of the loop
            // counts it. A comment on the last line ends the scan.
            i = std::min(text.find('\n', i), text.size());
            continue;
        }
        if (text.substr(i, 2) == "/*")
        {
            const size_t end = std::min(text.find("*/", i + 2), text.size());
            lines(text.substr(i, end - i));
            i = end + 2;
            continue;
        }
        // An R before a quote opens a raw string only if it starts a token or follows an encoding
        // prefix. In LR"(c)" the R follows L and counts; in a macro call spelt FOR"x" it follows
        // O, so the quote is read as a plain string.
        if (c == 'R' && i + 1 < text.size() && text[i + 1] == '"' &&
            (i == 0 || !IsIdentifierChar(text[i - 1]) || text.substr(i > 1 ? i - 2 : 0, 2) == "u8" ||
             text[i - 1] == 'L' || text[i - 1] == 'u' || text[i - 1] == 'U'))
        {
            // The characters between the quote and the first parenthesis are the raw string's
            // delimiter. With no parenthesis in the rest of the text there is no raw string to
            // read, and the scan stops with what it has.
            const size_t open = text.find('(', i + 2);
            if (open == std::string_view::npos)
                break;
            // For R"k(a)" b)k" the delimiter is k, so the closing mark is )k" and the body is a)"
            // b: the earlier )" lacks the k and doesn't end it.
            const std::string closing = ")" + std::string(text.substr(i + 2, open - i - 2)) + "\"";
            const size_t end = std::min(text.find(closing, open + 1), text.size());
            // Stored before the newlines are added, so the literal keeps its opening line.
            found.push_back({line, std::string(text.substr(open + 1, end - open - 1))});
            lines(text.substr(i, end - i));
            i = end + closing.size();
            continue;
        }
        // In 1'000'000 each quote follows a hex digit and is passed over as a digit separator. In
        // L'x' it follows a letter that is no hex digit, so it opens a character literal. The cast
        // is needed because isxdigit is undefined for negative char values.
        if (c == '\'' &&
            !(i > 0 && IsIdentifierChar(text[i - 1]) && std::isxdigit(static_cast<unsigned char>(text[i - 1]))))
        {
            // The body is skipped, not stored, so that '"' doesn't open a string. A backslash
            // takes the next character along, which keeps '\'' from ending at its escaped quote.
            size_t j = i + 1;
            while (j < text.size() && text[j] != '\'' && text[j] != '\n')
                j += text[j] == '\\' ? 2 : 1;
            i = j + 1;
            continue;
        }
        if (c == '"')
        {
            // An escaped quote is stepped over together with its backslash, so "a\"b" is one
            // literal whose body keeps the backslash.
            size_t j = i + 1;
            while (j < text.size() && text[j] != '"' && text[j] != '\n')
                j += text[j] == '\\' ? 2 : 1;
            found.push_back({line, std::string(text.substr(i + 1, std::min(j, text.size()) - i - 1))});
            i = j + 1;
            continue;
        }
        if (c == '\n')
            ++line;
        ++i;
    }
    return found;
}

// The file must be spelt as the scan forms its paths: relative to the source tree, with forward
// slashes. Literals are compared whole and with case.
struct Allowed
{
    std::string_view file;
    std::vector<std::string_view> literals;
    std::string_view why;
};

// Literals that equal a request's name without naming the request. One entry a file, with why; an entry that the
// scan no longer finds is stale and fails the test too.
const std::vector<Allowed> NotARequest = {
    {"src/scripting/script_wrappers_core.cpp",
     {"PVESaoDang", "GetPVPInfo", "DoLookFor", "DoHuntSoul", "DoHuntHorse"},
     "the script API's function names, which the scripts call and which follow the requests' names"},
    {"src/scripting/script_wrappers_gifts.cpp",
     {"GetDaguanReward", "GetPassReward", "GetLookForGift", "GetHuntSoulGift", "GetPayDayGift", "GetDailyPayGift",
      "GetSpendGoldGift", "GetOnlineGift", "GetCreateRoleGift", "GetFightReward", "checkBuyGift"},
     "the script API's function names"},
    {"src/scripting/script_wrappers_growth.cpp",
     {"autoEatFightSoulExp", "GetHuBaoReward", "GetRobRecords", "GetExploreReward"},
     "the script API's function names"},
    {"src/scripting/script_wrappers_modes.cpp",
     {"GetMoWangRank", "initBaZhenTu", "GetXianRenRank", "GetHengSaoRank", "PVPChangeFormation", "GuoGuanReward",
      "GuoGuanBattleEnd", "GetLimitBossRank"},
     "the script API's function names"},
    {"src/scripting/script_wrappers_shop.cpp",
     {"useItem",          "sellItem",        "sellItems",           "buyStoreItem",         "chooseChatHead",
      "syncChatInfo",     "doChat",          "syncMainChatInfo",    "syncSysInfo",          "clickMailAttachement",
      "deleteAllMail",    "readMail",        "GetTotalSignReward",  "GetFreePower",         "BuyPvpCount",
      "PVPResetCD",       "PVPBattleEnd",    "ActivityPveDetail",   "ActivityPveBattleEnd", "GetPayGift",
      "InitLifeTimeCard", "GetLifeTimeCard", "GetLifeTimeCardGift", "GetMonthCard",         "GetFirstPayGift",
      "GetMonthCardGift"},
     "the script API's function names"},
    {"src/boot/general_sdk_def.h",
     {"BuyPower", "BuySaodangling", "BuyWangZheCount", "ResetSkillNum", "ExploreVisit", "BookTechResearch",
      "RewardCaiShen", "HuBaoBattleEnd"},
     "the reasons the SDK's gold reports carry"},
    {"src/generals/cards/skill_upgrade_zev_ui_manager.cpp", {"ResetSkillNum"}, "an SDK gold report's reason"},
    {"src/generals/equipment/book_tech_requests.cpp", {"BookTechResearch"}, "an SDK gold report's reason"},
    {"src/shop/quick/buy_consume_good_zev_ui_manager.cpp", {"BuySaodangling"}, "an SDK gold report's reason"},
    {"src/shop/quick/buypower_zev_ui_manager.cpp", {"BuyPower"}, "an SDK gold report's reason"},
    {"src/events/jiangli/caishen_zev_ui_manager.cpp", {"RewardCaiShen"}, "an SDK gold report's reason"},
    {"src/boot/desktop_sdk_host.cpp", {"useItem"}, "an SDK activity the desktop host answers"},
    {"src/boot/gen_sdk_helper.cpp", {"useItem"}, "the SDK activity the item report calls"},
    {"src/boot/gen_sdk_pay.cpp", {"createOrder"}, "the web store's command, on the store's address, not ours"},
    {"src/boot/init_manager.cpp", {"CheckResource"}, "the boot step's label"},
    {"src/boot/start/start_presentation.cpp", {"CheckResource"}, "the update status's text key"},
    {"src/legion/add_legion_zev_ui_manager.cpp", {"addLegion"}, "a text key"},
    {"src/legion/legion_members.cpp", {"pickPacket"}, "the prefix of a status's text key"},
    {"src/legion/legionmemberdetail_zev_ui_manager.cpp", {"quitLegion"}, "a text key"},
    {"src/social/friends/friend_zev_ui_manager.cpp", {"DeleteFriend"}, "a text key"},
    {"src/chat/windows/chat_zev_ui_manager.cpp", {"BlockPlayer"}, "a text key"},
    {"src/city/services/zev_center_view.cpp", {"getCenterNotice"}, "the name of the window's routine"},
    {"src/generals/cards/wujiangdetail_zev_ui_manager.h", {"WuJiangDetail"}, "a window's asset group"},
    {"src/generals/equipment/weapon_upgrade_zev_ui_manager.cpp", {"WuJiangDetail"}, "a window's asset group"},
    {"src/generals/equipment/exclusive_forge_zev_ui_manager.h", {"ExclusiveForge"}, "a window's asset group"},
    {"src/legion/create_legion_zev_ui_manager.h", {"CreateLegion"}, "a window's asset group"},
    {"src/legion/donate_zev_ui_manager.h", {"donate"}, "a window's asset group"},
    {"src/legion/war/legionwar_rank_zev_ui_manager.h", {"LegionWarRank"}, "a window's asset group"},
    {"src/modes/campaign/dropguide/dropguide_zev_ui_manager.h", {"DropGuide"}, "a window's asset group"},
    {"src/nationwar/countrywar/country_war_city_detail_zev_ui_manager.h",
     {"CountryWarCityDetail"},
     "a window's asset group"},
    {"src/nationwar/countrywar/country_war_fight_record_zev_ui_manager.h",
     {"CountryWarFightRecord"},
     "a window's asset group"},
    {"src/nationwar/countrywar/country_war_rank_zev_ui_manager.h", {"CountryWarRank"}, "a window's asset group"},
    {"src/nationwar/escort/hubaosearch_zev_ui_manager.h", {"HuBaoSearch"}, "a window's asset group"},
    {"src/shop/quick/buy_consume_good_zev_ui_manager.h", {"BuyConsumeGood"}, "a window's asset group"},
    {"src/gamedata/tables/mode_tables.h", {"CountryWarRank"}, "a table's name"},
    {"src/gamedata/tables/table_readers.cpp", {"CountryWarRank"}, "a table's name"},
    {"src/protocol/messages/generals_detail.cpp", {"WuJiangDetailAddAttribute"}, "a record's name"},
    {"src/protocol/messages/nation_war_map.cpp",
     {"CountryWarFightRecord", "CountryWarRank", "CountryWarSituation", "CountryWarCityDetail"},
     "records' names"},
    {"src/engine/ui/input.cpp", {"validation"}, "the input field's property"},
};

/// Folders and files the scan reads none of: the descriptors themselves, and the tests and their fixtures, which
/// speak the wire name on purpose, so that a misspelt descriptor fails them.
bool Skipped(const std::filesystem::path& file)
{
    // generic_string gives forward slashes on every platform, so the prefix test holds on each.
    // The suffix test also leaves out this very file, whose list above would otherwise report
    // itself.
    const std::string path = file.generic_string();
    return path.starts_with("src/protocol/requests/") || path.ends_with("_test.cpp") || path.ends_with("_testing.h");
}

std::string ReadAll(const std::filesystem::path& file)
{
    // Binary mode hands over the bytes as they are, without newline translation.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(RequestLiteralsTest, TheScanReadsStringLiteralsOnlyAndGivesTheirLines)
{
    // Each case holds a source and the pairs of line and body expected from it, in order. Between
    // them they cover both kinds of comment, raw strings with and without a delimiter, escapes,
    // digit separators and encoding prefixes.
    const struct
    {
        std::string_view source;
        std::vector<std::pair<int, std::string>> literals;
    } cases[] = {
        {"f(\"a\");\n// \"b\"\ng(\"c\");", {{1, "a"}, {3, "c"}}},
        {"/* \"a\"\n \"b\" */ h(\"c\");", {{2, "c"}}},
        {"auto x = R\"(one\n\"two\")\"; \"three\"", {{1, "one\n\"two\""}, {2, "three"}}},
        {"auto y = R\"k(a)\" b)k\"; \"c\"", {{1, "a)\" b"}, {1, "c"}}},
        {"char q = '\"'; \"a\\\"b\"", {{1, "a\\\"b"}}},
        {"int n = 1'000'000; \"a\" '\\''; \"b\"", {{1, "a"}, {1, "b"}}},
        {"u8\"a\" L\"b\" LR\"(c)\"", {{1, "a"}, {1, "b"}, {1, "c"}}},
    };
    for (const auto& c : cases)
    {
        std::vector<std::pair<int, std::string>> got;
        // Turned into pairs because Literal has no comparison of its own, while pairs and vectors
        // of them compare directly.
        for (const Literal& l : StringLiterals(c.source))
            got.emplace_back(l.line, l.body);
        EXPECT_EQ(got, c.literals) << c.source;
    }
}

TEST(RequestLiteralsTest, NoSourceSpellsARequestsNameOutsideTheDescriptors)
{
    std::set<std::string, std::less<>> names;
    for (const RequestInfo* request : AllRequests())
        names.emplace(request->name);
    // With no names nothing could match, and the search for spelt names would pass without having
    // checked anything.
    ASSERT_FALSE(names.empty()) << "the catalogue holds the descriptors";

    std::set<std::pair<std::string, std::string>> seen; // (file, literal) of the allowed ones found
    std::vector<std::string> spelt;
    std::vector<std::filesystem::path> files;
    for (const char* root : {"src", "tools/devserver"})
    {
        // The roots are relative, which makes the paths start with src/ or tools/ as Skipped and
        // NotARequest expect. The check also gives a readable failure where the directory iterator
        // would throw.
        ASSERT_TRUE(std::filesystem::is_directory(root)) << "run from the source tree: no " << root;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        {
            const std::string extension = entry.path().extension().string();
            if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp") && !Skipped(entry.path()))
                files.push_back(entry.path());
        }
    }
    // Directory iteration has no fixed order; sorting keeps the failure report the same from run
    // to run.
    std::ranges::sort(files);
    for (const auto& file : files)
    {
        const std::string path = file.generic_string();
        // Finds the first entry for the path only. A second entry for the same file would never be
        // consulted, and its literals would be reported as stale unless the first lists them too.
        const auto allowed = std::ranges::find(NotARequest, std::string_view(path), &Allowed::file);
        // Each Literal owns its text, so the loop doesn't depend on the string ReadAll returned.
        for (const Literal& literal : StringLiterals(ReadAll(file)))
        {
            // Only a literal that is a request's name from end to end counts; one that merely
            // contains a name passes.
            if (!names.contains(literal.body))
                continue;
            if (allowed != NotARequest.end() &&
                std::ranges::find(allowed->literals, literal.body) != allowed->literals.end())
            {
                // A set, so an allowed literal found five times in a file is still one entry; a
                // single find keeps it from being stale.
                seen.emplace(path, literal.body);
                continue;
            }
            // Collected instead of failing at once, so that one run shows all places, each as
            // path:line: "name".
            spelt.push_back(path + ":" + std::to_string(literal.line) + ": \"" + literal.body + "\"");
        }
    }
    std::string lines;
    for (const std::string& at : spelt)
        lines += "\n  " + at;
    EXPECT_TRUE(spelt.empty()) << "name these requests by their descriptors (Requests::X.name):" << lines;

    std::string stale;
    for (const Allowed& entry : NotARequest)
    {
        // Checked for each literal on its own: an entry with three literals of which two are found
        // still reports the third. An entry whose file was moved or deleted reports all of its
        // literals.
        for (std::string_view literal : entry.literals)
            if (!seen.contains({std::string(entry.file), std::string(literal)}))
                stale += "\n  " + std::string(entry.file) + ": \"" + std::string(literal) + "\"";
    }
    EXPECT_TRUE(stale.empty()) << "allowed literals the scan no longer finds; take them off the list:" << stale;
}
} // namespace
} // namespace zev::devserver
