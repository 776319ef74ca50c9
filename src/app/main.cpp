// zev: the client. By default it starts the development server in-process on a free loopback port,
// opens a session with it (first connect), logs in as a new account, prints the zones it was
// offered, loads the main data and prints the player it holds. --server URL talks to another server instead.
#include "api/zev_http_wrapper.h"
#include "core/crypto/session_keys.h"
#include "core/msg_center.h"
#include "core/sys_delegate.h"
#include "devserver/dev_server.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/paths.h"
#include "engine/world.h"
#include "protocol/messages/envelope.h"
#include "protocol/messages/main_data.h"
#include "protocol/transport/http_behaviour.h"
#include "protocol/transport/www_adapter.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace
{
using namespace zev;

void Usage()
{
    std::printf("usage: zev [--server URL] [--res DIR]\n"
                "  without --server, starts the development server in-process on a free loopback port;\n"
                "  then connects, logs in as a new account, prints the zones and the session, loads the main\n"
                "  data and prints the player.\n"
                "  --res: the folder holding config/localconfig.json (default \"res\", the source tree's)\n");
}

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

// Steps frames until done() or the bound; each frame waits for network activity while an exchange runs.
template <class Done> bool RunUntil(Engine& engine, Done done, int maxFrames)
{
    for (int i = 0; i < maxFrames && !done(); ++i)
        engine.Step(Engine::DefaultStep);
    return done();
}
} // namespace

