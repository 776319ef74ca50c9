/*
 * Fills one destiny row from a ZevDestiny record: the heads, the level name, the bonus line and
 * one of three buttons. Awake resolves the widgets by fixed position in the template's containers,
 * so it has to run before a bind can show anything. Ownership and star checks go through
 * DestinyOwns and DestinyMeets, which read the general cache at the moment of binding, so the row
 * shows a later change only after another bind.
 */
#include "generals/cards/zev_destiny_item.h"

#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/anim/my_tween.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "generals/cards/zev_destiny_wu_jiang_item.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/sys_info.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/lists/list_of.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"
#include "ui/zev_loading.h"

namespace zev
{
namespace
{
// Gives 0 while the facade or its system info is absent; a current level of 0 or more then counts
// as the top one in ZevBindValue.
int32_t MaxDestinyLevel()
{
    const ZevHttpWrapper* facade = kit::Facade();
    return facade && facade->ZevSysInfo() ? facade->ZevSysInfo()->destinyMaxLevel : 0;
}
} // namespace

void ZevDestinyItem::Awake()
{
    GameObject& object = gameObject();
    if (auto* labels = object.GetComponent<UILabelContainer>())
    {
        destinyName = At(labels->labels, 0);
        desc = At(labels->labels, 1);
    }
    if (auto* objects = object.GetComponent<ObjectListContainer>())
    {
        // Heads take objects 0 to 4, which is why the buttons start at index 5. A missing object
        // leaves its handle unset and the bind skips it.
        for (std::size_t i = 0; i < Heads; ++i)
            if (GameObject* cell = At(objects->pars, i).Get())
                wuJiangs[i] = Handle<ZevDestinyWuJiangItem>(CellOf<ZevDestinyWuJiangItem>(*cell));
        levelUpBtn = At(objects->pars, 5);
        levelDetailBtn = At(objects->pars, 6);
        levelMaxBtn = At(objects->pars, 7);
    }
    if (auto* clicks = object.GetComponent<OnClickContainer>())
        onDetailZevClick = At(clicks->onClickWrappers, 0);
}

void ZevDestinyItem::ZevBindValue(const Ref<ZevDestiny>& destiny, bool normalSize)
{
    // A null destiny leaves the row showing what it had before.
    if (!destiny)
        return;
    // Runs over the cells, not the members: with three members, cells 3 and 4 get an empty name
    // and hide, so a reused row keeps no old heads.
    for (std::size_t i = 0; i < Heads; ++i)
        if (ZevDestinyWuJiangItem* head = wuJiangs[i].Get())
            head->ZevBindValue(i < destiny->wuJiangs.Count() ? destiny->wuJiangs[i] : Text(""), normalSize);
    const ZevDestinyLvItem* current = destiny->currentdestinyLv.get();
    if (ui::Label* name = destinyName.Get())
        name->SetText(current ? current->name.str() : std::string());
    // All three go off first, so that only the one chosen at the end is lit on a reused row.
    SetActive(levelUpBtn, false);
    SetActive(levelMaxBtn, false);
    SetActive(levelDetailBtn, false);
    bool allOwned = true;
    for (const Text& member : destiny->wuJiangs)
        allOwned = allOwned && DestinyOwns(member);
    if (ui::Label* text = desc.Get())
    {
        text->color = *ui::Color::FromHex(allOwned ? "86C23D" : "7CC56B");
        std::string bonus;
        if (current)
        {
            // The row's key is "defcrit"; the upgrade page says "defCrit".
            const auto add = [&bonus](int32_t value, const char* key, const char* format)
            {
                // A bonus of zero is left out. With hurt 5 and crit 3 the line reads as the two
                // localized names followed by "+5%" and "+3"; the spacing belongs to each format.
                if (value > 0)
                    bonus += Format(format, {FormatArg(kit::Loc(key)), FormatArg(value)});
            };
            add(current->hurt, "hurt", "{0}+{1}%  ");
            add(current->life, "life", "{0}+{1}% ");
            add(current->crit, "crit", "{0}+{1} ");
            add(current->defCrit, "defcrit", "{0}+{1}");
        }
        text->SetText(bonus);
    }
    const int32_t maxLevel = MaxDestinyLevel();
    // The top level is tested first, because without a next level DestinyMeets is asked for 0
    // stars and would offer the upgrade to anyone owning the members. The next level's number is
    // also the star requirement: level 3 needs each member at 3 stars or more.
    if (current && current->lv >= maxLevel)
        SetActive(levelMaxBtn, true);
    else if (DestinyMeets(*destiny, destiny->nextdestinyLv ? destiny->nextdestinyLv->lv : 0))
        SetActive(levelUpBtn, true);
    else
        SetActive(levelDetailBtn, true);
}

ZEV_REGISTER_TYPE(ZevDestinyItem);
} // namespace zev
