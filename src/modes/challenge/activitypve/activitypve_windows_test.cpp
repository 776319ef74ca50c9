// The activity PVE windows from their packed templates: the featured generals and the chosen one's stage chain,
// the stage locks, the challenge and sweep refusals in their order, the ticket's confirmation, the time left
// counted down by the facade's clock, and the stage detail with its head cells and the fight it asks for.

#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "generals/cards/wu_jiang_item.h"
#include "modes/challenge/activitypve/activity_guan_qia_item.h"
#include "modes/challenge/activitypve/activity_pve_zev_ui_manager.h"
#include "modes/challenge/activitypve/activityxiaoguandetail_zev_ui_manager.h"
#include "modes/challenge/challenge_testing.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/shared_records.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
using Main = ActivityPveZevUIManager;
using ActivitypveWindowsDetail = activityxiaoguandetailZevUIManager;

constexpr const char* Ticket = "item_ticket";

// Refreshes the facade's clock once per frame. It never ends by itself, so whoever starts it must
// stop it, and the facade has to outlive it.
Routine FacadeClock(ZevHttpWrapper* facade)
{
    for (;;)
    {
        co_await NextFrame();
        facade->RefreshTimePass();
    }
}

class ActivityPveWindowTest : public ChallengeTest
{
protected:
    ActivityPveWindowTest()
    {
        // Added in the constructor because the base SetUp, which runs later, must already find
        // these templates in the mapping.
        for (const char* name : {"ui_win_ActivityPve", "ui_item_Activitywujiang", "ui_item_Activtyxiaoguan",
                                 "ui_win_activityxiaoguandetail"})
            extraMapping += std::string(name) + ",Sources/Product/UI/Challenge/" + name + ".prefab\r\n";
    }

    void SetUp() override
    {
        ChallengeTest::SetUp();
        // The source has to be in place before LoadLanguage reads from it.
        Localization::SetLanguageSource(
            [](std::string_view) -> std::optional<std::vector<uint8_t>>
            {
                // Two keys differ just in the case of their first letter: UnLockLevel is the toast
                // of a refused challenge, unlockLevel the label on a locked cell. Their texts
                // differ so that a mix-up shows.
                const std::string text = "UnLockLevel = level {0} first\n"
                                         "unlockLevel = opens at level {0}\n"
                                         "activityPveLocked = locked\n"
                                         "Snowman_TimeOut = over\n"
                                         "activityPveLeaveCountNotEnough = no attempts\n"
                                         "activityPveFightTips = no ticket\n"
                                         "activityPveFightCostMatTip = spend a ticket of {0}?\n"
                                         "activityPveLockedSaoDang = pass it first\n"
                                         "activityPveDifficult_2 = Hard\n"
                                         "activityPve_leaveTime = {0}{1}\n"
                                         "day = day\n"
                                         "tip = Note\n"
                                         "tiaozhan = Fight\n";
                return std::vector<uint8_t>(text.begin(), text.end());
            });
        if (Localization* texts = Localization::instance())
            texts->LoadLanguage(Text("en"));
        // Gives the generals the titles that the detail window prints in place of their keys;
        // wujiang_a becomes "Guan".
        auto root = MakeRoot(
            {{"actor",
              {{"actorName", {"wujiang_a", "wujiang_b", "wujiang_c"}}, {"title", {"Guan", "Zhang", "Zhao"}}}}});
        UseTableRoot(root);
        // The earlier hook is kept by value and still answers for every window not named here.
        auto previous = UIController::checkWindowHook;
        UIController::checkWindowHook = [this, previous](const Text& name)
        {
            const std::string& n = name.str();
            if (n == "ui_win_ActivityPve" || n == "ui_item_Activitywujiang" || n == "ui_item_Activtyxiaoguan")
                return name;
            // The request is noted in either case, but the empty name keeps the window from
            // opening unless openDetail is set. Most tests just need to know that it was asked
            // for.
            if (n == "ui_win_activityxiaoguandetail")
            {
                requested.push_back(n);
                return openDetail ? name : Text("");
            }
            return previous(name);
        };
        // Lies between the unlock levels used below, 1 and 30, so the level alone locks the third
        // stage.
        Player().Level = 20;
        reply = MakeRef<ActivityPveInitResp>();
        for (const char* general : {"wujiang_a", "wujiang_b"})
        {
            auto summon = MakeRef<ActivtySummon>();
            summon->wujiangName = Text(general);
            summon->guanQiaName = Text(std::string("trial of ") + general);
            reply->wuJiangs.Add(summon);
        }
        reply->leaveCount = 3;
        reply->totalCount = 5;
        reply->useMaterial = Text(Ticket);
        // In milliseconds: 86,400,000 for one day, 7,200,000 for two hours, 180,000 for three
        // minutes and 4,000 for four seconds, which reads "1 day 02:03:04".
        reply->leaveTime = 93'784'000;
        reply->detail = MakeRef<ActivityItem>();
        reply->detail->wuJiang = Text("wujiang_a");
        // Builds the chain 1, 2, 3, with 0 as the third stage's next id to end it. The first is
        // passed, the second is open because of that, and the third asks for level 30. Each has
        // two of three attempts left.
        for (int32_t id : {1, 2, 3})
        {
            auto stage = MakeRef<ActivityXiaoGuan>();
            stage->guanqiaId = id;
            stage->wuJiang = Text("wujiang_a");
            stage->difficulty = id;
            stage->nextGuanQiaId = id < 3 ? id + 1 : 0;
            stage->isPassed = id == 1;
            stage->unlockLevel = id == 3 ? 30 : 1;
            stage->xiaoguanLeaveCount = 2;
            stage->xiaoguanCount = 3;
            stage->dropItems.Add(Text("money_silver"));
            stage->dropItems.Add(Text("wujiang_a"));
            stage->guanQiaDescription = Text(std::string("stage ") + std::to_string(id));
            reply->detail->xiaoGuans.Add(stage);
        }
    }

