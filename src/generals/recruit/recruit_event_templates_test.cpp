// The limited-general event and the tavern opened from their packed templates.

#include "api/state_testing.h"
#include "city/city_testing.h"
#include "city/frame/zev_top_window_content.h"
#include "engine/anim/skeleton_player.h"
#include "engine/assets/asset.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/state/event_caches.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "generals/recruit/limitwujiang_zev_ui_manager.h"
#include "generals/recruit/tavern_chat_reward_prop.h"
#include "generals/recruit/tavern_invite_event_prop.h"
#include "generals/recruit/tavern_invite_zev_ui_manager.h"
#include "generals/recruit/zev_box_reward_prop.h"
#include "generals/recruit/zev_point_rank_item.h"
#include "generals/recruit/zev_point_rank_list.h"
#include "protocol/alert_hooks.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/social_records.h"
#include "protocol/messages/strategist.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/popups/zev_reward_item_prop.h"
#include "ui/ui3d/ui3d_manager.h"
#include "ui/ui3d/zev_ui3d_helper.h"

#include <gtest/gtest.h>
#include <memory>

namespace zev::testing
{
namespace
{
// Stands in for the script layer's button, under its registered name, to see what the tavern hands it.
class ScriptButtonProbe final : public Behaviour
{
public:
    // Static, so the values outlast the component and the test; a test clears them before it
    // counts.
    inline static std::vector<int64_t> values;
    void SetSpecialValue(const Variant& value) { values.push_back(value.AsInt64()); }
};
ZEV_REGISTER_TYPE_AS(ScriptButtonProbe, "UIEventForLua")
    .Handler("SetSpecialValue", &ScriptButtonProbe::SetSpecialValue);

// Opens the two recruit windows from their real packed templates, over small tables and texts made
// here. The server's replies are handed over by the tests, so a test decides when a window gets
// its data.
class RecruitEventTemplatesTest : public CityTest
{
protected:
    void SetUp() override
    {
        // The base goes first, since the engine, manager, controller and facade used below are
        // inherited.
        CityTest::SetUp();
        // A table is given by columns, and the values at the same position form a row: the second
        // Tavern row joins wujiang_zhaoyun, Zhao Yun and head_zhaoyun. The expected stars, country
        // mark, box sprites and visitor names further down come from these rows.
        auto root = MakeRoot({
            {"actor",
             {{"actorName", {"wujiang_lvbu"}},
              {"initialstar", {"3"}},
              {"country", {"2"}},
              {"rank", {"90,80,70,60,50"}},
              {"quality", {"S"}},
              {"orientation", {"Warrior"}}}},
            {"startAni",
             {{"actorName", {"wujiang_lvbu"}},
              {"job", {""}},
              {"hand", {"1"}},
              {"weapon", {"w_lvbu"}},
              {"assist", {""}},
              {"act1", {"stand"}},
              {"act2", {"show"}},
              {"act3", {""}}}},
            {"boxreward",
             {{"id", {"0", "1", "2"}},
              {"cannotreceive", {"box0_shut", "box1_shut", "box2_shut"}},
              {"canreceive", {"box0_ready", "box1_ready", "box2_ready"}},
              {"received", {"box0_open", "box1_open", "box2_open"}}}},
            {"Tavern",
             {{"key", {"1", "wujiang_zhaoyun", "wujiang_guanyu"}},
              {"content", {"{0} joins for {1}", "Zhao Yun", "Guan Yu"}},
              {"headFullName", {"", "head_zhaoyun", "head_guanyu"}}}},
        });
        UseTableRoot(root);
        // Must be set before LoadLanguage, which takes its text from here. The requested language
        // name is ignored, so any name yields these lines.
        Localization::SetLanguageSource(
            [](std::string_view) -> std::optional<std::vector<uint8_t>>
            {
                const std::string_view text = "limitwujiang_unrank = Unranked\ntavern_leaveCount = {0}/{1}\n"
                                              "tavern_talk = Talk\ntavern_talked = Talked\n"
                                              "BeforeSworn_level0 = Stranger\nBeforeSworn_level2 = Friendly\n"
                                              "MaleRelation_1 = Brother\ntavern_nameColor_1 = [w]{0}\n"
                                              "tavern_nameColor_3 = [b]{0}\ntavern_eventType_2 = Painter\n"
                                              "tavern_eventQuality_3 = Rare\n";
                return std::vector<uint8_t>(text.begin(), text.end());
            });
        Localization::instance()->LoadLanguage(Text("en"));
        engine.CreateObject("topwindow").AddComponent<ZevTopWindowContent>();
        // Stands in for the confirmation dialog and keeps just its sure callback; a test confirms
        // by calling lastSure.
        AlertHooks::showBuyCountAlertView = [this](const Text&, const Text&, int32_t, const Text&,
                                                   std::function<void()>, const Text&, std::function<void()> onSure,
                                                   bool, const Text&, const Text&) { lastSure = std::move(onSure); };
        // The success animation of the draw. It lasts one second, so a test can wait for its end
        // within the frame bound.
        auto joylog = std::make_shared<SkeletonData>();
        joylog->name = "joylog";
        joylog->animations = {{"animation", 1.0f}};
        SkeletonPlayer::AddData(joylog);

        // One line per window, name and path parted by a comma and ended by CR LF. The plain
        // windows come from the test folder, the recruit ones from the product folder.
        std::string mapping;
        for (const char* name : {"home", "a", "b", "c", "slow", "popup", "start"})
            mapping += std::string("ui_win_") + name + ",Sources/Product/UI/TestWindows/ui_win_" + name + ".prefab\r\n";
        mapping += "ui_win_limitwujiang,Sources/Product/UI/Windows/ui_win_limitwujiang.prefab\r\n"
                   "ui_win_tavernInvite,Sources/Product/UI/Windows/ui_win_tavernInvite.prefab\r\n"
                   "ui_item_pointrank,Sources/Product/UI/Windows/ui_item_pointrank.prefab\r\n";
        manager->LoadAssetMapping(mapping);
        // Lets through the windows these tests really open. Another name is noted in requested and
        // answered with an empty text.
        UIController::checkWindowHook = [this](const Text& name)
        {
            const std::string& n = name.str();
            if (n == "ui_win_limitwujiang" || n == "ui_win_tavernInvite" || n == "ui_win_home" ||
                n == "ui_item_pointrank")
                return name;
            requested.push_back(n);
            return Text("");
        };
        // The order matters: the second entry is the one set to true, and the event page leaves
        // for home when both entries are false.
        testing::AddToPlayerList(*facade, &FacadePlayerFields::weekActivities, false);
        testing::AddToPlayerList(*facade, &FacadePlayerFields::weekActivities, true);
    }
    void TearDown() override
    {
        // The language source and the tables are dropped before the base takes down what it built.
        Localization::SetLanguageSource({});
        DropTables();
        CityTest::TearDown();
    }

