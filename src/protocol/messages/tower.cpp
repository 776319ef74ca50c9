/*
 * Maps the members of the tower and boss messages to their wire tags and answers from those
 * members what may be done next. The registrar at the end lists the Info functions, and the table
 * behind each is built once, on its first call. The Can methods start from LeaveCount, which sets
 * an allowance from the VIP source against todayCount, and then weigh the flags or status of the
 * run. ZevLimitBossResp combines its own time window with those of its slots. The CopyFrom methods
 * refresh an existing object in place from another of the same class.
 */
#include "protocol/messages/tower.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_every.h"
#include "protocol/messages/record_helpers.h"
#include "protocol/messages/shape_tables.h"

namespace zev
{
const MessageInfo& ZevTongTianInitResp::Info()
{
    using M = ZevTongTianInitResp;
    // The local static is initialised on the first call, even if several threads arrive together,
    // and later calls return the same object, so a caller may keep the reference. ZEV_MEMBER is
    // given just a member name; the class comes from the alias M. In the first entry, info means
    // the member of M and not the static being initialised.
    static const MessageInfo info = Describe<M>("ZevTongTianInitResp", {
        {1, ZEV_MEMBER(info)},
        {2, ZEV_MEMBER(floorItems)},
    });
    return info;
}

const MessageInfo& ZevTongTianInfo::Info()
{
    using M = ZevTongTianInfo;
    // The numbers are wire tags, not positions in the class, and they hold for one message only:
    // todayCount is 1 here but 4 in ZevAlwaysAttackInfo. Renumbering an entry changes how encoded
    // data is read, so a new member should take an unused number.
    static const MessageInfo info = Describe<M>("ZevTongTianInfo", {
        {1, ZEV_MEMBER(todayCount)},
        {2, ZEV_MEMBER(totalCount)},
        {3, ZEV_MEMBER(currentFloor)},
        {4, ZEV_MEMBER(minWuJiangLevel)},
        {5, ZEV_MEMBER(isStarted)},
        {6, ZEV_MEMBER(isGameOver)},
        {7, ZEV_MEMBER(passed)},
        {8, ZEV_MEMBER(formation)},
        {9, ZEV_MEMBER(wuJiangs)},
        {10, ZEV_MEMBER(canChongFeng)},
    });
    return info;
}

const MessageInfo& ZevTongTianFloorItem::Info()
{
    using M = ZevTongTianFloorItem;
    static const MessageInfo info = Describe<M>("ZevTongTianFloorItem", {
        {1, ZEV_MEMBER(floorId)},
        {2, ZEV_MEMBER(guarderName)},
        {3, ZEV_MEMBER(guarderNickName)},
        {4, ZEV_MEMBER(headTexture)},
        {5, ZEV_MEMBER(fight)},
        {6, ZEV_MEMBER(wuJiangs)},
        {7, ZEV_MEMBER(dropItems)},
        {8, ZEV_MEMBER(wiseSkillIds)},
        {9, ZEV_MEMBER(wiseskillDatas)},
        {10, ZEV_MEMBER(bossID)},
    });
    return info;
}

const MessageInfo& ZevZevTongTianGuardWuJiang::Info()
{
    using M = ZevZevTongTianGuardWuJiang;
    static const MessageInfo info = Describe<M>("ZevZevTongTianGuardWuJiang", {
        {1, ZEV_MEMBER(wuJiangName)},
        {2, ZEV_MEMBER(star)},
        {3, ZEV_MEMBER(level)},
        {4, ZEV_MEMBER(breakLevel)},
        {5, ZEV_MEMBER(isDead)},
        {6, ZEV_MEMBER(isAwake)},
    });
    return info;
}

const MessageInfo& ZevTongTianBattleEndReq::Info()
{
    using M = ZevTongTianBattleEndReq;
    static const MessageInfo info = Describe<M>("ZevTongTianBattleEndReq", {
        {1, ZEV_MEMBER(isWin)},
        {2, ZEV_MEMBER(wuJiangs)},
        {3, ZEV_MEMBER(enemies)},
    });
    return info;
}

const MessageInfo& ZevTongTianResultWuJiang::Info()
{
    using M = ZevTongTianResultWuJiang;
    static const MessageInfo info = Describe<M>("ZevTongTianResultWuJiang", {
        {1, ZEV_MEMBER(name)},
        {2, ZEV_MEMBER(isDead)},
    });
    return info;
}

const MessageInfo& ZevTongTianBattleEndResp::Info()
{
    using M = ZevTongTianBattleEndResp;
    static const MessageInfo info = Describe<M>("ZevTongTianBattleEndResp", {
        {1, ZEV_MEMBER(isWin)},
        {2, ZEV_MEMBER(isGameOver)},
        {3, ZEV_MEMBER(rewardItems)},
    });
    return info;
}

const MessageInfo& TongTianBattleEndRespEx::Info()
{
    using M = TongTianBattleEndRespEx;
    // playerInfo is tag 2 and info is tag 3 here, the reverse of the order in DescribeTowerRun and
    // ZevTongTianResetResp, so these entries cannot be copied from one table to the other.
    static const MessageInfo info = Describe<M>("TongTianBattleEndRespEx", {
        {1, ZEV_MEMBER(resp)},
        {2, ZEV_MEMBER(playerInfo)},
        {3, ZEV_MEMBER(info)},
        {4, ZEV_MEMBER(floors)},
        {5, ZEV_MEMBER(fightSoulItems)},
    });
    return info;
}

const MessageInfo& ZevTongTianSaoDangReq::Info()
{
    using M = ZevTongTianSaoDangReq;
    static const MessageInfo info = Describe<M>("ZevTongTianSaoDangReq", {
        {1, ZEV_MEMBER(playerId)},
    });
    return info;
}

namespace
{
// Two reply classes use these five tags, so the table is written once. M is the template parameter
// here and stands in for the usual alias, so each member is looked up in the actual class. The
// classes need the same member names, not a common base or layout. The result is returned by value
// and each caller keeps it in a static of its own.
template <class M> MessageInfo DescribeTowerRun(std::string_view name)
{
    return Describe<M>(name, {
                                 {1, ZEV_MEMBER(success)},
                                 {2, ZEV_MEMBER(info)},
                                 {3, ZEV_MEMBER(playerInfo)},
                                 {4, ZEV_MEMBER(fightSoulItems)},
                                 {5, ZEV_MEMBER(rewardItems)},
                             });
}
} // namespace

const MessageInfo& ZevTongTianSaoDangResp::Info()
{
    using M = ZevTongTianSaoDangResp;
    // A tag added to DescribeTowerRun appears in this message and in ZevTongTianChongFengResp
    // together. A member that belongs to one of them alone needs a separate table.
    static const MessageInfo info = DescribeTowerRun<M>("ZevTongTianSaoDangResp");
    return info;
}

const MessageInfo& ZevTongTianChongFengResp::Info()
{
    using M = ZevTongTianChongFengResp;
    static const MessageInfo info = DescribeTowerRun<M>("ZevTongTianChongFengResp");
    return info;
}

const MessageInfo& ZevTongTianResetResp::Info()
{
    using M = ZevTongTianResetResp;
    // These tags match the first three of DescribeTowerRun, but that helper would also require
    // fightSoulItems and rewardItems, which this message does not list.
    static const MessageInfo info = Describe<M>("ZevTongTianResetResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(info)},
        {3, ZEV_MEMBER(playerInfo)},
    });
    return info;
}

