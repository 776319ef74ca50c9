/*
 * Checks the two material cells, the framed one and the book one, against a bag filled by the
 * fixture. Each test binds a material through ZevBindValue, then reads the count label or fires
 * the cell's click relay. Binding the same cell twice matters here, because a cell has to drop
 * what an earlier material left behind.
 */
#include "generals/equipment/equipment_testing.h"
#include "generals/equipment/zev_use_book_mat_item.h"
#include "generals/equipment/zev_use_mat_prop_item.h"
#include "protocol/messages/equipment.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
class MaterialCellsTest : public EquipmentTest
{
protected:
    // AddComponent runs on each call, so a test keeps the returned reference instead of calling
    // again for the same cell.
    ZevUseMatPropItem& FramedCell() { return Widgets("matcell", 4, 2, 1).AddComponent<ZevUseMatPropItem>(); }
    ZevUseBookMatItem& BookCell() { return Widgets("bookmat", 2, 1, 1).AddComponent<ZevUseBookMatItem>(); }
};

TEST_F(MaterialCellsTest, CountsAreColouredByWhetherTheBagHoldsEnough)
{
    struct Case
    {
        // Zero and -1 differ in the bag, a stack of 0 against no stack, yet expect the same red 0.
        int32_t held; // -1: no stack at all
        const char* text;
    };
    const Case cases[] = {
        {5, "[86c23d]5[e2c9b7]/3[-]"}, {3, "[86c23d]3[e2c9b7]/3[-]"},  {2, "[e52c2c]2[-][e2c9b7]/3[-]"},
        {0, "[e52c2c]0[e2c9b7]/3[-]"}, {-1, "[e52c2c]0[e2c9b7]/3[-]"},
    };
    for (const Case& c : cases)
    {
        // A new list drops the stack of the previous case; otherwise the -1 case would still find
        // an old one.
        Cache().packageItems = List<Ref<ZevPackageItemInfo>>::New();
        if (c.held >= 0)
            Hold("item_stone", c.held);
        ZevUseMatPropItem& framed = FramedCell();
        framed.ZevBindValue(Need("item_stone", 3), nullptr);
        EXPECT_EQ(LabelText(framed.num), c.text) << c.held;
        ZevUseBookMatItem& book = BookCell();
        book.ZevBindValue(Need("item_stone", 3), nullptr);
        EXPECT_EQ(LabelText(book.num), c.text) << c.held;
    }
}

TEST_F(MaterialCellsTest, AClickHandsTheBoundMaterialToThePage)
{
    // Only 1 of the 3 needed is held: a shortage colours the count but doesn't block the click.
    Hold("item_stone", 1);
    ZevUseMatPropItem& cell = FramedCell();
    const auto need = Need("item_stone", 3);
    Ref<ZevUseMaterial> handed;
    cell.ZevBindValue(need, [&handed](const Ref<ZevUseMaterial>& mat) { handed = mat; });
    Click(cell.onClickEvent);
    EXPECT_EQ(handed, need);
    EXPECT_FALSE(cell.isNull);
    EXPECT_EQ(cell.itemName, Text("item_stone"));
}

TEST_F(MaterialCellsTest, AnEmptyMaterialAfterARealOneStopsClicksAndTheDetail)
{
    ZevUseMatPropItem& cell = FramedCell();
    int32_t clicks = 0;
    const MaterialAction count = [&clicks](const Ref<ZevUseMaterial>&) { ++clicks; };
    cell.ZevBindValue(Need("item_stone", 3), count);
    // An empty name counts as no material, even though the Ref itself isn't null.
    cell.ZevBindValue(Need("", 0), count);
    Click(cell.onClickEvent);
    // Called directly as well, so the cell must stay quiet even when the relay is bypassed.
    cell.DoOnClick();
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(cell.isNull);
    EXPECT_EQ(cell.frame.Get()->spriteName, "ui_com_wupinbai2");
    EXPECT_EQ(LabelText(cell.num), "");

    // Binding a real material again must restore the click that the empty one removed.
    cell.ZevBindValue(Need("item_stone", 3), count);
    Click(cell.onClickEvent);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(cell.isNull);

    ZevUseBookMatItem& book = BookCell();
    book.ZevBindValue(Need("item_stone", 3), count);
    book.ZevBindValue(nullptr, count);
    Click(book.onClickEvent);
    // Still the 1 from the framed cell, so the book cell added nothing.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(LabelText(book.num), "");
}
} // namespace
} // namespace zev::testing
