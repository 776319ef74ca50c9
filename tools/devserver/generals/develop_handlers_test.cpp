/*
 * Sends the requests that develop generals by name through a handler table and checks the reply
 * together with the player state read back from the database. SetUp stores one known player before
 * each test, so the expected numbers follow from that start. Within a test the requests share the
 * stored state: each case in a table continues from what the previous one left, so reordering the
 * rows changes the results.
 */
#include "devserver/compose/main_data_handlers.h"
#include "devserver/gamedata/inventory_stock.h"
#include "devserver/generals/formation_handlers.h"
#include "devserver/generals/generals_handlers.h"
#include "devserver/generals/recruit_handlers.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/handler_testing.h"
#include "devserver/server/session_table.h"
#include "devserver/store/account_store.h"
#include "devserver/store/database.h"
#include "devserver/store/player_store.h"
#include "protocol/codec.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/shared_records.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>

namespace zev::devserver
{
namespace
{
// The helpers go back to the store on each call and keep no copy, so an expectation on Stored()
// sees what a handler saved and not merely what it replied.
class DevelopHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        Open("liubei");
        RegisterGeneralsHandlers(table);
        RegisterRecruitHandlers(table);
        RegisterFormationHandlers(table);
        RegisterMainDataHandlers(table);
        PlayerState start;
        start.nickName = "liubei";
        start.gold = 250;
        start.silver = 2500;
        // After the name come level and star: wujiang_guanyu starts at level 10 with 2 stars and
        // can still grow, while wujiang_zhangfei starts at level 100, the top, with 5 stars.
        start.generals = {{"wujiang_guanyu", 10, 2, 0, 1, 3000}, {"wujiang_zhangfei", 100, 5, 0, 1, 3000}};
        ASSERT_TRUE(Players().Save(*session.accountId, Zone(), start));
    }

    PlayerStore Players() { return PlayerStore(*database); }
    // Zone and Stored dereference their results unchecked, so they may be called only for an
    // account that has a current zone and, for Stored, a saved player.
    std::string Zone() { return *Players().CurrentZone(*session.accountId); }
    PlayerState Stored() { return *Players().Load(*session.accountId, Zone()); }
    // The pointer leads into `s`. In General(Stored(), name)->level the temporary lives just to
    // the end of the expression, so a pointer that is kept longer needs a named state, as `after`
    // is below.
    const GeneralRecord* General(const PlayerState& s, const std::string& name)
    {
        for (const auto& g : s.generals)
            if (g.name == name)
                return &g;
        return nullptr;
    }
};

// The requests leave yaoshuiID unset, which selects payment in silver. Success is status 0 here,
// while a level-up by potion answers 1.
TEST_F(DevelopHandlersTest, ALevelUpWithoutAPotionSpendsSilverPerLevel)
{
    struct Case
    {
        const char* general;
        int32_t status;
        int32_t level;  // the general's level afterwards
        int64_t silver; // the player's silver afterwards
    };
    // Level 10 costs 1000, which takes 2500 down to 1500 and the general to 11. The next level
    // costs 100 x 11 = 1100, so the second row is refused once the silver is lowered.
    const Case cases[] = {
        {"wujiang_guanyu", 0, 11, 1500}, // 100 x 10
        {"wujiang_guanyu", 1, 11, 1500}, // 1100 needed
        {"wj_nobody", 2, 0, 1099},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.general);
        ZevWuJiangLevelupReq req;
        req.wuJiangName = Text(c.general);
        // The silver is set to one below the price of 1100 just before the refused case, which
        // tests the exact boundary. The row for wj_nobody relies on this 1099 as well.
        if (std::string_view(c.general) == "wujiang_guanyu" && c.status == 1)
        {
            PlayerState poor = Stored();
            poor.silver = 1099;
            ASSERT_TRUE(Players().Save(*session.accountId, Zone(), poor));
        }
        const auto reply = Ask<ZevWuJiangLevelupResp>("WuJiangLevelup", req);
        EXPECT_EQ(reply.status, c.status);
        const PlayerState after = Stored();
        if (const GeneralRecord* g = General(after, c.general))
        {
            EXPECT_EQ(g->level, c.level);
            ASSERT_TRUE(reply.wuJiang);
            EXPECT_EQ(reply.wuJiang->detail->level, c.level);
        }
        else
            EXPECT_FALSE(reply.wuJiang);
        // The refused row's silver column does not describe the lowered purse, so that row is left
        // out here and its silver is checked after the loop.
        if (c.status != 1)
        {
            EXPECT_EQ(after.silver, c.silver);
        }
    }
    EXPECT_EQ(Stored().silver, 1099); // the refused one spent nothing
}

