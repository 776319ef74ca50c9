/*
 * Runs real zip packs through Unzip below a scoped data root and checks what is left on disk, in
 * the caller's record, in the counts and in the log. A test writes its packs with the fixture,
 * starts a run, waits until the workers are gone and only then looks at the results. Recovery and
 * the damage check run on the calling thread, so their tests lay out staged files, journals and
 * records by hand instead. The bounds and the fault seams are static in Unzip and would reach
 * later tests, so whatever changes them has to put them back.
 */
#include "core/crypto/md5.h"
#include "engine/assets/resource_pack.h"
#include "engine/assets/zip_writer.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "engine/threads/thread.h"
#include "resources/update/pack_staging.h"
#include "resources/update/unzip.h"
#include "testing/bytes_of.h"
#include "testing/scoped_data_root.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <gtest/gtest.h>
#include <set>
#include <sys/stat.h>
#include <thread>

namespace zev::Client::Library
{
namespace
{
namespace stdfs = std::filesystem;

// A file that can't be read gives a marker text instead of an empty optional, so a comparison
// fails with a readable message and the test goes on.
std::string Read(const stdfs::path& file)
{
    return Fs::ReadAllText(file).value_or("<missing>");
}

// Waits in two steps, because IsDone turns true as soon as the last pack is counted. The second
// step asks a static thread count rather than this unzip, so workers left over from another run
// would hold it up too. Neither loop has a time limit: a pack that never settles hangs the test.
void AwaitDone(const Unzip& unzip)
{
    while (!unzip.IsDone())
        std::this_thread::yield();
    while (Thread::LiveCount() > 0) // the record and the list file are written before the workers leave
        std::this_thread::yield();
}

/// Every entry below dir, files and folders, as '/'-separated relative paths.
std::set<std::string> Tree(const stdfs::path& dir)
{
    // Directory iteration has no fixed order; a set lets callers compare the whole tree with a
    // literal.
    std::set<std::string> names;
    for (const auto& entry : stdfs::recursive_directory_iterator(dir))
        names.insert(stdfs::relative(entry.path(), dir).generic_string());
    return names;
}

// Googletest builds a new fixture for each test, so no test sees another's files or record.
class UnzipTest : public ::testing::Test
{
protected:
    // Runs even when an ASSERT ended the test early, so a simulated full disk can't leak into the
    // next test. The limits are not covered here.
    void TearDown() override { Unzip::SetFaults({}); }

    // Entries go into the archive in the order given, which several tests use to put a good entry
    // ahead of a bad one. A name ending in '/' with no text makes a folder entry. Calling it again
    // with the same name writes to the same path, as a corrected pack would. The write is checked
    // with EXPECT because ASSERT can't be used in a function that returns a value.
    stdfs::path Pack(std::string_view name, std::vector<std::pair<std::string, std::string>> entries)
    {
        ZipWriter writer;
        for (auto& [entry, text] : entries)
            writer.Add(entry, BytesOf(text));
        const auto file = Paths::Temporary() / "packs" / name;
        EXPECT_TRUE(writer.WriteFile(file));
        return file;
    }
    // Has no trailing slash, so tests that compare full output paths add one. The folder isn't
    // created here; tests that need something in it beforehand make it themselves.
    std::string Target() const { return (Paths::Persistent() / "out").string(); }

