#pragma once

struct lua_State;

namespace zev
{
/// Puts the Protocol Buffers modules of the scripts into package.preload: "pb", "pb.io", "pb.conv",
/// "pb.buffer" and "pb.slice", the part of lua-protobuf's interface that scripts use, written on the
/// Protocol Buffers library's descriptor pool and dynamic messages. Each state has its own schemas.
void PreloadPbModules(lua_State* L);
} // namespace zev
