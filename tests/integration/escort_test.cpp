// The escort against the development server over loopback: after the main sync the home window shows the
// stored slots (the last locked by VIP), an idle slot's detail starts a convoy with the guard placed in the shipped
// formation by a session's taps, the home slot counts it down, and once the client's clock and the server's have
// both passed its hours a click collects it into the received-items popup with the gold it paid.
#include "api/zev_http_wrapper.h"
#include "devserver/nationwar/escort_handlers.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "mode_loopback_testing.h"
#include "modes/modes_install.h"
#include "nationwar/escort/hubao_zev_ui_manager.h"
#include "nationwar/escort/hubaodetail_zev_ui_manager.h"
#include "nationwar/escort/zev_hu_bao_item_prop.h"
#include "nationwar/escort/zev_hu_song_item_prop.h"
#include "protocol/messages/nation_war_escort.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "resources/atlas_manager.h"
#include "ui/popups/received_items_testing.h"
#include "ui/ui_controller.h"
#include "ui/ui_manager.h"

#include <atomic>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace zev
{
namespace
{
class EscortLoopbackTest : public testing::ModeLoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback(
            "escort-device",
            [this](devserver::DevServerOptions& o)
            {
                o.features.Of<devserver::PlayerStart>().starterGenerals = {{"wujiang_guanyu", 10, 2, 0, 1, 3000},
                                                                           {"wujiang_zhangfei", 8, 2, 0, 1, 2500}};
                o.clock = [clock = serverMs] { return clock->load(); };
            },
            nullptr);
        MakeBattleParts();
        ASSERT_NO_FATAL_FAILURE(UseShippedContent());
        engine.CreateObject("atlasManager").AddComponent<AtlasManager>();
        InstallModes();
    }

    /// Moves the client's clock and the server's on together.
    void PassSeconds(int64_t seconds)
    {
        serverMs->fetch_add(seconds * 1000);
        engine.clock().AdvanceRealOnly(static_cast<double>(seconds));
    }

    std::shared_ptr<std::atomic<int64_t>> serverMs = std::make_shared<std::atomic<int64_t>>(5'000'000);
    std::vector<std::pair<std::string, int32_t>> Received() { return zev::testing::ShownReceivedItems(engine.world()); }
};

TEST_F(EscortLoopbackTest, AConvoyStartedFromTheHomeArrivesOnTheClockAndIsCollected)
{
    ASSERT_TRUE(ConnectAndLogin("zhao-yun"));
    ASSERT_TRUE(LoadMain());
    OpenCity();
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    ASSERT_EQ(facade->State().huBaoCache->huSongItems.Count(), 9u) << "the main data carries the stored choices";

    controller->uiManager->ZevChangeWindow(Handle<GameObject>(controller->uiManager->gameObject()),
                                           Text("ui_win_hubao"), UIManager::Pars(), true, nullptr);
    ASSERT_TRUE(Idle("ui_win_hubao"));
    auto* home = Top<hubaoZevUIManager>();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(RunUntil([home] { return home->myResp && home->myResp->items.Count() == 4; }));
    EXPECT_EQ(home->robPower->text(), "[ff5a00]5[-][ffe5d2]/5[-]");
    EXPECT_TRUE(home->props[3]->vipLevel->gameObject().activeSelf()) << "the fourth slot needs VIP 5";

    home->OnItemZevClick(home->myResp->items[0]);
    ASSERT_TRUE(Idle("ui_win_hubaodetail"));
    auto* detail = Top<hubaodetailZevUIManager>();
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(detail->props[0]->gameObject().activeSelf());
    detail->props[0]->OnLeftZevClick(Variant());
    detail->props[0]->OnLeftZevClick(Variant()); // down to the 2-hour silver convoy
    // The detail's confirm opens the formation, whose button hands the guard back to the detail's convoy.
    ASSERT_TRUE(Play(R"([
        {"tap": "ui_win_hubaodetail/Window/Sure"},
        {"expect": "ui_win_pveformation", "within": 300},
        {"place": "ui_win_pveformation/Window/list/view/grid/ui_item_formationwujiang[=关羽]/detail",
         "slot": "ui_win_pveformation/Window/slots/slot0"},
        {"waitSeconds": 0.5},
        {"tap": "ui_win_pveformation/Window/FightBtn"},
        {"expect": "ui_win_hubao", "within": 300}
    ])"));
    ASSERT_TRUE(Idle("ui_win_hubao"));
    const Ref<ZevHuBaoItem> slot = home->myResp->items[0];
    ASSERT_EQ(slot->status, 1);
    EXPECT_EQ(slot->grade, 0);
    // The two-hour convoy counts down from its start: the frames of the taps since its answer may have taken the first
    // second off.
    EXPECT_THAT(home->props[0]->time->text(), ::testing::AnyOf("02:00:00", "01:59:59"));

    const int32_t goldBefore = facade->ZevPlayerInfo()->gold;
    PassSeconds(2 * 3600);
    ASSERT_TRUE(RunUntil([home] { return home->props[0]->time->text() != "02:00:00" && home->myResp->items[0]->status == 2; },
                         90));
    home->OnItemZevClick(slot);
    ASSERT_TRUE(RunUntil([this] { return !Received().empty(); }));
    const std::vector<std::pair<std::string, int32_t>> expected{
        {"money_gold", devserver::escort::RewardGold(0)}, {"money_silver", devserver::escort::RewardVal(0, 0)}};
    EXPECT_EQ(Received(), expected);
    EXPECT_EQ(facade->ZevPlayerInfo()->gold, goldBefore + devserver::escort::RewardGold(0));
    EXPECT_EQ(home->myResp->items[0]->status, 0);
}
} // namespace
} // namespace zev

