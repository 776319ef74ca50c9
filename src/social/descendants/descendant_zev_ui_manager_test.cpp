// The descendants window from its shipped templates: the page choice, the stage view of each stage, the counters
// and position purchases, the talk on the virtual clock, and a marriage moving a child between the pages.

#include "api/state_testing.h"
#include "api/zev_http_wrapper.h"
#include "battle/view/hud/zev_say_dialoghud_text.h"
#include "city/city_testing.h"
#include "city/frame/zev_top_window_content.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "gamedata/state/player_state.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "protocol/alert_hooks.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/social_records.h"
#include "protocol/messages/sys_info.h"
#include "social/descendants/descendant_zev_ui_manager.h"
#include "social/descendants/zev_underage_descendant_item.h"
#include "social/descendants/zev_underage_descendant_list.h"
#include "ui/controls/ui_page_table.h"
#include "ui/hud/hud_text_manager.h"
#include "ui/hud/zev_hud_text.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
// Fixture that drives the real window through the controller with a hand-played server. A test
// builds its descendants, Open answers the window's request with them, and the checks then read
// the widgets, toasts, alerts and server requests that result.
class DescendantWindowTest : public CityTest
{
protected:
    void SetUp() override
    {
        CityTest::SetUp();
        manager->LoadAssetMapping(
            "ui_win_Descendant,Sources/Product/UI/Windows/ui_win_Descendant.prefab\r\n"
            "ui_item_underageDescendant,Sources/Product/UI/Windows/ui_item_underageDescendant.prefab\r\n"
            "ui_item_adultDescendant,Sources/Product/UI/Windows/ui_item_adultDescendant.prefab\r\n"
            "ui_win_DescendantBegin,Sources/Product/UI/Windows/ui_win_DescendantBegin.prefab\r\n"
            "ui_win_DescendantTrain,Sources/Product/UI/Windows/ui_win_DescendantTrain.prefab\r\n"
            "ui_win_DescendantMarrage,Sources/Product/UI/Windows/ui_win_DescendantMarrage.prefab\r\n"
            "ui_win_DescendantMarried,Sources/Product/UI/Windows/ui_win_DescendantMarried.prefab\r\n"
            "ui_item_Apprenticewujiang,Sources/Product/UI/Windows/ui_item_Apprenticewujiang.prefab\r\n"
            "ui_item_trainBook,Sources/Product/UI/Windows/ui_item_trainBook.prefab\r\n"
            "ui_item_itemSearch,Sources/Product/UI/Windows/ui_item_itemSearch.prefab\r\n"
            "ui_item_hudtext,Sources/Product/UI/Hud/ui_item_hudtext.prefab\r\n"
            "ui_item_maindialogleft,Sources/Product/UI/MainCity/ui_item_maindialogleft.prefab\r\n"
            "ui_item_maindialogright,Sources/Product/UI/MainCity/ui_item_maindialogright.prefab\r\n"
            "name1,Sources/Product/Text/name1.txt\r\n"
            "name2,Sources/Product/Text/name2.txt\r\n");
        // Returning the name lets a window or row be made, and returning an empty text drops it.
        // The name is recorded before the filter, so requested also holds the names that were
        // dropped. Stage views don't pass this filter, yet the window still shows them.
        UIController::checkWindowHook = [this](const Text& name)
        {
            requested.push_back(name.str());
            // The lists make their rows through the same hook: rows pass, other windows are dropped.
            const std::string& n = name.str();
            return n == "ui_win_Descendant" || n.starts_with("ui_win_home") || n.starts_with("ui_item_") ? name
                                                                                                         : Text("");
        };
        // The columns are parallel: the n-th entries of key, height and dialog form one row. A key
        // starts with the stage and the sex, so a stage 2 child with sex 1 reads "2_1_0" and says
        // "Teach me". Stages 1 and 5 have no row here.
        auto root =
            MakeRoot({{"descendant_stage",
                       {{"key", {"0_1_0", "2_1_0", "3_1_0", "4_1_0", "4_0_0"}},
                        {"height", {"180", "200", "200", "250", "260"}},
                        {"dialog", {"Waa", "Teach me", "Marry me", "Hello", ""}}}},
                      {"descendant_quality", {{"key", {"0", "1", "2", "3"}}, {"colorid", {"1", "2", "3", "4"}}}}});
        UseTableRoot(root);
        hud = &engine.CreateObject("HudText").AddComponent<HUDTextManager>();
        // A fixed seed makes every draw from the global generator repeat from run to run.
        Random::Global().InitState(11);
        // More than any price used below, so gold limits a purchase only in the test that lowers
        // it.
        Player().gold = 1000;
    }

