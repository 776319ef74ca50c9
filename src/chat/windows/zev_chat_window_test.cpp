// The chat overlay from its shipped template: the send path's checks in order, the answers of "DoNewChat",
// what arrives and what is shown, the action popup on another player, and the hooks its binder fills.

#include "api/city/inventory_api.h"
#include "api/zev_http_wrapper.h"
#include "chat/net/chat_manager.h"
#include "chat/windows/zev_chat_window.h"
#include "city/city_testing.h"
#include "core/type_binders.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/input.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/social.h"
#include "protocol/messages/zone.h"
#include "resources/object_cache.h"
#include "ui/template_containers.h"
#include "ui/window_hooks.h"

#include <gtest/gtest.h>
#include <utility>

namespace zev::testing
{
namespace
{
/// The windows a change brings in the strip's test: their InitShow waits while the test asks it to.
template <int N> class StandInWindow final : public RecordingWindow
{
};
} // namespace

ZEV_REGISTER_TYPE(RecordingWindow).Base<UIManager>();
ZEV_REGISTER_TYPE_AS(StandInWindow<0>, "aZevUIManager").Base<RecordingWindow>();
ZEV_REGISTER_TYPE_AS(StandInWindow<1>, "bZevUIManager").Base<RecordingWindow>();

namespace
{
// Fixture holding one overlay built from the real template beside a chat manager. Tests drive it
// through click handlers, the fake server's answers and the manager's callbacks, and read the
// result from toasts, alerts, requested windows and busSends.
class ChatWindowTest : public CityTest
{
protected:
    // The order matters: the asset mapping comes before the caching that needs it, the templates
    // are cached before the overlay is created from them, and the component exists before the
    // binder is run on it.
    void SetUp() override
    {
        CityTest::SetUp();
        manager->LoadAssetMapping("chatwindow,Sources/Product/UI/Scene/chatwindow.prefab\r\n"
                                  "ui_item_ChatMessage,Sources/Product/UI/MainCity/ui_item_ChatMessage.prefab\r\n");
        chat = &engine.CreateObject("chatManager").AddComponent<ChatManager>();
        bool cached = false;
        // Caching finishes through a callback in a later frame, so the engine has to run until the
        // flag flips. CreateObject is called only after that.
        cache->CacheAssets(false, "chat", {}, [&cached] { cached = true; }, {"chatwindow", "ui_item_ChatMessage"});
        ASSERT_TRUE(engine.RunUntil([&cached] { return cached; }, DefaultFrameBound));
        GameObject* overlay = cache->CreateObject("chatwindow");
        ASSERT_NE(overlay, nullptr);
        window = &overlay->AddComponent<ZevChatWindow>();
        // The component is added by type here, so the binder registered under the name
        // "ZevChatWindow" is run by hand. Without it the hooks used by the later tests would not
        // point at this overlay.
        ASSERT_TRUE(TypeBinders::Bind("ZevChatWindow", *window));
        // Replaces the chat manager's send with a recorder. Nothing comes back from a bus in these
        // tests, so after a successful check IsSendingMsg stays true until a test delivers the
        // player's own line or resets the flag.
        window->busSend = [this](int32_t chatType, const Text& text) { busSends.push_back({chatType, text.str()}); };
        // The player's zone is "s1", the same as the default zone of Line, so a record counts as
        // coming from another zone only when a test names a different one.
        facade->SetZone(Text("s1"), facade->ZevServerName());
        Player().playerId = Text("me");
        // Baseline in which a send passes: level 30 against an unlock level of 10, VIP level 2
        // against a limit of 1, and three trumpets of each kind. A test then spoils just the value
        // it is about.
        Player().Level = 30;
        Player().VipLevel = 2;
        Rules().unlockChat = 10;
        window->_limitVipLevel = 1;
        Trumpets(3, 3, 3);
        StepFrames(2);
    }

