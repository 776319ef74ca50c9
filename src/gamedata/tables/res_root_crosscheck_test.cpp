// Proves the table root's records against the Protocol Buffers library: a schema written from the
// file format (not from our field tables) reads the bytes we write, and what it writes reads back.
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_testing.h"
#include "protocol/codec.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <gtest/gtest.h>
#include <memory>

namespace zev
{
namespace
{
namespace pb = google::protobuf;
using Field = pb::FieldDescriptorProto;

// A type name is needed just for message fields; for strings it stays null and is not set.
void AddField(pb::DescriptorProto* type, const char* name, int number, Field::Label label, Field::Type kind,
              const char* typeName = nullptr)
{
    Field* f = type->add_field();
    f->set_name(name);
    f->set_number(number);
    f->set_label(label);
    f->set_type(kind);
    if (typeName)
        f->set_type_name(typeName);
}

class ResRootSchema
{
public:
    ResRootSchema()
    {
        pb::FileDescriptorProto file;
        file.set_name("restable.proto");
        file.set_package("restable");
        // The required label on key exists in proto2 and is not allowed in proto3.
        file.set_syntax("proto2");
        auto* item = file.add_message_type();
        item->set_name("ResItem");
        AddField(item, "key", 1, Field::LABEL_REQUIRED, Field::TYPE_STRING);
        AddField(item, "value", 2, Field::LABEL_REPEATED, Field::TYPE_STRING);
        auto* res = file.add_message_type();
        res->set_name("ResFile");
        // The leading dot makes the type name fully qualified, so it is not searched for relative
        // to the enclosing scope.
        AddField(res, "items", 1, Field::LABEL_REPEATED, Field::TYPE_MESSAGE, ".restable.ResItem");
        auto* root = file.add_message_type();
        root->set_name("ResRoot");
        AddField(root, "fileNames", 1, Field::LABEL_REPEATED, Field::TYPE_STRING);
        AddField(root, "files", 2, Field::LABEL_REPEATED, Field::TYPE_MESSAGE, ".restable.ResFile");
        // BuildFile returns null for a schema it rejects, and the type look-up below would then
        // find nothing.
        EXPECT_TRUE(pool.BuildFile(file));
        rootType = pool.FindMessageTypeByName("restable.ResRoot");
    }
    std::unique_ptr<pb::Message> New() { return std::unique_ptr<pb::Message>(factory.GetPrototype(rootType)->New()); }

    // Members are destroyed in reverse order, so the factory goes before the pool whose
    // descriptors its prototypes use. rootType points into the pool and is not owned.
    pb::DescriptorPool pool;
    pb::DynamicMessageFactory factory;
    const pb::Descriptor* rootType = nullptr;
};

TEST(ResRootCrosscheckTest, TheLibraryReadsOurRootAndWritesTheSameBytes)
{
    // The sample holds the edge cases of the format: an empty cell, cells beyond ASCII and a
    // column with no cell at all.
    const auto root = testing::MakeRoot({
        {"actor", {{"actorName", {"guanyu", ""}}, {"title", {"关羽", "local_x"}}}},
        {"empty", {{"key", {}}}},
    });
    const auto ours = Serialize(*root);

    // Declared before msg so that it is destroyed after it: a dynamic message must not outlive its
    // factory.
    ResRootSchema schema;
    auto msg = schema.New();
    ASSERT_TRUE(msg->ParseFromArray(ours.data(), static_cast<int>(ours.size())));
    // True when the required fields are present, here the key of each column, down through the
    // nested messages.
    ASSERT_TRUE(msg->IsInitialized());
    const auto* reflection = msg->GetReflection();
    const auto* names = schema.rootType->FindFieldByName("fileNames");
    const auto* files = schema.rootType->FindFieldByName("files");
    ASSERT_EQ(reflection->FieldSize(*msg, names), 2);
    EXPECT_EQ(reflection->GetRepeatedString(*msg, names, 1), "empty");
    const pb::Message& actor = reflection->GetRepeatedMessage(*msg, files, 0);
    const auto* items = actor.GetDescriptor()->FindFieldByName("items");
    // Index 1 is the second column of the first file, title.
    const pb::Message& title = actor.GetReflection()->GetRepeatedMessage(actor, items, 1);
    const auto* value = title.GetDescriptor()->FindFieldByName("value");
    EXPECT_EQ(title.GetReflection()->GetRepeatedString(title, value, 0), "关羽");

    std::string theirs;
    ASSERT_TRUE(msg->SerializeToString(&theirs));
    // Equal bytes mean that both sides write the fields in the same order and neither drops the
    // empty cell or the empty column.
    EXPECT_EQ(std::vector<uint8_t>(theirs.begin(), theirs.end()), ours);

    // The span views theirs, which outlives the parse.
    const auto back =
        Parse<ResTableContainer::ResRoot>(std::span(reinterpret_cast<const uint8_t*>(theirs.data()), theirs.size()));
    ASSERT_TRUE(back);
    EXPECT_EQ((*back)->files[0]->items[1]->value[1], "local_x");
}
} // namespace
} // namespace zev
