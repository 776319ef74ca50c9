/*
 * Ties the calls that act on generals, their skills and their formations to a wire name and to the
 * message types of question and answer. An entry gives the C++ name, the string that travels, the
 * request type, the response type and, where needed, flag overrides. The message structs are only
 * declared, which is enough to name them; code that fills or reads one has to include its
 * definition. An entry that sets no flag keeps the descriptor's default.
 */
#pragma once

#include "protocol/request_descriptor.h"

namespace zev
{
struct CountryWarChangeFormationResp;
struct ServerAccept;
struct SwornResp;
struct WuJiangDetailAddAttribute;
struct WuJiangInheritReq;
struct WuJiangInheritResp;
struct WuJiangTalentLevelUpReq;
struct WuJiangTalentLevelUpResp;
struct ZevChangeFormationReq;
struct ZevDestinyUpReq;
struct ZevDestinyUpResp;
struct ZevFormation;
struct ZevLockWuJiangResp;
struct ZevOptimizeFormationReq;
struct ZevOptimizeFormationResp;
struct ZevResetSkillNumResp;
struct ZevRewardWuJiangResp;
struct ZevSkillBreakupReq;
struct ZevSkillBreakupResp;
struct ZevSkillLevelupReq;
struct ZevSkillLevelupResp;
struct ZevStartExploreReq;
struct ZevStartExploreResp;
struct ZevUpgradeWuJiangKillReq;
struct ZevUpgradeWuJiangKillResp;
struct ZevUseWuJiangKillItemReq;
struct ZevUseWuJiangKillItemResp;
struct ZevWuJiang;
struct ZevWuJiangAutoLevelupReq;
struct ZevWuJiangAutoLevelupResp;
struct ZevWuJiangBreakupReq;
struct ZevWuJiangBreakupResp;
struct ZevWuJiangLevelupReq;
struct ZevWuJiangLevelupResp;
struct ZevWuJiangReq;

namespace Requests
{
// The C++ name starts with a capital while the string does not. The string is what identifies the
// call, so its case has to stay as the other end expects it.
ZEV_REQUEST(AddwujiangDestiny, "addwujiangDestiny", ZevDestinyUpReq, ZevDestinyUpResp);
ZEV_REQUEST(ChangeFormation, "ChangeFormation", ZevChangeFormationReq, ZevFormation);
// Shares its request type with ChangeFormation and PVPChangeFormation but not their ZevFormation
// answer, so code that reads the result of those two does not fit this one.
ZEV_REQUEST(CountryWarChangeFormation, "CountryWarChangeFormation", ZevChangeFormationReq,
            CountryWarChangeFormationResp);
ZEV_REQUEST(JieYi, "jieYi", ZevWuJiangReq, SwornResp);
ZEV_REQUEST(LevelUpFactionSkill, "levelUpFactionSkill", WuJiangTalentLevelUpReq, WuJiangTalentLevelUpResp);
ZEV_REQUEST(Lockoptimize, "lockoptimize", ZevWuJiangReq, ZevLockWuJiangResp);
ZEV_REQUEST(Optimize, "optimize", ZevOptimizeFormationReq, ZevOptimizeFormationResp);
ZEV_REQUEST(PVPChangeFormation, "PVPChangeFormation", ZevChangeFormationReq, ZevFormation);
ZEV_REQUEST(ResetSkillNum, "ResetSkillNum", ServerAccept, ZevResetSkillNumResp, .retry = false);
ZEV_REQUEST(RewardWuJiang, "RewardWuJiang", ServerAccept, ZevRewardWuJiangResp);
ZEV_REQUEST(SkillBreakup, "SkillBreakup", ZevSkillBreakupReq, ZevSkillBreakupResp, .retry = false);
ZEV_REQUEST(SkillLevelup, "SkillLevelup", ZevSkillLevelupReq, ZevSkillLevelupResp, .retry = false);
ZEV_REQUEST(StartExplore, "StartExplore", ZevStartExploreReq, ZevStartExploreResp);
ZEV_REQUEST(UpgradeWuJiangKillLevel, "UpgradeWuJiangKillLevel", ZevUpgradeWuJiangKillReq, ZevUpgradeWuJiangKillResp,
            .retry = false);
ZEV_REQUEST(UseWuJiangKillItem, "UseWuJiangKillItem", ZevUseWuJiangKillItemReq, ZevUseWuJiangKillItemResp,
            .retry = false);
// WuJiangActive, WuJiangAwakeup and WuJiangBreakup have both message types in common, so only the
// name tells the three apart.
ZEV_REQUEST(WuJiangActive, "wuJiangActive", ZevWuJiangBreakupReq, ZevWuJiangBreakupResp, .retry = false);
ZEV_REQUEST(WuJiangAutoLevelOnce, "WuJiangAutoLevelOnce", ZevWuJiangAutoLevelupReq, ZevWuJiangAutoLevelupResp,
            .retry = false);
ZEV_REQUEST(WuJiangAutoLevelup, "WuJiangAutoLevelup", ZevWuJiangAutoLevelupReq, ZevWuJiangAutoLevelupResp,
            .retry = false);
ZEV_REQUEST(WuJiangAwakeup, "WuJiangAwakeup", ZevWuJiangBreakupReq, ZevWuJiangBreakupResp, .retry = false);
ZEV_REQUEST(WuJiangBreakup, "WuJiangBreakup", ZevWuJiangBreakupReq, ZevWuJiangBreakupResp, .retry = false);
ZEV_REQUEST(WuJiangDetail, "WuJiangDetail", ZevWuJiangReq, ZevWuJiang);
// The struct lives in zev and the entry in zev::Requests, which lets both bear one name. Inside
// Requests, below this line, the plain name finds the entry, and the struct has to be written with
// zev:: in front.
ZEV_REQUEST(WuJiangDetailAddAttribute, "WuJiangDetailAddAttribute", ServerAccept, WuJiangDetailAddAttribute);
ZEV_REQUEST(WuJiangInherit, "WuJiangInherit", WuJiangInheritReq, WuJiangInheritResp);
// Same two types as WuJiangInherit, so the message types cannot reveal a mix-up between the pair.
ZEV_REQUEST(WuJiangInheritInfo, "WuJiangInheritInfo", WuJiangInheritReq, WuJiangInheritResp);
ZEV_REQUEST(WuJiangLevelup, "WuJiangLevelup", ZevWuJiangLevelupReq, ZevWuJiangLevelupResp, .retry = false);
} // namespace Requests
} // namespace zev
