/*
 * Binds a level gift to its row: reward cells, a title naming the level needed, and a claim state
 * worked out here from the player's level.
 */
#include "events/rows/zev_level_gift_item_prop.h"

#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/format.h"
#include "engine/type_registry.h"
#include "events/rows/reward_row_steps.h"
#include "events/rows/row_widgets.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/rewards.h"

#include <cstdint>

namespace zev
{
using namespace events;

void ZevLevelGiftItemProp::Awake()
{
    onBtnZevClick = ClickAt(gameObject(), 0);
    TakeClaimRow(gameObject(), view, 4, 1);
}

void ZevLevelGiftItemProp::ZevDoBindValue(const Ref<ZevLevelGiftItem>& gift)
{
    if (!gift)
        return;
    BindCells(view.cells, gift->rewardItems);
    const ZevHttpWrapper* facade = kit::Facade();
    // Without a facade or player info the level counts as 0.
    const int32_t level = facade && facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->Level : 0;
    // Received is tested first and wins over the level. For an unclaimed gift of level 20, a
    // player at 19 gets NotYet and one at 20 Claimable.
    ShowClaim(view, gift->received         ? ClaimState::Received
                    : level >= gift->level ? ClaimState::Claimable
                                           : ClaimState::NotYet);
    SetText(view.lbTitle, LocalizedFormat("levelGiftDesp", {FormatArg(gift->level)}));
}

ZEV_REGISTER_TYPE(ZevLevelGiftItemProp);
} // namespace zev
