#pragma once

// The exploration window "ui_win_explore": up to three generals travel for one of three grades while the
// window plays back the journey the server decided at the start (one event a second as its time comes,
// the elapsed time, the reward totals), the claim at the end, free or paid visits with six rewards, and the
// choice of the exploration's chapter while idle. The window holds the facade's cached record itself and
// reads its countdowns, which the facade's clock lowers; it never counts down by itself.

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace zev
{
class Routine;
class ZevExploreAddWuJiangProp;
class ZevExploreDaGuanList;
class ZevExploreEventList;
class ZevExploreRewardItemList;
class ZevExploreWuJiangProp;
class ZevRewardItemProp;
struct ZevDaGuanIndex;
struct ZevEventResult;
struct ZevExploreResp;
struct ZevInitExploreResp;
struct ZevRewardItem;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// What the formation window runs after a successful start, with the chosen generals.
using ZevExploreFightAction = std::function<void(const VariantList&)>;

class exploreZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "explore";
    static constexpr const char* WuJiangExp_Key = "exp_wujiang";
    static constexpr const char* Silver_Key = "money_silver";
    static constexpr int32_t Slots = 3;
    static constexpr int32_t VisitCells = 6;

    Ref<ZevInitExploreResp> myResp;
    List<Ref<ZevEventResult>> resultList = List<Ref<ZevEventResult>>::New();
    List<Ref<ZevRewardItem>> rewardItemList = List<Ref<ZevRewardItem>>::New();
    std::unordered_map<Text, Text> wuJiangDic;
    bool hideguanqia = false;

    Handle<ui::Label> time, exp, silver, exploreBtnLabel, startedLabel, visitMoney, daguanName, nextFreeTime, money;
    Handle<GameObject> exploreBtn;
    Handle<ui::Sprite> daguanIcon;
    Handle<ZevExploreWuJiangProp> weekWuJiang;
    std::vector<Handle<ZevExploreWuJiangProp>> dailyWuJiangs;
    std::vector<Handle<ZevExploreAddWuJiangProp>> wuJiangProps;
    Handle<ZevExploreEventList> eventList;
    Handle<ZevExploreRewardItemList> rewardList;
    Handle<GameObject> map;
    Handle<GameObject> visitPanel;
    std::vector<Handle<ZevRewardItemProp>> visitRewardItemProps;
    Handle<GameObject> visitCollider;
    Handle<GameObject> rewardObj, addWuJiangObj, guanqiaObj;
    Handle<ZevExploreDaGuanList> daguanList;
    Handle<GameObject> freeObj, nextFreeTimeObj, moneyObj;
    Handle<GameObject> ruleObj, viewObj;
    Handle<GameObject> cameraObj;

    void ZevInitOther() override;
    void ZevDoActive() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoEnable() override;
    void ZevDoShow3D() override;
    void ZevDeActive() override;
    /// After the daily reload: the record the reload brought, then the refresh request.
    void ZevAfterReloadValue() override;

    [[nodiscard]] Ref<ZevExploreResp> Resp() const;
    void ZevLoadValue();
    void ZevAddWuJiang(const VariantList& chosen);
    void ZevReloadValue();
    bool ShowHint(const Variant& sender);
    /// The number of slots the player's VIP level opens.
    [[nodiscard]] int32_t UnlockedSlots() const;

    /// Elapsed whole seconds of the current journey.
    [[nodiscard]] int64_t ZevgetSeconds() const;
    List<Ref<ZevEventResult>> ZevgetResults(bool getAll);
    List<Ref<ZevRewardItem>> ZevgetAllRewards(bool getAll);
    static void ZevAddResult(const Ref<ZevEventResult>& result, List<Ref<ZevRewardItem>>& rewards, int64_t& expVal,
                             int64_t& silverVal);
    static void ZevSortRewardList(List<Ref<ZevRewardItem>>& rewards);
    void ZevShowExploreDone();
    void StartShowEvent();

    void OnAddWuJiangZevClick(int32_t index);
    void ZevUpdateMap(const Text& city);
    void ZevUpdateWuJiangPos();
    [[nodiscard]] std::vector<Handle<GameObject>> GetOtherWuJiangsTrans() const;
    void ZevBindCurrenDaguan();
    void ZevUpdateCurrentDaguan();
    void ZevSetGuanQiaActive(bool showGuanQia);
    void ZevOnDaGuanDetail(const Ref<ZevDaGuanIndex>& daguan);

    [[nodiscard]] bool IsFreeVisit() const;
    void BindFreeTime();
    void StartShowFreeTime();
    void Visit();

    void OnExploreBtnZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);
    void OnExploreStretchZevClick(const Variant& sender);
    void OnRuleZevClick(const Variant& sender);
    void OnRuleCloseZevClick(const Variant& sender);
    void OnCurrentDaguanZevClick(const Variant& sender);
    void OnGuanQiaCloseBtnZevClick(const Variant& sender);
    void OnVisitBtnZevClick(const Variant& sender);
    void OnVisitAgainBtnZevClick(const Variant& sender);
    void OnVisitCloseZevClick(const Variant& sender);
    void OnVisitStretchZevClick(const Variant& sender);

private:
    void OpenFormation();
    void Claim();
    void BindSlots(bool running);
    static Routine ShowEvent(Handle<exploreZevUIManager> self);
    static Routine ShowFreeTime(Handle<exploreZevUIManager> self);
    static Routine ShowReward(Handle<exploreZevUIManager> self, size_t cells);
};
} // namespace zev
