/*
 * Runs the object cache on a test engine with bundles on disk, some from the sample packs and some
 * written by the tests themselves. A typical test writes a bundle, maps asset names to paths,
 * caches names under a group, and then checks the records, the pools and the manager's loaded
 * bundles after a release. Bundles must be written and mapped before their names are requested.
 * Age-dependent tests move the real clock by hand instead of waiting, and the limits they change
 * are public fields of the cache.
 */
#include "engine/anim/skeleton_player.h"
#include "engine/assets/asset.h"
#include "engine/assets/resource_pack_writer.h"
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/platform/paths.h"
#include "engine/template.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "engine/world.h"
#include "gamedata/tables/localization.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "resources/resources_testing.h"
#include "resources/template_object.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
using testing::ResourcesTest;

class ObjectCacheTest : public ResourcesTest
{
protected:
    void SetUp() override
    {
        ResourcesTest::SetUp();
        // A fatal failure here makes gtest skip the test body, so the tests can use the manager
        // without checking it again.
        ASSERT_TRUE(InitManager());
    }

    /// A bundle of n text assets "bulk_<i>" written beside the sample packs, mapped on top of them.
    void WriteBulkBundle(int32_t n)
    {
        // With n = 2 the mapping reads bulk_0 and bulk_1, each followed by a comma, its path and a
        // line end. The ASSERTs leave this helper only, not the test that called it.
        ResourcePackWriter writer("Sources/Product/Bulk");
        std::string mapping;
        for (int32_t i = 0; i < n; ++i)
        {
            const std::string name = "bulk_" + std::to_string(i);
            ASSERT_TRUE(writer.AddAsset("Sources/Product/Bulk/" + name + ".txt", AssetKind::Text, {'x'}).ok());
            mapping += name + ",Sources/Product/Bulk/" + name + ".txt\r\n";
        }
        // The file name is the writer's bundle name in lower case, which is also the form
        // LoadedBundle is asked for.
        ASSERT_TRUE(writer.WriteFile(Paths::Persistent() / "sources/product/bulk").ok());
        manager->LoadAssetMapping(mapping);
    }

    static std::vector<std::string> BulkNames(int32_t n)
    {
        std::vector<std::string> names;
        for (int32_t i = 0; i < n; ++i)
            names.push_back("bulk_" + std::to_string(i));
        return names;
    }
};

TEST_F(ObjectCacheTest, NamesAlreadyCachedCompleteInsideCacheAssets)
{
    // Group A brings the asset in, so the request for B below finds it cached and has nothing to
    // load.
    ASSERT_TRUE(Cache({"ui_win_sample"}, "A"));
    bool finished = false;
    std::vector<float> progress;
    cache->CacheAssets(
        false, "B", [&](float p) { progress.push_back(p); }, [&] { finished = true; }, {"ui_win_sample"});
    // No frame is stepped between the request and this check, so the callback must have run inside
    // the call. For the same reason the progress list holds the final 1 and no bundle value.
    EXPECT_TRUE(finished);
    EXPECT_EQ(progress, std::vector<float>{1.0f});
    EXPECT_FALSE(cache->bLoading);
    // The quick path still has to put the new group on the bundles. Without that, a forced release
    // of A could unload them while B relies on them.
    EXPECT_TRUE(manager->LoadedBundle("sources/product/ui/windows")->belongModule("B"));
    EXPECT_TRUE(manager->LoadedBundle("sources/product/ui/common")->belongModule("B"));
}

TEST_F(ObjectCacheTest, ReportsProgressPerBundleFromPointTwoToOne)
{
    std::vector<float> progress;
    bool finished = false;
    cache->CacheAssets(
        false, "w", [&](float p) { progress.push_back(p); }, [&] { finished = true; },
        {"ui_win_sample", "bg", "notice", "nothing_mapped", ""});
    // The load is a routine that needs further frames, so the flag is still up when CacheAssets
    // returns; it must be down again once onfinished has run.
    EXPECT_TRUE(cache->bLoading);
    ASSERT_TRUE(engine.RunUntil([&] { return finished; }, testing::DefaultFrameBound));
    // Three bundles: windows, common and text; unmapped and empty names are skipped.
    ASSERT_EQ(progress.size(), 4u);
    // Each bundle adds a third of 0.8 to a base of 0.2: about 0.467 after the first, 0.733 after
    // the second and 1 after the third. The fourth value is the closing 1 sent at the end, so 1
    // arrives twice.
    EXPECT_FLOAT_EQ(progress[0], 1.0f / 3.0f * 0.8f + 0.2f);
    EXPECT_FLOAT_EQ(progress[1], 2.0f / 3.0f * 0.8f + 0.2f);
    EXPECT_FLOAT_EQ(progress[2], 1.0f);
    EXPECT_FLOAT_EQ(progress[3], 1.0f);
    EXPECT_TRUE(cache->IsCached("ui_win_sample"));
    EXPECT_TRUE(cache->IsCached("bg"));
    EXPECT_TRUE(cache->IsCached("notice"));
    EXPECT_FALSE(cache->bLoading);
}

