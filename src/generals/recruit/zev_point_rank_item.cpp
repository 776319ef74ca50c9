/*
 * Draws one row of a points ranking: Awake takes the widgets from the row's template containers by
 * index, and ZevDoBindValue fills them from a player's rank record. A container that is absent
 * leaves its handles unset.
 */
#include "generals/recruit/zev_point_rank_item.h"

#include "engine/type_registry.h"
#include "engine/ui/sprite.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/shared_records.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

#include <string>

namespace zev
{
namespace
{
} // namespace

void ZevPointRankItem::Awake()
{
    GameObject& object = gameObject();
    if (const auto* sprites = object.GetComponent<UISpriteContainer>())
    {
        icon = At(sprites->sprites, 0);
        back = At(sprites->sprites, 1);
    }
    if (const auto* labels = object.GetComponent<UILabelContainer>())
    {
        rank = At(labels->labels, 0);
        playerName = At(labels->labels, 1);
        point = At(labels->labels, 2);
    }
    // The click handle is not declared in this class but comes from the list item base.
    if (const auto* clicks = object.GetComponent<OnClickContainer>())
        onDetailZevClick = At(clicks->onClickWrappers, 0);
}

void ZevPointRankItem::ZevDoBindValue(const Ref<ZevRankPlayerInfo>& value)
{
    if (!value)
        return;
    SetActive(back, value->rank % 2 == 0);
    // Both branches set the medal and the number, so a reused row keeps neither from its last
    // player. Rank 2 clears the number and uses sprite "ui_paihangbang_xiao2"; rank 4 hides the
    // medal and prints "4".
    if (value->rank < 4)
    {
        SetText(rank, "");
        SetActive(icon, true);
        if (ui::Sprite* medal = icon.Get())
            medal->spriteName = "ui_paihangbang_xiao" + std::to_string(value->rank);
    }
    else
    {
        SetText(rank, std::to_string(value->rank));
        SetActive(icon, false);
    }
    SetText(playerName, value->playerBaseInfo ? value->playerBaseInfo->playerName.str() : std::string());
    SetText(point, std::to_string(value->val));
}

ZEV_REGISTER_TYPE(ZevPointRankItem);
} // namespace zev