const MessageInfo& ZevAlwaysAttackInitResp::Info()
{
    using M = ZevAlwaysAttackInitResp;
    static const MessageInfo info = Describe<M>("ZevAlwaysAttackInitResp", {
        {1, ZEV_MEMBER(alwaysAttackInfo)},
        {2, ZEV_MEMBER(daguans)},
    });
    return info;
}

const MessageInfo& ZevAlwaysAttackInfo::Info()
{
    using M = ZevAlwaysAttackInfo;
    // The single status value at tag 2 does the work that isStarted and isGameOver share in
    // ZevTongTianInfo. The Can methods read it together with passed, todayCount and
    // chongFengCount.
    static const MessageInfo info = Describe<M>("ZevAlwaysAttackInfo", {
        {1, ZEV_MEMBER(currentDaGuan)},
        {2, ZEV_MEMBER(status)},
        {3, ZEV_MEMBER(passed)},
        {4, ZEV_MEMBER(todayCount)},
        {5, ZEV_MEMBER(totalCount)},
        {6, ZEV_MEMBER(minWuJiangLevel)},
        {7, ZEV_MEMBER(wuJiangs)},
        {8, ZEV_MEMBER(wiseskillDatas)},
        {9, ZEV_MEMBER(chongFengCount)},
    });
    return info;
}

