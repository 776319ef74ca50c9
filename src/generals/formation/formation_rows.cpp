/*
 * Finds the widgets of the slots and rows shared by the formation screens and fills them from the
 * bound general or team. Awake takes handles from the template's containers by position, so it has
 * to run before a value is bound; a container that is too short leaves the handle empty. The
 * explore slot and the melee row let their base bind first and then overrule part of the result.
 * The two lists supply the row component their template needs.
 */
#include "generals/formation/formation_rows.h"

#include "city/city_hooks.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "protocol/messages/generals.h"
#include "resources/zev_asset_helper.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"

#include <string>

namespace zev
{
namespace
{
// An index past the end gives an empty handle, so a template with fewer widgets is not read out of
// bounds: with 3 objects, index 4 yields H().
template <class H> H At(const std::vector<H>& list, size_t i)
{
    return i < list.size() ? list[i] : H();
}

void Shown(const Handle<GameObject>& object, bool shown)
{
    if (GameObject* o = object.Get())
        o->SetActive(shown);
}

// Reuses the component a row already has, so a row handed in twice does not get a second one.
template <class Item> Component& Ensure(GameObject& row)
{
    if (Item* item = row.GetComponent<Item>())
        return *item;
    return row.AddComponent<Item>();
}
} // namespace

Component& ZevFormationWuJiangList::EnsureItem(GameObject& row)
{
    return Ensure<ZevFormationWuJiangItem>(row);
}

// The filler carries a real but nameless general, so code that reads through wuJiangEx and wuJiang
// meets no null, and the empty name tells it from a candidate.
Ref<FormationWuJiangExt<FormationWuJiangEx>> ZevFormationWuJiangList::CreateEmptyItem()
{
    auto filler = MakeRef<FormationWuJiangExt<FormationWuJiangEx>>();
    filler->wuJiangEx = MakeRef<FormationWuJiangEx>();
    filler->wuJiangEx->wuJiang = MakeRef<WuJiangBase>();
    filler->isLock = true;
    return filler;
}

void ZevExploreFormationWuJiang::Awake()
{
    ZevFormationBaseWuJiang::Awake();
    if (auto* objects = gameObject().GetComponent<ObjectListContainer>())
        isLocked = At(objects->pars, 1);
}

void ZevExploreFormationWuJiang::ZevBindValue(const Ref<FormationWuJiangEx>& data, ClickAction onClickEvent)
{
    // The base binds first: the check below reads the lock marker's state after it, and the new
    // title replaces the base's.
    ZevFormationBaseWuJiang::ZevBindValue(data, std::move(onClickEvent));
    const GameObject* locked = isLocked.Get();
    if (locked && locked->activeSelf())
        if (ui::Label* label = title.Get())
            label->SetText(CityLoc("explorelocked").str());
}

void ZevMeleePVPFormationWuJiangItem::Awake()
{
    ZevFormationBaseListItem::Awake();
    if (auto* objects = gameObject().GetComponent<ObjectListContainer>())
    {
        Limited = At(objects->pars, 3);
        lockObj = At(objects->pars, 4);
    }
}

void ZevMeleePVPFormationWuJiangItem::ZevDoBindValue(const Ref<FormationWuJiangExt<ZevMeleePVPWuJiangEx>>& val)
{
    ZevFormationBaseListItem::ZevDoBindValue(val);
    const ZevMeleePVPWuJiangEx* entry = val ? val->wuJiangEx.get() : nullptr;
    // A filler or nameless row shows neither the cover nor the limited mark, even with isLimit
    // set, and returns before the flags are read.
    if (!entry || !entry->wuJiang || entry->wuJiang->name.IsNullOrEmpty())
    {
        Shown(cover, false);
        Shown(Limited, false);
        return;
    }
    // One reason is enough for the cover: a limited general that is neither locked nor selected
    // gets cover and limited mark, a selected one without a limit only the cover.
    Shown(cover, val->isLock || val->isSelected || entry->isLimit);
    Shown(Limited, entry->isLimit);
}

void ZevUnAssignteamItem::Awake()
{
    GameObject& object = gameObject();
    if (auto* sprites = object.GetComponent<UISpriteContainer>())
    {
        head = At(sprites->sprites, 0);
        frame = At(sprites->sprites, 1);
    }
    if (auto* clicks = object.GetComponent<OnClickContainer>())
        onDetailZevClick = At(clicks->onClickWrappers, 0);
}

void ZevUnAssignteamItem::ZevDoBindValue(const Ref<ZevUnAssignTeamFormation>& val)
{
    // A listed team holds at least one general; one without shows nothing.
    if (!val || !val->wujiangs || val->wujiangs->empty() || !(*val->wujiangs)[0])
        return;
    const WuJiangBase& first = *(*val->wujiangs)[0];
    ZevAtlasHelper::ZevBindDropSprite(head.Get(), first.name, true);
    ZevStarHelper::ZevBindHeadFrame(frame.Get(), first.breakLevel, true);
}

Component& ZevUnAssignTeamList::EnsureItem(GameObject& row)
{
    return Ensure<ZevUnAssignteamItem>(row);
}

void ZevMeleePvpRankFormationItem::Awake()
{
    GameObject& object = gameObject();
    if (auto* sprites = object.GetComponent<UISpriteContainer>())
    {
        icon = At(sprites->sprites, 0);
        headFrame = At(sprites->sprites, 1);
        talent = At(sprites->sprites, 2);
    }
    if (auto* labels = object.GetComponent<UILabelContainer>())
    {
        wuJiangName = At(labels->labels, 0);
        level = At(labels->labels, 1);
    }
    if (auto* objects = object.GetComponent<ObjectListContainer>())
        starRoot = At(objects->pars, 1);
}

void ZevMeleePvpRankFormationItem::ZevDoBindValue(const Ref<WuJiangBase>& val)
{
    if (!val)
        return;
    ZevAtlasHelper::ZevBindDropSprite(icon.Get(), val->name, true);
    ui::Label* nameLabel = wuJiangName.Get();
    if (nameLabel)
        nameLabel->SetText(ResTableFullNameWrapper::GetItem(Text("actor"), val->name, Text("title")).str());
    if (ui::Label* levelLabel = level.Get())
    {
        // Set both ways, so a row used again for a general with isWuJiang true gets its level
        // label back.
        levelLabel->gameObject().SetActive(val->isWuJiang);
        if (val->isWuJiang)
            levelLabel->SetText(std::to_string(val->level));
    }
    // The stars take the name label's depth, or 0 when the row has no such label, which is why
    // nameLabel is kept from above.
    if (GameObject* stars = starRoot.Get())
        ZevStarHelper::ZevShowStar(stars, val->star, nameLabel ? nameLabel->depth : 0, Vector3{0, 0, 0},
                                   Vector3{10, 0, 0}, 13, true, true);
    if (ui::Sprite* mark = talent.Get())
        mark->spriteName = ZevAssetHelper::ZevTalentIcon(val->name).str();
    ZevStarHelper::ZevBindHeadFrame(headFrame.Get(), val->breakLevel, true);
}

ZEV_REGISTER_TYPE(ZevFormationWuJiang);
ZEV_REGISTER_TYPE(ZevFormationWuJiangItem);
ZEV_REGISTER_TYPE(ZevBaZhenTuFormationWuJiang);
ZEV_REGISTER_TYPE(ZevMeleePVPFormationWuJiang);
ZEV_REGISTER_TYPE(ZevFormationWuJiangList);
ZEV_REGISTER_TYPE(ZevExploreFormationWuJiang);
ZEV_REGISTER_TYPE(ZevMeleePVPFormationWuJiangItem);
ZEV_REGISTER_TYPE(ZevUnAssignteamItem);
ZEV_REGISTER_TYPE(ZevUnAssignTeamList);
ZEV_REGISTER_TYPE(ZevMeleePvpRankFormationItem);
} // namespace zev