    void Trumpets(int32_t small, int32_t big, int32_t gold)
    {
        // Only the first element spells out std::pair. The list's element type is deduced from it,
        // and the two braced elements after it are converted to that type.
        for (auto [key, count] : {std::pair{ZevChatWindow::KEY_XIAOLABA, small},
                                  {ZevChatWindow::KEY_DALABA, big},
                                  {ZevChatWindow::KEY_JINLABA, gold}})
        {
            auto item = MakeRef<ZevPackageItemInfo>();
            item->itemId = Text(key);
            item->count = count;
            // The update sets the count instead of adding to it: tests call Trumpets(3, 3, 3)
            // again and again and still expect to find 3.
            ZevUpdatePackageItem(*facade, item);
        }
    }

    // Builds a record as it would arrive from the bus. System lines (groups 6 and 7) are made with
    // an empty sender. The content is filled in directly, which relies on a new ChatRecord already
    // holding its content object.
    static Ref<ChatRecord> Line(int32_t group, const char* sender, const char* zone = "s1", const char* text = "hi")
    {
        auto record = MakeRef<ChatRecord>();
        record->chatType = group;
        record->content->playerId = Text(sender);
        record->content->nickName = Text(std::string("nick-") + sender);
        record->content->zone = Text(zone);
        record->content->content = Text(text);
        return record;
    }

    void Type(const std::string& text) { window->_input->SetValue(text); }

    /// Past the send throttle.
    void Wait() { engine.RunFrames(static_cast<int32_t>(ZevChatWindow::ThrottleSeconds * 60) + 10); }

