/*
 * Drives the limited-general window against a fake player state and server: a test edits the
 * cached event record, calls the window's handlers, then checks widgets, sent requests, alerts and
 * the spend report. The fixture hangs a hand-made set of widgets on a host object and lets the
 * window share its record with the facade. Draws and claims take two steps, the click that opens a
 * request and the reply that answers it, and several tests check the state between the two.
 */
#include "api/state_testing.h"
#include "boot/gen_sdk_helper.h"
#include "city/city_testing.h"
#include "city/frame/zev_top_window_content.h"
#include "engine/bridge/java_bridge.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/state/event_caches.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "generals/recruit/limitwujiang_zev_ui_manager.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/shared_records.h"
#include "ui/popups/zev_show_wujiang_item.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
class LimitWuJiangWindowTest : public CityTest
{
protected:
    void SetUp() override
    {
        CityTest::SetUp();
        // Each column lists its values in row order, so wujiang_lvbu has 3 stars, country 3 and
        // quality S, while wujiang_zhaoyun has 2 stars, country 7 and quality A.
        auto root = MakeRoot({
            {"actor",
             {{"actorName", {"wujiang_lvbu", "wujiang_zhaoyun"}},
              {"initialstar", {"3", "2"}},
              {"country", {"3", "7"}},
              {"rank", {"90,80,70,60,50", "1,2"}},
              {"quality", {"S", "A"}},
              {"qualityIcon", {"ui_q_s", "ui_q_a"}},
              {"orientation", {"Warrior", "Guard"}}}},
        });
        UseTableRoot(root);
        // The source has to be in place before LoadLanguage runs, because the texts that the tests
        // compare, such as "Unranked" and "Buy/No gold", come from it.
        Localization::SetLanguageSource(
            [](std::string_view) -> std::optional<std::vector<uint8_t>>
            {
                const std::string_view text = "limitwujiang_unrank = Unranked\nBuyTitle = Buy\nbuy_gold = No gold\n";
                return std::vector<uint8_t>(text.begin(), text.end());
            });
        Localization::instance()->LoadLanguage(Text("en"));
        sdk = &engine.CreateObject("sdk").AddComponent<GenSDKHelper>();
        engine.CreateObject("topwindow").AddComponent<ZevTopWindowContent>();
        BridgeRecorder::Clear();
        testing::AddToPlayerList(*facade, &FacadePlayerFields::weekActivities, false);
        testing::AddToPlayerList(*facade, &FacadePlayerFields::weekActivities, true);

        State().limitWuJiang = Text("wujiang_lvbu");
        State().money = 280;
        State().tenMoney = 2500;
        State().nextFreeTime = 3600 * 1000;
        // Thresholds rise with the index, and the box at index 1 (300 points) is the one that
        // holds a general; the claim test relies on that position.
        for (int32_t need : {100, 300, 600, 900, 1200, 1500})
        {
            auto box = MakeRef<ZevBoxRewardItem>();
            box->needCount = need;
            auto reward = MakeRef<ZevRewardItem>();
            reward->itemName = Text(need == 300 ? "wujiang_zhaoyun" : "gold");
            reward->count = 1;
            box->rewardItems.Add(reward);
            State().rewards.Add(box);
        }

        // Only the widgets that the tests look at are bound. Fields such as startTime, money,
        // rankList and the box cells stay empty, so the window must cope with unset handles when
        // it redraws.
        GameObject& host = engine.CreateObject("ui_win_limitwujiang");
        window = &host.AddComponent<limitwujiangZevUIManager>();
        auto child = [&](const char* name) { return Handle<GameObject>(Child(host, name)); };
        auto label = [&](const char* name) { return Handle<ui::Label>(Child(host, name).AddComponent<ui::Label>()); };
        auto sprite = [&](const char* name)
        { return Handle<ui::Sprite>(Child(host, name).AddComponent<ui::Sprite>()); };
        window->freeObj = child("free");
        window->nextFreeTimeObj = child("nextFree");
        window->moneyObj = child("moneyObj");
        for (int i = 0; i < 5; ++i)
            window->stars.push_back(child("star"));
        window->point = label("point");
        window->nextFreeTime = label("nextFreeTime");
        window->tenMoney = label("tenMoney");
        window->myRank = label("myRank");
        window->qualityLv = label("qualityLv");
        window->country = sprite("country");
        window->progress = sprite("progress");
        window->useMatIcon = sprite("useMatIcon");
        window->resultPanel = child("result");
        window->continueObj = child("continue");
        window->oneProp = child("one");
        for (int i = 0; i < limitwujiangZevUIManager::TenCells; ++i)
            window->tenProps.push_back(child("cell"));
        // The window gets the very record that State() returns, not a copy, so a value written
        // through State() is what the next ZevLoadValue or countdown step reads.
        window->myResp = facade->State().limitWuJiangCache->resp;
    }
    void TearDown() override
    {
        // The recorder and the language source are static and outlive the fixture, so they are
        // reset here to keep one test's calls and texts out of the next.
        BridgeRecorder::Clear();
        Localization::SetLanguageSource({});
        DropTables();
        CityTest::TearDown();
    }

