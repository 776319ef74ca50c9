/*
 * These tests pin the names the resource layer derives: platform folder names, paths under the
 * persistent and streaming folders, preference keys, and the older layout kept by PathManager.
 * Tests that use folders or preferences declare a ScopedDataRoot first. Expected paths are built
 * from Paths at run time, while folder names and keys are literal text, so changing either in the
 * code under test fails here.
 */
#include "engine/engine.h"
#include "engine/platform/paths.h"
#include "engine/prefs/prefs_store.h"
#include "resources/resource_settings.h"
#include "testing/scoped_data_root.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
TEST(ResourceSettingsTest, MapsPlatformsToTheirFolderNames)
{
    struct Case
    {
        RuntimePlatform platform;
        Text folder;
    };
    // Several platforms share one folder, such as both Windows values, while OSXEditor expects a
    // default Text, the answer for a platform without packs.
    const Case cases[] = {
        {RuntimePlatform::OSXPlayer, "OSX"},
        {RuntimePlatform::WindowsPlayer, "Windows"},
        {RuntimePlatform::WindowsEditor, "Windows"},
        {RuntimePlatform::OSXWebPlayer, "WebPlayer"},
        {RuntimePlatform::WindowsWebPlayer, "WebPlayer"},
        {RuntimePlatform::IPhonePlayer, "iOS"},
        {RuntimePlatform::Android, "Android"},
        {RuntimePlatform::WebGLPlayer, "WebGL"},
        {RuntimePlatform::WSAPlayerX86, "WSAPlayer"},
        {RuntimePlatform::WSAPlayerARM, "WSAPlayer"},
        {RuntimePlatform::LinuxPlayer, "Linux"},
        {RuntimePlatform::OSXEditor, Text()},
    };
    for (const auto& c : cases)
    {
        // The trace adds the enumerator's number to a failure, because the loop reports each case
        // from the same source line; Android, for example, shows as 7.
        SCOPED_TRACE(static_cast<int>(c.platform));
        EXPECT_EQ(ResourceSettings::GetPlatform(c.platform), c.folder);
    }
    // This expects a Linux build, and so do the manifest paths in the next test.
    EXPECT_EQ(ResourceSettings::Platform(), "Linux");
}

TEST(ResourceSettingsTest, FormsManifestAndBundlePathsInThePersistentFolder)
{
    ScopedDataRoot root;
    EXPECT_EQ(ResourceSettings::ManifestFilePath(), Paths::Persistent() / "Linux");
    EXPECT_EQ(ResourceSettings::LocalManifestFilePath(), Paths::Streaming() / "Linux");
    // The constant has capitals and the expected path has none, which shows that GetBundlePath
    // does the lower-casing.
    auto config = ResourceSettings::GetBundlePath(ResourceSettings::SourcesGlobalConf);
    // The assertion ends the test on an error, so the result is not dereferenced without a value.
    ASSERT_TRUE(config.ok());
    EXPECT_EQ(*config, Paths::Persistent() / "sources/product/globalconfig");
    EXPECT_EQ(ResourceSettings::DownloadPath(), Paths::Persistent() / "download");
    EXPECT_EQ(ResourceSettings::BackUpdatePath(), Paths::Persistent() / "backdownload");
    // Compared as text, because the trailing slash is part of what is checked.
    EXPECT_EQ(ResourceSettings::LocalResPath(), Paths::Streaming().string() + "/");
}

TEST(ResourceSettingsTest, RefusesBundleNamesThatCouldLeaveThePersistentFolder)
{
    ScopedDataRoot root;
    // The names break different rules: a leading "..", a climb above the start, an absolute path,
    // backslashes, a drive letter, an empty segment and an empty name.
    for (const char* name : {"../prefs.sqlite", "a/../../b", "/etc/passwd", "a\\..\\b", "C:/x", "a//b", ""})
    {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ResourceSettings::GetBundlePath(name).ok());
        EXPECT_FALSE(ResourceSettings::GetUpBundlePath(name).ok());
    }
}

