#pragma once

// The layer rules live in core, below the model code that needs them; this name stays for the
// window code that includes it.
#include "core/layer_manager.h"
