/*
 * Overwrites nine of the kept records with those of one reply, so a null there clears the earlier
 * record; both weapon records and the preview flag stay as they were.
 */
#include "generals/cards/bonus_records.h"

#include "protocol/messages/generals_detail.h"

namespace zev
{
void WuJiangBonusRecords::Take(const WuJiangDetailAddAttribute& reply)
{
    zlzyAttirbute = reply.zlzyAttribute;
    yybgAddAtrributte = reply.yybgAddAtrributte;
    prestigeInfo = reply.prestigeInfo;
    swornTeamAddValue = reply.swornTeamAddValue;
    wiseSkillPassiveAdd = reply.wiseSkillPassiveAdd;
    therionBossTeamAdd = reply.therionBossTeamAdd;
    factionWeaponAttr = reply.factionWeaponAttr;
    weaponTrainTeamAdd = reply.weaponTrainTeamAdd;
    extraAdd = reply.extraAdd;
}
} // namespace zev
