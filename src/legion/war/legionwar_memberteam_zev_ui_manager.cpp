#include "legion/war/legionwar_memberteam_zev_ui_manager.h"

#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "generals/recruit/wise_skill_rules.h"
#include "generals/recruit/zev_wiseskill_des_panel_offset.h"
#include "legion/legion_common.h"
#include "legion/war/legionwar_setteam_zev_ui_manager.h"
#include "legion/war/zev_legion_war_props.h"
#include "legion/war/zev_legion_war_team_model.h"
#include "protocol/messages/legion_war.h"
#include "resources/object_cache.h"
#include "ui/controls/ui_page_table.h"
#include "ui/template_containers.h"
#include "ui/zev_loading.h"

#include <algorithm>
#include <string>

namespace zev
{
using Window = LegionWarMemberTeamZevUIManager;
using namespace legion;

void ZevLegionWarMemberTeamItem::Awake()
{
    const GameObject& root = gameObject();
    teamName = LabelAt(root, 0);
    teamFight = LabelAt(root, 1);
    const std::vector<ObjectListContainer*> lists = root.GetComponents<ObjectListContainer>();
    for (size_t i = 0; i < cells.size(); ++i)
    {
        cellObjs[i] = lists.empty() ? Handle<GameObject>() : At(lists[0]->pars, i);
        cells[i] = Ensure<ZevLegionWarTeamProp>(cellObjs[i]);
    }
    if (lists.size() > 1)
        for (size_t i = 0; i < skillSlots.size(); ++i)
            skillSlots[i] = At(lists[1]->pars, i);
}

void ZevLegionWarMemberTeamItem::ZevDoBindValue(const Ref<ZevLegionWarMemberFormation>& team)
{
    if (!team)
        return;
    SetPlayerText(teamName, team->nickName.str());
    // A team of fewer than five generals leaves its surplus cells empty.
    for (size_t i = 0; i < cells.size(); ++i)
    {
        const bool has = i < team->wuJiangs.Count() && team->wuJiangs[i];
        SetActive(cellObjs[i], has);
        if (ZevLegionWarTeamProp* cell = cells[i].Get(); cell && has)
            cell->BindValue(team->wuJiangs[i]);
    }
    SetText(teamFight, std::to_string(LegionWarMemberTeamZevUIManager::FightOf(*team)));
    InitWiseSkillInfo(team->wiseskillDatas);
}

void ZevLegionWarMemberTeamItem::InitWiseSkillInfo(const List<Ref<ZevWiseSkillData>>& skills)
{
    legionwar::BindSkillSlots(skillSlots, skills,
                              [](GameObject& frame, const Ref<ZevWiseSkillData>& skill) {
                                  WiseSkillRules::AddPressHelper(skill, &frame,
                                                                 ZevWiseskillDesPanelOffset::LegionWarAssignTeamItem);
                              });
}

Component& ZevLegionWarMemberTeamList::EnsureItem(GameObject& row)
{
    return *Ensure<ZevLegionWarMemberTeamItem>(Handle<GameObject>(row)).Get();
}

int64_t Window::FightOf(const ZevLegionWarMemberFormation& team)
{
    int64_t sum = 0;
    for (const Ref<ZevLegionWarWuJiangBase>& g : team.wuJiangs)
        if (g)
            sum += g->fight;
    return sum;
}

List<Ref<ZevLegionWarMemberFormation>>& Window::Sort(List<Ref<ZevLegionWarMemberFormation>>& teams)
{
    if (teams)
        std::stable_sort(teams->begin(), teams->end(),
                         [](const Ref<ZevLegionWarMemberFormation>& a, const Ref<ZevLegionWarMemberFormation>& b)
                         { return (a ? FightOf(*a) : 0) > (b ? FightOf(*b) : 0); });
    return teams;
}

void Window::ZevInitOther()
{
    ShowWindowAni = true;
    ShowShadow = true;
    const GameObject& root = gameObject();
    pageTable = PageTableAt(root, 0);
    if (UIPageTable* tabs = pageTable.Get())
        tabs->doOnShow = WhileAlive(*this, [this](int32_t page, const Handle<GameObject>&) { ZevOnPageChanged(page); });
    teamList = Ensure<ZevLegionWarMemberTeamList>(ObjectAt(root, 0));
}

void Window::ZevDoAfterEnable()
{
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseBtnZevClick(Variant(sender)); }));
}

void Window::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    const size_t count = pars ? pars.Count() : 0;
    pageIndex = count > 0 ? pars[0].AsInt(1) : 1;
    info = count > 1 ? pars[1].AsShared<ZevLegionWarAllTeamManager>() : nullptr;
    const Handle<Window> self(*this);
    auto cached = [self, onFinished = std::move(onFinished)]
    {
        if (Window* w = self.Get())
            if (UIPageTable* tabs = w->pageTable.Get())
                tabs->Check(w->pageIndex, false);
        if (onFinished)
            onFinished();
    };
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, std::move(cached), {"ui_item_playerWujiangTeam"});
    else
        cached();
}

void Window::ZevOnPageChanged(int32_t index)
{
    if (info && index >= 1 && index <= 3)
        allTeams = info->LaneTeams(index);
    Sort(allTeams);
    if (ZevLegionWarMemberTeamList* rows = teamList.Get())
    {
        rows->UpdateList(allTeams.Clone(), 0, false);
        rows->Reposition();
    }
}

void Window::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(ZevLegionWarMemberTeamItem);
ZEV_REGISTER_TYPE(ZevLegionWarMemberTeamList);
ZEV_REGISTER_TYPE(LegionWarMemberTeamZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &LegionWarMemberTeamZevUIManager::OnCloseBtnZevClick);
} // namespace zev