const MessageInfo& ZevAlwaysAttackDaGuanItem::Info()
{
    using M = ZevAlwaysAttackDaGuanItem;
    static const MessageInfo info = Describe<M>("ZevAlwaysAttackDaGuanItem", {
        {1, ZEV_MEMBER(id)},
        {2, ZEV_MEMBER(silver)},
        {3, ZEV_MEMBER(rewards)},
    });
    return info;
}

const MessageInfo& ZevAlwaysAttackBattleEndReq::Info()
{
    using M = ZevAlwaysAttackBattleEndReq;
    static const MessageInfo info = Describe<M>("ZevAlwaysAttackBattleEndReq", {
        {1, ZEV_MEMBER(isWin)},
        {2, ZEV_MEMBER(wuJiangs)},
        {3, ZEV_MEMBER(enemies)},
        {4, ZEV_MEMBER(killItems)},
    });
    return info;
}

const MessageInfo& ZevAlwaysAttackResultWuJiang::Info()
{
    using M = ZevAlwaysAttackResultWuJiang;
    static const MessageInfo info = Describe<M>("ZevAlwaysAttackResultWuJiang", {
        {1, ZEV_MEMBER(name)},
        {2, ZEV_MEMBER(isDead)},
        {3, ZEV_MEMBER(bloodLoss)},
        {4, ZEV_MEMBER(anger)},
    });
    return info;
}

const MessageInfo& ZevAlwaysAttackResultEnemy::Info()
{
    using M = ZevAlwaysAttackResultEnemy;
    static const MessageInfo info = Describe<M>("ZevAlwaysAttackResultEnemy", {
        {1, ZEV_MEMBER(armyFormatID)},
        {2, ZEV_MEMBER(rowID)},
        {3, ZEV_MEMBER(posID)},
        {4, ZEV_MEMBER(isDead)},
        {5, ZEV_MEMBER(bloodLoss)},
    });
    return info;
}

const MessageInfo& ZevAlwaysAttackBattleEndResp::Info()
{
    using M = ZevAlwaysAttackBattleEndResp;
    // silver takes tag 2 here, so isGameOver is 3 and rewardItems is 4, against 2 and 3 in
    // ZevTongTianBattleEndResp. Reusing that table would put decoded values into the wrong
    // members.
    static const MessageInfo info = Describe<M>("ZevAlwaysAttackBattleEndResp", {
        {1, ZEV_MEMBER(isWin)},
        {2, ZEV_MEMBER(silver)},
        {3, ZEV_MEMBER(isGameOver)},
        {4, ZEV_MEMBER(rewardItems)},
        {5, ZEV_MEMBER(wuJiangs)},
    });
    return info;
}

