/*
 * Checks that source folders include each other only in the directions a rules text allows.
 * ParseRules turns that text into groups of ranked folders, private headers and kept-out
 * libraries, and Rank prepares the groups for comparing paths. FindUpwardIncludes then holds the
 * quoted includes of each file against all three kinds of rule, working on text in memory.
 * RunCheck joins these to the disk: it loads rules and sources, prints the findings and returns
 * the exit code. A parse failure travels as rules without groups, so callers must test for that
 * before using them.
 */
#include "include_layers.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>

namespace zev::layercheck
{
namespace
{
std::string_view Trim(std::string_view s)
{
    // Strips '\r' as well, so files with CRLF endings, which are split at '\n' alone, parse the
    // same.
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

std::vector<std::string> Words(std::string_view s)
{
    std::vector<std::string> words;
    std::istringstream in{std::string(s)};
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

bool EndsWith(std::string_view s, std::string_view suffix)
{
    // The size test must come first: with a shorter s the subtraction would wrap and substr would
    // throw.
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// The first path component after prefix (which ends with '/' or is empty) when a later '/' follows it, so
// that only folders count; empty otherwise.
std::string_view FolderAfter(std::string_view path, std::string_view prefix)
{
    // With prefix "src/", "src/battle/a.cpp" gives "battle" and "src/main.cpp" gives nothing. The
    // result is a view into path, so path must outlive it, while prefix may be a temporary.
    if (path.substr(0, prefix.size()) != prefix)
        return {};
    path.remove_prefix(prefix.size());
    const size_t slash = path.find('/');
    return slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash);
}

// The quoted include of a line, or empty.
std::string_view QuotedInclude(std::string_view line)
{
    line = Trim(line);
    if (line.empty() || line.front() != '#')
        return {};
    line = Trim(line.substr(1));
    if (line.substr(0, 7) != "include")
        return {};
    // The quote must follow the keyword directly or after blanks, which drops angle-bracket
    // includes and longer directives such as include_next.
    line = Trim(line.substr(7));
    if (line.empty() || line.front() != '"')
        return {};
    const size_t close = line.find('"', 1);
    return close == std::string_view::npos ? std::string_view{} : line.substr(1, close - 1);
}

constexpr std::string_view KeepOutKey = "keep out of";

// A LayerGroup made ready for matching: prefixes end in '/', and each folder name maps to its
// rank, where a higher number is a higher layer.
struct RankedGroup
{
    std::string filePrefix;    // "src/battle/"
    std::string includePrefix; // "battle/"
    // std::less<> lets find take a string_view without building a string.
    std::map<std::string, size_t, std::less<>> rank;
    // True when the group ranks the folders directly under the include root. An empty
    // includePrefix is then meant; without top it means the group lies outside the root and no
    // include can match it.
    bool top = false;
};

std::vector<RankedGroup> Rank(const LayerRules& rules)
{
    std::vector<RankedGroup> ranked;
    for (const LayerGroup& g : rules.groups)
    {
        const std::string root = g.includeRoot + "/";
        RankedGroup r;
        r.filePrefix = g.folder + "/";
        r.top = g.folder == g.includeRoot;
        if (!r.top && r.filePrefix.substr(0, root.size()) == root)
            r.includePrefix = r.filePrefix.substr(root.size());
        // The position in the list is the rank: "a | b c" gives a 0 and both b and c 1. Equal
        // ranks may include each other, since only a higher one is reported.
        for (size_t i = 0; i < g.ranks.size(); ++i)
            for (const std::string& name : g.ranks[i])
                r.rank.emplace(name, i);
        ranked.push_back(std::move(r));
    }
    return ranked;
}
} // namespace

// Reads one "name: value" rule per line, with '#' starting a comment. On failure it returns empty
// rules and fills error if given; a successful result has at least one group.
LayerRules ParseRules(std::string_view text, std::string* error)
{
    LayerRules rules;
    std::set<std::string> folders;
    size_t lineNo = 0;
    // Takes lineNo by reference, so the message names the line being read at the time of the
    // failure.
    auto fail = [&](const std::string& why)
    {
        if (error)
            *error = "rules line " + std::to_string(lineNo) + ": " + why;
        return LayerRules{};
    };
    while (!text.empty())
    {
        ++lineNo;
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (const size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        line = Trim(line);
        if (line.empty())
            continue;
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            return fail("expected 'name: value'");
        const std::string_view key = Trim(line.substr(0, colon));
        const std::string_view value = Trim(line.substr(colon + 1));
        if (key == "include root")
        {
            const std::vector<std::string> words = Words(value);
            if (words.size() != 1)
                return fail("one include root expected");
            // Groups and private headers copy the root in force when their own line is read, so
            // this line affects only the ones below it.
            rules.includeRoot = words.front();
        }
        else if (key == "tests may include")
        {
            for (std::string& w : Words(value))
                rules.testsMayInclude.insert(std::move(w));
        }
        else if (key.substr(0, KeepOutKey.size()) == KeepOutKey &&
                 (key.size() == KeepOutKey.size() || key[KeepOutKey.size()] == ' '))
        {
            // A bare "keep out of" also gets here, so it is refused below instead of being ranked
            // as a folder of that name.
            KeptOut kept{Words(key.substr(KeepOutKey.size())), {}};
            for (std::string& w : Words(value))
                kept.libraries.insert(std::move(w));
            if (kept.folders.empty() || kept.libraries.empty())
                return fail("'keep out of' needs folders and the libraries they may not include");
            rules.keptOut.push_back(std::move(kept));
        }
        else if (key.substr(0, 5) == "only " && EndsWith(key, " may include"))
        {
            // "only " and " may include" around the folders' names, which may be none.
            const std::vector<std::string> folders =
                key.size() > 17 ? Words(key.substr(5, key.size() - 17)) : std::vector<std::string>{};
            const std::vector<std::string> headers = Words(value);
            // "only may include" has 16 characters, as its two parts share a space. Without the
            // size check above, 16 - 17 would wrap and the whole rest would be read as folders.
            if (folders.empty() || headers.empty())
                return fail("expected 'only FOLDER... may include: HEADER...'");
            for (const std::string& h : headers)
                rules.privateHeaders.push_back({rules.includeRoot, h, {folders.begin(), folders.end()}});
        }
        else
        {
            // Any key not matched above is a folder whose subfolders are ranked, lowest first.
            LayerGroup group{std::string(key), {}, rules.includeRoot};
            if (!folders.insert(group.folder).second)
                return fail("folder " + group.folder + " ranked twice");
            std::set<std::string> seen;
            size_t start = 0;
            const std::string v(value);
            // The bound is <= so that a trailing bar is caught: "a |" leaves start at 3, equal to
            // the size, and the empty rest fails as an empty rank. An empty value fails the same
            // way on the first pass.
            while (start <= v.size())
            {
                const size_t bar = v.find('|', start);
                std::vector<std::string> names = Words(std::string_view(v).substr(start, bar - start));
                if (names.empty())
                    return fail("an empty rank in " + group.folder);
                // A name in two ranks would have no single place in the order, so it is refused
                // even within one rank.
                for (const std::string& n : names)
                    if (!seen.insert(n).second)
                        return fail(n + " ranks twice in " + group.folder);
                group.ranks.push_back(std::move(names));
                if (bar == std::string::npos)
                    break;
                start = bar + 1;
            }
            rules.groups.push_back(std::move(group));
        }
    }
    if (rules.groups.empty())
        return fail("no folder is ranked");
    return rules;
}

// Decides by the file name's ending alone. Tests are exempt from private headers and kept-out
// libraries, and from ranks in all groups but the top ones.
bool IsTestSource(std::string_view path)
{
    return EndsWith(path, "_test.cpp") || EndsWith(path, "_testing.h") || EndsWith(path, "_fixture.h") ||
           EndsWith(path, "_test_support.h");
}

// Findings come in the order of files and lines, and one include may yield several if it breaks
// several rules.
std::vector<UpwardInclude> FindUpwardIncludes(const std::vector<SourceFile>& files, const LayerRules& rules)
{
    const std::vector<RankedGroup> groups = Rank(rules);
    std::vector<UpwardInclude> found;
    for (const SourceFile& file : files)
    {
        const bool test = IsTestSource(file.path);
        std::string_view rest = file.text;
        int lineNo = 0;
        while (!rest.empty())
        {
            ++lineNo;
            const size_t end = rest.find('\n');
            const std::string_view line = rest.substr(0, end);
            rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
            const std::string_view include = QuotedInclude(line);
            if (include.empty())
                continue;
            for (const LayerRules::PrivateHeader& p : rules.privateHeaders)
            {
                const std::string_view from = FolderAfter(file.path, p.includeRoot + "/");
                // The header must equal the include text in full. Files directly in the include
                // root have no folder and are let through.
                if (test || include != p.header || from.empty() || p.folders.count(std::string(from)) > 0)
                    continue;
                std::string owners;
                for (const std::string& f : p.folders)
                    owners += (owners.empty() ? "" : " ") + f;
                found.push_back({file.path, lineNo, std::string(include), "it is for " + owners + " only"});
            }
            for (const RankedGroup& g : groups)
            {
                // For the group "src/battle", the file "src/battle/core/a.cpp" gives core and the
                // include "battle/view/b.h" gives view; it is reported if view ranks above core.
                const std::string_view from = FolderAfter(file.path, g.filePrefix);
                const std::string_view to = g.top || !g.includePrefix.empty()
                                                ? FolderAfter(include, g.includePrefix)
                                                : std::string_view{};
                const auto fromRank = g.rank.find(from);
                const auto toRank = g.rank.find(to);
                // Unranked folders, and the empty name of a path without one, are not in the map
                // and so go unchecked.
                if (fromRank == g.rank.end() || toRank == g.rank.end() || toRank->second <= fromRank->second)
                    continue;
                // In a top group a test may still reach upward only to the folders listed under
                // "tests may include".
                if (test && (!g.top || rules.testsMayInclude.count(std::string(to)) > 0))
                    continue;
                const std::string folder = g.filePrefix.substr(0, g.filePrefix.size() - 1);
                found.push_back({file.path, lineNo, std::string(include),
                                 std::string(to) + " is above " + std::string(from) + " in " + folder});
            }
            if (test)
                continue;
            const std::string_view library = FolderAfter(include, "");
            // Comparing one character more than the folder's name, the slash, keeps a rule for
            // "src/battle" from matching "src/battlefield/a.cpp".
            for (const KeptOut& kept : rules.keptOut)
                for (const std::string& folder : kept.folders)
                    if (file.path.substr(0, folder.size() + 1) == folder + "/" &&
                        kept.libraries.count(std::string(library)) > 0)
                        found.push_back({file.path, lineNo, std::string(include),
                                         std::string(library) + " is kept out of " + folder});
        }
    }
    return found;
}

// Returns 0 when nothing is found, 1 when includes break the rules and 2 when the check could not
// be carried out.
int RunCheck(const std::filesystem::path& root, const std::filesystem::path& rulesFile, std::ostream& out)
{
    auto read = [](const std::filesystem::path& p, std::string& text)
    {
        std::ifstream in(p, std::ios::binary);
        if (!in)
            return false;
        std::ostringstream s;
        s << in.rdbuf();
        text = s.str();
        return true;
    };
    std::string rulesText;
    if (!read(rulesFile, rulesText))
    {
        out << "layercheck: cannot read the rules " << rulesFile.string() << "\n";
        return 2;
    }
    std::string error;
    const LayerRules rules = ParseRules(rulesText, &error);
    if (rules.groups.empty())
    {
        out << "layercheck: " << rulesFile.string() << ": " << error << "\n";
        return 2;
    }
    // A set, so that groups sharing an include root do not have its files read and reported twice.
    std::set<std::string> includeRoots;
    for (const LayerGroup& g : rules.groups)
        includeRoots.insert(g.includeRoot);
    std::vector<SourceFile> files;
    for (const std::string& includeRoot : includeRoots)
    {
        const std::filesystem::path base = root / includeRoot;
        std::error_code ec;
        if (!std::filesystem::is_directory(base, ec))
        {
            out << "layercheck: no folder " << base.string() << "\n";
            return 2;
        }
        // A failure to open or advance sets ec and ends the loop; the test after it turns a
        // partial listing into an error instead of a pass.
        for (auto it = std::filesystem::recursive_directory_iterator(base, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        {
            const std::string ext = it->path().extension().string();
            if (!it->is_regular_file() || (ext != ".h" && ext != ".cpp"))
                continue;
            // Paths are relative to root and use '/' on every platform, because the rules'
            // prefixes are matched against them as plain text.
            SourceFile file{std::filesystem::relative(it->path(), root).generic_string(), {}};
            if (!read(it->path(), file.text))
            {
                out << "layercheck: cannot read " << it->path().string() << "\n";
                return 2;
            }
            files.push_back(std::move(file));
        }
        if (ec)
        {
            out << "layercheck: cannot list " << base.string() << ": " << ec.message() << "\n";
            return 2;
        }
    }
    // Directory iteration has no specified order; sorting keeps the output the same from run to
    // run.
    std::sort(files.begin(), files.end(), [](const SourceFile& a, const SourceFile& b) { return a.path < b.path; });

    int result = 0;
    for (const UpwardInclude& u : FindUpwardIncludes(files, rules))
    {
        out << u.path << ":" << u.line << ": includes \"" << u.include << "\", but " << u.reason << "\n";
        result = 1;
    }
    return result;
}
} // namespace zev::layercheck
