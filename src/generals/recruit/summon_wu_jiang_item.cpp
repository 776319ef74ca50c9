/*
 * Fills one cell of the summon list from a general's data. Awake takes the widgets from the
 * template's containers by position, and ZevDoBindValue then writes the portrait, name and head
 * frame and switches the parts that depend on ownership. Cells can be bound again with another
 * general, so the ownership parts are set both ways each time.
 */
#include "generals/recruit/summon_wu_jiang_item.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_container.h"
#include "generals/recruit/summon_roster.h"
#include "protocol/messages/generals.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

#include <charconv>

namespace zev
{
namespace
{
int32_t HeadFrameLevel(const Text& name)
{
    const Ref<IResTable> actor = ResTableContainer::GetTable(Text("actor"));
    if (!actor || !actor->HasKey(name))
        return 0;
    // The cell is text and is read as a leading whole number: "3" gives 3, while an empty or
    // non-numeric cell leaves the level at 0.
    const std::string cell = actor->Get(name, Text("qualitycolor")).str();
    int32_t level = 0;
    std::from_chars(cell.data(), cell.data() + cell.size(), level);
    return level;
}
} // namespace

void SummonWuJiangItem::Awake()
{
    GameObject& object = gameObject();
    if (auto* clicks = object.GetComponent<OnClickContainer>())
        onDetailZevClick = At(clicks->onClickWrappers, 0);
    // The positions are a contract with the item's template. Reordering a container there without
    // changing the numbers here would fill the wrong widget.
    if (auto* objects = object.GetComponent<ObjectListContainer>())
    {
        checkObj = At(objects->pars, 0);
        starRoot = At(objects->pars, 1);
        hei = At(objects->pars, 2);
    }
    if (auto* sprites = object.GetComponent<UISpriteContainer>())
    {
        icon = At(sprites->sprites, 0);
        headFrame = At(sprites->sprites, 1);
        talent = At(sprites->sprites, 2);
    }
    if (auto* labels = object.GetComponent<UILabelContainer>())
    {
        wuJiangName = At(labels->labels, 0);
        progress = At(labels->labels, 1);
    }
}

void SummonWuJiangItem::ZevDoBindValue(const Ref<WuJiangBase>& general)
{
    // A null general leaves the cell as it was, with the contents of the last bind.
    if (!general)
        return;
    ZevAtlasHelper::ZevBindDropSprite(icon.Get(), general->name, true);
    if (ui::Label* label = wuJiangName.Get())
        label->SetText(ZevDropHelper::ZevGetWuJiangName(general->name, general->isAwake).str());
    ZevStarHelper::ZevBindHeadFrame(headFrame.Get(), HeadFrameLevel(general->name), true);
    // The stars and the talent mark stay hidden in this list, whatever the general's values are.
    SetActive(starRoot, false);
    if (ui::Sprite* mark = talent.Get())
        mark->gameObject().SetActive(false);
    const bool owned = general->isWuJiang;
    SetActive(hei, !owned);
    if (ui::Label* label = progress.Get())
    {
        // An owned general hides the label, so its old text can stay. The text is written only for
        // one that is not owned.
        label->gameObject().SetActive(!owned);
        if (!owned)
            label->SetText(SummonRoster::CellProgress(*general));
    }
}

ZEV_REGISTER_TYPE(SummonWuJiangItem);
} // namespace zev
