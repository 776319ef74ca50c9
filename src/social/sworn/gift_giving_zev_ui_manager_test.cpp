// The gift window from its shipped template: the gifts sorted by preference with fillers, the count limits and
// the keypad, the expected gain, a gift given, a gift without its table row, and a refused opening.

#include "api/generals/generals_api.h"
#include "city/city_testing.h"
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "gamedata/state/zev_wu_jiang_cache.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/social_records.h"
#include "social/sworn/gift_giving_zev_ui_manager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
// Each test opens the window through the real controller and plays the server by hand: it waits
// for a request to be open, then replies. Closing callbacks land in closed, so a test can check
// which reply the opener received.
class GiftWindowTest : public CityTest
{
protected:
    void SetUp() override
    {
        CityTest::SetUp();
        manager->LoadAssetMapping(
            "ui_win_GiftGiving,Sources/Product/UI/Windows/ui_win_GiftGiving.prefab\r\n"
            "ui_item_giftItem,Sources/Product/UI/Windows/ui_item_giftItem.prefab\r\n");
        // Every name asked for is recorded, but only the gift window and names beginning with
        // ui_win_home pass. Any other name gets an empty text, so no further window is accepted.
        UIController::checkWindowHook = [this](const Text& name)
        {
            requested.push_back(name.str());
            return name.str() == "ui_win_GiftGiving" || name.str().starts_with("ui_win_home") ? name : Text("");
        };
        // Wine and silk share colour 2 and differ only in id, which lets the sorting test reach
        // its last criterion. Each addNum is 10, so an expected gain is always 10 × count ×
        // factor.
        auto root = MakeRoot({
            {"giftItem",
             {{"itemId", {"gift_wine", "gift_silk", "gift_jade", "gift_odd"}},
              {"id", {"1", "2", "3", "x"}},
              {"name", {"Wine", "Silk", "Jade", "Odd"}},
              {"desp", {"A cup", "A roll", "A stone", "?"}},
              {"desp2", {"", "", "", ""}},
              {"color", {"2", "2", "4", "1"}},
              {"type", {"1", "2", "3", "1"}},
              {"addNum", {"10", "10", "10", "10"}}}},
            {"actor", {{"actorName", {"guanyu"}}, {"title", {"Guan Yu"}}}},
        });
        UseTableRoot(root);
        Localization::SetLanguageSource(
            [](std::string_view) -> std::optional<std::vector<uint8_t>>
            {
                // The placeholders fix what the tests compare: two gifts used of five read "3/5
                // today", and a gain of 40 reads "Guan Yu +40", with the name taken from the actor
                // table's title.
                const std::string_view text = "BeforeSwornGift_Count = {0}/{1} today\nSworn_AddFavor = {0} +{1}\n"
                                              "BeforeSwornGift_NoCount = No gifts left\nSwornLevel_Max = At the top\n";
                return std::vector<uint8_t>(text.begin(), text.end());
            });
        Localization::instance()->LoadLanguage(Text("en"));
    }

    void TearDown() override
    {
        // The language source is set through a static call and would outlive this test, so it is
        // reset here, and the tables are dropped, before the base class tears down.
        Localization::SetLanguageSource({});
        DropTables();
        CityTest::TearDown();
    }

    // Returns the record the cache hands back rather than the one built here, so a test can
    // compare it with the window's currentWuj by identity. Degree 40 of 100 and a daily limit of
    // five are the starting point of the expected numbers.
    Ref<ZevWuJiang> General(bool sworn, int32_t giftsUsed = 0)
    {
        auto g = MakeRef<ZevWuJiang>();
        g->name = Text("guanyu");
        g->favorInfo->isSworn = sworn;
        g->favorInfo->curDegree = 40;
        g->favorInfo->maxDegree = 100;
        g->favorInfo->curGiftCount = giftsUsed;
        g->favorInfo->maxGiftCount = 5;
        g->favorInfo->swornInfo->curSwornLevel = 3;
        g->favorInfo->swornInfo->maxSwornLevel = 50;
        return facade->State().wuJCache->ZevUpdateWuJiangDetail(g);
    }

    static Ref<GiftItem> Gift(const char* id, int32_t count, const char* status)
    {
        auto g = MakeRef<GiftItem>();
        g->giftId = Text(id);
        g->count = count;
        g->status = Text(status);
        return g;
    }