TEST_F(DevelopHandlersTest, AutomaticLevelUpsFeedHeldPotionsUpToThePlayersLevelAndSpendNoSilver)
{
    PlayerState start = Stored();
    // The player's level caps the general: from 10, one single level-up and one automatic run
    // reach 13 and stop there, with potions left over.
    start.level = 13;
    ASSERT_TRUE(Players().Save(*session.accountId, Zone(), start));
    const PlayerScope owner{*session.accountId, Zone(), {}};
    // A failed lookup and a missing stack both count as 0, so a zero from here does not tell the
    // two apart.
    const auto held = [&](const char* id)
    {
        auto potion = FindStockItem(*database, owner, Text(id));
        return potion && *potion ? (*potion)->count : 0;
    };
    {
        const HeaderList headers;
        RequestContext context{"test", {}, session, *accounts, *database, "127.0.0.1", headers};
        // `held` reads the stock straight from the database, so the starting stock has to be
        // loaded before the first count is expected.
        ASSERT_TRUE(LoadStockPlayer(context)); // the starting stock: five of potion 1
    }
    ASSERT_EQ(held("item_xiaohao_jingyan_1"), 5);
    auto second = MakeRef<ZevPackageItemInfo>();
    second->itemId = Text("item_xiaohao_jingyan_2");
    second->count = 1;
    ASSERT_TRUE(PutStockCount(*database, owner, second));
    struct Case
    {
        const char* request;
        const char* general;
        int32_t status;
        int32_t level; // the general's level afterwards
        int32_t held1; // potions 1 and 2 held afterwards
        int32_t held2;
    };
    // One potion gives one level: 5 potions become 4 at level 11 and 2 at level 13. The last row
    // has a general at 100, above the player's 13, and still answers 2, so the top is judged
    // before the player's level.
    const Case cases[] = {
        {"WuJiangAutoLevelOnce", "wujiang_guanyu", 1, 11, 4, 1},
        {"WuJiangAutoLevelup", "wujiang_guanyu", 1, 13, 2, 1},    // two levels, to the player's level
        {"WuJiangAutoLevelup", "wujiang_guanyu", 3, 13, 2, 1},    // at the player's level
        {"WuJiangAutoLevelup", "wujiang_zhangfei", 2, 100, 2, 1}, // at the top
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.request) + " " + c.general);
        ZevWuJiangAutoLevelupReq req;
        req.name = Text(c.general);
        const auto reply = Ask<ZevWuJiangAutoLevelupResp>(c.request, req);
        EXPECT_EQ(reply.status, c.status);
        ASSERT_TRUE(reply.wuJiang);
        EXPECT_EQ(reply.wuJiang->detail->level, c.level);
        EXPECT_EQ(General(Stored(), c.general)->level, c.level);
        EXPECT_EQ(held("item_xiaohao_jingyan_1"), c.held1);
        EXPECT_EQ(held("item_xiaohao_jingyan_2"), c.held2);
        // The changed stacks come back for the client's inventory; a refusal changes none.
        EXPECT_EQ(reply.items.IsNullOrEmpty(), c.status != 1);
    }
    // The lowest potions go first; once none is held the refusal says so.
    start = Stored();
    // With the cap at 30 the stock is what ends the run: two of potion 1 and one of potion 2 give
    // three levels, 13 to 16. Both stacks changed, hence two items in the reply.
    start.level = 30;
    ASSERT_TRUE(Players().Save(*session.accountId, Zone(), start));
    ZevWuJiangAutoLevelupReq req;
    req.name = Text("wujiang_guanyu");
    const auto all = Ask<ZevWuJiangAutoLevelupResp>("WuJiangAutoLevelup", req);
    EXPECT_EQ(all.status, 1);
    EXPECT_EQ(General(Stored(), "wujiang_guanyu")->level, 16);
    EXPECT_EQ(all.items.Count(), 2u);
    EXPECT_EQ(Ask<ZevWuJiangAutoLevelupResp>("WuJiangAutoLevelOnce", req).status, 4);
    EXPECT_EQ(Stored().silver, 2500);
    ZevWuJiangAutoLevelupReq stranger;
    stranger.name = Text("wj_nobody");
    // An unknown general is an error here, unlike the silver level-up, which answers it with
    // status 2.
    EXPECT_TRUE(Answer("WuJiangAutoLevelup", Serialize(stranger)).IsError());
}

