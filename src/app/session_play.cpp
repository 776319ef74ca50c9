#include "api/city/session_windows_api.h"
#include "api/zev_http_wrapper.h"
#include "app/failure_text.h"
#include "app/popup_lines.h"
#include "app/request_log.h"
#include "app/session_script.h"
#include "app/stepping.h"
#include "battle/combat/battle_end_info.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/log.h"
#include "engine/base/utf16.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input/input_driver.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/grid.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_self_tween.h"
#include "engine/ui/ui_system.h"
#include "engine/world.h"
#include "protocol/messages/requests.h"
#include "protocol/transport/http_behaviour.h"
#include "resources/object_cache.h"
#include "ui/dialog/zev_ui_dialog.h"
#include "ui/ui_controller.h"
#include "ui/ui_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace zev
{
namespace
{
// The frames an open window's name may take to become the current one.
constexpr int32_t SettleFramesAfterTap = 2;
// The finger a tap step presses with.
constexpr int32_t SessionFinger = 0;
// The window that starts a stage's battle.
constexpr const char* LauncherWindow = "ui_win_BattleTemp";
// A battle step takes the campaign's own road: the chapter map opened on the stage shows the stage's detail, whose
// challenge button starts the fight; the map builds the start request from the cached main formation.
constexpr const char* ChapterMapWindow = "ui_win_pve";
constexpr const char* StageDetailWindow = "ui_win_pvexiaoguandetail";
constexpr const char* ChallengeButton = "ui_win_pvexiaoguandetail/Window/btns/TiaoZhan";
// The windows a battle step closes over the stage's detail at most (popups the map opens by itself).
constexpr int32_t MostWindowsOverDetail = 4;

/// The object's names from its root down, as a step names a widget.
std::string HierarchyPath(const GameObject& object)
{
    std::string path = object.name;
    for (const Transform* up = object.transform().parent(); up; up = up->parent())
        path = up->gameObject().name + "/" + path;
    return path;
}

/// Whether a shown label in the object's subtree reads the text, as a player picks a list's row by what it shows.
bool ShowsText(GameObject& object, std::string_view text)
{
    for (ui::Label* label : object.GetComponentsInChildren<ui::Label>())
        if (label->gameObject().activeInHierarchy() && label->isVisible() && label->text() == text)
            return true;
    return false;
}

/// The shown widget at a tap's path. Up to its first indexed name the path is found as the world finds it; from
/// there each name is a shown child of the one before, "name[N]" the N-th of the children of that name, so a tap
/// can pick one of a list's rows that all carry their template's name, and "name[=TEXT]" the one that shows TEXT.
GameObject* FindWidget(Engine& engine, std::string_view path)
{
    const auto segments = SplitPath(path);
    if (!segments)
        return nullptr;
    std::size_t first = 0;
    while (first < segments->size() && (*segments)[first].nth == 0 && (*segments)[first].shows.empty())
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
            if (child.name != segment.name || !child.activeInHierarchy() || child.IsPendingDestroy())
                continue;
            if (segment.shows.empty() ? ++seen == wanted : ShowsText(child, segment.shows))
                found = &child;
        }
        node = found;
    }
    return node;
}

/// Whether the widget at the path is shown: there, active in the hierarchy and not on its way out.
bool IsShown(Engine& engine, std::string_view path)
{
    const GameObject* widget = FindWidget(engine, path);
    return widget && widget->activeInHierarchy() && !widget->IsPendingDestroy();
}

/// Whether the step checks what the steps before it did rather than doing something itself.
bool IsCheck(const SessionStep& step)
{
    using enum SessionStep::Kind;
    return step.kind == Expect || step.kind == Page || step.kind == Show || step.kind == Toast || step.kind == Alert ||
           step.kind == Gone || step.kind == Toggled || step.kind == Moved;
}

