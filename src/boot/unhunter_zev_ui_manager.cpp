/*
 * Keeps an optional action from the first open parameter in OnClickEvent, and hands a copy of it
 * to ZevReturnBack when the close handler fires.
 */
#include "boot/unhunter_zev_ui_manager.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"

#include <utility>

namespace zev
{
void unhunterZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    if (pars.Count() > 0)
        if (auto action = pars[0].AsShared<std::function<void()>>())
            OnClickEvent = *action;
    UIManager::ZevDoInitShow(pars, std::move(onFinished));
}

void unhunterZevUIManager::OnCloseZevClick()
{
    // The lambda holds its own copy, so it does not touch this window, which may be gone when it
    // runs.
    auto after = OnClickEvent;
    ZevReturnBack(Handle<GameObject>(gameObject()),
                  [after]
                  {
                      if (after)
                          after();
                  });
}

ZEV_REGISTER_TYPE(unhunterZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseZevClick", &unhunterZevUIManager::OnCloseZevClick);
} // namespace zev
