/*
 * Tests two tables loaded from files: the skill buff tips and the warrior cache. The fixture hands
 * the file helper its bytes, so a test decides what a load finds: no file, a damaged one, or a
 * dictionary it serialized and enciphered itself. The last test reads the sample data file instead
 * and checks the flags of one general and one gate.
 */
#include "battle/units/skill_buff_tips.h"
#include "battle/units/warrior_data_cache.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "gamedata/tables/table_testing.h"
#include "protocol/codec.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace zev
{
namespace
{
class BattleTablesTest : public testing::TablesTest
{
protected:
    /// "allWarrior" as the given bytes; none makes it missing.
    void ServeAllWarrior(std::optional<std::vector<uint8_t>> bytes)
    {
        // The lambda holds its own copy of the bytes because it is called later, when the cache is
        // generated.
        MyPBFileHelper::SetAssetSource([bytes](std::string_view name) -> std::optional<std::vector<uint8_t>>
                                       { return name == "allWarrior" ? bytes : std::nullopt; });
    }

    Engine engine;
};

TEST_F(BattleTablesTest, BuffTipsAreReadFromTheirTableOnFirstUse)
{
    testing::ColumnDef keys{"key", {}};
    testing::ColumnDef tips{"tip", {}};
    for (int i = 0; i <= 51; ++i)
    {
        keys.cells.push_back(std::to_string(i));
        // Row 7 has an empty cell, so an existing key without text is tested apart from the keys
        // outside the table, 52 and -1.
        tips.cells.push_back(i == 7 ? "" : "tip" + std::to_string(i));
    }
    UseTables({{"skill_buff_res", {keys, tips}}});
    EXPECT_EQ(SkillBuffTips::tip(0).str(), "tip0");
    EXPECT_EQ(SkillBuffTips::tip(51).str(), "tip51");
    EXPECT_TRUE(SkillBuffTips::tip(7).IsNullOrEmpty());
    EXPECT_TRUE(SkillBuffTips::tip(52).IsNull());
    EXPECT_TRUE(SkillBuffTips::tip(-1).IsNull());
}

TEST_F(BattleTablesTest, TheWarriorCacheKeepsTheFirstEntryOfAName)
{
    WarriorDataDict dict;
    for (const char* name : {"guanyu", "zhangfei", "guanyu"})
        dict.wdData.Add(WarriorData::CreateDefaultMelee(Text(name), Text("s"), Text("w")));
    // Marks the second guanyu: the two entries now differ in mass, and finding 70 rather than 99
    // shows that the first was kept.
    dict.wdData[2]->mass = 99;
    ServeAllWarrior(MyPBFileHelper::Encipher(Serialize(dict)));
    const WarriorDataCache cache = GenWarriorDataCache();
    ASSERT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.at("guanyu")->mass, 70.0f);
}

TEST_F(BattleTablesTest, AMissingOrBrokenWarriorFileGivesAnEmptyCache)
{
    WarriorDataDict dict;
    dict.wdData.Add(WarriorData::CreateDefaultRange(Text("huangzhong"), Text("s"), Text("w")));
    std::vector<uint8_t> record = Serialize(dict);
    // Half a record still deciphers but breaks off before its end, so the failure has to come from
    // parsing.
    record.resize(record.size() / 2);
    const std::optional<std::vector<uint8_t>> inputs[] = {
        std::nullopt,
        MyPBFileHelper::Encipher(record),
        MyPBFileHelper::Encipher(std::vector<uint8_t>{0x0a, 0x05, 0x08}),
        std::vector<uint8_t>{1, 2, 3},
    };
    for (const auto& input : inputs)
    {
        ServeAllWarrior(input);
        // A new capture for each input, so an error logged for an earlier one can't satisfy this
        // check.
        LogCapture log;
        EXPECT_TRUE(GenWarriorDataCache().empty());
        EXPECT_TRUE(log.Contains(LogType::Error, "从allWarrior读取Pb失败"));
    }
}
} // namespace
} // namespace zev

namespace zev
{
namespace
{
TEST_F(BattleTablesTest, TheWarriorCacheLoadsTheFileTheBuildWritesFromRes)
{
    ServeAllWarrior(Fs::ReadAllBytes(std::filesystem::path(ZEV_SAMPLE_DATA_DIR) / "allWarrior"));
    const WarriorDataCache cache = GenWarriorDataCache();
    ASSERT_TRUE(cache.contains("wujiang_guanyu"));
    EXPECT_TRUE(WarriorData::IsWujiang(cache.at("wujiang_guanyu")->flag));
    ASSERT_TRUE(cache.contains("gate_wood"));
    EXPECT_TRUE(WarriorData::IsDoor(cache.at("gate_wood")->flag));
}
} // namespace
} // namespace zev
