// The conquest visit window from its packed template against the scripted server: the gold visit with its dragon,
// reveal and showcase, the silver patrol's button, countdown, marker and speed-ups, and the random events' chests,
// questions and refresh.
#include "api/city/inventory_api.h"
#include "boot/gen_sdk_helper.h"
#include "city/frame/zev_top_window_content.h"
#include "engine/base/log.h"
#include "engine/bridge/java_bridge.h"
#include "engine/game_object.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/localization_testing.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "nationwar/conquest/conquer_look_for_zev_ui_manager.h"
#include "nationwar/conquest/conquest_testing.h"
#include "nationwar/conquest/zev_look_for_answer_item.h"
#include "nationwar/conquest/zev_random_event_manager.h"
#include "nationwar/conquest/zevrandom_event_item_pro.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/wujiang.h"
#include "resources/sdk_report_hooks.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/popups/zev_received_item_scroll_list.h"
#include "ui/ui_event.h"

#include <set>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
using Visit = ConquerLookForZevUIManager;
// In milliseconds, the unit of nextRecoverTime.
constexpr int64_t Hour = 3600000;

// One kind of speed-up token: how many a speed-up costs and how many hours it takes off.
Ref<ZevSpendMat> Mat(const char* name, int32_t need, int32_t hours)
{
    auto m = MakeRef<ZevSpendMat>();
    m->name = Text(name);
    m->needCount = need;
    m->hours = hours;
    return m;
}

// A silver patrol record. As the button test shows, status 0 can be started, 1 is under way and 2
// can be collected. The time left is in milliseconds, and the route runs between two visit states.
// Both tokens are offered at a cost of one each.
Ref<ZevSilverLookFor> Patrol(int32_t status, int64_t left, int32_t from = 1, int32_t to = 2)
{
    auto s = MakeRef<ZevSilverLookFor>();
    s->lookForStatus = status;
    s->nextRecoverTime = left;
    s->needSiliver = 5000;
    s->visitStateID = from;
    s->nextVisitStateID = to;
    s->horesSpend.Add(Mat("lingpai_5", 1, 5));
    s->horesSpend.Add(Mat("lingpai_10", 1, 10));
    return s;
}

// The window's opening state. The daily total is fixed at 5, which the "left of total" labels in
// the tests count on.
Ref<ZevInitConquerLookFor> VisitState(int32_t goldLeft, int32_t price, Ref<ZevSilverLookFor> silver)
{
    auto init = MakeRef<ZevInitConquerLookFor>();
    init->goldLookFor = MakeRef<ZevGoldLookFor>();
    init->goldLookFor->leaveCount = goldLeft;
    init->goldLookFor->totalCount = 5;
    init->goldLookFor->needGold = price;
    init->silverLookFor = std::move(silver);
    return init;
}

// Each name becomes one reward with a count of 1, in the given order; repeated names stay separate
// entries.
List<Ref<ZevRewardItem>> Rewards(std::vector<std::string> names)
{
    auto list = List<Ref<ZevRewardItem>>::New();
    for (const auto& n : names)
    {
        auto r = MakeRef<ZevRewardItem>();
        r->itemName = Text(n);
        r->count = 1;
        list.Add(r);
    }
    return list;
}

// Type 1 is a chest and 2 a question. The question number matters for type 2 only, so chests leave
// it at 0.
Ref<ZevRandomEventItem> Event(int32_t pos, int32_t type, int32_t question = 0)
{
    auto e = MakeRef<ZevRandomEventItem>();
    e->posID = pos;
    e->type = type;
    e->questionID = question;
    return e;
}

// The time is in milliseconds. With 0 the window starts no countdown, so a test that is not about
// the refresh sees no extra fetch.
Ref<ZevRespRandomEventItem> Events(std::vector<Ref<ZevRandomEventItem>> events, int64_t nextTime)
{
    auto r = MakeRef<ZevRespRandomEventItem>();
    r->nextTime = nextTime;
    for (auto& e : events)
        r->randomEventList.Add(e);
    return r;
}

// Looks at the object's own flag, not at its parents. A null handle counts as inactive, so a test
// expecting true also proves that the object exists.
bool Active(const Handle<GameObject>& o)
{
    return o && o->activeSelf();
}

class ConquerLookForTest : public ConquestTest
{
protected:
    void SetUp() override
    {
        ConquestTest::SetUp();
        std::string mapping;
        // Each mapping line is a template name, a comma and its path, ended by a carriage return
        // and line feed.
        for (const char* name : {"ui_win_ConquerLookFor", "ui_item_randomEventItem", "fx_ui_tenglong", "atlas_zlzy"})
            mapping += std::string(name) + ",Sources/Product/UI/Conquest/" + name + ".prefab\r\n";
        mapping += "ui_item_receiveditem,Sources/Product/UI/Popups/ui_item_receiveditem.prefab\r\n";
        manager->LoadAssetMapping(mapping);
        // Only the windows listed here pass under their own name. Any other is noted in requested,
        // which lets a test count how often the showcase window was asked for without having its
        // template.
        UIController::checkWindowHook = [this](const Text& name)
        {
            static const std::set<std::string> own{"ui_win_home", "ui_win_a", "ui_win_ConquerLookFor",
                                                   "ui_item_receiveditem", "ui_item_randomEventItem"};
            if (own.contains(name.str()))
                return name;
            requested.push_back(name.str());
            return Text("");
        };
        dialogs.RecordPrices(true);
        // The user id u7 comes back as the third value of the expected spend report.
        engine.CreateObject("sdk").AddComponent<GenSDKHelper>().SetUserId(Text("u7"));
        // The recorder is shared by all tests, so it is cleared before and after each one;
        // otherwise SdkCalls would count an earlier test's reports.
        BridgeRecorder::Clear();
        // Enough for the usual price of 100 gold and the patrol's 5000 silver. Tests about
        // refusals lower these themselves.
        Player().gold = 1000;
        Player().silver = 100000;
        SdkReportHooks::logUnlockedAchievementItem = [this](const Text& name) { achieved.push_back(name.str()); };
    }

    void TearDown() override
    {
        BridgeRecorder::Clear();
        ConquestTest::TearDown();
    }

