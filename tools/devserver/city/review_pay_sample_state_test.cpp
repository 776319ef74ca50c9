/*
 * Sends sample states through Set and checks what they do to the review-payment flag of the main
 * data. The fixture opens a session and registers the city's sample states, and its helper builds
 * a new main data reply on each call. A flag seen in two replies therefore comes from kept state
 * and not from a reused object.
 */
#include "devserver/devstate/sample_state_testing.h"
#include "devserver/city/main_data_sample_state.h"
#include "devserver/city/city_sample_keys.h"
#include "devserver/server/handler_testing.h"
#include "devserver/store/player_store.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/requests.h"

#include <gtest/gtest.h>
#include <string>

namespace zev::devserver
{
namespace
{
class ReviewPaySampleStateTest : public SampleStateFixture
{
protected:
    void SetUp() override
    {
        Open("liubei");
        RegisterSampleStateHandlers(table, &RegisterCitySampleStates);
    }

    // Starts from an empty reply, so the flag can come only from AddSampleStateMainData. A missing
    // zone fails the expectation and is replaced by an empty string, because dereferencing it
    // would be undefined.
    bool ReviewPay()
    {
        auto zone = PlayerStore(*database).CurrentZone(session.accountId.value_or(0));
        EXPECT_TRUE(zone);
        ZevMainPBRespExt ext;
        EXPECT_TRUE(AddSampleStateMainData(*database, session.accountId.value_or(0), zone ? *zone : std::string(),
                                           PlayerState{}, ext));
        return ext.isMSPay;
    }
};
} // namespace

TEST_F(ReviewPaySampleStateTest, TheMainDataFlagsTheReviewPaymentUntilItIsTurnedOff)
{
    EXPECT_FALSE(ReviewPay()) << "the sample's main data flags none";
    const auto on = Set(R"({"reviewPay": true})");
    ASSERT_FALSE(on.IsError()) << on.text;
    EXPECT_TRUE(ReviewPay());
    EXPECT_TRUE(ReviewPay()) << "kept for every later main data";
    ASSERT_FALSE(Set(R"({"reviewPay": false})").IsError());
    EXPECT_FALSE(ReviewPay());
}

TEST_F(ReviewPaySampleStateTest, OnlyTrueOrFalseSetsTheReviewPayment)
{
    for (const char* state : {R"({"reviewPay": 1})", R"({"reviewPay": "true"})", R"({"reviewPay": null})"})
    {
        const auto reply = Set(state);
        ASSERT_TRUE(reply.IsError()) << state;
        EXPECT_NE(reply.text.find("\"reviewPay\" takes true or false"), std::string::npos) << reply.text;
    }
    // The refused values leave the flag off.
    EXPECT_FALSE(ReviewPay());
}
} // namespace zev::devserver