    ScopedDataRoot root{"zev-unzip"};
    // Shared with the workers, which append to it while a run is going; tests read it directly
    // only once the threads have left.
    std::shared_ptr<FileInfos> record = std::make_shared<FileInfos>();
};

// Four packs over three workers, so one worker has to take a second job after its first.
TEST_F(UnzipTest, UnpacksEveryPackAndRecordsItsFileName)
{
    const std::vector<std::string> packs = {
        Pack("1.2.0-1.zip", {{"data/a.txt", "a"}, {"b.txt", "b"}}).string(),
        Pack("1.2.0-2.zip", {{"data/c.txt", "c"}}).string(),
        Pack("1.2.0-3.zip", {{"empty/", ""}, {"d.txt", "d"}}).string(),
        Pack("1.2.0-4.zip", {{"e.txt", "e"}}).string(),
    };
    Unzip unzip;
    unzip.ThreadingUnzip(packs, Target(), record, 3, false, true);
    AwaitDone(unzip);
    EXPECT_EQ(unzip.finished(), 4);
    EXPECT_EQ(unzip.failed(), 0);
    EXPECT_GT(unzip.Progress(), 0.0f); // small entries: the archive's headers take most of its length
    EXPECT_LE(unzip.Progress(), 1.0f);
    EXPECT_EQ(Read(Paths::Persistent() / "out/data/a.txt"), "a");
    EXPECT_EQ(Read(Paths::Persistent() / "out/data/c.txt"), "c");
    // The folder entry has no file below it, so the folder can only come from the entry itself.
    EXPECT_TRUE(stdfs::is_directory(Paths::Persistent() / "out/empty"));
    // The workers finish in no set order, so the names are sorted before they are compared.
    auto names = record->fileNames;
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"1.2.0-1.zip", "1.2.0-2.zip", "1.2.0-3.zip", "1.2.0-4.zip"}));
    EXPECT_FALSE(Fs::Exists(Paths::Persistent() / "out" / Unzip::haveUpListFileName)); // only with bUp
}

// Covers both clashes in one pack: a file entry where a folder stands, and a folder needed where a
// plain file stands.
TEST_F(UnzipTest, ClearsTheWayForFilesAndFolders)
{
    // The inner folder keeps a.bin from being empty, so clearing it takes a recursive removal.
    ASSERT_TRUE(Fs::CreateDirs(Paths::Persistent() / "out/a.bin/inner"));
    ASSERT_TRUE(Fs::WriteAllText(Paths::Persistent() / "out/data", "a plain file where a folder goes"));
    const auto pack = Pack("p.zip", {{"a.bin", "file over folder"}, {"data/x.bin", "in the new folder"}});
    Unzip unzip;
    unzip.ThreadingUnzip({pack.string()}, Target(), record, 1, false, false);
    AwaitDone(unzip);
    ASSERT_EQ(unzip.finished(), 1);
    EXPECT_EQ(Read(Paths::Persistent() / "out/a.bin"), "file over folder");
    EXPECT_EQ(Read(Paths::Persistent() / "out/data/x.bin"), "in the new folder");
}

// The two runs use separate instances, so the second can learn which files to keep only from what
// the first left behind, here the list file in the target folder.
TEST_F(UnzipTest, AForegroundUpdateRecordsItsFilesAndTheBackgroundPassKeepsThem)
{
    // The "./" prefix checks that names are normalised before they are listed: the list must hold
    // sub/b.txt, or a later lookup by the plain path would not match.
    const auto up = Pack("up.zip", {{"a.txt", "new a"}, {"./sub/b.txt", "new b"}});
    Unzip foreground;
    foreground.ThreadingUnzip({up.string()}, Target(), record, 1, true, false);
    AwaitDone(foreground);
    ASSERT_EQ(foreground.finished(), 1);
    const std::string target = Target() + "/";
    EXPECT_EQ(Read(Paths::Persistent() / "out" / Unzip::haveUpListFileName),
              target + "a.txt\n" + target + "sub/b.txt\n");

    // a.txt is in the foreground's list and must be skipped, while c.txt is not and must be
    // written. The pack still counts as unpacked.
    const auto old = Pack("old.zip", {{"a.txt", "old a"}, {"c.txt", "old c"}});
    Unzip background;
    background.ThreadingUnzip({old.string()}, Target(), record, 1, false, false);
    AwaitDone(background);
    EXPECT_EQ(Read(Paths::Persistent() / "out/a.txt"), "new a");
    EXPECT_EQ(Read(Paths::Persistent() / "out/c.txt"), "old c");
    // c.txt was written by this run but is absent here, because only files of foreground updates
    // are listed.
    EXPECT_EQ(background.fileNames(), (std::vector<std::string>{target + "a.txt", target + "sub/b.txt"}));
}

