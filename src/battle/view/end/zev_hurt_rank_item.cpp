/*
 * Shows one ranking record as a row: Awake looks the widgets up by position, and each bind then
 * rewrites all but the background. A null record hides the row until the next real one.
 */
#include "battle/view/end/zev_hurt_rank_item.h"

#include "battle/view/end/end_row_widgets.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/sprite.h"
#include "protocol/messages/arena.h"
#include "ui/template_containers.h"

#include <string>

namespace zev
{

void ZevHurtRankItem::Awake()
{
    GameObject& o = gameObject();
    // These indices must match the order in the row template's containers.
    icon = At(o, &UISpriteContainer::sprites, 0);
    rankBack = At(o, &UISpriteContainer::sprites, 1);
    rank = At(o, &UILabelContainer::labels, 0);
    playerName = At(o, &UILabelContainer::labels, 1);
    point = At(o, &UILabelContainer::labels, 2);
}

void ZevHurtRankItem::ZevDoBindValue(const Ref<ZevRankPlayerInfo>& value)
{
    if (!value)
    {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    const bool medal = value->rank < 4;
    SetText(rank, medal ? std::string() : std::to_string(value->rank));
    if (ui::Sprite* s = icon.Get())
    {
        // Switched both ways, so a row that moves from rank 2 to rank 7 drops its medal and shows
        // the number.
        s->gameObject().SetActive(medal);
        if (medal)
            s->spriteName = "ui_paihangbang_xiao" + std::to_string(value->rank);
    }
    SetText(playerName, value->playerBaseInfo ? value->playerBaseInfo->playerName.str() : std::string());
    SetText(point, std::to_string(value->val));
}

ZEV_REGISTER_TYPE(ZevHurtRankItem);
} // namespace zev
