// The polled chat screen from its shipped template: the two modes its parameters choose, the stream positions
// each page sends, the speak checks, the popup on a sender, blocking, and polling again after the screen was
// hidden behind the player detail.

#include "api/city/inventory_api.h"
#include "chat/windows/chat_zev_ui_manager.h"
#include "chat/windows/zev_chat_row_prop.h"
#include "city/city_testing.h"
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/event_system.h"
#include "engine/ui/grid.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/social.h"
#include "protocol/messages/zone.h"
#include "ui/controls/ui_page_table.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
// Drives the real window against a scripted server: a test opens the screen, lets it send a
// request, checks that request while it is still open and then answers it by hand. The facade
// sends one request at a time, so an unanswered one holds back those queued behind it; that is why
// the helpers and tests answer requests even when the content does not matter.
class ChatScreenTest : public CityTest
{
protected:
    void SetUp() override
    {
        CityTest::SetUp();
        manager->LoadAssetMapping("ui_win_chat,Sources/Product/UI/Windows/ui_win_chat.prefab\r\n"
                                  "ui_win_chat_detail,Sources/Product/UI/Windows/ui_win_chat_detail.prefab\r\n"
                                  "ui_win_chat_detail_left,Sources/Product/UI/Windows/ui_win_chat_detail_left.prefab\r\n"
                                  "ui_item_chatblockplayer,Sources/Product/UI/Windows/ui_item_chatblockplayer.prefab\r\n");
        // Every window name asked for is recorded, then passed only for the chat screen and names
        // starting with ui_win_home. Other windows are answered with an empty name, so a test can
        // check that one was asked for through requested without its template being loaded.
        UIController::checkWindowHook = [this](const Text& name)
        {
            requested.push_back(name.str());
            return name.str() == "ui_win_chat" || name.str().starts_with("ui_win_home") ? name : Text("");
        };
        Player().playerId = Text("me");
        // Level 30 against an unlock level of 10, with three trumpets below, is the state in which
        // speaking works; tests of a refusal change one of these.
        Player().Level = 30;
        Rules().unlockChat = 10;
        Trumpets(3);
    }

    // Puts the trumpet stock into the facade under the window's own item key. SetUp calls it
    // before any window opens, and a test that needs another stock calls it again before Open.
    void Trumpets(int32_t count)
    {
        auto item = MakeRef<ZevPackageItemInfo>();
        item->itemId = Text(chatZevUIManager::KEY_XIAOLABA);
        item->count = count;
        ZevUpdatePackageItem(*facade, item);
    }

    // Opening asks for the player's own profile first. The helper waits for that request, answers
    // it as "me" and lets the window finish, so a test starts with its first chat poll already
    // sent. This profile request stays in the server's count of FriendDetail.
    chatZevUIManager* Open(UIManager::Pars pars)
    {
        controller->ShowWindow(Current(), Text("ui_win_chat"), pars, false, nullptr);
        EXPECT_TRUE(engine.RunUntil([this] { return server->Open("FriendDetail") != nullptr; }, DefaultFrameBound));
        auto me = MakeRef<ZevPlayerBaseInfo>();
        me->playerID = Text("me");
        server->Reply<ZevPlayerBaseInfo>("FriendDetail", me);
        Settle();
        return Window<chatZevUIManager>("ui_win_chat");
    }

    // Opens the channels and answers the first poll, then the block list the opening asks after it.
    chatZevUIManager* OpenChannels(const std::string& prefill = "", Ref<ZevChatInfo> firstAnswer = nullptr)
    {
        UIManager::Pars pars = UIManager::Pars::New();
        // The two channel mode parameters in their fixed order: the refresh action, here counting
        // its runs, then the text to prefill.
        pars.Add(ActionPar([this] { ++refreshes; }));
        pars.Add(Variant(prefill));
        chatZevUIManager* window = Open(pars);
        // Copied rather than kept as a reference, because SentOf points into the open request and
        // the next line answers it.
        firstPoll = SentOf<ZevSysChatReq>("syncChatInfo");
        // Without a given answer the poll gets position "-1" and no lines, which leaves the stream
        // where it started.
        server->Reply<ZevChatInfo>("syncChatInfo", firstAnswer ? firstAnswer : Answer("-1"));
        StepFrames(2); // the facade sends its next queued request a frame later
        server->Reply<ZevBlockPlayerResp>("BlockPlayer", MakeRef<ZevBlockPlayerResp>());
        return window;
    }

