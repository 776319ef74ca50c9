/*
 * Checks that conquest replies change the cached player and inventory before the caller's callback
 * runs. Each check sends a request through the facade, runs a frame, lets the test server reply,
 * and then compares the cache with the expected numbers. Cached state lasts through a test's loop,
 * so each pass sets its starting values again.
 */
#include "api/api_testing.h"
#include "api/city/inventory_api.h"
#include "api/facade_fields.h"
#include "api/nationwar/conquer_api.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/requests/nation_war_conquest.h"

#include <functional>
#include <string>

namespace zev::testing
{
namespace
{
// Gives each test a cached player with known id, gold and zl, so that the expected results can be
// worked out by hand.
class ConquerApiTest : public FacadeTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the lines below dereference the wrapper and
        // its player record.
        FacadeTest::SetUp();
        FacadeState(*wrapper).playerInfo->playerId = Text("p5");
        FacadeState(*wrapper).playerInfo->gold = 100;
        FacadeState(*wrapper).playerInfo->zl = 10;
    }
};
} // namespace

// These replies carry no player record: the cached currency moves by what the request paid or claimed, before the
// caller reads it.
TEST_F(ConquerApiTest, RepliesWithoutAPlayerRecordMoveTheCachedCurrencyBeforeTheCallerHears)
{
    // One row per reply: how to send, what the server answers, and the gold and zl expected
    // afterwards from a start of 100 and 10.
    struct Case
    {
        std::string_view name;
        std::function<void(std::function<void()>)> send; // the argument runs when the caller hears the reply
        // Kept apart from send so that the loop can run a frame between the two.
        std::function<void()> reply;
        int32_t gold;
        int32_t zl;
    };
    // The count is 7 even for a refusal, so the refused row fails if the fold ignores the success
    // flag.
    auto award = [](bool success)
    {
        auto r = MakeRef<ZevRespStateGetAward>();
        r->success = success;
        r->getAwardCount = 7;
        return r;
    };
    // Buying for 30 gives 100 - 30 = 70 gold, a granted award gives 10 + 7 = 17 zl, and a refusal
    // changes neither.
    const Case cases[] = {
        {Requests::BuyFightTimes.name,
         [&](std::function<void()> heard)
         {
             ZevBuyConquerFightTimes(
                 *wrapper, 30, [heard](const Ref<ZevZlzyFightLimit>&) { heard(); }, nullptr);
         },
         [&] { server->Reply(std::string(Requests::BuyFightTimes.name), MakeRef<ZevZlzyFightLimit>()); }, 70, 10},
        {Requests::ReqGetStateAward.name,
         [&](std::function<void()> heard)
         {
             ZevGetStateAward(
                 *wrapper, 3, true, [heard](const Ref<ZevRespStateGetAward>&) { heard(); }, nullptr);
         },
         [&] { server->Reply(std::string(Requests::ReqGetStateAward.name), award(true)); }, 100, 17},
        {"reqGetStateAward refused",
         [&](std::function<void()> heard)
         {
             ZevGetStateAward(
                 *wrapper, 3, false, [heard](const Ref<ZevRespStateGetAward>&) { heard(); }, nullptr);
         },
         [&] { server->Reply(std::string(Requests::ReqGetStateAward.name), award(false)); }, 100, 10},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Rows share one cached player; without this reset the second row would start from 70
        // gold.
        FacadeState(*wrapper).playerInfo->gold = 100;
        FacadeState(*wrapper).playerInfo->zl = 10;
        // No row expects -1, so a callback that never runs fails the comparison.
        int32_t goldHeard = -1;
        int32_t zlHeard = -1;
        c.send(
            [&]
            {
                // Read inside the callback, which is what proves that the fold came first.
                goldHeard = FacadeState(*wrapper).playerInfo->gold;
                zlHeard = FacadeState(*wrapper).playerInfo->zl;
            });
        Frame();
        c.reply();
        EXPECT_EQ(goldHeard, c.gold);
        EXPECT_EQ(zlHeard, c.zl);
        // Checked again after the reply, to catch a change made once the caller has been told.
        EXPECT_EQ(FacadeState(*wrapper).playerInfo->gold, c.gold);
        EXPECT_EQ(FacadeState(*wrapper).playerInfo->zl, c.zl);
        Frame();
    }
}

TEST_F(ConquerApiTest, ASpeedUpFoldsThePlayerOnlyWhenItCostGoldAndAlwaysTheSpentItem)
{
    // A free speed-up and one that cost 20 gold; both replies carry the same player record, so
    // only the gold field decides whether it is folded.
    for (const int32_t gold : {0, 20})
    {
        SCOPED_TRACE(gold);
        FacadeState(*wrapper).playerInfo->gold = 100;
        auto mat = MakeRef<ZevSpendMat>();
        mat->name = Text("speed_token");
        mat->hours = 2;
        bool heard = false;
        ZevZlzyLingDiSpeed(
            *wrapper, mat->hours, mat, [&](const Ref<ZevRespUpToSilverLookFor>&) { heard = true; }, nullptr);
        Frame();
        const auto* sent = server->Request<ZevReqUpToSilverLookFor>(std::string(Requests::ZlzyLingDiSpeed.name));
        // Stops the test here if nothing was sent, since the next lines dereference the request.
        ASSERT_TRUE(sent);
        EXPECT_EQ(sent->hour, 2);
        EXPECT_EQ(sent->spendMat, mat);

        auto reply = MakeRef<ZevRespUpToSilverLookFor>();
        reply->gold = gold;
        reply->silverLookFor = MakeRef<ZevSilverLookFor>();
        reply->silverLookFor->playerInfo = MakeRef<ZevPlayerInfo>();
        reply->silverLookFor->playerInfo->playerId = Text("p5");
        // Differs from the cached 100, so it shows whether the record was folded.
        reply->silverLookFor->playerInfo->gold = 80;
        reply->item = MakeRef<ZevPackageItemInfo>();
        reply->item->itemId = Text("speed_token");
        // Gives 4 on the first pass and 24 on the second, so a count left over from the first pass
        // cannot satisfy the second.
        reply->item->count = 4 + gold;
        server->Reply(std::string(Requests::ZlzyLingDiSpeed.name), reply);
        EXPECT_TRUE(heard);
        EXPECT_EQ(FacadeState(*wrapper).playerInfo->gold, gold > 0 ? 80 : 100);
        EXPECT_EQ(ZevGetPackageItemNum(*wrapper, Text("speed_token")), 4 + gold);
        Frame();
    }
}
} // namespace zev::testing
