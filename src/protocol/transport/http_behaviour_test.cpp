/*
 * Runs HttpBehaviour against a fake HTTP client and checks what goes on the wire, how answers are
 * judged and what the player is shown. The fixture binds the global hooks to a recorder, opens a
 * session with a fixed key and leaves time to the tests, which step the engine frame by frame. A
 * typical test sends a request, answers it by its index in the fake's list of sent requests, steps
 * a few frames, then looks at the callback's Outcome and the recorded dialogs. Tests may press a
 * recorded dialog's button to set off a replay. The loaded scene matters too: many failures open a
 * dialog in "Game" but go to the callback elsewhere.
 */
#include "core/crypto/base64.h"
#include "core/crypto/xxtea.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/settings.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/net/http.h"
#include "engine/scene.h"
#include "protocol/alert_hooks.h"
#include "protocol/loading_hooks.h"
#include "protocol/local_text_hooks.h"
#include "protocol/messages/envelope.h"
#include "protocol/transport/http_behaviour.h"
#include "protocol/transport/http_hooks.h"
#include "protocol/transport/lua_resp.h"
#include "protocol/transport/transport_hooks.h"
#include "protocol/transport/transport_testing.h"
#include "protocol/transport/www_adapter.h"
#include "testing/bytes_of.h"
#include "testing/fake_http_client.h"

#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace zev
{
namespace
{
// Sixteen bytes, the size of an XXTEA key. Both the session opened in SetUp and the replies built
// by the tests use it; a reply enciphered with another key could not be read.
const std::vector<uint8_t> SessionKey = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// Keeps the order and any duplicates, so that one comparison covers both which headers are sent
// and where they stand.
std::vector<std::string> Names(const HttpHeaders& headers)
{
    std::vector<std::string> names;
    for (const auto& [name, value] : headers)
        names.push_back(name);
    return names;
}

// Builds a successful reply: a status byte 0 in the clear, then the enciphered message. Requests
// differ, for there the zero byte is put before the message first and enciphered along with it.
template <class T> std::vector<uint8_t> HttpBehaviourOkReply(const T& message, std::span<const uint8_t> key)
{
    std::vector<uint8_t> body = {0};
    const auto cipher = Xxtea::Encrypt(Serialize(message), key);
    body.insert(body.end(), cipher.begin(), cipher.end());
    return body;
}

// An answer that arrived, whatever its bytes mean; the failure text stays at its default. An empty
// body is still an arrived answer, not a connection failure.
FakeHttpReply BodyReply(std::vector<uint8_t> body)
{
    FakeHttpReply reply;
    reply.body = std::move(body);
    return reply;
}

// An answer that never got as far as a body. The text matters, because the first run of digits in
// it can become the error code shown.
FakeHttpReply FailureReply(std::string failure)
{
    FakeHttpReply reply;
    reply.failure = std::move(failure);
    return reply;
}

/// The dialogs and busy indicator that the transport asks for.
struct UiRecorder
{
    struct Warning
    {
        std::string title;
        std::string content;
        std::string button;
        // Kept so that a test can press the button later, or leave the dialog open, which keeps a
        // retry offer pending.
        std::function<void()> onSure;
    };
    std::vector<Warning> warnings;
    // Shows minus hides, so 0 means that the indicator is hidden again.
    int loading = 0;
    int hits = 0;
};

// What one request's callback received. The count is kept because a second call would otherwise
// just overwrite the first; error and reply hold the latest values.
struct Outcome
{
    int calls = 0;
    Text error;
    Ref<ServerAccept> reply;
};

// The tests reach into HttpBehaviour's public state, such as bRetrying and lastRec, as well as its
// methods. Without a call to EnterScene a test runs outside the scene "Game", where failures go to
// the callback and not to a dialog.
class HttpBehaviourTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The hooks are global and outlive a single test, so bindings left by other tests are
        // dropped before new ones are made.
        AlertHooks::Clear();
        HttpHooks::Clear();
        LoadingHooks::Clear();
        LocalTextHooks::Clear();
        auto client = std::make_unique<FakeHttpClient>();
        // Taken before the move, since the unique_ptr is empty afterwards. Http owns the client
        // from then on and this pointer only observes it.
        fake = client.get();
        Http::SetTransport(std::move(client));
        // Requests pass through the real adapter and meet the fake at the HTTP client, so the
        // adapter's time-out and disposal are exercised too.
        HttpHooks::wwwPost = &Client::Library::WWWAdapter::WWWPost;
        // Marks each looked-up text with its key: "911" becomes "L:911". An expectation with the
        // prefix therefore also proves that the text went through the lookup.
        LocalTextHooks::getLocalStr = [](const Text& key) { return Text("L:" + key.str()); };
        AlertHooks::offerWarning = [this](const Text& title, const Text& content, const Text& button,
                                          std::function<void()> onSure)
        {
            ui.warnings.push_back({title.str(), content.str(), button.str(), std::move(onSure)});
            // True reports that the dialog was shown. Without a shown dialog a retryable failure
            // ends at the callback, as the test without a warning hook checks.
            return true;
        };
        LoadingHooks::showLoading = [this] { ++ui.loading; };
        LoadingHooks::hideLoading = [this]
        {
            // A hide with no show before it leaves the count at 0. If it fell to -1, the next show
            // would bring it to 0 and an indicator left on would pass as hidden.
            if (ui.loading > 0)
                --ui.loading;
        };
        HttpHooks::HitHttpTag = [this] { ++ui.hits; };
        GameObject& boot = engine.CreateObject("boot");
        // Adding the component wakes it, and waking applies the reply size limit to the shared
        // Http::Client(). A test that wants another limit has to set it after this point.
        http = &boot.AddComponent<HttpBehaviour>();
        zev::testing::OpenSession(*http, "http://127.0.0.1:9/", SessionKey);
        engine.scenes().Register("Game", nullptr);
        engine.scenes().Register("Start", nullptr);
    }

    // The bound lambdas capture this fixture, so they must be gone before it is destroyed; a later
    // call would reach a dead object.
    void TearDown() override
    {
        AlertHooks::Clear();
        HttpHooks::Clear();
        LoadingHooks::Clear();
        LocalTextHooks::Clear();
    }

    // The frame stepped here also moves pending requests along, so a change of scene between a
    // request and its answer uses up a little of the time-out.
    void EnterScene(const char* name)
    {
        engine.scenes().LoadScene(name);
        engine.Step(Engine::DefaultStep);
    }

    // Sends an empty ServerAccept and records the answer. The callback holds the Outcome by
    // reference, so the Outcome must live until the request has ended or no more frames are
    // stepped.
    void Send(bool retry, Outcome& outcome, const char* name = "getMail", bool showLoading = true)
    {
        OnServerResponse<ServerAccept> callback = [&outcome](const Text& error, const Ref<ServerAccept>& reply)
        {
            ++outcome.calls;
            outcome.error = error;
            outcome.reply = reply;
        };
        http->Request<ServerAccept, ServerAccept>(name, MakeRef<ServerAccept>(), callback,
                                                  RequestFlags{.showLoading = showLoading, .retry = retry});
    }

    // Steps until the request is answered or given up on; bounded by more than the time-out.
    void StepFrames(int frames) { engine.RunFrames(frames); }

    // Declared first and so destroyed last, after the recorder. By then TearDown has unbound the
    // hooks that write to the recorder.
    Engine engine;
    FakeHttpClient* fake = nullptr;
    // Owned by the "boot" object in the engine; not to be deleted here.
    HttpBehaviour* http = nullptr;
    UiRecorder ui;
};

