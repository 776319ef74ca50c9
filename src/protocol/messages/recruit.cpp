/*
 * Builds the field tables for the recruit messages (hero draws, limited general, tavern, horse and
 * soul hunts, fight souls, wise skills) and copies the five state messages that have a CopyFrom.
 * Each Info() fills a function-local static on its first call and returns that same object ever
 * after. Tables that several messages share come from helpers: PaidDrawFields, DescribeBoxClaim
 * and the local DescribeHuntState. The registrar at the end receives the address of every Info()
 * defined here, so a new message needs its table and an entry in that list.
 */
#include "protocol/messages/recruit.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_every.h"
#include "protocol/messages/shape_tables.h"

#include <string_view>

namespace zev
{
// The table holds two parallel runs of six rows, with each silver row six numbers after its
// counterpart: isFree is 1 and isSilverFree 7, tenMoney is 4 and silverTenMoney 10, isFirstTen is
// 6 and isFirstSilverTen 12. Rows 13 and 14 exist for silver alone, so a new member for both kinds
// can't keep that offset and has to start at 15.
const MessageInfo& ZevLookForInitResp::Info()
{
    using M = ZevLookForInitResp;
    // The static is initialised once, on the first call, and C++ makes other threads wait until
    // that is done. The returned reference therefore stays valid until the program's static
    // objects are destroyed, and callers need no copy. The name is a plain string that the
    // compiler doesn't check against M, so a renamed class needs both changed.
    static const MessageInfo info = Describe<M>("ZevLookForInitResp", {
        {1, ZEV_MEMBER(isFree)},
        {2, ZEV_MEMBER(nextFreeTime)},
        {3, ZEV_MEMBER(money)},
        {4, ZEV_MEMBER(tenMoney)},
        {5, ZEV_MEMBER(isFirstMoneyOne)},
        {6, ZEV_MEMBER(isFirstTen)},
        {7, ZEV_MEMBER(isSilverFree)},
        {8, ZEV_MEMBER(nextSilverFreeTime)},
        {9, ZEV_MEMBER(silverMoney)},
        {10, ZEV_MEMBER(silverTenMoney)},
        {11, ZEV_MEMBER(isFirstSilverMoneyOne)},
        {12, ZEV_MEMBER(isFirstSilverTen)},
        {13, ZEV_MEMBER(silverFreeCount)},
        {14, ZEV_MEMBER(silverFreeTotalCount)},
    });
    return info;
}

const MessageInfo& ZevLookForReq::Info()
{
    using M = ZevLookForReq;
    static const MessageInfo info = Describe<M>("ZevLookForReq", {
        {1, ZEV_MEMBER(count)},
        {2, ZEV_MEMBER(isSilverLookFor)},
    });
    return info;
}

const MessageInfo& ZevLookForResp::Info()
{
    using M = ZevLookForResp;
    static const MessageInfo info = Describe<M>("ZevLookForResp", {
        {1, ZEV_MEMBER(type)},
        {2, ZEV_MEMBER(wuJiangs)},
    });
    return info;
}

const MessageInfo& ZevLookForRespItem::Info()
{
    using M = ZevLookForRespItem;
    static const MessageInfo info = Describe<M>("ZevLookForRespItem", {
        {1, ZEV_MEMBER(name)},
        {2, ZEV_MEMBER(weaponHandType)},
        {3, ZEV_MEMBER(weaponModelName)},
        {4, ZEV_MEMBER(assistWeapon)},
        {5, ZEV_MEMBER(count)},
        {6, ZEV_MEMBER(star)},
    });
    return info;
}

// The order of the reward members is particular to this message: infos 3, packageItems 4,
// playerInfo 5. ZevStartLimitWuJiangResp has playerInfo 3, infos 4, packageItems 5, so rows can't
// be pasted from one table to the other.
const MessageInfo& ZevLookForRespExt::Info()
{
    using M = ZevLookForRespExt;
    static const MessageInfo info = Describe<M>("ZevLookForRespExt", {
        {1, ZEV_MEMBER(resp)},
        {2, ZEV_MEMBER(initResp)},
        {3, ZEV_MEMBER(infos)},
        {4, ZEV_MEMBER(packageItems)},
        {5, ZEV_MEMBER(playerInfo)},
        {6, ZEV_MEMBER(totalGoldLookForCount)},
    });
    return info;
}

const MessageInfo& ZevSummonReq::Info()
{
    using M = ZevSummonReq;
    static const MessageInfo info = Describe<M>("ZevSummonReq", {
        {1, ZEV_MEMBER(name)},
    });
    return info;
}

const MessageInfo& ZevSummonResp::Info()
{
    using M = ZevSummonResp;
    static const MessageInfo info = Describe<M>("ZevSummonResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(wuJiangBase)},
    });
    return info;
}