    GameObject& Child(GameObject& parent, const char* name)
    {
        GameObject& object = engine.CreateObject(name);
        object.transform().SetParent(&parent.transform());
        return object;
    }
    ZevLimitWuJiangResp& State() { return *facade->State().limitWuJiangCache->resp; }
    // Goes through the facade's item reply, because the number of tokens held belongs to the
    // player's items and not to the event record.
    void Hold(const char* item, int32_t count)
    {
        auto stack = MakeRef<ZevPackageItemInfo>();
        stack->itemId = Text(item);
        stack->count = count;
        testing::FoldItemsReply(*facade, List<Ref<ZevPackageItemInfo>>{stack});
    }
    void Own(const char* name)
    {
        auto general = MakeRef<WuJiangBase>();
        general->name = Text(name);
        general->isWuJiang = true;
        testing::FoldGeneralsReply(*facade, List<Ref<WuJiangBase>>{general});
    }
    // An empty handle counts as inactive. EXPECT_FALSE(Active(...)) therefore also passes for a
    // field that SetUp never bound, and a new check of that kind needs its widget added there
    // first.
    static bool Active(const Handle<GameObject>& object) { return object && object->activeSelf(); }
    static std::string LabelText(const Handle<ui::Label>& label) { return label ? label->text() : "<none>"; }
    /// The reply of the open draw with these rewards.
    void ReplyDraw(std::initializer_list<const char*> names, bool success = true)
    {
        auto reply = MakeRef<ZevStartLimitWuJiangResp>();
        reply->success = success;
        reply->resp = MakeRef<ZevLimitWuJiangResp>();
        // The reply carries the current event record along, so that answering a draw does not
        // blank the prices, boxes and general the test has set.
        reply->resp->CopyFrom(facade->State().limitWuJiangCache->resp);
        for (const char* name : names)
        {
            auto reward = MakeRef<ZevRewardItem>();
            reward->itemName = Text(name);
            reward->count = 1;
            reply->rewardItems.Add(reward);
        }
        server->Reply("StartLimitWuJiang", reply);
    }
    std::string Consumed() const
    {
        // Joins the seventh argument of each "consume" call, in call order, with a semicolon after
        // each. A call with fewer arguments shows up as "?" instead of reading past the end, and
        // no call at all gives "none".
        std::string s;
        for (const auto& call : BridgeRecorder::CallsOf("consume"))
            s += call.args.size() > 6 ? call.args[6].ToString() + ";" : "?;";
        return s.empty() ? "none" : s;
    }

    limitwujiangZevUIManager* window = nullptr;
    GenSDKHelper* sdk = nullptr;
};

TEST_F(LimitWuJiangWindowTest, RedrawsPointsRankTokenPriceAndProgress)
{
    State().limitWuJiangCount = 450;
    State().rewards[0]->status = 2;
    State().rewards[1]->status = 1;
    window->ZevLoadValue();
    EXPECT_EQ(LabelText(window->myRank), "Unranked");
    EXPECT_EQ(LabelText(window->point), "450");
    EXPECT_EQ(LabelText(window->tenMoney), "2500");
    EXPECT_EQ(window->useMatIcon->spriteName, "ui_com_yuanbao");
    // 450 points lie halfway between the thresholds 300 and 600. The bar follows the box positions
    // and not the plain share of the last threshold, which would be 450 / 1500 = 0.3.
    EXPECT_NEAR(window->progress->fillAmount(), 0.355f, 1e-5f);
    EXPECT_EQ(window->country->spriteName, "ui_com_qun1");
    EXPECT_EQ(LabelText(window->qualityLv), "S");
    // Three stars light indexes 0 to 2, so index 2 is the last lit one and index 3 the first dark
    // one.
    EXPECT_TRUE(Active(window->stars[2]));
    EXPECT_FALSE(Active(window->stars[3]));

    // One held token switches the ten-draw price from 2500 gold to 1 token, and the icon changes
    // with it.
    Hold("summon_limithero", 1);
    State().myRank = 1;
    State().limitWuJiang = Text("wujiang_zhaoyun"); // country 7 keeps the previous mark
    window->ZevLoadValue();
    EXPECT_EQ(LabelText(window->myRank), "1");
    EXPECT_EQ(LabelText(window->tenMoney), "1");
    EXPECT_EQ(window->useMatIcon->spriteName, "ui_com_jiasu02");
    EXPECT_EQ(window->country->spriteName, "ui_com_qun1");
}

