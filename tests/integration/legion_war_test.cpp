// The guild war's preparation against the development server over loopback: a founder registers his legion in
// registration, the test hook moves the season to preparation, he adds a team to the upper and one to the lower
// lane through the formation editor, checks them in the assignment window and finds them in the model's lane lists
// and in the lane team window.
#include "api/generals/wise_skill_api.h"
#include "api/zev_http_wrapper.h"
#include "city/main/main_zev_ui_manager.h"
#include "devserver/legion/legion_store.h"
#include "devserver/legion/legion_war_handlers.h"
#include "devserver/server/dev_server.h"
#include "devserver/server/session_table.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/paths.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "generals/formation/pveformation_zev_ui_manager.h"
#include "generals/formation/zev_formation_wu_jiang_item.h"
#include "generals/formation/zev_un_assign_team_list.h"
#include "legion/war/legionwar_memberteam_zev_ui_manager.h"
#include "legion/war/legionwar_setteam_zev_ui_manager.h"
#include "legion/war/legionwar_zev_ui_manager.h"
#include "legion/war/zev_legion_war_team_model.h"
#include "loopback_testing.h"
#include "protocol/messages/legion.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/requests.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"
#include "ui/ui_event.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev
{
namespace
{
// The order is checked later: the first general names the team in the lane list.
const std::vector<const char*> LegionWarUpTeam = {"wujiang_guanyu", "wujiang_zhangfei", "wujiang_zhaoyun",
                                                  "wujiang_liubei", "wujiang_zhugeliang"};
// Shares no general with the upper team, so both teams can stand at the same time. Its first
// general is expected at the head of the lane team window's line-up.
const std::vector<const char*> DownTeam = {"wujiang_machao", "wujiang_huangzhong", "wujiang_huangyueying",
                                           "wujiang_jiangwei", "wujiang_weiyan"};

// Fixture for the preparation step, driven through the real windows. The test creates the
// controller after login, and Idle, Top and AddTeam all rely on it being set.
class LegionWarLoopbackTest : public testing::LoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback("legion-war-device", {},
                      [](devserver::DevServer& s)
                      {
                          std::vector<devserver::GeneralRecord> generals;
                          int32_t fight = 3000; // the upper team strongest: the list shows its first rows only
                          // The value is lowered before it is stored, so the first general gets
                          // 2900 and the tenth 2000: the upper team holds 2900 to 2500, the lower
                          // one 2400 to 2000.
                          for (const auto* team : {&LegionWarUpTeam, &DownTeam})
                              for (const char* name : *team)
                                  generals.push_back({name, 10, 2, 0, 1, fight -= 100});
                          RegisterGrant(s, generals, [](devserver::PlayerState& state) { state.gold = 1000; });
                          // Moves the caller's legion to preparation for a day.
                          s.Register("testLegionWarPrepare",
                                     [](devserver::RequestContext& context)
                                     {
                                         // Zone and legion are dereferenced without a test, so the
                                         // handler may be asked only by a logged-in player who has
                                         // already founded his legion.
                                         devserver::PlayerStore players(context.database);
                                         const int64_t id = context.session.accountId.value_or(0);
                                         const std::string zone = *players.CurrentZone(id);
                                         devserver::LegionStore store(context.database, zone);
                                         // No clock is injected into this server, so the step's
                                         // start is taken from the system clock, in milliseconds
                                         // since the epoch.
                                         const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                                                                 std::chrono::system_clock::now().time_since_epoch())
                                                                 .count();
                                         (void)devserver::SetLegionWarStep(context.database, zone, **store.LegionOf(id),
                                                                           ZevLegionWarStep::Prepare, now,
                                                                           devserver::LegionWarRules::StepMs);
                                         return devserver::HandlerReply::Message(ServerAccept{});
                                     });
                      });
        // The packs have to be in the persistent folder before the Init routine starts, because
        // the wait below needs that routine to finish.
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitialized(); }));
        UIDelegate::UseMarkChangedHelper();
    }
    void TearDown() override
    {
        LoopbackTest::TearDown();
        // The delegates are static and would otherwise reach into the next test; they are cleared
        // after the base class has taken its own parts down.
        UIDelegate::Clear();
    }

    // Both conditions are needed: the name alone could match while a window is still opening. The
    // result is false when the frames run out.
    bool Idle(const char* window, int frames = 300)
    {
        return RunUntil([this, window] { return controller->currentWindow == window && !controller->isShowingWindow; },
                        frames);
    }
    // Gives null when there is no window manager yet or when the window on top is of another type,
    // so a wrong window shows up in the caller's null check.
    template <class T> T* Top() const
    {
        return controller->uiManager ? dynamic_cast<T*>(controller->uiManager.Get()) : nullptr;
    }
    // Lets the test write requests in sequence: it runs frames until the callback has fired and
    // then returns the answer. Callers must test for null, which stands for a missing or an empty
    // answer.
    template <class Req, class Resp> Ref<Resp> Ask(const char* url, Ref<Req> request)
    {
        Ref<Resp> got;
        // A separate flag, since a null answer would otherwise look like one that is still
        // awaited.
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

    /// Adds a team to the lane through the formation editor: its five generals tapped, then its save button.
    void AddTeam(legionWarZevUIManager& war, int32_t lane, const std::vector<const char*>& generals)
    {
        // The count before the change is what the last wait compares with. A window that has no
        // team data yet counts as zero.
        const size_t before = war.curAllTeamsInfo ? war.curAllTeamsInfo->myUnAssignTeam.Count() : 0;
        // The add button takes the lane from this field, so it must be set before the click.
        war.index = lane;
        war.OnAddTeamBtnZevClick(Variant());
        ASSERT_TRUE(Idle("ui_win_pveformation"));
        auto* editor = Top<pveformationZevUIManager>();
        ASSERT_NE(editor, nullptr);
        // The editor is not used until the wise skill answer is in, which arrives separately from
        // the window's opening.
        ASSERT_TRUE(RunUntil([this] { return ZevCheckWiseSkillResp(*wrapper) != nullptr; }));
        // Runs five frames by waiting on a predicate that never holds, which keeps successive
        // clicks from falling into the same frame.
        auto debounce = [this] { RunUntil([] { return false; }, 5); };
        // A reused editor shows the new, empty line-up once its candidates are loaded.
        ASSERT_TRUE(RunUntil(
            [&]
            {
                return editor->formationInfo && editor->formationInfo->formationWuJiangs.IsNullOrEmpty() &&
                       editor->list->ZevItems().size() > 0;
            }));
        for (const char* name : generals)
        {
            debounce();
            Tap(*editor, name);
        }
        debounce();
        // The button is found by its path in the window's hierarchy and its event is raised
        // directly, so renaming either node breaks the test here.
        editor->transform().Find("Window/FightBtn")->gameObject().GetComponent<UIEvent>()->OnClick();
        ASSERT_TRUE(Idle("ui_win_legionWar"));
        // The war window may be back before the new team has reached its model. The model is read
        // afresh on each pass, because it can be absent in between.
        ASSERT_TRUE(
            RunUntil([&] { return war.curAllTeamsInfo && war.curAllTeamsInfo->myUnAssignTeam.Count() > before; }));
    }
    // Searches the editor's rows for the general by name and clicks the first match. Rows can lack
    // an item or a value, so each link is tested before the name is compared.
    static void Tap(const pveformationZevUIManager& screen, const std::string& name)
    {
        for (const Handle<GameObject>& row : screen.list->ZevItems())
            if (auto* item = row->GetComponent<ZevFormationWuJiangItem>();
                item && item->val && item->val->wuJiangEx && item->val->wuJiangEx->wuJiang &&
                item->val->wuJiangEx->wuJiang->name.str() == name)
            {
                item->onDetailZevClick->OnClick();
                return;
            }
        // ADD_FAILURE does not stop the test: the run goes on with a shorter line-up, and this
        // message names the general that was not found.
        ADD_FAILURE() << "no row shows " << name;
    }

    ResManager* manager = nullptr;
    UIController* controller = nullptr;
};