const MessageInfo& ZevAlwaysAttackWuJiang::Info()
{
    using M = ZevAlwaysAttackWuJiang;
    static const MessageInfo info = Describe<M>("ZevAlwaysAttackWuJiang", {
        {1, ZEV_MEMBER(name)},
        {2, ZEV_MEMBER(isDead)},
        {3, ZEV_MEMBER(bloodLoss)},
        {4, ZEV_MEMBER(killNum)},
        {5, ZEV_MEMBER(addNum)},
        {6, ZEV_MEMBER(killLevel)},
        {7, ZEV_MEMBER(isAwake)},
    });
    return info;
}

const MessageInfo& ZevAlwaysAttackBattleEndRespEx::Info()
{
    using M = ZevAlwaysAttackBattleEndRespEx;
    static const MessageInfo info = Describe<M>("ZevAlwaysAttackBattleEndRespEx", {
        {1, ZEV_MEMBER(resp)},
        {2, ZEV_MEMBER(alwaysAttackInfo)},
        {3, ZEV_MEMBER(playerInfo)},
        {4, ZEV_MEMBER(infos)},
        {5, ZEV_MEMBER(packageItems)},
    });
    return info;
}

const MessageInfo& ZevAlwaysAttackSaoDangReq::Info()
{
    using M = ZevAlwaysAttackSaoDangReq;
    static const MessageInfo info = Describe<M>("ZevAlwaysAttackSaoDangReq", {
        {1, ZEV_MEMBER(val)},
    });
    return info;
}

const MessageInfo& ZevAlwaysAttackSaoDangResp::Info()
{
    using M = ZevAlwaysAttackSaoDangResp;
    static const MessageInfo info = Describe<M>("ZevAlwaysAttackSaoDangResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(info)},
        {3, ZEV_MEMBER(playerInfo)},
        {4, ZEV_MEMBER(infos)},
        {5, ZEV_MEMBER(packageItems)},
        {6, ZEV_MEMBER(rewardItems)},
        {7, ZEV_MEMBER(wuJiangs)},
        {8, ZEV_MEMBER(silver)},
    });
    return info;
}

const MessageInfo& ZevAlwaysAttackRestartResp::Info()
{
    using M = ZevAlwaysAttackRestartResp;
    static const MessageInfo info = Describe<M>("ZevAlwaysAttackRestartResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(info)},
        {3, ZEV_MEMBER(playerInfo)},
    });
    return info;
}

const MessageInfo& ZevLimitBossResp::Info()
{
    using M = ZevLimitBossResp;
    // startTime and endTime bound the whole event, and times holds the slots within it; ZevTimesUp
    // needs both levels. The two Str members play no part in that test.
    static const MessageInfo info = Describe<M>("ZevLimitBossResp", {
        {1, ZEV_MEMBER(startTime)},
        {2, ZEV_MEMBER(endTime)},
        {3, ZEV_MEMBER(bossName)},
        {4, ZEV_MEMBER(myRank)},
        {5, ZEV_MEMBER(leaveCount)},
        {6, ZEV_MEMBER(totalCount)},
        {7, ZEV_MEMBER(formation)},
        {8, ZEV_MEMBER(startTimeStr)},
        {9, ZEV_MEMBER(endTimeStr)},
        {10, ZEV_MEMBER(times)},
        {11, ZEV_MEMBER(maxWuJiangCount)},
    });
    return info;
}

const MessageInfo& ZevLimitBossTime::Info()
{
    using M = ZevLimitBossTime;
    static const MessageInfo info = Describe<M>("ZevLimitBossTime", {
        {1, ZEV_MEMBER(id)},
        {2, ZEV_MEMBER(startTime)},
        {3, ZEV_MEMBER(endTime)},
        {4, ZEV_MEMBER(startTimeStr)},
        {5, ZEV_MEMBER(endTimeStr)},
    });
    return info;
}

