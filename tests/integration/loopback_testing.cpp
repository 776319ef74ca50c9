/*
 * Puts the development server and the client's transport and facade into one test process and
 * drives them frame by frame. `StartLoopback` writes the configuration, binds the static hooks,
 * starts the server and then makes the client objects, so it comes before any request. The request
 * helpers all work alike: they send, then step the engine through `RunUntil` until a callback sets
 * a local flag. Login comes before the grant and the main sync, which act on the session's player.
 * `TearDown` stops the server and empties the transport hooks and story delegates, which would
 * otherwise outlive the test.
 */
#include "loopback_testing.h"

#include "api/city/session_windows_api.h"
#include "api/facade_hooks.h"
#include "app/session_script.h"
#include "boot/init_manager.h"
#include "boot/init_scene.h"
#include "boot/init_scene_parts.h"
#include "city/city_hooks.h"
#include "core/crypto/request_sign.h"
#include "core/global_delegate.h"
#include "core/msg_center.h"
#include "core/settings.h"
#include "devserver/server/session_table.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "generals/cards/zev_destiny_helper.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/startup.h"
#include "protocol/transport/http_hooks.h"
#include "protocol/transport/www_adapter.h"
#include "resources/object_cache.h"

#include <filesystem>
#include <fstream>
#include <utility>

