#include "ui/guide_hooks.h"

namespace zev
{
const bool GuideHooks::resetWithEngine = ResetWithEngine<GuideHooks>("GuideHooks");
} // namespace zev
