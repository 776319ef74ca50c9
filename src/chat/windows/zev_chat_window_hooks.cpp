// The hooks the chat overlay serves for the window manager and the main city, filled when start-up adds
// the overlay by name; each answers nothing once the overlay is gone (after a logout).
#include "chat/windows/zev_chat_window.h"
#include "city/city_hooks.h"
#include "core/type_binders.h"
#include "engine/base/weak.h"
#include "engine/component.h"
#include "ui/window_hooks.h"

namespace zev
{
namespace
{
void BindChatWindow(Component& component)
{
    auto* window = dynamic_cast<ZevChatWindow*>(&component);
    if (!window)
        return;
    WindowHooks::HideChatWindow = WhileAlive(*window, [window] { window->ZevHide(); });
    CityHooks::chatWindowOverCity = WhileAlive(*window, [window] { return window->isMain; });
    CityHooks::initChatInfo = WhileAlive(*window, [window] { window->ZevInitChatInfo(); });
}

[[maybe_unused]] const bool chatWindowBoundAtStart = TypeBinders::Register("ZevChatWindow", &BindChatWindow);
} // namespace
} // namespace zev