TEST_F(ObjectCacheTest, RecordsNamesWithoutTheirAtSigns)
{
    // Signs inside a name go as well as trailing ones: "att@ack@" is stored as "attack".
    ASSERT_TRUE(Cache({"att@ack@", "ui_win_sample@"}, "g"));
    EXPECT_TRUE(cache->IsCached("attack"));
    EXPECT_TRUE(cache->IsCached("ui_win_sample"));
    // The look-up strips the sign too, so both spellings reach the same record.
    EXPECT_NE(cache->SharedAnimationClip("attack@"), nullptr);
    EXPECT_FLOAT_EQ(cache->SharedAnimationClip("attack")->length, 1.25f);
}

TEST_F(ObjectCacheTest, AGroupReleaseKeepsAssetsThatAnotherGroupHolds)
{
    ASSERT_TRUE(Cache({"notice"}, "A"));
    ASSERT_TRUE(Cache({"notice"}, "B"));
    // The record was held by A and B; after this it still has B, so even a forced release leaves
    // it and its bundle alone.
    cache->ClearGroup("A", true);
    EXPECT_NE(cache->SharedTextAsset("notice"), nullptr);
    EXPECT_NE(manager->LoadedBundle("sources/product/text"), nullptr);
    cache->ClearGroup("B", true);
    EXPECT_FALSE(cache->IsCached("notice"));
    EXPECT_EQ(manager->LoadedBundle("sources/product/text"), nullptr);
}

TEST_F(ObjectCacheTest, APermanentRequestStaysPermanent)
{
    ASSERT_TRUE(Cache({"notice"}, "A", true));
    // Asking again without permanence must not lower the flag, since SetIsPermanent combines the
    // old and new values with "or".
    ASSERT_TRUE(Cache({"notice"}, "B", false));
    cache->ClearGroup("A", true);
    cache->ClearGroup("B", true);
    // Both groups are gone by now, so the permanent flag alone keeps canClear false and the record
    // in the cache.
    cache->ForceClearUseless();
    ASSERT_NE(cache->GetSharedObject("notice", typeid(TextAsset)), nullptr);
    EXPECT_TRUE(cache->GetSharedObject("notice", typeid(TextAsset))->IsPermanent());
    EXPECT_NE(manager->LoadedBundle("sources/product/text"), nullptr);
}

TEST_F(ObjectCacheTest, AnUnforcedReleaseDestroysPoolsButKeepsRecordsAndBundlesUntilForced)
{
    ASSERT_TRUE(Cache({"ui_win_start"}, "start"));
    cache->WarmupObject("ui_win_start", 2);
    EXPECT_EQ(cache->PoolCount("ui_win_start"), 2);
    // The group leaves the records at once, which destroys the two pooled instances, but its name
    // is queued and its bundle stays loaded until a forced release.
    cache->ClearGroup("start", false);
    EXPECT_EQ(cache->PoolCount("ui_win_start"), 0);
    EXPECT_NE(cache->SharedObject<TemplateObject>("ui_win_start"), nullptr);
    EXPECT_EQ(cache->WaitClearGroups(), std::vector<std::string>{"start"});
    EXPECT_NE(manager->LoadedBundle("sources/product/ui/windows"), nullptr);

    // Releases the queued group by force: the queue empties and the bundle goes.
    cache->ClearWaitGroup();
    EXPECT_TRUE(cache->WaitClearGroups().empty());
    EXPECT_EQ(manager->LoadedBundle("sources/product/ui/windows"), nullptr);
    EXPECT_TRUE(cache->IsCached("ui_win_start")); // released already, so the forced pass found nothing to mark
    // Looks at every record rather than at one group's, so it also finds the one that lost its
    // group in the earlier unforced release.
    cache->ForceClearUseless();
    EXPECT_FALSE(cache->IsCached("ui_win_start"));
}

