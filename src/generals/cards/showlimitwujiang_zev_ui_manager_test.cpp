/*
 * Tests the limited-general preview against small in-memory tables: when the gain button is
 * offered, where widgets land, how skill keys are formed and what a gain click does. Most tests
 * use Open, which builds the window's object tree by hand and calls the init steps itself. The
 * reward-centre test goes through the controller instead, since it needs real window changes, and
 * uses redirects to reach test windows. SetUp installs fresh tables, asset mapping and an empty
 * offer hook for each test.
 */
#include "city/city_testing.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "generals/cards/showlimitwujiang_zev_ui_manager.h"
#include "ui/template_containers.h"

#include <clocale>
#include <gtest/gtest.h>
#include <string>

namespace zev
{
namespace testing
{
/// Stands in for the reward centre: records the tabs it is switched to.
class RewardCentreStandIn final : public UIManager
{
public:
    // Keeps every call in order, so a test also notices a tab switch that happens twice.
    std::vector<int32_t> tabs;
    void ZevOnJiangLiItemZevClick(const Variant& tab) { tabs.push_back(tab.AsInt()); }
};
} // namespace testing

// On the test window "ui_win_b", which the reward centre's opening is redirected to.
ZEV_REGISTER_TYPE_AS(testing::RewardCentreStandIn, "bZevUIManager")
    .Base<UIManager>()
    .Handler("ZevOnJiangLiItemZevClick", &testing::RewardCentreStandIn::ZevOnJiangLiItemZevClick);

namespace
{
class LimitPreviewTest : public testing::CityTest
{
protected:
    void SetUp() override
    {
        CityTest::SetUp();
        // The gain button gets a valid position, while skill 1 gets two texts that are not plain
        // numbers, "1,5" and "abc".
        UseCells({"-300", "200", "1,5", "abc"});
        std::string mapping = "ui_win_showlimitwujiang,Sources/Product/UI/Popups/ui_win_showlimitwujiang.prefab\r\n";
        for (const char* name : {"home", "b"})
            mapping += std::string("ui_win_") + name + ",Sources/Product/UI/TestWindows/ui_win_" + name + ".prefab\r\n";
        manager->LoadAssetMapping(mapping);
        // The hook is static, so a function set by one test would otherwise still be there in the
        // next.
        LimitWuJiangOfferHooks::isOpen = {};
    }
    void TearDown() override
    {
        testing::DropTables();
        CityTest::TearDown();
    }
    /// The "showwujiang" row of wujiang_zhao with gain x, gain y, skill 1 x and skill 1 y.
    void UseCells(std::vector<std::string> cells)
    {
        // The skill rows are named "zhao" plus 0, 1 and 2, the keys the preview derives from
        // "wujiang_zhao" for its three cells.
        const auto tables = testing::MakeRoot({
            {"showwujiang",
             {{"name", {"wujiang_zhao"}},
              {"icon", {""}},
              {"gainBtnx", {cells[0]}},
              {"gainBtny", {cells[1]}},
              {"skill1x", {cells[2]}},
              {"skill1y", {cells[3]}},
              {"skill2x", {"10"}},
              {"skill2y", {"-20.5"}},
              {"skill3x", {"30"}},
              {"skill3y", {"40"}}}},
            {"skill",
             {{"skillName", {"zhao0", "zhao1", "zhao2"}},
              {"title", {"Spear", "Dash", "Guard"}},
              {"desp1", {"d0", "d1", "d2"}},
              {"effect", {"e0", "e1", "e2"}}}},
        });
        testing::UseTableRoot(tables);
    }
    GameObject& Child(GameObject& parent, const std::string& name)
    {
        GameObject& child = engine.CreateObject(name);
        child.transform().SetParent(&parent.transform());
        return child;
    }
    showlimitwujiangZevUIManager& Open(int32_t type, const char* general = "wujiang_zhao")
    {
        GameObject& object = engine.CreateObject("ui_win_showlimitwujiang");
        auto& objects = object.AddComponent<ObjectListContainer>();
        // Slot order must match what ZevInitOther reads: the gain button first, then the three
        // skill cells.
        objects.pars.emplace_back(Child(object, "gainBtn"));
        for (int i = 1; i <= 3; ++i)
        {
            GameObject& cell = Child(object, "skill" + std::to_string(i));
            auto& labels = cell.AddComponent<UILabelContainer>();
            for (const char* name : {"title", "desc", "effect"})
                labels.labels.emplace_back(Child(cell, name).AddComponent<ui::Label>());
            cell.AddComponent<ObjectListContainer>().pars.emplace_back(Child(cell, "detail"));
            objects.pars.emplace_back(cell);
        }
        object.AddComponent<UITextureContainer>().textures.emplace_back(
            Child(object, "tex").AddComponent<ui::TextureWidget>());
        // Added after the containers are filled, because ZevInitOther, called next, looks its
        // widgets up in them.
        preview = &object.AddComponent<showlimitwujiangZevUIManager>();
        preview->ZevInitOther();
        UIManager::Pars pars = UIManager::Pars::New();
        pars.Add(Variant(general));
        pars.Add(Variant(type));
        bool ready = false;
        // The callback writes to a local by reference, so loading has to finish before Open
        // returns; the expectation below checks that it did.
        preview->ZevDoInitShow(pars, [&ready] { ready = true; });
        EXPECT_TRUE(ready);
        return *preview;
    }
    static Vector3 At(const Handle<GameObject>& object) { return object->transform().localPosition(); }
    static bool Active(const Handle<GameObject>& object) { return object && object->activeSelf(); }

