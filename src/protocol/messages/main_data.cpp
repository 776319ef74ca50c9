#include "protocol/messages/main_data.h"

#include "protocol/message_info.h"

#include <string>

namespace zev
{
const MessageInfo& ZevMainPBReq::Info()
{
    using M = ZevMainPBReq;
    static const MessageInfo info = Describe<M>("ZevMainPBReq", {
        {1, &M::channel},
        {2, &M::sub_channel},
        {3, &M::plat},
        {4, &M::udid},
        {5, &M::languagekey},
        {6, &M::area},
    });
    return info;
}

const MessageInfo& ZevMainPBResponse::Info()
{
    using M = ZevMainPBResponse;
    static const MessageInfo info = Describe<M>("ZevMainPBResponse", {
        {1, &M::playerInfo},
        {2, &M::formation},
        {3, &M::backDownShowLimitLevel},
    });
    return info;
}

const MessageInfo& ZevLevelUpUnlock::Info()
{
    using M = ZevLevelUpUnlock;
    static const MessageInfo info = Describe<M>("ZevLevelUpUnlock", {
        {1, &M::unlockId},
    });
    return info;
}

const MessageInfo& ZevPackageResp::Info()
{
    using M = ZevPackageResp;
    static const MessageInfo info = Describe<M>("ZevPackageResp", {
        {1, &M::success},
        {2, &M::items},
        {3, &M::infos},
        {4, &M::playerInfo},
        {5, &M::fightSoulItems},
        {6, &M::rewardItems},
        {7, &M::horseTalentCustom},
    });
    return info;
}

const MessageInfo& ZevMainPBRespExt::Info()
{
    using M = ZevMainPBRespExt;
    static const MessageInfo info = Describe<M>("ZevMainPBRespExt", {
        {1, &M::resp},
        {2, &M::wuJiangs},
        {3, &M::packageItems},
        {4, &M::wuJiangDetails},
        {5, &M::lieZhuans},
        {6, &M::pveDaGuanIndex},
        {7, &M::pveDaGuanDetails},
        {8, &M::storeRefreshItems},
        {9, &M::yaoShuis},
        {10, &M::currentDaGuanID},
        {11, &M::currentXiaoGuanID},
        {12, &M::gifts},
        {13, &M::payGiftResp},
        {14, &M::buySilver},
        {15, &M::buyPower},
        {16, &M::monthCard},
        {17, &M::firstPayGift},
        {18, &M::lookForInit},
        {19, &M::refreshTime},
        {20, &M::mails},
        {21, &M::pvpInfo},
        {22, &M::rewards},
        {23, &M::alwaysAttackInfo},
        {24, &M::alwaysAttackDaGuans},
        {25, &M::alwaysAttackWuJiangs},
        {26, &M::signInitResp},
        {27, &M::vipGiftResp},
        {28, &M::freePowerResp},
        {29, &M::sysInfo},
        {30, &M::hengSaoInitPb},
        {31, &M::qunxiong},
        {32, &M::mowang},
        {33, &M::fightSouls},
        {34, &M::mowangRewards},
        {35, &M::initHuBaoResp},
        {36, &M::tongTianInitResp},
        {37, &M::wangZheInfo},
        {38, &M::vipLevelGiftResp},
        {40, &M::growthFundResps},
        {41, &M::xianren},
        {42, &M::xianrenRewards},
        {43, &M::levelGiftResp},
        {44, &M::loginGiftResp},
        {45, &M::showGoalTask},
        {46, &M::showGiftCode},
        {47, &M::initExploreResp},
        {48, &M::lookForGiftResp},
        {49, &M::payDayGiftResp},
        {50, &M::onlineGiftResp},
        {51, &M::caiShenResp},
        {52, &M::fightRewardResp},
        {53, &M::wuJiangKillItems},
        {54, &M::dailyPayGiftResp},
        {55, &M::weekActivities},
        {56, &M::showMainHuoDong},
        {57, &M::showMainWuJiang},
        {58, &M::showMainWuJiangType},
        {59, &M::showMainWuJiangName},
        {60, &M::spendGoldGiftResp},
        {61, &M::nextPassRewardLevelId},
        {62, &M::newActivities},
        {63, &M::huntSoulGiftResp},
        {64, &M::secretStoreStartTime},
        {65, &M::secretStoreEndTime},
        {66, &M::secretStoreMoneyId},
        {67, &M::secretStoreMoneyIcon},
        {68, &M::limitBossResp},
        {71, &M::isMSPay},
        {73, &M::showBuyGift},
        {74, &M::lifeTimeCardResp},
        {75, &M::isTest},
        {76, &M::serverTime},
        {77, &M::legionInfos},
        {78, &M::boxInfo},
        {79, &M::payType},
        {80, &M::chatType},
        {82, &M::callOutGiftResp},
        {84, &M::createRoleGiftResp},
        {85, &M::snowmanInitResp},
        {86, &M::activityPveTitle},
        {87, &M::fxsName},
        {88, &M::isBaZhenTuDailyFirst},
        {89, &M::pvePassRewardResps},
        {90, &M::conditionGiftResps},
        {91, &M::gradeFightDicInfos},
        {92, &M::dayPayLittleResp},
        {93, &M::isGongGaoDailyFirst},
        {94, &M::huntHorseInitResp},
        {95, &M::huntSoulInitResp},
        {96, &M::leiJiLoginGiftResp},
        {97, &M::caoChuanJieJianInitResp},
        {98, &M::daYanSanJunInitResp},
        {99, &M::regTime},
        {100, &M::luaPbInfo},
        {101, &M::goodIdMap},
        {102, &M::hasActivityJump},
        {103, &M::therionBossHintInfo},
        {105, &M::isOpenPayment},
        {107, &M::submitTypeInfos},
        {108, &M::isOpenDescendant},
        {111, &M::microsoftPayMoneyLimit},
    });
    return info;
}

std::string FormatMainSummary(const ZevMainPBRespExt& ext)
{
    const Ref<ZevPlayerInfo> player = ext.resp ? ext.resp->playerInfo : nullptr;
    std::string line = player ? player->nickName.str() : std::string("(no player)");
    if (player)
        line += ", level " + std::to_string(player->Level) + ", gold " + std::to_string(player->gold) + ", silver " +
                std::to_string(player->silver);
    line += ", " + std::to_string(ext.wuJiangs.Count()) + (ext.wuJiangs.Count() == 1 ? " general" : " generals");
    const char* separator = ": ";
    for (const auto& general : ext.wuJiangs)
    {
        if (!general)
            continue;
        line += separator + general->name.str() + " (level " + std::to_string(general->level) + ")";
        separator = ", ";
    }
    return line;
}

namespace
{
const MessageRegistrar registrar{
    &ZevMainPBReq::Info, &ZevMainPBResponse::Info, &ZevLevelUpUnlock::Info, &ZevPackageResp::Info,
    &ZevMainPBRespExt::Info};
} // namespace
} // namespace zev
