/*
 * Keeps preferences in a map in memory and writes the changes to an SQLite file when saved.
 * Opening reads every row, so getters never touch the disk; setters mark their key as dirty and
 * Save writes the dirty keys in one transaction. A store whose file cannot be opened yet works
 * from memory and tries the file again at each Save. The static front end holds one current store,
 * tied to the persistent folder, and replaces it when that folder changes.
 */
#include "engine/prefs/prefs_store.h"

#include "engine/base/log.h"
#include "engine/platform/paths.h"

#include <bit>
#include <map>
#include <optional>
#include <set>
#include <sqlite3.h>
#include <system_error>
#include <variant>

namespace zev
{
namespace
{
namespace fs = std::filesystem;

using Value = std::variant<int32_t, float, std::string>; // index = PrefType

// Once all these names are taken, a damaged file stays in place and opening it fails.
constexpr int MaxCorruptCopies = 1000;

// sqlite3_close_v2 accepts null and waits for statements that are still open, so the order in
// which handles are destroyed does not matter.
struct DbClose
{
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Db = std::unique_ptr<sqlite3, DbClose>;

struct StmtFinalize
{
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalize>;

// Must be called before the next SQLite call on db, which would replace the message.
std::string DbError(sqlite3* db, std::string_view what, const fs::path& file)
{
    return std::string(what) + " " + file.string() + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
}

// Only a file SQLite itself calls damaged is moved aside; a full disk, an I/O error, a lock or a
// missing permission leave the file as it is.
bool IsDamaged(int code)
{
    // The low byte of an extended result code is its primary code: 267 (SQLITE_CORRUPT_VTAB) &
    // 0xff = 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool Exec(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

Stmt Prepare(sqlite3* db, const char* sql)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK)
        return nullptr;
    return Stmt(stmt);
}

// Opens the file, sets it up and reads every row; any failure means the file is not a usable store.
Result<Db> OpenAndLoad(const fs::path& file, std::map<std::string, Value, std::less<>>& values)
{
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Ownership is taken before rc is checked, because SQLite usually returns a handle even when
    // opening fails, and it must be closed.
    Db db(raw);
    if (rc != SQLITE_OK)
        return MakeError(DbError(raw, "cannot open preferences", file), rc);
    // Waits up to two seconds for another connection's lock before reporting the file as busy.
    sqlite3_busy_timeout(db.get(), 2000);
    if (!Exec(db.get(), "PRAGMA journal_mode=WAL;") || !Exec(db.get(), "PRAGMA synchronous=FULL;") ||
        !Exec(db.get(), "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
                        "value NOT NULL) WITHOUT ROWID;"))
        return MakeError(DbError(db.get(), "cannot set up preferences", file), sqlite3_errcode(db.get()));
    Stmt select = Prepare(db.get(), "SELECT key, type, value FROM prefs;");
    if (!select)
        return MakeError(DbError(db.get(), "cannot read preferences", file), sqlite3_errcode(db.get()));
    // A failed earlier attempt may have left some rows here.
    values.clear();
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(select.get())) == SQLITE_ROW)
    {
        const auto* keyText = sqlite3_column_text(select.get(), 0);
        if (keyText == nullptr)
            continue;
        // The byte count is asked for after the text, as SQLite requires, and keeps any NUL inside
        // the key.
        std::string key(reinterpret_cast<const char*>(keyText),
                        static_cast<size_t>(sqlite3_column_bytes(select.get(), 0)));
        switch (sqlite3_column_int(select.get(), 1))
        {
        case static_cast<int>(PrefType::Int):
            values[key] = static_cast<int32_t>(sqlite3_column_int64(select.get(), 2));
            break;
        case static_cast<int>(PrefType::Float):
            // By bit pattern: a float comes back exactly, NaN payloads included.
            values[key] = std::bit_cast<float>(static_cast<uint32_t>(sqlite3_column_int64(select.get(), 2)));
            break;
        case static_cast<int>(PrefType::String):
        {
            const auto* text = sqlite3_column_text(select.get(), 2);
            values[key] = text ? std::string(reinterpret_cast<const char*>(text),
                                             static_cast<size_t>(sqlite3_column_bytes(select.get(), 2)))
                               : std::string();
            break;
        }
        default:
            break; // a type this build does not know reads as absent
        }
    }
    // The loop also ends on an error; only SQLITE_DONE means that every row was read.
    if (step != SQLITE_DONE)
        return MakeError(DbError(db.get(), "cannot read preferences", file), step);
    return db;
}

// Renames the file to the first free name, .corrupt-1, .corrupt-2 and so on. The caller must have
// closed the database first; here the failed OpenAndLoad has done so.
void MovePrefsAside(const fs::path& file)
{
    for (int n = 1; n <= MaxCorruptCopies; ++n)
    {
        fs::path target = file;
        target += ".corrupt-" + std::to_string(n);
        std::error_code ec;
        if (fs::exists(target, ec))
            continue;
        fs::rename(file, target, ec);
        // The write-ahead log and its index belong to the damaged database, so they move with it
        // rather than stay beside the new file.
        for (const char* suffix : {"-wal", "-shm"})
        {
            fs::path side = file;
            side += suffix;
            fs::path sideTarget = target;
            sideTarget += suffix;
            std::error_code sideEc;
            if (fs::exists(side, sideEc))
                fs::rename(side, sideTarget, sideEc);
        }
        return;
    }
}
} // namespace

