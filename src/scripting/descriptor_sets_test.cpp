/*
 * Checks the descriptor sets against the same field tables they are made from, by loading them
 * with protobuf itself. The second test first builds each set, then looks up each registered class
 * in the set of its domain and compares its fields.
 */
#include "protocol/message_info.h"
#include "scripting/descriptor_sets.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace zev
{
namespace
{
namespace gp = google::protobuf;

TEST(DescriptorSetsTest, NamesTheDomainAfterTheTopicFile)
{
    EXPECT_EQ(DomainOfFile("/src/protocol/messages/mail.cpp"), "mail");
    EXPECT_EQ(DomainOfFile("src/protocol/messages/main_data.cpp"), "main");
    EXPECT_EQ(DomainOfFile("nation_war_map.cpp"), "nation_war_map");
}

TEST(DescriptorSetsTest, EverySetBuildsAloneAndHoldsEachRegisteredClassUnderItsDomain)
{
    const auto sets = DescriptorSetsFromTables();
    ASSERT_TRUE(sets.contains("proto/main.pb"));
    ASSERT_TRUE(sets.contains("proto/mail.pb"));
    std::map<std::string, std::unique_ptr<gp::DescriptorPool>> pools;
    for (const auto& [name, bytes] : sets)
    {
        gp::FileDescriptorSet set;
        ASSERT_TRUE(set.ParseFromString(bytes)) << name;
        // A pool of its own leaves each set nothing but its own file to resolve names from, so a
        // record type left out makes BuildFile return null.
        auto& pool = pools[name] = std::make_unique<gp::DescriptorPool>();
        for (const auto& file : set.file())
            ASSERT_NE(pool->BuildFile(file), nullptr) << file.name();
    }
    for (auto info : RegisteredMessages())
    {
        const std::string domain = DomainOfFile(RegisteredFile(info()));
        const auto it = pools.find("proto/" + domain + ".pb");
        ASSERT_NE(it, pools.end()) << info().name;
        const gp::Descriptor* type = it->second->FindMessageTypeByName(domain + "." + std::string(info().name));
        ASSERT_NE(type, nullptr) << domain << "." << info().name;
        // Stops here on a different count, since the loop uses one index for both lists; that
        // index also ties the order of the fields to that of the table.
        ASSERT_EQ(type->field_count(), static_cast<int>(info().fields.size()));
        for (int i = 0; i < type->field_count(); ++i)
        {
            EXPECT_EQ(type->field(i)->name(), info().fields[i].name);
            EXPECT_EQ(type->field(i)->number(), static_cast<int>(info().fields[i].tag));
            EXPECT_EQ(type->field(i)->is_repeated(), info().fields[i].isList);
        }
    }
}
} // namespace
} // namespace zev
