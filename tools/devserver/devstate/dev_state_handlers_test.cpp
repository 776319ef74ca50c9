/*
 * Sends sample-state objects as a logged-in role and then asks the ordinary game handlers, or the
 * functions that fill the main data, what a client would see. The tests share one handler table,
 * database and session through the fixture, so what one request sets is there for the next. A
 * success is checked by its reply text and by what can be read back. Refusals come with one of two
 * codes: 908 for an object that does not read, 923 for a readable one that the role's present
 * state does not allow. Several tests also check that a refusal leaves nothing half done.
 */
#include "devserver/devstate/sample_state_testing.h"
#include "devserver/city/reward_wujiang_handlers.h"
#include "devserver/social/descendants_sample_state.h"
#include "devserver/city/main_data_sample_state.h"
#include "devserver/compose/every_sample_state.h"
#include "devserver/devstate/dev_state_handlers.h"
#include "devserver/events/carnival_handlers.h"
#include "devserver/generals/destinies.h"
#include "devserver/generals/generals_handlers.h"
#include "devserver/legion/legion_handlers.h"
#include "devserver/legion/legion_member_handlers.h"
#include "devserver/legion/legion_war_handlers.h"
#include "devserver/modes/king_handlers.h"
#include "devserver/modes/melee_match_handlers.h"
#include "devserver/modes/pvp_handlers.h"
#include "devserver/nationwar/escort_handlers.h"
#include "devserver/server/handler_testing.h"
#include "devserver/social/bonds_handlers.h"
#include "devserver/social/friend_handlers.h"
#include "devserver/social/mail_chat_handlers.h"
#include "devserver/social/polled_chat_handlers.h"
#include "devserver/store/account_store.h"
#include "devserver/store/player_store.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/legion.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/mail.h"
#include "protocol/messages/mail_records.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/nation_war_escort.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/ranking.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/social.h"
#include "protocol/messages/sys_info.h"
#include "testing/scoped_temp_dir.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zev::devserver
{
namespace
{
// Adds the game handlers the tests query to an inherited table, session and database. GoogleTest
// builds a new fixture object for each test, which is why so many tests can log in "liubei" and
// expect a role without legion, mail or friends.
class DevStateHandlersTest : public SampleStateFixture
{
protected:
    void SetUp() override
    {
        Open();
        // The request gets the states of all features at once, so one object can mix keys such as
        // "legion" and "legionPacket". The registrations after it are the game's own requests,
        // through which the tests observe the result.
        RegisterDevStateHandlers(table, EverySampleState());
        // This LegionStatuses is a separate object from the one handed to
        // RegisterLegionMemberHandlers below, so the two registrations do not see each other's
        // statuses.
        RegisterLegionHandlers(table, std::make_shared<LegionStatuses>());
        RegisterMailChatHandlers(table, {});
        RegisterLegionWarHandlers(table);
        RegisterFriendHandlers(table, {});
        RegisterEscortHandlers(table);
        RegisterGeneralsHandlers(table);
        // These are the activities a role sees until a "carnival" state chooses others, and again
        // once the choice is emptied.
        RegisterCarnivalHandlers(table, SampleCarnival());
        RegisterBondsHandlers(table);
        RegisterPvpHandlers(table);
        RegisterKingHandlers(table);
        RegisterLegionMemberHandlers(table, levels.path(), std::make_shared<LegionStatuses>());
        RegisterPolledChatHandlers(table, {});
        RegisterMeleeMatchHandlers(table);
    }

    // As a member it is constructed before SetUp runs, so its path is ready when the legion member
    // handlers are registered with it.
    ScopedTempDir levels{"zev-devstate-levels"};

    /// Logs the account in as a player of the zone.
    void Play(const char* account)
    {
        // LogIn also makes the account the session's current one, so requests after Play come from
        // this role. A second Play in a test switches the caller, while the first role and its
        // legion stay in the database.
        const int64_t id = LogIn(account);
        PlayerState state;
        state.nickName = account;
        state.level = 20;
        // Other expectations lean on these values. Sample friends and attackers are expected with
        // two generals, Guan Yu first, a friend with level 20, and the king attack is refused
        // because two generals are one too few. Changing the list or the order breaks those tests.
        state.generals = {{"wujiang_guanyu", 10, 2, 0, 1, 3000}, {"wujiang_zhangfei", 8, 2, 0, 1, 2500}};
        EXPECT_TRUE(PlayerStore(*database).Save(id, "zone1", state));
    }

    // The reply takes one of two shapes: a member reads isLegion with legionInfo, an outsider
    // reads addLegion with the legions there are. Check isLegion before following legionInfo.
    ZevInitLegionResp Init() { return Ask<ZevInitLegionResp>("InitLegion", ServerAccept{}); }
};

// The same value has three outcomes, depending on what is stored: nobody has the legion yet and
// the role founds it, the role is in it already, or another role founded it and this one joins. A
// different name while in a legion is a refusal, not a move.
TEST_F(DevStateHandlersTest, ALegionOfTheStateIsFoundedFirstAndJoinedByTheNext)
{
    Play("liubei");
    ASSERT_FALSE(Init().isLegion) << "a fresh role has no legion";
    EXPECT_EQ(Said(Set(R"({"legion": "Peach Garden"})")), "founded the legion \"Peach Garden\" as its chief");
    const auto founded = Init();
    ASSERT_TRUE(founded.isLegion);
    ASSERT_TRUE(founded.legionInfo && founded.legionInfo->legionInfo);
    EXPECT_EQ(founded.legionInfo->legionInfo->name, "Peach Garden");
    EXPECT_EQ(Said(Set(R"({"legion": "Peach Garden"})")), "already a member of the legion \"Peach Garden\"");

    Play("guanyu");
    EXPECT_EQ(Said(Set(R"({"legion": "Peach Garden"})")), "joined the legion \"Peach Garden\" as a soldier");
    const auto joined = Init();
    ASSERT_TRUE(joined.isLegion);
    EXPECT_EQ(joined.legionInfo->legionInfo->name, "Peach Garden");
    const auto other = Set(R"({"legion": "Yellow Turbans"})");
    EXPECT_EQ(other.code, 923) << "a member of another legion is refused";
    EXPECT_EQ(Init().legionInfo->legionInfo->name, "Peach Garden") << "nothing changed";
}

// The sample member enters whichever legion the caller is in, so that legion must exist already or
// be founded by the same object. In the combined object "legion" takes effect before
// "legionMember".
TEST_F(DevStateHandlersTest, ASampleMemberOfTheStateJoinsTheRolesLegionAndNoOther)
{
    Play("liubei");
    const auto alone = Set(R"({"legionMember": "GuanYu"})");
    EXPECT_EQ(alone.code, 923) << "a role in no legion has none to join";
    EXPECT_EQ(Said(Set(R"({"legion": "Peach Garden", "legionMember": "GuanYu"})")),
              "founded the legion \"Peach Garden\" as its chief; \"GuanYu\" joined the legion as a soldier");
    const auto members = Init().legionInfo->members;
    // The chief and the sample member. Asking for the same member again must leave the count at
    // two.
    ASSERT_EQ(members.Count(), 2u);
    EXPECT_TRUE(std::any_of(members.begin(), members.end(),
                            [](const Ref<ZevLegionMember>& m) { return m && m->nickName == Text("GuanYu"); }));
    EXPECT_EQ(Said(Set(R"({"legionMember": "GuanYu"})")), "\"GuanYu\" is a member of the legion already");
    EXPECT_EQ(Init().legionInfo->members.Count(), 2u);

    Play("caocao");
    EXPECT_EQ(Said(Set(R"({"legion": "Wei"})")), "founded the legion \"Wei\" as its chief");
    // Sample players belong to the zone and not to the caller. This is the same GuanYu who joined
    // the Peach Garden above, so a second role cannot take him into its own legion.
    const auto taken = Set(R"({"legionMember": "GuanYu"})");
    EXPECT_EQ(taken.code, 923) << "a member of another legion is refused";
    EXPECT_EQ(Init().legionInfo->members.Count(), 1u) << "nothing changed";
}

// One value serves as the name of both the sample leader and his legion, so it can clash in two
// ways. The last two requests try each: GuanYu is already a soldier elsewhere, and "Peach Garden"
// is already a legion. Both end in 923.
TEST_F(DevStateHandlersTest, ASampleLegionOfTheStateIsFoundedOutsideTheRolesForTheRoleToFind)
{
    Play("liubei");
    EXPECT_EQ(Said(Set(R"({"otherLegion": "DongZhuo"})")), "\"DongZhuo\" founded the legion \"DongZhuo\" as its chief");
    // The addLegion list is read while the role is an outsider, so these checks have to stay above
    // the request that founds the role's own legion.
    const auto outside = Init();
    EXPECT_FALSE(outside.isLegion) << "the role stays outside it";
    ASSERT_TRUE(outside.addLegion);
    ASSERT_EQ(outside.addLegion->legions.Count(), 1u);
    EXPECT_EQ(outside.addLegion->legions[0]->name, "DongZhuo");
    EXPECT_EQ(Said(Set(R"({"otherLegion": "DongZhuo"})")), "\"DongZhuo\" leads the legion \"DongZhuo\" already");
    EXPECT_EQ(Init().addLegion->legions.Count(), 1u) << "not founded twice";

    EXPECT_EQ(Said(Set(R"({"legion": "Peach Garden", "legionMember": "GuanYu"})")),
              "founded the legion \"Peach Garden\" as its chief; \"GuanYu\" joined the legion as a soldier");
    const auto member = Set(R"({"otherLegion": "GuanYu"})");
    EXPECT_EQ(member.code, 923) << "a member of another legion founds none";
    const auto named = Set(R"({"otherLegion": "Peach Garden"})");
    EXPECT_EQ(named.code, 923) << "a legion's name is taken";
}

TEST_F(DevStateHandlersTest, AMailOfTheStateIsInTheMailboxToReadAndCollect)
{
    Play("liubei");
    EXPECT_EQ(Ask<ZevPlayerMailInfo>("RefreshMail", ServerAccept{}).mails.Count(), 0u);
    // The mailbox was just seen to be empty, so the id printed here is that of the role's first
    // mail.
    EXPECT_EQ(Said(Set(R"({"mail": "Welcome"})")), "put the mail \"Welcome\" (id 1) in the mailbox");
    const auto mails = Ask<ZevPlayerMailInfo>("RefreshMail", ServerAccept{}).mails;
    ASSERT_EQ(mails.Count(), 1u);
    EXPECT_EQ(mails[0]->title, Text("Welcome"));
    // The read and the collect request below both find the mail by this pair, so it is copied from
    // the listed row instead of being assumed from the id in the reply text.
    ZevMailReq key;
    key.isPersonal = mails[0]->isPersonal;
    key.mailId = mails[0]->id;
    EXPECT_EQ(Ask<ZevPlayerMailDetail>("readMail", key).status, ZevPlayerMailDetail::Status_Read);
    EXPECT_EQ(Ask<ZevClickMailAttachementResp>("clickMailAttachement", key).status,
              ZevClickMailAttachementResp::Status_Success);
}

TEST_F(DevStateHandlersTest, AChatTypeOfTheStateIsInTheMainDataUntilZeroSetsTheSamplesAgain)
{
    Play("liubei");
    // Calls the main-data function directly, without a request. The PlayerState is empty, so the
    // value has to come from the database by account and zone, and a new ext on each call keeps an
    // earlier value from showing through.
    const auto chatType = [this]
    {
        ZevMainPBRespExt ext;
        EXPECT_TRUE(AddSampleStateMainData(*database, *session.accountId, "zone1", PlayerState{}, ext));
        return ext.chatType;
    };
    EXPECT_EQ(chatType(), 0);
    EXPECT_EQ(Said(Set(R"({"chatType": 1})")), "set the chat type 1");
    EXPECT_EQ(chatType(), 1);
    // A second value replaces the first. Setting 0 afterwards gives the same reading as a role
    // that never had the key set.
    EXPECT_EQ(Said(Set(R"({"chatType": 4})")), "set the chat type 4");
    EXPECT_EQ(chatType(), 4) << "the last one set holds";
    EXPECT_EQ(Said(Set(R"({"chatType": 0})")), "set the chat type 0");
    EXPECT_EQ(chatType(), 0);
}

TEST_F(DevStateHandlersTest, APayTypeOfTheStateIsInTheMainDataBesideTheChatTypeUntilZero)
{
    Play("liubei");
    // Both types are read from one ext, so a request that disturbs the other type shows up in the
    // same comparison.
    const auto mainData = [this]
    {
        ZevMainPBRespExt ext;
        EXPECT_TRUE(AddSampleStateMainData(*database, *session.accountId, "zone1", PlayerState{}, ext));
        return std::pair{ext.payType, ext.chatType};
    };
    EXPECT_EQ(mainData(), std::pair(0, 0));
    // The object names the pay type first, yet the reply reports the chat type first: the order of
    // the keys in the JSON decides neither the order of setting nor that of the text.
    EXPECT_EQ(Said(Set(R"({"payType": 3, "chatType": 2})")), "set the chat type 2; set the pay type 3");
    EXPECT_EQ(mainData(), std::pair(3, 2));
    EXPECT_EQ(Said(Set(R"({"payType": 0})")), "set the pay type 0");
    EXPECT_EQ(mainData(), std::pair(0, 2)) << "the chat type stays as it was set";
}

TEST_F(DevStateHandlersTest, TheCarnivalListsTheChosenTypesInPlaceOfTheSamplesAndTheyAreTakenUntilAnEmptyChoice)
{
    Play("liubei");
    // Flattens the reply to the activity types in listed order, so the comparisons below check
    // order as well as membership. A reply without leftdata gives an empty vector, which the check
    // on the default list rejects.
    const auto types = [this]
    {
        std::vector<int32_t> listed;
        const auto list = Ask<TotalDataResp>("getActivityList", firstJiaNianHuaReq{});
        if (list.leftdata)
            for (const auto& activity : list.leftdata->leftsingledata)
                listed.push_back(activity->activityType);
        return listed;
    };
    // A click names an activity by its id, which is not the type that the state takes. In the
    // script panel test below, for instance, type 12 is listed with id 111 and type 23 with id
    // 112.
    const auto click = [](int32_t activity, int32_t gift)
    {
        rightActivityClickReq request;
        request.activityID = activity;
        request.giftID = gift;
        return request;
    };
    // Kept for the end of the test, where an empty choice must bring back this very list and not
    // an empty carnival.
    const std::vector<int32_t> own = types();
    ASSERT_FALSE(own.empty());
    EXPECT_NE(Refused("GetNewDailyPayGift", click(101, 1)), 0) << "not listed, not claimed";

    // The types are sent out of catalogue order so that two orders can be told apart: the reply
    // repeats the choice as sent, 17, 1, 6, while the list shows 6, 1, 17.
    EXPECT_EQ(Said(Set(R"({"carnival": [17, 1, 6]})")), "the carnival lists activities of the types 17, 1, 6");
    EXPECT_EQ(types(), (std::vector<int32_t>{6, 1, 17})) << "in the catalogue's order, the sample's own first";
    // What the list offers can be taken: a reached goal row pays, a flash sale sells.
    EXPECT_TRUE(Ask<ZevGetHuoDongGiftResp>("GetNewDailyPayGift", click(101, 1)).success);
    EXPECT_TRUE(Ask<QiangGouGiftResp>("GetLimitTimeZoneAccGift", click(110, 1)).success);
    EXPECT_NE(Refused("GetPlayerLimitTimeGift", click(4, 1)), 0) << "the sample's sale is not listed now";

    // An empty array is a valid choice for this key and means the default list. For "generals" or
    // "descendants" an empty array is refused with 908.
    EXPECT_EQ(Said(Set(R"({"carnival": []})")), "the carnival lists the sample's own activities");
    EXPECT_EQ(types(), own);
    EXPECT_NE(Refused("GetNewSpendGoldGift", click(102, 1)), 0);
}

TEST_F(DevStateHandlersTest, TheCataloguesSpendingRankingShowsItsRulesAndTheSamplesOwnActivitiesShowNone)
{
    Play("liubei");
    // Gives one entry per activity: its rule text if it shows rules, otherwise a dash. The dash
    // keeps an activity that shows no rules distinct from one that shows an empty text.
    const auto rules = [this]
    {
        std::vector<std::string> shown;
        const auto list = Ask<TotalDataResp>("getActivityList", firstJiaNianHuaReq{});
        if (list.leftdata)
            for (const auto& activity : list.leftdata->leftsingledata)
                shown.push_back(activity->isShowRule ? activity->activityRule.str() : std::string("-"));
        return shown;
    };
    const std::vector<std::string> own = rules();
    ASSERT_FALSE(own.empty());
    // Compares against as many dashes as there are activities, so the check does not depend on how
    // many the sample lists.
    EXPECT_EQ(own, std::vector<std::string>(own.size(), "-")) << "the default carnival stays as it was";
    ASSERT_EQ(Said(Set(R"({"carnival": [21, 1]})")), "the carnival lists activities of the types 21, 1");
    const std::string ranking = "When the event ends, its rewards go by the day's gold spending ranking.";
    EXPECT_EQ(rules(), (std::vector<std::string>{"-", ranking}))
        << "the daily recharge first, in the catalogue's order";
}

TEST_F(DevStateHandlersTest, TheCataloguesScriptPanelsAreTheExplorationAndTheEventBattleTheShippedScriptNames)
{
    Play("liubei");
    ASSERT_EQ(Said(Set(R"({"carnival": [23, 12]})")), "the carnival lists activities of the types 23, 12");
    const auto list = Ask<TotalDataResp>("getActivityList", firstJiaNianHuaReq{});
    ASSERT_TRUE(list.leftdata);
    std::vector<std::pair<int32_t, int32_t>> listed;
    for (const auto& activity : list.leftdata->leftsingledata)
        listed.emplace_back(activity->activityType, activity->activityID);
    // Stops the test on a mismatch, because listed[1] is read further down and must be the event
    // battle: the types were asked as 23, 12 but are listed as 12, 23.
    ASSERT_EQ(listed, (std::vector<std::pair<int32_t, int32_t>>{{12, 111}, {23, 112}}));
    // The payload is requested by type, while the script below is compared by id, so both numbers
    // of a panel are covered.
    for (const int32_t type : {12, 23})
    {
        SigleActivityReq request;
        request.type = type;
        EXPECT_EQ(Ask<SigleActivityResp>("getSigleActivity", request).type, type) << "the panel's own payload";
    }
    // The event battle's panel asks for the stage of the event it is written for: the one the carnival lists.
    std::ifstream script("res/packs/lua/activity23.lua");
    ASSERT_TRUE(script) << "run from the source tree";
    const std::string text((std::istreambuf_iterator<char>(script)), std::istreambuf_iterator<char>());
    // The newline at the end closes the number: without it, an id of 112 would also be found in a
    // line assigning 1120. In turn, the script's line may hold nothing after the number.
    EXPECT_NE(text.find("activity23.activityID = " + std::to_string(listed[1].second) + "\n"), std::string::npos);
}

// No reply carries the reward general's offer: its panel's script names it, and must name what the server grants.
TEST_F(DevStateHandlersTest, TheRewardGeneralsPanelOffersTheGeneralAndTheDailyStonesTheServerGrants)
{
    Play("liubei");
    ASSERT_EQ(Said(Set(R"({"carnival": [25]})")), "the carnival lists activities of the types 25");
    const auto list = Ask<TotalDataResp>("getActivityList", firstJiaNianHuaReq{});
    ASSERT_TRUE(list.leftdata);
    // Only one type was chosen, so anything more would mean that the sample's own activities were
    // still listed beside it.
    ASSERT_EQ(list.leftdata->leftsingledata.Count(), 1U);
    EXPECT_EQ(list.leftdata->leftsingledata[0]->activityType, 25);
    std::ifstream script("res/packs/lua/activity25.lua");
    ASSERT_TRUE(script) << "run from the source tree";
    const std::string text((std::istreambuf_iterator<char>(script)), std::istreambuf_iterator<char>());
    // The expected line is built from the server's constant, so changing the general there fails
    // here until the script is changed with it. The closing quote and newline keep a longer name
    // from matching.
    EXPECT_NE(text.find("activity25.soulName = \"soul_" + std::string(RewardWuJiangRules::General) + "\"\n"),
              std::string::npos);
    // The same tie for the daily count: the constant and the script's number have to change
    // together.
    EXPECT_NE(text.find("activity25.dailyCount = " + std::to_string(RewardWuJiangRules::DailySouls) + "\n"),
              std::string::npos);
}

TEST_F(DevStateHandlersTest, AFoundedLegionFliesAFlagOfTheTableAndTakesTheLevelAskedWithIt)
{
    Play("sunjian");
    // The level applies to the role's legion, which does not exist when the object arrives, so the
    // founding has to come first. Sent alone later on, "legionLevel" acts on the legion already
    // there.
    EXPECT_EQ(Said(Set(R"({"legion": "Wu", "legionLevel": 3})")),
              "founded the legion \"Wu\" as its chief; the legion \"Wu\" is at level 3");
    const auto founded = Init();
    ASSERT_TRUE(founded.isLegion && founded.legionInfo && founded.legionInfo->legionInfo);
    // The object names no flag, so the founding has to supply one by itself.
    EXPECT_EQ(founded.legionInfo->legionInfo->flag, "ui_skill_sunjian0")
        << "the home shows the flag, not an empty frame";
    EXPECT_EQ(founded.legionInfo->legionInfo->level, 3);
    EXPECT_EQ(Said(Set(R"({"legionLevel": 5})")), "the legion \"Wu\" is at level 5");
    EXPECT_EQ(Init().legionInfo->legionInfo->level, 5);
}

TEST_F(DevStateHandlersTest, ALegionStateWithoutALegionIsRefusedWithNothingChanged)
{
    Play("liubei");
    // Each value here is one its key accepts: level 3 lies within 1 to 10, "fight" is a known step
    // and 100 lies within 1 to 10000. The refusal must therefore come from the missing legion,
    // with 923 and not 908.
    for (const char* state : {R"({"legionLevel": 3})", R"({"legionWarStep": "fight"})", R"({"legionPacket": 100})"})
    {
        SCOPED_TRACE(state);
        const HandlerReply refused = Set(state);
        EXPECT_EQ(refused.code, 923);
        EXPECT_NE(refused.text.find("no legion"), std::string::npos) << refused.text;
    }
    EXPECT_FALSE(Init().isLegion);
}

// Two ways of changing the war work together: the state moves its step, while the legion signs up
// through the game's own request. The order is register step, sign-up, fight step.
TEST_F(DevStateHandlersTest, ARegisteredLegionsWarMovesToTheFightsAgainstItsMatchedOpponent)
{
    Play("liubei");
    EXPECT_EQ(Said(Set(R"({"legion": "Shu", "legionWarStep": "register"})")),
              "founded the legion \"Shu\" as its chief; the guild war is in its register step");
    const auto legion = Init().legionInfo->legionInfo;
    ZevLegionWarReq war;
    war.legionId = legion->id;
    EXPECT_EQ(Ask<ZevInitLegionWarResp>("InitLegionWar", war).step, ZevLegionWarStep::Register);
    // The sign-up has to happen here, before the step moves on, because the fights are expected to
    // show an opponent matched to the registered legion. A failure stops the test, as the checks
    // below would then say nothing.
    ASSERT_EQ(Ask<ZevLegionWarRegisterResp>("LegionWarRegister", war).status, 0);
    EXPECT_EQ(Said(Set(R"({"legionWarStep": "fight"})")), "the guild war is in its fight step");
    const auto fights = Ask<ZevInitLegionWarResp>("InitLegionWar", war);
    EXPECT_EQ(fights.step, ZevLegionWarStep::Fight);
    EXPECT_TRUE(fights.matched) << "the registered legion met its stand-in opponent";
    ASSERT_TRUE(fights.enemyLegionDetail);
}

TEST_F(DevStateHandlersTest, GrantedGeneralsComeAtTheLevelOfTheBestOneAndOwnedOnesStayAsTheyAre)
{
    const int64_t id = LogIn("liubei");
    PlayerState state;
    state.nickName = "liubei";
    state.level = 20;
    // Three different levels tell the possible sources apart: 20 for the player, 7 for the best
    // general and 4 for the other. Granted generals are expected at 7.
    state.generals = {{"wujiang_guanyu", 7, 3, 0, 1, 3000}, {"wujiang_zhangfei", 4, 1, 0, 1, 1200}};
    ASSERT_TRUE(PlayerStore(*database).Save(id, "zone1", state));
    // Three names are sent but two are counted: Guan Yu is owned already, so he is passed over and
    // left out of the text. The new ones follow the owned two in the order asked, which puts them
    // at indexes 2 and 3.
    EXPECT_EQ(Said(Set(R"({"generals": ["wujiang_guanyu", "wujiang_liubei", "wujiang_zhugeliang"]})")),
              "granted 2 generals: wujiang_liubei, wujiang_zhugeliang");
    const auto stored = PlayerStore(*database).Load(id, "zone1");
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->generals.size(), 4u);
    // Guan Yu started with 3 stars, so a grant that overwrote him with a new general's values
    // would show here.
    EXPECT_EQ(stored->generals[0].star, 3) << "an owned general is left as he is";
    EXPECT_EQ(stored->generals[2].name, "wujiang_liubei");
    EXPECT_EQ(stored->generals[2].level, 7);
    EXPECT_EQ(stored->generals[3].name, "wujiang_zhugeliang");
}

TEST_F(DevStateHandlersTest, AFriendOfTheStateIsOnTheListWithTheTeamOfThePlayersLevel)
{
    Play("liubei");
    EXPECT_TRUE(Ask<ZevInitFriendResp>("CheckFriends", ServerAccept{}).friends.IsNullOrEmpty());
    EXPECT_EQ(Said(Set(R"({"friend": "ZhouYu"})")), "\"ZhouYu\" is a friend");
    // The text is the same the second time, so the text alone cannot show a duplicate. The count
    // of one below does.
    EXPECT_EQ(Said(Set(R"({"friend": "ZhouYu"})")), "\"ZhouYu\" is a friend") << "asked again, the same one";
    const auto friends = Ask<ZevInitFriendResp>("CheckFriends", ServerAccept{}).friends;
    ASSERT_EQ(friends.Count(), 1u);
    EXPECT_EQ(friends[0]->nickName, "ZhouYu");
    // The sample friend takes after the caller: level 20 and the two generals with Guan Yu in
    // front are what Play saved for the role.
    EXPECT_EQ(friends[0]->level, 20);
    ZevSingleReq of;
    // The id from the list must work in another request too, so the friend has to be a stored
    // player with a profile and not merely a row in the list.
    of.playerId = friends[0]->playerId;
    const auto profile = Ask<ZevPlayerBaseInfo>("FriendDetail", of);
    EXPECT_EQ(profile.playerName, "ZhouYu");
    ASSERT_EQ(profile.wuJiangs.Count(), 2u) << "the duel has a team to meet";
    EXPECT_EQ(profile.wuJiangs[0]->wuJiangName, "wujiang_guanyu");
}

TEST_F(DevStateHandlersTest, AnApplicationOfTheStateWaitsForTheRoleToAnswerItAndAnAcceptMakesAFriend)
{
    Play("liubei");
    EXPECT_TRUE(Ask<ZevInitApplyResp>("CheckApplies", ServerAccept{}).applies.IsNullOrEmpty());
    EXPECT_EQ(Said(Set(R"({"friendApply": "ZhouYu"})")), "\"ZhouYu\" asks for friendship");
    // Repeating the key must not queue a second application. With LuSu added the list then holds
    // two entries, where a kept duplicate would make three.
    EXPECT_EQ(Said(Set(R"({"friendApply": "ZhouYu"})")), "\"ZhouYu\" asks for friendship") << "asked again, one kept";
    EXPECT_EQ(Said(Set(R"({"friendApply": "LuSu"})")), "\"LuSu\" asks for friendship");
    const auto applies = Ask<ZevInitApplyResp>("CheckApplies", ServerAccept{}).applies;
    ASSERT_EQ(applies.Count(), 2u);
    EXPECT_TRUE(Ask<ZevInitFriendResp>("CheckFriends", ServerAccept{}).friends.IsNullOrEmpty())
        << "an application is no friendship yet";
    ZevSingleReq accept;
    // The order of the applications is not relied on: the one to accept is picked by name.
    accept.playerId = applies[0]->nickName == "ZhouYu" ? applies[0]->playerId : applies[1]->playerId;
    // The reply itself is not examined; the two lists asked for next show the effect. Two
    // applications become one friend, ZhouYu, and one application still waiting, LuSu's.
    Ask<ZevSingleAgreeResp>("SingleAgree", accept);
    const auto friends = Ask<ZevInitFriendResp>("CheckFriends", ServerAccept{}).friends;
    ASSERT_EQ(friends.Count(), 1u);
    EXPECT_EQ(friends[0]->nickName, "ZhouYu");
    const auto left = Ask<ZevInitApplyResp>("CheckApplies", ServerAccept{}).applies;
    ASSERT_EQ(left.Count(), 1u);
    EXPECT_EQ(left[0]->nickName, "LuSu");
}

TEST_F(DevStateHandlersTest, ALineOfTheStateIsAnotherPlayersInTheZonesPolledChat)
{
    Play("liubei");
    ZevSysChatReq poll;
    poll.chatType = 1;
    poll.time = Text("-1");
    // Counted first so that the test holds even if the zone's chat already has lines: the state
    // has to add exactly one.
    const size_t before = Ask<ZevChatInfo>("syncChatInfo", poll).detailList.Count();
    EXPECT_EQ(Said(Set(R"({"chatLine": "ZhouYu"})")), "\"ZhouYu\" said a line in the zone's chat");
    const auto lines = Ask<ZevChatInfo>("syncChatInfo", poll).detailList;
    ASSERT_EQ(lines.Count(), before + 1);
    // The new line is expected at the end of the list. The count above has been asserted to be at
    // least one, so the index cannot wrap below zero.
    const Ref<ZevChatDetail>& said = lines[lines.Count() - 1];
    EXPECT_EQ(said->sender, "ZhouYu");
    EXPECT_FALSE(said->isMy);
    ZevSingleReq of;
    of.playerId = said->senderId;
    EXPECT_EQ(Ask<ZevPlayerBaseInfo>("FriendDetail", of).playerName, "ZhouYu") << "the sender is a player of the zone";
    // Polls the other page with the same request. An empty page passes as well, since the loop
    // only fails on a line sent by ZhouYu.
    poll.chatType = 2;
    for (const Ref<ZevChatDetail>& line : Ask<ZevChatInfo>("syncChatInfo", poll).detailList)
        EXPECT_NE(line->sender, "ZhouYu") << "the legion's page holds no zone line";
}

TEST_F(DevStateHandlersTest, AHorseOfTheStateIsRiddenByTheGeneralAndOnlyByAGeneralThePlayerHas)
{
    Play("liubei");
    // Which horse is given is left open: only the start of the text is checked. The whole reply is
    // kept, so that the repeated request can be compared with it and a second, different horse
    // would be noticed.
    const std::string rides = Said(Set(R"({"horse": "wujiang_guanyu"})"));
    EXPECT_TRUE(rides.starts_with("wujiang_guanyu rides horse_")) << rides;
    EXPECT_EQ(Said(Set(R"({"horse": "wujiang_guanyu"})")), rides) << "asked again, the same horse";
    // The name is well formed, so it passes the reading of the object. It is refused with 923
    // because Play gave the role no such general.
    EXPECT_EQ(Set(R"({"horse": "wujiang_lvbu"})").code, 923) << "a general the player lacks rides nothing";
}

TEST_F(DevStateHandlersTest, AConvoyOfTheStateIsOnTheRoadForTheEscortsSearchToFind)
{
    Play("liubei");
    // Loads the saved role, changes its silver and saves it again, so the generals from Play are
    // kept. The convoy's team is checked against them below.
    PlayerState rich = *PlayerStore(*database).Load(*session.accountId, "zone1");
    rich.silver = 5000;
    ASSERT_TRUE(PlayerStore(*database).Save(*session.accountId, "zone1", rich));
    // Searching before the state is set shows that a convoy found later is the sample player's.
    // Not finding one is an ordinary reply with success false, not a refusal.
    EXPECT_FALSE(Ask<ZevHuBaoSearchResp>("HuBaoSearch", ZevHuBaoSearchReq{}).success) << "no other convoy yet";
    EXPECT_EQ(Said(Set(R"({"convoy": "CaoCao"})")), "\"CaoCao\" sent a convoy out");
    const auto found = Ask<ZevHuBaoSearchResp>("HuBaoSearch", ZevHuBaoSearchReq{});
    ASSERT_TRUE(found.success);
    ASSERT_TRUE(found.oppInfo);
    EXPECT_EQ(found.oppInfo->playerName, "CaoCao");
    // The role has two generals, but the convoy is expected with one, the first of them.
    ASSERT_EQ(found.oppInfo->wuJiangs.Count(), 1u);
    EXPECT_EQ(found.oppInfo->wuJiangs[0]->wuJiangName, "wujiang_guanyu");
    EXPECT_GT(found.canRobVal, 0);
}

TEST_F(DevStateHandlersTest, ArenaFightsSpentLeaveTheRestOfTheDay)
{
    Play("liubei");
    // The day starts with five fights, which gives the range of 1 to 5 that the key accepts.
    EXPECT_EQ(Ask<ZevPVPInfo>("GetPVPInfo", ZevPVPReq{}).leaveCount, 5);
    EXPECT_EQ(Said(Set(R"({"arenaFightsSpent": 2})")), "3 of the day's arena fights left");
    EXPECT_EQ(Ask<ZevPVPInfo>("GetPVPInfo", ZevPVPReq{}).leaveCount, 3);
    // The value is the total spent today and not an addition: after 2 spent, setting 5 leaves 5 -
    // 5 = 0. Adding up would have made 7 spent out of 5.
    EXPECT_EQ(Said(Set(R"({"arenaFightsSpent": 5})")), "0 of the day's arena fights left");
    EXPECT_EQ(Ask<ZevPVPInfo>("GetPVPInfo", ZevPVPReq{}).leaveCount, 0);
}

TEST_F(DevStateHandlersTest, AMeleeGradeDueRisesWithTheNextWinUpToTheHighestGrade)
{
    Play("liubei");
    // Plays one won match through the game's own requests, in the order join, start, end. A failed
    // ASSERT leaves only this lambda and not the test, so the loop below would carry on and its
    // grade checks would fail too.
    const auto win = [this]
    {
        ASSERT_EQ(Ask<ZevMeleePVPJoinResp>("MeleePVPJoin", ServerAccept{}).status, 2);
        ZevMeleeStartBattleReq start;
        start.wuJiangs.Add(Text("wujiang_guanyu"));
        ASSERT_EQ(Ask<ZevMeleeStartBattleResp>("MeleeStartBattle", start).status, 0);
        ZevMeleePvpBattleEndReq end;
        end.isWin = true;
        ASSERT_EQ(Ask<ZevMeleePvpBattleEndResp>("MeleePvpBattleEnd", end).status, 0);
    };
    // Before any visit: the mode is entered with the state.
    EXPECT_EQ(Said(Set(R"({"meleeGradeDue": true})")), "the next melee win raises the grade from 1 to 2");
    // The info is copied because the reply that holds it is a temporary, gone at the end of this
    // statement.
    const ZevMeleePvpInfo due = *Ask<ZevInitMeleePvpInfo>("InitMeleePvp", ServerAccept{}).meleePvpInfo;
    EXPECT_EQ(due.grade, 1);
    // The state itself does not raise the grade: it leaves the score below the threshold, and the
    // win has to carry it over.
    EXPECT_LT(due.score, due.nextGradeScore);
    // The step from 1 to 2 was prepared above, so the state is sent again only from grade 3 on.
    // The run is win to 2, prepare and win to 3, then 4, then 5. After that the state has no grade
    // left to prepare and is refused.
    for (int32_t grade = 2; grade <= 5; ++grade)
    {
        SCOPED_TRACE(grade);
        if (grade > 2)
        {
            EXPECT_EQ(Said(Set(R"({"meleeGradeDue": true})")),
                      "the next melee win raises the grade from " + std::to_string(grade - 1) + " to " +
                          std::to_string(grade));
        }
        win();
        const auto risen = Ask<ZevMeleePvpInfo>("RefreshMeleePVP", ServerAccept{});
        EXPECT_EQ(risen.grade, grade);
        EXPECT_TRUE(risen.isGradeUp);
    }
    const auto top = Set(R"({"meleeGradeDue": true})");
    EXPECT_EQ(top.code, 923) << "no grade above the highest";
    EXPECT_EQ(Ask<ZevMeleePvpInfo>("RefreshMeleePVP", ServerAccept{}).grade, 5) << "nothing changed";
}

TEST_F(DevStateHandlersTest, AnArenaAttackerOfTheStateIsALostDefenceInTheRecordsWithHisTeamToSee)
{
    Play("liubei");
    // The count is the number of records asked for. Both calls use the same request, so the
    // records differ only by what the state added.
    ZevPVPLadderReq twenty;
    twenty.count = 20;
    EXPECT_TRUE(Ask<ZevPVPFightRecordResp>("InitPVPFightRecord", twenty).records.IsNullOrEmpty());
    EXPECT_EQ(Said(Set(R"({"arenaAttacker": "LuBu"})")), "\"LuBu\" beat the arena defence");
    const auto records = Ask<ZevPVPFightRecordResp>("InitPVPFightRecord", twenty).records;
    ASSERT_EQ(records.Count(), 1u);
    const Ref<ZevFightRecord>& lost = records[0];
    // The record is told from the role's side: oppInfo is the sample attacker, and win tells
    // whether the role won.
    EXPECT_EQ(lost->oppInfo->playerName, "LuBu");
    EXPECT_FALSE(lost->win);
    EXPECT_FALSE(lost->myChanllenge) << "he challenged the player";
    EXPECT_FALSE(lost->revenged) << "not struck back yet";
    ZevRankPlayerDetailReq of;
    of.rankType = 1;
    // The id in the record has to lead to a stored player. His team is expected to be like the
    // role's own, two generals with Guan Yu first.
    of.playerId = lost->oppInfo->playerID;
    const auto detail = Ask<ZevRankPlayerDetailResp>("RankPlayerDetail", of);
    ASSERT_EQ(detail.wuJiangs.Count(), 2u) << "his team, for the strike back to meet";
    EXPECT_EQ(detail.wuJiangs[0]->wuJiangName, "wujiang_guanyu");
}

TEST_F(DevStateHandlersTest, AKingAttackerOfTheStateIsALostDefenceWithHisThreeFormationsToWinBack)
{
    Play("liubei");
    // Play gives two generals, one fewer than a king attacker needs. Zhao Yun is appended last,
    // which is why he is looked for in the third formation below.
    PlayerState three = *PlayerStore(*database).Load(*session.accountId, "zone1");
    three.generals.push_back({"wujiang_zhaoyun", 6, 1, 0, 1, 2000});
    ASSERT_TRUE(PlayerStore(*database).Save(*session.accountId, "zone1", three));
    ZevPVPLadderReq twenty;
    twenty.count = 20;
    EXPECT_TRUE(Ask<ZevPVPFightRecordResp>("InitWangZheFightRecord", twenty).records.IsNullOrEmpty());
    EXPECT_EQ(Said(Set(R"({"kingAttacker": "DongZhuo"})")), "\"DongZhuo\" beat the king defence");
    const auto records = Ask<ZevPVPFightRecordResp>("InitWangZheFightRecord", twenty).records;
    ASSERT_EQ(records.Count(), 1u);
    const Ref<ZevFightRecord>& lost = records[0];
    EXPECT_EQ(lost->oppInfo->playerName, "DongZhuo");
    // Joined with "or" so that any one flag being set fails the check: the role did not win, did
    // not start the fight and has not won it back.
    EXPECT_FALSE(lost->win || lost->myChanllenge || lost->revenged) << "his attack, not won back";
    ASSERT_TRUE(lost->wangzheInfo);
    ASSERT_EQ(lost->wangzheInfo->formations.Count(), 3u) << "his three formations to meet";
    EXPECT_EQ(lost->wangzheInfo->formations[2]->wuJiangs[0], "wujiang_zhaoyun");
}

TEST_F(DevStateHandlersTest, AKingAttackerWithoutThreeGeneralsIsRefused)
{
    Play("liubei");
    // Play's role has two generals. The value itself is well formed, so the code is 923, and the
    // empty record list at the end shows that no half-made attack was stored.
    const HandlerReply refused = Set(R"({"kingAttacker": "DongZhuo"})");
    EXPECT_EQ(refused.code, 923);
    EXPECT_NE(refused.text.find("fewer than three generals"), std::string::npos) << refused.text;
    ZevPVPLadderReq twenty;
    twenty.count = 20;
    EXPECT_TRUE(Ask<ZevPVPFightRecordResp>("InitWangZheFightRecord", twenty).records.IsNullOrEmpty());
}

TEST_F(DevStateHandlersTest, ASamplePlayerBearingTheCallersOrAnotherRolesNameIsRefused)
{
    Play("liubei");
    const int64_t caller = *session.accountId;
    // The role took its nickname from the account name in Play, so "liubei" is the caller's own
    // name.
    const HandlerReply own = Set(R"({"friend": "liubei"})");
    EXPECT_EQ(own.code, 923);
    EXPECT_NE(own.text.find("own name"), std::string::npos) << own.text;

    const int64_t other = LogIn("caocao-account");
    // The account and its role have different names here, and the sample player is refused for
    // bearing the role's name "CaoCao".
    ASSERT_TRUE(accounts->SetRole(other, "zone1", "CaoCao"));
    // LogIn made the other account current. Without switching back, the request would come from
    // CaoCao's own account and no longer test a clash with another player.
    session.accountId = caller;
    const HandlerReply taken = Set(R"({"convoy": "CaoCao"})");
    EXPECT_EQ(taken.code, 923);
    EXPECT_NE(taken.text.find("another player"), std::string::npos) << taken.text;
    EXPECT_TRUE(Ask<ZevInitFriendResp>("CheckFriends", ServerAccept{}).friends.IsNullOrEmpty());
}

TEST_F(DevStateHandlersTest, ASwornGeneralOfTheStateIsReportedSwornByHisDetailAndTheOthersAreNot)
{
    Play("liubei");
    // A detail without favour info counts as unsworn, so the lambda can be used on a general
    // whether or not the reply carries that part.
    const auto sworn = [this](const char* general)
    {
        ZevWuJiangReq req;
        req.wuJiangName = Text(general);
        const auto detail = Ask<ZevWuJiang>("WuJiangDetail", req);
        return detail.favorInfo && detail.favorInfo->isSworn;
    };
    EXPECT_FALSE(sworn("wujiang_guanyu")) << "the sample's generals are unsworn";
    // Liu Bei is not owned when the object arrives, and marking an unowned general is refused, as
    // the end of this test shows. The request can only succeed if "generals" is applied before
    // "sworn".
    EXPECT_EQ(Said(Set(R"({"generals": ["wujiang_liubei"], "sworn": ["wujiang_guanyu", "wujiang_liubei"]})")),
              "granted 1 generals: wujiang_liubei; marked 2 generals sworn: wujiang_guanyu, wujiang_liubei");
    EXPECT_TRUE(sworn("wujiang_guanyu"));
    EXPECT_TRUE(sworn("wujiang_liubei")) << "a general granted by the same state";
    EXPECT_FALSE(sworn("wujiang_zhangfei"));
    // The main data's details, which the general detail window reads first, say the same.
    ZevMainPBRespExt ext;
    // The details start with nothing but a name. The function has to find each general by that
    // name and fill in the favour, and as it gets an empty PlayerState, the mark has to come from
    // the database.
    for (const char* name : {"wujiang_guanyu", "wujiang_zhangfei"})
    {
        auto detail = MakeRef<ZevWuJiang>();
        detail->name = Text(name);
        ext.wuJiangDetails.Add(detail);
    }
    ASSERT_TRUE(AddSampleStateMainData(*database, *session.accountId, "zone1", PlayerState{}, ext));
    EXPECT_TRUE(ext.wuJiangDetails[0]->favorInfo && ext.wuJiangDetails[0]->favorInfo->isSworn);
    EXPECT_FALSE(ext.wuJiangDetails[1]->favorInfo && ext.wuJiangDetails[1]->favorInfo->isSworn);

    // One general is owned and the other is not. The whole request is refused and Zhang Fei stays
    // unmarked, so one bad name undoes the good one.
    const HandlerReply unowned = Set(R"({"sworn": ["wujiang_zhangfei", "wujiang_caocao"]})");
    EXPECT_EQ(unowned.code, 923);
    EXPECT_NE(unowned.text.find("no general wujiang_caocao"), std::string::npos) << unowned.text;
    EXPECT_FALSE(sworn("wujiang_zhangfei")) << "nothing marked";
}

TEST_F(DevStateHandlersTest, ACourtedGeneralOfTheStateShowsHisFavourBelowFullAndTheOthersReadFull)
{
    Play("liubei");
    // Hands back the favour info itself instead of a yes or no, because these tests compare its
    // degrees and gift counts.
    const auto favour = [this](const char* general)
    {
        ZevWuJiangReq req;
        req.wuJiangName = Text(general);
        return Ask<ZevWuJiang>("WuJiangDetail", req).favorInfo;
    };
    // A new courtship starts from nothing: degree 0 of 100 and 0 of 5 gifts. Zhang Fei, who is not
    // courted, is the opposite case with his degree at the maximum.
    EXPECT_EQ(Said(Set(R"({"courting": ["wujiang_guanyu"]})")), "courting 1 generals: wujiang_guanyu");
    const auto courted = favour("wujiang_guanyu");
    ASSERT_TRUE(courted);
    EXPECT_FALSE(courted->isSworn);
    EXPECT_EQ(courted->curDegree, 0);
    EXPECT_EQ(courted->maxDegree, 100);
    EXPECT_EQ(courted->curGiftCount, 0);
    EXPECT_EQ(courted->maxGiftCount, 5);
    const auto other = favour("wujiang_zhangfei");
    ASSERT_TRUE(other);
    EXPECT_EQ(other->curDegree, other->maxDegree) << "no courtship: the oath is offered";
    // The main data's details, which the general detail window reads first, say the same.
    ZevMainPBRespExt ext;
    auto detail = MakeRef<ZevWuJiang>();
    detail->name = Text("wujiang_guanyu");
    ext.wuJiangDetails.Add(detail);
    PlayerState state;
    state.generals = {{"wujiang_guanyu", 10, 2, 0, 1, 3000}};
    // Courtship is added by a function of its own, which also takes the time. The state passed in
    // has to list Guan Yu as a general, whereas the sworn marks were added with an empty one.
    ASSERT_TRUE(AddCourtshipMainData(*database, *session.accountId, "zone1", state, ext, now));
    ASSERT_TRUE(ext.wuJiangDetails[0]->favorInfo);
    EXPECT_EQ(ext.wuJiangDetails[0]->favorInfo->maxDegree, 100);
    EXPECT_EQ(ext.wuJiangDetails[0]->favorInfo->curDegree, 0);

    const HandlerReply unowned = Set(R"({"courting": ["wujiang_caocao"]})");
    EXPECT_EQ(unowned.code, 923);
    EXPECT_NE(unowned.text.find("no general wujiang_caocao"), std::string::npos) << unowned.text;
}

TEST_F(DevStateHandlersTest, ASwornLevelOfTheStateRaisesTheSwornGeneralsOnlyAndDuesThePrestige)
{
    Play("liubei");
    // Level 10 exists, so this is refused with 923 for want of a sworn general. Level 51 below
    // gets 908 although there is still no sworn general, so the value is judged before the role is
    // looked at.
    const HandlerReply none = Set(R"({"swornLevel": 10})");
    EXPECT_EQ(none.code, 923);
    EXPECT_NE(none.text.find("no sworn general"), std::string::npos) << none.text;
    EXPECT_EQ(Set(R"({"swornLevel": 51})").code, 908) << "no relation has a level 51";
    // Guan Yu is the only sworn general, so his level 10 is the whole sum, exactly the ten the
    // first prestige needs. At level 9 the prestige would not be due.
    EXPECT_EQ(Said(Set(R"({"sworn": ["wujiang_guanyu"], "swornLevel": 10})")),
              "marked 1 generals sworn: wujiang_guanyu; at relation level 10: wujiang_guanyu")
        << "marked sworn first, then raised";
    ZevWuJiangReq guanyu;
    guanyu.wuJiangName = Text("wujiang_guanyu");
    const auto opened = Ask<InitSwornResp>("enterHongYanJieYi", guanyu);
    ASSERT_TRUE(opened.success);
    EXPECT_EQ(opened.detail->favorInfo->swornInfo->curSwornLevel, 10);
    EXPECT_EQ(opened.detail->favorInfo->swornInfo->curSwornExp, 0);
    EXPECT_TRUE(opened.canLevelUpPrestige) << "the sworn levels add up to the next prestige's ten";
    // Takes the prestige through the game's own request, which shows that the state left levels
    // that really count and not just a flag in the reply.
    const auto raised = Ask<PrestigeLevelUpResp>("SureWeiWang", ServerAccept{});
    EXPECT_EQ(raised.status, 0);
    EXPECT_EQ(raised.prestigeInfo->prestige, 1);
}

TEST_F(DevStateHandlersTest, DescendantsOfTheStateStandAtTheirStagesUnderTheirMasterWithTheMarriedOnesSpouse)
{
    Play("liubei");
    // Asks for whoever is the current caller, so after the second Play below the same lambda
    // speaks for the other role.
    const auto children = [this] { return Ask<InitDescendant>("initChildInfo", ServerAccept{}); };
    ASSERT_TRUE(children().descendants.IsNullOrEmpty()) << "the sample grants no descendant";
    EXPECT_EQ(Said(Set(R"({"descendants": [0, 1, 2, 3, 4]})")), "granted 5 descendants at stages 0 1 2 3 4");
    const InitDescendant init = children();
    ASSERT_EQ(init.descendants.Count(), 5u);
    EXPECT_GE(init.maxChildPosCount, 5) << "the slots hold every descendant";
    // What each stage brings with it: a name from stage 1, a master from stage 2, a spouse at
    // stage 4. The stages were asked for as 0 to 4, so the rows match by index and the descendants
    // have to come back in that order.
    struct Expected
    {
        int32_t stage;
        bool named;
        const char* master;
    };
    const Expected expected[] = {
        {0, false, ""},
        {1, true, ""},
        {2, true, "wujiang_guanyu"},
        {3, true, "wujiang_guanyu"},
        {4, true, "wujiang_guanyu"},
    };
    for (std::size_t i = 0; i < std::size(expected); ++i)
    {
        SCOPED_TRACE(i);
        const Ref<Descendant>& d = init.descendants[i];
        ASSERT_TRUE(d && d->stageInfo);
        EXPECT_EQ(d->stageInfo->stage, expected[i].stage);
        EXPECT_EQ(!d->name.IsNullOrEmpty(), expected[i].named);
        EXPECT_EQ(d->master, Text(expected[i].master));
        EXPECT_EQ(d->partner != nullptr, expected[i].stage == 4) << "only the married one has a spouse";
    }
    const Ref<Partner>& spouse = init.descendants[4]->partner;
    // The spouse comes from another family: the owner's name is that of the sample in-laws and not
    // the role's.
    EXPECT_EQ(spouse->ownerName, Text(SampleInLaws));
    ASSERT_TRUE(spouse->stageInfo);
    EXPECT_EQ(spouse->stageInfo->stage, 4) << "the spouse's own row is married too";
    EXPECT_NE(spouse->sex, init.descendants[4]->sex);

    // The master's detail lists the three as his apprentices, which opens his master and apprentice window.
    ZevWuJiangReq req;
    req.wuJiangName = Text("wujiang_guanyu");
    const auto master = Ask<ZevWuJiang>("WuJiangDetail", req);
    ASSERT_TRUE(master.mentor);
    // The three are the descendants at stages 2, 3 and 4. Those at stages 0 and 1 have no master
    // yet.
    EXPECT_EQ(master.mentor->apprenticesIn.Count(), 3u);

    // A player without a general to be a master gains none of them.
    Play("caocao");
    PlayerState generalless;
    generalless.nickName = "caocao";
    // Overwrites the role that Play has just saved, since Play's role has two generals who could
    // be masters.
    EXPECT_TRUE(PlayerStore(*database).Save(*session.accountId, "zone1", generalless));
    // Stage 0 needs no master, but stage 2 does. The first descendant could have been granted
    // alone, so the empty list at the end shows that the refusal covers the whole array.
    const HandlerReply masterless = Set(R"({"descendants": [0, 2]})");
    EXPECT_EQ(masterless.code, 923);
    EXPECT_NE(masterless.text.find("no general to be a descendant's master"), std::string::npos) << masterless.text;
    EXPECT_TRUE(children().descendants.IsNullOrEmpty()) << "nothing granted";
}

TEST_F(DevStateHandlersTest, AMainGeneralAndABondOfTheStateAreInTheMainDataUntilEmptied)
{
    Play("liubei");
    struct Seen
    {
        bool shown;
        std::string general;
        std::vector<std::vector<std::string>> bonds;
    };
    using Bonds = std::vector<std::vector<std::string>>;
    // The ext is given a bond of its own before the call, so the result shows whether the state's
    // bond is put beside it or in its place. The sysInfo has to be made first, because the list of
    // bonds hangs on it.
    const auto mainData = [this]
    {
        ZevMainPBRespExt ext;
        ext.sysInfo = MakeRef<ZevSysInfo>();
        ext.sysInfo->destinyItems.Add(MakeDestiny({"wujiang_guanyu", "wujiang_zhangfei"}, 1));
        EXPECT_TRUE(AddSampleStateMainData(*database, *session.accountId, "zone1", PlayerState{}, ext));
        Seen seen{ext.showMainWuJiang, ext.showMainWuJiangName.str(), {}};
        for (const Ref<ZevDestiny>& bond : ext.sysInfo->destinyItems)
        {
            std::vector<std::string> members;
            for (const Text& name : bond->wuJiangs)
                members.push_back(name.str());
            seen.bonds.push_back(members);
        }
        return seen;
    };
    const std::vector<std::string> samples = {"wujiang_guanyu", "wujiang_zhangfei"};
    Seen seen = mainData();
    EXPECT_FALSE(seen.shown) << "the sample shows no preview";
    EXPECT_EQ(seen.bonds, Bonds{samples});

    EXPECT_EQ(Said(Set(R"({"mainGeneral": "wujiang_lvbu", "bond": ["wujiang_lvbu", "wujiang_diaochan"]})")),
              "the main city shows the preview of wujiang_lvbu; the rules list the bond wujiang_lvbu,wujiang_diaochan");
    seen = mainData();
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.general, "wujiang_lvbu");
    const std::vector<std::string> bond = {"wujiang_lvbu", "wujiang_diaochan"};
    EXPECT_EQ(seen.bonds, (Bonds{samples, bond})) << "beside the sample's own";

    // A role has one sample bond at a time. This one replaces the pair set before, so the list
    // stays at two entries: the bond put in by the lambda and the latest one set.
    EXPECT_EQ(Said(Set(R"({"bond": ["wujiang_zhaoyun", "wujiang_machao", "wujiang_huangzhong"]})")),
              "the rules list the bond wujiang_zhaoyun,wujiang_machao,wujiang_huangzhong");
    const std::vector<std::string> tigers = {"wujiang_zhaoyun", "wujiang_machao", "wujiang_huangzhong"};
    EXPECT_EQ(mainData().bonds, (Bonds{samples, tigers})) << "the last one set holds";

    // Reads only the preview's gain place. This ext has no sysInfo although a bond is still set,
    // and the call is expected to succeed all the same.
    const auto gainPlace = [this]
    {
        ZevMainPBRespExt ext;
        EXPECT_TRUE(AddSampleStateMainData(*database, *session.accountId, "zone1", PlayerState{}, ext));
        return ext.showMainWuJiangType;
    };
    EXPECT_EQ(gainPlace(), 0) << "the preview leads nowhere by default";
    EXPECT_EQ(Said(Set(R"({"mainGeneralType": 3})")), "the main city's general preview leads to gain place 3");
    EXPECT_EQ(gainPlace(), 3);
    EXPECT_EQ(Said(Set(R"({"mainGeneralType": 0})")), "the main city's general preview leads to gain place 0");
    EXPECT_EQ(gainPlace(), 0);

    // Here an empty string and an empty array are valid and clear what was set. For "legion" or
    // "generals" the same empty values are refused with 908.
    EXPECT_EQ(Said(Set(R"({"mainGeneral": "", "bond": []})")),
              "the main city shows no general's preview; the rules list no sample bond");
    seen = mainData();
    EXPECT_FALSE(seen.shown);
    EXPECT_EQ(seen.bonds, Bonds{samples});
}

