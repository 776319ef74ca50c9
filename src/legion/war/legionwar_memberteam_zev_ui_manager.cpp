/*
 * Fills a window with one lane's teams, ordered by total fight. Opening stores the page number and
 * the team model, has the row template cached, then checks the matching tab. A page change fetches
 * that lane's teams from the model, sorts them and hands them to the row list. Since page loading
 * starts from the tab callback, that callback is set in ZevInitOther, ahead of the tab check made
 * when the window is shown.
 */
#include "legion/war/legionwar_memberteam_zev_ui_manager.h"

#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "legion/legion_common.h"
#include "legion/war/zev_legion_war_team_model.h"
#include "protocol/messages/legion_war.h"
#include "resources/object_cache.h"
#include "ui/controls/ui_page_table.h"
#include "ui/zev_loading.h"

#include <algorithm>

namespace zev
{
using LegionWarMemberTeamWindow = LegionWarMemberTeamZevUIManager;
using namespace legion;

int64_t LegionWarMemberTeamWindow::FightOf(const ZevLegionWarMemberFormation& team)
{
    // Null generals add nothing: fights of 1200, null and 800 give 2000. The sum is 64-bit, so
    // several large fights can be added without overflowing 32 bits.
    int64_t sum = 0;
    for (const Ref<ZevLegionWarWuJiangBase>& g : team.wuJiangs)
        if (g)
            sum += g->fight;
    return sum;
}

List<Ref<ZevLegionWarMemberFormation>>& LegionWarMemberTeamWindow::Sort(List<Ref<ZevLegionWarMemberFormation>>& teams)
{
    // Null teams count as 0 and end up behind any team with a positive total. Totals of 500, 900,
    // 500 become 900, 500, 500, with the two equal teams in their earlier order.
    if (teams)
        std::stable_sort(teams->begin(), teams->end(),
                         [](const Ref<ZevLegionWarMemberFormation>& a, const Ref<ZevLegionWarMemberFormation>& b)
                         { return (a ? FightOf(*a) : 0) > (b ? FightOf(*b) : 0); });
    return teams;
}

void LegionWarMemberTeamWindow::ZevInitOther()
{
    ShowWindowAni = true;
    ShowShadow = true;
    const GameObject& root = gameObject();
    pageTable = PageTableAt(root, 0);
    if (UIPageTable* tabs = pageTable.Get())
        tabs->doOnShow = WhileAlive(*this, [this](int32_t page, const Handle<GameObject>&) { ZevOnPageChanged(page); });
    teamList = Ensure<ZevLegionWarMemberTeamList>(ObjectAt(root, 0));
}

void LegionWarMemberTeamWindow::ZevDoAfterEnable()
{
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseBtnZevClick(Variant(sender)); }));
}

void LegionWarMemberTeamWindow::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    const size_t count = pars ? pars.Count() : 0;
    pageIndex = count > 0 ? pars[0].AsInt(1) : 1;
    info = count > 1 ? pars[1].AsShared<ZevLegionWarAllTeamManager>() : nullptr;
    auto cached = WhileAliveThen(
        *this,
        [this]
        {
            // The page number must be stored before this runs, because the callback reads the
            // member and not the opening parameters.
            if (UIPageTable* tabs = pageTable.Get())
                tabs->Check(pageIndex, false);
        },
        onFinished);
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, std::move(cached), {"ui_item_playerWujiangTeam"});
    else
        cached();
}

void LegionWarMemberTeamWindow::ZevOnPageChanged(int32_t index)
{
    // Without a model, or for a page outside 1 to 3, the previous list stays and is sorted and
    // shown again.
    if (info && index >= 1 && index <= 3)
        allTeams = info->LaneTeams(index);
    Sort(allTeams);
    if (ZevLegionWarMemberTeamList* rows = teamList.Get())
    {
        // The rows get a clone, so a later in-place sort of allTeams does not reorder the list
        // they were given.
        rows->UpdateList(allTeams.Clone(), 0, false);
        rows->Reposition();
    }
}

void LegionWarMemberTeamWindow::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(LegionWarMemberTeamZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &LegionWarMemberTeamZevUIManager::OnCloseBtnZevClick);
} // namespace zev
