/*
 * Drives the mode's main window: it shows the runs left, the chapter strip and one action button
 * whose meaning follows the run record. The window holds the cached response in initResp and
 * redraws from it through ZevLoadValue after loading, a reload, a sweep or a restart. A click
 * works the action out again from the same record, then claims a sweep or opens the formation. The
 * formation and the chapter detail both receive a callback that leads back here to start the
 * battle. ZevInitOther must have resolved the widget handles before values are drawn.
 */
#include "modes/challenge/alwaysattack/alwaysattack_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/modes/tower_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/main_scene_hooks.h"
#include "boot/zev_battle_loading.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "gamedata/state/state_hooks.h"
#include "gamedata/state/sys_info_rules.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "modes/challenge/challenge_widgets.h"
#include "modes/challenge/stage_fight_action.h"
#include "modes/challenge/zev_huo_dong_bottom_view.h"
#include "modes/mode_kit.h"
#include "modes/mode_reads.h"
#include "protocol/alert_hooks.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/sys_info.h"
#include "protocol/messages/tower.h"
#include "resources/atlas_manager.h"
#include "resources/audio_manager.h"
#include "resources/object_cache.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/popups/zev_rule_dialog_view.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

namespace zev
{
using namespace challenge;
using Cell = ZevAlwaysAttackDaGuanPropItem;
using modekit::AlwaysAttackColumn;

namespace
{
// Used twice and must match: ZevDoInitShow preloads this template and ZevLoadValue creates the
// missing cells from it.
constexpr const char* CellTemplate = "ui_item_alwaysattackdaguan";

// Hands the run rules a limit already looked up, so that one reading serves the whole decision.
// The other mode's count is reported as absent, while this one is present even when it is 0.
class AlwaysAttackVipRuns final : public VipCountSource
{
public:
    explicit AlwaysAttackVipRuns(int32_t runs) : runs(runs) {}
    [[nodiscard]] std::optional<int32_t> tongTianCount() const override { return std::nullopt; }
    [[nodiscard]] std::optional<int32_t> alwaysAttackCount() const override { return runs; }

private:
    int32_t runs;
};

float NumberColumn(int32_t chapterId, const char* column)
{
    // strtol stops at the first character that is no digit, so "-400" gives -400 and an empty or
    // non-numeric cell gives 0.
    return static_cast<float>(std::strtol(AlwaysAttackColumn(chapterId, column).str().c_str(), nullptr, 10));
}

// Fetches the state through the facade and returns it directly. This relies on the callback
// running before the call returns, since it writes into a local by reference. Without a facade or
// a reply the result is null, which callers check for.
Ref<ZevAlwaysAttackInitResp> CachedState()
{
    ZevHttpWrapper* facade = Facade();
    Ref<ZevAlwaysAttackInitResp> state;
    if (facade)
        ZevInitAlwaysAttack(
            *facade, [&state](const Ref<ZevAlwaysAttackInitResp>& resp) { state = resp; }, nullptr);
    return state;
}
} // namespace

// Both the caption and the click handler go through here, so the button does what it says. The
// rules are passed as callables, leaving the order in which they are asked to StageFightActionOf;
// status 2 marks the finished run.
alwaysattackZevUIManager::FightAction alwaysattackZevUIManager::ActionOf(const ZevAlwaysAttackInfo& info,
                                                                         const VipCountSource& vip)
{
    return StageFightActionOf([&] { return info.CanChongFeng(vip); }, [&] { return info.CanSaoDang(vip); },
                              [&] { return info.CanFight(vip); }, info.status == 2);
}

const char* alwaysattackZevUIManager::CaptionOf(FightAction action)
{
    return StageFightCaption(action);
}

// Turns a cell's x into the distance to move a strip that stands at its start. The shift is cellX
// + 580, held between 0 and 321 and returned negated: -400 gives -180, -600 gives 0 and 0 gives
// -321.
float alwaysattackZevUIManager::ScrollOffset(float cellX)
{
    const float x = cellX + 685 - 105;
    if (x < 0)
        return 0;
    if (x > 321)
        return -321;
    return -x;
}

// Without a facade or a VIP row the limit is 0, so the run rules are then asked with no runs
// allowed.
int32_t alwaysattackZevUIManager::RunsAllowed()
{
    const ZevHttpWrapper* facade = Facade();
    const Ref<ZevVIPLevelInfo> vip = facade ? CurrentVIPLevelInfo(facade->State()) : nullptr;
    return vip ? vip->alwaysAttackCount : 0;
}

// Sorts the shared list in place. Money goes first, ordered by name; the rest by falling colour,
// then by falling count. Stability keeps full ties in the order they arrived.
void alwaysattackZevUIManager::ZevSortList(List<Ref<ZevRewardItem>>& list)
{
    if (!list)
        return;
    std::stable_sort(list->begin(), list->end(),
                     [](const Ref<ZevRewardItem>& a, const Ref<ZevRewardItem>& b)
                     {
                         if (!a || !b)
                             return a && !b;
                         const bool moneyA = a->itemName.view().starts_with("money_");
                         const bool moneyB = b->itemName.view().starts_with("money_");
                         // With money on one side alone that side goes first. With money on both
                         // sides the name decides, so money_gold precedes money_silver whatever
                         // the counts.
                         if (moneyA || moneyB)
                             return moneyA && moneyB ? a->itemName.view() < b->itemName.view() : moneyA;
                         const int32_t colorA = ZevDropHelper::ZevDropColor(a->itemName);
                         const int32_t colorB = ZevDropHelper::ZevDropColor(b->itemName);
                         if (colorA != colorB)
                             return colorA > colorB;
                         return a->count > b->count;
                     });
}

// Gives an empty list, not a null one, when there is nothing to show. Null rewards are dropped
// while copying, and sorting the copies leaves the reply's own order untouched.
List<Ref<ZevRewardItem>> alwaysattackZevUIManager::ZevgetRewardItems(const Ref<ZevAlwaysAttackSaoDangResp>& resp)
{
    auto items = List<Ref<ZevRewardItem>>::New();
    if (!resp || !resp->rewardItems)
        return items;
    for (const auto& reward : resp->rewardItems)
        if (reward)
        {
            auto item = MakeRef<ZevRewardItem>();
            item->itemName = reward->name;
            item->count = reward->count;
            items.Add(item);
        }
    ZevSortList(items);
    return items;
}

void alwaysattackZevUIManager::ZevInitOther()
{
    // The widgets below are found by their position in the template's containers, so reordering a
    // container in the prefab changes which widget a handle gets.
    resetTopWindow = true;
    const GameObject& root = gameObject();
    leaveCount = At(root, &UILabelContainer::labels, 0);
    fightLabel = At(root, &UILabelContainer::labels, 1);
    fightBtn = At(root, &UIButtonContainer::buttons, 0);
    restartBtn = At(root, &UIButtonContainer::buttons, 1);
    const Handle<GameObject> strip = At(root, &ObjectListContainer::pars, 0);
    if (GameObject* s = strip.Get())
        if (auto* view = s->GetComponent<ui::ScrollView>())
        {
            scroll = Handle<ui::ScrollView>(*view);
            // The cells' effects depend on being in view, so they must also be refreshed while the
            // strip is still gliding after a drag.
            view->onMomentum.Add(Delegate<void(ui::ScrollView*)>(*this, &alwaysattackZevUIManager::OnMomentum));
        }
    grid = At(root, &UIGridContainer::grids, 0);
    daGuanRoot = At(root, &ObjectListContainer::pars, 1);
    if (Transform* store = transform().Find("buttons/store"))
        duihuanBtn = Handle<GameObject>(store->gameObject());
}

// Reads the state first, then draws once the templates are loaded, since ZevLoadValue creates
// cells from them. The continuation is wrapped in WhileAlive because loading may end after the
// window has gone.
void alwaysattackZevUIManager::ZevDoInitShow(const Pars&, Action onFinished)
{
    initResp = CachedState();
    auto cached =
        WhileAlive(*this,
                   [this, onFinished = std::move(onFinished)]() mutable
                   {
                       ZevLoadValue(initResp);
                       if (const ZevPaySdk* sdk = StateHooks::paySdk; sdk && sdk->HideSubmit())
                           SetActive(duihuanBtn, false);
                       ZevRuleDialogView::ShowRuleDialogView(&gameObject(), ZevERuleDialogType::GCBZ);
                       // The activity strip is attached to the window's first child where there is
                       // one, otherwise to the window itself.
                       GameObject* panel =
                           transform().childCount() > 0 ? &transform().GetChild(0)->gameObject() : &gameObject();
                       ZevHuoDongBottomView::ZevShow(panel, ZevEHuoDongType::AlwaysAttack, std::move(onFinished));
                   });
    std::vector<std::string> assets{CellTemplate, "ui_win_receiveditemview", "ui_item_receiveditem", "ui_win_rule"};
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, std::move(cached), std::move(assets));
    else
        cached();
}

