#include "protocol/loading_hooks.h"

namespace zev
{
const bool LoadingHooks::resetWithEngine = ResetWithEngine<LoadingHooks>("LoadingHooks");
} // namespace zev
