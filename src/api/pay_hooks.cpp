/*
 * Registers the payment hooks to be reset with the engine.
 */
#include "api/pay_hooks.h"

namespace zev
{
const bool PayHooks::resetWithEngine = ResetWithEngine<PayHooks>("PayHooks");
} // namespace zev