TEST_F(DevelopHandlersTest, APotionLevelFeedsOneHeldPotionUpToThePlayersLevel)
{
    PlayerState start = Stored();
    // Two levels above the general's 10, so the third row reaches the cap and the fourth is
    // refused with potions still held.
    start.level = 12;
    ASSERT_TRUE(Players().Save(*session.accountId, Zone(), start));
    const auto held = [this]
    {
        const PlayerScope owner{*session.accountId, Zone(), {}};
        auto potion = FindStockItem(*database, owner, Text("item_xiaohao_jingyan_1"));
        return potion && *potion ? (*potion)->count : 0;
    };
    struct Case
    {
        const char* general;
        int32_t potion;
        int32_t status;
        int32_t level; // the general's level afterwards
        int32_t held;  // potions held afterwards
    };
    // The stock goes 5, 4, 4, 3, 3, 3, as just the two rows with status 1 feed a potion. Potion 7
    // is refused with 4 although potion 1 is held: the request's own potion is used and no other
    // takes its place.
    const Case cases[] = {
        {"wujiang_guanyu", 1, 1, 11, 4},    {"wujiang_guanyu", 7, 4, 11, 4}, // a potion not held
        {"wujiang_guanyu", 1, 1, 12, 3},    {"wujiang_guanyu", 1, 3, 12, 3}, // at the player's level
        {"wujiang_zhangfei", 1, 2, 100, 3},                                  // at the top
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.general) + " " + std::to_string(c.potion));
        ZevWuJiangLevelupReq req;
        req.wuJiangName = Text(c.general);
        req.yaoshuiID = c.potion;
        // Read anew for each case, since an earlier row may have raised the general.
        req.level = General(Stored(), c.general)->level;
        const auto reply = Ask<ZevWuJiangLevelupResp>("WuJiangLevelup", req);
        EXPECT_EQ(reply.status, c.status);
        ASSERT_TRUE(reply.wuJiang);
        EXPECT_EQ(reply.wuJiang->detail->level, c.level);
        EXPECT_EQ(General(Stored(), c.general)->level, c.level);
        EXPECT_EQ(held(), c.held);
        // The reply's potion record has to show the count left after feeding, the same number the
        // database holds.
        if (c.status == 1)
        {
            ASSERT_TRUE(reply.yaoshui);
            EXPECT_EQ(reply.yaoshui->count, c.held);
        }
    }
    EXPECT_EQ(Stored().silver, 2500); // potions, not silver
    // A general the player lacks is refused.
    ZevWuJiangLevelupReq stranger;
    stranger.wuJiangName = Text("wj_nobody");
    stranger.yaoshuiID = 1;
    EXPECT_TRUE(Answer("WuJiangLevelup", Serialize(stranger)).IsError());
    // The request that ended in an error took no potion either.
    EXPECT_EQ(held(), 3);
}

TEST_F(DevelopHandlersTest, QueuedStatusesAnswerTheNextLevelupsInOrderAndChangeNothing)
{
    // The test keeps its own share of the queue, so statuses added after registration still reach
    // the handlers.
    auto statuses = std::make_shared<LevelupStatuses>();
    table = HandlerTable{}; // the generals' handlers again, with the queue
    RegisterGeneralsHandlers(table, statuses);
    RegisterRecruitHandlers(table);
    RegisterFormationHandlers(table);
    RegisterMainDataHandlers(table);
    PlayerState start = Stored();
    // At player level 30 and with potions in stock, the general at level 10 could rise. A refusal
    // below can therefore come only from the queue.
    start.level = 30;
    ASSERT_TRUE(Players().Save(*session.accountId, Zone(), start));
    // Both kinds of level-up draw on one queue: the 0 goes to the potion request and the 3 to the
    // automatic one that follows it.
    statuses->Queue(0);
    statuses->Queue(3);
    ZevWuJiangLevelupReq potion;
    potion.wuJiangName = Text("wujiang_guanyu");
    potion.yaoshuiID = 1;
    ZevWuJiangAutoLevelupReq automatic;
    automatic.name = Text("wujiang_guanyu");

    const auto first = Ask<ZevWuJiangLevelupResp>("WuJiangLevelup", potion);
    EXPECT_EQ(first.status, 0);
    ASSERT_TRUE(first.wuJiang);
    // The reply still carries the general, at its unchanged level, although the status came from
    // the queue.
    EXPECT_EQ(first.wuJiang->detail->level, 10);
    EXPECT_EQ(Ask<ZevWuJiangAutoLevelupResp>("WuJiangAutoLevelOnce", automatic).status, 3);
    EXPECT_EQ(General(Stored(), "wujiang_guanyu")->level, 10);
    EXPECT_EQ(Stored().silver, 2500);
    // The queue empty, the rule answers again.
    EXPECT_EQ(Ask<ZevWuJiangLevelupResp>("WuJiangLevelup", potion).status, 1);
    EXPECT_EQ(General(Stored(), "wujiang_guanyu")->level, 11);
}

