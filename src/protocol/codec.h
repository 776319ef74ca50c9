#pragma once

#include "core/ref.h"
#include "engine/base/result.h"

#include <cstdint>
#include <span>
#include <vector>

namespace zev
{
class MessageInfo;

/// Deeper nesting than this is refused, on reading (hostile input) and on writing.
constexpr int32_t MaxNesting = 64;

/// Writes a message under the protocol's rules: fields in tag order, required members always,
/// optional numbers only when non-zero, null members never, lists unpacked, then the fields it
/// read but does not describe, unchanged. A message that cannot be written soundly (a record
/// that contains itself, nesting past MaxNesting, a null element in a list) is refused with an
/// error naming the message and the field.
[[nodiscard]] Result<std::vector<uint8_t>> TrySerializeMessage(const void* msg, const MessageInfo& info);

/// As TrySerializeMessage for data the caller built itself: a refused message is logged and
/// gives no bytes.
[[nodiscard]] std::vector<uint8_t> SerializeMessage(const void* msg, const MessageInfo& info);

/// Reads bytes into an existing message (members the data lacks keep their values; list entries
/// are appended). Fields it does not describe, and described ones with another wire type, are
/// kept with the message (see MessageBase). On failure the message may be partly filled: parse
/// into a fresh one.
[[nodiscard]] Result<void> ParseMessage(void* msg, const MessageInfo& info, std::span<const uint8_t> bytes);

template <class T> [[nodiscard]] std::vector<uint8_t> Serialize(const T& msg)
{
    return SerializeMessage(&msg, T::Info());
}

template <class T> [[nodiscard]] Result<std::vector<uint8_t>> TrySerialize(const T& msg)
{
    return TrySerializeMessage(&msg, T::Info());
}

template <class T> [[nodiscard]] Result<void> ParseInto(T& msg, std::span<const uint8_t> bytes)
{
    return ParseMessage(&msg, T::Info(), bytes);
}

/// A new message read from bytes; nothing but the failure on bad bytes.
template <class T> [[nodiscard]] Result<Ref<T>> Parse(std::span<const uint8_t> bytes)
{
    auto msg = MakeRef<T>();
    auto read = ParseMessage(msg.get(), T::Info(), bytes);
    if (!read)
        return read.error();
    return msg;
}
} // namespace zev
