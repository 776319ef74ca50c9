/*
 * Drives the bundle manager through start-up, name mapping, loading, downloading and release,
 * using real pack files in the persistent folder and a fake download client. Loads are routines,
 * so a test starts one with StartLoad, which records what the callback got, and then steps the
 * engine until that record says the callback ran. Tests that need bundles run InitManager first;
 * those for the text readers feed text to the manager without it. Idle time is tested by moving
 * the clock, not by waiting.
 */
#include "engine/assets/resource_pack.h"
#include "engine/assets/resource_pack_writer.h"
#include "engine/engine.h"
#include "engine/frame.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "resources/res_manager.h"
#include "resources/resource_settings.h"
#include "resources/resources_testing.h"
#include "testing/fake_http_client.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace zev
{
namespace
{
using testing::ResourcesTest;

/// The entries of the shipped mapping file: its non-empty lines.
size_t ShippedMappingLines()
{
    // An unreadable file gives a count of 0, because the loop tests the result before using it.
    const auto text = Fs::ReadAllText("res/packs/globalconfig/asset_mapping.txt");
    size_t lines = 0;
    size_t start = 0;
    while (text && start < text->size())
    {
        // The last line may lack a line feed; the failed search is then cut back to the text's
        // size.
        const size_t end = std::min(text->find('\n', start), text->size());
        // Skips empty lines and those holding a lone carriage return. For "a,b\r\n\r\nc" the line
        // ends found are 4, 6 and 8; the middle line is just "\r", so the count is 2.
        if (end > start && !(end == start + 1 && (*text)[start] == '\r'))
            ++lines;
        start = end + 1;
    }
    return lines;
}

// Adds to the shared fixture what the load and download tests have in common: a recorder for load
// results, a polled fake client, ready-made replies and a pack to serve.
class ResManagerTest : public ResourcesTest
{
protected:
    /// Starts a load on the manager and records what its callback got.
    struct Load
    {
        // Kept apart from the bundle because a failed load also calls back, with null.
        bool called = false;
        std::shared_ptr<ResourcePack> bundle;
    };
    std::shared_ptr<Load> StartLoad(std::string bundle, std::string module, bool permanent = false)
    {
        // Shared with the callback, so the record stays valid for as long as either the test or
        // the routine holds it.
        auto load = std::make_shared<Load>();
        ResManager::BundleCallback done = [load](std::shared_ptr<ResourcePack> b)
        {
            load->called = true;
            load->bundle = std::move(b);
        };
        // The routine runs up to its first suspension inside this call, so state such as IsLoading
        // can be checked before a frame is stepped.
        manager->StartRoutine(manager->LoadBundle(std::move(bundle), std::move(module), permanent, done));
        return load;
    }

    /// A download client polled every frame, as the transport's owner does.
    std::shared_ptr<FakeHttpClient> UseFakeHttp()
    {
        // One client goes to both the frame hook and the manager, and is returned so that the test
        // can set its replies and read what was sent.
        auto http = std::make_shared<FakeHttpClient>();
        engine.AddFrameHook(Phase::HttpPoll, [http] { http->Poll(); });
        manager->SetHttpClient(http);
        return http;
    }

    static FakeHttpReply BodyReply(std::vector<uint8_t> body)
    {
        FakeHttpReply reply;
        reply.body = std::move(body);
        return reply;
    }
    static FakeHttpReply FailureReply(std::string failure)
    {
        FakeHttpReply reply;
        reply.failure = std::move(failure);
        return reply;
    }

    // Builds a small pack for a bundle that the persistent folder lacks. Its inner name keeps its
    // capitals, unlike the lower-case name it is requested and saved under.
    static std::vector<uint8_t> GonePackBytes()
    {
        ResourcePackWriter writer("Sources/Product/Gone");
        Texture texture;
        texture.width = 4;
        texture.height = 4;
        EXPECT_TRUE(writer.AddAsset("Sources/Product/Gone/missing.png", texture).ok());
        return writer.ToBytes().value();
    }
};

// Follows start-up from the configuration bundle to the permanent script and schema bundles,
// checking what each mapping reader took in.
TEST_F(ResManagerTest, StartsUpFromTheConfigurationBundleOfARealPack)
{
    ASSERT_TRUE(InitManager());
    ASSERT_NE(manager->manifest(), nullptr);
    // The capitalised configuration path loads the lower-case file that the packer wrote.
    EXPECT_TRUE(Fs::Exists(Paths::Persistent() / "sources/product/globalconfig"));
    // Where letter case matters in file names, this shows that no second, capitalised folder was
    // made.
    EXPECT_FALSE(Fs::Exists(Paths::Persistent() / "Sources"));
    auto config = manager->LoadedBundle("Sources/Product/GlobalConfig");
    ASSERT_NE(config, nullptr);
    EXPECT_TRUE(config->belongModule(ResManager::GlobalResModule));
    // Not permanent, so it can be released once its module lets go.
    EXPECT_FALSE(config->IsPermanet());

    // Every line of the mapping file is read.
    EXPECT_EQ(manager->AssetMappingArray().size(), ShippedMappingLines());
    EXPECT_EQ(manager->SingleBuildBundleDirs(), std::vector<std::string>{"Sources/Product/Single/"});
    EXPECT_EQ(*manager->GetLocalResourcesList(),
              (std::vector<std::string>{"lmInfo", "notice", "auditMap", "spec1", "spec2", "spec3", "spec4", "spec5",
                                        "showSkill", "allWarrior"}));
    // Two calls must return the same list object, not equal copies.
    EXPECT_TRUE(manager->GetLocalResourcesList().SameAs(manager->GetLocalResourcesList()));

    // Scripts and schemas stay loaded for good.
    EXPECT_EQ(manager->loadLua("main"),
              (std::vector<uint8_t>{'p', 'r', 'i', 'n', 't', '(', '"', 'm', 'a', 'i', 'n', '"', ')', '\n'}));
    EXPECT_FALSE(manager->loadPb("login.pb").empty());
    EXPECT_EQ(manager->pbNames(), (std::vector<std::string>{"login.pb", "role.pb"}));
    auto scripts = manager->LoadedBundle("Sources/Product/Lua");
    ASSERT_NE(scripts, nullptr);
    EXPECT_TRUE(scripts->IsPermanet());

    const int32_t count = manager->bundleCount();
    // No frame is stepped before the count is compared, so this covers what the second run does at
    // once.
    manager->StartRoutine(manager->Init()); // a second run does nothing
    EXPECT_EQ(manager->bundleCount(), count);
}

// A missing manifest is logged but does not stop start-up: the mapping is still read, and bundles
// load without their dependencies.
TEST_F(ResManagerTest, StartsUpWithoutAManifestAndLoadsBundlesWithoutDependencies)
{
    // Takes away the manifest's file before the manager starts.
    std::filesystem::remove(Paths::Persistent() / "Linux");
    LogCapture log;
    ASSERT_TRUE(InitManager());
    EXPECT_EQ(manager->manifest(), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "manifest"));
    EXPECT_EQ(manager->AssetMappingArray().size(), ShippedMappingLines());
    auto load = StartLoad("Sources/Product/UI/Windows", "w");
    ASSERT_TRUE(engine.RunUntil([&] { return load->called; }, testing::DefaultFrameBound));
    EXPECT_NE(load->bundle, nullptr);
    // With the manifest present, loading the windows bundle brings this one in too; here its
    // dependency list is empty.
    EXPECT_EQ(manager->LoadedBundle("sources/product/ui/common"), nullptr);
}

TEST_F(ResManagerTest, ResolvesNamesThroughTheMapping)
{
    ASSERT_TRUE(InitManager());
    const std::string main = "Sources/Product/UI/MainCity/ui_win_main.prefab";
    // The "@" is dropped wherever it stands, at the end here and in the middle on the next line.
    EXPECT_EQ(manager->AssetPathByAssetName("ui_win_main@"), main);
    EXPECT_EQ(manager->AssetPathByAssetName("ui_@win_main"), main);
    // The first line of a name wins, whatever the case of later lines.
    EXPECT_EQ(manager->AssetPathByAssetName("UI_WIN_MAIN"), main);
    // Fields after the second are ignored.
    EXPECT_EQ(manager->AssetPathByAssetName("bg"), "Sources/Product/UI/Common/bg.png");
    EXPECT_EQ(manager->BundlePathByAssetName("ui_win_main"), "Sources/Product/UI/MainCity");
    // A single-build path: the bundle name is the whole file path, not its folder.
    EXPECT_EQ(manager->BundlePathByAssetName("loadingbg"), "Sources/Product/Single/loadingbg.png");
    EXPECT_EQ(manager->BundlePathByAssetName("script"), "Sources/Product/Lua");

    // Capture begins after the successful look-ups, so the error found below comes from the
    // unmapped name.
    LogCapture log;
    EXPECT_EQ(manager->AssetPathByAssetName("nothing"), "");
    EXPECT_EQ(manager->BundlePathByAssetName("nothing"), "");
    EXPECT_TRUE(log.Contains(LogType::Error, "Error:没有找到对应的Asset nothing!"));
}

TEST_F(ResManagerTest, ReadsMappingLinesAtCrLfOnlyAndSkipsLinesWithoutAComma)
{
    LogCapture log;
    // Five lines: a name, the same name in capitals, a blank one, one without a comma, and one
    // with a third field. The array keeps three entries, the repeated name included, while
    // look-ups use the first.
    manager->LoadAssetMapping("a,X/y.png\r\nA,X/z.png\r\n\r\nbroken\r\nb,X/b.png,zzz\r\n");
    EXPECT_EQ(manager->AssetPathByAssetName("a"), "X/y.png");
    EXPECT_EQ(manager->AssetPathByAssetName("A"), "X/y.png");
    EXPECT_EQ(manager->AssetPathByAssetName("b"), "X/b.png");
    EXPECT_EQ(manager->AssetMappingArray().size(), 3u);
    EXPECT_TRUE(log.Contains(LogType::Warning, "broken"));

    manager->LoadAssetMapping("c,X/c.png\r\nd,X/d.png\r\n"); // clears what was read before
    EXPECT_EQ(manager->AssetPathByAssetName("d"), "X/d.png");
    EXPECT_EQ(manager->AssetPathByAssetName("a"), "");

    // A lone LF or CR is no line break: it stays in the field it falls in.
    manager->LoadAssetMapping("e,X/e.png\nf,X/f.png\r\ng,X/g\r.png\r\n");
    // The lone line feed does not split the line, so it has three fields: "e", "X/e.png\nf" and
    // "X/f.png". The third is ignored, which is why "f" stays unmapped.
    EXPECT_EQ(manager->AssetPathByAssetName("e"), "X/e.png\nf");
    EXPECT_EQ(manager->AssetPathByAssetName("f"), "");
    EXPECT_EQ(manager->AssetPathByAssetName("g"), "X/g\r.png");
    EXPECT_EQ(manager->AssetMappingArray().size(), 2u);
}

// Bundle names come from the asset path alone, so the paths used here need no files behind them.
TEST_F(ResManagerTest, FormsBundleNamesByTheFolderAndSingleBuildRules)
{
    manager->LoadAssetMapping("folder,X/Folder\r\nfile,X/Folder/f.png\r\nsingle,X/Single/s.png\r\n"
                              "lower,x/single/t.png\r\nroot,top.png\r\nnested,X/Folder/Sub/g.txt\r\n");
    // The spaces around the prefix must be trimmed for it to match, and the blank line must add no
    // prefix, since an empty one would match every path and make each file its own bundle.
    manager->loadSingleBuildBundleDirs(" X/Single/ \r\n\r\n");
    struct Case
    {
        const char* name;
        const char* bundle;
    };
    const Case cases[] = {
        {"folder", "X/Folder"},       // no dot: a folder is its own bundle
        {"file", "X/Folder"},         // a file is in the bundle of its folder
        {"single", "X/Single/s.png"}, // under a single-build prefix: its own bundle, extension included
        {"lower", "x/single"},        // the prefix test respects case
        {"root", "top.png"},          // no folder: its own bundle
        {"nested", "X/Folder/Sub"},
    };
    for (const auto& c : cases)
    {
        // Names the row in a failure message, as the checks share one line.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(manager->BundlePathByAssetName(c.name), c.bundle);
    }
}

TEST_F(ResManagerTest, KeepsLocalResourcesWithExactlyOneDot)
{
    // The same four entries with both kinds of line break. "readme" has no dot and "a.b.c" has
    // two, so neither is kept; the other two lose their extensions.
    for (const char* text :
         {"lmInfo.bytes\r\nnotice.txt\r\nreadme\r\na.b.c\r\n", "lmInfo.bytes\nnotice.txt\nreadme\na.b.c"})
    {
        // The second pass must replace the list: appending would leave four names.
        manager->LoadLocalResources(text);
        EXPECT_EQ(*manager->GetLocalResourcesList(), (std::vector<std::string>{"lmInfo", "notice"}));
    }
}

TEST_F(ResManagerTest, ReadsTheReplacedFilesList)
{
    // Covers the forms of a line: a path containing "sources/" is kept from there on, another path
    // shrinks to its file name, and a bare name stays whole. Both kinds of line break occur.
    ASSERT_TRUE(Fs::WriteAllText(Paths::Persistent() / "haveUpFileInfo.txt",
                                 "/data/app/sources/product/ui/a.png\r\ndownload/x/b.bytes\nc.txt\n")
                    .ok());
    manager->InitUpFileInfo();
    EXPECT_EQ(manager->HaveUpFiles, (std::vector<std::string>{"sources/product/ui/a.png", "b.bytes", "c.txt"}));
    std::filesystem::remove(Paths::Persistent() / "haveUpFileInfo.txt");
    manager->InitUpFileInfo(); // a missing file changes nothing
    EXPECT_EQ(manager->HaveUpFiles.size(), 3u);
}

// Checks the order of work as well as the result: the dependency is marked as loading before the
// bundle that needs it.
TEST_F(ResManagerTest, LoadsDependenciesFirstAndHandsOutTheBundle)
{
    ASSERT_TRUE(InitManager());
    auto load = StartLoad("Sources/Product/UI/Windows", "ui_win_main");
    // The dependency is opened first; the window bundle waits for it.
    EXPECT_TRUE(manager->IsLoading("sources/product/ui/common"));
    // Names are marked one at a time, when their turn comes, so the requested bundle has no mark
    // yet.
    EXPECT_FALSE(manager->IsLoading("sources/product/ui/windows"));
    ASSERT_TRUE(engine.RunUntil([&] { return load->called; }, testing::DefaultFrameBound));
    ASSERT_NE(load->bundle, nullptr);
    EXPECT_EQ(load->bundle->name(), "sources/product/ui/windows");
    ASSERT_NE(manager->LoadedBundle("sources/product/ui/common"), nullptr);
    // The requesting module is passed on to the dependency, which keeps it loaded while the module
    // uses it.
    EXPECT_TRUE(manager->LoadedBundle("sources/product/ui/common")->belongModule("ui_win_main"));
}

TEST_F(ResManagerTest, TwoRequestsInOneFrameOpenTheFileOnceAndShareTheBundle)
{
    ASSERT_TRUE(InitManager());
    auto first = StartLoad("Sources/Product/Text", "A");
    // Differs in letter case on purpose: both names must lead to the same key. The first load has
    // already marked it, so this one waits for that load.
    auto second = StartLoad("sources/product/text", "B");
    ASSERT_TRUE(engine.RunUntil([&] { return first->called && second->called; }, testing::DefaultFrameBound));
    ASSERT_NE(first->bundle, nullptr);
    EXPECT_EQ(first->bundle, second->bundle); // one open: one pack object
    auto record = manager->LoadedBundle("sources/product/text");
    ASSERT_NE(record, nullptr);
    // The waiting load adds its own module to the record that the first one made.
    EXPECT_EQ(record->ModuleNames(), (std::vector<std::string>{"A", "B"}));
}

// Neither an address nor a client is set, so both error messages are expected: one from the step
// that can't download, one from the final look-up.
TEST_F(ResManagerTest, AMissingBundleWithoutADownloadAddressFailsToTheCaller)
{
    ASSERT_TRUE(InitManager());
    LogCapture log;
    auto load = StartLoad("Sources/Product/Gone", "g");
    ASSERT_TRUE(engine.RunUntil([&] { return load->called; }, testing::DefaultFrameBound));
    EXPECT_EQ(load->bundle, nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "bundle下载地址有误,请检查"));
    EXPECT_TRUE(
        log.Contains(LogType::Error, "load bundle failed! bundle not exist! bundle name:[sources/product/gone]"));
    // A mark left behind would block later loads of this bundle.
    EXPECT_FALSE(manager->IsLoading("sources/product/gone"));
}

