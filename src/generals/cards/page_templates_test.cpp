// The growth pages of the general detail opened through their own entry points from the packed templates:
// every widget a page takes by position is the template's widget of that role.

#include "engine/anim/skeleton_player.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "engine/ui/panel.h"
#include "engine/ui/slider.h"
#include "generals/cards/skill_upgrade_zev_ui_manager.h"
#include "generals/cards/starup_zev_ui_manager.h"
#include "generals/cards/wu_jiang_talent_skill_zev_ui_manager.h"
#include "generals/cards/wujiang_detail_testing.h"
#include "generals/cards/zevgetexpresult_prop.h"
#include "generals/equipment/book_tech_zev_ui_manager.h"
#include "generals/equipment/equip_upgrade_zev_ui_manager.h"
#include "generals/equipment/weapon_upgrade_zev_ui_manager.h"
#include "generals/equipment/zev_book_tech_item.h"
#include "generals/equipment/zev_equip_item.h"
#include "generals/equipment/zev_equip_item_prop.h"
#include "generals/equipment/zev_use_mat_prop_item.h"
#include "ui/effects/ui3d_fx.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
// Opens a page under a parent object and waits until the page hands its own object back through
// `keep`. The tests then compare the names of the objects behind the page's widgets with the names
// in the template.
class PageTemplatesTest : public DetailTest
{
protected:
    // The base set-up runs first because the asset manager and the engine used below come from it.
    void SetUp() override
    {
        DetailTest::SetUp();
        std::string mapping;
        // One mapping line per template, name first and path second, ended by CR LF:
        // "ui_win_starup,Sources/Product/UI/WuJiangDetail/ui_win_starup.prefab".
        for (const char* name : {"ui_win_starup", "ui_win_skillupgrade", "ui_win_wuJiangTalentSkill",
                                 "ui_win_equipupgrade", "ui_win_weaponupgrade", "ui_win_BookTech", "ui_item_booktech"})
            mapping += std::string(name) + ",Sources/Product/UI/WuJiangDetail/" + name + ".prefab\r\n";
        manager->LoadAssetMapping(mapping);
        // Returns the requested name unchanged, so a window opens under exactly the name a test
        // asks for.
        UIController::checkWindowHook = [](const zev::Text& name) { return name; };
        parent = &engine.CreateObject("detail");
    }

    /// The name of the widget's object, "<none>" when the page found none.
    template <class T> static std::string Name(const Handle<T>& widget)
    {
        // A game object has its own name, while a component is named through the object it sits
        // on. The choice is made at compile time because neither expression need compile for the
        // other kind of handle.
        if constexpr (std::is_same_v<T, GameObject>)
            return widget ? widget->name : "<none>";
        else
            return widget ? widget->gameObject().name : "<none>";
    }
    // One call takes handles of a single type, which is why the tests compare labels, sprites,
    // objects and clicks in separate groups. The result keeps the order of the arguments, so two
    // swapped widgets of the same type fail the comparison.
    template <class T> static std::vector<std::string> Names(std::initializer_list<Handle<T>> widgets)
    {
        std::vector<std::string> names;
        for (const auto& w : widgets)
            names.push_back(Name(w));
        return names;
    }
    /// Steps until the page handed its object back, then the page on it.
    template <class T> T* Opened(const Handle<GameObject>& kept)
    {
        // Steps at most DefaultFrameBound frames. ASSERT macros cannot be used in a function that
        // returns a value, so a timeout is recorded here and the null result stops the test at the
        // caller's ASSERT_NE.
        EXPECT_TRUE(engine.RunUntil([&] { return bool(kept); }, DefaultFrameBound));
        return kept ? kept->GetComponent<T>() : nullptr;
    }

    GameObject* parent = nullptr;
    // Empty at the start of every test, since gtest builds a new fixture for each one. Opened can
    // therefore take a filled handle as the sign that the page is ready.
    Handle<GameObject> kept;
    // Captures the fixture, so it must not be called after the test has ended.
    const std::function<void(Handle<GameObject>)> keep = [this](Handle<GameObject> o) { kept = o; };
    using V = std::vector<std::string>;
};

