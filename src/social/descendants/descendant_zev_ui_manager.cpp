/*
 * Runs the main descendant window: it loads the player's descendants, splits them over an
 * unmarried and a married tab, and hosts a stage view for the selected one. A click in a list sets
 * currentDescendant, picks the view by stage and starts the talk bubbles; the stage view reports
 * back through WindowOnUpdate and updateDescendant, which refresh lists and counts. initDescendant
 * holds the loaded reply and is null until it arrives, so the methods that read it check first.
 * windowNeedShow links view and talk: while it is true, nobody speaks. Callbacks are tied to the
 * window's lifetime because replies and asset loads can arrive after it has gone.
 */
#include "social/descendants/descendant_zev_ui_manager.h"

#include "api/generals/generals_api.h"
#include "api/social/descendant_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/code_helper.h"
#include "core/fail.h"
#include "core/layer_manager.h"
#include "core/util/utils.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/time.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "gamedata/state/sys_info_rules.h"
#include "gamedata/tables/descendant_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/social_records.h"
#include "resources/object_cache.h"
#include "social/descendants/descendant_widgets.h"
#include "social/descendants/zev_adult_descendant_list.h"
#include "social/descendants/zev_underage_descendant_list.h"
#include "social/sworn/sworn_widgets.h"
#include "ui/controls/ui_page_table.h"
#include "ui/hud/hud_text_manager.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"

#include <utility>

