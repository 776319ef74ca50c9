/*
 * Drives the facade's login, start-window and guide requests against a fake server and checks what
 * goes out, what the caller hears and which state changes. A test sends through the facade or a
 * free function, finds the open request by its URL, then answers it bare or fails it with an error
 * text. Where the request guard matters, a "busy" call goes first, so that the guard is held while
 * the request under test is made. Alerts are recorded by the fixture instead of shown, and the
 * action of their button is kept for the test to run.
 */
#include "api/api_testing.h"
#include "api/facade_fields.h"
#include "api/facade_warning_hooks.h"
#include "api/login_api.h"
#include "api/sdk_bridge_hooks.h"
#include "api/shop/pay_order_api.h"
#include "protocol/messages/account.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/login.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/shop.h"
#include "protocol/messages/signin.h"
#include "protocol/messages/zone.h"
#include "protocol/transport/http_hooks.h"

namespace zev::testing
{
namespace
{
class LoginApiTest : public FacadeTest
{
protected:
    void SetUp() override
    {
        // The base set-up runs first, so the hooks assigned below are the ones in force when a
        // test starts.
        FacadeTest::SetUp();
        SdkBridgeHooks::LoginUrl = [] { return Text("genLogin"); };
        // The hook captures the fixture, so it may be called only while the fixture lives. Of the
        // texts only the content is recorded, which lets a test compare it with the bare error
        // code.
        FacadeWarningHooks::ShowWarning =
            [this](const Text&, const Text& content, const Text&, std::function<void()> onSure)
        {
            alerts.push_back(content.str());
            // Kept rather than run: a test can then tell what happens when the alert appears from
            // what happens when its button is pressed.
            pendingSure = std::move(onSure);
        };
    }

    /// Answers the oldest open request of that name with a bare message (no envelope), as the transport
    /// does for requests sent without includeOther.
    template <class T> void ReplyBare(const std::string& url, Ref<T> reply)
    {
        auto s = server->Open(url);
        // A failed ASSERT leaves only this helper, not the test that called it, so the test's own
        // checks after the call still run.
        ASSERT_TRUE(s) << "no open request " << url;
        s->answered = true;
        // An empty error text stands for success here; the failing path passes a code such as
        // "930" instead.
        s->onResponse(Text(), reply);
        *s->ended = true;
        HttpHooks::HitHttpTag();
    }

