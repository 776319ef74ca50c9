/*
 * Checks how bag rows and general positions draw a fight soul, how a position passes on its click,
 * and how one position record is copied onto another. The drawing tests bind a record to a cell,
 * then read back label texts, sprite names and visibility. Expected texts such as "x7" or "exp
 * 250" come from the souls the fixture builds with Soul(id, type, star, sub-type), so changing the
 * fixture's values changes them too. The last test uses no cell and looks at the records alone.
 */
#include "generals/recruit/fight_soul_testing.h"
#include "generals/recruit/zev_fight_soul_list_item.h"
#include "protocol/messages/general_detail.h"
#include "ui/items/zev_star_helper.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
class FightSoulCellsTest : public FightSoulTest
{
protected:
    ZevFightSoulListItem& Row() { return Cell("row", 2, 2, 2, 1).AddComponent<ZevFightSoulListItem>(); }
};

TEST_F(FightSoulCellsTest, BagRowsShowLevelOrStackAndTheValuesOfTheirType)
{
    struct Case
    {
        Ref<FightSoulItem> soul;
        bool checked;
        const char* level;
        const char* value;
        bool levelBg;
        const char* frame;
        const char* icon;
    };
    // The three souls cover one value, an experience stack and two values. Star 3 gives frame 3
    // while star 6 gives frame 5, so frame numbers do not simply follow the star.
    const Case cases[] = {
        {Soul(1, 1, 3), true, "4", "attack +12", true, "ui_com_yuankuang3", "jin3"},
        {Soul(2, 6, 3), false, "x7", "exp 250", false, "ui_com_yuankuang3", "exp3"},
        {Soul(3, 7, 6, 2), false, "4", "life +12 crit +3", true, "ui_com_yuankuang5", "red6"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.soul->type);
        ZevFightSoulListItem& row = Row();
        auto value = MakeRef<ZevCheckedFightSoulItem>();
        value->soulItem = c.soul;
        value->isChecked = c.checked;
        row.ZevDoBindValue(value);
        EXPECT_EQ(LabelText(row.level), c.level);
        EXPECT_EQ(LabelText(row.value), c.value);
        EXPECT_EQ(Shown(row.levelBg), c.levelBg);
        EXPECT_EQ(Shown(row.checkObj), c.checked);
        EXPECT_EQ(row.frame.Get()->spriteName, c.frame);
        EXPECT_EQ(row.icon.Get()->spriteName, c.icon);
        EXPECT_TRUE(Shown(row.icon));
    }
}

TEST_F(FightSoulCellsTest, AFillerRowHidesEverythingButTheWhiteFrame)
{
    ZevFightSoulListItem& row = Row();
    auto filled = MakeRef<ZevCheckedFightSoulItem>();
    filled->soulItem = Soul(1, 1, 3);
    filled->isChecked = true;
    // The row is first bound to a checked soul so that each part is switched on. On an unused row
    // the hidden checks below could pass without the second bind hiding anything.
    row.ZevDoBindValue(filled);

    row.ZevDoBindValue(MakeRef<ZevCheckedFightSoulItem>());

    EXPECT_FALSE(Shown(row.level));
    EXPECT_FALSE(Shown(row.value));
    EXPECT_FALSE(Shown(row.levelBg));
    EXPECT_FALSE(Shown(row.checkObj));
    EXPECT_FALSE(Shown(row.icon));
    EXPECT_EQ(row.frame.Get()->spriteName, "ui_com_yuankuang1");
}

