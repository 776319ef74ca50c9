#pragma once

// pb.decode straight from the wire into Lua tables, without a message in between. It keeps the
// tables and the failures of parsing into a dynamic message and pushing that (pb_codec.h), which
// stays the path for the types whose wire rules it leaves to the library (groups, extensions,
// message sets).
#include "scripting/pb_schemas.h"

#include <memory>
#include <string>
#include <string_view>

struct lua_State;

namespace zev::pb
{
/// The decode plans of one pool's types, built on first use; cleared with the pool.
class DecodePlans final
{
public:
    DecodePlans();
    ~DecodePlans();
    DecodePlans(const DecodePlans&) = delete;
    DecodePlans& operator=(const DecodePlans&) = delete;

    /// Forgets every plan: their descriptors are about to go.
    void Clear();
    /// True when every type that a type reaches is one the direct decoder handles.
    [[nodiscard]] bool Supports(const google::protobuf::Descriptor* type);

    struct Impl;

private:
    std::unique_ptr<Impl> impl;
    friend std::string DecodeDirectly(lua_State* L, DecodePlans& plans, const google::protobuf::Descriptor* type,
                                      std::string_view bytes, const DecodeOptions& options, int into);
};

/// Pushes the table of bytes as a type that Supports; with into (an absolute index, 0: none) fills
/// that table instead, and only once the bytes are known good. The text is the error; then nothing
/// is pushed.
[[nodiscard]] std::string DecodeDirectly(lua_State* L, DecodePlans& plans, const google::protobuf::Descriptor* type,
                                         std::string_view bytes, const DecodeOptions& options, int into);
} // namespace zev::pb
