/*
 * Checks the layer rules from parsing the text to printing the findings. Most tests hand
 * ParseRules a short rules text and FindUpwardIncludes a few sources held in memory, then compare
 * each finding's path, line and reason word for word. The RunCheckTest cases write real files into
 * a temporary folder instead, because RunCheck takes paths and answers with an exit code and
 * printed text. The Rules text is shared by both styles, so changing a rank there changes the
 * reasons expected in several tests.
 */
#include "include_layers.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zev::layercheck
{
namespace
{
// Ranks run bottom first, so in src the engine is lowest and battle highest. In src/battle, units
// and ai stand between two bars without one of their own, which gives them a single rank above
// stage and below level. The trailing '#' text also proves that a comment may follow a ranking on
// its line.
constexpr const char* Rules = "include root: src\n"
                              "src: engine | testing | core | ui | battle   # libraries\n"
                              "src/battle: stage | units ai | level\n"
                              "tests may include: testing\n";

// Parses the shared rules and fails the calling test when they are refused. It has to use
// EXPECT_EQ, because gtest's ASSERT macros return without a value and so do not compile in a
// function that returns one.
LayerRules ParsedRules()
{
    std::string error;
    LayerRules rules = ParseRules(Rules, &error);
    EXPECT_EQ(error, "");
    return rules;
}

TEST(FindUpwardIncludes, ReportsOnlyIncludesIntoAHigherRankOfTheSameFolder)
{
    struct Case
    {
        const char* name;
        const char* path;
        const char* include;
        const char* reason; // empty: allowed
    };
    const Case cases[] = {
        {"a library includes a lower one", "src/ui/window.cpp", "core/log.h", ""},
        {"a library includes itself", "src/core/a.cpp", "core/b.h", ""},
        {"a library includes a higher one", "src/core/a.cpp", "ui/window.h", "ui is above core in src"},
        {"the engine includes the test library", "src/engine/clock.cpp", "testing/fake.h",
         "testing is above engine in src"},
        {"an engine test includes the test library", "src/engine/clock_test.cpp", "testing/fake.h", ""},
        {"a fixture header includes the test library", "src/engine/clock_fixture.h", "testing/fake.h", ""},
        {"a test still may not include a higher library", "src/core/a_test.cpp", "ui/window.h",
         "ui is above core in src"},
        {"names of one rank include each other", "src/battle/ai/steer.cpp", "battle/units/soldier.h", ""},
        {"the units include the level", "src/battle/units/soldier.cpp", "battle/level/level.h",
         "level is above units in src/battle"},
        {"a battle test uses any folder of its library", "src/battle/stage/fx_test.cpp",
         "battle/units/fixture.h", ""},
        {"a support header of a test likewise", "src/battle/ai/ai_test_support.h", "battle/level/support.h", ""},
        {"a file at the battle's top is in no rank", "src/battle/battle.cpp", "battle/level/level.h", ""},
        {"an include of the battle's top is in no rank", "src/battle/stage/cam.cpp", "battle/battle.h", ""},
        {"system and unranked includes pass", "src/core/a.cpp", "third/x.h", ""},
        {"a folder outside the ranks passes", "tools/x/a.cpp", "app/app.h", ""},
    };
    const LayerRules rules = ParsedRules();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The include is put on the second line, below a comment, so that the line number checked
        // further down has to be counted and cannot merely be a starting value.
        const std::vector<SourceFile> files{{c.path, std::string("// top\n#include \"") + c.include + "\"\n"}};
        const std::vector<UpwardInclude> found = FindUpwardIncludes(files, rules);
        if (std::string(c.reason).empty())
        {
            // The streamed message is evaluated only when the expectation fails, that is when
            // found has an element, so front() is not called on an empty vector.
            EXPECT_TRUE(found.empty()) << found.front().reason;
            continue;
        }
        // This has to be an ASSERT: the lines below index found[0], which does not exist when
        // nothing was reported.
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].path, c.path);
        EXPECT_EQ(found[0].line, 2);
        EXPECT_EQ(found[0].include, c.include);
        EXPECT_EQ(found[0].reason, c.reason);
    }
}

TEST(FindUpwardIncludes, ReadsEveryFormOfAQuotedIncludeAndNoOther)
{
    const std::vector<SourceFile> files{{"src/core/a.cpp", "#include <ui/window.h>\n"
                                                           "// #include \"ui/a.h\"\n"
                                                           "  #  include   \"ui/b.h\"  // spaced\r\n"
                                                           "#include\"ui/c.h\"\n"
                                                           "#include \"ui/unclosed.h\n"}};
    const std::vector<UpwardInclude> found = FindUpwardIncludes(files, ParsedRules());
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].include, "ui/b.h");
    EXPECT_EQ(found[0].line, 3);
    EXPECT_EQ(found[1].include, "ui/c.h");
    EXPECT_EQ(found[1].line, 4);
}

