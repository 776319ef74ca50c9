// The barrier window and the barrier detail from their packed templates: the markers and the celebration, the
// detail's labels and purchase branches, the fight hand-off through event 125 on both roads, and the program's
// reload after a battle.
#include "battle/view/screens/battle_screen_hooks.h"
#include "boot/zev_battle_loading.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "gamedata/state/zev_wu_jiang_cache.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/localization_testing.h"
#include "generals/formation/pveformation_zev_ui_manager.h"
#include "nationwar/conquest/conquer_barrier_zev_ui_manager.h"
#include "nationwar/conquest/conquer_barrierdetail_zev_ui_manager.h"
#include "nationwar/conquest/conquest_testing.h"
#include "nationwar/conquest/zev_conquer_barrier_list_item.h"
#include "nationwar/nation_war_hooks.h"
#include "protocol/messages/wujiang.h"
#include "ui/name_map_helper.h"
#include "ui/ui_event.h"

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
using Barrier = ConquerBarrierZevUIManager;
using BarrierDetail = ConquerBarrierdetailZevUIManager;
// The window shown whenever the code asks for ui_win_pveformation. The hook in SetUp makes the
// swap, so tests look for this name as the current window on the formation road.
constexpr const char* FormationStandIn = "ui_win_b";

std::string BarrierLabelText(const Handle<ui::Label>& label)
{
    const ui::Label* l = label.Get();
    return l ? l->text() : std::string("<none>");
}

/// City 31's barriers 311 to 314, the first `passed` of them passed, `count` of them listed.
Ref<ZevBarrierInfoResp> BarriersOf(int32_t passed, int32_t count = 4, int32_t left = 3)
{
    auto info = MakeRef<ZevBarrierInfoResp>();
    // Ids count from 311, so a zero-based marker index n stands for barrier 311 + n. With `passed`
    // 1, just 311 is marked as passed.
    for (int32_t i = 1; i <= count; ++i)
    {
        auto barrier = MakeRef<ZevBarrier>();
        barrier->id = 310 + i;
        barrier->name = Text("pass" + std::to_string(i));
        barrier->difficulty = 3;
        barrier->citySid = 31;
        info->barriers.Add(barrier);
        auto status = MakeRef<ZevBarrierDso>();
        // The status and the drops refer to their barrier by id, so all three lists must carry the
        // same one.
        status->barrierSid = barrier->id;
        status->isPass = i <= passed;
        info->barriersStatus.Add(status);
        auto drops = MakeRef<ZevBarrierItem>();
        drops->barrierSid = barrier->id;
        drops->dropItems.Add(Text("item_" + std::to_string(i)));
        info->barrierItems.Add(drops);
    }
    // `left` 0 is what sends the detail's buttons into the purchase branches; the price of 50
    // returns in the expected alert and in the gold sum.
    info->fightLimit->totalFightCount = 10;
    info->fightLimit->leaveFightCount = left;
    info->fightLimit->costGold = 50;
    info->fightLimit->isCanBuy = true;
    return info;
}

// The ids here are the ones later checks expect: 31 as the requests' city, and 3 both as their
// state and as the value handed to the refresh action.
Ref<ZevCity> CityOf()
{
    auto city = MakeRef<ZevCity>();
    city->id = 31;
    city->name = Text("city31");
    city->stateSid = 3;
    return city;
}

