/*
 * Shows one zone in a list row. Awake takes the widgets by position from the row's containers,
 * binding then writes the text or hides the content, and the check step sets the status mark.
 */
#include "boot/start/zev_right_zone_prop.h"

#include "boot/start/zone_groups.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "protocol/messages/login.h"
#include "ui/template_containers.h"

#include <string>

namespace zev
{

void ZevRightZoneProp::Awake()
{
    GameObject& self = gameObject();
    // Each container is optional; a missing one leaves its handles unset, and the later steps test
    // the handles before use.
    if (const auto* labels = self.GetComponent<UILabelContainer>())
        zoneName = At(labels->labels, 0);
    if (const auto* objects = self.GetComponent<ObjectListContainer>())
    {
        obj = At(objects->pars, 0);
        checkObj = At(objects->pars, 1);
    }
    if (const auto* sprites = self.GetComponent<UISpriteContainer>())
        zoneStatus = At(sprites->sprites, 0);
    if (const auto* clicks = self.GetComponent<OnClickContainer>())
        onBtnZevClick = At(clicks->onClickWrappers, 0);
}

bool ZevRightZoneProp::ZevCanClickBtn()
{
    return val && val->zoneId >= 0;
}

void ZevRightZoneProp::ZevDoBindValue(const Ref<ZoneStatus>& zone)
{
    const bool filler = !zone || zone->zoneId < 0;
    // The content is switched in both directions, since a row that showed a filler may be bound to
    // a real zone later.
    if (GameObject* content = obj.Get())
        content->SetActive(!filler);
    if (filler)
        return;
    if (ui::Label* label = zoneName.Get())
        label->SetText(ZoneText(*zone).str());
}

void ZevRightZoneProp::ZevafterCheck(bool)
{
    if (!val)
        return;
    if (ui::Sprite* mark = zoneStatus.Get())
        if (const auto sprite = ZoneStatusSprite(val->status))
            mark->spriteName = std::string(*sprite);
}

ZEV_REGISTER_TYPE(ZevRightZoneProp);
} // namespace zev