TEST_F(UnzipTest, OnePacksProgressStopsRisingAtOne)
{
    // Text of sixteen letters deflates to about half: the fractions, counted against the
    // archive's length, would add up to about 2.
    std::string text(200000, 'a');
    // A fixed seed makes the text, and so the packed size, the same on every run.
    uint32_t seed = 7;
    for (char& c : text)
    {
        // Unsigned arithmetic wraps at 32 bits by definition. From 7 the first step gives
        // 3429651764; shifted right by 16 that is 52332, whose low four bits are 12, so the first
        // letter is 'm'.
        seed = seed * 1103515245u + 12345u;
        c = static_cast<char>('a' + ((seed >> 16) & 15));
    }
    const auto pack = Pack("big.zip", {{"letters.txt", text}});
    // Guards the test's own premise: if the text didn't shrink below 150,000 of its 200,000 bytes,
    // a sum of fractions that isn't capped might not show.
    ASSERT_LT(*Fs::FileSize(pack), text.size() * 3 / 4);
    Unzip unzip;
    unzip.ThreadingUnzip({pack.string()}, Target(), record, 1, false, false);
    AwaitDone(unzip);
    EXPECT_LE(unzip.Progress(), 1.0f);
    // With one large entry the headers are a tiny share of the archive, so progress must also come
    // close to 1, not merely stay under it.
    EXPECT_GT(unzip.Progress(), 0.9f);
}

// Ten packs run together and only 6.zip is sound, so one success and nine failures show that a bad
// pack doesn't pull down its neighbours.
TEST_F(UnzipTest, HostileAndBrokenPacksFailAloneAndTouchNothingOutside)
{
    // Lies beside the target folder, exactly where "../evil" and "a/../../evil" lead from inside
    // it. Its text must survive.
    ASSERT_TRUE(Fs::WriteAllText(Paths::Persistent() / "evil", "untouched"));
    std::vector<std::string> packs = {
        Pack("1.zip", {{"fine.txt", "fine"}, {"../evil", "overwritten"}}).string(),
        Pack("2.zip", {{"/abs", "x"}}).string(),
        Pack("3.zip", {{"a/../../evil", "x"}}).string(),
        Pack("4.zip", {{"a\\..\\b", "x"}}).string(),
        Pack("5.zip", {{"C:x", "x"}}).string(),
        Pack("6.zip", {{"ok.txt", "ok"}}).string(),
        Pack("9.zip", {{".unpacking/6.zip.journal", R"({"up":false,"entries":[]})"}}).string(),
    };
    ASSERT_TRUE(Fs::WriteAllText(Paths::Temporary() / "packs/7.zip", "not a zip archive"));
    packs.push_back((Paths::Temporary() / "packs/7.zip").string());
    // Index 5 is 6.zip, the sound pack. Its first half makes 8.zip, which loses the central
    // directory that a zip keeps at its end.
    const auto good = *Fs::ReadAllBytes(packs[5]);
    ASSERT_TRUE(Fs::WriteAllBytes(Paths::Temporary() / "packs/8.zip", std::span(good.data(), good.size() / 2)));
    packs.push_back((Paths::Temporary() / "packs/8.zip").string());
    packs.push_back((Paths::Temporary() / "packs/missing.zip").string());

    // Set up before the run so that errors the workers log are caught.
    LogCapture log;
    Unzip unzip;
    unzip.ThreadingUnzip(packs, Target(), record, 3, false, false);
    AwaitDone(unzip);
    EXPECT_EQ(unzip.finished(), 1);
    EXPECT_EQ(unzip.failed(), 9);
    EXPECT_EQ(record->fileNames, (std::vector<std::string>{"6.zip"}));
    EXPECT_EQ(Read(Paths::Persistent() / "evil"), "untouched");
    EXPECT_FALSE(Fs::Exists(Paths::Persistent() / "out/fine.txt")); // refused before anything was written
    EXPECT_FALSE(Fs::Exists(Paths::Persistent() / "abs"));
    EXPECT_FALSE(Fs::Exists(Paths::Persistent() / "out/.unpacking")); // nothing staged stays, nor a forged journal
    EXPECT_TRUE(log.Contains(LogType::Error, "1.zip failed"));
    EXPECT_TRUE(log.Contains(LogType::Error, "staging folder"));
}