    // The nick name is built from the id, so a row's text tells who spoke: Line("p1", "one") shows
    // as "nick-p1:one".
    static Ref<ZevChatDetail> Line(const char* senderId, const char* text, bool isMy = false, bool isFriend = false)
    {
        auto line = MakeRef<ZevChatDetail>();
        line->sender = Text(std::string("nick-") + senderId);
        line->senderId = Text(senderId);
        line->context = Text(text);
        line->isMy = isMy;
        line->isFriend = isFriend;
        return line;
    }

    static Ref<ZevChatInfo> Answer(const char* time, std::vector<Ref<ZevChatDetail>> lines = {})
    {
        auto info = MakeRef<ZevChatInfo>();
        info->time = Text(time);
        for (auto& line : lines)
            info->detailList.Add(line);
        return info;
    }

    // Gives the message of the request that is waiting under this url. The cast is not checked, so
    // T has to be the type sent there, and the reference should be read before the request is
    // answered.
    template <class T> const T& SentOf(const std::string& url) const
    {
        auto open = server->Open(url);
        EXPECT_TRUE(open) << url;
        return *static_cast<const T*>(open->message.get());
    }

    // The texts of the rows in a grid, in child order. Children without a row component are
    // skipped, and so are rows already marked for destruction, which can still hang in the grid
    // until the engine removes them.
    static std::vector<std::string> Rows(const ui::Grid* grid)
    {
        std::vector<std::string> texts;
        for (Transform* row : grid->transform().children())
            if (const auto* prop = row->gameObject().GetComponent<ZevChatRowProp>();
                prop && !row->gameObject().IsPendingDestroy())
                texts.push_back(prop->content->text());
        return texts;
    }

    // Whether the request was sent and waits for its answer; answered empty, as the facade sends one at a time.
    template <class T> bool Sent(const std::string& url)
    {
        if (!server->Open(url))
            return false;
        server->Reply<T>(url, MakeRef<T>());
        return true;
    }

    // Steps just past one polling interval: 20 s at 60 frames a second is 1200 frames, plus 5 to
    // spare, so 1205.
    void NextPoll() { StepFrames(static_cast<int32_t>(chatZevUIManager::DefaultDeltaT * 60) + 5); }

    // Runs of the refresh action that OpenChannels passes in.
    int refreshes = 0;
    // The first channel poll as it was sent, kept for checks after its answer.
    ZevSysChatReq firstPoll;
};

// The first poll must carry "-1" and chat type 1, as the stream fields hold their start values
// before the set-up runs.
TEST_F(ChatScreenTest, ChannelModeOpensOnAllChatWithItsTextAndPollsFromMinusOne)
{
    chatZevUIManager* window = OpenChannels("hello");
    ASSERT_TRUE(window);
    for (const Handle<GameObject>* widget : {&window->allScroll, &window->shade, &window->playerPopup,
                                             &window->friendBtn, &window->legionScroll, &window->blockBtn,
                                             &window->blockHost, &window->channelSelector})
        EXPECT_TRUE(*widget);
    EXPECT_TRUE(window->allGrid && window->legionGrid && window->title && window->input && window->blockList);
    EXPECT_TRUE(window->isSysChat);
    EXPECT_EQ(window->current, 1);
    EXPECT_EQ(window->title->text(), "AllChat");
    EXPECT_EQ(window->input->value(), "hello");
    EXPECT_FALSE(window->playerPopup->activeSelf());
    EXPECT_EQ(firstPoll.time.str(), "-1");
    EXPECT_EQ(firstPoll.chatType, 1);
    // An update without a reply still runs the refresh action. The count of exactly 1 also shows
    // that opening and the first answered poll did not run it.
    window->ZevDoUpdate(nullptr);
    EXPECT_EQ(refreshes, 1);
}

