/*
 * Turns the JSON text of a session script into a SessionScript, or into one message that says
 * where and why it was refused. ReadSessionScript checks and loads the file, ParseSessionScript
 * guards the raw text before parsing it, and each step then goes through ParseStep and
 * ParseAction. Failures travel up as Result values: the first one ends the work, and the outer
 * layers put the step and the file name in front of it. The key tables at the top serve both the
 * parser and the public accessors, so the two cannot disagree. SplitPath does double duty: callers
 * get the segments of a path from it, while the parser uses it to check a path that the step then
 * keeps as plain text.
 */
#include "app/session_script.h"

#include "app/failure_text.h"
#include "devserver/store/player_store.h"
#include "engine/platform/fs.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>

namespace zev
{
namespace
{
// A script is a short list of steps; a bigger file is not one.
constexpr std::uintmax_t MaxScriptBytes = 1u << 20;
constexpr int32_t MaxWaitSeconds = 3600;
// A key added here also needs its own branch in ParseAction: the last `else` there takes whatever
// is left for "battle", so a key without a branch would be checked as one.
constexpr std::string_view ActionKeys[] = {"tap",      "waitFrames", "waitSeconds", "expect", "close",
                                           "battle",   "page",       "show",        "type",   "place",
                                           "devState", "scrollTo",   "focus",       "newNameIfTaken",
                                           "toast",    "alert",      "gone",        "toggled",
                                           "moved"};
// Keys that may stand beside the action. The search for the action skips them, and each is checked
// later against the action found; "refused" is left to ParseStep.
constexpr std::string_view StepKeys[] = {"within", "note", "text", "slot", "on", "refused", "private"};
constexpr std::string_view ScriptKeys[] = {"steps", "note", "server", "start"};
constexpr std::pair<std::string_view, SessionStart> Starts[] = {
    {"mainCity", SessionStart::MainCity},
    {"startWindow", SessionStart::StartWindow},
    {"prologue", SessionStart::Prologue},
};
// The names once more without their values, because SessionStartNames hands out a span of plain
// names and Starts holds pairs.
constexpr std::string_view StartNames[] = {"mainCity", "startWindow", "prologue"};
// Evaluated at compile time by the assertion below. If Starts were the longer table, the loop
// would index past StartNames, which a constant expression does not allow, so that mismatch stops
// the build too.
constexpr bool StartsAreNamed()
{
    for (std::size_t i = 0; i < std::size(Starts); ++i)
        if (Starts[i].first != StartNames[i])
            return false;
    return std::size(Starts) == std::size(StartNames);
}
static_assert(StartsAreNamed(), "each start has its name, in the same order");
// The order matters: ParseServer uses the position of each of the first three as an index into its
// number fields, and treats the last two as flags.
constexpr std::string_view ServerKeys[] = {"newRoleLevel", "stagesPassed", "reviewTag", "testMode", "realName"};

bool IsOneOf(std::span<const std::string_view> names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

/// "a", "b" or "c" (with `last` in place of "or").
std::string Listed(std::span<const std::string_view> names, std::string_view last)
{
    std::string listed;
    // The first name is tested for before the last one, so a list of one name gets no separator at
    // all, and a list of two reads "a" or "b" without a comma.
    for (std::size_t i = 0; i < names.size(); ++i)
        listed += std::string(i == 0                  ? ""
                              : i + 1 == names.size() ? " " + std::string(last) + " "
                                                      : ", ") +
                  "\"" + std::string(names[i]) + "\"";
    return listed;
}

const std::string& ActionList()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::string list = Listed(ActionKeys, "or");
    return list;
}

Result<int32_t> Count(const nlohmann::json& value, const char* key, int32_t least,
                      int32_t most = std::numeric_limits<int32_t>::max())
{
    // The type is tested first because get<int64_t>() throws on a value that is no number. 5.0
    // counts as a float and is refused. The range is judged in 64 bits, before the narrowing cast,
    // so 4294967297 is refused instead of turning into 1.
    if (!value.is_number_integer() || value.get<int64_t>() < least || value.get<int64_t>() > most)
        return MakeError("\"" + std::string(key) + "\" takes a whole number from " + std::to_string(least) + " to " +
                         std::to_string(most));
    return static_cast<int32_t>(value.get<int64_t>());
}

Result<std::string> Name(const nlohmann::json& value, const char* key)
{
    if (!value.is_string() || value.get<std::string>().empty())
        return MakeError("\"" + std::string(key) + "\" takes a non-empty text");
    return value.get<std::string>();
}

/// A "scrollTo" step: the row's path, which picks the row by what it shows.
Result<SessionStep> ParseScrollTo(const nlohmann::json& value)
{
    auto path = Name(value, "scrollTo");
    if (!path)
        return path.error();
    auto split = SplitPath(*path);
    if (!split)
        return split.error();
    // One segment that picks by shown text is enough, wherever it stands: "list/row[=Bob]" passes,
    // while "list/row[2]" is refused because it picks by position.
    if (std::none_of(split->begin(), split->end(), [](const PathSegment& segment) { return !segment.shows.empty(); }))
        return MakeError("\"scrollTo\" names the row by what it shows: a path with \"name[=TEXT]\"");
    SessionStep parsed;
    parsed.kind = SessionStep::Kind::ScrollTo;
    // The segments in `split` are pieces of this string, so it is moved out after the last check
    // that looks at them.
    parsed.target = std::move(*path);
    return parsed;
}

/// A "focus" step: the program gains (true) or loses (false) the focus, as when the player comes back from, or
/// goes to, another program such as the payment platform's screen.
Result<SessionStep> ParseFocus(const nlohmann::json& value)
{
    if (!value.is_boolean())
        return MakeError("\"focus\" takes true (the program gains the focus) or false (it loses it)");
    SessionStep parsed;
    parsed.kind = SessionStep::Kind::Focus;
    parsed.hasFocus = value.get<bool>();
    return parsed;
}

// Works in three stages: find the single action key, check the companion keys against it, then
// read the action's value in the branch for its kind. The branches use step.at() without asking
// first whether a key is there, which relies on the second stage having settled that.
Result<SessionStep> ParseAction(const nlohmann::json& step)
{
    if (!step.is_object())
        return MakeError("a step is an object with one of " + ActionList());
    SessionStep parsed;
    const char* action = nullptr;
    // The JSON object iterates in key order, not in the order written, so a step with "tap" before
    // "close" is reported as having "close" and "tap".
    for (const auto& [key, value] : step.items())
    {
        if (IsOneOf(StepKeys, key))
            continue;
        const auto named = std::find(std::begin(ActionKeys), std::end(ActionKeys), key);
        if (named == std::end(ActionKeys))
            return MakeError("unknown key \"" + EscapedText(key) + "\"");
        if (action)
            return MakeError("two actions, \"" + std::string(action) + "\" and \"" + key + "\"");
        // Points into the static table, not at `key`, so it stays usable after the loop, both for
        // step.at() and in messages.
        action = named->data(); // the table's texts end in a null
    }
    if (!action)
        return MakeError("no action: a step has one of " + ActionList());
    const std::string_view kind = action;
    const nlohmann::json& value = step.at(action);
    if (step.contains("within"))
    {
        if (kind != "expect" && kind != "battle" && kind != "page" && kind != "toast" && kind != "alert" &&
            kind != "gone" && kind != "toggled" && kind != "moved")
            return MakeError("\"within\" bounds only \"expect\", \"page\", \"toast\", \"alert\", \"gone\", "
                             "\"toggled\", \"moved\" and \"battle\"");
        auto within = Count(step.at("within"), "within", 1, MaxSessionFrames);
        if (!within)
            return within.error();
        // Shares the `frames` field with "waitFrames". The two cannot clash, since "within" is
        // refused beside that action. Without "within" the field keeps the default of SessionStep.
        parsed.frames = *within;
    }
    // The note is checked but has no field of its own; it survives in the step's written text.
    if (step.contains("note") && !step.at("note").is_string())
        return MakeError("\"note\" takes a text");
    // Comparing the two conditions with != covers both mistakes at once: "type" without "text",
    // and "text" beside another action. "slot" and "on" below follow the same pattern.
    if (step.contains("text") != (kind == "type"))
        return MakeError(kind == "type" ? "\"type\" takes its \"text\": what the player types"
                                        : "\"text\" goes only with \"type\"");
    if (step.contains("slot") != (kind == "place"))
        return MakeError(kind == "place" ? "\"place\" takes its \"slot\": the path of the slot the general goes into"
                                         : "\"slot\" goes only with \"place\"");
    if (step.contains("private") && (kind != "type" || !step.at("private").is_boolean()))
        return MakeError("\"private\" goes only with \"type\", as true or false");
    // "private" is optional, unlike "text". When present it is known to be a boolean by now, so
    // value() meets no wrong type here.
    parsed.isPrivate = step.value("private", false);
    if (step.contains("on") != (kind == "toggled"))
        return MakeError(kind == "toggled" ? "\"toggled\" takes its \"on\": whether the toggle shows its mark"
                                           : "\"on\" goes only with \"toggled\"");
    // Both actions need a second text and keep it in `page`: for "type" what is typed, for "place"
    // the path of the slot. `target` holds the path given as the action's value.
    if (kind == "type" || kind == "place")
    {
        auto path = Name(value, action);
        if (!path)
            return path.error();
        auto split = SplitPath(*path);
        if (!split)
            return split.error();
        if (kind == "place" && std::none_of(split->begin(), split->end(),
                                            [](const PathSegment& segment) { return !segment.shows.empty(); }))
            return MakeError("\"place\" picks the general's row by what it shows: a path with \"name[=TEXT]\"");
        parsed.target = std::move(*path);
        if (kind == "type")
        {
            // An empty text is accepted here, unlike the values that go through Name.
            if (!step.at("text").is_string())
                return MakeError("\"text\" takes a text");
            parsed.kind = SessionStep::Kind::Type;
            parsed.page = step.at("text").get<std::string>();
        }
        else
        {
            auto slot = Name(step.at("slot"), "slot");
            if (!slot)
                return slot.error();
            // Checks the form of the slot's path and drops the segments. The slot need not be
            // picked by shown text, so "team/slot[2]" is fine here though it would be refused as
            // the row.
            if (auto split = SplitPath(*slot); !split)
                return split.error();
            parsed.kind = SessionStep::Kind::Place;
            parsed.page = std::move(*slot);
        }
        return parsed;
    }
    if (kind == "scrollTo")
        return ParseScrollTo(value);
    if (kind == "focus")
        return ParseFocus(value);
    if (kind == "newNameIfTaken")
    {
        // false is refused instead of being taken as "do nothing": leaving the step out says the
        // same.
        if (!value.is_boolean() || !value.get<bool>())
            return MakeError("\"newNameIfTaken\" takes true");
        parsed.kind = SessionStep::Kind::NewNameIfTaken;
        return parsed;
    }
    if (kind == "devState")
    {
        if (!value.is_object() || value.empty())
            return MakeError("\"devState\" takes an object of sample state for the development server, such as "
                             "{\"legion\": \"NAME\"}");
        parsed.kind = SessionStep::Kind::DevState;
        // The object goes on as JSON text. Its keys and values are not checked here, so a misspelt
        // one gets through this parser.
        parsed.state = value.dump();
        return parsed;
    }
    if (kind == "toast" || kind == "alert")
    {
        auto text = Name(value, action);
        if (!text)
            return text.error();
        parsed.kind = kind == "toast" ? SessionStep::Kind::Toast : SessionStep::Kind::Alert;
        // This is the text itself and not a path, so it may hold "/" or "[" freely and SplitPath
        // is not asked.
        parsed.target = std::move(*text);
        return parsed;
    }
    if (kind == "toggled")
    {
        auto path = Name(value, action);
        if (!path)
            return path.error();
        if (auto split = SplitPath(*path); !split)
            return split.error();
        if (!step.at("on").is_boolean())
            return MakeError("\"on\" takes true (the toggle shows its mark) or false (it does not)");
        parsed.kind = SessionStep::Kind::Toggled;
        parsed.target = std::move(*path);
        parsed.on = step.at("on").get<bool>();
        return parsed;
    }
    if (kind == "gone" || kind == "moved")
    {
        auto path = Name(value, action);
        if (!path)
            return path.error();
        if (auto split = SplitPath(*path); !split)
            return split.error();
        parsed.kind = kind == "gone" ? SessionStep::Kind::Gone : SessionStep::Kind::Moved;
        parsed.target = std::move(*path);
        return parsed;
    }
    if (kind == "tap" || kind == "expect" || kind == "close" || kind == "show")
    {
        auto name = Name(value, action);
        if (!name)
            return name.error();
        // Of these four, "tap" alone takes a path and has its form checked. The other three accept
        // any non-empty text.
        if (kind == "tap")
            if (auto path = SplitPath(*name); !path)
                return path.error();
        parsed.target = std::move(*name);
        parsed.kind = kind == "tap"      ? SessionStep::Kind::Tap
                      : kind == "expect" ? SessionStep::Kind::Expect
                      : kind == "show"   ? SessionStep::Kind::Show
                                         : SessionStep::Kind::Close;
    }
    else if (kind == "page")
    {
        auto name = Name(value, action);
        if (!name)
            return name.error();
        const std::size_t slash = name->find('/');
        // What a page shows ("name[=TEXT]") may hold a slash of its own.
        const std::size_t shows = name->find("[=");
        // Takes one slash outside the shown text. For "shop/gems[=1/2]" the slash is at 4 and "[="
        // at 9; "shop/gems" holds no second slash, so the window is "shop" and the page
        // "gems[=1/2]". "a/b/c" is refused for its second slash, and "shop[=a/b]" because its
        // first slash lies behind the "[=".
        if (slash == 0 || slash == std::string::npos || slash + 1 == name->size() || slash > shows ||
            (shows != std::string::npos && !name->ends_with(']')) ||
            name->substr(0, shows).find('/', slash + 1) != std::string::npos)
            return MakeError("\"page\" takes \"<window>/<page>\": the open window's name and the page's");
        parsed.kind = SessionStep::Kind::Page;
        parsed.target = name->substr(0, slash);
        parsed.page = name->substr(slash + 1);
    }
    else if (kind == "waitFrames")
    {
        // Zero frames is a valid wait, while "within" starts at 1.
        auto frames = Count(value, action, 0, MaxSessionFrames);
        if (!frames)
            return frames.error();
        parsed.kind = SessionStep::Kind::WaitFrames;
        parsed.frames = *frames;
    }
    else if (kind == "waitSeconds")
    {
        // An hour of game time at most, as every wait of a session: more is a typing slip, not a session.
        if (!value.is_number() || !(value.get<double>() >= 0) || value.get<double>() > MaxWaitSeconds)
            return MakeError("\"waitSeconds\" takes a number of seconds from 0 to " + std::to_string(MaxWaitSeconds));
        parsed.kind = SessionStep::Kind::WaitSeconds;
        parsed.seconds = value.get<double>();
    }
    else
    {
        // Both keys present and a size of two together mean that there is no third key. The size
        // test is what catches a misspelt extra.
        if (!value.is_object() || !value.contains("daguan") || !value.contains("xiaoguan") || value.size() != 2)
            return MakeError("\"battle\" takes {\"daguan\": N, \"xiaoguan\": N}, the stage's chapter and stage");
        auto daguan = Count(value.at("daguan"), "daguan", 1);
        if (!daguan)
            return daguan.error();
        auto xiaoguan = Count(value.at("xiaoguan"), "xiaoguan", 1);
        if (!xiaoguan)
            return xiaoguan.error();
        parsed.kind = SessionStep::Kind::Battle;
        parsed.daguan = *daguan;
        parsed.xiaoguan = *xiaoguan;
    }
    return parsed;
}

// Keys that are left out keep the defaults of SessionServer, so an empty object is valid as far as
// the loop goes and the defaults are what the check at the end sees.
Result<SessionServer> ParseServer(const nlohmann::json& server)
{
    if (!server.is_object())
        return MakeError("\"server\" takes an object {\"newRoleLevel\": N, \"stagesPassed\": N, \"reviewTag\": N, "
                         "\"testMode\": true, \"realName\": true}");
    SessionServer parsed;
    for (const auto& [key, value] : server.items())
    {
        // Same order as the first three ServerKeys. The assertion below compares the counts alone,
        // so swapping two entries in one of the lists would compile and store numbers in the wrong
        // fields.
        int32_t* const fields[] = {&parsed.newRoleLevel, &parsed.stagesPassed, &parsed.reviewTag};
        static_assert(std::size(fields) + 2 == std::size(ServerKeys), "the last two keys are flags");
        const auto named = std::find(std::begin(ServerKeys), std::end(ServerKeys), key);
        if (named == std::end(ServerKeys))
            return MakeError("\"server\": unknown key \"" + EscapedText(key) + "\" (it takes " +
                             Listed(ServerKeys, "and") + ")");
        // The flags must leave the loop before the lookup in `fields`: "testMode" is at position
        // 3, one past its last entry.
        if (key == "testMode" || key == "realName")
        {
            if (!value.is_boolean())
                return MakeError("\"server\": \"" + key + "\" takes true or false");
            (key == "testMode" ? parsed.testMode : parsed.realName) = value.get<bool>();
            continue;
        }
        // "reviewTag" is at position 2 in ServerKeys and so lands in parsed.reviewTag.
        int32_t* field = fields[named - std::begin(ServerKeys)];
        auto count = Count(value, key.c_str(), 0);
        if (!count)
            return MakeError("\"server\": " + count.error().message);
        *field = *count;
    }
    // Runs after the loop so that the level and the stages are judged with both values in place,
    // whichever key came first or was left out.
    devserver::NewRoleStart start;
    start.level = parsed.newRoleLevel;
    start.stagesPassed = parsed.stagesPassed;
    if (auto checked = start.Check(); !checked)
        return MakeError("\"server\": " + checked.error().message);
    return parsed;
}

Result<SessionStart> ParseStart(const nlohmann::json& start)
{
    // A value that is no string and a name that is not in the table end in the same message below.
    if (start.is_string())
        for (const auto& [name, value] : Starts)
            if (start.get<std::string>() == name)
                return value;
    return MakeError("\"start\" takes " + Listed(StartNames, "or"));
}

/// Whether the text's arrays and objects nest deeper than MaxSessionNesting, judged on its brackets outside strings
/// before any parse: the parser and the dump of a step recurse once per level.
bool NestsTooDeep(std::string_view json)
{
    // Square and curly brackets share one count, and whether they match is left to the parser.
    // {"steps": [{"battle": {}}]} reaches a depth of 4. A stray closing bracket at depth 0 is
    // ignored, since a negative count would let later levels go uncounted.
    int32_t depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : json)
    {
        if (inString)
        {
            // A backslash shields exactly one character. In "a\"[" the escaped quote does not end
            // the string, so the bracket stays uncounted; after a double backslash the next quote
            // does end it.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '[' || c == '{')
        {
            if (++depth > MaxSessionNesting)
                return true;
        }
        else if ((c == ']' || c == '}') && depth > 0)
            --depth;
    }
    return false;
}
} // namespace

// This span and those of the accessors below point at static tables, so callers may keep them for
// as long as the program runs.
std::span<const std::string_view> SessionActionKeys()
{
    return ActionKeys;
}

std::span<const std::string_view> SessionStepKeys()
{
    return StepKeys;
}

std::span<const std::string_view> SessionScriptKeys()
{
    return ScriptKeys;
}

std::span<const std::string_view> SessionStartNames()
{
    return StartNames;
}

std::span<const std::string_view> SessionServerKeys()
{
    return ServerKeys;
}

// Steps are counted from 0 in the code and from 1 in messages: index 0 gives "step 1 (...)".
std::string StepName(std::size_t index, const std::string& text)
{
    return "step " + std::to_string(index + 1) + " (" + text + ")";
}

// Takes one name off the front per round until no slash is left. "list/row[=A/B]/btn[2]" gives
// "list", "row" showing "A/B", and the second "btn". The segments are built from pieces of `path`
// without copying its text, so the caller must keep that text alive while using them.
Result<std::vector<PathSegment>> SplitPath(std::string_view path)
{
    std::vector<PathSegment> segments;
    while (true)
    {
        // A row's text may hold a "/": "[=" runs to the "]" that ends the path or stands before one.
        std::size_t slash = path.find('/');
        // Applies when "[=" comes before the next slash. In "row[=A/B]/btn[2]" the plain search
        // finds the slash at 6, inside the text; the "]" at 8 has a slash behind it, so the
        // segment ends at 9 instead.
        if (const std::size_t content = path.find("[="); content != std::string_view::npos && content < slash)
        {
            std::size_t close = path.find(']', content + 2);
            // Skips a "]" that belongs to the text: "row[=a]b]" shows "a]b". A text that itself
            // holds "]/" would end there, as that pair closes the segment.
            while (close != std::string_view::npos && close + 1 < path.size() && path[close + 1] != '/')
                close = path.find(']', close + 1);
            if (close == std::string_view::npos)
                return MakeError("\"" + std::string(path) + "\" has a \"[=\" without its \"]\"");
            slash = close + 1 < path.size() ? close + 1 : std::string_view::npos;
        }
        std::string_view text = path.substr(0, slash);
        PathSegment segment{text, 0, {}};
        if (text.find("[=") != std::string_view::npos)
        {
            const std::size_t open = text.find("[=");
            if (open == 0)
                return MakeError("\"" + std::string(text) + "\" is no name nor \"name[=TEXT]\"");
            if (open + 3 == text.size())
                return MakeError("\"" + std::string(text) + "\" names no text: \"name[=TEXT]\" takes a non-empty TEXT");
            if (segments.empty())
                return MakeError("the first name of a path picks no child: \"" + std::string(text) + "\"");
            // Past the checks above the segment is known to end in "]", so the 3 taken off are
            // "[=" and "]". For "row[=A/B]" the size is 9 and `open` is 3, which leaves the 3
            // characters from position 5.
            segment = {text.substr(0, open), 0, text.substr(open + 2, text.size() - open - 3)};
        }
        else if (const std::size_t open = text.find('['); open != std::string_view::npos)
        {
            // Cut out before the closing bracket is checked. For "row[" the length wraps around to
            // a huge number, but substr clips it to the end, and the empty result is refused
            // below.
            const std::string_view digits = text.substr(open + 1, text.size() - open - 2);
            int32_t nth = 0;
            const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), nth);
            // Comparing `end` refuses "btn[2x]", where the number stops early. A number too big
            // for int32_t comes back as an error, and "btn[0]" or "btn[-1]" fails the lower bound.
            if (open == 0 || text.back() != ']' || digits.empty() || error != std::errc() ||
                end != digits.data() + digits.size() || nth < 1)
                return MakeError("\"" + std::string(text) + "\" is no name nor \"name[N]\" with N from 1");
            // A position or a shown text picks among the children of the name before it, and the
            // first name has none before it.
            if (segments.empty())
                return MakeError("the first name of a path picks no child: \"" + std::string(text) + "\"");
            segment = {text.substr(0, open), nth, {}};
        }
        // Catches "a//b", a leading slash, an empty path, and also "a/": its slash leaves an empty
        // rest for one more round.
        if (segment.name.empty())
            return MakeError("a path has no empty names");
        segments.push_back(segment);
        if (slash == std::string_view::npos)
            return segments;
        path.remove_prefix(slash + 1);
    }
}
/// A step's action, with the refusals it expects: {"refused": {"InitStore": 931}} names the request and the code the
/// server answers it with, where that refusal is the step's point.
Result<SessionStep> ParseStep(const nlohmann::json& step)
{
    // ParseAction lets "refused" pass without looking at its value, so a step with a bad action is
    // reported for the action before "refused" is judged.
    auto parsed = ParseAction(step);
    if (!parsed || !step.contains("refused"))
        return parsed;
    const nlohmann::json& refused = step.at("refused");
    if (!refused.is_object() || refused.empty())
        return MakeError("\"refused\" takes an object of request names and the codes they are refused with");
    for (const auto& [name, code] : refused.items())
    {
        // The code is checked in 64 bits before it is narrowed, and zero is refused along with
        // negative numbers.
        if (!code.is_number_integer() || code.get<int64_t>() <= 0 || code.get<int64_t>() > std::numeric_limits<int32_t>::max())
            return MakeError("\"refused\": the code of \"" + EscapedText(name) + "\" is a whole number above 0");
        parsed->refused.emplace_back(name, static_cast<int32_t>(code.get<int64_t>()));
    }
    return parsed;
}


