#include "protocol/messages/battle.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_every.h"
#include "protocol/messages/copy_rules.h"

#include <string>

namespace zev
{
const MessageInfo& RandomAttribute::Info()
{
    using M = RandomAttribute;
    static const MessageInfo info = Describe<M>("RandomAttribute", {
        {1, &M::id},
        {2, &M::attribute},
    });
    return info;
}

const MessageInfo& LevelInfo::Info()
{
    using M = LevelInfo;
    static const MessageInfo info = Describe<M>("LevelInfo", {
        {1, &M::map},
        {2, &M::playerWarrior},
        {3, &M::enemyWarrior},
        {4, &M::playerFlockData},
        {5, &M::enemyFlockData},
        {6, &M::randomSeed},
        {7, &M::mode},
        {8, &M::specId},
        {9, &M::playerWiseSkill},
        {10, &M::enemyWiseSkill},
        {11, &M::bgyyIds},
        {12, &M::oppBgyyIds},
    });
    return info;
}

const MessageInfo& ZevStartPVEPB::Info()
{
    using M = ZevStartPVEPB;
    static const MessageInfo info = Describe<M>("ZevStartPVEPB", {
        {1, &M::daguanID},
        {2, &M::xiaoguanID},
        {3, &M::wuJiangs},
        {4, &M::wiseSkillIds},
        {5, &M::bossID},
    });
    return info;
}

const MessageInfo& ZevStartPVPReq::Info()
{
    using M = ZevStartPVPReq;
    static const MessageInfo info = Describe<M>("ZevStartPVPReq", {
        {1, &M::oppId},
        {2, &M::oppName},
        {3, &M::wuJiangs},
        {4, &M::wiseskillIds},
        {5, &M::bossID},
    });
    return info;
}

const MessageInfo& ZevStartHengSaoReq::Info()
{
    using M = ZevStartHengSaoReq;
    static const MessageInfo info = Describe<M>("ZevStartHengSaoReq", {
        {1, &M::daGuanId},
        {2, &M::xiaoGuanId},
        {3, &M::wuJiangs},
        {4, &M::wiseSkillIds},
        {5, &M::bossID},
    });
    return info;
}

const MessageInfo& ZevStartQunXiongReq::Info()
{
    using M = ZevStartQunXiongReq;
    static const MessageInfo info = Describe<M>("ZevStartQunXiongReq", {
        {1, &M::daGuanId},
        {2, &M::xiaoGuanId},
        {3, &M::wuJiangs},
        {4, &M::wiseSkillIds},
        {5, &M::bossID},
    });
    return info;
}

const MessageInfo& ZevStartLieZhuanReq::Info()
{
    using M = ZevStartLieZhuanReq;
    static const MessageInfo info = Describe<M>("ZevStartLieZhuanReq", {
        {1, &M::wuJiangName},
        {2, &M::xiaoguanId},
        {3, &M::wuJiangs},
        {4, &M::wiseskillIds},
        {5, &M::bossID},
    });
    return info;
}

const MessageInfo& StartActivityPveReq::Info()
{
    using M = StartActivityPveReq;
    static const MessageInfo info = Describe<M>("StartActivityPveReq", {
        {1, &M::wuJiangName},
        {2, &M::xiaoguanId},
        {3, &M::wuJiangs},
        {4, &M::wiseskillIds},
        {5, &M::bossID},
    });
    return info;
}

const MessageInfo& ZevStartLimitBossReq::Info()
{
    using M = ZevStartLimitBossReq;
    static const MessageInfo info = Describe<M>("ZevStartLimitBossReq", {
        {1, &M::wuJiangs},
        {2, &M::wiseskillIds},
    });
    return info;
}

const MessageInfo& ZevStartMoWangReq::Info()
{
    using M = ZevStartMoWangReq;
    static const MessageInfo info = Describe<M>("ZevStartMoWangReq", {
        {1, &M::wuJiangs},
        {2, &M::wiseSkillIds},
        {3, &M::bossID},
    });
    return info;
}

const MessageInfo& ZevStartLegionBossReq::Info()
{
    using M = ZevStartLegionBossReq;
    static const MessageInfo info = Describe<M>("ZevStartLegionBossReq", {
        {1, &M::legionId},
        {2, &M::bossId},
        {3, &M::level},
        {4, &M::wuJiangs},
        {5, &M::wiseskillIds},
        {6, &M::bossID},
    });
    return info;
}

const MessageInfo& ZevStartGlobalPVEPB::Info()
{
    using M = ZevStartGlobalPVEPB;
    static const MessageInfo info = Describe<M>("ZevStartGlobalPVEPB", {
        {1, &M::levelID},
        {2, &M::activityID},
        {3, &M::wuJiangs},
        {4, &M::wiseSkillIds},
        {5, &M::bossID},
    });
    return info;
}

const MessageInfo& StartXianRenReq::Info()
{
    using M = StartXianRenReq;
    static const MessageInfo info = Describe<M>("StartXianRenReq", {
        {1, &M::levelId},
        {2, &M::wuJiangs},
        {3, &M::wiseSkillIds},
        {4, &M::bossID},
    });
    return info;
}

const MessageInfo& ZevTongTianBattleReq::Info()
{
    using M = ZevTongTianBattleReq;
    static const MessageInfo info = Describe<M>("ZevTongTianBattleReq", {
        {1, &M::wuJiangs},
        {2, &M::wiseSkillIds},
        {3, &M::bossID},
    });
    return info;
}

const MessageInfo& ZevAlwaysAttackBattleReq::Info()
{
    using M = ZevAlwaysAttackBattleReq;
    static const MessageInfo info = Describe<M>("ZevAlwaysAttackBattleReq", {
        {1, &M::wuJiangs},
        {2, &M::wiseSkillIds},
        {3, &M::bossID},
    });
    return info;
}

const MessageInfo& ZevBaZhenTuBattleReq::Info()
{
    using M = ZevBaZhenTuBattleReq;
    static const MessageInfo info = Describe<M>("ZevBaZhenTuBattleReq", {
        {1, &M::wuJiangs},
        {2, &M::wiseSkillIds},
    });
    return info;
}

const MessageInfo& ZveBaZhenTuFightReq::Info()
{
    using M = ZveBaZhenTuFightReq;
    static const MessageInfo info = Describe<M>("ZveBaZhenTuFightReq", {
        {1, &M::curLayer},
        {2, &M::guanQiaId},
        {3, &M::wuJiangs, field::Absent},
        {4, &M::wiseSkillIds, field::Absent},
        {5, &M::bossID},
    });
    return info;
}

const MessageInfo& ZevGuoGuanBattleReq::Info()
{
    using M = ZevGuoGuanBattleReq;
    static const MessageInfo info = Describe<M>("ZevGuoGuanBattleReq", {
        {1, &M::playerId},
        {2, &M::wuJiangs},
        {3, &M::wiseSkillIds},
        {4, &M::current},
        {5, &M::bossID},
    });
    return info;
}

const MessageInfo& ZevMeleeStartBattleReq::Info()
{
    using M = ZevMeleeStartBattleReq;
    static const MessageInfo info = Describe<M>("ZevMeleeStartBattleReq", {
        {1, &M::wuJiangs},
        {2, &M::wiseSkillIds},
        {3, &M::bossID},
    });
    return info;
}

const MessageInfo& ZevHuBaoBattleReq::Info()
{
    using M = ZevHuBaoBattleReq;
    static const MessageInfo info = Describe<M>("ZevHuBaoBattleReq", {
        {1, &M::playerId},
        {2, &M::wuJiangs},
        {3, &M::wiseSkillIds},
    });
    return info;
}

const MessageInfo& TiaozhanGuajiData::Info()
{
    using M = TiaozhanGuajiData;
    static const MessageInfo info = Describe<M>("TiaozhanGuajiData", {
        {1, &M::playerId},
    });
    return info;
}

const MessageInfo& TiaozhanShouchengData::Info()
{
    using M = TiaozhanShouchengData;
    static const MessageInfo info = Describe<M>("TiaozhanShouchengData", {
        {1, &M::playerId},
    });
    return info;
}

const MessageInfo& PVPReq::Info()
{
    using M = PVPReq;
    static const MessageInfo info = Describe<M>("PVPReq", {
        {1, &M::wujiangs, field::Absent},
        {2, &M::oppwujiangs, field::Absent},
        {3, &M::wiseskillids, field::Absent},
        {4, &M::oppwiseskillids, field::Absent},
    });
    return info;
}

const MessageInfo& WuJiangcoefficient::Info()
{
    using M = WuJiangcoefficient;
    static const MessageInfo info = Describe<M>("WuJiangcoefficient", {
        {1, &M::lifeCoeff},
        {2, &M::hurtCoeff},
        {3, &M::defenseCoeff},
        {4, &M::wuJiangStar},
        {5, &M::antiWei},
        {6, &M::antiShu},
        {7, &M::antiWu},
        {8, &M::antiQun},
        {9, &M::desWei},
        {10, &M::desShu},
        {11, &M::desWu},
        {12, &M::desQun},
        {13, &M::antiCritRate},
        {14, &M::skillLevel},
    });
    return info;
}

const MessageInfo& PVEReq::Info()
{
    using M = PVEReq;
    static const MessageInfo info = Describe<M>("PVEReq", {
        {1, &M::wujiangs, field::Absent},
        {2, &M::oppwujiangs, field::Absent},
        {3, &M::wiseskillids, field::Absent},
        {4, &M::pveInfo},
    });
    return info;
}

const MessageInfo& ZevBattleResp::Info()
{
    using M = ZevBattleResp;
    static const MessageInfo info = Describe<M>("ZevBattleResp", {
        {1, &M::myFormationId},
        {2, &M::oppFormationId},
        {3, &M::status},
        {4, &M::levelInfo},
        {5, &M::msg},
    });
    return info;
}

const MessageInfo& KillWuJiangItem::Info()
{
    using M = KillWuJiangItem;
    static const MessageInfo info = Describe<M>("KillWuJiangItem", {
        {1, &M::wuJiang},
        {2, &M::killCount},
    });
    return info;
}

void KillWuJiangItem::CopyFrom(const Ref<KillWuJiangItem>& sou)
{
    CopyEveryMember(*this, sou);
}

const MessageInfo& BattleDropItem::Info()
{
    using M = BattleDropItem;
    static const MessageInfo info = Describe<M>("BattleDropItem", {
        {1, &M::name},
        {2, &M::count},
    });
    return info;
}

void BattleDropItem::CopyFrom(const Ref<BattleDropItem>& sou)
{
    CopyEveryMember(*this, sou);
}

const MessageInfo& ZevBattleEndWuJiang::Info()
{
    using M = ZevBattleEndWuJiang;
    static const MessageInfo info = Describe<M>("ZevBattleEndWuJiang", {
        {1, &M::name},
        {2, &M::oldLevel},
        {3, &M::newLevel},
        {4, &M::expAdd},
        {5, &M::oldExpRate},
        {6, &M::newExpRate},
        {7, &M::star},
        {8, &M::breakLevel},
        {9, &M::killNum},
        {10, &M::addNum},
        {11, &M::killLevel},
        {12, &M::isAwake},
    });
    return info;
}

void ZevBattleEndWuJiang::CopyFrom(const Ref<ZevBattleEndWuJiang>& sou)
{
    CopyEveryMember(*this, sou);
}

const MessageInfo& ZevBattleEndResp::Info()
{
    using M = ZevBattleEndResp;
    static const MessageInfo info = Describe<M>("ZevBattleEndResp", {
        {1, &M::playerExpAdd},
        {2, &M::moneyAdd},
        {3, &M::playerOldLevel},
        {4, &M::playerNewLevel},
        {5, &M::oldPlayerExpRate},
        {6, &M::newPlayerExpRate},
        {7, &M::isWin},
        {8, &M::wuJiangs},
        {9, &M::items},
        {10, &M::count},
        {11, &M::needPower},
        {12, &M::leaveCount},
        {13, &M::star},
    });
    return info;
}

const MessageInfo& ZevBattleEndRespExt::Info()
{
    using M = ZevBattleEndRespExt;
    static const MessageInfo info = Describe<M>("ZevBattleEndRespExt", {
        {1, &M::resp},
        {2, &M::playerInfo},
        {3, &M::formation},
        {4, &M::wuJiangDetails, field::Optional},
        {5, &M::infos, field::Optional},
        {6, &M::packageItems, field::Optional},
    });
    return info;
}

const MessageInfo& ZevBattleEndRespForLua::Info()
{
    using M = ZevBattleEndRespForLua;
    static const MessageInfo info = Describe<M>("ZevBattleEndRespForLua", {
        {1, &M::resp},
        {2, &M::playerInfo},
        {3, &M::formation},
        {4, &M::wuJiangDetails, field::Optional},
        {5, &M::infos, field::Optional},
        {6, &M::packageItems, field::Optional},
        {7, &M::wuJiangs, field::Absent},
    });
    return info;
}

const MessageInfo& ZevBattleEndPBForLua::Info()
{
    using M = ZevBattleEndPBForLua;
    static const MessageInfo info = Describe<M>("ZevBattleEndPBForLua", {
        {1, &M::info},
        {2, &M::killItems},
        {3, &M::duration},
    });
    return info;
}

const MessageInfo& ZevGetBattleRewardResp::Info()
{
    using M = ZevGetBattleRewardResp;
    static const MessageInfo info = Describe<M>("ZevGetBattleRewardResp", {
        {1, &M::success},
        {2, &M::playerInfo},
        {3, &M::infos},
        {4, &M::packageItems},
        {5, &M::rewardStatus},
    });
    return info;
}

const MessageInfo& FightRateResp::Info()
{
    using M = FightRateResp;
    static const MessageInfo info = Describe<M>("FightRateResp", {
        {1, &M::fightRate},
    });
    return info;
}

const MessageInfo& ZevHurtRecordItem::Info()
{
    using M = ZevHurtRecordItem;
    static const MessageInfo info = Describe<M>("ZevHurtRecordItem", {
        {1, &M::wuJiangName},
        {2, &M::hurt},
        {3, &M::breakLevel},
        {4, &M::star},
        {5, &M::level},
        {6, &M::skillTotalDams, field::Absent},
        {7, &M::normalDam},
        {8, &M::totalTreatmen},
    });
    return info;
}

const MessageInfo& ZevHurtRecord::Info()
{
    using M = ZevHurtRecord;
    static const MessageInfo info = Describe<M>("ZevHurtRecord", {
        {1, &M::myHurts},
        {2, &M::enemyHurts},
    });
    return info;
}

const MessageInfo& ZevValidationPB::Info()
{
    using M = ZevValidationPB;
    static const MessageInfo info = Describe<M>("ZevValidationPB", {
        {1, &M::battledID},
        {2, &M::passID},
        {3, &M::difficulty},
        {4, &M::bytes},
    });
    return info;
}

const MessageInfo& ZevLegionWarBattleWuJiang::Info()
{
    using M = ZevLegionWarBattleWuJiang;
    static const MessageInfo info = Describe<M>("ZevLegionWarBattleWuJiang", {
        {1, &M::name},
        {2, &M::bloodLoss},
        {3, &M::isDead},
        {4, &M::anger},
    });
    return info;
}

const MessageInfo& CountryWarPersonEventEndReq::Info()
{
    using M = CountryWarPersonEventEndReq;
    static const MessageInfo info = Describe<M>("CountryWarPersonEventEndReq", {
        {1, &M::isWin},
        {2, &M::formationName},
    });
    return info;
}

const MessageInfo& ZevEquipHorseReq::Info()
{
    using M = ZevEquipHorseReq;
    static const MessageInfo info = Describe<M>("ZevEquipHorseReq", {
        {1, &M::wuJiang},
        {2, &M::horseId},
    });
    return info;
}

const MessageInfo& ZevUnloadHorseReq::Info()
{
    using M = ZevUnloadHorseReq;
    static const MessageInfo info = Describe<M>("ZevUnloadHorseReq", {
        {1, &M::wuJiang},
    });
    return info;
}

const MessageInfo& ZevEquipFightSoulReq::Info()
{
    using M = ZevEquipFightSoulReq;
    static const MessageInfo info = Describe<M>("ZevEquipFightSoulReq", {
        {1, &M::wuJiang},
        {2, &M::pos},
        {3, &M::soulId},
    });
    return info;
}

const MessageInfo& ZevEquipFightSoulOneReq::Info()
{
    using M = ZevEquipFightSoulOneReq;
    static const MessageInfo info = Describe<M>("ZevEquipFightSoulOneReq", {
        {1, &M::wuJiang},
    });
    return info;
}

const MessageInfo& ZevUnloadFightSoulReq::Info()
{
    using M = ZevUnloadFightSoulReq;
    static const MessageInfo info = Describe<M>("ZevUnloadFightSoulReq", {
        {1, &M::wuJiang},
        {2, &M::pos},
    });
    return info;
}

const MessageInfo& ZevUnloadFightSoulOneReq::Info()
{
    using M = ZevUnloadFightSoulOneReq;
    static const MessageInfo info = Describe<M>("ZevUnloadFightSoulOneReq", {
        {1, &M::wuJiang},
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