    /// Opens the window and answers its first event list.
    Visit* Open(const Ref<ZevInitConquerLookFor>& state, const Ref<ZevRespRandomEventItem>& events = Events({}, 0))
    {
        // The state travels as the window's parameter, while the event list is requested by the
        // window itself and has to be answered separately.
        UIManager::Pars pars = UIManager::Pars::New();
        pars.Add(Variant::Shared(state));
        controller->ShowWindow(Current(), Text("ui_win_ConquerLookFor"), pars, false, nullptr);
        (void)engine.RunUntil([this] { return server->Open("ZlzyRandomEvent") != nullptr; }, DefaultFrameBound);
        // Passing a null list leaves the request open. The default answer is an empty list without
        // a time.
        if (events)
            server->Reply("ZlzyRandomEvent", events);
        Settle();
        return Window<Visit>("ui_win_ConquerLookFor");
    }

    // Writes straight into the client's general cache, so a test can decide whether a general is
    // owned before or after a request goes out.
    void Own(const char* general)
    {
        auto g = MakeRef<WuJiangBase>();
        g->name = Text(general);
        g->isWuJiang = true;
        facade->State().wuJCache->ZevUpdateWuJiangInfo(g);
    }

    // Sets how many of a token the player has; the speed-up checks and the token labels read this.
    void Hold(const char* item, int32_t count)
    {
        auto i = MakeRef<ZevPackageItemInfo>();
        i->itemId = Text(item);
        i->count = count;
        ZevUpdatePackageItem(*facade, i);
    }

    static std::string Label(const Visit& w, std::size_t place)
    {
        // A missing label gives a text of its own, so it cannot be mistaken for a label that is
        // there but empty.
        const ui::Label* l = w.LabelAt(place).Get();
        return l ? l->text() : "<none>";
    }

    static bool ColliderOn(const Handle<GameObject>& button)
    {
        // The window switches a button off through its collider while the object stays visible, so
        // the collider is tested and not activeSelf. A button without one counts as off.
        const auto* c = button ? button->GetComponentInChildren<ui::BoxCollider>(true) : nullptr;
        return c && c->enabled();
    }

    // Gives one text per call, with a comma after every argument. An empty argument shows as two
    // commas in a row, and searching for ",30," matches a whole argument and not a part of 1300.
    std::vector<std::string> SdkCalls(const char* method)
    {
        std::vector<std::string> out;
        for (const auto& call : BridgeRecorder::CallsOf(method))
        {
            std::string args;
            for (const auto& a : call.args)
                args += a.ToString() + ",";
            out.push_back(args);
        }
        return out;
    }

    void ReplyGoldVisit(int32_t status, List<Ref<ZevRewardItem>> rewards, int32_t leftAfter = 2)
    {
        auto reply = MakeRef<ZevrespTianziLookFor>();
        reply->status = status;
        // The new visit count is sent with a refusal too, so a test can check that the window
        // ignores it then.
        reply->goldLookFor = MakeRef<ZevGoldLookFor>();
        reply->goldLookFor->leaveCount = leftAfter;
        reply->goldLookFor->totalCount = 5;
        reply->goldLookFor->needGold = 100;
        reply->rewards = std::move(rewards);
        server->Reply("ZlzyTianZiLookFor", reply);
    }

    // Reward names reported through the achievement hook, in the order they were reported.
    std::vector<std::string> achieved;
};

// Three answers of one button, checked in order: no visits left, too little gold, and enough of
// both. The visits are tested first, so the first case shows a toast and no dialog although the
// player has gold.
TEST_F(ConquerLookForTest, TheGoldButtonRefusesWithoutVisitsOffersGoldWhenShortAndConfirmsThePriceOtherwise)
{
    Visit* w = Open(VisitState(0, 100, Patrol(0, 0)));
    ASSERT_NE(w, nullptr);
    w->OnGoldLookForBtnZevClick(Variant());
    EXPECT_EQ(toasts, std::vector<std::string>{Loc("conquerVisit_GoldLookingForNoCount")});
    EXPECT_TRUE(alerts.empty());

    engine.CreateObject("topWindow").AddComponent<ZevTopWindowContent>();
    // Now visits are left but 99 gold faces a price of 100, so the dialog offers a purchase.
    w->initLookFor->goldLookFor->leaveCount = 3;
    Player().gold = 99;
    w->OnGoldLookForBtnZevClick(Variant());
    ASSERT_FALSE(alerts.empty());
    EXPECT_EQ(alerts.back(), Loc("BuyTitle") + "/" + Loc("NotEnoughMoneyToGlodLookFor"));
    ASSERT_TRUE(lastSure);
    // The purchase window's template is not in the test packs: the window manager names the one asked for.
    std::vector<std::string> missing;
    // The sink writes into a local list by reference, so it has to be removed before the test
    // ends.
    const int sink = AddLogSink(
        [&missing](LogType, std::string_view line)
        {
            if (line.find("the window template") != std::string_view::npos)
                missing.emplace_back(line);
        });
    lastSure();
    Settle();
    RemoveLogSink(sink);
    EXPECT_EQ(missing, std::vector<std::string>{"UIController: the window template ui_win_pay is missing"});
    EXPECT_FALSE(server->Open("ZlzyTianZiLookFor"));

    // Exactly the price is enough: 100 gold for 100 opens the confirmation.
    Player().gold = 100;
    alerts.clear();
    w->OnGoldLookForBtnZevClick(Variant());
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0], Loc("tip") + "/" + Loc("ConquerLookFor_GoldLookforTip") + "/100/ui_com_yuanbao");
    EXPECT_FALSE(server->Open("ZlzyTianZiLookFor")) << "only the confirmation sends";
    lastSure();
    EXPECT_TRUE(server->Open("ZlzyTianZiLookFor"));
}

