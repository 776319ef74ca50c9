// The server's one store: versioned tables, one transaction per request, savepoints inside it.
#include "devserver/boot/login_handlers.h"
#include "devserver/modes/mode_handlers_testing.h"
#include "devserver/modes/tower_handlers.h"
#include "devserver/server/wire.h"
#include "devserver/store/account_store.h"
#include "devserver/store/database.h"
#include "devserver/store/player_store.h"
#include "devserver/store/store.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/signin.h"
#include "protocol/messages/tower.h"
#include "testing/scoped_temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace zev::devserver
{
namespace
{
// Yields -1 when the query fails, a value no real count can take, so the caller's comparison fails
// as well instead of reading a missing row. The table name is joined into the text because SQL
// parameters cannot stand for identifiers; callers pass fixed names.
int64_t Count(Database& db, const std::string& table)
{
    auto rows = db.Query("SELECT COUNT(*) FROM " + table);
    EXPECT_TRUE(rows) << rows.error().message;
    return rows ? SqlInt(rows->at(0).at(0)) : -1;
}

// Builds an old file by hand, closes it, then reopens it the way the server does and reads the
// player back through PlayerStore. Both kinds of gap are checked: a column missing from a table
// that existed, and a table that was missing altogether.
TEST(StoreTest, ADatabaseOfThePreviousVersionKeepsItsPlayersAndGainsTheRest)
{
    // Declared before the database handles, so it is destroyed after them and the directory
    // outlives every open connection to the file.
    ScopedTempDir dir{"zev-store"};
    const auto file = dir.path() / "devserver.sqlite";
    {
        // What the servers before versions left: the tables of the requests they had answered, in their
        // first layout, at version 0.
        auto old = Database::Open(file);
        ASSERT_TRUE(old);
        // The script never sets user_version, so the file stays at 0. Each row hangs on account 7
        // and zone 's1', the pair that PlayerStore loads by later.
        ASSERT_TRUE((*old)->ExecuteScript(
            "CREATE TABLE accounts (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, pwd_salt BLOB NOT NULL,"
            " pwd_hash BLOB NOT NULL, guid TEXT NOT NULL, last_zone TEXT NOT NULL DEFAULT '',"
            " udid TEXT NOT NULL DEFAULT '', channel TEXT NOT NULL DEFAULT '', created INTEGER NOT NULL);"
            "CREATE TABLE zones (zone_id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, ch_name TEXT NOT NULL,"
            " status INTEGER NOT NULL DEFAULT 0);"
            "CREATE TABLE players (id INTEGER PRIMARY KEY, account_id INTEGER NOT NULL, zone TEXT NOT NULL,"
            " nick_name TEXT NOT NULL, UNIQUE (account_id, zone));"
            "CREATE TABLE player_state (account_id INTEGER NOT NULL, zone TEXT NOT NULL, level INTEGER NOT NULL,"
            " gold INTEGER NOT NULL, silver INTEGER NOT NULL, PRIMARY KEY (account_id, zone));"
            "CREATE TABLE player_generals (account_id INTEGER NOT NULL, zone TEXT NOT NULL, position INTEGER NOT NULL,"
            " name TEXT NOT NULL, level INTEGER NOT NULL, star INTEGER NOT NULL,"
            " PRIMARY KEY (account_id, zone, position));"
            "INSERT INTO accounts (id, name, pwd_salt, pwd_hash, guid, last_zone, created)"
            " VALUES (7, 'machao', x'00', x'00', 'g', 's1', 0);"
            "INSERT INTO zones VALUES (1, 's1', 'Luoyang', 0);"
            "INSERT INTO players (account_id, zone, nick_name) VALUES (7, 's1', 'Ma Chao');"
            "INSERT INTO player_state VALUES (7, 's1', 12, 30, 4000);"
            "INSERT INTO player_generals VALUES (7, 's1', 0, 'wujiang_machao', 9, 3);"));
        // Checks the starting point: were the file already at a later version, the migrations
        // below would be skipped and the test would prove nothing. The scope then ends, closing
        // this connection before the file is opened again.
        ASSERT_EQ(*StoredSchemaVersion(**old), 0);
    }
    auto db = Database::Open(file);
    ASSERT_TRUE(db);
    AccountStore accounts(**db);
    // Prepare is what migrates here; no MigrateSchema call comes before the version check below.
    // The zone passed in matches the stored row, so Prepare also has to cope with a zone that is
    // already there.
    ASSERT_TRUE(accounts.Prepare({{1, "s1", "Luoyang", 0}}));
    EXPECT_EQ(*StoredSchemaVersion(**db), SchemaVersion);

    PlayerStore players(**db);
    auto kept = players.Load(7, "s1");
    ASSERT_TRUE(kept) << kept.error().message;
    EXPECT_TRUE(kept->known);
    EXPECT_EQ(kept->nickName, "Ma Chao");
    EXPECT_EQ(kept->level, 12);
    EXPECT_EQ(kept->silver, 4000);
    ASSERT_EQ(kept->generals.size(), 1u);
    EXPECT_EQ(kept->generals[0].name, "wujiang_machao");
    EXPECT_EQ(kept->generals[0].star, 3);
    EXPECT_EQ(kept->generals[0].equipLevel, 1);        // a column of a later server, at its default
    EXPECT_EQ(Count(**db, "tower_runs"), 0);           // a family's table the old server never made
    EXPECT_EQ(kept->power, StaminaRule::DefaultStart); // no stamina stored yet: the rule's start
    EXPECT_EQ(kept->maxPower, StaminaRule::DefaultCap);

    // Opening again changes nothing.
    ASSERT_TRUE(MigrateSchema(**db));
    EXPECT_EQ(players.Load(7, "s1")->silver, 4000);
}

// Follows one player through three stamina rules: 5 of 9 while nothing is stored, then 37 of 80
// once saved, whichever rule the later store is built with.
TEST(StoreTest, AStoredStaminaOutlivesTheRuleAndAPlayerWithoutOneStartsFromIt)
{
    auto db = Database::OpenInMemory();
    ASSERT_TRUE(db);
    AccountStore accounts(**db);
    ASSERT_TRUE(accounts.Prepare({{1, "s1", "Luoyang", 0}}));
    auto login = accounts.LoginOrCreate("machao", "0123456789abcdef0123456789abcdef", "udid", "dev");
    ASSERT_TRUE(login);
    const int64_t id = login->account.id;
    // The rule's first number is the starting stamina and the second its cap. Both differ from the
    // defaults, so the loaded values can only have come from this rule.
    PlayerStore fresh(**db, StaminaRule{5, 9});
    auto state = fresh.Load(id, "s1");
    ASSERT_TRUE(state);
    EXPECT_EQ(state->power, 5);
    EXPECT_EQ(state->maxPower, 9);
    state->power = 37;
    state->maxPower = 80;
    ASSERT_TRUE(fresh.Save(id, "s1", *state));
    ASSERT_TRUE(fresh.KeepStamina(id, "s1", PlayerState{})); // a stored stamina is kept as it is
    // Yet another rule, so falling back to it would show as 1 of 2 and could not be mistaken for
    // the stored 37 of 80.
    auto again = PlayerStore(**db, StaminaRule{1, 2}).Load(id, "s1");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->power, 37);
    EXPECT_EQ(again->maxPower, 80);

    // Works on a copy. With 37 in hand, a cost of 38 is too much and a cost of -1 would add
    // stamina; both are refused and change nothing. A cost of exactly 37 is allowed and leaves 0.
    PlayerState spent = *again;
    EXPECT_FALSE(SpendPower(spent, 38));
    EXPECT_FALSE(SpendPower(spent, -1));
    EXPECT_EQ(spent.power, 37);
    EXPECT_TRUE(SpendPower(spent, 37));
    EXPECT_EQ(spent.power, 0);
}

// Every table and index with its columns and keys, and every row, in name order: what two databases must share
// to be the same store. The SQL texts SQLite keeps are left out: a column added later reads differently there.
std::string DescribeStore(Database& db)
{
    std::string out;
    // Ends each value with a bar and each row with a newline, so the row (1, null, 'a') becomes
    // 1|NULL|a| and neighbouring values cannot run together. Nulls are spelled out to keep a
    // column without a default apart from one whose default is empty text.
    auto show = [&out](const std::vector<SqlRow>& rows)
    {
        for (const SqlRow& row : rows)
        {
            for (const SqlValue& v : row)
                out += (std::holds_alternative<std::monostate>(v) ? std::string("NULL")
                        : std::holds_alternative<int64_t>(v)      ? std::to_string(std::get<int64_t>(v))
                                                                  : SqlText(v)) +
                       "|";
            out += "\n";
        }
    };
    // Leaves out the indexes SQLite makes itself for UNIQUE and PRIMARY KEY constraints. They are
    // still compared, by columns and origin, through the index list of their table.
    auto objects = db.Query("SELECT type, name, tbl_name FROM sqlite_master WHERE name NOT LIKE 'sqlite_autoindex%' "
                            "ORDER BY type, name");
    EXPECT_TRUE(objects) << objects.error().message;
    // EXPECT_TRUE only records the failure, and ASSERT_TRUE cannot be used in a function that
    // returns a value, so the early return keeps the failed result from being read.
    if (!objects)
        return out;
    show(*objects);
    for (const SqlRow& object : *objects)
    {
        const std::string type = SqlText(object.at(0));
        const std::string name = SqlText(object.at(1));
        if (type == "table")
        {
            out += "-- " + name + "\n";
            show(*db.Query("SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?) ORDER BY cid",
                           {name}));
            // Describes each index by its uniqueness, origin and columns, not by its name. Sorting
            // by the column list and then the origin keeps the order in which the indexes were
            // created from showing as a difference.
            show(*db.Query(
                "SELECT \"unique\", origin, partial, (SELECT group_concat(name) FROM pragma_index_info(il.name)) "
                "FROM pragma_index_list(?) AS il ORDER BY 4, 2",
                {name}));
            // Here the table name is an identifier and cannot be bound, so it is quoted into the
            // text. The sort needs tables that have a rowid; one declared WITHOUT ROWID could not
            // be read this way.
            show(*db.Query("SELECT * FROM \"" + name + "\" ORDER BY rowid"));
        }
        else if (type == "index")
            show(*db.Query("SELECT name FROM pragma_index_info(?) ORDER BY seqno", {name}));
    }
    return out;
}

// Brings two empty databases to the same version by different ways, one directly and one with a
// stop at version 1, then compares their full descriptions. A new migration therefore has to be
// matched in the latest schema too.
TEST(StoreTest, ANewStoreIsMadeAtTheLatestSchemaAsTheMigrationsFromTheFirstVersionLeaveIt)
{
    auto made = Database::OpenInMemory();
    auto migrated = Database::OpenInMemory();
    ASSERT_TRUE(made && migrated);
    ASSERT_TRUE(MigrateSchema(**made));
    // Stopping at 1 puts this database on the path of an existing store, so the next call has to
    // run the later migrations instead of creating the latest layout at once.
    ASSERT_TRUE(MigrateSchema(**migrated, 1));
    ASSERT_EQ(*StoredSchemaVersion(**migrated), 1);
    ASSERT_TRUE(MigrateSchema(**migrated));
    EXPECT_EQ(*StoredSchemaVersion(**made), SchemaVersion);
    EXPECT_EQ(*StoredSchemaVersion(**migrated), SchemaVersion);
    const std::string want = DescribeStore(**migrated);
    // Guards the comparison below: DescribeStore returns empty text when its first query fails,
    // and two empty texts would count as equal.
    EXPECT_GT(want.size(), 1000u);
    EXPECT_EQ(DescribeStore(**made), want)
        << "the latest schema (latest_schema.cpp) parts from the migrations: write there what they leave";

    // Made in one step: each table and index created once at its last layout, none altered after (SQLite counts
    // every change of the schema).
    auto changes = [](Database& db) { return SqlInt(db.Query("PRAGMA schema_version")->at(0).at(0)); };
    // This counter is SQLite's own, separate from the user_version that StoredSchemaVersion reads,
    // so two stores at the same SchemaVersion can still differ in it.
    EXPECT_LT(changes(**made), changes(**migrated));

    ASSERT_TRUE(MigrateSchema(**made)); // opening again changes nothing
    EXPECT_EQ(DescribeStore(**made), want);
}

// Writes a row at version 48 and lets the remaining migrations pass over it. The version is a
// literal, not an offset from SchemaVersion, so the test goes on covering the same step as later
// versions are added.
TEST(StoreTest, ADescendantStoredBeforeMothersWereKeptKeepsItsRowWithNoMother)
{
    auto db = Database::OpenInMemory();
    ASSERT_TRUE(db);
    ASSERT_TRUE(MigrateSchema(**db, 48));
    ASSERT_TRUE((*db)->Execute("INSERT INTO player_descendants (account_id, zone, id, sex, name, master, left_master, "
                               "married, stage) VALUES (7, 's1', 'c1', 1, 'Guan Ping', 'wujiang_guanyu', 0, 0, 3)"));
    ASSERT_TRUE(MigrateSchema(**db));
    const auto rows = (*db)->Query("SELECT name, master, stage, mother FROM player_descendants WHERE id = 'c1'");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ(SqlText(rows->at(0).at(0)), "Guan Ping");
    EXPECT_EQ(SqlText(rows->at(0).at(1)), "wujiang_guanyu");
    EXPECT_EQ(SqlInt(rows->at(0).at(2)), 3);
    EXPECT_EQ(SqlText(rows->at(0).at(3)), "") << "a mother nobody wrote down";
}

// The same approach from version 49: the stored counts must come through unchanged, while the new
// day column gets a value that marks it as unknown.
TEST(StoreTest, ASwornRelationStoredBeforeItsDayWasKeptKeepsItsLevelAndReadsAsOfNoDay)
{
    auto db = Database::OpenInMemory();
    ASSERT_TRUE(db);
    ASSERT_TRUE(MigrateSchema(**db, 49));
    // With no column list, the INSERT must give a value for every column. Its eleven values fit
    // the table as it stands at version 49 and would be rejected once the day column exists, so it
    // has to run before the second migration.
    ASSERT_TRUE((*db)->Execute("INSERT INTO player_sworn VALUES (7, 's1', 'wujiang_guanyu', 1, 12, 30, 3, 2, 0, '', "
                               "'')"));
    ASSERT_TRUE(MigrateSchema(**db));
    const auto rows = (*db)->Query("SELECT level, exp, talks, day FROM player_sworn WHERE general = 'wujiang_guanyu'");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ(SqlInt(rows->at(0).at(0)), 12);
    EXPECT_EQ(SqlInt(rows->at(0).at(1)), 30);
    EXPECT_EQ(SqlInt(rows->at(0).at(2)), 3);
    EXPECT_EQ(SqlInt(rows->at(0).at(3)), -1) << "no day: its counts start over when next read";
}

// Sets the stored version one past SchemaVersion, 51 while that is 50, and expects an error rather
// than a downgrade or a silent success.
TEST(StoreTest, ADatabaseOfANewerServerIsRefusedUntouched)
{
    auto db = Database::OpenInMemory();
    ASSERT_TRUE(db);
    ASSERT_TRUE((*db)->Execute("PRAGMA user_version = " + std::to_string(SchemaVersion + 1)));
    const auto refused = MigrateSchema(**db);
    ASSERT_FALSE(refused);
    // Checks the reason as well, so a migration failing for some other cause does not pass as the
    // refusal.
    EXPECT_NE(refused.error().message.find("newer"), std::string::npos) << refused.error().message;
    // The database began empty, so any table found here would mean that migrating had started
    // before the version was checked.
    EXPECT_TRUE((*db)->Query("SELECT name FROM sqlite_master")->empty());
}

// Row 1 is written in the outer transaction, row 2 in a savepoint that fails and row 3 in one that
// succeeds. After the commit, rows 1 and 3 remain.
TEST(StoreTest, ASavepointThatFailsUndoesOnlyItsOwnWrites)
{
    auto db = Database::OpenInMemory();
    ASSERT_TRUE(db);
    Database& d = **db;
    // The script leaves its BEGIN open on purpose; the savepoints below run inside that
    // transaction until the COMMIT.
    ASSERT_TRUE(d.ExecuteScript("CREATE TABLE t (v INTEGER); BEGIN; INSERT INTO t VALUES (1);"));
    const auto failed = InSavepoint(d, "step",
                                    [&]() -> Result<void>
                                    {
                                        EXPECT_TRUE(d.Execute("INSERT INTO t VALUES (2)"));
                                        // The insert of 2 has already succeeded, so only the
                                        // returned error can cause it to be undone. A step reports
                                        // failure through its Result, and InSavepoint hands that
                                        // failure on to its caller.
                                        return MakeError("planted");
                                    });
    EXPECT_FALSE(failed);
    EXPECT_TRUE(d.InTransaction()); // the enclosing transaction goes on
    ASSERT_TRUE(InSavepoint(d, "step", [&] { return d.Execute("INSERT INTO t VALUES (3)"); }));
    ASSERT_TRUE(d.Execute("COMMIT"));
    auto rows = d.Query("SELECT v FROM t ORDER BY v");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ(SqlInt(rows->at(0).at(0)), 1);
    EXPECT_EQ(SqlInt(rows->at(1).at(0)), 3);
}

TEST(StoreTest, AKeptStatementServesAgainAfterAFailureAndAChangeOfItsTable)
{
    auto db = Database::OpenInMemory();
    ASSERT_TRUE(db);
    Database& d = **db;
    ASSERT_TRUE(d.ExecuteScript("CREATE TABLE t (k INTEGER PRIMARY KEY, v TEXT);"));
    // One text for all the inserts, so the statement kept for it is met again after a success,
    // after a key conflict and after a call with too few parameters.
    const char* insert = "INSERT INTO t (k, v) VALUES (?, ?)";
    ASSERT_TRUE(d.Execute(insert, {int64_t{1}, std::string("a")}));
    EXPECT_FALSE(d.Execute(insert, {int64_t{1}, std::string("again")})); // the key is taken
    ASSERT_TRUE(d.Execute(insert, {int64_t{2}, std::string("b")}));
    EXPECT_FALSE(d.Execute(insert, {int64_t{3}})); // one parameter short: refused, nothing bound stays
    ASSERT_TRUE(d.Execute("ALTER TABLE t ADD COLUMN w INTEGER NOT NULL DEFAULT 7"));
    const char* select = "SELECT * FROM t ORDER BY k";
    auto rows = d.Query(select);
    ASSERT_TRUE(rows) << rows.error().message;
    ASSERT_EQ(rows->size(), 2u);
    ASSERT_EQ(rows->at(1).size(), 3u); // the kept statement sees the new column
    EXPECT_EQ(SqlText(rows->at(1).at(1)), "b");
    // Row 2 was stored before the column was added, so it reads the column's default of 7.
    EXPECT_EQ(SqlInt(rows->at(1).at(2)), 7);
    // Running the same text again must start from the first row and return both, not carry on from
    // where the last run ended.
    EXPECT_EQ(d.Query(select)->size(), 2u);
}

// A refused write is thrown as WriteRefused and not returned as an error Result, so calling code
// cannot pass over it by ignoring the result.
TEST(StoreTest, AReaderSeesWhatTheWriterCommittedAndRefusesToWrite)
{
    ScopedTempDir dir{"zev-store"};
    const auto file = dir.path() / "devserver.sqlite";
    auto writer = Database::Open(file);
    ASSERT_TRUE(writer);
    ASSERT_TRUE((*writer)->ExecuteScript("CREATE TABLE t (v INTEGER);"));
    // Opened after the writer has created the file, since a reader does not create one, but before
    // the row is inserted. The count below thus shows that an open reader sees later commits.
    auto reader = Database::OpenReader(file);
    ASSERT_TRUE(reader) << reader.error().message;
    ASSERT_TRUE((*writer)->Execute("INSERT INTO t VALUES (1)"));
    EXPECT_EQ(Count(**reader, "t"), 1);
    // BEGIN IMMEDIATE changes no row but takes SQLite's write lock, so it counts as a write and is
    // refused with the others.
    for (const char* write : {"INSERT INTO t VALUES (2)", "DELETE FROM t", "BEGIN IMMEDIATE"})
    {
        SCOPED_TRACE(write);
        EXPECT_THROW((void)(*reader)->Execute(write), WriteRefused);
    }
    EXPECT_THROW((void)(*reader)->ExecuteScript("CREATE TABLE u (v INTEGER);"), WriteRefused);
    // The refused BEGIN IMMEDIATE must not leave a transaction open on the reader.
    EXPECT_FALSE((*reader)->InTransaction());
    EXPECT_EQ(Count(**writer, "t"), 1);
    EXPECT_EQ(Count(**reader, "t"), 1) << "the reader goes on reading";
    EXPECT_FALSE(Database::OpenReader(dir.path() / "missing.sqlite")) << "a reader creates no file";
}

TEST(StoreTest, AWriterThatLeavesItsCheckpointsHasThemDoneByAnotherConnection)
{
    ScopedTempDir dir{"zev-store"};
    const auto file = dir.path() / "devserver.sqlite";
    auto writer = Database::Open(file);
    // Both connections stay open to the end of the test. In WAL mode, closing the last connection
    // checkpoints by itself, which would hide who did the copying.
    auto checkpointer = Database::Open(file);
    ASSERT_TRUE(writer && checkpointer);
    (*writer)->LeaveCheckpoints();
    ASSERT_TRUE((*writer)->ExecuteScript("CREATE TABLE t (v BLOB);"));
    EXPECT_GT((*writer)->WalPages(), 0);
    const std::vector<uint8_t> blob(64 * 1024, 7);
    for (int i = 0; i < 40; ++i) // well past the thousand pages of an automatic checkpoint
        ASSERT_TRUE((*writer)->Execute("INSERT INTO t VALUES (?)", {blob}));
    const int pages = (*writer)->WalPages();
    EXPECT_GT(pages, 600);
    // Measured before the checkpoint. The main file is still smaller than a single blob of 65,536
    // bytes, so none of the forty can be in it yet.
    const auto before = std::filesystem::file_size(file);
    EXPECT_LT(before, blob.size()) << "the commits copied nothing into the file";
    ASSERT_TRUE((*checkpointer)->Checkpoint());
    // Forty blobs of 65,536 bytes make 2,621,440 bytes, and the file must now be larger than that:
    // the other connection has copied in the writer's commits.
    EXPECT_GT(std::filesystem::file_size(file), 40 * blob.size());
    EXPECT_EQ(Count(**checkpointer, "t"), 40);
}

// Adds the tower handlers to the mode fixture, along with triggers that make writes to a chosen
// table fail, so a request can be broken midway without touching its handler.
class RequestTransactionTest : public ModeHandlersFixture
{
protected:
    void SetUp() override
    {
        ModeHandlersFixture::SetUp();
        RegisterTowerHandlers(table);
    }
    // Covers both updates and inserts, because a handler may store a row either way. RAISE(ABORT)
    // undoes only the failing statement and leaves the transaction open, so earlier writes vanish
    // only if the request itself is rolled back.
    void PlantFailure(const char* table)
    {
        // The parameter hides the fixture's handler table of the same name within this method.
        const std::string name(table);
        // The trigger names are fixed, so one failure can be planted at a time; RemoveFailure must
        // run before the next.
        ASSERT_TRUE(database->ExecuteScript("CREATE TRIGGER planted_update BEFORE UPDATE ON " + name +
                                            " BEGIN SELECT RAISE(ABORT, 'planted'); END;"
                                            "CREATE TRIGGER planted_insert BEFORE INSERT ON " +
                                            name + " BEGIN SELECT RAISE(ABORT, 'planted'); END;"));
    }
    void RemoveFailure()
    {
        // Without IF EXISTS, this fails when nothing was planted.
        ASSERT_TRUE(database->ExecuteScript("DROP TRIGGER planted_update; DROP TRIGGER planted_insert;"));
    }
};

TEST_F(RequestTransactionTest, AHandlerFailingAfterItsFirstWriteLeavesNothingWritten)
{
    // The tower stores the run first, then the player: the player's write fails.
    PlantFailure("player_state");
    EXPECT_EQ(Refused("ResetTongTian", ServerAccept{}), ServerCode::unkownError);
    // The run was written before the player's write failed, so an empty table shows that the whole
    // request was undone.
    EXPECT_EQ(Count(*database, "tower_runs"), 0);
    EXPECT_FALSE(database->InTransaction());

    RemoveFailure();
    const auto reset = Ask<ZevTongTianResetResp>("ResetTongTian", ServerAccept{});
    EXPECT_TRUE(reset.success);
    EXPECT_EQ(reset.info->todayCount, 1); // the failed reset used none of the day's runs
}

// Three handlers each write their own number and end differently: 1 with an error reply, 2 with an
// exception, 3 with a normal reply. Only 3 may remain, which also shows that neither failure stops
// the next request from committing.
TEST_F(RequestTransactionTest, AnErrorReplyOrAnExceptionRollsBackAndAReplyCommits)
{
    // Returns nothing, as ASSERT_TRUE requires. A failed insert is recorded but ends only this
    // lambda, not the handler that called it.
    const auto write = [this](int64_t v) { ASSERT_TRUE(database->Execute("INSERT INTO planted VALUES (?)", {v})); };
    ASSERT_TRUE(database->ExecuteScript("CREATE TABLE planted (v INTEGER);"));
    table.Register("writesThenRefuses",
                   [&](RequestContext&)
                   {
                       write(1);
                       return HandlerReply::Error(926, "no");
                   });
    // The return type has to be written out: the body only throws, so it would otherwise be
    // deduced as void.
    table.Register("writesThenThrows",
                   [&](RequestContext&) -> HandlerReply
                   {
                       write(2);
                       throw std::runtime_error("planted");
                   });
    table.Register("writes",
                   [&](RequestContext&)
                   {
                       write(3);
                       return HandlerReply::Message(ServerAccept{});
                   });
    EXPECT_EQ(Answer("writesThenRefuses", {}).code, 926);
    // The exception does not escape from Answer; it becomes an error reply with the general code.
    EXPECT_EQ(Answer("writesThenThrows", {}).code, ServerCode::unkownError);
    EXPECT_FALSE(Answer("writes", {}).IsError());
    auto rows = database->Query("SELECT v FROM planted");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ(SqlInt(rows->at(0).at(0)), 3);
}

class GuideBoundsTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        Open("zhaoyun");
        RegisterLoginHandlers(table, false, {});
    }
    // Numbers guides and steps from 1, so Guides(2, 3) holds guides 1 and 2 with steps 1 to 3
    // each, and Guides(0, 0) is an empty list. Each guide and step is a new object, so no two
    // entries share state.
    static ZevGuideListPB Guides(int32_t count, int32_t steps)
    {
        ZevGuideListPB list;
        for (int32_t g = 0; g < count; ++g)
        {
            auto guide = MakeRef<GuidePB>();
            guide->index = g + 1;
            for (int32_t s = 0; s < steps; ++s)
            {
                auto step = MakeRef<GuideItemPB>();
                step->step = s + 1;
                guide->steps.Add(step);
            }
            list.guides.Add(guide);
        }
        return list;
    }
};

