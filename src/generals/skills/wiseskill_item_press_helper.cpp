/*
 * Turns an object into a press target for the strategist tip. Awake makes sure of a collider, a
 * BindValue overload stores what to show and where, and OnPress forwards to the shared
 * WiseskillDesView. Binding must therefore come before the first press.
 */
#include "generals/skills/wiseskill_item_press_helper.h"

#include "api/zev_http_wrapper.h"
#include "core/type_binders.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/general_tables.h"
#include "generals/skills/wise_skill_rules.h"
#include "generals/skills/wise_skill_sprites.h"
#include "generals/skills/wiseskill_des_view.h"
#include "generals/skills/wiseskill_item_press_helper.h"
#include "protocol/messages/wise_skills.h"
#include "ui/ui_controller.h"

namespace zev
{
void WiseskillItemPressHelper::Awake()
{
    GameObject& object = gameObject();
    auto* box = object.GetComponent<ui::BoxCollider>();
    if (!box)
        box = &object.AddComponent<ui::BoxCollider>();
    // The sprite's size is read once, so a later resize does not reach the box. Without a sprite
    // the box keeps its own x and y; z becomes 0 either way.
    const auto* sprite = object.GetComponent<ui::Sprite>();
    const float width = sprite ? static_cast<float>(sprite->width()) : box->size.x;
    const float height = sprite ? static_cast<float>(sprite->height()) : box->size.y;
    box->size = Vector3{width, height, 0};
}

void WiseskillItemPressHelper::BindValue(const Text& skillId, Vector3 offset)
{
    _itemId = skillId;
    _offset = offset;
}

void WiseskillItemPressHelper::BindValue(const Ref<ZevWiseSkillData>& data, Vector3 offset)
{
    // A null record is stored too, and OnPress then falls back to the id.
    _wiseskillData = data;
    _offset = offset;
}

void WiseskillItemPressHelper::OnPress(bool isPress)
{
    WiseskillDesView* view = WiseskillDesView::instance();
    if (!view)
        return;
    if (!isPress)
    {
        view->Hide();
        return;
    }
    if (_wiseskillData)
        view->Show(_wiseskillData, &gameObject(), _offset);
    else
        view->Show(_itemId, &gameObject(), _offset);
}

ZEV_REGISTER_TYPE(WiseskillItemPressHelper);
} // namespace zev
