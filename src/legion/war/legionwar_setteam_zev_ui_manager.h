#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/game_object.h"
#include "generals/formation/zev_formation_ex.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace zev
{
class GameObject;
class OnClickWrapper;
class UIPageTable;
class ZevLegionWarAllTeamManager;
class ZevLegionWarTeamProp;
struct ZevLegionWarAllFormation;
struct ZevLegionWarChangeFormationReq;
struct ZevLegionWarChangeFormationResp;
struct ZevLegionWarFormation;
struct ZevLegionWarMemberFormation;
struct ZevWiseSkillData;
namespace ui
{
class Label;
} // namespace ui

namespace legionwar
{
/// Shows up to three strategist slots for the skills and hides the rest; the skill data is loaded first.
/// Each slot gets the press tip from tip(slot object, skill).
void BindSkillSlots(const std::array<Handle<GameObject>, 3>& slots, const List<Ref<ZevWiseSkillData>>& skills,
                    std::function<void(GameObject&, const Ref<ZevWiseSkillData>&)> tip);
} // namespace legionwar

using ZevTeamAction = std::function<void(const Ref<ZevUnAssignTeamFormation>&)>;

/// An own team's row ("ui_item_legionWujiangTeam"): click wrappers 0 remove, 1 detail, 2 empty slot, 3-4 the
/// move buttons; labels 0 fight, 1-2 the move captions; objects 0-4 the general cells, 5 the remove button,
/// 6 the empty slot, 7 the detail block; objects 0-2 of the second object list the strategist slots.
class ZevAssignTeamItem final : public ZevListItemBase<Ref<ZevUnAssignTeamFormation>>
{
public:
    ZevTeamAction OnEmptyAction, OnChangeAssignAction_1, OnChangeAssignAction_2;
    Handle<ui::Label> fight, move1Lbl, move2Lbl;
    std::array<Handle<ZevLegionWarTeamProp>, 5> cells;
    Handle<GameObject> removeObj, emptyObj, detailObj;
    std::array<Handle<GameObject>, 3> skillSlots;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevUnAssignTeamFormation>& team) override;
    void ZevDoOnEmptyZevClick();
    void ZevDoOnClick1();
    void ZevDoOnClick2();
    void ZevInitWiseSkillInfo(const List<Ref<ZevWiseSkillData>>& skills);
};

class ZevAssignTeamList final : public ZevListBase<Ref<ZevUnAssignTeamFormation>>
{
public:
    ZevTeamAction ZevOnEmptyAction, ZevOnChangeAssignAction_1, ZevOnChangeAssignAction_2;

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_legionWujiangTeam"); }
    [[nodiscard]] bool AddEmptyIfNotFull() const override { return true; }
    Ref<ZevUnAssignTeamFormation> CreateEmptyItem() override { return MakeRef<ZevUnAssignTeamFormation>(); }
    Component& EnsureItem(GameObject& row) override;
    void ZevBindValue(const Ref<ZevUnAssignTeamFormation>& val, GameObject& row) override;
};

/// A row of an own formation ("ui_item_playerWujiangTeam"); no window lists it yet.
class ZevSetTeamItem final : public ZevListItemBase<Ref<ZevLegionWarFormation>>
{
public:
    Handle<ui::Label> laneTitle, fight;
    std::array<Handle<ZevLegionWarTeamProp>, 5> cells;
    Handle<GameObject> detailObj, emptyObj;
    std::array<Handle<GameObject>, 3> skillSlots;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevLegionWarFormation>& f) override;
    void ZevInitWiseSkillInfo(const List<Ref<ZevWiseSkillData>>& skills);
};

class ZevSetTeamList final : public ZevListBase<Ref<ZevLegionWarFormation>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_playerWujiangTeam"); }
    [[nodiscard]] bool AddEmptyIfNotFull() const override { return true; }
    Ref<ZevLegionWarFormation> CreateEmptyItem() override;
    Component& EnsureItem(GameObject& row) override;
};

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
