/*
 * Runs the preview on small hand-made definitions, from trimming a copy of one to patching a level
 * and answering requests. The first three tests call the static patch function directly and need
 * no cache. Later ones fill the driver's preview cache where summons or generals are looked up by
 * name. The skill on show and the gaming flag are written by hand, since no preview level is
 * loaded here. The last test goes through the hooks, so it covers the binding as well as the
 * preview.
 */
#include "battle/level/level_testing.h"
#include "core/skill_show_hooks.h"
#include "core/type_binders.h"
#include "engine/base/log.h"
#include "protocol/messages/battle.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
Ref<SkillData> Skill(const std::string& name, int32_t grade, std::vector<int32_t> enbuffs = {},
                     std::vector<int32_t> debuffs = {}, int32_t triggerType = 0)
{
    auto skill = MakeRef<SkillData>();
    skill->name = Text(name);
    skill->grade = grade;
    skill->enbuffs = List<int32_t>(std::move(enbuffs));
    skill->debuffs = List<int32_t>(std::move(debuffs));
    skill->triggerType = triggerType;
    // Neither 20 nor 50, so a test can tell a replaced threshold from an untouched one.
    skill->triggerVal = 100;
    return skill;
}

Ref<WarriorData> Warrior(const std::string& name, std::vector<Ref<SkillData>> skills, int32_t mainSkillId = 0)
{
    auto wd = MakeRef<WarriorData>();
    wd->warriorName = Text(name);
    wd->skill = List<Ref<SkillData>>(std::move(skills));
    wd->mainSkillId = mainSkillId;
    wd->maxGrade = 4;
    return wd;
}

std::vector<std::string> Names(const List<Ref<SkillData>>& skills)
{
    std::vector<std::string> names;
    for (const Ref<SkillData>& skill : skills)
        names.push_back(skill->name.str());
    return names;
}

// The triggered skill's index 2 in bits 27 to 30 of the negated parameter.
constexpr int32_t TriggersIndex2 = -(2 << 27);

class SkillPreviewTest : public testing::LevelTest
{
protected:
    void Cache(Ref<WarriorData> wd)
    {
        // Marking the cache as read stops GetWarriorData from loading allWarrior, so lookups see
        // just the entries given here, in the order they were added.
        level->preview.wujiangCacheRead = true;
        level->preview.wujiangCache.emplace_back(wd->warriorName.str(), std::move(wd));
    }
};

TEST_F(SkillPreviewTest, APreviewedMainSkillOfChargeTriggerGetsAThresholdOf20Or50WithASummon)
{
    // Debuffs {66, 1, 2} make one group that starts with the summon buff, which gives a threshold
    // of 50; with an empty list there is no summon and it is 20.
    const struct
    {
        std::vector<int32_t> debuffs;
        float threshold;
    } cases[] = {{{}, 20.0f}, {{66, 1, 2}, 50.0f}};
    for (const auto& c : cases)
    {
        const auto wd = Warrior("wujiang_a", {Skill("a0", 0, {}, c.debuffs, SkillData::TRIGGER_QI), Skill("a1", 0)}, 0);
        bool hasSummon = false;
        std::vector<Ref<SkillData>> removed;
        const auto patched = SkillPreview::PatchShowSkill(*wd, 0, 0, hasSummon, removed);
        EXPECT_EQ(Names(patched->skill), std::vector<std::string>{"a0"});
        EXPECT_EQ(patched->mainSkillId, 0);
        EXPECT_FLOAT_EQ(patched->skill[0]->triggerVal, c.threshold);
        EXPECT_EQ(hasSummon, !c.debuffs.empty());
        EXPECT_FLOAT_EQ(wd->skill[0]->triggerVal, 100); // the cached definition is untouched
    }
}

