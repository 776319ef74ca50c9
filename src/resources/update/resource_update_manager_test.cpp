/*
 * Checks the startup unpacking end to end on real zip files in a scoped data folder, along with
 * the record JSON, the preference helper and the pack selection it rests on. The fixture ships
 * packs, writes the list that names them, and steps the engine until the completion callback
 * fires. Results are then read from the unpacked files, the stored record and the captured log.
 * Several cases run the unpacking again over the same folder to stand for a later start, and one
 * kills a forked process part way to leave a real interruption behind.
 */
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/assets/assets.h"
#include "engine/assets/resource_pack.h"
#include "engine/assets/zip_writer.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "testing/scoped_data_root.h"
#include "engine/prefs/prefs_store.h"
#include "engine/threads/thread.h"
#include "protocol/messages/startup.h"
#include "resources/resource_settings.h"
#include "resources/update/pref_helper.h"
#include "resources/update/resource_update_manager.h"
#include "resources/update/unzip.h"

#include <gtest/gtest.h>
#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace zev
{
namespace
{
namespace stdfs = std::filesystem;

// The size defaults to 0 because "basicInfos.txt" holds just the path and the digest.
std::shared_ptr<SavedFileInfo> Saved(std::string_view path, std::string_view md5, int64_t size = 0)
{
    auto info = std::make_shared<SavedFileInfo>();
    info->filePath = Text(path);
    info->md5 = Text(md5);
    info->size = size;
    return info;
}

// The bad texts cover four different failures: no JSON at all, an array at the top, a list holding
// a number, and a string where the list belongs. Each must give an empty record and exactly one
// logged error, hence the count of 4.
TEST(FileInfosTest, RoundTripsAsJsonAndReadsBadTextAsEmpty)
{
    EXPECT_EQ(FileInfosToJson(FileInfos{}), R"({"fileNames":[]})");
    EXPECT_EQ(FileInfosFromJson(R"({"fileNames":["a.zip","b.zip"]})").fileNames,
              (std::vector<std::string>{"a.zip", "b.zip"}));
    LogCapture log;
    for (std::string_view bad : {"not json", "[1]", R"({"fileNames":[1]})", R"({"fileNames":"a"})"})
    {
        SCOPED_TRACE(bad);
        EXPECT_TRUE(FileInfosFromJson(bad, "k").fileNames.empty());
    }
    EXPECT_EQ(log.Count(LogType::Error), 4);
}

// Reading ignores case, as "TRUE" shows, while saving writes "True". A missing key reads as false,
// 0 or empty text; a word that is no boolean also reads as false but logs an error.
TEST(PrefHelperTest, StoresBooleansAsTrueAndFalseText)
{
    Engine engine;
    ScopedDataRoot root{"zev-prefhelper"};
    PrefHelper& prefs = *PrefHelper::instance();
    prefs.saveBool("flag", true);
    EXPECT_EQ(prefs.checkString("flag"), "True");
    EXPECT_TRUE(prefs.checkBool("flag"));
    prefs.saveBool("flag", false);
    EXPECT_FALSE(prefs.checkBool("flag"));
    EXPECT_FALSE(prefs.checkBool("missing"));
    prefs.saveString("word", "yes");
    LogCapture log;
    EXPECT_FALSE(prefs.checkBool("word"));
    EXPECT_TRUE(log.Contains(LogType::Error, "not a boolean"));
    prefs.saveString("upper", "TRUE");
    EXPECT_TRUE(prefs.checkBool("upper"));
    prefs.saveInt("n", 7);
    EXPECT_EQ(prefs.checkInt("n"), 7);
    EXPECT_EQ(prefs.checkInt("none"), 0);
    EXPECT_EQ(prefs.checkString("none"), "");
}

// The list mixes line endings, padding, a backslash, an empty line and a last line without a
// break. The version 1.1.9, the ".txt" file and 11.2.0 must drop out, while a folder named
// "1.2.0-x" is enough to keep the zip inside it. An empty version selects nothing.
TEST(SelectInstallPacksTest, KeepsTheInstallVersionsZipsInFileOrder)
{
    const std::string list = "packs/1.2.0-3.zip\r\n"
                             "  packs\\1.2.0.zip \n"
                             "packs/1.2.0-x/other.zip\n"
                             "packs/1.1.9-1.zip\n"
                             "packs/1.2.0-1.txt\n"
                             "packs/11.2.0-1.zip\n"
                             "\n"
                             "1.2.0-2.zip";
    EXPECT_EQ(SelectInstallPacks(list, "/s/", "1.2.0"),
              (std::vector<std::string>{"/s/packs/1.2.0-3.zip", "/s/packs/1.2.0.zip", "/s/packs/1.2.0-x/other.zip",
                                        "/s/1.2.0-2.zip"}));
    EXPECT_TRUE(SelectInstallPacks(list, "/s/", "").empty());
}

// "2.0-1.zip" is a plain suffix of "1.2.0-1.zip" but starts in the middle of the name, so it must
// not match.
TEST(ResourceUpdateManagerTest, NamesMatchOnWholePathSegments)
{
    const std::vector<std::string> paths = {"/s/1.2.0-1.zip", "/s/dir/1.2.0.zip"};
    EXPECT_TRUE(ResourceUpdateManager::isCurVersionRes("1.2.0-1.zip", paths));
    EXPECT_TRUE(ResourceUpdateManager::isCurVersionRes("1.2.0.zip", paths));
    EXPECT_FALSE(ResourceUpdateManager::isCurVersionRes("2.0-1.zip", paths));
    EXPECT_TRUE(ResourceUpdateManager::fileInInfos("/s/dir/1.2.0.zip", FileInfos{{"1.2.0.zip"}}));
    EXPECT_FALSE(ResourceUpdateManager::fileInInfos("/s/dir/x1.2.0.zip", FileInfos{{"1.2.0.zip"}}));
}

// The data root is declared before the engine, so it is set up first and torn down last; the
// engine and its objects never outlive the folders they use.
class UpdateManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Must be in place before Manager() is first called, because the component reads the
        // version once, on waking.
        WriteHint("1.2.0");
        engine.CreateObject("MsgCenter").AddComponent<MsgCenter>();
    }
    // ASSERT macros need a function returning void, which is why these helpers hand nothing back.
    void WriteHint(std::string_view version)
    {
        ASSERT_TRUE(Fs::CreateDirs(Paths::Packaged() / "Resources"));
        ASSERT_TRUE(Fs::WriteAllText(Paths::Packaged() / "Resources/UnzipHint.json",
                                     R"({"version":")" + std::string(version) + R"("})"));
    }
    void Ship(std::string_view name, std::vector<std::pair<std::string, std::string>> entries)
    {
        ZipWriter writer;
        for (auto& [entry, text] : entries)
            writer.Add(entry, std::vector<uint8_t>(text.begin(), text.end()));
        ASSERT_TRUE(writer.WriteFile(Paths::Streaming() / name));
    }
    void List(std::string_view text) { ASSERT_TRUE(Fs::WriteAllText(Paths::Streaming() / "localFiles.txt", text)); }
    // Created on first use, so a test can still change the packaged files or fork before the
    // component wakes. Later calls return the same component, so a second Unpack reruns the check
    // on it with the record and files of the first.
    ResourceUpdateManager& Manager()
    {
        if (!manager)
            manager = &engine.CreateObject("updateObj").AddComponent<ResourceUpdateManager>();
        return *manager;
    }
    /// Runs the first-run unpacking to its end; the frames it took.
    int32_t Unpack()
    {
        bool finished = false;
        Manager().checkLocalResourcesUnZip([&] { finished = true; });
        int32_t frames = 0;
        // Each step gives the routines one frame, and the yield gives worker threads a chance to
        // run in between. The frame count lets a test tell a run with nothing to unpack from a
        // longer one.
        while (!finished)
        {
            engine.Step(Engine::DefaultStep);
            ++frames;
            std::this_thread::yield();
        }
        return frames;
    }
    // The key carries the version that SetUp writes; a test using another version has to read its
    // own key.
    std::string Record() { return Prefs::GetString("LocalBundleRes_1.2.0"); }

    ScopedDataRoot root{"zev-update"};
    Engine engine;
    ResourceUpdateManager* manager = nullptr;
};

