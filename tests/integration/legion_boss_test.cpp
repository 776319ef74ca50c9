// The legion boss against the development server over loopback, with the shipped templates, launcher, boss battle
// screen and end window: a founder whose legion reached the unlock level opens the boss window, summons the first
// boss, fights it through the launcher (the server's boss level on the game clock), sees the end window report the
// damage the server credited, and confirming returns to the reloaded boss window, which shows the new damage.
#include "api/zev_http_wrapper.h"
#include "battle/combat/battle_end_info.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "devserver/gamedata/content_paths.h"
#include "devserver/legion/legion_handlers.h"
#include "devserver/legion/legion_store.h"
#include "devserver/server/dev_server.h"
#include "devserver/server/session_table.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/ui/label.h"
#include "legion/boss/legionboss_zev_ui_manager.h"
#include "legion/boss/legionbossbattleend_zev_ui_manager.h"
#include "mode_loopback_testing.h"
#include "modes/modes_install.h"
#include "protocol/alert_hooks.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/legion.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/requests.h"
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
// Drives one boss fight end to end, with real windows and a real server in one process. The
// fixture starts the server, registers a grant and a level-up request of its own, then installs
// the battle parts and modes. The test prepares the legion through Ask, without windows, and then
// goes through the boss window, the fight and the end window. The warnings list collects what the
// windows would have shown the player.
class LegionBossLoopbackTest : public testing::ModeLoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback(
            "legion-boss-device",
            [](devserver::DevServerOptions& o)
            {
                o.features.Of<devserver::ContentPaths>().levelFolder = std::filesystem::path("res") / "levels";
                // These two must cover the team the test sends into the fight, which names its
                // generals by the same ids.
                o.features.Of<devserver::PlayerStart>().starterGenerals = {{"wujiang_guanyu", 10, 2, 0, 1, 3000},
                                                                           {"wujiang_zhangfei", 8, 2, 0, 1, 2500}};
            },
            [](devserver::DevServer& s)
            {
                // Founding a legion is paid in gold, so the account needs some before CreateLegion
                // is asked.
                RegisterGrant(s, {}, [](devserver::PlayerState& state) { state.gold = 1000; });
                // The legion grows to the boss's unlock level at once.
                s.Register("testLegionUp",
                           [](devserver::RequestContext& context)
                           {
                               // The legion is looked up from the session's account, so the
                               // request carries no id. It needs a logged-in player who already
                               // belongs to a legion, hence its place after CreateLegion in the
                               // test.
                               devserver::PlayerStore players(context.database);
                               const int64_t id = context.session.accountId.value_or(0);
                               devserver::LegionStore store(context.database, *players.CurrentZone(id));
                               auto legion = store.Find(**store.LegionOf(id));
                               (*legion)->level = devserver::LegionRules::UnlockBossLevel;
                               (void)store.Update(**legion);
                               return devserver::HandlerReply::Message(ServerAccept{});
                           });
            });
        MakeBattleParts();
        ASSERT_NO_FATAL_FAILURE(UseShippedContent());
        // Keeps the text key of each warning instead of opening a window. The hook is global and
        // captures this fixture, so TearDown has to clear it.
        AlertHooks::showWarning = [this](const Text&, const Text& content, const Text&, std::function<void()>, bool)
        { warnings.push_back(content.str()); };
        InstallModes();
    }
    void TearDown() override
    {
        AlertHooks::showWarning = {};
        ModeLoopbackTest::TearDown();
    }

    // Turns the callback request into a blocking call by running the loop until the reply arrives.
    // The result stays null when no reply came, so callers check it before reading any field.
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

    std::vector<std::string> warnings;
};

