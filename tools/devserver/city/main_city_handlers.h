#pragma once

#include <string>
#include <vector>

namespace zev
{
struct ZevSysInfo;
}

namespace zev::devserver
{
class HandlerTable;

/// The levels (and stages) at which the main city's entries unlock, and the level cap, into a rule record.
void AddMainCityRules(ZevSysInfo& rules);

/// The main city's entry request "getActivityList": the carnival's left list, one entry per title given (none:
/// the carnival is not on, and the list is empty).
void RegisterMainCityHandlers(HandlerTable& table, std::vector<std::string> carnivalTitles);
} // namespace zev::devserver
