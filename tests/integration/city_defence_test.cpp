// The city defence and the ba-gua board against the development server over loopback: a defender is raised for
// its silver, idle silver is collected, the defence battle of the server's level is fought to its end window and
// back to the city defence window, and a ba-gua slot rises with a potion of the stock. The defence's challenge goes
// through the shipped launcher, the defence battle screen on the game clock and the shipped end window.
#include "api/city/inventory_api.h"
#include "api/generals/recruit_api.h"
#include "api/zev_http_wrapper.h"
#include "battle/combat/battle_end_info.h"
#include "devserver/gamedata/content_paths.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "mode_loopback_testing.h"
#include "modes/challenge/bagua/ba_gua_yin_yang_zev_ui_manager.h"
#include "modes/challenge/citydefence/shoucheng_add_wujiang_item.h"
#include "modes/challenge/citydefence/shoucheng_add_wujiang_list.h"
#include "modes/challenge/citydefence/shoucheng_zev_ui_manager.h"
#include "modes/challenge/citydefence/shouchengbattleend_zev_ui_manager.h"
#include "modes/modes_install.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/challenge.h"
#include "protocol/requests/battle.h"
#include "ui/ui_controller.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace zev
{
namespace
{
class CityDefenceLoopbackTest : public testing::ModeLoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback(
            "citydefence-device",
            [](devserver::DevServerOptions& o)
            {
                o.features.Of<devserver::ContentPaths>().levelFolder = std::filesystem::path("res") / "levels";
                o.features.Of<devserver::PlayerStart>().starterGenerals = {{"wujiang_guanyu", 10, 2, 0, 1, 3000},
                                                                           {"wujiang_zhangfei", 8, 2, 0, 1, 2500}};
            },
            [](devserver::DevServer& s)
            {
                RegisterGrant(s, {{"wujiang_guanyu", 10, 2, 0, 1, 3000}},
                              [](devserver::PlayerState& state) { state.silver = 5000; });
            });
        MakeBattleParts();
        ASSERT_NO_FATAL_FAILURE(UseShippedContent());
        InstallModes();
        ASSERT_TRUE(ConnectAndLogin("sun-quan") && Grant() && LoadMain());
        OpenCity();
    }
};

TEST_F(CityDefenceLoopbackTest, ADefenderIsRaisedIdleSilverCollectedAndTheDefenceFoughtToItsEndAndBack)
{
    ASSERT_TRUE(OpenOver("ui_win_shoucheng"));
    auto* defence = Top<shouchengZevUIManager>();
    ASSERT_NE(defence, nullptr);
    ASSERT_TRUE(RunUntil([defence] { return defence->Yinbishu->text() == "5000"; }));
    EXPECT_EQ(defence->Guanqiashu->text(), "第1关");
    auto row = [defence]() -> ShouchengAddWujiangItem*
    {
        const auto rows = defence->AddwujiangList->ZevItems();
        return rows.empty() || !rows[0] ? nullptr : rows[0]->GetComponent<ShouchengAddWujiangItem>();
    };
    ASSERT_NE(row(), nullptr);
    ASSERT_EQ(row()->val->Lv, 1);
    row()->Add1(); // +1 level for 100 silver
    ASSERT_TRUE(RunUntil([defence] { return defence->Yinbishu->text() == "4900"; }));
    EXPECT_EQ(row()->val->Lv, 2);

    // Idle silver comes every five seconds and writes the label.
    defence->Yinbishu->SetText("-");
    ASSERT_TRUE(RunUntil([defence] { return defence->Yinbishu->text() == "4900"; }, 30 * 6));
    EXPECT_FALSE(shouchengZevUIManager::isSend());

    // The challenge goes through the launcher to the defence screen, which fights the server's defence level.
    defence->OnShouchengtiaozhanBtnClick(Variant());
    ASSERT_TRUE(FoughtTo("ui_win_shouchengbattle", "ui_win_shouchengbattleend"))
        << "the current window is " << controller->currentWindow.str();
    EXPECT_EQ(level->url.str(), Requests::EnterDefenceCityFight.name);
    const std::shared_ptr<BattleEndInfo> end = battleEnd;
    auto* screen = Top<shouchengbattleendZevUIManager>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(RunUntil([screen] { return screen->shouchengBattleEndResp != nullptr; }, 600))
        << "the end window asks the server";
    EXPECT_EQ(screen->shouchengBattleEndResp->isWin, end->isWin);
    EXPECT_EQ(screen->fail->activeSelf(), !end->isWin);
    ASSERT_TRUE(Tap("Window/Sure"));

    ASSERT_TRUE(Idle("ui_win_shoucheng", 600));
    defence = Top<shouchengZevUIManager>();
    ASSERT_NE(defence, nullptr);
    ASSERT_TRUE(RunUntil([defence] { return !defence->Guanqiashu->text().empty(); }));
    EXPECT_EQ(defence->Guanqiashu->text(), end->isWin ? "第2关" : "第1关");
}

TEST_F(CityDefenceLoopbackTest, ABaGuaSlotRisesWithAPotionOfTheStock)
{
    // A new board comes with its potions; the next main sync brings them into the inventory.
    bool opened = false;
    ZevInitBaGuaYinYang(
        *wrapper, [&opened](const Ref<ZevBaGuaYinYangInitResp>&) { opened = true; }, nullptr);
    ASSERT_TRUE(RunUntil([&opened] { return opened; }));
    wrapper->MarkMainDataStale(); // the next load asks the server again
    ASSERT_TRUE(LoadMain());
    ASSERT_GT(ZevGetPackageItemNum(*wrapper, Text("item_yaoshui_bagua")), 0);

    ASSERT_TRUE(OpenOver("ui_win_baguayinyang"));
    auto* board = Top<BaGuaYinYangZevUIManager>();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(RunUntil([board] { return board->curBaGuaItem != nullptr; }));
    ASSERT_EQ(board->curBaGuaItem->type, 0);
    const int32_t before = board->curBaGuaItem->level;
    const int32_t held = ZevGetPackageItemNum(*wrapper, Text("item_yaoshui_bagua"));
    board->OnYaoShuiZevClick(board->myResp->yaoshuis[0]);
    ASSERT_TRUE(RunUntil([board, before] { return board->curBaGuaItem->level > before; }));
    EXPECT_TRUE(board->levelUpSuccess->activeSelf());
    EXPECT_EQ(ZevGetPackageItemNum(*wrapper, Text("item_yaoshui_bagua")), held - 1);
    EXPECT_EQ(board->curLevel->text(), "Lv." + std::to_string(before + 1));
}
} // namespace
} // namespace zev
