// The soul hunt against the development server over loopback: the free one-hunt and a paid ten-hunt bring
// their souls into the facade's fight-soul cache, charge what the server says and move the cached hunt state
// the window reads; a hunt past the bag's capacity is refused.
#include "api/zev_http_wrapper.h"
#include "devserver/dev_server.h"
#include "devserver/hunt_handlers.h"
#include "engine/engine.h"
#include "gamedata/state/player_state.h"
#include "loopback_fixture.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/recruit.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
namespace R = devserver::HuntRules;

class HuntLoopbackTest : public testing::LoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback("hunt-device", {},
                      [](devserver::DevServer& s) {
                          RegisterGrant(s, {{"wj_guanyu", 10, 2, 0, 1, 3000}},
                                        [](devserver::PlayerState& state) { state.gold = 5000; });
                      });
    }
    Ref<ZevHuntSoulResp> Hunt(int32_t count)
    {
        Ref<ZevHuntSoulResp> answer;
        wrapper->DoHuntSoul(
            count, [&](const Ref<ZevHuntSoulResp>& r) { answer = r; }, nullptr);
        if (!RunUntil([&] { return answer != nullptr; }))
            return nullptr;
        return answer;
    }
};

TEST_F(HuntLoopbackTest, SoulHuntsFillTheFightSoulCacheAndMoveTheCachedHuntState)
{
    ASSERT_TRUE(ConnectAndLogin("cao-cao"));
    ASSERT_TRUE(Grant());
    ASSERT_TRUE(LoadMain());
    const Ref<ZevHuntSoulInitResp> cached = wrapper->state.payCache->huntSoulInitResp;
    ASSERT_NE(cached, nullptr);
    const int32_t before = wrapper->ZevZevFightSoulCount();

    const auto free = Hunt(1);
    ASSERT_NE(free, nullptr);
    ASSERT_EQ(free->type, R::Success);
    EXPECT_EQ(wrapper->state.playerInfo->gold, 5000);
    EXPECT_EQ(wrapper->ZevZevFightSoulCount(), before + 1);
    EXPECT_EQ(wrapper->state.payCache->huntSoulInitResp, cached); // the same record, moved in place
    EXPECT_EQ(cached->nextFreeTime, R::FreeEveryMs);

    const auto ten = Hunt(10);
    ASSERT_NE(ten, nullptr);
    ASSERT_EQ(ten->type, R::Success);
    EXPECT_EQ(wrapper->state.playerInfo->gold, 5000 - R::SoulTenMoney);
    EXPECT_EQ(ten->items.Count(), 10u);
    EXPECT_EQ(wrapper->ZevZevFightSoulCount(), before + 1 + 8); // two experience souls do not count
    EXPECT_EQ(cached->nextBest, R::BestEvery - 1);
    bool claw = false;
    for (const auto& soul : wrapper->state.fightSoulCache->soulItems)
        claw = claw || (soul->type == 3 && soul->star == 5 && soul->subType == 2);
    EXPECT_TRUE(claw);

    Ref<ZevHuntSoulResp> last;
    for (int32_t i = 0; i < 20 && (!last || last->type == R::Success); ++i)
        last = Hunt(10);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->type, R::Full);
    EXPECT_LE(wrapper->ZevZevFightSoulCount(), R::SoulCapacity);
}
} // namespace
} // namespace zev
