// Cache accessors for scripts: the campaign, conquest, generals, inventory, shops, forge and guild techs.
#include "gamedata/state/campaign_caches.h"
#include "gamedata/state/event_caches.h"
#include "gamedata/state/zev_wu_jiang_cache.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/shop.h"
#include "scripting/http_adapter_bindings.h"
#include "scripting/script_cache_accessor_adapter.h"

namespace zev::Client::Library
{
namespace
{
using namespace accessors;
using S = PlayerState;

// Binds the script names that work on pveCache and conquerCache. Finds and getters take the same
// way through UpdateCaches as the updates do. The lambdas use both caches without a check, so the
// state must hold them whenever a script calls.
void BindCampaign(AdapterClass& cls)
{
    // Direct's template arguments are the result type first, then the script's arguments without
    // the state. They have to be spelled out, since Direct does not deduce them from the lambda.
    // The lambda must capture nothing and return exactly the result type, or it does not convert
    // to the function pointer that Direct takes.
    Direct<Ref<ZevDaGuanDetail>, int32_t>(cls, "findDaGuanDetail",
                                          [](S& s, int32_t id) { return s.pveCache->ZevFindDaGuanDetail(id); });
    Direct<Ref<ZevPveChapterRewardResp>, int32_t>(
        cls, "findPveChapterReward", [](S& s, int32_t id) { return s.pveCache->ZevFindPveChapterReward(id); });
    Direct<std::vector<Ref<ZevDaGuanIndex>>>(cls, "getDaGuanIndex", [](S& s) { return s.pveCache->DaGuans(); });
    Direct<Ref<ZevXiaoGuan>, int32_t, int32_t>(
        cls, "getXiaoGuan", [](S& s, int32_t d, int32_t x) { return s.pveCache->ZevGetXiaoGuan(d, x); });
    // With void as the second template argument the script gets nothing back. The next accessor
    // decodes the same ZevDaGuanInfo but calls another cache operation and returns its result, so
    // the bytes alone do not tell the two apart.
    FromBytes<ZevDaGuanInfo, void>(cls, "updateDaGuanIndex",
                                   [](S& s, const Ref<ZevDaGuanInfo>& r) { s.pveCache->ZevUpdateDaGuanIndex(r); });
    FromBytes<ZevDaGuanInfo, Ref<ZevDaGuanInfo>>(cls, "updateDaGuanDetailInfo",
                                                 [](S& s, const Ref<ZevDaGuanInfo>& r)
                                                 { return s.pveCache->ZevUpdateDaGuanDetailInfo(r); });
    FromBytes<ZevDaGuanDetail, Ref<ZevDaGuanDetail>>(cls, "updateDaGuanDetail",
                                                     [](S& s, const Ref<ZevDaGuanDetail>& r)
                                                     { return s.pveCache->ZevUpdateDaGuanDetail(r); });
    // The script passes a list of byte arrays, one for each record. If the third of three does not
    // decode, the first two are not merged either, because the lambda runs only once the whole
    // list is decoded.
    FromByteList<ZevDaGuanDetail, void>(cls, "updateDaGuanDetails",
                                        [](S& s, const List<Ref<ZevDaGuanDetail>>& r)
                                        { s.pveCache->UpdateDaGuanDetails(r); });
    FromBytes<ZevPveChapterRewardResp, Ref<ZevPveChapterRewardResp>>(cls, "updatePveChapterReward",
                                                                     [](S& s, const Ref<ZevPveChapterRewardResp>& r)
                                                                     { return s.pveCache->UpdatePveChapterReward(r); });
    FromByteList<ZevPveChapterRewardResp, void>(cls, "updatePveChapterRewards",
                                                [](S& s, const List<Ref<ZevPveChapterRewardResp>>& r)
                                                { s.pveCache->UpdatePveChapterRewards(r); });
    // Unlike the updates above, this one takes a record that the script already holds, so nothing
    // is decoded and no decoding error can arise.
    Direct<Ref<ZevXiaoGuan>, const Ref<ZevXiaoGuan>&>(
        cls, "updateXiaoGuan", [](S& s, const Ref<ZevXiaoGuan>& r) { return s.pveCache->ZevUpdateXiaoGuan(r); });
    Direct<void>(cls, "pveCacheClear", [](S& s) { s.pveCache->ZevClear(); });
    // Returns the Ref that the state holds, not a copy of the cache. pveCacheClear above likewise
    // calls ZevClear on that object and does not put a new one in its place.
    Direct<Ref<ZevPVECache>>(cls, "getPVECache", [](S& s) { return s.pveCache; });
    // This and the next getter read a field of conquerCache as it stands at the call; neither
    // fills it.
    Direct<Ref<ZevConquerConfigInfo>>(cls, "getConquerConfigInfo",
                                      [](S& s) { return s.conquerCache->conquerConfigInfo; });
    Direct<Ref<ZevZlzyAttribute>>(cls, "getZlzyAttribute", [](S& s) { return s.conquerCache->zlzyAttribute; });
}

// Binds the names that work on wuJCache, which holds far more than generals: items, shops, forge
// and guild techs go through it too. The form differs from name to name, even between a single
// update and its list, so check whether an accessor takes bytes or records before changing a
// script's call.
void BindGenerals(AdapterClass& cls)
{
    using YaoShuis = List<Ref<ZevYaoShuiItem>>;
    Direct<void>(cls, "wuJiangCacheClear", [](S& s) { s.wuJCache->ZevClear(); });
    // The reference is to a copy that the wrapper holds for the length of the call. A lambda may
    // pass it on, but must not keep its address.
    Direct<Ref<WuJiangBase>, const Text&>(cls, "findWuJiangInfo",
                                          [](S& s, const Text& n) { return s.wuJCache->ZevFindWuJiangInfo(n); });
    // A null record is answered with null here and never reaches the cache. The conditional still
    // has the type Ref<WuJiangBase>, as the result type demands.
    Direct<Ref<WuJiangBase>, const Ref<WuJiangBase>&>(cls, "updateWuJiangInfo",
                                                      [](S& s, const Ref<WuJiangBase>& r)
                                                      { return r ? s.wuJCache->ZevUpdateWuJiangInfo(r) : nullptr; });
    // Takes and returns whole lists of records; what the script gets back is the cache's own
    // answer, which need not be the list it passed in.
    Direct<List<Ref<WuJiangBase>>, const List<Ref<WuJiangBase>>&>(
        cls, "updateWuJiangs", [](S& s, const List<Ref<WuJiangBase>>& r) { return s.wuJCache->ZevUpdateWuJiangs(r); });
    Direct<Ref<ZevWuJiang>, const Text&>(cls, "findWuJiangDetail",
                                         [](S& s, const Text& n) { return s.wuJCache->ZevFindWuJiangDetail(n); });
    Direct<Ref<ZevWuJiang>, const Ref<ZevWuJiang>&>(cls, "updateWuJiangDetail",
                                                    [](S& s, const Ref<ZevWuJiang>& r)
                                                    { return s.wuJCache->ZevUpdateWuJiangDetail(r); });
    Direct<void, const List<Ref<ZevWuJiang>>&>(cls, "updateWuJiangDetails",
                                               [](S& s, const List<Ref<ZevWuJiang>>& r)
                                               { s.wuJCache->ZevUpdateWuJiangDetails(r); });
    // Changes one number by the general's name, so a script needs neither a record nor bytes for
    // it.
    Direct<void, const Text&, int32_t>(
        cls, "updateWuJiangKillNum", [](S& s, const Text& n, int32_t k) { s.wuJCache->ZevUpdateWuJiangKillNum(n, k); });
    Direct<Ref<ZevLieZhuanItem>, const Text&>(cls, "findLieZhuanItem",
                                              [](S& s, const Text& n) { return s.wuJCache->ZevFindLieZhuanItem(n); });
    // The string is the name that scripts call, so its prefix and capital letter are part of the
    // interface, although the list form below is spelled updateLieZhuanItems. Changing it to match
    // would break the scripts that use it.
    Direct<Ref<ZevLieZhuanItem>, const Ref<ZevLieZhuanItem>&>(cls, "ZevUpdateLieZhuanItem",
                                                              [](S& s, const Ref<ZevLieZhuanItem>& r)
                                                              { return s.wuJCache->ZevUpdateLieZhuanItem(r); });
    Direct<void, const List<Ref<ZevLieZhuanItem>>&>(cls, "updateLieZhuanItems",
                                                    [](S& s, const List<Ref<ZevLieZhuanItem>>& r)
                                                    { s.wuJCache->ZevUpdateLieZhuanItems(r); });
    Direct<Ref<ZevLieZhuanXiaoGuan>, const Ref<ZevLieZhuanXiaoGuan>&>(
        cls, "ZevUpdateLieZhuanXiaoGuan",
        [](S& s, const Ref<ZevLieZhuanXiaoGuan>& r) { return s.wuJCache->ZevUpdateLieZhuanXiaoGuan(r); });
    Direct<Ref<ActivityItem>, const Text&>(cls, "findActivityItem",
                                           [](S& s, const Text& n) { return s.wuJCache->FindActivityItem(n); });
    // The single item crosses as a record, while updateActivityItems below wants a list of byte
    // arrays. A script cannot pass the same kind of value to both.
    Direct<Ref<ActivityItem>, const Ref<ActivityItem>&>(
        cls, "updateActivityItem", [](S& s, const Ref<ActivityItem>& r) { return s.wuJCache->UpdateActivityItem(r); });
    FromByteList<ActivityItem, void>(
        cls, "updateActivityItems", [](S& s, const List<Ref<ActivityItem>>& r) { s.wuJCache->UpdateActivityItems(r); });
    Direct<Ref<ActivityXiaoGuan>, const Text&, int32_t>(cls, "findActivityXiaoGuan",
                                                        [](S& s, const Text& n, int32_t x)
                                                        { return s.wuJCache->FindActivityXiaoGuan(n, x); });
    // Takes the same arguments as findActivityXiaoGuan and differs only in the lookup that the
    // cache makes.
    Direct<Ref<ActivityXiaoGuan>, const Text&, int32_t>(cls, "findLastActivityXiaoguan",
                                                        [](S& s, const Text& n, int32_t x)
                                                        { return s.wuJCache->FindLastActivityXiaoguan(n, x); });
    FromBytes<ActivityXiaoGuan, Ref<ActivityXiaoGuan>>(cls, "updateActivityXiaoGuan",
                                                       [](S& s, const Ref<ActivityXiaoGuan>& r)
                                                       { return s.wuJCache->UpdateActivityXiaoGuan(r); });
    // Bytes replace or merge the formation as the cache decides; UpdateFormationBoss below changes
    // only the boss of the formation that is already there.
    FromBytes<ZevFormation, Ref<ZevFormation>>(
        cls, "updateFormation", [](S& s, const Ref<ZevFormation>& r) { return s.wuJCache->ZevUpdateFormation(r); });
    Direct<void, const Text&>(cls, "UpdateFormationBoss",
                              [](S& s, const Text& boss)
                              {
                                  // Without a formation the call does nothing and raises nothing.
                                  // With one, bossID is changed in place, so whoever shares this
                                  // formation object sees the new boss as well.
                                  if (s.wuJCache->formation)
                                      s.wuJCache->formation->bossID = boss;
                              });
    FromBytes<ZevYaoShuiItem, Ref<ZevYaoShuiItem>>(
        cls, "updateYaoShui", [](S& s, const Ref<ZevYaoShuiItem>& r) { return s.wuJCache->ZevUpdateYaoShui(r); });
    // YaoShuis serves twice, as the list that the lambda receives and as the result type, so the
    // script gets a list of records back for its list of byte arrays.
    FromByteList<ZevYaoShuiItem, YaoShuis>(cls, "updateYaoShuis",
                                           [](S& s, const YaoShuis& r) { return s.wuJCache->ZevUpdateYaoShuis(r); });
    // Decodes the same record type as updateYaoShuis; only the cache operation separates the two,
    // so swapping the names would raise no error and merge the items by the wrong rule.
    FromByteList<ZevYaoShuiItem, YaoShuis>(cls, "updateWuJiangKillItems",
                                           [](S& s, const YaoShuis& r)
                                           { return s.wuJCache->ZevUpdateWuJiangKillItems(r); });
    Direct<Ref<ZevPackageItemInfo>, const Text&>(cls, "findPackageItem",
                                                 [](S& s, const Text& n) { return s.wuJCache->ZevFindPackageItem(n); });
    FromBytes<ZevPackageItemInfo, Ref<ZevPackageItemInfo>>(cls, "updatePackageItem",
                                                           [](S& s, const Ref<ZevPackageItemInfo>& r)
                                                           { return s.wuJCache->ZevUpdatePackageItem(r); });
    // Ends in the same ZevUpdatePackageItem as updatePackageItem above. That one decodes bytes,
    // this one takes a finished record, so a change to the cache operation reaches both.
    Direct<Ref<ZevPackageItemInfo>, const Ref<ZevPackageItemInfo>&>(cls, "updatePackageSingleItem",
                                                                    [](S& s, const Ref<ZevPackageItemInfo>& r)
                                                                    { return s.wuJCache->ZevUpdatePackageItem(r); });
    // The list form of the package update takes records, not byte arrays, unlike most of the list
    // updates here.
    Direct<List<Ref<ZevPackageItemInfo>>, const List<Ref<ZevPackageItemInfo>>&>(
        cls, "updatePackageItems",
        [](S& s, const List<Ref<ZevPackageItemInfo>>& r) { return s.wuJCache->ZevUpdatePackageItems(r); });
    FromBytes<StoreResp, Ref<StoreResp>>(
        cls, "updateStoreResp", [](S& s, const Ref<StoreResp>& r) { return s.wuJCache->ZevUpdateStoreResp(r); });
    FromBytes<StoreItem, Ref<StoreItem>>(
        cls, "updateStoreItem", [](S& s, const Ref<StoreItem>& r) { return s.wuJCache->ZevUpdateStoreItem(r); });
    // Each byte array is decoded as one StoreRefreshItem, in the order of the script's list. An
    // empty list still reaches the cache, as a list without elements.
    FromByteList<StoreRefreshItem, void>(cls, "updateStoreRefreshItems",
                                         [](S& s, const List<Ref<StoreRefreshItem>>& r)
                                         { s.wuJCache->ZevUpdateStoreRefreshItems(r); });
    // The forge's answer and the single weapon below are separate record types with separate cache
    // operations, and neither returns anything to the script.
    FromBytes<ExclusiveForgeResp, void>(cls, "updateExclusiveForgeInfo",
                                        [](S& s, const Ref<ExclusiveForgeResp>& r)
                                        { s.wuJCache->ZevUpdateExclusiveForgeInfo(r); });
    FromBytes<ExclusiveWeapon, void>(cls, "updateExclusiveWeapon",
                                     [](S& s, const Ref<ExclusiveWeapon>& r)
                                     { s.wuJCache->ZevUpdateExclusiveWeapon(r); });
    FromBytes<LegionTechInfo, void>(cls, "updateLegionTechInfo",
                                    [](S& s, const Ref<LegionTechInfo>& r) { s.wuJCache->ZevupdateLegionTechInfo(r); });
    // The same script name as the accessor above, bound a second time with three plain values in
    // place of bytes. In C++ the argument count picks the other overload of
    // ZevupdateLegionTechInfo. Both bindings are in use under one name, so renaming one of them
    // splits the interface.
    Direct<void, const Text&, int32_t, double>(cls, "updateLegionTechInfo",
                                               [](S& s, const Text& t, int32_t l, double v)
                                               { s.wuJCache->ZevupdateLegionTechInfo(t, l, v); });
    // The list form exists for bytes only; there is no counterpart for lists of plain values.
    FromByteList<LegionTechInfo, void>(cls, "updateLegionTechInfos",
                                       [](S& s, const List<Ref<LegionTechInfo>>& r)
                                       { s.wuJCache->ZevupdateLegionTechInfos(r); });
}
} // namespace

// Adds both groups to the adapter class. No script name occurs in both, so the order of the two
// calls does not matter. A new accessor belongs with the cache it touches: pveCache and
// conquerCache in the first group, wuJCache in the second.
void BindCacheAccessors(AdapterClass& cls)
{
    BindCampaign(cls);
    BindGenerals(cls);
}
} // namespace zev::Client::Library