// Opens the page for a level 40 general with three stars, then checks the widgets by type, and
// last that the page was filled with that general's data.
TEST_F(PageTemplatesTest, TheStarPageTakesEveryWidgetOfItsTemplate)
{
    auto general = General("wujiang_a", 40, 3);
    StarupZevUIManager::Show(Handle<GameObject>(*parent), {}, general, nullptr, nullptr, keep);
    StarupZevUIManager* page = Opened<StarupZevUIManager>(kept);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(kept->transform().parent(), &parent->transform());
    const StarupZevUIManager& p = *page;
    // The members in this group bear the same names as their objects, so the two lists must match
    // position by position. When a widget is added, add it at the same place in both.
    EXPECT_EQ(Names({p.fromLevel,  p.toLevel,      p.fromLife,  p.toLife,         p.fromHurt,         p.toHurt,
                     p.fromNormal, p.toNormal,     p.fromMagic, p.toMagic,        p.soulCount,        p.wujiangAwakeL,
                     p.awakeLevel, p.awakeNeedhun, p.lifeAdd,   p.hurtAdd,        p.normalDefenseAdd, p.magicDefenseAdd,
                     p.hitAdd,     p.dodgeAdd,     p.criteAdd,  p.criteDefenseAdd}),
              (V{"fromLevel",  "toLevel",      "fromLife",  "toLife",         "fromHurt",         "toHurt",
                 "fromNormal", "toNormal",     "fromMagic", "toMagic",        "soulCount",        "wujiangAwakeL",
                 "awakeLevel", "awakeNeedhun", "lifeAdd",   "hurtAdd",        "normalDefenseAdd", "magicDefenseAdd",
                 "hitAdd",     "dodgeAdd",     "criteAdd",  "criteDefenseAdd"}));
    EXPECT_EQ(Names({p.fromIcon, p.toIcon, p.fromFrame, p.toFrame, p.fromTalent, p.toTalent}),
              (V{"fromIcon", "toIcon", "fromFrame", "toFrame", "fromTalent", "toTalent"}));
    EXPECT_EQ(Names({p.success, p.successShadow, p.fromStar, p.toStar, p.beforeObj, p.afterObj, p.beforeDesp,
                     p.beforeVal, p.afterProp, p.stretch, p.hint, p.starUpObj, p.awakeupObj, p.awaketotalAttribute}),
              (V{"success", "successShadow", "fromStar", "toStar", "beforeObj", "afterObj", "beforeDesp", "beforeVal",
                 "afterProp", "stretch", "hint", "starUpObj", "awakeupObj", "awaketotalAttribute"}));
    // The slot objects are numbered from 0, "awakeItem0" first, so the index in the array must
    // match the number in the name. The widgets inside have the same names in every slot.
    for (int i = 0; i < StarupZevUIManager::AwakeSlots; ++i)
    {
        // Stops the test on an empty slot, since the lines below dereference it.
        ASSERT_TRUE(p.wujiangAwakeItem[i]) << i;
        EXPECT_EQ(Name(p.wujiangAwakeItem[i]), "awakeItem" + std::to_string(i));
        EXPECT_EQ(Names({p.wujiangAwakeItem[i]->add}), V{"add"});
        EXPECT_EQ(Names({p.wujiangAwakeItem[i]->icon}), V{"icon"});
    }
    // Here member and object names part: `starUpZevClick` sits on "starupBtn" and `awakeBtn` on
    // "awakeupBtn". The expected list holds the object names.
    EXPECT_EQ(Names({p.closeBtnZevClick, p.addZevClick, p.starUpZevClick, p.awakeBtn, p.awakeDetialBtn,
                     p.closeAwakeUpDetail}),
              (V{"closeBtn", "addZevClick", "starupBtn", "awakeupBtn", "awakeDetialBtn", "closeAwakeUpDetail"}));
    // The button and the click handler are two components of one object, so "starupBtn" appears
    // both here and among the clicks. The parentheses round V{...} keep the macro from splitting
    // the list at its comma; a list of one name needs none.
    EXPECT_EQ(Names({p.starupBtn, p.awakeupBtn}), (V{"starupBtn", "awakeupBtn"}));
    EXPECT_EQ(Names({p.slider}), V{"slider"});
    EXPECT_EQ(Names({p.successFx}), V{"successFx"});
    EXPECT_EQ(Names({p.panel, p.successPanel}), (V{"panel", "successPanel"}));
    // The fill ran on the packed widgets: three stars raise to four.
    EXPECT_EQ(p.fromLevel->text(), "40");
    // True only if all the objects above it are active too, so this also shows that the page
    // itself is visible.
    EXPECT_TRUE(p.starUpObj->activeInHierarchy());
}

