/*
 * Checks the strategist rules, the upgrade texts, the chip badge and the skill sprites against
 * tables and records supplied by the StrategistTest fixture. Tests add records or build them with
 * fixture helpers, call the static rules, and compare exact texts or sprite names. Upgrade tables
 * are kept after their first read, so a test that needs its own tables must install them before
 * its first lookup.
 */
#include "core/wise_skill_hooks.h"
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/ui/sprite.h"
#include "generals/recruit/recruit_testing.h"
#include "generals/skills/wise_skill_rules.h"
#include "generals/skills/wise_skill_sprites.h"
#include "generals/skills/wiseskill_item_press_helper.h"
#include "generals/skills/zev_wiseskill_upgrade_desp.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
using testing::StrategistTest;

class WiseSkillRulesTest : public StrategistTest
{
};

TEST_F(WiseSkillRulesTest, TheTeamCoefficientIsExactlyOneForAnyList)
{
    // Levels 7 and 30 are each multiplied by the constant 0, so the result is 1 + 0 + 0. That
    // makes exact float comparison sound here, and the id without a record adds nothing either.
    AddData("101", 1, 7);
    AddData("102", 2, 30);
    const List<Text> ids{Text("101"), Text("102"), Text("unknown")};
    EXPECT_EQ(WiseSkillRules::GetWiseskillFightAddCoefficient(ids), 1.0f);
    EXPECT_EQ(WiseSkillRules::GetWiseskillFightAddCoefficient(List<Text>::New()), 1.0f);
    // A default-constructed list stands for an absent one, unlike New(), which gives an empty
    // list; both must give 1.
    EXPECT_EQ(WiseSkillRules::GetWiseskillFightAddCoefficient(List<Text>()), 1.0f);
    EXPECT_EQ(WiseSkillRules::GetWiseskillDataFightAddCoefficient(Resp().wiseSkillDatas), 1.0f);
    EXPECT_EQ(WiseSkillRules::GetWiseskillDataFightAddCoefficient(List<Ref<ZevWiseSkillData>>::New()), 1.0f);
    EXPECT_EQ(WiseSkillRules::GetWiseskillDataFightAddCoefficient(List<Ref<ZevWiseSkillData>>()), 1.0f);
}

TEST_F(WiseSkillRulesTest, LowerLibrariesReachTheCoefficientThroughTheHooksOnceRegistered)
{
    // Unfilled, the hook answers 1 by itself; filled, it answers through the rule.
    EXPECT_EQ(WiseSkillHooks::FightAddCoefficient(List<Text>{Text("101")}), 1.0f);
    WiseSkillRules::RegisterHooks();
    // Fatal checks, because the press helper hook is called directly below and calling an empty
    // one would end the test badly.
    ASSERT_TRUE(WiseSkillHooks::fightAddCoefficient);
    ASSERT_TRUE(WiseSkillHooks::addPressHelper);
    AddData("101", 1, 4);
    EXPECT_EQ(WiseSkillHooks::DataFightAddCoefficient(Resp().wiseSkillDatas), 1.0f);

    // The new object has no helper yet, so finding one afterwards proves that the hook reached
    // AddPressHelper and resolved the handle.
    GameObject& slot = engine.CreateObject("slot");
    WiseSkillHooks::addPressHelper(Text("101"), Handle<GameObject>(slot), Vector3{0, 100, 0});
    EXPECT_NE(slot.GetComponent<WiseskillItemPressHelper>(), nullptr);
}

TEST_F(WiseSkillRulesTest, FragmentsAreTheStrategistChipIds)
{
    EXPECT_TRUE(WiseSkillRules::CheckIsWiseSkillFragment(Text("wiseskillChip_101")));
    // A general's chip shares the word but not the prefix.
    EXPECT_FALSE(WiseSkillRules::CheckIsWiseSkillFragment(Text("chip_101")));
    EXPECT_FALSE(WiseSkillRules::CheckIsWiseSkillFragment(Text("")));
    EXPECT_FALSE(WiseSkillRules::CheckIsWiseSkillFragment(Text()));
}

