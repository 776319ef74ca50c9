#include "app/zone_entry.h"

#include "api/facade_warning_hooks.h"
#include "api/generals/generals_api.h"
#include "api/zev_http_wrapper.h"
#include "app/failure_text.h"
#include "app/request_log.h"
#include "app/start_login.h"
#include "app/stepping.h"
#include "boot/start/nickname_zev_ui_manager.h"
#include "boot/start/prologue_zev_ui_manager.h"
#include "boot/start/start_zev_ui_manager.h"
#include "boot/start/zone_hooks.h"
#include "city/main/main_city_summary.h"
#include "city/main/main_zev_ui_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/prefs/prefs_store.h"
#include "engine/ui/label.h"
#include "engine/world.h"
#include "protocol/alert_hooks.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/zone.h"
#include "protocol/requests/main_data.h"
#include "protocol/requests/signin.h"
#include "protocol/requests/zone.h"
#include "protocol/transport/http_behaviour.h"
#include "ui/ui_controller.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

namespace zev
{
namespace
{
/// The windows' warnings, kept as text while it lives. The facade's warnings tell of its requests' failures, which
/// the request log says by name: they are confirmed as a player would, and the step goes on.
class WarningCatcher final
{
public:
    WarningCatcher()
        : windows(AlertHooks::showWarning), transport(AlertHooks::offerWarning),
          facade(FacadeWarningHooks::ShowWarning)
    {
        AlertHooks::showWarning =
            [this](const Text&, const Text& content, const Text&, std::function<void()> press, bool)
        {
            text = content.str();
            offered = std::move(press);
        };
        AlertHooks::offerWarning = [this](const Text&, const Text& content, const Text&, std::function<void()> press)
        {
            text = content.str();
            offered = std::move(press);
            return true;
        };
        FacadeWarningHooks::ShowWarning = [](const Text&, const Text&, const Text&, std::function<void()> onSure)
        {
            if (onSure)
                onSure();
        };
    }
    ~WarningCatcher()
    {
        AlertHooks::showWarning = std::move(windows);
        AlertHooks::offerWarning = std::move(transport);
        FacadeWarningHooks::ShowWarning = std::move(facade);
    }
    WarningCatcher(const WarningCatcher&) = delete;
    WarningCatcher& operator=(const WarningCatcher&) = delete;

    std::string text;
    std::function<void()> offered; // what the warning's button does (the transport's retry of a lost reply)

private:
    decltype(AlertHooks::showWarning) windows;
    decltype(AlertHooks::offerWarning) transport;
    decltype(FacadeWarningHooks::ShowWarning) facade;
};

/// The named request's failure after the mark when its reply was lost on the way (a transport code below the
/// server's 900 range), as the request log says it; empty otherwise.
std::string LostReply(const RequestLog& requests, std::size_t mark, std::string_view name)
{
    for (const RequestLog::Refusal& refusal : requests.RefusalsSince(mark))
        if (refusal.name == name && refusal.code < 900)
            return refusal.said;
    return {};
}

bool Settled()
{
    const HttpBehaviour* http = HttpBehaviour::instance();
    const UIController* windows = UIController::instance();
    return (!http || !http->IsRequestInFlight()) && (!windows || !windows->IsShowingWindow());
}

std::string CurrentWindow()
{
    const UIController* windows = UIController::instance();
    return windows ? windows->currentWindow.str() : std::string();
}

/// The start window is the current one, under whichever name it was opened.
bool StartWindowCurrent()
{
    const UIController* windows = UIController::instance();
    return windows && dynamic_cast<const startZevUIManager*>(windows->uiManager.Get()) != nullptr;
}

/// Every general of the formation that the player holds stands in the main city: one the player does not hold is
/// never placed.
bool GeneralsPlaced(const mainZevUIManager& screen)
{
    const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!screen.resp || !screen.resp->formation || !facade)
        return true;
    for (const Text& name : screen.resp->formation->wuJiangs)
    {
        if (name.IsNullOrEmpty() || !ZevGetWuJiang(*facade, name))
            continue;
        const auto placed = screen.showWuJiangs.find(name.str());
        if (placed == screen.showWuJiangs.end() || !placed->second)
            return false;
    }
    return true;
}

/// The window the zone's hooks last led to, where NoteZoneWindows bound them.
std::string& NotedWindow()
{
    static std::string noted;
    return noted;
}

nicknameZevUIManager* NamingWindow(Engine& engine)
{
    GameObject* shown = engine.world().Find("ui_win_nickname");
    return shown && !shown->IsPendingDestroy() ? shown->GetComponent<nicknameZevUIManager>() : nullptr;
}
} // namespace

void NoteZoneWindows()
{
    NotedWindow().clear();
    ZoneHooks::openWindow = [](const Text& name, const std::vector<Text>&) { NotedWindow() = name.str(); };
    ZoneHooks::resetMain = [](const Text& name, bool) { NotedWindow() = name.str(); };
}

