/*
 * Tests the typed configuration reads, the choice of speakers and lines, and the backdrop loader
 * in its 3D and 2D modes. The dialogue tests replace the shared random source and build a small
 * table in memory, so their picks are repeatable. The scene tests register asset paths, let the
 * loader choose its mode in one frame, then run frames until a load has finished. Some requests go
 * through the shared hooks and others straight to the loader, as both must lead to the same state.
 */
#include "boot/main_scene_hooks.h"
#include "city/city_testing.h"
#include "city/scene/zev_main_dialog_manager.h"
#include "city/scene/zev_main_scene_loader.h"
#include "core/anim/time_source.h"
#include "core/layer_manager.h"
#include "core/util/utils.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "resources/memory_hooks.h"
#include "resources/resource_manager.h"

#include <deque>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
TEST(MainSceneConfigTest, TypedReadsFallBackOnAbsentOrMistypedKeys)
{
    // The number 7 sits under a key that is read as a string, to prove that a mistyped value gives
    // the default. Reading "missing" with a default of true shows that the default comes back and
    // not a plain false.
    ConfigDict dict{{"is2DMain", Variant(true)}, {"MainBack_fx2", Variant(7)}, {"MainBack_back1", Variant("sky")}};
    EXPECT_FALSE(LoadConfigBool(nullptr, "is2DMain", false));
    EXPECT_TRUE(LoadConfigBool(&dict, "is2DMain", false));
    EXPECT_TRUE(LoadConfigBool(&dict, "missing", true));
    EXPECT_EQ(LoadConfigString(&dict, "MainBack_fx2", "fx_ui_lwc01_fire01"), "fx_ui_lwc01_fire01");
    EXPECT_EQ(LoadConfigString(&dict, "MainBack_back1", ""), "sky");
    EXPECT_EQ(LoadConfigString(nullptr, "MainBack_back1", ""), "");
}

// Draws in order, then the smallest value.
class ListedRandom final : public GeneralRandom
{
public:
    // These are offsets from min and not final values. In Range(0, 2) a draw of 5 becomes min(0 +
    // 5, 1) = 1, so the result stays below max. With the list empty the first candidate is picked.
    std::deque<int32_t> draws;
    int32_t Range(int32_t min, int32_t max) override
    {
        if (draws.empty())
            return min;
        const int32_t d = draws.front();
        draws.pop_front();
        return std::min(min + d, max - 1);
    }
    float Range(float min, float) override { return min; }
};

class MainDialogTest : public CityTest
{
protected:
    void SetUp() override
    {
        CityTest::SetUp();
        SetGeneralRandom(&random);
    }
    void TearDown() override
    {
        // The global source points at a member of this fixture, so it is withdrawn before that
        // member is destroyed.
        SetGeneralRandom(nullptr);
        DropTables();
        CityTest::TearDown();
    }
    // Each row is a speaker and a line; ids count from 1 and the dubbing follows from the line. A
    // first row {"Guan", "hello"} gets id "1" and dubbing "dub_hello". AfterCreate is called by
    // hand, once the table is in place.
    ZevMainDialogManager& Lines(const std::vector<std::pair<std::string, std::string>>& rows)
    {
        std::vector<std::string> ids, speakers, contents, dubbings;
        for (std::size_t i = 0; i < rows.size(); ++i)
        {
            ids.push_back(std::to_string(i + 1));
            speakers.push_back(rows[i].first);
            contents.push_back(rows[i].second);
            dubbings.push_back("dub_" + rows[i].second);
        }
        const auto root =
            MakeRoot({{"dialog", {{"id", ids}, {"wujiang", speakers}, {"content", contents}, {"dubbing", dubbings}}}});
        UseTableRoot(root);
        manager.AfterCreate();
        return manager;
    }

    ListedRandom random;
    ZevMainDialogManager manager;
};

