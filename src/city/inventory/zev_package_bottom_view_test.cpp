#include "city/inventory/inventory_test_fixture.h"
#include "city/inventory/zev_package_bottom_view.h"
#include "ui/controls/button_list.h"

namespace zev::testing
{
namespace
{
class BottomViewTest : public InventoryTest
{
protected:
    void SetUp() override
    {
        InventoryTest::SetUp();
        Rules().otherLevel = 5;
        Rules().otherLevelId = 3;
        Rules().unlockHorseLevel = 20;
        Rules().unlockHorseLevelId = 30;
    }

    /// A bar whose list holds the item and the horse-bag buttons; the item button's first child is its dot.
    ZevPackageBottomView& Bar()
    {
        GameObject& object = Child("packagebottom");
        object.SetActive(false);
        auto& list = object.AddComponent<ButtonList>();
        GameObject& package = Child("Package", &object);
        Child("dot", &package).SetActive(false);
        list.candiButtons.emplace_back(package);
        list.candiButtons.emplace_back(Child("Horse", &object));
        object.AddComponent<ButtonListContainer>().buttonLists.emplace_back(list);
        auto& view = object.AddComponent<ZevPackageBottomView>();
        object.SetActive(true);
        return view;
    }
};
} // namespace

TEST_F(BottomViewTest, HorseBagButtonShowsFromItsLevelAndStage)
{
    struct Case
    {
        int32_t level;
        int32_t stage;
        bool package;
        bool horse;
    };
    const Case cases[] = {{20, 30, true, true}, {19, 30, true, false}, {20, 29, true, false},
                          {5, 3, true, false},  {4, 3, false, false},  {5, 2, false, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.stage));
        SetPlayer(c.level, c.stage);
        EXPECT_EQ(ZevPackageBottomView::IsUnlocked("Package"), c.package);
        EXPECT_EQ(ZevPackageBottomView::IsUnlocked("Horse"), c.horse);
        EXPECT_TRUE(ZevPackageBottomView::IsUnlocked("Other"));
    }
}

TEST_F(BottomViewTest, HorseBagRefusalsToastTheLevelThenTheStage)
{
    ZevPackageBottomView& view = Bar();
    SetPlayer(19, 30);
    view.OnHorseZevClick();
    SetPlayer(20, 29);
    view.OnHorseZevClick();
    EXPECT_EQ(toasts, (std::vector<std::string>{"wangzheClick", "hengsaoClickLevelId"}));
    EXPECT_TRUE(requested.empty());
    SetPlayer(20, 30);
    view.OnHorseZevClick();
    view.OnPackageZevClick();
    EXPECT_EQ(requested, (std::vector<std::string>{"ui_win_horsepackage", "ui_win_package"}));
}

TEST_F(BottomViewTest, EnableHighlightsThePageAndShowsTheBoxDot)
{
    ZevPackageBottomView& view = Bar();
    Held("box_gold", 0, 1);
    SetPlayer(20, 30);
    view.DoEnable(ZevEPackageType::Package);
    StepFrames(3);
    EXPECT_TRUE(view.packageBtn->transform().GetChild(0)->gameObject().activeSelf());
    EXPECT_TRUE(view.horseBtn->activeSelf());
}
} // namespace zev::testing