    void TearDown() override
    {
        DropTables();
        ChallengeTest::TearDown();
    }

    /// The main window, opened on the server's reply.
    Main* OpenMain()
    {
        controller->ShowWindow(Current(), Text("ui_win_ActivityPve"), {}, false, nullptr);
        // The request goes out some frames after the window is asked for, so the engine is stepped
        // until the server sees it. If it never does, the null result stops the caller at its
        // ASSERT_NE.
        if (!engine.RunUntil([this] { return server->Open("ActivityPveDetail") != nullptr; }, 200))
        {
            ADD_FAILURE() << "no request; current " << controller->currentWindow.str();
            return nullptr;
        }
        server->Reply("ActivityPveDetail", reply);
        AnswerReloads();
        Settle();
        return Window<Main>("ui_win_ActivityPve");
    }

    // Goes through the cache's own update instead of writing the list, so a count of 0 is handled
    // as the bag handles an emptied stack.
    void HoldTickets(int32_t count)
    {
        auto item = MakeRef<ZevPackageItemInfo>();
        item->itemId = Text(Ticket);
        item->count = count;
        facade->State().wuJCache->ZevUpdatePackageItem(item);
    }

    ActivityXiaoGuan& Stage(size_t i) const { return *reply->detail->xiaoGuans[i]; }

    // Skips inactive rows, since a list may keep unused ones. The pointers are raw, so fetch them
    // again after a redraw, as the lock test does.
    std::vector<ActivityGuanQiaItem*> Cells(Main& main) const
    {
        std::vector<ActivityGuanQiaItem*> cells;
        for (const Handle<GameObject>& row : main.xiaoGuanList->ZevItems())
            if (row && row->activeSelf())
                if (auto* cell = row->GetComponent<ActivityGuanQiaItem>())
                    cells.push_back(cell);
        return cells;
    }

    // Reads whether the button can be hit, not how it looks. A missing button or collider counts
    // as disabled.
    static bool Enabled(const Handle<GameObject>& button)
    {
        const auto* collider = button ? button->GetComponent<ui::BoxCollider>() : nullptr;
        return collider && collider->enabled();
    }

    // The placeholder tells a label that was never bound from one that is bound but empty.
    static std::string TextOf(const Handle<ui::Label>& label) { return label ? label->text() : "<none>"; }

    Ref<ActivityPveInitResp> reply;
    bool openDetail = false;
};