TEST_F(ConquerLookForTest, AGoldVisitPlaysTheDragonForTwoSecondsThenRevealsTheRewardsAndReportsTheSpendAfterTheReply)
{
    // Zone, player id and name are set to known values because the spend report below is compared
    // as a whole.
    facade->SetZone(Text("s3"), Text("Xuchang"));
    Player().playerId = Text("p5");
    Player().nickName = Text("Cao");
    Visit* w = Open(VisitState(3, 100, Patrol(0, 0)));
    ASSERT_NE(w, nullptr);
    w->StartGoldLookFor();
    EXPECT_TRUE(SdkCalls("consume").empty()) << "nothing is reported before the server takes the visit";
    ReplyGoldVisit(0, Rewards({"item_a", "item_b"}), 2);
    // After zone, user and player come the price of 100 and the visit's name; 1000 is the gold
    // from SetUp, as this reply carries no new player record.
    EXPECT_EQ(SdkCalls("consume"), std::vector<std::string>{"s3,Xuchang,u7,p5,Cao,100,ZlzyGoldVisit,1000,1,"});
    StepFrames(3);
    // The effect may be playing already or still waiting to start after three frames, so either
    // counts.
    EXPECT_TRUE(w->tenglong->IsPlaying() || w->tenglong->toPlay);
    EXPECT_FALSE(Active(w->LookForObj));
    EXPECT_FALSE(Active(w->rewardPanel)) << "the dragon comes first";
    // The engine steps thirty frames a second here, so sixty more frames take the test past the
    // two seconds of the dragon.
    StepFrames(60);
    EXPECT_TRUE(Active(w->rewardPanel));
    EXPECT_EQ(Label(*w, Visit::leaveCount), Format(Loc("conquerVisit_Leavecount"), {FormatArg(2), FormatArg(5)}));
    EXPECT_EQ(achieved, (std::vector<std::string>{"item_a", "item_b"}));

    // The repeat button goes without the dragon.
    w->ReLoadLookForClick(Handle<GameObject>());
    // The repeat button clears isShowFx, which is why three frames after the reply are enough for
    // the panel this time.
    EXPECT_FALSE(w->isShowFx);
    ReplyGoldVisit(0, Rewards({"item_c"}), 1);
    StepFrames(3);
    EXPECT_TRUE(Active(w->rewardPanel));
    ASSERT_NE(w->itemList.Get(), nullptr);
    ASSERT_EQ(w->itemList->ZevItems().size(), 1u);
    EXPECT_EQ(Label(*w, Visit::reLevelCount), Format(Loc("conquerVisit_Leavecount"), {FormatArg(1), FormatArg(5)}));
}

TEST_F(ConquerLookForTest, ARefusedGoldVisitToastsItsStatusAndReportsNoSpend)
{
    Visit* w = Open(VisitState(3, 100, Patrol(0, 0)));
    ASSERT_NE(w, nullptr);
    w->StartGoldLookFor();
    ReplyGoldVisit(3, Rewards({"item_a"}));
    // The status is part of the text key, so status 3 picks the message ending in 3.
    EXPECT_EQ(toasts, std::vector<std::string>{Loc("conquerVisit_tianziresp_3")});
    EXPECT_TRUE(SdkCalls("consume").empty());
    // The reply carried a count of 2; a refusal must not touch the window's own 3.
    EXPECT_EQ(w->initLookFor->goldLookFor->leaveCount, 3);
    // Seventy frames are longer than the dragon's two seconds, so a reveal that was merely delayed
    // would be seen.
    StepFrames(70);
    EXPECT_FALSE(Active(w->rewardPanel));
}

TEST_F(ConquerLookForTest, TheRevealShowsTheRewardsOneByOneWithTheRepeatButtonOffAndTheStopFlagEndsItAtOnce)
{
    Visit* w = Open(VisitState(3, 100, Patrol(0, 0)));
    ASSERT_NE(w, nullptr);
    // Without the dragon the reveal starts right after the reply, which keeps the frame counts
    // below small.
    w->isShowFx = false;
    w->StartGoldLookFor();
    ReplyGoldVisit(0, Rewards({"item_a", "item_b", "item_c", "item_d"}));
    StepFrames(4);
    const auto rows = w->itemList->ZevItems();
    ASSERT_EQ(rows.size(), 4u);
    // While rows are still appearing the repeat button is off, so a second visit cannot start in
    // the middle of a reveal.
    EXPECT_FALSE(ColliderOn(w->reloadBtn));
    EXPECT_TRUE(Active(rows[0]));
    EXPECT_FALSE(Active(rows[3]));
    // A row appears enlarged and shrinks to its normal size, so a scale above 1 shows that the
    // first one is still moving.
    EXPECT_GT(rows[0]->transform().localScale().x, 1.0f);
    // Forty more frames finish all four rows, and only then does the button come back.
    StepFrames(40);
    for (const auto& row : rows)
    {
        EXPECT_TRUE(Active(row));
        EXPECT_FLOAT_EQ(row->transform().localScale().x, 1.0f);
    }
    EXPECT_TRUE(ColliderOn(w->reloadBtn));

    w->StartGoldLookFor();
    ReplyGoldVisit(0, Rewards({"item_a", "item_b", "item_c", "item_d"}));
    StepFrames(3);
    // Set by hand in the middle of the second reveal. Two frames are far too few for four rows, so
    // all of them being active proves that the rest was skipped.
    w->isStopItemFx = true;
    StepFrames(2);
    for (const auto& row : w->itemList->ZevItems())
        EXPECT_TRUE(Active(row));
    EXPECT_TRUE(ColliderOn(w->reloadBtn));
}

// Five fight souls among the rewards are the limit for the second list. Both halves include a
// general, so the missing showcase in the first comes from the list chosen and not from the
// rewards.
TEST_F(ConquerLookForTest, FiveFightSoulsUseTheSecondListWithoutRevealOrShowcaseAndFourDoNot)
{
    Visit* w = Open(VisitState(3, 100, Patrol(0, 0)));
    ASSERT_NE(w, nullptr);
    w->isShowFx = false;
    w->StartGoldLookFor();
    ReplyGoldVisit(
        0, Rewards({"fightsoul_1", "fightsoul_2", "fightsoul_3", "fightsoul_4", "fightsoul_5", "wujiang_guanyu"}));
    StepFrames(3);
    EXPECT_TRUE(Active(Handle<GameObject>(w->fightSoulList->gameObject())));
    EXPECT_FALSE(Active(Handle<GameObject>(w->itemList->gameObject())));
    // The general is listed along with the five fight souls; nothing is filtered out.
    EXPECT_EQ(w->fightSoulList->ZevItems().size(), 6u);
    EXPECT_TRUE(ColliderOn(w->reloadBtn)) << "no reveal";
    EXPECT_EQ(std::count(requested.begin(), requested.end(), "ui_win_showwujiang"), 0);

    w->StartGoldLookFor();
    ReplyGoldVisit(0, Rewards({"fightsoul_1", "fightsoul_2", "fightsoul_3", "fightsoul_4", "wujiang_guanyu"}));
    StepFrames(3);
    EXPECT_TRUE(Active(Handle<GameObject>(w->itemList->gameObject())));
    EXPECT_FALSE(Active(Handle<GameObject>(w->fightSoulList->gameObject())));
    // The count runs over the whole test, so 1 here means that only the second visit asked for the
    // showcase.
    EXPECT_EQ(std::count(requested.begin(), requested.end(), "ui_win_showwujiang"), 1);
}

