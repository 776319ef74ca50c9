#pragma once

// The xianren, demon-king and limit-boss modes through the facade, and what the qunxiong and hengsao screens read
// of their caches. Main thread only.

#include "core/list.h"
#include "core/ref.h"

#include <cstdint>
#include <functional>

namespace zev
{
class ZevHttpWrapper;
struct XianRenBattleEndResp;
struct XianRenResp;
struct ZevFormation;
struct ZevHengSaoDaGuanAll;
struct ZevHengSaoDaGuanInfo;
struct ZevHengSaoXiaoGuanInfo;
struct ZevLimitBossBattleEndResp;
struct ZevLimitBossResp;
struct ZevMoWangBattleEndResp;
struct ZevMoWangResp;
struct ZevQunXiongDaGuanInfo;
struct ZevQunXiongInitPB;
struct ZevQunXiongXiaoGuanInfo;
struct ZevSingleRankResp;

using BossModeAction = std::function<void()>;
template <class T> using BossModeAnswer = std::function<void(const Ref<T>&)>;

// Xianren. The loads and buffs spend nothing twice, so they are not replayed; battle ends and rankings are.

/// Answers the cached mode record inside the call.
void ZevInitXianRenResp(ZevHttpWrapper& facade, BossModeAnswer<XianRenResp> onFinished, BossModeAction onError);
void ZevLoadXianRenResp(ZevHttpWrapper& facade, BossModeAnswer<XianRenResp> onFinished, BossModeAction onError);
/// Folds the mode record and the player, nothing else.
void ZevXianRenBattleEnd(ZevHttpWrapper& facade, bool isWin, int64_t hurt,
                         BossModeAnswer<XianRenBattleEndResp> onFinished, BossModeAction onError);
void ZevXianRenBuff(ZevHttpWrapper& facade, int32_t buffType, std::function<void(bool)> onFinished,
                    BossModeAction onError);
void ZevXianRenSaoDang(ZevHttpWrapper& facade, int32_t levelId, BossModeAnswer<XianRenBattleEndResp> onFinished,
                       BossModeAction onError);
void ZevGetXianRenRank(ZevHttpWrapper& facade, int32_t count, BossModeAnswer<ZevSingleRankResp> onFinished,
                       BossModeAction onError);
[[nodiscard]] Ref<XianRenResp> ZevGetXianRenResp(const ZevHttpWrapper& facade);
[[nodiscard]] Ref<ZevFormation> ZevXianRenFormation(const ZevHttpWrapper& facade);

// Demon king.

void ZevInitMoWangResp(ZevHttpWrapper& facade, BossModeAnswer<ZevMoWangResp> onFinished, BossModeAction onError);
void ZevLoadMoWangResp(ZevHttpWrapper& facade, BossModeAnswer<ZevMoWangResp> onFinished, BossModeAction onError);
/// Folds the mode record and marks the main data current; its reply carries no player record.
void ZevMoWangBattleEnd(ZevHttpWrapper& facade, int64_t hurt, BossModeAnswer<ZevMoWangBattleEndResp> onFinished,
                        BossModeAction onError);
void ZevMoWangBuff(ZevHttpWrapper& facade, int32_t buffType, std::function<void(bool)> onFinished,
                   BossModeAction onError);
void ZevGetMoWangRank(ZevHttpWrapper& facade, int32_t count, BossModeAnswer<ZevSingleRankResp> onFinished,
                      BossModeAction onError);
[[nodiscard]] Ref<ZevMoWangResp> ZevGetMoWangResp(const ZevHttpWrapper& facade);
[[nodiscard]] Ref<ZevFormation> ZevMoWangFormation(const ZevHttpWrapper& facade);

// Limit boss: the facade's one held record is copied into, never replaced.

void ZevLoadLimitBossResp(ZevHttpWrapper& facade, BossModeAnswer<ZevLimitBossResp> onFinished, BossModeAction onError);
/// Folds the mode record, the player, general summaries and items; the main data stays as it was marked.
void ZevLimitBossBattleEnd(ZevHttpWrapper& facade, int32_t hurt, BossModeAnswer<ZevLimitBossBattleEndResp> onFinished,
                           BossModeAction onError);
void ZevGetLimitBossRank(ZevHttpWrapper& facade, int32_t count, BossModeAnswer<ZevSingleRankResp> onFinished,
                         BossModeAction onError);
[[nodiscard]] Ref<ZevLimitBossResp> ZevGetLimitBossResp(const ZevHttpWrapper& facade);

// Qunxiong and hengsao screens: answered from the caches inside the call; absent chapters and stages are null.

void ZevLoadQunXiongInfo(ZevHttpWrapper& facade, BossModeAnswer<ZevQunXiongInitPB> onFinished, BossModeAction onError);
[[nodiscard]] Ref<ZevQunXiongDaGuanInfo> ZevGetQunXiongDaGuanInfo(const ZevHttpWrapper& facade, int32_t daguanId);
[[nodiscard]] Ref<ZevQunXiongXiaoGuanInfo> ZevGetQunXiongXiaoGuanInfo(const ZevHttpWrapper& facade, int32_t daguanId,
                                                                      int32_t xiaoguanId);
/// The formation saved for that chapter.
[[nodiscard]] Ref<ZevFormation> ZevQunXiongFormation(const ZevHttpWrapper& facade, int32_t daguanId);

/// Answers changbanpo, then qixingguan.
void ZevLoadHengSaoDaGuanInfo(
    ZevHttpWrapper& facade,
    std::function<void(const Ref<ZevHengSaoDaGuanAll>& changbanpo, const Ref<ZevHengSaoDaGuanAll>& qixingguan)>
        onFinished,
    BossModeAction onError);
/// Chapter 1 is changbanpo, every other id qixingguan.
[[nodiscard]] Ref<ZevHengSaoDaGuanInfo> ZevGetHengSaoDaGuanInfo(const ZevHttpWrapper& facade, int32_t daguanId);
[[nodiscard]] Ref<ZevHengSaoXiaoGuanInfo> ZevGetHengSaoXiaoGuanInfo(const ZevHttpWrapper& facade, int32_t daguanId,
                                                                    int32_t xiaoguanId);
void ZevGetHengSaoRank(ZevHttpWrapper& facade, int32_t count, int32_t daguanId, int32_t xiaoguanId,
                       BossModeAnswer<ZevSingleRankResp> onFinished, BossModeAction onError);
} // namespace zev