TEST_F(DevStateHandlersTest, TheTrumpetsOfTheStatePayForChatLinesUntilTheyAreSpent)
{
    Play("liubei");
    ZevDoChatReq line;
    line.chatType = 1;
    line.time = Text("-1");
    line.content = Text("to all");
    // A line that cannot be paid for is an ordinary reply with success false, so the trumpet count
    // can be tested without expecting an error code.
    EXPECT_FALSE(Ask<ZevChatInfo>("doChat", line).success) << "the sample role holds no trumpet";
    EXPECT_EQ(Said(Set(R"({"trumpets": 2})")), "the player holds 2 small trumpets");
    // Each accepted line costs one trumpet, so two trumpets leave 1 and then 0, and the third line
    // fails.
    for (const int32_t left : {1, 0})
    {
        const ZevChatInfo said = Ask<ZevChatInfo>("doChat", line);
        EXPECT_TRUE(said.success);
        EXPECT_EQ(said.num_xiaolaba, left);
    }
    EXPECT_FALSE(Ask<ZevChatInfo>("doChat", line).success);
    EXPECT_EQ(Said(Set(R"({"trumpets": 3})")), "the player holds 3 small trumpets") << "a spent stack is made again";
    EXPECT_TRUE(Ask<ZevChatInfo>("doChat", line).success);
}

