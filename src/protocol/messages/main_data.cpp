/*
 * Ties the members of the main data, level-up and package messages to their wire tags and writes a
 * one-line summary of a main data reply. Info returns a table that is built on the first call and
 * shared from then on, and the registrar at the end receives the Info functions by address.
 * FormatMainSummary stands apart from the tables: it only reads a reply, following resp to the
 * player and then walking the list of generals.
 */
#include "protocol/messages/main_data.h"

#include "protocol/message_info.h"

#include <string>

namespace zev
{
const MessageInfo& ZevMainPBReq::Info()
{
    using M = ZevMainPBReq;
    // All six members are Text, so two swapped names would still compile and would put each value
    // under the other's tag.
    static const MessageInfo info = Describe<M>("ZevMainPBReq", {
        {1, ZEV_MEMBER(channel)},
        {2, ZEV_MEMBER(sub_channel)},
        {3, ZEV_MEMBER(plat)},
        {4, ZEV_MEMBER(udid)},
        {5, ZEV_MEMBER(languagekey)},
        {6, ZEV_MEMBER(area)},
    });
    return info;
}

const MessageInfo& ZevMainPBResponse::Info()
{
    using M = ZevMainPBResponse;
    static const MessageInfo info = Describe<M>("ZevMainPBResponse", {
        {1, ZEV_MEMBER(playerInfo)},
        {2, ZEV_MEMBER(formation)},
        {3, ZEV_MEMBER(backDownShowLimitLevel)},
    });
    return info;
}

const MessageInfo& ZevLevelUpUnlock::Info()
{
    using M = ZevLevelUpUnlock;
    static const MessageInfo info = Describe<M>("ZevLevelUpUnlock", {
        {1, ZEV_MEMBER(unlockId)},
    });
    return info;
}

const MessageInfo& ZevPlayerLevelUpInfo::Info()
{
    using M = ZevPlayerLevelUpInfo;
    // unlocks is the one row in this file marked field::Optional. The constructor still makes the
    // list, so a fresh record holds an empty list rather than none.
    static const MessageInfo info = Describe<M>("ZevPlayerLevelUpInfo", {
        {1, ZEV_MEMBER(level)},
        {2, ZEV_MEMBER(yuanbaoReward)},
        {3, ZEV_MEMBER(powerReward)},
        {4, ZEV_MEMBER(yinbiReward)},
        {5, ZEV_MEMBER(unlocks), field::Optional},
    });
    return info;
}

const MessageInfo& ZevPlayerLevelupInfoExt::Info()
{
    using M = ZevPlayerLevelupInfoExt;
    // Tags belong to one class only: playerInfo is 2 here but 4 in ZevPackageResp and 1 in
    // ZevMainPBResponse, so rows cannot be moved between tables unchanged.
    static const MessageInfo info = Describe<M>("ZevPlayerLevelupInfoExt", {
        {1, ZEV_MEMBER(levelupInfo)},
        {2, ZEV_MEMBER(playerInfo)},
        {3, ZEV_MEMBER(infos)},
        {4, ZEV_MEMBER(packageItems)},
        {5, ZEV_MEMBER(hasNewDaGuanUnlock)},
        {6, ZEV_MEMBER(levelUpGuanQiaInfo)},
    });
    return info;
}

const MessageInfo& ZevPackageResp::Info()
{
    using M = ZevPackageResp;
    static const MessageInfo info = Describe<M>("ZevPackageResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(items)},
        {3, ZEV_MEMBER(infos)},
        {4, ZEV_MEMBER(playerInfo)},
        {5, ZEV_MEMBER(fightSoulItems)},
        {6, ZEV_MEMBER(rewardItems)},
        {7, ZEV_MEMBER(horseTalentCustom)},
    });
    return info;
}

