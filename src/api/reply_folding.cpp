/*
 * Merges the separate parts of a server reply into the player state: the player record directly,
 * and generals, items, formation and kill counts through the cache behind state.wuJCache. A null
 * part leaves the state as it was, so a handler can pass on whatever the reply carried.
 */
#include "api/reply_folding.h"

#include "gamedata/state/player_state.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"

namespace zev
{
void FoldPlayer(PlayerState& state, const Ref<ZevPlayerInfo>& playerInfo)
{
    // Copies into the record already held instead of swapping the reference, so other holders see
    // the new values. With no cached record yet, the reply's record is dropped.
    if (playerInfo && state.playerInfo)
        state.playerInfo->CopyFrom(playerInfo);
}

void FoldDetails(PlayerState& state, const List<Ref<ZevWuJiang>>& wuJiangDetails)
{
    if (!wuJiangDetails.IsNull())
        state.wuJCache->ZevUpdateWuJiangDetails(wuJiangDetails);
}

void FoldGenerals(PlayerState& state, const List<Ref<WuJiangBase>>& infos)
{
    if (!infos.IsNull())
        state.wuJCache->ZevUpdateWuJiangs(infos);
}

void FoldItems(PlayerState& state, const List<Ref<ZevPackageItemInfo>>& packageItems)
{
    if (!packageItems.IsNull())
        state.wuJCache->ZevUpdatePackageItems(packageItems);
}

void FoldFormation(PlayerState& state, const Ref<ZevFormation>& formation)
{
    if (formation)
        state.wuJCache->ZevUpdateFormation(formation);
}

void FoldKills(PlayerState& state, const List<Ref<ZevBattleEndWuJiang>>& wuJiangs)
{
    for (const auto& wuJiang : wuJiangs)
        if (wuJiang)
            state.wuJCache->ZevUpdateWuJiangKillNum(wuJiang->name, wuJiang->killNum);
}

void FoldMainCurrent(PlayerState& state)
{
    state.isInited = true;
}
} // namespace zev
