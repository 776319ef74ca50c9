/*
 * Runs the whole program inside the test process and judges it by its exit code, the connection
 * counts of the in-process server and the text on its two streams. The tests of AppRunTest leave
 * the server to the program unless they name an address; those of AppAgainstServerTest start one
 * themselves, alter its replies and point the program at it. The last tests call the argument
 * parser, the help and the failure texts without a run. Paths such as "res" and "docs/status.md"
 * are relative to the repository's root, where the tests have to be started. A changed output line
 * shows up here as a failure.
 */
#include "app/app.h"
#include "app/app_arguments.h"
#include "app/captured_output_testing.h"
#include "app/data_folder.h"
#include "app/failure_text.h"
#include "app/fault_lines_testing.h"
#include "app/session_script.h"
#include "app/shipped_packs_testing.h"
#include "core/main_city_hooks.h"
#include "devserver/city/main_data_sample.h"
#include "devserver/compose/every_sample_state.h"
#include "devserver/resources/resource_handlers.h"
#include "devserver/server/command_line.h"
#include "devserver/server/dev_server.h"
#include "devserver/server/session_table.h"
#include "devserver/store/player_store.h"
#include "engine/platform/fs.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/startup.h"
#include "protocol/messages/zone.h"
#include "protocol/requests/main_data.h"
#include "protocol/requests/zone.h"
#include "protocol/transport/platform_hooks.h"
#include "resources/memory_hooks.h"
#include "testing/scoped_data_root.h"
#include "testing/scoped_temp_dir.h"
#include "ui/widget_event_hooks.h"
#include "ui/window_hooks.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace zev
{
namespace
{
using testing::CapturedRun;

// Gives a test a data root of its own for its lifetime, so that what a run keeps does not reach
// the next test. A test that starts the program several times and wants each run to begin from an
// empty root has to make a further one, as some of the loops below do.
class AppRunTest : public testing::ShippedPacksTest
{
protected:
    // Takes filled-in arguments, so nothing passes through ParseAppArguments: a test may set an
    // address that the parser would refuse.
    static CapturedRun RunWith(const AppArguments& arguments) { return testing::RunCaptured(arguments); }

    ScopedDataRoot dataRoot{"zev-app"}; // the boot writes preferences and unpacking records
};

// Follows one default run through the lines it prints. The searches start from the beginning of
// the text, so the order of the checks says nothing about the order of the lines.
TEST_F(AppRunTest, TheDefaultRunEndsWithEveryConnectionClosedByItsClient)
{
    const CapturedRun run = RunWith(AppArguments{}); // the tests run from the repository's root
    EXPECT_EQ(run.outcome.exitCode, 0) << run.err;
    // The new role was named through the naming window; the main city became home and the main data shows it.
    const std::string created = "zev: role \"";
    // created ends in the opening quote, so the name starts right behind it. In 'zev: role "Cao"
    // created' it begins 11 characters after at and runs to the next quote, which gives Cao.
    const std::size_t at = run.out.find(created);
    // Has to be fatal, because the cut below would otherwise start from npos.
    ASSERT_NE(at, std::string::npos) << run.out;
    // The name is read from the output instead of being fixed, and then has to come back in the
    // lines of the naming window, the panel and the main data.
    const std::string role =
        run.out.substr(at + created.size(), run.out.find('"', at + created.size()) - at - created.size());
    EXPECT_FALSE(role.empty());
    EXPECT_NE(run.out.find("zev: naming window: confirming the name \"" + role + "\""), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\" created (registered at "), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("(registered at ?)"), std::string::npos) << run.out;
    // The main city screen opened from its own template and filled its panel from the main data.
    EXPECT_NE(run.out.find("zev: main city: panel: Lv.1 " + role + " V0"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("zev: main city: bars: bottom ["), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("zev: main city: generals: "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("; home window \"ui_win_main\""), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("zev: main data: " + role), std::string::npos) << run.out;
    // The game scene set-up opened the first window; its completion made the shared views.
    EXPECT_NE(run.out.find("zev: scene set-up: chatManager, Before3DUICamera, After3DUICamera, "), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("zev: first window \"ui_win_start\""), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("zev: scene completed: "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(", BattleLoading, topwindow, "), std::string::npos) << run.out;
    // A new account was registered and logged in through the start window, and its zones listed.
    EXPECT_NE(run.out.find("zev: start window: the account panel is shown; registering player-"), std::string::npos)
        << run.out;
    // 100001 is the id a server gives its first player, so this also shows that the in-process
    // server started without any.
    EXPECT_NE(run.out.find("through the start window (an account this run registered, player id 100001"),
              std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find("new player: no"), std::string::npos) << "a registered account is new" << run.out;
    EXPECT_NE(run.out.find("zev: zones offered (3):\n  s1   Luoyang"), std::string::npos) << run.out;
    // The newest zone was entered on the zone server the reply named; a new role is named next.
    EXPECT_NE(run.out.find("zev: entered zone s3 (Chengdu) on the zone server http://127.0.0.1:"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("; next window \"ui_win_nickname\""), std::string::npos) << run.out;
    // The sample DataManager of "Core.Main" was handed the main data payload; its listeners were reset
    // by the facade's clear after the login and again as the main data was folded.
    EXPECT_NE(run.out.find("zev: scripts: Core.Main ran"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("; its listeners were reset 2 times"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(" mails ("), std::string::npos) << run.out;
    // Fatal, because the optional is read on the next line. It is filled when the run had its
    // server in-process.
    ASSERT_TRUE(run.outcome.devServer);
    const auto& connections = *run.outcome.devServer;
    EXPECT_GE(connections.accepted, 1u);
    // The server found nothing left open to close: the client had ended its connections first,
    // so stopping did not wait for any of them.
    EXPECT_EQ(connections.cutAtStop, 0u);
    EXPECT_EQ(connections.open, 0u);
}

// Looks at both streams together, since a warning may be on either. The two helpers answer with a
// text that has to be empty, so a failure prints what they found.
TEST_F(AppRunTest, TheMainRoadShowsNoWarningThatIsNotListed)
{
    const CapturedRun run = RunWith(AppArguments{});
    ASSERT_EQ(run.outcome.exitCode, 0) << run.err;
    EXPECT_EQ(testing::UnlistedFaults(run.out + run.err, testing::MainRoad), "");
    EXPECT_EQ(testing::StaleFaults(run.out + run.err, testing::MainRoad), "");
}

/// The hooks that zev leaves empty at the main city, each beside the feature (window, mode) that will fill it.
/// A feature that fills one takes its entry off; a hook that no feature here fills is not on it.
struct WaitingHook
{
    // Spelt as the program prints it, "Registry.name"; the test compares the whole text.
    const char* hook;
    // The test reads the prefix "none:": with it the hook belongs to those empty on purpose,
    // without it to those that wait. The rest is for people and appears in a failure message.
    const char* feature;
};
// One entry waits and four are empty on purpose. The test below compares in both directions, so
// filling a hook without taking its entry off fails just like leaving a hook empty without adding
// one. docs/status.md has to be changed along with this list.
constexpr WaitingHook WaitingHooks[] = {
    {"MemoryHooks.loadResRoot", "table root record type of the resource layer (ResRoot)"},
    // Seams that zev leaves empty on purpose: the caller answers itself when they are.
    {"WindowHooks.ShowChatWindow", "none: nothing calls it (the chat overlay shows itself)"},
    {"WPHostHooks.doLogin", "none: a Windows Phone host binds it (the desktop has none)"},
    {"WPHostHooks.doPay", "none: a Windows Phone host binds it (the desktop has none)"},
    {"WPHostHooks.doEnterGame", "none: a Windows Phone host binds it (the desktop has none)"},
};

/// The names of a list "a, b, c" ("none": no names).
std::vector<std::string> NamesOf(const std::string& names)
{
    std::vector<std::string> split;
    // Without this test the word "none" would count as the name of one hook.
    if (names == "none")
        return split;
    for (std::size_t from = 0; from < names.size();)
    {
        // For "a, b" the first comma is at 1, so "a" is stored and from becomes 3. No comma
        // follows, the minimum gives the size 4, "b" is stored and from becomes 6, which ends the
        // loop. Without the minimum, npos + 2 would wrap round to the start of the text.
        const std::size_t comma = std::min(names.find(", ", from), names.size());
        split.push_back(names.substr(from, comma - from));
        from = comma + 2;
    }
    return split;
}

/// The hook table of --hooks: each "Registry.name" with what the table says of it.
std::vector<std::pair<std::string, std::string>> HookTable(const std::string& out)
{
    // Rows are read from below the header for as long as a line starts with two blanks; the first
    // other line ends the table. Without a header the table stays empty, which the caller treats
    // as a failure.
    std::vector<std::pair<std::string, std::string>> table;
    const std::string header = "zev: hooks (";
    std::size_t at = out.find(header);
    if (at == std::string::npos)
        return table;
    // Steps over the rest of the header line to the start of the first row.
    at = out.find('\n', at) + 1;
    while (at < out.size() && out.compare(at, 2, "  ") == 0)
    {
        const std::size_t end = out.find('\n', at);
        const std::string line = out.substr(at + 2, end - at - 2);
        // The name ends at the first double blank and the state begins at the next character that
        // is not a blank, so the width of the padding does not matter: "A.b   empty" gives "A.b"
        // and "empty". A row needs at least two blanks after its name; single blanks inside the
        // state do no harm.
        const std::size_t gap = line.find("  ");
        const std::size_t state = line.find_first_not_of(' ', gap);
        table.emplace_back(line.substr(0, gap), line.substr(state));
        at = end + 1;
    }
    return table;
}

/// Whether "file:line" names a line of a file of the tree (the tests run from the repository's root).
bool NamesALineOfTheTree(const std::string& binder)
{
    // The last colon separates the file from the line. An absolute path or one with ".." is
    // refused, so that a file outside the tree cannot pass for one of its sources.
    const std::size_t colon = binder.rfind(':');
    if (colon == std::string::npos || binder.starts_with("/") || binder.find("..") != std::string::npos)
        return false;
    std::FILE* source = std::fopen(binder.substr(0, colon).c_str(), "r");
    if (!source)
        return false;
    int lines = 0;
    for (int c = std::fgetc(source); c != EOF; c = std::fgetc(source))
        lines += c == '\n' ? 1 : 0;
    std::fclose(source);
    // atoi gives 0 when no digits follow the colon, and the lower bound below refuses that.
    const int line = std::atoi(binder.c_str() + colon + 1);
    return line >= 1 && line <= lines;
}

// Four statements about the empty hooks have to agree: the last line of the output, the
// WaitingHooks list, docs/status.md and the table of --hooks. A hook that becomes bound or empty
// therefore means changing the list and the document together.
TEST_F(AppRunTest, EveryHookEmptyAtTheMainCityWaitsForAFeatureOnTheList)
{
    AppArguments arguments;
    arguments.hooks = true;
    const CapturedRun run = RunWith(arguments);
    ASSERT_EQ(run.outcome.exitCode, 0) << run.err;
    // The last line: the hooks waiting for features, then those empty on purpose.
    const std::string marker = " hooks wait for features not built yet: ";
    // The line has the form "zev: N hooks wait ...: A, B; M are empty on purpose ...: C, D". Both
    // counts stand in front of the markers searched for, so they are checked apart from the names.
    const std::string seamsMarker = " are empty on purpose (their callers answer themselves): ";
    const std::size_t at = run.out.find(marker);
    ASSERT_NE(at, std::string::npos) << run.out;
    const std::size_t end = run.out.find('\n', at);
    // end is the position of this line's own line end, so end + 1 equals the size when nothing
    // follows.
    ASSERT_EQ(end + 1, run.out.size()) << "the last line" << run.out;
    const std::string line = run.out.substr(at, end - at);
    const std::size_t seamsAt = line.find(seamsMarker);
    ASSERT_NE(seamsAt, std::string::npos) << line;
    // Searches backwards from the second marker for the "; " in front of the count M. What stands
    // between the first marker and this point is the list of waiting names.
    const std::size_t split = line.rfind("; ", seamsAt);
    ASSERT_NE(split, std::string::npos) << line;
    const std::vector<std::string> waiting = NamesOf(line.substr(marker.size(), split - marker.size()));
    const std::vector<std::string> seams = NamesOf(line.substr(seamsAt + seamsMarker.size()));
    // The printed count has to equal the number of names read, which also catches a list that was
    // cut in the wrong place.
    EXPECT_TRUE(run.out.substr(0, at).ends_with("zev: " + std::to_string(waiting.size()))) << line;
    EXPECT_NE(line.find("; " + std::to_string(seams.size()) + seamsMarker), std::string::npos) << line;
    // True when the list holds the hook in the part asked for; a hook listed as waiting is not
    // found with onPurpose true.
    const auto listed = [](const std::string& hook, bool onPurpose)
    {
        return std::any_of(std::begin(WaitingHooks), std::end(WaitingHooks),
                           [&](const WaitingHook& entry) {
                               return hook == entry.hook &&
                                      std::string_view(entry.feature).starts_with("none:") == onPurpose;
                           });
    };
    for (const std::string& hook : waiting)
        EXPECT_TRUE(listed(hook, false)) << hook << " is said to wait, and waits for no listed feature";
    for (const std::string& hook : seams)
        EXPECT_TRUE(listed(hook, true)) << hook << " is said to be empty on purpose, and the list does not say so";
    // The two loops above find hooks that the list lacks; this one finds entries that the program
    // no longer prints in their part.
    for (const WaitingHook& entry : WaitingHooks)
    {
        const bool onPurpose = std::string_view(entry.feature).starts_with("none:");
        const std::vector<std::string>& part = onPurpose ? seams : waiting;
        EXPECT_NE(std::find(part.begin(), part.end(), entry.hook), part.end())
            << entry.hook << " is filled now or in the other part (" << entry.feature << ")";
    }

    // docs/status.md names the same hooks in its two lists, no more and no fewer.
    const auto documented = [](std::string_view opening)
    {
        // Collects the names between backquotes in one list item of the document, from the item's
        // opening words to the next line that starts with "- ", or to the end. A missing file or
        // item gives no names, so the comparison fails unless the program reports none either.
        const std::string status = Fs::ReadAllText("docs/status.md").value_or("");
        const std::size_t from = status.find(opening);
        const std::size_t to = std::min(status.find("\n- ", from + 1), status.size());
        std::vector<std::string> names;
        for (std::size_t tick = status.find('`', from); from != std::string::npos && tick < to;)
        {
            // Backquotes are taken in pairs, so the item has to hold an even number of them. The
            // search then goes on behind the closing one.
            const std::size_t close = status.find('`', tick + 1);
            const std::string name = status.substr(tick + 1, close - tick - 1);
            const std::size_t dot = name.find('.');
            // Keeps what looks like "Registry.name": a dot that is not the first character, and no
            // blank, dash or slash. "CityHooks.guideIsHinting" stays, while "--hooks", ".json" and
            // "docs/status.md" are dropped.
            if (dot != std::string::npos && dot > 0 && name.find_first_of(" -/") == std::string::npos)
                names.push_back(name);
            tick = status.find('`', close + 1);
        }
        std::sort(names.begin(), names.end());
        return names;
    };
    // The document may name the hooks in another order than the program. The parameter is a copy,
    // so waiting and seams keep the printed order, which the comparison with the table needs.
    const auto sorted = [](std::vector<std::string> names)
    {
        std::sort(names.begin(), names.end());
        return names;
    };
    EXPECT_EQ(documented("- These hooks are empty at the main city and wait for a feature"), sorted(waiting));
    EXPECT_EQ(documented("- Left empty on purpose, because the caller answers itself"), sorted(seams));

    // The table of --hooks says the same of the same hooks: the empty ones as the last line sorts them, every
    // other one bound by a line of the tree.
    const auto table = HookTable(run.out);
    ASSERT_FALSE(table.empty()) << run.out;
    // The bound hooks are what is left of the table, so the three numbers of the header are
    // checked against the rows and the last line at once.
    const std::size_t empty = waiting.size() + seams.size();
    EXPECT_NE(run.out.find("zev: hooks (" + std::to_string(table.size()) + "): " +
                           std::to_string(table.size() - empty) + " bound, " + std::to_string(empty) + " empty\n"),
              std::string::npos)
        << run.out;
    std::vector<std::string> tableWaiting;
    std::vector<std::string> tableSeams;
    // The text sorts a row into one of three kinds; what has neither of the two empty forms must
    // be a file and line of the tree. The first form is tested as a prefix because a reason
    // follows it, the second is compared in full.
    for (const auto& [hook, state] : table)
    {
        SCOPED_TRACE(hook);
        if (state.starts_with("empty on purpose: "))
            tableSeams.push_back(hook);
        else if (state == "empty: waits for a feature not built yet")
            tableWaiting.push_back(hook);
        else
            EXPECT_TRUE(NamesALineOfTheTree(state)) << "bound, by \"" << state << "\"";
    }
    // Compared unsorted: the table and the last line have to give the empty hooks in the same
    // order.
    EXPECT_EQ(tableWaiting, waiting);
    EXPECT_EQ(tableSeams, seams);
    // The composition binds most; the boot binds some later, as it reaches them: the table names those lines too.
    const auto stateOf = [&table](std::string_view hook)
    {
        const auto found =
            std::find_if(table.begin(), table.end(), [hook](const auto& row) { return row.first == hook; });
        // A hook missing from the table gives this text, which matches no expected binder and
        // tells the reader of the failure what went wrong.
        return found == table.end() ? std::string("not listed") : found->second;
    };
    // binder is the beginning of the expected state and stops at the colon, so code may move
    // within its file without breaking the test. The row of WPHostHooks.doLogin holds the words of
    // an empty hook there instead.
    const struct
    {
        const char* hook;
        const char* binder;
    } binders[] = {
        {"WidgetEventHooks.OnSubmit", "src/ui/ui_controller.cpp:"},
        {"PlatformHooks.serverDbName", "src/boot/init_scene_completion.cpp:"},
        {"GlobalDelegate.initDialog", "src/ui/dialog/zev_ui_dialog.cpp:"},
        {"CityHooks.guideIsHinting", "src/app/composition.cpp:"},
        {"ResourceHooks.checkResource", "src/api/resource_check_api.cpp:"},
        {"LocalizationHooks.onLocalize", "src/boot/init_scene.cpp:"},
        {"TransportHooks.localLanguage", "src/boot/init_manager.cpp:"},
        {"TransportHooks.resourceVersion", "src/boot/init_manager.cpp:"},
        {"TableHooks.rootLoader", "src/app/table_boot.cpp:"},
        {"TableHooks.dropTitle", "src/ui/items/item_display_hooks.cpp:"},
        {"TextAssetHooks.textAssetSource", "src/resources/resource_manager.cpp:"},
        {"LocalizationHooks.testMode", "src/boot/boot_hooks.cpp:"},
        {"LimitWuJiangOfferHooks.isOpen", "src/shop/shop_install.cpp:"},
        {"UISelfTween.screenMetrics", "src/ui/ui_hooks.cpp:"},
        {"WPHostHooks.doLogin", "empty on purpose: a Windows Phone host binds it"},
        {"ZoneHooks.openWindow", "src/boot/boot_hooks.cpp:"},
        {"ZevFightWuJiangSkillReads.release", "src/battle/battle_hooks.cpp:"},
    };
    for (const auto& want : binders)
        EXPECT_TRUE(stateOf(want.hook).starts_with(want.binder)) << want.hook << ": " << stateOf(want.hook);
}

// A report printed before the models stand, or in an order that depends on timing, may look right
// in one run and wrong in the next, hence the ten rounds.
TEST_F(AppRunTest, TheMainCityReportWaitsForTheGeneralsAndIsTheSameEveryRun)
{
    // The sample team stands in its three places: none is reported before its model stands.
    const std::string generals = "zev: main city: generals: ";
    std::string first;
    for (int run = 0; run < 10; ++run)
    {
        SCOPED_TRACE(run);
        // A root for this round alone, so that no round starts from what the one before it left.
        // It is made before the packs are put in place and lasts until the round ends.
        const ScopedDataRoot runRoot{"zev-app-again"};
        testing::PlaceShippedPacks();
        const CapturedRun again = RunWith(AppArguments{});
        ASSERT_EQ(again.outcome.exitCode, 0) << again.err;
        const std::size_t at = again.out.find(generals);
        ASSERT_NE(at, std::string::npos) << again.out;
        const std::string line = again.out.substr(at, again.out.find('\n', at) - at);
        EXPECT_EQ(line.find("not placed"), std::string::npos) << line;
        // The whole line is fixed, positions and order included, so a change to the sample team or
        // to its three places has to be made here too.
        EXPECT_EQ(line, "zev: main city: generals: wujiang_guanyu at (-2, 0, 0); wujiang_zhangfei at (0, 0, 0); "
                        "wujiang_zhaoyun at (2, 0, 0)");
        if (run == 0)
            first = line;
        EXPECT_EQ(line, first);
    }
}

TEST_F(AppRunTest, TheInProcessServerRunsAChatBridgeThatTheChatIsPointedAt)
{
    const CapturedRun run = RunWith(AppArguments{});
    ASSERT_EQ(run.outcome.exitCode, 0) << run.err;
    // The expected text stops at the colon, as the port is not known beforehand.
    EXPECT_NE(run.out.find("zev: chat bridge listening on 127.0.0.1:"), std::string::npos) << run.out;
}

TEST_F(AppRunTest, ANewPlayerOfTheInProcessServerShowsHisTeamsFightWithItsDestiny)
{
    // The expected sum is 4410 + 3600 + 3100 = 11110; the destiny adds five percent, 210, to the
    // first general's 4200.
    const CapturedRun run = RunWith(AppArguments{});
    EXPECT_EQ(run.outcome.exitCode, 0) << run.err;
    // 4200 with its 5-point destiny is 4410, then 3600 and 3100 as they are.
    EXPECT_NE(run.out.find("zev: team fight 11110 (3 generals in the battle team)"), std::string::npos) << run.out;
}

TEST_F(AppRunTest, RunOutsideTheRepositoryItSaysToPassRes)
{
    AppArguments arguments;
    // A folder that does not exist. The empty output and the missing server counts below show that
    // the run gave up before it started a server.
    arguments.res = std::filesystem::temp_directory_path() / "zev-no-such-res";
    const CapturedRun run = RunWith(arguments);
    EXPECT_EQ(run.outcome.exitCode, 1);
    EXPECT_FALSE(run.outcome.devServer);
    EXPECT_NE(run.err.find("there is no config/localconfig.json in \"" + arguments.res.string() + "\""),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("pass --res DIR"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
}

TEST_F(AppRunTest, ASettingOutOfRangeIsRefusedByNameBeforeAnythingStarts)
{
    // The process id keeps test processes that run side by side out of each other's folder.
    const auto res = std::filesystem::temp_directory_path() / ("zev-bad-res-" + std::to_string(::getpid()));
    std::filesystem::create_directories(res / "config");
    auto text = Fs::ReadAllText("res/config/localconfig.json");
    ASSERT_TRUE(text);
    // Edits the text in place, so the other settings stay as the repository has them. The value
    // lies between the colon and the next ',' or '}': '"timeout": 30,' would become '"timeout":
    // 0,'. This works for a plain number, not for a value that holds a comma itself.
    const auto at = text->find("\"timeout\"");
    ASSERT_NE(at, std::string::npos);
    const auto colon = text->find(':', at);
    const auto end = text->find_first_of(",}", colon);
    text->replace(colon + 1, end - colon - 1, " 0");
    ASSERT_TRUE(Fs::WriteAllText(res / "config/localconfig.json", *text));
    AppArguments arguments;
    arguments.res = res;
    const CapturedRun run = RunWith(arguments);
    // The folder is removed before the checks, as the run is over and nothing below reads it.
    std::filesystem::remove_all(res);
    EXPECT_EQ(run.outcome.exitCode, 1);
    EXPECT_FALSE(run.outcome.devServer);
    EXPECT_NE(run.err.find("\"timeout\""), std::string::npos) << run.err;
}

TEST_F(AppRunTest, AServerThatCannotBeReachedIsReportedWithTheCodesMeaning)
{
    AppArguments arguments;
    arguments.server = "http://127.0.0.1:1/"; // nothing listens on port 1
    const CapturedRun run = RunWith(arguments);
    EXPECT_EQ(run.outcome.exitCode, 1);
    // The counts belong to an in-process server; with an address given, none is started.
    EXPECT_FALSE(run.outcome.devServer);
    // Compared from the first character, so no other line may come before the failure. The words
    // in brackets are those that FailureTextTest expects for 800.
    EXPECT_TRUE(run.err.starts_with("zev: first connect with http://127.0.0.1:1/ failed: 800 (no answer in time, or "
                                    "the server could not be reached)"))
        << run.err;
    // That line alone: the run, not a player, declined the retry the boot offered.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

/// A resource folder like the repository's whose local configuration has the edit applied; the rest of res/ is
/// linked, not copied.
class EditedRes final
{
public:
    // config is left out of the links so that a real folder can take its place. Writing through a
    // link would change the repository's own file.
    explicit EditedRes(const std::function<void(nlohmann::json&)>& edit)
    {
        // The targets are made absolute because a relative one would be looked up from the folder
        // that holds the link.
        for (const auto& entry : std::filesystem::directory_iterator("res"))
            if (entry.path().filename() != "config")
                std::filesystem::create_directory_symlink(std::filesystem::absolute(entry.path()),
                                                          dir.path() / entry.path().filename());
        auto config = nlohmann::json::parse(*Fs::ReadAllText("res/config/localconfig.json"));
        // edit changes the parsed configuration in place, and the file is then written anew from
        // the result. Settings it does not touch keep their values, though the layout of the text
        // may differ.
        edit(config);
        std::filesystem::create_directories(dir.path() / "config");
        // EXPECT instead of ASSERT: the fatal form returns from the function it stands in and
        // cannot be used in a constructor.
        EXPECT_TRUE(Fs::WriteAllText(dir.path() / "config/localconfig.json", config.dump()));
    }
    // The folder belongs to this object, which therefore has to outlive the run that is given the
    // path.
    [[nodiscard]] const std::filesystem::path& path() const { return dir.path(); }

private:
    ScopedTempDir dir{"zev-res"};
};

TEST_F(AppRunTest, ATimeOutAtTheTopOfItsRangeStillReachesTheMainData)
{
    // With a number this large, a multiplication or addition on the time-out that overflows would
    // show up as a failed or hanging run.
    const EditedRes res([](nlohmann::json& config) { config["timeout"] = 100000000; });
    AppArguments arguments;
    arguments.res = res.path();
    const CapturedRun run = RunWith(arguments);
    EXPECT_EQ(run.outcome.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("zev: main data: "), std::string::npos) << run.out;
}

/// The files of a folder, relative to it, sorted.
std::vector<std::string> FilesUnder(const std::filesystem::path& folder)
{
    std::vector<std::string> files;
    std::error_code ec;
    // The iterator is created and moved on with an error code, so a folder that does not exist
    // gives an empty list instead of an exception. The checks for untouched folders rely on that.
    for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file())
            files.push_back(std::filesystem::relative(it->path(), folder).string());
    // The order in which a directory is read is unspecified; sorting makes two lists comparable.
    std::sort(files.begin(), files.end());
    return files;
}

TEST_F(AppRunTest, TheDataFolderHoldsTheWholeStateAndTwoFoldersShareNothing)
{
    const ScopedTempDir first{"zev-data-a"};
    const ScopedTempDir second{"zev-data-b"};
    for (const ScopedTempDir* folder : {&first, &second})
    {
        AppArguments arguments;
        // "state" does not exist yet, so the run also has to create the folder it is given.
        arguments.data = folder->path() / "state";
        const CapturedRun run = RunWith(arguments);
        ASSERT_EQ(run.outcome.exitCode, 0) << run.err;
        EXPECT_NE(run.out.find("zev: data folder " + (arguments.data / "persistent").string() + "\n"),
                  std::string::npos)
            << run.out;
    }
    // Looked at after both runs are over, so that damage done by the second run to the first
    // folder would be noticed.
    for (const ScopedTempDir* folder : {&first, &second})
    {
        const std::vector<std::string> files = FilesUnder(folder->path() / "state" / "persistent");
        for (const char* kept : {"prefs.sqlite", "keystore.key"})
            EXPECT_NE(std::find(files.begin(), files.end(), kept), files.end()) << kept;
        // The loop above accounts for two files, so at least a third has to be there.
        EXPECT_GT(files.size(), 2u) << "the unpacked packs are there too";
    }
    EXPECT_TRUE(FilesUnder(dataRoot.Root() / "persistent").empty()) << "the default folder is untouched";
    // The two registered accounts of their own: each folder remembers only its own run's.
    EXPECT_NE(Fs::ReadAllText(first.path() / "state/persistent/keystore.key"),
              Fs::ReadAllText(second.path() / "state/persistent/keystore.key"));
}

TEST_F(AppRunTest, ZevDataRootWorksAsTheDataFolder)
{
    const ScopedTempDir root{"zev-data-root"};
    ::setenv("ZEV_DATA_ROOT", root.path().c_str(), 1);
    // No check stands between setting and removing the variable: a fatal one would return at once
    // and leave it set for the tests that follow.
    const CapturedRun run = RunWith(AppArguments{});
    ::unsetenv("ZEV_DATA_ROOT");
    EXPECT_EQ(run.outcome.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("error: "), std::string::npos) << run.err;
    const std::vector<std::string> files = FilesUnder(root.path() / "persistent");
    EXPECT_NE(std::find(files.begin(), files.end(), "prefs.sqlite"), files.end());
    // The variable has to win over the fixture's root, so no file may turn up there.
    EXPECT_TRUE(FilesUnder(dataRoot.Root() / "persistent").empty());
}

TEST_F(AppRunTest, ARunOnADataFolderAnotherRunHoldsIsRefusedBeforeItTouchesIt)
{
    const ScopedTempDir data{"zev-data-held"};
    AppArguments arguments;
    arguments.data = data.path();
    {
        // The hold is a file inside this folder, and no run has created the folder yet.
        std::filesystem::create_directories(data.path() / "persistent");
        // The test process takes the hold itself and plays the part of the other run, which is why
        // the message below names the test's own process id. The hold ends with the block, before
        // the run that has to succeed.
        const auto held = DataFolderHold::Take(data.path() / "persistent");
        ASSERT_TRUE(held) << held.error().message;
        const CapturedRun refused = RunWith(arguments);
        EXPECT_EQ(refused.outcome.exitCode, 1);
        EXPECT_FALSE(refused.outcome.devServer);
        EXPECT_EQ(refused.err, "zev: the data folder \"" + (data.path() / "persistent").string() +
                                   "\" is in use by another zev run (process " + std::to_string(::getpid()) +
                                   "): wait for it to end, or give this run a folder of its own with --data DIR\n");
        EXPECT_EQ(refused.out, "");
        // The file of the hold is all that the folder contains, so the refused run left neither
        // preferences nor packs behind.
        EXPECT_EQ(FilesUnder(data.path() / "persistent"), std::vector<std::string>{DataFolderHold::FileName});
    }
    // Once the other run has ended the folder is free again.
    const CapturedRun after = RunWith(arguments);
    EXPECT_EQ(after.outcome.exitCode, 0) << after.err;
}

TEST_F(AppRunTest, AMalformedServerAddressIsNamedBeforeAnythingStarts)
{
    // One address for each kind of fault: no scheme, no host, port 0, a port above 65535, a blank
    // in the host, another scheme, and an escape character in the path. They are put into the
    // arguments by hand, so the run itself has to refuse them, with exit code 1.
    for (const char* address : {"127.0.0.1:8080", "http://", "http://host:0/", "http://host:99999/", "http://h st/",
                                "ftp://host/", "http://host/a\x1b[2J"})
    {
        SCOPED_TRACE(address);
        AppArguments arguments;
        arguments.server = address;
        const CapturedRun run = RunWith(arguments);
        EXPECT_EQ(run.outcome.exitCode, 1);
        EXPECT_NE(run.err.find("\" is not a server address like \"http://127.0.0.1:8080/\": "), std::string::npos)
            << run.err;
        // 800 is the code for a server that could not be reached; its absence shows that the
        // address was refused before a connection was tried.
        EXPECT_EQ(run.err.find("800"), std::string::npos) << run.err;
        // The last address holds a raw escape character, which may appear in the message in
        // escaped form alone.
        EXPECT_EQ(run.err.find('\x1b'), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

/// zev against a development server of the test's own (--server), whose replies a test sets for one run.
class AppAgainstServerTest : public AppRunTest
{
protected:
    // The starter generals are filled in before adjust is called, so that adjust can change them,
    // as the test of escaped server text does. The default adjust is an empty function, and
    // calling that would throw, hence the test before the call. Options have to be changed in
    // adjust, since the server takes them over when it is built.
    void StartServer(const std::function<void(devserver::DevServerOptions&)>& adjust = {})
    {
        UseSourceSettings();
        auto options = devserver::DevServerOptions::FromSettings();
        ASSERT_TRUE(options) << options.error().message;
        options->features.Of<devserver::PlayerStart>().starterGenerals = devserver::SampleStarterGenerals();
        if (adjust)
            adjust(*options);
        server = std::make_unique<devserver::DevServer>(std::move(*options));
        ASSERT_TRUE(server->Start());
    }
    CapturedRun Run(const std::filesystem::path& res = "res")
    {
        AppArguments arguments;
        // StartServer has to come first, as there is no server to ask for its address before that.
        arguments.server = server->Url();
        arguments.res = res;
        return RunWith(arguments);
    }

    // Made anew by StartServer; a test that loops over cases resets it at the end of each one.
    std::unique_ptr<devserver::DevServer> server;
};

TEST_F(AppAgainstServerTest, TheVersionHeadersCarryTheConfiguredInstallVersion)
{
    StartServer();
    // The handler below may run on another thread than the test, so the list is written and read
    // under this lock.
    std::mutex lock;
    std::vector<std::string> seen;
    devserver::ResourceStore& store = *server->Service<devserver::ResourceStore>();
    server->ReplaceTyped<CheckResourceReq>(
        "CheckResource",
        [&](CheckResourceReq&, devserver::RequestContext& context)
        {
            const std::lock_guard hold(lock);
            // Read in this order, which is also the order of the expected list.
            for (const char* header : {"mainVersion", "subVersion", "macroVersion"})
                seen.emplace_back(context.Header(header));
            // A proper reply is needed for the run to go on: an error for this request ends it
            // with exit code 1, as a case further down shows.
            return devserver::HandlerReply::Message(store.Scenario());
        },
        devserver::Access::Session);
    // Three different numbers, so that two headers with swapped values would be noticed.
    const EditedRes res(
        [](nlohmann::json& config)
        {
            config["MainVersion"] = 3;
            config["SubVersion"] = 2;
            config["MacroVersion"] = 7;
        });
    const CapturedRun run = Run(res.path());
    EXPECT_EQ(run.outcome.exitCode, 0) << run.err;
    const std::lock_guard hold(lock);
    // Three entries also mean one request: a second resource check would have added three more.
    EXPECT_EQ(seen, (std::vector<std::string>{"3", "2", "7"}));
}

/// Answers "confirmNickName" as the server would, but keeps the role under `name` at `level` (with the starting
/// team), and replies `regTime`.
void NameRolesAs(devserver::DevServer& server, std::string name, std::string regTime, int32_t level)
{
    // Has to be called after StartServer and before the run. The handler copies name, regTime and
    // level, because it is called after this function has returned.
    server.ReplaceTyped<ZevSetNicknameRequest>(std::string(Requests::ConfirmNickName.name),
                                               [=](ZevSetNicknameRequest&, devserver::RequestContext& context) -> devserver::HandlerReply
                                               {
                                                   // Account and zone come from the session and not
                                                   // from the request, so the role is stored for
                                                   // whoever is logged in.
                                                   const int64_t account = context.session.accountId.value_or(0);
                                                   devserver::PlayerStore players(context.database);
                                                   auto player = players.Load(account, context.session.zone);
                                                   // The role has to be entered with the account and
                                                   // the player has to load; if either fails, the
                                                   // client gets 923, an error of the server.
                                                   if (!context.accounts.SetRole(account, context.session.zone, name) ||
                                                       !player)
                                                       return devserver::HandlerReply::Error(923);
                                                   player->nickName = name;
                                                   player->level = level;
                                                   player->generals = *context.starterGenerals;
                                                   player->known = true;
                                                   // The changes above are made to what Load returned
                                                   // and reach the database through this call.
                                                   if (!players.Save(account, context.session.zone, *player))
                                                       return devserver::HandlerReply::Error(923);
                                                   ZevSetNicknameResponse reply;
                                                   reply.regTime = Text(regTime);
                                                   return devserver::HandlerReply::Message(reply);
                                               });
}

// Makes one request of a run fail and checks where that is said and whether the run still gets
// through. In the cases with exit code 0 the line is on the output and the main data follows; in
// those with 1 it is on the error stream.
TEST_F(AppAgainstServerTest, ARefusedRequestIsSaidAsThatRequestsFailureWithTheCodesMeaning)
{
    struct Case
    {
        const char* request;
        int32_t code;
        int exitCode;
        // Which of the two streams has to hold shown.
        bool onErr;
        const char* shown;
        int32_t level = 1; // of the new role
        // How the reply is sent. With EmptyBody or CutShort the code is 0 and the failure comes
        // from the delivery alone, which the program reports as 811 or 800.
        devserver::ReplyDelivery delivery = devserver::ReplyDelivery::Whole;
    };
    const Case cases[] = {
        // A side request of the opening main city (the strategist mark from level 20): the game shows its warning
        // and goes on.
        {"InitWiseSkill", 923, 0, false,
         "zev: request \"InitWiseSkill\": 923 (an error of the server); the game goes on", 20},
        // The naming window proposes another name.
        {"confirmNickName", 931, 0, false, "\" refused: \"confirmNickName\": 931 (the name is taken)"},
        // A reply lost on the way is said as that request's failure too, and the warning's retry sends it again.
        {"confirmNickName", 0, 0, false,
         "\": \"confirmNickName\": 811 (the reply was empty or could not be read); pressing the warning's retry", 1,
         devserver::ReplyDelivery::EmptyBody},
        {"confirmNickName", 0, 0, false,
         "\": \"confirmNickName\": 800 (no answer in time, or the server could not be reached); pressing the "
         "warning's retry",
         1, devserver::ReplyDelivery::CutShort},
        {"newRegister", 931, 1, true, " failed: \"newRegister\": 931 (the name is taken)"},
        {"doChooseZone", 904, 1, true, "zev: entering zone s3 failed: \"doChooseZone\": 904 (no such zone)"},
        // The naming window goes back to the zone choice: no main city, so the run fails.
        {"CheckGuide", 923, 1, true,
         "\" named, but the guide check failed: \"CheckGuide\": 923 (an error of the server); the naming window went "
         "back to the zone choice"},
        {"CheckResource", 923, 1, true,
         "zev: the resource update failed: \"CheckResource\": 923 (an error of the server)"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.request);
        // A data root for this case, so that it starts without the accounts and roles of the case
        // before it.
        const ScopedDataRoot caseRoot{"zev-app-case"};
        testing::PlaceShippedPacks();
        StartServer();
        // Needed for the InitWiseSkill case: that request is made from level 20 on, and a role
        // named in the ordinary way starts at level 1.
        if (c.level > 1)
            NameRolesAs(*server, "Strategist", "1700000000", c.level);
        // Set before the run and used up by one reply: the confirmNickName cases still reach exit
        // code 0 because the second attempt is answered normally.
        server->SetNextReply(c.request, devserver::ReplyOverride{c.code, {}, {}, c.delivery});
        const CapturedRun run = Run();
        EXPECT_EQ(run.outcome.exitCode, c.exitCode) << run.err;
        EXPECT_NE((c.onErr ? run.err : run.out).find(c.shown), std::string::npos) << run.out << run.err;
        if (c.exitCode == 0)
        {
            EXPECT_NE(run.out.find("zev: main data: "), std::string::npos) << run.out << run.err;
        }
        // Ends the server while the data root of the case is still there.
        server.reset();
    }
}

/// The account a run registered, as its line names it.
std::string RegisteredAccount(const CapturedRun& run)
{
    const std::string registering = "registering ";
    const std::size_t at = run.out.find(registering);
    // An output without such a line gives an empty name, which the callers turn into a failure.
    if (at == std::string::npos)
        return {};
    // The name runs to the end of the line: "registering player-1" gives "player-1".
    return run.out.substr(at + registering.size(), run.out.find('\n', at) - at - registering.size());
}

// One data folder is used with two servers that both number their first player 100001. An account
// therefore has to be remembered by its server and name, as the id alone would let the second
// overwrite the first.
TEST_F(AppAgainstServerTest, AnEarlierAccountOfTheDataFolderLogsInAgainEvenAfterAnotherServersFirstPlayer)
{
    StartServer();
    const ScopedTempDir data{"zev-data-account"};
    AppArguments arguments;
    arguments.server = server->Url();
    arguments.data = data.path();
    const CapturedRun registered = RunWith(arguments);
    ASSERT_EQ(registered.outcome.exitCode, 0) << registered.err;
    const std::string account = RegisteredAccount(registered);
    ASSERT_FALSE(account.empty()) << registered.out;

    // Another server numbers its first player 100001 too: its account is kept beside the first, not over it.
    auto options = devserver::DevServerOptions::FromSettings();
    ASSERT_TRUE(options) << options.error().message;
    options->features.Of<devserver::PlayerStart>().starterGenerals = devserver::SampleStarterGenerals();
    // Built by hand because the fixture holds one server, and that one has to stay up: its account
    // is used again further down.
    devserver::DevServer other(std::move(*options));
    ASSERT_TRUE(other.Start());
    AppArguments elsewhere = arguments;
    elsewhere.server = other.Url();
    const CapturedRun second = RunWith(elsewhere);
    ASSERT_EQ(second.outcome.exitCode, 0) << second.err;
    const std::string otherAccount = RegisteredAccount(second);
    ASSERT_NE(second.out.find("(an account this run registered, player id 100001"), std::string::npos) << second.out;

    // The first account is asked for after the second server has registered its own, the moment at
    // which an overwritten entry would show.
    arguments.account = account;
    const CapturedRun again = RunWith(arguments);
    ASSERT_EQ(again.outcome.exitCode, 0) << again.err;
    EXPECT_EQ(again.out.find("registering "), std::string::npos) << again.out;
    EXPECT_NE(again.out.find("zev: logged in as " + account +
                             " through the start window (an account of an earlier "
                             "run, player id 100001"),
              std::string::npos)
        << again.out;
    // The role made by the first run: no naming window, straight into the main city.
    EXPECT_EQ(again.out.find("zev: naming window"), std::string::npos) << again.out;
    EXPECT_NE(again.out.find("; next window \"ui_win_main\""), std::string::npos) << again.out;

    // Each account belongs to its server: the other server's is not offered here, nor an unknown one.
    for (const std::string& name : {otherAccount, std::string("player-unknown")})
    {
        SCOPED_TRACE(name);
        arguments.account = name;
        const CapturedRun unknown = RunWith(arguments);
        EXPECT_EQ(unknown.outcome.exitCode, 1);
        // The bracket that closes right behind the account shows that no further one is listed, so
        // the other server's account is not offered here.
        EXPECT_NE(unknown.err.find("remembers no account \"" + name + "\" of the server at " + server->Url() +
                                   " (it remembers " + account + ")"),
                  std::string::npos)
            << unknown.err;
    }
    // The same in the other direction: the second server's account is still there after the later
    // runs against the first.
    elsewhere.account = otherAccount;
    const CapturedRun otherAgain = RunWith(elsewhere);
    EXPECT_EQ(otherAgain.outcome.exitCode, 0) << otherAgain.err;
    EXPECT_NE(otherAgain.out.find("zev: logged in as " + otherAccount), std::string::npos) << otherAgain.out;
}

// The program's own road cannot give a real name: against a server that asks for one, the registration and the login
// of a remembered account stop at the form and say so, instead of waiting for an answer that never comes.
TEST_F(AppAgainstServerTest, AServerAskingForTheRealNameStopsTheProgramsOwnLoginAtTheForm)
{
    // Lives outside the server, so that the registered account survives the restart further down.
    const ScopedTempDir database{"zev-real-name-database"};
    StartServer([&](devserver::DevServerOptions& options) { options.dataFolder = database.path(); });
    const ScopedTempDir data{"zev-data-real-name"};
    AppArguments arguments;
    arguments.server = server->Url();
    arguments.data = data.path();
    const CapturedRun registered = RunWith(arguments);
    ASSERT_EQ(registered.outcome.exitCode, 0) << registered.err;
    const std::string account = RegisteredAccount(registered);
    ASSERT_FALSE(account.empty()) << registered.out;
    // Noted before the server stops, to be given to its successor.
    const int port = server->Port();
    server->Stop();

    // The same server, asking now: on its port, as the data folder remembers the account by the server's address.
    StartServer(
        [&](devserver::DevServerOptions& options)
        {
            options.dataFolder = database.path();
            options.port = port;
            devserver::AskForRealNames(options, true);
        });
    // At another address the remembered account would count as belonging to another server, and
    // the last run would fail for the wrong reason.
    ASSERT_EQ(server->Url(), arguments.server);
    const std::string asked = "failed: the server asks for the account's real-name registration, which only a player "
                              "fills in";
    // Run sets neither a data folder nor an account, so this run uses the fixture's root and tries
    // to register.
    const CapturedRun fresh = Run();
    EXPECT_EQ(fresh.outcome.exitCode, 1);
    EXPECT_NE(fresh.err.find("zev: registering "), std::string::npos) << fresh.err;
    EXPECT_NE(fresh.err.find(asked), std::string::npos) << fresh.err;
    arguments.account = account;
    const CapturedRun remembered = RunWith(arguments);
    EXPECT_EQ(remembered.outcome.exitCode, 1);
    EXPECT_NE(remembered.err.find("zev: logging in as " + account + " " + asked), std::string::npos)
        << remembered.out << remembered.err;
    // A run stopped at the login form has printed nothing about the main city.
    EXPECT_EQ(remembered.out.find("main city"), std::string::npos) << remembered.out;
}

TEST_F(AppAgainstServerTest, AFailedMainDataAfterTheNamingIsSaidAsTheMainDataRequestsFailure)
{
    struct Case
    {
        int32_t code;
        const char* shown;
    };
    // Another error code needs a row here and no new test.
    const Case cases[] = {
        {923, "the main city's main data failed: \"syncMainInfo\": 923 (an error of the server)"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.code);
        const ScopedDataRoot caseRoot{"zev-app-case"};
        testing::PlaceShippedPacks();
        StartServer();
        // The role has its name by the time this request is sent, so the message must not blame
        // the naming; the last check of the loop makes sure of that.
        server->SetNextReply(std::string(Requests::SyncMainInfo.name), devserver::ReplyOverride{c.code, {}, {}});
        const CapturedRun run = Run();
        EXPECT_EQ(run.outcome.exitCode, 1) << run.out;
        EXPECT_NE(run.err.find(c.shown), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("mainDataRetry"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("the role was not named"), std::string::npos) << run.err;
        server.reset();
    }
}

/// Whether the text holds a control character (C0 but the line end, DEL), as a hostile server would send.
bool HoldsControl(const std::string& text)
{
    // The cast is needed because a plain char may be signed: the bytes from 0x80 up, as in UTF-8
    // text, would then be negative, fall below 0x20 and count as control characters.
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return (static_cast<unsigned char>(c) < 0x20 && c != '\n') || c == 0x7f; });
}

TEST_F(AppAgainstServerTest, WithAReviewTagTheReviewFirstWindowRegistersAndReachesTheMainCity)
{
    // 0 would mean no review, so the tag has to be another number; 7 then has to come back in the
    // output.
    StartServer([](devserver::DevServerOptions& options) { options.switches.submitTag = 7; });
    const CapturedRun run = Run();
    EXPECT_EQ(run.outcome.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("review tag 7"), std::string::npos) << run.out;
    // The review road skips the resource check and opens its own first window from the shipped packs.
    EXPECT_NE(run.out.find("zev: first window \"ui_win_strategy\""), std::string::npos) << run.out << run.err;
    EXPECT_EQ(run.err.find("did not open its first window"), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("zev: scene completed: "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("through the start window (an account this run registered"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("zev: main city: panel: Lv.1 "), std::string::npos) << run.out << run.err;
    EXPECT_EQ(run.err.find("no answer"), std::string::npos) << run.err;
}

TEST_F(AppAgainstServerTest, ServerTextReachesTheTerminalEscaped)
{
    // An escape sequence that sets the title of a terminal, from ESC to BEL. A terminal that
    // receives it raw obeys it, so it serves as the sample of text that has to be escaped.
    const std::string hostile = "\x1b]0;owned\x07";
    // The expected form: the two control characters as a backslash, an x and two hex digits, the
    // printable part between them unchanged.
    const std::string escaped = "\\x1b]0;owned\\x07";
    StartServer(
        [&](devserver::DevServerOptions& options)
        {
            options.zones = devserver::DevServerOptions::DefaultZones();
            // The run enters the newest zone, which is the last one of the list, so this name is
            // sure to be printed.
            options.zones.back().name += hostile;
            options.zones.back().chName += hostile;
            options.features.Of<devserver::PlayerStart>().starterGenerals.front().name += hostile;
        });
    // A role whose stored name and registration time carry control characters.
    NameRolesAs(*server, "Cao" + hostile, "1700000000" + hostile, 1);
    const CapturedRun entered = Run();
    EXPECT_EQ(entered.outcome.exitCode, 0) << entered.err;
    // The texts stop just before the altered part, so its escaped form has to follow directly: for
    // the registration time, the panel and the zone.
    for (const char* shown : {"(registered at 1700000000", "main city: panel: Lv.1 Cao", "entered zone s3"})
        EXPECT_NE(entered.out.find(shown + escaped), std::string::npos) << shown << entered.out;
    EXPECT_NE(entered.out.find("main city: generals: " + devserver::SampleStarterGenerals().front().name + escaped),
              std::string::npos)
        << entered.out;
    EXPECT_FALSE(HoldsControl(entered.out)) << entered.out;
    EXPECT_FALSE(HoldsControl(entered.err)) << entered.err;

    // The second value of the override is a text sent along with the error code. It has to be
    // printed in escaped form behind the meaning of 904, next to the zone name, which still
    // carries its own sequence.
    server->SetNextReply(std::string(Requests::DoChooseZone.name), devserver::ReplyOverride{904, hostile, {}});
    const CapturedRun refused = Run();
    EXPECT_EQ(refused.outcome.exitCode, 1);
    EXPECT_NE(refused.err.find("zev: entering zone s3" + escaped + " failed: "), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find("904 (no such zone): " + escaped), std::string::npos) << refused.err;
    EXPECT_FALSE(HoldsControl(refused.out)) << refused.out;
    EXPECT_FALSE(HoldsControl(refused.err)) << refused.err;
}

// The vector converts to a span for the length of the call. The result holds strings and paths of
// its own, so it may outlive the vector.
Result<AppArguments> Parse(std::vector<const char*> arguments)
{
    return ParseAppArguments(arguments);
}

TEST(AppArgumentsTest, TakesTheServerTheResourceFolderAndHelp)
{
    // The address has to be well formed, as it is checked while parsing; nothing is contacted.
    const auto parsed = Parse({"--server", "http://h:1/", "--res", "../res"});
    ASSERT_TRUE(parsed) << parsed.error().message;
    EXPECT_EQ(parsed->server, "http://h:1/");
    EXPECT_EQ(parsed->res, "../res");
    EXPECT_FALSE(parsed->help);
    for (const char* help : {"-h", "--help"})
    {
        const auto asked = Parse({help});
        ASSERT_TRUE(asked);
        EXPECT_TRUE(asked->help);
    }
    EXPECT_TRUE(AppUsage().starts_with("usage: zev "));
}

TEST(AppArgumentsTest, AnUnknownOptionOrAMissingValueIsNamed)
{
    struct Case
    {
        std::vector<const char*> arguments;
        const char* message;
    };
    // The messages are compared in full. An address without --server is looked up as an option,
    // since a run takes no bare words. In the fifth case --server is complete, and the error names
    // --res, the option that lacks its value.
    const Case cases[] = {
        {{"--bogus"}, "unknown option \"--bogus\""},
        {{"-x"}, "unknown option \"-x\""},
        {{"http://h:1/"}, "unknown option \"http://h:1/\""},
        {{"--server"}, "--server needs a value"},
        {{"--server", "http://h:1/", "--res"}, "--res needs a value"},
        {{"--res", ""}, "--res needs a value, not an empty text"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.message);
        const auto parsed = Parse(c.arguments);
        ASSERT_FALSE(parsed);
        EXPECT_EQ(parsed.error().message, c.message);
    }
}

TEST(AppArgumentsTest, TakesTheDataFolderTheAccountAndJson)
{
    // --account needs --server and --json needs --session, so they are given together.
    const auto parsed =
        Parse({"--server", "http://h:1/", "--data", "d", "--account", "player-1", "--session", "s.json", "--json"});
    ASSERT_TRUE(parsed) << parsed.error().message;
    EXPECT_EQ(parsed->data, "d");
    EXPECT_EQ(parsed->account, "player-1");
    EXPECT_TRUE(parsed->json);
    EXPECT_FALSE(parsed->hooks);
    // Stands alone on purpose: unlike --json it needs no session.
    const auto hooks = Parse({"--hooks"});
    ASSERT_TRUE(hooks) << hooks.error().message;
    EXPECT_TRUE(hooks->hooks);
    struct Case
    {
        std::vector<const char*> arguments;
        const char* message;
    };
    // These are parts of the messages, not the whole. Where an argument holds an escape character,
    // the message has to show it as \x1b, so that a refused command line cannot act on the
    // terminal.
    const Case cases[] = {
        {{"--json"}, "--json shapes the lines of a session: it needs --session FILE"},
        {{"--data", ""}, "--data needs a value, not an empty text"},
        {{"--server", "http://h:1/", "--account", "a b"}, "--account \"a b\" holds a space"},
        {{"--account", "player-1"}, "the in-process development server keeps no accounts between runs: start "
                                    "zev_devserver and give its address with --server URL"},
        {{"--server", "localhost:80"}, "--server \"localhost:80\" is not a server address like"},
        {{"--server", "http://h:1/\x1b]0;x\x07"}, "--server \"http://h:1/\\x1b]0;x\\x07\" is not a server address"},
        {{"--\x1b[2J"}, "unknown option \"--\\x1b[2J\""},
        {{"simulate", "a.json", "--hooks"}, "unknown option \"--hooks\" of simulate"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.message);
        const auto refused = Parse(c.arguments);
        ASSERT_FALSE(refused);
        EXPECT_NE(refused.error().message.find(c.message), std::string::npos) << refused.error().message;
    }
}

// CommandLineRefusal does not parse; it looks at the first word to choose the usage line and takes
// the message as given, so the tests may pass any text for it.
TEST(AppArgumentsTest, ARefusedCommandLineShowsTheUsageOfItsCommand)
{
    const std::vector<const char*> simulate = {"simulate", "--bogus"};
    const std::string refusedSimulate = CommandLineRefusal(simulate, "unknown option");
    EXPECT_EQ(refusedSimulate, "zev: unknown option\nusage: zev simulate LEVEL [--inputs FILE] [--seed N] [--out FILE] "
                               "[--res DIR] [--data DIR] (--help says more)\n");
    const std::vector<const char*> run = {"--bogus"};
    EXPECT_TRUE(CommandLineRefusal(run, "x").starts_with("zev: x\nusage: zev [--server URL] "));
}

// Goes through the parser's own table and the readers' own word lists, so an option, a step or a
// key added there without a place in the help fails here.
TEST(AppArgumentsTest, TheHelpNamesEveryOptionEveryStepAndTheScriptsKeys)
{
    const std::string usage(AppUsage());
    // Every option the parser's table holds is said at the start of a line of its own, and taken as the table says.
    for (const AppOption& option : AppOptions())
    {
        SCOPED_TRACE(option.name);
        const std::string name(option.name);
        // Three ways to open a line are accepted: the name itself, "-h, --help" for the long form
        // of the help and "-h, " for the short one. A mention in the middle of a line does not
        // count.
        const bool said = usage.find("\n  " + name + " ") != std::string::npos ||
                          usage.find("\n  -h, " + name + " ") != std::string::npos ||
                          usage.find("\n  " + name + ", ") != std::string::npos;
        EXPECT_TRUE(said) << usage;
        for (const bool simulate : {false, true})
        {
            // An option is tried with the commands its row allows; --res and --data, for example,
            // are tried with both.
            if (!(simulate ? option.simulate : option.run))
                continue;
            std::vector<const char*> arguments;
            // Without a level simulate fails for a reason of its own, which would hide the answer
            // about the option.
            if (simulate)
                arguments = {"simulate", "l.json"};
            // --json and --account depend on another option, which is put in front of them so that
            // the checks after the parser's loop pass.
            if (name == "--json")
                arguments.insert(arguments.end(), {"--session", "s"});
            if (name == "--account")
                arguments.insert(arguments.end(), {"--server", "http://h:1/"});
            // data() serves as a C string because the names in the table are whole literals; a
            // view cut out of a longer text would not end in a zero byte.
            arguments.push_back(option.name.data());
            // "1" does for a path, a name and a seed alike; --server is checked more closely and
            // gets a proper address.
            if (option.takesValue)
                arguments.push_back(name == "--server" ? "http://h:1/" : "1");
            const auto parsed = Parse(arguments);
            EXPECT_TRUE(parsed) << (simulate ? "simulate: " : "") << parsed.error().message;
        }
    }
    // Every word a session script is written in, from the reader's tables and the development server's.
    const std::pair<const char*, std::span<const std::string_view>> vocabularies[] = {
        {"step action", SessionActionKeys()}, {"step key", SessionStepKeys()},
        {"script key", SessionScriptKeys()},  {"start", SessionStartNames()},
        {"server key", SessionServerKeys()},  {"sample-state key", devserver::SampleStateKeys()},
    };
    for (const auto& [what, words] : vocabularies)
        for (const std::string_view word : words)
        {
            SCOPED_TRACE(std::string(what) + " " + std::string(word));
            // Searched with its double quotes, as a script writes it; without them a short word
            // such as "on" would be found inside many others.
            EXPECT_NE(usage.find("\"" + std::string(word) + "\""), std::string::npos);
        }
    for (const char* said : {"{\"tap\": PATH}", "{\"battle\": {\"daguan\": N, \"xiaoguan\": N}", "ZEV_DATA_ROOT",
                             "Exit status 0"})
        EXPECT_NE(usage.find(said), std::string::npos) << said;
    // Samples of the steps, read by the real script reader, so that the help does not describe a
    // form which the reader refuses. Each is placed alone in the list of a small script.
    for (const char* step : {R"({"tap": "w/b"})", R"({"waitFrames": 1})", R"({"waitSeconds": 1})",
                             R"({"expect": "w", "within": 2})", R"({"page": "w/p", "within": 2})", R"({"close": "w"})",
                             R"({"battle": {"daguan": 1, "xiaoguan": 1}, "within": 2})", R"({"show": "w"})",
                             R"({"show": "w", "note": "n"})"})
    {
        SCOPED_TRACE(step);
        const auto parsed =
            ParseSessionScript(std::string(R"({"note": "n", "server": {"newRoleLevel": 2}, "steps": [)") + step + "]}");
        EXPECT_TRUE(parsed) << parsed.error().message;
    }
    // Each line fits a terminal.
    for (std::size_t from = 0; from < usage.size();)
    {
        // Relies on the usage text ending in a line end: the last search then finds one, from
        // reaches the size and the loop ends.
        const std::size_t end = usage.find('\n', from);
        // The difference leaves out the line end itself, so a line may hold 110 characters.
        EXPECT_LE(end - from, 110u) << usage.substr(from, end - from);
        from = end + 1;
    }
}

TEST(FailureTextTest, ABareNumberIsFollowedByItsMeaning)
{
    struct Case
    {
        const char* failure;
        const char* shown;
    };
    // A bare number gets its meaning in brackets: some codes have one of their own, 413 is read as
    // an HTTP status, 1100 as a server error and 7 as unknown. A text that is not wholly a number
    // stays as it is, so "933 and more" and the empty text come back unchanged.
    constexpr Case cases[] = {
        {"933", "933 (wrong password)"},
        {"921", "921 (the session expired or is unknown; connect again)"},
        {"800", "800 (no answer in time, or the server could not be reached)"},
        {"811", "811 (the reply was empty or could not be read)"},
        {"413", "413 (HTTP 413 Payload Too Large)"},
        {"1100", "1100 (a server error code)"},
        {"7", "7 (an unknown code)"},
        {"wrong password", "wrong password"},
        {"933 and more", "933 and more"},
        {"", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.failure);
        EXPECT_EQ(DescribeFailure(c.failure), c.shown);
    }
}
} // namespace
} // namespace zev
