/*
 * Tests the escort journeys, the fixed conquest configuration and the battle result through the
 * handler table, together with a nation war fight served by other handlers. Time comes from a
 * field of the fixture, so hours pass by adding to it. The steps inside a test share one player
 * and database, and later expectations build on what earlier requests stored.
 */
#include "devserver/nationwar/conquest_escort_handlers.h"
#include "devserver/nationwar/nation_war_handlers.h"

#include "devserver/server/handler_testing.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/nation_war_escort.h"
#include "protocol/messages/nation_war_map.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"

#include <gtest/gtest.h>
#include <memory>

namespace zev::devserver
{
namespace
{
class ConquestEscortHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        // The player owns exactly liubei and guanyu; the cases use caocao as the general who is
        // not owned.
        starters = {GeneralRecord{}, GeneralRecord{}};
        starters[0].name = "liubei";
        starters[1].name = "guanyu";
        Open("liubei");
        // The lambda reads the field on each call, so raising now in a test moves the server's
        // time at once.
        RegisterConquestEscortHandlers(table, [this] { return now; });
        RegisterNationWarHandlers(table);
    }
    ZevEndHuSongResp Start(int32_t pos, std::initializer_list<const char*> generals, int32_t grade = 1)
    {
        ZevStartHuSongReq req;
        req.pos = pos;
        req.grade = grade;
        req.type = 1;
        for (const char* g : generals)
            req.wuJiangs.Add(Text(g));
        return Ask<ZevEndHuSongResp>("StartHuSong", req);
    }
    ZevHuBaoRewardResp Collect(int32_t pos)
    {
        ZevHuBaoRewardReq req;
        req.pos = pos;
        return Ask<ZevHuBaoRewardResp>("GetHuBaoReward", req);
    }
    // An arbitrary start; only the differences from it matter.
    int64_t now = 1'000'000;
};
} // namespace

TEST_F(ConquestEscortHandlersTest, AnEscortStartsOnAnIdleSlotAndPaysOnceItsTimeHasPassed)
{
    struct Case
    {
        const char* name;
        int32_t pos;
        std::vector<const char*> generals;
        bool started;
    };
    // The order matters: the first case puts liubei on slot 1, and the next two are refused
    // because of that journey. Position 4 is the first past the three slots.
    const Case cases[] = {
        {"an owned general", 1, {"liubei"}, true},
        {"a slot under way", 1, {"guanyu"}, false},
        {"a general on another journey", 2, {"liubei"}, false},
        {"a general not owned", 2, {"caocao"}, false},
        {"no general", 2, {}, false},
        {"no such slot", 4, {"guanyu"}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ZevStartHuSongReq req;
        req.pos = c.pos;
        req.grade = 2;
        for (const char* g : c.generals)
            req.wuJiangs.Add(Text(g));
        const auto reply = Ask<ZevEndHuSongResp>("StartHuSong", req);
        EXPECT_EQ(reply.success, c.started);
    }
    // The clock has not moved since the start, so the full two hours of grade 2 are left and the
    // slot must stay under way.
    const auto early = Collect(1);
    EXPECT_FALSE(early.success);
    EXPECT_EQ(early.item->status, 1);
    EXPECT_EQ(early.item->leaveTime, 2 * EscortHourMs);

    // Moves to the exact end of the journey, which must already pay.
    now += 2 * EscortHourMs;
    const auto paid = Collect(1);
    ASSERT_TRUE(paid.success);
    EXPECT_EQ(paid.rewardVal, 2 * EscortSilverPerGrade);
    EXPECT_EQ(paid.item->status, 0);
    // Equal to the pay alone, so the player is expected to start without silver and the refused
    // early attempt must have added none.
    EXPECT_EQ(paid.playerInfo->silver, 2 * EscortSilverPerGrade);
    EXPECT_FALSE(Collect(1).success); // once
    const auto escort = Ask<ZevHuBaoResp>("LoadHuBaoResp", ZevHuBaoReq{});
    ASSERT_EQ(escort.items.Count(), static_cast<std::size_t>(EscortSlots));
    EXPECT_EQ(escort.items[0]->status, 0);
    // Starting again with the same general shows that collecting freed both, not just the status
    // of the slot.
    EXPECT_TRUE(Start(1, {"liubei"}).success); // the slot and the general are free again
}

TEST_F(ConquestEscortHandlersTest, TheConquestConfigurationHasTwoStatesAndTheBattleEndEchoesOwnedKills)
{
    const auto config = Ask<ZevConquerConfigInfo>("reqZlzyConfig", ServerAccept{});
    EXPECT_EQ(config.states.Count(), 2u);
    EXPECT_EQ(config.cities.Count(), 4u);
    ZevReqConquerBattleEnd end;
    end.isWin = true;
    // The list has to be created before kills are added; the server treats a null one as no kills.
    end.killWuJiangs = List<Ref<KillWuJiangItem>>::New();
    // Both report 4 kills, but caocao is not owned, so only the line for guanyu may come back.
    for (const char* g : {"guanyu", "caocao"})
    {
        auto kill = MakeRef<KillWuJiangItem>();
        kill->wuJiang = Text(g);
        kill->killCount = 4;
        end.killWuJiangs.Add(kill);
    }
    const auto reply = Ask<ZevRespConquerBattleEnd>("reqZlzyBattleEnd", end);
    // Stops here if either nested part is missing, since the next lines dereference both.
    ASSERT_TRUE(reply.battleEndResp && reply.battleEndResp->resp);
    ASSERT_EQ(reply.battleEndResp->resp->wuJiangs.Count(), 1u);
    EXPECT_EQ(reply.battleEndResp->resp->wuJiangs[0]->killNum, 4);
}

TEST_F(ConquestEscortHandlersTest, AWonNationWarFightTakesTheCityAndGrantsAFightBoxThatOpensOnce)
{
    CountryWarRefreshCityReq city;
    city.cityId = 2;
    // The city first belongs to country 2, so the 1 read after the won fight shows a real change
    // of owner.
    EXPECT_EQ(Ask<CountryWarCity>("CountryWarRefreshCity", city).belongToCountry, 2);
    CountryWarBattleEndReq end;
    end.attackReq = MakeRef<CountryWarAttackReq>();
    end.attackReq->targetCityId = 2;
    end.isWin = true;
    const auto won = Ask<CountryWarBattleEndResp>("CountryWarBattleEnd", end);
    ASSERT_TRUE(won.packageItemInfo);
    // Winning hands out one fight box, which the openings below then use.
    EXPECT_EQ(won.packageItemInfo->itemId, Text(std::string(FightBoxId)));
    EXPECT_EQ(won.packageItemInfo->count, 1);
    EXPECT_EQ(Ask<CountryWarCity>("CountryWarRefreshCity", city).belongToCountry, 1);

    const auto opened = Ask<CountryWarOpenFightBoxResp>("CountryWarOpenFightBox", ServerAccept{});
    ASSERT_EQ(opened.packageItemInfos.Count(), 2u);
    EXPECT_EQ(opened.packageItemInfos[0]->count, 0);
    // The second opening succeeds as a request but lists no items, because the single box is
    // already spent.
    EXPECT_EQ(Ask<CountryWarOpenFightBoxResp>("CountryWarOpenFightBox", ServerAccept{}).packageItemInfos.Count(), 0u);
    // A city id expected to be refused with 908 instead of being answered with an empty city.
    city.cityId = 9;
    EXPECT_EQ(Refused("CountryWarRefreshCity", city), 908);
}
} // namespace zev::devserver
