#pragma once

#include "city/frame/base_zev_ui_manager.h"
#include "core/list.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"

#include <cstdint>
#include <map>
#include <vector>

namespace zev
{
class FingerMove;
class Routine;
class ZevPVEDaGuanList;
class ZevPVEXiaoGuanItem;
class ZevPvePopupPro;
class ZevPVEStarRewardProp;
class ZevRewardItemProp;
struct ZevDaGuanDetail;
struct ZevDaGuanIndex;
struct ZevDaGuanReward;
struct ZevInitPVEResp;
struct ZevPveChapterRewardResp;
struct ZevStartPVEPB;
struct ZevXiaoGuan;
namespace ui
{
class Label;
class Sprite;
class TextureWidget;
} // namespace ui

/// The campaign's chapter map "ui_win_pve": one chapter of one difficulty with its stages, the chapter list,
/// arrows and swipes, the difficulty buttons, and the start of a campaign fight from event 125. The battle
/// launcher destroys the window, so the chosen chapter, stage and difficulty are class statics (the cursors),
/// back to their first values with each Engine.
class pveZevUIManager final : public BaseZevUIManager
{
public:
    static constexpr const char* Group = "pve";
    static constexpr int32_t NormalSlots = 10;
    static constexpr int32_t EliteSlots = 4;

    inline static int32_t currentDaGuan = 0;   ///< 0: the player's frontier chapter
    inline static int32_t currentXiaoGuan = 0; ///< the next fight is sent for this stage
    inline static int32_t currentModel = 0;    ///< 0 normal, 1 hard, 2 hell
    inline static bool showDaguan = true;
    inline static int32_t currentHardDaGuan = 0; ///< the last unlocked chapter of the hard or hell map shown
    inline static std::map<int32_t, std::vector<int32_t>> chapterRewardIdDic;

    Ref<ZevInitPVEResp> pveInfo;
    List<Ref<ZevDaGuanReward>> daGuanRewards;
    List<Ref<ZevPveChapterRewardResp>> rewardResps;
    int32_t startHardPvEDaguan = 109;
    int32_t startHellPvEDaguan = 216;
    int32_t playerLevel = 0;
    Handle<GameObject> viewObj, _ruleObj;

    Handle<ZevPVEDaGuanList> daGuanList;
    Handle<ui::TextureWidget> background;
    Handle<ui::Label> titleLabel;
    Handle<GameObject> normalLayer, eliteLayer;
    std::vector<Handle<ZevPVEXiaoGuanItem>> normalSlots, eliteSlots;
    Handle<FingerMove> fingerMove;
    std::vector<Handle<ZevPvePopupPro>> popups;
    Handle<GameObject> dropDown;
    Handle<GameObject> leftFx, rightFx, activeFx, soulFx;
    Handle<GameObject> activityObj, soulWeekActivity, passRewardBtn;
    // The reward displays: star boxes with the star progress, the chapter reward button, the unlock bubble.
    std::vector<Handle<ZevPVEStarRewardProp>> normalStarRewardProps, specialStarRewardProps;
    Handle<GameObject> normalRewardPanel, specialRewardPanel;
    Handle<ui::Label> currentStar, needStar, btnDesc1, btnDesc2, nextUnlock;
    Handle<ui::Sprite> passRewardProgress, chapterRewardBtnSprite, nextRewardArrow;
    Handle<GameObject> chapterRewardBtnFx, nextRewardPanel, nextRewardContent;
    std::vector<Handle<ZevRewardItemProp>> nextRewardProps;

    /// The logout's reset: chapter and stage back to the frontier.
    static void ZevClearStage();
    /// After a lost campaign battle: the stage cursor steps back.
    static void BackXiaoGuan();
    /// Before a campaign fight: the stage cursor steps on so that a won fight reopens on the next stage.
    static void ZevMoveCursorForward(int32_t frontierDaGuan, int32_t frontierXiaoGuan, int32_t daGuanCount);

    [[nodiscard]] bool ZevCheckShowDialog() const;
    [[nodiscard]] List<Ref<ZevDaGuanIndex>> ZevGetDaGuans() const;
    [[nodiscard]] List<Ref<ZevDaGuanIndex>> ZevgetNormalDaguans() const;
    [[nodiscard]] List<Ref<ZevDaGuanIndex>> ZevgetHardDaguans() const;
    [[nodiscard]] List<Ref<ZevDaGuanIndex>> ZevgetHellDaguans() const;
    bool ShowHint(const Variant& sender);

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoEnable() override;
    void ZevDoDisable() override;
    void ZevDoShowUI() override;
    void ZevDoShow3D() override;
    void ZevdoUnhide() override;
    void ZevDoAfterChangeWindow() override;

    void OnLeftBtnZevClick(const Variant& sender);
    void OnRightBtnZevClick(const Variant& sender);
    void OnDaGuanDetailZevClick(const Ref<ZevDaGuanIndex>& daGuan);
    void OnXiaoGuanZevClick(const Ref<ZevXiaoGuan>& stage);
    void ZevOnSelectChange(ZevPvePopupPro& popup, int32_t daGuanId);
    void ZevMoveLeft();
    void ZevMoveRight();
    void ZevClickCurrent();
    void ZevStartFightClick(const Variant& payload);
    void ZevDoStartFightClick(const Variant& payload);

    void ZevInitPopupListValue();
    void ZevloadCurrentModelValue();
    void ZevLoadValue();
    void ZevLoadDaGuan();
    void ZevLoadCurrentModelXiaoGuan();
    void ZevLoadDaGuanDetail();
    void ZevPlayFX();

    // The reward displays.
    void OnPassRewardBtnZevClick(const Variant& sender);
    void OnRuleBtnZevClick(const Variant& sender);
    void OnStarBoxZevClick(int32_t star, int32_t status);
    /// The shown chapter's chapter reward ids, or none (an empty or unreadable cell).
    [[nodiscard]] const std::vector<int32_t>* ZevGetRewardId() const;
    /// Whether the chapter reward window opens by itself as the map opens.
    [[nodiscard]] bool ZevCheckCurDaGuanReward() const;
    void ZevLoadStarRewards();
    void ZevLoadChapterRewardBtn();
    void ZevPlayChapterRewardBtnFx();
    void ZevLoadNextRewardInfo();

private:
    void Shown(const Ref<ZevInitPVEResp>& info, bool openStage, Action onFinished);
    Routine ClickCurrentWhenShown();
    void BindSlots(const std::vector<Handle<ZevPVEXiaoGuanItem>>& slots, bool elite);
    [[nodiscard]] Ref<ZevDaGuanIndex> FindDaGuan(int32_t id) const;
    [[nodiscard]] int32_t LastUnlocked(int32_t model) const;
    void Follow(bool on);
    void InitRewardWidgets();
    void OpenChapterRewardWhenDue();
    Routine OpenChapterRewardWhenShown();
    bool following = false;
};
} // namespace zev
