// The city defence and the ba-gua board against the development server over loopback: a defender is raised for
// its silver, idle silver is collected, the defence battle of the server's level is fought to its end window and
// back to the city defence window, and a ba-gua slot rises with a potion of the stock.
//
// The battle launcher and battle screen are stood in for by the test windows "ui_win_a" and "ui_win_c" (the boss
// modes' test registers them); the test runs the level as they do.
#include "api/city/inventory_api.h"
#include "api/generals/recruit_api.h"
#include "api/zev_http_wrapper.h"
#include "battle/combat/battle_end_info.h"
#include "battle/level/level_behaviour.h"
#include "battle/level/level_behaviour_requests.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/paths.h"
#include "engine/transform.h"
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
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"
#include "ui/ui_event.h"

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
        StartLoopback("citydefence-device",
                      [](devserver::DevServerOptions& o)
                      {
                          o.levelFolder = std::filesystem::path("res") / "levels";
                          o.starterGenerals = {{"wujiang_guanyu", 10, 2, 0, 1, 3000},
                                               {"wujiang_zhangfei", 8, 2, 0, 1, 2500}};
                      },
                      [](devserver::DevServer& s)
                      {
                          RegisterGrant(s, {{"wujiang_guanyu", 10, 2, 0, 1, 3000}},
                                        [](devserver::PlayerState& state) { state.silver = 5000; });
                      });
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitialized(); }));
        std::string mapping;
        for (const char* name : {"home", "a", "c"})
            mapping += std::string("ui_win_") + name + ",Sources/Product/UI/TestWindows/ui_win_" + name + ".prefab\r\n";
        for (const char* name : {"ui_win_shoucheng", "ui_item_shoucheng", "ui_item_shouchengwujiang",
                                 "ui_win_shouchengbattleend", "ui_win_baguayinyang"})
            mapping += std::string(name) + ",Sources/Product/UI/CityDefence/" + name + ".prefab\r\n";
        mapping += "ui_item_exp,Sources/Product/UI/WuJiangDetail/ui_item_exp.prefab\r\n"
                   "ui_win_rule,Sources/Product/UI/Popups/ui_win_rule.prefab\r\n"
                   "ui_item_xianren,Sources/Product/UI/Challenge/ui_item_xianren.prefab\r\n";
        manager->LoadAssetMapping(mapping);
        UIController::checkWindowHook = [](const Text& name)
        {
            if (name == "ui_win_BattleTemp")
                return Text("ui_win_a");
            return name;
        };
        UIDelegate::UseMarkChangedHelper();
        MakeBattleParts();
        InstallModes();
        ASSERT_TRUE(ConnectAndLogin("sun-quan") && Grant() && LoadMain());
        OpenCity();
    }

    std::shared_ptr<BattleEndInfo> Fight(const Ref<TiaozhanShouchengData>& start)
    {
        return ModeLoopbackTest::Fight(RequestName::EnterDefenceCityFight, start);
    }

    ResManager* manager = nullptr;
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

    // The challenge goes to the launcher; the battle runs the server's defence level.
    defence->OnShouchengtiaozhanBtnClick(Variant());
    ASSERT_TRUE(Idle("ui_win_a"));
    ASSERT_TRUE(OpenOver("ui_win_c"));
    auto start = MakeRef<TiaozhanShouchengData>();
    start->playerId = wrapper->ZevPlayerInfo()->playerId;
    const std::shared_ptr<BattleEndInfo> end = Fight(start);
    ASSERT_TRUE(end);
    ASSERT_TRUE(OpenOver("ui_win_shouchengbattleend", {Variant::Shared(end), Variant()}));
    auto* screen = Top<shouchengbattleendZevUIManager>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->shouchengBattleEndResp);
    EXPECT_EQ(screen->shouchengBattleEndResp->isWin, end->isWin);
    EXPECT_EQ(screen->fail->activeSelf(), !end->isWin);
    Transform* sure = screen->transform().Find("Window/Sure");
    ASSERT_NE(sure, nullptr);
    sure->gameObject().GetComponent<UIEvent>()->OnClick();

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
    wrapper->state.isInited = false; // the next load asks the server again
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
