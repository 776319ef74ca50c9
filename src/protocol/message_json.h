#pragma once

#include "core/ref.h"
#include "engine/base/result.h"
#include "protocol/message_info.h"

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace zev
{
/// Messages as readable JSON through their field tables: one key per member, named as the member is; numbers,
/// booleans, texts, nested objects and arrays. Byte fields have no JSON form. Used by the data writer and the
/// records' printouts.
[[nodiscard]] nlohmann::json MessageToJson(const void* msg, const MessageInfo& info);
/// Fills msg from a JSON object; members the object does not name keep their values. A key that is no member, a
/// value of the wrong kind or out of range fails with the member's path from `where` ("allWarrior: wdData[2].mass").
[[nodiscard]] Result<void> MessageFromJson(const nlohmann::json& json, void* msg, const MessageInfo& info,
                                           const std::string& where);

template <class T> [[nodiscard]] std::string MessageToJsonText(const T& msg);
template <class T> [[nodiscard]] Result<Ref<T>> MessageFromJsonText(std::string_view text, const std::string& where);

/// Compact JSON text of a message.
[[nodiscard]] std::string MessageToJsonText(const void* msg, const MessageInfo& info);
/// MessageFromJson over the parsed text; text that is no JSON fails naming `where` and the byte offset.
[[nodiscard]] Result<void> MessageFromJsonText(std::string_view text, void* msg, const MessageInfo& info,
                                               const std::string& where);

template <class T> std::string MessageToJsonText(const T& msg)
{
    return MessageToJsonText(&msg, T::Info());
}

template <class T> Result<Ref<T>> MessageFromJsonText(std::string_view text, const std::string& where)
{
    auto record = MakeRef<T>();
    if (auto filled = MessageFromJsonText(text, record.get(), T::Info(), where); !filled)
        return filled.error();
    return record;
}
} // namespace zev
