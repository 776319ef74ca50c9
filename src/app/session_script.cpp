#include "app/session_script.h"

#include "api/zev_http_wrapper.h"
#include "app/failure_text.h"
#include "app/request_log.h"
#include "app/stepping.h"
#include "battle/combat/battle_end_info.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "devserver/store/player_store.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input/input_driver.h"
#include "engine/platform/fs.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_system.h"
#include "engine/world.h"
#include "protocol/messages/battle.h"
#include "protocol/transport/http_behaviour.h"
#include "ui/dialog/zev_ui_dialog.h"
#include "ui/ui_controller.h"
#include "ui/ui_manager.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <system_error>

namespace zev
{
namespace
{
// A script is a short list of steps; a bigger file is not one.
constexpr std::uintmax_t MaxScriptBytes = 1u << 20;
// The frames an open window's name may take to become the current one.
constexpr int32_t SettleFramesAfterTap = 2;
// The finger a tap step presses with.
constexpr int32_t SessionFinger = 0;
// The window that starts a stage's battle.
constexpr const char* LauncherWindow = "ui_win_BattleTemp";

std::string StepName(std::size_t index, const std::string& text)
{
    return "step " + std::to_string(index + 1) + " (" + text + ")";
}

Result<int32_t> Count(const nlohmann::json& value, const char* key, int32_t least)
{
    if (!value.is_number_integer() || value.get<int64_t>() < least ||
        value.get<int64_t>() > std::numeric_limits<int32_t>::max())
        return MakeError("\"" + std::string(key) + "\" takes a whole number from " + std::to_string(least) + " to " +
                         std::to_string(std::numeric_limits<int32_t>::max()));
    return static_cast<int32_t>(value.get<int64_t>());
}

Result<std::string> Name(const nlohmann::json& value, const char* key)
{
    if (!value.is_string() || value.get<std::string>().empty())
        return MakeError("\"" + std::string(key) + "\" takes a non-empty text");
    return value.get<std::string>();
}

/// One segment of a tap's path: a name, and of "name[N]" the N-th (from 1) shown child of that name.
struct PathSegment
{
    std::string_view name;
    int32_t nth = 0; ///< 0: no index written
};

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

/// The shown widget at a tap's path. Up to its first indexed name the path is found as the world finds it; from
/// there each name is a shown child of the one before, "name[N]" the N-th of the children of that name, so a tap
/// can pick one of a list's rows that all carry their template's name.
GameObject* FindWidget(Engine& engine, std::string_view path)
{
    const auto segments = SplitPath(path);
    if (!segments)
        return nullptr;
    std::size_t first = 0;
    while (first < segments->size() && (*segments)[first].nth == 0)
        ++first;
    if (first == segments->size())
        return engine.world().Find(path);
    std::string prefix;
    for (std::size_t i = 0; i < first; ++i)
        prefix += (i ? "/" : "") + std::string((*segments)[i].name);
    GameObject* node = engine.world().Find(prefix);
    for (std::size_t i = first; node && i < segments->size(); ++i)
    {
        const PathSegment& segment = (*segments)[i];
        const int32_t wanted = std::max(segment.nth, 1);
        GameObject* found = nullptr;
        int32_t seen = 0;
        Transform& parent = node->transform();
        for (int32_t k = 0; k < parent.childCount() && !found; ++k)
        {
            GameObject& child = parent.GetChild(k)->gameObject();
            if (child.name == segment.name && child.activeInHierarchy() && !child.IsPendingDestroy() &&
                ++seen == wanted)
                found = &child;
        }
        node = found;
    }
    return node;
}

Result<SessionStep> ParseStep(const nlohmann::json& step)
{
    if (!step.is_object())
        return MakeError("a step is an object with one of \"tap\", \"waitFrames\", \"waitSeconds\", \"expect\", "
                         "\"close\", \"battle\", \"page\"");
    SessionStep parsed;
    const char* action = nullptr;
    for (const auto& [key, value] : step.items())
    {
        const char* const actions[] = {"tap", "waitFrames", "waitSeconds", "expect", "close", "battle", "page"};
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
                         "\"close\", \"battle\", \"page\"");
    const std::string_view kind = action;
    const nlohmann::json& value = step.at(action);
    if (step.contains("within"))
    {
        if (kind != "expect" && kind != "battle" && kind != "page")
            return MakeError("\"within\" bounds only \"expect\", \"page\" and \"battle\"");
        auto within = Count(step.at("within"), "within", 1);
        if (!within)
            return within.error();
        parsed.frames = *within;
    }
    if (step.contains("note") && !step.at("note").is_string())
        return MakeError("\"note\" takes a text");
    if (kind == "tap" || kind == "expect" || kind == "close")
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
        auto frames = Count(value, action, 0);
        if (!frames)
            return frames.error();
        parsed.kind = SessionStep::Kind::WaitFrames;
        parsed.frames = *frames;
    }
    else if (kind == "waitSeconds")
    {
        // A day of game time at most: more is a typing slip, not a session.
        if (!value.is_number() || !(value.get<double>() >= 0) || value.get<double>() > 86400)
            return MakeError("\"waitSeconds\" takes a number of seconds from 0 to 86400");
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

bool Settled()
{
    const HttpBehaviour* http = HttpBehaviour::instance();
    const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    const UIController* windows = UIController::instance();
    return (!http || !http->IsRequestInFlight()) &&
           (!facade || (!facade->isRequiring() && facade->waitingRequests() == 0)) &&
           (!windows || !windows->IsShowingWindow());
}

std::string CurrentWindow()
{
    const UIController* windows = UIController::instance();
    return windows ? windows->currentWindow.str() : std::string();
}

/// The open window of that name: an active object that carries a window behaviour.
GameObject* OpenWindow(Engine& engine, const std::string& name)
{
    GameObject* found = engine.world().Find(name);
    return found && !found->IsPendingDestroy() && found->GetComponent<UIManager>() ? found : nullptr;
}

/// The active object of that name in the open window's subtree (the window itself excluded).
GameObject* ShownPage(GameObject& window, const std::string& name)
{
    for (Transform* node : window.GetComponentsInChildren<Transform>())
        if (&node->gameObject() != &window && node->gameObject().name == name && !node->gameObject().IsPendingDestroy())
            return &node->gameObject();
    return nullptr;
}

/// What one step does; its line (after "step N: ") or its failure.
class StepPlayer final
{
public:
    StepPlayer(Engine& engine, RequestLog& requests, int32_t maxFrames)
        : engine(engine), requests(requests), maxFrames(maxFrames)
    {
    }

    Result<std::string> Play(const SessionStep& step)
    {
        // A tap waits for the screen to come to rest; what was sent before it rested is not the tap's.
        if (step.kind == SessionStep::Kind::Tap)
            StepUntil(engine, Settled, maxFrames);
        const std::size_t mark = requests.Mark();
        const LogCapture logged;
        auto done = Do(step);
        if (!done)
        {
            // What the game said tells why (a missing template, a refused change): its last error about the step's
            // window or widget, else its last error.
            const std::string subject =
                step.kind == SessionStep::Kind::Battle ? std::string(LauncherWindow) : step.target;
            const std::pair<LogType, std::string>* why = nullptr;
            for (const auto& entry : logged.entries)
                if (entry.first == LogType::Error && (!why || why->second.find(subject) == std::string::npos ||
                                                      entry.second.find(subject) != std::string::npos))
                    why = &entry;
            if (why)
                return MakeError(done.error().message + "; the game's error: " + EscapedText(why->second));
            return done;
        }
        return *done + "; requests: " + requests.StatusSince(mark);
    }

private:
    Result<std::string> Do(const SessionStep& step)
    {
        switch (step.kind)
        {
        case SessionStep::Kind::Tap:
            return Tap(step.target);
        case SessionStep::Kind::WaitFrames:
            StepUntil(
                engine, [] { return false; }, step.frames);
            return "waited " + std::to_string(step.frames) + " frames; current window \"" +
                   EscapedText(CurrentWindow()) + "\"";
        case SessionStep::Kind::WaitSeconds:
            return WaitSeconds(step.seconds);
        case SessionStep::Kind::Expect:
            return Expect(step.target, step.frames > 0 ? step.frames : maxFrames);
        case SessionStep::Kind::Close:
            return Close(step.target);
        case SessionStep::Kind::Battle:
            return Battle(step, step.frames > 0 ? step.frames : maxFrames);
        case SessionStep::Kind::Page:
            return Page(step.target, step.page, step.frames > 0 ? step.frames : maxFrames);
        }
        return MakeError("an unknown step");
    }

    Result<std::string> Tap(const std::string& path)
    {
        // A player taps once the screen has come to rest.
        StepUntil(engine, Settled, maxFrames);
        GameObject* widget = FindWidget(engine, path);
        if (!widget || widget->IsPendingDestroy())
            return MakeError("no widget \"" + EscapedText(path) + "\" is shown (current window \"" +
                             EscapedText(CurrentWindow()) + "\")");
        ui::EventSystem& events = ui::UiSystem::For(engine).events();
        // The step names the widget, not a point: where the screen's layout puts another one over it, the click
        // goes to the named widget, and the line says what covers it.
        std::string covered;
        if (!events.IsOnTop(*widget))
        {
            const GameObject* hit = events.Raycast(events.ScreenPointOf(*widget));
            covered = hit ? " (under \"" + EscapedText(hit->name) + "\": clicked straight)"
                          : std::string(" (no tap lands on it: clicked straight)");
            events.SimulateClick(*widget);
        }
        else
        {
            // On top, so a finger lands on it: a quick one through the input driver, down and up in the next
            // frame's input phase, where the UI takes press, release and click as from a player.
            const Vector2 at = events.ScreenPointOf(*widget);
            InputDriver::PressTouch(SessionFinger, at);
            InputDriver::ReleaseTouch(SessionFinger, at);
            StepUntil(
                engine, [] { return false; }, 1);
        }
        StepUntil(
            engine, [] { return false; }, SettleFramesAfterTap);
        StepUntil(engine, Settled, maxFrames);
        return "tapped \"" + EscapedText(path) + "\"" + covered + "; current window \"" + EscapedText(CurrentWindow()) +
               "\"";
    }

    Result<std::string> WaitSeconds(double seconds)
    {
        const double until = Time::timeAsDouble() + seconds - 1e-6;
        // Game time stops at time scale 0: the wait is bounded in frames too.
        constexpr int32_t MostFrames = std::numeric_limits<int32_t>::max() / 2;
        const int32_t bound =
            static_cast<int32_t>(std::min<double>(MostFrames, seconds / Engine::DefaultStep * 4 + maxFrames));
        const int32_t frames = StepUntil(
            engine, [until] { return Time::timeAsDouble() >= until; }, bound);
        if (Time::timeAsDouble() < until)
            return MakeError("game time did not run " + std::to_string(seconds) + " s within " +
                             std::to_string(frames) + " frames (time scale " + std::to_string(Time::timeScale()) + ")");
        return "waited " + std::to_string(frames) + " frames of game time; current window \"" +
               EscapedText(CurrentWindow()) + "\"";
    }

    Result<std::string> Expect(const std::string& name, int32_t within)
    {
        const auto opened = [&] { return OpenWindow(engine, name) && Settled(); };
        const int32_t frames = StepUntil(engine, opened, within);
        if (!opened())
            return MakeError("the window \"" + EscapedText(name) + "\" did not open within " + std::to_string(within) +
                             " frames (current window \"" + EscapedText(CurrentWindow()) + "\")");
        return "window \"" + EscapedText(name) + "\" open after " + std::to_string(frames) + " frames";
    }

    Result<std::string> Page(const std::string& windowName, const std::string& page, int32_t within)
    {
        const auto shown = [&]
        {
            GameObject* window = OpenWindow(engine, windowName);
            return window && ShownPage(*window, page) && Settled();
        };
        const int32_t frames = StepUntil(engine, shown, within);
        if (!shown())
        {
            if (!OpenWindow(engine, windowName))
                return MakeError("no window \"" + EscapedText(windowName) + "\" is open (current window \"" +
                                 EscapedText(CurrentWindow()) + "\")");
            return MakeError("the page \"" + EscapedText(page) + "\" of \"" + EscapedText(windowName) +
                             "\" was not shown within " + std::to_string(within) + " frames");
        }
        return "page \"" + EscapedText(page) + "\" of \"" + EscapedText(windowName) + "\" shown after " +
               std::to_string(frames) + " frames";
    }

    Result<std::string> Close(const std::string& name)
    {
        StepUntil(engine, Settled, maxFrames);
        UIController* windows = UIController::instance();
        GameObject* window = OpenWindow(engine, name);
        if (!windows || !window)
            return MakeError("no window \"" + EscapedText(name) + "\" is open");
        if (CurrentWindow() != name)
            return MakeError("the window \"" + EscapedText(name) + "\" is not the current one (\"" +
                             EscapedText(CurrentWindow()) + "\")");
        if (windows->Windows.empty())
            return MakeError("the window \"" + EscapedText(name) + "\" is the first one: there is none to go back to");
        bool closed = false;
        windows->ReturnBack(Handle<GameObject>(*window), [&closed] { closed = true; });
        const auto back = [&] { return closed && !OpenWindow(engine, name) && Settled(); };
        StepUntil(engine, back, maxFrames);
        if (!back())
            return MakeError("the window \"" + EscapedText(name) + "\" did not close within " +
                             std::to_string(maxFrames) + " frames");
        return "closed \"" + EscapedText(name) + "\"; current window \"" + EscapedText(CurrentWindow()) + "\"";
    }

    Result<std::string> Battle(const SessionStep& step, int32_t within)
    {
        StepUntil(engine, Settled, maxFrames);
        UIController* windows = UIController::instance();
        UIManager* current = windows ? windows->uiManager.Get() : nullptr;
        auto* bus = MsgCenter::instance();
        if (!current || !bus)
            return MakeError("no window is open to start the battle from");
        Ref<BattleEndInfo> result;
        auto owner = std::make_shared<int>(0); // held weakly by the subscription: it ends with this step
        bus->Subscribe(MsgDef::Notify_BattleEnd,
                       MsgAction::Bind(owner, &result,
                                       [&result](const Variant& info) { result = info.AsShared<BattleEndInfo>(); }));
        auto stage = MakeRef<ZevStartPVEPB>();
        stage->daguanID = step.daguan;
        stage->xiaoguanID = step.xiaoguan;
        const std::string from = CurrentWindow();
        current->ZevShowWindow(Handle<GameObject>(current->gameObject()), Text(LauncherWindow),
                               UIManager::Pars{Variant::Shared(stage), Variant(true)}, false, {});
        const auto opened = [&from] { return CurrentWindow() != from && Settled(); };
        StepUntil(engine, opened, maxFrames);
        if (CurrentWindow() == from)
            return MakeError("the battle launcher \"ui_win_BattleTemp\" did not open (current window \"" +
                             EscapedText(from) + "\")");
        // A won stage tells its closing story first: the step skips it as a player taps "skip".
        int32_t storiesSkipped = 0;
        const auto ended = [&]
        {
            if (ZevUIDialog* dialog = ZevUIDialog::instance(); dialog && dialog->isDialoging() && dialog->clickBack)
            {
                dialog->OnSkipZevClick();
                ++storiesSkipped;
            }
            return result && CurrentWindow().starts_with("ui_win_battleend") && Settled();
        };
        const int32_t frames = StepUntil(engine, ended, within);
        if (!result)
            return MakeError("the battle of stage " + std::to_string(step.daguan) + "-" +
                             std::to_string(step.xiaoguan) + " did not end within " + std::to_string(within) +
                             " frames (current window \"" + EscapedText(CurrentWindow()) + "\")");
        if (!ended())
            return MakeError("the battle of stage " + std::to_string(step.daguan) + "-" +
                             std::to_string(step.xiaoguan) + " ended but no end window opened (current window \"" +
                             EscapedText(CurrentWindow()) + "\")");
        return "battle of stage " + std::to_string(step.daguan) + "-" + std::to_string(step.xiaoguan) + " " +
               (result->isWin ? "won" : "lost") + " with " + std::to_string(result->alivePlayerCnt) + " of " +
               std::to_string(result->playerInfo.size()) + " generals standing after " + std::to_string(frames) +
               " frames" + (storiesSkipped > 0 ? ", its story skipped" : "") + "; end window \"" +
               EscapedText(CurrentWindow()) + "\"";
    }

    Engine& engine;
    RequestLog& requests;
    int32_t maxFrames;
};
} // namespace

Result<SessionScript> ParseSessionScript(std::string_view json)
{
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

bool RunSessionScript(Engine& engine, RequestLog& requests, const SessionScript& script, int32_t maxFrames,
                      std::FILE* out, std::FILE* err)
{
    StepPlayer player(engine, requests, maxFrames);
    for (std::size_t i = 0; i < script.steps.size(); ++i)
    {
        const SessionStep& step = script.steps[i];
        auto line = player.Play(step);
        if (!line)
        {
            std::fprintf(err, "zev: session: %s failed: %s\n", StepName(i, step.text).c_str(),
                         line.error().message.c_str());
            return false;
        }
        std::fprintf(out, "zev: session: step %zu: %s\n", i + 1, line->c_str());
    }
    std::fprintf(out, "zev: session: %zu steps played\n", script.steps.size());
    return true;
}
} // namespace zev
