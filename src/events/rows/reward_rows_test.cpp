/*
 * Binds hand-made records to the reward and activity rows and reads the resulting captions,
 * sprites, visibility and button state back from the widgets. The activity, level and login gift
 * rows share one view, so they are compared with one table of claim states. State from outside the
 * record, such as the player's level or the pay cache, is set before the bind or check that
 * depends on it. The last two tests cover the speech bubble: first the choice of line, then the
 * click handler, which depends on the free-power state at bind time.
 */
#include "events/events_testing.h"
#include "events/rows/claim_row_view.h"
#include "events/rows/zev_free_power_dialog.h"
#include "events/rows/zev_free_power_dialog_manager.h"
#include "events/rows/zev_huo_dong_gift_item_prop.h"
#include "events/rows/zev_huo_dong_gift_list.h"
#include "events/rows/zev_huo_dong_guide_item_prop.h"
#include "events/rows/zev_jiang_li_item_prop.h"
#include "events/rows/zev_level_gift_item_prop.h"
#include "events/rows/zev_login_gift_item_prop.h"
#include "events/rows/zev_reward_label_item.h"
#include "events/rows/zev_welfare_reward_item_prop.h"
#include "gamedata/state/zev_pay_cache.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/signin.h"
#include "ui/items/zev_pay_gift_item_reward_prop.h"
#include "ui/ui_event.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>