    // Opens the window for guanyu and answers its first request. The parameters are positional:
    // the general's name first, then the callback. The rates are indexed by gift status, so by
    // default status 2 has the factor 1.5 and status 4 the factor 1.
    GiftGivingZevUIManager* Open(std::vector<Ref<GiftItem>> gifts, std::vector<float> rates = {0.5f, 1, 1.5f, 2, 1})
    {
        UIManager::Pars pars = UIManager::Pars::New();
        pars.Add(Variant(std::string("guanyu")));
        pars.Add(GiftGivingZevUIManager::GiftCallbackPar([this](const Ref<UseGiftResp>& r) { closed.push_back(r); }));
        controller->ShowWindow(Current(), Text("ui_win_GiftGiving"), pars, false, nullptr);
        // The reply answers a request that is already open, so the wait has to come before it.
        EXPECT_TRUE(engine.RunUntil([this] { return server->Open("initPackageInfo") != nullptr; }, DefaultFrameBound));
        auto reply = MakeRef<InitGiftResp>();
        reply->success = true;
        for (auto& g : gifts)
            reply->gifts.Add(g);
        for (float r : rates)
            reply->rates.Add(r);
        server->Reply<InitGiftResp>("initPackageInfo", reply);
        // The window is looked up only after the reply has been worked through, as it is not ready
        // before that.
        Settle();
        return Window<GiftGivingZevUIManager>("ui_win_GiftGiving");
    }

    // A missing label yields a text that matches no expectation, so the check fails with a
    // readable message instead of dereferencing an empty handle.
    static std::string Text_(const Handle<ui::Label>& l) { return l ? l->text() : "<none>"; }

    std::vector<Ref<UseGiftResp>> closed;
};

// The gifts are handed over out of order. Common has the lowest colour, 1, and still comes first
// through status 4, while jade has the highest, 4, and comes last through status -1, so status
// outranks colour. Silk (id 2) precedes wine (id 1) because their status and colour are equal.
TEST_F(GiftWindowTest, GiftsSortByPreferenceThenColourThenIdWithFillersLast)
{
    const Ref<ZevWuJiang> general = General(false);
    const auto jade = Gift("gift_jade", 1, "-1");
    const auto wine = Gift("gift_wine", 3, "2");
    const auto silk = Gift("gift_silk", 2, "2");
    const auto common = Gift("gift_odd", 4, "4");
    GiftGivingZevUIManager* w = Open({jade, wine, silk, common});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->currentWuj, general);
    const auto& gifts = w->initResp->gifts;
    ASSERT_GE(gifts.Count(), 4u);
    // Common first; the two liked ones of one colour by id, descending; the unknown one after them.
    EXPECT_EQ(gifts[0], common);
    EXPECT_EQ(gifts[1], silk);
    EXPECT_EQ(gifts[2], wine);
    EXPECT_EQ(gifts[3], jade);
    EXPECT_GT(gifts.Count(), 4u); // the view is filled with empty cells
    for (size_t i = 4; i < gifts.Count(); ++i)
        EXPECT_TRUE(gifts[i]->giftId.IsNullOrEmpty());
    // The first gift after sorting is selected without a click.
    EXPECT_EQ(w->currentItem, common);
    // The label shows what is left, not what is used: 5 allowed minus 0 given is 5.
    EXPECT_EQ(Text_(w->dailyCount), "5/5 today");
    EXPECT_TRUE(w->dailyCountGO->activeSelf());
}

// The limit is the smaller of the held count and the day's remainder. Four are held and 5 - 2 = 3
// may still be given, so every route to a higher count ends at 3.
TEST_F(GiftWindowTest, TheCountStopsAtTheHeldAndDailyLimitsAndTheKeypadClampsAndDeletes)
{
    General(false, 2); // three gifts left today
    GiftGivingZevUIManager* w = Open({Gift("gift_wine", 4, "2")});
    ASSERT_TRUE(w);
    // Five clicks from 1 would reach 6 without a limit.
    for (int i = 0; i < 5; ++i)
        w->OnUseAddZevClick({});
    EXPECT_EQ(w->useCount, 3);
    w->useCount = 1;
    w->OnMaxCountZevClick({});
    EXPECT_EQ(w->useCount, 3);

    w->useCount = 1;
    w->onNumCountZevClick({});
    EXPECT_TRUE(w->inputNumGO->activeSelf());
    // A digit key appends to the shown number, so 1 followed by 9 is 19 before the clamp.
    w->OnKeyZevClick(Text("9")); // 19 is past the limit
    EXPECT_EQ(w->useCount, 3);
    // Written straight into the field, past the limit, to have two digits to delete: 12 becomes 1,
    // and 1 becomes 0.
    w->useCount = 12;
    w->OnKeyZevClick(Text("cehui"));
    EXPECT_EQ(w->useCount, 1);
    w->OnKeyZevClick(Text("cehui"));
    EXPECT_EQ(w->useCount, 0);
    w->OnKeyZevClick(Text("close"));
    EXPECT_FALSE(w->inputNumGO->activeSelf());

    // The keypad left the count at 0, and confirming then must send no request.
    w->OnconfirmUseZevClick({});
    EXPECT_EQ(server->Count("useJieYiGift"), 0);
}