// A star costs ten gold for each star the general already has: going from 2 to 3 costs 20, which
// leaves 230 of the 250.
TEST_F(DevelopHandlersTest, StarUpSpendsGoldPerStarUpToTheAwakeningStar)
{
    ZevWuJiangBreakupReq req;
    req.name = Text("wujiang_guanyu");
    const auto up = Ask<ZevWuJiangBreakupResp>("WuJiangBreakup", req);
    EXPECT_EQ(up.breakupStatus, 0);
    ASSERT_TRUE(up.detail && up.wuJiangBase);
    EXPECT_EQ(up.detail->detail->star, 3);
    EXPECT_EQ(up.wuJiangBase->star, 3);
    EXPECT_EQ(Stored().gold, 230);
    // Past five stars up to seven, where the page's button turns to awakening.
    req.name = Text("wujiang_zhangfei");
    // Two raises, 5 to 6 for 50 gold and 6 to 7 for 60. The third request is refused with 3 at
    // seven stars while 120 gold remains, so it is not the gold that stops it.
    EXPECT_EQ(Ask<ZevWuJiangBreakupResp>("WuJiangBreakup", req).breakupStatus, 0);
    EXPECT_EQ(Ask<ZevWuJiangBreakupResp>("WuJiangBreakup", req).breakupStatus, 0);
    EXPECT_EQ(General(Stored(), "wujiang_zhangfei")->star, 7);
    EXPECT_EQ(Stored().gold, 230 - 50 - 60);
    EXPECT_EQ(Ask<ZevWuJiangBreakupResp>("WuJiangBreakup", req).breakupStatus, 3);
    EXPECT_EQ(Stored().gold, 120);
    PlayerState poor = Stored();
    // One below the 30 that the fourth star costs, which tests the boundary; the refusal must
    // leave star and gold as they were.
    poor.gold = 29;
    ASSERT_TRUE(Players().Save(*session.accountId, Zone(), poor));
    req.name = Text("wujiang_guanyu");
    EXPECT_EQ(Ask<ZevWuJiangBreakupResp>("WuJiangBreakup", req).breakupStatus, 1);
    EXPECT_EQ(General(Stored(), "wujiang_guanyu")->star, 3);
    EXPECT_EQ(Stored().gold, 29);
}

TEST_F(DevelopHandlersTest, DrawsCostTheirPriceBringNewGeneralsAndCountTheGoldDraws)
{
    // A single gold draw costs 100 of the 250. The two starting generals are owned already, so
    // wujiang_machao is the first new one.
    ZevLookForReq one;
    one.count = 1;
    const auto first = Ask<ZevLookForRespExt>("DoLookFor", one);
    ASSERT_TRUE(first.resp && first.playerInfo && first.initResp);
    EXPECT_EQ(first.resp->type, 1);
    ASSERT_EQ(first.resp->wuJiangs.Count(), 1u);
    EXPECT_EQ(first.resp->wuJiangs[0]->name, Text("wujiang_machao"));
    ASSERT_EQ(first.infos.Count(), 1u);
    EXPECT_TRUE(first.infos[0]->isWuJiang);
    EXPECT_EQ(first.playerInfo->gold, 150);
    EXPECT_EQ(first.totalGoldLookForCount, 1);
    EXPECT_EQ(first.initResp->money, 100);
    EXPECT_TRUE(General(Stored(), "wujiang_machao"));

    ZevLookForReq silver;
    // Two silver draws cost 1000 each and take 2500 down to 500. They bring the two generals of
    // the pool that are still missing.
    silver.count = 2;
    silver.isSilverLookFor = true;
    const auto second = Ask<ZevLookForRespExt>("DoLookFor", silver);
    EXPECT_EQ(second.resp->type, 1);
    EXPECT_EQ(second.playerInfo->silver, 500);
    EXPECT_EQ(second.totalGoldLookForCount, 1); // silver draws are not counted
    EXPECT_TRUE(General(Stored(), "wujiang_huangzhong"));
    EXPECT_TRUE(General(Stored(), "wujiang_zhaoyun"));

    // The pool's last two (wujiang_guanyu, wujiang_zhangfei) are owned: the draw raises a star instead.
    ZevLookForReq ten;
    // The 150 gold left does not pay for ten draws but does pay for one. The refusal, type 2, must
    // take nothing, or the single draw after it would fail.
    ten.count = 10;
    const auto refused = Ask<ZevLookForRespExt>("DoLookFor", ten);
    EXPECT_EQ(refused.resp->type, 2);
    EXPECT_EQ(refused.playerInfo->gold, 150);
    const auto owned = Ask<ZevLookForRespExt>("DoLookFor", one);
    EXPECT_EQ(owned.resp->wuJiangs[0]->name, Text("wujiang_machao"));
    EXPECT_EQ(owned.resp->wuJiangs[0]->star, 2);
    EXPECT_EQ(owned.totalGoldLookForCount, 2);
    // Two at the start, one from gold and two from silver make five; the last draw raised
    // wujiang_machao to star 2 and added no entry.
    EXPECT_EQ(Stored().generals.size(), 5u);
}

