#include "protocol/copy.h"

#include "engine/base/log.h"

#include <string>

namespace zev
{
bool CopySourcePresent(const void* sou, std::string_view className)
{
    if (sou)
        return true;
    LogError(std::string(className) + "::CopyFrom: no source; the receiver is left as it was");
    return false;
}
} // namespace zev
