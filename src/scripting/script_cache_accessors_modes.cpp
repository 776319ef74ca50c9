// Cache accessors for scripts: always-attack, the sweep chapters, demon king and xianren, escort, exploration,
// roulette, big millionaire and the limited general, the tower and the king.
#include "gamedata/state/arena_caches.h"
#include "gamedata/state/campaign_caches.h"
#include "gamedata/state/challenge_caches.h"
#include "gamedata/state/event_caches.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/nation_war_escort.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/tower.h"
#include "scripting/http_adapter_bindings.h"
#include "scripting/script_cache_accessor_adapter.h"

namespace zev::Client::Library
{
namespace
{
using namespace accessors;
using S = PlayerState;
using Rewards = List<Ref<ZevRewardRecord>>;

// Each entry pairs a script name with a lambda that captures nothing, receives the player state
// when called and forwards to one cache. The helper fixes the argument shape: Direct takes plain
// values, FromBytes one serialized record, FromByteList several. The first template argument of
// the byte helpers selects the record type and the second the result handed back to the script.
// Names are plain strings, so the compiler can't notice when a renamed entry no longer matches its
// callers.
void BindChallenges(AdapterClass& cls)
{
    Direct<void>(cls, "alwaysAttackCacheClear", [](S& s) { s.alwaysAttackCache->ZevClear(); });
    // Despite the general name this reaches alwaysAttackCache alone. Entries for different caches
    // share one class, so a name without a mode prefix has to stay unique among them.
    Direct<void>(cls, "clearWuJiangs", [](S& s) { s.alwaysAttackCache->ZevClearWuJiangs(); });
    // The Ref that the cache returns is passed on to the script, so the caller can go on with that
    // record without a separate lookup.
    FromBytes<ZevAlwaysAttackInfo, Ref<ZevAlwaysAttackInfo>>(
        cls, "updateAlwaysAttackInfo",
        [](S& s, const Ref<ZevAlwaysAttackInfo>& r) { return s.alwaysAttackCache->ZevUpdateAlwaysAttackInfo(r); });
    // The list reaches the cache in one call, not record by record, and nothing comes back to the
    // script.
    FromByteList<ZevAlwaysAttackDaGuanItem, void>(cls, "addDaGuans",
                                                  [](S& s, const List<Ref<ZevAlwaysAttackDaGuanItem>>& r)
                                                  { s.alwaysAttackCache->ZevAddDaGuans(r); });
    // The single-record form returns the cache's record, while the list form below returns void. A
    // script that needs the resulting object has to use this one.
    FromBytes<ZevAlwaysAttackWuJiang, Ref<ZevAlwaysAttackWuJiang>>(
        cls, "updateAlwaysAttackWuJiang",
        [](S& s, const Ref<ZevAlwaysAttackWuJiang>& r)
        { return s.alwaysAttackCache->ZevUpdateAlwaysAttackWuJiang(r); });
    FromByteList<ZevAlwaysAttackWuJiang, void>(cls, "updateAlwaysAttackWuJiangs",
                                               [](S& s, const List<Ref<ZevAlwaysAttackWuJiang>>& r)
                                               { s.alwaysAttackCache->ZevUpdateAlwaysAttackWuJiangs(r); });

    // Three levels of update share hengsaoCache: the whole init message here, then one DaGuan
    // record, then one XiaoGuan record. The bytes must match the name called, since the name alone
    // decides which type they are decoded as.
    FromBytes<ZevHengSaoInitPB, void>(cls, "hengSaoUpdateAll",
                                      [](S& s, const Ref<ZevHengSaoInitPB>& r) { s.hengsaoCache->ZevUpdateAll(r); });
    FromBytes<ZevHengSaoDaGuanInfo, void>(cls, "hengSaoUpdateDaGuanInfo",
                                          [](S& s, const Ref<ZevHengSaoDaGuanInfo>& r)
                                          { s.hengsaoCache->ZevUpdateDaGuanInfo(r); });
    // The name carries no mode prefix, but the call lands in hengsaoCache, not in qunxiongCache.
    FromBytes<ZevHengSaoXiaoGuanInfo, void>(cls, "updateXiaoGuanInfo",
                                            [](S& s, const Ref<ZevHengSaoXiaoGuanInfo>& r)
                                            { s.hengsaoCache->ZevUpdateXiaoGuanInfo(r); });
    // Spelling is part of the contract: this name has a small "f" in "find", whereas
    // qunXiongFindDaGuanInfo below has a capital one.
    Direct<Ref<ZevHengSaoDaGuanInfo>, int32_t>(cls, "hengSaofindDaGuanInfo",
                                               [](S& s, int32_t d) { return s.hengsaoCache->ZevFindDaGuanInfo(d); });
    // Two keys are needed, the DaGuan first and the XiaoGuan second. A call with (3, 2) becomes
    // ZevFindXiaoGuanInfo(3, 2). Both are int32_t, so swapping them would still compile and look
    // up a different entry.
    Direct<Ref<ZevHengSaoXiaoGuanInfo>, int32_t, int32_t>(cls, "hengSaofindXiaoGuanInfo",
                                                          [](S& s, int32_t d, int32_t x)
                                                          { return s.hengsaoCache->ZevFindXiaoGuanInfo(d, x); });
    // This group has the same shape as the hengSao one but its own cache and record types, so a
    // lambda wired to the wrong cache's record type would be caught at compile time.
    FromBytes<ZevQunXiongInitPB, void>(cls, "qunXiongUpdateAll",
                                       [](S& s, const Ref<ZevQunXiongInitPB>& r) { s.qunxiongCache->ZevUpdateAll(r); });
    FromBytes<ZevQunXiongDaGuanInfo, void>(cls, "qunXiongUpdateDaGuanInfo",
                                           [](S& s, const Ref<ZevQunXiongDaGuanInfo>& r)
                                           { s.qunxiongCache->ZevUpdateDaGuanInfo(r); });
    Direct<Ref<ZevQunXiongDaGuanInfo>, int32_t>(cls, "qunXiongFindDaGuanInfo",
                                                [](S& s, int32_t d) { return s.qunxiongCache->ZevFindDaGuanInfo(d); });
    // The key order is the same as in hengSaofindXiaoGuanInfo: DaGuan, then XiaoGuan.
    Direct<Ref<ZevQunXiongXiaoGuanInfo>, int32_t, int32_t>(cls, "qunXiongfindXiaoGuanInfo",
                                                           [](S& s, int32_t d, int32_t x)
                                                           { return s.qunxiongCache->ZevFindXiaoGuanInfo(d, x); });

    // moWang and xianRen are separate caches with separate clears, so a script that resets both
    // modes makes both calls.
    Direct<void>(cls, "moWangCacheClear", [](S& s) { s.moWangCache->ZevClear(); });
    Direct<void>(cls, "xianRenCacheClear", [](S& s) { s.xianRenCache->ZevClear(); });
    FromBytes<ZevMoWangResp, void>(cls, "updateMoWangResp",
                                   [](S& s, const Ref<ZevMoWangResp>& r) { s.moWangCache->ZevUpdateMoWangResp(r); });
    FromBytes<XianRenResp, void>(cls, "updateXianRenResp",
                                 [](S& s, const Ref<XianRenResp>& r) { s.xianRenCache->ZevUpdateXianRenResp(r); });
    // This entry and the xianRen one below decode the same ZevRewardRecord type. The compiler
    // can't tell them apart, and only the cache named in the lambda keeps the two sets of records
    // from being mixed up.
    FromByteList<ZevRewardRecord, void>(cls, "moWangAddRewardRecords",
                                        [](S& s, const Rewards& r) { s.moWangCache->AddRewardRecords(r); });
    FromByteList<ZevRewardRecord, void>(cls, "xianRenAddRewardRecords",
                                        [](S& s, const Rewards& r) { s.xianRenCache->ZevAddRewardRecords(r); });

    Direct<void>(cls, "tongTianCacheClear", [](S& s) { s.tongTianCache->Zevclear(); });
    // The battle info has a clear of its own, apart from the full Zevclear above. The unprefixed
    // name refers to tongTianCache.
    Direct<void>(cls, "clearBattleInfo", [](S& s) { s.tongTianCache->ZevclearBattleInfo(); });
    FromBytes<ZevTongTianInfo, void>(cls, "updateTongTianInfo",
                                     [](S& s, const Ref<ZevTongTianInfo>& r)
                                     { s.tongTianCache->ZevUpdateTongTianInfo(r); });
    Direct<Ref<ZevTongTianFloorItem>, int32_t>(cls, "findFloor",
                                               [](S& s, int32_t f) { return s.tongTianCache->ZevfindFloor(f); });
    // As with the always-attack records, the single update returns the cache's floor item and the
    // list update below returns nothing.
    FromBytes<ZevTongTianFloorItem, Ref<ZevTongTianFloorItem>>(cls, "updateFloorItem",
                                                               [](S& s, const Ref<ZevTongTianFloorItem>& r)
                                                               { return s.tongTianCache->ZevUpdateFloorItem(r); });
    FromByteList<ZevTongTianFloorItem, void>(cls, "updateFloorItems",
                                             [](S& s, const List<Ref<ZevTongTianFloorItem>>& r)
                                             { s.tongTianCache->ZevUpdateFloorItems(r); });

    // ZevUpdateInfo is overloaded, and the lambda's parameter type picks the version for the full
    // ZevWangZhePB. The next entry picks the one for ZevWangZheInfo. Scripts pass bytes to both,
    // so two distinct names are what select the right decoding.
    FromBytes<ZevWangZhePB, void>(cls, "updateWangZheInfoAll",
                                  [](S& s, const Ref<ZevWangZhePB>& r) { s.wangZheCache->ZevUpdateInfo(r); });
    FromBytes<ZevWangZheInfo, void>(cls, "updateWangZheInfo",
                                    [](S& s, const Ref<ZevWangZheInfo>& r) { s.wangZheCache->ZevUpdateInfo(r); });
    // The rank is a plain number and needs no decoding. It can be changed without sending a whole
    // info record.
    Direct<void, int32_t>(cls, "updateWangZheRank", [](S& s, int32_t rank) { s.wangZheCache->ZevUpdateRank(rank); });
    // The name is singular, but the payload is a list of formations. updatePVPFormation, by
    // contrast, takes the bytes of one.
    FromByteList<ZevFormation, void>(cls, "updateWangZheFormation",
                                     [](S& s, const List<Ref<ZevFormation>>& r)
                                     { s.wangZheCache->ZevUpdateFormation(r); });
}

// Uses the same helpers and calling pattern as BindChallenges. Several records here are shared
// between caches or carry names close to one another, so check the template argument and the cache
// member together when changing an entry.
void BindEvents(AdapterClass& cls)
{
    Direct<void>(cls, "huBaoCacheClear", [](S& s) { s.huBaoCache->ZevClear(); });
    // The init response, the ordinary response and the single item are three different record
    // types for huBaoCache, each with its own entry. Bytes of one don't fit the name of another.
    FromBytes<ZevInitHuBaoResp, void>(cls, "updateInitHuBaoResp",
                                      [](S& s, const Ref<ZevInitHuBaoResp>& r)
                                      { s.huBaoCache->ZevUpdateInitHuBaoResp(r); });
    FromBytes<ZevHuBaoResp, void>(cls, "updateHuBaoResp",
                                  [](S& s, const Ref<ZevHuBaoResp>& r) { s.huBaoCache->ZevUpdateHuBaoResp(r); });
    FromBytes<ZevHuBaoItem, void>(cls, "updateHuBaoItem",
                                  [](S& s, const Ref<ZevHuBaoItem>& r) { s.huBaoCache->ZevUpdateHuBaoItem(r); });

    // The suffix "All" marks the entry for ZevInitExploreResp. The similar name without it, just
    // below, expects a different message.
    FromBytes<ZevInitExploreResp, void>(cls, "updateInitExploreRespAll",
                                        [](S& s, const Ref<ZevInitExploreResp>& r)
                                        { s.exploreCache->ZevUpdateInitExploreResp(r); });
    // Takes the reply to a level change, ZevChangeExploreLevelIdResp, although the name speaks of
    // the init response. Both entries call ZevUpdateInitExploreResp, and the record type selects
    // the overload.
    FromBytes<ZevChangeExploreLevelIdResp, void>(cls, "updateInitExploreResp",
                                                 [](S& s, const Ref<ZevChangeExploreLevelIdResp>& r)
                                                 { s.exploreCache->ZevUpdateInitExploreResp(r); });
    FromBytes<ZevExploreResp, void>(
        cls, "updateExploreResp", [](S& s, const Ref<ZevExploreResp>& r) { s.exploreCache->ZevUpdateExploreResp(r); });

    FromBytes<ZevRouletteResp, void>(cls, "updateRouletteResp",
                                     [](S& s, const Ref<ZevRouletteResp>& r)
                                     { s.rouletteCache->ZevUpdateRouletteResp(r); });
    // The dice reply is the record that feeds bigMillionaireCache, so the message type and the
    // cache have unrelated names.
    FromBytes<ZevDiceResp, void>(cls, "updateBigMillionaireResp",
                                 [](S& s, const Ref<ZevDiceResp>& r)
                                 { s.bigMillionaireCache->ZevUpdateBigMillionaireResp(r); });
    FromBytes<ZevLimitWuJiangResp, void>(cls, "updateLimitWuJiangResp",
                                         [](S& s, const Ref<ZevLimitWuJiangResp>& r)
                                         { s.limitWuJiangCache->ZevUpdateLimitWuJiangResp(r); });
    // Roulette, limitWuJiang and bigMillionaire each accept a ZevBoxRewardItem. The bytes don't
    // say which mode they belong to, so the script's choice of name decides which cache is
    // updated.
    FromBytes<ZevBoxRewardItem, void>(cls, "rouletteUpdateRewardItem",
                                      [](S& s, const Ref<ZevBoxRewardItem>& r)
                                      { s.rouletteCache->ZevUpdateRewardItem(r); });
    FromBytes<ZevBoxRewardItem, void>(cls, "limitWuJiangUpdateRewardItem",
                                      [](S& s, const Ref<ZevBoxRewardItem>& r)
                                      { s.limitWuJiangCache->ZevUpdateRewardItem(r); });
    FromBytes<ZevBoxRewardItem, void>(cls, "bigMillionaireUpdateRewardItem",
                                      [](S& s, const Ref<ZevBoxRewardItem>& r)
                                      { s.bigMillionaireCache->ZevUpdateRewardItem(r); });
}
} // namespace

// The one function here visible outside the file. The two binders it calls register no name in
// common, so neither depends on the other having run first.
void BindModeCacheAccessors(AdapterClass& cls)
{
    BindChallenges(cls);
    BindEvents(cls);
}
} // namespace zev::Client::Library
