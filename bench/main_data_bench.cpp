// Parsing of the main data reply of a late-game player (300 generals, 2,000 inventory entries, every
// other member filled) by our table-driven codec and by the Protocol Buffers library's dynamic
// messages, built at start-up from the same field tables, on the very same bytes.
#include "protocol/codec.h"
#include "protocol/message_info.h"
#include "protocol/messages/main_data.h"
#include "protocol/protobuf_schema_testing.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <google/protobuf/arena.h>
#include <google/protobuf/dynamic_message.h>
#include <memory>
#include <string>

namespace
{
using namespace zev;
namespace pb = google::protobuf;

constexpr int GeneralCount = 300;
constexpr int ItemCount = 2000;
constexpr int ListLength = 3; // of every other list, at every depth
constexpr int FillDepth = 3;

// Fills every member of a record from its table: numbers after the tag, texts like the game's
// keys, a few entries in each list, nested records to a small depth.
void FillAll(void* msg, const MessageInfo& info, int depth)
{
    for (const FieldInfo& f : info.fields)
    {
        void* slot = static_cast<char*>(msg) + f.offset;
        const int32_t number = static_cast<int32_t>(f.tag * 37 + depth);
        const std::string text = "item_" + std::to_string(f.tag * 101 + depth);
        const int n = f.isList ? ListLength : 1;
        for (int i = 0; i < n; ++i)
        {
            switch (f.kind)
            {
            case WireKind::Int32:
                f.isList ? static_cast<List<int32_t>*>(slot)->Add(number + i)
                         : void(*static_cast<int32_t*>(slot) = number);
                break;
            case WireKind::Int64:
            {
                const int64_t big = 1798761600000 + number; // a time in milliseconds
                f.isList ? static_cast<List<int64_t>*>(slot)->Add(big + i) : void(*static_cast<int64_t*>(slot) = big);
                break;
            }
            case WireKind::Bool:
                f.isList ? static_cast<List<bool>*>(slot)->Add(i % 2 == 0) : void(*static_cast<bool*>(slot) = true);
                break;
            case WireKind::Float:
                f.isList ? static_cast<List<float>*>(slot)->Add(0.25f * number)
                         : void(*static_cast<float*>(slot) = 0.25f * number);
                break;
            case WireKind::Double:
                f.isList ? static_cast<List<double>*>(slot)->Add(0.5 * number)
                         : void(*static_cast<double*>(slot) = 0.5 * number);
                break;
            case WireKind::Text:
                f.isList ? static_cast<List<Text>*>(slot)->Add(Text(text))
                         : void(*static_cast<Text*>(slot) = Text(text));
                break;
            case WireKind::Bytes:
            {
                std::vector<uint8_t> bytes(text.begin(), text.end());
                if (f.isList)
                    static_cast<List<ByteArray>*>(slot)->Add(bytes);
                else
                    *static_cast<ByteArray*>(slot) = bytes;
                break;
            }
            case WireKind::Message:
                if (depth >= FillDepth)
                    break;
                FillAll(f.isList ? f.listOps->append(slot) : f.nested().ops.getOrNew(slot), f.nested(), depth + 1);
                break;
            }
        }
    }
}

Ref<ZevMainPBRespExt> MakeReply()
{
    auto reply = MakeRef<ZevMainPBRespExt>();
    FillAll(reply.get(), ZevMainPBRespExt::Info(), 0);
    ZevPlayerInfo& player = *reply->resp->playerInfo;
    player.nickName = "\xe5\x85\xb3\xe7\xbe\xbd";
    player.Level = 98;
    player.VipLevel = 12;
    player.gold = 48888;
    player.silver = (int64_t{1} << 33) + 17;

    reply->wuJiangs = List<Ref<WuJiangBase>>::New();
    reply->wuJiangDetails = List<Ref<ZevWuJiang>>::New();
    for (int i = 0; i < GeneralCount; ++i)
    {
        auto w = MakeRef<WuJiangBase>();
        w->name = "wujiang_" + std::to_string(1001 + i);
        w->star = 1 + i % 6;
        w->level = 60 + i % 40;
        w->isWuJiang = i % 5 != 0;
        reply->wuJiangs.Add(w);
        auto detail = MakeRef<ZevWuJiang>();
        detail->name = w->name;
        reply->wuJiangDetails.Add(detail);
    }

    reply->packageItems = List<Ref<ZevPackageItemInfo>>::New();
    for (int i = 0; i < ItemCount; ++i)
    {
        auto item = MakeRef<ZevPackageItemInfo>();
        item->itemId = "item_" + std::to_string(200000 + i);
        item->itemType = i % 9;
        item->count = 1 + i * 7 % 999;
        item->price = 50 * (i % 40);
        // Gift boxes list what they hold; most entries hold nothing.
        for (int r = 0; i % 4 == 0 && r < 3; ++r)
        {
            auto reward = MakeRef<ZevRewardItem>();
            reward->itemName = r == 0 ? Text("money_gold") : Text("suipian_" + std::to_string(i * 3 + r));
            reward->count = 10 * r + i % 50;
            item->rewardItems.Add(reward);
        }
        reply->packageItems.Add(item);
    }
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

// Both sides must read the very same bytes, or the comparison means nothing: the library parses
// ours, keeps nothing unknown, and writes them back unchanged.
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
            std::fprintf(stderr, "main_data_bench: the library does not rewrite our bytes unchanged\n");
            std::abort();
        }
        std::fprintf(stderr, "main_data_bench: main data reply of %zu bytes\n", raw.size());
        return raw;
    }();
    return bytes;
}

std::span<const uint8_t> Span(const std::string& s)
{
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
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
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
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
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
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
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}

BENCHMARK(ZevParse)->Unit(benchmark::kMillisecond);
BENCHMARK(ProtobufDynamicParse)->Unit(benchmark::kMillisecond);
BENCHMARK(ProtobufDynamicArenaParse)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
