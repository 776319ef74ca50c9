#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/ui/color.h"
#include "generals/cards/wujiang_detail_ui_base.h"
#include "generals/equipment/horse_rules.h"
#include "ui/widgets_fwd.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace zev
{
class HorseTalentInitProp;
class HorseTalentRefreshItem;
class OnClickWrapper;
class SkeletonPlayer;
class UI3DFX;
class UIPageTable;
class ZevHorseFodderList;
class ZevHorseList;
struct ZevFodder;
struct ZevHorseConciseResp;
struct ZevHorseDetailPB;
struct ZevHorseTalentRefreshResp;
struct ZevInitHorseResp;
struct ZevPackageItemInfo;
/// The horse page of the general detail: the general's mount with its attributes, aptitudes, grade, break
/// stars and talents; the stall (compare, equip, unload, swap), fodder and break-up, and refining with its
/// quick loop. States: 0 own horse, 1 stall, 2 fodder, 3 refining, 4 break-up, 5 talents.
class HorseZevUIManager final : public WuJiangDetailUIBase<HorseZevUIManager>
{
public:
    static constexpr const char* TemplateName = "ui_win_Horse";
    using KeepObject = std::function<void(const Handle<GameObject>&)>;
    /// The spend report of a refine paid with gold: amount, reason, balance.
    using ConsumeReport = std::function<void(int32_t amount, const Text& reason, int32_t balance)>;

    /// Opens the page under parent (the kept object when alive) on the general, then hands the page object to
    /// keep.
    static void Show(const Handle<GameObject>& parent, const Handle<GameObject>& kept, const Ref<ZevWuJiang>& wuJ,
                     std::function<void()> update, KeepObject keep);
    using WuJiangDetailUIBase<HorseZevUIManager>::ChangeWuJiang;

    /// Set after horses moved between generals: the next load asks the server again.
    [[nodiscard]] static bool NeedUpdateHorse();
    static void SetNeedUpdateHorse(bool value);

    // State.
    int32_t curHorseStatus = 0;
    Ref<ZevInitHorseResp> horseResp;
    Ref<ZevHorseDetailPB> horseConciseDetail;
    bool isInHorseConcise = false;
    bool isInHorseTalentRefresh = false;
    /// The locked talent slots; the batch refresh window gets this same list and changes it.
    Ref<std::vector<int32_t>> selectedTalentIds = MakeRef<std::vector<int32_t>>();
    std::map<int32_t, List<Ref<ZevHorseItemVal>>> horsePackageCache;
    int32_t curTabIndex = 0;
    ui::Color starColor;
    Handle<GameObject> horseDesObj;
    ConsumeReport consumeReport;

    // Refining.
    std::function<void()> continueConsise;
    HorseConciseTargets current;
    bool currentIsAwake = false;
    bool isConsiseOver = false;
    int32_t consiseCount = 0;
    bool doConsise = false;

    // Widgets.
    Handle<ui::Label> horseNameL, horseLevelL, horseExpL, horseLifeL, horsePhyHurtL, horseMagHurtL, horseCritL,
        equipHorseBtnL, lifeAptitudeL, phyHurtAptitudeL, magHurtAptitudeL, critAptitudeL, conciseMoneyL,
        horseConciseNumL, horseQuality, horseQualityL, curHorseDesp, horsePos, beforeLevel, afterLevel, breakbeforeName,
        breakbeforelevel, breakbeforeQuality, breaktoName, breaktolevel, breaktoQuality, breakMatNeedName, breakMarNum,
        horseConciseL, horseConciseBtnL, bigStarLabel, bigBeforeStarLabel, bigToStarLabel;
    Handle<ui::Slider> horseExpSlider, horseLifeAptitudeSlider, horsePhyAptitudeSlider, horseMagAptitudeSlider,
        horseCritAptitudeSlider;
    Handle<ui::Sprite> horseIconSprite, horseFrameSprite, beforeIcon, afterIcon, breakbeforeFrame, breakbeforeIcon,
        breaktoFrame, breaktoIcon, breakmaticon, breakmatFrame;
    Handle<UI3DFX> HorsebreakupFx;
    Handle<SkeletonPlayer> horseFx;
    Handle<GameObject> talentBtn, horseConciseObj, moneyConciseObj, fodderScrollViewObj, horseScrollViewObj,
        horseStarRootObj, horseSliderPanel, horseTalentPanel, horseBreakup, horseShtretch, horseMain, horseStall,
        CurHorsePanel, eatHorsePanel, consicePanel, breakUpPanel, eatHorseBtn, consiceBtn, equipHorseBtn,
        changeHorseBtn, breakbeforeStarRoot, breaktoStarRoot, talentUnOpen, outHorseConciseBtns, inHorseConciseBtns,
        bigStarObj, bigBeforeStarObj, bigToStarObj;
    Handle<ui::Panel> talentPanel, fxTextPanel;
    Handle<UIPageTable> horsePage;
    std::vector<Handle<OnClickWrapper>> clicks; ///< relays 0 … 27
    Handle<ZevHorseList> horseList;
    Handle<ZevHorseFodderList> fodderList;

    void Awake() override;
    void Show(const Ref<ZevWuJiang>& wuJ, std::function<void()> update, int32_t subType) override;
    void ZevLoadValue() override { InitShow(); }
    void OnCloseBtnZevClick(const Variant& sender) override;

    // The page.
    void InitShow();
    void ZevUpdateValue();
    /// False (after its alert) while a refine result or a talent refresh waits for an answer.
    [[nodiscard]] bool ZevCheckHorseSaveStatus();
    void LoadCurHorseStatusPanel();
    void LoadHorse(bool refreshStatus, bool aniAptitude);
    void RestAttribute();
    void LoadBtnStatus();
    [[nodiscard]] static Text CaculateHorseQuality(const Ref<ZevHorseItemVal>& horse) { return HorseGrade(horse); }
    void ShowHorseBreakStar(const Handle<GameObject>& starRoot, const Handle<GameObject>& bigStar,
                            const Handle<ui::Label>& starLabel, int32_t breakLevel);
    [[nodiscard]] bool ShowHintHorse(const Variant& obj) const;
    /// The horse on show: the pending refine result, else the general's.
    [[nodiscard]] Ref<ZevHorseDetailPB> ShownHorse() const;
    [[nodiscard]] bool HasHorse() const;
    void ZevClearHorseTalentChooseStatus();

    void OnhorseBackZevClick() { OnCloseBtnZevClick(Variant()); }
    void OnHuntBtnZevClick();
    void OnHorsePacgkageBtnZevClick();
    void OnDropHorseBtnZevClick();
    void OnhorseQualityRuleZevClick();

    // The stall.
    void OnhorseHeadBtnZevClick();
    void CloseHorseStall();
    void loadHorseReplace();
    void OnPageChange(int32_t index);
    static void SortHorseList(List<Ref<ZevHorseBase>>& horses);
    void RefreshHorseStall();
    void OnHorseZevClick(const Ref<ZevHorseItemVal>& value);
    [[nodiscard]] bool canEquipHorse() const;
    [[nodiscard]] bool CanHorseChange() const;
    [[nodiscard]] bool canUnloadHorse() const;
    void OnEquiphorseBtnZevClick();
    void OnchangehorseBtnZevClick();
    /// The values the stall list shows (the tab on show).
    [[nodiscard]] const List<Ref<ZevHorseItemVal>>& StallData() const { return stallData; }

    // Fodder and break-up.
    void OneatHorseBtnZevClick();
    void loadHorseExpAdd();
    void OnFodderZevClick(const Ref<ZevFodder>& fodder);
    void OnLevelUpOnceZevClick() { HorseLevelUp(false); }
    void OneatfodderBtnZevClick() { HorseLevelUp(true); }
    void HorseLevelUp(bool islevelMax);
    void UpdateFodderValue() { ZevUpdateValue(); }
    void LoadHorseBreakupValue();
    void OnaddHorseMatBtnZevClick();
    void DropHorseFodder();
    void OnHorseBreakUpZevClick();
    void BindSuccessValue();
    void OnshadowSuccessZevClick();

    // Refining.
    void OnConicsesBtnZevClick();
    void LoadConciseBtnL(bool isConsise);
    void OnconciseBtnZevClick();
    void SingleConcise();
    void OnContinueConciseBtnZevClick();
    void OnCancelConciseBtnZevClick();
    void OnSaveConciseBtnZevClick();
    void ZevClearConciseArrtibute();
    void ZevBindConciseAttribute();
    void OnquickconciseBtnZevClick();
    /// The settings window's start: [count, life, phy, mag, crit, isAutoAwake].
    void BackQuickConsise(const List<Variant>& pars);
    void StartQuickConsise(int32_t count, HorseConciseTargets targets, bool isAutoAwake);
    void RestCurrentConcise(bool isAutoAwake);
    void AfterQuickConcise(const Ref<ZevHorseConciseResp>& resp);
    // Talents.
    int32_t goldRefreshCost = 0;
    int32_t goldLockCost = 0;
    Ref<ZevHorseTalentRefreshResp> horseTalentRefreshResp;
    std::array<Handle<HorseTalentInitProp>, 4> horseTalentInitItems;
    std::array<Handle<HorseTalentRefreshItem>, 4> horseTalentRefreshItems;
    Handle<GameObject> refreshBtnsObj, horseTalentRefreshObj, horseTalentCostJuanZhouObj, horseTalentCostGoldObj,
        horseTalentCostLockObj;
    Handle<ui::Label> horseTalentJuanZhouHaveCount, horseTalentCostGold, horseTalentCostLockGold;

    void OnTalentBtnZevClick();
    void ZevLoadHorseTalentsInfo();
    void ZevUpdateTalentCostInfo();
    void ZevOnHorseTalentItemClick(HorseTalentInitProp& cell);
    void OnRefreshBtnZevClick();
    /// One refresh of the unlocked talents; onFinished runs after a successful reply.
    void ZevHorseTalentRefreshReq(std::function<void()> onFinished);
    void OnContinueRefreshBtnZevClick();
    void OnSureBtnZevClick();
    void OnCancelBtnZevClick();
    void OnBatchRefreshBtnZevClick();
    /// After talents were kept: the slots again, the figures, the horse.
    void ZevUpdateTalentInfos();

    /// True while a quick cycle waits for its reply.
    [[nodiscard]] bool QuickCycleWaiting() const { return cycleWaiting; }

private:
    void RegisterEvent();
    void AwakeTalents();
    void RegisterTalentEvents();
    void BindRefreshCells(bool bindSlots);
    /// The cost figures and the four talent slots with their locks, as the general has them now.
    void BindTalentSlots();
    void DropRefresh();
    void KeepRefresh();
    [[nodiscard]] std::vector<std::pair<const Handle<ui::Slider>*, float>>
    AptitudeBars(const ZevHorseDetailPB& h) const;
    [[nodiscard]] bool Alive() const;
    [[nodiscard]] List<Variant> StallRefreshPars();
    [[nodiscard]] Ref<ZevPackageItemInfo> Stone() const;
    void SetDepths();
    void doLoadHorse(bool aniAptitude);
    void doLoadEmptyHorse();
    void ShowAptitudeLabels(const ZevHorseDetailPB& horse);
    void ShowAttributeLabels(const ZevHorseDetailPB& horse);
    void ShowTalentDescription(const ZevHorseDetailPB& horse);
    void SetAttributeColour(ui::Color colour);
    void StartStall(bool open);
    void RemoveFromStall(const Ref<ZevHorseItemVal>& value);
    /// After a horse went on or came off: the page back to the overview with the rider's new figures.
    void ShowRiderChanged();
    void OnInitHorse(const Ref<ZevInitHorseResp>& resp);
    void OnQuickReply(const Ref<ZevHorseConciseResp>& resp, bool isAutoAwake, bool hadStone);
    void EndQuickRun();
    [[nodiscard]] bool HoldsStone() const;
    [[nodiscard]] int32_t Gold() const;
    void ReportGold();
    static Routine doAniAptitude(Handle<HorseZevUIManager> self);
    static Routine ShowHorseStall(Handle<HorseZevUIManager> self);
    static Routine CloseStall(Handle<HorseZevUIManager> self);
    static Routine Compare(Handle<HorseZevUIManager> self, Ref<ZevHorseDetailPB> candidate);
    static Routine ChangeNum(Handle<HorseZevUIManager> self, Ref<ZevHorseDetailPB> candidate);
    static Routine ShowHorseUp(Handle<HorseZevUIManager> self);
    static Routine DoConcise(Handle<HorseZevUIManager> self, int32_t count, HorseConciseTargets targets,
                             bool isAutoAwake);
    static Routine QuickConsise(Handle<HorseZevUIManager> self, bool isAutoAwake);

    List<Ref<ZevHorseItemVal>> stallData;
    bool cycleWaiting = false;
};
} // namespace zev