    void TearDown() override
    {
        // The tables were put in after the base set-up, so they go before the base is torn down.
        DropTables();
        CityTest::TearDown();
    }

    // Being married is carried by the partner and not by the stage, so a caller passes both:
    // Child("m1", 4, "", true) gives id "m1", name "n_m1" and a partner "p_m1" at stage 4. An
    // empty master means that no teacher has been chosen.
    static Ref<Descendant> Child(const char* id, int32_t stage, const char* master = "", bool married = false)
    {
        auto d = MakeRef<Descendant>();
        d->id = Text(id);
        d->sex = 1;
        d->name = Text(std::string("n_") + id);
        d->master = Text(master);
        d->stageInfo = MakeRef<StageInfo>();
        d->stageInfo->stage = stage;
        d->stageInfo->maxValue = 10;
        d->aptitude = MakeRef<Aptitude>();
        if (married)
        {
            d->partner = MakeRef<Partner>();
            d->partner->id = Text(std::string("p_") + id);
            d->partner->name = Text("spouse");
            d->partner->stageInfo = MakeRef<StageInfo>();
            d->partner->stageInfo->stage = 4;
        }
        return d;
    }

    // Opens the window and plays the server's part. The reply can only be given once the request
    // is pending, so the frames run until it shows up. The result may be null, which is why
    // callers assert it before use. A null id leaves the parameters empty.
    DescendantZevUIManager* Open(const std::vector<Ref<Descendant>>& children, const char* id = nullptr)
    {
        UIManager::Pars pars = UIManager::Pars::New();
        if (id)
            pars.Add(Variant(std::string(id)));
        controller->ShowWindow(Current(), Text("ui_win_Descendant"), pars, false, nullptr);
        // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void.
        EXPECT_TRUE(engine.RunUntil([this] { return server->Open("initChildInfo") != nullptr; }, DefaultFrameBound));
        auto reply = MakeRef<InitDescendant>();
        for (const Ref<Descendant>& d : children)
            reply->descendants.Add(d);
        // This is the "3" in the counter texts, such as "0/3" for no unmarried descendants.
        reply->maxChildPosCount = 3;
        server->Reply<InitDescendant>("initChildInfo", reply);
        Settle();
        StepFrames(10); // the stage view's template is cached, then made
        return Window<DescendantZevUIManager>("ui_win_Descendant");
    }

    /// The close button hands its own object: a close without a sender in the window is refused.
    void Close(DescendantZevUIManager& w)
    {
        w.OnCloseBtnZevClick(Variant(Handle<GameObject>(w.gameObject())));
        Settle();
        // Being back at the home window lets a loop open the descendants window afresh for its
        // next case.
        EXPECT_EQ(controller->currentWindow, Text("ui_win_home"));
    }

    static std::string Label(const Handle<ui::Label>& l) { return l ? l->text() : "<none>"; }

    // Lists the lines at an anchor, first the bubbles on display and then those still queued,
    // whose line is their second parameter. An anchor without a holder gives an empty list, and a
    // displayed entry that isn't a talk bubble with a label gives "?".
    std::vector<std::string> Bubbles(DescendantZevUIManager& w, const Handle<GameObject>& anchor)
    {
        std::vector<std::string> said;
        if (ZevHUDText* holder = hud->HolderOf(anchor.Get()))
        {
            for (const auto& entry : holder->mList)
            {
                auto* bubble = dynamic_cast<ZevSayDialoghudText*>(entry.script.Get());
                said.push_back(bubble && bubble->text ? bubble->text->text() : "?");
            }
            for (const auto& entry : holder->waitQueue)
                said.push_back(entry.pars[1].AsString());
        }
        (void)w;
        return said;
    }

