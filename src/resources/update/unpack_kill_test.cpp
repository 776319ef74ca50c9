#include "resources/update/unzip.h"
#include "resources/update/update_flow_testing.h"

#include <csignal>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace zev
{
namespace
{
namespace stdfs = std::filesystem;
using Client::Library::UnpackFaults;
using Client::Library::UnpackPoint;
using Client::Library::Unzip;

/// Where the child process is killed during the update's unpack.
struct KillCase
{
    const char* name;
    UnpackPoint point;
    int32_t count;        // entries past the point when the kill comes
    int32_t killAtWrite;  // or, when not 0, at this write into an unpacked file
    bool newContentAfter; // the next start shows the complete new content, else the complete old
};

void PrintTo(const KillCase& c, std::ostream* out)
{
    *out << c.name;
}

const std::string BigA(64 * 1024, 'A'); // several writes, so a kill can fall inside its data

/// A process killed while the update unpacks, then started again against a server that offers no
/// update, then offered the update once more.
class UnpackKillTest : public testing::UpdateFlowTest, public ::testing::WithParamInterface<KillCase>
{
protected:
    void SetUp() override
    {
        UpdateFlowTest::SetUp();
        ASSERT_TRUE(Fs::CreateDirs(Paths::Persistent() / "sub"));
        ASSERT_TRUE(Fs::WriteAllText(Paths::Persistent() / "a.txt", "old a"));
        ASSERT_TRUE(Fs::WriteAllText(Paths::Persistent() / "sub/b.txt", "old b"));
        answer->updateSavedFiles.Add(Saved("a.txt", "new"));
    }
    void TearDown() override
    {
        Unzip::SetFaults({});
        UpdateFlowTest::TearDown();
    }

    void OfferTheUpdate()
    {
        answer->status = 1;
        answer->updateFiles = List<Ref<UrlInfo>>::New();
        AddPack("2.0.0-1.zip", Zip({{"a.txt", BigA}, {"sub/b.txt", "new b"}, {"c.txt", "new c"}}));
    }

    /// Runs the update in a child process that must die by SIGKILL at the case's fault point.
    void RunUntilKilled()
    {
        Prefs::Close(); // the child opens the store itself: an SQLite handle must not cross a fork
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            const KillCase c = GetParam();
            auto writes = std::make_shared<std::atomic<int32_t>>(0);
            UnpackFaults faults;
            faults.write = [c, writes](std::string_view)
            {
                if (c.killAtWrite != 0 && ++*writes == c.killAtWrite)
                    raise(SIGKILL);
                return 0;
            };
            faults.reached = [c](UnpackPoint point, std::string_view, int32_t count)
            {
                if (c.killAtWrite == 0 && point == c.point && count == c.count)
                    raise(SIGKILL);
            };
            Unzip::SetFaults(std::move(faults));
            OfferTheUpdate();
            auto& done = Check();
            (void)RunUntil([&] { return done.has_value(); });
            _exit(0); // the fault point never came
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child was not killed";
    }

    /// A start of a new process: the first boot step, then the resource check; whether the game may start.
    bool Start()
    {
        Prefs::Close(); // what the killed process saved is read from disk
        if (!ManagerGone())
            engine.world().DestroyImmediate(manager->gameObject());
        manager = nullptr;
        result.reset();
        bool unpacked = false;
        Manager().checkLocalResourcesUnZip([&] { unpacked = true; });
        if (!RunUntil([&] { return unpacked; }))
            return false;
        auto& done = Check();
        return RunUntil([&] { return done.has_value(); }) && *done;
    }

    /// Every file of the data folder but the preferences, the downloads and the update's own lists.
    static std::set<std::string> DataFiles()
    {
        std::set<std::string> files;
        for (const auto& entry : stdfs::recursive_directory_iterator(Paths::Persistent()))
        {
            const std::string rel = stdfs::relative(entry.path(), Paths::Persistent()).generic_string();
            if (entry.is_directory() || rel.starts_with("prefs.sqlite") || rel.starts_with("download/") ||
                rel == Unzip::haveUpListFileName || rel == "basicInfos.txt")
                continue;
            files.insert(rel);
        }
        return files;
    }

    void ExpectOldContent()
    {
        EXPECT_EQ(Installed("a.txt"), "old a");
        EXPECT_EQ(Installed("sub/b.txt"), "old b");
        EXPECT_EQ(DataFiles(), (std::set<std::string>{"a.txt", "sub/b.txt"}));
    }
    void ExpectNewContent()
    {
        EXPECT_EQ(Installed("a.txt"), BigA);
        EXPECT_EQ(Installed("sub/b.txt"), "new b");
        EXPECT_EQ(Installed("c.txt"), "new c");
        EXPECT_EQ(DataFiles(), (std::set<std::string>{"a.txt", "c.txt", "sub/b.txt"}));
        const std::string target = Paths::Persistent().generic_string() + "/";
        EXPECT_EQ(Installed(std::string(Unzip::haveUpListFileName)),
                  target + "a.txt\n" + target + "sub/b.txt\n" + target + "c.txt\n");
    }
};

TEST_P(UnpackKillTest, TheNextStartShowsWholeContentWhateverTheServerSaysAndALaterUpdateSucceeds)
{
    ASSERT_NO_FATAL_FAILURE(RunUntilKilled());

    answer->status = 0; // no update on offer: the half-done unpack is settled all the same
    answer->updateFiles = List<Ref<UrlInfo>>::New();
    ASSERT_TRUE(Start());
    if (GetParam().newContentAfter)
        ExpectNewContent();
    else
        ExpectOldContent();
    EXPECT_EQ(Pref("resVersion"), "");

    OfferTheUpdate();
    ASSERT_TRUE(Start());
    ExpectNewContent();
    EXPECT_EQ(Pref("resVersion"), "2.0.0");
    EXPECT_EQ(BasicInfos(), "a.txt,new\r\n");
}

const KillCase KillCases[] = {
    {"InsideTheFirstEntrysData", UnpackPoint::EntryWritten, 0, 3, false},
    {"AfterTwoEntriesAreWritten", UnpackPoint::EntryWritten, 2, 0, false},
    {"AfterEveryEntryIsWritten", UnpackPoint::EntryWritten, 3, 0, false},
    {"AfterOneEntryIsInPlace", UnpackPoint::EntryInstalled, 1, 0, true},
    {"AfterEveryEntryIsInPlace", UnpackPoint::EntryInstalled, 3, 0, true},
};
INSTANTIATE_TEST_SUITE_P(Kills, UnpackKillTest, ::testing::ValuesIn(KillCases),
                         [](const ::testing::TestParamInfo<KillCase>& info) { return std::string(info.param.name); });
} // namespace
} // namespace zev