TEST_F(ResManagerTest, AMissingBundleIsDownloadedUsedAndSaved)
{
    ASSERT_TRUE(InitManager());
    auto http = UseFakeHttp();
    const std::vector<uint8_t> bytes = GonePackBytes();
    http->SetHandler([bytes](const HttpOutgoing&) { return BodyReply(bytes); });
    // Given without a trailing slash; the manager adds it, as the requested address below
    // confirms.
    manager->SetDownBundlePath("http://cdn.example/packs");

    auto load = StartLoad("Sources/Product/Gone", "g");
    ASSERT_TRUE(engine.RunUntil([&] { return load->called; }, testing::DefaultFrameBound));
    ASSERT_NE(load->bundle, nullptr);
    // This name comes from inside the downloaded pack, hence the capitals, while the address and
    // the saved file use lower case.
    EXPECT_EQ(load->bundle->name(), "Sources/Product/Gone");
    // Stops the test here on a wrong count, so that reading the first entry below is valid.
    ASSERT_EQ(http->sent().size(), 1u);
    EXPECT_EQ(http->sent()[0].url, "http://cdn.example/packs/sources/product/gone");
    (void)engine.RunUntil([&] { return manager->RunningRoutineCount() == 0; }, testing::DefaultFrameBound);
    // Saved whole under its lower-case name, nothing left beside it.
    const auto saved = Fs::ReadAllBytes(Paths::Persistent() / "sources/product/gone");
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(*saved, bytes);
    // The next run finds it on disk and asks for nothing.
    manager->doClearBundles({"sources/product/gone"});
    auto again = StartLoad("Sources/Product/Gone", "g");
    ASSERT_TRUE(engine.RunUntil([&] { return again->called; }, testing::DefaultFrameBound));
    EXPECT_NE(again->bundle, nullptr);
    // Still the one request from the first load.
    EXPECT_EQ(http->sent().size(), 1u);
    // The saved file is plain "gone", so a name containing "gone." would be a leftover beside it.
    for (const auto& file : Fs::ListFiles(Paths::Persistent() / "sources/product"))
        EXPECT_EQ(file.filename().string().find("gone."), std::string::npos) << file;
}

