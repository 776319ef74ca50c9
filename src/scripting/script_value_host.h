#pragma once

// The Lua host's answers to the window layer's script value hooks: boxed script functions and tables, and
// calls of such functions with the values a window hands back.

namespace zev::lua
{
/// Points ScriptValueHooks at the Lua host's answers; the scripts' formation is HttpAdapter's (it fills that
/// hook when it is enabled).
void FillScriptValueHooks();
void ClearScriptValueHooks();
} // namespace zev::lua
