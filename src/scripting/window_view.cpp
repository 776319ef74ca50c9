/*
 * Builds Lua views for windows and plain objects and wraps them as the ScriptView the UI code
 * holds. Both loaders return null when there is no LuaHelper or the built view has no script. Has,
 * Call and Set pass straight to the LuaView, while CallInitShow works on the Lua stack itself,
 * because it must hand the script a C++ callback as a function value. That callback lives in
 * memory owned by Lua, so the garbage collector decides when it ends.
 */
#include "scripting/window_view.h"

#include "engine/game_object.h"
#include "scripting/lua_guard.h"
#include "scripting/lua_helper.h"
#include "scripting/lua_objects.h"
#include "scripting/lua_state.h"
#include "scripting/lua_view.h"
#include "ui/script_view.h"
#include "ui/ui_manager.h"

#include <lua.hpp>

namespace zev::Client::Library
{
namespace
{
using Action = std::function<void()>;

int CallAction(lua_State* L)
{
    return lua::Guard(L,
                      [L](std::string&)
                      {
                          auto* action = static_cast<Action*>(lua_touserdata(L, lua_upvalueindex(1)));
                          if (action && *action)
                              (*action)();
                          return 0;
                      });
}

// The __gc handler: Lua frees the block but runs no C++ destructor, so the captures of the action
// are released here.
int CollectAction(lua_State* L)
{
    static_cast<Action*>(lua_touserdata(L, 1))->~Action();
    return 0;
}

// A script function that runs the action; the action ends with the function.
void PushAction(lua_State* L, Action action)
{
    // Placement new builds the std::function inside the userdata; the metatable goes on
    // afterwards, so __gc cannot meet an unbuilt Action.
    void* memory = lua_newuserdatauv(L, sizeof(Action), 0);
    new (memory) Action(std::move(action));
    lua_createtable(L, 0, 1);
    lua_pushcfunction(L, CollectAction);
    lua_setfield(L, -2, "__gc");
    lua_setmetatable(L, -2);
    lua_pushcclosure(L, CallAction, 1);
}

class WindowView final : public ScriptView
{
public:
    explicit WindowView(LuaView v) : view(std::move(v)) {}

    [[nodiscard]] bool Has(std::string_view function) const override { return view.Has(function); }
    Variant Call(std::string_view function, const VariantList& args) override { return view.Call(function, args); }
    void Set(std::string_view name, const Variant& value) override { view.Set(name, value); }

    void CallInitShow(const List<Variant>& pars, std::function<void()> onFinished) override
    {
        lua_State* L = view.viewTable.state();
        LuaState* owner = L ? LuaState::Of(L) : nullptr;
        if (!owner)
            return;
        const int top = lua_gettop(L);
        view.viewTable.Push(L);
        owner->GetField(-1, "DoInitShow");
        if (!lua_isfunction(L, -1))
        {
            lua_settop(L, top);
            return;
        }
        // Turns [view, function] into [function, view], so that the view becomes the first
        // argument, followed by pars and the callback: three in total.
        lua_insert(L, -2);
        lua::PushVariant(L, pars ? Variant(pars.ToVector()) : Variant());
        PushAction(L, std::move(onFinished));
        owner->Call(3, 0, view.scriptName + ".DoInitShow");
        lua_settop(L, top);
    }

    // The window has called "OnDestroy" already.
    void Dispose() override { view.Release(); }

private:
    LuaView view;
};
} // namespace

std::unique_ptr<ScriptView> LoadWindowView(const std::string& scriptName, UIManager& window)
{
    LuaHelper* host = LuaHelper::instance();
    if (!host)
        return nullptr;
    LuaView view = LuaView::Build(*host, scriptName, scriptName + ".lua", window.gameObject());
    if (!view.hasLuaScript())
        return nullptr;
    // Set before InitOther runs, so the script can already reach its window there.
    view.Set("uimanager", Variant(ObjectHandle(&window)));
    view.Call("InitOther");
    return std::make_unique<WindowView>(std::move(view));
}
std::unique_ptr<ScriptView> LoadObjectView(const std::string& scriptName, GameObject& object)
{
    LuaHelper* host = LuaHelper::instance();
    if (!host)
        return nullptr;
    LuaView view = LuaView::Build(*host, scriptName, object.name, object);
    if (!view.hasLuaScript())
        return nullptr;
    return std::make_unique<WindowView>(std::move(view));
}
} // namespace zev::Client::Library
