/*
 * Builds the field tables for the general, skill, destiny, formation and explore messages, and
 * implements the copying and the one rule check that some of those structs offer. Each Info()
 * pairs field numbers with struct members in a function-local static, made on the first call and
 * returned by reference from then on. The registrar at the end passes the addresses of all these
 * functions on in one list, so a new message needs both its own Info() and an entry there. The
 * CopyFrom methods overwrite a receiver from another record: most hand the work to one generic
 * helper, while two list their members because a nested record needs its own treatment. CanlevelUp
 * reads a destiny's records against an outside source and changes nothing.
 */
#include "protocol/messages/generals_detail.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_every.h"
#include "protocol/messages/record_helpers.h"
#include "protocol/messages/shape_tables.h"

namespace zev
{
// The other Info() functions follow this pattern. The alias M selects the struct that Describe
// works on, so a block copied for a new message must change the alias, the name string and the
// rows together.
const MessageInfo& ZevWuJiangReq::Info()
{
    using M = ZevWuJiangReq;
    // A function-local static is initialized once, even when several threads make the first call
    // together. The returned reference therefore stays valid until the program's static objects
    // are destroyed, and callers need not copy the table.
    static const MessageInfo info = Describe<M>("ZevWuJiangReq", {
        {1, ZEV_MEMBER(wuJiangName)},
    });
    return info;
}

const MessageInfo& ZevWuJiangInitResp::Info()
{
    using M = ZevWuJiangInitResp;
    static const MessageInfo info = Describe<M>("ZevWuJiangInitResp", {
        {1, ZEV_MEMBER(detail)},
        {2, ZEV_MEMBER(wujiangs)},
        {3, ZEV_MEMBER(yaoshuis)},
    });
    return info;
}

const MessageInfo& WuJiangMaxResp::Info()
{
    using M = WuJiangMaxResp;
    static const MessageInfo info = Describe<M>("WuJiangMaxResp", {
        {1, ZEV_MEMBER(playerInfo)},
        {2, ZEV_MEMBER(infos)},
    });
    return info;
}

const MessageInfo& ZevWuJiangLevelupReq::Info()
{
    using M = ZevWuJiangLevelupReq;
    static const MessageInfo info = Describe<M>("ZevWuJiangLevelupReq", {
        {1, ZEV_MEMBER(wuJiangName)},
        {2, ZEV_MEMBER(yaoshuiID)},
        {3, ZEV_MEMBER(level)},
    });
    return info;
}

const MessageInfo& ZevWuJiangLevelupResp::Info()
{
    using M = ZevWuJiangLevelupResp;
    // The request names its item by number (yaoshuiID), while this reply carries a whole item
    // record. That reference has no initializer in the struct, so code that reads the reply must
    // allow for it being null.
    static const MessageInfo info = Describe<M>("ZevWuJiangLevelupResp", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(wuJiang)},
        {3, ZEV_MEMBER(yaoshui)},
    });
    return info;
}

const MessageInfo& ZevWuJiangAutoLevelupReq::Info()
{
    using M = ZevWuJiangAutoLevelupReq;
    static const MessageInfo info = Describe<M>("ZevWuJiangAutoLevelupReq", {
        {1, ZEV_MEMBER(name)},
    });
    return info;
}

const MessageInfo& ZevWuJiangAutoLevelupResp::Info()
{
    using M = ZevWuJiangAutoLevelupResp;
    // The row for items carries field::Absent because the struct declares that list without New(),
    // so a fresh reply has no list rather than an empty one. Mark and declaration belong together:
    // giving the member a New() initializer, or dropping the mark, would make the table and the
    // struct disagree.
    static const MessageInfo info = Describe<M>("ZevWuJiangAutoLevelupResp", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(wuJiang)},
        {3, ZEV_MEMBER(items), field::Absent},
    });
    return info;
}

const MessageInfo& ZevWuJiangBreakupReq::Info()
{
    using M = ZevWuJiangBreakupReq;
    static const MessageInfo info = Describe<M>("ZevWuJiangBreakupReq", {
        {1, ZEV_MEMBER(name)},
        {2, ZEV_MEMBER(star)},
    });
    return info;
}

