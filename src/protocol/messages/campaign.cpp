/*
 * Supplies the field tables of the campaign messages, plus copy and lookup methods for the records
 * that need them. Each Info function builds its table on the first call and returns that same
 * object afterwards, and the registrar at the end collects the addresses of these functions. Some
 * copy methods hand the whole record to one helper; others go member by member, where a list is
 * refilled, matched or replaced under a condition. The lookups search a record's own list by value
 * and leave the record unchanged.
 */
#include "protocol/messages/campaign.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_every.h"
#include "protocol/messages/record_helpers.h"
#include "protocol/messages/shape_tables.h"

namespace zev
{
// CopyFrom further down names these sixteen members one by one, so a new field needs a row here
// and a line there.
const MessageInfo& ZevXiaoGuan::Info()
{
    using M = ZevXiaoGuan;
    // A function-local static is initialized once, even when several threads make the first call
    // together, and the returned reference stays valid until static objects are destroyed at exit.
    // The other Info functions rely on the same rule. Each row pairs a field number with a member
    // of M; the tables written out here count from 1 without gaps.
    static const MessageInfo info = Describe<M>("ZevXiaoGuan", {
        {1, ZEV_MEMBER(daguanID)},
        {2, ZEV_MEMBER(id)},
        {3, ZEV_MEMBER(locked)},
        {4, ZEV_MEMBER(pass)},
        {5, ZEV_MEMBER(leaveCount)},
        {6, ZEV_MEMBER(totalCount)},
        {7, ZEV_MEMBER(power)},
        {8, ZEV_MEMBER(silver)},
        {9, ZEV_MEMBER(exp)},
        {10, ZEV_MEMBER(level)},
        {11, ZEV_MEMBER(gold)},
        {12, ZEV_MEMBER(buyCount)},
        {13, ZEV_MEMBER(dropItems)},
        {14, ZEV_MEMBER(star)},
        {15, ZEV_MEMBER(fight)},
        {16, ZEV_MEMBER(canSweep)},
    });
    return info;
}

// Here rewardItems carries no mark, whereas the member of the same name in ZevDaGuanReward is
// declared field::Absent.
const MessageInfo& ZevPassReward::Info()
{
    using M = ZevPassReward;
    static const MessageInfo info = Describe<M>("ZevPassReward", {
        {1, ZEV_MEMBER(levelId)},
        {2, ZEV_MEMBER(isSpecial)},
        {3, ZEV_MEMBER(rewardItems)},
    });
    return info;
}

// The current entry is described by a record and by separate index fields. FindDaGuanIndex uses
// none of these; it searches daguans by id.
const MessageInfo& ZevInitPVEResp::Info()
{
    using M = ZevInitPVEResp;
    static const MessageInfo info = Describe<M>("ZevInitPVEResp", {
        {1, ZEV_MEMBER(daguans)},
        {2, ZEV_MEMBER(currentDaGuan)},
        {3, ZEV_MEMBER(currentDaGuanIndex)},
        {4, ZEV_MEMBER(currentXiaoGuanIndex)},
    });
    return info;
}

// Close to ZevDaGuanInfo but without star, so the numbers part company from 4 on: boxStatus is 4
// here and 5 there, unLockLevel 7 here and 8 there. The two tables cannot stand in for each other.
const MessageInfo& ZevDaGuanIndex::Info()
{
    using M = ZevDaGuanIndex;
    static const MessageInfo info = Describe<M>("ZevDaGuanIndex", {
        {1, ZEV_MEMBER(id)},
        {2, ZEV_MEMBER(locked)},
        {3, ZEV_MEMBER(pass)},
        {4, ZEV_MEMBER(boxStatus)},
        {5, ZEV_MEMBER(boxStatusList)},
        {6, ZEV_MEMBER(difficulty)},
        {7, ZEV_MEMBER(unLockLevel)},
    });
    return info;
}

const MessageInfo& ZevDaGuanDetailReq::Info()
{
    using M = ZevDaGuanDetailReq;
    static const MessageInfo info = Describe<M>("ZevDaGuanDetailReq", {
        {1, ZEV_MEMBER(daguanID)},
    });
    return info;
}

// The two fields are copied by different rules in CopyFrom: info is cloned if the source has one,
// and xiaoGuans goes through CopyList.
const MessageInfo& ZevDaGuanDetail::Info()
{
    using M = ZevDaGuanDetail;
    static const MessageInfo info = Describe<M>("ZevDaGuanDetail", {
        {1, ZEV_MEMBER(info)},
        {2, ZEV_MEMBER(xiaoGuans)},
    });
    return info;
}

// Field 4 is star, which pushes the four members after it one number higher than in
// ZevDaGuanIndex.
const MessageInfo& ZevDaGuanInfo::Info()
{
    using M = ZevDaGuanInfo;
    static const MessageInfo info = Describe<M>("ZevDaGuanInfo", {
        {1, ZEV_MEMBER(id)},
        {2, ZEV_MEMBER(locked)},
        {3, ZEV_MEMBER(pass)},
        {4, ZEV_MEMBER(star)},
        {5, ZEV_MEMBER(boxStatus)},
        {6, ZEV_MEMBER(boxStatusList)},
        {7, ZEV_MEMBER(difficulty)},
        {8, ZEV_MEMBER(unLockLevel)},
    });
    return info;
}

const MessageInfo& ZevDaGuanReward::Info()
{
    using M = ZevDaGuanReward;
    // The rewardItems list is marked field::Absent, the mark for a list that has its own missing
    // state apart from being empty. Code that reads it should allow for null.
    static const MessageInfo info = Describe<M>("ZevDaGuanReward", {
        {1, ZEV_MEMBER(id)},
        {2, ZEV_MEMBER(rewardItems), field::Absent},
        {3, ZEV_MEMBER(star)},
    });
    return info;
}

const MessageInfo& LevelUpGuanQiaInfo::Info()
{
    using M = LevelUpGuanQiaInfo;
    static const MessageInfo info = Describe<M>("LevelUpGuanQiaInfo", {
        {1, ZEV_MEMBER(pveDaGuanDetails)},
        {2, ZEV_MEMBER(currentDaGuanID)},
        {3, ZEV_MEMBER(currentXiaoGuanID)},
    });
    return info;
}

// The rows come from a shared shape in place of a list here, so a change to that shape reaches
// every message described with it. The message name is still given per type.
const MessageInfo& ZevPVEBattleEndReq::Info()
{
    using M = ZevPVEBattleEndReq;
    static const MessageInfo info = DescribeStageBattleEnd<M>("ZevPVEBattleEndReq");
    return info;
}

// Besides the battle result this carries the current and next positions and three separate fields
// for newly gained entries, numbered 7 to 9. Only the last field, pvePassRewardResps, is marked
// field::Absent.
const MessageInfo& ZevPVEBattleResp::Info()
{
    using M = ZevPVEBattleResp;
    static const MessageInfo info = Describe<M>("ZevPVEBattleResp", {
        {1, ZEV_MEMBER(battleEndResp)},
        {2, ZEV_MEMBER(currentDaGuan)},
        {3, ZEV_MEMBER(currentXiaoGuan)},
        {4, ZEV_MEMBER(nextXiaoGuan)},
        {5, ZEV_MEMBER(currentDaGuanIndex)},
        {6, ZEV_MEMBER(currentXiaoGuanIndex)},
        {7, ZEV_MEMBER(newDaGuan)},
        {8, ZEV_MEMBER(newHardDaGuan)},
        {9, ZEV_MEMBER(newHellDaGuan)},
        {10, ZEV_MEMBER(pvePassRewardResps), field::Absent},
    });
    return info;
}

// Uses two ids before the count, while the other two SaoDang requests use wuJiangName and
// xiaoguanId. The count is field 3 in all three.
const MessageInfo& ZevPVESaoDangReq::Info()
{
    using M = ZevPVESaoDangReq;
    static const MessageInfo info = Describe<M>("ZevPVESaoDangReq", {
        {1, ZEV_MEMBER(daguanID)},
        {2, ZEV_MEMBER(xiaoguanID)},
        {3, ZEV_MEMBER(count)},
    });
    return info;
}

const MessageInfo& ZevBuyPVECountReq::Info()
{
    using M = ZevBuyPVECountReq;
    static const MessageInfo info = Describe<M>("ZevBuyPVECountReq", {
        {1, ZEV_MEMBER(daguanID)},
        {2, ZEV_MEMBER(xiaoguanID)},
    });
    return info;
}

// Both ids of ZevBuyPVECountReq return under the same numbers 1 and 2, so the reply can be matched
// to its target without remembering the request.
const MessageInfo& ZevBuyPVECountResp::Info()
{
    using M = ZevBuyPVECountResp;
    static const MessageInfo info = Describe<M>("ZevBuyPVECountResp", {
        {1, ZEV_MEMBER(daguanID)},
        {2, ZEV_MEMBER(xiaoguanID)},
        {3, ZEV_MEMBER(success)},
        {4, ZEV_MEMBER(xiaoGuan)},
        {5, ZEV_MEMBER(playerInfo)},
    });
    return info;
}

const MessageInfo& ZevBuySaodanglingReq::Info()
{
    using M = ZevBuySaodanglingReq;
    static const MessageInfo info = Describe<M>("ZevBuySaodanglingReq", {
        {1, ZEV_MEMBER(count)},
    });
    return info;
}

// Here playerInfo is field 2, directly after success, while in ZevBuyPVECountResp it is field 5.
// Numbers for a shared member name hold within one message only.
const MessageInfo& ZevBuySaodanglingResp::Info()
{
    using M = ZevBuySaodanglingResp;
    static const MessageInfo info = Describe<M>("ZevBuySaodanglingResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(playerInfo)},
        {3, ZEV_MEMBER(item)},
    });
    return info;
}

