// Strategist skills against the development server over loopback: the load, an activation and two
// intensify steps change the stored skill and the items, and the facade folds each reply into its cache.
#include "api/city/inventory_api.h"
#include "api/generals/wise_skill_api.h"
#include "api/state_testing.h"
#include "api/zev_http_wrapper.h"
#include "devserver/generals/wise_skill_handlers.h"
#include "devserver/server/dev_server.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "loopback_testing.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/startup.h"
#include "protocol/messages/wise_skills.h"
#include "protocol/transport/http_behaviour.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace zev
{
namespace
{
// Both tests share this set-up: Start brings up the server and a logged-in client, and Load
// fetches the strategist skills. Start takes a parameter and is called from the test body because
// each test chooses whether the server's skill load fails.
class WiseSkillLoopbackTest : public testing::LoopbackTest
{
protected:
    void Start(bool initFails)
    {
        StartLoopback(
            "wise-device",
            [initFails](devserver::DevServerOptions& o)
            {
                o.features.Of<devserver::PlayerStart>().starterGenerals = {{"wujiang_guanyu", 10, 2, 0, 1, 3000}};
                o.features.Of<devserver::WiseSkillOptions>().initFails = initFails;
            });
        ASSERT_TRUE(ConnectAndLogin("zhuge-liang"));
        ASSERT_TRUE(LoadMain());
    }

    // Turns the callback-style load into a plain call by running frames until the reply lands in
    // `loaded`. If no reply is handed over, the wait ends and the result is null, so callers
    // assert on it before they look up a skill.
    Ref<ZevInitWiseSkillResp> Load()
    {
        Ref<ZevInitWiseSkillResp> loaded;
        ZevCheckWiseSkillResp(*wrapper, [&](const Ref<ZevInitWiseSkillResp>& r) { loaded = r; });
        RunUntil([&] { return loaded != nullptr; });
        return loaded;
    }
};

TEST_F(WiseSkillLoopbackTest, ActivatingAndIntensifyingChangeTheStoredSkillAndTheCache)
{
    Start(false);
    const Ref<ZevInitWiseSkillResp> loaded = Load();
    ASSERT_TRUE(loaded);
    // This reference is held across the steps below: activation and intensifying are expected to
    // update this very record, so its state and exp are read again without another lookup.
    const Ref<ZevWiseSkillData> fire = ZevGetWiseskillData(*wrapper, Text("junshi_huogong"));
    ASSERT_TRUE(fire);
    EXPECT_EQ(fire->state, 0);

    Ref<ZevActivateWiseSkillResp> activated;
    ZevSendActiveWiseSkillReq(*wrapper, Text("junshi_huogong"),
                              [&](const Ref<ZevActivateWiseSkillResp>& r) { activated = r; });
    ASSERT_TRUE(RunUntil([&] { return activated != nullptr; }));
    EXPECT_EQ(fire->state, 1); // the cache's own record took the reply
    const int32_t fragmentsLeft = ZevGetPackageItemNum(*wrapper, Text("wiseskillChip_junshi_huogong"));
    // Activation spends ActivateCount fragments of the 13 held before it. The remainder is kept
    // because the intensify step is measured against it.
    EXPECT_EQ(fragmentsLeft, 13 - devserver::WiseSkillRules::ActivateCount);

    Ref<ZevIntensifyWiseSkillResp> fed;
    ZevSendIntensifyWiseSkillReq(*wrapper, Text("junshi_huogong"), Text("wiseskillChip_junshi_huogong"), 0,
                                 [&](const Ref<ZevIntensifyWiseSkillResp>& r) { fed = r; });
    ASSERT_TRUE(RunUntil([&] { return fed != nullptr; }));
    EXPECT_EQ(fed->totalAddExp, devserver::WiseSkillRules::FragmentExp);
    // The skill gained no exp from its activation, so one fragment leaves exactly FragmentExp, the
    // same figure the reply gives as its total.
    EXPECT_EQ(fire->exp, devserver::WiseSkillRules::FragmentExp);
    EXPECT_EQ(ZevGetPackageItemNum(*wrapper, Text("wiseskillChip_junshi_huogong")), fragmentsLeft - 1);

    // Activating again is refused: the facade drops the reply and the cache stays.
    bool answered = false;
    ZevSendActiveWiseSkillReq(*wrapper, Text("junshi_huogong"),
                              [&](const Ref<ZevActivateWiseSkillResp>&) { answered = true; });
    // The wait is meant to run out. Silence can only be shown by giving a reply the time to
    // arrive, so the result of RunUntil is not checked.
    RunUntil([&] { return answered; });
    EXPECT_FALSE(answered);
    EXPECT_EQ(fire->state, 1);

    // A new load reads the stored skill back.
    testing::SetPlayerField(*wrapper, &FacadePlayerFields::wiseSkillResp, nullptr);
    // With the cached response cleared, the skill data has to come from the server again. The
    // record is then looked up afresh, since `fire` belongs to the earlier response and would
    // prove nothing about what was stored.
    ASSERT_TRUE(Load());
    const Ref<ZevWiseSkillData> stored = ZevGetWiseskillData(*wrapper, Text("junshi_huogong"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->state, 1);
    EXPECT_EQ(stored->exp, devserver::WiseSkillRules::FragmentExp);
}

TEST_F(WiseSkillLoopbackTest, AFailedLoadLeavesTheStrategistDataUnloaded)
{
    Start(true);
    bool answered = false;
    ZevCheckWiseSkillResp(*wrapper, [&](const Ref<ZevInitWiseSkillResp>&) { answered = true; });
    RunUntil([&] { return answered; });
    EXPECT_FALSE(answered);
    // The lookup yields null instead of an empty record when no load has succeeded, so code that
    // uses it must check.
    EXPECT_FALSE(ZevGetWiseskillData(*wrapper, Text("junshi_huogong")));
}
} // namespace
} // namespace zev