const MessageInfo& ZevLimitBossBattleEndReq::Info()
{
    using M = ZevLimitBossBattleEndReq;
    static const MessageInfo info = Describe<M>("ZevLimitBossBattleEndReq", {
        {1, ZEV_MEMBER(hurt)},
    });
    return info;
}

const MessageInfo& ZevLimitBossBattleEndResp::Info()
{
    using M = ZevLimitBossBattleEndResp;
    static const MessageInfo info = Describe<M>("ZevLimitBossBattleEndResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(totalHurt)},
        {3, ZEV_MEMBER(limitBossResp)},
        {4, ZEV_MEMBER(playerInfo)},
        {5, ZEV_MEMBER(infos)},
        {6, ZEV_MEMBER(packageItems)},
        {7, ZEV_MEMBER(rewardItems)},
    });
    return info;
}

const MessageInfo& ZevMoWangReq::Info()
{
    using M = ZevMoWangReq;
    static const MessageInfo info = Describe<M>("ZevMoWangReq", {
        {1, ZEV_MEMBER(playerId)},
    });
    return info;
}

const MessageInfo& ZevMoWangResp::Info()
{
    using M = ZevMoWangResp;
    // The full table is spread over two places: the shared boss-event fields, and the six entries
    // added here. Tags 20 to 25 belong to this class, so an addition to BossEventFields must stay
    // clear of them, or two members would claim one tag.
    static const MessageInfo info = Describe<M>("ZevMoWangResp", BossEventFields<M>(),
                                                {
                                                    {20, ZEV_MEMBER(secondStartTime)},
                                                    {21, ZEV_MEMBER(secondEndTime)},
                                                    {22, ZEV_MEMBER(secondStartTimeStr)},
                                                    {23, ZEV_MEMBER(secondEndTimeStr)},
                                                    {24, ZEV_MEMBER(buffValueLife)},
                                                    {25, ZEV_MEMBER(buffValueAttack)},
                                                });
    return info;
}

const MessageInfo& ZevMoWangBuffReq::Info()
{
    using M = ZevMoWangBuffReq;
    static const MessageInfo info = Describe<M>("ZevMoWangBuffReq", {
        {1, ZEV_MEMBER(buffType)},
    });
    return info;
}

const MessageInfo& ZevMoWangBuffResp::Info()
{
    using M = ZevMoWangBuffResp;
    static const MessageInfo info = Describe<M>("ZevMoWangBuffResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(moWangResp)},
        {3, ZEV_MEMBER(playerInfo)},
    });
    return info;
}

const MessageInfo& ZevMoWangBattleEndReq::Info()
{
    using M = ZevMoWangBattleEndReq;
    static const MessageInfo info = Describe<M>("ZevMoWangBattleEndReq", {
        {1, ZEV_MEMBER(hurt)},
    });
    return info;
}

const MessageInfo& ZevMoWangBattleEndResp::Info()
{
    using M = ZevMoWangBattleEndResp;
    static const MessageInfo info = Describe<M>("ZevMoWangBattleEndResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(totalHurt)},
        {3, ZEV_MEMBER(moWangResp)},
    });
    return info;
}

const MessageInfo& ZevTherionBossHintInfo::Info()
{
    using M = ZevTherionBossHintInfo;
    static const MessageInfo info = Describe<M>("ZevTherionBossHintInfo", {
        {1, ZEV_MEMBER(simpleInfo)},
        {2, ZEV_MEMBER(feedNum)},
    });
    return info;
}

const MessageInfo& ZevTherionBossSimple::Info()
{
    using M = ZevTherionBossSimple;
    static const MessageInfo info = Describe<M>("ZevTherionBossSimple", {
        {1, ZEV_MEMBER(name)},
        {2, ZEV_MEMBER(status)},
        {3, ZEV_MEMBER(activeTip)},
    });
    return info;
}

