/*
 * Sends role-creation requests through the handler table as serialised messages and checks the
 * replies as well as what the accounts, the player store and the session hold afterwards. The zone
 * and main-data handlers are registered too, because the tests change zones and read a role back
 * through the main sync. The fixture's newRole, starters and now are set before a name is sent,
 * since naming the role is what uses them. The second account serves to hold names the first one
 * then asks for.
 */
#include "devserver/boot/role_handlers.h"
#include "devserver/boot/zone_handlers.h"
#include "devserver/city/inventory_handlers.h"
#include "devserver/compose/main_data_handlers.h"
#include "devserver/generals/wise_skill_handlers.h"
#include "devserver/nationwar/escort_handlers.h"
#include "devserver/server/command_line.h"
#include "devserver/server/dev_server.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/handler_testing.h"
#include "devserver/server/session_table.h"
#include "devserver/shop/quick_buy_handlers.h"
#include "devserver/store/account_store.h"
#include "devserver/store/database.h"
#include "devserver/store/player_store.h"
#include "protocol/codec.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/shop.h"
#include "protocol/messages/zone.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace zev::devserver
{
namespace
{
/// Two accounts on a server of two zones; the first has entered zone "1".
class RoleHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        Open(nullptr, {ZoneRecord{1, "1", "Luoyang", 1}, ZoneRecord{2, "2", "Xuchang", 2}});
        const int64_t first = LogIn("caocao");
        other = LogIn("liubei");
        ASSERT_TRUE(first && other);
        // Set after both logins, so the requests that follow are made as the first account,
        // whichever logged in last.
        session.accountId = first;
        RegisterZoneHandlers(table);
        RegisterRoleHandlers(table);
        RegisterMainDataHandlers(table);
        ZevLoginZoneRequest zone;
        zone.zone = Text("1");
        // Entering through the real handler fills session.zone; without it confirmNickName would
        // answer ZONE_NOT_EXIST.
        ASSERT_FALSE(Send("doChooseZone", zone).IsError());
    }

    // Takes the request by its wire name, so a test also covers the registration and the parsing
    // of the message.
    template <class T> HandlerReply Send(const char* name, const T& message)
    {
        return Answer(name, Serialize(message));
    }

    HandlerReply Name(const char* nickName)
    {
        ZevSetNicknameRequest request;
        request.nickname = Text(nickName);
        return Send("confirmNickName", request);
    }

    // Returns "?" for a zone the account does not list, so an expected "" proves that the zone is
    // there and has no role.
    std::string RoleIn(int64_t account, const std::string& zone)
    {
        auto zones = accounts->ZonesFor(account);
        EXPECT_TRUE(zones);
        for (const AccountZone& z : *zones)
            if (z.zone.name == zone)
                return z.nickName;
        return "?";
    }

    int64_t other = 0;
};

TEST_F(RoleHandlersTest, AnAcceptedNameBecomesTheRoleOfTheEnteredZoneAndTheMainSyncShowsIt)
{
    ZevEnterCreateRoleReq enter;
    enter.zone = Text("1");
    enter.channel = Text("os");
    EXPECT_FALSE(Send("EnterCreateRole", enter).IsError());

    const HandlerReply answer = Name("Mengde");
    ASSERT_FALSE(answer.IsError()) << answer.text;
    ZevSetNicknameResponse reply;
    ASSERT_TRUE(ParseInto(reply, answer.message));
    EXPECT_FALSE(reply.nicknameUsed);
    // Only an accepted name fills regTime; for a taken one it stays empty.
    EXPECT_FALSE(reply.regTime.IsNullOrEmpty());
    EXPECT_EQ(RoleIn(*session.accountId, "1"), "Mengde");
    // The same account in zone "2" is untouched, since a role belongs to one zone.
    EXPECT_EQ(RoleIn(*session.accountId, "2"), "");

    const HandlerReply main = Send("syncMainInfo", ZevMainPBReq{});
    ASSERT_FALSE(main.IsError()) << main.text;
    ZevMainPBRespExt data;
    ASSERT_TRUE(ParseInto(data, main.message));
    ASSERT_TRUE(data.resp && data.resp->playerInfo);
    EXPECT_EQ(data.resp->playerInfo->nickName.str(), "Mengde");

    // A second name for the same zone is refused; the role keeps its name.
    EXPECT_TRUE(Name("Another").IsError());
    EXPECT_EQ(RoleIn(*session.accountId, "1"), "Mengde");
}

