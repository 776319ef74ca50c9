/*
 * Exercises the growth requests for equipment, books, skills and awakening and checks their
 * statuses, their costs and what they store. A test prepares the player with Store and Hold, sends
 * requests with Ask or Refused and compares the typed replies with worked-out numbers. The
 * player's record is kept apart from his stock and his generals' growth, so Store can change level
 * or silver midway while raised pieces, books and items stay. Many expectations build on the
 * requests before them, so the order within a test matters.
 */
#include "devserver/compose/main_data_handlers.h"
#include "devserver/gamedata/inventory_stock.h"
#include "devserver/generals/book_handlers.h"
#include "devserver/generals/equipment_handlers.h"
#include "devserver/generals/generals_handlers.h"
#include "devserver/generals/growth_store.h"
#include "devserver/generals/skill_handlers.h"
#include "devserver/server/handler_testing.h"
#include "devserver/store/player_store.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/sys_info.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace zev::devserver
{
namespace
{
namespace G = GrowthRules;

class GrowthHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        Open("liubei");
        RegisterEquipmentHandlers(table, statuses);
        RegisterBookHandlers(table, statuses);
        RegisterSkillHandlers(table, statuses);
        Store(10, 1, 2500, 100);
    }
    /// The player with one general "wujiang_guanyu" at that level and star.
    void Store(int32_t level, int32_t star, int64_t silver, int32_t gold)
    {
        PlayerState start;
        start.nickName = "liubei";
        start.silver = silver;
        start.gold = gold;
        start.generals = {{"wujiang_guanyu", level, star, 0, 1, 3000}};
        PlayerStore players(*database);
        // Save replaces the whole record, so silver and gold are set, not added. On failure
        // ASSERT_TRUE leaves just this helper; the calling test goes on.
        ASSERT_TRUE(players.Save(*session.accountId, *players.CurrentZone(*session.accountId), start));
    }
    /// Sets the player's stock of an item.
    void Hold(const std::string& item, int32_t count)
    {
        const HeaderList headers;
        RequestContext context{"test", {}, session, *accounts, *database, "127.0.0.1", headers};
        auto stock = LoadStockPlayer(context);
        ASSERT_TRUE(stock);
        auto stack = MakeRef<ZevPackageItemInfo>();
        stack->itemId = Text(item);
        stack->count = count;
        ASSERT_TRUE(PutStockCount(*database, *stock, stack));
    }
    // Type 0 is the weapon, 1 the cloth and 2 the accessory, the order in which Levels and Breaks
    // list them.
    static ZevZevEquipLevelupReq Piece(int32_t type, const char* owner = "wujiang_guanyu")
    {
        ZevZevEquipLevelupReq req;
        req.owner = Text(owner);
        req.equipType = type;
        return req;
    }
    static ZevEquipBreakupReq Break(int32_t type)
    {
        ZevEquipBreakupReq req;
        req.owner = Text("wujiang_guanyu");
        req.equipType = type;
        return req;
    }
    // Kind 0 pays with silver and 1 with gold. The count is an upper bound: a run ends at the
    // first research that is refused.
    static ZevBookTechResearchTenReq Research(const char* type, int32_t kind, int32_t count)
    {
        ZevBookTechResearchTenReq req;
        req.req = MakeRef<ZevBookTechResearchReq>();
        req.req->techType = Text(type);
        req.req->wuJiangName = Text("wujiang_guanyu");
        req.req->reserarchType = kind;
        req.count = count;
        return req;
    }
    static std::vector<int32_t> Levels(const ZevWuJiang& w)
    {
        return {w.weapon->detail->level, w.cloth->detail->level, w.accessory->detail->level};
    }
    static std::vector<int32_t> Breaks(const ZevWuJiang& w)
    {
        return {w.weapon->detail->breakLevel, w.cloth->detail->breakLevel, w.accessory->detail->breakLevel};
    }

    std::shared_ptr<LevelupStatuses> statuses = std::make_shared<LevelupStatuses>();
};

