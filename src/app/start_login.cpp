/*
 * Drives the start window from program code until it holds an accepted login or a reason for
 * failure can be printed. Both entry points bind a WarningNote, open the window, then step the
 * engine under a predicate that holds on success as well as on failure, so the outcome is sorted
 * out after the wait. A mark in the request log, set before the awaited exchange, keeps earlier
 * failures from counting as this one's. The window is held by handle and tested again after
 * stepping, because it may go away while frames run.
 */
#include "app/start_login.h"

#include "app/failure_text.h"
#include "app/request_log.h"
#include "app/stepping.h"
#include "boot/init_manager.h"
#include "boot/start/start_zev_ui_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "engine/template.h"
#include "engine/ui/input.h"
#include "engine/ui/panel.h"
#include "engine/world.h"
#include "gamedata/prefs/local_prefs.h"
#include "protocol/alert_hooks.h"
#include "protocol/messages/login.h"
#include "protocol/requests/account.h"
#include "protocol/requests/login.h"
#include "protocol/transport/http_behaviour.h"
#include "resources/object_cache.h"
#include "ui/ui_controller.h"

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zev
{
namespace
{
// Without a game scene set-up nothing ends the initialisation: while these waits step, it counts as over at once.
bool StepBooted(Engine& engine, const std::function<bool()>& done, int maxFrames)
{
    const auto doneOrBootOver = [&]
    {
        // Asked before the boot is looked at, so a condition already met leaves the initialisation
        // untouched.
        if (done())
            return true;
        // The instance is fetched on each call and may be null. Setting the flag does not end the
        // wait: the lambda still reports false, and stepping goes on until done itself holds.
        if (InitManager* boot = InitManager::instance(); boot && boot->end() == BootEnd::NoGameSetUp)
            boot->SetBInitOver(true);
        return false;
    };
    StepUntil(engine, doneOrBootOver, maxFrames);
    // The frame count cannot tell the outcome: with maxFrames 300, a condition met by the 300th
    // frame and one never met both give 300, and a stall past the reply bound gives fewer without
    // an answer. So done is asked once more.
    return done();
}

// Tries three sources in turn: a window already shown, the object cache, then the packaged
// template. Null means that the template could not be read or parsed.
startZevUIManager* OpenWindow(Engine& engine)
{
    if (startZevUIManager* window = ShownStartWindow(engine))
        return window;
    GameObject* made = nullptr;
    if (ObjectCache* cache = ObjectCache::instance(); cache && cache->IsCached("ui_win_start"))
        made = cache->CreateObject("ui_win_start");
    if (!made)
    {
        // Until the boot chain loads the packs, the window comes from its template's source under res/.
        const auto text = Fs::ReadAllText(Paths::Packaged() / "packs/ui_windows/ui_win_start.json");
        // A missing file becomes an error Result too, so one test below covers both it and text
        // that does not parse.
        auto tpl = text ? Template::FromJson(*text, "ui_win_start")
                        : Result<std::shared_ptr<const Template>>(MakeError("no template ui_win_start"));
        if (!tpl)
            return nullptr;
        made = &engine.world().Instantiate(**tpl);
    }
    // The component is added when the object came without one, so from here on the result is never
    // null.
    auto* window = made->GetComponent<startZevUIManager>();
    return window ? window : &made->AddComponent<startZevUIManager>();
}

/// The start window, opened; none, said on err, when it could not be.
Handle<startZevUIManager> OpenWindow(Engine& engine, std::FILE* err)
{
    // Picks the one-argument overload above; this is no recursion.
    if (startZevUIManager* window = OpenWindow(engine))
        return Handle<startZevUIManager>(*window);
    std::fprintf(err, "zev: the start window could not be opened\n");
    return {};
}

// An empty handle counts as not shown, so predicates may ask without testing the handle first.
bool Shown(const Handle<ui::Panel>& panel)
{
    return panel && panel->gameObject().activeInHierarchy();
}

bool Shown(const Handle<GameObject>& object)
{
    return object && object->activeInHierarchy();
}

// The field is emptied first, so earlier text cannot mix with the new. An empty handle is passed
// over silently.
void Type(const Handle<ui::Input>& input, const std::string& text)
{
    if (ui::Input* field = input.Get())
    {
        field->SetValue("");
        field->TypeText(text);
    }
}
/// Takes the warnings the start window shows, as text, for as long as it lives, and confirms each as a player would:
/// the login step says the warning instead of waiting for a tap on it. The former binding goes back after.
class WarningNote final
{
public:
    // Keeps a reference to the caller's string, which must outlive this object. The former binding
    // is saved in the initialiser, before the body replaces it.
    explicit WarningNote(std::string& warning) : windows(AlertHooks::showWarning)
    {
        AlertHooks::showWarning =
            [&warning](const Text&, const Text& content, const Text&, std::function<void()> onSure, bool)
        {
            // Stored before onSure runs: if that callback raises another warning, the later text
            // is the one kept.
            warning = content.str();
            if (onSure)
                onSure();
        };
    }
    ~WarningNote() { AlertHooks::showWarning = std::move(windows); }
    // A copy would put the former binding back a second time, at the end of its own life.
    WarningNote(const WarningNote&) = delete;
    WarningNote& operator=(const WarningNote&) = delete;

private:
    decltype(AlertHooks::showWarning) windows;
};

// Only a player may give his real name: the program's own road stops at the form.
constexpr std::string_view RealNameAsked =
    "the server asks for the account's real-name registration, which only a player fills in (a session whose "
    "\"start\" is \"startWindow\" does it by its steps)";
} // namespace

startZevUIManager* ShownStartWindow(Engine& engine)
{
    // By name, not as the current window: the server's notice opens over the start window, and in review mode
    // the start window goes by the first window's name.
    const UIController* windows = UIController::instance();
    // With MainWindow "ui_win_strategy" two names are tried, "ui_win_start" first; when it is
    // null, empty or "ui_win_start" itself, only one is.
    std::vector<std::string> names{"ui_win_start"};
    if (windows && !windows->MainWindow.IsNullOrEmpty() && windows->MainWindow.view() != "ui_win_start")
        names.push_back(windows->MainWindow.str());
    // An object awaiting destruction can still be found by name, so it is skipped, as is one
    // without the component.
    for (const std::string& name : names)
        if (GameObject* shown = engine.world().Find(name); shown && !shown->IsPendingDestroy())
            if (auto* window = shown->GetComponent<startZevUIManager>())
                return window;
    // Last resort: the cast gives null when the current window is of another type.
    UIManager* current = windows ? windows->uiManager.Get() : nullptr;
    return current && !current->gameObject().IsPendingDestroy() ? dynamic_cast<startZevUIManager*>(current) : nullptr;
}

Ref<UserLoginResponse> LogInThroughStartWindow(Engine& engine, const RequestLog& requests, const std::string& account,
                                               int maxFrames, std::FILE* out, std::FILE* err)
{
    // Declared before the note, hence destroyed after it: the hook never writes to a dead string.
    // The note in turn precedes OpenWindow, so warnings raised while opening are caught.
    std::string warning;
    const WarningNote noted(warning);

    const Handle<startZevUIManager> handle = OpenWindow(engine, err);
    if (!handle)
        return nullptr;
    const std::size_t mark = requests.Mark();
    const auto refused = [&] { return requests.FailureSince(mark, {Requests::NewUserLogin.name}); };
    // The handle test comes first because the later terms read through it. A login counts only
    // once no request is in flight.
    const auto answered = [&]
    {
        return !handle || !warning.empty() || !refused().empty() || Shown(handle->loginPanel) ||
               Shown(handle->realNameWindow) ||
               (handle->_x && handle->zone && handle->zone->activeInHierarchy() &&
                !HttpBehaviour::instance()->IsRequestInFlight());
    };
    const bool ended = StepBooted(engine, answered, 3 * maxFrames);
    // The wait also ends on failures, so each is ruled out here. A shown loginPanel is not: with
    // _x set, the login stands.
    if (ended && handle && handle->_x && warning.empty() && refused().empty() && !Shown(handle->realNameWindow))
    {
        std::fprintf(out, "zev: start window: logged in by itself with the remembered account %s\n",
                     EscapedText(account).c_str());
        return handle->_x;
    }
    // The first match wins: a refusal outranks a warning raised beside it. A vanished window ends
    // the wait, so it never reads "no answer".
    const std::string why = !refused().empty() ? refused()
                            : !warning.empty() ? EscapedText(warning)
                            : !ended           ? std::string("no answer")
                            : handle && Shown(handle->realNameWindow) ? std::string(RealNameAsked)
                            : handle && Shown(handle->loginPanel)
                                ? std::string("the start window asked for the account and password: the remembered "
                                              "credentials did not log in")
                                : std::string("the start window is gone");
    std::fprintf(err, "zev: logging in as %s failed: %s\n", EscapedText(account).c_str(), why.c_str());
    return nullptr;
}

Ref<UserLoginResponse> RegisterThroughStartWindow(Engine& engine, const RequestLog& requests,
                                                  const std::string& account, const std::string& password,
                                                  int maxFrames, std::FILE* out, std::FILE* err)
{
    // Each run registers a new account: no automatic login of an account an earlier run remembered.
    LocalPrefs::SetBool("IsLogin", false);
    std::string warning;
    const WarningNote noted(warning);

    const Handle<startZevUIManager> handle = OpenWindow(engine, err);
    if (!handle)
        return nullptr;
    if (!StepBooted(
            engine, [&] { return !handle || Shown(handle->loginPanel) || !warning.empty(); }, maxFrames) ||
        !handle)
    {
        // A wait that ran out has no warning, so the trailing text can only follow "it is gone".
        std::fprintf(err, "zev: the start window offered no login (%s)%s%s\n",
                     !handle                ? "it is gone"
                     : !handle->connectDone ? "still connecting"
                     : handle->isConnect    ? "connected"
                                            : "not connected",
                     warning.empty() ? "" : ": ", EscapedText(warning).c_str());
        return nullptr;
    }
    std::fprintf(out, "zev: start window: the account panel is shown; registering %s\n", account.c_str());
    // Marked after connecting and before the clicks, so only what follows from registering can
    // count as refused.
    const std::size_t mark = requests.Mark();
    const auto refused = [&] {
        return requests.FailureSince(mark, {Requests::NewRegister.name, Requests::NewUserLogin.name});
    };
    // Handlers are called by name, with an empty object as argument. The three fields are filled
    // between the two clicks, so the second finds the text in place.
    handle->Invoke(Variant(Handle<GameObject>()), Text("OnRegisterZevClick"));
    Type(handle->rAccount, account);
    Type(handle->rPassword, password);
    Type(handle->repassword, password);
    handle->Invoke(Variant(Handle<GameObject>()), Text("OnRegBtnZevClick"));
    // Unlike the login wait, loginPanel is no ending here: it may be on show already and would
    // stop the wait at once.
    const auto answered = [&]
    {
        return !handle || !warning.empty() || !refused().empty() || Shown(handle->realNameWindow) ||
               (handle->_x && handle->zone && handle->zone->activeInHierarchy() &&
                !HttpBehaviour::instance()->IsRequestInFlight());
    };
    if (!StepBooted(engine, answered, 3 * maxFrames) || !handle || !warning.empty() || !refused().empty() ||
        Shown(handle->realNameWindow))
    {
        // The last branch covers both a wait that ran out and a window that is gone.
        const std::string why = !refused().empty() ? refused()
                                : !warning.empty() ? EscapedText(warning)
                                : handle && Shown(handle->realNameWindow) ? std::string(RealNameAsked)
                                                                          : std::string("no answer");
        std::fprintf(err, "zev: registering %s failed: %s\n", account.c_str(), why.c_str());
        return nullptr;
    }
    // Never null: with every failure ruled out, the wait can only have ended on the term that
    // requires _x.
    return handle->_x;
}
} // namespace zev
