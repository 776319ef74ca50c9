#include "resources/update/resource_hooks.h"

namespace zev
{
const bool ResourceHooks::resetWithEngine = ResetWithEngine<ResourceHooks>("ResourceHooks");
} // namespace zev
