#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/base/vector.h"
#include "engine/component.h"
#include "engine/routine.h"
#include "generals/skills/wise_skill_display_zev_ui_manager.h"
#include "modes/pvp/melee/zev_melee_daily_reward_prop.h"
#include "ui/ui_event.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace zev
{
class Camera;
class UI3DFX;
class ZevMeleeFormationLimitList;
class ZevPVPOponentItem;
class ZevPVPOpponentWuJiangItem;
struct ZevInitMeleePvpInfo;
struct ZevMeleePVPPlayerInfo;
struct ZevMeleePvpInfo;
struct ZevMeleePvpRewardItem;
struct ZevPlayerWuJiangInfo;
struct ZevRankPlayerInfo;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

namespace melee
{
/// One general's place on the opponent stage.
struct StagePlace
{
    Vector3 position;
    float rotation = 0;
    float scale = 0;
    float cardX = 0;
    bool left = false;
};

/// The places for a team of `count` generals; more than five stand as the first five of a five-general row.
[[nodiscard]] std::vector<StagePlace> StageLayout(size_t count);
/// "H:MM:SS" of a span in milliseconds; the hours are not wrapped at a day, a negative span reads 0.
[[nodiscard]] std::string HoursMinutesSeconds(int64_t milliseconds);
/// part / whole, 0 when whole is 0.
[[nodiscard]] float Fill(int32_t part, int32_t whole);
/// Whether an automatic series takes an opponent as too strong: his power above one's own times the limit, all in
/// float; equal is fought.
[[nodiscard]] bool TooStrong(int64_t opponentFight, int64_t ownFight, float limit);
} // namespace melee

/// The melee PVP main window "ui_win_meleepvp": the season standing, the mode's clock (opening countdown, join
/// recovery, fight time), joining and the matched opponent on a 3D stage speaking his declaration, the opponent
/// refresh for silver, the battle start through the melee formation window, the match results, the grade-up
/// panel and the daily reward box. Its state is the reply of "InitMeleePvp", asked for at every opening; the
/// facade caches none of it. No parameters.
class MeleePvpZevUIManager final : public WiseSkillDisplayZevUIManager
{
public:
    static constexpr const char* Group = "MeleePvp";
    static constexpr const char* SceneGroup = "MeleePvpScene";
    static constexpr const char* SceneName = "pvpnew";
    static constexpr int32_t LightTime = 0; // Day
    static constexpr float SayDeltaTime = 5;
    static constexpr size_t CardCount = 5;

    Ref<ZevInitMeleePvpInfo> initMeleePvpInfo;
    Ref<ZevMeleePvpInfo> currentMeleePvpInfo;
    Ref<ZevMeleePVPPlayerInfo> opponent;
    bool inRefresh = false;
    Handle<GameObject> ruleObj, viewObj, PVPBottomViewObj;

    Handle<ui::Label> leaveCount, nextRecoverTime, totalWinCount, todayBattleCount, winCount, getAllScore,
        getAllPower, fightCount, leaveTime, gradeUpExp, nextJoinTime, wujiangcount;
    Handle<GameObject> matchObj, roundObj, recoverObj, resultObj, gradeUpObj, nextJoinTimeObj, stopHostingFightObj;
    std::array<Handle<ZevPVPOpponentWuJiangItem>, CardCount> wujiangs;
    Handle<ZevPVPOponentItem> opponentPVP;
    Handle<ZevMeleeDailyRewardProp> todayReward;
    Handle<ZevMeleeFormationLimitList> limitList;
    Handle<ui::Sprite> gradeIcon, rewardIcon, beforeIcon, nextIcon, thumbScore, thumbBattleCount;
    Handle<GameObject> matchButton, fightButton, changeButton, hostingFightBtn;
    Handle<UI3DFX> gradeupFx, todayRewardFx;

    Handle<GameObject> cfwCam;
    Handle<Camera> PlayerCamera;
    std::map<std::string, Handle<GameObject>> showWuJiangs;
    std::vector<std::string> loadingModelName;
    double lastSayTime = 0;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoEnable() override;
    void ZevDeActive() override;
    void ZevDoShow3D() override;

    void ZevBindValue();
    void ZevLoadMeleePvpInfo(const Ref<ZevMeleePvpInfo>& info);
    void ZevCheckMatchStatus();
    [[nodiscard]] bool ZevisTimeInvalid() const;
    void ZevRefreshMeleePVP();
    [[nodiscard]] static Text ZevGetGradeIcon(int32_t grade);
    void ZevShowAllEndReward();
    void ZevLoadTodayReward();
    [[nodiscard]] Ref<ZevMeleePvpRewardItem> TodayRewaderItem() const;
    void ZevClickTodayReward(const Ref<ZevMeleePvpRewardItem>& reward);
    static void ZevSetButtonEnabled(GameObject* button, bool enable, const Text& enableSprite,
                                    const Text& disableSprite, bool forceEnabled);
    /// One round of the clock with the whole seconds elapsed.
    void ZevTick(int64_t elapsed);
    /// The whole seconds from the noted time to now; the noted time moves by exactly those, so fractions carry.
    [[nodiscard]] static int64_t WholeSeconds(double& noted, double now);

    static Routine RefreshTime(Handle<MeleePvpZevUIManager> self);
    static Routine NextJoinShowTime(Handle<MeleePvpZevUIManager> self);
    static Routine NextRecoverShowTime(Handle<MeleePvpZevUIManager> self);
    static Routine FightShowTime(Handle<MeleePvpZevUIManager> self);
    static Routine GradeuP(Handle<MeleePvpZevUIManager> self);
    static Routine RandomSay(Handle<MeleePvpZevUIManager> self);
    void StartNamed(const char* name);

    static void ZevCheckAssets(std::vector<std::string>& assets);
    void ZevShowScene();
    void ZevShowOpponents(const Ref<ZevMeleePVPPlayerInfo>& opp);
    void ZevLoadWuJiangs(const List<Ref<ZevPlayerWuJiangInfo>>& generals);
    void ZevLoad3D(const Ref<ZevPlayerWuJiangInfo>& general, Vector3 pos, float rotate, float size, bool isLeft);
    void ZevShowWuJiangName(GameObject& model, bool isLeft, float height);
    [[nodiscard]] static Ref<ZevRankPlayerInfo> ZevMeleePlayerInfo(const Ref<ZevMeleePVPPlayerInfo>& oppnent);
    void ZevFirstSay();
    void ZevSay(const Text& wuJiangName);
    void ZevSay(const Text& wuJiangName, const Text& showName, const Text& content);
    void ZevClearWuJiangs();
    void ZevRecycle3DObj();

    void Tip(const Text& text);
    void ChangeFormation(bool bShowBuyCount);
    void ZevMeleePVPRefreshOPP();
    void ZevOnFormationFight(const VariantList& obj);
    void ShowTips(const Text& tips);
    void HostingFightError();
    void StopHostingFight();
    void OpenSeasonRewards();

    void OnMatchbtnZevClick(const Variant& sender);
    void OnchangeFormationZevClick(const Variant& sender);
    void OnfightZevClick(const Variant& sender);
    void OnFightDecZevClick(const Variant& sender);
    void OnRewardZevClick(const Variant& sender);
    void OnRankbtnZevClick(const Variant& sender);
    void OnStoreBtnZevClick(const Variant& sender);
    void OnRuleZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);
    void OnupgradeStretchZevClick(const Variant& sender);
    void OnResultSureZevClick(const Variant& sender);
    void OnCancelHostingFightZevClick(const Variant& sender);

    /// The matching window's tip action.
    using TipAction = std::function<void(const Text&)>;
    static constexpr const char* SetupWindow = "ui_win_MeleePvpHostingFight";
    static constexpr const char* MatchingWindow = "ui_win_MatchingOpp";
    static constexpr const char* SummaryWindow = "ui_win_HostingFightSummary";

    void OnHostingFight();
    void OnHostingFightBtnZevClick(const Variant& sender);
    [[nodiscard]] bool CheckHostingFightSummary();
    static Routine HostingRefreshOpp(Handle<MeleePvpZevUIManager> self);
    static Routine WaitForFight(Handle<MeleePvpZevUIManager> self);
};
} // namespace zev