// The rows come in two parts, first those of the PaidDrawEvent shape and then the message's own.
// The shape has eight members, which is why the own rows start at 9; a member added to the shape
// would need a number that clashes with neither these rows nor those of any other message using
// PaidDrawFields.
const MessageInfo& ZevLimitWuJiangResp::Info()
{
    using M = ZevLimitWuJiangResp;
    static const MessageInfo info = Describe<M>("ZevLimitWuJiangResp", PaidDrawFields<M>(),
                                                {
                                                    {9, ZEV_MEMBER(limitWuJiangCount)},
                                                    {10, ZEV_MEMBER(limitWuJiang)},
                                                    {11, ZEV_MEMBER(rewards)},
                                                    {12, ZEV_MEMBER(singleRankResp)},
                                                    {13, ZEV_MEMBER(myRank)},
                                                });
    return info;
}

const MessageInfo& ZevStartLimitWuJiangReq::Info()
{
    using M = ZevStartLimitWuJiangReq;
    static const MessageInfo info = Describe<M>("ZevStartLimitWuJiangReq", {
        {1, ZEV_MEMBER(isOne)},
    });
    return info;
}

// success comes first, followed by the state in resp and then what the draw changed. Unlike the
// box claim below, this reply has its own table, because resp and rewardItems aren't part of the
// BoxClaimReply shape.
const MessageInfo& ZevStartLimitWuJiangResp::Info()
{
    using M = ZevStartLimitWuJiangResp;
    static const MessageInfo info = Describe<M>("ZevStartLimitWuJiangResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(resp)},
        {3, ZEV_MEMBER(playerInfo)},
        {4, ZEV_MEMBER(infos)},
        {5, ZEV_MEMBER(packageItems)},
        {6, ZEV_MEMBER(rewardItems)},
    });
    return info;
}

const MessageInfo& ZevRewardLimitWuJiangReq::Info()
{
    using M = ZevRewardLimitWuJiangReq;
    static const MessageInfo info = Describe<M>("ZevRewardLimitWuJiangReq", {
        {1, ZEV_MEMBER(limitWuJiangCount)},
    });
    return info;
}

// There is no alias M here because no member is named: DescribeBoxClaim supplies the whole table
// for the BoxClaimReply shape.
const MessageInfo& ZevRewardLimitWuJiangResp::Info()
{
    // The class is given twice for two purposes: the template argument decides whose members the
    // table refers to, and the string is the name it is described under. A member added to this
    // class alone would get no row from the shared helper.
    static const MessageInfo info = DescribeBoxClaim<ZevRewardLimitWuJiangResp>("ZevRewardLimitWuJiangResp");
    return info;
}

// The table has the same single row as ZevStartLimitWuJiangReq, yet the two stay separate records
// because each is described under its own name.
const MessageInfo& ZevStartRouletteReq::Info()
{
    using M = ZevStartRouletteReq;
    static const MessageInfo info = Describe<M>("ZevStartRouletteReq", {
        {1, ZEV_MEMBER(isOne)},
    });
    return info;
}

// In this table the remaining count (1) comes before the total (2), while ZevBuyTavernCountResp
// has totalCount at 2 and leaveCount at 3. Each member added here also needs a line in CopyFrom
// below, which copies the ten members by name.
const MessageInfo& ZevTavernInviteResp::Info()
{
    using M = ZevTavernInviteResp;
    static const MessageInfo info = Describe<M>("ZevTavernInviteResp", {
        {1, ZEV_MEMBER(talkLeaveCount)},
        {2, ZEV_MEMBER(talkTotalCount)},
        {3, ZEV_MEMBER(drinkSilverPrice)},
        {4, ZEV_MEMBER(drinkGoldPrice)},
        {5, ZEV_MEMBER(curDrinkCount)},
        {6, ZEV_MEMBER(maxSliverDrinkCount)},
        {7, ZEV_MEMBER(feastGoldPrice)},
        {8, ZEV_MEMBER(items)},
        {9, ZEV_MEMBER(buyCount)},
        {10, ZEV_MEMBER(buyPrice)},
    });
    return info;
}

