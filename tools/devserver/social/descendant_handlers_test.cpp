/*
 * Tests the descendant requests against a real test database and a clock that the tests set by
 * hand. The fixture logs in a player with two generals and ample gold; helpers store children
 * directly at the stage a test needs or send one request each. Requests go out for whichever
 * account logged in last, so tests about two players switch by logging in again. Statuses are
 * compared as plain numbers, which pins the values the client receives, and several tables of
 * cases depend on their order.
 */
#include "devserver/gamedata/descendant_state.h"
#include "devserver/server/handler_testing.h"
#include "devserver/social/bonds_handlers.h"
#include "devserver/social/descendant_handlers.h"
#include "devserver/store/player_store.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/social_records.h"
#include "protocol/messages/sys_info.h"

#include <gtest/gtest.h>

namespace zev::devserver
{
namespace
{
using namespace descendant_rules;

// Times in the tests are this plus an offset; the clock stands still unless a test sets now.
constexpr int64_t Start = 1'000'000;
constexpr int32_t StartGold = 5000;

class DescendantHandlersTest : public HandlerFixture
{
protected:
    // The generals are in place before Open, and Enter comes last because it already sends a
    // request through the handler table.
    void SetUp() override
    {
        starters = {GeneralRecord{}, GeneralRecord{}};
        starters[0].name = "wujiang_zhaoyun";
        starters[1].name = "wujiang_guanyu";
        Open();
        now = Start;
        RegisterBondsHandlers(table, false);
        me = Enter("liubei");
    }

    // Logs the account in and gives its player gold and silver; its id.
    int64_t Enter(const char* account)
    {
        const int64_t id = LogIn(account);
        Ask<InitDescendant>("initChildInfo", ServerAccept{}); // the zone now knows the player
        // Every Enter resets gold, silver and level. To come back to a player without losing what
        // he has spent, a test calls LogIn instead.
        EditPlayer([](PlayerState& s) { s.gold = StartGold, s.silver = 5000, s.level = 10; });
        return id;
    }
    // Changes the stored state of the player now logged in, past the handlers. The ASSERT macros
    // need a function returning void; a failure ends this helper but not the calling test.
    void EditPlayer(const std::function<void(PlayerState&)>& edit)
    {
        PlayerStore players(*database);
        auto zone = players.CurrentZone(*session.accountId);
        ASSERT_TRUE(zone);
        auto state = players.Load(*session.accountId, *zone);
        ASSERT_TRUE(state);
        edit(*state);
        ASSERT_TRUE(players.Save(*session.accountId, *zone, *state));
    }
    std::string Zone()
    {
        auto zone = PlayerStore(*database).CurrentZone(*session.accountId);
        EXPECT_TRUE(zone);
        return zone ? *zone : std::string();
    }
    // A stored child of the caller, changed by `edit` from a newborn.
    std::string Child(int32_t birth, const std::function<void(ChildRow&)>& edit = {})
    {
        // The birth number also settles sex and quality in these tests: birth 1 has sex 1 and
        // quality 1, birth 2 has sex 0 and quality 2, birth 3 has sex 1. Its id has the form c,
        // account id, dash, birth number.
        ChildRow row = Newborn(*session.accountId, birth);
        if (edit)
            edit(row);
        EXPECT_TRUE(SaveChild(*database, *session.accountId, Zone(), row));
        return row.id;
    }
    // The child as the client would see it, with the clock applied, or null when the caller has no
    // such child.
    Ref<Descendant> Listed(const std::string& id)
    {
        for (const Ref<Descendant>& d : Ask<InitDescendant>("initChildInfo", ServerAccept{}).descendants)
            if (d->id == Text(id))
                return d;
        return nullptr;
    }
    // Reads one column of a child's row whoever owns it, so a test can check the other player's
    // child. Gives -1 when there is not exactly one row.
    int64_t SqlOf(const std::string& select, const std::string& id)
    {
        auto rows = database->Query(select + " FROM player_descendants WHERE id = ?", {id});
        EXPECT_TRUE(rows && rows->size() == 1);
        return rows && rows->size() == 1 ? SqlInt((*rows)[0][0]) : -1;
    }

