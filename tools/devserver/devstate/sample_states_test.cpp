/*
 * Tests the sample-state keys both as a bare registry and through the replies of the
 * "devSampleState" handler. Most tests build small keys that only say their own name, so a reply
 * shows which keys were set and in what order. Such keys are added first, then the whole registry
 * is moved into the handler table, then the state is asked for. The last test needs no player and
 * looks only at the keys the features really register.
 */
#include "devserver/devstate/sample_states.h"

#include "devserver/compose/every_sample_state.h"
#include "devserver/devstate/sample_keys.h"
#include "devserver/devstate/sample_state_testing.h"
#include "devserver/store/player_store.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>

namespace zev::devserver
{
namespace
{
// A key that says its name when set; it takes true or false, and fails (as told) on false.
SampleStateKey SayingKey(const std::string& name, SampleStage stage, SampleFailure failure = SampleFailure::Refused)
{
    // The value false passes the refusal, being a boolean, and fails only in `set`. That lets a
    // test tell a value refused beforehand (908) from a state that could not be set (923).
    SampleStateKey key;
    key.name = name;
    key.refusal = RefusedUnless([](const nlohmann::json& v) { return v.is_boolean(); }, "\"" + name + "\" takes true or false");
    // The name is captured by copy, because the key outlives the caller's string once it is moved
    // into the handler table.
    key.set = [name](RequestContext&, PlayerScope&, const nlohmann::json& value) -> Result<std::string>
    {
        if (!value.get<bool>())
            return MakeError(name + " failed");
        return name;
    };
    key.stage = stage;
    key.failure = failure;
    return key;
}

class SampleStatesTest : public SampleStateFixture
{
protected:
    void SetUp() override
    {
        Open("liubei");
        PlayerState state;
        state.nickName = "liubei";
        // The account id comes from the session, so the save follows Open. If it fails, gtest
        // skips the test's body.
        ASSERT_TRUE(PlayerStore(*database).Save(*session.accountId, "zone1", state));
    }
};

TEST_F(SampleStatesTest, KeysSetStageByStageWhateverTheOrderTheyWereAddedOrNamedIn)
{
    // The keys are added with their stages mixed, and the request names them in yet another order,
    // so only sorting by stage can give the expected reply.
    SampleStates states;
    EXPECT_TRUE(states.Add(SayingKey("other", SampleStage::Other)));
    EXPECT_TRUE(states.Add(SayingKey("ofLegion", SampleStage::OfLegion)));
    EXPECT_TRUE(states.Add(SayingKey("legion", SampleStage::Legion)));
    EXPECT_TRUE(states.Add(SayingKey("ofGenerals", SampleStage::OfGenerals)));
    EXPECT_TRUE(states.Add(SayingKey("generals", SampleStage::Generals)));
    RegisterDevStateHandlers(table, std::move(states));
    EXPECT_EQ(Said(Set(R"({"other": true, "legion": true, "generals": true, "ofLegion": true, "ofGenerals": true})")),
              "generals; ofGenerals; legion; ofLegion; other");
}

TEST_F(SampleStatesTest, ASecondKeyOfANameIsRefusedAndTheFirstStays)
{
    SampleStates states;
    EXPECT_TRUE(states.Add(SayingKey("legion", SampleStage::Legion)));
    // The second key differs in stage and failure, so the stage read below shows which of the two
    // was kept.
    EXPECT_FALSE(states.Add(SayingKey("legion", SampleStage::Other, SampleFailure::ServerFault)));
    ASSERT_EQ(states.Keys().size(), 1u);
    EXPECT_EQ(states.Keys()[0].stage, SampleStage::Legion);
}

TEST_F(SampleStatesTest, AnUnknownKeyOrABadValueIsRefusedBeforeAnyStateIsSetAndAFailureAnswersAsItsKeyTells)
{
    SampleStates states;
    states.Add(SayingKey("refused", SampleStage::Other, SampleFailure::Refused));
    states.Add(SayingKey("fault", SampleStage::Other, SampleFailure::ServerFault));
    RegisterDevStateHandlers(table, std::move(states));
    const HandlerReply unknown = Set(R"({"refused": true, "nobody": 1})");
    EXPECT_EQ(unknown.code, 908);
    // The refusal lists the known keys in the order they were added.
    EXPECT_NE(unknown.text.find("no key \"nobody\" (it takes \"refused\" and \"fault\")"), std::string::npos)
        << unknown.text;
    // The good value stands beside the bad one: a single bad value refuses the whole object.
    const HandlerReply bad = Set(R"({"refused": true, "fault": 3})");
    EXPECT_EQ(bad.code, 908);
    EXPECT_NE(bad.text.find("\"fault\" takes true or false"), std::string::npos) << bad.text;
    const HandlerReply refused = Set(R"({"refused": false})");
    EXPECT_EQ(refused.code, 923);
    EXPECT_EQ(refused.text, "refused failed") << "the session is told why";
    const HandlerReply fault = Set(R"({"fault": false})");
    EXPECT_EQ(fault.code, 923);
    EXPECT_EQ(fault.text.find("fault failed"), std::string::npos) << "the server's own cause is logged, not told";
}

TEST(EverySampleStateTest, EachFeaturesKeysAreTakenEachNameOnce)
{
    const SampleStates every = EverySampleState();
    std::set<std::string> names;
    for (const SampleStateKey& key : every.Keys())
    {
        // `insert` gives false for a name already in the set, so a repeated name fails here and is
        // printed.
        EXPECT_TRUE(names.insert(key.name).second) << key.name;
        EXPECT_TRUE(key.refusal && key.set) << key.name;
    }
    // Only these names are required; a feature may register further keys without breaking this
    // check.
    for (const char* name : {"legion", "generals", "descendants", "mail", "chatType", "cards", "carnival", "convoy",
                             "levelUpIn", "specialDrop", "stageDrop", "legionMember", "rechargeOnLoss"})
        EXPECT_TRUE(names.contains(name)) << name;
    EXPECT_EQ(SampleStateKeys().size(), every.Keys().size());
}
} // namespace
} // namespace zev::devserver
