/*
 * Checks the preference store against real SQLite files: typed reads, values after a reopen, a
 * damaged file, a full disk, a killed writer, and the application store that follows the
 * persistent folder. Tests of durability write through one store, close it, and read through
 * another, so what they compare has come from disk. FullDiskVfs makes itself SQLite's default VFS,
 * so it acts on databases opened while it is registered, and its flag turns the failures on and
 * off under an open connection. The application store is reached through static calls, so those
 * tests pick its folder with Paths::UseDataRoot before using it.
 */
#include "engine/base/log.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "engine/prefs/prefs_store.h"
#include "testing/scoped_data_root.h"

#include <bit>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <sqlite3.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace zev
{
namespace
{
namespace stdfs = std::filesystem;

// A default VFS over the real one whose writes fail as on a full disk while `full` is set: file
// writes with SQLITE_FULL, growing the shared-memory index with the error the unix VFS gives then.
class FullDiskVfs final
{
public:
    // The default must be looked up before this object registers itself, or the shim would forward
    // to itself.
    FullDiskVfs() : real(sqlite3_vfs_find(nullptr))
    {
        // Copying the real table keeps the entries that are not replaced below, such as deleting
        // files and testing for their existence.
        vfs = *real;
        vfs.zName = "zev-full-disk";
        // SQLite allocates this many bytes per open file, so one block holds a File followed
        // directly by the real VFS's own file object.
        vfs.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
        vfs.pAppData = this;
        vfs.xOpen = &Open;
        methods = {};
        // Version 3 tells SQLite that the shared-memory methods (version 2) and xFetch/xUnfetch
        // (version 3) are filled in; WAL mode needs the shared-memory ones.
        methods.iVersion = 3;
        methods.xClose = [](sqlite3_file* f)
        {
            const int rc = Real(f)->pMethods ? Real(f)->pMethods->xClose(Real(f)) : SQLITE_OK;
            return rc;
        };
        methods.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o)
        { return Real(f)->pMethods->xRead(Real(f), b, n, o); };
        // The flag is read on each call, so setting it also affects files that are already open.
        methods.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o)
        { return Of(f).full ? SQLITE_FULL : Real(f)->pMethods->xWrite(Real(f), b, n, o); };
        methods.xTruncate = [](sqlite3_file* f, sqlite3_int64 size)
        { return Of(f).full ? SQLITE_FULL : Real(f)->pMethods->xTruncate(Real(f), size); };
        methods.xSync = [](sqlite3_file* f, int flags)
        { return Of(f).full ? SQLITE_FULL : Real(f)->pMethods->xSync(Real(f), flags); };
        methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* size)
        { return Real(f)->pMethods->xFileSize(Real(f), size); };
        methods.xLock = [](sqlite3_file* f, int l) { return Real(f)->pMethods->xLock(Real(f), l); };
        methods.xUnlock = [](sqlite3_file* f, int l) { return Real(f)->pMethods->xUnlock(Real(f), l); };
        methods.xCheckReservedLock = [](sqlite3_file* f, int* out)
        { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); };
        methods.xFileControl = [](sqlite3_file* f, int op, void* arg)
        { return Real(f)->pMethods->xFileControl(Real(f), op, arg); };
        methods.xSectorSize = [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); };
        methods.xDeviceCharacteristics = [](sqlite3_file* f)
        { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); };
        methods.xShmMap = [](sqlite3_file* f, int page, int size, int extend, void volatile** out)
        {
            // Only growth is refused: mapping a part of the index that already exists needs no
            // disk space and still goes through.
            if (Of(f).full && extend)
                return SQLITE_IOERR_SHMSIZE;
            return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
        };
        methods.xShmLock = [](sqlite3_file* f, int offset, int n, int flags)
        { return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags); };
        methods.xShmBarrier = [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); };
        methods.xShmUnmap = [](sqlite3_file* f, int del) { return Real(f)->pMethods->xShmUnmap(Real(f), del); };
        methods.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** p)
        { return Real(f)->pMethods->xFetch(Real(f), o, n, p); };
        methods.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p)
        { return Real(f)->pMethods->xUnfetch(Real(f), o, p); };
        // Registration comes last, once both tables are complete; the 1 makes this the default VFS
        // for connections that name none.
        sqlite3_vfs_register(&vfs, 1);
    }
    // Connections opened through the shim hold pointers into this object, so they must be closed
    // before it is destroyed.
    ~FullDiskVfs()
    {
        sqlite3_vfs_unregister(&vfs);
        sqlite3_vfs_register(real, 1);
    }
    // SQLite keeps the address of vfs, and pAppData holds this object's own address, so a copy
    // would point back at the original.
    FullDiskVfs(const FullDiskVfs&) = delete;
    FullDiskVfs& operator=(const FullDiskVfs&) = delete;

    bool full = false;

