/*
 * Drives the main city screen through the MainCityTest fixture and checks what it draws, which
 * windows it asks for and in which order its entry popups come. A typical test sets player fields
 * on the facade, opens the screen or calls its steps by hand, advances some frames and compares
 * the window names that TakeRequested hands over. Recorded "enterGame" bridge calls show when an
 * entry was reported. The flags in mainZevUIManager::statics() outlive a single show, so tests
 * that depend on one set it themselves before acting.
 */
#include "api/state_testing.h"
#include "city/main/main_city_testing.h"
#include "engine/transform.h"
#include "protocol/alert_hooks.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/shared_records.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/guide_hooks.h"
#include "ui/ui3d/ui3d_manager.h"
#include "ui/ui3d/zev_ui3d_helper.h"
#include "ui/window_hooks.h"

#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
using Strings = std::vector<std::string>;

// Gives the running total of recorded calls, so a test that expects one more report has to take
// the count beforehand.
size_t EnterGameCalls()
{
    return BridgeRecorder::CallsOf("enterGame").size();
}

// Sets the two flags by which these tests steer the popup chain: isCondition leads a triggered
// gift to the condition gift window, and loginPopup makes a cached gift due for the tomorrow
// window.
Ref<ZevConditionGiftResp> Gift(bool isCondition, bool loginPopup)
{
    auto gift = MakeRef<ZevConditionGiftResp>();
    gift->isConditionGift = isCondition;
    gift->loginPopup = loginPopup;
    return gift;
}
} // namespace

TEST_F(MainCityTest, TheFirstShowFillsThePanelReportsTheEntryAndReleasesTheChainOnceTheCoverFaded)
{
    OpenMain();
    mainZevUIManager* main = Main();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(controller->currentWindow, "ui_win_main");
    EXPECT_EQ(TextOf(main->level), "Lv.35");
    EXPECT_EQ(TextOf(main->vipLevel), "V3");
    EXPECT_EQ(TextOf(main->nickName), "Cao");
    EXPECT_TRUE(main->hideTopWindow);
    // The cover is down once the opening has settled; while this flag is up the chain holds its
    // popups back.
    EXPECT_FALSE(mainZevUIManager::statics().showShadow);
    EXPECT_FALSE(main->isIniting);
    EXPECT_TRUE(main->canSelectWuJiang);
    EXPECT_TRUE(main->hasShowWindow);
    // Has to stop the test on a mismatch, because the next line reads element 0 of the recorded
    // calls.
    ASSERT_EQ(EnterGameCalls(), 1u);
    const BridgeCall call = BridgeRecorder::CallsOf("enterGame")[0];
    ASSERT_GE(call.args.size(), 7u);
    EXPECT_EQ(call.args[0].AsString(), "s3");
    EXPECT_EQ(call.args[1].AsString(), "Luoyang");
    EXPECT_EQ(TakeRequested(), (Strings{"ui_win_main"})); // no popup is due
}

TEST_F(MainCityTest, EachClearReportsTheEntryAgainButOnlyALogoutBringsBackTheActivityJump)
{
    testing::SetPlayerField(*facade, &FacadePlayerFields::ZevHasActivityJump, true);
    OpenMain();
    EXPECT_EQ(TakeRequested(), (Strings{"ui_win_main", "ui_win_activityJumpPublicity"}));
    EXPECT_FALSE(facade->PlayerFields().ZevHasActivityJump);

    struct Case
    {
        bool isLogin;
        bool jumpAgain;
    };
    // A clear without login must keep the jump away although the player's flag is up again; a
    // clear with login must bring it back.
    for (const Case c : {Case{false, false}, Case{true, true}})
    {
        // The previous opening used the flag up. Without raising it again, the case that expects
        // no jump would pass for the wrong reason.
        testing::SetPlayerField(*facade, &FacadePlayerFields::ZevHasActivityJump, true);
        // Taken before the clear, so the check below sees exactly one new report, and sees it
        // before the later steps of the show are called.
        const size_t reported = EnterGameCalls();
        MainCityHooks::clear(c.isLogin);
        EXPECT_TRUE(mainZevUIManager::statics().showShadow);
        // Back to the screen: its show runs anew.
        Main()->ZevDoInitShow(UIManager::Pars(), nullptr);
        StepFrames(2);
        EXPECT_EQ(EnterGameCalls(), reported + 1) << c.isLogin;
        Main()->ZevDoShow3D();
        Main()->ZevDoAfterChangeWindow();
        StepFrames(2);
        const Strings asked = TakeRequested();
        // The emptiness test comes first because back() needs a non-empty list. Only the last
        // request counts, so other windows may come before it.
        EXPECT_EQ(!asked.empty() && asked.back() == "ui_win_activityJumpPublicity", c.jumpAgain) << c.isLogin;
    }
}