    showlimitwujiangZevUIManager* preview = nullptr;
};

TEST_F(LimitPreviewTest, TheGainButtonIsOfferedByTypeAndTheStateOfItsActivityOrGift)
{
    struct Case
    {
        int32_t type;
        bool giftOpen;
        bool offered;
    };
    // Types 1, 2 and 10 are offered even with the gift closed, so they do not depend on the hook.
    // Type 3 appears with both hook answers, and 12 and -1 lie outside the known range, where an
    // open gift must not help.
    const Case cases[] = {
        {0, true, false}, // the limited-general event is not running
        {1, false, true},  {2, false, true}, {10, false, true}, {12, true, false}, {-1, true, false},
        {3, false, false}, {3, true, true},  {8, true, true},   {6, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        const bool open = c.giftOpen;
        LimitWuJiangOfferHooks::isOpen = [open](int32_t) { return open; };
        showlimitwujiangZevUIManager& w = Open(c.type);
        // Checks the query and the button itself, as loading has to apply the answer to the
        // object.
        EXPECT_EQ(w.ZevShowHuoDong(), c.offered);
        EXPECT_EQ(Active(w.limtwujianggain), c.offered);
    }
}

TEST_F(LimitPreviewTest, CellsAndButtonArePlacedFromTheTableAndBadNumbersCountZero)
{
    // Copied into a string because a later setlocale call may overwrite the buffer it returned.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    // The German locale may not be installed. The test then runs in the locale already set, and
    // the flag only changes the failure message.
    const bool german = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    showlimitwujiangZevUIManager& w = Open(1);
    // Restored before the checks, so a failed expectation cannot leave the locale changed for
    // other tests.
    std::setlocale(LC_ALL, before.c_str());
    EXPECT_EQ(At(w.limtwujianggain), (Vector3{-300, 200, 0}));
    // In German the comma is the decimal mark, so a parser that follows the locale would read
    // "1,5" as 1.5.
    EXPECT_NE(At(w.limitwujiangskill1).x, 1.5f) << (german ? "under de_DE" : "in the C locale");
    EXPECT_EQ(At(w.limitwujiangskill1).y, 0); // "abc"
    EXPECT_EQ(At(w.limitwujiangskill2), (Vector3{10, -20.5f, 0}));
    EXPECT_EQ(At(w.limitwujiangskill3), (Vector3{30, 40, 0}));
    ASSERT_EQ(w.limtwujiangskills.size(), 3u);
    EXPECT_EQ(w.limtwujiangskills[0]->lbName->text(), "Spear");
    EXPECT_EQ(w.limtwujiangskills[2]->effect->text(), "e2");
    EXPECT_FALSE(Active(w.limtwujiangskills[1]->detailPanel));
    // The detail panel is visible only between press and release.
    w.limtwujiangskills[1]->OnPress(true);
    EXPECT_TRUE(Active(w.limtwujiangskills[1]->detailPanel));
    w.limtwujiangskills[1]->OnPress(false);
    EXPECT_FALSE(Active(w.limtwujiangskills[1]->detailPanel));
}

TEST_F(LimitPreviewTest, AShortNameNamesNoSkills)
{
    // Four characters are fewer than the eight of the prefix, so no skill key can be formed.
    showlimitwujiangZevUIManager& w = Open(1, "zhao");
    EXPECT_EQ(w.limtwujiangskills[0]->lbName->text(), "");
}

TEST_F(LimitPreviewTest, ARewardCentreGainClosesThePreviewThenOpensTheCentreOnItsTab)
{
    redirect = Text("ui_win_showlimitwujiang");
    UIManager::Pars pars = UIManager::Pars::New();
    pars.Add(Variant("wujiang_zhao"));
    pars.Add(Variant(1));
    controller->ShowWindow(Current(), Text("ui_win_showlimitwujiang"), pars, true, nullptr);
    Settle();
    ASSERT_EQ(controller->currentWindow, "ui_win_showlimitwujiang");
    auto& w = *Window<showlimitwujiangZevUIManager>("ui_win_showlimitwujiang");
    // Forgets the opening of the preview, so that the list below holds just what the gain click
    // asks for.
    requested.clear();
    redirect = Text("ui_win_b");
    w.OngainbtnZevClick(Variant());
    Settle();
    EXPECT_EQ(requested, std::vector<std::string>{"ui_win_jiangli"});
    EXPECT_EQ(controller->currentWindow, "ui_win_b");
    auto* centre = Window<testing::RewardCentreStandIn>("ui_win_b");
    ASSERT_NE(centre, nullptr);
    // Type 1 leads to tab 2, and the centre is switched exactly once.
    EXPECT_EQ(centre->tabs, std::vector<int32_t>{2});
}

TEST_F(LimitPreviewTest, AMainWindowGainDoesNothingWhenAnotherWindowIsCurrent)
{
    // Type 10 is always offered, so the click is not refused; it stops because its handler needs
    // the main window and another one is current.
    showlimitwujiangZevUIManager& w = Open(10);
    w.OngainbtnZevClick(Variant());
    Settle();
    EXPECT_EQ(controller->currentWindow, "ui_win_home");
    EXPECT_TRUE(requested.empty());
}
} // namespace
} // namespace zev
