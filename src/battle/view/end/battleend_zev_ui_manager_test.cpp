/*
 * Drives the end screen of a battle against a scripted server and checks the windows, labels,
 * buttons and outgoing requests that result. A test wraps a start request in a battle record,
 * opens the screen over the home window, waits until the result request is open, answers or fails
 * it, and then settles and inspects the screen. The answer has to come before settling, because
 * the window change waits for it. Hooks write what the screen asks of the rest of the program into
 * fixture members, and star and button checks step frames afterwards, so they depend on the
 * screen's timing constants.
 */
#include "api/api_testing.h"
#include "api/facade_hooks.h"
#include "api/state_testing.h"
#include "api/zev_http_wrapper.h"
#include "battle/combat/battle_end_info.h"
#include "battle/level/level_behaviour.h"
#include "battle/view/end/battle_end_hooks.h"
#include "battle/view/end/battleend_zev_ui_manager.h"
#include "battle/view/end/hurtinfo_zev_ui_manager.h"
#include "battle/view/end/zev_battle_end_item_list.h"
#include "battle/view/end/zev_battle_end_pve_wu_jiang_list.h"
#include "battle/view/end/zev_battleend_lose_window.h"
#include "battle/view/screens/battle_screen_hooks.h"
#include "boot/gen_sdk_helper.h"
#include "boot/zev_battle_loading.h"
#include "engine/bridge/java_bridge.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "protocol/alert_hooks.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/sys_info.h"
#include "ui/ui_testing.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zev::testing
{
namespace
{
using Names = std::vector<std::string>;

// Builds the surroundings the end screen reads: asset mapping, texts, tables, rules, player, zone
// and level. The helpers split a run into record, opening and answer, so that a test can stop
// between the request and its reply.
class CampaignEndScreenTest : public WindowsTest
{
protected:
    // One "key = text" pair stands on each line, and {0} takes the value. An experience gain of 5
    // put into "+{0}" gives the "+5" that the victory test expects.
    static constexpr std::string_view Texts = "battleend_killNum = {0}\n"
                                              "battleend_addNum = +{0}\n"
                                              "level = Lv.{0}\n"
                                              "warning_not_enough_leaveCount = No attempts left\n"
                                              "sure = OK\n";

    void SetUp() override
    {
        WindowsTest::SetUp();
        std::string mapping;
        // The plain test windows and the real battle-end windows live in different folders, so the
        // mapping is built in two loops. Each entry is "name,path" closed by a carriage return and
        // line feed.
        for (const char* name : {"home", "a", "b", "c"})
            mapping += std::string("ui_win_") + name + ",Sources/Product/UI/TestWindows/ui_win_" + name + ".prefab\r\n";
        for (const char* name :
             {"ui_win_battleend", "ui_win_battleend_pvewujiangContent", "ui_win_battleend_itemContent",
              "ui_win_battleend_wujiangContent", "ui_win_battleend_alwaysattackwujiang", "ui_item_loseWuJiang",
              "ui_win_hurtinfo", "ui_item_hurtinfo"})
            mapping += std::string(name) + ",Sources/Product/UI/Windows/" + name + ".prefab\r\n";
        manager->LoadAssetMapping(mapping);
        // Decides which windows may really open. Names on the list pass through unchanged; another
        // name is noted in requested and not handed back, so a test can see that a popup such as
        // ui_win_showwujiang was asked for without having to load it.
        UIController::checkWindowHook = [this](const Text& name)
        {
            const std::string& n = name.str();
            if (n.starts_with("ui_win_battleend") || n.starts_with("ui_item_") || n == "ui_win_home" ||
                n == "ui_win_a" || n == "ui_win_hurtinfo")
                return name;
            requested.push_back(name.str());
            return Text("");
        };
        ShowWindowsRecorded();

        engine.CreateObject("Localization").AddComponent<Localization>();
        // Ignores the path it is asked for and hands out a fresh byte copy of Texts, so the "en"
        // load below reads the fixture's texts. TearDown clears this source again.
        Localization::SetLanguageSource([](std::string_view) -> std::optional<std::vector<uint8_t>>
                                        { return std::vector<uint8_t>(Texts.begin(), Texts.end()); });
        Localization::instance()->LoadLanguage(Text("en"));
        // The initialstar of 4 is what the reveal list must show for wujiang_zhaoyun, so changing
        // this row breaks the victory test's star check.
        const auto root = MakeRoot({{"actor", {{"key", {"wujiang_zhaoyun"}}, {"initialstar", {"4"}}}},
                                    {"wujiangkill", {{"level", {"1"}}, {"needCount", {"30"}}}}});
        UseTableRoot(root);

        facade = &engine.CreateObject("httpWrapper").AddComponent<ZevHttpWrapper>();
        auto scripted = std::make_unique<ScriptedServer>();
        // The raw pointer has to be taken before the move, since the facade owns the server
        // afterwards and scripted is left empty. It may be used only while the facade keeps this
        // transport.
        server = scripted.get();
        facade->SetTransport(std::move(scripted));
        InstallFacadeHooks(); // the composition's binder: the facade's warnings as the program answers them
        zev::testing::ReplaceRules(*facade);
        testing::TakeRulesReply(*facade,
                                [&](ZevSysInfo& rules)
                                {
                                    rules.maxWuJiangLevel = 80;
                                    // Limit for the gift offer after a defeat: a player of level
                                    // 10 gets the offer, while level 20, exactly at the limit,
                                    // does not.
                                    rules.showRechargeBattleLose = 20;
                                });
        testing::FoldPlayerReply(*facade,
                                 [&](ZevPlayerInfo& player)
                                 {
                                     // Level 30 lies above the gift limit of 20, so a defeat in
                                     // the other tests opens no gift window. The gift test lowers
                                     // the level itself.
                                     player.Level = 30;
                                     player.playerId = Text("p1");
                                     player.nickName = Text("Cao");
                                 });
        facade->SetZone(Text("s3"), Text("Luoyang"));
        // Twelve entries give the indices 0 to 11. The week marker test writes to 5, 7, 10 and 11
        // directly, so a shorter list would be indexed past its end.
        for (int32_t i = 0; i < 12; ++i)
            testing::AddToPlayerList(*facade, &FacadePlayerFields::weekActivities, false);
        sdk = &engine.CreateObject("sdk").AddComponent<GenSDKHelper>();
        // Recorded bridge calls are kept outside the fixture and would otherwise carry over into
        // the counts of this test.
        BridgeRecorder::Clear();
        level = &engine.CreateObject("Level").AddComponent<LevelBehaviour>();
        // Counts how often the screen steps the map back to the stage, which it does after a lost
        // campaign stage.
        BattleEndHooks::BackXiaoGuan = [this] { ++backToStage; };
    }
    void TearDown() override
    {
        // The language source and the tables are global to the program, so they are released
        // before the base class takes the engine objects down.
        Localization::SetLanguageSource({});
        DropTables();
        WindowsTest::TearDown();
    }

    void ShowWindowsRecorded()
    {
        // Stores a warning as "content/button" and drops its title and callback. The refused
        // re-fight therefore reads "No attempts left/OK", both halves coming from Texts.
        AlertHooks::showWarning = [this](const Text&, const Text& content, const Text& button, std::function<void()>,
                                         bool) { warnings.push_back(content.str() + "/" + button.str()); };
    }

    // Makes the battle's outcome as the end screen receives it. The type inside start decides
    // which result request is sent, and the counts set here, 2 alive and 7 kills by
    // wujiang_guanyu, come back in the campaign request.
    static std::shared_ptr<BattleEndInfo> Record(Variant start, bool isWin = true, bool skip = false)
    {
        auto record = std::make_shared<BattleEndInfo>();
        record->url = Text("PVEBattle");
        record->isWin = isWin;
        record->bSkip = skip;
        record->info = std::move(start);
        record->alivePlayerCnt = 2;
        PlayerInfoOnBattleEnd line;
        line.name = "wujiang_guanyu";
        line.killCnt = 7;
        record->playerInfo.push_back(line);
        return record;
    }
    // Campaign start request packed the way the battle record carries it. Chapter and stage are
    // copied into the result request, and the chapter also decides which week marker applies.
    static Variant Stage(int32_t chapter, int32_t stage)
    {
        auto start = MakeRef<ZevStartPVEPB>();
        start->daguanID = chapter;
        start->xiaoguanID = stage;
        return Variant::Shared(start);
    }

    /// Opens the screen over the home window as the battle screen does; returns it once its change ran, or,
    /// without settling, once it sent its request.
    battleendZevUIManager* Open(std::shared_ptr<BattleEndInfo> record, bool settle = true)
    {
        // Taken before the window opens, so that the wait below ends on a new request and not on
        // one left from an earlier pass of a loop.
        const size_t sent = server->sent.size();
        controller->uiManager->ZevShowWindow(Current(), Text("ui_win_battleend"),
                                             BattleEndManager::EndPars(std::move(record), 42, {}), false, nullptr);
        // EXPECT is used here because the ASSERT macros return without a value and so cannot stand
        // in a function that returns a pointer. Callers check the returned screen with ASSERT_TRUE
        // instead.
        if (settle)
            EXPECT_TRUE(Settle());
        else
            EXPECT_TRUE(engine.RunUntil([this, sent] { return server->sent.size() > sent; },
                                        DefaultFrameBound)); // waits for the answer
        if (!settle)                                         // still in its change
            return dynamic_cast<battleendZevUIManager*>(controller->changeWindow.Get());
        // Once the change has run, the window is a child of the controller and is found by name.
        // If it never opened, the result is null.
        GameObject* object = controller->FindChild("ui_win_battleend");
        return object ? object->GetComponent<battleendZevUIManager>() : nullptr;
    }

    /// A reply to the open "PVEBattleEnd" carrying the answer.
    void AnswerStage(Ref<ZevBattleEndResp> resp)
    {
        // The stage's answer sits two levels down, reply to battleEndResp to resp. Callers first
        // run the engine until the server reports "PVEBattleEnd" as open, since a reply needs a
        // request to go to.
        auto reply = MakeRef<ZevPVEBattleResp>();
        reply->battleEndResp = MakeRef<ZevBattleEndRespExt>();
        reply->battleEndResp->resp = std::move(resp);
        server->Reply<ZevPVEBattleResp>("PVEBattleEnd", reply);
    }

    // Builds a won answer. No gold gain is set, so the gold label and icon stay hidden, while the
    // 5 experience points show. Drops keep the order given, and a name may appear twice.
    static Ref<ZevBattleEndResp> Victory(int32_t star, std::vector<std::string> drops, int32_t generals)
    {
        auto resp = MakeRef<ZevBattleEndResp>();
        resp->isWin = true;
        resp->star = star;
        resp->playerExpAdd = 5;
        // The re-fight button passes this value to the power check, where the test expects to see
        // 6 again.
        resp->needPower = 6;
        resp->leaveCount = 2;
        for (const std::string& name : drops)
        {
            auto item = MakeRef<BattleDropItem>();
            item->name = Text(name);
            item->count = 1;
            resp->items.Add(item);
        }
        for (int32_t i = 0; i < generals; ++i)
        {
            auto w = MakeRef<ZevBattleEndWuJiang>();
            w->name = Text("wujiang_g" + std::to_string(i));
            // Equal old and new levels mean that these generals gained no level in the battle.
            w->oldLevel = w->newLevel = 10;
            w->addNum = -1;
            resp->wuJiangs.Add(w);
        }
        return resp;
    }

    // Counts thirty frames to a second and rounds up, so 1.05 s becomes 31.5 and then 32 frames, a
    // little more than was asked for. Checks placed close before an event have to allow for that.
    void RunFor(float seconds) { StepFrames(static_cast<int32_t>(std::ceil(seconds * 30))); }

    // An empty handle counts as hidden, so the button and star helpers need no check of their own.
    static bool Active(const Handle<GameObject>& o) { return o && o->activeSelf(); }
    // Gives the three buttons in fixed order, re-fight, confirm, statistics, with "-" in the place
    // of a hidden one. One comparison thus covers both what is shown and what is not.
    static Names Buttons(const battleendZevUIManager& screen)
    {
        Names shown;
        for (const auto* b : {&screen.refightBtn, &screen.sureBtn, &screen.hurtInfoBtn})
            shown.push_back(Active(*b) ? (*b)->name : "-");
        return shown;
    }
    static int32_t StarsShown(const battleendZevUIManager& screen)
    {
        int32_t n = 0;
        for (const Handle<GameObject>& star : screen.stars)
            n += Active(star) ? 1 : 0;
        return n;
    }

    ZevHttpWrapper* facade = nullptr;
    // Owned by the facade, not by the fixture.
    ScriptedServer* server = nullptr;
    GenSDKHelper* sdk = nullptr;
    LevelBehaviour* level = nullptr;
    // Windows the screen asked for outside the allowed names, in the order of asking. A loop over
    // several cases must clear it between passes.
    Names requested;
    Names warnings;
    int32_t backToStage = 0;
};
} // namespace

// Four start types are opened in turn and each must add exactly one request. The campaign case has
// to stay first, because the detailed checks at the end read the first message sent.
TEST_F(CampaignEndScreenTest, EachStartRequestSendsItsModesResultRequest)
{
    auto lieZhuan = MakeRef<ZevStartLieZhuanReq>();
    lieZhuan->wuJiangName = Text("wujiang_zhaoyun");
    lieZhuan->xiaoguanId = 3;
    auto qunXiong = MakeRef<ZevStartQunXiongReq>();
    qunXiong->daGuanId = 2;
    qunXiong->xiaoGuanId = 4;
    auto global = MakeRef<ZevStartGlobalPVEPB>();
    global->activityID = 9;
    global->levelID = 5;
    struct Case
    {
        Variant start;
        const char* request;
    };
    for (const Case& c :
         {Case{Stage(3, 4), "PVEBattleEnd"}, Case{Variant::Shared(lieZhuan), "LieZhuanBattleEnd"},
          Case{Variant::Shared(qunXiong), "QunXiongBattleEnd"}, Case{Variant::Shared(global), "endGeneralBattle"}})
    {
        SCOPED_TRACE(c.request);
        const size_t before = server->sent.size();
        // Opened without settling: the change cannot finish while the request is unanswered, and
        // the request is what this pass looks at.
        Open(Record(c.start), false);
        ASSERT_EQ(server->sent.size(), before + 1);
        EXPECT_EQ(server->sent.back()->url.str(), c.request);
        // A refusal is enough to let the window change finish, so no answer has to be made for
        // each mode. Going home afterwards gives the next pass the same starting point.
        server->Fail(c.request, "refused");
        ASSERT_TRUE(Settle());
        controller->uiManager->ZevReturnHome(Current(), nullptr);
        ASSERT_TRUE(Settle());
    }
    // The static cast is valid because the first case is the campaign stage, whose message has
    // this type. With the cases reordered it would read another type's memory.
    const auto* pve = static_cast<const ZevPVEBattleEndReq*>(server->sent[0]->message.get());
    EXPECT_EQ(pve->daguanID, 3);
    EXPECT_EQ(pve->xiaoguanID, 4);
    EXPECT_TRUE(pve->isWin);
    EXPECT_EQ(pve->activePlayerCount, 2);
    // The 42 seconds are not part of the record; they travel as the second window parameter that
    // Open passes.
    EXPECT_EQ(pve->duration, 42);
    ASSERT_EQ(pve->killItems.Count(), 1u);
    EXPECT_EQ(pve->killItems[0]->wuJiang.str(), "wujiang_guanyu");
    EXPECT_EQ(pve->killItems[0]->killCount, 7);
    EXPECT_EQ(BridgeRecorder::CallsOf("submitPVEMission").size(), 1u); // only the campaign stage reports
}

TEST_F(CampaignEndScreenTest, ASkippedBattleSendsNothingShowsTheDefeatAndStillReportsTheStage)
{
    // The record says won and skipped at once, which shows that skipping takes precedence: the
    // defeat window appears although isWin is true.
    battleendZevUIManager* screen = Open(Record(Stage(1, 2), true, true));
    ASSERT_TRUE(screen);
    EXPECT_TRUE(server->sent.empty());
    EXPECT_EQ(BridgeRecorder::CallsOf("submitPVEMission").size(), 1u);
    EXPECT_FALSE(Active(screen->winWindow));
    ASSERT_TRUE(screen->loseWindow);
    EXPECT_TRUE(screen->loseWindow->gameObject().activeSelf());
    EXPECT_EQ(backToStage, 1); // a lost campaign stage steps the map back

    // Another request type without a result request shows the record's own outcome.
    controller->uiManager->ZevReturnHome(Current(), nullptr);
    Settle();
    // A start type with no result request of its own, in a battle that was not skipped. The
    // record's isWin then decides, so the win window shows, again with nothing sent.
    battleendZevUIManager* other = Open(Record(Variant::Shared(MakeRef<ZevStartHengSaoReq>()), true));
    ASSERT_TRUE(other);
    EXPECT_TRUE(server->sent.empty());
    EXPECT_TRUE(Active(other->winWindow));
}

TEST_F(CampaignEndScreenTest, AVictoryShowsGainsDropsCentredGeneralsTheRevealThenStarsAndButtons)
{
    // With no generals owned, the first wujiang_zhaoyun among the drops counts as new.
    facade->State().wuJCache->wuJiangs = List<Ref<WuJiangBase>>::New();
    battleendZevUIManager* screen = nullptr;
    // Opened directly instead of through Open, because the answer has to be given between the
    // request and the settling.
    controller->uiManager->ZevShowWindow(Current(), Text("ui_win_battleend"),
                                         BattleEndManager::EndPars(Record(Stage(1, 2)), 42, {}), false, nullptr);
    ASSERT_TRUE(engine.RunUntil([this] { return server->Open("PVEBattleEnd") != nullptr; }, DefaultFrameBound));
    // Two stars, three drops with one general twice, and three generals who fought. These numbers
    // drive the checks that follow.
    AnswerStage(Victory(2, {"wujiang_zhaoyun", "soul_x", "wujiang_zhaoyun"}, 3));
    ASSERT_TRUE(Settle());
    screen = Window<battleendZevUIManager>("ui_win_battleend");
    ASSERT_TRUE(screen);

    EXPECT_TRUE(Active(screen->winWindow));
    EXPECT_EQ(BattleScreenStatics::star, 2); // kept for a retry's automatic release
    // Victory sets no gold gain, and a gain of zero hides both label and icon instead of showing
    // "+0".
    EXPECT_FALSE(screen->goldAdd->gameObject().activeSelf());
    EXPECT_FALSE(Active(screen->goldIcon));
    EXPECT_EQ(screen->expAdd->text(), "+5");
    ASSERT_TRUE(screen->wujiangList && screen->wujiangList->grid);
    // The grid is shifted by the number of generals so that they stand centred; three of them put
    // it at x = -100.
    EXPECT_FLOAT_EQ(screen->wujiangList->grid->transform().localPosition().x, -100);
    ASSERT_GE(screen->itemList->dataValues.Count(), 3u);
    EXPECT_EQ(screen->itemList->dataValues[1]->name.str(), "soul_x");

    // The reveal popup is not among the allowed names, so the request for it ends up here.
    ASSERT_EQ(requested, (Names{"ui_win_showwujiang"}));
    EXPECT_TRUE(screen->showWuJiang);
    // RevealList leaves out soul_x and keeps the order of the rest, so three drops give two
    // entries. The owned names are passed in, which lets both cases be tried on the same answer.
    const ZevShowWuJiangItems reveal =
        battleendZevUIManager::RevealList(screen->battleEndRespInfo->items, List<Text>::New());
    ASSERT_EQ(reveal.size(), 2u);
    EXPECT_TRUE(reveal[0].isNew);
    EXPECT_FALSE(reveal[1].isNew); // the same general twice is new once
    EXPECT_EQ(reveal[0].star, 4);
    auto owned = List<Text>::New();
    owned.Add(Text("wujiang_zhaoyun"));
    EXPECT_FALSE(battleendZevUIManager::RevealList(screen->battleEndRespInfo->items, owned)[0].isNew);

    // Stars from 1 s on, 0.3 s each; the buttons 1 s after the last star.
    EXPECT_EQ(StarsShown(*screen), 0);
    EXPECT_EQ(Buttons(*screen), (Names{"-", "-", "-"}));
    // The first star starts at 1 s and the second at 1.3 s, so just past 1.05 s one star is out.
    RunFor(1.05f);
    EXPECT_EQ(StarsShown(*screen), 1);
    // About 1.67 s have passed. Both stars are done at 1 + 2 × 0.3 = 1.6 s, so the first is back
    // at its normal size, but the buttons are not due before 2.6 s.
    RunFor(0.6f);
    EXPECT_EQ(StarsShown(*screen), 2);
    EXPECT_EQ(screen->stars[0]->transform().localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(Buttons(*screen), (Names{"-", "-", "-"}));
    // Brings the time to about 2.67 s, just past the 2.6 s at which the buttons appear. The margin
    // is two frames, so a change to a star or button delay has to be followed here.
    RunFor(1.0f);
    EXPECT_EQ(Buttons(*screen), (Names{"reFight", "Sure", "HurtInfoBtn"}));
    EXPECT_EQ(StarsShown(*screen), 2);
}

TEST_F(CampaignEndScreenTest, MoreThanThreeStarsShowThreeAndZeroStarsShowNone)
{
    // Pairs of stars in the answer and stars on screen. The window has three star objects, so 5
    // must be cut to 3.
    for (const auto& [star, shown] : std::vector<std::pair<int32_t, int32_t>>{{5, 3}, {0, 0}})
    {
        SCOPED_TRACE(star);
        controller->uiManager->ZevShowWindow(Current(), Text("ui_win_battleend"),
                                             BattleEndManager::EndPars(Record(Stage(1, 2)), 42, {}), false, nullptr);
        ASSERT_TRUE(engine.RunUntil([this] { return server->Open("PVEBattleEnd") != nullptr; }, DefaultFrameBound));
        AnswerStage(Victory(star, {}, 1));
        ASSERT_TRUE(Settle());
        battleendZevUIManager* screen = Window<battleendZevUIManager>("ui_win_battleend");
        ASSERT_TRUE(screen);
        // Three stars need 1 + 3 × 0.3 + 1 = 2.9 s until the buttons show, so 4 s cover both
        // cases. With zero stars the buttons must still come, or the player could not leave.
        RunFor(4);
        EXPECT_EQ(StarsShown(*screen), shown);
        EXPECT_EQ(Buttons(*screen), (Names{"reFight", "Sure", "HurtInfoBtn"}));
        controller->uiManager->ZevReturnHome(Current(), nullptr);
        Settle();
    }
}

TEST_F(CampaignEndScreenTest, TheOpeningBattleShowsThreeStarsAndOnlyConfirmWithoutARequest)
{
    // Set on the level before the screen opens, this turns the campaign stage into the opening
    // battle, which takes its three stars without asking the server.
    level->specId = 3;
    battleendZevUIManager* screen = Open(Record(Stage(1, 1)));
    ASSERT_TRUE(screen);
    EXPECT_TRUE(server->sent.empty());
    // Confirm is there as soon as the change has run and does not wait for the stars.
    EXPECT_EQ(Buttons(*screen), (Names{"-", "Sure", "-"}));
    // The whole group around the experience icon is hidden, so the check goes to the icon's
    // parent.
    EXPECT_FALSE(screen->expIcon->transform().parent()->gameObject().activeSelf());
    // The third star is finished at 1 + 3 × 0.3 = 1.9 s, well inside this span.
    RunFor(2.5f);
    EXPECT_EQ(StarsShown(*screen), 3);
    EXPECT_EQ(Buttons(*screen), (Names{"-", "Sure", "-"}));
}

TEST_F(CampaignEndScreenTest, TheWeekMarkersFollowTheStagesDifficulty)
{
    struct Case
    {
        int32_t chapter;
        int32_t activity;
    };
    // Chapters 5, 105 and 205 belong to three difficulties, and each looks at its own weekly flag:
    // 5, 10 and 11.
    for (const Case c : {Case{5, 5}, Case{105, 10}, Case{205, 11}})
    {
        SCOPED_TRACE(c.chapter);
        // Turns on exactly one flag and clears the others, so a marker that followed the wrong
        // index would stay hidden and fail the check.
        for (size_t i = 0; i < facade->PlayerFields().weekActivities.Count(); ++i)
            (*facade->PlayerFields().weekActivities)[i] = static_cast<int32_t>(i) == c.activity;
        // The markers are read while the request is still open, which shows that they do not
        // depend on the server's answer.
        battleendZevUIManager* screen = Open(Record(Stage(c.chapter, 1)), false);
        ASSERT_TRUE(screen);
        EXPECT_TRUE(Active(screen->activityObj));
        EXPECT_FALSE(Active(screen->soulWeekActivity));
        server->Fail("PVEBattleEnd", "refused");
        ASSERT_TRUE(Settle());
        controller->uiManager->ZevReturnHome(Current(), nullptr);
        ASSERT_TRUE(Settle());
    }
    (*facade->PlayerFields().weekActivities)[7] = true;
    (*facade->PlayerFields().weekActivities)[11] = false;
    // The last pass left flag 11 on, so it was cleared and flag 7 set. For the same chapter 205
    // the soul marker now shows in place of the activity marker.
    battleendZevUIManager* screen = Open(Record(Stage(205, 1)), false);
    ASSERT_TRUE(screen);
    EXPECT_FALSE(Active(screen->activityObj));
    EXPECT_TRUE(Active(screen->soulWeekActivity));
}

TEST_F(CampaignEndScreenTest, ADefeatBelowTheRechargeLevelOffersAGift)
{
    struct Case
    {
        int32_t level;
        bool firstGiftTaken;
        Names opened;
    };
    // Level 10 is under the limit of 20: the first-pay gift is offered while it is untaken, the
    // accumulated one after that. Level 20 gets no offer.
    for (const Case& c :
         {Case{10, false, {"ui_win_firstpaygift"}}, Case{10, true, {"ui_win_LuaUIAccumulate"}}, Case{20, false, {}}})
    {
        SCOPED_TRACE(c.level);
        // The hook keeps adding to this list, and each case compares the whole of it.
        requested.clear();
        testing::FoldPlayerReply(*facade, [&](ZevPlayerInfo& player) { player.Level = c.level; });
        auto firstPay = MakeRef<ZevFirstPayGiftResp>();
        // Status 2 marks the first gift as taken and 0 as still open, which is what chooses
        // between the two windows.
        firstPay->ReceivedStatus = c.firstGiftTaken ? 2 : 0;
        facade->State().payCache->ZevUpdateFirstPayGift(firstPay);
        controller->uiManager->ZevShowWindow(Current(), Text("ui_win_battleend"),
                                             BattleEndManager::EndPars(Record(Stage(1, 2), false), 42, {}), false,
                                             nullptr);
        ASSERT_TRUE(engine.RunUntil([this] { return server->Open("PVEBattleEnd") != nullptr; }, DefaultFrameBound));
        // Left at its defaults, the answer is a defeat; the tests that want a win set isWin
        // through Victory.
        auto lost = MakeRef<ZevBattleEndResp>();
        AnswerStage(lost);
        ASSERT_TRUE(Settle());
        EXPECT_EQ(requested, c.opened);
        controller->uiManager->ZevReturnHome(Current(), nullptr);
        Settle();
    }
    // One step back for each of the three defeats, whether or not a gift was offered.
    EXPECT_EQ(backToStage, 3);
}

TEST_F(CampaignEndScreenTest, AFailedResultRequestStillOffersConfirmAndStatistics)
{
    controller->uiManager->ZevShowWindow(Current(), Text("ui_win_battleend"),
                                         BattleEndManager::EndPars(Record(Stage(1, 2)), 42, {}), false, nullptr);
    ASSERT_TRUE(engine.RunUntil([this] { return server->Open("PVEBattleEnd") != nullptr; }, DefaultFrameBound));
    // A refusal in place of an answer: the screen must stay open and leave the player a way out.
    server->Fail("PVEBattleEnd", "server down");
    ASSERT_TRUE(Settle());
    battleendZevUIManager* screen = Window<battleendZevUIManager>("ui_win_battleend");
    ASSERT_TRUE(screen);
    EXPECT_EQ(controller->currentWindow.str(), "ui_win_battleend");
    // Re-fight is missing because the power and attempts it checks come from the answer, and none
    // arrived. Win and defeat windows both stay hidden for lack of a result.
    EXPECT_EQ(Buttons(*screen), (Names{"-", "Sure", "HurtInfoBtn"}));
    EXPECT_FALSE(Active(screen->winWindow));
    EXPECT_FALSE(screen->loseWindow->gameObject().activeSelf());
}

TEST_F(CampaignEndScreenTest, ReFightChecksPowerAndAttemptsThenRestartsTheStage)
{
    controller->uiManager->ZevShowWindow(Current(), Text("ui_win_battleend"),
                                         BattleEndManager::EndPars(Record(Stage(1, 2)), 42, {}), false, nullptr);
    ASSERT_TRUE(engine.RunUntil([this] { return server->Open("PVEBattleEnd") != nullptr; }, DefaultFrameBound));
    AnswerStage(Victory(1, {}, 1));
    ASSERT_TRUE(Settle());
    battleendZevUIManager* screen = Window<battleendZevUIManager>("ui_win_battleend");
    ASSERT_TRUE(screen);

    std::vector<int32_t> checked;
    bool enoughPower = false;
    // Records the power asked for and answers with enoughPower. The variable is captured by
    // reference, so flipping it below changes the answer without a new hook.
    BattleEndHooks::checkPower = [&](int32_t need)
    {
        checked.push_back(need);
        return enoughPower;
    };
    // Power is checked first. A refusal ends the click there, without a warning from the screen.
    screen->OnreFightZevClick(Variant());
    EXPECT_EQ(checked, (std::vector<int32_t>{6}));
    EXPECT_TRUE(warnings.empty());

    enoughPower = true;
    // With power granted, the attempts are looked at next; zero of them gives the warning and
    // leaves the window open.
    screen->battleEndRespInfo->leaveCount = 0;
    screen->OnreFightZevClick(Variant());
    EXPECT_EQ(warnings, (Names{"No attempts left/OK"}));
    EXPECT_EQ(controller->currentWindow.str(), "ui_win_battleend");

    screen->battleEndRespInfo->leaveCount = 2;
    // Copied before the click, because the screen is left when the stage starts and should not be
    // read afterwards.
    const Variant started = screen->info->info;
    screen->OnreFightZevClick(Variant()); // no loading screen here: the stage starts at once
    ASSERT_TRUE(Settle());
    EXPECT_EQ(level->url.str(), "PVEBattle");
    // Compares the shared objects themselves: the re-fight hands on the same start request, not an
    // equal one.
    EXPECT_EQ(level->info.AsShared<ZevStartPVEPB>(), started.AsShared<ZevStartPVEPB>());
    EXPECT_EQ(controller->currentWindow.str(), "ui_win_home");
}
TEST_F(CampaignEndScreenTest, TheStatisticsButtonOpensTheStatisticsWithTheBattlesRecords)
{
    auto record = MakeRef<ZevHurtRecord>();
    auto item = MakeRef<ZevHurtRecordItem>();
    item->wuJiangName = Text("wujiang_guanyu");
    item->hurt = 900;
    record->myHurts.Add(item);
    auto records = List<Ref<ZevHurtRecord>>::New();
    records.Add(record);
    // The damage records go in as the third window parameter, which the other tests leave empty.
    controller->uiManager->ZevShowWindow(Current(), Text("ui_win_battleend"),
                                         BattleEndManager::EndPars(Record(Stage(1, 2)), 42, records), false, nullptr);
    ASSERT_TRUE(engine.RunUntil([this] { return server->Open("PVEBattleEnd") != nullptr; }, DefaultFrameBound));
    // Refusing the request is the shorter way here, since the statistics button is offered even
    // without a result.
    server->Fail("PVEBattleEnd", "server down");
    ASSERT_TRUE(Settle());
    battleendZevUIManager* screen = Window<battleendZevUIManager>("ui_win_battleend");
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->hurtRecords.Count(), 1u);

    // The button itself is passed as the sender, as a real click would do.
    screen->OnHurtInfoBtnZevClick(Variant(Handle<GameObject>(*screen->hurtInfoBtn)));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(controller->currentWindow.str(), "ui_win_hurtinfo");
    auto* statistics = Window<hurtinfoZevUIManager>("ui_win_hurtinfo");
    ASSERT_TRUE(statistics);
    ASSERT_EQ(statistics->hurtRecords.Count(), 1u);
    // The statistics window starts on the very record that was handed to the end screen.
    EXPECT_EQ(statistics->curRecord, record);
}
} // namespace zev::testing
