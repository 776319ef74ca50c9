// Reading and writing of the main data reply of a late-game player by our table-driven codec, by
// the Protocol Buffers library's generated code for the schema our field tables describe
// (written and compiled at build time, see CMakeLists.txt) with its default allocation and with
// its arena, and by its dynamic messages, all on the very same bytes.
//
// The reply is filled over the field tables, so it grows as records are described: every member
// of every record reachable from the reply, nested records to a bounded depth, a few entries in
// each list; then 300 generals (the summary and the detail with whatever equipment the detail
// describes), 2,000 inventory entries and 500 mails, each filled the same way.
#include "main_data.pb.h"
#include "protocol/codec.h"
#include "protocol/message_info.h"
#include "protocol/messages/mail.h"
#include "protocol/messages/main_data.h"
#include "protocol/protobuf_schema_testing.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <google/protobuf/arena.h>
#include <google/protobuf/dynamic_message.h>
#include <memory>
#include <random>
#include <string>

namespace
{
using namespace zev;
namespace pb = google::protobuf;
using Generated = zevcheck::M0; // the root of the generated schema

constexpr int GeneralCount = 300;
constexpr int ItemCount = 2000;
constexpr int MailCount = 500;
constexpr int ListLength = 3; // of every other list
constexpr int FillDepth = 3;  // records below a filled record, at most

// Fills every member of a record from its table with varied values, deterministically.
class Filler final
{
public:
    void Fill(void* msg, const MessageInfo& info, int depth)
    {
        for (const FieldInfo& f : info.fields)
            if (f.isList)
                FillList(msg, f, f.kind == WireKind::Message ? 2 : ListLength, depth);
            else
                Set(static_cast<char*>(msg) + f.offset, f, depth, 0);
    }

    void FillList(void* msg, const FieldInfo& f, int n, int depth)
    {
        void* slot = static_cast<char*>(msg) + f.offset;
        for (int i = 0; i < n; ++i)
            Set(slot, f, depth, i);
    }

private:
    std::string Key(const FieldInfo& f)
    {
        static const char* stems[] = {"item_", "wujiang_", "suipian_", "money_", "equip_"};
        return stems[rng() % 5] + std::to_string(f.tag * 1000 + rng() % 1000);
    }

    // One value: the member itself, or one more entry of a list member.
    void Set(void* slot, const FieldInfo& f, int depth, int i)
    {
        const auto small = static_cast<int32_t>(rng() % 2000);
        switch (f.kind)
        {
        case WireKind::Int32:
            f.isList ? static_cast<List<int32_t>*>(slot)->Add(small) : void(*static_cast<int32_t*>(slot) = small);
            break;
        case WireKind::Int64:
        {
            const int64_t time = 1798761600000 + static_cast<int64_t>(rng() % 100000000); // milliseconds
            f.isList ? static_cast<List<int64_t>*>(slot)->Add(time) : void(*static_cast<int64_t*>(slot) = time);
            break;
        }
        case WireKind::Bool:
            f.isList ? static_cast<List<bool>*>(slot)->Add(i % 2 == 0) : void(*static_cast<bool*>(slot) = true);
            break;
        case WireKind::Float:
            f.isList ? static_cast<List<float>*>(slot)->Add(0.25f * small)
                     : void(*static_cast<float*>(slot) = 0.25f * small);
            break;
        case WireKind::Double:
            f.isList ? static_cast<List<double>*>(slot)->Add(0.5 * small)
                     : void(*static_cast<double*>(slot) = 0.5 * small);
            break;
        case WireKind::Text:
            f.isList ? static_cast<List<Text>*>(slot)->Add(Text(Key(f)))
                     : void(*static_cast<Text*>(slot) = Text(Key(f)));
            break;
        case WireKind::Bytes:
        {
            const std::string key = Key(f);
            std::vector<uint8_t> bytes(key.begin(), key.end());
            if (f.isList)
                static_cast<List<ByteArray>*>(slot)->Add(bytes);
            else
                *static_cast<ByteArray*>(slot) = bytes;
            break;
        }
        case WireKind::Message:
            if (depth >= FillDepth)
                break;
            Fill(f.isList ? f.listOps->append(slot) : f.nested().ops.getOrNew(slot), f.nested(), depth + 1);
            break;
        }
    }