namespace zev
{
using namespace sworn_widgets;
using descendant_widgets::QualityText;
using descendant_widgets::StageOf;

namespace
{
// These names serve twice: as the asset to load and, through StageClassName, as the name of the
// component type put on it. Changing one means changing the registered type name as well.
constexpr const char* BeginView = "ui_win_DescendantBegin";
constexpr const char* TrainView = "ui_win_DescendantTrain";

constexpr const char* MarrageView = "ui_win_DescendantMarrage";
constexpr const char* MarriedView = "ui_win_DescendantMarried";

constexpr float TalkGap = 5.0f; // seconds of real time between two talks

using kit::Facade;

// Values go out in the fixed order leader, force, IQ, political, so callers must list their labels
// the same way and pass no more than four. A descendant without an aptitude record shows 0 in each
// label.
void SetAptitudes(const Descendant& d, std::initializer_list<Handle<ui::Label>> labels)
{
    const int32_t values[] = {d.aptitude ? d.aptitude->leader : 0, d.aptitude ? d.aptitude->force : 0,
                              d.aptitude ? d.aptitude->IQ : 0, d.aptitude ? d.aptitude->political : 0};
    size_t i = 0;
    for (const Handle<ui::Label>& label : labels)
        SetText(label, std::to_string(values[i++]));
}

// A string is taken as it is and other kinds go through ToString. Null gives an empty id, which
// LoadDescendantPage reads as "no particular descendant asked for".
std::string IdOf(const Variant& par)
{
    if (par.IsNull())
        return {};
    return par.kind() == Variant::Kind::String ? par.AsString() : par.ToString();
}
} // namespace

// Turns "ui_win_DescendantTrain" into "DescendantTrainUIManager": the 7 erased characters are the
// length of "ui_win_". A name without that prefix only gains the suffix.
std::string DescendantZevUIManager::StageClassName(std::string_view templateName)
{
    std::string name(templateName);
    if (name.starts_with("ui_win_"))
        name.erase(0, 7);
    return name + "UIManager";
}

// Null until the opening reply has been stored, and also when that reply carries no training
// record, so callers must check the result.
Ref<zev::TrainBookInfo> DescendantZevUIManager::TrainBookInfo() const
{
    return initDescendant ? initDescendant->trainInfo : nullptr;
}

Ref<MarriageGeneraldata> DescendantZevUIManager::GetMarriageGeneraldata() const
{
    return initDescendant ? initDescendant->marriageGeneraldata : nullptr;
}

// Widgets are found by their index in the container lists on the root object. The order of those
// lists is therefore a contract with this method: moving an entry there binds a different widget
// here.
void DescendantZevUIManager::ZevInitOther()
{
    UIManager::ZevInitOther();
    GameObject& root = gameObject();
    showWindowPanel = At(root, &UIPanelContainer::panels, 0);
    // The array position is the container index, so descendantCount is label 0 and
    // descendantAudltCount label 9. New labels belong at the end, or the later ones shift.
    Handle<ui::Label>* labels[] = {&descendantCount, &childQuality, &childName,     &momName,  &leaderValue,
                                   &forceVale,       &IQValue,      &politicalVale, &btnLabel, &descendantAudltCount};
    for (size_t i = 0; i < std::size(labels); ++i)
        *labels[i] = At(root, &UILabelContainer::labels, i);
    // The list components are added at run time to host objects. If a host is absent the handle
    // stays empty, and the later users of that list skip it.
    if (GameObject* host = At(root, &ObjectListContainer::pars, 0).Get())
        underageDescendantList = Handle<ZevUnderageDescendantList>(host->AddComponent<ZevUnderageDescendantList>());
    if (GameObject* host = At(root, &ObjectListContainer::pars, 1).Get())
        adultDescendantList = Handle<ZevAdultDescendantList>(host->AddComponent<ZevAdultDescendantList>());
    showWindows = At(root, &ObjectListContainer::pars, 2);
    // Index 3 is not read here, which is why the numbers jump from 2 to 4.
    normalView = At(root, &ObjectListContainer::pars, 4);
    childHudText = At(root, &ObjectListContainer::pars, 5);
    partnerHudText = At(root, &ObjectListContainer::pars, 6);
    pageTable = At(root, &UIPageTableContainer::pageTables, 0);
    toFunction = At(root, &OnClickContainer::onClickWrappers, 0);
    if (UIPageTable* tabs = pageTable.Get())
        tabs->doOnShow =
            WhileAlive(*this, [this](int32_t index, const Handle<GameObject>&) { OnDescendantPageChanged(index); });
    // Both lists share one handler, so a click on either tab ends in the same currentDescendant.
    const auto onClick = Weak(*this, &DescendantZevUIManager::OnDescendantClick);
    if (auto* list = underageDescendantList.Get())
        list->SetOnDetailZevClick(onClick);
    if (auto* list = adultDescendantList.Get())
        list->SetOnDetailZevClick(onClick);
}

// Opening takes two waits in a row: first the server reply, then the item assets the lists need.
// The window is filled only after both.
void DescendantZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // The first parameter is optional and names the descendant to open on; without it descendantID
    // keeps its value.
    if (pars.Count() > 0)
        descendantID = Text(IdOf(pars[0]));
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    // A failed opening calls nothing back: the window manager's opening time-out discards it.
    ZevInitDescendant(*facade,
                      WhileAlive(*this,
                                 [this, onFinished](const Ref<InitDescendant>& reply)
                                 {
                                     if (!reply)
                                         return;
                                     // The reply is captured by the closure, which keeps it alive
                                     // while the assets load.
                                     auto fill = WhileAlive(*this,
                                                            [this, onFinished, reply]
                                                            {
                                                                if (onFinished)
                                                                    onFinished();
                                                                // Must be stored before the two calls below, since
                                                                // both return at once while initDescendant is null.
                                                                initDescendant = reply;
                                                                LoadDescendantPage(descendantID);
                                                                LoadBindView();
                                                            });
                                     // Without a cache there is nothing to wait for, so the window
                                     // is filled straight away and onFinished is still called.
                                     if (ObjectCache* cache = ObjectCache::instance())
                                         cache->CacheAssets(false, "Descendant", nullptr, std::move(fill),
                                                            {"ui_item_underageDescendant", "ui_item_adultDescendant",
                                                             "ui_item_Apprenticewujiang", "ui_item_trainBook",
                                                             "ui_item_itemSearch", "ui_item_maindialogleft",
                                                             "ui_item_maindialogright"});
                                     else
                                         fill();
                                 }));
}