const MessageInfo& TavernReq::Info()
{
    using M = TavernReq;
    static const MessageInfo info = Describe<M>("TavernReq", {
        {1, ZEV_MEMBER(id)},
    });
    return info;
}

const MessageInfo& TavernRefreshReq::Info()
{
    using M = TavernRefreshReq;
    static const MessageInfo info = Describe<M>("TavernRefreshReq", {
        {1, ZEV_MEMBER(typeId)},
    });
    return info;
}

const MessageInfo& TavernRefreshResp::Info()
{
    using M = TavernRefreshResp;
    static const MessageInfo info = Describe<M>("TavernRefreshResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(playerInfo)},
        {3, ZEV_MEMBER(tavernResp)},
        {4, ZEV_MEMBER(activateYunYou)},
        {5, ZEV_MEMBER(btnLastTime)},
    });
    return info;
}

const MessageInfo& ZevBuyTavernCountResp::Info()
{
    using M = ZevBuyTavernCountResp;
    static const MessageInfo info = Describe<M>("ZevBuyTavernCountResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(totalCount)},
        {3, ZEV_MEMBER(leaveCount)},
        {4, ZEV_MEMBER(playerInfo)},
    });
    return info;
}

// ZEV_MEMBER refers to real members of the class, so the row names have to match its declarations
// letter for letter, and a rename has to be made in both places. packageItems comes before
// playerInfo here, the reverse of ZevStartLimitWuJiangResp.
const MessageInfo& ZevRewardTavernResp::Info()
{
    using M = ZevRewardTavernResp;
    static const MessageInfo info = Describe<M>("ZevRewardTavernResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(packageItems)},
        {3, ZEV_MEMBER(playerInfo)},
        {4, ZEV_MEMBER(wuJangBase)},
        {5, ZEV_MEMBER(tarvernResp)},
    });
    return info;
}

namespace
{
// Makes the table for both hunt states, horse and soul. ZEV_MEMBER is given only a member name, so
// in this free function the class comes from the template parameter, which must keep the name M.
// Any class used with it must have all five members under exactly these names. The result is
// returned by value, and each caller keeps its own in a static.
template <class M> MessageInfo DescribeHuntState(std::string_view name)
{
    // The numbers don't follow ZevLookForInitResp although the names overlap: money is 1 here and
    // 3 there, and nextFreeTime is 5 here and 2 there. A change to a row affects the horse and the
    // soul state together.
    return Describe<M>(name, {
                                 {1, ZEV_MEMBER(money)},
                                 {2, ZEV_MEMBER(tenMoney)},
                                 {3, ZEV_MEMBER(isFirstTen)},
                                 {4, ZEV_MEMBER(nextBest)},
                                 {5, ZEV_MEMBER(nextFreeTime)},
                             });
}
} // namespace

const MessageInfo& ZevHuntHorseInitResp::Info()
{
    using M = ZevHuntHorseInitResp;
    static const MessageInfo info = DescribeHuntState<M>("ZevHuntHorseInitResp");
    return info;
}

const MessageInfo& ZevHuntHorseReq::Info()
{
    using M = ZevHuntHorseReq;
    static const MessageInfo info = Describe<M>("ZevHuntHorseReq", {
        {1, ZEV_MEMBER(count)},
    });
    return info;
}

const MessageInfo& ZevHuntHorseResp::Info()
{
    using M = ZevHuntHorseResp;
    static const MessageInfo info = Describe<M>("ZevHuntHorseResp", {
        {1, ZEV_MEMBER(type)},
        {2, ZEV_MEMBER(items)},
        {3, ZEV_MEMBER(playerInfo)},
        {4, ZEV_MEMBER(resp)},
        {5, ZEV_MEMBER(todayHuntHorseCount)},
    });
    return info;
}

const MessageInfo& ZevHuntHorseRespItem::Info()
{
    using M = ZevHuntHorseRespItem;
    static const MessageInfo info = Describe<M>("ZevHuntHorseRespItem", {
        {1, ZEV_MEMBER(name)},
        {2, ZEV_MEMBER(count)},
    });
    return info;
}

