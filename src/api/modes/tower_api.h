#pragma once

// The tower and the always-attack mode through the facade: a general's state carries over from battle to battle
// of a run. The formation screens are built locally and answered inside the call. Main thread only.

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"

#include <cstdint>
#include <functional>

namespace zev
{
class ZevHttpWrapper;
struct AlwaysAttackWuJiangEx;
struct TongTianBattleEndRespEx;
struct TongTianWuJiangEx;
struct ZevAlwaysAttackBattleEndReq;
struct ZevAlwaysAttackBattleEndResp;
struct ZevAlwaysAttackInfo;
struct ZevAlwaysAttackInitResp;
struct ZevAlwaysAttackSaoDangResp;
struct ZevTongTianBattleEndReq;
struct ZevTongTianChongFengResp;
struct ZevTongTianFloorItem;
struct ZevTongTianInfo;
struct ZevTongTianSaoDangResp;
template <class T> struct FormationResp;

using ModeAction = std::function<void()>;
template <class T> using ModeReply = std::function<void(const Ref<T>&)>;

// The tower.
/// The reply's player record is not applied.
void ZevResetTongTian(ZevHttpWrapper& facade, ModeAction onFinished, ModeAction onError);
void ZevTongTianBattleEnd(ZevHttpWrapper& facade, Ref<ZevTongTianBattleEndReq> req,
                          ModeReply<TongTianBattleEndRespEx> onFinished, ModeAction onError);
void ZevTongTianSaoDang(ZevHttpWrapper& facade, ModeReply<ZevTongTianSaoDangResp> onFinished, ModeAction onError);
void ZevTongTianChongFeng(ZevHttpWrapper& facade, ModeReply<ZevTongTianChongFengResp> onFinished, ModeAction onError);
/// Fallen generals last and never placed.
void ZevTongTianFormation(ZevHttpWrapper& facade, ModeReply<FormationResp<TongTianWuJiangEx>> onFinished,
                          ModeAction onError);
[[nodiscard]] Ref<ZevTongTianInfo> ZevGetTongTianInfo(const ZevHttpWrapper& facade);
[[nodiscard]] Ref<ZevTongTianFloorItem> ZevGetTongTianFloorItem(const ZevHttpWrapper& facade, int32_t floorId);

// Always-attack.
void ZevInitAlwaysAttack(ZevHttpWrapper& facade, ModeReply<ZevAlwaysAttackInitResp> onFinished, ModeAction onError);
void ZevAlwaysAttackBattleEnd(ZevHttpWrapper& facade, Ref<ZevAlwaysAttackBattleEndReq> req,
                              ModeReply<ZevAlwaysAttackBattleEndResp> onFinished, ModeAction onError);
void ZevAlwaysAttackSaoDang(ZevHttpWrapper& facade, ModeReply<ZevAlwaysAttackSaoDangResp> onFinished,
                            ModeAction onError);
void ZevAlwaysAttackChongFeng(ZevHttpWrapper& facade, ModeReply<ZevAlwaysAttackSaoDangResp> onFinished,
                              ModeAction onError);
/// Ends the run: the health records and the team are emptied.
void ZevAlwaysAttackRestart(ZevHttpWrapper& facade, std::function<void(bool)> onFinished, ModeAction onError);
/// Each general with the health he carries; placed only the run's team members with a living health record.
void ZevAlwaysAttackFormation(ZevHttpWrapper& facade, ModeReply<FormationResp<AlwaysAttackWuJiangEx>> onFinished,
                              ModeAction onError);
[[nodiscard]] Ref<ZevAlwaysAttackInfo> ZevGetAlwaysAttackInfo(const ZevHttpWrapper& facade);
/// Empty for an empty name or a fallen general.
[[nodiscard]] Text ZevalwaysAttackWuJiangName(const ZevHttpWrapper& facade, const Text& name);
} // namespace zev
