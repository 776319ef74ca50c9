/*
 * Covers the session script from its text to its effects: scripts are parsed and their fields or
 * error messages compared, then whole runs of the program are played and judged by exit code and
 * printed lines. The plain tests need no running program, while the fixture's tests write a script
 * to a temporary folder, run it over a data folder holding the shipped packs and search the
 * captured output. A run talks to the in-process development server or to a standalone one that
 * the test starts first and stops afterwards. Steps are matched by their number from 1, so opening
 * steps put before a case shift the numbers its expected text names. The last tests play the
 * shipped sessions themselves, with fresh databases, with a shared one and in a shuffled order.
 */
#include "api/facade_warning_hooks.h"
#include "app/app.h"
#include "app/app_arguments.h"
#include "app/captured_output_testing.h"
#include "app/fault_lines_testing.h"
#include "app/session_script.h"
#include "app/shipped_packs_testing.h"
#include "app/shipped_sessions_testing.h"
#include "app/shown_chinese_testing.h"
#include "devserver/city/main_data_sample.h"
#include "devserver/server/command_line.h"
#include "devserver/server/dev_server.h"
#include "devserver/store/player_store.h"
#include "engine/platform/fs.h"
#include "engine/prefs/prefs_store.h"
#include "testing/scoped_data_root.h"
#include "testing/scoped_temp_dir.h"
#include "ui/player_cache_hooks.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace zev
{
namespace
{
// Table test of the refusals: a row's script must fail to parse, and the error must contain the
// row's fragment. Because the match is a substring, some rows pin the "step N (TEXT): " prefix
// while others leave it out and check the reason alone. When the wording of an error changes in
// the parser, the rows quoting it have to change with it.
TEST(SessionScriptTest, AMalformedScriptNamesTheStepAndWhatIsWrongWithIt)
{
    struct Case
    {
        const char* script;
        // A fragment of the expected error rather than the whole of it. The step text quoted
        // inside it is the JSON written out again: no spaces, and keys in alphabetical order,
        // since nlohmann::json keeps object keys sorted by default.
        const char* message;
    };
    // The limit rows sit one past the accepted value. 108000 frames is 3600 seconds at 30 frames a
    // second, so 108001 frames and 3601 seconds are both refused. The lower ends differ:
    // "waitFrames" may be 0, but "within" starts at 1. In the two-actions rows the message names
    // the keys alphabetically, so a script written with "tap" before "close" is reported as
    // "close" and "tap".
    const Case cases[] = {
        {R"({"steps": [)", "not JSON"},
        {R"([{"tap": "a"}])", "a session script is an object {\"steps\": [...]}"},
        {R"({"steps": [], "step": []})", "unknown key \"step\" beside \"steps\""},
        {R"({"steps": [{"tap": "a"}, {"tapp": "b"}]})", "step 2 ({\"tapp\":\"b\"}): unknown key \"tapp\""},
        {R"({"steps": [{"tap": "a", "close": "b"}]})", "step 1 ({\"close\":\"b\",\"tap\":\"a\"}): two actions, "
                                                       "\"close\" and \"tap\""},
        {R"({"steps": [{"note": "only a note"}]})", "step 1 ({\"note\":\"only a note\"}): no action: a step has one "
                                                    "of \"tap\", \"waitFrames\", \"waitSeconds\", \"expect\", "
                                                    "\"close\", \"battle\", \"page\""},
        {R"({"steps": ["tap"]})", "step 1 (\"tap\"): a step is an object with one of"},
        {R"({"steps": [{"waitFrames": -1}]})", "step 1 ({\"waitFrames\":-1}): \"waitFrames\" takes a whole number "
                                               "from 0 to 108000"},
        // Every wait of a session is bounded by an hour of frames, not by 2^31 of them.
        {R"({"steps": [{"waitFrames": 108001}]})", "\"waitFrames\" takes a whole number from 0 to 108000"},
        {R"({"steps": [{"expect": "w", "within": 2147483647}]})", "\"within\" takes a whole number from 1 to 108000"},
        {R"({"steps": [{"waitSeconds": 3601}]})", "\"waitSeconds\" takes a number of seconds from 0 to 3600"},
        {R"({"steps": [{"tap": "a", "refused": 931}]})",
         "\"refused\" takes an object of request names and the codes they are refused with"},
        {R"({"steps": [{"tap": "a", "refused": {"InitStore": "931"}}]})",
         "\"refused\": the code of \"InitStore\" is a whole number above 0"},
        {R"({"steps": [{"tap": "a", "refused": {"InitStore": 0}}]})",
         "\"refused\": the code of \"InitStore\" is a whole number above 0"},
        {R"({"steps": [{"show": ""}]})", "\"show\" takes a non-empty text"},
        {R"({"steps": [{"show": "w", "within": 3}]})", "\"within\" bounds only"},
        {R"({"steps": [{"waitFrames": 1.5}]})", "\"waitFrames\" takes a whole number"},
        {R"({"steps": [{"waitSeconds": "1"}]})", "\"waitSeconds\" takes a number of seconds from 0 to 3600"},
        {R"({"steps": [{"waitSeconds": 1e9}]})", "\"waitSeconds\" takes a number of seconds from 0 to 3600"},
        {R"({"steps": [{"expect": ""}]})", "step 1 ({\"expect\":\"\"}): \"expect\" takes a non-empty text"},
        {R"({"steps": [{"expect": "w", "within": 0}]})", "\"within\" takes a whole number from 1"},
        {R"({"steps": [{"close": "w", "within": 3}]})",
         "\"within\" bounds only \"expect\", \"page\", \"toast\", \"alert\", \"gone\", \"toggled\", \"moved\" and "
         "\"battle\""},
        {R"({"steps": [{"moved": ""}]})", "\"moved\" takes a non-empty text"},
        {R"({"steps": [{"moved": "w//panel"}]})", "a path has no empty names"},
        {R"({"steps": [{"toggled": "w/select/toggle"}]})", "\"toggled\" takes its \"on\""},
        {R"({"steps": [{"toggled": "w/select/toggle", "on": 1}]})", "\"on\" takes true (the toggle shows its mark)"},
        {R"({"steps": [{"toggled": "", "on": true}]})", "\"toggled\" takes a non-empty text"},
        {R"({"steps": [{"toggled": "w//toggle", "on": true}]})", "a path has no empty names"},
        {R"({"steps": [{"tap": "w/select/btn", "on": true}]})", "\"on\" goes only with \"toggled\""},
        {R"({"steps": [{"toast": ""}]})", "\"toast\" takes a non-empty text"},
        {R"({"steps": [{"alert": 3}]})", "\"alert\" takes a non-empty text"},
        {R"({"steps": [{"toast": "Saved.", "within": 0}]})", "\"within\" takes a whole number from 1"},
        {R"({"steps": [{"toast": "Saved.", "shown": true}]})", "unknown key \"shown\""},
        {R"({"steps": [{"toast": "Saved.", "text": "Saved."}]})", "\"text\" goes only with \"type\""},
        {R"({"steps": [{"toast": "Saved.", "gone": "w"}]})", "two actions, \"gone\" and \"toast\""},
        {R"({"steps": [{"gone": ""}]})", "\"gone\" takes a non-empty text"},
        {R"({"steps": [{"gone": "w//panel"}]})", "a path has no empty names"},
        {R"({"steps": [{"gone": "w/grid/row[0]"}]})", "\"row[0]\" is no name nor \"name[N]\" with N from 1"},
        {R"({"steps": [{"tap": "grid[2]/tab"}]})", "step 1 ({\"tap\":\"grid[2]/tab\"}): the first name of a path picks "
                                                   "no child: \"grid[2]\""},
        {R"({"steps": [{"tap": "w/grid/row[0]"}]})", "\"row[0]\" is no name nor \"name[N]\" with N from 1"},
        {R"({"steps": [{"tap": "w/grid/row[x]/tab"}]})", "\"row[x]\" is no name nor \"name[N]\""},
        {R"({"steps": [{"tap": "w/grid/row[2"}]})", "\"row[2\" is no name nor \"name[N]\""},
        {R"({"steps": [{"tap": "w/grid/[2]"}]})", "\"[2]\" is no name nor \"name[N]\""},
        {R"({"steps": [{"tap": "w//row"}]})", "a path has no empty names"},
        {R"({"steps": [{"page": "ui_win_a"}]})", "\"page\" takes \"<window>/<page>\""},
        {R"({"steps": [{"page": "ui_win_a/"}]})", "\"page\" takes \"<window>/<page>\""},
        {R"({"steps": [{"page": "/p"}]})", "\"page\" takes \"<window>/<page>\""},
        {R"({"steps": [{"page": "ui_win_a/b/c"}]})", "\"page\" takes \"<window>/<page>\""},
        {R"({"steps": [{"page": "ui_win_a/b/c[=1/2]"}]})", "\"page\" takes \"<window>/<page>\""},
        {R"({"steps": [{"page": "ui_win_a/b[=1/2]/c"}]})", "\"page\" takes \"<window>/<page>\""},
        {R"({"server": [], "steps": []})", "\"server\" takes an object"},
        {R"({"server": {"vip": 3}, "steps": []})", "\"server\": unknown key \"vip\""},
        {R"({"server": {"newRoleLevel": "40"}, "steps": []})", "\"server\": \"newRoleLevel\" takes a whole number"},
        {R"({"server": {"newRoleLevel": 0}, "steps": []})", "\"server\": a new role's level is 1 to 100, not 0"},
        {R"({"server": {"newRoleLevel": 101}, "steps": []})", "\"server\": a new role's level is 1 to 100, not 101"},
        {R"({"server": {"stagesPassed": 31}, "steps": []})", "\"server\": a new role's stages passed are 0 to 30"},
        {R"({"server": {"reviewTag": -1}, "steps": []})", "\"server\": \"reviewTag\" takes a whole number from 0"},
        {R"({"server": {"testMode": 1}, "steps": []})", "\"server\": \"testMode\" takes true or false"},
        {R"({"server": {"realName": "yes"}, "steps": []})", "\"server\": \"realName\" takes true or false"},
        {R"({"server": {"realName": true}, "start": "prologue", "steps": []})",
         "\"server\": \"realName\" goes with \"start\": \"startWindow\""},
        {R"({"server": {"realName": true}, "steps": []})", "\"server\": \"realName\" goes with \"start\""},
        {R"({"steps": [{"tap": "w/b", "private": true}]})", "\"private\" goes only with \"type\", as true or false"},
        {R"({"steps": [{"type": "w/n", "text": "x", "private": 1}]})", "\"private\" goes only with \"type\""},
        // What a private step types stays out of the message that names the step.
        {R"({"steps": [{"type": "", "text": "Zhang San", "private": true}]})",
         "step 1 ({\"private\":true,\"text\":\"(private)\",\"type\":\"\"}): \"type\" takes a non-empty text"},
        {R"({"start": "login", "steps": []})", "\"start\" takes \"mainCity\", \"startWindow\" or \"prologue\""},
        {R"({"start": 1, "steps": []})", "\"start\" takes \"mainCity\", \"startWindow\" or \"prologue\""},
        {R"({"steps": [{"battle": {"daguan": 1}}]})", "\"battle\" takes {\"daguan\": N, \"xiaoguan\": N}"},
        {R"({"steps": [{"battle": {"daguan": 1, "xiaoguan": 0}}]})", "\"xiaoguan\" takes a whole number from 1"},
        {R"({"steps": [{"type": "w/name"}]})", "\"type\" takes its \"text\": what the player types"},
        {R"({"steps": [{"type": "w/name", "text": 3}]})", "\"text\" takes a text"},
        {R"({"steps": [{"tap": "w/name", "text": "x"}]})", "\"text\" goes only with \"type\""},
        {R"({"steps": [{"type": "", "text": "x"}]})", "\"type\" takes a non-empty text"},
        {R"({"steps": [{"place": "w/list/row[=Zhao Yun]"}]})", "\"place\" takes its \"slot\""},
        {R"({"steps": [{"place": "w/list/row[=Zhao Yun]", "slot": ""}]})", "\"slot\" takes a non-empty text"},
        {R"({"steps": [{"expect": "w", "slot": "w/s"}]})", "\"slot\" goes only with \"place\""},
        {R"({"steps": [{"place": "w/list/row[2]", "slot": "w/slots/slot2"}]})",
         "\"place\" picks the general's row by what it shows: a path with \"name[=TEXT]\""},
        {R"({"steps": [{"scrollTo": "w/list/row[2]"}]})",
         "\"scrollTo\" names the row by what it shows: a path with \"name[=TEXT]\""},
        {R"({"steps": [{"scrollTo": ""}]})", "\"scrollTo\" takes a non-empty text"},
        {R"({"steps": [{"scrollTo": "w/list/row[=Zhao Yun]", "within": 30}]})", "\"within\" bounds only"},
        {R"({"steps": [{"devState": "legion"}]})", "\"devState\" takes an object of sample state"},
        {R"({"steps": [{"devState": {}}]})", "\"devState\" takes an object of sample state"},
        {R"({"steps": [{"tap": "w/grid/row[=]"}]})", "\"row[=]\" names no text"},
        {R"({"steps": [{"tap": "w/grid/row[=Zhao Yun/Btn"}]})", "has a \"[=\" without its \"]\""},
        {R"({"steps": [{"tap": "w[=a]/b"}]})", "the first name of a path picks no child: \"w[=a]\""},
        {R"({"steps": [{"type": "w/grid/[=a]", "text": "x"}]})", "\"[=a]\" is no name nor \"name[=TEXT]\""},
        // Text from the file is shown escaped.
        {"{\"steps\": [{\"tap\": \"a\", \"\\u001b]0;t\": 1}]}", "unknown key \"\\x1b]0;t\""},
    };
    for (const auto& c : cases)
    {
        // Puts the row's script into any failure printed inside this iteration; without it, a
        // failing row of so long a table could not be told from its neighbours.
        SCOPED_TRACE(c.script);
        const auto parsed = ParseSessionScript(c.script);
        // Reading an error makes sense just for a failed result, so a script that parses by
        // mistake stops the test here. An ASSERT returns from the whole test body, which means the
        // rows after it are not tried, whereas the EXPECT below lets the loop go on.
        ASSERT_FALSE(parsed);
        EXPECT_NE(parsed.error().message.find(c.message), std::string::npos) << parsed.error().message;
    }
}

// Parses one script holding several kinds of step and checks which field of SessionStep each value
// lands in. The "note" at the top and the one inside the tap step must be accepted without
// becoming an action or changing a step.
TEST(SessionScriptTest, EachKindOfStepReadsWithItsValues)
{
    const auto parsed = ParseSessionScript(R"({"note": "all kinds", "steps": [
        {"tap": "ui_win_main/bar/Btn", "note": "why"},
        {"waitFrames": 0},
        {"waitSeconds": 1.5},
        {"expect": "ui_win_a", "within": 40},
        {"close": "ui_win_a"},
        {"battle": {"daguan": 2, "xiaoguan": 3}, "within": 9000},
        {"page": "ui_win_wujiangdetail/ui_win_starup", "within": 60}]})");
    ASSERT_TRUE(parsed) << parsed.error().message;
    const auto& steps = parsed->steps;
    // Has to be an ASSERT: the lines below index up to steps[6], which would read past the end of
    // a shorter vector.
    ASSERT_EQ(steps.size(), 7u);
    EXPECT_FALSE(parsed->server) << "a fresh role unless the script asks";
    EXPECT_EQ(steps[6].kind, SessionStep::Kind::Page);
    // The page step's single text is cut at its slash into two fields:
    // "ui_win_wujiangdetail/ui_win_starup" gives the window in target and the page object in page.
    // A reader of a Page step therefore needs both fields, where most path steps keep their whole
    // path in target.
    EXPECT_EQ(steps[6].target, "ui_win_wujiangdetail");
    EXPECT_EQ(steps[6].page, "ui_win_starup");
    EXPECT_EQ(steps[6].frames, 60);
    EXPECT_EQ(steps[0].kind, SessionStep::Kind::Tap);
    EXPECT_EQ(steps[0].target, "ui_win_main/bar/Btn");
    EXPECT_EQ(steps[1].kind, SessionStep::Kind::WaitFrames);
    // Zero is the lowest count a frame wait takes, so this step is valid and waits for nothing.
    // For the steps that take a bound, the same field at 0 means that no "within" was written.
    EXPECT_EQ(steps[1].frames, 0);
    EXPECT_EQ(steps[2].kind, SessionStep::Kind::WaitSeconds);
    // Comparing doubles for equality is sound here, because 1.5 has an exact binary form. A value
    // such as 0.1 would still compare equal to the same literal, but not to a result computed
    // another way.
    EXPECT_EQ(steps[2].seconds, 1.5);
    EXPECT_EQ(steps[3].kind, SessionStep::Kind::Expect);
    EXPECT_EQ(steps[3].frames, 40);
    EXPECT_EQ(steps[4].kind, SessionStep::Kind::Close);
    EXPECT_EQ(steps[4].frames, 0) << "the run's own bound";
    EXPECT_EQ(steps[5].kind, SessionStep::Kind::Battle);
    EXPECT_EQ(steps[5].daguan, 2);
    EXPECT_EQ(steps[5].xiaoguan, 3);
    EXPECT_EQ(steps[5].frames, 9000);
    // The text kept for messages is the step written out again from its parsed form, not a slice
    // of the file. The spaces after the colons and the comma in the script are therefore gone, and
    // messages about a step look alike however the file was laid out.
    EXPECT_EQ(steps[3].text, R"({"expect":"ui_win_a","within":40})");
}

// The three checks share one layout: what is looked for goes to target and the bound to frames.
// For toast and alert the target is the shown text itself, with its spaces and punctuation, and
// for gone it is a window's name or a widget path.
TEST(SessionScriptTest, TheChecksOfAToastAnAlertAndAWidgetGoneReadWithTheirValues)
{
    const auto parsed = ParseSessionScript(R"({"steps": [
        {"toast": "Write both a subject and a message first."},
        {"alert": "Notice: The name is taken.", "within": 30},
        {"gone": "ui_win_sign/rewardPanel[2]", "within": 60, "note": "put away"},
        {"gone": "ui_win_updatebug"}]})");
    ASSERT_TRUE(parsed) << parsed.error().message;
    const auto& steps = parsed->steps;
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0].kind, SessionStep::Kind::Toast);
    EXPECT_EQ(steps[0].target, "Write both a subject and a message first.");
    EXPECT_EQ(steps[0].frames, 0) << "the run's own bound";
    EXPECT_EQ(steps[1].kind, SessionStep::Kind::Alert);
    EXPECT_EQ(steps[1].target, "Notice: The name is taken.");
    EXPECT_EQ(steps[1].frames, 30);
    EXPECT_EQ(steps[2].kind, SessionStep::Kind::Gone);
    // The index stays inside the target as text. Parsing checks that the path is well formed but
    // does not store its segments in the step, so "[2]" is still there for whoever looks the
    // widget up later.
    EXPECT_EQ(steps[2].target, "ui_win_sign/rewardPanel[2]");
    EXPECT_EQ(steps[2].frames, 60);
    EXPECT_EQ(steps[3].kind, SessionStep::Kind::Gone);
    EXPECT_EQ(steps[3].target, "ui_win_updatebug");
}

// A toggled check needs its "on", so the wanted mark is read rather than assumed. Since
// SessionStep::on starts out false, the first step, which asks for true, is the one that proves
// the key reaches the field; the second shows that false is accepted as a written value.
TEST(SessionScriptTest, AToggledCheckReadsItsPathTheMarkItWantsAndItsBound)
{
    const auto parsed = ParseSessionScript(R"({"steps": [
        {"toggled": "ui_win_horseconcise/lifeSelect/toggle", "on": true, "within": 30},
        {"toggled": "ui_win_horseconcise/phySelect/toggle", "on": false}]})");
    ASSERT_TRUE(parsed) << parsed.error().message;
    const auto& steps = parsed->steps;
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].kind, SessionStep::Kind::Toggled);
    EXPECT_EQ(steps[0].target, "ui_win_horseconcise/lifeSelect/toggle");
    EXPECT_TRUE(steps[0].on);
    EXPECT_EQ(steps[0].frames, 30);
    EXPECT_EQ(steps[1].kind, SessionStep::Kind::Toggled);
    EXPECT_FALSE(steps[1].on);
    EXPECT_EQ(steps[1].frames, 0) << "the run's own bound";
}