void DescendantZevUIManager::ZevDoEnable()
{
    // The camera survives hiding, so it is built once per activation. ZevDeActive empties the
    // handle, and the next enable then builds a new one.
    if (cfwCam)
        return;
    GameObject& object = gameObject().world().CreateObject("DialogCam");
    Camera& camera = object.AddComponent<Camera>();
    // Clearing depth alone keeps the picture drawn by cameras of lower depth, so this camera adds
    // its layers on top instead of wiping the screen.
    camera.clearFlags = CameraClearFlags::Depth;
    camera.depth = 2;
    camera.cullingMask = (1 << LayerManager::Body()) | (1 << LayerManager::Weapon()) | (1 << LayerManager::Default());
    camera.orthographic = true;
    camera.orthographicSize = 300;
    camera.nearClipPlane = 0;
    camera.farClipPlane = 100;
    object.transform().SetLocalPosition({73, -40, -66});
    cfwCam = Handle<GameObject>(object);
    PlayerCamera = Handle<Camera>(camera);
}

void DescendantZevUIManager::ZevdoHide()
{
    UIManager::ZevdoHide();
    if (HUDTextManager* hud = HUDTextManager::instance())
        hud->ZevClear();
    // Switched off, not destroyed, so that ZevdoUnhide can switch the same camera on again.
    if (GameObject* camera = cfwCam.Get())
        camera->SetActive(false);
}

void DescendantZevUIManager::ZevdoUnhide()
{
    UIManager::ZevdoUnhide();
    // Must come before ShowDialog, which returns early while the flag is set; clearing it makes
    // the talk routine start afresh after the window was hidden.
    isShowSaying = false;
    ShowDialog();
    if (GameObject* camera = cfwCam.Get())
        camera->SetActive(true);
    if (auto* list = underageDescendantList.Get())
        list->ShowTimeRecored();
}

void DescendantZevUIManager::ZevDeActive()
{
    if (HUDTextManager* hud = HUDTextManager::instance())
        hud->ZevClear();
    // Silences the talk: both StartSay and the loop in Say hold back while this is true.
    windowNeedShow = true;
    if (GameObject* camera = cfwCam.Get())
        camera->world().Destroy(*camera);
    cfwCam = {};
    PlayerCamera = {};
}

// Chooses the current descendant and opens the matching tab. A given id replaces the selection,
// while an empty id keeps it. If that leaves nobody, the first unmarried one is taken, then the
// first entry. With a married A, an unmarried B and an unknown id, the result is B on tab 1.
void DescendantZevUIManager::LoadDescendantPage(const Text& id)
{
    if (!initDescendant)
        return;
    bool anyUnmarried = false;
    bool anyMarried = false;
    for (const Ref<Descendant>& d : initDescendant->descendants)
        if (d)
            (d->IsMarried() ? anyMarried : anyUnmarried) = true;
    const auto back = Weak(*this, &DescendantZevUIManager::OnPageClickBack);
    UIPageTable* tabs = pageTable.Get();
    if (tabs)
    {
        // Tab 1 stands for the unmarried and tab 2 for the married. Each is told whether it has
        // anyone, and OnPageClickBack holds the message for an empty one.
        tabs->ShowTips(1, anyUnmarried, back);
        tabs->ShowTips(2, anyMarried, back);
    }
    if (!id.IsNullOrEmpty())
    {
        // Reset first, so an id that is not in the list falls through to the default choice
        // instead of keeping the old selection.
        currentDescendant = nullptr;
        for (const Ref<Descendant>& d : initDescendant->descendants)
            if (d && d->id == id)
                currentDescendant = d;
    }
    if (!currentDescendant)
    {
        // With no descendants at all the method must stop here, because the fallback below reads
        // entry 0.
        if (initDescendant->descendants.Count() == 0)
        {
            if (tabs)
                tabs->Check(1, false);
            return;
        }
        for (const Ref<Descendant>& d : initDescendant->descendants)
            if (d && !d->IsMarried())
            {
                currentDescendant = d;
                break;
            }
        if (!currentDescendant)
            currentDescendant = initDescendant->descendants[0];
    }
    if (tabs)
        tabs->Check(currentDescendant && currentDescendant->IsMarried() ? 2 : 1, false);
}

