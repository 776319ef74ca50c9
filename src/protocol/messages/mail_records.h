#pragma once

#include "protocol/message_fwd.h"

namespace zev
{
/// Stand-in for one mail; its members are skipped on reading until the mail messages describe them.
struct ZevPlayerMailDetail final
{
    static const MessageInfo& Info();
};

} // namespace zev