// Mirror image of the toggled check: SessionStep::hasFocus starts out true, so the step with false
// proves that the value is read. The bad scripts afterwards make sure that a number, a text or
// null is not converted to a boolean.
TEST(SessionScriptTest, AFocusStepReadsTheFocusGainedOrLostAndNothingElse)
{
    const auto parsed = ParseSessionScript(R"({"steps": [{"focus": false}, {"focus": true, "note": "back"}]})");
    ASSERT_TRUE(parsed) << parsed.error().message;
    ASSERT_EQ(parsed->steps.size(), 2u);
    EXPECT_EQ(parsed->steps[0].kind, SessionStep::Kind::Focus);
    EXPECT_FALSE(parsed->steps[0].hasFocus);
    EXPECT_EQ(parsed->steps[1].kind, SessionStep::Kind::Focus);
    EXPECT_TRUE(parsed->steps[1].hasFocus);
    for (const char* script : {R"({"steps": [{"focus": 1}]})", R"({"steps": [{"focus": "true"}]})",
                               R"({"steps": [{"focus": null}]})"})
    {
        // Parsed anew for each bad value, and the script itself is streamed into the assertion,
        // since there is no scoped trace in this loop to say which value got through.
        const auto refused = ParseSessionScript(script);
        ASSERT_FALSE(refused) << script;
        EXPECT_NE(refused.error().message.find("\"focus\" takes true"), std::string::npos)
            << refused.error().message;
    }
    // Losing or gaining the focus happens at once, so there is nothing for a bound to limit.
    // "within" is refused on such a step instead of being ignored, which keeps a script from
    // suggesting a wait that does not happen.
    const auto bounded = ParseSessionScript(R"({"steps": [{"focus": true, "within": 30}]})");
    ASSERT_FALSE(bounded);
    EXPECT_NE(bounded.error().message.find("\"within\" bounds only"), std::string::npos);
}

// These steps reuse the page field for their second value: a type step keeps the typed text there
// and a place step the slot's path. Code handling a step must look at kind before it reads page,
// because the same field holds a page name for a Page step.
TEST(SessionScriptTest, ThePlayersStepsReadWithTheirValues)
{
    const auto parsed = ParseSessionScript(R"({"steps": [
        {"type": "ui_win_createLegion/Window/name", "text": "Peach Garden"},
        {"type": "ui_win_createLegion/Window/dec", "text": ""},
        {"place": "ui_win_pveformation/list/row[=Zhao Yun]", "slot": "ui_win_pveformation/slots/slot[2]"},
        {"devState": {"legion": "Peach Garden"}},
        {"scrollTo": "ui_win_jiangli/tabs/grid/row[=Growth / Fund]"}]})");
    ASSERT_TRUE(parsed) << parsed.error().message;
    const auto& steps = parsed->steps;
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(steps[4].kind, SessionStep::Kind::ScrollTo);
    // The slash in "[=Growth / Fund]" belongs to the row's text, so the target keeps it whole.
    // Cutting the path at each slash without regard to the brackets would give the names
    // "row[=Growth " and " Fund]", and the row would not be found.
    EXPECT_EQ(steps[4].target, "ui_win_jiangli/tabs/grid/row[=Growth / Fund]");
    EXPECT_EQ(steps[0].kind, SessionStep::Kind::Type);
    EXPECT_EQ(steps[0].target, "ui_win_createLegion/Window/name");
    EXPECT_EQ(steps[0].page, "Peach Garden");
    EXPECT_EQ(steps[1].page, "") << "typing nothing clears the field";
    EXPECT_EQ(steps[2].kind, SessionStep::Kind::Place);
    EXPECT_EQ(steps[2].target, "ui_win_pveformation/list/row[=Zhao Yun]");
    EXPECT_EQ(steps[2].page, "ui_win_pveformation/slots/slot[2]");
    EXPECT_EQ(steps[3].kind, SessionStep::Kind::DevState);
    // The sample state is kept as JSON text, written out compactly from the parsed object. The
    // space after the colon in the script is therefore missing here.
    EXPECT_EQ(steps[3].state, R"({"legion":"Peach Garden"})");
}

// Checks SplitPath by itself, without a script around it. Each row gives the path with the
// expected name, shown text and index of its segments, so a segment that takes over part of its
// neighbour shows up as a wrong count or a wrong name.
TEST(SessionScriptTest, ARowIsPickedByTheTextItShowsEvenWithASlashInIt)
{
    struct Case
    {
        const char* path;
        std::vector<std::pair<std::string, std::string>> segments; // name and the text it shows
        // Runs parallel to segments, one index per segment, and must have the same length because
        // the loop below uses one counter for both. Zero stands for a segment written without an
        // index.
        std::vector<int32_t> nth;
    };
    // The bracket rows fix where a shown text ends. In "row[=1/2]/Btn" the first "]" stands before
    // a slash, so the text is "1/2" and "Btn" is the next segment. In "row[=a]b]" the first "]" is
    // followed by "b", neither a slash nor the end, so the text runs on to the last bracket and
    // reads "a]b".
    const Case cases[] = {
        {"w/grid/row[=Zhao Yun]", {{"w", ""}, {"grid", ""}, {"row", "Zhao Yun"}}, {0, 0, 0}},
        {"w/grid/row[=Zhao Yun]/Btn", {{"w", ""}, {"grid", ""}, {"row", "Zhao Yun"}, {"Btn", ""}}, {0, 0, 0, 0}},
        {"w/grid/row[=1/2]/Btn", {{"w", ""}, {"grid", ""}, {"row", "1/2"}, {"Btn", ""}}, {0, 0, 0, 0}},
        {"w/grid/row[=a]b]", {{"w", ""}, {"grid", ""}, {"row", "a]b"}}, {0, 0, 0}},
        {"w/grid[2]/row[=7]", {{"w", ""}, {"grid", ""}, {"row", "7"}}, {0, 2, 0}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path);
        // The segments hold string views and own no text, so the characters they point to must
        // outlive the result. Here the paths are string literals, which live as long as the
        // program; a path built as a temporary string would leave the views dangling.
        const auto split = SplitPath(c.path);
        ASSERT_TRUE(split) << split.error().message;
        // Guards the loop below, which uses one index on the result and on both expected lists.
        ASSERT_EQ(split->size(), c.segments.size());
        for (std::size_t i = 0; i < split->size(); ++i)
        {
            EXPECT_EQ((*split)[i].name, c.segments[i].first);
            EXPECT_EQ((*split)[i].shows, c.segments[i].second);
            EXPECT_EQ((*split)[i].nth, c.nth[i]);
        }
    }
}

// Two things are checked about the nesting limit: a text far over it is turned away by its depth
// alone, and texts that merely look deep are not. The depth test comes before the parse so that
// the parser does not have to go 100,000 levels down first.
TEST(SessionScriptTest, ADeeplyNestedScriptIsRefusedBeforeItIsRead)
{
    // 100,000 nested arrays in a step: the reader refuses it without recursing through it.
    const std::string deep = std::string(R"({"steps": [)") + std::string(100000, '[') + std::string(100000, ']') + "]}";
    const auto parsed = ParseSessionScript(deep);
    ASSERT_FALSE(parsed);
    // Compared in full, unlike the fragments of the malformed scripts. No "step N" stands before
    // the reason, since the text is refused while no step has been read that could be named.
    EXPECT_EQ(parsed.error().message, "nested deeper than 16 levels of arrays and objects: a session script is a list "
                                      "of flat steps");
    // Brackets inside a text do not nest; a script at the bound reads.
    const auto quoted =
        ParseSessionScript(R"({"steps": [{"tap": "w/b", "note": ")" + std::string(500, '[') + R"("}]})");
    // The 500 brackets are far above the limit of 16 but stand inside a quoted note. A depth count
    // that ignored quoting would refuse this script.
    EXPECT_TRUE(quoted) << quoted.error().message;
    // Real nesting of a valid step: the script object, the steps array, the step object and the
    // battle object make four levels, well under the limit. The battle step is used because its
    // value is itself an object.
    const auto notDeep = ParseSessionScript(R"({"steps": [{"battle": {"daguan": 1, "xiaoguan": 1}}]})");
    EXPECT_TRUE(notDeep) << notDeep.error().message;
}

// Works on files rather than strings, as the faults are about the bytes around the JSON. The error
// must begin with the file's path, which is what ReadSessionScript adds to what the parser alone
// could say.
TEST(SessionScriptTest, AFileWithBytesAfterItsJsonOrTwoByteOrderMarksIsRefusedByName)
{
    using namespace std::string_literals;
    struct Case
    {
        // A std::string and not a char pointer, because one row holds NUL bytes. Read through a
        // pointer, the text would end at the first of them and the fault would vanish from the
        // file.
        std::string text;
        const char* said;
    };
    // The three bytes of the UTF-8 byte-order mark. One at the start of a file is accepted, as the
    // end of this test shows, and a second one is refused.
    const std::string bom = "\xEF\xBB\xBF";
    // The offset in the first message counts from zero: {"steps": []} is 13 characters long, at
    // offsets 0 to 12, so the first NUL lies at 13. The "s" suffix on the literals makes strings
    // of known length, which keeps both NUL bytes and the text behind them.
    const Case cases[] = {
        {R"({"steps": []})"s + "\0\0garbage{"s, ": a NUL byte at offset 13: a session script is text"},
        {bom + bom + R"({"steps": []})", ": a second byte-order mark at the start: a session script has one at most"},
    };
    const ScopedTempDir dir{"zev-session-bytes"};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.said);
        const auto file = dir.path() / "s.json";
        // Written as raw bytes with an explicit size, so that NUL bytes and marks arrive in the
        // file exactly as the case gives them.
        ASSERT_TRUE(Fs::WriteAllBytes(file, std::span(reinterpret_cast<const uint8_t*>(c.text.data()), c.text.size())));
        const auto read = ReadSessionScript(file);
        ASSERT_FALSE(read);
        // The whole message is compared, path included, which also rules out a step name or parser
        // text creeping in between the path and the reason.
        EXPECT_EQ(read.error().message, file.string() + c.said);
    }
    // One mark is a text file's own.
    const auto file = dir.path() / "one.json";
    const std::string one = bom + R"({"steps": []})";
    ASSERT_TRUE(Fs::WriteAllBytes(file, std::span(reinterpret_cast<const uint8_t*>(one.data()), one.size())));
    EXPECT_TRUE(ReadSessionScript(file));
}

// The "server" object is optional and so are the keys in it. A key that is left out keeps the
// default of SessionServer: with just the level given, the stages passed stay at 0.
TEST(SessionScriptTest, TheServerSectionNamesTheNewRolesStart)
{
    const auto parsed = ParseSessionScript(R"({"server": {"newRoleLevel": 40, "stagesPassed": 5}, "steps": []})");
    ASSERT_TRUE(parsed) << parsed.error().message;
    ASSERT_TRUE(parsed->server);
    EXPECT_EQ(parsed->server->newRoleLevel, 40);
    EXPECT_EQ(parsed->server->stagesPassed, 5);
    const auto levelOnly = ParseSessionScript(R"({"server": {"newRoleLevel": 12}, "steps": []})");
    // Tests the parse and the presence of the section together, since the next line goes through
    // both: the result first, then the optional inside it.
    ASSERT_TRUE(levelOnly && levelOnly->server);
    EXPECT_EQ(levelOnly->server->stagesPassed, 0);
}

