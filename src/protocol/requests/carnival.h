/*
 * Declares the requests of the timed activities: the donation events, the snowman, dice, roulette,
 * gift exchanges and the activity lists. Each donation event follows one pattern of an init, a
 * donate or build, and a reward request. The init and donate steps send only `ServerAccept`, while
 * the reward step sends a record of its own.
 */
#pragma once

#include "protocol/request_descriptor.h"

namespace zev
{
struct BuildCaoChuanJieJianResp;
struct BuildDaYanSanJunResp;
struct BuildSnowManResp;
struct CaoChuanJieJianInitResp;
// Reply records are spelled `Tarfger` and request records `Targert`. Keep both as they stand,
// because a declaration has to match its definition letter for letter.
struct CaoChuanJieJianTarfgerRewardResp;
struct CaoChuanJieJianTargertRewardReq;
struct DaYanSanJunInitResp;
struct DaYanSanJunTarfgerRewardResp;
struct DaYanSanJunTargertRewardReq;
struct DuiHuanGiftResp;
struct QiangGouGiftResp;
struct ServerAccept;
struct SigleActivityReq;
struct SigleActivityResp;
struct SnowManTarfgerRewardResp;
struct SnowManTargertRewardReq;
struct SnowmanInitResp;
struct TotalDataResp;
struct ZevDiceResp;
struct ZevRewardDiceResp;
struct ZevRewardRouletteReq;
struct ZevRewardRouletteResp;
struct ZevRouletteRefreshResp;
struct ZevRouletteResp;
struct ZevStartDiceResp;
struct ZevStartRouletteReq;
struct ZevStartRouletteResp;
// This record and `rightActivityClickReq` start with a small letter; C++ names are case-sensitive,
// so a capital would declare another type.
struct firstJiaNianHuaReq;
struct rightActivityClickReq;

namespace Requests
{
// Request and records carry different names for one event: `AllOfTheArmedForces` goes with
// `DaYanSanJun`, and `ArrowByGrasShip` below with `CaoChuanJieJian`. Search for both when changing
// either.
ZEV_REQUEST(AllOfTheArmedForcesActivityReward, "allOfTheArmedForcesActivityReward", DaYanSanJunTargertRewardReq,
            DaYanSanJunTarfgerRewardResp);
ZEV_REQUEST(AllOfTheArmedForcesDonate, "allOfTheArmedForcesDonate", ServerAccept, BuildDaYanSanJunResp);
ZEV_REQUEST(AllOfTheArmedForcesInit, "allOfTheArmedForcesInit", ServerAccept, DaYanSanJunInitResp);
ZEV_REQUEST(ArrowByGrasShipActivityReward, "arrowByGrasShipActivityReward", CaoChuanJieJianTargertRewardReq,
            CaoChuanJieJianTarfgerRewardResp);
ZEV_REQUEST(ArrowByGrasShipDonate, "arrowByGrasShipDonate", ServerAccept, BuildCaoChuanJieJianResp);
ZEV_REQUEST(ArrowByGrasShipInit, "arrowByGrasShipInit", ServerAccept, CaoChuanJieJianInitResp);
ZEV_REQUEST(BuildSnowMan, "BuildSnowMan", ServerAccept, BuildSnowManResp);
// Identical in type to `GetDuiHuanGift`; which gift is meant rests on the name and on what the
// click record holds.
ZEV_REQUEST(GetAccDuiHuanGift, "GetAccDuiHuanGift", rightActivityClickReq, DuiHuanGiftResp);
ZEV_REQUEST(GetActivityList, "getActivityList", firstJiaNianHuaReq, TotalDataResp);
ZEV_REQUEST(GetDuiHuanGift, "GetDuiHuanGift", rightActivityClickReq, DuiHuanGiftResp);
// The four `LimitTime` gift requests share both records, so one reply handler fits them all, but
// the compiler can't tell them apart.
ZEV_REQUEST(GetLimitTimeZoneAccGift, "GetLimitTimeZoneAccGift", rightActivityClickReq, QiangGouGiftResp);
ZEV_REQUEST(GetLimitTimeZoneGift, "GetLimitTimeZoneGift", rightActivityClickReq, QiangGouGiftResp);
ZEV_REQUEST(GetPlayerLimitTimeDailyGift, "GetPlayerLimitTimeDailyGift", rightActivityClickReq, QiangGouGiftResp);
ZEV_REQUEST(GetPlayerLimitTimeGift, "GetPlayerLimitTimeGift", rightActivityClickReq, QiangGouGiftResp);
ZEV_REQUEST(GetSigleActivity, "getSigleActivity", SigleActivityReq, SigleActivityResp);
ZEV_REQUEST(InitDice, "InitDice", ServerAccept, ZevDiceResp);
// All the roulette requests have retry off, whereas the dice requests keep the default. A new
// roulette request needs the flag written out, as leaving it out selects the default.
ZEV_REQUEST(InitRoulette, "InitRoulette", ServerAccept, ZevRouletteResp, .retry = false);
ZEV_REQUEST(RefreshRoulette, "RefreshRoulette", ServerAccept, ZevRouletteRefreshResp, .retry = false);
ZEV_REQUEST(RewardDiceLap, "RewardDiceLap", ServerAccept, ZevRewardDiceResp);
ZEV_REQUEST(RewardRoulette, "RewardRoulette", ZevRewardRouletteReq, ZevRewardRouletteResp, .retry = false);
ZEV_REQUEST(RewardSnowMan, "RewardSnowMan", SnowManTargertRewardReq, SnowManTarfgerRewardResp);
ZEV_REQUEST(SnowManInit, "SnowManInit", ServerAccept, SnowmanInitResp);
ZEV_REQUEST(StartDice, "StartDice", ServerAccept, ZevStartDiceResp);
ZEV_REQUEST(StartRoulette, "StartRoulette", ZevStartRouletteReq, ZevStartRouletteResp, .retry = false);
// Same records as `StartDice`: `ServerAccept` goes out and `ZevStartDiceResp` comes back, so a
// reader of that reply has to cope with either request.
ZEV_REQUEST(StartTenDices, "StartTenDices", ServerAccept, ZevStartDiceResp);
} // namespace Requests
} // namespace zev
