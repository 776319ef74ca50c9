// Feeds bytes to the transport as the body of a server's reply: the status byte, the cipher text and
// the reply envelope with its side data. The first byte chooses whether the request asked for an
// enciphered reply, whether the harness enciphers the rest under the session key (so the fuzzer
// reaches the envelope through a valid cipher text), and whether the reply is an envelope or a
// bare reply. The reply runs through the real request routine with a fake HTTP client; every
// request must end in its callback, with a reply or an error text, and never crash.
#include "core/crypto/xxtea.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/net/http.h"
#include "fuzz_support.h"
#include "protocol/messages/envelope.h"
#include "protocol/messages/main_data.h"
#include "protocol/transport/http_behaviour.h"
#include "protocol/transport/http_hooks.h"
#include "protocol/transport/transport_testing.h"
#include "protocol/transport/www_adapter.h"
#include "testing/fake_http_client.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace
{
using namespace zev;

const std::vector<uint8_t> SessionKey = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

class NullSink final : public EnvelopeSink
{
public:
    void MergeTaskContents(const List<Ref<ZevTaskContent>>&) override {}
    void ClearTaskContents() override {}
    void SetCountryTaskHint(bool, int32_t) override {}
    void AddConditionGifts(const List<Ref<ZevConditionGiftResp>>&) override {}
    void SetTeamFightSum(float) override {}
};

struct Harness
{
    Harness()
    {
        HttpHooks::Clear();
        HttpHooks::wwwPost = &Client::Library::WWWAdapter::WWWPost;
        http = &engine.CreateObject("boot").AddComponent<HttpBehaviour>();
        zev::testing::OpenSession(*http, "http://127.0.0.1:9/", SessionKey);
    }

    template <class T> void Run(bool decipher)
    {
        // A fresh client per input: the fake keeps every request it saw, and memory that grows
        // from input to input makes libFuzzer look for a leak each time.
        auto client = std::make_unique<FakeHttpClient>();
        client->SetHandler(
            [this](const HttpOutgoing&) -> std::optional<FakeHttpReply>
            {
                FakeHttpReply reply;
                reply.body = body;
                return reply;
            });
        Http::SetTransport(std::move(client));
        bool answered = false;
        OnServerResponse<T> callback = [&answered](const Text&, const Ref<T>& reply)
        {
            answered = true;
            if constexpr (!std::is_same_v<T, ZevMainPBRespExt>)
                if (reply)
                {
                    NullSink sink;
                    (void)UnpackEnvelope(*reply, sink);
                }
        };
        http->Request<ServerAccept, T>("syncMainInfo", MakeRef<ServerAccept>(), callback,
                                       RequestFlags{.dr = decipher, .showLoading = false, .retry = false});
        for (int frame = 0; frame < 8 && !answered; ++frame)
            engine.Step(Engine::DefaultStep);
        if (!answered)
            std::abort(); // a reply that never reaches its caller
    }

    Engine engine;
    HttpBehaviour* http = nullptr;
    std::vector<uint8_t> body;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    zev::fuzz::SilenceLog();
    static Harness harness;
    if (size == 0)
        return 0;
    const uint8_t mode = data[0];
    const bool decipher = (mode & 1) != 0;
    const bool seal = (mode & 2) != 0;
    const bool envelope = (mode & 4) != 0;
    std::vector<uint8_t> rest(data + 1, data + size);
    if (seal && !rest.empty())
    {
        // The status byte 0, then the rest enciphered: what a sound server sends.
        harness.body = {0};
        const auto cipher = Xxtea::Encrypt(rest, SessionKey);
        harness.body.insert(harness.body.end(), cipher.begin(), cipher.end());
    }
    else
        harness.body = std::move(rest);
    if (envelope)
        harness.Run<ZevObjPackage<ZevMainPBRespExt>>(decipher);
    else
        harness.Run<ZevMainPBRespExt>(decipher);
    return 0;
}
