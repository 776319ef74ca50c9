/*
 * Runs sample states through the request that sets them and checks what the player would then be
 * shown. Set sends a state as JSON and Said gives the answer's text; the effects are read back
 * through the card requests or by filling a fresh main data. The tests rely on a fixed clock and
 * on a role saved in SetUp. Refused states are checked for their message and for leaving the
 * earlier data alone.
 */
#include "devserver/devstate/sample_state_testing.h"
#include "devserver/city/main_data_sample_state.h"
#include "devserver/city/main_data_sample.h"
#include "devserver/shop/shop_sample_keys.h"
#include "devserver/city/city_sample_keys.h"
#include "devserver/shop/gift_sample_state.h"
#include "devserver/server/handler_testing.h"
#include "devserver/shop/card_handlers.h"
#include "devserver/shop/pay_gift_handlers.h"
#include "devserver/store/player_store.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/signin.h"
#include "protocol/messages/sys_info.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::devserver
{
namespace
{
// A server day in milliseconds, 86,400,000; the fixture's clock is built from it.
constexpr int64_t CardDayMs = 24LL * 3600 * 1000;

class GiftSampleStateTest : public SampleStateFixture
{
protected:
    void SetUp() override
    {
        Open("liubei");
        RegisterSampleStateHandlers(table, &RegisterShopSampleStates, &RegisterCitySampleStates);
        RegisterCardHandlers(table);
        RegisterPayGiftHandlers(table);
        session.zone = "zone1";
        // Five hours into day 20000. A fixed time keeps the remaining days of a card the same on
        // every run.
        now = 20000 * CardDayMs + 5 * 3600 * 1000;
        PlayerState state;
        state.nickName = "liubei";
        state.level = 20;
        ASSERT_TRUE(PlayerStore(*database).Save(*session.accountId, "zone1", state));
    }

    /// The main data's offers: the activity popup, the buy gift, the accumulated-login gifts, the free power's type.
    std::vector<int32_t> Offered()
    {
        ZevMainPBRespExt ext;
        // The offers skip parts that are null, so both are created here; without them two of the
        // four flags could not show.
        ext.sysInfo = MakeRef<ZevSysInfo>();
        ext.freePowerResp = MakeRef<ZevFreePowerResp>();
        // Starts at 2, so that the 1 written by "eatWatermelon" can be told from an untouched
        // value, here and on the time entry below.
        ext.freePowerResp->freePowerType = 2;
        auto time = MakeRef<ZevFreePowerTime>();
        time->freePowerType = 2;
        ext.freePowerResp->times.Add(time);
        // An EXPECT, because ASSERT returns without a value and cannot be used in a function that
        // returns one.
        EXPECT_TRUE(AddSampleOffersMainData(*database, *session.accountId, "zone1", PlayerState{}, ext));
        return {ext.showMainHuoDong, ext.showBuyGift, ext.sysInfo->showLeiJiLogin, ext.freePowerResp->freePowerType,
                ext.freePowerResp->times[0]->freePowerType};
    }
};

// Buys the month card alone, then both cards, so that each card's effect is seen apart from the
// other's.
TEST_F(GiftSampleStateTest, ACardOfTheStateIsBoughtWithItsGiftPackOfferedAndTheOtherCardIsNot)
{
    // Each call asks the server again, so the checks see the stored cards and not an earlier
    // reply.
    const auto month = [this] { return Ask<ZevMonthCardResp>("InitMonthCard", ServerAccept{}); };
    const auto life = [this] { return Ask<LifeTimeCardResp>("InitLifeTimeCard", ServerAccept{}); };
    ASSERT_EQ(month().remainDays, -1) << "the sample role has bought no card";
    ASSERT_EQ(month().monthCardGiftStatus, 0);
    ASSERT_FALSE(life().isbuy);

    EXPECT_EQ(Said(Set(R"({"cards": ["month"]})")), "bought the cards month");
    EXPECT_EQ(month().remainDays, 30);
    EXPECT_EQ(month().monthCardGiftStatus, 1) << "its gift pack is offered";
    EXPECT_FALSE(life().isbuy);
    EXPECT_EQ(life().lifeTimeCardGiftStatus, 0);

    // The answer repeats the order of the request, although the month card is granted first.
    EXPECT_EQ(Said(Set(R"({"cards": ["lifetime", "month"]})")), "bought the cards lifetime, month");
    EXPECT_TRUE(life().isbuy);
    EXPECT_EQ(life().lifeTimeCardGiftStatus, 1);
    // The first state left 30 days and the second adds 30 more.
    EXPECT_EQ(month().remainDays, 60) << "a second month card adds its days, as a second purchase does";
}

// Goes from none to all four, to one, and back to none. Each step reads the main data again, so
// flags left over from the step before would show.
TEST_F(GiftSampleStateTest, OffersOfTheStateAreFlaggedInTheMainDataInPlaceOfTheEarlierOnesUntilNone)
{
    EXPECT_EQ(Offered(), (std::vector<int32_t>{0, 0, 0, 2, 2})) << "the sample offers none";
    EXPECT_EQ(Said(Set(R"({"offers": ["huodong", "buyGift", "leiJiLogin", "eatWatermelon"]})")),
              "offers huodong, buyGift, leiJiLogin, eatWatermelon");
    EXPECT_EQ(Offered(), (std::vector<int32_t>{1, 1, 1, 1, 1}));
    EXPECT_EQ(Said(Set(R"({"offers": ["buyGift"]})")), "offers buyGift");
    // Only the second value is set; the two types are back at 2 because each main data is filled
    // from the start.
    EXPECT_EQ(Offered(), (std::vector<int32_t>{0, 1, 0, 2, 2})) << "the new choice replaces the old";
    EXPECT_EQ(Said(Set(R"({"offers": []})")), "offers none");
    EXPECT_EQ(Offered(), (std::vector<int32_t>{0, 0, 0, 2, 2}));
}

// One offer is set first, so that there is something a refused state could wrongly change.
TEST_F(GiftSampleStateTest, CardsOrOffersThatDoNotReadAreRefusedWithNothingChanged)
{
    ASSERT_EQ(Said(Set(R"({"offers": ["buyGift"]})")), "offers buyGift");
    struct Case
    {
        const char* state;
        const char* why;
    };
    constexpr const char* Cards = "\"cards\" takes a list of distinct cards: \"month\", \"lifetime\"";
    constexpr const char* Offers = "\"offers\" takes a list of distinct offers";
    // Covers an empty list, a text in place of a list, unknown names, repeats and a number. The
    // last case pairs a good offer with an unknown card: the whole state has to be refused, so
    // "huodong" must not be set either.
    const Case cases[] = {
        {R"({"cards": []})", Cards},
        {R"({"cards": "month"})", Cards},
        {R"({"cards": ["gold"]})", Cards},
        {R"({"cards": ["month", "month"]})", Cards},
        {R"({"cards": [1]})", Cards},
        {R"({"offers": "huodong"})", Offers},
        {R"({"offers": ["vip"]})", Offers},
        {R"({"offers": ["huodong", "huodong"]})", Offers},
        {R"({"offers": ["huodong"], "cards": ["gold"]})", Cards},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.state);
        const HandlerReply reply = Set(c.state);
        EXPECT_EQ(reply.code, 908);
        // Looks for the reason inside the text, since the message may hold more around it.
        EXPECT_NE(reply.text.find(c.why), std::string::npos) << reply.text;
    }
    EXPECT_EQ(Ask<ZevMonthCardResp>("InitMonthCard", ServerAccept{}).remainDays, -1) << "no card bought";
    // Still just "buyGift" from the start of the test, after all nine refusals.
    EXPECT_EQ(Offered(), (std::vector<int32_t>{0, 1, 0, 2, 2})) << "the offers set before stay";
}
// Needs no database or role: the sample fills the main data by itself, so this is a plain test
// without the fixture.
TEST(GiftSampleTest, TheFirstRechargeGiftOfTheSampleGivesAGeneralsSouls)
{
    ZevMainPBRespExt ext;
    AddMainDataSample(ext);
    ASSERT_TRUE(ext.firstPayGift);
    ASSERT_EQ(ext.firstPayGift->rewardItemList.Count(), 1u) << "the window shows what the gift gives";
    EXPECT_EQ(ext.firstPayGift->rewardItemList[0]->itemName, "soul_wujiang_zhaoyun")
        << "a general's souls, whose skills the window's skill button shows";
}

// The one state has two effects, a level in the main data and the gift marked as taken, so each
// step checks both together.
TEST_F(GiftSampleStateTest, RechargeOnLossSetsTheRulesLevelAndTakesTheFirstRechargeGiftForGood)
{
    // The main data's rules level of the recharge after a lost battle and the first-recharge gift's status.
    const auto shown = [this]
    {
        ZevMainPBRespExt ext;
        ext.sysInfo = MakeRef<ZevSysInfo>();
        ext.firstPayGift = MakeRef<ZevFirstPayGiftResp>();
        // Offered, as the sample has it; a 2 in the result can then only come from the stored
        // state.
        ext.firstPayGift->ReceivedStatus = 1;
        EXPECT_TRUE(AddSampleStateMainData(*database, *session.accountId, "zone1", PlayerState{}, ext));
        return std::vector<int32_t>{ext.sysInfo->showRechargeBattleLose, ext.firstPayGift->ReceivedStatus};
    };
    ASSERT_EQ(shown(), (std::vector<int32_t>{0, 1})) << "the sample shows no recharge and offers the gift";
    // 0 and 101 lie just outside the range on either side; a number in quotes and a boolean are
    // refused for their type.
    for (const char* state : {R"({"rechargeOnLoss": 0})", R"({"rechargeOnLoss": 101})", R"({"rechargeOnLoss": "30"})",
                              R"({"rechargeOnLoss": true})"})
    {
        SCOPED_TRACE(state);
        const HandlerReply reply = Set(state);
        EXPECT_EQ(reply.code, 908);
        EXPECT_NE(reply.text.find("\"rechargeOnLoss\" takes a level from 1 to 100"), std::string::npos) << reply.text;
    }
    EXPECT_EQ(shown(), (std::vector<int32_t>{0, 1})) << "a refused state changes nothing";

    EXPECT_EQ(Said(Set(R"({"rechargeOnLoss": 30})")),
              "a battle lost below level 30 shows recharge; the first-recharge gift is taken");
    EXPECT_EQ(shown(), (std::vector<int32_t>{30, 2}));
    // The main data's status alone would not prove this: the request that gives the gift has to
    // refuse as well.
    EXPECT_FALSE(Ask<ZevRewardFirstPayGiftResp>("GetFirstPayGift", ZevRewardFirstPayGiftReq{}).status)
        << "the gift is not given twice";
    // Setting the state again has to work although the gift is already taken, and changes only the
    // level.
    EXPECT_EQ(Said(Set(R"({"rechargeOnLoss": 50})")),
              "a battle lost below level 50 shows recharge; the first-recharge gift is taken");
    EXPECT_EQ(shown(), (std::vector<int32_t>{50, 2})) << "the new level replaces the old; the gift stays taken";
}
} // namespace
} // namespace zev::devserver
