#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

#include <array>
#include <cstdint>
#include <memory>

namespace zev
{
class GameObject;
class UIPageTable;
class ZevLegionWarAllTeamManager;
class ZevLegionWarTeamProp;
struct ZevLegionWarMemberFormation;
struct ZevWiseSkillData;
namespace ui
{
class Label;
} // namespace ui

/// A lane team's row ("ui_item_playerWujiangTeam"): labels 0 owner, 1 fight; objects 0-4 of the first object
/// list the general cells, 0-2 of the second the strategist slots.
class ZevLegionWarMemberTeamItem final : public ZevListItemBase<Ref<ZevLegionWarMemberFormation>>
{
public:
    Handle<ui::Label> teamName, teamFight;
    std::array<Handle<GameObject>, 5> cellObjs;
    std::array<Handle<ZevLegionWarTeamProp>, 5> cells;
    std::array<Handle<GameObject>, 3> skillSlots;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevLegionWarMemberFormation>& team) override;
    void InitWiseSkillInfo(const List<Ref<ZevWiseSkillData>>& skills);
};

class ZevLegionWarMemberTeamList final : public ZevListBase<Ref<ZevLegionWarMemberFormation>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_playerWujiangTeam"); }
    Component& EnsureItem(GameObject& row) override;
};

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