// Follows the option from the command line into AppArguments, and checks the refusals around it.
// The script file is not opened here, so the path given needs no file behind it; a missing or bad
// script is found when the run starts.
TEST(SessionArgumentsTest, TheRunTakesASessionScriptAndTheHelpSaysSo)
{
    const std::vector<const char*> given = {"--session", "res/sessions/tour.json"};
    const auto parsed = ParseAppArguments(given);
    ASSERT_TRUE(parsed) << parsed.error().message;
    EXPECT_EQ(parsed->command, AppArguments::Command::Run);
    EXPECT_EQ(parsed->session, "res/sessions/tour.json");
    struct Case
    {
        std::vector<const char*> arguments;
        const char* message;
    };
    // Besides the missing value, the last row shows that the option belongs to the plain run:
    // after the simulate command it is refused as an unknown option of that command, not silently
    // dropped.
    const Case cases[] = {
        {{"--session"}, "--session needs a value"},
        {{"--session", ""}, "--session needs a value, not an empty text"},
        {{"simulate", "level.json", "--session", "tour.json"}, "unknown option \"--session\" of simulate"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.message);
        const auto refused = ParseAppArguments(c.arguments);
        ASSERT_FALSE(refused);
        EXPECT_EQ(refused.error().message, c.message);
    }
    // Usage text is checked twice, once for the short form in the synopsis and once for the line
    // explaining it. Rewording the help means changing these texts as well.
    EXPECT_NE(AppUsage().find("[--session FILE]"), std::string_view::npos);
    EXPECT_NE(AppUsage().find("--session FILE after the main city, plays the session script FILE"),
              std::string_view::npos);
}

// Reads "start" and the "server" section together, because they stand side by side at the top of
// the script. A script that leaves "start" out and one that writes "mainCity" must give the same
// value.
TEST(SessionScriptTest, TheStartAndTheReviewTagAreReadBesideTheSteps)
{
    struct Case
    {
        const char* script;
        SessionStart start;
        int32_t reviewTag; // -1: no server section
    };
    // The last column tells two cases apart that would both look like zero. The prologue row has a
    // server section without a review tag, so the default 0 is expected, while the first two rows
    // have no section at all and are marked with -1.
    const Case cases[] = {
        {R"({"steps": []})", SessionStart::MainCity, -1},
        {R"({"start": "mainCity", "steps": []})", SessionStart::MainCity, -1},
        {R"({"start": "startWindow", "server": {"reviewTag": 3}, "steps": []})", SessionStart::StartWindow, 3},
        {R"({"start": "prologue", "server": {"newRoleLevel": 2}, "steps": []})", SessionStart::Prologue, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.script);
        const auto script = ParseSessionScript(c.script);
        ASSERT_TRUE(script) << script.error().message;
        EXPECT_EQ(script->start, c.start);
        // Folds the optional section and its tag into one number, so that a section that is
        // missing and one that holds the default tag compare differently.
        EXPECT_EQ(script->server ? script->server->reviewTag : -1, c.reviewTag);
    }
}

using testing::CapturedRun;

/// zev with a session script, as main runs it, against its in-process development server.
class SessionRunTest : public testing::ShippedPacksTest
{
protected:
    // Plays a script file with the remaining arguments at their defaults. No server address is
    // set, so the run uses its in-process development server; tests that bring their own server
    // fill in AppArguments themselves.
    static CapturedRun RunWith(const std::filesystem::path& session)
    {
        AppArguments arguments;
        arguments.session = session;
        return testing::RunCaptured(arguments);
    }

    /// A case of a check step: the steps after the opening ones, and what the run says.
    struct CheckCase
    {
        // A list of JSON steps without the brackets around it. PlayCheckCases pastes it between
        // the opening steps and the end of the script, so it must not begin or end with a comma.
        std::string steps;
        const char* said; // on the output when the run passes, on the error stream when it fails
        bool passes;
    };

    /// Plays each case after the opening steps, each in a data folder of its own, as a developed role.
    void PlayCheckCases(const std::string& opening, std::span<const CheckCase> cases)
    {
        // The opening text must end with a comma, as the case's steps follow it directly inside
        // the same array. Step numbers in the expected lines count the opening too: after four
        // opening steps, a case's first step is step 5.
        for (const CheckCase& c : cases)
        {
            SCOPED_TRACE(c.steps);
            // A data folder per case keeps saved settings and other leftovers of one run out of
            // the next. The shipped packs have to be put in place again for it, since the new
            // folder does not have them.
            const ScopedDataRoot caseRoot{"zev-session-case"};
            testing::PlaceShippedPacks();
            const CapturedRun run = RunWith(
                Script(R"({"server": {"newRoleLevel": 40, "stagesPassed": 5}, "steps": [)" + opening + c.steps + "]}"));
            // A failed step ends the program with exit code 1, a script played to its end with 0.
            // Both output streams are printed on a mismatch, because the reason may be on either.
            EXPECT_EQ(run.outcome.exitCode, c.passes ? 0 : 1) << run.out << run.err;
            // Picks the stream by the expected outcome: the line of a check that passed is on the
            // output, the reason of a failed one on the error stream. Searching both would let a
            // text pass that came out on the wrong one.
            const std::string& said = c.passes ? run.out : run.err;
            EXPECT_NE(said.find(c.said), std::string::npos) << said;
        }
    }

    /// The options `zev_devserver WORDS` starts with, over the tree's own settings.
    static Result<devserver::DevServerOptions> StandaloneOptions(std::span<const char* const> words)
    {
        // Must come first, since FromSettings below takes its values from the settings in force. A
        // run before this may have left other settings behind.
        UseSourceSettings();
        const auto line = devserver::ParseCommandLine(words);
        if (!line)
            return line.error();
        // The settings give the base options and the command line is laid over them afterwards. In
        // the opposite order, the settings would replace what the words asked for.
        auto options = devserver::DevServerOptions::FromSettings();
        if (!options)
            return options.error();
        devserver::ApplyCommandLine(*line, *options);
        return options;
    }

    /// The session with a show step after each expect and page step, written beside the test's scripts.
    std::filesystem::path ShowingEveryWindow(const std::filesystem::path& session)
    {
        // Builds a second script from a shipped one, so that the texts of the windows it reaches
        // get printed. The added steps shift the numbers of those after them, which is why callers
        // read the new file back before they compare step lines.
        auto text = Fs::ReadAllText(session);
        EXPECT_TRUE(text) << session;
        // Parsing is told not to throw; bad JSON gives a discarded value instead of an exception.
        // A file that could not be read is replaced by an empty object, and the expectation above
        // has already recorded that failure.
        nlohmann::json script = nlohmann::json::parse(text.value_or("{}"), nullptr, false);
        nlohmann::json steps = nlohmann::json::array();
        for (const nlohmann::json& step : script.value("steps", nlohmann::json::array()))
        {
            steps.push_back(step);
            if (step.contains("expect"))
                steps.push_back({{"show", step.at("expect")}});
            else if (step.contains("page"))
            {
                const std::string page = step.at("page").get<std::string>();
                // A show step takes a window, while a page step names "<window>/<page>", so just
                // the part before the slash is kept: "ui_win_jiangli/ui_win_growthfund" becomes
                // "ui_win_jiangli".
                steps.push_back({{"show", page.substr(0, page.find('/'))}});
            }
        }
        // Replaces the steps alone. The other keys, "server" and "start" among them, stay as they
        // were, so the changed script starts from the same role and at the same place as the
        // shipped one.
        script["steps"] = std::move(steps);
        return Script(script.dump());
    }

    // Writes a script text to a file of its own and returns the path. The files live as long as
    // the fixture, so a test can write several scripts first and run them later.
    std::filesystem::path Script(const std::string& text)
    {
        // The counter is raised before it is used, so the names run session-1.json, session-2.json
        // and so on, and a later script does not overwrite an earlier one that is still to be
        // played.
        const auto file = scripts.path() / ("session-" + std::to_string(++written) + ".json");
        EXPECT_TRUE(Fs::WriteAllText(file, text));
        return file;
    }

    // The data folder for tests that make none of their own. Tests looping over cases put a
    // ScopedDataRoot of their own inside the loop, to start each case from an empty folder.
    ScopedDataRoot dataRoot{"zev-session"};
    // Kept apart from the data folder, so scripts remain where they were written while cases
    // switch from one data folder to another.
    ScopedTempDir scripts{"zev-session-scripts"};
    int written = 0;
};

// Each row ends in a step that cannot be done, and the error line must say which step and why.
// Several reasons also give the current window, which tells a reader where the session stood when
// it stopped.
TEST_F(SessionRunTest, AStepThatCannotBeDoneEndsTheRunNamingTheStep)
{
    struct Case
    {
        const char* script;
        const char* failure; // on the error stream
        // Shows that steps before the failing one were played and reported. Rows whose first step
        // fails have nothing to look for here.
        const char* before;  // a line of a step done before, on the output; null: none
    };
    // The rows take different ways of not finding something: an unknown path, an index past the
    // last match, a window that does not come in time, one that is not open, and a page that is
    // hidden or reads another text. The "[2]" row relies on the name being there once, since
    // indexes count the shown children of that name from 1.
    const Case cases[] = {
        {R"({"steps": [{"waitFrames": 2}, {"tap": "ui_win_main/bottomwindow/nowhere"}]})",
         "zev: session: step 2 ({\"tap\":\"ui_win_main/bottomwindow/nowhere\"}) failed: no widget "
         "\"ui_win_main/bottomwindow/nowhere\" is shown (current window \"ui_win_main\")",
         "zev: session: step 1: waited 2 frames; current window \"ui_win_main\"; requests: "},
        // One button of that name: there is no second.
        {R"({"steps": [{"tap": "ui_win_main/bottomwindow/gifts/bar/FirstPaygift[2]"}]})",
         "failed: no widget \"ui_win_main/bottomwindow/gifts/bar/FirstPaygift[2]\" is shown (current window "
         "\"ui_win_main\")",
         nullptr},
        {R"({"steps": [{"expect": "ui_win_never", "within": 5}]})",
         "zev: session: step 1 ({\"expect\":\"ui_win_never\",\"within\":5}) failed: the window \"ui_win_never\" did "
         "not open within 5 frames (current window \"ui_win_main\")",
         nullptr},
        {R"({"steps": [{"close": "ui_win_limitwujiang"}]})",
         "zev: session: step 1 ({\"close\":\"ui_win_limitwujiang\"}) failed: no window \"ui_win_limitwujiang\" is open",
         nullptr},
        // Whether the launcher is shipped or not, a battle does not end in one second.
        {R"({"steps": [{"battle": {"daguan": 1, "xiaoguan": 1}, "within": 30}]})",
         "zev: session: step 1 ({\"battle\":{\"daguan\":1,\"xiaoguan\":1},\"within\":30}) failed: ", nullptr},
        {R"({"steps": [{"page": "ui_win_main/nowhere", "within": 5}]})",
         "zev: session: step 1 ({\"page\":\"ui_win_main/nowhere\",\"within\":5}) failed: the page \"nowhere\" of "
         "\"ui_win_main\" was not shown within 5 frames",
         nullptr},
        // There but hidden is not shown: the VIP mark of a role with no VIP reward.
        {R"({"steps": [{"page": "ui_win_main/vipHint", "within": 5}]})",
         "failed: the page \"vipHint\" of \"ui_win_main\" was not shown within 5 frames", nullptr},
        // A label that does not read the text named is not the page.
        {R"({"steps": [{"page": "ui_win_main/nickname[=Nobody At All]", "within": 5}]})",
         "failed: the page \"nickname[=Nobody At All]\" of \"ui_win_main\" was not shown within 5 frames", nullptr},
        {R"({"steps": [{"page": "ui_win_wujiangdetail/ui_win_Horse", "within": 5}]})",
         "failed: no window \"ui_win_wujiangdetail\" is open (current window \"ui_win_main\")", nullptr},
        {R"({"steps": [{"close": "ui_win_main"}]})",
         "zev: session: step 1 ({\"close\":\"ui_win_main\"}) failed: the window \"ui_win_main\" is the first one: "
         "there "
         "is none to go back to",
         nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.script);
        const ScopedDataRoot caseRoot{"zev-session-case"};
        testing::PlaceShippedPacks();
        const CapturedRun run = RunWith(Script(c.script));
        EXPECT_EQ(run.outcome.exitCode, 1) << run.out;
        EXPECT_NE(run.err.find(c.failure), std::string::npos) << run.err;
        // The main city's line must be there even though the run failed, which proves that the
        // failure came from the step and not from the login before it.
        EXPECT_NE(run.out.find("zev: main city: panel: "), std::string::npos) << "the session starts at the main city";
        if (c.before)
        {
            EXPECT_NE(run.out.find(c.before), std::string::npos) << run.out;
        }
        EXPECT_EQ(run.out.find("zev: holding session"), std::string::npos) << "the run stops at the failed step";
        // Without the in-process server's record there is nothing to read the next line from. The
        // record has to exist after a failed run too, and its open count must be back at 0, so a
        // failing step still goes through the orderly shutdown.
        ASSERT_TRUE(run.outcome.devServer);
        EXPECT_EQ(run.outcome.devServer->open, 0u);
    }
}

// The script is read before anything else is started. An error in it therefore leaves the output
// empty and no server in the outcome, and costs no login before it is reported.
TEST_F(SessionRunTest, AScriptThatDoesNotReadStopsTheRunBeforeAnythingStarts)
{
    struct Case
    {
        std::string text; // empty: no file at all
        const char* failure;
    };
    const Case cases[] = {
        {"{\"steps\": [{\"tap\": ", ": not JSON"},
        {R"({"steps": [{"waitFrames": 1}, {"expect": "w", "within": "soon"}]})",
         ": step 2 ({\"expect\":\"w\",\"within\":\"soon\"}): \"within\" takes a whole number"},
        {"", "zev: session: there is no session script \""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.failure);
        const auto file = c.text.empty() ? scripts.path() / "missing.json" : Script(c.text);
        const CapturedRun run = RunWith(file);
        EXPECT_EQ(run.outcome.exitCode, 1);
        EXPECT_NE(run.err.find(c.failure), std::string::npos) << run.err;
        // The path has to be in the error as well as the reason, whether the file is missing or
        // malformed. Someone running several scripts could not tell otherwise which one was meant.
        EXPECT_NE(run.err.find(file.string()), std::string::npos) << run.err;
        EXPECT_FALSE(run.outcome.devServer) << "no server was started";
        EXPECT_EQ(run.out, "");
    }
}

// A script's "server" section can shape the in-process server alone; a server given by address has
// had its own setup. The run says so, with the command line that would match, and carries on to
// the first connect, which fails here because of the address chosen.
TEST_F(SessionRunTest, AServerSectionAgainstAGivenServerIsSaidAndTheRunGoesOn)
{
    AppArguments arguments;
    arguments.session = Script(R"({"server": {"newRoleLevel": 40}, "steps": []})");
    arguments.server = "http://127.0.0.1:9/"; // nothing listens there
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    // Calls the program with two temporary files as its streams and reads them back afterwards,
    // keeping output and error text apart. The note about the section is expected on the output
    // and the connect failure on the error stream.
    const RunOutcome outcome = RunProgram(arguments, out, err);
    const std::string shown = testing::ReadAll(out);
    const std::string failed = testing::ReadAll(err);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_NE(shown.find("its \"server\" section is for the in-process development server; the server at "
                         "http://127.0.0.1:9/ was given its own (zev_devserver --new-role-level 40 --stages-passed 0)"),
              std::string::npos)
        << shown;
    EXPECT_NE(failed.find("zev: first connect with http://127.0.0.1:9/ failed: "), std::string::npos) << failed;
}