std::optional<std::string> EnterZoneThroughStartWindow(Engine& engine, RequestLog& requests, int maxFrames,
                                                       std::FILE* out, std::FILE* err)
{
    startZevUIManager* window = ShownStartWindow(engine);
    const std::string startName = window ? window->gameObject().name : std::string();
    if (!window || window->curZoneIndex < 0)
    {
        std::fprintf(err, "zev: no zone to enter\n");
        return std::nullopt;
    }
    WarningCatcher warning;
    const bool managed = UIController::instance() != nullptr;
    NotedWindow().clear();

    // The start window opens the server's notice over itself; a player closes it before entering.
    StepUntil(engine, Settled, maxFrames);
    if (GameObject* notice = engine.world().Find("ui_win_notice");
        managed && notice && CurrentWindow() == "ui_win_notice")
    {
        std::fprintf(out, "zev: start window: the server's notice is shown; closing it\n");
        UIController::instance()->ReturnBack(Handle<GameObject>(*notice), nullptr);
        StepUntil(
            engine, [&startName] { return CurrentWindow() == startName && Settled(); }, maxFrames);
    }
    if (Prefs::GetInt(window->privacyKey.view(), 0) == 0)
        window->Invoke(Variant(Handle<GameObject>()), Text("OnselectBtnZevClick"));
    const std::string zone = EscapedText(window->currentZone.str());
    const std::string name = EscapedText(window->curZoneName.str());
    const std::size_t mark = requests.Mark();
    const auto refused = [&]
    {
        return requests.FailureSince(
            mark, {Requests::DoChooseZone.name, Requests::EnterCreateRole.name, Requests::CheckGuide.name});
    };
    window->Invoke(Variant(Handle<GameObject>()), Text("OngotoGameZevClick"));
    const auto next = [&]
    {
        if (!managed)
            return NotedWindow();
        const std::string current = CurrentWindow();
        return current != startName && Settled() ? current : std::string();
    };
    StepUntil(
        engine, [&] { return !next().empty() || !warning.text.empty() || !refused().empty(); }, maxFrames);
    requests.PrintSideFailures(
        out, {Requests::DoChooseZone.name, Requests::EnterCreateRole.name, Requests::CheckGuide.name});
    if (next().empty())
    {
        const std::string why = !refused().empty()      ? refused()
                                : !warning.text.empty() ? EscapedText(warning.text)
                                                        : std::string("no answer");
        std::fprintf(err, "zev: entering zone %s failed: %s\n", zone.c_str(), why.c_str());
        return std::nullopt;
    }
    const HttpBehaviour* http = HttpBehaviour::instance();
    std::fprintf(out, "zev: entered zone %s (%s) on the zone server %s; next window \"%s\"\n", zone.c_str(),
                 name.c_str(), http ? EscapedText(http->ServerURL().str()).c_str() : "?", EscapedText(next()).c_str());
    return next();
}

bool SkipPrologueToNamingWindow(Engine& engine, int maxFrames, std::FILE* out, std::FILE* err)
{
    const auto prologue = [&engine]() -> prologueZevUIManager*
    {
        GameObject* shown = engine.world().Find("ui_win_prologue");
        return shown && !shown->IsPendingDestroy() ? shown->GetComponent<prologueZevUIManager>() : nullptr;
    };
    StepUntil(engine, Settled, maxFrames);
    prologueZevUIManager* window = prologue();
    if (!window)
    {
        std::fprintf(err, "zev: the prologue window is not open (current window \"%s\")\n",
                     EscapedText(CurrentWindow()).c_str());
        return false;
    }
    std::fprintf(out, "zev: prologue: shown; skipping it\n");
    window->Invoke(Variant(Handle<GameObject>()), Text("OnSkipBtnZevClick"));
    const auto naming = [&engine] { return NamingWindow(engine) && CurrentWindow() == "ui_win_nickname" && Settled(); };
    StepUntil(engine, naming, maxFrames);
    if (!naming())
    {
        std::fprintf(err, "zev: the prologue did not lead to the naming window (current window \"%s\")\n",
                     EscapedText(CurrentWindow()).c_str());
        return false;
    }
    std::fprintf(out, "zev: prologue: skipped; naming window \"ui_win_nickname\"\n");
    return true;
}