// Opens the windows through the real controller, with the formation window and the battle launcher
// replaced by recording windows. The refresh action collects its state ids in `refreshed`.
class ConquerBarrierTest : public ConquestTest
{
protected:
    void SetUp() override
    {
        // The base runs first, since the lines below already use its manager and facade.
        ConquestTest::SetUp();
        std::string mapping;
        for (const char* name : {"home", "a", "b", "c", "BattleTemp"})
            mapping += std::string("ui_win_") + name + ",Sources/Product/UI/TestWindows/ui_win_" + name + ".prefab\r\n";
        for (const char* name : {"ui_win_ConquerBarrier", "ui_win_ConquerBarrierdetail", "fx_ui_jiantou6",
                                 "ui_background_zlzy_xiaoguan01", "ui_background_zlzy_xiaoguan02"})
            mapping += std::string(name) + ",Sources/Product/UI/Conquest/" + name + ".prefab\r\n";
        mapping += "ui_item_drop,Sources/Product/UI/Campaign/ui_item_drop.prefab\r\n"
                   "ui_conquer_citytex,Sources/Product/UI/Conquest/ui_conquer_citytex.png\r\n";
        manager->LoadAssetMapping(mapping);
        UIController::checkWindowHook = [this](const Text& name)
        {
            static const std::set<std::string> own{
                "ui_win_home",  "ui_win_a",         "ui_win_b", "ui_win_ConquerBarrier", "ui_win_ConquerBarrierdetail",
                "ui_item_drop", "ui_win_BattleTemp"};
            if (name == "ui_win_BattleTemp")
                requested.push_back(name.str());
            if (own.contains(name.str()))
                return name;
            requested.push_back(name.str());
            return name == "ui_win_pveformation" ? Text(FormationStandIn) : Text("");
        };
        // The launcher is stood in for by a recording window that keeps what it is handed.
        NameMapHelper::instance()->Load(R"({"BattleTempZevUIManager":"bZevUIManager"})");
        // The cached main formation: two generals, one skill, its boss.
        formation = MakeRef<ZevFormation>();
        for (const char* name : {"wujiang_a", "wujiang_b"})
        {
            // Each general goes both into the formation by name and into the cache as a record, so
            // a lookup by name finds him.
            formation->wuJiangs.Add(Text(name));
            auto general = MakeRef<WuJiangBase>();
            general->name = Text(name);
            general->level = 12;
            facade->State().wuJCache->ZevUpdateWuJiangInfo(general);
        }
        formation->wiseSkillIds.Add(Text("ws_1"));
        formation->bossID = Text("boss_main");
        // The cache and the fixture share one formation object, which lets tests compare it with
        // what the detail and the formation window receive.
        facade->State().wuJCache->formation = formation;
    }

    void TearDown() override
    {
        // The name map is a shared instance, so the launcher's redirection has to be emptied here
        // or it would carry over into later tests.
        NameMapHelper::instance()->Load("{}");
        ConquestTest::TearDown();
    }

    Barrier* OpenBarrier(const Ref<ZevBarrierInfoResp>& info, bool show = false)
    {
        // The order is the window's contract: the reply, the city, the refresh action, then
        // whether the celebration was already seen.
        UIManager::Pars pars = UIManager::Pars::New();
        pars.Add(Variant::Shared(info));
        pars.Add(Variant::Shared(CityOf()));
        pars.Add(ConquerZevUIManager::RefreshPar([this](int32_t stateSid) { refreshed.push_back(stateSid); }));
        pars.Add(Variant(show));
        controller->ShowWindow(Current(), Text("ui_win_ConquerBarrier"), pars, false, nullptr);
        Settle();
        return Window<Barrier>("ui_win_ConquerBarrier");
    }

    /// The barrier window, then the detail of its barrier `index` through the marker's click.
    BarrierDetail* OpenDetail(const Ref<ZevBarrierInfoResp>& info, std::size_t index)
    {
        // The index must point at an open barrier. A passed one just toasts, and the result is
        // then null.
        Barrier* barrier = OpenBarrier(info);
        if (!barrier)
            return nullptr;
        Click(*barrier, index);
        Settle();
        return Window<BarrierDetail>("ui_win_ConquerBarrierdetail");
    }

    static void Click(Barrier& window, std::size_t index)
    {
        ZevConquerBarrierListItem* marker = window.barriers[index].Get();
        // A fatal assertion leaves this helper but not the test that called it, so callers still
        // check the window they expect.
        ASSERT_TRUE(marker && marker->clickWrapper && marker->clickWrapper->onClick);
        marker->clickWrapper->onClick(Handle<GameObject>(marker->gameObject()));
    }