TEST_F(HttpBehaviourTest, TheVersionHeadersAreThoseTheTransportsHookAnswersAndTheHookIsListedWithItsBinder)
{
    // The statement below must stay on the very next line: it takes __LINE__ - 1 as the line of
    // this binding, and a line put between them makes the expected binder wrong. The expected path
    // likewise has to follow the file if it moves.
    TransportHooks::resourceVersion = [] { return std::array<int32_t, 3>{2, 15, 7}; };
    const std::string line = "src/protocol/transport/http_behaviour_test.cpp:" + std::to_string(__LINE__ - 1);
    Outcome outcome;
    Send(false, outcome);
    ASSERT_EQ(fake->sent().size(), 1u);
    EXPECT_EQ(FindHttpHeader(fake->sent()[0].headers, "mainVersion"), "2");
    EXPECT_EQ(FindHttpHeader(fake->sent()[0].headers, "subVersion"), "15");
    EXPECT_EQ(FindHttpHeader(fake->sent()[0].headers, "macroVersion"), "7");
    std::vector<std::string> listed;
    for (const HookInfo& hook : ListHooks())
        if (hook.registry == "TransportHooks")
            listed.push_back(hook.name + (hook.empty ? " empty" : " " + hook.binder));
    // An unbound hook is listed as empty, a bound one with the file and line that bound it. The
    // comparison also fixes the order of the list.
    EXPECT_EQ(listed, (std::vector<std::string>{"localLanguage empty", "resourceVersion " + line}));
}

TEST_F(HttpBehaviourTest, SendsTheHeadersInTheirOrderSignedLastByCalcSign)
{
    // Overwritten by each signing, so the check at the end sees the arguments of the second
    // request.
    std::vector<std::string> signArgs;
    HttpHooks::calcSign = [&](const Text& session, const Text& zone, const Text& key)
    {
        signArgs = {session.str(), zone.str(), key.str()};
        return Text("SIG");
    };
    Outcome outcome;
    Send(false, outcome);
    ASSERT_EQ(fake->sent().size(), 1u);
    // The order is part of the check, with "sign" at the end. Compare the whole list when a header
    // is added, since a lookup by name would not notice a wrong place.
    const std::vector<std::string> names = {"Session", "Accept",    "Content-Type", "URL",        "IncludeOther",
                                            "Retry",   "Timestamp", "mainVersion",  "subVersion", "macroVersion",
                                            "zoneTag", "platform",  "luaReq",       "sign"};
    EXPECT_EQ(Names(fake->sent()[0].headers), names);
    EXPECT_EQ(FindHttpHeader(fake->sent()[0].headers, "Session"), "null");
    EXPECT_EQ(FindHttpHeader(fake->sent()[0].headers, "URL"), "getMail");
    EXPECT_EQ(FindHttpHeader(fake->sent()[0].headers, "Accept"), "application/x-protobuf");
    EXPECT_EQ(FindHttpHeader(fake->sent()[0].headers, "sign"), "SIG");
    EXPECT_EQ(fake->sent()[0].url, "http://127.0.0.1:9/");

    // The signature is over the session, the zone tag and the key's text (a byte that is no UTF-8 replaced).
    http->zoneTag = "cn";
    // Passes the current URL back in, so only the key changes. The byte 0xFF cannot occur in UTF-8
    // and is signed as U+FFFD, the bytes EF BF BD.
    zev::testing::OpenSession(*http, http->ServerURL(), BytesOf("abc\xFF"));
    Send(false, outcome);
    ASSERT_EQ(fake->sent().size(), 2u);
    EXPECT_EQ(Names(fake->sent()[1].headers), names);
    EXPECT_EQ(signArgs, (std::vector<std::string>{"null", "cn", "abc\xEF\xBF\xBD"}));
}

