/*
 * Drives a DevServer over real loopback HTTP, with TestClient playing the game client: it derives
 * keys, seals and signs bodies, posts them and opens the replies. An exchange starts with
 * FirstConnect, which fixes the session key and the cookie, then Login, which ties that session to
 * an account; later requests reuse both. Refusals come back either as a code in the first body
 * byte or as a bare HTTP status, so the cases check one or both. The fixture tests share a server
 * set up in memory, while tests that need a clock, limits or a data folder build their own. Some
 * cases call the server object directly, to register handlers, read its counters or send mail
 * beside the requests.
 */
#include "core/crypto/base64.h"
#include "core/crypto/request_sign.h"
#include "core/crypto/session_keys_testing.h"
#include "core/crypto/xxtea.h"
#include "core/utf8_lossy.h"
#include "devserver/server/command_line.h"
#include "devserver/server/dev_server.h"
#include "devserver/server/session_table.h"
#include "devserver/server/wire.h"
#include "devserver/social/mail_chat_handlers.h"
#include "devserver/store/database.h"
#include "devserver/store/player_store.h"
#include "engine/base/log.h"
#include "protocol/codec.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/envelope.h"
#include "protocol/messages/login.h"
#include "protocol/messages/mail.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/startup.h"
#include "protocol/messages/zone.h"
#include "protocol/requests/campaign.h"
#include "protocol/requests/main_data.h"
#include "protocol/requests/zone.h"
#include "testing/scoped_temp_dir.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <httplib.h>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace zev::devserver
{
namespace
{
// Copies the characters alone, with no terminating zero, so that the size of the result is the
// length of the text.
std::vector<uint8_t> ToBytes(std::string_view text)
{
    return std::vector<uint8_t>(text.begin(), text.end());
}

/// What came back: the HTTP status, the status byte and what follows it.
struct Reply
{
    // Set to -1 by TestClient::Post when no HTTP response came back at all, for example after a
    // timeout or a refused connection.
    int httpStatus = 0;
    // The first byte is the status; the rest is the enciphered message when that byte is 0 and a
    // readable text when it isn't.
    std::vector<uint8_t> body;

    // A status byte of 1 gives 900 and 255 gives 1154. An empty body gives 0 as well, just like an
    // answered request, so a test that expects an HTTP refusal has to look at httpStatus too.
    [[nodiscard]] int32_t Code() const { return body.empty() || body[0] == 0 ? 0 : body[0] + 899; }
    // Worth reading for an error reply; after status 0 these are cipher bytes, which Open turns
    // into a message.
    [[nodiscard]] std::string Text() const { return body.empty() ? "" : std::string(body.begin() + 1, body.end()); }
};

/// The client's side of the exchange, as the transport does it, over cpp-httplib's client.
class TestClient
{
public:
    // The constants have to equal those of the server's options, as both sides derive the default
    // key, the certificate and the password digest from them.
    explicit TestClient(int port, SessionConstants constants = testing::FixtureSessionConstants())
        : http("127.0.0.1", port), constants(std::move(constants))
    {
        // Bounds, not expectations: a loopback exchange takes milliseconds.
        http.set_connection_timeout(5);
        // The timeouts are in seconds. A server that hangs makes Post return -1 after them, so the
        // test fails instead of blocking the run.
        http.set_read_timeout(20);
        http.set_write_timeout(20);
    }

    // Sends body and headers exactly as given, with no sealing or signing, which lets a test post
    // damaged bytes or a changed header list. Request is the way to send a well-formed one.
    Reply Post(const std::vector<uint8_t>& body, const std::vector<std::pair<std::string, std::string>>& headers)
    {
        // httplib::Headers is a multimap: a name listed twice would go out twice, so a helper that
        // changes a header has to remove or overwrite the earlier one.
        httplib::Headers h;
        for (const auto& [k, v] : headers)
            h.emplace(k, v);
        const auto result = http.Post("/", h, std::string(body.begin(), body.end()), "application/x-protobuf");
        if (!result)
            return Reply{-1, {}};
        return Reply{result->status, std::vector<uint8_t>(result->body.begin(), result->body.end())};
    }

    std::vector<std::pair<std::string, std::string>> Headers(std::string_view name, bool includeOther = false,
                                                             bool lua = false) const
    {
        // Taken from the client's state at the time of the call. After a change of cookie, zoneTag
        // or key the list has to be built anew, or its session and sign are those of the earlier
        // state.
        std::vector<std::pair<std::string, std::string>> h = {{"Session", cookie},
                                                              {"Accept", "application/x-protobuf"},
                                                              {"URL", std::string(name)},
                                                              {"IncludeOther", includeOther ? "True" : "False"},
                                                              {"Retry", "False"},
                                                              {"Timestamp", "12"},
                                                              {"mainVersion", "1"},
                                                              {"subVersion", "0"},
                                                              {"macroVersion", "0"},
                                                              {"zoneTag", zoneTag},
                                                              {"luaReq", lua ? "True" : "False"}};
        if (!lua)
            h.emplace_back("platform", "android");
        // A first connect brings its session key inside its own body, so it is signed with the key
        // that both sides can derive beforehand. The other requests are signed under the session
        // key.
        h.emplace_back("sign", Sign(name == "firstConnect" ? DefaultSessionKey(constants.defaultKeyWord) : key));
        return h;
    }

    /// The sign as the client's bridge makes it for this session and zone tag, under that key.
    [[nodiscard]] std::string Sign(const Digest16& under) const
    {
        // Neither the request name, the body nor the timestamp goes into the sign, so one value
        // fits all requests of a session while the cookie and zone tag stay the same. The key is
        // raw bytes and becomes text through Utf8Lossy first.
        return RequestSign(cookie, zoneTag, Utf8Lossy(under));
    }

    /// The first-connect body; the parts a test wants wrong can be changed through the arguments.
    std::vector<uint8_t> FirstConnectBody(std::string_view certificateSalt, std::string_view defaultKeyWord,
                                          std::size_t ivSize = 16, bool certificateMatches = true)
    {
        // Replaces the client's key and iv on each call, also when the body is made wrong on
        // purpose. The numbers are fixed, so one device name leads to the same pair again and two
        // sessions of one TestClient share their key.
        key = SessionSecret(constants.keyPrefix, 1234567890, deviceId);
        iv = SessionSecret(constants.ivPrefix, 2147483647, deviceId);
        // The certificate does two jobs: it is a field of the inner message and also the key that
        // this message is enciphered under. It is made from the full iv even when ivSize sends
        // fewer bytes.
        const auto certificate = SessionCertificate(deviceId, certificateSalt, iv);
        LoginRequestEncode encode;
        encode.certificate = std::vector<uint8_t>(certificate.begin(), certificate.end());
        // Changes the copy inside the message, not the key used below, so the inner message still
        // opens and just the comparison of the certificate can fail.
        if (!certificateMatches)
            (*encode.certificate)[0] ^= 1;
        // The session key travels here, inside the inner message, whereas the iv goes in the outer
        // request, where the server needs it to work out the certificate.
        encode.randomBytes = std::vector<uint8_t>(key.begin(), key.end());
        LoginRequest request;
        request.uniqueIdentifier = Text(deviceId);
        // ivSize may be 16 at most, the length of the digest; more would read past its end.
        request.randomBytes = std::vector<uint8_t>(iv.begin(), iv.begin() + static_cast<std::ptrdiff_t>(ivSize));
        request.encodeBytes = Xxtea::Encrypt(Serialize(encode), certificate);
        request.idfa = Text("");
        request.androidid = Text("");
        request.languagekey = Text("en");
        request.realName = true;
        // The outer layer: the whole request, with its already enciphered inner part, is sealed
        // under the key derived from the default key word.
        return Wire::SealRequest(Serialize(request), DefaultSessionKey(defaultKeyWord));
    }

    /// Connects as the client does; the reply or nothing when the server refused.
    std::optional<LoginResponse> FirstConnect()
    {
        // FirstConnectBody changes key and iv while Headers reads the client's state in the same
        // call, in no fixed order. That does no harm, as the headers of a first connect use the
        // default key and the cookie, which the body leaves alone.
        last = Post(FirstConnectBody(constants.certificateSalt, constants.defaultKeyWord), Headers("firstConnect"));
        LoginResponse response;
        // Opened under the key just sent, so success also shows that the server got that key out
        // of the inner message.
        if (!Open(last, response))
            return std::nullopt;
        // The new cookie is taken over only when the server echoes this client's iv. Otherwise the
        // response is still returned, but later requests go on under the earlier cookie.
        if (response.randomBytes == std::vector<uint8_t>(iv.begin(), iv.end()))
            cookie = response.sessionId.str();
        return response;
    }

    Reply Request(std::string_view name, const std::vector<uint8_t>& message, bool includeOther = false,
                  bool lua = false)
    {
        // An empty message is sealed as well, so the body that goes out isn't empty; a truly empty
        // body, posted directly, is refused with 908.
        return Post(Wire::SealRequest(message, key), Headers(name, includeOther, lua));
    }

    // True when all steps worked: HTTP 200, status byte 0, deciphering and parsing. False doesn't
    // tell which one failed; the caller looks at the reply's status, Code and Text for that.
    template <class T> bool Open(const Reply& reply, T& into) const
    {
        // The test for an empty body has to come before body[0] and before the subspan(1) below,
        // both of which need at least one byte.
        if (reply.httpStatus != 200 || reply.body.empty() || reply.body[0] != 0)
            return false;
        auto plain = Xxtea::Decrypt(std::span(reply.body).subspan(1), key);
        return plain && ParseInto(into, *plain);
    }

    // Needs a FirstConnect before it, for the key and the cookie. The cookie stays the same: the
    // login raises the existing session to one with an account instead of making another.
    std::optional<UserLoginResponse> Login(std::string_view user, std::string_view password)
    {
        UserLoginRequest request;
        request.usr = Text(user);
        // The password itself isn't sent: its salted digest is encoded as Base64, and the bytes of
        // that text go into the field.
        request.pwd = ToBytes(Base64Encode(ToBytes(PasswordDigest(password, constants.passwordSalt))));
        request.udid = Text(deviceId);
        // Kept in last before it is opened, so that a test can read the refusal's code after
        // getting nullopt.
        last = Request("newUserLogin", Serialize(request));
        UserLoginResponse response;
        if (!Open(last, response))
            return std::nullopt;
        return response;
    }

    // The members are public so that tests can put a client into a state of their choice, such as
    // another session's cookie or another device name.
    httplib::Client http;
    SessionConstants constants;
    std::string deviceId = "device-0001";
    // The "Session" header sent until a first connect has succeeded.
    std::string cookie = "null";
    // Goes both into the "zoneTag" header and into the sign, and the two have to agree for the
    // server to accept a request.
    std::string zoneTag = "zirir";
    Digest16 key{};
    Digest16 iv{};
    // Written by FirstConnect and Login; Request and Post hand their reply to the caller and leave
    // this one as it was.
    Reply last;
};

/// The headers with the "sign" replaced by that value, or left out without one.
std::vector<std::pair<std::string, std::string>> WithSign(std::vector<std::pair<std::string, std::string>> headers,
                                                          const std::optional<std::string>& sign)
{
    // The old sign goes first, since a second header of that name would be sent beside it. An
    // empty string still sends a "sign" header, with no value, which is a different case from
    // nullopt.
    std::erase_if(headers, [](const auto& h) { return h.first == "sign"; });
    if (sign)
        headers.emplace_back("sign", *sign);
    return headers;
}

// Gives each test a fresh server on a free port, with an in-memory database because no data folder
// is set, and a client that hasn't connected yet. A test calls FirstConnect, and mostly Login,
// itself.
class DevServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DevServerOptions options;
        options.constants = testing::FixtureSessionConstants();
        // Both switches are set here so that the first-connect test can find these very values in
        // the reply.
        options.switches.hasPrologue = true;
        options.switches.submitTag = 7;
        server = std::make_unique<DevServer>(options);
        auto started = server->Start();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests may use
        // client and port without checking them.
        ASSERT_TRUE(started) << started.error().message;
        port = *started;
        client = std::make_unique<TestClient>(port);
    }

    // Declared before the client and so destroyed after it: the client's connection closes before
    // the server stops.
    std::unique_ptr<DevServer> server;
    std::unique_ptr<TestClient> client;
    int port = 0;
};