    // The challenge and formation tests need this cover in the world, because the fight is handed
    // over after it has risen; they step its fade frames before looking for the launcher.
    ZevBattleLoading& Cover() { return engine.CreateObject("BattleLoading").AddComponent<ZevBattleLoading>(); }

    /// The battle start handed to the launcher's stand-in, with the launcher's flag; null while it is not current.
    Ref<ZevreqConquerBattleBegin> Started() const
    {
        // The checks run from the outside in: the right window, the recording component, then
        // exactly two parameters, so index 1 is read when it is known to exist.
        if (controller->currentWindow != "ui_win_BattleTemp" || !Current())
            return nullptr;
        const auto* launcher = Current()->GetComponent<RecordingWindow>();
        if (!launcher || launcher->receivedPars.Count() != 2 || !launcher->receivedPars[1].AsBool())
            return nullptr;
        return launcher->receivedPars[0].AsShared<ZevreqConquerBattleBegin>();
    }

    Ref<ZevFormation> formation;
    std::vector<int32_t> refreshed;
};

TEST_F(ConquerBarrierTest, TheCelebrationPlaysOnceAllArePassedUnlessSeenAndItsConfirmClosesWithTheRefresh)
{
    const struct
    {
        const char* what;
        // `passed` is out of the four listed barriers, and `show` true means the celebration was
        // already seen. It plays just for 4 with `show` false.
        int32_t passed;
        bool show;
        bool celebrates;
    } cases[] = {
        {"all passed, not seen", 4, false, true},
        {"all passed, seen", 4, true, false},
        {"three passed", 3, false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        Barrier* window = OpenBarrier(BarriersOf(c.passed), c.show);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->passObj);
        EXPECT_EQ(window->passObj->activeSelf(), c.celebrates);
        EXPECT_EQ(BarrierLabelText(window->cityTitle), "city31");
        if (c.celebrates)
        {
            EXPECT_FALSE(BarrierLabelText(window->val).empty());
            // The vector lives as long as the fixture, so it is emptied to make the comparison
            // below cover this confirm alone.
            refreshed.clear();
            window->OnSureshowBtnZevClick(Variant());
            Settle();
            EXPECT_EQ(Window<Barrier>("ui_win_ConquerBarrier"), nullptr) << "the confirm closes the window";
            // The 3 is the state id from CityOf, and a single entry proves the refresh ran once.
            EXPECT_EQ(refreshed, std::vector<int32_t>{3});
        }
        else
        {
            // Closing here lets the next case open its own window instead of meeting this one.
            window->OnCloseBtnZevClick(Variant());
            Settle();
        }
    }
}

TEST_F(ConquerBarrierTest, APassedBarrierOnlyToastsAndAnOpenOneOpensTheDetailWithItsDropsAndAllowance)
{
    Barrier* window = OpenBarrier(BarriersOf(1));
    ASSERT_NE(window, nullptr);
    // Index 0 is barrier 311, the one passed barrier.
    Click(*window, 0);
    Settle();
    EXPECT_EQ(toasts, std::vector<std::string>{Loc("conquerBarrier_isPass")});
    EXPECT_EQ(Window<BarrierDetail>("ui_win_ConquerBarrierdetail"), nullptr);

    // Index 2 is barrier 313, clicked while 312 before it is still open.
    Click(*window, 2); // any open barrier, not only the next one
    Settle();
    BarrierDetail* detail = Window<BarrierDetail>("ui_win_ConquerBarrierdetail");
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(window->currentBarrierID, 313);
    ASSERT_TRUE(detail->barrierItem);
    EXPECT_EQ(detail->barrierItem->barrierSid, 313);
    // The detail must hold the barrier window's own allowance object.
    EXPECT_EQ(detail->fightlimit, window->BarriersInfo->fightLimit);
    EXPECT_EQ(detail->formation, formation);
    // The title joins the text for difficulty 3 with the name that BarriersOf gave barrier 313.
    EXPECT_EQ(BarrierLabelText(detail->daguanName), "【" + Loc("conquerDifficult_3") + "】pass3");
    // Three fights left of ten, each part in its own markup; after a purchase the same label shows
    // the bare numbers.
    EXPECT_EQ(BarrierLabelText(detail->leaveCount), "[ff3917]3[-][ffe5d2]/10[-]");
}

