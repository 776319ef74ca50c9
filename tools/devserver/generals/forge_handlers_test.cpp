/*
 * Drives the forge through its registered requests against a real database and checks both the
 * replies and the stored player. The fixture starts with one general, a nearly empty purse and a
 * clock the tests move by hand. The first List or the main data request brings the kit, so most
 * tests begin with List and then walk the weapon through its states. The numbers expected follow
 * from the kit and the prices of the handlers and must change with them.
 */
#include "devserver/compose/main_data_handlers.h"
#include "devserver/gamedata/inventory_stock.h"
#include "devserver/generals/forge_handlers.h"
#include "devserver/generals/weapon_models.h"
#include "devserver/server/handler_testing.h"
#include "devserver/store/database.h"
#include "devserver/store/player_store.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"

#include <gtest/gtest.h>
#include <string>

namespace zev::devserver
{
namespace
{
class ForgeHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        Open("liubei");
        now = 1'000'000;
        RegisterForgeHandlers(table);
        PlayerState start;
        start.nickName = "liubei";
        // Gold and silver lie below the kit's floors, so the top-up to 500 and 20000 shows in the
        // stored player.
        start.gold = 7;
        start.silver = 100;
        // The last value is the general's fight, which a collected forge raises from 3000 to 3100.
        start.generals = {{"wujiang_guanyu", 10, 2, 0, 1, 3000}};
        ASSERT_TRUE(Players().Save(*session.accountId, Zone(), start));
    }

    PlayerStore Players() { return PlayerStore(*database); }
    std::string Zone() { return *Players().CurrentZone(*session.accountId); }
    // Reads the player from the database anew, so a test sees what a handler saved and not just
    // what it replied.
    PlayerState Stored() { return *Players().Load(*session.accountId, Zone()); }

    ExclusiveForgeResp List() { return Ask<ExclusiveForgeResp>("ExclusiveForge", ServerAccept{}); }
    QuenchingResp Quench(const char* itemId, int32_t count)
    {
        QuenchingReq req;
        req.wuJiangName = Text("wujiang_guanyu");
        req.item = MakeRef<ZevPackageItemInfo>();
        req.item->itemId = Text(itemId);
        req.item->count = count;
        return Ask<QuenchingResp>("Quenching", req);
    }
    // The reply type can't be deduced from the argument, so callers name both types. It fits the
    // requests that carry nothing but the general's name.
    template <class Reply, class Request> Reply Act(const char* name)
    {
        Request req;
        req.wuJiangName = Text("wujiang_guanyu");
        return Ask<Reply>(name, req);
    }

};
} // namespace

TEST_F(ForgeHandlersTest, ANewPlayerGetsAWeaponPerGeneralAndAKitToTryTheForgeWith)
{
    const ExclusiveForgeResp first = List();
    ASSERT_EQ(first.exclusiveWeapons.Count(), 1u);
    const auto& weapon = first.exclusiveWeapons[0];
    EXPECT_EQ(weapon->wuJiangName, Text("wujiang_guanyu"));
    EXPECT_EQ(weapon->weaponState, WeaponState::Quenching);
    EXPECT_EQ(first.quenchingMaterials.Count(), 2u);
    EXPECT_GT(first.requireQuenchingExp, 0);
    EXPECT_GT(first.limitNum, 0);
    EXPECT_EQ(Stored().gold, 500);
    EXPECT_EQ(Stored().silver, 20000);
    // A second look grants nothing more.
    Quench("item_cuihuo_1", 1);
    List();
    // One item was quenched for 50 silver before the second look. A repeated top-up would lift the
    // purse back to 20000, so 19950 shows that none took place.
    EXPECT_EQ(Stored().silver, 20000 - 50);
}

