#pragma once

namespace zev
{
/// The reasons of the SDK's gold reports (give, consume): texts that windows format with their numbers.
class GeneralSDKDef final
{
public:
    GeneralSDKDef() = delete;

    static constexpr const char* BuySilver = "BuySilver_{0}";
    static constexpr const char* BuyPower = "BuyPower";
    static constexpr const char* BuySaodangling = "BuySaodangling";
    static constexpr const char* BuyStoreItem = "BuyStoreItem_{0}";
    static constexpr const char* RefreshStore = "RefreshStore_{0}";
    static constexpr const char* ResetPVECount = "BuyPVECount_{0}_{1}";
    static constexpr const char* ResetPVPCount = "BuyPVPCount";
    static constexpr const char* ResetPVPCD = "ResetPVPCD";
    static constexpr const char* BuyWangZheCount = "BuyWangZheCount";
    static constexpr const char* ResetWangZheCD = "ResetWangZheCD";
    static constexpr const char* ResetLieZhuanCount = "BuyLieZhuanCount_{0}_{1}";
    static constexpr const char* ResetSkillNum = "ResetSkillNum";
    static constexpr const char* GoldLookFor = "GoldLookFor_{0}";
    static constexpr const char* GoldHuntSoul = "GoldHuntSoul_{0}";
    static constexpr const char* GoldHuntHorse = "GoldHuntHorse_{0}";
    static constexpr const char* MoWangBuff = "MoWangBuff_{0}";
    static constexpr const char* XianRenBuff = "XianRenBuff_{0}";
    static constexpr const char* Roulette = "Roulette_{0}";
    static constexpr const char* LimitWuJiang = "LimitWuJiang_{0}";
    static constexpr const char* ExploreVisit = "ExploreVisit";
    static constexpr const char* BookTechResearch = "BookTechResearch";
    static constexpr const char* HorseConcise = "HorseConcise";
    static constexpr const char* ZlzyGoldVisit = "ZlzyGoldVisit";
    static constexpr const char* ZlzyUpSpeedVisit = "ZlzyUpSpeedVisit";
    static constexpr const char* RewardMail = "RewardMail";
    static constexpr const char* DailyTask = "DailyTask";
    static constexpr const char* OnlineGift = "OnlineGift";
    static constexpr const char* RewardCaiShen = "RewardCaiShen";
    static constexpr const char* PickPacket = "PickPacket";
    static constexpr const char* Sign = "Sign";
    static constexpr const char* HuBaoReward = "HuBaoReward";
    static constexpr const char* HuBaoBattleEnd = "HuBaoBattleEnd";
    static constexpr const char* MonthCardGift = "MonthCardGift";
    static constexpr const char* MonthCard = "MonthCard";
    static constexpr const char* LifeTimeCardGift = "LifeTimeCardGift";
    static constexpr const char* LifeTimeCard = "LifeTimeCard";
    static constexpr const char* PayGift = "PayGift_{0}_{1}";
    static constexpr const char* LookForGift = "LookForGift_{0}_{1}";
    static constexpr const char* PayDayGift = "PayDayGift_{0}_{1}";
    static constexpr const char* SpendGoldGift = "SpendGoldGift_{0}_{1}";
    static constexpr const char* DailyPayGift = "DailyPayGift_{0}_{1}";
    static constexpr const char* HuntSoulGift = "HuntSoulGift_{0}_{1}";
    static constexpr const char* VIPGift = "VIPGift_{0}";
    static constexpr const char* VIPLevelGift = "VIPLevelGift_{0}";
    static constexpr const char* GrowthFund = "GrowthFund_{0}";
    static constexpr const char* LevelGift = "LevelGift_{0}";
    static constexpr const char* LoginGift = "LoginGift_{0}";
    static constexpr const char* FightReward = "FightReward_{0}";
    static constexpr const char* GoalTask = "GoalTask_{0}";
    static constexpr const char* GiftCode = "GiftCode_{0}";
    static constexpr const char* DaGuanReward = "DaGuanReward_{0}";
    static constexpr const char* PassReward = "PassReward_{0}";
    static constexpr const char* Power = "Power";
    static constexpr const char* Silver = "Silver";
    static constexpr const char* SaoDangLing = "SaoDangLing";
    static constexpr const char* HuBaoLing = "HuBaoLing";
    static constexpr const char* RobPower = "RobPower";
    static constexpr const char* Soul = "Soul_{0}";
    static constexpr const char* FightSoul = "FightSoul_{0}";
    static constexpr const char* JingYanYaoShui = "JingYanYaoShui_{0}";
    static constexpr const char* ZhanZirIr = "ZhanZirIr_{0}";
};
} // namespace zev