// The private stream counts in numbers, not text: the first request carries -1, and after one
// answer with a line the next carries 1.
TEST_F(ChatScreenTest, PrivateModeTitlesTheOtherPlayerHidesTheTabsAndPollsFromMinusOneThenOne)
{
    UIManager::Pars pars = UIManager::Pars::New();
    pars.Add(Variant("p9"));
    pars.Add(Variant("Zhao Yun"));
    chatZevUIManager* window = Open(pars);
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->isSysChat);
    // The title is compared with its text key, and the nick name passed as the second parameter
    // does not appear in it here.
    EXPECT_EQ(window->title->text(), "ChatWith");
    EXPECT_FALSE(window->pageTable->gameObject().activeSelf());
    const auto& first = SentOf<ZevSysSingleChatReq>("SysSingleChat");
    EXPECT_EQ(first.time, -1);
    EXPECT_EQ(first.friendId.str(), "p9");
    server->Reply<ZevChatInfo>("SysSingleChat", Answer("", {Line("p9", "hi")}));
    // The block list request waits behind the first poll in private mode too, and goes out a frame
    // or so after that poll is answered.
    StepFrames(2);
    server->Reply<ZevBlockPlayerResp>("BlockPlayer", MakeRef<ZevBlockPlayerResp>());
    EXPECT_EQ(Rows(window->allGrid.Get()), std::vector<std::string>{"nick-p9:hi"});
    NextPoll();
    EXPECT_EQ(SentOf<ZevSysSingleChatReq>("SysSingleChat").time, 1);
}

// Follows both positions through one session. All chat moves from "-1" to "t5" with a line; legion
// chat stays at "-1" after an empty poll answered "t9", then moves to "t12" through a speak
// answer. Back on page 1 the request carries "t5" again, untouched by the legion traffic.
TEST_F(ChatScreenTest, EachPageKeepsItsOwnPositionAndOnlyAnswersWithLinesMoveAPoll)
{
    chatZevUIManager* window = OpenChannels("", Answer("t5", {Line("p1", "one")}));
    EXPECT_EQ(window->time.str(), "t5");

    // Choosing a chat page polls at once, without waiting for the interval, so the request can be
    // read with no frames stepped.
    window->pageTable->Check(2, false);
    EXPECT_EQ(window->title->text(), "LegionChat");
    const auto& legion = SentOf<ZevSysChatReq>("syncChatInfo");
    EXPECT_EQ(legion.time.str(), "-1");
    EXPECT_EQ(legion.chatType, 2);
    server->Reply<ZevChatInfo>("syncChatInfo", Answer("t9"));
    EXPECT_EQ(window->legionChatTime.str(), "-1") << "a poll without lines keeps the position";
    EXPECT_TRUE(Rows(window->legionGrid.Get()).empty());

    window->input->SetValue("up the legion");
    window->OnSpeakZevClick(Variant());
    // The legion poll was answered above and nothing else is queued, so the speak request is
    // already out. It carries the shown page's type and position.
    const auto& said = SentOf<ZevDoChatReq>("doChat");
    EXPECT_EQ(said.chatType, 2);
    EXPECT_EQ(said.time.str(), "-1");
    auto reply = Answer("t12");
    // The server's count replaces the one held by the window: SetUp gave 3, and after this answer
    // the window has 2.
    reply->num_xiaolaba = 2;
    server->Reply<ZevChatInfo>("doChat", reply);
    EXPECT_EQ(window->legionChatTime.str(), "t12") << "a speak answer without lines still moves it";
    EXPECT_EQ(window->ITEM_XIAOLABA->count, 2);
    EXPECT_EQ(window->input->value(), "");

    window->pageTable->Check(1, false);
    EXPECT_EQ(SentOf<ZevSysChatReq>("syncChatInfo").time.str(), "t5");
    // The line received at opening is still there: changing pages keeps the rows of the page left
    // behind.
    EXPECT_EQ(Rows(window->allGrid.Get()), std::vector<std::string>{"nick-p1:one"});
}