void DescendantZevUIManager::OnPageClickBack(int32_t index)
{
    if (index == 1)
        kit::Toast("Descendant_underageNone");
    else if (index == 2)
        kit::Toast("Descendant_adultNone");
}

void DescendantZevUIManager::OnDescendantPageChanged(int32_t index)
{
    // Recorded before the checks, so WindowOnUpdate knows which tab is open even when there is
    // nothing to list.
    pageIndex = index;
    if (!currentDescendant || !initDescendant || (index != 1 && index != 2))
        return;
    const bool married = index == 2;
    List<Ref<Descendant>> shown = List<Ref<Descendant>>::New();
    for (const Ref<Descendant>& d : initDescendant->descendants)
        if (d && d->IsMarried() == married)
            shown.Add(d);
    if (shown.Count() == 0)
        return;
    // The two lists have unrelated handle types but take the same calls, so a generic lambda
    // serves both. It relies on shown having at least one entry, which the check above ensures.
    const auto show = [&shown](auto* list)
    {
        if (!list)
            return;
        list->UpdateList(shown, 0, false);
        list->SetZevCheckedValue(nullptr);
        list->SetZevCheckedValue(shown[0]);
        list->Reposition();
    };
    if (married)
        show(adultDescendantList.Get());
    else
        show(underageDescendantList.Get());
}

void DescendantZevUIManager::OnDescendantClick(const Ref<Descendant>& descendant)
{
    if (!descendant || !descendant->stageInfo)
        return;
    currentDescendant = descendant;
    // Set before the stage window is opened, since ShowStage passes this value on to the view, and
    // StartSay speaks only while it is false.
    windowNeedShow = false;
    HUDTextManager* hud = HUDTextManager::instance();
    Camera* camera = PlayerCamera.Get();
    // Stage 4 has two speakers, so the child's anchor goes to x 10 and the partner's to x 340,
    // each with its own bubble. Other stages use the child's anchor alone, at x 20.
    if (descendant->stageInfo->stage == 4)
    {
        if (GameObject* a = childHudText.Get())
            a->transform().SetLocalPosition({10, 0, 0});
        if (GameObject* a = partnerHudText.Get())
            a->transform().SetLocalPosition({340, 0, 0});
        if (hud)
        {
            hud->ZevCreateHudText(camera, childHudText.Get(), "ui_item_maindialogright", 0, 10);
            hud->ZevCreateHudText(camera, partnerHudText.Get(), "ui_item_maindialogleft", 0, 10);
        }
    }
    else
    {
        if (GameObject* a = childHudText.Get())
            a->transform().SetLocalPosition({20, 0, 0});
        // The bubble height is read from the stage table by image key, so it follows the picture
        // shown for this descendant.
        const auto height = static_cast<float>(ResTableFullNameWrapper::GetIntItem(
            Text(DescendantStageTbl::tblName), descendant->GetImageKey(), Text(DescendantStageTbl::height)));
        if (hud)
            hud->ZevCreateHudText(camera, childHudText.Get(), "ui_item_maindialogright", height, 10);
    }
    OnStageChangeWindows();
    ShowDialog();
}

// Maps the stage to a view, and decides whether closing that view leads to the normal view with
// its function button. A descendant without stage data changes nothing.
void DescendantZevUIManager::OnStageChangeWindows()
{
    if (!currentDescendant || !currentDescendant->stageInfo)
        return;
    const int32_t stage = currentDescendant->stageInfo->stage;
    const bool hasMaster = !currentDescendant->master.IsNullOrEmpty();
    const char* view = nullptr;
    bool withFunction = false;
    switch (stage)
    {
    case 0:
        view = BeginView;
        break;
    case 1:
        // Stage 1 depends on the master: without one the descendant stays on the begin view, with
        // one the training view opens along with the function button.
        view = hasMaster ? TrainView : BeginView;
        withFunction = hasMaster;
        break;
    case 2:
        view = TrainView;
        withFunction = true;
        break;
    case 3:
        view = MarrageView;
        withFunction = true;
        break;
    case 4:
        view = MarriedView;
        break;
    default:
        return; // no view names that stage
    }
    // Has to run before ChangeWindows, because ShowStage hands the close action set here to the
    // view.
    ShowNormalViewAction(withFunction);
    ChangeWindows(Text(view), currentDescendant);
}