const MessageInfo& ZevTherionBossActiveTips::Info()
{
    using M = ZevTherionBossActiveTips;
    static const MessageInfo info = Describe<M>("ZevTherionBossActiveTips", {
        {1, ZEV_MEMBER(trigger)},
        {2, ZEV_MEMBER(activeMat)},
        {3, ZEV_MEMBER(activeTips)},
    });
    return info;
}

namespace
{
// Wraps like the server's 32-bit arithmetic instead of overflowing.
int32_t Remaining(std::optional<int32_t> allowed, int32_t used)
{
    // Signed overflow is undefined in C++ while unsigned arithmetic wraps, hence the casts before
    // the subtraction. With 3 allowed and 5 used, the unsigned result is 4294967294, which reads
    // back as -2. A missing allowance counts as 0, so 2 used gives -2 as well. Callers must
    // therefore expect negative results.
    return static_cast<int32_t>(static_cast<uint32_t>(allowed.value_or(0)) - static_cast<uint32_t>(used));
}
} // namespace

// The allowance is read from vip at each call, so the answer can change while this object stays
// the same. totalCount is carried by the message but not consulted here.
int32_t ZevTongTianInfo::LeaveCount(const VipCountSource& vip) const
{
    return Remaining(vip.tongTianCount(), todayCount);
}

// A run in progress stays playable after the last count is spent. With an allowance of 3 and
// todayCount at 3 nothing is left, yet isStarted without isGameOver still gives true, and a
// negative count does not block it either. Once isGameOver is set, only a remaining count helps.
bool ZevTongTianInfo::CanFight(const VipCountSource& vip) const
{
    return LeaveCount(vip) > 0 || (isStarted && !isGameOver);
}

// CanRestart asks for the opposite value of isStarted, so the two can never both be true for the
// same state.
bool ZevTongTianInfo::CanSaoDang(const VipCountSource& vip) const
{
    return LeaveCount(vip) >= 1 && passed && !isStarted;
}

// isGameOver is not looked at: a started run qualifies whether it has ended or is still going.
// With no count left this is false even where CanFight lets the run continue.
bool ZevTongTianInfo::CanRestart(const VipCountSource& vip) const
{
    return LeaveCount(vip) >= 1 && isStarted;
}

// Null entries are skipped and the first entry with the given name decides, so a later duplicate
// has no effect. A name that is not in wuJiangs also gives false, which means that false does not
// prove the name is present.
bool ZevTongTianInfo::isDead(std::string_view wuJiangName) const
{
    for (const auto& w : wuJiangs)
        if (w && w->name == wuJiangName)
            return w->isDead;
    return false;
}

void ZevTongTianInfo::CopyFrom(const Ref<ZevTongTianInfo>& sou)
{
    // The lines below all read through sou, so this check has to stay first. When it fails, the
    // object keeps the values it had.
    if (!CopySourcePresent(sou.get(), "ZevTongTianInfo"))
        return;
    todayCount = sou->todayCount;
    totalCount = sou->totalCount;
    currentFloor = sou->currentFloor;
    minWuJiangLevel = sou->minWuJiangLevel;
    isStarted = sou->isStarted;
    isGameOver = sou->isGameOver;
    passed = sou->passed;
    // formation and wuJiangs hold other records and go through helpers, while the plain members
    // are simply assigned. Replacing a helper with an assignment could leave both objects
    // referring to the same records.
    CopyClonedIfPresent(formation, sou->formation);
    CopyCloned(wuJiangs, sou->wuJiangs);
    canChongFeng = sou->canChongFeng;
}

void ZevTongTianFloorItem::CopyFrom(const Ref<ZevTongTianFloorItem>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevTongTianFloorItem"))
        return;
    floorId = sou->floorId;
    guarderName = sou->guarderName;
    guarderNickName = sou->guarderNickName;
    headTexture = sou->headTexture;
    fight = sou->fight;
    CopyCloned(wuJiangs, sou->wuJiangs);
    CopyRefilled(dropItems, sou->dropItems);
    bossID = sou->bossID;
}