// The 1.1.9 pack is both shipped and listed, so the missing "old.bin" shows that the version
// filter kept it out.
TEST_F(UpdateManagerTest, FirstRunUnpacksTheInstallPacksOnceAndReportsProgress)
{
    Ship("1.2.0-1.zip", {{"a/x.bin", "x"}});
    Ship("1.2.0-2.zip", {{"y.bin", "y"}});
    Ship("1.1.9-1.zip", {{"old.bin", "old"}});
    List("1.2.0-1.zip\n1.2.0-2.zip\n1.1.9-1.zip\n");
    std::vector<float> progress;
    auto owner = std::make_shared<int>(0);
    MsgCenter::instance()->Subscribe(MsgDef::Notify_ShowUnZip,
                                     MsgAction::Bind(owner, &progress,
                                                     [&](const Variant& info)
                                                     {
                                                         progress.push_back(info.AsList().at(0).AsFloat());
                                                         EXPECT_TRUE(info.AsList().at(1).AsBool());
                                                     }));
    // Taken as a base because the check is on the difference: a run that unpacks asks for the
    // release of unused assets once.
    const int32_t before = Assets::ReleaseUnusedCount();
    Unpack();
    EXPECT_EQ(*Fs::ReadAllText(Paths::Persistent() / "a/x.bin"), "x");
    EXPECT_EQ(*Fs::ReadAllText(Paths::Persistent() / "y.bin"), "y");
    EXPECT_FALSE(Fs::Exists(Paths::Persistent() / "old.bin"));
    const auto record = FileInfosFromJson(Record());
    auto names = record.fileNames;
    // Sorted so that the check does not depend on the order in which the packs were finished.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"1.2.0-1.zip", "1.2.0-2.zip"}));
    EXPECT_FALSE(progress.empty());
    EXPECT_EQ(Assets::ReleaseUnusedCount(), before + 1);

    // A second start with the same install version unpacks nothing and finishes in the frames
    // the list takes to load.
    EXPECT_LE(Unpack(), 2);
    EXPECT_EQ(FileInfosFromJson(Record()).fileNames.size(), 2u);
}