// Uses transfers that fail outright, and checks the number of requests both when the load gives up
// and long after.
TEST_F(ResManagerTest, DownloadsRetryABoundedNumberOfTimesThenFail)
{
    ASSERT_TRUE(InitManager());
    auto http = UseFakeHttp();
    http->SetHandler([](const HttpOutgoing&) { return FailureReply("couldn't connect: refused"); });
    manager->SetDownBundlePath("http://cdn.example/packs");
    // Three attempts mean two pauses, of 5 to 9 and then 10 to 18 seconds, so 27 seconds at the
    // longest. The frame bound below has to outlast them.
    manager->downloadAttempts = 3;

    auto load = StartLoad("Sources/Product/Gone", "g");
    ASSERT_TRUE(engine.RunUntil([&] { return load->called; }, 30 * 120));
    EXPECT_EQ(load->bundle, nullptr);
    EXPECT_EQ(http->sent().size(), 3u);
    EXPECT_FALSE(Fs::Exists(Paths::Persistent() / "sources/product/gone"));
    StepFrames(30 * 120);
    EXPECT_EQ(http->sent().size(), 3u); // never again
}

// Covers the other kind of failure: the first transfer succeeds, but its body is no pack.
TEST_F(ResManagerTest, ADownloadThatFailsOnceSucceedsOnTheNextAttempt)
{
    ASSERT_TRUE(InitManager());
    auto http = UseFakeHttp();
    const std::vector<uint8_t> bytes = GonePackBytes();
    int32_t calls = 0;
    http->SetHandler(
        [&calls, bytes](const HttpOutgoing&) {
            // The first call returns bytes that can't be opened as a pack; later calls return the
            // real one.
            return ++calls == 1 ? BodyReply({'n', 'o', 't', ' ', 'z', 'i', 'p'}) : BodyReply(bytes);
        });
    manager->SetDownBundlePath("http://cdn.example/packs");
    auto load = StartLoad("Sources/Product/Gone", "g");
    // One pause of at most 9 seconds lies between the two attempts, so a smaller bound is enough
    // than for the test above.
    ASSERT_TRUE(engine.RunUntil([&] { return load->called; }, 30 * 20));
    ASSERT_NE(load->bundle, nullptr);
    EXPECT_EQ(calls, 2);
}

