/*
 * Shows a list of reward tabs and, beside it, the panel of the chosen tab. The tab ids come from
 * the "jiangli" table, filtered by IsTabShown, and a panel is created when its tab is first
 * chosen, then cached in a member handle. A choice sets currentId, marks the row and calls the
 * panel's show function, which reports back through OnPanelShown, perhaps some frames later. There
 * currentId decides whether the panel goes on show or is put away, and currentObj names the one
 * panel that ZevChangeWindow leaves active.
 */
#include "events/jiangli/jiangli_zev_ui_manager.h"

#include "api/shop/gift_hints_api.h"
#include "api/zev_http_wrapper.h"
#include "battle/view/end/fightreward_zev_ui_manager.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "city/scene/zev_main_scene_loader.h"
#include "city/services/services_widgets.h"
#include "core/fail.h"
#include "core/parse.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/panel.h"
#include "events/gifts/call_out_gift_zev_ui_manager.h"
#include "events/gifts/spendgold_zev_ui_manager.h"
#include "events/jiangli/caishen_zev_ui_manager.h"
#include "events/jiangli/dailypay_zev_ui_manager.h"
#include "events/jiangli/giftcode_zev_ui_manager.h"
#include "events/jiangli/growthfund_zev_ui_manager.h"
#include "events/jiangli/huntsoulgift_zev_ui_manager.h"
#include "events/jiangli/levelgift_zev_ui_manager.h"
#include "events/jiangli/life_time_card_zev_ui_manager.h"
#include "events/jiangli/logingift_zev_ui_manager.h"
#include "events/jiangli/lookforgift_zev_ui_manager.h"
#include "events/jiangli/monthcard_zev_ui_manager.h"
#include "events/jiangli/paydaygift_zev_ui_manager.h"
#include "events/jiangli/paygift_zev_ui_manager.h"
#include "events/jiangli/vipgift_zev_ui_manager.h"
#include "events/rows/zev_jiang_li_list.h"
#include "gamedata/tables/res_table_container.h"
#include "resources/object_cache.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/panels/zev_jiangli_ui_base.h"
#include "ui/ui_controller.h"
#include "ui/zev_loading.h"

#include <utility>

