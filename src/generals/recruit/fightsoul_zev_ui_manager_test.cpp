/*
 * Drives the fight-soul page through its click relays and checks captions, toasts, requested
 * windows and sent requests. Each test first gives the general its entries with Wear, then calls
 * Open, which builds the page object and shows it. Replies are played in by hand through the fake
 * server, so the state before and after an answer can be told apart. The last test goes through
 * the detail window instead.
 */
#include "generals/recruit/fight_soul_testing.h"
#include "generals/recruit/fightsoul_zev_ui_manager.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/recruit.h"
#include "ui/ui_controller.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
class FightSoulPageTest : public FightSoulTest
{
protected:
    void SetUp() override
    {
        FightSoulTest::SetUp();
        // A fresh general without entries; what a test wears has to be added before Open, since
        // the cells are bound when the page is shown.
        general = General("wujiang_a", 30);
    }
    /// The page object: panels main and success; label 0 the caption; objects 0-4 the positions; clicks
    /// close, one-key, second close.
    GameObject& MakePageObject()
    {
        GameObject& object = engine.CreateObject(fightsoulZevUIManager::TemplateName);
        auto& panels = object.AddComponent<UIPanelContainer>();
        for (int i = 0; i < 2; ++i)
            panels.panels.emplace_back(Child(object, "panel").AddComponent<ui::Panel>());
        object.AddComponent<UILabelContainer>().labels.emplace_back(Child(object, "caption").AddComponent<ui::Label>());
        auto& objects = object.AddComponent<ObjectListContainer>();
        for (int i = 0; i < fightsoulZevUIManager::Positions; ++i)
        {
            GameObject& cell = Cell("position" + std::to_string(i), 4, 2, 2, 1);
            // Cell creates a free-standing object, so it is moved under the page before it is
            // listed.
            cell.transform().SetParent(&object.transform());
            objects.pars.emplace_back(cell);
        }
        auto& clicks = object.AddComponent<OnClickContainer>();
        for (int i = 0; i < 3; ++i)
            clicks.onClickWrappers.emplace_back(Child(object, "click").AddComponent<OnClickWrapper>());
        return object;
    }
    fightsoulZevUIManager& Open()
    {
        GameObject& object = MakePageObject();
        // The widget lists must be complete before the component is added, because the page's
        // Awake looks its widgets up in them.
        page = &object.AddComponent<fightsoulZevUIManager>();
        page->Show(
            general, [this] { ++refreshes; }, -1);
        return *page;
    }
    ZevFightSoulScriptItem& At(int32_t pos) { return *page->fightSoulItems[pos].Get(); }
    void Wear(int32_t pos, int32_t type)
    {
        // Type 0 adds an entry without a soul. Other types get star 3, which for type 1 matches
        // the table row "1_3_0".
        general->fightSouls.Add(Position(pos, type ? Soul(100 + pos, type, 3) : nullptr));
    }
    void Tap() { page->equipBtnZevClick.Get()->onClick(Handle<GameObject>()); }

    Ref<ZevWuJiang> general;
    fightsoulZevUIManager* page = nullptr;
    int refreshes = 0;
};

TEST_F(FightSoulPageTest, ThePlayersLevelOpensThreeOfFivePositionsAndLocksTheOthersWithTheirLevel)
{
    Wear(0, 1);
    Open();

    // Level 35 against 10, 20, 30, 40 and 50 opens three positions. One entry against three open
    // ones makes the button offer equipping.
    EXPECT_EQ(page->unlockedCount, 3);
    EXPECT_TRUE(Shown(At(0).valuePanel));
    for (int32_t pos : {1, 2})
    {
        EXPECT_FALSE(Shown(At(pos).lockIcon)) << pos;
        EXPECT_EQ(LabelText(At(pos).hint), "tap to wear") << pos;
    }
    EXPECT_EQ(LabelText(At(3).hint), "opens at 40");
    EXPECT_EQ(LabelText(At(4).hint), "opens at 50");
    EXPECT_TRUE(Shown(At(4).lockIcon));
    EXPECT_EQ(LabelText(page->equipBtnL), "fightsoul_yijianequip");
}

