#include "events/minigames/zev_big_millionaire_item_prop.h"

#include "engine/type_registry.h"
#include "engine/ui/sprite.h"
#include "events/minigames/minigame_cell_steps.h"
#include "protocol/messages/carnival.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/items/zev_wise_skill_chip.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

#include <string>

namespace zev
{
using namespace events;

void ZevBigMillionaireItemProp::Awake()
{
    GameObject& object = gameObject();
    if (const auto* sprites = object.GetComponent<UISpriteContainer>())
    {
        icon = At(sprites->sprites, 0);
        frame = At(sprites->sprites, 1);
    }
    if (const auto* labels = object.GetComponent<UILabelContainer>())
        count = At(labels->labels, 2);
    if (const auto* objects = object.GetComponent<ObjectListContainer>())
        soul = At(objects->pars, 0);
    if (const auto* effects = object.GetComponent<UI3DFxContainer>())
        fx = At(effects->ui3dFx, 0);
}

void ZevBigMillionaireItemProp::ZevBindValue(const Ref<ZevZevDiceItem>& val)
{
    item = val;
    if (!val)
    {
        isNull = true;
        SetText(count, "");
        ZevStarHelper::ZevBindItemFrame(frame.Get(), -1);
        if (ui::Sprite* s = icon.Get())
            s->gameObject().SetActive(false);
        SetActive(soul, false);
        return;
    }
    isNull = false;
    itemName = val->itemName;
    if (ui::Sprite* s = icon.Get())
    {
        s->gameObject().SetActive(true);
        ZevAtlasHelper::ZevBindDropSprite(s, val->itemName, true);
    }
    SetText(count, "x" + std::to_string(val->count));
    const std::string_view name = val->itemName.view();
    if (name.starts_with("soul_"))
    {
        ZevStarHelper::ZevBindHeadFrame(frame.Get(), 8);
        SetActive(soul, true);
    }
    else if (name.starts_with("wujiang_"))
    {
        ZevStarHelper::ZevBindHeadFrame(frame.Get(), 0);
        SetActive(soul, false);
        SetText(count, "");
    }
    else
    {
        SetActive(soul, name.starts_with("chip_"));
        ZevStarHelper::ZevBindItemFrame(frame.Get(), ZevDropHelper::ZevDropColor(val->itemName));
    }
    ZevWiseSkillChip::LoadWiseskillChip(soul.Get(), val->itemName, frame.Get(), true);
}

ZEV_REGISTER_TYPE(ZevBigMillionaireItemProp).Base<ZevItemBase>();
} // namespace zev
