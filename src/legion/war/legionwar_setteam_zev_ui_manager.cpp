/*
 * Lets the player spread their own teams over three lanes and edit, add or remove them. All edits
 * work on curAllTeamsInfo, a model built from the formation record once the row template is ready,
 * and ZevloadValue redraws the open page from it. Editing a team opens the formation window, whose
 * save comes back through ZevChangeFormation with currentUnAssignTeamFormation marking the team
 * concerned. Changes leave this window as one request built by ZevGetReq: the check button sends
 * it to the server, while the sure and close buttons hand it to the ChangeFormation action.
 */
#include "legion/war/legionwar_setteam_zev_ui_manager.h"

#include "api/social/legion_api.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/list.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "generals/formation/pveformation_zev_ui_manager.h"
#include "legion/legion_common.h"
#include "legion/war/war_window_steps.h"
#include "legion/war/zev_legion_war_team_model.h"
#include "modes/challenge/challenge_widgets.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/wise_skills.h"
#include "protocol/requests/legion_war.h"
#include "resources/object_cache.h"
#include "ui/controls/ui_page_table.h"
#include "ui/ui_controller.h"
#include "ui/zev_loading.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace zev
{
using LegionWarSetTeamWindow = legionWarSetTeamZevUIManager;
using namespace legion;

namespace
{
// Elements that do not hold a skill record are dropped, and a value that is not a list gives an
// empty list, never a null one.
List<Ref<ZevWiseSkillData>> SkillsOf(const Variant& value)
{
    auto out = List<Ref<ZevWiseSkillData>>::New();
    if (value.kind() == Variant::Kind::List)
        for (const Variant& v : value.AsList())
            if (auto data = v.AsShared<ZevWiseSkillData>())
                out.Add(data);
    return out;
}

// Text must be a number from its first to its last character: "12" gives 12, while "12a", an empty
// text or a number too large for 32 bits logs a warning and gives 0. Values that are not text are
// read as an integer, with 0 as the default.
int32_t ParseId(const Variant& v)
{
    if (v.kind() != Variant::Kind::String)
        return v.AsInt(0);
    const std::string& s = v.AsString();
    int32_t id = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), id);
    if (ec != std::errc() || end != s.data() + s.size())
    {
        LogWarning("legion war: legion id \"" + s + "\" is not a number");
        return 0;
    }
    return id;
}

// Picks the object of the controller's current window, or the fallback's when there is no
// controller or no current window.
Handle<GameObject> Top(GameObject& fallback)
{
    UIController* controller = UIController::instance();
    UIManager* top = controller ? controller->uiManager.Get() : nullptr;
    return Handle<GameObject>(top ? top->gameObject() : fallback);
}
} // namespace

void LegionWarSetTeamWindow::ZevInitOther()
{
    ShowWindowAni = true;
    ShowShadow = true;
    const GameObject& root = gameObject();
    pageTable = PageTableAt(root, 0);
    if (UIPageTable* tabs = pageTable.Get())
        tabs->doOnShow = WhileAlive(*this, [this](int32_t page, const Handle<GameObject>&) { ZevOnPageChanged(page); });
    list = Ensure<ZevAssignTeamList>(ObjectAt(root, 0));
    legionCountLbl = LabelAt(root, 0);
    myCountLbl = LabelAt(root, 1);
    if (ZevAssignTeamList* rows = list.Get())
    {
        rows->SetOnBtnZevClick(Weak(*this, &LegionWarSetTeamWindow::ZevDelTeam));
        rows->SetOnDetailZevClick(Weak(*this, &LegionWarSetTeamWindow::ZevChangeTeam));
        // An empty row and the detail click share one handler, since both lead to the formation
        // editor.
        rows->ZevOnEmptyAction = Weak(*this, &LegionWarSetTeamWindow::ZevChangeTeam);
        rows->ZevOnChangeAssignAction_1 = Weak(*this, &LegionWarSetTeamWindow::ZevDoAssignTopBtn);
        rows->ZevOnChangeAssignAction_2 = Weak(*this, &LegionWarSetTeamWindow::ZevDoAssignBottomBtn);
    }
}

void LegionWarSetTeamWindow::ZevDoAfterEnable()
{
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseBtnZevClick(Variant(sender)); }));
}

