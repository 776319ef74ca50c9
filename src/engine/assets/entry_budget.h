#pragma once

#include "engine/assets/resource_pack.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zev
{
/// The PackLimits of one archive, checked as its directory is walked: the entry count once, then
/// each entry's declared size and the running total. Every refusal is a TooLarge failure; the text
/// says which bound and by how much.
class EntryBudget final
{
public:
    explicit EntryBudget(const PackLimits& limits) : limits(limits) {}
    /// The reason when the archive has more entries than allowed.
    [[nodiscard]] std::optional<std::string> RefuseCount(uint64_t count) const;
    /// The reason when this entry, or the total with it, unpacks past its bound.
    [[nodiscard]] std::optional<std::string> RefuseEntry(std::string_view name, uint64_t size);

private:
    PackLimits limits;
    uint64_t total = 0;
};
} // namespace zev