TEST_F(HttpBehaviourTest, EnciphersTheBodyBehindAZeroByteButSendsNoPBRequestAsFourZeroBytes)
{
    auto request = MakeRef<ServerAccept>();
    request->accStr = "hi";
    OnServerResponse<ServerAccept> ignore = [](const Text&, const Ref<ServerAccept>&) {};
    http->Request<ServerAccept, ServerAccept>("a", request, ignore, RequestFlags{.showLoading = false, .retry = false});
    http->Request<NoPBRequest, ServerAccept>("b", MakeRef<NoPBRequest>(), ignore,
                                             RequestFlags{.showLoading = false, .retry = false});
    ASSERT_EQ(fake->sent().size(), 2u);
    const auto plain = Xxtea::Decrypt(fake->sent()[0].body, SessionKey);
    ASSERT_TRUE(plain);
    // The zero byte is inside the ciphertext: deciphering the whole body gives 0 followed by the
    // serialized message.
    std::vector<uint8_t> expected = {0};
    const auto message = Serialize(*request);
    expected.insert(expected.end(), message.begin(), message.end());
    EXPECT_EQ(plain.value(), expected);
    // This request type has no message to encipher, so its four bytes go out in the clear.
    EXPECT_EQ(fake->sent()[1].body, std::vector<uint8_t>(4, 0));
}

TEST_F(HttpBehaviourTest, ARequestThatCannotBeWrittenIsNotSentAndItsCallbackGetsTheReason)
{
    auto request = MakeRef<ZevObjPackage<ServerAccept>>();
    // The null second element is what makes writing fail; the first element is valid, so the error
    // must come from looking at each one.
    request->taskContents = List<Ref<ZevTaskContent>>{MakeRef<ZevTaskContent>(), nullptr};
    int calls = 0;
    Text error;
    OnServerResponse<ServerAccept> callback = [&](const Text& e, const Ref<ServerAccept>& reply)
    {
        ++calls;
        error = e;
        EXPECT_EQ(reply, nullptr);
    };
    // In "Game" a retryable failure would open a dialog. The empty warning list below thus shows
    // that a request that cannot be written is not offered for retry.
    EnterScene("Game");
    http->Request<ZevObjPackage<ServerAccept>, ServerAccept>("bad", request, callback);
    StepFrames(3);
    EXPECT_TRUE(fake->sent().empty());
    EXPECT_EQ(calls, 1);
    EXPECT_NE(error.str().find("ZevObjPackage field 2: a null element in a list"), std::string::npos) << error.str();
    EXPECT_EQ(ui.loading, 0);
    EXPECT_TRUE(ui.warnings.empty());
}

// One row of the table: an answer, the situation it arrives in and the one visible effect
// expected. A row with neither calls nor a dialog expects silence, as for 946 in the game scene.
struct EvaluationCase
{
    const char* name;
    std::optional<FakeHttpReply> reply; // none: the server never answers
    // Picks the scene "Game" or "Start". Outside "Game" the expected codes go to the callback
    // without a dialog.
    bool inGame;
    // Governs the retry offer alone. With it off, an empty reply reaches the callback as 811, yet
    // 911 still opens its dialog in "Game".
    bool retry;
    int calls;           // callback calls
    const char* error;   // the callback's error text; null for success
    const char* dialog;  // the warning's title key, null for none
    const char* content; // the warning's content key
};

