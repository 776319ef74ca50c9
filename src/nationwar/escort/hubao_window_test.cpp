// The escort home window from its packed template: the robbing power and its countdown, the search's checks
// and its request, the four slots by state with their countdowns, the collection into the received-items
// popup with its statistics report, and the guide's hint condition.

#include "api/state_testing.h"
#include "api/zev_http_wrapper.h"
#include "engine/render/camera.h"
#include "engine/type_registry.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "nationwar/escort/escort_testing.h"
#include "nationwar/escort/hubao_zev_ui_manager.h"
#include "nationwar/escort/hubaodetail_zev_ui_manager.h"
#include "nationwar/escort/hubaoitemdetail_zev_ui_manager.h"
#include "nationwar/escort/zev_hu_bao_item_prop.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
using Home = hubaoZevUIManager;

// Opens the home window on the fixture's convoy state and plays the server's side of a collection.
// The window shares the cached record with State(), so a test may edit that record before opening
// or edit it later and ask for a redraw.
class HuBaoWindowTest : public EscortTest
{
protected:
    // Opening sends a load request. Answering it here means that the returned window has already
    // been redrawn from a reply.
    Home* OpenHome()
    {
        Home* home = Open<Home>("ui_win_hubao");
        AnswerLoad();
        return home;
    }

    // Tells a label missing from the template apart from one that is merely blank.
    static std::string TextOf(const Handle<ui::Label>& label) { return label ? label->text() : "<none>"; }

    // Runs one whole collection on the first slot. goldAfter is the balance in the reply and is
    // independent of the fixed rewardGold of 20, so a test can make the two disagree.
    void Collect(Home& home, int32_t type, bool success, int32_t goldAfter)
    {
        SlotAt(0).status = 2;
        SlotAt(0).type = type;
        // The click must come before the reply: it opens the request that is answered below, and
        // it is also when the window notes the balance to compare with.
        home.OnItemZevClick(State().items[0]);
        auto reply = MakeRef<ZevHuBaoRewardResp>();
        reply->success = success;
        reply->rewardGold = 20;
        reply->rewardVal = 900;
        // The server hands the slot back idle, so the merged state is ready for the next
        // collection.
        reply->item = Slot(1, 0, 0, 0, 0);
        reply->playerInfo = MakeRef<ZevPlayerInfo>();
        // The other player values are copied, so that gold is the only one that changes.
        reply->playerInfo->CopyFrom(facade->State().playerInfo);
        reply->playerInfo->gold = goldAfter;
        server->Reply<ZevHuBaoRewardResp>("GetHuBaoReward", reply);
        Settle();
    }
};

TEST_F(HuBaoWindowTest, RobbingPowerShowsItsCountdownBelowTheMaximumOnly)
{
    // With 3 of 5 points the countdown shows on the wide background, and with 5 of 5 it is hidden
    // and the background shrinks to 116.
    const struct
    {
        int32_t power;
        const char* label;
        bool countdown;
        int32_t width;
    } cases[] = {
        {3, "[ff5a00]3[-][ffe5d2]/5[-]", true, 253},
        {5, "[ff5a00]5[-][ffe5d2]/5[-]", false, 116},
    };
    Home* home = OpenHome();
    ASSERT_NE(home, nullptr);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.power);
        State().robPower = c.power;
        // 1799000 milliseconds are 29 minutes and 59 seconds.
        testing::SetPlayerField(*facade, &FacadePlayerFields::nextRobPowerTime, 1799000);
        home->ZevLoadValue();
        EXPECT_EQ(TextOf(home->robPower), c.label);
        EXPECT_EQ(Shown(home->timeObj), c.countdown);
        ASSERT_TRUE(home->timeBack);
        EXPECT_EQ(home->timeBack->width(), c.width);
        if (c.countdown)
        {
            EXPECT_EQ(TextOf(home->time), "00:29:59");
        }
    }
}

TEST_F(HuBaoWindowTest, EveryRedrawKeepsOnePowerCountdownRunning)
{
    Home* home = OpenHome();
    ASSERT_NE(home, nullptr);
    for (int i = 0; i < 3; ++i)
        home->ZevLoadValue();
    // The redraws start the routine under one name, so the count stays at 1 and does not grow with
    // each call.
    EXPECT_EQ(home->RunningRoutineCount(), 1);
    // The facade's clock regenerates the point; the countdown follows it without a redraw.
    testing::SetPlayerField(*facade, &FacadePlayerFields::nextRobPowerTime, 5000);
    // Steps past the routine's one-second wait. The text then comes from the new value, 5000
    // milliseconds, with no call to ZevLoadValue.
    StepFrames(31);
    EXPECT_EQ(TextOf(home->time), "00:00:05");
}