    // Opens the event page and answers its opening request with a default state: 50 points, prices
    // of 280 and 2500, no wait for the free draw and six boxes. A test changes that state through
    // adjust, which runs before the reply is sent.
    limitwujiangZevUIManager* OpenLimit(const std::function<void(ZevLimitWuJiangResp&)>& adjust = {})
    {
        controller->ChangeWindow(Handle<GameObject>(), Text("ui_win_limitwujiang"), UIManager::Pars::New(), true,
                                 nullptr);
        // The request has to be open before it can be answered, so frames run until the server has
        // it.
        EXPECT_TRUE(engine.RunUntil([&] { return server->Open("InitLimitWuJiang") != nullptr; }, DefaultFrameBound));
        auto state = MakeRef<ZevLimitWuJiangResp>();
        state->limitWuJiang = Text("wujiang_lvbu");
        state->limitWuJiangCount = 50;
        state->money = 280;
        state->tenMoney = 2500;
        state->nextFreeTime = 0;
        // The boxes keep their default status, which the page shows as shut; a test that needs a
        // ready or claimed one sets it in adjust.
        for (int32_t need : {100, 300, 600, 900, 1200, 1500})
        {
            auto box = MakeRef<ZevBoxRewardItem>();
            box->needCount = need;
            state->rewards.Add(box);
        }
        if (adjust)
            adjust(*state);
        server->Reply("InitLimitWuJiang", state);
        EXPECT_TRUE(Settle());
        return Window<limitwujiangZevUIManager>("ui_win_limitwujiang");
    }
    // Same order as OpenLimit, but the caller builds the whole state. The reply carries that very
    // object, so a test can put it into a later reply too.
    TavernInviteZevUIManager* OpenTavern(const Ref<ZevTavernInviteResp>& state)
    {
        controller->ChangeWindow(Handle<GameObject>(), Text("ui_win_tavernInvite"), UIManager::Pars::New(), true,
                                 nullptr);
        EXPECT_TRUE(engine.RunUntil([&] { return server->Open("initJiuGuanInfo") != nullptr; }, DefaultFrameBound));
        server->Reply("initJiuGuanInfo", state);
        EXPECT_TRUE(Settle());
        return Window<TavernInviteZevUIManager>("ui_win_tavernInvite");
    }
    // A visitor with a reward of 5, the number the chat text later shows. The record of the
    // general is left unset, which stands for one the player does not own.
    static Ref<TavernItem> Visitor(int32_t eventId, int32_t level, const char* reward, bool talked = false)
    {
        auto item = MakeRef<TavernItem>();
        item->id = 1;
        item->eventId = eventId;
        item->eventLevel = level;
        item->status = talked;
        item->rewardItem = MakeRef<ZevRewardItem>();
        item->rewardItem->itemName = Text(reward);
        item->rewardItem->count = 5;
        return item;
    }
    // The favour record is created here, while its swornInfo is used as it comes with it. A degree
    // of 45 out of 100 reads as Friendly, and sworn level 15 reads as Brother.
    static Ref<ZevWuJiang> Favour(int32_t cur, int32_t max, bool sworn, int32_t swornLevel)
    {
        auto general = MakeRef<ZevWuJiang>();
        general->favorInfo = MakeRef<ZevFavorInfo>();
        general->favorInfo->curDegree = cur;
        general->favorInfo->maxDegree = max;
        general->favorInfo->isSworn = sworn;
        general->favorInfo->swornInfo->curSwornLevel = swornLevel;
        return general;
    }
    static std::string LabelText(const Handle<ui::Label>& label) { return label ? label->text() : "<none>"; }
    // A missing object counts as inactive, so a false result alone does not prove that the object
    // was bound.
    static bool Active(const Handle<GameObject>& object) { return object && object->activeSelf(); }
};

TEST_F(RecruitEventTemplatesTest, TheEventPageOpensFromItsTemplateWithItsPartsBound)
{
    limitwujiangZevUIManager* w = OpenLimit();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(controller->currentWindow, "ui_win_limitwujiang");
    EXPECT_EQ(LabelText(w->point), "50");
    // The state carries no ranking, so the text for an unranked player is shown.
    EXPECT_EQ(LabelText(w->myRank), "Unranked");
    EXPECT_EQ(LabelText(w->money), "280");
    EXPECT_EQ(LabelText(w->tenMoney), "2500");
    EXPECT_EQ(LabelText(w->orientation), "Warrior");
    ASSERT_TRUE(w->progress);
    // 50 points are half way to the first box at 100. The bar is not a plain share of the last
    // box, as 50 of 1500 would fill about 0.033.
    EXPECT_NEAR(w->progress->fillAmount(), 0.045f, 1e-5f);
    ASSERT_TRUE(w->country);
    EXPECT_EQ(w->country->spriteName, "ui_com_wu1");
    ASSERT_EQ(w->stars.size(), 5u);
    // The actor table gives three initial stars, so the third is lit and the fourth is not.
    EXPECT_TRUE(Active(w->stars[2]));
    EXPECT_FALSE(Active(w->stars[3]));
    ASSERT_EQ(w->wuJAbilitySliders.size(), 5u);
    for (const auto& slider : w->wuJAbilitySliders)
        EXPECT_TRUE(slider);
    EXPECT_TRUE(Active(w->freeObj)) << "no countdown: the free mark";
    EXPECT_FALSE(Active(w->moneyObj));
    EXPECT_FALSE(Active(w->resultPanel));
    EXPECT_TRUE(w->backGroundPanel);
    // The ten result cells must carry their reward component already in the template, because a
    // draw fills them through it.
    ASSERT_EQ(w->tenProps.size(), 10u);
    for (const auto& cell : w->tenProps)
        EXPECT_TRUE(cell && cell->GetComponent<ZevRewardItemProp>());
    EXPECT_TRUE(w->oneProp && w->oneProp->GetComponent<ZevRewardItemProp>());
}

TEST_F(RecruitEventTemplatesTest, TheEventPageGoesBackWhenTheActivityCloses)
{
    ASSERT_NE(OpenLimit(), nullptr);
    // A few frames with the activity open show that the page does not leave by itself.
    StepFrames(5);
    EXPECT_EQ(controller->currentWindow, "ui_win_limitwujiang") << "stays while the activity is open";
    // The list is replaced instead of edited, and refilled with two closed entries; the page must
    // notice this while it is open.
    testing::SetPlayerField(*facade, &FacadePlayerFields::weekActivities, List<bool>::New());
    testing::AddToPlayerList(*facade, &FacadePlayerFields::weekActivities, false);
    testing::AddToPlayerList(*facade, &FacadePlayerFields::weekActivities, false);
    EXPECT_TRUE(engine.RunUntil([&] { return controller->currentWindow == "ui_win_home"; }, DefaultFrameBound));
}

TEST_F(RecruitEventTemplatesTest, ASuccessfulDrawPlaysTheSuccessAnimationOnceAndBindsTheCells)
{
    limitwujiangZevUIManager* w = OpenLimit();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->skeletonAni);
    w->OnLimitWuJiangBtnZevClick(Variant());
    auto reply = MakeRef<ZevStartLimitWuJiangResp>();
    reply->success = true;
    reply->resp = MakeRef<ZevLimitWuJiangResp>();
    // The reply brings a full page state along with the rewards. Copying the cached one keeps the
    // page as it was, so the draw is the one thing that changes.
    reply->resp->CopyFrom(facade->State().limitWuJiangCache->resp);
    auto reward = MakeRef<ZevRewardItem>();
    reward->itemName = Text("gold");
    reward->count = 75;
    reply->rewardItems.Add(reward);
    server->Reply("StartLimitWuJiang", reply);

