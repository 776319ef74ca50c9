#include "protocol/messages/challenge.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_every.h"
#include "protocol/messages/record_helpers.h"

#include <charconv>

namespace zev
{
const MessageInfo& ZevHengSaoInitPB::Info()
{
    using M = ZevHengSaoInitPB;
    static const MessageInfo info = Describe<M>("ZevHengSaoInitPB", {
        {1, &M::changbanpo},
        {2, &M::qixingguan},
    });
    return info;
}

const MessageInfo& ZevHengSaoDaGuanAll::Info()
{
    using M = ZevHengSaoDaGuanAll;
    static const MessageInfo info = Describe<M>("ZevHengSaoDaGuanAll", {
        {1, &M::info},
        {2, &M::xiaoguans},
    });
    return info;
}

const MessageInfo& ZevHengSaoDaGuanInfo::Info()
{
    using M = ZevHengSaoDaGuanInfo;
    static const MessageInfo info = Describe<M>("ZevHengSaoDaGuanInfo", {
        {1, &M::id},
        {2, &M::islocked},
        {3, &M::leaveCount},
        {4, &M::totalCount},
        {5, &M::formation},
    });
    return info;
}

const MessageInfo& ZevHengSaoXiaoGuanInfo::Info()
{
    using M = ZevHengSaoXiaoGuanInfo;
    static const MessageInfo info = Describe<M>("ZevHengSaoXiaoGuanInfo", {
        {1, &M::daguanId},
        {2, &M::id},
        {3, &M::unlockLevel},
        {4, &M::dropItems},
        {5, &M::fight},
        {6, &M::canSaoDang},
    });
    return info;
}

const MessageInfo& ZevHengSaoEndPB::Info()
{
    using M = ZevHengSaoEndPB;
    static const MessageInfo info = Describe<M>("ZevHengSaoEndPB", {
        {1, &M::daguanID},
        {2, &M::xiaoguanID},
        {3, &M::killCount},
        {4, &M::killItems},
    });
    return info;
}

const MessageInfo& ZevHengSaoBattleEnd::Info()
{
    using M = ZevHengSaoBattleEnd;
    static const MessageInfo info = Describe<M>("ZevHengSaoBattleEnd", {
        {1, &M::killCount},
        {2, &M::wuJiangs},
        {3, &M::items},
        {4, &M::rank},
    });
    return info;
}

const MessageInfo& ZevHengSaoBattleEndResp::Info()
{
    using M = ZevHengSaoBattleEndResp;
    static const MessageInfo info = Describe<M>("ZevHengSaoBattleEndResp", {
        {1, &M::playerInfo},
        {2, &M::daGuanInfo},
        {3, &M::xiaoGuanInfo},
        {4, &M::packageItems},
        {5, &M::wuJiangDetails},
        {6, &M::battleEnd},
    });
    return info;
}

const MessageInfo& ZevHengSaoSaoDangReq::Info()
{
    using M = ZevHengSaoSaoDangReq;
    static const MessageInfo info = Describe<M>("ZevHengSaoSaoDangReq", {
        {1, &M::daguanId},
        {2, &M::xiaoguanId},
        {3, &M::count},
    });
    return info;
}

const MessageInfo& ZevHengSaoSaoDangResp::Info()
{
    using M = ZevHengSaoSaoDangResp;
    static const MessageInfo info = Describe<M>("ZevHengSaoSaoDangResp", {
        {1, &M::daGuanInfo},
        {2, &M::xiaoGuanInfo},
        {3, &M::battleEndResp},
    });
    return info;
}

const MessageInfo& ZevHengSaoRankReq::Info()
{
    using M = ZevHengSaoRankReq;
    static const MessageInfo info = Describe<M>("ZevHengSaoRankReq", {
        {1, &M::count},
        {2, &M::daguanId},
        {3, &M::xiaoguanId},
    });
    return info;
}

const MessageInfo& ZevQunXiongInitPB::Info()
{
    using M = ZevQunXiongInitPB;
    static const MessageInfo info = Describe<M>("ZevQunXiongInitPB", {
        {1, &M::daGuans},
    });
    return info;
}

const MessageInfo& ZevQunXiongDaGuanAll::Info()
{
    using M = ZevQunXiongDaGuanAll;
    static const MessageInfo info = Describe<M>("ZevQunXiongDaGuanAll", {
        {1, &M::info},
        {2, &M::xiaoguans},
    });
    return info;
}

const MessageInfo& ZevQunXiongDaGuanInfo::Info()
{
    using M = ZevQunXiongDaGuanInfo;
    static const MessageInfo info = Describe<M>("ZevQunXiongDaGuanInfo", {
        {1, &M::id},
        {2, &M::islocked},
        {3, &M::power},
        {4, &M::leaveCount},
        {5, &M::totalCount},
        {6, &M::formation},
    });
    return info;
}

const MessageInfo& ZevQunXiongXiaoGuanInfo::Info()
{
    using M = ZevQunXiongXiaoGuanInfo;
    static const MessageInfo info = Describe<M>("ZevQunXiongXiaoGuanInfo", {
        {1, &M::daguanId},
        {2, &M::id},
        {3, &M::unlockLevel},
        {4, &M::dropItems},
        {5, &M::star},
        {6, &M::fight},
    });
    return info;
}

const MessageInfo& ZevQunXiongEndPB::Info()
{
    using M = ZevQunXiongEndPB;
    static const MessageInfo info = Describe<M>("ZevQunXiongEndPB", {
        {1, &M::daguanID},
        {2, &M::xiaoguanID},
        {3, &M::isWin},
        {4, &M::activePlayerCount},
        {5, &M::killItems},
        {6, &M::duration},
    });
    return info;
}

const MessageInfo& ZevQunXiongBattleEndResp::Info()
{
    using M = ZevQunXiongBattleEndResp;
    static const MessageInfo info = Describe<M>("ZevQunXiongBattleEndResp", {
        {1, &M::battleEndResp},
        {2, &M::daGuanInfo},
        {3, &M::xiaoGuanInfo},
    });
    return info;
}

const MessageInfo& ZevQunXiongSaoDangReq::Info()
{
    using M = ZevQunXiongSaoDangReq;
    static const MessageInfo info = Describe<M>("ZevQunXiongSaoDangReq", {
        {1, &M::daguanID},
        {2, &M::xiaoguanID},
        {3, &M::count},
    });
    return info;
}

const MessageInfo& ZevGuoGuanInitInfo::Info()
{
    using M = ZevGuoGuanInitInfo;
    static const MessageInfo info = Describe<M>("ZevGuoGuanInitInfo", {
        {1, &M::normal},
        {2, &M::hard},
        {3, &M::minWuJiangLevel},
        {4, &M::todayRewarded},
        {5, &M::rewards},
        {6, &M::hardIsOpen},
        {7, &M::guoGuanReward},
    });
    return info;
}

const MessageInfo& ZevGuoGuanInfo::Info()
{
    using M = ZevGuoGuanInfo;
    static const MessageInfo info = Describe<M>("ZevGuoGuanInfo", {
        {1, &M::current},
        {2, &M::deadWuJs},
        {3, &M::guanQias},
    });
    return info;
}

const MessageInfo& ZevGuoGuanGuanQiaInfo::Info()
{
    using M = ZevGuoGuanGuanQiaInfo;
    static const MessageInfo info = Describe<M>("ZevGuoGuanGuanQiaInfo", {
        {1, &M::GuanQia},
        {2, &M::enemies},
        {3, &M::drops},
        {4, &M::fastestPlayer},
        {5, &M::lowestPlayer},
        {6, &M::debuffType},
        {7, &M::debuffPersent},
        {8, &M::conditionDesc},
    });
    return info;
}

const MessageInfo& ZevGuoGuanEnemy::Info()
{
    using M = ZevGuoGuanEnemy;
    static const MessageInfo info = Describe<M>("ZevGuoGuanEnemy", {
        {1, &M::name},
        {2, &M::totalBlood},
        {3, &M::bloodLoss},
        {4, &M::isDead},
        {5, &M::anger},
        {6, &M::maxAnger},
        {7, &M::star},
        {8, &M::breakLevel},
    });
    return info;
}

const MessageInfo& GuoGuanPlayerInfo::Info()
{
    using M = GuoGuanPlayerInfo;
    static const MessageInfo info = Describe<M>("GuoGuanPlayerInfo", {
        {1, &M::name},
        {2, &M::fight},
    });
    return info;
}

const MessageInfo& ZevGuoGuanBattleEndReq::Info()
{
    using M = ZevGuoGuanBattleEndReq;
    static const MessageInfo info = Describe<M>("ZevGuoGuanBattleEndReq", {
        {1, &M::isWin},
        {2, &M::deadWuJs},
        {3, &M::enemies},
        {4, &M::current},
        {5, &M::wuJiangs},
        {6, &M::wiseSkillIds},
    });
    return info;
}

const MessageInfo& ZevGuoGuanBattleEndResp::Info()
{
    using M = ZevGuoGuanBattleEndResp;
    static const MessageInfo info = Describe<M>("ZevGuoGuanBattleEndResp", {
        {1, &M::isWin},
        {2, &M::info},
        {3, &M::drops},
        {4, &M::playerInfo},
        {5, &M::items},
        {6, &M::guoGuanReward},
        {7, &M::rewards},
    });
    return info;
}

const MessageInfo& ResetGuoGuanGuanQiaReq::Info()
{
    using M = ResetGuoGuanGuanQiaReq;
    static const MessageInfo info = Describe<M>("ResetGuoGuanGuanQiaReq", {
        {1, &M::current},
    });
    return info;
}

const MessageInfo& ZevRewardGuoGuanResp::Info()
{
    using M = ZevRewardGuoGuanResp;
    static const MessageInfo info = Describe<M>("ZevRewardGuoGuanResp", {
        {1, &M::status},
        {2, &M::drops},
        {3, &M::playerInfo},
        {4, &M::items},
    });
    return info;
}

const MessageInfo& ZevBaZhenTuReq::Info()
{
    using M = ZevBaZhenTuReq;
    static const MessageInfo info = Describe<M>("ZevBaZhenTuReq", {
        {1, &M::layerId},
    });
    return info;
}

const MessageInfo& ZevBaZhenTuResp::Info()
{
    using M = ZevBaZhenTuResp;
    static const MessageInfo info = Describe<M>("ZevBaZhenTuResp", {
        {1, &M::isDailyFirst},
        {2, &M::baZhenTuLayers},
        {3, &M::leaveCount},
        {4, &M::totalCount},
        {5, &M::curPassedStorey},
        {6, &M::formation},
        {7, &M::price},
    });
    return info;
}

const MessageInfo& ZevBaZhenTuLayer::Info()
{
    using M = ZevBaZhenTuLayer;
    static const MessageInfo info = Describe<M>("ZevBaZhenTuLayer", {
        {1, &M::arrayInfo},
        {2, &M::layerId},
        {3, &M::status},
        {4, &M::rewards},
        {5, &M::isPassLayer},
    });
    return info;
}

const MessageInfo& ZevBaZhenTuArray::Info()
{
    using M = ZevBaZhenTuArray;
    static const MessageInfo info = Describe<M>("ZevBaZhenTuArray", {
        {1, &M::oppName},
        {2, &M::totalFight},
        {3, &M::wiseSkillDatas},
        {4, &M::formationWuJiangs},
        {5, &M::gateId},
        {6, &M::buffOrDebuffEffects},
        {7, &M::isPass},
        {8, &M::id},
        {9, &M::oppId},
        {10, &M::headTexture},
        {11, &M::bossID},
    });
    return info;
}

const MessageInfo& BaZhenTuOppWuJiang::Info()
{
    using M = BaZhenTuOppWuJiang;
    static const MessageInfo info = Describe<M>("BaZhenTuOppWuJiang", {
        {1, &M::wjName},
        {2, &M::star},
        {3, &M::level},
        {4, &M::breakLevel},
        {5, &M::isAwake},
    });
    return info;
}

const MessageInfo& BuffOrDebuffEffect::Info()
{
    using M = BuffOrDebuffEffect;
    static const MessageInfo info = Describe<M>("BuffOrDebuffEffect", {
        {1, &M::type},
        {2, &M::attributes},
    });
    return info;
}

const MessageInfo& ZevBaZhenTuBattleEndReq::Info()
{
    using M = ZevBaZhenTuBattleEndReq;
    static const MessageInfo info = Describe<M>("ZevBaZhenTuBattleEndReq", {
        {1, &M::curLayer},
        {2, &M::guanQia},
        {3, &M::isWin},
        {4, &M::killItems, field::Absent},
    });
    return info;
}

const MessageInfo& ZevBaZhenTuSaoDangReq::Info()
{
    using M = ZevBaZhenTuSaoDangReq;
    static const MessageInfo info = Describe<M>("ZevBaZhenTuSaoDangReq", {
        {1, &M::curLayer},
        {2, &M::guanQia},
    });
    return info;
}

const MessageInfo& ZevBaZhenTuRewardResp::Info()
{
    using M = ZevBaZhenTuRewardResp;
    static const MessageInfo info = Describe<M>("ZevBaZhenTuRewardResp", {
        {1, &M::rewardItems, field::Absent},
        {2, &M::playerInfo},
        {3, &M::packageItemInfos, field::Absent},
        {4, &M::infos, field::Absent},
        {5, &M::success},
    });
    return info;
}

const MessageInfo& ZevChangeGateLimitInfoResp::Info()
{
    using M = ZevChangeGateLimitInfoResp;
    static const MessageInfo info = Describe<M>("ZevChangeGateLimitInfoResp", {
        {1, &M::baZhenTuLayer},
        {2, &M::playerInfo},
        {3, &M::success},
        {4, &M::price},
    });
    return info;
}

const MessageInfo& ZevBaGuaYinYangInitResp::Info()
{
    using M = ZevBaGuaYinYangInitResp;
    static const MessageInfo info = Describe<M>("ZevBaGuaYinYangInitResp", {
        {1, &M::items},
        {2, &M::yaoshuis},
        {3, &M::maxLevel},
        {4, &M::BaGuaOverYinYangLevel},
    });
    return info;
}

const MessageInfo& ZevBaGuaItem::Info()
{
    using M = ZevBaGuaItem;
    static const MessageInfo info = Describe<M>("ZevBaGuaItem", {
        {1, &M::type},
        {2, &M::level},
        {3, &M::nextLevel},
        {4, &M::exp},
        {5, &M::needExp},
        {6, &M::addVal},
        {7, &M::nextAddVal},
    });
    return info;
}

const MessageInfo& ZevBaGuaYaoShui::Info()
{
    using M = ZevBaGuaYaoShui;
    static const MessageInfo info = Describe<M>("ZevBaGuaYaoShui", {
        {1, &M::id},
        {2, &M::exp},
        {3, &M::name},
        {4, &M::type},
    });
    return info;
}

const MessageInfo& ZevBaGuaLevelUpReq::Info()
{
    using M = ZevBaGuaLevelUpReq;
    static const MessageInfo info = Describe<M>("ZevBaGuaLevelUpReq", {
        {1, &M::id},
        {2, &M::yaoshuiName},
        {3, &M::level},
    });
    return info;
}

const MessageInfo& ZevBaGuaLevelUpResp::Info()
{
    using M = ZevBaGuaLevelUpResp;
    static const MessageInfo info = Describe<M>("ZevBaGuaLevelUpResp", {
        {1, &M::status},
        {2, &M::packageItemsInfo, field::Absent},
        {3, &M::baguaResp},
    });
    return info;
}

const MessageInfo& ShouChengEnterSceneReq::Info()
{
    using M = ShouChengEnterSceneReq;
    static const MessageInfo info = Describe<M>("ShouChengEnterSceneReq", {
        {1, &M::wujiang},
    });
    return info;
}

const MessageInfo& ShouChengwujiangInfo::Info()
{
    using M = ShouChengwujiangInfo;
    static const MessageInfo info = Describe<M>("ShouChengwujiangInfo", {
        {1, &M::nickName},
        {2, &M::Lv},
        {3, &M::ATK},
        {4, &M::HP},
        {5, &M::level1},
        {6, &M::level10},
        {7, &M::level100},
    });
    return info;
}

const MessageInfo& ShouChengPlayersInfo::Info()
{
    using M = ShouChengPlayersInfo;
    static const MessageInfo info = Describe<M>("ShouChengPlayersInfo", {
        {1, &M::rank},
        {2, &M::nickName},
        {3, &M::Guanqia},
        {4, &M::PlayerID},
    });
    return info;
}

const MessageInfo& ShouChengEnterSceneRes::Info()
{
    using M = ShouChengEnterSceneRes;
    static const MessageInfo info = Describe<M>("ShouChengEnterSceneRes", {
        {1, &M::sliver},
        {2, &M::playerRankInfo},
        {3, &M::playerCurrentRank},
        {4, &M::currentGuanQia},
        {5, &M::sliverReward},
        {6, &M::guanQiaWuJiangList},
    });
    return info;
}

const MessageInfo& ShouchengBattleEndReq::Info()
{
    using M = ShouchengBattleEndReq;
    static const MessageInfo info = Describe<M>("ShouchengBattleEndReq", {
        {1, &M::isWin},
        {2, &M::kill1},
        {3, &M::kill2},
        {4, &M::kill3},
    });
    return info;
}

const MessageInfo& ShouchengBattleEndResp::Info()
{
    using M = ShouchengBattleEndResp;
    static const MessageInfo info = Describe<M>("ShouchengBattleEndResp", {
        {1, &M::guanQiaWuJiangList},
        {2, &M::silver},
        {3, &M::zhanshaOne},
        {4, &M::zhanshaTwo},
        {5, &M::zhanshaThree},
        {6, &M::isWin},
    });
    return info;
}

const MessageInfo& XiehcengReq::Info()
{
    using M = XiehcengReq;
    static const MessageInfo info = Describe<M>("XiehcengReq", {
        {1, &M::isTrue},
    });
    return info;
}

const MessageInfo& XianRenResp::Info()
{
    using M = XianRenResp;
    static const FieldOf<M> fields[] = {
        {1, &M::timesup},
        {2, &M::startTime},
        {3, &M::endTime},
        {4, &M::checkOutTime},
        {5, &M::isunlocked},
        {6, &M::myRank},
        {7, &M::leaveCount},
        {8, &M::totalCount},
        {9, &M::formation},
        {10, &M::buffType},
        {11, &M::buffValue},
        {12, &M::attackLowerLimit},
        {13, &M::attackHigherLimit},
        {14, &M::attackMoney},
        {15, &M::lifeLowerLimit},
        {16, &M::lifeHigherLimit},
        {17, &M::lifeMoney},
        {18, &M::startTimeStr},
        {19, &M::endTimeStr},
        {20, &M::unlockLevelId},
        {21, &M::currentLevelId},
        {22, &M::unlockLevels},
    };
    static const MessageInfo info = Describe<M>("XianRenResp", fields);
    return info;
}

void XianRenResp::CopyFrom(const Ref<XianRenResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "XianRenResp"))
        return;
    timesup = sou->timesup;
    startTime = sou->startTime;
    endTime = sou->endTime;
    checkOutTime = sou->checkOutTime;
    isunlocked = sou->isunlocked;
    myRank = sou->myRank;
    leaveCount = sou->leaveCount;
    totalCount = sou->totalCount;
    CopyCloned(formation, sou->formation);
    buffType = sou->buffType;
    buffValue = sou->buffValue;
    attackLowerLimit = sou->attackLowerLimit;
    attackHigherLimit = sou->attackHigherLimit;
    attackMoney = sou->attackMoney;
    lifeLowerLimit = sou->lifeLowerLimit;
    lifeHigherLimit = sou->lifeHigherLimit;
    lifeMoney = sou->lifeMoney;
    startTimeStr = sou->startTimeStr;
    endTimeStr = sou->endTimeStr;
    unlockLevelId = sou->unlockLevelId;
    currentLevelId = sou->currentLevelId;
    unlockLevels = sou->unlockLevels;
}

