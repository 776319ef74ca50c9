#pragma once

// The development server's own request, which the client never sends: the sample sessions and the end-to-end
// tests set a player's state with it.

#include "protocol/request_descriptor.h"

namespace zev
{
struct ServerAccept;

namespace Requests
{
/// Only the development server answers it: the state's name in `accStr`, its word back in the reply's.
ZEV_REQUEST(DevSampleState, "devSampleState", ServerAccept, ServerAccept, .showLoading = false, .retry = false);
} // namespace Requests
} // namespace zev
