// The hot update against the development server over loopback: a foreground and a background
// update, a run killed part-way and resumed, then a start with nothing to do.
#include "api/resource_check_api.h"
#include "core/msg_center.h"
#include "core/settings.h"
#include "devserver/resources/resource_handlers.h"
#include "devserver/server/dev_server.h"
#include "engine/assets/zip_writer.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "engine/prefs/prefs_store.h"
#include "loopback_testing.h"
#include "protocol/transport/http_behaviour.h"
#include "protocol/transport/http_hooks.h"
#include "protocol/transport/www_adapter.h"
#include "resources/app_update_hooks.h"
#include "resources/update/file_infos.h"
#include "resources/update/resource_update_manager.h"
#include "testing/scoped_data_root.h"

#include <chrono>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace zev
{
namespace
{
// Given to both the server's options and the client's HttpBehaviour; the two ends must hold the
// same values.
SessionConstants Constants()
{
    SessionConstants c;
    c.keyPrefix = "T#k1";
    c.ivPrefix = "T#i1";
    c.certificateSalt = "salt#77";
    c.defaultKeyWord = "Zhaoyunx";
    c.passwordSalt = "p#s#1";
    return c;
}

// Builds a one-entry archive by way of a temporary file and returns its bytes. Every call reuses
// the same pack.zip, which works because the bytes are read back before the next call overwrites
// it. A failed read gives an empty vector.
std::vector<uint8_t> Zip(const std::string& entry, const std::string& text)
{
    ZipWriter writer;
    writer.Add(entry, std::vector<uint8_t>(text.begin(), text.end()));
    const auto file = Paths::Temporary() / "pack.zip";
    EXPECT_TRUE(writer.WriteFile(file));
    return Fs::ReadAllBytes(file).value_or(std::vector<uint8_t>{});
}

// The md5 is a label, not a digest of the content: the tests pass values such as "fa" and look for
// them unchanged in basicInfos.txt.
Ref<SavedFileInfo> Saved(const std::string& path, const std::string& md5)
{
    auto info = MakeRef<SavedFileInfo>();
    info->filePath = Text(path);
    info->md5 = Text(md5);
    return info;
}

/// One start of the client: its engine, transport and update manager, with a development server
/// that serves the packs.
struct ClientStart
{
    ClientStart()
    {
        // The hooks are static and outlive a ClientStart, so they are cleared here before binding
        // and again in the destructor; otherwise one start could run with the bindings of another.
        AppUpdateHooks::Clear();
        HttpHooks::Clear();
        HttpHooks::wwwPost = &Client::Library::WWWAdapter::WWWPost;
        testing::SignRequests();
        AppUpdateHooks::allowBackUpdate = [] { return true; };
        api::InstallResourceCheck(); // as the composition binds it
        engine.CreateObject("MsgCenter").AddComponent<MsgCenter>();
        devserver::DevServerOptions options;
        options.constants = Constants();
        server = std::make_unique<devserver::DevServer>(std::move(options));
        const auto started = server->Start();
        // Stays 0 when the server did not start, which a test can assert on.
        port = started ? *started : 0;
        http = &engine.CreateObject("boot").AddComponent<HttpBehaviour>();
        http->sessionConstants = Constants();
        http->deviceUniqueIdentifier = "update-device";
        http->SetServer(server->Url());
    }
    ~ClientStart()
    {
        AppUpdateHooks::Clear();
        HttpHooks::Clear();
    }

    /// The packs of the test's update, served and listed in the scenario.
    void Scenario(int32_t status)
    {
        auto answer = MakeRef<CheckResourceResp>();
        answer->status = status;
        answer->version = "2.0.0";
        answer->noHintSize = int64_t{1} << 30;
        for (const auto& [name, entry, text] : Packs())
        {
            auto bytes = Zip(entry, text);
            auto url = MakeRef<UrlInfo>();
            url->url = Text(server->Url() + "packs/" + name);
            // The size has to be taken here, since the next statement moves the bytes into the
            // store.
            url->size = static_cast<int64_t>(bytes.size());
            server->Service<devserver::ResourceStore>()->ServePack(name, std::move(bytes));
            // Bit 1 of the status lists the 2.0.0 packs as foreground, bit 2 lists the 1.2.0 pack
            // as background. Status 3 gives two and one, status 1 gives two and none, status 0
            // gives neither. The packs are served in every case, so a request count of 0 means
            // that the client did not ask.
            if ((status & 1) != 0 && name.starts_with("2.0.0"))
                answer->updateFiles.Add(url);
            if ((status & 2) != 0 && name.starts_with("1.2.0"))
                answer->backUpdateFiles.Add(url);
        }
        answer->updateSavedFiles.Add(Saved("front/a.txt", "fa"));
        answer->updateSavedFiles.Add(Saved("front/b.txt", "fb"));
        answer->backUpdateSavedFiles.Add(Saved("back/c.txt", "bc"));
        server->Service<devserver::ResourceStore>()->SetScenario(*answer);
    }
    // Pack name, path of its entry, text of the entry. Scenario sorts the packs by the version
    // prefix of the name, so a new pack needs one of the two prefixes to be listed.
    static std::vector<std::tuple<std::string, std::string, std::string>> Packs()
    {
        return {{"2.0.0-1.zip", "front/a.txt", std::string(200000, 'a')},
                {"2.0.0-2.zip", "front/b.txt", "b"},
                {"1.2.0-b1.zip", "back/c.txt", "c"}};
    }

    /// Steps until done. The downloads run on the transport's threads, so how many frames they take depends on
    /// the machine's load; the only bound is a hang guard, far beyond any loaded machine.
    bool RunUntil(const std::function<bool()>& done)
    {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(3);
        while (!done() && std::chrono::steady_clock::now() < giveUp)
        {
            engine.Step(Engine::DefaultStep);
            std::this_thread::yield();
        }
        // Asked again after the loop, so a condition met by the very last step still counts and
        // false means the time ran out. The predicate is therefore called repeatedly and must not
        // have side effects that matter.
        return done();
    }
    bool Connect()
    {
        // Empty until the callback runs; after that a null Text means success and any other Text
        // is the error. The return below reads it only once RunUntil has confirmed that it is set.
        std::optional<Text> error;
        http->ConnectServer([&](const Text& e, const Ref<ConnectServer>&) { error = e; }, false);
        return RunUntil([&] { return error.has_value(); }) && error->IsNull();
    }
    ResourceUpdateManager& Manager()
    {
        // Created on first use, then shared by Check and the tests, so flags set on it reach the
        // manager that ran the check. The handle is kept beside the pointer because ManagerGone
        // has to ask about the object after it may have been destroyed.
        if (!manager)
        {
            auto& object = engine.CreateObject("updateObj");
            manager = &object.AddComponent<ResourceUpdateManager>();
            managerObject = Handle<GameObject>(object);
        }
        return *manager;
    }
    /// Runs the check; its result.
    std::optional<bool> Check()
    {
        // Three outcomes: true or false from the callback, or empty when no callback came in time.
        // The tests compare with an optional, so a hang does not pass for a false.
        std::optional<bool> result;
        Manager().checkUpdateResources([&](bool ok) { result = ok; });
        RunUntil([&] { return result.has_value(); });
        return result;
    }
    // An object already marked for destruction counts as gone, without waiting for its actual
    // removal.
    bool ManagerGone() const { return !managerObject.Get() || managerObject.Get()->IsPendingDestroy(); }

    // The server outlives the engine, whose client closes its kept-alive connections first.
    std::unique_ptr<devserver::DevServer> server;
    Engine engine;
    int port = 0;
    HttpBehaviour* http = nullptr;
    ResourceUpdateManager* manager = nullptr;
    Handle<GameObject> managerObject;
};

// Gives each test its own data root with a packaged config and version hint. dataRoot is a member,
// so it exists before SetUp and is still there when TearDown reloads the settings.
class ResourceUpdateLoopbackTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Fs::CreateDirs(Paths::Packaged() / "config"));
        ASSERT_TRUE(Fs::WriteAllText(
            Paths::Packaged() / "config/localconfig.json",
            R"({"LoginURL": "http://127.0.0.1:9/", "timeout": 120, "AllowLoopbackHttp": true, "PackRetryWaitSeconds": 1})"));
        // Must follow the write above, so that the settings are read from this test's file.
        Settings::Reload();
        ASSERT_TRUE(Fs::CreateDirs(Paths::Packaged() / "Resources"));
        // The same 1.2.0 prefixes the background pack and ends the hasBackUpdated_1.2.0 key
        // checked below.
        ASSERT_TRUE(Fs::WriteAllText(Paths::Packaged() / "Resources/UnzipHint.json", R"({"version":"1.2.0"})"));
    }
    void TearDown() override { Settings::Reload(); }

    static std::string Installed(const std::string& file)
    {
        // The placeholder keeps a missing file apart from an empty one and shows up plainly in a
        // failed comparison.
        return Fs::ReadAllText(Paths::Persistent() / file).value_or("<missing>");
    }

    ScopedDataRoot dataRoot{"zev-resupdate"};
};

// The two scopes share one data root. The first client and server are gone before the second pair
// is built, so the second start knows only what the first one saved.
TEST_F(ResourceUpdateLoopbackTest, AForegroundAndABackgroundUpdateThenANextStartWithNothingToDo)
{
    {
        ClientStart start;
        ASSERT_GT(start.port, 0);
        start.Scenario(3);
        ASSERT_TRUE(start.Connect());
        EXPECT_EQ(start.Check(), std::optional<bool>(true));
        EXPECT_EQ(Installed("front/a.txt"), std::string(200000, 'a'));
        EXPECT_EQ(Installed("front/b.txt"), "b");
        EXPECT_EQ(Prefs::GetString("resVersion"), "2.0.0");
        EXPECT_FALSE(Fs::Exists(Paths::Persistent() / "download"));

        start.Manager().bBeginBackDown = true; // the main window: a player below the level limit
        // The background part has no callback here; the disappearance of the manager's object is
        // the sign that it has ended.
        ASSERT_TRUE(start.RunUntil([&] { return start.ManagerGone(); }));
        EXPECT_EQ(Installed("back/c.txt"), "c");
        EXPECT_EQ(Prefs::GetString("hasBackUpdated_1.2.0"), "True");
        // One "path,md5" line per file, ended by CRLF, with the background file after the two
        // foreground ones.
        EXPECT_EQ(Fs::ReadAllText(Paths::Persistent() / "basicInfos.txt"),
                  "front/a.txt,fa\r\nfront/b.txt,fb\r\nback/c.txt,bc\r\n");
        EXPECT_EQ(FileInfosFromJson(Prefs::GetString("unzipupdate_2.0.0")).fileNames.size(), 2u);
        EXPECT_EQ(start.server->Service<devserver::ResourceStore>()->Gets("1.2.0-b1.zip"), 1);
    }
    {
        ClientStart next;
        next.Scenario(0);
        ASSERT_TRUE(next.Connect());
        EXPECT_EQ(next.Check(), std::optional<bool>(true));
        const auto check = next.server->Service<devserver::ResourceStore>()->LastCheck();
        ASSERT_TRUE(check);
        EXPECT_EQ(check->version.str(), "2.0.0");
        EXPECT_TRUE(check->hasBackUpdated);
        // Two foreground files and one background file, the same three that the first start
        // recorded in basicInfos.txt.
        EXPECT_EQ(check->fileInfos.Count(), 3u);
        for (const auto& [name, entry, text] : ClientStart::Packs())
            EXPECT_EQ(next.server->Service<devserver::ResourceStore>()->Gets(name), 0) << name;
        EXPECT_TRUE(next.RunUntil([&] { return next.ManagerGone(); }));
    }
}

TEST_F(ResourceUpdateLoopbackTest, ARunKilledPartWayResumesAfterItsLastFinishedPack)
{
    // Forked before this test builds a ClientStart, because a child gets only the calling thread,
    // not the server's or the transport's. A killed child runs no destructors, so the parent finds
    // just what had been saved by then.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        // The second pack stalls; the process is killed once the first is recorded.
        ClientStart start;
        start.Scenario(1);
        start.server->Service<devserver::ResourceStore>()->SetFault("2.0.0-2.zip",
                                                                    devserver::PackFault{0, false, false, true});
        // The exit codes tell the ways to miss the kill apart: 3 for no connection, 4 for a check
        // that finished although its second pack stalls, 5 for a signal that did not end the
        // process. _exit also keeps the child from returning into the test runner.
        if (!start.Connect())
            _exit(3);
        start.Manager().checkUpdateResources([](bool) { _exit(4); });
        start.RunUntil([] { return FileInfosFromJson(Prefs::GetString("updated_2.0.0")).fileNames.size() == 1; });
        // Waiting for the request as well puts the kill in the middle of the second pack, not
        // between the two.
        start.RunUntil([&] { return start.server->Service<devserver::ResourceStore>()->Gets("2.0.0-2.zip") > 0; });
        raise(SIGKILL);
        _exit(5);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The status is printed raw; on Linux a child that left with _exit(3) shows as 768, which is 3
    // * 256.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;

    Prefs::Close(); // read what the killed run saved
    EXPECT_EQ(Prefs::GetString("updated_2.0.0"), R"({"fileNames":["2.0.0-1.zip"]})");
    // One finished pack is on record, yet the version and the file list are still unset: they
    // belong to a completed update.
    EXPECT_EQ(Prefs::GetString("resVersion"), "");
    EXPECT_FALSE(Fs::Exists(Paths::Persistent() / "basicInfos.txt"));

    ClientStart again;
    again.Scenario(1);
    ASSERT_TRUE(again.Connect());
    EXPECT_EQ(again.Check(), std::optional<bool>(true));
    // This start has a server of its own, so its counts begin at zero: 0 shows the first pack was
    // not fetched again, 1 that the second was.
    EXPECT_EQ(again.server->Service<devserver::ResourceStore>()->Gets("2.0.0-1.zip"), 0);
    EXPECT_EQ(again.server->Service<devserver::ResourceStore>()->Gets("2.0.0-2.zip"), 1);
    // This content can only come from the pack the killed run downloaded, as this run never
    // requested it.
    EXPECT_EQ(Installed("front/a.txt"), std::string(200000, 'a'));
    EXPECT_EQ(Installed("front/b.txt"), "b");
    EXPECT_EQ(Prefs::GetString("resVersion"), "2.0.0");
    EXPECT_EQ(Fs::ReadAllText(Paths::Persistent() / "basicInfos.txt"), "front/a.txt,fa\r\nfront/b.txt,fb\r\n");
}

TEST_F(ResourceUpdateLoopbackTest, APackThatNeverArrivesEndsTheCheckWithFalseAndMergesNothing)
{
    // Replaces the config from SetUp to add a limit of three attempts, and reloads before the
    // client is built.
    ASSERT_TRUE(Fs::WriteAllText(
        Paths::Packaged() / "config/localconfig.json",
        R"({"LoginURL": "http://127.0.0.1:9/", "timeout": 120, "AllowLoopbackHttp": true, "PackRetryWaitSeconds": 1,
                                     "PackDownloadAttempts": 3})"));
    Settings::Reload();
    ClientStart start;
    start.Scenario(1);
    start.server->Service<devserver::ResourceStore>()->SetFault("2.0.0-2.zip", devserver::PackFault{1000});
    ASSERT_TRUE(start.Connect());
    EXPECT_EQ(start.Check(), std::optional<bool>(false));
    // The three requests are the configured PackDownloadAttempts, all spent on the faulty pack.
    EXPECT_EQ(start.server->Service<devserver::ResourceStore>()->Gets("2.0.0-2.zip"), 3);
    // The first pack had no fault, but one missing pack is enough to keep the version and the file
    // list from being written.
    EXPECT_EQ(Prefs::GetString("resVersion"), "");
    EXPECT_FALSE(Fs::Exists(Paths::Persistent() / "basicInfos.txt"));
}
} // namespace
} // namespace zev