// Three pieces at 10 each give the base of 30, and the factor is looked up by status. Status 2
// finds 1.5 and shows 150%, a factor of 1 is not shown at all, and an unknown status or one beyond
// the rates shows question marks. The icon number is the status plus one, so -1 gives 00.
TEST_F(GiftWindowTest, TheExpectedGainShowsTheFactorOfTheStatus)
{
    struct Case
    {
        const char* status;
        std::vector<float> rates;
        const char* gain;
        const char* icon;
    };
    const Case cases[] = {
        {"2", {0.5f, 1, 1.5f, 2, 1}, "30x150%", "ui_com_hgd03"},
        {"-1", {0.5f, 1, 1.5f, 2, 1}, "30x[e52c2c]???[-]", "ui_com_hgd00"},
        {"4", {0.5f, 1, 1.5f, 2, 1}, "30", "ui_com_hgd05"},
        {"3", {0.5f, 1, 1.5f}, "30x[e52c2c]???[-]", "ui_com_hgd04"}, // the reply lacks that factor
    };
    General(true);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.status);
        GiftGivingZevUIManager* w = Open({Gift("gift_wine", 5, c.status)}, c.rates);
        ASSERT_TRUE(w);
        // Writing the field does not refresh the labels. The two clicks below bring the count back
        // to 3 through the window's own handlers, which do.
        w->useCount = 3;
        w->OnUseAddZevClick({}); // 4: above the shown three, then back
        w->OnUseReduceZevClick({});
        EXPECT_EQ(Text_(w->receiveCount), c.gain);
        EXPECT_EQ(Text_(w->addCount), "30");
        EXPECT_EQ(w->preferenceIcon->spriteName, c.icon);
        EXPECT_EQ(w->prefer->spriteName, c.icon);
        // Each case needs its own rates, which arrive only with the opening reply, so the window
        // is closed before the next round.
        w->OnCloseBtnZevClick({});
        Settle();
    }
}

// Silk has status 1 and sorts before wine with -1, so it is the selected gift and its only piece
// is given. The reply reports none left, which must drop it from the list and move the selection
// to wine with the count back at 1.
TEST_F(GiftWindowTest, GivingTheLastPieceRemovesItAndTheCallbackGetsTheReply)
{
    const Ref<ZevWuJiang> general = General(false);
    const auto wine = Gift("gift_wine", 2, "-1");
    const auto silk = Gift("gift_silk", 1, "1");
    GiftGivingZevUIManager* w = Open({wine, silk});
    ASSERT_TRUE(w);
    ASSERT_EQ(w->currentItem, silk);
    w->OnconfirmUseZevClick({});
    ASSERT_EQ(server->Count("useJieYiGift"), 1);
    const auto sent = std::static_pointer_cast<const UseGiftReq>(server->Open("useJieYiGift")->message);
    EXPECT_EQ(sent->itemId, Text("gift_silk"));
    EXPECT_EQ(sent->count, 1);

    auto reply = MakeRef<UseGiftResp>();
    reply->success = true;
    reply->useCount = 1;
    reply->giftItem = Gift("gift_silk", 0, "1");
    reply->detail = MakeRef<ZevWuJiang>();
    // The copy keeps every other value equal to the cached general, so the degree, 40 to 50, is
    // the only change the window has to carry over.
    reply->detail->CopyFrom(general);
    reply->detail->favorInfo->curDegree = 50;
    server->Reply<UseGiftResp>("useJieYiGift", reply);
    Settle();
    // The bar moves over BarFrames frames, so its value is read only after they have passed. It
    // then stands at 50 / 100 = 0.5.
    StepFrames(GiftGivingZevUIManager::BarFrames + 2);

    EXPECT_EQ(w->currentWuj, general); // the facade's record, refreshed in place
    EXPECT_EQ(general->favorInfo->curDegree, 50);
    for (const auto& g : w->initResp->gifts)
        EXPECT_NE(g, silk);
    EXPECT_EQ(w->currentItem, wine);
    EXPECT_EQ(w->useCount, 1);
    EXPECT_NEAR(w->exp->value(), 0.5f, 0.01f);
    EXPECT_TRUE(w->resut_Panel->gameObject().activeSelf());
    EXPECT_EQ(w->GainOf(*silk, 3), 30); // 10 × 3 × factor 1

    // The opener's callback is checked after closing. It must have run once, with the very reply
    // object of the gift.
    w->OnCloseBtnZevClick({});
    Settle();
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0], reply);
}