TEST_F(FightSoulCellsTest, APositionShowsItsSoulThePlusOrTheLockByThePlayersLevel)
{
    struct Case
    {
        const char* name;
        Ref<FightSoul> entry;
        int32_t unlockAt;
        bool lock;
        bool valuePanel;
        const char* hint; // empty: hidden
        const char* icon;
    };
    // For the fixture's player an unlock level of 30 is open and 40 is locked. The last case
    // carries a soul as well, which proves that the lock wins over the soul.
    const Case cases[] = {
        {"worn", Position(0, Soul(3, 7, 6, 2)), 10, false, true, "", "red6"},
        {"type 0 entry", Position(1, nullptr), 20, false, false, "tap to wear", "ui_com_jiahao"},
        {"no entry", nullptr, 30, false, false, "tap to wear", "ui_com_jiahao"},
        {"locked with a soul", Position(3, Soul(4, 1, 3)), 40, true, false, "opens at 40", "before"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ZevFightSoulScriptItem& cell = PositionCell();
        // A marker name shows whether binding touched the sprite: the locked case must leave
        // "before" in place.
        cell.soulIcon.Get()->spriteName = "before";
        cell.ZevBindValue(nullptr, c.entry, 0, c.unlockAt);
        EXPECT_EQ(Shown(cell.lockIcon), c.lock);
        EXPECT_EQ(Shown(cell.valuePanel), c.valuePanel);
        EXPECT_EQ(Shown(cell.hint), *c.hint != '\0');
        if (*c.hint)
        {
            EXPECT_EQ(LabelText(cell.hint), c.hint);
            EXPECT_EQ(cell.hint.Get()->color, (ui::Color{1.0f, 1.0f, 153.0f / 255.0f, 1.0f}));
        }
        EXPECT_EQ(cell.soulIcon.Get()->spriteName, c.icon);
    }
}

TEST_F(FightSoulCellsTest, AWornPositionNamesItsSoulInTheTypeColourWithItsLevelAndBothValues)
{
    ZevFightSoulScriptItem& cell = PositionCell();
    cell.ZevBindValue(nullptr, Position(0, Soul(3, 7, 6, 2)), 0, 10);

    EXPECT_EQ(LabelText(cell.type), "Red Phoenix");
    EXPECT_EQ(cell.type.Get()->color, (ui::Color{1.0f, 228.0f / 255.0f, 0.0f, 1.0f}));
    EXPECT_EQ(LabelText(cell.level), ZevStarHelper::ZevLevelFormat(4).str());
    EXPECT_EQ(LabelText(cell.value), "life +12 crit +3");
    EXPECT_EQ(cell.soulIcon.Get()->width(), 96);
}

TEST_F(FightSoulCellsTest, EveryClickReachesTheOwnerWithTheBoundValuesEvenWhenLocked)
{
    ZevFightSoulScriptItem& cell = PositionCell();
    const Ref<FightSoul> entry = Position(4, Soul(1, 1, 3));
    std::vector<std::tuple<FightSoul*, int32_t, int32_t>> clicks;
    // Unlock level 50 is above the 40 that is already locked for this player, so the click comes
    // from a locked cell.
    cell.ZevBindValue([&clicks](const Ref<FightSoul>& soul, int32_t pos, int32_t at)
                      { clicks.emplace_back(soul.get(), pos, at); },
                      entry, 4, 50);

    cell.click.Get()->onClick(Handle<GameObject>(cell.gameObject()));

    ASSERT_EQ(clicks.size(), 1u);
    // Comparing raw pointers proves that the owner gets the bound record itself, not an equal
    // copy.
    EXPECT_EQ(clicks[0], std::make_tuple(entry.get(), 4, 50));
}

TEST_F(FightSoulCellsTest, CopyingAPositionRefreshesTheSoulObjectAViewHolds)
{
    const Ref<FightSoul> held = Position(0, Soul(1, 1, 3));
    // A second reference to the soul object, as a view would hold it. If CopyFrom replaced the
    // object instead of filling it, this reference would still read id 1 after the copy.
    const Ref<FightSoulItem> viewed = held->soulItem;

    held->CopyFrom(Position(2, Soul(9, 7, 6, 2)));

    EXPECT_EQ(held->soulItem, viewed);
    EXPECT_EQ(viewed->id, 9);
    EXPECT_EQ(viewed->subType, 2);
    EXPECT_EQ(held->pos, 2);
}
} // namespace
} // namespace zev::testing
