/*
 * Describes a group of game messages for the wire, copies received records over stored ones and
 * answers small lookups on them. Info functions pair tags with members in a static table, and the
 * registrar at the end lists those functions so that a class can be found by name. CopyFrom
 * methods work from the outside in: a container assigns its plain values and passes lists and
 * nested records to shared helpers. The Find methods take the same path from outer to inner record
 * and return null when a step finds no match.
 */
#include "protocol/messages/challenge.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_every.h"
#include "protocol/messages/record_helpers.h"
#include "protocol/messages/shape_tables.h"

#include <charconv>

namespace zev
{
// The pattern of the Info functions here: the static local is built at the first call and lives
// until the program ends, so callers may keep its address and compare descriptions by it. Tags
// identify members on the wire, so a tag moved to another member would make a peer read the value
// into the wrong place.
const MessageInfo& ZevHengSaoInitPB::Info()
{
    using M = ZevHengSaoInitPB;
    static const MessageInfo info = Describe<M>("ZevHengSaoInitPB", {
        {1, ZEV_MEMBER(changbanpo)},
        {2, ZEV_MEMBER(qixingguan)},
    });
    return info;
}

const MessageInfo& ZevHengSaoDaGuanAll::Info()
{
    using M = ZevHengSaoDaGuanAll;
    // The local info hides the member of the same name in this function, so the return below gives
    // the description and not the member under tag 1.
    static const MessageInfo info = Describe<M>("ZevHengSaoDaGuanAll", {
        {1, ZEV_MEMBER(info)},
        {2, ZEV_MEMBER(xiaoguans)},
    });
    return info;
}

const MessageInfo& ZevHengSaoDaGuanInfo::Info()
{
    using M = ZevHengSaoDaGuanInfo;
    static const MessageInfo info = Describe<M>("ZevHengSaoDaGuanInfo", {
        {1, ZEV_MEMBER(id)},
        {2, ZEV_MEMBER(islocked)},
        {3, ZEV_MEMBER(leaveCount)},
        {4, ZEV_MEMBER(totalCount)},
        {5, ZEV_MEMBER(formation)},
    });
    return info;
}

// Close to ZevQunXiongXiaoGuanInfo but not interchangeable: tag 5 is fight here and star there,
// where fight has moved to tag 6.
const MessageInfo& ZevHengSaoXiaoGuanInfo::Info()
{
    using M = ZevHengSaoXiaoGuanInfo;
    static const MessageInfo info = Describe<M>("ZevHengSaoXiaoGuanInfo", {
        {1, ZEV_MEMBER(daguanId)},
        {2, ZEV_MEMBER(id)},
        {3, ZEV_MEMBER(unlockLevel)},
        {4, ZEV_MEMBER(dropItems)},
        {5, ZEV_MEMBER(fight)},
        {6, ZEV_MEMBER(canSaoDang)},
    });
    return info;
}

const MessageInfo& ZevHengSaoEndPB::Info()
{
    using M = ZevHengSaoEndPB;
    static const MessageInfo info = Describe<M>("ZevHengSaoEndPB", {
        {1, ZEV_MEMBER(daguanID)},
        {2, ZEV_MEMBER(xiaoguanID)},
        {3, ZEV_MEMBER(killCount)},
        {4, ZEV_MEMBER(killItems)},
    });
    return info;
}

const MessageInfo& ZevHengSaoBattleEnd::Info()
{
    using M = ZevHengSaoBattleEnd;
    static const MessageInfo info = Describe<M>("ZevHengSaoBattleEnd", {
        {1, ZEV_MEMBER(killCount)},
        {2, ZEV_MEMBER(wuJiangs)},
        {3, ZEV_MEMBER(items)},
        {4, ZEV_MEMBER(rank)},
    });
    return info;
}

const MessageInfo& ZevHengSaoBattleEndResp::Info()
{
    using M = ZevHengSaoBattleEndResp;
    static const MessageInfo info = Describe<M>("ZevHengSaoBattleEndResp", {
        {1, ZEV_MEMBER(playerInfo)},
        {2, ZEV_MEMBER(daGuanInfo)},
        {3, ZEV_MEMBER(xiaoGuanInfo)},
        {4, ZEV_MEMBER(packageItems)},
        {5, ZEV_MEMBER(wuJiangDetails)},
        {6, ZEV_MEMBER(battleEnd)},
    });
    return info;
}

const MessageInfo& ZevHengSaoSaoDangReq::Info()
{
    using M = ZevHengSaoSaoDangReq;
    static const MessageInfo info = Describe<M>("ZevHengSaoSaoDangReq", {
        {1, ZEV_MEMBER(daguanId)},
        {2, ZEV_MEMBER(xiaoguanId)},
        {3, ZEV_MEMBER(count)},
    });
    return info;
}

const MessageInfo& ZevHengSaoSaoDangResp::Info()
{
    using M = ZevHengSaoSaoDangResp;
    static const MessageInfo info = Describe<M>("ZevHengSaoSaoDangResp", {
        {1, ZEV_MEMBER(daGuanInfo)},
        {2, ZEV_MEMBER(xiaoGuanInfo)},
        {3, ZEV_MEMBER(battleEndResp)},
    });
    return info;
}

// Has the same three members as ZevHengSaoSaoDangReq, but count comes first: it is tag 1 here and
// tag 3 there. Bytes of one request read as the other would swap the values around.
const MessageInfo& ZevHengSaoRankReq::Info()
{
    using M = ZevHengSaoRankReq;
    static const MessageInfo info = Describe<M>("ZevHengSaoRankReq", {
        {1, ZEV_MEMBER(count)},
        {2, ZEV_MEMBER(daguanId)},
        {3, ZEV_MEMBER(xiaoguanId)},
    });
    return info;
}

const MessageInfo& ZevQunXiongInitPB::Info()
{
    using M = ZevQunXiongInitPB;
    static const MessageInfo info = Describe<M>("ZevQunXiongInitPB", {
        {1, ZEV_MEMBER(daGuans)},
    });
    return info;
}

const MessageInfo& ZevQunXiongDaGuanAll::Info()
{
    using M = ZevQunXiongDaGuanAll;
    static const MessageInfo info = Describe<M>("ZevQunXiongDaGuanAll", {
        {1, ZEV_MEMBER(info)},
        {2, ZEV_MEMBER(xiaoguans)},
    });
    return info;
}

// Compared with ZevHengSaoDaGuanInfo, power takes tag 3 and pushes leaveCount, totalCount and
// formation to tags 4, 5 and 6.
const MessageInfo& ZevQunXiongDaGuanInfo::Info()
{
    using M = ZevQunXiongDaGuanInfo;
    static const MessageInfo info = Describe<M>("ZevQunXiongDaGuanInfo", {
        {1, ZEV_MEMBER(id)},
        {2, ZEV_MEMBER(islocked)},
        {3, ZEV_MEMBER(power)},
        {4, ZEV_MEMBER(leaveCount)},
        {5, ZEV_MEMBER(totalCount)},
        {6, ZEV_MEMBER(formation)},
    });
    return info;
}

const MessageInfo& ZevQunXiongXiaoGuanInfo::Info()
{
    using M = ZevQunXiongXiaoGuanInfo;
    static const MessageInfo info = Describe<M>("ZevQunXiongXiaoGuanInfo", {
        {1, ZEV_MEMBER(daguanId)},
        {2, ZEV_MEMBER(id)},
        {3, ZEV_MEMBER(unlockLevel)},
        {4, ZEV_MEMBER(dropItems)},
        {5, ZEV_MEMBER(star)},
        {6, ZEV_MEMBER(fight)},
    });
    return info;
}

const MessageInfo& ZevQunXiongEndPB::Info()
{
    using M = ZevQunXiongEndPB;
    // The table comes from a shared helper and not from a list here, so an edit to
    // DescribeStageBattleEnd changes the wire layout of this class too.
    static const MessageInfo info = DescribeStageBattleEnd<M>("ZevQunXiongEndPB");
    return info;
}

// The member names match those of ZevHengSaoSaoDangResp, but battleEndResp is tag 1 here and tag 3
// there, which shifts the other two.
const MessageInfo& ZevQunXiongBattleEndResp::Info()
{
    using M = ZevQunXiongBattleEndResp;
    static const MessageInfo info = Describe<M>("ZevQunXiongBattleEndResp", {
        {1, ZEV_MEMBER(battleEndResp)},
        {2, ZEV_MEMBER(daGuanInfo)},
        {3, ZEV_MEMBER(xiaoGuanInfo)},
    });
    return info;
}

const MessageInfo& ZevQunXiongSaoDangReq::Info()
{
    using M = ZevQunXiongSaoDangReq;
    static const MessageInfo info = Describe<M>("ZevQunXiongSaoDangReq", {
        {1, ZEV_MEMBER(daguanID)},
        {2, ZEV_MEMBER(xiaoguanID)},
        {3, ZEV_MEMBER(count)},
    });
    return info;
}

const MessageInfo& ZevGuoGuanInitInfo::Info()
{
    using M = ZevGuoGuanInitInfo;
    static const MessageInfo info = Describe<M>("ZevGuoGuanInitInfo", {
        {1, ZEV_MEMBER(normal)},
        {2, ZEV_MEMBER(hard)},
        {3, ZEV_MEMBER(minWuJiangLevel)},
        {4, ZEV_MEMBER(todayRewarded)},
        {5, ZEV_MEMBER(rewards)},
        {6, ZEV_MEMBER(hardIsOpen)},
        {7, ZEV_MEMBER(guoGuanReward)},
    });
    return info;
}

// current selects an entry of guanQias through its GuanQia value, and it also decides between
// normal and hard; see CurretGuanQianInfo and IsNormal.
const MessageInfo& ZevGuoGuanInfo::Info()
{
    using M = ZevGuoGuanInfo;
    static const MessageInfo info = Describe<M>("ZevGuoGuanInfo", {
        {1, ZEV_MEMBER(current)},
        {2, ZEV_MEMBER(deadWuJs)},
        {3, ZEV_MEMBER(guanQias)},
    });
    return info;
}

const MessageInfo& ZevGuoGuanGuanQiaInfo::Info()
{
    using M = ZevGuoGuanGuanQiaInfo;
    static const MessageInfo info = Describe<M>("ZevGuoGuanGuanQiaInfo", {
        {1, ZEV_MEMBER(GuanQia)},
        {2, ZEV_MEMBER(enemies)},
        {3, ZEV_MEMBER(drops)},
        {4, ZEV_MEMBER(fastestPlayer)},
        {5, ZEV_MEMBER(lowestPlayer)},
        {6, ZEV_MEMBER(debuffType)},
        {7, ZEV_MEMBER(debuffPersent)},
        {8, ZEV_MEMBER(conditionDesc)},
    });
    return info;
}

const MessageInfo& ZevGuoGuanEnemy::Info()
{
    using M = ZevGuoGuanEnemy;
    static const MessageInfo info = Describe<M>("ZevGuoGuanEnemy", {
        {1, ZEV_MEMBER(name)},
        {2, ZEV_MEMBER(totalBlood)},
        {3, ZEV_MEMBER(bloodLoss)},
        {4, ZEV_MEMBER(isDead)},
        {5, ZEV_MEMBER(anger)},
        {6, ZEV_MEMBER(maxAnger)},
        {7, ZEV_MEMBER(star)},
        {8, ZEV_MEMBER(breakLevel)},
    });
    return info;
}

const MessageInfo& GuoGuanPlayerInfo::Info()
{
    using M = GuoGuanPlayerInfo;
    static const MessageInfo info = Describe<M>("GuoGuanPlayerInfo", {
        {1, ZEV_MEMBER(name)},
        {2, ZEV_MEMBER(fight)},
    });
    return info;
}

const MessageInfo& ZevGuoGuanBattleEndReq::Info()
{
    using M = ZevGuoGuanBattleEndReq;
    static const MessageInfo info = Describe<M>("ZevGuoGuanBattleEndReq", {
        {1, ZEV_MEMBER(isWin)},
        {2, ZEV_MEMBER(deadWuJs)},
        {3, ZEV_MEMBER(enemies)},
        {4, ZEV_MEMBER(current)},
        {5, ZEV_MEMBER(wuJiangs)},
        {6, ZEV_MEMBER(wiseSkillIds)},
    });
    return info;
}

const MessageInfo& ZevGuoGuanBattleEndResp::Info()
{
    using M = ZevGuoGuanBattleEndResp;
    static const MessageInfo info = Describe<M>("ZevGuoGuanBattleEndResp", {
        {1, ZEV_MEMBER(isWin)},
        {2, ZEV_MEMBER(info)},
        {3, ZEV_MEMBER(drops)},
        {4, ZEV_MEMBER(playerInfo)},
        {5, ZEV_MEMBER(items)},
        {6, ZEV_MEMBER(guoGuanReward)},
        {7, ZEV_MEMBER(rewards)},
    });
    return info;
}

const MessageInfo& ResetGuoGuanGuanQiaReq::Info()
{
    using M = ResetGuoGuanGuanQiaReq;
    static const MessageInfo info = Describe<M>("ResetGuoGuanGuanQiaReq", {
        {1, ZEV_MEMBER(current)},
    });
    return info;
}

// drops, playerInfo and items have tags 2, 3 and 4 here but 3, 4 and 5 in ZevGuoGuanBattleEndResp,
// so rows cannot be pasted from one table to the other.
const MessageInfo& ZevRewardGuoGuanResp::Info()
{
    using M = ZevRewardGuoGuanResp;
    static const MessageInfo info = Describe<M>("ZevRewardGuoGuanResp", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(drops)},
        {3, ZEV_MEMBER(playerInfo)},
        {4, ZEV_MEMBER(items)},
    });
    return info;
}

