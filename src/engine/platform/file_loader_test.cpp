/*
 * Starts one load that can succeed and one that cannot, then steps the Engine once and expects
 * both to be done, the first with its bytes and the second with an error naming the file.
 */
#include "engine/platform/file_loader.h"

#include "engine/engine.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "engine/platform/scoped_data_root.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
TEST(FileLoaderTest, CompletesInTheNextFramesAsyncPhaseWithTheBytesOrAnError)
{
    ScopedDataRoot root;
    Engine engine;
    ASSERT_TRUE(Fs::WriteAllText(Paths::Streaming() / "list.txt", "\xEF\xBB\xBFone\ntwo"));
    auto found = FileLoader::LoadAsync(Paths::Streaming() / "list.txt");
    auto missing = FileLoader::LoadAsync(Paths::Streaming() / "none.txt");
    EXPECT_FALSE(found->isDone());
    engine.Step(Engine::DefaultStep);
    ASSERT_TRUE(found->isDone());
    EXPECT_EQ(found->text(), "one\ntwo");
    // The bytes keep the mark that text() drops: 3 for it and 7 for the text.
    EXPECT_EQ(found->bytes()->size(), 10u);
    ASSERT_TRUE(missing->isDone());
    EXPECT_EQ(missing->bytes(), nullptr);
    EXPECT_NE(missing->error().find("none.txt"), std::string::npos);
    found->Dispose();
    EXPECT_EQ(found->text(), "");
}
} // namespace
} // namespace zev