const MessageInfo& XiehcengResp::Info()
{
    using M = XiehcengResp;
    static const MessageInfo info = Describe<M>("XiehcengResp", {
        {1, &M::silver},
    });
    return info;
}

void ZevHengSaoInitPB::CopyFrom(const Ref<ZevHengSaoInitPB>& pb)
{
    if (!CopySourcePresent(pb.get(), "ZevHengSaoInitPB"))
        return;
    CopyClonedIfPresent(changbanpo, pb->changbanpo);
    CopyClonedIfPresent(qixingguan, pb->qixingguan);
}

void ZevHengSaoDaGuanAll::CopyFrom(const Ref<ZevHengSaoDaGuanAll>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevHengSaoDaGuanAll"))
        return;
    CopyClonedIfPresent(info, sou->info);
    CopyCloned(xiaoguans, sou->xiaoguans);
}

void ZevHengSaoDaGuanInfo::CopyFrom(const Ref<ZevHengSaoDaGuanInfo>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevHengSaoDaGuanInfo"))
        return;
    id = sou->id;
    islocked = sou->islocked;
    leaveCount = sou->leaveCount;
    totalCount = sou->totalCount;
    CopyClonedIfPresent(formation, sou->formation);
}

void ZevHengSaoXiaoGuanInfo::CopyFrom(const Ref<ZevHengSaoXiaoGuanInfo>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevHengSaoXiaoGuanInfo"))
        return;
    daguanId = sou->daguanId;
    id = sou->id;
    unlockLevel = sou->unlockLevel;
    CopyRefilled(dropItems, sou->dropItems);
    fight = sou->fight;
    canSaoDang = sou->canSaoDang;
}