TEST_F(ConquerLookForTest, TheShowcaseMarksANewGeneralOncePerListAndNeverAnOwnedOne)
{
    Own("wujiang_zhangfei");
    auto owned = GetAllWuJiangNames(*facade);
    // Four rewards cover each case: a new general, an item that is left out, the same general
    // again, and one already owned. Three entries remain, and only the first is new.
    const ZevShowWuJiangItems show =
        Visit::ZevShowcase(Rewards({"wujiang_guanyu", "item_a", "wujiang_guanyu", "wujiang_zhangfei"}), owned);
    ASSERT_EQ(show.size(), 3u);
    EXPECT_EQ(show[0].itemName.str(), "wujiang_guanyu");
    EXPECT_TRUE(show[0].isNew);
    EXPECT_FALSE(show[1].isNew);
    EXPECT_FALSE(show[2].isNew);
    // The star is not part of the reward; it comes from the general's row in the actor table.
    EXPECT_EQ(show[0].star,
              ResTableFullNameWrapper::GetIntItem(Text("actor"), Text("wujiang_guanyu"), Text("initialstar")));
}

TEST_F(ConquerLookForTest, TheOwnedNamesAreTakenBeforeTheRequestSoAGeneralTheRewardGrantsIsStillNew)
{
    Visit* w = Open(VisitState(3, 100, Patrol(0, 0)));
    ASSERT_NE(w, nullptr);
    w->StartGoldLookFor();
    // The general enters the cache between request and reply. If the window read the owned names
    // only when the reply came, guanyu would be among them and not be marked new.
    Own("wujiang_guanyu"); // what the reply's folding would do
    ReplyGoldVisit(0, Rewards({"wujiang_guanyu"}));
    const ZevShowWuJiangItems show = Visit::ZevShowcase(w->rewardItems, w->allWuJiangs);
    ASSERT_EQ(show.size(), 1u);
    EXPECT_TRUE(show[0].isNew);
}

TEST_F(ConquerLookForTest, TheSilverButtonFollowsTheServersStatusAndTime)
{
    struct Case
    {
        int32_t status;
        int64_t left;
        const char* sent; // the request sent, or ""
        bool panel;
    };
    // Status and time left decide together. 0 with no time starts, 1 with time left opens the
    // speed-up panel, and 2 with no time collects. The remaining pairs, such as 0 with 5000 left,
    // do nothing.
    const Case cases[] = {
        {0, 0, "ZlzyLingDiLookForBegin", false}, {0, 5000, "", false}, {1, 60000, "", true},
        {2, 0, "ZlzyLingDiLookForEnd", false},   {2, 5000, "", false}, {1, 0, "", false},
    };
    Visit* w = Open(VisitState(3, 100, Patrol(0, 0)));
    ASSERT_NE(w, nullptr);
    for (const Case& c : cases)
    {
        // Each case begins alike: no countdown running, its own patrol record and a closed panel.
        w->StopRoutine("ShowLookForTime");
        w->initLookFor->silverLookFor = Patrol(c.status, c.left);
        w->restTimeObj->SetActive(false);
        // Both requests are counted together, so sending the wrong one is noticed as well as
        // sending none.
        const int before = server->Count("ZlzyLingDiLookForBegin") + server->Count("ZlzyLingDiLookForEnd");
        w->OnSliverLookForBtnZevClick(Variant());
        const int after = server->Count("ZlzyLingDiLookForBegin") + server->Count("ZlzyLingDiLookForEnd");
        SCOPED_TRACE(std::to_string(c.status) + "/" + std::to_string(c.left));
        EXPECT_EQ(after - before, std::string(c.sent).empty() ? 0 : 1);
        if (*c.sent)
        {
            EXPECT_TRUE(server->Open(c.sent));
            // Dropped unanswered, so it cannot be taken for the request of the next case.
            server->Drop(c.sent);
        }
        EXPECT_EQ(Active(w->restTimeObj), c.panel);
    }
}

TEST_F(ConquerLookForTest, TheFinishingPriceIsTwoHundredADayAndNeverUnderTen)
{
    // The price is minutes times 200 divided by 1440, rounded down. 79 minutes give 10.97 and so
    // 10, 80 give 11.1 and so 11; 0 minutes are raised to the minimum of 10, and two days cost
    // 400.
    const std::pair<int32_t, int32_t> cases[] = {{79, 10}, {80, 11}, {1440, 200}, {0, 10}, {2880, 400}};
    for (const auto& [minutes, price] : cases)
        EXPECT_EQ(Visit::ZevCalculateSpendGold(minutes), price) << minutes;
}