const MessageInfo& ZevBaZhenTuReq::Info()
{
    using M = ZevBaZhenTuReq;
    static const MessageInfo info = Describe<M>("ZevBaZhenTuReq", {
        {1, ZEV_MEMBER(layerId)},
    });
    return info;
}

const MessageInfo& ZevBaZhenTuResp::Info()
{
    using M = ZevBaZhenTuResp;
    static const MessageInfo info = Describe<M>("ZevBaZhenTuResp", {
        {1, ZEV_MEMBER(isDailyFirst)},
        {2, ZEV_MEMBER(baZhenTuLayers)},
        {3, ZEV_MEMBER(leaveCount)},
        {4, ZEV_MEMBER(totalCount)},
        {5, ZEV_MEMBER(curPassedStorey)},
        {6, ZEV_MEMBER(formation)},
        {7, ZEV_MEMBER(price)},
    });
    return info;
}

const MessageInfo& ZevBaZhenTuLayer::Info()
{
    using M = ZevBaZhenTuLayer;
    static const MessageInfo info = Describe<M>("ZevBaZhenTuLayer", {
        {1, ZEV_MEMBER(arrayInfo)},
        {2, ZEV_MEMBER(layerId)},
        {3, ZEV_MEMBER(status)},
        {4, ZEV_MEMBER(rewards)},
        {5, ZEV_MEMBER(isPassLayer)},
    });
    return info;
}

