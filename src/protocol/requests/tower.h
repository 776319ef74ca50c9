#pragma once

#include "protocol/request_descriptor.h"

namespace zev
{
struct ServerAccept;
struct TongTianBattleEndRespEx;
struct ZevAlwaysAttackBattleEndReq;
struct ZevAlwaysAttackBattleEndRespEx;
struct ZevAlwaysAttackRestartResp;
struct ZevAlwaysAttackSaoDangReq;
struct ZevAlwaysAttackSaoDangResp;
struct ZevLimitBossBattleEndReq;
struct ZevLimitBossBattleEndResp;
struct ZevLimitBossResp;
struct ZevMoWangBattleEndReq;
struct ZevMoWangBattleEndResp;
struct ZevMoWangBuffReq;
struct ZevMoWangBuffResp;
struct ZevMoWangReq;
struct ZevMoWangResp;
struct ZevTongTianBattleEndReq;
struct ZevTongTianChongFengResp;
struct ZevTongTianResetResp;
struct ZevTongTianSaoDangReq;
struct ZevTongTianSaoDangResp;

namespace Requests
{
ZEV_REQUEST(AlwaysAttackBattleEnd, "AlwaysAttackBattleEnd", ZevAlwaysAttackBattleEndReq,
            ZevAlwaysAttackBattleEndRespEx);
ZEV_REQUEST(AlwaysAttackChongFeng, "AlwaysAttackChongFeng", ZevAlwaysAttackSaoDangReq, ZevAlwaysAttackSaoDangResp,
            .retry = false);
ZEV_REQUEST(AlwaysAttackRestart, "AlwaysAttackRestart", ServerAccept, ZevAlwaysAttackRestartResp, .retry = false);
ZEV_REQUEST(AlwaysAttackSaoDang, "AlwaysAttackSaoDang", ZevAlwaysAttackSaoDangReq, ZevAlwaysAttackSaoDangResp,
            .retry = false);
ZEV_REQUEST(LimitBossBattleEnd, "LimitBossBattleEnd", ZevLimitBossBattleEndReq, ZevLimitBossBattleEndResp);
ZEV_REQUEST(LoadLimitBossResp, "LoadLimitBossResp", ServerAccept, ZevLimitBossResp, .retry = false);
ZEV_REQUEST(LoadMoWangResp, "LoadMoWangResp", ZevMoWangReq, ZevMoWangResp, .retry = false);
ZEV_REQUEST(MoWangBattleEnd, "MoWangBattleEnd", ZevMoWangBattleEndReq, ZevMoWangBattleEndResp);
ZEV_REQUEST(MoWangBuff, "MoWangBuff", ZevMoWangBuffReq, ZevMoWangBuffResp, .retry = false);
ZEV_REQUEST(ResetTongTian, "ResetTongTian", ServerAccept, ZevTongTianResetResp);
ZEV_REQUEST(TongTianBattleEnd, "TongTianBattleEnd", ZevTongTianBattleEndReq, TongTianBattleEndRespEx);
ZEV_REQUEST(TongTianChongFeng, "TongTianChongFeng", ServerAccept, ZevTongTianChongFengResp, .retry = false);
ZEV_REQUEST(TongTianSaoDang, "TongTianSaoDang", ZevTongTianSaoDangReq, ZevTongTianSaoDangResp, .retry = false);
} // namespace Requests
} // namespace zev