TEST_F(DevServerTest, FirstConnectAnswersUnderTheSessionKeyWithTheIvEchoAndTheSwitches)
{
    EXPECT_GT(port, 0);
    EXPECT_EQ(server->Url(), "http://127.0.0.1:" + std::to_string(port) + "/");
    const auto response = client->FirstConnect();
    ASSERT_TRUE(response) << client->last.Code() << " " << client->last.Text();
    // Only the session key opens the reply; the default key does not.
    const auto underDefault = Xxtea::Decrypt(std::span(client->last.body).subspan(1),
                                             DefaultSessionKey(testing::FixtureSessionConstants().defaultKeyWord));
    LoginResponse wrong;
    // Deciphering with the wrong key may fail, give bytes that don't parse, or give a message with
    // other content. Any of these is fine; just a message with the right echo would fail the test.
    EXPECT_FALSE(underDefault && ParseInto(wrong, *underDefault) && wrong.randomBytes == response->randomBytes);

    EXPECT_EQ(response->randomBytes, std::vector<uint8_t>(client->iv.begin(), client->iv.end()));
    EXPECT_EQ(response->sessionId.size(), 32u);
    ASSERT_TRUE(response->config);
    EXPECT_TRUE(response->config->hasPrologue);
    EXPECT_EQ(response->config->submitTag, 7);
    EXPECT_EQ(response->config->defaultLanguage, "en");
    EXPECT_EQ(client->cookie, response->sessionId.str());

    // A second first connect makes another session; signed under the default key, everyone's, it ends nothing: the
    // one its "Session" header names still answers (here: a login without a name).
    const std::string first = client->cookie;
    // This connect carries the first session's cookie in its "Session" header, as the client still
    // holds it when the headers are built.
    ASSERT_TRUE(client->FirstConnect());
    EXPECT_NE(client->cookie, first);
    TestClient stale(port);
    // The key taken after the second connect also fits the first session, because the same device
    // name leads to the same key; the cookie alone tells the two sessions apart.
    stale.key = client->key;
    stale.cookie = first;
    // 903 is the answer to a login without a name, so the request got as far as the login handler.
    // An ended session would have given 921.
    EXPECT_EQ(stale.Request("newUserLogin", {}).Code(), 903);
}

