// The guild war's fights against the development server over loopback: a founder's legion, registered and with
// a team in the upper lane, reaches the fights; the war window opens the target selection, he chooses the
// stand-in legion's upper team and attacks, the battle screen ends the battle won, the end window shows the
// result, and confirming lands on the target selection with the lane's enemy team fallen.
#include "api/zev_http_wrapper.h"
#include "battle/combat/battle_end_info.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "devserver/legion/legion_store.h"
#include "devserver/legion/legion_war_handlers.h"
#include "devserver/server/dev_server.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/session_table.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/paths.h"
#include "engine/type_registry.h"
#include "engine/ui/sprite.h"
#include "legion/war/legion_war_install.h"
#include "legion/war/legionwar_zev_ui_manager.h"
#include "legion/war/legionwarbattleend_zev_ui_manager.h"
#include "legion/war/legionwarselect_zev_ui_manager.h"
#include "legion/war/zev_legion_war_battle_wu_jiang_prop.h"
#include "loopback_testing.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/legion.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/requests.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "ui/name_map_helper.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace zev
{
namespace
{
const std::vector<const char*> UpTeam = {"wujiang_guanyu", "wujiang_zhangfei", "wujiang_zhaoyun", "wujiang_liubei",
                                         "wujiang_zhugeliang"};

/// Stands in for the battle launcher: keeps what it was opened with.
class LegionWarLauncherStandIn final : public UIManager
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

class LegionWarFightLoopbackTest : public testing::LoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback(
            "legion-war-fight-device",
            [this](devserver::DevServerOptions& o)
            {
                o.levelFolder = std::filesystem::path("res") / "levels";
                o.clock = [clock = clock] { return clock->load(); };
            },
            [this](devserver::DevServer& s)
            {
                std::vector<devserver::GeneralRecord> generals;
                for (const char* name : UpTeam)
                    generals.push_back({name, 10, 2, 0, 1, 3000});
                RegisterGrant(s, generals, [](devserver::PlayerState& state) { state.gold = 1000; });
                // Moves the caller's legion to the step asked in the request's text.
                s.Register("testLegionWarStep",
                           devserver::TypedHandler<ServerAccept>(
                               [clock = clock](ServerAccept& step, devserver::RequestContext& context)
                           {
                               devserver::PlayerStore players(context.database);
                               const int64_t id = context.session.accountId.value_or(0);
                               const std::string zone = *players.CurrentZone(id);
                               devserver::LegionStore store(context.database, zone);
                               (void)devserver::SetLegionWarStep(context.database, zone, **store.LegionOf(id),
                                                                 std::stoi(step.accStr.str()), clock->load(),
                                                                 devserver::LegionWarRules::StepMs);
                               return devserver::HandlerReply::Message(ServerAccept{});
                           }));
            });
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitialized(); }));
        std::ifstream shipped("res/packs/globalconfig/asset_mapping.txt", std::ios::binary);
        std::stringstream mapping;
        mapping << shipped.rdbuf();
        manager->LoadAssetMapping(mapping.str() + "ui_win_home,Sources/Product/UI/TestWindows/ui_win_home.prefab\r\n");
        NameMapHelper::instance()->Load(R"({"BattleTempZevUIManager":"legionWarLauncherZevUIManager"})");
        UIDelegate::UseMarkChangedHelper();
        engine.CreateObject("MsgCenter").AddComponent<MsgCenter>();
        InstallLegionWarHooks();
    }
    void TearDown() override
    {
        NameMapHelper::instance()->Load("{}");
        LoopbackTest::TearDown();
        UIDelegate::Clear();
    }

    bool Idle(const char* window, int frames = 600)
    {
        return RunUntil([this, window] { return controller->currentWindow == window && !controller->isShowingWindow; },
                        frames);
    }
    template <class T> T* Top() const
    {
        return controller->uiManager ? dynamic_cast<T*>(controller->uiManager.Get()) : nullptr;
    }
    template <class Req, class Resp> Ref<Resp> Ask(const char* url, Ref<Req> request)
    {
        Ref<Resp> got;
        bool done = false;
        wrapper->ZevHttpRequest<Req, Resp>(
            Text(url), std::move(request),
            [&](const Ref<Resp>& r)
            {
                got = r;
                done = true;
            },
            nullptr, RequestFlags{.showLoading = false, .retry = false});
        RunUntil([&] { return done; });
        return got;
    }
    bool MoveTo(int32_t step)
    {
        auto request = MakeRef<ServerAccept>();
        request->accStr = Text(std::to_string(step));
        return Ask<ServerAccept, ServerAccept>("testLegionWarStep", request) != nullptr;
    }

    std::shared_ptr<std::atomic<int64_t>> clock = std::make_shared<std::atomic<int64_t>>(1'767'225'600'000);
    ResManager* manager = nullptr;
    UIController* controller = nullptr;
};