// A standalone server tells the run which options it was started with, and the run compares them
// with what the script asks. On a match the session plays and a line says so; on a difference step
// 1 is not played, and the error lists the differing options and a command line that would do.
TEST_F(SessionRunTest, AServerSectionTheGivenServerDoesNotMatchStopsTheRunBeforeItsFirstStep)
{
    struct Case
    {
        // Owned strings, because the words are handed on as char pointers. Those pointers stay
        // valid while the table lives, which is the whole loop.
        std::vector<std::string> given; // the standalone server's command line
        std::string script;
        const char* differing; // empty: the session plays, and the line says it matches
    };
    // What is compared depends on what the script writes. A "server" section counts with its
    // defaults, so a server with review tag 7 differs from a section that leaves the tag out,
    // which means 0. With "start" alone the section's values are not compared: a server at level 5
    // is blamed just for its missing --prologue, though the suggested command line names level 1.
    const Case cases[] = {
        {{"--new-role-level", "40", "--stages-passed", "5"},
         R"({"server": {"newRoleLevel": 40, "stagesPassed": 5}, "steps": []})",
         "its \"server\" section (zev_devserver --new-role-level 40 --stages-passed 5)\n"},
        {{"--prologue"}, R"({"start": "prologue", "steps": [{"expect": "ui_win_prologue", "within": 300}]})",
         "its \"start\" (zev_devserver --new-role-level 1 --stages-passed 0 --prologue)\n"},
        {{}, R"({"server": {"newRoleLevel": 40, "stagesPassed": 5}, "steps": []})",
         "does not match its \"server\" section: --new-role-level 1 (the session: 40), --stages-passed 0 (the "
         "session: 5); a server that matches: zev_devserver --new-role-level 40 --stages-passed 5\n"},
        {{"--review-tag", "7", "--new-role-level", "40"}, R"({"server": {"newRoleLevel": 40}, "steps": []})",
         "does not match its \"server\" section: --review-tag 7 (the session: 0); a server that matches: "
         "zev_devserver --new-role-level 40 --stages-passed 0\n"},
        {{"--stages-passed", "3"}, R"({"server": {"reviewTag": 2, "stagesPassed": 3}, "steps": []})",
         "does not match its \"server\" section: --review-tag 0 (the session: 2); a server that matches: "
         "zev_devserver --new-role-level 1 --stages-passed 3 --review-tag 2\n"},
        {{"--real-name"}, R"({"server": {"realName": true}, "start": "startWindow", "steps": []})",
         "its \"server\" section (zev_devserver --new-role-level 1 --stages-passed 0 --real-name)\n"},
        {{}, R"({"server": {"realName": true}, "start": "startWindow", "steps": []})",
         "does not match its \"server\" section: no --real-name (the session's logins ask for the real-name "
         "registration); a server that matches: zev_devserver --new-role-level 1 --stages-passed 0 --real-name\n"},
        {{"--real-name"}, R"({"server": {"newRoleLevel": 1}, "steps": []})",
         "does not match its \"server\" section: --real-name (the session: none); a server that matches: "
         "zev_devserver --new-role-level 1 --stages-passed 0\n"},
        {{"--new-role-level", "5"}, R"({"start": "prologue", "steps": []})",
         "does not match its \"start\": no --prologue (the session starts at the prologue); a server that matches: "
         "zev_devserver --new-role-level 1 --stages-passed 0 --prologue\n"},
        {{"--stages-passed", "2"}, R"({"server": {"stagesPassed": 1}, "start": "prologue", "steps": []})",
         "does not match its \"server\" section and \"start\": --stages-passed 2 (the session: 1), no --prologue "
         "(the session starts at the prologue); a server that matches: zev_devserver --new-role-level 1 "
         "--stages-passed 1 --prologue\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.script);
        std::vector<const char*> words;
        for (const std::string& word : c.given)
            words.push_back(word.c_str());
        auto options = StandaloneOptions(words);
        ASSERT_TRUE(options) << options.error().message;
        // Takes the options over by move, so they must not be read after this line. The server is
        // built anew for each row, since its options are fixed when it starts.
        devserver::DevServer standalone(std::move(*options));
        ASSERT_TRUE(standalone.Start());
        const ScopedDataRoot caseRoot{"zev-standalone-case"};
        testing::PlaceShippedPacks();
        AppArguments run;
        run.server = standalone.Url();
        run.session = Script(c.script);
        const CapturedRun result = testing::RunCaptured(run);
        standalone.Stop();
        const std::string said = "zev: session: " + run.session.string() + ": ";
        // The expected text itself says which half applies: a row beginning with "does not match"
        // must be refused, any other must play. A new row for a refusal has to begin with those
        // words, or it is judged as a match.
        if (!std::string_view(c.differing).starts_with("does not match"))
        {
            EXPECT_EQ(result.outcome.exitCode, 0) << result.err;
            // Looks through both streams, so that a run which claims a match and still skips its
            // steps is caught.
            EXPECT_EQ((result.out + result.err).find("not played"), std::string::npos) << result.err;
            EXPECT_NE(result.out.find(said + "the server at " + run.server + " matches " + c.differing),
                      std::string::npos)
                << result.out;
            continue;
        }
        EXPECT_EQ(result.outcome.exitCode, 1);
        EXPECT_NE(result.err.find(said + "step 1 not played: the server at " + run.server + " " + c.differing),
                  std::string::npos)
            << result.err;
        // One accepted connection is the question for the options. A second would mean that the
        // run had gone on to log in and create a role on a server it was about to refuse. The
        // count is read after Stop, so no connection can still come in.
        EXPECT_EQ(standalone.Connections().accepted, 1u) << "only its options were asked: no first connect";
    }
}

// On one kept database each new role is named from proposals of its own: a new data folder draws its own seed for the
// client's draws, and each run on a folder steps it. The name list is short, so a proposal may still be one an earlier
// role took: the window then proposes another, and the run still ends with a role of a name no other holds.
TEST_F(SessionRunTest, EachRunAgainstOneServerNamesItsRoleFromADrawSeedOfItsFolder)
{
    auto options = StandaloneOptions({});
    ASSERT_TRUE(options) << options.error().message;
    devserver::DevServer standalone(std::move(*options));
    ASSERT_TRUE(standalone.Start());
    struct Named
    {
        std::string role;  // the name the server took
        int32_t seed = 0; // the folder's seed for its next run
    };
    // Plays a run with no script against the shared server, and gathers the role's name from the
    // output and the seed from the preferences. It depends on the data folder in force when it is
    // called, so the caller chooses the folder by scope.
    const auto named = [&standalone]
    {
        AppArguments run;
        run.server = standalone.Url();
        const CapturedRun result = testing::RunCaptured(run);
        EXPECT_EQ(result.outcome.exitCode, 0) << result.err;
        Named out;
        std::istringstream lines(result.out);
        int proposals = 0;
        for (std::string line; std::getline(lines, line);)
        {
            // Counts the names the window confirmed in one run. A taken name leads to another
            // proposal, so a few are fine, but a count that grows with the roles on the server
            // would mean that runs draw the same names in the same order.
            proposals += line.starts_with("zev: naming window: confirming the name ") ? 1 : 0;
            // The name is what stands between the prefix and the next quote. The prefix already
            // ends with the opening quote, so the search starts just behind it and its length is
            // also where the name begins.
            if (constexpr std::string_view Created = "zev: role \""; line.starts_with(Created))
                out.role = line.substr(Created.size(), line.find('"', Created.size()) - Created.size());
        }
        EXPECT_FALSE(out.role.empty()) << result.out;
        EXPECT_LE(proposals, 4) << "proposals drawn alike run after run: " << result.out;
        // Has to be read before the folder's scope ends, as the preferences belong to the data
        // folder in force. The fallback 0 marks a seed that was not stored.
        out.seed = Prefs::GetInt("zevDrawSeed", 0);
        return out;
    };
    std::vector<Named> runs;
    {
        // The nesting gives the order folder A, folder B, folder A again. The inner scope ends
        // before the third run, so that run finds the first folder with the seed its first run
        // left, and its packs are still in place.
        const ScopedDataRoot first{"zev-standalone-case"};
        testing::PlaceShippedPacks();
        runs.push_back(named());
        {
            const ScopedDataRoot second{"zev-standalone-case"};
            testing::PlaceShippedPacks();
            runs.push_back(named());
        }
        // Sets the tree's settings again before the third run, which starts after the inner folder
        // is gone and makes no folder of its own.
        UseSourceSettings();
        runs.push_back(named());
    }
    standalone.Stop();
    // Protects the indexing below and confirms that all three runs were recorded. Comparing the
    // three pairs of names then covers both a new folder and a folder used twice.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_NE(runs[0].seed, 0) << "the folder keeps no seed";
    EXPECT_NE(runs[1].seed, runs[0].seed) << "a new folder draws a seed of its own";
    EXPECT_NE(runs[2].seed, runs[0].seed) << "a run steps its folder's seed";
    EXPECT_NE(runs[0].role, runs[1].role);
    EXPECT_NE(runs[0].role, runs[2].role);
    EXPECT_NE(runs[1].role, runs[2].role);
}

// A show step prints the window's line and then one line per shown widget, each with the path that
// a tap step would take. The second step is meant to fail, so the exit code is 1 while the first
// step's lines are still on the output.
TEST_F(SessionRunTest, AShowStepListsTheWindowsShownWidgetsWithTheirTextsAndStates)
{
    const auto script = Script(R"({"steps": [{"show": "ui_win_main"}, {"show": "ui_win_package"}]})");
    const CapturedRun run = RunWith(script);
    EXPECT_EQ(run.outcome.exitCode, 1) << "the bag is not open";
    EXPECT_NE(run.out.find("zev: session: step 1: window \"ui_win_main\" shows "), std::string::npos) << run.out;
    // A button by the path a tap takes (the bag's opens from level 10: not shown), and the panel's level as it reads.
    EXPECT_NE(run.out.find("zev: session:   ui_win_main/bottomwindow/bottom/buttons/Chuzheng tappable\n"),
              std::string::npos)
        << run.out;
    // Absence is checked by path: a button that is not shown must have no line at all, rather than
    // a line marking it as hidden or off.
    EXPECT_EQ(run.out.find("ui_win_main/bottomwindow/bottom/buttons/Package"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("zev: session:   ui_win_main/panel/level label \"Lv.1\"\n"), std::string::npos) << run.out;
    // A sprite's line names its kind once, then its sprite; a sprite without one draws nothing and is no sprite.
    EXPECT_NE(run.out.find(" sprite \""), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("sprite sprite"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("sprite \"\""), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("step 2 ({\"show\":\"ui_win_package\"}) failed: no window \"ui_win_package\" is open"),
              std::string::npos)
        << run.err;
}

// Folded into its first button, the main city's bottom bar keeps its buttons shown but takes taps on the first only.
TEST_F(SessionRunTest, AShowStepListsAWidgetAsTappableOnlyWhileItsTouchTargetIsOn)
{
    // The steps are numbered by their place in the list: fold is 1, the check of the slide 2, the
    // first show 3, unfold 4, its check 5, the frame wait 6 and the second show 7. Adding a step
    // here means changing the 3 and the 7 searched for below.
    const CapturedRun run = RunWith(Script(R"({"server": {"newRoleLevel": 40, "stagesPassed": 5}, "steps": [
        {"tap": "ui_win_main/marks/shrink"}, {"moved": "ui_win_main/bottomwindow/bottom/buttons/Package", "within": 60},
        {"show": "ui_win_main"}, {"tap": "ui_win_main/marks/shrink"},
        {"moved": "ui_win_main/bottomwindow/bottom/buttons/Package", "within": 60}, {"waitFrames": 5},
        {"show": "ui_win_main"}]})"));
    ASSERT_EQ(run.outcome.exitCode, 0) << run.err;
    // The slide out eases in and the slide in eases out: its last frame moves the buttons less than a pixel, after
    // the check saw them come to rest.
    const std::size_t folded = run.out.find("zev: session: step 3: ");
    const std::size_t unfolded = run.out.find("zev: session: step 7: ");
    // Both positions are needed as bounds for the text taken out below; if one were missing, the
    // subtraction would give a meaningless length.
    ASSERT_NE(folded, std::string::npos) << run.out;
    ASSERT_NE(unfolded, std::string::npos) << run.out;
    const std::string first = "zev: session:   ui_win_main/bottomwindow/bottom/buttons/Chuzheng tappable\n";
    const std::string other = "zev: session:   ui_win_main/bottomwindow/bottom/buttons/Package tappable\n";
    // Cuts out the lines printed between the two show steps. A show step's widgets follow its own
    // line, so this part holds the folded state and leaves out the later listing, in which the
    // second button takes taps again.
    const std::string whileFolded = run.out.substr(folded, unfolded - folded);
    EXPECT_NE(whileFolded.find(first), std::string::npos) << whileFolded;
    EXPECT_EQ(whileFolded.find(other), std::string::npos) << whileFolded;
    // Searching from the second show step's position keeps the first listing from satisfying the
    // check, as the first button is in both.
    EXPECT_NE(run.out.find(first, unfolded), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(other, unfolded), std::string::npos) << run.out;
}

// With json set, the steps' plain lines are replaced by objects, one to a line, while the
// program's other lines stay plain. A failed step gives an object too, so a reader gets an entry
// for the step at which the run ended.
TEST_F(SessionRunTest, WithJsonEachStepIsOneObjectAndAShowStepCarriesTheWidgets)
{
    AppArguments arguments;
    arguments.session = Script(R"({"steps": [{"waitFrames": 2}, {"show": "ui_win_main"}, {"close": "ui_win_main"}]})");
    arguments.json = true;
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    const int exitCode = RunProgram(arguments, out, err).exitCode;
    const std::string shown = testing::ReadAll(out);
    EXPECT_EQ(exitCode, 1) << "the home window cannot close";
    std::vector<nlohmann::json> objects;
    std::istringstream lines(shown);
    // The first character tells the steps' objects from the program's other lines. Parsing does
    // not throw, so a broken object is reported with its line instead of ending the test with an
    // exception.
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("{"))
        {
            objects.push_back(nlohmann::json::parse(line, nullptr, false));
            EXPECT_FALSE(objects.back().is_discarded()) << line;
        }
    // Three objects for three steps, the failed one included. The exact count also catches a step
    // that is reported twice, and it guards the indexing that follows.
    ASSERT_EQ(objects.size(), 3u) << shown;
    EXPECT_EQ(objects[0].at("step"), 1);
    EXPECT_EQ(objects[0].at("action"), "waitFrames");
    EXPECT_EQ(objects[0].at("ok"), true);
    EXPECT_TRUE(objects[0].at("line").get<std::string>().starts_with("waited 2 frames; current window")) << objects[0];
    EXPECT_EQ(objects[1].at("window"), "ui_win_main");
    const auto& widgets = objects[1].at("widgets");
    // Looks a widget up by its path and gives the end iterator where there is none, so the same
    // helper serves checks for a widget's presence and for its absence. It holds a reference to
    // the array inside objects, which must not change while it is used.
    const auto pathed = [&widgets](const std::string& path)
    {
        return std::find_if(widgets.begin(), widgets.end(),
                            [&path](const nlohmann::json& widget) { return widget.at("path") == path; });
    };
    // A tap's path, a level from 1 (the bag's button opens from level 10), the panel's level as it reads.
    const auto button = pathed("ui_win_main/bottomwindow/bottom/buttons/Chuzheng");
    ASSERT_NE(button, widgets.end()) << widgets.dump();
    EXPECT_EQ(button->at("kinds"), nlohmann::json::parse(R"(["tappable"])")) << *button;
    EXPECT_EQ(pathed("ui_win_main/bottomwindow/bottom/buttons/Package"), widgets.end());
    const auto level = pathed("ui_win_main/panel/level");
    ASSERT_NE(level, widgets.end()) << widgets.dump();
    EXPECT_EQ(level->at("text"), "Lv.1") << *level;
    // The failed step carries "ok" false with its reason in "error", where a step that was done
    // has its sentence in "line". The reason is the one the plain output gives, without the step's
    // name before it.
    EXPECT_EQ(objects[2].at("ok"), false);
    EXPECT_TRUE(objects[2].at("error").get<std::string>().starts_with("the window \"ui_win_main\" is the first one"))
        << objects[2];
    EXPECT_EQ(shown.find("zev: session: step "), std::string::npos) << "no plain step lines" << shown;
}

// Shows that the script's section reaches the role: the panel must give level 40, and the bag,
// whose button opens from level 10, must take a tap. With a fresh role at level 1 the first step
// would find no such button.
TEST_F(SessionRunTest, ANewRoleOfTheServerSectionOpensTheCityAtItsLevelAndStage)
{
    const CapturedRun run = RunWith(Script(R"({"server": {"newRoleLevel": 40, "stagesPassed": 5}, "steps": [
        {"tap": "ui_win_main/bottomwindow/bottom/buttons/Package"},
        {"expect": "ui_win_package", "within": 150}]})"));
    EXPECT_EQ(run.outcome.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("zev: main city: panel: Lv.40 "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("window \"ui_win_package\" open after "), std::string::npos) << run.out;
}

// Waits are counted in frames of the game clock and not in real time, so the numbers are exact on
// a slow machine as well. The closing lines are checked together as one text, which also fixes
// their order: the count of steps comes right before the session is held.
TEST_F(SessionRunTest, WaitsRunOnTheGameClockAndEachStepSaysItsLine)
{
    const CapturedRun run = RunWith(Script(R"({"steps": [{"waitFrames": 3}, {"waitSeconds": 0.5}]})"));
    EXPECT_EQ(run.outcome.exitCode, 0) << run.err;
    // At 30 frames a second, half a second of game time is 15 frames.
    EXPECT_NE(run.out.find("zev: session: step 1: waited 3 frames; current window \"ui_win_main\"; requests: "),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("zev: session: step 2: waited 15 frames of game time; current window \"ui_win_main\""),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("zev: session: 2 steps played\nzev: holding session "), std::string::npos) << run.out;
}

// A refused request fails the step that sent it unless the step lists the refusal, and a listed
// refusal that does not happen fails it too. The four rows are the combinations of a plain or an
// expecting script with a server that answers or refuses.
TEST_F(SessionRunTest, AStepsLineSaysTheRequestsItSentAndARefusalTheStepDoesNotExpectFailsIt)
{
    UseSourceSettings();
    auto options = devserver::DevServerOptions::FromSettings();
    ASSERT_TRUE(options) << options.error().message;
    // The server is built by hand here because the test needs starter generals in its options,
    // which the words taken by StandaloneOptions are not used for elsewhere in these tests. One
    // server then serves all rows.
    options->features.Of<devserver::PlayerStart>().starterGenerals = devserver::SampleStarterGenerals();
    devserver::DevServer server(std::move(*options));
    ASSERT_TRUE(server.Start());
    const auto plain = Script(R"({"steps": [{"tap": "ui_win_main/topwindow/topRight/bar/LimitWuJiang"}]})");
    const auto expecting = Script(R"({"steps": [{"tap": "ui_win_main/topwindow/topRight/bar/LimitWuJiang",
        "refused": {"InitLimitWuJiang": 923}}]})");
    struct Case
    {
        // Points to one of the two script files written above; both outlive the table, and the
        // rows share them instead of writing the same script again.
        const std::filesystem::path* script;
        int32_t refusal; // 0: none
        int exitCode;
        const char* shown;  // on the output; null: the step fails
        const char* failed; // on the error stream
    };
    const Case cases[] = {
        {&plain, 0, 0, "current window \"ui_win_limitwujiang\"; requests: \"InitLimitWuJiang\" ok\n", ""},
        // Refused, the window stays shut: the player's tap did nothing.
        {&plain, 923, 1, nullptr,
         "failed: the server refused a request of the step: \"InitLimitWuJiang\": 923 (an error of the server) "
         "(tapped \"ui_win_main/topwindow/topRight/bar/LimitWuJiang\"; current window \"ui_win_main\")"},
        {&expecting, 923, 0,
         "current window \"ui_win_main\"; requests: \"InitLimitWuJiang\": 923 (an error of the server)\n", ""},
        {&expecting, 0, 1, nullptr,
         "failed: the step expects \"InitLimitWuJiang\" refused with 923, and it was not (requests: "
         "\"InitLimitWuJiang\" ok)"},
    };
    for (const auto& c : cases)
    {
        // One of the two texts may be null, so the trace takes whichever the row has; building a
        // std::string from a null pointer would be undefined.
        SCOPED_TRACE(std::string(c.shown ? c.shown : c.failed));
        const ScopedDataRoot caseRoot{"zev-session-case"};
        testing::PlaceShippedPacks();
        // Set before the run and for the next such reply, so a refusal does not spill over into
        // the following row. The last row depends on that: it expects a refusal and must meet a
        // server that answers normally.
        if (c.refusal)
            server.SetNextReply("InitLimitWuJiang", devserver::ReplyOverride{c.refusal, {}, {}});
        AppArguments arguments;
        arguments.server = server.Url();
        arguments.session = *c.script;
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        const int exitCode = RunProgram(arguments, out, err).exitCode;
        const std::string shown = testing::ReadAll(out);
        const std::string failed = testing::ReadAll(err);
        EXPECT_EQ(exitCode, c.exitCode) << failed;
        if (c.shown)
        {
            EXPECT_NE(shown.find("zev: session: step 1: tapped \"ui_win_main/topwindow/topRight/bar/LimitWuJiang\""),
                      std::string::npos)
                << shown;
            EXPECT_NE(shown.find(c.shown), std::string::npos) << shown;
        }
        EXPECT_NE(failed.find(c.failed), std::string::npos) << failed;
    }
}