    // No frame runs between the reply and this check, so the result panel has to open while the
    // reply is handled.
    EXPECT_TRUE(Active(w->resultPanel));
    const SkeletonTrackEntry* entry = w->skeletonAni->Current(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->animationName, "animation");
    // A looping entry would replay the success animation for as long as the panel stays open.
    EXPECT_FALSE(entry->loop);
    // The continue object comes later than the panel, so frames must run until it shows.
    EXPECT_TRUE(engine.RunUntil([&] { return Active(w->continueObj); }, DefaultFrameBound));
    auto* cell = w->oneProp->GetComponent<ZevRewardItemProp>();
    ASSERT_TRUE(cell && cell->lbCount);
    // Looks for the number alone, so text around the count does not matter.
    EXPECT_NE(cell->lbCount->text().find("75"), std::string::npos) << cell->lbCount->text();
}

TEST_F(RecruitEventTemplatesTest, TheTavernOpensFromItsTemplateUnderTheTopBarAndHidesMissingVisitors)
{
    auto state = MakeRef<ZevTavernInviteResp>();
    state->talkLeaveCount = 2;
    state->talkTotalCount = 5;
    state->drinkSilverPrice = 5000;
    state->maxSliverDrinkCount = 3;
    // Two visitors for four cells: the first two cells are shown and the other two hidden. The
    // second visitor has been talked to, which its caption must tell.
    for (bool talked : {false, true})
    {
        auto item = MakeRef<TavernItem>();
        item->eventId = 1;
        item->status = talked;
        item->rewardItem = MakeRef<ZevRewardItem>();
        item->rewardItem->itemName = Text("gift_tea");
        state->items.Add(item);
    }
    auto* w = OpenTavern(state);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->resetTopWindow);
    // Filled from the text {0}/{1} with the talks left and the total.
    EXPECT_EQ(LabelText(w->leaveCount), "2/5");
    EXPECT_EQ(LabelText(w->drinkPrice), "5000");
    ASSERT_TRUE(w->drinkIcon);
    EXPECT_EQ(w->drinkIcon->spriteName, "ui_main_yinbi");
    ASSERT_EQ(w->tavernItems.size(), 4u);
    EXPECT_TRUE(Active(w->tavernItems[0]));
    EXPECT_TRUE(Active(w->tavernItems[1]));
    EXPECT_FALSE(Active(w->tavernItems[2]));
    EXPECT_FALSE(Active(w->tavernItems[3]));
    ASSERT_EQ(w->chatCaptions.size(), 4u);
    EXPECT_EQ(LabelText(w->chatCaptions[1]), "Talked");
    EXPECT_FALSE(Active(w->chatWindow));
    EXPECT_FALSE(Active(w->funcObj));
    EXPECT_TRUE(w->chatRewardObj);
    EXPECT_TRUE(w->fx);
}

