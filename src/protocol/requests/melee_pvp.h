/*
 * Describes the calls of two player-versus-player modes, the cross one and the melee one. Many of
 * them send ServerAccept, so for those the name is what selects the work and the response type is
 * what sets them apart in code. The spellings Pvp and PVP both occur, in identifiers as well as
 * strings, and since C++ and the names are compared by case, they are not interchangeable.
 */
#pragma once

#include "protocol/request_descriptor.h"

namespace zev
{
struct ServerAccept;
struct ZevCrossFormationPB;
struct ZevCrossFormationResp;
struct ZevCrossPvpAllBattleEndReq;
struct ZevCrossPvpBattleEndResp;
struct ZevCrossPvpBuyResp;
struct ZevCrossPvpRewardResp;
struct ZevCrossRevengeReq;
struct ZevInitCrossPvpInfo;
struct ZevInitMeleePvpInfo;
struct ZevMeleePVPAutoEquipReq;
struct ZevMeleePVPDeclarationReq;
struct ZevMeleePVPDeclarationResp;
struct ZevMeleePVPEquipInfo;
struct ZevMeleePVPJoinResp;
struct ZevMeleePVPRefreshOPPResp;
struct ZevMeleePvpBattleEndReq;
struct ZevMeleePvpBattleEndResp;
struct ZevMeleePvpInfo;
struct ZevMeleeRankResp;
struct ZevSelectCrossPvpOppResp;

namespace Requests
{
ZEV_REQUEST(ChangeCrossFormation, "ChangeCrossFormation", ZevCrossFormationPB, ZevCrossFormationResp);
ZEV_REQUEST(CheckCrossPvpReward, "CheckCrossPvpReward", ServerAccept, ZevCrossPvpRewardResp);
ZEV_REQUEST(CrossPvpAllBattleEnd, "CrossPvpAllBattleEnd", ZevCrossPvpAllBattleEndReq, ZevCrossPvpBattleEndResp);
ZEV_REQUEST(CrossPvpBuyCount, "CrossPvpBuyCount", ServerAccept, ZevCrossPvpBuyResp);
// Has the same request and response types as CrossPvpBuyCount, so nothing but the name separates
// resetting from buying.
ZEV_REQUEST(CrossPvpResetCD, "CrossPvpResetCD", ServerAccept, ZevCrossPvpBuyResp);
// The answer type is that of SelectCrossPvpOpp, but this call names its target through
// ZevCrossRevengeReq and turns retry off, which the other does not.
ZEV_REQUEST(GetRevengeCrossPvpOpp, "getRevengeCrossPvpOpp", ZevCrossRevengeReq, ZevSelectCrossPvpOppResp,
            .retry = false);
ZEV_REQUEST(InitCrossPvp, "initCrossPvp", ServerAccept, ZevInitCrossPvpInfo);
ZEV_REQUEST(InitMeleePvp, "InitMeleePvp", ServerAccept, ZevInitMeleePvpInfo);
ZEV_REQUEST(InitMeleePVPEquip, "InitMeleePVPEquip", ServerAccept, ZevMeleePVPEquipInfo);
// Returns the ZevMeleePVPEquipInfo that InitMeleePVPEquip also returns, so both results can go
// through one reader.
ZEV_REQUEST(MeleePVPAutoEquip, "MeleePVPAutoEquip", ZevMeleePVPAutoEquipReq, ZevMeleePVPEquipInfo);
ZEV_REQUEST(MeleePvpBattleEnd, "MeleePvpBattleEnd", ZevMeleePvpBattleEndReq, ZevMeleePvpBattleEndResp);
ZEV_REQUEST(MeleePVPDeclaration, "MeleePVPDeclaration", ZevMeleePVPDeclarationReq, ZevMeleePVPDeclarationResp);
ZEV_REQUEST(MeleePVPJoin, "MeleePVPJoin", ServerAccept, ZevMeleePVPJoinResp);
ZEV_REQUEST(MeleeRank, "MeleeRank", ServerAccept, ZevMeleeRankResp);
ZEV_REQUEST(RefreshMeleePVP, "RefreshMeleePVP", ServerAccept, ZevMeleePvpInfo);
// The blank before the closing quote is part of the name: 19 characters here against 18 in the
// trimmed entry. Stripping it would make the two entries carry the same string.
ZEV_REQUEST(RefreshMeleePVPOPP, "RefreshMeleePVPOPP ", ServerAccept, ZevMeleePVPRefreshOPPResp);
// The name as it arrives: a header value loses its trailing blanks on the way, and the server answers both.
ZEV_REQUEST(RefreshMeleePVPOPPTrimmed, "RefreshMeleePVPOPP", ServerAccept, ZevMeleePVPRefreshOPPResp);
ZEV_REQUEST(SelectCrossPvpOpp, "selectCrossPvpOpp", ServerAccept, ZevSelectCrossPvpOppResp);
} // namespace Requests
} // namespace zev
