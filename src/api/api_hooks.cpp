/*
 * Ties the static hooks to an engine's lifetime through one registration.
 */
#include "api/api_hooks.h"

namespace zev
{
const bool ApiHooks::resetWithEngine = ResetWithEngine<ApiHooks>("ApiHooks");
} // namespace zev
