/*
 * Draws one reward cell and shows its description on press. Binding picks the marks and frame from
 * the prefix of the item's name, then stores the name and isNull for OnPress to read. Cells can be
 * bound again, so each mark is switched off as well as on.
 */
#include "events/gifts/condition_gift_reward_item.h"

#include "city/services/services_widgets.h"
#include "core/format.h"
#include "engine/type_registry.h"
#include "events/gifts/condition_gift_steps.h"
#include "events/jiangli/panel_steps.h"
#include "events/rows/row_widgets.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "protocol/messages/shared_records.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/items/zev_wise_skill_chip.h"
#include "ui/popups/desc_prop.h"
#include "ui/ui_controller.h"
#include "ui/widget_setters.h"

#include <string>

namespace zev
{
using namespace events;

void ConditionGiftRewardItem::Awake()
{
    GameObject& root = gameObject();
    count = services::LabelAt(root, 0);
    icon = services::SpriteAt(root, 0);
    frame = services::SpriteAt(root, 1);
    skillBook = services::SpriteAt(root, 2);
    token = services::SpriteAt(root, 3);
    soul = services::ObjectAt(root, 0);
    fx = jiangli::FxAt(root, 0);
}

void ConditionGiftRewardItem::ZevBindValue(const Ref<ZevRewardItem>& item, const Text& fxName)
{
    // A null item, a null name and an empty name all become the empty cell.
    const Text name = item && !item->itemName.IsNull() ? item->itemName : Text("");
    if (name.IsNullOrEmpty())
    {
        // Makes OnPress ignore the cell, which has no item to describe.
        isNull = true;
        events::SetSprite(frame, ZevStarHelper::EMPTY_ITEM, false);
        events::SetSprite(icon, "", false);
        SetText(count, "");
        SetActive(soul, false);
        SetActive(skillBook, false);
        SetActive(token, false);
        return;
    }
    isNull = false;
    itemName = name;
    if (UI3DFX* effect = fx.Get())
    {
        // Stopped first, so a cell bound again does not keep the previous reward's effect; an
        // empty effect name leaves it stopped.
        effect->Stop();
        if (!fxName.IsNullOrEmpty())
            effect->Play(fxName.str());
    }
    ZevAtlasHelper::ZevBindDropSprite(icon.Get(), name, true);
    if (StartsWith(name, "soul_"))
    {
        SetActive(soul, true);
        ZevStarHelper::ZevBindHeadFrame(frame.Get(), 8);
    }
    else
    {
        SetActive(soul, false);
        ZevStarHelper::ZevBindItemFrame(frame.Get(), ZevDropHelper::ZevDropColor(name));
    }
    GameObject* soulObject = soul.Get();
    ZevWiseSkillChip::LoadWiseskillChip(soulObject, name, frame.Get(), true);
    const bool book = StartsWith(name, "skill_");
    SetActive(skillBook, book);
    // The picture's number is the skill's breakLevel in the skill_mat table: level 3 gives
    // "ui_com_jinengshu3".
    if (book)
        events::SetSprite(
            skillBook,
            Format("ui_com_jinengshu{0}",
                   {FormatArg(ResTableFullNameWrapper::GetIntItem(Text("skill_mat"), name, Text("breakLevel")))}),
            false);
    const bool general = StartsWith(name, "jiangling_");
    SetActive(token, general);
    // Must come after the item frame above: a "jiangling_" name is no soul, so it first gets the
    // ordinary frame, which this replaces.
    if (general)
        ZevStarHelper::ZevBindHeadFrame(frame.Get(), 14);
    // The item cannot be null here, since a null one took the empty path.
    SetText(count, std::to_string(item->count));
}

void ConditionGiftRewardItem::OnPress(bool isDown)
{
    if (isNull)
        return;
    // Worked out on the first press and then kept, with -1 meaning not yet known. Without a
    // controller the depth is 3 + 1 = 4.
    if (depth < 0)
    {
        const UIController* controller = UIController::instance();
        depth = (controller ? controller->CalcDepthOffset() : 3) + 1;
    }
    // Press and release both pass through here, told apart by isDown.
    if (DescProp* desc = DescProp::instance())
        desc->ShowDetail(&gameObject().transform(), itemName, isDown, depth);
}

ZEV_REGISTER_TYPE(ConditionGiftRewardItem);
} // namespace zev
