/*
 * Checks the war records on their own, without a window or a server: how CopyFrom treats lists,
 * nested objects and client-side members, what serialization leaves out, and how team number,
 * fight, captain, start city and praise id are derived. Copies are judged by object identity as
 * well as by value, since other holders may share the old objects. The last two tests work on
 * static members of the situation window and reset them, so that no state passes on to other
 * tests.
 */
#include "nationwar/countrywar/country_war_reads.h"
#include "nationwar/countrywar/country_war_statics.h"
#include "protocol/codec.h"
#include "protocol/messages/nation_war_map.h"
#include "protocol/messages/wujiang_state_testing.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
Ref<ZevRewardItem> Reward(const char* name, int32_t count)
{
    auto item = MakeRef<ZevRewardItem>();
    item->itemName = Text(name);
    item->count = count;
    return item;
}

TEST(CountryWarRecordsTest, ThePersonalEventCopiesItsListsAsNewObjectsIntoTheSameLists)
{
    auto target = MakeRef<CountryWarPersonEvent>();
    // Five old rewards against two new ones: the copy has to drop the surplus entries and not just
    // overwrite the first two.
    for (int i = 0; i < 5; ++i)
        target->rewardItems.Add(Reward("old", i));
    // A second handle to the same list, not a copy of its entries; SameAs below checks that
    // CopyFrom refilled this list instead of putting another in its place.
    const auto heldRewards = target->rewardItems;
    target->npcId = Text("kept");

    auto source = MakeRef<CountryWarPersonEvent>();
    source->eventId = 3;
    source->leaveTime = 1234;
    source->city1 = 2;
    source->city2 = 6;
    source->npcNickName = Text("Lu Bu");
    source->rewardItems.Add(Reward("gold", 10));
    source->rewardItems.Add(Reward("silk", 2));
    auto general = MakeRef<CountryWarNPCWuJiang>();
    general->name = Text("zhangliao");
    general->star = 4;
    source->npcWuJiangs.Add(general);
    // Set on the source to show that npcId is not copied: the target must still say "kept"
    // afterwards.
    source->npcId = Text("ignored");

    target->CopyFrom(source);
    EXPECT_TRUE(target->rewardItems.SameAs(heldRewards)) << "windows holding the list see the new rewards";
    ASSERT_EQ(target->rewardItems.Count(), 2u);
    for (std::size_t i = 0; i < 2; ++i)
    {
        // Comparing the references compares the objects, so a later change to the source's reward
        // does not reach the target.
        EXPECT_NE(target->rewardItems[i], source->rewardItems[i]) << "a new object";
        EXPECT_EQ(target->rewardItems[i]->itemName, source->rewardItems[i]->itemName);
        EXPECT_EQ(target->rewardItems[i]->count, source->rewardItems[i]->count);
    }
    ASSERT_EQ(target->npcWuJiangs.Count(), 1u);
    EXPECT_NE(target->npcWuJiangs[0], general);
    EXPECT_EQ(target->npcWuJiangs[0]->name, "zhangliao");
    EXPECT_EQ(target->npcWuJiangs[0]->star, 4);
    EXPECT_EQ(target->eventId, 3);
    EXPECT_EQ(target->leaveTime, 1234);
    EXPECT_EQ(target->city2, 6);
    EXPECT_EQ(target->npcNickName, "Lu Bu");
    EXPECT_EQ(target->npcId, "kept");

    // A null source is ignored and leaves the earlier values in place.
    target->CopyFrom(nullptr);
    EXPECT_EQ(target->eventId, 3);
}

