/*
 * Wraps one SQLite connection: statements are prepared once, cached by their text and lent to a
 * call, which binds its values, steps to the end and gives the statement back reset. Execute and
 * Query share that path through Impl::Prepare, while ExecuteScript goes straight to SQLite for
 * texts of several statements. A reader connection throws WriteRefused when asked to write; other
 * failures come back as Result errors. Savepoint builds nested transactions on top of Execute, and
 * the checkpoint methods let the caller decide when the write-ahead log is copied into the file.
 */
#include "devserver/store/database.h"

#include "engine/platform/fs.h"

#include <atomic>
#include <sqlite3.h>
#include <string>
#include <unordered_map>

namespace zev::devserver
{
namespace
{
struct StmtFinalize
{
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalize>;

// A cached statement lent to one call: reset and unbound when the call is done with it.
struct StmtReset
{
    void operator()(sqlite3_stmt* s) const
    {
        // A statement that is stepped but not reset can keep its read transaction open. Reset
        // leaves the bound values in place, so they are cleared separately.
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
    }
};
using Lease = std::unique_ptr<sqlite3_stmt, StmtReset>;

// The server runs a few hundred statements of its own; a text past this many (built ones) starts the cache anew.
constexpr std::size_t MaxCachedStatements = 1024;

Error DbError(sqlite3* db, std::string_view what)
{
    // SQLite leaves the handle null when it could not allocate the connection. The message belongs
    // to the latest call on the connection, so it must be read before another one is made.
    return MakeError(std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}
} // namespace

struct Database::Impl
{
    sqlite3* db = nullptr;
    bool reader = false;
    // Atomic, so the count can be read while another thread commits. Relaxed order is enough
    // because no other data is published through it.
    std::atomic<int> walPages{0};

    static int OnCommit(void* self, sqlite3*, const char*, int pages)
    {
        // SQLite passes the number of pages now in the log, not those of this commit, so the value
        // replaces the old one. A result other than SQLITE_OK would be reported as an error of the
        // statement that committed.
        static_cast<Impl*>(self)->walPages.store(pages, std::memory_order_relaxed);
        return SQLITE_OK;
    }
    // Preparing is a good part of a small statement's cost; each text is prepared once. A call uses its
    // statement to the end before it returns, so no two calls share one at a time.
    std::unordered_map<std::string, Stmt> statements;
    ~Impl()
    {
        // With statements still open, sqlite3_close_v2 would put off the real closing until they
        // are finalized.
        statements.clear(); // finalized before the connection closes
        sqlite3_close_v2(db);
    }