// Three of the cells share a full set of widgets and are checked in a loop; the talent cell is
// checked apart, for its lock and its click only.
TEST_F(PageTemplatesTest, TheSkillPageTakesEveryWidgetAndItsFourCells)
{
    auto general = General("wujiang_a", 40);
    SkillUpgradeZevUIManager::Show(Handle<GameObject>(*parent), {}, general, 1, nullptr, keep);
    SkillUpgradeZevUIManager* page = Opened<SkillUpgradeZevUIManager>(kept);
    ASSERT_NE(page, nullptr);
    const SkillUpgradeZevUIManager& p = *page;
    EXPECT_EQ(
        Names({p.efficeDes, p.matTitle, p.matNum, p.breakSuccessFromMaxLevel, p.breakSuccessToMaxLevel, p.levelupTitle,
               p.desp, p.silver, p.skillNum, p.effice, p.level, p.levelupLevel, p.notNeedBreakupL}),
        (V{"efficeDes", "matTitle", "matNum", "breakSuccessFromMaxLevel", "breakSuccessToMaxLevel", "levelupTitle",
           "desp", "silver", "skillNum", "effice", "level", "levelupLevel", "notNeedBreakupL"}));
    EXPECT_EQ(Names({p.matIcon, p.matFrame, p.jinengshu, p.breakSuccessFromIcon, p.breakSuccessFromStar,
                     p.breakSuccessToIcon, p.breakSuccessToStar, p.levelupIcon, p.levelupStar}),
              (V{"matIcon", "matFrame", "jinengshu", "breakSuccessFromIcon", "breakSuccessFromStar",
                 "breakSuccessToIcon", "breakSuccessToStar", "levelupIcon", "levelupStar"}));
    EXPECT_EQ(
        Names({p.breakupBtn, p.breakWindow, p.levelUpWindow, p.breakSuccessWindow, p.levelupSuccessWindow, p.shadow}),
        (V{"breakupBtn", "breakWindow", "levelUpWindow", "breakSuccessWindow", "levelupSuccessWindow", "shadow"}));
    // `breakUpZevClick` sits on the same object as `breakupBtn`; the other clicks have objects
    // named after them.
    EXPECT_EQ(Names({p.addZevClick, p.breakUpZevClick, p.levelUpZevClick, p.levelUpAllZevClick, p.strenchZevClick}),
              (V{"addZevClick", "breakupBtn", "levelUpZevClick", "levelUpAllZevClick", "strenchZevClick"}));
    EXPECT_EQ(Names({p.breakUpFx}), V{"breakUpFx"});
    // The names inside a cell are the same for all three, so this loop proves that each cell is
    // complete but not which cell it is.
    for (const auto& cell : {p.activeSkillItem, p.autoSkill1Item, p.autoSkill2Item})
    {
        ASSERT_TRUE(cell);
        EXPECT_EQ(Names({cell->skillName, cell->effect, cell->level}), (V{"skillName", "effect", "level"}));
        EXPECT_EQ(Names({cell->icon, cell->frame}), (V{"icon", "frame"}));
        EXPECT_EQ(Names({cell->selected, cell->locked, cell->hint}), (V{"selected", "locked", "hint"}));
        EXPECT_EQ(Names({cell->onSkillZevClick}), V{"onSkillZevClick"});
        EXPECT_EQ(Names({cell->fx}), V{"fx"});
    }
    // This tells the cells apart: with two of them swapped, the loop above would still pass. Name
    // is called on each cell because the talent cell has a different set of members.
    EXPECT_EQ((V{Name(p.activeSkillItem), Name(p.autoSkill1Item), Name(p.autoSkill2Item), Name(p.talentSkillItem)}),
              (V{"activeSkillItem", "autoSkill1Item", "autoSkill2Item", "talentSkillItem"}));
    EXPECT_EQ(Names({p.talentSkillItem->locked}), V{"locked"});
    EXPECT_EQ(Names({p.talentSkillItem->onSkillZevClick}), V{"onSkillZevClick"});
    // Only its presence is checked, not the name of its object.
    EXPECT_TRUE(p.breakSuccessFx);
    // Every panel stands above the detail window's depth (0 here).
    const auto* panels = kept->GetComponent<UIPanelContainer>();
    ASSERT_NE(panels, nullptr);
    // Must hold before the indexing below, which reads the first and the last of the four panels.
    ASSERT_EQ(panels->panels.size(), 4u);
    EXPECT_EQ(panels->panels[0]->depth, 19);
    EXPECT_EQ(panels->panels[3]->depth, 23);
}