TEST(ParseRules, RefusesWhatWouldRankAmbiguously)
{
    struct Case
    {
        const char* text;
        const char* error;
    };
    // Each text breaks one rule, and the expected error carries the number of the line at fault.
    // Where a message is split over two source lines, the adjacent literals join into one string,
    // so a comma between them would shift the fields of the row.
    const Case cases[] = {
        {"src: a | b | a\n", "rules line 1: a ranks twice in src"},
        {"src: a\nsrc: b\n", "rules line 2: folder src ranked twice"},
        {"src: a || b\n", "rules line 1: an empty rank in src"},
        {"just words\n", "rules line 1: expected 'name: value'"},
        {"# only a comment\n", "rules line 1: no folder is ranked"},
        {"include root: a b\nsrc: a\n", "rules line 1: one include root expected"},
        {"src: a\nkeep out of src/a:\n", "rules line 2: 'keep out of' needs folders and the libraries they may not "
                                           "include"},
        {"src: a\nkeep out of : ui\n", "rules line 2: 'keep out of' needs folders and the libraries they may not "
                                       "include"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        std::string error;
        // Empty groups are the sign of refusal. In "src: a\nsrc: b\n" the first line is valid by
        // itself, yet nothing of it may survive the error on the second.
        EXPECT_TRUE(ParseRules(c.text, &error).groups.empty());
        EXPECT_EQ(error, c.error);
    }
}

TEST(FindUpwardIncludes, EachFolderReadsItsIncludesFromTheIncludeRootInForceOverIt)
{
    std::string error;
    // The second "include root" applies only to the ranking below it: src keeps reading its
    // includes from src, while tools/devserver reads "devserver/server/table.h" as a path below
    // tools.
    const LayerRules rules = ParseRules("include root: src\n"
                                        "src: core | ui\n"
                                        "include root: tools\n"
                                        "tools/devserver: store | server | modes\n",
                                        &error);
    ASSERT_EQ(error, "");
    // Two of the four files break a rule. The modes source includes a lower folder, and its
    // "core/a.h" is no ranked name for a group whose includes are read from tools. The last file
    // goes from store up to modes, but is a test.
    const std::vector<SourceFile> files = {
        {"src/core/a.h", "#include \"ui/window.h\"\n"},
        {"tools/devserver/store/b.h", "#include \"devserver/server/table.h\"\n"},
        {"tools/devserver/modes/c.cpp", "#include \"devserver/store/b.h\"\n#include \"core/a.h\"\n"},
        {"tools/devserver/store/b_test.cpp", "#include \"devserver/modes/c.h\"\n"}, // a test uses its library
    };
    const std::vector<UpwardInclude> found = FindUpwardIncludes(files, rules);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].path, "src/core/a.h");
    EXPECT_EQ(found[0].reason, "ui is above core in src");
    EXPECT_EQ(found[1].path, "tools/devserver/store/b.h");
    EXPECT_EQ(found[1].reason, "server is above store in tools/devserver");
}

TEST(FindUpwardIncludes, AFolderKeepsOutTheLibrariesItNamesFromItsProductCode)
{
    struct Case
    {
        const char* path;
        const char* include;
        const char* reason; // empty: allowed
    };
    // In the rules below, battle is the highest library, so the ranks alone would allow it both ui
    // and boot. Each refusal here can therefore come only from the "keep out of" line. The row
    // with combat/deep shows that subfolders are bound too, and that the reason names the listed
    // folder and not the deeper one.
    const Case cases[] = {
        {"src/battle/combat/damage.cpp", "ui/hud.h", "ui is kept out of src/battle/combat"},
        {"src/battle/combat/deep/hit.h", "boot/start.h", "boot is kept out of src/battle/combat"},
        {"src/battle/ai/steer.cpp", "ui/hud.h", "ui is kept out of src/battle/ai"},
        {"src/battle/combat/damage.cpp", "core/log.h", ""},        // not named
        {"src/battle/combat/damage.cpp", "battle/units/a.h", ""},  // its own library
        {"src/battle/combatlog/x.cpp", "ui/hud.h", ""},            // only the folder itself, not a longer name
        {"src/battle/level/frame.cpp", "ui/hud.h", ""},            // a folder not listed
        {"src/battle/combat/damage_test.cpp", "ui/hud.h", ""},     // its tests build the screens around it
        {"src/battle/combat/damage_fixture.h", "boot/start.h", ""},
    };
    std::string error;
    // Two folders and two libraries on one line forbid all four pairings. The reason names just
    // the folder and library that met.
    const LayerRules rules = ParseRules("src: core | ui | boot | battle\n"
                                        "keep out of src/battle/combat src/battle/ai: ui boot\n",
                                        &error);
    ASSERT_EQ(error, "");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.path) + " " + c.include);
        const std::vector<UpwardInclude> found =
            FindUpwardIncludes({{c.path, std::string("#include \"") + c.include + "\"\n"}}, rules);
        if (std::string(c.reason).empty())
        {
            EXPECT_TRUE(found.empty()) << found.front().reason;
            continue;
        }
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].line, 1);
        EXPECT_EQ(found[0].reason, c.reason);
    }
}

