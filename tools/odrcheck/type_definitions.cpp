/*
 * Finds type names that are defined in more than one file, working on the source text without
 * preprocessing or compiling it. A Lexer cuts the text into tokens and drops comments and
 * directives; a Parser follows the braces with a stack of scopes and records named types that
 * other files could also define. FindDuplicates does this for each source file below the given
 * folders and gathers the places by qualified name, and RunCheck prints them and picks the exit
 * code. Failure and "no duplicates" both give an empty list, so only the error text tells them
 * apart.
 */
#include "type_definitions.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <system_error>

namespace zev::odrcheck
{
namespace
{
enum class TokenKind
{
    Identifier,
    Punctuation, // "::" is one token, every other mark a token of its own
    Literal,     // a string, character or number literal
};

struct Token
{
    TokenKind kind;
    std::string text;
    int32_t line;
};

bool IsIdentifierStart(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

bool IsIdentifierChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The encoding and raw prefixes that may touch an opening quote. Any other word before a quote
// stays an identifier of its own.
bool IsStringPrefix(std::string_view word)
{
    return word == "R" || word == "u8" || word == "u8R" || word == "L" || word == "LR" || word == "u" ||
           word == "uR" || word == "U" || word == "UR";
}

// Good for one Run, which moves i to the end of the text. The Lexer only views the caller's text,
// while the tokens own their strings and may outlive it.
class Lexer
{
public:
    explicit Lexer(std::string_view text) : s(text) {}

    std::vector<Token> Run()
    {
        std::vector<Token> tokens;
        bool lineStart = true; // only blanks since the last newline: a '#' starts a directive
        while (i < s.size())
        {
            const char c = s[i];
            if (c == '\n')
            {
                ++line;
                ++i;
                lineStart = true;
                continue;
            }
            // Blanks leave lineStart as it is, so an indented '#' still starts a directive.
            if (std::isspace(static_cast<unsigned char>(c)))
            {
                ++i;
                continue;
            }
            if (c == '/' && Peek(1) == '/')
            {
                SkipToLineEnd(false);
                continue;
            }
            if (c == '/' && Peek(1) == '*')
            {
                SkipBlockComment();
                continue;
            }
            // Dropping the whole directive keeps the braces of a macro's body away from the
            // Parser. The code between #if and #else stays, so every branch is read.
            if (c == '#' && lineStart)
            {
                SkipToLineEnd(true);
                continue;
            }
            lineStart = false;
            // Kept before anything is skipped, because a raw string may span lines and move the
            // counter; a token is reported where it starts.
            const int32_t at = line;
            if (IsIdentifierStart(c))
            {
                const size_t begin = i;
                while (i < s.size() && IsIdentifierChar(s[i]))
                    ++i;
                std::string word(s.substr(begin, i - begin));
                // A prefix belongs to the literal only when the quote follows at once. Character
                // literals have no raw form, so a word with an 'R' before a single quote is not
                // taken as a prefix.
                if (i < s.size() && (s[i] == '"' || (s[i] == '\'' && word.find('R') == std::string::npos)) &&
                    IsStringPrefix(word))
                {
                    if (s[i] == '"' && word.back() == 'R')
                        SkipRawString();
                    else
                        SkipQuoted(s[i]);
                    // The content is replaced by a fixed text. Otherwise a literal such as "{"
                    // would look like a brace to the Parser, which compares tokens by their text.
                    tokens.push_back({TokenKind::Literal, "\"\"", at});
                    continue;
                }
                tokens.push_back({TokenKind::Identifier, std::move(word), at});
                continue;
            }
            if (std::isdigit(static_cast<unsigned char>(c)) || (c == '.' && std::isdigit(static_cast<unsigned char>(Peek(1)))))
            {
                SkipNumber();
                tokens.push_back({TokenKind::Literal, "0", at});
                continue;
            }
            if (c == '"' || c == '\'')
            {
                SkipQuoted(c);
                tokens.push_back({TokenKind::Literal, "\"\"", at});
                continue;
            }
            // Joined into one token so that a lone ":" can only be a label, a base list, an
            // underlying type or the like, and never half of a qualified name.
            if (c == ':' && Peek(1) == ':')
            {
                i += 2;
                tokens.push_back({TokenKind::Punctuation, "::", at});
                continue;
            }
            ++i;
            tokens.push_back({TokenKind::Punctuation, std::string(1, c), at});
        }
        return tokens;
    }

private:
    // Gives '\0' past the end, so callers can look ahead without checking the bounds.
    [[nodiscard]] char Peek(size_t ahead) const { return i + ahead < s.size() ? s[i + ahead] : '\0'; }

    // A directive runs on over escaped newlines; a comment ends at the first newline.
    void SkipToLineEnd(bool directive)
    {
        while (i < s.size() && s[i] != '\n')
        {
            if (directive && s[i] == '\\' && Peek(1) == '\n')
            {
                ++line;
                i += 2;
                continue;
            }
            // A block comment may carry a directive over several lines, so it has to be skipped as
            // a whole before the search for the line's end goes on.
            if (directive && s[i] == '/' && Peek(1) == '*')
            {
                SkipBlockComment();
                continue;
            }
            ++i;
        }
    }

    void SkipBlockComment()
    {
        i += 2;
        while (i < s.size() && !(s[i] == '*' && Peek(1) == '/'))
        {
            if (s[i] == '\n')
                ++line;
            ++i;
        }
        // Without a closing mark i already stands at the end, and the limit keeps it from running
        // past.
        i = std::min(s.size(), i + 2);
    }

    // A backslash takes the next character with it, so \" does not close the string. Stopping at a
    // newline keeps a lone quote, such as an apostrophe in disabled text, from swallowing the code
    // on the following lines.
    void SkipQuoted(char quote)
    {
        ++i;
        while (i < s.size() && s[i] != quote && s[i] != '\n')
            i += s[i] == '\\' ? 2 : 1;
        if (i < s.size() && s[i] == quote)
            ++i;
    }

    void SkipRawString()
    {
        ++i; // the opening quote
        const size_t open = s.find('(', i);
        if (open == std::string_view::npos)
        {
            i = s.size();
            return;
        }
        // The text between the quote and the parenthesis has to be repeated at the end. For
        // R"x(a)"b)x" it is x, so the closing mark is )x" and the )" in the middle does not end
        // the string.
        const std::string closing = ")" + std::string(s.substr(i, open - i)) + "\"";
        const size_t end = s.find(closing, open);
        const size_t stop = end == std::string_view::npos ? s.size() : end + closing.size();
        // The string is skipped in one jump, so the newlines inside it are counted here to keep
        // later tokens on their right lines.
        line += static_cast<int32_t>(std::count(s.begin() + static_cast<std::ptrdiff_t>(i),
                                                s.begin() + static_cast<std::ptrdiff_t>(stop), '\n'));
        i = stop;
    }

    // Digit separators and exponents included: 1'000, 0x1p-3, 2.5e+10f.
    void SkipNumber()
    {
        while (i < s.size())
        {
            const char c = s[i];
            // A sign belongs to the number only after an exponent letter: in 0x1p-3 the '-'
            // follows 'p' and is taken, in 5-3 it follows a digit and ends the number.
            if ((c == '+' || c == '-') && i > 0 && std::strchr("eEpP", s[i - 1]) != nullptr)
                ++i;
            else if (IsIdentifierChar(c) || c == '.' || (c == '\'' && IsIdentifierChar(Peek(1))))
                ++i;
            else
                break;
        }
    }

    std::string_view s;
    size_t i = 0;
    int32_t line = 1;
};

enum class ScopeKind
{
    Namespace,   // named: adds its name
    Class,       // adds its name
    Transparent, // extern "C" { }: adds nothing
    Local,       // a function body, an initializer, an anonymous namespace or type: nothing inside counts
};

struct Scope
{
    ScopeKind kind;
    std::string name; // "a::b" for namespace a::b
};

bool IsClassKey(const std::string& word)
{
    return word == "class" || word == "struct" || word == "union" || word == "enum";
}

// False beyond the last token, so callers may test i + 1 freely.
bool Is(const std::vector<Token>& t, size_t i, std::string_view text)
{
    return i < t.size() && t[i].text == text;
}

// The index after the group that opens at t[i] ("(", "[" or "<"), counting only that bracket.
size_t SkipGroup(const std::vector<Token>& t, size_t i, std::string_view open, std::string_view close)
{
    // t[i] has to be the opening bracket itself, or the depth never returns to 0 at the right
    // place. For "[[nodiscard]]" it rises to 2 and the second "]" ends the group. Since ">>" is
    // two tokens, nested template lists close properly as well. A group that is never closed ends
    // at the last token.
    int depth = 0;
    for (; i < t.size(); ++i)
    {
        if (t[i].text == open)
            ++depth;
        else if (t[i].text == close && --depth == 0)
            return i + 1;
    }
    return t.size();
}

// Goes by spelling alone: no lower-case letter and at least one upper-case one. ZEV_API qualifies,
// a lone underscore does not.
bool IsMacroName(const std::string& word)
{
    return std::none_of(word.begin(), word.end(), [](char c) { return std::islower(static_cast<unsigned char>(c)); }) &&
           std::any_of(word.begin(), word.end(), [](char c) { return std::isupper(static_cast<unsigned char>(c)); });
}

// Attributes, alignas(...) and export macros between a class key and the name.
size_t SkipDecorations(const std::vector<Token>& t, size_t i)
{
    // An upper-case word is skipped only when another identifier follows, so "struct ZEV_API
    // Window" leaves Window, while in "struct X {" the X stays as the name. The test for "final"
    // does the same for "struct X final {".
    for (;;)
    {
        if (Is(t, i, "[") && Is(t, i + 1, "["))
            i = SkipGroup(t, i, "[", "]");
        else if (Is(t, i, "alignas") && Is(t, i + 1, "("))
            i = SkipGroup(t, i + 1, "(", ")");
        else if (i + 1 < t.size() && t[i].kind == TokenKind::Identifier && IsMacroName(t[i].text) &&
                 t[i + 1].kind == TokenKind::Identifier && t[i + 1].text != "final")
            ++i;
        else
            return i;
    }
}

// What leads a declaration but says nothing of what it declares.
size_t SkipLeaders(const std::vector<Token>& t, size_t i)
{
    // Leaders may come in any order and number, so the loop runs until nothing matches. After it,
    // "template <class T> struct Box {" starts at "struct", and the "class" in the parameter list
    // is not mistaken for a class key.
    for (;;)
    {
        if (Is(t, i, "template") && Is(t, i + 1, "<"))
            i = SkipGroup(t, i + 1, "<", ">");
        else if ((Is(t, i, "public") || Is(t, i, "protected") || Is(t, i, "private")) && Is(t, i + 1, ":"))
            i += 2;
        else if (Is(t, i, "[") && Is(t, i + 1, "["))
            i = SkipGroup(t, i, "[", "]");
        else if (Is(t, i, "typedef") || Is(t, i, "export") || Is(t, i, "inline"))
            ++i;
        // A macro call without its semicolon (a registration line) before the declaration.
        else if (i + 1 < t.size() && t[i].kind == TokenKind::Identifier && IsMacroName(t[i].text) &&
                 Is(t, i + 1, "("))
            i = SkipGroup(t, i + 1, "(", ")");
        else
            return i;
    }
}

// Joins without blanks, so the spacing in the source makes no difference to a name: "a :: b" and
// "a::b" are equal.
std::string Join(const std::vector<Token>& t, size_t begin, size_t end)
{
    std::string out;
    for (size_t k = begin; k < end; ++k)
        out += t[k].text;
    return out;
}

// Keeps one entry in scopes for each brace that is open: every path through Open pushes exactly
// one, and each "}" pops one. A new path in Open has to do the same, or all names after it get the
// wrong prefix. Run moves the results out, so a Parser serves once.
class Parser
{
public:
    explicit Parser(std::vector<Token> tokens) : t(std::move(tokens)) {}

    std::vector<TypeDefinition> Run()
    {
        size_t statement = 0; // first token of the declaration being read
        for (size_t i = 0; i < t.size(); ++i)
        {
            const std::string& text = t[i].text;
            if (t[i].kind != TokenKind::Punctuation)
                continue;
            if (text == ";")
                statement = i + 1;
            else if (text == "{")
            {
                Open(statement, i);
                statement = i + 1;
            }
            else if (text == "}")
            {
                // Both branches of an #if are read, so a file can show more closing than opening
                // braces; the surplus is ignored.
                if (!scopes.empty())
                    scopes.pop_back();
                statement = i + 1;
            }
            else if (text == ":" && statement + 1 == i &&
                     (t[statement].text == "public" || t[statement].text == "protected" ||
                      t[statement].text == "private"))
                statement = i + 1;
        }
        return std::move(found);
    }

private:
    // Looks through the whole stack, not just its top: a struct nested in a struct of a function
    // body has a Class scope directly around it and is still local.
    [[nodiscard]] bool InsideLocal() const
    {
        return std::any_of(scopes.begin(), scopes.end(), [](const Scope& s) { return s.kind == ScopeKind::Local; });
    }

    // With the scopes zev and other open this gives "zev::other::", which makes Kept inside them
    // "zev::other::Kept". Transparent scopes have no name and are passed over.
    [[nodiscard]] std::string Prefix() const
    {
        std::string out;
        for (const Scope& s : scopes)
            if (!s.name.empty())
                out += s.name + "::";
        return out;
    }

    // Decides what the brace at t[brace] opens, from the declaration t[begin, brace).
    void Open(size_t begin, size_t brace)
    {
        size_t i = SkipLeaders(t, begin);
        if (Is(t, i, "namespace"))
        {
            const std::string name = Join(t, i + 1, brace);
            if (name.empty())
                scopes.push_back({ScopeKind::Local, ""}); // anonymous: one translation unit's own
            else
                scopes.push_back({ScopeKind::Namespace, name});
            return;
        }
        // Matches only when the brace directly follows the literal. A single function declared
        // extern "C" has more tokens in between and falls through to Local.
        if (Is(t, i, "extern") && i + 2 == brace && t[i + 1].kind == TokenKind::Literal)
        {
            scopes.push_back({ScopeKind::Transparent, ""});
            return;
        }
        if (i < brace && IsClassKey(t[i].text))
        {
            // Kept for the report, which gives the line of the class key even when the name stands
            // further down.
            const size_t key = i;
            const bool isEnum = t[i].text == "enum";
            ++i;
            if (isEnum && (Is(t, i, "class") || Is(t, i, "struct")))
                ++i;
            i = SkipDecorations(t, i);
            const size_t nameBegin = i;
            // Collects the name, qualifiers and template arguments included. A specialization such
            // as "Hash<int>" thus has a name different from "Hash", and the two do not count as
            // duplicates.
            while (i < brace)
            {
                if (t[i].kind == TokenKind::Identifier && t[i].text != "final")
                    ++i;
                else if (t[i].text == "::")
                    ++i;
                else if (t[i].text == "<" && i > nameBegin)
                    i = std::min(SkipGroup(t, i, "<", ">"), brace);
                else
                    break;
            }
            const size_t nameEnd = i;
            if (Is(t, i, "final"))
                ++i;
            // An unnamed type has an empty name and fails here, so it ends up as Local. The ":"
            // accepts a base list or an enum's underlying type.
            const bool head = nameEnd > nameBegin && (i == brace || t[i].text == ":");
            // A name then anything else is no head: "struct X* Make() {" opens a function body.
            if (head && !(nameEnd == nameBegin + 1 && t[nameBegin].text == "::"))
            {
                const std::string name = Join(t, nameBegin, nameEnd);
                if (!InsideLocal())
                    found.push_back({Prefix() + (name.rfind("::", 0) == 0 ? name.substr(2) : name), t[key].line});
                // The scope is pushed even when the type itself was not recorded, since its
                // closing brace will pop one. An enum's body holds only enumerators, so it is
                // Local.
                scopes.push_back({isEnum ? ScopeKind::Local : ScopeKind::Class, name});
                return;
            }
        }
        // Everything else, such as function bodies, initializers and unnamed types.
        scopes.push_back({ScopeKind::Local, ""});
    }

    std::vector<Token> t;
    std::vector<Scope> scopes;
    std::vector<TypeDefinition> found;
};

// Compares the extension with its dot and in exact case.
bool IsSourceFile(const std::filesystem::path& file)
{
    static const std::set<std::string> extensions{".h", ".hh", ".hpp", ".hxx", ".inl", ".ipp",
                                                  ".c", ".cc", ".cpp", ".cxx"};
    return extensions.count(file.extension().string()) > 0;
}
} // namespace

std::vector<TypeDefinition> FindTypeDefinitions(std::string_view source)
{
    return Parser(Lexer(source).Run()).Run();
}

std::vector<Duplicate> FindDuplicates(const std::vector<std::filesystem::path>& roots, std::string* error)
{
    namespace fs = std::filesystem;
    // name -> file -> first line there; a file that defines a name twice (#if branches) counts once.
    std::map<std::string, std::map<std::string, int32_t>> places;
    for (const fs::path& root : roots)
    {
        std::error_code ec;
        if (!fs::is_directory(root, ec))
        {
            if (error)
                *error = root.string() + ": not a folder";
            return {};
        }
        // The listing uses error codes instead of exceptions. An error ends the loop and is
        // reported below, so a folder read only in part does not pass as checked.
        std::vector<fs::path> files;
        for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
             !ec && it != end; it.increment(ec))
            if (it->is_regular_file(ec) && IsSourceFile(it->path()))
                files.push_back(it->path());
        if (ec)
        {
            if (error)
                *error = root.string() + ": " + ec.message();
            return {};
        }
        // Folders are listed in no fixed order. Sorting makes an error name the same file on each
        // run; the order of the duplicates comes from the maps.
        std::sort(files.begin(), files.end());
        // Paths are shown from the root's parent on, so the root's own name stays in them: for the
        // root planted/a, planted/a/values.h becomes a/values.h and stays distinct from b/values.h
        // of a second root.
        const fs::path base = root.lexically_normal().parent_path();
        for (const fs::path& file : files)
        {
            std::ifstream in(file, std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            // A file that did not open is caught here. An empty one sets the failure on text and
            // not on in, so it simply yields no types.
            if (!in && !in.eof())
            {
                if (error)
                    *error = file.string() + ": cannot be read";
                return {};
            }
            const std::string shown = file.lexically_normal().lexically_relative(base).generic_string();
            // try_emplace keeps the line already stored, so a second definition in the same file
            // changes nothing.
            for (const TypeDefinition& d : FindTypeDefinitions(text.str()))
                places[d.name].try_emplace(shown, d.line);
        }
    }
    std::vector<Duplicate> duplicates;
    for (const auto& [name, files] : places)
    {
        // One place means one file, however often the name is defined there.
        if (files.size() < 2)
            continue;
        Duplicate d{name, {}};
        for (const auto& [file, line] : files)
            d.places.push_back(file + ":" + std::to_string(line));
        duplicates.push_back(std::move(d));
    }
    return duplicates;
}

int RunCheck(const std::vector<std::filesystem::path>& roots, std::ostream& out)
{
    std::string error;
    const std::vector<Duplicate> duplicates = FindDuplicates(roots, &error);
    // Has to come before the list is looked at, because a failed search also returns an empty one
    // and would otherwise pass with 0.
    if (!error.empty())
    {
        out << "odrcheck: " << error << "\n";
        return 2;
    }
    for (const Duplicate& d : duplicates)
    {
        out << "odrcheck: " << d.name << " is defined in more than one file:";
        for (const std::string& place : d.places)
            out << " " << place;
        out << "\n";
    }
    if (!duplicates.empty())
    {
        out << "odrcheck: " << duplicates.size()
            << " type name(s) defined twice; one program would keep one layout for both: rename one or share one\n";
        return 1;
    }
    return 0;
}
} // namespace zev::odrcheck
