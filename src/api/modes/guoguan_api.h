#pragma once

// Pass-the-gates and ba-zhen-tu through the facade. The pass-the-gates state is loaded once and then changed in
// place; it lives as long as the process, per player. Ba-zhen-tu keeps nothing: every reply goes to the caller.
// Main thread only.

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"

#include <cstdint>
#include <functional>

namespace zev
{
class ZevHttpWrapper;
struct FormationWuJiangEx;
struct TongTianWuJiangEx;
struct WuJiangBase;
struct ZevBaZhenTuBattleEndReq;
struct ZevBaZhenTuResp;
struct ZevBaZhenTuRewardResp;
struct ZevBattleEndResp;
struct ZevBattleEndRespExt;
struct ZevChangeGateLimitInfoResp;
struct ZevCheckRewardResp;
struct ZevFormation;
struct ZevGuoGuanBattleEndReq;
struct ZevGuoGuanBattleEndResp;
struct ZevGuoGuanInfo;
struct ZevGuoGuanInitInfo;
struct ZevRewardGuoGuanResp;
template <class T> struct FormationResp;

using GateAction = std::function<void()>;
template <class T> using GateReply = std::function<void(const Ref<T>&)>;

// Pass-the-gates: errors go to the facade's error display.
void ZevCheckGuoGuanInfo(ZevHttpWrapper& facade, GateReply<ZevGuoGuanInitInfo> onFinished);
void ZevGuoGuanReward(ZevHttpWrapper& facade, GateReply<ZevRewardGuoGuanResp> onFinished);
/// The reply is copied onto the held track of `current` (hard above 999).
void ZevResetGuoGuan(ZevHttpWrapper& facade, int32_t current, GateReply<ZevGuoGuanInfo> onFinished);
/// `myRank` is the normal track's stage + 1 on every answer.
void ZevCheckGuoGuanRewards(ZevHttpWrapper& facade, GateReply<ZevCheckRewardResp> onFinished);
void ZevGuoGuanBattleEnd(ZevHttpWrapper& facade, Ref<ZevGuoGuanBattleEndReq> req,
                         GateReply<ZevGuoGuanBattleEndResp> onFinished);
/// As above; onError runs after the facade's error display, so the caller can still leave its screen.
void ZevGuoGuanBattleEnd(ZevHttpWrapper& facade, Ref<ZevGuoGuanBattleEndReq> req,
                         GateReply<ZevGuoGuanBattleEndResp> onFinished, GateAction onError);
/// The candidates marked by the track of `current`; placed the held line-up's living members.
void ZevGuoGuanFormation(ZevHttpWrapper& facade, int32_t current,
                         GateReply<FormationResp<TongTianWuJiangEx>> onFinished, GateAction onError);
void ZevresetGuoGuanWuJiang(ZevHttpWrapper& facade, const List<Text>& names);
void ZevresetGuoGuanWuJiang(ZevHttpWrapper& facade, const List<Text>& names, const List<Text>& wiseSkillIds);
/// The held list itself.
[[nodiscard]] const List<Text>& ZevGetGuoGuanWiseSKillIds(const ZevHttpWrapper& facade);

// Ba-zhen-tu.
void ZevInitBaZhenTu(ZevHttpWrapper& facade, GateReply<ZevBaZhenTuResp> onFinished, GateAction onError);
void ZevBaZhenTuPray(ZevHttpWrapper& facade, const Text& layerId, GateReply<ZevChangeGateLimitInfoResp> onFinished,
                     GateAction onError);
void ZevBaZhenTuReward(ZevHttpWrapper& facade, const Text& layerId, GateReply<ZevBaZhenTuRewardResp> onFinished,
                       GateAction onError);
void ZevBaZhenTuNextLayer(ZevHttpWrapper& facade, GateReply<ZevBaZhenTuResp> onFinished, GateAction onError);
void ZevBaZhenTuBattleEnd(ZevHttpWrapper& facade, Ref<ZevBaZhenTuBattleEndReq> req,
                          GateReply<ZevBattleEndRespExt> onFinished, GateAction onError);
void ZevBaZhenTuSaoDang(ZevHttpWrapper& facade, int32_t curLayer, int32_t guanQia,
                        GateReply<ZevBattleEndResp> onFinished, GateAction onError);
/// With a condition, every cached general it holds for (real or not); without one, the real generals.
void ZevBaZhenTuFormation(ZevHttpWrapper& facade, const Ref<ZevFormation>& formation,
                          const std::function<bool(const Ref<WuJiangBase>&)>& condition,
                          GateReply<FormationResp<FormationWuJiangEx>> onFinished, GateAction onError);
} // namespace zev
