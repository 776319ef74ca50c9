/*
 * Defines the static member whose initialiser calls ResetWithEngine for these hooks.
 */
#include "core/main_city_hooks.h"

namespace zev
{
const bool MainCityHooks::resetWithEngine = ResetWithEngine<MainCityHooks>("MainCityHooks");
} // namespace zev
