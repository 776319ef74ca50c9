#include "core/crypto/base64.h"
#include "core/crypto/session_keys.h"
#include "core/crypto/session_keys_testing.h"
#include "core/crypto/xxtea.h"
#include "engine/engine.h"
#include "engine/net/http.h"
#include "protocol/transport/http_behaviour.h"
#include "protocol/transport/http_hooks.h"
#include "protocol/transport/platform_hooks.h"
#include "protocol/transport/transport_hooks.h"
#include "protocol/transport/transport_testing.h"
#include "protocol/transport/www_adapter.h"
#include "testing/fake_http_client.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev
{
namespace
{
std::vector<uint8_t> Vec(std::span<const uint8_t> bytes)
{
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// The request body behind its zero byte, deciphered.
template <class T> Ref<T> OpenBody(const std::vector<uint8_t>& body, std::span<const uint8_t> key)
{
    auto plain = Xxtea::Decrypt(body, key);
    EXPECT_TRUE(plain);
    if (!plain || plain.value().empty() || plain.value()[0] != 0)
        return nullptr;
    auto parsed = Parse<T>(std::span(plain.value()).subspan(1));
    EXPECT_TRUE(parsed);
    return parsed ? parsed.value() : nullptr;
}

template <class T> FakeHttpReply OkReply(const T& message, std::span<const uint8_t> key)
{
    FakeHttpReply reply;
    reply.body = {0};
    const auto cipher = Xxtea::Encrypt(Serialize(message), key);
    reply.body.insert(reply.body.end(), cipher.begin(), cipher.end());
    return reply;
}

class FirstConnectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HttpHooks::Clear();
        PlatformHooks::Clear();
        auto client = std::make_unique<FakeHttpClient>();
        fake = client.get();
        Http::SetTransport(std::move(client));
        HttpHooks::wwwPost = &Client::Library::WWWAdapter::WWWPost;
        http = &engine.CreateObject("boot").AddComponent<HttpBehaviour>();
        http->SetServer("http://127.0.0.1:9/");
        http->sessionConstants = testing::FixtureSessionConstants();
        http->deviceUniqueIdentifier = "dev-1";
        http->sessionNumberSource = [this]() -> Result<int32_t> { return numbers[drawn++ % numbers.size()]; };
    }
    void TearDown() override
    {
        HttpHooks::Clear();
        PlatformHooks::Clear();
    }

    void Connect()
    {
        http->ConnectServer(
            [this](const Text& error, const Ref<ConnectServer>& config)
            {
                ++calls;
                lastError = error;
                lastConfig = config;
            },
            false);
    }

    void Step(int frames = 2) { engine.RunFrames(frames); }

    Engine engine;
    FakeHttpClient* fake = nullptr;
    HttpBehaviour* http = nullptr;
    std::vector<int32_t> numbers = {123, 2147483647};
    size_t drawn = 0;
    int calls = 0;
    Text lastError;
    Ref<ConnectServer> lastConfig;
};

TEST_F(FirstConnectTest, SendsFreshKeysUnderTheDefaultKeyAndKeepsTheCookieOfAProvedReply)
{
    PlatformHooks::channel = [] { return Text("ch"); };
    TransportHooks::localLanguage = [] { return Text("ZH-cn"); };
    Connect();
    ASSERT_EQ(fake->sent().size(), 1u);
    EXPECT_EQ(FindHttpHeader(fake->sent()[0].headers, "URL"), "firstConnect");
    EXPECT_EQ(http->sessionURL, http->ServerURL()); // the server this session is opened with
    EXPECT_FALSE(http->ServerURL().IsNullOrEmpty());
    const auto c = testing::FixtureSessionConstants();
    const Digest16 key = SessionSecret(c.keyPrefix, 123, "dev-1");
    const Digest16 iv = SessionSecret(c.ivPrefix, 2147483647, "dev-1");
    EXPECT_EQ(http->SymKey(), Vec(key));
    EXPECT_EQ(http->SymIV(), Vec(iv));

    auto request = OpenBody<LoginRequest>(fake->sent()[0].body, DefaultSessionKey(c.defaultKeyWord));
    ASSERT_TRUE(request);
    EXPECT_EQ(request->uniqueIdentifier, "dev-1");
    EXPECT_EQ(request->randomBytes, Vec(iv));
    EXPECT_EQ(request->channel, "ch");
    EXPECT_TRUE(request->subChannel.IsNull()); // an empty hook leaves it without value
    EXPECT_EQ(request->idfa, "");              // but these two become empty texts
    EXPECT_EQ(request->androidid, "");
    EXPECT_EQ(request->languagekey, "zh-cn");
    EXPECT_TRUE(request->realName);

    // The inner part: under the certificate, with no zero byte in front.
    const Digest16 certificate = SessionCertificate("dev-1", c.certificateSalt, iv);
    EXPECT_EQ(http->GenCertif("dev-1", iv), certificate);
    LoginRequestEncode inner;
    inner.certificate = Vec(certificate);
    inner.randomBytes = Vec(key);
    EXPECT_EQ(request->encodeBytes, Xxtea::Encrypt(Serialize(inner), certificate));

    LoginResponse reply;
    reply.sessionId = "S-1";
    reply.randomBytes = Vec(iv);
    reply.config = MakeRef<ConnectServer>();
    reply.config->isTest = true;
    fake->Answer(0, OkReply(reply, key));
    Step();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(lastError.IsNull());
    ASSERT_TRUE(lastConfig);
    EXPECT_TRUE(lastConfig->isTest);
    EXPECT_EQ(http->Cookie(), "S-1");
    EXPECT_TRUE(http->IsServerConnect());
    EXPECT_EQ(http->curConnect(), lastConfig);

    // The next first connect makes new keys and still sends the old session id.
    numbers = {7, 8};
    Connect();
    ASSERT_EQ(fake->sent().size(), 2u);
    EXPECT_EQ(FindHttpHeader(fake->sent()[1].headers, "Session"), "S-1");
    EXPECT_NE(http->SymKey(), Vec(key));
    EXPECT_FALSE(http->IsServerConnect());
}

TEST_F(FirstConnectTest, AReplyThatDoesNotEchoTheIvIsAFailureWithoutASession)
{
    struct Case
    {
        const char* name;
        int change; // -1: one byte short; otherwise the index of a flipped byte
    };
    constexpr Case cases[] = {{"one byte differs", 5}, {"15 bytes", -1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        zev::testing::OpenSession(*http, http->ServerURL(), http->SymKey(), http->SymIV(), "old");
        calls = 0;
        const size_t index = fake->sent().size();
        Connect();
        ASSERT_EQ(fake->sent().size(), index + 1);
        LoginResponse reply;
        reply.sessionId = "S-2";
        auto echo = http->SymIV();
        if (c.change < 0)
            echo.pop_back();
        else
            echo[c.change] ^= 1;
        reply.randomBytes = echo;
        reply.config = MakeRef<ConnectServer>();
        fake->Answer(index, OkReply(reply, http->SymKey()));
        Step();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(lastError, "unprovedSession");
        EXPECT_FALSE(lastConfig);
        EXPECT_EQ(http->Cookie(), "null");
        EXPECT_FALSE(http->IsServerConnect());
        EXPECT_EQ(http->curConnectError(), "unprovedSession");
        EXPECT_FALSE(http->curConnect());
    }
}

TEST_F(FirstConnectTest, AnEmptyDeviceIdIsReplacedInTheRequestAndTheKeys)
{
    http->deviceUniqueIdentifier = "";
    Connect();
    ASSERT_EQ(fake->sent().size(), 1u);
    const auto c = testing::FixtureSessionConstants();
    auto request = OpenBody<LoginRequest>(fake->sent()[0].body, DefaultSessionKey(c.defaultKeyWord));
    ASSERT_TRUE(request);
    EXPECT_EQ(request->uniqueIdentifier, "nullDeviceUniqueIdentifier");
    EXPECT_EQ(http->SymKey(), Vec(SessionSecret(c.keyPrefix, 123, "nullDeviceUniqueIdentifier")));
}

TEST_F(FirstConnectTest, AServerErrorReachesTheCallbackAndClearsTheSwitches)
{
    Connect();
    FakeHttpReply refused;
    refused.body = {2, 'n', 'o'}; // 901
    fake->Answer(0, refused);
    Step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(lastError, "no");
    EXPECT_FALSE(http->IsServerConnect());
    EXPECT_EQ(http->Cookie(), "null");
}

TEST_F(FirstConnectTest, AFailingRandomSourceFailsTheConnectWithoutSending)
{
    http->sessionNumberSource = []() -> Result<int32_t> {
        return Error{1, "no entropy"};
    };
    Connect();
    EXPECT_TRUE(fake->sent().empty());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(lastError, "no entropy");
}

TEST_F(FirstConnectTest, LoginSendsTheBase64TextBytesOfTheDigestUnderTheSessionKey)
{
    zev::testing::OpenSession(*http, http->ServerURL(), std::vector<uint8_t>(16, 9));
    PlatformHooks::idfa = [] { return Text("ad-id"); };
    const std::string digest = PasswordDigest("secret", testing::FixtureSessionConstants().passwordSalt);
    Text error = "unset";
    Ref<UserLoginResponse> got;
    http->Login("bob", digest,
                [&](const Text& e, const Ref<UserLoginResponse>& r)
                {
                    error = e;
                    got = r;
                });
    ASSERT_EQ(fake->sent().size(), 1u);
    EXPECT_EQ(FindHttpHeader(fake->sent()[0].headers, "URL"), "newUserLogin");
    auto request = OpenBody<UserLoginRequest>(fake->sent()[0].body, http->SymKey());
    ASSERT_TRUE(request);
    EXPECT_EQ(request->usr, "bob");
    const std::string base64 = Base64Encode(std::span(reinterpret_cast<const uint8_t*>(digest.data()), digest.size()));
    EXPECT_EQ(request->pwd, std::vector<uint8_t>(base64.begin(), base64.end()));
    EXPECT_EQ(request->udid, "dev-1");
    EXPECT_EQ(request->imei, "ad-id");
    EXPECT_TRUE(request->channel.IsNull());

    UserLoginResponse reply;
    auto zone = MakeRef<ZoneStatus>();
    zone->name = "s1";
    reply.zones->push_back(zone);
    reply.playerId = "p1";
    fake->Answer(0, OkReply(reply, http->SymKey()));
    Step();
    EXPECT_TRUE(error.IsNull());
    ASSERT_TRUE(got);
    ASSERT_EQ(got->zones.Count(), 1u);
    EXPECT_EQ((*got->zones)[0]->name, "s1");
}
TEST_F(FirstConnectTest, TheLoginOfTheNextSessionIsAnsweredAfterALogout)
{
    zev::testing::OpenSession(*http, http->ServerURL(), std::vector<uint8_t>(16, 9));
    for (int session = 0; session < 2; ++session)
    {
        SCOPED_TRACE(session);
        http->EndSession(); // the logout before each login
        Ref<UserLoginResponse> got;
        http->Login("bob", PasswordDigest("secret", testing::FixtureSessionConstants().passwordSalt),
                    [&](const Text&, const Ref<UserLoginResponse>& r) { got = r; });
        ASSERT_EQ(fake->sent().size(), static_cast<size_t>(session + 1));
        UserLoginResponse reply;
        reply.playerId = "p1";
        fake->Answer(static_cast<size_t>(session), OkReply(reply, http->SymKey()));
        Step();
        ASSERT_TRUE(got);
        EXPECT_EQ(got->playerId, "p1");
    }
}

TEST_F(FirstConnectTest, ALoginReplyWithoutAPlayerIdIsAFailedLogin)
{
    zev::testing::OpenSession(*http, http->ServerURL(), std::vector<uint8_t>(16, 9));
    int calls = 0;
    Text error;
    Ref<UserLoginResponse> got = MakeRef<UserLoginResponse>();
    http->Login("bob", "digest",
                [&](const Text& e, const Ref<UserLoginResponse>& r)
                {
                    ++calls;
                    error = e;
                    got = r;
                });
    ASSERT_EQ(fake->sent().size(), 1u);
    UserLoginResponse reply; // zones but no player
    reply.zones->push_back(MakeRef<ZoneStatus>());
    LogCapture log;
    fake->Answer(0, OkReply(reply, http->SymKey()));
    Step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(error, "811");
    EXPECT_FALSE(got);
    EXPECT_TRUE(log.Contains(LogType::Error, "names no player"));
}

} // namespace
} // namespace zev
