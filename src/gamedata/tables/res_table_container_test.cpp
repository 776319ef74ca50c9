/*
 * Loads small made-up tables, and the sample root, through the class-wide container and checks
 * what the tables answer and what gets logged. A root reaches the container through a bound
 * loader, an asset source or the fixture's helpers; a table is then fetched by name and asked for
 * columns, rows and single cells. The loaded tables, the kept root and the current language are
 * shared static state, so a case that needs a fresh load calls UnloadAll first, and a LogCapture
 * has to stand before the step whose messages it checks. The later cases compare a root parsed
 * whole with one whose tables are read from the record's bytes.
 */
#include "engine/base/log.h"
#include "engine/engine.h"
#include "gamedata/tables/localization_helper.h"
#include "gamedata/tables/my_pb_file_helper.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_testing.h"
#include "protocol/codec.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace zev
{
namespace
{
using testing::TablesTest;

// Builds the expected side of a comparison. A literal "" makes an empty cell; a null cell can't be
// written this way and needs Text().
std::vector<Text> Texts(std::initializer_list<const char*> items)
{
    std::vector<Text> out;
    for (const char* s : items)
        out.emplace_back(s);
    return out;
}

// Turns a List into a vector so that EXPECT_EQ compares cells by order and content. AnswersOf also
// passes it the null lists that a table gives for an unknown row key.
std::vector<Text> Items(const List<Text>& list)
{
    return list.ToVector();
}

// Adds nothing to TablesTest; it only gives these cases a suite name of their own.
class ResTableContainerTest : public TablesTest
{
};

// One repeated key costs the whole row index, not just the repeated rows: "b" occurs once, yet it
// is answered as missing too. Column queries don't go through the index and still give all three
// cells, the repeated "a" included.
TEST_F(ResTableContainerTest, ADuplicatedRowKeyLeavesNoRowIndexButColumnsWorkAndIsLoggedOnce)
{
    // Stands before the load because the repeated key is reported while the index is built, not by
    // the queries below.
    LogCapture log;
    UseTables({{"dup", {{"id", {"a", "b", "a"}}, {"name", {"x", "y", "z"}}}}});
    const auto t = ResTableContainer::GetTable("dup");
    ASSERT_TRUE(t);
    EXPECT_FALSE(t->HasKey("a"));
    EXPECT_FALSE(t->HasKey("b"));
    EXPECT_TRUE(t->Get("b", "name").IsNull());
    EXPECT_TRUE(t->GetRowAll("a").IsNull());
    EXPECT_EQ(Items(t->GetCol("name")), Texts({"x", "y", "z"}));
    EXPECT_EQ(Items(t->GetCol("id")), Texts({"a", "b", "a"}));
    // Counts the entries instead of asking Contains, so that a query which reported the key again
    // would fail the case. It has to come after the queries for that reason.
    const auto duplicates = std::count_if(
        log.entries.begin(), log.entries.end(),
        [](const auto& e) { return e.first == LogType::Error && e.second.find("appears twice") != std::string::npos; });
    EXPECT_EQ(duplicates, 1);
    EXPECT_TRUE(log.Contains(LogType::Error, "table dup: the row key \"a\" appears twice"));
}

// GetCol leaves blank cells out, so a position in its result is not a row number: "y" belongs to
// the third row but comes second. Get keeps the rows apart and answers the blank cell of row "2"
// as empty. The index column is held outside the ordinary columns, which is why Get finds no "id"
// while GetCol does.
TEST_F(ResTableContainerTest, ColumnsDropEmptyCellsAndTheIndexColumnIsReadOnlyAsAColumn)
{
    UseTables({{"t", {{"id", {"1", "2", "3"}}, {"name", {"x", "", "y"}}}}});
    const auto t = ResTableContainer::GetTable("t");
    EXPECT_EQ(Items(t->GetCol("name")), Texts({"x", "y"}));
    EXPECT_EQ(Items(t->GetCol("id")), Texts({"1", "2", "3"}));
    EXPECT_TRUE(t->GetCol("missing").IsNull());
    EXPECT_EQ(t->Get("1", "name"), "x");
    EXPECT_EQ(t->Get("2", "name"), "");
    EXPECT_TRUE(t->Get("1", "id").IsNull());
    EXPECT_TRUE(t->Get("4", "name").IsNull());
    EXPECT_TRUE(t->Get(Text(), "name").IsNull());
}

// The row key "third" is also a column name. For that row the column is skipped, so the answer is
// "n2" alone without "c2", while row "r1" gets both of its cells.
TEST_F(ResTableContainerTest, RowAllLeavesOutAColumnNamedLikeTheRowKey)
{
    UseTables({{"t", {{"id", {"r1", "third"}}, {"name", {"n1", "n2"}}, {"third", {"c1", "c2"}}}}});
    const auto t = ResTableContainer::GetTable("t");
    EXPECT_EQ(Items(t->GetRowAll("r1")), Texts({"n1", "c1"}));
    EXPECT_EQ(Items(t->GetRowAll("third")), Texts({"n2"}));
    EXPECT_TRUE(t->GetRowAll("nope").IsNull());

    // Starts with a leftover cell to show both outcomes: a miss leaves the caller's lists as they
    // were, and a hit replaces their content instead of adding to it.
    auto row = List<Text>{Text("stale")};
    auto names = List<Text>::New();
    EXPECT_FALSE(t->GetRowAll("nope", row, names));
    EXPECT_EQ(Items(row), Texts({"stale"}));
    EXPECT_TRUE(t->GetRowAll("r1", row, names));
    EXPECT_EQ(Items(row), Texts({"n1", "c1"}));
    EXPECT_EQ(Items(names), Texts({"name", "third"}));
}

// The answer follows the order of the request, not of the file, and an unknown column keeps its
// slot: asking for b, zz, a gives "y", a blank and "x". A caller can therefore match cells to
// names by position. An unknown row gives no list at all.
TEST_F(ResTableContainerTest, GetRowGivesTheRequestedColumnsAndLogsAMissingOne)
{
    UseTables({{"t", {{"id", {"1"}}, {"a", {"x"}}, {"b", {"y"}}}}});
    const auto t = ResTableContainer::GetTable("t");
    LogCapture log;
    const auto want = Texts({"b", "zz", "a"});
    EXPECT_EQ(Items(t->GetRow("1", want)), Texts({"y", "", "x"}));
    EXPECT_TRUE(log.Contains(LogType::Error, "columnName zz is not existed."));
    EXPECT_TRUE(t->GetRow("2", want).IsNull());
}

// The later "a" takes over the first one's position ahead of "b". Appending it instead would give
// "y", "new".
TEST_F(ResTableContainerTest, ASecondColumnOfTheSameNameReplacesTheFirstInItsPlace)
{
    UseTables({{"t", {{"id", {"1"}}, {"a", {"old"}}, {"b", {"y"}}, {"a", {"new"}}}}});
    EXPECT_EQ(Items(ResTableContainer::GetTable("t")->GetRowAll("1")), Texts({"new", "y"}));
}

// Columns may have fewer cells than the index column. Row "2" is a valid key, but "a" ends after
// one cell, so the answer is none and not an empty text.
TEST_F(ResTableContainerTest, AShortColumnAnswersNoneForTheRowsItLacks)
{
    UseTables({{"t", {{"id", {"1", "2"}}, {"a", {"x"}}}}});
    const auto t = ResTableContainer::GetTable("t");
    EXPECT_EQ(t->Get("1", "a"), "x");
    EXPECT_TRUE(t->Get("2", "a").IsNull());
}

// A cell that names a key of the location table is answered with that key's text, and a key the
// table lacks comes back as stored. Cells of the location table itself are never resolved:
// "local_b" gives the raw "local_a", where a second lookup would have given "甲".
TEST_F(ResTableContainerTest, LocalizedCellsReadTheCurrentLanguageButLocationCellsNever)
{
    UseTables({
        {"location", {{"key", {"local_a", "local_b"}}, {"zh-hans", {"甲", "local_a"}}, {"en", {"A", "B"}}}},
        {"t", {{"id", {"1", "2", "3"}}, {"name", {"local_a", "plain", "local_missing"}}}},
    });
    const auto t = ResTableContainer::GetTable("t");
    EXPECT_EQ(t->Get("1", "name"), "甲");
    EXPECT_EQ(t->Get("2", "name"), "plain");
    EXPECT_EQ(t->Get("3", "name"), "local_missing");
    EXPECT_EQ(Items(t->GetCol("name")), Texts({"甲", "plain", "local_missing"}));
    EXPECT_EQ(ResTableContainer::GetTable("location")->Get("local_b", "zh-hans"), "local_a");

    // The same table reference is asked again without a reload, so the language has to be looked
    // up at each query and not when the cells are loaded.
    LocalizationHelper::resetLanguage("en");
    EXPECT_EQ(t->Get("1", "name"), "A");
    // A language without a column differs from a missing key: here the answer is none, whereas
    // "local_missing" above came back as its own text.
    LocalizationHelper::resetLanguage("fr");
    EXPECT_TRUE(t->Get("1", "name").IsNull());
}

// The map is keyed by the cell's text, so the three cells give two entries: "甲" occurs twice but
// is recorded once, as false, and "local_x" as true because of its prefix. The cast is needed
// because the record is read through TableRec's own accessors.
TEST_F(ResTableContainerTest, TheLocalizationTableRecordsWhichCellsAreKeysInTheCellLanguage)
{
    UseTables({{"location", {{"key", {"local_a", "local_b", "local_c"}}, {"zh-hans", {"甲", "local_x", "甲"}}}}});
    const auto rec = std::dynamic_pointer_cast<ResTableContainer::TableRec>(ResTableContainer::GetTable("location"));
    ASSERT_TRUE(rec);
    EXPECT_TRUE(rec->IsLocalizeTbl());
    EXPECT_EQ(rec->isLocal(), (std::unordered_map<std::string, bool>{{"甲", false}, {"local_x", true}}));
}

// The localization helper binds to the location table of the first load and keeps it over a
// reload. After the second load the two paths therefore differ: asking the location table directly
// gives "新", while a localized cell of "t" still resolves through the helper to "旧".
TEST_F(ResTableContainerTest, AReloadKeepsTheLocalizationTableOfTheFirstLoad)
{
    const auto table = [](const char* text)
    {
        return std::vector<testing::TableDef>{
            {"location", {{"key", {"local_a"}}, {"zh-hans", {text}}}},
            {"t", {{"id", {"1"}}, {"name", {"local_a"}}}},
        };
    };
    UseTables(table("旧"));
    EXPECT_EQ(ResTableContainer::GetTable("t")->Get("1", "name"), "旧");
    const Ref<IResTable> first = LocalizationHelper::instance()->tbl();
    UseTables(table("新"));
    EXPECT_EQ(ResTableContainer::GetTable("location")->Get("local_a", "zh-hans"), "新");
    EXPECT_EQ(LocalizationHelper::instance()->tbl(), first);
    EXPECT_EQ(ResTableContainer::GetTable("t")->Get("1", "name"), "旧");
}

TEST_F(ResTableContainerTest, TablesLoadOnFirstUseAndAgainAfterUnloadAll)
{
    int loads = 0;
    const auto root = testing::MakeRoot({{"t", {{"id", {"1"}}}}});
    // The loader holds `loads` and `root` by reference, so it may run only while this test body
    // does.
    ResTableContainer::SetRootLoader(
        [&](std::string_view name, bool decode)
        {
            EXPECT_EQ(name, "resRoot");
            EXPECT_TRUE(decode);
            ++loads;
            return root;
        });
    // Dropping what may be loaded comes first, since loading does nothing while a load stands. The
    // first GetTable then calls the loader, the second reuses its result, and only the next
    // UnloadAll lets the count reach 2.
    ResTableContainer::UnloadAll();
    EXPECT_TRUE(ResTableContainer::GetTable("t"));
    EXPECT_TRUE(ResTableContainer::GetTable("t"));
    EXPECT_EQ(loads, 1);
    ResTableContainer::UnloadAll();
    EXPECT_FALSE(ResTableContainer::loaded());
    EXPECT_TRUE(ResTableContainer::GetTable("t"));
    EXPECT_EQ(loads, 2);

    LogCapture log;
    // Removing one table leaves the load in place, so asking for it again doesn't bring it back;
    // it is answered as an unknown name.
    ResTableContainer::Unload("t");
    EXPECT_FALSE(ResTableContainer::GetTable("t"));
    EXPECT_TRUE(log.Contains(LogType::Error, "no table named by t"));
}

TEST_F(ResTableContainerTest, TablesLoadedUnderAnEngineEndWithIt)
{
    {
        // The inner block matters: the engine's end is what resets the class-wide state, so the
        // checks that the tables, the root and the chosen language are gone stand after the
        // closing brace.
        Engine engine;
        UseTables({{"t", {{"id", {"1"}}}}});
        LocalizationHelper::resetLanguage("en");
        EXPECT_TRUE(ResTableContainer::loaded());
    }
    EXPECT_FALSE(ResTableContainer::loaded());
    EXPECT_FALSE(ResTableContainer::resRoot());
    EXPECT_EQ(LocalizationHelper::getLanguage(), "zh-hans");
}

TEST_F(ResTableContainerTest, TheTablesHoldTheirCellsAndTheKeptRootItsTableNames)
{
    const auto root = testing::MakeRoot({{"t", {{"id", {"1", "2"}}, {"a", {"x", "y"}}}}, {"u", {{"k", {"9"}}}}});
    UseRoot(root);
    // Alters the caller's root after the load. Had the table shared these lists, key "2" would
    // have become "3" and "x" would read "changed"; clearing the files shows that no later query
    // needs them.
    root->files[0]->items[0]->value[1] = Text("3");
    root->files[0]->items[1]->value[0] = Text("changed");
    root->files->clear();
    const auto t = ResTableContainer::GetTable("t");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Get("1", "a"), "x");
    EXPECT_EQ(t->Get("2", "a"), "y");
    EXPECT_FALSE(t->HasKey("3"));
    EXPECT_EQ(Items(t->GetCol("id")), Texts({"1", "2"}));
    ASSERT_TRUE(ResTableContainer::resRoot());
    EXPECT_EQ(Items(ResTableContainer::resRoot()->fileNames), Texts({"t", "u"}));
}

TEST_F(ResTableContainerTest, ANullCellStaysNullAndAnEmptyOneEmpty)
{
    ResTableContainer::TableRec t(Text("t"));
    // The room asked for is less than the cells take: three one-byte ids and "甲", three bytes in
    // UTF-8, make 6. The character block may thus grow between columns, which is harmless because
    // a column keeps offsets into it and no pointers.
    t.ReserveCells(4);
    t.AssignCol("id", List<Text>{Text("1"), Text("2"), Text("3")});
    t.AssignCol("a", List<Text>{Text(), Text(""), Text("甲")});
    t.SetIndexCol("id");
    EXPECT_TRUE(t.Get("1", "a").IsNull());
    EXPECT_EQ(t.Get("2", "a"), "");
    EXPECT_EQ(t.Get("3", "a"), "甲");
    // GetRow keeps the slot of a null cell and leaves it null, while GetCol below drops both the
    // null and the empty cell and gives only "甲".
    const auto row = t.GetRow("1", Texts({"a"}));
    ASSERT_EQ(row.Count(), 1u);
    EXPECT_TRUE(row[0].IsNull());
    EXPECT_EQ(Items(t.GetCol("a")), Texts({"甲"}));
    // Row numbers count from 0, so the third key is row 2.
    EXPECT_EQ(t.FindRow("3"), 2);
}

TEST_F(ResTableContainerTest, ANullKeyIsLogged)
{
    UseTables({{"t", {{"id", {"1"}}}}});
    // Set up after the load, so that the entry checked comes from the query with the null key.
    LogCapture log;
    EXPECT_FALSE(ResTableContainer::GetTable("t")->HasKey(Text()));
    EXPECT_TRUE(log.Contains(LogType::Error, "key is null."));
}

TEST_F(ResTableContainerTest, TheSampleRootLoadsThroughTheDataFileLayer)
{
    UseSampleRoot();
    const auto actor = ResTableContainer::GetTable(ResTableContainer::actor);
    ASSERT_TRUE(actor);
    EXPECT_EQ(actor->Get("guanyu", "title"), "关羽");
    EXPECT_EQ(actor->Get("guanyu", "job"), "dao");
    LocalizationHelper::resetLanguage("en");
    EXPECT_EQ(actor->Get("zhaoyun", "title"), "Zhao Yun");
    // A line break inside a cell has to survive reading; the sample holds such a text.
    EXPECT_TRUE(ResTableContainer::GetTable("pve_xiaoguan")->Get("PVE_01_02", "desc").view().find('\n') !=
                std::string_view::npos);
}

TEST_F(ResTableContainerTest, ACorruptOrTruncatedRootGivesAClearErrorAndNoTables)
{
    const auto good = MyPBFileHelper::Encipher(Serialize(*testing::MakeRoot({{"t", {{"id", {"1", "2"}}}}})));
    ASSERT_TRUE(ResTableContainer::ReadRoot(good, true));

    auto truncated = good;
    truncated.resize(good.size() - 4);
    const auto cut = ResTableContainer::ReadRoot(truncated, true);
    ASSERT_FALSE(cut);
    EXPECT_NE(cut.error().message.find("table root"), std::string::npos);

    // 0x12 opens field 2 and 0x05 promises five bytes, but only two follow. The record is passed
    // undeciphered, so the fault is found in the record itself and the message has to give its
    // offset.
    const std::vector<uint8_t> plain = {0x12, 0x05, 0x0A, 0x10}; // a file entry longer than the data
    const auto bad = ResTableContainer::ReadRoot(plain, false);
    ASSERT_FALSE(bad);
    EXPECT_NE(bad.error().message.find("offset"), std::string::npos) << bad.error().message;

    // Feeds the cut file in below the container, so the whole path from asset to tables is run,
    // and with it the log lines that LoadTables gives in place of a returned error.
    MyPBFileHelper::SetAssetSource([&](std::string_view) { return std::optional(truncated); });
    ResTableContainer::UnloadAll();
    LogCapture log;
    ResTableContainer::LoadTables();
    // A failed read still counts as loaded: the root isn't read again at each GetTable, and every
    // name is answered as unknown until UnloadAll.
    EXPECT_TRUE(ResTableContainer::loaded());
    EXPECT_TRUE(log.Contains(LogType::Error, "resRoot: table root: "));
    EXPECT_TRUE(log.Contains(LogType::Error, "Error:从resRoot读取Pb失败"));
    EXPECT_FALSE(ResTableContainer::GetTable("t"));
}

TEST_F(ResTableContainerTest, EveryTruncationOfARootIsRefusedOrLoadsSafely)
{
    const auto plain = Serialize(*testing::MakeRoot({
        {"actor", {{"actorName", {"guanyu", "zhangfei"}}, {"title", {"关羽", "local_a"}}}},
        {"location", {{"key", {"local_a"}}, {"zh-hans", {"张飞"}}}},
    }));
    LogCapture quiet;
    // Runs from the empty prefix up to and including the whole record. A cut inside a field is
    // refused, but one that falls between fields can still parse and give fewer tables than names.
    for (std::size_t n = 0; n <= plain.size(); ++n)
    {
        SCOPED_TRACE(n);
        const auto read = ResTableContainer::ReadRoot(std::span(plain).first(n), false);
        if (!read)
            continue;
        UseRoot(read.value());
        // The answers are dropped on purpose: a cut root may lack tables, rows or columns, and the
        // queries only have to get through that without crashing.
        for (const char* name : {"actor", "location"})
            if (const auto t = ResTableContainer::GetTable(name))
            {
                (void)t->GetRowAll("guanyu");
                (void)t->Get("zhangfei", "title");
                (void)t->GetCol("title");
            }
    }
    // The whole root loads after them all (localized cells keep the first load's binding).
    UseRoot(ResTableContainer::ReadRoot(plain, false).value());
    EXPECT_EQ(ResTableContainer::GetTable("actor")->Get("guanyu", "title"), "关羽");
    EXPECT_EQ(ResTableContainer::GetTable("location")->Get("local_a", "zh-hans"), "张飞");
}

// What the loaded tables answer for the columns and row keys that the parsed root names, and what the load logged.
std::string AnswersOf(const Ref<ResTableContainer::ResRoot>& parsed)
{
    // The questions come from `parsed` and the answers from whatever the container holds now. That
    // lets the same questions be put to two differently read roots and the texts be compared.
    std::string out;
    for (std::size_t i = 0; i < parsed->fileNames.Count(); ++i)
    {
        const auto table = ResTableContainer::GetTable((*parsed->fileNames)[i]);
        out += "table " + (*parsed->fileNames)[i].str() + (table ? ":" : " missing") + "\n";
        // A cut root can name more tables than it has files, so the index is checked before
        // `files` is read.
        if (!table || i >= parsed->files.Count())
            continue;
        for (const auto& item : *(*parsed->files)[i]->items)
        {
            out += " col " + item->key.str() + " =";
            for (const Text& cell : Items(table->GetCol(item->key)))
                out += " " + cell.str();
            out += "\n";
            // Every cell of every column is tried as a row key, not only those of the index
            // column, so that misses are compared as well as hits.
            for (const Text& cell : *item->value)
            {
                out += " row " + cell.str() + " =";
                for (const Text& value : Items(table->GetRowAll(cell)))
                    out += " " + value.str();
                out += "\n";
            }
        }
    }
    return out;
}

TEST_F(ResTableContainerTest, ARootReadToLoadAnswersAndFailsAsTheParsedRoot)
{
    const auto builderShape = Serialize(*testing::MakeRoot({
        {"actor", {{"actorName", {"guanyu", "zhangfei", ""}}, {"title", {"关羽", "local_a"}}, {"title", {"x"}}}},
        {"location", {{"key", {"local_a"}}, {"zh-hans", {"张飞"}}}},
        {"empty", {}},
    }));
    // A column named twice or not at all and a length in more bytes than it needs are read from the bytes; a field
    // the tables do not know goes through the codec.
    std::vector<uint8_t> unknownField = builderShape;
    unknownField.insert(unknownField.end(), {0x18, 0x05}); // field 3, a number
    // Name "t", then a file of 15 bytes with two columns. The first, of 9 bytes, carries the keys
    // 'a' and 'b' and the cell '1'; in this encoding the later of two single values counts, so it
    // is named "b". The second, of 2 bytes, has one empty cell and no key.
    const std::vector<uint8_t> keyTwiceAndNoKey = {0x0A, 0x01, 't', 0x12, 0x0F, 0x0A, 0x09, 0x0A, 0x01, 'a',
                                                   0x0A, 0x01, 'b', 0x12, 0x01, '1',  0x0A, 0x02, 0x12, 0x00};
    // 0x81 0x00 is a length of 1: the low seven bits of the first byte give 1, its high bit asks
    // for another byte, and that adds nothing.
    const std::vector<uint8_t> longLength = {0x0A, 0x81, 0x00, 't'}; // a length in two bytes where one would do
    LogCapture quiet;
    const std::vector<uint8_t>* const records[] = {&builderShape, &unknownField, &keyTwiceAndNoKey, &longLength};
    for (const std::vector<uint8_t>* record : records)
        for (std::size_t n = 0; n <= record->size(); ++n)
        {
            SCOPED_TRACE(std::to_string(record->size()) + " bytes cut to " + std::to_string(n));
            const auto bytes = std::span(*record).first(n);
            // One side reads the plain bytes and the other the enciphered ones. Since the error
            // texts must be equal, offsets have to count in the deciphered record on both paths.
            const auto parsed = ResTableContainer::ReadRoot(bytes, false);
            const auto toLoad = ResTableContainer::ReadRootToLoad(MyPBFileHelper::Encipher(bytes), true);
            ASSERT_EQ(bool(parsed), bool(toLoad));
            if (!parsed)
            {
                EXPECT_EQ(parsed.error().message, toLoad.error().message);
                continue;
            }
            // Asks with the parsed root's names even when the other root is loaded, because that
            // one may hold a record in place of its file lists. The log is added only after the
            // questions, as a fill that was put off reports its faults when a table is first asked
            // for.
            const auto load = [&](const Ref<ResTableContainer::ResRoot>& root)
            {
                LogCapture log;
                UseRoot(root);
                std::string said = AnswersOf(parsed.value());
                for (const auto& entry : log.entries)
                    said += entry.second + "\n";
                return said;
            };
            (void)load(parsed.value()); // the first load of a test binds the localization helper, and says so
            const std::string parsedAnswers = load(parsed.value());
            EXPECT_EQ(load(toLoad.value()), parsedAnswers);
            EXPECT_EQ(*ResTableContainer::resRoot()->fileNames, *parsed.value()->fileNames);
        }
}

TEST_F(ResTableContainerTest, ARecordsTablesFillWhenFirstAskedForOnceAndOutliveTheRecordRead)
{
    const auto bytes = Serialize(*testing::MakeRoot({
        {"dup", {{"id", {"a", "b", "a"}}, {"name", {"x", "y", "z"}}}},
        {"t", {{"id", {"1", "2"}}, {"name", {"one", "two"}}}},
        {"empty", {}},
    }));
    LogCapture log;
    // Read afresh at each load, as from the data-file layer: the tables alone keep the record's bytes.
    ResTableContainer::SetRootLoader(
        [bytes](std::string_view, bool decode) -> Ref<ResTableContainer::ResRoot>
        {
            // Gives no root unless the bytes were kept as a record. A fall back to full parsing
            // would otherwise pass unnoticed; this way the check on resRoot below stops the case.
            auto read = ResTableContainer::ReadRootToLoad(MyPBFileHelper::Encipher(bytes), decode);
            return read && (*read)->record ? *read : nullptr;
        });
    ResTableContainer::UnloadAll();
    ResTableContainer::LoadTables();
    FirstLoadOfThisTest();
    ASSERT_TRUE(ResTableContainer::resRoot());
    const auto said = [&](std::string_view text)
    {
        return std::count_if(log.entries.begin(), log.entries.end(),
                             [&](const auto& e) { return e.second.find(text) != std::string::npos; });
    };
    // A table without columns is said at the load, as a parsed root's; a fault found by the fill when it is asked for.
    EXPECT_EQ(said("table empty has no column"), 1);
    // The repeated key in "dup" is not yet known here, since its cells are read only when the
    // table is asked for.
    EXPECT_EQ(said("appears twice"), 0);
    // The second round asks the tables already filled. Their answers must be the same, and the
    // repeated key must not be reported again, which the counts after the loop check.
    for (int ask = 0; ask < 2; ++ask)
    {
        const auto dup = ResTableContainer::GetTable("dup");
        ASSERT_TRUE(dup);
        EXPECT_EQ(Items(dup->GetCol("name")), Texts({"x", "y", "z"}));
        EXPECT_FALSE(dup->HasKey("a"));
        const auto t = ResTableContainer::GetTable("t");
        ASSERT_TRUE(t);
        EXPECT_EQ(t->Get("2", "name").str(), "two");
        EXPECT_EQ(Items(t->GetCol("id")), Texts({"1", "2"}));
    }
    EXPECT_EQ(said("appears twice"), 1);
    EXPECT_EQ(said("table empty has no column"), 1);
    // A table without columns is still a table: it can be fetched and simply has no keys. Asking
    // for it must not repeat the message given at the load.
    EXPECT_FALSE(ResTableContainer::GetTable("empty")->HasKey("1"));
    EXPECT_EQ(said("has no column"), 1);
}

// Names and files are paired by position, so the surplus name "extra" costs only itself and "t"
// stays usable. The table without columns is reported but still handed out, with no row to be
// found in it.
TEST_F(ResTableContainerTest, MismatchedNamesAndTablesWithoutColumnsAreLoggedNotFatal)
{
    auto root = testing::MakeRoot({{"t", {{"id", {"1"}}}}, {"empty", {}}});
    root->fileNames.Add(Text("extra"));
    LogCapture log;
    UseRoot(root);
    EXPECT_TRUE(log.Contains(LogType::Error, "3 table names but 2 tables"));
    EXPECT_TRUE(log.Contains(LogType::Error, "table empty has no column"));
    EXPECT_TRUE(ResTableContainer::GetTable("t")->HasKey("1"));
    EXPECT_FALSE(ResTableContainer::GetTable("empty")->HasKey("1"));
}
} // namespace
} // namespace zev

