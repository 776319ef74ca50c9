#pragma once

// Lua tables to dynamic messages and back, for the "pb" module. Nothing here raises a Lua error:
// failures come back as text, which the module raises once its C++ locals are gone.
#include "scripting/pb_schemas.h"

#include <cstdint>
#include <string>

struct lua_State;

namespace zev::pb
{
/// Fills msg from the table at index; fields by their proto names, unknown keys ignored.
[[nodiscard]] std::string EncodeTable(lua_State* L, int index, google::protobuf::Message& msg);

/// Pushes msg as a table, or fills the table at index into (0: a new one).
[[nodiscard]] std::string PushMessage(lua_State* L, const google::protobuf::Message& msg, const DecodeOptions& options,
                                      int into = 0);

/// Pushes a table of the default values of the type's singular fields.
void PushDefaults(lua_State* L, const google::protobuf::Descriptor* type, const DecodeOptions& options);

/// Pushes the field's default value; false, with nothing pushed, for a message field.
bool PushDefault(lua_State* L, const google::protobuf::FieldDescriptor* field, const DecodeOptions& options);

/// Pushes a 64-bit integer as the options want it: a number, "#123" or "#0x...".
void PushInt64(lua_State* L, int64_t value, bool isUnsigned, const DecodeOptions& options);

/// Whether a decoded table of the type holds the defaults of its absent singular fields.
[[nodiscard]] bool DefaultsInTable(const google::protobuf::Descriptor* type, const DecodeOptions& options);
} // namespace zev::pb
