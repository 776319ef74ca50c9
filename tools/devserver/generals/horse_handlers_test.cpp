/*
 * These tests send horse requests through the fixture's handler table against a real player store
 * and check the status codes, the horse records and the stock left over. SetUp saves a player with
 * 65 gold and two generals, then sends "initHorse" once, which seeds the stable and gives the
 * tests two free horses of one kind. The helpers wrap one request apiece, so a test reads as a
 * sequence of player actions. Order matters inside a test: a horse must be equipped before it can
 * be fed, refined or broken up, and later expectations count on the gold, fodder and levels that
 * earlier requests left.
 */
#include "devserver/compose/main_data_handlers.h"
#include "devserver/generals/horse_handlers.h"
#include "devserver/server/handler_testing.h"
#include "devserver/store/player_store.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/wujiang.h"

#include <gtest/gtest.h>

namespace zev::devserver
{
namespace
{
class HorseHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        Open("liubei");
        RegisterHorseHandlers(table);
        PlayerState start;
        start.nickName = "liubei";
        start.gold = 65;
        start.generals = {{"wujiang_guanyu", 10, 2, 0, 1, 3000}, {"wujiang_zhangfei", 10, 2, 0, 1, 3000}};
        PlayerStore players(*database);
        ASSERT_TRUE(players.Save(*session.accountId, *players.CurrentZone(*session.accountId), start));
        // This reply is the baseline that later tests compare horse counts against, and sending
        // the request is also what seeds the stable.
        overview = Ask<ZevInitHorseResp>("initHorse", ServerAccept{});
        // The stock's starting horses, then the stable's two of one kind.
        const std::size_t n = overview.horses.Count();
        // The guard comes before the indexing because n is unsigned: with fewer than two horses, n
        // - 2 would wrap to a huge index.
        ASSERT_GE(n, 2u);
        mount = overview.horses[n - 2]->horseId;
        spare = overview.horses[n - 1]->horseId;
    }
    ZevEquipHorseResp Equip(const char* general, int32_t horseId, const char* name = "equipHorse")
    {
        ZevEquipHorseReq req;
        req.wuJiang = Text(general);
        req.horseId = horseId;
        return Ask<ZevEquipHorseResp>(name, req);
    }
    ZevEatFodderResp Eat(const char* general, const char* fodder)
    {
        ZevEatFodderReq req;
        req.wuJiang = Text(general);
        req.fodderName = Text(fodder);
        return Ask<ZevEatFodderResp>("eatFodder", req);
    }
    ZevHorseConciseResp Refine(const char* general)
    {
        ZevHorseConciseReq req;
        req.wuJiang = Text(general);
        return Ask<ZevHorseConciseResp>("horseConcise", req);
    }
    int32_t Fodder(const ZevInitHorseResp& resp, const char* name)
    {
        // An absent fodder gives -1, which keeps it apart from a fodder that is listed with a
        // count of 0.
        for (const auto& f : resp.fodders)
            if (f->fodderName == name)
                return f->count;
        return -1;
    }

    ZevInitHorseResp overview;
    int32_t mount = 0, spare = 0;
};

TEST_F(HorseHandlersTest, ANewStableHasTwoFreeHorsesFodderAndTheRefineRules)
{
    EXPECT_EQ(Fodder(overview, "forage_1"), 60);
    EXPECT_EQ(overview.conciseMoney, 20);
    EXPECT_EQ(overview.maxLevel, 60);
    EXPECT_EQ(overview.horseConcise.str(), "item_horseconcise");
    for (const auto& h : overview.horses)
        EXPECT_TRUE(h->owner.IsNullOrEmpty());
    // Asking again does not seed again.
    EXPECT_EQ(Ask<ZevInitHorseResp>("initHorse", ServerAccept{}).horses.Count(), overview.horses.Count());
}

