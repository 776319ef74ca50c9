/*
 * Plays the join window against a scripted server and checks lists, labels, requests and warnings.
 * OpenJoin builds the same three legions each time and answers the first detail request, so a test
 * starts with legion 7 chosen. Tests then call the click handlers directly, hand in a reply with
 * Answer and, where a warning has to be confirmed, run the stored lastWarningSure.
 */
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/log.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "legion/add_legion_zev_ui_manager.h"
#include "legion/create_legion_zev_ui_manager.h"
#include "legion/legion_testing.h"
#include "legion/zev_legion_list.h"

#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
// Lives outside the fixture because the subscribed callback is a free function. It has to be reset
// before each use.
int restarts = 0;
void CountRestart(const Variant&)
{
    ++restarts;
}

class AddLegionTest : public LegionTest
{
protected:
    // The base setup goes first, since MsgCenter::instance() is dereferenced without a check right
    // after it.
    void SetUp() override
    {
        LegionTest::SetUp();
        restarts = 0;
        MsgCenter::instance()->Subscribe(ZevWorkMsg::Notify_RestartLegion, MsgAction(&CountRestart));
    }

    static Ref<ZevLegion> Legion(int32_t id, const char* name)
    {
        auto legion = MakeRef<ZevLegion>();
        legion->id = id;
        legion->name = Text(name);
        legion->cheifName = Text("chief");
        return legion;
    }

    static Ref<ZevLegionDetail> Detail(const Ref<ZevLegion>& legion)
    {
        auto detail = MakeRef<ZevLegionDetail>();
        detail->legion = legion;
        detail->flag = Text("ui_skill_sunjian0");
        detail->needLevel = 12;
        detail->cond = 1;
        detail->declaration = Text("we ride");
        return detail;
    }

    /// Opens the join window over legions 7 "a", 112 "b" and 40 "x12", legion 7's detail shown and cached.
    addLegionZevUIManager* OpenJoin(int64_t remaining = 0)
    {
        auto resp = MakeRef<ZevAddLegionResp>();
        // The values make one search hit in two ways: 12 is part of the number 112 and of the name
        // x12.
        for (const auto& [id, name] : std::vector<std::pair<int32_t, const char*>>{{7, "a"}, {112, "b"}, {40, "x12"}})
            resp->legions.Add(Legion(id, name));
        resp->legionInfo = MakeRef<ZevAddLegionInfo>();
        resp->legionInfo->maxApplyCount = 3;
        resp->legionInfo->createMoney = 200;
        resp->detail = Detail(resp->legions[0]);
        UIManager::Pars pars = UIManager::Pars::New();
        pars.Add(Variant::Shared(resp));
        pars.Add(Variant(remaining));
        pars.Add(Variant());
        auto* w = Open<addLegionZevUIManager>("ui_win_addLegion", pars);
        // The window does not put the response's own detail into its cache, so checking row 7 can
        // send a request. Answering it fills the cache, and clearing requested afterwards leaves
        // the test with its own requests.
        if (w && server->Open("legionDetail"))
        {
            auto reply = MakeRef<ZevLegionDetailResp>();
            reply->detail = resp->detail;
            reply->info = MakeRef<ZevAddLegionInfo>();
            Answer("legionDetail", reply);
        }
        requested.clear();
        return w;
    }

    static std::vector<int32_t> Ids(const List<Ref<ZevLegion>>& legions)
    {
        std::vector<int32_t> ids;
        for (const auto& legion : legions)
            ids.push_back(legion->id);
        return ids;
    }

    static std::string Time(const addLegionZevUIManager& w) { return w.timeLabel->text(); }
};
} // namespace

