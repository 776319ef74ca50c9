#pragma once

// The schemas of one Lua state's "pb" module (inside the scripting library only: it names the Protocol
// Buffers library).
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace zev::pb
{
class DecodePlans;

/// How decode shapes its tables; switched by pb.option.
struct DecodeOptions
{
    enum class Enum : uint8_t
    {
        Name,
        Value
    };
    enum class Int64 : uint8_t
    {
        Number,
        String,
        HexString
    };
    enum class Defaults : uint8_t
    {
        Auto, // proto3 fields get their defaults, proto2 fields none
        None,
        Use,       // every absent field gets its default in the table
        Metatable, // the defaults sit in a metatable
    };
    Enum enums = Enum::Name;
    Int64 int64s = Int64::Number;
    Defaults defaults = Defaults::Auto;
    bool defaultArrays = false; // absent repeated fields as empty tables
};

/// The files loaded so far. A file waits until every file it imports is there, so that files may
/// come in any order; a file loaded again is kept as it was.
class Schemas final
{
public:
    Schemas();
    ~Schemas();

    /// Reads a FileDescriptorSet; false for bytes that are not one or a file that does not build.
    bool Load(std::string_view bytes);
    /// Forgets everything, or only the file that defines the type.
    void Clear();
    void ClearType(std::string_view type);

    /// "pkg.Msg" or ".pkg.Msg"; null when unknown.
    [[nodiscard]] const google::protobuf::Descriptor* FindMessage(std::string_view type) const;
    [[nodiscard]] const google::protobuf::EnumDescriptor* FindEnum(std::string_view type) const;
    [[nodiscard]] const google::protobuf::Message* Prototype(const google::protobuf::Descriptor* type);

    DecodeOptions options;
    DecodePlans& plans() { return *decodePlans; }

private:
    void Rebuild();
    bool BuildReady();

    std::map<std::string, google::protobuf::FileDescriptorProto> files; // every file read, by name
    std::set<std::string> built;
    std::unique_ptr<google::protobuf::DescriptorPool> pool;
    std::unique_ptr<google::protobuf::DynamicMessageFactory> factory;
    std::unique_ptr<DecodePlans> decodePlans; // they point into the pool
};
} // namespace zev::pb
