#include "protocol/messages/catalogue_testing.h"

#include "protocol/codec.h"
// Every message header in one unit: a class or request name defined twice does not compile.
#include "protocol/messages/account.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/battle_units.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/envelope.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/login.h"
#include "protocol/messages/mail_records.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/messages/nation_war.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/ranking.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/shop.h"
#include "protocol/messages/signin.h"
#include "protocol/messages/social_records.h"
#include "protocol/messages/strategist.h"
#include "protocol/messages/tower.h"
#include "protocol/messages/wise_skills.h"
#include "protocol/messages/wujiang.h"
#include "protocol/messages/zone.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>

namespace zev::testing
{
namespace
{
constexpr int32_t SampleDepth = 3; // nested records are filled this deep

const MessageInfo* Lookup(std::string_view name)
{
    const MessageInfo* info = FindMessage(name);
    EXPECT_NE(info, nullptr) << name << " is not registered";
    return info;
}

template <class T> T& At(void* msg, const FieldInfo& f)
{
    return *reinterpret_cast<T*>(static_cast<char*>(msg) + f.offset);
}

// Every List<E> holds one shared pointer to its vector, so its null state reads the same for any E.
bool ListIsNull(const void* msg, const FieldInfo& f)
{
    return reinterpret_cast<const List<int32_t>*>(static_cast<const char*>(msg) + f.offset)->IsNull();
}

Text SampleText(std::mt19937& rng)
{
    static constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyz_0123456789";
    std::string s(rng() % 6, 'a');
    for (auto& c : s)
        c = letters[rng() % letters.size()];
    return Text(s);
}

template <class E> E SampleScalar(std::mt19937& rng)
{
    if constexpr (std::is_same_v<E, bool>)
        return rng() % 2 == 0;
    else if constexpr (std::is_same_v<E, float> || std::is_same_v<E, double>)
        return static_cast<E>(static_cast<int32_t>(rng() % 2001) - 1000) / 8;
    else if constexpr (std::is_same_v<E, int64_t>)
        return static_cast<int64_t>(static_cast<uint64_t>(rng()) << 20) - 5'000'000'000;
    else
        return static_cast<int32_t>(rng() % 400) - 100; // negatives travel as ten-byte varints
}

template <class E> void FillScalar(void* msg, const FieldInfo& f, std::mt19937& rng)
{
    if (!f.isList)
    {
        At<E>(msg, f) = SampleScalar<E>(rng);
        return;
    }
    auto& list = At<List<E>>(msg, f);
    for (uint32_t n = rng() % 3; n > 0; --n)
        list.Add(SampleScalar<E>(rng));
}

void Fill(void* msg, const MessageInfo& info, std::mt19937& rng, int32_t depth)
{
    for (const auto& f : info.fields)
    {
        switch (f.kind)
        {
        case WireKind::Int32:
            FillScalar<int32_t>(msg, f, rng);
            break;
        case WireKind::Int64:
            FillScalar<int64_t>(msg, f, rng);
            break;
        case WireKind::Bool:
            FillScalar<bool>(msg, f, rng);
            break;
        case WireKind::Float:
            FillScalar<float>(msg, f, rng);
            break;
        case WireKind::Double:
            FillScalar<double>(msg, f, rng);
            break;
        case WireKind::Text:
            if (f.isList)
                for (uint32_t n = rng() % 3; n > 0; --n)
                    At<List<Text>>(msg, f).Add(SampleText(rng));
            else
                At<Text>(msg, f) = SampleText(rng);
            break;
        case WireKind::Bytes:
        {
            auto sample = [&] { return ByteArray(std::vector<uint8_t>(rng() % 4, static_cast<uint8_t>(rng()))); };
            if (f.isList)
                At<List<ByteArray>>(msg, f).Add(sample());
            else
                At<ByteArray>(msg, f) = sample();
            break;
        }
        case WireKind::Message:
        {
            if (depth >= SampleDepth)
                break;
            const MessageInfo& child = f.nested();
            void* slot = static_cast<char*>(msg) + f.offset;
            if (f.isList)
                for (uint32_t n = rng() % 3; n > 0; --n)
                    Fill(f.listOps->append(slot), child, rng, depth + 1);
            else
                Fill(child.ops.getOrNew(slot), child, rng, depth + 1);
            break;
        }
        }
    }
}

void ExpectRoundTrip(const void* msg, const MessageInfo& info, std::string_view what)
{
    const auto bytes = SerializeMessage(msg, info);
    auto again = info.ops.create();
    auto read = ParseMessage(again.get(), info, bytes);
    ASSERT_TRUE(read) << info.name << " (" << what << "): " << read.error().message;
    EXPECT_EQ(SerializeMessage(again.get(), info), bytes) << info.name << " (" << what << ")";
}

std::string ProtoName(std::string_view name)
{
    std::string s(name);
    for (auto& c : s)
        if (c == '.')
            c = '_';
    return s;
}

google::protobuf::FieldDescriptorProto::Type ProtoType(WireKind kind)
{
    using F = google::protobuf::FieldDescriptorProto;
    switch (kind)
    {
    case WireKind::Int32:
        return F::TYPE_INT32;
    case WireKind::Int64:
        return F::TYPE_INT64;
    case WireKind::Bool:
        return F::TYPE_BOOL;
    case WireKind::Float:
        return F::TYPE_FLOAT;
    case WireKind::Double:
        return F::TYPE_DOUBLE;
    case WireKind::Text:
        return F::TYPE_STRING;
    case WireKind::Bytes:
        return F::TYPE_BYTES;
    case WireKind::Message:
        return F::TYPE_MESSAGE;
    }
    return F::TYPE_INT32;
}

// Adds the message and every record it reaches to the file, each once.
void Describe(const MessageInfo& info, google::protobuf::FileDescriptorProto& file, std::set<std::string>& done)
{
    const std::string name = ProtoName(info.name);
    if (!done.insert(name).second)
        return;
    auto* message = file.add_message_type();
    message->set_name(name);
    for (const auto& f : info.fields)
    {
        auto* field = message->add_field();
        field->set_name("f" + std::to_string(f.tag));
        field->set_number(static_cast<int32_t>(f.tag));
        field->set_label(f.isList ? google::protobuf::FieldDescriptorProto::LABEL_REPEATED
                                  : google::protobuf::FieldDescriptorProto::LABEL_OPTIONAL);
        field->set_type(ProtoType(f.kind));
        if (f.kind == WireKind::Message)
        {
            field->set_type_name(".zevcheck." + ProtoName(f.nested().name));
            Describe(f.nested(), file, done);
        }
    }
}
} // namespace

void CheckFieldTables(std::span<const ExpectedMessage> messages)
{
    for (const auto& m : messages)
    {
        SCOPED_TRACE(m.name);
        const MessageInfo* info = Lookup(m.name);
        if (!info)
            continue;
        ASSERT_EQ(info->fields.size(), m.fields.size());
        auto fresh = info->ops.create();
        for (std::size_t i = 0; i < m.fields.size(); ++i)
        {
            const ExpectedField& want = m.fields[i];
            const FieldInfo& got = info->fields[i];
            SCOPED_TRACE(want.name);
            EXPECT_EQ(got.tag, want.tag);
            EXPECT_EQ(got.kind, want.kind);
            EXPECT_EQ(got.isList, want.isList);
            EXPECT_EQ(got.IsOptional(), want.optional);
            EXPECT_EQ(got.IsAbsentList(), want.absent);
            if (got.isList)
            {
                EXPECT_EQ(ListIsNull(fresh.get(), got), want.absent) << "list made by the constructor";
            }
            else if (got.kind == WireKind::Message)
            {
                EXPECT_EQ(got.nested().ops.get(static_cast<char*>(fresh.get()) + got.offset) != nullptr, want.created)
                    << "record made by the constructor";
            }
        }
    }
}

void CheckRoundTrips(std::span<const ExpectedMessage> messages)
{
    std::mt19937 rng(20261227);
    for (const auto& m : messages)
    {
        const MessageInfo* info = Lookup(m.name);
        if (!info)
            continue;
        auto fresh = info->ops.create();
        ExpectRoundTrip(fresh.get(), *info, "new");
        for (int round = 0; round < 3; ++round)
        {
            auto filled = info->ops.create();
            Fill(filled.get(), *info, rng, 0);
            ExpectRoundTrip(filled.get(), *info, "filled");
        }
    }
}

void CheckAgainstProtobuf(std::span<const ExpectedMessage> messages)
{
    google::protobuf::FileDescriptorProto file;
    file.set_name("zevcheck.proto");
    file.set_package("zevcheck");
    file.set_syntax("proto2");
    std::set<std::string> done;
    std::vector<const MessageInfo*> infos;
    for (const auto& m : messages)
        if (const MessageInfo* info = Lookup(m.name))
        {
            infos.push_back(info);
            Describe(*info, file, done);
        }
    google::protobuf::DescriptorPool pool;
    const google::protobuf::FileDescriptor* built = pool.BuildFile(file);
    ASSERT_NE(built, nullptr);
    google::protobuf::DynamicMessageFactory factory(&pool);
    std::mt19937 rng(7);
    for (const MessageInfo* info : infos)
    {
        SCOPED_TRACE(info->name);
        const auto* descriptor = pool.FindMessageTypeByName("zevcheck." + ProtoName(info->name));
        ASSERT_NE(descriptor, nullptr);
        for (int round = 0; round < 3; ++round)
        {
            auto filled = info->ops.create();
            if (round > 0)
                Fill(filled.get(), *info, rng, 0);
            const auto bytes = SerializeMessage(filled.get(), *info);
            std::unique_ptr<google::protobuf::Message> message(factory.GetPrototype(descriptor)->New());
            ASSERT_TRUE(message->ParseFromArray(bytes.data(), static_cast<int>(bytes.size())));
            const std::string back = message->SerializeAsString();
            EXPECT_EQ(std::vector<uint8_t>(back.begin(), back.end()), bytes);
        }
    }
}
} // namespace zev::testing
