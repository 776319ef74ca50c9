// The drop guide and the idle mode against the development server over loopback: the guide of a campaign
// material panes a passed stage, goes to it and sweeps it; the idle window buys a level with the run's silver and
// its boss is fought to the result window, which reports the damage and leads back.
//
// The battle launcher is stood in for by the test window "ui_win_b" with a recording class; the test runs the
// level as the launcher and the battle screen do.
#include "api/zev_http_wrapper.h"
#include "battle/combat/battle_end_info.h"
#include "battle/level/level_behaviour.h"
#include "battle/level/level_behaviour_requests.h"
#include "core/settings.h"
#include "devserver/modes/campaign_handlers.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/session_table.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/paths.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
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
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "ui/name_map_helper.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace zev
{
namespace
{
class IdleLauncherStandIn final : public UIManager
{
public:
    Pars kept;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override
    {
        kept = pars;
        if (onFinished)
            onFinished();
    }
};

class IdleDropGuideLoopbackTest : public testing::ModeLoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback(
            "idle-device",
            [](devserver::DevServerOptions& o)
            {
                o.levelFolder = std::filesystem::path("res") / "levels";
                o.starterGenerals = {{"wujiang_guanyu", 10, 2, 0, 1, 3000}, {"wujiang_zhangfei", 8, 2, 0, 1, 2500}};
            },
            [](devserver::DevServer& s)
            {
                s.Register("testPassCampaign",
                           [](devserver::RequestContext& context)
                           {
                               devserver::PlayerStore players(context.database);
                               const int64_t id = context.session.accountId.value_or(0);
                               const auto marked =
                                   devserver::MarkCampaignPassed(context.database, id, *players.CurrentZone(id), 1, 3);
                               EXPECT_TRUE(marked) << (marked ? "" : marked.error().message);
                               return devserver::HandlerReply::Message(ServerAccept{});
                           });
            });
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitialized(); }));
        std::string mapping;
        for (const char* name : {"home", "a", "b", "c"})
            mapping += std::string("ui_win_") + name + ",Sources/Product/UI/TestWindows/ui_win_" + name + ".prefab\r\n";
        for (const char* name : {"ui_win_battleend_pvewujiangContent", "ui_win_battleend_itemContent", "ui_item_dropguide"})
            mapping += std::string(name) + ",Sources/Product/UI/Windows/" + name + ".prefab\r\n";
        for (const char* name : {"ui_win_pve", "ui_item_pvedaguan", "ui_item_drop", "ui_win_saodang"})
            mapping += std::string(name) + ",Sources/Product/UI/Campaign/" + name + ".prefab\r\n";
        for (const char* name : {"ui_win_dropguide", "ui_win_guaji", "ui_item_guaji", "ui_item_guajiwujiang",
                                 "ui_win_guajibossbattleend"})
            mapping += std::string(name) + ",Sources/Product/UI/Idle/" + name + ".prefab\r\n";
        mapping += "ui_win_BattleTemp,Sources/Product/UI/TestWindows/ui_win_BattleTemp.prefab\r\n";
        manager->LoadAssetMapping(mapping);
        NameMapHelper::instance()->Load(R"({"bZevUIManager":"IdleLauncherStandIn"})");
        UIController::checkWindowHook = [](const Text& name)
        {
            if (name == "ui_win_BattleTemp")
                return Text("ui_win_b");
            return name;
        };
        ASSERT_TRUE(Settings::UseLoadedText(R"({"guajiwujiang1": "wujiang_guanyu", "guajiwujiang2": "wujiang_zhangfei",
            "guajiwujiang3": "", "guajibossname": "wujiang_lvbu", "guajiposition": "0.8,1.7,1.85",
            "guajirotation": "357,347,0", "guajifieldOfView": "30", "guajifarClipPlane": "600"})",
                                            "idle loopback test")
                        .ok());
        UIDelegate::UseMarkChangedHelper();
        MakeBattleParts();
        InstallModes();
    }
    void TearDown() override
    {
        NameMapHelper::instance()->Load("{}");
        Settings::Reload();
        ModeLoopbackTest::TearDown();
    }

    bool PassStages()
    {
        bool passed = false;
        std::function<void(const Ref<ServerAccept>&)> answered = [&](const Ref<ServerAccept>&) { passed = true; };
        wrapper->ZevHttpRequest<ServerAccept, ServerAccept>("testPassCampaign", MakeRef<ServerAccept>(), answered,
                                                            nullptr,
                                                            RequestFlags{.showLoading = false, .retry = false});
        return RunUntil([&] { return passed; });
    }
    std::shared_ptr<BattleEndInfo> Fight(const Ref<TiaozhanGuajiData>& start)
    {
        return ModeLoopbackTest::Fight("enterFight", start);
    }

    ResManager* manager = nullptr;
};
} // namespace

