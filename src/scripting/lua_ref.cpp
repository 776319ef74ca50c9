/*
 * Keeps a Lua value alive through a registry slot that copies share; the owning state's token
 * tells them when it closes.
 */
#include "scripting/lua_ref.h"

#include "scripting/lua_state.h"

#include <lua.hpp>

namespace zev
{
struct LuaRef::Slot
{
    lua_State* L = nullptr;
    int ref = LUA_NOREF;
    std::shared_ptr<const bool> alive;

    ~Slot()
    {
        // The token turns false just before lua_close, so copies dropped during or after it leave
        // L alone.
        if (alive && *alive)
            luaL_unref(L, LUA_REGISTRYINDEX, ref);
    }
};

LuaRef LuaRef::Pop(lua_State* L)
{
    LuaRef r;
    LuaState* owner = LuaState::Of(L);
    r.slot = std::make_shared<Slot>();
    r.slot->L = owner ? owner->get() : L; // the main thread: a coroutine's stack may end first
    r.slot->alive = owner ? owner->AliveToken() : nullptr;
    // Nil yields LUA_REFNIL, which IsValid rejects and luaL_unref ignores.
    r.slot->ref = luaL_ref(L, LUA_REGISTRYINDEX);
    return r;
}

void LuaRef::Push(lua_State* L) const
{
    // L may be any coroutine of the same state, since they share one registry.
    if (IsValid())
        lua_rawgeti(L, LUA_REGISTRYINDEX, slot->ref);
    else
        lua_pushnil(L);
}

bool LuaRef::IsValid() const
{
    return slot && slot->alive && *slot->alive && slot->ref != LUA_NOREF && slot->ref != LUA_REFNIL;
}

lua_State* LuaRef::state() const
{
    return IsValid() ? slot->L : nullptr;
}
} // namespace zev