// Each round damages one file after a complete run, and the next run must name the file and its
// pack, restore the content and end with both packs recorded again.
TEST_F(UpdateManagerTest, AnUnpackedFileDamagedOrGoneIsUnpackedAgainFromItsPackNamingTheFile)
{
    Ship("1.2.0-1.zip", {{"sources/product/ui/windows", "the windows' bundle"}, {"lua", "the scripts' bundle"}});
    Ship("1.2.0-2.zip", {{"y.bin", "y"}});
    List("1.2.0-1.zip\n1.2.0-2.zip\n");
    Unpack();
    struct Case
    {
        const char* file;
        std::string written; // nothing: deleted
        const char* said;
    };
    // The first text has the same 19 bytes in length as the original, so the digest alone can
    // reveal it. The second is cut to 8 bytes, which the length reveals. The third is deleted.
    const Case cases[] = {
        {"sources/product/ui/windows", "THE WINDOWS' BUNDLE", "differs from what the pack wrote (its digest)"},
        {"lua", "the scri", "holds 8 bytes where the pack wrote 19"},
        {"y.bin", "", "is gone"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.file);
        const auto path = Paths::Persistent() / c.file;
        if (c.written.empty())
            ASSERT_TRUE(Fs::DeleteFile(path));
        else
            ASSERT_TRUE(Fs::WriteAllText(path, c.written));
        const std::string original = std::string(c.file) == "y.bin" ? "y"
                                     : std::string(c.file) == "lua" ? "the scripts' bundle"
                                                                    : "the windows' bundle";
        // Opened inside the loop so that a warning from an earlier round cannot satisfy this one.
        LogCapture log;
        Unpack();
        EXPECT_TRUE(log.Contains(LogType::Warning, "Unzip: the unpacked file \"" + std::string(c.file) + "\" of 1.2.0-" +
                                                       (std::string(c.file) == "y.bin" ? "2" : "1") + ".zip " + c.said +
                                                       "; the pack is unpacked again"));
        EXPECT_EQ(*Fs::ReadAllText(path), original);
        EXPECT_EQ(FileInfosFromJson(Record()).fileNames.size(), 2u);
    }
}

