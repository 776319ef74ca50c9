/*
 * Fills one growth fund row from two sources: the item gives level, gold and status, and the
 * "growthfund" table gives text, icon and frame for that level. Awake finds the widgets that
 * ZevDoBindValue then writes. The button's look depends on status and player level together.
 */
#include "events/jiangli/zev_growth_fund_prop.h"

#include "city/kit/window_kit.h"
#include "city/services/services_widgets.h"
#include "core/parse.h"
#include "engine/type_registry.h"
#include "engine/ui/sprite.h"
#include "events/facade_reads.h"
#include "events/jiangli/panel_steps.h"
#include "events/rows/row_widgets.h"
#include "gamedata/tables/res_table_container.h"
#include "protocol/messages/recharge.h"
#include "ui/items/zev_star_helper.h"
#include "ui/widget_setters.h"

#include <cstdint>
#include <string>

namespace zev
{
using namespace events;

using namespace jiangli;

namespace
{
// A null row or an index past its end gives empty text, so a missing table or short row blanks the
// field. A negative index turns huge in the cast and is caught by the same test.
Text CellOf(const List<Text>& row, int32_t i)
{
    return row && static_cast<std::size_t>(i) < row.Count() ? row[i] : Text("");
}
} // namespace

void ZevGrowthFundProp::Awake()
{
    GameObject& root = gameObject();
    count = services::LabelAt(root, 0);
    desp = services::LabelAt(root, 1);
    btnDesp = services::LabelAt(root, 2);
    icon = services::SpriteAt(root, 0);
    frame = services::SpriteAt(root, 1);
    btnBg = services::SpriteAt(root, 2);
    onDetailZevClick = events::ClickAt(root, 0);
}

void ZevGrowthFundProp::ZevDoBindValue(const Ref<ZevGrowthFundLevelItem>& item)
{
    // A null item leaves the row's earlier content as it was.
    if (!item)
        return;
    const Ref<IResTable> table = ResTableContainer::GetTable(Text("growthfund"));
    const List<Text> row = table ? table->GetRowAll(Text(std::to_string(item->level))) : List<Text>();
    SetText(desp, CellOf(row, 0));
    if (ui::Sprite* sprite = icon.Get())
        sprite->spriteName = CellOf(row, 1).str();
    ZevStarHelper::ZevBindItemFrame(frame.Get(), ParseInt32Or(CellOf(row, 2), 0), true);
    SetText(count, "x" + std::to_string(item->gold));
    // Both status branches need the level as well: an item for level 30 with status 1 still shows
    // as not receivable to a level 29 player.
    const bool reached = PlayerLevel() >= item->level;
    if (item->status == 1 && reached)
    {
        events::SetSprite(btnBg, "ui_com_anniu1", false);
        SetActive(btnBg, true);
        SetText(btnDesp, kit::Loc("gift_CAN_RECEIVE"));
    }
    else if (item->status == 2 && reached)
    {
        // A received row hides the button background, which is why the other two branches switch
        // it on again.
        SetActive(btnBg, false);
        SetText(btnDesp, kit::Loc("gift_RECEIVED"));
    }
    else
    {
        events::SetSprite(btnBg, "ui_com_anniu2", false);
        SetActive(btnBg, true);
        SetText(btnDesp, kit::Loc("gift_CANNOT_RECEIVE"));
    }
}

ZEV_REGISTER_TYPE(ZevGrowthFundProp);
} // namespace zev
