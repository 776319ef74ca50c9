// Raw script requests against a recording transport: what goes out, what the script gets back,
// failures the transport keeps, a request made while a retry offer is open, and the envelope fold.
#include "api/zev_http_wrapper.h"
#include "core/crypto/base64.h"
#include "core/crypto/xxtea.h"
#include "engine/net/http.h"
#include "engine/scene.h"
#include "protocol/alert_hooks.h"
#include "protocol/codec.h"
#include "protocol/loading_hooks.h"
#include "protocol/local_text_hooks.h"
#include "protocol/messages/envelope.h"
#include "protocol/messages/inventory.h"
#include "protocol/transport/http_behaviour.h"
#include "protocol/transport/http_hooks.h"
#include "protocol/transport/lua_resp.h"
#include "protocol/transport/transport_testing.h"
#include "protocol/transport/www_adapter.h"
#include "scripting/http_adapter.h"
#include "scripting/scripting_testing.h"
#include "testing/fake_http_client.h"

namespace zev
{
namespace
{
using Client::Library::HttpAdapter;
using Client::Library::LuaPbInfo;

const std::vector<uint8_t> SessionKey = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// Fields other than the body keep their FakeHttpReply defaults, so an empty vector gives a reply
// that differs from a good one only by having no bytes.
FakeHttpReply Body(std::vector<uint8_t> body)
{
    FakeHttpReply reply;
    reply.body = std::move(body);
    return reply;
}

// A successful reply: a 0 byte in clear, then the serialized message encrypted under SessionKey.
// The fixture opens the session with the same key, so changing it in one place only would make
// these replies undecodable.
template <class T> FakeHttpReply Ok(const T& message)
{
    std::vector<uint8_t> body = {0};
    const auto cipher = Xxtea::Encrypt(Serialize(message), SessionKey);
    body.insert(body.end(), cipher.begin(), cipher.end());
    return Body(std::move(body));
}

// A failed reply: one byte holding code - 899, then the text unencrypted. 912 becomes 13 and 946
// becomes 47. Code 899 would give 0, the success mark used by Ok(), and codes above 1154 no longer
// fit the byte.
FakeHttpReply ServerError(int32_t code, std::string_view text)
{
    std::vector<uint8_t> body = {static_cast<uint8_t>(code - 899)};
    body.insert(body.end(), text.begin(), text.end());
    return Body(std::move(body));
}

// The text goes in as given, not encoded here, so a test can also pass something that is not
// base64.
LuaResp Payload(std::string_view base64)
{
    LuaResp reply;
    reply.base64Val = Text(base64);
    return reply;
}

class HttpAdapterTest : public testing::ScriptingTest
{
protected:
    HttpAdapterTest()
    {
        AlertHooks::Clear();
        HttpHooks::Clear();
        LoadingHooks::Clear();
        LocalTextHooks::Clear();
        // The raw pointer is taken before the move, because Http holds the client afterwards.
        auto client = std::make_unique<FakeHttpClient>();
        fake = client.get();
        Http::SetTransport(std::move(client));
        HttpHooks::wwwPost = &Client::Library::WWWAdapter::WWWPost;
        // The "L:" prefix shows which texts went through localization: "sure" comes out as
        // "L:sure", while a raw text stays bare.
        LocalTextHooks::getLocalStr = [](const Text& key) { return Text("L:" + key.str()); };
        // Nothing is run here: the button's callback is stored, and a test plays the player's
        // press by calling it. Both lists grow together, so warnings[i] and offers[i] belong to
        // the same dialog.
        AlertHooks::showWarning =
            [this](const Text& title, const Text& content, const Text& button, std::function<void()> onSure, bool)
        {
            warnings.push_back(title.str() + "|" + content.str() + "|" + button.str());
            offers.push_back(std::move(onSure));
        };
        // Forwards to the hook above, so plain warnings and offers end up in the same two lists.
        AlertHooks::offerWarning =
            [this](const Text& title, const Text& content, const Text& button, std::function<void()> onSure)
        {
            AlertHooks::showWarning(title, content, button, std::move(onSure), false);
            return true;
        };
        LoadingHooks::hideLoading = [this] { ++hides; };
        LoadingHooks::hideLoadCollider = [this] { ++colliderHides; };
        GameObject& boot = engine.CreateObject("boot");
        http = &boot.AddComponent<HttpBehaviour>();
        zev::testing::OpenSession(*http, "http://127.0.0.1:9/", SessionKey);
        engine.scenes().Register("Game", nullptr);
        engine.scenes().LoadScene("Game");
        engine.Step(Engine::DefaultStep);
    }
    // The hooks outlive the fixture and hold lambdas that capture it, so they have to be dropped
    // before its members go away.
    ~HttpAdapterTest() override
    {
        AlertHooks::Clear();
        HttpHooks::Clear();
        LoadingHooks::Clear();
        LocalTextHooks::Clear();
    }

