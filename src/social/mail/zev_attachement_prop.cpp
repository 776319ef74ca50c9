/*
 * Fills one attachment cell from a mail's item record. Awake looks the widgets up by their
 * position in the template's container lists, and ZevBindValue, which needs those handles, then
 * picks icon, badge and frame from the item id and writes the count.
 */
#include "social/mail/zev_attachement_prop.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "protocol/messages/mail_records.h"
#include "resources/zev_atlas_helper.h"
#include "social/mail/mail_common.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/items/zev_wise_skill_chip.h"
#include "ui/template_containers.h"

#include <string>

namespace zev
{

void ZevAttachementProp::Awake()
{
    const GameObject& root = gameObject();
    icon = At(root, &UISpriteContainer::sprites, 0);
    frame = At(root, &UISpriteContainer::sprites, 1);
    count = At(root, &UILabelContainer::labels, 2);
    badge = At(root, &ObjectListContainer::pars, 0);
}

void ZevAttachementProp::ZevBindValue(const Ref<ZevAttachement>& attachement)
{
    // A null record leaves the cell as it was drawn before.
    if (!attachement)
        return;
    const Text& id = attachement->ItemId;
    itemName = id;
    ZevAtlasHelper::ZevBindDropSprite(icon.Get(), id, true);
    const std::string name = id.IsNull() ? std::string() : id.str();
    GameObject* mark = badge.Get();
    // The id prefix decides the look: "soul_" ids get the badge and a head frame, "chip_" ids the
    // badge and an item frame, and others, such as "gold", an item frame without the badge.
    if (name.starts_with("soul_"))
    {
        if (mark)
            mark->SetActive(true);
        ZevStarHelper::ZevBindHeadFrame(frame.Get(), 8);
    }
    else
    {
        if (mark)
            mark->SetActive(name.starts_with("chip_"));
        ZevStarHelper::ZevBindItemFrame(frame.Get(), ZevDropHelper::ZevDropColor(id));
    }
    ZevWiseSkillChip::LoadWiseskillChip(&gameObject(), id, frame.Get(), true);
    if (ui::Label* label = count.Get())
        label->SetText("x" + std::to_string(attachement->ItemNum));
}

ZEV_REGISTER_TYPE(ZevAttachementProp).Base<ZevItemBase>();
} // namespace zev
