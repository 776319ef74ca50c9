/*
 * Runs the fight-soul requests through the handler table against a stored player and checks the
 * replies. The fixture saves a level 25 player with one general, then asks for the main data,
 * which seeds his souls and fills `bag`. The tests pick soul ids from that list, so their numbers
 * follow from the seeded stars and experience values. Where the seeded souls do not suffice, rows
 * are written straight into the store.
 */
#include "devserver/generals/fight_soul_handlers.h"
#include "devserver/server/handler_testing.h"
#include "devserver/store/player_store.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/strategist.h"
#include "protocol/messages/sys_info.h"

#include <gtest/gtest.h>

namespace zev::devserver
{
namespace
{
class FightSoulHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        // The player has to be saved before a request is sent, because the handlers load him and
        // his generals from the store.
        Open("zhuge");
        RegisterFightSoulHandlers(table);
        PlayerState start;
        start.nickName = "zhuge";
        start.level = 25; // positions 0 to 2 are open
        start.generals = {{"wujiang_guanyu", 10, 2, 0, 1, 3000}};
        PlayerStore players(*database);
        zone = *players.CurrentZone(*session.accountId);
        ASSERT_TRUE(players.Save(*session.accountId, zone, start));
        ZevMainPBRespExt ext;
        ext.sysInfo = MakeRef<ZevSysInfo>();
        ASSERT_TRUE(AddFightSoulMainData(*database, *session.accountId, zone, start, ext));
        // Eight records: three experience stacks and five elements.
        for (const auto& soul : ext.fightSouls)
            bag.push_back(soul);
    }
    /// The first bag soul of that type (and star, when given).
    Ref<FightSoulItem> Of(int32_t type, int32_t star = 0) const
    {
        for (const auto& soul : bag)
            if (soul->type == type && (star == 0 || soul->star == star))
                return soul;
        return nullptr;
    }
    ZevEquipFightSoulResp Equip(int32_t pos, int32_t soulId)
    {
        ZevEquipFightSoulReq req;
        req.wuJiang = Text("wujiang_guanyu");
        req.pos = pos;
        req.soulId = soulId;
        return Ask<ZevEquipFightSoulResp>("EquipFightSoul", req);
    }
    // Null for an empty position, which the refusal checks rely on.
    static Ref<FightSoul> At(const ZevWuJiang& general, int32_t pos)
    {
        for (const auto& entry : general.fightSouls)
            if (entry->pos == pos)
                return entry;
        return nullptr;
    }

    std::string zone;
    // The bag as it was right after seeding; requests do not update it.
    std::vector<Ref<FightSoulItem>> bag;
};

TEST_F(FightSoulHandlersTest, TheMainDataListsANewPlayersBagWithItsRulesAndRoom)
{
    ZevMainPBRespExt ext;
    ext.sysInfo = MakeRef<ZevSysInfo>();
    // SetUp has loaded this player once already, so an equal count shows that the second load
    // added no souls.
    ASSERT_TRUE(AddFightSoulMainData(*database, *session.accountId, zone, PlayerState{}, ext));
    EXPECT_EQ(ext.fightSouls.Count(), bag.size()); // seeded once
    ASSERT_TRUE(Of(6, 1) && Of(1) && Of(5));
    EXPECT_EQ(ext.sysInfo->fightSoulMaxLevel, souls::MaxLevel);
    EXPECT_EQ(ext.sysInfo->fightSoul1Level, souls::UnlockLevels[1]);
    // The rules came in without VIP levels, so the one entry was added to carry the room.
    ASSERT_EQ(ext.sysInfo->vipLevelInfos.Count(), 1u);
    EXPECT_EQ(ext.sysInfo->vipLevelInfos[0]->vipFightSoulNum, souls::Capacity);
}