const MessageInfo& ZevWuJiangBreakupResp::Info()
{
    using M = ZevWuJiangBreakupResp;
    static const MessageInfo info = Describe<M>("ZevWuJiangBreakupResp", {
        {1, ZEV_MEMBER(breakupStatus)},
        {2, ZEV_MEMBER(detail)},
        {3, ZEV_MEMBER(wuJiangBase)},
    });
    return info;
}

const MessageInfo& AddWuJiangMatResp::Info()
{
    using M = AddWuJiangMatResp;
    static const MessageInfo info = Describe<M>("AddWuJiangMatResp", {
        {1, ZEV_MEMBER(wuJiang)},
        {2, ZEV_MEMBER(items)},
    });
    return info;
}

const MessageInfo& TestWuJiangReq::Info()
{
    using M = TestWuJiangReq;
    static const MessageInfo info = Describe<M>("TestWuJiangReq", {
        {1, ZEV_MEMBER(name)},
    });
    return info;
}

const MessageInfo& ZevLockWuJiangResp::Info()
{
    using M = ZevLockWuJiangResp;
    static const MessageInfo info = Describe<M>("ZevLockWuJiangResp", {
        {1, ZEV_MEMBER(wuJiang)},
        {2, ZEV_MEMBER(success)},
    });
    return info;
}

const MessageInfo& ZevRewardWuJiangInitResp::Info()
{
    using M = ZevRewardWuJiangInitResp;
    // Here rewardWuJiangStatus has number 1, but in ZevRewardWuJiangResp the same name has number
    // 2, after success. Numbers belong to one message and cannot be carried over by member name.
    static const MessageInfo info = Describe<M>("ZevRewardWuJiangInitResp", {
        {1, ZEV_MEMBER(rewardWuJiangStatus)},
        {2, ZEV_MEMBER(soulName)},
        {3, ZEV_MEMBER(totalDay)},
        {4, ZEV_MEMBER(dailyCount)},
        {5, ZEV_MEMBER(validity)},
    });
    return info;
}

const MessageInfo& ZevRewardWuJiangResp::Info()
{
    using M = ZevRewardWuJiangResp;
    // The local static has the same name as the member in row 3. Inside this initializer a bare
    // info would mean the static itself, so the member has to be named through ZEV_MEMBER.
    static const MessageInfo info = Describe<M>("ZevRewardWuJiangResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(rewardWuJiangStatus)},
        {3, ZEV_MEMBER(info)},
    });
    return info;
}

const MessageInfo& WuJiangDetailAddAttribute::Info()
{
    using M = WuJiangDetailAddAttribute;
    // The first five members are single references that start out null, and the last four are
    // lists that start out empty. A reader must test the references before use, but can walk the
    // lists of a fresh record straight away.
    static const MessageInfo info = Describe<M>("WuJiangDetailAddAttribute", {
        {1, ZEV_MEMBER(zlzyAttribute)},
        {2, ZEV_MEMBER(yybgAddAtrributte)},
        {3, ZEV_MEMBER(prestigeInfo)},
        {4, ZEV_MEMBER(wiseSkillPassiveAdd)},
        {5, ZEV_MEMBER(swornTeamAddValue)},
        {6, ZEV_MEMBER(therionBossTeamAdd)},
        {7, ZEV_MEMBER(factionWeaponAttr)},
        {8, ZEV_MEMBER(weaponTrainTeamAdd)},
        {9, ZEV_MEMBER(extraAdd)},
    });
    return info;
}

const MessageInfo& YybgAddAtrributte::Info()
{
    using M = YybgAddAtrributte;
    // The rows run in atk and def pairs, with odd numbers for atk and even ones for def up to 8.
    // Number 9 breaks the pattern: defBao has no atk partner, so code that derives a number from
    // the pairing must stop at 8.
    static const MessageInfo info = Describe<M>("YybgAddAtrributte", {
        {1, ZEV_MEMBER(atkShu)},
        {2, ZEV_MEMBER(defShu)},
        {3, ZEV_MEMBER(atkWei)},
        {4, ZEV_MEMBER(defWei)},
        {5, ZEV_MEMBER(atkWu)},
        {6, ZEV_MEMBER(defWu)},
        {7, ZEV_MEMBER(atkQun)},
        {8, ZEV_MEMBER(defQun)},
        {9, ZEV_MEMBER(defBao)},
    });
    return info;
}