// Each refusal starts from a state in which speaking works and changes one thing, so its outcome
// belongs to that condition alone. A low level gives a toast, a missing trumpet gives the purchase
// alert, and empty input or the blocked players' page is refused silently.
TEST_F(ChatScreenTest, SpeakingIsCheckedInOrderAndTheBlockPageSendsNothing)
{
    struct Case
    {
        const char* name;
        // May be left empty when the base state and the text alone make the case.
        std::function<void(chatZevUIManager&)> arrange;
        const char* text;
        const char* toast; // empty: none
        const char* alert; // empty: none
        bool sends;
    };
    const Case cases[] = {
        {"below the unlock level", [this](chatZevUIManager&) { Player().Level = 5; }, "hi", "ChatUnlock", "", false},
        {"no trumpet", [](chatZevUIManager& w) { w.ITEM_XIAOLABA->count = 0; }, "hi", "", "BuyTitle/chat_buyxiaolaba",
         false},
        {"no trumpet in the stock", [](chatZevUIManager& w) { w.ITEM_XIAOLABA = nullptr; }, "hi", "",
         "BuyTitle/chat_buyxiaolaba", false},
        {"empty input", {}, "", "", "", false},
        {"the blocked players' page", [](chatZevUIManager& w) { w.pageTable->Check(3, false); }, "hi", "", "",
         false},
        {"a line", {}, "hi", "", "", true},
    };
    chatZevUIManager* window = OpenChannels();
    ASSERT_TRUE(window);
    // Held here because one case sets the window's reference to null. The object is shared, so
    // setting its count back to 3 also undoes the case that emptied it.
    const Ref<ZevPackageItemInfo> stock = window->ITEM_XIAOLABA;
    ASSERT_TRUE(stock);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Player().Level = 30;
        stock->count = 3;
        window->ITEM_XIAOLABA = stock;
        window->pageTable->Check(1, false);
        // Returning to page 1 can send a poll, notably after the case that left for page 3. It is
        // answered without lines so that the facade is free for the speak request and the position
        // does not move.
        if (server->Open("syncChatInfo"))
        {
            server->Reply<ZevChatInfo>("syncChatInfo", Answer("-1"));
        }
        if (c.arrange)
            c.arrange(*window);
        toasts.clear();
        alerts.clear();
        window->input->SetValue(c.text);
        // The server's count runs on through the whole table, so only the difference belongs to
        // this case.
        const int before = server->Count("doChat");
        window->OnSpeakZevClick(Variant());
        EXPECT_EQ(server->Count("doChat") - before, c.sends ? 1 : 0);
        // Comparing the whole list catches an extra message as well as a missing one.
        EXPECT_EQ(toasts, std::string(c.toast).empty() ? std::vector<std::string>{}
                                                        : std::vector<std::string>{c.toast});
        EXPECT_EQ(alerts, std::string(c.alert).empty() ? std::vector<std::string>{}
                                                        : std::vector<std::string>{c.alert});
        if (c.sends)
        {
            EXPECT_EQ(SentOf<ZevDoChatReq>("doChat").content.str(), "hi");
        }
    }
}

// The trumpet check belongs to both modes. The stock is emptied before opening, and the private
// speak request must not be sent at all.
TEST_F(ChatScreenTest, WithoutTrumpetsThePrivateModeShowsTheAlertToo)
{
    Trumpets(0);
    UIManager::Pars pars = UIManager::Pars::New();
    pars.Add(Variant("p9"));
    pars.Add(Variant("Zhao Yun"));
    chatZevUIManager* window = Open(pars);
    window->input->SetValue("hi");
    window->OnSpeakZevClick(Variant());
    EXPECT_EQ(alerts, std::vector<std::string>{"BuyTitle/chat_buyxiaolaba"});
    EXPECT_EQ(server->Count("DoSingleChat"), 0);
}