TEST_F(RecruitEventTemplatesTest, VisitorCellsShowTheRelationOrTheTraderAndOpenTheChatWithItsReward)
{
    auto state = MakeRef<ZevTavernInviteResp>();
    state->talkLeaveCount = 3;
    auto stranger = Visitor(5, 1, "wujiang_zhaoyun"); // not the player's: no record
    auto friendly = Visitor(5, 1, "wujiang_zhaoyun");
    // Same general as the stranger, but with a favour record; that record alone turns Stranger
    // into Friendly.
    friendly->detail = Favour(45, 100, false, 0);
    auto sworn = Visitor(5, 1, "wujiang_guanyu", true);
    sworn->detail = Favour(100, 100, true, 15);
    auto painter = Visitor(2, 3, "gift_tea");
    for (const auto& item : {stranger, friendly, sworn, painter})
        state->items.Add(item);
    auto* w = OpenTavern(state);
    ASSERT_NE(w, nullptr);

    std::vector<TavernInviteEventProp*> cells;
    // A cell without the component is kept as null, so the positions still match the visitors and
    // the check below names the fault.
    for (const auto& object : w->tavernItems)
        cells.push_back(object ? object->GetComponent<TavernInviteEventProp>() : nullptr);
    ASSERT_EQ(cells.size(), 4u);
    for (auto* cell : cells)
        ASSERT_NE(cell, nullptr);
    // The event level picks the colour text: level 1 wraps the name in [w], level 3 in [b]. For
    // event 5 the name is looked up from the reward in the Tavern table.
    EXPECT_EQ(LabelText(cells[0]->lbName), "[w]Zhao Yun");
    EXPECT_EQ(LabelText(cells[0]->lbDesc), "Stranger");
    EXPECT_EQ(LabelText(cells[1]->lbDesc), "Friendly");
    EXPECT_EQ(LabelText(cells[2]->lbDesc), "Brother");
    // The trader is named by its event type, and its description is the quality of its level
    // instead of a relation.
    EXPECT_EQ(LabelText(cells[3]->lbName), "[b]Painter");
    EXPECT_EQ(LabelText(cells[3]->lbDesc), "Rare");
    EXPECT_TRUE(cells[3]->head && cells[3]->frame) << "heads and frames come from the head atlas";
    ASSERT_TRUE(cells[2]->chatBtn);
    auto* talkedButton = cells[2]->chatBtn->GetComponent<ui::Button>();
    ASSERT_NE(talkedButton, nullptr);
    // A visitor already talked to keeps a visible caption, but the button no longer takes a click.
    EXPECT_FALSE(talkedButton->isEnabled());
    EXPECT_TRUE(cells[1]->chatBtn->GetComponent<ui::Button>()->isEnabled());
    EXPECT_EQ(LabelText(cells[2]->lbChat), "Talked");

    // The chat button's click reaches the window: the chat panel opens with the visitor's reward.
    ASSERT_TRUE(cells[1]->click);
    // Calls the click handler directly with the button, as a tap would.
    cells[1]->click->onClick(cells[1]->chatBtn);
    EXPECT_TRUE(Active(w->chatWindow));
    // The first Tavern row, {0} joins for {1}, filled with the general's name and the reward count
    // of 5.
    EXPECT_EQ(LabelText(w->chatText), "Zhao Yun joins for 5");
    ASSERT_TRUE(w->chatReward);
    // The stranger offers the same reward, so the object itself is compared to prove that the
    // clicked visitor was opened.
    EXPECT_EQ(w->chatReward->item, friendly);
    EXPECT_EQ(LabelText(w->chatReward->lbName), "Zhao Yun");
}

