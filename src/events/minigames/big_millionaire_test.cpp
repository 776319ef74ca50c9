#include "api/state_testing.h"
#include "engine/transform.h"
#include "events/events_testing.h"
#include "events/minigames/big_millionaire_zev_ui_manager.h"
#include "events/minigames/throw_result_prop.h"
#include "events/minigames/zev_big_millionaire_item_prop.h"
#include "gamedata/tables/localization.h"
#include "generals/recruit/zev_box_reward_prop.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/popups/zev_received_item_view.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
using Dice = bigMillionaireZevUIManager;

class BigMillionaireTest : public EventsTest
{
protected:
    void SetUp() override
    {
        EventsTest::SetUp();
        UseTexts("unladder = none\nbigmillionaire_NoThrowCount = No throws\n"
                 "bigmillionaire_levelNotEnounghTips = Level {0}\n"
                 "bigmillionaire_finishOneLapTip = Lap\n"
                 "bigmillionaire_getSixRewardTips = Six\n"
                 "bigmillionaire_TenThrowCount = Roll\n");
        manager->LoadAssetMapping(ShippedMapping());
        CityHooks::showReceivedItems = ShowReceivedItemPopup; // the real popups, as the program binds them
        testing::FoldPlayerReply(*facade, [&](ZevPlayerInfo& player) { player.Level = 20; });

        std::ifstream file("res/packs/ui_windows/ui_win_bigMillionaire.json");
        std::stringstream json;
        json << file.rdbuf();
        auto tpl = Template::FromJson(json.str(), "ui_win_bigMillionaire");
        ASSERT_TRUE(tpl);
        GameObject& object = engine.world().Instantiate(**tpl);
        window = &object.AddComponent<Dice>();
        window->ZevInitOther();
        window->ZevDoInitShow(UIManager::Pars::New(), nullptr);
        ASSERT_TRUE(engine.RunUntil([this] { return server->Open("InitDice") != nullptr; }, DefaultFrameBound));
        server->Reply("InitDice", Board(0, 0));
    }
    void TearDown() override
    {
        Localization::SetLanguageSource({});
        EventsTest::TearDown();
    }

    /// A board at `pos` after `laps` with 15 items (ids 1 to 15), 250 gold spent at 100 a throw, one used.
    static Ref<ZevDiceResp> Board(int32_t pos, int32_t laps, size_t itemCount = 15)
    {
        auto board = MakeRef<ZevDiceResp>();
        board->pos = pos;
        board->laps = laps;
        board->useGold = 250;
        board->diceNeedGold = 100;
        board->diceCount = 1;
        board->unlockLevel = 10;
        board->sixRewardMaxCount = 2;
        board->lapRewardItem = MakeRef<ZevBoxRewardItem>();
        for (size_t i = 0; i < itemCount; ++i)
        {
            auto item = MakeRef<ZevZevDiceItem>();
            item->id = static_cast<int32_t>(i) + 1;
            item->itemName = Text("item_" + std::to_string(i + 1));
            item->count = 1;
            board->items.Add(item);
        }
        return board;
    }
    Ref<ZevStartDiceResp> Throw(Ref<ZevDiceResp> after, int32_t steps) const
    {
        auto reply = MakeRef<ZevStartDiceResp>();
        reply->success = true;
        reply->resp = std::move(after);
        reply->steps = steps;
        reply->playerInfo = MakeRef<ZevPlayerInfo>();
        reply->playerInfo->CopyFrom(facade->State().playerInfo);
        auto landed = MakeRef<ZevZevDiceItem>();
        landed->itemName = Text("silver");
        landed->count = 100;
        reply->resultItems.Add(landed);
        return reply;
    }
    Vector3 PieceAt() const { return window->playerPic->gameObject().transform().position(); }
    Vector3 CellAt(int32_t cell) const
    {
        return window->items[static_cast<size_t>(cell)]->gameObject().transform().position();
    }
    std::string CellItem(int32_t cell) const
    {
        const auto& item = window->items[static_cast<size_t>(cell)]->item;
        return item ? item->itemName.str() : "";
    }
    bool Blocked() const { return window->stretch->activeSelf(); }
    /// The received-items popup kept in `slot`, once it shows.
    ZevReceivedItemView* Popup(const Handle<GameObject>& slot)
    {
        (void)engine.RunUntil([&] { return slot && slot->activeInHierarchy(); }, DefaultFrameBound);
        return slot ? slot->GetComponent<ZevReceivedItemView>() : nullptr;
    }
    /// Frames until the piece stands on the cell (a bound past any walk when it never does).
    int32_t FramesUntilAt(int32_t cell)
    {
        int32_t frames = 0;
        while (frames < 200 && (PieceAt().x != CellAt(cell).x || PieceAt().y != CellAt(cell).y))
        {
            StepFrames(1);
            ++frames;
        }
        return frames;
    }
    static void ExpectAt(Vector3 got, Vector3 want)
    {
        EXPECT_FLOAT_EQ(got.x, want.x);
        EXPECT_FLOAT_EQ(got.y, want.y);
    }