// Going from level n to n + 1 costs 100 * n silver, and a piece cannot pass its general's level.
// From level 1 the price is 100: 2500 leaves 2400, 99 is one short, and a general at level 1 keeps
// the piece at 1 with the silver untouched.
TEST_F(GrowthHandlersTest, OneLevelOfAPieceSpendsSilverWithinTheGeneralsLevel)
{
    struct Case
    {
        int32_t generalLevel;
        int64_t silver;
        int32_t status;
        int32_t weaponLevel;
        int64_t silverAfter;
    };
    for (const Case& c : {Case{10, 2500, G::EquipLevelled, 2, 2400}, Case{10, 99, G::EquipSilverShort, 1, 99},
                          Case{1, 2500, G::EquipAtGeneralLevel, 1, 2500}})
    {
        // The first DELETE can meet no table yet and fail, which is why its result is dropped; the
        // later ones clear the weapon level that the case before stored, which Store does not
        // touch.
        Store(c.generalLevel, 1, c.silver, 0);
        // Each case starts with nothing raised (the table is made on the first growth request).
        (void)database->Execute("DELETE FROM general_growth");
        const auto reply = Ask<ZevEquipLevelupResp>("LevelupEquip", Piece(0));
        EXPECT_EQ(reply.status, c.status) << c.silver;
        ASSERT_TRUE(reply.wuJiang);
        EXPECT_EQ(reply.wuJiang->weapon->detail->level, c.weaponLevel) << c.silver;
        EXPECT_EQ(reply.wuJiang->weapon->nextLevelMoney, 100 * c.weaponLevel);
        EXPECT_EQ(reply.playerInfo->silver, c.silverAfter) << c.silver;
    }
    // The stored piece: the next answer starts from level 2.
    Store(10, 1, 2500, 0);
    (void)database->Execute("DELETE FROM general_growth");
    Ask<ZevEquipLevelupResp>("LevelupEquip", Piece(1));
    EXPECT_EQ(Levels(*Ask<ZevEquipLevelupResp>("LevelupEquip", Piece(1)).wuJiang), (std::vector<int32_t>{1, 3, 1}));
}

TEST_F(GrowthHandlersTest, AGeneralOfAnotherPlayerIsRefusedAndAQueuedStatusAnswers)
{
    EXPECT_EQ(Refused("LevelupEquip", Piece(0, "wj_stranger")), 923);
    EXPECT_EQ(Refused("BookTechActive", ZevBookTechActiveReq{}), 923);
    WuJiangTalentLevelUpReq talent;
    talent.wuJiangName = Text("wj_stranger");
    EXPECT_EQ(Refused("levelUpFactionSkill", talent), 923);

    // A queued status is used up by one reply: the first request answers it, the second is worked
    // out from the stored state and levels the piece with 100 of the 2500 silver.
    statuses->Queue(0);
    EXPECT_EQ(Ask<ZevEquipLevelupResp>("LevelupEquip", Piece(0)).status, 0);
    EXPECT_EQ(Ask<ZevEquipLevelupResp>("LevelupEquip", Piece(0)).status, G::EquipLevelled);
}

TEST_F(GrowthHandlersTest, AutomaticLevelUpsRaiseUpToTheGeneralAndAllPiecesSucceedOnlyOnZero)
{
    // Nine levels at 100 to 900 cost 4500, which takes the accessory to the general's level 10 and
    // leaves 5500.
    Store(10, 1, 10000, 0);
    const auto one = Ask<ZevEquipAutoLevelupRespExt>("AutoLevelupEquip", Piece(2));
    EXPECT_EQ(one.resp->status, G::EquipLevelled);
    EXPECT_EQ(Levels(*one.wuJiang), (std::vector<int32_t>{1, 1, 10}));
    EXPECT_EQ(one.resp->costMoney, 100 * (1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9));

    // The request's type 0 does not limit it to the weapon. The weapon is served first; the cloth
    // then gets 100 + 200 + 300 + 400 and stops at level 5.
    const auto all = Ask<ZevEquipAutoLevelupRespExt>("AutoLevelupAllEquip", Piece(0));
    EXPECT_EQ(all.resp->status, G::AllLevelled);
    EXPECT_EQ(Levels(*all.wuJiang), (std::vector<int32_t>{10, 5, 10})); // the 5500 left: 4500 and 1000
    EXPECT_EQ(all.playerInfo->silver, 0);
    // With no silver left the cloth cannot rise either. The request after this one answers with
    // the refusal of the weapon, which is at level 10, and not with the cloth's want of silver.
    EXPECT_EQ(Ask<ZevEquipAutoLevelupRespExt>("AutoLevelupAllEquip", Piece(0)).resp->status, G::AllNothingRaised);
    // The first piece's refusal answers when none rose.
    EXPECT_EQ(Ask<ZevEquipAutoLevelupRespExt>("LevelUpAllEquip", Piece(0)).resp->status, G::EquipAtGeneralLevel);
}

