/*
 * Opens the general detail window from its packed prefab and checks which general it shows, which
 * widgets it carries and how its pages cover each other. The fixture maps asset names to prefabs,
 * fills the caches with numbered generals and records every effect played through the city hook.
 * Most tests first make generals and then call Open, which steps the engine and answers the
 * window's requests in turn. The order matters: the generals must be in the cache before the
 * window asks for them. One test leaves the detail window out and builds the growth windows from
 * their own templates.
 */
#include "engine/anim/skeleton_player.h"
#include "engine/assets/asset.h"
#include "engine/ui/panel.h"
#include "generals/cards/destiny_up_grade_pro.h"
#include "generals/cards/destinyunlock_zev_ui_manager.h"
#include "generals/cards/wu_jiang_detail_wu_jiang_list.h"
#include "generals/cards/wu_jiang_inherit_zev_ui_manager.h"
#include "generals/cards/wujiang_detail_testing.h"
#include "generals/cards/wujiangkill_zev_ui_manager.h"
#include "generals/cards/zev_destiny_list.h"
#include "generals/equipment/equip_upgrade_zev_ui_manager.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/shared_records.h"
#include "ui/effects/ui3d_fx.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
// The packed window opened through the window manager, its data from the caches and the scripted server.
class DetailOpenTest : public DetailTest
{
protected:
    void SetUp() override
    {
        DetailTest::SetUp();
        // Each entry is an asset name, a comma and its path, ended by a line break. A test that
        // loads another mapping loses these entries.
        manager->LoadAssetMapping(
            "ui_win_wujiangdetail,Sources/Product/UI/WuJiangDetail/ui_win_wujiangdetail.prefab\r\n"
            "ui_item_wujiangdetailwujiang,Sources/Product/UI/WuJiangDetail/ui_item_wujiangdetailwujiang.prefab\r\n"
            "ui_item_exp,Sources/Product/UI/WuJiangDetail/ui_item_exp.prefab\r\n"
            "ui_background_jc,Sources/Product/UI/WuJiangDetail/ui_background_jc.png\r\n");
        // Hands the name back unchanged, so the window that opens is the one asked for.
        UIController::checkWindowHook = [](const zev::Text& name) { return name; };
        // Effects are only noted here, not played; HintsPlay looks them up later.
        CityHooks::fxPlay = [this](Component& fx) { playedFx.push_back(&fx); };
    }
    /// Generals "wujiang_0".. with the first `team` in the formation, in order.
    void Generals(int count, int team)
    {
        // Generals(3, 2) makes wujiang_0, wujiang_1 and wujiang_2 and puts the first two in the
        // formation. A team larger than the count adds no more than the count.
        for (int i = 0; i < count; ++i)
        {
            General("wujiang_" + std::to_string(i), 10 + i);
            if (i < team)
                Cache().formation->wuJiangs.Add(zev::Text("wujiang_" + std::to_string(i)));
        }
    }
    // Asks for the window, waits for its attribute request, answers it and lets the engine settle.
    // The result is null when the request never comes within the frame bound or when the current
    // manager is of another type, so callers assert on it before use.
    wujiangdetailZevUIManager* Open(UIManager::Pars pars)
    {
        controller->ChangeWindow(Handle<GameObject>(), zev::Text("ui_win_wujiangdetail"), pars, true, nullptr);
        const bool asked =
            engine.RunUntil([this] { return server->Open("WuJiangDetailAddAttribute") != nullptr; }, DefaultFrameBound);
        EXPECT_TRUE(asked);
        if (!asked)
            return nullptr;
        // The reply is held back until the strip's row template is cached, so the rows have their
        // template when the data arrives.
        EXPECT_TRUE(
            engine.RunUntil([this] { return cache->IsCached("ui_item_wujiangdetailwujiang"); }, DefaultFrameBound));
        server->Reply("WuJiangDetailAddAttribute", MakeRef<WuJiangDetailAddAttribute>());
        // This request is answered only if the window has made it; a test does not fail for its
        // absence.
        if (server->Open("exclusiveWeapons"))
            server->Reply("exclusiveWeapons", MakeRef<ExclusiveWeaponsAttributeResp>());
        EXPECT_TRUE(Settle());
        return controller->uiManager ? dynamic_cast<wujiangdetailZevUIManager*>(controller->uiManager.Get()) : nullptr;
    }
    /// Whether both scroll hints were played.
    bool HintsPlay(const wujiangdetailZevUIManager& w) const
    {
        // An unset effect counts as not played. The search compares addresses, so the very
        // component of this window must have been played.
        const auto played = [this](const Handle<UI3DFX>& fx)
        { return fx && std::find(playedFx.begin(), playedFx.end(), fx.Get()) != playedFx.end(); };
        return played(w.leftFX) && played(w.rightFX);
    }
    // Kept for comparing addresses only; the tests never reach through these pointers.
    std::vector<const Component*> playedFx;
    static std::string Current(const wujiangdetailZevUIManager& w)
    {
        return w.initResp && w.initResp->detail ? w.initResp->detail->name.str() : "<none>";
    }
};