void ZevQunXiongInitPB::CopyFrom(const Ref<ZevQunXiongInitPB>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevQunXiongInitPB"))
        return;
    if (daGuans.Count() == 0)
    {
        daGuans = sou->daGuans;
        return;
    }
    if (daGuans.Count() != sou->daGuans.Count())
        return;
    for (std::size_t i = 0; i < daGuans.Count(); ++i)
    {
        if (!daGuans[i])
            daGuans[i] = MakeRef<ZevQunXiongDaGuanAll>();
        if (sou->daGuans[i] && daGuans[i] != sou->daGuans[i])
            daGuans[i]->CopyFrom(sou->daGuans[i]);
    }
}

Ref<ZevQunXiongDaGuanAll> ZevQunXiongInitPB::FindDaGuanAll(int32_t daguanID) const
{
    return FirstOf(daGuans, [&](const ZevQunXiongDaGuanAll& d) { return d.info && d.info->id == daguanID; });
}

Ref<ZevQunXiongXiaoGuanInfo> ZevQunXiongInitPB::FindXiaoGuan(int32_t daguanID, int32_t xiaoguanID) const
{
    const auto daGuan = FindDaGuanAll(daguanID);
    return daGuan ? daGuan->FindXiaoGuan(xiaoguanID) : nullptr;
}

