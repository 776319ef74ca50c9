#pragma once

#include "protocol/message_fwd.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/wujiang.h"

#include <string_view>

namespace zev
{
/// The intensify modes of a strategist skill, as `ZevIntensifyWiseSkillReq.levelUpType` carries them.
enum class EIntensifyReqType : int32_t
{
    Single = 0,
    LevelUpOnce = 1,
    OneKeyIntensify = 2,
};

/// One fight soul; type 6 is counted and ordered apart from the others.
struct FightSoulItem final : MessageBase
{
    int32_t id = 0;
    int32_t type = 0;
    int32_t star = 0;
    int32_t level = 0;
    int32_t totalExp = 0;
    float addVal = 0;
    int32_t count = 0;
    int32_t subType = 0;
    float addVal_1 = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<FightSoulItem>& sou);
};

/// One visitor of the tavern.
struct TavernItem final : MessageBase
{
    int32_t id = 0;
    int32_t eventId = 0;
    int32_t price = 0;
    int32_t eventLevel = 0;
    Ref<ZevRewardItem> rewardItem;
    bool status = false;
    Ref<ZevWuJiang> detail; // absent when the player lacks the general
    Text uuId;
    int32_t priceType = 0;

    static const MessageInfo& Info();
    /// Every member; `rewardItem` and `detail` shared.
    void CopyFrom(const Ref<TavernItem>& sou);
};

/// The static data of one strategist skill; a new one has empty texts and no type (-1).
struct ZevWiseSkill final : MessageBase
{
    Text skillId = "";
    int32_t expCoefficient = 0;
    Text activateItemId = "";
    int32_t activateItemNum = 0;
    Text fragmentItemId = "";
    int32_t fragmentExp = 0;
    int32_t type = -1; // 0 start, 1 middle, 2 damage

    static const MessageInfo& Info();
};

/// The summed strategist passive bonuses of one general.
struct WiseSkillPassiveAdd final : MessageBase
{
    int32_t life = 0;
    int32_t phyHurt = 0;
    int32_t magHurt = 0;
    int32_t defBao = 0;
    int32_t phyDef = 0;
    int32_t magDef = 0;
    int32_t hit = 0;
    int32_t dodge = 0;
    int32_t crit = 0;

    static const MessageInfo& Info();
};

/// One passive attribute bonus.
struct WiseSkillPassiveItem final : MessageBase
{
    int32_t attributeId = 0;
    int32_t addVal = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<WiseSkillPassiveItem>& sou);
};

/// The passive attribute bonuses of one strategist skill, now and after the next advance.
struct WiseSkillPassiveInfo final : MessageBase
{
    Text skillId;
    int32_t advancePassiveLevel = 0;
    List<Ref<WiseSkillPassiveItem>> passsiveItems = List<Ref<WiseSkillPassiveItem>>::New();
    List<Ref<WiseSkillPassiveItem>> nextPasssiveItems = List<Ref<WiseSkillPassiveItem>>::New();

    static const MessageInfo& Info();
    /// Keeps the receiver's own lists (their holders see the new content) and fills them with copies.
    void CopyFrom(const Ref<WiseSkillPassiveInfo>& sou);
};

} // namespace zev
