#pragma once

#include "core/text.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace zev
{
/// The lines a general says on the free-power screen, from table "freePowerDialog", by general and time key.
class ZevFreePowerDialogManager final
{
public:
    static ZevFreePowerDialogManager& instance();
    /// One line for the general at that time key, else one of the default lines; empty when neither has one.
    [[nodiscard]] Text CheckSayContent(const Text& wuJiangName, int32_t day) const;
    /// Reads the table again (the table set changed).
    void Reload();

    std::unordered_map<std::string, std::vector<Text>> contents;

private:
    ZevFreePowerDialogManager() { Reload(); }
};
} // namespace zev