TEST_F(LegionWarLoopbackTest, ARegisteredLegionSendsTeamsToTwoLanesAndSeesThemInTheLaneLists)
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
    auto req = MakeRef<ZevLegionWarReq>();
    // The same request object is used for the war's state here; it carries nothing but the
    // legion's id.
    req->legionId = init->legionInfo->legionInfo->id;
    const auto war0 = Ask<ZevLegionWarReq, ZevInitLegionWarResp>("InitLegionWar", req);
    ASSERT_TRUE(war0);
    EXPECT_EQ(war0->step, ZevLegionWarStep::Register);

    GameObject& root = engine.CreateObject("root");
    // Must be assigned before the first call of Idle, which reads the current window through this
    // pointer.
    controller = &root.AddComponent<UIController>();
    mainZevUIManager::RegisterHooks();
    controller->MainWindow = Text("ui_win_main");
    controller->RegisterEventHooks();
    ASSERT_TRUE(Idle("ui_win_main"));
    // The war window is opened directly, not by a click in the city, with the legion, the player's
    // own record and the war's state in the order in which it expects them.
    controller->uiManager->ZevShowWindow(Handle<GameObject>(controller->uiManager->gameObject()),
                                         Text("ui_win_legionWar"),
                                         {Variant::Shared(init->legionInfo->legionInfo),
                                          Variant::Shared(init->legionInfo->selfInfo), Variant::Shared(war0)},
                                         false, nullptr);
    ASSERT_TRUE(Idle("ui_win_legionWar"));
    // This pointer is used to the end of the test, across the editor and the assignment windows,
    // so it relies on the war window's object being kept while others are shown.
    auto* war = Top<legionWarZevUIManager>();
    ASSERT_NE(war, nullptr);

    // The same call does different things by step: in registration it registers the legion, and in
    // preparation, further down, it opens the assignment window.
    war->CheckFormation(); // the founder registers
    ASSERT_TRUE(RunUntil([&] { return war->myLegionWarInfo->registered; }));

    const auto moved = Ask<ServerAccept, ServerAccept>("testLegionWarPrepare", MakeRef<ServerAccept>());
    ASSERT_TRUE(moved);
    // The step was changed behind the window's back, so the window must ask the server again
    // before it can show preparation.
    war->ZevRefreshValue();
    ASSERT_TRUE(RunUntil([&] { return war->myLegionWarInfo->step == ZevLegionWarStep::Prepare; }));
    EXPECT_TRUE(war->myLegionWarInfo->registered);
    EXPECT_TRUE(war->myLegionWarInfo->matched);
    EXPECT_TRUE(war->teamObj->activeSelf());

    AddTeam(*war, ZevLegionWarFormationPos::Up, LegionWarUpTeam);
    AddTeam(*war, ZevLegionWarFormationPos::Down, DownTeam);
    // The list holds both teams although each already has a lane; the lane counts below split the
    // same two into one and one.
    ASSERT_EQ(war->curAllTeamsInfo->myUnAssignTeam.Count(), 2u);
    EXPECT_EQ(war->curAllTeamsInfo->topMyAssignTeamCount, 1);
    EXPECT_EQ(war->curAllTeamsInfo->bottomMyAssignTeamCount, 1);
    ASSERT_EQ(war->curAllTeamsInfo->topLegionTeam.Count(), 1u);
    EXPECT_EQ(war->curAllTeamsInfo->topLegionTeam[0]->wuJiangs.Count(), 5u);
    // Index 0 is the upper lane's list. It must show the one team sent there and not the lower
    // lane's.
    ASSERT_EQ(war->laneLists[0]->ZevData().Count(), 1u);
    EXPECT_EQ(war->laneLists[0]->ZevData()[0]->name, LegionWarUpTeam[0]);

    // The assignment window checks the teams and shows the lower lane's.
    war->CheckFormation();
    ASSERT_TRUE(Idle("ui_win_legionWarSetTeam"));
    auto* setTeam = Top<legionWarSetTeamZevUIManager>();
    ASSERT_NE(setTeam, nullptr);
    // The assignment window gets its own team data after opening, so being current is not enough
    // to go on.
    ASSERT_TRUE(RunUntil([&] { return setTeam->curAllTeamsInfo != nullptr; }));
    // The page decides which lane the check button shows, so it is set before the click. Choosing
    // the lower lane also proves that the window does not simply show the first one.
    setTeam->pageIndex = ZevLegionWarFormationPos::Down;
    setTeam->OnCheckBtnZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_legionWarMemberTeam"));
    auto* lanes = Top<LegionWarMemberTeamZevUIManager>();
    ASSERT_NE(lanes, nullptr);
    ASSERT_TRUE(RunUntil([&] { return lanes->allTeams.Count() == 1; }));
    // The team is listed under its owner's name, and the founder is the one who sent it.
    EXPECT_EQ(lanes->allTeams[0]->nickName, wrapper->ZevPlayerInfo()->nickName);
    ASSERT_EQ(lanes->allTeams[0]->wuJiangs.Count(), 5u);
    EXPECT_EQ(lanes->allTeams[0]->wuJiangs[0]->name, DownTeam[0]);
    // Checks the rows of the visible list as well as the window's data, since one could be filled
    // without the other.
    ASSERT_EQ(lanes->teamList->ZevData().Count(), 1u);

    // Leaving the assignment window hands its teams back, and the war window sends them again.
    lanes->OnCloseBtnZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_legionWarSetTeam"));
    // The windows are closed in the reverse order of opening, each leading back to the one beneath
    // it.
    setTeam->OnCloseBtnZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_legionWar"));
    // Both teams must have survived the round trip through the assignment window, neither lost nor
    // doubled.
    EXPECT_EQ(war->curAllTeamsInfo->myUnAssignTeam.Count(), 2u);
}
} // namespace
} // namespace zev
