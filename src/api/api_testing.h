#pragma once

// Test-only: a facade on a virtual-clock engine whose requests go to a scripted server, with the busy
// collider and the message bus beside it.

#include "api/destiny_hooks.h"
#include "api/facade_hooks.h"
#include "api/facade_warning_hooks.h"
#include "api/level_start_hooks.h"
#include "api/pay_hooks.h"
#include "api/script_host_hooks.h"
#include "api/sdk_bridge_hooks.h"
#include "api/zev_http_wrapper.h"
#include "core/msg_center.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "protocol/messages/envelope.h"
#include "protocol/transport/http_hooks.h"
#include "ui/loading_testing.h"
#include "ui/zev_loading.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace zev::testing
{
/// Holds every request the facade sends until the test answers it, as the transport would: the callback
/// first, then the end of the request and the end-of-request hook.
class ScriptedServer final : public RequestTransport
{
public:
    struct Sent
    {
        Text url;
        std::shared_ptr<const void> message;
        bool showLoading = false;
        bool retry = false;
        bool lua = false; ///< sent past the queue; message holds the bytes
        detail::AnyCallback onResponse;
        /// The request's own reply path (empty for a script request): it outlives the facade.
        std::function<void(const detail::AnyReply& envelope, EnvelopeSink& sink)> deliver;
        std::shared_ptr<bool> ended = std::make_shared<bool>(false);
        bool answered = false;
    };

    bool replaying = false;
    std::vector<std::shared_ptr<Sent>> sent;

    [[nodiscard]] bool IsReplaying() const override { return replaying; }
    HttpRequestHandle Send(const ApiRequest& request, detail::AnyCallback onResponse) override
    {
        auto s = std::make_shared<Sent>();
        s->url = request.url;
        s->message = request.message;
        s->showLoading = request.flags.showLoading;
        s->retry = request.flags.retry;
        s->deliver = request.deliver;
        s->onResponse = std::move(onResponse);
        sent.push_back(s);
        return HttpRequestHandle(s->ended);
    }
    void SendLua(const Text& url, std::shared_ptr<const std::vector<uint8_t>> bytes, RequestFlags flags,
                 detail::AnyCallback onResponse) override
    {
        auto s = std::make_shared<Sent>();
        s->url = url;
        s->message = std::move(bytes);
        s->showLoading = flags.showLoading;
        s->retry = flags.retry;
        s->lua = true;
        s->onResponse = std::move(onResponse);
        sent.push_back(s);
    }

    /// The oldest unanswered request of that name, or null.
    std::shared_ptr<Sent> Open(const std::string& url) const
    {
        for (const auto& s : sent)
            if (!s->answered && s->url.str() == url)
                return s;
        return nullptr;
    }
    /// The oldest unanswered request of that name, as its message, or null.
    template <class T> const T* Request(const std::string& url) const
    {
        auto s = Open(url);
        return s ? static_cast<const T*>(s->message.get()) : nullptr;
    }
    [[nodiscard]] int Count(const std::string& url) const
    {
        int n = 0;
        for (const auto& s : sent)
            n += s->url.str() == url ? 1 : 0;
        return n;
    }

    template <class T> void Reply(const std::string& url, Ref<ZevObjPackage<T>> envelope)
    {
        auto s = Open(url);
        ASSERT_TRUE(s) << "no open request " << url;
        s->answered = true;
        s->onResponse(Text(), envelope);
        End(*s);
    }
    template <class T> void Reply(const std::string& url, Ref<T> obj)
    {
        auto envelope = MakeRef<ZevObjPackage<T>>();
        envelope->obj = std::move(obj);
        Reply<T>(url, envelope);
    }
    void Fail(const std::string& url, const std::string& error)
    {
        auto s = Open(url);
        ASSERT_TRUE(s) << "no open request " << url;
        s->answered = true;
        s->onResponse(Text(error), nullptr);
        End(*s);
    }
    /// The request ends without any callback (a dialog of the transport took it).
    void Drop(const std::string& url)
    {
        auto s = Open(url);
        ASSERT_TRUE(s) << "no open request " << url;
        s->answered = true;
        End(*s);
    }

private:
    static void End(Sent& s)
    {
        *s.ended = true;
        HttpHooks::HitHttpTag();
    }
};

/// A facade on an engine the fixture owns, its requests held by a scripted server: Start in SetUp, Stop in
/// TearDown.
struct FacadePart
{
    explicit FacadePart(Engine& e) : engine(e) {}

    void Start()
    {
        GameObject& host = engine.CreateObject("httpWrapper");
        wrapper = &host.AddComponent<ZevHttpWrapper>();
        auto scripted = std::make_unique<ScriptedServer>();
        server = scripted.get();
        wrapper->SetTransport(std::move(scripted));
        InstallFacadeHooks();
        wrapper->RegisterHooks();
        // The generals' destinies sit above the facade: a general's fight power is its base fight.
        DestinyHooks::Fight = [](const Text&, int32_t oldFight, float) { return oldFight; };
        DestinyHooks::LongFight = [](const Text&, int32_t oldFight, float) { return int64_t{oldFight}; };
    }
    void Stop()
    {
        DestinyHooks::Clear();
        FacadeWarningHooks::Clear();
        LevelStartHooks::Clear();
        PayHooks::Clear();
        ScriptHostHooks::Clear();
        SdkBridgeHooks::Clear();
    }

    Engine& engine;
    ZevHttpWrapper* wrapper = nullptr;
    ScriptedServer* server = nullptr;
};

class FacadeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine.CreateObject("MsgCenter").AddComponent<MsgCenter>();
        MakeLoading();
        api.Start();
    }
    void TearDown() override { api.Stop(); }

    void MakeLoading() { loading = &MakeLoadingIndicator(engine); }

    [[nodiscard]] bool ColliderUp() const { return loading->collider && loading->collider->activeSelf(); }
    void Frame() { engine.Step(Engine::DefaultStep); }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    /// Runs `call`, lets a frame pass, and gives the request it left open under `url` (null when it sent none).
    std::shared_ptr<ScriptedServer::Sent> OpenAfter(const std::function<void()>& call, const std::string& url)
    {
        call();
        Frame();
        return server->Open(url);
    }

    /// A user-facing parameterless request whose reply handler records its name.
    void Call(const std::string& url, std::vector<std::string>* replies = nullptr, bool showLoading = true,
              std::function<void()> onError = nullptr)
    {
        std::function<void(const Ref<ServerAccept>&)> handler = [replies, url](const Ref<ServerAccept>&)
        {
            if (replies)
                replies->push_back(url);
        };
        wrapper->ZevHttpRequest<ServerAccept, ServerAccept>(
            Text(url), MakeRef<ServerAccept>(), handler, std::move(onError), RequestFlags{.showLoading = showLoading});
    }

    Engine engine;
    ZevLoading* loading = nullptr;
    FacadePart api{engine};
    ZevHttpWrapper*& wrapper = api.wrapper;
    ScriptedServer*& server = api.server;
};
} // namespace zev::testing
