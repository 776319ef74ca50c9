#pragma once

// pb.decode straight from the wire into Lua tables, without a message in between. It keeps the
// tables and the failures of parsing into a dynamic message and pushing that (pb_codec.h), which
// stays the path for the types whose wire rules it leaves to the library (DecodePlans::Supports).
#include "scripting/pb_schemas.h"

#include <string>
#include <string_view>

struct lua_State;

namespace zev::pb
{
class DecodePlans;

/// Pushes the table of bytes as a type that the plans support; with into (an absolute index, 0:
/// none) fills that table instead, and only once the bytes are known good. The text is the error;
/// then nothing is pushed.
[[nodiscard]] std::string DecodeDirectly(lua_State* L, DecodePlans& plans, const google::protobuf::Descriptor* type,
                                         std::string_view bytes, const DecodeOptions& options, int into);
} // namespace zev::pb