// Fetches the response again instead of redrawing the held one, because a reload may have put a
// new object in the cache.
void alwaysattackZevUIManager::ZevAfterReloadValue()
{
    initResp = CachedState();
    ZevLoadValue(initResp);
}

// Redraws the window from the given response and can be called repeatedly: existing cells are
// reused and bound again. Without a run record it returns early and leaves what is shown as it
// was.
void alwaysattackZevUIManager::ZevLoadValue(const Ref<ZevAlwaysAttackInitResp>& resp)
{
    const Ref<ZevAlwaysAttackInfo> info = resp ? resp->alwaysAttackInfo : nullptr;
    if (!info)
        return;
    const int32_t runs = RunsAllowed();
    const AlwaysAttackVipRuns vip(runs);
    // With 2 runs allowed and 1 used this reads 1/2, the remaining part in its own colour.
    SetText(leaveCount,
            Format(Text("[ff3917]{0}[-][ffe5d2]/{1}[-]"), {FormatArg(runs - info->todayCount), FormatArg(runs)}));
    const List<Ref<ZevAlwaysAttackDaGuanItem>>& chapters = resp->daguans;
    const size_t count = chapters ? chapters.Count() : 0;
    items.clear();
    if (GameObject* root = daGuanRoot.Get())
    {
        ObjectCache* cache = ObjectCache::instance();
        // Creates just the cells still missing, so a second call adds none. The break on a failed
        // creation matters: the child count would not grow and the loop would not end.
        while (cache && static_cast<size_t>(root->transform().childCount()) < count)
        {
            GameObject* cell = cache->CreateObject(CellTemplate, true, &root->transform());
            if (!cell)
                break;
            cell->SetActive(true);
        }
        for (int32_t i = 0; i < root->transform().childCount(); ++i)
        {
            GameObject& child = root->transform().GetChild(i)->gameObject();
            Cell* cell = child.GetComponent<Cell>();
            // Children without the cell component get one here, so that the index in `items` stays
            // the same as the child index under the root.
            if (!cell)
                cell = &child.AddComponent<Cell>();
            items.push_back(Handle<Cell>(*cell));
        }
    }
    // Either side can be longer: leftover children may outnumber the chapters, and a failed
    // creation leaves fewer cells than chapters.
    for (size_t i = 0; i < count && i < items.size(); ++i)
    {
        Cell* cell = items[i].Get();
        const Ref<ZevAlwaysAttackDaGuanItem>& chapter = chapters[i];
        if (!cell || !chapter)
            continue;
        // The place comes from the table by chapter id, while the cell is chosen by list index.
        // ZevDoShowUI later reads this position to scroll.
        cell->transform().SetLocalPosition(Vector3{NumberColumn(chapter->id, "x"), NumberColumn(chapter->id, "y"), 0});
        cell->ZevBindValue(chapter, Weak(*this, &alwaysattackZevUIManager::ZevOnDaGuanDetail), info->currentDaGuan);
    }
    const FightAction action = ActionOf(*info, vip);
    // A button with no action still has a caption, so the enabled state below is what shows that
    // it cannot be pressed.
    SetText(fightLabel, kit::Loc(CaptionOf(action)));
    ZevButtonHelper::ZevSetButtonEnabledOrange(fightBtn.Get(),
                                               action != FightAction::Passed && action != FightAction::None, false);
    ZevButtonHelper::ZevSetButtonEnabledOrange(restartBtn.Get(), info->CanRestart(vip), false);
}