    std::mt19937 rng{20261227};
};

template <class T, class M> const FieldInfo& FieldOfMember(M T::*member)
{
    const uint32_t offset = detail::OffsetOf(member);
    for (const FieldInfo& f : T::Info().fields)
        if (f.offset == offset)
            return f;
    std::fprintf(stderr, "main_data_bench: a member without a table entry\n");
    std::abort();
}

Ref<ZevMainPBRespExt> MakeReply()
{
    using R = ZevMainPBRespExt;
    auto reply = MakeRef<R>();
    Filler filler;
    filler.Fill(reply.get(), R::Info(), 0);
    // The late game: long lists, each entry filled over its table like the rest.
    reply->wuJiangs = List<Ref<WuJiangBase>>::New();
    reply->wuJiangDetails = List<Ref<ZevWuJiang>>::New();
    reply->packageItems = List<Ref<ZevPackageItemInfo>>::New();
    filler.FillList(reply.get(), FieldOfMember(&R::wuJiangs), GeneralCount, 0);
    filler.FillList(reply.get(), FieldOfMember(&R::wuJiangDetails), GeneralCount, 0);
    filler.FillList(reply.get(), FieldOfMember(&R::packageItems), ItemCount, 0);
    if (!reply->mails)
        reply->mails = MakeRef<ZevPlayerMailInfo>();
    reply->mails->mails = List<Ref<ZevPlayerMailDetail>>::New();
    filler.FillList(reply->mails.get(), FieldOfMember(&ZevPlayerMailInfo::mails), MailCount, 1);
    return reply;
}

const pb::Descriptor* ReplyDescriptor()
{
    static zev::testing::SchemaFromTables schema(false);
    static const pb::Descriptor* descriptor = schema.Build(ZevMainPBRespExt::Info());
    return descriptor;
}

const pb::Message& ReplyPrototype()
{
    static pb::DynamicMessageFactory factory;
    static const pb::Message* prototype = factory.GetPrototype(ReplyDescriptor());
    return *prototype;
}

// All sides must read the very same bytes, or the comparison means nothing: the generated code
// and the dynamic messages parse ours, keep nothing unknown, and write them back unchanged.
const std::string& ReplyBytes()
{
    static const std::string bytes = []
    {
        const std::vector<uint8_t> ours = Serialize(*MakeReply());
        std::string raw(ours.begin(), ours.end());
        if (ReplyDescriptor() == nullptr)
        {
            std::fprintf(stderr, "main_data_bench: no descriptor from the field tables\n");
            std::abort();
        }
        std::unique_ptr<pb::Message> theirs(ReplyPrototype().New());
        if (!theirs->ParseFromString(raw) || !theirs->GetReflection()->GetUnknownFields(*theirs).empty() ||
            theirs->SerializeAsString() != raw)
        {
            std::fprintf(stderr, "main_data_bench: the dynamic messages do not rewrite our bytes unchanged\n");
            std::abort();
        }
        Generated generated;
        if (!generated.ParseFromString(raw) || !generated.unknown_fields().empty() ||
            generated.SerializeAsString() != raw)
        {
            std::fprintf(stderr, "main_data_bench: the generated code does not rewrite our bytes unchanged "
                                 "(rebuild it: the schema comes from the tables)\n");
            std::abort();
        }
        return raw;
    }();
    return bytes;
}

std::span<const uint8_t> Span(const std::string& s)
{
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

void Processed(benchmark::State& state)
{
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(ReplyBytes().size()));
    state.counters["KB"] = static_cast<double>(ReplyBytes().size()) / 1024.0;
}

void ZevParse(benchmark::State& state)
{
    const auto bytes = Span(ReplyBytes());
    for (auto _ : state)
    {
        auto reply = Parse<ZevMainPBRespExt>(bytes);
        if (!reply)
            state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(reply);
    }
    Processed(state);
}

void GeneratedParse(benchmark::State& state)
{
    const std::string& bytes = ReplyBytes();
    for (auto _ : state)
    {
        Generated reply;
        if (!reply.ParseFromString(bytes))
            state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(reply);
    }
    Processed(state);
}

void GeneratedArenaParse(benchmark::State& state)
{
    const std::string& bytes = ReplyBytes();
    for (auto _ : state)
    {
        pb::Arena arena;
        auto* reply = pb::Arena::CreateMessage<Generated>(&arena);
        if (!reply->ParseFromString(bytes))
            state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(reply);
    }
    Processed(state);
}

void ProtobufDynamicParse(benchmark::State& state)
{
    const std::string& bytes = ReplyBytes();
    for (auto _ : state)
    {
        std::unique_ptr<pb::Message> reply(ReplyPrototype().New());
        if (!reply->ParseFromString(bytes))
            state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(reply);
    }
    Processed(state);
}

void ProtobufDynamicArenaParse(benchmark::State& state)
{
    const std::string& bytes = ReplyBytes();
    for (auto _ : state)
    {
        pb::Arena arena;
        pb::Message* reply = ReplyPrototype().New(&arena);
        if (!reply->ParseFromString(bytes))
            state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(reply);
    }
    Processed(state);
}

void ZevSerialize(benchmark::State& state)
{
    auto reply = Parse<ZevMainPBRespExt>(Span(ReplyBytes()));
    for (auto _ : state)
    {
        auto bytes = Serialize(**reply);
        benchmark::DoNotOptimize(bytes.data());
    }
    Processed(state);
}

void GeneratedSerialize(benchmark::State& state)
{
    Generated reply;
    reply.ParseFromString(ReplyBytes());
    for (auto _ : state)
    {
        std::string bytes = reply.SerializeAsString();
        benchmark::DoNotOptimize(bytes.data());
    }
    Processed(state);
}

void GeneratedArenaSerialize(benchmark::State& state)
{
    pb::Arena arena;
    auto* reply = pb::Arena::CreateMessage<Generated>(&arena);
    reply->ParseFromString(ReplyBytes());
    for (auto _ : state)
    {
        std::string bytes = reply->SerializeAsString();
        benchmark::DoNotOptimize(bytes.data());
    }
    Processed(state);
}

BENCHMARK(ZevParse)->Unit(benchmark::kMillisecond);
BENCHMARK(GeneratedParse)->Unit(benchmark::kMillisecond);
BENCHMARK(GeneratedArenaParse)->Unit(benchmark::kMillisecond);
BENCHMARK(ProtobufDynamicParse)->Unit(benchmark::kMillisecond);
BENCHMARK(ProtobufDynamicArenaParse)->Unit(benchmark::kMillisecond);
BENCHMARK(ZevSerialize)->Unit(benchmark::kMillisecond);
BENCHMARK(GeneratedSerialize)->Unit(benchmark::kMillisecond);
BENCHMARK(GeneratedArenaSerialize)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