private:
    // The header placed before each real file object. The base must stay the first member, because
    // SQLite passes a sqlite3_file pointer that is cast back to File.
    struct File
    {
        sqlite3_file base;
        FullDiskVfs* owner;
    };
    // Adding 1 steps over one whole File, which is 16 bytes with 8-byte pointers, to the real file
    // object behind it.
    static sqlite3_file* Real(sqlite3_file* f)
    {
        return reinterpret_cast<sqlite3_file*>(reinterpret_cast<File*>(f) + 1);
    }
    static FullDiskVfs& Of(sqlite3_file* f) { return *reinterpret_cast<File*>(f)->owner; }
    static int Open(sqlite3_vfs* v, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags)
    {
        auto* self = static_cast<FullDiskVfs*>(v->pAppData);
        auto* file = reinterpret_cast<File*>(f);
        file->owner = self;
        // SQLite calls xClose after a failed open if pMethods is set, so both stay null until the
        // real open has succeeded.
        file->base.pMethods = nullptr;
        Real(f)->pMethods = nullptr;
        // The real VFS gets its own table rather than the shim's, whose pAppData means something
        // else.
        const int rc = self->real->xOpen(self->real, name, Real(f), flags, outFlags);
        if (rc == SQLITE_OK)
            file->base.pMethods = &self->methods;
        return rc;
    }

    sqlite3_vfs* real;
    sqlite3_vfs vfs{};
    sqlite3_io_methods methods{};
};

// Members initialise in declaration order: root reads data, and file reads root, so their order
// matters.
class PrefsStoreTest : public ::testing::Test
{
protected:
    ScopedDataRoot data{"zev-prefs"};
    const stdfs::path root = data.Root();
    const stdfs::path file = root / "prefs.sqlite";
    // A failed open is recorded with its message and gives null, so a test that may see one checks
    // the pointer before use.
    std::unique_ptr<PrefsStore> OpenStore()
    {
        auto store = PrefsStore::Open(file);
        EXPECT_TRUE(store) << (store ? "" : store.error().message);
        return store ? std::move(store.value()) : nullptr;
    }
};

TEST_F(PrefsStoreTest, KeepsEachKeysTypeAndAnswersTheDefaultForAnother)
{
    auto store = OpenStore();
    store->SetInt("n", 5);
    store->SetFloat("f", 1.5f);
    store->SetString("s", "text");
    EXPECT_EQ(store->GetInt("n", 7), 5);
    EXPECT_EQ(store->GetString("n", "d"), "d");
    EXPECT_EQ(store->GetFloat("n", 2.f), 2.f);
    EXPECT_EQ(store->GetInt("f", 7), 7);
    EXPECT_EQ(store->GetInt("s", 7), 7);
    EXPECT_EQ(store->GetInt("missing", 7), 7);
    // Writing a key again as another type replaces both value and type, so the integer read now
    // falls back to 7.
    store->SetString("n", "now text");
    EXPECT_EQ(store->GetInt("n", 7), 7);
    EXPECT_EQ(store->GetString("n"), "now text");
}

TEST_F(PrefsStoreTest, SavedValuesComeBackBitForBit)
{
    // A quiet NaN with the payload 0x1234 in its low bits; a conversion through text, or to a
    // canonical NaN, would lose it.
    const float nanWithPayload = std::bit_cast<float>(0x7FC01234u);
    {
        auto store = OpenStore();
        store->SetInt("min", std::numeric_limits<int32_t>::min());
        store->SetFloat("tiny", std::numeric_limits<float>::denorm_min());
        store->SetFloat("nan", nanWithPayload);
        store->SetFloat("negzero", -0.0f);
        store->SetString("utf8", "\xE4\xB8\x89\xE5\x9B\xBD");
        store->SetString("gone", "x");
        ASSERT_TRUE(store->Save());
        // The key is already in the file, so the second save has to remove a stored row, not just
        // forget a pending change.
        store->DeleteKey("gone");
        ASSERT_TRUE(store->Save());
    }
    auto store = OpenStore();
    EXPECT_EQ(store->GetInt("min"), std::numeric_limits<int32_t>::min());
    // Floats are compared as bits because NaN never equals itself and -0.0 equals 0.0; the
    // smallest denormal has the bit pattern 1.
    EXPECT_EQ(std::bit_cast<uint32_t>(store->GetFloat("tiny")), 1u);
    EXPECT_EQ(std::bit_cast<uint32_t>(store->GetFloat("nan")), 0x7FC01234u);
    EXPECT_EQ(std::bit_cast<uint32_t>(store->GetFloat("negzero")), 0x80000000u);
    EXPECT_EQ(store->GetString("utf8"), "\xE4\xB8\x89\xE5\x9B\xBD");
    EXPECT_FALSE(store->HasKey("gone"));
}

