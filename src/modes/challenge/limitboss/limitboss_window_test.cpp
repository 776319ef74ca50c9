// The limited boss window from its packed template: the slot lines and counts, the fight button following the
// facade's countdowns on the virtual clock without a request, the fight handler's time check before the attempt
// check, the formation window by team size, the fight road to the launcher, and the ranking's count.

#include "api/zev_http_wrapper.h"
#include "boot/zev_battle_loading.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "modes/challenge/challenge_testing.h"
#include "modes/challenge/limitboss/limitboss_zev_ui_manager.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/tower.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
using LimitBossWindowMode = limitbossZevUIManager;

// Prepares the facade's held record with two of three attempts left, a team limit of five and two
// slots. Slot times are countdowns in milliseconds: the first slot has started and ends in 600000,
// ten minutes, while the second starts in 7200000, two hours. A test therefore begins with a fight
// possible and changes only what it is about.
class LimitBossWindowTest : public ChallengeTest
{
protected:
    void SetUp() override
    {
        extraMapping = "ui_win_limitboss,Sources/Product/UI/LimitBoss/ui_win_limitboss.prefab\r\n";
        ChallengeTest::SetUp();
        const auto previous = UIController::checkWindowHook;
        UIController::checkWindowHook = [this, previous](const Text& name)
        {
            if (name == "ui_win_limitboss")
                return name;
            // The large formation window is noted under its real name and then replaced by the
            // recording window, so a test can tell which window was asked for and still read the
            // pars it received.
            if (name == "ui_win_limitbossformation")
            {
                requested.push_back(name.str());
                return Text(FormationStandIn);
            }
            return previous(name);
        };
        ZevLimitBossResp& r = Boss();
        r.bossName = Text("wujiang_lvbu");
        r.endTime = 3600000;
        r.leaveCount = 2;
        r.totalCount = 3;
        r.maxWuJiangCount = 5;
        r.startTimeStr = Text("12:00");
        r.endTimeStr = Text("22:00");
        r.formation->wuJiangs.Add(Text("wujiang_a"));
        for (const auto& [start, end, from, to] :
             {std::tuple<int64_t, int64_t, const char*, const char*>{0, 600000, "12:00", "13:00"},
              {7200000, 9000000, "20:00", "20:30"}})
        {
            auto slot = MakeRef<ZevLimitBossTime>();
            slot->startTime = start;
            slot->endTime = end;
            slot->startTimeStr = Text(from);
            slot->endTimeStr = Text(to);
            r.times.Add(slot);
        }
    }
    // Returns the held record itself, not a copy. The open window reads the same object, so a
    // change made here shows at its next LoadValue or timed check.
    ZevLimitBossResp& Boss() const { return *facade->PlayerFields().limitBossResp; }
    // Opens the window and, if it has asked for a fresh record, answers with a copy of the held
    // one. The reply then leaves the values as the test set them, and no request stays open to
    // disturb a later count.
    LimitBossWindowMode* OpenMode()
    {
        LimitBossWindowMode* mode = Open<LimitBossWindowMode>("ui_win_limitboss");
        if (server->Open("LoadLimitBossResp"))
        {
            auto copy = MakeRef<ZevLimitBossResp>();
            copy->CopyFrom(facade->PlayerFields().limitBossResp);
            server->Reply<ZevLimitBossResp>("LoadLimitBossResp", copy);
        }
        Settle();
        return mode;
    }
    // Judges the button by its collider, which decides whether a click can land, not by its colour
    // or sprite.
    static bool Clickable(const Handle<ui::Button>& b)
    {
        return b && b->gameObject().GetComponent<ui::BoxCollider>()->enabled();
    }
};
} // namespace

TEST_F(LimitBossWindowTest, TheSlotsAndCountsShowAndTheButtonFollowsOpenSlotsWithAttemptsLeft)
{
    LimitBossWindowMode* mode = OpenMode();
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->battleTime->text(), "12:00~13:00\n20:00~20:30\n");
    EXPECT_EQ(mode->leaveCount->text(), "2");
    EXPECT_EQ(mode->totalCount->text(), "3");
    EXPECT_TRUE(mode->CanFight);
    EXPECT_TRUE(Clickable(mode->fightBtn));
    EXPECT_EQ(mode->fightBtnIcon->spriteName, "ui_com_anniu4");

    // An open slot alone is not enough: with no attempts left the button goes off and its sprite
    // changes.
    Boss().leaveCount = 0;
    mode->LoadValue();
    EXPECT_FALSE(Clickable(mode->fightBtn));
    EXPECT_EQ(mode->fightBtnIcon->spriteName, "ui_com_anniu2");
    Boss().leaveCount = 2;
    // The other half of the condition: attempts are left again, but with no slots there is no open
    // time, and the slot text becomes empty.
    Boss().times->clear();
    mode->LoadValue();
    EXPECT_EQ(mode->battleTime->text(), "");
    EXPECT_FALSE(Clickable(mode->fightBtn));
}

