/*
 * Shows the login gifts as a list of rows and claims them one at a time. The first load asks for
 * the gifts and binds the rows; later loads leave the list as it is while a response is held. A
 * click on a row comes back from the list to this panel, which sends the claim and, on success,
 * refreshes the row, top bar and list before telling the opener and showing the reward.
 */
#include "events/jiangli/logingift_zev_ui_manager.h"

#include "api/events/tasks_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "events/jiangli/level_login_gift_steps.h"
#include "events/jiangli/panel_steps.h"
#include "events/rows/zev_login_gift_list.h"
#include "protocol/messages/signin.h"

#include <utility>

namespace zev
{
using namespace events;

using namespace jiangli;

void logingiftZevUIManager::Show(GameObject* parent, GameObject* obj, std::function<void()> update,
                                 std::function<void(GameObject*)> cacheObj)
{
    events::ShowMember<logingiftZevUIManager>(parent, obj, std::move(update), std::move(cacheObj));
}

void logingiftZevUIManager::Awake()
{
    ZevJiangLiUIBaseCore::Awake();
    LoginGiftList = ListOn<ZevLoginGiftList>(gameObject());
    // The list reports clicks through a weak callback, so it cannot call into a panel that is
    // gone.
    if (ZevLoginGiftList* list = LoginGiftList.Get())
        list->SetOnBtnZevClick(Weak(*this, &logingiftZevUIManager::OnGetBtnZevClick));
}

void logingiftZevUIManager::ZevLoadValue()
{
    ZevJiangLiUIBaseCore::ZevLoadValue();
    if (!loginGiftResp)
        ZevInitLoginGift();
}

void logingiftZevUIManager::ZevInitLoginGift()
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // Only a response already stored when this call returns is shown by the bind below; otherwise
    // that bind does nothing.
    ZevLoginGift(
        *facade, [this](const Ref<ZevLoginGiftResp>& resp) { loginGiftResp = resp; }, nullptr);
    ZevBindLoginGift();
}

void logingiftZevUIManager::ZevBindLoginGift()
{
    ZevHttpWrapper* facade = kit::Facade();
    ZevLoginGiftList* list = LoginGiftList.Get();
    ZEV_FAIL_NULL(facade);
    if (!list || !loginGiftResp)
        return;
    // The response serves only as proof that the gifts were loaded; the rows themselves are read
    // through the facade.
    list->UpdateList(ZevGetLoginGiftItems(*facade), 0, false);
    list->Reposition();
}

void logingiftZevUIManager::OnGetBtnZevClick(const Ref<ZevLoginGiftItem>& item)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    if (!item)
        return;
    // Noted before the claim is sent, so the reward can be compared with what was there earlier.
    const ClaimNote note = NoteClaim();
    auto show = WhileAlive(*this,
                           [this, item, note]
                           {
                               if (ZevLoginGiftList* list = LoginGiftList.Get())
                                   list->ZevUpdateValue(item);
                               RefreshTopBar();
                               ZevBindLoginGift();
                               // The opener's update may close the window.
                               const auto tellOpener = [this]
                               {
                                   if (onUpdate)
                                       onUpdate();
                               };
                               // Showing the reward comes last and only if the panel outlived the
                               // opener's update, since it uses the panel's object and view.
                               if (StillAliveAfter(*this, tellOpener))
                                   ShowReceived(gameObject(), viewObj, item->rewardItems, note.names, true);
                           });
    ZevGetLoginGift(
        *facade, item->day,
        [item, note, show](bool success)
        {
            if (!success)
                return;
            // Reported outside the guarded part, so a claim counts even if the tab was closed. Day
            // 3 gives "LoginGift_3".
            ReportGain(note, Format("LoginGift_{0}", {FormatArg(item->day)}));
            show();
        },
        nullptr);
}

ZEV_REGISTER_TYPE(logingiftZevUIManager);
} // namespace zev
