#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "gamedata/state/cache_merge.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zev
{
struct ActivityItem;
struct ActivityPveInitResp;
struct ActivityXiaoGuan;
struct ExclusiveForgeResp;
struct ExclusiveWeapon;
struct LegionTechInfo;
struct PrestigeInfo; // the prestige record of the social replies; held only
struct StoreItem;
struct StoreRefreshItem;
struct StoreResp;
struct WuJiangBase;
struct ZevFormation;
struct ZevLieZhuanItem;
struct ZevLieZhuanXiaoGuan;
struct ZevPackageItemInfo;
struct ZevWuJiang;
struct ZevYaoShuiItem;
class WuJiangStateSource;

/// The general cache: the player's generals and their details, biographies, activity stages, the main
/// formation, potions, inventory, shops, the exclusive forge, legion techs and prestige. The player state
/// makes it once and never replaces it; main thread only.
class ZevWuJiangCache final
{
public:
    ZevWuJiangCache();

    List<Ref<WuJiangBase>> wuJiangs = List<Ref<WuJiangBase>>::New(); ///< server order, or the last ZevSort's
    RecordMap<ZevLieZhuanItem> liezhuanItems;                        ///< by `wuJiang`
    RecordMap<ActivityItem> activityItems;                           ///< by `wuJiang`
    RecordMap<ZevWuJiang> wuJiangDetails;                            ///< by `name`
    Ref<ZevFormation> formation;                                     ///< made empty; replies are copied into it
    List<Ref<ZevYaoShuiItem>> yaoshuis = List<Ref<ZevYaoShuiItem>>::New();
    List<Ref<ZevYaoShuiItem>> wuJiangKillItems = List<Ref<ZevYaoShuiItem>>::New();
    List<Ref<ZevPackageItemInfo>> packageItems = List<Ref<ZevPackageItemInfo>>::New();
    List<Ref<StoreResp>> storeResps = List<Ref<StoreResp>>::New();
    List<Ref<StoreRefreshItem>> storeRefreshItems; ///< absent until the first main data; replaced whole
    Ref<ExclusiveForgeResp> exclusiveForgeInfo;    ///< made empty; replaced whole by a forge reply
    List<Ref<LegionTechInfo>> legionInfos = List<Ref<LegionTechInfo>>::New();
    Ref<ActivityPveInitResp> activityPveInitResp;
    RecordMap<WuJiangBase> wuJiangDict; ///< the index over wuJiangs: the same objects, the first of a name
    Ref<PrestigeInfo> prestigeInfo;
    /// What ZevSort ranks fight by (the facade's); without one, the server's base fight.
    const WuJiangStateSource* fightSource = nullptr;

    // Generals.
    [[nodiscard]] Ref<WuJiangBase> ZevFindWuJiangInfo(const Text& name) const;
    /// Every general for which `cond` answers true, in list order; every general without `cond`.
    [[nodiscard]] List<Ref<WuJiangBase>>
    ZevFindWuJiangs(const std::function<bool(const Ref<WuJiangBase>&)>& cond) const;
    Ref<WuJiangBase> ZevDoUpdateWuJiangInfo(const Ref<WuJiangBase>& info);
    Ref<WuJiangBase> ZevUpdateWuJiangInfo(const Ref<WuJiangBase>& info) { return ZevDoUpdateWuJiangInfo(info); }
    const List<Ref<WuJiangBase>>& ZevUpdateWuJiangs(const List<Ref<WuJiangBase>>& infos);
    /// Refreshes (or creates, as an owned general) the summary, then merges the detail; answers the cached detail.
    Ref<ZevWuJiang> ZevdoUpdateWuJiangDetail(const Ref<ZevWuJiang>& detail);
    Ref<ZevWuJiang> ZevUpdateWuJiangDetail(const Ref<ZevWuJiang>& detail) { return ZevdoUpdateWuJiangDetail(detail); }
    void ZevUpdateWuJiangDetails(const List<Ref<ZevWuJiang>>& details);
    [[nodiscard]] Ref<ZevWuJiang> ZevFindWuJiangDetail(const Text& name) const;
    void ZevUpdateWuJiangKillNum(const Text& wuJiangName, int32_t killNum);
    /// Formation generals first by slot (when `battledFirst`), then owned ones, higher shown fight (`Fight`,
    /// computed once per general), higher star.
    void ZevSort(bool battledFirst);

    // Biographies.
    Ref<ZevLieZhuanItem> ZevUpdateLieZhuanItem(const Ref<ZevLieZhuanItem>& item);
    void ZevUpdateLieZhuanItems(const List<Ref<ZevLieZhuanItem>>& items);
    [[nodiscard]] Ref<ZevLieZhuanItem> ZevFindLieZhuanItem(const Text& name) const;
    [[nodiscard]] Ref<ZevLieZhuanXiaoGuan> ZevFindLieZhuanXiaoGuan(const Text& name, int32_t xiaoGuanId) const;
    Ref<ZevLieZhuanXiaoGuan> ZevUpdateLieZhuanXiaoGuan(const Ref<ZevLieZhuanXiaoGuan>& xiaoGuan);

    // Activity stages.
    Ref<ActivityItem> UpdateActivityItem(const Ref<ActivityItem>& item);
    void UpdateActivityItems(const List<Ref<ActivityItem>>& items);
    [[nodiscard]] Ref<ActivityItem> FindActivityItem(const Text& name) const;
    [[nodiscard]] Ref<ActivityXiaoGuan> FindActivityXiaoGuan(const Text& name, int32_t xiaoGuanId) const;
    Ref<ActivityXiaoGuan> UpdateActivityXiaoGuan(const Ref<ActivityXiaoGuan>& xiaoGuan);
    [[nodiscard]] Ref<ActivityXiaoGuan> FindLastActivityXiaoguan(const Text& name, int32_t xiaoGuanId) const;

    // Formation, potions, kill items.
    const Ref<ZevFormation>& ZevUpdateFormation(const Ref<ZevFormation>& battleFormation);
    [[nodiscard]] Ref<ZevYaoShuiItem> ZevFindYaoShui(int32_t id) const;
    Ref<ZevYaoShuiItem> ZevUpdateYaoShui(const Ref<ZevYaoShuiItem>& yaoShui);
    const List<Ref<ZevYaoShuiItem>>& ZevUpdateYaoShuis(const List<Ref<ZevYaoShuiItem>>& vals);
    /// Takes the given list object itself unless it is absent or empty.
    const List<Ref<ZevYaoShuiItem>>& ZevUpdateWuJiangKillItems(const List<Ref<ZevYaoShuiItem>>& vals);

    // Inventory. Look-ups by name read an index that the updates below keep. A change made to the list directly
    // is noticed by the list object and its count (a new list, a stack added or taken); an exchange that keeps
    // the count between two look-ups is not: change the bag through the updates.
    /// The first stack of that name in list order; null when the bag holds none.
    [[nodiscard]] Ref<ZevPackageItemInfo> ZevFindPackageItem(const Text& itemName) const;
    /// A count of 0 or less removes the item of that id and answers null.
    Ref<ZevPackageItemInfo> ZevUpdatePackageItem(const Ref<ZevPackageItemInfo>& item);
    const List<Ref<ZevPackageItemInfo>>& ZevUpdatePackageItems(const List<Ref<ZevPackageItemInfo>>& infos);

    // Shops.
    Ref<StoreResp> ZevUpdateStoreResp(const Ref<StoreResp>& val);
    /// Null, logged, when the good's shop is not cached: the good is dropped.
    Ref<StoreItem> ZevUpdateStoreItem(const Ref<StoreItem>& item);
    void ZevUpdateStoreRefreshItems(const List<Ref<StoreRefreshItem>>& items);

    // Exclusive forge.
    void ZevUpdateExclusiveForgeInfo(const Ref<ExclusiveForgeResp>& info);
    void ZevUpdateExclusiveWeapon(const Ref<ExclusiveWeapon>& weapon);

    // Legion techs.
    [[nodiscard]] const List<Ref<LegionTechInfo>>& ZevcheckLegionTechInfoList() const { return legionInfos; }
    [[nodiscard]] std::vector<Ref<LegionTechInfo>> ZevcheckLegionTechInfo() const;
    [[nodiscard]] Ref<LegionTechInfo> ZevfindLegionTechInfo(const Text& type) const;
    void ZevupdateLegionTechInfo(const Ref<LegionTechInfo>& info);
    void ZevupdateLegionTechInfo(const Text& type, int32_t level, double addVal);
    void ZevupdateLegionTechInfos(const List<Ref<LegionTechInfo>>& infos);

    /// Empties the player's collections; the formation's name, strategist skills and boss, the forge's limits,
    /// the shop refresh times, the activity-PVE reply and prestige remain.
    void ZevClear();

    /// What ZevClear leaves, moved out so that another account starts without it.
    struct Kept
    {
        Ref<ZevFormation> formation; // name, strategist skills and boss
        Ref<ExclusiveForgeResp> exclusiveForgeInfo;
        List<Ref<StoreRefreshItem>> storeRefreshItems;
        Ref<ActivityPveInitResp> activityPveInitResp;
        Ref<PrestigeInfo> prestigeInfo;
    };
    /// Moves out what ZevClear leaves; those fields return to their starting state (the formation object
    /// stays the cache's own).
    [[nodiscard]] Kept TakeKept();
    void RestoreKept(Kept kept);

private:
    // The first stack of each name in `packageItems`, valid while the list object and its count are the ones
    // it was built over.
    struct BagIndex
    {
        std::unordered_map<Text, Ref<ZevPackageItemInfo>> byName;
        const void* list = nullptr;
        std::size_t count = 0;
    };
    const BagIndex& CurrentBagIndex() const;
    void RebuildBagIndex() const;
    void AddToBag(const Ref<ZevPackageItemInfo>& item);
    void RemoveFromBag(const Text& itemName);

    mutable BagIndex bagIndex;
};

/// The forge's weapon order: an exchange sort by state, quenching experience deciding among the unforged.
void ZevSortExclusiveWeapon(List<Ref<ExclusiveWeapon>>& weapons);
} // namespace zev
