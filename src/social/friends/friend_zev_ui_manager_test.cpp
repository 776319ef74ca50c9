// The friends window from its shipped template: the button states over the friends' flags, the one-tap gift
// that gives before it collects, the single gifts, deletion with its marks, and the private chat panel.

#include "api/state_testing.h"
#include "chat/windows/zev_chat_block_player_item.h"
#include "chat/windows/zev_chat_block_player_list.h"
#include "chat/windows/zev_chat_message_item.h"
#include "chat/windows/zev_chat_message_list.h"
#include "engine/game_object.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/chat_bus.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/social.h"
#include "protocol/messages/zone.h"
#include "social/friends/friend_windows_testing.h"
#include "social/friends/friend_zev_ui_manager.h"
#include "social/friends/zev_friend_item_prop.h"
#include "ui/controls/ui_page_table.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace zev::testing
{
namespace
{
// Each case opens its own window and checks how the look derives from two flags per friend:
// whether he can still be given power, and whether power from him waits. Giving outranks
// collecting in the caption, and "Collect all" is also the fallback when neither is possible.
TEST_F(FriendWindowsTest, TheButtonsFollowTheFriendsFlags)
{
    // One row of the table: the friends and the apply flag go in, the rest is the expected look.
    // hasApply serves twice, as input and as the expected state of applyHint.
    struct Case
    {
        const char* name;
        std::vector<Ref<ZevFriendRecord>> friends;
        bool hasApply;
        const char* count;
        const char* caption;
        bool deleteOn;
        bool oneTapOn;
        bool gainDot;
    };
    // Delete is on as soon as the list has one friend. The one-tap button needs at least one
    // friend who can receive or whose power waits, so two plain friends give "2/30" with delete on
    // and one-tap off.
    const std::vector<Case> cases = {
        {"no friends", {}, false, "0/30", "Collect all", false, false, false},
        {"some can receive", {Friend("a"), Friend("b", true)}, true, "2/30", "Give all", true, true, false},
        {"only power waits", {Friend("a", false, true)}, false, "1/30", "Collect all", true, true, true},
        {"neither", {Friend("a"), Friend("b")}, true, "2/30", "Collect all", true, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        friendZevUIManager* w = Open(c.friends, c.hasApply);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->friendCount->text(), c.count);
        EXPECT_EQ(w->deleteText->text(), "Delete");
        EXPECT_EQ(w->reward->text(), c.caption);
        // The collider is checked along with sprite and color because a disabled look drops its
        // collider unless forced.
        EXPECT_EQ(w->deleteBtn->GetComponentInChildren<ui::BoxCollider>(true)->enabled(), c.deleteOn);
        EXPECT_EQ(w->rewardOnceBtn->GetComponentInChildren<ui::BoxCollider>(true)->enabled(), c.oneTapOn);
        EXPECT_EQ(w->deleteSprite->spriteName, c.deleteOn ? "ui_com_anniu12" : "ui_com_anniu8");
        EXPECT_EQ(w->reward->color,
                  c.oneTapOn ? friendZevUIManager::COLOR_ENABLED : friendZevUIManager::COLOR_DISABLED);
        EXPECT_EQ(w->friendHint->activeSelf(), c.gainDot);
        EXPECT_EQ(w->applyHint->activeSelf(), c.hasApply);
        // Calling the handlers directly bypasses the colliders, so this shows that they check for
        // an empty list themselves: each answers with a toast and sends no request.
        if (c.friends.empty())
        {
            w->OnGainOnceZevClick(Variant());
            w->OnRewardOnceZevClick(Variant());
            EXPECT_EQ(toasts, (std::vector<std::string>{"No friends", "No friends"}));
            EXPECT_EQ(server->Count("GainAll") + server->Count("RewardAll"), 0);
        }
        // The window is closed and settled before the next round, so that each case starts from a
        // newly opened one.
        w->OnCloseBtnZevClick(Variant());
        Settle();
    }
}

// Friend a can receive and has power waiting, b only has power waiting. One tap therefore has both
// things to do, and the order matters: the first tap gives, and collecting takes a second tap.
TEST_F(FriendWindowsTest, TheOneTapButtonGivesFirstThenCollects)
{
    friendZevUIManager* w = Open({Friend("a", true, true), Friend("b", false, true)});
    ASSERT_TRUE(w);
    w->OnRewardOnceZevClick(Variant());
    ASSERT_TRUE(server->Open("RewardAll"));
    EXPECT_EQ(server->Count("GainAll"), 0);
    auto given = MakeRef<ZevRewardResp>();
    // The count is 2 although only a could receive, which shows that the toast "Gave 2" repeats
    // the server's number instead of counting flags locally.
    given->count = 2;
    server->Reply<ZevRewardResp>("RewardAll", given);
    Settle();
    // The reply cleared the last flag for giving, so the same button now collects. The dot stays,
    // since the waiting power is untouched.
    EXPECT_EQ(w->reward->text(), "Collect all");
    EXPECT_TRUE(w->friendHint->activeSelf());

    // The reply carries the new total as well as the gain: starting from 10, a count of 4 goes to
    // the toast while power 14 goes to the player.
    Player().power = 10;
    w->OnRewardOnceZevClick(Variant());
    ASSERT_TRUE(server->Open("GainAll"));
    auto gained = MakeRef<ZevGainResp>();
    gained->count = 4;
    gained->playerInfo = MakeRef<ZevPlayerInfo>();
    // Copying the cached record first means that power is the one field in which the reply differs
    // from it.
    gained->playerInfo->CopyFrom(facade->State().playerInfo);
    gained->playerInfo->power = 14;
    // The reference is kept before the reply so that the later comparison can tell an update in
    // place from a replaced record.
    const Ref<ZevPlayerInfo> cached = facade->State().playerInfo;
    server->Reply<ZevGainResp>("GainAll", gained);
    Settle();
    EXPECT_EQ(toasts, (std::vector<std::string>{"Gave 2", "Got 4"}));
    EXPECT_EQ(facade->State().playerInfo, cached); // merged into the cached record
    EXPECT_EQ(cached->power, 14);
    EXPECT_FALSE(w->friendHint->activeSelf());
    EXPECT_FALSE(w->rewardOnceBtn->GetComponentInChildren<ui::BoxCollider>(true)->enabled());
    // The size is asserted first, because the loop below would pass without checking anything on
    // an empty list.
    ASSERT_EQ(Rows(*w).size(), 2u);
    for (ZevFriendItemProp* row : Rows(*w))
        EXPECT_FALSE(row->gainObj->GetComponentInChildren<ui::BoxCollider>(true)->enabled());
}

// The flags are cleared after the replies, and a gift is matched by player id rather than by
// record, so two records with the same id change together.
TEST_F(FriendWindowsTest, SingleGiftsClearTheirFlagsAndAGainWithoutAPlayerLeavesHimAlone)
{
    const Ref<ZevFriendRecord> a = Friend("a", true, true);
    const Ref<ZevFriendRecord> twin = Friend("a", true, false); // the server listed him twice
    friendZevUIManager* w = Open({a, Friend("b", true), twin});
    ASSERT_TRUE(w);
    Player().power = 7;
    w->ZevOnGain(a);
    // playerInfo stays unset in this reply. The gain must still clear the flag and show its toast,
    // but leave the player's power at 7.
    auto gained = MakeRef<ZevGainResp>();
    gained->count = 2;
    server->Reply<ZevGainResp>("SingleGain", gained);
    Settle();
    EXPECT_FALSE(a->hasPower);
    EXPECT_EQ(Player().power, 7);

    w->ZevOnReward(a);
    EXPECT_EQ(std::static_pointer_cast<const ZevSingleReq>(server->Open("SingleReward")->message)->playerId.str(), "a");
    // A default reply has the count 0, yet it is a success: the toast says "Gave 0" and the flags
    // are cleared as usual.
    server->Reply<ZevRewardResp>("SingleReward", MakeRef<ZevRewardResp>());
    Settle();
    EXPECT_FALSE(a->canReward);
    // Only a was passed to ZevOnReward. Its twin is cleared too, while b at index 1 keeps its flag
    // and so keeps the caption at "Give all".
    EXPECT_FALSE(twin->canReward);
    EXPECT_TRUE(w->friends[1]->canReward);
    EXPECT_EQ(toasts, (std::vector<std::string>{"Got 2", "Gave 0"}));
    EXPECT_EQ(w->reward->text(), "Give all");
}

// Each click on a row marks the friend and sends all marks at once. Marks are dropped by a
// success, not by a failure, so a friend whose deletion failed goes out again with the next one.
TEST_F(FriendWindowsTest, DeletionMarksAddUpAndAFailedDeleteIsSentAgain)
{
    friendZevUIManager* w = Open({Friend("a"), Friend("b"), Friend("c")});
    ASSERT_TRUE(w);
    w->OnDeleteZevClick(Variant());
    EXPECT_EQ(w->deleteText->text(), "Done");
    ASSERT_EQ(Rows(*w).size(), 3u);
    for (ZevFriendItemProp* row : Rows(*w))
        EXPECT_TRUE(row->deleteObj->activeSelf());

    w->OnDeleteFriendZevClick(w->friends[0]);
    const auto first = server->Open("DeleteFriend");
    ASSERT_TRUE(first);
    EXPECT_EQ(SentIds(first), std::vector<std::string>{"a"});
    server->Drop("DeleteFriend"); // failed: the mark stays
    Settle();
    w->OnDeleteFriendZevClick(w->friends[2]);
    const auto second = server->Open("DeleteFriend");
    ASSERT_TRUE(second);
    // The mark on a survived the dropped request, so clicking c sends both ids, in the order of
    // the clicks.
    EXPECT_EQ(SentIds(second), (std::vector<std::string>{"a", "c"}));
    server->Reply<ServerAccept>("DeleteFriend", MakeRef<ServerAccept>());
    Settle();
    // The accepting reply holds no friend list. The window removes the marked friends from its own
    // list: three less a and c leaves b, and the count follows to "1/30".
    ASSERT_EQ(w->friends.Count(), 1u);
    EXPECT_EQ(w->friends[0]->playerId.str(), "b");
    EXPECT_EQ(w->friendCount->text(), "1/30");
    EXPECT_EQ(w->deleteText->text(), "Done"); // delete mode stays on
    // The click goes through the button's bound handler instead of a named method, which proves
    // that entering delete mode rebound the button to leave that mode.
    w->deleteClick->onClick(Handle<GameObject>());
    EXPECT_EQ(w->deleteText->text(), "Delete");
}

TEST_F(FriendWindowsTest, ThePrivatePanelShowsOneConversationAndSwitches)
{
    // Of these four lines two belong to the conversation with a, one in each direction. The line
    // from b has another partner, and the last one comes from a but is not of the private group,
    // so neither is shown.
    chat->chatItems = {Line("a", "me", "from a"), Line("me", "a", "to a"), Line("b", "me", "from b"),
                       Line("a", "me", "zone line", 1)};
    const Ref<ZevFriendRecord> a = Friend("a");
    const Ref<ZevFriendRecord> b = Friend("b");
    const Ref<ZevFriendRecord> c = Friend("c");
    // The mark for unread chat is set beforehand so that opening the conversation can be seen to
    // clear it.
    a->hasChat = true;
    friendZevUIManager* w = Open({a, b, c});
    ASSERT_TRUE(w);
    w->ZevOnChat(a);
    // The panel is opened by a routine, so the engine must run before its state can be checked.
    Settle();
    EXPECT_TRUE(w->chat->activeSelf());
    EXPECT_TRUE(w->isShowChatWindow);
    EXPECT_EQ(w->title->text(), "With nick-a");
    EXPECT_FALSE(a->hasChat);
    EXPECT_TRUE(a->isSelected);
    EXPECT_EQ(w->mainwindow->transform().localPosition().x, friendZevUIManager::ChatSlide);
    EXPECT_EQ(w->ClickStrangerMsg->content->zone.str(), "s1");
    EXPECT_EQ(Texts(w->_currentChatMsgList), (std::vector<std::string>{"from a", "to a"}));
    EXPECT_EQ(w->chatList->gameObject().GetComponentsInChildren<ZevChatMessageItem>(false).size(), 2u);

    // Lines of others stay with the manager; the friend's and the player's own are added.
    chat->_onPrivateReceivedMessage(Line("b", "me", "b again"));
    chat->_onPrivateReceivedMessage(Line("a", "me", "a again"));
    EXPECT_EQ(Texts(w->_currentChatMsgList), (std::vector<std::string>{"from a", "to a", "a again"}));

    // This switches while the panel is still open: the selection must move from a to c, and the
    // lines of a must go from both the list and the widgets.
    w->ZevOnChat(c); // nothing kept for him: an empty panel
    Settle();
    EXPECT_FALSE(a->isSelected);
    EXPECT_TRUE(c->isSelected);
    EXPECT_TRUE(w->_currentChatMsgList.IsNullOrEmpty());
    EXPECT_TRUE(w->chatList->gameObject().GetComponentsInChildren<ZevChatMessageItem>(false).empty());

    w->OnChatCloseBtnZevClick(Variant());
    EXPECT_FALSE(w->chat->activeSelf());
    EXPECT_EQ(w->mainwindow->transform().localPosition().x, 0);
    for (const auto& f : w->friends)
        EXPECT_FALSE(f->isSelected);

    w->OnCloseBtnZevClick(Variant());
    Settle();
    // The chat manager outlives the window, so closing must clear the callback; otherwise the next
    // private line would call into a closed window.
    EXPECT_FALSE(chat->_onPrivateReceivedMessage);
}

// Sending leaves the text in the input. It is cleared, and the line added to the panel, when the
// manager delivers the player's own line, so text that never comes back is not lost.
TEST_F(FriendWindowsTest, TheOwnLineClearsTheInputOnlyWhenTheBridgeBringsItBack)
{
    friendZevUIManager* w = ChatWith("a");
    ASSERT_TRUE(w);
    Send(*w, "hello");
    EXPECT_EQ(w->input->value(), "hello");
    chat->_onPrivateReceivedMessage(Line("me", "a", "hello"));
    EXPECT_EQ(w->input->value(), "");
    EXPECT_EQ(Texts(w->_currentChatMsgList), std::vector<std::string>{"hello"});
}

TEST_F(FriendWindowsTest, DeletingTheOpenConversationsFriendClosesThePanelFirst)
{
    friendZevUIManager* w = Open({Friend("a"), Friend("b")});
    ASSERT_TRUE(w);
    w->ZevOnChat(w->friends[0]);
    Settle();
    ASSERT_TRUE(w->chat->activeSelf());
    w->OnDeleteZevClick(Variant());
    w->OnDeleteFriendZevClick(w->friends[0]);
    EXPECT_FALSE(w->chat->activeSelf());
    EXPECT_FALSE(w->isShowChatWindow);
    // The request is still unanswered here, so the panel was closed by the click itself and not by
    // the server's reply.
    ASSERT_TRUE(server->Open("DeleteFriend"));
}

// A success starts the cool-down and holds IsSendingMsg until it ends; a refusal or failure
// releases the flag without the wait.
TEST_F(FriendWindowsTest, TheServerSendWaitsFiveSecondsAfterASuccessAndAFailureReleasesIt)
{
    friendZevUIManager* w = Open({Friend("a")});
    ASSERT_TRUE(w);
    int done = 0;
    w->ZevSendChatRequestServer(Text("hi"), [&done] { ++done; });
    const auto sent = server->Open("DoNewChat");
    ASSERT_TRUE(sent);
    EXPECT_EQ(std::static_pointer_cast<const ZevDoChatReq>(sent->message)->chatType, 5);
    EXPECT_TRUE(w->IsSendingMsg);
    auto ok = MakeRef<ZevChatInfo>();
    ok->success = true;
    server->Reply<ZevChatInfo>("DoNewChat", ok);
    Settle();
    EXPECT_EQ(done, 1);
    // The first line has been answered, but the cool-down still runs: the second is turned away
    // with a toast and the request count stays at 1. The finish callback may be null.
    w->ZevSendChatRequestServer(Text("again"), nullptr);
    EXPECT_EQ(server->Count("DoNewChat"), 1);
    ASSERT_FALSE(toasts.empty());
    ASSERT_TRUE(engine.RunUntil([w] { return !w->IsSendingMsg; }, 60 * 6));
    EXPECT_FALSE(w->_isFrequently);

    // The refused reply arrives normally but with success false. Settling is enough to release the
    // flag, with no wait for the cool-down.
    w->ZevSendChatRequestServer(Text("third"), nullptr);
    auto refused = MakeRef<ZevChatInfo>();
    refused->success = false;
    server->Reply<ZevChatInfo>("DoNewChat", refused);
    Settle();
    EXPECT_FALSE(w->IsSendingMsg);
}
// Both rounds share one server, so its request counts carry over: the expected number of block
// list requests is one higher in the second round.
TEST_F(FriendWindowsTest, TheBlockPageAsksOnceAndUnblockingNamesTheServerOnlyForChatTypeZero)
{
    for (const int32_t chatType : {0, 1})
    {
        SCOPED_TRACE(chatType);
        testing::SetPlayerField(*facade, &FacadePlayerFields::ChatType, chatType);
        friendZevUIManager* w = Open({}, false, 20);
        ASSERT_TRUE(w);
        // Page 3 must not trigger a request. The count stays at 0 in the first round and at the 1
        // left from it in the second.
        w->ZevOnPageChanged(3, Handle<GameObject>()); // no such page
        EXPECT_EQ(server->Count("BlockPlayer"), chatType == 0 ? 0 : 1);
        w->pageTable->Check(friendZevUIManager::BlockPage, false);
        const auto asked = server->Open("BlockPlayer");
        ASSERT_TRUE(asked);
        const auto& ask = *std::static_pointer_cast<const ZevBlockPlayerReq>(asked->message);
        // Joining the two ids checks in one step that both are empty: asking for the list names no
        // player and no server.
        EXPECT_EQ(ask.playerId.str() + ask.serverId.str(), "");
        auto list = MakeRef<ZevBlockPlayerResp>();
        for (const char* id : {"x", "y"})
        {
            auto blocked = MakeRef<ZevNewBlockPlayer>();
            blocked->playerID = Text(id);
            blocked->serverId = Text("s9");
            list->blockPlayers.Add(blocked);
        }
        server->Reply<ZevBlockPlayerResp>("BlockPlayer", list);
        Settle();
        EXPECT_EQ(w->blockCount->text(), "2/20");
        EXPECT_EQ(w->blockList->gameObject().GetComponentsInChildren<ZevChatBlockPlayerItem>(false).size(), 2u);

        w->ZevUnBlockPlayer(w->blockedPlayers[0]);
        const auto unblock = server->Open("UnBlockPlayer");
        ASSERT_TRUE(unblock);
        const auto& req = *std::static_pointer_cast<const ZevBlockPlayerReq>(unblock->message);
        EXPECT_EQ(req.playerId.str(), "x");
        // The blocked player carries "s9" in both rounds, but the id is sent for chat type 0 and
        // left empty for type 1.
        EXPECT_EQ(req.serverId.str(), chatType == 0 ? "s9" : "");
        // The unblock reply brings the remaining list, which replaces the shown one: with x gone
        // and y left, the count goes from "2/20" to "1/20".
        auto left = MakeRef<ZevBlockPlayerResp>();
        left->blockPlayers.Add(list->blockPlayers[1]);
        server->Reply<ZevBlockPlayerResp>("UnBlockPlayer", left);
        Settle();
        EXPECT_EQ(w->blockCount->text(), "1/20");
        w->ZevOnPageChanged(friendZevUIManager::BlockPage, Handle<GameObject>());
        EXPECT_EQ(server->Count("BlockPlayer"), chatType == 0 ? 1 : 2); // kept once loaded
        w->OnCloseBtnZevClick(Variant());
        Settle();
    }
}

// The detail stores the fetched profile in players under its id, and the duel takes it from there,
// so the second action needs no reply from the server.
TEST_F(FriendWindowsTest, AProfileIsFetchedOnceForTheDetailAndTheDuel)
{
    friendZevUIManager* w = Open({Friend("a")});
    ASSERT_TRUE(w);
    w->ZevFriendDetail(Text("a"));
    auto profile = MakeRef<ZevPlayerBaseInfo>();
    profile->playerID = Text("a");
    profile->playerName = Text("nick-a");
    server->Reply<ZevPlayerBaseInfo>("FriendDetail", profile);
    Settle();
    w->ZevOnBattle(w->friends[0]);
    Settle();
    EXPECT_EQ(server->Count("FriendDetail"), 1);
    EXPECT_EQ(w->oppInfo, w->players.at("a"));
    EXPECT_EQ(w->oppInfo->playerName.str(), "nick-a");
    EXPECT_NE(std::find(requested.begin(), requested.end(), "ui_win_friendbattle"), requested.end());
}
TEST_F(FriendWindowsTest, ALineBelowTheChatLevelOrWithoutTextLeavesThePanelAsItWas)
{
    Rules().unlockChat = 40;
    friendZevUIManager* w = ChatWith("a");
    ASSERT_TRUE(w);
    Send(*w, "hello");
    EXPECT_EQ(toasts, std::vector<std::string>{"Chat from level 40"});
    // Lowering the level requirement takes away the first reason for refusal, so the empty text
    // alone stops the next send. It does so silently, and the toast count stays at 1.
    Rules().unlockChat = 10;
    w->input->SetValue("");
    w->OnSendMessageZevClick(Variant());
    EXPECT_EQ(toasts.size(), 1u);
    EXPECT_TRUE(w->_currentChatMsgList.IsNullOrEmpty());
}

// Here the request itself fails, so no reply object arrives and the release must come from the
// error path. With both flags down, another line can be sent at once.
TEST_F(FriendWindowsTest, AFailedServerSendReleasesThePendingStateThroughTheErrorCallback)
{
    friendZevUIManager* w = Open({Friend("a")});
    ASSERT_TRUE(w);
    w->ZevSendChatRequestServer(Text("hi"), nullptr);
    ASSERT_TRUE(w->IsSendingMsg);
    server->Fail("DoNewChat", "500");
    Settle();
    EXPECT_FALSE(w->IsSendingMsg);
    EXPECT_FALSE(w->_isFrequently);
}
} // namespace
} // namespace zev::testing