TEST_F(HttpBehaviourTest, EvaluatesEveryOutcomeAsTheTableSays)
{
    ServerAccept ok;
    ok.accStr = "fine";
    const auto good = HttpBehaviourOkReply(ok, SessionKey);
    auto truncated = good;
    // XXTEA works on 32-bit words, so a ciphertext short of three bytes ends in a broken word and
    // cannot be deciphered.
    truncated.resize(truncated.size() - 3);
    // The first byte of a body is its status. 0 announces a message and 0xFF a text; the other
    // values used here come out as 899 plus the byte, so 9 gives 908, 12 gives 911 and 55 gives
    // 954. An empty or undecipherable body gives 811. For a failure text the first run of digits
    // counts, so "HTTP/1.1 502" gives 1, while no digits or a 0 gives 800.
    const EvaluationCase cases[] = {
        {"success", BodyReply(good), true, true, 1, nullptr, nullptr, nullptr},
        {"status 12", BodyReply({0x0C}), true, true, 0, nullptr, "L:networking_cannotConnect", "L:911"},
        {"status 22", BodyReply({22}), true, true, 0, nullptr, "L:networking_cannotConnect", "L:921"},
        {"status 255 text", BodyReply({0xFF, 'n', 'o'}), true, true, 1, "no", nullptr, nullptr},
        {"server code", BodyReply({9}), true, true, 1, "908", nullptr, nullptr},
        {"empty", BodyReply({}), true, true, 0, nullptr, "L:networking_cannotConnect", "L:811"},
        {"time-out", std::nullopt, true, true, 0, nullptr, "L:networking_cannotConnect", "L:800"},
        {"no digits", FailureReply("couldn't connect: refused"), true, true, 0, nullptr, "L:networking_cannotConnect",
         "L:800"},
        {"http status", FailureReply("503 Service Unavailable"), true, true, 0, nullptr, "L:networking_cannotConnect",
         "L:503"},
        {"version digit", FailureReply("HTTP/1.1 502"), true, true, 0, nullptr, "L:networking_cannotConnect", "L:1"},
        {"digits 0", FailureReply("0 bytes"), true, true, 0, nullptr, "L:networking_cannotConnect", "L:800"},
        {"undecipherable", BodyReply(truncated), true, true, 0, nullptr, "L:networking_cannotConnect", "L:811"},
        {"946", BodyReply({47}), true, true, 0, nullptr, nullptr, nullptr},
        {"954", BodyReply({55}), true, true, 0, nullptr, "L:quitTitle", "L:954"},
        {"no retry: empty", BodyReply({}), true, false, 1, "811", nullptr, nullptr},
        {"no retry: time-out", std::nullopt, true, false, 1, "800", nullptr, nullptr},
        {"no retry: 911", BodyReply({0x0C}), true, false, 0, nullptr, "L:networking_cannotConnect", "L:911"},
        {"outside: success", BodyReply(good), false, true, 1, nullptr, nullptr, nullptr},
        {"outside: 911", BodyReply({0x0C}), false, true, 1, "911", nullptr, nullptr},
        {"outside: 954", BodyReply({55}), false, true, 1, "954", nullptr, nullptr},
        {"outside: 946", BodyReply({47}), false, true, 1, "946", nullptr, nullptr},
        {"outside: time-out", std::nullopt, false, true, 1, "800", nullptr, nullptr},
        {"outside: undecipherable", BodyReply(truncated), false, true, 1, "811", nullptr, nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EnterScene(c.inGame ? "Game" : "Start");
        ui.warnings.clear();
        // A dialog left open by an earlier row keeps its retry offer pending, and a request sent
        // during an offer is held. Without this reset the next row's request would not go out.
        http->bRetrying = false;
        http->isServerConnect = true;
        // The fake's list grows over the whole table, so each row has to answer the request at its
        // own index.
        const size_t index = fake->sent().size();
        Outcome outcome;
        Send(c.retry, outcome);
        ASSERT_EQ(fake->sent().size(), index + 1);
        if (c.reply)
            fake->Answer(index, *c.reply);
        // Ends at the first visible effect or once the fake no longer waits. The last condition is
        // needed for 946 in "Game", which gives neither a callback nor a dialog.
        for (int frame = 0; frame < 400 && outcome.calls == 0 && ui.warnings.empty() && fake->IsWaiting(index); ++frame)
            engine.Step(Engine::DefaultStep);
        // Goes on past the first effect so that a second callback or dialog would be noticed. At
        // 30 frames a second, 400 frames are about 13 seconds, more than the default time-out of
        // 10.
        StepFrames(c.reply ? 2 : 400);

        EXPECT_EQ(outcome.calls, c.calls);
        if (c.calls == 1 && c.error == nullptr)
        {
            EXPECT_TRUE(outcome.error.IsNull());
            ASSERT_TRUE(outcome.reply);
            EXPECT_EQ(outcome.reply->accStr, "fine");
        }
        if (c.calls == 1 && c.error != nullptr)
        {
            EXPECT_EQ(outcome.error, c.error);
            EXPECT_FALSE(outcome.reply);
        }
        if (c.dialog)
        {
            ASSERT_EQ(ui.warnings.size(), 1u);
            EXPECT_EQ(ui.warnings[0].title, c.dialog);
            EXPECT_EQ(ui.warnings[0].content, c.content);
        }
        else
            EXPECT_TRUE(ui.warnings.empty());
        EXPECT_EQ(ui.loading, 0); // the busy indicator is hidden whatever the outcome
    }
}

// Outside the fixture because the handler is a free function; the test sets it back to 0 before
// subscribing.
int expiredCount = 0;
void OnSessionExpired(const Variant&)
{
    ++expiredCount;
}

TEST_F(HttpBehaviourTest, LostSessionClearsTheConnectionAndItsButtonBroadcastsSessionExpired)
{
    expiredCount = 0;
    EnterScene("Game");
    auto& bus = engine.CreateObject("bus").AddComponent<MsgCenter>();
    bus.Subscribe(SysMsgDef::Notify_SessionExpired, &OnSessionExpired);
    http->isServerConnect = true;
    Outcome outcome;
    Send(true, outcome);
    // Status 12 becomes 911, a lost session.
    fake->Answer(0, BodyReply({0x0C}));
    StepFrames(2);
    ASSERT_EQ(ui.warnings.size(), 1u);
    EXPECT_FALSE(http->IsServerConnect());
    EXPECT_EQ(ui.warnings[0].button, "L:sure");
    // The dialog alone announces nothing: the message goes out when the button is pressed. The
    // request's own callback stays silent throughout.
    EXPECT_EQ(expiredCount, 0);
    ui.warnings[0].onSure();
    EXPECT_EQ(expiredCount, 1);
    EXPECT_EQ(outcome.calls, 0);
}

TEST_F(HttpBehaviourTest, ReplaySendsRetryTrueWithTheSameTimestampAndReachesTheCallback)
{
    EnterScene("Game");
    Outcome outcome;
    Send(true, outcome);
    fake->Answer(0, FailureReply("couldn't connect: refused"));
    // The wait gives the clock time to move on. If the replay took a fresh time stamp, it would
    // now differ from the first.
    StepFrames(60); // two seconds pass before the player presses the button
    ASSERT_EQ(ui.warnings.size(), 1u);
    EXPECT_EQ(ui.warnings[0].button, "L:networking_retry");
    EXPECT_TRUE(http->bRetrying);
    ui.warnings[0].onSure();
    // No frame is stepped after the press, so the replay has to be sent from within the button's
    // callback.
    ASSERT_EQ(fake->sent().size(), 2u);
    EXPECT_EQ(FindHttpHeader(fake->sent()[0].headers, "Retry"), "False");
    EXPECT_EQ(FindHttpHeader(fake->sent()[1].headers, "Retry"), "True");
    EXPECT_EQ(FindHttpHeader(fake->sent()[1].headers, "Timestamp"),
              FindHttpHeader(fake->sent()[0].headers, "Timestamp"));
    EXPECT_EQ(fake->sent()[1].body.size(), fake->sent()[0].body.size());

    ServerAccept ok;
    ok.accStr = "fine";
    fake->Answer(1, BodyReply(HttpBehaviourOkReply(ok, SessionKey)));
    StepFrames(2);
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_TRUE(outcome.error.IsNull());
    EXPECT_FALSE(http->bRetrying);

    // A request that is not a replay takes a new time stamp.
    Send(false, outcome);
    EXPECT_NE(FindHttpHeader(fake->sent()[2].headers, "Timestamp"),
              FindHttpHeader(fake->sent()[0].headers, "Timestamp"));
}

TEST_F(HttpBehaviourTest, ARequestSentWhileTheRetryOfferIsOpenIsHeldAndGetsItsAnswerAfterTheReplay)
{
    EnterScene("Game");
    Outcome first;
    Send(true, first, "first");
    fake->Answer(0, BodyReply({}));
    StepFrames(2);
    ASSERT_EQ(ui.warnings.size(), 1u);
    // Taken after the first failure has been counted, so the 2 added at the end are the replay and
    // the held request.
    const int hitsBefore = ui.hits;
    Outcome second;
    Send(true, second, "other");
    StepFrames(30);
    EXPECT_EQ(fake->sent().size(), 1u); // held, not sent
    EXPECT_EQ(second.calls, 0);
    // The fake has nothing left to answer here, yet the transport still counts as busy.
    EXPECT_TRUE(http->IsRequestInFlight());
    ASSERT_TRUE(http->lastRec);
    EXPECT_EQ(http->lastRec->url, "first"); // the button still replays the one that failed

    ui.warnings[0].onSure();
    ASSERT_EQ(fake->sent().size(), 2u);
    EXPECT_EQ(FindHttpHeader(fake->sent()[1].headers, "URL"), "first");
    ServerAccept ok;
    ok.accStr = "fine";
    fake->Answer(1, BodyReply(HttpBehaviourOkReply(ok, SessionKey)));
    StepFrames(2);
    EXPECT_EQ(first.calls, 1);
    ASSERT_EQ(fake->sent().size(), 3u); // the offer closed: the held request went out
    EXPECT_EQ(FindHttpHeader(fake->sent()[2].headers, "URL"), "other");
    // Being held does not turn a request into a replay; this is its first time on the wire.
    EXPECT_EQ(FindHttpHeader(fake->sent()[2].headers, "Retry"), "False");
    EXPECT_EQ(http->lastRec->url, "other");
    fake->Answer(2, BodyReply(HttpBehaviourOkReply(ok, SessionKey)));
    StepFrames(2);
    EXPECT_EQ(second.calls, 1);
    EXPECT_TRUE(second.error.IsNull());
    ASSERT_TRUE(second.reply);
    EXPECT_EQ(second.reply->accStr, "fine");
    EXPECT_EQ(ui.hits, hitsBefore + 2);
    EXPECT_FALSE(http->IsRequestInFlight());
}

// Each case opens an offer with "first", holds "other" behind it and then lets the replay end the
// offer. The held request was never sent, so it takes over the error that ended the offer.
TEST_F(HttpBehaviourTest, AHeldRequestFailsWithTheOffersErrorWhenTheOfferIsGivenUp)
{
    struct Case
    {
        const char* name;
        FakeHttpReply replayReply;
        const char* sceneAtReplay;
        const char* heldError;
    };
    const Case cases[] = {
        {"the replay fails outside the game scene", FailureReply("couldn't connect"), "Start", "800"},
        {"the session is lost", BodyReply({22}), "Game", "921"},
        {"the session is invalid", BodyReply({47}), "Game", "946"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EnterScene("Game");
        ui.warnings.clear();
        const size_t index = fake->sent().size();
        Outcome first;
        Send(true, first, "first");
        fake->Answer(index, FailureReply("couldn't connect"));
        StepFrames(2);
        ASSERT_EQ(ui.warnings.size(), 1u);
        Outcome held;
        // Sent with retry off, to show that holding depends on the open offer and not on the
        // request's own flag.
        Send(false, held, "other");
        StepFrames(2);
        EnterScene(c.sceneAtReplay);
        ui.warnings[0].onSure();
        ASSERT_EQ(fake->sent().size(), index + 2);
        fake->Answer(index + 1, c.replayReply);
        StepFrames(3);
        EXPECT_EQ(fake->sent().size(), index + 2); // never sent
        EXPECT_EQ(held.calls, 1);
        EXPECT_EQ(held.error, c.heldError);
        EXPECT_FALSE(held.reply);
        // The next case relies on this as well, since it does not reset the flag itself and its
        // "first" has to go out at once.
        EXPECT_FALSE(http->bRetrying);
        EXPECT_FALSE(http->IsRequestInFlight());
    }
}

// Each kind of answer is tried because each takes its own way through the evaluation: message,
// callback error, session dialog, retry offer and time-out. All have to notice that the session
// they belong to is over.
TEST_F(HttpBehaviourTest, AnAnswerThatComesAfterItsSessionEndedReachesNeitherItsCallerNorADialog)
{
    ServerAccept ok;
    ok.accStr = "fine";
    struct Case
    {
        const char* name;
        std::optional<FakeHttpReply> reply; // none: the server never answers
    };
    const Case cases[] = {
        {"a reply", BodyReply(HttpBehaviourOkReply(ok, SessionKey))},
        {"a server error", BodyReply({9})},
        {"a lost session", BodyReply({0x0C})},
        {"a retryable failure", FailureReply("couldn't connect")},
        {"a time-out", std::nullopt},
    };
    EnterScene("Game");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ui.warnings.clear();
        const size_t index = fake->sent().size();
        Outcome before;
        Send(true, before, "before");
        StepFrames(2);
        http->EndSession(); // the logout
        // Starts after EndSession, so the line found below was logged when the late answer was
        // dropped. It names the request by its URL.
        LogCapture log;
        if (c.reply)
            fake->Answer(index, *c.reply);
        StepFrames(c.reply ? 3 : 400);
        EXPECT_EQ(before.calls, 0);
        EXPECT_TRUE(ui.warnings.empty());
        EXPECT_EQ(ui.loading, 0);
        EXPECT_FALSE(http->IsRequestInFlight());
        EXPECT_TRUE(log.Contains(LogType::Log, "before"));

        // The next session's requests are answered as ever.
        Outcome after;
        // No new session is opened in between. The reply enciphered with SessionKey is still read,
        // so EndSession leaves the key in place.
        Send(true, after, "after");
        fake->Answer(index + 1, BodyReply(HttpBehaviourOkReply(ok, SessionKey)));
        StepFrames(3);
        EXPECT_EQ(after.calls, 1);
        EXPECT_TRUE(after.error.IsNull());
    }
}

// Three requests are told apart by URL: "first" failed and is on offer, "held" waits behind it and
// "next" comes after the end of the session. Only "next" may be sent or answered from then on.
TEST_F(HttpBehaviourTest, TheEndOfASessionClosesItsRetryOfferAndDropsItsHeldRequests)
{
    EnterScene("Game");
    Outcome first;
    Send(true, first, "first");
    fake->Answer(0, FailureReply("couldn't connect"));
    StepFrames(2);
    ASSERT_EQ(ui.warnings.size(), 1u);
    Outcome held;
    Send(true, held, "held");
    StepFrames(2);

    http->EndSession();
    Outcome next;
    // Had the offer survived EndSession, this request would be held as well and the fake would not
    // see a second one.
    Send(true, next, "next");
    StepFrames(3);
    EXPECT_FALSE(http->bRetrying);
    // Only the next session's request went out; the offer's button has nothing left to replay.
    ASSERT_EQ(fake->sent().size(), 2u);
    EXPECT_EQ(FindHttpHeader(fake->sent()[1].headers, "URL"), "next");
    ASSERT_TRUE(http->lastRec);
    EXPECT_EQ(http->lastRec->url, "next");
    ServerAccept ok;
    ok.accStr = "fine";
    fake->Answer(1, BodyReply(HttpBehaviourOkReply(ok, SessionKey)));
    StepFrames(3);
    EXPECT_EQ(next.calls, 1);
    EXPECT_EQ(held.calls, 0);
    EXPECT_EQ(first.calls, 0);
    EXPECT_FALSE(http->IsRequestInFlight());
}

TEST_F(HttpBehaviourTest, AServerTextIsShownWithItsControlCharactersEscaped)
{
    Outcome outcome;
    Send(false, outcome);
    fake->Answer(0, BodyReply({0xFF, 0x1B, '[', '2', 'J', 'o', 'k', 0xC2, 0x9B, '\n', 0xE4, 0xB8, 0xAD, 0xFE}));
    StepFrames(2);
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.error, "\\x1b[2Jok\\u009b\\x0a\xE4\xB8\xAD\xEF\xBF\xBD");
}

