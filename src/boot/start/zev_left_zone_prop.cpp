/*
 * Binds one group cell: Awake collects the title, check mark and click from the first entries of
 * the cell's containers, and ZevDoBindValue writes the title of the group it is given.
 */
#include "boot/start/zev_left_zone_prop.h"

#include "core/format.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "ui/template_containers.h"

namespace zev
{

void ZevLeftZoneProp::Awake()
{
    GameObject& self = gameObject();
    if (const auto* labels = self.GetComponent<UILabelContainer>())
        zone = At(labels->labels, 0);
    // The check mark is kept as the sprite's game object, not as the sprite.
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
    // Id 0 or lower means the own zones. A block from 11 to 20 puts 11 and 20 into the localized
    // pattern.
    if (val->id < 1)
        title->SetText(Localization::Localize(Text("MyzoneProp_title")).str());
    else
        title->SetText(Format(Localization::Localize(Text("zoneProp1_title")),
                              {FormatArg(val->minZoonId), FormatArg(val->maxZoonId)}));
}

ZEV_REGISTER_TYPE(ZevLeftZoneProp);
} // namespace zev
