#include "protocol/copy.h"

#include "engine/base/log.h"
#include "protocol/message_info.h"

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

void CopyUnknownFields(void* receiver, const void* source, const MessageInfo& info)
{
    UnknownFields* to = info.UnknownOf(receiver);
    const UnknownFields* from = info.UnknownOf(source);
    if (to && from && to != from)
        *to = *from;
}
} // namespace zev