const MessageInfo& SwornTeamAddValue::Info()
{
    using M = SwornTeamAddValue;
    static const MessageInfo info = Describe<M>("SwornTeamAddValue", {
        {1, ZEV_MEMBER(hurtAddValue)},
        {2, ZEV_MEMBER(finalLifeAddValue)},
    });
    return info;
}

const MessageInfo& SwornResp::Info()
{
    using M = SwornResp;
    // Number 2 holds the same record type that WuJiangDetailAddAttribute carries under 5, so a
    // change to SwornTeamAddValue reaches both replies.
    static const MessageInfo info = Describe<M>("SwornResp", {
        {1, ZEV_MEMBER(detail)},
        {2, ZEV_MEMBER(swornTeamAddValue)},
    });
    return info;
}

const MessageInfo& ZevFavorInfo::Info()
{
    using M = ZevFavorInfo;
    // A new member has to be added in three places: the struct, this table and the hand-written
    // CopyFrom below. If the last is forgotten, the code still compiles but copies keep the
    // receiver's old value.
    static const MessageInfo info = Describe<M>("ZevFavorInfo", {
        {1, ZEV_MEMBER(sex)},
        {2, ZEV_MEMBER(curDegree)},
        {3, ZEV_MEMBER(maxDegree)},
        {4, ZEV_MEMBER(isSworn)},
        {5, ZEV_MEMBER(swornInfo)},
        {6, ZEV_MEMBER(curGiftCount)},
        {7, ZEV_MEMBER(maxGiftCount)},
    });
    return info;
}

const MessageInfo& GradeFightDicInfo::Info()
{
    using M = GradeFightDicInfo;
    static const MessageInfo info = Describe<M>("GradeFightDicInfo", {
        {1, ZEV_MEMBER(grade)},
        {2, ZEV_MEMBER(start)},
        {3, ZEV_MEMBER(end)},
    });
    return info;
}

const MessageInfo& ZevAwakeItemMat::Info()
{
    using M = ZevAwakeItemMat;
    static const MessageInfo info = Describe<M>("ZevAwakeItemMat", {
        {1, ZEV_MEMBER(id)},
        {2, ZEV_MEMBER(addVal)},
        {3, ZEV_MEMBER(isActive)},
    });
    return info;
}

const MessageInfo& ZevWuJiangAwakeInfo::Info()
{
    using M = ZevWuJiangAwakeInfo;
    // ZevWuJiangIsAwake looks only at the list under number 3. A record with level 2 and an empty
    // curAwakeItems counts as not awake, so filling in level alone does not change that answer.
    static const MessageInfo info = Describe<M>("ZevWuJiangAwakeInfo", {
        {1, ZEV_MEMBER(level)},
        {2, ZEV_MEMBER(Maxlevel)},
        {3, ZEV_MEMBER(curAwakeItems)},
        {4, ZEV_MEMBER(needMat)},
    });
    return info;
}

const MessageInfo& ZevTongTianWuJiangItem::Info()
{
    using M = ZevTongTianWuJiangItem;
    static const MessageInfo info = Describe<M>("ZevTongTianWuJiangItem", {
        {1, ZEV_MEMBER(name)},
        {2, ZEV_MEMBER(isDead)},
    });
    return info;
}

const MessageInfo& ZevSkillAttr::Info()
{
    using M = ZevSkillAttr;
    static const MessageInfo info = Describe<M>("ZevSkillAttr", {
        {1, ZEV_MEMBER(resName)},
        {2, ZEV_MEMBER(breakLevel)},
        {3, ZEV_MEMBER(level)},
    });
    return info;
}

const MessageInfo& ZevSkill::Info()
{
    using M = ZevSkill;
    static const MessageInfo info = Describe<M>("ZevSkill", {
        {1, ZEV_MEMBER(name)},
        {2, ZEV_MEMBER(type)},
        {3, ZEV_MEMBER(owner)},
        {4, ZEV_MEMBER(detail)},
    });
    return info;
}

const MessageInfo& ZevSkillLevelupReq::Info()
{
    using M = ZevSkillLevelupReq;
    // Owner and type have numbers 1 and 2 here and in the breakup request, but number 3 is level
    // in this message and breakLevel in the other.
    static const MessageInfo info = Describe<M>("ZevSkillLevelupReq", {
        {1, ZEV_MEMBER(owner)},
        {2, ZEV_MEMBER(type)},
        {3, ZEV_MEMBER(level)},
        {4, ZEV_MEMBER(islevelAll)},
    });
    return info;
}

