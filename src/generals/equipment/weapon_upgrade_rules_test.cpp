/*
 * Tests the upgrade rules with small tables of players, generals and pieces. SetUp fixes the
 * thresholds, ThreePieces builds a general whose materials are held for the weapon alone, and each
 * case compares the refusal for one piece with the refusal for all. The last test covers the
 * effect name and the unlocked skill, which depend on the new break level.
 */
#include "generals/equipment/equipment_testing.h"
#include "generals/equipment/weapon_upgrade_rules.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/sys_info.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
class WeaponRulesTest : public EquipmentTest
{
protected:
    void SetUp() override
    {
        EquipmentTest::SetUp();
        // Break-up and level-up share the same gates here, player level 10 and stage 20, so the
        // cases can fail one gate at a time.
        Rules().weaponupLevel = 10;
        Rules().weaponupLevelId = 20;
        Rules().equipupLevel = 10;
        Rules().equipupLevelId = 20;
        Rules().maxEquipStar = 15;
        Rules().maxEquipLevel = 80;
    }
    /// Three pieces at break levels 2, 3 and 2; the weapon's materials held in full.
    Ref<ZevWuJiang> ThreePieces(int32_t generalLevel, std::array<int32_t, 3> breaks)
    {
        auto w = Equipped(generalLevel, {20, 20, 20}, breaks, {5, 5, 5});
        // Coal is shared by the three pieces and held in plenty, so the first material decides:
        // iron is held, silk and jade aren't.
        w->weaponMat1 = Need("item_iron", 2);
        w->weaponMat2 = Need("item_coal", 1);
        w->clothMat1 = Need("item_silk", 4);
        w->clothMat2 = Need("item_coal", 1);
        w->accMat1 = Need("item_jade", 1);
        w->accMat2 = Need("item_coal", 1);
        w->nextBreakWeaponLevel = 20;
        // The cloth asks for a higher general level than the other two, so a level between 20 and
        // 25 separates one piece from all.
        w->nextBreakClothLevel = 25;
        w->nextBreakAccLevel = 20;
        Hold("item_iron", 2);
        Hold("item_coal", 9);
        return w;
    }
};

TEST_F(WeaponRulesTest, BreakUpRefusalsComeInOrderForOnePieceAndForAll)
{
    struct Case
    {
        int32_t playerLevel, stage, generalLevel;
        std::array<int32_t, 3> breaks;
        int32_t type;
        // Expected texts for the single piece and for all; an empty string means the break-up may
        // be sent.
        const char* one;
        const char* all;
    };
    // Each row passes the checks before the one it aims at. In the fourth, the weapon is at the
    // cap of 15 and refused, while the lowest piece, at 2, keeps the set open.
    const Case cases[] = {
        {9, 50, 30, {2, 2, 2}, 0, "weaponupUnlock", "weaponupUnlock"},
        {30, 5, 30, {2, 2, 2}, 0, "weaponupUnlockLevelId", "weaponupUnlockLevelId"},
        {30, 50, 30, {15, 15, 15}, 0, "breakupmaxlevel", "breakupmaxlevel"},
        {30, 50, 30, {15, 2, 2}, 0, "breakupmaxlevel", ""},
        // the cloth needs level 25; the lowest next level of all is 20
        {30, 50, 22, {2, 2, 2}, 1, "unlockBreakupLevel", ""},
        {30, 50, 19, {2, 2, 2}, 0, "unlockBreakupLevel", "unlockBreakupLevel"},
        // the cloth is above the general's break level (the lowest piece): another piece may still go
        {30, 50, 30, {2, 3, 2}, 1, "breakupbreakleveltoohigh", ""},
        {30, 50, 30, {2, 3, 2}, 0, "", ""},
    };
    for (const Case& c : cases)
    {
        SetPlayer(c.playerLevel, c.stage);
        const auto w = ThreePieces(c.generalLevel, c.breaks);
        // The rules hold a reference to the general, so w must outlive them.
        const WeaponUpgradeRules rules(*w, c.type);
        EXPECT_EQ(rules.BreakupRefusal(false), c.one) << c.one << " / " << c.all;
        EXPECT_EQ(rules.BreakupRefusal(true), c.all) << c.one << " / " << c.all;
    }
}

