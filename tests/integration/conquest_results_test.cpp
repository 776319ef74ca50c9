// A conquest barrier fought to its end against the development server over loopback: the barrier window starts
// the battle through the shipped launcher, the battle screen fights it on the game clock, the end window reports the
// win and shows it, its confirm goes back to the barrier window, which
// reloads with the barrier passed, and the map's state awards then claim the city's award once.
#include "api/city/inventory_api.h"
#include "api/zev_http_wrapper.h"
#include "battle/combat/battle_end_info.h"
#include "boot/zev_battle_loading.h"
#include "city/main/main_zev_ui_manager.h"
#include "devserver/gamedata/content_paths.h"
#include "devserver/nationwar/conquest_map_handlers.h"
#include "devserver/server/dev_server.h"
#include "devserver/server/session_table.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_system.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "mode_loopback_testing.h"
#include "modes/modes_install.h"
#include "nationwar/conquest/conquer_barrier_zev_ui_manager.h"
#include "nationwar/conquest/conquer_barrierdetail_zev_ui_manager.h"
#include "nationwar/conquest/conquer_battleend_zev_ui_manager.h"
#include "nationwar/conquest/conquer_state_award_zev_ui_manager.h"
#include "nationwar/conquest/conquer_zev_ui_manager.h"
#include "nationwar/conquest/zev_conquer_barrier_list_item.h"
#include "nationwar/conquest/zev_conquer_city_list_item.h"
#include "nationwar/conquest/zev_conquer_state_award_list.h"
#include "nationwar/conquest/zev_conquer_state_award_prop.h"
#include "nationwar/conquest/zev_conquer_state_list_item.h"
#include "nationwar/nation_war_hooks.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/nation_war_conquest.h"
#include "resources/atlas_manager.h"
#include "sample_tables_testing.h"
#include "ui/controls/button_list.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>

namespace zev
{
namespace
{
// Wins one conquest barrier through the windows and follows the effect to the player's bag. Three
// of the four barriers of a city are first won by plain requests, so the single battle fought on
// screen completes the city. The base fixture supplies the controller, the battle helpers and the
// launched level and end report that the test inspects. Replies replace the references held by the
// windows, so an older reference kept aside shows when a reload has happened. The final request
// asks the server again, so the claim is not judged from client state alone.
class ConquestResultsLoopbackTest : public testing::ModeLoopbackTest
{
protected:
    void SetUp() override
    {
        // The level folder is set to the shipped levels, so the server hands out the same level
        // content that the client fights.
        StartLoopback(
            "conquest-results-device",
            [](devserver::DevServerOptions& o)
            { o.features.Of<devserver::ContentPaths>().levelFolder = std::filesystem::path("res") / "levels"; },
            [](devserver::DevServer& s)
            {
                // States 1 and 2 are passed in the store, which opens state 3, where the battles
                // of this test take place.
                s.Register("testConquestPass",
                           [](devserver::RequestContext& context)
                           {
                               devserver::PlayerStore players(context.database);
                               const int64_t id = context.session.accountId.value_or(0);
                               const std::string zone = *players.CurrentZone(id);
                               (void)devserver::PassConquestBarriers(context.database, id, zone, 2);
                               return devserver::HandlerReply::Message(ServerAccept{});
                           });
            });
        MakeBattleParts();
        // A fatal assertion inside a helper leaves just that helper. The wrapper makes SetUp stop
        // as well, so that nothing below runs on half-loaded content.
        ASSERT_NO_FATAL_FAILURE(UseShippedContent());
        engine.CreateObject("atlasManager").AddComponent<AtlasManager>();
        LocalPlayerData::SetCurrentUser("conquest-results-player");
        ButtonList::Clear();
        mainZevUIManager::ResetStatics();
        mainZevUIManager::RegisterHooks();
        InstallModes();
        RegisterNationWarHooks();
        UIController::checkWindowHook = [](const Text& name)
        {
            static const std::set<std::string> open{
                "ui_win_main",       "ui_win_conquer", "ui_win_ConquerBarrier",   "ui_win_ConquerBarrierdetail",
                "ui_win_BattleTemp", "ui_win_battle",  "ui_win_ConquerBattleend", "ui_win_ConquerStateAward"};
            const std::string& n = name.str();
            // Beside the listed windows two name prefixes are let through, because a battle and
            // its end bring many small parts. A name such as ui_item_conquerState passes by its
            // prefix without being listed.
            return open.contains(n) || n.starts_with("ui_item_") || n.starts_with("ui_win_battleend_") ? name
                                                                                                       : Text("");
        };
    }