TEST_F(ConquerBarrierTest, AReplyShortOfFourBarriersBindsWhatItHolds)
{
    Barrier* window = OpenBarrier(BarriersOf(0, 2));
    ASSERT_NE(window, nullptr);
    // The window has four markers whatever the reply lists. With two barriers, index 1 holds 312
    // and index 2 holds none.
    ASSERT_EQ(window->barriers.size(), 4u);
    EXPECT_EQ(window->barriers[1]->barrier->id, 312);
    EXPECT_EQ(window->barriers[2]->barrier, nullptr);
    EXPECT_FALSE(window->passObj->activeSelf());
}

TEST_F(ConquerBarrierTest, TheCitysPictureLoadsByNameFromThePacks)
{
    // The picture's name resolves because SetUp's asset mapping has an entry for
    // ui_conquer_citytex.
    Barrier* window = OpenBarrier(BarriersOf(0));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->guanqia);
    EXPECT_EQ(window->guanqia->textureName(), "ui_conquer_citytex"); // "ConquerPve" city 31
    EXPECT_TRUE(window->guanqia->gameObject().activeSelf());
}

TEST_F(ConquerBarrierTest, WithoutAFightLeftTheButtonsOfferAPurchaseTheVipHintOrTheTodayToast)
{
    // With no fight left, the outcome depends on canBuy first and on the VIP level second: an
    // alert with the price of 50, a warning below the top level, or a toast at it.
    const struct
    {
        const char* what;
        bool canBuy;
        int32_t vip;
        std::vector<std::string> alerts;
        std::vector<std::string> toasts;
    } cases[] = {
        {"buyable", true, 0, {Loc("tip") + "/" + Loc("conquerBarrier_leavecountnotenough") + "/50"}, {}},
        {"not buyable below the top VIP", false, 3, {}, {}},
        {"not buyable at the top VIP", false, 10, {}, {Loc("conquerBarrier_TodayNoTimes")}},
    };
    // The top level is fixed at 10, so VIP 3 falls below it and VIP 10 reaches it.
    Rules().maxVipLevel = 10;
    std::vector<std::string>& warnings = dialogs.warnings;
    dialogs.RecordWarnings();
    RecordBuyCountAlerts();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        Ref<ZevBarrierInfoResp> info = BarriersOf(0, 4, 0);
        info->fightLimit->isCanBuy = c.canBuy;
        Player().VipLevel = c.vip;
        BarrierDetail* detail = OpenDetail(info, 0);
        ASSERT_NE(detail, nullptr);
        // Whatever opening the windows recorded is dropped, so the checks see the button clicks
        // alone.
        alerts.clear();
        toasts.clear();
        warnings.clear();
        // Both buttons must take the same branch. The records are emptied after each click, so the
        // second button cannot pass on the first one's output.
        for (auto click : {&BarrierDetail::OnTiaoZhanZevClick, &BarrierDetail::OnZhenRongZevClick})
        {
            (detail->*click)(Variant());
            Settle();
            EXPECT_EQ(alerts, c.alerts);
            EXPECT_EQ(toasts, c.toasts);
            // One warning is due when buying is barred and the level is below 10: case two gives
            // 1, the other cases 0.
            EXPECT_EQ(warnings.size(), !c.canBuy && c.vip < 10 ? 1u : 0u);
            if (!warnings.empty())
            {
                EXPECT_EQ(warnings[0], Loc("BuyTitle") + "/" + Loc("countnotenough"));
            }
            alerts.clear();
            toasts.clear();
            warnings.clear();
        }
        // Getting the same pointer back shows the detail was neither closed nor reopened.
        EXPECT_EQ(Window<BarrierDetail>("ui_win_ConquerBarrierdetail"), detail) << "nothing leaves without a fight";
        EXPECT_EQ(std::count(requested.begin(), requested.end(), "ui_win_pveformation"), 0);
        // Goes back two windows, the detail and the barrier window under it, so the next case
        // starts from the same place.
        controller->ReturnBack(Current(), 2, nullptr);
        Settle();
    }
}