int main(int argc, char** argv)
{
    std::string serverUrl;
    std::string res = "res";
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--server") == 0 && i + 1 < argc)
            serverUrl = argv[++i];
        else if (std::strcmp(argv[i], "--res") == 0 && i + 1 < argc)
            res = argv[++i];
        else
        {
            Usage();
            return std::strcmp(argv[i], "--help") == 0 ? 0 : 2;
        }
    }

    auto roots = Paths::Roots();
    roots.packaged = res;
    Paths::SetRoots(roots);
    auto constants = SessionConstants::FromSettings();
    if (!constants)
    {
        std::fprintf(stderr, "zev: %s\n", constants.error().message.c_str());
        return 1;
    }

    std::unique_ptr<devserver::DevServer> server;
    if (serverUrl.empty())
    {
        auto options = devserver::DevServerOptions::FromSettings();
        if (!options)
        {
            std::fprintf(stderr, "zev: %s\n", options.error().message.c_str());
            return 1;
        }
        server = std::make_unique<devserver::DevServer>(std::move(*options));
        auto port = server->Start();
        if (!port)
        {
            std::fprintf(stderr, "zev: the development server did not start: %s\n", port.error().message.c_str());
            return 1;
        }
        serverUrl = server->Url();
        std::printf("zev: development server listening on %s (in-process, loopback only)\n", serverUrl.c_str());
    }

    Engine engine(ClockMode::Virtual);
    SysDelegate::wwwPost = &Client::Library::WWWAdapter::WWWPost;
    SysDelegate::wwwGet = &Client::Library::WWWAdapter::WWWGet;
    SysDelegate::platform = [] { return Text("Linux"); };
    GameObject& boot = engine.CreateObject("boot");
    boot.AddComponent<MsgCenter>();
    HttpBehaviour& http = boot.AddComponent<HttpBehaviour>();
    http.serverURL = serverUrl;
    http.platform = "linux";
    http.deviceUniqueIdentifier = "zev-cli-" + RandomHex();
    http.sessionConstants = *constants;

    const int maxFrames = static_cast<int>((HttpBehaviour::TIME_OUT_SEC() + 2) * 30);
    bool connected = false;
    Text connectError;
    Ref<ConnectServer> switches;
    http.ConnectServer(
        [&](const Text& error, const Ref<ConnectServer>& config)
        {
            connected = true;
            connectError = error;
            switches = config;
        },
        false);
    if (!RunUntil(
            engine, [&] { return connected; }, maxFrames) ||
        !connectError.IsNullOrEmpty())
    {
        std::fprintf(stderr, "zev: first connect with %s failed: %s\n", serverUrl.c_str(),
                     connectError.IsNullOrEmpty() ? "no answer" : connectError.str().c_str());
        return 1;
    }
    std::printf("zev: first connect: session %s, proved by the IV echo: %s\n", Masked(http.cookie).c_str(),
                http.IsServerConnect() ? "yes" : "no");
    if (switches)
        std::printf("zev: server switches: test mode %s, prologue %s, review tag %d, default language \"%s\"\n",
                    switches->isTest ? "on" : "off", switches->hasPrologue ? "on" : "off", switches->submitTag,
                    switches->defaultLanguage.str().c_str());

    const std::string account = "player-" + RandomHex();
    const std::string digest = PasswordDigest(RandomHex() + RandomHex(), constants->passwordSalt);
    bool loggedIn = false;
    Text loginError;
    Ref<UserLoginResponse> login;
    http.Login(account, digest,
               [&](const Text& error, const Ref<UserLoginResponse>& reply)
               {
                   loggedIn = true;
                   loginError = error;
                   login = reply;
               });
    if (!RunUntil(
            engine, [&] { return loggedIn; }, maxFrames) ||
        !loginError.IsNullOrEmpty() || !login)
    {
        std::fprintf(stderr, "zev: login as %s failed: %s\n", account.c_str(),
                     loginError.IsNullOrEmpty() ? "no answer" : loginError.str().c_str());
        return 1;
    }
    std::printf("zev: logged in as %s (new player: %s, player id %s, last zone \"%s\")\n", account.c_str(),
                login->isNewPlayer ? "yes" : "no", login->playerId.str().c_str(), login->lastZone.str().c_str());
    std::printf("zev: zones offered (%zu):\n", login->zones.Count());
    if (!login->zones.IsNull())
        for (const auto& zone : *login->zones)
            std::printf("  %-4s %-12s id %d, status %d, role \"%s\"\n", zone->name.str().c_str(),
                        zone->chName.str().c_str(), zone->zoneId, zone->status, zone->nickName.str().c_str());
    // The main data goes through the facade, which folds it into its caches; the summary is read from them.
    ZevHttpWrapper& wrapper = engine.CreateObject("httpWrapper").AddComponent<ZevHttpWrapper>();
    wrapper.RegisterHooks();
    ApiHooks::Channel = [] { return Text("dev"); };
    ApiHooks::Plat = [] { return Text("linux"); };
    ApiHooks::Udid = [&http] { return Text(http.deviceUniqueIdentifier); };
    bool synced = false;
    bool syncFailed = false;
    Ref<ZevMainPBResponse> mainData;
    ApiHooks::ShowWarning = [&](const Text&, const Text& content, const Text&, std::function<void()> onSure)
    {
        std::fprintf(stderr, "zev: main data sync failed: %s\n", content.str().c_str());
        if (onSure)
            onSure();
    };
    wrapper.ZevLoadMain(
        [&](const Ref<ZevMainPBResponse>& answer)
        {
            synced = true;
            mainData = answer;
        },
        [&] { syncFailed = true; });
    if (!RunUntil(
            engine, [&] { return synced || syncFailed; }, maxFrames) ||
        !mainData)
    {
        if (!syncFailed)
            std::fprintf(stderr, "zev: main data sync failed: no answer\n");
        return 1;
    }
    ZevMainPBRespExt cached;
    cached.resp = mainData;
    cached.wuJiangs = wrapper.state.wuJCache->wuJiangs;
    std::printf("zev: main data (player %s): %s\n", wrapper.ZevPlayerInfo()->playerId.str().c_str(),
                FormatMainSummary(cached).c_str());
    std::printf("zev: holding session %s with the server at %s; %d requests sent\n", Masked(http.cookie).c_str(),
                serverUrl.c_str(), http.nowID);

    engine.RequestQuit();
    engine.Step(Engine::DefaultStep);
    if (server)
        server->Stop();
    return 0;
}