// Friend request and block are switched independently. An existing friend or the player's own line
// turns off the friend request, while an entry in blockedPlayers turns off only block.
TEST_F(ChatScreenTest, ThePopupOffersOnlyWhatTheSenderAllows)
{
    chatZevUIManager* window = OpenChannels();
    auto blocked = MakeRef<ZevNewBlockPlayer>();
    blocked->playerID = Text("p3");
    // Placed straight into the window's list, which is what the popup looks at for p3, so no block
    // request is needed.
    window->blockedPlayers.Add(blocked);
    struct Case
    {
        Ref<ZevChatDetail> line;
        bool friendRequest, block;
    };
    const Case cases[] = {
        {Line("p1", "x"), true, true},
        {Line("p2", "x", false, true), false, true},
        {Line("me", "x", true), false, true},
        {Line("p3", "x"), true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line->senderId.str());
        // The popup is not closed between cases, so each click must replace both the selected line
        // and the button states left by the one before.
        window->onHeadZevClick(c.line);
        EXPECT_TRUE(window->playerPopup->activeSelf());
        EXPECT_TRUE(window->shade->activeSelf());
        EXPECT_EQ(window->selectDetail, c.line);
        // Whether an action is offered is read from the button's collider, the part that takes the
        // tap.
        EXPECT_EQ(window->friendBtn->GetComponentInChildren<ui::BoxCollider>(true)->enabled(), c.friendRequest);
        EXPECT_EQ(window->blockBtn->GetComponentInChildren<ui::BoxCollider>(true)->enabled(), c.block);
    }
    window->OnAddFriendZevClick(Variant());
    // p3 is still the selected line from the last case, so the request must name that player.
    EXPECT_EQ(SentOf<ZevSingleReq>("SingleApply").playerId.str(), "p3");
    server->Reply<ZevSingleApplyResp>("SingleApply", MakeRef<ZevSingleApplyResp>());
    EXPECT_FALSE(window->playerPopup->activeSelf());
    EXPECT_TRUE(window->shade->activeSelf()) << "the shade stays until the popup is closed";
    window->OnCloseBackZevClick(Variant());
    EXPECT_FALSE(window->shade->activeSelf());
}

// The details button fetches p1's profile, and the duel button must reuse it instead of asking
// again.
TEST_F(ChatScreenTest, ASendersProfileIsAskedOnceForDetailsAndTheDuel)
{
    chatZevUIManager* window = OpenChannels();
    // The test packs carry neither the detail nor the launcher: the window manager's miss names what was asked.
    LogCapture log;
    window->onHeadZevClick(Line("p1", "x"));
    window->OnDetailZevClick(Variant());
    auto profile = MakeRef<ZevPlayerBaseInfo>();
    profile->playerID = Text("p1");
    profile->playerName = Text("Ma Chao");
    server->Reply<ZevPlayerBaseInfo>("FriendDetail", profile);
    Settle();
    EXPECT_TRUE(log.Contains("ui_win_playerdetail"));
    window->OnBattleZevClick(Variant());
    EXPECT_EQ(server->Count("FriendDetail"), 2) << "one for the player's own profile at opening, one for p1";
    EXPECT_EQ(window->oppInfo, profile);
    // The duel button asks for the duel window by name; the hook records it even though it does
    // not pass it.
    EXPECT_EQ(requested.back(), "ui_win_friendbattle");
    // Called directly with both profiles, as the duel window that would lead here is not opened in
    // this test.
    window->DoBattle(window->myInfo, profile);
    Settle();
    EXPECT_TRUE(log.Contains("ui_win_BattleTemp"));
}