/// Whether the step only lets time pass, so that a check after it still checks the step before it.
bool OnlyWaits(const SessionStep& step)
{
    using enum SessionStep::Kind;
    return step.kind == WaitFrames || step.kind == WaitSeconds || step.kind == Focus;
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

/// The active object of that name in the open window's subtree (the window itself excluded), or one made from the
/// template of that name and renamed after its data; "name[=TEXT]" one of them that shows TEXT, as a changed label.
GameObject* ShownPage(GameObject& window, const std::string& page)
{
    // The text may hold a slash ("2/50"): only a trailing "[=…]" is taken apart.
    const std::size_t open = page.find("[=");
    const bool showing = open != std::string::npos && page.ends_with(']');
    const std::string_view name = std::string_view(page).substr(0, showing ? open : page.size());
    const std::string_view shows =
        showing ? std::string_view(page).substr(open + 2, page.size() - open - 3) : std::string_view();
    const ObjectCache* cache = ObjectCache::instance();
    for (Transform* node : window.GetComponentsInChildren<Transform>())
    {
        GameObject& object = node->gameObject();
        if (&object == &window || object.IsPendingDestroy())
            continue;
        if ((object.name == name || (cache && cache->OriginOf(object) == name)) &&
            (shows.empty() || ShowsText(object, shows)))
            return &object;
    }
    return nullptr;
}

/// Remembers the templates of the objects made while a session runs, so that its page steps find renamed rows.
class RecordedOrigins final
{
public:
    RecordedOrigins()
    {
        if (ObjectCache* cache = ObjectCache::instance())
            cache->SetRecordOrigins(true);
    }
    ~RecordedOrigins()
    {
        if (ObjectCache* cache = ObjectCache::instance())
            cache->SetRecordOrigins(false);
    }
    RecordedOrigins(const RecordedOrigins&) = delete;
    RecordedOrigins& operator=(const RecordedOrigins&) = delete;
    RecordedOrigins(RecordedOrigins&&) = delete;
    RecordedOrigins& operator=(RecordedOrigins&&) = delete;
};

// A window lists at most this many widgets: the rest is counted.
constexpr std::size_t MaxShownWidgets = 2000;
// Deeper objects are not walked: no window template nests this far.
constexpr int32_t MaxShownDepth = 64;

/// "name", or "name[N]" when another child of the parent carries that name: N counts the shown ones, as a tap
/// reads it.
std::string SegmentOf(const Transform& parent, const GameObject& child)
{
    int32_t same = 0;
    int32_t shownBefore = 0;
    bool passed = false;
    for (int32_t k = 0; k < parent.childCount(); ++k)
    {
        const GameObject& sibling = parent.GetChild(k)->gameObject();
        if (&sibling == &child)
            passed = true;
        if (sibling.name != child.name)
            continue;
        ++same;
        if (!passed && sibling.activeInHierarchy() && !sibling.IsPendingDestroy())
            ++shownBefore;
    }
    return same <= 1 ? child.name : child.name + "[" + std::to_string(shownBefore + 1) + "]";
}

/// What one shown object shows, as JSON ({"path", "kinds", and "text", "sprite", "enabled", "on", "value", "hidden"
/// where they apply}); null when it carries nothing a player sees or taps.
nlohmann::json DescribeWidget(const GameObject& object, const std::string& path)
{
    nlohmann::json kinds = nlohmann::json::array();
    nlohmann::json widget = {{"path", path}};
    if (const auto* label = object.GetComponent<ui::Label>())
    {
        kinds.push_back("label");
        if (label->isVisible())
            widget["text"] = label->text();
        else
            widget["hidden"] = true;
    }
    // A sprite without a name draws nothing: not listed as one (its object may still be tapped).
    if (const auto* sprite = object.GetComponent<ui::Sprite>(); sprite && !sprite->spriteName.empty())
    {
        kinds.push_back("sprite");
        widget["sprite"] = sprite->spriteName;
        if (!sprite->isVisible())
            widget["hidden"] = true;
    }
    if (const auto* button = object.GetComponent<ui::Button>())
    {
        kinds.push_back("button");
        widget["enabled"] = button->isEnabled();
    }
    if (const auto* toggle = object.GetComponent<ui::Toggle>())
    {
        kinds.push_back("toggle");
        widget["on"] = toggle->value();
    }
    if (const auto* input = object.GetComponent<ui::Input>())
    {
        kinds.push_back("input");
        widget["value"] = input->value();
    }
    if (const auto* bar = object.GetComponent<ui::ProgressBar>())
    {
        kinds.push_back("bar");
        widget["value"] = bar->value();
    }
    // A touch target switched off takes no tap (a bar's button folded into its first one).
    if (const auto* box = object.GetComponent<ui::BoxCollider>(); kinds.empty() && box && box->enabled())
        kinds.push_back("tappable");
    if (kinds.empty())
        return nullptr;
    widget["kinds"] = std::move(kinds);
    return widget;
}

/// One widget's line: its path, kinds and what it shows, escaped.
std::string WidgetLine(const nlohmann::json& widget)
{
    std::string line = EscapedText(widget.at("path").get<std::string>());
    std::string kinds;
    for (const auto& kind : widget.at("kinds"))
        kinds += (kinds.empty() ? "" : "+") + kind.get<std::string>();
    line += " " + kinds;
    if (widget.contains("text"))
        line += " \"" + EscapedText(widget.at("text").get<std::string>()) + "\"";
    // The kinds already say "sprite": its name alone follows, unless a text stands before it.
    if (widget.contains("sprite"))
        line += std::string(widget.contains("text") ? " sprite" : "") + " \"" +
                EscapedText(widget.at("sprite").get<std::string>()) + "\"";
    if (widget.contains("enabled"))
        line += widget.at("enabled").get<bool>() ? " enabled" : " disabled";
    if (widget.contains("on"))
        line += widget.at("on").get<bool>() ? " on" : " off";
    if (widget.contains("value"))
        line += " value " + (widget.at("value").is_string()
                                 ? "\"" + EscapedText(widget.at("value").get<std::string>()) + "\""
                                 : widget.at("value").dump());
    if (widget.contains("hidden"))
        line += " (hidden)";
    return line;
}

/// The shown widgets of the window, depth first in child order; `more` counts those past the cap.
nlohmann::json ShownWidgets(GameObject& window, std::size_t& more)
{
    nlohmann::json widgets = nlohmann::json::array();
    more = 0;
    struct Visit
    {
        GameObject* object;
        std::string path;
        int32_t depth;
    };
    // From the window's name, as a tap's path starts.
    std::vector<Visit> pending{{&window, window.name, 0}};
    while (!pending.empty())
    {
        Visit visit = std::move(pending.back());
        pending.pop_back();
        if (nlohmann::json widget = DescribeWidget(*visit.object, visit.path); !widget.is_null())
        {
            if (widgets.size() < MaxShownWidgets)
                widgets.push_back(std::move(widget));
            else
                ++more;
        }
        if (visit.depth >= MaxShownDepth)
            continue;
        Transform& node = visit.object->transform();
        // Pushed last child first, so that the first child is listed first.
        for (int32_t k = node.childCount(); k-- > 0;)
        {
            GameObject& child = node.GetChild(k)->gameObject();
            if (child.activeInHierarchy() && !child.IsPendingDestroy())
                pending.push_back({&child, visit.path + "/" + SegmentOf(node, child), visit.depth + 1});
        }
    }
    return widgets;
}

const char* ActionName(SessionStep::Kind kind)
{
    switch (kind)
    {
    case SessionStep::Kind::Tap:
        return "tap";
    case SessionStep::Kind::WaitFrames:
        return "waitFrames";
    case SessionStep::Kind::WaitSeconds:
        return "waitSeconds";
    case SessionStep::Kind::Expect:
        return "expect";
    case SessionStep::Kind::Close:
        return "close";
    case SessionStep::Kind::Battle:
        return "battle";
    case SessionStep::Kind::Page:
        return "page";
    case SessionStep::Kind::Show:
        return "show";
    case SessionStep::Kind::Type:
        return "type";
    case SessionStep::Kind::Place:
        return "place";
    case SessionStep::Kind::DevState:
        return "devState";
    case SessionStep::Kind::ScrollTo:
        return "scrollTo";
    case SessionStep::Kind::Focus:
        return "focus";
    case SessionStep::Kind::NewNameIfTaken:
        return "newNameIfTaken";
    case SessionStep::Kind::Toast:
        return "toast";
    case SessionStep::Kind::Alert:
        return "alert";
    case SessionStep::Kind::Gone:
        return "gone";
    case SessionStep::Kind::Toggled:
        return "toggled";
    case SessionStep::Kind::Moved:
        return "moved";
    }
    return "unknown";
}

/// What one step does; its line (after "step N: ") or its failure.
class StepPlayer final
{
public:
    StepPlayer(Engine& engine, RequestLog& requests, const PopupLines& popups, int32_t maxFrames)
        : engine(engine), requests(requests), popups(popups), maxFrames(std::clamp(maxFrames, 1, MaxSessionFrames)),
          runMark(RunMark())
    {
    }

    /// Of the last show step: the window's shown widgets, and how many past the cap; null otherwise.
    nlohmann::json shown;
    std::size_t shownMore = 0;

    /// Plays the step; `following` are the steps after it, whose checks it prepares when it is the step they check.
    Result<std::string> Play(const SessionStep& step, std::span<const SessionStep> following)
    {
        shown = nullptr;
        shownMore = 0;
        (void)TakeStalledExchange(); // the step answers only for its own waits
        // A tap waits for the screen to come to rest; what was sent or shown before it rested is not the tap's.
        if (step.kind == SessionStep::Kind::Tap)
            StepUntil(engine, Settled, maxFrames);
        if (!IsCheck(step) && !OnlyWaits(step))
            BeginChecked(following);
        const std::size_t mark = requests.Mark();
        const LogCapture logged;
        auto done = Do(step);
        // Frames stopped at a peer that did not answer: what the step then saw, or did not, is not the game's.
        if (const std::string stalled = TakeStalledExchange(); !stalled.empty())
            return MakeError(stalled + " (" + (done ? *done : done.error().message) + ")");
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
        // A refused request fails its step, as the player sees it refused, unless the step is there for that
        // refusal; an expected refusal that did not come fails it too.
        const std::vector<RequestLog::Refusal> refusals = requests.RefusalsSince(mark);
        for (const RequestLog::Refusal& refusal : refusals)
            if (std::find(step.refused.begin(), step.refused.end(), std::pair{refusal.name, refusal.code}) ==
                step.refused.end())
                return MakeError("the server refused a request of the step: " + refusal.said + " (" + *done + ")");
        for (const auto& expected : step.refused)
            if (std::none_of(refusals.begin(), refusals.end(),
                             [&](const RequestLog::Refusal& refusal)
                             { return refusal.name == expected.first && refusal.code == expected.second; }))
                return MakeError("the step expects \"" + EscapedText(expected.first) + "\" refused with " +
                                 std::to_string(expected.second) +
                                 ", and it was not (requests: " + requests.StatusSince(mark) + ")");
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
        case SessionStep::Kind::Show:
            return Show(step.target);
        case SessionStep::Kind::Type:
            return Type(step.target, step.page, step.isPrivate);
        case SessionStep::Kind::Place:
            return Place(step.target, step.page);
        case SessionStep::Kind::DevState:
            return DevState(step.state);
        case SessionStep::Kind::ScrollTo:
            return ScrollTo(step.target);
        case SessionStep::Kind::Focus:
            return Focus(step.hasFocus);
        case SessionStep::Kind::NewNameIfTaken:
            return NewNameIfTaken();
        case SessionStep::Kind::Toast:
            return Popup(PopupWatch::Kind::Toast, step.target, step.frames > 0 ? step.frames : maxFrames);
        case SessionStep::Kind::Alert:
            return Popup(PopupWatch::Kind::Alert, step.target, step.frames > 0 ? step.frames : maxFrames);
        case SessionStep::Kind::Gone:
            return Gone(step.target, step.frames > 0 ? step.frames : maxFrames);
        case SessionStep::Kind::Toggled:
            return Toggled(step.target, step.on, step.frames > 0 ? step.frames : maxFrames);
        case SessionStep::Kind::Moved:
            return Moved(step.target, step.frames > 0 ? step.frames : maxFrames);
        }
        return MakeError("an unknown step");
    }

    /// The step the checks after it check begins: the toasts and alerts they read are those shown from now on, and
    /// a widget their "gone" names must be shown now.
    void BeginChecked(std::span<const SessionStep> following)
    {
        popupMark = popups.Mark();
        shownBefore.clear();
        placedBefore.clear();
        for (const SessionStep& next : following)
        {
            if (!IsCheck(next) && !OnlyWaits(next))
                break;
            if (next.kind == SessionStep::Kind::Gone)
                shownBefore[next.target] = IsShown(engine, next.target);
            if (next.kind == SessionStep::Kind::Moved)
            {
                if (IsShown(engine, next.target))
                    placedBefore[next.target] = PointOf(next.target);
                else
                    placedBefore.erase(next.target);
            }
        }
    }

    Result<std::string> Popup(PopupWatch::Kind kind, const std::string& text, int32_t within)
    {
        const auto came = [&]
        {
            const auto since = popups.ShownSince(popupMark);
            return std::any_of(since.begin(), since.end(),
                               [&](const PopupLines::Shown& popup)
                               { return popup.kind == kind && popup.text == text; });
        };
        const char* what = kind == PopupWatch::Kind::Toast ? "toast" : "alert";
        const int32_t frames = StepUntil(engine, came, within);
        if (!came())
        {
            std::string seen;
            for (const PopupLines::Shown& popup : popups.ShownSince(popupMark))
                seen += std::string(seen.empty() ? "" : ", ") +
                        (popup.kind == PopupWatch::Kind::Toast ? "toast \"" : "alert \"") + EscapedText(popup.text) +
                        "\"";
            return MakeError("no " + std::string(what) + " reading \"" + EscapedText(text) +
                             "\" was shown since the step it checks began, nor within " + std::to_string(within) +
                             " frames (shown: " + (seen.empty() ? "none" : seen) + "; current window \"" +
                             EscapedText(CurrentWindow()) + "\")");
        }
        return std::string(what) + " \"" + EscapedText(text) + "\" shown" +
               (frames > 0 ? " after " + std::to_string(frames) + " frames" : std::string()) + "; current window \"" +
               EscapedText(CurrentWindow()) + "\"";
    }

    Result<std::string> Gone(const std::string& path, int32_t within)
    {
        // What was never there cannot go: a path that names nothing shown (a slip of its name) fails here.
        if (const auto before = shownBefore.find(path); before == shownBefore.end() || !before->second)
            return MakeError("\"" + EscapedText(path) +
                             "\" was not shown when the step it checks began, so its going says nothing (current "
                             "window \"" +
                             EscapedText(CurrentWindow()) + "\")");
        const auto went = [&] { return !IsShown(engine, path) && Settled(); };
        const int32_t frames = StepUntil(engine, went, within);
        if (!went())
            return MakeError("\"" + EscapedText(path) + "\" is still shown after " + std::to_string(frames) +
                             " frames (current window \"" + EscapedText(CurrentWindow()) + "\")");
        return "\"" + EscapedText(path) + "\" no longer shown after " + std::to_string(frames) +
               " frames; current window \"" + EscapedText(CurrentWindow()) + "\"";
    }

    /// Where a finger would land on the widget at the path now.
    Vector2 PointOf(const std::string& path)
    {
        const GameObject* widget = FindWidget(engine, path);
        return widget ? ui::UiSystem::For(engine).events().ScreenPointOf(*widget) : Vector2{};
    }

    static std::string PointText(const Vector2& point)
    {
        return "(" + std::to_string(std::lround(point.x)) + ", " + std::to_string(std::lround(point.y)) + ")";
    }

    Result<std::string> Moved(const std::string& path, int32_t within)
    {
        const auto before = placedBefore.find(path);
        if (before == placedBefore.end())
            return MakeError("\"" + EscapedText(path) +
                             "\" was not shown when the step it checks began, so where it stands says nothing "
                             "(current window \"" +
                             EscapedText(CurrentWindow()) + "\")");
        const Vector2 from = before->second;
        // A pixel of the screen: less is a rounding of the layout, not a slide. A slide under way is not yet where it
        // goes, so the widget must also stand still from one frame to the next.
        std::optional<Vector2> last;      // where it stood at the end of the frame before this one
        std::optional<Vector2> thisFrame; // and at this frame's end, as far as it has been read
        int32_t readAt = Time::frameCount();
        const auto moved = [&]
        {
            const Vector2 now = PointOf(path);
            if (Time::frameCount() != readAt)
            {
                last = thisFrame;
                readAt = Time::frameCount();
            }
            thisFrame = now;
            const bool still = last && std::abs(now.x - last->x) < 1 && std::abs(now.y - last->y) < 1;
            return IsShown(engine, path) && (std::abs(now.x - from.x) >= 1 || std::abs(now.y - from.y) >= 1) && still &&
                   Settled();
        };
        const int32_t frames = StepUntil(engine, moved, within);
        if (!moved())
        {
            const Vector2 now = PointOf(path);
            const bool left = std::abs(now.x - from.x) >= 1 || std::abs(now.y - from.y) >= 1;
            return MakeError("\"" + EscapedText(path) + "\" " +
                             (left ? "left " + PointText(from) + " and has not come to rest (at " + PointText(now) + ")"
                                   : "still stands at " + PointText(from)) +
                             " after " + std::to_string(frames) + " frames (current window \"" +
                             EscapedText(CurrentWindow()) + "\")");
        }
        return "\"" + EscapedText(path) + "\" moved from " + PointText(from) + " to " + PointText(PointOf(path)) +
               " after " + std::to_string(frames) + " frames; current window \"" + EscapedText(CurrentWindow()) + "\"";
    }

    Result<std::string> Toggled(const std::string& path, bool on, int32_t within)
    {
        const auto toggleAt = [&]() -> const ui::Toggle*
        {
            const GameObject* widget = FindWidget(engine, path);
            return widget && !widget->IsPendingDestroy() ? widget->GetComponent<ui::Toggle>() : nullptr;
        };
        const auto reads = [&]
        {
            const ui::Toggle* toggle = toggleAt();
            return toggle && toggle->value() == on && Settled();
        };
        const int32_t frames = StepUntil(engine, reads, within);
        const char* mark = on ? "shows its mark" : "shows no mark";
        if (!reads())
        {
            const ui::Toggle* toggle = toggleAt();
            return MakeError((toggle ? "the toggle \"" + EscapedText(path) + "\" " +
                                           (on ? "shows no mark" : "still shows its mark") + " after " +
                                           std::to_string(frames) + " frames"
                                     : "no toggle \"" + EscapedText(path) + "\" is shown") +
                             " (current window \"" + EscapedText(CurrentWindow()) + "\")");
        }
        return "the toggle \"" + EscapedText(path) + "\" " + mark + " after " + std::to_string(frames) +
               " frames; current window \"" + EscapedText(CurrentWindow()) + "\"";
    }

    Result<std::string> Tap(const std::string& path)
    {
        // A player taps once the screen has come to rest, and no sooner than a frame after it changed: a window
        // shows some of its content a frame after it opens.
        StepUntil(engine, Settled, maxFrames);
        StepUntil(
            engine, [] { return false; }, 1);
        StepUntil(engine, Settled, maxFrames);
        // Nor does a finger chase a row that is still sliding into its list.
        const auto atRest = [&]
        {
            const GameObject* found = FindWidget(engine, path);
            for (const Transform* t = found ? &found->transform() : nullptr; t; t = t->parent())
                if (const auto* slide = t->gameObject().GetComponent<ui::UISelfTween>();
                    slide && slide->enabled() && slide->isPlaying())
                    return false;
            return true;
        };
        StepUntil(engine, atRest, maxFrames);
        GameObject* widget = FindWidget(engine, path);
        if (!widget || widget->IsPendingDestroy())
            return MakeError("no widget \"" + EscapedText(path) + "\" is shown (current window \"" +
                             EscapedText(CurrentWindow()) + "\")");
        ui::EventSystem& events = ui::UiSystem::For(engine).events();
        // The step names the widget, and a finger lands at its point: where the layout puts another one over it, or
        // nothing takes a tap there, the tap does what a player's would, which is not to press the widget.
        const Vector2 at = events.ScreenPointOf(*widget);
        if (events.IsClippedAway(*widget))
            return MakeError("the tap on \"" + EscapedText(path) + "\" at (" + std::to_string(std::lround(at.x)) +
                             ", " + std::to_string(std::lround(at.y)) +
                             ") lands outside its list's view, where it is not shown: a step scrolls to it first "
                             "(current window \"" +
                             EscapedText(CurrentWindow()) + "\")");
        // Where something covers its centre, a finger goes to a part of it that shows (a shade around a popup).
        const std::optional<Vector2> reached = events.ReachablePointOf(*widget);
        const GameObject* overCentre = events.Raycast(at);
        if (!reached)
            return MakeError("the tap on \"" + EscapedText(path) + "\" at (" + std::to_string(std::lround(at.x)) +
                             ", " + std::to_string(std::lround(at.y)) + ") lands " +
                             (overCentre ? "on \"" + EscapedText(HierarchyPath(*overCentre)) + "\", which covers it"
                                         : std::string("on nothing: no widget there takes a tap")) +
                             " (current window \"" + EscapedText(CurrentWindow()) + "\")");
        const Vector2 point = *reached;
        const std::string beside =
            overCentre == widget
                ? std::string()
                : " at " + PointText(point) + ", beside its centre " + PointText(at) +
                      (overCentre ? ", which \"" + EscapedText(HierarchyPath(*overCentre)) + "\" covers"
                                  : std::string(", where nothing takes a tap"));
        // Down and up in the next frame's input phase, where the UI takes press, release and click as from a player.
        InputDriver::PressTouch(SessionFinger, point);
        InputDriver::ReleaseTouch(SessionFinger, point);
        StepUntil(
            engine, [] { return false; }, 1);
        StepUntil(
            engine, [] { return false; }, SettleFramesAfterTap);
        StepUntil(engine, Settled, maxFrames);
        return "tapped \"" + EscapedText(path) + "\"" + beside + "; current window \"" + EscapedText(CurrentWindow()) +
               "\"";
    }

    Result<std::string> WaitSeconds(double seconds)
    {
        const double until = Time::timeAsDouble() + seconds - 1e-6;
        // Game time stops at time scale 0: the wait is bounded in frames too.
        constexpr int32_t MostFrames = 4 * MaxSessionFrames;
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

    Result<std::string> Show(const std::string& name)
    {
        // What a player would see: the screen at rest.
        StepUntil(engine, Settled, maxFrames);
        GameObject* window = OpenWindow(engine, name);
        if (!window)
            return MakeError("no window \"" + EscapedText(name) + "\" is open (current window \"" +
                             EscapedText(CurrentWindow()) + "\")");
        shown = ShownWidgets(*window, shownMore);
        return "window \"" + EscapedText(name) + "\" shows " + std::to_string(shown.size() + shownMore) + " widgets" +
               (shownMore > 0 ? " (the first " + std::to_string(shown.size()) + " listed)" : std::string());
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

    /// Eight hex digits of its own per run: a name a session types with "{run}" in it is not one an earlier run
    /// on the same kept database took.
    static std::string RunMark()
    {
        char text[9];
        std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(std::random_device()()));
        return text;
    }

    /// The text with each "{run}" in it replaced by the run's mark.
    [[nodiscard]] std::string WithRunMark(std::string text) const
    {
        for (auto at = text.find("{run}"); at != std::string::npos; at = text.find("{run}", at + runMark.size()))
            text.replace(at, 5, runMark);
        return text;
    }

    Result<std::string> Type(const std::string& path, const std::string& asTyped, bool isPrivate)
    {
        const std::string typed = WithRunMark(asTyped);
        StepUntil(engine, Settled, maxFrames);
        GameObject* widget = FindWidget(engine, path);
        if (!widget)
            return MakeError("no widget \"" + EscapedText(path) + "\" is shown (current window \"" +
                             EscapedText(CurrentWindow()) + "\")");
        auto* input = widget->GetComponent<ui::Input>();
        if (!input)
            return MakeError("\"" + EscapedText(path) + "\" is no input: nothing can be typed into it");
        // The player selects the field, clears what it holds and types: the field validates and cuts each
        // character as it comes.
        const Handle<ui::Input> field(*input);
        ui::UiSystem::For(engine).events().SetSelected(widget);
        input->SetValue("");
        if (field)
            field->TypeText(typed);
        StepUntil(
            engine, [] { return false; }, SettleFramesAfterTap);
        StepUntil(engine, Settled, maxFrames);
        // A password field hides what it holds from the screen: the line does too.
        const bool hidden = isPrivate || input->inputType == ui::InputType::Password;
        const auto said = [hidden](const std::string& text)
        {
            return hidden ? std::to_string(Utf16Length(text)) + " private characters"
                             : "\"" + EscapedText(text) + "\"";
        };
        if (!field)
            return "typed " + said(typed) + " into \"" + EscapedText(path) + "\", which went away; current window \"" +
                   EscapedText(CurrentWindow()) + "\"";
        const std::string& reads = field->value();
        return "typed " + said(typed) + " into \"" + EscapedText(path) + "\"" +
               (reads == typed ? std::string() : ", which the field cut to " + said(reads)) + "; current window \"" +
               EscapedText(CurrentWindow()) + "\"";
    }

    Result<std::string> Place(const std::string& row, const std::string& slot)
    {
        StepUntil(engine, Settled, maxFrames);
        const auto segments = SplitPath(row);
        std::string general;
        if (segments)
            for (const PathSegment& segment : *segments)
                if (!segment.shows.empty())
                    general = std::string(segment.shows);
        GameObject* slotWidget = FindWidget(engine, slot);
        if (!slotWidget)
            return MakeError("no slot \"" + EscapedText(slot) + "\" is shown (current window \"" +
                             EscapedText(CurrentWindow()) + "\")");
        // A tap on a placed general's row takes him out again: a player taps only a general not yet there.
        if (ShowsText(*slotWidget, general))
            return "\"" + EscapedText(general) + "\" is in \"" + EscapedText(slot) + "\" already; current window \"" +
                   EscapedText(CurrentWindow()) + "\"";
        const bool scrolled = !InView(row) && ScrollToRow(row);
        auto tapped = Tap(row);
        if (!tapped)
            return tapped;
        slotWidget = FindWidget(engine, slot);
        if (!slotWidget || !ShowsText(*slotWidget, general))
            return MakeError("the slot \"" + EscapedText(slot) + "\" does not show \"" + EscapedText(general) +
                             "\" after the tap on his row: he went into another slot or none (current window \"" +
                             EscapedText(CurrentWindow()) + "\")");
        return "placed \"" + EscapedText(general) + "\" into \"" + EscapedText(slot) + "\"" +
               (scrolled ? " (his row scrolled into the list's view)" : "") + "; current window \"" +
               EscapedText(CurrentWindow()) + "\"";
    }

    /// Whether the widget at the path is shown within its lists' views, where a finger can reach it.
    bool InView(const std::string& path)
    {
        const GameObject* widget = FindWidget(engine, path);
        return widget && !ui::UiSystem::For(engine).events().IsClippedAway(*widget);
    }

    /// Scrolls the list that holds the "name[=TEXT]" row of the path, from its start to its end, until the row shows,
    /// as a player scrolls to a row out of the view; whether it came to show.
    bool ScrollToRow(const std::string& row)
    {
        const std::size_t pick = row.find("[=");
        const std::size_t parentEnd = pick == std::string::npos ? std::string::npos : row.rfind('/', pick);
        if (parentEnd == std::string::npos)
            return false;
        GameObject* list = FindWidget(engine, row.substr(0, parentEnd));
        ui::ScrollView* view = list ? list->GetComponentInParent<ui::ScrollView>() : nullptr;
        if (!view)
            return false;
        constexpr int32_t Stops = 10;
        for (int32_t stop = 0; stop <= Stops; ++stop)
        {
            const float at = static_cast<float>(stop) / Stops;
            view->SetScrollFraction(at, at);
            StepUntil(
                engine, [] { return false; }, 1);
            if (InView(row))
                return true;
        }
        return false;
    }

    Result<std::string> ScrollTo(const std::string& row)
    {
        StepUntil(engine, Settled, maxFrames);
        if (InView(row))
            return "the row \"" + EscapedText(row) + "\" shows already; current window \"" +
                   EscapedText(CurrentWindow()) + "\"";
        const std::size_t pick = row.find("[=");
        const std::size_t parentEnd = pick == std::string::npos ? std::string::npos : row.rfind('/', pick);
        GameObject* list = parentEnd == std::string::npos ? nullptr : FindWidget(engine, row.substr(0, parentEnd));
        ui::ScrollView* view = list ? list->GetComponentInParent<ui::ScrollView>() : nullptr;
        if (!view)
            return MakeError("no scrolling list \"" + EscapedText(row.substr(0, parentEnd)) +
                             "\" is shown to hold the row (current window \"" + EscapedText(CurrentWindow()) + "\")");
        if (!DragListToRow(row, *list, *view))
            return MakeError("no row \"" + EscapedText(row) +
                             "\" came to show while its list was dragged to its end and back to its start (current "
                             "window \"" +
                             EscapedText(CurrentWindow()) + "\")");
        StepUntil(engine, Settled, maxFrames);
        return "scrolled the row \"" + EscapedText(row) + "\" into its list's view; current window \"" +
               EscapedText(CurrentWindow()) + "\"";
    }

    /// Drags the list a row at a time towards its end, then back to its start, each drag let go so the list springs
    /// into bounds, as a player drags a recycling list (it brings in a row only as one goes out of view); whether the
    /// row came to show.
    bool DragListToRow(const std::string& row, GameObject& list, ui::ScrollView& found)
    {
        const Handle<ui::ScrollView> view(found);
        const ui::Grid* grid = list.GetComponent<ui::Grid>();
        constexpr float RowWithoutGrid = 40;
        const bool across = found.axes == ui::ScrollAxes::Horizontal;
        const float cell = !grid ? RowWithoutGrid : across ? grid->cellWidth : grid->cellHeight;
        // Towards the end the content goes up (or left); bounded as a long list's rows.
        constexpr int32_t MostDrags = 400;
        for (const float towards : {1.0f, -1.0f})
            for (int32_t drag = 0; drag < MostDrags && view; ++drag)
            {
                const Vector3 before = view->transform().localPosition();
                view->MoveBy(across ? Vector2{-towards * cell, 0} : Vector2{0, towards * cell});
                if (view)
                    view->SpringIntoBounds(true);
                StepUntil(
                    engine, [] { return false; }, 1);
                if (InView(row))
                    return true;
                if (!view || view->transform().localPosition() == before)
                    break;
            }
        return false;
    }

    /// On a kept database an earlier role may hold the proposed name: the player closes the alert that says so,
    /// draws another and confirms it, as often as a player would bother.
    Result<std::string> NewNameIfTaken()
    {
        constexpr int Draws = 12;
        const std::string naming = "ui_win_nickname";
        const std::string alertSure = "alertview/window/sureBtn";
        const auto alertShown = [&]
        {
            const GameObject* sure = FindWidget(engine, alertSure);
            return sure && !sure->IsPendingDestroy();
        };
        for (int drawn = 0;; ++drawn)
        {
            StepUntil(
                engine, [&] { return (!OpenWindow(engine, naming) || alertShown()) && Settled(); }, maxFrames);
            if (!OpenWindow(engine, naming))
                return std::string(drawn == 0 ? "the first name was free"
                                              : "named after " + std::to_string(drawn) + " taken") +
                       "; current window \"" + EscapedText(CurrentWindow()) + "\"";
            if (!alertShown())
                return MakeError("the naming window stays open with no alert over it");
            if (drawn == Draws)
                return MakeError("the " + std::to_string(Draws + 1) + " names proposed were all taken");
            for (const std::string& path :
                 {alertSure, naming + "/window/RandomNickName", naming + "/window/ConfirmNickName"})
                if (auto tapped = Tap(path); !tapped)
                    return tapped.error();
        }
    }

    Result<std::string> Focus(bool hasFocus)
    {
        StepUntil(engine, Settled, maxFrames);
        engine.SetFocus(hasFocus);
        StepUntil(engine, Settled, maxFrames);
        return std::string(hasFocus ? "the program gained the focus" : "the program lost the focus") +
               "; current window \"" + EscapedText(CurrentWindow()) + "\"";
    }

    Result<std::string> DevState(const std::string& asWritten)
    {
        // A name the state makes ("{run}" in a legion's) is the run's own, as a typed one is.
        const std::string state = WithRunMark(asWritten);
        StepUntil(engine, Settled, maxFrames);
        ZevHttpWrapper* facade = ZevHttpWrapper::instance();
        if (!facade)
            return MakeError("no server connection to ask for a sample state");
        enum class Answer
        {
            Waiting,
            Done,
            Refused,
        };
        auto answer = std::make_shared<Answer>(Answer::Waiting);
        auto said = std::make_shared<std::string>();
        ZevDevSampleState(
            *facade, Text(state),
            [answer, said](const Ref<ServerAccept>& reply)
            {
                *said = reply ? reply->accStr.str() : std::string();
                *answer = Answer::Done;
            },
            [answer] { *answer = Answer::Refused; });
        const auto answered = [&answer] { return *answer != Answer::Waiting; };
        StepUntil(engine, answered, maxFrames);
        if (*answer != Answer::Done)
            return MakeError(*answer == Answer::Refused ? "the server refused the sample state " + EscapedText(state) +
                                                              " (only the development server sets one)"
                                                        : "the server did not answer the sample state within " +
                                                              std::to_string(maxFrames) + " frames");
        // What the main data carries follows the new state, as after a new login.
        facade->MarkMainDataStale();
        auto reloaded = std::make_shared<Answer>(Answer::Waiting);
        facade->ZevLoadMain([reloaded](const Ref<ZevMainPBResponse>&) { *reloaded = Answer::Done; },
                            [reloaded] { *reloaded = Answer::Refused; });
        const auto loaded = [&reloaded] { return *reloaded != Answer::Waiting; };
        StepUntil(engine, loaded, maxFrames);
        StepUntil(engine, Settled, maxFrames);
        if (*reloaded != Answer::Done)
            return MakeError("the main data did not load again after the sample state " + EscapedText(state));
        return "the server set the sample state: " + EscapedText(*said) +
               "; main data loaded again; current window \"" + EscapedText(CurrentWindow()) + "\"";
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
        const std::string stage = std::to_string(step.daguan) + "-" + std::to_string(step.xiaoguan);
        current->ZevShowWindow(Handle<GameObject>(current->gameObject()), Text(ChapterMapWindow),
                               UIManager::Pars{Variant(step.daguan), Variant(step.xiaoguan)}, false, {});
        const auto detailOpen = [this] { return OpenWindow(engine, StageDetailWindow) && Settled(); };
        StepUntil(engine, detailOpen, maxFrames);
        // The map opens its chapter reward window over the detail when one is due: a player closes what covers
        // the stage before the challenge.
        StepUntil(
            engine, [] { return false; }, SettleFramesAfterTap);
        StepUntil(engine, Settled, maxFrames);
        std::string closedOver;
        for (int32_t i = 0;
             i < MostWindowsOverDetail && OpenWindow(engine, StageDetailWindow) && CurrentWindow() != StageDetailWindow;
             ++i)
        {
            const std::string over = CurrentWindow();
            if (auto closed = Close(over); !closed)
                return closed;
            closedOver += (closedOver.empty() ? "" : ", ") + ("\"" + EscapedText(over) + "\"");
        }
        if (CurrentWindow() != StageDetailWindow)
            return MakeError("the chapter map did not show the detail of stage " + stage + " (current window \"" +
                             EscapedText(CurrentWindow()) + "\")");
        if (auto tapped = Tap(ChallengeButton); !tapped)
            return tapped;
        const auto launched = []
        {
            const std::string window = CurrentWindow();
            return window != StageDetailWindow && window != ChapterMapWindow && Settled();
        };
        StepUntil(engine, launched, maxFrames);
        if (!launched())
            return MakeError("the challenge of stage " + stage + " did not open the battle launcher \"" +
                             std::string(LauncherWindow) + "\" (current window \"" + EscapedText(CurrentWindow()) +
                             "\")");
        // A won stage tells its closing story first: the step skips it as a player taps "skip".
        int32_t storiesSkipped = 0;
        const auto ended = [&]
        {
            if (SkipShownStory())
                ++storiesSkipped;
            return result && CurrentWindow().starts_with("ui_win_battleend") && Settled();
        };
        const int32_t frames = StepUntil(engine, ended, within);
        if (!result)
            return MakeError("the battle of stage " + stage + " did not end within " + std::to_string(within) +
                             " frames (current window \"" + EscapedText(CurrentWindow()) + "\")");
        if (!ended())
            return MakeError("the battle of stage " + stage + " ended but no end window opened (current window \"" +
                             EscapedText(CurrentWindow()) + "\")");
        return "battle of stage " + stage +
               (closedOver.empty() ? "" : " (closed over its detail: " + closedOver + ")") + " " +
               (result->isWin ? "won" : "lost") + " with " + std::to_string(result->alivePlayerCnt) + " of " +
               std::to_string(result->playerInfo.size()) + " generals standing after " + std::to_string(frames) +
               " frames" + (storiesSkipped > 0 ? ", its story skipped" : "") + "; end window \"" +
               EscapedText(CurrentWindow()) + "\"";
    }

    Engine& engine;
    RequestLog& requests;
    const PopupLines& popups;
    int32_t maxFrames;
    std::string runMark;                         // what "{run}" in a typed text becomes
    std::size_t popupMark = 0;                   // the toasts and alerts shown before the step the checks check
    std::map<std::string, bool> shownBefore;     // of each path a "gone" after it names: shown as the step began
    std::map<std::string, Vector2> placedBefore; // of each shown path a "moved" after it names: its point then
};
} // namespace

