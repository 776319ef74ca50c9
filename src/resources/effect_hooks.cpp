#include "resources/effect_hooks.h"

namespace zev
{
const bool EffectHooks::resetWithEngine = ResetWithEngine<EffectHooks>("EffectHooks");
} // namespace zev
