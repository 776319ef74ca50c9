/*
 * Compares the field tables that message classes have registered with short text descriptions and
 * reports differences as test failures. Each description is split into entries, which are paired
 * with the registered fields by position, so the order of members counts as well as their content.
 * For nested records and lists of them, an instance is created and the member's slot inspected,
 * which checks what construction really leaves there and not just what the table claims.
 */
#include "protocol/message_info.h"
#include "protocol/messages/field_table_expect.h"

#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace zev
{
namespace
{
// One parsed entry: "3 i32* opt" gives tag 3, type "i32", and list and optional set.
struct ExpectedField
{
    uint32_t tag = 0;
    std::string type;
    bool list = false;
    bool optional = false;
    bool absent = false;
    bool created = false;
};

std::vector<ExpectedField> ParseFields(std::string_view text)
{
    std::vector<ExpectedField> fields;
    std::string all(text);
    std::stringstream entries(all);
    std::string entry;
    while (std::getline(entries, entry, ','))
    {
        std::stringstream words(entry);
        ExpectedField f;
        // An entry without a leading number and a type word is dropped, such as the blank after a
        // last comma.
        if (!(words >> f.tag >> f.type))
            continue;
        if (!f.type.empty() && f.type.back() == '*')
        {
            f.list = true;
            // Without the star, the type can be compared directly with a kind name or a record
            // name.
            f.type.pop_back();
        }
        std::string flag;
        while (words >> flag)
        {
            // Or-ing keeps a flag found earlier, so the flags may come in any order; an unknown
            // word sets nothing.
            f.optional |= flag == "opt";
            f.absent |= flag == "null";
            f.created |= flag == "new";
        }
        fields.push_back(f);
    }
    return fields;
}

std::string_view KindName(WireKind kind)
{
    // Message is left out because nested records are compared by their own name; a kind not listed
    // gives an empty view.
    static const std::map<WireKind, std::string_view> names = {
        {WireKind::Int32, "i32"},  {WireKind::Int64, "i64"}, {WireKind::Bool, "bool"},  {WireKind::Float, "f32"},
        {WireKind::Double, "f64"}, {WireKind::Text, "text"}, {WireKind::Bytes, "bytes"}};
    const auto it = names.find(kind);
    return it == names.end() ? std::string_view() : it->second;
}
} // namespace

void ExpectFieldTables(std::span<const ExpectedTable> tables)
{
    for (const ExpectedTable& table : tables)
    {
        SCOPED_TRACE(std::string(table.name));
        const MessageInfo* info = FindMessage(table.name);
        ASSERT_NE(info, nullptr) << "not registered";
        const auto expected = ParseFields(table.fields);
        // Fatal, because the loop below indexes both tables with the same i.
        ASSERT_EQ(info->fields.size(), expected.size());
        const auto instance = info->ops.create();
        for (std::size_t i = 0; i < expected.size(); ++i)
        {
            const FieldInfo& actual = info->fields[i];
            const ExpectedField& want = expected[i];
            SCOPED_TRACE("tag " + std::to_string(want.tag));
            EXPECT_EQ(actual.tag, want.tag);
            EXPECT_EQ(actual.isList, want.list);
            EXPECT_EQ(actual.IsOptional(), want.optional);
            EXPECT_EQ(actual.IsAbsentList(), want.absent);
            if (actual.kind == WireKind::Message)
            {
                ASSERT_NE(actual.nested, nullptr);
                EXPECT_EQ(actual.nested().name, want.type);
                // The offset counts bytes, hence the char pointer to the start of the instance.
                const void* slot = static_cast<const char*>(instance.get()) + actual.offset;
                if (actual.isList)
                    EXPECT_EQ(actual.listOps->isNull(slot), want.absent);
                else
                    EXPECT_EQ(actual.nested().ops.get(slot) != nullptr, want.created);
            }
            else
            {
                EXPECT_EQ(KindName(actual.kind), want.type);
            }
        }
    }
}
} // namespace zev