    SetNickNameResp Name(const std::string& id, const std::string& name)
    {
        SetNickNameReq req;
        req.id = Text(id);
        req.name = Text(name);
        return Ask<SetNickNameResp>("setChildName", req);
    }
    ApprenticWujiangResp Place(const std::string& id, const char* master)
    {
        ApprenticWujiangReq req;
        req.id = Text(id);
        req.name = Text(master);
        return Ask<ApprenticWujiangResp>("ApprenticWujiang", req);
    }
    TrainBookResp Train(const std::string& id, const char* book)
    {
        TrainBookReq req;
        req.id = Text(id);
        req.bookID = Text(book);
        return Ask<TrainBookResp>("TrainChild", req);
    }
    GraduateResp Graduate(const std::string& id, const char* master)
    {
        GraduateReq req;
        req.id = Text(id);
        req.name = Text(master);
        return Ask<GraduateResp>("MentoringDisciple", req);
    }
    MarriageResp Marry(const std::string& id, const std::string& partner, int32_t type = 0)
    {
        MarriageReq req;
        req.id = Text(id);
        req.partnerId = Text(partner);
        req.marriageType = type;
        return Ask<MarriageResp>("GetMarriage", req);
    }
    SearchPartnerResp Search(const std::string& id, std::initializer_list<int32_t> qualities)
    {
        SearchPartnerReq req;
        req.id = Text(id);
        req.searchID = List<int32_t>::New();
        for (int32_t q : qualities)
            req.searchID.Add(q);
        return Ask<SearchPartnerResp>("SearchMarriageObject", req);
    }
    SearchPartnerResp Find(const std::string& id)
    {
        SearchPartnerReq req;
        req.id = Text(id);
        return Ask<SearchPartnerResp>("SearchSpecificObject", req);
    }
    // Fits as the edit of Child: a newborn becomes a trained child who can be offered or married,
    // with sex and quality as born.
    static void Trained(ChildRow& row)
    {
        row.name = "trained";
        row.stage = 3;
        row.progress = TrainMax;
        row.master = "wujiang_zhaoyun";
    }

