/*
 * Runs the inheritance window against a fixture that replays server replies, counts sent messages
 * and records toasts, alerts and requested windows. A typical test builds the window, fills the
 * left slot as the opener does and the right one from the list, then answers the preview request
 * and, where needed, the inheritance request. The order matters: a preview is only sent once both
 * slots are filled, and the change of numbers starts from a successful reply to the confirmed
 * request. Time passes only through engine.Step, so the animation can be checked part way, at its
 * end and when it is cut off.
 */
#include "api/generals/generals_api.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "generals/cards/wu_jiang_inherit_list_item.h"
#include "generals/cards/wu_jiang_inherit_zev_ui_manager.h"
#include "generals/cards/wujiang_detail_testing.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/inventory.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/template_containers.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
// General a starts at level 30 with life 1000 and b at level 10 with life 200, so an exchange
// gives a loss on the left and a gain on the right. MakeInherit has to run before the helpers that
// go through `inherit`, which is null until then.
class InheritTest : public DetailTest
{
protected:
    void SetUp() override
    {
        DetailTest::SetUp();
        a = General("wujiang_a", 30);
        b = General("wujiang_b", 10);
        a->detail->life = 1000;
        b->detail->life = 200;
    }
    // The record comes from the facade's data and not from a copy: tests set isLocked or
    // breakLevel on one lookup and expect the window and later lookups to see it.
    Ref<WuJiangBase> Summary(const std::string& name) { return ZevGetWuJiang(*facade, zev::Text(name)); }

    // The containers are complete before the window component is added and initialised, because
    // the window takes its widgets from them by position.
    WuJiangInheritZevUIManager& MakeInherit()
    {
        GameObject& object = engine.CreateObject(WuJiangInheritZevUIManager::WindowName);
        auto& objects = object.AddComponent<ObjectListContainer>();
        for (int i = 0; i < 12; ++i)
        {
            GameObject& child = Child(object, "object" + std::to_string(i));
            // These two objects carry their effect on a child, not on themselves.
            if (i == 3 || i == 4)
                Child(child, "fx").AddComponent<UI3DFX>();
            objects.pars.emplace_back(child);
        }
        auto& labels = object.AddComponent<UILabelContainer>();
        for (int i = 0; i < 45; ++i)
            labels.labels.emplace_back(Child(object, "label").AddComponent<ui::Label>());
        inherit = &object.AddComponent<WuJiangInheritZevUIManager>();
        inherit->ZevInitOther();
        // Tests add weapons straight to this reply's list, so it must exist even when a test needs
        // no weapon.
        inherit->bonus.exclusiveWeaponsResp = MakeRef<ExclusiveWeaponsAttributeResp>();
        // The same id as in Stones, otherwise the stacks added there would not count towards the
        // cost.
        inherit->_inheritItemId = zev::Text("item_stone");
        return *inherit;
    }
    // Positions used below: 8 is the left life difference, 27 and 29 are the left and right level,
    // 30 is the stone count with the cost. The index is not checked, so it must stay below the 45
    // labels made above.
    ui::Label& LabelAt(std::size_t i) { return *inherit->gameObject().GetComponent<UILabelContainer>()->labels[i]; }
    /// A row of the choice list for a general, as the list shows it.
    WuJiangInheritListItem& Row(const Ref<WuJiangBase>& general)
    {
        GameObject& row = Child(inherit->_wuJiangList->gameObject(), "row");
        // The check mark is in the container before the item component is added, so that the item
        // can pick it up as its checkObj.
        row.AddComponent<ObjectListContainer>().pars.emplace_back(Child(row, "check"));
        auto& item = row.AddComponent<WuJiangInheritListItem>();
        item.SetZevValue(general);
        // A click hands the window only the general, so the row must be among the list's items for
        // the window to reach it and mark it.
        inherit->_wuJiangList->items.emplace_back(row);
        return item;
    }
    /// Fills the left slot as the opener does and the right one from the list.
    void FillBoth()
    {
        inherit->InitWuJiang(Summary("wujiang_a"));
        // The pick itself does not say which slot it is for; the button that opened the list does.
        // Pressing the right one first sends b to the right slot.
        inherit->OnRightAddBtnZevClick(Variant());
        inherit->OnWuJiangItemClick(Row(Summary("wujiang_b")).ZevValue());
    }
    // Each call adds another stack to the cache and does not replace an earlier one.
    void Stones(int32_t count)
    {
        auto stack = MakeRef<ZevPackageItemInfo>();
        stack->itemId = zev::Text("item_stone");
        stack->count = count;
        Cache().packageItems.Add(stack);
    }
    // Rest time and weapon state keep their defaults here; a test that needs a weapon in forging
    // sets both itself.
    Ref<ExclusiveWeapon> Weapon(const std::string& owner, int32_t forgeLevel)
    {
        auto weapon = MakeRef<ExclusiveWeapon>();
        weapon->wuJiangName = zev::Text(owner);
        weapon->forgeLevel = forgeLevel;
        return weapon;
    }
    /// The server's records after an inheritance: a at level 10, b at level 30.
    Ref<WuJiangInheritResp> Swapped(bool success)
    {
        auto reply = MakeRef<WuJiangInheritResp>();
        // The same reply type answers both the preview and the inheritance. Only for the latter do
        // the tests here rely on this flag to tell success from failure.
        reply->success = success;
        reply->leftWuJiang = MakeRef<ZevWuJiang>();
        reply->leftWuJiang->name = zev::Text("wujiang_a");
        reply->leftWuJiang->detail->level = 10;
        reply->leftWuJiang->detail->life = 200;
        reply->rightWuJiang = MakeRef<ZevWuJiang>();
        reply->rightWuJiang->name = zev::Text("wujiang_b");
        reply->rightWuJiang->detail->level = 30;
        reply->rightWuJiang->detail->life = 1000;
        return reply;
    }