TEST_F(GrowthHandlersTest, BreakUpSpendsItsMaterialsAndTellsWhenTheGeneralRose)
{
    // The first break-up takes one of the 20 materials; the next would take two, a second material
    // and a general at level 10, as the reply announces.
    const auto weapon = Ask<ZevEquipBreakupResp>("EquipBreakup", Break(0));
    EXPECT_EQ(weapon.status, G::BrokeUp);
    EXPECT_EQ(Breaks(*weapon.wuJiang), (std::vector<int32_t>{1, 0, 0}));
    ASSERT_EQ(weapon.mats.Count(), 1u);
    EXPECT_EQ(weapon.mats[0]->itemId, Text(G::BreakMaterial));
    EXPECT_EQ(weapon.mats[0]->count, 19); // of the starting 20
    EXPECT_EQ(weapon.wuJiang->weaponMat1->needCount, 2);
    EXPECT_EQ(weapon.wuJiang->weaponMat2->name, Text(G::BreakMaterial2));
    EXPECT_EQ(weapon.wuJiang->nextBreakWeaponLevel, 10);

    // Cloth and accessory follow; the weapon lacks its second material.
    const auto all = Ask<ZevEquipBreakupResp>("BreakUpAllEquip", Break(0));
    // With cloth and accessory also at break level 1 the three pieces stand level, and the status
    // tells that the general rose with them, which the weapon's break-up alone did not bring.
    EXPECT_EQ(all.status, G::BreakGeneralRose);
    EXPECT_EQ(Breaks(*all.wuJiang), (std::vector<int32_t>{1, 1, 1}));
    EXPECT_EQ(Ask<ZevEquipBreakupResp>("EquipBreakup", Break(0)).status, G::BreakMaterialsShort);

    // The second material is supplied so that the lack of it no longer answers; a general at level
    // 9 is one below the 10 that the earlier reply named.
    Hold(G::BreakMaterial2, 1);
    Store(9, 1, 0, 0);
    EXPECT_EQ(Ask<ZevEquipBreakupResp>("EquipBreakup", Break(0)).status, G::BreakNeedsLevel);
}

