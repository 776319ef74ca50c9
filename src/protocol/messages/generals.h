#pragma once

#include "protocol/message_fwd.h"

#include <span>
#include <string_view>

namespace zev
{
/// A fight grade of a general: its kind and share.
struct GradeInfo final : MessageBase
{
    int32_t type = 0;
    float percent = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<GradeInfo>& sou);
};

/// One general of another player as a ranking detail or a profile shows it.
struct ZevPlayerWuJiangInfo final : MessageBase
{
    Text wuJiangName;
    int32_t weaponHandType = 0;
    Text weaponModelName;
    Text weaponAssistName;
    int32_t star = 0;
    int32_t level = 0;
    int32_t breakLevel = 0;
    int32_t fight = 0;
    float height = 0;
    bool isAwake = false;
    List<Ref<GradeInfo>> fightGrades; // absent until a read fills it

    static const MessageInfo& Info();
};

struct Descendant; // described with the bond records
struct ZevWuJiang;
class WuJiangStateSource;

/// One attribute bonus line of a master general: the row key of its bonus table and the amount.
struct AttributeItems final : MessageBase
{
    Text name;
    float value = 0;

    static const MessageInfo& Info();
};

/// A master general's apprentices and bonuses.
struct Mentor final : MessageBase
{
    int32_t title = 0;
    int32_t mentorValue = 0;
    int32_t buyCount = 0;
    int32_t maxApprentice = 0;
    List<Ref<Descendant>> apprenticesOut = List<Ref<Descendant>>::New(); // apprentices that have left
    List<Ref<Descendant>> apprenticesIn = List<Ref<Descendant>>::New();
    List<Ref<AttributeItems>> attributes = List<Ref<AttributeItems>>::New();
    List<Ref<AttributeItems>> partnerAdd = List<Ref<AttributeItems>>::New();

    static const MessageInfo& Info();
    /// Into the list that matches the descendant (left the master or not): copied over the entry of the same id,
    /// or appended. A null descendant changes nothing.
    void UpdateDescendant(const Ref<Descendant>& descendant);
};

/// The summary of one general, as lists and the general cache hold it.
struct WuJiangBase final : MessageBase
{
    Text name;
    int32_t star = 0;
    int32_t level = 0;
    bool isWuJiang = false; // owned as a general, not only as soul fragments
    int32_t posType = 0;
    int32_t fight = 0; // the server's base fight power
    int32_t county = 0;
    int32_t weaponHandType = 0;
    Text weapon;
    Text assistWeapon;
    float height = 0;
    int32_t soulCount = 0;
    int32_t price = 0;
    int32_t life = 0;
    int32_t soulRescruit = 0;
    int32_t breakLevel = 0;
    int32_t nextStarupSoul = 0;
    int32_t weaponBreakLevel = 0;
    int32_t armBreakLevel = 0;
    int32_t accBreakLevel = 0;
    int32_t weaponLevel = 0;
    int32_t armLevel = 0;
    int32_t accLevel = 0;
    int32_t weaponNextMoney = 0;
    int32_t armNextMoney = 0;
    int32_t accNextMoney = 0;
    int32_t skill0BreakLevel = 0;
    int32_t skill1BreakLevel = 0;
    int32_t skill2BreakLevel = 0;
    int32_t killLevel = 0;
    int32_t killNum = 0;
    List<int32_t> equipedSoulTypes = List<int32_t>::New();
    int32_t skill0Level = 0;
    int32_t skill1Level = 0;
    int32_t skill2Level = 0;
    int32_t skill0Money = 0;
    int32_t skill1Money = 0;
    int32_t skill2Money = 0;
    int32_t nextBreakWeaponLevel = 0;
    int32_t nextBreakClothLevel = 0;
    int32_t nextBreakAccLevel = 0;
    int32_t fightSoulNeedTotalExp = 0;
    int32_t hurtType = 0;
    int32_t jianglingCount = 0;
    bool isAwake = false;
    bool isLocked = false;
    Ref<Mentor> mentor = MakeRef<Mentor>();
    float FactionSkillFightRate = 0; // client-only: rates that enter the shown fight power
    float countryFightRate = 0;      // client-only

    static const MessageInfo& Info();

    /// The shown fight power from `fight` and the two rates: 32-bit (saturated) for lists, 64-bit for display.
    [[nodiscard]] int32_t Fight(const WuJiangStateSource& source) const;
    [[nodiscard]] int64_t GetFight(const WuJiangStateSource& source) const;

    // Growth checks: the red dot of a general in the lists and its parts.
    [[nodiscard]] bool Hint(const WuJiangStateSource& source) const;
    [[nodiscard]] bool CanStarUp(const WuJiangStateSource& source) const;
    /// An equipment piece can level up.
    [[nodiscard]] bool CanLevelUp(const WuJiangStateSource& source) const;
    /// An equipment piece can break up.
    [[nodiscard]] bool CanBreakUp(const WuJiangStateSource& source) const;
    [[nodiscard]] bool CanSkillUp(const WuJiangStateSource& source) const;
    [[nodiscard]] bool CanEquipFightSoul(const WuJiangStateSource& source) const;
    /// The general itself can take an experience potion.
    [[nodiscard]] bool CanLevelUpWuJiang(const WuJiangStateSource& source) const;
    [[nodiscard]] bool CanLevelUpEquip(const WuJiangStateSource& source, int32_t equipLevel, int32_t needMoney) const;
    /// `columns`: material 1, its count, material 2, its count, in the table `table`.
    [[nodiscard]] bool CanBreakUpEquip(const WuJiangStateSource& source, int32_t equipBreakLevel,
                                       std::string_view table, int32_t needLevel,
                                       std::span<const std::string_view, 4> columns) const;
    [[nodiscard]] static bool MatEnough(const WuJiangStateSource& source, const Text& matName, int32_t needCount);
    /// The general break level that unlocks the skill of that type (1 active, 2 and 3 passive).
    [[nodiscard]] static int32_t CheckNeedBreakLevel(const WuJiangStateSource& source, int32_t skillType);
    [[nodiscard]] bool CanSkillup(const WuJiangStateSource& source, int32_t breakLevel, int32_t level, int32_t skillId,
                                  int32_t money, int32_t unlockBreakLevel) const;
    [[nodiscard]] bool CanSkillLevelup(const WuJiangStateSource& source, int32_t skillBreakLevel, int32_t level,
                                       int32_t money) const;
    [[nodiscard]] bool CanSkillUpgrade(const WuJiangStateSource& source, int32_t skillBreakLevel, int32_t level,
                                       int32_t skillType) const;

    /// Every travelling member; `equipedSoulTypes` and `mentor` shared with the source, the two rates kept.
    void CopyFrom(const Ref<WuJiangBase>& sou);
    /// Refreshes the summary from a full record: the general is owned; `soulCount`, `price`, `life`,
    /// `soulRescruit`, `jianglingCount` and `isLocked` stay, `mentor` is shared.
    void CopyFrom(const Ref<ZevWuJiang>& detail);
};
} // namespace zev
