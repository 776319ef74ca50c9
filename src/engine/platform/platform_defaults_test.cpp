/*
 * Checks the default answers to platform calls, first on their own and then with scripted ones in
 * their place. Each test fills a temporary packaged folder, starts an Engine, which brings the
 * defaults with it, and calls through the bridge as game code would.
 */
#include "engine/base/variant.h"
#include "engine/bridge/java_bridge.h"
#include "engine/platform/platform_defaults.h"
#include "engine/engine.h"
#include "engine/platform/android_file_reader.h"
#include "engine/platform/clipboard.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "testing/scoped_data_root.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev
{
namespace
{
TEST(PlatformDefaultsTest, PlatformCallsAnswerWithoutAnyHost)
{
    // Declared before the Engine, so it is destroyed after it and the folders outlast the Engine.
    const ScopedDataRoot data("zev-bridge-defaults");
    ASSERT_TRUE(Fs::CreateDirs(Paths::Packaged() / "lang"));
    ASSERT_TRUE(Fs::WriteAllText(Paths::Packaged() / "lang" / "zh.txt", "hi"));
    // This file lies one level above the packaged folder, so a path that climbed out would find it
    // and fail the test.
    ASSERT_TRUE(Fs::WriteAllText(data.Root() / "secret", "s"));
    Engine engine;

    EXPECT_EQ(JavaBridge::CallStatic(PlatformDefaults::LanguageHelperClass, "CurrentDeviceLanguageCode").AsString(),
              "zh-Hans");
    // A null answer alone could also mean that nobody answers, so the registration is checked as
    // well.
    EXPECT_TRUE(JavaBridge::IsRegistered(JavaBridge::ActivityClass, "channel"));
    EXPECT_TRUE(JavaBridge::CurrentActivity().Call("channel").IsNull()) << "the configured channel stands";

    struct Case
    {
        std::string path;
        int32_t exists;
        std::string bytes;
    };
    // The NUL case is built with its length, 11 + 1 + 1 = 13, because a plain literal would end at
    // the NUL and name the existing lang/zh.txt.
    const Case cases[] = {
        {"lang/zh.txt", 1, "hi"},
        {"lang", 0, ""},
        {"missing.txt", 0, ""},
        {"../secret", 0, ""},
        {"lang/../../secret", 0, ""},
        {(data.Root() / "secret").string(), 0, ""},
        {std::string("lang/zh.txt\0x", 13), 0, ""},
        {"", 0, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(JavaBridge::CallStatic(PlatformDefaults::AssetHelperClass, "FileExist", c.path).AsInt(), c.exists);
        const Variant read = JavaBridge::CallStatic(PlatformDefaults::AssetHelperClass, "ReadFile", c.path);
        // Even a missing file is answered with bytes, merely none of them, not with null.
        ASSERT_EQ(read.kind(), Variant::Kind::Bytes);
        EXPECT_EQ(std::string(read.AsBytes().begin(), read.AsBytes().end()), c.bytes);
    }
    EXPECT_EQ(JavaBridge::CallStatic(PlatformDefaults::AssetHelperClass, "FileExist", int32_t{3}).AsInt(), 0)
        << "a path that is no text is missing";

    JavaBridge::CurrentActivity().Call("CopyTextToClipboard", std::string("100007"));
    EXPECT_EQ(Clipboard::text(), "100007");
}

TEST(PlatformDefaultsTest, AScriptedHandlerReplacesADefaultAndThePackageReaderAsksThroughTheBridge)
{
    const ScopedDataRoot data("zev-bridge-scripted");
    ASSERT_TRUE(Fs::WriteAllText(Paths::Packaged() / "a.txt", "disk"));
    Engine engine;
    EXPECT_TRUE(AndroidFileReader::FileExist("a.txt"));
    EXPECT_EQ(AndroidFileReader::ReadFile("a.txt"), (std::vector<uint8_t>{'d', 'i', 's', 'k'}));

    // The file stays on disk, so the changed results below can only come from the scripted
    // answers.
    JavaBridge::Answer(std::string(PlatformDefaults::AssetHelperClass), "FileExist", Variant(int32_t{0}));
    JavaBridge::Answer(std::string(PlatformDefaults::AssetHelperClass), "ReadFile", Variant(Bytes{'x'}));
    EXPECT_FALSE(AndroidFileReader::FileExist("a.txt"));
    EXPECT_EQ(AndroidFileReader::ReadFile("a.txt"), (std::vector<uint8_t>{'x'}));
    const auto asked = BridgeRecorder::CallsOf("FileExist");
    // One question went to the default and one to the scripted answer; both are recorded. The
    // assertion also guards the indexing that follows.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].className, PlatformDefaults::AssetHelperClass);
    EXPECT_EQ(asked[0].args[0].AsString(), "a.txt");
}
} // namespace
} // namespace zev
