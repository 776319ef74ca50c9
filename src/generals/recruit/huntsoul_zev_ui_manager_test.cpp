/*
 * Plays soul hunts against a fake server, with the weight on what differs from horses: the bag
 * limit, which is checked before gold, and the cells built from soul ids. Each hunt runs click,
 * FinishChest, reply and some frames, in that order. The spend reports are compared before and
 * after the reply to show that only a granted hunt is reported.
 */
#include "generals/recruit/hunt_window_testing.h"
#include "generals/recruit/zev_hunt_soul_item_prop.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
using testing::HuntWindowTest;

// Builds a successful reply; a test that needs a refusal overwrites the type. It sets no player
// record, so the player's gold stays as it was after the hunt.
Ref<ZevHuntSoulResp> SoulReply(const std::vector<std::pair<const char*, int32_t>>& items)
{
    auto reply = MakeRef<ZevHuntSoulResp>();
    reply->type = ZevHuntSoulResp::Result_success;
    for (const auto& [name, count] : items)
    {
        auto item = MakeRef<ZevHuntSoulRespItem>();
        item->name = Text(name);
        item->count = count;
        reply->items.Add(item);
    }
    reply->resp = MakeRef<ZevHuntSoulInitResp>();
    reply->resp->money = 100, reply->resp->tenMoney = 900, reply->resp->nextBest = 5;
    reply->resp->nextFreeTime = 60000;
    return reply;
}

// One row of the bag and gold checks. held is the number of souls already in the bag, and at most
// one of toast and alert is expected, since the first failing check ends the click.
struct CapacityCase
{
    const char* name;
    int32_t held;
    int32_t gold;
    bool ten;
    std::string sent;
    std::string toast;
    std::string alert;
};

// With 91 of 100 held, ten more would make 101 and are refused while one still fits; with 90 held,
// ten fill the bag exactly. The row with a full bag and no gold expects the bag toast alone, which
// fixes the order of the checks.
TEST_F(HuntWindowTest, TheSoulHuntChecksTheBagBeforeGoldAndExperienceSoulsDoNotCount)
{
    const std::vector<CapacityCase> cases = {
        {"ten with 91 of 100", 91, 10000, true, "none", "The bag holds 100", ""},
        {"one with 91 of 100", 91, 10000, false, "1", "", ""},
        {"ten with 90 of 100", 90, 10000, true, "10", "", ""},
        {"full bag and short of gold", 100, 0, false, "none", "The bag holds 100", ""},
        {"room but short of gold", 10, 0, true, "none", "", "Buy/Not enough gold"},
    };
    // One window serves all the rows, so the changed soul count and gold must be picked up at the
    // click.
    auto* window = Open<huntsoulZevUIManager>("ui_win_huntsoul");
    ASSERT_NE(window, nullptr);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        HoldSouls(c.held);
        Player().gold = c.gold;
        toasts.clear();
        alerts.clear();
        if (c.ten)
            window->OngoldhuntsoultenZevClick(Variant());
        else
            window->OngoldhuntsoulZevClick(Variant());
        ASSERT_TRUE(FinishChest(*window));
        EXPECT_EQ(OpenHunt("DoHuntSoul"), c.sent);
        EXPECT_EQ(toasts.empty() ? "" : toasts.front(), c.toast);
        EXPECT_EQ(alerts.empty() ? "" : alerts.front(), c.alert);
        if (c.sent != "none")
        {
            // Answers the open request so that the next row starts without one. Result_full with
            // no items keeps the window on its hunt view.
            auto failed = SoulReply({});
            failed->type = ZevHuntSoulResp::Result_full;
            server->Reply("DoHuntSoul", failed);
            StepFrames(3);
        }
    }
}

TEST_F(HuntWindowTest, AVipLevelReachedWhileTheSoulWindowLivesRaisesTheCapacityAtOnce)
{
    // 95 held plus 10 is 105: over the limit of 100, but within the 200 set below.
    HoldSouls(95);
    auto* window = Open<huntsoulZevUIManager>("ui_win_huntsoul");
    ASSERT_NE(window, nullptr);
    window->OngoldhuntsoultenZevClick(Variant());
    EXPECT_EQ(toasts, std::vector<std::string>{"The bag holds 100"});
    SetVip(3, 200);
    window->OngoldhuntsoultenZevClick(Variant());
    ASSERT_TRUE(FinishChest(*window));
    EXPECT_EQ(OpenHunt("DoHuntSoul"), "10");
    // Still the one toast from the first click, so the second was not refused.
    EXPECT_EQ(toasts.size(), 1u);
}