// The pack would replace two stored files and add a third. After the failed write the old
// contents, the list file and the folder tree must all be as they were, although this is a
// foreground run.
TEST_F(UnzipTest, AFullDiskFailsThePackWithAClearErrorAndLeavesTheStoredFilesAsTheyWere)
{
    const auto out = Paths::Persistent() / "out";
    ASSERT_TRUE(Fs::CreateDirs(out / "sub"));
    ASSERT_TRUE(Fs::WriteAllText(out / "a.txt", "old a"));
    ASSERT_TRUE(Fs::WriteAllText(out / "sub/b.txt", "old b"));
    const std::string list = Target() + "/a.txt\n";
    ASSERT_TRUE(Fs::WriteAllText(out / Unzip::haveUpListFileName, list));
    const auto pack = Pack("full.zip", {{"a.txt", "new a"}, {"sub/b.txt", std::string(10000, 'b')}, {"c.txt", "c"}});
    // Held by a shared pointer since std::function copies the lambda, and atomic since the seam is
    // asked on a worker thread.
    auto writes = std::make_shared<std::atomic<int32_t>>(0);
    // The first write gets 0 and goes through, each later one gets ENOSPC, so the disk fills up
    // with the pack part-way written. Has to be set before the run starts, as only later runs use
    // it.
    Unzip::SetFaults({[writes](std::string_view) { return ++*writes > 1 ? ENOSPC : 0; }, {}});
    LogCapture log;
    Unzip unzip;
    unzip.ThreadingUnzip({pack.string()}, Target(), record, 1, true, false);
    AwaitDone(unzip);
    EXPECT_EQ(unzip.failed(), 1);
    EXPECT_TRUE(record->fileNames.empty());
    EXPECT_TRUE(log.Contains(LogType::Error, "full.zip failed"));
    EXPECT_TRUE(log.Contains(LogType::Error, "No space left on device"));
    EXPECT_EQ(Read(out / "a.txt"), "old a");
    EXPECT_EQ(Read(out / "sub/b.txt"), "old b");
    EXPECT_EQ(Read(out / Unzip::haveUpListFileName), list);
    // An exact match of the tree also proves that no staging folder and no c.txt were left.
    EXPECT_EQ(Tree(out), (std::set<std::string>{"a.txt", "haveUpFileInfo.txt", "sub", "sub/b.txt"}));
}

TEST_F(UnzipTest, PacksOverTheBoundsFailBeforeWriting)
{
    PackLimits limits;
    limits.maxEntries = 2;
    limits.maxEntryBytes = 16;
    Unzip::SetLimits(limits);
    const auto many = Pack("many.zip", {{"a", "1"}, {"b", "2"}, {"c", "3"}});
    // The entry that fits comes first, so its absence afterwards shows that the sizes are checked
    // before the first write.
    const auto large = Pack("large.zip", {{"small", "1"}, {"large", std::string(17, 'x')}});
    Unzip unzip;
    unzip.ThreadingUnzip({many.string(), large.string()}, Target(), record, 1, false, false);
    AwaitDone(unzip);
    // TearDown resets only the faults, so the default bounds are restored here, after the run has
    // ended.
    Unzip::SetLimits(PackLimits{});
    EXPECT_EQ(unzip.failed(), 2);
    EXPECT_FALSE(Fs::Exists(Paths::Persistent() / "out/a"));
    EXPECT_FALSE(Fs::Exists(Paths::Persistent() / "out/small"));
}