TEST_F(WeaponRulesTest, MaterialsDecideTheLookOnlyAndAMissingItemNeverSuffices)
{
    // SetPlayer isn't called here, so the fixture's own player and stage must pass the gates for
    // CanUpgrade to be true.
    const auto w = ThreePieces(30, {2, 2, 2});
    EXPECT_TRUE(WeaponUpgradeRules(*w, 0).CanUpgrade());
    EXPECT_FALSE(WeaponUpgradeRules(*w, 1).CanUpgrade()); // no silk at all
    // The same piece that CanUpgrade rejects gets no refusal, since materials aren't part of it.
    EXPECT_EQ(WeaponUpgradeRules(*w, 1).BreakupRefusal(false), "");
    EXPECT_TRUE(WeaponUpgradeRules(*w, 1).CanAllUpgrade()); // the weapon's are held

    // A need of 0 is met by any stack, but there is no pearl stack at all, so the accessory still
    // fails.
    w->accMat1 = Need("item_pearl", 0);
    EXPECT_FALSE(WeaponUpgradeRules(*w, 2).CanUpgrade());
}

TEST_F(WeaponRulesTest, LevelUpAllTellsThePiecesAtTheGeneralsLevelFromThoseAtTheTop)
{
    SetPlayer(30, 50);
    struct Case
    {
        int32_t generalLevel;
        std::array<int32_t, 3> levels;
        const char* all;
    };
    // In the last row the cloth at 12 is below the general's 30, which is enough to level up the
    // set.
    const Case cases[] = {
        {30, {30, 30, 30}, "equipupmaxlevel"},
        {80, {80, 80, 80}, "equipupallmaxlevel"},
        {30, {30, 12, 30}, ""},
    };
    for (const Case& c : cases)
    {
        const auto w = Equipped(c.generalLevel, c.levels, {1, 1, 1}, {5, 5, 5});
        EXPECT_EQ(WeaponUpgradeRules(*w, 0).LevelupRefusal(true), c.all) << c.generalLevel;
        // Type 0 is the weapon, and in every row it stands at the general's level, so alone it is
        // refused even where the set may go on.
        EXPECT_EQ(WeaponUpgradeRules(*w, 0).LevelupRefusal(false), "equipupmaxlevel");
    }
}

TEST_F(WeaponRulesTest, TheBreakUpShowPicksItsEffectAndUnlockedSkillByTheNewBreakLevel)
{
    // The pairs 0 and 1, 3 and 4, and 12 and 13 sit on either side of a threshold; 8 is the first
    // level of the third effect.
    const std::pair<int32_t, const char*> effects[] = {
        {0, ""},
        {1, "fx_ui_zb_jj1"},
        {3, "fx_ui_zb_jj1"},
        {4, "fx_ui_zb_jj2"},
        {8, "fx_ui_zb_jj3"},
        {12, "fx_ui_zb_jj3"},
        {13, "fx_ui_zb_jj4"},
    };
    for (const auto& [level, fx] : effects)
        EXPECT_STREQ(BreakUpFxName(level), fx) << level;

    Rules().unlockSkill0 = 2;
    Rules().unlockSkill1 = 5;
    Rules().unlockSkill2 = 9;
    auto w = General("wujiang_a", 30);
    w->activeSkill = MakeRef<ZevSkill>();
    w->autoSkill1 = MakeRef<ZevSkill>();
    w->autoSkill2 = MakeRef<ZevSkill>();
    EXPECT_EQ(UnlockedSkill(*w, 2), w->activeSkill);
    EXPECT_EQ(UnlockedSkill(*w, 5), w->autoSkill1);
    EXPECT_EQ(UnlockedSkill(*w, 9), w->autoSkill2);
    // 6 lies past the second unlock and before the third, which proves that the match is exact.
    EXPECT_EQ(UnlockedSkill(*w, 6), nullptr);
}
} // namespace
} // namespace zev::testing
