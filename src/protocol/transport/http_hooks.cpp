/*
 * Initialising this static member registers the HTTP hooks for reset under their name.
 */
#include "protocol/transport/http_hooks.h"

namespace zev
{
const bool HttpHooks::resetWithEngine = ResetWithEngine<HttpHooks>("HttpHooks");
} // namespace zev