// The names try parent steps, an absolute path and backslashes. Each must end in a null callback
// instead of a load that hangs.
TEST_F(ResManagerTest, RefusesHostileBundleNamesBeforeAnyPathOrAddress)
{
    ASSERT_TRUE(InitManager());
    auto http = UseFakeHttp();
    manager->SetDownBundlePath("http://cdn.example/packs");
    for (const char* name : {"../../etc/passwd", "/etc/passwd", "a\\..\\b"})
    {
        SCOPED_TRACE(name);
        auto load = StartLoad(name, "g");
        ASSERT_TRUE(engine.RunUntil([&] { return load->called; }, testing::DefaultFrameBound));
        EXPECT_EQ(load->bundle, nullptr);
    }
    // Checked with both a client and an address set, so the silence comes from the refusal and not
    // from a missing download set-up.
    EXPECT_TRUE(http->sent().empty());
}

// The second load asks for the same bundle without permanence, which must not undo what the first
// one set.
TEST_F(ResManagerTest, APermanentBundleStaysPermanentAndLoaded)
{
    ASSERT_TRUE(InitManager());
    auto first = StartLoad("Sources/Product/Text", "A", true);
    auto second = StartLoad("Sources/Product/Text", "B", false);
    ASSERT_TRUE(engine.RunUntil([&] { return first->called && second->called; }, testing::DefaultFrameBound));
    // Both modules let go, so permanence alone is left to keep the bundle.
    manager->UnloadBundleInModule("A", true);
    manager->UnloadBundleInModule("B", true);
    auto record = manager->LoadedBundle("sources/product/text");
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->IsPermanet());
    EXPECT_TRUE(record->canClear() == false);
}

