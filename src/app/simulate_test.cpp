/*
 * Runs whole simulated battles in this process and checks the exit code, the result line, the
 * error line and the files left in the temporary folder. Most battle tests build arguments with
 * Level, pass them to Simulate and compare the captured text byte for byte with another run's. The
 * tests of the store open an UnpackedPacksStore on the same temporary folder that a run used, or
 * fill one by hand, and look at its entries through keys and inodes. Paths such as res/levels are
 * relative, so the working folder has to be the repository's root. The last tests only parse
 * command lines and play nothing.
 */
#include "app/app_arguments.h"
#include "app/captured_output_testing.h"
#include "app/fault_lines_testing.h"
#include "app/shipped_packs_testing.h"
#include "app/simulate.h"
#include "app/simulate_packs.h"
#include "core/settings.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "gamedata/tables/my_pb_file_helper.h"
#include "protocol/codec.h"
#include "protocol/message_json.h"
#include "protocol/messages/battle.h"
#include "resources/update/unzip.h"
#include "table_builder.h"
#include "testing/scoped_data_root.h"
#include "testing/scoped_temp_dir.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace zev
{
namespace
{
using testing::ReadAll;

/// Runs from the repository's root with the packs zev ships in the streaming folder.
class SimulateTest : public testing::ShippedPacksTest
{
protected:
    // What one simulation gave back: its exit code and all it printed on the two streams. The
    // tests read 0 as a battle that ended, 3 as one still going at the frame limit and 1 as a
    // refusal before any battle.
    struct Run
    {
        int exit = 0;
        std::string out;
        std::string err;
    };
    /// A run that played its battle (it ended, or not within the frame limit) fails the test on a fault line the
    /// list does not name, with inputs or without; a refused run is the test's to read.
    static Run Simulate(const AppArguments& arguments)
    {
        // The simulation writes to C streams, so each run gets a fresh pair of temporary files. A
        // run's text therefore holds nothing of an earlier run, which the byte comparisons depend
        // on.
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        Run run;
        run.exit = RunSimulation(arguments, out, err);
        run.out = ReadAll(out);
        run.err = ReadAll(err);
        // Both streams are joined before the check, so a fault line counts on whichever stream it
        // was printed. A run with exit 1 skips it, since its error text is what the calling test
        // wants to examine.
        if (run.exit == 0 || run.exit == 3)
        {
            EXPECT_EQ(testing::UnlistedFaults(run.out + run.err, testing::SimulateRoad), "")
                << arguments.level << (arguments.inputs.empty() ? "" : " with " + arguments.inputs.string());
        }
        return run;
    }
    // Sets only the command and the level and leaves every other argument at its default: no seed,
    // inputs, output file or data folder. A test adds the one argument it is about, so two runs
    // differ by that alone.
    AppArguments Level(const std::string& path)
    {
        AppArguments arguments;
        arguments.command = AppArguments::Command::Simulate;
        arguments.level = path;
        return arguments;
    }
    // Puts the file under the test's data root and returns its full path, for use as a level or an
    // inputs argument. The check is an EXPECT because an ASSERT returns without a value and cannot
    // stand in a function that returns one.
    std::filesystem::path Write(const std::string& name, const std::string& text)
    {
        const auto path = dataRoot.Root() / name;
        EXPECT_TRUE(Fs::WriteAllText(path, text));
        return path;
    }

    // GoogleTest makes a new fixture object for each test, so every test has its own root. As a
    // member it also outlives the test body's locals, among them the TMPDIR override that points
    // inside it.
    ScopedDataRoot dataRoot{"zev-simulate-test"};
    // These two are filled by the CPU time test, whose lambda already uses its return value for
    // the report.
    std::string lastOut;
    std::string lastErr;
};

TEST_F(SimulateTest, ASampleLevelRunsToItsResultTheSameEveryTimeWithoutAServer)
{
    AppArguments arguments = Level("res/levels/level_1_2.json");
    // An explicit seed makes the echoed value predictable, so the result line can be searched for
    // it.
    arguments.seed = 7;
    const Run first = Simulate(arguments);
    ASSERT_EQ(first.exit, 0) << first.err;
    EXPECT_TRUE(first.out.starts_with("{\"finished\":true,\"gameOver\":\"")) << first.out;
    EXPECT_NE(first.out.find(",\"seed\":7,\"digest\":\""), std::string::npos) << first.out;
    EXPECT_NE(first.out.find(",\"result\":{\"isWin\":"), std::string::npos) << first.out;
    // The two braces close the result object and then the line's own object, so this also shows
    // that the result is the last member. A battle without a result ends in null and one brace
    // instead, as the prologue does.
    EXPECT_TRUE(first.out.ends_with("}}\n")) << first.out;
    // A second run in the same process starts from the shipped packs again and gives the same bytes.
    const Run again = Simulate(arguments);
    ASSERT_EQ(again.exit, 0) << again.err;
    EXPECT_EQ(again.out, first.out);
    // --out writes the same text to the file and nothing to the output stream.
    arguments.out = dataRoot.Root() / "result.json";
    const Run toFile = Simulate(arguments);
    ASSERT_EQ(toFile.exit, 0) << toFile.err;
    EXPECT_EQ(toFile.out, "");
    // If the file was not written, the empty fallback is compared with the first run's text and
    // the check fails with a readable difference, where reading the missing value would be
    // undefined.
    EXPECT_EQ(Fs::ReadAllText(arguments.out).value_or(""), first.out);
}

TEST_F(SimulateTest, TheDataFolderOfZevDataRootOrDataHoldsTheSimulationsFolderAndTheInstallsPacksPlay)
{
    // ZEV_DATA_ROOT names a data folder, not an install: the packs come from beside the program all the same.
    const ScopedTempDir root{"zev-simulate-root"};
    const ScopedTempDir data{"zev-simulate-data"};
    const AppArguments plain = Level("res/levels/level_1_2.json");
    const Run reference = Simulate(plain);
    ASSERT_EQ(reference.exit, 0) << reference.err;
    // A null environment leaves ZEV_DATA_ROOT unset for the case, and an empty data path stands
    // for no --data. The third field is the folder where the case must find its "temporary" folder
    // afterwards.
    struct Case
    {
        const char* environment;
        std::filesystem::path data;
        std::filesystem::path holds;
    };
    const Case cases[] = {
        {root.path().c_str(), {}, root.path()},
        {nullptr, data.path(), data.path()},
        {root.path().c_str(), data.path(), data.path()}, // --data wins
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.holds.string());
        // The second and third cases both expect the same data folder. Without this removal the
        // store kept by the second run would satisfy the third case's check even if that run had
        // written elsewhere.
        std::filesystem::remove_all(c.holds / "temporary");
        if (c.environment)
            ::setenv("ZEV_DATA_ROOT", c.environment, 1);
        AppArguments arguments = plain;
        arguments.data = c.data;
        const Run run = Simulate(arguments);
        ::unsetenv("ZEV_DATA_ROOT");
        EXPECT_EQ(run.exit, 0) << run.err;
        EXPECT_EQ(run.out, reference.out);
        // The store of unpacked packs was kept there; the run's own folder is gone.
        std::vector<std::string> kept;
        // With an error code the iterator does not throw when the folder is missing. The loop then
        // has no entries, and the check below reports the empty list as an ordinary failure.
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(c.holds / "temporary", ec))
            kept.push_back(entry.path().filename().string());
        EXPECT_FALSE(kept.empty());
        for (const std::string& name : kept)
            EXPECT_FALSE(name.starts_with("zev-simulate-")) << name;
    }
}

