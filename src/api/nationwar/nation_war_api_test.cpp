/*
 * Drives the nation-war calls against a scripted server instead of a real one. A call queues its
 * request, a frame sends it, the case inspects the sent message and its flags, and then a scripted
 * reply or failure runs the caller's callbacks. What a reply folded is read back from the facade's
 * player record and general cache, which the cases of one test share, so their order can matter.
 * The tests cover the refresh guard, the map's reward folds, the task rewards, the task inits and
 * the list of held fight boxes.
 */
#include "api/api_testing.h"
#include "api/facade_fields.h"
#include "api/generals/generals_api.h"
#include "api/nationwar/nation_war_api.h"
#include "gamedata/state/zev_wu_jiang_cache.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/nation_war_map.h"
#include "protocol/messages/nation_war_task.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/shared_records.h"

namespace zev::testing
{
namespace
{
// The count may be 0, which the strike case uses to have the cache drop the stack.
Ref<ZevPackageItemInfo> NationWarStack(const char* id, int32_t count)
{
    auto item = MakeRef<ZevPackageItemInfo>();
    item->itemId = Text(id);
    item->count = count;
    return item;
}

// The cast is unchecked, so T must be the request type that the call under test really sends under
// that name. The reference is good only while the sent message is held.
template <class T> const T& Message(const ScriptedServer::Sent& sent)
{
    return *static_cast<const T*>(sent.message.get());
}

class NationWarApiTest : public FacadeTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the next line writes into the wrapper's
        // player record. The id p7 is the one the daily task init is later expected to send.
        FacadeTest::SetUp();
        FacadeState(*wrapper).playerInfo->playerId = Text("p7");
    }
    // A stack that is not in the cache gives -1, which keeps it apart from a stack held at 0.
    [[nodiscard]] int32_t Held(const char* id) const
    {
        const auto item = FacadeState(*wrapper).wuJCache->ZevFindPackageItem(Text(id));
        return item ? item->count : -1;
    }
};
} // namespace