    Dice* window = nullptr;
};

TEST(BigMillionaireRulesTest, ThrowsCellsAndDieEffectsFollowTheBoard)
{
    struct Throws
    {
        int32_t useGold, diceNeedGold, diceCount, want;
    };
    constexpr Throws throws[] = {{250, 100, 1, 1}, {1000, 100, 0, 10}, {900, 100, 0, 9}, {500, 0, 0, 0}};
    for (const Throws& t : throws)
    {
        SCOPED_TRACE(t.useGold);
        ZevDiceResp board;
        board.useGold = t.useGold;
        board.diceNeedGold = t.diceNeedGold;
        board.diceCount = t.diceCount;
        EXPECT_EQ(Dice::ThrowsLeft(board), t.want);
    }
    constexpr std::pair<int32_t, int32_t> items[] = {{1, 0}, {14, 13}, {15, 14}, {30, 14}, {16, 0}};
    for (const auto& [id, cell] : items)
        EXPECT_EQ(Dice::CellOfItem(id), cell) << id;
    constexpr std::pair<int32_t, int32_t> positions[] = {{0, 14}, {1, 0}, {7, 6}, {14, 13}};
    for (const auto& [pos, cell] : positions)
        EXPECT_EQ(Dice::CellOfPos(pos), cell) << pos;
    EXPECT_EQ(Dice::DieFx(6), "fx_shaizi6");
    EXPECT_EQ(Dice::DieFx(0), "");
    EXPECT_EQ(Dice::DieFx(7), "");
}

TEST(BigMillionaireRulesTest, TheTenThrowPopupAddsSixRewardsToEveryEntryOfTheirName)
{
    auto dice = List<Ref<ZevZevDiceItem>>::New();
    for (const char* name : {"silver", "gold", "silver"})
    {
        auto item = MakeRef<ZevZevDiceItem>();
        item->itemName = Text(name);
        item->count = 10;
        dice.Add(item);
    }
    auto six = List<Ref<ZevRewardItem>>::New();
    for (const auto& [name, count] : {std::pair{"silver", 5}, std::pair{"item_tili_1", 2}})
    {
        auto item = MakeRef<ZevRewardItem>();
        item->itemName = Text(name);
        item->count = count;
        six.Add(item);
    }
    const auto merged = Dice::getTenRewardItems(dice, six);
    std::vector<std::pair<std::string, int32_t>> got;
    for (const auto& item : merged)
        got.emplace_back(item->itemName.str(), item->count);
    EXPECT_EQ(got, (std::vector<std::pair<std::string, int32_t>>{
                       {"silver", 15}, {"gold", 10}, {"silver", 15}, {"item_tili_1", 2}}));
    EXPECT_EQ(Dice::getTenRewardItems(dice, List<Ref<ZevRewardItem>>::New()).Count(), 3u);
}

TEST_F(BigMillionaireTest, TheBoardShowsItsItemsPieceAndButtons)
{
    EXPECT_EQ(CellItem(0), "item_1");
    EXPECT_EQ(CellItem(14), "item_15") << "id 15 lies on the last cell";
    EXPECT_EQ(window->myRank->text(), "none");
    EXPECT_EQ(window->curCanThrowTimes->text(), "1");
    EXPECT_FALSE(Blocked());

    struct Case
    {
        int32_t useGold;
        const char* one;
        const char* ten;
    };
    constexpr Case cases[] = {{1100, "ui_com_anniu1", "ui_com_anniu1"}, {1000, "ui_com_anniu1", "ui_com_anniu2"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.useGold);
        window->curResp->useGold = c.useGold;
        window->ZevLoadValue();
        EXPECT_EQ(window->throwBtnGo->GetComponent<ui::Sprite>()->spriteName, c.one);
        EXPECT_EQ(window->throwTenBtnGo->GetComponent<ui::Sprite>()->spriteName, c.ten);
    }
    window->curResp = Board(7, 1);
    window->ZevLoadValue();
    ExpectAt(PieceAt(), CellAt(6));
    EXPECT_EQ(window->curMySteps->text(), "22");

    window->curResp->diceNeedGold = 0;
    window->ZevLoadValue();
    window->OnthrowBtnZevClick(Variant());
    EXPECT_EQ(toasts.back(), "No throws");
    window->curResp = Board(0, 0);
    testing::FoldPlayerReply(*facade, [&](ZevPlayerInfo& player) { player.Level = 5; });
    window->OnthrowBtnZevClick(Variant());
    EXPECT_EQ(toasts.back(), "Level 10");
    EXPECT_FALSE(server->Open("StartDice"));
}