// p1 has two lines in all chat and one in legion chat. Blocking from page 1 leaves only p2's row
// there, while the legion row stays because that page is not shown.
TEST_F(ChatScreenTest, BlockingRemovesTheSendersRowsFromTheShownPageOnly)
{
    chatZevUIManager* window = OpenChannels("", Answer("t2", {Line("p1", "a"), Line("p2", "b"), Line("p1", "c")}));
    window->pageTable->Check(2, false);
    server->Reply<ZevChatInfo>("syncChatInfo", Answer("t3", {Line("p1", "legion")}));
    window->pageTable->Check(1, false);
    // Answered without lines, so the three rows from the opening stay as they were, and the facade
    // is free for the block request.
    server->Reply<ZevChatInfo>("syncChatInfo", Answer("t2"));

    // A new line object, not the one behind a row: the rows are matched by sender id, which is why
    // "a" and "c" both go.
    window->onHeadZevClick(Line("p1", "a"));
    window->OnBlockZevClick(Variant());
    EXPECT_EQ(SentOf<ZevBlockPlayerReq>("BlockPlayer").playerId.str(), "p1");
    EXPECT_EQ(SentOf<ZevBlockPlayerReq>("BlockPlayer").serverId.str(), "");
    auto reply = MakeRef<ZevBlockPlayerResp>();
    auto blocked = MakeRef<ZevNewBlockPlayer>();
    blocked->playerID = Text("p1");
    reply->blockPlayers.Add(blocked);
    server->Reply<ZevBlockPlayerResp>("BlockPlayer", reply);
    StepFrames(2);
    EXPECT_EQ(Rows(window->allGrid.Get()), std::vector<std::string>{"nick-p2:b"});
    EXPECT_EQ(Rows(window->legionGrid.Get()), std::vector<std::string>{"nick-p1:legion"});
    EXPECT_FALSE(window->selectDetail);
    EXPECT_FALSE(window->playerPopup->activeSelf());

    // The answer carries an empty list, and the window's own list must end up empty with it.
    window->UnBlockPlayer(blocked);
    server->Reply<ZevBlockPlayerResp>("UnBlockPlayer", MakeRef<ZevBlockPlayerResp>());
    EXPECT_EQ(window->blockedPlayers.Count(), 0u);
}

// With page 3 shown, a full interval passes without a poll. Going back to page 1 polls
// immediately, so the count rises by one with no frames stepped.
TEST_F(ChatScreenTest, TheBlockedPlayersPagePausesPollingAndAChatPageResumesIt)
{
    chatZevUIManager* window = OpenChannels();
    window->pageTable->Check(3, false);
    EXPECT_EQ(window->title->text(), "BlockPlayer");
    const int polls = server->Count("syncChatInfo");
    NextPoll();
    EXPECT_EQ(server->Count("syncChatInfo"), polls);
    window->pageTable->Check(1, false);
    EXPECT_EQ(server->Count("syncChatInfo"), polls + 1);
}

TEST_F(ChatScreenTest, PollingGoesOnAfterTheScreenWasDeactivatedAndShownAgain)
{
    chatZevUIManager* window = OpenChannels();
    window->gameObject().SetActive(false);
    NextPoll();
    // Counted after the hidden interval, so the checks below measure only what being shown again
    // sends.
    const int polls = server->Count("syncChatInfo");
    window->gameObject().SetActive(true);
    // Called by hand after the object is active again; it has to poll at once and also start the
    // interval anew, which the second count checks.
    window->ZevDoEnable();
    EXPECT_EQ(server->Count("syncChatInfo"), polls + 1);
    // The poll has to be answered before the next interval, or the next one could not go out.
    server->Reply<ZevChatInfo>("syncChatInfo", Answer("t1"));
    NextPoll();
    EXPECT_EQ(server->Count("syncChatInfo"), polls + 2);
}

// A speak answer with status 2 and reward items opens the reward popup with those items, and the
// window keeps the popup's object in viewObj.
TEST_F(ChatScreenTest, ACallOutGiftAfterASpeakShowsWhatArrivedAgainstTheGeneralsOwnedBefore)
{
    chatZevUIManager* window = OpenChannels();
    window->input->SetValue("hi");
    window->OnSpeakZevClick(Variant());
    auto reply = Answer("t1");
    reply->status = 2;
    // The reward list has to be created first, unlike detailList, which Answer fills directly.
    reply->rewardItems = List<Ref<ZevRewardItem>>::New();
    auto item = MakeRef<ZevRewardItem>();
    item->itemName = Text("item_gold");
    item->count = 5;
    reply->rewardItems.Add(item);
    server->Reply<ZevChatInfo>("doChat", reply);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].items, (std::vector<std::pair<std::string, int32_t>>{{"item_gold", 5}}));
    EXPECT_EQ(window->viewObj.Get(), popup);
}

