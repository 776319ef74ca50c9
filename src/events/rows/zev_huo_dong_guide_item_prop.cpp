/*
 * Shows one activity guide entry: title and description are looked up in table "huodongguide" by
 * the entry's id, while the button's caption and sprite follow its status.
 */
#include "events/rows/zev_huo_dong_guide_item_prop.h"

#include "engine/type_registry.h"
#include "events/rows/row_widgets.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"

#include <string>

namespace zev
{
using namespace events;

void ZevHuoDongGuideItemProp::Awake()
{
    GameObject& root = gameObject();
    onBtnZevClick = ClickAt(root, 0);
    title = services::LabelAt(root, 0);
    desc = services::LabelAt(root, 1);
    btnText = services::LabelAt(root, 2);
    btnSprite = services::SpriteAt(root, 0);
}

void ZevHuoDongGuideItemProp::ZevDoBindValue(const Ref<ZevHuoDongGuideItem>& item)
{
    if (!item)
        return;
    const Text key(std::to_string(item->id));
    SetText(title, ResTableFullNameWrapper::GetItem(Text("huodongguide"), key, Text("title")));
    SetText(desc, ResTableFullNameWrapper::GetItem(Text("huodongguide"), key, Text("detailed")));
    // A status other than 1 or 2 falls through to the ended caption, so 0 and 3 read alike. The
    // sprite below only tells 1 from the rest.
    const char* text = item->status == 1 ? "dropguide_go" : item->status == 2 ? "explorelocked" : "caishen_end";
    SetText(btnText, Localized(text));
    SetSprite(btnSprite, item->status == 1 ? "ui_com_anniu12" : "ui_com_anniu8", false);
}

ZEV_REGISTER_TYPE(ZevHuoDongGuideItemProp);
} // namespace zev