TEST(ResourceSettingsTest, FileNameIsThePartAfterTheLastSlash)
{
    EXPECT_EQ(ResourceSettings::fileName("a/b/c.txt"), "c.txt");
    EXPECT_EQ(ResourceSettings::fileName("c.txt"), "c.txt");
    // A path that ends in a slash gives empty text, not "b".
    EXPECT_EQ(ResourceSettings::fileName("a/b/"), "");
}

TEST(ResourceSettingsTest, FormsTheHotUpdateKeysWithTheirPrefixes)
{
    EXPECT_EQ(ResourceSettings::LocalResKey("1.2.0"), "LocalBundleRes_1.2.0");
    EXPECT_EQ(ResourceSettings::backUpdateKey("1.2.0"), "backUpdated_1.2.0");
    EXPECT_EQ(ResourceSettings::hasBackUpdated("1.2.0"), "hasBackUpdated_1.2.0");
    EXPECT_EQ(ResourceSettings::updatedKey("3.0.1"), "updated_3.0.1");
    EXPECT_EQ(ResourceSettings::unzipUpdateKey("3.0.1"), "unzipupdate_3.0.1");
    EXPECT_EQ(ResourceSettings::unzipBackUpdateKey("1.2.0"), "unzipbackupdate_1.2.0");
    EXPECT_EQ(ResourceSettings::versionKey, "resVersion");
}

TEST(ResourceSettingsTest, LoadFromBundleSetterWritesOrDeletesItsPreference)
{
    ScopedDataRoot root;
    ResourceSettings::SetLoadFromBundle(true);
    EXPECT_TRUE(Prefs::HasKey(ResourceSettings::LoadAssetFromBundleKey));
    // The fallback 7 differs from the stored 0, so reading 0 proves that a value was written.
    EXPECT_EQ(Prefs::GetInt(ResourceSettings::LoadAssetFromBundleKey, 7), 0);
    ResourceSettings::SetLoadFromBundle(false);
    EXPECT_FALSE(Prefs::HasKey(ResourceSettings::LoadAssetFromBundleKey));
    // The getter stays true with the preference deleted: it does not read it.
    EXPECT_TRUE(ResourceSettings::LoadFromBundle());
}

TEST(PathManagerTest, NamesTheOlderLayoutUnderThePersistentFolder)
{
    ScopedDataRoot root;
    // Declared after the data root, so the engine is destroyed while that root still exists.
    Engine engine;
    PathManager* paths = PathManager::instance();
    ASSERT_NE(paths, nullptr);
    EXPECT_EQ(paths->codeFile, "code");
    EXPECT_EQ(paths->DependencyFile, "dependency.txt");
    EXPECT_EQ(paths->root, Paths::Persistent().string());
    EXPECT_EQ(paths->DownloadPath, Paths::Persistent().string() + "/art");
    EXPECT_EQ(paths->DownloadBackPath, Paths::Persistent().string() + "/back");
    EXPECT_EQ(paths->LocalResourcePath, "Sources/Product/LocalResource");

    struct Case
    {
        ResourceType type;
        std::string_view dir;
    };
    // Lightmap shares the folder of Config. The value 42 matches no enumerator and must fall back
    // to "/"; the cast is valid because the enum has a fixed underlying type.
    const Case cases[] = {{ResourceType::Resource_General, "/"},
                          {ResourceType::Resource_Bundle, "/Bundles/"},
                          {ResourceType::Resource_Language, "/Languages/"},
                          {ResourceType::Resource_ResTable, "/ResTable/"},
                          {ResourceType::Resource_Code, "/code/"},
                          {ResourceType::Resource_Config, "/config/"},
                          {ResourceType::Resource_Lightmap, "/config/"},
                          {static_cast<ResourceType>(42), "/"}};
    for (const auto& c : cases)
        EXPECT_EQ(PathManager::SubDir(c.type), c.dir);
}
} // namespace
} // namespace zev