TEST_F(HorseHandlersTest, EquipUnloadAndSwapMoveHorsesAndRefuseStrangers)
{
    // Two separate refusals share status 1: a general the player does not own, and a horse id that
    // is not in his stable.
    EXPECT_EQ(Equip("wj_stranger", mount).status, 1);
    EXPECT_EQ(Equip("wujiang_guanyu", 999).status, 1);
    const auto equipped = Equip("wujiang_guanyu", mount);
    ASSERT_EQ(equipped.status, 0);
    EXPECT_EQ(equipped.wuJiang->horse->id, mount);
    EXPECT_EQ(equipped.horse->owner.str(), "wujiang_guanyu");
    EXPECT_EQ(Equip("wujiang_guanyu", spare).status, 2); // already riding

    // Another general takes the horse: the first one is named as losing it.
    const auto taken = Equip("wujiang_zhangfei", mount);
    ASSERT_EQ(taken.status, 0);
    ASSERT_TRUE(taken.anotherWuJiang);
    EXPECT_TRUE(taken.anotherWuJiang->horse->isEmpty());

    // The swap sends the same request type as "equipHorse", but its reply names both the horse
    // taken off and the one put on, so the Equip helper does not fit here.
    ZevEquipHorseReq swap;
    swap.wuJiang = Text("wujiang_zhangfei");
    swap.horseId = spare;
    const auto swapped = Ask<ZevChangeHorseResp>("changeHorse", swap);
    ASSERT_EQ(swapped.status, 0);
    EXPECT_EQ(swapped.unLoadHorse->horseId, mount);
    EXPECT_TRUE(swapped.unLoadHorse->owner.IsNullOrEmpty());
    EXPECT_EQ(swapped.loadHorse->horseId, spare);

    ZevUnloadHorseReq unload;
    unload.wuJiang = Text("wujiang_zhangfei");
    EXPECT_EQ(Ask<ZevUnloadHorseResp>("unloadHorse", unload).status, 0);
    // The first unload left the general without a horse, so the same request is now refused.
    EXPECT_EQ(Ask<ZevUnloadHorseResp>("unloadHorse", unload).status, 1);
}

TEST_F(HorseHandlersTest, TheMainDataPutsOnEachGeneralTheHorseHeRides)
{
    // "syncMainInfo" is not one of the horse requests, so its handlers have to join the table
    // first.
    RegisterMainDataHandlers(table);
    ASSERT_EQ(Equip("wujiang_zhangfei", mount).status, 0);
    const auto main = Ask<ZevMainPBRespExt>("syncMainInfo", ZevMainPBReq{});
    ASSERT_EQ(main.wuJiangDetails.Count(), 2u);
    for (const auto& detail : main.wuJiangDetails)
    {
        SCOPED_TRACE(detail->name.str());
        const bool rides = detail->name.view() == "wujiang_zhangfei";
        // A general on foot may carry either no horse record or an empty one; both count as not
        // riding.
        ASSERT_EQ(detail->horse && !detail->horse->isEmpty(), rides);
        if (rides)
        {
            EXPECT_EQ(detail->horse->id, mount);
        }
    }
}

TEST_F(HorseHandlersTest, FodderFeedsTheRiddenHorseUpToItsBreakLevel)
{
    EXPECT_EQ(Eat("wujiang_guanyu", "forage_1").status, 1); // no horse
    ASSERT_EQ(Equip("wujiang_guanyu", mount).status, 0);
    EXPECT_EQ(Eat("wujiang_guanyu", "forage_9").status, 2); // no such fodder
    // forage_2 is worth 2 * 40 = 80 experience. Level 1 needs 50, so the horse reaches level 2
    // with 30 left over, and the stock falls from 5 to 4.
    const auto fed = Eat("wujiang_guanyu", "forage_2");
    ASSERT_EQ(fed.status, 0);
    EXPECT_TRUE(fed.isLevelup); // 80 experience against 50 for level 1
    EXPECT_EQ(fed.wuJiang->horse->level, 2);
    EXPECT_EQ(fed.fodder->count, 4);

    ZevAutoEatFodderReq all;
    all.wuJiang = Text("wujiang_guanyu");
    all.isLevelUpMax = true;
    const auto auto1 = Ask<ZevAutoEatFodderResp>("autoEatFodder", all);
    ASSERT_EQ(auto1.status, 0);
    // Level 10 is the first break level, and a horse with break level 0 cannot pass it however
    // much fodder remains.
    EXPECT_LE(auto1.wuJiang->horse->level, 10);
    const auto again = Ask<ZevInitHorseResp>("initHorse", ServerAccept{});
    EXPECT_LT(Fodder(again, "forage_1"), 60);
}