TEST_F(LegionBossLoopbackTest, ASummonedBossIsFoughtAndTheEndLeadsBackToTheRefreshedBossWindow)
{
    ASSERT_TRUE(ConnectAndLogin("sun-jian") && Grant() && LoadMain());
    auto found = MakeRef<ZevCreateLegionReq>();
    found->name = Text("Wu");
    found->flag = Text("ui_skill_sunjian0");
    found->decalaration = Text("the river is ours");
    const auto created = Ask<ZevCreateLegionReq, ZevCreateLegionResp>("CreateLegion", found);
    ASSERT_TRUE(created && created->status == 0);
    const auto grown = Ask<ServerAccept, ServerAccept>("testLegionUp", MakeRef<ServerAccept>());
    ASSERT_TRUE(grown);
    const auto init = Ask<ServerAccept, ZevInitLegionResp>("InitLegion", MakeRef<ServerAccept>());
    ASSERT_TRUE(init && init->isLegion && init->legionInfo);
    const auto bosses = Ask<ServerAccept, ZevLegionBoss>("InitLegionBoss", MakeRef<ServerAccept>());
    ASSERT_TRUE(bosses);
    ASSERT_FALSE(bosses->bosses.IsNullOrEmpty());

    OpenCity();
    // The window takes its parameters by position: the boss list, the legion, then the player's
    // own membership.
    ASSERT_TRUE(OpenOver("ui_win_legionboss", {Variant::Shared(bosses), Variant::Shared(init->legionInfo->legionInfo),
                                               Variant::Shared(init->legionInfo->selfInfo)}));
    auto* window = Top<legionbossZevUIManager>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->currentBoss);
    // Held by reference because the summon is observed on this very object: its isActive flag
    // turns true once the reply is applied.
    const Ref<ZevLegionBossItem> boss = window->currentBoss;
    EXPECT_FALSE(boss->isActive);

    window->OnactivebtnZevClick(Variant());
    ASSERT_TRUE(RunUntil([&] { return boss->isActive; }));
    // Comparing the whole list also proves that no other warning came up on the way here.
    EXPECT_EQ(warnings, std::vector<std::string>{"legionboss_summonstatus_0"});
    // Taken before the fight as the fixed base for the checks on the reloaded window.
    const int64_t life = boss->totalLife;
    EXPECT_EQ(boss->leaveLife, life);

    // The team is a list of two lists; the second one is left empty here.
    const VariantList team{Variant(VariantList{Variant("wujiang_guanyu"), Variant("wujiang_zhangfei")}),
                           Variant(VariantList{})};
    MsgCenter::instance()->Broadcast(MsgDef::Notify_StartFightClick, Variant(team));
    ASSERT_TRUE(FoughtTo("ui_win_limitbossbattle", "ui_win_legionbossbattleend"))
        << "the current window is " << controller->currentWindow.str();
    EXPECT_EQ(level->url.str(), "StartLegionBoss");
    // Holds its own share of the result, so the damage can still be summed while the end window is
    // up.
    const std::shared_ptr<BattleEndInfo> end = battleEnd;
    auto* screen = Top<legionbossbattleendZevUIManager>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(RunUntil([screen] { return screen->battleEndResp != nullptr; }, 600)) << "the end window asks the server";
    const int64_t credited = screen->battleEndResp->totalHurt;
    EXPECT_GT(legionbossbattleendZevUIManager::TotalHurt(*end), 0);
    EXPECT_GT(credited, 0);
    EXPECT_LE(credited, life);
    // The server credits no more than the boss had left, which at this first fight is its full
    // life. With a life of 5000, dealing 3000 credits 3000, while dealing 6200 credits 5000.
    EXPECT_EQ(credited, std::min(legionbossbattleendZevUIManager::TotalHurt(*end), life));
    ASSERT_TRUE(RunUntil([&] { return screen->hurt->text() == std::to_string(credited); }, 30 * 5));

    ASSERT_TRUE(Tap("Window/btns/Sure"));
    ASSERT_TRUE(Idle("ui_win_legionboss", 600)) << "the current window is " << controller->currentWindow.str();
    // Fetched anew, since the earlier pointer belongs to the window as it was before the battle.
    window = Top<legionbossZevUIManager>();
    ASSERT_NE(window, nullptr);
    // The window can be current before its fresh data is in, so the wait is on the data: one
    // attempt used, for example 2 left of 3.
    ASSERT_TRUE(RunUntil(
        [window]
        { return window->currentBoss && window->currentBoss->leaveCount == window->currentBoss->totalCount - 1; },
        600));
    // This was the player's first fight against the boss, so his total equals this one credit.
    EXPECT_EQ(window->currentBoss->myHurt, credited);
    EXPECT_EQ(window->currentBoss->leaveLife, life - credited);
}
} // namespace
} // namespace zev