// A store is in one of three states: db set (backed by the file), pending set (file not open yet),
// or neither (memory only, where Save succeeds without writing).
struct PrefsStore::Impl
{
    fs::path file;
    Db db; // null for the in-memory stand-in
    std::map<std::string, Value, std::less<>> values;
    std::set<std::string, std::less<>> dirty; // written or deleted since the last Save
    // Set by DeleteAll until a Save succeeds: the stored rows are then to be removed, and a
    // pending store ignores them when it opens.
    bool cleared = false;
    bool pending = false; // the file could not be opened yet: each Save tries it again

    // Opens the file for a pending store; its values come under the changes made meanwhile.
    Result<void> OpenPending()
    {
        // Read into a separate map, because OpenAndLoad clears the map it is given and would lose
        // the changes made in memory.
        std::map<std::string, Value, std::less<>> stored;
        auto opened = OpenAndLoad(file, stored);
        if (!opened)
            return MakeError(opened.error().message + "; the preferences are kept in memory until it opens",
                             opened.error().code);
        // A dirty key keeps its state in memory. If the file has a=1, b=2 and a was set to 5
        // meanwhile, the result is a=5, b=2; a key set and then deleted stays deleted.
        if (!cleared)
            for (auto& [key, value] : stored)
                if (!dirty.contains(key))
                    values.insert_or_assign(key, std::move(value));
        db = std::move(opened.value());
        pending = false;
        return {};
    }

    const Value* Find(std::string_view key) const
    {
        const auto it = values.find(key);
        return it == values.end() ? nullptr : &it->second;
    }

    // Replaces any former value, whatever its type, and marks the key for the next Save.
    void Put(std::string_view key, Value value)
    {
        auto it = values.find(key);
        if (it == values.end())
            values.emplace(std::string(key), std::move(value));
        else
            it->second = std::move(value);
        dirty.emplace(key);
    }
};

PrefsStore::PrefsStore(std::unique_ptr<Impl> impl_) : impl(std::move(impl_)) {}

// Defined here, where Impl is complete, as the unique_ptr needs to delete it.
PrefsStore::~PrefsStore() = default;

// Only a damaged file is replaced, and only once; any other failure is returned with the file
// untouched, so that the caller can fall back to a pending store.
Result<std::unique_ptr<PrefsStore>> PrefsStore::Open(const fs::path& file)
{
    auto impl = std::make_unique<Impl>();
    impl->file = file;
    std::error_code ec;
    // A bare file name has no parent to create. An error in creating the folder is not reported
    // here; it shows when the database fails to open.
    if (!file.parent_path().empty())
        fs::create_directories(file.parent_path(), ec);
    auto db = OpenAndLoad(file, impl->values);
    if (!db)
    {
        if (!IsDamaged(db.error().code))
            return db.error();
        LogError(db.error().message + "; the file is moved aside and the preferences start empty");
        MovePrefsAside(file);
        db = OpenAndLoad(file, impl->values);
        if (!db)
            return db.error();
    }
    impl->db = std::move(db.value());
    return std::unique_ptr<PrefsStore>(new PrefsStore(std::move(impl)));
}