TEST_F(ForgeHandlersTest, TheMainDataCarriesTheKitBeforeTheForgeOpens)
{
    // Added here only, as the other tests need just the forge's own handlers.
    RegisterMainDataHandlers(table);
    const auto main = Ask<ZevMainPBRespExt>("syncMainInfo", ZevMainPBReq{});
    ASSERT_TRUE(main.resp && main.resp->playerInfo);
    EXPECT_EQ(main.resp->playerInfo->gold, 7); // the purse is topped up by the forge itself
    int32_t quenching = 0;
    for (const auto& item : main.packageItems)
        if (item->itemId == Text("item_cuihuo_1"))
            quenching = item->count;
    // The full ten of the kit, although no forge request has been made yet.
    EXPECT_EQ(quenching, 10);
    // The forge then tops up the purse but gives the materials only once.
    List();
    EXPECT_EQ(Stored().gold, 500);
    EXPECT_EQ(Stored().silver, 20000);
    const auto again = Ask<ZevMainPBRespExt>("syncMainInfo", ZevMainPBReq{});
    for (const auto& item : again.packageItems)
        if (item->itemId == Text("item_cuihuo_1"))
        {
            // Would be 20 if the forge's first request had added the kit a second time.
            EXPECT_EQ(item->count, 10);
        }
}

TEST_F(ForgeHandlersTest, QuenchingRefusesWhatTheClientChecksAndSpendsOnSuccess)
{
    // Brings the kit, five of item_cuihuo_2 among it, and the silver that the cases below count
    // on.
    List();
    struct Case
    {
        const char* item;
        int32_t count;
        const char* tip;
    };
    // Each case passes the checks before its own: 0 is no input, 11 exceeds the ten allowed, 7 *
    // 300 = 2100 reaches the 2000 barred, and 6 * 300 = 1800 is allowed but only five are held.
    for (const Case c :
         {Case{"item_cuihuo_1", 0, "e_tips_inputNumZero"}, Case{"item_cuihuo_1", 11, "e_tips_inputNumLack"},
          Case{"item_cuihuo_2", 7, "e_tips_expMaxOverTooMuch"}, Case{"item_cuihuo_2", 6, "e_tips_materialLack"}})
    {
        const QuenchingResp refused = Quench(c.item, c.count);
        EXPECT_EQ(refused.tips, Text(c.tip)) << c.tip;
        EXPECT_FALSE(refused.success);
    }
    // Works only if the refusals above left the weapon and stock untouched: 4 * 300 = 1200
    // experience, and one of five items left.
    const QuenchingResp done = Quench("item_cuihuo_2", 4);
    EXPECT_EQ(done.tips, Text("e_tips_quenchingSuccess"));
    ASSERT_TRUE(done.weapon);
    EXPECT_EQ(done.weapon->currentQuenchingExp, 1200);
    EXPECT_EQ(done.weapon->weaponState, WeaponState::Forge); // past the required experience
    ASSERT_EQ(done.packageItemInfo.Count(), 1u);
    EXPECT_EQ(done.packageItemInfo[0]->count, 1);
    EXPECT_EQ(done.playerInfo->silver, 20000 - 4 * 120);
    ASSERT_TRUE(done.wujiangdetial); // the client keeps the general's detail from it
    ASSERT_TRUE(done.wuJ);
    EXPECT_EQ(done.wujiangdetial->name, done.wuJ->name);
}