void ZevZevTongTianGuardWuJiang::CopyFrom(const Ref<ZevZevTongTianGuardWuJiang>& sou)
{
    CopyEveryMember(*this, sou);
}

// Same subtraction as in ZevTongTianInfo but with alwaysAttackCount as the allowance, so the
// counts of the two activities are worked out independently.
int32_t ZevAlwaysAttackInfo::LeaveCount(const VipCountSource& vip) const
{
    return Remaining(vip.alwaysAttackCount(), todayCount);
}

bool ZevAlwaysAttackInfo::CanFight(const VipCountSource& vip) const
{
    const int32_t left = LeaveCount(vip);
    // With an allowance of 2 and todayCount at 2, left is 0: status 1 may go on, status 0 may not
    // begin. If the allowance then drops to 1, left is -1 and status 1 is refused too, unlike a
    // started run in ZevTongTianInfo. A status other than 0 or 1 gives false.
    return (left >= 0 && status == 1) || (left >= 1 && status == 0);
}

// At status 0 with a count left, passed separates this from CanChongFeng, which needs it to be
// false, so the two never hold together.
bool ZevAlwaysAttackInfo::CanSaoDang(const VipCountSource& vip) const
{
    return LeaveCount(vip) >= 1 && status == 0 && passed;
}

// Any status except 0 qualifies. A status of 2, for example, allows a restart although CanFight
// refuses it.
bool ZevAlwaysAttackInfo::CanRestart(const VipCountSource& vip) const
{
    return LeaveCount(vip) >= 1 && status != 0;
}

// Two counters must both be in credit: with 1 left for the day but chongFengCount at 0, the answer
// is false. chongFengCount is compared as it stands, with nothing subtracted from it.
bool ZevAlwaysAttackInfo::CanChongFeng(const VipCountSource& vip) const
{
    return LeaveCount(vip) >= 1 && chongFengCount >= 1 && status == 0 && !passed;
}

void ZevAlwaysAttackInfo::CopyFrom(const Ref<ZevAlwaysAttackInfo>& sou)
{
    CopyEveryMember(*this, sou);
}

// The bracket is tested first, so a name without one comes back unchanged even if it contains
// "wujiang". For example, "wujiang[5]" becomes item_suijiwujiang1, "stone[5]" becomes
// item_tongyongcailiao1 and "wujiang5" stays as it is. The match is case-sensitive and may fall
// anywhere in the name, inside the brackets too.
Text ZevAlwaysAttackDaGuanItem::ConvertDropItem(const Text& rewardName)
{
    // The null test comes before the first use of view(), and a null name is handed back as null.
    if (rewardName.IsNull() || rewardName.view().find('[') == std::string_view::npos)
        return rewardName;
    if (rewardName.view().find("wujiang") != std::string_view::npos)
        return Text("item_suijiwujiang1");
    return Text("item_tongyongcailiao1");
}

void ZevAlwaysAttackWuJiang::CopyFrom(const Ref<ZevAlwaysAttackWuJiang>& sou)
{
    CopyEveryMember(*this, sou);
}

// True while zero lies between startTime and endTime, both ends included. A start of -30 with an
// end of 600 passes, a start of 10 with an end of 600 does not, and two zeros pass.
bool ZevLimitBossTime::TimesUp() const
{
    return startTime <= 0 && endTime >= 0;
}

bool ZevLimitBossResp::ZevTimesUp() const
{
    // The same window test as in TimesUp, turned round to leave early. An open outer window is not
    // enough: with an empty times list, or only null or closed slots, the result is still false.
    if (startTime > 0 || endTime < 0)
        return false;
    for (const auto& t : times)
        if (t && t->TimesUp())
            return true;
    return false;
}