// The seeded record names one pack that is not in the list and one that is. The first is pruned,
// the second counts as done.
TEST_F(UpdateManagerTest, PrunesOtherVersionsFromTheRecordAndUnpacksOnlyTheRest)
{
    Ship("1.2.0-1.zip", {{"a.bin", "a"}});
    Ship("1.2.0-2.zip", {{"b.bin", "b"}});
    List("1.2.0-1.zip\n1.2.0-2.zip\n");
    Prefs::SetString("LocalBundleRes_1.2.0", R"({"fileNames":["1.1.0-1.zip","1.2.0-1.zip"]})");
    Unpack();
    // The file was never written in this test, so its absence proves that the recorded pack was
    // not unpacked.
    EXPECT_FALSE(Fs::Exists(Paths::Persistent() / "a.bin")); // already recorded
    EXPECT_TRUE(Fs::Exists(Paths::Persistent() / "b.bin"));
    EXPECT_EQ(FileInfosFromJson(Record()).fileNames, (std::vector<std::string>{"1.2.0-1.zip", "1.2.0-2.zip"}));
}

// With no "localFiles.txt" the loaded text selects no packs. The record is stored before the early
// return, so the key holds an empty list and not an empty string.
TEST_F(UpdateManagerTest, AMissingListFinishesAtOnce)
{
    EXPECT_LE(Unpack(), 2);
    EXPECT_EQ(Record(), R"({"fileNames":[]})");
}

// The second pack is plain text under a zip name. That Unpack returns at all shows the callback
// still fires after a failure, and the record holds the good pack alone, so the broken one would
// be tried again.
TEST_F(UpdateManagerTest, AFailedPackIsLoggedLeftUnrecordedAndTheBootGoesOn)
{
    Ship("1.2.0-1.zip", {{"a.bin", "a"}});
    ASSERT_TRUE(Fs::WriteAllText(Paths::Streaming() / "1.2.0-2.zip", "broken"));
    List("1.2.0-1.zip\n1.2.0-2.zip\n");
    LogCapture log;
    Unpack();
    EXPECT_EQ(FileInfosFromJson(Record()).fileNames, (std::vector<std::string>{"1.2.0-1.zip"}));
    EXPECT_TRUE(log.Contains(LogType::Error, "1.2.0-2.zip failed"));
}

TEST_F(UpdateManagerTest, DeactivatingTheManagerSavesWhatTheWorkersRecorded)
{
    Ship("1.2.0-1.zip", {{"a.bin", "a"}});
    List("1.2.0-1.zip\n");
    bool finished = false;
    Manager().checkLocalResourcesUnZip([&] { finished = true; });
    // The unzip object appears after the list has loaded, some frames after the call, so the test
    // steps until it exists.
    while (!Manager()._unzipLocalRes)
        engine.Step(Engine::DefaultStep);
    // Stepping stops once the workers are done, when the routine may not yet have had the frame in
    // which it saves.
    while (!Manager()._unzipLocalRes->IsDone())
    {
        engine.Step(Engine::DefaultStep);
        std::this_thread::yield();
    }
    // Triggers OnDisable, which has to store the record without waiting for another frame.
    Manager().gameObject().SetActive(false);
    EXPECT_EQ(FileInfosFromJson(Record()).fileNames, (std::vector<std::string>{"1.2.0-1.zip"}));
}

