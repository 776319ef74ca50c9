/*
 * Tests the skill cell on a small widget tree and an in-memory "skill" table. The fixture installs
 * the table, Cell builds the widgets and the component, and each test binds a skill through
 * ZevBindValue before looking at the widgets. Covered are the icon and frame sizes, the background
 * following the description, and the detail panel's depth across presses.
 */
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "generals/skills/zev_summon_skill_prop.h"
#include "ui/template_containers.h"
#include "ui/ui_testing.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
class SkillPropTest : public testing::WindowsTest
{
protected:
    void SetUp() override
    {
        // The base is set up first and torn down last, so the table root is in place only while
        // the window environment exists.
        WindowsTest::SetUp();
        // Laid out by column: the entries at one index form a row, so "s1" pairs "Guard" with the
        // long description.
        const auto tables = testing::MakeRoot({{"skill",
                                                {{"skillName", {"s0", "s1"}},
                                                 {"title", {"Slash", "Guard"}},
                                                 {"desp1",
                                                  {"Short", "A much longer description that wraps "
                                                            "over several lines of the narrow label"}},
                                                 {"effect", {"e0", "e1"}}}}});
        testing::UseTableRoot(tables);
    }
    void TearDown() override
    {
        testing::DropTables();
        WindowsTest::TearDown();
    }
    GameObject& Child(GameObject& parent, const char* name)
    {
        GameObject& child = engine.CreateObject(name);
        child.transform().SetParent(&parent.transform(), false);
        return child;
    }
    ZevSummonSkillProp& Cell()
    {
        // The children are appended in the order the component reads them by position, and the
        // component is added last so that the containers exist when its Awake looks for them.
        GameObject& object = engine.CreateObject("skill0");
        auto& sprites = object.AddComponent<UISpriteContainer>();
        for (const char* name : {"icon", "frame", "back"})
        {
            auto& s = Child(object, name).AddComponent<ui::Sprite>();
            // The first letter picks the size: 'f' for the frame gives 84, the others 77. Both
            // differ from the 55 and 66 the component sets, so a resize shows.
            s.SetWidth(name[0] == 'f' ? 84 : 77);
            s.SetHeight(name[0] == 'f' ? 84 : 77);
            sprites.sprites.emplace_back(s);
        }
        auto& labels = object.AddComponent<UILabelContainer>();
        for (const char* name : {"title", "desc", "effect"})
        {
            auto& l = Child(object, name).AddComponent<ui::Label>();
            l.SetWidth(120);
            l.SetHeight(20);
            // The background test rests on this: the label's height has to follow its text.
            l.SetOverflow(ui::Overflow::GrowHeight);
            labels.labels.emplace_back(l);
        }
        auto& panels = object.AddComponent<UIPanelContainer>();
        panels.panels.emplace_back(Child(object, "detail").AddComponent<ui::Panel>());
        return object.AddComponent<ZevSummonSkillProp>();
    }
};

TEST_F(SkillPropTest, ALogoSizeOtherThanTheNaturalOneResizesIconAndFrame)
{
    struct Case
    {
        int32_t logo;
        int32_t icon;
        int32_t frame;
    };
    // 40 stands for any size but 77. Each case builds a fresh cell, so sizes set by the first do
    // not carry over.
    for (const Case c : {Case{40, 55, 66}, Case{77, 77, 84}})
    {
        SCOPED_TRACE(c.logo);
        ZevSummonSkillProp& cell = Cell();
        cell.ZevBindValue(Text("s0"), c.logo, 65);
        EXPECT_EQ(cell.icon->width(), c.icon);
        EXPECT_EQ(cell.icon->height(), c.icon);
        EXPECT_EQ(cell.frame->width(), c.frame);
        EXPECT_EQ(cell.frame->height(), c.frame);
        EXPECT_EQ(cell.lbName->text(), "Slash");
        EXPECT_EQ(cell.desp->text(), "Short");
        EXPECT_EQ(cell.effect->text(), "e0");
        EXPECT_FALSE(cell.detailPanel->activeSelf());
    }
}

TEST_F(SkillPropTest, TheBackgroundFollowsTheDescriptionsHeightAfterEachFrame)
{
    ZevSummonSkillProp& cell = Cell();
    cell.ZevBindValue(Text("s0"), 77, 65);
    const int32_t shortHeight = cell.desp->height();
    EXPECT_EQ(cell.bgSprite->height(), shortHeight + 65);
    // Written straight to the label, past ZevBindValue, so the background can only catch up
    // through LateUpdate.
    cell.desp->SetText(
        ResTableContainer::GetTable(Text("skill"))->Get(Text("s1"), Text("desp1")).str()); // grows, set later
    // Without real growth the checks below would hold even if nothing had been resized.
    ASSERT_GT(cell.desp->height(), shortHeight);
    engine.RunFrames(1);
    EXPECT_EQ(cell.lbHeight, cell.desp->height());
    EXPECT_EQ(cell.bgSprite->height(), cell.desp->height() + 65);
}

TEST_F(SkillPropTest, ThePanelShowsWhilePressedAtADepthTakenOnce)
{
    ZevSummonSkillProp& cell = Cell();
    cell.ZevBindValue(Text("s0"), 77, 22);
    // Read before the press, while the offset is still the one the press will use.
    const int32_t first = controller->CalcDepthOffset() + 1;
    cell.OnPress(true);
    EXPECT_TRUE(cell.detailPanel->activeSelf());
    EXPECT_EQ(cell.detailPanel->GetComponent<ui::Panel>()->depth, first);
    cell.OnPress(false);
    EXPECT_FALSE(cell.detailPanel->activeSelf());
    controller->ShowWindow(Current(), Text("ui_win_a"), UIManager::Pars::New(), true, nullptr);
    Settle();
    // Makes sure the new window changed the offset; otherwise a depth taken afresh would equal the
    // first and the last check would prove nothing.
    ASSERT_NE(controller->CalcDepthOffset() + 1, first);
    cell.OnPress(true);
    EXPECT_EQ(cell.detailPanel->GetComponent<ui::Panel>()->depth, first);
}
} // namespace
} // namespace zev