// Popups are printed when they appear, so a toast caused by a tap stands before the tap's own
// line, which is written once the step is over. A reader of the output thus finds the reason
// directly above the step.
TEST_F(SessionRunTest, AToastThatATapShowsIsPrintedAsItsOwnLineBeforeTheTapsLine)
{
    // Sending an empty bug report is refused with a toast, and nothing else shows why the tap did nothing.
    const CapturedRun run = RunWith(Script(R"({"server": {"newRoleLevel": 40, "stagesPassed": 5}, "steps": [
        {"tap": "ui_win_main/panel/nickname"}, {"expect": "ui_win_mainplayerinfo", "within": 150},
        {"tap": "ui_win_mainplayerinfo/panel/Anchor/content/BugBtn"}, {"expect": "ui_win_updatebug", "within": 150},
        {"tap": "ui_win_updatebug/window/Send"}]})"));
    ASSERT_EQ(run.outcome.exitCode, 0) << run.err;
    // The toast shows the hint's text of the sample language, not its key "bug_hint".
    const std::string line = "\nzev: toast: Write both a subject and a message first.\n";
    // Because the searched text begins with a line break, the position is that of the end of the
    // line before. The toast's own line starts one character later, hence the "+ 1" in the next
    // check.
    const std::size_t toast = run.out.find(line);
    ASSERT_NE(toast, std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("zev: toast: "), toast + 1) << "no toast before it" << run.out;
    // Demands that the tap's line start exactly where the toast's line ends, with nothing printed
    // between. Searching for both texts separately would also pass if they were far apart or other
    // lines had come in.
    EXPECT_EQ(run.out.find("zev: session: step 5: tapped \"ui_win_updatebug/window/Send\""), toast + line.size())
        << run.out;
}

// A check looks back to the step it checks, the last one that acted, and past waits and other
// checks in between. What was shown before that step does not count, so a toast from an earlier
// tap cannot satisfy a later check.
TEST_F(SessionRunTest, AToastAnAlertOrAWidgetGoneIsCheckedAgainstTheStepBeforeItsChecksAndWaits)
{
    // The bug report: its send with nothing written toasts, its own close button takes the window away.
    const std::string toBugReport = R"({"tap": "ui_win_main/panel/nickname"},
        {"expect": "ui_win_mainplayerinfo", "within": 150},
        {"tap": "ui_win_mainplayerinfo/panel/Anchor/content/BugBtn"}, {"expect": "ui_win_updatebug", "within": 150},)";
    const std::string hint = "Write both a subject and a message first.";
    // The opening is four steps, so a case's tap is step 5 and a check right after it step 6. With
    // a wait and an expect between, the toast check is step 8 and still refers to the tap. In the
    // case with a close step, the close becomes the step being checked, and the toast of the tap
    // before it is reported as not shown.
    const CheckCase cases[] = {
        {R"({"tap": "ui_win_updatebug/window/Send"}, {"toast": ")" + hint + R"("})",
         "zev: session: step 6: toast \"Write both a subject and a message first.\" shown; current window "
         "\"ui_win_updatebug\"",
         true},
        // Waits and other checks between keep the tap the step checked.
        {R"({"tap": "ui_win_updatebug/window/Send"}, {"waitFrames": 3}, {"expect": "ui_win_updatebug"},
            {"toast": ")" + hint + R"("})",
         "zev: session: step 8: toast ", true},
        {R"({"tap": "ui_win_updatebug/window/Send"}, {"toast": "Sent.", "within": 5})",
         "failed: no toast reading \"Sent.\" was shown since the step it checks began, nor within 5 frames (shown: "
         "toast \"Write both a subject and a message first.\"; current window \"ui_win_updatebug\")",
         false},
        // A toast is no alert.
        {R"({"tap": "ui_win_updatebug/window/Send"}, {"alert": ")" + hint + R"(", "within": 5})",
         "failed: no alert reading \"Write both a subject and a message first.\" was shown", false},
        // The toast came before the close step, which the check checks.
        {R"({"tap": "ui_win_updatebug/window/Send"}, {"close": "ui_win_updatebug"}, {"toast": ")" + hint +
             R"(", "within": 5})",
         "failed: no toast reading \"Write both a subject and a message first.\" was shown since the step it checks "
         "began, nor within 5 frames (shown: none;",
         false},
        {R"({"tap": "ui_win_updatebug/window/Close"}, {"gone": "ui_win_updatebug"},
            {"gone": "ui_win_updatebug/window/Send"})",
         "zev: session: step 6: \"ui_win_updatebug\" no longer shown after ", true},
        {R"({"tap": "ui_win_updatebug/window/Send"}, {"gone": "ui_win_updatebug", "within": 5})",
         "failed: \"ui_win_updatebug\" is still shown after 5 frames (current window \"ui_win_updatebug\")", false},
        // A path that names nothing shown cannot go: a slip of a name fails.
        {R"({"tap": "ui_win_updatebug/window/Close"}, {"gone": "ui_win_updatebug/window/Sendd"})",
         "failed: \"ui_win_updatebug/window/Sendd\" was not shown when the step it checks began", false},
        {R"({"gone": "ui_win_updatebug/window/Send"})",
         "failed: \"ui_win_updatebug/window/Send\" was not shown when the step it checks began", false},
    };
    PlayCheckCases(toBugReport, cases); // each case's steps after the bug report opened by steps 1 to 4
}

// The mark is compared with the one the script names, and the failing case runs into its bound of
// 5 frames. After the tap the music is off, so asking for "on": true must fail instead of passing
// because some toggle was found.
TEST_F(SessionRunTest, AToggledCheckPassesOnTheMarkItNamesAndFailsOnTheOther)
{
    // The player panel's music switch: on at first, off after a tap.
    const std::string toSwitch = R"({"tap": "ui_win_main/panel/nickname"},
        {"expect": "ui_win_mainplayerinfo", "within": 150},)";
    const std::string music = "ui_win_mainplayerinfo/panel/Anchor/content/musicToggle";
    // Two opening steps come first. In the passing case the checks are steps 3 and 5 with the tap
    // as step 4 between them; in the second case the tap is step 3 and the failing check step 4,
    // as its message says.
    const CheckCase cases[] = {
        {R"({"toggled": ")" + music + R"(", "on": true}, {"tap": ")" + music + R"(/MusicBtn"},
            {"toggled": ")" + music + R"(", "on": false})",
         "zev: session: step 5: the toggle \"ui_win_mainplayerinfo/panel/Anchor/content/musicToggle\" shows no mark "
         "after ",
         true},
        {R"({"tap": ")" + music + R"(/MusicBtn"}, {"toggled": ")" + music + R"(", "on": true, "within": 5})",
         "step 4 ({\"on\":true,\"toggled\":\"ui_win_mainplayerinfo/panel/Anchor/content/musicToggle\",\"within\":5}) "
         "failed: the toggle \"ui_win_mainplayerinfo/panel/Anchor/content/musicToggle\" shows no mark after 5 frames",
         false},
        // A widget without a toggle is no toggle, whatever it shows.
        {R"({"toggled": ")" + music + R"(/MusicBtn", "on": true, "within": 5})",
         "failed: no toggle \"ui_win_mainplayerinfo/panel/Anchor/content/musicToggle/MusicBtn\" is shown", false},
    };
    PlayCheckCases(toSwitch, cases); // each case's steps after the player panel opened by steps 1 and 2
}

// Compares where the widget stands with where it stood when the step being checked began. That
// needs the widget to have been shown at that time, so a misspelt path is reported as not shown
// instead of passing as moved.
TEST_F(SessionRunTest, AMovedCheckPassesOnASlideAndFailsOnAWidgetThatStaysOrWasNotThere)
{
    // The conquest centre's bonuses panel slides up and down by its button.
    const std::string toCentre = R"({"devState": {"conquered": 1}},
        {"tap": "ui_win_main/bottomwindow/second/buttons/ZhuLu"}, {"expect": "ui_win_conquer", "within": 300},
        {"tap": "ui_win_conquer/windows/ManagerCenter"}, {"expect": "ui_win_ConquerCenterDetail", "within": 300},)";
    const std::string panel = "ui_win_ConquerCenterDetail/Window/attributeDetail";
    // Five opening steps put the case's action at step 6 and its check at step 7. The second case
    // uses a devState step as an action that leaves the panel alone. The last adds an "s" to the
    // panel's path, giving a name that no widget has.
    const CheckCase cases[] = {
        {R"({"tap": ")" + panel + R"(/wujiangTeamDetail"}, {"moved": ")" + panel + R"(", "within": 30})",
         "zev: session: step 7: \"ui_win_ConquerCenterDetail/Window/attributeDetail\" moved from (", true},
        // A step that moves nothing: the panel stays where it stood.
        {R"({"devState": {"trumpets": 1}}, {"moved": ")" + panel + R"(", "within": 10})",
         "step 7 ({\"moved\":\"ui_win_ConquerCenterDetail/Window/attributeDetail\",\"within\":10}) failed: "
         "\"ui_win_ConquerCenterDetail/Window/attributeDetail\" still stands at (",
         false},
        {R"({"tap": ")" + panel + R"(/wujiangTeamDetail"}, {"moved": ")" + panel + R"(s", "within": 10})",
         "failed: \"ui_win_ConquerCenterDetail/Window/attributeDetails\" was not shown when the step it checks began",
         false},
    };
    PlayCheckCases(toCentre, cases); // each case's steps after the centre opened by steps 1 to 5
}

// Walks through founding a legion with typed texts and then finds those texts on the legion's own
// window, so the typing is proved by what the server took and the client showed. The final step
// types into a label and fails on purpose.
TEST_F(SessionRunTest, ANameTypedIntoTheCreateWindowFoundsALegionAndOpensItsHome)
{
    // The thirteen steps count as follows: the name is typed at step 7 and the declaration at 8,
    // the founding is tapped at 9 and confirmed at 10, the home window is awaited at 11 and shown
    // at 12, and the refused typing is 13. The alert's button is reached by a path like any
    // window's.
    const CapturedRun run = RunWith(Script(R"({"server": {"newRoleLevel": 40, "stagesPassed": 5}, "steps": [
        {"tap": "ui_win_main/bottomwindow/bottom/buttons/legion"}, {"expect": "ui_win_addLegion", "within": 300},
        {"expect": "ui_win_LuaUILegionDesc", "within": 300}, {"tap": "ui_win_LuaUILegionDesc/Close"},
        {"tap": "ui_win_addLegion/Window/Create"}, {"expect": "ui_win_createLegion", "within": 300},
        {"type": "ui_win_createLegion/Window/name", "text": "PeachGarden"},
        {"type": "ui_win_createLegion/Window/dec", "text": "WeRideAtDawn"},
        {"tap": "ui_win_createLegion/Window/createlegion"}, {"tap": "alertview/window/sureBtn"},
        {"expect": "ui_win_legion", "within": 300}, {"show": "ui_win_legion"},
        {"type": "ui_win_legion/Window/header/name", "text": "x"}]})"));
    EXPECT_NE(run.out.find("zev: session: step 7: typed \"PeachGarden\" into \"ui_win_createLegion/Window/name\"; "
                           "current window \"ui_win_createLegion\""),
              std::string::npos)
        << run.out;
    // Both requests must be on one line in this order: the founding first, then the loading of the
    // legion's data that its window needs.
    EXPECT_NE(run.out.find("requests: \"CreateLegion\" ok, \"InitLegion\" ok"), std::string::npos) << run.out;
    // The confirmation and the outcome read as the sample language says them, not as their keys.
    EXPECT_NE(run.out.find("zev: alert: Note: Found the legion now?\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("zev: toast: The legion is founded.\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("zev: session:   ui_win_legion/Window/header/name label \"PeachGarden\"\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("zev: session:   ui_win_legion/Window/header/declaration label \"WeRideAtDawn\"\n"),
              std::string::npos)
        << run.out;
    // A label takes no typing.
    EXPECT_NE(run.err.find("step 13 ({\"text\":\"x\",\"type\":\"ui_win_legion/Window/header/name\"}) failed: "
                           "\"ui_win_legion/Window/header/name\" is no input"),
              std::string::npos)
        << run.err;
}