// A field key holds the tag and the wire type, and tags up to 15 fit in one byte. The tags here
// end at 11, so these keys stay at one byte.
const MessageInfo& ZevBaZhenTuArray::Info()
{
    using M = ZevBaZhenTuArray;
    static const MessageInfo info = Describe<M>("ZevBaZhenTuArray", {
        {1, ZEV_MEMBER(oppName)},
        {2, ZEV_MEMBER(totalFight)},
        {3, ZEV_MEMBER(wiseSkillDatas)},
        {4, ZEV_MEMBER(formationWuJiangs)},
        {5, ZEV_MEMBER(gateId)},
        {6, ZEV_MEMBER(buffOrDebuffEffects)},
        {7, ZEV_MEMBER(isPass)},
        {8, ZEV_MEMBER(id)},
        {9, ZEV_MEMBER(oppId)},
        {10, ZEV_MEMBER(headTexture)},
        {11, ZEV_MEMBER(bossID)},
    });
    return info;
}

const MessageInfo& BaZhenTuOppWuJiang::Info()
{
    using M = BaZhenTuOppWuJiang;
    static const MessageInfo info = Describe<M>("BaZhenTuOppWuJiang", {
        {1, ZEV_MEMBER(wjName)},
        {2, ZEV_MEMBER(star)},
        {3, ZEV_MEMBER(level)},
        {4, ZEV_MEMBER(breakLevel)},
        {5, ZEV_MEMBER(isAwake)},
    });
    return info;
}

