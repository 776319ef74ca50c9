/*
 * Exercises the configuration dictionary, the named readers and the bundle cache against real pack
 * files written or opened under the persistent path. The fixture adds a ResourceManager to the
 * test engine, and its helpers feed configuration in by the two routes the manager knows: a boot
 * bundle read by LoadLocalConf, or a hot-update bundle brought into the object cache. Routines
 * advance only while the engine steps frames, so tests that start one run the engine until a flag
 * is set or the frame bound is reached. Tests that use the object cache call InitManager first.
 */
#include "core/settings.h"
#include "engine/assets/asset.h"
#include "engine/assets/pack_path.h"
#include "engine/assets/resource_pack.h"
#include "engine/assets/resource_pack_writer.h"
#include "engine/base/log.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "resources/resource_manager.h"
#include "resources/resource_settings.h"
#include "resources/resources_testing.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace zev
{
namespace
{
using testing::ResourcesTest;

class ResourceManagerTest : public ResourcesTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first, since the next line already creates an object in the
        // engine.
        ResourcesTest::SetUp();
        resources = &engine.CreateObject("ResourceManager").AddComponent<ResourceManager>();
    }
    // Settings are reached through static calls and filled by the manager's reads, so they are
    // reloaded to keep one test's values out of the next.
    void TearDown() override { Settings::Reload(); }

    /// A bundle holding one text asset named "localconfig".
    static void WriteConfigBundle(const std::string& bundle, std::string_view json)
    {
        // The fatal assertions below need a void function, and a failure returns from this helper
        // only; the calling test goes on.
        ResourcePackWriter writer(bundle);
        ASSERT_TRUE(writer.AddAsset(bundle + "/localconfig.txt", AssetKind::Text, {json.begin(), json.end()}).ok());
        const auto file = BundleFilePath(Paths::Persistent(), bundle);
        ASSERT_TRUE(file.ok());
        ASSERT_TRUE(writer.WriteFile(*file).ok());
    }

    /// The boot-time read; true when onFinished ran.
    bool LoadLocalConf()
    {
        bool finished = false;
        resources->StartRoutine(resources->LoadLocalConf([&finished] { finished = true; }));
        // True as soon as the callback has run, which says nothing about whether a configuration
        // was read; tests check configDict for that.
        return engine.RunUntil([&finished] { return finished; }, testing::DefaultFrameBound);
    }

    /// "localconfig" brought into the object cache from a hot-update bundle.
    void CacheHotConfig(std::string_view json)
    {
        WriteConfigBundle("Sources/Product/Hot", json);
        // The mapping ties the bare name to its path inside the hot bundle, so it has to be loaded
        // before Cache asks for "localconfig" by name.
        manager->LoadAssetMapping("localconfig,Sources/Product/Hot/localconfig.txt\r\n");
        ASSERT_TRUE(Cache({"localconfig"}, std::string(ResourceManager::LocalConfGroup)));
    }

    ResourceManager* resources = nullptr;
};

// The kind follows how a number is written, not its value: 2.0 stays a Double although it is
// whole. 4294967296 is above the int32 maximum of 2147483647 and becomes Int64. "[1]" is valid
// JSON but no object, while "{ broken" does not parse; both are errors.
TEST_F(ResourceManagerTest, WholeNumbersAreInt32AndOthersDoubles)
{
    const auto dict = ResourceManager::ParseConfig(
        R"({"timeout":30,"battleMusicVolume":0.5,"whole":2.0,"big":4294967296,"on":true,"s":"x","list":["a",1]})");
    ASSERT_TRUE(dict.ok());
    EXPECT_EQ(dict->at("timeout").kind(), Variant::Kind::Int);
    EXPECT_EQ(dict->at("battleMusicVolume").kind(), Variant::Kind::Double);
    EXPECT_EQ(dict->at("whole").kind(), Variant::Kind::Double);
    EXPECT_EQ(dict->at("big").kind(), Variant::Kind::Int64);
    EXPECT_EQ(dict->at("on").kind(), Variant::Kind::Bool);
    EXPECT_EQ(dict->at("s").kind(), Variant::Kind::String);
    EXPECT_EQ(dict->at("list").kind(), Variant::Kind::List);
    EXPECT_FALSE(ResourceManager::ParseConfig("[1]").ok());
    EXPECT_FALSE(ResourceManager::ParseConfig("{ broken").ok());
}

TEST_F(ResourceManagerTest, TheBootReadFillsTheDictionaryAndSettings)
{
    WriteConfigBundle(std::string(ResourceManager::LocalConfigBundle),
                      R"({"timeout":30,"battleMusicVolume":0.5,"MainVersion":2,"SubVersion":1,"MacroVersion":3})");
    ASSERT_TRUE(LoadLocalConf());
    const auto dict = resources->configDict();
    ASSERT_TRUE(dict);
    EXPECT_EQ(dict->at("timeout").kind(), Variant::Kind::Int);
    // The fallback of 0 differs from the 30 in the bundle, so a match proves that the text reached
    // Settings as well as the dictionary.
    EXPECT_EQ(Settings::GetInt("timeout", 0), 30);
    EXPECT_EQ(Settings::GetDouble("battleMusicVolume", 0), 0.5);
    // installVersion calls LoadConfig, which returns the filled dictionary at once, so the parts
    // still come from the boot bundle's text.
    EXPECT_EQ(ResourceManager::installVersion(), Version(2, 1, 3));
}