// For a sworn general the daily count is hidden and the gain appears as a toast. Status 3 takes
// the factor 2 from the default rates.
TEST_F(GiftWindowTest, ASwornGiftToastsTheGainWithoutTheResultPanel)
{
    General(true);
    const auto wine = Gift("gift_wine", 5, "3");
    GiftGivingZevUIManager* w = Open({wine});
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->dailyCountGO->activeSelf());
    w->useCount = 2;
    w->OnconfirmUseZevClick({});
    auto reply = MakeRef<UseGiftResp>();
    reply->success = true;
    reply->useCount = 2;
    // The reply's gift is a separate object with the new count. The check on wine shows that the
    // listed record itself is updated.
    reply->giftItem = Gift("gift_wine", 3, "3");
    server->Reply<UseGiftResp>("useJieYiGift", reply);
    Settle();
    EXPECT_EQ(wine->count, 3);
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), "Guan Yu +40"); // 10 × 2 × 2
    EXPECT_FALSE(w->resut_Panel->gameObject().activeSelf());
}

// gift_lost has no row in giftItem. The window still opens, but adding, the maximum and the keypad
// must leave the count at 1 and the keypad hidden.
TEST_F(GiftWindowTest, AGiftWithoutItsRowIsLoggedAndInert)
{
    General(false);
    // The capture has to exist before the opening, since that is when the error is logged.
    LogCapture log;
    GiftGivingZevUIManager* w = Open({Gift("gift_lost", 3, "4")});
    ASSERT_TRUE(w);
    EXPECT_TRUE(log.Contains(LogType::Error, "not exist id:gift_lostingiftItem"));
    w->OnUseAddZevClick({});
    w->OnMaxCountZevClick({});
    w->onNumCountZevClick({});
    EXPECT_EQ(w->useCount, 1);
    EXPECT_FALSE(w->inputNumGO->activeSelf());
}

// No general is put into the cache here, so the window has to request the detail and must hold
// back initPackageInfo until it has arrived. No callback is passed either, so that parameter is
// optional.
TEST_F(GiftWindowTest, OpenedBeforeTheGeneralIsCachedItLoadsTheDetailFirst)
{
    UIManager::Pars pars = UIManager::Pars::New();
    pars.Add(Variant(std::string("guanyu")));
    controller->ShowWindow(Current(), Text("ui_win_GiftGiving"), pars, false, nullptr);
    ASSERT_TRUE(engine.RunUntil([this] { return server->Open("WuJiangDetail") != nullptr; }, DefaultFrameBound));
    EXPECT_EQ(server->Count("initPackageInfo"), 0);
    auto detail = MakeRef<ZevWuJiang>();
    detail->name = Text("guanyu");
    detail->favorInfo->maxGiftCount = 5;
    detail->favorInfo->maxDegree = 100;
    server->Reply<ZevWuJiang>("WuJiangDetail", detail);
    ASSERT_TRUE(engine.RunUntil([this] { return server->Open("initPackageInfo") != nullptr; }, DefaultFrameBound));
    auto reply = MakeRef<InitGiftResp>();
    reply->success = true;
    reply->gifts.Add(Gift("gift_wine", 2, "1"));
    server->Reply<InitGiftResp>("initPackageInfo", reply);
    Settle();
    GiftGivingZevUIManager* w = Window<GiftGivingZevUIManager>("ui_win_GiftGiving");
    ASSERT_TRUE(w);
    // The window must hold the cached record itself, not a private copy of the reply.
    EXPECT_EQ(w->currentWuj, ZevGetWuJiangDetail(*facade, Text("guanyu")));
    ASSERT_TRUE(w->currentWuj);
    EXPECT_EQ(Text_(w->dailyCount), "5/5 today");
}

// After a refusal the controller must stop showing and leave the home window current, otherwise no
// later window could be opened.
TEST_F(GiftWindowTest, ARefusedOpeningLeavesNothingBlocked)
{
    General(false);
    // A short timeout, so that the controller gives up within the 120 frames waited below.
    controller->initShowTimeout = 1;
    UIManager::Pars pars = UIManager::Pars::New();
    pars.Add(Variant(std::string("guanyu")));
    controller->ShowWindow(Current(), Text("ui_win_GiftGiving"), pars, false, nullptr);
    ASSERT_TRUE(engine.RunUntil([this] { return server->Open("initPackageInfo") != nullptr; }, DefaultFrameBound));
    auto refused = MakeRef<InitGiftResp>();
    refused->success = false;
    server->Reply<InitGiftResp>("initPackageInfo", refused);
    EXPECT_TRUE(engine.RunUntil([this] { return !controller->isShowingWindow; }, 120));
    Settle();
    EXPECT_EQ(controller->currentWindow, "ui_win_home");
    EXPECT_FALSE(Window<GiftGivingZevUIManager>("ui_win_GiftGiving"));
}
} // namespace
} // namespace zev::testing
