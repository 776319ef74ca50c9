#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace zev
{
/// How the layers below the battle start a battle level: the level driver fills these when the scene
/// set-up binds it, and empties them with the Engine it was filled under. Main thread only.
struct BattleEntryHooks
{
    /// A script's level: its request bytes, and the level description as Base64 text.
    inline static std::function<void(std::vector<uint8_t> datas, std::string pb)> luaStartLevel;

    static auto Members() { return std::tie(luaStartLevel); }

private:
    static bool RegisterWithEngine();
    inline static const bool resetWithEngine = RegisterWithEngine();
};
} // namespace zev