TEST_F(MainCityTest, NoEntryPopupOpensWhileTheCoverIsStillFading)
{
    testing::SetPlayerField(*facade, &FacadePlayerFields::ZevHasActivityJump, true);
    OpenMain();
    TakeRequested();
    // The opening spent both the static flag and the player's flag. With both raised again, the
    // cover is the only thing left that can hold the popup back.
    mainZevUIManager::statics().showActivityJump = true;
    testing::SetPlayerField(*facade, &FacadePlayerFields::ZevHasActivityJump, true);
    MainCityHooks::setShowShadow();
    Main()->ZevDoAfterChangeWindow();
    // Five frames is longer than the two that are enough for the popup once the cover is gone, so
    // an empty list here is due to the cover and not to a short wait.
    StepFrames(5);
    EXPECT_TRUE(TakeRequested().empty());
    Main()->ShowShadowFinished();
    StepFrames(2);
    EXPECT_EQ(TakeRequested(), (Strings{"ui_win_activityJumpPublicity"}));
}

// The clock's daily refresh raises the flag through the hook; unbound, the refresh warned at every midnight.
TEST_F(MainCityTest, TheDailyRefreshRaisesTheContinuousLoginRewardFlag)
{
    // Lowered first, so that the check sees the hook raise it and not a value left from earlier.
    mainZevUIManager::statics().ShowContinueRewardFlag = false;
    MainCityHooks::ShowContinueRewardFlag();
    EXPECT_TRUE(mainZevUIManager::statics().ShowContinueRewardFlag);
}

// One pass of the chain per state: which window it asks for, and what it leaves behind.
TEST_F(MainCityTest, TheEntryPopupChainOpensOneWindowPerPassInItsOrder)
{
    struct Case
    {
        const char* what;
        bool dailyFirst;
        bool triggeredCondition;
        bool triggeredPlain;
        bool tomorrowPopup;
        bool tomorrowCached;
        const char* opens;
        bool triggeredLeft;
    };
    // Rows two and four differ only in the trigger: both cache a gift whose loginPopup is false,
    // but the triggered plain gift in row two still opens ui_win_TomorrowGift, while row four asks
    // for nothing.
    const Case cases[] = {
        {"condition gift wins over tomorrow", false, true, false, true, true, "ui_win_conditiongift", false},
        {"triggered plain gift shows tomorrow", false, false, true, false, true, "ui_win_TomorrowGift", false},
        {"tomorrow with login popup", false, false, false, true, true, "ui_win_TomorrowGift", false},
        {"tomorrow without popup or trigger", false, false, false, false, true, "", false},
        {"nothing due", false, false, false, false, false, "", false},
    };
    OpenMain();
    // The screen is opened once and each row reruns the chain on it, so whatever a row depends on
    // must be reset at the top of the loop.
    for (const Case& c : cases)
    {
        TakeRequested();
        // Fresh lists keep the gifts of one row from deciding the window of the next.
        testing::SetPlayerField(*facade, &FacadePlayerFields::trrigerConditions,
                                List<Ref<ZevConditionGiftResp>>::New());
        testing::SetPlayerField(*facade, &FacadePlayerFields::conditionGiftRespsCache,
                                List<Ref<ZevConditionGiftResp>>::New());
        if (c.triggeredCondition)
            testing::AddToPlayerList(*facade, &FacadePlayerFields::trrigerConditions, Gift(true, false));
        if (c.triggeredPlain)
            testing::AddToPlayerList(*facade, &FacadePlayerFields::trrigerConditions, Gift(false, false));
        // Declared outside the branch so that the gift's own flag can be read after the pass.
        Ref<ZevConditionGiftResp> tomorrow;
        if (c.tomorrowCached)
        {
            tomorrow = Gift(false, c.tomorrowPopup);
            testing::AddToPlayerList(*facade, &FacadePlayerFields::conditionGiftRespsCache, tomorrow);
        }
        Main()->ZevDoAfterChangeWindow();
        StepFrames(2);
        const Strings asked = TakeRequested();
        EXPECT_EQ(asked.empty() ? std::string() : asked.back(), std::string(c.opens)) << c.what;
        if (*c.opens)
        {
            // Opening either gift window empties the list of triggered gifts, so the same trigger
            // cannot open a window twice.
            EXPECT_EQ(facade->PlayerFields().trrigerConditions.Count(), 0u) << c.what;
        }
        // Showing the tomorrow window lowers loginPopup on the cached gift itself. This tells most
        // in row three, where the flag starts out true.
        if (tomorrow && std::string(c.opens) == "ui_win_TomorrowGift")
        {
            EXPECT_FALSE(tomorrow->loginPopup) << c.what;
        }
    }
}

