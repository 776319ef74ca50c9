#pragma once

#include "core/ref.h"
#include "protocol/messages/requests.h"

namespace zev
{
struct CheckResourceReq;
struct CheckResourceResp;
} // namespace zev

namespace zev::api
{
/// Sends the hot update's resource check in the direct form with its descriptor's flags: through the facade's
/// transport, or straight to the transport while there is no facade (the boot checks before the facade exists).
/// False, logged, when there is neither: the answer is then never called.
bool SendResourceCheck(Ref<CheckResourceReq> request, OnServerResponse<CheckResourceResp> onResponse);

/// Binds the hot update's send (`ResourceHooks::checkResource`) to SendResourceCheck. Main thread.
void InstallResourceCheck();
} // namespace zev::api
