// The sworn window from its shipped template: the two modes, the drinks offered and paid, the relation bar
// and its celebration, the fight change, biographies, prestige, the sleep that brings a descendant, and a
// refused opening.

#include "city/city_testing.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "gamedata/state/zev_wu_jiang_cache.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "protocol/alert_hooks.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/social_records.h"
#include "social/sworn/sworn_zev_ui_manager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
// Fixture for the sworn window. A test caches a general with General, opens the window on it with
// Open, which also answers the opening request, and then drives the window by calling its click
// handlers directly. Server answers are built by hand from copies of the cached general, so a test
// decides which values change.
class SwornWindowTest : public CityTest
{
protected:
    // The base set-up runs first because the lines after it already use the asset manager and the
    // player. Tables and texts must be in place before a test opens the window, since its labels
    // and toasts are built from them.
    void SetUp() override
    {
        CityTest::SetUp();
        manager->LoadAssetMapping(
            "ui_win_Sworn,Sources/Product/UI/Windows/ui_win_Sworn.prefab\r\n"
            "ui_background_jg,Sources/Product/UI/Windows/ui_background_jg.png\r\n"
            "ui_background_ws,Sources/Product/UI/Windows/ui_background_ws.png\r\n"
            "ui_item_Biography,Sources/Product/UI/Windows/ui_item_Biography.prefab\r\n"
            "ui_item_AddProperty,Sources/Product/UI/Windows/ui_item_AddProperty.prefab\r\n"
            "ui_item_wujiangdetailwujiang,Sources/Product/UI/WuJiangDetail/ui_item_wujiangdetailwujiang.prefab\r\n"
            "ui_item_maindialogleft,Sources/Product/UI/MainCity/ui_item_maindialogleft.prefab\r\n");
        // Records each requested window name and lets through the sworn window and names beginning
        // with ui_win_home. Other names come back as empty text.
        UIController::checkWindowHook = [this](const Text& name)
        {
            requested.push_back(name.str());
            return name.str() == "ui_win_Sworn" || name.str().starts_with("ui_win_home") ? name : Text("");
        };
        // Tables are given by column, so entries at the same position form one row. The first
        // SwornTalk row is guanyu at level 0 with type 1, a drink line ("A toast!"), and the
        // second is type 0, a talk line ("Well met."). There is no talk row for diaochan.
        auto root = MakeRoot({
            {"actor", {{"actorName", {"guanyu", "diaochan"}}, {"title", {"Guan Yu", "Diao Chan"}}}},
            {"SwornTalk",
             {{"id", {"1", "2"}},
              {"levelId", {"0", "0"}},
              {"wujId", {"guanyu", "guanyu"}},
              {"type", {"1", "0"}},
              {"content", {"A toast!", "Well met."}}}},
        });
        UseTableRoot(root);
        // The source ignores the language name and hands back the same key and value lines each
        // time. It has to be set before LoadLanguage below. The expected texts in the tests are
        // these patterns with {0} and {1} filled in.
        Localization::SetLanguageSource(
            [](std::string_view) -> std::optional<std::vector<uint8_t>>
            {
                const std::string_view text = "Sworn_Count = {0}/{1}\nTenthSureLab_Count = Drink {0}\n"
                                              "DrinkPrice_Total = {0} gold\nSworn_AddFavor = {0} +{1}\n"
                                              "Sleep_Success = {0} is happy, +{1}\nDescendantBirth_1 = A daughter!\n";
                return std::vector<uint8_t>(text.begin(), text.end());
            });
        Localization::instance()->LoadLanguage(Text("en"));
        // A fixed seed makes random choices repeat from run to run.
        Random::Global().InitState(7);
        // Enough for ten drinks at the price of 20 that Reply sets. The payment test lowers it to
        // reach the refusal.
        Player().gold = 1000;
    }

    void TearDown() override
    {
        // The empty function drops the source installed in SetUp, so later tests don't inherit it.
        // This and the tables go before the base tears down.
        Localization::SetLanguageSource({});
        DropTables();
        CityTest::TearDown();
    }

