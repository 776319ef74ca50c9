/*
 * Draws an exclusive weapon's cell and the effect that marks it as chosen. Awake gathers the
 * widgets by their place in the template, ZevDoBindValue fills the name, icon and frame and turns
 * the weapon's state into hints, and ZevafterCheck starts or stops the effect. Binding leaves the
 * effect alone, so a new record does not by itself change the chosen look.
 */
#include "generals/equipment/zev_exclusive_weapon_item.h"

#include "api/zev_http_wrapper.h"
#include "core/layer_manager.h"
#include "core/util/utils.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/equipment/forge_rules.h"
#include "generals/recruit/wise_skill_parts.h"
#include "protocol/messages/equipment.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

#include <string>

namespace zev
{

namespace
{
} // namespace

void ZevExclusiveWeaponItem::Awake()
{
    GameObject& object = gameObject();
    if (auto* labels = object.GetComponent<UILabelContainer>())
        _weaponName = At(labels->labels, 0);
    if (auto* objects = object.GetComponent<ObjectListContainer>())
    {
        // Objects 0 and 1 are not read here; the positions from 2 on must stay in step with the
        // template.
        _hintQuenching = At(objects->pars, 2);
        _hintForging = At(objects->pars, 3);
        _hintNotGet = At(objects->pars, 4);
        _hintNotOpen = At(objects->pars, 5);
        // Frame and icon are listed among the objects, not in a sprite container, so the sprite is
        // fetched from each object; if either is missing, its handle stays unset.
        if (GameObject* frame = At(objects->pars, 6).Get())
            if (auto* sprite = frame->GetComponent<ui::Sprite>())
                _weaponFrame = Handle<ui::Sprite>(*sprite);
        if (GameObject* icon = At(objects->pars, 7).Get())
            if (auto* sprite = icon->GetComponent<ui::Sprite>())
                _weaponIcon = Handle<ui::Sprite>(*sprite);
        _hintForgeComplete = At(objects->pars, 8);
    }
    if (auto* clicks = object.GetComponent<OnClickContainer>())
        onDetailZevClick = At(clicks->onClickWrappers, 0);
    if (auto* effects = object.GetComponent<UI3DFxContainer>())
        _selectedFx = At(effects->ui3dFx, 0);
}

void ZevExclusiveWeaponItem::ZevDoBindValue(const Ref<ExclusiveWeapon>& weapon)
{
    if (!weapon)
        return;
    ZevAtlasHelper::ZevBindEquipSprite(_weaponIcon.Get(), weapon->weaponName, false);
    ZevStarHelper::ZevBindHeadFrame(_weaponFrame.Get(), weapon->breakLevel, false);
    const Text title = ResTableFullNameWrapper::GetItem(Text("equip"), weapon->weaponName, Text("title"));
    SetText(_weaponName, ForgeRules::WeaponTitle(title, weapon->forgeLevel));
    const int32_t state = weapon->weaponState;
    // Each hint is written on every bind with a record, shown or hidden, so a reused cell keeps no
    // hint of its previous weapon.
    SetActive(_hintNotOpen, state == WeaponState::NotOpen);
    SetActive(_hintNotGet, state == WeaponState::NotGet);
    // The state alone is not enough: a quenching weapon with 0 experience shows no hint, and one
    // with 1 or more does.
    SetActive(_hintQuenching, state == WeaponState::Quenching && weapon->currentQuenchingExp >= 1);
    SetActive(_hintForging, state == WeaponState::Forging);
    SetActive(_hintForgeComplete, state == WeaponState::ForgeComplete);
}

void ZevExclusiveWeaponItem::ZevafterCheck(bool checked)
{
    // The effect is optional; a cell without one ignores the check change here.
    UI3DFX* fx = _selectedFx.Get();
    if (!fx)
        return;
    if (!checked)
    {
        fx->Stop();
        return;
    }
    // The layer is set before playing, so the effect does not start on whatever layer its object
    // had.
    LocalUtils::Utils::SetLayer(Handle<GameObject>(fx->gameObject()), LayerManager::UI3DFxLayer());
    // Checking a cell that is already checked lets the running effect continue instead of
    // restarting it.
    if (!fx->IsPlaying())
        fx->Play();
}

ZEV_REGISTER_TYPE(ZevExclusiveWeaponItem);
} // namespace zev