// Shares its rows with ZevHuntHorseInitResp, but the template is instantiated for this class, so
// the two tables are separate objects that refer to different members. A member that only one hunt
// needs calls for a table of its own.
const MessageInfo& ZevHuntSoulInitResp::Info()
{
    using M = ZevHuntSoulInitResp;
    static const MessageInfo info = DescribeHuntState<M>("ZevHuntSoulInitResp");
    return info;
}

const MessageInfo& ZevHuntSoulReq::Info()
{
    using M = ZevHuntSoulReq;
    static const MessageInfo info = Describe<M>("ZevHuntSoulReq", {
        {1, ZEV_MEMBER(count)},
    });
    return info;
}

// This can't share a table with ZevHuntHorseResp as the init states do: addFightSouls takes number
// 3, which moves playerInfo from 3 to 4, resp from 4 to 5 and the daily count from 5 to 6.
const MessageInfo& ZevHuntSoulResp::Info()
{
    using M = ZevHuntSoulResp;
    static const MessageInfo info = Describe<M>("ZevHuntSoulResp", {
        {1, ZEV_MEMBER(type)},
        {2, ZEV_MEMBER(items)},
        {3, ZEV_MEMBER(addFightSouls)},
        {4, ZEV_MEMBER(playerInfo)},
        {5, ZEV_MEMBER(resp)},
        {6, ZEV_MEMBER(todayHuntSoulCount)},
    });
    return info;
}

const MessageInfo& ZevHuntSoulRespItem::Info()
{
    using M = ZevHuntSoulRespItem;
    static const MessageInfo info = Describe<M>("ZevHuntSoulRespItem", {
        {1, ZEV_MEMBER(name)},
        {2, ZEV_MEMBER(count)},
    });
    return info;
}

// The three eating requests agree on wuJiang 1 and pos 2, which name the general and the slot.
// Number 3 differs: eatSoulIds here, star in ZevEatFightSoulExpReq, and no row in
// ZevAutoEatFightSoulExpReq.
const MessageInfo& ZevEatFightSoulReq::Info()
{
    using M = ZevEatFightSoulReq;
    static const MessageInfo info = Describe<M>("ZevEatFightSoulReq", {
        {1, ZEV_MEMBER(wuJiang)},
        {2, ZEV_MEMBER(pos)},
        {3, ZEV_MEMBER(eatSoulIds)},
    });
    return info;
}

// The eating replies put wuJiang at 1 and success at 2, whereas the equip and unload replies have
// them the other way round. Number 4 also varies among the eating replies: removedSoulIds here, a
// single item in ZevEatFightSoulExpResp and a list named items in the automatic one.
const MessageInfo& ZevEatFightSoulResp::Info()
{
    using M = ZevEatFightSoulResp;
    static const MessageInfo info = Describe<M>("ZevEatFightSoulResp", {
        {1, ZEV_MEMBER(wuJiang)},
        {2, ZEV_MEMBER(success)},
        {3, ZEV_MEMBER(isLevelup)},
        {4, ZEV_MEMBER(removedSoulIds)},
    });
    return info;
}

const MessageInfo& ZevEatFightSoulExpReq::Info()
{
    using M = ZevEatFightSoulExpReq;
    static const MessageInfo info = Describe<M>("ZevEatFightSoulExpReq", {
        {1, ZEV_MEMBER(wuJiang)},
        {2, ZEV_MEMBER(pos)},
        {3, ZEV_MEMBER(star)},
    });
    return info;
}

const MessageInfo& ZevEatFightSoulExpResp::Info()
{
    using M = ZevEatFightSoulExpResp;
    static const MessageInfo info = Describe<M>("ZevEatFightSoulExpResp", {
        {1, ZEV_MEMBER(wuJiang)},
        {2, ZEV_MEMBER(success)},
        {3, ZEV_MEMBER(isLevelup)},
        {4, ZEV_MEMBER(item)},
    });
    return info;
}

const MessageInfo& ZevAutoEatFightSoulExpReq::Info()
{
    using M = ZevAutoEatFightSoulExpReq;
    static const MessageInfo info = Describe<M>("ZevAutoEatFightSoulExpReq", {
        {1, ZEV_MEMBER(wuJiang)},
        {2, ZEV_MEMBER(pos)},
    });
    return info;
}