// A place step is satisfied by the state it asks for. At step 3 the general is in the slot already
// and nothing is tapped; after step 4 has taken him out, step 6 has to tap his row to put him
// back. The last step picks a row by a text that none shows, and so it fails.
TEST_F(SessionRunTest, AGeneralIsPlacedIntoTheFormationByTheRowThatShowsHisName)
{
    // The sample team fills three slots; a tap on a placed general's row takes him out, a second puts him in the
    // first free slot.
    const std::string row = "ui_win_pveformation/Window/list/view/grid/ui_item_formationwujiang[=Zhao Yun]/detail";
    const CapturedRun run = RunWith(Script(R"({"server": {"newRoleLevel": 40, "stagesPassed": 5}, "steps": [
        {"tap": "ui_win_main/bottomwindow/Formation"}, {"expect": "ui_win_pveformation", "within": 150},
        {"place": ")" + row + R"(", "slot": "ui_win_pveformation/Window/slots/slot2"},
        {"tap": ")" + row + R"("}, {"waitSeconds": 1, "note": "a second tap within a tenth of a second is dropped"},
        {"place": ")" + row + R"(", "slot": "ui_win_pveformation/Window/slots/slot2"},
        {"tap": "ui_win_pveformation/Window/list/view/grid/ui_item_formationwujiang[=Nobody]/detail"}]})"));
    const std::string zhaoYun = "Zhao Yun";
    EXPECT_NE(run.out.find("zev: session: step 3: \"" + zhaoYun +
                           "\" is in \"ui_win_pveformation/Window/slots/slot2\" already"),
              std::string::npos)
        << run.out;
    EXPECT_NE(
        run.out.find("zev: session: step 6: placed \"" + zhaoYun +
                     "\" into \"ui_win_pveformation/Window/slots/slot2\"; current window \"ui_win_pveformation\""),
        std::string::npos)
        << run.out;
    // Here the failing step is expected too, and the message repeats the path with its text, so it
    // is clear which row was looked for.
    EXPECT_NE(run.err.find("step 7 ({\"tap\":\"ui_win_pveformation/Window/list/view/grid/"
                           "ui_item_formationwujiang[=Nobody]/detail\"}) failed: no widget"),
              std::string::npos)
        << run.err;
}

// A recycling list has no widget for a row that is far out of view, so a tap on such a row would
// find nothing. The scroll step drags the list until the row is there, after which an ordinary tap
// on the same path works.
TEST_F(SessionRunTest, ARowPastTheRowsARecyclingListLaysOutIsScrolledIntoViewAndTapped)
{
    // The reward centre's tab list lays out ten rows and brings the others in as it is dragged.
    const std::string list = "ui_win_jiangli/Window/tabs/view/grid/";
    // The same row path is used for the scroll and, with "/tab" added, for the tap, so both steps
    // speak of one row even after the list has reused its widgets.
    const std::string lifetime = list + "ui_item_jiangli[=Lifetime Card]";
    const std::string fund = list + "ui_item_jiangli[=Growth Fund]";
    const CapturedRun run = RunWith(Script(R"({"server": {"newRoleLevel": 40, "stagesPassed": 5}, "steps": [
        {"tap": "ui_win_main/topwindow/topRight/bar/Jiangli"}, {"expect": "ui_win_jiangli", "within": 300},
        {"waitFrames": 30},
        {"scrollTo": ")" + lifetime + R"("}, {"tap": ")" +
                                           lifetime + R"(/tab"},
        {"page": "ui_win_jiangli/ui_win_lifetimecard", "within": 150},
        {"scrollTo": ")" + fund + R"("}, {"scrollTo": ")" +
                                           fund + R"("},
        {"tap": ")" + fund + R"(/tab"}, {"page": "ui_win_jiangli/ui_win_growthfund", "within": 150},
        {"scrollTo": ")" + list + R"(ui_item_jiangli[=Nobody]"}]})"));
    EXPECT_NE(run.out.find("zev: session: step 4: scrolled the row \"" + list), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("zev: session: step 6: page \"ui_win_lifetimecard\" of \"ui_win_jiangli\" shown"),
              std::string::npos)
        << run.out;
    // Step 8 repeats the scroll of step 7. Its line begins with "the row" instead of "scrolled the
    // row", which is how the output tells a row that was in view already from one that had to be
    // brought in.
    EXPECT_NE(run.out.find("zev: session: step 8: the row \"" + list), std::string::npos)
        << "a second scroll to a row in view leaves the list as it is: " << run.out;
    EXPECT_NE(run.out.find("zev: session: step 10: page \"ui_win_growthfund\" of \"ui_win_jiangli\" shown"),
              std::string::npos)
        << run.out;
    // To say that a row is not there, the step has to drag through the whole list, to the end and
    // back to the start, because the rows laid out at any moment are just a part of it.
    EXPECT_NE(run.err.find("step 11 ({\"scrollTo\":\"" + list + "ui_item_jiangli[=Nobody]\"}) failed: no row \"" +
                           list +
                           "ui_item_jiangli[=Nobody]\" came to show while its list was dragged to its end and back to "
                           "its start"),
              std::string::npos)
        << run.err;
}

// A sample state changes the role on the server behind the client's back, so the step loads the
// main data again before the next one runs. Without that reload the legion button would still lead
// to the window for players with no legion.
TEST_F(SessionRunTest, ASampleStateOfTheDevelopmentServerPutsTheRoleInALegion)
{
    const CapturedRun run = RunWith(Script(R"({"server": {"newRoleLevel": 40}, "steps": [
        {"devState": {"legion": "PeachGarden"}},
        {"tap": "ui_win_main/bottomwindow/bottom/buttons/legion"}, {"expect": "ui_win_legion", "within": 300},
        {"close": "ui_win_legion"},
        {"devState": {"vip": 3}}]})"));
    EXPECT_NE(run.out.find("zev: session: step 1: the server set the sample state: founded the legion "
                           "\"PeachGarden\" as its chief; main data loaded again; current window \"ui_win_main\"; "
                           "requests: "),
              std::string::npos)
        << run.out;
    // The order matters: the state is set first and the main data fetched after it, so that what
    // is fetched already holds the change.
    EXPECT_NE(run.out.find("\"devSampleState\" ok, \"syncMainInfo\" ok"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("zev: session: step 3: window \"ui_win_legion\" open after "), std::string::npos) << run.out;
    // An unknown key of the sample state is refused by the server and not by the script's reader,
    // which just asks for an object with something in it. The failure therefore comes at step 5,
    // after the steps before it were played.
    EXPECT_NE(run.err.find("step 5 ({\"devState\":{\"vip\":3}}) failed: the server refused the sample state "
                           "{\"vip\":3}"),
              std::string::npos)
        << run.err;
}

TEST_F(SessionRunTest, TheLegionHomesMemberRowsShowTheirTextsInsideTheirList)
{
    const CapturedRun run = RunWith(Script(R"({"server": {"newRoleLevel": 40}, "steps": [
        {"devState": {"legion": "PeachGarden", "legionMember": "GuanYu"}},
        {"tap": "ui_win_main/bottomwindow/bottom/buttons/legion"}, {"expect": "ui_win_legion", "within": 300},
        {"waitSeconds": 1}, {"show": "ui_win_legion"}, {"close": "ui_win_legion"}]})"));
    ASSERT_EQ(run.outcome.exitCode, 0) << run.err;
    // The common start of the member rows' lines, without the index. The same text serves below to
    // find each line of the list, whichever row it belongs to.
    const std::string row = "zev: session:   ui_win_legion/Window/pages/page0/members/view/grid/ui_item_legionmember";
    for (const char* shown : {"[2]/Detail/nickName label \"GuanYu\"\n", "[2]/Detail/duty label \"Member\"\n",
                              "[2]/Detail/level label \"Lv.40\"\n", "[1]/Detail/duty label \"Chief\"\n",
                              "[2]/Battle/label label \"Duel\"\n", "[1]/Packet/label label \"Red packet\"\n"})
        EXPECT_NE(run.out.find(row + shown), std::string::npos) << shown << run.out;
    // A row placed or clipped outside its scroll view shows its labels as hidden.
    for (std::size_t at = run.out.find(row); at != std::string::npos; at = run.out.find(row, at + 1))
    {
        // Takes one line out of the output, from the row's start to the line break, so that
        // "(hidden)" on some other widget's line does not count against the list. The search moves
        // on by one character at a time and so reaches each later occurrence.
        const std::string line = run.out.substr(at, run.out.find('\n', at) - at);
        EXPECT_EQ(line.find("(hidden)"), std::string::npos) << line;
    }
}

// Red dots are drawn from the role's data, so the sample state gives the general and the pair for
// the bond before the window is opened. The second of waiting comes before the show step, which
// prints what is shown at that moment and waits for nothing.
TEST_F(SessionRunTest, TheGeneralDetailShowsTheBookAndDestinyRedDotsOfTheSampleRole)
{
    // The sample purse holds a book the general may learn; the bond's two generals are held.
    const CapturedRun run = RunWith(Script(R"({"server": {"newRoleLevel": 80, "stagesPassed": 30}, "steps": [
        {"devState": {"generals": ["wujiang_diaochan"], "bond": ["wujiang_lvbu", "wujiang_diaochan"]}},
        {"tap": "ui_win_main/bottomwindow/bottom/buttons/WuJiang"}, {"expect": "ui_win_wujiangdetail", "within": 150},
        {"waitSeconds": 1}, {"show": "ui_win_wujiangdetail"}]})"));
    ASSERT_EQ(run.outcome.exitCode, 0) << run.err;
    // Asks for the sprite's name as well as the path: a dot object that was shown with another
    // picture, or with none, would not match.
    for (const char* dot : {"bookHit", "destinyHit"})
        EXPECT_NE(run.out.find("zev: session:   ui_win_wujiangdetail/detailObj/" + std::string(dot) +
                               " sprite \"ui_com_hongdian\"\n"),
                  std::string::npos)
            << dot << run.out;
}

