#include "protocol/messages/equipment.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_rules.h"

#include <string>

namespace zev
{
const MessageInfo& ZevUseMaterial::Info()
{
    using M = ZevUseMaterial;
    static const MessageInfo info = Describe<M>("ZevUseMaterial", {
        Field(1, &M::name),
        Field(2, &M::needCount),
    });
    return info;
}

void ZevUseMaterial::CopyFrom(const Ref<ZevUseMaterial>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevUseMaterial"))
        return;
    name = sou->name;
    needCount = sou->needCount;
}

const MessageInfo& ExclusiveAttributeItem::Info()
{
    using M = ExclusiveAttributeItem;
    static const MessageInfo info = Describe<M>("ExclusiveAttributeItem", {});
    return info;
}

const MessageInfo& ExclusiveWeapon::Info()
{
    using M = ExclusiveWeapon;
    static const MessageInfo info = Describe<M>("ExclusiveWeapon", {
        Field(1, &M::weaponName),
        Field(2, &M::wuJiangName),
        Field(3, &M::weaponState),
        Field(4, &M::currentQuenchingExp),
        Field(5, &M::alreadyInputNum),
        Field(6, &M::forgeRestTime),
        Field(7, &M::exclusiveAttributes),
        Field(8, &M::forgeLevel),
        Field(9, &M::breakLevel),
    });
    return info;
}

const MessageInfo& ForgeMaterialItemInfo::Info()
{
    using M = ForgeMaterialItemInfo;
    static const MessageInfo info = Describe<M>("ForgeMaterialItemInfo", {});
    return info;
}

const MessageInfo& ForgeMaterialItem::Info()
{
    using M = ForgeMaterialItem;
    static const MessageInfo info = Describe<M>("ForgeMaterialItem", {
        Field(1, &M::itemsInfo),
        Field(2, &M::forgeLevel),
        Field(3, &M::goldConsume),
        Field(4, &M::wujiangName),
    });
    return info;
}

const MessageInfo& ZevEquipAttrDetail::Info()
{
    using M = ZevEquipAttrDetail;
    static const MessageInfo info = Describe<M>("ZevEquipAttrDetail", {
        Field(1, &M::star),
        Field(2, &M::leaveBreakLevel),
        Field(3, &M::level),
        Field(4, &M::modelName),
        Field(5, &M::assistModelName),
        Field(6, &M::life),
        Field(7, &M::hurt),
        Field(8, &M::normalDefense),
        Field(9, &M::magicDefense),
        Field(10, &M::hitRate),
        Field(11, &M::dodge),
        Field(12, &M::crit),
        Field(13, &M::breakLevel),
    });
    return info;
}

void ZevEquipAttrDetail::CopyFrom(const Ref<ZevEquipAttrDetail>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevEquipAttrDetail"))
        return;
    star = sou->star;
    leaveBreakLevel = sou->leaveBreakLevel;
    level = sou->level;
    modelName = sou->modelName;
    assistModelName = sou->assistModelName;
    life = sou->life;
    hurt = sou->hurt;
    normalDefense = sou->normalDefense;
    magicDefense = sou->magicDefense;
    hitRate = sou->hitRate;
    dodge = sou->dodge;
    crit = sou->crit;
    breakLevel = sou->breakLevel;
}

const MessageInfo& ZevEquipment::Info()
{
    using M = ZevEquipment;
    static const MessageInfo info = Describe<M>("ZevEquipment", {
        Field(1, &M::name),
        Field(2, &M::type),
        Field(3, &M::detail),
        Field(4, &M::owner),
        Field(5, &M::nextLevelMoney),
        Field(6, &M::successRate),
        Field(7, &M::extra),
    });
    return info;
}

void ZevEquipment::CopyFrom(const Ref<ZevEquipment>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevEquipment"))
        return;
    name = sou->name;
    type = sou->type;
    CopyClonedIfPresent(detail, sou->detail);
    owner = sou->owner;
    nextLevelMoney = sou->nextLevelMoney;
    successRate = sou->successRate;
}

const MessageInfo& ZevZevEquipLevelupReq::Info()
{
    using M = ZevZevEquipLevelupReq;
    static const MessageInfo info = Describe<M>("ZevZevEquipLevelupReq", {
        Field(1, &M::owner),
        Field(2, &M::equipType),
        Field(3, &M::level),
    });
    return info;
}

const MessageInfo& ZevEquipLevelupResp::Info()
{
    using M = ZevEquipLevelupResp;
    static const MessageInfo info = Describe<M>("ZevEquipLevelupResp", {
        Field(1, &M::status),
        Field(2, &M::wuJiang),
        Field(3, &M::playerInfo),
    });
    return info;
}

const MessageInfo& ZevEquipAutoLevelupResp::Info()
{
    using M = ZevEquipAutoLevelupResp;
    static const MessageInfo info = Describe<M>("ZevEquipAutoLevelupResp", {
        Field(1, &M::status),
        Field(2, &M::costMoney),
        Field(3, &M::leave1Count),
        Field(4, &M::level2Count),
        Field(5, &M::level3Count),
        Field(6, &M::leave4Count),
        Field(7, &M::leave5Count),
    });
    return info;
}

const MessageInfo& ZevEquipAutoLevelupRespExt::Info()
{
    using M = ZevEquipAutoLevelupRespExt;
    static const MessageInfo info = Describe<M>("ZevEquipAutoLevelupRespExt", {
        Field(1, &M::resp),
        Field(2, &M::wuJiang),
        Field(3, &M::playerInfo),
    });
    return info;
}

const MessageInfo& ZevEquipBreakupReq::Info()
{
    using M = ZevEquipBreakupReq;
    static const MessageInfo info = Describe<M>("ZevEquipBreakupReq", {
        Field(1, &M::owner),
        Field(2, &M::equipType),
        Field(3, &M::breakLevel),
    });
    return info;
}

const MessageInfo& ZevEquipBreakupResp::Info()
{
    using M = ZevEquipBreakupResp;
    static const MessageInfo info = Describe<M>("ZevEquipBreakupResp", {
        Field(1, &M::status),
        Field(2, &M::wuJiang),
        Field(3, &M::mats),
        Field(4, &M::weapon),
    });
    return info;
}

const MessageInfo& ExclusiveForgeReq::Info()
{
    using M = ExclusiveForgeReq;
    static const MessageInfo info = Describe<M>("ExclusiveForgeReq", {});
    return info;
}

const MessageInfo& QuenchingMaterialItem::Info()
{
    using M = QuenchingMaterialItem;
    static const MessageInfo info = Describe<M>("QuenchingMaterialItem", {
        Field(1, &M::itemId),
        Field(2, &M::expAddition),
        Field(3, &M::cost),
    });
    return info;
}

const MessageInfo& ExclusiveForgeResp::Info()
{
    using M = ExclusiveForgeResp;
    static const MessageInfo info = Describe<M>("ExclusiveForgeResp", {
        Field(1, &M::exclusiveWeapons),
        Field(2, &M::quenchingMaterials),
        Field(3, &M::forgeMaterials),
        Field(4, &M::limitNum),
        Field(5, &M::maxForgeLevel),
        Field(6, &M::requireQuenchingExp),
        Field(7, &M::forgeTotalTime),
    });
    return info;
}

const MessageInfo& ExclusiveWeaponsAttributeResp::Info()
{
    using M = ExclusiveWeaponsAttributeResp;
    static const MessageInfo info = Describe<M>("ExclusiveWeaponsAttributeResp", {
        Field(1, &M::exclusiveWeapons),
    });
    return info;
}

const MessageInfo& ForgeReq::Info()
{
    using M = ForgeReq;
    static const MessageInfo info = Describe<M>("ForgeReq", {
        Field(1, &M::wuJiangName),
    });
    return info;
}

const MessageInfo& ForgeResp::Info()
{
    using M = ForgeResp;
    static const MessageInfo info = Describe<M>("ForgeResp", {
        Field(1, &M::weapon),
        Field(2, &M::packageItemInfo, field::Absent),
        Field(3, &M::tips),
        Field(4, &M::success),
    });
    return info;
}

const MessageInfo& FastForgeReq::Info()
{
    using M = FastForgeReq;
    static const MessageInfo info = Describe<M>("FastForgeReq", {
        Field(1, &M::wuJiangName),
    });
    return info;
}

const MessageInfo& FastForgeResp::Info()
{
    using M = FastForgeResp;
    static const MessageInfo info = Describe<M>("FastForgeResp", {
        Field(1, &M::weapon),
        Field(2, &M::wuJ),
        Field(3, &M::tips),
        Field(4, &M::success),
        Field(5, &M::playerInfo),
    });
    return info;
}

const MessageInfo& ForgeCompleteReq::Info()
{
    using M = ForgeCompleteReq;
    static const MessageInfo info = Describe<M>("ForgeCompleteReq", {
        Field(1, &M::wuJiangName),
    });
    return info;
}

const MessageInfo& ForgeCompleteResp::Info()
{
    using M = ForgeCompleteResp;
    static const MessageInfo info = Describe<M>("ForgeCompleteResp", {
        Field(1, &M::weapon),
        Field(2, &M::wuJ),
        Field(3, &M::tips),
        Field(4, &M::success),
        Field(5, &M::wujiangdetial),
    });
    return info;
}

const MessageInfo& QuenchingReq::Info()
{
    using M = QuenchingReq;
    static const MessageInfo info = Describe<M>("QuenchingReq", {
        Field(1, &M::wuJiangName),
        Field(2, &M::item),
    });
    return info;
}

const MessageInfo& QuenchingResp::Info()
{
    using M = QuenchingResp;
    static const MessageInfo info = Describe<M>("QuenchingResp", {
        Field(1, &M::weapon),
        Field(2, &M::playerInfo),
        Field(3, &M::packageItemInfo),
        Field(4, &M::wuJ),
        Field(5, &M::tips),
        Field(6, &M::success),
        Field(7, &M::wujiangdetial),
    });
    return info;
}

const MessageInfo& ZevBookTech::Info()
{
    using M = ZevBookTech;
    static const MessageInfo info = Describe<M>("ZevBookTech", {
        Field(1, &M::techType),
        Field(2, &M::level),
        Field(3, &M::maxLevel),
        Field(4, &M::exp),
        Field(5, &M::needExp),
        Field(6, &M::addVal),
        Field(7, &M::nextAddVal),
        Field(8, &M::researchSilver),
        Field(9, &M::researchGold),
        Field(10, &M::isActive),
        Field(11, &M::isBreakUp),
        Field(12, &M::researchMat),
        Field(13, &M::breaklevel),
        Field(14, &M::breakUpMats),
        Field(15, &M::nextlevel),
    });
    return info;
}

void ZevBookTech::CopyFrom(const Ref<ZevBookTech>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevBookTech"))
        return;
    techType = sou->techType;
    level = sou->level;
    maxLevel = sou->maxLevel;
    exp = sou->exp;
    needExp = sou->needExp;
    addVal = sou->addVal;
    nextAddVal = sou->nextAddVal;
    researchSilver = sou->researchSilver;
    researchGold = sou->researchGold;
    isActive = sou->isActive;
    isBreakUp = sou->isBreakUp;
    researchMat = sou->researchMat;
    breaklevel = sou->breaklevel;
    breakUpMats = sou->breakUpMats;
    nextlevel = sou->nextlevel;
}

const MessageInfo& ZevBookTechActiveReq::Info()
{
    using M = ZevBookTechActiveReq;
    static const MessageInfo info = Describe<M>("ZevBookTechActiveReq", {
        Field(1, &M::techType),
        Field(2, &M::wuJiangName),
    });
    return info;
}

const MessageInfo& ZevBookTechActivrResp::Info()
{
    using M = ZevBookTechActivrResp;
    static const MessageInfo info = Describe<M>("ZevBookTechActivrResp", {
        Field(1, &M::status),
        Field(2, &M::bookTech),
        Field(3, &M::bookItem),
        Field(4, &M::wuJiang),
    });
    return info;
}

const MessageInfo& ZevBookTechResearchReq::Info()
{
    using M = ZevBookTechResearchReq;
    static const MessageInfo info = Describe<M>("ZevBookTechResearchReq", {
        Field(1, &M::reserarchType),
        Field(2, &M::techType),
        Field(3, &M::wuJiangName),
    });
    return info;
}

const MessageInfo& ZevBookTechResearchResp::Info()
{
    using M = ZevBookTechResearchResp;
    static const MessageInfo info = Describe<M>("ZevBookTechResearchResp", {
        Field(1, &M::status),
        Field(2, &M::wuJiang),
        Field(3, &M::playerInfo),
        Field(4, &M::multiple),
        Field(5, &M::addExp),
        Field(6, &M::cost),
    });
    return info;
}

const MessageInfo& ZevBookTechResearchResult::Info()
{
    using M = ZevBookTechResearchResult;
    static const MessageInfo info = Describe<M>("ZevBookTechResearchResult", {
        Field(1, &M::status),
        Field(2, &M::multiple),
        Field(3, &M::addExp),
        Field(4, &M::cost),
    });
    return info;
}

const MessageInfo& ZevBookTechResearchTenReq::Info()
{
    using M = ZevBookTechResearchTenReq;
    static const MessageInfo info = Describe<M>("ZevBookTechResearchTenReq", {
        Field(1, &M::req),
        Field(2, &M::count),
    });
    return info;
}

const MessageInfo& ZevBookTechResearchTenResp::Info()
{
    using M = ZevBookTechResearchTenResp;
    static const MessageInfo info = Describe<M>("ZevBookTechResearchTenResp", {
        Field(1, &M::results),
        Field(2, &M::wuJiang),
        Field(3, &M::playerInfo),
        Field(4, &M::packageItems),
    });
    return info;
}

const MessageInfo& ZevBookTechIntensifyRes::Info()
{
    using M = ZevBookTechIntensifyRes;
    static const MessageInfo info = Describe<M>("ZevBookTechIntensifyRes", {
        Field(1, &M::level),
        Field(2, &M::bookType),
        Field(3, &M::wujiangName),
    });
    return info;
}

const MessageInfo& ZevBookTechIntensifyResp::Info()
{
    using M = ZevBookTechIntensifyResp;
    static const MessageInfo info = Describe<M>("ZevBookTechIntensifyResp", {
        Field(1, &M::status),
        Field(2, &M::wuJiang),
        Field(3, &M::playerInfo),
        Field(4, &M::packageItems, field::Absent),
    });
    return info;
}

namespace
{
// Texts that are both absent or empty count as equal; otherwise both present and equal.
bool IsStrEqual(const Text& a, const Text& b)
{
    if (a.IsNullOrEmpty() && b.IsNullOrEmpty())
        return true;
    return !a.IsNull() && !b.IsNull() && a == b;
}
} // namespace

bool ZevEquipment::IsEqual(const Ref<ZevEquipment>& equip) const
{
    if (!equip)
        return false;
    return IsStrEqual(name, equip->name) && IsStrEqual(owner, equip->owner) && type == equip->type;
}

namespace
{
const MessageRegistrar registrar{
    &ZevUseMaterial::Info, &ExclusiveAttributeItem::Info, &ExclusiveWeapon::Info, &ForgeMaterialItemInfo::Info,
    &ForgeMaterialItem::Info, &ZevEquipAttrDetail::Info, &ZevEquipment::Info, &ZevZevEquipLevelupReq::Info,
    &ZevEquipLevelupResp::Info, &ZevEquipAutoLevelupResp::Info, &ZevEquipAutoLevelupRespExt::Info,
    &ZevEquipBreakupReq::Info, &ZevEquipBreakupResp::Info, &ExclusiveForgeReq::Info, &QuenchingMaterialItem::Info,
    &ExclusiveForgeResp::Info, &ExclusiveWeaponsAttributeResp::Info, &ForgeReq::Info, &ForgeResp::Info,
    &FastForgeReq::Info, &FastForgeResp::Info, &ForgeCompleteReq::Info, &ForgeCompleteResp::Info, &QuenchingReq::Info,
    &QuenchingResp::Info, &ZevBookTech::Info, &ZevBookTechActiveReq::Info, &ZevBookTechActivrResp::Info,
    &ZevBookTechResearchReq::Info, &ZevBookTechResearchResp::Info, &ZevBookTechResearchResult::Info,
    &ZevBookTechResearchTenReq::Info, &ZevBookTechResearchTenResp::Info, &ZevBookTechIntensifyRes::Info,
    &ZevBookTechIntensifyResp::Info};
} // namespace
} // namespace zev
