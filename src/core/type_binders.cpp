/*
 * Keeps one process-wide table from folded type name to binder function. Register, Bind and Has
 * fold the name in the same way before touching the table, so an entry is found in whatever ASCII
 * case it is asked for.
 */
#include "core/type_binders.h"

#include "engine/base/ascii.h"
#include "engine/base/log.h"

#include <map>
#include <string>

namespace zev
{
namespace
{
std::map<std::string, TypeBinder>& Table()
{
    // Built on first use: registrations run during static initialization, when a table at
    // namespace scope might not be constructed yet.
    static std::map<std::string, TypeBinder> table;
    return table;
}
} // namespace

bool TypeBinders::Register(std::string_view typeName, TypeBinder binder)
{
    auto [it, added] = Table().insert_or_assign(AsciiLower(typeName), binder);
    if (!added)
        LogWarning("a second binder for type " + std::string(typeName) + " replaces the first");
    return true;
}

bool TypeBinders::Bind(std::string_view typeName, Component& component)
{
    auto it = Table().find(AsciiLower(typeName));
    // A name registered with a null binder is treated like an unknown one.
    if (it == Table().end() || it->second == nullptr)
        return false;
    it->second(component);
    return true;
}

bool TypeBinders::Has(std::string_view typeName)
{
    return Table().contains(AsciiLower(typeName));
}
} // namespace zev