TEST_F(FightSoulHandlersTest, EquippingSwapsTheWornSoulBackAndRefusesATypeWornElsewhere)
{
    const auto first = Equip(0, Of(1)->id);
    ASSERT_TRUE(first.success);
    ASSERT_TRUE(At(*first.wuJiang, 0));
    EXPECT_EQ(At(*first.wuJiang, 0)->soulItem->id, Of(1)->id);
    EXPECT_EQ(first.soulItems.Count(), bag.size() - 1);

    // The type 2 soul leaves the bag and the type 1 soul returns, so the count stays one below the
    // start.
    const auto swap = Equip(0, Of(2)->id);
    ASSERT_TRUE(swap.success);
    EXPECT_EQ(At(*swap.wuJiang, 0)->soulItem->type, 2);
    EXPECT_EQ(swap.soulItems.Count(), bag.size() - 1); // the metal soul is back in the bag

    // Works because the swap put this soul back in the bag; a worn soul would be refused.
    ASSERT_TRUE(Equip(1, Of(1)->id).success);
    // A second metal soul cannot go beside the first.
    ASSERT_TRUE(database->Execute("INSERT INTO fight_souls (account_id, zone, type, star, sub_type, level, total_exp, "
                                  "cur_exp, count, owner, pos) VALUES (?, ?, 1, 2, 0, 1, 0, 0, 1, '', -1)",
                                  {*session.accountId, zone}));
    const int32_t second = static_cast<int32_t>(database->LastInsertId());
    // Position 2 is open at level 25 and empty, so the type already worn at position 1 is the
    // reason for the refusal.
    const auto clash = Equip(2, second);
    EXPECT_FALSE(clash.success);
    EXPECT_FALSE(At(*clash.wuJiang, 2));
    // The type 3 soul is in the bag and its type is not worn, so the position alone decides.
    EXPECT_FALSE(Equip(3, Of(3)->id).success);    // position 3 opens at level 30
    EXPECT_FALSE(Equip(2, Of(6, 1)->id).success); // experience souls are never worn
}

TEST_F(FightSoulHandlersTest, DevouringCheckedSoulsRemovesThemAndLevelsTheWornSoul)
{
    ASSERT_TRUE(Equip(0, Of(1)->id).success);
    ZevEatFightSoulReq req;
    req.wuJiang = Text("wujiang_guanyu");
    req.pos = 0;
    req.eatSoulIds.Add(Of(4)->id); // 30 experience
    req.eatSoulIds.Add(Of(5)->id); // 150 experience
    const auto reply = Ask<ZevEatFightSoulResp>("EatFightSoul", req);
    EXPECT_TRUE(reply.success);
    EXPECT_TRUE(reply.isLevelup);
    // The ids come back in the order of the request.
    EXPECT_EQ(std::vector<int32_t>(reply.removedSoulIds.begin(), reply.removedSoulIds.end()),
              (std::vector<int32_t>{Of(4)->id, Of(5)->id}));
    const auto worn = At(*reply.wuJiang, 0);
    ASSERT_TRUE(worn);
    EXPECT_EQ(worn->soulItem->level, 2); // 180 = 100 for level 2, 80 of the 200 for level 3
    EXPECT_EQ(worn->curExp, 80);
    EXPECT_EQ(worn->needExp, 200);
}

TEST_F(FightSoulHandlersTest, ExperiencePiecesAreEatenOneAtATimeOrUpToTheNextLevel)
{
    ASSERT_TRUE(Equip(0, Of(1)->id).success);
    ZevEatFightSoulExpReq one;
    one.wuJiang = Text("wujiang_guanyu");
    one.pos = 0;
    one.star = 2;
    const auto piece = Ask<ZevEatFightSoulExpResp>("EatFightSoulExp", one);
    ASSERT_TRUE(piece.success && piece.item);
    EXPECT_EQ(piece.item->count, 19);
    // A star 2 piece gives 40 * 2 = 80, short of the 100 that level 1 needs.
    EXPECT_EQ(At(*piece.wuJiang, 0)->curExp, 80);

    ZevAutoEatFightSoulExpReq all;
    all.wuJiang = Text("wujiang_guanyu");
    all.pos = 0;
    const auto automatic = Ask<ZevAutoEatFightSoulExpResp>("autoEatFightSoulExp", all);
    EXPECT_TRUE(automatic.success);
    EXPECT_TRUE(automatic.isLevelup);
    // One piece of 40 on top of the 80 makes 120 and passes 100, so eating stops there and the
    // stacks of stars 2 and 3 are not listed.
    ASSERT_EQ(automatic.items.Count(), 1u); // the star-1 stack was enough
    EXPECT_EQ(automatic.items[0]->star, 1);
    EXPECT_EQ(automatic.items[0]->count, 19);
    EXPECT_EQ(At(*automatic.wuJiang, 0)->soulItem->level, 2);
}