// Each case starts one refresh, tries a second while the first is open, fails the first and then
// tries a third. The count of sent requests shows which calls the guard let through.
TEST_F(NationWarApiTest, TheRefreshGuardLetsOneRequestOutUntilTheCallerReleasesIt)
{
    // Each case: what ends the first refresh, and whether the guard is free for the next call afterwards.
    struct Case
    {
        const char* name;
        const char* error;    // null: the reply comes
        bool callerClears;    // the map window clears the guard in its error callback
        bool expectError;     // the caller's error callback ran
        bool freeAfterwards;  // a second refresh goes out
    };
    const Case cases[] = {
        {"an error whose caller clears the guard", "930", true, true, true},
        {"an error whose caller keeps the guard", "930", false, true, false},
        {"a silent 942 reaches the caller, which clears the guard", "942", true, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The server is shared by all cases, so its list is emptied to let the counts below start
        // from zero.
        server->sent.clear();
        // A new record for each case starts with the guard clear, whatever the case before left
        // set on its own city.
        auto city = MakeRef<CountryWarCity>();
        city->cityId = 12;
        int errors = 0;
        int answers = 0;
        // The lambda captures the city and the counters by reference, so the callbacks must run
        // before the loop body ends. Each case closes the requests it opened within the body.
        auto refresh = [&]
        {
            SyncRefreshCountryWarCity(
                *wrapper, city, [&](const Ref<CountryWarCity>&) { ++answers; },
                [&]
                {
                    ++errors;
                    if (c.callerClears)
                        city->InRefresh = false;
                });
        };
        refresh();
        refresh(); // before the reply: dropped without a callback
        Frame();
        ASSERT_EQ(server->Count("CountryWarRefreshCity"), 1);
        auto sent = server->Open("CountryWarRefreshCity");
        // Both flags are off because a silent refresh shows no busy indicator and is not replayed.
        EXPECT_FALSE(sent->showLoading);
        EXPECT_FALSE(sent->retry);
        EXPECT_EQ(Message<CountryWarRefreshCityReq>(*sent).cityId, 12);
        // The guard must still be set while the request is open; the dropped second call depended
        // on it.
        EXPECT_TRUE(city->InRefresh);
        // The failure runs the error callback at once, and that is the moment when a case may
        // release the guard.
        server->Fail("CountryWarRefreshCity", c.error);
        EXPECT_EQ(errors, c.expectError ? 1 : 0);
        EXPECT_EQ(answers, 0);
        refresh();
        Frame();
        // With the guard released the third call goes out and the count rises from 1 to 2. In the
        // case that keeps it, InRefresh is still true, so the call is dropped and the count stays
        // 1.
        EXPECT_EQ(server->Count("CountryWarRefreshCity"), c.freeAfterwards ? 2 : 1);
        if (c.freeAfterwards)
        {
            server->Reply("CountryWarRefreshCity", MakeRef<CountryWarCity>());
            EXPECT_EQ(answers, 1);
        }
    }
}

TEST_F(NationWarApiTest, AFormationRefreshSendsTheTeamsNameAndPassesTheReplyOnWithTheGuardStillSet)
{
    auto team = MakeRef<CountryWarFormation>();
    team->formation = MakeRef<ZevFormation>();
    team->formation->name = Text("war1");
    Ref<CountryWarFormation> answered;
    // No error callback is given, since this test only takes the reply path.
    SyncRefreshCountryWarFormation(
        *wrapper, team, [&](const Ref<CountryWarFormation>& r) { answered = r; }, nullptr);
    Frame();
    auto sent = server->Open("CountryWarRefreshFormation");
    ASSERT_TRUE(sent);
    // The name sent is that of the nested formation record, so the team needs one before it can be
    // refreshed.
    EXPECT_EQ(Message<CountryWarRefreshFormationReq>(*sent).formationName, Text("war1"));
    auto reply = MakeRef<CountryWarFormation>();
    server->Reply("CountryWarRefreshFormation", reply);
    EXPECT_EQ(answered, reply);
    EXPECT_TRUE(team->InRefresh); // the caller's copy of the reply clears it, not the facade
}

// Each case makes one call, answers it and reads the token count from inside the callback. A fold
// that ran after the callback would show the old count there.
TEST_F(NationWarApiTest, BattleEndsStrikesAndTheFightBoxFoldTheirRewardsBeforeTheCallback)
{
    // Starting from 4 makes each expected result (6, 9, gone, 2) differ from what was held before
    // its case.
    FacadeState(*wrapper).wuJCache->ZevUpdatePackageItem(NationWarStack("token", 4));
    struct Case
    {
        const char* url;
        // The argument is run from inside the call's own callback, which gives calls with
        // different reply types one common shape for the loop.
        std::function<void(std::function<void()>)> call;
        std::function<void()> reply;
        int32_t tokenAfter;
    };
    // A battle end, a person event's end and the battle result inside a strike's reply all use
    // this one record, so one builder serves three cases.
    auto endReply = [](int32_t count)
    {
        auto r = MakeRef<CountryWarBattleEndResp>();
        r->packageItemInfo = NationWarStack("token", count);
        return r;
    };
    const Case cases[] = {
        {"CountryWarBattleEnd",
         [&](std::function<void()> done)
         {
             CountryWarBattleEnd(
                 *wrapper, MakeRef<CountryWarBattleEndReq>(), [done](const Ref<CountryWarBattleEndResp>&) { done(); },
                 nullptr);
         },
         [&] { server->Reply("CountryWarBattleEnd", endReply(6)); }, 6},
        {"CountryWarPersonEventEnd",
         [&](std::function<void()> done)
         {
             CountryWarPersonEventBattleEnd(
                 *wrapper, MakeRef<CountryWarPersonEventEndReq>(),
                 [done](const Ref<CountryWarBattleEndResp>&) { done(); }, nullptr);
         },
         [&] { server->Reply("CountryWarPersonEventEnd", endReply(9)); }, 9},
        {"CountryWarAttack",
         [&](std::function<void()> done)
         {
             CountryWarStrike(
                 *wrapper, MakeRef<CountryWarAttackReq>(), [done](const Ref<CountryWarAttackResp>&) { done(); },
                 nullptr);
         },
         [&]
         {
             // A strike carries its battle result one level down, in battleInfo, so the fold has
             // to reach through it to find the stack.
             auto r = MakeRef<CountryWarAttackResp>();
             r->battleInfo = endReply(0); // a stack of count 0 leaves the inventory
             server->Reply("CountryWarAttack", r);
         },
         -1},
        {"CountryWarOpenFightBox",
         [&](std::function<void()> done)
         { CountryWarOpenFightBox(*wrapper, [done](const Ref<CountryWarOpenFightBoxResp>&) { done(); }, nullptr); },
         [&]
         {
             // The fight box brings a list of stacks and a player record, where a battle end is
             // given a single stack here.
             auto r = MakeRef<CountryWarOpenFightBoxResp>();
             r->packageItemInfos.Add(NationWarStack("token", 2));
             r->playerInfo = MakeRef<ZevPlayerInfo>();
             r->playerInfo->Level = 41;
             server->Reply("CountryWarOpenFightBox", r);
         },
         2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.url);
        // The strike case removes the token, so 4 are put back before the fight box case. The 2
        // seen there can then only come from that reply.
        if (Held("token") < 0)
            FacadeState(*wrapper).wuJCache->ZevUpdatePackageItem(NationWarStack("token", 4));
        // The value -2 is neither a count nor the -1 for a missing stack, so a callback that never
        // runs fails even the strike case, which expects -1.
        int32_t seen = -2;
        c.call([&] { seen = Held("token"); });
        Frame();
        auto sent = server->Open(c.url);
        ASSERT_TRUE(sent);
        // Map actions show the busy indicator and are replayed, the opposite of the silent
        // refreshes.
        EXPECT_TRUE(sent->showLoading);
        EXPECT_TRUE(sent->retry);
        c.reply();
        EXPECT_EQ(seen, c.tokenAfter);
    }
    // Of the four replies only the fight box's brings a player record, so level 41 proves that its
    // player was folded as well.
    EXPECT_EQ(FacadeState(*wrapper).playerInfo->Level, 41);
}

TEST_F(NationWarApiTest, TaskRewardsFoldPlayerGeneralsAndItemsAndSendTheIdWithoutReplay)
{
    struct Case
    {
        const char* url;
        std::function<void()> call;
        std::function<void()> reply;
    };
    // The parameter is generic because the four reply types are separate but name these fields
    // alike. One number serves as player level, box count and general level, so a single value
    // checks all three folds.
    auto fill = [](auto& r, int32_t level)
    {
        r->playerInfo = MakeRef<ZevPlayerInfo>();
        r->playerInfo->Level = level;
        r->packageItems.Add(NationWarStack("box", level));
        auto general = MakeRef<WuJiangBase>();
        general->name = Text("guanyu");
        general->level = level;
        r->infos.Add(general);
    };
    int calls = 0;
    const Case cases[] = {
        {"getCWDailyTaskReward",
         [&] { ZevContryDailyTaskReward(*wrapper, Text("t5"), [&](const Ref<CountryDailyTaskResp>&) { ++calls; }, nullptr); },
         [&]
         {
             auto r = MakeRef<CountryDailyTaskResp>();
             fill(r, 11);
             server->Reply("getCWDailyTaskReward", r);
         }},
        {"getCWDailyBoxReward",
         [&]
         {
             ZevCountryDailyVitalityBoxreWard(
                 *wrapper, Text("t5"), [&](const Ref<ZevCountryDailyTaskVitalityRewardResp>&) { ++calls; }, nullptr);
         },
         [&]
         {
             auto r = MakeRef<ZevCountryDailyTaskVitalityRewardResp>();
             fill(r, 12);
             server->Reply("getCWDailyBoxReward", r);
         }},
        {"getCountryTaskReward",
         [&]
         { ZevCountryTaskBoxReward(*wrapper, Text("t5"), [&](const Ref<ZevCountryTaskRewardResp>&) { ++calls; }, nullptr); },
         [&]
         {
             auto r = MakeRef<ZevCountryTaskRewardResp>();
             fill(r, 13);
             server->Reply("getCountryTaskReward", r);
         }},
        {"getCountryTaskPersonalReward",
         [&]
         { ZevSingleTaskBoxReward(*wrapper, Text("t5"), [&](const Ref<ZevSingleTaskRewardResp>&) { ++calls; }, nullptr); },
         [&]
         {
             auto r = MakeRef<ZevSingleTaskRewardResp>();
             fill(r, 14);
             server->Reply("getCountryTaskPersonalReward", r);
         }},
    };
    // The expected value rises by one with each case, in step with the 11, 12, 13 and 14 written
    // into the replies. Reordering or inserting a case means renumbering them.
    int32_t level = 11;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.url);
        auto sent = OpenAfter(c.call, c.url);
        ASSERT_TRUE(sent);
        // The task or box id travels as the plain text of a general-purpose request.
        EXPECT_EQ(Message<ServerAccept>(*sent).accStr, Text("t5"));
        EXPECT_TRUE(sent->showLoading);
        EXPECT_FALSE(sent->retry);
        c.reply();
        EXPECT_EQ(FacadeState(*wrapper).playerInfo->Level, level);
        EXPECT_EQ(Held("box"), level);
        // The general is asserted first, because the next line dereferences it.
        ASSERT_TRUE(ZevGetWuJiang(*wrapper, Text("guanyu")));
        EXPECT_EQ(ZevGetWuJiang(*wrapper, Text("guanyu"))->level, level);
        ++level;
    }
    // Four cases with one reply each must give exactly four callbacks.
    EXPECT_EQ(calls, 4);
}

