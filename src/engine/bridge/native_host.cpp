/*
 * Keeps, for each Engine, a map from library name to entry point name to callable. Register fills
 * it, Bind looks a pair up or reports which of the two names was missing, and Unregister takes a
 * pair out.
 */
#include "engine/bridge/native_host.h"

#include "engine/per_engine.h"

#include <map>
#include <utility>

namespace zev
{
namespace
{
struct HostState
{
    // The transparent comparers let find take a string_view without building a string.
    std::map<std::string, std::map<std::string, NativeInitEntry, std::less<>>, std::less<>> libraries;
};

HostState& TheHostState()
{
    static detail::PerEngine<HostState> state;
    return state.Get();
}
} // namespace

void NativeHost::Register(std::string library, std::string entryPoint, NativeInitEntry entry)
{
    TheHostState().libraries[std::move(library)][std::move(entryPoint)] = std::move(entry);
}

void NativeHost::Unregister(std::string_view library, std::string_view entryPoint)
{
    auto& libraries = TheHostState().libraries;
    const auto it = libraries.find(library);
    if (it == libraries.end())
        return;
    if (const auto entry = it->second.find(entryPoint); entry != it->second.end())
        it->second.erase(entry);
    // With its last entry point gone the library goes too, so a later Bind reports the library
    // itself as missing.
    if (it->second.empty())
        libraries.erase(it);
}

Result<NativeInitEntry> NativeHost::Bind(std::string_view library, std::string_view entryPoint)
{
    const auto& libraries = TheHostState().libraries;
    const auto it = libraries.find(library);
    if (it == libraries.end())
        return MakeError("Unable to load library '" + std::string(library) + "': no host registered it");
    const auto entry = it->second.find(entryPoint);
    // An entry registered as an empty function counts as missing, so a successful Bind holds
    // something callable.
    if (entry == it->second.end() || !entry->second)
        return MakeError("Unable to find an entry point named '" + std::string(entryPoint) + "' in library '" +
                         std::string(library) + "'");
    return entry->second;
}
} // namespace zev