// Each text is checked twice: CheckSettings has to return the error, and a waking transport has to
// log it and fall back to the defaults.
TEST_F(HttpBehaviourTest, SettingsOutOfRangeAreRefusedByNameAndTheDefaultsApply)
{
    struct Case
    {
        const char* json;
        const char* named; // null: accepted
    };
    const Case cases[] = {
        {R"({"timeout": 5, "MaxReplyBytes": 1024})", nullptr},
        {R"({"timeout": 0})", "\"timeout\" is 0"},
        {R"({"timeout": -3})", "\"timeout\" is -3"},
        {R"({"MaxReplyBytes": 0})", "\"MaxReplyBytes\" is 0"},
        {R"({"MaxReplyBytes": 1e30})", "\"MaxReplyBytes\" is past the 64-bit range"},
        {R"({"MaxReplyBytes": 18446744073709551615})", "\"MaxReplyBytes\" is past the 64-bit range"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.json);
        ASSERT_TRUE(Settings::UseLoadedText(c.json, "test").ok());
        const auto checked = HttpBehaviour::CheckSettings();
        // Opened after CheckSettings has run, so a captured error comes from the waking component.
        LogCapture log;
        GameObject& other = engine.CreateObject("other");
        other.AddComponent<HttpBehaviour>(); // a second transport wakes and applies the limit
        if (!c.named)
        {
            EXPECT_TRUE(checked.ok());
            EXPECT_EQ(HttpBehaviour::TIME_OUT_SEC(), 5.0f);
            EXPECT_EQ(Http::Client().limits().maxReplyBytes, 1024);
        }
        else
        {
            ASSERT_FALSE(checked.ok());
            EXPECT_NE(checked.error().message.find(c.named), std::string::npos) << checked.error().message;
            EXPECT_TRUE(log.Contains(LogType::Error, c.named));
            EXPECT_EQ(HttpBehaviour::TIME_OUT_SEC(), 10.0f);
            // 64 << 20 is 67108864 bytes, or 64 MiB.
            EXPECT_EQ(Http::Client().limits().maxReplyBytes, int64_t{64} << 20);
        }
        // Removed at once, so that second transports do not pile up over the cases.
        engine.world().DestroyImmediate(other);
    }
    // The loaded settings are global; this ends the use of the last case's text.
    Settings::Reload();
}

