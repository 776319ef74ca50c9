/*
 * Runs whole resource update checks against a scripted server answer and looks at what they leave
 * behind: the outcome handed to the boot, prompts, prefs, installed files and the merged
 * basicInfos.txt. Apart from the version test, which calls checkVersion() directly, a test fills
 * the answer, packs, prefs and hooks first, then calls Check() and pumps frames until an outcome,
 * a prompt or a request appears. A test that checks twice clears result before the next Check(),
 * and nulls manager as well when it wants a fresh one. BadPackTest repeats one failed-then-good
 * scenario over several kinds of pack that cannot be unpacked.
 */
#include "engine/base/log.h"
#include "protocol/transport/platform_hooks.h"
#include "resources/app_update_hooks.h"
#include "resources/res_manager.h"
#include "resources/update/resource_hooks.h"
#include "resources/update/unzip.h"
#include "resources/update/update_flow_testing.h"

#include <algorithm>
#include <cerrno>

namespace zev
{
namespace
{
using testing::UpdateFlowTest;

TEST_F(UpdateFlowTest, TheReportedVersionIsTheStoredOneOnlyWhenItIsAbove)
{
    // Versions compare number by number, not as text: 1.2.10 beats 1.2.9 although its text sorts
    // lower. An empty stored version falls back to the installed one silently; a malformed one
    // does the same but warns.
    struct Case
    {
        const char* stored;
        const char* install;
        const char* reported;
        bool logs;
    };
    const Case cases[] = {
        {"1.2.10", "1.2.9", "1.2.10", false}, {"1.2.3", "1.3.0", "1.3.0", false},        {"", "1.3.0", "1.3.0", false},
        {"1.3.0", "1.3.0", "1.3.0", false},   {"not a version", "1.3.0", "1.3.0", true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.stored);
        // The installed version comes from this packaged file, so it has to be rewritten before
        // the row's updater is asked.
        ASSERT_TRUE(Fs::WriteAllText(Paths::Packaged() / "Resources/UnzipHint.json",
                                     std::string(R"({"version":")") + c.install + R"("})"));
        Prefs::SetString("resVersion", c.stored);
        auto& updater = engine.CreateObject("u").AddComponent<ResourceUpdateManager>();
        LogCapture log;
        EXPECT_EQ(updater.checkVersion(), c.reported);
        EXPECT_EQ(log.Count(LogType::Warning) > 0, c.logs);
        // Removed at once so that the next row starts with its own manager and not beside this
        // one.
        engine.world().DestroyImmediate(updater.gameObject());
    }
}

TEST_F(UpdateFlowTest, NothingToUpdateStartsTheGameAndEndsTheManager)
{
    // One "path,md5" record per CRLF line. The line end after the last record adds no third entry,
    // which the count of 2 below confirms.
    ASSERT_TRUE(Fs::WriteAllText(Paths::Persistent() / "basicInfos.txt", "a.txt,11\r\nb.txt,22\r\n"));
    // The key carries the install version, so the flag counts for 1.2.0 alone; it comes back below
    // as hasBackUpdated in the request.
    Prefs::SetString("hasBackUpdated_1.2.0", "True");
    PlatformHooks::udid = [] { return Text("device-1"); };
    auto& done = Check();
    ASSERT_TRUE(RunUntil([&] { return done.has_value(); }));
    EXPECT_TRUE(*done);
    // The outcome is delivered before the manager goes, so one more frame is given before looking
    // for it.
    Frames(1);
    EXPECT_TRUE(ManagerGone());
    ASSERT_TRUE(lastCheck);
    EXPECT_EQ(lastCheck->version.str(), "1.2.0");
    EXPECT_EQ(lastCheck->installVersion.str(), "1.2.0");
    EXPECT_EQ(lastCheck->udid.str(), "device-1");
    EXPECT_EQ(lastCheck->zoneTag.str(), "");
    EXPECT_TRUE(lastCheck->hasBackUpdated);
    ASSERT_EQ(lastCheck->fileInfos.Count(), 2u);
    EXPECT_EQ(lastCheck->fileInfos[1]->filePath.str(), "b.txt");
    EXPECT_EQ(lastCheck->fileInfos[1]->md5.str(), "22");
}

TEST_F(UpdateFlowTest, AnApplicationUpdateIsDemandedAndNoPackIsFetched)
{
    answer->status = 5;
    answer->storeUrl = "https://store.test/zev";
    // A pack is offered as well, so that zero GETs at the end means it was left alone and not that
    // there was nothing to fetch.
    AddPack("2.0.0-1.zip", Zip({{"a.bin", "a"}}));
    std::vector<std::string> opened;
    AppUpdateHooks::DownFromAppStore = [&](const Text& url) { opened.push_back(url.str()); };
    auto& done = Check();
    ASSERT_TRUE(RunUntil([&] { return !tips.empty(); }));
    // Extra frames show that the prompt is raised once and not again on later frames.
    Frames(10);
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0].tipsType, UpTips::AppUpdate);
    EXPECT_EQ(tips[0].tipsStr, "https://store.test/zev");
    // Declining opens nothing and does not use the prompt up: the same callback still opens the
    // store when it is answered with true afterwards.
    tips[0].onFinished(false);
    EXPECT_TRUE(opened.empty());
    tips[0].onFinished(true);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://store.test/zev"}));
    EXPECT_FALSE(done.has_value()); // the start stays at the prompt
    EXPECT_EQ(AllGets(), 0);
}

TEST_F(UpdateFlowTest, AForegroundUpdateRunsFirstThenTheGameStartsThenTheBackgroundRuns)
{
    // One answer offers both runs. The foreground pack leads to version 2.0.0, while the
    // background pack and its prefs are keyed by the installed 1.2.0.
    answer->status = 3;
    AddPack("2.0.0-1.zip", Zip({{"front/a.txt", "front"}}));
    AddPack("1.2.0-b1.zip", Zip({{"back/b.txt", "back"}}), true);
    answer->updateSavedFiles.Add(Saved("front/a.txt", "f1"));
    answer->backUpdateSavedFiles.Add(Saved("back/b.txt", "b1"));
    // Without this permission the manager would clear itself after the foreground part, and no
    // background run would follow.
    AppUpdateHooks::allowBackUpdate = [] { return true; };
    bool backStartedBeforeGame = false;
    auto& done = Check();
    ASSERT_TRUE(RunUntil([&] { return done.has_value(); }));
    // Has to be read before another frame is pumped, as it records whether the background GET had
    // gone out at the moment the game started.
    backStartedBeforeGame = Gets("1.2.0-b1.zip") > 0;
    EXPECT_TRUE(*done);
    EXPECT_FALSE(backStartedBeforeGame);
    EXPECT_EQ(Installed("front/a.txt"), "front");
    EXPECT_EQ(Pref("resVersion"), "2.0.0");
    // So far the list holds the foreground entry alone; the background entry is appended further
    // down, once its own pack is unpacked.
    EXPECT_EQ(BasicInfos(), "front/a.txt,f1\r\n");
    EXPECT_FALSE(Fs::Exists(Paths::Persistent() / "download"));

    // The main window lets a player below the level limit download at once.
    EXPECT_FALSE(ManagerGone());
    // The background routine polls this flag every frame before it fetches a pack, so setting it
    // is enough to release the run.
    Manager().bBeginBackDown = true;
    ASSERT_TRUE(RunUntil([&] { return ManagerGone(); }));
    EXPECT_EQ(Installed("back/b.txt"), "back");
    EXPECT_EQ(Pref("hasBackUpdated_1.2.0"), "True");
    EXPECT_EQ(BasicInfos(), "front/a.txt,f1\r\nback/b.txt,b1\r\n");
    EXPECT_FALSE(Fs::Exists(Paths::Persistent() / "backdownload"));
}

TEST_F(UpdateFlowTest, AnswersWithNothingLeftToRunStartTheGameAndEndTheManager)
{
    struct Case
    {
        const char* name;
        int32_t status;
        bool backDone;
        bool allowBack;
        bool withBackFile;
    };
    const Case cases[] = {
        {"background already done", 2, true, true, true},
        {"foreground bit without files", 1, false, true, false},
        {"background not allowed", 2, false, false, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // AddPack appends to the current answer, so each row takes a new one; otherwise the
        // background pack of the first row would still be offered in the second.
        answer = MakeRef<CheckResourceResp>();
        answer->status = c.status;
        if (c.withBackFile)
            AddPack("1.2.0-b1.zip", Zip({{"b.txt", "b"}}), true);
        Prefs::SetString("hasBackUpdated_1.2.0", c.backDone ? "True" : "False");
        AppUpdateHooks::allowBackUpdate = [allow = c.allowBack] { return allow; };
        // Both are cleared so that the wait below cannot be satisfied by the manager and outcome
        // of the previous row.
        manager = nullptr;
        result.reset();
        auto& done = Check();
        // Waits for both, since the outcome can arrive a frame or more before the manager is gone.
        ASSERT_TRUE(RunUntil([&] { return done.has_value() && ManagerGone(); }));
        EXPECT_TRUE(*done);
        EXPECT_EQ(AllGets(), 0);
    }
}

TEST_F(UpdateFlowTest, ALargeUpdateAsksFirstWithItsSizeInMegabytes)
{
    answer->status = 1;
    // The threshold is 20 * 1048576 = 20971520 bytes and the pack announces 31457280, so the
    // prompt appears. Its text is the size divided by 1048576 with two decimals: "30.00".
    answer->noHintSize = int64_t{20} << 20;
    // The last argument announces a size of its own; the zip behind it is tiny, which does not
    // matter because it is not fetched here.
    AddPack("2.0.0-1.zip", Zip({{"a.txt", "a"}}), false, int64_t{30} << 20);
    auto& done = Check();
    ASSERT_TRUE(RunUntil([&] { return !tips.empty(); }));
    EXPECT_EQ(tips[0].tipsType, UpTips::LargeDownload);
    EXPECT_EQ(tips[0].tipsStr, "30.00");
    Frames(20);
    EXPECT_EQ(AllGets(), 0); // waits for the answer
    EXPECT_FALSE(done.has_value());
}

TEST_F(UpdateFlowTest, ASmallUpdateStartsAtOnce)
{
    answer->status = 1;
    answer->noHintSize = int64_t{20} << 20;
    // 10 MiB is below the 20 MiB threshold. The body can stay empty, as the test ends once the
    // request is out and no reply is ever checked.
    AddPack("2.0.0-1.zip", {}, false, int64_t{10} << 20);
    packs[std::string(Host) + "2.0.0-1.zip"] = [](int32_t) { return std::optional<FakeHttpReply>(); }; // in flight
    Check();
    ASSERT_TRUE(RunUntil([&] { return AllGets() > 0; }));
    EXPECT_TRUE(tips.empty());
}

TEST_F(UpdateFlowTest, DecliningTheSizePromptStartsWithoutTheUpdateButMergesTheList)
{
    answer->status = 1;
    // With a threshold of one byte, even this tiny pack is large enough to raise the prompt.
    answer->noHintSize = 1;
    AddPack("2.0.0-1.zip", Zip({{"a.txt", "a"}}));
    answer->updateSavedFiles.Add(Saved("a.txt", "m1"));
    // A version that is neither the installed 1.2.0 nor the offered 2.0.0, so it is plain below
    // that declining left the stored one alone.
    Prefs::SetString("resVersion", "1.5.0");
    auto& done = Check();
    ASSERT_TRUE(RunUntil([&] { return !tips.empty(); }));
    tips[0].onFinished(false);
    ASSERT_TRUE(RunUntil([&] { return done.has_value() && ManagerGone(); }));
    EXPECT_TRUE(*done);
    EXPECT_EQ(AllGets(), 0);
    EXPECT_EQ(Pref("resVersion"), "1.5.0");
    // The saved-file list is merged although the pack was declined, so it names a.txt while the
    // file itself is absent.
    EXPECT_EQ(BasicInfos(), "a.txt,m1\r\n");
    EXPECT_EQ(Installed("a.txt"), "<missing>");
}

TEST_F(UpdateFlowTest, TheCheckGoesOutThroughItsSeamAndAnUnboundSeamEndsTheCheckWithOneWarning)
{
    // The first round runs with the seam bound, to prove that the request passes through it before
    // the hook is emptied.
    auto& done = Check();
    ASSERT_TRUE(RunUntil([&] { return done.has_value(); }));
    EXPECT_TRUE(*done);
    EXPECT_EQ(checksSent, 1);
    ASSERT_TRUE(lastCheck) << "the seam's send reached the server";

    ResourceHooks::checkResource = {};
    lastCheck.reset();
    // One capture spans both attempts: the count at the end expects a single warning from two
    // unsent checks.
    LogCapture log;
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        SCOPED_TRACE(attempt);
        manager = nullptr;
        result.reset();
        auto& unsent = Check();
        // No frames are pumped before this assertion, so the false outcome must already be there
        // when Check() returns.
        ASSERT_TRUE(unsent.has_value()) << "the boot hears at once, or it waits on the check panel";
        EXPECT_FALSE(*unsent);
        Frames(3);
        // An unsent check leaves its manager alive, so it is destroyed by hand before the next
        // attempt creates another.
        engine.world().DestroyImmediate(manager->gameObject());
    }
    EXPECT_FALSE(lastCheck) << "nothing went past the seam";
    const auto entries = log.Entries();
    // Counts the warnings that name this hook, so other log entries cannot disturb the result.
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                            [](const auto& entry)
                            {
                                return entry.first == LogType::Warning &&
                                       entry.second.find("empty hook ResourceHooks.checkResource") != std::string::npos;
                            }),
              1);
}

