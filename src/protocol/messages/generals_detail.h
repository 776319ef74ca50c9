#pragma once

#include "protocol/message_fwd.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/social_records.h"
#include "protocol/messages/strategist.h"
#include "protocol/messages/wujiang.h"
#include "protocol/messages/wujiang_state_source.h"


namespace zev
{

struct YybgAddAtrributte;
struct SwornTeamAddValue;

/// Request of "WuJiangDetail", "enterHongYanJieYi", "initPackageInfo", "jieYi", "jieYiTalk" and "lockoptimize".
struct ZevWuJiangReq final : MessageBase
{
    Text wuJiangName;

    static const MessageInfo& Info();
};

/// What the facade assembles after a "WuJiangDetail" reply.
struct ZevWuJiangInitResp final : MessageBase
{
    Ref<ZevWuJiang> detail;
    List<Ref<WuJiangBase>> wujiangs = List<Ref<WuJiangBase>>::New();
    List<Ref<ZevYaoShuiItem>> yaoshuis = List<Ref<ZevYaoShuiItem>>::New();

    static const MessageInfo& Info();
};

/// A reply that no operation of the client reads.
struct WuJiangMaxResp final : MessageBase
{
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<WuJiangBase>> infos = List<Ref<WuJiangBase>>::New();

    static const MessageInfo& Info();
};

/// Request of "WuJiangLevelup".
struct ZevWuJiangLevelupReq final : MessageBase
{
    Text wuJiangName;
    int32_t yaoshuiID = 0;
    int32_t level = 0;

    static const MessageInfo& Info();
};

/// Reply of "WuJiangLevelup".
struct ZevWuJiangLevelupResp final : MessageBase
{
    int32_t status = 0;
    Ref<ZevWuJiang> wuJiang;
    Ref<ZevPackageItemInfo> yaoshui;

    static const MessageInfo& Info();
};

/// Request of "WuJiangAutoLevelOnce" and "WuJiangAutoLevelup".
struct ZevWuJiangAutoLevelupReq final : MessageBase
{
    Text name;

    static const MessageInfo& Info();
};

/// Reply of "WuJiangAutoLevelOnce" and "WuJiangAutoLevelup".
struct ZevWuJiangAutoLevelupResp final : MessageBase
{
    int32_t status = 0;
    Ref<ZevWuJiang> wuJiang;
    List<Ref<ZevPackageItemInfo>> items; // absent until a read fills it

    static const MessageInfo& Info();
};

/// Request of "WuJiangAwakeup", "WuJiangBreakup" and "wuJiangActive".
struct ZevWuJiangBreakupReq final : MessageBase
{
    Text name;
    int32_t star = 0;

    static const MessageInfo& Info();
};

/// Reply of "WuJiangAwakeup", "WuJiangBreakup" and "wuJiangActive".
struct ZevWuJiangBreakupResp final : MessageBase
{
    int32_t breakupStatus = 0;
    Ref<ZevWuJiang> detail;
    Ref<WuJiangBase> wuJiangBase;

    static const MessageInfo& Info();
};

/// A reply that no operation of the client reads.
struct AddWuJiangMatResp final : MessageBase
{
    Ref<WuJiangBase> wuJiang;
    List<Ref<ZevPackageItemInfo>> items = List<Ref<ZevPackageItemInfo>>::New();

    static const MessageInfo& Info();
};

/// A request that the client never sends.
struct TestWuJiangReq final : MessageBase
{
    Text name;

    static const MessageInfo& Info();
};

/// Reply of "lockoptimize".
struct ZevLockWuJiangResp final : MessageBase
{
    Ref<WuJiangBase> wuJiang;
    bool success = false;

    static const MessageInfo& Info();
};

/// The reward-general screen's state, kept by the facade.
struct ZevRewardWuJiangInitResp final : MessageBase
{
    int32_t rewardWuJiangStatus = 0;
    Text soulName;
    int32_t totalDay = 0;
    int32_t dailyCount = 0;
    int32_t validity = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevRewardWuJiangInitResp>& sou);
};