TEST_F(ResourceManagerTest, WithoutTheConfigurationBundleTheBootReadStillFinishes)
{
    LogCapture log;
    ASSERT_TRUE(LoadLocalConf());
    // Still null rather than empty: LoadLocalConf creates a dictionary only through Adopt, which
    // did not run.
    EXPECT_FALSE(resources->configDict());
    // An install without the bundle is an ordinary one: the settings come from elsewhere.
    EXPECT_EQ(log.Count(LogType::Warning), 0);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(ResourceManagerTest, ADamagedConfigurationBundleIsWarnedOfAndTheBootReadStillFinishes)
{
    // The file exists, so the read gets past the existence check and fails on opening, which is
    // logged as a warning where an absent bundle gives only an information line.
    const auto file = BundleFilePath(Paths::Persistent(), std::string(ResourceManager::LocalConfigBundle));
    ASSERT_TRUE(file.ok());
    std::filesystem::create_directories(file->parent_path());
    ASSERT_TRUE(Fs::WriteAllText(*file, "not a pack").ok());
    LogCapture log;
    ASSERT_TRUE(LoadLocalConf());
    EXPECT_FALSE(resources->configDict());
    EXPECT_TRUE(log.Contains(LogType::Warning, "configuration bundle")) << log.Entries().size();
}

TEST_F(ResourceManagerTest, AClearedDictionaryIsReadAgainFromTheCachedText)
{
    WriteConfigBundle(std::string(ResourceManager::LocalConfigBundle), R"({"timeout":30})");
    ASSERT_TRUE(LoadLocalConf());
    ASSERT_TRUE(InitManager());
    CacheHotConfig(R"({"timeout":45,"LoginURL":"http://127.0.0.1:9/"})");
    // The filled boot dictionary wins over the cached text, hence 30 and not 45 in Settings. The
    // Ref is kept to show that clearing empties the same object.
    const auto before = resources->LoadConfig();
    EXPECT_EQ(Settings::GetInt("timeout", 0), 30);

    resources->ClearLocalconfig();
    EXPECT_TRUE(before->empty());
    // The dictionary is empty now, so this call goes to the cached text, and Adopt passes it to
    // Settings, replacing 30 with 45.
    const auto after = resources->LoadConfig();
    ASSERT_EQ(after->count("timeout"), 1u);
    EXPECT_EQ(Settings::GetInt("timeout", 0), 45);
    EXPECT_EQ(Settings::RequireString("LoginURL").value(), "http://127.0.0.1:9/");
}

TEST_F(ResourceManagerTest, AnEmptyDictionaryIsReadAgainOnEveryCall)
{
    ASSERT_TRUE(InitManager());
    // With nothing cached yet the result is an empty dictionary. It must not count as loaded, or
    // the text cached on the next line would go unseen.
    EXPECT_TRUE(resources->LoadConfig()->empty());
    CacheHotConfig(R"({"timeout":45})");
    EXPECT_EQ(resources->LoadConfig()->count("timeout"), 1u);
}

TEST_F(ResourceManagerTest, NamedTextsComeFromTheCacheAndAreEmptyWhenMissing)
{
    ASSERT_TRUE(InitManager());
    ASSERT_TRUE(Cache({"notice"}, "LocalConf"));
    EXPECT_FALSE(resources->LoadNotice().empty());
    EXPECT_TRUE(resources->LoadConfig("absent").empty());
    EXPECT_FALSE(resources->LoadLanguage("absent"));
    // The notice is cached but is no JSON object, so this takes the parse error path and not the
    // missing asset path.
    EXPECT_TRUE(resources->LoadConfigJson("notice")->empty());
    // ReadPb reaches the object cache through the source bound in AfterAwake; with decoding off
    // its bytes must equal the notice text.
    const auto table = MyPBFileHelper::ReadPb("notice", false);
    ASSERT_TRUE(table);
    EXPECT_EQ(std::string(table->begin(), table->end()), resources->LoadNotice());
}

TEST_F(ResourceManagerTest, TheBootCachesTheDataFilesTheGameReadsByName)
{
    ASSERT_TRUE(InitManager());
    bool cached = false;
    // The lambda takes its references as parameters, not captures: parameters are kept in the
    // coroutine frame, while captures live in the closure, a temporary that is gone before the
    // routine resumes.
    resources->StartRoutine(
        [](ResourceManager& r, bool& done) -> Routine
        {
            co_await r.LoadLocalResource();
            done = true;
        }(*resources, cached));
    ASSERT_TRUE(engine.RunUntil([&cached] { return cached; }, testing::DefaultFrameBound));
    // The special levels, the skill preview's stage and the generals it previews, each deciphered.
    for (const char* name : {"spec1", "spec2", "spec3", "spec4", "spec5", "showSkill", "allWarrior"})
    {
        const auto plain = MyPBFileHelper::ReadPb(name, true);
        EXPECT_TRUE(plain && !plain->empty()) << name;
    }
}

// Guards the kinds that typed reads rely on. battleMusicVolume passes only when the file writes it
// with a fraction or exponent; a bare 1 would be read as Int.
TEST_F(ResourceManagerTest, TheShippedConfigurationHoldsEveryKeyWithItsType)
{
    const auto shipped = Fs::ReadAllText("res/config/localconfig.json");
    ASSERT_TRUE(shipped);
    const auto dict = ResourceManager::ParseConfig(*shipped);
    ASSERT_TRUE(dict.ok());
    using Kind = Variant::Kind;
    const std::vector<std::pair<const char*, Kind>> keys = {
        {"LoginURL", Kind::String}, {"timeout", Kind::Int}, {"MainVersion", Kind::Int}, {"SubVersion", Kind::Int},
        {"MacroVersion", Kind::Int}, {"maxGraphicLevel", Kind::Int}, {"waitSec", Kind::Int}, {"countSec", Kind::Int},
        {"targetFPS", Kind::Int}, {"PreCacheCnt", Kind::Int}, {"PreCacheBossCnt", Kind::Int},
        {"minClearMemSize", Kind::Int}, {"battleMusicVolume", Kind::Double}, {"mainWindow", Kind::String},
        {"mainWindowBefore3d", Kind::Bool}, {"IsNoPay", Kind::Bool}, {"chatPort", Kind::Int},
        {"chatHost", Kind::String}, {"is2DMain", Kind::Bool}, {"SceneType", Kind::Int}, {"camDepth", Kind::Int},
        {"fieldOfView", Kind::String}, {"defaultLanguage", Kind::String}, {"auditPVECam", Kind::String},
        {"PbFilePassPhrase", Kind::String}};
    for (const auto& [key, kind] : keys)
    {
        // Fatal, because at() below throws for an absent key.
        ASSERT_EQ(dict->count(key), 1u) << key;
        EXPECT_EQ(dict->at(key).kind(), kind) << key;
    }
}

TEST_F(ResourceManagerTest, AddingABundleAgainKeepsTheFirst)
{
    auto file = BundleFilePath(Paths::Persistent(), "Sources/Product/Text");
    ASSERT_TRUE(file.ok());
    // Two separate packs from one file, so the comparison below can tell which of them the cache
    // kept.
    auto first = ResourcePack::Open(*file);
    auto second = ResourcePack::Open(*file);
    ASSERT_TRUE(first.ok() && second.ok());
    BundleCache cache;
    cache.AddCache("text", *first);
    StepFrames(3);
    cache.AddCache("text", *second);
    EXPECT_EQ(cache.FindBundle("text"), *first);
    // The second AddCache keeps the first pack but renews its time to the current one, three
    // frames after the first add.
    EXPECT_FLOAT_EQ(cache.GetBundleCacheRec("text")->lastTime, Time::realTime());
    EXPECT_FALSE(cache.GetBundleCacheRec("text")->IsDated());
    // With true, even a bundle that is not dated is dropped and unloaded.
    cache.GarbageCollect(true);
    EXPECT_FALSE(cache.FindBundle("text"));
    EXPECT_TRUE((*first)->IsUnloaded());
}

TEST_F(ResourceManagerTest, OnlyBundlesIdleLongerThanTheDatedTimeAreCollected)
{
    auto file = BundleFilePath(Paths::Persistent(), "Sources/Product/Text");
    ASSERT_TRUE(file.ok());
    auto idle = ResourcePack::Open(*file);
    auto used = ResourcePack::Open(*file);
    ASSERT_TRUE(idle.ok() && used.ok());
    BundleCache cache;
    cache.AddCache("idle", *idle);
    cache.AddCache("used", *used);
    // Idle time adds up to about 350 for "idle", but only about 150 for "used", which UpdateBundle
    // renews after the first 200. The dated time has to lie between the two for this test to hold.
    engine.clock().AdvanceRealOnly(200);
    StepFrames(1);
    cache.UpdateBundle("used");
    engine.clock().AdvanceRealOnly(150);
    StepFrames(1);
    EXPECT_TRUE(cache.GetBundleCacheRec("idle")->IsDated());
    cache.GarbageCollect(false);
    EXPECT_FALSE(cache.FindBundle("idle"));
    EXPECT_TRUE((*idle)->IsUnloaded());
    EXPECT_EQ(cache.FindBundle("used"), *used);
}
} // namespace
} // namespace zev