    Result<Lease> Prepare(std::string_view sql, const std::vector<SqlValue>& params)
    {
        auto cached = statements.find(std::string(sql));
        if (cached == statements.end())
        {
            sqlite3_stmt* made = nullptr;
            // The length is passed because a string_view need not end in a zero byte. SQLite
            // compiles just the first statement of a text; several belong in ExecuteScript.
            if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &made, nullptr) != SQLITE_OK)
                return DbError(db, "cannot prepare a statement");
            // With 1024 texts held, the next new one empties the cache and is then stored alone.
            // This comes before the insertion, so the new statement is not finalized with the old
            // ones.
            if (statements.size() >= MaxCachedStatements)
                statements.clear();
            cached = statements.emplace(std::string(sql), Stmt(made)).first;
        }
        sqlite3_stmt* raw = cached->second.get();
        // Tested before anything is bound or run. SQLite counts SAVEPOINT, RELEASE and ROLLBACK as
        // read-only, so a Savepoint can be used on a reader.
        if (reader && !sqlite3_stmt_readonly(raw))
            throw WriteRefused{};
        // Taken before the checks below, so that a wrong count or a failed binding also leaves the
        // cached statement reset and unbound.
        Lease stmt(raw);
        // SQLite would treat a parameter without a value as NULL; a mismatch is refused instead,
        // for example three values for four question marks.
        if (static_cast<std::size_t>(sqlite3_bind_parameter_count(raw)) != params.size())
            return MakeError("a statement takes " + std::to_string(sqlite3_bind_parameter_count(raw)) +
                             " parameters, given " + std::to_string(params.size()));
        for (std::size_t i = 0; i < params.size(); ++i)
        {
            // SQLite numbers parameters from 1, so params[0] goes to parameter 1. SQLITE_TRANSIENT
            // below makes it copy text and blobs, so the statement does not depend on the caller's
            // values.
            const int at = static_cast<int>(i) + 1;
            const SqlValue& v = params[i];
            int rc = SQLITE_OK;
            if (std::holds_alternative<std::monostate>(v))
                rc = sqlite3_bind_null(raw, at);
            else if (const auto* n = std::get_if<int64_t>(&v))
                rc = sqlite3_bind_int64(raw, at, *n);
            else if (const auto* d = std::get_if<double>(&v))
                rc = sqlite3_bind_double(raw, at, *d);
            else if (const auto* s = std::get_if<std::string>(&v))
                rc = sqlite3_bind_text64(raw, at, s->data(), s->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
            else if (const auto* b = std::get_if<std::vector<uint8_t>>(&v))
                rc = sqlite3_bind_blob64(raw, at, b->data(), b->size(), SQLITE_TRANSIENT);
            if (rc != SQLITE_OK)
                return DbError(db, "cannot bind a parameter");
        }
        return stmt;
    }
};

Database::Database(std::unique_ptr<Impl> impl) : impl(std::move(impl)) {}

Database::~Database() = default;

Result<std::unique_ptr<Database>> Database::Open(const std::filesystem::path& file)
{
    // A bare file name has no parent directory to create.
    if (file.has_parent_path())
        if (auto dirs = Fs::CreateDirs(file.parent_path()); !dirs)
            return dirs.error();
    auto impl = std::make_unique<Impl>();
    // Without SQLite's own mutex, two threads must not use this connection at once. When opening
    // fails, the message is read first and then Impl's destructor closes the handle.
    if (sqlite3_open_v2(file.c_str(), &impl->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK)
        return DbError(impl->db, "cannot open the database " + file.string());
    // Waits up to two seconds for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(impl->db, 2000);
    auto database = std::unique_ptr<Database>(new Database(std::move(impl)));
    // A development server: a commit waits for the write-ahead log, not for the disk (a crash of the
    // machine may lose the last commits, never the file's consistency).
    if (auto wal =
            database->ExecuteScript("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;");
        !wal)
        return wal.error();
    return database;
}

Result<std::unique_ptr<Database>> Database::OpenReader(const std::filesystem::path& file)
{
    auto impl = std::make_unique<Impl>();
    impl->reader = true;
    if (sqlite3_open_v2(file.c_str(), &impl->db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
        return DbError(impl->db, "cannot open the database " + file.string() + " to read");
    sqlite3_busy_timeout(impl->db, 2000);
    return std::unique_ptr<Database>(new Database(std::move(impl)));
}

Result<std::unique_ptr<Database>> Database::OpenInMemory()
{
    auto impl = std::make_unique<Impl>();
    // Each such connection has a database of its own, which vanishes when it closes.
    if (sqlite3_open_v2(":memory:", &impl->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK)
        return DbError(impl->db, "cannot open an in-memory database");
    auto database = std::unique_ptr<Database>(new Database(std::move(impl)));
    // SQLite keeps this setting per connection, not in the database, so it is set here as well as
    // in Open.
    if (auto keys = database->ExecuteScript("PRAGMA foreign_keys=ON;"); !keys)
        return keys.error();
    return database;
}

Result<void> Database::Execute(std::string_view sql, const std::vector<SqlValue>& params)
{
    auto stmt = impl->Prepare(sql, params);
    if (!stmt)
        return stmt.error();
    int rc = SQLITE_ROW;
    // Rows are stepped over and dropped, so a statement that returns some still runs to its end.
    while (rc == SQLITE_ROW)
        rc = sqlite3_step(stmt->get());
    if (rc != SQLITE_DONE)
        return DbError(impl->db, "a statement failed");
    return {};
}

Result<std::vector<SqlRow>> Database::Query(std::string_view sql, const std::vector<SqlValue>& params)
{
    auto stmt = impl->Prepare(sql, params);
    if (!stmt)
        return stmt.error();
    sqlite3_stmt* s = stmt->get();
    std::vector<SqlRow> rows;
    const int columns = sqlite3_column_count(s);
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW)
    {
        SqlRow row;
        row.reserve(static_cast<std::size_t>(columns));
        for (int c = 0; c < columns; ++c)
        {
            // The type is asked before the value is read, since reading may convert the value and
            // make the type meaningless.
            switch (sqlite3_column_type(s, c))
            {
            case SQLITE_INTEGER:
                row.emplace_back(static_cast<int64_t>(sqlite3_column_int64(s, c)));
                break;
            case SQLITE_FLOAT:
                row.emplace_back(sqlite3_column_double(s, c));
                break;
            case SQLITE_TEXT:
            {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, c));
                // The byte count keeps zero bytes inside the text, where a plain C string would
                // end. It is asked after the text, so it fits the UTF-8 form.
                row.emplace_back(std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, c))));
                break;
            }
            case SQLITE_BLOB:
            {
                // Null for an empty blob; the length is then 0 and the vector comes out empty.
                const auto* blob = static_cast<const uint8_t*>(sqlite3_column_blob(s, c));
                row.emplace_back(std::vector<uint8_t>(blob, blob + sqlite3_column_bytes(s, c)));
                break;
            }
            default:
                row.emplace_back(std::monostate{});
            }
        }
        rows.push_back(std::move(row));
    }
    // The loop also ends on an error such as a busy database; the rows read so far are then
    // dropped rather than returned as a full answer.
    if (rc != SQLITE_DONE)
        return DbError(impl->db, "a query failed");
    return rows;
}