// Does not touch the disk; the first Save makes the first attempt to open the file.
std::unique_ptr<PrefsStore> PrefsStore::Pending(const fs::path& file)
{
    auto impl = std::make_unique<Impl>();
    impl->file = file;
    impl->pending = true;
    return std::unique_ptr<PrefsStore>(new PrefsStore(std::move(impl)));
}

std::unique_ptr<PrefsStore> PrefsStore::InMemory()
{
    return std::unique_ptr<PrefsStore>(new PrefsStore(std::make_unique<Impl>()));
}

void PrefsStore::SetInt(std::string_view key, int32_t value)
{
    impl->Put(key, Value(std::in_place_index<0>, value));
}

void PrefsStore::SetFloat(std::string_view key, float value)
{
    impl->Put(key, Value(std::in_place_index<1>, value));
}

void PrefsStore::SetString(std::string_view key, std::string_view value)
{
    impl->Put(key, Value(std::in_place_index<2>, std::string(value)));
}

int32_t PrefsStore::GetInt(std::string_view key, int32_t defaultValue) const
{
    // A value of another type counts as absent: after SetFloat("v", 1.5f), GetInt("v", 7) returns
    // 7, although HasKey("v") is true.
    const Value* v = impl->Find(key);
    return v && v->index() == 0 ? std::get<0>(*v) : defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const
{
    const Value* v = impl->Find(key);
    return v && v->index() == 1 ? std::get<1>(*v) : defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const
{
    const Value* v = impl->Find(key);
    return v && v->index() == 2 ? std::get<2>(*v) : std::string(defaultValue);
}

bool PrefsStore::HasKey(std::string_view key) const
{
    return impl->Find(key) != nullptr;
}

void PrefsStore::DeleteKey(std::string_view key)
{
    const auto it = impl->values.find(key);
    if (it == impl->values.end())
        return;
    // The value goes but the key becomes dirty; a dirty key without a value is how Save knows to
    // delete the row.
    impl->values.erase(it);
    impl->dirty.emplace(key);
}

void PrefsStore::DeleteAll()
{
    impl->values.clear();
    // Earlier changes need no writing any more, since Save empties the whole table; keys set from
    // now on are marked afresh.
    impl->dirty.clear();
    impl->cleared = true;
}

// Writes all changes or none. On failure the dirty marks and the cleared flag stay, so the next
// Save tries the same changes again.
Result<void> PrefsStore::Save()
{
    if (impl->pending)
        if (auto opened = impl->OpenPending(); !opened)
            return opened.error();
    if (!impl->db || (impl->dirty.empty() && !impl->cleared))
        return {};
    sqlite3* db = impl->db.get();
    auto fail = [&](std::string_view what)
    {
        // The error is taken before the rollback, which would overwrite it.
        const Error error = MakeError(DbError(db, what, impl->file), sqlite3_errcode(db));
        Exec(db, "ROLLBACK;");
        return error;
    };
    // IMMEDIATE takes the write lock at once, so a busy database fails here rather than halfway
    // through.
    if (!Exec(db, "BEGIN IMMEDIATE;"))
        return fail("cannot start saving preferences");
    // Must precede the inserts: after DeleteAll and SetInt("a", 1) the table is emptied first and
    // then receives a.
    if (impl->cleared && !Exec(db, "DELETE FROM prefs;"))
        return fail("cannot clear preferences");
    Stmt upsert = Prepare(db, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3);");
    Stmt remove = Prepare(db, "DELETE FROM prefs WHERE key = ?1;");
    if (!upsert || !remove)
        return fail("cannot save preferences");
    for (const auto& key : impl->dirty)
    {
        const Value* v = impl->Find(key);
        sqlite3_stmt* stmt = v ? upsert.get() : remove.get();
        // A statement that has been stepped must be reset before it takes new bindings; both are
        // reused for every key.
        sqlite3_reset(stmt);
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (v)
        {
            // The variant's index is stored as the type, so the order of Value's alternatives is
            // part of the file format.
            sqlite3_bind_int(stmt, 2, static_cast<int>(v->index()));
            // A float is stored as the integer of its bits: 1.5f becomes 0x3FC00000, or
            // 1069547520, which loading turns back.
            if (v->index() == 0)
                sqlite3_bind_int64(stmt, 3, std::get<0>(*v));
            else if (v->index() == 1)
                sqlite3_bind_int64(stmt, 3, std::bit_cast<uint32_t>(std::get<1>(*v)));
            else
                sqlite3_bind_text(stmt, 3, std::get<2>(*v).data(), static_cast<int>(std::get<2>(*v).size()),
                                  SQLITE_TRANSIENT);
        }
        if (sqlite3_step(stmt) != SQLITE_DONE)
            return fail("cannot save preference \"" + key + "\" in");
    }
    if (!Exec(db, "COMMIT;"))
        return fail("cannot commit preferences");
    impl->dirty.clear();
    impl->cleared = false;
    return {};
}

// Empty for a store that lives only in memory.
const fs::path& PrefsStore::File() const
{
    return impl->file;
}

namespace
{
struct Current
{
    std::unique_ptr<PrefsStore> store;
    fs::path folder;
};

Current& TheCurrent()
{
    static Current current;
    return current;
}
} // namespace

// Compares the persistent folder on each call, so a change of data root takes effect at the next
// access. The returned reference lasts only until the store is replaced or closed.
PrefsStore& Prefs::Store()
{
    auto& current = TheCurrent();
    const fs::path folder = Paths::Persistent();
    if (current.store && current.folder == folder)
        return *current.store;
    // Saves the former store to its own file. It also clears the folder, so the new one is
    // assigned afterwards.
    Close();
    current.folder = folder;
    auto opened = PrefsStore::Open(folder / FileName);
    if (opened)
    {
        current.store = std::move(opened.value());
        return *current.store;
    }
    LogError(opened.error().message + "; the file is kept and the preferences are kept in memory until it opens");
    // The pending store becomes the current one, so later calls reuse it instead of failing and
    // logging at every access.
    current.store = PrefsStore::Pending(folder / FileName);
    return *current.store;
}

void Prefs::SetInt(std::string_view key, int32_t value)
{
    Store().SetInt(key, value);
}

void Prefs::SetFloat(std::string_view key, float value)
{
    Store().SetFloat(key, value);
}

void Prefs::SetString(std::string_view key, std::string_view value)
{
    Store().SetString(key, value);
}

int32_t Prefs::GetInt(std::string_view key, int32_t defaultValue)
{
    return Store().GetInt(key, defaultValue);
}

float Prefs::GetFloat(std::string_view key, float defaultValue)
{
    return Store().GetFloat(key, defaultValue);
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue)
{
    return Store().GetString(key, defaultValue);
}

bool Prefs::HasKey(std::string_view key)
{
    return Store().HasKey(key);
}

void Prefs::DeleteKey(std::string_view key)
{
    Store().DeleteKey(key);
}

void Prefs::DeleteAll()
{
    Store().DeleteAll();
}

// Logs a failure as well as returning it, so a caller that ignores the result still leaves a
// trace.
Result<void> Prefs::Save()
{
    auto saved = Store().Save();
    if (!saved)
        LogError(saved.error().message);
    return saved;
}

// Saves first, then drops the store even if saving failed. With no store open it does nothing
// harmful, so it may be called repeatedly; the next access opens a store again.
void Prefs::Close()
{
    auto& current = TheCurrent();
    if (current.store)
    {
        if (auto saved = current.store->Save(); !saved)
            LogError(saved.error().message);
    }
    current.store.reset();
    current.folder.clear();
}

void Prefs::KeepInMemory()
{
    Close();
    auto& current = TheCurrent();
    // Recording the present folder makes Store accept this store as current; once the folder
    // changes, a file is opened again.
    current.folder = Paths::Persistent();
    current.store = PrefsStore::InMemory();
}
} // namespace zev
