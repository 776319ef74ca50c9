/*
 * Names the escort calls: starting one, searching, fighting, rewards and robbery records, all with
 * default flags.
 */
#pragma once

#include "protocol/request_descriptor.h"

namespace zev
{
struct ZevEndHuSongResp;
struct ZevHuBaoBattleEndReq;
struct ZevHuBaoBattleEndResp;
struct ZevHuBaoReq;
struct ZevHuBaoResp;
struct ZevHuBaoRewardReq;
struct ZevHuBaoRewardResp;
struct ZevHuBaoSearchReq;
struct ZevHuBaoSearchResp;
struct ZevRobRecordReq;
struct ZevRobRecordResp;
struct ZevStartHuSongReq;

namespace Requests
{
ZEV_REQUEST(GetHuBaoReward, "GetHuBaoReward", ZevHuBaoRewardReq, ZevHuBaoRewardResp);
ZEV_REQUEST(GetRobRecords, "GetRobRecords", ZevRobRecordReq, ZevRobRecordResp);
ZEV_REQUEST(HuBaoBattleEnd, "HuBaoBattleEnd", ZevHuBaoBattleEndReq, ZevHuBaoBattleEndResp);
ZEV_REQUEST(HuBaoSearch, "HuBaoSearch", ZevHuBaoSearchReq, ZevHuBaoSearchResp);
// A call in spite of the ending Resp; its answer type is ZevHuBaoResp.
ZEV_REQUEST(LoadHuBaoResp, "LoadHuBaoResp", ZevHuBaoReq, ZevHuBaoResp);
// Sends a Start message but is answered by ZevEndHuSongResp.
ZEV_REQUEST(StartHuSong, "StartHuSong", ZevStartHuSongReq, ZevEndHuSongResp);
} // namespace Requests
} // namespace zev