const MessageInfo& ZevPveChapterRewardReq::Info()
{
    using M = ZevPveChapterRewardReq;
    static const MessageInfo info = Describe<M>("ZevPveChapterRewardReq", {
        {1, ZEV_MEMBER(daguanId)},
        {2, ZEV_MEMBER(chapterRewardMode)},
    });
    return info;
}

// CopyFrom for this record passes everything to CopyEveryMember, so there is no member list there
// to extend when a row is added here.
const MessageInfo& ZevPveChapterRewardResp::Info()
{
    using M = ZevPveChapterRewardResp;
    static const MessageInfo info = Describe<M>("ZevPveChapterRewardResp", {
        {1, ZEV_MEMBER(desc1)},
        {2, ZEV_MEMBER(desc2)},
        {3, ZEV_MEMBER(desc3)},
        {4, ZEV_MEMBER(bigIcon)},
        {5, ZEV_MEMBER(smallIcon)},
        {6, ZEV_MEMBER(rewardItems)},
        {7, ZEV_MEMBER(status)},
        {8, ZEV_MEMBER(daGuan)},
        {9, ZEV_MEMBER(specialEffect)},
        {10, ZEV_MEMBER(btndesc1)},
        {11, ZEV_MEMBER(btndesc2)},
    });
    return info;
}