const MessageInfo& ZevSkillLevelupResp::Info()
{
    using M = ZevSkillLevelupResp;
    static const MessageInfo info = Describe<M>("ZevSkillLevelupResp", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(wuJiang)},
        {3, ZEV_MEMBER(playerInfo)},
    });
    return info;
}

const MessageInfo& ZevSkillBreakupReq::Info()
{
    using M = ZevSkillBreakupReq;
    static const MessageInfo info = Describe<M>("ZevSkillBreakupReq", {
        {1, ZEV_MEMBER(owner)},
        {2, ZEV_MEMBER(type)},
        {3, ZEV_MEMBER(breakLevel)},
    });
    return info;
}

const MessageInfo& ZevSkillBreakupResp::Info()
{
    using M = ZevSkillBreakupResp;
    static const MessageInfo info = Describe<M>("ZevSkillBreakupResp", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(wuJiang)},
        {3, ZEV_MEMBER(mat)},
    });
    return info;
}

const MessageInfo& ZevResetSkillNumResp::Info()
{
    using M = ZevResetSkillNumResp;
    static const MessageInfo info = Describe<M>("ZevResetSkillNumResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(playerInfo)},
    });
    return info;
}

const MessageInfo& ZevSkillDebuff::Info()
{
    using M = ZevSkillDebuff;
    static const MessageInfo info = Describe<M>("ZevSkillDebuff", {
        {1, ZEV_MEMBER(buffID)},
        {2, ZEV_MEMBER(val)},
        {3, ZEV_MEMBER(lastTime)},
    });
    return info;
}

const MessageInfo& ZevSkillEnBuff::Info()
{
    using M = ZevSkillEnBuff;
    // This looks like ZevSkillDebuff with one more member, but targetType takes number 2 and
    // pushes val to 3 and lastTime to 4. The two tables are not interchangeable.
    static const MessageInfo info = Describe<M>("ZevSkillEnBuff", {
        {1, ZEV_MEMBER(buffID)},
        {2, ZEV_MEMBER(targetType)},
        {3, ZEV_MEMBER(val)},
        {4, ZEV_MEMBER(lastTime)},
    });
    return info;
}

const MessageInfo& WuJiangTalentLevelUpReq::Info()
{
    using M = WuJiangTalentLevelUpReq;
    static const MessageInfo info = Describe<M>("WuJiangTalentLevelUpReq", {
        {1, ZEV_MEMBER(wuJiangName)},
    });
    return info;
}

const MessageInfo& WuJiangTalentLevelUpResp::Info()
{
    using M = WuJiangTalentLevelUpResp;
    // wuJiangDetails is the list that starts out missing here, so code that handles this reply
    // must allow for no list at all as well as for an empty one.
    static const MessageInfo info = Describe<M>("WuJiangTalentLevelUpResp", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(playerInfo)},
        {3, ZEV_MEMBER(wuJiangDetails), field::Absent},
    });
    return info;
}

const MessageInfo& ZevKillDetail::Info()
{
    using M = ZevKillDetail;
    // The struct derives from CombatAttributes, so its table has two sources: the inherited
    // attributes from CombatAttributeFields and the struct's own rows. The argument 3 is the first
    // number after the own rows 1 and 2.
    static const MessageInfo info =
        Describe<M>("ZevKillDetail", CombatAttributeFields<M>(3), {{1, ZEV_MEMBER(level)}, {2, ZEV_MEMBER(killNum)}});
    return info;
}

const MessageInfo& ZevUpgradeWuJiangKillReq::Info()
{
    using M = ZevUpgradeWuJiangKillReq;
    static const MessageInfo info = Describe<M>("ZevUpgradeWuJiangKillReq", {
        {1, ZEV_MEMBER(name)},
    });
    return info;
}

const MessageInfo& ZevUpgradeWuJiangKillResp::Info()
{
    using M = ZevUpgradeWuJiangKillResp;
    // The own rows use 1, 2 and 10, which leaves 3 to 9 for the inherited attributes that are
    // added from 3. Another own member must not take a number inside that gap, and a longer
    // inherited block would run into items at 10.
    static const MessageInfo info =
        Describe<M>("ZevUpgradeWuJiangKillResp", CombatAttributeFields<M>(3),
                    {{1, ZEV_MEMBER(success)}, {2, ZEV_MEMBER(wuJiang)}, {10, ZEV_MEMBER(items), field::Absent}});
    return info;
}

