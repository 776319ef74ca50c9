/*
 * Describes the calls of the conquest mode: managers, state levels and awards, battles, patrol and
 * random events. An entry pairs the wire name with its messages, whose names often follow another
 * word order or prefix than the call, so the entry is the place to look up which struct goes with
 * which call. Only the start of a battle departs from the default flags.
 */
#pragma once

#include "protocol/request_descriptor.h"

namespace zev
{
struct LevelInfo;
struct ServerAccept;
struct ZevBarrierInfoReq;
struct ZevBarrierInfoResp;
struct ZevConquerConfigInfo;
struct ZevConquerSummaryInfo;
struct ZevInitConquerLookFor;
struct ZevQuickAppointReq;
struct ZevReqAppointedManager;
struct ZevReqConquerBattleEnd;
struct ZevReqGetStatePassAward;
struct ZevReqRandomEventQuestion;
struct ZevReqRandomEventReward;
struct ZevReqStateGetAward;
struct ZevReqStatePassAwardInfo;
struct ZevReqStateUpLevel;
struct ZevReqUpToSilverLookFor;
struct ZevReqWujiangUpTitle;
struct ZevReqZlzyStateShow;
struct ZevRespAppointedManager;
struct ZevRespConquerBattleEnd;
struct ZevRespGetStatePassAward;
struct ZevRespLingDiLookForReward;
struct ZevRespRandomEventItem;
struct ZevRespRandomEventQuestion;
struct ZevRespRandomEventReward;
struct ZevRespStateGetAward;
struct ZevRespStatePassAwardInfo;
struct ZevRespStateUpLevel;
struct ZevRespUpToSilverLookFor;
struct ZevRespWujiangUpTitle;
struct ZevRespZlzyRankInfo;
struct ZevRespZlzyStateShow;
struct ZevSilverLookFor;
struct ZevWujiangTeamInfoResp;
struct ZevZlzyFightLimit;
// The small r sorts this struct and the next one after the capitals in ASCII order, hence their
// place at the end of the list.
struct ZevreqConquerBattleBegin;
struct ZevrespTianziLookFor;

namespace Requests
{
ZEV_REQUEST(AppointedManager, "appointedManager", ZevReqAppointedManager, ZevRespAppointedManager);
ZEV_REQUEST(BuyFightTimes, "buyFightTimes", ServerAccept, ZevZlzyFightLimit);
// Has its own request but answers with the ZevRespAppointedManager of AppointedManager, so a
// change to that struct touches both calls.
ZEV_REQUEST(OneKeyAppointOrRemove, "oneKeyAppointOrRemove", ZevQuickAppointReq, ZevRespAppointedManager);
// The words are swapped in the message, ZevReqStateGetAward, while the pass award below keeps the
// call's order, ZevReqGetStatePassAward; the two are easy to confuse.
ZEV_REQUEST(ReqGetStateAward, "reqGetStateAward", ZevReqStateGetAward, ZevRespStateGetAward);
ZEV_REQUEST(ReqGetStatePassAward, "reqGetStatePassAward", ZevReqGetStatePassAward, ZevRespGetStatePassAward);
ZEV_REQUEST(ReqStatePassAwardInfo, "reqStatePassAwardInfo", ZevReqStatePassAwardInfo, ZevRespStatePassAwardInfo);
ZEV_REQUEST(ReqStateUpLevel, "reqStateUpLevel", ZevReqStateUpLevel, ZevRespStateUpLevel);
ZEV_REQUEST(ReqWujiangTeamInfo, "reqWujiangTeamInfo", ServerAccept, ZevWujiangTeamInfoResp);
ZEV_REQUEST(ReqWuJiangUpTitle, "reqWuJiangUpTitle", ZevReqWujiangUpTitle, ZevRespWujiangUpTitle);
// Turns the loading display off but leaves retry at its default; the matching ReqZlzyBattleEnd
// keeps both defaults. The answer is a plain LevelInfo, without the prefix of the other messages.
ZEV_REQUEST(ReqZlzyBattleBegin, "reqZlzyBattleBegin", ZevreqConquerBattleBegin, LevelInfo, .showLoading = false);
ZEV_REQUEST(ReqZlzyBattleEnd, "reqZlzyBattleEnd", ZevReqConquerBattleEnd, ZevRespConquerBattleEnd);
ZEV_REQUEST(ReqZlzyCityBarriers, "reqZlzyCityBarriers", ZevBarrierInfoReq, ZevBarrierInfoResp);
ZEV_REQUEST(ReqZlzyConfig, "reqZlzyConfig", ServerAccept, ZevConquerConfigInfo);
ZEV_REQUEST(ReqZlzyRank, "reqZlzyRank", ServerAccept, ZevRespZlzyRankInfo);
ZEV_REQUEST(ReqZlzyStateShow, "reqZlzyStateShow", ZevReqZlzyStateShow, ZevRespZlzyStateShow);
ZEV_REQUEST(ReqZlzySummaryInfo, "reqZlzySummaryInfo", ServerAccept, ZevConquerSummaryInfo);
ZEV_REQUEST(ZlzyLingDiLookForBegin, "ZlzyLingDiLookForBegin", ServerAccept, ZevSilverLookFor);
ZEV_REQUEST(ZlzyLingDiLookForEnd, "ZlzyLingDiLookForEnd", ServerAccept, ZevRespLingDiLookForReward);
// The messages of this call are found under UpToSilverLookFor; the begin call above answers with
// the related ZevSilverLookFor.
ZEV_REQUEST(ZlzyLingDiSpeed, "ZlzyLingDiSpeed", ZevReqUpToSilverLookFor, ZevRespUpToSilverLookFor);
ZEV_REQUEST(ZlzyPatrolAreaConfig, "ZlzyPatrolAreaConfig", ServerAccept, ZevInitConquerLookFor);
ZEV_REQUEST(ZlzyRandomEvent, "ZlzyRandomEvent", ServerAccept, ZevRespRandomEventItem);
// The double t is part of the string here and in ZlzyRandomEventtRewards, but not in
// ZlzyRandomEvent. Correcting it on one side only would leave the names unequal.
ZEV_REQUEST(ZlzyRandomEventtQuestion, "ZlzyRandomEventtQuestion", ZevReqRandomEventQuestion,
            ZevRespRandomEventQuestion);
ZEV_REQUEST(ZlzyRandomEventtRewards, "ZlzyRandomEventtRewards", ZevReqRandomEventReward, ZevRespRandomEventReward);
ZEV_REQUEST(ZlzyTianZiLookFor, "ZlzyTianZiLookFor", ServerAccept, ZevrespTianziLookFor);
} // namespace Requests
} // namespace zev
