/*
 * Checks the shipped sample tables against what the client's readers ask of them. Each test binds
 * the sample root first and then reads through ResTableContainer, so a missing table, key or
 * translation shows up here by name. The tests cover the full reader list, the campaign keys, the
 * links between the generals' tables and the texts in two languages.
 */
#include "gamedata/tables/localization_helper.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "gamedata/tables/table_readers.h"
#include "gamedata/tables/table_testing.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

namespace zev
{
namespace
{
class TableReadersTest : public testing::TablesTest
{
};

// Serves as the CellsOf callback of TableReaders::All: a missing table or column gives an empty
// list, as that callback's contract asks. It reads whatever root is bound at the time, so
// UseSampleRoot has to run first.
std::vector<std::string> LoadedCells(std::string_view table, std::string_view column)
{
    std::vector<std::string> cells;
    if (const auto t = ResTableContainer::GetTable(Text(std::string(table))))
        if (const List<Text> col = t->GetCol(Text(std::string(column))); !col.IsNull())
            for (const Text& cell : col)
                cells.push_back(cell.str());
    return cells;
}

TEST_F(TableReadersTest, TheShippedRootHoldsEveryTableAReaderAsksForWithRows)
{
    UseSampleRoot();
    const auto& root = ResTableContainer::resRoot();
    ASSERT_TRUE(root);
    // Names come from the root itself, so a table that was never shipped can be told apart from
    // one that fails to load.
    std::set<std::string> shipped;
    for (const Text& name : root->fileNames)
        shipped.insert(name.str());

    const std::vector<TableRead> all = TableReaders::All(LoadedCells);
    std::set<std::string> names;
    for (const TableRead& read : all)
    {
        SCOPED_TRACE(read.table);
        EXPECT_TRUE(names.insert(read.table).second) << "listed twice";
        // Fatal, because the table is dereferenced below; the message names the readers that would
        // be left without it.
        ASSERT_TRUE(shipped.contains(read.table)) << "read by " << read.readers;
        const auto table = ResTableContainer::GetTable(Text(read.table));
        ASSERT_TRUE(table);
        // Calling front() on an empty vector would be undefined, so this guards the next check.
        ASSERT_FALSE(read.columns.empty());
        // The first column is the row key by the rule of TableRead, so an empty one means the
        // table has no usable rows.
        EXPECT_FALSE(table->GetCol(Text(read.columns.front())).IsNullOrEmpty()) << "no rows under its key column";
    }
    // The built names are expanded from the shipped rows: every job has its state table, every guide its steps.
    for (const std::string& job : LoadedCells("job", "jobName"))
        EXPECT_TRUE(names.contains(job + "_state")) << job;
    for (const std::string& guide : LoadedCells("guide", "index"))
        EXPECT_TRUE(names.contains("guide_" + guide)) << guide;
}

TEST_F(TableReadersTest, TheCampaignTablesAreKeyedAsTheirReadersAsk)
{
    UseSampleRoot();
    // Two chapters of ten stages, keyed "PVE_" + chapter and "PVE_" + chapter + "_" + stage (two digits each).
    const auto chapters = ResTableContainer::GetTable(Text("pve_daguan"));
    const auto stages = ResTableContainer::GetTable(Text("pve_xiaoguan"));
    ASSERT_TRUE(chapters && stages);
    for (int c = 1; c <= 2; ++c)
    {
        const std::string chapter = std::string("PVE_0") + std::to_string(c);
        EXPECT_TRUE(chapters->HasKey(Text(chapter))) << chapter;
        for (int s = 1; s <= 10; ++s)
        {
            // Pads the stage to two digits by hand: 3 gives "PVE_01_03" and 10 gives "PVE_01_10".
            const std::string stage = chapter + (s < 10 ? "_0" : "_") + std::to_string(s);
            SCOPED_TRACE(stage);
            // The ID cell holds the bare stage number without padding, so row "PVE_01_03" must
            // read "3".
            EXPECT_EQ(stages->Get(Text(stage), Text("ID")), Text(std::to_string(s)));
            EXPECT_FALSE(stages->Get(Text(stage), Text("title")).IsNullOrEmpty());
        }
    }
    // The loop proves that the 20 expected rows exist; the count proves that there are no others.
    EXPECT_EQ(stages->GetCol(Text("xiaoguanID")).Count(), 20u);
}

// Starts from the generals in the skill list and follows each one's references into the actor,
// job, model and skill tables, so a dangling key in any of them is reported with the general's
// name.
TEST_F(TableReadersTest, EverySampleGeneralHasItsRowsAcrossTheTables)
{
    UseSampleRoot();
    const auto actor = ResTableContainer::GetTable(Text("actor"));
    const auto skills = ResTableContainer::GetTable(Text("wujiangskill"));
    const auto skill = ResTableContainer::GetTable(Text("skill"));
    const auto models = ResTableContainer::GetTable(Text("actor_mod"));
    const auto jobs = ResTableContainer::GetTable(Text("job"));
    ASSERT_TRUE(actor && skills && skill && models && jobs);
    int generals = 0;
    for (const Text& name : skills->GetCol(Text("wujiang")))
    {
        SCOPED_TRACE(name.str());
        ++generals;
        ASSERT_TRUE(actor->HasKey(name));
        EXPECT_FALSE(actor->Get(name, Text("headFullName")).IsNullOrEmpty());
        EXPECT_FALSE(actor->Get(name, Text("title")).IsNullOrEmpty());
        const Text job = actor->Get(name, Text("job"));
        EXPECT_TRUE(jobs->HasKey(job)) << job.str();
        EXPECT_TRUE(models->HasKey(ResTableFullNameWrapper::GetModFullName(name))) << "no model row";
        // Each of these cells is itself a row key of the skill table, so an empty or mistyped cell
        // fails as well.
        for (const char* column : {"activeskill", "autoskill1", "autoskill2", "autoskill3"})
            EXPECT_TRUE(skill->HasKey(skills->Get(name, Text(column)))) << column;
    }
    // Keeps the test from passing on an empty or shortened list, where the loop would check little
    // or nothing.
    EXPECT_GE(generals, 30);
}

// The cast matters where char is signed: such bytes would be negative and never match.
// Continuation bytes stop at 0xBF, so they cannot match, and typographic dashes and quotes, which
// start with 0xE2, do not count as CJK.
bool HasCjk(const std::string& text)
{
    // Every CJK ideograph and full-width punctuation mark starts with a lead byte from 0xE3 to 0xEF.
    for (const char c : text)
        if (const auto byte = static_cast<unsigned char>(c); byte >= 0xE3 && byte <= 0xEF)
            return true;
    return false;
}

TEST_F(TableReadersTest, TheSampleGeneralsTextsReadInEachLanguageAndTheEnglishNamesTheirPinyin)
{
    UseSampleRoot();
    const auto actor = ResTableContainer::GetTable(Text("actor"));
    ASSERT_TRUE(actor);
    const std::map<std::string, std::string> known = {
        {"wujiang_guanyu", "Guan Yu"}, {"wujiang_zhaoyun", "Zhao Yun"}, {"wujiang_zhugeliang", "Zhuge Liang"},
        {"wujiang_lvbu", "Lu Bu"},     {"wujiang_diaochan", "Diao Chan"}, {"wujiang_dummy", "Training Dummy"}};
    std::map<std::string, std::string> english;
    int rows = 0;
    for (const Text& name : actor->GetCol(Text("actorName")))
    {
        // The table may hold actors of other kinds; only keys with this prefix are checked and
        // counted.
        if (!name.str().starts_with("wujiang_"))
            continue;
        SCOPED_TRACE(name.str());
        ++rows;
        for (const char* column : {"title", "desp", "Zi", "Biography", "orientation", "biographies"})
        {
            SCOPED_TRACE(column);
            // The same cell is read twice, since its text depends on the language set just before
            // the read. The loop ends in English; TearDown sets zh-hans again.
            LocalizationHelper::resetLanguage(Text("zh-hans"));
            const std::string zh = actor->Get(name, Text(column)).str();
            LocalizationHelper::resetLanguage(Text("en"));
            const std::string en = actor->Get(name, Text(column)).str();
            // A text may be absent in both languages, but not in one: an empty English text fails
            // the emptiness check, and an empty Chinese one fails HasCjk.
            if (zh.empty() && en.empty())
                continue;
            // A result with this prefix is taken as a key that found no translation.
            EXPECT_FALSE(zh.starts_with("local_")) << zh;
            EXPECT_FALSE(en.starts_with("local_")) << en;
            EXPECT_FALSE(en.empty());
            EXPECT_TRUE(HasCjk(zh)) << zh;
            EXPECT_FALSE(HasCjk(en)) << en;
            if (std::string(column) == "title")
                english[name.str()] = en;
        }
    }
    EXPECT_GE(rows, 30);
    // Indexing the map with a general that was not found yields an empty string, so a missing row
    // fails the comparison too.
    for (const auto& [name, title] : known)
        EXPECT_EQ(english[name], title) << name;
}
} // namespace
} // namespace zev