// Opens the detail for chapters up to the reached one and ignores clicks beyond it. Fighting is
// offered for the reached chapter alone: with chapter 1 reached, chapter 0 opens with canFight
// false.
void alwaysattackZevUIManager::ZevOnDaGuanDetail(const Ref<ZevAlwaysAttackDaGuanItem>& item)
{
    const Ref<ZevAlwaysAttackInfo> info = initResp ? initResp->alwaysAttackInfo : nullptr;
    if (!item || !info || item->id > info->currentDaGuan)
        return;
    const AlwaysAttackVipRuns vip(RunsAllowed());
    const bool canFight = item->id == info->currentDaGuan && (info->CanFight(vip) || info->CanSaoDang(vip));
    // Shared so that it can travel in a Variant through the detail to the formation. The weak
    // binding keeps it from calling into this window once it is gone.
    auto fight = std::make_shared<FightCallback>(Weak(*this, &alwaysattackZevUIManager::ZevDoFormationFight));
    const int32_t chapters = initResp->daguans ? static_cast<int32_t>(initResp->daguans.Count()) : 0;
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_alwaysattackdaguandetail"),
                  Pars{Variant::Shared(item), Variant(canFight), Variant::Shared(fight), Variant(chapters)}, false,
                  nullptr);
}

void alwaysattackZevUIManager::OnMomentum(ui::ScrollView*)
{
    onDrag();
}

