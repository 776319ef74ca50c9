#include "api/api_testing.h"
#include "api/city/inventory_api.h"
#include "api/events/events_api.h"
#include "api/facade_fields.h"
#include "api/modes/fight_reward_api.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/signin.h"
#include "protocol/messages/zone.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zev::testing
{
namespace
{
// Adds two helpers to FacadeTest, from which the tests take the wrapper under test, the server
// holding its requests, and Frame.
class EventsApiTest : public FacadeTest
{
protected:
    // Gives the message of the open request under this url, as T. The cast is unchecked, so T must
    // be the type that call really sends. The result refers into the message without copying it,
    // so the tests read it before they reply to that request.
    template <class T> const T& Sent(const std::string& url)
    {
        auto s = server->Open(url);
        EXPECT_TRUE(s) << url;
        // EXPECT does not leave the function, so a missing request still needs something to
        // return. A static object outlives the call, where a reference to a local would dangle; it
        // also means T must be default constructible.
        static const T none{};
        return s ? *std::static_pointer_cast<const T>(s->message) : none;
    }
    // A player carrying just a gold amount. Tests give different amounts, so the gold later found
    // in the facade's player can be traced to one reply.
    static Ref<ZevPlayerInfo> Player(int32_t gold)
    {
        auto p = MakeRef<ZevPlayerInfo>();
        p->gold = gold;
        return p;
    }
};

// Checks the outgoing side only: no row gets a reply, and the callbacks are null throughout, so
// this also shows that a request can be sent without them.
TEST_F(EventsApiTest, EveryRequestGoesOutUnderItsNameWithItsRetryFlagAndTheBusyIndicator)
{
    // One row per request, with the url, the expected retry flag and the call that sends it. The
    // four roulette requests are the ones sent without retry. GetFightReward belongs to the fight
    // reward header but is checked here with the rest. A new request needs its own row, as nothing
    // else here would notice its absence.
    const struct
    {
        const char* url;
        bool retry;
        std::function<void(ZevHttpWrapper&)> call;
    } rows[] = {
        {"LoadLookForGift", true, [](ZevHttpWrapper& w) { ZevRefreshLookForGift(w, nullptr, nullptr); }},
        {"GetLookForGift", true, [](ZevHttpWrapper& w) { ZevGetLookForGift(w, 1, nullptr, nullptr); }},
        {"LoadHuntSoulGift", true, [](ZevHttpWrapper& w) { ZevRefreshHuntSoulGift(w, nullptr, nullptr); }},
        {"GetHuntSoulGift", true, [](ZevHttpWrapper& w) { ZevGetHuntSoulGift(w, 1, nullptr, nullptr); }},
        {"hanHuaInit", true, [](ZevHttpWrapper& w) { ZevRefreshCallOutGift(w, nullptr, nullptr); }},
        {"hanHuarewards", true, [](ZevHttpWrapper& w) { ZevGetCallOutGift(w, 3, nullptr, nullptr); }},
        {"GetOnlineGift", true, [](ZevHttpWrapper& w) { ZevGetOnlineGift(w, nullptr, nullptr); }},
        {"GetCreateRoleGift", true, [](ZevHttpWrapper& w) { GetCreateRoleGift(w, nullptr, nullptr); }},
        {"RefreshCaiShen", true, [](ZevHttpWrapper& w) { ZevRefreshCaiShen(w, nullptr, nullptr); }},
        {"RewardCaiShen", true, [](ZevHttpWrapper& w) { ZevRewardCaiShen(w, nullptr, nullptr); }},
        {"RefreshJuBaoPen", true, [](ZevHttpWrapper& w) { ZevRefreshJuBaoPen(w, nullptr, nullptr); }},
        {"RewardJuBaoPen", true, [](ZevHttpWrapper& w) { ZevRewardJuBaoPen(w, nullptr, nullptr); }},
        {"GetFightReward", true, [](ZevHttpWrapper& w) { ZevGetFightReward(w, 1000, nullptr, nullptr); }},
        {"InitRoulette", false, [](ZevHttpWrapper& w) { ZevInitRoulette(w, nullptr, nullptr); }},
        {"RefreshRoulette", false, [](ZevHttpWrapper& w) { ZevRefreshRoulette(w, nullptr, nullptr); }},
        {"StartRoulette", false, [](ZevHttpWrapper& w) { ZevStartRoulette(w, true, nullptr, nullptr); }},
        {"RewardRoulette", false, [](ZevHttpWrapper& w) { ZevRewardRoulette(w, 10, nullptr, nullptr); }},
        {"InitDice", true, [](ZevHttpWrapper& w) { ZevInitBigMillionaire(w, nullptr); }},
        {"RewardDiceLap", true, [](ZevHttpWrapper& w) { ZevBoxRewardBigMillionaire(w, 2, nullptr); }},
        {"StartDice", true, [](ZevHttpWrapper& w) { ZevstartThrowBigMillionaire(w, nullptr); }},
        {"StartTenDices", true, [](ZevHttpWrapper& w) { ZevStartThrowTenBigMillionaire(w, nullptr); }},
        {"GetFreePower", true, [](ZevHttpWrapper& w) { ZevGetFreePower(w, 1, Text("g"), 3, nullptr, nullptr); }},
        {"RewardGiftCode", true, [](ZevHttpWrapper& w) { ZevRewardGiftCode(w, Text("c"), nullptr, nullptr); }},
    };
    for (const auto& row : rows)
    {
        row.call(*wrapper);
        auto sent = server->Open(row.url);
        // ASSERT because sent is dereferenced next; a missing request therefore ends the whole
        // test, and the rows after it are not tried.
        ASSERT_TRUE(sent) << row.url;
        EXPECT_EQ(sent->retry, row.retry) << row.url;
        EXPECT_TRUE(sent->showLoading) << row.url;
        // The request is taken away unanswered and a frame is run before the next row, so that
        // rows do not build on each other's open requests.
        server->Drop(row.url);
        Frame();
    }
}

TEST_F(EventsApiTest, ActivityClaimsSendTheCachedActivityAndMergeTheGift)
{
    // The two activities get different ids, 41 here and 42 for the hunt-soul state, so a claim
    // that read the wrong cached state would send the wrong number.
    auto lookFor = MakeRef<ZevLookForGiftResp>();
    lookFor->activityID = 41;
    auto entry = MakeRef<ZevHuoDongGift>();
    entry->id = 2;
    entry->ReceivedStatus = 1;
    lookFor->huoDongGifts.Add(entry);
    FacadeState(*wrapper).payCache->lookForGiftResp = lookFor;
    auto hunt = MakeRef<ZevHuntSoulGiftResp>();
    hunt->activityID = 42;
    FacadeState(*wrapper).payCache->huntSoulGiftResp = hunt;

    // Starts as true so that the false seen after the reply can only have come from the callback.
    bool ok = true;
    ZevGetLookForGift(*wrapper, 2, [&](bool s) { ok = s; }, nullptr);
    const auto& req = Sent<ZevGetHuoDongGiftReq>("GetLookForGift");
    EXPECT_EQ(req.activityID, 41);
    EXPECT_EQ(req.giftID, 2);
    auto reply = MakeRef<ZevGetHuoDongGiftResp>();
    reply->success = false; // a refused claim still folds what it carries
    reply->gift = MakeRef<ZevHuoDongGift>();
    reply->gift->id = 2;
    reply->gift->ReceivedStatus = 2;
    reply->playerInfo = Player(12);
    server->Reply<ZevGetHuoDongGiftResp>("GetLookForGift", reply);
    EXPECT_FALSE(ok);
    // The entry was put into the list before the claim and is still held here. Its status going
    // from 1 to 2 shows that the gift with id 2 was updated in place, not swapped for the reply's
    // object.
    EXPECT_EQ(entry->ReceivedStatus, 2);
    EXPECT_EQ(FacadeState(*wrapper).playerInfo->gold, 12);

    ZevGetHuntSoulGift(*wrapper, 6, nullptr, nullptr);
    EXPECT_EQ(Sent<ZevGetHuoDongGiftReq>("GetHuntSoulGift").activityID, 42);
}

TEST_F(EventsApiTest, RefreshesCopyIntoTheCachedStateAndPassIt)
{
    auto cached = MakeRef<ZevLookForGiftResp>();
    FacadeState(*wrapper).payCache->lookForGiftResp = cached;
    Ref<ZevLookForGiftResp> got;
    ZevRefreshLookForGift(*wrapper, [&](const Ref<ZevLookForGiftResp>& s) { got = s; }, nullptr);
    auto reply = MakeRef<ZevLookForGiftResp>();
    reply->timesup = true;
    server->Reply<ZevLookForGiftResp>("LoadLookForGift", reply);
    // The callback gets the object that was cached before the request, not the reply; timesup was
    // set on the reply alone, so it reached the cached state by copying.
    EXPECT_EQ(got, cached);
    EXPECT_TRUE(cached->timesup);
}

TEST_F(EventsApiTest, TheRouletteStartAndRefreshHandTheCallerTheCachedState)
{
    // The roulette state already exists in the fixture, so the test holds on to that object
    // instead of seeding one.
    const Ref<ZevRouletteResp> cached = FacadeState(*wrapper).rouletteCache->resp;
    Ref<ZevStartRouletteResp> started;
    // False asks for the ten-spin draw, and the sent isOne has to carry it through.
    ZevStartRoulette(*wrapper, false, [&](const Ref<ZevStartRouletteResp>& r) { started = r; }, nullptr);
    EXPECT_FALSE(Sent<ZevStartRouletteReq>("StartRoulette").isOne);
    auto reply = MakeRef<ZevStartRouletteResp>();
    reply->resp = MakeRef<ZevRouletteResp>();
    reply->resp->rouletteCount = 10;
    server->Reply<ZevStartRouletteResp>("StartRoulette", reply);
    ASSERT_TRUE(started);
    // The reply arrived with a resp of its own. By the time the callback has it, that member is
    // the cached state, which has taken over the count of 10.
    EXPECT_EQ(started->resp, cached);
    EXPECT_EQ(cached->rouletteCount, 10);

    // The same exchange for the refresh, with refreshCount as the marker, so both replies end up
    // pointing at one shared state.
    Ref<ZevRouletteRefreshResp> refreshed;
    ZevRefreshRoulette(*wrapper, [&](const Ref<ZevRouletteRefreshResp>& r) { refreshed = r; }, nullptr);
    auto refresh = MakeRef<ZevRouletteRefreshResp>();
    refresh->resp = MakeRef<ZevRouletteResp>();
    refresh->resp->refreshCount = 4;
    server->Reply<ZevRouletteRefreshResp>("RefreshRoulette", refresh);
    ASSERT_TRUE(refreshed);
    EXPECT_EQ(refreshed->resp, cached);
    EXPECT_EQ(cached->refreshCount, 4);
}

TEST_F(EventsApiTest, ARouletteBoxRewardChangesOnlyTheBoxOfItsCount)
{
    const Ref<ZevRouletteResp> cached = FacadeState(*wrapper).rouletteCache->resp;
    auto box = MakeRef<ZevBoxRewardItem>();
    box->needCount = 10;
    box->status = 1;
    cached->rewards.Add(box);
    // Pairs of the count asked for and the status the cached box should then have. The unmatched
    // count 30 goes first, while the box of 10 still has status 1: the reply's 2 must not reach
    // it. The second pass matches, and the status becomes 2.
    for (const auto& [needCount, status] : std::vector<std::pair<int32_t, int32_t>>{{30, 1}, {10, 2}})
    {
        ZevRewardRoulette(*wrapper, needCount, nullptr, nullptr);
        EXPECT_EQ(Sent<ZevRewardRouletteReq>("RewardRoulette").rouletteCount, needCount);
        auto reply = MakeRef<ZevRewardRouletteResp>();
        reply->item = MakeRef<ZevBoxRewardItem>();
        reply->item->needCount = needCount;
        reply->item->status = 2;
        server->Reply<ZevRewardRouletteResp>("RewardRoulette", reply);
        EXPECT_EQ(box->status, status) << needCount;
        // Still one box after either pass, so a reply for an unknown count is not appended to the
        // list.
        EXPECT_EQ(cached->rewards.Count(), 1u);
    }
}

TEST_F(EventsApiTest, ADiceThrowLeavesTheDiceCacheWhileItsInitAndLapRewardChangeIt)
{
    const Ref<ZevDiceResp> cached = FacadeState(*wrapper).bigMillionaireCache->resp;
    // A starting position that differs from the throw's 9 and the init's 7, so each later check
    // shows which reply, if any, wrote to the cache.
    cached->pos = 3;
    Ref<ZevStartDiceResp> thrown;
    ZevstartThrowBigMillionaire(*wrapper, [&](const Ref<ZevStartDiceResp>& r) { thrown = r; });
    auto reply = MakeRef<ZevStartDiceResp>();
    reply->resp = MakeRef<ZevDiceResp>();
    reply->resp->pos = 9;
    reply->steps = 6;
    reply->playerInfo = Player(5);
    server->Reply<ZevStartDiceResp>("StartDice", reply);
    // The throw passes on the reply itself, and its new position stays out of the cache, which
    // keeps 3. The player it carries is folded all the same.
    EXPECT_EQ(thrown, reply);
    EXPECT_EQ(cached->pos, 3);
    EXPECT_EQ(FacadeState(*wrapper).playerInfo->gold, 5);

    ZevInitBigMillionaire(*wrapper, nullptr);
    auto init = MakeRef<ZevDiceResp>();
    init->pos = 7;
    server->Reply<ZevDiceResp>("InitDice", init);
    // The same cached object now reads 7, so holders of the dice state see the init without
    // fetching it again.
    EXPECT_EQ(cached->pos, 7);

    ZevBoxRewardBigMillionaire(*wrapper, 1, nullptr);
    auto lap = MakeRef<ZevRewardDiceResp>();
    lap->item = MakeRef<ZevBoxRewardItem>();
    lap->item->status = 2;
    server->Reply<ZevRewardDiceResp>("RewardDiceLap", lap);
    // The reply calls the reward item, while the cached state keeps it as lapRewardItem; the
    // ASSERT guards the dereference that follows.
    ASSERT_TRUE(cached->lapRewardItem);
    EXPECT_EQ(cached->lapRewardItem->status, 2);
}

TEST_F(EventsApiTest, TheCallOutGiftFromChatFoldsAtOnceAndQueuesTheRefresh)
{
    // The chat message plays the part of a reply here: it carries a player and items that must be
    // folded with no server answer involved.
    auto chat = MakeRef<ZevChatInfo>();
    chat->status = 2;
    chat->playerInfo = Player(99);
    auto item = MakeRef<ZevPackageItemInfo>();
    item->itemId = Text("item_horn");
    item->count = 4;
    chat->packageItems.Add(item);
    bool finished = false;
    ZevGetCallOutGift(*wrapper, chat, [&] { finished = true; });
    // Checked before the server has replied to anything, so onFinished does not wait for the
    // refresh.
    EXPECT_TRUE(finished);
    EXPECT_EQ(FacadeState(*wrapper).playerInfo->gold, 99);
    EXPECT_EQ(ZevGetPackageItemNum(*wrapper, Text("item_horn")), 4);
    // The refresh is already open at this point and asks for gift 0, although the caller named no
    // gift.
    EXPECT_EQ(Sent<CallOutGiftRewardsReq>("hanHuaInit").giftId, 0);
    auto state = MakeRef<ZevCallOutGiftResp>();
    state->timesup = true;
    state->status = 1;
    server->Reply<ZevCallOutGiftResp>("hanHuaInit", state);
    ASSERT_TRUE(FacadeState(*wrapper).payCache->callOutGiftResp);
    // The status is the 1 from the refresh reply, not the 2 that the chat message carried.
    EXPECT_EQ(FacadeState(*wrapper).payCache->callOutGiftResp->status, 1);

    // The claim by id builds on the state stored just above: its reply moves the cached status
    // from 1 to 2, and the callback gets the reply itself.
    Ref<ZevRewardCallOutGiftResp> rewarded;
    ZevGetCallOutGift(*wrapper, 8, [&](const Ref<ZevRewardCallOutGiftResp>& r) { rewarded = r; }, nullptr);
    EXPECT_EQ(Sent<CallOutGiftRewardsReq>("hanHuarewards").giftId, 8);
    auto reward = MakeRef<ZevRewardCallOutGiftResp>();
    reward->status = 2;
    server->Reply<ZevRewardCallOutGiftResp>("hanHuarewards", reward);
    EXPECT_EQ(rewarded, reward);
    EXPECT_EQ(FacadeState(*wrapper).payCache->callOutGiftResp->status, 2);
}

TEST_F(EventsApiTest, ARefusedGiftCodeStillFoldsItsReplyAndPassesItsStatus)
{
    Ref<ZevGiftCodeResp> got;
    ZevRewardGiftCode(*wrapper, Text("ABC-123"), [&](const Ref<ZevGiftCodeResp>& r) { got = r; }, nullptr);
    EXPECT_EQ(Sent<ZevGiftCodeReq>("RewardGiftCode").code.str(), "ABC-123");
    auto reply = MakeRef<ZevGiftCodeResp>();
    // Any status but 0 means a refused code. The callback still runs with that status, and the
    // gold of 31 still reaches the player.
    reply->status = 2;
    reply->playerInfo = Player(31);
    server->Reply<ZevGiftCodeResp>("RewardGiftCode", reply);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->status, 2);
    EXPECT_EQ(FacadeState(*wrapper).playerInfo->gold, 31);
}

TEST_F(EventsApiTest, TheRoleCreationGiftSendsTheOwnIdAndItsStateBecomesTheCachedOne)
{
    FacadeState(*wrapper).playerInfo->playerId = Text("p_17");
    // Nothing is cached yet, which is the case where the answer has to be false rather than a read
    // through an empty Ref.
    ASSERT_FALSE(FacadeState(*wrapper).payCache->createRoleRewardResp);
    EXPECT_FALSE(ZevCreateRoleGift(*wrapper));
    GetCreateRoleGift(*wrapper, nullptr, nullptr);
    EXPECT_EQ(Sent<ServerAccept>("GetCreateRoleGift").accStr.str(), "p_17");
    auto reply = MakeRef<GetCreateRoleRewardResp>();
    reply->resp = MakeRef<CreateRoleRewardResp>();
    reply->resp->allRecieved = true;
    server->Reply<GetCreateRoleRewardResp>("GetCreateRoleGift", reply);
    // The one-argument overload reads the cache, while the three-argument one sends the request.
    // With no earlier state to copy into, the reply's own resp becomes the cached object, unlike
    // the refresh of an already cached state.
    EXPECT_EQ(GetCreateRoleGift(*wrapper), reply->resp);
    EXPECT_TRUE(ZevCreateRoleGift(*wrapper));
}

TEST_F(EventsApiTest, FreePowerAndOnlineGiftRepliesBecomeTheCachedStates)
{
    auto cached = MakeRef<ZevFreePowerResp>();
    // Seeds a state so that the later comparison can show it was kept and filled from the reply's
    // nested freePowerResp, not replaced.
    FacadeFields(*wrapper).freePowerInit = cached;
    ZevGetFreePower(*wrapper, 2, Text("wujiang_zhaoyun"), 5, nullptr, nullptr);
    const auto& req = Sent<ZevGetFreePowerReq>("GetFreePower");
    EXPECT_EQ(req.id, 2);
    EXPECT_EQ(req.wuJiangName.str(), "wujiang_zhaoyun");
    EXPECT_EQ(req.clickCount, 5);
    auto reply = MakeRef<ZevGetFreePowerResp>();
    reply->freePowerResp = MakeRef<ZevFreePowerResp>();
    reply->freePowerResp->timesup = true;
    server->Reply<ZevGetFreePowerResp>("GetFreePower", reply);
    EXPECT_EQ(ZevFreePowerInit(*wrapper), cached);
    EXPECT_TRUE(cached->timesup);

    Ref<ZevOnlineGiftResp> online;
    ZevGetOnlineGift(*wrapper, [&](const Ref<ZevOnlineGiftResp>& s) { online = s; }, nullptr);
    auto onlineReply = MakeRef<ZevGetOnlineGiftResp>();
    onlineReply->resp = MakeRef<ZevOnlineGiftResp>();
    onlineReply->resp->nextTime = 600;
    server->Reply<ZevGetOnlineGiftResp>("GetOnlineGift", onlineReply);
    ASSERT_TRUE(online);
    // The callback's state and the one the cache getter returns are the same object, taken from
    // the resp nested in the reply.
    EXPECT_EQ(online, ZevGetOnlineGift(*wrapper));
    EXPECT_EQ(online->nextTime, 600);
}

TEST_F(EventsApiTest, LookForGiftsSortClaimableThenOpenThenReceivedByIdInPlace)
{
    auto state = MakeRef<ZevLookForGiftResp>();
    // Pairs of status and id, shuffled. Status 1 sorts first, then 0, then 2, then anything else,
    // with the lower id first within a status: 3 and 9, then 4, then 1, then 0. The entry with
    // status 7 has the lowest id yet ends last, so status outweighs id.
    for (const auto& [status, id] : std::vector<std::pair<int32_t, int32_t>>{{2, 1}, {0, 4}, {1, 9}, {7, 0}, {1, 3}})
    {
        auto g = MakeRef<ZevHuoDongGift>();
        g->ReceivedStatus = status;
        g->id = id;
        state->huoDongGifts.Add(g);
    }
    FacadeState(*wrapper).payCache->lookForGiftResp = state;
    const auto sorted = ZevGetLookForGiftItems(*wrapper);
    // The returned list is the cached one and not a sorted copy, so asking for the items also
    // reorders what other holders of that list see.
    EXPECT_TRUE(sorted.SameAs(state->huoDongGifts));
    std::vector<int32_t> ids;
    for (const auto& g : sorted)
        ids.push_back(g->id);
    EXPECT_EQ(ids, (std::vector<int32_t>{3, 9, 4, 1, 0}));
    ASSERT_TRUE(ZevGetLookForGiftItem(*wrapper, 4));
    EXPECT_EQ(ZevGetLookForGiftItem(*wrapper, 4)->ReceivedStatus, 0);
    // An id that is not in the list gives an empty Ref, which callers must check before use.
    EXPECT_FALSE(ZevGetLookForGiftItem(*wrapper, 5));
}
} // namespace
} // namespace zev::testing
