/*
 * Connects the popup's panel to its label and its two lists, which are added as components at run
 * time. The label is bound first, so it is available even when the panel has no object list and
 * Init stops early.
 */
#include "boot/start/zev_zone_prop.h"

#include "boot/start/zev_left_zone_list.h"
#include "boot/start/zev_right_zone_list.h"
#include "boot/start/zone_cell_widgets.h"
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "ui/template_containers.h"

namespace zev
{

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
    // Testing the list handle as well keeps a repeated call from adding a second list component to
    // the same object.
    if (GameObject* right = At(objects->pars, 0).Get(); right && !rightZoneList)
        rightZoneList = Handle<ZevRightZoneList>(right->AddComponent<ZevRightZoneList>());
    if (GameObject* left = At(objects->pars, 1).Get(); left && !leftZoneList)
        leftZoneList = Handle<ZevLeftZoneList>(left->AddComponent<ZevLeftZoneList>());
}

ZEV_REGISTER_TYPE(ZevZoneProp);
} // namespace zev