    // A general as the facade caches it: its summary and its detail.
    Ref<ZevWuJiang> General(const char* name, int32_t sex, int32_t level, int32_t used = 0, int32_t max = 20)
    {
        // The summary is cached before the detail, under the same name.
        auto base = MakeRef<WuJiangBase>();
        base->name = Text(name);
        base->isWuJiang = true;
        base->star = 2;
        facade->State().wuJCache->ZevUpdateWuJiangInfo(base);
        auto g = MakeRef<ZevWuJiang>();
        g->name = Text(name);
        g->favorInfo->sex = sex;
        g->favorInfo->isSworn = true;
        // A reference, so the assignments below write into the detail itself before it is cached.
        AfterSwornInfo& s = *g->favorInfo->swornInfo;
        s.curSwornLevel = level;
        s.maxSwornLevel = 50;
        // With 100 experience needed for the next level, experience reads as a percentage of the
        // bar: 10 stands for 0.1, and the 60 set in a later test is expected as 0.6.
        s.curSwornExp = 10;
        s.nextSwornExp = 100;
        s.curDailyDrinkOrSleepCount = used;
        s.maxDailyDrinkOrSleepCount = max;
        // Returns the record the cache hands back, not the local one, so tests can compare it by
        // identity with what the window holds.
        return facade->State().wuJCache->ZevUpdateWuJiangDetail(g);
    }

    Ref<InitSwornResp> Reply(const Ref<ZevWuJiang>& general)
    {
        auto reply = MakeRef<InitSwornResp>();
        reply->success = true;
        reply->detail = MakeRef<ZevWuJiang>();
        // The reply carries a separate object, as a decoded message would. That lets a test tell
        // whether the window kept the reply's object or switched to the cached record.
        reply->detail->CopyFrom(general);
        reply->wujNames = List<Text>::New();
        reply->wujNames.Add(general->name);
        reply->buffs = List<float>::New();
        for (float b : {0.01f, 0.05f, 0.02f})
            reply->buffs.Add(b);
        reply->maxDailyTalkCount = 3;
        reply->drinkOrSleepPrice = 20;
        return reply;
    }

    SwornZevUIManager* Open(const Ref<ZevWuJiang>& general, const Ref<PrestigeInfo>& prestige = nullptr)
    {
        // Parameters go by position: the name, then the prestige or an empty value that holds its
        // place. The optional third one, the action after a prestige level-up, is left out.
        UIManager::Pars pars = UIManager::Pars::New();
        pars.Add(Variant(general->name.str()));
        pars.Add(prestige ? Variant::Shared(prestige) : Variant());
        controller->ShowWindow(Current(), Text("ui_win_Sworn"), pars, false, nullptr);
        // The answer can be given only once the request is waiting, so frames run until it
        // appears. This is EXPECT and not ASSERT because ASSERT needs a function returning void;
        // callers check the returned pointer instead.
        EXPECT_TRUE(
            engine.RunUntil([this] { return server->Open("enterHongYanJieYi") != nullptr; }, DefaultFrameBound));
        server->Reply<InitSwornResp>("enterHongYanJieYi", Reply(general));
        Settle();
        return Window<SwornZevUIManager>("ui_win_Sworn");
    }

    // A drink or sleep answer: the general's relation after it.
    void AnswerDrink(const Ref<ZevWuJiang>& general, int32_t level, int32_t used, int32_t val,
                     Ref<DescendantDetail> child = nullptr)
    {
        // The request must already be open when this is called. Experience and limits stay as the
        // general has them; level, used count and gain are what the caller passes. Settling
        // afterwards lets the animations run on, so a test that watches single frames must reply
        // by itself.
        auto reply = MakeRef<SwornDrinkOrSleepResp>();
        reply->detail = MakeRef<ZevWuJiang>();
        reply->detail->CopyFrom(general);
        reply->detail->favorInfo->swornInfo->curSwornLevel = level;
        reply->detail->favorInfo->swornInfo->curDailyDrinkOrSleepCount = used;
        reply->val = val;
        reply->descendant = std::move(child);
        server->Reply<SwornDrinkOrSleepResp>("jieYiDrinkOrSleep", reply);
        Settle();
    }