// The reward list comes last, at 5, which leaves playerInfo, packageItems and infos at 2 to 4. In
// the two reward replies that follow, the same three sit at 3 to 5.
const MessageInfo& ZevGetPassChapterRewardResp::Info()
{
    using M = ZevGetPassChapterRewardResp;
    static const MessageInfo info = Describe<M>("ZevGetPassChapterRewardResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(playerInfo)},
        {3, ZEV_MEMBER(packageItems)},
        {4, ZEV_MEMBER(infos)},
        {5, ZEV_MEMBER(rewardItems)},
    });
    return info;
}

const MessageInfo& ZevGetDaguanRewardReq::Info()
{
    using M = ZevGetDaguanRewardReq;
    static const MessageInfo info = Describe<M>("ZevGetDaguanRewardReq", {
        {1, ZEV_MEMBER(daguanID)},
        {2, ZEV_MEMBER(star)},
    });
    return info;
}

// Differs from ZevGetPassRewardResp in field 2 alone: a daguan record here, nextPassRewardLevelId
// there. Fields 1 and 3 to 5 have the same names and numbers in both.
const MessageInfo& ZevGetDaguanRewardResp::Info()
{
    using M = ZevGetDaguanRewardResp;
    static const MessageInfo info = Describe<M>("ZevGetDaguanRewardResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(daguan)},
        {3, ZEV_MEMBER(playerInfo)},
        {4, ZEV_MEMBER(packageItems)},
        {5, ZEV_MEMBER(infos)},
    });
    return info;
}

const MessageInfo& ZevGetPassRewardReq::Info()
{
    using M = ZevGetPassRewardReq;
    static const MessageInfo info = Describe<M>("ZevGetPassRewardReq", {
        {1, ZEV_MEMBER(levelId)},
    });
    return info;
}

// Field 2 names the level of the next reward, so a reader can move on from this reply without
// asking again.
const MessageInfo& ZevGetPassRewardResp::Info()
{
    using M = ZevGetPassRewardResp;
    static const MessageInfo info = Describe<M>("ZevGetPassRewardResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(nextPassRewardLevelId)},
        {3, ZEV_MEMBER(playerInfo)},
        {4, ZEV_MEMBER(packageItems)},
        {5, ZEV_MEMBER(infos)},
    });
    return info;
}

const MessageInfo& ZevLieZhuanReq::Info()
{
    using M = ZevLieZhuanReq;
    static const MessageInfo info = Describe<M>("ZevLieZhuanReq", {
        {1, ZEV_MEMBER(wuJiangName)},
    });
    return info;
}

// Shares many member names with ZevXiaoGuan, but the numbers agree only for power, silver, exp and
// buyCount, at 7, 8, 9 and 12. For example dropItems is 10 here and 13 there.
const MessageInfo& ZevLieZhuanXiaoGuan::Info()
{
    using M = ZevLieZhuanXiaoGuan;
    static const MessageInfo info = Describe<M>("ZevLieZhuanXiaoGuan", {
        {1, ZEV_MEMBER(wuJiang)},
        {2, ZEV_MEMBER(xiaoguanId)},
        {3, ZEV_MEMBER(isPassed)},
        {4, ZEV_MEMBER(leaveCount)},
        {5, ZEV_MEMBER(totalCount)},
        {6, ZEV_MEMBER(unlockLevel)},
        {7, ZEV_MEMBER(power)},
        {8, ZEV_MEMBER(silver)},
        {9, ZEV_MEMBER(exp)},
        {10, ZEV_MEMBER(dropItems)},
        {11, ZEV_MEMBER(buyMoney)},
        {12, ZEV_MEMBER(buyCount)},
        {13, ZEV_MEMBER(star)},
        {14, ZEV_MEMBER(fight)},
    });
    return info;
}

// FindXiaoGuan searches the xiaoGuans list by xiaoguanId, and CopyFrom matches the same list
// against the source's.
const MessageInfo& ZevLieZhuanItem::Info()
{
    using M = ZevLieZhuanItem;
    static const MessageInfo info = Describe<M>("ZevLieZhuanItem", {
        {1, ZEV_MEMBER(wuJiang)},
        {2, ZEV_MEMBER(xiaoGuans)},
    });
    return info;
}

const MessageInfo& ZevLieZhuanInitResp::Info()
{
    using M = ZevLieZhuanInitResp;
    static const MessageInfo info = Describe<M>("ZevLieZhuanInitResp", {
        {1, ZEV_MEMBER(wuJiangs)},
        {2, ZEV_MEMBER(liezhuanDetail)},
    });
    return info;
}

