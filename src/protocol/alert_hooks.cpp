#include "protocol/alert_hooks.h"

namespace zev
{
const bool AlertHooks::resetWithEngine = ResetWithEngine<AlertHooks>("AlertHooks");
} // namespace zev