// type decides how the text in attributes is read: as one number by Fraction or as a
// comma-separated list by WuJiangIds.
const MessageInfo& BuffOrDebuffEffect::Info()
{
    using M = BuffOrDebuffEffect;
    static const MessageInfo info = Describe<M>("BuffOrDebuffEffect", {
        {1, ZEV_MEMBER(type)},
        {2, ZEV_MEMBER(attributes)},
    });
    return info;
}

const MessageInfo& ZevBaZhenTuBattleEndReq::Info()
{
    using M = ZevBaZhenTuBattleEndReq;
    // field::Absent declares that a new message has a null list here, not an empty one. The mark
    // has to agree with the constructor, since the catalogue checks compare both with the same
    // expected value.
    static const MessageInfo info = Describe<M>("ZevBaZhenTuBattleEndReq", {
        {1, ZEV_MEMBER(curLayer)},
        {2, ZEV_MEMBER(guanQia)},
        {3, ZEV_MEMBER(isWin)},
        {4, ZEV_MEMBER(killItems), field::Absent},
    });
    return info;
}

// curLayer and guanQia have the same tags as in ZevBaZhenTuBattleEndReq, which goes on with isWin
// and killItems.
const MessageInfo& ZevBaZhenTuSaoDangReq::Info()
{
    using M = ZevBaZhenTuSaoDangReq;
    static const MessageInfo info = Describe<M>("ZevBaZhenTuSaoDangReq", {
        {1, ZEV_MEMBER(curLayer)},
        {2, ZEV_MEMBER(guanQia)},
    });
    return info;
}

const MessageInfo& ZevBaZhenTuRewardResp::Info()
{
    using M = ZevBaZhenTuRewardResp;
    // Three of the five members are lists that start out null, so code that handles a freshly made
    // response has to expect null as well as empty lists.
    static const MessageInfo info = Describe<M>("ZevBaZhenTuRewardResp", {
        {1, ZEV_MEMBER(rewardItems), field::Absent},
        {2, ZEV_MEMBER(playerInfo)},
        {3, ZEV_MEMBER(packageItemInfos), field::Absent},
        {4, ZEV_MEMBER(infos), field::Absent},
        {5, ZEV_MEMBER(success)},
    });
    return info;
}

