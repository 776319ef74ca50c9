/*
 * Runs the resource update manager through a whole check, with its downloads and unpacks, against
 * an in-process fake HTTP client and a data root of its own. SetUp() wires the message bus,
 * session and hooks; a test then shapes `answer` and `packs`, calls Check() and steps the engine
 * with Frames() or RunUntil(). Requests end in Serve(), which reads the fixture's fields as each
 * request arrives, so a change between frames affects the next one. Results come back through
 * `result`, the recorded bus messages, the GET counts and the stored files.
 */
#pragma once

#include "core/crypto/xxtea.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/settings.h"
#include "engine/assets/zip_writer.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/net/http.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "engine/prefs/prefs_store.h"
#include "protocol/codec.h"
#include "protocol/messages/startup.h"
#include "protocol/requests/startup.h"
#include "protocol/transport/http_behaviour.h"
#include "protocol/transport/http_hooks.h"
#include "protocol/transport/transport_testing.h"
#include "protocol/transport/www_adapter.h"
#include "resources/update/resource_hooks.h"
#include "resources/update/resource_update_manager.h"
#include "resources/update/unzip.h"
#include "resources/update/up_tips.h"
#include "testing/fake_http_client.h"
#include "testing/scoped_data_root.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace zev::testing
{
/// A resource check against a scripted server: the fake client answers "CheckResource" with
/// `answer` (or a server error code) and pack GETs from `packs`, frame by frame on the virtual clock.
class UpdateFlowTest : public ::testing::Test
{
protected:
    // Both ends of the fake session share this 16-byte XXTEA key: SetUp() opens the session with
    // it, and Serve() decrypts requests and encrypts answers with it.
    static inline const std::vector<uint8_t> SessionKey = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6};
    static constexpr const char* Host = "https://cdn.test/packs/";

    /// How the fake server answers one pack address; called once per GET.
    using PackReply = std::function<std::optional<FakeHttpReply>(int32_t attempt)>;

    void SetUp() override
    {
        // Hooks are process-wide, so any left by an earlier test go before this one binds its own.
        HttpHooks::Clear();
        ASSERT_TRUE(Fs::CreateDirs(Paths::Packaged() / "config"));
        ASSERT_TRUE(
            Fs::WriteAllText(Paths::Packaged() / "config/localconfig.json", R"({"LoginURL":"http://127.0.0.1:9/"})"));
        // The config file must be written before this reload, so that the login address read from
        // then on is the test's.
        Settings::Reload();
        ASSERT_TRUE(Fs::CreateDirs(Paths::Packaged() / "Resources"));
        ASSERT_TRUE(Fs::WriteAllText(Paths::Packaged() / "Resources/UnzipHint.json", R"({"version":"1.2.0"})"));
        engine.CreateObject("MsgCenter").AddComponent<MsgCenter>();
        auto client = std::make_unique<FakeHttpClient>();
        // The raw pointer is taken before ownership moves into Http, and is valid only as long as
        // that transport is.
        fake = client.get();
        fake->SetHandler([this](const HttpOutgoing& out) { return Serve(out); });
        Http::SetTransport(std::move(client));
        HttpHooks::wwwPost = &Client::Library::WWWAdapter::WWWPost;
        http = &engine.CreateObject("boot").AddComponent<HttpBehaviour>();
        zev::testing::OpenSession(*http, "http://127.0.0.1:9/", SessionKey);
        // The facade's library binds the check's send in the program; here it goes to the transport in the same form.
        ResourceHooks::checkResource =
            [this](Ref<CheckResourceReq> request, OnServerResponse<CheckResourceResp> onResponse)
        {
            // Counted before the send, so a check that then fails in transport counts too.
            ++checksSent;
            (void)http->Request(Requests::CheckResource, std::move(request), std::move(onResponse));
            // True whatever becomes of the send; the caller learns the outcome through onResponse.
            return true;
        };
        answer = MakeRef<CheckResourceResp>();
        answer->version = "2.0.0";
        // 2^40 bytes is 1 TiB. The int64_t operand is needed because shifting a 32-bit int by 40
        // is undefined.
        answer->noHintSize = int64_t{1} << 40; // no size prompt unless a test lowers it
        auto owner = bus;
        // The prompt is copied, so a test can call onFinished on the stored element frames later
        // to play the user's answer.
        MsgCenter::instance()->Subscribe(
            MsgDef::Notify_UpTips,
            MsgAction::Bind(owner, &tips, [this](const Variant& v) { tips.push_back(*v.AsShared<UpTips>()); }));
        // Keeps only the first list element, the amount done; the total is dropped.
        MsgCenter::instance()->Subscribe(
            MsgDef::Notify_ShowDown,
            MsgAction::Bind(owner, &shown, [this](const Variant& v) { shown.push_back(v.AsList().at(0).AsInt64()); }));
    }
    void TearDown() override
    {
        // gtest calls TearDown() before the members are destroyed, so the engine and data root
        // still exist here.
        HttpHooks::Clear();
        Settings::Reload();
    }

    static std::vector<uint8_t> Zip(std::vector<std::pair<std::string, std::string>> entries)
    {
        // Goes through a file that each call overwrites; the bytes are read back before returning,
        // so zips built earlier are unaffected.
        ZipWriter writer;
        for (auto& [name, text] : entries)
            writer.Add(name, std::vector<uint8_t>(text.begin(), text.end()));
        const auto file = Paths::Temporary() / "fixture.zip";
        EXPECT_TRUE(writer.WriteFile(file));
        return Fs::ReadAllBytes(file).value_or(std::vector<uint8_t>{});
    }
    static FakeHttpReply Ok(std::vector<uint8_t> body, int32_t status = 200, int32_t latency = 0)
    {
        FakeHttpReply reply;
        reply.status = status;
        reply.body = std::move(body);
        reply.latencyFrames = latency;
        return reply;
    }
    static FakeHttpReply Status(int32_t status)
    {
        FakeHttpReply reply;
        reply.status = status;
        return reply;
    }

    /// Serves a zip pack at Host + name for every GET and lists it in the answer (foreground or
    /// background); the declared size is the zip's unless given.
    std::shared_ptr<UrlInfo> AddPack(std::string name, std::vector<uint8_t> zip, bool background = false,
                                     std::optional<int64_t> size = std::nullopt)
    {
        auto info = MakeRef<UrlInfo>();
        info->url = Text(Host + name);
        // A size other than the zip's lets a test declare a wrong length: with 500 given for a
        // 300-byte zip, the answer says 500 while the server sends 300 bytes.
        info->size = size.value_or(static_cast<int64_t>(zip.size()));
        // The lambda owns a copy of the zip and ignores the attempt number. Assign another
        // PackReply to the same key to vary the reply by attempt; adding a name twice replaces the
        // reply but lists the pack twice.
        packs[Host + name] = [zip](int32_t) { return std::optional<FakeHttpReply>(Ok(zip)); };
        (background ? answer->backUpdateFiles : answer->updateFiles).Add(info);
        return info;
    }

    static Ref<SavedFileInfo> Saved(std::string path, std::string md5)
    {
        auto info = MakeRef<SavedFileInfo>();
        info->filePath = Text(path);
        info->md5 = Text(md5);
        return info;
    }

    ResourceUpdateManager& Manager()
    {
        // Created on first use, so a test can prepare files and prefs before the manager exists.
        // The raw pointer is not reset on destruction; ask ManagerGone() before using it late in a
        // flow.
        if (!manager)
        {
            manager = &engine.CreateObject("updateObj").AddComponent<ResourceUpdateManager>();
            managerObject = Handle<GameObject>(manager->gameObject());
            manager->downloadSettings.allowLoopbackHttp = false;
        }
        return *manager;
    }
    // Also true before Manager() was first called, as the handle is still empty then.
    [[nodiscard]] bool ManagerGone() const { return !managerObject.Get() || managerObject.Get()->IsPendingDestroy(); }

    /// Starts the check; the result, once the boot's continuation was called.
    std::optional<bool>& Check()
    {
        // The returned reference is to the `result` field, so it may be empty now and fill in
        // during later frames. A second call does not clear an earlier value.
        Manager().checkUpdateResources([this](bool ok) { result = ok; });
        return result;
    }
    void Frames(int32_t count)
    {
        for (int32_t i = 0; i < count; ++i)
        {
            engine.Step(Engine::DefaultStep);
            // Virtual frames pass faster than real time; yielding gives the unpack threads a
            // chance to run.
            std::this_thread::yield();
        }
    }
    /// Whether one of the manager's unpacks still has packs on its worker threads.
    [[nodiscard]] bool Unpacking() const
    {
        // The handle is tested before `manager` is dereferenced, because the object may have been
        // destroyed meanwhile.
        if (!manager || !managerObject.Get())
            return false;
        for (const auto* unzip : {&manager->_unzipLocalRes, &manager->_unzipUpdateRes, &manager->_unzipBackUpdateRes})
            if (*unzip && !(*unzip)->IsDone())
                return true;
        return false;
    }
    /// Steps until done() or the bound; false at the bound. Frames that wait for the unpack workers
    /// do not count, so a loaded machine that starves the workers cannot run the bound out.
    bool RunUntil(const std::function<bool()>& done, int32_t bound = 500000)
    {
        for (int32_t i = 0; i < bound;)
        {
            // Tested before stepping, so a condition that already holds costs no frame; the call
            // after the loop covers the last step.
            if (done())
                return true;
            engine.Step(Engine::DefaultStep);
            std::this_thread::yield();
            // With a bound of 3 and an unpack that lasts 10 frames, those 10 leave i unchanged and
            // 3 other frames remain.
            if (!Unpacking())
                ++i;
        }
        return done();
    }
    [[nodiscard]] int32_t Gets(std::string_view name) const
    {
        const auto it = gets.find(Host + std::string(name));
        return it == gets.end() ? 0 : it->second;
    }
    [[nodiscard]] int32_t AllGets() const
    {
        int32_t n = 0;
        for (const auto& [url, count] : gets)
            n += count;
        return n;
    }
    static std::string Pref(std::string_view key) { return Prefs::GetString(key); }
    static std::string BasicInfos()
    {
        // The marker keeps a missing file apart from an empty one in a failed comparison.
        return Fs::ReadAllText(Paths::Persistent() / "basicInfos.txt").value_or("<missing>");
    }
    static std::string Installed(std::string_view file)
    {
        return Fs::ReadAllText(Paths::Persistent() / file).value_or("<missing>");
    }

    // Declared before the engine, so it is destroyed after it and the engine's objects still find
    // their files while shutting down.
    ScopedDataRoot root{"zev-update-flow"};
    Engine engine;
    FakeHttpClient* fake = nullptr;
    HttpBehaviour* http = nullptr;
    ResourceUpdateManager* manager = nullptr;
    Handle<GameObject> managerObject;
    Ref<CheckResourceResp> answer;
    int32_t serverCode = 0; // not 0: "CheckResource" answers this error code
    // When not empty, requests other than GETs fail with this text, ahead of serverCode.
    std::string transportFailure;
    std::optional<CheckResourceReq> lastCheck;
    int32_t checksSent = 0; // through the check's seam
    std::map<std::string, PackReply> packs;
    std::map<std::string, int32_t> gets;
    std::optional<bool> result;
    std::vector<UpTips> tips;
    std::vector<int64_t> shown;
    std::shared_ptr<int> bus = std::make_shared<int>(0);

private:
    std::optional<FakeHttpReply> Serve(const HttpOutgoing& out)
    {
        if (out.method == HttpMethod::Get)
        {
            // Counted before the lookup, so a GET that ends in 404 counts as well, and the first
            // attempt a PackReply sees is 1.
            const int32_t attempt = ++gets[out.url];
            const auto it = packs.find(out.url);
            if (it == packs.end())
                return Status(404);
            return it->second(attempt);
        }
        if (!transportFailure.empty())
        {
            FakeHttpReply failure;
            failure.failure = transportFailure;
            return failure;
        }
        // Recorded before serverCode is looked at, so a refused check still sets lastCheck. The
        // first plaintext byte is not part of the message; the emptiness test keeps subspan(1) in
        // range.
        if (const auto plain = Xxtea::Decrypt(out.body, SessionKey); plain && !plain->empty())
        {
            CheckResourceReq req;
            if (ParseInto(req, std::span(*plain).subspan(1)))
                lastCheck = std::move(req);
        }
        if (serverCode != 0)
        {
            // A non-zero first byte marks an error, followed by plain text: 900 is sent as 1 and
            // 1154 as 255. Codes outside 900 to 1154 do not fit this byte.
            std::vector<uint8_t> body = {static_cast<uint8_t>(serverCode - 899)};
            const std::string text = "refused by the server";
            body.insert(body.end(), text.begin(), text.end());
            return Ok(std::move(body));
        }
        // The leading 0 marks success and stays outside the encrypted part.
        std::vector<uint8_t> body = {0};
        const auto cipher = Xxtea::Encrypt(Serialize(*answer), SessionKey);
        body.insert(body.end(), cipher.begin(), cipher.end());
        return Ok(std::move(body));
    }
};
} // namespace zev::testing