TEST(CountryWarRecordsTest, ATeamsCopyKeepsItsFormationObjectAndClearsTheClientFlags)
{
    auto target = MakeRef<CountryWarFormation>();
    target->formation = MakeRef<ZevFormation>();
    // Holds the target's formation, so the test can tell a copy into that object from a
    // replacement of it.
    const auto heldFormation = target->formation;
    target->InRefresh = true;
    target->NeedRefresh = true;

    auto source = MakeRef<CountryWarFormation>();
    source->formation = MakeRef<ZevFormation>();
    source->formation->name = Text("2");
    source->formation->wuJiangs.Add(Text("caocao"));
    source->status = 1;
    source->force = 90;
    source->maxForce = 100;
    source->reviveTime = 7;
    source->currentCity = 3;
    source->nextCity = 4;
    source->nextCityTime = 55000;
    source->BHalfMoveTime = true;
    // Raised on the source as well, so the checks below tell clearing from copying: a flag that
    // was merely copied would come out true.
    source->InRefresh = true;

    target->CopyFrom(source);
    EXPECT_EQ(target->formation, heldFormation);
    EXPECT_EQ(target->formation->name, "2");
    ASSERT_EQ(target->formation->wuJiangs.Count(), 1u);
    EXPECT_EQ(target->status, 1);
    EXPECT_EQ(target->force, 90);
    EXPECT_EQ(target->maxForce, 100);
    EXPECT_EQ(target->reviveTime, 7);
    EXPECT_EQ(target->currentCity, 3);
    EXPECT_EQ(target->nextCity, 4);
    EXPECT_EQ(target->nextCityTime, 55000);
    EXPECT_FALSE(target->InRefresh);
    EXPECT_FALSE(target->NeedRefresh);
    EXPECT_FALSE(target->BHalfMoveTime);
    // The formation name counts from 0 and the team number from 1, so "2" gives 3.
    EXPECT_EQ(target->FormationNumber(), 3);
    // The team marches from city 3 to city 4. That pair matches in either order, while 3 and 5 do
    // not.
    EXPECT_TRUE(target->IsNearbyCities(4, 3));
    EXPECT_TRUE(target->IsNearbyCities(3, 4));
    EXPECT_FALSE(target->IsNearbyCities(3, 5));
}

TEST(CountryWarRecordsTest, ATeamNumberOfANameThatDoesNotParseIsOne)
{
    // The name has to parse as a whole: reading just the leading digit of "2b" would give 3. The
    // fallback of 1 is also the number of a team named "0".
    for (const char* name : {"x", "", "2b"})
    {
        CountryWarFormation team;
        team.formation = MakeRef<ZevFormation>();
        team.formation->name = Text(name);
        EXPECT_EQ(team.FormationNumber(), 1) << name;
    }
    EXPECT_EQ(CountryWarFormation().FormationNumber(), 1) << "no formation";
}

TEST(CountryWarRecordsTest, ClientOnlyMembersNeverTravel)
{
    CountryWarFormation plain;
    plain.formation = MakeRef<ZevFormation>();
    plain.formation->name = Text("0");
    plain.nextCityTime = 30000;
    // The copy shares the formation object with the plain team, so the three flags are the sole
    // difference between the two serialized forms.
    CountryWarFormation flagged = plain;
    flagged.BHalfMoveTime = true;
    flagged.InRefresh = true;
    flagged.NeedRefresh = true;
    EXPECT_EQ(Serialize(flagged), Serialize(plain));

    CountryWarPersonEvent event;
    event.eventId = 1;
    // The same check for npcId, which the personal event's CopyFrom leaves alone too.
    CountryWarPersonEvent named = event;
    named.npcId = Text("npc");
    EXPECT_EQ(Serialize(named), Serialize(event));

    CountryWarRankPlayer player;
    player.zone = Text("s3");
    CountryWarRankPlayer filled = player;
    // The rank window fills these two in for its rows after the reply has arrived, so they must
    // not show up in the record's serialized form.
    filled.RankType = 2;
    filled.LeaveLikeCount = 4;
    EXPECT_EQ(Serialize(filled), Serialize(player));
}

