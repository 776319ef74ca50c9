/*
 * Drives one general slot and that general's marker on the exploration map. Awake resolves the
 * widgets by their position in the template, ZevBindValue stores the slot's state and picks one of
 * three looks (locked, free or occupied), and ZevUpdateCity places the marker. Binding ends with
 * the marker hidden, so ZevUpdateCity has to follow it for the marker to show. The stored name,
 * read through HasWuJiang, decides between free and occupied and also whether ZevPlayFx may start
 * the add effect.
 */
#include "modes/campaign/zev_explore_add_wu_jiang_prop.h"

#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/format.h"
#include "core/list.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/mode_tables.h"
#include "generals/skills/wise_skill_rules.h"
#include "modes/mode_reads.h"
#include "protocol/messages/player_info.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_star_helper.h"
#include "ui/popups/desc_prop.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"
#include "ui/widget_setters.h"

#include <climits>
#include <string>

namespace zev
{
using modekit::VipLevel;

namespace
{
/// The table's position of a city; a city the table lacks keeps the reader's far-off value, logged.
Vector3 CityPos(const Text& city, bool marker)
{
    const Vector3 pos = marker ? ZevExploreCityTbl::getWuJiangPos(city) : ZevExploreCityTbl::getMapPos(city);
    // INT_MIN is a power of two (-2147483648), so its float is exact and the equality test is
    // reliable. One such coordinate is enough for the warning, and the position is returned all
    // the same.
    if (pos.x == static_cast<float>(INT_MIN) || pos.y == static_cast<float>(INT_MIN))
        LogWarning("explore: no position of city '" + (city.IsNull() ? std::string() : city.str()) + "' in " +
                   ZevExploreCityTbl::tblName);
    return pos;
}

// Frame of a slot that shows no general, locked or free alike.
constexpr const char* BlankFrame = "ui_com_wupinbai2";
} // namespace

Text ZevExploreStartCity()
{
    return kit::Loc("explorestartcity");
}

void ZevExploreAddWuJiangProp::Awake()
{
    GameObject& o = gameObject();
    icon = At(o, &UISpriteContainer::sprites, 0);
    frame = At(o, &UISpriteContainer::sprites, 1);
    onClick = At(o, &OnClickContainer::onClickWrappers, 0);
    addFx = At(o, &UI3DFxContainer::ui3dFx, 0);
    mapWuJiangObj = At(o, &ObjectListContainer::pars, 0);
    lockedObj = At(o, &ObjectListContainer::pars, 1);
}

void ZevExploreAddWuJiangProp::ZevBindValue(const Text& wuJiang, int32_t slot, std::function<void(int32_t)> clickEvent)
{
    index = slot;
    // Has to be set before the looks are chosen below, since HasWuJiang reads it; a null name is
    // stored as an empty one.
    wuJiangName = wuJiang.IsNull() ? Text("") : wuJiang;
    onAddWuJiangZevClick = std::move(clickEvent);
    if (OnClickWrapper* click = onClick.Get())
    {
        // The lambda captures a bare this, so it is wrapped in WhileAlive with this component as
        // the owner.
        click->onClick = WhileAlive(*this, [this](Handle<GameObject>) { ZevOnClickEvent(); });
    }
    const int32_t needVip = ZevExploreWuJiangCountTbl::getUnlockVip(slot);
    // With a needed VIP level of 3, level 2 locks the slot and level 3 opens it.
    if (VipLevel() < needVip)
    {
        if (UI3DFX* fx = addFx.Get())
            fx->Stop();
        isUnlock = false;
        SetActive(lockedObj, true);
        if (ui::Sprite* f = frame.Get())
        {
            f->spriteName = BlankFrame;
            f->MakePixelPerfect();
        }
    }
    else
    {
        isUnlock = true;
        SetActive(lockedObj, false);
        if (!HasWuJiang())
        {
            if (ui::Sprite* f = frame.Get())
            {
                f->spriteName = BlankFrame;
                f->MakePixelPerfect();
            }
            if (ui::Sprite* i = icon.Get())
                i->spriteName.clear();
            // An effect that is already running is left alone, so binding a free slot again does
            // not restart it.
            if (UI3DFX* fx = addFx.Get(); fx && !fx->IsPlaying())
                fx->Play();
        }
        else
        {
            if (UI3DFX* fx = addFx.Get())
                fx->Stop();
            ZevBindIcon(wuJiangName);
            ZevStarHelper::ZevBindHeadFrame(frame.Get(), 0, true);
        }
    }
    SetActive(mapWuJiangObj, false);
}

void ZevExploreAddWuJiangProp::ZevBindIcon(const Text& wuJiang)
{
    ZevAtlasHelper::ZevBindDropSprite(icon.Get(), wuJiang, true);
    GameObject* marker = mapWuJiangObj.Get();
    if (!marker || marker->transform().childCount() == 0)
        return;
    if (auto* sprite = marker->transform().GetChild(0)->gameObject().GetComponent<ui::Sprite>())
    {
        ZevAtlasHelper::ZevBindDropSprite(sprite, wuJiang, true);
        // Set after the sprite is bound, so the marker ends at 40 by 40 whatever size the binding
        // gave it.
        sprite->SetSize(40, 40);
    }
}

void ZevExploreAddWuJiangProp::ZevUpdateCity(const Text& cityName)
{
    GameObject* marker = mapWuJiangObj.Get();
    if (!marker)
        return;
    // Tested before the table is read, so "done" is never looked up as a city.
    if (cityName == "done")
    {
        marker->SetActive(false);
        return;
    }
    const Text city = cityName.IsNullOrEmpty() ? ZevExploreStartCity() : cityName;
    if (!marker->activeSelf())
        marker->SetActive(true);
    marker->transform().SetLocalPosition(ZevExploreCityPos(city, true));
}

void ZevExploreAddWuJiangProp::ZevPlayFx(int32_t slot)
{
    // Repeats the test of the binding with the VIP level as it is now, for the slot passed in
    // rather than the stored index.
    if (VipLevel() < ZevExploreWuJiangCountTbl::getUnlockVip(slot) || HasWuJiang())
        return;
    if (UI3DFX* fx = addFx.Get(); fx && !fx->IsPlaying())
        fx->Play();
}

void ZevExploreAddWuJiangProp::ZevOnClickEvent()
{
    // Calling an empty std::function would throw. A locked slot reports its click too, so the
    // receiver has to look at isUnlock if that matters.
    if (onAddWuJiangZevClick)
        onAddWuJiangZevClick(index);
}

Vector3 ZevExploreCityPos(const Text& city, bool marker)
{
    return CityPos(city, marker);
}

ZEV_REGISTER_TYPE(ZevExploreAddWuJiangProp);
} // namespace zev