Ref<ZevFormation> ZevQunXiongInitPB::FindFormation(int32_t daguanID) const
{
    const auto daGuan = FindDaGuanAll(daguanID);
    return daGuan ? daGuan->info->formation : nullptr;
}

void ZevQunXiongDaGuanAll::CopyFrom(const Ref<ZevQunXiongDaGuanAll>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevQunXiongDaGuanAll"))
        return;
    CopyClonedIfPresent(info, sou->info);
    CopyCloned(xiaoguans, sou->xiaoguans);
}

Ref<ZevQunXiongXiaoGuanInfo> ZevQunXiongDaGuanAll::FindXiaoGuan(int32_t xiaoguanID) const
{
    return FirstOf(xiaoguans, [&](const ZevQunXiongXiaoGuanInfo& x) { return x.id == xiaoguanID; });
}

void ZevQunXiongDaGuanInfo::CopyFrom(const Ref<ZevQunXiongDaGuanInfo>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevQunXiongDaGuanInfo"))
        return;
    id = sou->id;
    islocked = sou->islocked;
    power = sou->power;
    leaveCount = sou->leaveCount;
    totalCount = sou->totalCount;
    CopyClonedIfPresent(formation, sou->formation);
}

void ZevQunXiongXiaoGuanInfo::CopyFrom(const Ref<ZevQunXiongXiaoGuanInfo>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevQunXiongXiaoGuanInfo"))
        return;
    daguanId = sou->daguanId;
    id = sou->id;
    unlockLevel = sou->unlockLevel;
    CopyRefilled(dropItems, sou->dropItems);
    star = sou->star;
    fight = sou->fight;
}