    // A missing label gives a readable placeholder, so a comparison fails with a message instead
    // of dereferencing null.
    static std::string Text_(const Handle<ui::Label>& l) { return l ? l->text() : "<none>"; }
    static bool Shown(const Handle<ui::Panel>& p) { return p && p->gameObject().activeSelf(); }
};

TEST_F(SwornWindowTest, TheModeFollowsTheSexOfTheOpeningGeneral)
{
    struct Case
    {
        const char* name;
        int32_t sex;
        const char* colour;
        const char* icon;
        const char* background;
        int32_t mode;
    };
    // One brother and one wife. The expected mode equals the sex, and colour, icon and background
    // follow from it.
    for (const Case& c : {Case{"guanyu", 0, "e2c9b7", "ui_com_yinjiu", "ui_background_jg", 0},
                          Case{"diaochan", 1, "552b0b", "ui_com_shiqin", "ui_background_ws", 1}})
    {
        SCOPED_TRACE(c.name);
        const Ref<ZevWuJiang> general = General(c.name, c.sex, 5, 2, 5);
        auto prestige = MakeRef<PrestigeInfo>();
        LogCapture log;
        SwornZevUIManager* w = Open(general, prestige);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->initSwornResp->detail, general); // the cached record, not the reply's copy
        EXPECT_EQ(w->prestigeInfo, prestige);
        EXPECT_EQ(w->sex, c.mode);
        EXPECT_EQ(w->colorFont, c.colour);
        EXPECT_EQ(w->actionIcon->spriteName, c.icon);
        // The background picture of the mode loads by name from the window's bundle.
        EXPECT_TRUE(Settle());
        EXPECT_EQ(w->background->textureName(), c.background);
        EXPECT_EQ(Text_(w->LabelAt(3)), "3/3");
        // The label counts what is left, not what is used: 5 allowed minus 2 used gives 3/5.
        EXPECT_EQ(Text_(w->LabelAt(9)), "3/5");
        // The sleep count is taken over for a wife only; for a brother it stays 0 although 2
        // drinks are used.
        EXPECT_EQ(w->currentSleepCount, c.sex != 0 ? 2 : 0);
        ASSERT_EQ(w->allSwornOrMarriedWujiangs.Count(), 1u);
        EXPECT_EQ(w->allSwornOrMarriedWujiangs[0]->name, Text(c.name));
        w->OnCloseBtnZevClick({});
        Settle();
    }
}

TEST_F(SwornWindowTest, TheManyDrinksButtonOffersWhatIsLeftAtMostTen)
{
    struct Case
    {
        int32_t max, used, offered;
    };
    // The offer is the smaller of 10 and what is left: 20 - 3 = 17 is cut to 10, while 20 - 12 = 8
    // stays 8 and is priced at 8 * 20 = 160 gold.
    for (const Case& c : {Case{5, 0, 5}, Case{20, 3, 10}, Case{20, 12, 8}, Case{20, 17, 3}})
    {
        SCOPED_TRACE(std::to_string(c.max) + "/" + std::to_string(c.used));
        SwornZevUIManager* w = Open(General("guanyu", 0, 5, c.used, c.max));
        ASSERT_TRUE(w);
        w->OnDrinkOrSleepZevClick({});
        EXPECT_EQ(w->count, c.offered);
        EXPECT_EQ(Text_(w->LabelAt(11)), "Drink " + std::to_string(c.offered));
        EXPECT_EQ(Text_(w->LabelAt(12)), std::to_string(c.offered * 20) + " gold");
        EXPECT_TRUE(Shown(w->PanelAt(3)));
        w->OnCloseBtnZevClick({});
        Settle();
    }
}