    // Appends the replies in the order they arrive. The callback captures the fixture, so it must
    // not run after the test has ended.
    HttpAdapter::HttpByteResponseAction Record()
    {
        return [this](std::shared_ptr<LuaPbInfo> info) { got.push_back(std::move(info)); };
    }
    void Frames(int n) { engine.RunFrames(n); }

    // Not owned: valid while the client installed by the constructor remains the transport.
    FakeHttpClient* fake = nullptr;
    HttpBehaviour* http = nullptr;
    std::vector<std::string> warnings;
    std::vector<std::function<void()>> offers;
    int hides = 0;
    int colliderHides = 0;
    std::vector<std::shared_ptr<LuaPbInfo>> got;
};

TEST_F(HttpAdapterTest, ASingleRequestSendsTheScriptsBytesMarkedAndGivesTheDecodedReply)
{
    HttpAdapter::httpSingleRequest("luaBagList", {7, 8}, Record(), RequestFlags{.showLoading = false, .retry = false});
    ASSERT_EQ(fake->sent().size(), 1u);
    const auto& headers = fake->sent()[0].headers;
    EXPECT_EQ(FindHttpHeader(headers, "URL"), "luaBagList");
    EXPECT_EQ(FindHttpHeader(headers, "luaReq"), "True");
    EXPECT_EQ(FindHttpHeader(headers, "IncludeOther"), "False");
    EXPECT_EQ(FindHttpHeader(headers, "Retry"), "False");
    // The script's {7, 8} goes out behind a 0 byte, and all three bytes are encrypted together. In
    // a reply the leading byte stays outside the cipher.
    EXPECT_EQ(fake->sent()[0].body, Xxtea::Encrypt(std::vector<uint8_t>{0, 7, 8}, SessionKey));

    // The 0 in the middle would cut the payload short if it were handled as a C string anywhere on
    // the way.
    fake->Answer(0, Ok(Payload(Base64Encode(std::vector<uint8_t>{1, 2, 0, 3}))));
    Frames(2);
    ASSERT_EQ(got.size(), 1u);
    ASSERT_TRUE(got[0]->Bytes);
    EXPECT_EQ(*got[0]->Bytes, (std::vector<uint8_t>{1, 2, 0, 3}));
    EXPECT_TRUE(got[0]->ServerError.IsNull());
    EXPECT_TRUE(warnings.empty());
}

TEST_F(HttpAdapterTest, AServerErrorWarnsHidesTheBusyIndicatorLogsAndReachesTheScript)
{
    LogCapture log;
    HttpAdapter::httpSingleRequest("luaBagBuy", {}, Record(), RequestFlags{.retry = false});
    fake->Answer(0, ServerError(912, "no attachment"));
    Frames(2);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_FALSE(got[0]->Bytes);
    EXPECT_EQ(got[0]->ServerError, "no attachment");
    // The dialog gets localized title, content and button, whereas the script above receives the
    // server's text unchanged.
    EXPECT_EQ(warnings, (std::vector<std::string>{"L:error|L:no attachment|L:sure"}));
    // The busy indicator may be hidden more than once, but the collider exactly once.
    EXPECT_GE(hides, 1);
    EXPECT_EQ(colliderHides, 1);
    EXPECT_TRUE(log.Contains(LogType::Error, "Url: luaBagBuy  收到的服务器消息为空,错误码 no attachment"));
}

TEST_F(HttpAdapterTest, CodesTheTransportKeepsGiveTheScriptNoCallback)
{
    for (const int32_t code : {911, 921, 946})
    {
        got.clear();
        // sent() keeps growing over the loop, so this is the index the coming request will have,
        // and the one to answer.
        const size_t at = fake->sent().size();
        HttpAdapter::httpRequest("luaBagList", {}, Record(),
                                 RequestFlags{.showLoading = false, .retry = false, .includeOther = true});
        ASSERT_EQ(fake->sent().size(), at + 1) << code;
        fake->Answer(at, ServerError(code, ""));
        Frames(3);
        EXPECT_TRUE(got.empty()) << code;
        // The scene is loaded again so that the next code starts from "Game", whatever handling
        // the last code set off.
        engine.scenes().LoadScene("Game");
        engine.Step(Engine::DefaultStep);
    }
}

TEST_F(HttpAdapterTest, APayloadThatIsNotBase64GivesTheBadPayloadTextAndNoBytes)
{
    HttpAdapter::httpSingleRequest("luaBagList", {}, Record(), RequestFlags{.showLoading = false, .retry = false});
    // "QUJD" alone is valid and decodes to "ABC"; the '*' after it spoils the payload. The script
    // must then get no bytes at all, not the part that could be decoded.
    fake->Answer(0, Ok(Payload("QUJD*not base64")));
    Frames(2);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_FALSE(got[0]->Bytes);
    EXPECT_EQ(got[0]->ServerError, HttpAdapter::BadPayload);
}

TEST_F(HttpAdapterTest, TheEnvelopeIsFoldedIntoTheFacadeBeforeTheScriptIsCalled)
{
    auto& wrapper = engine.CreateObject("httpWrapper").AddComponent<ZevHttpWrapper>();
    // One cached task gives finishTask something to clear; with an empty cache the final count of
    // 0 would prove nothing.
    wrapper.State().taskCache->ZevAddTaskContents(List<Ref<ZevTaskContent>>{MakeRef<ZevTaskContent>()});
    wrapper.SetZevTeamFightSum(10);
    // The starting values 0 and 99 differ from the expected 777 and 0, so a callback that never
    // ran cannot pass for a correct one.
    float seenFight = 0;
    size_t seenTasks = 99;
    HttpAdapter::httpRequest(
        "luaBagBuy", {},
        [&](std::shared_ptr<LuaPbInfo> info)
        {
            // The wrapper is read inside the callback, since reading it after the frames would not
            // show that the fold came first.
            seenFight = wrapper.ZevTeamFightSum();
            seenTasks = wrapper.State().taskCache->taskContents.Count();
            got.push_back(std::move(info));
        },
        RequestFlags{.retry = false, .includeOther = true});
    // "AQI=" is base64 for the bytes 1 and 2. The other two fields should empty the task cache and
    // raise the fight sum from 10 to 777.
    ZevObjPackage<LuaResp> package;
    package.obj = MakeRef<LuaResp>(Payload("AQI="));
    package.finishTask = true;
    package.teamFightSum = 777;
    fake->Answer(0, Ok(package));
    Frames(2);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(*got[0]->Bytes, (std::vector<uint8_t>{1, 2}));
    EXPECT_EQ(seenFight, 777);
    EXPECT_EQ(seenTasks, 0u);
}

TEST_F(HttpAdapterTest, ARawRequestMadeWhileARetryOfferIsOpenGoesOutAfterTheReplayAndIsAnswered)
{
    HttpAdapter::httpRequest("luaBagBuy", {1}, Record(), RequestFlags{.showLoading = false, .includeOther = true});
    fake->Answer(0, Body({})); // an empty reply: 811, offered for a retry
    Frames(2);
    ASSERT_EQ(offers.size(), 1u);
    ASSERT_TRUE(http->bRetrying);
    HttpAdapter::httpSingleRequest("luaBagList", {2}, Record(), RequestFlags{.showLoading = false, .retry = false});
    Frames(2);
    EXPECT_EQ(fake->sent().size(), 1u); // held while the offer is open

    offers[0](); // the player retries
    Frames(2);
    // At least two, because this step fixes only that the replay comes first; the exact count is
    // checked once the replay has been answered.
    ASSERT_GE(fake->sent().size(), 2u);
    EXPECT_EQ(FindHttpHeader(fake->sent()[1].headers, "URL"), "luaBagBuy");
    // A package with no obj set: the request succeeds, yet there is no payload to hand over.
    fake->Answer(1, Ok(ZevObjPackage<LuaResp>()));
    Frames(3);
    ASSERT_EQ(fake->sent().size(), 3u);
    EXPECT_EQ(FindHttpHeader(fake->sent()[2].headers, "URL"), "luaBagList");
    // "Cg==" is base64 for the single byte 10. The replies arrive in sending order, so this one is
    // got[1].
    fake->Answer(2, Ok(Payload("Cg==")));
    Frames(2);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_FALSE(got[0]->Bytes); // the envelope had no reply proper
    EXPECT_TRUE(got[0]->ServerError.IsNull());
    EXPECT_EQ(*got[1]->Bytes, (std::vector<uint8_t>{10}));
}

TEST_F(HttpAdapterTest, ARawRequestOfNoDescriptorIsAnsweredAtOnceAndNeverSent)
{
    // A missing last letter, wrong case, a trailing space and an empty name: lookup has to be
    // exact, with no trimming or case folding.
    for (const char* name : {"luaBagLis", "luabaglist", "luaBagList ", ""})
    {
        SCOPED_TRACE(name);
        // A fresh capture for each name, so every name has to produce its own log line.
        LogCapture log;
        got.clear();
        HttpAdapter::httpSingleRequest(name, {1}, Record(), RequestFlags{.showLoading = false, .retry = false});
        HttpAdapter::httpRequest(name, {2}, Record(), RequestFlags{.showLoading = false, .includeOther = true});
        // Frames run before the check so that a send put off to a later frame would be noticed
        // too.
        Frames(2);
        EXPECT_TRUE(fake->sent().empty());
        ASSERT_EQ(got.size(), 2u);
        for (const auto& info : got)
        {
            EXPECT_EQ(info->ServerError, HttpAdapter::UnknownRequest);
            EXPECT_FALSE(info->Bytes);
        }
        EXPECT_TRUE(log.Contains(LogType::Error, "is no request of the protocol"));
    }
}

TEST_F(HttpAdapterTest, ScriptsDecodePayloadsIntoTheClientsMessagesByClassName)
{
    ZevPackageItemInfo item;
    item.itemId = Text("item_jade");
    item.count = 4;
    lua_State* state = L();
    const auto bytes = Serialize(item);
    // The length is passed explicitly because serialized bytes may contain zeros. The global lets
    // each Eval chunk below refer to the same data as "bytes".
    lua_pushlstring(state, reinterpret_cast<const char*>(bytes.data()), bytes.size());
    lua_setglobal(state, "bytes");
    EXPECT_EQ(Eval("local r = HttpAdapter.SerializerData('ZevPackageItemInfo', bytes) return r.itemId .. r.count"),
              "item_jade4");
    EXPECT_EQ(Eval("local l = HttpAdapter.SerializerDataList('ZevPackageItemInfo', {bytes, bytes}) return #l"), "2");
    // The doubled backslashes leave the escapes to Lua, which turns them into two bytes of value
    // 255. Eval returns a script error as text, so the failure is searched for in its result.
    EXPECT_NE(Eval("return HttpAdapter.SerializerData('ZevPackageItemInfo', '\\255\\255')").find("error: "),
              std::string::npos);
    // One bad element fails the whole call, even though the element before it decodes.
    EXPECT_NE(Eval("return HttpAdapter.SerializerDataList('ZevPackageItemInfo', {bytes, '\\255'})").find("error"),
              std::string::npos);
    EXPECT_NE(Eval("return HttpAdapter.SerializerData('NoSuchMessage', bytes)").find("no message class"),
              std::string::npos);
}
} // namespace
} // namespace zev