TEST_F(MainCityTest, ADailyFirstEntryAsksForTheActivityListAndOpensTheCarnivalOnlyWithEntries)
{
    OpenMain();
    for (const bool withEntries : {true, false})
    {
        TakeRequested();
        // Raised in both rounds, since the pass lowers it before the activity list has even
        // arrived.
        testing::SetPlayerField(*facade, &FacadePlayerFields::ZevGongGaoDailyFirst, true);
        testing::SetPlayerField(*facade, &FacadePlayerFields::conditionGiftRespsCache,
                                List<Ref<ZevConditionGiftResp>>::New());
        testing::AddToPlayerList(*facade, &FacadePlayerFields::conditionGiftRespsCache,
                                 Gift(false, true)); // due once the carnival is passed
        Main()->ZevDoAfterChangeWindow();
        StepFrames(2);
        EXPECT_FALSE(facade->PlayerFields().ZevGongGaoDailyFirst);
        auto reply = MakeRef<TotalDataResp>();
        reply->leftdata = MakeRef<LeftData>();
        if (withEntries)
            reply->leftdata->leftsingledata.Add(MakeRef<LeftSingledata>());
        // The chain waits for this answer: an entry in leftsingledata leads to the carnival, and
        // an empty list lets it go on to the due gift.
        server->Reply<TotalDataResp>("getActivityList", reply);
        StepFrames(3);
        const Strings asked = TakeRequested();
        // The whole list is compared, so the carnival round also proves that the tomorrow window
        // was not asked for in the same pass.
        EXPECT_EQ(asked, withEntries ? Strings{"ui_win_jianianhua"} : Strings{"ui_win_TomorrowGift"}) << withEntries;
    }
}

TEST_F(MainCityTest, TheActivityWindowOpensBeforeTheLimitedShowAndNeitherAgainThisRun)
{
    testing::SetPlayerField(*facade, &FacadePlayerFields::ZevShowMainHuoDong, true);
    testing::SetPlayerField(*facade, &FacadePlayerFields::ZevShowMainWuJiang, true);
    testing::SetPlayerField(*facade, &FacadePlayerFields::ZevShowMainWuJiangName, Text("wujiang_lvbu"));
    OpenMain();
    EXPECT_EQ(TakeRequested(), (Strings{"ui_win_main", "ui_win_huodong"}));
    Main()->ZevdoInit(); // the activity window closed
    EXPECT_EQ(TakeRequested(), (Strings{"ui_win_showlimitwujiang"}));
    Main()->ZevdoInit();
    StepFrames(2);
    EXPECT_TRUE(TakeRequested().empty());
    // A battle's clear does not bring them back.
    mainZevUIManager::clear(false);
    Main()->ZevDoInitShow(UIManager::Pars(), nullptr);
    Main()->ZevDoShow3D();
    StepFrames(3);
    EXPECT_TRUE(TakeRequested().empty());
}

TEST_F(MainCityTest, ANewPlayerSeesTheFirstDialogueBeforeTheEntryStepAndCannotTapGeneralsMeanwhile)
{
    OwnGenerals(1);
    // The expected talker stands in the second place of the formation, so simply taking the first
    // place would fail the check below.
    testing::FoldFormationReply(*facade, [](ZevFormation& formation)
                                { formation.wuJiangs = List<Text>{Text(""), Text("wujiang_caocao")}; });
    std::vector<std::string> keys;
    std::string talker;
    std::function<void()> finish;
    // Keeps the finish callback instead of running it, which holds the dialogue open while the
    // test looks at the locked state.
    GlobalDelegate::debate =
        [&](const Text& key, std::function<void()>, std::function<void()> onFinished, const Text& player, bool)
    {
        keys.push_back(key.str());
        talker = player.str();
        finish = std::move(onFinished);
    };
    OpenMain();
    EXPECT_EQ(keys, (Strings{"FirstMainDialog"}));
    EXPECT_EQ(talker, "wujiang_caocao");
    EXPECT_FALSE(Main()->canSelectWuJiang);
    EXPECT_TRUE(Main()->isIniting);
    // Calling an empty std::function throws, so the test stops here if the dialogue never handed
    // one over.
    ASSERT_TRUE(finish);
    finish();
    EXPECT_TRUE(Main()->canSelectWuJiang);
    EXPECT_FALSE(Main()->isIniting);
}

