#pragma once

#include "core/singleton.h"

#include <map>
#include <string>
#include <string_view>

namespace zev
{
class TypeInfo;

/// Finds a class of the program by its name, ignoring letter case, through the class registry, so that callers
/// create a class chosen at run time (window behaviours, the root set-up class, panels named in data). Every class
/// found is remembered under the exact text asked for. Lives on the boot object "codeHelper". Main thread only.
class CodeHelper final : public SingletonBehaviour<CodeHelper>
{
public:
    /// The registered class of that name, or null (nothing logged, nothing remembered, so a later request
    /// searches again).
    [[nodiscard]] const TypeInfo* GetType(std::string_view className);

    /// Successful requests by their exact text.
    std::map<std::string, const TypeInfo*, std::less<>> types;
};
} // namespace zev
