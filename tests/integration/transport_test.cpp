// The client's transport against the development server (and a misbehaving one) over loopback.
#include "core/crypto/session_keys.h"
#include "core/crypto/xxtea.h"
#include "core/settings.h"
#include "devserver/server/dev_server.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/paths.h"
#include "loopback_testing.h"
#include "protocol/transport/http_behaviour.h"
#include "protocol/transport/http_hooks.h"
#include "protocol/transport/transport_testing.h"
#include "protocol/transport/www_adapter.h"
#include "raw_http_server_testing.h"
#include "testing/scoped_data_root.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace zev
{
namespace
{
using testing::RawHttpServer;

// Client and development server both get this one set: SetUp hands it to the HttpBehaviour,
// StartDevServer to the server's options, and Login takes its password salt from here too. A value
// changed here therefore changes on both sides at once.
SessionConstants FixtureConstants()
{
    SessionConstants c;
    c.keyPrefix = "T#k1";
    c.ivPrefix = "T#i1";
    c.certificateSalt = "salt#77";
    c.defaultKeyWord = "Zhaoyunx";
    c.passwordSalt = "p#s#1";
    return c;
}

// What one exchange handed to its callback. done tells a callback that ran from one that never
// came, so the tests assert it before they read error or reply, which would otherwise still hold
// their defaults.
struct Outcome
{
    bool done = false;
    Text error;
    Ref<ServerAccept> reply;
};

class TransportLoopbackTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A short time-out: a server that never answers gives up after one second of frames.
        const auto config = dataRoot.Root() / "packaged" / "config";
        // The folders have to exist first, as std::ofstream creates none and would fail without a
        // word. The stream is a temporary, so the file is flushed and closed at the end of its
        // statement, before Settings::Reload reads it.
        std::filesystem::create_directories(config);
        std::ofstream(config / "localconfig.json") << R"({"timeout": 1})";
        Settings::Reload();

        // The hooks are static and may still hold what an earlier test set, so they are cleared
        // before the adapter and the signing are put in. Clearing later would drop both again.
        HttpHooks::Clear();
        HttpHooks::wwwPost = &Client::Library::WWWAdapter::WWWPost;
        testing::SignRequests();
        http = &engine.CreateObject("boot").AddComponent<HttpBehaviour>();
        http->sessionConstants = FixtureConstants();
        http->deviceUniqueIdentifier = "loopback-device";
    }

    void TearDown() override
    {
        // The hooks outlive the fixture; one test replaces calcSign with its own lambda, which
        // must not reach the next.
        HttpHooks::Clear();
        Settings::Reload();
    }

    // Starts the server on a port of its own and points the client at it; false when no port came
    // back. The address is asked for after Start, when the port is known.
    bool StartDevServer()
    {
        devserver::DevServerOptions options;
        options.constants = FixtureConstants();
        server = std::make_unique<devserver::DevServer>(std::move(options));
        // Two ways to refuse: this handler gives a bare code, the next a code with a text. The
        // refusal test shows that the callback gets "930" for the first and the text in place of
        // 925 for the second.
        server->Register("refuseWithCode",
                         [](devserver::RequestContext&) { return devserver::HandlerReply::Error(930); });
        server->Register("refuseWithText",
                         [](devserver::RequestContext&) { return devserver::HandlerReply::Error(925, "not usable"); });
        auto port = server->Start();
        if (!port)
            return false;
        http->SetServer(server->Url());
        return true;
    }

    // Frames until done; each waits for network activity while an exchange runs. Bounded by more
    // than the time-out's frames.
    void RunUntil(const std::function<bool()>& done)
    {
        // done is checked before each step, so a condition that already holds costs no frame.
        // Running out of frames is not reported; callers look at their own flag afterwards.
        for (int i = 0; i < 120 && !done(); ++i)
            engine.Step(Engine::DefaultStep);
    }

    bool Connect()
    {
        bool done = false;
        // Starts as a non-null text, so success needs a callback that delivered a null error.
        Text error = "unset";
        http->ConnectServer(
            [&](const Text& e, const Ref<ConnectServer>&)
            {
                done = true;
                error = e;
            },
            false);
        RunUntil([&] { return done; });
        return done && error.IsNull();
    }

    // Returns the reply, which is null when the login is refused. errorOut is written inside the
    // callback, so it keeps its old value if none arrives. The password goes out as a salted
    // digest, not as typed.
    Ref<UserLoginResponse> Login(const std::string& usr, const std::string& password, Text* errorOut = nullptr)
    {
        bool done = false;
        Ref<UserLoginResponse> reply;
        http->Login(usr, PasswordDigest(password, FixtureConstants().passwordSalt),
                    [&](const Text& e, const Ref<UserLoginResponse>& r)
                    {
                        done = true;
                        reply = r;
                        if (errorOut)
                            *errorOut = e;
                    });
        RunUntil([&] { return done; });
        return reply;
    }

    // Sends an empty ServerAccept under the given name and steps the engine until the callback has
    // filled the outcome. The name picks the handler on the development server; the raw servers
    // answer, or fail to, whatever it is.
    Outcome Request(const char* name)
    {
        Outcome outcome;
        OnServerResponse<ServerAccept> callback = [&](const Text& e, const Ref<ServerAccept>& r)
        {
            outcome.done = true;
            outcome.error = e;
            outcome.reply = r;
        };
        http->Request<ServerAccept, ServerAccept>(name, MakeRef<ServerAccept>(), callback,
                                                  RequestFlags{.showLoading = false});
        RunUntil([&] { return outcome.done; });
        return outcome;
    }

    // Members are destroyed from the last to the first: the server goes before the engine, and the
    // data root goes after both.
    ScopedDataRoot dataRoot{"zev-transport"};
    Engine engine;
    // Owned by the engine's "boot" object, so it is valid as long as the engine is and is never
    // deleted here.
    HttpBehaviour* http = nullptr;
    std::unique_ptr<devserver::DevServer> server;
};

