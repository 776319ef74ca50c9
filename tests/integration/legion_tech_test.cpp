// The legion technologies against the development server over loopback: a founder opens the technology window
// from his legion window, researches once and then several times with gold, and the general cache's record of
// that technology carries the new level, which raises every general's fight value.
#include "api/zev_http_wrapper.h"
#include "city/main/main_zev_ui_manager.h"
#include "devserver/legion/legion_handlers.h"
#include "devserver/legion/legion_tech_handlers.h"
#include "devserver/server/dev_server.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "engine/ui/label.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/state/zev_wu_jiang_cache.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/social_tables.h"
#include "gamedata/tables/table_root_testing.h"
#include "generals/cards/zev_destiny_helper.h"
#include "legion/legion_zev_ui_manager.h"
#include "legion/tech/legiontech_zev_ui_manager.h"
#include "loopback_testing.h"
#include "protocol/messages/legion.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/player_info.h"
#include "resources/atlas_manager.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "sample_tables_testing.h"
#include "ui/controls/button_list.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace zev
{
namespace
{
// Fixture for the technology window. SetUp starts the server and loads packs, tables and window
// hooks, but the test itself makes the UIController after login, so Idle and Current may be called
// only once the controller pointer is set.
class LegionTechRoadTest : public testing::LoopbackTest
{
protected:
    void SetUp() override
    {
        // The grant handler is registered while the server starts and takes effect when the test
        // calls Grant after login. The 1000 gold has to cover both founding the legion and the
        // gold researches.
        StartLoopback("legion-tech-device", {},
                      [](devserver::DevServer& s)
                      {
                          RegisterGrant(s, {},
                                        [](devserver::PlayerState& state)
                                        {
                                            state.gold = 1000;
                                            state.level = 20;
                                        });
                      });
        // The packs must lie in the persistent folder before the resource manager's Init routine
        // runs, since the wait for IsInitialized further down depends on it.
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        engine.CreateObject("atlasManager").AddComponent<AtlasManager>();
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitialized(); }));
        // The shipped tables, "legiontech" with its fight shares among them.
        zev::testing::UseSampleTableRoot();
        // Tables are cached statically, so those left by an earlier test are dropped once the
        // sample root is in place.
        ResTableContainer::UnloadAll();
        UIDelegate::UseMarkChangedHelper();
        LocalPlayerData::SetCurrentUser("legion-tech-player");
        ButtonList::Clear();
        mainZevUIManager::ResetStatics();
        mainZevUIManager::RegisterHooks();
        ZevDestinyHelper::RegisterHooks();
        // The hook answers with the window's own name for the three windows this test walks
        // through and with an empty text for other names, so a further window on the route must be
        // added to the set.
        UIController::checkWindowHook = [](const Text& name)
        {
            static const std::set<std::string> open{"ui_win_main", "ui_win_legion", "ui_win_legiontech"};
            return open.contains(name.str()) ? name : Text("");
        };
    }

    void TearDown() override
    {
        // The hook and the statics below belong to classes, not to the fixture, so without these
        // resets they would carry over into the next test in the process.
        UIController::checkWindowHook = {};
        testing::DropTables();
        LoopbackTest::TearDown();
        UIDelegate::Clear();
        mainZevUIManager::ResetStatics();
        ButtonList::Clear();
    }

    // Waits up to 600 frames for the window to be current with no opening still under way. The
    // return value tells of that wait alone.
    bool Idle(const char* window)
    {
        const bool reached =
            RunUntil([&] { return controller->currentWindow == window && !controller->isShowingWindow; }, 600);
        // The predicate never holds, so this simply runs ten more frames to let the new window
        // settle; its result is ignored on purpose.
        RunUntil([] { return false; }, 10);
        return reached;
    }

    // Gives null when the window now managed is of another type, which is why the test checks the
    // pointer before reading the window's fields.
    template <class T> T* Current() const { return dynamic_cast<T*>(controller->uiManager.Get()); }

    ResManager* manager = nullptr;
    UIController* controller = nullptr;
};

