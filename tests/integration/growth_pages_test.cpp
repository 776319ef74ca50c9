// The growth pages' requests against the development server over loopback: a piece levelled up and broken up,
// a skill levelled, each folded into the client's caches from the stored player.
#include "api/city/inventory_api.h"
#include "api/generals/equipment_api.h"
#include "api/generals/generals_api.h"
#include "api/zev_http_wrapper.h"
#include "devserver/server/dev_server.h"
#include "devserver/store/player_store.h"
#include "loopback_testing.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
// Each case logs in, grants the account 100 gold and 2500 silver on the server, loads the main
// data and then sends growth requests one at a time, pumping frames until the callback sets a
// status. The expectations read the client's caches through the wrapper, so they show that a reply
// was folded in. The main load follows the grant because the silver checks count down from the
// granted 2500.
class GrowthPagesLoopbackTest : public testing::LoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback(
            "growth-device",
            [](devserver::DevServerOptions& o) {
                o.features.Of<devserver::PlayerStart>().starterGenerals = {{"wujiang_guanyu", 10, 2, 0, 1, 3000}};
            },
            [](devserver::DevServer& s)
            {
                RegisterGrant(s, {{"wujiang_guanyu", 10, 2, 0, 1, 3000}},
                              [](devserver::PlayerState& state)
                              {
                                  state.gold = 100;
                                  state.silver = 2500;
                              });
            });
    }
    // Looks the record up anew at each call, so a check after a reply does not rest on a Ref taken
    // before it.
    Ref<ZevWuJiang> Detail() const { return ZevGetWuJiangDetail(*wrapper, Text("wujiang_guanyu")); }
};

TEST_F(GrowthPagesLoopbackTest, AWeaponLevelsUpAndBreaksUpOnTheStoredPlayer)
{
    ASSERT_TRUE(ConnectAndLogin("guan-yu"));
    ASSERT_TRUE(Grant());
    ASSERT_TRUE(LoadMain());
    ASSERT_TRUE(ZevGetPackageItem(*wrapper, Text("item_cailiao_1")));
    const int32_t materialsBefore = ZevGetPackageItem(*wrapper, Text("item_cailiao_1"))->count;

    // The waits end at any status from 0 up, so -1 means no answer yet.
    int32_t status = -1;
    ZevLevelupEquip(
        *wrapper, Text("wujiang_guanyu"), 1, 0, [&](int32_t s) { status = s; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return status >= 0; }));
    EXPECT_EQ(status, 1); // any status outside 0, 6, 7 and 8 is a level gained
    ASSERT_TRUE(Detail());
    EXPECT_EQ(Detail()->weapon->detail->level, 2);
    EXPECT_EQ(Detail()->cloth->detail->level, 1);
    // One level cost 100 silver: 2500 - 100 = 2400.
    EXPECT_EQ(wrapper->ZevPlayerInfo()->silver, 2400);

    // Without this reset the next wait would end at once on the 1 left by the level-up.
    status = -1;
    ZevEquipBreakup(
        *wrapper, Text("wujiang_guanyu"), 0, Detail()->weapon->detail->breakLevel, [&](int32_t s) { status = s; },
        nullptr);
    ASSERT_TRUE(RunUntil([&] { return status >= 0; }));
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Detail()->weapon->detail->breakLevel, 1);
    EXPECT_EQ(Detail()->weapon->detail->level, 2);
    EXPECT_EQ(Detail()->CurBreakLevel(), 0); // cloth and accessory have not followed
    // The break-up used one piece of the material; the level-up before it used none.
    EXPECT_EQ(ZevGetPackageItem(*wrapper, Text("item_cailiao_1"))->count, materialsBefore - 1);
    EXPECT_EQ(Detail()->weaponMat1->needCount, 2);
}

TEST_F(GrowthPagesLoopbackTest, ASkillLevelsUpForSilverAndASkillPoint)
{
    ASSERT_TRUE(ConnectAndLogin("guan-yu"));
    ASSERT_TRUE(Grant());
    ASSERT_TRUE(LoadMain());

    int32_t status = -1;
    ZevSkillLevelup(
        *wrapper, false, Text("wujiang_guanyu"), 1, 1, [&](int32_t s) { status = s; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return status >= 0; }));
    EXPECT_EQ(status, 0);
    ASSERT_TRUE(Detail());
    EXPECT_EQ(Detail()->activeSkill->detail->level, 2);
    EXPECT_EQ(wrapper->ZevPlayerInfo()->silver, 2400);
    // One point was spent, so the account held 20 before the request.
    EXPECT_EQ(wrapper->ZevPlayerInfo()->skillNum, 19);
}
} // namespace
} // namespace zev
