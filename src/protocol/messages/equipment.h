#pragma once

#include "protocol/message_fwd.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/wujiang.h"

#include <string_view>

namespace zev
{

/// The book techniques, as their texts travel in techType and bookType.
struct ZevBookTechType final
{
    static constexpr std::string_view SZBF = "szbf";
    static constexpr std::string_view BSESSJ = "bsessj";
    static constexpr std::string_view TPYS = "tpys";
    static constexpr std::string_view SLLT = "sllt";
    static constexpr std::string_view QNS = "qns";
    static constexpr std::string_view MDXS = "mdxs";
    static constexpr std::string_view YJ = "yj";
};

/// Values of ZevBookTechActivrResp.status.
struct ZevBookTechActiveStatus final
{
    static constexpr int32_t Success = 0;
    static constexpr int32_t NotWuJiang = 1;
    static constexpr int32_t HaveNoBook = 2;
    static constexpr int32_t IsActive = 3;
};

/// Values of the research replies' status.
struct ZevBookTechResearchStatus final
{
    static constexpr int32_t AddExp = 0;
    static constexpr int32_t LevelUp = 1;
    static constexpr int32_t NotWuJiang = 2;
    static constexpr int32_t NotActive = 3;
    static constexpr int32_t MaxTechLevel = 4;
    static constexpr int32_t NoCount = 5;
    static constexpr int32_t MoneyNotEnough = 6;
    static constexpr int32_t NeedBreakUp = 7;
};

/// Values of ZevBookTechResearchReq.reserarchType: what the research is paid with.
struct ZevBookTechResearchType final
{
    static constexpr int32_t Silver = 0;
    static constexpr int32_t Glod = 1;
};

/// A material and the amount needed.
struct ZevUseMaterial final : MessageBase
{
    Text name;
    int32_t needCount = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevUseMaterial>& sou);
};

/// The weapon bonuses of one country.
struct FactionWeaponAttr final : MessageBase
{
    int32_t country = 0;
    List<Ref<AttributeTeamAdd>> weaponFactionAdd = List<Ref<AttributeTeamAdd>>::New();

    static const MessageInfo& Info();
};

/// One attribute of an exclusive weapon: its key (also the localization key of its name), now and after the next forge.
struct ExclusiveAttributeItem final : MessageBase
{
    Text attributeName;
    float formerAttribute = 0;
    float laterAttribute = 0;

    static const MessageInfo& Info();
};

/// The attribute keys of exclusive weapons; each is also the localization key of its name.
struct ExclusiveAttributeItemType final
{
    static constexpr std::string_view Life = "life";
    static constexpr std::string_view Hurt = "hurt";
    static constexpr std::string_view Crit = "crit";
    static constexpr std::string_view Dodge = "dodge";
    static constexpr std::string_view HitRate = "hitRate";
    static constexpr std::string_view MagDam = "maghurt";
    static constexpr std::string_view PhyDef = "normalDefense";
    static constexpr std::string_view MagDef = "magicDefense";
    static constexpr std::string_view PhyCritDam = "phyCritDam";
    static constexpr std::string_view MagCritDam = "magCritDam";
};

/// Values of ExclusiveWeapon.weaponState.
struct WeaponState final
{
    static constexpr int32_t NotOpen = -2;
    static constexpr int32_t NotGet = -1;
    static constexpr int32_t Quenching = 0;
    static constexpr int32_t Forge = 1;
    static constexpr int32_t Forging = 2;
    static constexpr int32_t ForgeComplete = 3;
    static constexpr int32_t MaxForgeLevel = 4;
};

/// A general's exclusive weapon.
struct ExclusiveWeapon final : MessageBase
{
    Text weaponName;
    Text wuJiangName;
    int32_t weaponState = 0;
    int32_t currentQuenchingExp = 0;
    int32_t alreadyInputNum = 0;
    int64_t forgeRestTime = 0;
    List<Ref<ExclusiveAttributeItem>> exclusiveAttributes = List<Ref<ExclusiveAttributeItem>>::New();
    int32_t forgeLevel = 0;
    int32_t breakLevel = 0;

    static const MessageInfo& Info();
    /// Every member from the source; the own attribute list is kept and refilled with the source's items
    /// themselves, so holders of either list see the same attribute objects.
    void CopyFrom(const Ref<ExclusiveWeapon>& sou);
};

/// One material a forge needs.
struct ForgeMaterialItemInfo final : MessageBase
{
    Text itemId;
    int32_t requireNum = 0;

    static const MessageInfo& Info();
};

/// The materials of one forge level.
struct ForgeMaterialItem final : MessageBase
{
    List<Ref<ForgeMaterialItemInfo>> itemsInfo = List<Ref<ForgeMaterialItemInfo>>::New();
    int32_t forgeLevel = 0;
    int32_t goldConsume = 0;
    Text wujiangName;

    static const MessageInfo& Info();
};

