// The start window's bird from the shipped packs, as zev binds it: one bird flies over the backdrop, and hiding and
// unhiding the window again and again still leaves exactly one.
#include "app/composition.h"
#include "boot/start/start_zev_ui_manager.h"
#include "boot/zev_scene_type.h"
#include "core/msg_center.h"
#include "core/settings.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/paths.h"
#include "engine/transform.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "testing/scoped_data_root.h"
#include "ui/ui3d/ui3d_manager.h"
#include "ui/ui3d/zev_ui3d_helper.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
// Counts the live birds under the 3D helper's root, and holds the start window to that count as it
// is shown, hidden and unhidden. Config and packs go to disk first, then come the resource
// manager, the object cache and the UI objects, and the window last. Loading runs over engine
// frames, so a bird is waited for, not expected at once. Objects already marked for destruction
// are left out, and a missing root counts as no birds.
int Birds(const ZevUI3DHelper& helper)
{
    int birds = 0;
    if (GameObject* root = helper.Root())
        for (Transform* child : root->transform().children())
            if (!child->gameObject().IsPendingDestroy() && child->gameObject().name.starts_with("mod_job102_npc300"))
                ++birds;
    return birds;
}

TEST(StartBirdTest, ThreeHideAndUnhideCyclesLeaveOneBird)
{
    ScopedDataRoot dataRoot{"zev-start-bird"};
    Engine engine;
    std::filesystem::create_directories(dataRoot.Root() / "packaged" / "config");
    std::ofstream(dataRoot.Root() / "packaged" / "config" / "localconfig.json") << R"({"SceneType": 1})";
    // The stream above is a temporary, closed at the end of its statement, so the file is complete
    // before it is read here.
    Settings::Reload();
    std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(), std::filesystem::copy_options::recursive);
    engine.CreateObject("MsgCenter").AddComponent<MsgCenter>();
    auto* manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
    engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
    manager->StartRoutine(manager->Init());
    ASSERT_TRUE(engine.RunUntil([manager] { return manager->IsInitialized(); }, 300));
    engine.CreateObject("UI3DManager").AddComponent<UI3DManager>();
    auto& helper = engine.CreateObject("UI3DHelper").AddComponent<ZevUI3DHelper>();
    ComposeProgram();

    GameObject& object = engine.CreateObject("ui_win_start");
    auto& window = object.AddComponent<startZevUIManager>();
    // Without a scene type that has a bird the waits below could not be met, so the test stops
    // here.
    ASSERT_TRUE(window.sceneType && window.sceneType->ZevhasBird());
    window.ZevDoShow3D();
    ASSERT_TRUE(engine.RunUntil([&] { return Birds(helper) == 1; }, 300));
    for (int cycle = 0; cycle < 3; ++cycle)
    {
        SCOPED_TRACE(cycle);
        window.ZevdoHide();
        engine.RunFrames(2);
        EXPECT_EQ(Birds(helper), 0) << "hiding recycles the old bird";
        object.SetActive(true);
        window.ZevdoUnhide();
        // Waiting for at least one lets a duplicate pass this line. The five frames after it give
        // a late second bird time to appear before the exact count.
        ASSERT_TRUE(engine.RunUntil([&] { return Birds(helper) >= 1; }, 300));
        engine.RunFrames(5);
        EXPECT_EQ(Birds(helper), 1);
    }
}
} // namespace
} // namespace zev::testing
