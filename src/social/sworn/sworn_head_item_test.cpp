// The sworn window's rows on their own objects: country colours, preference texts, team additions, property
// values and biography conditions.

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/social_records.h"
#include "social/sworn/addition_item.h"
#include "social/sworn/biography_item.h"
#include "social/sworn/property_item.h"
#include "social/sworn/sworn_head_item.h"
#include "testing/scoped_data_root.h"
#include "ui/template_containers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
// Tests single rows without a window or a server. The rows are built by hand on a bare engine, and
// tables and texts hold just what the cases look up.
class SwornRowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto root = MakeRoot({{"giftItem", {{"itemId", {"gift_wine"}}, {"name", {"Wine"}}}}});
        UseTableRoot(root);
        Localization::SetLanguageSource(
            [](std::string_view) -> std::optional<std::vector<uint8_t>>
            {
                // country_5 has a name here but no colour in the code, which is what the unknown
                // country case needs. Relation steps 1 and 4 are the two ends the biography case
                // asks for.
                const std::string_view text = "country_2 = Wu\ncountry_5 = Nowhere\nSworn_Unknown = ?\n"
                                              "giftType_3 = Jewels\nBuffs_Num = x\nPropertyType_9 = Crit\n"
                                              "PropertyType_3 = Force\nSworn_Lock = Needs {0}\n"
                                              "MaleRelation_1 = Brother\nMaleRelation_4 = Sworn for life\n"
                                              "FemaleRelation_1 = Beloved\n";
                return std::vector<uint8_t>(text.begin(), text.end());
            });
        Localization::instance()->LoadLanguage(Text("en"));
    }
    void TearDown() override
    {
        // Both were installed through static calls, so they are removed here to keep them from
        // reaching the next test.
        Localization::SetLanguageSource({});
        DropTables();
    }

    // A row object whose label list holds `n` labels.
    template <class T> T& Row(int n)
    {
        // The row component is added last, when the container already holds its labels, because it
        // fetches them from there by index. With fewer labels than it expects, some of its handles
        // would have nothing to bind to.
        GameObject& row = engine.CreateObject("row");
        auto& labels = row.AddComponent<UILabelContainer>();
        for (int i = 0; i < n; ++i)
        {
            GameObject& child = engine.CreateObject("label");
            child.transform().SetParent(&row.transform());
            labels.labels.emplace_back(child.AddComponent<ui::Label>());
        }
        return row.AddComponent<T>();
    }

    // The id may name a gift or a type. The flag decides whether the text shows it or the unknown
    // mark.
    static Ref<Preference> Pref(const char* id, bool revealed)
    {
        auto p = MakeRef<Preference>();
        p->itemOrTypeID = Text(id);
        p->status = revealed;
        return p;
    }

    // Declared before the engine, so it is set up first and is still there while the engine is
    // destroyed.
    ScopedDataRoot data{"zev-sworn-rows"};
    Engine engine;
};

TEST_F(SwornRowsTest, CountriesTakeTheirColourAndAnUnknownCodeAnEmptyOne)
{
    EXPECT_EQ(SwornHeadItem::GetCountry(Text("2")), Text("[e52c2c]Wu[-]"));
    EXPECT_EQ(SwornHeadItem::GetCountry(Text("5")), Text("[]Nowhere[-]"));
}

// The type "3" appears twice, hidden and then revealed, so the same id gives "?" and then
// "Jewels". The trailing blank is part of the expected text, and an empty list gives no blank at
// all.
TEST_F(SwornRowsTest, PreferencesReadRevealedNamesAndUnknownsEachWithATrailingBlank)
{
    List<Ref<Preference>> items = List<Ref<Preference>>::New();
    items.Add(Pref("gift_wine", true));
    items.Add(Pref("3", false));
    items.Add(Pref("3", true));
    EXPECT_EQ(SwornHeadItem::PreferText(items), Text("Wine ? Jewels "));
    EXPECT_EQ(SwornHeadItem::PreferText(List<Ref<Preference>>::New()), Text(""));
}

// Index 1 stands for two stars. Three of the four generals have them, and 3 × 0.05 is returned as
// 15 and shown as "15%". No general matches index 0, and the row must then show zeros rather than
// stay empty.
TEST_F(SwornRowsTest, AnAdditionCountsTheGeneralsOfItsStarsTimesTheBuff)
{
    List<Ref<WuJiangBase>> generals = List<Ref<WuJiangBase>>::New();
    for (int32_t star : {2, 2, 2, 4})
    {
        auto g = MakeRef<WuJiangBase>();
        g->star = star;
        generals.Add(g);
    }
    struct Case
    {
        int32_t index;
        float result;
        const char* account;
        const char* num;
    };
    for (const Case& c : {Case{1, 15, "3x", "15%"}, Case{0, 0, "0x", "0%"}})
    {
        // Each case gets a new row, so no text is left over from the case before.
        AdditionItem& row = Row<AdditionItem>(2);
        EXPECT_FLOAT_EQ(row.BindValue(generals, c.index, 0.05f), c.result);
        EXPECT_EQ(row.account->text(), c.account);
        EXPECT_EQ(row.num->text(), c.num);
    }
}

// Type 8 with 0.125 checks that a fraction of a percent survives as 12.5, and type 0 the lower
// edge of the plain range.
TEST_F(SwornRowsTest, PropertyValuesArePercentForCritTypesPlainForTheOthersAndLeftAloneBeyond)
{
    struct Case
    {
        int32_t type;
        float value;
        const char* shown;
    };
    for (const Case& c : {Case{9, 0.05f, "+5%"}, Case{8, 0.125f, "+12.5%"}, Case{3, 120, "+120"}, Case{0, 7, "+7"},
                          Case{12, 3, "before"}})
    {
        PropertyItem& row = Row<PropertyItem>(2);
        // The marker text shows whether the binding wrote to the label. Type 12 lies outside both
        // ranges, so it must still be there afterwards.
        row.num->SetText("before");
        auto p = MakeRef<AddProperty>();
        p->type = c.type;
        p->addValue = c.value;
        row.SetZevValue(p);
        EXPECT_EQ(row.num->text(), c.shown) << c.type;
    }
}

// The first argument is the step already reached and the text names the one after it, so 0 reads
// MaleRelation_1 and 3 reads MaleRelation_4. The second selects the male texts for 0 and the
// female ones for 1, and 2 gives an empty text.
TEST_F(SwornRowsTest, ABiographyNamesTheNextRelationStepOfTheSex)
{
    EXPECT_EQ(BiographyItem::GetUnlockCondition(0, 0), Text("Needs Brother"));
    EXPECT_EQ(BiographyItem::GetUnlockCondition(3, 0), Text("Needs Sworn for life"));
    EXPECT_EQ(BiographyItem::GetUnlockCondition(0, 1), Text("Needs Beloved"));
    EXPECT_EQ(BiographyItem::GetUnlockCondition(0, 2), Text(""));
}
} // namespace
} // namespace zev::testing