// Lets the cells decide again whether their effect plays. Handles whose cell no longer exists are
// skipped, and before the first load the list is empty.
void alwaysattackZevUIManager::onDrag()
{
    for (const auto& item : items)
        if (Cell* cell = item.Get())
            cell->ZevonDragRefresh();
}

void alwaysattackZevUIManager::OnFightZevClick(const Variant&)
{
    const Ref<ZevAlwaysAttackInfo> info = initResp ? initResp->alwaysAttackInfo : nullptr;
    if (!info)
        return;
    // The action is worked out anew at the click, so a stale caption cannot start something the
    // run record no longer allows.
    switch (ActionOf(*info, AlwaysAttackVipRuns(RunsAllowed())))
    {
    case FightAction::ChongFeng:
        Claim(true);
        return;
    case FightAction::SaoDang:
        Claim(false);
        return;
    case FightAction::TiaoZhan:
    {
        auto fight = std::make_shared<FightCallback>(Weak(*this, &alwaysattackZevUIManager::ZevDoFormationFight));
        ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_alwaysAttackformation"),
                      Pars{Variant::Shared(fight), Variant(1)}, false, nullptr);
        return;
    }
    case FightAction::Passed:
    case FightAction::None:
        return;
    }
}

// Sends the charge or the sweep; both share one reply handler that redraws, updates the top bar
// and opens the result window.
void alwaysattackZevUIManager::Claim(bool charge)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    // Must be read before the request. By the time the reply arrives a gained general is already
    // in the cache, and the result window could no longer tell that he is new.
    const List<Text> owned = GetAllWuJiangNames(*facade);
    auto onReply =
        WhileAlive(*this,
                   [this, owned](const Ref<ZevAlwaysAttackSaoDangResp>& reply)
                   {
                       if (!reply || !reply->success)
                           return;
                       ZevLoadValue(initResp);
                       if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
                           top->UpdateValue();
                       ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_alwaysattacksaodang"),
                                     Pars{Variant::Shared(reply), Variant(VariantsOf(owned))}, false, nullptr);
                   });
    if (charge)
        ZevAlwaysAttackChongFeng(*facade, std::move(onReply), nullptr);
    else
        ZevAlwaysAttackSaoDang(*facade, std::move(onReply), nullptr);
}