TEST_F(ConquerBarrierTest, APurchaseLowersTheGoldByTheOldCostShowsThePlainCountAndResetsTheBarrierWindow)
{
    Player().gold = 500;
    Ref<ZevBarrierInfoResp> info = BarriersOf(0, 4, 0);
    BarrierDetail* detail = OpenDetail(info, 0);
    ASSERT_NE(detail, nullptr);
    // Sends the purchase request; the gold and the label are checked once the reply below has been
    // handled.
    detail->ZevRestTimes();
    auto reply = MakeRef<ZevZlzyFightLimit>();
    reply->totalFightCount = 10;
    reply->leaveFightCount = 5;
    // Differs from the old price on purpose: 500 - 50 = 450 proves the old price was charged,
    // while the new one would leave 420.
    reply->costGold = 80; // the next purchase's price
    ASSERT_TRUE(server->Open("buyFightTimes"));
    EXPECT_EQ(server->Request<ServerAccept>("buyFightTimes")->accStr, "p7");
    server->Reply("buyFightTimes", reply);
    Settle();
    EXPECT_EQ(Player().gold, 450);
    EXPECT_EQ(BarrierLabelText(detail->leaveCount), "5/10");
    EXPECT_EQ(toasts, std::vector<std::string>{Loc("conquerBarrier_buycount")});
    Barrier* window = Window<Barrier>("ui_win_ConquerBarrier");
    ASSERT_NE(window, nullptr);
    // The barrier window passes its own reply on to the next detail, so a count updated in the
    // open detail alone would be lost.
    EXPECT_EQ(window->BarriersInfo->fightLimit->leaveFightCount, 5) << "the next detail gets the new count";
}

TEST_F(ConquerBarrierTest, TheChallengeClosesTheDetailThenTheBarrierWindowLaunchesTheLastOpenedBarrier)
{
    Cover();
    // A nonzero start value makes the check for 0 at the end prove that the launch resets it.
    BattleScreenStatics::star = 3;
    // Barrier 311 is passed, so index 1 opens the detail of 312, the id the request must carry.
    BarrierDetail* detail = OpenDetail(BarriersOf(1), 1);
    ASSERT_NE(detail, nullptr);
    detail->OnTiaoZhanZevClick(Variant());
    // The hand-over waits for the cover's fade, so the frames must run past it before the launcher
    // can be current.
    StepFrames(ZevBattleLoading::fadeFrame + 2);
    Settle();
    EXPECT_EQ(Window<BarrierDetail>("ui_win_ConquerBarrierdetail"), nullptr);
    const Ref<ZevreqConquerBattleBegin> req = Started();
    ASSERT_NE(req, nullptr) << "the launcher gets [request, true]";
    EXPECT_EQ(req->stateId, 3);
    EXPECT_EQ(req->citySid, 31);
    EXPECT_EQ(req->barrierSid, 312);
    // The team was never picked in this test: it comes from the cached formation set up by the
    // fixture.
    ASSERT_EQ(req->wuJiangs.Count(), 2u);
    EXPECT_EQ(req->wuJiangs[1], "wujiang_b");
    ASSERT_EQ(req->wiseSkillIds.Count(), 1u);
    EXPECT_EQ(req->wiseSkillIds[0], "ws_1");
    EXPECT_EQ(req->bossID, "boss_main");
    EXPECT_EQ(BattleScreenStatics::star, 0);
}