// Fields 3 to 6 have the same names and numbers as in ZevGlobalPVEEndReq; only the first two,
// which say what was fought, differ.
const MessageInfo& ZevLieZhuanEndReq::Info()
{
    using M = ZevLieZhuanEndReq;
    static const MessageInfo info = Describe<M>("ZevLieZhuanEndReq", {
        {1, ZEV_MEMBER(wuJiangName)},
        {2, ZEV_MEMBER(xiaoguanId)},
        {3, ZEV_MEMBER(isWin)},
        {4, ZEV_MEMBER(activeCount)},
        {5, ZEV_MEMBER(killItems)},
        {6, ZEV_MEMBER(duration)},
    });
    return info;
}

// Pairs the general battle result with a lieZhuan field; ActivityPveBattleResp is built the same
// way, with its own second field.
const MessageInfo& ZevLieZhuanBattleResp::Info()
{
    using M = ZevLieZhuanBattleResp;
    static const MessageInfo info = Describe<M>("ZevLieZhuanBattleResp", {
        {1, ZEV_MEMBER(battleEndResp)},
        {2, ZEV_MEMBER(lieZhuan)},
    });
    return info;
}

const MessageInfo& ZevLieZhuanSaoDangReq::Info()
{
    using M = ZevLieZhuanSaoDangReq;
    static const MessageInfo info = Describe<M>("ZevLieZhuanSaoDangReq", {
        {1, ZEV_MEMBER(wuJiangName)},
        {2, ZEV_MEMBER(xiaoguanId)},
        {3, ZEV_MEMBER(count)},
    });
    return info;
}

const MessageInfo& ZevBuyLieZhuanCountReq::Info()
{
    using M = ZevBuyLieZhuanCountReq;
    static const MessageInfo info = Describe<M>("ZevBuyLieZhuanCountReq", {
        {1, ZEV_MEMBER(wuJiangName)},
        {2, ZEV_MEMBER(xiaoguanId)},
    });
    return info;
}

// Unlike ZevBuyPVECountResp, this does not return everything the request sent: wuJiangName is
// missing and only xiaoguanId comes back. As a result success is field 2 here and 3 there.
const MessageInfo& ZevBuyLieZhuanCountResp::Info()
{
    using M = ZevBuyLieZhuanCountResp;
    static const MessageInfo info = Describe<M>("ZevBuyLieZhuanCountResp", {
        {1, ZEV_MEMBER(xiaoguanId)},
        {2, ZEV_MEMBER(success)},
        {3, ZEV_MEMBER(xiaoGuan)},
        {4, ZEV_MEMBER(playerInfo)},
    });
    return info;
}

// The matching BiographyResp type is declared in bonds.h, not beside this one.
const MessageInfo& BiographyReq::Info()
{
    using M = BiographyReq;
    static const MessageInfo info = Describe<M>("BiographyReq", {
        {1, ZEV_MEMBER(wuJiangName)},
        {2, ZEV_MEMBER(id)},
    });
    return info;
}

const MessageInfo& ActivtySummon::Info()
{
    using M = ActivtySummon;
    static const MessageInfo info = Describe<M>("ActivtySummon", {
        {1, ZEV_MEMBER(wujiangName)},
        {2, ZEV_MEMBER(guanQiaName)},
    });
    return info;
}

// Entries form a chain through two ids: guanqiaId is the entry's own and nextGuanQiaId the one it
// leads to. ActivityItem has a lookup for each direction.
const MessageInfo& ActivityXiaoGuan::Info()
{
    using M = ActivityXiaoGuan;
    static const MessageInfo info = Describe<M>("ActivityXiaoGuan", {
        {1, ZEV_MEMBER(guanqiaId)},
        {2, ZEV_MEMBER(wuJiang)},
        {3, ZEV_MEMBER(difficulty)},
        {4, ZEV_MEMBER(nextGuanQiaId)},
        {5, ZEV_MEMBER(isPassed)},
        {6, ZEV_MEMBER(unlockLevel)},
        {7, ZEV_MEMBER(dropItems)},
        {8, ZEV_MEMBER(xiaoguanLeaveCount)},
        {9, ZEV_MEMBER(xiaoguanCount)},
        {10, ZEV_MEMBER(guanQiaDescription)},
    });
    return info;
}

// CopyFrom treats the two lists of fields 2 and 3 differently, matching xiaoGuans but assigning
// recommendWujiangs outright.
const MessageInfo& ActivityItem::Info()
{
    using M = ActivityItem;
    static const MessageInfo info = Describe<M>("ActivityItem", {
        {1, ZEV_MEMBER(wuJiang)},
        {2, ZEV_MEMBER(xiaoGuans)},
        {3, ZEV_MEMBER(recommendWujiangs)},
    });
    return info;
}

const MessageInfo& ActivityPveInitResp::Info()
{
    using M = ActivityPveInitResp;
    static const MessageInfo info = Describe<M>("ActivityPveInitResp", {
        {1, ZEV_MEMBER(wuJiangs)},
        {2, ZEV_MEMBER(detail)},
        {3, ZEV_MEMBER(leaveCount)},
        {4, ZEV_MEMBER(totalCount)},
        {5, ZEV_MEMBER(useMaterial)},
        {6, ZEV_MEMBER(leaveTime)},
        {7, ZEV_MEMBER(topContent)},
    });
    return info;
}

// The second member really is spelled ActivityPve with a capital, unlike the other members of this
// record, and the row must use that spelling to compile.
const MessageInfo& ActivityPveBattleResp::Info()
{
    using M = ActivityPveBattleResp;
    static const MessageInfo info = Describe<M>("ActivityPveBattleResp", {
        {1, ZEV_MEMBER(battleEndResp)},
        {2, ZEV_MEMBER(ActivityPve)},
    });
    return info;
}