    // Plain pointers to components that belong to their game objects; the fixture never deletes
    // them.
    ChatManager* chat = nullptr;
    ZevChatWindow* window = nullptr;
    // Channel and text of each line handed to busSend, in sending order.
    std::vector<std::pair<int32_t, std::string>> busSends;
};

TEST_F(ChatWindowTest, TheTemplateGivesEveryPositionTheOverlayTakes)
{
    const GameObject& o = window->gameObject();
    ASSERT_TRUE(o.GetComponent<ObjectListContainer>());
    // The overlay takes its widgets by position in these lists, so the exact sizes are pinned: an
    // entry added or removed in the template would shift the ones after it.
    EXPECT_EQ(o.GetComponent<ObjectListContainer>()->pars.size(), 30u);
    ASSERT_TRUE(o.GetComponent<OnClickContainer>());
    EXPECT_EQ(o.GetComponent<OnClickContainer>()->onClickWrappers.size(), 26u);
    for (const Handle<OnClickWrapper>& wrapper : o.GetComponent<OnClickContainer>()->onClickWrappers)
        EXPECT_TRUE(wrapper);
    // Goes through pointers to the window's own handles, so what is tested is what the wiring
    // stored, not a second lookup in the template.
    for (const Handle<GameObject>* widget : {&window->mainChatWindow,
                                             &window->smallChatWindow,
                                             &window->_mainHint,
                                             &window->_noPrivateChatBtnWindow,
                                             &window->_currentSendMessageTypeBtn,
                                             &window->_legionTab,
                                             &window->_smallHint,
                                             &window->_privateChatBtn,
                                             &window->_nativeServerBtn,
                                             &window->_worldBtn,
                                             &window->_vipBtn,
                                             &window->_legionBtn,
                                             &window->_interactionWindow,
                                             &window->_shadePanel,
                                             &window->_noPrivateWindowlegionBtn,
                                             &window->_containPrivateWindowlegionBtn,
                                             &window->_addFriendForbidSprite,
                                             &window->_detailForbidSprite,
                                             &window->_battleForbidSprite,
                                             &window->_PrivateForbidSprite})
        EXPECT_TRUE(*widget);
    EXPECT_TRUE(window->_input);
    EXPECT_EQ(window->_input->maxLength, ZevChatWindow::InputLimit);
    EXPECT_TRUE(window->sprite_bg);
    EXPECT_TRUE(window->rightWindow);
    EXPECT_TRUE(window->pageTable);
    EXPECT_TRUE(window->_chatMessageList);
    EXPECT_TRUE(window->_smallchatMessageList);
}

// Each row spoils one condition of a send that would otherwise pass, so the toast or alert shows
// which check refused it. The last row spoils nothing and must reach the server.
TEST_F(ChatWindowTest, TheSendChecksRefuseInTheirOrder)
{
    struct Case
    {
        const char* name;
        std::function<void()> arrange;
        int32_t channel;
        const char* text;
        const char* toast; // empty: none
        const char* alert; // empty: none
        // Whether the click adds one "DoNewChat" request. A refused line must not cost a request.
        bool asksServer;
    };
    const Case cases[] = {
        {"pending", [this] { window->IsSendingMsg = true; }, 1, "hi", "chat_sendingMsg", "", false},
        {"below the unlock level", [this] { Player().Level = 5; }, 1, "hi", "ChatUnlock", "", false},
        {"empty text", {}, 1, "", "", "", false},
        {"system channel", {}, 7, "hi", "chat_canNotSend", "", false},
        {"throttle", [this] { window->lastClickTime = Time::realTime(); }, 3, "hi", "chat_frequencyTooFast", "", false},
        {"no small trumpet", [this] { Trumpets(0, 3, 3); }, 1, "hi", "", "BuyTitle/chat_buyxiaolaba", false},
        {"no big trumpet", [this] { Trumpets(3, 0, 3); }, 2, "hi", "", "BuyTitle/chat_buydalaba", false},
        {"no gold trumpet", [this] { Trumpets(3, 3, 0); }, 5, "hi", "", "BuyTitle/chat_buyjinlaba", false},
        {"VIP below the limit", [this] { window->_limitVipLevel = 5; }, 2, "hi", "", "tip/chat_limitVipLevel", false},
        {"private without a partner", {}, 4, "hi", "chatInputPrivateDefault", "", false},
        {"zone", {}, 1, "hi", "", "", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Runs 190 frames (3 seconds at 60 frames, plus 10), so that the click time kept by the
        // previous row cannot make this one fail on the throttle.
        Wait();
        toasts.clear();
        alerts.clear();
        // The "pending" row leaves this flag set, and it would refuse the rows after it.
        window->IsSendingMsg = false;
        window->SetZevCurrentChatType(c.channel);
        Type(c.text);
        // Runs after the resets and after Wait. Earlier, the pending flag would be cleared again
        // and the throttle row's click time would already be too old. Rows without a change hold
        // an empty function, which tests false.
        if (c.arrange)
            c.arrange();
        // The server's count runs over the whole test, so a row is judged by the difference across
        // its own click.
        const int before = server->Count("DoNewChat");
        window->ZevOnSendBtnZevClick();
        if (*c.toast)
        {
            ASSERT_EQ(toasts.size(), 1u);
            EXPECT_EQ(toasts[0], c.toast);
        }
        else
            EXPECT_TRUE(toasts.empty());
        if (*c.alert)
        {
            ASSERT_EQ(alerts.size(), 1u);
            EXPECT_EQ(alerts[0], c.alert);
        }
        else
            EXPECT_TRUE(alerts.empty());
        EXPECT_EQ(server->Count("DoNewChat") - before, c.asksServer ? 1 : 0);
        Player().Level = 30;
        Trumpets(3, 3, 3);
        window->_limitVipLevel = 1;
        // Answers the request of the passing row so that it does not stay open. The reply keeps
        // its default success value, and the final check on busSends requires that such an answer
        // sends nothing.
        if (server->Open("DoNewChat"))
            server->Reply("DoNewChat", MakeRef<ZevChatInfo>());
    }
    EXPECT_TRUE(busSends.empty());
}

TEST_F(ChatWindowTest, TheThrottleTimeIsKeptEvenWhenALaterCheckRefuses)
{
    Trumpets(0, 0, 0);
    window->SetZevCurrentChatType(1);
    Type("hi");
    // Stopped by the missing trumpet, yet the click time has been stored by then. The legion line
    // typed next needs no trumpet, so only the throttle can be what refuses it.
    window->ZevOnSendBtnZevClick();
    ASSERT_EQ(alerts.size(), 1u);
    Trumpets(3, 3, 3);
    window->SetZevCurrentChatType(3); // legion: no item, no server check
    Type("again");
    window->ZevOnSendBtnZevClick();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0], "chat_frequencyTooFast");
    Wait();
    toasts.clear();
    Type("later");
    window->ZevOnSendBtnZevClick();
    EXPECT_TRUE(toasts.empty());
    EXPECT_FALSE(window->IsSendingMsg); // a legion line never waits
    EXPECT_EQ(server->Count("DoNewChat"), 0);
}

// Trumpets start at 3 and each reply carries 7, so 7 afterwards means the count was taken from the
// answer and 3 that it was left alone. A silenced answer with success still goes to the bus, but
// its counts are not taken over.
TEST_F(ChatWindowTest, TheAnswersOfTheServerCheck)
{
    struct Case
    {
        const char* name;
        int32_t channel;
        bool success, silenced, fail;
        int32_t status;
        int32_t trumpetsAfter; // of the channel's trumpet
        bool busSend;
        // A successful check does not end the pending state; the arrival of the player's own line
        // does. A refusal or a transport failure ends it at once, so that the player can try
        // again.
        bool stillSending;
        const char* toast;
    };
    const Case cases[] = {
        {"success", 1, true, false, false, 0, 7, true, true, ""},
        {"world success", 2, true, false, false, 0, 7, true, true, ""},
        {"refused", 1, false, false, false, 0, 3, false, false, ""},
        {"silenced yet sent", 5, true, true, false, 0, 3, true, true, "chatsilencedhour"},
        {"silenced and refused", 1, false, true, false, 0, 3, false, false, "chatsilencedhour"},
        {"transport failure", 1, false, false, true, 0, 3, false, false, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Wait();
        Trumpets(3, 3, 3);
        busSends.clear();
        toasts.clear();
        window->SetZevCurrentChatType(c.channel);
        Type("hello");
        window->ZevOnSendBtnZevClick();
        ASSERT_TRUE(window->IsSendingMsg);
        // The request has to be read while it is open, before Reply or Fail answers it.
        auto sent = server->Open("DoNewChat");
        ASSERT_TRUE(sent);
        const auto* req = static_cast<const ZevDoChatReq*>(sent->message.get());
        EXPECT_EQ(req->chatType, c.channel);
        EXPECT_EQ(req->content.str(), "hello");
        if (c.fail)
            server->Fail("DoNewChat", "down");
        else
        {
            auto reply = MakeRef<ZevChatInfo>();
            reply->success = c.success;
            reply->silenced = c.silenced;
            reply->silenceHour = 4;
            reply->num_xiaolaba = reply->num_dalaba = reply->num_jinlaba = 7;
            server->Reply("DoNewChat", reply);
        }
        // Channel 1 spends the small trumpet, channel 2 the big one, and the remaining channel of
        // the table, 5, the gold one.
        const char* key = c.channel == 1   ? ZevChatWindow::KEY_XIAOLABA
                          : c.channel == 2 ? ZevChatWindow::KEY_DALABA
                                           : ZevChatWindow::KEY_JINLABA;
        EXPECT_EQ(ZevGetPackageItemNum(*facade, Text(key)), c.trumpetsAfter);
        EXPECT_EQ(busSends.size(), c.busSend ? 1u : 0u);
        // EXPECT does not stop the test, so the vector is checked again before its first element
        // is read.
        if (c.busSend && !busSends.empty())
        {
            EXPECT_EQ(busSends[0].first, c.channel);
            EXPECT_EQ(busSends[0].second, "hello");
        }
        EXPECT_EQ(window->IsSendingMsg, c.stillSending);
        // Counts one key instead of comparing the whole list, so a further toast beside the
        // expected one does not fail the row.
        EXPECT_EQ(std::count(toasts.begin(), toasts.end(), std::string(c.toast)), *c.toast ? 1 : 0);
        // Rows that reached the bus leave the flag set, and the next row's click would be refused
        // as still pending.
        window->IsSendingMsg = false;
    }
}

// The gift is an addition to the normal path: the popup with the items opens and is kept in
// viewObj, and the line still goes out on the bus once.
TEST_F(ChatWindowTest, AGiftAnswerShowsItsItemsOverTheOverlay)
{
    window->SetZevCurrentChatType(1);
    Type("gift");
    window->ZevOnSendBtnZevClick();
    auto reply = MakeRef<ZevChatInfo>();
    reply->success = true;
    reply->status = 2;
    auto item = MakeRef<ZevRewardItem>();
    item->itemName = Text("coin");
    item->count = 5;
    reply->rewardItems = List<Ref<ZevRewardItem>>::New();
    reply->rewardItems.Add(item);
    server->Reply("DoNewChat", reply);
    ASSERT_EQ(received.size(), 1u);
    ASSERT_EQ(received[0].items.size(), 1u);
    EXPECT_EQ(received[0].items[0].first, "coin");
    EXPECT_EQ(window->viewObj.Get(), popup);
    EXPECT_EQ(busSends.size(), 1u);
}

TEST_F(ChatWindowTest, ShownLinesFollowTheViewTheBlockListAndTheCap)
{
    window->_hadJoinLegion = false;
    // One record for each group from 1 to 7, then a second one of group 1 from a blocked sender.
    // That last one must be missing from both views that show group 1.
    chat->chatItems = {Line(1, "a"), Line(2, "b"), Line(3, "c"), Line(4, "d"),
                       Line(5, "e"), Line(6, ""),  Line(7, ""),  Line(1, "blocked")};
    auto blocked = MakeRef<ZevNewBlockPlayer>();
    blocked->playerID = Text("blocked");
    window->blockedPlayers.Add(blocked);
    struct Case
    {
        int32_t view;
        std::vector<int32_t> groups;
    };
    // Groups 6 and 7 appear in each of these views, and view 2 also takes group 5. In view 8 the
    // eight records shrink to six: group 3 drops out because the player has no legion, and the
    // last because its sender is blocked.
    const Case cases[] = {
        {8, {1, 2, 4, 5, 6, 7}}, // no legion line outside a legion, no blocked sender
        {1, {1, 6, 7}},          {2, {2, 5, 6, 7}}, {4, {4, 6, 7}}, {7, {6, 7}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.view);
        window->_curMsgType = c.view;
        window->ZevUpdateChatContent();
        std::vector<int32_t> groups;
        for (const auto& record : window->_currentChatMsgList)
            groups.push_back(record->chatType);
        EXPECT_EQ(groups, c.groups);
    }
    chat->chatItems.clear();
    // Each line's text is its index. Of 150 lines the newest 100 stay, oldest first, so the list
    // runs from "50" to "149".
    for (int i = 0; i < 150; ++i)
        chat->chatItems.push_back(Line(1, "a", "s1", std::to_string(i).c_str()));
    window->_curMsgType = 8;
    window->ZevUpdateChatContent();
    ASSERT_EQ(window->_currentChatMsgList.size(), 100u);
    EXPECT_EQ(window->_currentChatMsgList.front()->content->content.str(), "50");
    EXPECT_EQ(window->_currentChatMsgList.back()->content->content.str(), "149");
}

TEST_F(ChatWindowTest, ArrivalsAreFilteredAndLightTheHints)
{
    // The overlay goes by the name of the current window's object, so renaming it is enough to
    // move the test into the main city, and later out of it.
    controller->uiManager->gameObject().name = "ui_win_main";
    auto blocked = MakeRef<ZevNewBlockPlayer>();
    blocked->playerID = Text("bad");
    window->blockedPlayers.Add(blocked);
    window->_curMsgType = 1;
    // Calls the manager's callback directly, the way an arriving line enters the overlay. The
    // sender is blocked, so the line is dropped although its group belongs to the view.
    chat->_onReceivedMessage(Line(1, "bad"));
    EXPECT_TRUE(window->_currentChatMsgList.empty());
    chat->_onReceivedMessage(Line(2, "other")); // not in the zone view
    EXPECT_TRUE(window->_currentChatMsgList.empty());
    chat->_onReceivedMessage(Line(1, "other"));
    EXPECT_EQ(window->_currentChatMsgList.size(), 1u);

    // The small panel up: a private line lights its mark; opening on another view moves it to the full panel.
    window->_curMsgType = 8;
    window->mainChatWindow->SetActive(false);
    window->smallChatWindow->SetActive(true);
    chat->_onReceivedMessage(Line(4, "friend"));
    EXPECT_TRUE(window->_smallHint->activeSelf());
    window->ZevOnOpenChatBtnZevClick();
    EXPECT_FALSE(window->_smallHint->activeSelf());
    EXPECT_TRUE(window->_mainHint->activeSelf());
    // Opening the full panel on the all view leaves the mark lit, even though that view includes
    // private lines. Only the change to this page puts it out.
    window->OnPageChanged(4);
    EXPECT_FALSE(window->_mainHint->activeSelf());

    // The player's own line ends the pending send and empties the input.
    window->IsSendingMsg = true;
    window->chatContent = Text("suggested");
    Type("mine");
    window->IsSendingMsg = true;
    // The sender equals Player().playerId, which is what makes this the player's own line.
    chat->_onReceivedMessage(Line(1, "me"));
    EXPECT_FALSE(window->IsSendingMsg);
    EXPECT_EQ(window->_input->value(), "");
    EXPECT_TRUE(window->chatContent.IsNullOrEmpty());

    // Outside the main city only others' private lines light the small mark.
    controller->uiManager->gameObject().name = "ui_win_home";
    window->_smallHint->SetActive(false);
    // Three arrivals narrow the rule down: the player's own private line leaves the mark dark, so
    // does another player's zone line, and only a private line from another player lights it.
    chat->_onReceivedMessage(Line(4, "me"));
    EXPECT_FALSE(window->_smallHint->activeSelf());
    chat->_onReceivedMessage(Line(1, "x"));
    EXPECT_FALSE(window->_smallHint->activeSelf());
    chat->_onReceivedMessage(Line(4, "x"));
    EXPECT_TRUE(window->_smallHint->activeSelf());
}

TEST_F(ChatWindowTest, TheActionPopupOnAnotherPlayer)
{
    window->EnableChatBattle = true;
    // Another zone: every mark, and each action refused.
    window->ZevOnPrivatChatItemZevClick(Line(1, "far", "s2"));
    ASSERT_TRUE(window->_interactionWindow->activeSelf());
    EXPECT_TRUE(window->_detailForbidSprite->activeSelf());
    EXPECT_TRUE(window->_battleForbidSprite->activeSelf());
    EXPECT_TRUE(window->_PrivateForbidSprite->activeSelf());
    ZevChatWindow& w = *window;
    const std::function<void()> actions[] = {[&w] { w.ZevOnAddFriendBtnZevClick(); },
                                             [&w] { w.ZevOnDetailBtnZevClick(); }, [&w] { w.ZevOnBattleBtnZevClick(); },
                                             [&w] { w.ZevOnInteractionPrivateBtnZevClick(); }};
    for (const std::function<void()>& action : actions)
    {
        toasts.clear();
        action();
        // Comparing the whole list also proves that a refused action shows one toast and no more.
        EXPECT_EQ(toasts, std::vector<std::string>{"chat_notTheSameServer"});
    }
    // The detail and battle actions both fetch a profile, so a count of zero shows that the zone
    // is checked before the request is made.
    EXPECT_EQ(server->Count("FriendDetail"), 0);

    // A friend of the same zone: only the add-friend mark, and adding again is refused.
    auto known = MakeRef<ZevFriendRecord>();
    known->playerId = Text("pal");
    // Friendship is found by player id: this record and the line clicked next share "pal".
    window->friendList.Add(known);
    window->ZevOnPrivatChatItemZevClick(Line(1, "pal"));
    EXPECT_TRUE(window->_addFriendForbidSprite->activeSelf());
    EXPECT_FALSE(window->_detailForbidSprite->activeSelf());
    toasts.clear();
    window->ZevOnAddFriendBtnZevClick();
    EXPECT_EQ(toasts, std::vector<std::string>{"chat_hadBeenFriend"});

    // Details are fetched once per sender.
    window->ZevOnDetailBtnZevClick();
    auto profile = MakeRef<ZevPlayerBaseInfo>();
    profile->playerID = Text("pal");
    server->Reply("FriendDetail", profile);
    // The second click finds the profile kept from the first answer. That gives two requests for
    // the detail window but a single "FriendDetail" on the server.
    window->ZevOnDetailBtnZevClick();
    EXPECT_EQ(server->Count("FriendDetail"), 1);
    EXPECT_EQ(std::count(requested.begin(), requested.end(), "ui_win_playerdetail"), 2);

    // Private chat with the sender, then blocking him clears the partner and rebuilds the lines.
    window->ZevOnInteractionPrivateBtnZevClick();
    ASSERT_TRUE(window->curPrivatePlayer);
    EXPECT_EQ(window->_currentChatType, 4);
    // One line from the player about to be blocked and one system line without a sender, so the
    // rebuild has something to drop and something to keep.
    chat->chatItems = {Line(1, "pal"), Line(6, "")};
    window->ZevOnPrivatChatItemZevClick(chat->chatItems[0]);
    window->ZevOnBlockBtnZevClick();
    auto sent = server->Open("BlockPlayer");
    ASSERT_TRUE(sent);
    // The block request names the zone taken from the clicked line, not just the player.
    EXPECT_EQ(static_cast<const ZevBlockPlayerReq*>(sent->message.get())->serverId.str(), "s1");
    auto reply = MakeRef<ZevBlockPlayerResp>();
    auto entry = MakeRef<ZevNewBlockPlayer>();
    entry->playerID = Text("pal");
    reply->blockPlayers.Add(entry);
    // The block takes effect with the answer: its list fills blockedPlayers, the private partner
    // and the clicked record are cleared, and the popup closes.
    server->Reply("BlockPlayer", reply);
    EXPECT_FALSE(window->curPrivatePlayer);
    EXPECT_FALSE(window->ClickStrangerMsg);
    EXPECT_FALSE(window->_interactionWindow->activeSelf());
    ASSERT_EQ(window->blockedPlayers.Count(), 1u);
    window->_curMsgType = 8;
    window->ZevUpdateChatContent();
    ASSERT_EQ(window->_currentChatMsgList.size(), 1u); // the system line stays
    EXPECT_EQ(window->_currentChatMsgList[0]->chatType, 6);
}

TEST_F(ChatWindowTest, TheDuelPreviewOpensTheLauncherWithTheOpponent)
{
    window->EnableChatBattle = true;
    window->ZevOnPrivatChatItemZevClick(Line(1, "rival"));
    // The battle click first fetches the opponent's profile; the preview window is requested when
    // the answer arrives. ZevDoBattle is then called directly, in place of the player confirming
    // in that window, and requests the battle launcher.
    window->ZevOnBattleBtnZevClick();
    auto profile = MakeRef<ZevPlayerBaseInfo>();
    profile->playerID = Text("rival");
    profile->playerName = Text("Rival");
    server->Reply("FriendDetail", profile);
    EXPECT_EQ(std::count(requested.begin(), requested.end(), "ui_win_friendbattle"), 1);
    window->ZevDoBattle(window->_myBaseInfo, profile);
    EXPECT_EQ(std::count(requested.begin(), requested.end(), "ui_win_BattleTemp"), 1);
}

TEST_F(ChatWindowTest, ChatInitInfoStartsTheManagerOrShowsTheOverlay)
{
    controller->uiManager->gameObject().name = "ui_win_main";
    // Starts on the legion view so that the answer, which says the player is in no legion, has to
    // move the overlay off it.
    window->_curMsgType = 3;
    // Goes through the hook instead of the method, so the binder's wiring is exercised as well.
    CityHooks::initChatInfo();
    auto info = MakeRef<ZevChatInitInfo>();
    info->isInLegion = false;
    info->limitVipLevel = 4;
    info->playerInfo = MakeRef<ZevPlayerBaseInfo>();
    info->playerInfo->playerID = Text("me");
    server->Reply("chatInitInfo", info);
    EXPECT_EQ(window->_curMsgType, 8); // out of a legion: the legion view falls back to all
    EXPECT_EQ(window->_limitVipLevel, 4);
    EXPECT_FALSE(facade->PlayerFields().ZevHasLegion);

    // A later load shows the overlay at once (the manager has logged in before).
    chat->isFirst = false;
    // Hidden first, so that finding it active below can only come from the second answer.
    window->smallChatWindow->SetActive(false);
    CityHooks::initChatInfo();
    server->Reply("chatInitInfo", MakeRef<ZevChatInitInfo>(*info));
    EXPECT_TRUE(window->smallChatWindow->activeSelf());
    EXPECT_FALSE(window->_legionTab->activeSelf());
}

// The backlog's answer may come at any frame of a change: the strip follows the window the change brings, not the
// city it leaves, so that it never lies over a window opened over the city.
TEST_F(ChatWindowTest, TheStripAnsweredDuringAWindowChangeFollowsTheWindowTheChangeBrings)
{
    manager->LoadAssetMapping("ui_win_a,Sources/Product/UI/TestWindows/ui_win_a.prefab\r\n"
                              "ui_win_b,Sources/Product/UI/TestWindows/ui_win_b.prefab\r\n");
    // The test windows stand for the city: the home window, then "ui_win_b" when it opens.
    controller->uiManager->gameObject().name = "ui_win_main";
    // Renames the object of "ui_win_b" while it initialises, so the overlay takes it for the main
    // city. The controller still knows it as "ui_win_b", which is why currentWindow is compared
    // with the original name.
    RecordingWindow::onInitOther = [](RecordingWindow& opened)
    {
        if (opened.gameObject().name == "ui_win_b")
            opened.gameObject().name = "ui_win_main";
    };
    window->ZevInitMyBaseInfo();
    ASSERT_TRUE(window->smallChatWindow->activeSelf());
    struct Case
    {
        const char* to;
        bool shown;
    };
    // The two changes test opposite directions: from the city to a window that is not the city,
    // then from there back to one that is. An overlay that looked at the window being left would
    // get both wrong.
    for (const Case& c : {Case{"ui_win_a", false}, Case{"ui_win_b", true}})
    {
        SCOPED_TRACE(c.to);
        redirect = Text(c.to);
        RecordingWindow::holdInit = true;
        controller->TransTo(Current(), Text(c.to), UIController::Pars::New(), false, nullptr);
        RecordingWindow* held = nullptr;
        // Runs until the new window exists and has stored its continuation, which is the middle of
        // the change. The cast gives null while there is no window yet, and the pointer found is
        // kept for the steps below.
        ASSERT_TRUE(engine.RunUntil(
            [&]
            {
                held = dynamic_cast<RecordingWindow*>(controller->changeWindow.Get());
                return held && held->heldContinuation;
            },
            DefaultFrameBound));
        StepFrames(2); // the hide the change asked for
        // The backlog's answer arrives while the old window is still the current one. The overlay
        // has to wait for the change to end before it decides whether to show the strip.
        chat->_onFinished();
        RecordingWindow::holdInit = false;
        // Takes the continuation out of the window before calling it, so the field is already
        // empty while the change carries on and the same continuation cannot be run twice.
        std::exchange(held->heldContinuation, nullptr)();
        ASSERT_TRUE(Settle());
        StepFrames(2);
        EXPECT_EQ(controller->currentWindow, c.to);
        EXPECT_EQ(window->smallChatWindow->activeSelf(), c.shown);
    }
    // The callback is static and would otherwise outlive this test and rename windows in later
    // ones.
    RecordingWindow::onInitOther = nullptr;
}

TEST_F(ChatWindowTest, TheBinderFillsTheHooksOfTheWindowManagerAndTheCity)
{
    ASSERT_TRUE(WindowHooks::HideChatWindow);
    ASSERT_TRUE(CityHooks::chatWindowOverCity);
    ASSERT_TRUE(CityHooks::initChatInfo);
    window->ZevOnOpenChatBtnZevClick();
    EXPECT_TRUE(CityHooks::chatWindowOverCity());
    window->ZevOncloseBtnZevClick();
    EXPECT_TRUE(CityHooks::chatWindowOverCity()); // one frame later
    StepFrames(2);
    EXPECT_FALSE(CityHooks::chatWindowOverCity());
    // Puts only the small panel up, then hides through the window manager's hook. Both panels end
    // up inactive while the overlay's own object stays active, so it can go on receiving lines.
    window->smallChatWindow->SetActive(true);
    WindowHooks::HideChatWindow();
    StepFrames(2);
    EXPECT_TRUE(window->gameObject().activeSelf());
    EXPECT_FALSE(window->smallChatWindow->activeSelf());
    EXPECT_FALSE(window->mainChatWindow->activeSelf());
}
} // namespace
} // namespace zev::testing