TEST_F(ObjectCacheTest, ARequestAfterItsBundleWasUnloadedLoadsAFreshRecord)
{
    ASSERT_TRUE(Cache({"notice"}, "A"));
    // Holding this pointer keeps the old asset's memory in use, so the new asset can't get the
    // same address and the inequality below really shows a second object.
    auto before = cache->SharedTextAsset("notice");
    // Unloads the bundle through the manager, behind the cache's back. The name still has a
    // record, but its asset is unloaded, so the next request must load again instead of finishing
    // as already cached.
    manager->doClearBundles({"sources/product/text"});
    ASSERT_TRUE(Cache({"notice"}, "A"));
    auto after = cache->SharedTextAsset("notice");
    ASSERT_NE(after, nullptr);
    EXPECT_NE(before, after);
    EXPECT_NE(manager->LoadedBundle("sources/product/text"), nullptr);
}

TEST_F(ObjectCacheTest, PoolsHandOutTheLastRecycledInstanceWithUnitScaleStillUnderTheWarmUpRoot)
{
    ASSERT_TRUE(Cache({"ui_win_sample"}, "w"));
    GameObject* first = cache->CreateObject("ui_win_sample");
    GameObject* second = cache->CreateObject("ui_win_sample");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "ui_win_sample");
    EXPECT_NE(first->transform().Find("top/title"), nullptr);
    // An odd scale, so that the reset to 1 on reuse can be seen.
    second->transform().SetLocalScale({2, 3, 4});

    cache->Recycle(first);
    cache->Recycle(second);
    cache->Recycle(second); // a second recycle pools it once
    EXPECT_EQ(cache->PoolCount("ui_win_sample"), 2);
    EXPECT_FALSE(second->activeSelf());
    EXPECT_EQ(second->transform().parent(), &cache->WarmUpRoot().transform());

    GameObject& uiRoot = engine.CreateObject("UIRoot");
    // The pool is last in, first out: first and then second went in, so second comes out. The
    // parent passed here has no effect on a pooled instance; a caller that needs one elsewhere
    // must move it.
    GameObject* again = cache->CreateObject("ui_win_sample", true, &uiRoot.transform());
    EXPECT_EQ(again, second);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(again->transform().localScale(), Vector3::one());
    EXPECT_EQ(again->transform().parent(), &cache->WarmUpRoot().transform());
    // With createActive false a pooled instance is handed out still inactive.
    EXPECT_EQ(cache->CreateObject("ui_win_sample", false), first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->transform().parent(), &cache->WarmUpRoot().transform());
    EXPECT_EQ(cache->PoolCount("ui_win_sample"), 0);
    // The pool is empty now, so this call has to make a new instance, and here the parent counts.
    GameObject* fresh = cache->CreateObject("ui_win_sample", true, &uiRoot.transform());
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->transform().parent(), &uiRoot.transform()); // a new instance is made under the parent
}

