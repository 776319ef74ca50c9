#pragma once

#include "core/hook_registry.h"
#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/game_object.h"
#include "generals/skills/wise_skill_display_zev_ui_manager.h"
#include "legion/war/zev_legion_war_team_item.h"
#include "legion/war/zev_legion_war_team_list.h"
#include "ui/widgets_fwd.h"

#include <array>
#include <cstdint>
#include <string>

namespace zev
{
class Routine;
class UIManager;
class ZevLegionWarBattleWuJiangProp;
class ZevLegionWarTopWindowProp;
struct ZevInitLegionWarResp;
struct ZevLegionInfo;
struct ZevLegionWarAllTeam;
struct ZevLegionWarTeam;
struct ZevRefreshLegionDetailResp;
struct ZevStartLegionWarReq;
/// The lane of the chosen enemy team; one value for every target window, back to its first value with the
/// Engine.
struct LegionWarSelectStatics final
{
    inline static int32_t pos = 2;

    static auto Members() { return ZEV_HOOKS(pos); }
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};

/// Target selection in the fight step, "ui_win_legionwarselect": up to three living enemy teams per lane, and
/// the battle panel that puts an own team of that lane against the chosen one. Pars: [0] ZevLegionInfo, [1]
/// ZevLegionWarAllTeam, [2] the war state. Objects: 0-4 enemy cells, 5-9 own cells, 10 the battle panel, 11 the
/// own-team list, 14-22 the lanes' enemy cells (three each, upper first), 23 the map, 24 the own line-up, 25 the
/// attack button, 26 the top bar, 27 the map's scroll view, 28-30 the lanes' all-dead markers. Labels: 0 own
/// fight, 1 enemy fight, 2 lane title, 3 countdown.
class legionwarselectZevUIManager final : public WiseSkillDisplayZevUIManager
{
public:
    static constexpr const char* Group = "legionwarselect";

    Ref<ZevLegionInfo> legionInfo;
    Ref<ZevInitLegionWarResp> legionWarResp;
    Ref<ZevLegionWarAllTeam> allTeam;
    Ref<ZevLegionWarTeam> myTeam;
    Ref<ZevLegionWarTeam> enemyTeam;

    std::array<Handle<ZevLegionWarBattleWuJiangProp>, 5> enemyWuJiangs, myWuJiangs;
    Handle<GameObject> battleWindow, mapObj, myTeamObj, tiaoZhanBtn, mapScrollView;
    Handle<ZevLegionWarTeamList> myTeamList;
    std::array<Handle<ZevLegionWarTeamItem>, 3> upTeams, middleTeams, downTeams;
    std::array<Handle<GameObject>, 3> allDeadObjs;
    Handle<ZevLegionWarTopWindowProp> topWindow;
    Handle<ui::Label> myFightLbl, enemyFightLbl, posTitleLbl, timeLbl;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoShowUI() override;
    void ZevDoEnable() override;
    void ZevDeActive() override;
    void ZevDoAfterEnable() override;

    /// Asks for both legions' teams again and redraws the lanes.
    void ZevReloadValue();
    void ZevLoadValue();
    void ZevBindEnemyTeam(const std::array<Handle<ZevLegionWarTeamItem>, 3>& cells, int32_t lane);
    void ZevClickEnemyTeam(const Ref<ZevLegionWarTeam>& team);
    void ZevClickMyTeam(const Ref<ZevLegionWarTeam>& team);
    void ZevBindBattleDetail();
    [[nodiscard]] Ref<ZevStartLegionWarReq> ZevgetStartLegionWarReq() const;
    /// The own teams of the lane: living before dead, then stronger first.
    [[nodiscard]] List<Ref<ZevLegionWarTeam>> MyLaneTeams(int32_t lane) const;
    /// Takes the whole seconds of real time since the last mark off the living enemy teams' locks.
    void TickTime(double now);
    /// Total minutes and seconds, "mm:ss" at least two digits each; none below 0.
    [[nodiscard]] static std::string LockText(int64_t ms);

    void OnTiaoZhanZevClick(const Variant& sender);
    void OnSituationBtnZevClick(const Variant& sender);
    void OnBattleWindowCloseZevClick(const Variant& sender);
    void OnShadowZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);

    double timeMark = 0;

private:
    void OnRefreshLegionDetailReply(const Ref<ZevRefreshLegionDetailResp>& reply);
    static Routine RefreshTime(Handle<legionwarselectZevUIManager> self);
    static Routine ShowTime(Handle<legionwarselectZevUIManager> self);
    void UpdateAttackButton();
    void CloseBattleWindow();
    void Leave();
    [[nodiscard]] Handle<GameObject> Self() { return Handle<GameObject>(gameObject()); }
};

namespace legionwar
{
/// The target window's reload when it is the window now current; nothing for any other window.
void ReloadIfSelect(UIManager& current);
} // namespace legionwar
} // namespace zev