    HUDTextManager* hud = nullptr;
};

TEST_F(DescendantWindowTest, WithoutDescendantsTheFirstPageShowsAndBothTabsRefuse)
{
    DescendantZevUIManager* w = Open({});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->initDescendant, facade->PlayerFields().initDescendant); // the cached state itself
    EXPECT_EQ(w->pageIndex, 1);
    EXPECT_FALSE(w->currentDescendant);
    EXPECT_EQ(Label(w->descendantCount), "0/3");
    EXPECT_EQ(Label(w->descendantAudltCount), "0");
    // With nobody selected there is no stage to pick a view for, so the name keeps its initial
    // empty value.
    EXPECT_TRUE(w->currentWindow.IsNullOrEmpty());
    // Each tab refuses for its own empty list, so the two toasts come in the order of the clicks.
    w->OnPageClickBack(1);
    w->OnPageClickBack(2);
    EXPECT_EQ(toasts, (std::vector<std::string>{"Descendant_underageNone", "Descendant_adultNone"}));
}

TEST_F(DescendantWindowTest, TheOpeningIdDecidesOnlyThePage)
{
    struct Case
    {
        const char* what;
        std::vector<Ref<Descendant>> children;
        const char* id;
        int32_t page;
        const char* selected;
    };
    // The second case opens with "m2" but selects "m1": the id leads to the married page, where
    // the first entry is taken. In the third, "m1" leads the list, yet an unmarried child is
    // enough for page 1. An unknown id acts as if none were given.
    const Case cases[] = {
        {"only married", {Child("m1", 4, "", true), Child("m2", 4, "", true)}, nullptr, 2, "m1"},
        {"a married id", {Child("u1", 0), Child("m1", 4, "", true), Child("m2", 4, "", true)}, "m2", 2, "m1"},
        {"no id", {Child("m1", 4, "", true), Child("u1", 2, "guanyu"), Child("u2", 0)}, nullptr, 1, "u1"},
        {"an unknown id", {Child("u1", 2, "guanyu")}, "nobody", 1, "u1"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        DescendantZevUIManager* w = Open(c.children, c.id);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->pageIndex, c.page);
        // Stops here on a null selection, since the next line reads through it.
        ASSERT_TRUE(w->currentDescendant);
        EXPECT_EQ(w->currentDescendant->id, Text(c.selected));
        Close(*w);
    }
}

TEST_F(DescendantWindowTest, EachStageShowsItsViewAndTheNormalViewCaption)
{
    struct Case
    {
        Ref<Descendant> child;
        const char* view;
        const char* caption; // null: the normal view stays hidden
    };
    // Stage 1 appears twice on purpose: without a master it shows the Begin view, with one the
    // Train view. Stages 0 and 4 show no caption because the normal view is hidden for them.
    const Case cases[] = {
        {Child("a", 0), "ui_win_DescendantBegin", nullptr},
        {Child("b", 1), "ui_win_DescendantBegin", nullptr},
        {Child("c", 1, "guanyu"), "ui_win_DescendantTrain", "Descendant_WujiangTrianBtn"},
        {Child("d", 2, "guanyu"), "ui_win_DescendantTrain", "Descendant_WujiangTrianBtn"},
        {Child("e", 3, "guanyu"), "ui_win_DescendantMarrage", "Descendant_WujiangMarrageBtn"},
        {Child("f", 4, "guanyu", true), "ui_win_DescendantMarried", nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.view + std::string(" ") + c.child->id.str());
        DescendantZevUIManager* w = Open({c.child});
        ASSERT_TRUE(w);
        EXPECT_EQ(w->currentWindow, Text(c.view));
        // The key is checked first because operator[] on a map would insert an empty handle for a
        // missing one.
        ASSERT_TRUE(w->windowsItem.count(c.view));
        EXPECT_TRUE(w->windowsItem[c.view]->activeSelf());
        EXPECT_EQ(w->normalView->activeSelf(), c.caption != nullptr);
        // A hidden normal view makes its caption meaningless, so the label is read only when one
        // is expected.
        if (c.caption)
        {
            EXPECT_EQ(Label(w->btnLabel), c.caption);
        }
        Close(*w);
    }
}

