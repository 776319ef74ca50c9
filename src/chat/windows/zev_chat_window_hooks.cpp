// The hooks the chat overlay serves for the window manager and the main city, filled when start-up adds
// the overlay by name; each answers nothing once the overlay is gone (after a logout).
#include "chat/windows/zev_chat_window.h"
#include "city/city_hooks.h"
#include "core/type_binders.h"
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
    Handle<ZevChatWindow> chat(*window);
    WindowHooks::HideChatWindow = [chat]
    {
        if (ZevChatWindow* w = chat.Get())
            w->ZevHide();
    };
    CityHooks::chatWindowOverCity = [chat]
    {
        const ZevChatWindow* w = chat.Get();
        return w && w->isMain;
    };
    CityHooks::initChatInfo = [chat]
    {
        if (ZevChatWindow* w = chat.Get())
            w->ZevInitChatInfo();
    };
}

[[maybe_unused]] const bool chatWindowBoundAtStart = TypeBinders::Register("ZevChatWindow", &BindChatWindow);
} // namespace
} // namespace zev
