// Battles that scripts start from a start request's bytes: the typed table, the friend battle, the raw path.
#include "api/state_testing.h"
#include "battle/level/level_behaviour.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/social.h"
#include "scripting/facade_script_testing.h"

namespace zev
{
namespace
{
class ScriptBattleStartTest : public testing::FacadeScriptTest
{
protected:
    // The level has to exist before a script starts a battle; its url and info are where the tests
    // see what was started.
    ScriptBattleStartTest() { level = &engine.CreateObject("Level").AddComponent<LevelBehaviour>(); }

    // The chunk reads the global startBytes, so a test sets it first. "0" means that the call came
    // back without raising.
    std::string Start(const std::string& url) { return Run("a:startLevel('" + url + "', startBytes) return 0"); }

    LevelBehaviour* level = nullptr;
};

// Gives each message type a plain function of the same signature, so that the table below can hold
// the expected type of a row.
template <class T> bool Holds(const Variant& v)
{
    return v.AsShared<T>() != nullptr;
}

TEST_F(ScriptBattleStartTest, EachStartRequestNameDecodesItsTypeAndStartsTheLevel)
{
    struct Case
    {
        const char* url;
        bool (*holds)(const Variant&);
        bool keepsMainData; // the friend battle leaves the facade's main data as it is
    };
    const Case cases[] = {
        {"enterDefenceCityFight", &Holds<TiaozhanShouchengData>, false},
        {"enterFight", &Holds<TiaozhanGuajiData>, false},
        {"AlwaysAttackBattle", &Holds<ZevAlwaysAttackBattleReq>, false},
        {"GuoGuanBattle", &Holds<ZevGuoGuanBattleReq>, false},
        {"startHengSao", &Holds<ZevStartHengSaoReq>, false},
        {"LieZhuanBattle", &Holds<ZevStartLieZhuanReq>, false},
        {"ActivityPveBattle", &Holds<StartActivityPveReq>, false},
        {"startMoWang", &Holds<ZevStartMoWangReq>, false},
        {"PVEBattle", &Holds<ZevStartPVEPB>, false},
        {"startQunXiong", &Holds<ZevStartQunXiongReq>, false},
        {"startXianRen", &Holds<StartXianRenReq>, false},
        {"StartLegionBoss", &Holds<ZevStartLegionBossReq>, false},
        {"FriendBattle", &Holds<ZevSingleReq>, true},
        {"HuBaoBattle", &Holds<ZevHuBaoBattleReq>, false},
        {"PVPBattle", &Holds<ZevStartPVPReq>, false},
        {"reqZlzyBattleBegin", &Holds<ZevreqConquerBattleBegin>, false},
        {"TongTianBattle", &Holds<ZevTongTianBattleReq>, false},
        {"startLimitBoss", &Holds<ZevStartLimitBossReq>, false},
        {"BaZhenTuFightStart", &Holds<ZveBaZhenTuFightReq>, false},
    };
    // No bytes at all are a valid message with every field absent, so one empty array serves all
    // rows and only the decoded type tells them apart.
    SetBytes("startBytes", {});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.url);
        // A start may clear the synced mark, and the level keeps its last url and info. All three
        // are reset for each row, or a row could pass on what the one before left behind.
        zev::testing::MarkMainDataSynced(*facade);
        level->url = Text();
        level->info = Variant();
        ASSERT_EQ(Start(c.url), "0");
        EXPECT_EQ(level->url.str(), c.url);
        EXPECT_TRUE(c.holds(level->info));
        EXPECT_EQ(facade->State().isInited, c.keepsMainData);
    }
}

TEST_F(ScriptBattleStartTest, TheStageRequestCarriesTheScriptsFields)
{
    ZevStartPVEPB stage;
    stage.daguanID = 2;
    stage.xiaoguanID = 7;
    stage.wuJiangs.Add(Text("guanyu"));
    // The record is serialized here and decoded again by startLevel, so the values below have
    // crossed as bytes.
    SetRecordBytes("startBytes", stage);
    ASSERT_EQ(Start("PVEBattle"), "0");
    const auto got = level->info.AsShared<ZevStartPVEPB>();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->xiaoguanID, 7);
    ASSERT_EQ(got->wuJiangs.Count(), 1u);
    EXPECT_EQ(got->wuJiangs[0].str(), "guanyu");
}

TEST_F(ScriptBattleStartTest, BytesThatDoNotDecodeRaiseAndStartNothing)
{
    zev::testing::MarkMainDataSynced(*facade);
    SetBytes("startBytes", {0x0a, 0xff, 0xff}); // a length past the end
    const std::string result = Start("PVEBattle");
    // rfind from position 0 can match only at the start, so this asks whether the result begins
    // with "error: ".
    EXPECT_EQ(result.rfind("error: ", 0), 0u) << result;
    EXPECT_NE(result.find("PVEBattle"), std::string::npos) << result;
    EXPECT_TRUE(level->url.IsNullOrEmpty());
    // Decoding comes before the start, so a failure must leave the main data marked as synced.
    EXPECT_TRUE(facade->State().isInited);
    // Gives a wrongly queued request the time to go out before the check that nothing was sent.
    Frames(2);
    EXPECT_TRUE(server->sent.empty());
}

TEST_F(ScriptBattleStartTest, ANameOutsideTheTableGoesOutRawEvenInAnotherCase)
{
    zev::testing::MarkMainDataSynced(*facade);
    SetBytes("startBytes", {1, 2, 3});
    // Names are compared with case, so "pvebattle" misses the PVEBattle row and its bytes are
    // passed on undecoded. As a message, 1, 2, 3 need not make sense.
    ASSERT_EQ(Start("pvebattle"), "0");
    Frames(1);
    const auto sent = server->Open("pvebattle");
    ASSERT_TRUE(sent);
    EXPECT_TRUE(sent->lua);
    EXPECT_EQ(*std::static_pointer_cast<const std::vector<uint8_t>>(sent->message), (std::vector<uint8_t>{1, 2, 3}));
    // The raw path gives up the synced main data as well, just as most rows of the table do.
    EXPECT_FALSE(facade->State().isInited);
    EXPECT_TRUE(level->url.IsNullOrEmpty()); // the level starts from the raw reply
}

TEST_F(ScriptBattleStartTest, ANilRequestNameRaises)
{
    SetBytes("startBytes", {});
    // A nil name arrives as a null Text and is refused before the table is searched, so it does
    // not fall through to the raw path.
    EXPECT_EQ(Run("a:startLevel(nil, startBytes) return 0").rfind("error: ", 0), 0u);
    Frames(1);
    EXPECT_TRUE(server->sent.empty());
}
} // namespace
} // namespace zev
