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

/// A decoded sub-message's table is filled from its bytes when the script first reads, writes, counts or walks
/// it (its metamethods). Code that reads tables raw fills the table at index first: false on a fault (the table
/// then stays empty); true for any other value.
[[nodiscard]] bool FillIfLazy(lua_State* L, int index);

/// Fills every table still waiting, and theirs: before the schemas change, since the tables read with them.
void FillEveryLazyTable(lua_State* L);
} // namespace zev::pb
