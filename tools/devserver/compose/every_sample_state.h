#pragma once

#include "devserver/devstate/sample_states.h"

#include <span>
#include <string_view>

namespace zev::devserver
{
/// Every feature's sample-state keys, as the composed server takes them.
[[nodiscard]] SampleStates EverySampleState();

/// Their names, in the order a refusal lists them.
[[nodiscard]] std::span<const std::string_view> SampleStateKeys();
} // namespace zev::devserver
