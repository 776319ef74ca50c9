// The event stage from its packed template: the stage's name, rewards and team, and the two fight roads, which
// hand the event's own start message to the launcher without a power check.
#include "boot/zev_battle_loading.h"
#include "engine/ui/label.h"
#include "generals/cards/wu_jiang_item.h"
#include "generals/formation/pveformation_zev_ui_manager.h"
#include "modes/campaign/campaign_testing.h"
#include "modes/campaign/global_pve_detail_zev_ui_manager.h"
#include "modes/campaign/idle/idle_mapping_testing.h"
#include "modes/campaign/zev_drop_item_list.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/wujiang.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace zev::testing
{
namespace
{
using GlobalPveDetail = GlobalPVEDetailZevUIManager;

// The stage and formation built here are passed to the window by shared reference, and the names
// and numbers the cases expect (7, 703, "boss_x", two generals, one skill) are set in SetUp.
class GlobalPveDetailTest : public CampaignTest
{
protected:
    void SetUp() override
    {
        CampaignTest::SetUp();
        manager->LoadAssetMapping(IdleTestMapping({"ui_win_globalpvedetail"}));
        // The hook in place after the base set-up is copied by value, so the new one can pass on
        // other names without calling itself. Only the detail window's name is answered with
        // itself.
        const auto base = UIController::checkWindowHook;
        UIController::checkWindowHook = [base](const Text& name)
        { return name.str() == GlobalPveDetail::WindowName ? name : base(name); };
        formation = MakeRef<ZevFormation>();
        for (const char* name : {"wujiang_a", "wujiang_b"})
        {
            // Each name goes both into the formation and into the general cache, so a team entry
            // has a matching general with a level to show.
            formation->wuJiangs.Add(Text(name));
            auto general = MakeRef<WuJiangBase>();
            general->name = Text(name);
            general->level = 12;
            facade->State().wuJCache->ZevUpdateWuJiangInfo(general);
        }
        formation->wiseSkillIds.Add(Text("ws_1"));
        formation->bossID = Text("boss_x");
        // The cache and the fixture hold the same formation object, so a change through one is
        // seen through the other.
        facade->State().wuJCache->formation = formation;
        stage = MakeRef<ZevGlobalPVEInfoResp>();
        stage->activityID = 7;
        stage->levelID = 703;
        stage->levelName = Text("Event stage");
        stage->rewards.Add(Text("item_a"));
        stage->rewards.Add(Text("item_b"));
    }
    GlobalPveDetail* OpenDetail()
    {
        return Open<GlobalPveDetail>(GlobalPveDetail::WindowName, {Variant::Shared(stage), Variant::Shared(formation)});
    }
    // The fight cases call this before they press a button, because the fight starts only through
    // a cover; the result is needed only where the cover itself is handed on.
    ZevBattleLoading& Cover() { return engine.CreateObject("BattleLoading").AddComponent<ZevBattleLoading>(); }
    /// Once the cover is up: the detail window is gone and the launcher holds the start message (null without one).
    auto LaunchedStart()
    {
        // Two frames beyond the fade count take the cover past its last fade frame before the
        // pending work is settled.
        StepFrames(ZevBattleLoading::fadeFrame + 2);
        Settle();
        // EXPECT is used since a fatal ASSERT cannot stand in a function that returns a value.
        EXPECT_EQ(Window<GlobalPveDetail>(GlobalPveDetail::WindowName), nullptr);
        RecordingWindow* launcher = Launcher();
        return launcher ? launcher->receivedPars[0].AsShared<ZevStartGlobalPVEPB>() : nullptr;
    }

    Ref<ZevFormation> formation;
    Ref<ZevGlobalPVEInfoResp> stage;
};

TEST_F(GlobalPveDetailTest, ShowsTheStageItsRewardsAndTheTeamWithTheSweepHidden)
{
    GlobalPveDetail* detail = OpenDetail();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->daguanName->text(), "Event stage");
    EXPECT_FALSE(detail->saodang->activeSelf());
    EXPECT_TRUE(detail->tiaozhan->activeSelf());
    EXPECT_TRUE(detail->zhenrong->activeSelf());
    const auto rewards = detail->itemList->ZevData();
    // The count is asserted first so that the two indexed reads below cannot run past the end;
    // further entries are allowed.
    ASSERT_GE(rewards.Count(), 2u);
    EXPECT_EQ(rewards[0].str(), "item_a");
    EXPECT_EQ(rewards[1].str(), "item_b");
    // Five places are expected although the formation names two generals, so this counts slots and
    // not team members.
    ASSERT_EQ(detail->wuJiangs.size(), 5u);
}

TEST_F(GlobalPveDetailTest, FightingAtOnceHandsTheEventsStartMessageToTheLauncher)
{
    Player().power = 0; // no power check on this road
    Cover();
    GlobalPveDetail* detail = OpenDetail();
    ASSERT_NE(detail, nullptr);
    detail->OnTiaoZhanZevClick(Variant());
    const auto start = LaunchedStart();
    ASSERT_TRUE(start);
    EXPECT_EQ(start->activityID, 7);
    EXPECT_EQ(start->levelID, 703);
    EXPECT_EQ(start->bossID, "boss_x");
    // Both generals and the single skill come from the formation given at opening, since no other
    // team was chosen on this road.
    ASSERT_EQ(start->wuJiangs.Count(), 2u);
    EXPECT_EQ(start->wuJiangs[1], "wujiang_b");
    ASSERT_EQ(start->wiseSkillIds.Count(), 1u);
    EXPECT_TRUE(Launcher()->receivedPars[1].AsBool());
}

TEST_F(GlobalPveDetailTest, TheFormationRoadClosesBothWindowsAndFightsWithTheTeamChosenThere)
{
    Cover();
    GlobalPveDetail* detail = OpenDetail();
    ASSERT_NE(detail, nullptr);
    detail->OnZhenRongZevClick(Variant());
    Settle();
    ASSERT_EQ(controller->currentWindow, FormationStandIn);
    auto* formationWindow = Current()->GetComponent<RecordingWindow>();
    // First the shared pointer is checked, then the action it points to, as either may be empty.
    const auto fight = formationWindow->receivedPars[1].AsShared<pveformationZevUIManager::FightAction>();
    ASSERT_TRUE(fight && *fight);
    (*fight)(VariantList{Variant(VariantList{Variant(std::string("wujiang_b"))}), Variant(VariantList{}),
                         Variant(VariantList{})});
    const auto start = LaunchedStart();
    ASSERT_TRUE(start);
    // The opening formation had two generals and one skill; one general and no skill here prove
    // that the team handed to the action was used instead.
    ASSERT_EQ(start->wuJiangs.Count(), 1u);
    EXPECT_EQ(start->wuJiangs[0], "wujiang_b");
    EXPECT_EQ(start->wiseSkillIds.Count(), 0u);
}

TEST_F(GlobalPveDetailTest, ACoverUpAfterTheWindowClosedStartsNoFight)
{
    ZevBattleLoading& cover = Cover();
    GlobalPveDetail* detail = OpenDetail();
    ASSERT_NE(detail, nullptr);
    // No frame is stepped after the press, so the cover is still on its way up when the helper
    // takes over.
    detail->OnTiaoZhanZevClick(Variant());
    ExpectNoFightOnceClosed(detail->gameObject(), cover);
}
} // namespace
} // namespace zev::testing
