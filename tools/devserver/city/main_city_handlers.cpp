/*
 * Writes fixed unlock levels and caps into a rule record that the caller owns, overwriting those
 * fields and leaving the others, such as pveLevelId, as they were.
 */
#include "devserver/city/main_city_handlers.h"

#include "devserver/generals/growth_store.h"

#include "protocol/messages/sys_info.h"

namespace zev::devserver
{
void AddMainCityRules(ZevSysInfo& rules)
{
    // AddGeneralsSample sets this field too, from GeneralRules::MaxLevel, so on a record that
    // passes through both the later call decides.
    rules.maxWuJiangLevel = 100;
    rules.maxKillLevel = GrowthRules::MaxKillLevel;
    rules.otherLevel = 10;
    rules.otherLevelId = 5;
    rules.lookForLevel = 5;
    rules.wujiangDetailLevel = 3;
    rules.zhaoxiangLevel = 8;
    rules.unlockJiangliLevel = 6;
    rules.dailyTaskLevel = 10;
    rules.unlockChat = 12;
    rules.unlockPvpLadderLevel = 12;
    rules.unlockFriendLevel = 14;
    rules.huodongLevel = 15;
    rules.unlockRankLevel = 16;
    rules.unlockHorseLevel = 18;
    rules.unlockWiseskillLevel = 20;
    rules.unlockJTLevel = 25;
    rules.unlockSwornLevel = 30;
    rules.unlockconquerLevel = 35;
    rules.unlockBaGuaLevel = 40;
    rules.unlockXianRenLevel = 10;
    rules.unlockMoWangLevel = 15;
}
} // namespace zev::devserver