// Two modules overlap on the common bundle: "m" through the dependency of the windows bundle,
// "other" by asking for it directly.
TEST_F(ResManagerTest, UnloadBundleInModuleReleasesOnlyWhenForcedAndOnlyLastUses)
{
    ASSERT_TRUE(InitManager());
    auto a = StartLoad("Sources/Product/UI/Windows", "m");
    auto b = StartLoad("Sources/Product/UI/Common", "other");
    ASSERT_TRUE(engine.RunUntil([&] { return a->called && b->called; }, testing::DefaultFrameBound));

    // Without the flag the call returns before it touches a record, so the module is still listed.
    manager->UnloadBundleInModule("m", false);
    EXPECT_TRUE(manager->LoadedBundle("sources/product/ui/windows")->belongModule("m"));

    manager->UnloadBundleInModule("m", true);
    EXPECT_EQ(manager->LoadedBundle("sources/product/ui/windows"), nullptr);
    // The test's own pointer keeps the pack object alive, which lets it see that the contents were
    // unloaded.
    EXPECT_TRUE(a->bundle->IsUnloaded());
    auto common = manager->LoadedBundle("sources/product/ui/common");
    ASSERT_NE(common, nullptr); // another module still uses it
    // The module was removed here too, though the bundle stays.
    EXPECT_EQ(common->ModuleNames(), std::vector<std::string>{"other"});
}