TEST(FindUpwardIncludes, KeepsAPrivateHeaderToItsFoldersAndTheTests)
{
    std::string error;
    // City ranks above api, so by rank it could include any api header. That leaves the "only"
    // line as the sole ground for refusing api/fields.h to it, and api/other.h stays open to it.
    const LayerRules rules = ParseRules("include root: src\n"
                                        "src: core | api | city | scripting\n"
                                        "only api scripting may include: api/fields.h\n",
                                        &error);
    ASSERT_EQ(error, "");
    struct Case
    {
        const char* path;
        const char* include;
        bool allowed;
    };
    const Case cases[] = {
        {"src/api/modes/op.cpp", "api/fields.h", true},
        {"src/scripting/bridge.cpp", "api/fields.h", true},
        {"src/city/window.cpp", "api/fields.h", false},
        {"src/city/window_test.cpp", "api/fields.h", true},
        {"src/city/city_testing.h", "api/fields.h", true},
        {"src/city/window.cpp", "api/other.h", true},
        {"tools/x/a.cpp", "api/fields.h", true}, // outside the include root
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        const std::vector<UpwardInclude> found =
            FindUpwardIncludes({{c.path, std::string("#include \"") + c.include + "\"\n"}}, rules);
        if (c.allowed)
        {
            EXPECT_TRUE(found.empty()) << found.front().reason;
            continue;
        }
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].reason, "it is for api scripting only");
    }
    // The rule names no folder before "may include", so the whole text is refused although its
    // first line ranks one. The error string is reused from the successful parse above, where it
    // was empty.
    EXPECT_TRUE(ParseRules("src: a\nonly may include: x.h\n", &error).groups.empty());
    EXPECT_EQ(error, "rules line 2: expected 'only FOLDER... may include: HEADER...'");
}

// Gives each test its own folder with a rules file and two headers that include each other. Only
// the one in core runs upward, so an unchanged folder yields exactly one finding.
class RunCheckTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The test's name is part of the folder's name, which keeps tests of this fixture apart
        // when they run at the same time.
        root = std::filesystem::temp_directory_path() /
               ("layercheck_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted earlier run may have left, since stray sources would add
        // findings. A folder that does not exist is no error here.
        std::filesystem::remove_all(root);
        Write("rules.txt", Rules);
        Write("src/core/a.h", "#pragma once\n#include \"ui/window.h\"\n");
        Write("src/ui/window.h", "#pragma once\n#include \"core/a.h\"\n");
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    // Replaces a file's whole content and creates the folders above it. The stream is a temporary
    // that closes at the end of its statement, so the text is on disk before Run reads it.
    void Write(const std::string& path, const std::string& text)
    {
        std::filesystem::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    }
    // Replaces output on each call, so a test that runs the check several times sees only the
    // latest text.
    int Run(std::string& output)
    {
        std::ostringstream out;
        const int result = RunCheck(root, root / "rules.txt", out);
        output = out.str();
        return result;
    }
    std::filesystem::path root;
};

TEST_F(RunCheckTest, FailsNamingTheFileAndLineOfAnUpwardInclude)
{
    std::string output;
    EXPECT_EQ(Run(output), 1);
    EXPECT_EQ(output, "src/core/a.h:2: includes \"ui/window.h\", but ui is above core in src\n");
}

TEST_F(RunCheckTest, ScansTheFoldersOfEveryIncludeRoot)
{
    // The new lines have to follow Rules: an "include root" holds for the rankings after it, so
    // src stays bound to its own root. The violation planted by SetUp remains, and findings of
    // both roots are expected in one run.
    Write("rules.txt", std::string(Rules) + "include root: tools\ntools/devserver: store | server\n");
    Write("tools/devserver/store/s.h", "#pragma once\n#include \"devserver/server/t.h\"\n");
    std::string output;
    EXPECT_EQ(Run(output), 1);
    EXPECT_EQ(output, "src/core/a.h:2: includes \"ui/window.h\", but ui is above core in src\n"
                      "tools/devserver/store/s.h:2: includes \"devserver/server/t.h\", but server is above store in "
                      "tools/devserver\n");
}

// Takes three failures in turn: no rules file, rules that do not parse, and a missing source
// folder. Valid rules are written back before src is removed, so the last 2 can only come from the
// folder.
TEST_F(RunCheckTest, UnreadableRulesOrRootAreErrorsNotPasses)
{
    std::string output;
    std::filesystem::remove(root / "rules.txt");
    EXPECT_EQ(Run(output), 2);
    Write("rules.txt", "nonsense\n");
    EXPECT_EQ(Run(output), 2);
    EXPECT_NE(output.find("expected 'name: value'"), std::string::npos);
    Write("rules.txt", Rules);
    std::filesystem::remove_all(root / "src");
    EXPECT_EQ(Run(output), 2);
}
} // namespace
} // namespace zev::layercheck