TEST_F(MainDialogTest, OneSpeakerRepeatsAndTwoAlternate)
{
    Lines({});
    EXPECT_EQ(manager.CheckSayWuJiang({}).str(), "");
    EXPECT_EQ(manager.CheckSayWuJiang({Text("Guan")}).str(), "Guan");
    EXPECT_EQ(manager.CheckSayWuJiang({Text("Guan")}).str(), "Guan");
    std::vector<std::string> spoken;
    // The last speaker is Guan at this point, so only Zhang is left to draw, then only Guan, and
    // so on. With two names, excluding the last one fixes each pick.
    for (int i = 0; i < 6; ++i)
        spoken.push_back(manager.CheckSayWuJiang({Text("Guan"), Text("Zhang")}).str());
    for (std::size_t i = 1; i < spoken.size(); ++i)
        EXPECT_NE(spoken[i], spoken[i - 1]) << i;
    // An empty list answers with an empty name and leaves the remembered speaker as it was, which
    // the next check confirms.
    EXPECT_EQ(manager.CheckSayWuJiang({}).str(), "");
    EXPECT_EQ(manager.lastWuJiang.str(), spoken.back());
}

TEST_F(MainDialogTest, RepeatedNamesOrLinesStillGiveAnAnswer)
{
    Lines({{"Guan", "hello"}, {"Guan", "hello"}});
    // Both offered names equal the last speaker, so no entry is fresh and the draw falls back to
    // the full list.
    manager.lastWuJiang = Text("Guan");
    EXPECT_EQ(manager.CheckSayWuJiang({Text("Guan"), Text("Guan")}).str(), "Guan");
    EXPECT_EQ(manager.CheckSayContent(Text("Guan")).str(), "hello");
    EXPECT_EQ(manager.CheckSayContent(Text("Guan")).str(), "hello");
}

TEST_F(MainDialogTest, OneLineRepeatsTwoAlternateAndOthersFallBackToTheDefaultLines)
{
    Lines({{"Guan", "only"}, {"Zhang", "first"}, {"Zhang", "second"}, {"default", "fallback"}});
    EXPECT_EQ(manager.CheckSayContent(Text("Guan")).str(), "only");
    EXPECT_EQ(manager.CheckSayContent(Text("Guan")).str(), "only");
    std::vector<std::string> said;
    for (int i = 0; i < 5; ++i)
        said.push_back(manager.CheckSayContent(Text("Zhang")).str());
    for (std::size_t i = 1; i < said.size(); ++i)
        EXPECT_NE(said[i], said[i - 1]) << i;
    // Liu has no rows, so the lines under the localized "default" are used. This relies on that
    // word coming back unchanged here, as the table's row is keyed by it.
    EXPECT_EQ(manager.CheckSayContent(Text("Liu")).str(), "fallback");
    EXPECT_EQ(manager.CheckDubbing(Text("Liu")).str(), "dub_fallback");
}

TEST_F(MainDialogTest, WithoutAnyLineTheSpeakerSaysNothing)
{
    Lines({{"Guan", "only"}});
    // This successful pick sets lastContent first, so the empty value checked below proves that
    // the failed pick cleared it.
    EXPECT_TRUE(manager.CheckContent(Text("Guan")));
    EXPECT_FALSE(manager.CheckContent(Text("Liu")));
    EXPECT_FALSE(manager.lastContent);
    EXPECT_EQ(manager.CheckDubbing(Text("Liu")).str(), "");
    EXPECT_FALSE(manager.HasSayHello());
    manager.SayHello();
    EXPECT_TRUE(manager.HasSayHello());
}

class MainSceneTest : public CityTest
{
protected:
    void SetUp() override
    {
        CityTest::SetUp();
        // Both prefabs need a mapping from asset name to path before a loader can ask the cache
        // for them.
        manager->LoadAssetMapping("scene_dljm,Sources/Product/Scene/City/scene_dljm.prefab\r\n"
                                  "MainBackground,Sources/Product/Scene/City/MainBackground.prefab\r\n");
        saveMem = false;
        // The hook reads the flag at each call, so a test can switch memory saving on after the
        // scene has loaded.
        MemoryHooks::NeedSaveMem = [this] { return saveMem; };
    }
    ZevMainSceneLoader& Loader()
    {
        GameObject& object = engine.CreateObject("MainSceneLoader");
        ZevMainSceneLoader& loader = object.AddComponent<ZevMainSceneLoader>();
        StepFrames(1); // its first frame chooses the mode
        return loader;
    }
    // Counts the cities directly under the loader. Those already marked for destruction are left
    // out, as they may still be listed as children.
    int Instances() const
    {
        int n = 0;
        if (const ZevMainSceneLoader* loader = ZevMainSceneLoader::instance())
            for (Transform* child : loader->transform().children())
                n += child->gameObject().name == "scene_dljm" && !child->gameObject().IsPendingDestroy() ? 1 : 0;
        return n;
    }