TEST_F(ResManagerTest, ClearUselessBundlesWaitsForTheIdleTime)
{
    ASSERT_TRUE(InitManager());
    auto load = StartLoad("Sources/Product/Text", "m");
    ASSERT_TRUE(engine.RunUntil([&] { return load->called; }, testing::DefaultFrameBound));
    // Leaves the bundle without a module, so the idle time is what still holds it.
    manager->LoadedBundle("sources/product/text")->removeModule("m");

    // Moves the real-time clock that ClearUselessBundles reads. 179 seconds is short of the
    // default 180; the 2 added below bring it to 181.
    engine.clock().AdvanceRealOnly(179);
    manager->ClearUselessBundles({"Sources/Product/Text"});
    EXPECT_NE(manager->LoadedBundle("sources/product/text"), nullptr);

    engine.clock().AdvanceRealOnly(2);
    manager->ClearUselessBundles({"Sources/Product/Text", "sources/product/lua"});
    EXPECT_EQ(manager->LoadedBundle("sources/product/text"), nullptr);
    EXPECT_NE(manager->LoadedBundle("sources/product/lua"), nullptr); // permanent
}

// Refreshing needs the whole set in memory, so losing one dependency makes it fail though the
// requested bundle is still loaded.
TEST_F(ResManagerTest, RefreshFailsWhenADependencyWasUnloaded)
{
    ASSERT_TRUE(InitManager());
    auto load = StartLoad("Sources/Product/UI/Windows", "m");
    ASSERT_TRUE(engine.RunUntil([&] { return load->called; }, testing::DefaultFrameBound));
    EXPECT_TRUE(manager->refreshBundleModule("Sources/Product/UI/Windows", "n", false));
    EXPECT_TRUE(manager->LoadedBundle("sources/product/ui/common")->belongModule("n"));

    // Unloads the dependency although "m" and "n" use it, since this method does not check for
    // users.
    manager->doClearBundles({"sources/product/ui/common"});
    EXPECT_FALSE(manager->refreshBundleModule("Sources/Product/UI/Windows", "n", false));

    LogCapture log;
    // The record is already gone, so this second call logs an error and goes on.
    manager->doClearBundles({"sources/product/ui/common"});
    EXPECT_TRUE(log.Contains(LogType::Error, "bundleName 为空"));
}

// No clock is moved here: this method needs no idle time.
TEST_F(ResManagerTest, ClearUselessBundleUnloadsEveryReleasableBundle)
{
    ASSERT_TRUE(InitManager());
    auto load = StartLoad("Sources/Product/Text", "m");
    ASSERT_TRUE(engine.RunUntil([&] { return load->called; }, testing::DefaultFrameBound));
    manager->LoadedBundle("sources/product/text")->removeModule("m");
    // The configuration bundle is held by its module alone, so removing that makes it releasable.
    manager->LoadedBundle("Sources/Product/GlobalConfig")->removeModule(ResManager::GlobalResModule);
    manager->clearUselessBundle();
    EXPECT_EQ(manager->LoadedBundle("sources/product/text"), nullptr);
    EXPECT_EQ(manager->LoadedBundle("sources/product/globalconfig"), nullptr);
    // Permanent, so it survives the sweep.
    EXPECT_NE(manager->LoadedBundle("sources/product/pb"), nullptr);
}
} // namespace
} // namespace zev