const MessageInfo& ZevMainPBRespExt::Info()
{
    using M = ZevMainPBRespExt;
    // The numbering has gaps: 39, 69, 70, 72, 81, 83, 104, 106, 109 and 110 have no row.
    // Renumbering to close one would move later members to tags that the other side reads as
    // something else. A new member needs a number that no row uses. Rows follow the tags, not the
    // declarations: isMSPay is 71 and isTest is 75, while the struct declares isTest first.
    static const MessageInfo info = Describe<M>("ZevMainPBRespExt", {
        {1, ZEV_MEMBER(resp)},
        {2, ZEV_MEMBER(wuJiangs)},
        {3, ZEV_MEMBER(packageItems)},
        {4, ZEV_MEMBER(wuJiangDetails)},
        {5, ZEV_MEMBER(lieZhuans)},
        {6, ZEV_MEMBER(pveDaGuanIndex)},
        {7, ZEV_MEMBER(pveDaGuanDetails)},
        {8, ZEV_MEMBER(storeRefreshItems)},
        {9, ZEV_MEMBER(yaoShuis)},
        {10, ZEV_MEMBER(currentDaGuanID)},
        {11, ZEV_MEMBER(currentXiaoGuanID)},
        {12, ZEV_MEMBER(gifts)},
        {13, ZEV_MEMBER(payGiftResp)},
        {14, ZEV_MEMBER(buySilver)},
        {15, ZEV_MEMBER(buyPower)},
        {16, ZEV_MEMBER(monthCard)},
        {17, ZEV_MEMBER(firstPayGift)},
        {18, ZEV_MEMBER(lookForInit)},
        {19, ZEV_MEMBER(refreshTime)},
        {20, ZEV_MEMBER(mails)},
        {21, ZEV_MEMBER(pvpInfo)},
        {22, ZEV_MEMBER(rewards)},
        {23, ZEV_MEMBER(alwaysAttackInfo)},
        {24, ZEV_MEMBER(alwaysAttackDaGuans)},
        {25, ZEV_MEMBER(alwaysAttackWuJiangs)},
        {26, ZEV_MEMBER(signInitResp)},
        {27, ZEV_MEMBER(vipGiftResp)},
        {28, ZEV_MEMBER(freePowerResp)},
        {29, ZEV_MEMBER(sysInfo)},
        {30, ZEV_MEMBER(hengSaoInitPb)},
        {31, ZEV_MEMBER(qunxiong)},
        {32, ZEV_MEMBER(mowang)},
        {33, ZEV_MEMBER(fightSouls)},
        {34, ZEV_MEMBER(mowangRewards)},
        {35, ZEV_MEMBER(initHuBaoResp)},
        {36, ZEV_MEMBER(tongTianInitResp)},
        {37, ZEV_MEMBER(wangZheInfo)},
        {38, ZEV_MEMBER(vipLevelGiftResp)},
        {40, ZEV_MEMBER(growthFundResps)},
        {41, ZEV_MEMBER(xianren)},
        {42, ZEV_MEMBER(xianrenRewards)},
        {43, ZEV_MEMBER(levelGiftResp)},
        {44, ZEV_MEMBER(loginGiftResp)},
        {45, ZEV_MEMBER(showGoalTask)},
        {46, ZEV_MEMBER(showGiftCode)},
        {47, ZEV_MEMBER(initExploreResp)},
        {48, ZEV_MEMBER(lookForGiftResp)},
        {49, ZEV_MEMBER(payDayGiftResp)},
        {50, ZEV_MEMBER(onlineGiftResp)},
        {51, ZEV_MEMBER(caiShenResp)},
        {52, ZEV_MEMBER(fightRewardResp)},
        {53, ZEV_MEMBER(wuJiangKillItems)},
        {54, ZEV_MEMBER(dailyPayGiftResp)},
        {55, ZEV_MEMBER(weekActivities)},
        {56, ZEV_MEMBER(showMainHuoDong)},
        {57, ZEV_MEMBER(showMainWuJiang)},
        {58, ZEV_MEMBER(showMainWuJiangType)},
        {59, ZEV_MEMBER(showMainWuJiangName)},
        {60, ZEV_MEMBER(spendGoldGiftResp)},
        {61, ZEV_MEMBER(nextPassRewardLevelId)},
        {62, ZEV_MEMBER(newActivities)},
        {63, ZEV_MEMBER(huntSoulGiftResp)},
        {64, ZEV_MEMBER(secretStoreStartTime)},
        {65, ZEV_MEMBER(secretStoreEndTime)},
        {66, ZEV_MEMBER(secretStoreMoneyId)},
        {67, ZEV_MEMBER(secretStoreMoneyIcon)},
        {68, ZEV_MEMBER(limitBossResp)},
        {71, ZEV_MEMBER(isMSPay)},
        {73, ZEV_MEMBER(showBuyGift)},
        {74, ZEV_MEMBER(lifeTimeCardResp)},
        {75, ZEV_MEMBER(isTest)},
        {76, ZEV_MEMBER(serverTime)},
        {77, ZEV_MEMBER(legionInfos)},
        {78, ZEV_MEMBER(boxInfo)},
        {79, ZEV_MEMBER(payType)},
        {80, ZEV_MEMBER(chatType)},
        {82, ZEV_MEMBER(callOutGiftResp)},
        {84, ZEV_MEMBER(createRoleGiftResp)},
        {85, ZEV_MEMBER(snowmanInitResp)},
        {86, ZEV_MEMBER(activityPveTitle)},
        {87, ZEV_MEMBER(fxsName)},
        {88, ZEV_MEMBER(isBaZhenTuDailyFirst)},
        {89, ZEV_MEMBER(pvePassRewardResps)},
        {90, ZEV_MEMBER(conditionGiftResps)},
        {91, ZEV_MEMBER(gradeFightDicInfos)},
        {92, ZEV_MEMBER(dayPayLittleResp)},
        {93, ZEV_MEMBER(isGongGaoDailyFirst)},
        {94, ZEV_MEMBER(huntHorseInitResp)},
        {95, ZEV_MEMBER(huntSoulInitResp)},
        {96, ZEV_MEMBER(leiJiLoginGiftResp)},
        {97, ZEV_MEMBER(caoChuanJieJianInitResp)},
        {98, ZEV_MEMBER(daYanSanJunInitResp)},
        {99, ZEV_MEMBER(regTime)},
        {100, ZEV_MEMBER(luaPbInfo)},
        {101, ZEV_MEMBER(goodIdMap)},
        {102, ZEV_MEMBER(hasActivityJump)},
        {103, ZEV_MEMBER(therionBossHintInfo)},
        {105, ZEV_MEMBER(isOpenPayment)},
        {107, ZEV_MEMBER(submitTypeInfos)},
        {108, ZEV_MEMBER(isOpenDescendant)},
        {111, ZEV_MEMBER(microsoftPayMoneyLimit)},
    });
    return info;
}