void LegionWarSetTeamWindow::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    const size_t count = pars ? pars.Count() : 0;
    info = count > 0 ? pars[0].AsShared<ZevLegionWarAllFormation>() : nullptr;
    legionID = count > 1 ? ParseId(pars[1]) : 0;
    pageIndex = count > 2 ? pars[2].AsInt(1) : 1;
    // A missing fourth parameter leaves an empty function, which is why Leave tests the action
    // before calling it.
    ChangeFormation =
        count > 3 ? ParFunction<void(const Ref<ZevLegionWarChangeFormationReq>&)>(pars[3]) : ChangeAction();
    auto loaded = WhileAliveOr(
        *this,
        [this, onFinished]
        {
            // Completion is reported before the model exists, so code run by onFinished cannot
            // count on curAllTeamsInfo being filled from this record.
            if (onFinished)
                onFinished();
            curAllTeamsInfo = std::make_shared<ZevLegionWarAllTeamManager>(info);
            if (UIPageTable* tabs = pageTable.Get())
                tabs->Check(pageIndex, false);
            // Loads the page explicitly, so the first fill does not depend on the tab check
            // calling the page handler, or on there being a page table at all.
            ZevloadValue();
        },
        [onFinished]
        {
            // Captures only onFinished and no window state, so the opening can be completed even
            // if the window is gone.
            if (onFinished)
                onFinished();
        });
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, std::move(loaded), {"ui_item_legionWujiangTeam"});
    else
        loaded();
}

void LegionWarSetTeamWindow::ZevOnPageChanged(int32_t page)
{
    pageIndex = page;
    ZevloadValue();
}

void LegionWarSetTeamWindow::ZevloadValue()
{
    ZevAssignTeamList* rows = list.Get();
    if (curAllTeamsInfo && pageIndex >= 1 && pageIndex <= 3)
    {
        // The shown list is built anew for each load and holds only the teams whose pos equals the
        // open page. The entries are the model's own objects, so an edit made through a row
        // reaches the model.
        auto shown = List<Ref<ZevUnAssignTeamFormation>>::New();
        for (const Ref<ZevUnAssignTeamFormation>& t : curAllTeamsInfo->myUnAssignTeam)
            if (t && t->pos == pageIndex)
                shown.Add(t);
        if (rows)
            rows->UpdateList(shown, 0, false);
        // Only entries with a nickname count towards the legion's figure: five entries of which
        // two are null or unnamed show 3. The player's own figure comes from LaneCount instead.
        int32_t named = 0;
        for (const Ref<ZevLegionWarMemberFormation>& m : curAllTeamsInfo->LaneTeams(pageIndex))
            if (m && !m->nickName.IsNullOrEmpty())
                ++named;
        SetText(legionCountLbl, std::to_string(named));
        SetText(myCountLbl, std::to_string(curAllTeamsInfo->LaneCount(pageIndex)));
    }
    if (rows)
        rows->Reposition();
}

// Tells whether a general already serves in a team other than the given one. Before the model
// exists the answer is false, so no general is ruled out.
bool LegionWarSetTeamWindow::ZevIsUsedWujiang(const Ref<ZevUnAssignTeamFormation>& team, const Text& key) const
{
    if (!curAllTeamsInfo)
        return false;
    // A team without a name is a new one: it matches none of the stored teams.
    const bool named = team && !team->name.IsNullOrEmpty();
    return curAllTeamsInfo->InOtherTeam(named ? team.get() : nullptr, key);
}

// Opens the formation editor for a stored team or for a blank one from the add button. The editor
// gets the current formation, the save callback and a filter for the generals it may offer.
void LegionWarSetTeamWindow::ZevChangeTeam(const Ref<ZevUnAssignTeamFormation>& team)
{
    if (!team || !curAllTeamsInfo)
        return;
    // A team without a lane or a name takes the open page's lane, so a team added on page 2
    // belongs to lane 2 and shows there after saving.
    if (team->pos == ZevLegionWarFormationPos::None || team->name.IsNullOrEmpty())
        team->pos = pageIndex;
    // Must be set before the editor opens: both the filter and the save callback read this member
    // instead of receiving the team.
    currentUnAssignTeamFormation = team;
    List<Text>& others = FormationWithWiseSkillZevUIManager<FormationWuJiangEx>::OtherFormationWiseSkillId();
    for (const Ref<ZevLegionWarFormation>& f : curAllTeamsInfo->GetFormations())
        if (f->formation->name != team->name)
            for (const Text& id : f->formation->wiseSkillIds)
                others.Add(id);
    // The filter accepts only real generals that no other team uses. It asks the model each time
    // it is called, and the edited team's own generals stay selectable.
    auto filter = std::make_shared<pveformationZevUIManager::Condition>(WhileAlive(
        *this, [this](const Ref<WuJiangBase>& general)
        { return general && general->isWuJiang && !ZevIsUsedWujiang(currentUnAssignTeamFormation, general->name); }));
    Pars pars = Pars::New();
    // Order matters here: the formation comes first and the save action second, and the team
    // checks are appended after them.
    pars.Add(Variant::Shared(ZevLegionWarAllTeamManager::GetFormationFromAssignFormation(team)->formation));
    pars.Add(Variant::Shared(std::make_shared<pveformationZevUIManager::FightAction>(
        Weak(*this, &LegionWarSetTeamWindow::ZevChangeFormation))));
    legionwar::AddTeamChecks(pars, Variant::Shared(filter));
    ZevShowWindow(Self(), Text("ui_win_pveformation"), pars, true, nullptr);
}