TEST_F(NationWarApiTest, TheTaskInitsSendTheirIdsAndHaveNoErrorPath)
{
    // A null callback is enough here, as the request is failed and never answered.
    ZevInitContryTaskInfo(*wrapper, 3, nullptr);
    Frame();
    auto sent = server->Open("initCountryTask");
    ASSERT_TRUE(sent);
    EXPECT_EQ(Message<ServerAccept>(*sent).accStr, Text("3"));
    server->Fail("initCountryTask", "930"); // nobody to tell: only the alert

    ZevInitContryDailyTaskInfo(*wrapper, nullptr);
    Frame();
    sent = server->Open("initCWDailyTask");
    ASSERT_TRUE(sent);
    // The daily init takes no id from its caller; it sends the player's own, set to p7 in the
    // set-up.
    EXPECT_EQ(Message<ServerAccept>(*sent).accStr, Text("p7"));
}

TEST_F(NationWarApiTest, HeldFightBoxesListOnlyStacksAboveZeroInTheAskedOrder)
{
    FacadeState(*wrapper).wuJCache->ZevUpdatePackageItem(NationWarStack("boxA", 2));
    FacadeState(*wrapper).wuJCache->ZevUpdatePackageItem(NationWarStack("boxB", 5));
    struct Case
    {
        const char* name;
        // A list made with New is empty while a default-constructed one is null; both must give an
        // empty answer.
        List<Text> ids;
        std::vector<std::pair<std::string, int32_t>> expected;
    };
    // In the last case boxB comes out before boxA although boxA was stored first, and boxC is
    // passed over because it is not held.
    const Case cases[] = {
        {"no ids", List<Text>::New(), {}},
        {"null ids", List<Text>(), {}},
        {"ids not held", List<Text>{Text("boxC")}, {}},
        {"held, in the asked order", List<Text>{Text("boxB"), Text("boxC"), Text("boxA")}, {{"boxB", 5}, {"boxA", 2}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto held = CountryWarFightRewards(*wrapper, c.ids);
        // Plain pairs let one comparison check ids, counts and order together; the box id comes
        // back in itemName.
        std::vector<std::pair<std::string, int32_t>> got;
        for (const auto& item : held)
            got.emplace_back(item->itemName.str(), item->count);
        EXPECT_EQ(got, c.expected);
    }
}
} // namespace zev::testing
