/*
 * Taps the detail window's buttons by event name and checks what comes of it: the toasts raised,
 * the windows asked for and the page shown for the loaded general. The fixture builds the window
 * and loads one general before each test; a test then sets unlock rules, player fields or kept
 * pages, taps and compares. Tap clears the recorded toasts and requests first, so results describe
 * the latest tap alone. The language source and the page openers outlive a test's window, so the
 * tests that replace them put them back before checking.
 */
#include "api/state_testing.h"
#include "engine/base/log.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "generals/cards/skill_upgrade_zev_ui_manager.h"
#include "generals/cards/starup_zev_ui_manager.h"
#include "generals/cards/wujiang_detail_pages.h"
#include "generals/cards/wujiang_detail_testing.h"
#include "generals/equipment/book_tech_zev_ui_manager.h"
#include "generals/equipment/equip_upgrade_zev_ui_manager.h"
#include "generals/equipment/horse_zev_ui_manager.h"
#include "generals/equipment/weapon_upgrade_zev_ui_manager.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/player_info.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
class DetailActionsTest : public DetailTest
{
protected:
    void SetUp() override
    {
        DetailTest::SetUp();
        general = General("wujiang_a", 20);
        MakeWindow();
        Load(general);
    }
    /// Calls a handler by its widget event name, as a tap does, and lets the window changes run. The windows
    /// asked for: those changed to, and those opened over the others, whose missing templates are logged.
    std::vector<std::string> Tap(const char* handler)
    {
        // Both records start empty for each tap, so a test that taps twice must copy the first
        // tap's toasts before the second.
        toasts.clear();
        requested.clear();
        // The capture has to exist before the handler runs: a window opened over the others is
        // found only through the log line about its template.
        LogCapture log;
        window->Invoke(Variant(), zev::Text(handler));
        EXPECT_TRUE(Settle()) << handler;
        std::vector<std::string> windows = requested;
        // The pattern takes letters and underscores only, so a name ends at the first digit, dot,
        // quote or space of the log line. The detail window's own name is skipped, and a name
        // already listed is not added again, which lets the cases compare whole vectors.
        static const std::regex name("ui_win_[A-Za-z_]+");
        for (const auto& entry : log.entries)
            for (auto it = std::sregex_iterator(entry.second.begin(), entry.second.end(), name);
                 it != std::sregex_iterator(); ++it)
                if (it->str() != wujiangdetailZevUIManager::WindowName &&
                    std::find(windows.begin(), windows.end(), it->str()) == windows.end())
                    windows.push_back(it->str());
        return windows;
    }
    /// A page object built in the test, kept by the window as if it had been created before.
    Handle<GameObject> KeptPage(const char* name)
    {
        GameObject& page = Child(window->gameObject(), name);
        // Hidden to begin with, so an active page after a tap shows that the handler opened it.
        page.SetActive(false);
        return Handle<GameObject>(page);
    }

    // Kept so that a page's general can be compared with the one loaded here.
    Ref<ZevWuJiang> general;
};