namespace zev
{
namespace
{
using PanelShow = void (*)(GameObject* parent, GameObject* obj, std::function<void()> update,
                           std::function<void(GameObject*)> cacheObj);

// Ties a tab id to the function that shows its panel and to the member that caches it. The cache
// is a pointer to member, so one constant table serves whichever centre instance it is applied to.
struct TabPanel
{
    int32_t id;
    PanelShow show;
    Handle<GameObject> jiangliZevUIManager::*cache;
};

// The tabs whose panels are built; the others are listed and keep the previous panel when chosen.
const TabPanel Panels[] = {
    {1, &monthcardZevUIManager::Show, &jiangliZevUIManager::monthCardObj},
    {2, &logingiftZevUIManager::Show, &jiangliZevUIManager::loginGiftObj},
    {3, &levelgiftZevUIManager::Show, &jiangliZevUIManager::levelGiftObj},
    {4, &vipgiftZevUIManager::Show, &jiangliZevUIManager::vipGiftObj},
    {5, &paygiftZevUIManager::Show, &jiangliZevUIManager::payGiftObj},
    {6, &growthfundZevUIManager::Show, &jiangliZevUIManager::growthFundObj},
    {7, &giftcodeZevUIManager::Show, &jiangliZevUIManager::giftCodeObj},
    {8, &lookforgiftZevUIManager::Show, &jiangliZevUIManager::lookForGiftObj},
    {9, &paydaygiftZevUIManager::Show, &jiangliZevUIManager::payDayGiftObj},
    {10, &caishenZevUIManager::Show, &jiangliZevUIManager::caiShenObj},
    {11, &fightrewardZevUIManager::Show, &jiangliZevUIManager::fightRewardObj},
    {12, &dailypayZevUIManager::Show, &jiangliZevUIManager::dailyPayGiftObj},
    {13, &spendgoldZevUIManager::Show, &jiangliZevUIManager::spendgoldGiftObj},
    {14, &huntsoulgiftZevUIManager::Show, &jiangliZevUIManager::HuntSoulGiftObj},
    {16, &LifeTimeCardZevUIManager::ZevShow, &jiangliZevUIManager::lifeTimeCardObj},
    {17, &CallOutGiftZevUIManager::Show, &jiangliZevUIManager::HanHuaObj},
};

// Returns null for an id without an entry, such as 0 or 15; callers take that as "leave the shown
// panel alone".
const TabPanel* PanelOf(int32_t id)
{
    for (const TabPanel& panel : Panels)
        if (panel.id == id)
            return &panel;
    return nullptr;
}

// Walks the whole subtree, setting the layer on one object at a time.
void SetLayerAll(GameObject& object, int32_t layer)
{
    object.SetLayer(layer);
    for (Transform* child : object.transform().children())
        SetLayerAll(child->gameObject(), layer);
}
} // namespace

// The depth is static and shared with the panels, which place themselves relative to it. It is
// meaningful once ZevDoInitShow has set it.
int32_t jiangliZevUIManager::depth()
{
    return JiangLiDepth::depth;
}

void jiangliZevUIManager::SetDepth(int32_t value)
{
    JiangLiDepth::depth = value;
}

bool jiangliZevUIManager::IsTabShown(int32_t id)
{
    const ZevHttpWrapper* facade = kit::Facade();
    // These two are refused before the facade is looked at. They keep their entries in Panels, so
    // a direct choice by id still opens them.
    if (id == 12 || id == 13)
        return false;
    // Without a facade the conditional tabs are hidden and the rest shown: 7 gives false, 6 gives
    // true. The ids excluded here are those with a case in the switch below, so a new case needs
    // its id added here too.
    ZEV_FAIL_NULL(facade, id != 0 && id != 5 && !(id >= 7 && id <= 11) && id != 14 && id != 17);
    const ZevHttpWrapper& f = *facade;
    switch (id)
    {
    case 0:
        return ZevShowFirstPayGift(f);
    case 5:
        return ZevShowPayGift(f);
    case 7:
        return f.PlayerFields().ZevShowGiftCode;
    case 8:
        return ZevShowLookForGift(f);
    case 9:
        return ZevShowPayDayGift(f);
    case 10:
        return ZevShowCaiShen(f);
    case 11:
        return ZevShowFightReward(f);
    case 14:
        return ZevShowHuntSoulGift(f);
    case 17:
        return ZevShowCallOutGift(f);
    // An id without a rule is shown, so a new table row appears without a change here.
    default:
        return true;
    }
}

void jiangliZevUIManager::ZevInitOther()
{
    resetTopWindow = true;
    GameObject& root = gameObject();
    if (GameObject* list = services::ObjectAt(root, 0).Get())
    {
        // Reuses the list component if the object already has one, so that a second is not added.
        auto* existing = list->GetComponent<ZevJiangLiList>();
        jiangLiList = Handle<ZevJiangLiList>(existing ? *existing : list->AddComponent<ZevJiangLiList>());
        // The callback is ignored while choosing is set, so marking a row from code does not start
        // the same choice again. WhileAlive keeps it from running on a destroyed centre.
        jiangLiList->SetOnDetailZevClick(WhileAlive(*this,
                                                    [this](int32_t id)
                                                    {
                                                        if (!choosing)
                                                            ZevOnJiangLiItemZevClick(id);
                                                    }));
    }
    // The second child is the parent under which the tab panels are placed.
    window = services::ObjectAt(root, 1);
    if (const auto* fx = root.GetComponent<UI3DFxContainer>(); fx && !fx->ui3dFx.empty())
        denglong = fx->ui3dFx[0];
}

// The work runs in a callback, because rows can be built only when their template is cached. With
// no object cache the callback runs at once, before this method returns.
void jiangliZevUIManager::ZevDoInitShow(const Pars&, Action onFinished)
{
    auto loaded = WhileAlive(*this,
                             [this, onFinished = std::move(onFinished)]
                             {
                                 // Must come first: the opening tab is taken from the ids that
                                 // this call collects.
                                 ZevLoadValue();
                                 ZevJiangLiList* list = jiangLiList.Get();
                                 const ui::Panel* panel =
                                     list ? list->gameObject().GetComponentInParent<ui::Panel>(true) : nullptr;
                                 // Set before the first row is marked, since marking it can open a
                                 // panel that reads the depth. If no panel is found on the list or
                                 // above it, the depth is 0.
                                 SetDepth(panel ? panel->depth : 0);
                                 if (tabIds.Count() == 0)
                                     LogError("jiangliZevUIManager: table \"jiangli\" lists no visible tab");
                                 // With no visible tab this becomes 0, which has no entry in
                                 // Panels, so no panel would open for it.
                                 currentId = tabIds.Count() > 0 ? tabIds[0] : 0;
                                 // Here choosing is not set, so the list's callback passes through
                                 // and opens the first tab's panel.
                                 if (list)
                                     list->SetZevCheckedValue(currentId);
                                 // The finish may close the window.
                                 if (!StillAliveAfter(*this,
                                                      [&onFinished]
                                                      {
                                                          if (onFinished)
                                                              onFinished();
                                                      }))
                                     return;
                                 // The list is looked up again through its handle, because the
                                 // finish action may have destroyed it.
                                 if (ZevJiangLiList* shown = jiangLiList.Get())
                                     shown->Reposition();
                             });
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, std::move(loaded), {RowTemplate});
    else
        loaded();
}

