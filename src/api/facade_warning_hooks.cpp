/*
 * Enters the facade's warning hook among those reset with the engine.
 */
#include "api/facade_warning_hooks.h"

namespace zev
{
const bool FacadeWarningHooks::resetWithEngine = ResetWithEngine<FacadeWarningHooks>("FacadeWarningHooks");
} // namespace zev