TEST_F(ConquerBarrierTest, TheFormationRoadClosesBothWindowsAndSendsItsTeamWithTheMainFormationsBoss)
{
    Cover();
    // Index 3 is barrier 314, which the request must still name after both windows have closed.
    BarrierDetail* detail = OpenDetail(BarriersOf(0), 3);
    ASSERT_NE(detail, nullptr);
    detail->OnZhenRongZevClick(Variant());
    Settle();
    ASSERT_EQ(controller->currentWindow, FormationStandIn);
    auto* formationWindow = Current()->GetComponent<RecordingWindow>();
    // Position 0 holds the formation, 1 the action to run on a fight, and 2 the text for "fight".
    ASSERT_EQ(formationWindow->receivedPars.Count(), 6u);
    EXPECT_EQ(formationWindow->receivedPars[0].AsShared<ZevFormation>(), formation);
    EXPECT_EQ(formationWindow->receivedPars[2].AsString(), Loc("fight"));
    // The test takes the formation window's part: it pulls out the action it was handed and calls
    // it with a team of its own.
    const auto fight = formationWindow->receivedPars[1].AsShared<pveformationZevUIManager::FightAction>();
    ASSERT_TRUE(fight && *fight);
    // One general and one skill, both absent from the cached formation, so finding them in the
    // request proves the returned team replaced it.
    VariantList names{Variant(std::string("wujiang_c"))};
    VariantList skills{Variant(std::string("ws_9"))};
    (*fight)(VariantList{Variant(names), Variant(skills), Variant(VariantList{})});
    StepFrames(ZevBattleLoading::fadeFrame + 2);
    Settle();
    EXPECT_EQ(Window<BarrierDetail>("ui_win_ConquerBarrierdetail"), nullptr);
    const Ref<ZevreqConquerBattleBegin> req = Started();
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->barrierSid, 314);
    ASSERT_EQ(req->wuJiangs.Count(), 1u);
    EXPECT_EQ(req->wuJiangs[0], "wujiang_c");
    EXPECT_EQ(req->wiseSkillIds[0], "ws_9");
    EXPECT_EQ(req->bossID, "boss_main") << "the cached main formation's boss, whatever team came back";
}

TEST_F(ConquerBarrierTest, ADetailDestroyedWhileTheCoverRisesHidesItAndStartsNoBattle)
{
    ZevBattleLoading& cover = Cover();
    BarrierDetail* detail = OpenDetail(BarriersOf(0), 0);
    ASSERT_NE(detail, nullptr);
    int32_t heard = 0;
    struct Probe
    {
        int32_t* count;
        void On(const Variant&) { ++*count; }
    };
    // The probe listens to the same message the barrier window answers, so it counts a fight
    // announced even if no launcher opens.
    auto probe = std::make_shared<Probe>(Probe{&heard});
    MsgCenter::instance()->Subscribe(MsgDef::Notify_StartFightClick, MsgAction(probe, &Probe::On));
    detail->OnTiaoZhanZevClick(Variant());
    // Confirms the cover is already up, so that the destruction below falls into the middle of the
    // fade.
    ASSERT_TRUE(cover.ZevisShowing());
    engine.world().DestroyImmediate(detail->gameObject());
    // Twice the fade length leaves time for the cover to rise and go down again, and for a late
    // fight message to show itself.
    StepFrames(2 * ZevBattleLoading::fadeFrame + 4);
    Settle();
    EXPECT_FALSE(cover.ZevisShowing());
    EXPECT_EQ(heard, 0);
    EXPECT_NE(controller->currentWindow, "ui_win_BattleTemp") << "no battle launched";
}

