/*
 * Turns protobuf descriptors into compact plans that a decoder can follow by field number without
 * asking the descriptors again. Message builds the plan of a type and, by recursion, of each type
 * its fields reach, while Name numbers the field and enum names in one shared list. Plans are
 * cached by descriptor and hold pointers into the descriptors' pool, so they must be cleared along
 * with it. Supports then walks the finished plans to tell whether a type can take the direct path.
 */
#include "scripting/pb_decode_plans.h"

#include <algorithm>
#include <climits>
#include <google/protobuf/descriptor.pb.h>

namespace zev::pb
{
namespace gp = google::protobuf;
using FD = gp::FieldDescriptor;

namespace
{
constexpr int DenseNumbers = 1024;   // field numbers up to this are found by index
constexpr int DenseEnumRange = 4096; // enums spanning less are looked up by index

// The kind says how the value's bits are to be read, and WireOf how they travel. So fixed32 shares
// a kind with uint32, while sint32 has its own because its bits are zigzag-coded.
Kind KindOf(const FD* field)
{
    switch (field->type())
    {
    case FD::TYPE_INT32:
        return Kind::Int32;
    case FD::TYPE_SINT32:
        return Kind::SInt32;
    case FD::TYPE_UINT32:
    case FD::TYPE_FIXED32:
        return Kind::UInt32;
    case FD::TYPE_INT64:
        return Kind::Int64;
    case FD::TYPE_SINT64:
        return Kind::SInt64;
    case FD::TYPE_UINT64:
    case FD::TYPE_FIXED64:
        return Kind::UInt64;
    case FD::TYPE_SFIXED32:
        return Kind::SFixed32;
    case FD::TYPE_SFIXED64:
        return Kind::SFixed64;
    case FD::TYPE_FLOAT:
        return Kind::Float;
    case FD::TYPE_DOUBLE:
        return Kind::Double;
    case FD::TYPE_BOOL:
        return Kind::Bool;
    case FD::TYPE_ENUM:
        return Kind::Enum;
    case FD::TYPE_STRING:
    case FD::TYPE_BYTES:
        return Kind::String;
    case FD::TYPE_MESSAGE:
    case FD::TYPE_GROUP:
        // A map field also has the message type, with its entry as the nested message, so it has
        // to be told apart here.
        return field->is_map() ? Kind::Map : Kind::Message;
    }
    return Kind::Message;
}

// For a repeated field this is the wire type of one element. A packed run arrives as Length
// instead, and the plan's packable flag lets the decoder accept it.
uint8_t WireOf(const FD* field)
{
    switch (field->type())
    {
    case FD::TYPE_FIXED64:
    case FD::TYPE_SFIXED64:
    case FD::TYPE_DOUBLE:
        return Fixed64Wire;
    case FD::TYPE_FIXED32:
    case FD::TYPE_SFIXED32:
    case FD::TYPE_FLOAT:
        return Fixed32Wire;
    case FD::TYPE_STRING:
    case FD::TYPE_BYTES:
    case FD::TYPE_MESSAGE:
        return Length;
    case FD::TYPE_GROUP:
        return StartGroup;
    // The remaining integer types, bool and enum travel as varints.
    default:
        return Varint;
    }
}
} // namespace

int32_t DecodePlans::Name(const std::string& name)
{
    // Numbers start at 1 because 0 stands for no name. Equal names share one: id, name, id give 1,
    // 2, 1. The map's key is a view and the list holds a pointer, so the string passed in must be
    // the descriptor's own and outlive both.
    auto [it, added] = nameIndex.try_emplace(name, static_cast<int32_t>(names.size() + 1));
    if (added)
        names.push_back(&name);
    return it->second;
}

const EnumPlan* DecodePlans::Enum(const gp::EnumDescriptor* type)
{
    auto& slot = enums[type];
    if (slot)
        return slot.get();
    slot = std::make_unique<EnumPlan>();
    EnumPlan& plan = *slot;
    int32_t low = INT32_MAX;
    int32_t high = INT32_MIN;
    for (int i = 0; i < type->value_count(); ++i)
    {
        low = std::min(low, type->value(i)->number());
        high = std::max(high, type->value(i)->number());
    }
    // The subtraction is done in 64 bits because the span of two int32 values can overflow 32. An
    // enum without values is kept out, as low and high would still hold their starting extremes.
    const bool dense = type->value_count() > 0 && int64_t{high} - low < DenseEnumRange;
    if (dense)
    {
        plan.low = low;
        // One slot per number from low to high: values 0, 1 and 5 take six slots, and those for 2
        // to 4 stay 0, meaning no name.
        plan.dense.assign(static_cast<size_t>(int64_t{high} - low + 1), 0);
    }
    // The first value of a number names it, as the library's look-up by number does.
    for (int i = 0; i < type->value_count(); ++i)
    {
        const gp::EnumValueDescriptor* value = type->value(i);
        const int32_t name = Name(value->name());
        if (dense)
        {
            int32_t& at = plan.dense[static_cast<size_t>(value->number() - low)];
            if (at == 0)
                at = name;
        }
        else
            plan.sparse.try_emplace(value->number(), name);
    }
    return &plan;
}

MessagePlan* DecodePlans::Message(const gp::Descriptor* type)
{
    if (auto it = messages.find(type); it != messages.end())
        return it->second.get();
    // The plan enters the cache before its fields are read, so a type that contains itself finds
    // it and the recursion ends. The plan lives on the heap, so its address holds while the map
    // grows.
    auto* plan = messages.emplace(type, std::make_unique<MessagePlan>()).first->second.get();
    plan->type = type;
    plan->oneofs = type->oneof_decl_count();
    // Covers this type alone; Supports combines it with the types reached from here.
    plan->ownSupported = type->extension_range_count() == 0 && !type->options().message_set_wire_format();
    const bool proto3 = type->file()->syntax() == gp::FileDescriptor::SYNTAX_PROTO3;
    int maxDense = 0;
    for (int i = 0; i < type->field_count(); ++i)
        if (type->field(i)->number() <= DenseNumbers)
            maxDense = std::max(maxDense, type->field(i)->number());
    // Sized by the highest number within the dense limit. Fields numbered 1, 3 and 2000 give four
    // slots holding 0, 1, 0, 2, and 2000 goes to the sparse map with index 2. Dense slots hold the
    // index plus one, so that 0 can mean no field; the sparse map holds the plain index.
    plan->dense.assign(static_cast<size_t>(maxDense) + 1, 0);
    plan->fields.resize(static_cast<size_t>(type->field_count()));
    for (int i = 0; i < type->field_count(); ++i)
    {
        const FD* field = type->field(i);
        FieldPlan& f = plan->fields[static_cast<size_t>(i)];
        f.field = field;
        f.name = Name(field->name());
        f.kind = KindOf(field);
        f.wire = WireOf(field);
        f.repeated = field->is_repeated();
        f.packable = field->is_packable();
        f.presence = field->has_presence();
        f.strictUtf8 = field->type() == FD::TYPE_STRING && proto3;
        f.closedEnum = field->type() == FD::TYPE_ENUM && !proto3;
        // A proto3 optional field has an index here too, as protobuf puts it in a oneof of its
        // own.
        f.oneof = field->containing_oneof() ? field->containing_oneof()->index() : -1;
        if (field->type() == FD::TYPE_GROUP)
            plan->ownSupported = false;
        if (field->type() == FD::TYPE_ENUM)
            f.enumPlan = Enum(field->enum_type());
        if (field->number() <= DenseNumbers)
            plan->dense[static_cast<size_t>(field->number())] = i + 1;
        else
            plan->sparse.emplace(static_cast<uint32_t>(field->number()), i);
        if (field->number() == 1)
            plan->key = i;
        if (field->number() == 2)
            plan->value = i;
    }
    // Any message may have fields numbered 1 and 2; they are a key and a value only in a map
    // entry.
    if (!type->options().map_entry())
        plan->key = plan->value = -1;
    // Nested plans last: the look-ups above hold no reference into the map.
    for (FieldPlan& f : plan->fields)
        if (f.kind == Kind::Message || f.kind == Kind::Map)
            f.message = Message(f.field->message_type());
    return plan;
}

// Name numbers start again from 1 after this, so the Lua table filled under the old numbers no
// longer matches. Marking it stale makes the decoder build a new one.
void DecodePlans::Clear()
{
    messages.clear();
    enums.clear();
    names.clear();
    nameIndex.clear();
    namesInTable = 0;
    tableStale = true;
}

bool DecodePlans::Supports(const gp::Descriptor* type)
{
    // Building the plan first also builds those of all the types it reaches, which the walk below
    // relies on.
    MessagePlan* root = Message(type);
    if (root->supported >= 0)
        return root->supported != 0;
    // Every type it reaches, cycles included.
    std::vector<const MessagePlan*> pending{root};
    // Each plan is queued once, so types that refer to each other do not keep the walk going
    // forever.
    std::unordered_map<const MessagePlan*, bool> seen{{root, true}};
    bool ok = true;
    while (ok && !pending.empty())
    {
        const MessagePlan* plan = pending.back();
        pending.pop_back();
        ok = plan->ownSupported;
        for (const FieldPlan& f : plan->fields)
            if (f.message && seen.emplace(f.message, true).second)
                pending.push_back(f.message);
    }
    // Only the type asked about keeps the answer. The walk stops at the first unsupported plan, so
    // it proves nothing about the others, which get their own walk when asked.
    root->supported = ok ? 1 : 0;
    return ok;
}
} // namespace zev::pb
