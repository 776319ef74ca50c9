// Reading and writing of the main data reply of a late-game player by our table-driven codec, by
// the Protocol Buffers library's generated code for the schema our field tables describe
// (written and compiled at build time, see CMakeLists.txt) with its default allocation and with
// its arena, and by its dynamic messages, all on the very same bytes.
//
// The reply is filled over the field tables, so it grows as records are described: every member
// of every record reachable from the reply, nested records to a bounded depth, a few entries in
// each list; then 300 generals (the summary and the detail with whatever equipment the detail
// describes), 2,000 inventory entries and 500 mails, each filled the same way.
#include "bench_goal.h"
#include "main_data.pb.h"
#include "main_data_reply.h"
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
using zev::bench::MakeLateGameReply;
namespace pb = google::protobuf;
using Generated = zevcheck::M0; // the root of the generated schema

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
        const std::vector<uint8_t> ours = Serialize(*MakeLateGameReply());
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

// The references run first, so that our figures can be read against them; the parse's own goal is 5 ms, its
// goal against the generated code with an arena 1.0x.
const bench::Goals goals{{"ZevParse", bench::Against("GeneratedArenaParse")},
                         {"ZevSerialize", bench::Against("GeneratedSerialize")},
                         {"GeneratedParse", bench::Reference()},
                         {"GeneratedArenaParse", bench::Reference()},
                         {"ProtobufDynamicParse", bench::Reference()},
                         {"ProtobufDynamicArenaParse", bench::Reference()},
                         {"GeneratedSerialize", bench::Reference()},
                         {"GeneratedArenaSerialize", bench::Reference()}};
BENCHMARK(GeneratedParse)->Unit(benchmark::kMillisecond);
BENCHMARK(GeneratedArenaParse)->Unit(benchmark::kMillisecond);
BENCHMARK(ProtobufDynamicParse)->Unit(benchmark::kMillisecond);
BENCHMARK(ProtobufDynamicArenaParse)->Unit(benchmark::kMillisecond);
BENCHMARK(ZevParse)->Unit(benchmark::kMillisecond);
BENCHMARK(GeneratedSerialize)->Unit(benchmark::kMillisecond);
BENCHMARK(GeneratedArenaSerialize)->Unit(benchmark::kMillisecond);
BENCHMARK(ZevSerialize)->Unit(benchmark::kMillisecond);
} // namespace
