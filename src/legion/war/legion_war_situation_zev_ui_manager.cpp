/*
 * Opens by fetching a reward list for the guild it is handed, and fills its one list with the
 * answer before the opening counts as finished. ZevDoInitShow chains the work: cache the row
 * template, send the request, store the reply in rewards, call ZevLoadValue, then finish. The
 * branches share one finish callback that is used up by the first call, so the order in which they
 * end does not matter. The shade and the close button leave through the same handler.
 */
#include "legion/war/legion_war_situation_zev_ui_manager.h"

#include "api/social/social_windows_api.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "legion/legion_common.h"
#include "legion/war/war_window_steps.h"
#include "protocol/messages/legion.h"
#include "protocol/messages/legion_war.h"

#include <memory>
#include <string>

namespace zev
{
using namespace legion;
using legionwar::BindShadeClose;
using legionwar::Cache;

void legionWarSituationZevUIManager::ZevInitOther()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    situationList = Ensure<ZevlegionwarSituationList>(ObjectAt(gameObject(), 0));
}

void legionWarSituationZevUIManager::ZevDoAfterEnable()
{
    BindShadeClose(WhileAlive(*this, [this] { OnCloseBtnZevClick(Variant()); }));
}

void legionWarSituationZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // Missing or empty pars leave legionInfo null; the request below then goes out with id 0.
    legionInfo = pars && pars.Count() > 0 ? pars[0].AsShared<ZevLegionInfo>() : nullptr;
    // Either the answer or the failure finishes the opening, once.
    auto finish = std::make_shared<Action>(std::move(onFinished));
    const Action done = [finish]
    {
        // The exchange empties the shared slot before the action runs, so a second or nested call
        // finds nothing to run.
        if (Action action = std::exchange(*finish, nullptr))
            action();
    };
    Cache(Group, "ui_item_legionwarSituation",
          WhileAliveOr(
              *this,
              [this, done]
              {
                  ZevHttpWrapper* facade = Facade();
                  // Without a facade no request is possible; the window still finishes opening,
                  // and rewards keeps its previous list.
                  if (!facade)
                  {
                      done();
                      return;
                  }
                  ZevLegionWarReward(*facade, legionInfo ? legionInfo->id : 0,
                                     WhileAliveOr(
                                         *this,
                                         [this, done](const Ref<ZevLegionWarRewardResp>& reply)
                                         {
                                             // A null reply becomes an empty list, so ZevLoadValue
                                             // is not handed a null one.
                                             rewards = reply ? reply->items : List<Ref<ZevLegionWarRewardItem>>::New();
                                             ZevLoadValue();
                                             done();
                                         },
                                         [done](const Ref<ZevLegionWarRewardResp>&) { done(); }),
                                     WhileAliveThen(
                                         *this,
                                         [this]
                                         {
                                             rewards = List<Ref<ZevLegionWarRewardItem>>::New();
                                             ZevLoadValue();
                                         },
                                         done));
              },
              done));
}

void legionWarSituationZevUIManager::ZevLoadValue()
{
    if (ZevlegionwarSituationList* list = situationList.Get())
    {
        list->UpdateList(rewards, 0, false);
        list->Reposition();
    }
}

void legionWarSituationZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(legionWarSituationZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &legionWarSituationZevUIManager::OnCloseBtnZevClick);
} // namespace zev