// Field for field the same layout as ZevLieZhuanSaoDangReq, yet a separate type with its own name
// and registration.
const MessageInfo& ActivityPveSaoDangReq::Info()
{
    using M = ActivityPveSaoDangReq;
    static const MessageInfo info = Describe<M>("ActivityPveSaoDangReq", {
        {1, ZEV_MEMBER(wuJiangName)},
        {2, ZEV_MEMBER(xiaoguanId)},
        {3, ZEV_MEMBER(count)},
    });
    return info;
}

const MessageInfo& ZevGlobalPVEInfoReq::Info()
{
    using M = ZevGlobalPVEInfoReq;
    static const MessageInfo info = Describe<M>("ZevGlobalPVEInfoReq", {
        {1, ZEV_MEMBER(activityID)},
    });
    return info;
}

// The two ids are in the opposite order to ZevGlobalPVEEndReq: levelID is 1 and activityID 2 here,
// and the reverse there. Take care when copying rows between them.
const MessageInfo& ZevGlobalPVEInfoResp::Info()
{
    using M = ZevGlobalPVEInfoResp;
    static const MessageInfo info = Describe<M>("ZevGlobalPVEInfoResp", {
        {1, ZEV_MEMBER(levelID)},
        {2, ZEV_MEMBER(activityID)},
        {3, ZEV_MEMBER(levelName)},
        {4, ZEV_MEMBER(rewards)},
    });
    return info;
}

const MessageInfo& ZevGlobalPVEEndReq::Info()
{
    using M = ZevGlobalPVEEndReq;
    static const MessageInfo info = Describe<M>("ZevGlobalPVEEndReq", {
        {1, ZEV_MEMBER(activityID)},
        {2, ZEV_MEMBER(levelID)},
        {3, ZEV_MEMBER(isWin)},
        {4, ZEV_MEMBER(activeCount)},
        {5, ZEV_MEMBER(killItems)},
        {6, ZEV_MEMBER(duration)},
    });
    return info;
}

// Here weeklyWuJiang and dailyWuJiangs have numbers 2 and 3, as in ZevChangeExploreLevelIdResp,
// but levelId is 6 here and 1 there.
const MessageInfo& ZevInitExploreResp::Info()
{
    using M = ZevInitExploreResp;
    static const MessageInfo info = Describe<M>("ZevInitExploreResp", {
        {1, ZEV_MEMBER(resp)},
        {2, ZEV_MEMBER(weeklyWuJiang)},
        {3, ZEV_MEMBER(dailyWuJiangs)},
        {4, ZEV_MEMBER(exploreVisitMoney)},
        {5, ZEV_MEMBER(exploreVisitVIP)},
        {6, ZEV_MEMBER(levelId)},
    });
    return info;
}

// CopyFrom takes the four plain values each time but replaces items only under a condition.
const MessageInfo& ZevExploreResp::Info()
{
    using M = ZevExploreResp;
    static const MessageInfo info = Describe<M>("ZevExploreResp", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(grade)},
        {3, ZEV_MEMBER(leaveTime)},
        {4, ZEV_MEMBER(items)},
        {5, ZEV_MEMBER(nextFreeTime)},
    });
    return info;
}

const MessageInfo& ZevExploreItem::Info()
{
    using M = ZevExploreItem;
    static const MessageInfo info = Describe<M>("ZevExploreItem", {
        {1, ZEV_MEMBER(wuJiang)},
        {2, ZEV_MEMBER(results)},
    });
    return info;
}

const MessageInfo& ZevEventResult::Info()
{
    using M = ZevEventResult;
    static const MessageInfo info = Describe<M>("ZevEventResult", {
        {1, ZEV_MEMBER(eventId)},
        {2, ZEV_MEMBER(index)},
        {3, ZEV_MEMBER(city)},
        {4, ZEV_MEMBER(rewardName)},
        {5, ZEV_MEMBER(rewardCount)},
        {6, ZEV_MEMBER(seconds)},
        {7, ZEV_MEMBER(comboWuJiang)},
    });
    return info;
}

// The infos list comes before packageItems here and in ZevExploreVisitResp, the reverse of the
// reward replies further up. Field 7 is the only one in these tables marked field::Optional.
const MessageInfo& ZevExploreRewardResp::Info()
{
    using M = ZevExploreRewardResp;
    static const MessageInfo info = Describe<M>("ZevExploreRewardResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(rewardItems)},
        {3, ZEV_MEMBER(resp)},
        {4, ZEV_MEMBER(playerInfo)},
        {5, ZEV_MEMBER(infos)},
        {6, ZEV_MEMBER(packageItems)},
        {7, ZEV_MEMBER(wuJiangDetails), field::Optional},
    });
    return info;
}

// Has no wuJiangDetails, and resp moves from field 3 to field 6, so the numbers after rewardItems
// differ from ZevExploreRewardResp.
const MessageInfo& ZevExploreVisitResp::Info()
{
    using M = ZevExploreVisitResp;
    static const MessageInfo info = Describe<M>("ZevExploreVisitResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(rewardItems)},
        {3, ZEV_MEMBER(playerInfo)},
        {4, ZEV_MEMBER(infos)},
        {5, ZEV_MEMBER(packageItems)},
        {6, ZEV_MEMBER(resp)},
    });
    return info;
}