TEST(CountryWarRecordsTest, OtherPlayersTeamsCopyEveryMember)
{
    auto source = MakeRef<CountryWarPlayerFormation>();
    source->zone = Text("s1");
    source->playerId = Text("p9");
    source->formationName = Text("1");
    source->nickName = Text("Guan");
    source->headTexture = Text("ui_head_guan");
    source->level = 40;
    source->fight = 5000;
    source->force = 60;
    source->maxForce = 80;
    source->breakLevel = 3;
    CountryWarPlayerFormation target;
    target.CopyFrom(source);
    // Comparing the serialized forms covers the members in one step. Each one set above differs
    // from an empty or zero default, so a member that CopyFrom missed would show up here.
    EXPECT_EQ(Serialize(target), Serialize(*source));
    target.CopyFrom(nullptr);
    EXPECT_EQ(target.nickName, "Guan");
}

TEST(CountryWarRecordsTest, APraiseIdIsZoneHashPlayer)
{
    // The situation window's praise list and praise cache use ids of this form, so a change of the
    // format would stop praised players from being recognized.
    CountryWarRankPlayer player;
    player.zone = Text("s3");
    player.playerBaseInfo = MakeRef<ZevPlayerBaseInfo>();
    player.playerBaseInfo->playerID = Text("p42");
    EXPECT_EQ(player.PraisePlayerId(), "s3#p42");
}

TEST(CountryWarRecordsTest, ATeamsFightSumsTheGeneralsTheCacheHolds)
{
    WuJiangStateStandIn cache;
    cache.AddGeneral("caocao", 5, true)->fight = 400;
    cache.AddGeneral("xuchu", 4, true)->fight = 601;
    cache.playerInfo->headTexture = Text("ui_head_me");
    CountryWarFormation team;
    team.formation = MakeRef<ZevFormation>();
    // The third name is not in the cache and adds nothing: 400 + 601 + 0 = 1001, with a
    // coefficient of 1 because the formation has no strategist skills.
    for (const char* name : {"caocao", "xuchu", "missing"})
        team.formation->wuJiangs.Add(Text(name));
    EXPECT_EQ(FormationFight(team, cache), 1001);
    EXPECT_EQ(FormationCaptainName(team, cache), "caocao");

    // Without generals the sum is 0, and the captain falls back to the player's own head picture.
    CountryWarFormation empty;
    empty.formation = MakeRef<ZevFormation>();
    EXPECT_EQ(FormationFight(empty, cache), 0);
    EXPECT_EQ(FormationCaptainName(empty, cache), "ui_head_me");
}

TEST(CountryWarRecordsTest, ATeamIsInItsStartCityOnlyOnceTheOwnCountryIsKnown)
{
    CountryWarFormation team;
    team.currentCity = 4;
    // The country is a static member that another test may have set, so it is cleared before the
    // first check and again at the end.
    CountryWarSituationZevUIManager::m_MyCountryInfo = nullptr;
    EXPECT_FALSE(InStartCity(team));
    auto mine = MakeRef<CountryWarCountry>();
    mine->startCityId = 4;
    CountryWarSituationZevUIManager::m_MyCountryInfo = mine;
    EXPECT_TRUE(InStartCity(team));
    // City 5 against start city 4: knowing the country is not enough, the team has to stand in
    // that city.
    team.currentCity = 5;
    EXPECT_FALSE(InStartCity(team));
    CountryWarSituationZevUIManager::m_MyCountryInfo = nullptr;
}

TEST(CountryWarRecordsTest, ThePraiseCacheKeepsOneEntryPerId)
{
    // The cache is static, so entries from earlier tests would break the comparison of the whole
    // map.
    CountryWarSituationZevUIManager::m_PraisePlayerDic.clear();
    CountryWarSituationZevUIManager::UpdatePraiseCache(Text("s3#p42"));
    // The same id a second time must leave one entry, so three updates end in two entries.
    CountryWarSituationZevUIManager::UpdatePraiseCache(Text("s3#p42"));
    CountryWarSituationZevUIManager::UpdatePraiseCache(Text("s1#p1"));
    EXPECT_EQ(CountryWarSituationZevUIManager::m_PraisePlayerDic,
              (std::map<std::string, bool>{{"s1#p1", true}, {"s3#p42", true}}));
    CountryWarSituationZevUIManager::m_PraisePlayerDic.clear();
}
} // namespace
} // namespace zev::testing