TEST_F(ActivityPveWindowTest, AFreshWindowChoosesTheFirstGeneralAndShowsHisStageChain)
{
    HoldTickets(4);
    Main* main = OpenMain();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->wujiangName->wujiangName.str(), "wujiang_a");
    EXPECT_EQ(TextOf(main->wuJiangName), "trial of wujiang_a");
    EXPECT_EQ(TextOf(main->leaveCount), "3");
    EXPECT_EQ(TextOf(main->ticketCount), "4");
    EXPECT_EQ(TextOf(main->huodongDesp), "stage 1");
    EXPECT_EQ(TextOf(main->leaveTime), "1 day 02:03:04");
    EXPECT_FALSE(main->emptyObj->activeSelf());

    const auto cells = Cells(*main);
    ASSERT_EQ(cells.size(), 3u);
    // The chain's first stage has no stage before it; the second follows a passed one; the third is above the
    // player's level.
    EXPECT_TRUE(cells[0]->countRoot->activeSelf());
    EXPECT_EQ(TextOf(cells[0]->leaveCount), "2");
    EXPECT_EQ(TextOf(cells[0]->totalCount), "3");
    EXPECT_TRUE(Enabled(cells[0]->tiaozhanBtn));
    EXPECT_TRUE(Enabled(cells[0]->saodangBtn)) << "passed, with attempts";
    EXPECT_TRUE(Enabled(cells[1]->tiaozhanBtn));
    EXPECT_FALSE(Enabled(cells[1]->saodangBtn)) << "not passed yet";
    EXPECT_FALSE(cells[2]->countRoot->activeSelf());
    EXPECT_EQ(TextOf(cells[2]->unlockLevel), "opens at level 30");
    EXPECT_FALSE(Enabled(cells[2]->tiaozhanBtn));
}

TEST_F(ActivityPveWindowTest, AStageAfterAnUnpassedOneIsLockedAndTheTimeOutLocksThemAll)
{
    Stage(0).isPassed = false;
    Main* main = OpenMain();
    ASSERT_NE(main, nullptr);
    auto cells = Cells(*main);
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_TRUE(cells[0]->countRoot->activeSelf()) << "the first stage never waits for another";
    EXPECT_FALSE(cells[1]->countRoot->activeSelf());
    EXPECT_EQ(TextOf(cells[1]->unlockLevel), "locked");

    // Changes the reply the window already holds, so ZevChangeValue is enough to show it and no
    // second request is needed.
    reply->leaveTime = 0;
    main->ZevChangeValue();
    StepFrames(2);
    cells = Cells(*main);
    ASSERT_EQ(cells.size(), 3u);
    // The first stage has no stage before it and asks for level 1, so nothing but the time-out can
    // have locked it.
    EXPECT_EQ(TextOf(cells[0]->unlockLevel), "locked");
    EXPECT_FALSE(Enabled(cells[0]->tiaozhanBtn));
    EXPECT_EQ(TextOf(main->leaveTime), "over");
}

TEST_F(ActivityPveWindowTest, TheChallengeRefusesInItsOrderAndOpensTheDetailOtherwise)
{
    struct Case
    {
        const char* name;
        int64_t leaveTime;
        bool prevPassed;
        int32_t unlockLevel;
        int32_t stageLeft;
        int32_t shared;
        int32_t tickets; // -1: no such item held
        const char* toast;
        bool opens;
    };
    // Each refused row clears the cause of the row before and leaves the later ones in place, so
    // its toast proves which test comes first. The second row still has level 99 and no attempts,
    // yet must answer "locked". The last two rows keep one stage attempt and drop the shared ones,
    // which leaves the ticket to decide.
    const Case cases[] = {
        {"time out first", 0, false, 99, 0, 0, -1, "over", false},
        {"then the stage before", 1000, false, 99, 0, 0, -1, "locked", false},
        {"then the level", 1000, true, 99, 0, 0, -1, "level 99 first", false},
        {"then the stage's attempts", 1000, true, 1, 0, 0, -1, "no attempts", false},
        {"shared attempts open it", 1000, true, 1, 1, 1, -1, "", true},
        {"no shared, no ticket item", 1000, true, 1, 1, 0, -1, "no ticket", false},
        {"no shared, an empty ticket stack (the bag keeps none)", 1000, true, 1, 1, 0, 0, "no ticket", false},
    };
    for (const Case& c : cases)
    {
        toasts.clear();
        alerts.clear();
        requested.clear();
        // The window and the facade live on through all rows, so the bag is emptied to keep one
        // row's tickets out of the next.
        facade->State().wuJCache->packageItems = List<Ref<ZevPackageItemInfo>>::New();
        if (c.tickets >= 0)
            HoldTickets(c.tickets);
        // The first row opens the window and the later ones reuse it, which is why the values are
        // written into the reply it holds.
        Main* main = Window<Main>("ui_win_ActivityPve");
        if (!main)
            main = OpenMain();
        ASSERT_NE(main, nullptr) << c.name;
        main->ActivityResp->leaveTime = c.leaveTime;
        main->ActivityResp->leaveCount = c.shared;
        // Index 0 comes before index 1 in the chain, so its isPassed decides whether the stage
        // under test is locked.
        ActivityXiaoGuan& prev = *main->ActivityResp->detail->xiaoGuans[0];
        const Ref<ActivityXiaoGuan> stage = main->ActivityResp->detail->xiaoGuans[1];
        prev.isPassed = c.prevPassed;
        stage->unlockLevel = c.unlockLevel;
        stage->xiaoguanLeaveCount = c.stageLeft;
        main->OnGuanQiaDetail(stage);
        StepFrames(2);
        EXPECT_EQ(toasts, *c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{}) << c.name;
        EXPECT_TRUE(alerts.empty()) << c.name;
        EXPECT_EQ(requested,
                  c.opens ? std::vector<std::string>{"ui_win_activityxiaoguandetail"} : std::vector<std::string>{})
            << c.name;
        if (c.opens)
        {
            // The stage's id is noted, not its index: the stage at index 1 has id 2.
            EXPECT_EQ(main->currentXiaoGuan, 2) << c.name;
        }
    }
}

