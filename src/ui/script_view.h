#pragma once

#include "core/hook_registry.h"
#include "core/list.h"
#include "engine/base/variant.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace zev
{
class GameObject;
class UIManager;

/// A window's script view, as the Lua bridge supplies it: the object that the script's class
/// function "new" returned, with its environment. Every call passes the view itself as the first
/// script argument. Owned by its window; destroyed with it.
class ScriptView
{
public:
    virtual ~ScriptView() = default;
    /// Whether the view has a function of exactly that name.
    [[nodiscard]] virtual bool Has(std::string_view function) const = 0;
    /// Calls the function with (view, args...); a missing function does nothing and gives null. Besides plain
    /// values and engine objects, an argument may be a shared std::function<void()> (the script gets a
    /// function that runs it) or a shared object of a class the bridge describes (the script gets that object).
    virtual Variant Call(std::string_view function, const VariantList& args) = 0;
    /// Sets the view table's entry, the value crossing as Call's arguments do. A view that keeps no table
    /// ignores it.
    virtual void Set(std::string_view name, const Variant& value)
    {
        (void)name;
        (void)value;
    }
    /// "DoInitShow" with (view, pars, onFinished): the script calls onFinished to continue.
    virtual void CallInitShow(const List<Variant>& pars, std::function<void()> onFinished) = 0;
    /// The window is destroyed: the view's destroy function runs, then its environment is disposed.
    virtual void Dispose() = 0;
};

/// Where a window finds its script view. The Lua bridge fills `load` at start-up; until then no
/// window has a view. Given the script name ("pay" for "ui_win_pay"), it reads the script, runs it
/// in a private environment whose globals fall back to the script globals, sets the view's window
/// object, placement node and "uimanager", runs the view's "InitOther" and hands the view over;
/// null when there is no such script or it is empty.
class ScriptViewHost final
{
public:
    using Loader = Hook<std::unique_ptr<ScriptView>(const std::string& scriptName, UIManager& window)>;
    inline static Loader load;
    /// The same for a plain object that is no window (a panel): the view gets the object and its transform
    /// under the keys a window's view gets them; its "InitOther" is left to the caller.
    using ObjectLoader = Hook<std::unique_ptr<ScriptView>(const std::string& scriptName, GameObject& object)>;
    inline static ObjectLoader loadObject;
};
} // namespace zev