TEST_F(RoleHandlersTest, ANamedRolesFirstMainDataHoldsItsStrategistsFragmentsBeforeAnyStrategistRequest)
{
    ASSERT_FALSE(Name("Mengde").IsError());
    // Reads the count from a new main sync on each call, so it shows what a client would receive
    // at that moment. An item that is not listed counts as 0.
    const auto held = [&](const char* itemId)
    {
        const HandlerReply main = Send("syncMainInfo", ZevMainPBReq{});
        EXPECT_FALSE(main.IsError()) << main.text;
        ZevMainPBRespExt data;
        EXPECT_TRUE(ParseInto(data, main.message));
        for (const auto& item : data.packageItems)
            if (item && item->itemId.str() == itemId)
                return item->count;
        return 0;
    };
    // No strategist request has been sent, so these fragments can only come from the seeding
    // inside confirmNickName.
    EXPECT_EQ(held("wiseskillChip_junshi_huogong"), 13);
    EXPECT_EQ(held("wiseskill_exp1"), 4);
    // Seeded once: the strategists' own first request gives the role nothing more.
    ASSERT_TRUE(SeedWiseSkills(*database, *session.accountId, "1"));
    EXPECT_EQ(held("wiseskillChip_junshi_huogong"), 13);
}

TEST_F(RoleHandlersTest, TheMainDataIsOfTheEnteredZoneWithItsRoleAndRegistrationTime)
{
    const auto nameRole = [&](const char* nickName)
    {
        ZevSetNicknameResponse reply;
        EXPECT_TRUE(ParseInto(reply, Name(nickName).message));
        return reply.regTime.str();
    };
    // Enters a zone and returns whether the server asks for a name there, which is true as long as
    // the account has no role in it.
    const auto enter = [&](const char* zoneName)
    {
        ZevLoginZoneRequest zone;
        zone.zone = Text(zoneName);
        ZevLoginZoneResponse reply;
        EXPECT_TRUE(ParseInto(reply, Send("doChooseZone", zone).message));
        return reply.needNickName;
    };
    const auto sync = [&]
    {
        ZevMainPBRespExt data;
        EXPECT_TRUE(ParseInto(data, Send("syncMainInfo", ZevMainPBReq{}).message));
        return data;
    };
    // The extra 500 milliseconds show that the registration time is cut to whole seconds.
    now = 1'700'000'000'500;
    const std::string registered = nameRole("Mengde");
    EXPECT_EQ(registered, "1700000000"); // the request's time, in seconds
    // Stored directly at level 20, so the player of zone "1" can be told from a fresh one at level
    // 1.
    PlayerState grown;
    grown.level = 20;
    ASSERT_TRUE(PlayerStore(*database).Save(*session.accountId, "1", grown));

    const ZevMainPBRespExt first = sync();
    EXPECT_EQ(first.resp->playerInfo->nickName.str(), "Mengde");
    EXPECT_EQ(first.resp->playerInfo->Level, 20);
    EXPECT_EQ(first.regTime.str(), registered);

    // Another zone: no role yet, so no registration time, and a player of its own.
    EXPECT_TRUE(enter("2"));
    const ZevMainPBRespExt second = sync();
    // Without a role the main data shows the account's login name in place of a nickname.
    EXPECT_EQ(second.resp->playerInfo->nickName.str(), "caocao");
    EXPECT_EQ(second.resp->playerInfo->Level, 1);
    EXPECT_TRUE(second.regTime.IsNullOrEmpty());

    // Back in the first zone, the role is known: no naming, and its data again.
    EXPECT_FALSE(enter("1"));
    const ZevMainPBRespExt again = sync();
    EXPECT_EQ(again.resp->playerInfo->nickName.str(), "Mengde");
    // The level and the registration time come back unchanged, so the visit to zone "2" wrote
    // nothing over the first zone's player.
    EXPECT_EQ(again.resp->playerInfo->Level, 20);
    EXPECT_EQ(again.regTime.str(), registered);
}