TEST_F(DescendantWindowTest, ViewsAreMadeOnceAndAStageOutsideTheTableShowsNone)
{
    const Ref<Descendant> a = Child("a", 2, "guanyu");
    const Ref<Descendant> b = Child("b", 2, "guanyu");
    const Ref<Descendant> odd = Child("c", 5);
    DescendantZevUIManager* w = Open({a, b, odd});
    ASSERT_TRUE(w);
    // Kept to compare identity: "b" is at the same stage as "a", so selecting it must show this
    // very object and not a second copy.
    const Handle<GameObject> view = w->windowsItem["ui_win_DescendantTrain"];
    w->OnDescendantClick(b);
    StepFrames(2);
    EXPECT_EQ(w->windowsItem["ui_win_DescendantTrain"], view);
    EXPECT_EQ(w->windowsItem.size(), 1u);
    // Stage 5 maps to no view. The selection leaves the last view's name in place and adds nothing
    // to the map.
    w->OnDescendantClick(odd);
    StepFrames(2);
    EXPECT_EQ(w->currentWindow, Text("ui_win_DescendantTrain")); // nothing new chosen
    EXPECT_EQ(w->windowsItem.size(), 1u);
}

// A step applies when its type is 0 and its count equals the positions already bought. The checks
// run in order: all steps used up, VIP level, player level, and then the price dialog.
TEST_F(DescendantWindowTest, PositionPurchasesFollowThePurchaseSteps)
{
    const auto step = [](int32_t type, int32_t count, int32_t gold, int32_t vip, int32_t level)
    {
        auto s = MakeRef<BuyCountLimit>();
        s->type = type;
        s->buyCount = count;
        s->needGold = gold;
        s->needVipLevel = vip;
        s->needLevel = level;
        return s;
    };
    struct Case
    {
        const char* what;
        std::vector<Ref<BuyCountLimit>> steps;
        int32_t bought, vip, level;
        const char* toast; // null: none
        int32_t offered;   // the dialog's price; -1: no dialog
    };
    // With 2 bought, the first case has only a type 0 step for 1, and the type 1 step for 9
    // doesn't count, so the "none left" toast wins over the VIP one. In the third, a step for 3
    // exists but none for 2, so nothing happens. The last takes the step for 2 and offers 70, not
    // the 5 of the step for 1.
    const Case cases[] = {
        {"all used even with a low VIP",
         {step(0, 1, 10, 5, 0), step(1, 9, 10, 0, 0)},
         2,
         0,
         30,
         "Descendant_NoPosToBuy",
         -1},
        {"VIP too low", {step(0, 2, 10, 5, 0)}, 2, 1, 30, "Descendant_PosToBuyNeedVip", -1},
        {"no step of exactly n", {step(0, 3, 10, 0, 0)}, 2, 1, 30, nullptr, -1},
        {"level too low", {step(0, 2, 10, 0, 40)}, 2, 1, 30, "Descendant_levelNotEnough", -1},
        {"priced", {step(0, 1, 5, 0, 0), step(0, 2, 70, 0, 20)}, 2, 1, 30, nullptr, 70},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        testing::TakeRulesReply(*facade,
                                [&](ZevSysInfo& rules)
                                {
                                    // A new list for each case, or the steps of earlier cases
                                    // would still be in force.
                                    rules.buyCountLimit = List<Ref<BuyCountLimit>>::New();
                                    for (const auto& s : c.steps)
                                        rules.buyCountLimit.Add(s);
                                });
        testing::FoldPlayerReply(*facade, [&](ZevPlayerInfo& player) { player.VipLevel = c.vip; });
        SetPlayer(c.level, 1);
        DescendantZevUIManager* w = Open({Child("a", 0)});
        ASSERT_TRUE(w);
        // The window holds the cached state itself, so this write is what the button's handler
        // reads.
        w->initDescendant->buyChildPosCount = c.bought;
        // Cleared after opening, so that the count below covers the click alone.
        toasts.clear();
        int32_t offered = -1;
        // Only the price is kept. The confirm callback is dropped, so no purchase request may be
        // sent even when the dialog opens.
        AlertHooks::showBuyCountAlertView = [&](const Text&, const Text&, int32_t cost, const Text&,
                                                std::function<void()>, const Text&, std::function<void()>, bool,
                                                const Text&, const Text&) { offered = cost; };
        w->OnBuyPosCountBtnZevClick({});
        if (c.toast)
        {
            // Exactly one toast must exist before it is indexed. Only its start is compared, so
            // text after the key doesn't matter.
            ASSERT_EQ(toasts.size(), 1u);
            EXPECT_TRUE(toasts[0].starts_with(c.toast)) << toasts[0];
        }
        else
            EXPECT_TRUE(toasts.empty());
        EXPECT_EQ(offered, c.offered);
        EXPECT_EQ(server->Count("BuyChildPosCount"), 0);
        Close(*w);
    }
}

