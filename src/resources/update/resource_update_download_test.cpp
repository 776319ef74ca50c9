/*
 * Exercises the pack download below the level of a whole update check: first the two pure rules
 * for file names and addresses, then the download routines against a scripted HTTP server. The
 * flow tests either call Download(), which runs doDownloadResources to its end with a record and
 * handle of its own, or start downloadBackUpdateResource and wait until the manager is gone.
 * Background runs need both the allowBackUpdate hook and bBeginBackDown, otherwise they end or
 * wait without fetching. The checks cover request counts, progress values, records in the prefs
 * and files left on disk.
 */
#include "engine/base/log.h"
#include "resources/app_update_hooks.h"
#include "resources/battle_loading_hooks.h"
#include "resources/update/pack_download.h"
#include "resources/update/update_flow_testing.h"

#include <cmath>

namespace zev
{
namespace
{
using testing::UpdateFlowTest;

TEST(PackDownloadTest, PackFileNamesAreTheLastSegmentAndOnlySafeOnes)
{
    struct Case
    {
        const char* url;
        std::optional<std::string> name;
    };
    // The query is cut before the last segment is taken; otherwise "?sig=abc/def" would yield
    // "def". Names that are empty, are dots only, or contain a percent sign, a space or a
    // backslash give no name at all.
    const Case cases[] = {
        {"https://cdn.test/p/2.0.0-1.zip", "2.0.0-1.zip"}, {"https://cdn.test/p/pack_A.zip?sig=abc/def", "pack_A.zip"},
        {"https://cdn.test/p/pack.zip#part", "pack.zip"},  {"https://cdn.test/p/", std::nullopt},
        {"https://cdn.test/p/..", std::nullopt},           {"https://cdn.test/p/.", std::nullopt},
        {"https://cdn.test/p/a%2F..zip", std::nullopt},    {"https://cdn.test/p/a b.zip", std::nullopt},
        {"https://cdn.test/p\\..\\x.zip", std::nullopt},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(PackFileName(c.url), c.name);
    }
}

TEST(PackDownloadTest, OnlyHttpsOrLoopbackHttpWhenAllowed)
{
    // strict is the expected answer with loopback http switched off, loopbackAllowed the one with
    // it switched on.
    struct Case
    {
        const char* url;
        bool strict;
        bool loopbackAllowed;
    };
    const Case cases[] = {
        {"https://cdn.test/p.zip", true, true},
        {"HTTPS://cdn.test:8443/p.zip", true, true},
        {"http://cdn.test/p.zip", false, false},
        {"http://127.0.0.1:8080/p.zip", false, true},
        {"http://localhost/p.zip", false, true},
        {"http://[::1]:80/p.zip", false, true},
        {"http://127.0.0.1.evil.test/p.zip", false, false},
        {"http://127.0.0.1@evil.test/p.zip", false, false},
        {"ftp://cdn.test/p.zip", false, false},
        {"https:///p.zip", false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(IsAllowedPackAddress(c.url, false), c.strict);
        EXPECT_EQ(IsAllowedPackAddress(c.url, true), c.loopbackAllowed);
    }
}

// Adds a way to run the download routine alone, keeping its handle and record for the test to look
// at.
class PackDownloadFlowTest : public UpdateFlowTest
{
protected:
    /// Runs the download routine to its end; whether it got every pack.
    bool Download(std::vector<std::shared_ptr<UrlInfo>> urls, bool foreground = true)
    {
        // A new flag, handle and record per call, so a table test can download repeatedly without
        // seeing the previous row's outcome.
        auto failed = std::make_shared<bool>(false);
        handle = std::make_shared<HttpDownLoad>();
        record = std::make_shared<FileInfos>();
        // Consent is given up front; with foreground set to false the routine would otherwise wait
        // for it and not finish.
        Manager().bBeginBackDown = true;
        Manager().StartRoutine(Manager().doDownloadResources(record, std::move(urls), Paths::Persistent() / "download",
                                                             foreground, foreground, "rec", handle, failed));
        EXPECT_TRUE(RunUntil([&] { return handle->IsDone(); }));
        // Read after the handle is done, which is when the flag has its final value.
        return !*failed;
    }
    // Copies a list of the answer into the vector that the manager takes. Removing elements from
    // the copy leaves the answer as it was, so a test can call this again for the full list.
    template <class T> static std::vector<std::shared_ptr<T>> Urls(const List<Ref<T>>& list)
    {
        return std::vector<std::shared_ptr<T>>(list.begin(), list.end());
    }
    // Makes a pack address that is not part of the answer; the test has to script the reply under
    // packs itself.
    std::shared_ptr<UrlInfo> Url(std::string address, int64_t size)
    {
        auto info = MakeRef<UrlInfo>();
        info->url = Text(std::move(address));
        info->size = size;
        return info;
    }
    std::shared_ptr<HttpDownLoad> handle;
    std::shared_ptr<FileInfos> record;
};

TEST_F(PackDownloadFlowTest, TheBackgroundWaitsForConsentAndPausesBetweenPacksDuringBattles)
{
    AddPack("1.2.0-b1.zip", Zip({{"one.txt", "1"}}), true);
    AddPack("1.2.0-b2.zip", Zip({{"two.txt", "2"}}), true);
    // The first reply is slowed down so that the battle can begin while it is still in flight.
    const auto first = Zip({{"one.txt", "1"}});
    packs[std::string(Host) + "1.2.0-b1.zip"] = [first](int32_t)
    { return std::optional<FakeHttpReply>(Ok(first, 200, 5)); };
    AppUpdateHooks::allowBackUpdate = [] { return true; };
    // Returns at once; the routine it starts runs in the frames pumped below.
    Manager().downloadBackUpdateResource(Urls(answer->backUpdateFiles), {});
    Frames(20);
    EXPECT_EQ(AllGets(), 0); // no consent yet
    Manager().bBeginBackDown = true;
    ASSERT_TRUE(RunUntil([&] { return Gets("1.2.0-b1.zip") == 1; }));
    Manager().SetCanDown(false); // a battle starts while the first pack downloads
    // The pack in flight is still fetched and unpacked during the battle, because CanDown() is
    // asked before a pack and not within one.
    ASSERT_TRUE(RunUntil([&] { return Installed("one.txt") == "1"; }));
    Frames(30);
    EXPECT_EQ(Gets("1.2.0-b2.zip"), 0);
    Manager().SetCanDown(true);
    ASSERT_TRUE(RunUntil([&] { return ManagerGone(); }));
    EXPECT_EQ(Installed("two.txt"), "2");
    EXPECT_TRUE(shown.empty()); // download progress is a foreground message
}

TEST_F(PackDownloadFlowTest, ThreePacksShareTheBackgroundProgressInSixths)
{
    // Three packs make one step 0.5 / 3 = 1/6, and every pack takes two steps: one for its
    // download and one for unpacking.
    for (int i = 1; i <= 3; ++i)
        AddPack("1.2.0-b" + std::to_string(i) + ".zip", Zip({{"f" + std::to_string(i) + ".txt", "x"}}), true);
    int64_t total = 0;
    for (const auto& url : answer->backUpdateFiles)
        total += url->size;
    std::vector<float> reported;
    BattleLoadingHooks::onBattleLoading = [&](float p) { reported.push_back(p); };
    AppUpdateHooks::allowBackUpdate = [] { return true; };
    Manager().bBeginBackDown = true;
    // Switched on before the run so that the hook hears the values from the start, beginning with
    // 0.
    Manager().SetShowBlackUpdate(true);
    Manager().downloadBackUpdateResource(Urls(answer->backUpdateFiles), {});
    // Negative means not sampled yet, a value that neither progress nor a byte count reaches here.
    float afterFirst = -1;
    int64_t leftAfterFirst = -1;
    ASSERT_TRUE(RunUntil(
        [&]
        {
            // The record first shows one name after pack 1 is both fetched and unpacked, so this
            // catches the state at the end of its two steps. The first condition keeps later
            // frames from overwriting the sample.
            if (afterFirst < 0 && FileInfosFromJson(Pref("backUpdated_1.2.0")).fileNames.size() == 1)
            {
                afterFirst = Manager().BlackUpdatePress();
                leftAfterFirst = Manager().backDownSize;
            }
            return ManagerGone();
        }));
    EXPECT_FLOAT_EQ(reported.front(), 0.0f);
    EXPECT_NEAR(afterFirst, 1.0f / 3.0f, 1e-5);
    // The remaining size drops by a pack's announced size once its bytes have arrived.
    EXPECT_EQ(leftAfterFirst, total - answer->backUpdateFiles[0]->size);
    EXPECT_NEAR(reported.back(), 1.0f, 1e-5);
    // Progress may stand still but not fall back, neither within a pack nor from one pack to the
    // next.
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
    EXPECT_EQ(Pref("hasBackUpdated_1.2.0"), "True");
}

TEST_F(PackDownloadFlowTest, TheForegroundReportsBytesAndTheirTotal)
{
    AddPack("2.0.0-1.zip", Zip({{"a.txt", std::string(3000, 'a')}}));
    AddPack("2.0.0-2.zip", Zip({{"b.txt", "b"}}));
    const int64_t total = answer->updateFiles[0]->size + answer->updateFiles[1]->size;
    ASSERT_TRUE(Download(Urls(answer->updateFiles)));
    ASSERT_FALSE(shown.empty());
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    // Less or equal, because the message goes out only while a request is running; completing the
    // last pack sends no closing message with the full total.
    EXPECT_LE(shown.back(), total);
    EXPECT_EQ(Manager().backDownSize, 0);
    EXPECT_EQ(record->fileNames, (std::vector<std::string>{"2.0.0-1.zip", "2.0.0-2.zip"}));
    EXPECT_EQ(Pref("rec"), R"({"fileNames":["2.0.0-1.zip","2.0.0-2.zip"]})");
    // A foreground run leaves its zips in the folder and does not unpack them in this routine.
    EXPECT_TRUE(Fs::Exists(Paths::Persistent() / "download/2.0.0-2.zip"));
}

TEST_F(PackDownloadFlowTest, A404IsRetriedEveryFiveSecondsUntilItArrives)
{
    const auto zip = Zip({{"a.txt", "a"}});
    AddPack("2.0.0-1.zip", zip);
    std::vector<double> at;
    // The times are collected by reference, while the zip is copied so that the reply owns its
    // bytes.
    packs[std::string(Host) + "2.0.0-1.zip"] = [&, zip](int32_t attempt)
    {
        at.push_back(engine.clock().realTime());
        // Attempts 1 to 3 get a 404 and the fourth gets the pack, which makes four times and three
        // gaps.
        return std::optional<FakeHttpReply>(attempt <= 3 ? Status(404) : Ok(zip));
    };
    ASSERT_TRUE(Download(Urls(answer->updateFiles)));
    ASSERT_EQ(at.size(), 4u);
    for (size_t i = 1; i < at.size(); ++i)
    {
        // The wait is at least five seconds; the half second above it leaves room for the frames
        // in which the request ends and the next one starts.
        EXPECT_GE(at[i] - at[i - 1], 5.0);
        EXPECT_LT(at[i] - at[i - 1], 5.5);
    }
}

TEST_F(PackDownloadFlowTest, APackThatNeverArrivesEndsTheRunAfterTheBound)
{
    AddPack("2.0.0-1.zip", Zip({{"a.txt", "a"}}));
    AddPack("2.0.0-2.zip", Zip({{"b.txt", "b"}}));
    // The pack stays in the answer but the server no longer has it, so every attempt fails.
    packs.erase(std::string(Host) + "2.0.0-1.zip");
    EXPECT_FALSE(Download(Urls(answer->updateFiles)));
    // Ten is the default number of attempts, as the test does not change the setting.
    EXPECT_EQ(Gets("2.0.0-1.zip"), 10);
    // The run stops at the first pack that fails, so the second is not even requested.
    EXPECT_EQ(Gets("2.0.0-2.zip"), 0);
    EXPECT_TRUE(record->fileNames.empty());
}

TEST_F(PackDownloadFlowTest, OnlyAWholePackCounts)
{
    const auto zip = Zip({{"a.txt", std::string(500, 'a')}});
    const auto size = static_cast<int64_t>(zip.size());
    // The first 100 bytes of the zip, which has to be longer than that for the range to be valid
    // and for the reply to count as short.
    const std::vector<uint8_t> part(zip.begin(), zip.begin() + 100);
    struct Case
    {
        const char* name;
        FakeHttpReply reply;
        int64_t declared;
        bool ok;
    };
    // A known size must be met exactly with either status. With an unknown size a 200 is accepted
    // as it is, while a 206 is refused because nothing shows that it is complete.
    const Case cases[] = {
        {"whole 200", Ok(zip), size, true},
        {"200 of unknown size", Ok(zip), 0, true},
        {"whole 206", Ok(zip, 206), size, true},
        {"short 206", Ok(part, 206), size, false},
        {"206 of unknown size", Ok(zip, 206), 0, false},
        {"truncated 200", Ok(part), size, false},
        {"longer than declared", Ok(zip), 100, false},
    };
    // One attempt is enough, as the scripted reply would be the same again and retries would only
    // add waiting time.
    Manager().downloadSettings.maxAttempts = 1;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        packs[std::string(Host) + "p.zip"] = [reply = c.reply](int32_t) { return std::optional<FakeHttpReply>(reply); };
        (void)Fs::DeleteFile(Paths::Persistent() / "download/p.zip");
        EXPECT_EQ(Download({Url(std::string(Host) + "p.zip", c.declared)}), c.ok);
        // The file is removed before each row, so its presence afterwards shows that this reply
        // was accepted and written.
        EXPECT_EQ(Fs::Exists(Paths::Persistent() / "download/p.zip"), c.ok);
    }
}

TEST_F(PackDownloadFlowTest, UnsafeAddressesAreRefusedBeforeAnyRequest)
{
    // The first three addresses yield no usable file name; the last has a good name but the wrong
    // scheme.
    for (const char* address : {"https://cdn.test/packs/..", "https://cdn.test/packs/", "https://cdn.test/a%2F..zip",
                                "http://cdn.test/p.zip"})
    {
        SCOPED_TRACE(address);
        LogCapture log;
        EXPECT_FALSE(Download({Url(address, 10)}));
        // Either message will do, since the name is checked before the scheme and the rows fail
        // for different reasons.
        EXPECT_TRUE(log.Contains(LogType::Error, "refused") || log.Contains(LogType::Error, "no safe file name"));
    }
    EXPECT_EQ(AllGets(), 0);
}

TEST_F(PackDownloadFlowTest, AQueryIsDroppedFromTheFileName)
{
    const auto zip = Zip({{"a.txt", "a"}});
    // The reply is stored under the full address with its query, so this also shows that the query
    // is sent and only dropped from the name on disk.
    const std::string address = std::string(Host) + "q.zip?sig=1";
    packs[address] = [zip](int32_t) { return std::optional<FakeHttpReply>(Ok(zip)); };
    ASSERT_TRUE(Download({Url(address, static_cast<int64_t>(zip.size()))}));
    EXPECT_TRUE(Fs::Exists(Paths::Persistent() / "download/q.zip"));
}

TEST_F(PackDownloadFlowTest, APackAlreadyRecordedIsNotFetchedAgain)
{
    AddPack("1.2.0-b1.zip", Zip({{"one.txt", "1"}}), true);
    AddPack("1.2.0-b2.zip", Zip({{"two.txt", "2"}}), true);
    Prefs::SetString("backUpdated_1.2.0", R"({"fileNames":["1.2.0-b1.zip"]})");
    auto urls = Urls(answer->backUpdateFiles);
    // Called directly first, to see both results: the returned record and the shortened list.
    const FileInfos found = Manager().checkDownloadUrls("backUpdated_1.2.0", urls);
    EXPECT_EQ(found.fileNames, (std::vector<std::string>{"1.2.0-b1.zip"}));
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_EQ(urls[0]->url.str(), std::string(Host) + "1.2.0-b2.zip");

    AppUpdateHooks::allowBackUpdate = [] { return true; };
    Manager().bBeginBackDown = true;
    // Takes the full list from the answer again, so the run itself has to leave out the recorded
    // pack.
    Manager().downloadBackUpdateResource(Urls(answer->backUpdateFiles), {});
    ASSERT_TRUE(RunUntil([&] { return ManagerGone(); }));
    EXPECT_EQ(Gets("1.2.0-b1.zip"), 0);
    EXPECT_EQ(Gets("1.2.0-b2.zip"), 1);
}

TEST_F(PackDownloadFlowTest, APackLargerThanTheClientWideReplyLimitDownloads)
{
    // The client as a whole allows 64 bytes per reply, far less than the pack, so the download can
    // only work if the request brings its own limit.
    fake->SetLimits(HttpLimits{60.0, 64});
    AddPack("2.0.0-1.zip", Zip({{"a.txt", std::string(4000, 'a')}}));
    // Guards the setup: with a pack of 64 bytes or fewer the test would prove nothing.
    ASSERT_GT(answer->updateFiles[0]->size, 64);
    ASSERT_TRUE(Download(Urls(answer->updateFiles)));
    ASSERT_FALSE(fake->sent().empty());
    // The limit sent is the announced size of the pack and not the general maximum.
    EXPECT_EQ(fake->sent().back().limits.maxReplyBytes, answer->updateFiles[0]->size);
}

TEST_F(PackDownloadFlowTest, APackThatDoesNotUnpackEndsTheBackgroundRunAndStaysUnrecorded)
{
    // Six bytes that arrive whole and pass the size check, so the run fails at unpacking and not
    // at the download.
    AddPack("1.2.0-b1.zip", {'n', 'o', 't', 'z', 'i', 'p'}, true);
    answer->backUpdateSavedFiles.Add(Saved("b.txt", "b1"));
    AppUpdateHooks::allowBackUpdate = [] { return true; };
    Manager().bBeginBackDown = true;
    Manager().downloadBackUpdateResource(Urls(answer->backUpdateFiles), Urls(answer->backUpdateSavedFiles));
    ASSERT_TRUE(RunUntil([&] { return ManagerGone(); }));
    EXPECT_EQ(Pref("backUpdated_1.2.0"), "");
    // Neither the done flag nor the file list is written after a failure, although the manager
    // goes as it does after success.
    EXPECT_EQ(Pref("hasBackUpdated_1.2.0"), "");
    EXPECT_EQ(BasicInfos(), "<missing>");
    EXPECT_FALSE(Fs::Exists(Paths::Persistent() / "backdownload/1.2.0-b1.zip")); // fetched anew next time
}
} // namespace
} // namespace zev

