/*
 * Declares the requests of the challenge modes: BaZhenTu, GuoGuan, HengSao, QunXiong, XianRen and
 * city defence, along with the yybg upgrades. A mode typically has a request for its state, one
 * for the end of a battle and one for SaoDang, while the battle starts are in `battle.h`. Retry is
 * off for some SaoDang requests only, so check each one.
 */
#pragma once

#include "protocol/request_descriptor.h"

namespace zev
{
struct ResetGuoGuanGuanQiaReq;
struct ServerAccept;
struct ShouChengEnterSceneReq;
struct ShouChengEnterSceneRes;
struct ShouchengBattleEndReq;
struct ShouchengBattleEndResp;
struct ShouchengLevelData;
struct ShouchengPlayerData;
struct XianRenBattleEndReq;
struct XianRenBattleEndResp;
struct XianRenBuffReq;
struct XianRenBuffResp;
struct XianRenReq;
struct XianRenResp;
struct XianRenSaoDangReq;
struct XiehcengReq;
struct XiehcengResp;
struct ZevBaGuaLevelUpReq;
struct ZevBaGuaLevelUpResp;
struct ZevBaGuaYinYangInitResp;
struct ZevBaZhenTuBattleEndReq;
struct ZevBaZhenTuReq;
struct ZevBaZhenTuResp;
struct ZevBaZhenTuRewardResp;
struct ZevBaZhenTuSaoDangReq;
struct ZevBattleEndRespExt;
struct ZevChangeGateLimitInfoResp;
struct ZevGuoGuanBattleEndReq;
struct ZevGuoGuanBattleEndResp;
struct ZevGuoGuanInfo;
struct ZevGuoGuanInitInfo;
struct ZevHengSaoBattleEndResp;
struct ZevHengSaoEndPB;
struct ZevHengSaoSaoDangReq;
struct ZevHengSaoSaoDangResp;
struct ZevQunXiongBattleEndResp;
struct ZevQunXiongEndPB;
struct ZevQunXiongSaoDangReq;
struct ZevRewardGuoGuanResp;

namespace Requests
{
// `Bah` is part of the string sent as well as of the identifier, while the records say `Ba`;
// changing the string would break the match with the server.
ZEV_REQUEST(BahZhenTuLayerReward, "BahZhenTuLayerReward", ZevBaZhenTuReq, ZevBaZhenTuRewardResp);
ZEV_REQUEST(BaZhenTuFightEnd, "BaZhenTuFightEnd", ZevBaZhenTuBattleEndReq, ZevBattleEndRespExt);
// Same types as `InitBaZhenTu`: both send `ServerAccept` and receive the whole `ZevBaZhenTuResp`,
// so one handler can take in the state from either.
ZEV_REQUEST(BaZhenTuNextLayer, "BaZhenTuNextLayer", ServerAccept, ZevBaZhenTuResp);
// Shares the reply of `BaZhenTuFightEnd` but not its flags.
ZEV_REQUEST(BaZhenTuSaoDang, "BaZhenTuSaoDang", ZevBaZhenTuSaoDangReq, ZevBattleEndRespExt, .retry = false);
// Reuses `ZevBaZhenTuReq`, the request record of the layer reward, though its reply is its own.
ZEV_REQUEST(ChangeGateLimitInfo, "changeGateLimitInfo", ZevBaZhenTuReq, ZevChangeGateLimitInfoResp);
ZEV_REQUEST(DefenceCityFightEnd, "defenceCityFightEnd", ShouchengBattleEndReq, ShouchengBattleEndResp);
ZEV_REQUEST(EnterDefenceCityUi, "enterDefenceCityUi", ShouChengEnterSceneReq, ShouChengEnterSceneRes);
ZEV_REQUEST(GuajiSliverRewards, "guajiSliverRewards", XiehcengReq, XiehcengResp, .showLoading = false, .retry = false);
ZEV_REQUEST(GuoGuanBattleEnd, "GuoGuanBattleEnd", ZevGuoGuanBattleEndReq, ZevGuoGuanBattleEndResp);
ZEV_REQUEST(GuoGuanInfo, "GuoGuanInfo", ServerAccept, ZevGuoGuanInitInfo);
ZEV_REQUEST(HengSaoBattleEnd, "HengSaoBattleEnd", ZevHengSaoEndPB, ZevHengSaoBattleEndResp);
// Unlike `QunXiongSaoDang`, this one has a reply separate from its battle end and keeps the
// default retry.
ZEV_REQUEST(HengSaoSaoDang, "HengSaoSaoDang", ZevHengSaoSaoDangReq, ZevHengSaoSaoDangResp);
ZEV_REQUEST(InitBaZhenTu, "initBaZhenTu", ServerAccept, ZevBaZhenTuResp);
ZEV_REQUEST(InitYybgFoster, "initYybgFoster", ServerAccept, ZevBaGuaYinYangInitResp);
ZEV_REQUEST(LoadXianRenResp, "LoadXianRenResp", XianRenReq, XianRenResp, .retry = false);
ZEV_REQUEST(QunXiongBattleEnd, "QunXiongBattleEnd", ZevQunXiongEndPB, ZevQunXiongBattleEndResp);
ZEV_REQUEST(QunXiongSaoDang, "QunXiongSaoDang", ZevQunXiongSaoDangReq, ZevQunXiongBattleEndResp, .retry = false);
// Answers with `ZevGuoGuanInfo`, while the request called `GuoGuanInfo` answers with
// `ZevGuoGuanInitInfo`; the similar names don't stand for one record.
ZEV_REQUEST(ResetGuoGuanInfo, "ResetGuoGuanInfo", ResetGuoGuanGuanQiaReq, ZevGuoGuanInfo);
ZEV_REQUEST(RewardGuoGuan, "RewardGuoGuan", ServerAccept, ZevRewardGuoGuanResp);
// The city-defence counterpart of `UpdateWuJiangLevel` in `campaign.h`, with separate records, so
// a change there doesn't carry over.
ZEV_REQUEST(UpdateDefenceCityWuJiangLevel, "updateDefenceCityWuJiangLevel", ShouchengLevelData, ShouchengPlayerData);
ZEV_REQUEST(XianRenBattleEnd, "XianRenBattleEnd", XianRenBattleEndReq, XianRenBattleEndResp);
ZEV_REQUEST(XianRenBuff, "XianRenBuff", XianRenBuffReq, XianRenBuffResp, .retry = false);
ZEV_REQUEST(XianRenSaoDang, "XianRenSaoDang", XianRenSaoDangReq, XianRenBattleEndResp, .retry = false);
// The three yybg upgrade requests are one C++ type. "yybgAutoLevelOnce", "yybgAutoLevelup" and
// "yybgLevelup" are told apart by name only, so check the descriptor at each call.
ZEV_REQUEST(YybgAutoLevelOnce, "yybgAutoLevelOnce", ZevBaGuaLevelUpReq, ZevBaGuaLevelUpResp);
ZEV_REQUEST(YybgAutoLevelup, "yybgAutoLevelup", ZevBaGuaLevelUpReq, ZevBaGuaLevelUpResp);
ZEV_REQUEST(YybgLevelup, "yybgLevelup", ZevBaGuaLevelUpReq, ZevBaGuaLevelUpResp);
} // namespace Requests
} // namespace zev