// Picks what happens when the stage view closes. With true, ShowView brings up the normal view;
// with false, closing only clears windowNeedShow so that the talk can go on.
void DescendantZevUIManager::ShowNormalViewAction(bool isShow)
{
    SetActive(normalView, false);
    if (isShow)
    {
        currentStageCloseAction = WhileAlive(*this, [this](Handle<GameObject>) { ShowView(); });
        return;
    }
    currentStageCloseAction = WhileAlive(*this, [this](Handle<GameObject>) { windowNeedShow = false; });
    // Drops the action left by a previously selected descendant, so the button cannot reopen a
    // stage window for one that has no function view.
    if (OnClickWrapper* button = toFunction.Get())
        button->onClick = nullptr;
}

void DescendantZevUIManager::ShowView()
{
    windowNeedShow = false;
    SetActive(normalView, true);
    // The button is the way back into the stage view: it clears the bubbles, sets windowNeedShow
    // so the talk pauses and the view is told to show, then opens the view for the current stage.
    if (OnClickWrapper* button = toFunction.Get())
        button->onClick = WhileAlive(*this,
                                     [this](Handle<GameObject>)
                                     {
                                         if (HUDTextManager* hud = HUDTextManager::instance())
                                             hud->ZevClearText();
                                         windowNeedShow = true;
                                         OnStageChangeWindows();
                                     });
    if (!currentDescendant)
        return;
    const Descendant& d = *currentDescendant;
    SetText(childQuality, QualityText(d.qulity));
    SetText(childName, Str(d.name));
    SetText(momName, Str(ZevDropHelper::ZevDropTitle(d.monther)));
    SetAptitudes(d, {leaderValue, forceVale, IQValue, politicalVale});
    // Stage 3 gets the marriage caption and other stages the training one, in line with the view
    // the button opens.
    SetText(btnLabel, Str(kit::Loc(StageOf(d) == 3 ? "Descendant_WujiangMarrageBtn" : "Descendant_WujiangTrianBtn")));
}

void DescendantZevUIManager::ShowStage(GameObject& instance, const Ref<Descendant>& descendant,
                                       const Text& templateName)
{
    // Looked up by the common base type, so this one path serves the different stage views.
    auto* view = instance.GetComponent<DescendantStageManager>();
    if (!view)
        return;
    // Handed over before Show, so the view already has its base depth while it opens.
    if (const ui::Panel* p = showWindowPanel.Get())
        view->baseDepth = p->depth;
    view->Show(descendant, Weak(*this, &DescendantZevUIManager::WindowOnUpdate), currentStageCloseAction,
               windowNeedShow, Weak(*this, &DescendantZevUIManager::updateDescendant));
    // ChangeWindows reads this name to find the view to hide when the next one is created.
    currentWindow = templateName;
}

