// Encode and decode of a representative reply (the player record plus 200 inventory entries with
// nested reward lists: about 14 KB; and the same a hundred times over: about 1.4 MB) by our
// table-driven codec and by the Protocol Buffers library's generated code for the same schema,
// with the library's default allocation and with its arena; ours also writes the reply as parsed
// (its records together in the parse's memory). Generals, whose records are large and
// deeply nested, are measured by the main data benchmark over a schema written from the tables.
#include "bench_goal.h"
#include "codec_bench.pb.h"
#include "protocol/codec.h"
#include "protocol/messages/zone.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <google/protobuf/arena.h>
#include <map>
#include <string>

namespace
{
using namespace zev;

constexpr int ItemCount = 200;
constexpr int RewardsPerItem = 3;
constexpr int GeneralCount = 0; // see the main data benchmark

Ref<ZevGuideStepFinishResp> MakeReply(int scale)
{
    auto reply = MakeRef<ZevGuideStepFinishResp>();
    for (int i = 0; i < ItemCount * scale; ++i)
    {
        auto item = MakeRef<ZevPackageItemInfo>();
        item->itemId = "gift_" + std::to_string(100000 + i);
        item->itemType = i % 7;
        item->count = 1 + i * 13;
        item->price = 50 * i;
        for (int r = 0; r < RewardsPerItem; ++r)
        {
            auto reward = MakeRef<ZevRewardItem>();
            reward->itemName = r == 0 ? Text("money_gold") : Text("suipian_" + std::to_string(i * 3 + r));
            reward->count = 10 * r + i;
            item->rewardItems.Add(reward);
        }
        reply->packageItems.Add(item);
    }
    for (int i = 0; i < GeneralCount * scale; ++i)
    {
        auto w = MakeRef<WuJiangBase>();
        w->name = "wujiang_" + std::to_string(i);
        w->star = i % 6;
        w->level = 40 + i;
        w->isWuJiang = i % 3 != 0;
        reply->wuJiangs.Add(w);
    }
    auto p = MakeRef<ZevPlayerInfo>();
    p->playerId = "1000234";
    p->nickName = "\xe5\x85\xb3\xe7\xbe\xbd";
    p->VipLevel = 7;
    p->currentMoney = 6480;
    p->nextVipNeedMoney = 10000;
    p->Exp = 12345;
    p->NextExp = 20000;
    p->Level = 62;
    p->gold = 8888;
    p->silver = (int64_t{1} << 33) + 17;
    p->power = 120;
    p->maxPower = 150;
    p->headTexture = "wujiang_guanyu";
    p->skillNum = 10;
    p->maxSkillNum = 20;
    p->guoGuanRewarded = true;
    p->sjbs = 3;
    reply->playerInfo = p;
    return reply;
}

void FillProtobufReply(const ZevGuideStepFinishResp& src, benchpb::GuideStepFinishResp& reply)
{
    for (const auto& item : src.packageItems)
    {
        auto* out = reply.add_packageitems();
        out->set_itemid(item->itemId.str());
        out->set_itemtype(item->itemType);
        out->set_count(item->count);
        out->set_price(item->price);
        for (const auto& r : item->rewardItems)
        {
            auto* reward = out->add_rewarditems();
            reward->set_itemname(r->itemName.str());
            reward->set_count(r->count);
        }
    }
    for (const auto& w : src.wuJiangs)
    {
        auto* out = reply.add_wujiangs();
        out->set_name(w->name.str());
        out->set_star(w->star);
        out->set_level(w->level);
        out->set_iswujiang(w->isWuJiang);
    }
    const ZevPlayerInfo& p = *src.playerInfo;
    auto* out = reply.mutable_playerinfo();
    out->set_playerid(p.playerId.str());
    out->set_nickname(p.nickName.str());
    out->set_viplevel(p.VipLevel);
    out->set_currentmoney(p.currentMoney);
    out->set_nextvipneedmoney(p.nextVipNeedMoney);
    out->set_exp(p.Exp);
    out->set_nextexp(p.NextExp);
    out->set_level(p.Level);
    out->set_gold(p.gold);
    out->set_silver(p.silver);
    out->set_power(p.power);
    out->set_status(p.Status);
    out->set_maxpower(p.maxPower);
    out->set_popularity(p.popularity);
    out->set_honor(p.honor);
    out->set_moneywz(p.moneyWZ);
    out->set_headtexture(p.headTexture.str());
    out->set_skillnum(p.skillNum);
    out->set_maxskillnum(p.maxSkillNum);
    out->set_skillnumrecovertime(p.skillNumRecoverTime);
    out->set_resetskillnummoney(p.resetSkillNumMoney);
    out->set_jt(p.jt);
    out->set_todayspendgold(p.todaySpendGold);
    out->set_guoguanrewarded(p.guoGuanRewarded);
    out->set_hb(p.hb);
    out->set_jg(p.jg);
    out->set_zl(p.zl);
    out->set_zj(p.zj);
    out->set_jf(p.jf);
    out->set_hc(p.hc);
    out->set_changenameprice(p.changenamePrice);
    out->set_sjbs(p.sjbs);
}

// Both sides must produce the very same bytes, or the comparison means nothing.
const std::vector<uint8_t>& ReplyBytes(int scale)
{
    static std::map<int, std::vector<uint8_t>> byScale;
    auto& bytes = byScale[scale];
    if (bytes.empty())
    {
        bytes = Serialize(*MakeReply(scale));
        benchpb::GuideStepFinishResp theirs;
        FillProtobufReply(*MakeReply(scale), theirs);
        if (std::string(bytes.begin(), bytes.end()) != theirs.SerializeAsString())
        {
            std::fprintf(stderr, "codec_bench: the two encodings differ\n");
            std::abort();
        }
    }
    return bytes;
}

int Scale(const benchmark::State& state)
{
    return static_cast<int>(state.range(0));
}

void Processed(benchmark::State& state)
{
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(ReplyBytes(Scale(state)).size()));
    state.counters["KB"] = static_cast<double>(ReplyBytes(Scale(state)).size()) / 1024.0;
}

