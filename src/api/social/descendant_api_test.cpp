/*
 * Drives the descendant operations, the sworn operations next to them and the record merges
 * underneath, with replies handed over by the fixture's server. A request test calls an operation,
 * runs a frame, lets the server reply and then looks at the facade's record, the general cache and
 * the player. Refusals are played before successes on the same state, so that an unchanged value
 * can be told from a folded one. Many checks compare Refs, because keeping the cached object in
 * place matters as much as its values.
 */
#include "api/api_testing.h"
#include "api/facade_fields.h"
#include "api/generals/generals_api.h"
#include "api/social/descendant_api.h"
#include "api/social/sworn_api.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "gamedata/state/zev_wu_jiang_cache.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"

namespace zev::testing
{
namespace
{
// An empty master keeps the child out of the mentor lists; `left` puts it among the apprentices
// who have left when a mentor takes it in.
Ref<Descendant> Child(const char* id, const char* master = "", bool left = false)
{
    auto child = MakeRef<Descendant>();
    child->id = Text(id);
    child->name = Text(std::string("name of ") + id);
    child->master = Text(master);
    child->isLeaveMaster = left;
    return child;
}

// No mentor is set, yet the graduation test adds to it directly, so it relies on a new WuJiangBase
// bringing one.
Ref<WuJiangBase> General(const char* name)
{
    auto general = MakeRef<WuJiangBase>();
    general->name = Text(name);
    general->isWuJiang = true;
    return general;
}

class DescendantApiTest : public FacadeTest
{
protected:
    // The base SetUp runs before the wrapper is touched. zhaoyun is the only general cached here;
    // the tests use machao for a master the cache lacks.
    void SetUp() override
    {
        FacadeTest::SetUp();
        FacadeState(*wrapper).playerInfo->playerId = Text("p3");
        auto generals = List<Ref<WuJiangBase>>::New();
        generals.Add(General("zhaoyun"));
        FacadeState(*wrapper).wuJCache->ZevUpdateWuJiangs(generals);
    }
    // Looks the general up on each call, so it shows the mentor the cache holds now, not one from
    // before a fold.
    [[nodiscard]] Ref<Mentor> ZhaoYun() const { return ZevGetWuJiang(*wrapper, Text("zhaoyun"))->mentor; }
    [[nodiscard]] std::vector<std::string> Ids(const List<Ref<Descendant>>& list) const
    {
        std::vector<std::string> ids;
        for (const auto& d : list)
            ids.push_back(d->id.str());
        return ids;
    }
    /// The player-info broadcasts heard from this call on, for the rest of the test.
    [[nodiscard]] const int& CountPlayerInfoBroadcasts()
    {
        // The result refers into the listener, so it goes on counting after this returns. Call it
        // once per test: a second call replaces the listener the first result points into.
        broadcastListener = std::make_shared<BroadcastListener>();
        MsgCenter::instance()->Subscribe(MsgDef::Notify_PlayerInfoChanged,
                                         MsgAction(broadcastListener, &BroadcastListener::On));
        return broadcastListener->count;
    }

private:
    struct BroadcastListener
    {
        int count = 0;
        void On(const Variant&) { ++count; }
    };
    // Owned by the fixture so that the count outlives the subscribing call.
    std::shared_ptr<BroadcastListener> broadcastListener;
};
} // namespace

TEST(DescendantRecordsTest, CopyFromFillsTheStageAndSearchInPlaceWhenBothSidesHoldThem)
{
    auto own = MakeRef<Descendant>();
    own->stageInfo = MakeRef<StageInfo>();
    own->searchingInfo = MakeRef<SearchingInfo>();
    // Taken before the copy, to tell a stage filled in place from one replaced by the source's.
    const Ref<StageInfo> ownStage = own->stageInfo;
    const Ref<SearchingInfo> ownSearch = own->searchingInfo;
    auto source = Child("c1", "zhaoyun", true);
    source->stageInfo = MakeRef<StageInfo>();
    source->stageInfo->stage = 3;
    source->searchingInfo = MakeRef<SearchingInfo>();
    source->searchingInfo->isSearching = true;
    source->aptitude = MakeRef<Aptitude>();
    own->CopyFrom(source);
    EXPECT_EQ(own->stageInfo, ownStage);
    EXPECT_EQ(own->stageInfo->stage, 3);
    EXPECT_EQ(own->searchingInfo, ownSearch);
    EXPECT_TRUE(own->searchingInfo->isSearching);
    EXPECT_EQ(own->id, Text("c1"));
    EXPECT_EQ(own->master, Text("zhaoyun"));
    EXPECT_TRUE(own->isLeaveMaster);
    // The aptitude is taken over as the source's own object, in contrast to stage and search.
    EXPECT_EQ(own->aptitude, source->aptitude);

    auto bare = MakeRef<Descendant>(); // no stage of its own: takes the source's
    bare->CopyFrom(source);
    EXPECT_EQ(bare->stageInfo, source->stageInfo);
    bare->CopyFrom(nullptr); // a missing source changes nothing
    EXPECT_EQ(bare->id, Text("c1"));
}

TEST(DescendantRecordsTest, TheMentorUpdatesTheListThatMatchesTheApprenticeByIdOrAppends)
{
    Mentor mentor;
    // The flag chooses the list: a is still with the master and goes to apprenticesIn, b has left
    // and goes to apprenticesOut.
    mentor.UpdateDescendant(Child("a", "m"));
    mentor.UpdateDescendant(Child("b", "m", true));
    const Ref<Descendant> heldA = mentor.apprenticesIn[0];
    auto renamed = Child("a", "m");
    renamed->name = Text("renamed");
    // Same id, new object: the held entry must take the new name without a second entry, so the
    // count stays 1.
    mentor.UpdateDescendant(renamed);
    mentor.UpdateDescendant(nullptr);
    ASSERT_EQ(mentor.apprenticesIn.Count(), 1u);
    ASSERT_EQ(mentor.apprenticesOut.Count(), 1u);
    EXPECT_EQ(mentor.apprenticesIn[0], heldA);
    EXPECT_EQ(heldA->name, Text("renamed"));
    EXPECT_EQ(mentor.apprenticesOut[0]->id, Text("b"));
}

TEST_F(DescendantApiTest, TheLoadReplacesARecordWithoutDescendantsAndOtherwiseCopiesIntoTheHeldOne)
{
    auto reply = MakeRef<InitDescendant>();
    Ref<InitDescendant> answered;
    ZevInitDescendant(*wrapper, [&](const Ref<InitDescendant>& r) { answered = r; });
    Frame();
    auto sent = server->Open("initChildInfo");
    ASSERT_TRUE(sent);
    EXPECT_EQ(static_cast<const ServerAccept*>(sent->message.get())->accStr, Text("p3"));
    // The descendant matters for the second load: a record that lists c1 is copied into, no longer
    // replaced.
    reply->descendants.Add(Child("c1"));
    server->Reply("initChildInfo", reply);
    EXPECT_EQ(FacadeFields(*wrapper).initDescendant, reply); // replaced
    EXPECT_EQ(answered, reply);

    auto second = MakeRef<InitDescendant>();
    second->maxChildPosCount = 6;
    ZevInitDescendant(*wrapper, [&](const Ref<InitDescendant>& r) { answered = r; });
    Frame();
    server->Reply("initChildInfo", second);
    EXPECT_EQ(FacadeFields(*wrapper).initDescendant, reply); // the held record stays, its fields copied
    EXPECT_EQ(answered, reply);
    // The first reply is now the cached record, so the 6 from the second one shows up in it.
    EXPECT_EQ(reply->maxChildPosCount, 6);

    ZevInitDescendant(*wrapper, nullptr); // without a callback the reply is dropped
    Frame();
    auto third = MakeRef<InitDescendant>();
    third->maxChildPosCount = 9;
    server->Reply("initChildInfo", third);
    EXPECT_EQ(FacadeFields(*wrapper).initDescendant->maxChildPosCount, 6);
}

TEST_F(DescendantApiTest, TheDescendantMergeKeepsTheListAndTheMastersApprenticesInStep)
{
    struct Case
    {
        const char* name;
        Ref<Descendant> descendant;
        std::vector<std::string> descendants;
        std::vector<std::string> in;
        std::vector<std::string> out;
    };
    // The cases build on each other: a row lists all that the rows before it left behind. In the
    // fourth, c3 is already in the descendants list and adds nothing there, while the mentor
    // appends it to apprenticesOut and keeps its entry in apprenticesIn.
    const Case cases[] = {
        {"no master", Child("c1"), {"c1"}, {}, {}},
        {"a master the cache lacks", Child("c2", "machao"), {"c1", "c2"}, {}, {}},
        {"a current apprentice", Child("c3", "zhaoyun"), {"c1", "c2", "c3"}, {"c3"}, {}},
        {"the same apprentice, now left", Child("c3", "zhaoyun", true), {"c1", "c2", "c3"}, {"c3"}, {"c3"}},
        {"a null descendant", nullptr, {"c1", "c2", "c3"}, {"c3"}, {"c3"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ZevUpdateDescendant(*wrapper, c.descendant);
        EXPECT_EQ(Ids(FacadeFields(*wrapper).initDescendant->descendants), c.descendants);
        EXPECT_EQ(Ids(ZhaoYun()->apprenticesIn), c.in);
        EXPECT_EQ(Ids(ZhaoYun()->apprenticesOut), c.out);
    }
    // A known id is overwritten in place.
    const Ref<Descendant> held = FacadeFields(*wrapper).initDescendant->descendants[0];
    auto renamed = Child("c1");
    renamed->name = Text("xiaobai");
    ZevUpdateDescendant(*wrapper, renamed);
    EXPECT_EQ(FacadeFields(*wrapper).initDescendant->descendants[0], held);
    EXPECT_EQ(held->name, Text("xiaobai"));
}

TEST_F(DescendantApiTest, GraduationFoldsOnlyOnStatusZeroAndAlwaysCallsBack)
{
    // The graduate has to be known with its master first, so that the fold has a cached flag to
    // change.
    ZevUpdateDescendant(*wrapper, Child("g1", "zhaoyun"));
    // Status 1 runs first because the fold of status 0 lasts: afterwards the flag and level 70
    // would be there in both rounds.
    for (int32_t status : {1, 0})
    {
        SCOPED_TRACE(status);
        int calls = 0;
        auto req = MakeRef<GraduateReq>();
        req->id = Text("g1");
        ZevGraduateApprentice(*wrapper, req, [&](const Ref<GraduateResp>&) { ++calls; });
        Frame();
        auto reply = MakeRef<GraduateResp>();
        reply->status = status;
        reply->master = General("zhaoyun");
        reply->master->level = 70;
        // A separate object from the cached g1, so isLeaveMaster can change in the cache only
        // through the fold.
        reply->master->mentor->apprenticesOut.Add(Child("g1", "zhaoyun", true));
        server->Reply("MentoringDisciple", reply);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(FacadeFields(*wrapper).initDescendant->descendants[0]->isLeaveMaster, status == 0);
        EXPECT_EQ(ZevGetWuJiang(*wrapper, Text("zhaoyun"))->level, status == 0 ? 70 : 0);
    }
}

TEST_F(DescendantApiTest, PlacesAndMarriageFoldWhatTheirRowsSay)
{
    // Apprentice places of a general the cache lacks change only the player.
    auto buy = MakeRef<BuyApprenticePosCountReq>();
    buy->wujiangName = Text("machao");
    ZevBuyApprenticePosCount(*wrapper, buy, nullptr);
    Frame();
    auto places = MakeRef<BuyChildPosCountResp>();
    places->maxChildPosCount = 5;
    places->buyChildPosCount = 2;
    places->playerInfo = MakeRef<ZevPlayerInfo>();
    places->playerInfo->Level = 33;
    server->Reply("BuyMentorPos", places);
    EXPECT_EQ(FacadeState(*wrapper).playerInfo->Level, 33);
    // The 5 and 2 must not land on another general, nor in the record's child places, which use
    // the same reply type.
    EXPECT_EQ(ZhaoYun()->maxApprentice, 0);
    EXPECT_EQ(FacadeFields(*wrapper).initDescendant->maxChildPosCount, 0);

    buy->wujiangName = Text("zhaoyun");
    ZevBuyApprenticePosCount(*wrapper, buy, nullptr);
    Frame();
    // The same reply now finds its general, and its 5 and 2 become maxApprentice and buyCount.
    server->Reply("BuyMentorPos", places);
    EXPECT_EQ(ZhaoYun()->maxApprentice, 5);
    EXPECT_EQ(ZhaoYun()->buyCount, 2);

    ZevBuyChildPosCount(*wrapper, MakeRef<BuyChildPosCountReq>(), nullptr);
    Frame();
    // The same reply object again, this time for the descendants' own places: the 5 and 2 go to
    // the record.
    server->Reply("BuyChildPosCount", places);
    EXPECT_EQ(FacadeFields(*wrapper).initDescendant->maxChildPosCount, 5);
    EXPECT_EQ(FacadeFields(*wrapper).initDescendant->buyChildPosCount, 2);

    // m1 is unknown at first; refused with 2 it must stay absent, and with 0 it appears exactly
    // once.
    for (int32_t status : {2, 0})
    {
        SCOPED_TRACE(status);
        int calls = 0;
        auto req = MakeRef<MarriageReq>();
        req->id = Text("m1");
        req->partnerId = Text("other");
        req->marriageType = 1;
        ZevDescendantMarriage(*wrapper, req, [&](const Ref<MarriageResp>&) { ++calls; });
        Frame();
        auto sent = server->Open("GetMarriage");
        ASSERT_TRUE(sent);
        EXPECT_EQ(static_cast<const MarriageReq*>(sent->message.get())->partnerId, Text("other"));
        auto reply = MakeRef<MarriageResp>();
        reply->status = status;
        reply->descendant = Child("m1");
        server->Reply("GetMarriage", reply);
        EXPECT_EQ(calls, 1);
        const auto& list = FacadeFields(*wrapper).initDescendant->descendants;
        EXPECT_EQ(std::count_if(list.begin(), list.end(), [](const auto& d) { return d->id == Text("m1"); }),
                  status == 0 ? 1 : 0);
    }
}

TEST_F(DescendantApiTest, TrainingStoresItsInfoIntoTheHeldRecordOnlyOnStatusZero)
{
    // A new record already holds training info; the test needs that object to see that replies
    // write into it.
    const Ref<TrainBookInfo> held = FacadeFields(*wrapper).initDescendant->trainInfo;
    ASSERT_TRUE(held);
    for (int32_t status : {1, 0})
    {
        SCOPED_TRACE(status);
        ZevTrainBuyBook(*wrapper, MakeRef<TrainBuyBookReq>(), nullptr);
        Frame();
        auto reply = MakeRef<TrainBuyBookResp>();
        reply->status = status;
        reply->descendantTrainInfo = MakeRef<TrainBookInfo>();
        reply->descendantTrainInfo->trainCount = 7;
        server->Reply("BuyTrainTimes", reply);
        EXPECT_EQ(FacadeFields(*wrapper).initDescendant->trainInfo, held);
        EXPECT_EQ(held->trainCount, status == 0 ? 7 : 0);
    }
    // With the held training record gone, the next update has nothing to copy into and must adopt
    // the given object.
    FacadeFields(*wrapper).initDescendant->trainInfo = nullptr;
    auto book = MakeRef<TrainBookInfo>();
    ZevUpdateTrainBook(*wrapper, book);
    EXPECT_EQ(FacadeFields(*wrapper).initDescendant->trainInfo, book);
}

TEST_F(DescendantApiTest, DrinkOrRestOpensTheFeatureOnceAndAlwaysTellsThePlayerInfoListeners)
{
    const int& broadcasts = CountPlayerInfoBroadcasts();
    struct Case
    {
        const char* name;
        bool openBefore;
        bool brought;
        bool openAfter;
    };
    const Case cases[] = {
        {"nothing brought", false, false, false},
        {"a descendant opens the feature", false, true, true},
        {"already open stays open", true, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Set in each round, so no case depends on the flag the one before it left.
        FacadeFields(*wrapper).ZevIsOpenDescendent = c.openBefore;
        // Read in each round because the counter runs through the whole test; a reply must add
        // exactly one, with or without a descendant.
        const int before = broadcasts;
        SwornDrinkOrSleep(*wrapper, Text("zhaoyun"), 1, nullptr, nullptr);
        Frame();
        auto reply = MakeRef<SwornDrinkOrSleepResp>();
        reply->detail = MakeRef<ZevWuJiang>();
        reply->detail->name = Text("zhaoyun");
        if (c.brought)
            reply->descendant = MakeRef<DescendantDetail>();
        server->Reply("jieYiDrinkOrSleep", reply);
        EXPECT_EQ(FacadeFields(*wrapper).ZevIsOpenDescendent, c.openAfter);
        EXPECT_EQ(broadcasts, before + 1);
        // Each round brings a new detail object, so this fails if the cache still holds the one
        // from before.
        EXPECT_EQ(reply->detail, FacadeState(*wrapper).wuJCache->ZevFindWuJiangDetail(Text("zhaoyun")));
    }
}

TEST_F(DescendantApiTest, RefusedSwornEntriesAndGiftsChangeNothingAndCallNothingBack)
{
    // One counter serves the three operations: none may call back when refused, so a single 0
    // covers them.
    int calls = 0;
    ZevInitSworn(*wrapper, Text("zhaoyun"), [&](const Ref<InitSwornResp>&) { ++calls; }, nullptr);
    Frame();
    // success is not set, and the reply counts as refused until the test turns it on below.
    auto refused = MakeRef<InitSwornResp>();
    refused->detail = MakeRef<ZevWuJiang>();
    refused->detail->name = Text("zhaoyun");
    server->Reply("enterHongYanJieYi", refused);
    UseSwornGift(*wrapper, MakeRef<UseGiftReq>(), [&](const Ref<UseGiftResp>&) { ++calls; }, nullptr);
    Frame();
    server->Reply("useJieYiGift", MakeRef<UseGiftResp>());
    InitGift(*wrapper, Text("zhaoyun"), [&](const Ref<InitGiftResp>&) { ++calls; }, nullptr);
    Frame();
    server->Reply("initPackageInfo", MakeRef<InitGiftResp>());
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(FacadeState(*wrapper).wuJCache->ZevFindWuJiangDetail(Text("zhaoyun")));

    // The same detail now goes in, which shows that the flag alone kept it out before.
    refused->success = true;
    ZevInitSworn(*wrapper, Text("zhaoyun"), [&](const Ref<InitSwornResp>&) { ++calls; }, nullptr);
    Frame();
    server->Reply("enterHongYanJieYi", refused);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(refused->detail, FacadeState(*wrapper).wuJCache->ZevFindWuJiangDetail(Text("zhaoyun")));
}
TEST_F(DescendantApiTest, TheBiographyRewardFoldsItsPartsAndTellsThePlayerInfoListenersWhilePrestigeKeepsItsRecord)
{
    // Subscribed before the reward is asked for, so its broadcast is counted.
    const int& broadcasts = CountPlayerInfoBroadcasts();

    GetBiographyReward(*wrapper, Text("zhaoyun"), 2, nullptr, nullptr);
    Frame();
    const auto& req = *server->Request<BiographyReq>("biographyRewards");
    EXPECT_EQ(req.wuJiangName, Text("zhaoyun"));
    EXPECT_EQ(req.id, 2);
    auto reply = MakeRef<BiographyResp>();
    reply->detail = MakeRef<ZevWuJiang>();
    reply->detail->name = Text("zhaoyun");
    reply->playerInfo = MakeRef<ZevPlayerInfo>();
    reply->playerInfo->Level = 44;
    auto stack = MakeRef<ZevPackageItemInfo>();
    stack->itemId = Text("book");
    stack->count = 2;
    reply->items.Add(stack);
    server->Reply("biographyRewards", reply);
    EXPECT_EQ(broadcasts, 1);
    EXPECT_EQ(FacadeState(*wrapper).playerInfo->Level, 44);
    EXPECT_EQ(FacadeState(*wrapper).wuJCache->ZevFindPackageItem(Text("book"))->count, 2);
    EXPECT_EQ(reply->detail, FacadeState(*wrapper).wuJCache->ZevFindWuJiangDetail(Text("zhaoyun")));

    auto held = MakeRef<PrestigeInfo>();
    // The held record must survive: the reply's prestige 3 is copied into it, and the reply's own
    // object is not stored.
    FacadeState(*wrapper).wuJCache->prestigeInfo = held;
    PrestigeLevelUp(*wrapper, nullptr, nullptr);
    Frame();
    auto up = MakeRef<PrestigeLevelUpResp>();
    up->prestigeInfo = MakeRef<PrestigeInfo>();
    up->prestigeInfo->prestige = 3;
    server->Reply("SureWeiWang", up);
    EXPECT_EQ(FacadeState(*wrapper).wuJCache->prestigeInfo, held);
    EXPECT_EQ(held->prestige, 3);
    EXPECT_EQ(broadcasts, 1); // prestige broadcasts nothing
}
} // namespace zev::testing