std::optional<std::string> NameRoleThroughNamingWindow(Engine& engine, RequestLog& requests,
                                                       const std::string& fallback, int maxFrames, std::FILE* out,
                                                       std::FILE* err)
{
    WarningCatcher warning;
    const auto ready = [&]
    {
        const nicknameZevUIManager* window = NamingWindow(engine);
        return !warning.text.empty() || (window && window->label && !window->label->text().empty() && Settled());
    };
    StepUntil(engine, ready, maxFrames);
    if (!ready() || !warning.text.empty())
    {
        std::fprintf(err, "zev: the naming window proposed no name: %s\n",
                     warning.text.empty() ? "no answer" : EscapedText(warning.text).c_str());
        return std::nullopt;
    }
    // A name another role of the zone holds is answered with a warning: the window proposes another.
    constexpr int Tries = 8;
    std::string refusal; // of the last try
    for (int attempt = 0; attempt <= Tries; ++attempt)
    {
        nicknameZevUIManager* window = NamingWindow(engine);
        if (!window)
            break;
        if (attempt == Tries)
            window->label->SetText(fallback);
        else if (attempt > 0)
            window->Invoke(Variant(Handle<GameObject>()), Text("OnRandomNickNameZevClick"));
        const std::string name = window->label->text();
        std::fprintf(out, "zev: naming window: confirming the name \"%s\"\n", name.c_str());
        warning.text.clear();
        warning.offered = {};
        std::size_t mark = requests.Mark();
        const auto refused = [&] { return requests.FailureSince(mark, {Requests::ConfirmNickName.name}); };
        // A failed guide check sends the named role back to the zone choice, not home.
        const auto guideFailed = [&] { return requests.FailureSince(mark, {Requests::CheckGuide.name}); };
        window->Invoke(Variant(Handle<GameObject>()), Text("OnConfirmNickNameZevClick"));
        // Kept as the naming reply gave it: the main city's main sync that follows copies the server's own.
        std::string regTime;
        const auto answered = [&]
        {
            if (const ZevHttpWrapper* facade = ZevHttpWrapper::instance(); facade && regTime.empty())
                regTime = facade->PlayerFields().RegTime.str();
            return !warning.text.empty() ||
                   (!NamingWindow(engine) && (!StartWindowCurrent() || !guideFailed().empty()) && Settled());
        };
        StepUntil(engine, answered, maxFrames);
        // A reply lost on the way (none in time, empty, cut short) leaves the transport offering to send the request
        // again, and nothing else is sent until the offer is taken: its retry is pressed once, as a player would.
        // The server may have taken the name already; the retry is answered as that first time.
        if (const std::string lost = LostReply(requests, mark, Requests::ConfirmNickName.name);
            !lost.empty() && warning.offered)
        {
            std::fprintf(out, "zev: naming window: \"%s\": %s; pressing the warning's retry\n", name.c_str(),
                         lost.c_str());
            const std::function<void()> retry = std::move(warning.offered);
            warning.text.clear();
            warning.offered = {};
            mark = requests.Mark();
            retry();
            StepUntil(engine, answered, maxFrames);
            if (const std::string again = LostReply(requests, mark, Requests::ConfirmNickName.name); !again.empty())
            {
                std::fprintf(err, "zev: the role was not named: %s, again after the retry\n", again.c_str());
                return std::nullopt;
            }
        }
        if (const std::string guide = guideFailed(); refused().empty() && !guide.empty())
        {
            std::fprintf(err,
                         "zev: role \"%s\" named, but the guide check failed: %s; the naming window went back to "
                         "the zone choice\n",
                         name.c_str(), guide.c_str());
            return std::nullopt;
        }
        // The home window that a named role opens asks for the main data: its failure is not the name's.
        if (const std::string mainData = requests.FailureSince(mark, {Requests::SyncMainInfo.name});
            refused().empty() && !mainData.empty())
        {
            std::fprintf(err, "zev: role \"%s\" named, but the main city's main data failed: %s\n", name.c_str(),
                         mainData.c_str());
            return std::nullopt;
        }
        requests.PrintSideFailures(out, {Requests::ConfirmNickName.name});
        refusal = !refused().empty() ? refused() : EscapedText(warning.text);
        if (!refusal.empty())
        {
            std::fprintf(out, "zev: naming window: \"%s\" refused: %s\n", name.c_str(), refusal.c_str());
            continue;
        }
        if (NamingWindow(engine))
            break;
        std::fprintf(out, "zev: role \"%s\" created (%s); home window \"%s\"\n", name.c_str(),
                     regTime.empty() ? "the naming reply gave no registration time"
                                     : ("registered at " + EscapedText(regTime)).c_str(),
                     EscapedText(CurrentWindow()).c_str());
        return name;
    }
    std::fprintf(err, "zev: the role was not named: %s\n", refusal.empty() ? "no answer" : refusal.c_str());
    return std::nullopt;
}

void ReportMainCity(Engine& engine, RequestLog& requests, int maxFrames, std::FILE* out)
{
    const auto screenOf = [&engine]() -> const mainZevUIManager*
    {
        GameObject* home = engine.world().Find("ui_win_main");
        return home && !home->IsPendingDestroy() ? home->GetComponent<mainZevUIManager>() : nullptr;
    };
    // The generals stand once their models are loaded, frames after the requests and the window settled.
    const auto reported = [&] { return Settled() && (!screenOf() || GeneralsPlaced(*screenOf())); };
    StepUntil(engine, reported, maxFrames);
    requests.PrintSideFailures(out, {});
    const mainZevUIManager* screen = screenOf();
    if (!screen)
        return;
    const std::string summary = DescribeMainCity(*screen);
    std::size_t from = 0;
    while (from < summary.size())
    {
        const std::size_t end = std::min(summary.find('\n', from), summary.size());
        std::fprintf(out, "zev: main city: %s\n", EscapedText(summary.substr(from, end - from)).c_str());
        from = end + 1;
    }
}
} // namespace zev
