// The object cache as a script drives it, on the sample templates the fixture caches under "scripts".
#include "resources/object_cache.h"
#include "scripting/script_widgets_testing.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
using ObjectCacheScriptTest = testing::ScriptWidgetsTest;

TEST_F(ObjectCacheScriptTest, AScriptMakesPoolsAndRecyclesInstancesOfACachedTemplate)
{
    // "cache" and "hero" are globals of the script, so the later Eval calls can go on using them.
    EXPECT_EQ(Eval("cache = ObjectCache.instance() hero = cache:CreateObject('hero') return hero.name"), "hero");
    EXPECT_EQ(Eval("return tostring(cache:CreateObject('hero', false).activeSelf)"), "false");
    EXPECT_EQ(Eval("cache:Recycle(hero) return 0"), "0");
    // Only the recycled instance is counted; the inactive one made above was never given back.
    EXPECT_EQ(cache->PoolCount("hero"), 1);
    EXPECT_EQ(Eval("cache:WarmupObject('hero', 3) return cache:WarmUpRoot().name"), "WarmUpRoot");
    // The count given to WarmupObject is the size to reach, not a number to add: the pool held one
    // and now holds three, not four.
    EXPECT_EQ(cache->PoolCount("hero"), 3);
    EXPECT_EQ(Eval("return tostring(cache:CreateObject('nothing cached'))"), "nil");
}

TEST_F(ObjectCacheScriptTest, LookUpsNameTheirTypeAndTheOneArgumentFormMakesAnUnheldAsset)
{
    EXPECT_EQ(Eval("cache = ObjectCache.instance() return cache:SharedObject('hero', 'GameObject').name"), "hero");
    EXPECT_EQ(Eval("return cache:SharedObjectByType('hero', 'GameObject').kind"), "template");
    // "hero" is cached, but as a template, so asking for it under another type finds nothing.
    EXPECT_EQ(Eval("return tostring(cache:SharedObject('hero', 'Texture2D'))"), "nil");
    EXPECT_EQ(Eval("return tostring(cache:SharedTexture2D('hero'))"), "nil");
    EXPECT_EQ(Eval("return cache:SharedObject('loose').kind"), "text");
    EXPECT_FALSE(cache->IsCached("loose")) << "the one-argument form holds no record";
    LogCapture log;
    EXPECT_EQ(Eval("return tostring(cache:SharedObject(''))"), "nil");
    EXPECT_TRUE(log.Contains(LogType::Error, "null name Asset"));
}

TEST_F(ObjectCacheScriptTest, AScriptCachesAndReleasesGroupsAndSwitchesThePeriodicCleanUp)
{
    // This gives "hero" a second holder, the group "again", beside the fixture's group "scripts";
    // "third" follows below.
    EXPECT_EQ(Eval("cache = ObjectCache.instance() "
                   "cache:CacheAssets(false, 'again', nil, function() done = true end, {'hero'}) "
                   "return tostring(done)"),
              "true")
        << "every name cached already: the callback runs within the call";
    EXPECT_EQ(Eval("cache:LuaCacheAssets(false, 'third', nil, function() third = true end, {'hero'}) "
                   "return tostring(third)"),
              "true");
    EXPECT_EQ(Eval("cache.EnableGC = false return tostring(cache.EnableGC)"), "false");
    // Read from C++ to show that the script's assignment reached the cache itself.
    EXPECT_FALSE(cache->EnableGC());
    Eval("cache:ClearGroup('again', false) return 0");
    // Without force the group is only put on the waiting list; ClearWaitGroup then works the list
    // off.
    EXPECT_EQ(cache->WaitClearGroups(), (std::vector<std::string>{"again"}));
    Eval("cache:ClearWaitGroup() return 0");
    EXPECT_TRUE(cache->WaitClearGroups().empty());
    // "again" is already gone, so forcing out the other two groups removes the last holders of
    // "hero".
    Eval("cache:ClearGroup('scripts', true) cache:ClearGroup('third', true) return 0");
    EXPECT_FALSE(cache->IsCached("hero")) << "no group holds it any more";
    // Checks only that both calls get through from a script; nothing is asserted about what they
    // free.
    EXPECT_EQ(Eval("cache:ForceClearUseless() cache:DoGC(true) return 'ran'"), "ran");
}
} // namespace
} // namespace zev
