#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/game_object.h"
#include "generals/formation/zev_formation_ex.h"
#include "legion/war/zev_assign_team_list.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace zev
{
class GameObject;
class UIPageTable;
class ZevLegionWarAllTeamManager;
struct ZevLegionWarAllFormation;
struct ZevLegionWarChangeFormationReq;
struct ZevLegionWarChangeFormationResp;
struct ZevLegionWarMemberFormation;
/// The lane assignment "ui_win_legionWarSetTeam": one page per lane with the player's own teams there. Pars:
/// [the formation record, the legion id (its text is the number), the page, the action that gets the change
/// request]. Every way out hands the request to that action.
class legionWarSetTeamZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "LegionWarSetTeam";
    using ChangeAction = std::function<void(const Ref<ZevLegionWarChangeFormationReq>&)>;

    Ref<ZevLegionWarAllFormation> info;
    int32_t legionID = 0;
    std::shared_ptr<ZevLegionWarAllTeamManager> curAllTeamsInfo;
    int32_t pageIndex = 1;
    Ref<ZevUnAssignTeamFormation> currentUnAssignTeamFormation = MakeRef<ZevUnAssignTeamFormation>();
    ChangeAction ChangeFormation;

    Handle<UIPageTable> pageTable;
    Handle<ZevAssignTeamList> list;
    Handle<ui::Label> legionCountLbl, myCountLbl;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoAfterEnable() override;

    void ZevOnPageChanged(int32_t page);
    void ZevloadValue();
    void ZevChangeTeam(const Ref<ZevUnAssignTeamFormation>& team);
    /// The formation editor's save: [general keys in slot order, skill ids, skill records].
    void ZevChangeFormation(const VariantList& result);
    [[nodiscard]] bool ZevIsUsedWujiang(const Ref<ZevUnAssignTeamFormation>& team, const Text& key) const;
    void ZevDoAssignTopBtn(const Ref<ZevUnAssignTeamFormation>& team);
    void ZevDoAssignBottomBtn(const Ref<ZevUnAssignTeamFormation>& team);
    void ZevDoAssignTeam(const Ref<ZevUnAssignTeamFormation>& team, int32_t lane);
    void ZevDelTeam(const Ref<ZevUnAssignTeamFormation>& team);
    [[nodiscard]] Ref<ZevLegionWarChangeFormationReq> ZevGetReq() const;
    [[nodiscard]] Ref<ZevLegionWarMemberFormation> ZevGetAssignTeamData(const Ref<ZevUnAssignTeamFormation>& team) const;

    void OnAddBtnZevClick(const Variant& sender);
    void OnCheckBtnZevClick(const Variant& sender);
    void OnSureBtnZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);

private:
    void OnLegionWarChangeFormationReply(const Ref<ZevLegionWarChangeFormationResp>& reply);
    void Leave();
    [[nodiscard]] Handle<GameObject> Self() { return Handle<GameObject>(gameObject()); }
};
} // namespace zev