TEST_F(TransportLoopbackTest, ConnectsAndLogsInAsANewAccount)
{
    ASSERT_TRUE(StartDevServer());
    ASSERT_TRUE(Connect());
    EXPECT_TRUE(http->IsServerConnect());
    EXPECT_EQ(http->Cookie().size(), 32u);
    EXPECT_NE(http->Cookie(), "null");

    auto login = Login("guan-yu", "green dragon");
    ASSERT_TRUE(login);
    EXPECT_TRUE(login->isNewPlayer);
    // StartDevServer leaves the zones at their defaults, so the expected count is taken from there
    // and not written out as a number.
    EXPECT_EQ(login->zones.Count(), devserver::DevServerOptions::DefaultZones().size());

    // The same account with another password is refused with the server's text.
    ASSERT_TRUE(Connect());
    // The first login created the account, so this one is checked against the stored password
    // instead of making a new player.
    Text error;
    EXPECT_FALSE(Login("guan-yu", "wrong", &error));
    EXPECT_EQ(error, "wrong password");
}

TEST_F(TransportLoopbackTest, ARefusedRequestReachesTheCallbackWithItsCodeOrText)
{
    ASSERT_TRUE(StartDevServer());
    ASSERT_TRUE(Connect());
    ASSERT_TRUE(Login("zhang-fei", "serpent spear"));

    const Outcome code = Request("refuseWithCode");
    ASSERT_TRUE(code.done);
    EXPECT_EQ(code.error, "930");
    EXPECT_FALSE(code.reply);

    const Outcome text = Request("refuseWithText");
    ASSERT_TRUE(text.done);
    EXPECT_EQ(text.error, "not usable");

    // A request on a session the server does not know.
    zev::testing::OpenSession(*http, http->ServerURL(), http->SymKey(), http->SymIV(),
                              "0123456789abcdef0123456789abcdef");
    // Address, key and IV are still those of the live session; the id alone was swapped, so the
    // refusal comes from the id. The test asks for some error text without fixing which.
    const Outcome lost = Request("refuseWithCode");
    ASSERT_TRUE(lost.done);
    EXPECT_FALSE(lost.error.IsNullOrEmpty());
    EXPECT_FALSE(lost.reply);
}

