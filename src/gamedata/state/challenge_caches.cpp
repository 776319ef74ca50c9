/*
 * Holds the latest state of several challenge modes, one cache class for each. The constructors
 * create the main record, so full updates copy into an object that is there from the start and
 * that other code may keep holding. Partial updates first look up the chapter, stage or floor they
 * belong to and then merge into it. Reward and chapter lists are replaced as a whole, while floors
 * and generals are merged by key. The clearing methods empty lists in place and keep the main
 * record.
 */
#include "gamedata/state/challenge_caches.h"

#include "protocol/messages/arena.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/tower.h"

namespace zev
{
namespace
{
// Clears the shared list object instead of putting a new one in its place, so other holders see it
// empty too. A null list stays null.
template <class T> void Empty(List<T>& list)
{
    if (!list.IsNull())
        list->clear();
}
} // namespace

// Tower.

ZevTongTianCache::ZevTongTianCache() : info(MakeRef<ZevTongTianInfo>()) {}

void ZevTongTianCache::ZevUpdateTongTianInfo(const Ref<ZevTongTianInfo>& given)
{
    CopyInto(info, given);
}

Ref<ZevTongTianFloorItem> ZevTongTianCache::ZevfindFloor(int32_t floorId) const
{
    // Answers the first match, which matters when a first load brought the same floor twice.
    return FindBy(floorItems, floorId, &ZevTongTianFloorItem::floorId);
}

Ref<ZevTongTianFloorItem> ZevTongTianCache::ZevUpdateFloorItem(const Ref<ZevTongTianFloorItem>& floor)
{
    return KeyedMerge(floorItems, floor, &ZevTongTianFloorItem::floorId);
}

void ZevTongTianCache::ZevUpdateFloorItems(const List<Ref<ZevTongTianFloorItem>>& floors)
{
    // Floors 3 and 3 arriving in an empty cache are both appended; once the cache has content,
    // another floor 3 is copied into the first of them.
    ListMerge(floorItems, floors, &ZevTongTianFloorItem::floorId);
}

// Drops the floors altogether, while ZevclearBattleInfo keeps them and only resets their guards.
void ZevTongTianCache::Zevclear()
{
    Empty(info->wuJiangs);
    Empty(floorItems);
}

void ZevTongTianCache::ZevclearBattleInfo()
{
    Empty(info->wuJiangs);
    // The floors stay cached, so each guard's dead mark has to be taken back one by one.
    for (const auto& floor : floorItems)
        if (floor)
            for (const auto& guard : floor->wuJiangs)
                if (guard)
                    guard->isDead = false;
}

// Hengsao.

ZevHengSaoCache::ZevHengSaoCache() : initPb(MakeRef<ZevHengSaoInitPB>()) {}

// Id 1 selects changbanpo and every other id, 0 included, selects qixingguan. The result refers to
// a field inside initPb and may be null, so callers test it before use.
const Ref<ZevHengSaoDaGuanAll>& ZevHengSaoCache::Chapter(int32_t daguanID) const
{
    return daguanID == 1 ? initPb->changbanpo : initPb->qixingguan;
}

void ZevHengSaoCache::ZevUpdateAll(const Ref<ZevHengSaoInitPB>& pb)
{
    CopyInto(initPb, pb);
}

void ZevHengSaoCache::ZevUpdateDaGuanInfo(const Ref<ZevHengSaoDaGuanInfo>& daGuan)
{
    if (!daGuan)
        return;
    const Ref<ZevHengSaoDaGuanAll>& chapter = Chapter(daGuan->id);
    // A chapter without info takes the given object itself; one that has info takes a copy of the
    // values.
    if (chapter)
        ReplaceInto(chapter->info, daGuan);
}

void ZevHengSaoCache::ZevUpdateXiaoGuanInfo(const Ref<ZevHengSaoXiaoGuanInfo>& xiaoGuan)
{
    if (!xiaoGuan)
        return;
    // The lookup answers null for an unknown chapter or stage and CopyInto then does nothing, so a
    // stage that is not cached is dropped, not added.
    CopyInto(ZevFindXiaoGuanInfo(xiaoGuan->daguanId, xiaoGuan->id), xiaoGuan);
}

Ref<ZevHengSaoDaGuanInfo> ZevHengSaoCache::ZevFindDaGuanInfo(int32_t daguanID) const
{
    const Ref<ZevHengSaoDaGuanAll>& chapter = Chapter(daguanID);
    return chapter ? chapter->info : nullptr;
}

Ref<ZevHengSaoXiaoGuanInfo> ZevHengSaoCache::ZevFindXiaoGuanInfo(int32_t daguanID, int32_t xiaoguanID) const
{
    const Ref<ZevHengSaoDaGuanAll>& chapter = Chapter(daguanID);
    return chapter ? FindBy(chapter->xiaoguans, xiaoguanID, &ZevHengSaoXiaoGuanInfo::id) : nullptr;
}

// Qunxiong.

ZevQunXiongCache::ZevQunXiongCache() : initPb(MakeRef<ZevQunXiongInitPB>()) {}

void ZevQunXiongCache::ZevUpdateAll(const Ref<ZevQunXiongInitPB>& pb)
{
    CopyInto(initPb, pb);
}

void ZevQunXiongCache::ZevUpdateDaGuanInfo(const Ref<ZevQunXiongDaGuanInfo>& daGuan)
{
    if (!daGuan)
        return;
    // The lookup is left to initPb; when it finds no chapter for the id, the info is ignored.
    if (const Ref<ZevQunXiongDaGuanAll> chapter = initPb->FindDaGuanAll(daGuan->id))
        ReplaceInto(chapter->info, daGuan);
}

void ZevQunXiongCache::ZevUpdateXiaoGuanInfo(const Ref<ZevQunXiongXiaoGuanInfo>& xiaoGuan)
{
    if (!xiaoGuan)
        return;
    // As CopyInto cannot fill an empty target, an unknown stage leaves the cache unchanged.
    CopyInto(initPb->FindXiaoGuan(xiaoGuan->daguanId, xiaoGuan->id), xiaoGuan);
}

Ref<ZevQunXiongDaGuanInfo> ZevQunXiongCache::ZevFindDaGuanInfo(int32_t daguanID) const
{
    const Ref<ZevQunXiongDaGuanAll> chapter = initPb->FindDaGuanAll(daguanID);
    return chapter ? chapter->info : nullptr;
}

Ref<ZevQunXiongXiaoGuanInfo> ZevQunXiongCache::ZevFindXiaoGuanInfo(int32_t daguanID, int32_t xiaoguanID) const
{
    return initPb->FindXiaoGuan(daguanID, xiaoguanID);
}

// Xianren and demon king.

ZevXianRenCache::ZevXianRenCache() : resp(MakeRef<XianRenResp>()) {}

void ZevXianRenCache::ZevUpdateXianRenResp(const Ref<XianRenResp>& val)
{
    CopyInto(resp, val);
}

// Despite the name, the earlier records do not stay: 3 cached and 2 given leave 2. A null list
// changes nothing, whereas an empty one clears the records.
void ZevXianRenCache::ZevAddRewardRecords(const List<Ref<ZevRewardRecord>>& given)
{
    ReplaceList(rewards, given);
}

// Only the records go; `resp` keeps its last values.
void ZevXianRenCache::ZevClear()
{
    Empty(rewards);
}

ZevMoWangCache::ZevMoWangCache() : resp(MakeRef<ZevMoWangResp>()) {}

void ZevMoWangCache::ZevUpdateMoWangResp(const Ref<ZevMoWangResp>& val)
{
    CopyInto(resp, val);
}

void ZevMoWangCache::AddRewardRecords(const List<Ref<ZevRewardRecord>>& given)
{
    // Passing the cached list itself is harmless, as ReplaceList tests for that before it clears.
    ReplaceList(rewards, given);
}

void ZevMoWangCache::ZevClear()
{
    Empty(rewards);
}

// Always-attack.

ZevAlwaysAttackCache::ZevAlwaysAttackCache() : alwaysAttackInfo(MakeRef<ZevAlwaysAttackInfo>()) {}

Ref<ZevAlwaysAttackInfo> ZevAlwaysAttackCache::ZevUpdateAlwaysAttackInfo(const Ref<ZevAlwaysAttackInfo>& info)
{
    // Answers the cached record in either case, so a null `info` still yields the current state.
    return CopyInto(alwaysAttackInfo, info);
}

void ZevAlwaysAttackCache::ZevAddDaGuans(const List<Ref<ZevAlwaysAttackDaGuanItem>>& given)
{
    ReplaceList(daGuans, given);
}

Ref<ZevAlwaysAttackWuJiang> ZevAlwaysAttackCache::ZevUpdateAlwaysAttackWuJiang(const Ref<ZevAlwaysAttackWuJiang>& wuJiang)
{
    // Generals are keyed by name, and one whose name is null is dropped with a warning and answers
    // null.
    return KeyedMerge(bloodWuJiangs, wuJiang, &ZevAlwaysAttackWuJiang::name);
}

void ZevAlwaysAttackCache::ZevUpdateAlwaysAttackWuJiangs(const List<Ref<ZevAlwaysAttackWuJiang>>& wuJiangs)
{
    // Each general goes through the keyed merge even when the dictionary is empty, so two of the
    // same name in one reply end up as one record, unlike the floors above.
    for (const auto& w : wuJiangs)
        ZevUpdateAlwaysAttackWuJiang(w);
}

// Clears the generals in both places, the dictionary and the list inside the info record.
void ZevAlwaysAttackCache::ZevClearWuJiangs()
{
    bloodWuJiangs.Clear();
    Empty(alwaysAttackInfo->wuJiangs);
}

// Leaves alwaysAttackInfo alone, including its own list of generals; ZevClearWuJiangs empties that
// one.
void ZevAlwaysAttackCache::ZevClear()
{
    Empty(daGuans);
    bloodWuJiangs.Clear();
}
} // namespace zev
