/*
 * Tests two cell components of the book page on small hand-built objects, without opening the
 * page. The fixture loads a one-row technique table, and each test builds an object, adds its
 * parts, then the cell, binds a value and reads the widgets back. The order matters: the parts are
 * in place before the cell component that looks for them is added.
 */
#include "generals/equipment/equipment_testing.h"
#include "generals/equipment/zev_book_reserch_item.h"
#include "generals/equipment/zev_book_tech_item.h"
#include "protocol/messages/equipment.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
class BookCellsTest : public EquipmentTest
{
protected:
    void SetUp() override
    {
        EquipmentTest::SetUp();
        UseTables({{"booktech",
                    {{"key", {"szbf"}},
                     {"techname", {"Art of War"}},
                     {"atlas", {"atlas_book"}},
                     {"bigicon", {"icon_szbf"}}}}});
    }
    // Makes a fresh cell on each call, so no case in a loop sees marks left over from the one
    // before.
    ZevBookTechItem& Cell()
    {
        GameObject& object = Widgets("booktech", 1, 1, 0);
        auto& marks = object.AddComponent<ObjectListContainer>();
        // The position in pars counts, not just the name: it follows the mark, lock, hint order of
        // the cell's template.
        for (const char* name : {"check", "lock", "hint"})
            marks.pars.emplace_back(Child(object, name));
        return object.AddComponent<ZevBookTechItem>();
    }
    static Ref<ZevBookTech> Tech(bool active)
    {
        auto tech = MakeRef<ZevBookTech>();
        tech->techType = Text("szbf");
        tech->isActive = active;
        return tech;
    }
    // An empty handle counts as not shown.
    static bool Shown(const Handle<GameObject>& o) { return o.Get() && o.Get()->activeSelf(); }
};

TEST_F(BookCellsTest, AnInactiveTechniqueIsLockedGreyAndHintedOnlyWhileItsBookIsHeld)
{
    struct Case
    {
        bool active;
        int32_t books; // -1: none in the bag
        bool locked, hinted, grey;
    };
    const Case cases[] = {
        {false, -1, true, false, true},
        {false, 0, true, false, true},
        {false, 1, true, true, true},
        {true, 1, false, false, false},
    };
    for (const Case& c : cases)
    {
        // Empties the bag first; otherwise a book held in one case would carry over into the next.
        Cache().packageItems = List<Ref<ZevPackageItemInfo>>::New();
        if (c.books >= 0)
            Hold("book_szbf", c.books);
        ZevBookTechItem& cell = Cell();
        cell.SetZevValue(Tech(c.active));
        EXPECT_EQ(LabelText(cell.techName), "Art of War");
        EXPECT_EQ(Shown(cell.lockIcon), c.locked) << c.books;
        EXPECT_EQ(Shown(cell.hint), c.hinted) << c.books;
        // Grey is read from the tint: a red channel below 1 means the icon was darkened.
        EXPECT_EQ(cell.icon.Get()->color.r < 1.f, c.grey) << c.books;
    }
}

TEST_F(BookCellsTest, AResearchKindCellShowsItsMarkAndHandsItselfBack)
{
    GameObject& object = engine.CreateObject("kind");
    auto& marks = object.AddComponent<ObjectListContainer>();
    marks.pars.emplace_back(Child(object, "select"));
    object.AddComponent<OnClickWrapper>();
    ZevBookReserchItem& cell = object.AddComponent<ZevBookReserchItem>();
    cell.type = 1;
    // Starts at a value that is no research kind, so the 1 seen later can only come from the
    // callback.
    int32_t picked = -1;
    cell.ZevBindValue(true, [&picked](ZevBookReserchItem& item) { picked = item.type; });
    EXPECT_TRUE(Shown(cell.selecet));
    Click(cell.onclickResearch);
    EXPECT_EQ(picked, 1);
    // Binding again with no callback must still update the mark.
    cell.ZevBindValue(false, nullptr);
    EXPECT_FALSE(Shown(cell.selecet));
}
} // namespace
} // namespace zev::testing