TEST_F(ConquerLookForTest, TheCountdownShowsTotalHoursAndTheFinishingPriceAndPlacesTheMarkerAlongTheRoute)
{
    // 90061000 milliseconds are 25 hours, 1 minute and 1 second.
    Visit* w = Open(VisitState(3, 100, Patrol(1, 90061000)));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Active(w->timeObj));
    EXPECT_FALSE(Active(w->silverObj));
    EXPECT_FALSE(Active(w->LookForObj)) << "a patrol under way keeps the visit panel closed";
    // The first pass takes its second off at once, hence 25:01:00. The hours do not start again at
    // 24, so a patrol longer than a day shows its full length.
    EXPECT_EQ(Label(*w, Visit::leaveTime), "25:01:00");
    EXPECT_EQ(Label(*w, Visit::upToTime), "25:01:00");
    EXPECT_EQ(w->curSpendGoldCount, Visit::ZevCalculateSpendGold(25 * 60 + 1));
    // 1501 minutes times 200 divided by 1440 are 208.47, shown as 208; the leftover seconds do not
    // count.
    EXPECT_EQ(Label(*w, Visit::curSpendGold), Format(Loc("conquerVisit_UPtoNowGold"), {FormatArg(208)}));
    StepFrames(30);
    EXPECT_EQ(Label(*w, Visit::lookForLable), Loc("conquerVisit") + "\n25:00:59");

    // Halfway along state 1 (-560, -420) to state 2 (-300, -300).
    w->initLookFor->silverLookFor->nextRecoverTime = 12 * Hour;
    // Twelve hours left of a day's patrol put the marker in the middle: x is halfway between -560
    // and -300, which is -430, and y halfway between -420 and -300, which is -360.
    w->ShowLookForAnimation(1, 2, 12 * Hour);
    const Vector3 at = w->routeObj->transform().localPosition();
    EXPECT_FLOAT_EQ(at.x, -430);
    EXPECT_FLOAT_EQ(at.y, -360);
    w->initLookFor->silverLookFor = Patrol(2, 0);
    // A finished patrol stands at its destination, here the x of state 2.
    w->ShowLookForAnimation(1, 2, 0);
    EXPECT_FLOAT_EQ(w->routeObj->transform().localPosition().x, -300);
    w->initLookFor->silverLookFor = Patrol(0, 5000);
    w->ShowLookForAnimation(1, 2, 5000);
    EXPECT_FLOAT_EQ(w->routeObj->transform().localPosition().x, -300) << "an unknown combination leaves it";
    w->initLookFor->silverLookFor = Patrol(0, 0);
    // The lookup of state 99 fails, and the marker stays where the last valid call put it.
    w->ShowLookForAnimation(1, 99, 0);
    EXPECT_FLOAT_EQ(w->routeObj->transform().localPosition().x, -300) << "a state missing from the table";
}

TEST_F(ConquerLookForTest, TheCountdownReachingZeroAsksForTheVisitStateAndTheServersRecordDecides)
{
    Visit* w = Open(VisitState(3, 100, Patrol(1, 3000)));
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(server->Open("ZlzyPatrolAreaConfig"));
    // Three seconds are ninety frames; the five extra ones let the last pass send its request.
    StepFrames(95);
    ASSERT_TRUE(server->Open("ZlzyPatrolAreaConfig"));
    EXPECT_EQ(w->initLookFor->silverLookFor->lookForStatus, 1) << "the client never changes the status";
    // Opened by hand to show that the server's record closes it once the patrol is over.
    w->restTimeObj->SetActive(true);
    server->Reply("ZlzyPatrolAreaConfig", VisitState(2, 100, Patrol(2, 0)));
    Settle();
    EXPECT_EQ(w->initLookFor->silverLookFor->lookForStatus, 2);
    // The gold part is replaced along with the patrol: 3 visits became 2 in the reply.
    EXPECT_EQ(w->initLookFor->goldLookFor->leaveCount, 2);
    EXPECT_FALSE(Active(w->restTimeObj));
    EXPECT_FALSE(Active(w->timeObj));
    EXPECT_EQ(Label(*w, Visit::lookForLable), Loc("conquerVisit"));
    EXPECT_EQ(Label(*w, Visit::silverLookForLabel), Loc("conquerVisit_silverLookfor2"));
    EXPECT_NEAR(w->routeObj->transform().localPosition().x, -300, 0.01) << "the last pass placed it";
    // Two more seconds without another request: the finished record does not start a countdown
    // again.
    StepFrames(60);
    EXPECT_EQ(server->Count("ZlzyPatrolAreaConfig"), 1);
}

TEST_F(ConquerLookForTest, StartingAPatrolChecksTheSilverAndReportsItAfterTheReply)
{
    Visit* w = Open(VisitState(3, 100, Patrol(0, 0)));
    ASSERT_NE(w, nullptr);
    // 10 silver against a cost of 5000, so the request must not go out.
    Player().silver = 10;
    w->StartSilverLookFor();
    EXPECT_FALSE(server->Open("ZlzyLingDiLookForBegin"));
    Player().silver = 100000;
    w->StartSilverLookFor();
    ASSERT_TRUE(server->Open("ZlzyLingDiLookForBegin"));
    EXPECT_TRUE(SdkCalls("useItem").empty());
    auto reply = Patrol(1, 24 * Hour);
    reply->playerInfo = MakeRef<ZevPlayerInfo>();
    *reply->playerInfo = Player();
    // The reply brings the player's new record. The test expects 95000 from it, so the balance is
    // the server's and is not worked out by the client.
    reply->playerInfo->silver = 95000;
    server->Reply("ZlzyLingDiLookForBegin", reply);
    ASSERT_EQ(SdkCalls("useItem").size(), 1u);
    // The empty place between Silver and 5000 is an argument without text.
    EXPECT_NE(SdkCalls("useItem")[0].find(",Silver,,5000,"), std::string::npos);
    EXPECT_EQ(Player().silver, 95000);
    EXPECT_TRUE(Active(w->timeObj));
    // One second of a day's patrol moves the marker by about 0.003 of the 260 units between the
    // two states, so it still stands at the start within the tolerance.
    EXPECT_NEAR(w->routeObj->transform().localPosition().x, -560, 0.01);
}

TEST_F(ConquerLookForTest, CollectingShowsThePausedPopupWithTheOwnedNamesOrToastsTheStatus)
{
    Own("wujiang_zhangfei");
    Visit* w = Open(VisitState(3, 100, Patrol(2, 0)));
    ASSERT_NE(w, nullptr);
    w->RewardSilverLookFor();
    auto refused = MakeRef<ZevRespLingDiLookForReward>();
    // A status other than 0 is a refusal: its number picks the toast, and no popup may open.
    refused->status = 1;
    server->Reply("ZlzyLingDiLookForEnd", refused);
    EXPECT_EQ(toasts, std::vector<std::string>{Loc("conquerVisit_Lingdiresp_1")});
    EXPECT_TRUE(received.empty());

    w->RewardSilverLookFor();
    auto reply = MakeRef<ZevRespLingDiLookForReward>();
    // The next patrol starts where this one ended, from state 2 to state 3, and the window has to
    // take over that record.
    reply->silverLookFor = Patrol(0, 0, 2, 3);
    reply->rewards = Rewards({"item_a", "wujiang_guanyu"});
    server->Reply("ZlzyLingDiLookForEnd", reply);
    ASSERT_EQ(received.size(), 1u);
    // The patrol's popup pauses, unlike the one for a chest. The names given to it are those owned
    // before the request, so guanyu from the reward is not among them.
    EXPECT_TRUE(received[0].isPause);
    EXPECT_EQ(received[0].names, std::vector<std::string>{"wujiang_zhangfei"});
    EXPECT_EQ(w->viewObj.Get(), popup);
    EXPECT_EQ(w->initLookFor->silverLookFor->visitStateID, 2);
    EXPECT_EQ(Label(*w, Visit::silverLookForLabel), Loc("conquerVisit_silverLookfor0"));
}