TEST_F(RecruitEventTemplatesTest, ARefreshThatOpensTheTravellingTraderHandsItsButtonTheTimeLeft)
{
    auto state = MakeRef<ZevTavernInviteResp>();
    state->feastGoldPrice = 100;
    // 500 gold covers the feast price of 100, so the click reaches the confirmation.
    Player().gold = 500;
    auto* w = OpenTavern(state);
    ASSERT_NE(w, nullptr);
    GameObject* trader = nullptr;
    if (Transform* t = w->transform().Find("window/center/buttons/LuaBtnTrader"))
        trader = &t->gameObject();
    // The button is found by its path in the template, so moving or renaming it there fails the
    // test here.
    ASSERT_NE(trader, nullptr);
    // The list is shared by the whole program and may hold values from an earlier test.
    ScriptButtonProbe::values.clear();

    auto reply = MakeRef<TavernRefreshResp>();
    reply->success = true;
    reply->tavernResp = state;
    reply->activateYunYou = true;
    reply->btnLastTime = 7200000;
    // Without a script component on the button nothing is set.
    w->OnFeastBtnZevClick(Variant());
    ASSERT_TRUE(lastSure);
    // The click just raises the dialog; confirming it is what sends the refresh request answered
    // next.
    lastSure();
    server->Reply("jiuGuanRefreshEvent", reply);
    // The panel opens even though the button had no component to take the time.
    EXPECT_TRUE(Active(w->funcObj));
    EXPECT_TRUE(ScriptButtonProbe::values.empty());

    trader->AddComponent<ScriptButtonProbe>();
    w->OnFeastBtnZevClick(Variant());
    lastSure();
    server->Reply("jiuGuanRefreshEvent", reply);
    // One value, unchanged from btnLastTime: the first refresh was not stored and delivered late,
    // and the second was handed over once.
    EXPECT_EQ(ScriptButtonProbe::values, std::vector<int64_t>{7200000});
}

