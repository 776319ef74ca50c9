#pragma once

#include <memory>

struct lua_State;

namespace zev
{
/// A Lua value held from C++ through a registry slot (a table, a function). The slot is released
/// with the last copy; once the state has closed, the copies are empty and release nothing.
class LuaRef final
{
public:
    LuaRef() = default;
    /// Takes the value at the top of the stack (pops it).
    static LuaRef Pop(lua_State* L);

    /// Pushes the value (nil for an empty reference or a closed state).
    void Push(lua_State* L) const;
    [[nodiscard]] bool IsValid() const;
    [[nodiscard]] lua_State* state() const;
    explicit operator bool() const { return IsValid(); }

private:
    struct Slot;
    std::shared_ptr<Slot> slot;
};
} // namespace zev