TEST_F(UpdateFlowTest, EveryRequestErrorReachesTheBootAsFalse)
{
    for (const bool transport : {true, false})
    {
        SCOPED_TRACE(transport ? "transport" : "server code");
        // Exactly one of the two failures is set per round: either the transport fails and the
        // code is 0, or the transport works and the server answers 930.
        transportFailure = transport ? "couldn't connect: refused" : "";
        serverCode = transport ? 0 : 930;
        manager = nullptr;
        result.reset();
        LogCapture log;
        auto& done = Check();
        ASSERT_TRUE(RunUntil([&] { return done.has_value(); }, 1000));
        EXPECT_FALSE(*done);
        // Both kinds of failure end in the same log text, which says that the server returned an
        // error code.
        EXPECT_TRUE(log.Contains(LogType::Error, "服务器返回错误码 :"));
        EXPECT_FALSE(ManagerGone()); // the boot connects again and checks once more
        engine.world().DestroyImmediate(manager->gameObject());
    }
}

TEST_F(UpdateFlowTest, TheBundleAddressGoesToTheBundleManagerOnlyOverHttps)
{
    // The bundle manager is created before the check so that there is one to receive the address.
    auto& bundles = engine.CreateObject("ResManager").AddComponent<ResManager>();
    answer->bundleUrl = "https://cdn.test/bundles";
    auto& done = Check();
    ASSERT_TRUE(RunUntil([&] { return done.has_value(); }));
    // The address was sent without a closing slash and is stored with one.
    EXPECT_EQ(bundles.DownBundlePath(), "https://cdn.test/bundles/");

    // An address over plain http is logged and dropped: the earlier path stays in place and the
    // check still succeeds.
    answer->bundleUrl = "http://cdn.test/other";
    manager = nullptr;
    result.reset();
    LogCapture log;
    auto& again = Check();
    ASSERT_TRUE(RunUntil([&] { return again.has_value(); }));
    EXPECT_TRUE(*again);
    EXPECT_EQ(bundles.DownBundlePath(), "https://cdn.test/bundles/");
    EXPECT_TRUE(log.Contains(LogType::Error, "only https"));
}