// Writes the editor's result into a formation made from the edited team, then converts that back
// and copies it into the team. Missing trailing elements are treated as empty values, so a short
// result clears those parts of the formation.
void LegionWarSetTeamWindow::ZevChangeFormation(const VariantList& result)
{
    const Ref<ZevUnAssignTeamFormation> team = currentUnAssignTeamFormation;
    if (!team || !curAllTeamsInfo)
        return;
    Ref<ZevLegionWarFormation> f = ZevLegionWarAllTeamManager::GetFormationFromAssignFormation(team);
    f->formation->wuJiangs = challenge::TextsOf(result.empty() ? Variant() : result[0]);
    f->formation->wiseSkillIds = challenge::TextsOf(result.size() > 1 ? result[1] : Variant());
    f->formation->wiseSkillDatas = SkillsOf(result.size() > 2 ? result[2] : Variant());
    // Copying into the existing object keeps its identity, which the row update and the pointer
    // search below rely on.
    team->copyFrom(ZevLegionWarAllTeamManager::GetUnAssignTeamsInMyFormation(f));
    if (ZevAssignTeamList* rows = list.Get())
        rows->ZevUpdateValue(team);
    auto& own = *curAllTeamsInfo->myUnAssignTeam;
    // Compares pointers, not names. A stored team is found and not added twice, while a new one
    // joins the model only here, so leaving the editor without saving adds nothing.
    if (std::find(own.begin(), own.end(), team) == own.end())
        own.push_back(team);
    // The return starts from the window currently on top, which is normally the editor, and the
    // page is reloaded afterwards so that lists and counts match the edit.
    ZevReturnBack(Top(gameObject()), 1, Weak(*this, &LegionWarSetTeamWindow::ZevloadValue));
}

void LegionWarSetTeamWindow::ZevDoAssignTopBtn(const Ref<ZevUnAssignTeamFormation>& team)
{
    if (!team || team->pos == ZevLegionWarFormationPos::None)
    {
        kit::Toast("legionwar_myTeamsCountIsZeroTips");
        return;
    }
    // The two assign buttons together offer the two lanes that are not open. This one leads to
    // lane 1, or to lane 2 when page 1 is open.
    ZevDoAssignTeam(team, pageIndex == 1 ? 2 : 1);
}

void LegionWarSetTeamWindow::ZevDoAssignBottomBtn(const Ref<ZevUnAssignTeamFormation>& team)
{
    if (!team || team->pos == ZevLegionWarFormationPos::None)
    {
        kit::Toast("legionwar_myTeamsCountIsZeroTips");
        return;
    }
    // Leads to lane 3, or to lane 2 when page 3 is open. On page 2 the top button therefore means
    // lane 1 and this one lane 3.
    ZevDoAssignTeam(team, pageIndex == 3 ? 2 : 3);
}

// Finds the stored team by name, changes the lane of the first match and stops. The reload then
// drops it from the open page, because its pos no longer equals pageIndex; an unknown name changes
// nothing.
void LegionWarSetTeamWindow::ZevDoAssignTeam(const Ref<ZevUnAssignTeamFormation>& team, int32_t lane)
{
    if (!team || !curAllTeamsInfo)
        return;
    for (const Ref<ZevUnAssignTeamFormation>& t : curAllTeamsInfo->myUnAssignTeam)
        if (t && t->name == team->name)
        {
            t->pos = lane;
            break;
        }
    ZevloadValue();
}

// Removes the first team with the same name from the model and redraws. Nothing is sent here, so
// the removal counts only once a request is built from the model.
void LegionWarSetTeamWindow::ZevDelTeam(const Ref<ZevUnAssignTeamFormation>& team)
{
    if (!team || !curAllTeamsInfo)
        return;
    auto& own = *curAllTeamsInfo->myUnAssignTeam;
    const auto found = std::find_if(
        own.begin(), own.end(), [&team](const Ref<ZevUnAssignTeamFormation>& t) { return t && t->name == team->name; });
    if (found != own.end())
        own.erase(found);
    ZevloadValue();
}