TEST_F(FightSoulPageTest, ALockedPositionToastsItsLevelAndAnOpenOneOpensTheScreenForItself)
{
    Open();

    At(3).click.Get()->onClick(Handle<GameObject>());
    EXPECT_EQ(toasts, (std::vector<std::string>{"opens at 40"}));
    // A locked position must stop at the toast, with no window requested.
    EXPECT_TRUE(requested.empty());

    At(1).click.Get()->onClick(Handle<GameObject>());
    EXPECT_EQ(requested, (std::vector<std::string>{fightsoulZevUIManager::EatSoulWindow}));
    EXPECT_EQ(toasts.size(), 1u);
}

TEST_F(FightSoulPageTest, AnEntryForEveryOpenPositionTurnsTheButtonToUnloadEvenWhenSomeAreEmpty)
{
    Wear(0, 1);
    // Two of the three entries hold no soul, yet 3 entries equal 3 open positions, so the tap has
    // to send the unload.
    Wear(1, 0);
    Wear(2, 0);
    Open();

    EXPECT_EQ(LabelText(page->equipBtnL), "fightsoul_yijianunload");
    Tap();

    EXPECT_EQ(Sent("UnloadFightSoulOne"), 1);
    EXPECT_EQ(Sent("EquipFightSoulOne"), 0);
}

TEST_F(FightSoulPageTest, ALevelReachedWhileThePageLivesMakesTheButtonEquipAgain)
{
    Wear(0, 1);
    Wear(1, 1);
    Wear(2, 1);
    Open();
    ASSERT_EQ(LabelText(page->equipBtnL), "fightsoul_yijianunload");
    page->gameObject().SetActive(false);

    // Level 45 opens the position at 40. The same three entries now face four open positions, so
    // the caption has to flip without a new page being made.
    SetPlayer(45, 50);
    // Shown again on the same component and without an update function, which the page has to
    // accept.
    page->Show(general, nullptr, -1);
    EXPECT_EQ(LabelText(page->equipBtnL), "fightsoul_yijianequip");
    Tap();

    EXPECT_EQ(Sent("EquipFightSoulOne"), 1);
    EXPECT_EQ(Sent("UnloadFightSoulOne"), 0);
}

TEST_F(FightSoulPageTest, AOneKeyEquipRefreshesThePositionsAndTheDetail)
{
    Open();
    auto reply = MakeRef<ZevEquipFightSoulOneResp>();
    // The reply's general is merged into the cached record the page holds.
    reply->success = true;
    // The reply carries another record with the same name; the page sees the soul only because it
    // is merged into the record it already holds.
    reply->wuJiang = MakeRef<ZevWuJiang>();
    reply->wuJiang->name = general->name;
    reply->wuJiang->fightSouls.Add(Position(0, Soul(5, 1, 3)));
    Tap();
    server->Reply("EquipFightSoulOne", reply);

    // One refresh per reply: the detail's update function runs once.
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(Shown(At(0).valuePanel));
    EXPECT_EQ(LabelText(At(0).type), "Metal");
}

TEST_F(FightSoulPageTest, AFailedOneKeyUnloadToastsAndKeepsThePage)
{
    // All three open positions are listed, so that the tap sends the unload, the request whose
    // failure is toasted.
    Wear(0, 1);
    Wear(1, 1);
    Wear(2, 1);
    Open();
    auto reply = MakeRef<ZevUnloadFightSoulOneResp>();
    reply->success = false;
    Tap();
    server->Reply("UnloadFightSoulOne", reply);

    EXPECT_EQ(toasts, (std::vector<std::string>{"unLoadFightSoulError"}));
    // A failure must not run the update function, as nothing was changed.
    EXPECT_EQ(refreshes, 0);
}

TEST_F(FightSoulPageTest, TheDetailWindowOpensItsKeptPageOnItsGeneralAndSetsThePanelDepths)
{
    MakeWindow();
    Load(general);
    window->depth = 100;
    GameObject& object = MakePageObject();
    // The page finds its depth through its parents, so the object has to hang under the window
    // before the click.
    object.transform().SetParent(&window->gameObject().transform());
    object.SetActive(false);
    window->fightSoulObj = Handle<GameObject>(object);

    window->ZevClickFightSoul();

    // The test never adds the component itself; finding it shows that opening the kept object
    // attached it.
    auto* shown = object.GetComponent<fightsoulZevUIManager>();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(object.activeSelf());
    EXPECT_EQ(shown->wuJiang, general);
    // 100 + 19 for the main panel, 100 + 20 for the success panel above it.
    EXPECT_EQ(shown->panel.Get()->depth, 119);
    EXPECT_EQ(shown->successPanel.Get()->depth, 120);
}
} // namespace
} // namespace zev::testing
