/*
 * Turns the field tables of the registered messages into serialized protobuf descriptor sets.
 * DescriptorSetsFromTables groups the tables by the domain that DomainOfFile derives from each
 * source file, FileOf builds one file per domain, and TypeIn and TypeOf supply its message types
 * and field types. Nothing is kept between calls; each call builds the sets again from the tables.
 */
#include "scripting/descriptor_sets.h"

#include "engine/base/log.h"
#include "protocol/message_info.h"

#include <google/protobuf/descriptor.pb.h>
#include <set>
#include <vector>

namespace zev
{
namespace gp = google::protobuf;

namespace
{
gp::FieldDescriptorProto::Type TypeOf(WireKind kind)
{
    switch (kind)
    {
    case WireKind::Int32:
        return gp::FieldDescriptorProto::TYPE_INT32;
    case WireKind::Int64:
        return gp::FieldDescriptorProto::TYPE_INT64;
    case WireKind::Bool:
        return gp::FieldDescriptorProto::TYPE_BOOL;
    case WireKind::Float:
        return gp::FieldDescriptorProto::TYPE_FLOAT;
    case WireKind::Double:
        return gp::FieldDescriptorProto::TYPE_DOUBLE;
    case WireKind::Text:
        return gp::FieldDescriptorProto::TYPE_STRING;
    case WireKind::Bytes:
        return gp::FieldDescriptorProto::TYPE_BYTES;
    case WireKind::Message:
        return gp::FieldDescriptorProto::TYPE_MESSAGE;
    }
    return gp::FieldDescriptorProto::TYPE_INT32;
}

// The type of that name in the file, made when absent; "A.B" is B nested in A, as the server has it.
gp::DescriptorProto* TypeIn(gp::FileDescriptorProto& file, std::string_view name)
{
    // Returns the entry of that name or appends one, so a parent first made empty for "A.B" is the
    // same type that later gets A's own fields. The pointer stays good while more types are added,
    // since a repeated message field keeps its elements in place.
    auto find = [](auto& types, std::string_view part) -> gp::DescriptorProto*
    {
        for (auto& t : types)
            if (t.name() == part)
                return &t;
        auto* added = types.Add();
        added->set_name(std::string(part));
        return added;
    };
    const auto dot = name.find('.');
    gp::DescriptorProto* type = find(*file.mutable_message_type(), name.substr(0, dot));
    // For "A.B.C", dot is 1 and the first round takes one character from 2 (3 - 1 - 1), which is
    // "B"; the next finds no further dot and takes the rest, "C". A name without a dot skips the
    // loop.
    for (std::size_t at = dot; at != std::string_view::npos;)
    {
        const auto next = name.find('.', at + 1);
        type = find(*type->mutable_nested_type(),
                    name.substr(at + 1, next == std::string_view::npos ? next : next - at - 1));
        at = next;
    }
    return type;
}

// One domain's file: its registered classes, then every record type they reach, all in its own
// package. Records of other domains are copied in rather than imported, since the domains refer to
// each other in circles, which imports cannot express.
gp::FileDescriptorProto FileOf(const std::string& domain, const std::vector<const MessageInfo*>& registered)
{
    gp::FileDescriptorProto file;
    file.set_name(domain + ".proto");
    file.set_package(domain);
    file.set_syntax("proto2");
    std::map<std::string_view, const MessageInfo*> byName;
    std::vector<const MessageInfo*> order(registered.begin(), registered.end());
    std::set<const MessageInfo*> seen;
    // order grows while it is walked, as nested records are appended below, so the loop goes by
    // index: push_back may move the storage and would invalidate iterators.
    for (std::size_t next = 0; next < order.size(); ++next)
    {
        const MessageInfo* info = order[next];
        // Records may hold themselves or each other; dropping tables already handled is what ends
        // the walk.
        if (!seen.insert(info).second)
            continue;
        if (auto [it, added] = byName.emplace(info->name, info); !added)
        {
            // Two tables of one name (a template's instances): the first one stands.
            if (it->second != info)
                LogWarning("descriptor sets: a second table named " + std::string(info->name) + " in " + domain +
                           " is left out");
            continue;
        }
        gp::DescriptorProto* type = TypeIn(file, info->name);
        for (const FieldInfo& f : info->fields)
        {
            gp::FieldDescriptorProto* d = type->add_field();
            d->set_name(std::string(f.name));
            d->set_number(static_cast<int>(f.tag));
            d->set_label(f.isList ? gp::FieldDescriptorProto::LABEL_REPEATED
                                  : gp::FieldDescriptorProto::LABEL_OPTIONAL);
            d->set_type(TypeOf(f.kind));
            if (f.kind != WireKind::Message)
                continue;
            // The leading dot makes the name absolute, so protobuf does not search the enclosing
            // scopes: record A.B in domain mail is ".mail.A.B".
            d->set_type_name("." + domain + "." + std::string(f.nested().name));
            order.push_back(&f.nested());
        }
    }
    return file;
}
} // namespace

std::string DomainOfFile(std::string_view sourceFile)
{
    const auto slash = sourceFile.find_last_of("/\\");
    std::string_view stem = slash == std::string_view::npos ? sourceFile : sourceFile.substr(slash + 1);
    if (const auto dot = stem.find('.'); dot != std::string_view::npos)
        stem = stem.substr(0, dot);
    // "main_data" becomes "main", while a stem of just "_data" has size 5 and stays, so the suffix
    // rule cannot give an empty domain.
    if (stem.size() > 5 && stem.ends_with("_data"))
        stem.remove_suffix(5);
    return std::string(stem);
}

std::map<std::string, std::string> DescriptorSetsFromTables()
{
    std::map<std::string, std::vector<const MessageInfo*>> domains;
    for (auto info : RegisteredMessages())
        domains[DomainOfFile(RegisteredFile(info()))].push_back(&info());
    std::map<std::string, std::string> sets;
    for (const auto& [domain, registered] : domains)
    {
        gp::FileDescriptorSet set;
        *set.add_file() = FileOf(domain, registered);
        sets["proto/" + domain + ".pb"] = set.SerializeAsString();
    }
    return sets;
}
} // namespace zev
