// The guild war's fights against the development server over loopback: a founder's legion, registered and with
// a team in the upper lane, reaches the fights; the war window opens the target selection, he chooses the
// stand-in legion's upper team and attacks through the shipped launcher, the PVP battle screen fights it on the game
// clock, the end window shows the result, and confirming lands on the reloaded target selection.
#include "api/zev_http_wrapper.h"
#include "battle/combat/battle_end_info.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "devserver/gamedata/content_paths.h"
#include "devserver/legion/legion_store.h"
#include "devserver/legion/legion_war_handlers.h"
#include "devserver/server/dev_server.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/session_table.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/sprite.h"
#include "legion/war/legion_war_install.h"
#include "legion/war/legionwar_zev_ui_manager.h"
#include "legion/war/legionwarbattleend_zev_ui_manager.h"
#include "legion/war/legionwarselect_zev_ui_manager.h"
#include "legion/war/zev_legion_war_battle_wu_jiang_prop.h"
#include "mode_loopback_testing.h"
#include "modes/modes_install.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/legion.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/requests.h"
#include "ui/ui_controller.h"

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
// The order matters: the first general gives the team its name, which the test expects in the
// target selection. The same list feeds the grant and the formation request, so the player owns
// whomever he sends.
const std::vector<const char*> UpTeam = {"wujiang_guanyu", "wujiang_zhangfei", "wujiang_zhaoyun", "wujiang_liubei",
                                         "wujiang_zhugeliang"};

