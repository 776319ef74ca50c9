#pragma once

// The parts of HttpAdapter's one registration block (http_adapter.cpp), each beside its topic.
namespace zev::lua
{
template <class T> class Class;
} // namespace zev::lua

namespace zev::Client::Library
{
class HttpAdapter;
using AdapterClass = lua::Class<HttpAdapter>;

/// Service accessors, the component's own values, the mirrored facade values, lookups and red dots.
void BindFacadeState(AdapterClass& cls);
/// `startLevel` (script_battle_start.cpp).
void BindBattleStart(AdapterClass& cls);
/// The find, update, clear and get accessors of the facade's caches (script_cache_accessors*.cpp).
void BindCacheAccessors(AdapterClass& cls);
void BindPlayerCacheAccessors(AdapterClass& cls);
void BindModeCacheAccessors(AdapterClass& cls);
} // namespace zev::Client::Library
