// The always-attack mode against the development server over loopback, by a session's taps on the shipped
// templates, formation, launcher and battle screen: after the main sync the mode's window shows the stored run's
// chapters; its challenge opens the formation, whose line-up placed by hand fights "AlwaysAttackBattle" on the
// server's level to the mode's end window, which reports the health the team lost; the end window's fight opens the
// formation again with that health carried and shown against each general's full health, and its fight goes back
// to the mode's window and on to the second battle of the run.
#include "api/formation_records.h"
#include "api/generals/generals_api.h"
#include "api/zev_http_wrapper.h"
#include "battle/combat/battle_end_info.h"
#include "devserver/gamedata/content_paths.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/slider.h"
#include "gamedata/state/cache_merge.h"
#include "gamedata/state/challenge_caches.h"
#include "generals/formation/always_attackformation_zev_ui_manager.h"
#include "generals/formation/zev_always_attack_formation_wu_jiang.h"
#include "mode_loopback_testing.h"
#include "modes/challenge/alwaysattack/alwaysattack_zev_ui_manager.h"
#include "modes/challenge/alwaysattack/alwaysattackbattleend_zev_ui_manager.h"
#include "modes/modes_install.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/tower.h"
#include "shipped_battle_content_testing.h"
#include "ui/ui_controller.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace zev
{
namespace
{
using AlwaysAttackMain = alwaysattackZevUIManager;
using End = alwaysattackbattleendZevUIManager;
using Formation = alwaysAttackformationZevUIManager;

class ShippedAlwaysAttackLoopbackTest : public testing::ModeLoopbackTest
{
protected:
    void SetUp() override
    {
        const std::filesystem::path levels =
            testing::LevelFolderLedBy(dataRoot.Root() / "always-attack-levels", "wujiang_guanyu");
        StartLoopback(
            "always-attack-device",
            [levels](devserver::DevServerOptions& o)
            {
                o.features.Of<devserver::ContentPaths>().levelFolder = levels;
                o.features.Of<devserver::PlayerStart>().starterGenerals = {{"wujiang_guanyu", 10, 2, 0, 1, 3000},
                                                                           {"wujiang_zhangfei", 8, 2, 0, 1, 2500}};
            },
            nullptr);
        MakeBattleParts();
        ASSERT_NO_FATAL_FAILURE(UseShippedContent());
        InstallModes();
        ASSERT_TRUE(ConnectAndLogin("zhou-yu"));
        ASSERT_TRUE(LoadMain());
        OpenCity();
    }

    /// The battle that the launcher starts, fought on the shipped battle screen to the mode's end window, with the
    /// server's answer in.
    End* FightToTheEnd()
    {
        if (!Idle("ui_win_battle", 1200))
        {
            ADD_FAILURE() << "no battle screen; the current window is " << controller->currentWindow.str();
            return nullptr;
        }
        EXPECT_EQ(level->url.str(), "AlwaysAttackBattle");
        if (!Idle("ui_win_alwaysattackbattleend", 30 * 200))
        {
            ADD_FAILURE() << "no end window; the current window is " << controller->currentWindow.str();
            return nullptr;
        }
        End* end = Top<End>();
        if (!end || !RunUntil([end] { return end->battleResp != nullptr; }, 600))
        {
            ADD_FAILURE() << "no answer of the end window";
            return nullptr;
        }
        return end;
    }

    static std::vector<std::string> Stack(const UIController& controller)
    {
        std::vector<std::string> names;
        for (const auto& window : controller.Windows)
            names.push_back(window->windowName.str());
        return names;
    }
};

TEST_F(ShippedAlwaysAttackLoopbackTest, TwoChainedBattlesCarryTheFirstOnesHealthIntoTheSecond)
{
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    ASSERT_NE(facade, nullptr);
    ASSERT_TRUE(OpenOver("ui_win_alwaysattack"));
    AlwaysAttackMain* main = Top<AlwaysAttackMain>();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(main->initResp);
    EXPECT_EQ(main->items.size(), 5u) << "the stored run's chapters";
    EXPECT_EQ(main->initResp->alwaysAttackInfo->currentDaGuan, 0) << "chapters are numbered from 0";
    EXPECT_EQ(main->leaveCount->text(), "[ff3917]2[-][ffe5d2]/2[-]");

    // The challenge opens the formation; its line-up placed by hand, its fight (back one window) starts the run's
    // first battle.
    ASSERT_TRUE(Play(R"([
        {"tap": "ui_win_alwaysattack/ui_win_ruledialog/frame/sureBtn", "note": "the first visit's rules"},
        {"tap": "ui_win_alwaysattack/Window/btns/Fight"},
        {"expect": "ui_win_alwaysAttackformation", "within": 300},
        {"place": "ui_win_alwaysAttackformation/Window/list/view/grid/ui_item_alwaysattackformationwujiang[=关羽]/detail",
         "slot": "ui_win_alwaysAttackformation/Window/slots/slot0"},
        {"waitSeconds": 0.5},
        {"place": "ui_win_alwaysAttackformation/Window/list/view/grid/ui_item_alwaysattackformationwujiang[=张飞]/detail",
         "slot": "ui_win_alwaysAttackformation/Window/slots/slot1"},
        {"waitSeconds": 0.5},
        {"tap": "ui_win_alwaysAttackformation/Window/FightBtn"}
    ])"));
    End* first = FightToTheEnd();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->battleResp->isWin) << "the shipped first level is won";

    EXPECT_EQ(facade->State().alwaysAttackCache->alwaysAttackInfo->currentDaGuan, 1) << "the server moved the run on";
    const auto& carried = facade->State().alwaysAttackCache->bloodWuJiangs;
    const Ref<ZevAlwaysAttackWuJiang> guanyu = FindIn(carried, Text("wujiang_guanyu"));
    ASSERT_TRUE(guanyu) << "the answer carries the team's health";
    EXPECT_FALSE(guanyu->isDead);
    const Ref<WuJiangBase> general = ZevGetWuJiang(*facade, Text("wujiang_guanyu"));
    ASSERT_TRUE(general);
    EXPECT_EQ(general->life, 10000) << "the server gives each general his full health";
    EXPECT_LT(guanyu->bloodLoss, general->life);
    EXPECT_TRUE(std::any_of(carried.begin(), carried.end(),
                            [](const auto& entry) { return entry.second->isDead || entry.second->bloodLoss > 0; }))
        << "the first battle cost the team health";

    // In between: the end window's fight opens the formation with the run's team placed and its health carried.
    ASSERT_TRUE(Play(R"([{"tap": "ui_win_alwaysattackbattleend/Window/btns/Fight"},
                         {"expect": "ui_win_alwaysAttackformation", "within": 300}])"));
    Formation* formation = Top<Formation>();
    ASSERT_NE(formation, nullptr);
    RunUntil([] { return false; }, 4);
    bool shown = false;
    for (const auto& slot : formation->formationWuJs)
    {
        if (!slot || !slot->wuJiang || slot->ZevwuJiangName() != Text("wujiang_guanyu"))
            continue;
        shown = true;
        const AlwaysAttackWuJiangEx& entry = *slot->wuJiang;
        EXPECT_EQ(entry.totalBlood, general->life);
        EXPECT_EQ(entry.currentBlood, entry.totalBlood - guanyu->bloodLoss);
        ASSERT_TRUE(slot->blood);
        EXPECT_TRUE(slot->blood->gameObject().activeSelf()) << "a placed general shows his blood bar";
        // The bar shows what is left of his health, not an empty one.
        EXPECT_FLOAT_EQ(slot->blood->value(),
                        static_cast<float>(entry.currentBlood) / static_cast<float>(entry.totalBlood));
        EXPECT_GT(slot->blood->value(), 0.0f);
    }
    EXPECT_TRUE(shown) << "the run's general is placed";

    // The formation's fight chains the next chapter back through the mode's window.
    ASSERT_TRUE(Play(R"([{"tap": "ui_win_alwaysAttackformation/Window/FightBtn"}])"));
    End* second = FightToTheEnd();
    ASSERT_NE(second, nullptr);
    const std::vector<std::string> stack = Stack(*controller);
    EXPECT_EQ(std::count(stack.begin(), stack.end(), "ui_win_alwaysattack"), 1);
    EXPECT_EQ(std::count(stack.begin(), stack.end(), "ui_win_alwaysattackbattleend"), 0)
        << "the first end window is not left behind the second";
    const auto start = second->info->info.AsShared<ZevAlwaysAttackBattleReq>();
    ASSERT_TRUE(start);
    EXPECT_FALSE(start->wuJiangs.IsNullOrEmpty());
}
} // namespace
} // namespace zev