Ref<ZevGuoGuanInfo> ZevGuoGuanInitInfo::checkGuoGuanInfo(int32_t current) const
{
    return current > 999 ? hard : normal;
}

void ZevGuoGuanInitInfo::CopyFrom(const Ref<ZevGuoGuanInitInfo>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevGuoGuanInitInfo"))
        return;
    minWuJiangLevel = sou->minWuJiangLevel;
    todayRewarded = sou->todayRewarded;
    CopyCloned(rewards, sou->rewards);
    CopyCloned(guoGuanReward, sou->guoGuanReward);
    CopyClonedIfPresent(normal, sou->normal);
    CopyClonedIfPresent(hard, sou->hard);
}

bool ZevGuoGuanInfo::IsNormal() const
{
    return current < 1000;
}

Ref<ZevGuoGuanGuanQiaInfo> ZevGuoGuanInfo::CurretGuanQianInfo() const
{
    return FirstOf(guanQias, [&](const ZevGuoGuanGuanQiaInfo& g) { return g.GuanQia == current; });
}

bool ZevGuoGuanInfo::isDead(std::string_view wuJ) const
{
    for (const auto& w : deadWuJs)
        if (w == wuJ)
            return true;
    return false;
}

void ZevGuoGuanInfo::CopyFrom(const Ref<ZevGuoGuanInfo>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevGuoGuanInfo"))
        return;
    current = sou->current;
    CopyRefilled(deadWuJs, sou->deadWuJs);
    CopyCloned(guanQias, sou->guanQias);
}