    int64_t me = 0;
};
} // namespace

TEST_F(DescendantHandlersTest, ANamedNewbornGrowsOnTheClockTakesAMasterTrainsMarriesAcrossAccountsAndGraduates)
{
    SwornDrinkOrSleepReq drink;
    drink.wujName = Text("wujiang_guanyu");
    drink.count = 1;
    // The child comes from the bonds request, so the whole path starts with a real birth. Its sex
    // of 1 decides that the partner offered below must have sex 0.
    const auto born = Ask<SwornDrinkOrSleepResp>("jieYiDrinkOrSleep", drink).descendant;
    ASSERT_TRUE(born);
    const std::string id = born->id.str();
    EXPECT_EQ(born->sex, 1);

    EXPECT_EQ(Place(id, "wujiang_zhaoyun").status, 2); // unnamed, not grown
    const auto named = Name(id, "小乔");
    ASSERT_EQ(named.status, 0);
    EXPECT_EQ(named.descendant->stageInfo->leaveTime, GrowMs);
    EXPECT_EQ(named.descendant->stageInfo->totalTime, GrowMs);
    // The child is still at stage 0 here, so it is the existing name that refuses the second one.
    EXPECT_EQ(Name(id, "again").status, 3);

    // One millisecond before the end the child is still a newborn with 1 left; at exactly the end
    // it is grown.
    now = Start + GrowMs - 1;
    EXPECT_EQ(Listed(id)->stageInfo->stage, 0);
    EXPECT_EQ(Listed(id)->stageInfo->leaveTime, 1);
    now = Start + GrowMs;
    EXPECT_EQ(Listed(id)->stageInfo->stage, 1);
    EXPECT_EQ(Listed(id)->stageInfo->leaveTime, 0);

    const auto placed = Place(id, "wujiang_zhaoyun");
    ASSERT_EQ(placed.status, 0);
    EXPECT_EQ(placed.descendant->master, Text("wujiang_zhaoyun"));
    ASSERT_TRUE(placed.wujiang && placed.zevWuJiang);
    ASSERT_EQ(placed.wujiang->mentor->apprenticesIn.Count(), 1u);
    EXPECT_EQ(placed.wujiang->mentor->maxApprentice, BaseApprentices);
    EXPECT_EQ(placed.zevWuJiang->mentor->apprenticesIn[0]->id, Text(id));

    // Taken before the first book, so the gain of all four can be compared at the end.
    const auto before = Listed(id)->aptitude;
    TrainBookResp trained;
    for (int32_t i = 1; i <= TrainMax / TrainStep; ++i)
    {
        trained = Train(id, "book_gold");
        ASSERT_EQ(trained.status, 0) << i;
        EXPECT_EQ(trained.descendant->stageInfo->curValue, i * TrainStep);
        EXPECT_EQ(trained.descendantTrainInfo->trainCount, MaxTrainCount - i);
        // Time does not move in this loop, so the full recovery time is left after each book.
        EXPECT_EQ(trained.descendantTrainInfo->leaveRecoverTime, TrainRecoverMs); // the clock stands
    }
    EXPECT_EQ(trained.descendant->stageInfo->stage, 3);
    // 5000 less 20 for the drink and 80 for the books leaves 4900.
    EXPECT_EQ(trained.playerInfo->gold, StartGold - 20 - 4 * 20); // the drink, then four books
    EXPECT_EQ(trained.descendant->aptitude->leader, before->leader + 4 * BookGain("book_gold"));
    EXPECT_EQ(Train(id, "book_gold").status, 4);          // complete
    EXPECT_EQ(Graduate(id, "wujiang_zhaoyun").status, 3); // not married yet

    const int64_t other = Enter("caocao");
    // Of the other sex and of quality 2. The search for 2 must find it and the one for 0 and 1
    // must not.
    auto offered = OfferTrainedChild(*database, other, 0, 2, now);
    ASSERT_TRUE(offered);
    // A plain login keeps the gold left after training, which the price of the marriage is
    // compared with below.
    ASSERT_EQ(LogIn("liubei"), me);

    const auto searched = Search(id, {2});
    ASSERT_EQ(searched.descendant.Count(), 1u);
    EXPECT_EQ(searched.descendant[0]->id, Text(*offered));
    EXPECT_EQ(searched.descendant[0]->ownerName, Text("caocao"));
    EXPECT_EQ(Search(id, {0, 1}).descendant.Count(), 0u);
    ASSERT_EQ(Find(*offered).descendant.Count(), 1u);

    const auto married = Marry(id, *offered, 2);
    ASSERT_EQ(married.status, 0);
    EXPECT_EQ(married.descendant->stageInfo->stage, 4);
    ASSERT_TRUE(married.descendant->partner);
    EXPECT_EQ(married.descendant->partner->id, Text(*offered));
    EXPECT_EQ(married.descendant->partner->ownerName, Text("caocao"));
    EXPECT_TRUE(married.descendant->IsMarried());
    EXPECT_EQ(married.playerInfo->gold, trained.playerInfo->gold - MarriageGold(2, 2));
    // The partner belongs to the other account, so its row is read from the database and not from
    // the caller's list.
    EXPECT_EQ(SqlOf("SELECT stage", *offered), 4);
    EXPECT_EQ(SqlOf("SELECT offered", *offered), 0);
    EXPECT_EQ(SqlOf("SELECT partner_account", *offered), me);
    EXPECT_EQ(Find(*offered).descendant.Count(), 0u); // no longer offered

    const auto graduated = Graduate(id, "wujiang_zhaoyun");
    ASSERT_EQ(graduated.status, 0);
    // The graduate moves from the list of present apprentices to the list of those who left, in
    // the summary and in the detail.
    ASSERT_EQ(graduated.master->mentor->apprenticesOut.Count(), 1u);
    EXPECT_TRUE(graduated.master->mentor->apprenticesOut[0]->isLeaveMaster);
    EXPECT_EQ(graduated.master->mentor->apprenticesIn.Count(), 0u);
    EXPECT_EQ(graduated.wuJiang->mentor->apprenticesOut.Count(), 1u);
    EXPECT_EQ(Graduate(id, "wujiang_zhaoyun").status, 2);
    EXPECT_EQ(SqlOf("SELECT left_master", id), 1);
}

TEST_F(DescendantHandlersTest, NamesMustHoldSomethingFitAndBeTheFirst)
{
    const std::string id = Child(1);
    struct Case
    {
        std::string name;
        int32_t status;
    };
    // The cases share one child and run in order. Three refused names leave it unnamed, the fourth
    // is exactly 36 bytes and is taken, and so the fifth comes too late.
    for (const Case& c : {Case{"", 1}, Case{" \t ", 1}, Case{std::string(37, 'a'), 2},
                          Case{"一二三四五六七八九十十一", 0}, Case{"later", 3}})
        EXPECT_EQ(Name(id, c.name).status, c.status) << c.name;
    // An id the caller does not own gets the same status as a child that has its name already.
    EXPECT_EQ(Name("c999-1", "anyone").status, 3);

    // A birth in another zone of the account takes the next number: ids never repeat.
    ASSERT_TRUE(SaveChild(*database, me, "zone2", Newborn(me, 2)));
    auto next = NextBirthNumber(*database, me);
    ASSERT_TRUE(next);
    EXPECT_EQ(*next, 3);
}

TEST_F(DescendantHandlersTest, PurchasesFollowTheRuleRowsStepByStep)
{
    struct Case
    {
        int32_t type, bought, vip, level, gold;
        Purchase expected;
    };
    // The expected pair is status and price. Status 1 means no step is left, 2 the VIP level is
    // too low, 3 the player's level is too low, and 4 the gold is short, where the price is still
    // given. The third child place needs VIP 1 and level 20 and costs 200, so level 19 fails and
    // level 20 with exactly 200 gold passes.
    const Case cases[] = {
        {ChildPos, 0, 0, 1, 50, {0, 50}},        {ChildPos, 0, 0, 1, 49, {4, 50}},
        {ChildPos, 2, 0, 30, 999, {2, 0}},       {ChildPos, 2, 1, 19, 999, {3, 0}},
        {ChildPos, 2, 1, 20, 200, {0, 200}},     {ChildPos, 3, 5, 99, 999, {1, 0}},
        {ApprenticePos, 1, 1, 1, 200, {0, 200}}, {ChildTrain, 4, 0, 1, 999, {2, 0}},
        {ChildTrain, 5, 9, 1, 999, {1, 0}},
    };
    for (const Case& c : cases)
    {
        const Purchase got = PriceOf(c.type, c.bought, c.vip, c.level, c.gold);
        EXPECT_EQ(got.status, c.expected.status) << c.type << "/" << c.bought;
        EXPECT_EQ(got.gold, c.expected.gold) << c.type << "/" << c.bought;
    }
    // The main data's rule record carries the rows the server prices by.
    ZevSysInfo rules;
    AddBuyRows(rules);
    ASSERT_EQ(rules.buyCountLimit.Count(), Rules().buyCountLimit.Count());
    // The third row is the third child place, whose level limit the cases above test at 19 and 20.
    EXPECT_EQ(rules.buyCountLimit[2]->needLevel, 20);
}

TEST_F(DescendantHandlersTest, SlotPurchasesSpendGoldAndARefusalStillReportsTheCounts)
{
    const auto first = Ask<BuyChildPosCountResp>("BuyChildPosCount", BuyChildPosCountReq{});
    EXPECT_EQ(first.status, 0);
    EXPECT_EQ(first.maxChildPosCount, BaseChildPos + 1);
    // The first place costs 50 and the second 100, so 4950 and then 4850 gold are left; the
    // refused third attempt must leave 4850 as it is.
    EXPECT_EQ(first.playerInfo->gold, StartGold - 50);
    EXPECT_EQ(Ask<BuyChildPosCountResp>("BuyChildPosCount", BuyChildPosCountReq{}).buyChildPosCount, 2);
    const auto vipShort = Ask<BuyChildPosCountResp>("BuyChildPosCount", BuyChildPosCountReq{});
    EXPECT_EQ(vipShort.status, 2);
    EXPECT_EQ(vipShort.buyChildPosCount, 2);
    EXPECT_EQ(vipShort.playerInfo->gold, StartGold - 150);
    EXPECT_EQ(Ask<InitDescendant>("initChildInfo", ServerAccept{}).maxChildPosCount, BaseChildPos + 2);

    BuyApprenticePosCountReq slot;
    slot.wujiangName = Text("wujiang_zhaoyun");
    const auto bought = Ask<BuyChildPosCountResp>("BuyMentorPos", slot);
    EXPECT_EQ(bought.status, 0);
    EXPECT_EQ(bought.maxChildPosCount, BaseApprentices + 1);
    const auto refused = Ask<BuyChildPosCountResp>("BuyMentorPos", slot); // step 1 needs VIP 1
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.maxChildPosCount, BaseApprentices + 1);
    EXPECT_EQ(refused.buyChildPosCount, 1);
    // A general the player does not own is refused as a bad request, without a reply of counts.
    slot.wujiangName = Text("wujiang_caocao");
    EXPECT_EQ(Refused("BuyMentorPos", slot), 908);