TEST_F(ConquerBarrierTest, OnlyAnEnabledBarrierWindowAnswersAFightAndOnlyAnObjectArray)
{
    Barrier* window = OpenBarrier(BarriersOf(0));
    ASSERT_NE(window, nullptr);
    // The window is open here, so what must stop the launch is the payload: a string instead of a
    // list.
    MsgCenter::instance()->Broadcast(MsgDef::Notify_StartFightClick, Variant(std::string("not a team")));
    Settle();
    EXPECT_NE(controller->currentWindow, "ui_win_BattleTemp") << "no battle launched";
    window->OnCloseBtnZevClick(Variant());
    Settle();
    // Now the payload is a list but the window is closed, so the refusal no longer rests on the
    // payload being a string.
    MsgCenter::instance()->Broadcast(MsgDef::Notify_StartFightClick, Variant(VariantList{}));
    Settle();
    EXPECT_NE(controller->currentWindow, "ui_win_BattleTemp") << "no battle launched";
}

TEST_F(ConquerBarrierTest, TheProgramsHookReloadsTheCurrentBarrierWindowAndLeavesAnotherAlone)
{
    // Installs the hook the battle screen calls; the test then calls it directly, as the program
    // would after a battle.
    RegisterNationWarHooks();
    ASSERT_TRUE(BattleScreenHooks::reloadConquerBarrier);
    Barrier* window = OpenBarrier(BarriersOf(3));
    ASSERT_NE(window, nullptr);
    BattleScreenHooks::reloadConquerBarrier(*window);
    const auto open = server->Open("reqZlzyCityBarriers");
    ASSERT_TRUE(open);
    // The cast is unchecked and relies on the request name, which identifies the message type.
    const auto* req = static_cast<const ZevBarrierInfoReq*>(open->message.get());
    EXPECT_EQ(req->cityID, 31);
    EXPECT_EQ(req->StateID, 3);
    // The difficulty is taken from the listed barriers, which BarriersOf gives difficulty 3.
    EXPECT_EQ(req->difficulty, 3);
    // The window opened with three of four passed, so a reply with all four is what turns the
    // celebration on.
    server->Reply("reqZlzyCityBarriers", BarriersOf(4));
    Settle();
    EXPECT_TRUE(window->passObj->activeSelf()) << "the battle passed the last barrier";

    controller->ShowWindow(Current(), Text("ui_win_a"), UIManager::Pars(), false, nullptr);
    Settle();
    UIManager* other = controller->uiManager.Get();
    ASSERT_NE(other, nullptr);
    BattleScreenHooks::reloadConquerBarrier(*other);
    // The earlier request was answered above, so an open one here could just come from the call
    // with the other window.
    EXPECT_EQ(server->Open("reqZlzyCityBarriers"), nullptr);
}

TEST(ConquerBarrierFight, PowerIsTruncatedTo64BitsOnOpeningAndSaturatedTo32OnRefresh)
{
    EXPECT_EQ(BarrierDetail::FightOf(1000, 1.25f), 1250);
    // 999 × 1.001 is about 999.999, and the fraction is cut off rather than rounded up to 1000.
    EXPECT_EQ(BarrierDetail::FightOf(999, 1.001f), 999);
    // 3,000,000,000 is 5,859,375 × 512 and so exact even as a float; the 64-bit result keeps it
    // whole.
    EXPECT_EQ(BarrierDetail::FightOf(3'000'000'000, 1.0f), 3'000'000'000);
    // The same power is above the 32-bit maximum of 2,147,483,647 and must stop there instead of
    // wrapping to a negative number; the last check covers the lower end.
    EXPECT_EQ(BarrierDetail::FightOf32(3'000'000'000, 1.0f), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(BarrierDetail::FightOf32(1000, 1.25f), 1250);
    EXPECT_EQ(BarrierDetail::FightOf32(-3'000'000'000, 1.0f), std::numeric_limits<int32_t>::min());
}
} // namespace
} // namespace zev::testing