const MessageInfo& ZevAutoEatFightSoulExpResp::Info()
{
    using M = ZevAutoEatFightSoulExpResp;
    static const MessageInfo info = Describe<M>("ZevAutoEatFightSoulExpResp", {
        {1, ZEV_MEMBER(wuJiang)},
        {2, ZEV_MEMBER(success)},
        {3, ZEV_MEMBER(isLevelup)},
        {4, ZEV_MEMBER(items)},
    });
    return info;
}

const MessageInfo& ZevEquipFightSoulResp::Info()
{
    using M = ZevEquipFightSoulResp;
    static const MessageInfo info = Describe<M>("ZevEquipFightSoulResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(wuJiang)},
        {3, ZEV_MEMBER(soulItems)},
    });
    return info;
}

// Number 3 is removedSoulIds here but soulItems in ZevEquipFightSoulResp and
// ZevUnloadFightSoulOneResp. This reply reports the change in two parts, ids that go and items
// that come, so code written for the other two can't read it by number.
const MessageInfo& ZevEquipFightSoulOneResp::Info()
{
    using M = ZevEquipFightSoulOneResp;
    static const MessageInfo info = Describe<M>("ZevEquipFightSoulOneResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(wuJiang)},
        {3, ZEV_MEMBER(removedSoulIds)},
        {4, ZEV_MEMBER(addedSoulItems)},
    });
    return info;
}

const MessageInfo& ZevUnloadFightSoulOneResp::Info()
{
    using M = ZevUnloadFightSoulOneResp;
    static const MessageInfo info = Describe<M>("ZevUnloadFightSoulOneResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(wuJiang)},
        {3, ZEV_MEMBER(soulItems)},
    });
    return info;
}

const MessageInfo& TestFightSoulResp::Info()
{
    using M = TestFightSoulResp;
    static const MessageInfo info = Describe<M>("TestFightSoulResp", {
        {1, ZEV_MEMBER(items)},
    });
    return info;
}

// The result code is at 8 here, while the other wise skill replies have it at 1, so a reader can't
// assume that the first row tells how the request went.
const MessageInfo& ZevInitWiseSkillResp::Info()
{
    using M = ZevInitWiseSkillResp;
    static const MessageInfo info = Describe<M>("ZevInitWiseSkillResp", {
        {1, ZEV_MEMBER(wiseSkills)},
        {2, ZEV_MEMBER(skillIntensifys)},
        {3, ZEV_MEMBER(intensifyItems)},
        {4, ZEV_MEMBER(advanceConsumes)},
        {5, ZEV_MEMBER(skillConstantData)},
        {6, ZEV_MEMBER(wiseSkillDatas)},
        {7, ZEV_MEMBER(openLevels)},
        {8, ZEV_MEMBER(code)},
        {9, ZEV_MEMBER(wiseSkillPassDatas)},
    });
    return info;
}

const MessageInfo& ZevSkillConstantData::Info()
{
    using M = ZevSkillConstantData;
    static const MessageInfo info = Describe<M>("ZevSkillConstantData", {
        {1, ZEV_MEMBER(maxIntensifyLevel)},
        {2, ZEV_MEMBER(maxAdvanceLevel)},
    });
    return info;
}

const MessageInfo& ZevIntensify::Info()
{
    using M = ZevIntensify;
    static const MessageInfo info = Describe<M>("ZevIntensify", {
        {1, ZEV_MEMBER(level)},
        {2, ZEV_MEMBER(requiredExp)},
    });
    return info;
}

const MessageInfo& ZevIntensifyItem::Info()
{
    using M = ZevIntensifyItem;
    static const MessageInfo info = Describe<M>("ZevIntensifyItem", {
        {1, ZEV_MEMBER(itemId)},
        {2, ZEV_MEMBER(exp)},
    });
    return info;
}

// The costs are flat pairs rather than a list: an id at 3 with its amount at 4, and another id at
// 5 with its amount at 6. One record can thus name at most two consumed things for a skill and
// level, and a third would need a new pair from 7 on.
const MessageInfo& ZevAdvanceConsume::Info()
{
    using M = ZevAdvanceConsume;
    static const MessageInfo info = Describe<M>("ZevAdvanceConsume", {
        {1, ZEV_MEMBER(skillId)},
        {2, ZEV_MEMBER(level)},
        {3, ZEV_MEMBER(consume1Id)},
        {4, ZEV_MEMBER(consume1Num)},
        {5, ZEV_MEMBER(consume2Id)},
        {6, ZEV_MEMBER(consume2Num)},
    });
    return info;
}