// Takes a fresh snapshot of the formations on each call. Without a model the request carries the
// legion id and leaves formations at its default.
Ref<ZevLegionWarChangeFormationReq> LegionWarSetTeamWindow::ZevGetReq() const
{
    auto request = MakeRef<ZevLegionWarChangeFormationReq>();
    request->legionId = legionID;
    if (curAllTeamsInfo)
        request->formations = curAllTeamsInfo->GetFormations();
    return request;
}

// Builds a member entry under the player's own nickname. The lane is the open page, not the team's
// pos, and a null team still yields an entry with lane and nickname but no generals.
Ref<ZevLegionWarMemberFormation>
LegionWarSetTeamWindow::ZevGetAssignTeamData(const Ref<ZevUnAssignTeamFormation>& team) const
{
    auto entry = MakeRef<ZevLegionWarMemberFormation>();
    entry->pos = pageIndex;
    const ZevHttpWrapper* facade = Facade();
    entry->nickName = facade && facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->nickName : Text("");
    if (!team)
        return entry;
    for (const Ref<WuJiangBase>& g : team->wujiangs)
        if (g)
        {
            auto w = MakeRef<ZevLegionWarWuJiangBase>();
            w->name = g->name;
            w->star = g->star;
            w->level = g->level;
            w->breakLevel = g->breakLevel;
            entry->wuJiangs.Add(w);
        }
    entry->wiseskillDatas = team->wiseskillDatas;
    return entry;
}

void LegionWarSetTeamWindow::OnAddBtnZevClick(const Variant&)
{
    // The blank team is not in the model yet; ZevChangeFormation adds it when the editor saves.
    ZevChangeTeam(MakeRef<ZevUnAssignTeamFormation>());
}

void LegionWarSetTeamWindow::OnCheckBtnZevClick(const Variant&)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // Sends the whole current assignment, and the reply handler is bound weakly because the window
    // may close before the answer arrives.
    zev::ZevLegionWarChangeFormation(*facade, ZevGetReq(),
                                     Weak(*this, &LegionWarSetTeamWindow::OnLegionWarChangeFormationReply));
}

void LegionWarSetTeamWindow::OnLegionWarChangeFormationReply(const Ref<ZevLegionWarChangeFormationResp>& reply)
{
    // A missing or unsuccessful reply leaves the local model as it is, so the player's edits
    // remain.
    if (!reply || reply->status != ZevLegionWarChangeFormationStatus::Success)
        return;
    // The server's formations replace the local model, and the member window below shares this
    // same object.
    curAllTeamsInfo = std::make_shared<ZevLegionWarAllTeamManager>(reply->allFormation);
    Pars pars = Pars::New();
    // The member window reads its parameters by position: the page first, then the model.
    pars.Add(Variant(pageIndex));
    pars.Add(Variant::Shared(curAllTeamsInfo));
    ZevShowWindow(Self(), Text("ui_win_legionWarMemberTeam"), pars, false, nullptr);
}

void LegionWarSetTeamWindow::Leave()
{
    // The request and the action are copied before the return begins, and the callback holds only
    // those copies, so it does not need this window to exist any more.
    const Ref<ZevLegionWarChangeFormationReq> request = ZevGetReq();
    const ChangeAction action = ChangeFormation;
    ZevReturnBack(Self(),
                  [action, request]
                  {
                      if (action)
                          action(request);
                  });
}

void LegionWarSetTeamWindow::OnSureBtnZevClick(const Variant&)
{
    Leave();
}

// Closing also hands over the request; there is no path here that discards the edits.
void LegionWarSetTeamWindow::OnCloseBtnZevClick(const Variant&)
{
    Leave();
}

ZEV_REGISTER_TYPE(legionWarSetTeamZevUIManager)
    .Base<UIManager>()
    .Handler("OnAddBtnZevClick", &legionWarSetTeamZevUIManager::OnAddBtnZevClick)
    .Handler("OnCheckBtnZevClick", &legionWarSetTeamZevUIManager::OnCheckBtnZevClick)
    .Handler("OnSureBtnZevClick", &legionWarSetTeamZevUIManager::OnSureBtnZevClick)
    .Handler("OnCloseBtnZevClick", &legionWarSetTeamZevUIManager::OnCloseBtnZevClick);
} // namespace zev