/// Reply of "RewardWuJiang".
struct ZevRewardWuJiangResp final : MessageBase
{
    bool success = false;
    int32_t rewardWuJiangStatus = 0;
    Ref<WuJiangBase> info;

    static const MessageInfo& Info();
};

/// Reply of "WuJiangDetailAddAttribute": a general's bonuses from other features.
struct WuJiangDetailAddAttribute final : MessageBase
{
    Ref<ZevZlzyAttribute> zlzyAttribute;
    Ref<YybgAddAtrributte> yybgAddAtrributte;
    Ref<PrestigeInfo> prestigeInfo;
    Ref<WiseSkillPassiveAdd> wiseSkillPassiveAdd;
    Ref<SwornTeamAddValue> swornTeamAddValue;
    List<Ref<AttributeTeamAdd>> therionBossTeamAdd = List<Ref<AttributeTeamAdd>>::New();
    List<Ref<FactionWeaponAttr>> factionWeaponAttr = List<Ref<FactionWeaponAttr>>::New();
    List<Ref<AttributeTeamAdd>> weaponTrainTeamAdd = List<Ref<AttributeTeamAdd>>::New();
    List<Ref<AttributeTeamAdd>> extraAdd = List<Ref<AttributeTeamAdd>>::New();

    static const MessageInfo& Info();
};

/// The ba-gua bonuses of a general.
struct YybgAddAtrributte final : MessageBase
{
    double atkShu = 0;
    double defShu = 0;
    double atkWei = 0;
    double defWei = 0;
    double atkWu = 0;
    double defWu = 0;
    double atkQun = 0;
    double defQun = 0;
    double defBao = 0;

    static const MessageInfo& Info();
};

/// The bonus of a sworn team.
struct SwornTeamAddValue final : MessageBase
{
    float hurtAddValue = 0;
    float finalLifeAddValue = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<SwornTeamAddValue>& sou);
};

/// Reply of "jieYi".
struct SwornResp final : MessageBase
{
    Ref<ZevWuJiang> detail;
    Ref<SwornTeamAddValue> swornTeamAddValue;

    static const MessageInfo& Info();
};

/// A general's favour towards the player.
struct ZevFavorInfo final : MessageBase
{
    int32_t sex = 0;
    int32_t curDegree = 0;
    int32_t maxDegree = 0;
    bool isSworn = false;
    Ref<AfterSwornInfo> swornInfo = MakeRef<AfterSwornInfo>();
    int32_t curGiftCount = 0;
    int32_t maxGiftCount = 0;

    static const MessageInfo& Info();
    /// `swornInfo` cloned into the receiver's own record.
    void CopyFrom(const Ref<ZevFavorInfo>& sou);
};

/// The fight band of a grade.
struct GradeFightDicInfo final : MessageBase
{
    Text grade;
    float start = 0;
    float end = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<GradeFightDicInfo>& sou);
};

/// One awakening material of a general.
struct ZevAwakeItemMat final : MessageBase
{
    int32_t id = 0;
    float addVal = 0;
    bool isActive = false;

    static const MessageInfo& Info();
};

/// A general's awakening state.
struct ZevWuJiangAwakeInfo final : MessageBase
{
    int32_t level = 0;
    int32_t Maxlevel = 0;
    List<Ref<ZevAwakeItemMat>> curAwakeItems = List<Ref<ZevAwakeItemMat>>::New();
    Ref<ZevUseMaterial> needMat;

    static const MessageInfo& Info();
    /// Awakened once it holds an awakening item.
    [[nodiscard]] bool ZevWuJiangIsAwake() const { return !curAwakeItems.IsNullOrEmpty(); }
};

