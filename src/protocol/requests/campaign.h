/*
 * Declares the requests for campaign levels, LieZhuan, exploration and the activity battles:
 * details, ends of battle, SaoDang, bought attempts and rewards. The battles themselves are
 * started through descriptors in `battle.h`. Retry is switched off for the purchases, for the
 * SaoDang requests and for `InitGeneralBattle`; the rest keep the default flags.
 */
#pragma once

#include "protocol/request_descriptor.h"

namespace zev
{
struct ActivityPveBattleResp;
struct ActivityPveInitResp;
struct ActivityPveSaoDangReq;
struct GuajiBossBattleEndReq;
struct GuajiBossBattleEndResp;
struct GuajiPlayerInfo;
struct GuajiResp;
struct LevelData;
struct PlayerData;
struct ServerAccept;
struct ZevBattleEndRespExt;
struct ZevBuyLieZhuanCountReq;
struct ZevBuyLieZhuanCountResp;
struct ZevBuyPVECountReq;
struct ZevBuyPVECountResp;
struct ZevBuySaodanglingReq;
struct ZevBuySaodanglingResp;
struct ZevChangeExploreLevelIdReq;
struct ZevChangeExploreLevelIdResp;
struct ZevDaGuanDetail;
struct ZevDaGuanDetailReq;
struct ZevDropGuideReq;
struct ZevDropGuideResp;
struct ZevExploreResp;
struct ZevExploreRewardResp;
struct ZevExploreVisitResp;
struct ZevGetDaguanRewardReq;
struct ZevGetDaguanRewardResp;
struct ZevGetPassChapterRewardResp;
struct ZevGetPassRewardReq;
struct ZevGetPassRewardResp;
struct ZevGlobalPVEEndReq;
struct ZevGlobalPVEInfoReq;
struct ZevGlobalPVEInfoResp;
struct ZevLieZhuanBattleResp;
struct ZevLieZhuanEndReq;
struct ZevLieZhuanItem;
struct ZevLieZhuanReq;
struct ZevLieZhuanSaoDangReq;
struct ZevPVEBattleEndReq;
struct ZevPVEBattleResp;
struct ZevPVESaoDangReq;
struct ZevPveChapterRewardReq;

namespace Requests
{
// Sends the same record as `LieZhuanBattleEnd` but gets `ActivityPveBattleResp` back. A field
// added to `ZevLieZhuanEndReq` for one of them goes out with the other as well.
ZEV_REQUEST(ActivityPveBattleEnd, "ActivityPveBattleEnd", ZevLieZhuanEndReq, ActivityPveBattleResp);
// Borrows `ZevLieZhuanReq` in the same way, so `ActivityPveDetail` and `LieZhuanDetail` differ in
// name and reply only.
ZEV_REQUEST(ActivityPveDetail, "ActivityPveDetail", ZevLieZhuanReq, ActivityPveInitResp);
// Shares its reply with `ActivityPveBattleEnd`, so both results can go through one handler, but
// the retry flag differs between them.
ZEV_REQUEST(ActivityPveSaoDang, "ActivityPveSaoDang", ActivityPveSaoDangReq, ActivityPveBattleResp, .retry = false);
ZEV_REQUEST(BuyLieZhuanCount, "BuyLieZhuanCount", ZevBuyLieZhuanCountReq, ZevBuyLieZhuanCountResp, .retry = false);
ZEV_REQUEST(BuyPVECount, "BuyPVECount", ZevBuyPVECountReq, ZevBuyPVECountResp, .retry = false);
ZEV_REQUEST(BuySaodangling, "BuySaodangling", ZevBuySaodanglingReq, ZevBuySaodanglingResp, .retry = false);
ZEV_REQUEST(ChangeExploreLevelId, "ChangeExploreLevelId", ZevChangeExploreLevelIdReq, ZevChangeExploreLevelIdResp);
ZEV_REQUEST(DropGuide, "DropGuide", ZevDropGuideReq, ZevDropGuideResp);
// The end of what `StartGeneralBattle` begins. Its reply `ZevBattleEndRespExt` is also used by the
// BaZhenTu requests in `challenge.h`.
ZEV_REQUEST(EndGeneralBattle, "endGeneralBattle", ZevGlobalPVEEndReq, ZevBattleEndRespExt);
ZEV_REQUEST(EnterGuanQia, "enterGuanQia", GuajiPlayerInfo, GuajiResp);
ZEV_REQUEST(ExploreVisit, "ExploreVisit", ServerAccept, ZevExploreVisitResp);
ZEV_REQUEST(FightEnd, "fightEnd", GuajiBossBattleEndReq, GuajiBossBattleEndResp);
ZEV_REQUEST(GetDaguanReward, "GetDaguanReward", ZevGetDaguanRewardReq, ZevGetDaguanRewardResp);
ZEV_REQUEST(GetExploreReward, "GetExploreReward", ServerAccept, ZevExploreRewardResp);
ZEV_REQUEST(GetPassChapterReward, "GetPassChapterReward", ZevPveChapterRewardReq, ZevGetPassChapterRewardResp);
ZEV_REQUEST(GetPassReward, "GetPassReward", ZevGetPassRewardReq, ZevGetPassRewardResp);
// Sends the record of `EnterGuanQia` and receives the reply of `UpdateWuJiangLevel`, so it depends
// on both of those formats.
ZEV_REQUEST(GuanQiaDebugData, "guanQiaDebugData", GuajiPlayerInfo, PlayerData);
// Only fetches information by its records, yet has retry off; copy the flags from the declaration
// and not from the kind of request.
ZEV_REQUEST(InitGeneralBattle, "initGeneralBattle", ZevGlobalPVEInfoReq, ZevGlobalPVEInfoResp, .retry = false);
ZEV_REQUEST(LieZhuanBattleEnd, "LieZhuanBattleEnd", ZevLieZhuanEndReq, ZevLieZhuanBattleResp);
ZEV_REQUEST(LieZhuanDetail, "LieZhuanDetail", ZevLieZhuanReq, ZevLieZhuanItem);
ZEV_REQUEST(LieZhuanSaoDang, "LieZhuanSaoDang", ZevLieZhuanSaoDangReq, ZevLieZhuanBattleResp, .retry = false);
// Despite the ending this is a request, and its reply record is `ZevExploreResp`. The string must
// keep the ending, since it is the name the server knows.
ZEV_REQUEST(LoadExploreResp, "LoadExploreResp", ServerAccept, ZevExploreResp);
ZEV_REQUEST(LoadPVEDaGuanDetail, "LoadPVEDaGuanDetail", ZevDaGuanDetailReq, ZevDaGuanDetail);
ZEV_REQUEST(PVEBattleEnd, "PVEBattleEnd", ZevPVEBattleEndReq, ZevPVEBattleResp);
ZEV_REQUEST(PVESaoDang, "PVESaoDang", ZevPVESaoDangReq, ZevPVEBattleResp, .retry = false);
ZEV_REQUEST(UpdateWuJiangLevel, "updateWuJiangLevel", LevelData, PlayerData);
} // namespace Requests
} // namespace zev