namespace zev
{
namespace
{
TEST_F(ResTableContainerTest, TheStoresTextsAreKeysThatBothLanguagesResolve)
{
    UseSampleRoot();
    const struct
    {
        const char* language;
        const char* store;
        const char* column;
        const char* want;
    } cases[] = {
        {"zh-hans", "yuanbao", "tabName", "元宝商店"}, {"en", "yuanbao", "tabName", "Gold Store"},
        {"zh-hans", "shenmi", "title", "神秘商店"},    {"en", "shenmi", "title", "Mystery Store"},
        {"en", "jjc", "moneyName", "Honour"},          {"en", "hc", "title", "Cross-Server Store"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.language) + " " + c.store + " " + c.column);
        // Set before the cell is read, since the text depends on the language at the time of the
        // query.
        LocalizationHelper::resetLanguage(c.language);
        const Ref<IResTable> table = ResTableContainer::GetTable("Store");
        ASSERT_TRUE(table);
        EXPECT_EQ(table->Get(c.store, c.column), c.want);
    }
    // No store text is left as stored: each names a text of the location table in every language.
    for (const char* language : {"zh-hans", "en"})
    {
        LocalizationHelper::resetLanguage(language);
        const Ref<IResTable> table = ResTableContainer::GetTable("Store");
        // The cells of "type" serve as the row keys here. GetCol leaves blank ones out, so no
        // empty key is asked for.
        for (const Text& key : table->GetCol("type"))
            for (const char* column : {"tabName", "title", "moneyName"})
            {
                // A key without a text in the location table comes back as stored, still beginning
                // with "local_", so the prefix check catches a missing entry and the empty check a
                // blank one.
                const Text cell = table->Get(key, column);
                EXPECT_FALSE(cell.view().starts_with("local_") || cell.view().empty()) << language << " " << key.str();
            }
    }
}
} // namespace
} // namespace zev