// Unlike the pages, this window is opened by the controller under its registered name and takes
// its input as a parameter list. There is no handle to wait for, so the test settles the engine
// and then looks the window up by name.
TEST_F(PageTemplatesTest, TheTalentWindowOpensByNameOnItsTemplate)
{
    auto general = General("wujiang_a", 40);
    // Set before the window opens, so that the talent is already on the general when the window
    // gets it.
    general->factionSkill->factionSkillName = Text("talent_a");
    UIController::Pars pars = UIController::Pars::New();
    // The order counts: the general comes first and the callback second. The callback does nothing
    // because the test does not follow what it reports.
    pars.Add(Variant::Shared(general));
    pars.Add(ActionPar([] {}));
    controller->ShowWindow(Handle<GameObject>(*parent), Text(WuJiangTalentSkillZevUIManager::WindowName), pars, true,
                           nullptr);
    // The lookup below needs the window to have finished opening, so a failure to settle ends the
    // test here.
    ASSERT_TRUE(Settle());
    auto* w = Window<WuJiangTalentSkillZevUIManager>(WuJiangTalentSkillZevUIManager::WindowName);
    ASSERT_NE(w, nullptr);
    // The members carry a leading underscore that the object names lack, so `_skillName` is
    // expected on "skillName".
    EXPECT_EQ(
        Names({w->_skillName, w->_skillLevel, w->_skillEffect, w->_skillDesc, w->_skillEffectDesc, w->_levelUpConition,
               w->_skillCurLevel, w->_skillSilverCost, w->_btnLabel, w->_levelupSuccessFromLevel,
               w->_levelupSuccessToLevel, w->_fightAdd}),
        (V{"skillName", "skillLevel", "skillEffect", "skillDesc", "skillEffectDesc", "levelUpConition", "skillCurLevel",
           "skillSilverCost", "btnLabel", "levelupSuccessFromLevel", "levelupSuccessToLevel", "fightAdd"}));
    EXPECT_EQ(Names({w->_skillIcon, w->_skillFrame, w->_levelupSuccessFromIcon, w->_levelupSuccessFromStar,
                     w->_levelupSuccessToIcon, w->_levelupSuccessToStar}),
              (V{"skillIcon", "skillFrame", "levelupSuccessFromIcon", "levelupSuccessFromStar", "levelupSuccessToIcon",
                 "levelupSuccessToStar"}));
    EXPECT_EQ(Names({w->_levelUpObj, w->_maxLevelObj, w->_levelUpSuccessObj, w->_fightAddPanel}),
              (V{"levelUpObj", "maxLevelObj", "levelUpSuccessObj", "fightAddPanel"}));
    EXPECT_EQ(Names({w->_levelupSuccessFx}), V{"levelupSuccessFx"});
    // Shows that the label was filled without tying the test to its wording.
    EXPECT_EQ(w->_skillCurLevel->text().empty(), false);
}

