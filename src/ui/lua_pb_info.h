#pragma once

#include "core/text.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace zev::Client::Library
{
/// A Protocol Buffers payload handed to a script, which decodes it itself with "pb". Kept beside the script
/// views so that the feature libraries can hand one over.
struct LuaPbInfo final
{
    std::optional<std::vector<uint8_t>> Bytes; // none when there is no payload
    Text ServerError;                          // null on success

    [[nodiscard]] std::optional<std::vector<uint8_t>> GetByteData() const { return Bytes; }
};
} // namespace zev::Client::Library