TEST_F(SessionRunTest, AFirstConnectInTestModeShowsTheCityInTheAuditLanguage)
{
    // Relative to the working directory, so the test needs to be started from the root of the
    // tree, where res/ lies.
    const std::filesystem::path session = "res/sessions/start_test.json";
    const auto script = ReadSessionScript(session);
    ASSERT_TRUE(script) << script.error().message;
    // Confirms that the shipped script still asks for test mode. If that were dropped from the
    // file, the checks below would fail for a reason that their messages do not show.
    ASSERT_TRUE(script->server && script->server->testMode);
    const CapturedRun run = RunWith(session);
    ASSERT_EQ(run.outcome.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("zev: server switches: test mode on"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("zev: session:   ui_win_main/marks/freePowerEntry/Label label \"拾取体力\"\n"),
              std::string::npos)
        << run.out;
}

// Checks the filter the long session tests depend on. A line is a fault by how it begins, so a
// warning word inside the quoted path of a step's own line does not make it one. Being listed is a
// separate question, asked per road.
TEST(SessionFaultLinesTest, TheTourCheckTellsFaultsFromTheRest)
{
    struct Case
    {
        const char* line;
        bool fault;
        bool listed;
    };
    const Case cases[] = {
        {"error: UIController: the window template ui_win_pve is missing", true, false},
        {"error: no sound with name music_boss", true, false},
        {"warning: Template 'ui_win_a': reference '@x/y' finds no object", true, false},
        {"error: no table named by dirtyWords", true, false},
        {"warning: Sprite: no sprite \"icon_gold\" in atlas \"\"", true, false},
        {"warning: Sprite: no sprite \"book_szbf_b\" in atlas \"\"", true, false},
        {"warning: empty hook PlayerCacheHooks.getPlayerInfo: answers the default", true, false},
        // Every warning counts, whatever it is about, and so do the program's own.
        {"warning: Only root objects are kept across scenes; 'HudTextRoot' has a parent", true, false},
        {"warning: ScriptValueHooks: the value to call is no script function", true, false},
        {"zev: warning: no configuration bundle: pack x: No such file", true, false},
        {"zev: error: the level names no general", true, false},
        {"zev: session: step 1: waited 3 frames", false, false},
        {"zev: toast: Reach level 20 to unlock", false, false},
        {"zev: session: step 4: tapped \"a/warning: b\"", false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(testing::IsFaultLine(c.line), c.fault);
        EXPECT_EQ(testing::IsListed(c.line, testing::TourRoad), c.listed);
    }
    // A listed line passes on the roads of its entry only.
    for (const testing::ListedFault& listed : testing::ListedFaults)
    {
        // Builds a line as the log would print it, with text around the listed fragment, to show
        // that an entry matches inside a longer line.
        const std::string line = "warning: " + std::string(listed.fragment) + " (as logged)";
        SCOPED_TRACE(line);
        // The roads are bits, and an entry may hold several. Each single road is tried against the
        // entry, and the line may pass just on those whose bit is set in listed.roads.
        for (const testing::FaultRoad road : {testing::TourRoad, testing::MainRoad, testing::SimulateRoad})
            EXPECT_EQ(testing::IsListed(line, road), *listed.fragment && (listed.roads & road) != 0);
    }
}

// Finds text keys that reached the player because no language file had them. The rows pair such
// keys with ordinary texts that look similar, for instance "bindStatus_0" with "VIP3", as a filter
// that is too eager would fail sessions over correct texts.
TEST(SessionFaultLinesTest, ARawTextKeyInAToastAnAlertOrAShownLabelIsFoundAndAPlayersTextIsNot)
{
    struct Case
    {
        const char* line;
        bool raw;
    };
    // The place counts as well as the shape: a key is looked for in toasts, in alerts and in
    // labels of a show step, so "a_b" in a tap's path is ignored, as is the name of a sprite. In
    // an alert, the title and the separate lines of the content, split at the escaped "\x0a", are
    // looked at too.
    const Case cases[] = {
        {"zev: toast: bindStatus_0", true},
        {"zev: alert: Note: saodanglingnotenough", true},
        {"zev: alert: tip: The legion is founded.", true},
        {"zev: alert: Note: legionboss_summonstatus_0", true},
        {"zev: alert: Note: Donate_Silver\\x0aDonated: 10\\x0aLegion experience +10", true},
        {"zev: alert: Note: 10 silver paid\\x0aDonated: 10\\x0aLegion experience +10", false},
        {"zev: toast: The legion is founded.", false},
        {"zev: toast: Registered", false},
        {"zev: toast: VIP3", false},
        {"zev: alert: Note: Found the legion now?", false},
        {"zev: toast: 军团创建成功。", false},
        {"zev: session: step 3: tapped \"a_b\"", false},
        {"zev: session:   ui_win_Sworn/Page/total label \"Sworn_Total\"", true},
        {"zev: session:   ui_win_friend/windows/main/AddFriend/caption label+button \"friend_add\" enabled", true},
        {"zev: session:   ui_win_Sworn/Page/total label \"总加成：12.50%\"", false},
        {"zev: session:   ui_win_sign/Window/days/view/grid/ui_item_signReward[1]/count label \"x11\"", false},
        {"zev: session:   ui_win_jianianhua/Window/dayDesp label \"day\"", false},
        {"zev: session:   ui_win_pay/Window/Close button enabled", false},
        {"zev: session:   ui_win_pay/Window/icon sprite \"ui_com_gold\"", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.line);
        // The helper takes a whole output and works by lines, hence the added line break. It
        // returns the lines it found, so an empty answer is the opposite of raw.
        EXPECT_EQ(testing::RawTextKeys(std::string(c.line) + "\n").empty(), !c.raw);
    }
}

/// Each expect, page and close step of the script says it was done on the run's output, and the run played all.
void ExpectEveryStepDone(const SessionScript& script, const CapturedRun& run)
{
    // Goes through the script and the output side by side: a step's kind decides which sentence
    // its line must hold. Kinds without a branch below are checked just for having a line at all.
    for (std::size_t i = 0; i < script.steps.size(); ++i)
    {
        const SessionStep& step = script.steps[i];
        // Steps are stored from 0 and printed from 1. The colon after the number is part of the
        // search, which keeps "step 1" from matching the line of step 10 or 11.
        const std::string line = "zev: session: step " + std::to_string(i + 1) + ": ";
        const std::size_t at = run.out.find(line);
        // Inside a helper, an ASSERT returns from the helper alone. The test that called it goes
        // on with its next statement, with the failure recorded.
        ASSERT_NE(at, std::string::npos) << line << run.out;
        // Cuts the step's own line out, so that a sentence belonging to another step with the same
        // window cannot satisfy the checks below.
        const std::string shown = run.out.substr(at, run.out.find('\n', at) - at);
        if (step.kind == SessionStep::Kind::Expect)
        {
            EXPECT_NE(shown.find("window \"" + step.target + "\" open after "), std::string::npos) << shown;
        }
        if (step.kind == SessionStep::Kind::Page)
        {
            EXPECT_NE(shown.find("page \"" + step.page + "\" of \"" + step.target + "\" shown after "),
                      std::string::npos)
                << shown;
        }
        if (step.kind == SessionStep::Kind::Close)
        {
            EXPECT_NE(shown.find("closed \"" + step.target + "\""), std::string::npos) << shown;
        }
    }
    // Each window it opens it closes again: the walk ends where it began.
    EXPECT_NE(run.out.find("zev: session: " + std::to_string(script.steps.size()) + " steps played\n"),
              std::string::npos)
        << run.out;
}

TEST_F(SessionRunTest, TheTourOpensAndClosesEveryWindowItNamesWithoutAnUnknownFault)
{
    // The tests run from the repository's root; the windows' texts shown for the raw-key check.
    const std::filesystem::path tour = ShowingEveryWindow("res/sessions/tour.json");
    // Read back from the written file and not from the shipped one: the added show steps change
    // the numbering, and ExpectEveryStepDone compares by index.
    const auto script = ReadSessionScript(tour);
    ASSERT_TRUE(script) << script.error().message;
    const CapturedRun run = RunWith(tour);
    ASSERT_EQ(run.outcome.exitCode, 0) << run.err;
    ExpectEveryStepDone(*script, run);
    // Both streams are searched, since a fault may be logged on either. The expected value is an
    // empty list of lines, so a failure prints the faults themselves.
    EXPECT_EQ(testing::UnlistedFaults(run.out + run.err, testing::TourRoad), "");
    EXPECT_EQ(testing::RawTextKeys(run.out), "") << "a text key the language files do not resolve";
    // An entry whose fault the tour no longer shows goes, so the list names only what still waits.
    EXPECT_EQ(testing::StaleFaults(run.out + run.err, testing::TourRoad), "");
}

// The real-name form takes personal data: the run says how much was typed and what the server answered, never the
// name or the number.
TEST_F(SessionRunTest, TheRealNameFormIsAnsweredWithoutItsNameOrNumberOnAnyLine)
{
    const std::filesystem::path session = "res/sessions/start_real_name.json";
    const CapturedRun run = RunWith(session);
    ASSERT_EQ(run.outcome.exitCode, 0) << run.err;
    // Joined before the search, because the error stream could give a typed text away as easily as
    // the output could.
    const std::string all = run.out + run.err;
    for (const char* personal : {"Sample Person", "110101200001011234", "\"12345\""})
        EXPECT_EQ(all.find(personal), std::string::npos) << personal << "\n" << all;
    // The line states the number of characters typed and the field. This keeps proof that
    // something was entered in the right place without showing what it was.
    EXPECT_NE(run.out.find("typed 18 private characters into \"ui_win_start/realNameWindow/idNum\""), std::string::npos)
        << run.out;
    // The close starts the login again; the refused number counts one failure; the accepted one leads to the zones.
    EXPECT_NE(run.out.find("RealNameCloseBtn\"; current window \"ui_win_start\"; requests: \"firstConnect\" ok"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("zev: alert: Error: The name and the number were not accepted (1 failed attempts).\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("\"ui_win_start/realNameWindow\" no longer shown"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("window \"ui_win_nickname\" open after"), std::string::npos) << run.out;
}

// The script does not mark the second text as private; the field it goes into is enough to keep it
// off the step's line. The account typed just before is shown as usual, so hiding depends on the
// field and not on the kind of step.
TEST_F(SessionRunTest, APasswordTypedIntoItsFieldIsNotRepeatedOnTheStepsLine)
{
    const CapturedRun run = RunWith(Script(R"({"start": "startWindow", "steps": [
        {"expect": "ui_win_start", "within": 600}, {"expect": "ui_win_notice", "within": 600},
        {"close": "ui_win_notice"}, {"type": "ui_win_start/login/loginPanel/account", "text": "guest7"},
        {"type": "ui_win_start/login/loginPanel/password", "text": "hunter22"}]})"));
    ASSERT_EQ(run.outcome.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("typed \"guest7\" into \"ui_win_start/login/loginPanel/account\""), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("typed 8 private characters into \"ui_win_start/login/loginPanel/password\""),
              std::string::npos)
        << run.out;
    EXPECT_EQ((run.out + run.err).find("hunter22"), std::string::npos) << run.out << run.err;
}

// A session that begins before the main city takes over the rest of the way, so the program must
// neither log in by itself nor load the main data after the steps. Each row names one line of the
// program's own road for either side of that rule.
TEST_F(SessionRunTest, ASessionStartsWhereItsStartSaysAndTheRunEndsWithItsSteps)
{
    struct Case
    {
        const char* script;
        const char* first;     // the first step's line
        const char* notBefore; // a line of the program's own road that must not come before the steps
        const char* after;     // a line the program prints after a main-city session's steps
    };
    // The second row shows that the review tag changes what the first step finds: with the tag
    // set, the window that opens is "ui_win_strategy" and not "ui_win_start", though both scripts
    // start at the same place.
    const Case cases[] = {
        {R"({"start": "startWindow", "steps": [{"expect": "ui_win_start", "within": 600}]})",
         "zev: session: step 1: window \"ui_win_start\" open after ", "zev: logged in as ", "zev: main data: "},
        {R"({"start": "startWindow", "server": {"reviewTag": 1}, "steps": [{"expect": "ui_win_strategy", "within": 600}]})",
         "zev: session: step 1: window \"ui_win_strategy\" open after ", "zev: logged in as ", "zev: main data: "},
        {R"({"start": "prologue", "steps": [{"expect": "ui_win_prologue", "within": 600}]})",
         "zev: session: step 1: window \"ui_win_prologue\" open after ", "zev: prologue: skipped", "zev: main data: "},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.script);
        const ScopedDataRoot caseRoot{"zev-session-case"};
        testing::PlaceShippedPacks();
        const CapturedRun run = RunWith(Script(c.script));
        ASSERT_EQ(run.outcome.exitCode, 0) << run.err;
        const std::size_t first = run.out.find(c.first);
        ASSERT_NE(first, std::string::npos) << run.out;
        EXPECT_EQ(run.out.find(c.notBefore), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find(c.after), std::string::npos) << "the steps walk the rest of the way\n" << run.out;
        // The search begins at the first step's line, so this proves the order as well as the
        // presence: the session is held after the steps have been played.
        EXPECT_NE(run.out.find("zev: holding session", first), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("FacadeWarningHooks.ShowWarning"), std::string::npos)
            << "the facade's warnings are answered as on the main city's road\n"
            << run.out;
        EXPECT_EQ(testing::UnlistedFaults(run.out + run.err, testing::TourRoad), "");
    }
}

// A tap step behaves like a finger: it goes to a point of the screen, and whatever lies on top
// there gets it. When that is not the named widget the step fails before anything is pressed, and
// the message gives the point and what covers it.
TEST_F(SessionRunTest, ATapThatAFingerWouldNotLandOnTheWidgetFailsItsStepAndPressesNothing)
{
    struct Case
    {
        const char* steps;
        const char* failed;
    };
    const Case cases[] = {
        // The first visit's rules lie over the challenge hub, backdrop and all.
        {R"({"tap": "ui_win_main/bottomwindow/second/buttons/HuoDong"}, {"expect": "ui_win_hengsao", "within": 300},
            {"page": "ui_win_hengsao/ui_win_ruledialog", "within": 150},
            {"tap": "ui_win_hengsao/Window/huodongbottom/bottom/buttons/XianRen"})",
         "step 4 ({\"tap\":\"ui_win_hengsao/Window/huodongbottom/bottom/buttons/XianRen\"}) failed: the tap on "
         "\"ui_win_hengsao/Window/huodongbottom/bottom/buttons/XianRen\" at (637, 50) lands on "
         "\"root/ui_win_hengsao/ui_win_ruledialog/frame/stretch\", which covers it (current window \"ui_win_hengsao\")"},
        // A label takes no tap, and nothing else lies at the screen's centre of the main city.
        {R"({"tap": "ui_win_main/panel/level"})",
         "step 1 ({\"tap\":\"ui_win_main/panel/level\"}) failed: the tap on \"ui_win_main/panel/level\" at (640, 360) "
         "lands on nothing: no widget there takes a tap (current window \"ui_win_main\")"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.failed);
        const CapturedRun run = RunWith(
            Script(std::string(R"({"server": {"newRoleLevel": 40, "stagesPassed": 5}, "steps": [)") + c.steps + "]}"));
        EXPECT_EQ(run.outcome.exitCode, 1) << run.err;
        EXPECT_NE(run.err.find(c.failed), std::string::npos) << run.err;
        // The failure text alone would not prove that nothing was pressed. The window behind the
        // covered button must not turn up anywhere in the output.
        EXPECT_EQ(run.out.find("ui_win_xianren"), std::string::npos) << "the covered button opened nothing\n" << run.out;
    }
}

// The shared shade lies under the whole of a popup; a finger taps it where it shows, beside the popup.
TEST_F(SessionRunTest, ATapOnAWidgetWhoseCentreIsCoveredLandsWhereItShowsAndSaysThePoint)
{
    // The shade is tapped by its own path outside of any window, and the gone step after it refers
    // back to that tap, so it needs the popup to have been shown when the tap began.
    const CapturedRun run = RunWith(Script(R"({"server": {"newRoleLevel": 40, "stagesPassed": 5}, "steps": [
        {"tap": "ui_win_main/panel/nickname"}, {"expect": "ui_win_mainplayerinfo", "within": 150},
        {"tap": "ui_win_mainplayerinfo/panel/Anchor/content/BugBtn"}, {"expect": "ui_win_updatebug", "within": 150},
        {"tap": "shadow/bg"}, {"gone": "ui_win_updatebug", "within": 30}]})"));
    ASSERT_EQ(run.outcome.exitCode, 0) << run.err;
    // The first cell of the shade's grid from the top left: a fourteenth of the screen in from its corner.
    EXPECT_NE(run.out.find("zev: session: step 5: tapped \"shadow/bg\" at (91, 669), beside its centre (640, 360), "
                           "which \"root/ui_win_updatebug/window/input_text\" covers; current window "
                           "\"ui_win_mainplayerinfo\""),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("zev: session: step 6: \"ui_win_updatebug\" no longer shown"), std::string::npos) << run.out;
    // Where the centre takes the tap, the line names no point.
    EXPECT_NE(run.out.find("zev: session: step 1: tapped \"ui_win_main/panel/nickname\"; current window"),
              std::string::npos)
        << run.out;
}

// A tap whose finger would land on another widget fails its step: the general detail's and the horse page's own
// buttons must take the generals session's taps themselves.
TEST_F(SessionRunTest, TheGeneralDetailsAndTheHorsePagesButtonsTakeTheirTapsUncovered)
{
    const ScopedDataRoot caseRoot{"zev-session-case"};
    testing::PlaceShippedPacks();
    const CapturedRun run = RunWith("res/sessions/generals.json");
    ASSERT_EQ(run.outcome.exitCode, 0) << run.err;
    std::istringstream lines(run.out + run.err);
    int taps = 0;
    for (std::string line; std::getline(lines, line);)
    {
        // The destiny rows and the other sub-windows come from templates of their own.
        const auto at = line.find("tapped \"ui_win_wujiangdetail/");
        // The searched text starts with tapped, a space and a quote, which is 8 characters, so the
        // path begins at at + 8 and ends before the next quote. Where no tap was found the missing
        // position is passed on, and the path stays empty.
        const auto quote = at == std::string::npos ? at : line.find('"', at + 8);
        const std::string path = quote == std::string::npos ? std::string() : line.substr(at + 8, quote - at - 8);
        // Keeps paths in the horse page, and paths of the detail that lie in neither a sub-window
        // nor a destiny row. "ui_win_wujiangdetail/windows/ui_win_Horse/..." is kept by the first
        // test even though it contains "/windows/", which the second would refuse.
        const bool own = path.starts_with("ui_win_wujiangdetail/windows/ui_win_Horse/") ||
                         (!path.empty() && path.find("/windows/") == std::string::npos &&
                          path.find("/ui_item_destiny/") == std::string::npos);
        if (!own)
            continue;
        ++taps;
        EXPECT_EQ(line.find("which covers it"), std::string::npos) << line;
        EXPECT_EQ(line.find("beside its centre"), std::string::npos) << line;
    }
    // Without a lower bound the loop would pass when no line matched at all, for example after a
    // change of the wording or of the session.
    EXPECT_GT(taps, 5) << "the session taps through the detail and the horse page";
}

// Every shipped session is played with a show step after each of its expect and page steps, so that the texts of
// every window it reaches are on the output for the raw-key check; a show step only prints.
// The English run's rule: a shown text's Chinese must be made of listed Chinese, whole or joined; the run is English
// by its first connect.
TEST(ShownChineseTest, AnEnglishRunPassesOnlyChineseThatListedTextsMakeUp)
{
    const std::vector<std::string_view> runs = {"主技", "天赋"};
    // A run ends at the first character that is not counted as Chinese, so Latin letters, spaces
    // and the fullwidth brackets separate the two expected pieces, and the "x" behind the second
    // is not part of it.
    EXPECT_EQ(testing::ChineseRuns("Lu Bu: 主技 and 【Normal】 天赋x"), runs);
    EXPECT_TRUE(testing::ChineseRuns("\xe4\xb8").empty()) << "a cut sequence is no Chinese";
    const auto records = testing::CsvRecords("id,title\n1,\"黄巾，\n\"\"主力\"\"\"\n2,宛\n");
    // The quoted cell covers two lines of the text, so a reader that split at line breaks first
    // would find four records instead of three.
    const std::vector<std::vector<std::string>> wanted = {{"id", "title"}, {"1", "黄巾，\n\"主力\""}, {"2", "宛"}};
    EXPECT_EQ(records, wanted) << "a quoted cell holds its comma, line break and doubled quotes";
    // A shown stretch passes if it can be put together from these pieces without a remainder.
    // "刺史二阶" is the first and second joined and passes, while "刺史二阶三阶" leaves "三阶" over and is
    // reported.
    const std::set<std::string> known = {"刺史", "二阶", "消耗"};
    const struct
    {
        const char* line;
        bool passes;
    } cases[] = {
        {"zev: session:   ui_win_a/name label \"(unlocked at 刺史二阶)\"", true},
        {"zev: session:   ui_win_a/price label \"消耗2.8K\"", true},
        {"zev: toast: Chapter 1 (张宝授首) unlocks", false},
        {"zev: alert: Hint: 刺史二阶三阶", false},
        {"zev: session:   ui_win_a/name label \"Guan Yu\\x0a关羽\"", false},
        {"zev: session: step 3: tapped \"ui_win_a/关羽\"", true}, // a step's own line shows no text
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(testing::UnlistedChinese(std::string(c.line) + "\n", known).empty(), c.passes);
    }
    // Both conditions are on one line: test mode must be off and the default language "en". The
    // two lines after it change one condition each, and the last shows that an output without the
    // switches line does not count as English.
    EXPECT_TRUE(testing::IsEnglishRun(
        "zev: server switches: test mode off, prologue off, review tag 0, default language \"en\"\n"));
    EXPECT_FALSE(testing::IsEnglishRun(
        "zev: server switches: test mode on, prologue off, review tag 0, default language \"en\"\n"));
    EXPECT_FALSE(testing::IsEnglishRun(
        "zev: server switches: test mode off, prologue off, review tag 0, default language \"zh-hans\"\n"));
    EXPECT_FALSE(testing::IsEnglishRun("zev: logged in as guest\n"));
}