TEST_F(LimitWuJiangWindowTest, TheCountdownReplacesTheFreeMarkAndRunsInWholeHours)
{
    State().isFree = true;
    // In milliseconds: 25 hours are 90000 s, and 61 s more make 90061 s, which reads 25:01:01. The
    // hours run past 24 instead of wrapping into days.
    State().nextFreeTime = ((24 + 1) * 3600 + 61) * 1000LL;
    window->ZevLoadValue();
    EXPECT_TRUE(Active(window->freeObj));
    EXPECT_FALSE(Active(window->moneyObj));

    // ZevLoadValue alone goes by isFree and shows the free mark; once the window is enabled, the
    // running countdown decides by nextFreeTime and overrides it.
    window->ZevDoEnable();
    StepFrames(1);
    EXPECT_FALSE(Active(window->freeObj));
    EXPECT_TRUE(Active(window->nextFreeTimeObj));
    EXPECT_FALSE(Active(window->moneyObj)) << "the price group stays hidden";
    EXPECT_EQ(LabelText(window->nextFreeTime), "25:01:01");

    // Nothing is redrawn by hand here: the countdown has to notice the zero in the shared record
    // and bring the free mark back by itself.
    State().nextFreeTime = 0;
    (void)engine.RunUntil([&] { return Active(window->freeObj); }, 200);
    EXPECT_TRUE(Active(window->freeObj));
    EXPECT_FALSE(Active(window->nextFreeTimeObj));
}

TEST_F(LimitWuJiangWindowTest, OnlyAReachedBoxIsClaimedAndASuccessShowsItsItemsWithNewGenerals)
{
    window->ZevLoadValue();
    // Status 0 is a box not yet reached and 2 one already claimed; neither click may reach the
    // server, and only status 1 does.
    for (int32_t status : {0, 2})
    {
        State().rewards[1]->status = status;
        window->OnLimitWuJiangRewardZevClick(State().rewards[1]);
        EXPECT_EQ(server->Count("RewardLimitWuJiang"), 0) << status;
    }

    Own("wujiang_guanyu");
    State().rewards[1]->status = 1;
    window->OnLimitWuJiangRewardZevClick(State().rewards[1]);
    ASSERT_TRUE(server->Open("RewardLimitWuJiang"));
    EXPECT_FALSE(server->Open("RewardLimitWuJiang")->retry);
    // The success flag is left unset, which counts as a refusal: no reward popup opens, and the
    // box keeps status 1, so the same click can be made again below.
    auto refused = MakeRef<ZevRewardLimitWuJiangResp>();
    server->Reply("RewardLimitWuJiang", refused);
    EXPECT_TRUE(received.empty());

    window->OnLimitWuJiangRewardZevClick(State().rewards[1]);
    auto claimed = MakeRef<ZevRewardLimitWuJiangResp>();
    claimed->success = true;
    // The claimed box is a separate record with status 2. The cached box still has 1 until the
    // reply is handled, so the last check proves that the reply is written back to the cache.
    claimed->item = MakeRef<ZevBoxRewardItem>();
    claimed->item->CopyFrom(State().rewards[1]);
    claimed->item->status = 2;
    server->Reply("RewardLimitWuJiang", claimed);
    ASSERT_EQ(received.size(), 1u);
    ASSERT_EQ(received[0].items.size(), 1u);
    EXPECT_EQ(received[0].items[0].first, "wujiang_zhaoyun");
    // The names passed along are the generals owned before the claim, which lets the popup tell
    // that wujiang_zhaoyun is new.
    EXPECT_EQ(received[0].names, std::vector<std::string>{"wujiang_guanyu"});
    EXPECT_EQ(State().rewards[1]->status, 2);
}

