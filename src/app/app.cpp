#include "app/app.h"

#include "api/facade_warning_hooks.h"
#include "api/zev_http_wrapper.h"
#include "app/composition.h"
#include "app/data_folder.h"
#include "app/failure_text.h"
#include "app/log_lines.h"
#include "app/popup_lines.h"
#include "app/request_log.h"
#include "app/session_script.h"
#include "app/start_login.h"
#include "app/zone_entry.h"
#include "boot/audit_hooks.h"
#include "boot/boot_scenes.h"
#include "boot/init_manager.h"
#include "boot/main_scene_hooks.h"
#include "boot/service_hooks.h"
#include "boot/start/login_credentials.h"
#include "chat/net/chat_manager.h"
#include "core/crypto/session_keys.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/settings.h"
#include "devserver/server/command_line.h"
#include "devserver/server/dev_server.h"
#include "devserver/store/player_store.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "engine/platform/system_info.h"
#include "engine/prefs/prefs_store.h"
#include "engine/scene.h"
#include "engine/threads/thread.h"
#include "engine/world.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/prefs/local_prefs.h"
#include "protocol/alert_hooks.h"
#include "protocol/loading_hooks.h"
#include "protocol/local_text_hooks.h"
#include "protocol/messages/envelope.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/shared_records.h"
#include "protocol/requests/main_data.h"
#include "protocol/requests/startup.h"
#include "protocol/transport/http_behaviour.h"
#include "protocol/transport/http_hooks.h"
#include "protocol/transport/platform_hooks.h"
#include "protocol/transport/www_adapter.h"
#include "resources/app_update_hooks.h"
#include "resources/battle_loading_hooks.h"
#include "resources/effect_hooks.h"
#include "resources/memory_hooks.h"
#include "resources/sdk_report_hooks.h"
#include "resources/update/up_tips.h"
#include "scripting/descriptor_sets.h"
#include "scripting/lua_helper.h"
#include "scripting/lua_state.h"
#include "ui/guide_hooks.h"
#include "ui/player_cache_hooks.h"
#include "ui/popups/zev_alert_view.h"
#include "ui/sound_hooks.h"
#include "ui/ui_controller.h"
#include "ui/widget_event_hooks.h"
#include "ui/window_hooks.h"
#include "ui/zev_loading.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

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

/// Seeds the client's general draws (the naming window's proposed names among them) from the data folder: a seed
/// drawn when the folder is new, kept in it and stepped on each run. Each Engine starts the generator at one fixed
/// seed, so otherwise every run proposes the same names, and on one kept database all but the first are refused.
void SeedDrawsFromDataFolder()
{
    constexpr std::string_view Key = "zevDrawSeed";
    int32_t seed = Prefs::GetInt(Key, 0);
    if (seed == 0)
        seed = static_cast<int32_t>(std::random_device()() | 1u);
    Random::Global().InitState(seed);
    // Stepped through a full mixer, so that the folder's next run draws other names: an LCG step keeps the low bits'
    // short cycles, and the generator's first draws (taken modulo a short list) pass those bits straight through.
    uint32_t next = static_cast<uint32_t>(seed) + 0x9E3779B9u;
    next = (next ^ (next >> 16)) * 0x85EBCA6Bu;
    next = (next ^ (next >> 13)) * 0xC2B2AE35u;
    next ^= next >> 16;
    Prefs::SetInt(Key, static_cast<int32_t>(next | 1u));
    LocalPrefs::SaveToDisk();
}

