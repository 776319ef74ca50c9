/*
 * Exercises the async pack operations against a small pack written afresh for each test. The first
 * test runs an Engine and a routine, so the open has to wait for a frame. The others create no
 * Engine, so an operation has finished by the time the starting function returns and its result
 * can be read on the next line.
 */
#include "engine/assets/pack_error.h"
#include "engine/assets/pack_operations.h"
#include "engine/assets/resource_pack.h"
#include "engine/assets/resource_pack_writer.h"
#include "engine/component.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "testing/scoped_temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace zev
{
namespace
{
class PackOperationsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(dir.empty());
        // Both assets get the short name "same" and differ in kind, so a look-up by name alone is
        // ambiguous on purpose.
        ResourcePackWriter writer("Sources/Product/Ops");
        Texture texture;
        texture.width = 8;
        ASSERT_TRUE(writer.AddAsset("Sources/Product/Ops/same.png", texture).ok());
        ASSERT_TRUE(writer.AddAsset("Sources/Product/Ops/same.txt", AssetKind::Text, {'t'}).ok());
        ASSERT_TRUE(writer.WriteFile(dir / "ops").ok());
    }
    ScopedTempDir temp{"zev-pack-ops"};
    const std::filesystem::path& dir = temp.path();
};

class Host final : public Behaviour
{
};

TEST_F(PackOperationsTest, AnOpenCompletesInTheNextFrameForTheRoutineThatAwaitsIt)
{
    Engine engine;
    Host& host = engine.CreateObject("host").AddComponent<Host>();
    std::shared_ptr<ResourcePack> opened;
    // Frame -1 stands for a routine that has not resumed yet.
    int64_t resumedFrame = -1;
    // The closure is kept in a local because the coroutine reaches its captures through it; it has
    // to live as long as the routine runs.
    auto body = [&]() -> Routine
    {
        auto op = OpenPackAsync(dir / "ops");
        co_await op;
        resumedFrame = engine.clock().frameCount();
        opened = op->result() ? op->result().value() : nullptr;
    };
    host.StartRoutine(body());
    // Starting the routine runs it no further than the co_await, so nothing is opened before the
    // first Step.
    EXPECT_EQ(opened, nullptr);
    engine.Step(Engine::DefaultStep);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(resumedFrame, 1);
    EXPECT_EQ(opened->AssetNames().size(), 2u);
}

TEST_F(PackOperationsTest, AMissingFileCompletesWithItsError)
{
    auto op = OpenPackAsync(dir / "absent"); // no Engine: done at once
    ASSERT_TRUE(op->isDone());
    ASSERT_FALSE(op->result().ok());
    EXPECT_EQ(op->result().error().code, static_cast<int32_t>(PackErrorCode::NotFound));
}

TEST_F(PackOperationsTest, LoadsByNameAndKindByNameAloneOrEverything)
{
    auto pack = ResourcePack::Open(dir / "ops").value();
    auto text = LoadAssetAsync(pack, "same", AssetKind::Text);
    ASSERT_EQ(text->assets().size(), 1u);
    EXPECT_EQ(text->assets()[0]->kind(), AssetKind::Text);
    // Text is expected although the texture was added first, so the order of adding does not
    // decide.
    auto anyKind = LoadAssetAsync(pack, "same", std::nullopt); // the first kind in AssetKind order
    ASSERT_EQ(anyKind->assets().size(), 1u);
    EXPECT_EQ(anyKind->assets()[0]->kind(), AssetKind::Text);
    auto texture = LoadAssetAsync(pack, "same", AssetKind::Texture);
    ASSERT_EQ(texture->assets().size(), 1u);
    auto missing = LoadAssetAsync(pack, "other", std::nullopt);
    EXPECT_TRUE(missing->assets().empty());
    EXPECT_FALSE(missing->error().empty());
    EXPECT_EQ(LoadAllAssetsAsync(pack)->assets().size(), 2u);
}
} // namespace
} // namespace zev
