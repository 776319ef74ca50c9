/*
 * Draws one drop cell from an item id and opens its detail popup while it is pressed. Awake
 * collects the widgets from the template's containers, binding fills them, and a press uses the id
 * that the last bind stored. The id's prefix decides the frame, the stars and the extra markers. A
 * cell can be bound again, so each bind also resets what an earlier id may have switched on.
 */
#include "modes/campaign/zev_drop_item.h"

#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/skills/wise_skill_rules.h"
#include "modes/campaign/reward_cells.h"
#include "modes/mode_reads.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

namespace zev
{
using modekit::Begins;

// Widgets are found by their position in the template's containers, so reordering a container
// there changes which widget each field gets.
void ZevDropItem::Awake()
{
    GameObject& o = gameObject();
    logo = At(o, &UISpriteContainer::sprites, 0);
    itemFrame = At(o, &UISpriteContainer::sprites, 1);
    jinengshu = At(o, &UISpriteContainer::sprites, 2);
    soul = At(o, &ObjectListContainer::pars, 0);
    starRoot = At(o, &ObjectListContainer::pars, 1);
    jiangling = At(o, &ObjectListContainer::pars, 2);
    detailPanel = At(o, &UIPanelContainer::panels, 0);
    lbName = At(o, &UILabelContainer::labels, 0);
    lbDesc = At(o, &UILabelContainer::labels, 1);
}

void ZevDropItem::ZevDoBindValue(const Text& id)
{
    // Hidden before the branch so that an empty id and a new one both start without them; only a
    // "jiangling_" id turns its marker back on.
    SetActive(detailPanel, false);
    SetActive(jiangling, false);
    if (id.IsNullOrEmpty())
    {
        ZevStarHelper::ZevClearStar(starRoot.Get());
        if (ui::Sprite* sprite = logo.Get())
            sprite->spriteName.clear();
        isNull = true;
        itemName = Text("");
        ZevStarHelper::ZevBindItemFrame(itemFrame.Get(), -1);
        SetActive(soul, false);
        SetActive(jinengshu, false);
        return;
    }
    isNull = false;
    itemName = id;
    // A bracketed id names a choice of materials: it shows as the generic one, the popup keeps the id.
    const Text shown = id.str().starts_with("[") ? Text("item_tongyongcailiao1") : id;
    ZevAtlasHelper::ZevBindDropSprite(logo.Get(), shown, true);
    SetText(lbName, ZevDropHelper::ZevDropTitle(shown));
    SetText(lbDesc, ZevDropHelper::ZevDropDescription(shown));
    // A "chip_" id shows this marker too, but it matches no branch below and takes the item frame
    // by colour.
    SetActive(soul, Begins(shown, "soul_") || Begins(shown, "chip_"));
    // Stars are added only for "wujiang_" ids, so those of an earlier general must go first.
    ZevStarHelper::ZevClearStar(starRoot.Get());
    if (Begins(shown, "wujiang_"))
    {
        ZevStarHelper::ZevBindHeadFrame(itemFrame.Get(), 0, false);
        const int32_t stars = ResTableFullNameWrapper::GetIntItem(Text("actor"), shown, Text("initialstar"));
        const int32_t labelDepth = lbName ? lbName->depth : 0;
        ZevStarHelper::ZevShowStar(starRoot.Get(), stars, labelDepth, Vector3{0, 0, 0}, Vector3{12, 0, 0}, 13);
    }
    else if (Begins(shown, "soul_"))
        ZevStarHelper::ZevBindHeadFrame(itemFrame.Get(), 8, false);
    else if (Begins(shown, "jiangling_"))
    {
        SetActive(jiangling, true);
        ZevStarHelper::ZevBindHeadFrame(itemFrame.Get(), 14, false);
    }
    else
        ZevStarHelper::ZevBindItemFrame(itemFrame.Get(), ZevDropHelper::ZevDropColor(shown));
    // Comes after the frame and marker are set, since it is handed both widgets and earlier calls
    // would be overwritten by the lines above.
    WiseSkillRules::LoadWiseskillChip(soul.Get(), shown, itemFrame.Get(), false);
    if (Begins(shown, "skill_"))
    {
        SetActive(jinengshu, true);
        if (ui::Sprite* book = jinengshu.Get())
            book->spriteName = ZevDropHelper::ZevjinengshuIcon(shown).str();
    }
    else
        SetActive(jinengshu, false);
}

// Ignores an empty cell. Otherwise it passes on both press and release, with the id as bound, so a
// bracketed id arrives unchanged.
void ZevDropItem::OnPress(bool isPressed)
{
    if (isNull)
        return;
    rewardcells::ShowPressedDetail(transform(), itemName, isPressed, depth);
}

ZEV_REGISTER_TYPE(ZevDropItem);
} // namespace zev