/// The host of a server address "scheme://host:port/...": what lies between the scheme and the port or the path.
std::string ServerHost(std::string_view url)
{
    const auto scheme = url.find("://");
    const std::string_view rest = scheme == std::string_view::npos ? url : url.substr(scheme + 3);
    return std::string(rest.substr(0, rest.find_first_of(":/")));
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

/// Points the writable folders at the data folder of --data, else of ZEV_DATA_ROOT; without either they stay the
/// defaults. The read-only pair stays the install's: the data folder holds only what the client writes. An error
/// when the folder cannot be made.
Result<std::string> UseDataFolder(const AppArguments& arguments)
{
    const std::filesystem::path data = NamedDataFolder(arguments);
    auto roots = Paths::Roots();
    roots.packaged = arguments.res;
    // The engine's own reading of ZEV_DATA_ROOT looks for the shipped packs under it too: they stay the install's.
    if (const char* fromEnvironment = std::getenv("ZEV_DATA_ROOT"); fromEnvironment != nullptr && *fromEnvironment)
        roots.streaming = InstalledStreaming();
    if (!data.empty())
    {
        roots.persistent = data / "persistent";
        roots.temporary = data / "temporary";
        for (const auto& folder : {roots.persistent, roots.temporary})
        {
            std::error_code ec;
            std::filesystem::create_directories(folder, ec);
            if (ec || !std::filesystem::is_directory(folder, ec))
                return MakeError("the data folder \"" + EscapedText(folder.string()) +
                                 "\" cannot be made: " + ec.message());
        }
    }
    Paths::SetRoots(roots);
    return roots.persistent.string();
}

/// The accounts this data folder registered, per server and name: the player id its login answered and the
/// credentials the start window kept for it, sealed as it keeps them. The start window keeps one set per player id,
/// and two servers may both number a first player 100001: --account puts the named account's own set back before
/// the start window logs in with it, so that a later run's registration elsewhere cannot overwrite it.
constexpr const char* RememberedAccountsKey = "zevServerAccounts";

nlohmann::json RememberedAccounts()
{
    auto accounts = nlohmann::json::parse(LocalPrefs::GetString(RememberedAccountsKey, "{}"), nullptr, false);
    return accounts.is_object() ? accounts : nlohmann::json::object();
}

/// One server whatever the trailing slash.
std::string ServerKey(std::string_view serverUrl)
{
    while (serverUrl.ends_with('/'))
        serverUrl.remove_suffix(1);
    return std::string(serverUrl);
}

/// Called after the login, while the start window's credentials of the new player are the current user's.
void RememberAccount(const std::string& serverUrl, const std::string& account, const Text& playerId)
{
    nlohmann::json accounts = RememberedAccounts();
    accounts[ServerKey(serverUrl)][account] = {
        {"playerId", playerId.str()},
        {"password", LocalPlayerData::GetString(LoginCredentials::PasswordKey, "")}, // sealed, never the clear text
    };
    LocalPrefs::SetString(RememberedAccountsKey,
                          Text(accounts.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)));
    LocalPrefs::SaveToDisk();
}