TEST_F(DetailOpenTest, WithoutANameTheFormationsFirstOpensAndSwipesPageThroughTheStrip)
{
    Generals(3, 2);
    // Empty parameters carry no name, so the choice falls to the formation, whose first member is
    // wujiang_0.
    wujiangdetailZevUIManager* w = Open(UIManager::Pars::New());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Current(*w), "wujiang_0");
    EXPECT_EQ(w->checkIndex, 0);
    ASSERT_TRUE(w->wuJiangList);
    EXPECT_EQ(w->wuJiangList->ZevCheckedValue()->name.str(), "wujiang_0");
    EXPECT_FALSE(w->wuJiangList->items.empty());
    ASSERT_TRUE(w->cfwCam);
    EXPECT_EQ(w->cfwCam->name, "cfwWuJiangDetailCam");

    // Swipes page through the strip; the last stays the last.
    w->MoveNext();
    w->MoveNext();
    // From index 0 the first two steps reach 1 and 2; this third one finds no further row and must
    // leave the index at 2.
    w->MoveNext();
    EXPECT_EQ(Current(*w), "wujiang_2");
    EXPECT_EQ(w->checkIndex, 2);
    // Landing on wujiang_1 also shows that the extra step forward was not counted: a stored index
    // of 3 would have led back to wujiang_2.
    w->MoveBefore();
    EXPECT_EQ(Current(*w), "wujiang_1");
}

TEST_F(DetailOpenTest, ThePackedWindowCarriesTheWidgetsOfItsShows)
{
    Generals(1, 1);
    wujiangdetailZevUIManager* w = Open(UIManager::Pars::New());
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->killAnimPanel && w->killSuccess && w->killSuccessFx && w->killPanel);
    // Compares transforms by address: the animation panel must sit directly under the result
    // panel, not deeper or beside it.
    EXPECT_EQ(w->killAnimPanel->transform().parent(), &w->killPanel->transform());
    EXPECT_NE(w->killAnimPanel->GetComponent<ui::Panel>(), nullptr);
    EXPECT_NE(w->killSuccessFx->GetComponent<SkeletonPlayer>(), nullptr);
    ASSERT_TRUE(w->swornResult);
    EXPECT_NE(w->swornResult->GetComponentInChildren<ui::Label>(true), nullptr);
    EXPECT_NE(w->swornResult->GetComponentInChildren<ui::TextureWidget>(true), nullptr);
}

// The window's pictures ship with it: the background loads by name from the packs, and the kill
// success player's skeleton data is learned from the window's bundle.
TEST_F(DetailOpenTest, TheBackgroundAndTheKillSuccessSkeletonComeFromThePacks)
{
    Generals(1, 1);
    wujiangdetailZevUIManager* w = Open(UIManager::Pars::New());
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->background);
    // The picture is loaded by name, so the engine has to settle before the texture name can be
    // read.
    EXPECT_TRUE(Settle());
    EXPECT_EQ(w->background->textureName(), "ui_background_jc");
    const auto data = SkeletonPlayer::FindData("fx_ui_wujiangkill_success");
    // Asserted before the animation lookup, which goes through this pointer.
    ASSERT_NE(data, nullptr);
    EXPECT_NE(data->FindAnimation("animation"), nullptr);
}