// Keeps one instance per template name in windowsItem. A known name is shown again with the new
// descendant; an unknown one is loaded first and created in the callback.
void DescendantZevUIManager::ChangeWindows(const Text& templateName, const Ref<Descendant>& descendant)
{
    const std::string name = templateName.str();
    if (auto found = windowsItem.find(name); found != windowsItem.end())
    {
        for (auto& [other, object] : windowsItem)
            if (GameObject* o = object.Get())
                o->SetActive(other == name);
        if (GameObject* instance = found->second.Get())
            ShowStage(*instance, descendant, templateName);
        return;
    }
    auto create =
        WhileAlive(*this,
                   [this, name, templateName, descendant]
                   {
                       ObjectCache* cache = ObjectCache::instance();
                       // Two requests for one name can both be waiting for the load. The one that
                       // finishes second finds the entry already there and stops, so no second
                       // instance is made.
                       if (!cache || windowsItem.count(name))
                           return;
                       GameObject* parent = showWindows.Get();
                       GameObject* instance = cache->CreateObject(name, true, parent ? &parent->transform() : nullptr);
                       if (!instance)
                           return;
                       instance->SetActive(true);
                       const std::string className = StageClassName(name);
                       CodeHelper* helper = CodeHelper::instance();
                       // The type is searched by name, through the helper if there is one and
                       // otherwise directly in the registry. The instance enters windowsItem only
                       // once its type is found.
                       const TypeInfo* type = helper ? helper->GetType(className) : TypeRegistry::FindType(className);
                       if (!type)
                       {
                           LogError("找不到 " + className);
                           return;
                       }
                       windowsItem[name] = Handle<GameObject>(*instance);
                       type->AddTo(*instance);
                       // The previous view is hidden only now, so it stays on screen during the
                       // load. currentWindow still names it, because ShowStage updates that
                       // afterwards.
                       if (auto old = windowsItem.find(currentWindow.str()); old != windowsItem.end())
                           if (GameObject* o = old->second.Get())
                               o->SetActive(false);
                       ShowStage(*instance, descendant, templateName);
                   });
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, "Descendant", nullptr, std::move(create), {name});
}

// Called by the stage view after a change. It refreshes the open list and the counts, then picks
// the view again, since the stage may have moved on.
void DescendantZevUIManager::WindowOnUpdate(bool isShow)
{
    windowNeedShow = isShow;
    if (currentDescendant)
    {
        if (pageIndex == 2)
        {
            if (auto* list = adultDescendantList.Get())
                list->ZevUpdateValue(currentDescendant);
        }
        else if (pageIndex == 1)
        {
            // A child who married while tab 1 was open no longer belongs there: the row is removed
            // and tab 2 is opened. An unmarried one only has its row refreshed.
            if (currentDescendant->IsMarried())
            {
                if (auto* list = underageDescendantList.Get())
                    list->Remove(currentDescendant);
                if (UIPageTable* tabs = pageTable.Get())
                    tabs->Check(2, true);
            }
            else if (auto* list = underageDescendantList.Get())
                list->ZevUpdateValue(currentDescendant);
        }
    }
    LoadBindView();
    OnStageChangeWindows();
}

void DescendantZevUIManager::updateDescendant(const Ref<Descendant>& descendant)
{
    if (!initDescendant || !descendant)
        return;
    // Matched by id, not by object, since the update is a new record. Reloading the page with that
    // id then moves currentDescendant to the new record as well. An unknown id changes nothing.
    for (size_t i = 0; i < initDescendant->descendants.Count(); ++i)
        if (initDescendant->descendants[i] && initDescendant->descendants[i]->id == descendant->id)
        {
            initDescendant->descendants[i] = descendant;
            LoadDescendantPage(descendant->id);
            return;
        }
}

void DescendantZevUIManager::LoadBindView()
{
    if (!initDescendant)
        return;
    int32_t unmarried = 0;
    int32_t married = 0;
    for (const Ref<Descendant>& d : initDescendant->descendants)
        if (d)
            ++(d->IsMarried() ? married : unmarried);
    // Only unmarried descendants count against the places. With 3 unmarried, 2 married and a
    // maximum of 5 the labels read "3/5" and "2".
    SetText(descendantCount, std::to_string(unmarried) + "/" + std::to_string(initDescendant->maxChildPosCount));
    SetText(descendantAudltCount, std::to_string(married));
}

void DescendantZevUIManager::GetClearHudText()
{
    if (HUDTextManager* hud = HUDTextManager::instance())
        hud->ZevClearText();
    // Keeps the talk routine from filling the bubbles again right after they were cleared.
    windowNeedShow = true;
}

void DescendantZevUIManager::ShowDialog()
{
    if (HUDTextManager* hud = HUDTextManager::instance())
        hud->ZevClearText();
    // A talk routine is already under way, so the bubbles are cleared and the running one carries
    // on. Starting another here would reset its timing.
    if (isShowSaying)
        return;
    StopRoutine("Say");
    StartRoutine("Say", Say(Handle<DescendantZevUIManager>(*this)));
}

