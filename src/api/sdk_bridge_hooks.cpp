/*
 * Runs ResetWithEngine for the SDK bridge's hooks during static initialization.
 */
#include "api/sdk_bridge_hooks.h"

namespace zev
{
const bool SdkBridgeHooks::resetWithEngine = ResetWithEngine<SdkBridgeHooks>("SdkBridgeHooks");
} // namespace zev
