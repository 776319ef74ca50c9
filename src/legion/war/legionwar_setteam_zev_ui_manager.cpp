#include "legion/war/legionwar_setteam_zev_ui_manager.h"

#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "generals/formation/pveformation_zev_ui_manager.h"
#include "generals/recruit/wise_skill_rules.h"
#include "generals/recruit/zev_wiseskill_des_panel_offset.h"
#include "legion/legion_common.h"
#include "legion/war/zev_legion_war_team_model.h"
#include "legion/war/zev_legion_war_team_prop.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/wise_skills.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "ui/controls/ui_page_table.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"
#include "ui/zev_loading.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace zev
{
using Window = legionWarSetTeamZevUIManager;
using namespace legion;

namespace legionwar
{
void BindSkillSlots(const std::array<Handle<GameObject>, 3>& slots, const List<Ref<ZevWiseSkillData>>& skills,
                    std::function<void(GameObject&, const Ref<ZevWiseSkillData>&)> tip)
{
    const size_t n = std::min<size_t>(skills.Count(), slots.size());
    for (size_t i = n; i < slots.size(); ++i)
        SetActive(slots[i], false);
    if (n == 0)
        return;
    ZevHttpWrapper* facade = Facade();
    if (!facade)
        return;
    // Slots are handles: the row may be recycled or gone when the skill data arrives.
    facade->ZevCheckWiseSkillResp(
        [slots, skills, n, tip = std::move(tip)](const Ref<ZevInitWiseSkillResp>&)
        {
            for (size_t i = 0; i < n; ++i)
            {
                GameObject* slot = slots[i].Get();
                const Ref<ZevWiseSkillData>& skill = skills[i];
                if (!slot || !skill)
                    continue;
                slot->SetActive(true);
                Transform* iconAt = slot->transform().Find("Sprite_icon");
                Transform* frameAt = slot->transform().Find("Sprite_frame");
                GameObject* iconObj = iconAt ? &iconAt->gameObject() : nullptr;
                GameObject* frameObj = frameAt ? &frameAt->gameObject() : nullptr;
                if (iconObj)
                    ZevAtlasHelper::ZevBindWiseSkillIconSprite(skill->skillId, iconObj->GetComponent<ui::Sprite>(),
                                                              false);
                if (frameObj)
                {
                    ZevStarHelper::ZevBindWiseSkillFrame(frameObj->GetComponent<ui::Sprite>(), skill->advanceLevel,
                                                         false);
                    if (tip)
                        tip(*frameObj, skill);
                }
            }
        });
}
} // namespace legionwar

namespace
{
Handle<OnClickWrapper> Click(const GameObject& root, size_t i)
{
    return ClickAt(root, i);
}

std::array<Handle<GameObject>, 3> SecondListSlots(const GameObject& root)
{
    std::array<Handle<GameObject>, 3> slots;
    const std::vector<ObjectListContainer*> lists = root.GetComponents<ObjectListContainer>();
    if (lists.size() > 1)
        for (size_t i = 0; i < slots.size(); ++i)
            slots[i] = At(lists[1]->pars, i);
    return slots;
}

List<Text> TextsOf(const Variant& value)
{
    auto out = List<Text>::New();
    if (value.kind() == Variant::Kind::List)
        for (const Variant& v : value.AsList())
            out.Add(Text(v.kind() == Variant::Kind::String ? v.AsString() : std::string()));
    return out;
}

List<Ref<ZevWiseSkillData>> SkillsOf(const Variant& value)
{
    auto out = List<Ref<ZevWiseSkillData>>::New();
    if (value.kind() == Variant::Kind::List)
        for (const Variant& v : value.AsList())
            if (auto data = v.AsShared<ZevWiseSkillData>())
                out.Add(data);
    return out;
}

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

Handle<GameObject> Top(GameObject& fallback)
{
    UIController* controller = UIController::instance();
    UIManager* top = controller ? controller->uiManager.Get() : nullptr;
    return Handle<GameObject>(top ? top->gameObject() : fallback);
}
} // namespace

// Own-team row

void ZevAssignTeamItem::Awake()
{
    const GameObject& root = gameObject();
    onBtnZevClick = Click(root, 0);
    onDetailZevClick = Click(root, 1);
    void (ZevAssignTeamItem::*clicks[])() = {&ZevAssignTeamItem::ZevDoOnEmptyZevClick, &ZevAssignTeamItem::ZevDoOnClick1,
                                             &ZevAssignTeamItem::ZevDoOnClick2};
    for (size_t i = 0; i < std::size(clicks); ++i)
        if (OnClickWrapper* wrapper = Click(root, 2 + i).Get())
            wrapper->onClick = WhileAlive(*this, [this, click = clicks[i]](Handle<GameObject>) { (this->*click)(); });
    fight = LabelAt(root, 0);
    move1Lbl = LabelAt(root, 1);
    move2Lbl = LabelAt(root, 2);
    for (size_t i = 0; i < cells.size(); ++i)
        cells[i] = Ensure<ZevLegionWarTeamProp>(ObjectAt(root, i));
    removeObj = ObjectAt(root, 5);
    emptyObj = ObjectAt(root, 6);
    detailObj = ObjectAt(root, 7);
    skillSlots = SecondListSlots(root);
}

void ZevAssignTeamItem::ZevDoOnEmptyZevClick()
{
    if (OnEmptyAction)
        OnEmptyAction(val);
}

void ZevAssignTeamItem::ZevDoOnClick1()
{
    if (OnChangeAssignAction_1)
        OnChangeAssignAction_1(val);
}

void ZevAssignTeamItem::ZevDoOnClick2()
{
    if (OnChangeAssignAction_2)
        OnChangeAssignAction_2(val);
}

void ZevAssignTeamItem::ZevDoBindValue(const Ref<ZevUnAssignTeamFormation>& team)
{
    if (!team)
        return;
    if (team->pos == ZevLegionWarFormationPos::None)
    {
        SetActive(emptyObj, true);
        SetActive(detailObj, false);
    }
    else
    {
        SetActive(emptyObj, false);
        SetActive(detailObj, true);
        const int32_t first = team->pos == 1 ? 2 : 1;
        const int32_t second = team->pos == 3 ? 2 : 3;
        SetText(move1Lbl, Loc("legionwar_sendpos_" + std::to_string(first)).str());
        SetText(move2Lbl, Loc("legionwar_sendpos_" + std::to_string(second)).str());
        SetText(fight, std::to_string(team->teamFight));
        for (size_t i = 0; i < cells.size(); ++i)
        {
            ZevLegionWarTeamProp* cell = cells[i].Get();
            if (!cell)
                continue;
            const bool has = i < team->wujiangs.Count() && team->wujiangs[i];
            cell->gameObject().SetActive(has);
            if (has)
                cell->BindValue(team->wujiangs[i]);
        }
    }
    ZevInitWiseSkillInfo(team->wiseskillDatas);
}

void ZevAssignTeamItem::ZevInitWiseSkillInfo(const List<Ref<ZevWiseSkillData>>& skills)
{
    legionwar::BindSkillSlots(skillSlots, skills,
                              [](GameObject& frame, const Ref<ZevWiseSkillData>& skill) {
                                  WiseSkillRules::AddPressHelper(skill, &frame,
                                                                 ZevWiseskillDesPanelOffset::LegionWarAssignTeamItem);
                              });
}

Component& ZevAssignTeamList::EnsureItem(GameObject& row)
{
    return *Ensure<ZevAssignTeamItem>(Handle<GameObject>(row)).Get();
}

void ZevAssignTeamList::ZevBindValue(const Ref<ZevUnAssignTeamFormation>& val, GameObject& row)
{
    ZevListBase::ZevBindValue(val, row);
    if (auto* item = row.GetComponent<ZevAssignTeamItem>())
    {
        item->OnEmptyAction = ZevOnEmptyAction;
        item->OnChangeAssignAction_1 = ZevOnChangeAssignAction_1;
        item->OnChangeAssignAction_2 = ZevOnChangeAssignAction_2;
    }
}

// Formation row

void ZevSetTeamItem::Awake()
{
    const GameObject& root = gameObject();
    laneTitle = LabelAt(root, 0);
    fight = LabelAt(root, 1);
    onBtnZevClick = Click(root, 0);
    onDetailZevClick = Click(root, 1);
    for (size_t i = 0; i < cells.size(); ++i)
        cells[i] = Ensure<ZevLegionWarTeamProp>(ObjectAt(root, i));
    detailObj = ObjectAt(root, 5);
    emptyObj = ObjectAt(root, 6);
    skillSlots = SecondListSlots(root);
}

void ZevSetTeamItem::ZevDoBindValue(const Ref<ZevLegionWarFormation>& f)
{
    if (!f)
        return;
    const List<Ref<ZevWiseSkillData>> skills = f->formation ? f->formation->wiseSkillDatas : nullptr;
    if (f->pos == -1)
    {
        SetActive(detailObj, false);
        SetActive(emptyObj, true);
    }
    else
    {
        SetActive(detailObj, true);
        SetActive(emptyObj, false);
        SetText(laneTitle, Loc("legionwar_pos_" + std::to_string(f->pos)).str());
        const ZevHttpWrapper* facade = Facade();
        int64_t sum = 0;
        for (size_t i = 0; i < cells.size(); ++i)
        {
            const Text key = f->formation && i < f->formation->wuJiangs.Count() ? f->formation->wuJiangs[i] : Text("");
            const Ref<WuJiangBase> general = facade && !key.IsNullOrEmpty() ? facade->ZevGetWuJiang(key) : nullptr;
            if (ZevLegionWarTeamProp* cell = cells[i].Get())
            {
                cell->gameObject().SetActive(general != nullptr);
                if (general)
                    cell->BindValue(general);
            }
            if (general && facade)
                sum += general->Fight(facade->WuJiangSource());
        }
        const float coefficient = WiseSkillRules::GetWiseskillDataFightAddCoefficient(skills);
        SetText(fight, std::to_string(static_cast<int64_t>(static_cast<double>(sum) * coefficient)));
    }
    ZevInitWiseSkillInfo(skills);
}

void ZevSetTeamItem::ZevInitWiseSkillInfo(const List<Ref<ZevWiseSkillData>>& skills)
{
    legionwar::BindSkillSlots(skillSlots, skills,
                              [](GameObject& frame, const Ref<ZevWiseSkillData>& skill) {
                                  WiseSkillRules::AddPressHelper(skill->skillId, &frame,
                                                                 ZevWiseskillDesPanelOffset::LegionWarSetTeamItem);
                              });
}

Ref<ZevLegionWarFormation> ZevSetTeamList::CreateEmptyItem()
{
    auto f = MakeRef<ZevLegionWarFormation>();
    f->pos = -1;
    return f;
}

Component& ZevSetTeamList::EnsureItem(GameObject& row)
{
    return *Ensure<ZevSetTeamItem>(Handle<GameObject>(row)).Get();
}

// The window

void Window::ZevInitOther()
{
    ShowWindowAni = true;
    ShowShadow = true;
    const GameObject& root = gameObject();
    const Handle<Window> self(*this);
    pageTable = PageTableAt(root, 0);
    if (UIPageTable* tabs = pageTable.Get())
        tabs->doOnShow = WhileAlive(*this, [this](int32_t page, const Handle<GameObject>&) { ZevOnPageChanged(page); });
    list = Ensure<ZevAssignTeamList>(ObjectAt(root, 0));
    legionCountLbl = LabelAt(root, 0);
    myCountLbl = LabelAt(root, 1);
    auto teamAction = [self](void (Window::*method)(const Ref<ZevUnAssignTeamFormation>&))
    {
        return [self, method](const Ref<ZevUnAssignTeamFormation>& team)
        {
            if (Window* w = self.Get())
                (w->*method)(team);
        };
    };
    if (ZevAssignTeamList* rows = list.Get())
    {
        rows->SetOnBtnZevClick(teamAction(&Window::ZevDelTeam));
        rows->SetOnDetailZevClick(teamAction(&Window::ZevChangeTeam));
        rows->ZevOnEmptyAction = teamAction(&Window::ZevChangeTeam);
        rows->ZevOnChangeAssignAction_1 = teamAction(&Window::ZevDoAssignTopBtn);
        rows->ZevOnChangeAssignAction_2 = teamAction(&Window::ZevDoAssignBottomBtn);
    }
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
    info = count > 0 ? pars[0].AsShared<ZevLegionWarAllFormation>() : nullptr;
    legionID = count > 1 ? ParseId(pars[1]) : 0;
    pageIndex = count > 2 ? pars[2].AsInt(1) : 1;
    ChangeFormation = count > 3 ? ParFunction<void(const Ref<ZevLegionWarChangeFormationReq>&)>(pars[3])
                                : ChangeAction();
    const Handle<Window> self(*this);
    auto loaded = [self, onFinished = std::move(onFinished)]
    {
        if (onFinished)
            onFinished();
        Window* w = self.Get();
        if (!w)
            return;
        w->curAllTeamsInfo = std::make_shared<ZevLegionWarAllTeamManager>(w->info);
        if (UIPageTable* tabs = w->pageTable.Get())
            tabs->Check(w->pageIndex, false);
        w->ZevloadValue();
    };
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, std::move(loaded), {"ui_item_legionWujiangTeam"});
    else
        loaded();
}

