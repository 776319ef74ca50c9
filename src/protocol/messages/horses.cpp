#include "protocol/messages/horses.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_rules.h"

#include <string>

namespace zev
{
const MessageInfo& ZevHorseTalentInfo::Info()
{
    using M = ZevHorseTalentInfo;
    static const MessageInfo info = Describe<M>("ZevHorseTalentInfo", {
        Field(1, &M::talentId),
        Field(2, &M::talentName),
        Field(3, &M::attributeNum),
        Field(4, &M::talentLevel),
        Field(5, &M::isInit),
        Field(6, &M::isGet),
        Field(7, &M::isRecommend),
        Field(8, &M::pos),
    });
    return info;
}

void ZevHorseTalentInfo::CopyFrom(const Ref<ZevHorseTalentInfo>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevHorseTalentInfo"))
        return;
    talentId = sou->talentId;
    talentName = sou->talentName;
    attributeNum = sou->attributeNum;
    talentLevel = sou->talentLevel;
    isInit = sou->isInit;
    isGet = sou->isGet;
    isRecommend = sou->isRecommend;
    pos = sou->pos;
}

const MessageInfo& ZevHorseTalentRefreshResult::Info()
{
    using M = ZevHorseTalentRefreshResult;
    static const MessageInfo info = Describe<M>("ZevHorseTalentRefreshResult", {
        Field(1, &M::talentResultId),
        Field(2, &M::talentInfos),
    });
    return info;
}

const MessageInfo& ZevHorseBase::Info()
{
    using M = ZevHorseBase;
    static const MessageInfo info = Describe<M>("ZevHorseBase", {
        Field(1, &M::horseId),
        Field(2, &M::horseName),
        Field(3, &M::star),
        Field(4, &M::level),
        Field(5, &M::isAwake),
        Field(6, &M::lifeAptitude),
        Field(7, &M::phyHurtAptitude),
        Field(8, &M::magHurtAptitude),
        Field(9, &M::critAptitude),
        Field(10, &M::curExp),
        Field(11, &M::owner),
    });
    return info;
}

void ZevHorseBase::CopyFrom(const Ref<ZevHorseBase>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevHorseBase"))
        return;
    horseId = sou->horseId;
    horseName = sou->horseName;
    star = sou->star;
    level = sou->level;
    isAwake = sou->isAwake;
    lifeAptitude = sou->lifeAptitude;
    phyHurtAptitude = sou->phyHurtAptitude;
    magHurtAptitude = sou->magHurtAptitude;
    critAptitude = sou->critAptitude;
    curExp = sou->curExp;
    owner = sou->owner;
}

const MessageInfo& ZevHorseDetailPB::Info()
{
    using M = ZevHorseDetailPB;
    static const MessageInfo info = Describe<M>("ZevHorseDetailPB", {
        Field(1, &M::id),
        Field(2, &M::horseName),
        Field(3, &M::star),
        Field(4, &M::level),
        Field(5, &M::life),
        Field(6, &M::phyHurt),
        Field(7, &M::magHurt),
        Field(8, &M::crit),
        Field(9, &M::lifeAptitude),
        Field(10, &M::phyHurtAptitude),
        Field(11, &M::magHurtAptitude),
        Field(12, &M::critAptitude),
        Field(13, &M::lifeMaxAptitude),
        Field(14, &M::phyHurtMaxAptitude),
        Field(15, &M::magHurtMaxAptitude),
        Field(16, &M::critMaxAptitude),
        Field(17, &M::isAwake),
        Field(18, &M::curExp),
        Field(19, &M::nextExp),
        Field(20, &M::breakMaterialItem),
        Field(21, &M::breakMaterialCount),
        Field(22, &M::canBreakup),
        Field(23, &M::breakLevel),
        Field(24, &M::horseTalent),
        Field(25, &M::dodge),
        Field(26, &M::hit),
        Field(27, &M::phyHurtRate),
        Field(28, &M::magHurtRate),
        Field(29, &M::lifeRate),
        Field(30, &M::atkShu),
        Field(31, &M::defShu),
        Field(32, &M::atkWei),
        Field(33, &M::defWei),
        Field(34, &M::atkWu),
        Field(35, &M::defWu),
        Field(36, &M::atkQun),
        Field(37, &M::defQun),
        Field(38, &M::defBao),
        Field(39, &M::talentAddLifeAptitude),
        Field(40, &M::talentAddPhyHurtAptitude),
        Field(41, &M::talentAddMagHurtAptitude),
        Field(42, &M::talentAddCritAptitude),
    });
    return info;
}

void ZevHorseDetailPB::CopyFrom(const Ref<ZevHorseDetailPB>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevHorseDetailPB"))
        return;
    id = sou->id;
    horseName = sou->horseName;
    star = sou->star;
    level = sou->level;
    life = sou->life;
    phyHurt = sou->phyHurt;
    magHurt = sou->magHurt;
    crit = sou->crit;
    lifeAptitude = sou->lifeAptitude;
    phyHurtAptitude = sou->phyHurtAptitude;
    magHurtAptitude = sou->magHurtAptitude;
    critAptitude = sou->critAptitude;
    lifeMaxAptitude = sou->lifeMaxAptitude;
    phyHurtMaxAptitude = sou->phyHurtMaxAptitude;
    magHurtMaxAptitude = sou->magHurtMaxAptitude;
    critMaxAptitude = sou->critMaxAptitude;
    isAwake = sou->isAwake;
    curExp = sou->curExp;
    nextExp = sou->nextExp;
    breakMaterialItem = sou->breakMaterialItem;
    breakMaterialCount = sou->breakMaterialCount;
    canBreakup = sou->canBreakup;
    breakLevel = sou->breakLevel;
    horseTalent = sou->horseTalent;
    dodge = sou->dodge;
    hit = sou->hit;
    phyHurtRate = sou->phyHurtRate;
    magHurtRate = sou->magHurtRate;
    lifeRate = sou->lifeRate;
    atkShu = sou->atkShu;
    defShu = sou->defShu;
    atkWei = sou->atkWei;
    defWei = sou->defWei;
    atkWu = sou->atkWu;
    defWu = sou->defWu;
    atkQun = sou->atkQun;
    defQun = sou->defQun;
    defBao = sou->defBao;
    talentAddLifeAptitude = sou->talentAddLifeAptitude;
    talentAddPhyHurtAptitude = sou->talentAddPhyHurtAptitude;
    talentAddMagHurtAptitude = sou->talentAddMagHurtAptitude;
    talentAddCritAptitude = sou->talentAddCritAptitude;
}

const MessageInfo& ZevHorseSoul::Info()
{
    using M = ZevHorseSoul;
    static const MessageInfo info = Describe<M>("ZevHorseSoul", {
        Field(1, &M::horseName),
        Field(2, &M::count),
        Field(3, &M::needCount),
    });
    return info;
}

void ZevHorseSoul::CopyFrom(const Ref<ZevHorseSoul>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevHorseSoul"))
        return;
    horseName = sou->horseName;
    count = sou->count;
    needCount = sou->needCount;
}

const MessageInfo& ZevFodder::Info()
{
    using M = ZevFodder;
    static const MessageInfo info = Describe<M>("ZevFodder", {
        Field(1, &M::fodderName),
        Field(2, &M::star),
        Field(3, &M::count),
    });
    return info;
}

void ZevFodder::CopyFrom(const Ref<ZevFodder>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevFodder"))
        return;
    fodderName = sou->fodderName;
    star = sou->star;
    count = sou->count;
}

const MessageInfo& ZevInitHorseResp::Info()
{
    using M = ZevInitHorseResp;
    static const MessageInfo info = Describe<M>("ZevInitHorseResp", {
        Field(1, &M::fodders),
        Field(2, &M::horses),
        Field(3, &M::horseConcise),
        Field(4, &M::conciseMoney),
        Field(5, &M::maxLevel),
        Field(6, &M::talentRefreshUseMat),
    });
    return info;
}

const MessageInfo& UpdatelHorsesResp::Info()
{
    using M = UpdatelHorsesResp;
    static const MessageInfo info = Describe<M>("UpdatelHorsesResp", {
        Field(1, &M::horse),
    });
    return info;
}

const MessageInfo& ZevHorseDetailReq::Info()
{
    using M = ZevHorseDetailReq;
    static const MessageInfo info = Describe<M>("ZevHorseDetailReq", {
        Field(1, &M::horseId),
    });
    return info;
}

const MessageInfo& ZevEatFodderReq::Info()
{
    using M = ZevEatFodderReq;
    static const MessageInfo info = Describe<M>("ZevEatFodderReq", {
        Field(1, &M::wuJiang),
        Field(2, &M::fodderName),
    });
    return info;
}

const MessageInfo& ZevEatFodderResp::Info()
{
    using M = ZevEatFodderResp;
    static const MessageInfo info = Describe<M>("ZevEatFodderResp", {
        Field(1, &M::status),
        Field(2, &M::isLevelup),
        Field(3, &M::wuJiang),
        Field(4, &M::fodder),
    });
    return info;
}

const MessageInfo& ZevAutoEatFodderReq::Info()
{
    using M = ZevAutoEatFodderReq;
    static const MessageInfo info = Describe<M>("ZevAutoEatFodderReq", {
        Field(1, &M::wuJiang),
        Field(2, &M::isLevelUpMax),
    });
    return info;
}

const MessageInfo& ZevAutoEatFodderResp::Info()
{
    using M = ZevAutoEatFodderResp;
    static const MessageInfo info = Describe<M>("ZevAutoEatFodderResp", {
        Field(1, &M::status),
        Field(2, &M::isLevelup),
        Field(3, &M::wuJiang),
        Field(4, &M::fodders),
    });
    return info;
}

const MessageInfo& ZevHorseBreakupReq::Info()
{
    using M = ZevHorseBreakupReq;
    static const MessageInfo info = Describe<M>("ZevHorseBreakupReq", {
        Field(1, &M::wuJiang),
        Field(2, &M::horseIds),
    });
    return info;
}

const MessageInfo& ZevHorseBreakupResp::Info()
{
    using M = ZevHorseBreakupResp;
    static const MessageInfo info = Describe<M>("ZevHorseBreakupResp", {
        Field(1, &M::status),
        Field(2, &M::wuJiang),
        Field(3, &M::horses, field::Absent),
    });
    return info;
}

const MessageInfo& ZevHorseConciseReq::Info()
{
    using M = ZevHorseConciseReq;
    static const MessageInfo info = Describe<M>("ZevHorseConciseReq", {
        Field(1, &M::wuJiang),
    });
    return info;
}

const MessageInfo& ZevHorseConciseResp::Info()
{
    using M = ZevHorseConciseResp;
    static const MessageInfo info = Describe<M>("ZevHorseConciseResp", {
        Field(1, &M::status),
        Field(2, &M::item),
        Field(3, &M::playerInfo),
        Field(4, &M::wuJiang),
        Field(5, &M::horse),
    });
    return info;
}

const MessageInfo& ZevQuickHorseConciseReq::Info()
{
    using M = ZevQuickHorseConciseReq;
    static const MessageInfo info = Describe<M>("ZevQuickHorseConciseReq", {
        Field(1, &M::wuJiangName),
        Field(2, &M::expectLife),
        Field(3, &M::expectPhyhurt),
        Field(4, &M::expectMaghurt),
        Field(5, &M::expectCrit),
        Field(6, &M::isAutoAwake),
        Field(7, &M::count),
    });
    return info;
}

const MessageInfo& SaveConciseReq::Info()
{
    using M = SaveConciseReq;
    static const MessageInfo info = Describe<M>("SaveConciseReq", {
        Field(1, &M::wuJiang),
    });
    return info;
}

const MessageInfo& SaveConciseResp::Info()
{
    using M = SaveConciseResp;
    static const MessageInfo info = Describe<M>("SaveConciseResp", {
        Field(1, &M::status),
        Field(2, &M::wuJiang),
    });
    return info;
}

const MessageInfo& ZevEquipHorseResp::Info()
{
    using M = ZevEquipHorseResp;
    static const MessageInfo info = Describe<M>("ZevEquipHorseResp", {
        Field(1, &M::status),
        Field(2, &M::wuJiang),
        Field(3, &M::horse),
        Field(4, &M::anotherWuJiang),
    });
    return info;
}

const MessageInfo& ZevUnloadHorseResp::Info()
{
    using M = ZevUnloadHorseResp;
    static const MessageInfo info = Describe<M>("ZevUnloadHorseResp", {
        Field(1, &M::status),
        Field(2, &M::wuJiang),
        Field(3, &M::horse),
    });
    return info;
}

const MessageInfo& ZevChangeHorseResp::Info()
{
    using M = ZevChangeHorseResp;
    static const MessageInfo info = Describe<M>("ZevChangeHorseResp", {
        Field(1, &M::status),
        Field(2, &M::wuJiang),
        Field(3, &M::unLoadHorse),
        Field(4, &M::loadHorse),
        Field(5, &M::anotherWuJiang),
    });
    return info;
}

const MessageInfo& ZevCheckHorseResp::Info()
{
    using M = ZevCheckHorseResp;
    static const MessageInfo info = Describe<M>("ZevCheckHorseResp", {
        Field(1, &M::horses),
        Field(2, &M::horseSouls),
    });
    return info;
}

const MessageInfo& ZevCheckHorseSoulResp::Info()
{
    using M = ZevCheckHorseSoulResp;
    static const MessageInfo info = Describe<M>("ZevCheckHorseSoulResp", {
        Field(1, &M::horseSouls),
    });
    return info;
}

const MessageInfo& ZevHorseCompoundReq::Info()
{
    using M = ZevHorseCompoundReq;
    static const MessageInfo info = Describe<M>("ZevHorseCompoundReq", {
        Field(1, &M::horseName),
    });
    return info;
}

const MessageInfo& ZevHorseCompoundResp::Info()
{
    using M = ZevHorseCompoundResp;
    static const MessageInfo info = Describe<M>("ZevHorseCompoundResp", {
        Field(1, &M::status),
        Field(2, &M::horse),
        Field(3, &M::horseSoul),
    });
    return info;
}

const MessageInfo& ZevHorseDecomposeReq::Info()
{
    using M = ZevHorseDecomposeReq;
    static const MessageInfo info = Describe<M>("ZevHorseDecomposeReq", {
        Field(1, &M::horseId),
    });
    return info;
}

const MessageInfo& ZevHorseDecomposeResp::Info()
{
    using M = ZevHorseDecomposeResp;
    static const MessageInfo info = Describe<M>("ZevHorseDecomposeResp", {
        Field(1, &M::status),
        Field(2, &M::fodders),
        Field(3, &M::addFodders, field::Absent),
        Field(4, &M::horse),
    });
    return info;
}

const MessageInfo& ZevBatchHorseDecomposeReq::Info()
{
    using M = ZevBatchHorseDecomposeReq;
    static const MessageInfo info = Describe<M>("ZevBatchHorseDecomposeReq", {
        Field(1, &M::horseType),
    });
    return info;
}

const MessageInfo& ZevBatchHorseDecomposeResp::Info()
{
    using M = ZevBatchHorseDecomposeResp;
    static const MessageInfo info = Describe<M>("ZevBatchHorseDecomposeResp", {
        Field(1, &M::status),
        Field(2, &M::fodders),
        Field(3, &M::addFodders),
        Field(4, &M::horseId),
    });
    return info;
}

const MessageInfo& ZevHorseTalentRefreshReq::Info()
{
    using M = ZevHorseTalentRefreshReq;
    static const MessageInfo info = Describe<M>("ZevHorseTalentRefreshReq", {
        Field(1, &M::wuJiang),
        Field(2, &M::lockTalentIds, field::Absent),
        Field(3, &M::refreshCount),
    });
    return info;
}

const MessageInfo& ZevHorseTalentRefreshResp::Info()
{
    using M = ZevHorseTalentRefreshResp;
    static const MessageInfo info = Describe<M>("ZevHorseTalentRefreshResp", {
        Field(1, &M::status),
        Field(2, &M::packageItems, field::Absent),
        Field(3, &M::playerInfo),
        Field(4, &M::refreshResults),
    });
    return info;
}

const MessageInfo& ZevHorseTalentCustom::Info()
{
    using M = ZevHorseTalentCustom;
    static const MessageInfo info = Describe<M>("ZevHorseTalentCustom", {
        Field(1, &M::horseName),
        Field(2, &M::star),
        Field(3, &M::horseTalentInfos),
    });
    return info;
}

const MessageInfo& ZevHorseTalentCustomGetReq::Info()
{
    using M = ZevHorseTalentCustomGetReq;
    static const MessageInfo info = Describe<M>("ZevHorseTalentCustomGetReq", {
        Field(1, &M::horseCustomBoxId),
    });
    return info;
}

const MessageInfo& ZevHorseTalentCustomGetResp::Info()
{
    using M = ZevHorseTalentCustomGetResp;
    static const MessageInfo info = Describe<M>("ZevHorseTalentCustomGetResp", {
        Field(1, &M::success),
        Field(2, &M::horse),
        Field(3, &M::packageItems, field::Absent),
        Field(4, &M::playerInfo),
        Field(5, &M::horseBase),
    });
    return info;
}

bool ZevHorseDetailPB::isEmpty() const
{
    return horseName.IsNullOrEmpty();
}

std::string ZevEquipHorseResp::ToString() const
{
    // A reply without a general shows an empty name rather than failing.
    const std::string name = wuJiang ? wuJiang->name.str() : std::string();
    return "EquipHorseResp: status " + std::to_string(status) + ", wujiang.name " + name;
}

namespace
{
const MessageRegistrar registrar{
    &ZevHorseTalentInfo::Info, &ZevHorseTalentRefreshResult::Info, &ZevHorseBase::Info, &ZevHorseDetailPB::Info,
    &ZevHorseSoul::Info, &ZevFodder::Info, &ZevInitHorseResp::Info, &UpdatelHorsesResp::Info,
    &ZevHorseDetailReq::Info, &ZevEatFodderReq::Info, &ZevEatFodderResp::Info, &ZevAutoEatFodderReq::Info,
    &ZevAutoEatFodderResp::Info, &ZevHorseBreakupReq::Info, &ZevHorseBreakupResp::Info, &ZevHorseConciseReq::Info,
    &ZevHorseConciseResp::Info, &ZevQuickHorseConciseReq::Info, &SaveConciseReq::Info, &SaveConciseResp::Info,
    &ZevEquipHorseResp::Info, &ZevUnloadHorseResp::Info, &ZevChangeHorseResp::Info, &ZevCheckHorseResp::Info,
    &ZevCheckHorseSoulResp::Info, &ZevHorseCompoundReq::Info, &ZevHorseCompoundResp::Info,
    &ZevHorseDecomposeReq::Info, &ZevHorseDecomposeResp::Info, &ZevBatchHorseDecomposeReq::Info,
    &ZevBatchHorseDecomposeResp::Info, &ZevHorseTalentRefreshReq::Info, &ZevHorseTalentRefreshResp::Info,
    &ZevHorseTalentCustom::Info, &ZevHorseTalentCustomGetReq::Info, &ZevHorseTalentCustomGetResp::Info};
} // namespace
} // namespace zev
