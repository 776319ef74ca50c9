/*
 * Loads, draws and claims the level gifts of one reward tab. The first load stores the response,
 * which then gates every bind of the rows. A claim splits its reply in two: reporting the gain
 * happens regardless of the panel, while all work on the panel sits in a callback guarded by
 * WhileAlive.
 */
#include "events/jiangli/levelgift_zev_ui_manager.h"

#include "api/events/tasks_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "events/jiangli/level_login_gift_steps.h"
#include "events/jiangli/panel_steps.h"
#include "events/rows/zev_level_gift_list.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/signin.h"

#include <utility>

namespace zev
{
using namespace events;

using namespace jiangli;

void levelgiftZevUIManager::Show(GameObject* parent, GameObject* obj, std::function<void()> update,
                                 std::function<void(GameObject*)> cacheObj)
{
    events::ShowMember<levelgiftZevUIManager>(parent, obj, std::move(update), std::move(cacheObj));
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
    // Only a null response triggers the request, so a tab shown again keeps its rows, and a load
    // that brought nothing is retried next time.
    if (!levelGiftResp)
        ZevInitPayGift();
}

void levelgiftZevUIManager::ZevInitPayGift()
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    ZevLevelGift(
        *facade, [this](const Ref<ZevLevelGiftResp>& resp) { levelGiftResp = resp; }, nullptr);
    ZevBindPayGift();
}

void levelgiftZevUIManager::ZevBindPayGift()
{
    ZevHttpWrapper* facade = kit::Facade();
    ZevLevelGiftList* list = levelGiftList.Get();
    ZEV_FAIL_NULL(facade);
    // Unlike a null facade, a missing list or response is an ordinary state here and just leaves
    // the rows as they are.
    if (!list || !levelGiftResp)
        return;
    list->UpdateList(ZevGetLevleGiftItems(*facade), 0, false);
    list->Reposition();
}

void levelgiftZevUIManager::OnGetBtnZevClick(const Ref<ZevLevelGiftItem>& item)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    if (!item)
        return;
    // Must precede the request: the reply compares against the names noted before the gift
    // arrived.
    const ClaimNote note = NoteClaim();
    // Built before the request and run from its reply; the guard is what allows the body to use
    // this directly.
    auto show = WhileAlive(*this,
                           [this, item, note]
                           {
                               if (ZevLevelGiftList* list = levelGiftList.Get())
                                   list->ZevUpdateValue(item);
                               // The top bar and the rows are refreshed before the opener is told,
                               // because after that call the panel may no longer exist.
                               RefreshTopBar();
                               ZevBindPayGift();
                               // The opener's update may close the window.
                               const auto tellOpener = [this]
                               {
                                   if (onUpdate)
                                       onUpdate();
                               };
                               if (StillAliveAfter(*this, tellOpener))
                                   ShowReceived(gameObject(), viewObj, item->rewardItems, note.names, true);
                           });
    ZevGetLevelGift(
        *facade, item->level,
        [item, note, show](bool success)
        {
            if (!success)
                return;
            // Stands outside show so that a claim is reported even when the panel has closed.
            // Level 20 gives LevelGift_20.
            ReportGain(note, Format("LevelGift_{0}", {FormatArg(item->level)}));
            show();
        },
        nullptr);
}

ZEV_REGISTER_TYPE(levelgiftZevUIManager);
} // namespace zev
