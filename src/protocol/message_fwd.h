#pragma once

// What a message header needs: the member types and the name of the field-table type.
#include "core/list.h"
#include "core/message_base.h"
#include "core/ref.h"
#include "core/text.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace zev
{
/// A byte array that can be absent (null is not written; empty is).
using ByteArray = std::optional<std::vector<uint8_t>>;

class MessageInfo; // the field table, see protocol/message_info.h

} // namespace zev