// Plays the shipped sessions other than the tour, which has its own test. Beside the checks on
// each run, the outputs are collected, because whether a listed text is still shown anywhere can
// be answered just after the last session.
TEST_F(SessionRunTest, EveryOtherShippedSessionPlaysToItsEndWithoutAnUnknownFaultOrARawTextKey)
{
    std::vector<std::filesystem::path> sessions = testing::ShippedSessions();
    std::erase_if(sessions, [](const std::filesystem::path& session) { return session.filename() == "tour.json"; });
    // An empty list would let the loop pass without having played anything.
    ASSERT_FALSE(sessions.empty());
    const std::filesystem::path sources = std::filesystem::current_path();
    // Gathered once before the loop, as the source texts do not change between sessions. The path
    // is taken from the working directory, which must be the root of the tree.
    const std::set<std::string> chinese = testing::KnownChineseRuns(sources);
    std::string everything;
    std::string english;
    bool anyChineseRun = false;
    for (const auto& session : sessions)
    {
        SCOPED_TRACE(session.string());
        const ScopedDataRoot caseRoot{"zev-session-case"};
        testing::PlaceShippedPacks();
        // The changed copy is both the script that is run and the one whose steps are compared, so
        // the two numberings agree.
        const std::filesystem::path shown = ShowingEveryWindow(session);
        const auto script = ReadSessionScript(shown);
        ASSERT_TRUE(script) << script.error().message;
        const CapturedRun run = RunWith(shown);
        ASSERT_EQ(run.outcome.exitCode, 0) << run.err;
        ExpectEveryStepDone(*script, run);
        EXPECT_EQ(testing::UnlistedFaults(run.out + run.err, testing::TourRoad), "");
        EXPECT_EQ(testing::RawTextKeys(run.out), "") << "a text key the language files do not resolve";
        // Collects the output of all runs for the check on stale raw texts, while the English runs
        // are collected separately: a listed Chinese text seen in a run of the audit language
        // would not show that an English run still needs it.
        everything += run.out;
        if (testing::IsEnglishRun(run.out))
        {
            EXPECT_EQ(testing::UnlistedChinese(run.out, chinese), "") << "Chinese shown in an English run";
            english += run.out;
        }
        else
        {
            // The audit language's run keeps its Chinese: the rule above is the English run's alone.
            anyChineseRun = true;
            EXPECT_TRUE(testing::HoldsChinese(run.out)) << "a run in the audit language shows no Chinese";
        }
    }
    // A listed text no session shows any more goes, so the list names only what still shows.
    EXPECT_EQ(testing::StaleRawTexts(everything), "");
    // Given the English outputs alone, for the same reason the rule itself applies to those runs.
    EXPECT_EQ(testing::StaleChinese(english, sources), "");
    // Makes sure that the other branch was taken at least once. If no session ran in the audit
    // language, its check would pass by not being made.
    EXPECT_TRUE(anyChineseRun) << "no shipped session runs in the audit language";
}
// The legion session founds its legion under a name of the run's own: played twice on one kept database, the second
// founding is not refused a name the first took.
TEST_F(SessionRunTest, TheLegionSessionPlaysTwiceAgainstOneServer)
{
    const std::vector<const char*> words = {"--new-role-level", "40", "--stages-passed", "5"};
    auto options = StandaloneOptions(words);
    ASSERT_TRUE(options) << options.error().message;
    devserver::DevServer standalone(std::move(*options));
    ASSERT_TRUE(standalone.Start());
    const auto script = ReadSessionScript("res/sessions/legion.json");
    ASSERT_TRUE(script) << script.error().message;
    std::vector<std::string> founded;
    for (int run = 0; run < 2; ++run)
    {
        SCOPED_TRACE(run);
        const ScopedDataRoot caseRoot{"zev-standalone-case"};
        testing::PlaceShippedPacks();
        AppArguments arguments;
        arguments.server = standalone.Url();
        arguments.session = "res/sessions/legion.json";
        const CapturedRun result = testing::RunCaptured(arguments);
        EXPECT_EQ(result.outcome.exitCode, 0) << result.err;
        ExpectEveryStepDone(*script, result);
        const auto at = result.out.find("typed \"Peach");
        ASSERT_NE(at, std::string::npos) << result.out;
        // The 21 characters are the twelve of the searched text, from "typed" to "Peach", and the
        // nine after it. That is long enough to include the part that differs between runs, and to
        // show whether "{run}" was left unreplaced.
        founded.push_back(result.out.substr(at, 21));
        EXPECT_EQ(founded.back().find("{run}"), std::string::npos) << founded.back();
        UseSourceSettings();
    }
    standalone.Stop();
    // Both entries exist at this point: a run whose typed name is not found ends the test at the
    // assertion above, before the list is indexed.
    EXPECT_NE(founded[0], founded[1]);
}

// A session that names its role through the window meets, on a kept database, a proposal an earlier role took: two
// folders of one draw seed propose the same first name, and the second run draws another until one is free.
TEST_F(SessionRunTest, ASessionNamingItsRoleDrawsAnotherNameWhileTheProposedOneIsTaken)
{
    auto options = StandaloneOptions({});
    ASSERT_TRUE(options) << options.error().message;
    devserver::DevServer standalone(std::move(*options));
    ASSERT_TRUE(standalone.Start());
    const std::filesystem::path session = "res/sessions/start_guest.json";
    const auto script = ReadSessionScript(session);
    ASSERT_TRUE(script) << script.error().message;
    std::vector<std::string> said;
    for (int run = 0; run < 2; ++run)
    {
        SCOPED_TRACE(run);
        const ScopedDataRoot caseRoot{"zev-standalone-case"};
        testing::PlaceShippedPacks();
        // Written after the case's folder is in place and saved before the run starts, because the
        // run is to find the seed in that folder as if an earlier one had left it.
        Prefs::SetInt("zevDrawSeed", 12345);
        ASSERT_TRUE(Prefs::Save());
        AppArguments arguments;
        arguments.server = standalone.Url();
        arguments.session = session;
        const CapturedRun result = testing::RunCaptured(arguments);
        EXPECT_EQ(result.outcome.exitCode, 0) << result.err;
        ExpectEveryStepDone(*script, result);
        const auto at = result.out.find(": the first name was free");
        // Reduces the step's line to a word: "free" when the first proposal was accepted, "drawn"
        // when another had to be found. A line with neither wording gives a third value, which the
        // comparison below rejects.
        said.push_back(at != std::string::npos ? "free" : result.out.find(": named after ") != std::string::npos ? "drawn" : "");
        UseSourceSettings();
    }
    standalone.Stop();
    EXPECT_EQ(said, (std::vector<std::string>{"free", "drawn"}));
}

// Against zev_devserver as its command line sets it up for each session's "server" section and start, each from a
// fresh database: every shipped session, its sample states ("devState") asked of that server as of the in-process one.
TEST_F(SessionRunTest, TheStandaloneServersOptionsPlayEveryShippedSessionAsTheInProcessServerDoes)
{
    const std::vector<std::filesystem::path> sessions = testing::ShippedSessions();
    std::vector<std::string> played;
    for (const auto& session : sessions)
    {
        SCOPED_TRACE(session.string());
        const auto script = ReadSessionScript(session);
        ASSERT_TRUE(script) << script.error().message;
        // A script without a "server" section is treated as one with default values, the fresh
        // role at level 1, so the same code builds the words for both.
        const SessionServer server = script->server.value_or(SessionServer{});
        // Holds the strings while the pointers collected below refer to them, and is therefore
        // declared const and left unchanged. Pointers taken from temporary strings would be
        // dangling by the time the options are read.
        const std::vector<std::string> given = {"--new-role-level", std::to_string(server.newRoleLevel),
                                                "--stages-passed",  std::to_string(server.stagesPassed),
                                                "--review-tag",     std::to_string(server.reviewTag)};
        std::vector<const char*> arguments;
        // The three switches take no value, so they are added just when wanted and leaving one out
        // means off. The numeric options are passed in each case, defaults included.
        if (script->start == SessionStart::Prologue)
            arguments.push_back("--prologue");
        if (server.testMode)
            arguments.push_back("--test-mode");
        if (server.realName)
            arguments.push_back("--real-name");
        for (const std::string& argument : given)
            arguments.push_back(argument.c_str());
        auto options = StandaloneOptions(arguments); // over the tree's settings: the last run's end put them back
        ASSERT_TRUE(options) << options.error().message;
        ASSERT_TRUE(options->dataFolder.empty()) << "a database of its own, in memory";
        devserver::DevServer standalone(std::move(*options));
        ASSERT_TRUE(standalone.Start());
        const ScopedDataRoot caseRoot{"zev-standalone-case"};
        testing::PlaceShippedPacks();
        AppArguments run;
        run.server = standalone.Url();
        run.session = session;
        const CapturedRun result = testing::RunCaptured(run);
        // Stopped before the results are judged, so that a failing assertion, which leaves the
        // test at once, does not leave the server running behind it.
        standalone.Stop();
        EXPECT_EQ(result.outcome.exitCode, 0) << result.err;
        ExpectEveryStepDone(*script, result);
        EXPECT_EQ(testing::UnlistedFaults(result.out + result.err, testing::TourRoad), "");
        played.push_back(session.filename().string());
        if (session.filename() == "tour.json")
        {
            EXPECT_NE(result.out.find("zev: main city: panel: Lv.40 "), std::string::npos) << result.out;
            EXPECT_NE(result.out.find("zev: team fight 11110 (3 generals in the battle team)"), std::string::npos)
                << "the sample team, as the in-process server gives it" << result.out;
        }
    }
    // Names a few sessions that must be among those played. A change that made the list of shipped
    // sessions shorter would otherwise go unnoticed, since the loop accepts whatever it is given.
    EXPECT_NE(std::find(played.begin(), played.end(), "tour.json"), played.end());
    EXPECT_NE(std::find(played.begin(), played.end(), "start_prologue.json"), played.end());
    EXPECT_NE(std::find(played.begin(), played.end(), "fight_legionwar.json"), played.end());
}

// A new user's road: one kept database and every shipped session after another, in an order of the run's own, none
// relying on what an earlier one left or on being first. A session's "server" section is the server's command line:
// the one server is started again over the same database only when the next session names another line, as its
// refusal says. ZEV_SESSION_ORDER_SEED replays an order the output names.
TEST_F(SessionRunTest, EveryShippedSessionPlaysInAShuffledOrderAgainstOneKeptDatabase)
{
    std::vector<std::filesystem::path> sessions = testing::ShippedSessions();
    ASSERT_FALSE(sessions.empty());
    uint32_t seed = std::random_device{}();
    // The variable replaces the random seed when it is set; it is read as a decimal number, and a
    // text that is no number gives 0 and thus a fixed order as well.
    if (const char* given = std::getenv("ZEV_SESSION_ORDER_SEED"))
        seed = static_cast<uint32_t>(std::strtoul(given, nullptr, 10));
    // Printed and flushed before the first session, so the seed is known even if the program ends
    // abruptly later on. The order follows from the seed together with the list it shuffles: after
    // adding a session, an old seed gives another order.
    std::printf("zev: the sessions in the order of seed %u (ZEV_SESSION_ORDER_SEED=%u replays it)\n", seed, seed);
    std::fflush(stdout);
    RecordProperty("sessionOrderSeed", std::to_string(seed));
    std::mt19937 order(seed);
    std::shuffle(sessions.begin(), sessions.end(), order);
    std::string named;
    for (const auto& session : sessions)
        named += " " + session.filename().string();
    std::printf("zev: %zu sessions:%s\n", sessions.size(), named.c_str());

    // Declared before the server, so it is destroyed after it: the folder must still be there
    // while a server that works in it is being torn down, also when an assertion leaves the test
    // early.
    const ScopedTempDir kept{"zev-kept-database"};
    std::unique_ptr<devserver::DevServer> standalone;
    // Compared as text with the line the next session needs. The words are put together in a fixed
    // order with their defaults written out, so equal settings give equal lines.
    std::string running; // the command line the running server was given
    std::size_t played = 0;
    for (const auto& session : sessions)
    {
        // Carries the seed into each failure message, so an order that failed can be replayed from
        // the report alone.
        SCOPED_TRACE("seed " + std::to_string(seed) + ": " + session.string());
        const auto script = ReadSessionScript(session);
        ASSERT_TRUE(script) << script.error().message;
        const SessionServer server = script->server.value_or(SessionServer{});
        std::vector<std::string> given = {"--data", kept.path().string(), "--new-role-level",
                                          std::to_string(server.newRoleLevel), "--stages-passed",
                                          std::to_string(server.stagesPassed), "--review-tag",
                                          std::to_string(server.reviewTag)};
        if (script->start == SessionStart::Prologue)
            given.emplace_back("--prologue");
        if (server.testMode)
            given.emplace_back("--test-mode");
        if (server.realName)
            given.emplace_back("--real-name");
        std::string line;
        for (const std::string& word : given)
            line += word + " ";
        // Two sessions in a row that want the same line share the running server, and any other
        // change starts a new one. How often the server restarts thus depends on the shuffle.
        if (!standalone || line != running)
        {
            // The old server is stopped and destroyed before the next is built, as both use the
            // same database folder and must not have it open at the same time.
            if (standalone)
                standalone->Stop();
            standalone.reset();
            std::vector<const char*> words;
            for (const std::string& word : given)
                words.push_back(word.c_str());
            auto options = StandaloneOptions(words); // over the tree's settings: the last run's end put them back
            ASSERT_TRUE(options) << options.error().message;
            standalone = std::make_unique<devserver::DevServer>(std::move(*options));
            ASSERT_TRUE(standalone->Start());
            // Noted after the start has succeeded, so that running describes the server that is
            // really up.
            running = line;
        }
        // The database is kept but the client's folder is not: each session begins like a program
        // on a new device against a server that already knows other players.
        const ScopedDataRoot caseRoot{"zev-standalone-case"};
        testing::PlaceShippedPacks();
        AppArguments run;
        run.server = standalone->Url();
        run.session = session;
        const CapturedRun result = testing::RunCaptured(run);
        EXPECT_EQ(result.outcome.exitCode, 0) << result.err;
        ExpectEveryStepDone(*script, result);
        EXPECT_EQ(testing::UnlistedFaults(result.out + result.err, testing::TourRoad), "");
        // Puts the tree's settings back after the run. The next session may keep the server and
        // skip StandaloneOptions, which would otherwise have done it.
        UseSourceSettings();
        ++played;
    }
    if (standalone)
        standalone->Stop();
    // Counts the sessions that reached the end of the loop body. A failed ASSERT leaves the test
    // before this line, so a mismatch here would mean that the loop itself passed over one.
    EXPECT_EQ(played, sessions.size());
}
} // namespace
} // namespace zev