// For a player A at level 30 with 500 gold and 1000 silver, and generals B and C at levels 12 and
// 9, the result is "A, level 30, gold 500, silver 1000, 2 generals: B (level 12), C (level 9)". A
// reply with nothing set gives "(no player), 0 generals". No line break is added at the end, so
// the caller supplies one if it needs it.
std::string FormatMainSummary(const ZevMainPBRespExt& ext)
{
    // Either step can be null: the reply may have no resp, or its resp no playerInfo. Both cases
    // end as a null player, so the tests below need to look at one reference only.
    const Ref<ZevPlayerInfo> player = ext.resp ? ext.resp->playerInfo : nullptr;
    std::string line = player ? player->nickName.str() : std::string("(no player)");
    if (player)
        line += ", level " + std::to_string(player->Level) + ", gold " + std::to_string(player->gold) + ", silver " +
                std::to_string(player->silver);
    // The count takes in null entries, which the loop below passes over. Only exactly 1 gets the
    // singular, so an empty list reads "0 generals".
    line += ", " + std::to_string(ext.wuJiangs.Count()) + (ext.wuJiangs.Count() == 1 ? " general" : " generals");
    // The colon is written together with the first name, so when no general is named the line ends
    // cleanly after the count.
    const char* separator = ": ";
    for (const auto& general : ext.wuJiangs)
    {
        // Skipping comes before the separator is used, so a null first entry leaves the colon for
        // the next general.
        if (!general)
            continue;
        line += separator + general->name.str() + " (level " + std::to_string(general->level) + ")";
        // From the second name on, a comma takes the place of the colon; later passes set the same
        // value again.
        separator = ", ";
    }
    return line;
}

namespace main_data_records
{
// Being const at namespace scope, registrar is local to this source file, and the enclosing
// namespace keeps its name distinct from the registrars of other sources. A message class added
// above has to be listed here as well.
const MessageRegistrar registrar{
    &ZevMainPBReq::Info, &ZevMainPBResponse::Info, &ZevLevelUpUnlock::Info, &ZevPlayerLevelUpInfo::Info, &ZevPlayerLevelupInfoExt::Info,
    &ZevPackageResp::Info,
    &ZevMainPBRespExt::Info};
} // namespace main_data_records
} // namespace zev