TEST_F(LegionTechRoadTest, ResearchingOnceAndSeveralTimesRaisesTheCachedLevelAndTheFightValue)
{
    // The order counts: the grant needs a logged-in session, and the main data is loaded last so
    // that it already holds the granted gold and level.
    ASSERT_TRUE(ConnectAndLogin("cao-cao") && Grant() && LoadMain());
    // Founding the legion directly; its window then opens from the main city.
    auto found = MakeRef<ZevCreateLegionReq>();
    found->name = Text("Wei");
    found->flag = Text("ui_skill_sunjian0");
    found->decalaration = Text("the north is ours");
    bool founded = false;
    // A refused founding leaves the flag false just as a missing answer does, so both end in the
    // failed wait below.
    wrapper->ZevHttpRequest<ZevCreateLegionReq, ZevCreateLegionResp>(
        Text("CreateLegion"), found, [&](const Ref<ZevCreateLegionResp>& r) { founded = r && r->status == 0; },
        nullptr);
    ASSERT_TRUE(RunUntil([&] { return founded; }));

    GameObject& root = engine.CreateObject("root");
    controller = &root.AddComponent<UIController>();
    controller->MainWindow = Text("ui_win_main");
    controller->RegisterEventHooks();
    ASSERT_TRUE(Idle("ui_win_main"));
    Current<mainZevUIManager>()->OnLegionZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_legion"));
    Current<legionZevUIManager>()->OnLegionTecZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_legiontech"));
    auto* window = Current<legiontechZevUIManager>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->currentTech);
    const Text key = window->currentTech->techType;
    EXPECT_EQ(key, "frontlife");
    EXPECT_EQ(window->legionResearchType, ZevLegionResearchType::Token); // and no tokens yet
    EXPECT_EQ(window->condNum, 0);

    const int32_t base = 10000;
    // The baseline is taken before the first research, so that the difference measured at the end
    // comes from the technology alone.
    const int32_t before = ZevDestinyHelper::ZevgetFight(Text("wujiang_caocao"), base, 0);
    window->ZevOnYuanbaoResearchType();
    EXPECT_EQ(window->condNum, devserver::LegionTechRules::GoldPerDay);
    window->ZevResearch(ZevLegionResearchType::Gold, 1);
    // One gold research adds experience but does not fill the first level, as the level of 0
    // checked below shows.
    ASSERT_TRUE(RunUntil([&] { return window->currentTech->exp == devserver::LegionTechRules::ExpPerResearch; }));
    EXPECT_EQ(wrapper->ZevPlayerInfo()->gold,
              1000 - devserver::LegionRules::CreateMoney - devserver::LegionTechRules::GoldPrice);
    // The reference is kept and polled after the second research without a new lookup, so the
    // cache has to update this record in place rather than replace it.
    const Ref<LegionTechInfo> cached = wrapper->State().wuJCache->ZevfindLegionTechInfo(key);
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(cached->level, 0);

    // 50 + 50 + 100 (the third counts twice) + ...: two levels, the cap of a level-1 legion.
    window->ZevResearch(ZevLegionResearchType::Gold, 3);
    ASSERT_TRUE(RunUntil([&] { return cached->level == 2; }));
    EXPECT_EQ(wrapper->State().wuJCache->ZevfindLegionTechInfo(key), cached); // one record per key
    EXPECT_DOUBLE_EQ(cached->addVal, 0.02);
    ASSERT_TRUE(RunUntil([&] { return window->fromLevel->text() == "2"; }));

    const Ref<IResTable> table = ResTableContainer::GetTable(Text(ZevLegionTechTbl::tblName));
    const float share = ZevLegionTechTbl::getAddFight(table.get(), key, 2);
    EXPECT_GT(share, 0.f);
    const int32_t after = ZevDestinyHelper::ZevgetFight(Text("wujiang_caocao"), base, 0);
    // Rounds the team sum to five decimals before adding one: 0.1234567 becomes 0.12346 and the
    // factor 1.12346.
    const double team = std::round(static_cast<double>(wrapper->ZevTeamFightSum()) * 1e5) / 1e5 + 1;
    // The share is a percentage of the base. With a share of 1 and a team sum of 0 the expected
    // rise is 10000 * 1 / 100 * 1 = 100. The tolerance of 1 allows for both fight values being
    // whole numbers.
    EXPECT_NEAR(after - before, base * share / 100 * team, 1.0);
}
} // namespace
} // namespace zev