TEST_F(HttpBehaviourTest, RetryReplaysTheRequestThatFailed)
{
    EnterScene("Game");
    Outcome a;
    Outcome b;
    Send(true, a, "first");
    // Sent before "first" fails, so no offer is open and it is not held. It is now the latest
    // request, and the offer must still replay the one that failed, not the latest.
    Send(true, b, "second");
    fake->Answer(0, BodyReply({}));
    StepFrames(2);
    ASSERT_EQ(ui.warnings.size(), 1u);
    ui.warnings[0].onSure();
    ASSERT_EQ(fake->sent().size(), 3u);
    EXPECT_EQ(FindHttpHeader(fake->sent()[2].headers, "URL"), "first");
    EXPECT_EQ(FindHttpHeader(fake->sent()[2].headers, "Retry"), "True");
}

TEST_F(HttpBehaviourTest, WithoutWarningHookARetryableFailureReachesTheCallbackAsInitError)
{
    AlertHooks::Clear(); // no alert view: the binding from the start shows none
    EnterScene("Game");
    Outcome outcome;
    Send(true, outcome);
    fake->Answer(0, BodyReply({}));
    StepFrames(2);
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.error, "InitError");
    // If the flag stayed set with no dialog to clear it, later requests would be held with no
    // button to release them.
    EXPECT_FALSE(http->bRetrying);
}

