#include "boot/start/zev_zone_prop.h"

#include "boot/start/zone_groups.h"
#include "core/format.h"
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "protocol/messages/login.h"
#include "ui/template_containers.h"

namespace zev
{
namespace
{
template <class T> Handle<T> At(const std::vector<Handle<T>>& list, std::size_t i)
{
    return i < list.size() ? list[i] : Handle<T>();
}

template <class Cell> Component& Ensure(GameObject& row)
{
    if (auto* cell = row.GetComponent<Cell>())
        return *cell;
    return row.AddComponent<Cell>();
}
} // namespace

void ZevLeftZoneProp::Awake()
{
    GameObject& self = gameObject();
    if (const auto* labels = self.GetComponent<UILabelContainer>())
        zone = At(labels->labels, 0);
    if (const auto* sprites = self.GetComponent<UISpriteContainer>())
        if (const Handle<ui::Sprite> mark = At(sprites->sprites, 0))
            checkObj = Handle<GameObject>(mark->gameObject());
    if (const auto* clicks = self.GetComponent<OnClickContainer>())
        onDetailZevClick = At(clicks->onClickWrappers, 0);
}

void ZevLeftZoneProp::ZevDoBindValue(const Ref<ZoonLeftItem>& val)
{
    ui::Label* title = zone.Get();
    if (!title || !val)
        return;
    if (val->id < 1)
        title->SetText(Localization::Localize(Text("MyzoneProp_title")).str());
    else
        title->SetText(Format(Localization::Localize(Text("zoneProp1_title")),
                              {FormatArg(val->minZoonId), FormatArg(val->maxZoonId)}));
}

void ZevRightZoneProp::Awake()
{
    GameObject& self = gameObject();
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

Ref<ZoonLeftItem> ZevLeftZoneList::CreateEmptyItem()
{
    auto filler = MakeRef<ZoonLeftItem>();
    filler->id = -2;
    return filler;
}

Component& ZevLeftZoneList::EnsureItem(GameObject& row)
{
    return Ensure<ZevLeftZoneProp>(row);
}

Ref<ZoneStatus> ZevRightZoneList::CreateEmptyItem()
{
    auto filler = MakeRef<ZoneStatus>();
    filler->zoneId = -1;
    return filler;
}

Component& ZevRightZoneList::EnsureItem(GameObject& row)
{
    return Ensure<ZevRightZoneProp>(row);
}

void ZevZoneProp::Init()
{
    GameObject& self = gameObject();
    if (const auto* labels = self.GetComponent<UILabelContainer>())
        lastZoneName = At(labels->labels, 0);
    const auto* objects = self.GetComponent<ObjectListContainer>();
    if (!objects)
    {
        LogError("ZevZoneProp: " + self.name + " has no object list; the zone list stays empty");
        return;
    }
    if (GameObject* right = At(objects->pars, 0).Get(); right && !rightZoneList)
        rightZoneList = Handle<ZevRightZoneList>(right->AddComponent<ZevRightZoneList>());
    if (GameObject* left = At(objects->pars, 1).Get(); left && !leftZoneList)
        leftZoneList = Handle<ZevLeftZoneList>(left->AddComponent<ZevLeftZoneList>());
}

ZEV_REGISTER_TYPE(ZevLeftZoneProp);
ZEV_REGISTER_TYPE(ZevRightZoneProp);
ZEV_REGISTER_TYPE(ZevLeftZoneList);
ZEV_REGISTER_TYPE(ZevRightZoneList);
ZEV_REGISTER_TYPE(ZevZoneProp);
} // namespace zev