// A refusal raises one toast even when several gates fail, so rows that fail more than one gate
// pin the order: level, then stage, then VIP level. The last row sets the fight-soul level to 99
// and still expects its window, because that button does not look at this rule.
TEST_F(DetailActionsTest, EachButtonChecksItsGatesInOrderAndOpensItsWindowOnlyWhenTheyPass)
{
    struct Case
    {
        const char* handler;
        // Applied to the rules and the player just before the tap; what it leaves alone keeps its
        // starting value.
        std::function<void(ZevSysInfo&, ZevPlayerInfo&)> set;
        std::vector<std::string> toasts;
        std::vector<std::string> windows;
    };
    // The player is at level 30 and stage 50.
    const std::vector<Case> cases = {
        {"OnBreakupZevClick", [](ZevSysInfo& r, ZevPlayerInfo&) { r.equipupLevel = 31; }, {"wujiangEquipUnlock"}, {}},
        {"ZevWeaponup",
         [](ZevSysInfo& r, ZevPlayerInfo&)
         {
             // A limit equal to the player's value passes: level 30 against 30 goes on to the
             // stage gate, where 51 against 50 refuses.
             r.equipupLevel = 30;
             r.equipupLevelId = 51;
         },
         {"wujiangEquipUnlockLevelId"},
         {}},
        {"OnSkillupZevClick", [](ZevSysInfo& r, ZevPlayerInfo&) { r.skillupLevel = 40; }, {"skillupUnlock"}, {}},
        {"ZevSkillup", [](ZevSysInfo& r, ZevPlayerInfo&) { r.skillupLevelId = 60; }, {"skillupUnlockLevelId"}, {}},
        {"OnFightSoulZevClick",
         [](ZevSysInfo& r, ZevPlayerInfo&) { r.unlockFightSoulLevel = 31; },
         {"fightsoulUnlock"},
         {}},
        {"ZevClickFightSoul",
         [](ZevSysInfo& r, ZevPlayerInfo&) { r.unlockFightSoulLevelId = 51; },
         {"fightsoulUnlockLevelId"},
         {}},
        {"OnHorseBtnZevClick", [](ZevSysInfo& r, ZevPlayerInfo&) { r.unlockHorseLevel = 31; }, {"horseUnlock"}, {}},
        {"HorseClick", [](ZevSysInfo& r, ZevPlayerInfo&) { r.unlockHorseLevelId = 51; }, {"horseUnlockLevelId"}, {}},
        {"OnBookBtnZevClick", [](ZevSysInfo& r, ZevPlayerInfo&) { r.unlockBookTechLevel = 31; }, {"BookUnlock"}, {}},
        {"OnExclusiveForgeBtnZevClick",
         [](ZevSysInfo& r, ZevPlayerInfo&) { r.unlockExclusiveForgeLevel = 31; },
         {"exclusiveUnlock"},
         {}},
        {"OnMagicWeaponBtnZevClick",
         [](ZevSysInfo& r, ZevPlayerInfo&)
         {
             // Level 31 against 30 and stage 60 against 50 both fail, yet only the level toast is
             // expected, so the level is checked first.
             r.unLockMagicWeaponLevel = 31;
             r.unLockMagicWeaponLevelId = 60;
         },
         {"magicWeaponUnlock"},
         {}},
        {"OnMagicWeaponBtnZevClick",
         [](ZevSysInfo& r, ZevPlayerInfo&) { r.unLockMagicWeaponLevelId = 60; },
         {"magicWeaponUnlockLevelId"},
         {}},
        {"OnMagicWeaponBtnZevClick", [](ZevSysInfo&, ZevPlayerInfo&) {}, {}, {"ui_win_MagicWeapon"}},
        {"OnWujiangInhertBtnZevClick",
         [](ZevSysInfo& r, ZevPlayerInfo&)
         {
             // All three gates fail here; the next two rows lift the level gate and then the stage
             // gate, so each refusal appears in turn.
             r.unlockWujiangInhertLevel = 31;
             r.unlockWujiangInhertLevelId = 60;
             r.unlockWujiangInhertVIPLv = 3;
         },
         {"wujiangInhertUnlock"},
         {}},
        {"OnWujiangInhertBtnZevClick",
         [](ZevSysInfo& r, ZevPlayerInfo&)
         {
             r.unlockWujiangInhertLevelId = 60;
             r.unlockWujiangInhertVIPLv = 3;
         },
         {"wujiangInhertUnlockLevelId"},
         {}},
        {"OnWujiangInhertBtnZevClick",
         [](ZevSysInfo& r, ZevPlayerInfo& p)
         {
             r.unlockWujiangInhertVIPLv = 3;
             // VIP 2 is below the required 3 and is refused; the next row raises it to 3, which is
             // enough.
             p.VipLevel = 2;
         },
         {"wujiangInhertUnlockVipLV"},
         {}},
        {"OnWujiangInhertBtnZevClick",
         [](ZevSysInfo& r, ZevPlayerInfo& p)
         {
             r.unlockWujiangInhertVIPLv = 3;
             p.VipLevel = 3;
         },
         {},
         {"ui_win_WuJiangInherit"}},
        {"OnDescendantBtnZevClick", [](ZevSysInfo&, ZevPlayerInfo&) {}, {"Descendant_notOpen"}, {}},
        {"OnShowSkillBtnZevClick", [](ZevSysInfo&, ZevPlayerInfo&) {}, {}, {"ui_win_showskill"}},
        {"OnSoulBtnZevClick",
         [](ZevSysInfo& r, ZevPlayerInfo&) { r.unlockFightSoulLevel = 99; },
         {},
         {"ui_win_huntsoul"}},
    };
    for (const Case& c : cases)
    {
        // Without new rules a limit set by one row, such as the horse level 31, would still refuse
        // in later rows. The VIP level belongs to the player, not to the rules, so it is reset
        // separately.
        zev::testing::ReplaceRules(*facade);
        Player().VipLevel = 0;
        c.set(Rules(), Player());

        const std::vector<std::string> windows = Tap(c.handler);

        EXPECT_EQ(toasts, c.toasts) << c.handler;
        EXPECT_EQ(windows, c.windows) << c.handler;
    }
}

