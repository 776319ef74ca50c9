#pragma once

// The small synchronous members of HttpAdapter: resource checks before an action, the carnival payload decoders,
// the build flags, stage and skill texts, the openers of a few windows and the hooks around them.
#include "scripting/http_adapter_bindings.h"

namespace zev::Client::Library
{
/// Binds them into the registration block of HttpAdapter (http_adapter.cpp).
void BindScriptChecks(AdapterClass& cls);
} // namespace zev::Client::Library
