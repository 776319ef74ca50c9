/*
 * Declares the requests of the PVP and WangZhe ladders, their battles and fight records, the rank
 * lists and the rank rewards. Several requests share a record pair, and there the name alone
 * decides what the server answers. Requests that need no record of their own send `ServerAccept`.
 */
#pragma once

#include "protocol/request_descriptor.h"

namespace zev
{
// Stands as the request record throughout this file, although its name sounds like an answer.
struct ServerAccept;
struct ZevBuyPvpCountReq;
struct ZevBuyPvpCountResp;
struct ZevBuyWangZheResp;
struct ZevCheckRewardReq;
struct ZevCheckRewardResp;
struct ZevHengSaoRankReq;
struct ZevPVPBattleEndReq;
struct ZevPVPBattleEndResp;
struct ZevPVPFightRecordResp;
struct ZevPVPInfo;
struct ZevPVPLadderReq;
struct ZevPVPLadderResp;
struct ZevPVPOppReq;
struct ZevPVPOppResp;
struct ZevPVPReq;
struct ZevPVPResetCDResp;
struct ZevRankPlayerDetailReq;
struct ZevRankPlayerDetailResp;
struct ZevRankReq;
struct ZevRankResp;
struct ZevSelectWangZheOppResp;
struct ZevSingleRankReq;
struct ZevSingleRankResp;
struct ZevWangZheBattleEndReq;
struct ZevWangZheBattleEndResp;
struct ZevWangZheBattleReq;
struct ZevWangZheBattleResp;
struct ZevWangZheChangeFormationReq;
struct ZevWangZheChangeFormationResp;
struct ZevWangZheRank;
struct ZevWangZheRankPlayerInfo;
struct ZevWangZheResetCDResp;
struct ZevWangZheSelectOppReq;
struct ZevWorshipResp;

namespace Requests
{
// Turns retry off, while `BuyWangZheCount` below keeps the default; don't assume that the two
// purchases go out alike.
ZEV_REQUEST(BuyPvpCount, "BuyPvpCount", ZevBuyPvpCountReq, ZevBuyPvpCountResp, .retry = false);
ZEV_REQUEST(BuyWangZheCount, "BuyWangZheCount", ServerAccept, ZevBuyWangZheResp);
ZEV_REQUEST(CheckOpponent, "CheckOpponent", ZevPVPOppReq, ZevPVPOppResp);
ZEV_REQUEST(CheckRankReward, "CheckRankReward", ZevCheckRewardReq, ZevCheckRewardResp);
// Has its own request record but shares `ZevSingleRankResp` with the LimitBoss, MoWang and XianRen
// ranks, so a change to that reply reaches all four.
ZEV_REQUEST(GetHengSaoRank, "GetHengSaoRank", ZevHengSaoRankReq, ZevSingleRankResp);
ZEV_REQUEST(GetLimitBossRank, "GetLimitBossRank", ZevSingleRankReq, ZevSingleRankResp);
ZEV_REQUEST(GetMoWangRank, "GetMoWangRank", ZevSingleRankReq, ZevSingleRankResp);
ZEV_REQUEST(GetPVPInfo, "GetPVPInfo", ZevPVPReq, ZevPVPInfo, .retry = false);
// The name starts with a small letter, unlike its neighbours. Lookup is byte for byte, so
// "GetWorshipReward" would not find it.
ZEV_REQUEST(GetWorshipReward, "getWorshipReward", ServerAccept, ZevWorshipResp);
ZEV_REQUEST(GetXianRenRank, "GetXianRenRank", ZevSingleRankReq, ZevSingleRankResp);
// Answers with the reply record of `CheckRankReward`, though it sends no `ZevCheckRewardReq`.
ZEV_REQUEST(GuoGuanReward, "GuoGuanReward", ServerAccept, ZevCheckRewardResp);
// This, `InitPVPFightRecord` and `InitWangZheFightRecord` are descriptors of one C++ type. Passing
// the wrong one compiles and asks the server for another list.
ZEV_REQUEST(InitCrossPVPFightRecord, "InitCrossPVPFightRecord", ZevPVPLadderReq, ZevPVPFightRecordResp);
ZEV_REQUEST(InitPVPFightRecord, "InitPVPFightRecord", ZevPVPLadderReq, ZevPVPFightRecordResp);
// Shares its request record with the three fight-record requests but gets a different reply.
ZEV_REQUEST(InitPVPLadder, "InitPVPLadder", ZevPVPLadderReq, ZevPVPLadderResp);
ZEV_REQUEST(InitWangZheFightRecord, "InitWangZheFightRecord", ZevPVPLadderReq, ZevPVPFightRecordResp);
ZEV_REQUEST(LoadLadder, "LoadLadder", ZevRankReq, ZevRankResp);
ZEV_REQUEST(LoadWangZheRank, "LoadWangZheRank", ServerAccept, ZevWangZheRank);
ZEV_REQUEST(PVPBattleEnd, "PVPBattleEnd", ZevPVPBattleEndReq, ZevPVPBattleEndResp);
ZEV_REQUEST(PVPResetCD, "PVPResetCD", ServerAccept, ZevPVPResetCDResp, .retry = false);
ZEV_REQUEST(RankPlayerDetail, "RankPlayerDetail", ZevRankPlayerDetailReq, ZevRankPlayerDetailResp, .retry = false);
ZEV_REQUEST(SelectWangZheOpp, "SelectWangZheOpp", ZevWangZheSelectOppReq, ZevSelectWangZheOppResp);
ZEV_REQUEST(WangZheBattle, "WangZheBattle", ZevWangZheBattleReq, ZevWangZheBattleResp);
ZEV_REQUEST(WangZheBattleEnd, "WangZheBattleEnd", ZevWangZheBattleEndReq, ZevWangZheBattleEndResp);
ZEV_REQUEST(WangZheChangeFormation, "WangZheChangeFormation", ZevWangZheChangeFormationReq,
            ZevWangZheChangeFormationResp);
// Sends the same record as `RankPlayerDetail` but is answered with `ZevWangZheRankPlayerInfo`, so
// the two need separate reply handling.
ZEV_REQUEST(WangZheRankPlayerDetail, "WangZheRankPlayerDetail", ZevRankPlayerDetailReq, ZevWangZheRankPlayerInfo,
            .retry = false);
ZEV_REQUEST(WangZheResetCD, "WangZheResetCD", ServerAccept, ZevWangZheResetCDResp, .retry = false);
} // namespace Requests
} // namespace zev