TEST_F(DetailActionsTest, TheDescendantsWindowOpensOnceTheServerOpensIt)
{
    // With the flag unset the same button only raises the Descendant_notOpen toast, as the gate
    // table checks.
    testing::SetPlayerField(*facade, &FacadePlayerFields::ZevIsOpenDescendent, true);

    const std::vector<std::string> windows = Tap("OnDescendantBtnZevClick");

    EXPECT_TRUE(toasts.empty());
    EXPECT_EQ(windows, std::vector<std::string>{"ui_win_Descendant"});
}

TEST_F(DetailActionsTest, TheForgeChangesToItsWindowOnceTheForgeStateIsIn)
{
    // Invoked directly instead of through Tap, to look at the state between the request and its
    // reply: the message is open and no window has been asked for.
    window->Invoke(Variant(), zev::Text("OnExclusiveForgeBtnZevClick"));
    EXPECT_TRUE(requested.empty());
    ASSERT_TRUE(server->Open("ExclusiveForge"));

    // A default-constructed reply is enough; its arrival is what triggers the window change.
    server->Reply("ExclusiveForge", MakeRef<ExclusiveForgeResp>());

    EXPECT_EQ(requested, std::vector<std::string>{"ui_win_ExclusiveForge"});
}

TEST_F(DetailActionsTest, TheMagicWeaponStageRefusalNamesTheStageNumberWhereTheWeaponRefusalNamesItsTitle)
{
    // The source ignores the name it is asked for and gives the same two lines each time. Both
    // texts have the same form, so the toasts can differ only in what replaces {0}.
    Localization::SetLanguageSource(
        [](std::string_view) -> std::optional<std::vector<uint8_t>>
        {
            const std::string text = "magicWeaponUnlockLevelId = stage {0}\nwujiangEquipUnlockLevelId = stage {0}\n";
            return std::vector<uint8_t>(text.begin(), text.end());
        });
    Localization::instance()->LoadLanguage(zev::Text("en"));
    // Stage 60 is above the player's 50, so both buttons are refused at the stage gate.
    Rules().unLockMagicWeaponLevelId = 60;
    Rules().equipupLevelId = 60;

    Tap("OnMagicWeaponBtnZevClick");
    const std::vector<std::string> magic = toasts;
    Tap("ZevWeaponup");
    const std::vector<std::string> weapon = toasts;
    // Reset before the checks, since a failing ASSERT leaves the test at once and would let the
    // source leak into later tests.
    Localization::SetLanguageSource({});

    EXPECT_EQ(magic, std::vector<std::string>{"stage 60"});
    ASSERT_EQ(weapon.size(), 1u);
    // The weapon text gets the title of stage 60 where the magic weapon text gets the number
    // itself.
    EXPECT_EQ(weapon[0], "stage " + ZevCheckStatusHelper::ZevLevelTitle(60).str());
}

TEST_F(DetailActionsTest, TheGrowthButtonsShowTheirKeptPagesForTheCurrentGeneral)
{
    struct Case
    {
        const char* handler;
        // A pointer to the window's field, so that one loop can both plant the kept page and read
        // it back for each button.
        Handle<GameObject> wujiangdetailZevUIManager::*member;
        // The component type is fixed at compile time, so each row brings its own lookup and
        // returns the page as the shared base.
        std::function<WuJiangDetailPage*(GameObject&)> page;
    };
    const std::vector<Case> cases = {
        {"ZevWeaponup", &wujiangdetailZevUIManager::weaponUpObj,
         [](GameObject& o) { return o.GetComponent<WeaponUpgradeZevUIManager>(); }},
        {"OnEquipupZevClick", &wujiangdetailZevUIManager::equipUpObj,
         [](GameObject& o) { return o.GetComponent<EquipUpgradeZevUIManager>(); }},
        {"OnSkillupZevClick", &wujiangdetailZevUIManager::skillUpObj,
         [](GameObject& o) { return o.GetComponent<SkillUpgradeZevUIManager>(); }},
        {"OnBookBtnZevClick", &wujiangdetailZevUIManager::bookTechObj,
         [](GameObject& o) { return o.GetComponent<BookTechZevUIManager>(); }},
        {"OnStarupZevClick", &wujiangdetailZevUIManager::starUpObj,
         [](GameObject& o) { return o.GetComponent<StarupZevUIManager>(); }},
        {"OnHorseBtnZevClick", &wujiangdetailZevUIManager::horseObj,
         [](GameObject& o) { return o.GetComponent<HorseZevUIManager>(); }},
    };
    for (const Case& c : cases)
    {
        const Handle<GameObject> kept = KeptPage(c.handler);
        // Set before the tap, so the handler finds a page to reuse; the later comparison with kept
        // fails if it was replaced by another object.
        window->*c.member = kept;

        Tap(c.handler);

        // The handle reads false once its object is destroyed, so this must hold before the page
        // is dereferenced.
        ASSERT_TRUE(kept) << c.handler;
        EXPECT_TRUE(kept->activeSelf()) << c.handler;
        WuJiangDetailPage* page = c.page(*kept);
        ASSERT_NE(page, nullptr) << c.handler;
        EXPECT_EQ(page->wuJiang, general) << c.handler;
        EXPECT_TRUE(page->onPropUpdate) << c.handler;
        EXPECT_EQ(window->*c.member, kept) << c.handler;
        // No limits are set in this test, so a toast here would mean that a gate refused the tap.
        EXPECT_TRUE(toasts.empty()) << c.handler;
    }
}