TEST_F(HorseHandlersTest, BreakUpEatsAFreeHorseOfTheKind)
{
    ASSERT_EQ(Equip("wujiang_guanyu", mount).status, 0);
    ZevAutoEatFodderReq all;
    all.wuJiang = Text("wujiang_guanyu");
    all.isLevelUpMax = true;
    // Going from level 1 to 10 takes 50 * (1 + ... + 9) = 2250 experience. The seeded fodder holds
    // 60 * 40 + 5 * 80 = 2800, so the stock is enough to reach the break.
    for (int i = 0; i < 3; ++i)
        (void)Ask<ZevAutoEatFodderResp>("autoEatFodder", all);
    ZevHorseDetailReq detailReq;
    detailReq.horseId = mount;
    const auto detail = Ask<ZevHorseDetailPB>("horseDetail", detailReq);
    ASSERT_EQ(detail.level, 10);
    ASSERT_TRUE(detail.canBreakup);
    // Fodder is refused while the horse waits for its break, even though some is still in stock.
    EXPECT_EQ(Eat("wujiang_guanyu", "forage_1").status, 3);

    ZevHorseBreakupReq up;
    up.wuJiang = Text("wujiang_guanyu");
    const auto broken = Ask<ZevHorseBreakupResp>("horseBreakup", up);
    ASSERT_EQ(broken.status, 0);
    EXPECT_EQ(broken.wuJiang->horse->breakLevel, 1);
    // With break level 1 at level 10 the horse no longer waits, so a second break is refused below
    // until it has reached level 20.
    EXPECT_FALSE(broken.wuJiang->horse->canBreakup);
    // The count falls by one because the spare, a free horse of the same kind, was used up as the
    // material.
    EXPECT_EQ(broken.horses.Count(), overview.horses.Count() - 1);
    EXPECT_EQ(Ask<ZevHorseBreakupResp>("horseBreakup", up).status, 1);
}

TEST_F(HorseHandlersTest, RefiningSpendsGoldKeepsTheResultPendingUntilSavedAndAwakensOnTheThird)
{
    ASSERT_EQ(Equip("wujiang_guanyu", mount).status, 0);
    const auto first = Refine("wujiang_guanyu");
    ASSERT_EQ(first.status, 0);
    EXPECT_EQ(first.playerInfo->gold, 45);
    EXPECT_FALSE(first.wuJiang->horse->isAwake);
    // A new horse starts at two fifths of its maximum and a refine gives at least half, so the
    // pending value cannot equal the stored one by chance in the check below.
    EXPECT_GE(first.horse->lifeAptitude, first.horse->lifeMaxAptitude / 2);
    EXPECT_NE(first.wuJiang->horse->lifeAptitude, first.horse->lifeAptitude); // not saved yet
    ASSERT_EQ(Refine("wujiang_guanyu").status, 0);
    const auto second = Refine("wujiang_guanyu");
    ASSERT_EQ(second.status, 4); // the third refine awakens the horse
    EXPECT_TRUE(second.wuJiang->horse->isAwake);
    // Three refines at 20 gold took the 65 down through 45 and 25 to 5, which no longer pays for a
    // fourth.
    EXPECT_EQ(Refine("wujiang_guanyu").status, 3); // 5 gold left

    SaveConciseReq save;
    save.wuJiang = Text("wujiang_guanyu");
    const auto saved = Ask<SaveConciseResp>("saveConcise", save);
    ASSERT_EQ(saved.status, 0);
    // Each refine replaces the pending result, so saving stores the one from the last successful
    // refine and not the first.
    EXPECT_EQ(saved.wuJiang->horse->lifeAptitude, second.horse->lifeAptitude);
    EXPECT_EQ(Ask<SaveConciseResp>("saveConcise", save).status, 2); // nothing pending
    save.wuJiang = Text("wj_stranger");
    EXPECT_EQ(Ask<SaveConciseResp>("saveConcise", save).status, 1);
}
} // namespace
} // namespace zev::devserver