TEST_F(MainCityTest, AFailedFirstMainDataOffersARetryAndTheShowCompletesOnlyWithAReply)
{
    std::vector<std::function<void()>> retries;
    // Stores the retry callback without calling it, so the screen stays in its failed state until
    // the test chooses to retry.
    AlertHooks::showWarning = [&](const Text&, const Text&, const Text&, std::function<void()> onBack, bool)
    { retries.push_back(std::move(onBack)); };
    // Stale data forces the opening to send syncMainInfo, which gives the test a request to fail.
    facade->MarkMainDataStale();
    redirect = Text("ui_win_main");
    controller->uiManager->ZevTransTo(Current(), Text("ui_win_main"), UIManager::Pars(), false, nullptr);
    ASSERT_TRUE(engine.RunUntil([this] { return server->Open("syncMainInfo") != nullptr; }, DefaultFrameBound));
    server->Fail("syncMainInfo", "-1");
    StepFrames(3);
    mainZevUIManager* main = Main();
    ASSERT_NE(main, nullptr);
    ASSERT_EQ(retries.size(), 1u);
    // After the failure the show is only suspended: no level is drawn, no entry is reported and
    // the controller still counts the window as being shown.
    EXPECT_TRUE(main->isIniting);
    EXPECT_EQ(TextOf(main->level), "");
    EXPECT_EQ(EnterGameCalls(), 0u);
    EXPECT_TRUE(controller->isShowingWindow);

    zev::testing::MarkMainDataSynced(*facade); // the retry's answer
    retries[0]();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(TextOf(main->level), "Lv.35");
    EXPECT_EQ(EnterGameCalls(), 1u);
    EXPECT_EQ(controller->currentWindow, "ui_win_main");
}
} // namespace zev::testing

namespace zev::testing
{
TEST_F(MainCityTest, ClearDestroysTheKeptGeneralModelsOfTheUiLayerAndLeavesTheOtherChildren)
{
    GameObject& layer = engine.CreateObject("ui3d");
    layer.AddComponent<UI3DManager>();
    engine.CreateObject("ui3dHelper").AddComponent<ZevUI3DHelper>();
    // These handles test false once their object is destroyed, so they can be checked safely after
    // the clear.
    std::vector<Handle<GameObject>> models;
    for (const char* name : {"wujiang_caocao", "scene_dljm", "wujiang_liubei"})
    {
        GameObject& child = engine.CreateObject(name);
        child.transform().SetParent(&layer.transform());
        models.emplace_back(child);
    }
    // Lowered so that the check at the end proves that the clear raised it.
    mainZevUIManager::statics().showShadow = false;
    mainZevUIManager::clear(false);
    StepFrames(2);
    // Of the three children, the two whose names start with "wujiang_" are destroyed and
    // "scene_dljm" stays.
    EXPECT_FALSE(models[0]);
    EXPECT_TRUE(models[1]);
    EXPECT_FALSE(models[2]);
    EXPECT_TRUE(mainZevUIManager::statics().wuJiangObjs.empty());
    EXPECT_TRUE(mainZevUIManager::statics().showShadow);
    EXPECT_FALSE(mainZevUIManager::statics().MoveSysNotice);
}
} // namespace zev::testing

namespace zev::testing
{
TEST_F(MainCityTest, ComingBackFromAReplacingPopupShowsTheScreenAnewAndTheChainGoesOnWithTheNextPopup)
{
    testing::SetPlayerField(*facade, &FacadePlayerFields::ZevHasActivityJump, true);
    auto tomorrow = MakeRef<ZevConditionGiftResp>();
    tomorrow->loginPopup = true;
    testing::AddToPlayerList(*facade, &FacadePlayerFields::conditionGiftRespsCache, tomorrow);
    // Records every name asked for and returns the window to open in its place, so the request
    // list shows the original names even where another window opens.
    UIController::checkWindowHook = [this](const Text& name)
    {
        requested.push_back(name.str());
        // A test window stands in for the publicity; the other popups are dropped.
        return name == "ui_win_main" ? name : name == "ui_win_activityJumpPublicity" ? Text("ui_win_a") : Text("");
    };
    controller->uiManager->ZevTransTo(Current(), Text("ui_win_main"), UIManager::Pars(), false, nullptr);
    ASSERT_TRUE(engine.RunUntil([this] { return controller->currentWindow == "ui_win_a"; }, DefaultFrameBound));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(TakeRequested(), (std::vector<std::string>{"ui_win_main", "ui_win_activityJumpPublicity"}));
    const size_t reported = BridgeRecorder::CallsOf("enterGame").size();

    redirect = Text();
    controller->uiManager->ZevReturnBack(Current(), nullptr);
    ASSERT_TRUE(Settle());
    StepFrames(3);
    EXPECT_EQ(controller->currentWindow, "ui_win_main");
    EXPECT_EQ(TextOf(Main()->level), "Lv.35");
    EXPECT_EQ(BridgeRecorder::CallsOf("enterGame").size(), reported); // once per clear, not per show
    // The first pass used up the activity jump, so the pass after the return reaches the next due
    // popup, the cached gift.
    EXPECT_EQ(TakeRequested(), (std::vector<std::string>{"ui_win_TomorrowGift"}));
    EXPECT_FALSE(tomorrow->loginPopup);
}
} // namespace zev::testing