TEST_F(LimitWuJiangWindowTest, DrawsCheckGoldAndReportOnlyWhatGoldPaysOnceGranted)
{
    // 10 gold against a price of 2500, with no token held: the draw stops at the alert and no
    // request is sent.
    Player().gold = 10;
    window->ZevLoadValue();

    window->OnLimitWuJiangTenBtnZevClick(Variant());
    EXPECT_EQ(server->Count("StartLimitWuJiang"), 0);
    EXPECT_EQ(alerts, std::vector<std::string>{"Buy/No gold"});

    // A free time of 0 makes the one-draw free, so it goes out although 10 gold would not cover
    // the price of 280.
    State().nextFreeTime = 0;
    window->OnLimitWuJiangBtnZevClick(Variant());
    auto sent = server->Open("StartLimitWuJiang");
    ASSERT_TRUE(sent);
    EXPECT_FALSE(sent->retry);
    EXPECT_TRUE(static_cast<const ZevStartLimitWuJiangReq*>(sent->message.get())->isOne);
    ReplyDraw({"gold"});

    EXPECT_EQ(Consumed(), "none") << "the free draw reports no spend";

    // With 5000 ms left the draw is no longer free, and 300 gold covers the 280. The spend is
    // reported when the granted reply arrives, so a refused draw would not count as a purchase.
    State().nextFreeTime = 5000;
    Player().gold = 300;
    window->OnLimitWuJiangBtnZevClick(Variant());
    ASSERT_TRUE(server->Open("StartLimitWuJiang"));
    EXPECT_EQ(Consumed(), "none") << "nothing is spent before the server answers";
    ReplyDraw({"gold"});
    EXPECT_EQ(Consumed(), "LimitWuJiang_1;");
    BridgeRecorder::Clear();

    // A single token pays for the whole ten-draw, so it is sent with 0 gold and the alert count
    // stays at the one from the start of the test.
    Hold("summon_limithero", 1);
    Player().gold = 0;
    window->OnLimitWuJiangTenBtnZevClick(Variant());
    ASSERT_TRUE(server->Open("StartLimitWuJiang"));
    EXPECT_EQ(Consumed(), "none");
    EXPECT_EQ(alerts.size(), 1u);
}

TEST_F(LimitWuJiangWindowTest, TenDrawPopsInWhatArrivedAndRevealsNewGeneralsOnce)
{
    Hold("summon_limithero", 3);
    Own("wujiang_guanyu");
    window->ZevLoadValue();
    window->OnLimitWuJiangTenBtnZevClick(Variant());
    redirect = Text("ui_win_a");
    // Three rewards answer a ten-draw, so the window must go by what arrived and not by the ten
    // cells. wujiang_guanyu is already owned, which leaves wujiang_zhaoyun as the new general to
    // reveal.
    ReplyDraw({"wujiang_zhaoyun", "wujiang_guanyu", "wujiang_zhaoyun"});
    EXPECT_TRUE(Active(window->resultPanel));
    (void)engine.RunUntil([&] { return Active(window->continueObj); }, 400);
    ASSERT_TRUE(Active(window->continueObj));

    std::vector<int> shown;
    for (int i = 0; i < limitwujiangZevUIManager::TenCells; ++i)
        if (Active(window->tenProps[static_cast<size_t>(i)]))
            shown.push_back(i);
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(Active(window->oneProp));
    // The last cell may still be growing when the continue mark appears; thirty more frames let it
    // reach full size.
    StepFrames(30);
    EXPECT_FLOAT_EQ(window->tenProps[2]->transform().localScale().x, 1.f);
    EXPECT_NE(std::find(requested.begin(), requested.end(), "ui_win_showwujiang"), requested.end());

    window->OnContinueZevClick(Variant());
    EXPECT_FALSE(Active(window->resultPanel));
}

TEST_F(LimitWuJiangWindowTest, ADrawWithoutGeneralsOpensNoReveal)
{
    State().nextFreeTime = 0;
    window->OnLimitWuJiangBtnZevClick(Variant());
    // The lone reward is an item, so it fills the single cell, and waiting for the continue mark
    // makes sure that the reveal step has been passed.
    ReplyDraw({"gold"});
    (void)engine.RunUntil([&] { return Active(window->continueObj); }, 400);
    EXPECT_TRUE(Active(window->oneProp));
    EXPECT_EQ(std::find(requested.begin(), requested.end(), "ui_win_showwujiang"), requested.end());
}
} // namespace
} // namespace zev::testing
