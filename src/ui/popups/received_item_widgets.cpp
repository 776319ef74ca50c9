/*
 * Builds the amount text and the star row for received items.
 */
#include "ui/popups/received_item_widgets.h"

#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "ui/items/zev_star_helper.h"

#include <string>

namespace zev::received_items
{
Text Amount(const Ref<ZevRewardItem>& item)
{
    // An empty reference reads as "x0".
    return Text("x" + std::to_string(item ? item->count : 0));
}

void ShowGeneralStars(const Handle<GameObject>& starRoot, const Handle<ui::Label>& lbName, const Text& general)
{
    const int32_t stars = ResTableFullNameWrapper::GetIntItem(Text("actor"), general, Text("initialstar"));
    // The stars are given the name label's depth, or 0 without a label; their count comes from the
    // actor table's "initialstar".
    const int32_t depth = lbName ? lbName->depth : 0;
    ZevStarHelper::ZevShowStar(starRoot.Get(), stars, depth, Vector3{0, 0, 0}, Vector3{12, 0, 0}, 13, true, true);
}
} // namespace zev::received_items
