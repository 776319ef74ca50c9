#pragma once

// The late-game main data reply that the benchmarks read (bench/ only): every member of every record
// reachable from the reply, nested records to a bounded depth, a few entries in each list; then 300
// generals (the summary and the detail), 2,000 inventory entries and 500 mails, each filled the same way.
#include "protocol/message_info.h"
#include "protocol/messages/mail.h"
#include "protocol/messages/main_data.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace zev::bench
{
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

/// The main data reply of a late-game player, filled over the field tables (the same every run).
inline Ref<ZevMainPBRespExt> MakeLateGameReply()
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
} // namespace zev::bench