const MessageInfo& ZevChangeExploreLevelIdReq::Info()
{
    using M = ZevChangeExploreLevelIdReq;
    static const MessageInfo info = Describe<M>("ZevChangeExploreLevelIdReq", {
        {1, ZEV_MEMBER(levelId)},
    });
    return info;
}

const MessageInfo& ZevChangeExploreLevelIdResp::Info()
{
    using M = ZevChangeExploreLevelIdResp;
    static const MessageInfo info = Describe<M>("ZevChangeExploreLevelIdResp", {
        {1, ZEV_MEMBER(levelId)},
        {2, ZEV_MEMBER(weeklyWuJiang)},
        {3, ZEV_MEMBER(dailyWuJiangs)},
    });
    return info;
}

// Easily confused with GuajiPlayersInfo, one letter longer, which is a different record with a
// shared shape as its table.
const MessageInfo& GuajiPlayerInfo::Info()
{
    using M = GuajiPlayerInfo;
    static const MessageInfo info = Describe<M>("GuajiPlayerInfo", {
        {1, ZEV_MEMBER(wujiang)},
        {2, ZEV_MEMBER(BossName)},
    });
    return info;
}

// This and the next two records, as well as PlayerData, take their rows from shared Climb shapes.
// Only the type and the message name are chosen here.
const MessageInfo& GuajiPlayersInfo::Info()
{
    using M = GuajiPlayersInfo;
    static const MessageInfo info = DescribeClimbRankRow<M>("GuajiPlayersInfo");
    return info;
}

const MessageInfo& GuajiwujiangInfo::Info()
{
    using M = GuajiwujiangInfo;
    static const MessageInfo info = DescribeClimbLineupGeneral<M>("GuajiwujiangInfo");
    return info;
}

const MessageInfo& LevelData::Info()
{
    using M = LevelData;
    static const MessageInfo info = DescribeClimbLevelUp<M>("LevelData");
    return info;
}

// The member is bossname in lower case, whereas GuajiPlayerInfo has BossName; the rows follow each
// struct's own spelling.
const MessageInfo& Updata::Info()
{
    using M = Updata;
    static const MessageInfo info = Describe<M>("Updata", {
        {1, ZEV_MEMBER(yinbi)},
        {2, ZEV_MEMBER(guanqia)},
        {3, ZEV_MEMBER(bossname)},
    });
    return info;
}

const MessageInfo& PlayerData::Info()
{
    using M = PlayerData;
    static const MessageInfo info = DescribeClimbLineup<M>("PlayerData");
    return info;
}

const MessageInfo& GuajiReq::Info()
{
    using M = GuajiReq;
    static const MessageInfo info = Describe<M>("GuajiReq", {
        {1, ZEV_MEMBER(wujiangs)},
    });
    return info;
}

const MessageInfo& GuajiResp::Info()
{
    using M = GuajiResp;
    static const MessageInfo info = Describe<M>("GuajiResp", {
        {1, ZEV_MEMBER(ranks)},
        {2, ZEV_MEMBER(playerData)},
    });
    return info;
}

// The request and its reply both start with hurt as field 1; the reply then has silver in the
// place of isKill.
const MessageInfo& GuajiBossBattleEndReq::Info()
{
    using M = GuajiBossBattleEndReq;
    static const MessageInfo info = Describe<M>("GuajiBossBattleEndReq", {
        {1, ZEV_MEMBER(hurt)},
        {2, ZEV_MEMBER(isKill)},
    });
    return info;
}

const MessageInfo& GuajiBossBattleEndResp::Info()
{
    using M = GuajiBossBattleEndResp;
    static const MessageInfo info = Describe<M>("GuajiBossBattleEndResp", {
        {1, ZEV_MEMBER(hurt)},
        {2, ZEV_MEMBER(silver)},
    });
    return info;
}

const MessageInfo& ZevDropGuideReq::Info()
{
    using M = ZevDropGuideReq;
    static const MessageInfo info = Describe<M>("ZevDropGuideReq", {
        {1, ZEV_MEMBER(itemName)},
    });
    return info;
}

// FindUnlockedItem walks dropSourceItems to pick out one entry whose source is open.
const MessageInfo& ZevDropGuideResp::Info()
{
    using M = ZevDropGuideResp;
    static const MessageInfo info = Describe<M>("ZevDropGuideResp", {
        {1, ZEV_MEMBER(itemName)},
        {2, ZEV_MEMBER(count)},
        {3, ZEV_MEMBER(dropSourceItems)},
    });
    return info;
}

const MessageInfo& ZevDropSourceItem::Info()
{
    using M = ZevDropSourceItem;
    static const MessageInfo info = Describe<M>("ZevDropSourceItem", {
        {1, ZEV_MEMBER(dropSource)},
        {2, ZEV_MEMBER(dropItems)},
    });
    return info;
}

const MessageInfo& ZevDropTableItem::Info()
{
    using M = ZevDropTableItem;
    static const MessageInfo info = Describe<M>("ZevDropTableItem", {
        {1, ZEV_MEMBER(itemName)},
        {2, ZEV_MEMBER(type)},
        {3, ZEV_MEMBER(id1)},
        {4, ZEV_MEMBER(id2)},
        {5, ZEV_MEMBER(status)},
    });
    return info;
}

