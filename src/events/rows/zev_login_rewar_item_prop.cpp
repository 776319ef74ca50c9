/*
 * Shows one reward in a small cell: name, icon, frame and count, all found from the reward's item
 * name except the count, which is in the record.
 */
#include "events/rows/zev_login_rewar_item_prop.h"

#include "engine/type_registry.h"
#include "events/rows/row_widgets.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "protocol/messages/shared_records.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"

#include <string>

namespace zev
{
using namespace events;

void ZevLoginRewarItemProp::Awake()
{
    GameObject& root = gameObject();
    lbName1 = services::LabelAt(root, 0);
    labelCount = services::LabelAt(root, 1);
    logo = services::SpriteAt(root, 0);
    spItemFrame = services::SpriteAt(root, 1);
}

void ZevLoginRewarItemProp::BindValue(const Ref<ZevRewardItem>& item)
{
    // A null reward leaves the cell as it was, including isNull and itemName, which are set below
    // only for a real item.
    if (!item)
        return;
    isNull = false;
    itemName = item->itemName;
    SetText(lbName1, ZevDropHelper::ZevDropTitle(item->itemName));
    ZevAtlasHelper::ZevBindDropSprite(logo.Get(), item->itemName, true);
    // The frame follows the "color" column of table "item", so it changes with the table and not
    // with the reward record.
    ZevStarHelper::ZevBindItemFrame(spItemFrame.Get(),
                                    ResTableFullNameWrapper::GetIntItem(Text("item"), item->itemName, Text("color")), true);
    SetText(labelCount, std::to_string(item->count));
}

ZEV_REGISTER_TYPE(ZevLoginRewarItemProp).Base<ZevItemBase>();
} // namespace zev