TEST_F(SwornWindowTest, DrinkingOnceSendsAtOnceAndManyDrinksAskToPayOrForGold)
{
    const Ref<ZevWuJiang> general = General("guanyu", 0, 5, 0, 20);
    SwornZevUIManager* w = Open(general);
    ASSERT_TRUE(w);
    w->OnDrinkOnceZevClick({});
    ASSERT_EQ(server->Count("jieYiDrinkOrSleep"), 1);
    EXPECT_EQ(std::static_pointer_cast<const SwornDrinkOrSleepReq>(server->Open("jieYiDrinkOrSleep")->message)->count, 1);
    // The gain of 7 goes into the Sworn_AddFavor pattern along with the title from the actor
    // table, not the internal name guanyu.
    AnswerDrink(general, 5, 1, 7);
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), "Guan Yu +7");

    std::vector<std::string> buys;
    std::function<void()> pay;
    // Stands in for the purchase alert: it notes cost and icon and keeps the confirm action, so
    // the test can play the player's press whenever it likes.
    AlertHooks::showBuyCountAlertView = [&](const Text&, const Text&, int32_t cost, const Text&, std::function<void()>,
                                            const Text&, std::function<void()> onSure, bool, const Text& icon,
                                            const Text&)
    {
        buys.push_back(std::to_string(cost) + "/" + icon.str());
        pay = std::move(onSure);
    };
    // Set directly instead of through the drink button. The cost is 10 * 20 = 200.
    w->count = 10;
    w->OnDrinkTenthZevClick({});
    ASSERT_EQ(buys, std::vector<std::string>{"200/ui_com_yuanbao"});
    EXPECT_EQ(server->Count("jieYiDrinkOrSleep"), 1); // nothing sent before the player pays

    // Gold is checked when the player confirms, not when the alert is built. The same stored
    // action therefore fails with 150 and succeeds with 500 further down.
    Player().gold = 150; // too little for 10 drinks at 20
    pay();
    EXPECT_EQ(server->Count("jieYiDrinkOrSleep"), 1);
    ASSERT_FALSE(alerts.empty());
    EXPECT_EQ(alerts.back(), "BuyTitle/buy_gold");

    Player().gold = 500;
    pay();
    ASSERT_EQ(server->Count("jieYiDrinkOrSleep"), 2);
    EXPECT_EQ(std::static_pointer_cast<const SwornDrinkOrSleepReq>(server->Open("jieYiDrinkOrSleep")->message)->count, 10);
}

TEST_F(SwornWindowTest, TheCelebrationPlaysOnlyWhenTheRelationStepRises)
{
    struct Case
    {
        int32_t from, to;
        bool celebrates;
    };
    // Going from 9 to 10 crosses into a higher step; going from 10 to 11 gains a level inside the
    // same step.
    for (const Case& c : {Case{9, 10, true}, Case{10, 11, false}})
    {
        SCOPED_TRACE(c.from);
        const Ref<ZevWuJiang> general = General("guanyu", 0, c.from);
        SwornZevUIManager* w = Open(general);
        ASSERT_TRUE(w);
        w->OnDrinkOnceZevClick({});
        AnswerDrink(general, c.to, 1, 3);
        EXPECT_EQ(w->celebrating, c.celebrates);
        EXPECT_EQ(w->curLevel, c.to);
        w->OnCloseBtnZevClick({});
        Settle();
    }
}

TEST_F(SwornWindowTest, TwoLevelsGainedWrapTheBarTwiceInItsThirtyFrames)
{
    const Ref<ZevWuJiang> general = General("guanyu", 0, 12);
    SwornZevUIManager* w = Open(general);
    ASSERT_TRUE(w);
    w->OnDrinkOnceZevClick({});
    // Answered by hand because AnswerDrink settles, which would let the bar finish before its
    // frames could be watched.
    auto reply = MakeRef<SwornDrinkOrSleepResp>();
    reply->detail = MakeRef<ZevWuJiang>();
    reply->detail->CopyFrom(general);
    reply->detail->favorInfo->swornInfo->curSwornLevel = 14;
    // The 100 needed is copied from the general, so the bar should end at 30 / 100 = 0.3.
    reply->detail->favorInfo->swornInfo->curSwornExp = 30;
    server->Reply<SwornDrinkOrSleepResp>("jieYiDrinkOrSleep", reply);
    int32_t wraps = 0;
    float last = w->expBar->value();
    for (int32_t frame = 0; frame < SwornZevUIManager::BarFrames + 2; ++frame)
    {
        StepFrames(1);
        const float now = w->expBar->value();
        // The bar otherwise only grows, so a drop from one frame to the next marks a wrap. From
        // level 12 to 14 it fills and restarts twice.
        wraps += now < last ? 1 : 0;
        last = now;
    }
    EXPECT_EQ(wraps, 2);
    EXPECT_NEAR(w->expBar->value(), 0.3f, 0.02f);
    EXPECT_EQ(Text_(w->LabelAt(2)), "14");
}

