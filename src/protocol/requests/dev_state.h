#pragma once

// The development server's own request, which the client never sends: the sample sessions and the end-to-end
// tests set a player's state with it.

#include "protocol/request_descriptor.h"

namespace zev
{
struct ServerAccept;

namespace Requests
{
ZEV_REQUEST(DevSampleState, "devSampleState", ServerAccept, ServerAccept);
} // namespace Requests
} // namespace zev
