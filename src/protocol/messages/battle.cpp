#include "protocol/messages/battle.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_rules.h"

#include <string>

namespace zev
{
const MessageInfo& RandomAttribute::Info()
{
    using M = RandomAttribute;
    static const MessageInfo info = Describe<M>("RandomAttribute", {
        Field(1, &M::id),
        Field(2, &M::attribute),
    });
    return info;
}

const MessageInfo& LevelInfo::Info()
{
    using M = LevelInfo;
    static const MessageInfo info = Describe<M>("LevelInfo", {
        Field(1, &M::map),
        Field(2, &M::playerWarrior),
        Field(3, &M::enemyWarrior),
        Field(4, &M::playerFlockData),
        Field(5, &M::enemyFlockData),
        Field(6, &M::randomSeed),
        Field(7, &M::mode),
        Field(8, &M::specId),
        Field(9, &M::playerWiseSkill),
        Field(10, &M::enemyWiseSkill),
        Field(11, &M::bgyyIds),
        Field(12, &M::oppBgyyIds),
    });
    return info;
}

const MessageInfo& ZevStartPVEPB::Info()
{
    using M = ZevStartPVEPB;
    static const MessageInfo info = Describe<M>("ZevStartPVEPB", {
        Field(1, &M::daguanID),
        Field(2, &M::xiaoguanID),
        Field(3, &M::wuJiangs),
        Field(4, &M::wiseSkillIds),
        Field(5, &M::bossID),
    });
    return info;
}

const MessageInfo& ZevStartPVPReq::Info()
{
    using M = ZevStartPVPReq;
    static const MessageInfo info = Describe<M>("ZevStartPVPReq", {
        Field(1, &M::oppId),
        Field(2, &M::oppName),
        Field(3, &M::wuJiangs),
        Field(4, &M::wiseskillIds),
        Field(5, &M::bossID),
    });
    return info;
}

const MessageInfo& ZevStartHengSaoReq::Info()
{
    using M = ZevStartHengSaoReq;
    static const MessageInfo info = Describe<M>("ZevStartHengSaoReq", {
        Field(1, &M::daGuanId),
        Field(2, &M::xiaoGuanId),
        Field(3, &M::wuJiangs),
        Field(4, &M::wiseSkillIds),
        Field(5, &M::bossID),
    });
    return info;
}

const MessageInfo& ZevStartQunXiongReq::Info()
{
    using M = ZevStartQunXiongReq;
    static const MessageInfo info = Describe<M>("ZevStartQunXiongReq", {
        Field(1, &M::daGuanId),
        Field(2, &M::xiaoGuanId),
        Field(3, &M::wuJiangs),
        Field(4, &M::wiseSkillIds),
        Field(5, &M::bossID),
    });
    return info;
}

const MessageInfo& ZevStartLieZhuanReq::Info()
{
    using M = ZevStartLieZhuanReq;
    static const MessageInfo info = Describe<M>("ZevStartLieZhuanReq", {
        Field(1, &M::wuJiangName),
        Field(2, &M::xiaoguanId),
        Field(3, &M::wuJiangs),
        Field(4, &M::wiseskillIds),
        Field(5, &M::bossID),
    });
    return info;
}

const MessageInfo& StartActivityPveReq::Info()
{
    using M = StartActivityPveReq;
    static const MessageInfo info = Describe<M>("StartActivityPveReq", {
        Field(1, &M::wuJiangName),
        Field(2, &M::xiaoguanId),
        Field(3, &M::wuJiangs),
        Field(4, &M::wiseskillIds),
        Field(5, &M::bossID),
    });
    return info;
}

const MessageInfo& ZevStartLimitBossReq::Info()
{
    using M = ZevStartLimitBossReq;
    static const MessageInfo info = Describe<M>("ZevStartLimitBossReq", {
        Field(1, &M::wuJiangs),
        Field(2, &M::wiseskillIds),
    });
    return info;
}

const MessageInfo& ZevStartMoWangReq::Info()
{
    using M = ZevStartMoWangReq;
    static const MessageInfo info = Describe<M>("ZevStartMoWangReq", {
        Field(1, &M::wuJiangs),
        Field(2, &M::wiseSkillIds),
        Field(3, &M::bossID),
    });
    return info;
}

const MessageInfo& ZevStartLegionBossReq::Info()
{
    using M = ZevStartLegionBossReq;
    static const MessageInfo info = Describe<M>("ZevStartLegionBossReq", {
        Field(1, &M::legionId),
        Field(2, &M::bossId),
        Field(3, &M::level),
        Field(4, &M::wuJiangs),
        Field(5, &M::wiseskillIds),
        Field(6, &M::bossID),
    });
    return info;
}

const MessageInfo& ZevStartGlobalPVEPB::Info()
{
    using M = ZevStartGlobalPVEPB;
    static const MessageInfo info = Describe<M>("ZevStartGlobalPVEPB", {
        Field(1, &M::levelID),
        Field(2, &M::activityID),
        Field(3, &M::wuJiangs),
        Field(4, &M::wiseSkillIds),
        Field(5, &M::bossID),
    });
    return info;
}

const MessageInfo& StartXianRenReq::Info()
{
    using M = StartXianRenReq;
    static const MessageInfo info = Describe<M>("StartXianRenReq", {
        Field(1, &M::levelId),
        Field(2, &M::wuJiangs),
        Field(3, &M::wiseSkillIds),
        Field(4, &M::bossID),
    });
    return info;
}

const MessageInfo& ZevTongTianBattleReq::Info()
{
    using M = ZevTongTianBattleReq;
    static const MessageInfo info = Describe<M>("ZevTongTianBattleReq", {
        Field(1, &M::wuJiangs),
        Field(2, &M::wiseSkillIds),
        Field(3, &M::bossID),
    });
    return info;
}

const MessageInfo& ZevAlwaysAttackBattleReq::Info()
{
    using M = ZevAlwaysAttackBattleReq;
    static const MessageInfo info = Describe<M>("ZevAlwaysAttackBattleReq", {
        Field(1, &M::wuJiangs),
        Field(2, &M::wiseSkillIds),
        Field(3, &M::bossID),
    });
    return info;
}

const MessageInfo& ZevBaZhenTuBattleReq::Info()
{
    using M = ZevBaZhenTuBattleReq;
    static const MessageInfo info = Describe<M>("ZevBaZhenTuBattleReq", {
        Field(1, &M::wuJiangs),
        Field(2, &M::wiseSkillIds),
    });
    return info;
}

const MessageInfo& ZveBaZhenTuFightReq::Info()
{
    using M = ZveBaZhenTuFightReq;
    static const MessageInfo info = Describe<M>("ZveBaZhenTuFightReq", {
        Field(1, &M::curLayer),
        Field(2, &M::guanQiaId),
        Field(3, &M::wuJiangs, field::Absent),
        Field(4, &M::wiseSkillIds, field::Absent),
        Field(5, &M::bossID),
    });
    return info;
}

const MessageInfo& ZevGuoGuanBattleReq::Info()
{
    using M = ZevGuoGuanBattleReq;
    static const MessageInfo info = Describe<M>("ZevGuoGuanBattleReq", {
        Field(1, &M::playerId),
        Field(2, &M::wuJiangs),
        Field(3, &M::wiseSkillIds),
        Field(4, &M::current),
        Field(5, &M::bossID),
    });
    return info;
}

const MessageInfo& ZevMeleeStartBattleReq::Info()
{
    using M = ZevMeleeStartBattleReq;
    static const MessageInfo info = Describe<M>("ZevMeleeStartBattleReq", {
        Field(1, &M::wuJiangs),
        Field(2, &M::wiseSkillIds),
        Field(3, &M::bossID),
    });
    return info;
}

const MessageInfo& ZevHuBaoBattleReq::Info()
{
    using M = ZevHuBaoBattleReq;
    static const MessageInfo info = Describe<M>("ZevHuBaoBattleReq", {
        Field(1, &M::playerId),
        Field(2, &M::wuJiangs),
        Field(3, &M::wiseSkillIds),
    });
    return info;
}

const MessageInfo& TiaozhanGuajiData::Info()
{
    using M = TiaozhanGuajiData;
    static const MessageInfo info = Describe<M>("TiaozhanGuajiData", {
        Field(1, &M::playerId),
    });
    return info;
}

const MessageInfo& TiaozhanShouchengData::Info()
{
    using M = TiaozhanShouchengData;
    static const MessageInfo info = Describe<M>("TiaozhanShouchengData", {
        Field(1, &M::playerId),
    });
    return info;
}

const MessageInfo& PVPReq::Info()
{
    using M = PVPReq;
    static const MessageInfo info = Describe<M>("PVPReq", {
        Field(1, &M::wujiangs, field::Absent),
        Field(2, &M::oppwujiangs, field::Absent),
        Field(3, &M::wiseskillids, field::Absent),
        Field(4, &M::oppwiseskillids, field::Absent),
    });
    return info;
}

const MessageInfo& WuJiangcoefficient::Info()
{
    using M = WuJiangcoefficient;
    static const MessageInfo info = Describe<M>("WuJiangcoefficient", {
        Field(1, &M::lifeCoeff),
        Field(2, &M::hurtCoeff),
        Field(3, &M::defenseCoeff),
        Field(4, &M::wuJiangStar),
        Field(5, &M::antiWei),
        Field(6, &M::antiShu),
        Field(7, &M::antiWu),
        Field(8, &M::antiQun),
        Field(9, &M::desWei),
        Field(10, &M::desShu),
        Field(11, &M::desWu),
        Field(12, &M::desQun),
        Field(13, &M::antiCritRate),
        Field(14, &M::skillLevel),
    });
    return info;
}

const MessageInfo& PVEReq::Info()
{
    using M = PVEReq;
    static const MessageInfo info = Describe<M>("PVEReq", {
        Field(1, &M::wujiangs, field::Absent),
        Field(2, &M::oppwujiangs, field::Absent),
        Field(3, &M::wiseskillids, field::Absent),
        Field(4, &M::pveInfo),
    });
    return info;
}

const MessageInfo& ZevBattleResp::Info()
{
    using M = ZevBattleResp;
    static const MessageInfo info = Describe<M>("ZevBattleResp", {
        Field(1, &M::myFormationId),
        Field(2, &M::oppFormationId),
        Field(3, &M::status),
        Field(4, &M::levelInfo),
        Field(5, &M::msg),
    });
    return info;
}

const MessageInfo& KillWuJiangItem::Info()
{
    using M = KillWuJiangItem;
    static const MessageInfo info = Describe<M>("KillWuJiangItem", {
        Field(1, &M::wuJiang),
        Field(2, &M::killCount),
    });
    return info;
}

void KillWuJiangItem::CopyFrom(const Ref<KillWuJiangItem>& sou)
{
    if (!CopySourcePresent(sou.get(), "KillWuJiangItem"))
        return;
    wuJiang = sou->wuJiang;
    killCount = sou->killCount;
}

const MessageInfo& BattleDropItem::Info()
{
    using M = BattleDropItem;
    static const MessageInfo info = Describe<M>("BattleDropItem", {
        Field(1, &M::name),
        Field(2, &M::count),
    });
    return info;
}

void BattleDropItem::CopyFrom(const Ref<BattleDropItem>& sou)
{
    if (!CopySourcePresent(sou.get(), "BattleDropItem"))
        return;
    name = sou->name;
    count = sou->count;
}

const MessageInfo& ZevBattleEndWuJiang::Info()
{
    using M = ZevBattleEndWuJiang;
    static const MessageInfo info = Describe<M>("ZevBattleEndWuJiang", {
        Field(1, &M::name),
        Field(2, &M::oldLevel),
        Field(3, &M::newLevel),
        Field(4, &M::expAdd),
        Field(5, &M::oldExpRate),
        Field(6, &M::newExpRate),
        Field(7, &M::star),
        Field(8, &M::breakLevel),
        Field(9, &M::killNum),
        Field(10, &M::addNum),
        Field(11, &M::killLevel),
        Field(12, &M::isAwake),
    });
    return info;
}

void ZevBattleEndWuJiang::CopyFrom(const Ref<ZevBattleEndWuJiang>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevBattleEndWuJiang"))
        return;
    name = sou->name;
    oldLevel = sou->oldLevel;
    newLevel = sou->newLevel;
    expAdd = sou->expAdd;
    oldExpRate = sou->oldExpRate;
    newExpRate = sou->newExpRate;
    star = sou->star;
    breakLevel = sou->breakLevel;
    killNum = sou->killNum;
    addNum = sou->addNum;
    killLevel = sou->killLevel;
    isAwake = sou->isAwake;
}

const MessageInfo& ZevBattleEndResp::Info()
{
    using M = ZevBattleEndResp;
    static const MessageInfo info = Describe<M>("ZevBattleEndResp", {
        Field(1, &M::playerExpAdd),
        Field(2, &M::moneyAdd),
        Field(3, &M::playerOldLevel),
        Field(4, &M::playerNewLevel),
        Field(5, &M::oldPlayerExpRate),
        Field(6, &M::newPlayerExpRate),
        Field(7, &M::isWin),
        Field(8, &M::wuJiangs),
        Field(9, &M::items),
        Field(10, &M::count),
        Field(11, &M::needPower),
        Field(12, &M::leaveCount),
        Field(13, &M::star),
    });
    return info;
}

const MessageInfo& ZevBattleEndRespExt::Info()
{
    using M = ZevBattleEndRespExt;
    static const MessageInfo info = Describe<M>("ZevBattleEndRespExt", {
        Field(1, &M::resp),
        Field(2, &M::playerInfo),
        Field(3, &M::formation),
        Field(4, &M::wuJiangDetails, field::Optional),
        Field(5, &M::infos, field::Optional),
        Field(6, &M::packageItems, field::Optional),
    });
    return info;
}

const MessageInfo& ZevBattleEndRespForLua::Info()
{
    using M = ZevBattleEndRespForLua;
    static const MessageInfo info = Describe<M>("ZevBattleEndRespForLua", {
        Field(1, &M::resp),
        Field(2, &M::playerInfo),
        Field(3, &M::formation),
        Field(4, &M::wuJiangDetails, field::Optional),
        Field(5, &M::infos, field::Optional),
        Field(6, &M::packageItems, field::Optional),
        Field(7, &M::wuJiangs, field::Absent),
    });
    return info;
}

const MessageInfo& ZevBattleEndPBForLua::Info()
{
    using M = ZevBattleEndPBForLua;
    static const MessageInfo info = Describe<M>("ZevBattleEndPBForLua", {
        Field(1, &M::info),
        Field(2, &M::killItems),
        Field(3, &M::duration),
    });
    return info;
}

const MessageInfo& ZevGetBattleRewardResp::Info()
{
    using M = ZevGetBattleRewardResp;
    static const MessageInfo info = Describe<M>("ZevGetBattleRewardResp", {
        Field(1, &M::success),
        Field(2, &M::playerInfo),
        Field(3, &M::infos),
        Field(4, &M::packageItems),
        Field(5, &M::rewardStatus),
    });
    return info;
}

const MessageInfo& FightRateResp::Info()
{
    using M = FightRateResp;
    static const MessageInfo info = Describe<M>("FightRateResp", {
        Field(1, &M::fightRate),
    });
    return info;
}

const MessageInfo& ZevHurtRecordItem::Info()
{
    using M = ZevHurtRecordItem;
    static const MessageInfo info = Describe<M>("ZevHurtRecordItem", {
        Field(1, &M::wuJiangName),
        Field(2, &M::hurt),
        Field(3, &M::breakLevel),
        Field(4, &M::star),
        Field(5, &M::level),
        Field(6, &M::skillTotalDams, field::Absent),
        Field(7, &M::normalDam),
        Field(8, &M::totalTreatmen),
    });
    return info;
}

const MessageInfo& ZevHurtRecord::Info()
{
    using M = ZevHurtRecord;
    static const MessageInfo info = Describe<M>("ZevHurtRecord", {
        Field(1, &M::myHurts),
        Field(2, &M::enemyHurts),
    });
    return info;
}

const MessageInfo& ZevValidationPB::Info()
{
    using M = ZevValidationPB;
    static const MessageInfo info = Describe<M>("ZevValidationPB", {
        Field(1, &M::battledID),
        Field(2, &M::passID),
        Field(3, &M::difficulty),
        Field(4, &M::bytes),
    });
    return info;
}

const MessageInfo& ZevLegionWarBattleWuJiang::Info()
{
    using M = ZevLegionWarBattleWuJiang;
    static const MessageInfo info = Describe<M>("ZevLegionWarBattleWuJiang", {
        Field(1, &M::name),
        Field(2, &M::bloodLoss),
        Field(3, &M::isDead),
        Field(4, &M::anger),
    });
    return info;
}

const MessageInfo& CountryWarPersonEventEndReq::Info()
{
    using M = CountryWarPersonEventEndReq;
    static const MessageInfo info = Describe<M>("CountryWarPersonEventEndReq", {
        Field(1, &M::isWin),
        Field(2, &M::formationName),
    });
    return info;
}

const MessageInfo& ZevEquipHorseReq::Info()
{
    using M = ZevEquipHorseReq;
    static const MessageInfo info = Describe<M>("ZevEquipHorseReq", {
        Field(1, &M::wuJiang),
        Field(2, &M::horseId),
    });
    return info;
}

const MessageInfo& ZevUnloadHorseReq::Info()
{
    using M = ZevUnloadHorseReq;
    static const MessageInfo info = Describe<M>("ZevUnloadHorseReq", {
        Field(1, &M::wuJiang),
    });
    return info;
}

const MessageInfo& ZevEquipFightSoulReq::Info()
{
    using M = ZevEquipFightSoulReq;
    static const MessageInfo info = Describe<M>("ZevEquipFightSoulReq", {
        Field(1, &M::wuJiang),
        Field(2, &M::pos),
        Field(3, &M::soulId),
    });
    return info;
}

const MessageInfo& ZevEquipFightSoulOneReq::Info()
{
    using M = ZevEquipFightSoulOneReq;
    static const MessageInfo info = Describe<M>("ZevEquipFightSoulOneReq", {
        Field(1, &M::wuJiang),
    });
    return info;
}

const MessageInfo& ZevUnloadFightSoulReq::Info()
{
    using M = ZevUnloadFightSoulReq;
    static const MessageInfo info = Describe<M>("ZevUnloadFightSoulReq", {
        Field(1, &M::wuJiang),
        Field(2, &M::pos),
    });
    return info;
}

const MessageInfo& ZevUnloadFightSoulOneReq::Info()
{
    using M = ZevUnloadFightSoulOneReq;
    static const MessageInfo info = Describe<M>("ZevUnloadFightSoulOneReq", {
        Field(1, &M::wuJiang),
    });
    return info;
}

std::string ZevLegionWarBattleWuJiang::ToString() const
{
    return name.str() + "--" + (isDead ? "True" : "False") + "--" + std::to_string(bloodLoss);
}

namespace
{
const MessageRegistrar registrar{
    &RandomAttribute::Info, &LevelInfo::Info, &ZevStartPVEPB::Info, &ZevStartPVPReq::Info, &ZevStartHengSaoReq::Info,
    &ZevStartQunXiongReq::Info, &ZevStartLieZhuanReq::Info, &StartActivityPveReq::Info, &ZevStartLimitBossReq::Info,
    &ZevStartMoWangReq::Info, &ZevStartLegionBossReq::Info, &ZevStartGlobalPVEPB::Info, &StartXianRenReq::Info,
    &ZevTongTianBattleReq::Info, &ZevAlwaysAttackBattleReq::Info, &ZevBaZhenTuBattleReq::Info,
    &ZveBaZhenTuFightReq::Info, &ZevGuoGuanBattleReq::Info, &ZevMeleeStartBattleReq::Info, &ZevHuBaoBattleReq::Info,
    &TiaozhanGuajiData::Info, &TiaozhanShouchengData::Info, &PVPReq::Info, &WuJiangcoefficient::Info, &PVEReq::Info,
    &ZevBattleResp::Info, &KillWuJiangItem::Info, &BattleDropItem::Info, &ZevBattleEndWuJiang::Info,
    &ZevBattleEndResp::Info, &ZevBattleEndRespExt::Info, &ZevBattleEndRespForLua::Info, &ZevBattleEndPBForLua::Info,
    &ZevGetBattleRewardResp::Info, &FightRateResp::Info, &ZevHurtRecordItem::Info, &ZevHurtRecord::Info,
    &ZevValidationPB::Info, &ZevLegionWarBattleWuJiang::Info, &CountryWarPersonEventEndReq::Info,
    &ZevEquipHorseReq::Info, &ZevUnloadHorseReq::Info, &ZevEquipFightSoulReq::Info, &ZevEquipFightSoulOneReq::Info,
    &ZevUnloadFightSoulReq::Info, &ZevUnloadFightSoulOneReq::Info};
} // namespace
} // namespace zev
