/*
 * Fills the head of the sworn window from two sources. The cached general gives what changes in
 * play, such as level, stars and frame, while the actor table gives the fixed texts, looked up by
 * the general's name. BindValue does both and ends with UpdatePerfer, which can also be called
 * alone to refresh only the preference labels from a newer detail.
 */
#include "social/sworn/sworn_head_item.h"

#include "api/generals/generals_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "gamedata/tables/social_tables.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/social_records.h"
#include "resources/zev_atlas_helper.h"
#include "social/sworn/sworn_row_widgets.h"
#include "social/sworn/sworn_widgets.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"

#include <string>

namespace zev
{
using namespace sworn_widgets;
using sworn_row_widgets::DepthOf;
using sworn_row_widgets::ShowLevel;

namespace
{
Text ActorCell(const Text& name, const char* column)
{
    return ResTableFullNameWrapper::GetItem(Text("actor"), name, Text(column));
}

// Without a facade this reports the failure and returns null, which BindValue treats like a
// general that is not cached.
Ref<WuJiangBase> CachedGeneral(const Text& name)
{
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade, nullptr);
    return ZevGetWuJiang(*facade, name);
}
} // namespace

void SwornHeadItem::Awake()
{
    const GameObject& root = gameObject();
    // The position in this array is the index in the template's label list, from zi at 0 to
    // biography at 11. Reordering either one puts texts into the wrong labels.
    Handle<ui::Label>* labels[] = {&zi,        &country,      &level,       &nameLab,     &politicsVal, &forceVal,
                                   &brainsVal, &commanderVal, &likeItemLab, &likeTypeLab, &hateTypeLab, &biography};
    for (size_t i = 0; i < std::size(labels); ++i)
        *labels[i] = At(root, &UILabelContainer::labels, i);
    head = At(root, &UISpriteContainer::sprites, 0);
    frame = At(root, &UISpriteContainer::sprites, 1);
    starRoot = At(root, &ObjectListContainer::pars, 0);
}

Text SwornHeadItem::GetCountry(const Text& str)
{
    // The code selects both the colour and the localization key: "1" gives the colour 86c23d and
    // the name under country_1. The closing [-] ends the colour, so that text after it is not
    // tinted.
    const std::string code = Str(str);
    const char* colour = code == "0"   ? "42a9d9"
                         : code == "1" ? "86c23d"
                         : code == "2" ? "e52c2c"
                         : code == "3" ? "af70ea"
                                       : "";
    return Text("[" + std::string(colour) + "]" + Str(kit::Loc("country_" + code)) + "[-]");
}

// The list mixes gift ids and type ids, told apart by the gift_ prefix: "gift_wine" is looked up
// in the gift table, "3" as giftType_3. A null entry is skipped together with its blank.
Text SwornHeadItem::PreferText(const List<Ref<Preference>>& items)
{
    std::string text;
    for (const Ref<Preference>& p : items)
    {
        if (!p)
            continue;
        const std::string id = Str(p->itemOrTypeID);
        // Tested before the id is looked at, so a preference that is not yet revealed never gives
        // away its name.
        if (!p->status)
            text += Str(kit::Loc("Sworn_Unknown"));
        else if (id.starts_with("gift_"))
            text += Str(
                ResTableFullNameWrapper::GetItem(Text(GiftTable::tblName), p->itemOrTypeID, Text(GiftTable::giftName)));
        else
            text += Str(kit::Loc("giftType_" + id));
        text += " ";
    }
    return Text(text);
}

void SwornHeadItem::GetPreferInfo(const List<Ref<Preference>>& items, const Handle<ui::Label>& lab)
{
    SetText(lab, Str(PreferText(items)));
}

void SwornHeadItem::UpdatePerfer(const Ref<ZevWuJiang>& detail)
{
    // Each link of the chain may be absent. The three labels then keep their present texts.
    if (!detail || !detail->favorInfo || !detail->favorInfo->swornInfo || !detail->favorInfo->swornInfo->prefer)
        return;
    const PreferenceInfo& prefer = *detail->favorInfo->swornInfo->prefer;
    GetPreferInfo(prefer.likeItems, likeItemLab);
    GetPreferInfo(prefer.likeTypes, likeTypeLab);
    GetPreferInfo(prefer.hateTypes, hateTypeLab);
}

// Needs a reply with a detail and otherwise changes nothing.
void SwornHeadItem::BindValue(const Ref<InitSwornResp>& resp)
{
    if (!resp || !resp->detail)
        return;
    const Text& name = resp->detail->name;
    // If the general is not cached, portrait, level, stars and frame stay as they are, while the
    // texts from the actor table below are still set.
    if (const Ref<WuJiangBase> general = CachedGeneral(name))
    {
        ZevAtlasHelper::ZevBindDropSprite(head.Get(), general->name, true);
        ShowLevel(level, *general);
        // The name label's depth is passed along for the stars, so nameLab must have been resolved
        // by Awake before this.
        ZevStarHelper::ZevShowStar(starRoot.Get(), general->star, DepthOf(nameLab), {0, 0, 0}, {10, 0, 0}, 13, true,
                                   true);
        ZevStarHelper::ZevBindHeadFrame(frame.Get(), general->breakLevel, true);
    }
    SetText(nameLab, Str(ActorCell(name, "title")));
    SetText(zi, Str(ActorCell(name, "Zi")));
    SetText(politicsVal, Str(ActorCell(name, "politics")));
    SetText(forceVal, Str(ActorCell(name, "force")));
    SetText(brainsVal, Str(ActorCell(name, "brains")));
    SetText(commanderVal, Str(ActorCell(name, "commander")));
    SetText(biography, Str(ActorCell(name, "Biography")));
    SetText(country, Str(GetCountry(ActorCell(name, "country"))));
    UpdatePerfer(resp->detail);
}

ZEV_REGISTER_TYPE(SwornHeadItem);
} // namespace zev
