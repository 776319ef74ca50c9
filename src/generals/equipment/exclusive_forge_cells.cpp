/*
 * Fills the rows and slots of the forge page: weapons, forge materials, quenching materials and
 * attributes. Each cell works in two steps: Awake looks up its widgets by position in the
 * container components of its object, and a later bind writes the data into the handles kept
 * there. A bind therefore relies on Awake having run, and the positions must match the order of
 * the lists in the template. The list classes supply the cell component of a row through
 * EnsureItem, and the attribute list also passes its highest-level flag down to its rows.
 */
#include "generals/equipment/exclusive_forge_cells.h"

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

#include <string>

namespace zev
{
using wiseparts::At;
using wiseparts::SetShown;

namespace
{
// A handle that no longer resolves is skipped, so a cell whose template lacks a label still binds
// the rest.
void SetLabel(const Handle<ui::Label>& label, const std::string& text)
{
    if (ui::Label* l = label.Get())
        l->SetText(text);
}

int32_t Owned(const Text& itemId)
{
    // Without a wrapper instance the count reads as 0 rather than failing.
    const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    return facade ? facade->ZevGetPackageItemNum(itemId) : 0;
}

// Looks for the component before adding one, so a row that is used again keeps its single cell and
// the handles that cell already holds.
template <class T> Component& RowOf(GameObject& row)
{
    if (T* item = row.GetComponent<T>())
        return *item;
    return row.AddComponent<T>();
}
} // namespace

// ---- Weapon rows ----

void ZevExclusiveWeaponItem::Awake()
{
    GameObject& object = gameObject();
    if (auto* labels = object.GetComponent<UILabelContainer>())
        _weaponName = At(labels->labels, 0);
    if (auto* objects = object.GetComponent<ObjectListContainer>())
    {
        // Reading starts at position 2; entries 0 and 1 of this list are not used by the cell.
        // Inserting an object in the template shifts every mark after it.
        _hintQuenching = At(objects->pars, 2);
        _hintForging = At(objects->pars, 3);
        _hintNotGet = At(objects->pars, 4);
        _hintNotOpen = At(objects->pars, 5);
        // The frame and the icon are listed as plain objects, so their sprites are fetched from
        // them here instead of from a sprite container.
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
    // A null weapon leaves the row as it was, including what an earlier bind put there.
    if (!weapon)
        return;
    ZevAtlasHelper::ZevBindEquipSprite(_weaponIcon.Get(), weapon->weaponName, false);
    ZevStarHelper::ZevBindHeadFrame(_weaponFrame.Get(), weapon->breakLevel, false);
    const Text title = ResTableFullNameWrapper::GetItem(Text("equip"), weapon->weaponName, Text("title"));
    SetLabel(_weaponName, ForgeRules::WeaponTitle(title, weapon->forgeLevel));
    const int32_t state = weapon->weaponState;
    // All five marks are set on each bind, so a reused row drops the mark of its previous weapon.
    // Quenching needs progress as well as the state: at 0 exp the mark stays hidden, from 1 exp on
    // it shows.
    SetShown(_hintNotOpen, state == WeaponState::NotOpen);
    SetShown(_hintNotGet, state == WeaponState::NotGet);
    SetShown(_hintQuenching, state == WeaponState::Quenching && weapon->currentQuenchingExp >= 1);
    SetShown(_hintForging, state == WeaponState::Forging);
    SetShown(_hintForgeComplete, state == WeaponState::ForgeComplete);
}

void ZevExclusiveWeaponItem::ZevafterCheck(bool checked)
{
    UI3DFX* fx = _selectedFx.Get();
    if (!fx)
        return;
    if (!checked)
    {
        fx->Stop();
        return;
    }
    // The layer is set each time the row is chosen, before the effect plays.
    LocalUtils::Utils::SetLayer(Handle<GameObject>(fx->gameObject()), LayerManager::UI3DFxLayer());
    // Choosing a row that is already chosen must not restart its running effect.
    if (!fx->IsPlaying())
        fx->Play();
}

Component& ZevExclusiveWeaponList::EnsureItem(GameObject& row)
{
    return RowOf<ZevExclusiveWeaponItem>(row);
}

// ---- Forge material slots ----

void ZevExclusiveForgeMatProp::Awake()
{
    GameObject& object = gameObject();
    if (auto* clicks = object.GetComponent<OnClickContainer>())
        addClick = At(clicks->onClickWrappers, 0);
    if (auto* labels = object.GetComponent<UILabelContainer>())
        materialNumLabel = At(labels->labels, 2);
    if (auto* sprites = object.GetComponent<UISpriteContainer>())
    {
        logo = At(sprites->sprites, 0);
        spItemFrame = At(sprites->sprites, 1);
    }
}

void ZevExclusiveForgeMatProp::ZevBindValue(const Text& id, int32_t ownCount, int32_t need,
                                            std::function<void(const Text&, int32_t)> back)
{
    // The fields are stored before the empty check, so an emptied slot also gives up its earlier
    // item, need and callback.
    itemID = id;
    itemName = id;
    isNull = true; // a slot shows no description while pressed
    needCount = need;
    clickBack = std::move(back);
    OnClickWrapper* add = addClick.Get();
    if (id.IsNullOrEmpty())
    {
        // An empty id clears the click and hides both the button and the slot, then returns before
        // any sprite or label is touched.
        if (add)
        {
            add->onClick = nullptr;
            add->gameObject().SetActive(false);
        }
        gameObject().SetActive(false);
        return;
    }
    if (add)
    {
        // The handler captures the bare this pointer, so WhileAlive ties it to the slot's
        // lifetime. It reads itemID and needCount at the click, which gives the values of the
        // latest bind.
        add->onClick = WhileAlive(*this,
                                  [this](Handle<GameObject>)
                                  {
                                      if (clickBack)
                                          clickBack(itemID, needCount);
                                  });
        // Undoes the hiding done by an earlier bind with an empty id; the slot itself is shown
        // again just below.
        add->gameObject().SetActive(true);
    }
    gameObject().SetActive(true);
    ZevAtlasHelper::ZevBindDropSprite(logo.Get(), id, true);
    ZevStarHelper::ZevBindItemFrame(spItemFrame.Get(), ZevDropHelper::ZevDropColor(id), true);
    // Owned comes first and is not capped: 7 owned with 5 needed reads "7/5".
    SetLabel(materialNumLabel, std::to_string(ownCount) + "/" + std::to_string(need));
}

// ---- Quenching material rows ----

void ZevExclusiveQuenchingMaterialItem::Awake()
{
    GameObject& object = gameObject();
    if (auto* sprites = object.GetComponent<UISpriteContainer>())
    {
        _icon = At(sprites->sprites, 0);
        _frame = At(sprites->sprites, 1);
    }
    if (auto* labels = object.GetComponent<UILabelContainer>())
        _num = At(labels->labels, 0);
    if (auto* objects = object.GetComponent<ObjectListContainer>())
        checkObj = At(objects->pars, 0);
    if (auto* clicks = object.GetComponent<OnClickContainer>())
        onDetailZevClick = At(clicks->onClickWrappers, 0);
}

void ZevExclusiveQuenchingMaterialItem::ZevDoBindValue(const Ref<QuenchingMaterialItem>& material)
{
    if (!material)
        return;
    ZevStarHelper::ZevBindItemFrame(_frame.Get(), ZevDropHelper::ZevDropColor(material->itemId), false);
    ZevAtlasHelper::ZevBindDropSprite(_icon.Get(), material->itemId, false);
    // The count comes from the inventory at bind time, not from the material passed in, so a
    // change in stock appears only after the row is bound again.
    SetLabel(_num, std::to_string(Owned(material->itemId)));
}

Component& ZevExclusiveQuenchingMaterialList::EnsureItem(GameObject& row)
{
    return RowOf<ZevExclusiveQuenchingMaterialItem>(row);
}

// ---- Attribute rows ----

void ZevExclusiveForgeAttributeItem::Awake()
{
    GameObject& object = gameObject();
    if (auto* labels = object.GetComponent<UILabelContainer>())
    {
        _attributeName = At(labels->labels, 0);
        _attributeFormer = At(labels->labels, 1);
        _attributeLater = At(labels->labels, 2);
        _singleAttributeName = At(labels->labels, 3);
        _singleAttribute = At(labels->labels, 4);
    }
    if (auto* objects = object.GetComponent<ObjectListContainer>())
    {
        _twoAttributeWindow = At(objects->pars, 0);
        _oneAttributeWindow = At(objects->pars, 1);
    }
}

void ZevExclusiveForgeAttributeItem::ZevDoBindValue(const Ref<ExclusiveAttributeItem>& item)
{
    if (!item)
        return;
    const std::string name = Localization::Localize(item->attributeName).str();
    // The two windows are opposites of one flag, and both are set each time so that a reused row
    // can switch between them.
    SetShown(_twoAttributeWindow, !ZevIsMaxLevel);
    SetShown(_oneAttributeWindow, ZevIsMaxLevel);
    // At the highest level only the former value is written; laterAttribute is not read.
    if (ZevIsMaxLevel)
    {
        SetLabel(_singleAttributeName, name);
        SetLabel(_singleAttribute, ForgeRules::AttributeValue(item->attributeName, item->formerAttribute));
        return;
    }
    SetLabel(_attributeName, name);
    SetLabel(_attributeFormer, ForgeRules::AttributeValue(item->attributeName, item->formerAttribute));
    SetLabel(_attributeLater, ForgeRules::AttributeValue(item->attributeName, item->laterAttribute));
}

Component& ZevExclusiveForgeAttributeList::EnsureItem(GameObject& row)
{
    return RowOf<ZevExclusiveForgeAttributeItem>(row);
}

void ZevExclusiveForgeAttributeList::ZevBindValue(const Ref<ExclusiveAttributeItem>& val, GameObject& row)
{
    // The flag has to reach the row before the base class binds it, because ZevDoBindValue picks
    // the window from it. Changing the list's flag later does not alter rows already bound until
    // they are bound again.
    if (auto* item = row.GetComponent<ZevExclusiveForgeAttributeItem>())
        item->ZevIsMaxLevel = ZevIsMaxLevel;
    ZevListBase::ZevBindValue(val, row);
}

ZEV_REGISTER_TYPE(ZevExclusiveWeaponItem);
ZEV_REGISTER_TYPE(ZevExclusiveWeaponList);
ZEV_REGISTER_TYPE(ZevExclusiveForgeMatProp);
ZEV_REGISTER_TYPE(ZevExclusiveQuenchingMaterialItem);
ZEV_REGISTER_TYPE(ZevExclusiveQuenchingMaterialList);
ZEV_REGISTER_TYPE(ZevExclusiveForgeAttributeItem);
ZEV_REGISTER_TYPE(ZevExclusiveForgeAttributeList);
} // namespace zev
