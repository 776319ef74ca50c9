// The guide's calls into the current window and the hooks through which the login flow, the window base and
// the prologue reach it.

#include "boot/scene_hooks.h"
#include "boot/start/login_hooks.h"
#include "boot/start/prologue_hooks.h"
#include "boot/start/zone_hooks.h"
#include "core/type_binders.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/world.h"
#include "guide/zev_new_guide_controller.h"
#include "guide/zev_new_guide_helpler.h"
#include "ui/ui_manager.h"
#include "ui/window_hooks.h"

namespace zev
{
namespace
{
// Finds the window method that a table cell names, ignoring case. Gives null for no window, an
// empty name, no type information or an unknown method; a result therefore also tells callers that
// the window is not null.
const HandlerInfo* WindowHandler(const UIManager* window, const Text& name)
{
    if (!window || name.IsNullOrEmpty())
        return nullptr;
    const TypeInfo* type = window->typeInfo();
    return type ? type->FindHandler(name.str(), Case::Insensitive) : nullptr;
}
void BindGuide(Component& component)
{
    if (auto* controller = dynamic_cast<ZevNewGuideController*>(&component))
        controller->RegisterHooks();
}
} // namespace

// The scene set-up adds the controller by type name and binds it at once.
inline const bool boundAtStart = TypeBinders::Register("ZevNewGuideController", &BindGuide);

// Each hook is a single slot that is assigned here, so a controller that registers later takes
// over from an earlier one.
void ZevNewGuideController::RegisterHooks()
{
    WindowHooks::changeWindow = WhileAlive(*this, [this](UIManager* window) { ChangeWindow(window); });
    LoginHooks::initGuide = WhileAlive(*this,
                                       [this]
                                       {
                                           // The helper is set first so that it is in place when
                                           // InitGuide runs.
                                           SetGuideHelper(ZevNewGuideHelpler::instance());
                                           InitGuide();
                                       });
    // Without a guide there is nothing to check: the zone goes on.
    ZoneHooks::checkGuide = WhileAliveOr(
        *this,
        [this](std::function<void()> onSuccess, std::function<void()> onError)
        { CheckGuide(std::move(onSuccess), std::move(onError)); },
        [](const std::function<void()>& onSuccess, const std::function<void()>&)
        {
            // Reports success, not an error, when the controller is gone; the callback may be
            // empty.
            if (onSuccess)
                onSuccess();
        });
    SceneHooks::resetGuide = WhileAlive(*this, [this] { ResetGuide(); });
    PrologueHooks::guideChangeWindow = WhileAlive(*this,
                                                  [this](const Text& windowName)
                                                  {
                                                      // If no object has that name, or it carries no
                                                      // UIManager, nothing is called and the guide keeps
                                                      // its current window.
                                                      GameObject* object = gameObject().world().Find(windowName.view());
                                                      UIManager* window =
                                                          object ? object->GetComponent<UIManager>() : nullptr;
                                                      if (window)
                                                          ChangeWindow(window);
                                                  });
}

// Calls into the window.

bool ZevNewGuideController::Invoke(const Handle<GameObject>& sender, const Text& eventName)
{
    UIManager* window = manager.Get();
    const HandlerInfo* handler = WindowHandler(window, eventName);
    // False means either that no method was found or that the method answered false; the caller
    // cannot tell which.
    if (!handler)
        return false;
    const Variant args[] = {Variant(sender)};
    return handler->call(*window, args).AsBool();
}

// Like Invoke, but the method's answer is dropped and an unknown name does nothing.
void ZevNewGuideController::InvokeAction(const Handle<GameObject>& sender, const Text& eventName)
{
    UIManager* window = manager.Get();
    if (const HandlerInfo* handler = WindowHandler(window, eventName))
    {
        const Variant args[] = {Variant(sender)};
        (void)handler->call(*window, args);
    }
}

// Tells whether looking for the target runs no window code. "Btn/Go" contains a slash and so is a
// path; a plain "Grid" is a path too, unless the current window has a method of that name, which
// would then be called.
bool ZevNewGuideController::TargetSearchOnlyReads() const
{
    if (!currentGuideItem)
        return true;
    const Text& path = currentGuideItem->objName;
    return path.view().find('/') != std::string_view::npos || !WindowHandler(manager.Get(), path);
}

// Asks a window method for the target object. It receives the step's dataName, so a "sub" cell of
// "abc" arrives as "abc", while a numeric one arrives as an empty string. Without a method or a
// current step the handle is empty.
Handle<GameObject> ZevNewGuideController::CheckGameObj(const Text& eventName)
{
    UIManager* window = manager.Get();
    const HandlerInfo* handler = WindowHandler(window, eventName);
    if (!handler || !currentGuideItem)
        return {};
    // A handler without a parameter ignores the data name.
    const Variant args[] = {Variant(currentGuideItem->dataName.str())};
    return handler->call(*window, args).AsHandle<GameObject>();
}

} // namespace zev