TEST_F(HttpBehaviourTest, EndsEveryRequestWithTheHitTagAndADisposedAdapter)
{
    Outcome outcome;
    Send(false, outcome);
    fake->Answer(0, BodyReply({9}));
    StepFrames(2);
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(ui.hits, 1);

    // Its index is 1. The fake no longer waiting for it at the end shows that the time-out gives
    // up the underlying request as well as calling back.
    Send(false, outcome); // never answered: the time-out also ends it
    StepFrames(400);
    EXPECT_EQ(outcome.calls, 2);
    EXPECT_EQ(ui.hits, 2);
    EXPECT_FALSE(fake->IsWaiting(1));
}

TEST_F(HttpBehaviourTest, ASingleZeroByteIsAnEmptyMessage)
{
    Outcome outcome;
    Send(true, outcome);
    // Status 0 with nothing after it is a success whose fields keep their defaults. A body of no
    // bytes at all, by contrast, is the failure 811.
    fake->Answer(0, BodyReply({0}));
    StepFrames(2);
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_TRUE(outcome.error.IsNull());
    ASSERT_TRUE(outcome.reply);
    EXPECT_TRUE(outcome.reply->accStr.IsNull());
}

TEST_F(HttpBehaviourTest, AReplyAboveTheSizeLimitIsAFailure)
{
    EXPECT_EQ(Http::Client().limits().maxReplyBytes, int64_t{64} << 20); // the default of "MaxReplyBytes"
    // Changes a copy and sets it back, so the client's other limits stay as they were. With the
    // limit at 16, the 100 bytes below are refused before their status byte 0 could count as
    // success.
    HttpLimits limits = Http::Client().limits();
    limits.maxReplyBytes = 16;
    Http::Client().SetLimits(limits);
    Outcome outcome;
    Send(true, outcome);
    fake->Answer(0, BodyReply(std::vector<uint8_t>(100, 0)));
    StepFrames(2);
    EXPECT_EQ(outcome.calls, 1); // outside the scene "Game": no dialog
    EXPECT_EQ(outcome.error, "800");
}

