/*
 * Checks the atlas manager against a real engine and object cache: when callbacks arrive, what
 * overlapping loads leave behind, what yields no atlas, and what clear() forgets. The tests read
 * the manager's public map and group list directly, because those show whether a request was
 * served from memory or by a completed load.
 */
#include "engine/assets/asset.h"
#include "engine/ui/ui_system.h"
#include "resources/atlas_manager.h"
#include "resources/item_display_testing.h"
#include "resources/memory_hooks.h"

namespace zev
{
namespace
{
class AtlasManagerTest : public testing::ItemDisplayTest
{
};

TEST_F(AtlasManagerTest, AFirstLoadArrivesLaterAndASecondOneInsideTheCall)
{
    std::shared_ptr<const Atlas> first;
    atlases->LoadAtlas(Text("atlas_head"), [&](auto atlas) { first = atlas; });
    // Still null right after the call, which shows that a first load does not deliver inside it.
    EXPECT_EQ(first, nullptr);
    ASSERT_TRUE(engine.RunUntil([&] { return first != nullptr; }, testing::DefaultFrameBound));
    EXPECT_EQ(first->name, "atlas_head");
    EXPECT_NE(first->FindSprite("head_guanyu"), nullptr);
    EXPECT_EQ(ui::UiSystem::For(engine).FindAtlas("atlas_head"), first);

    std::shared_ptr<const Atlas> second;
    atlases->LoadAtlas(Text("atlas_head"), [&](auto atlas) { second = atlas; });
    EXPECT_EQ(second, first);
    // One entry only: the second request was answered from the map and completed no load of its
    // own.
    EXPECT_EQ(atlases->atlasGroupName, std::vector<std::string>{"atlas_head"});
}

TEST_F(AtlasManagerTest, TwoOverlappingFirstLoadsBothCallBackAndTheMapKeepsTheFirst)
{
    std::vector<std::shared_ptr<const Atlas>> got;
    atlases->LoadAtlas(Text("atlas_general"), [&](auto atlas) { got.push_back(atlas); });
    // Neither load has finished, so the map is still empty and this request also goes to the
    // cache.
    atlases->LoadAtlas(Text("atlas_general"), [&](auto atlas) { got.push_back(atlas); });
    ASSERT_TRUE(engine.RunUntil([&] { return got.size() == 2; }, testing::DefaultFrameBound));
    ASSERT_NE(got[0], nullptr);
    EXPECT_NE(got[1], nullptr);
    EXPECT_EQ(atlases->atlasMap.at("atlas_general"), got[0]);
    EXPECT_EQ(atlases->atlasGroupName, (std::vector<std::string>{"atlas_general", "atlas_general"}));
}

TEST_F(AtlasManagerTest, EmptyNamesAndAssetsThatAreNoAtlasGiveNone)
{
    int32_t calls = 0;
    // The weights tell the results apart: two empty deliveries sum to 2, while one empty and one
    // real atlas would give 101.
    atlases->LoadAtlas(Text(), [&](auto atlas) { calls += atlas ? 100 : 1; });
    atlases->LoadAtlas(Text(""), [&](auto atlas) { calls += atlas ? 100 : 1; });
    EXPECT_EQ(calls, 2);

    bool done = false;
    // Starts as a real atlas, so the null below can only come from the callback.
    std::shared_ptr<const Atlas> got = std::make_shared<Atlas>();
    atlases->LoadAtlas(Text("bg_castle"), [&](auto atlas) { done = true, got = atlas; });
    ASSERT_TRUE(engine.RunUntil([&] { return done; }, testing::DefaultFrameBound));
    EXPECT_EQ(got, nullptr);
    EXPECT_TRUE(atlases->atlasMap.empty());
}

TEST_F(AtlasManagerTest, WithoutAnObjectCacheNothingIsCalled)
{
    // Destroying the object at once removes the cache before LoadAtlas looks for it.
    cache->gameObject().world().DestroyImmediate(cache->gameObject());
    bool called = false;
    atlases->LoadAtlas(Text("atlas_head"), [&](auto) { called = true; });
    // Gives a late callback several frames to show itself.
    StepFrames(5);
    EXPECT_FALSE(called);
}

TEST_F(AtlasManagerTest, ClearDropsAtlasesOnlyWhenSavingMemoryAndALaterLoadAppendsTheGroupAgain)
{
    ASSERT_TRUE(LoadAtlases({"atlas_head", "atlas_general"}));
    atlases->clear(); // no memory-saving hook: a normal device
    EXPECT_EQ(atlases->atlasMap.size(), 2u);

    MemoryHooks::NeedSaveMem = [] { return false; };
    atlases->clear();
    EXPECT_EQ(atlases->atlasMap.size(), 2u);

    MemoryHooks::NeedSaveMem = [] { return true; };
    atlases->clear();
    EXPECT_TRUE(atlases->atlasMap.empty());
    EXPECT_EQ(ui::UiSystem::For(engine).FindAtlas("atlas_head"), nullptr);
    EXPECT_EQ(atlases->atlasGroupName.size(), 2u); // the list is kept

    ASSERT_TRUE(LoadAtlases({"atlas_head"}));
    // The two entries survived clear(), and the reload had to go through the cache again because
    // the map was empty, which appended a third.
    EXPECT_EQ(atlases->atlasGroupName, (std::vector<std::string>{"atlas_head", "atlas_general", "atlas_head"}));
    EXPECT_NE(ui::UiSystem::For(engine).FindAtlas("atlas_head"), nullptr);
}
} // namespace
} // namespace zev
