// The escort against the development server over loopback: after the main sync the home window shows the
// stored slots (the last locked by VIP), an idle slot's detail starts a convoy with the guard the formation
// window hands back, the home slot counts it down, and once the client's clock and the server's have both
// passed its hours a click collects it into the received-items popup with the gold it paid.
//
// The formation window is stood in for by the test window "ui_win_popup"; the test confirms its line-up.
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "core/msg_center.h"
#include "devserver/nationwar/escort_handlers.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/paths.h"
#include "engine/ui/label.h"
#include "loopback_testing.h"
#include "nationwar/escort/hubao_zev_ui_manager.h"
#include "nationwar/escort/hubaodetail_zev_ui_manager.h"
#include "nationwar/escort/zev_hu_bao_item_prop.h"
#include "nationwar/escort/zev_hu_song_item_prop.h"
#include "protocol/messages/nation_war_escort.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "resources/atlas_manager.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "ui/popups/received_items_testing.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"
#include "ui/ui_manager.h"

#include <atomic>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace zev
{
namespace
{
class EscortLoopbackTest : public testing::LoopbackTest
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
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        engine.CreateObject("atlasManager").AddComponent<AtlasManager>();
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitialized(); }));
        std::string mapping;
        for (const char* name : {"home", "popup"})
            mapping += std::string("ui_win_") + name + ",Sources/Product/UI/TestWindows/ui_win_" + name + ".prefab\r\n";
        for (const char* name : {"ui_win_hubao", "ui_win_hubaodetail", "ui_win_hubaoitemdetail"})
            mapping += std::string(name) + ",Sources/Product/UI/Escort/" + name + ".prefab\r\n";
        mapping += "huodongbottom,Sources/Product/UI/Challenge/huodongbottom.prefab\r\n";
        mapping += "atlas_hdlt,Sources/Product/UI/HengSao/atlas_hdlt.prefab\r\n";
        for (const char* name : {"ui_win_rule", "ui_win_ruledialog", "ui_win_receiveditemview", "ui_item_receiveditem"})
            mapping += std::string(name) + ",Sources/Product/UI/Popups/" + name + ".prefab\r\n";
        manager->LoadAssetMapping(mapping);
        UIController::checkWindowHook = [](const Text& name)
        {
            return name == "ui_win_pveformation" ? Text("ui_win_popup") : name;
        };
        CityHooks::showReceivedItems = ShowReceivedItemPopup; // the real popup, as the program binds it
        UIDelegate::UseMarkChangedHelper();
        engine.CreateObject("MsgCenter").AddComponent<MsgCenter>();
    }
    void TearDown() override
    {
        UIController::checkWindowHook = {};
        CityHooks::Clear();
        LoopbackTest::TearDown();
        UIDelegate::Clear();
    }

    bool Idle(const char* window, int frames = 300)
    {
        return RunUntil([this, window] { return controller->currentWindow == window && !controller->isShowingWindow; },
                        frames);
    }
    template <class T> T* Top() const
    {
        return controller->uiManager ? dynamic_cast<T*>(controller->uiManager.Get()) : nullptr;
    }
    void OpenCity()
    {
        GameObject& root = engine.CreateObject("root");
        controller = &root.AddComponent<UIController>();
        controller->MainWindow = Text("ui_win_home");
        controller->RegisterEventHooks();
        ASSERT_TRUE(Idle("ui_win_home"));
    }
    /// Moves the client's clock and the server's on together.
    void PassSeconds(int64_t seconds)
    {
        serverMs->fetch_add(seconds * 1000);
        engine.clock().AdvanceRealOnly(static_cast<double>(seconds));
    }

    std::shared_ptr<std::atomic<int64_t>> serverMs = std::make_shared<std::atomic<int64_t>>(5'000'000);
    ResManager* manager = nullptr;
    UIController* controller = nullptr;
    std::vector<std::pair<std::string, int32_t>> Received() { return zev::testing::ShownReceivedItems(engine.world()); }
};

TEST_F(EscortLoopbackTest, AConvoyStartedFromTheHomeArrivesOnTheClockAndIsCollected)
{
    ASSERT_TRUE(ConnectAndLogin("zhao-yun"));
    ASSERT_TRUE(LoadMain());
    OpenCity();
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    ASSERT_EQ(facade->state.huBaoCache->huSongItems.Count(), 9u) << "the main data carries the stored choices";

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
    detail->OnSureZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_popup"));
    // The formation window confirms its line-up through the detail's callback.
    detail->ZevOnFormationGuard(VariantList{Variant(VariantList{Variant("wujiang_guanyu"), Variant("")}),
                                            Variant(VariantList{}), Variant(VariantList{})});
    ASSERT_TRUE(Idle("ui_win_hubao"));
    const Ref<ZevHuBaoItem> slot = home->myResp->items[0];
    ASSERT_EQ(slot->status, 1);
    EXPECT_EQ(slot->grade, 0);
    EXPECT_EQ(home->props[0]->time->text(), "02:00:00");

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