TEST_F(DevelopHandlersTest, TheChangedFormationIsStoredAndTheMainDataCarriesIt)
{
    ZevChangeFormationReq req;
    // The empty name marks an empty place. It has to survive the round trip, because dropping it
    // would move wujiang_guanyu from the third place to the second.
    req.wuJiangs = List<Text>{Text("wujiang_zhangfei"), Text(""), Text("wujiang_guanyu")};
    req.wiseSkillIds = List<Text>{Text("s1")};
    req.bossID = Text("boss_1");
    const auto formation = Ask<ZevFormation>("ChangeFormation", req);
    EXPECT_EQ(formation.name, Text("main"));
    ASSERT_EQ(formation.wuJiangs.Count(), 3u);
    EXPECT_EQ(formation.wuJiangs[0], Text("wujiang_zhangfei"));
    EXPECT_EQ(formation.wuJiangs[1], Text(""));
    EXPECT_EQ(formation.bossID, Text("boss_1"));
    // A second request, answered by another handler, shows that the formation was stored and not
    // just echoed.
    const auto main = Ask<ZevMainPBRespExt>("syncMainInfo", ZevMainPBReq{});
    ASSERT_TRUE(main.resp && main.resp->formation);
    EXPECT_EQ(main.resp->formation->wuJiangs.Count(), 3u);
    EXPECT_EQ(main.resp->formation->wiseSkillIds[0], Text("s1"));

    ZevChangeFormationReq stranger;
    // wj_lvbu is not among the player's generals, and one such name is enough to refuse the whole
    // formation.
    stranger.wuJiangs = List<Text>{Text("wj_lvbu")};
    EXPECT_TRUE(Answer("ChangeFormation", Serialize(stranger)).IsError());
    EXPECT_EQ(Ask<ZevFormation>("ChangeFormation", req).wuJiangs.Count(), 3u); // the stored one stayed
}

// The attribute sum reads five required records: a role without such bonuses gets them at zero, not left out.
TEST_F(DevelopHandlersTest, TheDetailAttributeSumCarriesEveryRequiredRecord)
{
    const auto reply = Ask<WuJiangDetailAddAttribute>("WuJiangDetailAddAttribute", WuJiangDetailAddAttribute{});
    EXPECT_TRUE(reply.zlzyAttribute);
    EXPECT_TRUE(reply.yybgAddAtrributte);
    EXPECT_TRUE(reply.prestigeInfo);
    EXPECT_TRUE(reply.wiseSkillPassiveAdd);
    EXPECT_TRUE(reply.swornTeamAddValue);
}

TEST_F(DevelopHandlersTest, EveryOtherDevelopingRequestAnswersAnEmptyReplyOfItsKind)
{
    // The rest of these screens' requests have handlers of their own, tested beside them.
    for (const char* name :
         {"WuJiangDetailAddAttribute", "BookTechResearch", "UpdateHorses", "SummonWuJiang"})
    {
        // The body is empty, so these handlers must cope with a request whose fields are all
        // unset. Just the absence of an error is checked, not the content of the reply.
        const HandlerReply answer = Answer(name, {});
        EXPECT_FALSE(answer.IsError()) << name;
    }
    // None of these calls may spend gold or add a general, so the state must still equal the start
    // of SetUp.
    const PlayerState after = Stored();
    EXPECT_EQ(after.gold, 250);
    EXPECT_EQ(after.generals.size(), 2u);
}
} // namespace
} // namespace zev::devserver
