// The campaign formation screen against the development server over loopback: opened without a fight
// action it saves the line-up the player taps together, steps back, and the next main sync brings it back.
#include "api/generals/formation_api.h"
#include "api/generals/wise_skill_api.h"
#include "api/zev_http_wrapper.h"
#include "city/main/main_zev_ui_manager.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/paths.h"
#include "generals/formation/pveformation_zev_ui_manager.h"
#include "generals/formation/zev_formation_wu_jiang_item.h"
#include "loopback_testing.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/shared_records.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"
#include "ui/ui_event.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev
{
namespace
{
// Opens the real formation screen from resource packs and taps a line-up together as a player
// would. SetUp starts the server and waits for the resources, and OpenHome brings up the main
// window, which the test needs before it can show the formation screen. Screen and TapRow then
// find the live screen and press its rows. At the end the client's state is cleared and reloaded,
// so the line-up compared has come from the server.
class FormationScreenLoopbackTest : public testing::LoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback("formation-device",
                      [](devserver::DevServerOptions& o)
                      {
                          o.features.Of<devserver::PlayerStart>().starterGenerals = {
                              {"wujiang_guanyu", 10, 2, 0, 1, 3000}, {"wujiang_zhangfei", 8, 2, 0, 1, 2500}};
                      });
        // The packs have to be in place before ResManager's Init runs. The recursive option is
        // needed for subdirectories, which a plain copy leaves out.
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        // Init is a routine that advances only while the loop runs, hence the wait on
        // IsInitialized.
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitialized(); }));
        UIDelegate::UseMarkChangedHelper();
    }
    void TearDown() override
    {
        // The base class tears down first, and the UIDelegate state is cleared only after that.
        LoopbackTest::TearDown();
        UIDelegate::Clear();
    }

    // Expects the player to be logged in and loaded. The hooks and the main window's name are set
    // before RegisterEventHooks, and the loop then brings the window up.
    bool OpenHome()
    {
        GameObject& root = engine.CreateObject("root");
        controller = &root.AddComponent<UIController>();
        mainZevUIManager::RegisterHooks();
        controller->MainWindow = Text("ui_win_main");
        controller->RegisterEventHooks();
        // The name alone is not enough: the controller can still be busy showing the window, so
        // both conditions must hold.
        return RunUntil([this] { return controller->currentWindow == "ui_win_main" && !controller->isShowingWindow; });
    }
    // Looks the window up afresh at each call and returns null when it is not there, so it serves
    // to wait for both opening and closing. It needs the controller that OpenHome sets.
    pveformationZevUIManager* Screen() const
    {
        GameObject* object = controller->FindChild("ui_win_pveformation");
        return object ? object->GetComponent<pveformationZevUIManager>() : nullptr;
    }
    static void TapRow(const pveformationZevUIManager& screen, const std::string& name)
    {
        // Rows without an item or a value are passed over, and the first row with the name is
        // pressed.
        for (const Handle<GameObject>& row : screen.list->ZevItems())
            if (auto* item = row->GetComponent<ZevFormationWuJiangItem>();
                item && item->val && item->val->wuJiangEx->wuJiang->name.str() == name)
            {
                item->onDetailZevClick->OnClick();
                return;
            }
        // Records a failure without ending the test; the count checks that follow the taps stop
        // it.
        ADD_FAILURE() << "no row shows " << name;
    }

    // Both point to components on engine objects, so the fixture does not delete them.
    ResManager* manager = nullptr;
    UIController* controller = nullptr;
};

TEST_F(FormationScreenLoopbackTest, ALineUpSavedThroughTheScreenComesBackWithTheNextMainSync)
{
    ASSERT_TRUE(ConnectAndLogin("guan-yu"));
    ASSERT_TRUE(LoadMain());
    ASSERT_TRUE(OpenHome());

    auto pars = UIManager::Pars::New();
    pars.Add(Variant::Shared(BattleFormation(*wrapper)));
    // The values are told apart by position, so the empty second one must stay to keep "sure" in
    // third place.
    pars.Add(Variant());
    pars.Add(Variant("sure"));
    controller->uiManager->ZevShowWindow(Handle<GameObject>(controller->uiManager->gameObject()),
                                         Text("ui_win_pveformation"), pars, false, nullptr);
    ASSERT_TRUE(RunUntil([this] { return Screen() && !controller->isShowingWindow; }));
    pveformationZevUIManager* screen = Screen();
    // The strategist reply arrives from the server before the page is usable.
    ASSERT_TRUE(RunUntil([this] { return ZevCheckWiseSkillResp(*wrapper) != nullptr; }));
    // The condition is never true, so the loop runs for its full limit of 5. That leaves a gap
    // between taps, which would otherwise follow each other at once.
    auto debounce = [this] { RunUntil([] { return false; }, 5); };
    // A copy, because each tap below takes a name out of the list that would otherwise be looped
    // over.
    const List<Text> stored = screen->formationInfo->formationWuJiangs.Clone();
    for (const Text& name : stored)
    {
        debounce();
        TapRow(*screen, name.str());
    }
    ASSERT_EQ(screen->formationInfo->formationWuJiangs.Count(), 0u);
    // Tapped in the reverse of the order the starter generals are listed in, so a line-up rebuilt
    // in that order would fail the last check.
    for (const char* name : {"wujiang_zhangfei", "wujiang_guanyu"})
    {
        debounce();
        TapRow(*screen, name);
    }
    ASSERT_EQ(screen->formationInfo->formationWuJiangs.Count(), 2u);

    screen->transform().Find("Window/FightBtn")->gameObject().GetComponent<UIEvent>()->OnClick();
    ASSERT_TRUE(
        RunUntil([this] { return controller->currentWindow == "ui_win_main" && !controller->isShowingWindow; }));
    // The main window can be current before the old screen's object is gone. From here on the
    // screen pointer must not be used.
    ASSERT_TRUE(RunUntil([this] { return Screen() == nullptr; }));

    // Drops the cached state, so the formation read below can only come from the new load.
    wrapper->ZevClear();
    ASSERT_TRUE(LoadMain());
    const Ref<ZevFormation>& formation = BattleFormation(*wrapper);
    ASSERT_TRUE(formation);
    std::vector<std::string> names;
    for (const Text& name : formation->wuJiangs)
        names.push_back(name.str());
    // Compares order as well as names: the places in the line-up must survive the save.
    EXPECT_EQ(names, (std::vector<std::string>{"wujiang_zhangfei", "wujiang_guanyu"}));
}
} // namespace
} // namespace zev
