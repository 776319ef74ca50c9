/*
 * Registers the sound hooks for reset with the Engine during static initialisation.
 */
#include "ui/sound_hooks.h"

namespace zev
{
const bool SoundHooks::resetWithEngine = ResetWithEngine<SoundHooks>("SoundHooks");
} // namespace zev