// The same kind of answer is given twice, first to a living window and then to a destroyed one.
// The first run proves that it does cause a toast, so the silence of the second comes from the
// window being gone.
TEST_F(ChatScreenTest, ASpeakAnswerAfterTheScreenIsGoneTouchesNothing)
{
    // Builds a fresh answer per call, as the second one is extended with a gift.
    auto silenced = []
    {
        auto reply = Answer("t1", {Line("p1", "late")});
        reply->silenced = true;
        reply->silenceHour = 2;
        reply->num_xiaolaba = 2;
        return reply;
    };
    chatZevUIManager* window = OpenChannels();
    window->input->SetValue("hi");
    window->OnSpeakZevClick(Variant());
    server->Reply<ZevChatInfo>("doChat", silenced());
    ASSERT_EQ(toasts, std::vector<std::string>{"chatsilencedhour"}) << "the same answer while the screen lives";

    toasts.clear();
    window->input->SetValue("hi again");
    window->OnSpeakZevClick(Variant());
    // Destroyed at once rather than at the end of a frame, so the window is certainly gone when
    // the answer arrives.
    engine.world().DestroyImmediate(window->gameObject());
    auto gift = silenced();
    gift->status = 2;
    gift->rewardItems = List<Ref<ZevRewardItem>>::New();
    gift->rewardItems.Add(MakeRef<ZevRewardItem>());
    server->Reply<ZevChatInfo>("doChat", gift);
    Settle();
    EXPECT_TRUE(toasts.empty());
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(server->Count("hanHuaInit"), 0) << "no call-out gift is asked for a screen that is gone";
}

// Taps go through the event system to the buttons found by path, so this covers the template's
// wiring, which the tests calling the handlers directly do not.
TEST_F(ChatScreenTest, EachButtonOfTheShippedTemplateDoesItsWorkWhenTapped)
{
    chatZevUIManager* window = OpenChannels();
    ASSERT_TRUE(window);
    GameObject& root = window->gameObject();
    struct Case
    {
        const char* button; // under the window's "Window"
        std::function<void()> arrange;
        std::function<bool()> done;
    };
    // The cases share one window and run in order. Those that send a request answer it inside
    // done, which frees the facade for the next. Details use p3, whose profile has not been
    // fetched yet; a sender already known would send nothing.
    const Case cases[] = {
        {"Speak", [window] { window->input->SetValue("hi"); }, [this] { return Sent<ZevChatInfo>("doChat"); }},
        {"SelectChat", {}, [window] { return window->channelSelector->activeSelf(); }},
        {"ChangeLogo", {}, [this] { return !requested.empty() && requested.back() == "ui_win_choosehead"; }},
        {"popup/CloseBack", [window] { window->onHeadZevClick(Line("p1", "x")); },
         [window] { return !window->playerPopup->activeSelf(); }},
        {"popup/AddFriend", [window] { window->onHeadZevClick(Line("p1", "x")); },
         [this] { return Sent<ZevSingleApplyResp>("SingleApply"); }},
        {"popup/Block", [window] { window->onHeadZevClick(Line("p2", "x")); },
         [this] { return Sent<ZevBlockPlayerResp>("BlockPlayer"); }},
        {"popup/Detail", [window] { window->onHeadZevClick(Line("p3", "x")); },
         [this] { return Sent<ZevPlayerBaseInfo>("FriendDetail"); }},
    };
    ui::EventSystem& events = ui::UiSystem::For(engine).events();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.button);
        if (c.arrange)
            c.arrange();
        StepFrames(10); // past the click debounce
        Transform* button = root.transform().Find(std::string("Window/") + c.button);
        ASSERT_TRUE(button);
        ASSERT_TRUE(events.Tap(button->gameObject()));
        StepFrames(2);
        EXPECT_TRUE(c.done());
    }
}

} // namespace
} // namespace zev::testing