void ZevGuoGuanGuanQiaInfo::CopyFrom(const Ref<ZevGuoGuanGuanQiaInfo>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevGuoGuanGuanQiaInfo"))
        return;
    GuanQia = sou->GuanQia;
    CopyCloned(enemies, sou->enemies);
    CopyCloned(drops, sou->drops);
    fastestPlayer = sou->fastestPlayer;
    lowestPlayer = sou->lowestPlayer;
    debuffType = sou->debuffType;
    debuffPersent = sou->debuffPersent;
    conditionDesc = sou->conditionDesc;
}

void ZevGuoGuanEnemy::CopyFrom(const Ref<ZevGuoGuanEnemy>& sou)
{
    CopyEveryMember(*this, sou);
}

void ZevBaZhenTuResp::CopyFrom(const Ref<ZevBaZhenTuResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevBaZhenTuResp"))
        return;
    isDailyFirst = sou->isDailyFirst;
    CopyCloned(baZhenTuLayers, sou->baZhenTuLayers);
    leaveCount = sou->leaveCount;
    totalCount = sou->totalCount;
    curPassedStorey = sou->curPassedStorey;
    CopyClonedIfPresent(formation, sou->formation);
    price = sou->price;
}

void ZevBaZhenTuLayer::CopyFrom(const Ref<ZevBaZhenTuLayer>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevBaZhenTuLayer"))
        return;
    CopyCloned(arrayInfo, sou->arrayInfo);
    layerId = sou->layerId;
    status = sou->status;
    CopyCloned(rewards, sou->rewards);
    isPassLayer = sou->isPassLayer;
}

