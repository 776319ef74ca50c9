/*
 * Declares the requests that start battles and those that equip or unload horses and fight souls.
 * A battle start answered with `LevelInfo` turns the loading flag off, and those are the only
 * requests here that do; none changes the retry flag. The matching end-of-battle requests are
 * mostly declared in `campaign.h`, `challenge.h` and `arena.h`. The equipment requests come in a
 * plain and a `MeleePVP` family that share request records but not replies.
 */
#pragma once

#include "protocol/request_descriptor.h"

namespace zev
{
struct LevelInfo;
struct PVEReq;
struct PVPReq;
struct ServerAccept;
struct StartActivityPveReq;
struct StartXianRenReq;
struct TiaozhanGuajiData;
struct TiaozhanShouchengData;
struct ZevAlwaysAttackBattleReq;
struct ZevBattleResp;
struct ZevCrossFormationPB;
struct ZevCrossPvpBattleEndReq;
struct ZevEquipFightSoulOneReq;
struct ZevEquipFightSoulOneResp;
struct ZevEquipFightSoulReq;
struct ZevEquipFightSoulResp;
struct ZevEquipHorseReq;
struct ZevGetBattleRewardResp;
struct ZevGuoGuanBattleReq;
struct ZevHuBaoBattleReq;
struct ZevMeleePVPRefreshWuJiangResp;
struct ZevMeleeStartBattleReq;
struct ZevMeleeStartBattleResp;
struct ZevStartGlobalPVEPB;
struct ZevStartHengSaoReq;
struct ZevStartLegionBossReq;
struct ZevStartLieZhuanReq;
struct ZevStartLimitBossReq;
struct ZevStartMoWangReq;
struct ZevStartPVEPB;
struct ZevStartPVPReq;
struct ZevStartQunXiongReq;
struct ZevTongTianBattleReq;
struct ZevUnloadFightSoulOneReq;
struct ZevUnloadFightSoulOneResp;
struct ZevUnloadFightSoulReq;
struct ZevUnloadHorseReq;
struct ZevValidationPB;
// The prefix here is `Zve`, not `Zev`. A forward declaration under another spelling would still
// compile and would simply name a different type, and the mistake would show only where the
// complete record is needed.
struct ZveBaZhenTuFightReq;

namespace Requests
{
// Its counterpart `ActivityPveBattleEnd` in `campaign.h` keeps the default loading flag, so the
// start and the end of one battle go out with different flags.
ZEV_REQUEST(ActivityPveBattle, "ActivityPveBattle", StartActivityPveReq, LevelInfo, .showLoading = false);
ZEV_REQUEST(AlwaysAttackBattle, "AlwaysAttackBattle", ZevAlwaysAttackBattleReq, LevelInfo, .showLoading = false);
ZEV_REQUEST(BaZhenTuFightStart, "BaZhenTuFightStart", ZveBaZhenTuFightReq, LevelInfo, .showLoading = false);
// Shares `ZevBattleResp` with `StartCrossPvpBattle`, so this pair stays outside the `LevelInfo`
// group and keeps the default flags.
ZEV_REQUEST(CrossPvpBattleEnd, "CrossPvpBattleEnd", ZevCrossPvpBattleEndReq, ZevBattleResp);
// The wire name starts with a small letter while the identifier starts with a capital. The
// identifier can be renamed freely in the client; the string can't, because the server matches it.
ZEV_REQUEST(EnterDefenceCityFight, "enterDefenceCityFight", TiaozhanShouchengData, LevelInfo, .showLoading = false);
ZEV_REQUEST(EnterFight, "enterFight", TiaozhanGuajiData, LevelInfo, .showLoading = false);
ZEV_REQUEST(EquipFightSoul, "EquipFightSoul", ZevEquipFightSoulReq, ZevEquipFightSoulResp);
ZEV_REQUEST(EquipFightSoulOne, "EquipFightSoulOne", ZevEquipFightSoulOneReq, ZevEquipFightSoulOneResp);
// Here `ServerAccept` is what the client sends; in `Validation` below it is what comes back.
ZEV_REQUEST(GetBattleReward, "GetBattleReward", ServerAccept, ZevGetBattleRewardResp);
ZEV_REQUEST(GuoGuanBattle, "GuoGuanBattle", ZevGuoGuanBattleReq, LevelInfo, .showLoading = false);
ZEV_REQUEST(HuBaoBattle, "HuBaoBattle", ZevHuBaoBattleReq, LevelInfo, .showLoading = false);
ZEV_REQUEST(LieZhuanBattle, "LieZhuanBattle", ZevStartLieZhuanReq, LevelInfo, .showLoading = false);
// Same records as `MeleePVPEquipHorse` and therefore the same C++ type. The compiler can't catch
// one used for the other; only the name sent differs.
ZEV_REQUEST(MeleePVPChangeHorse, "MeleePVPChangeHorse", ZevEquipHorseReq, ZevMeleePVPRefreshWuJiangResp);
// Takes the record of the plain `EquipFightSoul`, but the reply is the one shared by the
// `MeleePVP` equipment requests. A field added to the request record affects both families.
ZEV_REQUEST(MeleePVPEquipFightSoul, "MeleePVPEquipFightSoul", ZevEquipFightSoulReq, ZevMeleePVPRefreshWuJiangResp);
ZEV_REQUEST(MeleePVPEquipFightSoulOne, "MeleePVPEquipFightSoulOne", ZevEquipFightSoulOneReq,
            ZevMeleePVPRefreshWuJiangResp);
ZEV_REQUEST(MeleePVPEquipHorse, "MeleePVPEquipHorse", ZevEquipHorseReq, ZevMeleePVPRefreshWuJiangResp);
ZEV_REQUEST(MeleePVPUnloadFightSoul, "MeleePVPUnloadFightSoul", ZevUnloadFightSoulReq, ZevMeleePVPRefreshWuJiangResp);
ZEV_REQUEST(MeleePVPUnloadFightSoulOne, "MeleePVPUnloadFightSoulOne", ZevUnloadFightSoulOneReq,
            ZevMeleePVPRefreshWuJiangResp);
ZEV_REQUEST(MeleePVPUnloadHorse, "MeleePVPUnloadHorse", ZevUnloadHorseReq, ZevMeleePVPRefreshWuJiangResp);
// A battle start that answers with its own record and not `LevelInfo`, so code written for the
// other starts can't read its reply.
ZEV_REQUEST(MeleeStartBattle, "MeleeStartBattle", ZevMeleeStartBattleReq, ZevMeleeStartBattleResp);
ZEV_REQUEST(PVEBattle, "PVEBattle", ZevStartPVEPB, LevelInfo, .showLoading = false);
ZEV_REQUEST(PVPBattle, "PVPBattle", ZevStartPVPReq, LevelInfo, .showLoading = false);
ZEV_REQUEST(StartCrossPvpBattle, "startCrossPvpBattle", ZevCrossFormationPB, ZevBattleResp);
ZEV_REQUEST(StartGeneralBattle, "startGeneralBattle", ZevStartGlobalPVEPB, LevelInfo, .showLoading = false);
ZEV_REQUEST(StartHengSao, "startHengSao", ZevStartHengSaoReq, LevelInfo, .showLoading = false);
ZEV_REQUEST(StartLegionBoss, "StartLegionBoss", ZevStartLegionBossReq, LevelInfo, .showLoading = false);
ZEV_REQUEST(StartLimitBoss, "startLimitBoss", ZevStartLimitBossReq, LevelInfo, .showLoading = false);
ZEV_REQUEST(StartMoWang, "startMoWang", ZevStartMoWangReq, LevelInfo, .showLoading = false);
ZEV_REQUEST(StartQunXiong, "startQunXiong", ZevStartQunXiongReq, LevelInfo, .showLoading = false);
ZEV_REQUEST(StartXianRen, "startXianRen", StartXianRenReq, LevelInfo, .showLoading = false);
// Takes `PVEReq`, whereas `PVEBattle` takes `ZevStartPVEPB`; the two requests are not
// interchangeable even though both answer with `LevelInfo`.
ZEV_REQUEST(TestPVEBattle, "TestPVEBattle", PVEReq, LevelInfo, .showLoading = false);
ZEV_REQUEST(TestPVPVBattle, "TestPVPVBattle", PVPReq, LevelInfo, .showLoading = false);
ZEV_REQUEST(TongTianBattle, "TongTianBattle", ZevTongTianBattleReq, LevelInfo, .showLoading = false);
// Answers with the reply of `EquipFightSoul`, so one handler can serve both. The single-item pair
// differs: `UnloadFightSoulOne` has a reply of its own.
ZEV_REQUEST(UnloadFightSoul, "UnloadFightSoul", ZevUnloadFightSoulReq, ZevEquipFightSoulResp);
ZEV_REQUEST(UnloadFightSoulOne, "UnloadFightSoulOne", ZevUnloadFightSoulOneReq, ZevUnloadFightSoulOneResp);
ZEV_REQUEST(Validation, "validation", ZevValidationPB, ServerAccept);
} // namespace Requests
} // namespace zev