TEST_F(LegionWarFightLoopbackTest, AnAttackOnTheStandInsUpperTeamIsWonAndTheTargetsShowItFallen)
{
    ASSERT_TRUE(ConnectAndLogin("liu-bei") && Grant() && LoadMain());
    auto found = MakeRef<ZevCreateLegionReq>();
    found->name = Text("Shu");
    found->flag = Text("ui_skill_liubei0");
    found->decalaration = Text("the peach garden");
    const auto created = Ask<ZevCreateLegionReq, ZevCreateLegionResp>("CreateLegion", found);
    ASSERT_TRUE(created && created->status == 0);
    const auto init = Ask<ServerAccept, ZevInitLegionResp>("InitLegion", MakeRef<ServerAccept>());
    ASSERT_TRUE(init && init->isLegion && init->legionInfo);
    const Ref<ZevLegionInfo> legion = init->legionInfo->legionInfo;
    auto req = MakeRef<ZevLegionWarReq>();
    req->legionId = legion->id;
    const auto registered = Ask<ZevLegionWarReq, ZevLegionWarRegisterResp>("LegionWarRegister", req);
    ASSERT_TRUE(registered && registered->status == 0);
    ASSERT_TRUE(MoveTo(ZevLegionWarStep::Prepare));
    auto change = MakeRef<ZevLegionWarChangeFormationReq>();
    change->legionId = legion->id;
    auto team = MakeRef<ZevLegionWarFormation>();
    team->pos = ZevLegionWarFormationPos::Up;
    for (const char* g : UpTeam)
        team->formation->wuJiangs.Add(Text(g));
    change->formations.Add(team);
    const auto changed =
        Ask<ZevLegionWarChangeFormationReq, ZevLegionWarChangeFormationResp>("LegionWarChangeFormation", change);
    ASSERT_TRUE(changed && changed->status == 0);
    ASSERT_TRUE(MoveTo(ZevLegionWarStep::Fight));
    const auto war0 = Ask<ZevLegionWarReq, ZevInitLegionWarResp>("InitLegionWar", req);
    ASSERT_TRUE(war0 && war0->canFight);

    GameObject& root = engine.CreateObject("root");
    controller = &root.AddComponent<UIController>();
    controller->MainWindow = Text("ui_win_home");
    controller->RegisterEventHooks();
    ASSERT_TRUE(Idle("ui_win_home"));
    controller->uiManager->ZevShowWindow(Handle<GameObject>(controller->uiManager->gameObject()),
                                         Text("ui_win_legionWar"),
                                         {Variant::Shared(legion), Variant::Shared(init->legionInfo->selfInfo),
                                          Variant::Shared(war0)},
                                         false, nullptr);
    ASSERT_TRUE(Idle("ui_win_legionWar"));
    auto* war = Top<legionWarZevUIManager>();
    ASSERT_NE(war, nullptr);
    war->OnmutilFunctionBtnZevClick(Variant()); // the fight step's button asks for the teams
    ASSERT_TRUE(Idle("ui_win_legionwarselect"));
    auto* select = Top<legionwarselectZevUIManager>();
    ASSERT_NE(select, nullptr);
    ASSERT_TRUE(select->upTeams[0]->gameObject().activeSelf());
    const Ref<ZevLegionWarTeam> target = select->upTeams[0]->ZevValue();
    ASSERT_TRUE(target && target->CanSelect());
    EXPECT_FALSE(select->allDeadObjs[0]->activeSelf());

    select->upTeams[0]->onDetailZevClick->OnClick();
    ASSERT_TRUE(select->myTeam);
    EXPECT_EQ(select->myTeam->formationName, UpTeam[0]);
    select->OnTiaoZhanZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_BattleTemp"));
    auto* launcher = Top<LegionWarLauncherStandIn>();
    ASSERT_NE(launcher, nullptr);
    const UIManager::Pars launched = launcher->kept;
    ASSERT_EQ(launched.Count(), 5u);
    ASSERT_TRUE(launched[0].AsShared<LevelInfo>());
    const auto start = launched[4].AsShared<ZevStartLegionWarReq>();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->enemyPlayerId, target->playerId);

    // The launcher hands the battle to the PVP screen, which ends it won: every enemy general fallen.
    UIManager::Pars pars{Variant(VariantList{}), launched[0]};
    for (size_t i = 1; i < launched.Count(); ++i)
        pars.Add(launched[i]);
    controller->uiManager->ZevShowWindow(Handle<GameObject>(controller->uiManager->gameObject()),
                                         Text("ui_win_pvpbattle"), pars, true, nullptr);
    ASSERT_TRUE(Idle("ui_win_pvpbattle"));
    auto end = std::make_shared<BattleEndInfo>();
    end->isWin = true;
    end->alivePlayerCnt = 5;
    for (const char* name : UpTeam)
    {
        PlayerInfoOnBattleEnd line;
        line.name = name;
        line.alive = true;
        line.bloodLoss = 2'000;
        end->playerInfo.push_back(line);
    }
    for (const Ref<ZevLegionWarTeamWuJiang>& g : target->wuJiangs)
    {
        EnemyInfoOnBattleEnd line;
        line.name = g->name.str();
        line.isWujiang = true;
        line.alive = false;
        end->enemyInfo.push_back(line);
    }
    MsgCenter::instance()->Broadcast(MsgDef::Notify_BattleEnd, Variant::Shared(end));
    ASSERT_TRUE(Idle("ui_win_legionwarbattleend"));
    auto* result = Top<legionwarbattleendZevUIManager>();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->winWindow->activeSelf());
    EXPECT_FALSE(result->loseWindow->activeSelf());
    EXPECT_FLOAT_EQ(result->wuJiangs[0]->blood->fillAmount(), 0.8f);
    EXPECT_TRUE(result->enemyWuJiangs[0]->deadObj->activeSelf());

    result->OnSureZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_legionwarselect"));
    EXPECT_EQ(Top<legionwarselectZevUIManager>(), select);
    // The reload found the upper enemy team fallen: the lane shows its all-dead marker.
    ASSERT_TRUE(RunUntil([&] { return select->allDeadObjs[0]->activeSelf(); }));
    EXPECT_FALSE(select->upTeams[0]->gameObject().activeSelf());
    EXPECT_EQ(select->legionWarResp->myLegionDetail->score, 3);
}
} // namespace
} // namespace zev

ZEV_REGISTER_TYPE_AS(zev::LegionWarLauncherStandIn, "legionWarLauncherZevUIManager").Base<zev::UIManager>();
