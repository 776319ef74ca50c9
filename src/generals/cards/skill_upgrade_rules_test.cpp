/*
 * Checks the skill page's rules on plain values, without a page or a server. Open() gives a state
 * in which both actions are allowed and Rules() gives the limits; a case then spoils one or two
 * values and names the key it expects. Where two values are spoiled at once, the case proves which
 * condition is answered first.
 */
#include "generals/cards/skill_upgrade_rules.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/sys_info.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
// Sets just the limits the checks compare against; the unlock levels are added by the slot test
// that needs them.
ZevSysInfo Rules()
{
    ZevSysInfo rules;
    rules.skillupLevel = 10;
    rules.skillupLevelId = 5;
    rules.maxSkillLevel = 60;
    rules.maxSkillBreakLevel = 5;
    return rules;
}

// A skill that may level: every gate open, below every cap.
SkillCheckState Open()
{
    SkillCheckState s;
    s.playerLevel = 30;
    s.stageId = 20;
    s.wuJiangLevel = 50;
    s.wuJiangBreakLevel = 3;
    // The numbers are stacked so that one change trips one condition: skill 20 < cap 40 < general
    // 50 < top level 60.
    s.skillLevel = 20;
    s.skillBreakLevel = 2;
    s.unlockBreakLevel = 1;
    s.breakCapLevel = 40;
    // Held equals needed, the smallest amount that still passes; 4 is already too few.
    s.matHeld = 5;
    s.matNeed = 5;
    s.hasMatStack = true;
    return s;
}

TEST(SkillRulesTest, TheLevelUpCheckRefusesInItsOrder)
{
    struct Case
    {
        // A lambda without captures converts to this plain function pointer, so the table needs no
        // std::function.
        void (*change)(SkillCheckState&);
        const char* key;
        const char* arg;
    };
    const Case cases[] = {
        {[](SkillCheckState&) {}, "", ""},
        {[](SkillCheckState& s)
         {
             // Level 9 is below 10 and stage 0 is below 5, so both gates fail and the player level
             // has to be the one reported.
             s.playerLevel = 9;
             s.stageId = 0;
         },
         "skillupUnlock", "10"},
        {[](SkillCheckState& s) { s.stageId = 4; }, "skillupUnlockLevelId", "1-5  title"},
        {[](SkillCheckState& s)
         {
             // The lock has to win over the top skill level.
             s.wuJiangBreakLevel = 0;
             s.skillLevel = 60;
         },
         "skilllocked", "1"},
        {[](SkillCheckState& s)
         {
             // Level 60 is also above the general's 50, yet the top level is reported first.
             s.skillLevel = 60;
             s.breakCapLevel = 60;
         },
         "skillupmaxlevel", ""},
        {[](SkillCheckState& s)
         {
             // The cap is raised to 60 so that only the general's level, 50 against 50, stands in
             // the way.
             s.skillLevel = 50;
             s.breakCapLevel = 60;
         },
         "SkillLevelupStatus_7", ""},
        {[](SkillCheckState& s) { s.skillLevel = 40; }, "skillneedbreakup", ""},
    };
    for (const Case& c : cases)
    {
        // A fresh state for each case keeps one change from leaking into the next.
        SkillCheckState s = Open();
        c.change(s);
        const SkillRefusal r = SkillLevelupRefusal(s, Rules(), "1-5  title");
        EXPECT_EQ(r.key, c.key);
        EXPECT_EQ(r.arg, c.arg) << c.key;
    }
}

TEST(SkillRulesTest, TheBreakUpCheckRefusesAtTheTopBreakLevelAndForShortOrMissingMaterial)
{
    struct Case
    {
        void (*change)(SkillCheckState&);
        const char* key;
    };
    const Case cases[] = {
        {[](SkillCheckState&) {}, ""},
        {[](SkillCheckState& s) { s.wuJiangBreakLevel = 0; }, "skilllocked"},
        {[](SkillCheckState& s)
         {
             // Both the top break level and the missing material apply; the break level comes
             // first.
             s.skillBreakLevel = 5;
             s.matHeld = 0;
         },
         "skillupmaxbreaklevel"},
        {[](SkillCheckState& s) { s.matHeld = 4; }, "skillupmatnotenough"},
        {[](SkillCheckState& s)
         {
             // Needing 0 does not help when there is no stack at all.
             s.hasMatStack = false;
             s.matNeed = 0;
         },
         "skillupmatnotenough"},
    };
    for (const Case& c : cases)
    {
        SkillCheckState s = Open();
        c.change(s);
        EXPECT_EQ(SkillBreakupRefusal(s, Rules(), "").key, c.key);
        // The yes-or-no answer and the refusal are separate code, so each case checks that they
        // agree.
        EXPECT_EQ(CanBreakupSkill(s, Rules()), std::string(c.key).empty()) << c.key;
    }
}

