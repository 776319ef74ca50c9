/*
 * Fills the reward cell of the tavern chat and shows an item's description while the cell is held.
 * Awake looks up the widgets, ZevBindValue stores the visitor and draws the reward as a general or
 * an item, and OnPress reads that stored visitor again to decide whether there is a description to
 * show.
 */
#include "generals/recruit/tavern_chat_reward_prop.h"

#include "city/city_hooks.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "gamedata/tables/social_tables.h"
#include "gamedata/tables/sworn_helper.h"
#include "generals/recruit/tavern_invite_zev_ui_manager.h"
#include "generals/recruit/tavern_rules.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/social_records.h"
#include "protocol/messages/strategist.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/popups/desc_prop.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"
#include "ui/widget_setters.h"

#include <string>

namespace zev
{
namespace
{
void BindRewardHead(const Handle<ui::Sprite>& sprite, const Text& name)
{
    ZevAtlasHelper::ZevBindSprite(sprite.Get(), Text("atlas_head"), name, true);
}
} // namespace

void TavernChatRewardProp::Awake()
{
    GameObject& object = gameObject();
    if (const auto* labels = object.GetComponent<UILabelContainer>())
        lbName = At(labels->labels, 0);
    if (const auto* sprites = object.GetComponent<UISpriteContainer>())
    {
        head = At(sprites->sprites, 0);
        frame = At(sprites->sprites, 1);
    }
}

void TavernChatRewardProp::ZevBindValue(const Ref<TavernItem>& eventItem)
{
    item = eventItem;
    // The visitor is stored before this check, so OnPress sees the new value even when nothing is
    // drawn. Without a reward the widgets keep what they showed before.
    if (!eventItem || !eventItem->rewardItem)
        return;
    const Text& name = eventItem->rewardItem->itemName;
    if (tavern::IsGeneral(*eventItem))
    {
        SetText(lbName, ZevTavernTbl::GetTblContent(name).str());
        // A general's frame follows the level of the event, whereas an item's frame below follows
        // the drop colour of the item itself.
        TavernInviteZevUIManager::ZevBindFrame(eventItem->eventLevel, frame.Get());
        BindRewardHead(head, ZevTavernTbl::GetTblHeadName(name));
        return;
    }
    SetText(lbName, GiftTable::GetSwornGiftName(name).str());
    ZevAtlasHelper::ZevBindDropSprite(head.Get(), name, true);
    ZevStarHelper::ZevBindItemFrame(frame.Get(), ZevDropHelper::ZevDropColor(name), true);
}

void TavernChatRewardProp::OnPress(bool isPressed)
{
    // Generals have no description popup, so a press on one does nothing.
    if (!item || !item->rewardItem || tavern::IsGeneral(*item))
        return;
    // -1 means not yet computed. Without a controller it stays -1 and the next press tries again;
    // an offset of 40 would fix the depth at 41.
    if (depth == -1)
        if (const UIController* controller = UIController::instance())
            depth = controller->CalcDepthOffset() + 1;
    // Runs on press and on release alike; isPressed tells the popup which of the two it is.
    if (DescProp* popup = DescProp::instance())
        popup->ShowDetail(&transform(), item->rewardItem->itemName, isPressed, depth, false);
}

ZEV_REGISTER_TYPE(TavernChatRewardProp);
} // namespace zev
