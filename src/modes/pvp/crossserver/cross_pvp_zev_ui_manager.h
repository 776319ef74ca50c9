#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/component.h"
#include "engine/routine.h"
#include "modes/pvp/crossserver/zev_cross_pvp_title.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zev
{
struct ZevCrossPvpInfo;
struct ZevCrossPvpRewardResp;
struct ZevCrossRank;
struct ZevFightRecord;
struct ZevFormation;
struct ZevInitCrossPvpInfo;
struct ZevSelectCrossPvpOppResp;
namespace ui
{
class Label;
} // namespace ui

namespace crosspvp
{
/// "zoneNum.nickName", or the bare nickname without a zone.
[[nodiscard]] std::string ZonedName(const Text& zoneNum, const Text& nickName);
/// Every team copied (name, generals, strategist skills; no boss).
[[nodiscard]] List<Ref<ZevFormation>> Copies(const List<Ref<ZevFormation>>& formations);
/// Sorts the list in place by team name.
void SortByName(const List<Ref<ZevFormation>>& formations);
} // namespace crosspvp

/// The cross-server main window "ui_win_crosspvp": the season standing, last season's top three on a 3D podium
/// with worship buttons, the challenges with their recovery and the cooldown counted down locally, purchases of
/// challenges and of the cooldown's end, the challenge, the three teams, the ranking, the reward tiers, the fight
/// records with revenge, the store and the rules. Its state is the reply of "initCrossPvp", asked for each time
/// the window is created; nothing of it is cached by the facade. No parameters.
class CrossPvpZevUIManager final : public UIManager
{
public:
    using ChangeOpp = std::function<void(Ref<ZevSelectCrossPvpOppResp>)>;
    using FormationCheck = std::function<bool(List<Ref<ZevFormation>>)>;
    using FormationBack = std::function<void(Ref<ZevCrossPvpInfo>)>;
    using RecordAction = std::function<void(Ref<ZevFightRecord>)>;

    static constexpr const char* Group = "CrossPvp";
    static constexpr const char* SceneName = "pvpnew";
    static constexpr int32_t LightTime = 0; // Day
    static constexpr int32_t RecoverPeriod = 3600;
    /// Presses of the challenge button closer than this (real seconds) to the last accepted one are ignored.
    static constexpr double FightPressGap = 0.5;

    Handle<ui::Label> officialRank, official, myScore, curRank, cdTime, recoverTime, leaveCount, lastRank;
    Handle<GameObject> tiaozhan, reset, resetCD;
    std::vector<Handle<ZevCrossPvpTitle>> rankScripts;
    std::vector<Handle<GameObject>> worshBtns;
    Handle<GameObject> stopHostingFightObj, hostingFightBtn;
    Handle<GameObject> ruleObj, camera;

    Ref<ZevInitCrossPvpInfo> crossPvpInfo;
    Ref<ZevSelectCrossPvpOppResp> selectOppResp;
    Ref<ZevCrossPvpRewardResp> rewardResp;
    ChangeOpp changeOpp;
    double lastFightTime = 0;
    bool sceneLoaded = false;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoEnable() override;
    void ZevDoShow3D() override;
    void ZevDeActive() override;

    void ZevloadValue();
    void ZevloadWorshipValue();
    void ZevloadbaseValue();
    void ZevLoadWuJiang();
    void ZevLoad3DWuJiang(const Ref<ZevCrossRank>& entry, size_t place);
    /// Stops the per-second routine and starts it again, so only one runs.
    void RestartShowTime();
    static Routine showTime(Handle<CrossPvpZevUIManager> self);
    /// The whole seconds from the noted time to now; the noted time moves by exactly those, so fractions carry.
    [[nodiscard]] static int64_t WholeSeconds(double& noted, double now);
    /// One round of the local clock with the whole seconds elapsed: counts down, recovers, shows.
    void ZevTick(int64_t elapsed);
    /// hh:mm:ss, or d.hh:mm:ss from a day on, put into {0} of the localized format (the whole text without one).
    [[nodiscard]] static Text ZevdoShowTime(int64_t seconds, const std::string& format);

    [[nodiscard]] bool ZevcheckValidFormation(const List<Ref<ZevFormation>>& formations);
    /// The same rule without the warning.
    [[nodiscard]] static bool IsValidFormation(const List<Ref<ZevFormation>>& formations);
    void ZevOnFormationBack(const Ref<ZevCrossPvpInfo>& info);
    void ZevChangeCrossPVPOpp(const Ref<ZevSelectCrossPvpOppResp>& opp);
    void DoResetCount(bool showAlertView, Action resetFinished);
    void ResetRequst(Action requstFinished);
    void ZevDoWorship(const Variant& sender);
    void FightRecordDetail(const Ref<ZevFightRecord>& record);
    void ShowTips(const Text& text);
    void HostingFightError();
    /// Ends a running automatic series; nothing without one.
    void StopHostingFight();

    void OnFightZevClick(const Variant& sender);
    void OnFormationBtnZevClick(const Variant& sender);
    void OnRankZevClick(const Variant& sender);
    void OnRewardZevClick(const Variant& sender);
    void OnFightRecordZevClick(const Variant& sender);
    void OnResetZevClick(const Variant& sender);
    void OnResetCDZevClick(const Variant& sender);
    void OnWorship1ZevClick(const Variant& sender);
    void OnWorship2ZevClick(const Variant& sender);
    void OnWorship3ZevClick(const Variant& sender);
    void OnStoreBtnZevClick(const Variant& sender);
    void OnRuleZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);
    void OnCancelHostingFightZevClick(const Variant& sender);

    static constexpr const char* SetupWindow = "ui_win_CrossPvpHostingFight";
    static constexpr const char* SummaryWindow = "ui_win_HostingFightSummary";
    /// One step: a challenge while one is left, else a purchase without dialog followed by a challenge.
    void OnHostingFight();
    void OnHostingFightBtnZevClick(const Variant& sender);
    /// Opens the summary when the series is due for it; false when it goes on or nothing was fought.
    [[nodiscard]] bool CheckHostingFightSummary();
    static Routine ShowHostingWindow(Handle<CrossPvpZevUIManager> self);

private:
    void OpenOpp(const Ref<ZevSelectCrossPvpOppResp>& opp);
    void OpenReward();
    void ApplyBuy(const Ref<struct ZevCrossPvpBuyResp>& reply);
    void ResetCDRequest();
    void FillBosses();
};
} // namespace zev