TEST_F(DevServerTest, AFirstConnectThatFailsItsProofIsRefused)
{
    const auto constants = testing::FixtureSessionConstants();
    struct Case
    {
        const char* what;
        std::vector<uint8_t> body;
        int32_t code;
    };
    // 901 means the request could be read but its certificate proof failed. 908 means the request
    // itself was no good: sealed under another key, empty, or with an iv that isn't 16 bytes long.
    const Case cases[] = {
        {"certificate made with another salt", client->FirstConnectBody("other12", constants.defaultKeyWord), 901},
        {"certificate that differs in one byte",
         client->FirstConnectBody(constants.certificateSalt, constants.defaultKeyWord, 16, false), 901},
        {"body under another default key", client->FirstConnectBody(constants.certificateSalt, "wrongkey"), 908},
        {"IV of 15 bytes", client->FirstConnectBody(constants.certificateSalt, constants.defaultKeyWord, 15), 908},
        {"empty body", {}, 908},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const Reply reply = client->Post(c.body, client->Headers("firstConnect"));
        // These refusals are ordinary HTTP 200 answers; the code travels in the status byte and
        // the reason follows as plain text.
        EXPECT_EQ(reply.httpStatus, 200);
        EXPECT_EQ(reply.Code(), c.code);
        EXPECT_FALSE(reply.Text().empty());
    }
}

TEST_F(DevServerTest, NewUserLoginCreatesTheAccountAndASecondLoginFindsIt)
{
    ASSERT_TRUE(client->FirstConnect());
    const auto first = client->Login("liubei", "peach-garden");
    ASSERT_TRUE(first) << client->last.Code() << " " << client->last.Text();
    EXPECT_TRUE(first->isNewPlayer);
    EXPECT_FALSE(first->playerId.IsNullOrEmpty());
    EXPECT_FALSE(first->guid.IsNullOrEmpty());
    EXPECT_EQ(first->ip, "127.0.0.1");
    EXPECT_EQ(first->lastZone, "");
    ASSERT_EQ(first->zones.Count(), DevServerOptions::DefaultZones().size());
    EXPECT_EQ(first->zones[0]->name, "s1");
    EXPECT_EQ(first->zones[0]->zoneId, 1);
    ASSERT_TRUE(first->RealNameInfo);
    EXPECT_EQ(first->RealNameInfo->Status, static_cast<int32_t>(ERealNameStatus::Authorized));

    // The same name and password from another device must lead to the same player, so playerId and
    // guid are bound to the account and not to the device.
    TestClient other(port);
    other.deviceId = "device-0002";
    ASSERT_TRUE(other.FirstConnect());
    const auto second = other.Login("liubei", "peach-garden");
    ASSERT_TRUE(second) << other.last.Code() << " " << other.last.Text();
    EXPECT_FALSE(second->isNewPlayer);
    EXPECT_EQ(second->playerId, first->playerId);
    EXPECT_EQ(second->guid, first->guid);

    // A wrong password for a known account gives 933, whereas a missing name gives 903 before any
    // password matters.
    EXPECT_FALSE(other.Login("liubei", "wrong"));
    EXPECT_EQ(other.last.Code(), 933);
    EXPECT_FALSE(other.Login("", "peach-garden"));
    EXPECT_EQ(other.last.Code(), 903);
}

TEST_F(DevServerTest, BadRequestsGetAnErrorCodeAndTheServerGoesOn)
{
    ASSERT_TRUE(client->FirstConnect());
    const auto login = Wire::SealRequest(Serialize(UserLoginRequest()), client->key);
    auto truncatedInWord = login;
    // Three bytes fewer leave a size that isn't a multiple of 4, which XXTEA, working on 32-bit
    // words, can't take.
    truncatedInWord.resize(login.size() - 3);
    auto truncatedByWord = login;
    // Four bytes fewer leave whole words, so the size alone looks right and the fault shows only
    // when the body is deciphered.
    truncatedByWord.resize(login.size() - 4);
    auto flipped = login;
    // The size stays the same and four bits of the last byte change, so the refusal has to come
    // from what the body deciphers to.
    flipped.back() ^= 0x55;
    auto noUrl = client->Headers("newUserLogin");
    std::erase_if(noUrl, [](const auto& h) { return h.first == "URL"; });
    auto noSession = client->Headers("newUserLogin");
    std::erase_if(noSession, [](const auto& h) { return h.first == "Session"; });
    // Correctly sealed, so the cipher layer accepts it and the parser has to refuse it: all three
    // bytes have the high bit set, which makes a protobuf varint that doesn't end.
    const auto notAMessage = Wire::SealRequest(std::vector<uint8_t>{0xFF, 0xFF, 0xFF}, client->key);
    // Enciphered directly instead of through Wire::SealRequest, which leaves out the zero byte
    // that a sealed request carries.
    const auto noZeroByte = Xxtea::Encrypt(std::vector<uint8_t>{1, 2, 3}, client->key);
    UserLoginRequest withoutPassword;
    withoutPassword.usr = Text("guanyu");
    const auto noPassword = Wire::SealRequest(Serialize(withoutPassword), client->key);

    struct Case
    {
        const char* what;
        std::vector<uint8_t> body;
        std::vector<std::pair<std::string, std::string>> headers;
        int32_t code;
    };
    // Each case has one thing wrong. The header cases use a well-formed body and the body cases
    // use complete headers, so the code names the check that refused: 922 for the request name,
    // 921 for the session, 908 for the body.
    const Case cases[] = {
        {"unknown request name", login, client->Headers("noSuchRequest"), 922},
        {"no URL header", login, noUrl, 922},
        {"no session header", login, noSession, 921},
        {"body cut inside a word", truncatedInWord, client->Headers("newUserLogin"), 908},
        {"body cut by a whole word", truncatedByWord, client->Headers("newUserLogin"), 908},
        {"body with a changed length word", flipped, client->Headers("newUserLogin"), 908},
        {"empty body", {}, client->Headers("newUserLogin"), 908},
        {"deciphered body without its zero byte", noZeroByte, client->Headers("newUserLogin"), 908},
        {"bytes that are no message", notAMessage, client->Headers("newUserLogin"), 908},
        {"login without a password digest", noPassword, client->Headers("newUserLogin"), 908},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const Reply reply = client->Post(c.body, c.headers);
        EXPECT_EQ(reply.httpStatus, 200);
        EXPECT_EQ(reply.Code(), c.code) << reply.Text();
        EXPECT_FALSE(reply.Text().empty());
    }
    // Uses the same client and session as the refused requests, so none of them cost the session
    // its place or changed its key.
    EXPECT_TRUE(client->Login("guanyu", "green-dragon"));
}