void ZevXiaoGuan::CopyFrom(const Ref<ZevXiaoGuan>& sou)
{
    // Must stay first: the lines below dereference sou with no further test. When it fails, the
    // receiver keeps all its old values.
    if (!CopySourcePresent(sou.get(), "ZevXiaoGuan"))
        return;
    daguanID = sou->daguanID;
    id = sou->id;
    locked = sou->locked;
    pass = sou->pass;
    leaveCount = sou->leaveCount;
    totalCount = sou->totalCount;
    power = sou->power;
    silver = sou->silver;
    exp = sou->exp;
    level = sou->level;
    gold = sou->gold;
    buyCount = sou->buyCount;
    // The list goes through a helper and is not assigned, since assigning a List would make both
    // records use the same list object.
    CopyRefilled(dropItems, sou->dropItems);
    star = sou->star;
    fight = sou->fight;
    canSweep = sou->canSweep;
}

// Compares each entry's id with the argument, not its position in daguans, so the value of
// currentDaGuanIndex is not a substitute for the id.
Ref<ZevDaGuanIndex> ZevInitPVEResp::FindDaGuanIndex(int32_t daguanID) const
{
    return FirstOf(daguans, [&](const ZevDaGuanIndex& d) { return d.id == daguanID; });
}

// There is no presence test here as in ZevDaGuanDetail::CopyFrom; a missing source is left
// entirely to the helper, which is handed the Ref itself.
void ZevDaGuanIndex::CopyFrom(const Ref<ZevDaGuanIndex>& sou)
{
    CopyEveryMember(*this, sou);
}

void ZevDaGuanDetail::CopyFrom(const Ref<ZevDaGuanDetail>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevDaGuanDetail"))
        return;
    CopyClonedIfPresent(info, sou->info); // a reply without the chapter's state leaves ours as it was
    // Runs whether or not info was present, so the entries are updated even by a source that has
    // only the list.
    CopyList(xiaoGuans, sou->xiaoGuans);
}

// Works on the list passed in and never touches info, so it can update a list on its own. The
// destination is a reference to the handle, which lets the helper change the caller's list itself.
void ZevDaGuanDetail::CopyList(List<Ref<ZevXiaoGuan>>& dest, const List<Ref<ZevXiaoGuan>>& sou)
{
    CopyMatched(dest, sou);
}

void ZevDaGuanInfo::CopyFrom(const Ref<ZevDaGuanInfo>& sou)
{
    CopyEveryMember(*this, sou);
}

void ZevPveChapterRewardResp::CopyFrom(const Ref<ZevPveChapterRewardResp>& sou)
{
    CopyEveryMember(*this, sou);
}

void ZevLieZhuanXiaoGuan::CopyFrom(const Ref<ZevLieZhuanXiaoGuan>& sou)
{
    // The same guard as in the other member-by-member copies. The name is a plain string that the
    // compiler does not check against the type, so a rename must change it by hand.
    if (!CopySourcePresent(sou.get(), "ZevLieZhuanXiaoGuan"))
        return;
    wuJiang = sou->wuJiang;
    xiaoguanId = sou->xiaoguanId;
    isPassed = sou->isPassed;
    leaveCount = sou->leaveCount;
    totalCount = sou->totalCount;
    unlockLevel = sou->unlockLevel;
    power = sou->power;
    silver = sou->silver;
    exp = sou->exp;
    // Refilled through the helper, as in ZevXiaoGuan, so the list handle is not simply taken over
    // from the source.
    CopyRefilled(dropItems, sou->dropItems);
    buyMoney = sou->buyMoney;
    buyCount = sou->buyCount;
    star = sou->star;
}

void ZevLieZhuanItem::CopyFrom(const Ref<ZevLieZhuanItem>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevLieZhuanItem"))
        return;
    wuJiang = sou->wuJiang;
    // Entries are handled by the same helper that ZevDaGuanDetail::CopyList uses, here for a
    // different element type.
    CopyMatched(xiaoGuans, sou->xiaoGuans);
}

// The parameter xiaoGuanId and the member xiaoguanId differ only in one capital; the lambda
// captures the first and reads the second from each entry.
Ref<ZevLieZhuanXiaoGuan> ZevLieZhuanItem::FindXiaoGuan(int32_t xiaoGuanId) const
{
    return FirstOf(xiaoGuans, [&](const ZevLieZhuanXiaoGuan& x) { return x.xiaoguanId == xiaoGuanId; });
}

void ActivityXiaoGuan::CopyFrom(const Ref<ActivityXiaoGuan>& sou)
{
    CopyEveryMember(*this, sou);
}

void ActivityItem::CopyFrom(const Ref<ActivityItem>& sou)
{
    if (!CopySourcePresent(sou.get(), "ActivityItem"))
        return;
    wuJiang = sou->wuJiang;
    CopyMatched(xiaoGuans, sou->xiaoGuans);
    // A direct assignment, with no matching or refill, so whatever the source holds replaces the
    // old value, even if it is empty.
    recommendWujiangs = sou->recommendWujiangs;
}

// Searches by an entry's own id. With entries 11 leading to 12 and 12 leading to 13, asking for 12
// gives the second entry.
Ref<ActivityXiaoGuan> ActivityItem::FindXiaoGuan(int32_t GuanQiaId) const
{
    return FirstOf(xiaoGuans, [&](const ActivityXiaoGuan& x) { return x.guanqiaId == GuanQiaId; });
}