const MessageInfo& ZevActivateWiseSkillReq::Info()
{
    using M = ZevActivateWiseSkillReq;
    static const MessageInfo info = Describe<M>("ZevActivateWiseSkillReq", {
        {1, ZEV_MEMBER(skillId)},
    });
    return info;
}

const MessageInfo& ZevActivateWiseSkillResp::Info()
{
    using M = ZevActivateWiseSkillResp;
    // Row 3 is the only one in these tables that carries an extra argument, field::Absent. The
    // items rows of ZevIntensifyWiseSkillResp and ZevAdvanceWiseSkillResp have the same number
    // without it, so copying a row between them changes how the field is described.
    static const MessageInfo info = Describe<M>("ZevActivateWiseSkillResp", {
        {1, ZEV_MEMBER(code)},
        {2, ZEV_MEMBER(wiseSkillData)},
        {3, ZEV_MEMBER(items), field::Absent},
        {4, ZEV_MEMBER(wiseSkillPassiveInfo)},
    });
    return info;
}

const MessageInfo& ZevIntensifyWiseSkillReq::Info()
{
    using M = ZevIntensifyWiseSkillReq;
    static const MessageInfo info = Describe<M>("ZevIntensifyWiseSkillReq", {
        {1, ZEV_MEMBER(skillId)},
        {2, ZEV_MEMBER(levelUpType)},
        {3, ZEV_MEMBER(item)},
    });
    return info;
}

// The first three rows match the activation reply, but totalAddExp takes number 4 and moves
// wiseSkillPassiveInfo to 5. In ZevActivateWiseSkillResp that member is at 4.
const MessageInfo& ZevIntensifyWiseSkillResp::Info()
{
    using M = ZevIntensifyWiseSkillResp;
    static const MessageInfo info = Describe<M>("ZevIntensifyWiseSkillResp", {
        {1, ZEV_MEMBER(code)},
        {2, ZEV_MEMBER(wiseSkillData)},
        {3, ZEV_MEMBER(items)},
        {4, ZEV_MEMBER(totalAddExp)},
        {5, ZEV_MEMBER(wiseSkillPassiveInfo)},
    });
    return info;
}

const MessageInfo& ZevAdvanceWiseSkillReq::Info()
{
    using M = ZevAdvanceWiseSkillReq;
    static const MessageInfo info = Describe<M>("ZevAdvanceWiseSkillReq", {
        {1, ZEV_MEMBER(skillId)},
    });
    return info;
}

const MessageInfo& ZevAdvanceWiseSkillResp::Info()
{
    using M = ZevAdvanceWiseSkillResp;
    static const MessageInfo info = Describe<M>("ZevAdvanceWiseSkillResp", {
        {1, ZEV_MEMBER(code)},
        {2, ZEV_MEMBER(wiseSkillData)},
        {3, ZEV_MEMBER(items)},
    });
    return info;
}

void ZevLookForInitResp::CopyFrom(const Ref<ZevLookForInitResp>& sou)
{
    // The Ref itself is passed on without a check, so CopyEveryMember decides what happens with a
    // null source. The copies below that name their members dereference sou themselves and have to
    // test it first.
    CopyEveryMember(*this, sou);
}

// Copies the base part and then the five own members, numbers 9 to 13 of the table, one by one. A
// member added to the class and its table is not copied until it gets a line here, and nothing
// fails to compile as a reminder.
void ZevLimitWuJiangResp::CopyFrom(const Ref<ZevLimitWuJiangResp>& sou)
{
    // This has to come before the dereference of sou below. When the source is reported as not
    // present, the method returns before any assignment and the object keeps its earlier values.
    if (!CopySourcePresent(sou.get(), "ZevLimitWuJiangResp"))
        return;
    // Takes care of the members inherited from PaidDrawEvent, so the lines after it deal only with
    // those this class adds.
    CopyPaidDraw(*this, *sou);
    limitWuJiangCount = sou->limitWuJiangCount;
    limitWuJiang = sou->limitWuJiang;
    // rewards goes through a helper of its own, while the other own members are plainly assigned.
    // Keep that difference when adding members: assignment gives only what the member's type does
    // on assignment.
    CopyLimitRewards(rewards, sou->rewards);
    singleRankResp = sou->singleRankResp;
    myRank = sou->myRank;
}