TEST_F(DevStateHandlersTest, ARedPacketOfTheStateIsOnTheSendersRowForAMemberToPick)
{
    Play("liubei");
    // The packet goes into the role's legion, so the legion has to be founded first, as the order
    // of the reply shows. Each share is 500 / 5 = 100 gold, the amount picked below.
    EXPECT_EQ(Said(Set(R"({"legion": "Shu", "legionPacket": 500})")),
              "founded the legion \"Shu\" as its chief; sent a red packet of 500 gold in 5 shares into the legion");
    const auto home = Init();
    ASSERT_TRUE(home.legionInfo && home.legionInfo->legionInfo);
    // The role is the only member, so it sends the packet and also picks a share of it.
    ASSERT_EQ(home.legionInfo->members.Count(), 1u);
    const Ref<ZevLegionMember>& chief = home.legionInfo->members[0];
    ASSERT_EQ(chief->packets.Count(), 1u);
    ZevLegionPacketReq pick;
    // A packet is addressed by three ids: the legion, the member who sent it and the packet on
    // that member's row. All of them are read from the legion's home reply.
    pick.armyId = home.legionInfo->legionInfo->id;
    pick.memberId = chief->playerId;
    pick.packetId = chief->packets[0]->id;
    const auto picked = Ask<ZevLegionPacketResp>("pickPacket", pick);
    EXPECT_EQ(picked.status, ZevLegionPacketStatus::Status_Success);
    EXPECT_EQ(picked.gold, 100);
    EXPECT_EQ(picked.allCount, 5);
}

