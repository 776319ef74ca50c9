#include "app/app.h"

#include "api/zev_http_wrapper.h"
#include "app/composition.h"
#include "app/failure_text.h"
#include "app/log_lines.h"
#include "app/request_log.h"
#include "app/session_script.h"
#include "app/start_login.h"
#include "app/zone_entry.h"
#include "boot/boot_scenes.h"
#include "boot/init_manager.h"
#include "chat/net/chat_manager.h"
#include "core/crypto/session_keys.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/settings.h"
#include "core/sys_delegate.h"
#include "devserver/city/main_data_sample.h"
#include "devserver/server/dev_server.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "engine/platform/system_info.h"
#include "engine/scene.h"
#include "engine/world.h"
#include "gamedata/prefs/local_prefs.h"
#include "protocol/messages/envelope.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/shared_records.h"
#include "protocol/transport/http_behaviour.h"
#include "protocol/transport/www_adapter.h"
#include "resources/update/up_tips.h"
#include "scripting/descriptor_sets.h"
#include "scripting/lua_helper.h"
#include "scripting/lua_state.h"
#include "ui/popups/zev_alert_view.h"
#include "ui/ui_controller.h"
#include "ui/zev_loading.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <lua.hpp>
#include <map>
#include <memory>
#include <string>
#include <system_error>
#include <thread>

