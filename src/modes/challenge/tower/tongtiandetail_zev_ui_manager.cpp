/*
 * Presents the current tower floor before its battle and passes the player's decision to the
 * opener's callback. ZevInitOther collects the widgets from fixed template slots and has to run
 * before ZevDoInitShow, which stores the callback and the cached run in fields and fills the
 * window from them. The fight button sends the stored line-up straight to the callback. The
 * formation button opens another window instead, giving it a forwarder to the same callback and a
 * hook that refreshes the own power shown here.
 */
#include "modes/challenge/tower/tongtiandetail_zev_ui_manager.h"

#include "api/generals/formation_api.h"
#include "api/generals/generals_api.h"
#include "api/modes/tower_api.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/format.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "generals/cards/wu_jiang_item.h"
#include "generals/formation/always_attackformation_zev_ui_manager.h"
#include "generals/skills/wise_skill_rules.h"
#include "generals/skills/zev_wiseskill_des_panel_offset.h"
#include "modes/challenge/challenge_widgets.h"
#include "modes/close_on_shade_click.h"
#include "modes/mode_kit.h"
#include "protocol/messages/tower.h"
#include "protocol/messages/wujiang.h"
#include "ui/items/zev_button_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"
#include "ui/zev_loading.h"

namespace zev
{
using namespace challenge;

namespace
{
// An empty slot has no name, star and level 0, break level -1 and is not awake. The last three
// arguments are the same as for filled cells.
void BindEmpty(WuJiangItem& cell)
{
    cell.BindValue(Text(""), 0, 0, -1, false, true, 10, 15);
}
} // namespace

void tongtiandetailZevUIManager::ZevInitOther()
{
    WiseSkillDisplayZevUIManager::ZevInitOther();
    modekit::ShowAsPopup(*this);
    const GameObject& root = gameObject();
    floor = At(root, &UILabelContainer::labels, 0);
    guarder = At(root, &UILabelContainer::labels, 1);
    guarderTitle = At(root, &UILabelContainer::labels, 2);
    guarderFight = At(root, &UILabelContainer::labels, 3);
    myFight = At(root, &UILabelContainer::labels, 4);
    // The loop below appends, so without clearing, a second run would leave ten entries for five
    // cells.
    oppWuJiangs.clear();
    oppWuJiangDeads.clear();
    wuJiangs.clear();
    // The object list holds the guards in slots 0 to 4, their fallen marks in 5 to 9 and the own
    // team in 10 to 14. Position 2, for example, uses slots 2, 7 and 12.
    for (size_t i = 0; i < 5; ++i)
    {
        oppWuJiangs.push_back(Ensure<WuJiangItem>(At(root, &ObjectListContainer::pars, i)));
        oppWuJiangDeads.push_back(At(root, &ObjectListContainer::pars, i + 5));
        wuJiangs.push_back(Ensure<WuJiangItem>(At(root, &ObjectListContainer::pars, i + 10)));
    }
    formationBtn = At(root, &ObjectListContainer::pars, 15);
    fightBtn = At(root, &ObjectListContainer::pars, 16);
    formationClick = At(root, &OnClickContainer::onClickWrappers, 0);
    if (OnClickWrapper* click = formationClick.Get())
    {
        click->onClick = WhileAlive(*this, [this](Handle<GameObject> sender) { OnFormationZevClick(Variant(sender)); });
    }
}

// Keeps every position, since the receiver reads the names by slot: {A, B, C} with B fallen
// becomes {A, empty, C}. Without a formation the result is an empty list.
List<Text> tongtiandetailZevUIManager::FightLine(const ZevTongTianInfo& run)
{
    auto line = List<Text>::New();
    const List<Text>& names = run.formation ? run.formation->wuJiangs : List<Text>();
    if (names)
        for (const Text& name : names)
            line.Add(name.view().empty() || run.isDead(name.view()) ? Text("") : name);
    return line;
}

// A power of 1001 with coefficient 1.25 gives 1251.25 and shows 1251. The power becomes a float
// first, so large values lose their last digits: 16777217 with coefficient 1 shows 16777216.
int32_t tongtiandetailZevUIManager::ShownFight(int64_t power, float coefficient)
{
    return static_cast<int32_t>(static_cast<float>(power) * coefficient);
}

void tongtiandetailZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    onFight = !pars.IsNull() && pars.Count() > 0 ? pars[0].AsShared<FightCallback>() : nullptr;
    const ZevHttpWrapper* facade = Facade();
    // Has to be set before ZevUpdateFight, which reads this field; the fight button uses it later
    // too.
    info = facade ? ZevGetTongTianInfo(*facade) : nullptr;
    const Ref<ZevTongTianFloorItem> floorItem = info ? ZevGetTongTianFloorItem(*facade, info->currentFloor) : nullptr;
    // A missing floor is logged, with -1 if there is no run at all, and the window still opens
    // with blank guard labels and empty cells.
    if (!floorItem)
        LogError("tongtiandetail: no record of the current floor " + std::to_string(info ? info->currentFloor : -1));
    BindGuards(floorItem);
    ZevUpdateFight();
    ZevBindWuJiangs(info);
    const Ref<ZevFormation> formation = info ? info->formation : nullptr;
    ZevInitWiseSkillData(formation ? formation->wiseSkillDatas : List<Ref<ZevWiseSkillData>>::New(),
                         floorItem ? floorItem->wiseskillDatas : List<Ref<ZevWiseSkillData>>::New(),
                         ZevWiseskillDesPanelOffset::Tongtian);
    InitBossItemInfo(BattleBossId(), floorItem ? floorItem->bossID : Text(""));
    // Without the floor or a callback there is no battle to start from here.
    ZevButtonHelper::ZevSetButtonEnabled(fightBtn.Get(), floorItem && onFight && *onFight);
    if (onFinished)
        onFinished();
}