TEST_F(DevStateHandlersTest, AStateThatDoesNotReadIsRefusedWithNothingChanged)
{
    Play("liubei");
    struct Case
    {
        const char* state;
        const char* why;
    };
    // Each row pairs an object with a fragment its refusal must contain. Many values lie just
    // outside a range, such as level 0 and 11 for 1 to 10, or a name of 33 bytes where 32 are
    // allowed; others have the wrong type, such as "3" for 3. An object without keys is refused
    // too.
    const Case cases[] = {
        {"", "a JSON object"},
        {"{\"legion\": ", "a JSON object"},
        {"[]", "a JSON object"},
        {"{}", "a JSON object"},
        {R"({"vip": 3})", "no key \"vip\""},
        {R"({"legion": "Peach Garden", "gold": 1})", "no key \"gold\""},
        {R"({"legion": ""})", "a legion's name of 1 to 64 bytes"},
        {R"({"legion": 7})", "a legion's name of 1 to 64 bytes"},
        {R"({"mail": ""})", "a mail's title of 1 to 64 bytes"},
        {R"({"mail": ["Welcome"]})", "a mail's title of 1 to 64 bytes"},
        {R"({"chatType": 7})", "a whole number from 0 to 6"},
        {R"({"chatType": "1"})", "a whole number from 0 to 6"},
        {R"({"legionLevel": 0})", "a level of 1 to 10"},
        {R"({"legionLevel": 11})", "a level of 1 to 10"},
        {R"({"legionLevel": "3"})", "a level of 1 to 10"},
        {R"({"legionLevel": 2.5})", "a level of 1 to 10"},
        {R"({"legionWarStep": "end"})", "takes \"register\", \"prepare\" or \"fight\""},
        {R"({"legionWarStep": 3})", "takes \"register\", \"prepare\" or \"fight\""},
        {R"({"generals": []})", "1 to 10 general names"},
        {R"({"generals": ["guanyu"]})", "1 to 10 general names"},
        {R"({"generals": "wujiang_guanyu"})", "1 to 10 general names"},
        {R"({"sworn": []})", "1 to 10 general names"},
        {R"({"sworn": "wujiang_guanyu"})", "1 to 10 general names"},
        {R"({"payType": 5})", "a whole number from 0 to 4"},
        {R"({"payType": -1})", "a whole number from 0 to 4"},
        {R"({"specialDrop": ""})", "an item's name of 1 to 64 bytes"},
        {R"({"specialDrop": ["item_cailiao_1"]})", "an item's name of 1 to 64 bytes"},
        {R"({"stageDrop": ""})", "an item's name of 1 to 64 bytes"},
        {R"({"friend": ""})", "a sample player's name of 1 to 32 bytes"},
        {R"({"friend": 7})", "a sample player's name of 1 to 32 bytes"},
        {R"({"friendApply": ""})", "a sample player's name of 1 to 32 bytes"},
        {R"({"chatLine": 3})", "a sample player's name of 1 to 32 bytes"},
        {R"({"horse": "guanyu"})", "a general's name"},
        {R"({"carnival": true})", "distinct activity types of the sample's catalogue"},
        {R"({"carnival": [1, 1]})", "distinct activity types of the sample's catalogue"},
        {R"({"carnival": [5]})", "distinct activity types of the sample's catalogue"},
        {R"({"carnival": ["1"]})", "distinct activity types of the sample's catalogue"},
        {R"({"levelUpIn": 0})", "the experience short of the next level, 1 to 99"},
        {R"({"levelUpIn": 100})", "the experience short of the next level, 1 to 99"},
        {R"({"levelUpIn": "5"})", "the experience short of the next level, 1 to 99"},
        {R"({"convoy": ["CaoCao"]})", "a sample player's name of 1 to 32 bytes"},
        {R"({"convoy": "123456789012345678901234567890123"})", "a sample player's name of 1 to 32 bytes"},
        {R"({"descendants": []})", "1 to 5 stages of 0 to 4"},
        {R"({"descendants": [5]})", "1 to 5 stages of 0 to 4"},
        {R"({"descendants": [-1]})", "1 to 5 stages of 0 to 4"},
        {R"({"descendants": ["1"]})", "1 to 5 stages of 0 to 4"},
        {R"({"descendants": 2})", "1 to 5 stages of 0 to 4"},
        {R"({"descendants": [0, 0, 0, 0, 0, 0]})", "1 to 5 stages of 0 to 4"},
        {R"({"mainGeneral": "lvbu"})", "a general's name \"wujiang_...\""},
        {R"({"mainGeneral": ["wujiang_lvbu"]})", "a general's name \"wujiang_...\""},
        {R"({"mainGeneralType": 11})", "a gain place 0 to 10"},
        {R"({"mainGeneralType": "3"})", "a gain place 0 to 10"},
        {R"({"bond": ["wujiang_lvbu"]})", "2 to 5 general names"},
        {R"({"bond": ["wujiang_lvbu", "diaochan"]})", "2 to 5 general names"},
        {R"({"bond": "wujiang_lvbu"})", "2 to 5 general names"},
        {R"({"arenaFightsSpent": 0})", "the day's arena fights spent from 1 to 5"},
        {R"({"arenaFightsSpent": 6})", "the day's arena fights spent from 1 to 5"},
        {R"({"arenaFightsSpent": "5"})", "the day's arena fights spent from 1 to 5"},
        {R"({"alwaysAttackRun": false})", "\"alwaysAttackRun\" takes true"},
        {R"({"meleeGradeDue": false})", "\"meleeGradeDue\" takes true"},
        {R"({"meleeGradeDue": 1})", "\"meleeGradeDue\" takes true"},
        {R"({"goalWeekEnded": 7})", "\"goalWeekEnded\" takes true"},
        {R"({"arenaAttacker": ""})", "a sample player's name of 1 to 32 bytes"},
        {R"({"arenaAttacker": 3})", "a sample player's name of 1 to 32 bytes"},
        {R"({"kingAttacker": ""})", "a sample player's name of 1 to 32 bytes"},
        {R"({"trumpets": 0})", "a whole number from 1 to 99"},
        {R"({"trumpets": 100})", "a whole number from 1 to 99"},
        {R"({"trumpets": "5"})", "a whole number from 1 to 99"},
        {R"({"legionMember": ""})", "a sample player's name of 1 to 32 bytes"},
        {R"({"otherLegion": ""})", "a sample player's name of 1 to 32 bytes"},
        {R"({"legionPacket": 0})", "a whole number from 1 to 10000"},
        {R"({"legionPacket": 10001})", "a whole number from 1 to 10000"},
        {R"({"createRoleGiftDue": false})", "\"createRoleGiftDue\" takes true"},
        {R"({"createRoleGiftDue": 1})", "\"createRoleGiftDue\" takes true"},
        {R"({"tomorrowGiftDue": false})", "\"tomorrowGiftDue\" takes true"},
        {R"({"conquestEarned": 0})", "\"conquestEarned\" takes a whole number of states from 1 to 13"},
    };
    // All rows run against the same role, so anything a refused object had changed would still be
    // there at the end.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.state);
        const HandlerReply refused = Set(c.state);
        EXPECT_EQ(refused.code, 908);
        EXPECT_NE(refused.text.find(c.why), std::string::npos) << refused.text;
    }
    // One byte over the limit of 64, built here because the length is easier to see than in a
    // literal.
    const std::string tooLong = R"({"legion": ")" + std::string(65, 'x') + R"("})";
    EXPECT_EQ(Set(tooLong).code, 908);
    // One row joins a good "legion" with the unknown key "gold". Had the legion been founded
    // before the bad key was noticed, the role would be a member here.
    EXPECT_FALSE(Init().isLegion);
}
} // namespace
} // namespace zev::devserver
