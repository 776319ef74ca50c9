// The drop guide and the idle mode against the development server over loopback: the guide of a campaign
// material panes a passed stage, goes to it and sweeps it; the idle window buys a level with the run's silver and
// its boss is fought through the shipped launcher and the idle boss's battle screen on the game clock to the result
// window, which reports the damage and leads back.
#include "api/zev_http_wrapper.h"
#include "battle/combat/battle_end_info.h"
#include "devserver/gamedata/content_paths.h"
#include "devserver/modes/campaign_handlers.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/session_table.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/world.h"
#include "mode_loopback_testing.h"
#include "modes/campaign/dropguide/dropguide_zev_ui_manager.h"
#include "modes/campaign/idle/add_wujiang_item.h"
#include "modes/campaign/idle/guaji_zev_ui_manager.h"
#include "modes/campaign/idle/guajibossbattleend_zev_ui_manager.h"
#include "modes/campaign/pve_zev_ui_manager.h"
#include "modes/campaign/saodang_zev_ui_manager.h"
#include "modes/modes_install.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/startup.h"
#include "ui/ui_controller.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace zev
{
namespace
{
// Starts the server with two generals for each new player and one extra request that marks a
// campaign passed, then adds the battle parts, the shipped content and the modes. Both tests begin
// with a login and a load of the main data, open the city and stack their windows over it; the
// guide test also calls PassStages between login and load.
class IdleDropGuideLoopbackTest : public testing::ModeLoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback(
            "idle-device",
            [](devserver::DevServerOptions& o)
            {
                o.features.Of<devserver::ContentPaths>().levelFolder = std::filesystem::path("res") / "levels";
                o.features.Of<devserver::PlayerStart>().starterGenerals = {{"wujiang_guanyu", 10, 2, 0, 1, 3000},
                                                                           {"wujiang_zhangfei", 8, 2, 0, 1, 2500}};
            },
            [](devserver::DevServer& s)
            {
                // This request exists on the test's server alone. The handler acts on the account
                // of the calling session and reads its current zone without a check, so the client
                // must be logged in before it sends this.
                s.Register("testPassCampaign",
                           [](devserver::RequestContext& context)
                           {
                               devserver::PlayerStore players(context.database);
                               const int64_t id = context.session.accountId.value_or(0);
                               const auto marked =
                                   devserver::MarkCampaignPassed(context.database, id, *players.CurrentZone(id), 1, 3);
                               // EXPECT, because ASSERT cannot be used in a lambda that returns a
                               // value. After a failed mark the reply still goes out, so
                               // PassStages returns true while the test is already recorded as
                               // failed.
                               EXPECT_TRUE(marked) << (marked ? "" : marked.error().message);
                               return devserver::HandlerReply::Message(ServerAccept{});
                           });
            });
        MakeBattleParts();
        // A fatal failure inside a helper ends that helper alone; the wrapper ends SetUp too, so
        // the modes are not installed over missing content.
        ASSERT_NO_FATAL_FAILURE(UseShippedContent());
        InstallModes();
    }

    // Sends the request and steps the engine until the reply sets the flag. There is no error
    // callback and no retry, so a failed request shows up as false once the wait runs out.
    bool PassStages()
    {
        bool passed = false;
        std::function<void(const Ref<ServerAccept>&)> answered = [&](const Ref<ServerAccept>&) { passed = true; };
        wrapper->ZevHttpRequest<ServerAccept, ServerAccept>("testPassCampaign", MakeRef<ServerAccept>(), answered,
                                                            nullptr,
                                                            RequestFlags{.showLoading = false, .retry = false});
        return RunUntil([&] { return passed; });
    }
};
} // namespace

