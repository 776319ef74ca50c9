#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/game_object.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace zev
{
class GameObject;
class Routine;
class UI3DFX;
class ZevLegionWarAllTeamManager;
class ZevLegionWarRoundProp;
class ZevLegionWarTopWindowProp;
class ZevUnAssignTeamFormation;
class ZevUnAssignTeamList;
struct ZevInitLegionWarResp;
struct ZevLegionInfo;
struct ZevLegionWarAllFormation;
struct ZevLegionWarAllTeam;
struct ZevLegionWarChangeFormationReq;
struct ZevLegionWarChangeFormationResp;
struct ZevLegionWarRankResp;
struct ZevLegionWarRegisterResp;
struct ZevSelfInfo;
/// The guild war "ui_win_legionWar": the season's round panels, both legions' scores, and the one action
/// button of the step (register, assign teams, fight). Parameters: [0] ZevLegionInfo, [1] ZevSelfInfo, [2] the
/// "InitLegionWar" answer. Objects: 0-2 the lane lists, 3-5 the lane add buttons, 6-13 the round panels, 14 the
/// top bar, 15 the action button, 16 the record button, 17 the round column, 18 the own-team area; labels 0 the
/// action caption, 1 the round title, 2 the record caption; effects 0-2 the lanes'.
class legionWarZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "LegionWar";
    static constexpr int64_t refreshPaintTime = 60'000;
    /// After a run-out phase answered as run out again, the next ask waits this long, doubling to the cap.
    static constexpr double PhaseRetryFirst = 5;
    static constexpr double PhaseRetryCap = 60;

    using ChangeAction = std::function<void(const Ref<ZevLegionWarChangeFormationReq>&)>;

    Ref<ZevLegionInfo> legionInfo;
    Ref<ZevSelfInfo> selfInfo;
    Ref<ZevInitLegionWarResp> myLegionWarInfo;
    Ref<ZevLegionWarAllFormation> allFormationCache;
    std::shared_ptr<ZevLegionWarAllTeamManager> curAllTeamsInfo;
    ChangeAction ChangeTeamAction;
    int32_t index = 1;
    Handle<GameObject> ruleObj;

    std::array<Handle<ZevUnAssignTeamList>, 3> laneLists;
    std::array<Handle<GameObject>, 3> addBtns;
    std::array<Handle<ZevLegionWarRoundProp>, 8> rounds;
    Handle<ZevLegionWarTopWindowProp> topWindow;
    Handle<GameObject> mutilBtnObj, recordBtnObj, allRoundObj, teamObj;
    Handle<ui::Label> mutilFuncitonLbl, titleRound, optimizeLbl;
    std::array<Handle<UI3DFX>, 3> laneFx;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoShowUI() override;

    void ZevRefreshValue();
    void ZevLoadValue();
    void ZevChangeFormation(const Ref<ZevLegionWarChangeFormationReq>& request);
    /// Whether a general of that key serves in an own team other than team (every own team without one).
    [[nodiscard]] bool ZevIsUsedWujiang(const Ref<ZevUnAssignTeamFormation>& team, const Text& name) const;
    void CheckFormation();
    /// The round panels' next-phase action: the first call per war state asks at once; a state answered as
    /// run out again waits a doubling back-off.
    void OnPhaseRunOut();
    /// Binds the eight panels and stacks them; the title names the current round.
    void BindRounds();
    /// The register caption and look of step 1.
    void BindRegisterButton();

    void OnmutilFunctionBtnZevClick(const Variant& sender);
    void OnAddUpTeamBtnZevClick(const Variant& sender);
    void OnAddMiddleTeamBtnZevClick(const Variant& sender);
    void OnAddBottomTeamBtnZevClick(const Variant& sender);
    void OnAddTeamBtnZevClick(const Variant& sender);
    void OnDetialZevClick(const Ref<ZevUnAssignTeamFormation>& team);
    void OnWarRecordBtnZevClick(const Variant& sender);
    void OnRankBtnZevClick(const Variant& sender);
    void OnruleBtnZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);
    /// The formation editor's save: [general keys in slot order, skill ids, skill records].
    void ZevAddFormation(const VariantList& objects);

    /// Takes the whole seconds of real time since the last mark off the step's counters; the fraction stays.
    void TickTime(double now);

    double timeMark = 0;
    double paintMark = 0;
    int64_t paintLeft = 0;

private:
    void OnInitLegionWarReply(const Ref<ZevInitLegionWarResp>& reply);
    void OnLegionWarChangeFormationReply(const Ref<ZevLegionWarChangeFormationResp>& reply);
    void OnLegionWarRegisterReply(const Ref<ZevLegionWarRegisterResp>& reply);
    void OnLegionWarAllTeamReply(const Ref<ZevLegionWarAllTeam>& reply);
    void OnLegionWarRankReply(const Ref<ZevLegionWarRankResp>& reply);
    static Routine RefreshTime(Handle<legionWarZevUIManager> self);
    static Routine RegisterShowTime(Handle<legionWarZevUIManager> self);
    static Routine FightShowTime(Handle<legionWarZevUIManager> self);
    static Routine RefreshPaint(Handle<legionWarZevUIManager> self);
    static Routine PhaseRetry(Handle<legionWarZevUIManager> self, double wait);
    void UpdatePaint();
    void Optimize();
    void OpenSetTeam(int32_t page);
    [[nodiscard]] bool HasEnemy() const;
    [[nodiscard]] int32_t Step() const;
    [[nodiscard]] Handle<GameObject> Self() { return Handle<GameObject>(gameObject()); }

    bool phaseAsked = false;      ///< the current war state already called for the next phase
    bool lastAnswerSame = false;  ///< the last answer kept the step and the run-out time
    double phaseRetry = PhaseRetryFirst;
};
} // namespace zev