// Takes a handle instead of using this, because the window may be destroyed during a wait. The
// handle is read again after each wait, and the loop ends once it is empty.
Routine DescendantZevUIManager::Say(Handle<DescendantZevUIManager> self)
{
    if (DescendantZevUIManager* w = self.Get())
    {
        w->isShowSaying = true;
        // Timing counts from the start of the routine, not from the first line. The first line
        // comes after about 1 second and the next once more than 5 seconds have passed since the
        // start, so roughly at second 6.
        w->lastSayTime = Time::realTime();
    }
    co_await WaitSeconds(1);
    if (DescendantZevUIManager* w = self.Get())
        w->StartSay();
    while (true)
    {
        co_await WaitSeconds(1);
        DescendantZevUIManager* w = self.Get();
        if (!w)
            co_return;
        if (!w->windowNeedShow && Time::realTime() - w->lastSayTime > TalkGap)
        {
            // From the first repeat on, ShowDialog may replace this routine, so a newly clicked
            // descendant gets a fresh start.
            w->isShowSaying = false;
            w->lastSayTime = Time::realTime();
            w->StartSay();
        }
    }
}

void DescendantZevUIManager::StartSay()
{
    if (windowNeedShow || !currentDescendant)
        return;
    const Descendant& d = *currentDescendant;
    // One random draw decides who speaks: 1 gives the line to the partner, anything else to the
    // child. Without partner data the child speaks, even in stage 4.
    if (StageOf(d) == 4 && d.partner && Random::Global().Range(0, 2) == 1)
    {
        ZevSay(d.partner->name, GetChildSayContent(true), partnerHudText);
        return;
    }
    ZevSay(d.name, GetChildSayContent(false), childHudText);
}

Text DescendantZevUIManager::GetChildSayContent(bool partner) const
{
    if (!currentDescendant)
        return Text("");
    const Text key = partner ? currentDescendant->GetImagePartnerKey() : currentDescendant->GetImageKey();
    // The line is keyed by image, like the bubble height, so words and picture stay in step. An
    // empty cell makes ZevSay skip the turn.
    return ResTableFullNameWrapper::GetItem(Text(DescendantStageTbl::tblName), key, Text(DescendantStageTbl::dialog));
}

void DescendantZevUIManager::ZevSay(const Text& name, const Text& line, const Handle<GameObject>& anchor)
{
    if (line.IsNullOrEmpty())
        return;
    HUDTextManager* hud = HUDTextManager::instance();
    if (!hud || !anchor)
        return;
    // Clears this anchor alone, so the other speaker's bubble stays up.
    hud->ZevClearText(anchor.Get());
    hud->ZevAddText(anchor.Get(), HUDTextManager::Pars{Variant(Str(name)), Variant(Str(line))}, "ZevSayDialoghudText");
}

void DescendantZevUIManager::OnCloseBtnZevClick(const Variant& sender)
{
    ZevReturnBack(sender.AsHandle<GameObject>(), nullptr);
}