    bool saveMem = false;
};

TEST_F(MainSceneTest, TwoShowsWhileLoadingMakeOneVisibleCityOnItsCamera)
{
    ZevMainSceneLoader& loader = Loader();
    ASSERT_FALSE(loader.isLoad2dMain);
    ASSERT_TRUE(loader.cfwCam);
    EXPECT_FALSE(loader.cfwCam->activeSelf());

    ASSERT_TRUE(MainSceneHooks::showMainScene);
    // Both shows come before the load ends, one through the hook and one direct. The second is not
    // dropped, because no scene exists yet, and so it requests another load.
    MainSceneHooks::showMainScene(true);
    loader.ShowScene(true);
    ASSERT_TRUE(engine.RunUntil([&loader] { return loader.scene && loader.scene->activeSelf(); }, DefaultFrameBound));
    // The extra frames give the second load's callback time to run, so a duplicate city would show
    // up in the count.
    StepFrames(3);

    EXPECT_EQ(Instances(), 1);
    EXPECT_TRUE(loader.cfwCam->activeSelf());
    EXPECT_EQ(loader.scene->layer(), LayerManager::NameToLayer("MainScene"));
    // Every inactive part comes on with the city.
    EXPECT_TRUE(
        LocalUtils::Utils::Find(Handle<Transform>(loader.scene->transform()), "house")->gameObject().activeSelf());

    loader.ShowScene(false);
    EXPECT_FALSE(loader.scene->activeSelf());
    EXPECT_FALSE(loader.cfwCam->activeSelf());
}

TEST_F(MainSceneTest, AHideBeforeTheFirstLoadEndsKeepsTheCityHidden)
{
    ZevMainSceneLoader& loader = Loader();
    loader.ShowScene(true);
    // The hide sets isShow back to false while the load is running. The city is still created, but
    // the callback does not make it visible.
    loader.ShowScene(false);
    ASSERT_TRUE(engine.RunUntil([&loader] { return static_cast<bool>(loader.scene); }, DefaultFrameBound));
    StepFrames(2);
    EXPECT_FALSE(loader.scene->activeSelf());
    EXPECT_FALSE(loader.cfwCam->activeSelf());
}

TEST_F(MainSceneTest, ABattleOnAMemorySavingDeviceFreesTheCityAndTheNextShowLoadsItAgain)
{
    ZevMainSceneLoader& loader = Loader();
    loader.ShowScene(true);
    ASSERT_TRUE(engine.RunUntil([&loader] { return static_cast<bool>(loader.scene); }, DefaultFrameBound));

    loader.clear(); // not saving memory: only hidden
    ASSERT_TRUE(loader.scene);
    EXPECT_FALSE(loader.scene->activeSelf());

    saveMem = true;
    // The handle empties at once, while the object itself is destroyed later, which is why the
    // count is checked only after two more frames.
    loader.clear();
    EXPECT_FALSE(loader.scene);
    EXPECT_FALSE(loader.isShow);
    StepFrames(2);
    EXPECT_EQ(Instances(), 0);
    // Clearing a group puts it on the cache's waiting list, so the name is looked for there.
    EXPECT_NE(std::find(cache->WaitClearGroups().begin(), cache->WaitClearGroups().end(), "MainScene"),
              cache->WaitClearGroups().end());
    // The camera belongs to the loader and not to the freed group, so the next show can use it
    // again.
    EXPECT_TRUE(loader.cfwCam);

    loader.ShowScene(true);
    ASSERT_TRUE(engine.RunUntil([&loader] { return loader.scene && loader.scene->activeSelf(); }, DefaultFrameBound));
    EXPECT_EQ(Instances(), 1);
}