TEST_F(IdleDropGuideLoopbackTest, TheGuideOfACampaignMaterialPanesItsPassedStageGoesThereAndSweepsIt)
{
    ASSERT_TRUE(ConnectAndLogin("xu-shu"));
    ASSERT_TRUE(PassStages());
    ASSERT_TRUE(LoadMain());
    OpenCity();
    ASSERT_TRUE(OpenOver("ui_win_dropguide", {Variant(std::string("item_cailiao_1")), Variant(5), Variant()}));
    auto* guide = Top<dropguideZevUIManager>();
    ASSERT_NE(guide, nullptr);
    ASSERT_TRUE(guide->resp);
    ASSERT_EQ(guide->resp->dropSourceItems.Count(), 10u); // the chapter's stages
    ASSERT_TRUE(guide->current);
    EXPECT_EQ(guide->current->dropSource->type, ZevDropSourceType::PVE);
    EXPECT_EQ(guide->current->dropSource->id2, "1");
    EXPECT_EQ(guide->current->dropSource->status, ZevGuanQiaStatus::ThreeStar);
    EXPECT_TRUE(guide->detailWindow->activeSelf());

    guide->OnSaoDangZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_saodang", 600));
    auto* sweep = Top<saodangZevUIManager>();
    ASSERT_NE(sweep, nullptr);
    const std::string before = sweep->saodanglingCount->text();
    sweep->OnSaoDangZevClick(Variant());
    ASSERT_TRUE(RunUntil([sweep, before] { return sweep->saodanglingCount->text() != before; }));
    controller->ReturnBack(Handle<GameObject>(sweep->gameObject()), nullptr);
    ASSERT_TRUE(Idle("ui_win_dropguide"));

    guide = Top<dropguideZevUIManager>();
    ASSERT_NE(guide, nullptr);
    guide->OnTiaoZhanZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_pve", 600));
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
    for (const Handle<GameObject>& r : idle->AddwujiangList->ZevItems())
        if (GameObject* o = r.Get(); o && o->activeSelf() && !row)
            row = o->GetComponent<AddWujiangItem>();
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->val);
    const int32_t price = row->val->level1;
    row->Press(1);
    ASSERT_TRUE(RunUntil([idle, price] { return idle->Yinbishu->text() == std::to_string(1500 - price); }));

    idle->OntiaozhanBtnClick(Variant());
    ASSERT_TRUE(Idle("ui_win_b", 600));
    auto* launcher = Top<IdleLauncherStandIn>();
    ASSERT_NE(launcher, nullptr);
    const auto start = launcher->kept.Count() > 0 ? launcher->kept[0].AsShared<TiaozhanGuajiData>() : nullptr;
    ASSERT_TRUE(start);
    ASSERT_EQ(launcher->kept.Count(), 3u);
    EXPECT_EQ(launcher->kept[2].AsString(), "wujiang_lvbu");

    ASSERT_TRUE(OpenOver("ui_win_c"));
    const std::shared_ptr<BattleEndInfo> end = Fight(start);
    ASSERT_TRUE(end);
    ASSERT_TRUE(OpenOver("ui_win_guajibossbattleend", {Variant::Shared(end), Variant()}));
    auto* result = Top<guajibossbattleendZevUIManager>();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(RunUntil([result] { return result->guajiBattleEndResp != nullptr; }));
    EXPECT_EQ(result->hurt->text(), std::to_string(result->guajiBattleEndResp->hurt));
    EXPECT_GT(result->guajiBattleEndResp->silver, 0);
    result->OnSureClick(Variant());
    ASSERT_TRUE(Idle("ui_win_guaji", 600));
}

ZEV_REGISTER_TYPE_AS(IdleLauncherStandIn, "IdleLauncherStandIn").Base<UIManager>();
} // namespace zev