TEST_F(BigMillionaireTest, ASingleThrowWalksCellByCellFromAFreshBoard)
{
    window->OnthrowBtnZevClick(Variant());
    ASSERT_TRUE(server->Open("StartDice"));
    // A board of two items is shorter than the walk: the cells left behind show empty.
    server->Reply("StartDice", Throw(Board(3, 0, 2), 3));
    EXPECT_TRUE(Blocked());
    EXPECT_EQ(window->shaizi->fxName, "fx_shaizi3");
    const Vector3 start = PieceAt();
    StepFrames(59); // the die rolls for two seconds
    ExpectAt(PieceAt(), start);

    const int32_t first = FramesUntilAt(0); // from cell 14 to cell 0
    EXPECT_NEAR(first, 16, 1) << "half a second of walk after the die";
    EXPECT_EQ(CellItem(0), "item_1") << "the first step rebinds nothing";
    StepFrames(7);
    const Vector3 midway = PieceAt();
    EXPECT_GT(midway.x, CellAt(0).x);
    EXPECT_LT(midway.x, CellAt(1).x);
    EXPECT_NEAR(FramesUntilAt(1), 8, 1);
    EXPECT_EQ(CellItem(0), "") << "L[N - 1 - s + 1] is outside a board of two";
    EXPECT_NEAR(FramesUntilAt(2), 15, 1);
    EXPECT_EQ(CellItem(1), "item_2") << "the whole board is rebound once the walk ends";
    EXPECT_EQ(window->curResp->pos, 3) << "the new board is taken at the end";
    EXPECT_TRUE(Blocked());
    ZevReceivedItemView* popup = Popup(window->viewObj);
    ASSERT_TRUE(popup);
    ASSERT_TRUE(popup->Delegate_CloseClickMethed);
    popup->Delegate_CloseClickMethed();
    EXPECT_FALSE(Blocked()) << "closing the popup reloads the board";
}

TEST_F(BigMillionaireTest, PassingTheLastCellToastsTheLapAndRebindsTheChest)
{
    window->curResp = Board(13, 0);
    window->ZevLoadValue();
    auto after = Board(1, 1);
    after->lapRewardItem->status = 1;
    after->lapRewardItem->needCount = 1;
    window->OnthrowBtnZevClick(Variant());
    server->Reply("StartDice", Throw(after, 3));
    StepFrames(60 + 3 * 16 + 2);
    EXPECT_EQ(std::count(toasts.begin(), toasts.end(), "Lap"), 1);
    EXPECT_EQ(window->boxReward->myVal, after->lapRewardItem) << "rebound during the walk, before the board is taken";
    EXPECT_EQ(window->curResp, after);
}

TEST_F(BigMillionaireTest, ASixPaysItsRewardOnlyWithinTheMaximum)
{
    struct Case
    {
        int32_t sixCount;
        bool paid;
    };
    constexpr Case cases[] = {{2, true}, {3, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.sixCount);
        toasts.clear();
        window->curResp = Board(0, 0);
        window->ZevLoadValue();
        auto after = Board(6, 0);
        after->sixCount = c.sixCount;
        auto reply = Throw(after, 6);
        reply->sixRewardItems = List<Ref<ZevRewardItem>>::New();
        reply->sixRewardItems.Add(Reward("gold", 50));
        window->OnthrowBtnZevClick(Variant());
        server->Reply("StartDice", reply);
        StepFrames(62);
        EXPECT_EQ(!toasts.empty() && toasts.front() == "Six", c.paid);
        const Vector3 before = PieceAt();
        StepFrames(40);
        if (c.paid)
        {
            ExpectAt(PieceAt(), before);
            ZevReceivedItemView* popup = Popup(window->sixRewardViewObj);
            ASSERT_TRUE(popup);
            popup->Delegate_CloseClickMethed();
            StepFrames(6 * 16 + 40);
        }
        else
            StepFrames(6 * 16);
        ExpectAt(PieceAt(), CellAt(5));
        if (ZevReceivedItemView* popup = Popup(window->viewObj))
            popup->Delegate_CloseClickMethed();
    }
}

TEST_F(BigMillionaireTest, TenThrowsFloatTheirRollsAFewTenthsApart)
{
    window->curResp->useGold = 1100;
    window->ZevLoadValue();
    window->OnthrowTenBtnZevClick(Variant());
    ASSERT_TRUE(server->Open("StartTenDices"));
    auto reply = Throw(Board(7, 2), 0);
    reply->stepsList = List<int32_t>::New();
    for (int32_t roll : {1, 2, 3, 4, 5, 6, 1, 2, 3, 4})
        reply->stepsList.Add(roll);
    server->Reply("StartTenDices", reply);
    ExpectAt(PieceAt(), CellAt(6)); // the ten-throw board stands at once
    EXPECT_TRUE(Blocked());
    EXPECT_EQ(window->throwList[0]->despLab->text(), "Roll1");
    EXPECT_FALSE(window->throwList[1]->gameObject().activeSelf());
    StepFrames(9); // 0.3 s
    EXPECT_EQ(window->throwList[1]->despLab->text(), "Roll2");
    StepFrames(9 * 4);
    EXPECT_EQ(window->throwList[0]->despLab->text(), "Roll5") << "the fifth roll takes label 0 again";
    ZevReceivedItemView* popup = Popup(window->viewObj);
    ASSERT_TRUE(popup);
    popup->Delegate_CloseClickMethed();
    EXPECT_FALSE(Blocked());
}
} // namespace
} // namespace zev::testing