TEST_F(AddLegionTest, ASearchMatchesTheNumberOrTheNameAndAnEmptyOneShowsAll)
{
    addLegionZevUIManager* w = OpenJoin();
    ASSERT_NE(w, nullptr);
    struct Case
    {
        const char* text;
        std::vector<int32_t> shown;
        bool detail;
    };
    const Case cases[] = {
        {"12", {112, 40}, true},
        {"zz", {}, false},
        {" ", {7, 112, 40}, false},
    };
    // The cases run in order on one window and build on each other: the blank search shows no
    // detail because the zz search before it dropped the detail.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        w->legionId->SetValue(c.text);
        w->OnSearchZevClick(Variant());
        if (server->Open("legionDetail"))
        {
            auto reply = MakeRef<ZevLegionDetailResp>();
            // A new object with id 112, not the one in the list, as a server reply would bring.
            reply->detail = Detail(Legion(112, "b"));
            reply->info = MakeRef<ZevAddLegionInfo>();
            Answer("legionDetail", reply);
        }
        EXPECT_EQ(Ids(w->legions), c.shown);
        EXPECT_EQ(w->detail != nullptr, c.detail);
    }
    EXPECT_EQ(&*w->legions, &*w->allLegions); // the very list again
    w->legionId->SetValue("zz");
    w->OnSearchZevClick(Variant());
    EXPECT_EQ(w->declaration->text(), "Legion_NoDeclaration");
    EXPECT_EQ(w->addTitle->text(), "addLegion");
    // No search click follows: emptying the box must restore the full list through the input's
    // change event.
    w->legionId->SetValue("");
    EXPECT_EQ(Ids(w->legions), (std::vector<int32_t>{7, 112, 40}));
}

TEST_F(AddLegionTest, ALegionFoundAgainAfterASearchThatFoundNoneShowsItsDetailToApplyTo)
{
    addLegionZevUIManager* w = OpenJoin();
    ASSERT_NE(w, nullptr);
    w->legionId->SetValue("zz");
    w->OnSearchZevClick(Variant());
    ASSERT_EQ(w->detail, nullptr);
    w->legionId->SetValue("a");
    // Row 7 is still checked from before the zz search, so the check does not move and the window
    // has to ask for the detail itself. The cache answers, which is why no server reply is given.
    w->OnSearchZevClick(Variant());
    EXPECT_EQ(Ids(w->legions), std::vector<int32_t>{7});
    ASSERT_NE(w->detail, nullptr) << "the legion found is still the chosen one: its detail is shown again";
    EXPECT_EQ(w->detail->legion->id, 7);
    EXPECT_EQ(w->declaration->text(), "we ride");
    w->OnAddZevClick(Variant());
    EXPECT_TRUE(server->Open("addLegion")) << "its application goes out instead of a warning";
}

TEST_F(AddLegionTest, ADetailOfAPlayerWhoJoinedMeanwhileGoesBackAndAGoneLegionLeavesTheList)
{
    addLegionZevUIManager* w = OpenJoin();
    ASSERT_NE(w, nullptr);
    w->OnLegionDetail(w->legions[1]);
    auto joined = MakeRef<ZevLegionDetailResp>();
    joined->info = MakeRef<ZevAddLegionInfo>();
    // Any id from 1 up means membership. The reply has no detail either, so this also shows that
    // membership is tested before a missing detail.
    joined->info->legionId = 3;
    Answer("legionDetail", joined);
    EXPECT_EQ(TakeWarnings(), std::vector<std::string>{"tip/hasAddLegion"});
    ASSERT_TRUE(lastWarningSure);
    lastWarningSure();
    Settle();
    EXPECT_EQ(Window<addLegionZevUIManager>("ui_win_addLegion"), nullptr);

    w = OpenJoin();
    ASSERT_NE(w, nullptr);
    w->OnLegionDetail(w->legions[1]);
    // With no membership and no detail, the reply stands for a legion that is gone: 112 leaves
    // both the list and the widget's data.
    auto gone = MakeRef<ZevLegionDetailResp>();
    gone->info = MakeRef<ZevAddLegionInfo>();
    Answer("legionDetail", gone);
    Settle();
    EXPECT_EQ(Ids(w->legions), (std::vector<int32_t>{7, 40}));
    EXPECT_EQ(w->legionList->ZevData().Count(), 2u);
}

