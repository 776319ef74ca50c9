/*
 * Tests the recommended generals view and its cells against small in-memory tables. The fixture
 * installs the tables before each test and drops them afterwards, View builds the object layout
 * that the Awake methods read, and Shown turns the result into a short string to compare. One test
 * covers how names are spread over cells, the other the detail panel and its depth.
 */
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "generals/cards/zev_recommend_wu_jiang_item.h"
#include "generals/cards/zev_recommend_wu_jiang_view.h"
#include "ui/template_containers.h"
#include "ui/ui_testing.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
class RecommendViewTest : public testing::WindowsTest
{
protected:
    void SetUp() override
    {
        WindowsTest::SetUp();
        // Each column lists its values row by row: row "mowang" holds generals a to f, while row
        // "xianren" holds b and c followed by empty names. The titles are single letters, so a
        // whole view reads as one string.
        const auto tables = testing::MakeRoot({
            {"recommendwujiang",
             {{"type", {"mowang", "xianren"}},
              {"w1", {"wujiang_a", "wujiang_b"}},
              {"w2", {"wujiang_b", "wujiang_c"}},
              {"w3", {"wujiang_c", ""}},
              {"w4", {"wujiang_d", ""}},
              {"w5", {"wujiang_e", ""}},
              {"w6", {"wujiang_f", ""}}}},
            {"actor",
             {{"actorName", {"wujiang_a", "wujiang_b", "wujiang_c", "wujiang_d", "wujiang_e", "wujiang_f"}},
              {"title", {"A", "B", "C", "D", "E", "F"}}}},
        });
        testing::UseTableRoot(tables);
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp, the tables before the base fixture.
        testing::DropTables();
        WindowsTest::TearDown();
    }
    GameObject& Child(GameObject& parent, const std::string& name)
    {
        GameObject& child = engine.CreateObject(name);
        child.transform().SetParent(&parent.transform());
        return child;
    }
    ZevRecommendWuJiangView& View(int cells)
    {
        GameObject& object = engine.CreateObject("recommend");
        auto& objects = object.AddComponent<ObjectListContainer>();
        for (int i = 0; i < cells; ++i)
        {
            GameObject& cell = Child(object, "cell" + std::to_string(i));
            cell.AddComponent<UISpriteContainer>().sprites.emplace_back(Child(cell, "icon").AddComponent<ui::Sprite>());
            cell.AddComponent<UILabelContainer>().labels.emplace_back(Child(cell, "title").AddComponent<ui::Label>());
            cell.AddComponent<UIPanelContainer>().panels.emplace_back(Child(cell, "detail").AddComponent<ui::Panel>());
            objects.pars.emplace_back(cell);
        }
        // The view is added last because its Awake reads the object list, and the cells'
        // containers must be filled by the time items are attached to them.
        return object.AddComponent<ZevRecommendWuJiangView>();
    }
    /// The titles of the shown cells, "-" for a hidden one.
    static std::string Shown(const ZevRecommendWuJiangView& view)
    {
        std::string s;
        for (const auto& cell : view.wuJiangs)
            s += cell->gameObject().activeSelf() ? cell->wuJiangTitle->text() : "-";
        return s;
    }
};

TEST_F(RecommendViewTest, CellsShowTheRowsNamesInOrderAndHideThoseWithoutOne)
{
    struct Case
    {
        int cells;
        const char* type;
        const char* shown;
    };
    // For "xianren" with six cells, b and c give "BC" and the four cells without a name give
    // "----".
    const Case cases[] = {
        {5, "mowang", "ABCDE"}, // six names, five cells
        {6, "mowang", "ABCDEF"},
        {6, "xianren", "BC----"}, // fewer names than cells
        {3, "none", "---"},       // no row
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        // A new view per case, so no cell state carries over from the one before.
        ZevRecommendWuJiangView& view = View(c.cells);
        view.ZevBindValue(Text(c.type));
        EXPECT_EQ(Shown(view), c.shown);
    }
}

TEST_F(RecommendViewTest, TheDetailShowsWhilePressedAtTheDepthOfTheFirstPress)
{
    ZevRecommendWuJiangView& view = View(2);
    view.ZevBindValue(Text("mowang"));
    ZevRecommendWuJiangItem& cell = *view.wuJiangs[0];
    EXPECT_FALSE(cell.detailPanel->gameObject().activeSelf());
    // Computed before the press, as the expected depth is one above the controller's offset at
    // that moment.
    const int32_t first = controller->CalcDepthOffset() + 1;
    cell.OnPress(true);
    EXPECT_TRUE(cell.detailPanel->gameObject().activeSelf());
    EXPECT_EQ(cell.detailPanel->depth, first);
    cell.OnPress(false);
    EXPECT_FALSE(cell.detailPanel->gameObject().activeSelf());
    controller->ShowWindow(Current(), Text("ui_win_a"), UIManager::Pars::New(), true, nullptr);
    Settle();
    // Proves that the new window really moved the offset; otherwise the last check would pass even
    // if the depth were taken anew on each press.
    ASSERT_NE(controller->CalcDepthOffset() + 1, first);
    cell.OnPress(true);
    EXPECT_EQ(cell.detailPanel->depth, first);
}
} // namespace
} // namespace zev