TEST_F(SwornWindowTest, TheFightChangeShowsItsSignAndNothingWhenUnchanged)
{
    SwornZevUIManager* w = Open(General("guanyu", 0, 5));
    ASSERT_TRUE(w);
    struct Case
    {
        int64_t before, after;
        const char* shown;
    };
    for (const Case& c : {Case{100, 105, "+5"}, Case{105, 100, "-5"}, Case{100, 100, nullptr}})
    {
        // Clears the previous case's text, so a match below proves that this case wrote it.
        if (ui::Label* l = w->LabelAt(17).Get())
            l->SetText("");
        w->oldFightVal = c.before;
        w->newFightVal = c.after;
        w->ZevShowFightAdd();
        StepFrames(1);
        EXPECT_EQ(Shown(w->PanelAt(5)), c.shown != nullptr);
        if (c.shown)
        {
            EXPECT_EQ(Text_(w->LabelAt(17)), c.shown);
        }
        (void)engine.RunUntil([w] { return !Shown(w->PanelAt(5)); }, 200);
    }
}

TEST_F(SwornWindowTest, ABiographyActsByItsStatus)
{
    SwornZevUIManager* w = Open(General("guanyu", 0, 5));
    ASSERT_TRUE(w);
    struct Case
    {
        int32_t status;
        int requests;
        bool toast;
    };
    // The server's count runs on across the cases, so the expectation is a running total: 0, then
    // 1, then still 1.
    int expected = 0;
    // Status 0 answers with a toast, 1 asks the server for the reward, and 2 does neither.
    for (const Case& c : {Case{0, 0, true}, Case{1, 1, false}, Case{2, 0, false}})
    {
        toasts.clear();
        auto bio = MakeRef<BiographyInfo>();
        bio->status = c.status;
        bio->id = 4;
        w->OnReceive(bio);
        expected += c.requests;
        EXPECT_EQ(server->Count("biographyRewards"), expected) << c.status;
        EXPECT_EQ(!toasts.empty() && toasts.back() == "Biography_NO", c.toast) << c.status;
    }
}

TEST_F(SwornWindowTest, ARefusedPrestigeLevelUpChangesNothing)
{
    auto prestige = MakeRef<PrestigeInfo>();
    prestige->prestige = 2;
    SwornZevUIManager* w = Open(General("guanyu", 0, 5), prestige);
    ASSERT_TRUE(w);
    // Set by hand because Reply doesn't fill it in.
    w->initSwornResp->canLevelUpPrestige = true;
    w->OnPrestigeLevelUpBtnZevClick({});
    auto refused = MakeRef<PrestigeLevelUpResp>();
    refused->status = 3;
    server->Reply<PrestigeLevelUpResp>("SureWeiWang", refused);
    Settle();
    EXPECT_TRUE(w->initSwornResp->canLevelUpPrestige);
    EXPECT_FALSE(Shown(w->PanelAt(6)));
    // The window holds this very object, so a change made by the window would show here.
    EXPECT_EQ(prestige->prestige, 2);
}