TEST_F(UpdateFlowTest, AFailedUpdateResumesFromItsRecordsAndMergesOnlyOnceThrough)
{
    answer->status = 1;
    AddPack("2.0.0-1.zip", Zip({{"one.txt", "1"}}));
    AddPack("2.0.0-2.zip", Zip({{"two.txt", "2"}}));
    AddPack("2.0.0-3.zip", Zip({{"three.txt", "3"}}));
    answer->updateSavedFiles.Add(Saved("one.txt", "x1"));
    // Pack 1 was downloaded and unpacked by an earlier run; pack 2 downloaded only.
    Prefs::SetString("updated_2.0.0", R"({"fileNames":["2.0.0-1.zip","2.0.0-2.zip"]})");
    // Two records are kept apart: the names under updated_ were downloaded, those under
    // unzipupdate_ were also unpacked. Pack 2 is in the first list only, so it must be unpacked
    // but not fetched.
    Prefs::SetString("unzipupdate_2.0.0", R"({"fileNames":["2.0.0-1.zip"]})");
    ASSERT_TRUE(Fs::CreateDirs(Paths::Persistent() / "download"));
    // The content differs from the server's pack on purpose. If pack 1 were unpacked again,
    // one.txt would appear with "old"; the test expects it to stay missing.
    ASSERT_TRUE(Fs::WriteAllBytes(Paths::Persistent() / "download/2.0.0-1.zip", Zip({{"one.txt", "old"}})));
    ASSERT_TRUE(Fs::WriteAllBytes(Paths::Persistent() / "download/2.0.0-2.zip", Zip({{"two.txt", "2"}})));
    // Pack 3 is missing on the server this time.
    packs.erase(std::string(Host) + "2.0.0-3.zip");
    // Set on the manager before Check(), which goes on to use it. Two attempts give the two GETs
    // counted below.
    Manager().downloadSettings.maxAttempts = 2;
    auto& done = Check();
    ASSERT_TRUE(RunUntil([&] { return done.has_value(); }));
    EXPECT_FALSE(*done);
    EXPECT_EQ(Gets("2.0.0-1.zip") + Gets("2.0.0-2.zip"), 0);
    EXPECT_EQ(Gets("2.0.0-3.zip"), 2);
    // Version and file list are written only after the whole update went through, so a missing
    // third pack leaves both untouched while the download record survives.
    EXPECT_EQ(Pref("resVersion"), "");
    EXPECT_EQ(BasicInfos(), "<missing>");
    EXPECT_EQ(Pref("updated_2.0.0"), R"({"fileNames":["2.0.0-1.zip","2.0.0-2.zip"]})");

    // The next check finds pack 3: only it is fetched, and pack 1 is not unpacked again.
    const auto three = Zip({{"three.txt", "3"}});
    packs[std::string(Host) + "2.0.0-3.zip"] = [three](int32_t) { return std::optional<FakeHttpReply>(Ok(three)); };
    // Only the outcome is cleared: the same manager checks again and has to pick up from the
    // stored records.
    result.reset();
    auto& again = Check();
    ASSERT_TRUE(RunUntil([&] { return again.has_value(); }));
    EXPECT_TRUE(*again);
    // Two failed attempts from the first check and one that succeeds now.
    EXPECT_EQ(Gets("2.0.0-3.zip"), 3);
    EXPECT_EQ(Installed("one.txt"), "<missing>");
    EXPECT_EQ(Installed("two.txt"), "2");
    EXPECT_EQ(Installed("three.txt"), "3");
    EXPECT_EQ(Pref("resVersion"), "2.0.0");
    EXPECT_EQ(BasicInfos(), "one.txt,x1\r\n");
}