TEST_F(ConquerLookForTest, SpeedUpsCheckTheTokensAndTheGoldReplyClosesThePanelWithItsCost)
{
    Visit* w = Open(VisitState(3, 100, Patrol(1, 10 * Hour)));
    ASSERT_NE(w, nullptr);
    w->restTimeObj->SetActive(true);
    // No token is held yet, so the click ends in a toast and sends nothing.
    w->UpSpeedFive(Handle<GameObject>());
    EXPECT_EQ(toasts, std::vector<std::string>{Loc("conquerVisit_jiasu5LingpaiNotEnough")});
    EXPECT_FALSE(server->Open("ZlzyLingDiSpeed"));

    Hold("lingpai_5", 3);
    w->UpSpeedFive(Handle<GameObject>());
    auto sent = server->Open("ZlzyLingDiSpeed");
    ASSERT_TRUE(sent);
    // The recorded message is kept under its base type; the request name just checked tells which
    // type it really is.
    const auto* req = static_cast<const ZevReqUpToSilverLookFor*>(sent->message.get());
    EXPECT_EQ(req->hour, 5);
    ASSERT_TRUE(req->spendMat);
    EXPECT_EQ(req->spendMat->name.str(), "lingpai_5");
    auto shorter = MakeRef<ZevRespUpToSilverLookFor>();
    shorter->silverLookFor = Patrol(1, 5 * Hour);
    shorter->item = MakeRef<ZevPackageItemInfo>();
    shorter->item->itemId = Text("lingpai_5");
    shorter->item->count = 2;
    server->Reply("ZlzyLingDiSpeed", shorter);
    EXPECT_TRUE(Active(w->restTimeObj)) << "time left and no gold: the panel stays";
    // The new countdown's first pass has already taken off its second.
    EXPECT_EQ(w->initLookFor->silverLookFor->nextRecoverTime, 5 * Hour - 1000);
    EXPECT_EQ(Label(*w, Visit::lingpai5), "2");
    // A speed-up paid with a token is reported as an item used; the gold one below is reported as
    // a spend.
    EXPECT_EQ(SdkCalls("useItem").size(), 1u);

    toasts.clear();
    w->UpSpeedNow(Handle<GameObject>());
    sent = server->Open("ZlzyLingDiSpeed");
    ASSERT_TRUE(sent);
    req = static_cast<const ZevReqUpToSilverLookFor*>(sent->message.get());
    // Hour 0 without a token is how finishing at once for gold is asked for.
    EXPECT_EQ(req->hour, 0);
    EXPECT_FALSE(req->spendMat);
    // As with the gold visit, the spend is reported only after the server has answered.
    EXPECT_TRUE(SdkCalls("consume").empty());
    auto done = MakeRef<ZevRespUpToSilverLookFor>();
    // The cost comes from the reply and not from the price on the label: 30 gold is toasted and
    // reported, and the player's record goes from 1000 to 970.
    done->gold = 30;
    done->silverLookFor = Patrol(2, 0);
    done->silverLookFor->playerInfo = MakeRef<ZevPlayerInfo>();
    *done->silverLookFor->playerInfo = Player();
    done->silverLookFor->playerInfo->gold = 970;
    server->Reply("ZlzyLingDiSpeed", done);
    EXPECT_FALSE(Active(w->restTimeObj));
    EXPECT_EQ(toasts, std::vector<std::string>{Format(Loc("conquerVisit_goldcost"), {FormatArg(30)})});
    ASSERT_EQ(SdkCalls("consume").size(), 1u);
    EXPECT_NE(SdkCalls("consume")[0].find(",30,ZlzyUpSpeedVisit,"), std::string::npos);
    EXPECT_EQ(Player().gold, 970);
    EXPECT_FALSE(Active(w->timeObj));
}

TEST_F(ConquerLookForTest, ATokenReplyEndingThePatrolClosesThePanelAndAMissingSecondTokenShowsZeroAndRefuses)
{
    auto patrol = Patrol(1, 2 * Hour);
    // Only the five-hour token is offered, so the ten-hour button has no entry to read a name or
    // cost from.
    patrol->horesSpend = List<Ref<ZevSpendMat>>::New();
    patrol->horesSpend.Add(Mat("lingpai_5", 1, 5));
    Hold("lingpai_5", 1);
    Visit* w = Open(VisitState(3, 100, patrol));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Label(*w, Visit::lingpai10), "0");
    w->UpSpeedTen(Handle<GameObject>());
    EXPECT_EQ(toasts, std::vector<std::string>{Loc("conquerVisit_jiasu10LingpaiNotEnough")});
    EXPECT_FALSE(server->Open("ZlzyLingDiSpeed"));

    w->restTimeObj->SetActive(true);
    w->UpSpeedFive(Handle<GameObject>());
    auto over = MakeRef<ZevRespUpToSilverLookFor>();
    over->silverLookFor = Patrol(2, 0);
    server->Reply("ZlzyLingDiSpeed", over);
    EXPECT_FALSE(Active(w->restTimeObj));
    // The one toast is still the refusal of the ten-hour button; the list was not cleared in
    // between.
    EXPECT_TRUE(toasts.size() == 1u) << "no gold, no cost toast";
}

