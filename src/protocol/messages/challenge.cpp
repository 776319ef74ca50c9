#include "protocol/messages/challenge.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/record_helpers.h"

#include <charconv>

namespace zev
{
const MessageInfo& ZevHengSaoInitPB::Info()
{
    using M = ZevHengSaoInitPB;
    static const MessageInfo info = Describe<M>("ZevHengSaoInitPB", {
        Field(1, &M::changbanpo),
        Field(2, &M::qixingguan),
    });
    return info;
}

const MessageInfo& ZevHengSaoDaGuanAll::Info()
{
    using M = ZevHengSaoDaGuanAll;
    static const MessageInfo info = Describe<M>("ZevHengSaoDaGuanAll", {
        Field(1, &M::info),
        Field(2, &M::xiaoguans),
    });
    return info;
}

const MessageInfo& ZevHengSaoDaGuanInfo::Info()
{
    using M = ZevHengSaoDaGuanInfo;
    static const MessageInfo info = Describe<M>("ZevHengSaoDaGuanInfo", {
        Field(1, &M::id),
        Field(2, &M::islocked),
        Field(3, &M::leaveCount),
        Field(4, &M::totalCount),
        Field(5, &M::formation),
    });
    return info;
}

const MessageInfo& ZevHengSaoXiaoGuanInfo::Info()
{
    using M = ZevHengSaoXiaoGuanInfo;
    static const MessageInfo info = Describe<M>("ZevHengSaoXiaoGuanInfo", {
        Field(1, &M::daguanId),
        Field(2, &M::id),
        Field(3, &M::unlockLevel),
        Field(4, &M::dropItems),
        Field(5, &M::fight),
        Field(6, &M::canSaoDang),
    });
    return info;
}

const MessageInfo& ZevHengSaoEndPB::Info()
{
    using M = ZevHengSaoEndPB;
    static const MessageInfo info = Describe<M>("ZevHengSaoEndPB", {
        Field(1, &M::daguanID),
        Field(2, &M::xiaoguanID),
        Field(3, &M::killCount),
    });
    return info;
}

const MessageInfo& ZevHengSaoBattleEnd::Info()
{
    using M = ZevHengSaoBattleEnd;
    static const MessageInfo info = Describe<M>("ZevHengSaoBattleEnd", {
        Field(1, &M::killCount),
        Field(4, &M::rank),
    });
    return info;
}

const MessageInfo& ZevHengSaoBattleEndResp::Info()
{
    using M = ZevHengSaoBattleEndResp;
    static const MessageInfo info = Describe<M>("ZevHengSaoBattleEndResp", {
        Field(1, &M::playerInfo),
        Field(2, &M::daGuanInfo),
        Field(3, &M::xiaoGuanInfo),
        Field(4, &M::packageItems),
        Field(5, &M::wuJiangDetails),
        Field(6, &M::battleEnd),
    });
    return info;
}

const MessageInfo& ZevHengSaoSaoDangReq::Info()
{
    using M = ZevHengSaoSaoDangReq;
    static const MessageInfo info = Describe<M>("ZevHengSaoSaoDangReq", {
        Field(1, &M::daguanId),
        Field(2, &M::xiaoguanId),
        Field(3, &M::count),
    });
    return info;
}

const MessageInfo& ZevHengSaoSaoDangResp::Info()
{
    using M = ZevHengSaoSaoDangResp;
    static const MessageInfo info = Describe<M>("ZevHengSaoSaoDangResp", {
        Field(1, &M::daGuanInfo),
        Field(2, &M::xiaoGuanInfo),
    });
    return info;
}

const MessageInfo& ZevHengSaoRankReq::Info()
{
    using M = ZevHengSaoRankReq;
    static const MessageInfo info = Describe<M>("ZevHengSaoRankReq", {
        Field(1, &M::count),
        Field(2, &M::daguanId),
        Field(3, &M::xiaoguanId),
    });
    return info;
}

const MessageInfo& ZevQunXiongInitPB::Info()
{
    using M = ZevQunXiongInitPB;
    static const MessageInfo info = Describe<M>("ZevQunXiongInitPB", {
        Field(1, &M::daGuans),
    });
    return info;
}

const MessageInfo& ZevQunXiongDaGuanAll::Info()
{
    using M = ZevQunXiongDaGuanAll;
    static const MessageInfo info = Describe<M>("ZevQunXiongDaGuanAll", {
        Field(1, &M::info),
        Field(2, &M::xiaoguans),
    });
    return info;
}

const MessageInfo& ZevQunXiongDaGuanInfo::Info()
{
    using M = ZevQunXiongDaGuanInfo;
    static const MessageInfo info = Describe<M>("ZevQunXiongDaGuanInfo", {
        Field(1, &M::id),
        Field(2, &M::islocked),
        Field(3, &M::power),
        Field(4, &M::leaveCount),
        Field(5, &M::totalCount),
        Field(6, &M::formation),
    });
    return info;
}

const MessageInfo& ZevQunXiongXiaoGuanInfo::Info()
{
    using M = ZevQunXiongXiaoGuanInfo;
    static const MessageInfo info = Describe<M>("ZevQunXiongXiaoGuanInfo", {
        Field(1, &M::daguanId),
        Field(2, &M::id),
        Field(3, &M::unlockLevel),
        Field(4, &M::dropItems),
        Field(5, &M::star),
        Field(6, &M::fight),
    });
    return info;
}

const MessageInfo& ZevQunXiongEndPB::Info()
{
    using M = ZevQunXiongEndPB;
    static const MessageInfo info = Describe<M>("ZevQunXiongEndPB", {
        Field(1, &M::daguanID),
        Field(2, &M::xiaoguanID),
        Field(3, &M::isWin),
        Field(4, &M::activePlayerCount),
        Field(6, &M::duration),
    });
    return info;
}

const MessageInfo& ZevQunXiongBattleEndResp::Info()
{
    using M = ZevQunXiongBattleEndResp;
    static const MessageInfo info = Describe<M>("ZevQunXiongBattleEndResp", {
        Field(2, &M::daGuanInfo),
        Field(3, &M::xiaoGuanInfo),
    });
    return info;
}

const MessageInfo& ZevQunXiongSaoDangReq::Info()
{
    using M = ZevQunXiongSaoDangReq;
    static const MessageInfo info = Describe<M>("ZevQunXiongSaoDangReq", {
        Field(1, &M::daguanID),
        Field(2, &M::xiaoguanID),
        Field(3, &M::count),
    });
    return info;
}

const MessageInfo& ZevGuoGuanInitInfo::Info()
{
    using M = ZevGuoGuanInitInfo;
    static const MessageInfo info = Describe<M>("ZevGuoGuanInitInfo", {
        Field(1, &M::normal),
        Field(2, &M::hard),
        Field(3, &M::minWuJiangLevel),
        Field(4, &M::todayRewarded),
        Field(5, &M::rewards),
        Field(6, &M::hardIsOpen),
        Field(7, &M::guoGuanReward),
    });
    return info;
}

const MessageInfo& ZevGuoGuanInfo::Info()
{
    using M = ZevGuoGuanInfo;
    static const MessageInfo info = Describe<M>("ZevGuoGuanInfo", {
        Field(1, &M::current),
        Field(2, &M::deadWuJs),
        Field(3, &M::guanQias),
    });
    return info;
}

const MessageInfo& ZevGuoGuanGuanQiaInfo::Info()
{
    using M = ZevGuoGuanGuanQiaInfo;
    static const MessageInfo info = Describe<M>("ZevGuoGuanGuanQiaInfo", {
        Field(1, &M::GuanQia),
        Field(2, &M::enemies),
        Field(3, &M::drops),
        Field(4, &M::fastestPlayer),
        Field(5, &M::lowestPlayer),
        Field(6, &M::debuffType),
        Field(7, &M::debuffPersent),
        Field(8, &M::conditionDesc),
    });
    return info;
}

const MessageInfo& ZevGuoGuanEnemy::Info()
{
    using M = ZevGuoGuanEnemy;
    static const MessageInfo info = Describe<M>("ZevGuoGuanEnemy", {
        Field(1, &M::name),
        Field(2, &M::totalBlood),
        Field(3, &M::bloodLoss),
        Field(4, &M::isDead),
        Field(5, &M::anger),
        Field(6, &M::maxAnger),
        Field(7, &M::star),
        Field(8, &M::breakLevel),
    });
    return info;
}

const MessageInfo& GuoGuanPlayerInfo::Info()
{
    using M = GuoGuanPlayerInfo;
    static const MessageInfo info = Describe<M>("GuoGuanPlayerInfo", {
        Field(1, &M::name),
        Field(2, &M::fight),
    });
    return info;
}

const MessageInfo& ZevGuoGuanBattleEndReq::Info()
{
    using M = ZevGuoGuanBattleEndReq;
    static const MessageInfo info = Describe<M>("ZevGuoGuanBattleEndReq", {
        Field(1, &M::isWin),
        Field(2, &M::deadWuJs),
        Field(3, &M::enemies),
        Field(4, &M::current),
        Field(5, &M::wuJiangs),
        Field(6, &M::wiseSkillIds),
    });
    return info;
}

const MessageInfo& ZevGuoGuanBattleEndResp::Info()
{
    using M = ZevGuoGuanBattleEndResp;
    static const MessageInfo info = Describe<M>("ZevGuoGuanBattleEndResp", {
        Field(1, &M::isWin),
        Field(2, &M::info),
        Field(3, &M::drops),
        Field(4, &M::playerInfo),
        Field(5, &M::items),
        Field(6, &M::guoGuanReward),
        Field(7, &M::rewards),
    });
    return info;
}

const MessageInfo& ResetGuoGuanGuanQiaReq::Info()
{
    using M = ResetGuoGuanGuanQiaReq;
    static const MessageInfo info = Describe<M>("ResetGuoGuanGuanQiaReq", {
        Field(1, &M::current),
    });
    return info;
}

const MessageInfo& ZevRewardGuoGuanResp::Info()
{
    using M = ZevRewardGuoGuanResp;
    static const MessageInfo info = Describe<M>("ZevRewardGuoGuanResp", {
        Field(1, &M::status),
        Field(2, &M::drops),
        Field(3, &M::playerInfo),
        Field(4, &M::items),
    });
    return info;
}

const MessageInfo& ZevBaZhenTuReq::Info()
{
    using M = ZevBaZhenTuReq;
    static const MessageInfo info = Describe<M>("ZevBaZhenTuReq", {
        Field(1, &M::layerId),
    });
    return info;
}

const MessageInfo& ZevBaZhenTuResp::Info()
{
    using M = ZevBaZhenTuResp;
    static const MessageInfo info = Describe<M>("ZevBaZhenTuResp", {
        Field(1, &M::isDailyFirst),
        Field(2, &M::baZhenTuLayers),
        Field(3, &M::leaveCount),
        Field(4, &M::totalCount),
        Field(5, &M::curPassedStorey),
        Field(6, &M::formation),
        Field(7, &M::price),
    });
    return info;
}

const MessageInfo& ZevBaZhenTuLayer::Info()
{
    using M = ZevBaZhenTuLayer;
    static const MessageInfo info = Describe<M>("ZevBaZhenTuLayer", {
        Field(1, &M::arrayInfo),
        Field(2, &M::layerId),
        Field(3, &M::status),
        Field(4, &M::rewards),
        Field(5, &M::isPassLayer),
    });
    return info;
}

const MessageInfo& ZevBaZhenTuArray::Info()
{
    using M = ZevBaZhenTuArray;
    static const MessageInfo info = Describe<M>("ZevBaZhenTuArray", {
        Field(1, &M::oppName),
        Field(2, &M::totalFight),
        Field(3, &M::wiseSkillDatas),
        Field(4, &M::formationWuJiangs),
        Field(5, &M::gateId),
        Field(6, &M::buffOrDebuffEffects),
        Field(7, &M::isPass),
        Field(8, &M::id),
        Field(9, &M::oppId),
        Field(10, &M::headTexture),
        Field(11, &M::bossID),
    });
    return info;
}

const MessageInfo& BaZhenTuOppWuJiang::Info()
{
    using M = BaZhenTuOppWuJiang;
    static const MessageInfo info = Describe<M>("BaZhenTuOppWuJiang", {
        Field(1, &M::wjName),
        Field(2, &M::star),
        Field(3, &M::level),
        Field(4, &M::breakLevel),
        Field(5, &M::isAwake),
    });
    return info;
}

const MessageInfo& BuffOrDebuffEffect::Info()
{
    using M = BuffOrDebuffEffect;
    static const MessageInfo info = Describe<M>("BuffOrDebuffEffect", {
        Field(1, &M::type),
        Field(2, &M::attributes),
    });
    return info;
}

const MessageInfo& ZevBaZhenTuBattleEndReq::Info()
{
    using M = ZevBaZhenTuBattleEndReq;
    static const MessageInfo info = Describe<M>("ZevBaZhenTuBattleEndReq", {
        Field(1, &M::curLayer),
        Field(2, &M::guanQia),
        Field(3, &M::isWin),
    });
    return info;
}

const MessageInfo& ZevBaZhenTuSaoDangReq::Info()
{
    using M = ZevBaZhenTuSaoDangReq;
    static const MessageInfo info = Describe<M>("ZevBaZhenTuSaoDangReq", {
        Field(1, &M::curLayer),
        Field(2, &M::guanQia),
    });
    return info;
}

const MessageInfo& ZevBaZhenTuRewardResp::Info()
{
    using M = ZevBaZhenTuRewardResp;
    static const MessageInfo info = Describe<M>("ZevBaZhenTuRewardResp", {
        Field(1, &M::rewardItems, field::Absent),
        Field(2, &M::playerInfo),
        Field(3, &M::packageItemInfos, field::Absent),
        Field(4, &M::infos, field::Absent),
        Field(5, &M::success),
    });
    return info;
}

const MessageInfo& ZevChangeGateLimitInfoResp::Info()
{
    using M = ZevChangeGateLimitInfoResp;
    static const MessageInfo info = Describe<M>("ZevChangeGateLimitInfoResp", {
        Field(1, &M::baZhenTuLayer),
        Field(2, &M::playerInfo),
        Field(3, &M::success),
        Field(4, &M::price),
    });
    return info;
}

const MessageInfo& ZevBaGuaYinYangInitResp::Info()
{
    using M = ZevBaGuaYinYangInitResp;
    static const MessageInfo info = Describe<M>("ZevBaGuaYinYangInitResp", {
        Field(1, &M::items),
        Field(2, &M::yaoshuis),
        Field(3, &M::maxLevel),
        Field(4, &M::BaGuaOverYinYangLevel),
    });
    return info;
}

const MessageInfo& ZevBaGuaItem::Info()
{
    using M = ZevBaGuaItem;
    static const MessageInfo info = Describe<M>("ZevBaGuaItem", {
        Field(1, &M::type),
        Field(2, &M::level),
        Field(3, &M::nextLevel),
        Field(4, &M::exp),
        Field(5, &M::needExp),
        Field(6, &M::addVal),
        Field(7, &M::nextAddVal),
    });
    return info;
}

const MessageInfo& ZevBaGuaYaoShui::Info()
{
    using M = ZevBaGuaYaoShui;
    static const MessageInfo info = Describe<M>("ZevBaGuaYaoShui", {
        Field(1, &M::id),
        Field(2, &M::exp),
        Field(3, &M::name),
        Field(4, &M::type),
    });
    return info;
}

const MessageInfo& ZevBaGuaLevelUpReq::Info()
{
    using M = ZevBaGuaLevelUpReq;
    static const MessageInfo info = Describe<M>("ZevBaGuaLevelUpReq", {
        Field(1, &M::id),
        Field(2, &M::yaoshuiName),
        Field(3, &M::level),
    });
    return info;
}

const MessageInfo& ZevBaGuaLevelUpResp::Info()
{
    using M = ZevBaGuaLevelUpResp;
    static const MessageInfo info = Describe<M>("ZevBaGuaLevelUpResp", {
        Field(1, &M::status),
        Field(2, &M::packageItemsInfo, field::Absent),
        Field(3, &M::baguaResp),
    });
    return info;
}

const MessageInfo& ShouChengEnterSceneReq::Info()
{
    using M = ShouChengEnterSceneReq;
    static const MessageInfo info = Describe<M>("ShouChengEnterSceneReq", {
        Field(1, &M::wujiang),
    });
    return info;
}

const MessageInfo& ShouChengwujiangInfo::Info()
{
    using M = ShouChengwujiangInfo;
    static const MessageInfo info = Describe<M>("ShouChengwujiangInfo", {
        Field(1, &M::nickName),
        Field(2, &M::Lv),
        Field(3, &M::ATK),
        Field(4, &M::HP),
        Field(5, &M::level1),
        Field(6, &M::level10),
        Field(7, &M::level100),
    });
    return info;
}

const MessageInfo& ShouChengPlayersInfo::Info()
{
    using M = ShouChengPlayersInfo;
    static const MessageInfo info = Describe<M>("ShouChengPlayersInfo", {
        Field(1, &M::rank),
        Field(2, &M::nickName),
        Field(3, &M::Guanqia),
        Field(4, &M::PlayerID),
    });
    return info;
}

const MessageInfo& ShouChengEnterSceneRes::Info()
{
    using M = ShouChengEnterSceneRes;
    static const MessageInfo info = Describe<M>("ShouChengEnterSceneRes", {
        Field(1, &M::sliver),
        Field(2, &M::playerRankInfo),
        Field(3, &M::playerCurrentRank),
        Field(4, &M::currentGuanQia),
        Field(5, &M::sliverReward),
        Field(6, &M::guanQiaWuJiangList),
    });
    return info;
}

const MessageInfo& ShouchengBattleEndReq::Info()
{
    using M = ShouchengBattleEndReq;
    static const MessageInfo info = Describe<M>("ShouchengBattleEndReq", {
        Field(1, &M::isWin),
        Field(2, &M::kill1),
        Field(3, &M::kill2),
        Field(4, &M::kill3),
    });
    return info;
}

const MessageInfo& ShouchengBattleEndResp::Info()
{
    using M = ShouchengBattleEndResp;
    static const MessageInfo info = Describe<M>("ShouchengBattleEndResp", {
        Field(1, &M::guanQiaWuJiangList),
        Field(2, &M::silver),
        Field(3, &M::zhanshaOne),
        Field(4, &M::zhanshaTwo),
        Field(5, &M::zhanshaThree),
        Field(6, &M::isWin),
    });
    return info;
}

const MessageInfo& XiehcengReq::Info()
{
    using M = XiehcengReq;
    static const MessageInfo info = Describe<M>("XiehcengReq", {
        Field(1, &M::isTrue),
    });
    return info;
}

const MessageInfo& XiehcengResp::Info()
{
    using M = XiehcengResp;
    static const MessageInfo info = Describe<M>("XiehcengResp", {
        Field(1, &M::silver),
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
    if (!CopySourcePresent(sou.get(), "ZevGuoGuanEnemy"))
        return;
    name = sou->name;
    totalBlood = sou->totalBlood;
    bloodLoss = sou->bloodLoss;
    isDead = sou->isDead;
    anger = sou->anger;
    maxAnger = sou->maxAnger;
    star = sou->star;
    breakLevel = sou->breakLevel;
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
    if (!CopySourcePresent(sou.get(), "BaZhenTuOppWuJiang"))
        return;
    wjName = sou->wjName;
    star = sou->star;
    level = sou->level;
    breakLevel = sou->breakLevel;
    isAwake = sou->isAwake;
}

void BuffOrDebuffEffect::CopyFrom(const Ref<BuffOrDebuffEffect>& sou)
{
    if (!CopySourcePresent(sou.get(), "BuffOrDebuffEffect"))
        return;
    type = sou->type;
    attributes = sou->attributes;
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
    if (!CopySourcePresent(sou.get(), "ZevBaGuaItem"))
        return;
    type = sou->type;
    level = sou->level;
    nextLevel = sou->nextLevel;
    exp = sou->exp;
    needExp = sou->needExp;
    addVal = sou->addVal;
    nextAddVal = sou->nextAddVal;
}

void ZevBaGuaYaoShui::CopyFrom(const Ref<ZevBaGuaYaoShui>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevBaGuaYaoShui"))
        return;
    id = sou->id;
    exp = sou->exp;
    name = sou->name;
    type = sou->type;
}

namespace
{
const MessageRegistrar registrar{
    &ZevHengSaoInitPB::Info,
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
    &XiehcengResp::Info};
} // namespace
} // namespace zev
