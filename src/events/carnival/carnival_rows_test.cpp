/*
 * Binds hand-built carnival records to row widgets and checks what each row then shows: button
 * face, button state, labels, reward cells and positions. A test takes a row from RowOf by
 * template name, fills a record, calls SetZevValue and reads the widgets' public handles. The
 * exchange tests also depend on what the player holds, so they set the player's gold and silver,
 * the package items or JiaNianHuaData::current before binding. The last test goes through a list
 * instead, to check that a row keeps the record it was given.
 */
#include "engine/transform.h"
#include "engine/ui/scroll_view.h"
#include "events/carnival/dui_huan_item_reward_prop.h"
#include "events/carnival/fifth_activity_item_prop.h"
#include "events/carnival/first_activity_item_prop.h"
#include "events/carnival/first_activity_list.h"
#include "events/carnival/fourth_activity_item_prop.h"
#include "events/carnival/second_activity_item_prop.h"
#include "events/carnival/third_activity_item_prop.h"
#include "events/events_testing.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "ui/items/zev_pay_gift_item_reward_prop.h"

#include <gtest/gtest.h>
#include <string>

namespace zev
{
namespace
{
using testing::Enabled;
using testing::Shown;

class CarnivalRowsTest : public testing::EventsTest
{
protected:
    void TearDown() override
    {
        // The pointer is static and outlives the fixture, so horses and forage set by one test
        // would otherwise still be counted in the next.
        JiaNianHuaData::current = nullptr;
        EventsTest::TearDown();
    }
};

TEST_F(CarnivalRowsTest, GoalRowFacesByStatus)
{
    struct Case
    {
        int32_t status;
        const char* face;
        bool enabled, received;
    };
    // A record with status 2 is already received, 1 can be claimed and 0 is not reached yet. Only
    // status 1 enables the button, and only status 2 shows the received label.
    const Case cases[] = {{2, "", false, true}, {1, "ui_yj_lingjiangli", true, false}, {0, " ", false, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.status);
        auto& row = RowOf<firstActivityItemProp>("ui_item_daychongzhi");
        auto goal = MakeRef<FirstSingleActivity>();
        goal->ReceivedStatus = c.status;
        goal->activityTarget = Text("Recharge");
        goal->rewardItemList.Add(Reward("money_gold", 10));
        row.SetZevValue(goal);
        EXPECT_EQ(row.face->spriteName, c.face);
        EXPECT_EQ(Enabled(row.button.Get()), c.enabled);
        EXPECT_EQ(Shown(row.received.Get()), c.received);
        // Awake hides this label and the goal row's binding never turns it on, so it must stay
        // hidden for each status.
        EXPECT_FALSE(Shown(row.gotoLabel.Get()));
        // The record has one reward, so the first slot is on and the second must be off.
        EXPECT_TRUE(row.slots[0]->gameObject().activeSelf());
        EXPECT_FALSE(row.slots[1]->gameObject().activeSelf());
        EXPECT_EQ(row.title->text(), "jianianhuaGiftDesp");
    }
}

TEST_F(CarnivalRowsTest, TaskRowGoesOnlyWhereTheTaskHasAWindow)
{
    struct Case
    {
        int32_t have, status, taskType;
        const char* face;
        bool enabled, go;
    };
    // The first three cases have 5 of 5, so ReceivedStatus decides the result. The other three
    // have 1 of 5, so the task type decides and the status plays no part.
    const Case cases[] = {
        {5, 2, 1, "ui_jl_yilingqu", false, false}, {5, 1, 1, "ui_yj_lingjiangli", true, false},
        {5, 0, 1, " ", false, false},              {1, 0, 4, "ui_com_qianwang", true, true}, // tongtianta
        {1, 0, 6, " ", false, false},              // login: no window
        {1, 0, 99, " ", false, false},             // no row at all
    };
    for (const Case& c : cases)
    {
        // Packs the three inputs into one number to tell the cases apart in a failure message: 5,
        // 2, 1 gives 5201 and 1, 0, 99 gives 1099.
        SCOPED_TRACE(c.have * 1000 + c.status * 100 + c.taskType);
        auto& row = RowOf<FifthActivityItemProp>("ui_item_daychongzhi");
        auto task = MakeRef<FifthSingleActivity>();
        task->havaCount = c.have;
        task->needCount = 5;
        task->ReceivedStatus = c.status;
        task->taskType = c.taskType;
        row.SetZevValue(task);
        EXPECT_EQ(row.face->spriteName, c.face);
        EXPECT_EQ(Enabled(row.button.Get()), c.enabled);
        EXPECT_EQ(Shown(row.gotoLabel.Get()), c.go);
    }
}

TEST_F(CarnivalRowsTest, RankingRowShowsBadgeOrNumber)
{
    struct Case
    {
        int32_t rank;
        bool badge;
        const char* sprite;
        const char* number;
    };
    // A null sprite or number means that the case has nothing to check there. Ranks 1 to 3 use a
    // badge, and rank 4 is the first to be written as a number.
    const Case cases[] = {{1, true, "ui_paihangbang_one", nullptr}, {2, true, "ui_paihangbang_two", nullptr},
                          {3, true, "ui_paihangbang_three", nullptr}, {4, false, nullptr, "4"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.rank);
        auto& row = RowOf<secondActivityItemProp>("ui_item_xiaofeirank");
        auto entry = MakeRef<SecondSingleActivity>();
        entry->rank = c.rank;
        entry->nickName = Text("Cao Cao");
        row.SetZevValue(entry);
        EXPECT_EQ(Shown(row.badge.Get()), c.badge);
        // The badge and the number exclude each other, so one flag gives the expected state of
        // both.
        EXPECT_EQ(Shown(row.rankLabel.Get()), !c.badge);
        if (c.sprite)
        {
            EXPECT_EQ(row.badge->spriteName, c.sprite);
        }
        if (c.number)
        {
            EXPECT_EQ(row.rankLabel->text(), c.number);
        }
        EXPECT_EQ(row.nameLabel->text(), "Cao Cao");
        EXPECT_FALSE(Shown(row.headHolder.Get()));
    }
}

// Builds an exchange record. The order of the rewards matters: the last one is the product and
// those before it are the materials, so three rewards make two materials and one product.
Ref<ThirdSingleActivity> Exchange(std::initializer_list<Ref<ZevRewardItem>> rewards, bool isCan = true)
{
    auto row = MakeRef<ThirdSingleActivity>();
    for (const auto& r : rewards)
        row->rewardItemList.Add(r);
    row->isCan = isCan;
    row->itemWord = Text("2 left");
    return row;
}

TEST_F(CarnivalRowsTest, ExchangeRowBindsMaterialsAndPlacesTheResult)
{
    Player().gold = 20;
    Player().silver = 100;
    auto& row = RowOf<thirdActivityItemProp>("ui_item_duihuan");
    // The player has 20 gold and 100 silver against needs of 5 and 50, so both materials are
    // covered. The label caps the held amount at the needed one, which is why 5/5 is expected
    // below and not 20/5.
    row.SetZevValue(Exchange({Reward("money_gold", 5), Reward("money_silver", 50), Reward("item_a", 1)}));
    EXPECT_TRUE(row.materials[0]->gameObject().activeSelf());
    EXPECT_TRUE(row.materials[1]->gameObject().activeSelf());
    EXPECT_FALSE(row.materials[2]->gameObject().activeSelf());
    EXPECT_FALSE(row.materials[3]->isGet);
    EXPECT_EQ(row.result->gameObject().transform().localPosition().x, 0.0f); // 2 * 100 - 200
    EXPECT_EQ(row.result->itemName, "item_a");
    EXPECT_EQ(row.materials[0]->labelCount->text(), "5/5");
    EXPECT_EQ(row.itemWord->text(), "2 left");
    EXPECT_TRUE(Enabled(row.button.Get()));

    // Binds the same row again with less gold, so isGet and the button have to go back from true
    // to false: 3 held against 5 needed.
    Player().gold = 3;
    row.SetZevValue(Exchange({Reward("money_gold", 5), Reward("item_a", 1)}));
    EXPECT_EQ(row.materials[0]->labelCount->text(), "3/5");
    EXPECT_FALSE(row.materials[0]->isGet);
    EXPECT_FALSE(Enabled(row.button.Get())); // short of one material, whatever the server allows
    // With one material the result sits at 1 * 100 - 200 = -100, one step left of where two
    // materials put it.
    EXPECT_EQ(row.result->gameObject().transform().localPosition().x, -100.0f);

    // The opposite case: 50 gold covers the 5 needed, but isCan is false. The button needs both
    // enough materials and isCan.
    Player().gold = 50;
    row.SetZevValue(Exchange({Reward("money_gold", 5), Reward("item_a", 1)}, false));
    EXPECT_FALSE(Enabled(row.button.Get()));
}

TEST_F(CarnivalRowsTest, MaterialsCountWhatThePlayerHoldsByKind)
{
    auto data = MakeRef<RightData>();
    auto horse = MakeRef<DuiHuanHorse>();
    horse->name = Text("horse_red");
    horse->count = 2;
    data->horses.Add(horse);
    auto food = MakeRef<DuiHuanHorse>();
    food->name = Text("forage_1");
    food->count = 7;
    data->horsesFood.Add(food);
    // OwnedCount reads this pointer on each call, so it has to be set before the counts below are
    // taken.
    JiaNianHuaData::current = data;
    Player().gold = 9;
    Player().silver = 40;
    auto held = MakeRef<ZevPackageItemInfo>();
    held->itemId = Text("item_stone");
    held->count = 4;
    // Puts the stones into the package held by the facade, which is where ids without a special
    // prefix are counted.
    testing::FoldItemsReply(*facade, List<Ref<ZevPackageItemInfo>>{held});

    // One id for each source: horses, forage, gold, silver and the package. An id that its source
    // does not hold, such as horse_blue or item_other, counts as 0 and is not an error.
    EXPECT_EQ(DuiHuanItemRewardProp::OwnedCount(Text("horse_red")), 2);
    EXPECT_EQ(DuiHuanItemRewardProp::OwnedCount(Text("horse_blue")), 0);
    EXPECT_EQ(DuiHuanItemRewardProp::OwnedCount(Text("forage_1")), 7);
    EXPECT_EQ(DuiHuanItemRewardProp::OwnedCount(Text("money_gold")), 9);
    EXPECT_EQ(DuiHuanItemRewardProp::OwnedCount(Text("money_silver")), 40);
    EXPECT_EQ(DuiHuanItemRewardProp::OwnedCount(Text("item_stone")), 4);
    EXPECT_EQ(DuiHuanItemRewardProp::OwnedCount(Text("item_other")), 0);

    auto& row = RowOf<thirdActivityItemProp>("ui_item_duihuan");
    // Two of three horses is short while four of four stones is enough. A single short material
    // must disable the button.
    row.SetZevValue(Exchange({Reward("horse_red", 3), Reward("item_stone", 4), Reward("item_a", 1)}));
    EXPECT_EQ(row.materials[0]->labelCount->text(), "2/3");
    EXPECT_EQ(row.materials[1]->labelCount->text(), "4/4");
    EXPECT_FALSE(Enabled(row.button.Get()));
}

TEST_F(CarnivalRowsTest, OfferRowShiftsItsButtonOnceWithoutAZoneCount)
{
    auto& row = RowOf<fourthActivityItemProp>("ui_item_allshop");
    auto offer = MakeRef<FourthSingleActivity>();
    offer->yuanjia = Text("100");
    offer->xianjia = Text("60");
    offer->cishu = Text("1/3");
    // An empty quanfu makes the row hide bottomLeft and move the buy holder to the left.
    offer->quanfu = Text("");
    offer->isBuy = true;
    offer->rewardItemList.Add(Reward("money_silver", 1000));
    // Read before the first binding, because that binding moves the holder.
    const float x = row.buyHolder->transform().position().x;
    row.SetZevValue(offer);
    EXPECT_FALSE(Shown(row.bottomLeft.Get()));
    EXPECT_EQ(row.buyHolder->transform().position().x, x - 55.0f);
    // Rows are bound repeatedly, so a second binding must leave the holder at x - 55 and not take
    // it to x - 110.
    row.SetZevValue(offer);
    EXPECT_EQ(row.buyHolder->transform().position().x, x - 55.0f);
    EXPECT_EQ(row.xianjia->text(), "60");
    EXPECT_TRUE(Enabled(row.button.Get()));
    offer->isBuy = false;
    offer->quanfu = Text("5/100");
    // Uses another row for the case with a quanfu text, where bottomLeft stays visible. The same
    // record now has isBuy false, which disables the button.
    auto& other = RowOf<fourthActivityItemProp>("ui_item_allshop");
    other.SetZevValue(offer);
    EXPECT_TRUE(Shown(other.bottomLeft.Get()));
    EXPECT_EQ(other.quanfu->text(), "5/100");
    EXPECT_FALSE(Enabled(other.button.Get()));
}

TEST_F(CarnivalRowsTest, ShortListsStopTheirCellsFromScrolling)
{
    auto& row = RowOf<firstActivityItemProp>("ui_item_daychongzhi");
    auto goal = MakeRef<FirstSingleActivity>();
    goal->rewardItemList.Add(Reward("money_gold", 10));
    // isSlider has not been set, so this also checks that the record's default leaves dragging
    // enabled.
    row.SetZevValue(goal);
    auto* forwarder = row.slots[0]->gameObject().GetComponent<ui::ScrollForwarder>();
    // Asserted rather than expected, since the following lines dereference the pointer.
    ASSERT_NE(forwarder, nullptr);
    EXPECT_TRUE(forwarder->enabled());
    goal->isSlider = false;
    row.SetZevValue(goal);
    EXPECT_FALSE(forwarder->enabled());

    auto& exchange = RowOf<thirdActivityItemProp>("ui_item_duihuan");
    auto line = Exchange({Reward("money_gold", 1), Reward("item_a", 1)});
    line->isSlider = false;
    exchange.SetZevValue(line);
    // In an exchange row the setting has to reach the product cell as well as the material cells.
    EXPECT_FALSE(exchange.materials[0]->gameObject().GetComponent<ui::ScrollForwarder>()->enabled());
    EXPECT_FALSE(exchange.result->gameObject().GetComponent<ui::ScrollForwarder>()->enabled());
}

TEST_F(CarnivalRowsTest, ListsRebindTheRowHoldingTheRecord)
{
    GameObject& host = engine.CreateObject("list");
    auto& list = host.AddComponent<firstActivityList>();
    auto& row = RowOf<firstActivityItemProp>("ui_item_daychongzhi");
    auto goal = MakeRef<FirstSingleActivity>();
    goal->ReceivedStatus = 1;
    list.ZevBindValue(goal, row.gameObject());
    EXPECT_EQ(row.ZevValue(), goal); // the record itself, not a copy
    // Changes the record in place and refreshes without passing it again. The received label can
    // only appear if the row still refers to this same object.
    goal->ReceivedStatus = 2;
    row.ZevRefresh();
    EXPECT_TRUE(Shown(row.received.Get()));
}
} // namespace
} // namespace zev
