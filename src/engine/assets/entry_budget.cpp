/*
 * Checks an archive's entry count, entry sizes and running total against its limits, answering
 * with a refusal text, or with nullopt when the bound holds.
 */
#include "engine/assets/entry_budget.h"

namespace zev
{
std::optional<std::string> EntryBudget::RefuseCount(uint64_t count) const
{
    if (count <= limits.maxEntries)
        return std::nullopt;
    return std::to_string(count) + " entries, more than the limit of " + std::to_string(limits.maxEntries);
}

std::optional<std::string> EntryBudget::RefuseEntry(std::string_view name, uint64_t size)
{
    if (size > limits.maxEntryBytes)
        return "entry \"" + std::string(name) + "\" unpacks to " + std::to_string(size) +
               " bytes, more than the limit of " + std::to_string(limits.maxEntryBytes);
    // Reached only by an entry within its own limit; a total exactly at maxTotalBytes still
    // passes.
    total += size;
    if (total > limits.maxTotalBytes)
        return "entries unpack to more than the limit of " + std::to_string(limits.maxTotalBytes) + " bytes";
    return std::nullopt;
}
} // namespace zev
