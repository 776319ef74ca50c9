/*
 * Plays whole draws through the recruitment window and checks what the reveal shows at each stop:
 * the current index, the filled cells, the show window and the continue mark. Draw clicks a
 * button, answers the request and lets the window settle; CloseShow then stands in for the player
 * leaving the show window, after which a ten-draw goes on by itself. Waits are bounded by a frame
 * count, so a stalled reveal fails instead of hanging.
 */
#include "engine/type_registry.h"
#include "generals/recruit/lookfor_window_testing.h"
#include "ui/effects/ui3d_fx.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
using testing::LookForWindowTest;

class LookForRevealTest : public LookForWindowTest
{
protected:
    void SetUp() override
    {
        LookForWindowTest::SetUp();
        // A free draw and plenty of gold keep the price checks out of the way, so each test
        // reaches the reveal.
        State().isFree = true;
        Player().gold = 10000;
        window = Open();
        ASSERT_NE(window, nullptr);
    }
    // count only picks the button; how many items are revealed depends on the items in the reply.
    void Draw(int32_t count, const std::vector<Ref<ZevLookForRespItem>>& items)
    {
        if (count == 10)
            window->OnlookfortenZevClick(Variant());
        else
            window->OnlookforZevClick(Variant());
        ReplyDraw(items);
        Settle();
    }
    /// Closes the show window; the recruitment window comes back.
    void CloseShow()
    {
        controller->ReturnBack(Current(), nullptr);
        Settle();
    }
    [[nodiscard]] bool ShowOpen() const { return controller->currentWindow == "ui_win_showwujiang"; }

    lookforZevUIManager* window = nullptr;
};

TEST_F(LookForRevealTest, AOneItemGeneralUsesTheSingleCellAndATapAfterItBringsThePanelBack)
{
    Draw(1, {Item("wujiang_a", 1, 3)});
    EXPECT_TRUE(ShowOpen());
    EXPECT_EQ(Shown(), "wujiang_a 3 new");
    CloseShow();
    ASSERT_EQ(controller->currentWindow, "ui_win_lookfor");
    EXPECT_TRUE(window->one->gameObject().activeSelf());
    EXPECT_EQ(window->one->ZevRespWuJiang()->name.str(), "wujiang_a");
    EXPECT_EQ(LabelText(window->one->wuJiangName), "Guan");
    EXPECT_EQ(LabelText(window->one->count), "");
    EXPECT_TRUE(ShownTen(*window).empty());
    EXPECT_TRUE(Active(window->continueObj));
    EXPECT_FALSE(Active(window->right));
    EXPECT_FALSE(Active(window->closeBtn));

    // Index 0 is already the last item, so this tap ends the reveal: the reply is dropped and the
    // normal panel returns.
    window->OnbackgroundZevClick(Variant());
    EXPECT_TRUE(Active(window->right));
    EXPECT_TRUE(Active(window->closeBtn));
    EXPECT_FALSE(Active(window->hei));
    EXPECT_FALSE(window->one->gameObject().activeSelf());
    EXPECT_EQ(window->resp, nullptr);
}

TEST_F(LookForRevealTest, SoulsAboveSixShowTheirGeneralAsOwnedAndFewerPopIn)
{
    struct Case
    {
        int32_t count;
        std::string shown;
    };
    // Both sides of the limit: 7 souls open the show window with the "soul_" prefix removed and
    // the general marked as owned, while 6 stay in the cell with their count. The window is
    // reused, so the closing tap of each round must reset the reveal for the next.
    for (const Case& c : {Case{7, "wujiang_b 2 old"}, Case{6, "none"}})
    {
        SCOPED_TRACE(c.count);
        Draw(1, {Item("soul_wujiang_b", c.count, 2)});
        EXPECT_EQ(Shown(), c.shown);
        if (ShowOpen())
            CloseShow();
        else
        {
            EXPECT_TRUE(engine.RunUntil([this] { return Active(window->continueObj); }, testing::DefaultFrameBound));
            EXPECT_TRUE(window->one->gameObject().activeSelf());
            EXPECT_EQ(LabelText(window->one->count), "6");
            EXPECT_TRUE(Active(window->one->soul));
        }
        EXPECT_TRUE(Active(window->continueObj));
        window->OnbackgroundZevClick(Variant());
        EXPECT_TRUE(Active(window->right));
    }
}