TEST_F(WiseSkillRulesTest, UpgradeLinesShowTheLevelsValueWithTiesToTheEvenAndTheExtraOnlyFromOne)
{
    struct Case
    {
        const char* initial;
        const char* upgrade;
        const char* additional;
        const char* additionalUpgrade;
        int32_t level;
        const char* expected;
    };
    // Both numbers grow by their upgrade for each level above the first. For the second row at
    // level 3, 10 + 2 × 2.5 gives 15% and 0 + 2 × 1 gives the extra 2. An extra is written only
    // when it reaches 1, and rounding happens after the sum, so 3 + 3 × 0.333 = 3.999 becomes 4.
    const Case cases[] = {
        {"10%", "2.5%", "0", "1", 1, "[10%]"},   // extra 0 at level 1: not shown
        {"10%", "2.5%", "0", "1", 3, "[15%+2]"}, // the percentage keeps its sign before the extra
        {"3", "0.333", "", "", 4, "[4]"},        // rounded to two decimals: 3.999 -> 4
        {"3", "0.125", "", "", 2, "[3.12]"},     // 3.125 is a tie: to the even neighbour
        {"0.125", "0", "", "", 1, "[0.12]"},
        {"0.375", "0", "", "", 1, "[0.38]"},
        {"5", "1", "1", "0", 1, "[5+1]"},        // an extra of 1 shows at once
        {"5", "1", "2", "-1", 3, "[7]"},         // 2 - 2 = 0: no extra
        {"x", "", "", "", 1, ""},                // a row that does not read is left out
    };
    testing::TableDef upgrades{"wiseskillupgrade",
                      {{"id", {}},
                       {"wujiangskill", {}},
                       {"effect", {}},
                       {"initialValue", {}},
                       {"initialUpgrade", {}},
                       {"additionalValue", {}},
                       {"additionalUpgrade", {}}}};
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        const Case& c = cases[i];
        // The values stand in the same order as the columns of the table above, because the loop
        // below pairs them by index. The brackets in the effect text show exactly what replaced
        // {0}, and each case gets its own skill id, so one lookup returns one line.
        const std::string row[] = {std::to_string(i), "s" + std::to_string(i), "[{0}]",       c.initial,
                                   c.upgrade,         c.additional,           c.additionalUpgrade};
        for (size_t column = 0; column < std::size(row); ++column)
            upgrades.columns[column].cells.push_back(row[column]);
    }
    // Has to come before the first checkSkillDesp, which reads the tables and keeps them.
    UseTables({upgrades});
    // Opened before the first lookup so that a warning about the unreadable row is captured.
    LogCapture log;
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(ZevWiseskillUpgradeDesp::checkSkillDesp(Text("s" + std::to_string(i)), cases[i].level).str(),
                  cases[i].expected)
            << cases[i].initial << " at level " << cases[i].level;
    // Exactly one warning for all nine rows: the row with "x" is reported once, and empty extra
    // values are accepted silently.
    EXPECT_EQ(log.Count(LogType::Warning), 1);
}

TEST_F(WiseSkillRulesTest, TheEffectOfAnActiveSkillIsItsUpgradeLinesJoinedAndTrimmed)
{
    // The second argument is the state and the third the level. The space after the line break
    // stays, because trimming touches only the ends of the joined text, not each line.
    EXPECT_EQ(WiseSkillRules::GetWiseSkillDes(Data("junshi_huogong", 1, 2)).str(),
              "Burns 12.5%+1 of the enemy\n Lasts 3.5 s");
    // State 3 is active just like state 1, since only 0 selects the inactive text.
    EXPECT_EQ(WiseSkillRules::GetWiseSkillDes(Data("101", 3, 1)).str(), "Heals 5+1");
    // Inactive: the table's own text, whatever the level.
    EXPECT_EQ(WiseSkillRules::GetWiseSkillDes(Data("junshi_huogong", 0, 5)).str(), "Burns the camp once learnt");
    // Active without upgrade rows, and no record at all.
    EXPECT_EQ(WiseSkillRules::GetWiseSkillDes(Data("102", 1, 1)).str(), "");
    EXPECT_EQ(WiseSkillRules::GetWiseSkillDes(nullptr).str(), "");
}

TEST_F(WiseSkillRulesTest, UpgradeTablesAreReadOnceAndKept)
{
    // Relies on each test starting with nothing read; tables kept from an earlier test would fail
    // this line.
    EXPECT_FALSE(ZevWiseskillUpgradeDesp::hasLoad());
    // One level above the "Heals 5+1" of level 1: the value rises by 1 and the extra stays at 1.
    EXPECT_EQ(ZevWiseskillUpgradeDesp::checkSkillDesp(Text("101"), 2).str(), "Heals 6+1");
    EXPECT_TRUE(ZevWiseskillUpgradeDesp::hasLoad());
    UseTables({}); // a later table load changes nothing already read
    EXPECT_EQ(ZevWiseskillUpgradeDesp::checkSkillDesp(Text("101"), 2).str(), "Heals 6+1");
    // This is the first attribute lookup of the test and comes after the tables were emptied, so
    // it passes only if the earlier skill lookup had read the attribute formats as well.
    EXPECT_EQ(ZevWiseskillUpgradeDesp::ZevGetWiseSkillAttributeDes(Text("2")).str(), "Attack +{0}{1}");
}