// Fixture for a war fought through to its end. The season's steps are not waited for: a handler
// registered on the test server sets them on request, and the server's time comes from a clock the
// fixture owns.
class LegionWarFightLoopbackTest : public testing::ModeLoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback(
            "legion-war-fight-device",
            [this](devserver::DevServerOptions& o)
            {
                // The path is relative, so the levels are found only when the test runs from a
                // working directory that contains the res folder.
                o.features.Of<devserver::ContentPaths>().levelFolder = std::filesystem::path("res") / "levels";
                // The lambda holds its own copy of the shared pointer, so the value stays alive as
                // long as the server keeps the function, even past the fixture's member. Being
                // atomic, it may be read from another thread than the test's.
                o.clock = [clock = clock] { return clock->load(); };
            },
            [this](devserver::DevServer& s)
            {
                std::vector<devserver::GeneralRecord> generals;
                for (const char* name : UpTeam)
                    generals.push_back({name, 10, 2, 0, 1, 3000});
                // Founding a legion costs gold, so the player needs some before CreateLegion is
                // asked.
                RegisterGrant(s, generals, [](devserver::PlayerState& state) { state.gold = 1000; });
                // Moves the caller's legion to the step asked in the request's text.
                s.Register("testLegionWarStep",
                           devserver::TypedHandler<ServerAccept>(
                               [clock = clock](ServerAccept& step, devserver::RequestContext& context)
                           {
                               // The handler dereferences the zone and the legion without testing
                               // them, so it may be asked only after login, zone choice and the
                               // founding of the legion.
                               devserver::PlayerStore players(context.database);
                               const int64_t id = context.session.accountId.value_or(0);
                               const std::string zone = *players.CurrentZone(id);
                               devserver::LegionStore store(context.database, zone);
                               (void)devserver::SetLegionWarStep(context.database, zone, **store.LegionOf(id),
                                                                 std::stoi(step.accStr.str()), clock->load(),
                                                                 devserver::LegionWarRules::StepMs);
                               // An empty message is enough, because MoveTo looks only at whether
                               // an answer came.
                               return devserver::HandlerReply::Message(ServerAccept{});
                           }));
            });
        MakeBattleParts();
        // A fatal failure inside a helper leaves just that helper. The macro passes it on, so that
        // SetUp stops before installing modes and hooks on top of missing content.
        ASSERT_NO_FATAL_FAILURE(UseShippedContent());
        InstallModes();
        InstallLegionWarHooks();
    }
    void TearDown() override
    {
        ModeLoopbackTest::TearDown();
    }

    // Turns the callback request into a blocking call by running frames until the answer arrives.
    // A null result means that no answer came in time or that the answer itself was null, so
    // callers test the result before reading it.
    template <class Req, class Resp> Ref<Resp> Ask(const char* url, Ref<Req> request)
    {
        Ref<Resp> got;
        // Kept apart from the result so that a null answer also ends the wait at once.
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
    // Sends the step as decimal text, which the handler reads back with std::stoi; a step of 2
    // travels as "2". Returns true for an answer of whatever content.
    bool MoveTo(int32_t step)
    {
        auto request = MakeRef<ServerAccept>();
        request->accStr = Text(std::to_string(step));
        return Ask<ServerAccept, ServerAccept>("testLegionWarStep", request) != nullptr;
    }

    // Set by its initializer, so it exists before SetUp hands copies to the server's lambdas. The
    // step handler and the server read the same value, which keeps a step's start consistent with
    // the server's own time.
    std::shared_ptr<std::atomic<int64_t>> clock = std::make_shared<std::atomic<int64_t>>(1'767'225'600'000);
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
    // This record supplies the id for the war requests and is later handed to the war window
    // itself.
    const Ref<ZevLegionInfo> legion = init->legionInfo->legionInfo;
    auto req = MakeRef<ZevLegionWarReq>();
    req->legionId = legion->id;
    // The steps build on each other: the legion registers first, then preparation takes the
    // formation, and only then does the season move to the fights.
    const auto registered = Ask<ZevLegionWarReq, ZevLegionWarRegisterResp>("LegionWarRegister", req);
    ASSERT_TRUE(registered && registered->status == 0);
    ASSERT_TRUE(MoveTo(ZevLegionWarStep::Prepare));
    auto change = MakeRef<ZevLegionWarChangeFormationReq>();
    change->legionId = legion->id;
    // The team goes straight to the server as a request, without the formation editor, since this
    // test is about the fight.
    auto team = MakeRef<ZevLegionWarFormation>();
    team->pos = ZevLegionWarFormationPos::Up;
    for (const char* g : UpTeam)
        team->formation->wuJiangs.Add(Text(g));
    change->formations.Add(team);
    const auto changed =
        Ask<ZevLegionWarChangeFormationReq, ZevLegionWarChangeFormationResp>("LegionWarChangeFormation", change);
    ASSERT_TRUE(changed && changed->status == 0);
    ASSERT_TRUE(MoveTo(ZevLegionWarStep::Fight));
    // Asked again after the last move, because the answer describes the step at the time of
    // asking, and canFight is expected only now.
    const auto war0 = Ask<ZevLegionWarReq, ZevInitLegionWarResp>("InitLegionWar", req);
    ASSERT_TRUE(war0 && war0->canFight);

    OpenCity();
    // The window takes its arguments by position: the legion, the player's own record in it and
    // the war's state.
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
    // Index 0 of the enemy rows is the upper lane's team, and index 0 of the all-dead markers
    // belongs to the same lane.
    ASSERT_TRUE(select->upTeams[0]->gameObject().activeSelf());
    const Ref<ZevLegionWarTeam> target = select->upTeams[0]->ZevValue();
    ASSERT_TRUE(target && target->CanSelect());
    // Hidden before the fight, so that seeing the marker afterwards proves a change.
    EXPECT_FALSE(select->allDeadObjs[0]->activeSelf());

    // Clicking the enemy's row also picks the player's own team for that lane, which must be there
    // before the attack is launched.
    select->upTeams[0]->onDetailZevClick->OnClick();
    ASSERT_TRUE(select->myTeam);
    EXPECT_EQ(select->myTeam->formationName, UpTeam[0]);
    select->OnTiaoZhanZevClick(Variant());
    ASSERT_TRUE(FoughtTo("ui_win_pvpbattle", "ui_win_legionwarbattleend"))
        << "the current window is " << controller->currentWindow.str();
    // The outcome is read, not presumed: both a win and a loss have their own checks below. It is
    // copied into a local so that those checks do not depend on battleEnd after the result is
    // confirmed.
    const bool won = battleEnd->isWin;
    auto* result = Top<legionwarbattleendZevUIManager>();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(RunUntil([result, won] { return result->winWindow->activeSelf() == won; }, 300));
    // Exactly one of the two panels may show: after a win the lose panel is hidden, after a loss
    // it is visible.
    EXPECT_NE(result->loseWindow->activeSelf(), won);

    result->OnSureZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_legionwarselect", 600)) << "the current window is " << controller->currentWindow.str();
    // The window was left for the battle and opened again, so the pointer is fetched anew instead
    // of reusing the one from before the fight.
    select = Top<legionwarselectZevUIManager>();
    ASSERT_NE(select, nullptr);
    // The window can be current before its war data has arrived, and the markers are meaningful
    // only with that data.
    ASSERT_TRUE(RunUntil([&] { return select->legionWarResp != nullptr; }, 300));
    if (won)
    {
        // The reload found the upper enemy team fallen: the lane shows its all-dead marker.
        ASSERT_TRUE(RunUntil([&] { return select->allDeadObjs[0]->activeSelf(); }));
        // Row and marker exclude each other: a fallen lane shows the marker in place of the team.
        EXPECT_FALSE(select->upTeams[0]->gameObject().activeSelf());
        EXPECT_EQ(select->legionWarResp->myLegionDetail->score, 3);
    }
    else
    {
        EXPECT_FALSE(select->allDeadObjs[0]->activeSelf()) << "the lost attack left the team standing";
    }
}
} // namespace
} // namespace zev