TEST_F(DevServerTest, ARequestWhoseSignIsMissingOrWrongIsRefusedWith403AndStoresNothing)
{
    ASSERT_TRUE(client->FirstConnect());
    TestClient other(port);
    other.deviceId = "device-0002";
    ASSERT_TRUE(other.FirstConnect());
    UserLoginRequest request;
    request.usr = Text("huangzhong");
    request.pwd = ToBytes(Base64Encode(ToBytes(PasswordDigest("bow", client->constants.passwordSalt))));
    request.udid = Text(client->deviceId);
    // A complete login that would create the account if it were let through; just the sign differs
    // between the cases.
    const auto body = Wire::SealRequest(Serialize(request), client->key);
    const std::string right = client->Sign(client->key);
    std::string oneDigitOff = right;
    // A last character of '0' becomes '1' and any other becomes '0', so the result has the right
    // length but differs in exactly one place.
    oneDigitOff.back() = oneDigitOff.back() == '0' ? '1' : '0';

    struct Case
    {
        const char* what;
        std::optional<std::string> sign;
    };
    // The key, the zone tag and the cookie are each wrong alone in one case, which shows that all
    // three count. The last case is a sign that is right for its own session but not for the one
    // the header names.
    const Case cases[] = {
        {"no sign", std::nullopt},
        {"an empty sign", ""},
        {"one digit off", oneDigitOff},
        {"signed under the default key", client->Sign(DefaultSessionKey(client->constants.defaultKeyWord))},
        {"signed for another zone tag", RequestSign(client->cookie, "other", Utf8Lossy(client->key))},
        {"signed for another session under this key",
         RequestSign(other.cookie, client->zoneTag, Utf8Lossy(client->key))},
        {"the sign of another session", other.Sign(other.key)},
    };
    // Created before the loop so that it holds the lines logged for these refusals.
    LogCapture log;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const Reply reply = client->Post(body, WithSign(client->Headers("newUserLogin"), c.sign));
        // A bad sign gets a bare HTTP 403 without a status byte. Code() would read 0 for that, so
        // the status and the empty body are checked directly.
        EXPECT_EQ(reply.httpStatus, 403);
        EXPECT_TRUE(reply.body.empty());
    }
    EXPECT_TRUE(log.Contains("\"newUserLogin\" refused with HTTP 403"));
    for (const auto& [type, line] : log.Entries())
        EXPECT_EQ(line.find(right), std::string::npos) << line; // the expected sign never shows

    // None of the refused logins made the account: the signed one is its first.
    const auto login = client->Login("huangzhong", "bow");
    ASSERT_TRUE(login) << client->last.httpStatus << " " << client->last.Code();
    EXPECT_TRUE(login->isNewPlayer);
}