TEST_F(DescendantWindowTest, ExactGoldBuysAPositionAndOneLessOpensTheGoldDialog)
{
    auto s = MakeRef<BuyCountLimit>();
    s->type = 0;
    // The step for a first purchase, as the opening reply sets no bought count.
    s->buyCount = 0;
    s->needGold = 50;
    testing::TakeRulesReply(*facade, [&](ZevSysInfo& rules) { rules.buyCountLimit.Add(s); });
    DescendantZevUIManager* w = Open({Child("a", 0)});
    ASSERT_TRUE(w);
    std::function<void()> pay;
    // Keeps the confirm callback so the test can press it twice with different gold.
    AlertHooks::showBuyCountAlertView = [&](const Text&, const Text&, int32_t, const Text&, std::function<void()>,
                                            const Text&, std::function<void()> onSure, bool, const Text&, const Text&)
    { pay = std::move(onSure); };
    engine.CreateObject("topwindow").AddComponent<ZevTopWindowContent>(); // the bar that checks the gold
    w->OnBuyPosCountBtnZevClick({});
    ASSERT_TRUE(pay);
    // One below the price of 50: confirming sends no request and raises the gold alert instead.
    // With exactly 50 the same callback sends one request, so the price itself is enough.
    Player().gold = 49;
    pay();
    EXPECT_EQ(server->Count("BuyChildPosCount"), 0);
    ASSERT_FALSE(alerts.empty());
    EXPECT_EQ(alerts.back(), "BuyTitle/buy_gold");
    Player().gold = 50;
    pay();
    ASSERT_EQ(server->Count("BuyChildPosCount"), 1);
    auto reply = MakeRef<BuyChildPosCountResp>();
    // The reply's new maximum reaches the counter: one unmarried child of 4 positions reads "1/4".
    reply->maxChildPosCount = 4;
    reply->buyChildPosCount = 1;
    reply->playerInfo = MakeRef<ZevPlayerInfo>();
    server->Reply<BuyChildPosCountResp>("BuyChildPosCount", reply);
    Settle();
    EXPECT_EQ(Label(w->descendantCount), "1/4");
}

