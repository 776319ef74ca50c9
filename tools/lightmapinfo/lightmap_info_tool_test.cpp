/*
 * Runs RecordLightmapInfo on small scenes in a temporary resource folder and reads the written
 * file back through MyPBFileHelper. One test follows two scenes into the same file, the other
 * walks through the refusals and ends with a corrupt file that has to stay untouched.
 */
#include "engine/platform/fs.h"
#include "gamedata/tables/my_pb_file_helper.h"
#include "lightmap_info_tool.h"
#include "resources/lightmap_info.h"
#include "testing/scoped_temp_dir.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
// The ground has a slot and the roof's renderer has none, which covers both a recorded index and
// the default. The house has no renderer, so it appears only as part of the roof's path.
constexpr const char* SceneX = R"({"name":"scene_X","children":[
    {"name":"ground","components":[{"type":"Renderer","lightmapIndex":2,"lightmapScaleOffset":[0.5,0.5,0.25,0]}]},
    {"name":"house","children":[{"name":"roof","components":[{"type":"Renderer"}]}]}]})";
constexpr const char* SceneY = R"({"name":"scene_Y","components":[{"type":"Renderer","lightmapIndex":0}]})";

class LightmapInfoToolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Fs::CreateDirs(dir.path() / "scenes"));
        ASSERT_TRUE(Fs::WriteAllText(dir.path() / "scenes/scene_X.json", SceneX));
        ASSERT_TRUE(Fs::WriteAllText(dir.path() / "scenes/scene_Y.json", SceneY));
    }

    // Returns null both when the file is missing and when it does not parse, so callers have to
    // check before they search it.
    Ref<LightmapInfos> Written()
    {
        const auto bytes = Fs::ReadAllBytes(dir.path() / DefaultLightmapInfoPath);
        if (!bytes)
            return nullptr;
        auto infos = MyPBFileHelper::DoRead<LightmapInfos>(*bytes);
        return infos ? infos.value() : nullptr;
    }

    ScopedTempDir dir{"zev-lightmapinfo"};
};

TEST_F(LightmapInfoToolTest, RecordsEachSceneUnderItsNameAndKeepsTheOthers)
{
    ASSERT_TRUE(RecordLightmapInfo(dir.path(), "scenes/scene_X.json").ok());
    ASSERT_TRUE(RecordLightmapInfo(dir.path(), "scenes/scene_Y.json").ok());
    const auto infos = Written();
    ASSERT_NE(infos, nullptr);
    const auto x = infos->Find("scene_X");
    ASSERT_EQ(x.Count(), 2u);
    EXPECT_EQ(x[0]->nameFromRoot, "ground");
    EXPECT_EQ(x[0]->index, 2);
    EXPECT_EQ(x[0]->scaleOffsetZ, 0.25f);
    EXPECT_EQ(x[1]->nameFromRoot, "house/roof");
    // No index was given in the template, and -1 stands for that.
    EXPECT_EQ(x[1]->index, -1);
    const auto y = infos->Find("scene_Y");
    ASSERT_EQ(y.Count(), 1u);
    EXPECT_EQ(y[0]->nameFromRoot, "scene_Y"); // a renderer on the root is named by the root
}

TEST_F(LightmapInfoToolTest, RefusesPathsOutsideTheFolderBadScenesAndACorruptFile)
{
    EXPECT_FALSE(RecordLightmapInfo(dir.path(), "../scene_X.json").ok());
    EXPECT_FALSE(RecordLightmapInfo(dir.path(), "scenes/scene_X.json", "/tmp/lmInfo.bytes").ok());
    EXPECT_FALSE(RecordLightmapInfo(dir.path(), "scenes/missing.json").ok());
    ASSERT_TRUE(Fs::WriteAllText(dir.path() / "scenes/bad.json", "{\"name\": 3}"));
    EXPECT_FALSE(RecordLightmapInfo(dir.path(), "scenes/bad.json").ok());
    // No call above got far enough to create this folder, so the test makes it before planting the
    // corrupt file.
    ASSERT_TRUE(Fs::CreateDirs((dir.path() / DefaultLightmapInfoPath).parent_path()));
    ASSERT_TRUE(Fs::WriteAllText(dir.path() / DefaultLightmapInfoPath, "\xff\xff"));
    EXPECT_FALSE(RecordLightmapInfo(dir.path(), "scenes/scene_X.json").ok());
    EXPECT_EQ(Fs::ReadAllText(dir.path() / DefaultLightmapInfoPath), std::optional<std::string>("\xff\xff"));
}
} // namespace
} // namespace zev