const MessageInfo& ZevChangeGateLimitInfoResp::Info()
{
    using M = ZevChangeGateLimitInfoResp;
    static const MessageInfo info = Describe<M>("ZevChangeGateLimitInfoResp", {
        {1, ZEV_MEMBER(baZhenTuLayer)},
        {2, ZEV_MEMBER(playerInfo)},
        {3, ZEV_MEMBER(success)},
        {4, ZEV_MEMBER(price)},
    });
    return info;
}

const MessageInfo& ZevBaGuaYinYangInitResp::Info()
{
    using M = ZevBaGuaYinYangInitResp;
    static const MessageInfo info = Describe<M>("ZevBaGuaYinYangInitResp", {
        {1, ZEV_MEMBER(items)},
        {2, ZEV_MEMBER(yaoshuis)},
        {3, ZEV_MEMBER(maxLevel)},
        {4, ZEV_MEMBER(BaGuaOverYinYangLevel)},
    });
    return info;
}

const MessageInfo& ZevBaGuaItem::Info()
{
    using M = ZevBaGuaItem;
    static const MessageInfo info = Describe<M>("ZevBaGuaItem", {
        {1, ZEV_MEMBER(type)},
        {2, ZEV_MEMBER(level)},
        {3, ZEV_MEMBER(nextLevel)},
        {4, ZEV_MEMBER(exp)},
        {5, ZEV_MEMBER(needExp)},
        {6, ZEV_MEMBER(addVal)},
        {7, ZEV_MEMBER(nextAddVal)},
    });
    return info;
}

const MessageInfo& ZevBaGuaYaoShui::Info()
{
    using M = ZevBaGuaYaoShui;
    static const MessageInfo info = Describe<M>("ZevBaGuaYaoShui", {
        {1, ZEV_MEMBER(id)},
        {2, ZEV_MEMBER(exp)},
        {3, ZEV_MEMBER(name)},
        {4, ZEV_MEMBER(type)},
    });
    return info;
}

const MessageInfo& ZevBaGuaLevelUpReq::Info()
{
    using M = ZevBaGuaLevelUpReq;
    static const MessageInfo info = Describe<M>("ZevBaGuaLevelUpReq", {
        {1, ZEV_MEMBER(id)},
        {2, ZEV_MEMBER(yaoshuiName)},
        {3, ZEV_MEMBER(level)},
    });
    return info;
}

const MessageInfo& ZevBaGuaLevelUpResp::Info()
{
    using M = ZevBaGuaLevelUpResp;
    static const MessageInfo info = Describe<M>("ZevBaGuaLevelUpResp", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(packageItemsInfo), field::Absent},
        {3, ZEV_MEMBER(baguaResp)},
    });
    return info;
}

// The presence check has to come first because the lines after it dereference the source. With a
// null source the method returns and the target keeps its old values. The other CopyFrom methods
// with this check follow the same rule.
void ZevHengSaoInitPB::CopyFrom(const Ref<ZevHengSaoInitPB>& pb)
{
    if (!CopySourcePresent(pb.get(), "ZevHengSaoInitPB"))
        return;
    CopyClonedIfPresent(changbanpo, pb->changbanpo);
    CopyClonedIfPresent(qixingguan, pb->qixingguan);
}

void ZevHengSaoDaGuanAll::CopyFrom(const Ref<ZevHengSaoDaGuanAll>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevHengSaoDaGuanAll"))
        return;
    CopyClonedIfPresent(info, sou->info);
    CopyCloned(xiaoguans, sou->xiaoguans);
}

// Plain values are overwritten even when the source holds zero or false. formation is a reference
// to a record, so it goes through a cloning helper; a bare assignment would leave both messages
// pointing at one formation.
void ZevHengSaoDaGuanInfo::CopyFrom(const Ref<ZevHengSaoDaGuanInfo>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevHengSaoDaGuanInfo"))
        return;
    id = sou->id;
    islocked = sou->islocked;
    leaveCount = sou->leaveCount;
    totalCount = sou->totalCount;
    CopyClonedIfPresent(formation, sou->formation);
}

void ZevHengSaoXiaoGuanInfo::CopyFrom(const Ref<ZevHengSaoXiaoGuanInfo>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevHengSaoXiaoGuanInfo"))
        return;
    daguanId = sou->daguanId;
    id = sou->id;
    unlockLevel = sou->unlockLevel;
    // A list holds a shared pointer to its vector, so assigning it directly would tie both
    // messages to the same drops. Lists of records such as xiaoguans use CopyCloned instead.
    CopyRefilled(dropItems, sou->dropItems);
    fight = sou->fight;
    canSaoDang = sou->canSaoDang;
}