TEST_F(ObjectCacheTest, ANewInstanceShowsTheLanguageTextsOfItsLabelsKeysAndAPooledOneKeepsWhatItWasGiven)
{
    ResourcePackWriter writer("Sources/Product/Keyed");
    // Four labels for four cases: a key the language holds, plain text, a key it lacks and an
    // empty text. Only the first may change.
    const std::string tpl = R"({"name": "ui_win_keyed", "children": [
        {"name": "sure", "components": [{"type": "ui.Label", "text": "sure"}]},
        {"name": "count", "components": [{"type": "ui.Label", "text": "x20"}]},
        {"name": "unknown", "components": [{"type": "ui.Label", "text": "no_such_key"}]},
        {"name": "empty", "components": [{"type": "ui.Label", "text": ""}]}]})";
    ASSERT_TRUE(writer
                    .AddAsset("Sources/Product/Keyed/ui_win_keyed.prefab", AssetKind::Template,
                              std::vector<uint8_t>(tpl.begin(), tpl.end()))
                    .ok());
    ASSERT_TRUE(writer.WriteFile(Paths::Persistent() / "sources/product/keyed").ok());
    manager->LoadAssetMapping("ui_win_keyed,Sources/Product/Keyed/ui_win_keyed.prefab\r\n");
    GameObject& holder = engine.CreateObject("_Localization");
    auto& texts = holder.AddComponent<Localization>();
    // The source ignores the name it is given and returns the same single entry, so the test needs
    // no language file.
    Localization::SetLanguageSource(
        [](std::string_view) -> std::optional<std::vector<uint8_t>>
        {
            const std::string file = "sure = OK\n";
            return std::vector<uint8_t>(file.begin(), file.end());
        });
    texts.LoadLanguage(Text("en"));
    ASSERT_TRUE(Cache({"ui_win_keyed"}, "k"));
    // Follows the child, its object and its label without null checks, so it may be used only for
    // children that exist and carry a label.
    const auto shown = [](GameObject& window, const char* child)
    { return window.transform().Find(child)->gameObject().GetComponent<ui::Label>()->text(); };

    GameObject* made = cache->CreateObject("ui_win_keyed");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(shown(*made, "sure"), "OK");
    EXPECT_EQ(shown(*made, "count"), "x20") << "a text the language does not hold stays";
    EXPECT_EQ(shown(*made, "unknown"), "no_such_key");
    EXPECT_EQ(shown(*made, "empty"), "");

    // The new text is itself a key. If a pooled instance were translated again on reuse, this
    // label would read "OK" instead of "sure".
    made->transform().Find("count")->gameObject().GetComponent<ui::Label>()->SetText("sure");
    cache->Recycle(made);
    GameObject* again = cache->CreateObject("ui_win_keyed");
    ASSERT_EQ(again, made);
    EXPECT_EQ(shown(*again, "count"), "sure") << "a pooled instance keeps the text its window gave it";
    // The source is set through a static function and would outlast this test, so it is cleared
    // for the tests that follow.
    Localization::SetLanguageSource({});
}

TEST_F(ObjectCacheTest, ARenamedInstanceIsKnownByItsTemplateOnlyWhileOriginsAreRecorded)
{
    ASSERT_TRUE(Cache({"ui_win_sample"}, "w"));
    // Made before recording starts, to show that switching it on does not reach back to existing
    // instances.
    GameObject* unrecorded = cache->CreateObject("ui_win_sample");
    cache->SetRecordOrigins(true);
    GameObject* row = cache->CreateObject("ui_win_sample");
    ASSERT_NE(unrecorded, nullptr);
    ASSERT_NE(row, nullptr);
    row->name = "wujiang_guanyu"; // a row named after its data
    EXPECT_EQ(cache->OriginOf(*row), "ui_win_sample");
    EXPECT_EQ(cache->OriginOf(*unrecorded), "") << "made before the recording began";
    EXPECT_EQ(cache->OriginOf(engine.CreateObject("ui_win_sample")), "") << "not made by the cache";

    // The origin is noted when an instance is handed out, not just when it is built: this one was
    // made unrecorded, yet is known after passing through the pool.
    cache->Recycle(unrecorded);
    EXPECT_EQ(cache->OriginOf(*cache->CreateObject("ui_win_sample")), "ui_win_sample") << "a pooled one handed out";
    cache->SetRecordOrigins(false);
    EXPECT_EQ(cache->OriginOf(*row), "") << "forgotten when the recording ends";
}

TEST_F(ObjectCacheTest, WarmupFillsThePoolUpToTheCount)
{
    ASSERT_TRUE(Cache({"ui_win_sample"}, "w"));
    std::vector<GameObject*> made;
    for (int i = 0; i < 5; ++i)
        made.push_back(cache->CreateObject("ui_win_sample"));
    for (GameObject* instance : made)
        cache->Recycle(instance);
    EXPECT_EQ(cache->PoolCount("ui_win_sample"), 5);
    const int32_t objects = engine.world().ObjectCount();
    // The count is a total, not an addition: 5 are pooled already, so 15 are made, which gives 15
    // * 6 = 90 new objects.
    cache->WarmupObject("ui_win_sample", 20);
    EXPECT_EQ(cache->PoolCount("ui_win_sample"), 20);
    EXPECT_EQ(engine.world().ObjectCount() - objects, 15 * 6); // six nodes each

    LogCapture log;
    cache->WarmupObject("not_cached", 3);
    EXPECT_TRUE(log.Contains(LogType::Error, "No asset named by not_cached"));
}