TEST_F(GrowthHandlersTest, ABookActivatesWithItsBookAndResearchStopsWhenTheSilverRunsOut)
{
    ZevBookTechActiveReq active;
    active.techType = Text("szbf");
    active.wuJiangName = Text("wujiang_guanyu");
    EXPECT_EQ(Ask<ZevBookTechActivrResp>("BookTechActive", active).status, ZevBookTechActiveStatus::HaveNoBook);
    EXPECT_EQ(Ask<ZevBookTechResearchTenResp>("BookTechResearchTen", Research("szbf", 0, 1)).results[0]->status,
              ZevBookTechResearchStatus::NotActive);
    Hold("book_szbf", 1);
    // Activation uses the book up: one held, none after. The second try still answers IsActive and
    // not HaveNoBook, so the active state is checked before the stock.
    const auto activated = Ask<ZevBookTechActivrResp>("BookTechActive", active);
    EXPECT_EQ(activated.status, ZevBookTechActiveStatus::Success);
    ASSERT_TRUE(activated.bookTech);
    EXPECT_TRUE(activated.bookTech->isActive);
    EXPECT_EQ(activated.bookTech->level, 1);
    EXPECT_EQ(activated.bookItem->count, 0);
    EXPECT_EQ(Ask<ZevBookTechActivrResp>("BookTechActive", active).status, ZevBookTechActiveStatus::IsActive);

    // 1000 silver: 100 (level 2), 200, 200 (level 3), 300, then 300 more than the 200 left.
    Store(10, 1, 1000, 0);
    // A silver research costs 100 per level of the book and gives 10 experience, and a level takes
    // 10 per level: one research ends level 1, two end level 2, and the fourth leaves 10
    // experience at level 3.
    const auto ten = Ask<ZevBookTechResearchTenResp>("BookTechResearchTen", Research("szbf", 0, 10));
    std::vector<int32_t> seen, costs;
    for (const auto& r : ten.results)
    {
        seen.push_back(r->status);
        costs.push_back(r->cost);
    }
    // Ten were asked for and five answered: status 1 marks a research that raised the level, 0 one
    // that did not, and the refused fifth closes the list at no cost.
    EXPECT_EQ(seen, (std::vector<int32_t>{1, 0, 1, 0, ZevBookTechResearchStatus::MoneyNotEnough}));
    EXPECT_EQ(costs, (std::vector<int32_t>{100, 200, 200, 300, 0}));
    EXPECT_EQ(ten.playerInfo->silver, 200);
    ASSERT_EQ(ten.packageItems.Count(), 1u);
    EXPECT_EQ(ten.packageItems[0]->count, 16);
    const Ref<ZevBookTech>& tech = ten.wuJiang->bookTechs[0];
    EXPECT_EQ(tech->level, 3);
    EXPECT_EQ(tech->exp, 10);
}

TEST_F(GrowthHandlersTest, AResearchAtABreakPointWaitsForTheBreakUp)
{
    Hold("book_szbf", 1);
    ZevBookTechActiveReq active;
    active.techType = Text("szbf");
    active.wuJiangName = Text("wujiang_guanyu");
    Ask<ZevBookTechActivrResp>("BookTechActive", active);
    Store(10, 1, 100000, 1000);
    // Gold researches, 10 gold each: levels 1 to 5 take 10 + 20 + 30 + 40 experience.
    const auto ten = Ask<ZevBookTechResearchTenResp>("BookTechResearchTen", Research("szbf", 1, 20));
    // The 100 experience take ten researches and 100 of the 1000 gold. The eleventh finds the book
    // waiting at level 5, so the run of 20 ends there with the refusal as its last entry.
    EXPECT_EQ(ten.results.Count(), 11u);
    EXPECT_EQ(ten.results[10]->status, ZevBookTechResearchStatus::NeedBreakUp);
    EXPECT_EQ(ten.playerInfo->gold, 900);
    EXPECT_TRUE(ten.wuJiang->bookTechs[0]->isBreakUp);

    ZevBookTechIntensifyRes breakup;
    breakup.bookType = Text("szbf");
    breakup.wujiangName = Text("wujiang_guanyu");
    // The request has to name the level the book stands at: 4 is refused, while 5 clears isBreakUp
    // and lets research go on.
    breakup.level = 4;
    EXPECT_FALSE(Ask<ZevBookTechIntensifyResp>("BookTechIntensify", breakup).status); // not its level
    breakup.level = 5;
    const auto broke = Ask<ZevBookTechIntensifyResp>("BookTechIntensify", breakup);
    EXPECT_TRUE(broke.status);
    EXPECT_FALSE(broke.wuJiang->bookTechs[0]->isBreakUp);
    EXPECT_EQ(Ask<ZevBookTechResearchTenResp>("BookTechResearchTen", Research("szbf", 1, 1)).results[0]->status,
              ZevBookTechResearchStatus::AddExp);
}

