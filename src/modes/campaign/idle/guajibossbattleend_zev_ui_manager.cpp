/*
 * Reports a finished idle boss battle to the server and shows the damage and silver of its reply.
 * The opening is complete only when the server has answered, so onFinished waits in a shared slot
 * that the reply, the failure and the closed-window callbacks all empty before they run it; it
 * therefore runs at most once. A reply passes through the object cache before the labels are
 * filled, and a failure shows just the sure button. Leaving goes back several windows at once, and
 * deactivation closes the battle camera and tells the listeners to recycle the battle.
 */
#include "modes/campaign/idle/guajibossbattleend_zev_ui_manager.h"

#include "api/modes/idle_api.h"
#include "api/zev_http_wrapper.h"
#include "battle/combat/battle_end_info.h"
#include "battle/level/level_behaviour.h"
#include "battle/stage/battle_camera.h"
#include "battle/units/soldier.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/util/utils.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "generals/cards/page_widgets.h"
#include "protocol/messages/campaign.h"
#include "resources/object_cache.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/widget_setters.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

namespace zev
{
Ref<GuajiBossBattleEndReq> guajibossbattleendZevUIManager::RequestOf(const BattleEndInfo& info)
{
    auto req = MakeRef<GuajiBossBattleEndReq>();
    // An empty list must be tested first, as front() on it is undefined. The loss of this round is
    // sent, not the bloodLoss total kept beside it.
    req->hurt = info.enemyInfo.empty() ? 0 : info.enemyInfo.front().bloodLossThisRound;
    req->isKill = info.isWin;
    return req;
}

void guajibossbattleendZevUIManager::ZevInitOther()
{
    hideTopWindow = true;
    const GameObject& o = gameObject();
    hurt = page_widgets::LabelAt(o, 0);
    silver = page_widgets::LabelAt(o, 1);
    sureBtn = page_widgets::ObjectAt(o, 0);
}

void guajibossbattleendZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    const auto record = pars.Count() > 0 ? pars[0].AsShared<BattleEndInfo>() : nullptr;
    // Without a record a default one is reported, so the request still goes out and the window
    // still gets an answer.
    const Ref<GuajiBossBattleEndReq> req = RequestOf(record ? *record : BattleEndInfo{});
    ZevHttpWrapper* facade = kit::Facade();
    // With no facade there is nothing to wait for, so the opening is finished at once and its
    // caller is not left hanging.
    if (!facade)
    {
        if (onFinished)
            onFinished();
        return;
    }
    // Several callbacks need the same action, so it moves into one shared slot; whoever comes
    // first exchanges it for null and later ones find nothing to run.
    auto next = std::make_shared<Action>(std::move(onFinished));
    // Without an answer the player would stay on the finished battle: a failure still shows the way back.
    ZevGuajiBossFightEnd(*facade, req,
                         WhileAlive(*this,
                                    [this, next](const Ref<GuajiBossBattleEndResp>& reply)
                                    {
                                        if (!reply)
                                            return;
                                        // Guarded a second time, because the cache may call back
                                        // later than the reply, when the window could be gone.
                                        auto ready = WhileAlive(*this,
                                                                [this, reply, next]
                                                                {
                                                                    // The labels and the button are set before the
                                                                    // action runs, so the window is filled in by the
                                                                    // time its opening is reported as finished.
                                                                    guajiBattleEndResp = reply;
                                                                    SetText(hurt, std::to_string(reply->hurt));
                                                                    SetText(silver, std::to_string(reply->silver));
                                                                    SetActive(sureBtn, true);
                                                                    if (Action a = std::exchange(*next, nullptr))
                                                                        a();
                                                                });
                                        if (ObjectCache* cache = ObjectCache::instance())
                                            cache->CacheAssets(false, ZevgroupName().str(), nullptr, std::move(ready),
                                                               {});
                                        else
                                            ready();
                                    }),
                         WhileAliveOr(
                             *this,
                             [this, next]
                             {
                                 // The labels keep what they had, as there are no server figures
                                 // to show.
                                 SetActive(sureBtn, true);
                                 if (Action a = std::exchange(*next, nullptr))
                                     a();
                             },
                             [next]
                             {
                                 // The window is gone in this branch, so it touches the shared
                                 // slot and nothing of the window.
                                 if (Action a = std::exchange(*next, nullptr))
                                     a();
                             }));
}

void guajibossbattleendZevUIManager::OnSureClick(const Variant&)
{
    // Three steps back pass this result, the battle screen and the launcher, which leads to the
    // idle window.
    ZevReturnBack(Handle<GameObject>(gameObject()), 3, [] {});
}

void guajibossbattleendZevUIManager::ZevDeActive()
{
    UIManager::ZevDeActive();
    // The camera and the message centre are singletons that may already be gone when the window is
    // deactivated, hence the null tests.
    if (BattleCamera* camera = BattleCamera::instance())
        camera->Close();
    if (auto* bus = MsgCenter::instance())
        bus->Broadcast(SysMsgDef::Notify_Battle_Recyle);
}

ZEV_REGISTER_TYPE(guajibossbattleendZevUIManager)
    .Base<UIManager>()
    .Handler("OnSureBtnZevClick", &guajibossbattleendZevUIManager::OnSureClick);
} // namespace zev