namespace zev::testing
{
TEST_F(MainCityTest, AFestivalOfOneNamePlaysOnlyTheSnowAndASecondNameIsDrawnNowAndThen)
{
    OpenMain();
    mainZevUIManager* main = Main();
    testing::SetPlayerField(*facade, &FacadePlayerFields::ZevNewYearFxsName, List<Text>::New());
    testing::AddToPlayerList(*facade, &FacadePlayerFields::ZevNewYearFxsName, Text("fx_snow"));
    // Repeated because the second effect depends on chance: one show without it would prove
    // little, thirty make it convincing that a single name never reaches redPackageFx.
    for (int i = 0; i < 30; ++i)
        main->ZevDoShowUI();
    EXPECT_EQ(main->snowFx->fxName, "fx_snow");
    EXPECT_EQ(main->redPackageFx->fxName, "");

    testing::AddToPlayerList(*facade, &FacadePlayerFields::ZevNewYearFxsName, Text("fx_red"));
    // Stops at the first show that draws the second name; the bound keeps the loop finite if that
    // never happens.
    for (int i = 0; i < 30 && main->redPackageFx->fxName.empty(); ++i)
        main->ZevDoShowUI();
    EXPECT_EQ(main->redPackageFx->fxName, "fx_red");
}
} // namespace zev::testing

namespace zev::testing
{
TEST_F(MainCityTest, TheDailyReloadRedrawsFromTheNewReplyOrOnFailureFromTheOneItHolds)
{
    OpenMain();
    mainZevUIManager* main = Main();
    // Kept to compare identity later: after the failed reload the screen must still hold this very
    // object, not an equal copy.
    const Ref<ZevMainPBResponse> held = main->resp;
    ASSERT_TRUE(held);
    facade->MarkMainDataStale(); // the reload asks the server
    // Changed from 35 so that a redraw becomes visible; with the same level the label would read
    // alike whether or not the failure path drew it again.
    Player().Level = 36;
    main->ZevAfterReloadValue();
    ASSERT_TRUE(engine.RunUntil([this] { return server->Open("syncMainInfo") != nullptr; }, DefaultFrameBound));
    server->Fail("syncMainInfo", "-1");
    StepFrames(2);
    EXPECT_EQ(main->resp, held);
    EXPECT_EQ(TextOf(main->level), "Lv.36"); // the held reply shares the facade's player record
}

TEST_F(MainCityTest, AfterBeingCoveredTheReturnRunsOnlyTheGuideFollowUpAndNotTheChainAgain)
{
    OpenMain();
    mainZevUIManager* main = Main();
    // Sets fromDisable, by which the next ZevDoAfterChangeWindow knows that it is a return and not
    // a first show.
    main->ZevDoDisable();
    EXPECT_TRUE(main->fromDisable);
    EXPECT_FALSE(main->enableListen);
    testing::SetPlayerField(*facade, &FacadePlayerFields::ZevHasActivityJump, true); // would open if the chain ran
    int guideFollowed = 0;
    GuideHooks::hasNewGuide = [] { return true; };
    WindowHooks::changeWindow = [&](UIManager*) { ++guideFollowed; };
    main->ZevDoAfterChangeWindow();
    StepFrames(2);
    EXPECT_EQ(guideFollowed, 1);
    // The requests were not taken after the opening, so its single entry is still listed; a second
    // name would mean that the chain had run again.
    EXPECT_EQ(TakeRequested(), (std::vector<std::string>{"ui_win_main"}));
}
} // namespace zev::testing