// Searches backwards along the chain for the entry that leads to the given id. With 11 leading to
// 12 and 12 leading to 13, asking for 12 gives the entry 11. The start of a chain has no such
// entry, so asking for 11 matches nothing.
Ref<ActivityXiaoGuan> ActivityItem::FindXiaoGuanFromNextID(int32_t GuanQiaId) const
{
    return FirstOf(xiaoGuans, [&](const ActivityXiaoGuan& x) { return x.nextGuanQiaId == GuanQiaId; });
}

void ZevExploreResp::CopyFrom(const Ref<ZevExploreResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevExploreResp"))
        return;
    status = sou->status;
    grade = sou->grade;
    leaveTime = sou->leaveTime;
    nextFreeTime = sou->nextFreeTime;
    // Keeps the current list when it is not empty and has as many entries as the source; contents
    // are not compared. With 3 entries on both sides the old list stays, while 3 against 4, or 0
    // against 4, falls through to the assignment. The four values above are already updated by
    // then.
    if (items.Count() > 0 && items.Count() == sou->items.Count())
        return;
    // Assigning the List shares it, so from here on both records see the same entries and any
    // change made to them.
    items = sou->items;
}

// The result is one entry that can be used now, judged by the status of its dropSource and not by
// its dropItems.
Ref<ZevDropSourceItem> ZevDropGuideResp::FindUnlockedItem() const
{
    return FirstOf(dropSourceItems, [](const ZevDropSourceItem& s) {
        // An entry may have no source record; it is passed over, which also protects the status
        // read that follows.
        if (!s.dropSource)
            return false;
        const int32_t st = s.dropSource->status;
        // Passed and ThreeStar count as open along with Unlocked, since status holds a single
        // value and a source that has been beaten no longer reads Unlocked. Any other value is
        // skipped, so a new status that means open must be added here.
        return st == ZevGuanQiaStatus::Unlocked || st == ZevGuanQiaStatus::passed || st == ZevGuanQiaStatus::ThreeStar;
    });
}

namespace campaign_records
{
// Lists every record defined above, in the same order, so a new message needs its entry here as
// well as its Info function. The entries are function addresses, and each table is a local static
// inside its function, so a table can be requested during startup without depending on the order
// in which global objects are initialized.
const MessageRegistrar registrar{
    &ZevXiaoGuan::Info,
    &ZevPassReward::Info,
    &ZevInitPVEResp::Info,
    &ZevDaGuanIndex::Info,
    &ZevDaGuanDetailReq::Info,
    &ZevDaGuanDetail::Info,
    &ZevDaGuanInfo::Info,
    &ZevDaGuanReward::Info,
    &LevelUpGuanQiaInfo::Info,
    &ZevPVEBattleEndReq::Info,
    &ZevPVEBattleResp::Info,
    &ZevPVESaoDangReq::Info,
    &ZevBuyPVECountReq::Info,
    &ZevBuyPVECountResp::Info,
    &ZevBuySaodanglingReq::Info,
    &ZevBuySaodanglingResp::Info,
    &ZevPveChapterRewardReq::Info,
    &ZevPveChapterRewardResp::Info,
    &ZevGetPassChapterRewardResp::Info,
    &ZevGetDaguanRewardReq::Info,
    &ZevGetDaguanRewardResp::Info,
    &ZevGetPassRewardReq::Info,
    &ZevGetPassRewardResp::Info,
    &ZevLieZhuanReq::Info,
    &ZevLieZhuanXiaoGuan::Info,
    &ZevLieZhuanItem::Info,
    &ZevLieZhuanInitResp::Info,
    &ZevLieZhuanEndReq::Info,
    &ZevLieZhuanBattleResp::Info,
    &ZevLieZhuanSaoDangReq::Info,
    &ZevBuyLieZhuanCountReq::Info,
    &ZevBuyLieZhuanCountResp::Info,
    &BiographyReq::Info,
    &ActivtySummon::Info,
    &ActivityXiaoGuan::Info,
    &ActivityItem::Info,
    &ActivityPveInitResp::Info,
    &ActivityPveBattleResp::Info,
    &ActivityPveSaoDangReq::Info,
    &ZevGlobalPVEInfoReq::Info,
    &ZevGlobalPVEInfoResp::Info,
    &ZevGlobalPVEEndReq::Info,
    &ZevInitExploreResp::Info,
    &ZevExploreResp::Info,
    &ZevExploreItem::Info,
    &ZevEventResult::Info,
    &ZevExploreRewardResp::Info,
    &ZevExploreVisitResp::Info,
    &ZevChangeExploreLevelIdReq::Info,
    &ZevChangeExploreLevelIdResp::Info,
    &GuajiPlayerInfo::Info,
    &GuajiPlayersInfo::Info,
    &GuajiwujiangInfo::Info,
    &LevelData::Info,
    &Updata::Info,
    &PlayerData::Info,
    &GuajiReq::Info,
    &GuajiResp::Info,
    &GuajiBossBattleEndReq::Info,
    &GuajiBossBattleEndResp::Info,
    &ZevDropGuideReq::Info,
    &ZevDropGuideResp::Info,
    &ZevDropSourceItem::Info,
    &ZevDropTableItem::Info};
} // namespace campaign_records
} // namespace zev
