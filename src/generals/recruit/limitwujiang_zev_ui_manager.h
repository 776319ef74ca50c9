#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <vector>

namespace zev
{
class Routine;
class SkeletonPlayer;
class ZevBoxRewardProp;
class ZevPointRankList;
struct ZevBoxRewardItem;
struct ZevLimitWuJiangResp;
struct ZevRewardItem;
/// The limited-general event "ui_win_limitwujiang": the featured general's stars, quality, country,
/// role and ability bars, the event times, points, rank and ranking, six boxes along a progress bar,
/// the draw prices and the free-draw countdown; boxes are claimed, one- and ten-draws made and their
/// rewards popped in one by one, then the new generals revealed. Reads the facade's cached event
/// record itself, which the facade's clock counts down; closes itself when the activity ends.
class limitwujiangZevUIManager final : public UIManager
{
public:
    std::vector<Handle<ZevBoxRewardProp>> rewards; // the box cells, in threshold order
    Handle<ZevPointRankList> rankList;
    Handle<GameObject> freeObj;
    Handle<GameObject> nextFreeTimeObj;
    Handle<GameObject> moneyObj;
    std::vector<Handle<GameObject>> stars;
    Handle<ui::Label> wuJiangName, point, startTime, endTime, nextFreeTime, money, tenMoney, myRank, myCount,
        orientation, qualityLv;
    Handle<ui::Sprite> country;
    Handle<GameObject> resultPanel;
    std::vector<Handle<GameObject>> tenProps;
    Handle<GameObject> oneProp;
    Handle<GameObject> continueObj;
    Handle<GameObject> stretch;
    Handle<ui::Sprite> progress;
    Handle<ui::Sprite> useMatIcon;
    Handle<ui::Sprite> qualityIcon;
    std::vector<Handle<ui::Slider>> wuJAbilitySliders;
    Ref<ZevLimitWuJiangResp> myResp;
    Handle<GameObject> viewObj;
    List<Text> allWuJiangNames;
    Handle<GameObject> ruleObj;
    Handle<ui::Panel> backGroundPanel;
    Handle<SkeletonPlayer> skeletonAni; // the draw success animation
    /// The reward each result cell was last bound to, by cell (one-draw cell last).
    std::vector<Ref<ZevRewardItem>> boundRewards;

    static constexpr int32_t TenCells = 10;

    Handle<GameObject> cfwCam; // the showcase camera, from the first enabling until the window closes
    Handle<GameObject> obj;    // the featured general's model

    void ZevInitOther() override;
    void ZevDoEnable() override;
    void ZevDoDisable() override;
    void ZevDeActive() override;
    void ZevdoHide() override;
    void ZevdoUnhide() override;
    void ZevDoShow3D() override;
    /// Loads the featured general from "startAni" and places him turnable on the stage.
    void ZevLoad3DWuJiang();
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevAfterReloadValue() override;

    void InitValue(Action onFinished);
    void ZevLoadValue();
    void ZevUpdateValue() { ZevLoadValue(); }
    void ZevBindFreeTime();
    void ZevBindProgress();
    /// The count of event tokens held; 0 without any.
    [[nodiscard]] int32_t TokenCount() const;

    void OnLimitWuJiangRewardZevClick(const Ref<ZevBoxRewardItem>& box);
    void OnRewardZevClick(const Variant& sender);
    void OnShowSkillBtnZevClick(const Variant& sender);
    void OnRuleZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);
    void OnLimitWuJiangBtnZevClick(const Variant& sender);
    void OnLimitWuJiangTenBtnZevClick(const Variant& sender);
    void OnContinueZevClick(const Variant& sender);

private:
    void CreateShowcaseCamera();
    void StartFreeTime();
    /// Sends the draw; a granted one reports `spend` gold (0: nothing to report).
    void Draw(bool isOne, int32_t spend);
    static Routine ShowFreeTime(Handle<limitwujiangZevUIManager> self);
    static Routine Refresh(Handle<limitwujiangZevUIManager> self);
    static Routine ShowResult(Handle<limitwujiangZevUIManager> self, List<Ref<ZevRewardItem>> items, bool isOne);
    static Routine ShowItem(Handle<GameObject> cell);
};
} // namespace zev