    Ref<ZevWuJiang> a, b;
    WuJiangInheritZevUIManager* inherit = nullptr;
};

TEST_F(InheritTest, DifferencesAreColouredByTheirSign)
{
    EXPECT_EQ(WuJiangInheritZevUIManager::GetAttributeValue(100, 1300), "[86c23d]+1200[-]");
    // 75 - 100 is -25: the minus comes with the number, while a gain such as 1300 - 100 gets its
    // plus added.
    EXPECT_EQ(WuJiangInheritZevUIManager::GetAttributeValue(100, 75), "[e52c2c]-25[-]");
    EXPECT_EQ(WuJiangInheritZevUIManager::GetAttributeValue(7, 7), "[dc8e6c]    -[-]");
    // A fraction is kept, yet the whole difference above is written as 1200 without decimals.
    EXPECT_EQ(WuJiangInheritZevUIManager::GetAttributeValue(0, 2.5f), "[86c23d]+2.5[-]");
}

TEST_F(InheritTest, TheOpenersGeneralFillsTheLeftSlotAndNoPreviewGoesUntilTheRightOneIsChosen)
{
    MakeInherit();
    // An empty slot reads level 0 and does not stay blank.
    EXPECT_EQ(LabelAt(27).text(), "LV.0");
    EXPECT_FALSE(inherit->costObj->activeSelf());

    inherit->InitWuJiang(Summary("wujiang_a"));
    EXPECT_EQ(LabelAt(27).text(), "LV.30");
    EXPECT_TRUE(inherit->left.nameObj->activeSelf());
    EXPECT_FALSE(inherit->left.addPanel->activeSelf());
    // One filled slot is not enough to ask the server for a preview.
    EXPECT_EQ(Sent("WuJiangInheritInfo"), 0);

    inherit->OnRightAddBtnZevClick(Variant());
    EXPECT_TRUE(inherit->_selectWuJiangPanel->activeSelf());
    inherit->OnWuJiangItemClick(Row(Summary("wujiang_b")).ZevValue());
    EXPECT_FALSE(inherit->_selectWuJiangPanel->activeSelf());
    EXPECT_EQ(LabelAt(29).text(), "LV.10");
    EXPECT_TRUE(inherit->costObj->activeSelf());
    EXPECT_EQ(Sent("WuJiangInheritInfo"), 1);
}