TEST_F(TransportLoopbackTest, ARequestWithoutTheRightSignReachesTheCallbackAsHttp403)
{
    ASSERT_TRUE(StartDevServer());
    ASSERT_TRUE(Connect());
    ASSERT_TRUE(Login("ma-chao", "xiliang"));

    // Returns the same text whatever it is given, so it cannot match the request it is sent with.
    HttpHooks::calcSign = [](const Text&, const Text&, const Text&) { return Text(std::string(64, '0')); };
    const Outcome wrong = Request("refuseWithCode");
    ASSERT_TRUE(wrong.done);
    EXPECT_EQ(wrong.error, "403");
    EXPECT_FALSE(wrong.reply);

    HttpHooks::calcSign = {}; // a bridge that does not sign
    const Outcome unsigned_ = Request("refuseWithCode");
    ASSERT_TRUE(unsigned_.done);
    EXPECT_EQ(unsigned_.error, "403");

    // Signing is restored without a new Connect or Login: the two 403 replies have not ended the
    // session, and the handler's own "930" comes through again.
    testing::SignRequests();
    EXPECT_EQ(Request("refuseWithCode").error, "930"); // served again
}

// Relies on the one-second time-out written in SetUp: the request has to give up within RunUntil's
// 120 frames, or done stays false. No handshake comes first; the request goes straight to the
// silent server.
TEST_F(TransportLoopbackTest, AServerThatNeverAnswersTimesOut)
{
    RawHttpServer silent(RawHttpServer::Mode::NeverAnswer);
    ASSERT_TRUE(silent.IsListening());
    http->SetServer(silent.Url());
    const Outcome outcome = Request("anything");
    ASSERT_TRUE(outcome.done);
    EXPECT_EQ(outcome.error, "800");
}

// The callback gets the same "800" as for a time-out, so the code alone does not tell a dropped
// connection from a silent one.
TEST_F(TransportLoopbackTest, AServerThatClosesMidReplyIsATransportFailure)
{
    RawHttpServer closing(RawHttpServer::Mode::CloseMidReply);
    ASSERT_TRUE(closing.IsListening());
    http->SetServer(closing.Url());
    const Outcome outcome = Request("anything");
    ASSERT_TRUE(outcome.done);
    EXPECT_EQ(outcome.error, "800");
}

TEST_F(TransportLoopbackTest, AReplyTruncatedInsideTheCipherTextIsUnreadable)
{
    // The session is opened by hand with a fixed 16-byte key, as the raw server knows no
    // handshake. The reply below is encrypted with the key read back from the client, so the cut
    // is the one thing wrong with it.
    zev::testing::OpenSession(*http, http->ServerURL(), std::vector<uint8_t>(16, 3));
    ServerAccept message;
    message.accStr = "a reply long enough to span several cipher words";
    const auto cipher = Xxtea::Encrypt(Serialize(message), http->SymKey());
    std::vector<uint8_t> body = {0};
    // After the leading zero byte goes just the first half of the cipher text. The reply itself
    // arrives, so the failure lies in reading it, which gives "811" and not the "800" of a broken
    // transport.
    body.insert(body.end(), cipher.begin(), cipher.begin() + static_cast<std::ptrdiff_t>(cipher.size() / 2));
    RawHttpServer truncating(RawHttpServer::Mode::Reply, body);
    ASSERT_TRUE(truncating.IsListening());
    http->SetServer(truncating.Url());
    const Outcome outcome = Request("anything");
    ASSERT_TRUE(outcome.done);
    EXPECT_EQ(outcome.error, "811");
    EXPECT_FALSE(outcome.reply);
}

TEST_F(TransportLoopbackTest, ARefusedConnectionIsATransportFailure)
{
    int port = 0;
    {
        // The inner block ends the server's life before the request is made, while the client
        // keeps the address it was given. The address has to be taken inside the block, where the
        // server still exists.
        RawHttpServer gone(RawHttpServer::Mode::Reply);
        ASSERT_TRUE(gone.IsListening());
        http->SetServer(gone.Url());
    } // closed: nothing listens on its port any more
    (void)port;
    const Outcome outcome = Request("anything");
    ASSERT_TRUE(outcome.done);
    EXPECT_EQ(outcome.error, "800");
}
} // namespace
} // namespace zev
