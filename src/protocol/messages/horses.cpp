#include "protocol/messages/horses.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_every.h"
#include "protocol/messages/copy_rules.h"

#include <string>

namespace zev
{
const MessageInfo& ZevHorseTalentInfo::Info()
{
    using M = ZevHorseTalentInfo;
    static const MessageInfo info = Describe<M>("ZevHorseTalentInfo", {
        {1, &M::talentId},
        {2, &M::talentName},
        {3, &M::attributeNum},
        {4, &M::talentLevel},
        {5, &M::isInit},
        {6, &M::isGet},
        {7, &M::isRecommend},
        {8, &M::pos},
    });
    return info;
}

void ZevHorseTalentInfo::CopyFrom(const Ref<ZevHorseTalentInfo>& sou)
{
    CopyEveryMember(*this, sou);
}

const MessageInfo& ZevHorseTalentRefreshResult::Info()
{
    using M = ZevHorseTalentRefreshResult;
    static const MessageInfo info = Describe<M>("ZevHorseTalentRefreshResult", {
        {1, &M::talentResultId},
        {2, &M::talentInfos},
    });
    return info;
}

const MessageInfo& ZevHorseTalentRefreshSureReq::Info()
{
    using M = ZevHorseTalentRefreshSureReq;
    static const MessageInfo info = Describe<M>("ZevHorseTalentRefreshSureReq", {
        {1, &M::talentResultId},
        {2, &M::wuJiang},
    });
    return info;
}

const MessageInfo& ZevHorseTalentRefreshSureResp::Info()
{
    using M = ZevHorseTalentRefreshSureResp;
    static const MessageInfo info = Describe<M>("ZevHorseTalentRefreshSureResp", {
        {1, &M::success},
        {2, &M::wuJiang},
    });
    return info;
}

const MessageInfo& ZevHorseBase::Info()
{
    using M = ZevHorseBase;
    static const MessageInfo info = Describe<M>("ZevHorseBase", {
        {1, &M::horseId},
        {2, &M::horseName},
        {3, &M::star},
        {4, &M::level},
        {5, &M::isAwake},
        {6, &M::lifeAptitude},
        {7, &M::phyHurtAptitude},
        {8, &M::magHurtAptitude},
        {9, &M::critAptitude},
        {10, &M::curExp},
        {11, &M::owner},
    });
    return info;
}

void ZevHorseBase::CopyFrom(const Ref<ZevHorseBase>& sou)
{
    CopyEveryMember(*this, sou);
}

const MessageInfo& ZevHorseDetailPB::Info()
{
    using M = ZevHorseDetailPB;
    static const MessageInfo info = Describe<M>("ZevHorseDetailPB", {
        {1, &M::id},
        {2, &M::horseName},
        {3, &M::star},
        {4, &M::level},
        {5, &M::life},
        {6, &M::phyHurt},
        {7, &M::magHurt},
        {8, &M::crit},
        {9, &M::lifeAptitude},
        {10, &M::phyHurtAptitude},
        {11, &M::magHurtAptitude},
        {12, &M::critAptitude},
        {13, &M::lifeMaxAptitude},
        {14, &M::phyHurtMaxAptitude},
        {15, &M::magHurtMaxAptitude},
        {16, &M::critMaxAptitude},
        {17, &M::isAwake},
        {18, &M::curExp},
        {19, &M::nextExp},
        {20, &M::breakMaterialItem},
        {21, &M::breakMaterialCount},
        {22, &M::canBreakup},
        {23, &M::breakLevel},
        {24, &M::horseTalent},
        {25, &M::dodge},
        {26, &M::hit},
        {27, &M::phyHurtRate},
        {28, &M::magHurtRate},
        {29, &M::lifeRate},
        {30, &M::atkShu},
        {31, &M::defShu},
        {32, &M::atkWei},
        {33, &M::defWei},
        {34, &M::atkWu},
        {35, &M::defWu},
        {36, &M::atkQun},
        {37, &M::defQun},
        {38, &M::defBao},
        {39, &M::talentAddLifeAptitude},
        {40, &M::talentAddPhyHurtAptitude},
        {41, &M::talentAddMagHurtAptitude},
        {42, &M::talentAddCritAptitude},
    });
    return info;
}

void ZevHorseDetailPB::CopyFrom(const Ref<ZevHorseDetailPB>& sou)
{
    CopyEveryMember(*this, sou);
}

const MessageInfo& ZevHorseSoul::Info()
{
    using M = ZevHorseSoul;
    static const MessageInfo info = Describe<M>("ZevHorseSoul", {
        {1, &M::horseName},
        {2, &M::count},
        {3, &M::needCount},
    });
    return info;
}

void ZevHorseSoul::CopyFrom(const Ref<ZevHorseSoul>& sou)
{
    CopyEveryMember(*this, sou);
}

const MessageInfo& ZevFodder::Info()
{
    using M = ZevFodder;
    static const MessageInfo info = Describe<M>("ZevFodder", {
        {1, &M::fodderName},
        {2, &M::star},
        {3, &M::count},
    });
    return info;
}

void ZevFodder::CopyFrom(const Ref<ZevFodder>& sou)
{
    CopyEveryMember(*this, sou);
}

const MessageInfo& ZevInitHorseResp::Info()
{
    using M = ZevInitHorseResp;
    static const MessageInfo info = Describe<M>("ZevInitHorseResp", {
        {1, &M::fodders},
        {2, &M::horses},
        {3, &M::horseConcise},
        {4, &M::conciseMoney},
        {5, &M::maxLevel},
        {6, &M::talentRefreshUseMat},
    });
    return info;
}

const MessageInfo& UpdatelHorsesResp::Info()
{
    using M = UpdatelHorsesResp;
    static const MessageInfo info = Describe<M>("UpdatelHorsesResp", {
        {1, &M::horse},
    });
    return info;
}

const MessageInfo& ZevHorseDetailReq::Info()
{
    using M = ZevHorseDetailReq;
    static const MessageInfo info = Describe<M>("ZevHorseDetailReq", {
        {1, &M::horseId},
    });
    return info;
}

const MessageInfo& ZevEatFodderReq::Info()
{
    using M = ZevEatFodderReq;
    static const MessageInfo info = Describe<M>("ZevEatFodderReq", {
        {1, &M::wuJiang},
        {2, &M::fodderName},
    });
    return info;
}

const MessageInfo& ZevEatFodderResp::Info()
{
    using M = ZevEatFodderResp;
    static const MessageInfo info = Describe<M>("ZevEatFodderResp", {
        {1, &M::status},
        {2, &M::isLevelup},
        {3, &M::wuJiang},
        {4, &M::fodder},
    });
    return info;
}

const MessageInfo& ZevAutoEatFodderReq::Info()
{
    using M = ZevAutoEatFodderReq;
    static const MessageInfo info = Describe<M>("ZevAutoEatFodderReq", {
        {1, &M::wuJiang},
        {2, &M::isLevelUpMax},
    });
    return info;
}

const MessageInfo& ZevAutoEatFodderResp::Info()
{
    using M = ZevAutoEatFodderResp;
    static const MessageInfo info = Describe<M>("ZevAutoEatFodderResp", {
        {1, &M::status},
        {2, &M::isLevelup},
        {3, &M::wuJiang},
        {4, &M::fodders},
    });
    return info;
}

const MessageInfo& ZevHorseBreakupReq::Info()
{
    using M = ZevHorseBreakupReq;
    static const MessageInfo info = Describe<M>("ZevHorseBreakupReq", {
        {1, &M::wuJiang},
        {2, &M::horseIds},
    });
    return info;
}

const MessageInfo& ZevHorseBreakupResp::Info()
{
    using M = ZevHorseBreakupResp;
    static const MessageInfo info = Describe<M>("ZevHorseBreakupResp", {
        {1, &M::status},
        {2, &M::wuJiang},
        {3, &M::horses, field::Absent},
    });
    return info;
}

const MessageInfo& ZevHorseConciseReq::Info()
{
    using M = ZevHorseConciseReq;
    static const MessageInfo info = Describe<M>("ZevHorseConciseReq", {
        {1, &M::wuJiang},
    });
    return info;
}

const MessageInfo& ZevHorseConciseResp::Info()
{
    using M = ZevHorseConciseResp;
    static const MessageInfo info = Describe<M>("ZevHorseConciseResp", {
        {1, &M::status},
        {2, &M::item},
        {3, &M::playerInfo},
        {4, &M::wuJiang},
        {5, &M::horse},
    });
    return info;
}

const MessageInfo& ZevQuickHorseConciseReq::Info()
{
    using M = ZevQuickHorseConciseReq;
    static const MessageInfo info = Describe<M>("ZevQuickHorseConciseReq", {
        {1, &M::wuJiangName},
        {2, &M::expectLife},
        {3, &M::expectPhyhurt},
        {4, &M::expectMaghurt},
        {5, &M::expectCrit},
        {6, &M::isAutoAwake},
        {7, &M::count},
    });
    return info;
}

const MessageInfo& SaveConciseReq::Info()
{
    using M = SaveConciseReq;
    static const MessageInfo info = Describe<M>("SaveConciseReq", {
        {1, &M::wuJiang},
    });
    return info;
}

const MessageInfo& SaveConciseResp::Info()
{
    using M = SaveConciseResp;
    static const MessageInfo info = Describe<M>("SaveConciseResp", {
        {1, &M::status},
        {2, &M::wuJiang},
    });
    return info;
}

const MessageInfo& ZevEquipHorseResp::Info()
{
    using M = ZevEquipHorseResp;
    static const MessageInfo info = Describe<M>("ZevEquipHorseResp", {
        {1, &M::status},
        {2, &M::wuJiang},
        {3, &M::horse},
        {4, &M::anotherWuJiang},
    });
    return info;
}

const MessageInfo& ZevUnloadHorseResp::Info()
{
    using M = ZevUnloadHorseResp;
    static const MessageInfo info = Describe<M>("ZevUnloadHorseResp", {
        {1, &M::status},
        {2, &M::wuJiang},
        {3, &M::horse},
    });
    return info;
}

const MessageInfo& ZevChangeHorseResp::Info()
{
    using M = ZevChangeHorseResp;
    static const MessageInfo info = Describe<M>("ZevChangeHorseResp", {
        {1, &M::status},
        {2, &M::wuJiang},
        {3, &M::unLoadHorse},
        {4, &M::loadHorse},
        {5, &M::anotherWuJiang},
    });
    return info;
}

const MessageInfo& ZevCheckHorseResp::Info()
{
    using M = ZevCheckHorseResp;
    static const MessageInfo info = Describe<M>("ZevCheckHorseResp", {
        {1, &M::horses},
        {2, &M::horseSouls},
    });
    return info;
}

const MessageInfo& ZevCheckHorseSoulResp::Info()
{
    using M = ZevCheckHorseSoulResp;
    static const MessageInfo info = Describe<M>("ZevCheckHorseSoulResp", {
        {1, &M::horseSouls},
    });
    return info;
}

const MessageInfo& ZevHorseCompoundReq::Info()
{
    using M = ZevHorseCompoundReq;
    static const MessageInfo info = Describe<M>("ZevHorseCompoundReq", {
        {1, &M::horseName},
    });
    return info;
}

const MessageInfo& ZevHorseCompoundResp::Info()
{
    using M = ZevHorseCompoundResp;
    static const MessageInfo info = Describe<M>("ZevHorseCompoundResp", {
        {1, &M::status},
        {2, &M::horse},
        {3, &M::horseSoul},
    });
    return info;
}

const MessageInfo& ZevHorseDecomposeReq::Info()
{
    using M = ZevHorseDecomposeReq;
    static const MessageInfo info = Describe<M>("ZevHorseDecomposeReq", {
        {1, &M::horseId},
    });
    return info;
}

const MessageInfo& ZevHorseDecomposeResp::Info()
{
    using M = ZevHorseDecomposeResp;
    static const MessageInfo info = Describe<M>("ZevHorseDecomposeResp", {
        {1, &M::status},
        {2, &M::fodders},
        {3, &M::addFodders, field::Absent},
        {4, &M::horse},
    });
    return info;
}

const MessageInfo& ZevBatchHorseDecomposeReq::Info()
{
    using M = ZevBatchHorseDecomposeReq;
    static const MessageInfo info = Describe<M>("ZevBatchHorseDecomposeReq", {
        {1, &M::horseType},
    });
    return info;
}

const MessageInfo& ZevBatchHorseDecomposeResp::Info()
{
    using M = ZevBatchHorseDecomposeResp;
    static const MessageInfo info = Describe<M>("ZevBatchHorseDecomposeResp", {
        {1, &M::status},
        {2, &M::fodders},
        {3, &M::addFodders},
        {4, &M::horseId},
    });
    return info;
}

const MessageInfo& ZevHorseTalentRefreshReq::Info()
{
    using M = ZevHorseTalentRefreshReq;
    static const MessageInfo info = Describe<M>("ZevHorseTalentRefreshReq", {
        {1, &M::wuJiang},
        {2, &M::lockTalentIds, field::Absent},
        {3, &M::refreshCount},
    });
    return info;
}

const MessageInfo& ZevHorseTalentRefreshResp::Info()
{
    using M = ZevHorseTalentRefreshResp;
    static const MessageInfo info = Describe<M>("ZevHorseTalentRefreshResp", {
        {1, &M::status},
        {2, &M::packageItems, field::Absent},
        {3, &M::playerInfo},
        {4, &M::refreshResults},
    });
    return info;
}

const MessageInfo& ZevHorseTalentCustom::Info()
{
    using M = ZevHorseTalentCustom;
    static const MessageInfo info = Describe<M>("ZevHorseTalentCustom", {
        {1, &M::horseName},
        {2, &M::star},
        {3, &M::horseTalentInfos},
    });
    return info;
}

const MessageInfo& ZevHorseTalentCustomGetReq::Info()
{
    using M = ZevHorseTalentCustomGetReq;
    static const MessageInfo info = Describe<M>("ZevHorseTalentCustomGetReq", {
        {1, &M::horseCustomBoxId},
    });
    return info;
}

const MessageInfo& ZevHorseTalentCustomGetResp::Info()
{
    using M = ZevHorseTalentCustomGetResp;
    static const MessageInfo info = Describe<M>("ZevHorseTalentCustomGetResp", {
        {1, &M::success},
        {2, &M::horse},
        {3, &M::packageItems, field::Absent},
        {4, &M::playerInfo},
        {5, &M::horseBase},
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
const MessageRegistrar registrar{&ZevHorseTalentInfo::Info,
                                 &ZevHorseTalentRefreshResult::Info,
                                 &ZevHorseTalentRefreshSureReq::Info,
                                 &ZevHorseTalentRefreshSureResp::Info,
                                 &ZevHorseBase::Info,
                                 &ZevHorseDetailPB::Info,
                                 &ZevHorseSoul::Info,
                                 &ZevFodder::Info,
                                 &ZevInitHorseResp::Info,
                                 &UpdatelHorsesResp::Info,
                                 &ZevHorseDetailReq::Info,
                                 &ZevEatFodderReq::Info,
                                 &ZevEatFodderResp::Info,
                                 &ZevAutoEatFodderReq::Info,
                                 &ZevAutoEatFodderResp::Info,
                                 &ZevHorseBreakupReq::Info,
                                 &ZevHorseBreakupResp::Info,
                                 &ZevHorseConciseReq::Info,
                                 &ZevHorseConciseResp::Info,
                                 &ZevQuickHorseConciseReq::Info,
                                 &SaveConciseReq::Info,
                                 &SaveConciseResp::Info,
                                 &ZevEquipHorseResp::Info,
                                 &ZevUnloadHorseResp::Info,
                                 &ZevChangeHorseResp::Info,
                                 &ZevCheckHorseResp::Info,
                                 &ZevCheckHorseSoulResp::Info,
                                 &ZevHorseCompoundReq::Info,
                                 &ZevHorseCompoundResp::Info,
                                 &ZevHorseDecomposeReq::Info,
                                 &ZevHorseDecomposeResp::Info,
                                 &ZevBatchHorseDecomposeReq::Info,
                                 &ZevBatchHorseDecomposeResp::Info,
                                 &ZevHorseTalentRefreshReq::Info,
                                 &ZevHorseTalentRefreshResp::Info,
                                 &ZevHorseTalentCustom::Info,
                                 &ZevHorseTalentCustomGetReq::Info,
                                 &ZevHorseTalentCustomGetResp::Info};
} // namespace
} // namespace zev
