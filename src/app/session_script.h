#pragma once

#include "engine/base/result.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zev
{
class Engine;
class PopupLines;
class RequestLog;

/// One step of a session script, as written in its JSON object (one action key, and "within" where it bounds a wait).
struct SessionStep
{
    enum class Kind
    {
        Tap, ///< "tap": the widget at a path ("ui_win_main/bottomwindow/bottom/buttons/Package"); "name[N]" after
             ///< the first name: the N-th shown child of that name (one of a list's rows)
        WaitFrames,  ///< "waitFrames": N frames
        WaitSeconds, ///< "waitSeconds": S seconds of game time
        Expect,      ///< "expect": a window by name, open within "within" frames
        Close,       ///< "close": the window by name, which must be the current one
        Battle,      ///< "battle": {"daguan", "xiaoguan"}: the stage through the launcher, until its end window
        Page,        ///< "page": "<window>/<page>": a page inside an open window shown within "within" frames
        Show,        ///< "show": a window by name, which must be open: its shown widgets printed
        Type,        ///< "type": the input at a path, its text replaced by "text" as a player types it
        Place,       ///< "place": a general's row ("name[=TEXT]" in its path) tapped into the formation: the
                     ///< "slot" must then show TEXT
        DevState,    ///< "devState": an object of sample state the development server sets for the player
        ScrollTo,    ///< "scrollTo": the list that holds a "name[=TEXT]" row scrolled, as a player drags it, until
                     ///< the row shows
        Focus,       ///< "focus": the program gains (true) or loses (false) the focus, as when the player comes back
                     ///< from another program's screen (the payment platform's)
        NewNameIfTaken, ///< "newNameIfTaken": after the naming window's confirm, while the alert says the name is
                        ///< taken, the alert closed, another name drawn and confirmed, until the window leaves
        Toast,          ///< "toast": a toast reading the text, shown since the step it checks began or within
                        ///< "within" frames
        Alert,          ///< "alert": the same of an alert, read as its line says it ("TITLE: CONTENT")
        Gone,           ///< "gone": the window, or the widget at the path, shown when the step it checks began,
                        ///< is no longer shown within "within" frames
        Toggled,        ///< "toggled": the toggle at the path shows its mark ("on": true) or not ("on": false)
                        ///< within "within" frames
        Moved,          ///< "moved": the widget at the path, shown when the step it checks began, stands at another
                        ///< point of the screen within "within" frames (a panel slid out or in)
    };
    Kind kind = Kind::WaitFrames;
    std::string target; ///< the path or the window's name; of Page, the window's name; of Toast and Alert, the text
    std::string page;   ///< of Page: the page object's name; of Place: the slot's path; of Type: the text typed
    int32_t frames = 0; ///< of WaitFrames; the bound of Expect and Battle (0: the run's own bound)
    double seconds = 0; ///< of WaitSeconds
    int32_t daguan = 0;
    int32_t xiaoguan = 0;
    std::string text;  ///< the step as written, for messages
    std::string state; ///< of DevState: the object as JSON text, as the request carries it
    bool hasFocus = true; ///< of Focus
    bool on = false;      ///< of Toggled: the mark it must show
    bool isPrivate = false; ///< of Type: the text is personal (a real name, an identity number): no line shows it
    /// The requests the step expects the server to refuse, each with its code; any other refusal fails the step.
    std::vector<std::pair<std::string, int32_t>> refused;
};

/// What the script's "server" object asks of the in-process development server: the role this run creates
/// starts developed, as the server stores it for a player who earned it.
struct SessionServer
{
    int32_t newRoleLevel = 1;
    int32_t stagesPassed = 0; ///< campaign stages counted as passed, in campaign order
    int32_t reviewTag = 0;    ///< the first connect's review tag; not 0: the review-mode first window
    bool testMode = false;    ///< the first connect says the build is in test mode (the audit language)
    bool realName = false;    ///< each login asks the account for its real-name registration
};

/// Where the script's "start" puts its first step. Past the main city the program stops where the steps begin: the
/// steps walk the rest of the way in, and the run ends with them.
enum class SessionStart
{
    MainCity,    ///< "mainCity" (the default): the main city of the role the run created, named and synced
    StartWindow, ///< "startWindow": the start window the boot opened, before any login (the steps log in)
    Prologue,    ///< "prologue": the prologue of the new role the run created, which the in-process server asks for
};

struct SessionScript
{
    std::vector<SessionStep> steps;
    std::optional<SessionServer> server; ///< none: a fresh role
    SessionStart start = SessionStart::MainCity;
};

/// The longest any wait of a session runs: an hour of frames at 30 a second. A step's "within", "waitFrames" and
/// the run's own bound stay below it, "waitSeconds" below an hour of game time.
inline constexpr int32_t MaxSessionFrames = 108000;
/// Arrays and objects of a script nest no deeper: a script is a list of flat steps.
inline constexpr int32_t MaxSessionNesting = 16;

/// One segment of a tap's path: a name, and of "name[N]" the N-th (from 1) shown child of that name; of
/// "name[=TEXT]" the first shown child of that name with a shown label reading TEXT (a list's row by its content).
struct PathSegment
{
    std::string_view name;
    int32_t nth = 0;        ///< 0: no index written
    std::string_view shows; ///< of "name[=TEXT]": TEXT; empty otherwise
};
/// The words a script is written in, as its reader takes them: the action keys of a step (one each), the keys
/// beside an action, the script's own keys, the names "start" takes and the keys of "server".
[[nodiscard]] std::span<const std::string_view> SessionActionKeys();
[[nodiscard]] std::span<const std::string_view> SessionStepKeys();
[[nodiscard]] std::span<const std::string_view> SessionScriptKeys();
[[nodiscard]] std::span<const std::string_view> SessionStartNames();
[[nodiscard]] std::span<const std::string_view> SessionServerKeys();

/// The segments of a tap's path; an error naming the segment that is no name nor "name[N]" nor "name[=TEXT]".
/// TEXT runs to the first "]" that ends the path or stands before a "/", so it may hold a "/".
[[nodiscard]] Result<std::vector<PathSegment>> SplitPath(std::string_view path);

/// Reads {"server": {...}, "start": "...", "steps": [...]}; an error that names the step (its index from 1 and its
/// text) and what is wrong with it. A text nested deeper than MaxSessionNesting is refused before it is parsed.
[[nodiscard]] Result<SessionScript> ParseSessionScript(std::string_view json);
/// The script of a file; an error naming the file.
[[nodiscard]] Result<SessionScript> ReadSessionScript(const std::filesystem::path& file);
/// "step N (TEXT)": how an error names the step of that index (from 0) and text.
[[nodiscard]] std::string StepName(std::size_t index, const std::string& text);

/// How a session is played and said.
struct SessionOutput
{
    int32_t maxFrames = MaxSessionFrames; ///< bounds every wait a step does not bound itself (at most MaxSessionFrames)
    bool json = false;                    ///< each step's line as one JSON object
};

/// Plays the steps on the running program, one line each on `out` ("zev: session: step N: ..."): what opened, the
/// requests sent meanwhile with their status, the battle's result; a show step adds a line per shown widget. With
/// output.json each step is one JSON object on one line instead. A step that cannot be done (an unknown widget, a
/// window that does not open in time, a tap that something else takes) stops the run with one line on `err` naming
/// the step (and, with json, its object on `out`); false then. `popups` records the toasts and alerts shown, which
/// the toast and alert steps read. Main thread.
[[nodiscard]] bool RunSessionScript(Engine& engine, RequestLog& requests, const PopupLines& popups,
                                    const SessionScript& script, SessionOutput output, std::FILE* out, std::FILE* err);

/// Ends the story the shipped dialogue shows as a player's tap on its skip does (a battle step skips a stage's stories
/// so); whether one was showing and waiting for a tap.
bool SkipShownStory();
} // namespace zev
