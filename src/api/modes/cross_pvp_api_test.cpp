/*
 * Checks the mode requests against the fixture's test server, with tables of cases that run
 * through one loop body each. The first test sends a purchase, answers it with a player record and
 * looks at the gold the callback saw. The second sends requests that are never answered, compares
 * the flags they went out with, and then reads the messages from the server's list of sent
 * requests.
 */
#include "api/api_testing.h"
#include "api/facade_fields.h"
#include "api/modes/city_defence_api.h"
#include "api/modes/cross_pvp_api.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/messages/player_info.h"
#include "protocol/requests/challenge.h"
#include "protocol/requests/melee_pvp.h"

#include <functional>
#include <string>
#include <string_view>

namespace zev::testing
{
namespace
{
class CrossPvpApiTest : public FacadeTest
{
protected:
    void SetUp() override
    {
        FacadeTest::SetUp();
        // This id is what the purchase test expects back in accStr, so it has to be set before a
        // request is built.
        FacadeState(*wrapper).playerInfo->playerId = Text("p5");
    }
};
} // namespace

// The server returns the player's record with a refusal too (its counts are the server's): it is folded
// whatever the status, before the caller hears the reply.
TEST_F(CrossPvpApiTest, APurchaseFoldsThePlayerWhateverItsStatusBeforeTheCallerHears)
{
    using Purchase = void (*)(ZevHttpWrapper&, CrossPvpAnswer<ZevCrossPvpBuyResp>, CrossPvpAction);
    struct Case
    {
        // Both purchases have the same signature, so a plain function pointer can hold either one.
        Purchase send;
        std::string_view name;
        int32_t status;
    };
    // Each purchase runs once with status 0 and once with another status, so a fold that depended
    // on the status would fail in the second row of its pair.
    const Case cases[] = {
        {&ZevCrossPvpBuyCount, Requests::CrossPvpBuyCount.name, 0},
        {&ZevCrossPvpBuyCount, Requests::CrossPvpBuyCount.name, 3},
        {&ZevCrossPvpResetCD, Requests::CrossPvpResetCD.name, 0},
        {&ZevCrossPvpResetCD, Requests::CrossPvpResetCD.name, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.name) + " status " + std::to_string(c.status));
        // Reset for each case, as the case before left 40 here and the fold could not be told
        // apart from no fold.
        FacadeState(*wrapper).playerInfo->gold = 100;
        // Three outcomes stay distinct: -1 means the callback never ran, 100 that it ran before
        // the fold, 40 that it ran after it.
        int32_t goldHeard = -1;
        c.send(
            *wrapper, [&](const Ref<ZevCrossPvpBuyResp>&) { goldHeard = FacadeState(*wrapper).playerInfo->gold; },
            nullptr);
        Frame();
        const auto* sent = server->Request<ServerAccept>(std::string(c.name));
        ASSERT_TRUE(sent);
        EXPECT_EQ(sent->accStr, Text("p5"));
        auto reply = MakeRef<ZevCrossPvpBuyResp>();
        reply->status = c.status;
        reply->playerInfo = MakeRef<ZevPlayerInfo>();
        reply->playerInfo->playerId = Text("p5");
        reply->playerInfo->gold = 40;
        server->Reply(std::string(c.name), reply);
        EXPECT_EQ(goldHeard, 40);
        Frame();
    }
}

// Each mode request whose flags differ from the common case keeps them: the revenge opponent is never replayed and
// the city defence's periodic silver is silent.
TEST_F(CrossPvpApiTest, RequestsOutsideTheCommonCaseKeepTheirFlags)
{
    struct Case
    {
        std::string_view name;
        // The calls take different parameters, so each row wraps its own in a lambda instead of a
        // shared function pointer.
        std::function<void()> send;
        bool showLoading;
        bool retry;
    };
    // The last two columns are showLoading and retry. The select row has both true and stands for
    // the common case that the other two depart from.
    const Case cases[] = {
        {Requests::GetRevengeCrossPvpOpp.name, [&] { ZevGetRevengeCrossPvpOpp(*wrapper, 1234, nullptr, nullptr); },
         true, false},
        {Requests::GuajiSliverRewards.name, [&] { ZevGuajiSliverRewards(*wrapper, true, nullptr, nullptr); }, false,
         false},
        {Requests::SelectCrossPvpOpp.name, [&] { ZevSelectCrossPvpOpp(*wrapper, nullptr, nullptr); }, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.send();
        Frame();
        const auto sent = server->Open(std::string(c.name));
        ASSERT_TRUE(sent);
        EXPECT_EQ(sent->showLoading, c.showLoading);
        EXPECT_EQ(sent->retry, c.retry);
        // Ends the unanswered request before the next case is sent; the callbacks are null, so
        // nothing is heard of it.
        server->Drop(std::string(c.name));
        Frame();
    }
    // The indexes below follow the order of the rows above: 0 is the revenge request, 1 the silver
    // one. The casts are unchecked, so a reordered table needs new indexes, and the count is
    // asserted first because a request sent twice would shift them.
    ASSERT_EQ(server->sent.size(), 3u);
    EXPECT_EQ(static_cast<const ZevCrossRevengeReq*>(server->sent[0]->message.get())->time, 1234);
    EXPECT_TRUE(static_cast<const XiehcengReq*>(server->sent[1]->message.get())->isTrue);
}
} // namespace zev::testing