TEST_F(DescendantWindowTest, TheChildTalksAfterASecondThenAfterMoreThanFiveAndNotWhileTheContentIsOpen)
{
    DescendantZevUIManager* w = Open({Child("a", 2, "guanyu")});
    ASSERT_TRUE(w);
    w->isShowSaying = false; // as when the window shows again: the talk starts afresh
    w->ShowDialog();
    const auto said = [&] { return Bubbles(*w, w->childHudText).size(); };
    // Advances the virtual clock in steps of a tenth of a second, so run(7) is 0.7 s. The times
    // noted below are totals since the talk started.
    const auto run = [&](int tenths)
    {
        for (int i = 0; i < tenths; ++i)
            engine.Step(0.1f);
    };
    // 0.5 s, still short of the first second.
    run(5);
    EXPECT_EQ(said(), 0u);
    run(7); // 1.2 s
    EXPECT_EQ(Bubbles(*w, w->childHudText), std::vector<std::string>{"Teach me"});
    // Emptied so that the next count shows only new talk.
    hud->ZevClearText();
    run(35); // 4.7 s: the last talk's clock started with the routine
    EXPECT_EQ(said(), 0u);
    // Past five seconds from the start, so one more line is due. A third would need more than
    // another five, so the count is exactly one.
    run(20); // 6.7 s
    EXPECT_EQ(said(), 1u);
    hud->ZevClearText();
    w->GetClearHudText(); // the stage content opens
    // 8 s is longer than the gap between two lines, so silence here means the open content holds
    // the talk back and not that none was due.
    run(80);
    EXPECT_EQ(said(), 0u);
}

// The test changes the very object that the window holds and then asks for an update, as after a
// wedding. Page 1 loses its last child, so the window turns to page 2 by itself.
TEST_F(DescendantWindowTest, AMarriageOnTheFirstPageMovesTheChildToTheSecond)
{
    const Ref<Descendant> a = Child("a", 3, "guanyu");
    const Ref<Descendant> m = Child("m", 4, "guanyu", true);
    DescendantZevUIManager* w = Open({a, m});
    ASSERT_TRUE(w);
    // The move proves something only if the window started on the first page.
    ASSERT_EQ(w->pageIndex, 1);
    a->partner = MakeRef<Partner>();
    a->partner->id = Text("p9");
    a->stageInfo->stage = 4;
    w->WindowOnUpdate(true);
    StepFrames(3);
    EXPECT_EQ(w->pageIndex, 2);
    EXPECT_EQ(w->currentDescendant, a); // the first married one in list order
    // The married child no longer takes a position: the first counter falls from one to "0/3" and
    // the second rises to 2.
    EXPECT_EQ(Label(w->descendantCount), "0/3");
    EXPECT_EQ(Label(w->descendantAudltCount), "2");
    EXPECT_EQ(w->currentWindow, Text("ui_win_DescendantMarried"));
}

TEST_F(DescendantWindowTest, AnUnderageRowCountsDownTheWholeHours)
{
    const Ref<Descendant> a = Child("a", 0);
    // The time left is in milliseconds. 25 hours must read "25:00:00", so the hours run on past 24
    // and don't turn into a day.
    a->stageInfo->leaveTime = 25LL * 3600 * 1000;
    a->stageInfo->totalTime = 30LL * 3600 * 1000;
    const Ref<Descendant> unnamed = Child("b", 0);
    // A child without a name shows an unknown quality and an empty timer, although it has 5 s
    // left.
    unnamed->name = Text("");
    unnamed->stageInfo->leaveTime = 5000;
    DescendantZevUIManager* w = Open({a, unnamed});
    ASSERT_TRUE(w);
    std::vector<ZevUnderageDescendantItem*> rows;
    for (const auto& row : w->underageDescendantList->items)
        rows.push_back(row->GetComponent<ZevUnderageDescendantItem>());
    // Both rows must exist before they are indexed. They follow the order of the reply, so row 0
    // is "a" and row 1 the unnamed child.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Label(rows[0]->timer), "25:00:00");
    EXPECT_EQ(Label(rows[1]->timer), "");
    EXPECT_EQ(Label(rows[1]->quality), "Descendant_Unknown");
}
} // namespace
} // namespace zev::testing
