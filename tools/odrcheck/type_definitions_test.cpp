/*
 * Tests the scan for type definitions on source text held in string literals, and the whole check
 * on folders of files on disk. The scan tests compare names and a line number, so a failure there
 * points at the token scan itself. The folder tests go through RunCheck and look at both its
 * return code and the text it writes to the stream. They need ZEV_ODRCHECK_TESTDATA to be defined
 * by the build as the folder that holds the planted files.
 */
#include "type_definitions.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace zev::odrcheck
{
namespace
{
// Drops the line numbers but keeps the order of the scan and any repeats, so the comparisons below
// fail on a wrong order as well as on a wrong name.
std::vector<std::string> Names(std::string_view source)
{
    std::vector<std::string> names;
    for (const TypeDefinition& d : FindTypeDefinitions(source))
        names.push_back(d.name);
    return names;
}

TEST(FindTypeDefinitions, NamesEachDefinitionByItsNamespacesAndEnclosingClasses)
{
    struct Case
    {
        const char* name;
        const char* source;
        std::vector<std::string> expected;
    };
    // Expected names stand in source order, an enclosing class before what it nests: Outer,
    // Outer::Inner, Outer::Inner::Kind. Several sources carry text that would upset a naive scan:
    // the digit separator in 1'000 opens no character literal, and the lone brace in '{' must not
    // change the depth, or Real would lose its zev prefix.
    const Case cases[] = {
        {"nested and joined namespaces",
         "namespace zev { namespace ui { struct Panel {}; } }\nnamespace zev::net { class Socket final {}; }",
         {"zev::ui::Panel", "zev::net::Socket"}},
        {"forward declarations define nothing",
         "namespace zev { struct A; class B; enum class C : int; struct D {}; }", {"zev::D"}},
        {"bases, final, attributes and alignment",
         "namespace zev { class X final : public Base<int>, private Y {};\n"
         "struct [[nodiscard]] Attr {}; struct alignas(16) Aligned {}; class ZEV_API Exported {}; }",
         {"zev::X", "zev::Attr", "zev::Aligned", "zev::Exported"}},
        {"enums, scoped or not, with or without a base",
         "namespace zev { enum class WrapMode : uint8_t { Once, Loop }; enum Plain { A = 1'000, B }; }",
         {"zev::WrapMode", "zev::Plain"}},
        {"nested classes, access labels and an out-of-line nested definition",
         "namespace zev { class Outer { public: struct Inner { enum Kind { K }; };\n"
         "private: struct Impl; Outer() : a{1}, b{2} {} int a, b; };\nstruct Outer::Impl { int x; }; }",
         {"zev::Outer", "zev::Outer::Inner", "zev::Outer::Inner::Kind", "zev::Outer::Impl"}},
        {"templates and specializations",
         "namespace zev { template <class T, int N = 3> struct Box { T t[N]; }; }\n"
         "namespace std { template <> struct hash<zev::Text> { size_t operator()(const zev::Text&) const; }; }",
         {"zev::Box", "std::hash<zev::Text>"}},
        {"anonymous namespaces and function bodies are one file's own",
         "namespace zev { namespace { struct Helper {}; }\n"
         "void F() { struct Local {}; auto l = [] { struct InLambda {}; }; }\n"
         "auto g = [] { struct InInit {}; return 0; }(); struct After {}; }",
         {"zev::After"}},
        {"comments, strings, raw strings and directives hide nothing and add nothing",
         "// struct Commented {};\n/* class Blocked { */\n#define MAKE struct Macro { \\\n  int x; }\n"
         "namespace zev { const char* s = \"struct Quoted { \"; const char* r = R\"x(struct Raw { })x\";\n"
         "char c = '{'; struct Real {}; }",
         {"zev::Real"}},
        {"a function returning a class type is no definition",
         "namespace zev { struct Made; struct Made* Make() { return nullptr; } struct Next {}; }", {"zev::Next"}},
        {"extern \"C\" adds no scope; a global type has no prefix",
         "extern \"C\" { struct CRecord { int x; }; }\nnamespace zev { extern \"C\" { struct Inside {}; } }",
         {"CRecord", "zev::Inside"}},
        {"a registration macro without its semicolon before a definition",
         "namespace zev { ZEV_REGISTER(Window) struct Registered {}; typedef struct Tagged { int x; } TaggedT; }",
         {"zev::Registered", "zev::Tagged"}},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports every failing case by its
    // name.
    for (const Case& c : cases)
        EXPECT_EQ(Names(c.source), c.expected) << c.name;
}

TEST(FindTypeDefinitions, GivesTheLineOfTheClassKey)
{
    const auto found = FindTypeDefinitions("namespace zev\n{\n/* one\n two */\nstruct\nSpread\n{\n};\n}\n");
    // Stops the test here when nothing is found, since found[0] would then read past the end.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].line, 5);
}

TEST(RunCheck, FailsOnTheTypeThatTwoFilesDefineAndNamesBoth)
{
    std::ostringstream out;
    // The root is the planted folder itself, so places start with "planted/", relative to its
    // parent.
    EXPECT_EQ(RunCheck({std::string(ZEV_ODRCHECK_TESTDATA) + "/planted"}, out), 1);
    const std::string report = out.str();
    EXPECT_NE(report.find("zev::UpgradeValue is defined in more than one file: planted/a/values.h:6 "
                          "planted/b/values.h:7"),
              std::string::npos)
        << report;
    // The anonymous namespace's and the function's own types are no duplicates.
    EXPECT_EQ(report.find("kept.cpp"), std::string::npos) << report;
    EXPECT_EQ(report.find("Kept"), std::string::npos) << report;
}

TEST(RunCheck, PassesWhereEveryNameIsDefinedOnceAndRefusesAMissingFolder)
{
    std::ostringstream out;
    // The b folder alone holds one of the two definitions of UpgradeValue, so the same file that
    // fails beside a passes here.
    EXPECT_EQ(RunCheck({std::string(ZEV_ODRCHECK_TESTDATA) + "/planted/b"}, out), 0);
    EXPECT_EQ(out.str(), "");
    // The stream is still empty from the passing run, so the message found below comes from this
    // call.
    EXPECT_EQ(RunCheck({std::string(ZEV_ODRCHECK_TESTDATA) + "/absent"}, out), 2);
    EXPECT_NE(out.str().find("absent: not a folder"), std::string::npos) << out.str();
}
} // namespace
} // namespace zev::odrcheck