// Called by the formation with the names, the windows to go back and the skill ids. Missing
// entries are allowed: a level that is absent or no integer becomes 1.
void alwaysattackZevUIManager::ZevDoFormationFight(const VariantList& pars)
{
    const List<Text> names = TextsOf(pars.empty() ? Variant() : pars[0]);
    const int32_t backLevel = pars.size() > 1 && pars[1].kind() == Variant::Kind::Int ? pars[1].AsInt() : 1;
    const List<Text> skills = TextsOf(pars.size() > 2 ? pars[2] : Variant());
    CoverThenReturn(*this, backLevel,
                    WhileAlive(*this,
                               [this, names, skills]
                               {
                                   ZevDoFight(names, skills);
                               }));
}

// Builds the battle request and hands it to the battle window. Null lists become empty ones.
// Skills and boss are filled in for the boss form alone; otherwise those fields keep their
// defaults.
void alwaysattackZevUIManager::StartFight(const List<Text>& wuJiangs, const List<Text>& wiseSkillIds, bool withBoss)
{
    auto req = MakeRef<ZevAlwaysAttackBattleReq>();
    req->wuJiangs = wuJiangs ? wuJiangs : List<Text>::New();
    if (withBoss)
    {
        req->wiseSkillIds = wiseSkillIds ? wiseSkillIds : List<Text>::New();
        req->bossID = BattleBossId();
    }
    // The change to the battle starts from whichever window is on top now, which need not be this
    // one after the way back. With no window the call ends quietly.
    UIManager* top = CurrentUIWindow();
    if (!top)
        return;
    top->ZevTransTo(Handle<GameObject>(top->gameObject()), Text("ui_win_BattleTemp"),
                    Pars{Variant::Shared(req), Variant(true)}, true, nullptr);
}

void alwaysattackZevUIManager::ZevDoFight(const List<Text>& wuJiangs, const List<Text>& wiseSkillIds)
{
    StartFight(wuJiangs, wiseSkillIds, true);
}

void alwaysattackZevUIManager::ZevDoFight(const List<Text>& wuJiangs)
{
    StartFight(wuJiangs, List<Text>::New(), false);
}

// Asks for confirmation before restarting and does nothing when the run rules forbid it. The
// request goes out from the "sure" button, and the window redraws after a successful reply.
void alwaysattackZevUIManager::OnRestartZevClick(const Variant&)
{
    const Ref<ZevAlwaysAttackInfo> info = initResp ? initResp->alwaysAttackInfo : nullptr;
    if (!info || !info->CanRestart(AlwaysAttackVipRuns(RunsAllowed())))
        return;
    AlertHooks::showAlertView(
        kit::Loc("tip"), kit::Loc("alwaysAttackRestart"), kit::Loc("cancel"), nullptr, kit::Loc("sure"),
        [restarted = WhileAlive(*this,
                                [this](bool success)
                                {
                                    if (!success)
                                        return;
                                    ZevLoadValue(initResp);
                                    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
                                        top->UpdateValue();
                                })]
        {
            ZevHttpWrapper* facade = Facade();
            ZEV_FAIL_NULL(facade);
            ZevAlwaysAttackRestart(*facade, restarted, nullptr);
        },
        true, false, false, nullptr);
}