Result<SessionScript> ParseSessionScript(std::string_view json)
{
    // The JSON reader takes a NUL for the end of its input: what follows would go unread.
    if (const std::size_t nul = json.find('\0'); nul != std::string_view::npos)
        return MakeError("a NUL byte at offset " + std::to_string(nul) + ": a session script is text");
    if (NestsTooDeep(json))
        return MakeError("nested deeper than " + std::to_string(MaxSessionNesting) +
                         " levels of arrays and objects: a session script is a list of flat steps");
    // The false turns exceptions off: text that is not JSON gives a discarded value, which has to
    // be tested before any other use.
    const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
    if (parsed.is_discarded())
        return MakeError("not JSON");
    if (!parsed.is_object() || !parsed.contains("steps") || !parsed.at("steps").is_array())
        return MakeError("a session script is an object {\"steps\": [...]}");
    for (const auto& [key, value] : parsed.items())
        if (!IsOneOf(ScriptKeys, key))
            return MakeError("unknown key \"" + EscapedText(key) + "\" beside \"steps\"");
    SessionScript script;
    if (parsed.contains("server"))
    {
        auto server = ParseServer(parsed.at("server"));
        if (!server)
            return server.error();
        script.server = *server;
    }
    if (parsed.contains("start"))
    {
        auto start = ParseStart(parsed.at("start"));
        if (!start)
            return start.error();
        script.start = *start;
    }
    // Waits until both sections are read, as either may be missing. Without "start" the default
    // start of SessionScript is what gets compared.
    if (script.server && script.server->realName && script.start != SessionStart::StartWindow)
    {
        return MakeError("\"server\": \"realName\" goes with \"start\": \"startWindow\": the steps fill in the "
                         "real-name form, which the program's own login does not");
    }
    const auto& steps = parsed.at("steps");
    for (std::size_t i = 0; i < steps.size(); ++i)
    {
        // A copy, so that masking the typed text below leaves steps[i] whole for ParseStep.
        nlohmann::json written = steps[i];
        // What a private step types is personal: no message that names the step repeats it.
        if (written.is_object() && written.contains("private") && written.at("private") == true &&
            written.contains("text"))
            written["text"] = "(private)";
        // Made before the step is parsed, because a refused step needs it for its message.
        const std::string text = EscapedText(written.dump());
        auto step = ParseStep(steps[i]);
        if (!step)
            return MakeError(StepName(i, text) + ": " + step.error().message);
        // This is the masked form. The text to type is still complete in the step's `page`.
        step->text = text;
        script.steps.push_back(std::move(*step));
    }
    return script;
}

Result<SessionScript> ReadSessionScript(const std::filesystem::path& file)
{
    // With an error code these calls report failure without throwing. A missing file and a
    // directory both fail the first test.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return MakeError("there is no session script \"" + file.string() + "\"");
    // Asked before reading, so an oversized file is not loaded. If the size cannot be found,
    // file_size returns the largest possible value, which lands in this refusal too.
    if (std::filesystem::file_size(file, ec) > MaxScriptBytes)
        return MakeError(file.string() + ": too large for a session script");
    const auto text = Fs::ReadAllText(file);
    if (!text)
        return MakeError(file.string() + ": cannot be read");
    // The reader drops one byte-order mark and the JSON reader would drop a second one.
    if (text->starts_with("\xEF\xBB\xBF"))
        return MakeError(file.string() + ": a second byte-order mark at the start: a session script has one at most");
    auto script = ParseSessionScript(*text);
    // Puts the file in front of what the inner layers built, giving "FILE: step 3 (...): message"
    // for a bad third step.
    if (!script)
        return MakeError(file.string() + ": " + script.error().message);
    return script;
}
} // namespace zev
