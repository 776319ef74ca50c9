/*
 * Drives the legion handlers through their requests and checks both the reply and what is stored
 * afterwards. The fixture saves two players, has the chief create the legion by request and adds
 * the second member through LegionStore. Each request is answered for whoever logged in last, so
 * the order of LogIn and Play calls decides who is acting. Duel, Pick and Donate wrap one request
 * each, while Stored reads the player back from the database. The tests cover the daily duel
 * limit, the splitting of a red packet, daily donations with levelling, and queued statuses.
 */
#include "devserver/legion/legion_handlers.h"
#include "devserver/legion/legion_member_handlers.h"
#include "devserver/legion/legion_store.h"
#include "devserver/server/handler_testing.h"
#include "devserver/store/account_store.h"
#include "protocol/messages/legion.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "testing/scoped_temp_dir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace zev::devserver
{
namespace
{
// A two-member legion: the chief "liubei" founds it and "zhangfei" joins; the session is the chief's.
class LegionMemberHandlersTest : public HandlerFixture
{
protected:
    // The level file is written before the handlers are registered on its directory; the temporary
    // stream closes at the end of its statement, so the text is on disk by then. The chief plays
    // last, which leaves the session his for CreateLegion and for the tests.
    void SetUp() override
    {
        Open();
        std::ofstream(dir.path() / "level_pvp.json") << R"({"firstLevelInfo":{"mode":2,"randomSeed":7}})";
        RegisterLegionHandlers(table, statuses);
        RegisterLegionMemberHandlers(table, dir.path(), statuses);
        fei = Play("zhangfei", 0, 0);
        chief = Play("liubei", 500, 100'000);
        ZevCreateLegionReq create;
        create.name = Text("Peach");
        create.flag = Text("ui_skill_sunjian0");
        const auto made = Ask<ZevCreateLegionResp>("CreateLegion", create);
        ASSERT_EQ(made.status, 0);
        legion = made.legionId;
        // Membership is written straight to the store, so the session stays the chief's and no
        // application has to be made and accepted.
        ASSERT_TRUE(LegionStore(*database, "zone1").AddMember(legion, fei, "Soldier"));
    }

    // Logs the account in, which moves the session to it, then overwrites its stored state in
    // zone1. Calling it for a player who has already earned or spent something resets his gold and
    // silver; use LogIn alone to switch back to him.
    int64_t Play(const char* account, int32_t gold, int64_t silver)
    {
        const int64_t id = LogIn(account);
        PlayerState state;
        state.nickName = account;
        state.level = 20;
        state.gold = gold;
        state.silver = silver;
        EXPECT_TRUE(PlayerStore(*database).Save(id, "zone1", state));
        return id;
    }

    // Reads from the database, not from a reply, so a test can tell a saved change from one that
    // was only reported. The player must have a saved state, since the result is dereferenced
    // unchecked.
    PlayerState Stored(int64_t id) { return *PlayerStore(*database).Load(id, "zone1"); }

    ZevLegionBattleResp Duel(int64_t opponent)
    {
        ZevLegionBattleReq request;
        request.oppId = Text(PlayerIdOf(opponent));
        return Ask<ZevLegionBattleResp>("LegionBattle", request);
    }

    // An army of 0 stands for the fixture's own legion; a test passes another id to ask about a
    // legion the player isn't in. Donate follows the same rule.
    ZevLegionPacketResp Pick(int64_t owner, int32_t packet, int32_t army = 0)
    {
        ZevLegionPacketReq request;
        request.armyId = army ? army : legion;
        request.memberId = Text(PlayerIdOf(owner));
        request.packetId = packet;
        return Ask<ZevLegionPacketResp>("pickPacket", request);
    }

    ZevDonateResp Donate(int32_t type, int32_t army = 0)
    {
        ZevDonateReq request;
        request.donateType = type;
        request.armyId = army ? army : legion;
        return Ask<ZevDonateResp>("donate", request);
    }

    ScopedTempDir dir{"legion-member"};
    // The handlers registered in SetUp share this object, so a status queued here by a test
    // reaches them.
    std::shared_ptr<LegionStatuses> statuses = std::make_shared<LegionStatuses>();
    int64_t chief = 0, fei = 0;
    int32_t legion = 0;
};
} // namespace

TEST_F(LegionMemberHandlersTest, DuelsCountUpToTheDailyLimitOnThePvpLevel)
{
    for (int32_t fought = 1; fought <= LegionRules::MaxBattleCount; ++fought)
    {
        const auto duel = Duel(fei);
        ASSERT_EQ(duel.status, 0) << fought;
        ASSERT_TRUE(duel.levelInfo && duel.selfInfo && duel.playerInfo);
        // The seed 7 comes from the level_pvp.json that SetUp wrote, which shows that the file was
        // read from the given directory.
        EXPECT_EQ(duel.levelInfo->randomSeed, 7);
        EXPECT_EQ(duel.selfInfo->todayBattleCount, fought);
    }
    // One duel past the limit: the loop has used up all MaxBattleCount of them, so this one gets a
    // status and no level to play.
    const auto spent = Duel(fei);
    EXPECT_EQ(spent.status, ZevLegionBattleStatus::status_NoCount);
    EXPECT_EQ(spent.levelInfo, nullptr);
    // The count is stored: the legion's home shows it.
    const auto home = Ask<ZevInitLegionResp>("InitLegion", ServerAccept{});
    ASSERT_TRUE(home.legionInfo && home.legionInfo->selfInfo);
    EXPECT_EQ(home.legionInfo->selfInfo->todayBattleCount, LegionRules::MaxBattleCount);
}

TEST_F(LegionMemberHandlersTest, ADuelNeedsAnotherMemberOfTheOwnLegion)
{
    const int64_t stranger = Play("lvbu", 0, 0);
    // Play moved the session to "lvbu"; the chief has to be back for the first two refusals, a
    // player outside the legion and the chief himself.
    LogIn("liubei");
    for (const int64_t opponent : {stranger, chief})
        EXPECT_EQ(Duel(opponent).status, ZevLegionBattleStatus::status_NotInArmy) << opponent;
    // The other direction: the opponent is a legion member, but the one who asks belongs to no
    // legion.
    LogIn("lvbu");
    EXPECT_EQ(Duel(chief).status, ZevLegionBattleStatus::status_NotInArmy);
}

TEST_F(LegionMemberHandlersTest, APacketIsSharedEvenlyAndTheLastShareTakesTheRest)
{
    // 100 gold in 3 shares: 100 / 3 gives 33 for the first and the second pick, and the last takes
    // 100 - 33 - 33 = 34.
    const auto packet = GiveLegionPacket(*database, chief, 100, 3);
    ASSERT_TRUE(packet);
    // The member sees the chief's packet on the chief's row.
    LogIn("zhangfei");
    const auto home = Ask<ZevInitLegionResp>("InitLegion", ServerAccept{});
    ASSERT_TRUE(home.legionInfo);
    // The chief is expected in row 0 because he joined first; LegionStore::Members lists members
    // in the order they joined.
    ASSERT_EQ(home.legionInfo->members[0]->packets.Count(), 1u);
    EXPECT_EQ(home.legionInfo->members[0]->packets[0]->id, *packet);

    const auto first = Pick(chief, *packet);
    ASSERT_EQ(first.status, 0);
    EXPECT_EQ(first.gold, 33);
    EXPECT_EQ(first.pickedCount, 1);
    EXPECT_EQ(first.allCount, 3);
    EXPECT_EQ(first.totalGold, 100);
    ASSERT_EQ(first.logs.Count(), 1u);
    EXPECT_EQ(first.logs[0]->nickName, "zhangfei");
    ASSERT_TRUE(first.playerInfo && first.member);
    EXPECT_EQ(first.playerInfo->gold, 33);
    EXPECT_EQ(Stored(fei).gold, 33);
    EXPECT_EQ(first.member->packets.Count(), 0u); // picked: no longer his to open
    EXPECT_EQ(Pick(chief, *packet).status, ZevLegionPacketStatus::Status_GotBefore);

    // The packet's sender may take a share as well; his is the second.
    LogIn("liubei");
    EXPECT_EQ(Pick(chief, *packet).gold, 33);
    Play("guanyu", 0, 0);
    ASSERT_TRUE(LegionStore(*database, "zone1").AddMember(legion, Play("guanyu", 0, 0), "Soldier"));
    const auto last = Pick(chief, *packet);
    ASSERT_EQ(last.status, 0);
    EXPECT_EQ(last.gold, 34);
    EXPECT_EQ(last.logs.Count(), 3u);
    Play("zhaoyun", 0, 0);
    ASSERT_TRUE(LegionStore(*database, "zone1").AddMember(legion, Play("zhaoyun", 0, 0), "Soldier"));
    // All three shares are gone, so a fourth member who never picked gets the empty status, not
    // Status_GotBefore. The reply still carries the member's row.
    const auto empty = Pick(chief, *packet);
    EXPECT_EQ(empty.status, ZevLegionPacketStatus::Status_PacketIsEmpty);
    EXPECT_NE(empty.member, nullptr);
}

TEST_F(LegionMemberHandlersTest, APickOutsideThePacketsLegionFinds)
{
    const auto packet = GiveLegionPacket(*database, chief, 100, 3);
    ASSERT_TRUE(packet);
    LogIn("zhangfei");
    // One refused pick: army 0 means the own legion, and member tells whether the reply should
    // still carry the owner's row. The row is expected when the owner is in the legion and only
    // the packet doesn't fit.
    struct Case
    {
        const char* what;
        int64_t owner;
        int32_t packet;
        int32_t army;
        int32_t status;
        bool member;
    };
    const Case cases[] = {
        {"another legion", chief, *packet, legion + 1, ZevLegionPacketStatus::Status_NotInArmy, false},
        {"an owner outside the legion", 999, *packet, 0, ZevLegionPacketStatus::Status_NotInArmy, false},
        {"no such packet", chief, *packet + 1, 0, ZevLegionPacketStatus::Status_PacketIsEmpty, true},
        {"another member's packet", fei, *packet, 0, ZevLegionPacketStatus::Status_PacketIsEmpty, true},
    };
    for (const Case& c : cases)
    {
        const auto reply = Pick(c.owner, c.packet, c.army);
        EXPECT_EQ(reply.status, c.status) << c.what;
        EXPECT_EQ(reply.member != nullptr, c.member) << c.what;
    }
    // None of the refused picks above may have paid out anything.
    EXPECT_EQ(Stored(fei).gold, 0);
    EXPECT_FALSE(GiveLegionPacket(*database, Play("lvbu", 0, 0), 10, 1)); // no legion
}

TEST_F(LegionMemberHandlersTest, ADonationPaysOnceADayAndRaisesTheLegion)
{
    const auto junior = Donate(ZevDonateType::type_junior);
    ASSERT_EQ(junior.status, 0);
    ASSERT_TRUE(junior.legionInfo && junior.selfInfo && junior.member && junior.playerInfo);
    EXPECT_EQ(junior.playerInfo->silver, 100'000 - LegionRules::Donate1Silver);
    EXPECT_EQ(Stored(chief).silver, 100'000 - LegionRules::Donate1Silver);
    EXPECT_EQ(junior.legionInfo->currentExp, LegionRules::Donate1Exp);
    EXPECT_EQ(junior.legionInfo->donate3GoldCount, LegionRules::Donate3Gold);
    EXPECT_TRUE(junior.selfInfo->hasDonate);
    EXPECT_EQ(junior.member->todayDonate, LegionRules::Donate1Val);
    // The expected total is a base of 500 plus the donation's value; LegionStore::AddContribution
    // forms a first total the same way, start plus amount.
    EXPECT_EQ(junior.playerInfo->jt, 500 + LegionRules::Donate1Val);

    const auto again = Donate(ZevDonateType::type_senior);
    EXPECT_EQ(again.status, ZevDonateStatus::status_Donated);
    // The refused second donation cost nothing: the only gold gone is the price of founding the
    // legion in SetUp.
    EXPECT_EQ(Stored(chief).gold, 500 - LegionRules::CreateMoney);
    EXPECT_EQ(Donate(ZevDonateType::type_junior, legion + 1).status, ZevDonateStatus::status_NotInArmy);

    now += 24LL * 3600 * 1000; // the next UTC day of the server's clock
    const auto tomorrow = Donate(ZevDonateType::type_junior);
    EXPECT_EQ(tomorrow.status, 0);
    ASSERT_TRUE(tomorrow.member);
    // The count starts again with the new day; a total carried over would be twice Donate1Val.
    EXPECT_EQ(tomorrow.member->todayDonate, LegionRules::Donate1Val);
}

TEST_F(LegionMemberHandlersTest, ADonationLevelsTheLegionUpAndRefusesWhatThePlayerCannotPay)
{
    LegionStore store(*database, "zone1");
    auto record = *store.Find(legion);
    // Ten short of the next level: the donation's first 10 experience complete it and the
    // remaining Donate3Exp - 10 count within level 2.
    record->exp = LegionRules::ExpPerLevel - 10;
    ASSERT_TRUE(store.Update(*record));
    const auto senior = Donate(ZevDonateType::type_senior);
    ASSERT_EQ(senior.status, 0);
    EXPECT_EQ(senior.legionInfo->level, 2);
    EXPECT_EQ(senior.legionInfo->currentExp, LegionRules::Donate3Exp - 10);
    EXPECT_EQ(Stored(chief).gold, 500 - LegionRules::CreateMoney - LegionRules::Donate3Gold);

    LogIn("zhangfei"); // no silver, no gold
    for (const int32_t type : {ZevDonateType::type_junior, ZevDonateType::type_senior})
        EXPECT_NE(Refused("donate",
                          [&]
                          {
                              ZevDonateReq r;
                              r.donateType = type;
                              r.armyId = legion;
                              return r;
                          }()),
                  0)
            << type;
    ZevDonateReq odd;
    // A donation type that has to be refused outright, whatever the player owns.
    odd.donateType = 7;
    odd.armyId = legion;
    EXPECT_NE(Refused("donate", odd), 0);
    // A refused donation must not use up the day's one donation.
    EXPECT_FALSE(Ask<ZevInitLegionResp>("InitLegion", ServerAccept{}).legionInfo->selfInfo->hasDonate);
}

TEST_F(LegionMemberHandlersTest, AQueuedStatusAnswersAloneAndChangesNothing)
{
    statuses->Queue("donate", ZevDonateStatus::status_NotInArmy);
    const auto queued = Donate(ZevDonateType::type_junior);
    EXPECT_EQ(queued.status, ZevDonateStatus::status_NotInArmy);
    EXPECT_EQ(queued.legionInfo, nullptr);
    EXPECT_EQ(Stored(chief).silver, 100'000);
    // The queued status served one request only, and it left the day's donation unused, so the
    // same request now succeeds.
    EXPECT_EQ(Donate(ZevDonateType::type_junior).status, 0);
}
} // namespace zev::devserver