void ZevBaZhenTuArray::CopyFrom(const Ref<ZevBaZhenTuArray>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevBaZhenTuArray"))
        return;
    oppName = sou->oppName;
    totalFight = sou->totalFight;
    gateId = sou->gateId;
    isPass = sou->isPass;
    id = sou->id;
    oppId = sou->oppId;
    headTexture = sou->headTexture;
    CopyCloned(wiseSkillDatas, sou->wiseSkillDatas);
    CopyCloned(formationWuJiangs, sou->formationWuJiangs);
    CopyCloned(buffOrDebuffEffects, sou->buffOrDebuffEffects);
    bossID = sou->bossID;
}

void BaZhenTuOppWuJiang::CopyFrom(const Ref<BaZhenTuOppWuJiang>& sou)
{
    CopyEveryMember(*this, sou);
}

void BuffOrDebuffEffect::CopyFrom(const Ref<BuffOrDebuffEffect>& sou)
{
    CopyEveryMember(*this, sou);
}

std::optional<double> BuffOrDebuffEffect::Fraction() const
{
    if (type < static_cast<int32_t>(ZevBaZhenTuBuffType::ATTACK) ||
        type > static_cast<int32_t>(ZevBaZhenTuBuffType::CLOSE_ATTACK) || attributes.IsNullOrEmpty())
        return std::nullopt;
    const std::string_view s = attributes.view();
    double value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return value;
}