TEST_F(IdleDropGuideLoopbackTest, TheGuideOfACampaignMaterialPanesItsPassedStageGoesThereAndSweepsIt)
{
    ASSERT_TRUE(ConnectAndLogin("xu-shu"));
    ASSERT_TRUE(PassStages());
    // Loaded after the mark, so that the main data is fetched with the stage already passed.
    ASSERT_TRUE(LoadMain());
    OpenCity();
    ASSERT_TRUE(OpenOver("ui_win_dropguide", {Variant(std::string("item_cailiao_1")), Variant(5), Variant()}));
    auto* guide = Top<dropguideZevUIManager>();
    ASSERT_NE(guide, nullptr);
    ASSERT_TRUE(guide->resp);
    ASSERT_EQ(guide->resp->dropSourceItems.Count(), 10u); // the chapter's stages
    // Nothing has been clicked yet: the guide has picked this source by itself, and the sweep and
    // the jump below both start from it.
    ASSERT_TRUE(guide->current);
    EXPECT_EQ(guide->current->dropSource->type, ZevDropSourceType::PVE);
    EXPECT_EQ(guide->current->dropSource->id2, "1");
    EXPECT_EQ(guide->current->dropSource->status, ZevGuanQiaStatus::ThreeStar);
    EXPECT_TRUE(guide->detailWindow->activeSelf());

    guide->OnSaoDangZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_saodang", 600));
    auto* sweep = Top<saodangZevUIManager>();
    ASSERT_NE(sweep, nullptr);
    // A copy of the text, since the label itself changes. Waiting for any difference keeps the
    // test independent of how many sweeps the player has.
    const std::string before = sweep->saodanglingCount->text();
    sweep->OnSaoDangZevClick(Variant());
    ASSERT_TRUE(RunUntil([sweep, before] { return sweep->saodanglingCount->text() != before; }));
    controller->ReturnBack(Handle<GameObject>(sweep->gameObject()), nullptr);
    ASSERT_TRUE(Idle("ui_win_dropguide"));

    // Fetched again because another window has been on top since the first lookup.
    guide = Top<dropguideZevUIManager>();
    ASSERT_NE(guide, nullptr);
    // The chapter map opens on the stage (and, with the shipped windows, the stage's detail over it).
    guide->OnTiaoZhanZevClick(Variant());
    // Looks for the map by its object name, since the stage's detail may be the current window by
    // then.
    ASSERT_TRUE(RunUntil([this] { return engine.world().Find("ui_win_pve") && !controller->isShowingWindow; }, 600))
        << "the current window is " << controller->currentWindow.str();
    EXPECT_EQ(pveZevUIManager::currentDaGuan, 1);
}

TEST_F(IdleDropGuideLoopbackTest, TheIdleWindowBuysALevelAndItsBossIsFoughtToTheResult)
{
    ASSERT_TRUE(ConnectAndLogin("zhuge-jin"));
    ASSERT_TRUE(LoadMain());
    OpenCity();
    ASSERT_TRUE(OpenOver("ui_win_guaji"));
    auto* idle = Top<guajiZevUIManager>();
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->Yinbishu->text(), "1500");
    EXPECT_EQ(idle->Guanqiashu->text(), "第1关");
    AddWujiangItem* row = nullptr;
    // Takes the first active row that has the component; dead handles and hidden rows are passed
    // over.
    for (const Handle<GameObject>& r : idle->AddwujiangList->ZevItems())
        if (GameObject* o = r.Get(); o && o->activeSelf() && !row)
            row = o->GetComponent<AddWujiangItem>();
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->val);
    // Copied before the press, as the purchase may refresh the row. With a price of 100, the label
    // would have to go from 1500 to 1400.
    const int32_t price = row->val->level1;
    row->Press(1);
    ASSERT_TRUE(RunUntil([idle, price] { return idle->Yinbishu->text() == std::to_string(1500 - price); }));

    idle->OntiaozhanBtnClick(Variant());
    ASSERT_TRUE(FoughtTo("ui_win_guajibossbattle", "ui_win_guajibossbattleend"))
        << "the current window is " << controller->currentWindow.str();
    EXPECT_EQ(level->url.str(), "enterFight");
    // The type of the start data tells that this battle came from the idle window and not from
    // another mode.
    ASSERT_TRUE(level->info.AsShared<TiaozhanGuajiData>()) << "the idle window's start";
    auto* result = Top<guajibossbattleendZevUIManager>();
    ASSERT_NE(result, nullptr);
    // The window can be open before its reply has arrived, and the checks below read that reply.
    ASSERT_TRUE(RunUntil([result] { return result->guajiBattleEndResp != nullptr; }, 600));
    EXPECT_EQ(result->hurt->text(), std::to_string(result->guajiBattleEndResp->hurt));
    // Without this, a label of "0" for a battle without damage would pass the comparison above.
    EXPECT_GT(result->guajiBattleEndResp->hurt, 0) << "the shipped team hurts the boss";
    EXPECT_GT(result->guajiBattleEndResp->silver, 0);
    result->OnSureClick(Variant());
    ASSERT_TRUE(Idle("ui_win_guaji", 600));
}
} // namespace zev
