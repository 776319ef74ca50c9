#pragma once

// Test-only: the facade over a scripted server that also keeps each request's flags and fields, and the
// small records the general-developing tests build their caches and replies from.

#include "api/api_testing.h"
#include "api/facade_fields.h"
#include "protocol/codec.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/strategist.h"
#include "protocol/protobuf_schema_testing.h"

#include <functional>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/text_format.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace zev::testing
{
/// One request as the facade handed it over.
struct SentRequest
{
    std::string url;
    std::string flags;  // encipher, decipher, busy indicator, retry as four 0/1 digits
    std::string fields; // the message in text form, fields named fN by number
};

/// The message in text form on one line, fields named fN by their numbers; fields at their defaults omitted.
inline std::string FieldsText(const void* message, const MessageInfo& info)
{
    const std::vector<uint8_t> bytes = SerializeMessage(message, info);
    SchemaFromTables schema(false);
    const google::protobuf::Descriptor* type = schema.Build(info);
    if (!type)
        return "<no schema>";
    google::protobuf::DynamicMessageFactory factory;
    std::unique_ptr<google::protobuf::Message> parsed(factory.GetPrototype(type)->New());
    if (!parsed->ParseFromArray(bytes.data(), static_cast<int>(bytes.size())))
        return "<unreadable>";
    google::protobuf::TextFormat::Printer printer;
    printer.SetSingleLineMode(true);
    std::string text;
    printer.PrintToString(*parsed, &text);
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

/// Passes every request on to the scripted server, keeping its flags and fields first.
class RecordingTransport final : public RequestTransport
{
public:
    RecordingTransport(std::unique_ptr<ScriptedServer> inner, std::vector<SentRequest>* log)
        : inner(std::move(inner)), log(log)
    {
    }
    [[nodiscard]] bool IsReplaying() const override { return inner->IsReplaying(); }
    HttpRequestHandle Send(const ApiRequest& request, detail::AnyCallback onResponse) override
    {
        auto digit = [](bool b) { return b ? '1' : '0'; };
        log->push_back({request.url.str(),
                        {digit(request.flags.er), digit(request.flags.dr), digit(request.flags.showLoading),
                         digit(request.flags.retry)},
                        FieldsText(request.message.get(), *request.requestInfo)});
        return inner->Send(request, std::move(onResponse));
    }

private:
    std::unique_ptr<ScriptedServer> inner;
    std::vector<SentRequest>* log;
};

// Small records the tests build caches and replies from.
inline Ref<WuJiangBase> Summary(const char* name, int32_t level, int32_t star, bool owned = true)
{
    auto w = MakeRef<WuJiangBase>();
    w->name = Text(name);
    w->level = level;
    w->star = star;
    w->isWuJiang = owned;
    return w;
}
inline Ref<ZevWuJiang> Detail(const char* name, int32_t level, int32_t star = 1)
{
    auto d = MakeRef<ZevWuJiang>();
    d->name = Text(name);
    d->detail->level = level;
    d->detail->star = star;
    return d;
}
inline Ref<ZevPackageItemInfo> Item(const char* id, int32_t count)
{
    auto item = MakeRef<ZevPackageItemInfo>();
    item->itemId = Text(id);
    item->count = count;
    return item;
}
inline Ref<zev::ZevPlayerInfo> Player(int32_t gold)
{
    auto p = MakeRef<zev::ZevPlayerInfo>();
    p->gold = gold;
    return p;
}
/// The main formation of two generals, a wise skill and a boss unit, as a formation reply brings it.
inline Ref<ZevFormation> MainFormationReply()
{
    auto f = MakeRef<ZevFormation>();
    f->name = Text("main");
    f->wuJiangs = List<Text>{Text("zhaoyun"), Text("liubei")};
    f->wiseSkillIds = List<Text>{Text("s1")};
    f->bossID = Text("b9");
    return f;
}

inline Ref<FightSoulItem> Soul(int32_t id, int32_t type, int32_t level = 1)
{
    auto s = MakeRef<FightSoulItem>();
    s->id = id;
    s->type = type;
    s->level = level;
    return s;
}

/// One row of a request table: the call (it writes what onFinished received), the request expected, the
/// scripted reply, the answer, and the caches afterwards as the test describes them.
struct RequestRow
{
    const char* op;
    std::function<void(ZevHttpWrapper&, std::string&)> call;
    SentRequest sent;
    std::function<void(ScriptedServer&)> reply;
    std::string answer;
    std::string after;
};

inline void PrintTo(const RequestRow& row, std::ostream* os)
{
    *os << row.op;
}

class DevelopTest : public FacadeTest
{
protected:
    void SetUp() override
    {
        FacadeTest::SetUp();
        auto scripted = std::make_unique<ScriptedServer>();
        server = scripted.get();
        wrapper->SetTransport(std::make_unique<RecordingTransport>(std::move(scripted), &requests));
    }

    ZevWuJiangCache& Cache() { return *FacadeState(*wrapper).wuJCache; }

    /// Runs a row: one request with its flags and fields, nothing answered before the reply, then the answer
    /// and the caches as `describe` shows them.
    void RunRow(const RequestRow& row, const std::function<std::string()>& describe)
    {
        std::string answer = "<none>";
        row.call(*wrapper, answer);
        Frame();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(Last().url, row.sent.url);
        EXPECT_EQ(Last().flags, row.sent.flags);
        EXPECT_EQ(Last().fields, row.sent.fields);
        EXPECT_EQ(answer, "<none>");
        row.reply(*server);
        EXPECT_EQ(answer, row.answer);
        EXPECT_EQ(describe(), row.after);
    }

    /// The last request sent, or an empty one.
    [[nodiscard]] SentRequest Last() const { return requests.empty() ? SentRequest{} : requests.back(); }

    std::vector<SentRequest> requests;
};
} // namespace zev::testing