TEST_F(UnzipTest, APackNamingTheClientsOwnFilesFailsAndLeavesThemAlone)
{
    // Packs unpack into the persistent folder, which also holds the client's own state.
    const auto persistent = Paths::Persistent();
    const std::vector<std::pair<std::string, std::string>> own = {
        {"prefs.sqlite", "prefs"},      {"prefs.sqlite-wal", "wal"}, {"keystore.key", "key"},
        {"haveUpFileInfo.txt", "list"}, {"basicInfos.txt", "basic"}, {"download/1.zip", "pack"},
    };
    std::vector<std::string> packs;
    for (size_t i = 0; i < own.size(); ++i)
    {
        // Needed for download/1.zip, whose folder doesn't exist yet.
        ASSERT_TRUE(Fs::CreateDirs((persistent / own[i].first).parent_path()));
        ASSERT_TRUE(Fs::WriteAllText(persistent / own[i].first, own[i].second));
        // The harmless entry comes first: if sources/a.txt turns up, the pack was refused too
        // late.
        packs.push_back(
            Pack(std::to_string(i) + ".zip", {{"sources/a.txt", "a"}, {own[i].first, "replaced"}}).string());
    }
    // The name check has to ignore case, because on a file system that does so this entry would
    // replace keystore.key.
    packs.push_back(Pack("upper.zip", {{"KEYSTORE.KEY", "replaced"}}).string());
    packs.push_back(Pack("fine.zip", {{"sources/b.txt", "b"}}).string());
    LogCapture log;
    Unzip unzip;
    unzip.ThreadingUnzip(packs, persistent.string(), record, 2, false, true);
    AwaitDone(unzip);
    // One failure for each protected name, plus the upper-case pack.
    EXPECT_EQ(unzip.failed(), static_cast<int32_t>(own.size()) + 1);
    EXPECT_EQ(record->fileNames, (std::vector<std::string>{"fine.zip"}));
    for (const auto& [name, text] : own)
        EXPECT_EQ(Read(persistent / name), text) << name;
    EXPECT_FALSE(Fs::Exists(persistent / "sources/a.txt"));
    EXPECT_EQ(Read(persistent / "sources/b.txt"), "b");
    EXPECT_TRUE(log.Contains(LogType::Error, "names the client's own keystore.key"));

    // The same names below a folder of the pack's own are its files.
    const auto below = Pack("below.zip", {{"prefs.sqlite", "p"}, {"keystore.key", "k"}});
    // The target is now the "out" folder, so the same names no longer meet the client's files; the
    // protection depends on where an entry lands, not on its name alone.
    Unzip inFolder;
    inFolder.ThreadingUnzip({below.string()}, Target(), record, 1, false, false);
    AwaitDone(inFolder);
    EXPECT_EQ(inFolder.finished(), 1);
    EXPECT_EQ(Read(persistent / "out/keystore.key"), "k");
}

TEST_F(UnzipTest, EntriesThatCanNeverBeInstalledFailTheirPackBeforeItsJournal)
{
    // 2000 parts of "ab/" and the file name make 6,005 characters. Each part is short, so only the
    // length of the whole path can refuse it, while the 300-letter name in the other pack fails as
    // a single part.
    std::string nested;
    for (int i = 0; i < 2000; ++i)
        nested += "ab/";
    nested += "f.txt";
    const auto longName = Pack("long.zip", {{"ok.txt", "ok"}, {"d/" + std::string(300, 'n'), "x"}});
    const auto deep = Pack("deep.zip", {{"ok.txt", "ok"}, {nested, "x"}});
    LogCapture log;
    Unzip unzip;
    unzip.ThreadingUnzip({longName.string(), deep.string()}, Target(), record, 1, false, false);
    AwaitDone(unzip);
    EXPECT_EQ(unzip.failed(), 2);
    EXPECT_TRUE(log.Contains(LogType::Error, "has a name part past"));
    EXPECT_TRUE(log.Contains(LogType::Error, "makes a path past"));
    EXPECT_FALSE(Fs::Exists(Paths::Persistent() / "out/ok.txt"));
    // A journal marks a pack as being moved into place. For entries that can't be placed, each
    // later Recover would try again in vain.
    EXPECT_FALSE(Fs::Exists(Paths::Persistent() / "out/.unpacking")); // no journal keeps the next start busy

    // Reuses the failed pack's name, to show that the failure left nothing behind that blocks a
    // corrected pack.
    const auto fixed = Pack("long.zip", {{"ok.txt", "ok"}});
    Unzip again;
    again.ThreadingUnzip({fixed.string()}, Target(), record, 1, false, false);
    AwaitDone(again);
    EXPECT_EQ(again.finished(), 1);
}

TEST_F(UnzipTest, AnInterruptedInstallThatKeepsFailingIsDroppedAfterItsTries)
{
    // A file entry named "sub/." can be staged but never moved into place.
    const auto staging = Paths::Persistent() / "out" / std::string(StagingFolderName);
    ASSERT_TRUE(Fs::CreateDirs(staging / "stuck.zip"));
    ASSERT_TRUE(Fs::WriteAllText(staging / "stuck.zip/0", "x"));
    ASSERT_TRUE(
        Fs::WriteAllText(staging / "stuck.zip.journal", R"({"up":false,"entries":[{"name":"sub/.","folder":false}]})"));
    LogCapture log;
    // Makes one attempt fewer than the limit. The journal must outlast each of them, as a failure
    // might be a passing one; the next call below reaches the limit and gives up.
    for (int32_t start = 1; start < MaxRecoveryTries; ++start)
    {
        Unzip::Recover(Target());
        ASSERT_TRUE(Fs::Exists(staging / "stuck.zip.journal")) << "start " << start;
    }
    Unzip::Recover(Target());
    EXPECT_FALSE(Fs::Exists(staging));
    EXPECT_TRUE(log.Contains(LogType::Error, "it is dropped"));

    // The next update of that pack is not refused as unfinished.
    const auto pack = Pack("stuck.zip", {{"sub/a.txt", "a"}});
    Unzip unzip;
    unzip.ThreadingUnzip({pack.string()}, Target(), record, 1, false, false);
    AwaitDone(unzip);
    EXPECT_EQ(unzip.finished(), 1);
    EXPECT_EQ(Read(Paths::Persistent() / "out/sub/a.txt"), "a");
}

