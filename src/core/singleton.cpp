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
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string_view full = status == 0 && demangled ? std::string_view(demangled.get()) : type.name();
    constexpr std::string_view own = "zev::";
    if (full.starts_with(own))
        full.remove_prefix(own.size());
    // Built afresh rather than replaced in place: "a::b" reads as "a.b".
    std::string name;
    name.reserve(full.size());
    for (std::size_t i = 0; i < full.size(); ++i)
    {
        if (full.compare(i, 2, "::") == 0)
        {
            name.push_back('.');
            ++i;
        }
        else
            name.push_back(full[i]);
    }
    return name;
}

void LogDuplicateSingletons(const std::type_info& type, std::size_t count)
{
    LogError("Multi objects of singleton behaviour type " + FullTypeName(type) +
             " has been created.Count:" + std::to_string(count));
}
} // namespace detail
} // namespace zev