namespace zev
{
namespace
{
using testing::Enabled;
using testing::Shown;

class RewardRowsTest : public testing::EventsTest
{
};

// What a claim row must show for one status; the sprite is the button's background and the caption
// is compared as a bare localization key.
struct ClaimCase
{
    int32_t status;
    const char* sprite;
    bool enabled;
    const char* caption;
};
// Ordered from status 2 down to 0, so status s stands at index 2 - s. The level and login gift
// tests pick entries by index and would compare with the wrong state if the order changed.
const ClaimCase ClaimStates[] = {
    {2, "", false, "gift_RECEIVED"},
    {1, "ui_com_anniu1", true, "gift_CAN_RECEIVE"},
    {0, "ui_com_anniu2", false, "gift_CANNOT_RECEIVE"},
};

// The view's handles are used unchecked, so the row must already have taken its sprite, button and
// label from the template.
void ExpectClaim(const ClaimRowView& view, const ClaimCase& c)
{
    EXPECT_EQ(view.spGetBtn->spriteName, c.sprite);
    EXPECT_EQ(Enabled(view.btnGet.Get()), c.enabled);
    EXPECT_EQ(view.btnGetLabel->text(), c.caption);
}

TEST_F(RewardRowsTest, ActivityGiftShowsItsClaimStateAndLowersTheCount)
{
    for (const ClaimCase& c : ClaimStates)
    {
        // Puts the status into failure messages, since a mismatch inside ExpectClaim would
        // otherwise not tell which case was bound.
        SCOPED_TRACE(c.status);
        auto& row = RowOf<ZevHuoDongGiftItemProp>("ui_item_huodonggift");
        row.ValStrFormat = Text("{0}/{1}");
        auto gift = MakeRef<ZevHuoDongGift>();
        gift->ReceivedStatus = c.status;
        // The count starts above the need, 7 against 5, so the bind has to lower it; the format
        // then gives "5/5" instead of "7/5".
        gift->count = 7;
        gift->needCount = 5;
        gift->rewarItemList.Add(Reward("money_gold", 10));
        row.SetZevValue(gift);
        ExpectClaim(row.view, c);
        EXPECT_EQ(gift->count, 5); // written back into the record
        EXPECT_EQ(row.view.lbTitle->text(), "5/5");
        // An assert, because the next lines index the cells. With one reward in the list, the
        // first cell shows and the second must be hidden.
        ASSERT_EQ(row.view.cells.size(), 3u);
        EXPECT_TRUE(row.view.cells[0]->gameObject().activeSelf());
        EXPECT_FALSE(row.view.cells[1]->gameObject().activeSelf());
    }
}

TEST_F(RewardRowsTest, TheActivityGiftListHandsItsFormatToTheRows)
{
    GameObject& host = engine.CreateObject("list");
    auto& list = host.AddComponent<ZevHuoDongGiftList>();
    list.ValStrFormat = Text("spent {0} of {1}");
    auto& row = RowOf<ZevHuoDongGiftItemProp>("ui_item_huodonggift");
    auto gift = MakeRef<ZevHuoDongGift>();
    gift->count = 2;
    gift->needCount = 9;
    // Calls the list's bind directly on a row it did not create. The row's own format is never set
    // here, so the expected title proves that the list passed its format on before the row built
    // its text.
    list.ZevBindValue(gift, row.gameObject());
    EXPECT_EQ(row.view.lbTitle->text(), "spent 2 of 9");
}

TEST_F(RewardRowsTest, LevelGiftIsClaimableFromItsLevel)
{
    struct Case
    {
        bool received;
        int32_t playerLevel;
        int32_t status; // the ClaimStates row it shows
    };
    // For a gift of level 20: a received gift stays received even at level 50, level 20 itself is
    // enough to claim, and 19 is one short.
    const Case cases[] = {{true, 50, 2}, {false, 20, 1}, {false, 19, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.playerLevel);
        Player().Level = c.playerLevel;
        auto& row = RowOf<ZevLevelGiftItemProp>("ui_item_levelgift");
        auto gift = MakeRef<ZevLevelGiftItem>();
        gift->level = 20;
        gift->received = c.received;
        row.SetZevValue(gift);
        // Turns the status into its table index: 2 gives entry 0, 1 gives entry 1 and 0 gives
        // entry 2.
        ExpectClaim(row.view, ClaimStates[2 - c.status]);
        EXPECT_EQ(row.view.lbTitle->text(), "levelGiftDesp");
        EXPECT_EQ(row.view.cells.size(), 4u);
    }
}

TEST_F(RewardRowsTest, LoginGiftOfAnUnknownStatusDoesNotKeepTheRecycledState)
{
    auto& row = RowOf<ZevLoginGiftItemProp>("ui_item_logingift");
    auto gift = MakeRef<ZevLoginGiftItem>();
    gift->status = 1;
    row.SetZevValue(gift);
    ExpectClaim(row.view, ClaimStates[1]);
    // The same row is bound again after showing a claimable gift. Status 3 has no entry in the
    // table, so the enabled button and its caption would remain if the bind skipped it.
    gift->status = 3;
    row.SetZevValue(gift);
    EXPECT_FALSE(Enabled(row.view.btnGet.Get()));
    EXPECT_EQ(row.view.btnGetLabel->text(), "");
    EXPECT_EQ(row.view.spGetBtn->spriteName, "ui_com_anniu2");
}

TEST_F(RewardRowsTest, WelfareRowSwitchesItsButtonAndClampsTheProgress)
{
    struct Case
    {
        int32_t status;
        const char* caption;
        const char* sprite;
    };
    // The last case, status 5, is outside the three handled ones and must look like status 0, not
    // claimable.
    const Case cases[] = {{2, "gift_RECEIVED", ""}, {1, "gift_CAN_RECEIVE", "ui_com_anniu1"},
                          {0, "gift_CANNOT_RECEIVE", "ui_com_anniu2"}, {5, "gift_CANNOT_RECEIVE", "ui_com_anniu2"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.status);
        auto& row = RowOf<ZevWelfareRewardItemProp>("ui_item_welfarereward");
        auto item = MakeRef<ZevWelfareItem>();
        item->status = c.status;
        item->items.Add(Reward("money_gold", 5));
        row.SetZevValue(item);
        EXPECT_EQ(row.btnDesp->text(), c.caption);
        EXPECT_EQ(row.btnBg->spriteName, c.sprite);
        EXPECT_TRUE(row.cells[0]->gameObject().activeSelf());
        EXPECT_FALSE(row.cells[1]->gameObject().activeSelf()); // one reward: the second cell has nothing to show
    }
}

TEST_F(RewardRowsTest, RewardCentreTabsShowTheirOwnRedDot)
{
    // HasHint is static and takes only a tab id, so the gift state it judges by has to be in place
    // before the calls below.
    auto firstPay = MakeRef<ZevFirstPayGiftResp>();
    firstPay->ReceivedStatus = 1;
    facade->State().payCache->ZevUpdateFirstPayGift(firstPay);
    Player().VipLevel = 2;
    facade->State().payCache->ZevUpdateVIPGiftResp(MakeRef<ZevVIPGiftResp>());
    EXPECT_TRUE(ZevJiangLiItemProp::HasHint(0));
    EXPECT_TRUE(ZevJiangLiItemProp::HasHint(4));
    EXPECT_FALSE(ZevJiangLiItemProp::HasHint(2)); // each tab its own check
    // 7 never has a dot; 15 and tabs outside the list have no check.
    for (int32_t id : {7, 15, 18, -1})
        EXPECT_FALSE(ZevJiangLiItemProp::HasHint(id)) << id;
    auto& tab = RowOf<ZevJiangLiItemProp>("ui_item_jiangli");
    tab.SetZevValue(0);
    EXPECT_TRUE(Shown(tab.hint.Get()));
    tab.SetZevValue(7);
    EXPECT_FALSE(Shown(tab.hint.Get())); // a recycled tab drops the dot it showed
    // Checking a tab hides its button sprite and recolours the title; unchecking must bring the
    // sprite back.
    tab.SetZevChecked(true);
    EXPECT_FALSE(Shown(tab.btn.Get()));
    // An exact float comparison, so the tab's colour must come from the same division, about
    // 0.894.
    EXPECT_EQ(tab.title->color.g, 228 / 255.0f);
    tab.SetZevChecked(false);
    EXPECT_TRUE(Shown(tab.btn.Get()));
}

TEST_F(RewardRowsTest, ActivityGuideRowByStatus)
{
    struct Case
    {
        int32_t status;
        const char* text;
        const char* sprite;
    };
    // Locked and ended rows share a sprite and differ only in their text; just the open row gets
    // the other one.
    const Case cases[] = {{1, "dropguide_go", "ui_com_anniu12"}, {2, "explorelocked", "ui_com_anniu8"},
                          {3, "caishen_end", "ui_com_anniu8"}};
    for (const Case& c : cases)
    {
        auto& row = RowOf<ZevHuoDongGuideItemProp>("ui_item_huodongguide");
        auto item = std::make_shared<ZevHuoDongGuideItem>();
        // Title and description are looked up by this id, so the guide table used by the tests
        // needs a row 1 with both texts.
        item->id = 1;
        item->status = c.status;
        row.SetZevValue(item);
        EXPECT_EQ(row.btnSprite->spriteName, c.sprite);
        EXPECT_FALSE(row.title->text().empty());
        EXPECT_FALSE(row.desc->text().empty());
    }
}

TEST_F(RewardRowsTest, TreasureBowlRecordFillsItsLine)
{
    auto& row = RowOf<ZevRewardLabelItem>("ui_item_juBaoPenReward");
    auto item = MakeRef<ZevJuBaoPenRewardItem>();
    item->playerName = Text("Cao");
    row.SetZevValue(item);
    ASSERT_NE(row.label.Get(), nullptr);
    // The expected text is the key itself, which has no placeholder, so the player's name does not
    // appear in it.
    EXPECT_EQ(row.label->text(), "caishenreward");
}

TEST_F(RewardRowsTest, BubbleLinesByGeneralThenTheDefaultKey)
{
    auto& dialogs = ZevFreePowerDialogManager::instance();
    // The manager is one instance for the whole process and may still hold lines read for an
    // earlier test.
    dialogs.Reload();
    // Two lines share this general's key and the pick is random, so each of the eight draws only
    // has to be one of them.
    const std::set<std::string> guanYu = {"体力已备好，主公快来领取！", "酒已温好，请主公饮用。"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(guanYu.count(dialogs.CheckSayContent(Text("关羽"), 1).str()), 1u);
    // This general has no lines of his own, so the default lines for the same time key answer; key
    // 3 has no default either and gives an empty text.
    EXPECT_EQ(dialogs.CheckSayContent(Text("张飞"), 1), "主公，今日的体力可以领取了。");
    EXPECT_EQ(dialogs.CheckSayContent(Text("张飞"), 2), "主公，午间休息片刻吧。");
    EXPECT_EQ(dialogs.CheckSayContent(Text("张飞"), 3), "");
}

TEST_F(RewardRowsTest, BubbleClicksOnlyWhileFreePowerCanBeTaken)
{
    GameObject& host = engine.CreateObject("bubbleHost");
    (void)host;
    auto& bubble = RowOf<ZevFreePowerDialog>("ui_item_freepowerdialog");
    EXPECT_FALSE(bubble.followTarget);
    int clicks = 0;
    auto action = std::make_shared<ZevFreePowerDialog::ClickAction>([&clicks](Handle<GameObject>) { ++clicks; });
    auto resp = MakeRef<ZevFreePowerResp>();
    // The bubble reads its parameters by position, so the order of these four calls matters.
    auto pars = ZevHudTitleBase::Pars::New();
    pars.Add(Variant::Shared(action));
    pars.Add(Variant::Shared(resp));
    pars.Add(Variant(std::string("guanyu")));
    pars.Add(Variant(int32_t{3}));
    bubble.ZevBindValue(pars);
    ASSERT_NE(bubble.onClickWrapper.Get(), nullptr);
    EXPECT_FALSE(static_cast<bool>(bubble.onClickWrapper->onClick));
    EXPECT_EQ(bubble.text->text(), ""); // no line for that time key
    EXPECT_FALSE(bubble.ZevisShouldHide(100));
    // The parameters share this record, so the change reaches the second bind. The handler is
    // chosen only while binding, which is why the bubble must be bound again.
    resp->timesup = true;
    bubble.ZevBindValue(pars);
    // An assert, because the next line calls the handler, which passes the click on to the
    // counting action.
    ASSERT_TRUE(static_cast<bool>(bubble.onClickWrapper->onClick));
    bubble.onClickWrapper->onClick(Handle<GameObject>(bubble.gameObject()));
    EXPECT_EQ(clicks, 1);
}
} // namespace
} // namespace zev