// Rebuilds the tab ids in table order: rows 1, 2, 12, 16 give 1, 2, 16. It leaves currentId alone,
// so a reload does not change the choice.
void jiangliZevUIManager::ZevLoadValue()
{
    // This also runs on a reload, where the old ids would otherwise be listed twice.
    tabIds->clear();
    const Ref<IResTable> table = ResTableContainer::GetTable(Text("jiangli"));
    const List<Text> ids = table ? table->GetCol(Text("id")) : List<Text>();
    if (ids)
        for (const Text& cell : ids)
        {
            const int32_t id = ParseInt32Or(cell, -1);
            if (IsTabShown(id))
                tabIds.Add(id);
        }
    // The list is updated even when no ids were found, as with a missing table.
    if (ZevJiangLiList* list = jiangLiList.Get())
        list->UpdateList(tabIds, 0, false);
}

// Refreshes the listed rows in place, without asking again which tabs are visible; ZevLoadValue
// does that. It is handed to the panels and to the top bar as their update callback.
void jiangliZevUIManager::ZevUpdateValue()
{
    ZevJiangLiList* list = jiangLiList.Get();
    if (!list)
        return;
    for (const int32_t id : tabIds)
        list->ZevUpdateValue(id);
}

void jiangliZevUIManager::ZevOnJiangLiItemZevClick(int32_t id)
{
    // Set before the panel is asked to show, because a cached panel may report back during the
    // call and OnPanelShown compares its id with this.
    currentId = id;
    if (ZevJiangLiList* list = jiangLiList.Get())
    {
        choosing = true;
        list->SetZevCheckedValue(id);
        choosing = false;
    }
    const TabPanel* panel = PanelOf(id);
    // The id and the row mark have already changed at this point, but the previous panel stays on
    // show.
    if (!panel)
        return;
    // On the first choice the cached object is null and the panel has to be created; later the
    // same object is passed in again. The id is captured by value, because currentId may have
    // moved on when the panel reports back.
    panel->show(window.Get(), (this->*panel->cache).Get(), Weak(*this, &jiangliZevUIManager::ZevUpdateValue),
                WhileAlive(*this, [this, id](GameObject* object) { OnPanelShown(id, object); }));
}

void jiangliZevUIManager::OnPanelShown(int32_t id, GameObject* panel)
{
    const TabPanel* entry = PanelOf(id);
    if (!entry || !panel)
        return;
    // Cached before the check below, so that a panel arriving late is reused at the next choice
    // instead of being built again.
    this->*entry->cache = Handle<GameObject>(*panel);
    // For example, 4 is chosen and then 1: the panel of 4 arrives with id 4 while currentId is 1,
    // so it takes this branch.
    if (id != currentId)
    {
        // A slow panel that finishes after another tab was chosen stays cached but hidden, and gives the top
        // bar back to the panel on show.
        panel->SetActive(false);
        if (GameObject* shown = currentObj.Get())
            if (auto* current = shown->GetComponent<ZevJiangLiUIBaseCore>(); current)
            {
                // The hook can outlive the panel, so it holds a handle and does nothing once the
                // panel is gone.
                const Handle<ZevJiangLiUIBaseCore> kept(*current);
                JiangLiHooks::bindTopBarUpdate(
                    [kept]
                    {
                        if (ZevJiangLiUIBaseCore* p = kept.Get())
                            p->ZevUpdateValue();
                    });
            }
        return;
    }
    // Must be set before ZevChangeWindow, which hides the cached panels other than this one.
    currentObj = Handle<GameObject>(*panel);
    ZevChangeWindow();
}

