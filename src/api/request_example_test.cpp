// The contributing guide quotes the blocks between the "quote:" lines of this file; `doc_quotes` holds them equal.

#include "api/answer.h"
#include "api/api_testing.h"
#include "api/facade_fields.h"
#include "api/fold_steps.h"
#include "api/zev_http_wrapper.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/main_data.h"
#include "protocol/request_descriptor.h"

#include <functional>
#include <optional>
#include <utility>

namespace zev
{
// quote: descriptor
namespace Requests
{
// Only retry is changed; the first test below checks that showLoading keeps its default of true.
ZEV_REQUEST(SellSample, "sellSample", ZevPackageSellItem, ZevPackageResp, .retry = false);
} // namespace Requests
// end quote

namespace
{
// quote: operation
void ZevSellSample(ZevHttpWrapper& facade, const Text& itemId, int32_t count, std::function<void(bool)> onFinished,
                   std::function<void()> onError)
{
    auto req = MakeRef<ZevPackageSellItem>();
    req->itemId = itemId;
    req->sellCount = count;
    // The first lambda writes the reply into the facade's state, the second tells the caller. A
    // null reply is answered as false, the same as a reply whose success is false.
    std::function<void(const Ref<ZevPackageResp>&)> handler = FoldWhileAlive<ZevPackageResp>(
        facade,
        [](ZevHttpWrapper& w, const Ref<ZevPackageResp>& reply)
        {
            FoldItems(FacadeState(w), reply->items);
            FoldPlayer(FacadeState(w), reply->playerInfo);
        },
        [onFinished = std::move(onFinished)](const Ref<ZevPackageResp>& reply)
        { api::Answer(onFinished, reply && reply->success); });
    facade.ZevHttpRequest(Requests::SellSample, std::move(req), std::move(handler), std::move(onError));
}
// end quote
} // namespace

namespace testing
{
namespace
{
class RequestExampleTest : public FacadeTest
{
protected:
    Ref<ZevPackageItemInfo> Stack(const char* id, int32_t count)
    {
        auto item = MakeRef<ZevPackageItemInfo>();
        item->itemId = Text(id);
        item->count = count;
        return item;
    }
    // Gives the count of the first stack with this id. An absent item reads as 0, so it can't be
    // told apart from a stack of count 0.
    [[nodiscard]] int32_t Held(const char* id) const
    {
        for (const auto& item : FacadeState(*wrapper).wuJCache->packageItems)
            if (item && item->itemId.str() == id)
                return item->count;
        return 0;
    }
};
} // namespace

TEST_F(RequestExampleTest, SendsTheRecordUnderTheDescriptorAndFoldsTheReply)
{
    // The cache starts at 5 and 3 are sold, so the first reply carries 2. The second case runs on
    // what the first left: its reply carries 5 with success false, and the count going from 2 back
    // to 5 shows that a refused reply's items are folded too.
    FacadeState(*wrapper).wuJCache->packageItems.Add(Stack("item_a", 5));
    struct Case
    {
        const char* name;
        bool success;
        int32_t left; // the stack the reply carries
        std::optional<bool> answer;
    };
    for (const Case& c : {Case{"sold", true, 2, true}, Case{"refused", false, 5, false}})
    {
        SCOPED_TRACE(c.name);
        // The optional keeps "not answered" apart from "answered false", which a plain bool would
        // mix up in the refused case.
        std::optional<bool> answer;
        ZevSellSample(*wrapper, Text("item_a"), 3, [&](bool ok) { answer = ok; }, nullptr);
        Frame();
        const auto sent = server->Open("sellSample");
        ASSERT_TRUE(sent);
        EXPECT_FALSE(sent->retry);
        EXPECT_TRUE(sent->showLoading);
        const auto* req = server->Request<ZevPackageSellItem>("sellSample");
        ASSERT_TRUE(req);
        EXPECT_EQ(req->itemId.str(), "item_a");
        EXPECT_EQ(req->sellCount, 3);
        auto reply = MakeRef<ZevPackageResp>();
        reply->success = c.success;
        reply->items.Add(Stack("item_a", c.left));
        server->Reply<ZevPackageResp>("sellSample", reply);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(Held("item_a"), c.left);
    }
}

// A failure must not look like a refusal: the error callback runs, and the answer stays nullopt
// instead of becoming false, so a caller can tell "the server said no" from "no usable reply
// came".
TEST_F(RequestExampleTest, AFailedRequestEndsInTheErrorPathNotTheAnswer)
{
    bool failed = false;
    std::optional<bool> answer;
    ZevSellSample(*wrapper, Text("item_a"), 1, [&](bool ok) { answer = ok; }, [&] { failed = true; });
    Frame();
    server->Fail("sellSample", "942");
    EXPECT_TRUE(failed);
    EXPECT_EQ(answer, std::nullopt);
}
} // namespace testing
} // namespace zev
