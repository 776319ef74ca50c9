// Developing generals against the development server over loopback: a level-up spends the stored silver, a
// draw the stored gold, and a changed formation comes back with the next main sync.
#include "api/generals/formation_api.h"
#include "api/generals/generals_api.h"
#include "api/generals/recruit_api.h"
#include "api/zev_http_wrapper.h"
#include "devserver/server/dev_server.h"
#include "devserver/server/session_table.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "loopback_testing.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/startup.h"
#include "protocol/transport/http_behaviour.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace zev
{
namespace
{
class DevelopLoopbackTest : public testing::LoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback(
            "develop-device",
            [](devserver::DevServerOptions& o)
            {
                o.features.Of<devserver::PlayerStart>().starterGenerals = {{"wujiang_guanyu", 10, 2, 0, 1, 3000},
                                                                           {"wujiang_zhangfei", 8, 2, 0, 1, 2500}};
            },
            [](devserver::DevServer& s)
            {
                // The player's purse, stored as the game's own requests would leave it.
                RegisterGrant(s, {{"wujiang_guanyu", 10, 2, 0, 1, 3000}, {"wujiang_zhangfei", 8, 2, 0, 1, 2500}},
                              [](devserver::PlayerState& state)
                              {
                                  state.gold = 300;
                                  state.silver = 1500;
                              });
            });
    }
};

TEST_F(DevelopLoopbackTest, LevelUpDrawAndFormationChangeActOnTheStoredPlayer)
{
    ASSERT_TRUE(ConnectAndLogin("liu-bei"));
    ASSERT_TRUE(Grant());
    ASSERT_TRUE(LoadMain());
    EXPECT_EQ(wrapper->ZevPlayerInfo()->gold, 300);
    const Ref<WuJiangBase> guanyu = ZevGetWuJiang(*wrapper, Text("wujiang_guanyu"));
    ASSERT_TRUE(guanyu);

    // A level-up: 100 silver per level the general has.
    int32_t status = -1;
    ZevWuJiangLevelup(
        *wrapper, Text("wujiang_guanyu"), 11, 0, [&](int32_t s) { status = s; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return status >= 0; }));
    EXPECT_EQ(status, 0);
    EXPECT_EQ(guanyu->level, 11); // the window's record sees it
    EXPECT_EQ(ZevGetWuJiangDetail(*wrapper, Text("wujiang_guanyu"))->detail->level, 11);

    // A gold draw brings the first general of the pool the player lacks.
    Ref<ZevLookForResp> drawn;
    DoLookFor(
        *wrapper, 1, false, [&](const Ref<ZevLookForResp>& r) { drawn = r; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return drawn != nullptr; }));
    EXPECT_EQ(drawn->type, 1);
    ASSERT_TRUE(ZevGetWuJiang(*wrapper, Text("wujiang_machao")));
    EXPECT_TRUE(ZevIsWuJiang(*wrapper, Text("wujiang_machao")));
    EXPECT_EQ(wrapper->ZevPlayerInfo()->gold, 200);

    // A formation change, then a fresh main sync: the stored formation and the stored growth come back.
    bool changed = false;
    ZevChangeFormation(
        *wrapper, List<Text>{Text("wujiang_machao"), Text("wujiang_guanyu")}, [&] { changed = true; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return changed; }));
    EXPECT_EQ(BattleFormation(*wrapper)->wuJiangs.Count(), 2u);
    wrapper->ZevClear();
    ASSERT_TRUE(LoadMain());
    const Ref<ZevFormation>& formation = BattleFormation(*wrapper);
    ASSERT_EQ(formation->wuJiangs.Count(), 2u);
    EXPECT_EQ(formation->wuJiangs[0], Text("wujiang_machao"));
    EXPECT_EQ(formation->wuJiangs[1], Text("wujiang_guanyu"));
    EXPECT_EQ(ZevGetWuJiang(*wrapper, Text("wujiang_guanyu"))->level, 11);
    EXPECT_EQ(wrapper->ZevPlayerInfo()->gold, 200);
    EXPECT_EQ(wrapper->ZevPlayerInfo()->silver, 500);
}
} // namespace
} // namespace zev
