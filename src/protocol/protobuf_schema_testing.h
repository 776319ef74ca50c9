#pragma once

// Protocol Buffers descriptors made from our field tables, for the cross-check and the codec
// benchmarks only (they link the library; nothing else may include this header).
#include "protocol/message_info.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <map>
#include <string>

namespace zev::testing
{
/// One .proto file holding a message type for each table reachable from a root; packed writes
/// the number lists packed. The descriptors live as long as the object.
class SchemaFromTables final
{
public:
    explicit SchemaFromTables(bool packed) : packed(packed)
    {
        file.set_name("zevcheck.proto");
        file.set_package("zevcheck");
        file.set_syntax("proto2");
    }

    std::string Add(const MessageInfo& info)
    {
        if (auto it = names.find(&info); it != names.end())
            return it->second;
        const std::string name = "M" + std::to_string(names.size());
        names[&info] = name;
        google::protobuf::DescriptorProto* type = file.add_message_type();
        type->set_name(name);
        for (const FieldInfo& f : info.fields)
        {
            google::protobuf::FieldDescriptorProto* d = type->add_field();
            d->set_name("f" + std::to_string(f.tag));
            d->set_number(static_cast<int>(f.tag));
            d->set_label(f.isList ? google::protobuf::FieldDescriptorProto::LABEL_REPEATED
                                  : google::protobuf::FieldDescriptorProto::LABEL_OPTIONAL);
            d->set_type(TypeOf(f.kind));
            if (f.kind == WireKind::Message)
                d->set_type_name(".zevcheck." + Add(f.nested()));
            if (packed && f.isList && f.kind <= WireKind::Double)
                d->mutable_options()->set_packed(true);
        }
        return name;
    }

    const google::protobuf::Descriptor* Build(const MessageInfo& root)
    {
        Add(root);
        return Finish() ? Find(root) : nullptr;
    }

    /// Builds the file from every table added so far; once.
    bool Finish() { return pool.BuildFile(file) != nullptr; }

    /// The descriptor of an added table, after Finish.
    const google::protobuf::Descriptor* Find(const MessageInfo& info) const
    {
        const auto it = names.find(&info);
        return it == names.end() ? nullptr : pool.FindMessageTypeByName("zevcheck." + it->second);
    }

private:
    static google::protobuf::FieldDescriptorProto::Type TypeOf(WireKind kind)
    {
        switch (kind)
        {
        case WireKind::Int32:
            return google::protobuf::FieldDescriptorProto::TYPE_INT32;
        case WireKind::Int64:
            return google::protobuf::FieldDescriptorProto::TYPE_INT64;
        case WireKind::Bool:
            return google::protobuf::FieldDescriptorProto::TYPE_BOOL;
        case WireKind::Float:
            return google::protobuf::FieldDescriptorProto::TYPE_FLOAT;
        case WireKind::Double:
            return google::protobuf::FieldDescriptorProto::TYPE_DOUBLE;
        case WireKind::Text:
            return google::protobuf::FieldDescriptorProto::TYPE_STRING;
        case WireKind::Bytes:
            return google::protobuf::FieldDescriptorProto::TYPE_BYTES;
        case WireKind::Message:
            return google::protobuf::FieldDescriptorProto::TYPE_MESSAGE;
        }
        return google::protobuf::FieldDescriptorProto::TYPE_INT32;
    }

    bool packed;
    google::protobuf::FileDescriptorProto file;
    std::map<const MessageInfo*, std::string> names;
    google::protobuf::DescriptorPool pool;
};

} // namespace zev::testing
