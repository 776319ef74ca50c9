#include "protocol/local_text_hooks.h"

namespace zev
{
const bool LocalTextHooks::resetWithEngine = ResetWithEngine<LocalTextHooks>("LocalTextHooks");
} // namespace zev