// Tries a link in the middle of an entry's path and one at its end. Both must be replaced by a
// real folder and a real file.
TEST_F(UnzipTest, AnEntryIsNeverWrittenThroughALink)
{
    ASSERT_TRUE(Fs::CreateDirs(Paths::Persistent() / "out"));
    ASSERT_TRUE(Fs::CreateDirs(Paths::Temporary() / "elsewhere"));
    stdfs::create_symlink(Paths::Temporary() / "elsewhere", Paths::Persistent() / "out/linked");
    // victim.txt doesn't exist, so the link dangles. Writing through it would create the file,
    // which is what the check below looks for.
    stdfs::create_symlink(Paths::Temporary() / "victim.txt", Paths::Persistent() / "out/file.txt");
    const auto pack = Pack("links.zip", {{"linked/x.txt", "x"}, {"file.txt", "f"}});
    Unzip unzip;
    unzip.ThreadingUnzip({pack.string()}, Target(), record, 1, false, false);
    AwaitDone(unzip);
    ASSERT_EQ(unzip.finished(), 1);
    EXPECT_FALSE(Fs::Exists(Paths::Temporary() / "elsewhere/x.txt"));
    EXPECT_FALSE(Fs::Exists(Paths::Temporary() / "victim.txt"));
    // x.txt is readable here yet absent from the linked folder, so "linked" is no longer a link.
    EXPECT_EQ(Read(Paths::Persistent() / "out/linked/x.txt"), "x");
    EXPECT_EQ(Read(Paths::Persistent() / "out/file.txt"), "f");
}

TEST_F(UnzipTest, TheFileLoaderRoutineQueuesEachPackAndCountsAMissingOne)
{
    Engine engine;
    auto& host = engine.CreateObject("host").AddComponent<Behaviour>();
    const auto pack = Pack("1.2.0-1.zip", {{"a.txt", "a"}});
    Unzip unzip;
    // The routine advances only while the engine steps, which is why the loop below steps it
    // instead of calling AwaitDone at once.
    host.StartRoutine(unzip.ThreadingUnzipAndroid({pack.string(), (Paths::Temporary() / "no.zip").string()}, Target(),
                                                  record, 3, false, true));
    while (!unzip.IsDone())
    {
        engine.Step(Engine::DefaultStep);
        std::this_thread::yield();
    }
    // The same wait for the workers to leave as in AwaitDone, needed before the record is read
    // without its lock.
    while (Thread::LiveCount() > 0)
        std::this_thread::yield();
    EXPECT_EQ(unzip.finished(), 1);
    EXPECT_EQ(unzip.failed(), 1);
    EXPECT_EQ(record->fileNames, (std::vector<std::string>{"1.2.0-1.zip"}));
    // The pack unpacked keeps its files' sizes and digests, so a later start sees one damaged.
    EXPECT_EQ(unzip.RecordJson(),
              R"({"fileNames":["1.2.0-1.zip"],"unpacked":{"1.2.0-1.zip":[["a.txt",1,"0cc175b9c0f1b6a831c399e269772661"]]}})");
}

TEST_F(UnzipTest, StoppingTheLoaderRoutineCountsTheUnqueuedPacksAsFailed)
{
    // Declared outside the block so that it outlives the engine and the routine that works on it.
    Unzip unzip;
    {
        Engine engine;
        auto& host = engine.CreateObject("host").AddComponent<Behaviour>();
        const auto a = Pack("a.zip", {{"a.txt", "a"}});
        const auto b = Pack("b.zip", {{"b.txt", "b"}});
        host.StartRoutine(unzip.ThreadingUnzipAndroid({a.string(), b.string()}, Target(), record, 1, false, true));
        host.gameObject().SetActive(false); // stops the routine before its first load completes
        engine.Step(Engine::DefaultStep);
    }
    // Comes back only if the packs that were never queued are settled as failed; otherwise IsDone
    // would stay false.
    AwaitDone(unzip);
    EXPECT_EQ(unzip.failed(), 2);
}

