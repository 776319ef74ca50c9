/*
 * Checks the bottom bar against fixed rules: the item page opens from level 5 and stage 3, the
 * horse bag from level 20 and stage 30. The tests cover the unlock limits, the toasts and window
 * requests of a click, the buttons bound on a created bar, and the dot shown after enabling. Those
 * that need a bar get it from `Bar`, which runs the engine until ZevShow has made one.
 */
#include "city/inventory/inventory_testing.h"
#include "city/inventory/zev_package_bottom_view.h"
#include "ui/controls/button_list.h"

#include <string>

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
        // Each entry is an asset name, a comma, a prefab path and a line end; the first name has
        // to equal `AssetName`, which is what ZevShow loads.
        std::string mapping = "packagebottom,Sources/Product/UI/Windows/packagebottom.prefab\r\n";
        for (const char* name : {"home", "a", "b", "c", "slow", "popup", "start"})
            mapping += std::string("ui_win_") + name + ",Sources/Product/UI/TestWindows/ui_win_" + name + ".prefab\r\n";
        manager->LoadAssetMapping(mapping);
    }

    /// The shipped bar, created as the horse bag creates it: its list holds the item and the horse-bag buttons,
    /// and the item button's first child is its dot.
    ZevPackageBottomView& Bar()
    {
        GameObject& window = Child("window");
        ZevPackageBottomView::ZevShow(&window.transform(), ZevEPackageType::Package);
        ZevPackageBottomView* view = nullptr;
        // ZevShow returns nothing and creates the bar from a callback, so the view is searched for
        // under the window until it appears.
        const auto made = [&]
        {
            view = window.GetComponentInChildren<ZevPackageBottomView>(true);
            return view != nullptr;
        };
        EXPECT_TRUE(engine.RunUntil(made, DefaultFrameBound));
        // By now the expectation above has failed; a bare view is added so that the returned
        // reference still points to an object.
        if (!view)
            view = &Child("packagebottom").AddComponent<ZevPackageBottomView>();
        return *view;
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
    // Each limit is tried at its exact value and at one below with the other limit met: 20/29
    // refuses the horse bag by stage alone, 4/3 the item page by level alone.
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
    // One level short with the stage met, then the reverse, so each click can meet just one
    // refusal.
    SetPlayer(19, 30);
    view.OnHorseZevClick();
    SetPlayer(20, 29);
    view.OnHorseZevClick();
    EXPECT_EQ(toasts, (std::vector<std::string>{"wangzheClick", "hengsaoClickLevelId"}));
    // Checked before the permitted clicks, so that a window wrongly requested by a refusal can't
    // be confused with theirs.
    EXPECT_TRUE(requested.empty());
    SetPlayer(20, 30);
    view.OnHorseZevClick();
    view.OnPackageZevClick();
    EXPECT_EQ(requested, (std::vector<std::string>{"ui_win_horsepackage", "ui_win_package"}));
}

TEST_F(BottomViewTest, TheShippedBarBindsItsTwoButtonsAndTheItemButtonsDot)
{
    ZevPackageBottomView& view = Bar();
    // The assertions end the test on failure, since the lines below dereference these handles.
    ASSERT_TRUE(view.buttonList);
    ASSERT_TRUE(view.packageBtn && view.horseBtn);
    EXPECT_EQ(view.packageBtn->name, "Package");
    EXPECT_EQ(view.horseBtn->name, "Horse");
    ASSERT_GT(view.packageBtn->transform().childCount(), 0);
    EXPECT_EQ(view.packageBtn->transform().GetChild(0)->gameObject().name, "dot");
}

TEST_F(BottomViewTest, EnableHighlightsThePageAndShowsTheBoxDot)
{
    ZevPackageBottomView& view = Bar();
    // The held box gives ZevHasBox something to find, and 20/30 is just enough to keep the horse
    // button unlocked for the last check.
    Held("box_gold", 0, 1);
    SetPlayer(20, 30);
    view.DoEnable(ZevEPackageType::Package);
    // The bar's enable animates the buttons it shows, then highlights the page.
    EXPECT_TRUE(engine.RunUntil([&] { return view.packageBtn->transform().GetChild(0)->gameObject().activeSelf(); },
                                DefaultFrameBound));
    EXPECT_TRUE(view.horseBtn->activeSelf());
}
} // namespace zev::testing
