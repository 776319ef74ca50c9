/*
 * Draws one gift cell from a gift record and, when set, a general. Awake fetches the widgets by
 * their position in the template's containers, and both binding a value and SetDetail end in
 * ZevDoBindValue, which redraws the cell. The general only decides whether the preference icon is
 * drawn, so it may arrive after the gift.
 */
#include "social/sworn/gift_item_prop.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "gamedata/tables/i_res_table.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/social_tables.h"
#include "protocol/messages/social_records.h"
#include "resources/zev_atlas_helper.h"
#include "social/sworn/gift_status.h"
#include "social/sworn/sworn_widgets.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"

#include <string>

namespace zev
{
using namespace gift_status;
using namespace sworn_widgets;

void GiftItemProp::Awake()
{
    const GameObject& root = gameObject();
    onDetailZevClick = At(root, &OnClickContainer::onClickWrappers, 0);
    checkObj = At(root, &ObjectListContainer::pars, 0);
    logo = At(root, &UISpriteContainer::sprites, 0);
    frame = At(root, &UISpriteContainer::sprites, 1);
    preferenceIcon = At(root, &UISpriteContainer::sprites, 2);
    count = At(root, &UILabelContainer::labels, 0);
}

bool GiftItemProp::ZevCanClickDetail()
{
    return HasId(val); // a filler cell takes no clicks
}

void GiftItemProp::SetDetail(const Ref<ZevWuJiang>& general)
{
    // Stored before the rebind, because the binding reads detail to decide on the icon.
    detail = general;
    ZevDoBindValue(val);
}

void GiftItemProp::ZevDoBindValue(const Ref<GiftItem>& item)
{
    if (!HasId(item))
    {
        // Cells are rebound, so a filler has to blank whatever an earlier gift left behind.
        ZevAtlasHelper::ZevBindDropSprite(logo.Get(), Text(""), true);
        SetSprite(logo, "");
        SetSprite(preferenceIcon, "");
        SetText(count, "");
        SetSprite(frame, "ui_com_wupinbai2");
        return;
    }
    const Ref<IResTable> table = ResTableContainer::GetTable(Text(GiftTable::tblName));
    if (!table || !table->HasKey(item->giftId))
        return;
    ZevAtlasHelper::ZevBindDropSprite(logo.Get(), item->giftId, true);
    ZevStarHelper::ZevBindItemFrame(frame.Get(), GiftTable::GetSwornGiftColor(item->giftId), true);
    SetText(count, std::to_string(item->count));
    // An empty status clears the icon. StatusOf would turn it into -1 and PreferIcon into
    // ui_com_hgd00, hence the separate check.
    if (detail)
        SetSprite(preferenceIcon, item->status.IsNullOrEmpty() ? std::string() : PreferIcon(StatusOf(item)));
}

ZEV_REGISTER_TYPE(GiftItemProp);
} // namespace zev
