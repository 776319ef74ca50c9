/*
 * Gives the mode windows one-call answers and turns a missing source into a plain default. The
 * player reads start from the facade and fall back to 0, none or null when it or the record is
 * absent. The table reads only build a row key and leave the lookup to ResTableFullNameWrapper,
 * while the widget reads pick by index from the containers on an object. Nothing is kept here
 * between calls, so an answer is as fresh as the facade or table behind it.
 */
#include "modes/mode_reads.h"

#include "api/city/inventory_api.h"
#include "api/modes/side_campaign_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "engine/game_object.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/mode_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"

#include <string>

namespace zev::modekit
{
int32_t PlayerLevel()
{
    const ZevHttpWrapper* facade = kit::Facade();
    const Ref<ZevPlayerInfo> player = facade ? facade->ZevPlayerInfo() : nullptr;
    return player ? player->Level : 0;
}

int32_t VipLevel()
{
    const ZevHttpWrapper* facade = kit::Facade();
    const Ref<ZevPlayerInfo> player = facade ? facade->ZevPlayerInfo() : nullptr;
    return player ? player->VipLevel : 0;
}

int32_t Held(const Text& itemId)
{
    const ZevHttpWrapper* facade = kit::Facade();
    return facade ? ZevGetPackageItemNum(*facade, itemId) : 0;
}

// None and 0 are different answers: a held record whose count is 0 gives 0, and only a missing
// record, a missing facade or an empty id gives none. Held cannot tell these apart.
std::optional<int32_t> Tickets(const Text& item)
{
    const ZevHttpWrapper* facade = kit::Facade();
    const Ref<ZevPackageItemInfo> held = facade && !item.IsNullOrEmpty() ? ZevGetPackageItem(*facade, item) : nullptr;
    if (!held)
        return std::nullopt;
    return held->count;
}

// The search goes by the stage's wuJiang and guanqiaId together, not by the record itself, so a
// copy of the stage finds the same predecessor.
Ref<ActivityXiaoGuan> Previous(const ActivityXiaoGuan& stage)
{
    const ZevHttpWrapper* facade = kit::Facade();
    return facade ? FindLastActivityPveXiaoGuan(*facade, stage.wuJiang, stage.guanqiaId) : nullptr;
}

Text ActorCell(const Text& name, const char* column)
{
    return ResTableFullNameWrapper::GetItem(Text("actor"), name, Text(column));
}

Text ActorTitle(const Text& key)
{
    return ActorCell(key, "title");
}

int32_t InitialStars(const Text& wuJiang)
{
    return ResTableFullNameWrapper::GetIntItem(Text("actor"), wuJiang, Text("initialstar"));
}

Text HeadOf(const Text& headTexture)
{
    return ActorCell(headTexture, "headFullName");
}

Text DaGuanCell(int32_t id, const char* column)
{
    return ResTableFullNameWrapper::GetItem(Text("pve_daguan"), ZevPVEHelper::GetDaGuanKey(id), Text(column));
}

// The row key is the plain decimal number: grade 3 reads row "3".
Text GradeIcon(int32_t grade)
{
    return ResTableFullNameWrapper::GetItem(Text("pvp_melee"), Text(std::to_string(grade)), Text("icon"));
}

Text AlwaysAttackColumn(int32_t chapterId, const char* column)
{
    // Chapter 3 reads row "AlwaysAttack_3".
    return ResTableFullNameWrapper::GetItem(Text("alwaysAttack"),
                                            Text(("AlwaysAttack_" + std::to_string(chapterId)).c_str()), Text(column));
}

bool Begins(const Text& id, std::string_view prefix)
{
    // Null is tested before the string is read. An empty prefix matches any id that is not null.
    return !id.IsNull() && id.str().starts_with(prefix);
}

Ref<ZevRewardItem> FirstItem(const Ref<ZevPveChapterRewardResp>& entry)
{
    // The order of the tests matters: entry, then list, then count, so that index 0 is read only
    // when it exists.
    return entry && !entry->rewardItems.IsNull() && entry->rewardItems.Count() > 0 ? entry->rewardItems[0] : nullptr;
}

void SetSprite(const Handle<ui::Sprite>& sprite, const Text& name)
{
    if (ui::Sprite* s = sprite.Get())
        s->spriteName = name.str();
}

OnClickWrapper& ClickOf(GameObject& object)
{
    // Looking before adding keeps repeated calls on one wrapper, so a handler set later replaces
    // the earlier one instead of standing beside it.
    if (auto* wrapper = object.GetComponent<OnClickWrapper>())
        return *wrapper;
    return object.AddComponent<OnClickWrapper>();
}

Handle<GameObject> ParAt(const GameObject& root, size_t i)
{
    return At(root, &ObjectListContainer::pars, i);
}

Handle<OnClickWrapper> ClickAt(const GameObject& object, size_t i)
{
    return At(object, &OnClickContainer::onClickWrappers, i);
}

Text ParText(const Variant& par)
{
    // Other kinds are not converted: the number 5 gives an empty text, not "5".
    return par.kind() == Variant::Kind::String ? Text(par.AsString()) : Text("");
}

// An entry that is not a string becomes an empty text instead of being dropped, so positions hold:
// "a", 7, "b" gives "a", "", "b".
List<Text> TextsAt(const VariantList& obj, size_t i)
{
    List<Text> out = List<Text>::New();
    if (i < obj.size() && obj[i].kind() == Variant::Kind::List)
        for (const Variant& v : obj[i].AsList())
            out.Add(Text(v.kind() == Variant::Kind::String ? v.AsString() : std::string()));
    return out;
}
} // namespace zev::modekit
