/*
 * Runs WriteDataFolder on small JSON sources in a temporary folder and checks the results by
 * reading the written files back through MyPBFileHelper instead of comparing raw bytes. The
 * fixture puts sources under "src", the tests name "out" as the output, and the helper's asset
 * source is pointed at one written file before a read. That asset source is static state shared by
 * the tests, so the fixture clears it after each one. The last test makes no writer call and reads
 * a table from the sample data folder.
 */
#include "data_writer.h"
#include "engine/platform/fs.h"
#include "gamedata/tables/my_pb_file_helper.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/battle_units.h"
#include "testing/scoped_temp_dir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace zev
{
namespace
{
class DataWriterTest : public ::testing::Test
{
protected:
    // The asset source outlives the fixture object; left in place, it would go on serving this
    // test's bytes to whatever test reads next.
    void TearDown() override { MyPBFileHelper::SetAssetSource({}); }

    // The stream is a temporary that closes at the end of its statement, so the source is complete
    // on disk before WriteDataFolder opens it.
    void Source(const std::string& name, const std::string& text)
    {
        std::ofstream(dir.path() / "src" / name, std::ios::binary) << text;
    }
    /// The written file read back as the client reads it.
    Ref<WarriorDataDict> ReadBack(const std::filesystem::path& file)
    {
        // Captured by copy below, so the function stays valid after this local is gone. It ignores
        // the asked name and hands out this one file.
        const auto bytes = Fs::ReadAllBytes(file);
        MyPBFileHelper::SetAssetSource([bytes](std::string_view) -> std::optional<std::vector<uint8_t>>
                                       { return bytes; });
        return MyPBFileHelper::ReadPb<WarriorDataDict>("allWarrior", true);
    }

    // gtest builds a new fixture object for each test, so each one gets its own folder and no
    // source or output carries over.
    ScopedTempDir dir{"zev-datawriter"};
    // Makes "src" alone; "out" is left for WriteDataFolder to create.
    void SetUp() override { std::filesystem::create_directories(dir.path() / "src"); }
};

TEST_F(DataWriterTest, WritesTheWarriorTableAsTheClientReadsIt)
{
    // The life value lies above the 32-bit range, so it would come back changed if a step on the
    // way held it in 32 bits. Both entries carry the name "a", which checks that duplicates stay
    // two records.
    Source("allWarrior.json", R"({"wdData":[{"warriorName":"a","flag":129,"data":{"life":10000000000},
        "skill":[{"name":"s","flyInfo":[0.2,10]}]},{"warriorName":"a","mass":5}]})");
    auto written = WriteDataFolder(dir.path() / "src", dir.path() / "out");
    // An ASSERT, because the next line dereferences the result, which holds names only on success.
    ASSERT_TRUE(written.ok()) << written.error().message;
    EXPECT_EQ(*written, std::vector<std::string>{"allWarrior"});
    auto dict = ReadBack(dir.path() / "out" / "allWarrior");
    ASSERT_NE(dict, nullptr);
    ASSERT_EQ(dict->wdData.Count(), 2u);
    EXPECT_EQ(dict->wdData[0]->flag, 129);
    EXPECT_EQ(dict->wdData[0]->data->life, 10000000000);
    EXPECT_EQ(dict->wdData[0]->mainSkillId, -1); // left out: the constructor's value
    EXPECT_FLOAT_EQ(dict->wdData[0]->skill[0]->AvgFlySpeed(), 10.0f);
    EXPECT_EQ(dict->wdData[1]->mass, 5.0f);
}

TEST_F(DataWriterTest, RefusesWhatTheRecordDoesNotHoldNamingFileAndField)
{
    // One source file and a part of the message its refusal must contain.
    struct Case
    {
        const char* file;
        const char* text;
        const char* error;
    };
    // The cases cover an unknown member, a fraction in an integer field, cut-off JSON, and names
    // outside the known set: "specX" has no digits, "level_Big" has an upper-case letter and
    // "showskill" differs from "showSkill" in case alone.
    const Case cases[] = {
        {"allWarrior.json", R"({"wdData":[{"data":{"lifee":1}}]})",
         "allWarrior.json.wdData[0].data.lifee: no such field in FightData"},
        {"allWarrior.json", R"({"wdData":[{"flag":1.5}]})", "allWarrior.json.wdData[0].flag: not an integer"},
        {"allWarrior.json", R"({"wdData":)", "allWarrior.json: not valid JSON"},
        {"specX.json", R"({})", "specX.json: not a data file the client reads"},
        {"level_Big.json", R"({})", "level_Big.json: not a data file the client reads"},
        {"showskill.json", R"({})", "showskill.json: not a data file the client reads"},
        {"spec9.json", R"({"firstLevelInfo":{"mode":"one"}})", "spec9.json.firstLevelInfo.mode: not an integer"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file);
        // The first failure ends a run, so a source left over from the previous case could be
        // reported in place of this one.
        std::filesystem::remove_all(dir.path() / "src");
        std::filesystem::create_directories(dir.path() / "src");
        Source(c.file, c.text);
        auto written = WriteDataFolder(dir.path() / "src", dir.path() / "out");
        ASSERT_FALSE(written.ok());
        EXPECT_NE(written.error().message.find(c.error), std::string::npos) << written.error().message;
    }
}