TEST_F(ConquerLookForTest, AChestPaysOutOrToastsItsFailureAndEitherWayTheListIsFetchedAgain)
{
    Own("wujiang_zhangfei");
    Visit* w = Open(VisitState(3, 100, Patrol(0, 0)), Events({Event(1, 1), Event(2, 2, 1)}, 0));
    ASSERT_NE(w, nullptr);
    // Counted before the first click, because opening the window has already fetched the list
    // once.
    const int fetched = server->Count("ZlzyRandomEvent");
    w->OnRandomEventZevClick(Event(1, 1));
    auto sent = server->Open("ZlzyRandomEventtRewards");
    ASSERT_TRUE(sent);
    EXPECT_EQ(static_cast<const ZevReqRandomEventReward*>(sent->message.get())->posID, 1);
    auto paid = MakeRef<ZevRespRandomEventReward>();
    paid->success = true;
    paid->rewards = Rewards({"item_a"});
    server->Reply("ZlzyRandomEventtRewards", paid);
    ASSERT_EQ(received.size(), 1u);
    // A chest's popup does not pause the game's reveal as the patrol's does; the owned names are
    // still handed over.
    EXPECT_FALSE(received[0].isPause);
    EXPECT_EQ(received[0].names, std::vector<std::string>{"wujiang_zhangfei"});
    EXPECT_EQ(server->Count("ZlzyRandomEvent"), fetched + 1);
    // Answered so that no fetch is left open when the second chest is tried.
    server->Reply("ZlzyRandomEvent", Events({}, 0));

    w->OnRandomEventZevClick(Event(1, 1));
    // A newly made reply has success unset, which stands for the failed chest.
    server->Reply("ZlzyRandomEventtRewards", MakeRef<ZevRespRandomEventReward>());
    EXPECT_EQ(toasts, std::vector<std::string>{Loc("conquerReward_failure")});
    EXPECT_EQ(received.size(), 1u);
    EXPECT_EQ(server->Count("ZlzyRandomEvent"), fetched + 2);
    server->Reply("ZlzyRandomEvent", Events({}, 0));

    // Type 3 is neither chest nor question: no request and no panel.
    w->OnRandomEventZevClick(Event(1, 3));
    EXPECT_FALSE(server->Open("ZlzyRandomEventtRewards"));
    EXPECT_FALSE(Active(w->querstionPanel));
}

TEST_F(ConquerLookForTest, AQuestionShowsItsTextSpeakerAndAnswersAndTheChosenNumberGoesToTheServer)
{
    Visit* w = Open(VisitState(3, 100, Patrol(0, 0)));
    ASSERT_NE(w, nullptr);
    auto question = Event(4, 2, 3);
    // The first reward has no speaker prefix and has to be passed over; the second gives
    // wujiang_guanyu, whose picture is head_guanyu.
    question->rewards = Rewards({"item_a", "jiangling_wujiang_guanyu"});
    w->OnRandomEventZevClick(question);
    ASSERT_TRUE(Active(w->querstionPanel));
    EXPECT_EQ(Label(*w, Visit::questionlabel),
              ResTableFullNameWrapper::GetItem(Text("ConquerRandomQuestion"), Text("3"), Text("questionDes")).str());
    EXPECT_EQ(w->questioner->spriteName, "head_guanyu");
    ASSERT_EQ(w->answerItems.size(), 4u);
    EXPECT_EQ(w->answerItems[2]->answer->text(),
              ResTableFullNameWrapper::GetItem(Text("ConquerRandomQuestion"), Text("3"), Text("answerID_3")).str());

    // The third answer row's own click wrapper sends its number.
    w->answerItems[2]->onClickWrapper->onClick(Handle<GameObject>());
    auto sent = server->Open("ZlzyRandomEventtQuestion");
    ASSERT_TRUE(sent);
    const auto* req = static_cast<const ZevReqRandomEventQuestion*>(sent->message.get());
    EXPECT_EQ(req->posID, 4);
    EXPECT_EQ(req->questionID, 3);
    // The event type is sent along as 2, the value for a question.
    EXPECT_EQ(req->type, 2);
    EXPECT_EQ(req->answerID, 3);
    auto right = MakeRef<ZevRespRandomEventQuestion>();
    right->isCorrect = true;
    right->rewards = Rewards({"item_a"});
    server->Reply("ZlzyRandomEventtQuestion", right);
    EXPECT_FALSE(Active(w->querstionPanel));
    EXPECT_EQ(received.size(), 1u);
    EXPECT_TRUE(server->Open("ZlzyRandomEvent"));
    server->Reply("ZlzyRandomEvent", Events({}, 0));

    w->OnRandomEventZevClick(question);
    w->OnAnswerZevClick(1);
    // A newly made reply counts as a wrong answer. The panel is reopened before it, so this answer
    // goes the same way as the first.
    server->Reply("ZlzyRandomEventtQuestion", MakeRef<ZevRespRandomEventQuestion>());
    EXPECT_EQ(toasts, std::vector<std::string>{Loc("conquerVisit_randomQuestionFalse")});
    // Still the popup of the right answer; a wrong one brings a toast and no rewards, yet the list
    // is fetched again.
    EXPECT_EQ(received.size(), 1u);
    EXPECT_TRUE(server->Open("ZlzyRandomEvent"));
}

TEST_F(ConquerLookForTest, AQuestionMissingFromTheTableOpensNothingAndSendsNothing)
{
    Visit* w = Open(VisitState(3, 100, Patrol(0, 0)));
    ASSERT_NE(w, nullptr);
    // Remembered to show that a failed lookup stops before the speaker is changed.
    const std::string speaker = w->questioner->spriteName;
    w->OnRandomEventZevClick(Event(1, 2, 999));
    EXPECT_FALSE(Active(w->querstionPanel));
    EXPECT_EQ(w->questioner->spriteName, speaker);
    // The tapped event is stored before its question is looked up, so a direct call still has an
    // event to answer for.
    w->OnAnswerZevClick(1);
    EXPECT_TRUE(server->Open("ZlzyRandomEventtQuestion")) << "the answer of the last tapped event only";
}