TEST_F(SwornWindowTest, ASleepThatBringsADaughterTypesItsTextThenShowsTheBirth)
{
    const Ref<ZevWuJiang> wife = General("diaochan", 1, 5, 0, 3);
    SwornZevUIManager* w = Open(wife);
    ASSERT_TRUE(w);
    // For a wife the button sends the request at once, without the panel of drink counts.
    w->OnDrinkOrSleepZevClick({});
    ASSERT_EQ(server->Count("jieYiDrinkOrSleep"), 1);
    auto child = MakeRef<DescendantDetail>();
    child->id = Text("child1");
    // Sex 1 selects the text DescendantBirth_1, expected below as "A daughter!".
    child->sex = 1;
    AnswerDrink(wife, 5, 1, 6, child);
    EXPECT_TRUE(Shown(w->PanelAt(4)));
    EXPECT_TRUE(w->inTextFormat);
    EXPECT_EQ(w->currentSleepCount, 1);
    w->OnResultZevClick({}); // completes the typing
    EXPECT_FALSE(w->inTextFormat);
    EXPECT_EQ(Text_(w->LabelAt(15)), "Diao Chan is happy, +6");
    // The birth waits behind the result: the first click finishes the text, and the second closes
    // the result and opens the birth.
    EXPECT_FALSE(Shown(w->PanelAt(7)));
    w->OnResultZevClick({}); // closes the result
    EXPECT_FALSE(Shown(w->PanelAt(4)));
    EXPECT_TRUE(Shown(w->PanelAt(7)));
    EXPECT_EQ(Text_(w->LabelAt(24)), "A daughter!");
    w->OnCloseDescendantZevClick({});
    EXPECT_FALSE(w->descendant);
    EXPECT_FALSE(Shown(w->PanelAt(7)));
}

TEST_F(SwornWindowTest, SwitchingWivesJumpsTheBarAndKeepsTheSharedSleepCount)
{
    const Ref<ZevWuJiang> first = General("diaochan", 1, 5, 2, 3);
    // Her own record says 0 sleeps used. The window should overwrite it with the 2 already used
    // with the first wife, leaving 3 - 2 = 1.
    const Ref<ZevWuJiang> second = General("daqiao", 1, 25, 0, 3);
    second->favorInfo->swornInfo->curSwornExp = 60;
    SwornZevUIManager* w = Open(first);
    ASSERT_TRUE(w);
    ASSERT_EQ(w->currentSleepCount, 2);
    auto base = MakeRef<WuJiangBase>();
    base->name = Text("daqiao");
    w->ZevOnDetail(base); // answered from the cache
    // Two frames are far fewer than the 30 of the bar animation, so reaching 0.6 here means the
    // bar was set directly.
    StepFrames(2);
    EXPECT_EQ(w->initSwornResp->detail, second);
    EXPECT_EQ(second->favorInfo->swornInfo->curDailyDrinkOrSleepCount, 2);
    EXPECT_EQ(Text_(w->LabelAt(9)), "1/3");
    EXPECT_EQ(w->curLevel, 25);
    // Going from level 5 to 25 is a change of general, not a gain, so nothing is celebrated.
    EXPECT_FALSE(w->celebrating);
    EXPECT_FALSE(w->isChangeDetail);
    EXPECT_NEAR(w->expBar->value(), 0.6f, 0.001f); // at once, no animation
    EXPECT_EQ(Text_(w->LabelAt(2)), "25");
    EXPECT_EQ(w->sex, 1);
}

TEST_F(SwornWindowTest, ARefusedOpeningLeavesNothingBlocked)
{
    General("guanyu", 0, 5);
    // Shortens the controller's wait for the opening to finish, which a refused reply doesn't
    // complete, so the check below can see it end.
    controller->initShowTimeout = 1;
    UIManager::Pars pars = UIManager::Pars::New();
    pars.Add(Variant(std::string("guanyu")));
    controller->ShowWindow(Current(), Text("ui_win_Sworn"), pars, false, nullptr);
    ASSERT_TRUE(engine.RunUntil([this] { return server->Open("enterHongYanJieYi") != nullptr; }, DefaultFrameBound));
    auto refused = MakeRef<InitSwornResp>();
    refused->success = false;
    server->Reply<InitSwornResp>("enterHongYanJieYi", refused);
    // The controller must stop waiting by itself; while this flag stays set, the opening still
    // counts as in progress.
    EXPECT_TRUE(engine.RunUntil([this] { return !controller->isShowingWindow; }, 120));
    Settle();
    EXPECT_EQ(controller->currentWindow, "ui_win_home");
    EXPECT_FALSE(Window<SwornZevUIManager>("ui_win_Sworn"));
}
} // namespace
} // namespace zev::testing
