// The horse page and the quick-refine window from their packed templates.
#include "gamedata/prefs/local_prefs.h"
#include "generals/equipment/horse_testing.h"
#include "generals/equipment/horseconcise_zev_ui_manager.h"
#include "generals/equipment/zev_horse_item.h"
#include "generals/equipment/zev_horse_list.h"
#include "ui/controls/ui_page_table.h"
#include "ui/ui_controller.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace zev::testing
{
namespace
{
// Extends the page fixture with asset mappings, so that these tests load the page and its window
// from templates instead of building them with MakePage.
class HorseTemplateTest : public HorseTest
{
protected:
    void SetUp() override
    {
        HorseTest::SetUp();
        // Each mapping line is an asset name, a comma, its path and a line end. The window's line
        // is added separately because its prefab lies in another folder.
        std::string mapping;
        for (const char* name : {"ui_win_Horse", "ui_item_horse", "ui_item_fodder"})
            mapping += std::string(name) + ",Sources/Product/UI/WuJiangDetail/" + name + ".prefab\r\n";
        mapping += "ui_win_horseconcise,Sources/Product/UI/Windows/ui_win_horseconcise.prefab\r\n";
        manager->LoadAssetMapping(mapping);
        // An identity hook: the window name that goes into the check comes out unchanged.
        UIController::checkWindowHook = [](const Text& name) { return name; };
    }
};

TEST_F(HorseTemplateTest, ThePackedPageBindsItsWidgetsAndListsTheStall)
{
    GameObject& parent = engine.CreateObject("windows");
    Handle<GameObject> kept;
    auto general = Rider(Horse("horse_red", 20));
    HorseZevUIManager::Show(Handle<GameObject>(parent), Handle<GameObject>(), general, nullptr,
                            [&kept](const Handle<GameObject>& object) { kept = object; });
    // The page arrives through the callback after some frames, so nothing may touch it before
    // `kept` is set.
    ASSERT_TRUE(engine.RunUntil([&] { return static_cast<bool>(kept); }, DefaultFrameBound));
    page = kept->GetComponent<HorseZevUIManager>();
    ASSERT_NE(page, nullptr);
    // The page asks for the overview by itself when shown; the request has to be open before it
    // can be answered.
    ASSERT_TRUE(server->Open("initHorse"));
    server->Reply("initHorse", Overview());
    EXPECT_NE(LabelText(page->horseNameL).find("Red Hare"), std::string::npos);
    EXPECT_TRUE(page->horseList && page->fodderList);
    EXPECT_TRUE(page->successPanel);
    // The check starts at relay 1, so a missing relay 0 would not fail this test.
    for (std::size_t i = 1; i < page->clicks.size(); ++i)
        EXPECT_TRUE(page->clicks[i]) << "relay " << i;

    page->OnhorseHeadBtnZevClick();
    ASSERT_TRUE(engine.RunUntil([&] { return page->horseStall->activeSelf(); }, DefaultFrameBound));
    ASSERT_TRUE(engine.RunUntil([&] { return !page->horseList->ZevItems().empty(); }, DefaultFrameBound));
    const auto* first = page->horseList->ZevItems().front()->GetComponent<ZevHorseItem>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(LabelText(first->ownerLb), "Zhang"); // the level-5 horse of another general comes first

    // The stall's tab control: a tap on a tab lists the free horses, or those of the other generals, or both.
    ASSERT_TRUE(page->horsePage);
    ASSERT_TRUE(page->horseResp);
    const Text shown = page->wuJiang ? page->wuJiang->name : Text("");
    // Counts what a tab should list, independently of the page: tab 0 takes every horse not owned
    // by the shown general, tab 1 those without an owner, tab 2 those with one. For wujiang_a,
    // Overview's three horses give 2, 1 and 1.
    const auto counted = [&](int32_t tab)
    {
        std::size_t n = 0;
        for (const auto& horse : page->horseResp->horses)
            if (horse && horse->owner != shown)
                n += tab == 0 || (tab == 1) == horse->owner.IsNullOrEmpty();
        return n;
    };
    // The full list comes last, after both filters, so each tap has to change what the tap before
    // it listed.
    for (const auto& [tab, index] : {std::pair{"tab_free", 1}, std::pair{"tab_others", 2}, std::pair{"tab_all", 0}})
    {
        SCOPED_TRACE(tab);
        Transform* found = page->transform().Find(std::string("horseStall/tabs/") + tab);
        ASSERT_NE(found, nullptr);
        auto* item = found->gameObject().GetComponent<UIPageItem>();
        ASSERT_NE(item, nullptr);
        item->OnClick();
        EXPECT_EQ(page->curTabIndex, index);
        EXPECT_TRUE(found->Find("on")->gameObject().activeSelf());
        // The grid pads its page with blank cells; the stall's horses are the named ones.
        std::vector<Ref<ZevHorseItemVal>> listed;
        if (const List<Ref<ZevHorseItemVal>>& data = page->StallData())
            for (const auto& value : *data)
                if (value && value->horse && !value->horse->horseName.IsNullOrEmpty())
                    listed.push_back(value);
        EXPECT_EQ(listed.size(), counted(index));
        for (const auto& value : listed)
        {
            if (index == 1)
            {
                EXPECT_TRUE(value->horse->owner.IsNullOrEmpty());
            }
            else if (index == 2)
            {
                EXPECT_FALSE(value->horse->owner.IsNullOrEmpty());
            }
        }
    }

    // The kept page opens again without another template.
    Handle<GameObject> again;
    HorseZevUIManager::Show(Handle<GameObject>(parent), kept, general, nullptr,
                            [&again](const Handle<GameObject>& object) { again = object; });
    // One request in total shows that the second opening reused the overview held by the kept
    // page. This relies on the update flag, which the first reply cleared.
    EXPECT_EQ(again, kept);
    EXPECT_EQ(Sent("initHorse"), 1);
}

TEST_F(HorseTemplateTest, ThePackedSettingsWindowOpensWithItsTargets)
{
    // Stored before the window opens, because the expectations below want it to show up in the
    // window's first quality value.
    LocalPrefs::SetInt("lifequality", 700);
    // The parameters are read by position, so the blank entries hold places: the general is at
    // index 1 and the overview at index 2.
    auto pars = List<Variant>::New();
    pars.Add(Variant());
    pars.Add(Variant::Shared(Rider(Horse("horse_red", 20))));
    pars.Add(Variant::Shared(Overview()));
    pars.Add(Variant());
    controller->ShowWindow(Current(), Text(horseconciseZevUIManager::WindowName), pars, true, nullptr);
    // The window opens over several frames; the manager is cast only once the controller reports
    // this window as the current one.
    ASSERT_TRUE(engine.RunUntil([this] { return controller->currentWindow == horseconciseZevUIManager::WindowName; },
                                DefaultFrameBound));
    auto* window = dynamic_cast<horseconciseZevUIManager*>(controller->uiManager.Get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->quality[0], 700);
    EXPECT_EQ(LabelText(window->counts[0]), "0/2000");
    // 0.35 is 700 / 2000, where 2000 is the lifeMaxAptitude that the fixture's Horse sets.
    EXPECT_NEAR(window->sliders[0]->value(), 0.35f, 1e-3);
    ASSERT_TRUE(window->countInput);
    window->countInput->SetValue("4000");
    // An entry above the limit is cut down to it and not refused: 4000 becomes 1000.
    EXPECT_EQ(window->countInput->value(), "1000");
}
} // namespace
} // namespace zev::testing