    std::vector<std::string> alerts;
    // Holds the action of the latest alert only; a newer alert replaces it.
    std::function<void()> pendingSure;
};

TEST_F(LoginApiTest, EveryLoginGoesOutAtOnceUnderItsNameAndHandsTheReplyOn)
{
    using Send = std::function<void(ZevHttpWrapper&, ZevHttpWrapper::LoginFinished)>;
    struct Case
    {
        const char* url;
        Send send;
    };
    // The last four rows share one request type, so the URL alone proves that each method went to
    // its own address.
    const Case cases[] = {
        {"genLogin", [](ZevHttpWrapper& w, auto f) { w.ZevGenLogin(MakeRef<ZevGenLoginReq>(), f, nullptr); }},
        {"hobbinLogin", [](ZevHttpWrapper& w, auto f) { w.ZevHobbinLogin(MakeRef<ZevHobbinLoginRequest>(), f, {}); }},
        {"jovLogin", [](ZevHttpWrapper& w, auto f) { w.ZevJovLogin(MakeRef<ZevJOVLoginReq>(), f, {}); }},
        {"TolveyLogin", [](ZevHttpWrapper& w, auto f) { w.ZevTolveyLogin(MakeRef<ZevLindupLoginReq>(), f, {}); }},
        {"CorvaleLogin",
         [](ZevHttpWrapper& w, auto f) { w.ZevCorvaleLogin(MakeRef<ZevCorvaleLoginRequest>(), f, {}); }},
        {"QuessaLogin", [](ZevHttpWrapper& w, auto f) { w.ZevQuessaLogin(MakeRef<ZevCorvaleLoginRequest>(), f, {}); }},
        {"MardleLogin", [](ZevHttpWrapper& w, auto f) { w.ZevMardleLogin(MakeRef<ZevCorvaleLoginRequest>(), f, {}); }},
        {"OstrelLogin", [](ZevHttpWrapper& w, auto f) { w.ZevOstrelLogin(MakeRef<ZevCorvaleLoginRequest>(), f, {}); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.url);
        // A queued request holds the guard: the login does not wait for it, nor take it.
        Call("busy");
        Ref<UserLoginResponse> got;
        c.send(*wrapper, [&got](const Ref<UserLoginResponse>& r) { got = r; });
        // No frame has run since the call, so a count of 1 shows the login was sent inside the
        // call itself, although "busy" holds the guard.
        ASSERT_EQ(server->Count(c.url), 1);
        EXPECT_TRUE(server->Open(c.url)->showLoading);
        auto reply = MakeRef<UserLoginResponse>();
        reply->playerId = Text("7");
        ReplyBare<UserLoginResponse>(c.url, reply);
        // Compares the references: the caller gets the very object the transport delivered.
        EXPECT_EQ(got, reply);
        // The guard still belongs to "busy" after the login has ended, so finishing a login must
        // not release it.
        EXPECT_TRUE(wrapper->isRequiring());
        // Answers the queued request, so that the next row starts with a free guard.
        server->Reply<ServerAccept>("busy", MakeRef<ServerAccept>());
    }
}

TEST_F(LoginApiTest, EveryStartAndPayOrderRequestGoesOutAtOnceThroughTheFacadeWithItsFlags)
{
    // Each hands the caller the transport's error text, so one callback shape serves the table.
    using Heard = std::function<void(const Text& error)>;
    using Send = std::function<void(ZevHttpWrapper&, Heard)>;
    // Turns a one-argument listener into the two-argument callback of any reply type; the generic
    // second parameter is what lets one table hold requests with different replies.
    const auto on = [](Heard heard) { return [heard](const Text& error, const auto&) { heard(error); }; };
    struct Case
    {
        const char* url;
        bool showLoading;
        bool retry;
        bool zone; ///< a zone choice, whose message names "z1"
        Send send;
    };
    // Only the guest login goes out with both flags off; the other rows expect loading and retry
    // on.
    const Case cases[] = {
        {"newAnonLogin", false, false, false,
         [&](ZevHttpWrapper& w, Heard h) { ZevNewAnonLogin(w, MakeRef<ZevAnonLoginReq>(), on(h)); }},
        {"newRegister", true, true, false,
         [&](ZevHttpWrapper& w, Heard h) { ZevNewRegister(w, MakeRef<RegisterRequest>(), on(h)); }},
        {"newBindUser", true, true, false,
         [&](ZevHttpWrapper& w, Heard h) { ZevNewBindUser(w, MakeRef<ZevBindUserReq>(), on(h)); }},
        {"doChooseZone", true, true, true, [&](ZevHttpWrapper& w, Heard h) { ZevDoChooseZone(w, Text("z1"), on(h)); }},
        {"ChooseMardleZone", true, true, true,
         [&](ZevHttpWrapper& w, Heard h) { ZevChooseMardleZone(w, Text("z1"), on(h)); }},
        {"https://zones.example/choose", true, true, true,
         [&](ZevHttpWrapper& w, Heard h)
         { ZevChooseZoneAt(w, Text("https://zones.example/choose"), Text("z1"), on(h)); }},
        {"getPlayerFirstWujiangList", true, true, false,
         [&](ZevHttpWrapper& w, Heard h) { ZevGetPlayerFirstWujiangList(w, on(h)); }},
        {"confirmFirstWujiang", true, true, false,
         [&](ZevHttpWrapper& w, Heard h) { ZevConfirmFirstWujiang(w, Text("liubei"), Text("head_liubei"), on(h)); }},
        {"confirmNickName", true, true, false,
         [&](ZevHttpWrapper& w, Heard h) { ZevConfirmNickName(w, MakeRef<ZevSetNicknameRequest>(), on(h)); }},
        {"upOrderTopayfu", true, true, false,
         [&](ZevHttpWrapper& w, Heard h) { ZevUpOrderTopayfu(w, MakeRef<BFBOrderReq>(), on(h)); }},
        {"doUnionOrder", true, true, false,
         [&](ZevHttpWrapper& w, Heard h) { ZevDoUnionOrder(w, MakeRef<checkUnionPayTNReq>(), on(h)); }},
        {"https://pay.example/ab", true, true, false,
         [&](ZevHttpWrapper& w, Heard h)
         { ZevABOrder(w, Text("https://pay.example/ab"), MakeRef<ABOrderReq>(), on(h)); }},
        {"", true, true, false,
         [&](ZevHttpWrapper& w, Heard h) { ZevWCOrder(w, Text(""), MakeRef<WCOrderReq>(), on(h)); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.url);
        // A queued request holds the guard: these go out beside it, at once.
        Call("busy");
        // A list instead of a single text, so that a callback run twice fails the comparison below
        // as surely as a wrong text does.
        std::vector<std::string> heard;
        c.send(*wrapper, [&heard](const Text& error) { heard.push_back(error.str()); });
        ASSERT_EQ(server->Count(c.url), 1);
        EXPECT_EQ(server->Open(c.url)->showLoading, c.showLoading);
        EXPECT_EQ(server->Open(c.url)->retry, c.retry);
        if (c.zone)
        {
            // Reads the message back from the sent request, since the zone reaches these functions
            // as a plain text and is wrapped by them.
            const auto* zone = server->Request<ZevLoginZoneRequest>(c.url);
            ASSERT_TRUE(zone);
            EXPECT_EQ(zone->zone.str(), "z1");
        }
        server->Fail(c.url, "901");
        EXPECT_EQ(heard, std::vector<std::string>{"901"});
        EXPECT_TRUE(wrapper->isRequiring());
        server->Reply<ServerAccept>("busy", MakeRef<ServerAccept>());
        // Empties the record of sent requests, so that the count of 1 in the next row covers that
        // row alone.
        server->sent.clear();
    }
}

TEST_F(LoginApiTest, TheFirstGeneralRequestsCarryTheirFieldsAndHandTheBareReplyOn)
{
    Ref<FirstWuJiangList> offered;
    ZevGetPlayerFirstWujiangList(*wrapper, [&offered](const Text&, const Ref<FirstWuJiangList>& r) { offered = r; });
    // The list request has no parameters of its own: its message is a ServerAccept whose text
    // repeats the request's name.
    const auto* ask = server->Request<ServerAccept>("getPlayerFirstWujiangList");
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->accStr.str(), "getPlayerFirstWujiangList");
    auto list = MakeRef<FirstWuJiangList>();
    ReplyBare<FirstWuJiangList>("getPlayerFirstWujiangList", list);
    EXPECT_EQ(offered, list);

    Ref<ServerAccept> confirmed;
    ZevConfirmFirstWujiang(*wrapper, Text("liubei"), Text("head_liubei"),
                           [&confirmed](const Text&, const Ref<ServerAccept>& r) { confirmed = r; });
    // Both texts travel in one ServerAccept2, the general first and the portrait second; swapping
    // them would still compile, so each is checked.
    const auto* choice = server->Request<ServerAccept2>("confirmFirstWujiang");
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->accStr1.str(), "liubei");
    EXPECT_EQ(choice->accStr2.str(), "head_liubei");
    auto accepted = MakeRef<ServerAccept>();
    accepted->accStr = Text("1");
    ReplyBare<ServerAccept>("confirmFirstWujiang", accepted);
    EXPECT_EQ(confirmed, accepted);
}

TEST_F(LoginApiTest, ALoginErrorEvenSilentDropShowsTheAlertAndRunsOnErrorFromItsButton)
{
    // The two codes must behave alike: a login makes no exception for 942.
    for (const char* error : {"942", "933"})
    {
        SCOPED_TRACE(error);
        alerts.clear();
        // Set by hand so that the reset to false at the end of the case is visible.
        FacadeState(*wrapper).isInited = true;
        int errors = 0;
        bool finished = false;
        wrapper->ZevGenLogin(
            MakeRef<ZevGenLoginReq>(), [&finished](const Ref<UserLoginResponse>&) { finished = true; },
            [&errors] { ++errors; });
        server->Fail("genLogin", error);
        EXPECT_EQ(alerts, std::vector<std::string>{error});
        // The alert alone must not report the error; the callback waits for the button.
        EXPECT_EQ(errors, 0);
        ASSERT_TRUE(pendingSure);
        pendingSure();
        EXPECT_EQ(errors, 1);
        EXPECT_FALSE(finished);
        // Checked after the button, so this pins the final state and not the moment at which the
        // flag falls.
        EXPECT_FALSE(wrapper->isInited());
    }
}

TEST_F(LoginApiTest, TheGuideCheckEndsInOneCallbackAndShowsNoAlertEvenFor942)
{
    struct Case
    {
        const char* error; // null: the server's list comes back
        int finished;
        int errors;
    };
    // Each row expects exactly one of the two counters to reach 1, for example 0 finished and 1
    // error for "942".
    constexpr Case cases[] = {{nullptr, 1, 0}, {"942", 0, 1}, {"930", 0, 1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.error ? c.error : "reply");
        int finished = 0;
        int errors = 0;
        auto mine = MakeRef<ZevGuideListPB>();
        wrapper->ZevCheckGuide(
            mine, [&finished](const Ref<ZevGuideListPB>&) { ++finished; }, [&errors] { ++errors; });
        auto sent = server->Open("CheckGuide");
        ASSERT_TRUE(sent);
        // The caller's own list is the message sent, not a copy of it.
        EXPECT_EQ(sent->message, mine);
        if (c.error)
            server->Fail("CheckGuide", c.error);
        else
            ReplyBare<ZevGuideListPB>("CheckGuide", MakeRef<ZevGuideListPB>());
        EXPECT_EQ(finished, c.finished);
        EXPECT_EQ(errors, c.errors);
        EXPECT_TRUE(alerts.empty());
    }
}

TEST_F(LoginApiTest, AStepReportWaitsAFrameAndForTheGuardThenFoldsItsRewards)
{
    Call("busy");
    wrapper->ZevGuideStepFinished(MakeRef<ZevGuideListPB>());
    // Three frames pass with the guard held, so waiting for frames alone is not enough to send the
    // report.
    Frames(3);
    EXPECT_EQ(server->Count("GuideStepFinished"), 0);
    server->Reply<ServerAccept>("busy", MakeRef<ServerAccept>());
    // Freeing the guard does not send it either; the report leaves on the next frame.
    EXPECT_EQ(server->Count("GuideStepFinished"), 0);
    Frame();
    ASSERT_EQ(server->Count("GuideStepFinished"), 1);
    EXPECT_FALSE(server->Open("GuideStepFinished")->showLoading);
    EXPECT_FALSE(wrapper->isRequiring()); // sent beside the queue: the guard stays free

    // A marker value: if the fold overwrote the player from a reply without a player record, 12
    // would be lost.
    FacadeState(*wrapper).playerInfo->Level = 12;
    auto rewards = MakeRef<ZevGuideStepFinishResp>();
    auto item = MakeRef<ZevPackageItemInfo>();
    item->itemId = Text("box_gold");
    item->count = 2;
    rewards->packageItems.Add(item);
    auto general = MakeRef<WuJiangBase>();
    general->name = Text("wujiang_sunjian");
    rewards->wuJiangs.Add(general);
    ReplyBare<ZevGuideStepFinishResp>("GuideStepFinished", rewards);
    EXPECT_TRUE(FacadeState(*wrapper).wuJCache->ZevFindPackageItem(Text("box_gold")));
    EXPECT_TRUE(FacadeState(*wrapper).wuJCache->ZevFindWuJiangInfo(Text("wujiang_sunjian")));
    EXPECT_EQ(FacadeState(*wrapper).playerInfo->Level, 12); // no player record in the reply

    // Alone, it still waits one frame; a failure shows nothing.
    wrapper->ZevGuideStepFinished(MakeRef<ZevGuideListPB>());
    // Still only the first report, already answered but counted; the second one brings the count
    // to 2 after a frame.
    EXPECT_EQ(server->Count("GuideStepFinished"), 1);
    Frame();
    EXPECT_EQ(server->Count("GuideStepFinished"), 2);
    server->Fail("GuideStepFinished", "930");
    EXPECT_TRUE(alerts.empty());
}
} // namespace
} // namespace zev::testing
