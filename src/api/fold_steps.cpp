/*
 * Folds the parts of a server reply into the player state, one small step per kind of data, so
 * that a reply handler can combine the steps it needs. Most steps hand their part to the general
 * cache in state.wuJCache.
 */
#include "api/fold_steps.h"

#include "engine/base/log.h"
#include "gamedata/state/player_state.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"

#include <string>

namespace zev
{
// Copies into the existing record instead of replacing it, so those who hold it see the new
// values. Without an existing record nothing is stored.
void FoldPlayer(PlayerState& state, const Ref<ZevPlayerInfo>& playerInfo)
{
    if (playerInfo && state.playerInfo)
        state.playerInfo->CopyFrom(playerInfo);
}

void FoldDetails(PlayerState& state, const List<Ref<ZevWuJiang>>& wuJiangDetails)
{
    // Only a null list is skipped; an empty one is still passed on.
    if (!wuJiangDetails.IsNull())
        state.wuJCache->ZevUpdateWuJiangDetails(wuJiangDetails);
}

// The request name serves only the warning.
void FoldDetail(PlayerState& state, const Ref<ZevWuJiang>& detail, std::string_view request)
{
    if (!detail)
    {
        LogWarning("\"" + std::string(request) + "\": the reply carries no general; nothing merged");
        return;
    }
    state.wuJCache->ZevUpdateWuJiangDetail(detail);
}

void FoldGenerals(PlayerState& state, const List<Ref<WuJiangBase>>& infos)
{
    if (!infos.IsNull())
        state.wuJCache->ZevUpdateWuJiangs(infos);
}

void FoldGeneral(PlayerState& state, const Ref<WuJiangBase>& summary)
{
    state.wuJCache->ZevUpdateWuJiangInfo(summary);
}

void FoldItems(PlayerState& state, const List<Ref<ZevPackageItemInfo>>& packageItems)
{
    if (!packageItems.IsNull())
        state.wuJCache->ZevUpdatePackageItems(packageItems);
}

void FoldItem(PlayerState& state, const Ref<ZevPackageItemInfo>& item)
{
    state.wuJCache->ZevUpdatePackageItem(item);
}

void FoldFormation(PlayerState& state, const Ref<ZevFormation>& formation)
{
    if (formation)
        state.wuJCache->ZevUpdateFormation(formation);
}

void FoldKills(PlayerState& state, const List<Ref<ZevBattleEndWuJiang>>& wuJiangs)
{
    // Kill counts are matched by the general's name, and null entries are skipped.
    for (const auto& wuJiang : wuJiangs)
        if (wuJiang)
            state.wuJCache->ZevUpdateWuJiangKillNum(wuJiang->name, wuJiang->killNum);
}

// Only ever sets the flag.
void FoldMainCurrent(PlayerState& state)
{
    state.isInited = true;
}
} // namespace zev
