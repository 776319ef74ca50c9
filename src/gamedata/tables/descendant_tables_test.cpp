/*
 * Checks the descendant table readers against three small tables set up before each test. One
 * sample child with a partner supplies both row keys, and the tests read either side, take stage
 * records away, and look up keys that have no row. The bonus lines are checked for truncation and
 * for an attribute the table does not know.
 */
#include "engine/base/log.h"
#include "gamedata/tables/descendant_tables.h"
#include "gamedata/tables/table_testing.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/social_records.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
class DescendantTablesTest : public TablesTest
{
protected:
    void SetUp() override
    {
        // Each column lists its cells in the order of "key", so the first entry belongs to 2_1_3
        // and the second to 4_0_7. The blank coordinates are there for the placement test.
        UseTables({{"descendant_stage",
                    {{"key", {"2_1_3", "4_0_7"}},
                     {"head_texture", {"child_head_3", "spouse_head_7"}},
                     {"body_texture", {"child_body_3", "spouse_body_7"}},
                     {"atlas", {"atlas_child", "atlas_spouse"}},
                     {"icon", {"icon_3", "icon_7"}},
                     {"headPos_x", {"12.5", ""}},
                     {"headPos_y", {"-4", ""}},
                     {"bodyPos_x", {"", "3"}},
                     {"bodyPos_y", {"40", ""}}}},
                   {"descendant_addValue",
                    {{"key", {"leader"}}, {"name", {"Leader {0}"}}, {"add1", {" +{0}"}}, {"add2", {" (partner {0})"}}}},
                   {"descendant_quality", {{"key", {"0", "1", "2", "3"}}, {"colorid", {"1", "2", "3", "5"}}}}});
    }

    // Stage 2, sex 1 and texture 3 lead to row 2_1_3; the partner's stage 4 and texture 7 lead to
    // 4_0_7. Each call builds a new object, so a test may strip parts from it.
    static Ref<Descendant> Child()
    {
        auto d = MakeRef<Descendant>();
        d->sex = 1;
        d->qulity = 3;
        d->stageInfo = MakeRef<StageInfo>();
        d->stageInfo->stage = 2;
        d->stageInfo->texture = 3;
        d->partner = MakeRef<Partner>();
        d->partner->id = Text("p1");
        d->partner->qulity = 1;
        d->partner->stageInfo = MakeRef<StageInfo>();
        d->partner->stageInfo->stage = 4;
        d->partner->stageInfo->texture = 7;
        return d;
    }
};

TEST_F(DescendantTablesTest, TheChildAndThePartnerReadTheirOwnRows)
{
    const Ref<Descendant> d = Child();
    EXPECT_EQ(GetHeadTexture(*d, false), Text("child_head_3"));
    EXPECT_EQ(GetBodyTexture(*d, false), Text("child_body_3"));
    EXPECT_EQ(GetHeadAtlas(*d, false), Text("atlas_child"));
    EXPECT_EQ(GetHeadIcon(*d, false), Text("icon_3"));
    EXPECT_EQ(GetHeadTexture(*d, true), Text("spouse_head_7"));
    EXPECT_EQ(GetBodyTexture(*d, true), Text("spouse_body_7"));
    EXPECT_EQ(GetHeadIcon(*d, true), Text("icon_7"));
    // Quality 3 selects colour 5, and the partner's quality 1 selects colour 2.
    EXPECT_EQ(GetColorID(*d, false), 5);
    EXPECT_EQ(GetColorID(*d, true), 2);
}

TEST_F(DescendantTablesTest, AMissingStageRecordIsLoggedAndReadsEmpty)
{
    struct Case
    {
        bool childStage, partner, partnerStage;
    };
    for (const Case& c : {Case{false, true, true}, Case{true, false, false}, Case{true, true, false}})
    {
        const Ref<Descendant> d = Child();
        if (!c.childStage)
            d->stageInfo = nullptr;
        if (!c.partner)
            d->partner = nullptr;
        else if (!c.partnerStage)
            d->partner->stageInfo = nullptr;
        // Created anew for each case, so an error logged by an earlier case cannot satisfy this
        // one.
        LogCapture log;
        // Asks the side that lacks its record: the child in the first case, the partner in the
        // other two.
        const bool partnerSide = c.childStage;
        EXPECT_EQ(GetHeadTexture(*d, partnerSide), Text(""));
        EXPECT_TRUE(log.Contains(LogType::Error, "StageInfo Is Null"));
    }
}

TEST_F(DescendantTablesTest, AFigurePlaceReadsEmptyCellsAsZeroAndAMissingRowAsNone)
{
    const auto child = DescendantFigureAt(Text("2_1_3"));
    ASSERT_TRUE(child);
    EXPECT_EQ(child->head, (Vector3{12.5f, -4, 0}));
    EXPECT_EQ(child->body, (Vector3{0, 40, 0}));
    const auto spouse = DescendantFigureAt(Text("4_0_7"));
    ASSERT_TRUE(spouse);
    EXPECT_EQ(spouse->head, (Vector3{0, 0, 0}));
    EXPECT_EQ(spouse->body, (Vector3{3, 0, 0}));
    // A row of blanks still gives a placement, as above; only a missing key gives none.
    EXPECT_FALSE(DescendantFigureAt(Text("9_9_9")));
}
TEST_F(DescendantTablesTest, ABonusLineFormatsItsValueTruncated)
{
    struct Case
    {
        float value;
        const char* log;
        const char* add1;
    };
    // -3.7 becomes -3, where rounding down would give -4. The plus sign is part of the format
    // cell, hence "+-3".
    for (const Case& c :
         {Case{12.9f, "Leader 12", " +12"}, Case{-3.7f, "Leader -3", " +-3"}, Case{0.0f, "Leader 0", " +0"}})
    {
        SCOPED_TRACE(c.value);
        AttributeItems line;
        line.name = Text("leader");
        line.value = c.value;
        EXPECT_EQ(AddValueLog(line), Text(c.log));
        EXPECT_EQ(AddValue(line, "add1"), Text(c.add1));
    }
    // No row has this key, so there is no format and the value 4 is never shown.
    AttributeItems unknown;
    unknown.name = Text("speed");
    unknown.value = 4;
    EXPECT_EQ(AddValueLog(unknown), Text(""));
}

} // namespace
} // namespace zev::testing