TEST_F(HuBaoWindowTest, WithoutRobbingPowerTheSearchLooksOffButExplainsItselfAndSendsNothing)
{
    // Set before opening, so the first draw already sees no power.
    State().robPower = 0;
    Home* home = OpenHome();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(home->searchBtn);
    const auto* sprite = home->searchBtn->gameObject().GetComponent<ui::Sprite>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->spriteName, "ui_com_anniu2");
    const auto* collider = home->searchBtn->gameObject().GetComponent<ui::BoxCollider>();
    ASSERT_NE(collider, nullptr);
    // The collider has to stay on, or the click that explains the refusal would never reach the
    // handler.
    EXPECT_TRUE(collider->enabled());
    home->OnSearchZevClick(Variant());
    Settle();
    EXPECT_EQ(toasts, std::vector<std::string>{"no robbing power"});
    EXPECT_EQ(server->Open("HuBaoSearch"), nullptr);
}

TEST_F(HuBaoWindowTest, ARefusedSearchToastsAndReportsNoSilver)
{
    Home* home = OpenHome();
    ASSERT_NE(home, nullptr);
    home->OnSearchZevClick(Variant());
    ASSERT_NE(Request<ZevHuBaoSearchReq>("HuBaoSearch"), nullptr);
    // success is left at its default, which makes this a refusal.
    auto reply = MakeRef<ZevHuBaoSearchResp>();
    server->Reply<ZevHuBaoSearchResp>("HuBaoSearch", reply);
    Settle();
    EXPECT_EQ(toasts, std::vector<std::string>{"nobody found"});
    // The silver is reported only after a successful answer.
    EXPECT_TRUE(BridgeRecorder::CallsOf("useItem").empty());
}

TEST_F(HuBaoWindowTest, ASearchAsksForAnyOpponentAndOpensTheSearchWindowWithTheStateAndTwoLevels)
{
    Home* home = OpenHome();
    ASSERT_NE(home, nullptr);
    home->OnSearchZevClick(Variant());
    const auto* req = Request<ZevHuBaoSearchReq>("HuBaoSearch");
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->playerId.str(), "");
    EXPECT_TRUE(BridgeRecorder::CallsOf("useItem").empty()) << "nothing is spent before the server answers";
    auto reply = MakeRef<ZevHuBaoSearchResp>();
    reply->success = true;
    // Differs from the 1000 that the state starts with, so finding 1200 in the state below proves
    // that the reply was merged.
    reply->searchMoney = 1200;
    server->Reply<ZevHuBaoSearchResp>("HuBaoSearch", reply);
    Settle();
    EXPECT_EQ(BridgeRecorder::CallsOf("useItem").size(), 1u);
    RecordingWindow* search = Showing(SearchStandIn);
    ASSERT_NE(search, nullptr);
    // The search window gets the reply, the convoy state and the number of levels to go back, in
    // that order.
    ASSERT_EQ(search->receivedPars.Count(), 3u);
    // Compares addresses: the window must get the live record, not a copy that would go stale.
    EXPECT_EQ(search->receivedPars[1].AsShared<ZevHuBaoResp>().get(), &State());
    EXPECT_EQ(search->receivedPars[2].AsInt(), 2);
    ASSERT_NE(search->receivedPars[0].AsShared<ZevHuBaoSearchResp>(), nullptr);
    EXPECT_EQ(search->receivedPars[0].AsShared<ZevHuBaoSearchResp>()->searchMoney, 1200);
    EXPECT_EQ(State().searchMoney, 1200);
}