TEST_F(LookForRevealTest, ATenDrawRevealsEachItemInTurnKeepingEarlierCellsAndFollowsEachShowOneFrameLater)
{
    // The show window opens at indexes 1, 3, 6 and 8, the two generals and the soul stacks of 7
    // and 30. The six plain items between them advance without any input.
    Draw(10, {Item("item_stone", 3), Item("wujiang_a", 1, 3), Item("item_gem", 1), Item("soul_wujiang_b", 7, 2),
              Item("chip_x", 2), Item("item_stone", 1), Item("wujiang_b", 1, 4), Item("item_stone", 2),
              Item("soul_wujiang_a", 30, 1), Item("item_gem", 5)});
    // Item 0 pops in and the reveal goes on by itself to the general at index 1.
    ASSERT_TRUE(engine.RunUntil([this] { return ShowOpen(); }, testing::DefaultFrameBound));
    EXPECT_EQ(window->index, 1);
    EXPECT_EQ(Shown(), "wujiang_a 3 new");
    CloseShow();
    ASSERT_TRUE(engine.RunUntil([this] { return ShowOpen(); }, testing::DefaultFrameBound));
    EXPECT_EQ(window->index, 3);
    // Item 2 popped in; the soul of seven shows its general.
    EXPECT_EQ(Shown(), "wujiang_b 2 old");
    // Automatic steps never hide cells, so the items before the current one are still on screen.
    EXPECT_EQ(ShownTen(*window), (std::vector<int32_t>{0, 1, 2, 3}));
    CloseShow();
    ASSERT_TRUE(engine.RunUntil([this] { return ShowOpen(); }, testing::DefaultFrameBound));
    EXPECT_EQ(window->index, 6);
    EXPECT_EQ(Shown(), "wujiang_b 4 new");
    CloseShow();
    // Item 7 pops in; thirty souls show their general too.
    ASSERT_TRUE(engine.RunUntil([this] { return ShowOpen(); }, testing::DefaultFrameBound));
    EXPECT_EQ(window->index, 8);
    EXPECT_EQ(Shown(), "wujiang_a 1 old");
    CloseShow();
    ASSERT_TRUE(engine.RunUntil([this] { return Active(window->continueObj); }, testing::DefaultFrameBound));
    EXPECT_EQ(window->index, 9);
    EXPECT_EQ(ShownTen(*window), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // Compares the references themselves: each cell must hold the very item of the reply at its
    // own index.
    for (int32_t i = 0; i < 10; ++i)
        EXPECT_EQ(window->ten[i]->ZevRespWuJiang(), window->resp->wuJiangs[i]);
    EXPECT_EQ(LabelText(window->ten[9]->count), "5");
    // At index 9 nothing is left to reveal, so the tap clears the ten cells and brings the panel
    // back.
    window->OnbackgroundZevClick(Variant());
    EXPECT_TRUE(ShownTen(*window).empty());
    EXPECT_TRUE(Active(window->right));
}

TEST_F(LookForRevealTest, PlainItemsPopInAQuarterSecondApartAndAnEleventhIsNotShown)
{
    std::vector<Ref<ZevLookForRespItem>> items;
    for (int32_t i = 0; i < 11; ++i)
        items.push_back(Item("item_stone", i + 1));
    // The button is clicked directly because Draw would also settle the window, and the growth
    // must be caught in its first frames.
    window->OnlookfortenZevClick(Variant());
    ReplyDraw(items);
    // 0.2 s of growing to two thirds, then 0.05 s of pause, at 30 frames a second.
    StepFrames(4);
    EXPECT_EQ(window->index, 0);
    const Vector3 growing = window->ten[0]->transform().localScale();
    // Four frames are 0.133 s, and 0.133 / 0.3 gives a scale of about 0.44.
    EXPECT_NEAR(growing.x, (4.0f / 30) / 0.3f, 0.01f);
    int32_t frames = 4;
    while (window->index == 0 && frames < 30)
    {
        StepFrames(1);
        ++frames;
    }
    // 0.2 s takes 6 frames and the 0.05 s pause 2 more, so index moves at frame 8; one frame of
    // slack covers rounding in the summed frame times.
    EXPECT_NEAR(frames, 8, 1);
    EXPECT_FLOAT_EQ(window->ten[0]->transform().localScale().x, 1.0f);
    ASSERT_TRUE(engine.RunUntil([this] { return Active(window->continueObj); }, testing::DefaultFrameBound));
    EXPECT_EQ(window->index, 9);
    EXPECT_EQ(LabelText(window->ten[9]->count), "10");
    // One more second passes to prove that the reveal has really stopped at the tenth item and the
    // eleventh does not follow.
    StepFrames(30);
    EXPECT_EQ(window->index, 9);
    EXPECT_FALSE(ShowOpen());
}

TEST_F(LookForRevealTest, CellsPlayTheirEffectForGeneralsRichSoulsAndHighColours)
{
    struct Case
    {
        const char* name;
        int32_t count;
        bool effect;
    };
    // Souls play the effect from 30 on, so 29 and 30 mark the limit. For plain items the count has
    // no say: 99 stones stay quiet, while a single gem plays.
    const std::vector<Case> cases = {
        {"wujiang_b", 1, true},    {"soul_wujiang_a", 29, false}, {"soul_wujiang_a", 30, true},
        {"item_stone", 99, false}, {"item_gem", 1, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.count));
        ZevTitleScript* cell = window->one.Get();
        ASSERT_NE(cell, nullptr);
        cell->gameObject().SetActive(true);
        UI3DFX* fx = cell->fx.Get();
        ASSERT_NE(fx, nullptr);
        // The effect is put into a ready state by hand, and isPlayed is cleared each round because
        // the same cell serves all cases; otherwise a hit from an earlier case would carry over.
        fx->fxName = "fx_cell";
        fx->isInitialized = true;
        fx->bInCache = false;
        fx->isPlayed = false;
        cell->SetZevRespWuJiang(Item(c.name, c.count, 2));
        EXPECT_EQ(fx->isPlayed, c.effect);
    }
}
} // namespace
} // namespace zev