TEST_F(ActivityPveWindowTest, WithoutSharedAttemptsTheTicketIsConfirmedBeforeTheDetailOpens)
{
    // Without shared attempts the challenge can go ahead only on a ticket, which is what brings up
    // the question.
    reply->leaveCount = 0;
    HoldTickets(2);
    Main* main = OpenMain();
    ASSERT_NE(main, nullptr);
    main->OnGuanQiaDetail(main->ActivityResp->detail->xiaoGuans[1]);
    StepFrames(2);
    // An alert is recorded as its title and its text joined by a slash.
    ASSERT_EQ(alerts, std::vector<std::string>{"Note/spend a ticket of 2?"});
    EXPECT_TRUE(requested.empty()) << "nothing opens before the player agrees";
    ASSERT_TRUE(lastSure);
    // Plays the player's consent by calling the callback that came with the alert; the stage is
    // noted and its detail requested only after this.
    lastSure();
    StepFrames(2);
    EXPECT_EQ(requested, std::vector<std::string>{"ui_win_activityxiaoguandetail"});
    EXPECT_EQ(main->currentXiaoGuan, 2);
}

TEST_F(ActivityPveWindowTest, TheSweepWantsAPassedStageThenOpensTheSweepWindowInActivityMode)
{
    Main* main = OpenMain();
    ASSERT_NE(main, nullptr);
    // The second stage is open for a challenge but not passed, so the refusal comes from the
    // sweep's own rule.
    main->OnSaoDangClick(main->ActivityResp->detail->xiaoGuans[1]);
    EXPECT_EQ(toasts, std::vector<std::string>{"pass it first"});
    EXPECT_TRUE(requested.empty());

    toasts.clear();
    main->OnSaoDangClick(main->ActivityResp->detail->xiaoGuans[0]);
    StepFrames(2);
    EXPECT_TRUE(toasts.empty());
    // This fixture's hook notes just the detail window, so the sweep window's entry comes from the
    // earlier hook it falls back to.
    EXPECT_EQ(requested, std::vector<std::string>{"ui_win_saodang"});
}

TEST_F(ActivityPveWindowTest, TheTimeLeftRunsDownWithTheFacadesClock)
{
    EXPECT_EQ(Main::LeaveTimeText(93'784'000).str(), "1 day 02:03:04");
    // 3,723,000 ms are one hour, two minutes and three seconds.
    EXPECT_EQ(Main::LeaveTimeText(3'723'000).str(), "01:02:03") << "no day part below a day";
    EXPECT_EQ(Main::LeaveTimeText(0).str(), "over");

    Main* main = OpenMain();
    ASSERT_NE(main, nullptr);
    // Checked first because the countdown relies on it: the clock changes the cached reply, and
    // the window can only follow if it holds the same object.
    ASSERT_EQ(facade->State().wuJCache->activityPveInitResp, main->ActivityResp) << "the window holds the cached reply";
    const RoutineHandle clock = facade->StartRoutine(FacadeClock(facade));
    // Waits for the first change and stops the clock at once, so that exactly one step is taken
    // off: 93,784,000 - 1,000 = 93,783,000.
    ASSERT_TRUE(engine.RunUntil([main] { return main->ActivityResp->leaveTime < 93'784'000; }, 400));
    facade->StopRoutine(clock); // one second off the cached reply
    EXPECT_EQ(main->ActivityResp->leaveTime, 93'783'000);
    // The label is redrawn on its own schedule after the value has changed, so its text is waited
    // for, not read at once.
    EXPECT_TRUE(engine.RunUntil([main] { return TextOf(main->leaveTime) == "1 day 02:03:03"; }, 100));
}