/// Has the start window log in as the remembered account by itself, as it does for a returning player; an error
/// naming the accounts remembered for the server when it is not one of them.
Result<void> RecallAccount(const std::string& serverUrl, const std::string& account)
{
    const nlohmann::json accounts = RememberedAccounts();
    const auto server = accounts.find(ServerKey(serverUrl));
    const bool known = server != accounts.end() && server->is_object() && server->contains(account);
    const nlohmann::json entry = known ? server->at(account) : nlohmann::json();
    if (!entry.is_object() || !entry.value("playerId", nlohmann::json()).is_string() ||
        !entry.value("password", nlohmann::json()).is_string() || entry.at("playerId").get<std::string>().empty())
    {
        std::string names;
        if (server != accounts.end() && server->is_object())
            for (const auto& [name, kept] : server->items())
                names += (names.empty() ? "" : ", ") + EscapedText(name);
        return MakeError("--account: this data folder (\"" + EscapedText(Paths::Persistent().string()) +
                         "\") remembers no account \"" + EscapedText(account) + "\" of the server at " +
                         EscapedText(serverUrl) + " (" +
                         (names.empty() ? std::string("it remembers none of it: a run without --account registers one")
                                        : "it remembers " + names) +
                         ")");
    }
    const std::string playerId = entry.at("playerId").get<std::string>();
    LocalPrefs::SetString("PlayerId", Text(playerId));
    LocalPrefs::SetBool("IsAnonLogin", false);
    LocalPlayerData::SetCurrentUser(playerId);
    LocalPlayerData::SetString(LoginCredentials::AccountKey, Text(account));
    LocalPlayerData::SetString(LoginCredentials::PasswordKey, Text(entry.at("password").get<std::string>()));
    if (LoginCredentials::Digest().IsNullOrEmpty())
        return MakeError("--account: the credentials this data folder kept for \"" + EscapedText(account) +
                         "\" do not open (another key store?)");
    LocalPrefs::SetBool("IsLogin", true);
    LocalPrefs::SaveToDisk();
    return {};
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
        // Only the unpacking's workers need the core between frames; a frame that waits for anything else (an
        // exchange settles inside its own frame) goes on at once, as a millisecond's sleep costs 1.1 ms each.
        if (Thread::LiveCount() > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

/// Says why the boot did not reach the login, if it did not.
bool BootFailed(const BootWatch& watch, const RequestLog& requests, const std::string& serverUrl,
                const std::vector<std::string>& transportFailures, std::FILE* err)
{
    // The transport's own words come last on the same line: one failure, one line.
    std::string said;
    if (!transportFailures.empty())
    {
        const std::string& last = transportFailures.back();
        said = "; the transport said: " + EscapedText(last.substr(last.find(" failed: ") + 9));
    }
    const HttpBehaviour* found = HttpBehaviour::instance();
    const InitManager* boot = InitManager::instance();
    if (watch.refused && watch.refusedAt == "StartGame")
    {
        const std::string checked = requests.FailureOf(Requests::CheckResource.name);
        std::fprintf(err, "zev: the resource update failed: %s%s\n",
                     checked.empty() ? "the update it announced could not be fetched or unpacked" : checked.c_str(),
                     said.c_str());
        return true;
    }
    if (!watch.refused && found && boot && boot->end() != BootEnd::Running && boot->end() != BootEnd::Stopped)
        return false;
    const std::string why = found && !found->curConnectError().IsNullOrEmpty()
                                ? DescribeFailure(found->curConnectError().str())
                            : boot && !boot->stopReason().empty() ? boot->stopReason()
                                                                  : std::string("no answer");
    if (found && (watch.refused || !found->IsServerConnect()))
        std::fprintf(err, "zev: first connect with %s failed: %s%s\n", EscapedText(serverUrl).c_str(), why.c_str(),
                     said.c_str());
    else
        std::fprintf(err, "zev: the boot stopped: %s%s\n", why.c_str(), said.c_str());
    return true;
}

void ReportFirstConnect(const HttpBehaviour& http, std::FILE* out)
{
    const Ref<ConnectServer>& switches = http.curConnect();
    std::fprintf(out, "zev: first connect: session %s, proved by the IV echo: %s\n", Masked(http.Cookie()).c_str(),
                 http.IsServerConnect() ? "yes" : "no");
    if (switches)
        std::fprintf(out, "zev: server switches: test mode %s, prologue %s, review tag %d, default language \"%s\"\n",
                     switches->isTest ? "on" : "off", switches->hasPrologue ? "on" : "off", switches->submitTag,
                     Shown(switches->defaultLanguage).c_str());
}

void ReportLogin(const std::string& account, bool registered, const UserLoginResponse& login, std::FILE* out)
{
    // The login after a registration finds the account made already: the reply's new-player flag says no.
    std::fprintf(out, "zev: logged in as %s through the start window (%s, player id %s, last zone \"%s\")\n",
                 EscapedText(account).c_str(),
                 registered ? "an account this run registered" : "an account of an earlier run",
                 Shown(login.playerId).c_str(), Shown(login.lastZone).c_str());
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
bool SyncMainData(Engine& engine, ZevHttpWrapper& wrapper, RequestLog& requests, MainSync& sync, int maxFrames,
                  std::FILE* err)
{
    const std::size_t mark = requests.Mark();
    FacadeWarningHooks::ShowWarning =
        [&sync](const Text&, const Text& content, const Text&, std::function<void()> onSure)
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
    // The request's own failure names it and its code; the warning's text may be a bare code or a text key.
    const std::string refused = requests.FailureSince(mark, {Requests::SyncMainInfo.name});
    std::fprintf(err, "zev: main data sync failed: %s\n",
                 !refused.empty()               ? refused.c_str()
                 : !sync.synced && !sync.failed ? "no answer to \"syncMainInfo\""
                 : !sync.error.empty()          ? ("\"syncMainInfo\": " + sync.error).c_str()
                                                : "the reply to \"syncMainInfo\" held no main data");
    return false;
}

// The summary is read from the facade's caches.
void ReportMainData(ZevHttpWrapper& wrapper, const MainSync& sync, Client::Library::LuaHelper& luaHelper,
                    std::FILE* out)
{
    ZevMainPBRespExt cached;
    cached.resp = sync.data;
    cached.wuJiangs = wrapper.State().wuJCache->wuJiangs;
    std::fprintf(out, "zev: main data: %s (player id %s, from the facade's caches)\n",
                 Shown(Text(FormatMainSummary(cached))).c_str(), Shown(wrapper.ZevPlayerInfo()->playerId).c_str());
    // The battle team's fight power as the windows show it: destinies, guild techs and the team factor included.
    int64_t teamFight = 0;
    int32_t teamSize = 0;
    for (const auto& name : wrapper.State().wuJCache->formation->wuJiangs)
        if (const auto general = wrapper.State().wuJCache->ZevFindWuJiangInfo(name); general && general->isWuJiang)
        {
            teamFight += general->Fight(wrapper.WuJiangSource());
            ++teamSize;
        }
    std::fprintf(out, "zev: team fight %lld (%d generals in the battle team)\n", static_cast<long long>(teamFight),
                 teamSize);
    std::fprintf(out, "zev: scripts: Core.Main ran (Lua %lld KB); %s\n", static_cast<long long>(luaHelper.MemoryKb()),
                 EscapedText(luaHelper.DataManagerSummary()).c_str()); // it holds the server's script data
}

/// The run's end: the session it holds, the hooks, the engine's quit.
int EndClient(Engine& engine, const HttpBehaviour& http, const std::string& serverUrl, const AppArguments& arguments,
              std::FILE* out)
{
    std::fprintf(out, "zev: holding session %s with the server at %s; %d requests sent\n",
                 Masked(http.Cookie()).c_str(), EscapedText(serverUrl).c_str(), http.nowID);
    if (arguments.hooks)
        ReportHooks(out);
    ReportEmptyHooks(out);
    engine.RequestQuit();
    engine.Step(Engine::DefaultStep);
    return 0;
}

/// Plays a session that starts before the main city where the run stands now; the run ends with it.
int PlayFromHere(Engine& engine, RequestLog& requests, const PopupLines& popups, const SessionScript& session,
                 const AppArguments& arguments, const std::string& serverUrl, int maxFrames, std::FILE* out,
                 std::FILE* err)
{
    if (ZevHttpWrapper* facade = ZevHttpWrapper::instance())
        facade->RegisterHooks();
    // As on the main city's road: the facade's warning is confirmed; its request's failure is said in the step's line.
    FacadeWarningHooks::ShowWarning = [](const Text&, const Text&, const Text&, std::function<void()> onSure)
    {
        if (onSure)
            onSure();
    };
    if (!RunSessionScript(engine, requests, popups, session, SessionOutput{maxFrames, arguments.json}, out, err))
        return 1;
    return EndClient(engine, *HttpBehaviour::instance(), serverUrl, arguments, out);
}

/// Each start option the server was given that differs from the session's, as "--option N (the session: M)": the
/// new role's and the first connect's only when the session names them, the prologue only when it starts there.
std::string DifferingStartOptions(const devserver::CommandLine& given, const devserver::CommandLine& wanted, bool named)
{
    std::string text;
    const auto differ = [&text](const std::string& option, int32_t has, int32_t asked)
    {
        if (has == asked)
            return;
        text += (text.empty() ? "" : ", ") + option + " " + std::to_string(has) +
                " (the session: " + std::to_string(asked) + ")";
    };
    if (named)
    {
        differ("--new-role-level", given.newRoleLevel, wanted.newRoleLevel);
        differ("--stages-passed", given.stagesPassed, wanted.stagesPassed);
        differ("--review-tag", given.reviewTag, wanted.reviewTag);
        if (given.testMode != wanted.testMode)
            text += std::string(text.empty() ? "" : ", ") + (wanted.testMode
                                                                 ? "no --test-mode (the session starts in test mode)"
                                                                 : "--test-mode (the session: none)");
        if (given.realName != wanted.realName)
            text += std::string(text.empty() ? "" : ", ") +
                    (wanted.realName ? "no --real-name (the session's logins ask for the real-name registration)"
                                     : "--real-name (the session: none)");
    }
    if (wanted.prologue && !given.prologue)
        text += std::string(text.empty() ? "" : ", ") + "no --prologue (the session starts at the prologue)";
    return text;
}

/// The client's part: its engine, objects and connections live in this call only, so that all of
/// them have ended when it returns.
int RunClient(const std::string& serverUrl, const AppArguments& arguments, const SessionScript* session,
              const LogLines& logLines, const PopupLines& popups, std::FILE* out, std::FILE* err)
{
    struct ClearedAtEnd // after the engine: its objects may still call the hooks while they end
    {
        ~ClearedAtEnd() { ClearServiceHooks(); }
    } delegates;
    Engine engine(ClockMode::Virtual);
    SystemInfoValues device;
    device.deviceUniqueIdentifier = "zev-cli-" + RandomHex();
    SystemInfo::Configure(device);
    ComposeProgram();
    SeedDrawsFromDataFolder();
    // Each run registers a new account unless it names an earlier one: only then may the start window, which the
    // boot opens, log in by itself with the account it remembers.
    LocalPlayerData::SetCurrentZoneName(Text()); // a client starts outside every zone
    const bool returning = !arguments.account.empty();
    if (!returning)
        LocalPrefs::SetBool("IsLogin", false);
    else if (auto recalled = RecallAccount(serverUrl, arguments.account); !recalled)
    {
        std::fprintf(err, "zev: %s\n", recalled.error().message.c_str());
        return 1;
    }
    // Steps that start at the start window meet it as on a first start, whatever an earlier run ticked: the
    // agreement (the start window's "privacyKey") not ticked yet.
    if (session && session->start == SessionStart::StartWindow)
        Prefs::SetInt("privacyKey", 0);

    BootWatch watch;
    RequestLog requests;              // from the boot's binding of the transport's posts on
    logLines.HoldTransportFailures(); // a first connect that fails says so in one line
    StartBoot(engine, serverUrl, watch, requests, out);
    const int maxFrames = StepFrames();
    StepBoot(engine);
    const std::vector<std::string> transportFailures = logLines.EndHold();
    if (BootFailed(watch, requests, serverUrl, transportFailures, err))
        return 1;
    logLines.PrintWarnings(transportFailures); // the boot went on: they were passing failures
    HttpBehaviour& http = *HttpBehaviour::instance();
    const InitManager* boot = InitManager::instance();
    ReportFirstConnect(http, out);
    if (boot->end() == BootEnd::NoGameSetUp)
        std::fprintf(out, "zev: boot: %s; the login goes on from here\n", boot->stopReason().c_str());
    else
        ReportSceneSetUp(engine, maxFrames, out, err);
    if (session && session->start == SessionStart::StartWindow)
        return PlayFromHere(engine, requests, popups, *session, arguments, serverUrl, maxFrames, out, err);
    const std::string account = returning ? arguments.account : "player-" + RandomHex();
    const Ref<UserLoginResponse> login =
        returning
            ? LogInThroughStartWindow(engine, requests, account, maxFrames, out, err)
            : RegisterThroughStartWindow(engine, requests, account, RandomHex() + RandomHex(), maxFrames, out, err);
    if (!login)
        return 1;
    // The in-process server keeps no accounts between runs: only a server of its own has one to log in to again.
    if (!returning && !arguments.server.empty())
        RememberAccount(serverUrl, account, login->playerId);
    ReportLogin(account, !returning, *login, out);

    // Without a window manager (the boot stopped before the game scene set-up) the zone's windows are only noted.
    if (!UIController::instance())
        NoteZoneWindows();

    const auto entered = EnterZoneThroughStartWindow(engine, requests, 3 * maxFrames, out, err);
    if (!entered)
        return 1;
    // A new role meets the prologue first, when the server asks for it; the naming window follows it.
    const bool prologue = *entered == "ui_win_prologue" && UIController::instance();
    if (session && session->start == SessionStart::Prologue)
    {
        if (!prologue)
        {
            std::fprintf(err, "zev: session: it starts at the prologue, but the zone login led to \"%s\"\n",
                         EscapedText(*entered).c_str());
            return 1;
        }
        return PlayFromHere(engine, requests, popups, *session, arguments, serverUrl, maxFrames, out, err);
    }
    if (prologue && !SkipPrologueToNamingWindow(engine, 3 * maxFrames, out, err))
        return 1;
    if ((prologue || *entered == "ui_win_nickname") && UIController::instance())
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
    if (!SyncMainData(engine, wrapper, requests, sync, maxFrames, err))
        return 1;
    ReportMainData(wrapper, sync, luaHelper, out);
    if (session &&
        !RunSessionScript(engine, requests, popups, *session, SessionOutput{maxFrames, arguments.json}, out, err))
        return 1;
    return EndClient(engine, http, serverUrl, arguments, out);
}
} // namespace

RunOutcome RunProgram(const AppArguments& arguments, std::FILE* out, std::FILE* err)
{
    if (!arguments.server.empty())
        if (auto address = CheckServerAddress(arguments.server); !address)
        {
            std::fprintf(err, "zev: %s\n", address.error().message.c_str());
            return {1, std::nullopt};
        }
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
    }
    auto dataFolder = UseDataFolder(arguments);
    if (!dataFolder)
    {
        std::fprintf(err, "zev: %s\n", dataFolder.error().message.c_str());
        return {1, std::nullopt};
    }
    // Before anything reads or writes it: a second run on the folder is refused, not left to spoil its files.
    const auto hold = DataFolderHold::Take(Paths::Persistent());
    if (!hold)
    {
        std::fprintf(err, "zev: %s\n", hold.error().message.c_str());
        return {1, std::nullopt};
    }
    const LogLines logLines(err);
    const PopupLines popupLines(out);
    std::fprintf(out, "zev: data folder %s\n", EscapedText(*dataFolder).c_str());
    const bool asksPrologue = session && session->start == SessionStart::Prologue;
    if (session && (session->server || asksPrologue) && !arguments.server.empty())
    {
        // Only the development server this run starts takes the section; a server of its own was given its options
        // when it started: a development server says them, and a session it does not suit is not played.
        devserver::CommandLine wanted;
        if (session->server)
        {
            wanted.newRoleLevel = session->server->newRoleLevel;
            wanted.stagesPassed = session->server->stagesPassed;
            wanted.reviewTag = session->server->reviewTag;
            wanted.testMode = session->server->testMode;
            wanted.realName = session->server->realName;
        }
        wanted.prologue = asksPrologue;
        const std::string asking = !session->server ? "its \"start\""
                                   : asksPrologue   ? "its \"server\" section and \"start\""
                                                    : "its \"server\" section";
        const auto given = devserver::AskStartOptions(arguments.server);
        if (!given)
        {
            std::fprintf(out,
                         "zev: session: %s: %s is for the in-process development server; the server at %s was given "
                         "its own (%s); it could not be checked: %s\n",
                         EscapedText(arguments.session.string()).c_str(), asking.c_str(),
                         EscapedText(arguments.server).c_str(), devserver::MatchingCommandLine(wanted).c_str(),
                         given.error().message.c_str());
        }
        else if (const std::string differing = DifferingStartOptions(*given, wanted, session->server.has_value());
                 !differing.empty())
        {
            std::fprintf(err,
                         "zev: session: %s: step 1 not played: the server at %s does not match %s: %s; a server that "
                         "matches: %s\n",
                         EscapedText(arguments.session.string()).c_str(), EscapedText(arguments.server).c_str(),
                         asking.c_str(), differing.c_str(), devserver::MatchingCommandLine(wanted).c_str());
            return {1, std::nullopt};
        }
        else
        {
            std::fprintf(out, "zev: session: %s: the server at %s matches %s (%s)\n",
                         EscapedText(arguments.session.string()).c_str(), EscapedText(arguments.server).c_str(),
                         asking.c_str(), devserver::MatchingCommandLine(wanted).c_str());
        }
    }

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
        devserver::UseSampleGame(*options); // as zev_devserver plays it: a new player starts with a team
        if (session && session->server)
        {
            options->features.Of<devserver::PlayerStart>().newRole.level = session->server->newRoleLevel;
            options->features.Of<devserver::PlayerStart>().newRole.stagesPassed = session->server->stagesPassed;
            options->switches.submitTag = session->server->reviewTag;
            options->switches.isTest = session->server->testMode;
            devserver::AskForRealNames(*options, session->server->realName);
        }
        if (session && session->start == SessionStart::Prologue)
            options->switches.hasPrologue = true;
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

    else if (const auto chatPort = devserver::AskChatBridgePort(serverUrl); chatPort && *chatPort > 0)
    {
        // A development server of its own runs its chat bridge beside it, on the same host; another server's chat
        // is where the settings say.
        const std::string host = ServerHost(serverUrl);
        ChatManager::SetBridgeOverride(std::pair<std::string, int32_t>(host, *chatPort));
        std::fprintf(out, "zev: chat bridge of the server at %s: %s:%d\n", EscapedText(serverUrl).c_str(),
                     host.c_str(), *chatPort);
    }

    RunOutcome outcome;
    outcome.exitCode = RunClient(serverUrl, arguments, session ? &*session : nullptr, logLines, popupLines, out, err);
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
