/*
 * Shows one material that can be fed to a skill and reacts to clicks on it. Awake takes the
 * widgets from the template's containers and wires the two buttons; ZevDoBindValue then stores the
 * material and its id, which both click handlers use later. The owned count decides between two
 * looks: feedable, or shaded with a button to the drop guide. The helper that opens the guide sits
 * in a shared namespace, so it can serve other widgets too.
 */
#include "generals/recruit/zev_wise_skill_intesify_item.h"

#include "api/city/inventory_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "generals/recruit/wise_skill_parts.h"
#include "generals/skills/wise_skill_rules.h"
#include "protocol/messages/recruit.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"
#include "ui/ui_manager.h"
#include "ui/widget_setters.h"

#include <string>

namespace zev
{

namespace
{
// Without a facade the count is 0, so the cell looks and acts as if no piece were owned.
int32_t OwnedIntensify(const Text& itemId)
{
    const ZevHttpWrapper* facade = kit::Facade();
    return facade ? ZevGetPackageItemNum(*facade, itemId) : 0;
}

} // namespace

namespace wiseparts
{
void OpenDropGuide(const Text& itemId, int32_t count, std::function<void()> onUpdate)
{
    UIController* controller = UIController::instance();
    UIManager* current = controller ? controller->uiManager.Get() : nullptr;
    // With no controller or no current window there is nothing to open the guide from, and the
    // call does nothing.
    if (!current)
        return;
    UIManager::Pars pars = UIManager::Pars::New();
    pars.Add(Variant(itemId.str()));
    pars.Add(Variant(count));
    // The callback is an optional third parameter: without one the list ends after the id and the
    // count.
    if (onUpdate)
        pars.Add(ActionPar(std::move(onUpdate)));
    current->ZevShowWindow(Handle<GameObject>(current->gameObject()), Text("ui_win_dropguide"), pars, true, nullptr);
}
} // namespace wiseparts

void ZevWiseSkillIntesifyItem::Awake()
{
    GameObject& object = gameObject();
    // Widgets are taken by position, so reordering a list in the template swaps them here without
    // an error.
    if (auto* objects = object.GetComponent<ObjectListContainer>())
    {
        _hint = At(objects->pars, 0);
        _shade = At(objects->pars, 1);
        _addBtn = At(objects->pars, 2);
    }
    if (auto* sprites = object.GetComponent<UISpriteContainer>())
    {
        _icon = At(sprites->sprites, 0);
        _frame = At(sprites->sprites, 1);
    }
    if (auto* labels = object.GetComponent<UILabelContainer>())
    {
        _exp = At(labels->labels, 0);
        _own = At(labels->labels, 1);
    }
    if (auto* clicks = object.GetComponent<OnClickContainer>())
    {
        OnIntensifyItemZevClick = At(clicks->onClickWrappers, 0);
        OnAddBtnZevClick = At(clicks->onClickWrappers, 1);
    }
    // The handler captures the bare pointer to this cell, hence the wrapper that takes the cell as
    // its owner.
    if (OnClickWrapper* cell = OnIntensifyItemZevClick.Get())
        cell->onClick = WhileAlive(*this, [this](Handle<GameObject>) { IntensifyItemClick(); });
    if (OnClickWrapper* add = OnAddBtnZevClick.Get())
        add->onClick = WhileAlive(*this, [this](Handle<GameObject>) { AddBtnClick(); });
}

void ZevWiseSkillIntesifyItem::ZevDoBindValue(const Ref<ZevIntensifyItem>& material)
{
    _intensifyItem = material;
    _itemId = material ? material->itemId : Text("");
    count = material ? material->exp : 0;
    ZevAtlasHelper::ZevBindDropSprite(_icon.Get(), _itemId, false);
    ZevStarHelper::ZevBindItemFrame(_frame.Get(), ZevDropHelper::ZevDropColor(_itemId), false);
    SetText(_exp, "【Exp+" + std::to_string(count) + "】");
    const int32_t owned = OwnedIntensify(_itemId);
    SetText(_own, "x" + std::to_string(owned));
    // At zero the label is hidden, so "x0" is not seen.
    if (ui::Label* own = _own.Get())
        own->gameObject().SetActive(owned > 0);
    SetActive(_hint, WiseSkillRules::CheckIsWiseSkillFragment(_itemId));
    // Shade and add button go together: both show at 0 owned, neither from 1 up.
    SetActive(_shade, owned < 1);
    SetActive(_addBtn, owned < 1);
}

void ZevWiseSkillIntesifyItem::IntensifyItemClick()
{
    // Asked afresh instead of kept from the bind, since pieces may have been spent while the cell
    // stayed on screen.
    if (OwnedIntensify(_itemId) >= 1)
    {
        if (DoOnIntensifyItemZevClick)
            DoOnIntensifyItemZevClick(_intensifyItem, *this);
        return;
    }
    kit::Toast("wiseSkill_materialLack");
}

void ZevWiseSkillIntesifyItem::AddBtnClick()
{
    // The guide compares the owned count with the needed one: 0 shows the owned count alone.
    wiseparts::OpenDropGuide(_itemId, 0, nullptr);
}

ZEV_REGISTER_TYPE(ZevWiseSkillIntesifyItem);
} // namespace zev