const MessageInfo& ZevUseWuJiangKillItemReq::Info()
{
    using M = ZevUseWuJiangKillItemReq;
    static const MessageInfo info = Describe<M>("ZevUseWuJiangKillItemReq", {
        {1, ZEV_MEMBER(wuJiangName)},
        {2, ZEV_MEMBER(killItemID)},
    });
    return info;
}

const MessageInfo& ZevUseWuJiangKillItemResp::Info()
{
    using M = ZevUseWuJiangKillItemResp;
    static const MessageInfo info = Describe<M>("ZevUseWuJiangKillItemResp", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(wuJiang)},
        {3, ZEV_MEMBER(item)},
    });
    return info;
}

const MessageInfo& ZevDestinyLvItem::Info()
{
    using M = ZevDestinyLvItem;
    // Besides describing a level, lv drives CanlevelUp: in the current record it is compared with
    // the top level, and in the next record it is the number of stars each bound general needs.
    static const MessageInfo info = Describe<M>("ZevDestinyLvItem", {
        {1, ZEV_MEMBER(lv)},
        {2, ZEV_MEMBER(hurt)},
        {3, ZEV_MEMBER(life)},
        {4, ZEV_MEMBER(crit)},
        {5, ZEV_MEMBER(defCrit)},
        {6, ZEV_MEMBER(fight)},
        {7, ZEV_MEMBER(name)},
    });
    return info;
}

const MessageInfo& ZevDestiny::Info()
{
    using M = ZevDestiny;
    // Numbers 4 and 5 differ by one letter: wuJiangs is the list of bound names and wuJiang a
    // single name. CanlevelUp walks the list and never reads the single name.
    static const MessageInfo info = Describe<M>("ZevDestiny", {
        {1, ZEV_MEMBER(id)},
        {2, ZEV_MEMBER(currentdestinyLv)},
        {3, ZEV_MEMBER(nextdestinyLv)},
        {4, ZEV_MEMBER(wuJiangs)},
        {5, ZEV_MEMBER(wuJiang)},
    });
    return info;
}

const MessageInfo& ZevDestinyUpReq::Info()
{
    using M = ZevDestinyUpReq;
    static const MessageInfo info = Describe<M>("ZevDestinyUpReq", {
        {1, ZEV_MEMBER(id)},
    });
    return info;
}

const MessageInfo& ZevDestinyUpResp::Info()
{
    using M = ZevDestinyUpResp;
    static const MessageInfo info = Describe<M>("ZevDestinyUpResp", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(destiny)},
    });
    return info;
}

const MessageInfo& WuJiangInheritReq::Info()
{
    using M = WuJiangInheritReq;
    static const MessageInfo info = Describe<M>("WuJiangInheritReq", {
        {1, ZEV_MEMBER(leftWuJiangName)},
        {2, ZEV_MEMBER(rightWuJiangName)},
    });
    return info;
}

const MessageInfo& WuJiangInheritResp::Info()
{
    using M = WuJiangInheritResp;
    // The success flag has number 3 here, between the two generals and the item data, whereas
    // other replies put it first or second.
    static const MessageInfo info = Describe<M>("WuJiangInheritResp", {
        {1, ZEV_MEMBER(leftWuJiang)},
        {2, ZEV_MEMBER(rightWuJiang)},
        {3, ZEV_MEMBER(success)},
        {4, ZEV_MEMBER(itemInfo)},
        {5, ZEV_MEMBER(exclusiveWeaponsInfo)},
    });
    return info;
}

const MessageInfo& ZevChangeFormationReq::Info()
{
    using M = ZevChangeFormationReq;
    static const MessageInfo info = Describe<M>("ZevChangeFormationReq", {
        {1, ZEV_MEMBER(formationName)},
        {2, ZEV_MEMBER(wuJiangs)},
        {3, ZEV_MEMBER(wiseSkillIds)},
        {4, ZEV_MEMBER(bossID)},
    });
    return info;
}