TEST_F(RecruitEventTemplatesTest, BoxesShowTheirStateAndClaimOnClickAndTheRankingShowsMedalsThenNumbers)
{
    limitwujiangZevUIManager* w = OpenLimit(
        [](ZevLimitWuJiangResp& state)
        {
            state.limitWuJiangCount = 350;
            // Status 2 is claimed and 1 is ready, while the third box keeps its default. The
            // status picks the table column and the box position picks the row, so the first box
            // shows box0_open and the second box1_ready.
            state.rewards[0]->status = 2;
            state.rewards[1]->status = 1;
            // Two rewards for a tooltip of four cells, so the second cell is shown and the third
            // hidden.
            for (const char* item : {"gold", "silver"})
            {
                auto reward = MakeRef<ZevRewardItem>();
                reward->itemName = Text(item);
                reward->count = 3;
                state.rewards[1]->rewardItems.Add(reward);
            }
            state.singleRankResp = MakeRef<ZevSingleRankResp>();
            // Ranks 1 and 5 cover both looks of a row: a medal picture without a number, and a
            // number without a medal.
            for (auto [rank, name, points] : {std::tuple{1, "Cao", 900}, std::tuple{5, "Sun", 120}})
            {
                auto row = MakeRef<ZevRankPlayerInfo>();
                row->rank = rank;
                row->playerBaseInfo->playerName = Text(name);
                row->val = points;
                state.singleRankResp->players.Add(row);
            }
        });
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->rewards.size(), 6u);
    ZevBoxRewardProp* claimed = w->rewards[0].Get();
    ZevBoxRewardProp* ready = w->rewards[1].Get();
    ZevBoxRewardProp* shut = w->rewards[2].Get();
    ASSERT_TRUE(claimed && ready && shut);
    EXPECT_EQ(claimed->icon->spriteName, "box0_open");
    EXPECT_EQ(ready->icon->spriteName, "box1_ready");
    EXPECT_EQ(shut->icon->spriteName, "box2_shut");
    EXPECT_EQ(LabelText(ready->count), "300");
    ASSERT_EQ(ready->items.size(), 4u);
    EXPECT_TRUE(Active(ready->items[1]));
    EXPECT_FALSE(Active(ready->items[2]));
    ASSERT_TRUE(ready->detailPanel);
    EXPECT_FALSE(ready->detailPanel->gameObject().activeSelf()) << "the tooltip waits for a press";
    // The tooltip is open just while the box is held, and the release must close it again.
    ready->OnPress(true);
    EXPECT_TRUE(ready->detailPanel->gameObject().activeSelf());
    ready->OnPress(false);
    EXPECT_FALSE(ready->detailPanel->gameObject().activeSelf());

    ASSERT_TRUE(claimed->clickWrapper && ready->clickWrapper);
    // The claimed box is clicked first, so the count of zero cannot hide a request made by the
    // ready one.
    claimed->clickWrapper->onClick(Handle<GameObject>(claimed->gameObject()));
    EXPECT_EQ(server->Count("RewardLimitWuJiang"), 0) << "a claimed box sends nothing";
    ready->clickWrapper->onClick(Handle<GameObject>(ready->gameObject()));
    EXPECT_EQ(server->Count("RewardLimitWuJiang"), 1);

    ASSERT_TRUE(w->rankList);
    std::vector<ZevPointRankItem*> rows;
    // The list may hold hidden rows or objects without the component; these are skipped. The row
    // is read after the component was found, so an empty handle is not followed.
    for (const auto& row : w->rankList->ZevItems())
        if (auto* item = row ? row->GetComponent<ZevPointRankItem>() : nullptr; item && row->activeSelf())
            rows.push_back(item);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(LabelText(rows[0]->rank), "");
    EXPECT_EQ(rows[0]->icon->spriteName, "ui_paihangbang_xiao1");
    EXPECT_EQ(LabelText(rows[0]->playerName), "Cao");
    EXPECT_EQ(LabelText(rows[0]->point), "900");
    EXPECT_EQ(LabelText(rows[1]->rank), "5");
    EXPECT_FALSE(rows[1]->icon->gameObject().activeSelf());
    EXPECT_FALSE(rows[1]->back->gameObject().activeSelf()) << "odd ranks go without the background";
}