namespace zev
{
namespace
{
// A session id is a bearer secret: only its start is shown.
std::string Masked(const Text& secret)
{
    const std::string& s = secret.str();
    if (s.size() <= 8)
        return std::string(s.size(), '*');
    return s.substr(0, 8) + "... (" + std::to_string(s.size()) + " characters)";
}

std::string RandomHex()
{
    auto n = SecureSessionNumber();
    char text[16];
    std::snprintf(text, sizeof text, "%08x", n ? static_cast<unsigned>(n.value()) : 0u);
    return text;
}

// Text from the server as it may be printed: escapes instead of control characters.
std::string Shown(const Text& text)
{
    return EscapedText(text.str());
}

/// The frames a step may take, from the request time-out: bounded, so that a time-out at the top of its range
/// neither overflows nor, tripled for the slower steps, wraps.
int StepFrames()
{
    constexpr int MostFrames = std::numeric_limits<int>::max() / 4;
    return static_cast<int>(
        std::min((static_cast<double>(HttpBehaviour::TIME_OUT_SEC()) + 2) * 30, static_cast<double>(MostFrames)));
}

// Until the boot chain loads the packs, the host reads the script pack's sources under res/ and the
// descriptor sets that the build writes from the field tables, made here the same way.
void UseScriptSources(const std::filesystem::path& res)
{
    using Client::Library::LuaHelper;
    auto schemas = std::make_shared<std::map<std::string, std::string>>();
    LuaHelper::sources() = {[folder = res / "packs" / "lua"](std::string_view name)
                            {
                                // Only inside the script folder, whoever asks.
                                if (!LuaState::IsInsideRoot(name))
                                    return std::vector<uint8_t>{};
                                const auto text = Fs::ReadAllText(folder / (std::string(name) + ".lua"));
                                return text ? std::vector<uint8_t>(text->begin(), text->end()) : std::vector<uint8_t>{};
                            },
                            [schemas](std::string_view name)
                            {
                                if (schemas->empty())
                                    *schemas = DescriptorSetsFromTables();
                                const auto it = schemas->find(std::string(name));
                                return it == schemas->end()
                                           ? std::vector<uint8_t>{}
                                           : std::vector<uint8_t>(it->second.begin(), it->second.end());
                            }};
    // Once the boot chain has loaded the packs, scripts come from them, hot update included.
    LuaHelper::sources().loadLua = LuaHelper::PackedScriptsOr(std::move(LuaHelper::sources().loadLua));
}

// What the sample DataManager recorded, read from the scripts' globals.
std::string DataManagerSummary(Client::Library::LuaHelper& host)
{
    lua_State* L = host.state();
    std::string summary = "DataManager has no summary";
    if (lua_getglobal(L, "DataManager") == LUA_TTABLE)
    {
        if (lua_getfield(L, -1, "summary") == LUA_TSTRING)
            summary = lua_tostring(L, -1);
        lua_pop(L, 1);
        if (lua_getfield(L, -1, "listenersRemoved") == LUA_TNUMBER)
            summary += "; its listeners were reset " + std::to_string(lua_tointeger(L, -1)) + " times";
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    return summary;
}

// Names of the root objects, in creation order, that one of the lists holds.
std::string PresentRoots(Engine& engine, std::initializer_list<std::string_view> names)
{
    std::string shown;
    for (GameObject* root : engine.world().Roots())
        if (!root->IsPendingDestroy() && std::find(names.begin(), names.end(), root->name) != names.end())
            shown += (shown.empty() ? "" : ", ") + root->name;
    return shown;
}

/// Waits for the game scene set-up's shared views and first window, runs the completion as the start window
/// does after its connect, and says what was made. Either not ending in time (packs without the templates) is
/// said on err and the run goes on: the login needs neither.
bool ReportSceneSetUp(Engine& engine, int maxFrames, std::FILE* out, std::FILE* err)
{
    const auto opened = []
    {
        const UIController* windows = UIController::instance();
        return windows && !windows->currentWindow.IsNullOrEmpty() && ZevAlertView::instance() && ZevLoading::instance();
    };
    for (int frame = 0; frame < maxFrames && !opened(); ++frame)
        engine.Step(Engine::DefaultStep);
    if (!opened())
    {
        std::fprintf(err, "zev: the game scene set-up did not open its first window\n");
        return false;
    }
    std::fprintf(out, "zev: scene set-up: %s\n",
                 PresentRoots(engine, {"root", "Before3DUICamera", "After3DUICamera", "UI3DRoot", "ui3DSceneCache",
                                       "UI3DHelper", "httpWrapper", "chatManager", "alertview", "alertviewAudit",
                                       "Loading", "shadow", "couplebackfx"})
                     .c_str());
    std::fprintf(out, "zev: first window \"%s\"\n", UIController::instance()->currentWindow.str().c_str());
    // The start window runs the completion once its connection stands.
    InitManager* boot = InitManager::instance();
    for (int frame = 0; frame < maxFrames && !boot->BInitOver(); ++frame)
        engine.Step(Engine::DefaultStep);
    if (!boot->BInitOver())
    {
        std::fprintf(err, "zev: the game scene completion did not end\n");
        return false;
    }
    std::fprintf(out, "zev: scene completed: %s\n",
                 PresentRoots(engine, {"BattleCam",     "HudTextCamera",    "SysNoticeCam",     "MainSceneLoader",
                                       "levelup",       "HudTextRoot",      "FightHUDInfo",     "Dialog",
                                       "BattleLoading", "topwindow",        "topwindowAudit",   "chatwindow",
                                       "descWindow",    "talentDescWindow", "GoToSingleEffect", "WiseskillDesWindow",
                                       "guide",         "floatView",        "sysnoticeview",    "centerview"})
                     .c_str());
    return true;
}

/// What the boot's steps tell the run: the step reached, and whether the update view's failure prompt came.
struct BootWatch
{
    bool refused = false;
    std::string lastStep;
    std::string refusedAt; // the step whose failure the prompt offered to retry
    std::shared_ptr<int> bus = std::make_shared<int>(0);
};

// No player presses the update view's buttons here: the chain's failure prompt is answered by quitting, with the
// failure said.
void StartBoot(Engine& engine, const std::string& serverUrl, BootWatch& watch, RequestLog& requests, std::FILE* out)
{
    BootSettings settings;
    settings.serverAddress = Text(serverUrl);
    settings.onStep = [&watch, &requests, out](std::string_view step)
    {
        std::fprintf(out, "zev: boot: %.*s\n", static_cast<int>(step.size()), step.data());
        requests.Watch();
        watch.lastStep = step;
        if (step != "CheckLocal")
            return;
        MsgCenter::instance()->Subscribe(MsgDef::Notify_UpTips,
                                         MsgAction::Bind(watch.bus, &watch.refused,
                                                         [&watch](const Variant& info)
                                                         {
                                                             watch.refused = true;
                                                             watch.refusedAt = watch.lastStep;
                                                             if (auto tips = info.AsShared<UpTips>();
                                                                 tips && tips->onFinished)
                                                                 tips->onFinished(false);
                                                         }));
    };
    RegisterBootScenes(engine, std::move(settings));
    engine.scenes().LoadScene(std::string(LogoScene));
}

// Bounded: two exchanges, each within its time-out, and the unpacking of the shipped packs. The unpacking runs on
// worker threads, so the bound is real time: a frame count would end a slow machine's unpacking early, and each
// frame leaves the workers a moment.
void StepBoot(Engine& engine)
{
    const auto booting = [&]
    {
        const InitManager* boot = InitManager::instance();
        return !engine.HasQuit() && (!boot || boot->end() == BootEnd::Running);
    };
    const auto bootDeadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(4 * (HttpBehaviour::TIME_OUT_SEC() + 2));
    while (booting() && std::chrono::steady_clock::now() < bootDeadline)
    {
        engine.Step(Engine::DefaultStep);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

/// Says why the boot did not reach the login, if it did not.
bool BootFailed(const BootWatch& watch, const RequestLog& requests, const std::string& serverUrl, std::FILE* err)
{
    const HttpBehaviour* found = HttpBehaviour::instance();
    const InitManager* boot = InitManager::instance();
    if (watch.refused && watch.refusedAt == "StartGame")
    {
        const std::string checked = requests.FailureOf("CheckResource");
        std::fprintf(err, "zev: the resource update failed: %s\n",
                     checked.empty() ? "the update it announced could not be fetched or unpacked" : checked.c_str());
        return true;
    }
    if (!watch.refused && found && boot && boot->end() != BootEnd::Running && boot->end() != BootEnd::Stopped)
        return false;
    const std::string why = found && !found->curConnectError().IsNullOrEmpty()
                                ? DescribeFailure(found->curConnectError().str())
                            : boot && !boot->stopReason().empty() ? boot->stopReason()
                                                                  : std::string("no answer");
    if (found && (watch.refused || !found->IsServerConnect()))
        std::fprintf(err, "zev: first connect with %s failed: %s\n", serverUrl.c_str(), why.c_str());
    else
        std::fprintf(err, "zev: the boot stopped: %s\n", why.c_str());
    return true;
}

void ReportFirstConnect(const HttpBehaviour& http, std::FILE* out)
{
    const Ref<ConnectServer>& switches = http.curConnect();
    std::fprintf(out, "zev: first connect: session %s, proved by the IV echo: %s\n", Masked(http.cookie).c_str(),
                 http.IsServerConnect() ? "yes" : "no");
    if (switches)
        std::fprintf(out, "zev: server switches: test mode %s, prologue %s, review tag %d, default language \"%s\"\n",
                     switches->isTest ? "on" : "off", switches->hasPrologue ? "on" : "off", switches->submitTag,
                     Shown(switches->defaultLanguage).c_str());
}

void ReportLogin(const std::string& account, const UserLoginResponse& login, std::FILE* out)
{
    std::fprintf(out,
                 "zev: logged in as %s through the start window (new player: %s, player id %s, last zone \"%s\")\n",
                 account.c_str(), login.isNewPlayer ? "yes" : "no", Shown(login.playerId).c_str(),
                 Shown(login.lastZone).c_str());
    std::fprintf(out, "zev: zones offered (%zu):\n", login.zones.Count());
    if (!login.zones.IsNull())
        for (const auto& zone : *login.zones)
            std::fprintf(out, "  %-4s %-12s id %d, status %d, role \"%s\"\n", Shown(zone->name).c_str(),
                         Shown(zone->chName).c_str(), zone->zoneId, zone->status, Shown(zone->nickName).c_str());
}

/// The main data's sync through the facade. Kept for the whole run: the warning hook it sets stays bound.
struct MainSync
{
    bool synced = false;
    bool failed = false;
    std::string error;
    Ref<ZevMainPBResponse> data;
};

// The main data goes through the facade, which folds it into its caches.
bool SyncMainData(Engine& engine, ZevHttpWrapper& wrapper, MainSync& sync, int maxFrames, std::FILE* err)
{
    ApiHooks::ShowWarning = [&sync](const Text&, const Text& content, const Text&, std::function<void()> onSure)
    {
        sync.error = DescribeFailure(Shown(content));
        if (onSure)
            onSure();
    };
    wrapper.ZevLoadMain(
        [&sync](const Ref<ZevMainPBResponse>& answer)
        {
            sync.synced = true;
            sync.data = answer;
        },
        [&sync] { sync.failed = true; });
    for (int frame = 0; frame < maxFrames && !sync.synced && !sync.failed; ++frame)
        engine.Step(Engine::DefaultStep);
    if (sync.data)
        return true;
    std::fprintf(err, "zev: main data sync failed: %s\n",
                 !sync.synced && !sync.failed ? "no answer"
                 : !sync.error.empty()        ? sync.error.c_str()
                                              : "the reply held no main data");
    return false;
}

// The summary is read from the facade's caches.
void ReportMainData(ZevHttpWrapper& wrapper, const MainSync& sync, Client::Library::LuaHelper& luaHelper,
                    std::FILE* out)
{
    ZevMainPBRespExt cached;
    cached.resp = sync.data;
    cached.wuJiangs = wrapper.state.wuJCache->wuJiangs;
    std::fprintf(out, "zev: main data: %s (player id %s, from the facade's caches)\n",
                 Shown(Text(FormatMainSummary(cached))).c_str(), Shown(wrapper.ZevPlayerInfo()->playerId).c_str());
    // The battle team's fight power as the windows show it: destinies, guild techs and the team factor included.
    int64_t teamFight = 0;
    int32_t teamSize = 0;
    for (const auto& name : wrapper.state.wuJCache->formation->wuJiangs)
        if (const auto general = wrapper.state.wuJCache->ZevFindWuJiangInfo(name); general && general->isWuJiang)
        {
            teamFight += general->Fight(wrapper.WuJiangSource());
            ++teamSize;
        }
    std::fprintf(out, "zev: team fight %lld (%d generals in the battle team)\n", static_cast<long long>(teamFight),
                 teamSize);
    std::fprintf(out, "zev: scripts: Core.Main ran (Lua %lld KB); %s\n", static_cast<long long>(luaHelper.MemoryKb()),
                 EscapedText(DataManagerSummary(luaHelper)).c_str()); // it holds the server's script data
}

/// The client's part: its engine, objects and connections live in this call only, so that all of
/// them have ended when it returns.
int RunClient(const std::string& serverUrl, const SessionScript* session, std::FILE* out, std::FILE* err)
{
    struct ClearedAtEnd // after the engine: its objects may still call the hooks while they end
    {
        ~ClearedAtEnd() { SysDelegate::Clear(); }
    } delegates;
    Engine engine(ClockMode::Virtual);
    SystemInfoValues device;
    device.deviceUniqueIdentifier = "zev-cli-" + RandomHex();
    SystemInfo::Configure(device);
    ComposeProgram();
    // Each run registers a new account: the start window, which the boot opens, must not log in by
    // itself with an account an earlier run remembered.
    LocalPrefs::SetBool("IsLogin", false);

    BootWatch watch;
    RequestLog requests; // from the boot's binding of the transport's posts on
    StartBoot(engine, serverUrl, watch, requests, out);
    const int maxFrames = StepFrames();
    StepBoot(engine);
    if (BootFailed(watch, requests, serverUrl, err))
        return 1;
    HttpBehaviour& http = *HttpBehaviour::instance();
    const InitManager* boot = InitManager::instance();
    ReportFirstConnect(http, out);
    if (boot->end() == BootEnd::NoGameSetUp)
        std::fprintf(out, "zev: boot: %s; the login goes on from here\n", boot->stopReason().c_str());
    else
        ReportSceneSetUp(engine, maxFrames, out, err);
    const std::string account = "player-" + RandomHex();
    const Ref<UserLoginResponse> login =
        RegisterThroughStartWindow(engine, requests, account, RandomHex() + RandomHex(), maxFrames, out, err);
    if (!login)
        return 1;
    ReportLogin(account, *login, out);

    const auto entered = EnterZoneThroughStartWindow(engine, requests, 3 * maxFrames, out, err);
    if (!entered)
        return 1;
    if (*entered == "ui_win_nickname" && UIController::instance())
    {
        // A name of twelve narrow characters at most, should every proposed one be taken.
        if (!NameRoleThroughNamingWindow(engine, requests, "zev" + RandomHex(), 3 * maxFrames, out, err))
            return 1;
    }
    else if (*entered != "ui_win_main")
        std::fprintf(out, "zev: the road stops before \"%s\"; the main data is loaded as it stands\n",
                     EscapedText(*entered).c_str());
    ReportMainCity(engine, requests, 3 * maxFrames, out);

    // The script host wakes before the facade exists, as at start-up; "Core.Main" runs now.
    // Both come from the boot when its game scene set-up ran.
    auto* hostMade = Client::Library::LuaHelper::instance();
    auto& luaHelper =
        hostMade ? *hostMade : engine.CreateObject("LuaHelper").AddComponent<Client::Library::LuaHelper>();
    ZevHttpWrapper* facadeMade = ZevHttpWrapper::instance();
    ZevHttpWrapper& wrapper =
        facadeMade ? *facadeMade : engine.CreateObject("httpWrapper").AddComponent<ZevHttpWrapper>();
    wrapper.RegisterHooks();
    MainSync sync;
    if (!SyncMainData(engine, wrapper, sync, maxFrames, err))
        return 1;
    ReportMainData(wrapper, sync, luaHelper, out);
    if (session && !RunSessionScript(engine, requests, *session, maxFrames, out, err))
        return 1;
    std::fprintf(out, "zev: holding session %s with the server at %s; %d requests sent\n", Masked(http.cookie).c_str(),
                 serverUrl.c_str(), http.nowID);

    ReportEmptyHooks(out);

    engine.RequestQuit();
    engine.Step(Engine::DefaultStep);
    return 0;
}
} // namespace

RunOutcome RunProgram(const AppArguments& arguments, std::FILE* out, std::FILE* err)
{
    std::error_code missing;
    const std::filesystem::path config = arguments.res / Settings::FileName;
    if (!std::filesystem::is_regular_file(config, missing))
    {
        std::fprintf(err,
                     "zev: there is no %s in \"%s\": run zev from the repository's root, or pass --res DIR "
                     "naming the folder that holds config/localconfig.json (the repository's res/)\n",
                     Settings::FileName, arguments.res.string().c_str());
        return {1, std::nullopt};
    }
    auto roots = Paths::Roots();
    roots.packaged = arguments.res;
    Paths::SetRoots(roots);
    UseScriptSources(arguments.res);
    if (auto checked = HttpBehaviour::CheckSettings(); !checked)
    {
        std::fprintf(err, "zev: %s (in %s)\n", checked.error().message.c_str(), config.string().c_str());
        return {1, std::nullopt};
    }
    auto constants = SessionConstants::FromSettings();
    if (!constants)
    {
        std::fprintf(err, "zev: %s (in %s)\n", constants.error().message.c_str(), config.string().c_str());
        return {1, std::nullopt};
    }

    std::optional<SessionScript> session;
    if (!arguments.session.empty())
    {
        auto script = ReadSessionScript(arguments.session);
        if (!script)
        {
            std::fprintf(err, "zev: session: %s\n", script.error().message.c_str());
            return {1, std::nullopt};
        }
        session = std::move(*script);
        if (session->server && !arguments.server.empty())
        {
            // Only the development server this run starts takes them; a real server knows its players.
            std::fprintf(err,
                         "zev: session: %s: its \"server\" section sets up the in-process development server, and "
                         "the server at %s takes no such settings; drop --server or the section\n",
                         arguments.session.string().c_str(), EscapedText(arguments.server).c_str());
            return {1, std::nullopt};
        }
    }
    const LogLines logLines(err);

    std::string serverUrl = arguments.server;
    std::unique_ptr<devserver::DevServer> server;
    if (serverUrl.empty())
    {
        auto options = devserver::DevServerOptions::FromSettings();
        if (!options)
        {
            std::fprintf(err, "zev: %s\n", options.error().message.c_str());
            return {1, std::nullopt};
        }
        options->starterGenerals = devserver::SampleStarterGenerals(); // a new player starts with a team
        options->carnival = devserver::SampleCarnival();
        options->tomorrowGift.delayMs = 24LL * 3600 * 1000; // the sample tomorrow gift, due a day on
        if (session && session->server)
            options->newRole = {session->server->newRoleLevel, session->server->stagesPassed};
        server = std::make_unique<devserver::DevServer>(std::move(*options));
        auto port = server->Start();
        if (!port)
        {
            std::fprintf(err, "zev: the development server did not start: %s\n", port.error().message.c_str());
            return {1, std::nullopt};
        }
        serverUrl = server->Url();
        std::fprintf(out, "zev: development server listening on %s (in-process, loopback only)\n", serverUrl.c_str());
        if (server->ChatPort() > 0)
        {
            ChatManager::SetBridgeOverride(std::pair<std::string, int32_t>("127.0.0.1", server->ChatPort()));
            std::fprintf(out, "zev: chat bridge listening on 127.0.0.1:%d\n", server->ChatPort());
        }
    }

    RunOutcome outcome;
    outcome.exitCode = RunClient(serverUrl, session ? &*session : nullptr, out, err);
    ChatManager::SetBridgeOverride(std::nullopt);
    if (server)
    {
        // Only now: the client has closed its kept-alive connection, so nothing is left to cut.
        server->Stop();
        outcome.devServer = server->Connections();
    }
    return outcome;
}
} // namespace zev