const MessageInfo& ZevOptimizeFormation::Info()
{
    using M = ZevOptimizeFormation;
    static const MessageInfo info = Describe<M>("ZevOptimizeFormation", {
        {1, ZEV_MEMBER(wuJiangs)},
    });
    return info;
}

const MessageInfo& ZevOptimizeFormationReq::Info()
{
    using M = ZevOptimizeFormationReq;
    // Each formation is wrapped in its own ZevOptimizeFormation record, so a list of formations
    // stays a list of records and every formation keeps its own ordered names.
    static const MessageInfo info = Describe<M>("ZevOptimizeFormationReq", {
        {1, ZEV_MEMBER(allFormation)},
    });
    return info;
}

const MessageInfo& ZevOptimizeFormationResp::Info()
{
    using M = ZevOptimizeFormationResp;
    static const MessageInfo info = Describe<M>("ZevOptimizeFormationResp", {
        {1, ZEV_MEMBER(allwuJiangs)},
        {2, ZEV_MEMBER(success)},
        {3, ZEV_MEMBER(soulItems)},
    });
    return info;
}

const MessageInfo& ZevStartExploreReq::Info()
{
    using M = ZevStartExploreReq;
    static const MessageInfo info = Describe<M>("ZevStartExploreReq", {
        {1, ZEV_MEMBER(wuJiangs)},
        {2, ZEV_MEMBER(grade)},
    });
    return info;
}

const MessageInfo& ZevStartExploreResp::Info()
{
    using M = ZevStartExploreResp;
    static const MessageInfo info = Describe<M>("ZevStartExploreResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(resp)},
    });
    return info;
}

// The members are four integers and one text, with no nested record that would need cloning, so
// the generic helper is enough.
void ZevRewardWuJiangInitResp::CopyFrom(const Ref<ZevRewardWuJiangInitResp>& sou)
{
    CopyEveryMember(*this, sou);
}

void SwornTeamAddValue::CopyFrom(const Ref<SwornTeamAddValue>& sou)
{
    CopyEveryMember(*this, sou);
}

// Members are listed by hand because swornInfo must not end up shared between the two records. The
// plain members are simply assigned.
void ZevFavorInfo::CopyFrom(const Ref<ZevFavorInfo>& sou)
{
    // This test comes before the first assignment, so a missing source leaves the receiver exactly
    // as it was instead of half overwritten.
    if (!CopySourcePresent(sou.get(), "ZevFavorInfo"))
        return;
    sex = sou->sex;
    curDegree = sou->curDegree;
    maxDegree = sou->maxDegree;
    isSworn = sou->isSworn;
    // A plain assignment would make both records point at one AfterSwornInfo, and a later change
    // through either would show in the other.
    CopyCloned(swornInfo, sou->swornInfo);
    curGiftCount = sou->curGiftCount;
    maxGiftCount = sou->maxGiftCount;
}

void GradeFightDicInfo::CopyFrom(const Ref<GradeFightDicInfo>& sou)
{
    CopyEveryMember(*this, sou);
}

void ZevTongTianWuJiangItem::CopyFrom(const Ref<ZevTongTianWuJiangItem>& sou)
{
    CopyEveryMember(*this, sou);
}

void ZevSkillAttr::CopyFrom(const Ref<ZevSkillAttr>& sou)
{
    CopyEveryMember(*this, sou);
}

// Like ZevFavorInfo, this copy names its members one by one, so a member added to the struct must
// be added here too.
void ZevSkill::CopyFrom(const Ref<ZevSkill>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevSkill"))
        return;
    name = sou->name;
    type = sou->type;
    owner = sou->owner;
    // The receiver's existing detail record is filled rather than replaced, so code that already
    // holds a reference to it sees the new levels. The helper differs from the one used for
    // swornInfo, and swapping them would change that behaviour.
    CopyClonedIfPresent(detail, sou->detail);
}

void ZevSkillDebuff::CopyFrom(const Ref<ZevSkillDebuff>& sou)
{
    CopyEveryMember(*this, sou);
}

void ZevSkillEnBuff::CopyFrom(const Ref<ZevSkillEnBuff>& sou)
{
    CopyEveryMember(*this, sou);
}

void ZevKillDetail::CopyFrom(const Ref<ZevKillDetail>& sou)
{
    CopyEveryMember(*this, sou);
}