TEST_F(SkillPreviewTest, AMinorSkillLeavesNoMainSkillAndOtherGradesAreRemoved)
{
    const auto wd = Warrior("wujiang_b", {Skill("b0", 0), Skill("b0", 1), Skill("b1", 0), Skill("b1", 1)}, 0);
    // Starts as true so that the check below proves the function writes false itself.
    bool hasSummon = true;
    std::vector<Ref<SkillData>> removed;
    // Grade 1 leaves b0 and b1 of that grade, and index 1 among them is b1, although position 1 of
    // the full list is b0. Two skills go for their grade and one for its position, hence three
    // removed.
    const auto patched = SkillPreview::PatchShowSkill(*wd, 1, 1, hasSummon, removed);
    ASSERT_EQ(patched->skill.Count(), 1u);
    EXPECT_EQ(patched->skill[0]->name.str(), "b1");
    EXPECT_EQ(patched->skill[0]->grade, 1);
    EXPECT_EQ(patched->mainSkillId, -1);
    EXPECT_FALSE(hasSummon);
    EXPECT_EQ(removed.size(), 3u);
}

TEST_F(SkillPreviewTest, ASkillThatTriggersAnotherKeepsBoth)
{
    // The group {0, 73, 0, parameter} holds the trigger buff in second place and index 2 in the
    // parameter, so the name to keep is zhaoyun followed by 2, while x is neither chosen nor
    // triggered. The main skill index is 1 but 0 is shown, which gives -1.
    const auto wd = Warrior("wujiang_zhaoyun",
                            {Skill("zhaoyun0", 0, {0, 73, 0, TriggersIndex2}), Skill("x", 0), Skill("zhaoyun2", 0)}, 1);
    bool hasSummon = false;
    std::vector<Ref<SkillData>> removed;
    const auto patched = SkillPreview::PatchShowSkill(*wd, 0, 0, hasSummon, removed);
    EXPECT_EQ(Names(patched->skill), (std::vector<std::string>{"zhaoyun0", "zhaoyun2"}));
    EXPECT_EQ(patched->mainSkillId, -1);
}

TEST_F(SkillPreviewTest, SummonsJoinTheLevelOncePerPrefixAndCritMultipliersGetDefaults)
{
    Cache(Warrior("zhaohuan_s0_first", {}));
    Cache(Warrior("zhaohuan_s0_second", {}));
    Cache(Warrior("zhaohuan_shuijing0_x", {}));
    // Two of the four banners are left out of the cache and must simply be skipped.
    for (const char* banner : {"zhaohuan_shuijing0_baqihong", "zhaohuan_shuijing0_baqilan"})
        Cache(Warrior(banner, {}));
    // s0 of grade 0 is shown and brings zhaohuan_s0_first, the earlier of two matches. The other
    // two skills are removed but summon as well: s0 of grade 1 finds its prefix already present,
    // and shuijing0 adds its own summon followed by the banners.
    const auto wd = Warrior("wujiang_c", {Skill("s0", 0, {}, {66, 0, 0}), Skill("s0", 1, {}, {66, 0, 0}),
                                          Skill("shuijing0", 0, {}, {66, 0, 0})});
    LevelInfo info;
    info.playerWarrior.Add(Warrior("placeholder", {}));
    level->preview.PatchShowSkillLevel(info, *wd, 0);
    std::vector<std::string> names;
    for (const auto& warrior : info.playerWarrior)
        names.push_back(warrior->warriorName.str());
    EXPECT_EQ(names, (std::vector<std::string>{"wujiang_c", "zhaohuan_s0_first", "zhaohuan_shuijing0_x",
                                               "zhaohuan_shuijing0_baqihong", "zhaohuan_shuijing0_baqilan"}));
    EXPECT_TRUE(info.oriSkill.SameAs(wd->skill));
    EXPECT_FLOAT_EQ(info.playerWarrior[0]->data->critMulti, 1.5f);
    EXPECT_FLOAT_EQ(info.playerWarrior[1]->data->skillCritMulti, 1.8f);
}

TEST_F(SkillPreviewTest, ABadSkillIndexLogsAndLeavesTheLevelUnpatched)
{
    LogCapture log;
    const auto wd = Warrior("wujiang_d", {Skill("d0", 0)});
    LevelInfo info;
    info.playerWarrior.Add(Warrior("placeholder", {}));
    // Index 3 lies past a list of one skill, so the function returns before it touches the
    // placeholder or oriSkill.
    level->preview.PatchShowSkillLevel(info, *wd, 3);
    EXPECT_TRUE(log.Contains(LogType::Error, "Wrong skillId 3 of wujiang_d"));
    EXPECT_EQ(info.playerWarrior[0]->warriorName.str(), "placeholder");
    EXPECT_TRUE(info.oriSkill.IsNull());
}

