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
    legionInfo = pars && pars.Count() > 0 ? pars[0].AsShared<ZevLegionInfo>() : nullptr;
    const Handle<legionWarSituationZevUIManager> self(*this);
    // Either the answer or the failure finishes the opening, once.
    auto finish = std::make_shared<Action>(std::move(onFinished));
    auto done = [finish]
    {
        if (Action action = std::exchange(*finish, nullptr))
            action();
    };
    Cache(Group, "ui_item_legionwarSituation",
          [self, done]
          {
              auto* w = self.Get();
              ZevHttpWrapper* facade = Facade();
              if (!w || !facade)
              {
                  done();
                  return;
              }
              ZevLegionWarReward(
                  *facade, w->legionInfo ? w->legionInfo->id : 0,
                  [self, done](const Ref<ZevLegionWarRewardResp>& reply)
                  {
                      if (auto* win = self.Get())
                      {
                          win->rewards = reply ? reply->items : List<Ref<ZevLegionWarRewardItem>>::New();
                          win->ZevLoadValue();
                      }
                      done();
                  },
                  [self, done]
                  {
                      if (auto* win = self.Get())
                      {
                          win->rewards = List<Ref<ZevLegionWarRewardItem>>::New();
                          win->ZevLoadValue();
                      }
                      done();
                  });
          });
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