    // Two places with the bought slot; the third is refused.
    for (int32_t birth : {1, 2, 3})
        Child(birth, [](ChildRow& r) { r.name = "grown", r.stage = 1; });
    EXPECT_EQ(Place("c" + std::to_string(me) + "-1", "wujiang_zhaoyun").status, 0);
    EXPECT_EQ(Place("c" + std::to_string(me) + "-2", "wujiang_zhaoyun").status, 0);
    EXPECT_EQ(Place("c" + std::to_string(me) + "-3", "wujiang_zhaoyun").status, 4);
    // The slots of the other general are full too, but ownership is checked first, so the status
    // is 3 and not 4.
    EXPECT_EQ(Place("c" + std::to_string(me) + "-3", "wujiang_caocao").status, 3);
}

TEST_F(DescendantHandlersTest, TrainingRefusesInOrderAndCountsRefillOnTheClock)
{
    const std::string id = Child(1, [](ChildRow& r) { r.name = "pupil", r.stage = 2, r.master = "wujiang_zhaoyun"; });
    EXPECT_EQ(Train(id, "book_none").status, 8);
    EXPECT_EQ(Train(id, "book_mat").status, 3); // VIP 1
    // One gold below the book's price of 20. The silver book is then tried with one silver below
    // 500 while the gold is still 19, which shows that it asks for no more gold than that.
    EditPlayer([](PlayerState& s) { s.gold = 19; });
    EXPECT_EQ(Train(id, "book_gold").status, 5);
    EditPlayer([](PlayerState& s) { s.silver = 499; });
    EXPECT_EQ(Train(id, "book_silver").status, 6);
    EditPlayer([](PlayerState& s) { s.silver = 5000, s.gold = StartGold; });
    // Grown but with no master, so it is refused before any price is looked at.
    const std::string loose = Child(2, [](ChildRow& r) { r.name = "loose", r.stage = 1; });
    EXPECT_EQ(Train(loose, "book_gold").status, 1);

    // Three trainings leave three counts missing, one step short of full progress.
    for (int32_t i = 0; i < 3; ++i)
        ASSERT_EQ(Train(id, "book_silver").status, 0);
    TrainBuyBookReq buy;
    buy.type = ChildTrain;
    buy.num = 4; // only three are missing
    EXPECT_EQ(Ask<TrainBuyBookResp>("BuyTrainTimes", buy).status, 5);
    buy.num = 2;
    const auto bought = Ask<TrainBuyBookResp>("BuyTrainTimes", buy);
    EXPECT_EQ(bought.status, 0);
    // The two counts cost 10 and 20 gold. With three missing and two bought, one is still missing.
    EXPECT_EQ(bought.playerInfo->gold, StartGold - 10 - 20);
    EXPECT_EQ(bought.descendantTrainInfo->trainCount, MaxTrainCount - 1);
    EXPECT_EQ(bought.descendantTrainInfo->buyTrainCount, 2);

    ASSERT_EQ(Train(id, "book_silver").status, 0); // the fourth finishes the training
    EXPECT_EQ(SqlOf("SELECT stage", id), 3);
    EXPECT_EQ(Train(id, "book_silver").status, 4);
    // The recovery ends one full period after the first training. Neither the later trainings nor
    // the purchase moved it.
    now = Start + TrainRecoverMs - 1;
    EXPECT_EQ(Ask<InitDescendant>("initChildInfo", ServerAccept{}).trainInfo->leaveRecoverTime, 1);
    now = Start + TrainRecoverMs; // exactly the end: full again, the day's purchases start over
    const auto refilled = Ask<InitDescendant>("initChildInfo", ServerAccept{}).trainInfo;
    EXPECT_EQ(refilled->trainCount, MaxTrainCount);
    EXPECT_EQ(refilled->buyTrainCount, 0);
    EXPECT_EQ(refilled->leaveRecoverTime, 0);
}

