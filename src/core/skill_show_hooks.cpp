/*
 * Registers the preview hooks for the engine-bound reset during static initialisation.
 */
#include "core/skill_show_hooks.h"

namespace zev
{
const bool SkillShowHooks::resetWithEngine = ResetWithEngine<SkillShowHooks>("SkillShowHooks");
} // namespace zev