TEST_F(AddLegionTest, AnApplicationsAnswerDecidesWhatTheWindowDoes)
{
    struct Case
    {
        int32_t status;
        std::vector<std::string> chats;
        std::string warning;
        bool back;
        std::vector<int32_t> shown;
    };
    // Status 0 resets the chat and goes back, 5 goes back without a chat reset, 7 removes the
    // chosen legion and stays, and 3 just warns.
    const Case cases[] = {
        {0, {"7"}, "tip/addStatus_0", true, {7, 112, 40}},
        {5, {}, "tip/hasAddLegion", true, {7, 112, 40}},
        {7, {}, "tip/addStatus_7", false, {112, 40}},
        {3, {}, "tip/addStatus_3", false, {7, 112, 40}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.status);
        addLegionZevUIManager* w = OpenJoin();
        ASSERT_NE(w, nullptr);
        chats.clear();
        restarts = 0;
        w->OnAddZevClick(Variant());
        const auto* sent = Request<LegionAddReq>("addLegion");
        ASSERT_NE(sent, nullptr);
        EXPECT_EQ(sent->legionId, 7);
        auto reply = MakeRef<ZevLegionAddResp>();
        reply->status = c.status;
        reply->level = 30;
        reply->info = MakeRef<ZevAddLegionInfo>();
        Answer("addLegion", reply);
        EXPECT_EQ(chats, c.chats);
        EXPECT_EQ(TakeWarnings(), std::vector<std::string>{c.warning});
        EXPECT_EQ(Ids(w->allLegions), c.shown);
        if (c.back)
        {
            ASSERT_TRUE(lastWarningSure);
            lastWarningSure();
            Settle();
            EXPECT_EQ(Window<addLegionZevUIManager>("ui_win_addLegion"), nullptr);
            EXPECT_EQ(restarts, c.status == 0 ? 1 : 0); // only after the window went back
        }
        // Keeps a confirmation left by this case from satisfying the check in the next one.
        lastWarningSure = nullptr;
        controller->ReturnHome();
        Settle();
    }
}

TEST_F(AddLegionTest, AnAppliedLegionIsWithdrawnFrom)
{
    addLegionZevUIManager* w = OpenJoin();
    ASSERT_NE(w, nullptr);
    w->info->appliedIds.Add(7);
    // The id was added behind the window's back, so the flags and the title have to be bound
    // again.
    w->ZevBindAll();
    EXPECT_EQ(w->addTitle->text(), "cancelLegion");
    w->OnAddZevClick(Variant());
    ASSERT_NE(Request<LegionAddReq>("cancelAddLegion"), nullptr);
    EXPECT_EQ(server->Count("addLegion"), 0);
    // The reply's empty id list replaces the old one, which withdraws the application from legion
    // 7.
    Answer("cancelAddLegion", MakeRef<ZevAddLegionInfo>());
    EXPECT_EQ(w->addTitle->text(), "addLegion");
    EXPECT_FALSE(w->legions[0]->isApplied);
}

TEST_F(AddLegionTest, TheWaitCountsDownInTotalHoursAndGoesOnLessTheTimeAway)
{
    struct Case
    {
        int64_t remaining;
        const char* first;
        const char* second;
    };
    // The first second is taken off before anything is shown. So 90,061 s becomes 90,060 s, or 25
    // h and 1 min, and 30 frames later one second less.
    const Case cases[] = {
        {3'600'000, "00:59:59", "00:59:58"},
        {90'061'000, "25:01:00", "25:00:59"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.first);
        addLegionZevUIManager* w = OpenJoin(c.remaining);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->timeObj->activeSelf());
        EXPECT_EQ(Time(*w), c.first);
        StepFrames(30);
        EXPECT_EQ(Time(*w), c.second);
        controller->ReturnHome();
        Settle();
    }

    addLegionZevUIManager* w = OpenJoin(0);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->timeObj->activeSelf());
    controller->ReturnHome();
    Settle();

    w = OpenJoin(3'600'000);
    ASSERT_NE(w, nullptr);
    const std::string before = Time(*w);
    w->dodisable();
    StepFrames(150); // 5 s away
    EXPECT_EQ(Time(*w), before);
    w->doEnable();
    StepFrames(1);
    // 3,600,000 ms less the first step is 3,599,000; five whole seconds away leave 3,594,000,
    // shown without a further step.
    EXPECT_EQ(Time(*w), "00:59:54");
}

TEST_F(AddLegionTest, FoundingWithoutTheGoldOffersThePurchaseAndTheRechargeRouteOpensThePayWindow)
{
    addLegionZevUIManager* w = OpenJoin();
    ASSERT_NE(w, nullptr);
    // One below the founding price of 200, to test the boundary; exactly 200 passes further down.
    Player().gold = 199;
    w->OnCreateZevClick(Variant());
    EXPECT_EQ(alerts, std::vector<std::string>{"BuyTitle/buy_gold"});
    ASSERT_TRUE(lastSure);
    // Has to exist before the confirmation runs, or the logged refusal would be missed.
    LogCapture log;
    lastSure();
    Settle();
    // The payment window is not among these packs: its opening is seen in the window manager's refusal.
    EXPECT_TRUE(log.Contains("ui_win_pay"));
    Player().gold = 200;
    w->OnCreateZevClick(Variant());
    Settle();
    EXPECT_NE(Window<createLegionZevUIManager>("ui_win_createLegion"), nullptr);
}
} // namespace zev::testing