TEST_F(GrowthHandlersTest, SkillsSpendPointsUpToTheGeneralAndTheRefillCostsGold)
{
    // The general's level 8 is what caps the skill: rising from 1 to 8 takes seven points, one per
    // level, and a second request finds nothing to raise.
    Store(8, 1, 100000, 60);
    ZevSkillLevelupReq all;
    all.owner = Text("wujiang_guanyu");
    all.type = 2;
    all.islevelAll = true;
    const auto up = Ask<ZevSkillLevelupResp>("SkillLevelup", all);
    EXPECT_EQ(up.status, 0);
    EXPECT_EQ(up.wuJiang->autoSkill1->detail->level, 8);
    EXPECT_EQ(up.playerInfo->skillNum, G::SkillPoints - 7);
    EXPECT_EQ(Ask<ZevSkillLevelupResp>("SkillLevelup", all).status, 7);

    ZevSkillBreakupReq breakup;
    breakup.owner = Text("wujiang_guanyu");
    breakup.type = 2;
    EXPECT_EQ(Ask<ZevSkillBreakupResp>("SkillBreakup", breakup).status, 3); // below the cap of 10

    const auto refill = Ask<ZevResetSkillNumResp>("ResetSkillNum", ZevSkillLevelupReq{});
    EXPECT_TRUE(refill.success);
    EXPECT_EQ(refill.playerInfo->skillNum, G::SkillPoints);
    EXPECT_EQ(refill.playerInfo->gold, 10);
    EXPECT_FALSE(Ask<ZevResetSkillNumResp>("ResetSkillNum", ZevSkillLevelupReq{}).success); // full already
}

TEST_F(GrowthHandlersTest, TheMainDataCarriesTheSkillPointsAndEachGeneralsGrowth)
{
    RegisterMainDataHandlers(table);
    Store(8, G::AwakeStar, 100000, 0);
    ZevSkillLevelupReq all;
    all.owner = Text("wujiang_guanyu");
    all.type = 2;
    all.islevelAll = true;
    ASSERT_EQ(Ask<ZevSkillLevelupResp>("SkillLevelup", all).status, 0);
    // Ten souls are what the first awakening takes; the general was stored at AwakeStar because
    // one with a single star is refused.
    Hold("soul_wujiang_guanyu", 10);
    ZevWuJiangBreakupReq awake;
    awake.name = Text("wujiang_guanyu");
    ASSERT_EQ(Ask<ZevWuJiangBreakupResp>("WuJiangAwakeup", awake).breakupStatus, 0);

    const auto main = Ask<ZevMainPBRespExt>("syncMainInfo", ZevMainPBReq{});
    ASSERT_TRUE(main.resp && main.resp->playerInfo);
    EXPECT_EQ(main.resp->playerInfo->skillNum, G::SkillPoints - 7);
    EXPECT_EQ(main.resp->playerInfo->maxSkillNum, G::SkillPoints);
    ASSERT_TRUE(main.sysInfo);
    EXPECT_EQ(main.sysInfo->maxWuJiangStar, G::AwakeStar);
    ASSERT_EQ(main.wuJiangDetails.Count(), 1u);
    const auto& detail = *main.wuJiangDetails[0];
    EXPECT_EQ(detail.autoSkill1->detail->level, 8);
    EXPECT_EQ(detail.wujiangAwakeInfo->level, 1);
    EXPECT_EQ(detail.wujiangAwakeInfo->curAwakeItems.Count(), static_cast<std::size_t>(G::AwakeSlots));
}