TEST_F(PrefsStoreTest, UnsavedChangesAndDeleteAllAreOnlyDurableAfterSave)
{
    {
        auto store = OpenStore();
        store->SetInt("a", 1);
        ASSERT_TRUE(store->Save());
        // The store closes without a save, and closing must not write this change.
        store->SetInt("b", 2);
    }
    {
        auto store = OpenStore();
        EXPECT_TRUE(store->HasKey("a"));
        EXPECT_FALSE(store->HasKey("b"));
        // The deletion and the later write share one save, so the order counts: "a" must go and
        // "c" must stay.
        store->DeleteAll();
        store->SetInt("c", 3);
        ASSERT_TRUE(store->Save());
    }
    auto store = OpenStore();
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("c"), 3);
}

TEST_F(PrefsStoreTest, MovesACorruptFileAsideAndStartsEmpty)
{
    // A page of plain letters has no SQLite header, so SQLite reports that it is not a database.
    ASSERT_TRUE(Fs::WriteAllText(file, std::string(4096, 'x')));
    LogCapture log;
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "moved aside"));
    EXPECT_FALSE(store->HasKey("x"));
    EXPECT_EQ(Fs::ReadAllText(root / "prefs.sqlite.corrupt-1"), std::string(4096, 'x'));
    store->SetInt("a", 1);
    EXPECT_TRUE(store->Save());
}

TEST_F(PrefsStoreTest, AFullDiskKeepsTheFileAndLosesNoSavedValue)
{
    {
        auto store = OpenStore();
        store->SetString("installed", "1.0.7");
        ASSERT_TRUE(store->Save());
    }
    FullDiskVfs disk;
    disk.full = true;
    // Lack of space is not damage: Open must return an error that names the file and must not
    // rename it.
    auto refused = PrefsStore::Open(file);
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().message.find(file.string()), std::string::npos) << refused.error().message;
    EXPECT_FALSE(Fs::Exists(root / "prefs.sqlite.corrupt-1"));

    // The application's store stands in, reports every save as failed, and keeps its changes.
    Paths::UseDataRoot(root / "app");
    const stdfs::path appFile = Paths::Persistent() / Prefs::FileName;
    // Space is back for now, so the application store can be created with two saved keys before
    // the disk fills again.
    disk.full = false;
    Prefs::SetString("installed", "1.0.7");
    Prefs::SetString("sealed", "key");
    ASSERT_TRUE(Prefs::Save());
    // Closing forces the next Prefs call to open the file anew, this time on the full disk.
    Prefs::Close();
    disk.full = true;
    {
        LogCapture log;
        EXPECT_EQ(Prefs::GetString("installed"), ""); // the file does not open: nothing read, nothing dropped
        Prefs::SetString("installed", "1.0.8");
        EXPECT_FALSE(Prefs::Save());
        EXPECT_FALSE(log.Contains(LogType::Error, "moved aside"));
    }
    EXPECT_FALSE(Fs::Exists(Paths::Persistent() / "prefs.sqlite.corrupt-1"));
    disk.full = false;
    // This save opens the file at last and lays the pending change over it: "installed" becomes
    // 1.0.8, while "sealed", untouched meanwhile, is read from the file.
    EXPECT_TRUE(Prefs::Save());
    EXPECT_EQ(Prefs::GetString("sealed"), "key");
    Prefs::Close();

    auto reopened = PrefsStore::Open(appFile);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened.value()->GetString("installed"), "1.0.8");
    EXPECT_EQ(reopened.value()->GetString("sealed"), "key");
    reopened.value().reset();
    auto first = OpenStore();
    EXPECT_EQ(first->GetString("installed"), "1.0.7");
}

