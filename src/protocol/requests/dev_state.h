#pragma once

// The development server's own request: the sample sessions and the end-to-end tests set a player's state with
// it (the session runner sends it silently).

#include "protocol/request_descriptor.h"

namespace zev
{
struct ServerAccept;

namespace Requests
{
/// The state's name in `accStr`, the server's word back in the reply's.
ZEV_REQUEST(DevSampleState, "devSampleState", ServerAccept, ServerAccept, .showLoading = false, .retry = false);
} // namespace Requests
} // namespace zev