// After this call both destinies refer to the same level records and the same name list. Adding a
// name through one changes what CanlevelUp checks for the other, so a caller that wants to edit a
// copy must first give it its own list.
void ZevDestiny::CopyFrom(const Ref<ZevDestiny>& sou)
{
    CopyEveryMember(*this, sou);
}

// For example, with current lv 3, next lv 4 and a top level of 10, two bound generals with 4 and 5
// stars give true. If one of them has only 3 stars, the answer is false. The call only answers the
// question; it does not raise the level.
bool ZevDestiny::CanlevelUp(const DestinyCheckSource& source) const
{
    // A destiny without its level records cannot be judged: it is not offered for raising.
    if (!currentdestinyLv || !nextdestinyLv)
        return false;
    // Both records are known to exist by now, so reading lv is valid. Reaching the top is enough
    // to refuse: with a maximum of 10, lv 10 is refused and lv 9 goes on to the generals.
    if (currentdestinyLv->lv >= source.destinyMaxLevel())
        return false;
    // The first general that fails ends the check. If the list is empty, the loop does nothing and
    // the level records alone decide, so the result is true.
    for (const auto& name : wuJiangs)
    {
        const auto general = source.ZevGetWuJiang(name.view());
        // The null test must stay first, because the other two read through the pointer. A general
        // that is found but has isWuJiang false is refused whatever its stars. The star test
        // accepts equality, so 4 stars are enough for a next lv of 4.
        if (!general || !general->isWuJiang || general->star < nextdestinyLv->lv)
            return false;
    }
    return true;
}

namespace generals_detail_records
{
// The entries are function addresses, so writing one here does not itself build a table. A message
// that has an Info() but no entry still compiles and is simply not passed to the registrar. As a
// const object at namespace scope it has internal linkage, so its name cannot clash at link time
// with a registrar in another source file.
const MessageRegistrar registrar{
    &ZevWuJiangReq::Info,
    &ZevWuJiangInitResp::Info,
    &WuJiangMaxResp::Info,
    &ZevWuJiangLevelupReq::Info,
    &ZevWuJiangLevelupResp::Info,
    &ZevWuJiangAutoLevelupReq::Info,
    &ZevWuJiangAutoLevelupResp::Info,
    &ZevWuJiangBreakupReq::Info,
    &ZevWuJiangBreakupResp::Info,
    &AddWuJiangMatResp::Info,
    &TestWuJiangReq::Info,
    &ZevLockWuJiangResp::Info,
    &ZevRewardWuJiangInitResp::Info,
    &ZevRewardWuJiangResp::Info,
    &WuJiangDetailAddAttribute::Info,
    &YybgAddAtrributte::Info,
    &SwornTeamAddValue::Info,
    &SwornResp::Info,
    &ZevFavorInfo::Info,
    &GradeFightDicInfo::Info,
    &ZevAwakeItemMat::Info,
    &ZevWuJiangAwakeInfo::Info,
    &ZevTongTianWuJiangItem::Info,
    &ZevSkillAttr::Info,
    &ZevSkill::Info,
    &ZevSkillLevelupReq::Info,
    &ZevSkillLevelupResp::Info,
    &ZevSkillBreakupReq::Info,
    &ZevSkillBreakupResp::Info,
    &ZevResetSkillNumResp::Info,
    &ZevSkillDebuff::Info,
    &ZevSkillEnBuff::Info,
    &WuJiangTalentLevelUpReq::Info,
    &WuJiangTalentLevelUpResp::Info,
    &ZevKillDetail::Info,
    &ZevUpgradeWuJiangKillReq::Info,
    &ZevUpgradeWuJiangKillResp::Info,
    &ZevUseWuJiangKillItemReq::Info,
    &ZevUseWuJiangKillItemResp::Info,
    &ZevDestinyLvItem::Info,
    &ZevDestiny::Info,
    &ZevDestinyUpReq::Info,
    &ZevDestinyUpResp::Info,
    &WuJiangInheritReq::Info,
    &WuJiangInheritResp::Info,
    &ZevChangeFormationReq::Info,
    &ZevOptimizeFormation::Info,
    &ZevOptimizeFormationReq::Info,
    &ZevOptimizeFormationResp::Info,
    &ZevStartExploreReq::Info,
    &ZevStartExploreResp::Info};
} // namespace generals_detail_records
} // namespace zev