TEST_F(RoleHandlersTest, ARoleMadeOnAServerThatStartsRolesDevelopedIsStoredAtThatLevelAndStage)
{
    starters = {GeneralRecord{"wujiang_guanyu", 3, 2, 0, 1, 900}};
    // Together with the stages below this makes the start differ from a fresh player, so
    // GiveNewRoleStart does not return early.
    newRole.level = 40;
    newRole.stagesPassed = 5;
    const auto sync = [&]
    {
        ZevMainPBRespExt data;
        EXPECT_TRUE(ParseInto(data, Send("syncMainInfo", ZevMainPBReq{}).message));
        return data;
    };
    // A name another account holds creates no role, and so no start.
    ASSERT_TRUE(accounts->SetRole(other, "1", "Xuande"));
    ZevSetNicknameResponse reply;
    ASSERT_TRUE(ParseInto(reply, Name("Xuande").message));
    ASSERT_TRUE(reply.nicknameUsed);
    // The taken name returned before the start was given, so no player was saved. Had one been, it
    // would be known and the accepted name below would not add the starters.
    EXPECT_FALSE(PlayerStore(*database).Load(*session.accountId, "1")->known);

    ASSERT_FALSE(Name("Mengde").IsError());
    const ZevMainPBRespExt data = sync();
    ASSERT_TRUE(data.resp && data.resp->playerInfo);
    EXPECT_EQ(data.resp->playerInfo->Level, 40);
    EXPECT_EQ(data.resp->playerInfo->nickName.str(), "Mengde");
    ASSERT_EQ(data.wuJiangs.Count(), 1u); // the starters stay his
    EXPECT_EQ(data.wuJiangs[0]->name.str(), "wujiang_guanyu");
    // Five stages passed: chapter 1's sixth is the current one, the level id the client's unlocks read.
    EXPECT_EQ(data.currentDaGuanID, 1);
    EXPECT_EQ(data.currentXiaoGuanID, 6);

    // The start is the role's: the account's player in another zone is fresh.
    ZevLoginZoneRequest zone;
    zone.zone = Text("2");
    ASSERT_FALSE(Send("doChooseZone", zone).IsError());
    // The main sync now reads the player of zone "2", which no naming has touched, so it is at
    // level 1 and not 40.
    EXPECT_EQ(sync().resp->playerInfo->Level, 1);
}