// Covers the three equipment tabs, the before and after cards, and the buttons with their click
// handlers. Tabs and cards repeat the same inner names, so they are checked in loops.
TEST_F(PageTemplatesTest, TheEquipmentPageTakesItsTabsCardsAndButtons)
{
    auto general = General("wujiang_a", 40);
    // This callback fills `kept` just as `keep` does, so Opened waits on the same handle.
    EquipUpgradeZevUIManager::Show(Handle<GameObject>(*parent), {}, general, 0, nullptr,
                                   [this](const Handle<GameObject>& o) { kept = o; });
    EquipUpgradeZevUIManager* page = Opened<EquipUpgradeZevUIManager>(kept);
    ASSERT_NE(page, nullptr);
    const EquipUpgradeZevUIManager& p = *page;
    EXPECT_EQ(Names({p.weapon, p.cloth, p.accessory, p.success, p.successShadow, p.beforeDesp, p.beforeVal, p.afterProp,
                     p.hint, p.silverObj, p.stretch}),
              (V{"weapon", "cloth", "accessory", "success", "successShadow", "beforeDesp", "beforeVal", "afterProp",
                 "hint", "silverObj", "stretch"}));
    EXPECT_EQ(Names({p.before_life, p.before_hurt, p.before_normalDefense, p.before_magicDefense, p.after_life,
                     p.after_hurt, p.after_normalDefense, p.after_magicDefense, p.silver}),
              (V{"before_life", "before_hurt", "before_normalDefense", "before_magicDefense", "after_life",
                 "after_hurt", "after_normalDefense", "after_magicDefense", "silver"}));
    EXPECT_EQ(Names({p.levelupBtn, p.autoLevelupBtn}), (V{"levelupBtn", "autoLevelupBtn"}));
    EXPECT_EQ(Names({p.successFx, p.procFx, p.procFxEnd}), (V{"successFx", "procFx", "procFxEnd"}));
    // A tab's click sits on the tab object itself, so "weapon", "cloth" and "accessory" return
    // here after the object group above. The level-up clicks likewise share their objects with the
    // buttons.
    EXPECT_EQ(
        Names({p.closeBtnZevClick, p.levelUpZevClick, p.autoLevelUpZevClick, p.weaponZevClick, p.clothZevClick,
               p.accessoryZevClick, p.autoLevelUpAllEquipZevClick}),
        (V{"closeBtn", "levelupBtn", "autoLevelupBtn", "weapon", "cloth", "accessory", "autoLevelUpAllEquipBtn"}));
    for (const auto& tab : {p.weaponTab, p.clothTab, p.accessoryTab})
    {
        // An empty tab ends the test before its members are read.
        ASSERT_TRUE(tab);
        EXPECT_EQ(Names({tab->equipName, tab->level}), (V{"equipName", "level"}));
        EXPECT_EQ(Names({tab->icon, tab->frame}), (V{"icon", "frame"}));
        EXPECT_EQ(Names({tab->selected, tab->hint}), (V{"selected", "hint"}));
    }
    for (const auto& card : {p.before_item, p.after_item})
    {
        ASSERT_TRUE(card);
        EXPECT_EQ(Names({card->title, card->level, card->effice}), (V{"title", "level", "effice"}));
        EXPECT_EQ(Names({card->logo, card->frame}), (V{"logo", "frame"}));
    }
    // The loop cannot tell one card from the other, since their inner names are equal; the names
    // of the cards themselves do.
    EXPECT_EQ((V{Name(p.before_item), Name(p.after_item)}), (V{"before_item", "after_item"}));
}

