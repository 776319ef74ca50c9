/*
 * Draws one reward in a cell and opens its detail popup on press. ZevBindValue picks icon, texts,
 * frame, stars and marks from the prefix of the item name, and leaves itemName and isNull behind
 * for OnPress to read. The widgets come from Awake, which must have run before a bind can show
 * anything.
 */
#include "nationwar/conquest/zev_conquer_state_award_item.h"

#include "city/services/services_widgets.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/skills/wise_skill_rules.h"
#include "nationwar/conquest/conquest_widgets.h"
#include "protocol/messages/shared_records.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/popups/desc_prop.h"
#include "ui/ui_controller.h"
#include "ui/widget_setters.h"

#include <string>

namespace zev
{
namespace
{
using conquest_widgets::Begins;
} // namespace

void ZevConquerStateAwardItem::Awake()
{
    GameObject& o = gameObject();
    logo = services::SpriteAt(o, 0);
    itemFrame = services::SpriteAt(o, 1);
    soul = services::SpriteAt(o, 2);
    detailPanel = services::PanelAt(o, 0);
    lbName = services::LabelAt(o, 0);
    lbDesc = services::LabelAt(o, 1);
    count = services::LabelAt(o, 2);
    starRoot = services::ObjectAt(o, 0);
    jiangling = services::ObjectAt(o, 1);
}

void ZevConquerStateAwardItem::ZevBindValue(const Ref<ZevRewardItem>& val, bool)
{
    // A null reward keeps the old name, but isNull is set below, so OnPress returns before using
    // it.
    if (val)
        itemName = val->itemName.IsNull() ? Text("") : val->itemName;
    // An empty cell loses its stars, icon, count and soul mark, and its item frame is bound with
    // -1 in place of a drop colour.
    if (!val || val->itemName.IsNullOrEmpty())
    {
        ZevStarHelper::ZevClearStar(starRoot.Get());
        if (ui::Sprite* s = logo.Get())
            s->spriteName.clear();
        SetText(count, Text(""));
        isNull = true;
        ZevStarHelper::ZevBindItemFrame(itemFrame.Get(), -1, true);
        SetActive(soul, false);
        return;
    }
    SetActive(detailPanel, false);
    isNull = false;
    SetText(count, Text(std::to_string(val->count)));
    // A bracketed name stands for a choice of materials: it shows as the common one.
    const Text shown = Begins(val->itemName, "[") ? Text(ZevStarHelper::KEY_TONGYONGCAILIAO) : val->itemName;
    ZevAtlasHelper::ZevBindDropSprite(logo.Get(), shown, true);
    SetText(lbName, ZevDropHelper::ZevDropTitle(shown));
    SetText(lbDesc, ZevDropHelper::ZevDropDescription(shown));
    // One widget serves as the mark for souls, chips and skill books. It is hidden here for a
    // skill_ item and shown again at the end.
    SetActive(soul, Begins(shown, "soul_") || Begins(shown, "chip_"));
    ZevStarHelper::ZevClearStar(starRoot.Get());
    // A soul_ item takes the same head frame as a wujiang_ item but gets no stars, because the
    // star count is read only for the latter.
    if (Begins(shown, "soul_") || Begins(shown, "wujiang_"))
    {
        if (Begins(shown, "wujiang_"))
        {
            const int32_t stars = ResTableFullNameWrapper::GetIntItem(Text("actor"), shown, Text("initialstar"));
            const int32_t labelDepth = lbName ? lbName->depth : 0;
            ZevStarHelper::ZevShowStar(starRoot.Get(), stars, labelDepth, Vector3{0, 0, 0}, Vector3{12, 0, 0}, 13, true,
                                       true);
        }
        ZevStarHelper::ZevBindHeadFrame(itemFrame.Get(), 0, true);
    }
    else
        ZevStarHelper::ZevBindItemFrame(itemFrame.Get(), ZevDropHelper::ZevDropColor(shown), true);
    // Run after the general frame choice, so that head frame 14 wins for a jiangling_ item. Other
    // items hide the jiangling object, which resets a reused cell.
    const bool token = Begins(shown, "jiangling_");
    SetActive(jiangling, token);
    if (token)
        ZevStarHelper::ZevBindHeadFrame(itemFrame.Get(), 14, true);
    ui::Sprite* mark = soul.Get();
    WiseSkillRules::LoadWiseskillChip(mark ? &mark->gameObject() : nullptr, shown, itemFrame.Get(), true);
    // The book icon is set after the chip loader has been given the same object, so this name is
    // the last one written.
    if (Begins(shown, "skill_") && mark)
    {
        mark->gameObject().SetActive(true);
        mark->spriteName = ZevDropHelper::ZevjinengshuIcon(shown).str();
    }
}

void ZevConquerStateAwardItem::OnPress(bool isDown)
{
    if (isNull)
        return;
    // The depth is worked out on the first press and kept: an offset of 20 gives 21, and a missing
    // controller gives 1.
    if (depth == -1)
    {
        const UIController* controller = UIController::instance();
        depth = (controller ? controller->CalcDepthOffset() : 0) + 1;
    }
    if (DescProp* popup = DescProp::instance())
        popup->ShowDetail(&transform(), itemName, isDown, depth, false);
}

ZEV_REGISTER_TYPE(ZevConquerStateAwardItem);
} // namespace zev