/// A general's state in the tower.
struct ZevTongTianWuJiangItem final : MessageBase
{
    Text name;
    bool isDead = false;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevTongTianWuJiangItem>& sou);
};

/// The levels of a skill.
struct ZevSkillAttr final : MessageBase
{
    Text resName;
    int32_t breakLevel = 0;
    int32_t level = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevSkillAttr>& sou);
};

/// One skill of a general.
struct ZevSkill final : MessageBase
{
    Text name;
    int32_t type = 0;
    Text owner;
    Ref<ZevSkillAttr> detail = MakeRef<ZevSkillAttr>();

    static const MessageInfo& Info();
    /// `detail` filled in place.
    void CopyFrom(const Ref<ZevSkill>& sou);
};

/// Request of "SkillLevelup".
struct ZevSkillLevelupReq final : MessageBase
{
    Text owner;
    int32_t type = 0;
    int32_t level = 0;
    bool islevelAll = false;

    static const MessageInfo& Info();
};

/// Reply of "SkillLevelup".
struct ZevSkillLevelupResp final : MessageBase
{
    int32_t status = 0;
    Ref<ZevWuJiang> wuJiang;
    Ref<ZevPlayerInfo> playerInfo;

    static const MessageInfo& Info();
};

/// Request of "SkillBreakup".
struct ZevSkillBreakupReq final : MessageBase
{
    Text owner;
    int32_t type = 0;
    int32_t breakLevel = 0;

    static const MessageInfo& Info();
};

/// Reply of "SkillBreakup".
struct ZevSkillBreakupResp final : MessageBase
{
    int32_t status = 0;
    Ref<ZevWuJiang> wuJiang;
    Ref<ZevPackageItemInfo> mat;

    static const MessageInfo& Info();
};

/// Reply of "ResetSkillNum".
struct ZevResetSkillNumResp final : MessageBase
{
    bool success = false;
    Ref<ZevPlayerInfo> playerInfo;

    static const MessageInfo& Info();
};

/// A skill's lowering effect; no message carries it.
struct ZevSkillDebuff final : MessageBase
{
    int32_t buffID = 0;
    int32_t val = 0;
    int32_t lastTime = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevSkillDebuff>& sou);
};

/// A skill's raising effect; no message carries it.
struct ZevSkillEnBuff final : MessageBase
{
    int32_t buffID = 0;
    int32_t targetType = 0;
    int32_t val = 0;
    int32_t lastTime = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevSkillEnBuff>& sou);
};

/// Request of "levelUpFactionSkill".
struct WuJiangTalentLevelUpReq final : MessageBase
{
    Text wuJiangName;

    static const MessageInfo& Info();
};

/// Reply of "levelUpFactionSkill".
struct WuJiangTalentLevelUpResp final : MessageBase
{
    int32_t status = 0;
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<ZevWuJiang>> wuJiangDetails; // absent until a read fills it

    static const MessageInfo& Info();
};

/// A general's kill level and its bonuses.
struct ZevKillDetail final : CombatAttributes
{
    int32_t level = 0;
    int32_t killNum = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevKillDetail>& sou);
};

/// Request of "UpgradeWuJiangKillLevel".
struct ZevUpgradeWuJiangKillReq final : MessageBase
{
    Text name;

    static const MessageInfo& Info();
};

/// Reply of "UpgradeWuJiangKillLevel".
struct ZevUpgradeWuJiangKillResp final : CombatAttributes
{
    bool success = false;
    Ref<ZevWuJiang> wuJiang;
    List<Ref<ZevPackageItemInfo>> items; // absent until a read fills it

    static const MessageInfo& Info();
};

/// Request of "UseWuJiangKillItem".
struct ZevUseWuJiangKillItemReq final : MessageBase
{
    Text wuJiangName;
    int32_t killItemID = 0;

    static const MessageInfo& Info();
};