    void TearDown() override
    {
        // The base teardown comes first, and the client's statics are reset once it is done.
        ModeLoopbackTest::TearDown();
        mainZevUIManager::ResetStatics();
        ButtonList::Clear();
    }

    /// Begins the barrier's battle and reports it won, as a fight outside the windows would.
    bool Win(const Ref<ZevReqConquerBattleEnd>& req)
    {
        // The begin request names the same state, city and barrier as the end request, so the two
        // describe one battle.
        auto begin = MakeRef<ZevreqConquerBattleBegin>();
        begin->stateId = req->stateId;
        begin->citySid = req->citySid;
        begin->barrierSid = req->barrierSid;
        bool begun = false;
        std::function<void(const Ref<LevelInfo>&)> level = [&](const Ref<LevelInfo>&) { begun = true; };
        wrapper->ZevHttpRequest<ZevreqConquerBattleBegin, LevelInfo>(
            Text("reqZlzyBattleBegin"), begin, level, nullptr, RequestFlags{.showLoading = false, .retry = false});
        // The end is reported after the begin has been answered; if that answer fails to come, &&
        // keeps the end from being sent. True means that both were answered, and says nothing
        // about what the answers contain.
        return RunUntil([&] { return begun; }) && Ask("reqZlzyBattleEnd", req);
    }

    // Sends a battle end to the named route and waits for a reply. The content is not looked at,
    // so callers that care about the result check the barriers afterwards.
    bool Ask(const std::string& name, const Ref<ZevReqConquerBattleEnd>& req)
    {
        bool answered = false;
        std::function<void(const Ref<ZevRespConquerBattleEnd>&)> done = [&](const Ref<ZevRespConquerBattleEnd>&)
        { answered = true; };
        wrapper->ZevHttpRequest<ZevReqConquerBattleEnd, ZevRespConquerBattleEnd>(
            Text(name), req, done, nullptr, RequestFlags{.showLoading = false, .retry = false});
        return RunUntil([&] { return answered; });
    }

    // Needs the session of ConnectAndLogin, since the route looks the player up by the session's
    // account.
    bool PassFirstStates()
    {
        bool passed = false;
        std::function<void(const Ref<ServerAccept>&)> answered = [&](const Ref<ServerAccept>&) { passed = true; };
        wrapper->ZevHttpRequest<ServerAccept, ServerAccept>("testConquestPass", MakeRef<ServerAccept>(), answered,
                                                            nullptr,
                                                            RequestFlags{.showLoading = false, .retry = false});
        return RunUntil([&] { return passed; });
    }

    // Gives null when the current window's manager is of another type, so the ASSERT_NE after most
    // calls also proves that the right window is open. The pointer must be fetched again after the
    // window changes.
    template <class T> T* Current() const { return dynamic_cast<T*>(controller->uiManager.Get()); }