Result<void> Database::ExecuteScript(const std::string& sql)
{
    if (impl->reader)
        throw WriteRefused{}; // a script is the schema's, and may write
    if (sqlite3_exec(impl->db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        return DbError(impl->db, "a script failed");
    return {};
}

int64_t Database::LastInsertId() const
{
    // Belongs to the connection, so it must be read before another insert runs; 0 if there was
    // none.
    return sqlite3_last_insert_rowid(impl->db);
}

bool Database::InTransaction() const
{
    // SQLite turns autocommit off inside a transaction, and an open Savepoint counts as one.
    return sqlite3_get_autocommit(impl->db) == 0;
}

void Database::LeaveCheckpoints()
{
    // From here on the log grows until Checkpoint or RestartLog is called, and WalPages starts to
    // follow the commits; before this call the hook does not run and the count stays 0. The hook
    // keeps a pointer to Impl, which lives on the heap and does not move.
    sqlite3_wal_hook(impl->db, &Impl::OnCommit, impl.get()); // in place of the automatic checkpoints
}

int Database::WalPages() const
{
    return impl->walPages.load(std::memory_order_relaxed);
}

Result<void> Database::Checkpoint()
{
    // Passive: copies what it can without waiting for readers or writers, so some pages may stay
    // in the log even on success.
    if (sqlite3_wal_checkpoint_v2(impl->db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) != SQLITE_OK)
        return DbError(impl->db, "cannot copy the write-ahead log into the file");
    return {};
}

Result<void> Database::RestartLog()
{
    // Unlike Checkpoint, this waits for readers and writers, within the busy timeout, and then
    // cuts the log to zero length.
    if (sqlite3_wal_checkpoint_v2(impl->db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK)
        return DbError(impl->db, "cannot empty the write-ahead log");
    // The hook runs on commits alone, so the count would otherwise keep its old value until the
    // next one.
    impl->walPages.store(0, std::memory_order_relaxed);
    return {};
}

Savepoint::Savepoint(Database& database, std::string name)
    : database(database), name(std::move(name)), opened(database.Execute("SAVEPOINT " + this->name))
{
}

Savepoint::~Savepoint()
{
    // Nothing is undone if the savepoint never opened or was already released. Otherwise leaving
    // the scope rolls back; ROLLBACK TO keeps the savepoint itself open, so a RELEASE has to
    // follow.
    if (!opened || done)
        return;
    (void)database.Execute("ROLLBACK TO " + name);
    (void)database.Execute("RELEASE " + name);
}

Result<void> Savepoint::Release()
{
    if (!opened)
        return opened;
    if (done)
        return {};
    auto released = database.Execute("RELEASE " + name);
    // A failed release leaves this false, so the destructor still rolls back.
    done = released.ok();
    return released;
}

int64_t SqlInt(const SqlValue& value, int64_t defaultValue)
{
    // The value is not converted: a NULL, a text such as "12" or a float gives the default.
    const auto* n = std::get_if<int64_t>(&value);
    return n ? *n : defaultValue;
}

std::string SqlText(const SqlValue& value)
{
    const auto* s = std::get_if<std::string>(&value);
    return s ? *s : std::string();
}

std::vector<uint8_t> SqlBlob(const SqlValue& value)
{
    const auto* b = std::get_if<std::vector<uint8_t>>(&value);
    return b ? *b : std::vector<uint8_t>();
}
} // namespace zev::devserver