void jiangliZevUIManager::ZevChangeWindow()
{
    // A panel whose handle is not in this list would stay visible beside the next one, so a new
    // cache member must be added here as well as to Panels.
    for (Handle<GameObject>* cached :
         {&firstPayGiftObj, &monthCardObj, &lifeTimeCardObj, &payGiftObj, &vipGiftObj, &growthFundObj, &giftCodeObj,
          &levelGiftObj, &loginGiftObj, &lookForGiftObj, &payDayGiftObj, &caiShenObj, &fightRewardObj, &dailyPayGiftObj,
          &spendgoldGiftObj, &HuntSoulGiftObj, &HanHuaObj})
        ZevHideObj(*cached);
}

// A handle still empty, because its tab was never chosen, is passed over, as is the panel on show.
void jiangliZevUIManager::ZevHideObj(const Handle<GameObject>& obj)
{
    GameObject* object = obj.Get();
    if (object && object->activeSelf() && object != currentObj.Get())
        object->SetActive(false);
}

void jiangliZevUIManager::ZevDoShowUI()
{
    UIManager::ZevDoShowUI();
    // The children stay active but sit on the NoShow layer until the next frame. The root keeps
    // its own layer, which ShowContentLater reads to restore them.
    for (Transform* child : gameObject().transform().children())
        SetLayerAll(child->gameObject(), UIController::NoShow);
    StartRoutine(ShowContentLater(Handle<jiangliZevUIManager>(*this)));
}

// Takes a handle by value, which the coroutine keeps across the wait; the window may be destroyed
// before the next frame, and then nothing is done.
Routine jiangliZevUIManager::ShowContentLater(Handle<jiangliZevUIManager> self)
{
    co_await NextFrame();
    if (jiangliZevUIManager* centre = self.Get())
    {
        // Everything below the root receives the root's layer, so a child that had a different
        // layer before does not get it back.
        const int32_t layer = centre->gameObject().layer();
        for (Transform* child : centre->gameObject().transform().children())
            SetLayerAll(child->gameObject(), layer);
    }
}

// Binds the row refresh to the top bar through a weak callback; ZevDeActive removes it again. The
// effect is optional and plays if ZevInitOther found one.
void jiangliZevUIManager::ZevDoEnable()
{
    if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
    {
        bar->BindUpdateOther(Weak(*this, &jiangliZevUIManager::ZevUpdateValue));
    }
    if (UI3DFX* fx = denglong.Get())
        fx->Play();
}

void jiangliZevUIManager::ZevDoAfterEnable()
{
    // Binding null leaves no action for a click on the background while this window is up.
    if (ZevShadow* shade = ZevShadow::instance())
        shade->BindBackgroundClickAction(nullptr);
}

void jiangliZevUIManager::ZevDoShow3D()
{
    if (ZevMainSceneLoader* loader = ZevMainSceneLoader::instance())
        loader->ShowScene(true);
}

// Chooses the current tab again, so its panel goes through its show function once more and takes
// over the view from any other cached panel.
void jiangliZevUIManager::ZevdoUnhide()
{
    UIManager::ZevdoUnhide();
    ZevOnJiangLiItemZevClick(currentId);
}

void jiangliZevUIManager::ZevDeActive()
{
    if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
        bar->BindUpdateOther(nullptr);
}

// Lists the tabs anew, since reloaded values may have changed which of them pass their checks.
void jiangliZevUIManager::ZevAfterReloadValue()
{
    ZevLoadValue();
}

void jiangliZevUIManager::OnCloseBtnZevClick(const Variant& sender)
{
    ZevReturnBack(sender.AsHandle<GameObject>(), nullptr);
}

// Unpacks the id for callers that go through the handler name. The fallback is 0, which has no
// panel, so the shown one would stay.
void jiangliZevUIManager::OnJiangLiItemVariant(const Variant& id)
{
    ZevOnJiangLiItemZevClick(static_cast<int32_t>(id.AsInt(0)));
}

// Handlers are found by these strings at run time, so renaming a method leaves callers working as
// long as the string stays the same.
ZEV_REGISTER_TYPE(jiangliZevUIManager)
    .Base<UIManager>()
    .Handler("ZevOnJiangLiItemZevClick", &jiangliZevUIManager::OnJiangLiItemVariant)
    .Handler("OnCloseBtnZevClick", &jiangliZevUIManager::OnCloseBtnZevClick);
} // namespace zev
