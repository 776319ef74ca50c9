#pragma once

#include "core/list.h"
#include "core/ref.h"

namespace zev
{
class PlayerState;
struct WuJiangBase;
struct ZevBattleEndWuJiang;
struct ZevFormation;
struct ZevPackageItemInfo;
struct ZevPlayerInfo;
struct ZevWuJiang;

// The steps that the battle-end and reward handlers of the campaign and the challenge modes are written as
// lists of. Each takes the part of the reply it folds into the player state; an absent part skips its step.
// Main thread only.

/// player: the reply's record copied onto the cached player record.
void FoldPlayer(PlayerState& state, const Ref<ZevPlayerInfo>& playerInfo);
/// details: the general details merged into the general cache.
void FoldDetails(PlayerState& state, const List<Ref<ZevWuJiang>>& wuJiangDetails);
/// generals: the general summaries merged into the general cache.
void FoldGenerals(PlayerState& state, const List<Ref<WuJiangBase>>& infos);
/// items: the inventory stacks merged; a stack of count 0 or less leaves the inventory.
void FoldItems(PlayerState& state, const List<Ref<ZevPackageItemInfo>>& packageItems);
/// formation: copied onto the general cache's main formation.
void FoldFormation(PlayerState& state, const Ref<ZevFormation>& formation);
/// kills: each general's kill count, in list order; a general without a cached detail is skipped.
void FoldKills(PlayerState& state, const List<Ref<ZevBattleEndWuJiang>>& wuJiangs);
/// main-current: the next main-state load is answered from the caches (starting a battle cleared it).
void FoldMainCurrent(PlayerState& state);
} // namespace zev
