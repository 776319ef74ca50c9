#include "core/code_helper.h"

#include "engine/type_registry.h"

namespace zev
{
const TypeInfo* CodeHelper::GetType(std::string_view className)
{
    if (const auto cached = types.find(className); cached != types.end())
        return cached->second;
    // The registry's names are the full class names and its look-up folds ASCII case.
    const TypeInfo* found = TypeRegistry::FindType(className);
    if (found)
        types.emplace(std::string(className), found);
    return found;
}

ZEV_REGISTER_TYPE(CodeHelper);
} // namespace zev