// Checks run from the daily total, to what can be bought now, to the level limit, so the player
// sees the message for the first obstacle. Only after all three pass is a price worked out and
// confirmation asked for.
void DescendantZevUIManager::OnBuyPosCountBtnZevClick(const Variant&)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!initDescendant)
        return;
    const PlayerState& state = facade->State();
    const auto kind = static_cast<int32_t>(EBuyTypes::ChildPos);
    const int32_t n = initDescendant->buyChildPosCount;
    if (IsTodayBuyAllCount(state, kind, n))
    {
        kit::Toast("Descendant_NoPosToBuy");
        return;
    }
    if (GetTodayCanBuyCount(state, kind, n) <= 0)
    {
        kit::Toast("Descendant_PosToBuyNeedVip");
        return;
    }
    if (!CheckBuyCountLevelLimit(state, kind, n))
        return;
    // Worked out once and captured, so the gold check after confirming uses the same price the
    // dialog showed.
    const int32_t price = GetTodayBuyCountOnceGold(state, kind, n);
    ZevShowBuyCountAlertView(
        kit::Loc("BuyTitle"), kit::Loc("Descendant_BuyCountTips"), price, kit::Loc("cancel"), nullptr, kit::Loc("sure"),
        WhileAlive(*this,
                   [this, price]
                   {
                       // Fetched again because the player may confirm much later than the dialog
                       // was opened.
                       ZevHttpWrapper* f = Facade();
                       ZEV_FAIL_NULL(f);
                       ZevTopWindowContent* top = ZevTopWindowContent::instance();
                       if (top && !top->CheckGold(price))
                           return;
                       auto req = MakeRef<BuyChildPosCountReq>();
                       req->type = static_cast<int32_t>(EBuyTypes::ChildPos);
                       // The bar shows the spend whether the window lives or not.
                       ZevBuyChildPosCount(
                           *f, req,
                           [reload = WhileAlive(*this, [this] { LoadBindView(); })](const Ref<BuyChildPosCountResp>&)
                           {
                               // Does nothing if the window has gone by then.
                               reload();
                               if (ZevTopWindowContent* t = ZevTopWindowContent::instance())
                                   t->UpdateValue();
                           });
                   }),
        false, Text("ui_com_yuanbao"));
}

void DescendantZevUIManager::OnMasterApprenticesBtnZevClick(const Variant& sender)
{
    const ZevHttpWrapper* facade = Facade();
    bool anyApprentice = false;
    if (facade)
        for (const Ref<WuJiangBase>& g : ZevGetAllWuJiangs(*facade))
            if (g && g->mentor && (g->mentor->apprenticesIn.Count() > 0 || g->mentor->apprenticesOut.Count() > 0))
                anyApprentice = true;
    if (!anyApprentice)
    {
        kit::Toast("Descendant_NoneMasterTips");
        return;
    }
    ZevShowWindowWithOthersHide(sender.AsHandle<GameObject>(), Text("ui_win_MasterApprentices"), Pars::New(), true,
                                nullptr);
}

void DescendantZevUIManager::OnruleBtnZevClick(const Variant&)
{
    ZevRuleView::ShowRuleView(&gameObject(), ruleObj.Get(), ZevERuleType::Descendant,
                              WhileAlive(*this,
                                         [this](GameObject* created)
                                         {
                                             // Nothing was created, so the stored handle is left
                                             // alone. A created object is kept in ruleObj and
                                             // passed back in on the next click.
                                             if (!created)
                                                 return;
                                             ruleObj = Handle<GameObject>(*created);
                                             LocalUtils::Utils::SetLayer(ruleObj,
                                                                         LayerManager::NameToLayer("BeforeUILayer"));
                                         }));
}

void DescendantZevUIManager::OnSwornBtnZevClick(const Variant& sender)
{
    Pars pars = Pars::New();
    pars.Add(currentDescendant ? Variant(Str(currentDescendant->monther)) : Variant());
    // An empty placeholder: the parameters are told apart by position, and this keeps the refresh
    // callback third.
    pars.Add(Variant());
    pars.Add(ActionPar(Weak(*this, &DescendantZevUIManager::LoadBindView)));
    ZevShowWindowWithOthersHide(sender.AsHandle<GameObject>(), Text("ui_win_Sworn"), pars, true, nullptr);
}

// Handlers are registered under these strings, so a renamed method needs its string considered
// too, wherever that name is used.
ZEV_REGISTER_TYPE(DescendantZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &DescendantZevUIManager::OnCloseBtnZevClick)
    .Handler("OnBuyPosCountBtnZevClick", &DescendantZevUIManager::OnBuyPosCountBtnZevClick)
    .Handler("OnMasterApprenticesBtnZevClick", &DescendantZevUIManager::OnMasterApprenticesBtnZevClick)
    .Handler("OnruleBtnZevClick", &DescendantZevUIManager::OnruleBtnZevClick)
    .Handler("OnSwornBtnZevClick", &DescendantZevUIManager::OnSwornBtnZevClick);
} // namespace zev