TEST_F(ObjectCacheTest, AnInstanceTakenFromThePoolIsPooledAgainWhenRecycledAgain)
{
    ASSERT_TRUE(Cache({"ui_win_sample"}, "w"));
    cache->WarmupObject("ui_win_sample", 2);
    GameObject* first = cache->CreateObject("ui_win_sample");
    GameObject* second = cache->CreateObject("ui_win_sample");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, first);
    EXPECT_EQ(cache->PoolCount("ui_win_sample"), 0);

    // The cache keeps the ids of pooled instances to refuse a double recycle. An id must be
    // dropped when its instance is taken out, or the recycle in the next round would be refused
    // and the count would be 0.
    for (int round = 0; round < 3; ++round)
    {
        cache->Recycle(first);
        cache->Recycle(first);
        EXPECT_EQ(cache->PoolCount("ui_win_sample"), 1);
        EXPECT_EQ(cache->CreateObject("ui_win_sample"), first);
    }
    // Pushed as second, first, so they come back as first, second.
    cache->Recycle(second);
    cache->Recycle(first);
    EXPECT_EQ(cache->PoolCount("ui_win_sample"), 2);
    EXPECT_EQ(cache->CreateObject("ui_win_sample"), first);
    EXPECT_EQ(cache->CreateObject("ui_win_sample"), second);
}

TEST_F(ObjectCacheTest, RecyclingAnInstanceOfAnUnknownNameDestroysIt)
{
    GameObject& stray = engine.CreateObject("stray");
    // The handle can be tested after the object is gone, when the reference may no longer be used.
    const Handle<GameObject> handle(stray);
    cache->Recycle(&stray);
    // Recycle switches the object off at once, but the destruction takes effect later, so the
    // reference may still be read here; one frame on, the handle is empty.
    EXPECT_FALSE(stray.activeSelf());
    StepFrames(1);
    EXPECT_FALSE(handle);
}

TEST_F(ObjectCacheTest, CreateObjectOfANameNotCachedLogsAndGivesNone)
{
    LogCapture log;
    // The sample window exists in the packs but was not requested in this test. CreateObject does
    // not load on demand; it reports an error and gives null.
    EXPECT_EQ(cache->CreateObject("ui_win_sample"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "没有找到资源ui_win_sample"));
    ASSERT_TRUE(Cache({"notice"}, "t"));
    EXPECT_EQ(cache->CreateObject("notice"), nullptr); // not a template
}

TEST_F(ObjectCacheTest, AtlasBundlesAreCachedWholeUnderTheObjectsOwnNames)
{
    // One requested name brings in the whole atlas bundle, and what it holds is recorded under the
    // same group.
    ASSERT_TRUE(Cache({"common"}, "atlas"));
    // Every object under its own name, the unrequested texture too; of the two objects named
    // "common" only the first listed (the atlas) is stored.
    EXPECT_NE(cache->SharedObject<Atlas>("common"), nullptr);
    EXPECT_NE(cache->SharedTexture2D("common_alpha"), nullptr);
    ASSERT_NE(cache->Records("common"), nullptr);
    // Two records here would mean that the texture named "common" had been stored next to the
    // atlas.
    EXPECT_EQ(cache->Records("common")->size(), 1u);
    EXPECT_TRUE(cache->Records("common_alpha")->front()->belongModule("atlas"));
}

