/*
 * Tracks which modules use a bundle. Names are kept without duplicates, so one removeModule undoes
 * any number of addModule calls for that module; there is no use count.
 */
#include "resources/cached_bundle_info.h"

#include "engine/time.h"

#include <algorithm>

namespace zev
{
void CachedBundleInfo::addModule(std::string_view moduleName)
{
    timeStamp = Time::realTimeAsDouble();
    if (!belongModule(moduleName))
        moduleNames.emplace_back(moduleName);
}

void CachedBundleInfo::removeModule(std::string_view moduleName)
{
    std::erase(moduleNames, moduleName);
}

bool CachedBundleInfo::belongModule(std::string_view moduleName) const
{
    return std::find(moduleNames.begin(), moduleNames.end(), moduleName) != moduleNames.end();
}
} // namespace zev
