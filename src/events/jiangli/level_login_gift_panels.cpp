/*
 * Runs two reward tabs, level gifts and login gifts, that follow the same path. Show creates the
 * panel and passes it the opener's update; Awake finds the row list and hooks its clicks; loading
 * requests the gifts until a response is held, then fills the rows. A click claims one gift, and a
 * successful reply reports the gain, refreshes rows and top bar, tells the opener and finally
 * shows what was received.
 */
#include "events/jiangli/level_login_gift_panels.h"

#include "api/tasks_api.h"
#include "api/zev_http_wrapper.h"
#include "city/frame/zev_top_window_content.h"
#include "city/services/services_widgets.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "events/jiangli/panel_steps.h"
#include "events/rows/zev_level_gift_list.h"
#include "events/rows/zev_login_gift_list.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/signin.h"

#include <string>
#include <utility>

namespace zev
{
using namespace jiangli;

namespace
{
// An empty handle comes back when root has no object 0, so callers test Get() before use. A List
// component already on the object is reused, which keeps a second call from adding another.
template <class List> Handle<List> ListOn(GameObject& root)
{
    GameObject* object = services::ObjectAt(root, 0).Get();
    if (!object)
        return {};
    auto* existing = object->GetComponent<List>();
    return Handle<List>(existing ? *existing : object->AddComponent<List>());
}

void RefreshTopBar()
{
    if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
        bar->UpdateValueWithOutOther();
}

template <class Panel>
void ShowMember(GameObject* parent, GameObject* obj, std::function<void()> update,
                std::function<void(GameObject*)> cacheObj)
{
    Panel::ZevShow(parent, obj, Text(Panel::PanelTemplate),
                   [update = std::move(update), cacheObj = std::move(cacheObj)](Panel& panel)
                   {
                       // The handle is taken before ZevShow, so that afterwards cacheObj gets the
                       // object through it and the panel reference is not used again.
                       const Handle<GameObject> object(panel.gameObject());
                       // The base is named explicitly because Panel::ZevShow above is a different
                       // overload, the one taking the parent and the template.
                       panel.ZevJiangLiUIBaseCore::ZevShow(update);
                       if (cacheObj)
                           cacheObj(object.Get());
                   },
                   {Panel::RowTemplate});
}
} // namespace

void levelgiftZevUIManager::Show(GameObject* parent, GameObject* obj, std::function<void()> update,
                                 std::function<void(GameObject*)> cacheObj)
{
    ShowMember<levelgiftZevUIManager>(parent, obj, std::move(update), std::move(cacheObj));
}

void levelgiftZevUIManager::Awake()
{
    ZevJiangLiUIBaseCore::Awake();
    levelGiftList = ListOn<ZevLevelGiftList>(gameObject());
    if (ZevLevelGiftList* list = levelGiftList.Get())
        list->SetOnBtnZevClick(Weak(*this, &levelgiftZevUIManager::OnGetBtnZevClick));
}

void levelgiftZevUIManager::ZevLoadValue()
{
    ZevJiangLiUIBaseCore::ZevLoadValue();
    // The response doubles as the loaded flag: once it is set, later loads skip the request and
    // leave the rows alone; while it is null, each load asks again.
    if (!levelGiftResp)
        ZevInitPayGift();
}

void levelgiftZevUIManager::ZevInitPayGift()
{
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade)
        return;
    ZevLevelGift(
        *facade, [this](const Ref<ZevLevelGiftResp>& resp) { levelGiftResp = resp; }, nullptr);
    // Rows appear here only if the callback has already stored the response; otherwise
    // ZevBindPayGift returns at its null check.
    ZevBindPayGift();
}

void levelgiftZevUIManager::ZevBindPayGift()
{
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    ZevLevelGiftList* list = levelGiftList.Get();
    if (!facade || !list || !levelGiftResp)
        return;
    // The rows come from the facade; levelGiftResp only decides whether there is anything to bind.
    list->UpdateList(ZevGetLevleGiftItems(*facade), 0, false);
    list->Reposition();
}