TEST_F(DevServerTest, AFirstConnectEndsTheSessionItNamesOnlyWhenSignedUnderThatSessionsKey)
{
    struct Case
    {
        const char* name;
        // A function rather than a value, because the sign depends on the key and cookie of a
        // victim that is made anew in each round.
        std::optional<std::string> (*sign)(const TestClient& victim); // nullopt: no sign
        int httpStatus;
        bool ends;
    };
    // A missing sign or the default one still gets a new session but leaves the named one alone. A
    // sign under a key that fits neither is refused outright, and the named session's own key both
    // connects and ends it.
    const Case cases[] = {
        {"unsigned", [](const TestClient&) { return std::optional<std::string>(); }, 200, false},
        {"signed under the default key, everyone's",
         [](const TestClient& v) { return std::optional(v.Sign(DefaultSessionKey(v.constants.defaultKeyWord))); }, 200,
         false},
        {"signed under another key", [](const TestClient& v) { return std::optional(v.Sign(Digest16{})); }, 403, false},
        {"signed under the session's own key", [](const TestClient& v) { return std::optional(v.Sign(v.key)); }, 200,
         true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        TestClient victim(port);
        ASSERT_TRUE(victim.FirstConnect());
        // All rounds use the same account. From the second round on it exists already, and the new
        // login gives the round a live session of its own to test.
        ASSERT_TRUE(victim.Login("weiyan", "ziwu")) << victim.last.httpStatus << " " << victim.last.Code();

        // Another device's connect that carries the victim's "Session" header.
        TestClient other(port);
        other.deviceId = "device-0002";
        // Makes Headers name the victim's session. The sign from the case is made with the
        // victim's cookie and the same zone tag, so it matches these headers.
        other.cookie = victim.cookie;
        const auto constants = testing::FixtureSessionConstants();
        // Also sets other.key, which Open needs below to read the answer.
        const auto body = other.FirstConnectBody(constants.certificateSalt, constants.defaultKeyWord);
        const Reply answer = other.Post(body, WithSign(other.Headers("firstConnect"), c.sign(victim)));
        EXPECT_EQ(answer.httpStatus, c.httpStatus);
        LoginResponse response;
        EXPECT_EQ(other.Open(answer, response), c.httpStatus == 200);
        // The victim's next request is the proof: 921 when its session is gone, 0 when it is still
        // served.
        EXPECT_EQ(victim.Request("syncMainInfo", {}).Code(), c.ends ? 921 : 0);
    }
}

TEST(DevServerSessionsTest, AFloodOfRegistrationsEndsNoLiveSessionAndAnIdleOneGivesUpItsPlace)
{
    constexpr int64_t Start = 1'800'000'000'000;
    // Atomic because the server's threads read it while the test moves it, and shared so that the
    // clock function holds its own reference.
    auto now = std::make_shared<std::atomic<int64_t>>(Start);
    DevServerOptions options;
    options.constants = testing::FixtureSessionConstants();
    // Exactly the number of players logged in below, so one more login needs a place that somebody
    // has to give up.
    options.maxSessions = 4;
    options.clock = [now] { return now->load(); };
    DevServer server(options);
    auto started = server.Start();
    ASSERT_TRUE(started) << started.error().message;
    std::vector<std::unique_ptr<TestClient>> players;
    for (int i = 0; i < 4; ++i)
    {
        players.push_back(std::make_unique<TestClient>(*started));
        players.back()->deviceId = "player-" + std::to_string(i);
        ASSERT_TRUE(players.back()->FirstConnect());
        ASSERT_TRUE(players.back()->Login("player" + std::to_string(i), "secret"));
    }
    int refused = 0;
    for (int i = 0; i < 20; ++i)
    {
        TestClient flood(*started);
        flood.deviceId = "flood-" + std::to_string(i);
        // Connecting still works while the logged-in places are full, because sessions without a
        // login are counted apart; the refusal comes at the login.
        ASSERT_TRUE(flood.FirstConnect());
        // Counts code 901 alone, so a login that succeeds or fails for another reason leaves the
        // total below 20.
        if (!flood.Login("flood" + std::to_string(i), "secret"))
            refused += flood.last.Code() == 901 ? 1 : 0;
    }
    EXPECT_EQ(refused, 20);
    for (const auto& player : players)
        EXPECT_EQ(player->Request("syncMainInfo", {}).Code(), 0) << player->deviceId;

    // Once the first player has idled for long, a newcomer takes his place; the others stay.
    *now += LoginLimits{}.idleMs;
    for (std::size_t i = 1; i < players.size(); ++i)
        EXPECT_EQ(players[i]->Request("syncMainInfo", {}).Code(), 0);
    TestClient newcomer(*started);
    newcomer.deviceId = "newcomer";
    ASSERT_TRUE(newcomer.FirstConnect());
    EXPECT_TRUE(newcomer.Login("newcomer", "secret")) << newcomer.last.Code();
    EXPECT_EQ(players[0]->Request("syncMainInfo", {}).Code(), 921);
    for (std::size_t i = 1; i < players.size(); ++i)
        EXPECT_EQ(players[i]->Request("syncMainInfo", {}).Code(), 0);
}

TEST_F(DevServerTest, RegisteredHandlersAnswerByRequestNameWithEnvelopeAndScriptForms)
{
    // Registered without an access argument, so it asks for a logged-in account; the two handlers
    // below need just a session and answer right after a first connect.
    server->RegisterTyped<ServerAccept>("echo",
                                        [](ServerAccept& request, RequestContext& context)
                                        {
                                            ServerAccept reply;
                                            reply.accStr =
                                                Text(request.accStr.str() + "@" + context.session.accountName);
                                            return HandlerReply::Message(reply);
                                        });
    server->Register(
        "refuse", [](RequestContext&) { return HandlerReply::Error(926, "no power"); }, Access::Session);
    // Answers with the size of the body as the handler sees it, which makes visible what the
    // server took off before the call.
    server->Register(
        "fourZeros",
        [](RequestContext& context)
        {
            ServerAccept reply;
            reply.accStr = Text(std::to_string(context.body.size()));
            return HandlerReply::Message(reply);
        },
        Access::Session);
    ASSERT_TRUE(client->FirstConnect());
    ServerAccept hello;
    hello.accStr = Text("hi");

    EXPECT_EQ(client->Request("echo", Serialize(hello)).Code(), 901); // not logged in yet
    ASSERT_TRUE(client->Login("zhangfei", "serpent-spear"));

    ServerAccept plain;
    ASSERT_TRUE(client->Open(client->Request("echo", Serialize(hello)), plain));
    // The part after "@" comes from the server's session and not from the request, so the handler
    // got the account that this cookie logged in with.
    EXPECT_EQ(plain.accStr, "hi@zhangfei");

    // The "IncludeOther" header alone changes the form: the same handler's message now arrives as
    // obj inside a package, with no task data set here.
    ZevObjPackage<ServerAccept> package;
    ASSERT_TRUE(client->Open(client->Request("echo", Serialize(hello), true), package));
    ASSERT_TRUE(package.obj);
    EXPECT_EQ(package.obj->accStr, "hi@zhangfei");
    EXPECT_TRUE(package.taskContents.IsNull());
    EXPECT_FALSE(package.finishTask);

    // A script request gets its reply as Base64 text of the reply message, in field 1.
    ServerAccept script;
    ASSERT_TRUE(client->Open(client->Request("echo", Serialize(hello), false, true), script));
    const auto decoded = Base64Decode(script.accStr.view());
    ASSERT_TRUE(decoded);
    ServerAccept inner;
    ASSERT_TRUE(ParseInto(inner, *decoded));
    EXPECT_EQ(inner.accStr, "hi@zhangfei");

    const Reply refused = client->Request("refuse", {});
    EXPECT_EQ(refused.Code(), 926);
    EXPECT_EQ(refused.Text(), "no power");

    ServerAccept count;
    // Four zero bytes posted without sealing are accepted as an empty message: the handler sees a
    // body of size 0.
    ASSERT_TRUE(client->Open(client->Post(std::vector<uint8_t>(4, 0), client->Headers("fourZeros")), count));
    EXPECT_EQ(count.accStr, "0");

    ServerAccept empty;
    EXPECT_TRUE(client->Open(client->Request("fourZeros", {}), empty));
    // Sealed correctly, but the byte doesn't parse as the handler's request type, so the typed
    // wrapper answers 908 and the handler isn't run.
    EXPECT_EQ(client->Request("echo", {0xFF}).Code(), 908);
}

TEST_F(DevServerTest, ClientsOnSeveralThreadsEachKeepTheirOwnSession)
{
    constexpr int Clients = 4;
    std::vector<std::thread> threads;
    // Sized before the threads start, and each thread writes just its own element, so no lock is
    // needed; the result is read after the joins.
    std::vector<int> logins(Clients, 0);
    for (int i = 0; i < Clients; ++i)
        threads.emplace_back(
            [this, i, &logins]
            {
                // A client for each thread, as the key, the cookie and last belong to one exchange
                // at a time and have no lock.
                TestClient own(port);
                own.deviceId = "device-t" + std::to_string(i);
                for (int round = 0; round < 3; ++round)
                    if (own.FirstConnect() && own.Login("general" + std::to_string(i), "pw"))
                        ++logins[static_cast<std::size_t>(i)];
            });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(logins, std::vector<int>(Clients, 3));
}

/// The headers with "Retry" and "Timestamp" set as the client's transport sets them for a (re)sent request.
std::vector<std::pair<std::string, std::string>> Sent(std::vector<std::pair<std::string, std::string>> headers,
                                                      bool retry, const std::string& timestamp)
{
    // Overwrites the values in place and adds no header. The sign stays valid because neither of
    // the two headers goes into it.
    for (auto& [key, value] : headers)
        if (key == "Retry")
            value = retry ? "True" : "False";
        else if (key == "Timestamp")
            value = timestamp;
    return headers;
}

TEST_F(DevServerTest, ARetryOfARequestIsAnsweredAsTheFirstTimeAndActsOnce)
{
    std::atomic<int> paid = 0; // written by the server's threads
    server->RegisterTyped<ServerAccept>("pay",
                                        [&paid](ServerAccept& request, RequestContext&)
                                        {
                                            ServerAccept reply;
                                            // The running count becomes part of the answer, so a
                                            // repeated answer shows the old number and a new run
                                            // shows the next one.
                                            reply.accStr = Text(request.accStr.str() + std::to_string(++paid));
                                            return HandlerReply::Message(reply);
                                        });
    ASSERT_TRUE(client->FirstConnect());
    ASSERT_TRUE(client->Login("zhangfei", "serpent-spear"));
    ServerAccept win, other;
    win.accStr = Text("win");
    other.accStr = Text("other");
    const auto send = [&](const ServerAccept& message, bool retry, const std::string& timestamp)
    {
        ServerAccept reply;
        EXPECT_TRUE(client->Open(client->Post(Wire::SealRequest(Serialize(message), client->key),
                                              Sent(client->Headers("pay"), retry, timestamp)),
                                 reply));
        return reply.accStr.str();
    };
    struct Case
    {
        const char* what;
        const ServerAccept& message;
        bool retry;
        const char* timestamp;
        const char* answer;
    };
    // The order matters, as each answer depends on the runs before it. A stored answer is given
    // again when the retry mark, the timestamp and the body all fit: the second and third sends
    // return "win1", a new timestamp runs the handler for "win2", a new body for "other3", and a
    // request without the mark for "other4".
    const Case cases[] = {
        {"the first time", win, false, "1700000000", "win1"},
        {"its retry: the first answer, nothing done", win, true, "1700000000", "win1"},
        {"a second retry alike", win, true, "1700000000", "win1"},
        {"a retry of another time is another request", win, true, "1700000001", "win2"},
        {"a retry of another body is another request", other, true, "1700000001", "other3"},
        {"the same request not marked a retry is sent anew", other, false, "1700000001", "other4"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(send(c.message, c.retry, c.timestamp), c.answer);
    }
    // Six requests were sent and two of them were answered from the first run, which leaves four.
    EXPECT_EQ(paid.load(), 4);
}

TEST_F(DevServerTest, ANewLoginOfAnAccountEndsItsOlderSession)
{
    ASSERT_TRUE(client->FirstConnect());
    ASSERT_TRUE(client->Login("zhangfei", "serpent-spear"));
    TestClient elsewhere(port);
    elsewhere.deviceId = "device-0002";
    ASSERT_TRUE(elsewhere.FirstConnect());
    ASSERT_TRUE(elsewhere.Login("zhangfei", "serpent-spear"));
    // The older client did nothing in between; the login on the other device alone ended its
    // session.
    EXPECT_EQ(client->Request("syncMainInfo", {}).Code(), 921);
    EXPECT_EQ(elsewhere.Request("syncMainInfo", {}).Code(), 0);
}

TEST(DevServerClockTest, TheDailyRefreshAndTheWeeklyGiftsFollowTheOneClock)
{
    constexpr int64_t DayMs = 24LL * 3600 * 1000;
    constexpr int64_t Monday = 19996 * DayMs; // 2024-09-30, far from the wall clock
    // Wednesday 05:00 UTC of that week. The day then has 19 hours left, 68,400,000 ms, and the
    // week 115 hours, 414,000,000 ms.
    auto now = std::make_shared<std::atomic<int64_t>>(Monday + 2 * DayMs + 5 * 3600 * 1000);
    DevServerOptions options;
    options.constants = testing::FixtureSessionConstants();
    options.clock = [now] { return now->load(); };
    DevServer server(options);
    auto started = server.Start();
    ASSERT_TRUE(started) << started.error().message;
    TestClient client(*started);
    ASSERT_TRUE(client.FirstConnect());
    ASSERT_TRUE(client.Login("zhaoyun", "dragon-spear"));
    // The other two times sit just past an edge. One millisecond into Sunday, day and week both
    // have 86,399,999 ms left. One second into the next Monday, the day has 86,399,000 ms left and
    // the week has started over with 604,799,000.
    for (const int64_t at : {now->load(), Monday + 6 * DayMs + 1, Monday + 7 * DayMs + 1000})
    {
        SCOPED_TRACE(at);
        // The clock stands still until the next round, so both requests see the same time and
        // their answers can be compared exactly.
        now->store(at);
        ZevMainPBRespExt main;
        ASSERT_TRUE(client.Open(client.Request("syncMainInfo", {}), main));
        EXPECT_EQ(main.refreshTime, DayMs - at % DayMs);
        ASSERT_TRUE(main.lookForGiftResp);
        // The integer division counts the whole weeks since the first Monday: 0 for the first two
        // times and 1 for the third, whose week therefore ends 14 days after it.
        const int64_t weekEnd = Monday + (at - Monday) / (7 * DayMs) * 7 * DayMs + 7 * DayMs;
        EXPECT_EQ(main.lookForGiftResp->endTime, weekEnd - at);
        ZevLoadTimeResp times;
        ASSERT_TRUE(client.Open(client.Request("loadTime", {}), times));
        EXPECT_EQ(times.refreshTime, DayMs - at % DayMs);
        EXPECT_EQ(times.payGiftEndTime, weekEnd - at);
    }
}

TEST(DevServerLimitsTest, OversizedRequestsAndRepliesAreRefused)
{
    DevServerOptions options;
    options.constants = testing::FixtureSessionConstants();
    // Small limits, so that a reply of 1000 characters and a request of 8192 bytes go over them
    // while a login still fits.
    options.maxRequestBytes = 4096;
    options.maxReplyBytes = 512;
    DevServer server(options);
    auto port = server.Start();
    ASSERT_TRUE(port) << port.error().message;
    server.Register(
        "big",
        [](RequestContext&)
        {
            ServerAccept reply;
            reply.accStr = Text(std::string(1000, 'x'));
            return HandlerReply::Message(reply);
        },
        Access::Session);
    TestClient client(*port);
    ASSERT_TRUE(client.FirstConnect());
    // A reply that is too long is replaced by the coded error 923, still inside an HTTP 200
    // exchange.
    EXPECT_EQ(client.Request("big", {}).Code(), 923);
    // A request that is too long gets HTTP 413 instead of a code; its content, which isn't sealed,
    // plays no part.
    EXPECT_EQ(client.Post(std::vector<uint8_t>(8192, 1), client.Headers("big")).httpStatus, 413);
    EXPECT_TRUE(client.Login("machao", "xiliang"));
}

TEST(ServerWireTest, ErrorRepliesCarryCodeMinus899AndCodesThatCannotTravelBecome923)
{
    struct Case
    {
        int32_t code;
        uint8_t statusByte;
    };
    // The byte is the code minus 899, so 900 gives 1, 911 gives 12 and 1154 gives 255. 899 would
    // give 0, which means success, and 1155 would give 256, which doesn't fit in a byte; these and
    // 0 are sent as 923, which gives 24.
    constexpr Case cases[] = {{900, 1}, {911, 12}, {1154, 255}, {899, 24}, {1155, 24}, {0, 24}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.code);
        const auto reply = Wire::ErrorReply(c.code, "why");
        // One status byte and the three letters of "why".
        ASSERT_EQ(reply.size(), 4u);
        EXPECT_EQ(reply[0], c.statusByte);
        EXPECT_EQ(std::string(reply.begin() + 1, reply.end()), "why");
    }
    // An empty message goes out as the success byte alone, with no cipher text after it, whatever
    // the key.
    EXPECT_EQ(Wire::MessageReply({}, std::vector<uint8_t>(16, 1)), std::vector<uint8_t>{0});
}

TEST(DevServerLifecycleTest, TheServerSaysItsChatBridgesPortWhereAClientOfItsOwnFindsIt)
{
    DevServerOptions options;
    options.constants = testing::FixtureSessionConstants();
    DevServer server(options);
    auto port = server.Start();
    ASSERT_TRUE(port) << port.error().message;
    ASSERT_GT(server.ChatPort(), 0);
    // The second address has a path of its own, which must not keep the port from being found.
    for (const std::string& url : {server.Url(), "http://127.0.0.1:" + std::to_string(*port) + "/some/path"})
    {
        SCOPED_TRACE(url);
        const auto chat = AskChatBridgePort(url);
        ASSERT_TRUE(chat) << chat.error().message;
        EXPECT_EQ(*chat, server.ChatPort());
    }
    server.Stop();
    // Uses the port kept from Start, so the question goes to the address where the server was
    // listening a moment ago.
    const auto stopped = AskChatBridgePort("http://127.0.0.1:" + std::to_string(*port) + "/");
    ASSERT_FALSE(stopped) << "nothing answers a stopped server's address";
    EXPECT_NE(stopped.error().message.find("did not answer /chat-bridge"), std::string::npos)
        << stopped.error().message;
}

TEST(DevServerLifecycleTest, AccountsOutliveTheServerInItsDataFolder)
{
    // Declared outside the loop, so the folder outlasts both servers, which have closed their
    // database by the time it is removed.
    const ScopedTempDir temp("zev-devserver");
    ASSERT_FALSE(temp.path().empty());
    const std::filesystem::path& folder = temp.path();
    DevServerOptions options;
    options.constants = testing::FixtureSessionConstants();
    options.dataFolder = folder / "data";
    // The first round creates the account. The second makes a new server on the same folder, where
    // the login must find that account instead of making another.
    for (const bool expectNew : {true, false})
    {
        DevServer server(options);
        auto port = server.Start();
        ASSERT_TRUE(port) << port.error().message;
        EXPECT_FALSE(server.Start()); // already running
        TestClient client(*port);
        ASSERT_TRUE(client.FirstConnect());
        const auto login = client.Login("zhaoyun", "changban");
        ASSERT_TRUE(login) << client.last.Code();
        EXPECT_EQ(login->isNewPlayer, expectNew);
        server.Stop();
        // The second Stop has nothing left to do and must return all the same; the destructor then
        // stops once more.
        server.Stop();
        EXPECT_FALSE(server.IsRunning());
    }
    EXPECT_TRUE(std::filesystem::exists(folder / "data" / "devserver.sqlite"));
}
TEST(DevServerReadersTest, ASetUpPlayersMainDataIsAnsweredOnAReaderAndSeesTheLatestCommit)
{
    const ScopedTempDir temp("zev-devserver");
    DevServerOptions options;
    options.constants = testing::FixtureSessionConstants();
    // Readers need a database file; with an in-memory database the writer answers everything and
    // the counts below would stay at 0.
    options.dataFolder = temp.path() / "data";
    options.features.Of<PlayerStart>().starterGenerals = {{"wujiang_guanyu"}, {"wujiang_zhangfei"}};
    DevServer server(options);
    auto port = server.Start();
    ASSERT_TRUE(port) << port.error().message;
    TestClient client(*port);
    ASSERT_TRUE(client.FirstConnect());
    ASSERT_TRUE(client.Login("zhaoyun", "changban"));
    ZevLoginZoneRequest zone;
    zone.zone = Text("s1");
    // Zone and nickname come first, so that the later main data finds a player who is set up and
    // has nothing left to store.
    ASSERT_EQ(client.Request(Requests::DoChooseZone.name, Serialize(zone)).Code(), 0);
    ZevSetNicknameRequest nick;
    nick.nickname = Text("zilong");
    ASSERT_EQ(client.Request(Requests::ConfirmNickName.name, Serialize(nick)).Code(), 0);
    const auto sync = [&client]
    {
        ZevMainPBRespExt ext;
        EXPECT_TRUE(client.Open(client.Request(Requests::SyncMainInfo.name, Serialize(ZevMainPBReq{})), ext))
            << client.last.Code();
        return ext;
    };

    const ZevMainPBRespExt first = sync(); // a session's first: answered by the writer, which sets the player up
    EXPECT_EQ(server.AnsweredOnReaders(), 0u);
    const ZevMainPBRespExt second = sync();
    EXPECT_EQ(server.AnsweredOnReaders(), 1u);
    ASSERT_TRUE(first.resp && first.resp->playerInfo && second.resp && second.resp->playerInfo);
    // Compared as serialized bytes, so a difference in any field that is sent shows between the
    // writer's answer and the reader's.
    EXPECT_EQ(Serialize(*second.resp->playerInfo), Serialize(*first.resp->playerInfo));
    const auto names = [](const ZevMainPBRespExt& ext)
    {
        std::vector<std::string> out;
        for (const auto& general : ext.wuJiangs)
            out.push_back(general->name.str());
        return out;
    };
    EXPECT_EQ(names(second), (std::vector<std::string>{"wujiang_guanyu", "wujiang_zhangfei"}));
    EXPECT_EQ(names(second), names(first));

    MailToSend mail;
    mail.title = "from the writer";
    // Stored through the service and not by a request of this client, so the reader can know of it
    // just from the database.
    ASSERT_TRUE(server.Service<MailDesk>()->Send("zhaoyun", mail));
    const ZevMainPBRespExt third = sync();
    EXPECT_EQ(server.AnsweredOnReaders(), 2u);
    const auto titles = [](const ZevMainPBRespExt& ext)
    {
        std::vector<std::string> out;
        if (ext.mails)
            for (const auto& m : ext.mails->mails)
                out.push_back(m->title.str());
        return out;
    };
    std::vector<std::string> expected = titles(second);
    // Built from the second answer, so mails that were there before don't matter. Both lists are
    // sorted before the comparison, as the order isn't under test.
    expected.insert(expected.begin(), "from the writer");
    std::vector<std::string> got = titles(third);
    std::sort(expected.begin(), expected.end());
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, expected);

    // A main data that finds something to store is answered by the writer, which stores it.
    auto beside = Database::Open(temp.path() / "data" / "devserver.sqlite");
    ASSERT_TRUE(beside);
    // Takes away a row that the main data needs, through a second connection to the same file
    // while the server runs, so the next sync has something to store.
    ASSERT_TRUE((*beside)->Execute("DELETE FROM player_stamina"));
    const ZevMainPBRespExt fourth = sync();
    // Still 2: the fourth answer was not given on a reader. The row counted below shows that it
    // was stored again, exactly once.
    EXPECT_EQ(server.AnsweredOnReaders(), 2u);
    ASSERT_TRUE(fourth.resp && fourth.resp->playerInfo);
    EXPECT_EQ(fourth.resp->playerInfo->nickName, Text("zilong"));
    auto kept = (*beside)->Query("SELECT COUNT(*) FROM player_stamina");
    ASSERT_TRUE(kept);
    EXPECT_EQ(SqlInt(kept->at(0).at(0)), 1);
    (void)sync();
    // With the row back there is nothing to store, so this sync is a reader's answer again.
    EXPECT_EQ(server.AnsweredOnReaders(), 3u);
}