// Has three outcomes. An empty target takes over the source's list, a list of another length
// changes nothing, and a list of equal length is updated entry by entry. With 2 stored and 3
// received entries, for example, the stored 2 stay as they were. Updating in place keeps the
// existing objects, so references handed out earlier by FindDaGuanAll see the new values.
void ZevQunXiongInitPB::CopyFrom(const Ref<ZevQunXiongInitPB>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevQunXiongInitPB"))
        return;
    if (daGuans.Count() == 0)
    {
        // A list holds a shared pointer to its vector, so from here on both messages use the same
        // entries; the identity test in the loop below matters for a later copy between them.
        daGuans = sou->daGuans;
        return;
    }
    if (daGuans.Count() != sou->daGuans.Count())
        return;
    for (std::size_t i = 0; i < daGuans.Count(); ++i)
    {
        // Gives CopyFrom an object to write into. This happens even if the source entry is null,
        // in which case the new default object stays in the list.
        if (!daGuans[i])
            daGuans[i] = MakeRef<ZevQunXiongDaGuanAll>();
        // Skips a null source entry, and also an entry that both lists share, because copying a
        // record onto itself would refill its lists from themselves.
        if (sou->daGuans[i] && daGuans[i] != sou->daGuans[i])
            daGuans[i]->CopyFrom(sou->daGuans[i]);
    }
}

// An entry may lack its info record, so that is tested before the id is read. If two entries carry
// the same id, the first one is returned.
Ref<ZevQunXiongDaGuanAll> ZevQunXiongInitPB::FindDaGuanAll(int32_t daguanID) const
{
    return FirstOf(daGuans, [&](const ZevQunXiongDaGuanAll& d) { return d.info && d.info->id == daguanID; });
}

// Searches in two steps, first the outer entry by daguanID and then its own list by xiaoguanID.
// The result is null if either step finds nothing.
Ref<ZevQunXiongXiaoGuanInfo> ZevQunXiongInitPB::FindXiaoGuan(int32_t daguanID, int32_t xiaoguanID) const
{
    const auto daGuan = FindDaGuanAll(daguanID);
    return daGuan ? daGuan->FindXiaoGuan(xiaoguanID) : nullptr;
}

Ref<ZevFormation> ZevQunXiongInitPB::FindFormation(int32_t daguanID) const
{
    const auto daGuan = FindDaGuanAll(daguanID);
    // info needs no test of its own because FindDaGuanAll matches just entries that have one.
    // Loosening that condition would make this line dereference null. The formation returned may
    // itself be null.
    return daGuan ? daGuan->info->formation : nullptr;
}

void ZevQunXiongDaGuanAll::CopyFrom(const Ref<ZevQunXiongDaGuanAll>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevQunXiongDaGuanAll"))
        return;
    CopyClonedIfPresent(info, sou->info);
    CopyCloned(xiaoguans, sou->xiaoguans);
}

// Compares the id alone; the daguanId stored in the entries is not consulted, since the search
// stays inside this one group.
Ref<ZevQunXiongXiaoGuanInfo> ZevQunXiongDaGuanAll::FindXiaoGuan(int32_t xiaoguanID) const
{
    return FirstOf(xiaoguans, [&](const ZevQunXiongXiaoGuanInfo& x) { return x.id == xiaoguanID; });
}

void ZevQunXiongDaGuanInfo::CopyFrom(const Ref<ZevQunXiongDaGuanInfo>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevQunXiongDaGuanInfo"))
        return;
    id = sou->id;
    islocked = sou->islocked;
    power = sou->power;
    leaveCount = sou->leaveCount;
    totalCount = sou->totalCount;
    CopyClonedIfPresent(formation, sou->formation);
}

void ZevQunXiongXiaoGuanInfo::CopyFrom(const Ref<ZevQunXiongXiaoGuanInfo>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevQunXiongXiaoGuanInfo"))
        return;
    daguanId = sou->daguanId;
    id = sou->id;
    unlockLevel = sou->unlockLevel;
    CopyRefilled(dropItems, sou->dropItems);
    star = sou->star;
    fight = sou->fight;
}

// The split lies between 999 and 1000: 999 gives normal, 1000 gives hard. ZevGuoGuanInfo::IsNormal
// draws the same line with its own constant, so the two have to change together. The result is the
// stored reference, so changes made through it reach this object.
Ref<ZevGuoGuanInfo> ZevGuoGuanInitInfo::checkGuoGuanInfo(int32_t current) const
{
    return current > 999 ? hard : normal;
}

void ZevGuoGuanInitInfo::CopyFrom(const Ref<ZevGuoGuanInitInfo>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevGuoGuanInitInfo"))
        return;
    minWuJiangLevel = sou->minWuJiangLevel;
    todayRewarded = sou->todayRewarded;
    CopyCloned(rewards, sou->rewards);
    CopyCloned(guoGuanReward, sou->guoGuanReward);
    CopyClonedIfPresent(normal, sou->normal);
    CopyClonedIfPresent(hard, sou->hard);
}

