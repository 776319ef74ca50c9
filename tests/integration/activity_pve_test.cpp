// The activity PVE event against the development server over loopback, with the shipped templates, launcher and
// battle screen: the main city's activity button asks for the event and opens its window with the featured
// generals and the chosen one's stages; a stage's challenge opens its detail, whose fight goes back to the event
// window and on to "ActivityPveBattle" on the server's level, fought to its end, where the battle screen opens the
// event's end window.
#include "api/generals/generals_api.h"
#include "api/zev_http_wrapper.h"
#include "city/main/main_zev_ui_manager.h"
#include "devserver/gamedata/content_paths.h"
#include "devserver/modes/side_campaign_handlers.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "gamedata/state/zev_wu_jiang_cache.h"
#include "mode_loopback_testing.h"
#include "modes/challenge/activitypve/activity_guan_qia_item.h"
#include "modes/challenge/activitypve/activity_pve_zev_ui_manager.h"
#include "modes/challenge/activitypve/activityxiaoguandetail_zev_ui_manager.h"
#include "modes/modes_install.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/campaign.h"
#include "shipped_battle_content_testing.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev
{
namespace
{
using Main = ActivityPveZevUIManager;
using Detail = activityxiaoguandetailZevUIManager;

class ShippedActivityPveLoopbackTest : public testing::ModeLoopbackTest
{
protected:
    void SetUp() override
    {
        const std::filesystem::path levels =
            testing::LevelFolderLedBy(dataRoot.Root() / "activity-pve-levels", "wujiang_guanyu");
        StartLoopback(
            "activity-pve-device",
            [levels](devserver::DevServerOptions& o)
            {
                o.features.Of<devserver::ContentPaths>().levelFolder = levels;
                o.features.Of<devserver::ActivityPveOptions>().leaveMs = 93'784'000;
                o.features.Of<devserver::PlayerStart>().starterGenerals = {{"wujiang_guanyu", 10, 2, 0, 1, 3000},
                                                                           {"wujiang_zhangfei", 8, 2, 0, 1, 2500}};
            },
            nullptr);
        MakeBattleParts();
        ASSERT_NO_FATAL_FAILURE(UseShippedContent());
        InstallModes();
        mainZevUIManager::ResetStatics();
        mainZevUIManager::RegisterHooks();
        UIController::checkWindowHook = [this](const Text& name)
        {
            asked.push_back(name.str());
            return name;
        };
        ASSERT_TRUE(ConnectAndLogin("sun-shangxiang"));
        ASSERT_TRUE(LoadMain());
        OpenCity();
    }

    void TearDown() override
    {
        UIController::checkWindowHook = {};
        ModeLoopbackTest::TearDown();
        mainZevUIManager::ResetStatics();
    }

    /// The click wrapper of the window's row that shows `value`: its detail's, or its button's.
    template <class Item, class Value>
    static Handle<OnClickWrapper> Shown(const UIManager& window, const Value& value, bool detail = true)
    {
        for (Item* row : window.gameObject().GetComponentsInChildren<Item>())
            if (row->ZevValue() == value)
                return detail ? row->onDetailZevClick : row->onBtnZevClick;
        return {};
    }
    bool Asked(const std::string& name) const { return std::find(asked.begin(), asked.end(), name) != asked.end(); }

    std::vector<std::string> asked;
};

TEST_F(ShippedActivityPveLoopbackTest, TheMainCitysActivityButtonLeadsThroughAStagesDetailToItsBattlesEnd)
{
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    ASSERT_NE(facade, nullptr);
    EXPECT_TRUE(facade->ShowActivityPveActivity()) << "the main data reports the weekly activity open";
    ASSERT_TRUE(Play(R"([{"tap": "ui_win_main/topwindow/topRight/bar/Activitypve"},
                         {"expect": "ui_win_ActivityPve", "within": 600}])"));
    Main* main = Top<Main>();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(RunUntil([main] { return main->ActivityResp && main->ActivityResp->detail; }, 600));
    EXPECT_EQ(main->ActivityResp->wuJiangs.Count(), 3u);
    EXPECT_EQ(main->wujiangName->wujiangName.str(), "wujiang_guanyu") << "the first featured general is chosen";
    ASSERT_EQ(main->ActivityResp->detail->xiaoGuans.Count(), 3u);
    EXPECT_GT(main->ActivityResp->leaveTime, 93'000'000) << "the server's time left reaches the window's record";

    // Zhao Yun, whom the player does not own, has his own chain; its stages drop him.
    Ref<ActivtySummon> zhaoyun;
    for (const auto& summon : main->ActivityResp->wuJiangs)
        if (summon && summon->wujiangName == Text("wujiang_zhaoyun"))
            zhaoyun = summon;
    ASSERT_TRUE(zhaoyun);
    ASSERT_FALSE(ZevGetWuJiang(*facade, Text("wujiang_zhaoyun")));
    main->OnActivityDetail(zhaoyun);
    ASSERT_TRUE(RunUntil(
        [main]
        {
            return main->wujiangName && main->wujiangName->wujiangName == Text("wujiang_zhaoyun") &&
                   main->ActivityResp->detail && main->ActivityResp->detail->xiaoGuans.Count() > 0 &&
                   main->ActivityResp->detail->xiaoGuans[0]->wuJiang == Text("wujiang_zhaoyun");
        },
        600));

    // The first stage's challenge opens its detail; its fight goes back and launches the stage.
    const Ref<ActivityXiaoGuan> first = main->ActivityResp->detail->xiaoGuans[0];
    const Handle<OnClickWrapper> challenge = Shown<ActivityGuanQiaItem>(*main, first, false);
    ASSERT_TRUE(challenge);
    ASSERT_TRUE(TapOn(challenge->gameObject()));
    ASSERT_TRUE(Idle("ui_win_activityxiaoguandetail", 600)) << controller->currentWindow.str();
    Detail* detail = Top<Detail>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->xiaoguanData, first);
    ASSERT_TRUE(Play(R"([{"waitSeconds": 0.5}, {"tap": "ui_win_activityxiaoguandetail/Window/btns/TiaoZhan"}])"));

    ASSERT_TRUE(Idle("ui_win_battle", 1200)) << "no battle screen; the current window is "
                                             << controller->currentWindow.str();
    EXPECT_EQ(level->url.str(), "ActivityPveBattle");
    const auto start = level->info.AsShared<StartActivityPveReq>();
    if (start)
    {
        EXPECT_EQ(start->wuJiangName.str(), "wujiang_zhaoyun");
        EXPECT_EQ(start->xiaoguanId, first->guanqiaId);
        EXPECT_FALSE(start->wuJiangs.IsNullOrEmpty());
    }
    ASSERT_TRUE(RunUntil([this] { return Asked("ui_win_activityPvebattleend"); }, 30 * 200))
        << "the battle's end opens the event's end window; the current window is " << controller->currentWindow.str();

    // The server's answer drops the general: the end window reveals him.
    EXPECT_TRUE(RunUntil([this] { return Asked("ui_win_showwujiang"); }, 600))
        << "the current window is " << controller->currentWindow.str();
}
} // namespace
} // namespace zev