// Follows the same steps as ZevTimesUp, so a change to one belongs in the other. If several slots
// are open, the first in list order supplies the id. -1 stands for no open slot, which works as
// long as no slot uses it as its own id.
int32_t ZevLimitBossResp::ZevTimesUpId() const
{
    if (startTime > 0 || endTime < 0)
        return -1;
    for (const auto& t : times)
        if (t && t->TimesUp())
            return t->id;
    return -1;
}

void ZevLimitBossResp::CopyFrom(const Ref<ZevLimitBossResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevLimitBossResp"))
        return;
    startTime = sou->startTime;
    endTime = sou->endTime;
    bossName = sou->bossName;
    myRank = sou->myRank;
    leaveCount = sou->leaveCount;
    totalCount = sou->totalCount;
    CopyClonedIfPresent(formation, sou->formation);
    startTimeStr = sou->startTimeStr;
    endTimeStr = sou->endTimeStr;
    times = sou->times;
    maxWuJiangCount = sou->maxWuJiangCount;
}

void ZevMoWangResp::CopyFrom(const Ref<ZevMoWangResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevMoWangResp"))
        return;
    // The helper receives *sou, so the check above must have passed before this call. formation is
    // left to the next line. The six assignments after it match tags 20 to 25 in Info(), and a
    // member added to that part of the table needs a line here as well.
    CopyBossEventButFormation(*this, *sou);
    CopyClonedIfPresent(formation, sou->formation);
    secondStartTime = sou->secondStartTime;
    secondEndTime = sou->secondEndTime;
    secondStartTimeStr = sou->secondStartTimeStr;
    secondEndTimeStr = sou->secondEndTimeStr;
    buffValueLife = sou->buffValueLife;
    buffValueAttack = sou->buffValueAttack;
}

namespace tower_records
{
// Function addresses are listed instead of finished tables, so a table comes into being when its
// function is called, whatever the order in which file-scope objects are initialised. Nothing ties
// this list to the definitions above: each Info function here has its entry, and a new message has
// to be added by hand.
const MessageRegistrar registrar{
    &ZevTongTianInitResp::Info,
    &ZevTongTianInfo::Info,
    &ZevTongTianFloorItem::Info,
    &ZevZevTongTianGuardWuJiang::Info,
    &ZevTongTianBattleEndReq::Info,
    &ZevTongTianResultWuJiang::Info,
    &ZevTongTianBattleEndResp::Info,
    &TongTianBattleEndRespEx::Info,
    &ZevTongTianSaoDangReq::Info,
    &ZevTongTianSaoDangResp::Info,
    &ZevTongTianChongFengResp::Info,
    &ZevTongTianResetResp::Info,
    &ZevAlwaysAttackInitResp::Info,
    &ZevAlwaysAttackInfo::Info,
    &ZevAlwaysAttackDaGuanItem::Info,
    &ZevAlwaysAttackBattleEndReq::Info,
    &ZevAlwaysAttackResultWuJiang::Info,
    &ZevAlwaysAttackResultEnemy::Info,
    &ZevAlwaysAttackBattleEndResp::Info,
    &ZevAlwaysAttackWuJiang::Info,
    &ZevAlwaysAttackBattleEndRespEx::Info,
    &ZevAlwaysAttackSaoDangReq::Info,
    &ZevAlwaysAttackSaoDangResp::Info,
    &ZevAlwaysAttackRestartResp::Info,
    &ZevLimitBossResp::Info,
    &ZevLimitBossTime::Info,
    &ZevLimitBossBattleEndReq::Info,
    &ZevLimitBossBattleEndResp::Info,
    &ZevMoWangReq::Info,
    &ZevMoWangResp::Info,
    &ZevMoWangBuffReq::Info,
    &ZevMoWangBuffResp::Info,
    &ZevMoWangBattleEndReq::Info,
    &ZevMoWangBattleEndResp::Info,
    &ZevTherionBossHintInfo::Info,
    &ZevTherionBossSimple::Info,
    &ZevTherionBossActiveTips::Info};
} // namespace tower_records
} // namespace zev