bool SkipShownStory()
{
    ZevUIDialog* dialog = ZevUIDialog::instance();
    if (!dialog || !dialog->isDialoging() || !dialog->clickBack)
        return false;
    dialog->OnSkipZevClick();
    return true;
}

bool RunSessionScript(Engine& engine, RequestLog& requests, const PopupLines& popups, const SessionScript& script,
                      SessionOutput output, std::FILE* out, std::FILE* err)
{
    StepPlayer player(engine, requests, popups, output.maxFrames);
    const RecordedOrigins origins;
    const auto print = [out](const nlohmann::json& object)
    {
        // Escaped as ASCII: a text of the game or the script reaches the terminal without control bytes.
        const std::string line = object.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
        std::fprintf(out, "%s\n", line.c_str());
    };
    for (std::size_t i = 0; i < script.steps.size(); ++i)
    {
        const SessionStep& step = script.steps[i];
        auto line = player.Play(step, std::span(script.steps).subspan(i + 1));
        if (!line)
        {
            std::fprintf(err, "zev: session: %s failed: %s\n", StepName(i, step.text).c_str(),
                         line.error().message.c_str());
            if (output.json)
                print({{"step", i + 1},
                       {"action", ActionName(step.kind)},
                       {"ok", false},
                       {"error", line.error().message}});
            return false;
        }
        if (output.json)
        {
            nlohmann::json object = {{"step", i + 1}, {"action", ActionName(step.kind)}, {"ok", true}, {"line", *line}};
            if (!player.shown.is_null())
            {
                object["window"] = step.target;
                object["widgets"] = player.shown;
                object["widgetsNotListed"] = player.shownMore;
            }
            print(object);
            continue;
        }
        std::fprintf(out, "zev: session: step %zu: %s\n", i + 1, line->c_str());
        if (!player.shown.is_null())
            for (const auto& widget : player.shown)
                std::fprintf(out, "zev: session:   %s\n", WidgetLine(widget).c_str());
    }
    if (output.json)
        print({{"played", script.steps.size()}});
    else
        std::fprintf(out, "zev: session: %zu steps played\n", script.steps.size());
    return true;
}
} // namespace zev