TEST_F(DetailOpenTest, ThePackedWindowCarriesTheBattleSpiritPageTheDestinyListAndThePageHolder)
{
    Generals(1, 1);
    wujiangdetailZevUIManager* w = Open(UIManager::Pars::New());
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->windows);
    ASSERT_TRUE(w->destinyList);
    EXPECT_EQ(w->destinyList->TemplateName().str(), "ui_item_destiny");
    ASSERT_TRUE(w->wujiangkillUIManager);
    EXPECT_TRUE(w->killDesp && w->killAddVal1 && w->killAddVal2 && w->killBeforFight && w->killAfterFight);
    ASSERT_FALSE(w->breakdownLabels.empty()); // the breakdown panel names its labels from the window's root
    EXPECT_TRUE(w->breakdownLabels.front() && w->breakdownLabels.back());

    // The switch to page 3 comes before the checks on the battle-spirit page, since its general is
    // handed over when the page is shown.
    w->OnPageChanged(3);
    EXPECT_TRUE(w->wujiangkillUIManager->killList);
    EXPECT_TRUE(w->wujiangkillUIManager->slider);
    EXPECT_TRUE(w->wujiangkillUIManager->arrows[3]);
    EXPECT_TRUE(w->wujiangkillUIManager->props[2]);
    EXPECT_EQ(w->wujiangkillUIManager->wuJiang, w->initResp->detail);
}

TEST_F(DetailOpenTest, TheGrowthWindowsOpenFromTheirPackedTemplates)
{
    // Replaces the fixture's mapping whole. The detail window's entries can go because this test
    // does not call Open.
    manager->LoadAssetMapping("ui_item_destiny,Sources/Product/UI/WuJiangGrowth/ui_item_destiny.prefab\r\n"
                              "ui_win_destinyunlock,Sources/Product/UI/WuJiangGrowth/ui_win_destinyunlock.prefab\r\n"
                              "ui_win_WuJiangInherit,Sources/Product/UI/WuJiangGrowth/ui_win_WuJiangInherit.prefab\r\n"
                              "ui_win_DestinyUp,Sources/Product/UI/WuJiangGrowth/ui_win_DestinyUp.prefab\r\n"
                              "ui_item_wujiangkill,Sources/Product/UI/WuJiangGrowth/ui_item_wujiangkill.prefab\r\n");
    Generals(1, 1);
    auto destiny = MakeRef<ZevDestiny>();
    destiny->currentdestinyLv = MakeRef<ZevDestinyLvItem>();
    destiny->currentdestinyLv->name = zev::Text("Oath");
    // The popup takes its destinies as a shared list in the first parameter; the single entry
    // carries just the level name that is checked below.
    auto list = std::make_shared<List<Ref<ZevDestiny>>>(List<Ref<ZevDestiny>>::New());
    list->Add(destiny);
    UIManager::Pars pars = UIManager::Pars::New();
    pars.Add(Variant::Shared(list));
    controller->ShowWindow(Handle<GameObject>(), zev::Text("ui_win_destinyunlock"), pars, true, nullptr);
    // ShowWindow is followed by a wait on the manager's object name, because a manager being set
    // does not yet say that it is this popup's.
    ASSERT_TRUE(engine.RunUntil(
        [this] { return controller->uiManager && controller->uiManager->gameObject().name == "ui_win_destinyunlock"; },
        DefaultFrameBound));
    auto* popup = dynamic_cast<destinyunlockZevUIManager*>(controller->uiManager.Get());
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->item && popup->item->destinyName);
    EXPECT_EQ(popup->item->destinyName->text(), "Oath");
    EXPECT_TRUE(popup->item->wuJiangs[4]);

    // Each template must be cached before CreateObject can make it. The two item templates are
    // only built; the two windows also have their widgets checked.
    for (const char* name : {"ui_win_WuJiangInherit", "ui_win_DestinyUp", "ui_item_wujiangkill", "ui_item_destiny"})
    {
        bool cached = false;
        // The callback writes to a local of this turn of the loop, so the wait below belongs in
        // the same turn.
        cache->CacheAssets(false, "test", nullptr, [&cached] { cached = true; }, {name});
        ASSERT_TRUE(engine.RunUntil([&cached] { return cached; }, DefaultFrameBound)) << name;
        GameObject* made = cache->CreateObject(name, true);
        ASSERT_NE(made, nullptr) << name;
        if (std::string(name) == "ui_win_WuJiangInherit")
        {
            // The inherit window's manager comes with the prefab and is looked up, while the
            // DestinyUp page further down is added by hand.
            auto* inherit = made->GetComponent<WuJiangInheritZevUIManager>();
            ASSERT_NE(inherit, nullptr);
            // Called directly, as the object was made from the cache and not opened through the
            // window manager; the widget checks follow it.
            inherit->ZevInitOther();
            EXPECT_TRUE(inherit->costObj && inherit->_inheritCost && inherit->_wuJiangList);
            EXPECT_TRUE(inherit->left.adds[8] && inherit->right.values[8] && inherit->left.addFx);
        }
        if (std::string(name) == "ui_win_DestinyUp")
        {
            // The fields are checked right after the component is added, so adding it must be
            // enough to bind them.
            auto& page = made->AddComponent<DestinyUpGradePro>();
            EXPECT_TRUE(page.btnLabel && page.nextAtrr && page.upgradeBtn && page.fx && page.needWujiang[4]);
            EXPECT_TRUE(page.successDefcrite && page.closeUpgradeSuccsee && page.panel);
        }
    }
}