TEST_F(ObjectCacheTest, SkeletonDataTravelsWithTheTemplateThatNamesItAndCachedByNameIsKnownToo)
{
    ResourcePackWriter writer("Sources/Product/Skel");
    // The template names two sets of skeleton data: "chest", which is written to the bundle below,
    // and "ghost", which is left out on purpose.
    const std::string tpl = R"({"name": "ui_item_chest", "components": [], "children": [
        {"name": "chest", "components": [{"type": "SkeletonPlayer", "skeletonDataName": "chest", "animationName": "open"}]},
        {"name": "ghost", "components": [{"type": "SkeletonPlayer", "skeletonDataName": "ghost"}]}]})";
    ASSERT_TRUE(writer
                    .AddAsset("Sources/Product/Skel/ui_item_chest.prefab", AssetKind::Template,
                              std::vector<uint8_t>(tpl.begin(), tpl.end()))
                    .ok());
    for (const auto& [name, duration] : {std::pair{"chest", 0.75f}, std::pair{"joy", 1.5f}})
    {
        SkeletonData data;
        data.name = name;
        data.animations = {{"open", duration}};
        ASSERT_TRUE(writer.AddAsset(std::string("Sources/Product/Skel/") + name + ".skel", data).ok());
    }
    ASSERT_TRUE(writer.WriteFile(Paths::Persistent() / "sources/product/skel").ok());
    // "chest" gets no mapping entry, so it can be reached only through the template that names it,
    // while "joy" can be requested directly.
    manager->LoadAssetMapping("ui_item_chest,Sources/Product/Skel/ui_item_chest.prefab\r\n"
                              "joy,Sources/Product/Skel/joy.skel\r\n");

    LogCapture log;
    ASSERT_TRUE(Cache({"ui_item_chest"}, "skel"));
    // Nobody asked for "chest" by name; caching the template registered it, in time for the
    // players of instances made later.
    const auto chest = SkeletonPlayer::FindData("chest");
    ASSERT_NE(chest, nullptr);
    ASSERT_NE(chest->FindAnimation("open"), nullptr);
    EXPECT_FLOAT_EQ(chest->FindAnimation("open")->duration, 0.75f);
    // Data the bundle lacks is named with its template; the rest of the template still loads.
    EXPECT_TRUE(log.Contains(LogType::Warning, "template ui_item_chest names the skeleton data ghost"));
    EXPECT_EQ(SkeletonPlayer::FindData("ghost"), nullptr);
    GameObject* made = cache->CreateObject("ui_item_chest");
    ASSERT_NE(made, nullptr);
    const auto* player = made->transform().Find("chest")->gameObject().GetComponent<SkeletonPlayer>();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->valid());
    ASSERT_NE(player->Current(0), nullptr);

    // "joy" lies in the same loaded bundle, but no template names it, so it stays unknown until it
    // is requested itself.
    EXPECT_EQ(SkeletonPlayer::FindData("joy"), nullptr);
    ASSERT_TRUE(Cache({"joy"}, "skel"));
    EXPECT_NE(SkeletonPlayer::FindData("joy"), nullptr);
}

TEST_F(ObjectCacheTest, LookupsMatchTheExactType)
{
    ASSERT_TRUE(Cache({"bg", "uifont", "hit"}, "g"));
    EXPECT_NE(cache->GetSharedObject("bg", typeid(Texture)), nullptr);
    EXPECT_NE(cache->SharedFont("uifont"), nullptr);
    EXPECT_NE(cache->SharedAudioClip("hit"), nullptr);
    LogCapture log;
    // Asset is in the table of known types, so it passes the type check and then matches no
    // record. An int fails that check first, which is why the two cases log different errors.
    EXPECT_EQ(cache->GetSharedObject("bg", typeid(Asset)), nullptr); // a base type does not match
    EXPECT_TRUE(log.Contains(LogType::Error, "没有找到类型为Asset的资源bg"));
    EXPECT_EQ(cache->GetSharedObject("bg", typeid(int)), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "获取资源类型错误或者没有资源"));
    EXPECT_EQ(cache->SharedObject("", typeid(Texture)), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "null name Asset"));
    EXPECT_EQ(cache->SharedTexture2D("nothing"), nullptr);
    EXPECT_TRUE(log.Contains("Object nothing is not found."));
}

TEST_F(ObjectCacheTest, ShowsAndHidesOnlyItsOwnBusyIndicator)
{
    std::vector<std::string> calls;
    // The hooks are given in the order show collider, show, hide collider, hide; the expected list
    // below relies on it.
    cache->SetBusyIndicatorHooks({[&] { calls.push_back("showCollider"); }, [&] { calls.push_back("show"); },
                                  [&] { calls.push_back("hideCollider"); }, [&] { calls.push_back("hide"); }});
    ASSERT_TRUE(Cache({"notice"}, "out of game"));
    EXPECT_TRUE(calls.empty()); // nothing shown, so nothing of another caller's is hidden

    manager->bInGame = true;
    // Each step asks for a name not cached before, since a cached one would finish inside
    // CacheAssets without a load.
    ASSERT_TRUE(Cache({"bg"}, "in game"));
    StepFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"showCollider", "show", "hideCollider", "hide"}));

    calls.clear();
    // bInGame is still true, so being in a battle is enough by itself to keep the indicator away.
    manager->bInFight = true;
    ASSERT_TRUE(Cache({"uifont"}, "in battle"));
    EXPECT_TRUE(calls.empty());
}

