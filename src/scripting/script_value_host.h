#pragma once

// The Lua host's answers to the window layer's script value hooks: boxed script functions and tables, and
// calls of such functions with the values a window hands back.

namespace zev::lua
{
/// Points ScriptValueHooks at the Lua host's answers; the scripts' formation stays unset until scripts can
/// set one.
void FillScriptValueHooks();
void ClearScriptValueHooks();
} // namespace zev::lua