TEST_F(FightSoulHandlersTest, UnloadIsRefusedWithAFullBagAndTheOneKeyButtonsFillAndEmptyThePositions)
{
    ZevEquipFightSoulOneReq equipAll;
    equipAll.wuJiang = Text("wujiang_guanyu");
    const auto filled = Ask<ZevEquipFightSoulOneResp>("EquipFightSoulOne", equipAll);
    EXPECT_TRUE(filled.success);
    // The picks by stars are types 5, 3 and 1, with 5, 4 and 3 stars.
    EXPECT_EQ(filled.removedSoulIds.Count(), 3u); // three open positions, three types
    EXPECT_EQ(filled.wuJiang->fightSouls.Count(), 3u);

    ZevUnloadFightSoulReq unload;
    unload.wuJiang = Text("wujiang_guanyu");
    unload.pos = 0;
    // Takes off the five-star soul and leaves two worn, which the unload of all then returns.
    EXPECT_TRUE(Ask<ZevEquipFightSoulResp>("UnloadFightSoul", unload).success);
    ZevUnloadFightSoulOneReq unloadAll;
    unloadAll.wuJiang = Text("wujiang_guanyu");
    const auto emptied = Ask<ZevUnloadFightSoulOneResp>("UnloadFightSoulOne", unloadAll);
    EXPECT_TRUE(emptied.success);
    EXPECT_EQ(emptied.soulItems.Count(), 2u);

    // A full bag: the room is taken by souls of the store.
    for (int32_t i = 0; i < souls::Capacity; ++i)
        ASSERT_TRUE(
            database->Execute("INSERT INTO fight_souls (account_id, zone, type, star, sub_type, level, "
                              "total_exp, cur_exp, count, owner, pos) VALUES (?, ?, 1, 1, 0, 1, 0, 0, 1, '', -1)",
                              {*session.accountId, zone}));
    // Equipping takes a soul out of the bag, so an overfull bag does not stop it. 54 counted souls
    // remain, and both ways of unloading are refused.
    ASSERT_TRUE(Equip(0, Of(2)->id).success);
    EXPECT_FALSE(Ask<ZevEquipFightSoulResp>("UnloadFightSoul", unload).success);
    EXPECT_FALSE(Ask<ZevUnloadFightSoulOneResp>("UnloadFightSoulOne", unloadAll).success);
}
TEST_F(FightSoulHandlersTest, SoulsGainedJoinTheBagAndExperiencePiecesTheirStack)
{
    const auto stack = AddFightSoulsToBag(*database, *session.accountId, zone, 6, 2, 0, 5);
    ASSERT_TRUE(stack);
    ASSERT_EQ(stack->Count(), 1u);
    // The same id as the seeded stack: its 20 pieces became 25 and no new row was made.
    EXPECT_EQ((*stack)[0]->id, Of(6, 2)->id);
    EXPECT_EQ((*stack)[0]->count, 25);
    const auto reds = AddFightSoulsToBag(*database, *session.accountId, zone, 7, 6, 2, 2);
    ASSERT_TRUE(reds);
    // Souls that do not stack come as two rows, each with its own id.
    ASSERT_EQ(reds->Count(), 2u);
    EXPECT_NE((*reds)[0]->id, (*reds)[1]->id);
    EXPECT_EQ((*reds)[1]->subType, 2);

    ZevMainPBRespExt ext;
    ext.sysInfo = MakeRef<ZevSysInfo>();
    ASSERT_TRUE(AddFightSoulMainData(*database, *session.accountId, zone, PlayerState{}, ext));
    // Two more records and not three, since the five pieces went into a stack already listed.
    EXPECT_EQ(ext.fightSouls.Count(), bag.size() + 2);
}
} // namespace
} // namespace zev::devserver