/// Record in ZevEquipment, ZevWuJiang.
struct ZevEquipAttrDetail final : CombatAttributes
{
    int32_t star = 0;
    int32_t leaveBreakLevel = 0;
    int32_t level = 0;
    Text modelName;
    Text assistModelName;
    int32_t breakLevel = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevEquipAttrDetail>& sou);
};

/// Record in ZevWuJiang.
struct ZevEquipment final : MessageBase
{
    Text name;
    int32_t type = 0;
    Ref<ZevEquipAttrDetail> detail = MakeRef<ZevEquipAttrDetail>();
    Text owner;
    int32_t nextLevelMoney = 0;
    int32_t successRate = 0;
    int32_t extra = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevEquipment>& sou); // keeps extra; fills its own detail
    /// Same name and owner (absent and empty count as equal) and the same type.
    [[nodiscard]] bool IsEqual(const Ref<ZevEquipment>& equip) const;
};

/// Request of "AutoLevelupAllEquip", "AutoLevelupEquip", "LevelUpAllEquip", "LevelupEquip".
struct ZevZevEquipLevelupReq final : MessageBase
{
    Text owner;
    int32_t equipType = 0;
    int32_t level = 0;

    static const MessageInfo& Info();
};

/// Reply of "LevelupEquip".
struct ZevEquipLevelupResp final : MessageBase
{
    int32_t status = 0;
    Ref<ZevWuJiang> wuJiang;
    Ref<ZevPlayerInfo> playerInfo;

    static const MessageInfo& Info();
};

/// Record in ZevEquipAutoLevelupRespExt.
struct ZevEquipAutoLevelupResp final : MessageBase
{
    int32_t status = 0;
    int32_t costMoney = 0;
    int32_t leave1Count = 0;
    int32_t level2Count = 0;
    int32_t level3Count = 0;
    int32_t leave4Count = 0;
    int32_t leave5Count = 0;

    static const MessageInfo& Info();
};

/// Reply of "AutoLevelupAllEquip", "AutoLevelupEquip", "LevelUpAllEquip".
struct ZevEquipAutoLevelupRespExt final : MessageBase
{
    Ref<ZevEquipAutoLevelupResp> resp;
    Ref<ZevWuJiang> wuJiang;
    Ref<ZevPlayerInfo> playerInfo;

    static const MessageInfo& Info();
};

/// Request of "BreakUpAllEquip", "EquipBreakup".
struct ZevEquipBreakupReq final : MessageBase
{
    Text owner;
    int32_t equipType = 0;
    int32_t breakLevel = 0;

    static const MessageInfo& Info();
};

/// Reply of "BreakUpAllEquip", "EquipBreakup".
struct ZevEquipBreakupResp final : MessageBase
{
    int32_t status = 0;
    Ref<ZevWuJiang> wuJiang;
    List<Ref<ZevPackageItemInfo>> mats = List<Ref<ZevPackageItemInfo>>::New();
    Ref<ExclusiveWeapon> weapon;

    static const MessageInfo& Info();
};

/// Request; no operation of the client sends it ("ExclusiveForge" sends a ServerAccept.
struct ExclusiveForgeReq final : MessageBase
{
    static const MessageInfo& Info();
};

/// Record in ExclusiveForgeResp.
struct QuenchingMaterialItem final : MessageBase
{
    Text itemId;
    int32_t expAddition = 0;
    int32_t cost = 0;

    static const MessageInfo& Info();
};

/// Reply of "ExclusiveForge".
struct ExclusiveForgeResp final : MessageBase
{
    List<Ref<ExclusiveWeapon>> exclusiveWeapons = List<Ref<ExclusiveWeapon>>::New();
    List<Ref<QuenchingMaterialItem>> quenchingMaterials = List<Ref<QuenchingMaterialItem>>::New();
    List<Ref<ForgeMaterialItem>> forgeMaterials = List<Ref<ForgeMaterialItem>>::New();
    int32_t limitNum = 0;
    int32_t maxForgeLevel = 0;
    int32_t requireQuenchingExp = 0;
    int32_t forgeTotalTime = 0;

    static const MessageInfo& Info();
};

/// Reply of "exclusiveWeapons".
struct ExclusiveWeaponsAttributeResp final : MessageBase
{
    List<Ref<ExclusiveWeapon>> exclusiveWeapons = List<Ref<ExclusiveWeapon>>::New();

    static const MessageInfo& Info();
};

/// Request of "Forge".
struct ForgeReq final : MessageBase
{
    Text wuJiangName;

    static const MessageInfo& Info();
};

/// Reply of "Forge".
struct ForgeResp final : MessageBase
{
    Ref<ExclusiveWeapon> weapon;
    List<Ref<ZevPackageItemInfo>> packageItemInfo; // absent until a read or the sender fills it
    Text tips;
    bool success = false;

    static const MessageInfo& Info();
};

