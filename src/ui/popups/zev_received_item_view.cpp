/*
 * Shows granted items in a popup and sends the three public show forms through one path. Each form
 * is packed into a Form; Show then either refills the popup it is given or loads the templates,
 * creates a popup and fills that. Filling binds the buttons, picks one of two grids, may open the
 * reveal window for generals, and replays the skeleton. The button actions are stored on the view
 * after filling, and the click handlers copy them before running anything that could replace them.
 * Destroying the view releases the cached group.
 */
#include "ui/popups/zev_received_item_view.h"

#include "core/util/utils.h"
#include "engine/anim/skeleton_player.h"
#include "engine/base/variant.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/grid.h"
#include "engine/ui/panel.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "resources/object_cache.h"
#include "resources/sdk_report_hooks.h"
#include "ui/effects/skeleton_replay.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/popups/zev_received_item_scroll_list.h"
#include "ui/popups/zev_show_wujiang_item.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"
#include "ui/ui_manager.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace zev
{
using LocalUtils::Utils;

namespace
{
constexpr const char* Group = "receiveditemview";
constexpr const char* PopupTemplate = "ui_win_receiveditemview";
constexpr const char* CellTemplate = "ui_item_receiveditem";
constexpr const char* SkeletonPath = "Panel/joylog/joylog";

int32_t ReceivedDepthBase()
{
    UIController* controller = UIController::instance();
    return controller ? controller->CalcDepthOffset() : 3;
}

// False for a null item or a null name, so callers can pass list entries unchecked.
bool StartsWith(const Ref<ZevRewardItem>& item, std::string_view prefix)
{
    return item && !item->itemName.IsNull() && item->itemName.view().starts_with(prefix);
}

void ShowObject(GameObject* object, bool active)
{
    if (object)
        object->SetActive(active);
}

template <class C> GameObject* ViewObjectOf(const Handle<C>& component)
{
    C* c = component.Get();
    return c ? &c->gameObject() : nullptr;
}
} // namespace

/// Which of the three static forms is showing, and the actions it brings.
struct ZevReceivedItemView::Form
{
    enum class Kind
    {
        Close,     // close action
        OtherShow, // otherShow instead of a close action
        Store,     // close and store actions
    } kind = Kind::Close;
    // Used only for a newly created popup; refilling an existing one skips it.
    Created onFinished;
    Action close;
    Action store;
    Action otherShow;
    bool isPause = false;
};

void ZevReceivedItemView::ShowReceivedItemView(GameObject* parent, GameObject* viewObj, const Items& items,
                                               const Names& allWuJiangNames, Created onFinished,
                                               Action OnCloseZevClickMethed, bool isPause)
{
    Form form;
    form.kind = Form::Kind::Close;
    form.onFinished = std::move(onFinished);
    form.close = std::move(OnCloseZevClickMethed);
    form.isPause = isPause;
    Show(parent, viewObj, items, allWuJiangNames, form);
}

void ZevReceivedItemView::ShowReceivedItemView(GameObject* parent, GameObject* viewObj, const Items& items,
                                               const Names& allWuJiangNames, Created onFinished, bool isPause,
                                               Action otherShow)
{
    // The close action stays empty, and this kind keeps Show from writing it, so a popup shown
    // again retains the close action it had.
    Form form;
    form.kind = Form::Kind::OtherShow;
    form.onFinished = std::move(onFinished);
    form.otherShow = std::move(otherShow);
    form.isPause = isPause;
    Show(parent, viewObj, items, allWuJiangNames, form);
}

void ZevReceivedItemView::ShowRecivedItemViewAndSetBtnEvent(GameObject* parent, GameObject* viewObj, const Items& items,
                                                            const Names& allWuJiangNames, Created onFinished,
                                                            Action OnCloseZevClickMethed, Action OnStoreZevClickMethed,
                                                            bool isPause)
{
    // The only kind for which Show writes the store action to the view.
    Form form;
    form.kind = Form::Kind::Store;
    form.onFinished = std::move(onFinished);
    form.close = std::move(OnCloseZevClickMethed);
    form.store = std::move(OnStoreZevClickMethed);
    form.isPause = isPause;
    Show(parent, viewObj, items, allWuJiangNames, form);
}

// With viewObj the popup is refilled before this returns. Without it the popup is made in the
// callback given to CacheAssets, and the caller gets the object through onFinished. If the cache
// or the parent is missing, nothing is shown and onFinished is not called.
void ZevReceivedItemView::Show(GameObject* parent, GameObject* viewObj, const Items& items,
                               const Names& allWuJiangNames, const Form& form)
{
    if (viewObj)
    {
        // ZevHide switched the object off, and filling it starts a routine on it, so it is
        // switched on first.
        viewObj->SetActive(true);
        ZevReceivedItemView* view = viewObj->GetComponent<ZevReceivedItemView>();
        if (!view)
            return;
        // The last argument is false, so the panels keep the depths they got when the popup was
        // created.
        view->ZevShow(items, allWuJiangNames, form.isPause, false);
        if (form.kind != Form::Kind::OtherShow)
            view->Delegate_CloseClickMethed = form.close;
        if (form.kind == Form::Kind::Store)
            view->Delegate_StoreClickMethed = form.store;
        return;
    }
    ObjectCache* cache = ObjectCache::instance();
    if (!cache || !parent)
        return;
    // A handle instead of the pointer, because the parent can be destroyed while the assets load;
    // the callback then gives up.
    const Handle<GameObject> target(*parent);
    // Captures copies of the lists and the form, since the caller's own may be gone when the
    // callback runs.
    auto loaded = [target, items, allWuJiangNames, form]
    {
        ObjectCache* owner = ObjectCache::instance();
        if (!owner || !target)
            return;
        GameObject* object = owner->CreateObject(PopupTemplate);
        if (!object)
            return;
        Utils::MakeRelation(Handle<GameObject>(*object), target, true);
        object->SetActive(true);
        auto& view = object->AddComponent<ZevReceivedItemView>();
        // Needs the handles that Awake looks up, so the view must be awake by now.
        view.ZevShow(items, allWuJiangNames, form.isPause, true);
        // onFinished may destroy the popup, after which the reference above must not be used; the
        // handle can still be tested.
        const Handle<ZevReceivedItemView> self(view);
        // Set before onFinished, so hiding the popup from inside that callback already runs
        // otherShow.
        if (form.kind == Form::Kind::OtherShow)
            view.otherShow = form.otherShow;
        if (form.onFinished)
            form.onFinished(object);
        if (!self)
            return; // onFinished destroyed it
        // Written after onFinished, so these actions replace any that the callback put on the
        // view.
        if (form.kind != Form::Kind::OtherShow)
            self->Delegate_CloseClickMethed = form.close;
        if (form.kind == Form::Kind::Store)
            self->Delegate_StoreClickMethed = form.store;
    };
    // The cell template is cached along with the popup because the grids build their rows from it.
    cache->CacheAssets(false, Group, nullptr, std::move(loaded), {PopupTemplate, CellTemplate});
}

void ZevReceivedItemView::Awake()
{
    GameObject& object = gameObject();
    if (const auto* panels = object.GetComponent<UIPanelContainer>())
    {
        panel = At(panels->panels, 0);
        textPanel = At(panels->panels, 1);
    }
    // Object 0 gets the item list and object 1 the fight-soul list. The list components are added
    // here, so the template only has to supply the two objects.
    if (const auto* objects = object.GetComponent<ObjectListContainer>())
        for (size_t i = 0; i < 2; ++i)
            if (GameObject* grid = At(objects->pars, i).Get())
            {
                auto& list = grid->AddComponent<ZevReceivedItemScrollList>();
                (i == 0 ? itemList : fightSoulList) = Handle<ZevReceivedItemScrollList>(list);
            }
    if (const auto* clicks = object.GetComponent<OnClickContainer>())
    {
        sureBtnZevClick = At(clicks->onClickWrappers, 0);
        storeBtnZevClick = At(clicks->onClickWrappers, 1);
    }
    if (const auto* effects = object.GetComponent<UI3DFxContainer>())
    {
        leftFX = At(effects->ui3dFx, 0);
        rightFX = At(effects->ui3dFx, 1);
    }
    if (Transform* node = object.transform().Find(SkeletonPath))
        if (auto* player = node->gameObject().GetComponent<SkeletonPlayer>())
            skeleton = Handle<SkeletonReplay>(SkeletonReplay::For(*player));
}

void ZevReceivedItemView::OnDestroy()
{
    // The cache is looked up and tested because it may already be gone when the popup is
    // destroyed.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->ClearGroup(Group, false);
}

void ZevReceivedItemView::ZevShow(const Items& items, const Names& allWuJiangNames, bool isPause, bool isDepthChange)
{
    (void)isPause;
    // Read once, so the popup's panels and the grid's scroll panel are placed from the same base.
    const int32_t base = ReceivedDepthBase();
    // With no controller the base is 3: the popup panel gets 2 and the text panel 3, which keeps
    // the texts in front.
    if (isDepthChange)
    {
        if (ui::Panel* p = panel.Get())
            p->depth = base - 1;
        if (ui::Panel* p = textPanel.Get())
            p->depth = base;
    }
    ZevBindValue(items);

    const auto fightSouls = std::count_if(
        items.begin(), items.end(), [](const Ref<ZevRewardItem>& item) { return StartsWith(item, "fightsoul_"); });
    // The count alone decides: four fight souls among ten items use the item grid, while five send
    // the whole list, other kinds included, to the fight-soul grid. The reveal window belongs to
    // the item grid's branch only.
    if (fightSouls >= 5)
    {
        ShowObject(ViewObjectOf(itemList), false);
        ShowObject(ViewObjectOf(fightSoulList), true);
        if (ZevReceivedItemScrollList* list = fightSoulList.Get())
            FillList(*list, items, isDepthChange, base);
    }
    else
    {
        ShowObject(ViewObjectOf(itemList), true);
        ShowObject(ViewObjectOf(fightSoulList), false);
        if (ZevReceivedItemScrollList* list = itemList.Get())
            FillList(*list, items.Clone(), isDepthChange, base);
        RevealGenerals(items, allWuJiangNames);
    }
    if (SkeletonReplay* replay = skeleton.Get())
        replay->playAnimation(false);
}

// Lays the grid out twice, at once and again on the next frame through the routine.
void ZevReceivedItemView::FillList(ZevReceivedItemScrollList& list, const Items& items, bool isDepthChange,
                                   int32_t base)
{
    list.UpdateList(items, 0, false);
    list.Reposition();
    // Only a new popup moves its scroll panel, to the same depth as the text panel. The search
    // upwards from the grid includes inactive objects.
    if (isDepthChange)
        if (ui::Grid* grid = list.grid.Get())
            if (auto* scrollPanel = grid->gameObject().GetComponentInParent<ui::Panel>(true))
                scrollPanel->depth = base;
    StartRoutineAlongside("reposition", RepositionNextFrame(Handle<ZevReceivedItemScrollList>(list)));
}

Routine ZevReceivedItemView::RepositionNextFrame(Handle<ZevReceivedItemScrollList> list)
{
    co_await NextFrame();
    // The list can be destroyed during the frame's wait; the handle is then empty and nothing
    // happens.
    if (ZevReceivedItemScrollList* l = list.Get())
        l->Reposition();
}

// Collects one entry for each received general, in item order and with duplicates. The last value
// of an entry is true only for the first copy of a name that allWuJiangNames lacks: for A, A, B
// with B already owned the values are true, false, false.
void ZevReceivedItemView::RevealGenerals(const Items& items, const Names& allWuJiangNames)
{
    auto generals = std::make_shared<ZevShowWuJiangItems>();
    std::vector<Text> seen;
    for (const Ref<ZevRewardItem>& item : items)
    {
        if (!StartsWith(item, "wujiang_"))
            continue;
        const Text& name = item->itemName;
        const bool before = std::find(seen.begin(), seen.end(), name) != seen.end();
        const bool owned = std::find(allWuJiangNames.begin(), allWuJiangNames.end(), name) != allWuJiangNames.end();
        const int32_t star = ResTableFullNameWrapper::GetIntItem(Text("actor"), name, Text("initialstar"));
        generals->emplace_back(name, star, !before && !owned);
        // Added after the search above; otherwise a name would find itself and never count as new.
        seen.push_back(name);
    }
    UIController* controller = UIController::instance();
    if (generals->empty() || !controller)
        return;
    UIController::Pars pars = UIController::Pars::New();
    // The shared pointer keeps the entries alive for the window after this method returns.
    pars.Add(Variant::Shared(generals));
    controller->ShowWindow(Handle<GameObject>(controller->gameObject()), Text("ui_win_showwujiang"), pars, true,
                           nullptr);
}

void ZevReceivedItemView::ZevBindValue(const Items& items)
{
    // Assignment replaces the handler of the last show, so showing the popup again doesn't stack
    // clicks.
    if (OnClickWrapper* close = sureBtnZevClick.Get())
        close->onClick = Weak(*this, &ZevReceivedItemView::OnCloseBtnZevClick);
    if (OnClickWrapper* store = storeBtnZevClick.Get())
        store->onClick = Weak(*this, &ZevReceivedItemView::OnStoreBtnZevClick);

    // Cleared first, so a popup shown again without a shop currency loses its store button.
    storeType.clear();
    for (const Ref<ZevRewardItem>& item : items)
    {
        if (item)
            SdkReportHooks::logUnlockedAchievementItem(item->itemName);
        if (StartsWith(item, "money_jjc"))
            storeType = "jjc";
        else if (StartsWith(item, "money_gcbz"))
            storeType = "gcbz";
        else if (StartsWith(item, "money_wz"))
            storeType = "wz";
        // The first currency wins: with "money_gcbz" ahead of "money_wz" the page is "gcbz".
        if (!storeType.empty())
            break;
    }
    ShowObject(ViewObjectOf(storeBtnZevClick), !storeType.empty());
}

void ZevReceivedItemView::ZevHide()
{
    if (otherShow)
    {
        // Runs from a copy, since the action may replace or clear otherShow while it is running.
        const Action run = otherShow;
        run();
    }
    if (UI3DFX* fx = leftFX.Get())
        fx->Stop();
    if (UI3DFX* fx = rightFX.Get())
        fx->Stop();
    gameObject().SetActive(false);
}

void ZevReceivedItemView::OnCloseBtnZevClick(Handle<GameObject> sender)
{
    (void)sender;
    const Action close = Delegate_CloseClickMethed; // the action may show the popup again
    // Hiding comes before the action, so an action that shows this popup again isn't undone by the
    // hide.
    ZevHide();
    if (close)
        close();
}

void ZevReceivedItemView::OnStoreBtnZevClick(Handle<GameObject> sender)
{
    (void)sender;
    // Copied before the move to the store, which may replace the action or destroy this view.
    const Action store = Delegate_StoreClickMethed;
    UIController* controller = UIController::instance();
    UIManager* current = controller ? controller->uiManager.Get() : nullptr;
    // A current window also proves that the controller exists, so it can be dereferenced below.
    if (!storeType.empty() && current)
    {
        UIManager::Pars pars = UIManager::Pars::New();
        pars.Add(Variant(storeType));
        const Handle<UIController> owner(*controller);
        // Looks the window up again when it runs, because returning home may have changed the
        // current one. The handle covers a controller that has gone by then.
        auto toStore = [owner, pars]
        {
            UIController* c = owner.Get();
            if (UIManager* window = c ? c->uiManager.Get() : nullptr)
                window->ZevTransTo(Handle<GameObject>(window->gameObject()), Text("ui_win_store"), pars, false,
                                   nullptr);
        };
        // The home window with nothing stacked can't return home: it goes to the store directly.
        if (controller->Windows.empty())
            toStore();
        else
            current->ZevReturnHome(Handle<GameObject>(current->gameObject()), toStore);
    }
    // Runs whether or not a move to the store was requested; this handler doesn't hide the popup
    // itself.
    if (store)
        store();
}

ZEV_REGISTER_TYPE(ZevReceivedItemView);
} // namespace zev