TEST_F(DetailActionsTest, TheEquipmentPageCoversTheAttributePanelAndTheSkillPageOpensOnTheActiveSkill)
{
    window->equipUpObj = KeptPage("equip");
    window->skillUpObj = KeptPage("skill");

    Tap("ZevEquipup");
    Tap("ZevSkillup");

    // Read after both taps, so the panel hidden for the equipment page must also stay hidden when
    // the skill page opens.
    EXPECT_FALSE(window->detailObj->activeSelf());
    EXPECT_EQ(window->equipUpObj->GetComponent<EquipUpgradeZevUIManager>()->equipType, 0);
    EXPECT_EQ(window->skillUpObj->GetComponent<SkillUpgradeZevUIManager>()->type, 1);
}

TEST_F(DetailActionsTest, TheWeaponPageReportsItsUpgradeToTheWindowAndTheButtonHidesTheCloth)
{
    window->weaponUpObj = KeptPage("weapon");
    // Set to true first, so the false below can only come from the tap.
    window->canShowCloth = true;

    Tap("OnBreakupZevClick");

    EXPECT_FALSE(window->canShowCloth);
    auto* page = window->weaponUpObj->GetComponent<WeaponUpgradeZevUIManager>();
    ASSERT_NE(page, nullptr);
    // Only checked for being set; neither callback is run here.
    EXPECT_TRUE(page->afterWeaponUp);
    EXPECT_TRUE(page->playWuJiangBreakUpFx);
}

TEST_F(DetailActionsTest, TheNamedHintsFollowTheButtonPanel)
{
    window->btnWindow->SetActive(true);
    EXPECT_TRUE(window->ZevShowSkillHint(Variant()));
    window->btnWindow->SetActive(false);
    EXPECT_FALSE(window->ZevShowSkillHint(Variant()));
    EXPECT_FALSE(window->ZevShowBreakHint(Variant())); // no weapon page yet
}
TEST_F(DetailActionsTest, EveryPageTheDetailOpensFromAboveTheCardsIsFilledByItsOwnFile)
{
    // An empty slot would not crash but turn its button into a logged no-op, as the next test
    // shows for the horse page, so a missing registration is caught here.
    const WuJiangDetailPages& pages = DetailPages();
    EXPECT_TRUE(pages.weaponUpgrade);
    EXPECT_TRUE(pages.equipUpgrade);
    EXPECT_TRUE(pages.horse);
    EXPECT_TRUE(pages.fightSoul);
    EXPECT_TRUE(pages.bookTech);
    EXPECT_TRUE(pages.needUpdateHorse);
    EXPECT_TRUE(pages.weaponUpgradeShowsHint);
}

TEST_F(DetailActionsTest, AnOpenerNoPageFilledLogsItsLineAndLeavesTheKeptPageAlone)
{
    const Handle<GameObject> kept = KeptPage("horse");
    window->horseObj = kept;
    // The openers are shared beyond this window, so the horse opener is set aside and put back
    // before the checks, where a failing ASSERT could end the test early.
    auto opener = std::move(DetailPages().horse);
    // Moving a callable out does not promise that its source is left empty, so the slot is cleared
    // explicitly.
    DetailPages().horse = nullptr;
    LogCapture log;

    window->Invoke(Variant(), zev::Text("OnHorseBtnZevClick"));
    EXPECT_TRUE(Settle());
    DetailPages().horse = std::move(opener);

    EXPECT_TRUE(log.Contains(LogType::Error, ": open is missing: ignored"));
    EXPECT_EQ(window->horseObj, kept);
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->activeSelf());
    // The component is missing too, so the handler stopped before it touched the page at all.
    EXPECT_EQ(kept->GetComponent<HorseZevUIManager>(), nullptr);
}
} // namespace
} // namespace zev::testing
