// The synchronous members of the script facade: build flags, resource checks, stage titles, carnival decoders,
// the carnival opener and the hosting and beast-boss hooks.
#include "api/state_testing.h"
#include "engine/base/log.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/tower.h"
#include "scripting/facade_script_testing.h"

namespace zev
{
namespace
{
// Test classes are built anew for each test, so the destructor runs after every one of them and
// keeps tables installed by one test from reaching the next. For tests that installed none it
// still runs.
class ScriptChecksTest : public testing::FacadeScriptTest
{
protected:
    ~ScriptChecksTest() override { testing::DropTables(); }
};

TEST_F(ScriptChecksTest, BuildFlagsAreFixed)
{
    // table.concat takes strings and numbers but no booleans, hence the tostring around each flag.
    // The expected list follows the order of the names in the script.
    EXPECT_EQ(Run("return table.concat({tostring(a.IsGeneralSDK), tostring(a.EnableEnginePay), "
                  "tostring(a.EnableLifeCard), tostring(a.Tolvey_Wennick), tostring(a.NewGuide), "
                  "tostring(a.ENGINE_EDITOR), tostring(a.EnableFacebook), tostring(a.ENGINE_ANDROID), "
                  "tostring(a.ENGINE_IOS)}, ',')"),
              "true,false,true,false,true,false,false,true,false");
    // The flags have getters only, so writing one must raise instead of silently changing what
    // later scripts read.
    EXPECT_EQ(Run("a.NewGuide = false return 0").rfind("error: ", 0), 0u);
}

TEST_F(ScriptChecksTest, ResourceChecksCompareThePlayersFigures)
{
    zev::testing::ReplacePlayer(*facade);
    testing::FoldPlayerReply(*facade,
                             [&](ZevPlayerInfo& player)
                             {
                                 player.gold = 50;
                                 player.power = 12;
                                 // Cut to 32 bits, this sum would be 5000000000 - 4294967296 =
                                 // 705032704. That is less than 2147483647, so the two silver
                                 // cases below would turn false if the comparison lost the upper
                                 // bits.
                                 player.silver = 5'000'000'000LL; // past the 32-bit range
                             });
    // The pairs sit on both sides of the limit: with 50 gold a need of 50 passes and 51 fails, and
    // 12 and 13 do the same for power.
    const std::pair<const char*, const char*> cases[] = {
        {"a:GetGoldEnough(50)", "true"},
        {"a:GetGoldEnough(51)", "false"},
        {"a:CheckPower(12)", "true"},
        {"a:CheckPower(13)", "false"},
        {"a:GetSilverEnough(2147483647)", "true"},
        {"a:CheckSilver(2147483647)", "true"},
        {"a:CheckGold(49)", "true"},
        {"a:CheckSaodanglingEnough(1)", "false"}, // no token in the inventory
    };
    for (const auto& [call, expected] : cases)
    {
        // Adds the call to a failure message; without it a failing row of the table couldn't be
        // told from the others.
        SCOPED_TRACE(call);
        EXPECT_EQ(Run(std::string("return tostring(") + call + ")"), expected);
    }
}

TEST_F(ScriptChecksTest, AStagesRunningNumberSplitsIntoChapterAndStage)
{
    // Chapter 11 is in the table without chapters 3 to 10, so that a two-digit chapter number is
    // covered with few rows.
    auto root = testing::MakeRoot({{"pve_daguan", {{"key", {"PVE_01", "PVE_02", "PVE_11"}}, {"ID", {"1", "2", "11"}}}},
                                   {"pve_xiaoguan",
                                    {{"key", {"PVE_01_01", "PVE_01_10", "PVE_02_01", "PVE_11_05"}},
                                     {"ID", {"1", "10", "1", "5"}},
                                     {"title", {"first", "tenth", "next", "far"}}}}});
    testing::UseTableRoot(root);
    // The numbers run on through chapters of ten stages. For 105, (105 - 1) / 10 + 1 gives chapter
    // 11 and (105 - 1) % 10 + 1 gives stage 5. The subtraction matters for 10, which is the last
    // stage of chapter 1 and not part of chapter 2. The two spaces before the title belong to the
    // expected text.
    const std::pair<int, const char*> cases[] = {
        {1, "1-1  first"},
        {10, "1-10  tenth"},
        {11, "2-1  next"},
        {105, "11-5  far"},
    };
    for (const auto& [levelId, title] : cases)
    {
        SCOPED_TRACE(levelId);
        EXPECT_EQ(Run("return a:LevelIdTitle(" + std::to_string(levelId) + ")"), title);
    }
}

TEST_F(ScriptChecksTest, CarnivalPayloadsDecodeIntoTheirRecords)
{
    // The six records carry different numbers, so a payload that ends up in the wrong place shows
    // in the joined result.
    auto first = MakeRef<FirstActivity>();
    first->activityID = 1;
    auto second = MakeRef<SecondActivity>();
    second->activityID = 2;
    auto third = MakeRef<ThirdActivity>();
    third->activityID = 3;
    auto fourth = MakeRef<FourthActivity>();
    fourth->activityID = 4;
    auto fifth = MakeRef<FifthActivity>();
    fifth->activityID = 5;
    auto sixth = MakeRef<SixthActivity>();
    sixth->activityID = 6;
    SetRecordBytes("p1", *first);
    SetRecordBytes("p2", *second);
    SetRecordBytes("p3", *third);
    SetRecordBytes("p4", *fourth);
    SetRecordBytes("p5", *fifth);
    SetRecordBytes("p6", *sixth);
    EXPECT_EQ(Run("return table.concat({a:GetFirstSingleActivity(p1).activityID, "
                  "a:GetSecondSingleActivity(p2).activityID, a:GetThirdSingleActivity(p3).activityID, "
                  "a:GetFourthSingleActivity(p4).activityID, a:GetFifthSingleActivity(p5).activityID, "
                  "a:GetSixthActivity(p6).activityID}, ',')"),
              "1,2,3,4,5,6");
    auto horse = MakeRef<DuiHuanHorse>();
    horse->name = Text("chitu");
    horse->count = 2;
    SetRecordBytes("h", *horse);
    // Joining name and count checks a text field and a number field in one answer.
    EXPECT_EQ(Run("local r = a:GetDuiHuanHorse(h) return r.name .. r.count"), "chitu2");
    SetBytes("cut", {0x0a, 0x05, 'c'}); // a text cut short
    // A payload that ends too early must raise, so that a script never goes on with a half-filled
    // record.
    EXPECT_EQ(Run("return a:GetDuiHuanHorse(cut)").rfind("error: ", 0), 0u);
}

TEST_F(ScriptChecksTest, TheApiTestDecodesItsBuiltInReplyAndLogsThePlayersLevel)
{
    // The capture has to exist before the call, since the log line is the only visible result of
    // APITest.
    LogCapture log;
    // These are the bytes that made a decoder raise in the test above. That the script still
    // reaches its return shows the argument isn't parsed.
    SetBytes("ignored", {0x0a, 0x05, 'c'}); // what it is given does not matter
    EXPECT_EQ(Run("a:APITest(ignored) return 'ran'"), "ran");
    EXPECT_TRUE(log.Contains(LogType::Error, "APITest: the sample player's level is 30"));
}

TEST_F(ScriptChecksTest, TheCarnivalOpensOnlyForAListedActivity)
{
    auto reply = MakeRef<TotalDataResp>();
    reply->leftdata = MakeRef<LeftData>();
    auto entry = MakeRef<LeftSingledata>();
    entry->activityType = 3;
    reply->leftdata->leftsingledata.Add(entry);
    struct Case
    {
        int activityType;
        bool opens;
    };
    // The listed type is 3, so 3 leads to the opener and 4 stops before it.
    for (const Case c : {Case{3, true}, Case{4, false}})
    {
        SCOPED_TRACE(c.activityType);
        // A new capture for each case: with a shared one, the window name logged for type 3 would
        // still be found when type 4 is checked.
        LogCapture log;
        ASSERT_EQ(Run("a:ChangeToJiaNianHua(" + std::to_string(c.activityType) + ") return 0"), "0");
        // The request reaches the test server only after a frame has run, and the reply likewise
        // needs the frame below before the opener acts on it.
        Frames(1);
        auto sent = server->Open("getActivityList");
        ASSERT_TRUE(sent);
        // The message is kept under a general type; the static cast relies on this request always
        // carrying a firstJiaNianHuaReq.
        EXPECT_FALSE(std::static_pointer_cast<const firstJiaNianHuaReq>(sent->message)->timesup);
        server->Reply<TotalDataResp>("getActivityList", reply);
        Frames(1);
        // This test has no window manager: the opener says which window it could not open.
        EXPECT_EQ(log.Contains("ui_win_jianianhua"), c.opens);
    }
}

TEST_F(ScriptChecksTest, HostingAndBeastBossHooksChangeOnlyTheirFields)
{
    // All four fields start away from their cleared values, so a field that ClearHostingFight
    // missed would be noticed.
    testing::SetPlayerField(*facade, &FacadePlayerFields::InHostingFight, true);
    testing::SetPlayerField(*facade, &FacadePlayerFields::StopHostingFight, true);
    testing::SetPlayerField(*facade, &FacadePlayerFields::HostingHadFightCount, 4);
    testing::SetPlayerField(*facade, &FacadePlayerFields::HostingWinCount, 3);
    ASSERT_EQ(Run("a:ClearHostingFight() return 0"), "0");
    EXPECT_FALSE(facade->PlayerFields().InHostingFight);
    EXPECT_FALSE(facade->PlayerFields().StopHostingFight);
    EXPECT_EQ(facade->PlayerFields().HostingHadFightCount, 0);
    EXPECT_EQ(facade->PlayerFields().HostingWinCount, 0);

    auto hint = MakeRef<ZevTherionBossHintInfo>();
    auto boss = MakeRef<ZevTherionBossSimple>();
    boss->name = Text("qilin");
    boss->status = 1;
    hint->simpleInfo.Add(boss);
    testing::SetPlayerField(*facade, &FacadePlayerFields::therionBossHintInfo, hint);
    // The feed number belongs to the hint as a whole and the status to a single boss, found by
    // name. An unknown name raises no error and leaves the listed boss at status 1.
    ASSERT_EQ(Run("a:UpdateTherionBossFeedNum(7) a:UpdateTherionBossStatus('nobody', 9) return 0"), "0");
    EXPECT_EQ(facade->PlayerFields().therionBossHintInfo->feedNum, 7);
    EXPECT_EQ(boss->status, 1);
    // The hint still shares the boss object created above, so the new status can be read directly
    // from boss.
    ASSERT_EQ(Run("a:UpdateTherionBossStatus('qilin', 2) return 0"), "0");
    EXPECT_EQ(boss->status, 2);
}
} // namespace
} // namespace zev