// Writes every label and cell whether or not there is a floor, so nothing from an earlier showing
// stays visible.
void tongtiandetailZevUIManager::BindGuards(const Ref<ZevTongTianFloorItem>& floorItem)
{
    const size_t guards = floorItem && floorItem->wuJiangs ? floorItem->wuJiangs.Count() : 0;
    if (floorItem)
    {
        SetText(floor, kit::Loc("TongTianFloor_" + std::to_string(floorItem->floorId)));
        SetText(guarder, floorItem->guarderNickName.str());
        SetText(guarderTitle, kit::LocFormat("TongTianOppFormationTitle", FormatArg(floorItem->guarderNickName)));
        SetText(guarderFight, std::to_string(floorItem->fight));
    }
    else
        for (const auto& label : {floor, guarder, guarderTitle, guarderFight})
            SetText(label, "");
    // Runs over the cells, so with three guards the cells 3 and 4 are bound as empty and their
    // fallen marks are switched off.
    for (size_t i = 0; i < oppWuJiangs.size(); ++i)
    {
        const Ref<ZevZevTongTianGuardWuJiang> guard = i < guards ? floorItem->wuJiangs[i] : nullptr;
        if (WuJiangItem* cell = oppWuJiangs[i].Get())
        {
            if (guard)
                cell->BindValue(guard->wuJiangName, guard->star, guard->level, guard->breakLevel, guard->isAwake, true,
                                10, 15);
            else
                BindEmpty(*cell);
        }
        if (i < oppWuJiangDeads.size())
            SetActive(oppWuJiangDeads[i], guard && !guard->wuJiangName.view().empty() && guard->isDead);
    }
}

// Shows a fallen general's slot as empty, by the same rule as FightLine, so the player sees the
// team that the fight button sends.
void tongtiandetailZevUIManager::ZevBindWuJiangs(const Ref<ZevTongTianInfo>& run)
{
    const ZevHttpWrapper* facade = Facade();
    const List<Text> names = run && run->formation ? run->formation->wuJiangs : List<Text>();
    for (size_t i = 0; i < wuJiangs.size(); ++i)
    {
        WuJiangItem* cell = wuJiangs[i].Get();
        if (!cell)
            continue;
        // The order of the tests matters: names is set only if run exists, so run->isDead is
        // reached only with a valid run and a named slot.
        const bool placed = names && i < names.Count() && !names[i].view().empty() && !run->isDead(names[i].view());
        const Ref<WuJiangBase> general = placed && facade ? ZevGetWuJiang(*facade, names[i]) : nullptr;
        // A name the facade has no general for is shown as empty too.
        if (general)
            cell->BindValue(general->name, general->star, general->level, general->breakLevel, general->isAwake, true,
                            10, 15);
        else
            BindEmpty(*cell);
    }
}

// Also called from the formation window through the hook given to it, so it recomputes from the
// stored run each time. Without a facade or formation the power is 0, whatever the coefficient.
void tongtiandetailZevUIManager::ZevUpdateFight()
{
    const ZevHttpWrapper* facade = Facade();
    const Ref<ZevFormation> formation = info ? info->formation : nullptr;
    const int64_t power = facade && formation ? ZevGetFormationFight(*facade, formation) : 0;
    const float coefficient =
        WiseSkillRules::GetWiseskillFightAddCoefficient(formation ? formation->wiseSkillIds : List<Text>::New());
    SetText(myFight, std::to_string(ShownFight(power, coefficient)));
}

void tongtiandetailZevUIManager::ZevDoAfterEnable()
{
    CloseOnShadeClick(*this, &tongtiandetailZevUIManager::OnCloseBtnZevClick);
}

void tongtiandetailZevUIManager::OnFormationZevClick(const Variant&)
{
    // Captures the shared callback and not this window, so the fight can still be started after
    // this window is gone.
    auto fight = std::make_shared<ModeFormationFight>(
        [callback = onFight](const VariantList& pars)
        {
            if (callback && *callback)
                (*callback)(pars);
        });
    // Bound weakly, because the formation window may call it when this window no longer exists.
    auto update = std::make_shared<std::function<void()>>(Weak(*this, &tongtiandetailZevUIManager::ZevUpdateFight));
    // The 2 is the number of windows to go back: the formation window and this one. The fight
    // button below sends 1, as only this window lies above the opener.
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_tongtianformation"),
                  Pars{Variant::Shared(fight), Variant(2), Variant::Shared(update)}, true, nullptr);
}

void tongtiandetailZevUIManager::OnTiaoZhanZevClick(const Variant&)
{
    // The run is tested here because the line-up and skills below are read from it.
    if (!onFight || !*onFight || !info)
        return;
    const List<Text> skills = info->formation ? info->formation->wiseSkillIds : List<Text>::New();
    (*onFight)(VariantList{Variant(VariantsOf(FightLine(*info))), Variant(1), Variant(VariantsOf(skills))});
}

void tongtiandetailZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(tongtiandetailZevUIManager)
    .Base<WiseSkillDisplayZevUIManager>()
    .Handler("OnFormationZevClick", &tongtiandetailZevUIManager::OnFormationZevClick)
    .Handler("OnTiaoZhanZevClick", &tongtiandetailZevUIManager::OnTiaoZhanZevClick)
    .Handler("OnCloseBtnZevClick", &tongtiandetailZevUIManager::OnCloseBtnZevClick);
} // namespace zev
