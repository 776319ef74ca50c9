#include "app/session_script.h"

#include "app/failure_text.h"
#include "devserver/store/player_store.h"
#include "engine/platform/fs.h"

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

namespace zev
{
namespace
{
// A script is a short list of steps; a bigger file is not one.
constexpr std::uintmax_t MaxScriptBytes = 1u << 20;
constexpr int32_t MaxWaitSeconds = 3600;

std::string StepName(std::size_t index, const std::string& text)
{
    return "step " + std::to_string(index + 1) + " (" + text + ")";
}

Result<int32_t> Count(const nlohmann::json& value, const char* key, int32_t least,
                      int32_t most = std::numeric_limits<int32_t>::max())
{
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

Result<SessionStep> ParseStep(const nlohmann::json& step)
{
    if (!step.is_object())
        return MakeError("a step is an object with one of \"tap\", \"waitFrames\", \"waitSeconds\", \"expect\", "
                         "\"close\", \"battle\", \"page\", \"show\"");
    SessionStep parsed;
    const char* action = nullptr;
    for (const auto& [key, value] : step.items())
    {
        const char* const actions[] = {"tap", "waitFrames", "waitSeconds", "expect", "close", "battle", "page", "show"};
        const char* named = nullptr;
        for (const char* candidate : actions)
            if (key == candidate)
                named = candidate;
        if (key == "within" || key == "note")
            continue;
        if (!named)
            return MakeError("unknown key \"" + EscapedText(key) + "\"");
        if (action)
            return MakeError("two actions, \"" + std::string(action) + "\" and \"" + key + "\"");
        action = named;
    }
    if (!action)
        return MakeError("no action: a step has one of \"tap\", \"waitFrames\", \"waitSeconds\", \"expect\", "
                         "\"close\", \"battle\", \"page\", \"show\"");
    const std::string_view kind = action;
    const nlohmann::json& value = step.at(action);
    if (step.contains("within"))
    {
        if (kind != "expect" && kind != "battle" && kind != "page")
            return MakeError("\"within\" bounds only \"expect\", \"page\" and \"battle\"");
        auto within = Count(step.at("within"), "within", 1, MaxSessionFrames);
        if (!within)
            return within.error();
        parsed.frames = *within;
    }
    if (step.contains("note") && !step.at("note").is_string())
        return MakeError("\"note\" takes a text");
    if (kind == "tap" || kind == "expect" || kind == "close" || kind == "show")
    {
        auto name = Name(value, action);
        if (!name)
            return name.error();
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
        if (slash == 0 || slash == std::string::npos || slash + 1 == name->size() ||
            name->find('/', slash + 1) != std::string::npos)
            return MakeError("\"page\" takes \"<window>/<page>\": the open window's name and the page's");
        parsed.kind = SessionStep::Kind::Page;
        parsed.target = name->substr(0, slash);
        parsed.page = name->substr(slash + 1);
    }
    else if (kind == "waitFrames")
    {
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

Result<SessionServer> ParseServer(const nlohmann::json& server)
{
    if (!server.is_object())
        return MakeError("\"server\" takes an object {\"newRoleLevel\": N, \"stagesPassed\": N}");
    SessionServer parsed;
    for (const auto& [key, value] : server.items())
    {
        int32_t* field = key == "newRoleLevel"   ? &parsed.newRoleLevel
                         : key == "stagesPassed" ? &parsed.stagesPassed
                                                 : nullptr;
        if (!field)
            return MakeError("\"server\": unknown key \"" + EscapedText(key) +
                             "\" (it takes \"newRoleLevel\" and "
                             "\"stagesPassed\")");
        auto count = Count(value, key.c_str(), 0);
        if (!count)
            return MakeError("\"server\": " + count.error().message);
        *field = *count;
    }
    if (auto checked = devserver::NewRoleStart{parsed.newRoleLevel, parsed.stagesPassed}.Check(); !checked)
        return MakeError("\"server\": " + checked.error().message);
    return parsed;
}

/// Whether the text's arrays and objects nest deeper than MaxSessionNesting, judged on its brackets outside strings
/// before any parse: the parser and the dump of a step recurse once per level.
bool NestsTooDeep(std::string_view json)
{
    int32_t depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : json)
    {
        if (inString)
        {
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

Result<std::vector<PathSegment>> SplitPath(std::string_view path)
{
    std::vector<PathSegment> segments;
    while (true)
    {
        const std::size_t slash = path.find('/');
        std::string_view text = path.substr(0, slash);
        PathSegment segment{text};
        if (const std::size_t open = text.find('['); open != std::string_view::npos)
        {
            const std::string_view digits = text.substr(open + 1, text.size() - open - 2);
            int32_t nth = 0;
            const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), nth);
            if (open == 0 || text.back() != ']' || digits.empty() || error != std::errc() ||
                end != digits.data() + digits.size() || nth < 1)
                return MakeError("\"" + std::string(text) + "\" is no name nor \"name[N]\" with N from 1");
            if (segments.empty())
                return MakeError("the first name of a path picks no child: \"" + std::string(text) + "\"");
            segment = {text.substr(0, open), nth};
        }
        if (segment.name.empty())
            return MakeError("a path has no empty names");
        segments.push_back(segment);
        if (slash == std::string_view::npos)
            return segments;
        path.remove_prefix(slash + 1);
    }
}

Result<SessionScript> ParseSessionScript(std::string_view json)
{
    if (NestsTooDeep(json))
        return MakeError("nested deeper than " + std::to_string(MaxSessionNesting) +
                         " levels of arrays and objects: a session script is a list of flat steps");
    const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
    if (parsed.is_discarded())
        return MakeError("not JSON");
    if (!parsed.is_object() || !parsed.contains("steps") || !parsed.at("steps").is_array())
        return MakeError("a session script is an object {\"steps\": [...]}");
    for (const auto& [key, value] : parsed.items())
        if (key != "steps" && key != "note" && key != "server")
            return MakeError("unknown key \"" + EscapedText(key) + "\" beside \"steps\"");
    SessionScript script;
    if (parsed.contains("server"))
    {
        auto server = ParseServer(parsed.at("server"));
        if (!server)
            return server.error();
        script.server = *server;
    }
    const auto& steps = parsed.at("steps");
    for (std::size_t i = 0; i < steps.size(); ++i)
    {
        const std::string text = EscapedText(steps[i].dump());
        auto step = ParseStep(steps[i]);
        if (!step)
            return MakeError(StepName(i, text) + ": " + step.error().message);
        step->text = text;
        script.steps.push_back(std::move(*step));
    }
    return script;
}

Result<SessionScript> ReadSessionScript(const std::filesystem::path& file)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return MakeError("there is no session script \"" + file.string() + "\"");
    if (std::filesystem::file_size(file, ec) > MaxScriptBytes)
        return MakeError(file.string() + ": too large for a session script");
    const auto text = Fs::ReadAllText(file);
    if (!text)
        return MakeError(file.string() + ": cannot be read");
    auto script = ParseSessionScript(*text);
    if (!script)
        return MakeError(file.string() + ": " + script.error().message);
    return script;
}
} // namespace zev
