// The friend rows from the shipped row template: what a row shows of its record, the two gift buttons' looks,
// and the selection cleared on every record of the list, shown or scrolled out.

#include "engine/game_object.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "protocol/messages/social.h"
#include "social/friends/friend_windows_testing.h"
#include "social/friends/friend_zev_ui_manager.h"
#include "social/friends/zev_friend_item_prop.h"
#include "social/friends/zev_friend_list.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
// Uses unlike records so that each flag is seen both on and off, and checks the widgets of the
// real rows.
TEST_F(FriendWindowsTest, ARowShowsItsRecordAndItsGiftButtonsFollowTheFlags)
{
    struct Case
    {
        int32_t vipLevel;
        bool hasPower;
        bool canReward;
    };
    // The first row can only collect, the second can only give and the third can do neither; VIP
    // level 0 stands beside 3 and 1 to cover the hidden badge.
    const std::vector<Case> cases = {{0, true, false}, {3, false, true}, {1, false, false}};
    std::vector<Ref<ZevFriendRecord>> friends;
    for (size_t i = 0; i < cases.size(); ++i)
    {
        auto f = Friend(("p" + std::to_string(i)).c_str(), cases[i].canReward, cases[i].hasPower);
        f->vipLevel = cases[i].vipLevel;
        f->level = 7;
        f->fight = 1234;
        f->loginTime = Text("yesterday");
        // Only the second friend has a chat waiting, so a mark shown on every row would fail the
        // test.
        f->hasChat = i == 1;
        friends.push_back(f);
    }
    friendZevUIManager* w = Open(friends);
    ASSERT_TRUE(w);
    // Only active rows are collected, so their number must equal the number of friends before they
    // are compared by index.
    const auto rows = w->friendList->gameObject().GetComponentsInChildren<ZevFriendItemProp>(false);
    ASSERT_EQ(rows.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i)
    {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        const ZevFriendItemProp& row = *rows[i];
        EXPECT_EQ(row.title->text(), "nick-p" + std::to_string(i));
        EXPECT_EQ(row.fight->text(), "1234");
        EXPECT_EQ(row.lastLogin->text(), "yesterday");
        EXPECT_EQ(row.vipLabel->text(), "VIP" + std::to_string(c.vipLevel)); // written even at 0
        EXPECT_EQ(row.vip->activeSelf(), c.vipLevel > 0);
        EXPECT_EQ(row.hint->activeSelf(), i == 1);
        // Delete mode and selection are off by default, so both controls must stay hidden.
        EXPECT_FALSE(row.deleteObj->activeSelf());
        EXPECT_FALSE(row.selected->activeSelf());
        // The button's state shows in two places, the collider that takes the click and the
        // sprite, so both are checked.
        EXPECT_EQ(row.gainObj->GetComponentInChildren<ui::BoxCollider>(true)->enabled(), c.hasPower);
        EXPECT_EQ(row.gainObj->GetComponentInChildren<ui::Sprite>(true)->spriteName,
                  c.hasPower ? "ui_hy_lingqu" : "ui_hy_lingqu_01");
        EXPECT_EQ(row.rewardObj->GetComponentInChildren<ui::BoxCollider>(true)->enabled(), c.canReward);
        EXPECT_EQ(row.rewardObj->GetComponentInChildren<ui::Sprite>(true)->spriteName,
                  c.canReward ? "ui_hy_zengsong" : "ui_hy_zengsong_01");
    }
}

// Guards against clearing only through the visible rows, which would leave flags set on records
// that have no row.
TEST_F(FriendWindowsTest, ClearingTheSelectionReachesRecordsScrolledOutOfView)
{
    std::vector<Ref<ZevFriendRecord>> friends;
    // Thirty friends are more than the list makes rows for, which the assertion below confirms
    // before the test relies on it.
    for (int i = 0; i < 30; ++i)
        friends.push_back(Friend(("p" + std::to_string(i)).c_str()));
    friendZevUIManager* w = Open(friends);
    ASSERT_TRUE(w);
    // Inactive rows are counted too, so the comparison covers every row the list has made.
    const auto rows = w->friendList->gameObject().GetComponentsInChildren<ZevFriendItemProp>(true);
    ASSERT_LT(rows.size(), friends.size()); // the list recycles its rows
    // One record at each end is marked, so whichever end is in view, the other has to be cleared
    // through the data.
    friends.back()->isSelected = true;
    friends.front()->isSelected = true;
    // The flags were set directly on the records without a refresh, so the list must clear them
    // without having been told of them.
    w->friendList->SetZevIsSelected(false);
    for (const auto& f : friends)
        EXPECT_FALSE(f->isSelected) << f->playerId.str();
    EXPECT_FALSE(w->friendList->isSeleted);
}
} // namespace
} // namespace zev::testing