TEST_F(HuntWindowTest, AGrantedSoulHuntReportsItsSpendAndShowsItsSoulsInTheirCells)
{
    HoldSouls(10);
    // Makes the single hunt a paid one; a free hunt would leave nothing to report.
    SoulState().nextFreeTime = 5000;
    auto* window = Open<huntsoulZevUIManager>("ui_win_huntsoul");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(LabelText(window->nextBestLabel), "[ffdf7f]6 souls to the best");
    window->OngoldhuntsoulZevClick(Variant());
    ASSERT_TRUE(FinishChest(*window));
    EXPECT_EQ(Reports(), "none") << "nothing is spent before the server answers";
    server->Reply("DoHuntSoul", SoulReply({{"fightsoul_3_5_2", 1}}));
    StepFrames(30);
    // The reply brings no player record, so the report names the unchanged 10000 as the gold left,
    // next to the 100 spent.
    EXPECT_EQ(Reports(), "consume(s3,Xuchang,u7,p5,Cao,100,GoldHuntSoul_1,10000,1)");
    ASSERT_TRUE(Active(window->oneObj));
    EXPECT_TRUE(Active(window->continueObj));
    const ZevHuntSoulItemProp& cell = *window->one;
    // The second number of the id, 5 in fightsoul_3_5_2, picks the frame, and the first and last
    // together pick the icon and name.
    EXPECT_EQ(cell.frame->spriteName, "ui_com_yuankuang5");
    EXPECT_EQ(cell.fightSoulIcon->spriteName, "soul_claw");
    EXPECT_EQ(LabelText(cell.soulName), "Tiger Claw");
    EXPECT_EQ(LabelText(cell.count), "x1");
    EXPECT_EQ(LabelText(window->huntAgain), "Souls again");
    EXPECT_EQ(LabelText(window->nextBestLabel), "[ffdf7f]5 souls to the best");

    // An id without a sub-type reads sub-type 0.
    auto tiger = MakeRef<ZevHuntSoulRespItem>();
    tiger->name = Text("fightsoul_3_2");
    tiger->count = 4;
    // Binds a cell of the ten directly, without a hunt, as only the reading of the id matters
    // here.
    window->ten[0]->BindValue(tiger);
    EXPECT_EQ(window->ten[0]->frame->spriteName, "ui_com_yuankuang2");
    EXPECT_EQ(window->ten[0]->fightSoulIcon->spriteName, "soul_tiger");
    EXPECT_EQ(LabelText(window->ten[0]->soulName), "Tiger");
    EXPECT_EQ(LabelText(window->ten[0]->count), "x4");
}

TEST_F(HuntWindowTest, TheFreeSoulHuntSendsNoSpendReportAndTheTenHuntAgainDoes)
{
    HoldSouls(0);
    // Enough for one ten-hunt at 900. The free single hunt before it must not touch this amount.
    Player().gold = 950;
    SoulState().nextFreeTime = 0;
    auto* window = Open<huntsoulZevUIManager>("ui_win_huntsoul");
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isFree);
    window->OngoldhuntsoulZevClick(Variant());
    ASSERT_TRUE(FinishChest(*window));
    EXPECT_EQ(OpenHunt("DoHuntSoul"), "1");
    EXPECT_EQ(Reports(), "none");
    server->Reply("DoHuntSoul", SoulReply({{"fightsoul_3_2", 1}}));
    StepFrames(30);
    window->OngoldhuntsoultenZevClick(Variant());
    ASSERT_TRUE(FinishChest(*window));
    EXPECT_EQ(OpenHunt("DoHuntSoul"), "10");
    // Covers two things: the free hunt was granted without a report, and the ten-hunt is still
    // unanswered.
    EXPECT_EQ(Reports(), "none");
    server->Reply("DoHuntSoul", SoulReply({{"fightsoul_3_2", 10}}));
    StepFrames(30);
    // 950 and not 50, because the reply holds no player record and the report uses the gold the
    // player has at that moment.
    EXPECT_EQ(Reports(), "consume(s3,Xuchang,u7,p5,Cao,900,GoldHuntSoul_10,950,1)");
}
} // namespace
} // namespace zev
