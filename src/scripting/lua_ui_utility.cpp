#include "engine/transform.h"
#include "scripting/lua_binding.h"
#include "scripting/ui_lua_behaviour.h"

#include <lua.hpp>

namespace zev::Client::Library
{
namespace
{
// Null for scripts: nil, or an engine object that has been destroyed.
const auto uiUtilityBinding = lua::Class<LuaUIUtility>("LuaUIUtility")
                                  .Static("IsNull", [](LuaRef value) { return lua::IsNullForScripts(value); })
                                  .Static("CreateView", [](std::string viewName, Transform* parent)
                                          { return LuaUIUtility::CreateView(viewName, parent); });
} // namespace
} // namespace zev::Client::Library