// The exact complement of the test in checkGuoGuanInfo for whole numbers: 999 is normal and 1000
// is not. Zero and negative values count as normal as well.
bool ZevGuoGuanInfo::IsNormal() const
{
    return current < 1000;
}

// Returns the entry whose GuanQia equals current, or null when the list holds none, so callers
// have to test the result.
Ref<ZevGuoGuanGuanQiaInfo> ZevGuoGuanInfo::CurretGuanQianInfo() const
{
    return FirstOf(guanQias, [&](const ZevGuoGuanGuanQiaInfo& g) { return g.GuanQia == current; });
}

// An exact, case-sensitive comparison against the listed names; an empty list gives false.
bool ZevGuoGuanInfo::isDead(std::string_view wuJ) const
{
    for (const auto& w : deadWuJs)
        if (w == wuJ)
            return true;
    return false;
}

// current and guanQias are replaced together, because CurretGuanQianInfo looks up one in the other
// and a half-finished copy could point at an entry that is not there.
void ZevGuoGuanInfo::CopyFrom(const Ref<ZevGuoGuanInfo>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevGuoGuanInfo"))
        return;
    current = sou->current;
    CopyRefilled(deadWuJs, sou->deadWuJs);
    CopyCloned(guanQias, sou->guanQias);
}

void ZevGuoGuanGuanQiaInfo::CopyFrom(const Ref<ZevGuoGuanGuanQiaInfo>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevGuoGuanGuanQiaInfo"))
        return;
    GuanQia = sou->GuanQia;
    CopyCloned(enemies, sou->enemies);
    CopyCloned(drops, sou->drops);
    // The two player members are assigned as they are, while enemies and drops above go through
    // CopyCloned.
    fastestPlayer = sou->fastestPlayer;
    lowestPlayer = sou->lowestPlayer;
    debuffType = sou->debuffType;
    debuffPersent = sou->debuffPersent;
    conditionDesc = sou->conditionDesc;
}

// Passes the reference on without a test, so the handling of a null source lies in CopyEveryMember
// and not here. The other one-line CopyFrom methods work the same way.
void ZevGuoGuanEnemy::CopyFrom(const Ref<ZevGuoGuanEnemy>& sou)
{
    CopyEveryMember(*this, sou);
}

void ZevBaZhenTuResp::CopyFrom(const Ref<ZevBaZhenTuResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevBaZhenTuResp"))
        return;
    isDailyFirst = sou->isDailyFirst;
    CopyCloned(baZhenTuLayers, sou->baZhenTuLayers);
    leaveCount = sou->leaveCount;
    totalCount = sou->totalCount;
    curPassedStorey = sou->curPassedStorey;
    CopyClonedIfPresent(formation, sou->formation);
    price = sou->price;
}

void ZevBaZhenTuLayer::CopyFrom(const Ref<ZevBaZhenTuLayer>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevBaZhenTuLayer"))
        return;
    CopyCloned(arrayInfo, sou->arrayInfo);
    layerId = sou->layerId;
    status = sou->status;
    CopyCloned(rewards, sou->rewards);
    isPassLayer = sou->isPassLayer;
}

// Covers the eleven members of the field table, though in a different order. A member added to the
// table needs a line here too, or a copied record would keep its old value for it.
void ZevBaZhenTuArray::CopyFrom(const Ref<ZevBaZhenTuArray>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevBaZhenTuArray"))
        return;
    oppName = sou->oppName;
    totalFight = sou->totalFight;
    gateId = sou->gateId;
    isPass = sou->isPass;
    id = sou->id;
    oppId = sou->oppId;
    headTexture = sou->headTexture;
    CopyCloned(wiseSkillDatas, sou->wiseSkillDatas);
    CopyCloned(formationWuJiangs, sou->formationWuJiangs);
    CopyCloned(buffOrDebuffEffects, sou->buffOrDebuffEffects);
    bossID = sou->bossID;
}

void BaZhenTuOppWuJiang::CopyFrom(const Ref<BaZhenTuOppWuJiang>& sou)
{
    CopyEveryMember(*this, sou);
}

void BuffOrDebuffEffect::CopyFrom(const Ref<BuffOrDebuffEffect>& sou)
{
    CopyEveryMember(*this, sou);
}

