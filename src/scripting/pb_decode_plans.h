#pragma once

// The decode plans of pb.decode's direct path (pb_decoder.h): per message type, its fields by number
// with what the wire rules need of each, built once from the descriptors.
#include <cstdint>
#include <google/protobuf/descriptor.h>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zev::pb
{
enum Wire : uint8_t
{
    Varint = 0,
    Fixed64Wire = 1,
    Length = 2,
    StartGroup = 3,
    EndGroup = 4,
    Fixed32Wire = 5,
};

enum class Kind : uint8_t
{
    Int32,
    SInt32,
    UInt32,
    Int64,
    SInt64,
    UInt64,
    SFixed32,
    SFixed64,
    Float,
    Double,
    Bool,
    Enum,
    String,
    Message,
    Map,
};

struct EnumPlan
{
    int32_t low = 0;
    std::vector<int32_t> dense; // name index by number - low; 0: no value of that number
    std::unordered_map<int32_t, int32_t> sparse;

    [[nodiscard]] int32_t NameOf(int32_t number) const
    {
        if (!dense.empty())
        {
            const int64_t i = int64_t{number} - low;
            return i >= 0 && i < static_cast<int64_t>(dense.size()) ? dense[static_cast<size_t>(i)] : 0;
        }
        const auto it = sparse.find(number);
        return it == sparse.end() ? 0 : it->second;
    }
};

struct MessagePlan;

struct FieldPlan
{
    const google::protobuf::FieldDescriptor* field = nullptr;
    int32_t name = 0; // index in the names table
    Kind kind = Kind::Int32;
    uint8_t wire = Varint;
    bool repeated = false;
    bool packable = false;
    bool presence = true;    // false: a zero value is an absent one
    bool strictUtf8 = false; // a string that is not UTF-8 fails the parse
    bool closedEnum = false; // a number the enum lacks is dropped
    int32_t oneof = -1;
    const MessagePlan* message = nullptr; // the nested type, or the map's entry type
    const EnumPlan* enumPlan = nullptr;
};

struct MessagePlan
{
    const google::protobuf::Descriptor* type = nullptr;
    std::vector<FieldPlan> fields; // in declaration order
    std::vector<int32_t> dense;    // field index + 1 by number
    std::unordered_map<uint32_t, int32_t> sparse;
    int32_t oneofs = 0;
    int32_t key = -1; // map entries: the key's and the value's field index
    int32_t value = -1;
    bool ownSupported = true;
    int8_t supported = -1; // of everything it reaches; -1 until asked

    [[nodiscard]] int32_t Find(uint32_t number) const
    {
        if (number < dense.size())
            return dense[number] - 1;
        if (sparse.empty())
            return -1;
        const auto it = sparse.find(number);
        return it == sparse.end() ? -1 : it->second;
    }
};

/// The plans of one pool's types, built on first use; cleared with the pool, whose descriptors they
/// point into. Field and enum names are numbered for the names table that the decoder pushes from.
class DecodePlans final
{
public:
    /// Forgets every plan and name.
    void Clear();
    /// True when every type that a type reaches is one the direct decoder handles: no groups, no
    /// extensions, no message sets.
    [[nodiscard]] bool Supports(const google::protobuf::Descriptor* type);
    /// The type's plan, with those of every type it reaches.
    MessagePlan* Message(const google::protobuf::Descriptor* type);

    std::vector<const std::string*> names; // the names table's strings, from index 1
    size_t namesInTable = 0;
    bool tableStale = true; // the registry's names table belongs to plans that are gone

private:
    int32_t Name(const std::string& name);
    const EnumPlan* Enum(const google::protobuf::EnumDescriptor* type);

    std::unordered_map<const google::protobuf::Descriptor*, std::unique_ptr<MessagePlan>> messages;
    std::unordered_map<const google::protobuf::EnumDescriptor*, std::unique_ptr<EnumPlan>> enums;
    std::unordered_map<std::string_view, int32_t> nameIndex;
};
} // namespace zev::pb
