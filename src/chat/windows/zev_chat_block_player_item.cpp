/*
 * Fills one row of the block list: Awake looks up the icon, the name label and the click handler
 * by their slot in the row's containers, and ZevDoBindValue then writes a player into them.
 * Binding relies on Awake having run, as it is what fills the handles.
 */
#include "chat/windows/zev_chat_block_player_item.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "resources/zev_atlas_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"

namespace zev
{

void ZevChatBlockPlayerItem::Awake()
{
    GameObject& object = gameObject();
    if (auto* sprites = object.GetComponent<UISpriteContainer>())
        icon = At(sprites->sprites, 0);
    if (auto* labels = object.GetComponent<UILabelContainer>())
        playerName = At(labels->labels, 0);
    if (auto* clicks = object.GetComponent<OnClickContainer>())
        onBtnZevClick = At(clicks->onClickWrappers, 0);
}

void ZevChatBlockPlayerItem::ZevDoBindValue(const Ref<ZevNewBlockPlayer>& player)
{
    // A null player leaves the row with what it showed before.
    if (!player)
        return;
    if (ui::Label* name = playerName.Get())
        name->SetText(player->nickName.str());
    ZevAtlasHelper::ZevBindDropSprite(icon.Get(), player->head, true);
}

ZEV_REGISTER_TYPE(ZevChatBlockPlayerItem);
} // namespace zev