TEST_F(RecruitEventTemplatesTest, TheShowcaseCameraLivesWhileThePageIsOpenAndAMissingModelLeavesThePageWhole)
{
    // The UI 3D layer is there, but no model of the featured general is packed.
    engine.CreateObject("UI3DManager").AddComponent<UI3DManager>();
    engine.CreateObject("UI3DHelper").AddComponent<ZevUI3DHelper>();
    limitwujiangZevUIManager* w = OpenLimit();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->cfwCam);
    EXPECT_EQ(w->cfwCam->name, "cfwLimitWuJiangCam");
    EXPECT_TRUE(w->cfwCam->activeSelf());
    // Frames give a model load time to end. Without a model, obj stays empty while the rest of the
    // page keeps its values.
    StepFrames(10);
    EXPECT_FALSE(w->obj);
    EXPECT_EQ(LabelText(w->point), "50");

    // A copy of the handle, because the window and its own cfwCam may be gone after closing. The
    // handle turns false once the camera is destroyed, which shows that the page does not leave it
    // behind.
    const Handle<GameObject> camera = w->cfwCam;
    w->OnCloseBtnZevClick(Variant());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(controller->currentWindow, "ui_win_home");
    EXPECT_FALSE(camera);
}
} // namespace
} // namespace zev::testing