// Names its ten members one by one, in table order, which makes it easy to check against Info().
// An absent source leaves the object untouched, as in ZevLimitWuJiangResp.
void ZevTavernInviteResp::CopyFrom(const Ref<ZevTavernInviteResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevTavernInviteResp"))
        return;
    talkLeaveCount = sou->talkLeaveCount;
    talkTotalCount = sou->talkTotalCount;
    drinkSilverPrice = sou->drinkSilverPrice;
    drinkGoldPrice = sou->drinkGoldPrice;
    curDrinkCount = sou->curDrinkCount;
    maxSliverDrinkCount = sou->maxSliverDrinkCount;
    feastGoldPrice = sou->feastGoldPrice;
    // items is the one member here that isn't plainly assigned; CopyCloned fills this object's
    // list from the source's.
    CopyCloned(items, sou->items);
    buyCount = sou->buyCount;
    buyPrice = sou->buyPrice;
}

void ZevHuntHorseInitResp::CopyFrom(const Ref<ZevHuntHorseInitResp>& sou)
{
    CopyEveryMember(*this, sou);
}

void ZevHuntSoulInitResp::CopyFrom(const Ref<ZevHuntSoulInitResp>& sou)
{
    CopyEveryMember(*this, sou);
}

namespace recruit_records
{
// Constructed during static initialisation, before any code has to ask for these messages by hand.
// It is given function addresses, not finished tables, so a table is built when its Info() is
// first called and doesn't depend on the order in which source files are initialised. A const
// object at namespace scope has internal linkage, so the name can't clash at link time. The
// compiler doesn't notice a message left out of this list.
const MessageRegistrar registrar{
    &ZevLookForInitResp::Info,
    &ZevLookForReq::Info,
    &ZevLookForResp::Info,
    &ZevLookForRespItem::Info,
    &ZevLookForRespExt::Info,
    &ZevSummonReq::Info,
    &ZevSummonResp::Info,
    &ZevLimitWuJiangResp::Info,
    &ZevStartLimitWuJiangReq::Info,
    &ZevStartLimitWuJiangResp::Info,
    &ZevRewardLimitWuJiangReq::Info,
    &ZevRewardLimitWuJiangResp::Info,
    &ZevStartRouletteReq::Info,
    &ZevTavernInviteResp::Info,
    &TavernReq::Info,
    &TavernRefreshReq::Info,
    &TavernRefreshResp::Info,
    &ZevBuyTavernCountResp::Info,
    &ZevRewardTavernResp::Info,
    &ZevHuntHorseInitResp::Info,
    &ZevHuntHorseReq::Info,
    &ZevHuntHorseResp::Info,
    &ZevHuntHorseRespItem::Info,
    &ZevHuntSoulInitResp::Info,
    &ZevHuntSoulReq::Info,
    &ZevHuntSoulResp::Info,
    &ZevHuntSoulRespItem::Info,
    &ZevEatFightSoulReq::Info,
    &ZevEatFightSoulResp::Info,
    &ZevEatFightSoulExpReq::Info,
    &ZevEatFightSoulExpResp::Info,
    &ZevAutoEatFightSoulExpReq::Info,
    &ZevAutoEatFightSoulExpResp::Info,
    &ZevEquipFightSoulResp::Info,
    &ZevEquipFightSoulOneResp::Info,
    &ZevUnloadFightSoulOneResp::Info,
    &TestFightSoulResp::Info,
    &ZevInitWiseSkillResp::Info,
    &ZevSkillConstantData::Info,
    &ZevIntensify::Info,
    &ZevIntensifyItem::Info,
    &ZevAdvanceConsume::Info,
    &ZevActivateWiseSkillReq::Info,
    &ZevActivateWiseSkillResp::Info,
    &ZevIntensifyWiseSkillReq::Info,
    &ZevIntensifyWiseSkillResp::Info,
    &ZevAdvanceWiseSkillReq::Info,
    &ZevAdvanceWiseSkillResp::Info};
} // namespace recruit_records
} // namespace zev