TEST_F(LimitBossWindowTest, ASlotOpeningTurnsTheButtonOnWithinASecondWithoutARequest)
{
    // The first slot now starts in one second and the second in two hours, so no slot is open when
    // the window appears.
    Boss().times[0]->startTime = 1000;
    LimitBossWindowMode* mode = OpenMode();
    ASSERT_NE(mode, nullptr);
    EXPECT_FALSE(mode->CanFight);
    // Counted before the slot opens and compared at the end, which shows that the window noticed
    // the change by its own check and not through a reply.
    const int requests = server->Count("LoadLimitBossResp");
    // As the facade's clock leaves it once the second has passed.
    Boss().times[0]->startTime = 0;
    // Enough frames for the routine's one-second wait to run out once.
    StepFrames(35);
    EXPECT_TRUE(mode->CanFight);
    EXPECT_TRUE(Clickable(mode->fightBtn));
    EXPECT_EQ(server->Count("LoadLimitBossResp"), requests);
}

// The first case fails both checks and must give only the time toast, which fixes their order. The
// last two sit on either side of the size limit: five places take the ordinary formation window,
// six the larger one.
TEST_F(LimitBossWindowTest, TheFightChecksTheTimeFirstThenTheAttemptsThenOpensTheFormationBySize)
{
    const struct
    {
        const char* what;
        bool open;
        int32_t left, maxWuJiang;
        const char* toast;
        const char* window;
    } cases[] = {
        {"closed and no attempt", false, 0, 5, "mowangbattletime", nullptr},
        {"open, no attempt", true, 0, 5, "leavecountnotenough", nullptr},
        {"five places", true, 2, 5, nullptr, "ui_win_pveformation"},
        {"six places", true, 2, 6, nullptr, "ui_win_limitbossformation"},
    };
    LimitBossWindowMode* mode = OpenMode();
    ASSERT_NE(mode, nullptr);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // This sets the boss's own start countdown and leaves the slots alone: 5000 means it has
        // yet to open, 0 that it has.
        Boss().startTime = c.open ? 0 : 5000;
        Boss().leaveCount = c.left;
        Boss().maxWuJiangCount = c.maxWuJiang;
        toasts.clear();
        requested.clear();
        mode->OnFightZevClick(Variant());
        Settle();
        EXPECT_EQ(toasts, c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
        if (!c.window)
        {
            // A refused click must leave no formation window behind; the remaining checks apply
            // only to cases that open one.
            EXPECT_EQ(Showing(FormationStandIn), nullptr);
            continue;
        }
        EXPECT_EQ(requested, std::vector<std::string>{c.window});
        RecordingWindow* formation = Showing(FormationStandIn);
        ASSERT_NE(formation, nullptr);
        ASSERT_EQ(formation->receivedPars.Count(), 4u);
        // Compares pointers: the formation window gets the record's own formation object, not a
        // copy of it.
        EXPECT_EQ(formation->receivedPars[0].AsShared<ZevFormation>().get(), Boss().formation.get());
        // Goes back to the boss window, so that the next case clicks from the same state.
        controller->ReturnBack(Current(), nullptr);
        Settle();
    }
}

TEST_F(LimitBossWindowTest, TheFormationsFightReachesTheLauncherWithTheTeamAndNoBoss)
{
    Cover();
    LimitBossWindowMode* mode = OpenMode();
    ASSERT_NE(mode, nullptr);
    mode->OnFightZevClick(Variant());
    Settle();
    ASSERT_NE(Showing(FormationStandIn), nullptr);
    // A list holding one empty name counts as nobody placed, so this team is refused although the
    // list has an entry.
    mode->OnFormationFight(VariantList{Variant(VariantList{Variant("")})});
    EXPECT_EQ(toasts, std::vector<std::string>{"chooseformationwujiang"});
    // The outer list holds the team first and the strategist skills second, each as a list of its
    // own.
    mode->OnFormationFight(VariantList{Variant(VariantList{Variant("wujiang_b"), Variant("wujiang_c")}),
                                       Variant(VariantList{Variant("ws_2")})});
    // The launcher comes up behind the loading fade, so the fade's frames have to pass before it
    // can be looked for.
    StepFrames(ZevBattleLoading::fadeFrame + 2);
    Settle();
    RecordingWindow* launcher = Showing(LauncherStandIn);
    ASSERT_NE(launcher, nullptr);
    ASSERT_EQ(launcher->receivedPars.Count(), 2u);
    // The request built from the payload travels as the first par: two generals in the order
    // given, and the one skill.
    const auto start = launcher->receivedPars[0].AsShared<ZevStartLimitBossReq>();
    ASSERT_TRUE(start);
    EXPECT_EQ(start->wuJiangs.Count(), 2u);
    EXPECT_EQ(start->wuJiangs[1], "wujiang_c");
    EXPECT_EQ(start->wiseskillIds[0], "ws_2");
    EXPECT_TRUE(launcher->receivedPars[1].AsBool(false));
}

// The ranking window is looked for only after the reply. Its first par is the rank type, 11, while
// the 30 belongs to the request.
TEST_F(LimitBossWindowTest, TheRankingAsksForThirtyAndOpensAsRankTypeEleven)
{
    LimitBossWindowMode* mode = OpenMode();
    ASSERT_NE(mode, nullptr);
    mode->OnRankZevClick(Variant());
    const auto* ask = Request<ZevSingleRankReq>("GetLimitBossRank");
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->count, 30);
    server->Reply<ZevSingleRankResp>("GetLimitBossRank", MakeRef<ZevSingleRankResp>());
    Settle();
    RecordingWindow* rank = Showing(RankStandIn);
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(rank->receivedPars[0].AsInt(), 11);
}
} // namespace zev::testing