void levelgiftZevUIManager::OnGetBtnZevClick(const Ref<ZevLevelGiftItem>& item)
{
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade || !item)
        return;
    // Noted before the request, so that note.names describes the time before the gift arrived when
    // the reply is reported and shown.
    const ClaimNote note = NoteClaim();
    const Handle<levelgiftZevUIManager> self(*this);
    ZevGetLevelGift(
        *facade, item->level,
        [self, item, note](bool success)
        {
            if (!success)
                return;
            // Reported before the panel is looked up, so a claim counts even if the tab has gone
            // meanwhile. The gift for level 10 is reported as LevelGift_10.
            ReportGain(note, Format("LevelGift_{0}", {FormatArg(item->level)}));
            levelgiftZevUIManager* panel = self.Get();
            if (!panel)
                return;
            if (ZevLevelGiftList* list = panel->levelGiftList.Get())
                list->ZevUpdateValue(item);
            RefreshTopBar();
            panel->ZevBindPayGift();
            if (panel->onUpdate)
                panel->onUpdate();
            // onUpdate is the opener's code and may destroy the panel, so the handle is tested
            // again before panel is dereferenced.
            if (self)
                ShowReceived(panel->gameObject(), panel->viewObj, item->rewardItems, note.names, true);
        },
        nullptr);
}

ZEV_REGISTER_TYPE(levelgiftZevUIManager);

void logingiftZevUIManager::Show(GameObject* parent, GameObject* obj, std::function<void()> update,
                                 std::function<void(GameObject*)> cacheObj)
{
    ShowMember<logingiftZevUIManager>(parent, obj, std::move(update), std::move(cacheObj));
}

void logingiftZevUIManager::Awake()
{
    ZevJiangLiUIBaseCore::Awake();
    LoginGiftList = ListOn<ZevLoginGiftList>(gameObject());
    if (ZevLoginGiftList* list = LoginGiftList.Get())
        list->SetOnBtnZevClick(Weak(*this, &logingiftZevUIManager::OnGetBtnZevClick));
}

void logingiftZevUIManager::ZevLoadValue()
{
    ZevJiangLiUIBaseCore::ZevLoadValue();
    // A null response means no successful load yet, so showing the tab again repeats the request
    // only in that case.
    if (!loginGiftResp)
        ZevInitLoginGift();
}

void logingiftZevUIManager::ZevInitLoginGift()
{
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade)
        return;
    ZevLoginGift(
        *facade, [this](const Ref<ZevLoginGiftResp>& resp) { loginGiftResp = resp; }, nullptr);
    ZevBindLoginGift();
}

void logingiftZevUIManager::ZevBindLoginGift()
{
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    ZevLoginGiftList* list = LoginGiftList.Get();
    if (!facade || !list || !loginGiftResp)
        return;
    list->UpdateList(ZevGetLoginGiftItems(*facade), 0, false);
    list->Reposition();
}

void logingiftZevUIManager::OnGetBtnZevClick(const Ref<ZevLoginGiftItem>& item)
{
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade || !item)
        return;
    const ClaimNote note = NoteClaim();
    const Handle<logingiftZevUIManager> self(*this);
    ZevGetLoginGift(
        *facade, item->day,
        [self, item, note](bool success)
        {
            if (!success)
                return;
            // The day is the key here: the gift of day 3 is reported as LoginGift_3, whether or
            // not the panel still exists.
            ReportGain(note, Format("LoginGift_{0}", {FormatArg(item->day)}));
            logingiftZevUIManager* panel = self.Get();
            if (!panel)
                return;
            if (ZevLoginGiftList* list = panel->LoginGiftList.Get())
                list->ZevUpdateValue(item);
            RefreshTopBar();
            panel->ZevBindLoginGift();
            if (panel->onUpdate)
                panel->onUpdate();
            // Comes last and behind a fresh handle test, because onUpdate may have closed the
            // window that would show the items.
            if (self)
                ShowReceived(panel->gameObject(), panel->viewObj, item->rewardItems, note.names, true);
        },
        nullptr);
}

ZEV_REGISTER_TYPE(logingiftZevUIManager);
} // namespace zev
