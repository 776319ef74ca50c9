/*
 * Checks name building, action cell parsing, cell reads and job state lookups. The name and
 * parsing cases run from arrays of inputs and wanted results and need no tables; the other tests
 * use a fixture that selects the sample tables first. Their expected numbers and texts depend on
 * that sample data, so a change there must be matched here. Log captures check the messages that
 * failed lookups leave.
 */
#include "core/wrapping.h"
#include "engine/base/log.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "gamedata/tables/table_testing.h"

#include <functional>
#include <gtest/gtest.h>

namespace zev
{
namespace
{
using W = ResTableFullNameWrapper;

class ResTableFullNameWrapperTest : public testing::TablesTest
{
protected:
    void SetUp() override { UseSampleRoot(); }
};

// Copies to a std::vector so that EXPECT_EQ can compare the clips one by one with the wanted
// vector.
std::vector<Text> ResTableFullNameWrapperItems(const List<Text>& list)
{
    return list.ToVector();
}

TEST(ResTableFullNameWrapperNamesTest, BuildsAssetNamesFromShortNames)
{
    struct Case
    {
        // Deferred so that the call runs inside the trace of its own case.
        std::function<Text()> build;
        Text want;
    };
    // The numbered lightmap cases cover both ends: id 0 gives 1, and INT32_MAX wraps to the
    // smallest integer. None gives null for either value of isMulti.
    const Case cases[] = {
        {[] { return W::GetModFullName("qiang", "zhaoyun"); }, "mod_qiang_zhaoyun"},
        {[] { return W::GetTransformFullName_head("m"); }, "m_head"},
        {[] { return W::GetTransformFullName_body("m"); }, "m_body"},
        {[] { return W::GetTransformFullName_all("m"); }, "m_all"},
        {[] { return W::GetSkillFullName("qiang", "skill_def_heal"); }, "skill_def_heal"},
        {[] { return W::GetSkillFullName("qiang", "x_skill_def_y"); }, "x_skill_def_y"},
        {[] { return W::GetSkillFullName("qiang", "tuci"); }, "skill_qiang_tuci"},
        {[] { return W::GetMatFullName("a"); }, "mat_a"},
        {[] { return W::GetTexFullName("a"); }, "tex_a"},
        {[] { return W::GetSceneFullName("a"); }, "scene_a"},
        {[] { return W::GetFXFullName("a"); }, "fx_scene_a"},
        {[] { return W::GetFxFullName("dao", "a"); }, "fx_person_dao_a"},
        {[] { return W::GetSoundFullName("a"); }, "sound_a"},
        {[] { return W::GetLightmapFullName("s", LightmapTime::Day, 0, false); }, "lm_day_s"},
        {[] { return W::GetLightmapFullName("s", LightmapTime::Night, 0, false); }, "lm_night_s"},
        {[] { return W::GetLightmapFullName("s", LightmapTime::Night, 0, true); }, "lm_night_s_1"},
        {[] { return W::GetLightmapFullName("s", LightmapTime::Day, 2, true); }, "lm_day_s_3"},
        {[] { return W::GetLightmapFullName("s", LightmapTime::Day, INT32_MAX, true); }, "lm_day_s_-2147483648"},
        {[] { return W::GetLightmapFullName("s", LightmapTime::None, 0, true); }, Text()},
        {[] { return W::GetLightmapFullName("s", LightmapTime::None, 0, false); }, Text()},
        {[] { return W::GetJobStateTblName("qiang"); }, "qiang_state"},
        {[] { return W::AjustActionFullName(""); }, Text()},
        {[] { return W::AjustActionFullName(Text()); }, Text()},
        {[] { return W::AjustActionFullName("a1"); }, "a1"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        // The closures have no printable form, so the index tells which case failed.
        SCOPED_TRACE(i);
        EXPECT_EQ(cases[i].build(), cases[i].want);
    }
}

TEST(ResTableFullNameWrapperNamesTest, ParsesActionCellsIntoClips)
{
    struct Case
    {
        const char* cell;
        ActionType type;
        std::vector<Text> clips;
    };
    // The mixed cell "a'b,c" pins the order of the two mark checks, and the empty cell pins that
    // Single still yields one clip.
    const Case cases[] = {
        {"a,b,,c", ActionType::Rand, {"a", "b", "c"}}, {",a,", ActionType::Rand, {"a"}},
        {"a'b", ActionType::SeqLoop, {"a", "b"}},      {"a'b,c", ActionType::Rand, {"a'b", "c"}},
        {"single", ActionType::Single, {"single"}},    {"", ActionType::Single, {""}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.cell);
        // The leftover entry would show up in the comparison if parsing did not empty the list
        // first.
        List<Text> result{Text("stale")};
        EXPECT_EQ(W::ParseActionFullName(c.cell, result), c.type);
        EXPECT_EQ(ResTableFullNameWrapperItems(result), c.clips);
    }
}

TEST_F(ResTableFullNameWrapperTest, ReadsOneCellAsTextOrInteger)
{
    EXPECT_EQ(W::GetItem("actor", "guanyu", "title"), "关羽");
    EXPECT_EQ(W::GetItem("actor", "", "title"), "");
    EXPECT_EQ(W::GetItem("actor", Text(), "title"), "");
    // A missing row and a missing column must give null, not empty, so IsNull is asked directly.
    EXPECT_TRUE(W::GetItem("actor", "nobody", "title").IsNull());
    EXPECT_TRUE(W::GetItem("actor", "guanyu", "nothing").IsNull());
    EXPECT_EQ(W::GetIntItem("actor", "guanyu", "force"), 97);
    EXPECT_EQ(W::GetModFullName(Text("zhaoyun")), "mod_qiang_zhaoyun");
}

TEST_F(ResTableFullNameWrapperTest, AnEmptyIntegerCellIsTheSmallestIntegerAndIsLogged)
{
    // Must exist before the read whose message it checks.
    LogCapture log;
    const int32_t power = W::GetIntItem("actor", "lvbu", "freePower");
    EXPECT_EQ(power, INT32_MIN);
    EXPECT_TRUE(log.Contains(LogType::Log, "tblName: actor, key: lvbu, colName: freePower is not defined."));
    // A missing row takes the same path as the empty cell; the title below is text, so it reaches
    // the parse failure instead.
    EXPECT_EQ(W::GetIntItem("actor", "nobody", "force"), INT32_MIN);
    EXPECT_EQ(W::GetIntItem("actor", "guanyu", "title"), INT32_MIN); // not a number
    // Arithmetic on the missing value wraps instead of overflowing.
    EXPECT_EQ(WrapSub(power, 1), INT32_MAX);
}

TEST_F(ResTableFullNameWrapperTest, ReadsTheJobStateTables)
{
    EXPECT_FLOAT_EQ(W::GetSoundDelaySecFromStateTbl("qiang", "atk2"), 0.35f);
    EXPECT_FLOAT_EQ(W::GetSoundDelaySecFromStateTbl("qiang", "stand"), 0);
    const auto delays = W::GetSoundDelaySecsFromStateTbl("qiang");
    ASSERT_EQ(delays.Count(), 17u); // one per animation of a unit
    EXPECT_FLOAT_EQ(delays[2], 0.5f);

    EXPECT_EQ(W::GetResFullNameFromStateTbl("qiang", "atk1", ResType::Action), "qiang_atk1");
    // Accepts null or empty, so this does not fix which of the two a state without an effect
    // gives.
    EXPECT_TRUE(W::GetResFullNameFromStateTbl("qiang", "stand", ResType::Fx).view().empty());
    EXPECT_EQ(W::GetResFullNameFromStateTbl("qiang", "hit", ResType::Sound), "sound_hit_flesh");
    // The table exists, so this null comes from Model having no row.
    EXPECT_TRUE(W::GetResFullNameFromStateTbl("qiang", "atk1", ResType::Model).IsNull());
    const auto actions = W::GetResFullNamesFromStateTbl("qiang", ResType::Action);
    ASSERT_EQ(actions.Count(), 17u);
    // Starts null, so the first parse has to create the list; the second reuses it and drops the
    // three earlier clips.
    List<Text> clips;
    EXPECT_EQ(W::ParseActionFullName(actions[1], clips), ActionType::Rand);
    EXPECT_EQ(clips.Count(), 3u);
    EXPECT_EQ(W::ParseActionFullName(actions[13], clips), ActionType::SeqLoop); // "run"
    EXPECT_TRUE(W::GetResFullNamesFromStateTbl("qiang", ResType::Tex).IsNull());

    LogCapture log;
    // Exact comparison works because a missing table returns a literal 0 without any parsing.
    EXPECT_EQ(W::GetSoundDelaySecFromStateTbl("gong", "atk1"), 0);
    EXPECT_TRUE(W::GetResFullNamesFromStateTbl("gong", ResType::Action).IsNull());
    // The message carries the built table name, not the bare job name.
    EXPECT_TRUE(log.Contains(LogType::Error, "no state table for jobstate gong_state"));
}
} // namespace
} // namespace zev