TEST_F(DescendantHandlersTest, AMaterialBookSpendsTheStackTheReplyCarries)
{
    // The 60 points make VIP 1, which the material book requires; without them the test would stop
    // at status 3.
    ASSERT_TRUE(database->Execute("INSERT INTO player_vip VALUES (?, ?, 60)", {me, Zone()}));
    const std::string id = Child(1, [](ChildRow& r) { r.name = "pupil", r.stage = 2, r.master = "wujiang_zhaoyun"; });
    EXPECT_EQ(Train(id, "book_mat").status, 7);
    // Three pieces are stored and the book takes two, so one is left and the next attempt is
    // refused again.
    ASSERT_TRUE(database->Execute("INSERT INTO player_items VALUES (?, ?, ?, 0, 3, 0)", {me, Zone(), TrainMaterial}));
    const auto trained = Train(id, "book_mat");
    ASSERT_EQ(trained.status, 0);
    ASSERT_EQ(trained.packageItems.Count(), 1u);
    EXPECT_EQ(trained.packageItems[0]->count, 1);
    EXPECT_EQ(trained.playerInfo->VipLevel, 1);
    EXPECT_EQ(Train(id, "book_mat").status, 7); // one left, two needed
}

TEST_F(DescendantHandlersTest, OffersAreSeenByOthersUntilWithdrawnOrOverAndMarriagesAreRefusedInOrder)
{
    const std::string mine = Child(1, Trained); // sex 1
    PostChildInfoReq post;
    post.id = Text(mine);
    post.qualityList = List<int32_t>::New();
    // The list is empty, so the choice is refused before any gold is looked at.
    EXPECT_EQ(Ask<PostChildInfoResp>("PublishMarriageInfo", post).status, 3); // no quality
    post.qualityList.Add(1);
    post.postTimeType = 0;
    post.isHiddenId = true;
    const auto posted = Ask<PostChildInfoResp>("PublishMarriageInfo", post);
    ASSERT_EQ(posted.status, 0);
    EXPECT_TRUE(posted.descendant->IsPostInfo());
    EXPECT_EQ(posted.descendant->searchingInfo->leaveShowTime, OfferMs[0]);
    EXPECT_EQ(posted.playerInfo->gold, StartGold - OfferGold(1, 0, true));
    // The price the client reads from the "initChildInfo" record is what the server charged.
    const Ref<MarriageGeneraldata> prices = Ask<InitDescendant>("initChildInfo", ServerAccept{}).marriageGeneraldata;
    ASSERT_TRUE(prices);
    // Adds up the price as the client would: the type 1 entry for a child of quality 1, the
    // publishing cost of time type 0 and the extra for a hidden id.
    int32_t listed = 0;
    for (const Ref<MarriageInfo>& m : prices->marriageInfoList)
        if (m->marriageType == 1 && m->childType == 1)
            listed += m->count;
    for (const Ref<PublishCost>& c : prices->publishCostList)
        if (c->id == 1 && c->type == 0)
            listed += c->count + c->hideCost;
    EXPECT_EQ(listed, StartGold - posted.playerInfo->gold);
    const auto twice = Ask<PostChildInfoResp>("PublishMarriageInfo", post);
    EXPECT_EQ(twice.status, 2);
    EXPECT_TRUE(twice.descendant->IsPostInfo()); // the reply carries the child whatever the status
    // No child has this partner id, yet the status is 2 and not 3, since the player's own child is
    // checked first.
    EXPECT_EQ(Marry(mine, "c0-1").status, 2);    // offered itself

    Enter("caocao");
    // Child uses the account logged in last, so these two belong to caocao.
    const std::string theirs = Child(2, Trained);  // sex 0, quality 2
    const std::string sameSex = Child(3, Trained); // sex 1
    EXPECT_EQ(Search(theirs, {1}).descendant.Count(), 1u);
    EXPECT_EQ(Search(sameSex, {1}).descendant.Count(), 0u);
    EXPECT_EQ(Search(theirs, {0, 2, 3}).descendant.Count(), 0u);
    // An offer is over at exactly its end. Setting the clock back shows it again, so a search past
    // the end has not changed the row.
    now = Start + OfferMs[0];
    EXPECT_EQ(Search(theirs, {1}).descendant.Count(), 0u); // the offer is over
    EXPECT_EQ(Find(mine).descendant.Count(), 0u);
    now = Start;
    ASSERT_EQ(Find(mine).descendant.Count(), 1u);

    auto secondOffer = OfferTrainedChild(*database, me, 1, 0, now); // liubei's, sex 1, quality 0
    ASSERT_TRUE(secondOffer);
    const std::string notTrained = Child(4, [](ChildRow& r) { r.name = "young", r.stage = 2; });
    struct Case
    {
        std::string own, partner;
        int32_t type, gold, status;
    };
    // The cases run in order and the last one really marries, so the refusals must come before it.
    // Type 1 is refused although the partner is on offer, the same sex gives 4, and the price of
    // 50 is tested with 49 and then 50 gold.
    for (const Case& c : {Case{notTrained, mine, 0, StartGold, 1}, Case{theirs, "c0-9", 0, StartGold, 3},
                          Case{theirs, *secondOffer, 1, StartGold, 3}, Case{sameSex, *secondOffer, 0, StartGold, 4},
                          Case{theirs, *secondOffer, 0, 49, 5}, Case{theirs, *secondOffer, 0, 50, 0}})
    {
        EditPlayer([&](PlayerState& s) { s.gold = c.gold; });
        EXPECT_EQ(Marry(c.own, c.partner, c.type).status, c.status) << c.own << " " << c.partner;
    }
    // Both have sex 1, but the offer ended with the marriage, and that is checked before the
    // sexes.
    EXPECT_EQ(Marry(sameSex, *secondOffer).status, 3); // married already

    ASSERT_EQ(LogIn("liubei"), me);
    RevokeChildInfoReq revoke;
    revoke.id = Text(mine);
    const auto withdrawn = Ask<RevokeChildInfoResp>("revokeChildInfo", revoke);
    EXPECT_EQ(withdrawn.status, 0);
    EXPECT_FALSE(withdrawn.descendant->IsPostInfo());
    EXPECT_EQ(Ask<RevokeChildInfoResp>("revokeChildInfo", revoke).status, 1);
    auto ownOffer = OfferTrainedChild(*database, me, 0, 0, now);
    ASSERT_TRUE(ownOffer);
    // Its sex differs from that of the offered child, so the shared owner alone causes the
    // refusal.
    const std::string ownCandidate = Child(5, Trained);  // sex 1
    EXPECT_EQ(Marry(ownCandidate, *ownOffer).status, 4); // the player's own offer
}