TEST_F(InheritTest, AGeneralInASlotOrLockedCannotBeChosen)
{
    MakeInherit();
    inherit->InitWuJiang(Summary("wujiang_a"));
    inherit->OnRightAddBtnZevClick(Variant());
    // wujiang_a already stands in the left slot, so picking it for the right one must be refused.
    WuJiangInheritListItem& row = Row(Summary("wujiang_a"));

    inherit->OnWuJiangItemClick(row.ZevValue());
    EXPECT_EQ(row._selectedState, 0); // marked, nothing else
    EXPECT_TRUE(row.checkObj->activeSelf());
    EXPECT_TRUE(inherit->_selectWuJiangPanel->activeSelf());
    EXPECT_FALSE(inherit->right.general);

    // The refused pick left the list open for the right slot, so the next pick needs no new press
    // of the add button.
    Summary("wujiang_b")->isLocked = true;
    inherit->OnWuJiangItemClick(Row(Summary("wujiang_b")).ZevValue());
    EXPECT_EQ(alerts, std::vector<std::string>{"tip/wujiangInhert_lockedTip"});
    EXPECT_FALSE(inherit->right.general);
}

TEST_F(InheritTest, ThePreviewShowsTheDifferencesOnItsOwnCopyOfTheWeapons)
{
    MakeInherit();
    inherit->bonus.exclusiveWeaponsResp->exclusiveWeapons.Add(Weapon("wujiang_a", 1));
    FillBoth();
    auto reply = Swapped(true);
    reply->exclusiveWeaponsInfo.Add(Weapon("wujiang_a", 5));
    server->Reply("WuJiangInheritInfo", reply);

    EXPECT_TRUE(inherit->bonus.isTempData);
    // The owned weapon stays at forge level 1 while the preview's level 5 goes to the temporary
    // reply. Writing the preview into the owned set would show a change that has not been made.
    EXPECT_EQ(inherit->bonus.exclusiveWeaponsResp->exclusiveWeapons[0]->forgeLevel, 1);
    ASSERT_TRUE(inherit->bonus.tempExclusiveWeaponsResp);
    EXPECT_EQ(inherit->bonus.tempExclusiveWeaponsResp->exclusiveWeapons[0]->forgeLevel, 5);
    // The expected text is built from the window's own two values, so the test does not depend on
    // how bonuses enter them; the direction of the change is checked separately below.
    const std::string lifeLeft = WuJiangInheritZevUIManager::GetAttributeValue(
        static_cast<float>(inherit->left.before.life), static_cast<float>(inherit->left.later.life));
    EXPECT_EQ(LabelAt(8).text(), lifeLeft);
    EXPECT_LT(inherit->left.later.life, inherit->left.before.life);
    EXPECT_TRUE(LabelAt(8).gameObject().activeSelf());
    // Owned stones come first, then the cost: no stack was added and the cost comes to 0.
    EXPECT_EQ(LabelAt(30).text(), "0/0");
}

