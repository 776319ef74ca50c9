#pragma once

#include <filesystem>
#include <iosfwd>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zev::layercheck
{
/// One folder whose subfolders are ranked from the bottom up. Names of one rank may include each other;
/// a name may include those of lower ranks only.
struct LayerGroup
{
    std::string folder;                        ///< relative to the scanned root: "src", "src/battle"
    std::vector<std::vector<std::string>> ranks; ///< bottom first
    std::string includeRoot = "src";             ///< the folder its sources' quoted includes are relative to
};

/// Folders whose sources may not include some libraries at all, whatever their ranks allow.
struct KeptOut
{
    std::vector<std::string> folders; ///< relative to the scanned root: "src/battle/combat"
    std::set<std::string> libraries;  ///< first components of an include: "ui"
};

struct LayerRules
{
    std::string includeRoot = "src"; ///< the last "include root" read: the groups after it take it
    std::vector<LayerGroup> groups;
    /// Names of the first group that test sources may include from any layer (the test-only library).
    std::set<std::string> testsMayInclude;
    std::vector<KeptOut> keptOut;
    /// Headers that only the named folders (of the include root in force) and test sources may include.
    struct PrivateHeader
    {
        std::string includeRoot;
        std::string header; ///< as written between the quotes
        std::set<std::string> folders;
    };
    std::vector<PrivateHeader> privateHeaders;
};

/// Reads the rules' text: "include root: src", "FOLDER: a | b c | d" (bottom first), "tests may include: x y",
/// "keep out of FOLDER FOLDER: x y", "only a b may include: a/header.h"; '#' starts a comment. An "include root"
/// holds for the folders ranked after it, up to the next one. Empty with the
/// reason in error when a line is malformed or a name ranks twice.
[[nodiscard]] LayerRules ParseRules(std::string_view text, std::string* error);

struct SourceFile
{
    std::string path; ///< relative to the scanned root, '/'-separated: "src/battle/units/soldier.cpp"
    std::string text;
};

/// An include that runs upward, into a library kept out of its folder, or of a header kept for other folders.
struct UpwardInclude
{
    std::string path;
    int line = 0;
    std::string include; ///< as written between the quotes
    std::string reason;  ///< "level is above units in src/battle", "ui is kept out of src/battle/combat"
};

/// Test sources (a *_test.cpp, a *_testing.h, *_fixture.h or *_test_support.h header) are built only into
/// their library's test binary, which links the whole library: inside a library they may use any of its
/// folders, and across libraries they may include only what testsMayInclude names. What a folder keeps out
/// binds its product code alone: its tests build the screens and assets around it.
[[nodiscard]] bool IsTestSource(std::string_view path);

[[nodiscard]] std::vector<UpwardInclude> FindUpwardIncludes(const std::vector<SourceFile>& files,
                                                            const LayerRules& rules);

/// The check as the test command runs it over every include root under root: 0 when no include runs upward, 1 when one
/// does (each named with file and line), 2 when the rules or a source cannot be read.
[[nodiscard]] int RunCheck(const std::filesystem::path& root, const std::filesystem::path& rulesFile,
                           std::ostream& out);
} // namespace zev::layercheck
