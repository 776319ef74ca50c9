#pragma once

// Request wrappers: the twins of facade operations that scripts call by name. A wrapper is data, one entry of a
// slice's table; one adapter (script_wrapper_adapter.h) turns every entry into a method of HttpAdapter.
#include "scripting/http_adapter_bindings.h"

#include <span>

namespace zev::Client::Library
{
/// One wrapper: the script's exact name and the adapter instance that binds it (`Wrap<op>()` and its shapes).
struct ScriptWrapper
{
    const char* name;
    void (*bind)(AdapterClass& cls, const char* name);
};

/// Adds every entry as a method; two entries of one name are overloads told apart by their argument count.
void BindWrappers(AdapterClass& cls, std::span<const ScriptWrapper> entries);

/// The first slice: main data, general growth, equipment, skills, campaign and sweeps, formation, drop guide,
/// PVP, look-for and hunts (script_wrappers_core.cpp).
[[nodiscard]] std::span<const ScriptWrapper> CoreWrappers();

/// Inventory, store, chat, friends, mail, daily progress, king mode, biographies, always-attack, hengsao, condition
/// gifts, red dots and trigger flags, payment, gifts and cards (script_wrappers_shop.cpp).
[[nodiscard]] std::span<const ScriptWrapper> ShopWrappers();

/// Challenge modes (qunxiong, demon king, tower, bazhentu, xianren, guoguan, limit boss), king battles, formations
/// and rankings, exploration, blocking, legion, book techniques and bagua (script_wrappers_modes.cpp).
[[nodiscard]] std::span<const ScriptWrapper> ModesWrappers();

/// Gifts and rewards, pay and event gifts, the roulette, the dice game, rank rewards and buy gifts
/// (script_wrappers_gifts.cpp).
[[nodiscard]] std::span<const ScriptWrapper> GiftsWrappers();

/// Fight souls, escort, exploration, the exclusive forge, strategist skills, conquest and the tavern
/// (script_wrappers_growth.cpp).
[[nodiscard]] std::span<const ScriptWrapper> GrowthWrappers();

/// Every slice above, in the order the facade binds them.
[[nodiscard]] std::span<const std::span<const ScriptWrapper>> WrapperSlices();
} // namespace zev::Client::Library