TEST_F(PrefsStoreTest, ASaveOnAFullDiskFailsAndKeepsItsChangesForTheNext)
{
    auto store = OpenStore();
    store->SetInt("a", 1);
    ASSERT_TRUE(store->Save());
    FullDiskVfs disk; // the open connection keeps the real files: only a new one goes through the shim
    store.reset();
    store = OpenStore();
    store->SetInt("a", 2);
    disk.full = true;
    EXPECT_FALSE(store->Save());
    disk.full = false;
    // The value is not set again, so the 2 can only reach the file if the failed save kept it
    // pending.
    EXPECT_TRUE(store->Save());
    // Closes the connection while the shim still exists; disk was declared after store and is
    // destroyed first.
    store.reset();
    EXPECT_EQ(OpenStore()->GetInt("a"), 2);
}

// The child saves counters a and b together, tells the parent after the first save and goes on
// writing; the parent kills it wherever it is. The file must open with a matching pair.
TEST_F(PrefsStoreTest, AKilledWriterLeavesTheLastSavedValuesReadable)
{
    int ready[2];
    int hold[2]; // never written: the child's read blocks until it is killed
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(hold), 0);
    // The fork comes before this test opens a store, as an SQLite connection must not be carried
    // into a child process.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        ::close(ready[0]);
        // The child leaves only through _exit, with a different code for each failure, so it never
        // returns into the test runner.
        auto opened = PrefsStore::Open(file);
        if (!opened)
            ::_exit(2);
        auto& store = *opened.value();
        for (int32_t i = 1;; ++i)
        {
            store.SetInt("a", i);
            store.SetString("b", std::to_string(i));
            if (!store.Save())
                ::_exit(3);
            if (i == 1)
            {
                const char byte = 1;
                if (::write(ready[1], &byte, 1) != 1)
                    ::_exit(4);
            }
            if (i == 50)
            {
                store.SetInt("a", -1); // changed but never saved: must not survive
                char block;
                [[maybe_unused]] auto n = ::read(hold[0], &block, 1); // waits for the kill
                ::_exit(5);
            }
        }
    }
    ::close(ready[1]);
    char byte = 0;
    // With the parent's write end closed, a child that dies early makes this read return 0 instead
    // of blocking.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::close(ready[0]);
    ::close(hold[0]);
    ::close(hold[1]);
    // Proves that the signal ended the child, not one of its _exit calls.
    ASSERT_TRUE(WIFSIGNALED(status));

    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    const int32_t a = store->GetInt("a", 0);
    EXPECT_GE(a, 1);
    EXPECT_LE(a, 50);
    // Both keys were saved in one transaction: a kill during save 8 may leave 7 and "7" or 8 and
    // "8", but never a mix.
    EXPECT_EQ(store->GetString("b"), std::to_string(a));
}

TEST_F(PrefsStoreTest, TheApplicationStoreLivesInThePersistentFolder)
{
    Paths::UseDataRoot(root / "one");
    Prefs::SetInt("k", 1);
    ASSERT_TRUE(Prefs::Save());
    EXPECT_TRUE(Fs::Exists(Paths::Persistent() / Prefs::FileName));
    // Nothing is closed by hand: the next Prefs call notices the new folder and opens the store
    // there.
    Paths::UseDataRoot(root / "two");
    EXPECT_FALSE(Prefs::HasKey("k"));
    Paths::UseDataRoot(root / "one");
    EXPECT_EQ(Prefs::GetInt("k"), 1);
}

TEST_F(PrefsStoreTest, AFolderKeptInMemoryWritesNoFileAndLeavesTheOthersStoresAsTheyWere)
{
    Paths::UseDataRoot(root / "kept");
    Prefs::SetInt("k", 1);
    Paths::UseDataRoot(root / "memory");
    // This applies to the folder current at the call, so it has to follow UseDataRoot.
    Prefs::KeepInMemory();
    Prefs::SetInt("k", 2);
    ASSERT_TRUE(Prefs::Save());
    EXPECT_EQ(Prefs::GetInt("k"), 2);
    EXPECT_FALSE(Fs::Exists(Paths::Persistent() / Prefs::FileName));
    Paths::UseDataRoot(root / "kept");
    EXPECT_EQ(Prefs::GetInt("k"), 1); // saved when the memory store took over
    Paths::UseDataRoot(root / "memory");
    EXPECT_FALSE(Prefs::HasKey("k")); // a file store now, and nothing was written to it
}
} // namespace
} // namespace zev
