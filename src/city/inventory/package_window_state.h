#pragma once

#include "city/inventory/package_records.h"
#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"

#include <cstdint>
#include <functional>

namespace zev
{
class GameObject;
class PackageChooseRewardList;
class ZevPackageContentList;
class ZevPackageLeftInfoProp;
class ZevPackageSellDetailProp;
class ZevPackageUseDetailProp;
class ZevHorsePackageList;
struct ZevHorseBase;
struct ZevHorseSoul;
struct ZevHorseTalentCustom;
struct ZevPackageItemInfo;
struct ZevPackagePlayerItems;
struct ZevRewardItem;

/// The inventory window's state that its request replies read and change: the whole inventory, the page,
/// the current item and horse-bag entry, the horse page's lists and the panels. The inventory screen holds
/// it (by Ref: replies arrive later and keep it only weakly); every panel may be absent. Main thread only.
struct PackageWindowState final
{
    static constexpr int32_t HorsePage = 7;

    Handle<GameObject> window; ///< the parent of the received-items popup
    int32_t pageIndex = 0;
    Ref<ZevPackagePlayerItems> all;
    List<Ref<ZevPackageItemInfo>> pageItems = List<Ref<ZevPackageItemInfo>>::New();
    Ref<ZevPackageItemInfo> currentItem;
    Handle<GameObject> receivedView; ///< the received-items popup, kept for reuse
    List<Text> allWuJiangNames = List<Text>::New();

    List<Ref<ZevHorseBase>> horses = List<Ref<ZevHorseBase>>::New();
    List<Ref<ZevHorseSoul>> horseSouls = List<Ref<ZevHorseSoul>>::New();
    List<Ref<ZevHorsePackageItem>> horseEntries = List<Ref<ZevHorsePackageItem>>::New();
    Ref<ZevHorsePackageItem> currentHorse;

    bool isBatchChoose = false; ///< the reward choice belongs to a batch use
    Ref<ZevRewardItem> chosenReward;
    List<Ref<ZevRewardItem>> previewEntries = List<Ref<ZevRewardItem>>::New(); ///< the decomposition preview

    Handle<ZevPackageContentList> grid;
    Handle<ZevHorsePackageList> horseGrid;
    Handle<ZevPackageLeftInfoProp> leftInfo;
    Handle<ZevPackageSellDetailProp> sellDetail;
    Handle<ZevPackageUseDetailProp> useDetail;
    Handle<PackageChooseRewardList> chooseList;
    Handle<GameObject> choosePanel;

    /// The screen's parts that live elsewhere: the talent choice window, the preview list, the colour
    /// toggles and the window's hint dots. Empty ones do nothing.
    std::function<void(const Ref<ZevHorseTalentCustom>& talent, bool isReceived)> showHorseTalent;
    std::function<void(const List<Ref<ZevRewardItem>>& entries)> showPreview;
    std::function<void()> resetToggles;
    std::function<void()> refreshHints;

    /// The items of a page by the page's kind filter, sorted by kind, colour grade and count.
    [[nodiscard]] static List<Ref<ZevPackageItemInfo>> PageItems(const Ref<ZevPackagePlayerItems>& all,
                                                                 int32_t pageIndex);
    /// The horse page's entries: pieces, then horses, each sorted by level, completeness, star and count.
    [[nodiscard]] static List<Ref<ZevHorsePackageItem>> HorseEntries(const List<Ref<ZevHorseSoul>>& souls,
                                                                     const List<Ref<ZevHorseBase>>& horses);

    /// Rebuilds the page, binds the detail panel to the current item (the page's first when `forceFirst` or
    /// when there is none) and hides the sell and batch-use panels.
    void ZevinitInfo(bool forceFirst);
    /// A fresh whole inventory from the facade, the page rebuilt, the hint dots refreshed.
    void ZevUpdateAllList();
    /// Re-reads the current item from the caches; a gone item leaves the lists and the page's first (or none)
    /// becomes current.
    void ZevUpdateCurrentItem();
    /// On the horse page: the entries rebuilt, shown in the horse grid in place of the item grid, and the first
    /// selected.
    void ZevUpdateHorseValue();
    /// Binds the detail panel to the current item and marks its grid cell.
    void BindCurrent();
    void HideCounters();
};
} // namespace zev
