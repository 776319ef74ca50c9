#pragma once

#include <string>
#include <type_traits>

struct lua_State;

namespace zev::lua
{
/// The C++ part of a function that scripts call: its result count, or -1 with the error in `error`.
/// It may throw anything; it must not raise a Lua error itself (see README.md).
using GuardedBody = int (*)(lua_State* L, void* context, std::string& error);

/// Runs the body with every exception turned into its message, then raises the error as a Lua error
/// only once the body's C++ locals have ended. While the body runs, the state's memory limit waits.
int RunGuarded(lua_State* L, GuardedBody body, void* context);

/// RunGuarded for a callable `int(std::string& error)`.
template <class F> int Guard(lua_State* L, F&& body)
{
    return RunGuarded(
        L,
        [](lua_State*, void* context, std::string& error)
        { return (*static_cast<std::remove_reference_t<F>*>(context))(error); },
        &body);
}
} // namespace zev::lua