/// Request of "FastForge".
struct FastForgeReq final : MessageBase
{
    Text wuJiangName;

    static const MessageInfo& Info();
};

/// Reply of "FastForge".
struct FastForgeResp final : MessageBase
{
    Ref<ExclusiveWeapon> weapon;
    Ref<WuJiangBase> wuJ;
    Text tips;
    bool success = false;
    Ref<ZevPlayerInfo> playerInfo;

    static const MessageInfo& Info();
};

/// Request of "ForgeComplete".
struct ForgeCompleteReq final : MessageBase
{
    Text wuJiangName;

    static const MessageInfo& Info();
};

/// Reply of "ForgeComplete".
struct ForgeCompleteResp final : MessageBase
{
    Ref<ExclusiveWeapon> weapon;
    Ref<WuJiangBase> wuJ;
    Text tips;
    bool success = false;
    Ref<ZevWuJiang> wujiangdetial;

    static const MessageInfo& Info();
};

/// Request of "Quenching".
struct QuenchingReq final : MessageBase
{
    Text wuJiangName;
    Ref<ZevPackageItemInfo> item;

    static const MessageInfo& Info();
};

/// Reply of "Quenching".
struct QuenchingResp final : MessageBase
{
    Ref<ExclusiveWeapon> weapon;
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<ZevPackageItemInfo>> packageItemInfo = List<Ref<ZevPackageItemInfo>>::New();
    Ref<WuJiangBase> wuJ;
    Text tips;
    bool success = false;
    Ref<ZevWuJiang> wujiangdetial;

    static const MessageInfo& Info();
};

/// Record in ZevBookTechActivrResp, ZevWuJiang.
struct ZevBookTech final : MessageBase
{
    Text techType;
    int32_t level = 0;
    int32_t maxLevel = 0;
    int32_t exp = 0;
    int32_t needExp = 0;
    double addVal = 0;
    double nextAddVal = 0;
    int32_t researchSilver = 0;
    int32_t researchGold = 0;
    bool isActive = false;
    bool isBreakUp = false;
    Text researchMat;
    int32_t breaklevel = 0;
    List<Ref<ZevUseMaterial>> breakUpMats = List<Ref<ZevUseMaterial>>::New();
    int32_t nextlevel = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevBookTech>& sou);
};

/// Request of "BookTechActive".
struct ZevBookTechActiveReq final : MessageBase
{
    Text techType;
    Text wuJiangName;

    static const MessageInfo& Info();
};

/// Reply of "BookTechActive".
struct ZevBookTechActivrResp final : MessageBase
{
    int32_t status = 0;
    Ref<ZevBookTech> bookTech;
    Ref<ZevPackageItemInfo> bookItem;
    Ref<ZevWuJiang> wuJiang;

    static const MessageInfo& Info();
};

/// Request of "BookTechResearch"; record in ZevBookTechResearchTenReq.
struct ZevBookTechResearchReq final : MessageBase
{
    int32_t reserarchType = 0;
    Text techType;
    Text wuJiangName;

    static const MessageInfo& Info();
};

/// Reply of "BookTechResearch".
struct ZevBookTechResearchResp final : MessageBase
{
    int32_t status = 0;
    Ref<ZevWuJiang> wuJiang;
    Ref<ZevPlayerInfo> playerInfo;
    int32_t multiple = 0;
    int32_t addExp = 0;
    int32_t cost = 0;

    static const MessageInfo& Info();
};

/// Record in ZevBookTechResearchTenResp.
struct ZevBookTechResearchResult final : MessageBase
{
    int32_t status = 0;
    int32_t multiple = 0;
    int32_t addExp = 0;
    int32_t cost = 0;

    static const MessageInfo& Info();
};

/// Request of "BookTechResearchTen".
struct ZevBookTechResearchTenReq final : MessageBase
{
    Ref<ZevBookTechResearchReq> req;
    int32_t count = 0;

    static const MessageInfo& Info();
};

/// Reply of "BookTechResearchTen".
struct ZevBookTechResearchTenResp final : MessageBase
{
    List<Ref<ZevBookTechResearchResult>> results = List<Ref<ZevBookTechResearchResult>>::New();
    Ref<ZevWuJiang> wuJiang;
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<ZevPackageItemInfo>> packageItems = List<Ref<ZevPackageItemInfo>>::New();

    static const MessageInfo& Info();
};

/// Request of "BookTechIntensify".
struct ZevBookTechIntensifyRes final : MessageBase
{
    int32_t level = 0;
    Text bookType;
    Text wujiangName;

    static const MessageInfo& Info();
};

/// Reply of "BookTechIntensify".
struct ZevBookTechIntensifyResp final : MessageBase
{
    bool status = false;
    Ref<ZevWuJiang> wuJiang;
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<ZevPackageItemInfo>> packageItems; // absent until a read or the sender fills it

    static const MessageInfo& Info();
};

} // namespace zev
