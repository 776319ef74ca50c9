/*
 * Runs the horse page of a general's detail view. Awake binds the template's widgets by index;
 * each Show registers the click actions, hands the general to the base page and sets the panel
 * depths. InitShow uses the overview kept in horseResp or requests a new one, which the static
 * needUpdateHorse flag can force. curHorseStatus picks the visible panels, while
 * horseConciseDetail, a refine result not yet saved, stands in for the general's horse and holds
 * up closing. At program start the page enters itself in DetailPages, through which it is opened.
 */
#include "generals/equipment/horse_zev_ui_manager.h"

#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/inventory/package_zev_ui_manager.h"
#include "core/anim/my_tween.h"
#include "core/static_reset.h"
#include "engine/anim/skeleton_player.h"
#include "engine/base/weak.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"
#include "generals/cards/page_widgets.h"
#include "generals/cards/wujiang_detail_pages.h"
#include "generals/cards/wujiangdetail_zev_ui_manager.h"
#include "generals/equipment/horse_page_parts.h"
#include "generals/equipment/zev_horse_fodder_list.h"
#include "generals/equipment/zev_horse_list.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/wujiang.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "ui/controls/ui_page_table.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"

#include <array>
#include <string>
#include <utility>

namespace zev
{
using namespace horseparts;
using HorsePage = HorseZevUIManager;
using page_widgets::At;
using page_widgets::ClickAt;
using page_widgets::LabelAt;
using page_widgets::ObjectAt;
using page_widgets::SpriteAt;

namespace
{
// One flag for all horse pages, so other code can mark the overview as outdated without having a
// page at hand. OnInitHorse clears it once a new overview has arrived.
bool needUpdateHorse = false;
StaticReset needUpdateReset([] { needUpdateHorse = false; });
} // namespace

bool HorsePage::NeedUpdateHorse()
{
    return needUpdateHorse;
}

void HorsePage::SetNeedUpdateHorse(bool value)
{
    needUpdateHorse = value;
    // Only a set flag needs the reset, because false is already the value it restores.
    if (value)
        needUpdateReset.Arm();
}

// The static entry takes a parent and perhaps a kept object; the member Show further down is the
// one that fills a page with a general.
void HorsePage::Show(const Handle<GameObject>& parent, const Handle<GameObject>& kept, const Ref<ZevWuJiang>& wuJ,
                     std::function<void()> update, KeepObject keep)
{
    ShowKept(parent, kept, TemplateName, wuJ, -1, std::move(update), std::move(keep));
}

void HorsePage::Awake()
{
    WuJiangDetailPage::Awake();
    const GameObject& o = gameObject();
    // The position in this table is the label's index in the template, so an entry inserted in the
    // middle shifts all that follow. The three nullptr entries fill indices 30 to 32, which keeps
    // bigStarLabel at 33.
    Handle<ui::Label>* labels[] = {
        &horseNameL,    &horseLevelL,      &horseExpL,        &horseLifeL,       &horsePhyHurtL,      &horseMagHurtL,
        &horseCritL,    &equipHorseBtnL,   &lifeAptitudeL,    &phyHurtAptitudeL, &magHurtAptitudeL,   &critAptitudeL,
        &conciseMoneyL, &horseConciseNumL, &horseQuality,     &horseQualityL,    &curHorseDesp,       &horsePos,
        &beforeLevel,   &afterLevel,       &breakbeforeName,  &breakbeforelevel, &breakbeforeQuality, &breaktoName,
        &breaktolevel,  &breaktoQuality,   &breakMatNeedName, &breakMarNum,      &horseConciseL,      &horseConciseBtnL,
        nullptr,        nullptr,           nullptr,           &bigStarLabel,     &bigBeforeStarLabel, &bigToStarLabel};
    for (std::size_t i = 0; i < std::size(labels); ++i)
        if (labels[i])
            *labels[i] = LabelAt(o, i);
    Handle<ui::Slider>* sliders[] = {&horseExpSlider, &horseLifeAptitudeSlider, &horsePhyAptitudeSlider,
                                     &horseMagAptitudeSlider, &horseCritAptitudeSlider};
    for (std::size_t i = 0; i < std::size(sliders); ++i)
        *sliders[i] = At(o, &UISliderContainer::sliders, i);
    Handle<ui::Sprite>* sprites[] = {&horseIconSprite,  &horseFrameSprite, &beforeIcon,   &afterIcon,
                                     &breakbeforeFrame, &breakbeforeIcon,  &breaktoFrame, &breaktoIcon,
                                     &breakmaticon,     &breakmatFrame};
    for (std::size_t i = 0; i < std::size(sprites); ++i)
        *sprites[i] = SpriteAt(o, i);
    // The player is searched below the effect object, inactive children included. If the effect or
    // the player is missing, horseFx stays empty.
    if (UI3DFX* fx = page_widgets::FxAt(o, 1).Get())
        if (auto* player = fx->gameObject().GetComponentInChildren<SkeletonPlayer>(true))
            horseFx = Handle<SkeletonPlayer>(*player);
    HorsebreakupFx = page_widgets::FxAt(o, 2);
    struct Slot
    {
        std::size_t index;
        Handle<GameObject>* field;
    };
    // Here the index is written out because the list has gaps: 10 and 23 to 35 are not bound by
    // this table.
    const Slot objects[] = {{0, &talentBtn},           {1, &horseConciseObj},    {2, &moneyConciseObj},
                            {3, &fodderScrollViewObj}, {4, &horseScrollViewObj}, {5, &horseStarRootObj},
                            {6, &horseSliderPanel},    {7, &horseTalentPanel},   {8, &horseBreakup},
                            {9, &horseShtretch},       {11, &horseMain},         {12, &horseStall},
                            {13, &CurHorsePanel},      {14, &eatHorsePanel},     {15, &consicePanel},
                            {16, &breakUpPanel},       {17, &eatHorseBtn},       {18, &consiceBtn},
                            {19, &equipHorseBtn},      {20, &changeHorseBtn},    {21, &breakbeforeStarRoot},
                            {22, &breaktoStarRoot},    {36, &talentUnOpen},      {37, &outHorseConciseBtns},
                            {38, &inHorseConciseBtns}, {39, &bigStarObj},        {40, &bigBeforeStarObj},
                            {41, &bigToStarObj}};
    for (const Slot& slot : objects)
        *slot.field = ObjectAt(o, slot.index);
    talentPanel = At(o, &UIPanelContainer::panels, 2);
    fxTextPanel = At(o, &UIPanelContainer::panels, 3);
    horsePage = At(o, &UIPageTableContainer::pageTables, 0);
    // A missing relay is stored as an empty handle and not skipped, so clicks[i] stays relay i, as
    // the numbers in RegisterEvent require.
    for (std::size_t i = 0; i <= 27; ++i)
        clicks.push_back(ClickAt(o, i));
    AwakeTalents();

    // The lambda holds a bare `this` and the table calls it later, so it is wrapped in WhileAlive
    // to tie it to the page's lifetime.
    if (UIPageTable* table = horsePage.Get())
        table->doOnShow = WhileAlive(*this, [this](int32_t index, const Handle<GameObject>&) { OnPageChange(index); });
    // The list components are attached to the scroll view objects, so this has to follow the slot
    // loop that binds them. With an absent host the list handle is empty and no click action is
    // set.
    fodderList = page_widgets::Attach<ZevHorseFodderList>(fodderScrollViewObj);
    if (ZevHorseFodderList* list = fodderList.Get())
        list->SetOnDetailZevClick(Weak(*this, &HorsePage::OnFodderZevClick));
    horseList = page_widgets::Attach<ZevHorseList>(horseScrollViewObj);
    if (ZevHorseList* list = horseList.Get())
        list->SetOnBtnZevClick(Weak(*this, &HorsePage::OnHorseZevClick));
    // Takes over the colour the life label has in the template. Without that label starColor keeps
    // its earlier value.
    if (ui::Label* life = horseLifeL.Get())
        starColor = life->color;
    // The lists' rows come from the page's group; the stall and the fodder list open well after this.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, PageGroup, nullptr, nullptr, {"ui_item_horse", "ui_item_fodder"});
    consumeReport = &ReportPageSpend;
}

void HorsePage::RegisterEvent()
{
    // Assigns the relay's action and does not add one, so registering again on each Show leaves a
    // single action per click. A relay beyond the list or an empty handle is passed over silently.
    const auto bind = [&](std::size_t relay, void (HorsePage::*action)())
    {
        if (relay >= clicks.size())
            return;
        if (OnClickWrapper* c = clicks[relay].Get())
            c->onClick = WhileAlive(*this, [this, action](Handle<GameObject>) { (this->*action)(); });
    };
    // Relays 1, 2, 9, 23, 26 and 27 belong to the talents, 19 has no action.
    RegisterTalentEvents();
    bind(3, &HorsePage::OnCancelConciseBtnZevClick);
    bind(4, &HorsePage::OnchangehorseBtnZevClick);
    bind(5, &HorsePage::OnaddHorseMatBtnZevClick);
    bind(6, &HorsePage::OnconciseBtnZevClick);
    bind(7, &HorsePage::OnConicsesBtnZevClick);
    bind(8, &HorsePage::OnContinueConciseBtnZevClick);
    bind(10, &HorsePage::OnDropHorseBtnZevClick);
    bind(11, &HorsePage::OneatfodderBtnZevClick);
    bind(12, &HorsePage::OneatHorseBtnZevClick);
    bind(13, &HorsePage::OnEquiphorseBtnZevClick);
    bind(14, &HorsePage::OnhorseBackZevClick);
    bind(15, &HorsePage::OnHorseBreakUpZevClick);
    bind(16, &HorsePage::OnhorseHeadBtnZevClick);
    bind(17, &HorsePage::OnHorsePacgkageBtnZevClick);
    bind(18, &HorsePage::OnhorseQualityRuleZevClick);
    bind(20, &HorsePage::OnHuntBtnZevClick);
    bind(21, &HorsePage::OnLevelUpOnceZevClick);
    bind(22, &HorsePage::OnquickconciseBtnZevClick);
    bind(24, &HorsePage::OnSaveConciseBtnZevClick);
    bind(25, &HorsePage::OnshadowSuccessZevClick);
}

// The last argument is ignored, and the base page receives -1 in its place.
void HorsePage::Show(const Ref<ZevWuJiang>& wuJ, std::function<void()> update, int32_t)
{
    RegisterEvent();
    WuJiangDetailPage::Show(wuJ, std::move(update), -1);
    // Computed anew on each Show, since the detail window's depth may have changed since the page
    // was last opened.
    SetDepths();
}

void HorsePage::SetDepths()
{
    // Depths are offsets from the detail window, or from 0 if another window is current. For a
    // detail depth of 100 the page gets 119, the lists and the talent panel 120, the success panel
    // 121 and the effect text 122, so each layer lies over the one before.
    int32_t d = 0;
    if (UIController* controller = UIController::instance())
        if (auto* detail = dynamic_cast<wujiangdetailZevUIManager*>(controller->uiManager.Get()))
            d = detail->depth;
    const auto set = [](ui::Panel* p, int32_t depth)
    {
        if (p)
            p->depth = depth;
    };
    set(panel.Get(), d + 19);
    for (const Handle<GameObject>& host : {fodderScrollViewObj, horseScrollViewObj})
        if (GameObject* o = host.Get())
            set(o->GetComponent<ui::Panel>(), d + 20);
    set(talentPanel.Get(), d + 20);
    set(successPanel.Get(), d + 21);
    set(fxTextPanel.Get(), d + 22);
}

void HorsePage::InitShow()
{
    // Each opening starts from status 0 with the stall closed, whatever the page showed last. The
    // panels are switched before the data is there, so they already fit while the request is under
    // way.
    curHorseStatus = 0;
    if (GameObject* main = horseMain.Get())
        main->transform().SetLocalPosition(Vector3{0, 0, 0});
    Shown(horseStall, false);
    LoadCurHorseStatusPanel();
    // A kept overview is enough as long as nobody has marked it outdated; this is what lets a kept
    // page reopen without a request.
    if (horseResp && !NeedUpdateHorse())
    {
        LoadHorse(true, false);
        return;
    }
    RequestInitHorse(Weak(*this, &HorsePage::OnInitHorse));
}

void HorsePage::OnInitHorse(const Ref<ZevInitHorseResp>& resp)
{
    // A null reply leaves both the old overview and the flag as they were, so an outdated overview
    // is requested again at the next InitShow.
    if (!resp)
        return;
    horseResp = resp;
    SetNeedUpdateHorse(false);
    LoadHorse(true, false);
}

Ref<ZevHorseDetailPB> HorsePage::ShownHorse() const
{
    // The unsaved refine result goes first, so callers see the new values before the player has
    // decided on them. The result is null if there is neither a result nor a general.
    if (horseConciseDetail)
        return horseConciseDetail;
    return wuJiang ? wuJiang->horse : nullptr;
}

bool HorsePage::HasHorse() const
{
    // A general without a horse may carry a blank record, so the null test alone is not enough.
    // Unlike ShownHorse, this ignores an unsaved refine result.
    return wuJiang && wuJiang->horse && !wuJiang->horse->isEmpty();
}

void HorsePage::LoadCurHorseStatusPanel()
{
    // Statuses 0 and 1 show the current horse, 2 feeding, 3 refining, 4 the break-up and 5 the
    // talents. The slider panel is shared by 0, 1 and 3. All six panels are set on each call, so
    // none is left over from the previous status.
    const int32_t s = curHorseStatus;
    Shown(CurHorsePanel, s == 0 || s == 1);
    Shown(horseSliderPanel, s == 0 || s == 1 || s == 3);
    Shown(eatHorsePanel, s == 2);
    Shown(consicePanel, s == 3);
    Shown(breakUpPanel, s == 4);
    Shown(horseTalentPanel, s == 5);
}

bool HorsePage::ShowHintHorse(const Variant&) const
{
    // activeInHierarchy also covers a stall that is switched on inside a hidden page; such a stall
    // gives no hint.
    const GameObject* stall = horseStall.Get();
    return stall && stall->activeInHierarchy() && stallData && stallData.Count() > 0;
}

void HorsePage::ZevUpdateValue()
{
    SayPropsChanged();
}

bool HorsePage::ZevCheckHorseSaveStatus()
{
    // False tells the caller to stop now. The alert is answered later, and its two actions only
    // drop or save the refine result: nothing here resumes what was interrupted, so the player has
    // to ask for it again.
    if (horseConciseDetail)
    {
        // isInHorseConcise is read when the player taps cancel, not when the alert opens, so a
        // page that has left refining by then clears nothing.
        std::function<void()> onCancel = WhileAlive(*this,
                                                    [this]
                                                    {
                                                        if (isInHorseConcise)
                                                            ZevClearConciseArrtibute();
                                                    });
        std::function<void()> onSure = Weak(*this, &HorsePage::OnSaveConciseBtnZevClick);
        Alert(Text("tip"), Text("horse_saveTips"), Text("cancel"), std::move(onCancel), std::move(onSure));
        return false;
    }
    // Both actions are null, so this alert only informs; the talent refresh has to be ended on the
    // page itself before the check passes.
    if (isInHorseTalentRefresh)
    {
        Alert(Text("tip"), Text("horseTalent_saveTips"), Text(""), nullptr, nullptr);
        return false;
    }
    return true;
}

void HorsePage::OnCloseBtnZevClick(const Variant& sender)
{
    if (!ZevCheckHorseSaveStatus())
        return;
    // Comes after the check, so a refused close leaves the player's talent choices in place.
    ZevClearHorseTalentChooseStatus();
    WuJiangDetailPage::OnCloseBtnZevClick(sender);
}

void HorsePage::OnHuntBtnZevClick()
{
    // The window receives the stall refresh as a parameter, which lets it bring the stall of the
    // page behind it up to date.
    if (UIController* controller = UIController::instance())
        controller->ShowWindowWithOthersHide(Handle<GameObject>(gameObject()), Text("ui_win_hunthorse"),
                                             StallRefreshPars(), false, nullptr);
}

void HorsePage::OnHorsePacgkageBtnZevClick()
{
    UIController* controller = UIController::instance();
    if (!controller)
        return;
    // Runs once the window is up, so it captures nothing and looks the controller up afresh. If
    // another window is current by then, the cast gives null and no tab is switched.
    std::function<void()> onFinished = []
    {
        if (UIController* c = UIController::instance())
            if (auto* package = dynamic_cast<packageZevUIManager*>(c->uiManager.Get()))
                package->ZevClickHorsePage();
    };
    controller->ShowWindowWithOthersHide(Handle<GameObject>(gameObject()), Text("ui_win_package"), StallRefreshPars(),
                                         false, std::move(onFinished));
}

void HorsePage::OnDropHorseBtnZevClick()
{
    if (UIController* controller = UIController::instance())
        controller->ShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_horseDrop"), StallRefreshPars(), true,
                               nullptr);
}