TEST_F(SkillPreviewTest, ShowSkillDoesNothingForAnUnknownNameOrDuringAnOrdinaryBattle)
{
    Cache(Warrior("wujiang_e", {Skill("e0", 0)}));
    EXPECT_FALSE(level->preview.ShowSkill("nobody", 0, 0));
    EXPECT_EQ(level->preview.GetMaxGrade("nobody"), -1);
    EXPECT_EQ(level->preview.GetWarriorData("nobody"), nullptr);
    EXPECT_EQ(level->preview.GetMaxGrade("wujiang_e"), 4);
    level->gaming = true;
    EXPECT_FALSE(level->preview.ShowSkill("wujiang_e", 0, 0));
    EXPECT_EQ(level->preview.showingSkillId, -1);
}

TEST_F(SkillPreviewTest, TheSameSkillTwiceIsRefusedAndAnotherGradeReloadsInPlace)
{
    Cache(Warrior("wujiang_f", {Skill("f0", 0), Skill("f0", 1)}));
    // The in-place switch needs a first player unit whose object name equals the requested
    // general; otherwise ShowSkill would go on to load a level.
    Soldier& shown = Enter(CampType::Red, 10);
    shown.gameObject().name = "wujiang_f";
    level->preview.showingSkillId = 0;
    level->preview.showingSkillGrade = 0;
    level->gaming = true;
    EXPECT_FALSE(level->preview.ShowSkill("wujiang_f", 0, 0));
    EXPECT_TRUE(level->preview.ShowSkill("wujiang_f", 0, 1));
    EXPECT_EQ(level->preview.showingSkillGrade, 1);
    EXPECT_EQ(shown.grade, 1);
    EXPECT_FALSE(level->preview.ShowSkill("wujiang_f", 0, 2)); // no skill of that grade: recorded, nothing kept
    EXPECT_EQ(level->preview.showingSkillGrade, 2);
    EXPECT_EQ(shown.grade, 1);
}

TEST_F(SkillPreviewTest, APreviewLevelWithoutAPlayerWarriorStartsNothing)
{
    LogCapture log;
    Cache(Warrior("wujiang_g", {Skill("g0", 0)}));
    EXPECT_FALSE(level->preview.ShowSkill("wujiang_g", 0, 0)); // no "showSkill" file here
    // The id is recorded only after a level with a player warrior was found, so a failed start
    // leaves the preview idle.
    EXPECT_EQ(level->preview.showingSkillId, -1);
    EXPECT_TRUE(log.Contains(LogType::Error, "showSkill"));
}

TEST_F(SkillPreviewTest, StoppingThePreviewResetsTheModeAndTheSkill)
{
    // These values differ from the resting state, so the checks of id, mode and gaming below show
    // a real reset.
    level->preview.showingSkillId = 2;
    level->mode = LevelMode::PVE_SHOWSKILL;
    level->gaming = true;
    level->preview.StopShowSkill();
    EXPECT_EQ(level->preview.showingSkillId, -1);
    EXPECT_EQ(level->mode, LevelMode::None);
    EXPECT_FALSE(level->gaming);
    EXPECT_FALSE(level->leveling);
}

TEST_F(SkillPreviewTest, TheSkillShowWindowReachesThePreviewThroughTheBoundDriver)
{
    Cache(Warrior("wujiang_e", {Skill("e0", 0)}));
    EXPECT_FALSE(SkillShowHooks::getMaxGrade); // unbound until the scene binds its driver
    ASSERT_TRUE(TypeBinders::Bind("LevelBehaviour", *level));
    ASSERT_TRUE(SkillShowHooks::getMaxGrade && SkillShowHooks::hasWarriorData && SkillShowHooks::showSkill);
    EXPECT_EQ(SkillShowHooks::getMaxGrade(Text("wujiang_e")), 4);
    EXPECT_EQ(SkillShowHooks::getMaxGrade(Text("nobody")), -1);
    EXPECT_TRUE(SkillShowHooks::hasWarriorData(Text("wujiang_e")));
    EXPECT_FALSE(SkillShowHooks::showSkill(Text("nobody"), 0, 0));
    level->gaming = true;
    EXPECT_FALSE(SkillShowHooks::showSkill(Text("wujiang_e"), 0, 0)); // never over an ordinary battle
}
} // namespace
} // namespace zev