TEST_F(ObjectCacheTest, ThePeriodicPassFreesIdleRecordsOnlyWhenEnoughNamesAreCached)
{
    WriteBulkBundle(80);
    // One name short of the default clearAssetCount of 80.
    ASSERT_TRUE(Cache(BulkNames(79), "g"));
    cache->ClearGroup("g", false);
    // Moves the real time that the records' stamps are measured against, without stepping frames
    // here, so the pass under test is the direct call that follows.
    engine.clock().AdvanceRealOnly(500);
    cache->clearUnUsed();
    EXPECT_EQ(cache->CachedNameCount(), 79); // fewer than 80 names: nothing

    // Brings the count to 80, which lets the pass work. Group h is not released in this test, so
    // this record outlives even the forced clean-up.
    ASSERT_TRUE(Cache({"bulk_79"}, "h"));
    // bulk_0 to bulk_39 get a new stamp, while bulk_40 to bulk_78 keep the one from before the 500
    // s jump. After another 119.5 s the first lot is 119.5 s old and the second 619.5 s, so 39 go
    // and 40 + 1 remain.
    ASSERT_TRUE(Cache(BulkNames(40), "g")); // refreshes the time of the first forty
    cache->ClearGroup("g", false);
    engine.clock().AdvanceRealOnly(119.5);
    cache->clearUnUsed();
    EXPECT_EQ(cache->CachedNameCount(), 41); // 39 idle for 619.5 s went; 40 idle for 119.5 s stay
    cache->ForceClearUseless();              // every releasable record, idle or not
    EXPECT_EQ(cache->CachedNameCount(), 1);
    EXPECT_TRUE(cache->IsCached("bulk_79"));
}

TEST_F(ObjectCacheTest, ThePeriodicPassFreesBundlesOnlyWithEnoughBundlesLoaded)
{
    WriteBulkBundle(80);
    // An unforced release leaves the group on the bundle; take it off to make the bundle releasable.
    const auto releaseAndAge = [&]
    {
        // Takes the group off the records only. The bundle has its own set of groups, which is why
        // the next line removes it there before the clock is moved.
        cache->ClearGroup("g", false);
        manager->LoadedBundle("sources/product/bulk")->removeModule("g");
        engine.clock().AdvanceRealOnly(400);
    };
    ASSERT_TRUE(Cache(BulkNames(80), "g"));
    releaseAndAge();
    // The limit is one above the number loaded, so the records go and the bundle stays.
    cache->clearBundleCount = manager->bundleCount() + 1;
    cache->clearUnUsed();
    EXPECT_EQ(cache->CachedNameCount(), 0);
    EXPECT_NE(manager->LoadedBundle("sources/product/bulk"), nullptr);

    // The names have to be cached again, because the first pass removed all 80 records.
    ASSERT_TRUE(Cache(BulkNames(80), "g"));
    releaseAndAge();
    // A limit equal to the number loaded is already enough for bundles to be freed.
    cache->clearBundleCount = manager->bundleCount();
    cache->clearUnUsed();
    EXPECT_EQ(cache->CachedNameCount(), 0);
    EXPECT_EQ(manager->LoadedBundle("sources/product/bulk"), nullptr);
}

TEST_F(ObjectCacheTest, ThePeriodicRoutineRunsEveryFiveSecondsWhenDue)
{
    WriteBulkBundle(80);
    ASSERT_TRUE(Cache(BulkNames(80), "g"));
    cache->ClearGroup("g", false);
    // Far above the number of bundles loaded, so the routine can free records but no bundles.
    cache->clearBundleCount = 1000;
    engine.clock().AdvanceRealOnly(301);
    cache->SetEnableGC(false);
    // 180 frames, or six seconds at 30 frames a second: longer than the five-second period, so a
    // turn of the routine falls inside. With the clean-up disabled that turn must change nothing.
    StepFrames(30 * 6);
    EXPECT_EQ(cache->CachedNameCount(), 80);
    cache->SetEnableGC(true);
    // The same span again with the clean-up enabled; the records have long been idle, so one turn
    // removes all 80.
    StepFrames(30 * 6);
    EXPECT_EQ(cache->CachedNameCount(), 0);
    EXPECT_GE(cache->EngineUnloadCount(), 1);
    EXPECT_NE(manager->LoadedBundle("sources/product/bulk"), nullptr); // fewer bundles than clearBundleCount
}