/// How a pack that arrives whole, at its announced size, can still fail to unpack.
enum class BadPack
{
    // As many bytes as the good pack, but no archive at all.
    Junk,
    // The second entry is named "../evil.txt" and would land beside the persistent folder if its
    // path were followed.
    ParentEntry,
    // The first entry is intact, so this shows that a later failure also keeps the earlier entry
    // from being installed.
    DamagedSecondEntry,
    // The bytes are good; an injected ENOSPC makes the unpacking fail.
    FullDisk,
};

// GoogleTest finds this overload by argument lookup and prints the name for a failed case. The
// array is indexed by the enum value, so its order must follow the enumerators.
void PrintTo(BadPack kind, std::ostream* out)
{
    constexpr const char* names[] = {"Junk", "ParentEntry", "DamagedSecondEntry", "FullDisk"};
    *out << names[static_cast<int>(kind)];
}

class BadPackTest : public UpdateFlowTest, public ::testing::WithParamInterface<BadPack>
{
protected:
    void TearDown() override
    {
        // The faults are static state of Unzip and would reach into later tests if they were not
        // cleared.
        Client::Library::Unzip::SetFaults({});
        UpdateFlowTest::TearDown();
    }
    static std::string SecondText() { return std::string(3000, 'B'); }
    // Writes the archive to the temporary folder and reads it back as bytes; an unreadable file
    // gives an empty vector. EXPECT is used because ASSERT cannot stand in a function that returns
    // a value.
    static std::vector<uint8_t> GoodPack()
    {
        ZipWriter writer;
        writer.compress = false; // so that a byte of the second entry's data can be damaged
        writer.Add("a.txt", {'n', 'e', 'w', ' ', 'a'});
        const std::string second = SecondText();
        writer.Add("sub/b.txt", std::vector<uint8_t>(second.begin(), second.end()));
        const auto file = Paths::Temporary() / "good.zip";
        EXPECT_TRUE(writer.WriteFile(file));
        return Fs::ReadAllBytes(file).value_or(std::vector<uint8_t>{});
    }
    static std::vector<uint8_t> BadBytes(BadPack kind)
    {
        auto good = GoodPack();
        switch (kind)
        {
        case BadPack::Junk:
            // Keeps the good pack's length, so what is rejected is the content and not the size.
            return std::vector<uint8_t>(good.size(), 'j');
        case BadPack::ParentEntry:
            return Zip({{"a.txt", "new a"}, {"../evil.txt", "outside"}});
        case BadPack::DamagedSecondEntry:
        {
            // A run of 64 capital Bs occurs only in the stored data of the second entry, so the
            // search lands on its first byte. Offset 100 is then well inside the 3000 bytes, and
            // no header is touched.
            const std::string run(64, 'B');
            const auto at = std::search(good.begin(), good.end(), run.begin(), run.end());
            EXPECT_NE(at, good.end());
            at[100] = 'x'; // the checksum no longer matches
            return good;
        }
        case BadPack::FullDisk:
            return good;
        }
        return good;
    }
};