TEST_F(RoleHandlersTest, TheSampleWorldsNewRoleStartsWithThePurseItsPaidStepsTake)
{
    // The start is taken from the sample game's own options, not from numbers in the test, so a
    // change to the sample that leaves the purse too small fails here.
    DevServerOptions sample;
    UseSampleGame(sample);
    starters = sample.features.Of<PlayerStart>().starterGenerals;
    newRole = sample.features.Of<PlayerStart>().newRole;
    now = 1'767'225'600'000; // 2026-01-01, a fixed day
    // The fixture registers only the zone, role and main-data handlers; the purchase below needs
    // its own.
    RegisterQuickBuyHandlers(table);
    ASSERT_FALSE(Name("Mengde").IsError());
    // Loaded before anything is spent, as the amount the gold is compared with after the purchase.
    const auto start = PlayerStore(*database).Load(*session.accountId, "1");
    ASSERT_TRUE(start);
    EXPECT_GE(start->silver, escort::SearchMoney); // the escort search
    // A paid step through its own handler: stamina bought with gold.
    BuyPowerResp bought;
    ASSERT_TRUE(ParseInto(bought, Send("BuyPower", BuyReq{}).message));
    ASSERT_TRUE(bought.resp);
    EXPECT_TRUE(bought.resp->success);
    // Only a drop in gold is required, so the test does not depend on the price.
    EXPECT_LT(PlayerStore(*database).Load(*session.accountId, "1")->gold, start->gold);
    // And one that takes an item: a power potion, of the five every stock starts with and the purse's five.
    RegisterInventoryHandlers(table);
    ZevPackageUseItem potion;
    potion.itemId = Text("item_tili_1");
    potion.useCount = 1;
    ZevPackageResp used;
    ASSERT_TRUE(ParseInto(used, Send("useItem", potion).message));
    ASSERT_TRUE(used.success);
    ASSERT_EQ(used.items.Count(), 1u);
    // Five from the stock and five from the purse make 10, and using one leaves 9.
    EXPECT_EQ(used.items[0]->count, 9);
    // The horse refine's stones and the purse's horse beside the stock's plain ones.
    const auto held = [&](const char* sql)
    {
        auto rows = database->Query(sql, {*session.accountId});
        EXPECT_TRUE(rows);
        return rows && !rows->empty() ? SqlInt((*rows)[0][0]) : int64_t{-1};
    };
    EXPECT_EQ(held("SELECT count FROM player_items WHERE account_id = ? AND zone = '1' AND item_id = "
                   "'item_horseconcise'"),
              5);
    EXPECT_EQ(held("SELECT star FROM player_horses WHERE account_id = ? AND zone = '1' AND horse_name = "
                   "'horse_dilu'"),
              4);
}

// Tests each limit from both sides: levels 1 and 100 pass while 0 and 101 fail, and stages 0 and
// 30 pass while -1 and 31 fail.
TEST_F(RoleHandlersTest, ANewRoleStartOutOfRangeIsNamed)
{
    struct Case
    {
        int32_t level;
        int32_t stages;
        const char* named; // empty: in range
    };
    for (const Case& c : {Case{1, 0, ""}, Case{100, 30, ""}, Case{0, 0, "level"}, Case{101, 0, "level"},
                          Case{1, -1, "stages"}, Case{1, 31, "stages"}})
    {
        // Only the level and the stages are given; the other fields keep their defaults and play
        // no part in the expected result.
        const NewRoleStart start{c.level, c.stages};
        const auto checked = start.Check();
        SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.stages));
        // *c.named == 0 is true for the empty string, so the check must succeed exactly when no
        // field is named.
        EXPECT_EQ(static_cast<bool>(checked), *c.named == 0);
        if (!checked)
        {
            // The message must contain the word for the field at fault, so whoever set the option
            // can tell which one to change.
            EXPECT_NE(checked.error().message.find(c.named), std::string::npos) << checked.error().message;
        }
    }
}

TEST_F(RoleHandlersTest, ANameAnotherAccountHoldsInTheZoneIsUsedButFreeInAnother)
{
    // The other account holds a different name in each zone, so the test can ask for one that is
    // taken here and one that is taken only elsewhere.
    ASSERT_TRUE(accounts->SetRole(other, "1", "Xuande"));
    ASSERT_TRUE(accounts->SetRole(other, "2", "Mengde"));
    const HandlerReply used = Name("Xuande");
    ASSERT_FALSE(used.IsError());
    ZevSetNicknameResponse reply;
    ASSERT_TRUE(ParseInto(reply, used.message));
    EXPECT_TRUE(reply.nicknameUsed);
    // The refused name must leave the role empty, otherwise the next attempt would fail as a
    // second naming.
    EXPECT_EQ(RoleIn(*session.accountId, "1"), "");

    const HandlerReply free = Name("Mengde"); // held in zone 2 only
    // The same reply object is parsed into again, so nicknameUsed has to go from true back to
    // false.
    ASSERT_TRUE(ParseInto(reply, free.message));
    EXPECT_FALSE(reply.nicknameUsed);
    EXPECT_EQ(RoleIn(*session.accountId, "1"), "Mengde");
}

