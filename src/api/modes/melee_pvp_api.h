#pragma once

// The melee PVP screens' requests through the facade: the season, the match, the fight, the rankings, the equipment
// of the melee generals and the declaration. Main thread only. Replies go to the caller unchanged unless said.

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"

#include <cstdint>
#include <functional>

namespace zev
{
class ZevHttpWrapper;
struct ZevGetBattleRewardResp;
struct ZevInitMeleePvpInfo;
struct ZevMeleePVPDeclarationResp;
struct ZevMeleePVPEquipInfo;
struct ZevMeleePVPJoinResp;
struct ZevMeleePVPRefreshOPPResp;
struct ZevMeleePVPRefreshWuJiangResp;
struct ZevMeleePvpBattleEndResp;
struct ZevMeleePvpInfo;
struct ZevMeleeRankResp;
struct ZevMeleeStartBattleReq;
struct ZevMeleeStartBattleResp;

using MeleeAction = std::function<void()>;
template <class T> using MeleeAnswer = std::function<void(const Ref<T>&)>;

/// What a melee general's horse change asks.
enum class MeleeHorseChange
{
    Equip,
    Change,
    Unload, ///< the horse id is not sent
};

void ZevInitMeleePvp(ZevHttpWrapper& facade, MeleeAnswer<ZevInitMeleePvpInfo> onFinished, MeleeAction onError);
void ZevRefreshMeleePVPInfo(ZevHttpWrapper& facade, MeleeAnswer<ZevMeleePvpInfo> onFinished, MeleeAction onError);
/// The day's reward; the caller folds what it grants once the player has seen it.
void ZevGetMeleeBattleReward(ZevHttpWrapper& facade, MeleeAnswer<ZevGetBattleRewardResp> onFinished,
                             MeleeAction onError);
void ZevMeleePVPJoin(ZevHttpWrapper& facade, MeleeAnswer<ZevMeleePVPJoinResp> onFinished, MeleeAction onError);
/// The caller hears the reply, then a reply of status 0 folds its player record.
void ZevRefreshMeleePVPOPP(ZevHttpWrapper& facade, MeleeAnswer<ZevMeleePVPRefreshOPPResp> onFinished,
                           MeleeAction onError);
void ZevMeleeStartBattle(ZevHttpWrapper& facade, Ref<ZevMeleeStartBattleReq> req,
                         MeleeAnswer<ZevMeleeStartBattleResp> onFinished, MeleeAction onError);
void ZevLoadMeleeRank(ZevHttpWrapper& facade, MeleeAnswer<ZevMeleeRankResp> onFinished, MeleeAction onError);
/// The caller hears the reply, then a reply of a status other than 2 folds its player record.
void ZevMeleePvpBattleEnd(ZevHttpWrapper& facade, bool isWin, MeleeAnswer<ZevMeleePvpBattleEndResp> onFinished,
                          MeleeAction onError);
void ZevMeleePVPDeclaration(ZevHttpWrapper& facade, const Text& declaration,
                            MeleeAnswer<ZevMeleePVPDeclarationResp> onFinished, MeleeAction onError);

// The melee generals' equipment: the melee records, not the player's own generals.

void ZevInitMeleePVPEquip(ZevHttpWrapper& facade, MeleeAnswer<ZevMeleePVPEquipInfo> onFinished, MeleeAction onError);
void ZevMeleePVPAutoEquip(ZevHttpWrapper& facade, const List<Text>& wuJiangs,
                          MeleeAnswer<ZevMeleePVPEquipInfo> onFinished, MeleeAction onError);
void ZevMeleePVPEquipFightSoul(ZevHttpWrapper& facade, const Text& wuJiang, int32_t pos, int32_t soulId,
                               MeleeAnswer<ZevMeleePVPRefreshWuJiangResp> onFinished, MeleeAction onError);
void ZevMeleePVPUnloadFightSoul(ZevHttpWrapper& facade, const Text& wuJiang, int32_t pos,
                                MeleeAnswer<ZevMeleePVPRefreshWuJiangResp> onFinished, MeleeAction onError);
void ZevMeleePVPEquipFightSoulOne(ZevHttpWrapper& facade, const Text& wuJiang,
                                  MeleeAnswer<ZevMeleePVPRefreshWuJiangResp> onFinished, MeleeAction onError);
void ZevMeleePVPUnloadFightSoulOne(ZevHttpWrapper& facade, const Text& wuJiang,
                                   MeleeAnswer<ZevMeleePVPRefreshWuJiangResp> onFinished, MeleeAction onError);
void ZevMeleePVPHorse(ZevHttpWrapper& facade, MeleeHorseChange change, const Text& wuJiang, int32_t horseId,
                      MeleeAnswer<ZevMeleePVPRefreshWuJiangResp> onFinished, MeleeAction onError);
} // namespace zev