// The button stops at the first check that fails, so the test removes one obstacle at a time to
// reach the next: empty slots, a weapon in forging, too few stones, and at last the confirmation
// that sends the request.
TEST_F(InheritTest, TheInheritButtonChecksSlotsLocksForgingAndStonesInOrder)
{
    MakeInherit();
    inherit->OnInheritBtnZevClick(Variant());
    EXPECT_EQ(toasts, std::vector<std::string>{"wujiangInhert_isNotSelcect"});

    FillBoth();
    server->Reply("WuJiangInheritInfo", Swapped(false));
    auto forging = Weapon("wujiang_b", 1);
    forging->forgeRestTime = 100;
    forging->weaponState = 2;
    inherit->bonus.exclusiveWeaponsResp->exclusiveWeapons.Add(forging);
    // Whole lists are compared, so the earlier toast must go first.
    toasts.clear();
    inherit->OnInheritBtnZevClick(Variant());
    EXPECT_EQ(toasts, std::vector<std::string>{"wujiangInhert_isForging"});

    // The rest time is still 100, but state 3 no longer counts as forging: time left alone does
    // not block the inheritance.
    forging->weaponState = 3;
    inherit->_wuJiangInheritCostArr = List<int32_t>::New();
    for (int32_t cost : {10, 20, 30})
        inherit->_wuJiangInheritCostArr.Add(cost);
    // The break level is the index into the costs 10, 20, 30. Levels 1 and 2 would give 20 and 30,
    // and the larger level decides, so 30 stones are needed against the 12 added below.
    Summary("wujiang_a")->breakLevel = 1;
    Summary("wujiang_b")->breakLevel = 2;
    EXPECT_EQ(inherit->GetWuJiangInheritCost(), 30); // the larger break level
    Stones(12);
    inherit->OnInheritBtnZevClick(Variant());
    EXPECT_EQ(alerts, std::vector<std::string>{"tip/wujiangInhert_costNotEnough"});
    ASSERT_TRUE(lastSure);
    // Accepting the shortage alert leads to the purchase window and not to an inheritance.
    lastSure();
    EXPECT_EQ(requested, std::vector<std::string>{"ui_win_buyConsumeGood"});

    Summary("wujiang_b")->breakLevel = 3; // past the table: free
    EXPECT_EQ(inherit->GetWuJiangInheritCost(), 0);
    inherit->LoadConfirmPanelInfo();
    EXPECT_EQ(LabelAt(30).text(), "12/0");
    inherit->OnInheritBtnZevClick(Variant());
    EXPECT_EQ(alerts.back(), "tip/wujiangInhert_tips");
    // lastSure now belongs to the newer alert, and accepting that one sends the request.
    lastSure();
    EXPECT_EQ(Sent("WuJiangInherit"), 1);
}

TEST_F(InheritTest, TheChangeEndsExactlyOnTheLaterValuesAfterOneSecondAtAnyFrameRate)
{
    // Two step lengths show that the change follows elapsed time and not a number of frames.
    for (const float dt : {1.0f / 30, 1.0f / 20})
    {
        SCOPED_TRACE(dt);
        // The generals are shared by both passes, so their levels are put back whatever the first
        // pass did to them.
        a->detail->level = 30;
        b->detail->level = 10;
        MakeInherit();
        FillBoth();
        server->Reply("WuJiangInheritInfo", Swapped(false));
        inherit->OnConfirmBtnClick();
        server->Reply("WuJiangInherit", Swapped(true));
        EXPECT_EQ(toasts.back(), "wujiangInhert_inhertsuc");
        EXPECT_TRUE(inherit->_isAttributeChanging);

        float elapsed = 0;
        while (elapsed < 0.5f)
        {
            engine.Step(dt);
            elapsed += dt;
        }
        // Half way the level must be strictly between the ends, which rules out a change that
        // jumps at the start or only at the end.
        const std::string midway = LabelAt(27).text();
        EXPECT_NE(midway, "LV.30");
        EXPECT_NE(midway, "LV.10");
        // One step beyond the second keeps float rounding in the summed steps from ending the loop
        // a frame too early; at 1/20 that is about 1.05 s.
        while (elapsed < 1.0f + dt)
        {
            engine.Step(dt);
            elapsed += dt;
        }
        EXPECT_EQ(LabelAt(27).text(), "LV.10");
        EXPECT_EQ(LabelAt(29).text(), "LV.30");
        EXPECT_TRUE(inherit->_isAttributeChanging); // input waits 2 s more
        inherit->OnLeftWuJiangBtnZevClick(Variant());
        EXPECT_FALSE(inherit->_selectWuJiangPanel->activeSelf()); // refused while changing
        // About 3 s of frames, 90 or 60 of them, cover the remaining wait of 2 s with room to
        // spare.
        for (int i = 0; i < 3.0f / dt; ++i)
            engine.Step(dt);
        EXPECT_FALSE(inherit->_isAttributeChanging);
        // Without this the next pass could find the old success toast.
        toasts.clear();
        // The next pass builds a new window in the same engine, so this one is made inactive
        // first.
        inherit->gameObject().SetActive(false);
    }
}

