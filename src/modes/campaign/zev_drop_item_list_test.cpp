// The drop row as the stage detail shows it from the packed cell template: cells for the ids, empty cells
// for the rest of the places, the generic material for a bracketed id and the popup with the kept id.

#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "modes/campaign/campaign_testing.h"
#include "modes/campaign/pvexiaoguandetail_zev_ui_manager.h"
#include "modes/campaign/zev_drop_item.h"
#include "modes/campaign/zev_drop_item_list.h"
#include "resources/zev_atlas_helper.h"
#include "ui/popups/desc_prop.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
class ZevDropItemListTest : public CampaignTest
{
protected:
    std::vector<ZevDropItem*> Cells(std::initializer_list<const char*> ids)
    {
        const Ref<ZevXiaoGuan> stage = Stage(1, 1);
        stage->dropItems->clear();
        for (const char* id : ids)
            stage->dropItems.Add(Text(id));
        auto* detail = Open<pvexiaoguandetailZevUIManager>("ui_win_pvexiaoguandetail",
                                                          {Variant::Shared(stage), Variant()});
        std::vector<ZevDropItem*> cells;
        if (detail)
            for (const Handle<GameObject>& row : detail->itemList->ZevItems())
                cells.push_back(row->GetComponent<ZevDropItem>());
        return cells;
    }
};

TEST_F(ZevDropItemListTest, ThreeIdsInFivePlacesGiveThreeCellsAndTwoEmptyOnes)
{
    const std::vector<ZevDropItem*> cells = Cells({"item_a", "soul_b", "wujiang_c"});
    ASSERT_EQ(cells.size(), 5u);
    const bool empty[] = {false, false, false, true, true};
    for (size_t i = 0; i < cells.size(); ++i)
        EXPECT_EQ(cells[i]->isNull, empty[i]) << "place " << i;
    EXPECT_EQ(cells[0]->itemName, "item_a");
    EXPECT_TRUE(cells[1]->soul->activeSelf()); // the soul badge
    EXPECT_FALSE(cells[0]->soul->activeSelf());
    EXPECT_EQ(cells[3]->logo->spriteName, "");
}

TEST_F(ZevDropItemListTest, ABracketedIdShowsTheGenericMaterialAndThePopupGetsTheKeptId)
{
    DescProp& popup = engine.CreateObject("descWindow").AddComponent<DescProp>();
    const std::vector<ZevDropItem*> cells = Cells({"[item_x,item_y]"});
    ASSERT_FALSE(cells.empty());
    ZevDropItem& cell = *cells[0];
    const ZevAtlasHelper::IconSource generic = ZevAtlasHelper::DropIconSource(Text("item_tongyongcailiao1"));
    EXPECT_EQ(cell.logo->spriteName, generic.sprite.str());
    EXPECT_EQ(cell.itemName, "[item_x,item_y]");
    cell.OnPress(true);
    EXPECT_EQ(popup._itemName, "[item_x,item_y]");
    cell.OnPress(false);

    // An empty cell does not react.
    popup._itemName = Text("untouched");
    cells[1]->OnPress(true);
    EXPECT_EQ(popup._itemName, "untouched");
}
} // namespace
} // namespace zev::testing