TEST_F(MainSceneTest, TheFlatBackdropShowsAndHidesByLayerAndCamera)
{
    // The flag has to be set before the loader's first frame, as the mode is read once in Start.
    // Writing through LoadConfig works because later calls see the same dictionary.
    ResourceManager& resources = engine.CreateObject("ResourceManager").AddComponent<ResourceManager>();
    (*resources.LoadConfig())["is2DMain"] = Variant(true);
    ZevMainSceneLoader& loader = Loader();
    ASSERT_TRUE(loader.isLoad2dMain);
    // Nothing has asked for a show yet: the loader's own hide request at the start is what loads
    // the backdrop.
    ASSERT_TRUE(engine.RunUntil([] { return ZevMainBackground::instance() != nullptr; }, DefaultFrameBound));
    ZevMainBackground& backdrop = *ZevMainBackground::instance();
    EXPECT_TRUE(backdrop.loaded);
    ASSERT_TRUE(backdrop.back1 && backdrop.fx2 && backdrop.window);
    EXPECT_EQ(backdrop.gameObject().layer(), LayerManager::NameToLayer("NoShow"));
    EXPECT_FALSE(backdrop.cfwCam->activeSelf());

    loader.ShowScene(true);
    EXPECT_EQ(backdrop.gameObject().layer(), LayerManager::NameToLayer("mainBackground"));
    EXPECT_TRUE(backdrop.cfwCam->activeSelf());
    EXPECT_FALSE(loader.scene);
    loader.clear();
    EXPECT_EQ(backdrop.gameObject().layer(), LayerManager::NameToLayer("NoShow"));
    // Hiding works by layer and camera, so the object stays active. That is the difference from
    // the deactivation hook in the next test.
    EXPECT_TRUE(backdrop.gameObject().activeSelf());
}
TEST_F(MainSceneTest, TheBattleScreensReachTheBackdropThroughTheSharedHooksWhileTheLoaderLives)
{
    ResourceManager& resources = engine.CreateObject("ResourceManager").AddComponent<ResourceManager>();
    (*resources.LoadConfig())["is2DMain"] = Variant(true);
    ZevMainSceneLoader& loader = Loader();
    ASSERT_TRUE(MainSceneHooks::clearMainScene && MainSceneHooks::deactivateMainBackground);
    ASSERT_TRUE(engine.RunUntil([] { return ZevMainBackground::instance() != nullptr; }, DefaultFrameBound));
    ZevMainBackground& backdrop = *ZevMainBackground::instance();
    loader.ShowScene(true);
    ASSERT_EQ(backdrop.gameObject().layer(), LayerManager::NameToLayer("mainBackground"));

    MainSceneHooks::clearMainScene();
    EXPECT_EQ(backdrop.gameObject().layer(), LayerManager::NameToLayer("NoShow"));
    // The backdrop is already hidden by layer here; this hook also switches the object off.
    MainSceneHooks::deactivateMainBackground();
    EXPECT_FALSE(backdrop.gameObject().activeSelf());

    // Once the city is gone the same hooks reach nothing: no freed loader is called.
    engine.world().DestroyImmediate(loader.gameObject());
    ASSERT_EQ(ZevMainSceneLoader::instance(), nullptr);
    MainSceneHooks::showMainScene(true);
    MainSceneHooks::clearMainScene();
}

TEST_F(MainSceneTest, TheBattleScreensHookFreesTheCityOnAMemorySavingDevice)
{
    ZevMainSceneLoader& loader = Loader();
    loader.ShowScene(true);
    // The test must wait for the scene, because clearing on a memory-saving device returns early
    // while there is none to free.
    ASSERT_TRUE(engine.RunUntil([&loader] { return static_cast<bool>(loader.scene); }, DefaultFrameBound));
    saveMem = true;
    ASSERT_TRUE(MainSceneHooks::clearMainScene);
    MainSceneHooks::clearMainScene();
    EXPECT_FALSE(loader.scene);
    StepFrames(2);
    EXPECT_EQ(Instances(), 0);
}
} // namespace
} // namespace zev::testing