namespace zev::testing
{
// Server, transport and the login's password digest all take their values from here, so a change
// reaches both ends together.
SessionConstants LoopbackConstants()
{
    SessionConstants c;
    c.keyPrefix = "L#k1";
    c.ivPrefix = "L#i1";
    c.certificateSalt = "salt#47";
    c.defaultKeyWord = "Machaoxx";
    c.passwordSalt = "p#s#7";
    return c;
}

void SignRequests()
{
    HttpHooks::calcSign = [](const Text& session, const Text& zoneTag, const Text& key)
    { return Text(RequestSign(session.str(), zoneTag.str(), key.str())); };
}

namespace
{
/// The player's finger on the story dialogue: a skip on every frame a story waits for a tap.
class StorySkipper final : public Behaviour
{
public:
    // The result is dropped because a frame with no story waiting is the usual case.
    void Update() override { (void)SkipShownStory(); }
};
} // namespace

void LoopbackTest::StartLoopback(const std::string& device,
                                 const std::function<void(devserver::DevServerOptions&)>& configure,
                                 const std::function<void(devserver::DevServer&)>& beforeStart)
{
    // The file must be written before `Settings::Reload` reads it. The transport gets the server's
    // own address later, through `SetServer`.
    const auto config = dataRoot.Root() / "packaged" / "config";
    std::filesystem::create_directories(config);
    std::ofstream(config / "localconfig.json") << R"({"timeout": 2, "LoginURL": "http://127.0.0.1:9/"})";
    Settings::Reload();
    // The hooks are static, so those of an earlier test go before new ones are bound.
    // `BindBridgeHooks` has to run before the two replacements below, or it would overwrite them.
    HttpHooks::Clear();
    // The bridge's hooks as the start-up binds them (no bridge runs here: each answers its empty value), then the
    // signature and the posts this road uses in their place.
    BindBridgeHooks();
    HttpHooks::wwwPost = &Client::Library::WWWAdapter::WWWPost;
    SignRequests();
    // The received-items popup as the program binds it, close step and all.
    CityHooks::showReceivedItems = ShowReceivedItemPopup;
    CityHooks::hideReceivedItems = HideReceivedItemPopup;

    devserver::DevServerOptions options;
    options.constants = LoopbackConstants();
    // `configure` runs after the constants are set and may change any option. The client still
    // uses `LoopbackConstants()`, so changing the constants here would leave the two ends with
    // different ones.
    if (configure)
        configure(options);
    server = std::make_unique<devserver::DevServer>(std::move(options));
    if (beforeStart)
        beforeStart(*server);
    // A failure returns from this function only and leaves `http` and `wrapper` null; a `SetUp`
    // that goes on to use them must check for fatal failures first.
    ASSERT_TRUE(server->Start());

    GameObject& boot = engine.CreateObject("boot");
    boot.AddComponent<MsgCenter>();
    http = &boot.AddComponent<HttpBehaviour>();
    http->sessionConstants = LoopbackConstants();
    http->deviceUniqueIdentifier = device;
    http->SetServer(server->Url());
    wrapper = &engine.CreateObject("httpWrapper").AddComponent<ZevHttpWrapper>();
    wrapper->RegisterHooks();

    // The program's own binders of the services the facade calls: its warnings, the generals' fight powers.
    InstallFacadeHooks();
    ZevDestinyHelper::RegisterHooks();
}

void LoopbackTest::TearDown()
{
    // GoogleTest calls `TearDown` even after a failed `SetUp`, so the server may not have been
    // made.
    if (server)
        server->Stop();
    HttpHooks::Clear();
    GlobalDelegate::debate = {};
    GlobalDelegate::initDialog = {};
    GlobalDelegate::clearDebateStatus = {};
    Settings::Reload();
}

void LoopbackTest::RegisterGrant(devserver::DevServer& server, std::vector<devserver::GeneralRecord> generals,
                                 std::function<void(devserver::PlayerState&)> grant)
{
    server.Register("testGrant",
                    [generals = std::move(generals), grant = std::move(grant)](devserver::RequestContext& context)
                    {
                        devserver::PlayerStore players(context.database);
                        // `Grant` has to follow a login: the zone and the stored player are
                        // dereferenced without a check, and a session with no account falls back
                        // to id 0.
                        const int64_t id = context.session.accountId.value_or(0);
                        const std::string zone = *players.CurrentZone(id);
                        devserver::PlayerState state = *players.Load(id, zone);
                        // The generals go in before `grant` runs, so `grant` can still change
                        // them. A known player keeps its own, and `grant` is applied again on
                        // every request.
                        if (!state.known)
                            state.generals = generals;
                        grant(state);
                        (void)players.Save(id, zone, state);
                        return devserver::HandlerReply::Message(ServerAccept{});
                    });
}

bool LoopbackTest::Grant()
{
    bool granted = false;
    std::function<void(const Ref<ServerAccept>&)> answered = [&](const Ref<ServerAccept>&) { granted = true; };
    // There is no failure callback and no retry, so a refused request shows only as `RunUntil`
    // running out of frames and returning false.
    wrapper->ZevHttpRequest<ServerAccept, ServerAccept>("testGrant", MakeRef<ServerAccept>(), answered, nullptr,
                                                        RequestFlags{.showLoading = false, .retry = false});
    return RunUntil([&] { return granted; });
}

bool LoopbackTest::RunUntil(const std::function<bool()>& done, int frames)
{
    // Asks `done` before each step, so a condition that already holds costs no frame. It is asked
    // once more after the loop, which counts a result reached on the last step; `done` must
    // therefore bear repeated calls.
    for (int i = 0; i < frames && !done(); ++i)
        engine.Step(Engine::DefaultStep);
    return done();
}

bool LoopbackTest::ConnectAndLogin(const std::string& account)
{
    bool connected = false;
    http->ConnectServer([&](const Text&, const Ref<ConnectServer>&) { connected = true; }, false);
    // The login is sent only once the connect has been answered.
    if (!RunUntil([&] { return connected; }))
        return false;
    bool done = false;
    bool ok = false;
    http->Login(account, PasswordDigest("secret " + account, LoopbackConstants().passwordSalt),
                [&](const Text&, const Ref<UserLoginResponse>& r)
                {
                    // Two flags keep "answered" apart from "succeeded": a null reply ends the wait
                    // at once and gives false, instead of using up all the frames.
                    done = true;
                    ok = r != nullptr;
                });
    return RunUntil([&] { return done; }) && ok;
}

bool LoopbackTest::LoadMain()
{
    bool done = false;
    bool ok = false;
    wrapper->ZevLoadMain(
        [&](const Ref<ZevMainPBResponse>& a)
        {
            done = true;
            ok = a != nullptr;
        },
        [&] { done = true; });
    // The failure callback sets `done` alone, so a failed sync returns false without waiting for
    // the frame limit.
    return RunUntil([&] { return done; }) && ok;
}

bool LoopbackTest::SampleState(const std::string& state)
{
    bool done = false;
    bool ok = false;
    ZevDevSampleState(
        *wrapper, Text(state),
        [&](const Ref<ServerAccept>& reply)
        {
            done = true;
            ok = reply != nullptr;
        },
        [&] { done = true; });
    return RunUntil([&] { return done; }) && ok;
}

void LoopbackTest::SkipStoriesInTheShippedDialog()
{
    // `StartLoopback` makes no object cache; the fixture has to create one before calling this.
    ObjectCache* cache = ObjectCache::instance();
    ASSERT_NE(cache, nullptr) << "no object cache to make the story dialogue from";
    bool cached = false;
    // Caching finishes over later frames, and the dialogue can be made from its template only
    // after that.
    cache->CacheAssets(false, std::string(InitScene::FirstGroup), nullptr, [&cached] { cached = true; }, {"Dialog"});
    ASSERT_TRUE(RunUntil([&cached] { return cached; }));
    ASSERT_NE(InitScenePart::FromFirst("Dialog", "ZevUIDialog"), nullptr) << "the packs hold no story dialogue";
    // Called without a check, so it must be bound by now; `TearDown` empties it again. The skipper
    // is added last, once the dialogue and its lines are ready.
    GlobalDelegate::initDialog(); // its lines from the tables, as a login reads them
    engine.CreateObject("StorySkipper").AddComponent<StorySkipper>();
}
} // namespace zev::testing
