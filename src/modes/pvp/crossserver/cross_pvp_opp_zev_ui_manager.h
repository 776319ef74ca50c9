#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/routine.h"
#include "generals/recruit/wise_skills_display_zev_ui_manager.h"

#include <cstdint>
#include <functional>
#include <string>

namespace zev
{
class UI3DFX;
class ZevWangZheBaseWindow;
struct WuJiangBase;
struct ZevFormation;
struct ZevSelectCrossPvpOppResp;
namespace ui
{
class Label;
} // namespace ui

/// The cross-server opponents window "ui_win_CrossPvpOpp": the player's three teams against the opponent's (the
/// last `hideCount` of them hidden), the opponent's name and score, a change of opponent ("selectCrossPvpOpp",
/// not for a revenge) and the battle start ("startCrossPvpBattle") that hands the level to the launcher.
/// Parameters: [opponent id, display name, head, own teams, own generals, opponent teams, opponent generals,
/// hideCount, change callback or none, opponent score, series stop function or none] and, for a revenge, [true,
/// the record's time stamp].
class CrossPvpOppZevUIManager final : public WiseSkillsDisplayZevUIManager
{
public:
    using ChangeOpp = std::function<void(Ref<ZevSelectCrossPvpOppResp>)>;
    using StopAction = std::function<bool()>;

    Handle<ui::Label> oppName, oppScoreLabel;
    Handle<ZevWangZheBaseWindow> oppWindow, myWindow;
    Handle<GameObject> changeOPPBtn, stopHostingFightObj;
    Handle<UI3DFX> vsFx1, vsFx2;

    Text oppPlayerId = Text(""), oppNickName = Text(""), oppHeadTexture = Text("");
    List<Ref<ZevFormation>> myFormations = List<Ref<ZevFormation>>::New();
    List<Ref<WuJiangBase>> myWuJiangs = List<Ref<WuJiangBase>>::New();
    List<Ref<ZevFormation>> oppFormations = List<Ref<ZevFormation>>::New();
    List<Ref<WuJiangBase>> oppWuJiangs = List<Ref<WuJiangBase>>::New();
    int32_t hideCount = 0;
    int32_t oppScore = 0;
    ChangeOpp changeOpp;
    StopAction stopHostingFightAction;
    bool isRevenge = false;
    int64_t time = 0;
    bool revenging = false;
    int64_t myMaxFight = 0, oppMaxFight = 0;
    bool inRefresh = false;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("CrossPvpVs"); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoShowUI() override;
    void ZevDoAfterEnable() override;

    void ZevLoadValue();
    void ShowTips(const Text& text);
    void HostingFightError();
    void StopHostingFight();

    void OnFightBtnZevClick(const Variant& sender);
    void OnChangPVPOppBtnZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);
    void OnCancelHostingFightZevClick(const Variant& sender);

    using TipAction = std::function<void(const Text&)>;
    static constexpr const char* MatchingWindow = "ui_win_MatchingOpp";
    /// The best team power: each team's fight (computed, or the stored fields for another player's generals)
    /// times its strategist coefficient, in float and truncated.
    [[nodiscard]] static int64_t CalculateFight(const List<Ref<ZevFormation>>& formations,
                                                const List<Ref<WuJiangBase>>& wuJiangs, bool stored);
    /// Too strong: above own power times the limit, in float; equal is fought.
    [[nodiscard]] static bool TooStrong(int64_t opponentFight, int64_t ownFight, float limit);
    void DoHostingFight();
    static Routine WaitForFight(Handle<CrossPvpOppZevUIManager> self);
};
} // namespace zev