TEST_F(HuBaoWindowTest, ASlotShowsItsStateAndTheClickFollowsIt)
{
    State().items[0] = Slot(1, 2, 0, 2, 0, 5); // arrived but locked
    // 3723000 milliseconds are 3600 + 120 + 3 seconds, shown as 01:02:03.
    State().items[1] = Slot(2, 1, 1, 0, 3723000);
    // 90061000 milliseconds are 25 hours, 1 minute and 1 second. The hours run past 24 and do not
    // turn into days.
    State().items[2] = Slot(3, 1, 2, 1, 90061000);
    // Replaces the fixture's fourth slot, which asks for VIP level 5, with an open one, so that
    // its add effect plays.
    State().items[3] = Slot(4, 0, 0, 0, 0);
    Home* home = OpenHome();
    ASSERT_NE(home, nullptr);
    ASSERT_EQ(home->props.size(), 4u);
    const ZevHuBaoItemProp& locked = *home->props[0];
    EXPECT_TRUE(ShownWidget(locked.vipLevel));
    EXPECT_FALSE(ShownWidget(locked.time));
    EXPECT_EQ(TextOf(locked.vipLevel), "VIP 5");
    EXPECT_EQ(TextOf(home->props[1]->time), "01:02:03");
    EXPECT_EQ(TextOf(home->props[2]->time), "25:01:01");
    EXPECT_EQ(home->props[1]->icon->spriteName, "hubao_1_0");
    EXPECT_FALSE(Shown(home->props[3]->back));
    EXPECT_TRUE(Played(home->props[3]->addFx));

    // The lock wins over the arrival: the click shows the VIP panel and sends no request, although
    // the status is 2.
    home->props[0]->OnClickEvent(Variant());
    EXPECT_TRUE(Shown(home->vipObj));
    EXPECT_EQ(server->Open("GetHuBaoReward"), nullptr);

    home->props[1]->OnClickEvent(Variant());
    Settle();
    ASSERT_NE(Window<hubaoitemdetailZevUIManager>("ui_win_hubaoitemdetail"), nullptr);

    // A slot the server turns idle stops counting down.
    EXPECT_EQ(home->props[1]->RunningRoutineCount(), 1);
    State().items[1]->status = 0;
    // Binding again is what ends the slot's routine, since the record was changed without a reply.
    home->ZevBindProps();
    EXPECT_EQ(home->props[1]->RunningRoutineCount(), 0);
    EXPECT_FALSE(ShownWidget(home->props[1]->time));
}

TEST_F(HuBaoWindowTest, AConvoyThatTheClockBringsInShowsItsArrivalAndIsCollectedOnTheNextClick)
{
    // Two seconds are left, so the tick of 2 below uses them up exactly.
    State().items[1] = Slot(2, 1, 1, 0, 2000);
    Home* home = OpenHome();
    ASSERT_NE(home, nullptr);
    const ZevHuBaoItemProp& slot = *home->props[1];
    EXPECT_EQ(TextOf(slot.time), "00:00:02");
    EXPECT_FALSE(Played(slot.uiFx));
    facade->ClockTick(2);
    // Lets the slot's countdown come round again after the tick, as it is not redrawn by hand.
    StepFrames(31);
    EXPECT_EQ(TextOf(slot.time), "arrived");
    EXPECT_TRUE(Played(slot.uiFx));
    home->props[1]->OnClickEvent(Variant());
    // The home window asks for a reward only for a slot whose status is Done, so this request
    // shows that the convoy no longer counts as under way.
    const auto* req = Request<ZevHuBaoRewardReq>("GetHuBaoReward");
    ASSERT_NE(req, nullptr);
    // The request carries the record's pos, which is 2 for the slot at index 1.
    EXPECT_EQ(req->pos, 2);
}

TEST_F(HuBaoWindowTest, ACollectionListsTheGoldThenTheGoodsOfTheConvoyType)
{
    const struct
    {
        int32_t type;
        const char* goods;
    } cases[] = {{2, "money_hb"}, {1, "item_xiaohao_jingyan_3"}, {0, "money_silver"}};
    Home* home = OpenHome();
    ASSERT_NE(home, nullptr);
    // The expected balance is carried through the cases, 100, 120, 140 and 160, so that each
    // collection gains exactly 20.
    int32_t gold = Player().gold;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.type);
        // Both recorders are emptied for each case, so the counts of one below belong to this
        // collection alone.
        received.clear();
        BridgeRecorder::Clear();
        gold += 20;
        Collect(*home, c.type, true, gold);
        ASSERT_EQ(received.size(), 1u);
        const std::vector<std::pair<std::string, int32_t>> expected{{"money_gold", 20}, {c.goods, 900}};
        EXPECT_EQ(received[0].items, expected);
        EXPECT_FALSE(received[0].isPause);
        EXPECT_EQ(received[0].names, (std::vector<std::string>{"wujiang_a", "wujiang_b", "wujiang_c"}));
        ASSERT_EQ(Gives(), 1u);
        std::string give;
        const auto calls = BridgeRecorder::CallsOf("give");
        for (const Variant& arg : calls[0].args)
            give += arg.ToString() + ",";
        // The commas on both sides keep a figure such as 120 from matching, and the role and the
        // new balance around the match are left open.
        EXPECT_NE(give.find(",20,HuBaoReward,"), std::string::npos) << give;
        // The window remembers the popup that it was given, to pass it on at the next collection.
        EXPECT_EQ(home->viewObj.Get(), popup);
    }
    // The slot shows the merged record: idle again.
    EXPECT_FALSE(Shown(home->props[0]->back));
}