TEST_F(InheritTest, DeactivatingMidChangeLeavesTheLaterValuesAndInputWorking)
{
    MakeInherit();
    FillBoth();
    server->Reply("WuJiangInheritInfo", Swapped(false));
    inherit->OnConfirmBtnClick();
    server->Reply("WuJiangInherit", Swapped(true));
    // Five frames are about 0.17 s, well inside the change of 1 s.
    for (int i = 0; i < 5; ++i)
        engine.Step(1.0f / 30);
    ASSERT_TRUE(inherit->_isAttributeChanging);

    inherit->gameObject().SetActive(false);

    EXPECT_FALSE(inherit->_isAttributeChanging);
    EXPECT_EQ(LabelAt(27).text(), "LV.10");
    // The old values are moved up to the new ones as well, so nothing is left to animate.
    EXPECT_EQ(inherit->left.before, inherit->left.later);
    inherit->gameObject().SetActive(true);
    // This press is refused while a change runs, so an open list proves that the flag was
    // released.
    inherit->OnLeftWuJiangBtnZevClick(Variant());
    EXPECT_TRUE(inherit->_selectWuJiangPanel->activeSelf());
}

TEST_F(InheritTest, AFailedInheritanceChangesNothing)
{
    MakeInherit();
    FillBoth();
    server->Reply("WuJiangInheritInfo", Swapped(false));
    // Taken by value, so it still holds the old numbers if the window changes its own.
    const WuJiangAttribute before = inherit->left.before;
    inherit->OnConfirmBtnClick();
    server->Reply("WuJiangInherit", Swapped(false));

    EXPECT_EQ(toasts.back(), "wujiangInhert_inhertFail");
    EXPECT_FALSE(inherit->_isAttributeChanging);
    EXPECT_EQ(inherit->left.before, before);
    // The failed reply carries level 10 for a, which must not reach the owned record.
    EXPECT_EQ(a->detail->level, 30);
}

TEST_F(InheritTest, TheModelsActionsComeFromTheStartRowAndTheKneel)
{
    // The row's cells after its key: positions 4, 5 and 6 are c5, c6 and c7.
    UseTables({{"startAni",
                {{"key", {"wujiang_a", "wujiang_b"}},
                 {"c1", {"", ""}},
                 {"c2", {"", ""}},
                 {"c3", {"", ""}},
                 {"c4", {"", ""}},
                 {"c5", {"show1", "x"}},
                 {"c6", {"", "y"}},
                 {"c7", {"show3", "z"}}}},
               {"mainAni", {{"key", {"wujiang_a"}}, {"kneel", {"kneel_a"}}}}});
    const auto actions = WuJiangInheritZevUIManager::InheritActions(zev::Text("wujiang_a"));
    // The empty c6 is skipped, so c7 moves up to second place. The other row's x, y and z would
    // show up here if the row were not chosen by its key.
    ASSERT_EQ(actions.Count(), 3u);
    EXPECT_EQ(actions[0].str(), "show1");
    EXPECT_EQ(actions[1].str(), "show3");
    EXPECT_EQ(actions[2].str(), "kneel_a");
    // Without a row in either table the list still has one entry, the empty kneel action, so
    // callers must expect an empty text.
    EXPECT_EQ(WuJiangInheritZevUIManager::InheritActions(zev::Text("wujiang_none")).Count(), 1u);
}
} // namespace
} // namespace zev::testing
