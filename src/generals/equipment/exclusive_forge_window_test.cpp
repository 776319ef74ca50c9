// The forge window opened through the window manager from its packed templates: the weapon rows, the checked
// row, the material rows and the attribute rows come from their own templates.
#include "engine/ui/label.h"
#include "generals/equipment/exclusive_forge_testing.h"
#include "generals/equipment/zev_exclusive_forge_attribute_item.h"
#include "generals/equipment/zev_exclusive_forge_attribute_list.h"
#include "generals/equipment/zev_exclusive_quenching_material_item.h"
#include "generals/equipment/zev_exclusive_quenching_material_list.h"
#include "generals/equipment/zev_exclusive_weapon_item.h"
#include "generals/equipment/zev_exclusive_weapon_list.h"
#include "protocol/messages/equipment.h"
#include "ui/ui_controller.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
// Uses the base fixture's tables and helpers but not MakeForge: the window comes from its
// template, so the list hosts exist and their rows can be checked.
class ForgeTemplateTest : public ForgeWindowTest
{
protected:
    void SetUp() override
    {
        ForgeWindowTest::SetUp();
        std::string mapping;
        // Each entry is a name, a comma, a path and a line end, such as
        // "ui_win_home,Sources/Product/UI/TestWindows/ui_win_home.prefab".
        for (const char* name : {"home", "a", "b", "c", "slow", "popup", "start"})
            mapping += std::string("ui_win_") + name + ",Sources/Product/UI/TestWindows/ui_win_" + name + ".prefab\r\n";
        for (const char* name : {"ui_win_ExclusiveForge", "ui_item_ExclusiveForgeWeapon",
                                 "ui_item_ExclusiveForgeAttribute", "ui_item_ExclusiveForgeQuenchingMaterial"})
            mapping += std::string(name) + ",Sources/Product/UI/Windows/" + name + ".prefab\r\n";
        manager->LoadAssetMapping(mapping);
        // The forge window, the item templates and the home window pass under their own names.
        // Another name, such as "ui_win_dropguide", is noted in requested and answered with
        // redirect, or with an empty text if none is set.
        UIController::checkWindowHook = [this](const Text& name)
        {
            const std::string& n = name.str();
            if (n == ExclusiveForgeZevUIManager::WindowName || n.starts_with("ui_item_") || n == "ui_win_home")
                return name;
            requested.push_back(n);
            return redirect.IsNull() ? Text("") : redirect;
        };
    }
    ExclusiveForgeZevUIManager* OpenWindow(const std::string& general)
    {
        UIManager::Pars pars = UIManager::Pars::New();
        if (!general.empty())
            pars.Add(Variant(general));
        controller->ChangeWindow(Handle<GameObject>(), Text(ExclusiveForgeZevUIManager::WindowName), pars, true,
                                 nullptr);
        // EXPECT_TRUE is used because this function returns a value, which the fatal assertions do
        // not allow; the tests check the returned pointer themselves.
        EXPECT_TRUE(Settle());
        forge = Window<ExclusiveForgeZevUIManager>(ExclusiveForgeZevUIManager::WindowName);
        return forge;
    }
    // Counts only rows active in the hierarchy, so a row that is hidden, or sits under a hidden
    // parent, is left out. The host handle must be live, as it is dereferenced unchecked.
    template <class Item> std::vector<Item*> Rows(const Handle<GameObject>& host) const
    {
        std::vector<Item*> rows;
        for (Item* item : host->GetComponentsInChildren<Item>())
            if (item->gameObject().activeInHierarchy())
                rows.push_back(item);
        return rows;
    }
};
} // namespace

// Follows one selection from the opening to a click, checking the current weapon, the panels and
// the attribute rows on the way.
TEST_F(ForgeTemplateTest, TheListChecksTheNamedWeaponAndARowClickShowsAnother)
{
    // The blade is added first but listed second, so the order check below cannot pass by
    // insertion order alone.
    auto blade = Weapon("guanyu", "equip_blade", WeaponState::Quenching, 10);
    auto spear = Weapon("zhangfei", "equip_spear", WeaponState::ForgeComplete);
    auto life = MakeRef<ExclusiveAttributeItem>();
    life->attributeName = Text("life");
    life->formerAttribute = 1200;
    life->laterAttribute = 1500;
    blade->exclusiveAttributes.Add(life);
    // Naming the general matters: without a name the window would start on the first listed
    // weapon, which is the spear.
    ASSERT_NE(OpenWindow("guanyu"), nullptr);
    EXPECT_EQ(forge->_currentWeapon, blade);
    EXPECT_EQ(Panels(), "11000");

    const Handle<GameObject> listHost(forge->_exclusiveWeaponList->gameObject());
    const auto rows = Rows<ZevExclusiveWeaponItem>(listHost);
    ASSERT_EQ(rows.size(), 2u);
    // The facade's order: the finished forge first.
    EXPECT_EQ(rows[0]->ZevValue(), spear);
    EXPECT_TRUE(rows[1]->ZevChecked());
    EXPECT_EQ(Text_(rows[1]->_weaponName), "[e2c9b7]Blade[-]");

    const Handle<GameObject> attributeHost(forge->_attributeList->gameObject());
    const auto attributes = Rows<ZevExclusiveForgeAttributeItem>(attributeHost);
    ASSERT_EQ(attributes.size(), 1u);
    EXPECT_EQ(Text_(attributes[0]->_attributeFormer), "1200");
    EXPECT_EQ(Text_(attributes[0]->_attributeLater), "1500");

    // The click reaches ZevLoadWeaponDetail, which changes the current weapon and runs ShowPanels,
    // so "11000" turns into "10001".
    Click(rows[0]->onDetailZevClick);
    EXPECT_EQ(forge->_currentWeapon, spear);
    EXPECT_EQ(Panels(), "10001");
    EXPECT_EQ(Text_(forge->_weaponName), "Spear");
}

// Three materials exist and two are held, so the row count shows that the list goes by the stacks
// and not by the material table.
TEST_F(ForgeTemplateTest, TheMaterialWindowListsTheOwnedMaterialsAndChecksTheChosenOne)
{
    Weapon("guanyu", "equip_blade", WeaponState::Quenching);
    Material("item_stone", 100, 20);
    Material("item_sand", 50, 5); // not owned: not listed
    const auto gem = Material("item_gem", 200, 30);
    Hold("item_stone", 3);
    Hold("item_gem", 5);
    ASSERT_NE(OpenWindow("guanyu"), nullptr);
    // Called directly with an empty Variant, in place of a click on the button.
    forge->OnQuenchingBtnZevClick(Variant());
    StepFrames(1);
    const Handle<GameObject> host(forge->_quenchingMaterialList->gameObject());
    const auto rows = Rows<ZevExclusiveQuenchingMaterialItem>(host);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Text_(rows[0]->_num), "3");
    // The first listed material is checked without a click, which makes the click on the second
    // row a real change.
    EXPECT_TRUE(rows[0]->ZevChecked());
    Click(rows[1]->onDetailZevClick);
    EXPECT_EQ(forge->_currentQuenchingMaterial, gem);
    // Choosing the gem starts the input at 1, and the 5 matches the five gems held.
    EXPECT_EQ(Text_(forge->_inputNum), "1/5");
    EXPECT_TRUE(rows[1]->ZevChecked());
}
} // namespace zev::testing