TEST_F(HuBaoWindowTest, NoGainIsReportedForARefusedCollectionOrUnchangedGold)
{
    // A refusal gives neither popup nor report, even though its reply raises the gold by 20. A
    // success with unchanged gold still shows the goods but reports nothing.
    const struct
    {
        const char* name;
        bool success;
        int32_t goldDelta;
        size_t popups, gives;
    } cases[] = {
        {"refused", false, 20, 0, 0},
        {"gold unchanged", true, 0, 1, 0},
    };
    Home* home = OpenHome();
    ASSERT_NE(home, nullptr);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        received.clear();
        BridgeRecorder::Clear();
        // The balance is read afresh for each case, because the case before may have changed it.
        Collect(*home, 0, c.success, Player().gold + c.goldDelta);
        EXPECT_EQ(received.size(), c.popups);
        EXPECT_EQ(Gives(), c.gives);
    }
}

TEST_F(HuBaoWindowTest, AnIdleSlotOpensTheDetailWithARefreshOfTheHome)
{
    Home* home = OpenHome();
    ASSERT_NE(home, nullptr);
    home->props[0]->OnClickEvent(Variant());
    Settle();
    auto* detail = Window<hubaodetailZevUIManager>("ui_win_hubaodetail");
    ASSERT_NE(detail, nullptr);
    // The detail window works on the very record in the state, so what it changes is visible to
    // the home window.
    EXPECT_EQ(detail->huBaoItem.get(), State().items[0].get());
    ASSERT_TRUE(static_cast<bool>(detail->updateValue));
}

TEST_F(HuBaoWindowTest, FewerSlotRecordsLeaveTheOtherSlotsHidden)
{
    // Two records for four template slots: the first two show and the others must be hidden.
    State().items = List<Ref<ZevHuBaoItem>>::New();
    State().items.Add(Slot(1, 0, 0, 0, 0));
    State().items.Add(Slot(2, 0, 0, 0, 0));
    Home* home = OpenHome();
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(ShownWidget(home->props[1]));
    EXPECT_FALSE(ShownWidget(home->props[2]));
    EXPECT_FALSE(ShownWidget(home->props[3]));
}

TEST_F(HuBaoWindowTest, TheGuideHintConditionAnswersByNameWhetherTheRuleDialogIsUp)
{
    Home* home = OpenHome();
    ASSERT_NE(home, nullptr);
    const TypeInfo* type = home->typeInfo();
    ASSERT_NE(type, nullptr);
    // Looks the condition up by name, as a caller that knows only the name would, so the test also
    // covers its registration.
    const HandlerInfo* hint = type->FindHandler("ShowHint", Case::Insensitive);
    ASSERT_NE(hint, nullptr);
    const Variant args[] = {Variant(Current())};
    // The first visit's rule dialog opens over the window.
    GameObject* dialog = nullptr;
    // Searches the direct children, which is where ShowHint looks too.
    for (Transform* child : home->transform().children())
        if (child->gameObject().name == "ui_win_ruledialog")
            dialog = &child->gameObject();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->activeInHierarchy());
    EXPECT_FALSE(hint->call(*home, args).AsBool());
    // A dialog that exists but is switched off no longer holds the hint back.
    dialog->SetActive(false);
    EXPECT_TRUE(hint->call(*home, args).AsBool());
}

TEST_F(HuBaoWindowTest, TheWindowOwnsItsCameraUntilItIsClosedForGood)
{
    Home* home = OpenHome();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(home->main3DCamera);
    const Camera& camera = *home->main3DCamera;
    EXPECT_EQ(home->cfwCam->name, "HuBaoCam");
    EXPECT_FLOAT_EQ(camera.fieldOfView, 30);
    EXPECT_FLOAT_EQ(camera.farClipPlane, 300);
    EXPECT_EQ(camera.depth, 2);
    // A copy of the handle. It reads as empty once the object is destroyed, which is how the end
    // of the test sees that the camera is gone.
    const Handle<GameObject> cam = home->cfwCam;
    home->OnCloseBtnZevClick(Variant());
    Settle();
    EXPECT_FALSE(cam);
}
} // namespace
} // namespace zev::testing