/// Reply of "UseWuJiangKillItem".
struct ZevUseWuJiangKillItemResp final : MessageBase
{
    int32_t status = 0;
    Ref<ZevWuJiang> wuJiang;
    Ref<ZevPackageItemInfo> item;

    static const MessageInfo& Info();
};

/// One level of a destiny.
struct ZevDestinyLvItem final : MessageBase
{
    int32_t lv = 0;
    int32_t hurt = 0;
    int32_t life = 0;
    int32_t crit = 0;
    int32_t defCrit = 0;
    int32_t fight = 0;
    Text name;

    static const MessageInfo& Info();
};

/// A destiny that binds generals.
struct ZevDestiny final : MessageBase
{
    int32_t id = 0;
    Ref<ZevDestinyLvItem> currentdestinyLv;
    Ref<ZevDestinyLvItem> nextdestinyLv;
    List<Text> wuJiangs = List<Text>::New();
    Text wuJiang;

    static const MessageInfo& Info();
    /// Every member; the level records and the list shared.
    void CopyFrom(const Ref<ZevDestiny>& sou);
    /// Below the top level, and every bound general owned with at least the next level's stars.
    [[nodiscard]] bool CanlevelUp(const DestinyCheckSource& source) const;
};

/// Request of "addwujiangDestiny".
struct ZevDestinyUpReq final : MessageBase
{
    int32_t id = 0;

    static const MessageInfo& Info();
};

/// Reply of "addwujiangDestiny".
struct ZevDestinyUpResp final : MessageBase
{
    int32_t status = 0;
    Ref<ZevDestiny> destiny;

    static const MessageInfo& Info();
};

/// Request of "WuJiangInherit" and "WuJiangInheritInfo".
struct WuJiangInheritReq final : MessageBase
{
    Text leftWuJiangName;
    Text rightWuJiangName;

    static const MessageInfo& Info();
};

/// Reply of "WuJiangInherit" and "WuJiangInheritInfo".
struct WuJiangInheritResp final : MessageBase
{
    Ref<ZevWuJiang> leftWuJiang;
    Ref<ZevWuJiang> rightWuJiang;
    bool success = false;
    Ref<ZevPackageItemInfo> itemInfo;
    List<Ref<ExclusiveWeapon>> exclusiveWeaponsInfo = List<Ref<ExclusiveWeapon>>::New();

    static const MessageInfo& Info();
};

/// Request of "ChangeFormation", "CountryWarChangeFormation" and "PVPChangeFormation".
struct ZevChangeFormationReq final : MessageBase
{
    Text formationName;
    List<Text> wuJiangs = List<Text>::New();
    List<Text> wiseSkillIds = List<Text>::New();
    Text bossID;

    static const MessageInfo& Info();
};

/// One formation to optimize: the general names in position order.
struct ZevOptimizeFormation final : MessageBase
{
    List<Text> wuJiangs = List<Text>::New();

    static const MessageInfo& Info();
};

/// Request of "optimize".
struct ZevOptimizeFormationReq final : MessageBase
{
    List<Ref<ZevOptimizeFormation>> allFormation = List<Ref<ZevOptimizeFormation>>::New();

    static const MessageInfo& Info();
};

/// Reply of "optimize".
struct ZevOptimizeFormationResp final : MessageBase
{
    List<Ref<ZevWuJiang>> allwuJiangs = List<Ref<ZevWuJiang>>::New();
    bool success = false;
    List<Ref<FightSoulItem>> soulItems = List<Ref<FightSoulItem>>::New();

    static const MessageInfo& Info();
};

/// Request of "StartExplore".
struct ZevStartExploreReq final : MessageBase
{
    List<Text> wuJiangs = List<Text>::New();
    int32_t grade = 0;

    static const MessageInfo& Info();
};

/// Reply of "StartExplore".
struct ZevStartExploreResp final : MessageBase
{
    bool success = false;
    Ref<ZevExploreResp> resp;

    static const MessageInfo& Info();
};

} // namespace zev