void HorsePage::OnhorseQualityRuleZevClick()
{
    // The rule view from an earlier call is handed back in, and the callback stores the one it
    // receives. A null view leaves the stored handle unchanged.
    ZevRuleView::ShowRuleView(&gameObject(), horseDesObj.Get(), ZevERuleType::HorseQulityDes,
                              WhileAlive(*this,
                                         [this](GameObject* view)
                                         {
                                             if (view)
                                                 horseDesObj = Handle<GameObject>(*view);
                                         }));
}

List<Variant> HorsePage::StallRefreshPars()
{
    // A new list for each window, with the refresh action as its only entry at index 0. The action
    // is bound through Weak because the window may call it long after this call has ended.
    UIManager::Pars pars = UIManager::Pars::New();
    pars.Add(ActionPar(Weak(*this, &HorsePage::RefreshHorseStall)));
    return pars;
}

ZEV_REGISTER_TYPE(HorseZevUIManager);
// The constant exists for the side effect of its initializer, which runs during static
// initialization and enters the page's functions in DetailPages, so the caller needs no include of
// this class.
[[maybe_unused]] const bool horseOpensFromDetail = []
{
    // Show is overloaded, so its bare address would be ambiguous here; the forwarding lambda lets
    // the arguments select the static overload.
    DetailPages().horse = [](auto&&... args) { HorseZevUIManager::Show(std::forward<decltype(args)>(args)...); };
    DetailPages().needUpdateHorse = &HorseZevUIManager::SetNeedUpdateHorse;
    return true;
}();
} // namespace zev
