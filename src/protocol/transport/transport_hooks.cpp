/*
 * Initialising this static member registers the transport hooks for reset under their name.
 */
#include "protocol/transport/transport_hooks.h"

namespace zev
{
const bool TransportHooks::resetWithEngine = ResetWithEngine<TransportHooks>("TransportHooks");
} // namespace zev