TEST_F(DescendantHandlersTest, TheMainDataOpensTheDescendantsAndCarriesEveryMasterRecord)
{
    const std::string pupil =
        Child(1, [](ChildRow& r) { r.name = "pupil", r.stage = 2, r.master = "wujiang_zhaoyun"; });
    struct Case
    {
        int32_t level;
        bool withChild, open;
    };
    // Without a child the feature opens at the unlock level, 30: level 29 is too low. A player who
    // has a child already finds it open even at level 1.
    for (const Case& c : {Case{29, false, false}, Case{30, false, true}, Case{1, true, true}})
    {
        PlayerState state;
        state.level = c.level;
        ZevMainPBRespExt ext;
        ext.sysInfo = MakeRef<ZevSysInfo>();
        ext.sysInfo->unlockSwornLevel = 30;
        // The order matters below: index 0 is the master of the stored pupil, index 1 a general
        // without apprentices.
        for (const char* name : {"wujiang_zhaoyun", "wujiang_guanyu"})
        {
            auto general = MakeRef<WuJiangBase>();
            general->name = Text(name);
            ext.wuJiangs.Add(general);
        }
        // An account number with no children stored, for the cases that the level alone decides.
        const int64_t account = c.withChild ? me : me + 100;
        ASSERT_TRUE(AddDescendantMainData(*database, account, Zone(), state, ext, now));
        EXPECT_EQ(ext.isOpenDescendant, c.open) << c.level;
        EXPECT_EQ(ext.wuJiangs[1]->mentor->maxApprentice, BaseApprentices);
        EXPECT_EQ(ext.wuJiangs[0]->mentor->apprenticesIn.Count(), c.withChild ? 1u : 0u);
    }
}
} // namespace zev::devserver