TEST_F(ActivityPveWindowTest, AReplyWithoutStagesShowsTheEmptyState)
{
    // An empty list, not a null one: the general is still there, but he has no stages to show.
    reply->detail->xiaoGuans = List<Ref<ActivityXiaoGuan>>::New();
    Main* main = OpenMain();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->emptyObj->activeSelf());
    EXPECT_TRUE(Cells(*main).empty());
}

TEST_F(ActivityPveWindowTest, TheDetailShowsTheStageAndTheFormationAndAsksForTheFight)
{
    // Lets the hook give the real name back, as this test needs the detail window itself and not
    // just the request for it.
    openDetail = true;
    Main* main = OpenMain();
    ASSERT_NE(main, nullptr);
    // Three generals for five head cells, so the test covers filled and cleared cells alike.
    auto team = MakeRef<ZevFormation>();
    for (const char* name : {"wujiang_a", "wujiang_b", "wujiang_c"})
        team->wuJiangs.Add(Text(name));
    team->wiseSkillIds.Add(Text("ws_1"));
    team->bossID = Text("boss_x");
    facade->State().wuJCache->formation = team;
    main->OnGuanQiaDetail(main->ActivityResp->detail->xiaoGuans[1]);
    AnswerReloads();
    Settle();
    ActivitypveWindowsDetail* detail = Window<ActivitypveWindowsDetail>("ui_win_activityxiaoguandetail");
    ASSERT_NE(detail, nullptr);
    // The stage's difficulty 2 picks the text activityPveDifficult_2, "Hard", and wujiang_a's
    // title "Guan" follows it.
    EXPECT_EQ(TextOf(detail->daguanName), "【Hard】  Guan");
    ASSERT_EQ(detail->wuJiangs.size(), 5u);
    for (size_t i = 0; i < 5; ++i)
    {
        const WuJiangItem* cell = detail->wuJiangs[i].Get();
        ASSERT_NE(cell, nullptr);
        // The comparison covers both halves: cells 0 to 2 must have a name, cells 3 and 4 must
        // have none.
        EXPECT_EQ(TextOf(cell->wujiangName).empty(), i >= 3) << "three placed, two cleared: " << i;
    }

    // Fighting at once goes back to the main window, which hears the team and launches the stage it noted.
    detail->OnTiaoZhanZevClick(Variant());
    Settle();
    EXPECT_FALSE(Window<ActivitypveWindowsDetail>("ui_win_activityxiaoguandetail"));
    const RecordingWindow* launcher = Showing(LauncherStandIn);
    ASSERT_NE(launcher, nullptr);
    const auto start = launcher->receivedPars[0].AsShared<StartActivityPveReq>();
    ASSERT_TRUE(start);
    EXPECT_EQ(start->xiaoguanId, 2);
    EXPECT_EQ(start->wuJiangs.Count(), 3u);
    ASSERT_EQ(start->wiseskillIds.Count(), 1u);
    EXPECT_EQ(start->wiseskillIds[0].str(), "ws_1");
    EXPECT_EQ(start->bossID.str(), "boss_x");
}

TEST_F(ActivityPveWindowTest, TheFightItHearsGoesToTheLauncherWithTheStageNoted)
{
    Main* main = OpenMain();
    ASSERT_NE(main, nullptr);
    // Set by hand because no detail was opened here; normally OnGuanQiaDetail notes the stage
    // before the fight is asked for.
    main->currentXiaoGuan = 2;
    // The message carries just generals and skills, so the boss has to come from the cached
    // formation.
    facade->State().wuJCache->formation->bossID = Text("boss_y");
    // The payload is a list of two lists, the general keys first and the skill ids second, in the
    // shape the detail window sends.
    MsgCenter::instance()->Broadcast(
        MsgDef::Notify_StartFightClick,
        Variant(VariantList{Variant(VariantList{Variant("wujiang_a"), Variant("wujiang_b")}),
                            Variant(VariantList{Variant("ws_2")})}));
    Settle();
    const RecordingWindow* launcher = Showing(LauncherStandIn);
    ASSERT_NE(launcher, nullptr);
    const auto start = launcher->receivedPars[0].AsShared<StartActivityPveReq>();
    ASSERT_TRUE(start);
    EXPECT_EQ(start->wuJiangName.str(), "wujiang_a");
    EXPECT_EQ(start->xiaoguanId, 2);
    ASSERT_EQ(start->wuJiangs.Count(), 2u);
    EXPECT_EQ(start->wiseskillIds[0].str(), "ws_2");
    EXPECT_EQ(start->bossID.str(), "boss_y");
    EXPECT_TRUE(launcher->receivedPars[1].AsBool());
}
} // namespace
} // namespace zev::testing
