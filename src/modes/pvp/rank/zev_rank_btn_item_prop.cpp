/*
 * Draws one tab of the rankings window from its row in table "rank". Awake finds the widgets once,
 * ZevDoBindValue fills them for a ranking id, and ZevafterCheck recolours the caption when the
 * selection changes.
 */
#include "modes/pvp/rank/zev_rank_btn_item_prop.h"

#include "api/modes/pvp_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "core/list.h"
#include "core/parse.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/color.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/i_res_table.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "modes/close_on_shade_click.h"
#include "modes/pvp/pvp_widgets.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/sys_info.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/zev_loading.h"

#include <array>
#include <map>
#include <string>

namespace zev
{

namespace
{
// Table rows are keyed by text, so id 7 is looked up as "7".
Text RankCell(int32_t id, const char* column)
{
    return ResTableFullNameWrapper::GetItem(Text("rank"), Text(std::to_string(id)), Text(column));
}
} // namespace

void ZevRankBtnItemProp::Awake()
{
    GameObject& o = gameObject();
    onDetailZevClick = At(o, &OnClickContainer::onClickWrappers, 0);
    icon = At(o, &UISpriteContainer::sprites, 0);
    // The second sprite is optional; when present, its whole object serves as the check mark.
    if (const Handle<ui::Sprite> mark = At(o, &UISpriteContainer::sprites, 1))
        checkObj = Handle<GameObject>(mark->gameObject());
    title = pvp::LabelAt(o, 0);
}

void ZevRankBtnItemProp::ZevDoBindValue(const int32_t& id)
{
    SetText(title, RankCell(id, "title").str());
    const Text atlas = RankCell(id, "atlas");
    const Text sprite = RankCell(id, "icon");
    if (ui::Sprite* s = icon.Get())
    {
        // Without an atlas name nothing is bound and the icon keeps the sprite it has.
        if (!atlas.IsNullOrEmpty())
            ZevAtlasHelper::ZevBindSprite(s, atlas, sprite, true);
        // Set on every bind, not just for id 7, so an item that is bound again from 7 to another
        // id moves back from -103 to -100.
        s->gameObject().transform().SetLocalPosition(Vector3{id == 7 ? -103.0f : -100.0f, 6, 0});
    }
}

void ZevRankBtnItemProp::ZevafterCheck(bool isChecked)
{
    // Colour channels run from 0 to 1, so the 0 to 255 values are divided; 226 becomes about 0.89.
    if (ui::Label* label = title.Get())
        label->color = isChecked ? ui::Color{226 / 255.0f, 201 / 255.0f, 183 / 255.0f, 1}
                                 : ui::Color{177 / 255.0f, 169 / 255.0f, 168 / 255.0f, 1};
}

ZEV_REGISTER_TYPE(ZevRankBtnItemProp);
} // namespace zev