// Reads attributes as one number if type lies in the range from ATTACK to CLOSE_ATTACK, both
// included. Another type, an empty text or a text that is not entirely a number gives nullopt,
// which callers can tell apart from a real 0.
std::optional<double> BuffOrDebuffEffect::Fraction() const
{
    // The range test relies on the order of the enumerators: one inserted between these two would
    // be treated as numeric without a change here.
    if (type < static_cast<int32_t>(ZevBaZhenTuBuffType::ATTACK) ||
        type > static_cast<int32_t>(ZevBaZhenTuBuffType::CLOSE_ATTACK) || attributes.IsNullOrEmpty())
        return std::nullopt;
    const std::string_view s = attributes.view();
    double value = 0;
    // from_chars ignores the locale, so the decimal sign is a point everywhere. It accepts neither
    // leading spaces nor a plus sign.
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // Success alone is not enough, since from_chars stops at the first character it cannot use.
    // "0.15" gives 0.15, while "0.15%" parses the number but leaves end before the percent sign
    // and is rejected.
    if (error != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return value;
}

// Splits attributes at commas for the two WUJIANG types and gives an empty vector for other types
// or an empty text. Pieces are neither trimmed nor filtered: "12,,7" gives "12", "" and "7".
std::vector<Text> BuffOrDebuffEffect::WuJiangIds() const
{
    std::vector<Text> ids;
    if ((type != static_cast<int32_t>(ZevBaZhenTuBuffType::WUJIANG_INTENSIFY) &&
         type != static_cast<int32_t>(ZevBaZhenTuBuffType::WUJIANG_WEAK)) ||
        attributes.IsNullOrEmpty())
        return ids;
    std::string_view rest = attributes.view();
    while (true)
    {
        const auto comma = rest.find(',');
        // Without a further comma, find gives npos and substr takes the whole remainder. The last
        // piece therefore needs no special case, but it has to be added before the break.
        ids.emplace_back(rest.substr(0, comma));
        if (comma == std::string_view::npos)
            break;
        // Steps over the comma itself. If that was the last character, rest becomes empty and the
        // next pass adds one empty id before it ends.
        rest.remove_prefix(comma + 1);
    }
    return ids;
}

void ZevBaGuaItem::CopyFrom(const Ref<ZevBaGuaItem>& sou)
{
    CopyEveryMember(*this, sou);
}

void ZevBaGuaYaoShui::CopyFrom(const Ref<ZevBaGuaYaoShui>& sou)
{
    CopyEveryMember(*this, sou);
}

namespace challenge_records
{
// Lists function addresses, so a description is first built when its function is called. A new
// message class needs an entry here besides its Info function, because the catalogue checks reach
// classes by their registered names. The static object registers the list while the program's
// globals are initialized.
const MessageRegistrar registrar{&ZevHengSaoInitPB::Info,
                                 &ZevHengSaoDaGuanAll::Info,
                                 &ZevHengSaoDaGuanInfo::Info,
                                 &ZevHengSaoXiaoGuanInfo::Info,
                                 &ZevHengSaoEndPB::Info,
                                 &ZevHengSaoBattleEnd::Info,
                                 &ZevHengSaoBattleEndResp::Info,
                                 &ZevHengSaoSaoDangReq::Info,
                                 &ZevHengSaoSaoDangResp::Info,
                                 &ZevHengSaoRankReq::Info,
                                 &ZevQunXiongInitPB::Info,
                                 &ZevQunXiongDaGuanAll::Info,
                                 &ZevQunXiongDaGuanInfo::Info,
                                 &ZevQunXiongXiaoGuanInfo::Info,
                                 &ZevQunXiongEndPB::Info,
                                 &ZevQunXiongBattleEndResp::Info,
                                 &ZevQunXiongSaoDangReq::Info,
                                 &ZevGuoGuanInitInfo::Info,
                                 &ZevGuoGuanInfo::Info,
                                 &ZevGuoGuanGuanQiaInfo::Info,
                                 &ZevGuoGuanEnemy::Info,
                                 &GuoGuanPlayerInfo::Info,
                                 &ZevGuoGuanBattleEndReq::Info,
                                 &ZevGuoGuanBattleEndResp::Info,
                                 &ResetGuoGuanGuanQiaReq::Info,
                                 &ZevRewardGuoGuanResp::Info,
                                 &ZevBaZhenTuReq::Info,
                                 &ZevBaZhenTuResp::Info,
                                 &ZevBaZhenTuLayer::Info,
                                 &ZevBaZhenTuArray::Info,
                                 &BaZhenTuOppWuJiang::Info,
                                 &BuffOrDebuffEffect::Info,
                                 &ZevBaZhenTuBattleEndReq::Info,
                                 &ZevBaZhenTuSaoDangReq::Info,
                                 &ZevBaZhenTuRewardResp::Info,
                                 &ZevChangeGateLimitInfoResp::Info,
                                 &ZevBaGuaYinYangInitResp::Info,
                                 &ZevBaGuaItem::Info,
                                 &ZevBaGuaYaoShui::Info,
                                 &ZevBaGuaLevelUpReq::Info,
                                 &ZevBaGuaLevelUpResp::Info};
} // namespace challenge_records
} // namespace zev