TEST_F(WiseSkillRulesTest, CurrentBonusesFillValueAndLineBreakAndUnknownAttributesAddNothing)
{
    // Attribute 9 has no format and sits in the middle on purpose: its value 5 must leave neither
    // text nor a blank line between the other two.
    const List<Ref<WiseSkillPassiveItem>> items{Passive(1, 300), Passive(9, 5), Passive(2, 40)};
    EXPECT_EQ(WiseSkillRules::GetWiseSkillCurAttributeDes(items).str(), "Life +300\nAttack +40");
    EXPECT_EQ(ZevWiseskillUpgradeDesp::ZevGetWiseSkillAttributeDes(Text("9")).str(), "");
    EXPECT_EQ(WiseSkillRules::GetWiseSkillCurAttributeDes(List<Ref<WiseSkillPassiveItem>>::New()).str(), "");
    EXPECT_EQ(WiseSkillRules::GetWiseSkillCurAttributeDes(List<Ref<WiseSkillPassiveItem>>()).str(), "");
}

TEST_F(WiseSkillRulesTest, NextStageBonusesAreJoinedWithNothingBetween)
{
    // The two attributes differ, yet only their values appear, since one shared format is used for
    // each entry.
    const List<Ref<WiseSkillPassiveItem>> items{Passive(1, 300), Passive(2, 40)};
    EXPECT_EQ(WiseSkillRules::GetWiseSkillNextAttributeDes(items).str(), "+300+40");
    EXPECT_EQ(WiseSkillRules::GetWiseSkillNextAttributeDes(List<Ref<WiseSkillPassiveItem>>::New()).str(), "");
}

TEST_F(WiseSkillRulesTest, TheChipBadgeFollowsTheItemPrefix)
{
    struct Case
    {
        const char* itemId;
        bool shown;
        const char* badge;
    };
    // The strategist prefix contains "Chip_" with a capital letter, so it does not fall under
    // "chip_" and gets a different badge.
    const Case cases[] = {
        {"wiseskillChip_101", true, "ui_com_jsj04"},
        {"soul_guanyu", true, "ui_com_jianghun1"},
        {"chip_guanyu", true, "ui_com_jianghun1"},
        {"money_gold", false, "before"},
    };
    for (const Case& c : cases)
    {
        GameObject& badgeObject = engine.CreateObject("badge");
        auto& badge = badgeObject.AddComponent<ui::Sprite>();
        // The starting names differ from every expected result, so a sprite left alone can be told
        // from one that was bound. The object starts inactive, so a shown badge must have been
        // switched on by the call.
        badge.spriteName = "before";
        badgeObject.SetActive(false);
        GameObject& frameObject = engine.CreateObject("frame");
        auto& frame = frameObject.AddComponent<ui::Sprite>();
        frame.spriteName = "frame_before";
        WiseSkillRules::LoadWiseskillChip(&badgeObject, Text(c.itemId), &frame, false);
        EXPECT_EQ(badgeObject.activeSelf(), c.shown) << c.itemId;
        EXPECT_EQ(badge.spriteName, c.badge) << c.itemId;
        // General chips show the badge but keep the item's frame, while strategist chips and souls
        // replace it. An item without a badge must leave the frame untouched too.
        if (std::string_view(c.itemId).starts_with("chip_") || !c.shown)
            EXPECT_EQ(frame.spriteName, "frame_before") << c.itemId;
        else
            EXPECT_NE(frame.spriteName, "frame_before") << c.itemId;
    }
}

TEST_F(WiseSkillRulesTest, AnUnsetSkillTypeShowsNoMark)
{
    AddSkill("101", 1);
    AddSkill("102", 2);
    auto& mark = engine.CreateObject("mark").AddComponent<ui::Sprite>();
    WiseSkillSprites::BindType(Text("101"), &mark, false);
    EXPECT_EQ(mark.spriteName, "ui_com_jsj03");
    WiseSkillSprites::BindType(Text("102"), &mark, false);
    EXPECT_EQ(mark.spriteName, "ui_com_jsj02");
    // The mark still carries the sprite of type 2 here, so the empty name expected next shows that
    // an unset type clears the old mark rather than skipping the binding.
    Resp().wiseSkills.Add(MakeRef<ZevWiseSkill>()); // a record the server left unset
    WiseSkillSprites::BindType(Text(""), &mark, false);
    EXPECT_EQ(mark.spriteName, "");
    WiseSkillSprites::BindType(Text("unknown"), &mark, false);
    EXPECT_EQ(mark.spriteName, "");
}

TEST_F(WiseSkillRulesTest, IconsAreFoundByTextIds)
{
    auto& icon = engine.CreateObject("icon").AddComponent<ui::Sprite>();
    // The id is not a number, so a lookup that parsed ids as integers would fail here.
    WiseSkillSprites::BindIcon(Text("junshi_huogong"), &icon, false);
    EXPECT_EQ(icon.atlas, "atlas_wiseskill");
    EXPECT_EQ(icon.spriteName, "icon_huogong");
}
} // namespace
} // namespace zev