TEST_F(ConquerLookForTest, TheEventListIsFetchedAgainWhenItsTimeRunsOutAndNotWithoutATime)
{
    Visit* w = Open(VisitState(3, 100, Patrol(0, 0)), Events({}, 5000));
    ASSERT_NE(w, nullptr);
    const int fetched = server->Count("ZlzyRandomEvent");
    // Four of the five seconds pass without a fetch; forty more frames bring the total to 160,
    // past the 150 that five seconds take.
    StepFrames(30 * 4);
    EXPECT_EQ(server->Count("ZlzyRandomEvent"), fetched);
    StepFrames(40);
    EXPECT_EQ(server->Count("ZlzyRandomEvent"), fetched + 1);
    // This answer has no time, so ten further seconds must not bring another fetch.
    server->Reply("ZlzyRandomEvent", Events({}, 0));
    StepFrames(30 * 10);
    EXPECT_EQ(server->Count("ZlzyRandomEvent"), fetched + 1);
}

TEST_F(ConquerLookForTest, MarkersArePooledShownPerEventPlacedByTheTableAndDrawnByType)
{
    Visit* w = Open(VisitState(3, 100, Patrol(0, 0)),
                    Events({Event(1, 1), Event(2, 2, 1), Event(3, 1), Event(4, 1), Event(5, 1)}, 0));
    ASSERT_NE(w, nullptr);
    ZevRandomEventManager& markers = *w->randomEventList;
    ASSERT_EQ(markers.objs.size(), 5u);
    EXPECT_EQ(markers.ShownMarkers().size(), 5u);
    // A copy of the marker list, compared later to prove that the same objects are used again in
    // the same order.
    const auto first = markers.objs;
    auto& two = *first[1]->GetComponent<ZevrandomEventItemPro>();
    EXPECT_EQ(two.icon->spriteName, "ui_zlzy_tangan");
    EXPECT_EQ(first[0]->GetComponent<ZevrandomEventItemPro>()->icon->spriteName, "ui_com_baoxiang3_2");
    // The position comes from the row of the event's place, here 2, and not from its order in the
    // list.
    EXPECT_FLOAT_EQ(
        first[1]->transform().localPosition().x,
        std::stof(ResTableFullNameWrapper::GetItem(Text("ConquerRandomEventPos"), Text("2"), Text("pos_x")).str()));

    // Three events for five markers: the first three are bound anew and the others hidden, not
    // destroyed. Type 9 has no picture of its own, so the third marker keeps the chest it had.
    markers.ZevBindValue(Events({Event(6, 2, 1), Event(7, 1), Event(8, 9)}, 0)->randomEventList,
                         [](const Ref<ZevRandomEventItem>&) {});
    EXPECT_EQ(markers.objs, first);
    ASSERT_EQ(markers.ShownMarkers().size(), 3u);
    EXPECT_EQ(first[0]->GetComponent<ZevrandomEventItemPro>()->val->posID, 6);
    EXPECT_EQ(first[0]->GetComponent<ZevrandomEventItemPro>()->icon->spriteName, "ui_zlzy_tangan");
    EXPECT_EQ(first[2]->GetComponent<ZevrandomEventItemPro>()->icon->spriteName, "ui_com_baoxiang3_2")
        << "an unknown type keeps its picture";
    EXPECT_FALSE(first[3]->activeSelf());

    // A list without entries and a null list both hide every marker.
    markers.ZevBindValue(List<Ref<ZevRandomEventItem>>::New(), nullptr);
    EXPECT_TRUE(markers.ShownMarkers().empty());
    markers.ZevBindValue(List<Ref<ZevRandomEventItem>>(), nullptr);
    EXPECT_TRUE(markers.ShownMarkers().empty());
}

TEST_F(ConquerLookForTest, AMarkersClickReportsItsEventToTheWindow)
{
    Visit* w = Open(VisitState(3, 100, Patrol(0, 0)), Events({Event(3, 1)}, 0));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->randomEventList->objs.size(), 1u);
    auto* marker = w->randomEventList->objs[0]->GetComponent<ZevrandomEventItemPro>();
    // A chest is used because it sends its request at once, so one click shows both the stored
    // event and the handler's run.
    marker->onClickWrapper->onClick(Handle<GameObject>());
    ASSERT_TRUE(w->curEventItem);
    EXPECT_EQ(w->curEventItem->posID, 3);
    EXPECT_TRUE(server->Open("ZlzyRandomEventtRewards"));
}

TEST_F(ConquerLookForTest, TwoBindingsWhileMarkersLoadLeaveExactlyOneShownMarkerPerEventOfTheLatest)
{
    Visit* w = Open(VisitState(3, 100, Patrol(0, 0)), Events({Event(1, 1), Event(2, 1), Event(3, 1)}, 0));
    ASSERT_NE(w, nullptr);
    ZevRandomEventManager& markers = *w->randomEventList;
    ASSERT_EQ(markers.objs.size(), 3u);
    // Nothing loads between the two bindings: the second counts the markers on their way.
    markers.ZevBindValue(Events({Event(1, 1), Event(2, 1), Event(3, 1), Event(4, 1), Event(5, 1)}, 0)->randomEventList,
                         nullptr);
    // The first binding needs five markers and has three, so two are on their way. The second
    // needs four and must count those two, or it would load another one and leave six.
    markers.ZevBindValue(Events({Event(5, 1), Event(6, 1), Event(7, 1), Event(8, 1)}, 0)->randomEventList, nullptr);
    StepFrames(5);
    EXPECT_EQ(markers.objs.size(), 5u);
    const auto shown = markers.ShownMarkers();
    // Of the five markers only four are shown, and the last of them carries position 8 from the
    // second list, although the loads were started by the first.
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[3]->GetComponent<ZevrandomEventItemPro>()->val->posID, 8);
}

TEST_F(ConquerLookForTest, AnAnswerButtonBeforeAnyBindingDoesNothing)
{
    GameObject& o = engine.CreateObject("answer");
    // The wrapper is added before the answer item, which already holds it when AddComponent
    // returns.
    o.AddComponent<OnClickWrapper>();
    auto& item = o.AddComponent<ZevLookForAnswerItem>();
    ASSERT_TRUE(item.onClickWrapper);
    // No handler is bound yet, so this click must pass without effect; after the binding the same
    // wrapper reports number 2.
    item.onClickWrapper->onClick(Handle<GameObject>());
    int got = 0;
    item.ZevBindValue(2, Text("x"), [&got](int32_t id) { got = id; });
    item.onClickWrapper->onClick(Handle<GameObject>());
    EXPECT_EQ(got, 2);
}
} // namespace
} // namespace zev::testing