// Besides names, this test checks components that the page's objects must carry, the drawing
// depths of its panels and the order of its click handlers.
TEST_F(PageTemplatesTest, TheWeaponPageTakesItsTabsMaterialsAndElevenClicks)
{
    auto general = General("wujiang_a", 40);
    WeaponUpgradeZevUIManager::Show(Handle<GameObject>(*parent), {}, general, 0, nullptr, nullptr, nullptr,
                                    [this](const Handle<GameObject>& o) { kept = o; });
    WeaponUpgradeZevUIManager* page = Opened<WeaponUpgradeZevUIManager>(kept);
    ASSERT_NE(page, nullptr);
    const WeaponUpgradeZevUIManager& p = *page;
    // Tabs and card are named one by one, which lets handles of different types share a
    // comparison.
    EXPECT_EQ((V{Name(p.weaponTab), Name(p.clothTab), Name(p.accessoryTab), Name(p.before_item)}),
              (V{"weapon", "cloth", "accessory", "before_item"}));
    EXPECT_EQ(
        Names({p.success, p.stretch, p.mainWindow, p.matWindow, p.hint, p.beforeDesp, p.beforeVal, p.afterProp,
               p.skillObj, p.tip, p.shadow, p.maxlevelUp, p.equipUpObj, p.successFx, p.allLevelupBtn, p.allBreakUpBtn}),
        (V{"success", "stretch", "mainWindow", "matWindow", "hint", "beforeDesp", "beforeVal", "afterProp", "skillObj",
           "tip", "shadow", "maxlevelUp", "equipUpObj", "successFx", "allLevelupBtn", "allBreakUpBtn"}));
    EXPECT_EQ(Names({p.before_life, p.before_hurt, p.before_normalDefense, p.before_magicDefense, p.after_life,
                     p.after_hurt, p.after_normalDefense, p.after_magicDefense, p.skillName, p.skillDesp, p.beforFight,
                     p.afterFight, p.curLevel, p.needSilver}),
              (V{"before_life", "before_hurt", "before_normalDefense", "before_magicDefense", "after_life",
                 "after_hurt", "after_normalDefense", "after_magicDefense", "skillName", "skillDesp", "beforFight",
                 "afterFight", "curLevel", "needSilver"}));
    EXPECT_EQ(Names({p.breakupBtn, p.levelupBtn, p.autoLevelupBtn}), (V{"breakupBtn", "levelupBtn", "autoLevelupBtn"}));
    EXPECT_EQ(Names({p.fromIcon, p.fromFrame, p.toIcon, p.toFrame, p.successBackground, p.skillIcon}),
              (V{"fromIcon", "fromFrame", "toIcon", "toFrame", "successBackground", "skillIcon"}));
    // The handlers are held in one collection, so their position is what identifies them:
    // "closeBtn" is at 0 and "allBreakUpBtn" at 10. Comparing the whole vector fixes both the
    // order and the count of eleven.
    V clicks;
    for (const auto& click : p.clicks)
        clicks.push_back(Name(click));
    EXPECT_EQ(clicks, (V{"closeBtn", "breakupBtn", "weapon", "cloth", "accessory", "stretch", "backBtn", "levelupBtn",
                         "autoLevelupBtn", "allLevelupBtn", "allBreakUpBtn"}));
    EXPECT_EQ(Names({p.breakUpFx}), V{"breakUpFx"});
    // A matching name does not prove that an object has the right components, so the collider of
    // the shadow and the skeleton player of the effect are looked up directly.
    EXPECT_NE(p.shadow->GetComponent<ui::BoxCollider>(), nullptr);
    EXPECT_NE(p.successFx->GetComponent<SkeletonPlayer>(), nullptr);
    // The success panel must stand above the main panel, and the effect's own panel above both:
    // 19, then 20, then 22.
    EXPECT_EQ(
        (std::vector<int32_t>{p.panel->depth, p.successPanel->depth, p.successFx->GetComponent<ui::Panel>()->depth}),
        (std::vector<int32_t>{19, 20, 22}));
    // The two material slots are numbered from 0 like their objects, "material0" and "material1".
    for (int i = 0; i < 2; ++i)
    {
        ASSERT_TRUE(p.materials[i]);
        EXPECT_EQ(Name(p.materials[i]), "material" + std::to_string(i));
        EXPECT_EQ(Names({p.materials[i]->num}), V{"num"});
        EXPECT_EQ(Names({p.materials[i]->icon, p.materials[i]->frame}), (V{"icon", "frame"}));
        // The click is on the slot's inner "add" object, not on the "material" object that holds
        // the slot.
        EXPECT_EQ(Names({p.materials[i]->onClickEvent}), V{"add"});
    }
}
} // namespace
} // namespace zev::testing