TEST_F(ForgeHandlersTest, AForgeRunsOnTheServersClockAndFastForgeChargesPerStartedMinute)
{
    List();
    Quench("item_cuihuo_2", 4);
    // Needs the weapon in state Forge, which the 1200 experience of the line above provides, and
    // one stone of the kit's ten.
    const ForgeResp started = Act<ForgeResp, ForgeReq>("Forge");
    EXPECT_EQ(started.tips, Text("e_tips_startForge"));
    EXPECT_EQ(started.weapon->weaponState, WeaponState::Forging);
    EXPECT_EQ(started.weapon->forgeRestTime, 3600000);
    // Moves the server's clock, not real time; the time left is worked out from it at the next
    // request.
    now += 3600000 - 61000; // 61 s left: two started minutes
    EXPECT_EQ(List().exclusiveWeapons[0]->forgeRestTime, 61000);
    const FastForgeResp fast = Act<FastForgeResp, FastForgeReq>("FastForge");
    EXPECT_EQ(fast.tips, Text("e_tips_fastForgeSuccess"));
    EXPECT_EQ(fast.weapon->weaponState, WeaponState::ForgeComplete);
    // Two started minutes at 5 gold each, taken from the 500 of the top-up.
    EXPECT_EQ(fast.playerInfo->gold, 500 - 10);
    const ForgeCompleteResp collected = Act<ForgeCompleteResp, ForgeCompleteReq>("ForgeComplete");
    EXPECT_EQ(collected.tips, Text("e_tips_forgeSuccess"));
    EXPECT_EQ(collected.weapon->forgeLevel, 1);
    // Level 1 is below the top level of 4, so the weapon is open for another round.
    EXPECT_EQ(collected.weapon->weaponState, WeaponState::Quenching);
    EXPECT_EQ(collected.wuJ->fight, 3100);
}

TEST_F(ForgeHandlersTest, ATimedOutForgeCompletesWithoutGoldAndAnEarlyCollectIsRefused)
{
    List();
    Quench("item_cuihuo_2", 4);
    Act<ForgeResp, ForgeReq>("Forge");
    // The clock hasn't moved since the start, so the whole hour is left. The extra parentheses
    // keep the macro from splitting its argument at the comma between the template types.
    EXPECT_EQ((Act<ForgeCompleteResp, ForgeCompleteReq>("ForgeComplete").tips), Text("e_tips_forgeNotComplete"));
    // Lands exactly on the end of the forge, which already counts as complete.
    now += 3600000;
    EXPECT_EQ(List().exclusiveWeapons[0]->weaponState, WeaponState::ForgeComplete);
    EXPECT_EQ((Act<ForgeCompleteResp, ForgeCompleteReq>("ForgeComplete").tips), Text("e_tips_forgeSuccess"));
    // Still the full top-up: waiting costs no gold.
    EXPECT_EQ(Stored().gold, 500);
}

TEST_F(ForgeHandlersTest, ForgingWithoutTheStonesIsRefused)
{
    List();
    Quench("item_cuihuo_2", 4);
    auto stock = MakeRef<ZevPackageItemInfo>();
    stock->itemId = Text("item_duanzao_1");
    // Empties the stack directly in the stock, since no forge request could use up the ten stones
    // this early.
    stock->count = 0;
    const HeaderList headers;
    // Serves only to load the stock's player outside a request; its name plays no part.
    RequestContext context{"x", {}, session, *accounts, *database, "127.0.0.1", headers};
    auto player = LoadStockPlayer(context);
    ASSERT_TRUE(player);
    ASSERT_TRUE(PutStockCount(*database, *player, stock));
    const ForgeResp refused = Act<ForgeResp, ForgeReq>("Forge");
    EXPECT_EQ(refused.tips, Text("e_tips_materialLack"));
    // The weapon keeps its state, so the player can try again once he has stones.
    EXPECT_EQ(refused.weapon->weaponState, WeaponState::Forge);
}

TEST_F(ForgeHandlersTest, AGeneralsForgeWeaponIsHisOwnWeaponAsTheShippedTablesNameIt)
{
    // Must be in place before the first List, because the weapon's name is looked up and stored
    // then. The path is relative, so the test depends on the directory it runs in.
    services.Add(std::make_shared<WeaponModels>(WeaponModels::Load("res/tables/actor.csv")));
    const ExclusiveForgeResp forge = List();
    ASSERT_EQ(forge.exclusiveWeapons.Count(), 1u);
    EXPECT_EQ(forge.exclusiveWeapons[0]->weaponName, Text("equip_dao_guanyu"));
}
} // namespace zev::devserver