TEST_F(DataWriterTest, WritesLevelFilesByNameAsTheLevelReadsThem)
{
    // The sources are written with spec3 first, while the expected names start with level_2_5: the
    // result follows name order, not the order of creation.
    Source("spec3.json", R"({"firstLevelInfo":{"map":{"name":"plain"},"mode":1,"specId":3,"randomSeed":-7}})");
    Source("level_2_5.json", R"({"firstLevelInfo":{"mode":10},"playerCandi":[{"warriorName":"guanyu"}]})");
    auto written = WriteDataFolder(dir.path() / "src", dir.path() / "out");
    ASSERT_TRUE(written.ok()) << written.error().message;
    EXPECT_EQ(*written, (std::vector<std::string>{"level_2_5", "spec3"}));
    for (const char* name : {"spec3", "level_2_5"})
    {
        const auto bytes = Fs::ReadAllBytes(dir.path() / "out" / name);
        // The asset source returns one fixed file whatever name is asked, so it has to be set
        // again for each file of the loop.
        MyPBFileHelper::SetAssetSource([bytes](std::string_view) -> std::optional<std::vector<uint8_t>>
                                       { return bytes; });
        const Ref<PBLevelInfo> file = MyPBFileHelper::ReadPb<PBLevelInfo>(name, true);
        ASSERT_NE(file, nullptr) << name;
        // Compared as a std::string, since == on two const char* would compare addresses.
        if (std::string(name) == "spec3")
        {
            EXPECT_EQ(file->firstLevelInfo->map->name.str(), "plain");
            EXPECT_EQ(file->firstLevelInfo->randomSeed, -7);
        }
        else
            EXPECT_EQ(file->playerCandi[0]->warriorName.str(), "guanyu");
    }
}

// "showSkill" fits neither the "spec" nor the "level_" name pattern, so this checks that it is
// accepted as a name of its own and still written as a PBLevelInfo.
TEST_F(DataWriterTest, WritesTheSkillPreviewsStageAsALevelFile)
{
    Source("showSkill.json", R"({"firstLevelInfo":{"map":{"name":"arena"},"mode":4}})");
    auto written = WriteDataFolder(dir.path() / "src", dir.path() / "out");
    ASSERT_TRUE(written.ok()) << written.error().message;
    EXPECT_EQ(*written, std::vector<std::string>{"showSkill"});
    const auto bytes = Fs::ReadAllBytes(dir.path() / "out" / "showSkill");
    MyPBFileHelper::SetAssetSource([bytes](std::string_view) -> std::optional<std::vector<uint8_t>> { return bytes; });
    const Ref<PBLevelInfo> file = MyPBFileHelper::ReadPb<PBLevelInfo>("showSkill", true);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->firstLevelInfo->mode, 4);
}

TEST_F(DataWriterTest, TheSampleTableTheBuildWroteReadsBack)
{
    // ZEV_SAMPLE_DATA_DIR is a macro set outside this code; the table must already be in that
    // folder when the test runs.
    auto dict = ReadBack(std::filesystem::path(ZEV_SAMPLE_DATA_DIR) / "allWarrior");
    ASSERT_NE(dict, nullptr);
    // Checked before the entry is indexed; a lower bound lets the sample table grow without
    // breaking the test.
    ASSERT_GE(dict->wdData.Count(), 1u);
    EXPECT_EQ(dict->wdData[0]->warriorName.str(), "wujiang_guanyu");
    EXPECT_EQ(dict->wdData[0]->skill[0]->paramBoxData->param.Count(), 3u);
}
} // namespace
} // namespace zev
