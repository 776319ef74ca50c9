#pragma once

#include "city/frame/base_zev_ui_manager.h"
#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"

#include <cstdint>

namespace zev
{
class HorseTalentCustomWindow;
class UIPageTable;
class ZevHorsePackageList;
class ZevReceivedItemScrollList;
struct PackageWindowState;
struct ZevHorsePackageItem;
namespace ui
{
class Toggle;
} // namespace ui
struct ZevPackageItemInfo;
struct ZevRewardItem;

/// The inventory screen ("ui_win_package"): the pages of what the player holds, the detail panel of the
/// selected item, and use, batch use, choose-reward boxes and selling. Its shared state is the record the
/// request replies work on; the screen's own steps decide what to send and when.
class packageZevUIManager final : public BaseZevUIManager
{
public:
    enum class ETABTYPE : int32_t
    {
        ALL = 0,
        WUPIN = 1,
        XIAOHAOPIN = 2,
        CAILIAO = 3,
        JIANGHUN = 4,
        JIANGLING = 5,
        Horse = 6,
        horseSoul = 7,
    };

    static constexpr int32_t PRICE_JIANGHUN = 10000;
    static constexpr int32_t PACKAGE_PAGENUM = 20;
    static constexpr int32_t PACKAGE_ROWNUM = 5;

    packageZevUIManager();

    Ref<PackageWindowState> state;
    ETABTYPE currentType = ETABTYPE::ALL;
    Action backAction;
    Handle<UIPageTable> pageTable;
    Handle<ui::Toggle> greenHorseToggle;
    Handle<ui::Toggle> blueHorseToggle;
    Handle<ui::Toggle> purpleHorseToggle;
    Handle<GameObject> chooseDecompose; ///< the batch-decompose panel
    Handle<GameObject> sureDecompose;   ///< the decomposition preview panel
    Handle<GameObject> horseTalentPanel;
    Handle<HorseTalentCustomWindow> horseTalentCustomWindow;
    Handle<ZevHorsePackageList> horsePackageContentList;
    Handle<ZevReceivedItemScrollList> horseRewardList; ///< the decomposition preview
    bool initedHorse = false;
    bool isInReceiveHorseTalent = false;

    /// The templates the screen's lists and popups instantiate, cached when it opens.
    static constexpr const char* CachedTemplates[] = {"ui_win_package_content", "ui_win_receiveditemview",
                                                      "ui_item_receiveditem", "ui_item_horsepackage",
                                                      "ui_item_packageChooseItem"};

    /// Takes the screen's parts from the template's object list: 0 the item grid, 1 the detail panel, 2 the
    /// sell panel, 17 the batch-use panel (more than 17 objects), and with more than 18 the horse grid, the
    /// preview list, the preview and batch panels, the three grade toggles, the choose panel and its list and
    /// the talent panel (18 to 27); page table 0 is the tabs.
    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    /// Shows the city behind the screen.
    void ZevDoShow3D() override;
    void ZevDoShowUI() override;

    /// The page of a tab index: 2–6 the item pages, 7 horses, 8 horse pieces, anything else everything.
    [[nodiscard]] static ETABTYPE TabOf(int32_t index);
    void ZevOnPageChanged(int32_t index);
    void OnItemZevClick(const Ref<ZevPackageItemInfo>& item);
    void ZevOnChooseItemClick(const Ref<ZevRewardItem>& item);

    void OnUseBtnZevClick(const Variant& sender);
    void OnBatchUseBtnZevClick(const Variant& sender);
    void OnconfirmBatchUseZevClick(const Variant& sender);
    void OnSureChooseRewardZevClick(const Variant& sender);
    void OnCloseChooseRewardZevClick(const Variant& sender);
    void OnSellBtnZevClick(const Variant& sender);
    void OnconfirmSellZevClick(const Variant& sender);
    void OnsellDetailCloseZevClick(const Variant& sender);
    void OnuseDetailCloseZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);

    // The horse page.
    /// Opens the horse page through its tab.
    void ZevClickHorsePage();
    /// The horses and pieces held, fetched once per screen ("checkHorse").
    void ZevGetHorseInfo();
    void OnHorseItemZevClick(const Ref<ZevHorsePackageItem>& item);
    void ResetToggle();
    void OncompoundZevClick(const Variant& sender);
    void OndecomposeZevClick(const Variant& sender);
    void OnSureDecomposeBtnZevClick(const Variant& sender);
    void OnCloseDecomposeBtnZevClick(const Variant& sender);
    void OnBatchDecomposeZevClick(const Variant& sender);
    void OnCloseChooseBtnZevClick(const Variant& sender);
    void OnSureBatchDecomposeZevClick(const Variant& sender);
    void OnReceiveHorseTalentBtnZevClick(const Variant& sender);
    void OnCloseHorseTalentBtnZevClick(const Variant& sender);
    void OnSureDecomposeZevClick();
    /// The grades the batch decomposition asks for: 2, 3, 4 for the toggles on that have candidates (horses
    /// neither awakened nor trained, at level 1).
    [[nodiscard]] List<int32_t> BatchHorseTypes() const;

    /// A copy of the choices with every count multiplied by `count` (saturating).
    [[nodiscard]] static List<Ref<ZevRewardItem>> ZevConvertRewardList(const List<Ref<ZevRewardItem>>& list,
                                                                       int32_t count);
    /// A fight-soul box for a single use: "box_fightsoul…" but not an experience box.
    [[nodiscard]] static bool IsFightSoulBox(const Text& itemId);

private:
    void BindTemplate();
    [[nodiscard]] int32_t FightSoulLimit() const;
    [[nodiscard]] int32_t FightSoulHeld() const;
    void ShowChoices(const List<Ref<ZevRewardItem>>& choices, bool isBatch);
    void ZevBatchUse();
    void ZevSendBatchUseMsg();
    void SendBatch(int32_t count);
    void ShowDecomposePreview();
};
} // namespace zev