TEST_F(HttpBehaviourTest, RefusesANullCallback)
{
    LogCapture log;
    http->Request<ServerAccept, ServerAccept>("a", MakeRef<ServerAccept>(), nullptr,
                                              RequestFlags{.showLoading = false});
    EXPECT_TRUE(log.Contains(LogType::Error, "Delegate 'onResponse' can't be null"));
    EXPECT_TRUE(fake->sent().empty());
    // The check comes before any recording, so a refused request leaves nothing behind for a
    // replay.
    EXPECT_FALSE(http->lastRec);
}

// ParseError needs no session, engine or hooks, hence no fixture. A text without digits comes back
// unchanged; turning such a failure into 800 happens elsewhere in the transport.
TEST(HttpBehaviourParseErrorTest, TakesTheFirstRunOfDigits)
{
    struct Case
    {
        const char* in;
        const char* want;
    };
    constexpr Case cases[] = {{"500 Internal Server Error", "500"},
                              {"HTTP/1.1 404", "1"},
                              {"couldn't connect: refused", "couldn't connect: refused"},
                              {"x12y34", "12"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(HttpBehaviour::ParseError(c.in), c.want);
    }
}

// Script requests.

TEST_F(HttpBehaviourTest, ScriptRequestsSendTheirBytesWithLuaReqAndWithoutPlatform)
{
    int calls = 0;
    Text error;
    OnServerResponse<LuaResp> callback = [&](const Text& e, const Ref<LuaResp>&)
    {
        ++calls;
        error = e;
    };
    // No bytes from the script still make a body: a zero byte is put in front, as for typed
    // requests, and enciphered. XXTEA needs at least two 32-bit words, hence the 8 bytes expected
    // below.
    http->RequestForLua<LuaResp>("luaThing", {}, callback, RequestFlags{.showLoading = false});
    ASSERT_EQ(fake->sent().size(), 1u);
    const auto& headers = fake->sent()[0].headers;
    EXPECT_EQ(FindHttpHeader(headers, "luaReq"), "True");
    EXPECT_FALSE(FindHttpHeader(headers, "platform"));
    EXPECT_EQ(fake->sent()[0].body.size(), 8u); // the single zero byte, enciphered
    EXPECT_EQ(fake->sent()[0].body, Xxtea::Encrypt(std::vector<uint8_t>{0}, SessionKey));

    EnterScene("Game");
    // Status 55 becomes 954. A typed request would open the quit dialog for it in "Game", while a
    // script request hands the code to its callback.
    fake->Answer(0, BodyReply({55}));
    StepFrames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(error, "954");
    EXPECT_TRUE(ui.warnings.empty());
}

TEST_F(HttpBehaviourTest, ScriptReplayResendsTheRecordedBytes)
{
    EnterScene("Game");
    Ref<ZevObjPackage<LuaResp>> got;
    OnServerResponse<ZevObjPackage<LuaResp>> callback = [&](const Text&, const Ref<ZevObjPackage<LuaResp>>& r)
    { got = r; };
    // Retry is not set here, yet the empty reply opens an offer, so retry is on by default. The
    // includeOther flag is set to show that the replay carries it along too.
    http->RequestForLua<ZevObjPackage<LuaResp>>("luaThing", {7, 8, 9}, callback, RequestFlags{.includeOther = true});
    fake->Answer(0, BodyReply({}));
    StepFrames(2);
    ASSERT_EQ(ui.warnings.size(), 1u);
    ui.warnings[0].onSure();
    ASSERT_EQ(fake->sent().size(), 2u);
    // Compares the bytes, not just the length. Enciphering the same bytes with the same key gives
    // the same result, so any change to the recorded request would show.
    EXPECT_EQ(fake->sent()[1].body, fake->sent()[0].body);
    EXPECT_EQ(FindHttpHeader(fake->sent()[1].headers, "Retry"), "True");
    EXPECT_EQ(FindHttpHeader(fake->sent()[1].headers, "IncludeOther"), "True");

    ZevObjPackage<LuaResp> package;
    package.obj = MakeRef<LuaResp>();
    package.obj->base64Val = "AQI=";
    fake->Answer(1, BodyReply(HttpBehaviourOkReply(package, SessionKey)));
    StepFrames(2);
    ASSERT_TRUE(got);
    ASSERT_TRUE(got->obj);
    EXPECT_EQ(got->obj->base64Val, "AQI=");
}
} // namespace
} // namespace zev
