#pragma once

#include <string>
#include <vector>

namespace zev
{
struct ZevSysInfo;
}

namespace zev::devserver
{
/// The levels (and stages) at which the main city's entries unlock, and the level cap, into a rule record.
void AddMainCityRules(ZevSysInfo& rules);
} // namespace zev::devserver
