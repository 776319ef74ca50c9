/*
 * Declares the requests for levelling and breaking up equipment, forging, quenching and book
 * techniques. The levelling requests share one request record and have retry off; the others keep
 * the default flags. Single and bulk forms often share their records too.
 */
#pragma once

#include "protocol/request_descriptor.h"

namespace zev
{
struct ExclusiveForgeResp;
struct ExclusiveWeaponsAttributeResp;
struct FastForgeReq;
struct FastForgeResp;
struct ForgeCompleteReq;
struct ForgeCompleteResp;
struct ForgeReq;
struct ForgeResp;
struct QuenchingReq;
struct QuenchingResp;
struct ServerAccept;
struct ZevBookTechActiveReq;
struct ZevBookTechActivrResp;
struct ZevBookTechIntensifyRes;
struct ZevBookTechIntensifyResp;
struct ZevBookTechResearchReq;
struct ZevBookTechResearchResp;
struct ZevBookTechResearchTenReq;
struct ZevBookTechResearchTenResp;
struct ZevEquipAutoLevelupRespExt;
struct ZevEquipBreakupReq;
struct ZevEquipBreakupResp;
struct ZevEquipLevelupResp;
// The doubled prefix is part of the type's name, and the levelling requests below rely on it.
struct ZevZevEquipLevelupReq;

namespace Requests
{
// `AutoLevelupEquip` and `LevelUpAllEquip` have the same records and flags, so only the name
// separates the three. `LevelupEquip` differs by its reply.
ZEV_REQUEST(AutoLevelupAllEquip, "AutoLevelupAllEquip", ZevZevEquipLevelupReq, ZevEquipAutoLevelupRespExt,
            .retry = false);
ZEV_REQUEST(AutoLevelupEquip, "AutoLevelupEquip", ZevZevEquipLevelupReq, ZevEquipAutoLevelupRespExt, .retry = false);
ZEV_REQUEST(BookTechActive, "BookTechActive", ZevBookTechActiveReq, ZevBookTechActivrResp);
// The request record ends in `Res` and the reply in `Resp`. Swapped, they would still compile
// here, because both are declared.
ZEV_REQUEST(BookTechIntensify, "BookTechIntensify", ZevBookTechIntensifyRes, ZevBookTechIntensifyResp);
ZEV_REQUEST(BookTechResearch, "BookTechResearch", ZevBookTechResearchReq, ZevBookTechResearchResp);
ZEV_REQUEST(BookTechResearchTen, "BookTechResearchTen", ZevBookTechResearchTenReq, ZevBookTechResearchTenResp);
// Shares both records with `EquipBreakup`, so a change to either record touches the single and the
// bulk form.
ZEV_REQUEST(BreakUpAllEquip, "BreakUpAllEquip", ZevEquipBreakupReq, ZevEquipBreakupResp);
ZEV_REQUEST(EquipBreakup, "EquipBreakup", ZevEquipBreakupReq, ZevEquipBreakupResp);
ZEV_REQUEST(ExclusiveForge, "ExclusiveForge", ServerAccept, ExclusiveForgeResp);
ZEV_REQUEST(ExclusiveWeapons, "exclusiveWeapons", ServerAccept, ExclusiveWeaponsAttributeResp);
ZEV_REQUEST(FastForge, "FastForge", FastForgeReq, FastForgeResp);
ZEV_REQUEST(Forge, "Forge", ForgeReq, ForgeResp);
ZEV_REQUEST(ForgeComplete, "ForgeComplete", ForgeCompleteReq, ForgeCompleteResp);
ZEV_REQUEST(LevelUpAllEquip, "LevelUpAllEquip", ZevZevEquipLevelupReq, ZevEquipAutoLevelupRespExt, .retry = false);
ZEV_REQUEST(LevelupEquip, "LevelupEquip", ZevZevEquipLevelupReq, ZevEquipLevelupResp, .retry = false);
ZEV_REQUEST(Quenching, "Quenching", QuenchingReq, QuenchingResp);
} // namespace Requests
} // namespace zev
