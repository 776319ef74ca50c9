// The soul hunt against the development server over loopback: the free one-hunt and a paid ten-hunt bring
// their souls into the facade's fight-soul cache, charge what the server says and move the cached hunt state
// the window reads; a hunt past the bag's capacity is refused. The soul hunt window from its packed template
// hunts the free soul, then ten, and shows what arrived.
#include "api/generals/fight_soul_api.h"
#include "api/generals/recruit_api.h"
#include "api/state_testing.h"
#include "api/zev_http_wrapper.h"
#include "devserver/generals/hunt_handlers.h"
#include "devserver/server/dev_server.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/paths.h"
#include "gamedata/state/player_state.h"
#include "generals/recruit/huntsoul_zev_ui_manager.h"
#include "loopback_testing.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/sys_info.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"

#include <filesystem>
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
                      [](devserver::DevServer& s)
                      {
                          RegisterGrant(s, {{"wujiang_guanyu", 10, 2, 0, 1, 3000}},
                                        [](devserver::PlayerState& state) { state.gold = 5000; });
                      });
    }
    Ref<ZevHuntSoulResp> Hunt(int32_t count)
    {
        Ref<ZevHuntSoulResp> answer;
        DoHuntSoul(
            *wrapper, count, [&](const Ref<ZevHuntSoulResp>& r) { answer = r; }, nullptr);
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
    const Ref<ZevHuntSoulInitResp> cached = wrapper->State().payCache->huntSoulInitResp;
    ASSERT_NE(cached, nullptr);
    const int32_t before = ZevZevFightSoulCount(*wrapper);

    const auto free = Hunt(1);
    ASSERT_NE(free, nullptr);
    ASSERT_EQ(free->type, R::Success);
    EXPECT_EQ(wrapper->State().playerInfo->gold, 5000);
    EXPECT_EQ(ZevZevFightSoulCount(*wrapper), before + 1);
    EXPECT_EQ(wrapper->State().payCache->huntSoulInitResp, cached); // the same record, moved in place
    EXPECT_EQ(cached->nextFreeTime, R::FreeEveryMs);

    const auto ten = Hunt(10);
    ASSERT_NE(ten, nullptr);
    ASSERT_EQ(ten->type, R::Success);
    EXPECT_EQ(wrapper->State().playerInfo->gold, 5000 - R::SoulTenMoney);
    EXPECT_EQ(ten->items.Count(), 10u);
    EXPECT_EQ(ZevZevFightSoulCount(*wrapper), before + 1 + 8); // two experience souls do not count
    EXPECT_EQ(cached->nextBest, R::BestEvery - 1);
    bool claw = false;
    for (const auto& soul : wrapper->State().fightSoulCache->soulItems)
        claw = claw || (soul->type == 3 && soul->star == 5 && soul->subType == 2);
    EXPECT_TRUE(claw);

    Ref<ZevHuntSoulResp> last;
    for (int32_t i = 0; i < 20 && (!last || last->type == R::Success); ++i)
        last = Hunt(10);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->type, R::Full);
    EXPECT_LE(ZevZevFightSoulCount(*wrapper), R::SoulCapacity);
}

class HuntScreenTest : public HuntLoopbackTest
{
protected:
    void SetUp() override
    {
        HuntLoopbackTest::SetUp();
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitialized(); }));
        UIDelegate::UseMarkChangedHelper();
    }
    void TearDown() override
    {
        LoopbackTest::TearDown();
        UIDelegate::Clear();
    }
    huntsoulZevUIManager* OpenHuntSoul()
    {
        GameObject& root = engine.CreateObject("root");
        controller = &root.AddComponent<UIController>();
        controller->MainWindow = Text("ui_win_huntsoul");
        controller->RegisterEventHooks();
        if (!RunUntil([this]
                      { return controller->currentWindow == "ui_win_huntsoul" && !controller->isShowingWindow; }))
            return nullptr;
        return dynamic_cast<huntsoulZevUIManager*>(controller->uiManager.Get());
    }

    /// The bag's capacity the main data gives the player's VIP level.
    int32_t Capacity() const
    {
        for (const auto& info : wrapper->State().sysInfo->vipLevelInfos)
            if (info && info->vip == wrapper->State().playerInfo->VipLevel)
                return info->vipFightSoulNum;
        return 0;
    }

    ResManager* manager = nullptr;
    UIController* controller = nullptr;
};

TEST_F(HuntScreenTest, TheWindowHuntsTheFreeSoulThenTenAndShowsWhatArrived)
{
    ASSERT_TRUE(ConnectAndLogin("sun-quan"));
    ASSERT_TRUE(Grant());
    ASSERT_TRUE(LoadMain());
    // The sample's daily refresh is due at once; its end would sync the main data again amid the hunts.
    testing::SetPlayerField(*wrapper, &FacadePlayerFields::refreshTime, 3600 * 1000);
    ASSERT_EQ(Capacity(), R::SoulCapacity);
    const int32_t before = ZevZevFightSoulCount(*wrapper);

    huntsoulZevUIManager* window = OpenHuntSoul();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isFree); // the main data's countdown is 0
    window->OngoldhuntsoulZevClick(Variant());
    ASSERT_TRUE(RunUntil([&] { return window->continueObj && window->continueObj->activeSelf(); }));
    EXPECT_TRUE(window->oneObj->activeSelf());
    EXPECT_EQ(wrapper->State().playerInfo->gold, 5000);
    EXPECT_EQ(ZevZevFightSoulCount(*wrapper), before + 1);
    EXPECT_FALSE(window->isFree); // the countdown runs again from the reply's day
    EXPECT_FALSE(window->free->activeSelf());

    window->OnbackgroundZevClick(Variant());
    window->OngoldhuntsoultenZevClick(Variant());
    ASSERT_TRUE(RunUntil([&] { return window->continueObj->activeSelf(); }));
    int32_t shown = 0;
    for (const auto& cell : window->tenObjs)
        shown += cell && cell->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 10);
    EXPECT_FALSE(window->oneObj->activeSelf());
    EXPECT_EQ(wrapper->State().playerInfo->gold, 5000 - R::SoulTenMoney);
    EXPECT_EQ(ZevZevFightSoulCount(*wrapper), before + 1 + 8);
}
} // namespace
} // namespace zev
