#pragma once

#include "protocol/message_fwd.h"

namespace zev
{
// Described with the equipment, skill, horse, soul and bond messages; held here only through Ref.
struct AttributeTeamAdd;
struct FightSoulItem;
struct GradeInfo;
struct Mentor;
struct ZevBookTech;
struct ZevEquipAttrDetail;
struct ZevEquipment;
struct ZevFavorInfo;
struct ZevHorseDetailPB;
struct ZevKillDetail;
struct ZevSkill;
struct ZevSkillAttr;
struct ZevUseMaterial;
struct ZevWuJiangAwakeInfo;
class WuJiangStateSource;

/// The seven fight attributes that a general's star, kill level and equipment each give.
struct CombatAttributes : MessageBase
{
    int32_t life = 0;
    int32_t hurt = 0;
    int32_t normalDefense = 0;
    int32_t magicDefense = 0;
    int32_t hitRate = 0;
    int32_t dodge = 0;
    int32_t crit = 0;
};

/// A general's star, level, attributes and base fight at one star.
struct ZevWuJiangAttrDetail final : CombatAttributes
{
    int32_t star = 0;
    int32_t level = 0;
    int32_t fight = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevWuJiangAttrDetail>& sou);
};

/// The awakening bonuses of a general, summed over its awakening items.
struct ZevWujiangAwakeAttribute final : MessageBase
{
    float life = 0;
    float hurt = 0;
    float normalDefense = 0;
    float magicDefense = 0;
    float hitRate = 0;
    float dodge = 0;
    float crit = 0;
    float defCrit = 0;

    static const MessageInfo& Info();
};

/// The bonuses of a faction skill; `fightRate` enters the fight power.
struct FactionSkillAttr final : MessageBase
{
    float hurtPro = 0;
    float lifePro = 0;
    int32_t defCrit = 0;
    float fightRate = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<FactionSkillAttr>& sou);
};

/// The faction skill of a general; the texts are shown as sent.
struct FactionSkillInfo final : MessageBase
{
    Text factionSkillName;
    int32_t currentLevel = 0;
    int32_t lvUpConsumeYinBi = 0;
    bool isMaxLevel = false;
    bool nextLvIsOpen = false;
    Text lvuplimitDes;
    Text allLevelDes;
    Text effectDesc;
    Ref<FactionSkillAttr> factionSkillTotalAdd = MakeRef<FactionSkillAttr>();

    static const MessageInfo& Info();
    /// The plain members, then `factionSkillTotalAdd` into the record it already has.
    void CopyFrom(const Ref<FactionSkillInfo>& sou);
};

/// One fight-soul position of a general; it always owns its soul record.
struct FightSoul final : MessageBase
{
    FightSoul();

    int32_t pos = 0;
    Ref<FightSoulItem> soulItem; // a type of 0: the position is empty
    int32_t needExp = 0;
    int32_t curExp = 0;

    static const MessageInfo& Info();
    /// `soulItem` filled in place.
    void CopyFrom(const Ref<FightSoul>& item);
};

/// The full record of one general; every part exists from construction.
struct ZevWuJiang final : MessageBase
{
    ZevWuJiang();

    Text name;
    int32_t county = 0;
    float height = 0;
    int32_t hurtType = 0;
    int32_t posType = 0;
    int32_t currentExp = 0;
    int32_t nextLevelExp = 0;
    int32_t nextStarupSoul = 0;
    Ref<ZevWuJiangAttrDetail> detail;
    Ref<ZevWuJiangAttrDetail> nextStarAttr;
    Ref<ZevEquipment> weapon;
    Ref<ZevUseMaterial> weaponMat1;
    Ref<ZevUseMaterial> weaponMat2;
    Ref<ZevEquipAttrDetail> nextBreakLevelWeapon;
    Ref<ZevEquipAttrDetail> nextLevelWeapon;
    Ref<ZevEquipment> cloth;
    Ref<ZevUseMaterial> clothMat1;
    Ref<ZevUseMaterial> clothMat2;
    Ref<ZevEquipAttrDetail> nextBreakupCloth;
    Ref<ZevEquipAttrDetail> nextLevelCloth;
    Ref<ZevEquipment> accessory;
    Ref<ZevUseMaterial> accMat1;
    Ref<ZevUseMaterial> accMat2;
    Ref<ZevEquipAttrDetail> nextBreakupAcc;
    Ref<ZevEquipAttrDetail> nextLevelAccessory;
    Ref<ZevSkill> activeSkill;
    Ref<ZevUseMaterial> activeSkillMat;
    Ref<ZevSkillAttr> activeSkillNextAttr;
    Ref<ZevSkill> autoSkill1;
    Ref<ZevUseMaterial> autoSkill1Mat;
    Ref<ZevSkillAttr> autoSkill1NextAttr;
    Ref<ZevSkill> autoSkill2;
    Ref<ZevUseMaterial> autoSkill2Mat;
    Ref<ZevSkillAttr> autoSkill2NextAttr;
    List<Ref<FightSoul>> fightSouls;
    List<Ref<ZevKillDetail>> killDetails;
    int32_t killLevel = 0;
    int32_t killNum = 0;
    int32_t activeSkillCost = 0;
    int32_t autoSkill1Cost = 0;
    int32_t autoSkill2Cost = 0;
    int32_t nextBreakWeaponLevel = 0;
    int32_t nextBreakClothLevel = 0;
    int32_t nextBreakAccLevel = 0;
    Ref<ZevHorseDetailPB> horse;
    List<Ref<ZevBookTech>> bookTechs;
    int32_t todayResearchCount = 0;
    Ref<ZevWujiangAwakeAttribute> wuJiangAwakeTotalAttribute;
    Ref<ZevWuJiangAwakeInfo> wujiangAwakeInfo;
    Ref<ZevFavorInfo> favorInfo;
    List<Ref<GradeInfo>> fightGrades;
    Ref<FactionSkillInfo> factionSkill;
    float countryFightRate = 0;
    Ref<Mentor> mentor;
    List<Ref<AttributeTeamAdd>> magicWeapon;

    static const MessageInfo& Info();
    /// Refreshes this record in place: sub-records through their own copies, lists entry by entry when the
    /// counts agree, the awakening records and `mentor` shared with the source.
    void CopyFrom(const Ref<ZevWuJiang>& sou);
    /// The smallest break level of the three equipment pieces.
    [[nodiscard]] int32_t CurBreakLevel() const;
    /// The shown fight power from `detail.fight`, the faction skill's rate and `countryFightRate`: 32-bit
    /// (saturated) for lists, 64-bit for display.
    [[nodiscard]] int32_t Fight(const WuJiangStateSource& source) const;
    [[nodiscard]] int64_t GetFight(const WuJiangStateSource& source) const;
    /// The same general: equal names, a missing and an empty name counting as equal.
    [[nodiscard]] bool IsEqual(const Ref<ZevWuJiang>& wuJiang) const;
    /// Battle-spirit steps, first match in `killDetails`; null when none matches.
    [[nodiscard]] Ref<ZevKillDetail> PreKillDetail() const;
    [[nodiscard]] Ref<ZevKillDetail> CurKillDetail() const;
    /// At or above the top battle-spirit level, the last step (null for an empty list).
    [[nodiscard]] Ref<ZevKillDetail> NextKillDetail(const WuJiangStateSource& source) const;
};

} // namespace zev