/// The system's temporary folder pointed at a folder of the test's own while it lives (the simulation's folders and
/// its store of unpacked packs go there).
class ScopedTemporaryFolder
{
public:
    // The old value is copied before setenv, because the text getenv points to may change with the
    // environment. The folder is created since temp_directory_path reports an error when TMPDIR
    // does not name an existing directory.
    explicit ScopedTemporaryFolder(const std::filesystem::path& folder)
    {
        if (const char* kept = std::getenv("TMPDIR"))
            old = kept;
        std::filesystem::create_directories(folder);
        ::setenv("TMPDIR", folder.c_str(), 1);
    }
    // Unset and set to something are told apart, so a process that started without TMPDIR gets
    // none afterwards. Later tests in the same process then see the system's own temporary folder
    // again.
    ~ScopedTemporaryFolder()
    {
        if (old)
            ::setenv("TMPDIR", old->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }

private:
    // The value of TMPDIR at construction, or none when it was not set.
    std::optional<std::string> old;
};

TEST_F(SimulateTest, TheShippedPacksAreUnpackedOnceAndLinkedIntoLaterRuns)
{
    // A temporary folder of the test's own starts without a store, so the first run has to unpack.
    // With the shared one, an entry kept by an earlier run could bring the first count down to 0.
    const ScopedTemporaryFolder temporary(dataRoot.Root() / "tmp");
    int32_t written = 0;
    Client::Library::Unzip::SetFaults({{},
                                       [&written](Client::Library::UnpackPoint point, std::string_view, int32_t)
                                       {
                                           if (point == Client::Library::UnpackPoint::EntryWritten)
                                               ++written;
                                       }});
    const Run first = Simulate(Level("res/levels/level_1_2.json"));
    // The counter runs on through both simulations. If the first writes 40 entries and the second
    // links them, it reads 40 here and 40 at the end; a second unpack would make it 80.
    const int32_t firstWritten = written;
    const Run second = Simulate(Level("res/levels/level_1_2.json"));
    // The hook holds a reference to the local counter, so it is taken out before the first ASSERT.
    // A failing ASSERT returns from the test, and a hook still in place would then refer to a
    // variable that is gone.
    Client::Library::Unzip::SetFaults({});
    ASSERT_EQ(first.exit, 0) << first.err;
    ASSERT_EQ(second.exit, 0) << second.err;
    EXPECT_GT(firstWritten, 0);
    EXPECT_EQ(written, firstWritten) << "the second run unpacked the packs again";
    EXPECT_EQ(second.out, first.out);
    // The kept files are read-only: a write through a run's link cannot change what later runs read.
    const auto store = dataRoot.Root() / "tmp" / ("zev-unpacked-packs-" + std::to_string(::getuid()));
    int32_t files = 0;
    // Only files inside an entry's own folder count. Files lying directly in the store, such as a
    // kept table root, and each entry's "record", which Restamp may write over, are left out of
    // the read-only rule.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(store))
        if (entry.is_regular_file() && entry.path().parent_path() != store && entry.path().filename() != "record")
        {
            ++files;
            EXPECT_EQ(entry.status().permissions() & std::filesystem::perms::owner_write, std::filesystem::perms::none)
                << entry.path();
        }
    // Without this the loop would pass just as well over a store that holds no files.
    EXPECT_GT(files, 0);
}

TEST_F(SimulateTest, TheTableRootBuiltForARunIsKeptUntilASourceChanges)
{
    const ScopedTemporaryFolder temporary(dataRoot.Root() / "tmp");
    const Run run = Simulate(Level("res/levels/level_1_2.json"));
    ASSERT_EQ(run.exit, 0) << run.err;
    // Opened on the folder that TMPDIR named during the run, so it finds the same store. The key
    // is worked out again from the sources and matches the run's as long as nobody touches them in
    // between.
    const UnpackedPacksStore store(dataRoot.Root() / "tmp");
    const auto key = UnpackedPacksStore::TablesKeyOf("res/tables");
    ASSERT_TRUE(key);
    EXPECT_EQ(UnpackedPacksStore::TablesKeyOf("res/tables"), key);
    const auto kept = store.KeptTables(*key);
    ASSERT_TRUE(kept);
    auto sources = ReadTableFolder("res/tables");
    ASSERT_TRUE(sources);
    auto built = BuildRoot(*sources);
    ASSERT_TRUE(built);
    // The expected bytes come straight from the sources through ReadTableFolder, BuildRoot and
    // Serialize, without the store, so a root that was kept wrongly cannot agree with itself.
    EXPECT_EQ(*kept, Serialize(**built)) << "the kept root is not the one the sources build";

    // A source written again shows in the key even when its size and modification time stay; one written just now
    // gives none, since a second write within its time's tick would not show.
    const auto folder = dataRoot.Root() / "tables";
    std::filesystem::create_directories(folder);
    // One fixed time, an hour back, serves both settled writes. It is old enough for TablesKeyOf
    // to accept the file, and being the same both times it cannot be what makes the keys differ.
    const auto past = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    // Writes a.csv and, when settled, sets its modification time back. The texts used are all 14
    // bytes long ("id,name" and "1,one" with their line ends), so the size stays too. What still
    // shows a new write is the change time, which last_write_time cannot set back. An ASSERT in
    // here leaves only the lambda, not the test.
    const auto writeSource = [&](const std::string& text, bool settled)
    {
        ASSERT_TRUE(Fs::WriteAllText(folder / "a.csv", text));
        if (settled)
            std::filesystem::last_write_time(folder / "a.csv", past);
    };
    writeSource("id,name\n1,one\n", true);
    const auto before = UnpackedPacksStore::TablesKeyOf(folder);
    ASSERT_TRUE(before);
    writeSource("id,name\n1,two\n", true);
    const auto after = UnpackedPacksStore::TablesKeyOf(folder);
    ASSERT_TRUE(after);
    EXPECT_NE(*after, *before);
    writeSource("id,name\n1,six\n", false);
    EXPECT_FALSE(UnpackedPacksStore::TablesKeyOf(folder));
}

TEST_F(SimulateTest, ADamagedKeptTableRootIsBuiltAgainFromTheSourcesAndTheBattleStaysTheSame)
{
    const ScopedTemporaryFolder temporary(dataRoot.Root() / "tmp");
    const Run first = Simulate(Level("res/levels/level_1_2.json"));
    ASSERT_EQ(first.exit, 0) << first.err;
    const UnpackedPacksStore store(dataRoot.Root() / "tmp");
    const auto key = UnpackedPacksStore::TablesKeyOf("res/tables");
    ASSERT_TRUE(key);
    const auto whole = store.KeptTables(*key);
    ASSERT_TRUE(whole);
    // A table root is a plain file named by its key directly in the store, unlike an unpacked
    // entry, which is a folder. The test needs the real path because the store offers no way to
    // damage what it keeps.
    const auto kept = dataRoot.Root() / "tmp" / ("zev-unpacked-packs-" + std::to_string(::getuid())) / *key;
    ASSERT_TRUE(std::filesystem::is_regular_file(kept));
    struct Case
    {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // Each case is cut from the whole root read earlier: for 1001 bytes the first would hold 500,
    // the second 1000 and the last none. They cover a root that is plainly short, one that lacks
    // almost nothing and a file with no content.
    const Case cases[] = {
        {"cut in half",
         std::vector<uint8_t>(whole->begin(), whole->begin() + static_cast<std::ptrdiff_t>(whole->size() / 2))},
        {"its last byte gone", std::vector<uint8_t>(whole->begin(), whole->end() - 1)},
        {"empty", {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The kept file is removed rather than written over, so placing the damaged bytes does not
        // depend on the old file's permissions.
        std::filesystem::remove(kept);
        ASSERT_TRUE(Fs::WriteAllBytes(kept, c.bytes));
        const Run again = Simulate(Level("res/levels/level_1_2.json"));
        ASSERT_EQ(again.exit, 0) << again.err;
        EXPECT_EQ(again.out, first.out);
        // The key depends on the sources and the program, not on the kept bytes, so the rebuilt
        // root belongs under the same name. It also means that the next case starts from a whole
        // root again.
        EXPECT_EQ(store.KeptTables(*key), whole) << "the damaged root was not replaced by the one the sources build";
    }
}

TEST_F(SimulateTest, AHandedBackRunFolderIsTakenByTheNextRunOnlyWhileItHoldsTheEntrysFilesAlone)
{
    namespace fs = std::filesystem;
    // Gives the number that identifies a file or folder on its file system, without following a
    // link, and 0 when the path cannot be looked at. Two names with the same number are hard links
    // to one file.
    const auto inode = [](const fs::path& path)
    {
        struct stat info
        {
        };
        return ::lstat(path.c_str(), &info) == 0 ? info.st_ino : ino_t{};
    };
    const fs::path root = dataRoot.Root() / "handback";
    fs::create_directories(root / "tmp");
    const UnpackedPacksStore store(root / "tmp");
    ASSERT_TRUE(store.usable());
    const fs::path unpacked = root / "unpacked";
    fs::create_directories(unpacked / "sources");
    ASSERT_TRUE(Fs::WriteAllText(unpacked / "Linux", "index"));
    ASSERT_TRUE(Fs::WriteAllText(unpacked / "sources" / "units", "units"));
    // The entry is made by hand from two small files, one at the top and one in a subfolder, so no
    // pack has to be unpacked and the store's own rules are tested alone.
    store.Keep("k", unpacked, "LocalRes", "{}");
    const fs::path kept = root / "tmp" / ("zev-unpacked-packs-" + std::to_string(::getuid())) / "k" / "files";
    // Two missing files would both give 0 and compare equal. Showing first that the entry's file
    // exists gives the later inode comparisons their meaning.
    ASSERT_NE(inode(kept / "sources" / "units"), ino_t{});

    // The change is made to a placed folder before it is handed back. The last field tells whether
    // the next Place must give back that very folder.
    struct Case
    {
        const char* what;
        std::function<void(const fs::path&)> change;
        bool takenWhole;
    };
    const Case cases[] = {
        {"as the run left it", [](const fs::path&) {}, true},
        {"with a file the run added",
         [](const fs::path& folder) { (void)Fs::WriteAllText(folder / "sources" / "left", "x"); }, false},
        {"with a file written anew",
         [](const fs::path& folder)
         {
             // Removing the name drops only this folder's link; the entry keeps the file. As the
             // old inode is still in use, the new file must get another number, so it differs from
             // the entry's file although its text is the same.
             fs::remove(folder / "Linux");
             (void)Fs::WriteAllText(folder / "Linux", "index");
         },
         false},
    };
    int n = 0;
    for (const Case& c : cases)
    {
        // Place needs an empty folder, so each case uses two new ones: run-1 and run-2, then run-3
        // and run-4, then run-5 and run-6.
        const fs::path first = root / ("run-" + std::to_string(++n));
        fs::create_directories(first);
        ASSERT_TRUE(store.Place("k", first)) << c.what;
        c.change(first);
        // Read before the folder is handed back, since its path is gone afterwards. A rename keeps
        // the inode, so this number can be recognised under another name.
        const ino_t handed = inode(first);
        store.HandBack("k", first);
        // Holds for all three cases: a folder that the run changed does not stay behind under its
        // old name either.
        EXPECT_FALSE(fs::exists(first)) << c.what;
        const fs::path next = root / ("run-" + std::to_string(++n));
        fs::create_directories(next);
        const auto placed = store.Place("k", next);
        ASSERT_TRUE(placed) << c.what;
        EXPECT_EQ(placed->first, "LocalRes") << c.what;
        // Whichever way it came, the next run's folder holds the entry's own files and nothing else.
        EXPECT_EQ(inode(next / "Linux"), inode(kept / "Linux")) << c.what;
        EXPECT_EQ(inode(next / "sources" / "units"), inode(kept / "sources" / "units")) << c.what;
        EXPECT_FALSE(fs::exists(next / "sources" / "left")) << c.what;
        // An equal folder inode shows that the folder was moved into place and not filled again
        // link by link. Nothing is asked of the other cases, because a file system may give a
        // freed number to a new folder.
        if (c.takenWhole)
        {
            EXPECT_EQ(inode(next), handed) << c.what;
        }
        // This drops the run's names for the files, while the entry's own links keep them for the
        // next case.
        fs::remove_all(next);
    }
}

TEST_F(SimulateTest, AStoreFolderThatIsNotThisUsersAloneIsNotUsed)
{
    const auto temporary = dataRoot.Root() / "shared-tmp";
    const auto store = temporary / ("zev-unpacked-packs-" + std::to_string(::getuid()));
    std::filesystem::create_directories(store);
    // The first mode opens the folder to everyone (0777) and is refused; the second leaves it to
    // its owner (0700) and is accepted. A new store is built for each check, because usable only
    // reports what the constructor decided.
    std::filesystem::permissions(store, std::filesystem::perms::all);
    EXPECT_FALSE(UnpackedPacksStore(temporary).usable());
    std::filesystem::permissions(store, std::filesystem::perms::owner_all);
    EXPECT_TRUE(UnpackedPacksStore(temporary).usable());
    // This remove takes a folder only when it is empty, so it also relies on the two constructors
    // above having put nothing inside. The link that follows leads to a real folder of this user
    // and is refused all the same.
    std::filesystem::remove(store);
    std::filesystem::create_directory_symlink(dataRoot.Root(), store);
    EXPECT_FALSE(UnpackedPacksStore(temporary).usable());
}

TEST_F(SimulateTest, TheBattlesCpuTimeIsReportedApartFromTheResult)
{
    // Calls RunSimulationReport directly because Run carries only an exit code. This goes past
    // Simulate, so the fault list is not checked here. The lambda is called at once, which lets
    // the report be const while the texts go to the fixture.
    const SimulationReport report = [&]
    {
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        const SimulationReport r = RunSimulationReport(Level("res/levels/level_1_2.json"), out, err);
        lastOut = ReadAll(out);
        lastErr = ReadAll(err);
        return r;
    }();
    ASSERT_EQ(report.exit, 0) << lastErr;
    EXPECT_TRUE(report.played);
    // The searched label is 9 characters long, so the text starts at the number, and stoi stops at
    // the first character that is not a digit.
    const std::string frames = lastOut.substr(lastOut.find("\"frames\":") + 9);
    EXPECT_EQ(report.frames, std::stoi(frames));
    EXPECT_GT(report.battleCpuSeconds, 0);
    // The battle's clock advances 30 frames a second: 900 frames are 30 seconds of play, however
    // little CPU time they took.
    EXPECT_NEAR(report.playSeconds, report.frames / 30.0, 1e-3);
    EXPECT_NE(lastErr.find("zev: battle: " + std::to_string(report.frames) + " frames ("), std::string::npos)
        << lastErr;
    EXPECT_NE(lastErr.find(" ms of CPU, "), std::string::npos) << lastErr;
    // CPU time differs from run to run, so it may stand only on the error stream. On the output
    // stream it would break every test that compares two runs' bytes.
    EXPECT_EQ(lastOut.find("CPU"), std::string::npos) << "the result line stays the same bytes run after run";
}

TEST_F(SimulateTest, TheEncipheredLevelFileGivesTheSameBattleAsItsSource)
{
    const auto source = Fs::ReadAllText("res/levels/level_1_2.json");
    ASSERT_TRUE(source);
    auto record = MessageFromJsonText<PBLevelInfo>(*source, "level_1_2.json");
    ASSERT_TRUE(record) << record.error().message;
    const auto file = dataRoot.Root() / "level_1_2";
    // The level goes from JSON to a record and from there into the enciphered form, under a name
    // without the .json ending. Both runs then read a file of their own, and equal output shows
    // that neither the form nor the path reaches the result.
    ASSERT_TRUE(MyPBFileHelper::WritePbFile(**record, file, true));
    const Run fromSource = Simulate(Level("res/levels/level_1_2.json"));
    const Run fromFile = Simulate(Level(file.string()));
    ASSERT_EQ(fromFile.exit, 0) << fromFile.err;
    EXPECT_EQ(fromFile.out, fromSource.out);
}

TEST_F(SimulateTest, RecordedInputsActInTheSimulatedBattle)
{
    AppArguments arguments = Level("res/levels/level_1_2.json");
    const Run plain = Simulate(arguments);
    ASSERT_EQ(plain.exit, 0) << plain.err;
    // At 30 frames a second this asks for the skip one second into the battle.
    arguments.inputs = Write("skip.json", R"([{"frame": 30, "action": "skip"}])");
    const Run skipped = Simulate(arguments);
    ASSERT_EQ(skipped.exit, 0) << skipped.err;
    EXPECT_NE(skipped.out.find("\"gameOver\":\"Skip\""), std::string::npos) << skipped.out;
    EXPECT_NE(skipped.out.find("\"isWin\":false,\"bSkip\":true"), std::string::npos) << skipped.out;
    EXPECT_NE(skipped.out, plain.out);
    // A time-out asked by the inputs ends a battle that would have been won, long before its own end.
    EXPECT_NE(plain.out.find("\"gameOver\":\"Win\""), std::string::npos) << plain.out;
    arguments.inputs = Write("timeout.json", R"([{"frame": 60, "action": "timeout"}])");
    const Run early = Simulate(arguments);
    ASSERT_EQ(early.exit, 0) << early.err;
    EXPECT_NE(early.out.find("\"gameOver\":\"TimeOut\""), std::string::npos) << early.out;
    const auto frames = [](const std::string& out) { return std::stoi(out.substr(out.find("\"frames\":") + 9)); };
    // The margin is 5 seconds of play, or 150 frames. If the time-out asked for at frame 60 ends
    // the battle there, the plain battle must last more than 210 frames.
    EXPECT_LT(frames(early.out) + 5 * 30, frames(plain.out)) << early.out << plain.out;
}

TEST_F(SimulateTest, ASpecialLevelIsReadFromItsOwnFileBesideTheLevelElseFromTheShippedPacks)
{
    // A stage that names special level 3, with the file spec3.json beside it.
    auto source = Fs::ReadAllText("res/levels/level_1_1.json");
    ASSERT_TRUE(source);
    auto record = MessageFromJsonText<PBLevelInfo>(*source, "level_1_1.json");
    ASSERT_TRUE(record) << record.error().message;
    (*record)->firstLevelInfo->specId = 3;
    // Both folders get the same stage.json. Only the first also gets a spec3.json at the start, so
    // a difference between the two runs can come from nothing but where the special level was
    // found.
    const auto beside = dataRoot.Root() / "beside";
    const auto alone = dataRoot.Root() / "alone";
    for (const auto& folder : {beside, alone})
    {
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(Fs::WriteAllText(folder / "stage.json", MessageToJsonText(**record)));
    }
    std::filesystem::copy_file("res/levels/spec3.json", beside / "spec3.json");
    const Run run = Simulate(Level((beside / "stage.json").string()));
    ASSERT_EQ(run.exit, 0) << run.err;
    EXPECT_TRUE(run.out.starts_with("{\"finished\":true,")) << run.out;
    // Special level 3 is played, not the stage's own units.
    EXPECT_EQ(run.out.substr(run.out.find(",\"digest\":")),
              [this]
              {
                  // Playing the special level directly gives the expected text. The comparison
                  // starts at the digest and takes in the result after it; the seed and the fields
                  // before it are left out.
                  const Run spec = Simulate(Level("res/levels/spec3.json"));
                  return spec.out.substr(spec.out.find(",\"digest\":"));
              }());
    // Without that file the shipped packs' copy of the same level is played.
    const Run shipped = Simulate(Level((alone / "stage.json").string()));
    ASSERT_EQ(shipped.exit, 0) << shipped.err;
    // The whole line is compared here, since both runs play the same stage and differ only in the
    // source of the special level.
    EXPECT_EQ(shipped.out, run.out);
    // A file beside the level wins over the shipped one: here it holds another level.
    std::filesystem::copy_file("res/levels/spec2.json", alone / "spec3.json");
    const Run other = Simulate(Level((alone / "stage.json").string()));
    ASSERT_EQ(other.exit, 0) << other.err;
    EXPECT_NE(other.out, run.out);
}

TEST_F(SimulateTest, EveryShippedLevelFightsToItsOwnResultTheSameTwice)
{
    // A level's file name, the way its battle must end and an optional inputs file; an empty text
    // means that it is played without inputs.
    struct Case
    {
        std::string file;
        std::string gameOver;
        std::string inputs;
    };
    // Stages are won or lost; the scripted levels 1 and 5 end on their own script.
    const std::vector<Case> cases = {
        {"level_1_1.json", "Win", ""},
        {"level_1_2.json", "Win", ""},
        {"level_1_3.json", "Win", ""},
        {"level_1_4.json", "Win", ""},
        {"level_1_5.json", "Win", ""},
        {"level_1_6.json", "Win", ""},
        {"level_1_7.json", "Win", ""},
        {"level_1_8.json", "Win", ""},
        {"level_1_9.json", "Win", ""},
        {"level_1_10.json", "Win", ""},
        {"level_2_1.json", "Win", ""},
        {"level_2_2.json", "Win", ""},
        {"level_2_3.json", "Win", ""},
        {"level_2_4.json", "Win", ""},
        {"level_2_5.json", "Win", ""},
        {"level_2_6.json", "Win", ""},
        {"level_2_7.json", "Win", ""},
        {"level_2_8.json", "Win", ""},
        {"level_2_9.json", "Win", ""},
        {"level_2_10.json", "Win", ""},
        {"level_def.json", "Win", ""},
        {"level_endless.json", "Win", ""},
        {"level_limitboss.json", "Lose", ""},
        {"level_pvp.json", "Win", ""},
        {"level_showskill.json", "Win", ""},
        {"level_slowprepare.json", "Win", ""},
        {"level_summon.json", "TimeOut", ""},
        {"level_worldboss.json", "Lose", ""},
        {"showSkill.json", "Win", ""},
        {"spec1.json", "PrologueEnd", ""},
        {"spec2.json", "Win", ""},
        {"spec3.json", "Win", ""},
        {"spec4.json", "Win", ""},
        {"spec5.json", "PrologueEnd", "res/levels/inputs/spec5_tap.json"},
    };
    // The set turns the table into a check of the folder: a level file added to res/levels without
    // a row here fails the test. The inputs subfolder is passed over because only regular files
    // are looked up.
    std::set<std::string> listed;
    for (const Case& c : cases)
        listed.insert(c.file);
    for (const auto& entry : std::filesystem::directory_iterator("res/levels"))
    {
        if (entry.is_regular_file())
        {
            EXPECT_TRUE(listed.contains(entry.path().filename().string()))
                << entry.path() << " is shipped without an expected result here";
        }
    }
    // Maps each battle's digest to the level that first gave it, to find two levels that play the
    // same battle.
    std::map<std::string, std::string> levelOfDigest;
    std::string printed; // by every level, for the list's stale entries
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file);
        AppArguments arguments = Level("res/levels/" + c.file);
        // With release on from the first frame, as the pinned battles play every level too.
        arguments.inputs = "res/levels/inputs/auto_on.json";
        // The table's ending belongs to the row's own inputs, so this run may end in another way
        // or reach the frame limit (exit 3). Its text is still collected, because it can print
        // faults that the other run does not.
        const Run automatic = Simulate(arguments);
        EXPECT_TRUE(automatic.exit == 0 || automatic.exit == 3) << automatic.err;
        EXPECT_TRUE(automatic.out.starts_with("{\"finished\":")) << automatic.out;
        printed += automatic.out + automatic.err;
        arguments.inputs = c.inputs;
        const Run first = Simulate(arguments);
        ASSERT_EQ(first.exit, 0) << first.err;
        printed += first.out + first.err;
        EXPECT_TRUE(first.out.starts_with("{\"finished\":true,\"gameOver\":\"" + c.gameOver + "\",")) << first.out;
        // Endings by time-out or by the prologue's script are not held to this; the prologue, for
        // one, ends with a null result.
        if (c.gameOver == "Win" || c.gameOver == "Lose")
        {
            // Both camps were placed and fought: the result lists them with their damage.
            EXPECT_EQ(first.out.find("\"playerInfo\":[]"), std::string::npos) << first.out;
            EXPECT_NE(first.out.find("\"totalDam\":"), std::string::npos) << first.out;
        }
        // Every unit found its model, every scene its template.
        EXPECT_EQ(first.err.find("Asset mod_"), std::string::npos) << first.err;
        EXPECT_EQ(first.err.find("Asset scene_"), std::string::npos) << first.err;
        EXPECT_EQ(first.err.find("find no mod"), std::string::npos) << first.err;
        const Run again = Simulate(arguments);
        EXPECT_EQ(again.out, first.out);
        const std::size_t at = first.out.find("\"digest\":\"");
        ASSERT_NE(at, std::string::npos) << first.out;
        // The searched label is 10 characters long, and the 16 characters after it are taken as
        // the digest.
        const std::string digest = first.out.substr(at + 10, 16);
        // When the digest is already in the map, emplace changes nothing, returns false and points
        // at the earlier entry, so the message can name the level that came first.
        const auto [known, fresh] = levelOfDigest.emplace(digest, c.file);
        EXPECT_TRUE(fresh) << "the same battle as " << known->second;
    }
    // A failing ASSERT in the loop returns before this line, so the check sees the text of all the
    // levels or is not made. With only part of the text, a listed fault that a later level prints
    // would look stale.
    EXPECT_EQ(testing::StaleFaults(printed, testing::SimulateRoad), "");
}

TEST_F(SimulateTest, ALevelNamingAnUnknownGeneralStopsWithTheFileAndTheUnit)
{
    auto source = Fs::ReadAllText("res/levels/level_1_1.json");
    ASSERT_TRUE(source);
    auto record = MessageFromJsonText<PBLevelInfo>(*source, "level_1_1.json");
    ASSERT_TRUE(record) << record.error().message;
    (*record)->firstLevelInfo->enemyWarrior[0]->warriorName = Text("wujiang_nobody");
    // Only one name in the loaded record was changed before it was written back, so the level is
    // otherwise as shipped and that name alone is the reason to refuse it.
    const auto file = Write("unknown_general.json", MessageToJsonText(**record));
    const Run run = Simulate(Level(file.string()));
    EXPECT_EQ(run.exit, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(
        run.err.find("zev: simulate: " + file.string() +
                     ": enemyWarrior 0 is \"wujiang_nobody\", a general or soldier the actor table does not list"),
        std::string::npos)
        << run.err;
}

TEST_F(SimulateTest, TheProloguePlaysToItsEndFromTheRecordedTapAndWaitsForTheTapWithoutIt)
{
    AppArguments arguments = Level("res/levels/spec5.json");
    arguments.inputs = "res/levels/inputs/spec5_tap.json";
    const Run tapped = Simulate(arguments);
    ASSERT_EQ(tapped.exit, 0) << tapped.err;
    EXPECT_TRUE(tapped.out.starts_with("{\"finished\":true,\"gameOver\":\"PrologueEnd\",")) << tapped.out;
    EXPECT_TRUE(tapped.out.ends_with(",\"result\":null}\n")) << tapped.out; // 126 alone, never 111
    // The prologue's own units were there to play it: none of its roles is missing.
    EXPECT_EQ(tapped.err.find("prologue: no unit for"), std::string::npos) << tapped.err;
    // However long the packs take to unpack, a second run gives the same bytes.
    EXPECT_EQ(Simulate(arguments).out, tapped.out);
    // Without the tap it waits with the main skill ready, past the screens' 90 s, and never ends.
    arguments.inputs.clear();
    // Exit 3 counts as a played battle, so Simulate checks this run for unlisted faults too.
    const Run waiting = Simulate(arguments);
    EXPECT_EQ(waiting.exit, 3);
    EXPECT_TRUE(waiting.out.starts_with("{\"finished\":false,\"gameOver\":null,")) << waiting.out;
}

TEST_F(SimulateTest, ABadLevelBadInputsOrMissingPacksStopBeforeAnyBattle)
{
    const std::string level = "res/levels/level_1_2.json";
    // Four broken inputs, each failing at a different point: JSON that does not make a level
    // record, a file that is neither JSON nor enciphered, an action that does not exist, and a
    // valid action for a unit that the level's player does not have. The last can only be judged
    // against the level itself.
    const auto corrupt = Write("corrupt.json", R"({"firstLevelInfo": {"map": 3}})");
    const auto binary = Write("level_x", "not enciphered at all");
    const auto badList = Write("bad_inputs.json", R"([{"frame": 1, "action": "dance"}])");
    const auto stranger = Write("stranger.json", R"([{"frame": 1, "action": "release", "unit": "caocao"}])");
    struct Case
    {
        std::string level;
        std::string inputs;
        std::string error; // part of the one line on the error stream
    };
    const std::vector<Case> cases = {
        {"res/levels/no_such_level.json", "", "there is no level file \"res/levels/no_such_level.json\""},
        {corrupt.string(), "", corrupt.string()},
        {binary.string(), "", binary.string() + ": not a level file"},
        {level, (dataRoot.Root() / "none.json").string(), "there is no inputs file"},
        {level, badList.string(), badList.string() + ": inputs entry 0: unknown action \"dance\""},
        {level, stranger.string(), "inputs entry 0: no player unit named \"caocao\""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.level + " " + c.inputs);
        AppArguments arguments = Level(c.level);
        arguments.inputs = c.inputs;
        const Run run = Simulate(arguments);
        EXPECT_EQ(run.exit, 1);
        EXPECT_EQ(run.out, "");
        // What is wrong is the one line: no warning of the folders before it.
        EXPECT_TRUE(run.err.starts_with("zev: simulate: ")) << run.err;
        // A single line break means a single line, so a warning printed before or after the error
        // would fail here.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
    }
    // Without the shipped packs nothing runs either.
    std::filesystem::remove_all(Paths::Streaming());
    // The folder is made again but left empty, so the packs are what is missing and not the
    // folder. This comes last because the test has no packs from here on. Unpacked packs kept by
    // earlier runs cannot stand in, since their key needs the pack list.
    std::filesystem::create_directories(Paths::Streaming());
    const Run run = Simulate(Level(level));
    EXPECT_EQ(run.exit, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("there are no shipped packs in \"" + Paths::Streaming().string() + "\""), std::string::npos)
        << run.err;
}

TEST_F(SimulateTest, AMissingOrDamagedShippedPackStopsBeforeAnyBattle)
{
    // Every shipped pack the list names, each case with one of them gone or damaged.
    const auto listed = Fs::ReadAllText(Paths::Streaming() / "localFiles.txt");
    ASSERT_TRUE(listed);
    std::vector<std::string> packs;
    // Only the lines ending in .zip name packs here. The check after the loop that some were found
    // is also what makes taking the last one valid further down.
    std::istringstream lines(*listed);
    for (std::string line; std::getline(lines, line);)
        if (line.ends_with(".zip"))
            packs.push_back(line);
    ASSERT_FALSE(packs.empty()) << *listed;
    for (const bool damaged : {false, true})
    {
        SCOPED_TRACE(damaged ? "damaged" : "missing");
        // Each case gets a root of its own with the packs placed anew, so the pack removed in the
        // first case is there again for the second.
        const ScopedDataRoot caseRoot{"zev-simulate-pack"};
        testing::PlaceShippedPacks();
        // Taking the last pack on the list shows that the check goes through to the end and does
        // not stop at the first sound pack.
        const std::filesystem::path pack = Paths::Streaming() / packs.back();
        // The text starts with the four bytes that open a zip entry, so looking at the start of
        // the file is not enough to tell that it is no archive.
        if (damaged)
            ASSERT_TRUE(Fs::WriteAllText(pack, "PK\x03\x04 not a zip archive"));
        else
            std::filesystem::remove(pack);
        const Run run = Simulate(Level("res/levels/level_1_2.json"));
        EXPECT_EQ(run.exit, 1) << run.out;
        EXPECT_EQ(run.out, "") << "no battle was played";
        EXPECT_NE(run.err.find(damaged ? "of the shipped packs of \"" : "\" that localFiles.txt lists is missing"),
                  std::string::npos)
            << run.err;
    }
}

TEST_F(SimulateTest, ThePlayersTextIsEchoedEscaped)
{
    const auto hostile =
        Write("hostile.json", R"([{"frame": 1, "action": "release", "unit": "cao\u001b]0;owned\u0007"}])");
    AppArguments arguments = Level("res/levels/level_1_2.json");
    arguments.inputs = hostile;
    const Run run = Simulate(arguments);
    EXPECT_EQ(run.exit, 1);
    EXPECT_NE(run.err.find("cao\\x1b]0;owned\\x07"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\x1b'), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\x07'), std::string::npos) << run.err;
}

TEST_F(SimulateTest, AFolderThatAKilledRunLeftIsRemovedByTheNextRun)
{
    // A run that is gone: a child that ended. A folder of a live process stays.
    const pid_t child = ::fork();
    // The child leaves through _exit, so it neither runs the test program's exit handlers nor
    // flushes a second copy of its buffered output.
    if (child == 0)
        ::_exit(0);
    ASSERT_GT(child, 0);
    // Until it is waited for, an ended child still holds its process number and would look alive.
    // Only after this call does the number belong to no process.
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    const auto temporary = std::filesystem::temp_directory_path();
    const auto abandoned = temporary / ("zev-simulate-" + std::to_string(child) + "-1");
    // The number in the folder's name is the process it belongs to. The parent of this test is
    // sure to be another process and is expected to live through the run, so its folder must stay.
    const auto live = temporary / ("zev-simulate-" + std::to_string(::getppid()) + "-7");
    for (const auto& folder : {abandoned, live})
    {
        std::filesystem::create_directories(folder / "persistent");
        ASSERT_TRUE(Fs::WriteAllText(folder / "persistent" / "prefs.sqlite", "left"));
    }
    const Run run = Simulate(Level("res/levels/level_1_2.json"));
    EXPECT_EQ(run.exit, 0) << run.err;
    EXPECT_FALSE(std::filesystem::exists(abandoned));
    EXPECT_TRUE(std::filesystem::exists(live));
    // The run has to spare this folder, so the test removes it itself.
    std::filesystem::remove_all(live);
}

// Takes a vector so that a test can write its command line as a braced list. The program's name is
// not part of it: the first element is already the command.
Result<AppArguments> SimulateParse(std::vector<const char*> arguments)
{
    return ParseAppArguments(arguments);
}

TEST(SimulateArgumentsTest, TakesTheLevelTheInputsTheSeedTheOutputAndTheResourceFolder)
{
    // The level stands between options here, which shows that its place among them does not
    // matter, and -12 is read as the seed's value although it starts with a dash.
    const auto parsed = SimulateParse({"simulate", "--seed", "-12", "res/levels/level_1_1.json", "--inputs", "in.json",
                                       "--out", "o.json", "--res", "../res", "--data", "d"});
    ASSERT_TRUE(parsed) << parsed.error().message;
    EXPECT_EQ(parsed->command, AppArguments::Command::Simulate);
    EXPECT_EQ(parsed->level, "res/levels/level_1_1.json");
    EXPECT_EQ(parsed->inputs, "in.json");
    EXPECT_EQ(parsed->out, "o.json");
    EXPECT_EQ(parsed->res, "../res");
    EXPECT_EQ(parsed->data, "d");
    EXPECT_EQ(parsed->seed, -12);
    const auto plain = SimulateParse({"simulate", "l.json"});
    ASSERT_TRUE(plain);
    // A seed that was not given stays empty, so it can be told apart from a seed of 0.
    EXPECT_FALSE(plain->seed);
    EXPECT_TRUE(plain->inputs.empty());
    EXPECT_EQ(SimulateParse({})->command, AppArguments::Command::Run);
}

TEST(SimulateArgumentsTest, TheHelpNamesTheShippedLevelsFolderAndItsLevelsExist)
{
    const std::string usage(AppUsage());
    EXPECT_NE(usage.find("The shipped levels are in res/levels"), std::string::npos) << usage;
    // Each name is checked both ways: the help has to mention it and its file has to exist, so
    // renaming a level breaks the test until the help follows.
    for (const char* level : {"level_def", "level_endless", "level_limitboss", "level_pvp", "level_showskill",
                              "level_summon", "level_slowprepare", "level_worldboss", "spec1", "spec5", "showSkill"})
    {
        EXPECT_NE(usage.find(level), std::string::npos) << level;
        EXPECT_TRUE(std::filesystem::is_regular_file(std::string("res/levels/") + level + ".json")) << level;
    }
    EXPECT_TRUE(std::filesystem::is_regular_file("res/levels/inputs/spec5_tap.json"));
}

TEST(SimulateArgumentsTest, AMissingLevelABadSeedOrAnOptionOfTheOtherCommandIsNamed)
{
    struct Case
    {
        std::vector<const char*> arguments;
        const char* message;
    };
    // The seed cases sit at the edge of the 32-bit range: 2147483648 is one more than the largest
    // value and is refused, not wrapped, and 7s fails although it starts with a digit. The last
    // two rows show that the command must come first: without it --seed is unknown, and simulate
    // after another option is itself taken for one.
    const Case cases[] = {
        {{"simulate"}, "simulate needs a LEVEL file"},
        {{"simulate", "a.json", "b.json"}, "simulate takes one level, not also \"b.json\""},
        {{"simulate", "a.json", "--seed", "x"},
         "--seed takes a whole number from -2147483648 to 2147483647, not \"x\""},
        {{"simulate", "a.json", "--seed", "2147483648"},
         "--seed takes a whole number from -2147483648 to 2147483647, not \"2147483648\""},
        {{"simulate", "a.json", "--seed", "7s"},
         "--seed takes a whole number from -2147483648 to 2147483647, not \"7s\""},
        {{"simulate", "a.json", "--server", "http://h:1/"}, "unknown option \"--server\" of simulate"},
        {{"simulate", "a.json", "--inputs"}, "--inputs needs a value"},
        {{"--seed", "7"}, "unknown option \"--seed\""},
        {{"--server", "http://h:1/", "simulate"}, "unknown option \"simulate\""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.message);
        const auto parsed = SimulateParse(c.arguments);
        // The error may be read only when parsing failed, so this has to stop the test before the
        // message is compared. The message must match in full, not just contain the text.
        ASSERT_FALSE(parsed);
        EXPECT_EQ(parsed.error().message, c.message);
    }
}
} // namespace
} // namespace zev
