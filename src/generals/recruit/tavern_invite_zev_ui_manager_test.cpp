/*
 * Tests the tavern window against a fake server and recorded alerts. The fixture wires the
 * window's handles by hand and gives it a ready state, which the tests change through `state` and
 * Visitor before calling the window's methods directly. Prompts are confirmed by calling
 * `lastSure`, and talk and purchase requests are answered with server->Reply. The tests cover
 * which visitors show, the drink refresh, both kinds of visitor click and the purchase of more
 * talks.
 */
#include "city/city_testing.h"
#include "city/frame/zev_top_window_content.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "generals/recruit/tavern_invite_zev_ui_manager.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/strategist.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
// The window and `state` share one response object, so a change made through `state` is seen by
// the window until a reply replaces `myResp`.
class TavernWindowTest : public CityTest
{
protected:
    void SetUp() override
    {
        CityTest::SetUp();
        // The tavern table mixes the two key kinds the window looks up: 7 and 8 are visitor ids
        // with sentence formats, "wujiang_zhaoyun" is a general's name.
        auto root = MakeRoot({
            {"Tavern",
             {{"key", {"7", "8", "wujiang_zhaoyun"}}, {"content", {"{0} brings {1}", "{0} for {1}", "Zhao Yun"}}}},
            {"giftItem", {{"itemName", {"gift_tea"}}, {"name", {"Tea"}}}},
        });
        UseTableRoot(root);
        Localization::SetLanguageSource(
            [](std::string_view) -> std::optional<std::vector<uint8_t>>
            {
                const std::string_view text = "BuyTitle = Buy\nbuy_gold = No gold\nbuy_silver = No silver\n"
                                              "tip = Tip\ntavern_nowujiangTips = Not yours\nrefreshTavern = Refresh?\n"
                                              "tavern_talk = Talk\ntavern_talked = Talked\n"
                                              "tavern_leaveCount = {0}/{1}\n";
                return std::vector<uint8_t>(text.begin(), text.end());
            });
        Localization::instance()->LoadLanguage(Text("en"));
        // The top bar has to exist, as its money check raises the "No gold" alert; the window's
        // plain comparison would fail without one.
        engine.CreateObject("topwindow").AddComponent<ZevTopWindowContent>();
        dialogs.RecordPrices(true);

        GameObject& host = engine.CreateObject("ui_win_tavernInvite");
        window = &host.AddComponent<TavernInviteZevUIManager>();
        // These cells carry no TavernInviteEventProp, so ZevLoadValue takes its fallback branch
        // and sets visibility and captions itself.
        for (int i = 0; i < 4; ++i)
        {
            window->tavernItems.push_back(Handle<GameObject>(Child(host, "cell")));
            window->chatCaptions.push_back(Handle<ui::Label>(Child(host, "caption").AddComponent<ui::Label>()));
        }
        window->chatWindow = Handle<GameObject>(Child(host, "chat"));
        window->chatWindow->SetActive(false);
        window->chatText = Handle<ui::Label>(Child(host, "chatText").AddComponent<ui::Label>());
        window->drinkPrice = Handle<ui::Label>(Child(host, "drinkPrice").AddComponent<ui::Label>());
        window->drinkIcon = Handle<ui::Sprite>(Child(host, "drinkIcon").AddComponent<ui::Sprite>());

        state = MakeRef<ZevTavernInviteResp>();
        state->talkLeaveCount = 3;
        state->talkTotalCount = 5;
        state->drinkSilverPrice = 5000;
        state->drinkGoldPrice = 20;
        // The silver drinks start out used up, 3 of 3, so a drink costs 20 gold and not 5000
        // silver.
        state->maxSliverDrinkCount = 3;
        state->curDrinkCount = 3;
        window->myResp = state;
    }
    void TearDown() override
    {
        // The language source is set through a static function and would otherwise reach into
        // later tests.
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
    // Adds a visitor to the shared state; call order therefore decides the cell. `priceType` 1
    // makes the price gold, and `owned` gives the item the `detail` without which a general
    // refuses to chat.
    Ref<TavernItem> Visitor(int32_t id, int32_t eventId, const char* reward, bool owned, int32_t price = 0)
    {
        auto item = MakeRef<TavernItem>();
        item->id = id;
        item->eventId = eventId;
        item->price = price;
        item->priceType = 1;
        item->uuId = Text("u" + std::to_string(id));
        item->rewardItem = MakeRef<ZevRewardItem>();
        item->rewardItem->itemName = Text(reward);
        item->rewardItem->count = 2;
        if (owned)
            item->detail = MakeRef<ZevWuJiang>();
        state->items.Add(item);
        return item;
    }
    static bool Active(const Handle<GameObject>& object) { return object && object->activeSelf(); }

    TavernInviteZevUIManager* window = nullptr;
    Ref<ZevTavernInviteResp> state;
};

TEST_F(TavernWindowTest, ShowsOnlyTheVisitorsThatCameAndMarksTalkedOnes)
{
    // Visitor 7 lands in cell 0 and visitor 8 in cell 1. Cells 2 and 3 have no item at all, which
    // checks the other way of being hidden.
    Visitor(7, 5, "wujiang_zhaoyun", true)->status = true;
    Visitor(8, 3, "", false);
    window->ZevLoadValue();
    EXPECT_TRUE(Active(window->tavernItems[0]));
    EXPECT_FALSE(Active(window->tavernItems[1])) << "an empty reward name hides the visitor";
    EXPECT_FALSE(Active(window->tavernItems[2]));
    EXPECT_FALSE(Active(window->tavernItems[3]));
    EXPECT_EQ(window->chatCaptions[0]->text(), "Talked");
    EXPECT_EQ(window->drinkPrice->text(), "20");
    EXPECT_EQ(window->drinkIcon->spriteName, "ui_com_yuanbao");
}

TEST_F(TavernWindowTest, ADrinkAtTheSilverLimitChecksGoldThenConfirmsTheRefresh)
{
    // Silver is plentiful on purpose: 5 gold against a price of 20 must fail even with 100000
    // silver, and no request may be sent.
    Player().gold = 5;
    Player().silver = 100000;
    window->OnDrinkBtnZevClick(Variant());
    EXPECT_EQ(alerts, std::vector<std::string>{"Buy/No gold"});
    EXPECT_EQ(server->Count("jiuGuanRefreshEvent"), 0);

    Player().gold = 50;
    window->OnDrinkBtnZevClick(Variant());
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_EQ(alerts[1], "Tip/Refresh?/20/ui_com_yuanbao");
    ASSERT_TRUE(lastSure);
    // Confirming the prompt is what sends the request, with type "0" for a drink.
    lastSure();
    auto sent = server->Open("jiuGuanRefreshEvent");
    ASSERT_TRUE(sent);
    EXPECT_EQ(static_cast<const TavernRefreshReq*>(sent->message.get())->typeId, "0");
}

TEST_F(TavernWindowTest, AnUnownedGeneralOpensNoChatAndATraderTalkShowsItsItem)
{
    // Talks are left, so the refusal comes from the missing `detail` and not from the talk count.
    const Ref<TavernItem> general = Visitor(7, 5, "wujiang_zhaoyun", false);
    window->ZevEventItemClick(general);
    EXPECT_EQ(alerts, std::vector<std::string>{"Tip/Not yours"});
    EXPECT_FALSE(Active(window->chatWindow));

    const Ref<TavernItem> trader = Visitor(8, 3, "gift_tea", false, 30);
    window->ZevEventItemClick(trader);
    ASSERT_TRUE(Active(window->chatWindow));
    EXPECT_EQ(window->chatText->text(), "Tea for 30");

    Player().gold = 100;
    window->OnSureZevClick(Variant());
    auto reply = MakeRef<ZevRewardTavernResp>();
    reply->success = true;
    // The reply carries an empty state, so the visitor is gone from `myResp`. The reward of two
    // gift_tea must still be shown, since the window kept its own reference to the item.
    reply->tarvernResp = MakeRef<ZevTavernInviteResp>();
    server->Reply("jiuGuanTalk", reply);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].items, (std::vector<std::pair<std::string, int32_t>>{{"gift_tea", 2}}));
    EXPECT_FALSE(Active(window->chatWindow));
}
TEST_F(TavernWindowTest, WithoutChatsLeftBuysMoreWithinTheVipLimitReplacingOnlyTheChatsLeft)
{
    auto row = MakeRef<ZevBuyCount>();
    row->vip = 0;
    // VIP level 0 may buy talks twice: a `buyCount` of 1 still allows a purchase, 2 does not.
    row->tavernTalkCount = 2;
    testing::TakeRulesReply(*facade, [&](ZevSysInfo& rules) { rules.buyCountList.Add(row); });
    const Ref<TavernItem> trader = Visitor(8, 3, "gift_tea", false, 30);
    state->talkLeaveCount = 0;
    state->buyCount = 1;
    state->buyPrice = 40;
    Player().gold = 100;

    window->ZevEventItemClick(trader);
    ASSERT_EQ(alerts.size(), 1u);
    // The language source above has no text for this prompt, so only the icon after the last slash
    // is compared.
    EXPECT_EQ(alerts[0].substr(alerts[0].rfind('/')), "/ui_com_yuanbao");
    EXPECT_FALSE(Active(window->chatWindow));
    ASSERT_TRUE(lastSure);
    lastSure();
    auto bought = MakeRef<ZevBuyTavernCountResp>();
    bought->success = true;
    bought->leaveCount = 4;
    bought->totalCount = 9;
    server->Reply("jiuGuanTalkVipBuy", bought);
    EXPECT_EQ(state->talkLeaveCount, 4);
    // The reply's total of 9 is deliberately different from the state's 5, to show that it is not
    // copied; only the 4 talks left are taken over.
    EXPECT_EQ(state->buyCount, 1);
    EXPECT_EQ(state->talkTotalCount, 5);

    state->talkLeaveCount = 0;
    // The purchase did not raise the count, so it is set by hand to reach the limit. The second
    // click then yields the VIP alert and no further request.
    state->buyCount = 2;
    window->ZevEventItemClick(trader);
    EXPECT_EQ(server->Count("jiuGuanTalkVipBuy"), 1);
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_NE(alerts[1].find("buytavernvipcountnotenough"), std::string::npos) << alerts[1];
}

} // namespace
} // namespace zev::testing
