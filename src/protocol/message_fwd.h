#pragma once

// What a message header needs: the member types and the name of the field-table type.
#include "core/list.h"
#include "core/message_base.h"
#include "core/ref.h"
#include "core/text.h"

#include <concepts>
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

/// A new record of the class whose field table this is, made where the table is defined.
[[nodiscard]] std::shared_ptr<void> NewMessageRecord(const MessageInfo& info);

/// A new message: made by its table, so that each file making messages does not compile every class's
/// construction, destruction and shared block again (a fifth of a handler file's code).
template <class T>
requires requires {
    { T::Info() } -> std::same_as<const MessageInfo&>;
}
Ref<T> MakeRef()
{
    return std::static_pointer_cast<T>(NewMessageRecord(T::Info()));
}

} // namespace zev
