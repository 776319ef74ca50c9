/*
 * Merges the parts of a general-developing reply into the player state: generals and items go to
 * the general cache, the player's figures into the existing record.
 */
#include "api/develop_folds.h"

#include "engine/base/log.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"

#include <string>

namespace zev::develop
{
void MergeDetail(PlayerState& state, const Ref<ZevWuJiang>& detail, std::string_view request)
{
    if (!detail)
    {
        // The request's name goes into the log because several requests share this merge.
        LogWarning("\"" + std::string(request) + "\": the reply carries no general; nothing merged");
        return;
    }
    state.wuJCache->ZevUpdateWuJiangDetail(detail);
}

void MergeSummary(PlayerState& state, const Ref<WuJiangBase>& summary)
{
    state.wuJCache->ZevUpdateWuJiangInfo(summary);
}

void CopyPlayer(PlayerState& state, const Ref<zev::ZevPlayerInfo>& info)
{
    // The values are copied into the record already held, so pointers to it stay valid;
    // state.playerInfo must exist by then.
    if (info)
        state.playerInfo->CopyFrom(info);
}

void MergeItem(PlayerState& state, const Ref<ZevPackageItemInfo>& item)
{
    state.wuJCache->ZevUpdatePackageItem(item);
}

void MergeItems(PlayerState& state, const List<Ref<ZevPackageItemInfo>>& items)
{
    state.wuJCache->ZevUpdatePackageItems(items);
}
} // namespace zev::develop