namespace zev
{
namespace
{
TEST_F(PackDownloadFlowTest, QuittingClosesTheDownloadInFlight)
{
    // Announces 1000 bytes that are never delivered, which keeps the request open until the engine
    // quits.
    AddPack("2.0.0-1.zip", {}, false, 1000);
    packs[std::string(Host) + "2.0.0-1.zip"] = [](int32_t) { return std::optional<FakeHttpReply>(); }; // never answers
    auto failed = std::make_shared<bool>(false);
    // The handle is stored in the manager so that quitting can find and stop it; a handle known
    // only to the test would not show that.
    Manager()._httpUpdate = std::make_shared<HttpDownLoad>();
    Manager().StartRoutine(Manager().doDownloadResources(std::make_shared<FileInfos>(), Urls(answer->updateFiles),
                                                         Paths::Persistent() / "download", true, true, "rec",
                                                         Manager()._httpUpdate, failed));
    // Quitting before the GET is out would leave no open request to close.
    ASSERT_TRUE(RunUntil([&] { return AllGets() == 1; }));
    engine.RequestQuit();
    Frames(2);
    EXPECT_TRUE(Manager()._httpUpdate->IsStopped());
    // The handle being stopped is not enough: the server's last request must no longer be waiting
    // for a reply either.
    EXPECT_FALSE(fake->IsWaiting(fake->sent().size() - 1));
}
} // namespace
} // namespace zev