void Window::ZevOnPageChanged(int32_t page)
{
    pageIndex = page;
    ZevloadValue();
}

void Window::ZevloadValue()
{
    ZevAssignTeamList* rows = list.Get();
    if (curAllTeamsInfo && pageIndex >= 1 && pageIndex <= 3)
    {
        auto shown = List<Ref<ZevUnAssignTeamFormation>>::New();
        for (const Ref<ZevUnAssignTeamFormation>& t : curAllTeamsInfo->myUnAssignTeam)
            if (t && t->pos == pageIndex)
                shown.Add(t);
        if (rows)
            rows->UpdateList(shown, 0, false);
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

bool Window::ZevIsUsedWujiang(const Ref<ZevUnAssignTeamFormation>& team, const Text& key) const
{
    if (!curAllTeamsInfo)
        return false;
    const bool named = team && !team->name.IsNullOrEmpty();
    for (const Ref<ZevUnAssignTeamFormation>& t : curAllTeamsInfo->myUnAssignTeam)
    {
        if (!t || (named && t->pos == team->pos && t->name == team->name))
            continue;
        for (const Ref<WuJiangBase>& g : t->wujiangs)
            if (g && g->name == key)
                return true;
    }
    return false;
}

void Window::ZevChangeTeam(const Ref<ZevUnAssignTeamFormation>& team)
{
    if (!team || !curAllTeamsInfo)
        return;
    if (team->pos == ZevLegionWarFormationPos::None || team->name.IsNullOrEmpty())
        team->pos = pageIndex;
    currentUnAssignTeamFormation = team;
    List<Text>& others = FormationWithWiseSkillZevUIManager<FormationWuJiangEx>::OtherFormationWiseSkillId();
    for (const Ref<ZevLegionWarFormation>& f : curAllTeamsInfo->GetFormations())
        if (f->formation->name != team->name)
            for (const Text& id : f->formation->wiseSkillIds)
                others.Add(id);
    const Handle<Window> self(*this);
    auto filter = std::make_shared<pveformationZevUIManager::Condition>(
        [self](const Ref<WuJiangBase>& general)
        {
            const Window* w = self.Get();
            return general && general->isWuJiang && w &&
                   !w->ZevIsUsedWujiang(w->currentUnAssignTeamFormation, general->name);
        });
    auto check = std::make_shared<pveformationZevUIManager::FormationCheck>(
        [](const List<Text>& names)
        {
            const bool full = names.Count() >= 5 && std::none_of(names.begin(), names.end(),
                                                                 [](const Text& n) { return n.IsNullOrEmpty(); });
            if (!full)
                Toast(Loc("legionwar_addTeam_wujiangCountNotEnoungh"));
            return full;
        });
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(ZevLegionWarAllTeamManager::GetFormationFromAssignFormation(team)->formation));
    pars.Add(Variant::Shared(
        std::make_shared<pveformationZevUIManager::FightAction>(Weak(*this, &Window::ZevChangeFormation))));
    pars.Add(Variant(Loc("legionwar_saveFormationTips").str()));
    pars.Add(Variant::Shared(filter));
    pars.Add(Variant::Shared(check));
    pars.Add(Variant());
    pars.Add(Variant(true));
    ZevShowWindow(Self(), Text("ui_win_pveformation"), pars, true, nullptr);
}

void Window::ZevChangeFormation(const VariantList& result)
{
    const Ref<ZevUnAssignTeamFormation> team = currentUnAssignTeamFormation;
    if (!team || !curAllTeamsInfo)
        return;
    Ref<ZevLegionWarFormation> f = ZevLegionWarAllTeamManager::GetFormationFromAssignFormation(team);
    f->formation->wuJiangs = TextsOf(result.empty() ? Variant() : result[0]);
    f->formation->wiseSkillIds = TextsOf(result.size() > 1 ? result[1] : Variant());
    f->formation->wiseSkillDatas = SkillsOf(result.size() > 2 ? result[2] : Variant());
    team->copyFrom(ZevLegionWarAllTeamManager::GetUnAssignTeamsInMyFormation(f));
    if (ZevAssignTeamList* rows = list.Get())
        rows->ZevUpdateValue(team);
    auto& own = *curAllTeamsInfo->myUnAssignTeam;
    if (std::find(own.begin(), own.end(), team) == own.end())
        own.push_back(team);
    ZevReturnBack(Top(gameObject()), 1, Weak(*this, &Window::ZevloadValue));
}

void Window::ZevDoAssignTopBtn(const Ref<ZevUnAssignTeamFormation>& team)
{
    if (!team || team->pos == ZevLegionWarFormationPos::None)
    {
        Toast(Loc("legionwar_myTeamsCountIsZeroTips"));
        return;
    }
    ZevDoAssignTeam(team, pageIndex == 1 ? 2 : 1);
}

void Window::ZevDoAssignBottomBtn(const Ref<ZevUnAssignTeamFormation>& team)
{
    if (!team || team->pos == ZevLegionWarFormationPos::None)
    {
        Toast(Loc("legionwar_myTeamsCountIsZeroTips"));
        return;
    }
    ZevDoAssignTeam(team, pageIndex == 3 ? 2 : 3);
}

void Window::ZevDoAssignTeam(const Ref<ZevUnAssignTeamFormation>& team, int32_t lane)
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

void Window::ZevDelTeam(const Ref<ZevUnAssignTeamFormation>& team)
{
    if (!team || !curAllTeamsInfo)
        return;
    auto& own = *curAllTeamsInfo->myUnAssignTeam;
    const auto found = std::find_if(own.begin(), own.end(),
                                    [&team](const Ref<ZevUnAssignTeamFormation>& t) { return t && t->name == team->name; });
    if (found != own.end())
        own.erase(found);
    ZevloadValue();
}

Ref<ZevLegionWarChangeFormationReq> Window::ZevGetReq() const
{
    auto request = MakeRef<ZevLegionWarChangeFormationReq>();
    request->legionId = legionID;
    if (curAllTeamsInfo)
        request->formations = curAllTeamsInfo->GetFormations();
    return request;
}

Ref<ZevLegionWarMemberFormation> Window::ZevGetAssignTeamData(const Ref<ZevUnAssignTeamFormation>& team) const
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

void Window::OnAddBtnZevClick(const Variant&)
{
    ZevChangeTeam(MakeRef<ZevUnAssignTeamFormation>());
}

void Window::OnCheckBtnZevClick(const Variant&)
{
    Request<ZevLegionWarChangeFormationReq, ZevLegionWarChangeFormationResp>(
        RequestName::LegionWarChangeFormation, ZevGetReq(), Weak(*this, &Window::OnLegionWarChangeFormationReply));
}

void Window::OnLegionWarChangeFormationReply(const Ref<ZevLegionWarChangeFormationResp>& reply)
{
    if (!reply || reply->status != ZevLegionWarChangeFormationStatus::Success)
        return;
    curAllTeamsInfo = std::make_shared<ZevLegionWarAllTeamManager>(reply->allFormation);
    Pars pars = Pars::New();
    pars.Add(Variant(pageIndex));
    pars.Add(Variant::Shared(curAllTeamsInfo));
    ZevShowWindow(Self(), Text("ui_win_legionWarMemberTeam"), pars, false, nullptr);
}

void Window::Leave()
{
    const Ref<ZevLegionWarChangeFormationReq> request = ZevGetReq();
    const ChangeAction action = ChangeFormation;
    ZevReturnBack(Self(),
                  [action, request]
                  {
                      if (action)
                          action(request);
                  });
}

void Window::OnSureBtnZevClick(const Variant&)
{
    Leave();
}

void Window::OnCloseBtnZevClick(const Variant&)
{
    Leave();
}

ZEV_REGISTER_TYPE(ZevAssignTeamItem);
ZEV_REGISTER_TYPE(ZevAssignTeamList);
ZEV_REGISTER_TYPE(ZevSetTeamItem);
ZEV_REGISTER_TYPE(ZevSetTeamList);
ZEV_REGISTER_TYPE(legionWarSetTeamZevUIManager)
    .Base<UIManager>()
    .Handler("OnAddBtnZevClick", &legionWarSetTeamZevUIManager::OnAddBtnZevClick)
    .Handler("OnCheckBtnZevClick", &legionWarSetTeamZevUIManager::OnCheckBtnZevClick)
    .Handler("OnSureBtnZevClick", &legionWarSetTeamZevUIManager::OnSureBtnZevClick)
    .Handler("OnCloseBtnZevClick", &legionWarSetTeamZevUIManager::OnCloseBtnZevClick);
} // namespace zev
