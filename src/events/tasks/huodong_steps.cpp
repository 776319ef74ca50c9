/*
 * Gives the activity windows two shared steps: closing on a background click, and changing to
 * another window through the controller.
 */
#include "events/tasks/huodong_steps.h"

#include "api/zev_http_wrapper.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "ui/ui_controller.h"
#include "ui/zev_loading.h"

#include <utility>

namespace zev::events
{
void BindShadow(UIManager& window, void (*close)(UIManager&))
{
    // WhileAlive guards the raw window pointer, since a click can come after the window is gone.
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(window, [live = &window, close](Handle<GameObject>) { close(*live); }));
}

void ChangeTo(const char* window, bool before3D, UIManager::Action onShown)
{
    UIController* controller = UIController::instance();
    if (!controller)
        return;
    controller->ChangeWindow(Handle<GameObject>(controller->gameObject()), Text(window), UIManager::Pars::New(),
                             before3D, std::move(onShown));
}
} // namespace zev::events