void ZevEncode(benchmark::State& state)
{
    const auto reply = MakeReply(Scale(state));
    for (auto _ : state)
    {
        auto bytes = Serialize(*reply);
        benchmark::DoNotOptimize(bytes.data());
    }
    Processed(state);
}

// The same reply read back from its bytes: its records and lists lie together in the parse's memory, where the built
// one's lie apart on the heap, as a reply's do when its records were kept from several sources. The two figures'
// difference is what the records' placement costs the writer.
void ZevEncodeParsed(benchmark::State& state)
{
    const auto reply = Parse<ZevGuideStepFinishResp>(ReplyBytes(Scale(state)));
    if (!reply)
    {
        state.SkipWithError("parse failed");
        return;
    }
    for (auto _ : state)
    {
        auto bytes = Serialize(**reply);
        benchmark::DoNotOptimize(bytes.data());
    }
    Processed(state);
}

void GeneratedEncode(benchmark::State& state)
{
    benchpb::GuideStepFinishResp reply;
    FillProtobufReply(*MakeReply(Scale(state)), reply);
    for (auto _ : state)
    {
        std::string bytes = reply.SerializeAsString();
        benchmark::DoNotOptimize(bytes.data());
    }
    Processed(state);
}

void GeneratedArenaEncode(benchmark::State& state)
{
    google::protobuf::Arena arena;
    auto* reply = google::protobuf::Arena::CreateMessage<benchpb::GuideStepFinishResp>(&arena);
    FillProtobufReply(*MakeReply(Scale(state)), *reply);
    for (auto _ : state)
    {
        std::string bytes = reply->SerializeAsString();
        benchmark::DoNotOptimize(bytes.data());
    }
    Processed(state);
}

void ZevDecode(benchmark::State& state)
{
    const auto& bytes = ReplyBytes(Scale(state));
    for (auto _ : state)
    {
        auto reply = Parse<ZevGuideStepFinishResp>(bytes);
        if (!reply)
            state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(reply);
    }
    Processed(state);
}

void GeneratedDecode(benchmark::State& state)
{
    const auto& raw = ReplyBytes(Scale(state));
    const std::string bytes(raw.begin(), raw.end());
    for (auto _ : state)
    {
        benchpb::GuideStepFinishResp reply;
        if (!reply.ParseFromString(bytes))
            state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(reply);
    }
    Processed(state);
}

void GeneratedArenaDecode(benchmark::State& state)
{
    const auto& raw = ReplyBytes(Scale(state));
    const std::string bytes(raw.begin(), raw.end());
    for (auto _ : state)
    {
        google::protobuf::Arena arena;
        auto* reply = google::protobuf::Arena::CreateMessage<benchpb::GuideStepFinishResp>(&arena);
        if (!reply->ParseFromString(bytes))
            state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(reply);
    }
    Processed(state);
}

// The references run first, so that our figures can be read against them.
const bench::Goals goals{{"ZevEncode", bench::Against("GeneratedEncode")},
                         {"ZevDecode", bench::Against("GeneratedArenaDecode")},
                         {"ZevEncodeParsed", bench::Against("GeneratedEncode")},
                         {"GeneratedEncode", bench::Reference()},
                         {"GeneratedArenaEncode", bench::Reference()},
                         {"GeneratedDecode", bench::Reference()},
                         {"GeneratedArenaDecode", bench::Reference()}};

// Scale 1 is about 15 KB, scale 100 about 1.6 MB.
BENCHMARK(GeneratedEncode)->Arg(1)->Arg(100);
BENCHMARK(GeneratedArenaEncode)->Arg(1)->Arg(100);
BENCHMARK(ZevEncode)->Arg(1)->Arg(100);
BENCHMARK(ZevEncodeParsed)->Arg(1)->Arg(100);
BENCHMARK(GeneratedDecode)->Arg(1)->Arg(100);
BENCHMARK(GeneratedArenaDecode)->Arg(1)->Arg(100);
BENCHMARK(ZevDecode)->Arg(1)->Arg(100);
} // namespace