// Reads the time through stat in whole nanoseconds since 1970, the same measure the stamp's
// modifiedNs is compared in.
int64_t ModifiedNs(const stdfs::path& file)
{
    // The struct keyword is needed because stat is also the name of a function. Zeroing it gives a
    // failed call a defined result.
    struct stat status
    {
    };
    EXPECT_EQ(::stat(file.c_str(), &status), 0);
    return static_cast<int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
}

// Counts from the file clock's epoch. Times read through stat are passed in as well, so the two
// clocks must share that epoch.
void SetModifiedNs(const stdfs::path& file, int64_t ns)
{
    stdfs::last_write_time(file, stdfs::file_time_type(std::chrono::nanoseconds(ns)));
}

// Each case starts from a file already checked and stamped, changes it in one way and checks
// again. The stamp may save a read, but it must never hide a change.
TEST_F(UnzipTest, AFileFoundSoundIsStampedAndAnyChangeSinceIsStillFound)
{
    const std::string sound = "the sound bytes";
    enum class Change
    {
        None,
        SameSizeOtherBytes,
        SameSizeOtherBytesTimePutBack,
        SameSizeOtherBytesInTheStampsTick,
        Truncated,
        Deleted,
        SameBytesAsANewFile,
    };
    struct Case
    {
        Change change;
        // The middle of the expected warning, which names what gave the damage away: size, digest
        // or absence.
        const char* fault; // nothing: the pack is kept
    };
    const Case cases[] = {
        {Change::None, nullptr},
        {Change::SameSizeOtherBytes, "differs from what the pack wrote (its digest)"},
        // Its time as stamped but a new inode (written aside and renamed over it, as an unpack does).
        {Change::SameSizeOtherBytesTimePutBack, "differs from what the pack wrote (its digest)"},
        // Written in the same tick of the clock the stamp was taken in: the time cannot tell, the digest does.
        {Change::SameSizeOtherBytesInTheStampsTick, "differs from what the pack wrote (its digest)"},
        {Change::Truncated, "holds 3 bytes where the pack wrote 15"},
        {Change::Deleted, "is gone"},
        {Change::SameBytesAsANewFile, nullptr},
    };
    const std::string target = Target() + "/";
    const stdfs::path file = stdfs::path(target) / "a.bin";
    const stdfs::path aside = stdfs::path(target) / "a.bin.new";
    ASSERT_TRUE(Fs::CreateDirs(target));
    // Dates the file's last write 3,600 seconds back, so that the first stamp is taken long enough
    // after it to be relied on.
    const int64_t anHourAgo =
        std::chrono::duration_cast<std::chrono::nanoseconds>(stdfs::file_time_type::clock::now().time_since_epoch())
            .count() -
        3'600'000'000'000;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.change));
        // Restores the contents for each case, since the one before may have changed or deleted
        // the file.
        ASSERT_TRUE(Fs::WriteAllText(file, sound));
        SetModifiedNs(file, anHourAgo);
        FileInfos infos;
        infos.fileNames = {"p.zip"};
        // The row of a pack just unpacked: 15 bytes, their digest and an empty stamp, so the first
        // check has to read the file.
        infos.unpacked["p.zip"] = {{"a.bin", sound.size(), Md5HexOf(Md5Digest(BytesOf(sound))), {}}};
        // The first check reads the file, finds it sound and stamps it; the stamp survives the stored record.
        EXPECT_TRUE(Unzip::DropDamaged(target, infos, {}).empty());
        // A trip through JSON stands for a restart between the two checks.
        infos = FileInfosFromJson(FileInfosToJson(infos));
        const FileStamp stamp = infos.unpacked["p.zip"][0].stamp;
        ASSERT_GT(stamp.takenNs, anHourAgo);
        EXPECT_EQ(stamp.modifiedNs, ModifiedNs(file));
        switch (c.change)
        {
        case Change::None:
            break;
        case Change::SameSizeOtherBytes:
            // Same length but a new write time, so the stamp no longer holds and the digest has to
            // decide.
            ASSERT_TRUE(Fs::WriteAllText(file, "THE SOUND BYTES"));
            break;
        case Change::SameSizeOtherBytesTimePutBack:
            ASSERT_TRUE(Fs::WriteAllText(aside, "THE SOUND BYTES"));
            SetModifiedNs(aside, stamp.modifiedNs);
            stdfs::rename(aside, file);
            break;
        case Change::SameSizeOtherBytesInTheStampsTick:
            // Moves the stamp's taking to one millisecond after the last write. That is too close
            // to rule out a later write with the same time, so the file must be read although its
            // time matches.
            infos.unpacked["p.zip"][0].stamp.takenNs = stamp.modifiedNs + 1'000'000;
            ASSERT_TRUE(Fs::WriteAllText(file, "THE SOUND BYTES"));
            SetModifiedNs(file, stamp.modifiedNs);
            break;
        case Change::Truncated:
            ASSERT_TRUE(Fs::WriteAllText(file, "the"));
            // With the time put back, the length alone must reveal the change: 3 bytes against 15.
            SetModifiedNs(file, stamp.modifiedNs);
            break;
        case Change::Deleted:
            ASSERT_TRUE(Fs::DeleteFile(file));
            break;
        case Change::SameBytesAsANewFile:
            ASSERT_TRUE(Fs::WriteAllText(aside, sound));
            // A new inode and a time one second earlier both break the stamp. The file is read
            // again, found sound and stamped afresh.
            SetModifiedNs(aside, anHourAgo - 1'000'000'000);
            stdfs::rename(aside, file);
            break;
        }
        // Starts after the first check, so only the second check's warnings are captured.
        LogCapture log;
        const auto dropped = Unzip::DropDamaged(target, infos, {});
        if (c.fault == nullptr)
        {
            EXPECT_TRUE(dropped.empty());
            EXPECT_EQ(infos.fileNames, (std::vector<std::string>{"p.zip"}));
            // A file that was read again carries the stamp of what was read.
            EXPECT_EQ(infos.unpacked["p.zip"][0].stamp.modifiedNs, ModifiedNs(file));
        }
        else
        {
            EXPECT_EQ(dropped, (std::vector<std::string>{"p.zip"}));
            EXPECT_TRUE(infos.fileNames.empty());
            EXPECT_TRUE(log.Contains(LogType::Warning, std::string("Unzip: the unpacked file \"a.bin\" of p.zip ") +
                                                           c.fault + "; the pack is unpacked again"));
        }
    }
}