TEST_F(DetailOpenTest, ClosingTheEquipmentPageUncoversTheAttributePanelAndItsButtons)
{
    // The mapping is replaced whole, so the window's own entries come again.
    manager->LoadAssetMapping(
        "ui_win_wujiangdetail,Sources/Product/UI/WuJiangDetail/ui_win_wujiangdetail.prefab\r\n"
        "ui_item_wujiangdetailwujiang,Sources/Product/UI/WuJiangDetail/ui_item_wujiangdetailwujiang.prefab\r\n"
        "ui_item_exp,Sources/Product/UI/WuJiangDetail/ui_item_exp.prefab\r\n"
        "ui_win_equipupgrade,Sources/Product/UI/WuJiangDetail/ui_win_equipupgrade.prefab\r\n");
    Generals(1, 1);
    wujiangdetailZevUIManager* w = Open(UIManager::Pars::New());
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->detailObj && w->detailObj->activeInHierarchy());

    // Goes by the handler's name, as a button's message would, so the test also covers the name
    // lookup.
    w->Invoke(Variant(), zev::Text("OnEquipupZevClick"));
    // The equipment page does not have to be there at once; the engine runs until it is visible.
    ASSERT_TRUE(
        engine.RunUntil([w] { return w->equipUpObj && w->equipUpObj->activeInHierarchy(); }, DefaultFrameBound));
    EXPECT_FALSE(w->detailObj->activeInHierarchy());

    auto* page = w->equipUpObj->GetComponent<EquipUpgradeZevUIManager>();
    ASSERT_NE(page, nullptr);
    page->OnCloseBtnZevClick(Variant());
    // The page is checked by its own flag and the panel by its whole parent chain, so the panel
    // fails here if anything above it stayed hidden.
    EXPECT_FALSE(w->equipUpObj->activeSelf());
    EXPECT_TRUE(w->detailObj->activeInHierarchy());
    EXPECT_TRUE(w->exclusiveForgeBtn && w->exclusiveForgeBtn->activeInHierarchy());
}

TEST_F(DetailOpenTest, ANameOpensThatGeneral)
{
    // Only wujiang_0 is in the formation, so opening at wujiang_2 proves that the name goes before
    // the formation.
    Generals(3, 1);
    UIManager::Pars named = UIManager::Pars::New();
    named.Add(Variant(std::string("wujiang_2")));
    wujiangdetailZevUIManager* w = Open(named);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Current(*w), "wujiang_2");
    EXPECT_EQ(w->checkIndex, 2);
    EXPECT_EQ(w->wuJiangList->ZevCheckedValue()->name.str(), "wujiang_2");
}

TEST_F(DetailOpenTest, ANameNotOwnedOpensTheFirstGeneral)
{
    Generals(3, 1);
    UIManager::Pars stranger = UIManager::Pars::New();
    stranger.Add(Variant(std::string("wujiang_stranger")));
    wujiangdetailZevUIManager* w = Open(stranger);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Current(*w), "wujiang_0");
    // The fallback must come from the cache: no detail request may go out for a general the player
    // does not own.
    EXPECT_EQ(server->Count("WuJiangDetail"), 0);
}

TEST_F(DetailOpenTest, SevenGeneralsPlayNoScrollHints)
{
    // Seven is the largest count without hints; with the next test it pins the border between 7
    // and 8.
    Generals(7, 1);
    wujiangdetailZevUIManager* w = Open(UIManager::Pars::New());
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(HintsPlay(*w));
}

TEST_F(DetailOpenTest, EightGeneralsPlayTheScrollHints)
{
    // One general more than the test above, and both the left and the right hint must play.
    Generals(8, 1);
    wujiangdetailZevUIManager* w = Open(UIManager::Pars::New());
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(HintsPlay(*w));
}
} // namespace
} // namespace zev::testing
