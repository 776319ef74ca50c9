/*
 * Tests the naming step of a new role against the development server: proposed names, refused
 * names, a name already taken, an accepted one and a failed guide check. OpenNaming brings each
 * test to the ready window, and Confirm enters a name and lets the requests settle. The outcome is
 * then read from the warnings, the recorded requests, the bridge calls and the current window.
 */
#include "api/zev_http_wrapper.h"
#include "boot/start/role_creation_testing.h"

#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
// The parts of the proposed names, as the packs ship them: one part a line.
std::vector<std::string> ShippedParts(const char* file)
{
    // A file that can't be opened yields no lines and so an empty list, which the check on
    // names.size() in the first test catches.
    std::ifstream in(ZevSourceTreePath(file));
    std::vector<std::string> parts;
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            parts.push_back(line);
    return parts;
}

// Joins each first part with each second part. The set merges equal results, so its size can be
// below the product of the two lists.
std::set<std::string> SampleNames()
{
    std::set<std::string> names;
    for (const std::string& a : ShippedParts("res/packs/text/name1.txt"))
        for (const std::string& b : ShippedParts("res/packs/text/name2.txt"))
            names.insert(a + b);
    return names;
}

TEST_F(RoleCreationTest, TheNamingWindowTellsTheZoneAndProposesNamesFromBothLists)
{
    OpenNaming();
    auto enter = Last<ZevEnterCreateRoleReq>("EnterCreateRole");
    ASSERT_TRUE(enter);
    EXPECT_EQ(enter->zone.str(), "3-test");
    EXPECT_EQ(enter->channel.str(), GenSDKHelper::instance()->Channel().str());
    const std::set<std::string> names = SampleNames();
    nicknameZevUIManager* naming = Naming();
    EXPECT_EQ(naming->lineArray1.size(), ShippedParts("res/packs/text/name1.txt").size());
    EXPECT_EQ(naming->lineArray2.size(), ShippedParts("res/packs/text/name2.txt").size());
    // Stops the test when the part files gave too few names, since the membership checks below
    // would then mean little.
    ASSERT_GT(names.size(), 36u);
    EXPECT_TRUE(names.contains(naming->label->text())) << naming->label->text();
    // The pick is random, so each of the five presses is checked against the whole set instead of
    // one expected name.
    for (int i = 0; i < 5; ++i)
    {
        naming->Invoke(Variant(), Text("OnRandomNickNameZevClick"));
        EXPECT_TRUE(names.contains(naming->label->text())) << naming->label->text();
    }
}

TEST_F(RoleCreationTest, ARefusedNameWarnsAndSendsNothing)
{
    OpenNaming();
    // The test packs carry no language file: the warnings show their keys.
    const std::pair<const char*, const char*> cases[] = {
        {"Cao Cao", "tip/warning_name_no_blank"},
        {"Zhuge,Liang", "tip/warning_name_invalid"},
        {"ABCDEFGHIJKLM", "tip/warning_nickNameTooLong"},
    };
    // The names hold a blank, a comma and thirteen letters in turn. Warnings are cleared per case,
    // so the comparison also proves that each name raises exactly one.
    for (const auto& [name, warning] : cases)
    {
        SCOPED_TRACE(name);
        warnings.clear();
        Confirm(name);
        EXPECT_EQ(warnings, (std::vector<std::string>{warning}));
    }
    // The one request comes from opening the window; no refused name reached the server as
    // confirmNickName.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"EnterCreateRole"}));
    EXPECT_EQ(UIController::instance()->currentWindow.str(), "ui_win_nickname");
}

TEST_F(RoleCreationTest, ANameTakenInTheZoneWarnsAndTheWindowStays)
{
    // Another account takes the name first.
    OpenNaming("liu-bei");
    Confirm("Xuande");
    ASSERT_TRUE(warnings.empty()) << Joined();
    // Ends the first player's session while the server runs on and keeps the taken name.
    engine.reset();
    {
        // The request handlers append to `received` under this mutex, so clearing needs it too.
        const std::lock_guard lock(mutex);
        received.clear();
    }
    warnings.clear();

    OpenNaming("cao-cao");
    // Drops the first player's createRole report, which could otherwise fail the check below that
    // there is none.
    BridgeRecorder::Clear();
    Confirm("Xuande");
    EXPECT_EQ(warnings, (std::vector<std::string>{"tip/warning_nick_name_is_used"}));
    EXPECT_EQ(UIController::instance()->currentWindow.str(), "ui_win_nickname");
    EXPECT_TRUE(BridgeRecorder::CallsOf("createRole").empty());
    // The registration time stays empty, as a refused name creates no role.
    EXPECT_TRUE(ZevHttpWrapper::instance()->PlayerFields().RegTime.IsNullOrEmpty());
}

TEST_F(RoleCreationTest, AnAcceptedNameReportsTheRoleGoesHomeAndTheNextMainSyncShowsIt)
{
    OpenNaming();
    BridgeRecorder::Clear();
    Confirm("Mengde");
    EXPECT_TRUE(warnings.empty()) << Joined();
    auto sent = Last<ZevSetNicknameRequest>("confirmNickName");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->nickname.str(), "Mengde");
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    EXPECT_FALSE(facade->PlayerFields().RegTime.IsNullOrEmpty());
    const auto reported = BridgeRecorder::CallsOf("createRole");
    ASSERT_EQ(reported.size(), 1u);
    // Guards the indexing below, which reaches argument 6.
    ASSERT_GE(reported[0].args.size(), 7u);
    // Arguments 0 and 1 are the third zone's two names from the server options in SetUp; 3, 4 and
    // 6 are the player id, nickname and registration time.
    EXPECT_EQ(reported[0].args[0].AsString(), "3-test");
    EXPECT_EQ(reported[0].args[1].AsString(), "Chengdu");
    EXPECT_EQ(reported[0].args[3].AsString(), GenSDKHelper::instance()->playerId.str());
    EXPECT_EQ(reported[0].args[4].AsString(), "Mengde");
    EXPECT_EQ(reported[0].args[6].AsString(), facade->PlayerFields().RegTime.str());
    ASSERT_TRUE(RunUntil([] { return UIController::instance()->currentWindow.str() == "ui_win_main" && Idle(); }));
    EXPECT_FALSE(Naming());

    Ref<ZevMainPBResponse> main;
    bool failed = false;
    // Either callback ends the wait, so a failed load is reported at once instead of being waited
    // out.
    facade->ZevLoadMain([&](const Ref<ZevMainPBResponse>& r) { main = r; }, [&] { failed = true; });
    ASSERT_TRUE(RunUntil([&] { return main || failed; }));
    ASSERT_TRUE(main && main->playerInfo) << Joined();
    EXPECT_EQ(main->playerInfo->nickName.str(), "Mengde");
}

TEST_F(RoleCreationTest, AFailedGuideCheckGoesBackToTheZoneChoice)
{
    OpenNaming();
    // Replaces the passing check from SetUp with one that fails at once. It has to be in place
    // before Confirm, because the accepted name leads straight to the check.
    ZoneHooks::checkGuide = [](std::function<void()>, std::function<void()> onError) { onError(); };
    Confirm("Mengde");
    ASSERT_TRUE(RunUntil([this] { return !Naming() && Idle(); }));
    EXPECT_EQ(UIController::instance()->currentWindow.str(), "ui_win_start");
    EXPECT_TRUE(Shown(Start()->zone));
}
} // namespace
} // namespace zev::testing
