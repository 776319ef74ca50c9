#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "legion/war/zev_legion_war_member_team_list.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <memory>

namespace zev
{
class UIPageTable;
class ZevLegionWarAllTeamManager;
struct ZevLegionWarMemberFormation;

/// Every team the legion sent to one lane, strongest first, "ui_win_legionWarMemberTeam". Pars: [the lane
/// page (1-3), the team model].
class LegionWarMemberTeamZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "LegionWarMemberTeam";

    std::shared_ptr<ZevLegionWarAllTeamManager> info;
    int32_t pageIndex = 1;
    List<Ref<ZevLegionWarMemberFormation>> allTeams = List<Ref<ZevLegionWarMemberFormation>>::New();
    Handle<UIPageTable> pageTable;
    Handle<ZevLegionWarMemberTeamList> teamList;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoAfterEnable() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;

    void ZevOnPageChanged(int32_t index);
    void OnCloseBtnZevClick(const Variant& sender);
    /// Strongest first by the generals' summed fight; equal fights keep their order. Sorts in place.
    static List<Ref<ZevLegionWarMemberFormation>>& Sort(List<Ref<ZevLegionWarMemberFormation>>& teams);
    [[nodiscard]] static int64_t FightOf(const ZevLegionWarMemberFormation& team);
};
} // namespace zev
