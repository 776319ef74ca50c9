#include "scripting/lua_binding.h"

#include <lua.hpp>

namespace zev::Client::Library
{
namespace
{
/// What scripts ask of engine objects beyond their own members.
struct LuaUIUtility final
{
};

// Null for scripts: nil, or an engine object that has been destroyed.
const auto uiUtilityBinding = lua::Class<LuaUIUtility>("LuaUIUtility")
                                  .Static("IsNull",
                                          [](LuaRef value)
                                          {
                                              lua_State* L = value.state();
                                              if (!L)
                                                  return true;
                                              value.Push(L);
                                              const bool isNull = lua_isnil(L, -1) || lua::IsDestroyed(L, -1);
                                              lua_pop(L, 1);
                                              return isNull;
                                          });
} // namespace
} // namespace zev::Client::Library
