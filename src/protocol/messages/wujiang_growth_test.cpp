/*
 * Checks fight power, the growth checks and the kill-step look-ups of the general records against
 * an in-memory source. The tests of growth start from a state that unlocks every feature and a
 * general below the usual limits, then change one condition at a time. The expected values
 * therefore depend on the numbers set in these two helpers. Table cells, inventory stacks and held
 * souls are added by the test that needs them.
 */
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/wujiang_state_testing.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace zev
{
namespace
{
using testing::WuJiangStateStandIn;

// A player at level 30 past stage 25, with rules that unlock everything at level 10 and stage 5.
WuJiangStateStandIn UnlockedState()
{
    WuJiangStateStandIn s;
    s.playerInfo->Level = 30;
    s.playerInfo->silver = 10000;
    s.playerInfo->skillNum = 3;
    s.currentLevelId = 25;
    auto& r = *s.sysInfo;
    r.starupLevel = r.equipupLevel = r.weaponupLevel = r.skillupLevel = r.unlockFightSoulLevel = r.levelupLevel = 10;
    r.starupLevelId = r.equipupLevelId = r.weaponupLevelId = r.skillupLevelId = r.unlockFightSoulLevelId =
        r.levelupLevelId = 5;
    r.maxWuJiangStar = 5;
    r.maxWuJiangLevel = 80;
    r.maxEquipStar = 6;
    r.maxSkillLevel = 60;
    r.maxSkillBreakLevel = 4;
    r.maxKillLevel = 3;
    // The slot levels rise in steps, so the player's level 30 opens slots 0 and 1 but not slot 2
    // at 40.
    r.fightSoul0Level = 10;
    r.fightSoul1Level = 20;
    r.fightSoul2Level = 40;
    r.fightSoul3Level = 50;
    r.fightSoul4Level = 60;
    return s;
}

// An owned general at level 20 and star 2, which leaves room below the player's level 30, the top
// level 80 and the top star 5. Fields not set here keep their defaults.
WuJiangBase General()
{
    WuJiangBase w;
    w.name = "wujiang_yuji";
    w.isWuJiang = true;
    w.level = 20;
    w.star = 2;
    return w;
}

constexpr std::array<std::string_view, 4> weaponColumns{"weaponMat1", "weaponMat1Count", "weaponMat2",
                                                        "weaponMat2Count"};
} // namespace

TEST(WuJiangBaseFightTest, BothRecordsPassTheirBaseAndTheSumOfTheirRates)
{
    WuJiangStateStandIn s;
    // The conversion drops the fraction of the rate, so 1000 with 3.5 gives 3000 + 3 and 900 with
    // 1.5 gives 2700 + 1. The exact rates are checked below from the recorded calls.
    s.longFight = [](int32_t oldFight, float rate) { return static_cast<int64_t>(oldFight) * 3 + int64_t(rate); };
    WuJiangBase summary = General();
    summary.fight = 1000;
    summary.FactionSkillFightRate = 1.5f;
    summary.countryFightRate = 2.0f;
    EXPECT_EQ(summary.GetFight(s), 3003);
    ZevWuJiang detail;
    detail.name = "wujiang_yuji";
    detail.detail->fight = 900;
    detail.factionSkill->factionSkillTotalAdd->fightRate = 1.0f;
    detail.countryFightRate = 0.5f;
    EXPECT_EQ(detail.Fight(s), 2701);
    ASSERT_EQ(s.fightCalls.size(), 2u);
    EXPECT_EQ(s.fightCalls[0].name, "wujiang_yuji");
    EXPECT_EQ(s.fightCalls[0].oldFight, 1000);
    EXPECT_FLOAT_EQ(s.fightCalls[0].rate, 3.5f);
    EXPECT_EQ(s.fightCalls[1].oldFight, 900);
    EXPECT_FLOAT_EQ(s.fightCalls[1].rate, 1.5f);
}

TEST(WuJiangBaseChecksTest, StarUpNeedsTheLevelThenTheStageThenSoulsAndAStarBelowTheTop)
{
    struct Case
    {
        const char* what;
        std::function<void(WuJiangStateStandIn&, WuJiangBase&)> change;
        bool want;
    };
    // Each row after the first breaks one condition, with the values just past the limit: level 9
    // against 10, stage 4 against 5, 29 souls against 30.
    const Case cases[] = {
        {"all met", [](auto&, auto&) {}, true},
        {"player level below", [](auto& s, auto&) { s.playerInfo->Level = 9; }, false},
        {"stage below", [](auto& s, auto&) { s.currentLevelId = 4; }, false},
        {"souls short", [](auto&, auto& w) { w.soulCount = 29; }, false},
        {"at the top star", [](auto&, auto& w) { w.star = 5; }, false},
        {"no rule record yet", [](auto& s, auto&) { s.sysInfo = nullptr; }, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // State and general are rebuilt for each row, so that a change such as the removed rule
        // record does not carry over.
        auto s = UnlockedState();
        auto w = General();
        w.soulCount = 30;
        w.nextStarupSoul = 30;
        c.change(s, w);
        EXPECT_EQ(w.CanStarUp(s), c.want);
    }
}

TEST(WuJiangBaseChecksTest, EquipmentLevelsUpBelowTheGeneralsLevelWithSilverBeyondThirtyTwoBits)
{
    auto s = UnlockedState();
    auto w = General();
    // This is above INT32_MAX, so the first expectation holds only if the silver is compared in 64
    // bits.
    s.playerInfo->silver = 3'000'000'000LL;
    EXPECT_TRUE(w.CanLevelUpEquip(s, 19, INT32_MAX));
    EXPECT_FALSE(w.CanLevelUpEquip(s, 20, 1)); // an equipment level equal to the general's blocks it
    s.playerInfo->silver = 99;
    EXPECT_FALSE(w.CanLevelUpEquip(s, 1, 100));
    // Weapon and armour stand at the general's level 20 and cannot rise. The accessory at 3 can,
    // and its price of 99 equals the silver left from above.
    w.weaponLevel = 20;
    w.armLevel = 20;
    w.accLevel = 3;
    w.accNextMoney = 99;
    EXPECT_TRUE(w.CanLevelUp(s)); // the accessory is enough
}

TEST(WuJiangBaseChecksTest, BreakUpReadsItsMaterialsOnlyBelowTheTopAndWithinTheGeneralsBreakLevel)
{
    auto s = UnlockedState();
    auto w = General();
    w.breakLevel = 2;
    // A cell is addressed as table/row/column, and the row key here ends in the general's break
    // level, 2.
    s.cells["wujiangbreakupmat/wujiang_yuji_2/weaponMat1"] = "item_iron";
    s.cells["wujiangbreakupmat/wujiang_yuji_2/weaponMat1Count"] = "3";
    s.cells["wujiangbreakupmat/wujiang_yuji_2/weaponMat2"] = "item_wood";
    s.cells["wujiangbreakupmat/wujiang_yuji_2/weaponMat2Count"] = "1";
    s.AddItem("item_iron", 3);
    s.AddItem("item_wood", 1);

    EXPECT_FALSE(w.CanBreakUpEquip(s, 6, "wujiangbreakupmat", 10, weaponColumns)); // at maxEquipStar
    EXPECT_FALSE(w.CanBreakUpEquip(s, 3, "wujiangbreakupmat", 10, weaponColumns)); // above the general's
    // Both refusals above must come from the limits alone, before a single table cell is read.
    EXPECT_TRUE(s.cellsRead.empty());

    // Everything is at its exact limit: piece level 2 at general break level 2, level 20 of 20,
    // and 3 iron and 1 wood in stock.
    EXPECT_TRUE(w.CanBreakUpEquip(s, 2, "wujiangbreakupmat", 20, weaponColumns));
    EXPECT_FALSE(w.CanBreakUpEquip(s, 2, "wujiangbreakupmat", 21, weaponColumns)); // level short
    // Adding an item again sets its count rather than raising it: 2 iron is now short of the 3
    // needed.
    s.AddItem("item_iron", 2);
    EXPECT_FALSE(w.CanBreakUpEquip(s, 2, "wujiangbreakupmat", 20, weaponColumns));
    // The stock is restored first, so that the unreadable count is the only reason left for the
    // refusal.
    s.AddItem("item_iron", 3);
    s.cells["wujiangbreakupmat/wujiang_yuji_2/weaponMat1Count"] = "x";
    EXPECT_FALSE(w.CanBreakUpEquip(s, 2, "wujiangbreakupmat", 20, weaponColumns)); // a broken count cell
}

TEST(WuJiangBaseChecksTest, ASkillAtTheCapOfItsBreakLevelOnlyBreaksUpBelowTheTopWithEnoughMaterial)
{
    auto s = UnlockedState();
    auto w = General();
    w.breakLevel = 3;
    // Only skill 0 is open at break level 3. The limit of 9 keeps the other two from answering
    // true in its place.
    s.sysInfo->unlockSkill0 = 1;
    s.sysInfo->unlockSkill1 = 9;
    s.sysInfo->unlockSkill2 = 9;
    s.cells["skillbreakuplevel/1/level"] = "10";
    s.cells["wujiangskillupmat/wujiang_yuji_SK0_1/skillMat"] = "item_book";
    s.cells["wujiangskillupmat/wujiang_yuji_SK0_1/skillMatCount"] = "2";
    w.skill0BreakLevel = 1;
    w.skill0Money = 500;

    // Level 9 is below both the cap of 10 and the general's level 20, and the price of 500 is
    // covered by 10000 silver.
    w.skill0Level = 9; // below the cap: levels with a point and silver
    EXPECT_TRUE(w.CanSkillUp(s));
    s.playerInfo->skillNum = 0;
    EXPECT_FALSE(w.CanSkillUp(s));

    // The skill points are still 0 here, so the success once the books are added shows that a
    // break-up needs no point.
    w.skill0Level = 10; // at the cap: needs the break-up material
    EXPECT_FALSE(w.CanSkillUp(s));
    s.AddItem("item_book", 2);
    EXPECT_TRUE(w.CanSkillUp(s));
    // The skill's break level 1 now equals the top, which blocks the break-up although the
    // material is held.
    s.sysInfo->maxSkillBreakLevel = 1;
    EXPECT_FALSE(w.CanSkillUp(s));

    w.breakLevel = 0; // below the skill's unlock break level
    // The top is raised again, so that the general's break level of 0 against the required 1 is
    // what refuses.
    s.sysInfo->maxSkillBreakLevel = 4;
    EXPECT_FALSE(w.CanSkillUp(s));
    EXPECT_EQ(WuJiangBase::CheckNeedBreakLevel(s, 1), 1);
    EXPECT_EQ(WuJiangBase::CheckNeedBreakLevel(s, 3), 9);
}

TEST(WuJiangBaseChecksTest, AFightSoulFitsAFreeSlotOfTheLevelOnlyWhenAHeldSoulIsOfANewType)
{
    auto s = UnlockedState();
    auto w = General();
    EXPECT_FALSE(w.CanEquipFightSoul(s)); // no held soul
    // With nothing equipped, slot 0 is free and its level 10 is within the player's 30.
    s.heldSoulTypes = {2};
    EXPECT_TRUE(w.CanEquipFightSoul(s)); // slot 0 at level 10
    w.equipedSoulTypes = List<int32_t>{2};
    EXPECT_FALSE(w.CanEquipFightSoul(s)); // the only held type is equipped
    // Type 4 is new and within 1 to 5, so the held-soul condition is met again and the slot levels
    // decide.
    s.heldSoulTypes = {2, 6, 4};
    EXPECT_TRUE(w.CanEquipFightSoul(s)); // slot 1 at level 20
    w.equipedSoulTypes = List<int32_t>{2, 1};
    EXPECT_FALSE(w.CanEquipFightSoul(s)); // slot 2 needs level 40
    // Type 4 is still not equipped and level 99 opens every slot, so only the count of five can
    // refuse.
    w.equipedSoulTypes = List<int32_t>{1, 2, 3, 5, 1};
    s.playerInfo->Level = 99;
    EXPECT_FALSE(w.CanEquipFightSoul(s)); // five equipped
}

TEST(WuJiangBaseChecksTest, APotionLevelsAGeneralBelowThePlayerAndTheTopLevel)
{
    auto s = UnlockedState();
    auto w = General();
    auto potion = MakeRef<ZevYaoShuiItem>();
    potion->name = "item_exp1";
    s.yaoShuis.Add(potion);
    // The potion is listed as usable, but the inventory has no stack of that name yet.
    EXPECT_FALSE(w.CanLevelUpWuJiang(s));
    s.AddItem("item_exp1", 1);
    EXPECT_TRUE(w.CanLevelUpWuJiang(s));
    // Equal to the player's level 30 and far below the top of 80, so the player's level is the
    // limit that refuses.
    w.level = 30;
    EXPECT_FALSE(w.CanLevelUpWuJiang(s));
}

TEST(WuJiangBaseChecksTest, TheRedDotIsOnlyForOwnedGenerals)
{
    auto s = UnlockedState();
    auto w = General();
    // Star-up is met with exactly 10 of 10 souls. It is the first check in Hint, so no table cells
    // are needed.
    w.soulCount = 10;
    w.nextStarupSoul = 10;
    EXPECT_TRUE(w.Hint(s));
    w.isWuJiang = false;
    EXPECT_FALSE(w.Hint(s));
}

TEST(ZevWuJiangKillTest, StepsAreFoundByLevelAndTheTopLevelAnswersTheLastStep)
{
    auto s = UnlockedState(); // maxKillLevel 3
    ZevWuJiang w;
    EXPECT_EQ(w.NextKillDetail(s), nullptr);
    w.killLevel = 3;
    EXPECT_EQ(w.NextKillDetail(s), nullptr); // at the top with an empty list
    // Level 2 appears at positions 1 and 3 on purpose: it separates a search by level from taking
    // the last entry.
    for (int32_t level : {1, 2, 3, 2})
    {
        auto step = MakeRef<ZevKillDetail>();
        step->level = level;
        w.killDetails.Add(step);
    }
    EXPECT_EQ(w.NextKillDetail(s), w.killDetails[3]); // the last step, whatever its level
    w.killLevel = 1;
    EXPECT_EQ(w.NextKillDetail(s), w.killDetails[1]); // the first match
    EXPECT_EQ(w.CurKillDetail(), w.killDetails[0]);
    // The level before 1 is 0, and no step has it.
    EXPECT_EQ(w.PreKillDetail(), nullptr);
    w.killLevel = 2;
    EXPECT_EQ(w.PreKillDetail(), w.killDetails[0]);
}

TEST(ZevWuJiangKillTest, AMissingAndAnEmptyNameAreTheSameGeneral)
{
    // The name of this record is left unset to stand for the missing one.
    ZevWuJiang a;
    auto b = MakeRef<ZevWuJiang>();
    b->name = "";
    EXPECT_TRUE(a.IsEqual(b));
    b->name = "wujiang_yuji";
    EXPECT_FALSE(a.IsEqual(b));
    a.name = "wujiang_yuji";
    EXPECT_TRUE(a.IsEqual(b));
    EXPECT_FALSE(a.IsEqual(nullptr));
}
} // namespace zev