TEST_F(GrowthHandlersTest, AwakeningTakesSoulsAndEverySlotBeforeTheNextLevel)
{
    ZevWuJiangBreakupReq req;
    req.name = Text("wujiang_guanyu");
    EXPECT_EQ(Ask<ZevWuJiangBreakupResp>("WuJiangAwakeup", req).breakupStatus, 1); // one star
    Store(10, G::AwakeStar, 5000, 0);                                              // eight slots take 4000
    EXPECT_EQ(Ask<ZevWuJiangBreakupResp>("WuJiangAwakeup", req).breakupStatus, 6); // no souls
    Hold("soul_wujiang_guanyu", 25);
    const auto first = Ask<ZevWuJiangBreakupResp>("WuJiangAwakeup", req);
    EXPECT_EQ(first.breakupStatus, 0);
    EXPECT_EQ(first.wuJiangBase->soulCount, 15);
    EXPECT_EQ(first.detail->wujiangAwakeInfo->curAwakeItems.Count(), 8u);
    EXPECT_EQ(first.detail->wujiangAwakeInfo->needMat->needCount, 20);
    // Souls are short here too, 15 of 20, yet the answer is 4 for the empty slots, so the slots
    // are checked before the souls.
    EXPECT_EQ(Ask<ZevWuJiangBreakupResp>("WuJiangAwakeup", req).breakupStatus, 4);
    // Each request fills one slot. After eight, the ninth has none to fill, and the souls become
    // the reason that the awakening is refused.
    for (int i = 0; i < 8; ++i)
        ASSERT_EQ(Ask<ZevWuJiangBreakupResp>("wuJiangActive", req).breakupStatus, 0) << i;
    EXPECT_EQ(Ask<ZevWuJiangBreakupResp>("wuJiangActive", req).breakupStatus, 1);
    EXPECT_EQ(Ask<ZevWuJiangBreakupResp>("WuJiangAwakeup", req).breakupStatus, 6); // 15 of 20 souls

    WuJiangTalentLevelUpReq talent;
    talent.wuJiangName = Text("wujiang_guanyu");
    // The slots leave 1000 of the 5000 silver, enough for talent level 1 but not for level 2.
    const auto raised = Ask<WuJiangTalentLevelUpResp>("levelUpFactionSkill", talent);
    EXPECT_EQ(raised.status, 0);
    ASSERT_EQ(raised.wuJiangDetails.Count(), 1u);
    EXPECT_EQ(raised.wuJiangDetails[0]->factionSkill->currentLevel, 1);
    EXPECT_EQ(Ask<WuJiangTalentLevelUpResp>("levelUpFactionSkill", talent).status, 3); // no silver left for level 2
}
TEST_F(GrowthHandlersTest, EverySkillAndTalentOfTheMainDataNamesARowOfTheShippedSkillTable)
{
    RegisterMainDataHandlers(table);
    PlayerState start;
    start.nickName = "liubei";
    for (const char* general : {"wujiang_guanyu", "wujiang_zhangfei", "wujiang_zhaoyun", "wujiang_liubei"})
        start.generals.push_back({general, 10, 1, 0, 1, 3000});
    PlayerStore players(*database);
    ASSERT_TRUE(players.Save(*session.accountId, *players.CurrentZone(*session.accountId), start));

    const auto main = Ask<ZevMainPBRespExt>("syncMainInfo", ZevMainPBReq{});
    // A name of the right form is not enough: it also has to be a row of the shipped table, which
    // catches a general that the table lacks.
    const std::set<std::string> shipped = ShippedRowKeys("res/tables/skill.csv");
    // Without this count an empty list would skip the loop and pass.
    ASSERT_EQ(main.wuJiangDetails.Count(), start.generals.size());
    for (const Ref<ZevWuJiang>& detail : main.wuJiangDetails)
    {
        SCOPED_TRACE(detail->name.str());
        const std::string stem = detail->name.str().substr(std::string_view("wujiang_").size());
        // The index is the number in the row name: for "wujiang_guanyu" the stem is "guanyu" and
        // the rows are guanyu0, guanyu1 and guanyu2, with guanyu_talent for the talent.
        const Ref<ZevSkill> skills[] = {detail->activeSkill, detail->autoSkill1, detail->autoSkill2};
        for (std::size_t slot = 0; slot < std::size(skills); ++slot)
        {
            ASSERT_TRUE(skills[slot] && skills[slot]->detail);
            const std::string row = skills[slot]->detail->resName.str();
            EXPECT_EQ(row, stem + std::to_string(slot));
            EXPECT_TRUE(shipped.contains(row)) << row;
        }
        ASSERT_TRUE(detail->factionSkill);
        const std::string talent = detail->factionSkill->factionSkillName.str();
        EXPECT_EQ(talent, stem + "_talent");
        EXPECT_TRUE(shipped.contains(talent)) << talent;
    }
}
} // namespace
} // namespace zev::devserver