TEST(SkillRulesTest, ASkillAtItsBreakCapNeedsABreakUpUnlessItIsAtTheTopLevel)
{
    SkillCheckState s = Open();
    // 40 equals the cap of Open(), and 39 is the last level below it.
    s.skillLevel = 40;
    EXPECT_FALSE(SkillNotNeedBreakup(s, Rules()));
    s.skillLevel = 39;
    EXPECT_TRUE(SkillNotNeedBreakup(s, Rules()));
    s.skillLevel = 60;
    s.breakCapLevel = 60;
    EXPECT_TRUE(SkillNotNeedBreakup(s, Rules()));
}

TEST(SkillRulesTest, SlotsTakeTheirSkillMaterialCostAndUnlockByType)
{
    ZevWuJiang w;
    w.activeSkillCost = 100;
    w.autoSkill1Cost = 200;
    w.autoSkill2Cost = 300;
    ZevSysInfo rules = Rules();
    rules.unlockSkill0 = 0;
    rules.unlockSkill1 = 2;
    rules.unlockSkill2 = 4;
    EXPECT_EQ(SkillSlot::Of(w, 1, rules).cost, 100);
    EXPECT_EQ(SkillSlot::Of(w, 2, rules).unlockBreakLevel, 2);
    EXPECT_EQ(SkillSlot::Of(w, 3, rules).cost, 300);
    // Type 9 is no real slot and falls to the second passive, whose unlock level is 4.
    EXPECT_EQ(SkillSlot::Of(w, 9, rules).unlockBreakLevel, 4);
    EXPECT_EQ(SkillSlot::Of(w, 2, rules).skill, w.autoSkill1);
}

TEST(SkillRulesTest, MaterialCountsHaveThreeLooks)
{
    EXPECT_EQ(SkillMatNumText(0, 5), "[e52c2c]0[e2c9b7]/5[-]");
    EXPECT_EQ(SkillMatNumText(3, 5), "[e52c2c]3[-][e2c9b7]/5[-]");
    // Exactly enough already takes the covered look, and the surplus in the next line is shown
    // uncut.
    EXPECT_EQ(SkillMatNumText(5, 5), "[86c23d]5[e2c9b7]/5[-]");
    EXPECT_EQ(SkillMatNumText(7, 5), "[86c23d]7[e2c9b7]/5[-]");
}

TEST(SkillRulesTest, ThePointCountdownShowsMinutesAndSecondsWithHoursDropped)
{
    // 65 seconds are 1 * 60 + 5. The last case also passes 65, but full points drop the countdown.
    EXPECT_EQ(SkillNumText(3, 10, 65), "3/10 (01:05)");
    EXPECT_EQ(SkillNumText(0, 10, 3600 + 9), "0/10 (00:09)");
    EXPECT_EQ(SkillNumText(9, 10, 599), "9/10 (09:59)");
    EXPECT_EQ(SkillNumText(10, 10, 65), "10/10");
}

TEST(SkillRulesTest, BreakUpEffectsFollowTheNewBreakLevel)
{
    const std::pair<int32_t, const char*> cases[] = {{0, ""},
                                                     {1, ""},
                                                     {2, "fx_ui_zb_jj1"},
                                                     {3, "fx_ui_zb_jj2"},
                                                     {4, "fx_ui_zb_jj3"},
                                                     {5, "fx_ui_zb_jj4"},
                                                     {9, "fx_ui_zb_jj4"}};
    // Levels 0 and 1 have no effect, and 9 checks that the name stops growing after 5.
    for (const auto& [level, fx] : cases)
        EXPECT_EQ(SkillBreakupFxName(level), fx) << level;
}

TEST(SkillRulesTest, ATalentFrameTextThatDoesNotReadGivesTheWhiteFrame)
{
    bool parsed = false;
    EXPECT_EQ(TalentFrameColour("3", &parsed), 3);
    EXPECT_TRUE(parsed);
    // The digit at the end of the text must not be picked out as a colour. parsed is still true
    // from the call before, so the check below proves that a failure writes the flag too.
    EXPECT_EQ(TalentFrameColour("wuJiangTS_framColor9", &parsed), 0);
    EXPECT_FALSE(parsed);
}
} // namespace
} // namespace zev