TEST_P(BadPackTest, APackThatDoesNotUnpackRecordsNothingIsDiscardedAndIsFetchedAgain)
{
    // Older copies of both files are put in place, so that a partly applied pack would show as a
    // changed file.
    ASSERT_TRUE(Fs::CreateDirs(Paths::Persistent() / "sub"));
    ASSERT_TRUE(Fs::WriteAllText(Paths::Persistent() / "a.txt", "old a"));
    ASSERT_TRUE(Fs::WriteAllText(Paths::Persistent() / "sub/b.txt", "old b"));
    answer->status = 1;
    AddPack("2.0.0-1.zip", BadBytes(GetParam()));
    answer->updateSavedFiles.Add(Saved("a.txt", "new"));
    // The first callback answers ENOSPC for whatever it is asked; the second is left empty.
    if (GetParam() == BadPack::FullDisk)
        Client::Library::Unzip::SetFaults({[](std::string_view) { return ENOSPC; }, {}});
    LogCapture log;
    auto& done = Check();
    ASSERT_TRUE(RunUntil([&] { return done.has_value(); }));
    EXPECT_FALSE(*done);
    EXPECT_TRUE(log.Contains(LogType::Error, "2.0.0-1.zip failed"));
    // An equality and not a plain check: the disk message must appear for FullDisk and must be
    // absent for the other kinds.
    EXPECT_EQ(log.Contains(LogType::Error, "No space left on device"), GetParam() == BadPack::FullDisk);
    EXPECT_EQ(Installed("a.txt"), "old a");
    EXPECT_EQ(Installed("sub/b.txt"), "old b");
    EXPECT_FALSE(Fs::Exists(Paths::Persistent().parent_path() / "evil.txt"));
    EXPECT_FALSE(Fs::Exists(Paths::Persistent() / "download/2.0.0-1.zip"));
    // Compares parsed lists, so it makes no difference whether the pref is unset or holds an empty
    // list.
    EXPECT_TRUE(FileInfosFromJson(Pref("updated_2.0.0")).fileNames.empty());
    EXPECT_TRUE(FileInfosFromJson(Pref("unzipupdate_2.0.0")).fileNames.empty());
    EXPECT_EQ(Pref("resVersion"), "");
    EXPECT_EQ(BasicInfos(), "<missing>");

    // The server now holds a good pack (or the disk has room): the next check fetches it again.
    Client::Library::Unzip::SetFaults({});
    const auto good = GoodPack();
    packs[std::string(Host) + "2.0.0-1.zip"] = [good](int32_t) { return std::optional<FakeHttpReply>(Ok(good)); };
    // The announced size has to follow the new bytes. The ParentEntry zip differs in length from
    // the good one, and a reply of another length than announced is refused.
    answer->updateFiles[0]->size = static_cast<int64_t>(good.size());
    result.reset();
    auto& again = Check();
    ASSERT_TRUE(RunUntil([&] { return again.has_value(); }));
    EXPECT_TRUE(*again);
    // One GET per check: the bad pack arrived whole, so the download itself had no reason to
    // retry.
    EXPECT_EQ(Gets("2.0.0-1.zip"), 2);
    EXPECT_EQ(Installed("a.txt"), "new a");
    EXPECT_EQ(Installed("sub/b.txt"), SecondText());
    EXPECT_EQ(Pref("resVersion"), "2.0.0");
    EXPECT_EQ(BasicInfos(), "a.txt,new\r\n");
}

INSTANTIATE_TEST_SUITE_P(Packs, BadPackTest,
                         ::testing::Values(BadPack::Junk, BadPack::ParentEntry, BadPack::DamagedSecondEntry,
                                           BadPack::FullDisk));
} // namespace
} // namespace zev
