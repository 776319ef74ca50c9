#pragma once

#include "protocol/message_fwd.h"

namespace zev
{
/// Stand-in for the general record; only its name is described here, the rest is skipped on reading until the generals'
/// messages complete it.
struct ZevWuJiang final : MessageBase
{
    Text name;

    static const MessageInfo& Info();
};

} // namespace zev