TEST(DevServerReadersTest, PlayersReadingAndWritingAtOnceEachGetTheirOwnAnswers)
{
    const ScopedTempDir temp("zev-devserver");
    DevServerOptions options;
    options.constants = testing::FixtureSessionConstants();
    options.dataFolder = temp.path() / "data";
    DevServer server(options);
    auto port = server.Start();
    ASSERT_TRUE(port) << port.error().message;
    constexpr int Players = 4;
    constexpr int Rounds = 5;
    std::vector<int> answered(Players, 0);
    std::vector<std::thread> threads;
    for (int i = 0; i < Players; ++i)
        threads.emplace_back(
            [&, i]
            {
                TestClient client(*port);
                client.deviceId = "device-r" + std::to_string(i);
                const std::string name = "player" + std::to_string(i);
                if (!client.FirstConnect() || !client.Login(name, "pw"))
                    return;
                ZevLoginZoneRequest zone;
                zone.zone = Text("s1");
                ZevSetNicknameRequest nick;
                nick.nickname = Text(name);
                // A player who fails here leaves the thread with a count of 0, which the
                // comparison after the joins reports.
                if (client.Request(Requests::DoChooseZone.name, Serialize(zone)).Code() != 0 ||
                    client.Request(Requests::ConfirmNickName.name, Serialize(nick)).Code() != 0)
                    return;
                for (int round = 0; round < Rounds; ++round)
                {
                    ZevMainPBRespExt ext;
                    // The nickname is checked against this thread's own player, so an answer mixed
                    // up with another player's wouldn't be counted.
                    if (client.Open(client.Request(Requests::SyncMainInfo.name, Serialize(ZevMainPBReq{})), ext) &&
                        ext.resp && ext.resp->playerInfo && ext.resp->playerInfo->nickName == Text(name))
                        ++answered[static_cast<std::size_t>(i)];
                    ZevDaGuanDetailReq detail;
                    detail.daguanID = 1;
                    ZevPVEBattleEndReq end;
                    end.daguanID = 1;
                    end.xiaoguanID = round + 1; // each win opens the next stage
                    end.isWin = true;
                    // The detail is a request that usually only reads and the battle end one that
                    // writes, so readers and the writer work at the same time across the players.
                    // The end is sent just when the detail was answered.
                    if (client.Request(Requests::LoadPVEDaGuanDetail.name, Serialize(detail)).Code() == 0 &&
                        client.Request(Requests::PVEBattleEnd.name, Serialize(end)).Code() == 0)
                        ++answered[static_cast<std::size_t>(i)];
                }
            });
    for (auto& t : threads)
        t.join();
    // Two counts a round, one for the main data and one for the pair of stage requests, which
    // makes 10 for each player.
    EXPECT_EQ(answered, std::vector<int>(Players, 2 * Rounds));
    // A lower bound: two reading requests a round, with the first round left out because the
    // writer may have to set a player up then. That makes 4 * 4 * 2 = 32 of the 40 sent.
    EXPECT_GE(server.AnsweredOnReaders(), static_cast<uint64_t>(Players * (Rounds - 1) * 2));
}

TEST_F(DevServerTest, AnInMemoryDatabaseAnswersEverythingOnTheWriter)
{
    ASSERT_TRUE(client->FirstConnect());
    ASSERT_TRUE(client->Login("zhaoyun", "changban"));
    // Two requests, because a session's first main data goes to the writer in any case; with a
    // database file the second would be a reader's.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(client->Request(Requests::SyncMainInfo.name, Serialize(ZevMainPBReq{})).Code(), 0);
    EXPECT_EQ(server->AnsweredOnReaders(), 0u);
}
} // namespace
} // namespace zev::devserver