    // Searches by id instead of position, so the order of the status list does not matter.
    static bool Passed(const ZevBarrierInfoResp& info, int32_t barrier)
    {
        for (const auto& status : info.barriersStatus)
            if (status->barrierSid == barrier)
                return status->isPass;
        // A barrier without a status reads as not passed, so an expected true also proves that its
        // status was sent.
        return false;
    }
};

TEST_F(ConquestResultsLoopbackTest, AWonBarrierIsConfirmedBackToTheReloadedBarriersAndItsCitysAwardIsClaimedOnce)
{
    ASSERT_TRUE(ConnectAndLogin("conquest-results") && PassFirstStates() && LoadMain());
    // City 31's other three barriers are already won: the battle below passes the city.
    for (const int32_t barrier : {311, 313, 314})
    {
        // State 3 is open since the first two were passed. After this loop 312 is the one barrier
        // of city 31 that is left.
        auto won = MakeRef<ZevReqConquerBattleEnd>();
        won->stateId = 3;
        won->citySid = 31;
        won->barrierSid = barrier;
        won->isWin = true;
        won->actionPlayerCount = 3;
        ASSERT_TRUE(Win(won));
    }
    OpenCity();
    Current<mainZevUIManager>()->OnZhuLuZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_conquer"));
    auto* map = Current<ConquerZevUIManager>();
    ASSERT_NE(map, nullptr);
    // The cities can be clicked once the summary is there and the map has come to rest on state 3.
    ASSERT_TRUE(RunUntil([&] { return map->conquerSummaryInfo && ConquerZevUIManager::isEnabelMapMove; }, 600));

    ZevConquerCityListItem* city = map->conquerStateList[2]->conquerCityList[0].Get();
    ASSERT_NE(city, nullptr);
    city->clickWrapper->onClick(Handle<GameObject>(city->gameObject()));
    ASSERT_TRUE(Idle("ui_win_ConquerBarrier"));
    auto* barriers = Current<ConquerBarrierZevUIManager>();
    ASSERT_NE(barriers, nullptr);
    // The starting point for the check after the battle: this barrier must not have been passed by
    // the three requests above.
    EXPECT_FALSE(Passed(*barriers->BarriersInfo, 312));
    // Index 1 is the second barrier of the city: 311 comes first, then 312.
    ZevConquerBarrierListItem* marker = barriers->barriers[1].Get();
    marker->clickWrapper->onClick(Handle<GameObject>(marker->gameObject()));
    ASSERT_TRUE(Idle("ui_win_ConquerBarrierdetail"));
    // Kept so that the reload after the battle can be told from the reply that was already there.
    // Holding the reference also keeps the old object alive, so a new one cannot take its address.
    const Ref<ZevBarrierInfoResp> before = barriers->BarriersInfo;
    Current<ConquerBarrierdetailZevUIManager>()->OnTiaoZhanZevClick(Variant());

    // The launcher fights the server's shared level on the battle screen to the conquest's end window.
    ASSERT_TRUE(FoughtTo("ui_win_battle", "ui_win_ConquerBattleend"))
        << "the current window is " << controller->currentWindow.str();
    // The launched level carries the conquest's begin route, which shows that this battle came
    // from the barrier and not from another mode.
    EXPECT_EQ(level->url.str(), "reqZlzyBattleBegin");
    ASSERT_TRUE(battleEnd->isWin) << "the shipped team takes the barrier";
    auto* end = Current<ConquerBattleendZevUIManager>();
    ASSERT_NE(end, nullptr);
    // The window being open is not enough: its own request for the result is still on the way, and
    // the checks below read that reply.
    ASSERT_TRUE(RunUntil([&] { return end->battleEndRespInfo != nullptr; }, 600)) << "the end window asks the server";
    ASSERT_TRUE(end->battleEndRespInfo->isWin);
    EXPECT_GE(end->battleEndRespInfo->star, 1);
    EXPECT_LE(end->battleEndRespInfo->star, 3);
    EXPECT_EQ(end->battleEndRespInfo->items.Count(), 1u) << "the barrier's drop";
    // The confirm button stays hidden until the end sequence has played, so a click before this
    // wait would find it inactive.
    ASSERT_TRUE(RunUntil([&] { return end->sureBtn && end->sureBtn->activeSelf(); }, 300)) << "after the kill sequence";

    // The click goes through the event system, so it also tests that the button is wired to its
    // handler, which a direct call would not.
    ui::UiSystem::For(engine).events().SimulateClick(*end->sureBtn.Get());
    ASSERT_TRUE(Idle("ui_win_ConquerBarrier", 600)) << "the current window is " << controller->currentWindow.str();
    // The battle has changed the windows in between, so the manager is fetched again instead of
    // using the pointer from before.
    barriers = Current<ConquerBarrierZevUIManager>();
    ASSERT_NE(barriers, nullptr);
    // The window can be up before its new data is, so the wait is for a reply other than the old
    // one. Reading earlier could still show 312 as open.
    ASSERT_TRUE(RunUntil([&] { return barriers->BarriersInfo != before; }, 300)) << "the confirm reloads the barriers";
    EXPECT_TRUE(Passed(*barriers->BarriersInfo, 312));

    // Back on the map, the state's awards: city 31 is passed and its award claimable.
    barriers->ZevReturnBack(Handle<GameObject>(barriers->gameObject()), nullptr);
    ASSERT_TRUE(Idle("ui_win_conquer", 600));
    map = Current<ConquerZevUIManager>();
    ASSERT_NE(map, nullptr);
    // The map has to be back on state 3, because the award button acts on the state that is
    // current.
    ASSERT_TRUE(RunUntil([&] { return map->currentStateID == 3 && ConquerZevUIManager::isEnabelMapMove; }, 600));
    map->OnStateRewardBtnZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_ConquerStateAward"));
    auto* awards = Current<ConquerStateAwardZevUIManager>();
    ASSERT_NE(awards, nullptr);
    ASSERT_TRUE(awards->currentDifficultStateAward);
    // The rows of the list appear over time, so all 4 are awaited before any is picked by index.
    ASSERT_TRUE(RunUntil([&] { return awards->StateAwardScrollList->ZevItems().size() == 4; }, 300));
    const auto rows = awards->StateAwardScrollList->ZevItems();
    auto* row = rows[0]->GetComponent<ZevConquerStateAwardProp>();
    ASSERT_TRUE(row && row->ZevValue());
    // Status 2 is an award that can be claimed. The last of the four barriers was won in the
    // battle, so the city is complete and its award is open.
    ASSERT_EQ(row->ZevValue()->status, 2);
    // Counted before the claim, because the test cares about the gain of 5 and not about what the
    // player already owned.
    const int32_t had = ZevGetPackageItemNum(*wrapper, Text("item_cailiao_1"));
    awards->OnCityAwardZevClick(row->ZevValue());
    // The value goes from 2 to 3 when the claim has been answered, so the bag is counted after the
    // reward has arrived.
    ASSERT_TRUE(RunUntil([&] { return awards->currentDifficultStateAward->cityAwardsCanGet[0] == 3; }, 300));
    EXPECT_EQ(ZevGetPackageItemNum(*wrapper, Text("item_cailiao_1")), had + 5) << "the city's reward in the bag";
    // The second city has not been passed, so its row stays at 1: the claim must touch no row but
    // its own.
    EXPECT_EQ(rows[1]->GetComponent<ZevConquerStateAwardProp>()->ZevValue()->status, 1);

    // The server keeps the claim: the awards asked again show it claimed.
    bool asked = false;
    auto req = MakeRef<ZevReqStatePassAwardInfo>();
    req->stateSid = 3;
    std::function<void(const Ref<ZevRespStatePassAwardInfo>&)> shown = [&](const Ref<ZevRespStatePassAwardInfo>& info)
    {
        // The flag is set just when the reply has the expected content. A missing or different
        // answer leaves it false and the wait below fails. The null test and the count come first,
        // so the index is not used on an empty list.
        asked = info && info->difficultyStateAwards.Count() == 1 &&
                info->difficultyStateAwards[0]->cityAwardsCanGet[0] == 3;
    };
    // Uses the wrapper directly instead of the window, so the answer cannot come from a record the
    // window has kept.
    wrapper->ZevHttpRequest<ZevReqStatePassAwardInfo, ZevRespStatePassAwardInfo>(
        Text("reqStatePassAwardInfo"), req, shown, nullptr, RequestFlags{.showLoading = false, .retry = false});
    EXPECT_TRUE(RunUntil([&] { return asked; }));
}
} // namespace
} // namespace zev