void alwaysattackZevUIManager::OnstoreZevClick(const Variant& sender)
{
    // The change starts from the clicked object when the sender carries one, otherwise from the
    // window itself.
    const Handle<GameObject> from = sender.AsHandle<GameObject>();
    ZevTransTo(from ? from : Handle<GameObject>(gameObject()), Text("ui_win_store"), Pars{Variant(std::string("gcbz"))},
               false, nullptr);
}

void alwaysattackZevUIManager::OnRulerZevClick(const Variant&)
{
    ShowModeRule(*this, ruleObj, ZevERuleType::GCBZ);
}

// Hides the rule panel and keeps its object; the stretch handler below does the same for a click
// on the area around it.
void alwaysattackZevUIManager::OnRulerCloseBtnZevClick(const Variant&)
{
    SetActive(ruleObj, false);
}

void alwaysattackZevUIManager::OnRulerStretchZevClick(const Variant&)
{
    SetActive(ruleObj, false);
}

void alwaysattackZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

bool alwaysattackZevUIManager::ShowHint(const Variant&)
{
    return NoRuleDialogShown(gameObject());
}

void alwaysattackZevUIManager::ZevDoEnable()
{
    // Effects may be out of step with the strip after the window was disabled, so the cells are
    // refreshed on the way back in.
    onDrag();
    if (AudioManager* audio = AudioManager::instance())
        audio->PlayBg("music_main", true, 2, 1);
}

void alwaysattackZevUIManager::ZevDoShow3D()
{
    MainSceneHooks::showMainScene(false);
}

// Scrolls so that the reached chapter is in view. It uses the positions set by ZevLoadValue, so
// the cells must have been bound before.
void alwaysattackZevUIManager::ZevDoShowUI()
{
    UIManager::ZevDoShowUI();
    ui::ScrollView* view = scroll.Get();
    if (view)
        view->ResetToStart();
    if (ui::Grid* g = grid.Get())
        g->Reposition();
    const Ref<ZevAlwaysAttackInfo> info = initResp ? initResp->alwaysAttackInfo : nullptr;
    // The sign is tested before the cast, as a negative chapter would turn into a huge index. A
    // reached chapter past the last cell leaves the strip at its start.
    if (!view || !info || info->currentDaGuan < 0 || static_cast<size_t>(info->currentDaGuan) >= items.size())
        return;
    const Cell* cell = items[static_cast<size_t>(info->currentDaGuan)].Get();
    if (cell)
        view->MoveBy(Vector2{ScrollOffset(cell->transform().localPosition().x), 0});
}

// Makes the handlers reachable by name, so a renamed method needs its text here kept in step with
// the callers. ShowHint goes through a wrapper because it returns a value and must accept a call
// without arguments.
ZEV_REGISTER_TYPE(alwaysattackZevUIManager)
    .Base<UIManager>()
    .Handler("OnFightZevClick", &alwaysattackZevUIManager::OnFightZevClick)
    .Handler("OnRestartZevClick", &alwaysattackZevUIManager::OnRestartZevClick)
    .Handler("OnstoreZevClick", &alwaysattackZevUIManager::OnstoreZevClick)
    .Handler("OnRulerZevClick", &alwaysattackZevUIManager::OnRulerZevClick)
    .Handler("OnRulerCloseBtnZevClick", &alwaysattackZevUIManager::OnRulerCloseBtnZevClick)
    .Handler("OnRulerStretchZevClick", &alwaysattackZevUIManager::OnRulerStretchZevClick)
    .Handler("OnCloseBtnZevClick", &alwaysattackZevUIManager::OnCloseBtnZevClick)
    .Handler("ShowHint", std::function<Variant(alwaysattackZevUIManager&, std::span<const Variant>)>(
                             [](alwaysattackZevUIManager& w, std::span<const Variant> args)
                             { return Variant(w.ShowHint(args.empty() ? Variant() : args[0])); }));
} // namespace zev