// The long name is 64 digits and an x, 65 bytes, one past the limit. Some literals are split
// because a hex escape takes every hex digit that follows: unsplit, the letters "de" after \xaf
// would be read as part of the escape.
TEST_F(RoleHandlersTest, RequestsOutsideTheEnteredZoneOrWithUnkeepableNamesAreRefused)
{
    // Past the length and the control characters: ill-formed UTF-8 (a stray byte, a cut sequence, an overlong
    // form, a surrogate), and hidden characters (a right-to-left override, a zero-width space).
    for (const char* name :
         {"", "a\nb", "0123456789012345678901234567890123456789012345678901234567890123x", "Meng\xff", "Meng\xe6\x9b",
          "\xc0\xaf"
          "de",
          "\xed\xa0\x80", "Meng\xe2\x80\xae" "ed", "Meng\xe2\x80\x8b" "de"})
    {
        // Names the string in a failure message, since all cases share one expectation.
        SCOPED_TRACE(name);
        EXPECT_TRUE(Name(name).IsError());
    }
    ZevEnterCreateRoleReq enter;
    enter.zone = Text("2");
    // Zone "2" exists, but the session is in "1", so this is refused with 904, the code of
    // ZONE_NOT_EXIST.
    EXPECT_EQ(Send("EnterCreateRole", enter).code, 904);
    // Clearing the zone puts the session in the state before doChooseZone, where even a good name
    // is refused.
    session.zone.clear();
    EXPECT_EQ(Name("Mengde").code, 904);
    // Checked after all the refusals and before the accepted name, so it shows that none of them
    // stored a role.
    EXPECT_EQ(RoleIn(*session.accountId, "1"), "");
    session.zone = "1";
    // Three characters of three bytes each, 9 bytes in all, whose high bytes must not be taken for
    // control characters.
    EXPECT_FALSE(Name("\xe6\x9b\xb9\xe5\xad\x9f\xe5\xbe\xb7").IsError()); // well-formed UTF-8 is kept
    EXPECT_EQ(RoleIn(*session.accountId, "1"), "\xe6\x9b\xb9\xe5\xad\x9f\xe5\xbe\xb7");
}

TEST_F(RoleHandlersTest, TheFirstGeneralIsOneOfTheOfferedThree)
{
    const HandlerReply listed = Send("getPlayerFirstWujiangList", ServerAccept{});
    ASSERT_FALSE(listed.IsError());
    FirstWuJiangList list;
    ASSERT_TRUE(ParseInto(list, listed.message));
    ASSERT_EQ(list.wujiangs.Count(), 3u);
    // The third entry is the one general with a weapon in each hand, so his second weapon name
    // must be filled.
    EXPECT_EQ(list.wujiangs[2]->weaponHandType, 2);
    EXPECT_FALSE(list.wujiangs[2]->assistWeaponName.IsNullOrEmpty());

    ServerAccept2 choice;
    choice.accStr1 = Text("wj_nobody");
    choice.accStr2 = Text("");
    ServerAccept answer;
    ASSERT_TRUE(ParseInto(answer, Send("confirmFirstWujiang", choice).message));
    // A general who is not offered gets a normal reply holding "0", which is why the message is
    // parsed and not tested for an error.
    EXPECT_EQ(answer.accStr.str(), "0");
    // The choice is copied from the list the server sent, so the test fails if the list and the
    // confirmation stop agreeing on names.
    choice.accStr1 = list.wujiangs[1]->name;
    ASSERT_TRUE(ParseInto(answer, Send("confirmFirstWujiang", choice).message));
    EXPECT_EQ(answer.accStr.str(), "1");
    EXPECT_EQ(session.firstWujiang, list.wujiangs[1]->name.str());
}
} // namespace
} // namespace zev::devserver
