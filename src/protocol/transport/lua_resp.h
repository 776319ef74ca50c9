#pragma once

#include "protocol/message_fwd.h"

namespace zev
{
/// The reply of a script request: the script's own reply message as Base64 text.
struct LuaResp final
{
    Text base64Val;

    static const MessageInfo& Info();
};
} // namespace zev
