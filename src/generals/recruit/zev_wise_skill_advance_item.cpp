/*
 * Shows one item cost of a skill's advance, with the owned and required counts, and opens the drop
 * guide from its add button. ZevDoBindValue looks up the widgets on first use and keeps the item
 * id and required count, which a later click reads. The UpdateValue callback, set by the owning
 * panel, is passed on to the guide.
 */
#include "generals/recruit/zev_wise_skill_advance_item.h"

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
int32_t Owned(const Text& itemId)
{
    // With no facade the count reads as 0, so the cost is drawn shaded as if nothing were owned.
    const ZevHttpWrapper* facade = kit::Facade();
    return facade ? ZevGetPackageItemNum(*facade, itemId) : 0;
}

} // namespace

void ZevWiseSkillAdvanceItem::ZevInitUi()
{
    // The flag limits the child lookup and the click hookup to the first bind. Children are found
    // by name, so renaming one in the template breaks its link here.
    _hasInit = true;
    GameObject& root = gameObject();
    if (GameObject* shade = wiseparts::ChildObject(root, "Sprite_shade"))
        _shade = Handle<GameObject>(*shade);
    if (GameObject* hint = wiseparts::ChildObject(root, "Sprite_hint"))
        _hint = Handle<GameObject>(*hint);
    _frame = wiseparts::Child<ui::Sprite>(root, "Sprite_frame");
    _icon = wiseparts::Child<ui::Sprite>(root, "Sprite_icon");
    _name = wiseparts::Child<ui::Label>(root, "Label_name");
    _own = wiseparts::Child<ui::Label>(root, "Label_own");
    _addBtn = wiseparts::Child<OnClickWrapper>(root, "AddBtn");
    // The handler reads the fields at the moment of the click, so it serves later binds without
    // being hooked up again.
    if (OnClickWrapper* add = _addBtn.Get())
        add->onClick = WhileAlive(*this, [this](Handle<GameObject>) { OnAddBtnZevClick(); });
}

void ZevWiseSkillAdvanceItem::ZevDoBindValue(const Text& itemId, int32_t required)
{
    if (!_hasInit)
        ZevInitUi();
    _itemId = itemId;
    ZevAtlasHelper::ZevBindDropSprite(_icon.Get(), itemId, false);
    ZevStarHelper::ZevBindItemFrame(_frame.Get(), ZevDropHelper::ZevDropColor(itemId), false);
    SetActive(_hint, WiseSkillRules::CheckIsWiseSkillFragment(itemId));
    SetText(_name, ZevDropHelper::ZevDropTitle(itemId).str());
    const int32_t owned = Owned(itemId);
    SetText(_own, std::to_string(owned) + "/" + std::to_string(required));
    // The shade means none owned, not too few: 2 of 5 prints "2/5" unshaded, while 0 of 5 is
    // shaded.
    SetActive(_shade, owned < 1);
    // The guide shows the count it is given as the need: the required count, as the forge passes it.
    _lackCount = required;
}

// Uses the values of the latest bind; before the first bind the button has no handler from this
// class.
void ZevWiseSkillAdvanceItem::OnAddBtnZevClick()
{
    wiseparts::OpenDropGuide(_itemId, _lackCount, UpdateValue);
}

ZEV_REGISTER_TYPE(ZevWiseSkillAdvanceItem);
} // namespace zev
