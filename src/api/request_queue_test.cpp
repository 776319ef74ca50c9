/*
 * Drives the facade's request queue against a scripted server that counts, answers, fails or drops
 * requests by name, with frames stepped by hand. The first tests cover the guard that lets one
 * request be under way at a time: who holds it, what frees it and what becomes of the requests
 * waiting behind it, also across a logout. The later ones run tables of cases over the reply
 * envelope's side data and the error paths. Cases of one table share the fixture's wrapper and
 * server, so each pass first resets the state it compares.
 */
#include "api/api_testing.h"
#include "api/facade_fields.h"
#include "api/facade_hooks.h"
#include "api/facade_warning_hooks.h"
#include "core/msg_def.h"
#include "engine/base/log.h"
#include "protocol/messages/nation_war.h"
#include "protocol/messages/shared_records.h"
#include "protocol/transport/http_hooks.h"

namespace zev::testing
{
namespace
{
using RequestQueueTest = FacadeTest;

// With the guard free the request goes out inside Call, so the count is 1 before any frame has
// passed. The raise count also catches a collider that went up and came down again, which
// ColliderUp at the end would miss.
TEST_F(RequestQueueTest, ARequestAloneIsSentInTheCallingFrameWithoutTheCollider)
{
    Call("a");
    EXPECT_EQ(server->Count("a"), 1);
    EXPECT_TRUE(wrapper->isRequiring());
    Frame();
    EXPECT_EQ(loading->colliderRaises(), 0);
    EXPECT_FALSE(ColliderUp());
}

TEST_F(RequestQueueTest, TheSecondOfOneFrameWaitsBehindTheColliderAndGoesOutTheFrameAfterTheFirstReply)
{
    std::vector<std::string> replies;
    Call("a", &replies);
    Call("b", &replies);
    EXPECT_EQ(server->Count("b"), 0);
    EXPECT_TRUE(ColliderUp());
    // Passing frames don't free the guard; while "a" is unanswered, "b" stays queued.
    Frames(3);
    EXPECT_EQ(server->Count("b"), 0);
    server->Reply<ServerAccept>("a", MakeRef<ServerAccept>());
    // The reply frees the guard, but the waiting request is not sent from inside the reply. It
    // takes the next frame, which also lowers the collider.
    EXPECT_EQ(server->Count("b"), 0);
    Frame();
    EXPECT_EQ(server->Count("b"), 1);
    EXPECT_FALSE(ColliderUp());
    server->Reply<ServerAccept>("b", MakeRef<ServerAccept>());
    EXPECT_EQ(replies, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(wrapper->isRequiring());
}

TEST_F(RequestQueueTest, ARequestStartedByAReplyHandlerKeepsTheGuardUntilItEnds)
{
    // Starts "second" while the reply to "first" is still being delivered, before the end of
    // "first" is processed.
    std::function<void(const Ref<ServerAccept>&)> chain = [this](const Ref<ServerAccept>&) { Call("second"); };
    wrapper->ZevHttpRequest<ServerAccept, ServerAccept>("first", MakeRef<ServerAccept>(), chain, nullptr);
    // "third" is queued before "second" exists, yet "second" goes out first: it starts inside the
    // handler and keeps the guard, so "third" has to wait for its reply as well.
    Call("third");
    server->Reply<ServerAccept>("first", MakeRef<ServerAccept>());
    // The end hook of "first" has run: "second" still holds the guard.
    EXPECT_EQ(server->Count("second"), 1);
    EXPECT_TRUE(wrapper->isRequiring());
    Frames(2);
    EXPECT_EQ(server->Count("third"), 0);
    server->Reply<ServerAccept>("second", MakeRef<ServerAccept>());
    Frame();
    EXPECT_EQ(server->Count("third"), 1);
}

TEST_F(RequestQueueTest, AnotherComponentsRequestEndingLeavesTheGuardWithItsHolder)
{
    Call("a");
    Call("b");
    // Fires the transport's end hook although "a" is still open. If any end freed the guard, "b"
    // would go out within the next two frames, beside "a".
    HttpHooks::HitHttpTag(); // a request of the transport that is not the facade's
    Frames(2);
    EXPECT_TRUE(wrapper->isRequiring());
    EXPECT_EQ(server->Count("b"), 0);
}

TEST_F(RequestQueueTest, ARequestWaitsWhileTheTransportReplaysThenIsSentAndAnswered)
{
    server->replaying = true;
    std::vector<std::string> replies;
    Call("a", &replies);
    // Nothing is ahead of "a" in the queue; the replay alone holds it back, and it must be kept
    // rather than lost. The first frame after the replay sends it once.
    Frames(3);
    EXPECT_EQ(server->Count("a"), 0);
    server->replaying = false;
    Frame();
    ASSERT_EQ(server->Count("a"), 1);
    server->Reply<ServerAccept>("a", MakeRef<ServerAccept>());
    EXPECT_EQ(replies, (std::vector<std::string>{"a"}));
}

TEST_F(RequestQueueTest, AFailedRequestWhoseEndTookNoCallbackFreesTheGuardAtItsEnd)
{
    Call("a");
    Call("b");
    // Ends "a" without running its callback, so neither a reply nor an error reaches the facade.
    // The guard has to be freed by the end itself, or "b" would wait forever.
    server->Drop("a"); // the transport's session-lost dialog, for example
    Frame();
    EXPECT_EQ(server->Count("b"), 1);
}

TEST_F(RequestQueueTest, TheSessionExpiredMessageFreesTheGuardOfARequestThatNeverAnswered)
{
    Call("a");
    // "a" gets no reply, error or end here, so the broadcast is the only thing that can free the
    // guard. "b" is then sent inside its own Call, without waiting for a frame.
    MsgCenter::instance()->Broadcast(SysMsgDef::Notify_SessionExpired);
    EXPECT_FALSE(wrapper->isRequiring());
    Call("b");
    EXPECT_EQ(server->Count("b"), 1);
}

TEST_F(RequestQueueTest, RequestsWaitingAtLogoutAreNeverSentAfterTheNextLogin)
{
    // "a" is under way and holds the guard, while "b" and "c" wait behind the raised collider. The
    // reset has to cover both kinds.
    Call("a");
    Call("b");
    Call("c");
    ASSERT_TRUE(ColliderUp());
    wrapper->DropWaitingRequests();
    wrapper->ZevClear();
    EXPECT_FALSE(ColliderUp());
    EXPECT_EQ(wrapper->waitingRequests(), 0);
    Frames(3);
    Call("login");
    server->Reply<ServerAccept>("login", MakeRef<ServerAccept>());
    // Once "login" is answered the guard is free, so these frames would send "b" and "c" if they
    // were still queued.
    Frames(3);
    EXPECT_EQ(server->Count("b"), 0);
    EXPECT_EQ(server->Count("c"), 0);
}

TEST_F(RequestQueueTest, AReplyToARequestOfAnEndedSessionReachesNobodyAfterTheNextLogin)
{
    struct Case
    {
        const char* name;
        const char* error; // null: a reply
    };
    // Covers each way a late end can arrive. The codes matter because they take different paths in
    // a live session: 930 on a user-facing request shows an alert and clears isInited, while 942
    // goes straight to the caller.
    const Case cases[] = {{"a reply", nullptr}, {"an error", "930"}, {"a 942", "942"}, {"a time-out", "800"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        bool alert = false;
        FacadeWarningHooks::ShowWarning = [&](const Text&, const Text&, const Text&, std::function<void()>)
        { alert = true; };
        int finished = 0;
        int errors = 0;
        std::function<void(const Ref<ServerAccept>&)> handler = [&](const Ref<ServerAccept>&) { ++finished; };
        wrapper->ZevHttpRequest<ServerAccept, ServerAccept>("before", MakeRef<ServerAccept>(), handler,
                                                            [&] { ++errors; });
        wrapper->DropWaitingRequests(); // the logout reset
        wrapper->ZevClear();
        std::vector<std::string> replies;
        // "before" is still unanswered here, so "login" can only be sent if the logout reset has
        // freed the guard.
        Call("login", &replies);
        server->Reply<ServerAccept>("login", MakeRef<ServerAccept>());
        // Set to true so that a late error marking the data stale would show up in the isInited
        // check below.
        FacadeState(*wrapper).isInited = true;

        // Capturing starts just before the late end, so the log checks see only what that end
        // causes: an ordinary log entry naming the request, with no warning or error.
        LogCapture log;
        if (c.error)
            server->Fail("before", c.error);
        else
            server->Reply<ServerAccept>("before", MakeRef<ServerAccept>());
        EXPECT_EQ(finished, 0);
        EXPECT_EQ(errors, 0);
        EXPECT_FALSE(alert);
        EXPECT_TRUE(wrapper->isInited()); // the new session's data is not marked stale
        EXPECT_TRUE(log.Contains(LogType::Log, "before"));
        EXPECT_EQ(log.Count(LogType::Warning) + log.Count(LogType::Error), 0);

        // The new session's requests are answered as ever.
        Call("after", &replies);
        server->Reply<ServerAccept>("after", MakeRef<ServerAccept>());
        EXPECT_EQ(replies, (std::vector<std::string>{"login", "after"}));
    }
}

// A caller relies on being told once how its request ended. Neither callback would leave it
// waiting, and both would make it act twice, so the test counts calls instead of setting flags.
TEST_F(RequestQueueTest, EveryRequestEndsInExactlyOneOfItsHandlerAndItsErrorPath)
{
    struct Case
    {
        const char* name;
        const char* error; // null: a reply
        bool showLoading;
        bool noTransport; // the transport is missing: it fails inside the send
    };
    // A null error means a reply, except in the noTransport rows, where the request fails before
    // the script could answer it.
    const Case cases[] = {
        {"a reply, user-facing", nullptr, true, false},
        {"a reply, silent", nullptr, false, false},
        {"an error status, user-facing", "930", true, false},
        {"an error status, silent", "930", false, false},
        {"942 with the busy indicator", "942", true, false},
        {"942 without the busy indicator", "942", false, false},
        {"a transport failure, user-facing", "800", true, false},
        {"a transport failure, silent", "800", false, false},
        {"no transport, user-facing", nullptr, true, true},
        {"no transport, silent", nullptr, false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Alerts are stored rather than confirmed at once, because a user-facing error such as 930
        // calls onError only when its alert is closed. The loop further down closes them before
        // the counts are compared.
        std::vector<std::function<void()>> alerts;
        FacadeWarningHooks::ShowWarning = [&](const Text&, const Text&, const Text&, std::function<void()> onSure)
        { alerts.push_back(std::move(onSure)); };
        if (c.noTransport)
            wrapper->SetTransport(nullptr);
        int finished = 0;
        int errors = 0;
        std::function<void(const Ref<ServerAccept>&)> handler = [&](const Ref<ServerAccept>&) { ++finished; };
        wrapper->ZevHttpRequest<ServerAccept, ServerAccept>(
            "one", MakeRef<ServerAccept>(), handler, [&] { ++errors; }, RequestFlags{.showLoading = c.showLoading});
        if (!c.noTransport)
        {
            if (c.error)
                server->Fail("one", c.error);
            else
                server->Reply<ServerAccept>("one", MakeRef<ServerAccept>());
        }
        for (const auto& closeAlert : alerts) // the player presses "sure"
            closeAlert();
        // Lets frames pass before counting, so a callback that came late or a second time would be
        // included in the sum.
        Frames(2);
        EXPECT_EQ(finished + errors, 1) << finished << " handler calls, " << errors << " error calls";
        // The condition groups as (error or noTransport) ? 0 : 1. For a reply that gives 1 handler
        // call and 0 error calls; for 930 it gives 0 and, by the sum above, 1.
        EXPECT_EQ(finished, c.error || c.noTransport ? 0 : 1);
        EXPECT_FALSE(wrapper->isRequiring());
        if (c.noTransport)
        {
            // Gives the next case a working server again. The raw pointer is taken before the
            // move, since the wrapper then owns the object and the unique_ptr here is empty.
            auto scripted = std::make_unique<ScriptedServer>();
            server = scripted.get();
            wrapper->SetTransport(std::move(scripted));
        }
    }
}

TEST_F(RequestQueueTest, AnEndBeforeSendReturnsFreesTheGuard)
{
    // Fires the end hook inside Send, before the caller has a handle. The guard must therefore be
    // in place before Send is called and must not be taken again once it returns, or it would stay
    // held with no end left to free it.
    class Immediate final : public RequestTransport
    {
    public:
        bool IsReplaying() const override { return false; }
        HttpRequestHandle Send(const ApiRequest&, detail::AnyCallback) override
        {
            HttpHooks::HitHttpTag();
            return {};
        }
    };
    wrapper->SetTransport(std::make_unique<Immediate>());
    Call("a");
    EXPECT_FALSE(wrapper->isRequiring());
}

// Envelope side data and errors.

struct Side
{
    const char* name;
    // Adds the side data under test to an envelope that already has an obj.
    std::function<void(ZevObjPackage<ServerAccept>&)> fill;
    // Runs inside the reply handler, against the starting values that the loop sets for each case.
    std::function<void(ZevHttpWrapper&)> check;
};

// An empty task is enough, since the cases compare only how many tasks the list holds.
Ref<ZevTaskContent> Task()
{
    return MakeRef<ZevTaskContent>();
}

TEST_F(RequestQueueTest, EveryReplyFoldsItsSideDataBeforeTheHandler)
{
    // Each case starts from one cached task, a country task flag of false with status 3, a fight
    // sum of 50 and one cached gift, "old". The expected values are to be read against these.
    const std::vector<Side> cases = {
        {"finishTask with contents replaces the list",
         [](auto& e)
         {
             // The cache starts with one task and the reply brings two. A result of 2 means the
             // list was replaced; appending would give 3.
             e.finishTask = true;
             e.taskContents = List<Ref<ZevTaskContent>>::New();
             e.taskContents.Add(Task());
             e.taskContents.Add(Task());
         },
         [](ZevHttpWrapper& w) { EXPECT_EQ(FacadeState(w).taskCache->taskContents.Count(), 2u); }},
        {"finishTask without contents empties the list", [](auto& e) { e.finishTask = true; },
         [](ZevHttpWrapper& w) { EXPECT_EQ(FacadeState(w).taskCache->taskContents.Count(), 0u); }},
        {"no finishTask keeps the list",
         [](auto& e)
         {
             e.taskContents = List<Ref<ZevTaskContent>>::New();
             e.taskContents.Add(Task());
         },
         [](ZevHttpWrapper& w) { EXPECT_EQ(FacadeState(w).taskCache->taskContents.Count(), 1u); }},
        {"a country task without isActiveUrl changes nothing",
         [](auto& e)
         {
             // Both values differ from the starting false and 3, so taking over either of them
             // without isActiveUrl would be noticed.
             e.countryTask = MakeRef<CountryWarTask>();
             e.countryTask->isDailyTaskHit = true;
             e.countryTask->countryTaskStatus = 7;
         },
         [](ZevHttpWrapper& w)
         {
             EXPECT_FALSE(FacadeFields(w).ZevCountryDailyTaskHit);
             EXPECT_EQ(FacadeFields(w).ZevCountryTaskStatus, 3);
         }},
        {"an active country task sets both flags",
         [](auto& e)
         {
             e.countryTask = MakeRef<CountryWarTask>();
             e.countryTask->isActiveUrl = true;
             e.countryTask->isDailyTaskHit = true;
             e.countryTask->countryTaskStatus = 7;
         },
         [](ZevHttpWrapper& w)
         {
             EXPECT_TRUE(FacadeFields(w).ZevCountryDailyTaskHit);
             EXPECT_EQ(FacadeFields(w).ZevCountryTaskStatus, 7);
         }},
        {"teamFightSum 0 keeps the sum", [](auto& e) { e.teamFightSum = 0; },
         [](ZevHttpWrapper& w) { EXPECT_EQ(w.ZevTeamFightSum(), 50.f); }},
        {"teamFightSum -1 keeps the sum", [](auto& e) { e.teamFightSum = -1; },
         [](ZevHttpWrapper& w) { EXPECT_EQ(w.ZevTeamFightSum(), 50.f); }},
        {"a positive teamFightSum is taken", [](auto& e) { e.teamFightSum = 812.5f; },
         [](ZevHttpWrapper& w) { EXPECT_EQ(w.ZevTeamFightSum(), 812.5f); }},
        {"a giftID twice in one list is added once",
         [](auto& e)
         {
             e.activeConditionInfo = MakeRef<ActiveConditionGiftResp>();
             e.activeConditionInfo->hasNewConditionGift = true;
             // "g1" comes twice and "old" is cached already, so only "g1" and "g2" are new. The
             // cache grows from 1 to 3 and the list of new gifts holds 2, in the order they
             // arrived.
             for (const char* id : {"g1", "g2", "g1", "old"})
             {
                 auto gift = MakeRef<ZevConditionGiftResp>();
                 gift->giftID = Text(id);
                 e.activeConditionInfo->conditionGiftResps.Add(gift);
             }
         },
         [](ZevHttpWrapper& w)
         {
             ASSERT_EQ(FacadeFields(w).conditionGiftRespsCache.Count(), 3u);
             ASSERT_EQ(FacadeFields(w).trrigerConditions.Count(), 2u);
             EXPECT_EQ(FacadeFields(w).trrigerConditions[0]->giftID, Text("g1"));
             EXPECT_EQ(FacadeFields(w).trrigerConditions[1]->giftID, Text("g2"));
             // Compares references, not ids. "old" keeps index 0 in the cache, so the first new
             // gift sits at index 1 there and at index 0 in the list of new ones.
             EXPECT_EQ(FacadeFields(w).trrigerConditions[0],
                       FacadeFields(w).conditionGiftRespsCache[1]); // the same object
         }},
        {"gifts without hasNewConditionGift are ignored",
         [](auto& e)
         {
             e.activeConditionInfo = MakeRef<ActiveConditionGiftResp>();
             e.activeConditionInfo->conditionGiftResps.Add(MakeRef<ZevConditionGiftResp>());
         },
         [](ZevHttpWrapper& w) { EXPECT_EQ(FacadeFields(w).conditionGiftRespsCache.Count(), 1u); }},
    };
    for (const Side& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The wrapper lives on across the cases, so every value a case may change is set again
        // here; otherwise the 812.5 sum of one case would carry over into the next.
        FacadeState(*wrapper).taskCache->taskContents = List<Ref<ZevTaskContent>>::New();
        FacadeState(*wrapper).taskCache->taskContents.Add(Task());
        FacadeFields(*wrapper).ZevCountryDailyTaskHit = false;
        FacadeFields(*wrapper).ZevCountryTaskStatus = 3;
        wrapper->SetZevTeamFightSum(50);
        FacadeFields(*wrapper).conditionGiftRespsCache = List<Ref<ZevConditionGiftResp>>::New();
        auto old = MakeRef<ZevConditionGiftResp>();
        old->giftID = Text("old");
        FacadeFields(*wrapper).conditionGiftRespsCache.Add(old);
        FacadeFields(*wrapper).trrigerConditions = List<Ref<ZevConditionGiftResp>>::New();

        bool handled = false;
        std::function<void(const Ref<ServerAccept>&)> handler = [&](const Ref<ServerAccept>&)
        {
            handled = true;
            // Checking here rather than after the reply proves the order: if side data were folded
            // after the handler, these checks would still see the starting values.
            c.check(*wrapper); // folded before the handler
        };
        wrapper->ZevHttpRequest<ServerAccept, ServerAccept>("side", MakeRef<ServerAccept>(), handler, nullptr);
        // Builds the whole envelope by hand, because the side data sits beside obj and not inside
        // it.
        auto envelope = MakeRef<ZevObjPackage<ServerAccept>>();
        envelope->obj = MakeRef<ServerAccept>();
        c.fill(*envelope);
        server->Reply<ServerAccept>("side", envelope);
        // The checks live in the handler, so a handler that was never called would let the case
        // pass without comparing anything.
        EXPECT_TRUE(handled);
    }
}

struct ErrorCase
{
    const char* name;
    const char* error;
    bool showLoading;
    // True installs a hook that records the alert and leaves it open; false installs the program's
    // own hooks, where the caller hears of the error at once.
    bool alertView;
    bool errorAtOnce;   // onError ran inside the reply
    bool alertShown;    // an alert was shown
    bool initedCleared; // isInited went false
};

TEST_F(RequestQueueTest, ErrorsReachTheAlertOrTheCallerAsTheRequestIsUserFacingOrSilent)
{
    // The third and fourth rows send the same user-facing 930 and differ only in the warning hook.
    // With the recording hook onError waits for the alert to close; with the program's hooks it
    // has run by the time Fail returns. Both clear isInited, which 942 and silent errors leave
    // alone.
    const ErrorCase cases[] = {
        {"942 user-facing: shown to nobody, the caller hears of it", "942", true, true, true, false, false},
        {"942 silent: the caller hears of it", "942", false, true, true, false, false},
        {"another error user-facing with an alert view", "930", true, true, false, true, true},
        {"another error user-facing, its warning confirmed at once as the program binds it", "930", true, false, true,
         false, true},
        {"another error silent", "930", false, true, true, false, false},
    };
    for (const ErrorCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::function<void()> closeAlert;
        Text alertContent;
        if (c.alertView)
            FacadeWarningHooks::ShowWarning =
                [&](const Text&, const Text& content, const Text&, std::function<void()> onSure)
            {
                alertContent = content;
                closeAlert = std::move(onSure);
            };
        else
            InstallFacadeHooks();
        // Starts as true so that a cleared flag can be seen.
        FacadeState(*wrapper).isInited = true;
        int errors = 0;
        bool finished = false;
        std::function<void(const Ref<ServerAccept>&)> handler = [&](const Ref<ServerAccept>&) { finished = true; };
        wrapper->ZevHttpRequest<ServerAccept, ServerAccept>(
            "fails", MakeRef<ServerAccept>(), handler, [&] { ++errors; }, RequestFlags{.showLoading = c.showLoading});
        server->Fail("fails", c.error);
        EXPECT_FALSE(finished);
        EXPECT_FALSE(wrapper->isRequiring());
        // For the row with an open alert this is still 0; it becomes 1 only after closeAlert
        // below, which shows that the caller is told once and not before the player confirms.
        EXPECT_EQ(errors, c.errorAtOnce ? 1 : 0);
        // closeAlert is filled only by the recording hook, so it being set is the sign that an
        // alert was shown.
        EXPECT_EQ(static_cast<bool>(closeAlert), c.alertShown);
        EXPECT_EQ(wrapper->isInited(), !c.initedCleared);
        if (closeAlert)
        {
            EXPECT_EQ(alertContent, Text(c.error)); // a code without a text shows itself
            closeAlert();
            EXPECT_EQ(errors, 1);
        }
    }
}

TEST_F(RequestQueueTest, WeekActivitySwitchesAnswerFalseOutsideTheList)
{
    FacadeFields(*wrapper).weekActivities = List<bool>::New();
    // The list is still empty, so the switch has to answer false instead of reading past its end.
    EXPECT_FALSE(wrapper->ZevShowRouletteActivity());
    // Fills indexes 0 to 15 with true at the odd ones, so an answer tells whether the switch read
    // an odd or an even index.
    for (int i = 0; i < 16; ++i)
        FacadeFields(*wrapper).weekActivities.Add(i % 2 == 1);
    EXPECT_TRUE(wrapper->ZevShowLimitWuJiangActivity());
    EXPECT_FALSE(wrapper->ZevShowBuyPowerActivity());
    EXPECT_TRUE(wrapper->ZevShowDaYanSanJun());
    // 16 is one past the last index and -1 lies before the first; both have to answer false
    // without reading the list.
    EXPECT_FALSE(wrapper->ZevShowWeekActivity(16));
    EXPECT_FALSE(wrapper->ZevShowWeekActivity(-1));
    // The trailing numbers are the list indexes these arguments lead to: 2 reads 11, which is odd
    // and so true, 1 reads 10, which is false, and 7 reads 5. The last shows that the mapping is
    // not a fixed offset of 9.
    EXPECT_TRUE(wrapper->ZevShowPVEActivity(2));  // 11
    EXPECT_FALSE(wrapper->ZevShowPVEActivity(1)); // 10
    EXPECT_TRUE(wrapper->ZevShowPVEActivity(7));  // 5
}
} // namespace
} // namespace zev::testing