// Tests the parsing alone, with no file on disk. The columns after the digest form the stamp, and
// takenNs is the last of them; 0 means there is no stamp to rely on.
TEST_F(UnzipTest, ARecordsFileWithoutAStampOrWithABrokenOneIsCheckedByItsDigest)
{
    const std::string md5 = Md5HexOf(Md5Digest(BytesOf("a")));
    const struct
    {
        std::string json;
        int64_t takenNs;
    } cases[] = {
        {R"({"fileNames":["p.zip"],"unpacked":{"p.zip":[["a",1,")" + md5 + R"("]]}})", 0},
        {R"({"fileNames":["p.zip"],"unpacked":{"p.zip":[["a",1,")" + md5 + R"(",5,"x",7]]}})", 0},
        {R"({"fileNames":["p.zip"],"unpacked":{"p.zip":[["a",1,")" + md5 + R"(",5,6,7]]}})", 7},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.json);
        const FileInfos infos = FileInfosFromJson(c.json);
        // A stamp that can't be read costs only the stamp. If the whole row were lost, the file
        // would no longer be checked at all.
        ASSERT_EQ(infos.unpacked.at("p.zip").size(), 1u);
        const UnpackedFile& read = infos.unpacked.at("p.zip")[0];
        EXPECT_EQ(read.md5, md5);
        EXPECT_EQ(read.stamp.takenNs, c.takenNs);
        // Writing the record and reading it back must neither invent a stamp nor lose one.
        EXPECT_EQ(FileInfosFromJson(FileInfosToJson(infos)).unpacked.at("p.zip")[0].stamp.takenNs, c.takenNs);
    }
}
} // namespace
} // namespace zev::Client::Library
