/*
 * Finds the name a type has in logs and writes the duplicate-singleton error with it; a name from
 * the type registry is returned as it stands, before any demangling.
 */
#include "core/singleton.h"

#include "engine/base/log.h"
#include "engine/type_registry.h"

#include <cstdlib>
#include <cxxabi.h>

namespace zev
{
namespace detail
{
std::string FullTypeName(const std::type_info& type)
{
    if (const TypeInfo* registered = TypeRegistry::FindType(std::type_index(type)))
        return registered->name;
    int status = 0;
    // The demangler allocates its result with malloc, so the pointer must be released with free,
    // not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
    constexpr std::string_view own = "zev::";
    if (name.starts_with(own))
        name.erase(0, own.size());
    // Runs after the prefix is cut, so zev::LocalUtils::UnregisteredService ends as
    // LocalUtils.UnregisteredService.
    for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1))
        name.replace(at, 2, ".");
    return name;
}

void LogDuplicateSingletons(const std::type_info& type, std::size_t count)
{
    LogError("Multi objects of singleton behaviour type " + FullTypeName(type) +
             " has been created.Count:" + std::to_string(count));
}
} // namespace detail
} // namespace zev