// Checks the caps on guides per list, steps per guide and guides per account. The refusals come
// first, while the table is empty, so any row left by a partly stored list would show.
TEST_F(GuideBoundsTest, ListsPastTheCapsAreRefusedAndLeaveNothingStored)
{
    struct Case
    {
        const char* request;
        int32_t guides;
        int32_t steps;
    };
    // For CheckGuide the cases go one past the cap of 100, in guides and then in steps, with the
    // other number kept at 1 so that each cap is tested alone.
    for (const Case c : {Case{"CheckGuide", 101, 1}, Case{"CheckGuide", 1, 101}, Case{"GuideStepFinished", 5000, 1},
                         Case{"GuideStepFinished", 1, 5000}})
    {
        EXPECT_EQ(Refused(c.request, Guides(c.guides, c.steps)), ServerCode::WRONG_PB)
            << c.request << " " << c.guides << "x" << c.steps;
        EXPECT_EQ(Count(*database, "guides"), 0);
    }
    // Within the caps every guide is stored, and a list of new guides cannot grow the account past them.
    const auto stored = Ask<ZevGuideListPB>("CheckGuide", Guides(100, 100));
    // The caps are inclusive: 100 guides of 100 steps are accepted in full.
    EXPECT_EQ(stored.guides.Count(), 100u);
    EXPECT_EQ(Count(*database, "guides"), 100);
    ZevGuideListPB more = Guides(0, 0);
    auto extra = MakeRef<GuidePB>();
    // Index 500 lies outside the stored 1 to 100, so this is a new guide and not an update. The
    // list holds one entry and is within the cap on its own; it is refused because the account
    // would reach 101.
    extra->index = 500;
    more.guides.Add(extra);
    EXPECT_EQ(Refused("CheckGuide", more), ServerCode::WRONG_PB);
    EXPECT_EQ(Count(*database, "guides"), 100);
}
} // namespace
} // namespace zev::devserver