TEST_F(ObjectCacheTest, FindsTheComponentsOfACachedTemplateByTypeName)
{
    ResourcePackWriter writer("Sources/Product/Comp");
    const std::string json = R"({"name":"ui_item_cell","components":[{"type":"Probe","value":3}]})";
    ASSERT_TRUE(writer
                    .AddAsset("Sources/Product/Comp/ui_item_cell.prefab", AssetKind::Template,
                              std::vector<uint8_t>(json.begin(), json.end()))
                    .ok());
    ASSERT_TRUE(writer.WriteFile(Paths::Persistent() / "sources/product/comp").ok());
    manager->LoadAssetMapping("ui_item_cell,Sources/Product/Comp/ui_item_cell.prefab\r\n");
    ASSERT_TRUE(Cache({"ui_item_cell"}, "cell"));
    // The lower-case request finds the component, and the result keeps the spelling of the
    // template's JSON.
    const TemplateComponent* probe = cache->GetTemplateComponent("ui_item_cell", "probe");
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->type, "Probe");
    LogCapture log;
    EXPECT_EQ(cache->GetTemplateComponent("ui_item_cell", "Other"), nullptr);
    EXPECT_EQ(cache->GetTemplateComponent("nothing", "Probe"), nullptr);
    // One error for a component the template lacks and one for a template that is not cached.
    EXPECT_EQ(log.Count(LogType::Error), 2);
}
} // namespace
} // namespace zev

namespace zev
{
namespace
{
// Makes no InitManager call of its own, unlike ObjectCacheTest; its test loads the mapping it
// needs.
class ObjectCacheClipTest : public testing::ResourcesTest
{
};

TEST_F(ObjectCacheClipTest, AClipNamedWithAnAtHoldsItsLastFrameUnlessItLoops)
{
    ResourcePackWriter writer("Sources/Product/Clips");
    // wrapMode is left as it is, so this clip and its copy named plain both start from Default and
    // differ only in the sign in their file names.
    AnimationClip hold;
    hold.length = 0.5f;
    AnimationClip once = hold;
    once.wrapMode = WrapMode::Once;
    AnimationClip loop = hold;
    loop.wrapMode = WrapMode::Loop;
    AnimationClip plain = hold;
    ASSERT_TRUE(writer.AddAsset("Sources/Product/Clips/dead@hold.anim", hold).ok());
    ASSERT_TRUE(writer.AddAsset("Sources/Product/Clips/win@once.anim", once).ok());
    ASSERT_TRUE(writer.AddAsset("Sources/Product/Clips/run@loop.anim", loop).ok());
    ASSERT_TRUE(writer.AddAsset("Sources/Product/Clips/idle.anim", plain).ok());
    ASSERT_TRUE(writer.WriteFile(Paths::Persistent() / "sources/product/clips").ok());
    // The keys are written without the sign while the paths keep it: a request for "dead@hold" is
    // looked up as "deadhold", and the sign in the path still tells that the clip should hold its
    // end.
    manager->LoadAssetMapping("deadhold,Sources/Product/Clips/dead@hold.anim\r\n"
                              "winonce,Sources/Product/Clips/win@once.anim\r\n"
                              "runloop,Sources/Product/Clips/run@loop.anim\r\n"
                              "idle,Sources/Product/Clips/idle.anim\r\n");
    ASSERT_TRUE(Cache({"dead@hold"}, "clips")); // a lone name: found by its mapped path
    ASSERT_TRUE(Cache({"win@once", "run@loop", "idle"}, "clips"));
    struct Case
    {
        const char* name;
        WrapMode want;
    };
    // With a sign in the name, Default and Once both become ClampForever and Loop stays; without
    // one, Default is left alone.
    const Case cases[] = {{"dead@hold", WrapMode::ClampForever},
                          {"win@once", WrapMode::ClampForever},
                          {"run@loop", WrapMode::Loop},
                          {"idle", WrapMode::Default}};
    for (const Case& c : cases)
    {
        // Adds the clip's name to a failure message, as the checks below are shared by the four
        // cases.
        SCOPED_TRACE(c.name);
        auto clip = cache->SharedAnimationClip(c.name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->wrapMode, c.want);
        // Changing the wrap mode must leave the rest of the clip, such as its length, as it was
        // written.
        EXPECT_EQ(clip->length, 0.5f);
    }
}
} // namespace
} // namespace zev
