#include "protocol/messages/equipment.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_every.h"
#include "protocol/messages/copy_rules.h"

#include <string>

namespace zev
{
const MessageInfo& ZevUseMaterial::Info()
{
    using M = ZevUseMaterial;
    static const MessageInfo info = Describe<M>("ZevUseMaterial", {
        {1, &M::name},
        {2, &M::needCount},
    });
    return info;
}

void ZevUseMaterial::CopyFrom(const Ref<ZevUseMaterial>& sou)
{
    CopyEveryMember(*this, sou);
}

const MessageInfo& FactionWeaponAttr::Info()
{
    using M = FactionWeaponAttr;
    static const MessageInfo info = Describe<M>("FactionWeaponAttr", {
        {1, &M::country},
        {2, &M::weaponFactionAdd},
    });
    return info;
}

const MessageInfo& ExclusiveAttributeItem::Info()
{
    using M = ExclusiveAttributeItem;
    static const MessageInfo info = Describe<M>("ExclusiveAttributeItem", {
        {1, &M::attributeName},
        {2, &M::formerAttribute},
        {3, &M::laterAttribute},
    });
    return info;
}

const MessageInfo& ExclusiveWeapon::Info()
{
    using M = ExclusiveWeapon;
    static const MessageInfo info = Describe<M>("ExclusiveWeapon", {
        {1, &M::weaponName},
        {2, &M::wuJiangName},
        {3, &M::weaponState},
        {4, &M::currentQuenchingExp},
        {5, &M::alreadyInputNum},
        {6, &M::forgeRestTime},
        {7, &M::exclusiveAttributes},
        {8, &M::forgeLevel},
        {9, &M::breakLevel},
    });
    return info;
}

const MessageInfo& ForgeMaterialItemInfo::Info()
{
    using M = ForgeMaterialItemInfo;
    static const MessageInfo info = Describe<M>("ForgeMaterialItemInfo", {
        {1, &M::itemId},
        {2, &M::requireNum},
    });
    return info;
}

const MessageInfo& ForgeMaterialItem::Info()
{
    using M = ForgeMaterialItem;
    static const MessageInfo info = Describe<M>("ForgeMaterialItem", {
        {1, &M::itemsInfo},
        {2, &M::forgeLevel},
        {3, &M::goldConsume},
        {4, &M::wujiangName},
    });
    return info;
}

const MessageInfo& ZevEquipAttrDetail::Info()
{
    using M = ZevEquipAttrDetail;
    static const MessageInfo info = Describe<M>("ZevEquipAttrDetail", {
        {1, &M::star},
        {2, &M::leaveBreakLevel},
        {3, &M::level},
        {4, &M::modelName},
        {5, &M::assistModelName},
        {6, &M::life},
        {7, &M::hurt},
        {8, &M::normalDefense},
        {9, &M::magicDefense},
        {10, &M::hitRate},
        {11, &M::dodge},
        {12, &M::crit},
        {13, &M::breakLevel},
    });
    return info;
}

void ZevEquipAttrDetail::CopyFrom(const Ref<ZevEquipAttrDetail>& sou)
{
    CopyEveryMember(*this, sou);
}

const MessageInfo& ZevEquipment::Info()
{
    using M = ZevEquipment;
    static const MessageInfo info = Describe<M>("ZevEquipment", {
        {1, &M::name},
        {2, &M::type},
        {3, &M::detail},
        {4, &M::owner},
        {5, &M::nextLevelMoney},
        {6, &M::successRate},
        {7, &M::extra},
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
        {1, &M::owner},
        {2, &M::equipType},
        {3, &M::level},
    });
    return info;
}

const MessageInfo& ZevEquipLevelupResp::Info()
{
    using M = ZevEquipLevelupResp;
    static const MessageInfo info = Describe<M>("ZevEquipLevelupResp", {
        {1, &M::status},
        {2, &M::wuJiang},
        {3, &M::playerInfo},
    });
    return info;
}

const MessageInfo& ZevEquipAutoLevelupResp::Info()
{
    using M = ZevEquipAutoLevelupResp;
    static const MessageInfo info = Describe<M>("ZevEquipAutoLevelupResp", {
        {1, &M::status},
        {2, &M::costMoney},
        {3, &M::leave1Count},
        {4, &M::level2Count},
        {5, &M::level3Count},
        {6, &M::leave4Count},
        {7, &M::leave5Count},
    });
    return info;
}

const MessageInfo& ZevEquipAutoLevelupRespExt::Info()
{
    using M = ZevEquipAutoLevelupRespExt;
    static const MessageInfo info = Describe<M>("ZevEquipAutoLevelupRespExt", {
        {1, &M::resp},
        {2, &M::wuJiang},
        {3, &M::playerInfo},
    });
    return info;
}

const MessageInfo& ZevEquipBreakupReq::Info()
{
    using M = ZevEquipBreakupReq;
    static const MessageInfo info = Describe<M>("ZevEquipBreakupReq", {
        {1, &M::owner},
        {2, &M::equipType},
        {3, &M::breakLevel},
    });
    return info;
}

const MessageInfo& ZevEquipBreakupResp::Info()
{
    using M = ZevEquipBreakupResp;
    static const MessageInfo info = Describe<M>("ZevEquipBreakupResp", {
        {1, &M::status},
        {2, &M::wuJiang},
        {3, &M::mats},
        {4, &M::weapon},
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
        {1, &M::itemId},
        {2, &M::expAddition},
        {3, &M::cost},
    });
    return info;
}

const MessageInfo& ExclusiveForgeResp::Info()
{
    using M = ExclusiveForgeResp;
    static const MessageInfo info = Describe<M>("ExclusiveForgeResp", {
        {1, &M::exclusiveWeapons},
        {2, &M::quenchingMaterials},
        {3, &M::forgeMaterials},
        {4, &M::limitNum},
        {5, &M::maxForgeLevel},
        {6, &M::requireQuenchingExp},
        {7, &M::forgeTotalTime},
    });
    return info;
}

const MessageInfo& ExclusiveWeaponsAttributeResp::Info()
{
    using M = ExclusiveWeaponsAttributeResp;
    static const MessageInfo info = Describe<M>("ExclusiveWeaponsAttributeResp", {
        {1, &M::exclusiveWeapons},
    });
    return info;
}

const MessageInfo& ForgeReq::Info()
{
    using M = ForgeReq;
    static const MessageInfo info = Describe<M>("ForgeReq", {
        {1, &M::wuJiangName},
    });
    return info;
}

const MessageInfo& ForgeResp::Info()
{
    using M = ForgeResp;
    static const MessageInfo info = Describe<M>("ForgeResp", {
        {1, &M::weapon},
        {2, &M::packageItemInfo, field::Absent},
        {3, &M::tips},
        {4, &M::success},
    });
    return info;
}

const MessageInfo& FastForgeReq::Info()
{
    using M = FastForgeReq;
    static const MessageInfo info = Describe<M>("FastForgeReq", {
        {1, &M::wuJiangName},
    });
    return info;
}

const MessageInfo& FastForgeResp::Info()
{
    using M = FastForgeResp;
    static const MessageInfo info = Describe<M>("FastForgeResp", {
        {1, &M::weapon},
        {2, &M::wuJ},
        {3, &M::tips},
        {4, &M::success},
        {5, &M::playerInfo},
    });
    return info;
}

const MessageInfo& ForgeCompleteReq::Info()
{
    using M = ForgeCompleteReq;
    static const MessageInfo info = Describe<M>("ForgeCompleteReq", {
        {1, &M::wuJiangName},
    });
    return info;
}

const MessageInfo& ForgeCompleteResp::Info()
{
    using M = ForgeCompleteResp;
    static const MessageInfo info = Describe<M>("ForgeCompleteResp", {
        {1, &M::weapon},
        {2, &M::wuJ},
        {3, &M::tips},
        {4, &M::success},
        {5, &M::wujiangdetial},
    });
    return info;
}

const MessageInfo& QuenchingReq::Info()
{
    using M = QuenchingReq;
    static const MessageInfo info = Describe<M>("QuenchingReq", {
        {1, &M::wuJiangName},
        {2, &M::item},
    });
    return info;
}

const MessageInfo& QuenchingResp::Info()
{
    using M = QuenchingResp;
    static const MessageInfo info = Describe<M>("QuenchingResp", {
        {1, &M::weapon},
        {2, &M::playerInfo},
        {3, &M::packageItemInfo},
        {4, &M::wuJ},
        {5, &M::tips},
        {6, &M::success},
        {7, &M::wujiangdetial},
    });
    return info;
}

const MessageInfo& ZevBookTech::Info()
{
    using M = ZevBookTech;
    static const MessageInfo info = Describe<M>("ZevBookTech", {
        {1, &M::techType},
        {2, &M::level},
        {3, &M::maxLevel},
        {4, &M::exp},
        {5, &M::needExp},
        {6, &M::addVal},
        {7, &M::nextAddVal},
        {8, &M::researchSilver},
        {9, &M::researchGold},
        {10, &M::isActive},
        {11, &M::isBreakUp},
        {12, &M::researchMat},
        {13, &M::breaklevel},
        {14, &M::breakUpMats},
        {15, &M::nextlevel},
    });
    return info;
}

void ZevBookTech::CopyFrom(const Ref<ZevBookTech>& sou)
{
    CopyEveryMember(*this, sou);
}

const MessageInfo& ZevBookTechActiveReq::Info()
{
    using M = ZevBookTechActiveReq;
    static const MessageInfo info = Describe<M>("ZevBookTechActiveReq", {
        {1, &M::techType},
        {2, &M::wuJiangName},
    });
    return info;
}

const MessageInfo& ZevBookTechActivrResp::Info()
{
    using M = ZevBookTechActivrResp;
    static const MessageInfo info = Describe<M>("ZevBookTechActivrResp", {
        {1, &M::status},
        {2, &M::bookTech},
        {3, &M::bookItem},
        {4, &M::wuJiang},
    });
    return info;
}

const MessageInfo& ZevBookTechResearchReq::Info()
{
    using M = ZevBookTechResearchReq;
    static const MessageInfo info = Describe<M>("ZevBookTechResearchReq", {
        {1, &M::reserarchType},
        {2, &M::techType},
        {3, &M::wuJiangName},
    });
    return info;
}

const MessageInfo& ZevBookTechResearchResp::Info()
{
    using M = ZevBookTechResearchResp;
    static const MessageInfo info = Describe<M>("ZevBookTechResearchResp", {
        {1, &M::status},
        {2, &M::wuJiang},
        {3, &M::playerInfo},
        {4, &M::multiple},
        {5, &M::addExp},
        {6, &M::cost},
    });
    return info;
}

const MessageInfo& ZevBookTechResearchResult::Info()
{
    using M = ZevBookTechResearchResult;
    static const MessageInfo info = Describe<M>("ZevBookTechResearchResult", {
        {1, &M::status},
        {2, &M::multiple},
        {3, &M::addExp},
        {4, &M::cost},
    });
    return info;
}

const MessageInfo& ZevBookTechResearchTenReq::Info()
{
    using M = ZevBookTechResearchTenReq;
    static const MessageInfo info = Describe<M>("ZevBookTechResearchTenReq", {
        {1, &M::req},
        {2, &M::count},
    });
    return info;
}

const MessageInfo& ZevBookTechResearchTenResp::Info()
{
    using M = ZevBookTechResearchTenResp;
    static const MessageInfo info = Describe<M>("ZevBookTechResearchTenResp", {
        {1, &M::results},
        {2, &M::wuJiang},
        {3, &M::playerInfo},
        {4, &M::packageItems},
    });
    return info;
}

const MessageInfo& ZevBookTechIntensifyRes::Info()
{
    using M = ZevBookTechIntensifyRes;
    static const MessageInfo info = Describe<M>("ZevBookTechIntensifyRes", {
        {1, &M::level},
        {2, &M::bookType},
        {3, &M::wujiangName},
    });
    return info;
}

const MessageInfo& ZevBookTechIntensifyResp::Info()
{
    using M = ZevBookTechIntensifyResp;
    static const MessageInfo info = Describe<M>("ZevBookTechIntensifyResp", {
        {1, &M::status},
        {2, &M::wuJiang},
        {3, &M::playerInfo},
        {4, &M::packageItems, field::Absent},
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
const MessageRegistrar registrar{&ZevUseMaterial::Info,
                                 &FactionWeaponAttr::Info,
                                 &ExclusiveAttributeItem::Info,
                                 &ExclusiveWeapon::Info,
                                 &ForgeMaterialItemInfo::Info,
                                 &ForgeMaterialItem::Info,
                                 &ZevEquipAttrDetail::Info,
                                 &ZevEquipment::Info,
                                 &ZevZevEquipLevelupReq::Info,
                                 &ZevEquipLevelupResp::Info,
                                 &ZevEquipAutoLevelupResp::Info,
                                 &ZevEquipAutoLevelupRespExt::Info,
                                 &ZevEquipBreakupReq::Info,
                                 &ZevEquipBreakupResp::Info,
                                 &ExclusiveForgeReq::Info,
                                 &QuenchingMaterialItem::Info,
                                 &ExclusiveForgeResp::Info,
                                 &ExclusiveWeaponsAttributeResp::Info,
                                 &ForgeReq::Info,
                                 &ForgeResp::Info,
                                 &FastForgeReq::Info,
                                 &FastForgeResp::Info,
                                 &ForgeCompleteReq::Info,
                                 &ForgeCompleteResp::Info,
                                 &QuenchingReq::Info,
                                 &QuenchingResp::Info,
                                 &ZevBookTech::Info,
                                 &ZevBookTechActiveReq::Info,
                                 &ZevBookTechActivrResp::Info,
                                 &ZevBookTechResearchReq::Info,
                                 &ZevBookTechResearchResp::Info,
                                 &ZevBookTechResearchResult::Info,
                                 &ZevBookTechResearchTenReq::Info,
                                 &ZevBookTechResearchTenResp::Info,
                                 &ZevBookTechIntensifyRes::Info,
                                 &ZevBookTechIntensifyResp::Info};
} // namespace
} // namespace zev
