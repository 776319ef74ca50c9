/*
 * Tests the table readers, the root builder and the two reports, partly on literal texts and
 * partly on real files. The file tests read res/tables by a relative path, so they depend on the
 * working directory. Two of them make a scratch folder under the system's temporary folder, with
 * the process id in its name so that runs at the same time do not share it, and remove it at the
 * end.
 */
#include "engine/platform/fs.h"
#include "protocol/codec.h"
#include "table_builder.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace zev
{
namespace
{
using Rows = std::vector<std::vector<std::string>>;

// The input mixes CRLF and LF endings. The blank line leaves no row, the comma before a line end
// gives a last empty cell, and \"3,,\" gives three cells. The comma and the line break inside
// quotes stay in their cells.
TEST(TableBuilderTest, ReadsCsvCellsWithQuotesLineBreaksAndCrlf)
{
    const auto table = ReadCsvTable("t", "\xEF\xBB\xBFkey,desc,x\r\n"
                                         "1,\"a, b\",7\r\n"
                                         "\r\n"
                                         "2,\"two\nlines \"\"quoted\"\"\",\r\n"
                                         "3,,\n");
    ASSERT_TRUE(table) << table.error().message;
    EXPECT_EQ(table->columns, (std::vector<std::string>{"key", "desc", "x"}));
    EXPECT_EQ(table->rows, (Rows{{"1", "a, b", "7"}, {"2", "two\nlines \"quoted\"", ""}, {"3", "", ""}}));
}

TEST(TableBuilderTest, RefusesMalformedSourcesSayingWhere)
{
    struct Case
    {
        std::string_view text;
        std::string_view error;
    };
    const Case cases[] = {
        {"", "no header line"},
        {"a,b\n1\n", "row 1 has 1 cells"},
        {"a,a\n1,2\n", "the column a appears twice"},
        {"a,\n1,2\n", "column 2 has no name"},
        {"a\n\"open\n", "t.csv:2: a quoted cell is never closed"},
        {"a\nx\"y\n", "t.csv:2: a quote inside an unquoted cell"},
        {"a\n\"x\ny\"\nz\"w\n", "t.csv:4: a quote inside an unquoted cell"}, // lines counted inside a quoted cell
        {"a\n1\n\"two\nthree\n", "t.csv:3: a quoted cell is never closed"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        const auto table = ReadCsvTable("t", c.text, "t.csv");
        ASSERT_FALSE(table);
        EXPECT_NE(table.error().message.find(c.error), std::string::npos) << table.error().message;
    }
}

TEST(TableBuilderTest, ReadsJsonTablesAndRefusesOtherCellKinds)
{
    const auto table = ReadJsonTable("t", R"({"columns": ["k", "v"], "rows": [["a", 3], ["b", null]]})");
    ASSERT_TRUE(table) << table.error().message;
    EXPECT_EQ(table->rows, (Rows{{"a", "3"}, {"b", ""}}));

    // A fraction, a missing \"rows\" array and broken JSON: one refusal from the cell loop, one
    // from the check of the two arrays, one from the parser.
    EXPECT_FALSE(ReadJsonTable("t", R"({"columns": ["k"], "rows": [[1.5]]})"));
    EXPECT_FALSE(ReadJsonTable("t", R"({"columns": ["k"]})"));
    EXPECT_FALSE(ReadJsonTable("t", "[1, 2"));
}

TEST(TableBuilderTest, TheRootHoldsEveryTableColumnByColumnAndReadsBack)
{
    // Given as b before a, to show that BuildRoot keeps the caller's order and does not sort.
    const std::vector<TableSource> tables = {
        {"b", {"id", "name"}, {{"1", "甲"}, {"2", ""}}},
        {"a", {"key"}, {}},
    };
    const auto root = BuildRoot(tables);
    ASSERT_TRUE(root) << root.error().message;
    // Goes through the enciphered bytes and back, so a mismatch between EncodeRoot and ReadRoot
    // would fail here too.
    const auto read = ResTableContainer::ReadRoot(EncodeRoot(**root), true);
    ASSERT_TRUE(read) << read.error().message;
    const auto& back = **read;
    ASSERT_EQ(back.fileNames.Count(), 2u);
    EXPECT_EQ(back.fileNames[0], "b");
    EXPECT_EQ(back.fileNames[1], "a");
    const auto& columns = *back.files[0]->items;
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_EQ(columns[1]->key, "name");
    EXPECT_EQ(*columns[1]->value, (std::vector<Text>{Text("甲"), Text("")}));
    // A table without rows keeps its column, with no values in it.
    EXPECT_EQ(back.files[1]->items[0]->value.Count(), 0u);

    // Two tables of one name are refused even though each has a valid shape.
    EXPECT_FALSE(BuildRoot({{"a", {"k"}, {}}, {"a", {"k"}, {}}}));
}

TEST(TableBuilderTest, ReportsEachRepeatedRowKeyOnce)
{
    // The key a comes three times and is reported once; b comes once and is not. The empty key
    // counts like any other, and the result follows the order in which the repeats turn up.
    const TableSource table{"t", {"id", "v"}, {{"a", "1"}, {"b", "2"}, {"a", "3"}, {"a", "4"}, {"", ""}, {"", ""}}};
    EXPECT_EQ(RepeatedRowKeys(table), (std::vector<std::string>{"a", ""}));
}

TEST(TableBuilderTest, TheBuildMadeTheSampleRootFromResTables)
{
    const auto bytes = Fs::ReadAllBytes(ZEV_SAMPLE_TABLE_ROOT);
    ASSERT_TRUE(bytes);
    const auto sources = ReadTableFolder("res/tables");
    ASSERT_TRUE(sources) << sources.error().message;
    const auto read = ResTableContainer::ReadRoot(*bytes, true);
    ASSERT_TRUE(read) << read.error().message;
    ASSERT_EQ((*read)->fileNames.Count(), sources->size());
    // Compares names by position, which works because ReadTableFolder sorts its files. The cells
    // are not compared.
    for (std::size_t i = 0; i < sources->size(); ++i)
        EXPECT_EQ((*read)->fileNames[i], Text((*sources)[i].name));
}
TEST(TableBuilderTest, TheShippedTablesGiveTheirReadersEverything)
{
    const auto sources = ReadTableFolder("res/tables");
    ASSERT_TRUE(sources) << sources.error().message;
    // Compared with an empty list rather than tested for emptiness, so a failure prints the
    // missing entries.
    EXPECT_EQ(MissingForReaders(*sources), std::vector<std::string>{});
}

TEST(TableBuilderTest, AMissingTableColumnOrRowIsNamedWithItsFileAndReader)
{
    // The shipped tables with one column cut from actor.csv, the hudInfo table gone and the dialog rows emptied.
    const auto folder = std::filesystem::temp_directory_path() / ("zev-tables-" + std::to_string(::getpid()));
    // A failed assertion returns before the cleanup at the end, so a folder from an earlier run
    // with the same process id may still be there.
    std::filesystem::remove_all(folder);
    std::filesystem::copy("res/tables", folder);
    std::filesystem::remove(folder / "hudInfo.csv");
    // Just the header line: the columns are present and the row check alone should speak up.
    ASSERT_TRUE(Fs::WriteAllText(folder / "dialog.csv", "id,wujiang,content,dubbing\n"));
    auto actor = ReadTableFolder("res/tables");
    ASSERT_TRUE(actor);
    std::string text;
    // Writes actor.csv again without its \"job\" column. Index 0 stands for the header and r for
    // data row r - 1, hence the <= in the loop.
    for (const auto& table : *actor)
        if (table.name == "actor")
            for (std::size_t r = 0; r <= table.rows.size(); ++r)
            {
                const auto& cells = r == 0 ? table.columns : table.rows[r - 1];
                std::string line;
                // The column is chosen by its header name, not by the cell's content. Cells are
                // put in quotes so that a comma or line break inside one does not split it.
                for (std::size_t c = 0; c < cells.size(); ++c)
                    if (table.columns[c] != "job")
                        line += (line.empty() ? "" : ",") + std::string("\"") + cells[c] + "\"";
                text += line + "\n";
            }
    ASSERT_TRUE(Fs::WriteAllText(folder / "actor.csv", text));

    const auto sources = ReadTableFolder(folder);
    ASSERT_TRUE(sources) << sources.error().message;
    const std::vector<std::string> missing = MissingForReaders(*sources);
    const auto said = [&](const std::string& part)
    {
        return std::any_of(missing.begin(), missing.end(),
                           [&](const auto& m) { return m.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(said((folder / "actor.csv").string() + ": no column \"job\", which the generals' windows"));
    EXPECT_TRUE(said("no table hudInfo (hudInfo.csv or .json), which the battle HUD's combat texts read"));
    EXPECT_TRUE(said((folder / "dialog.csv").string() + ": no rows"));
    // One message for each of the three changes; a fourth would mean that a change had a side
    // effect or that the shipped tables have a gap.
    EXPECT_EQ(missing.size(), 3u) << missing.front();
    // The same sources still build: the check is the builder's refusal, not a fault of the root.
    EXPECT_TRUE(BuildRoot(*sources));
    std::filesystem::remove_all(folder);
}

TEST(TableBuilderTest, AFolderGivesItsSourcesInNameOrderLeavingOutLinksFoldersAndOtherFiles)
{
    const auto folder = std::filesystem::temp_directory_path() / ("zev-table-folder-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    // Makes the scratch folder as well as a subfolder whose name looks like a source.
    std::filesystem::create_directories(folder / "d.csv");
    ASSERT_TRUE(Fs::WriteAllText(folder / "b.csv", "\xEF\xBB\xBFk,v\n2,\"x\"\n"));
    ASSERT_TRUE(Fs::WriteAllText(folder / "a.json", R"({"columns": ["k"], "rows": [["1"]]})"));
    ASSERT_TRUE(Fs::WriteAllText(folder / "notes.txt", "not a table"));
    // The link points to a valid table, so following it would add a table c to the result.
    std::filesystem::create_symlink(folder / "b.csv", folder / "c.csv");
    const auto sources = ReadTableFolder(folder);
    ASSERT_TRUE(sources) << sources.error().message;
    std::vector<std::string> names;
    for (const auto& table : *sources)
        names.push_back(table.name);
    // a.json comes before b.csv although b.csv was written first. The link c.csv, the folder d.csv
    // and notes.txt give no table and no error.
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ((*sources)[1].columns, (std::vector<std::string>{"k", "v"})); // the byte order mark dropped
    EXPECT_EQ((*sources)[1].rows, (Rows{{"2", "x"}}));
    EXPECT_EQ((*sources)[1].file, (folder / "b.csv").string());
    std::filesystem::remove_all(folder);
}
} // namespace
} // namespace zev