// Three merges build on one another: the first creates the file, the second leaves the digest of
// "a" at 1 and appends "c", and the third changes "a" to 9 in its old place.
TEST_F(UpdateManagerTest, BasicInfosMergeKeepsOrderAndOverwritesOnlyWhenAsked)
{
    auto& updater = Manager();
    EXPECT_TRUE(updater.readFileInfos().empty());
    updater.saveFileInfos({Saved("a", "1"), Saved("b", "2")}, true);
    EXPECT_EQ(*Fs::ReadAllText(Paths::Persistent() / "basicInfos.txt"), "a,1\r\nb,2\r\n");
    updater.saveFileInfos({Saved("a", "9"), Saved("c", "3")}, false);
    EXPECT_EQ(*Fs::ReadAllText(Paths::Persistent() / "basicInfos.txt"), "a,1\r\nb,2\r\nc,3\r\n");
    updater.saveFileInfos({Saved("a", "9")}, true);
    EXPECT_EQ(*Fs::ReadAllText(Paths::Persistent() / "basicInfos.txt"), "a,9\r\nb,2\r\nc,3\r\n");
    const auto list = updater.readFileInfos();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->filePath.str(), "a");
    EXPECT_EQ(list[0]->md5.str(), "9");
    EXPECT_EQ(list[0]->size, 0);
}
// Covers what an orderly shutdown cannot: SIGKILL runs no destructors and no OnDisable, so the
// next start has nothing but the disk to go by.
TEST_F(UpdateManagerTest, ARunKilledPartWayIsUnpackedAgainWholeOnTheNextStart)
{
    std::vector<std::string> contents;
    for (int i = 1; i <= 3; ++i)
    {
        // 2 << 20 is 2,097,152 bytes per file, large enough that other packs are likely still
        // being written when the first is through. The files are filled with 'b', 'c' and 'd', so
        // mixed-up content would show.
        std::string text(2 << 20, static_cast<char>('a' + i));
        Ship("1.2.0-" + std::to_string(i) + ".zip", {{"f" + std::to_string(i) + ".bin", text}});
        contents.push_back(std::move(text));
    }
    List("1.2.0-1.zip\n1.2.0-2.zip\n1.2.0-3.zip\n");
    // Forked before the manager exists, so parent and child each create their own while sharing
    // the folders on disk.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        // Killed as soon as one pack is through: the others may be half written, nothing is saved.
        Manager().checkLocalResourcesUnZip([] {});
        // The child leaves this loop through the signal alone, so it never runs the parent's
        // checks below.
        while (true)
        {
            engine.Step(Engine::DefaultStep);
            if (Manager()._unzipLocalRes && Manager()._unzipLocalRes->finished() >= 1)
                raise(SIGKILL);
            std::this_thread::yield();
        }
    }
    int status = 0;
    // The child must be gone before the parent unpacks into the same folder. The status check then
    // proves that it died by the kill and did not fail in some other way.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    Unpack();
    // Compares whole contents, so a file left half written by the child would fail here.
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(*Fs::ReadAllText(Paths::Persistent() / ("f" + std::to_string(i) + ".bin")), contents[i - 1]);
    EXPECT_EQ(FileInfosFromJson(Record()).fileNames.size(), 3u);
}

// Uses the packs and the version record made by the build in place of hand-made ones, so it checks
// that the packer, the list and the unpacking agree.
TEST_F(UpdateManagerTest, UnpacksThePacksTheBuildShipsIntoBundlesTheLoaderOpens)
{
    stdfs::copy(ZEV_RESOURCES_TEST_SHIPPED, Paths::Streaming(), stdfs::copy_options::recursive);
    // Overwriting is needed because SetUp has already written a hint for 1.2.0. It must happen
    // before the first Manager() call, which then reads 1.0.0.
    stdfs::copy(stdfs::path(ZEV_RES_DIR) / "Resources", Paths::Packaged() / "Resources",
                stdfs::copy_options::recursive | stdfs::copy_options::overwrite_existing);
    Unpack();
    EXPECT_EQ(Manager().installVersion(), "1.0.0");
    // Record() reads the key for 1.2.0, so the key for this version is spelled out.
    const auto record = FileInfosFromJson(Prefs::GetString("LocalBundleRes_1.0.0"));
    EXPECT_EQ(record.fileNames.size(), 2u);
    // Every packed file arrived whole: the unpacked tree equals what the packer wrote.
    size_t compared = 0;
    for (const auto& entry : stdfs::recursive_directory_iterator(ZEV_RESOURCES_TEST_PACKS))
    {
        if (!entry.is_regular_file())
            continue;
        // The path below the packer's folder is also the path expected below the persistent
        // folder.
        const auto relative = stdfs::relative(entry.path(), ZEV_RESOURCES_TEST_PACKS);
        SCOPED_TRACE(relative.string());
        EXPECT_EQ(Fs::ReadAllBytes(Paths::Persistent() / relative), Fs::ReadAllBytes(entry.path()));
        ++compared;
    }
    // Keeps the loop from passing on an empty or nearly empty folder: at least four files must
    // have been compared.
    EXPECT_GT(compared, 3u);
    // Equal bytes show a faithful copy; opening the manifest shows that the loader accepts the
    // result at the place where it looks for it.
    EXPECT_TRUE(ResourcePack::Open(ResourceSettings::ManifestFilePath()));
}
} // namespace
} // namespace zev