std::vector<Text> BuffOrDebuffEffect::WuJiangIds() const
{
    std::vector<Text> ids;
    if ((type != static_cast<int32_t>(ZevBaZhenTuBuffType::WUJIANG_INTENSIFY) &&
         type != static_cast<int32_t>(ZevBaZhenTuBuffType::WUJIANG_WEAK)) ||
        attributes.IsNullOrEmpty())
        return ids;
    std::string_view rest = attributes.view();
    while (true)
    {
        const auto comma = rest.find(',');
        ids.emplace_back(rest.substr(0, comma));
        if (comma == std::string_view::npos)
            break;
        rest.remove_prefix(comma + 1);
    }
    return ids;
}

void ZevBaGuaItem::CopyFrom(const Ref<ZevBaGuaItem>& sou)
{
    CopyEveryMember(*this, sou);
}

void ZevBaGuaYaoShui::CopyFrom(const Ref<ZevBaGuaYaoShui>& sou)
{
    CopyEveryMember(*this, sou);
}

namespace
{
const MessageRegistrar registrar{&ZevHengSaoInitPB::Info,
                                 &ZevHengSaoDaGuanAll::Info,
                                 &ZevHengSaoDaGuanInfo::Info,
                                 &ZevHengSaoXiaoGuanInfo::Info,
                                 &ZevHengSaoEndPB::Info,
                                 &ZevHengSaoBattleEnd::Info,
                                 &ZevHengSaoBattleEndResp::Info,
                                 &ZevHengSaoSaoDangReq::Info,
                                 &ZevHengSaoSaoDangResp::Info,
                                 &ZevHengSaoRankReq::Info,
                                 &ZevQunXiongInitPB::Info,
                                 &ZevQunXiongDaGuanAll::Info,
                                 &ZevQunXiongDaGuanInfo::Info,
                                 &ZevQunXiongXiaoGuanInfo::Info,
                                 &ZevQunXiongEndPB::Info,
                                 &ZevQunXiongBattleEndResp::Info,
                                 &ZevQunXiongSaoDangReq::Info,
                                 &ZevGuoGuanInitInfo::Info,
                                 &ZevGuoGuanInfo::Info,
                                 &ZevGuoGuanGuanQiaInfo::Info,
                                 &ZevGuoGuanEnemy::Info,
                                 &GuoGuanPlayerInfo::Info,
                                 &ZevGuoGuanBattleEndReq::Info,
                                 &ZevGuoGuanBattleEndResp::Info,
                                 &ResetGuoGuanGuanQiaReq::Info,
                                 &ZevRewardGuoGuanResp::Info,
                                 &ZevBaZhenTuReq::Info,
                                 &ZevBaZhenTuResp::Info,
                                 &ZevBaZhenTuLayer::Info,
                                 &ZevBaZhenTuArray::Info,
                                 &BaZhenTuOppWuJiang::Info,
                                 &BuffOrDebuffEffect::Info,
                                 &ZevBaZhenTuBattleEndReq::Info,
                                 &ZevBaZhenTuSaoDangReq::Info,
                                 &ZevBaZhenTuRewardResp::Info,
                                 &ZevChangeGateLimitInfoResp::Info,
                                 &ZevBaGuaYinYangInitResp::Info,
                                 &ZevBaGuaItem::Info,
                                 &ZevBaGuaYaoShui::Info,
                                 &ZevBaGuaLevelUpReq::Info,
                                 &ZevBaGuaLevelUpResp::Info,
                                 &ShouChengEnterSceneReq::Info,
                                 &ShouChengwujiangInfo::Info,
                                 &ShouChengPlayersInfo::Info,
                                 &ShouChengEnterSceneRes::Info,
                                 &ShouchengBattleEndReq::Info,
                                 &ShouchengBattleEndResp::Info,
                                 &XiehcengReq::Info,
                                 &XiehcengResp::Info,
                                 &XianRenResp::Info};
} // namespace
} // namespace zev
