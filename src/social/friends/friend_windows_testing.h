/*
 * Sets up a scripted city in which the friend windows can be opened, fed server replies and
 * inspected. SetUp registers the templates, texts, atlas and chat manager on top of the city
 * fixture, and TearDown takes the text source away again. A test usually calls Open, which shows
 * the window and answers its first request, then drives the window's handlers and reads the result
 * through helpers that turn rows and records into plain strings. Records built here keep fixed
 * patterns, so an id alone tells a test which nickname to expect.
 */
#pragma once

// Test-only: the friend windows from their shipped templates, with their texts and the chat manager.

#include "chat/net/chat_manager.h"
#include "city/city_testing.h"
#include "engine/game_object.h"
#include "gamedata/tables/localization.h"
#include "protocol/messages/chat_bus.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/social.h"
#include "resources/atlas_manager.h"
#include "social/friends/friend_zev_ui_manager.h"
#include "social/friends/zev_friend_item_prop.h"
#include "social/friends/zev_friend_list.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zev::testing
{
using Client::Library::ChatManager;

// One "key = text" pair per line, served to Localization as raw bytes by SetUp. A {0} takes the
// formatted argument: a gain reply with count 5 shows "Got 5".
inline constexpr std::string_view FriendTexts = "DeleteFriend = Delete\n"
                                                "DeleteFriendSure = Done\n"
                                                "friend_rewardOnce = Give all\n"
                                                "friend_gainOnce = Collect all\n"
                                                "NoFriend = No friends\n"
                                                "GainPower = Got {0}\n"
                                                "RewardPower = Gave {0}\n"
                                                "ChatWith = With {0}\n"
                                                "NullSearchFriendInput = Type a name\n"
                                                "NoFriendToApply = Nobody\n"
                                                "FriendStatus_3 = No player {0}\n"
                                                "ChatUnlock = Chat from level {0}\n";

/// The windows of the friends: their templates, texts and the chat manager.
class FriendWindowsTest : public CityTest
{
protected:
    // The base runs first because the rest uses its engine, manager and facade. Localization must
    // exist before LoadLanguage is called on its instance.
    void SetUp() override
    {
        CityTest::SetUp();
        std::string mapping;
        // Each pass adds one "name,path" line, so "ui_item_friend" maps to
        // "Sources/Product/UI/Windows/ui_item_friend.prefab".
        for (const char* name : {"ui_win_friend", "ui_item_friend", "ui_win_addfriend", "ui_item_addfriend",
                                 "ui_win_applyfriend", "ui_item_applyfriend", "ui_item_chatblockplayer"})
            mapping += std::string(name) + ",Sources/Product/UI/Windows/" + name + ".prefab\r\n";
        // Added apart from the loop because this template lies under MainCity, not under Windows.
        mapping += "ui_item_ChatMessage,Sources/Product/UI/MainCity/ui_item_ChatMessage.prefab\r\n";
        manager->LoadAssetMapping(mapping);
        // Every name asked for is recorded, even one that is then turned down with an empty text.
        // A test can therefore check that "ui_win_playerdetail" was requested although its
        // template is not mapped here.
        UIController::checkWindowHook = [this](const Text& name)
        {
            requested.push_back(name.str());
            const std::string n = name.str();
            return n == "ui_win_friend" || n == "ui_win_addfriend" || n == "ui_win_applyfriend" ||
                           n.starts_with("ui_item_") || n.starts_with("ui_win_home")
                       ? name
                       : Text("");
        };
        engine.CreateObject("AtlasManager").AddComponent<AtlasManager>();
        engine.CreateObject("Localization").AddComponent<Localization>();
        // The language argument is ignored, so any language name loads the same table.
        Localization::SetLanguageSource([](std::string_view) -> std::optional<std::vector<uint8_t>>
                                        { return std::vector<uint8_t>(FriendTexts.begin(), FriendTexts.end()); });
        Localization::instance()->LoadLanguage(Text("en"));
        chat = &engine.CreateObject("chatManager").AddComponent<ChatManager>();
        // The window takes its own player id from here, so a chat line whose sender is "me" counts
        // as the player's own. Level 30 is what the send handler compares with the chat unlock
        // level.
        Player().playerId = Text("me");
        Player().Level = 30;
        facade->SetZone(Text("s1"), facade->ZevServerName());
    }

    // The source was installed through a static call and would outlast this fixture, so it is
    // cleared before the base is torn down.
    void TearDown() override
    {
        Localization::SetLanguageSource({});
        CityTest::TearDown();
    }

    // Both flags are off by default, which leaves the reward and gain button disabled unless a
    // test turns one on.
    static Ref<ZevFriendRecord> Friend(const char* id, bool canReward = false, bool hasPower = false)
    {
        auto record = MakeRef<ZevFriendRecord>();
        record->playerId = Text(id);
        record->nickName = Text(std::string("nick-") + id);
        record->canReward = canReward;
        record->hasPower = hasPower;
        return record;
    }

    /// Opens the friends window and answers "CheckFriends" with these friends.
    friendZevUIManager* Open(std::vector<Ref<ZevFriendRecord>> friends, bool hasApply = false, int32_t maxCount = 30)
    {
        // The first Settle lets the window get as far as sending its request, as there must be one
        // to answer. The second lets the reply reach the rows.
        controller->ShowWindow(Current(), Text("ui_win_friend"), UIManager::Pars::New(), false, nullptr);
        Settle();
        auto reply = MakeRef<ZevInitFriendResp>();
        for (const auto& f : friends)
            reply->friends.Add(f);
        reply->hasApply = hasApply;
        reply->maxCount = maxCount;
        // The window hands this profile on as the player's own side when a battle is opened.
        reply->myInfo = MakeRef<ZevPlayerBaseInfo>();
        server->Reply<ZevInitFriendResp>("CheckFriends", reply);
        Settle();
        return Window<friendZevUIManager>("ui_win_friend");
    }

    /// Opens the friends window with this one friend and its conversation; null when the window did not open.
    friendZevUIManager* ChatWith(const char* name)
    {
        friendZevUIManager* w = Open({Friend(name)});
        // The check comes before friends[0], which needs at least one entry.
        if (!w || w->friends.IsNullOrEmpty())
            return nullptr;
        w->ZevOnChat(w->friends[0]);
        Settle();
        return w;
    }
    /// Types the line and presses send.
    static void Send(friendZevUIManager& w, const char* line)
    {
        w.input->SetValue(line);
        w.OnSendMessageZevClick(Variant());
    }

    // Passing false leaves out rows that are inactive, so the result is what the player would see.
    static std::vector<ZevFriendItemProp*> Rows(const friendZevUIManager& w)
    {
        return w.friendList->gameObject().GetComponentsInChildren<ZevFriendItemProp>(false);
    }
    /// The shown rows of class Row under a list.
    template <class Row, class W> static std::vector<Row*> Rows(const W& list)
    {
        return list->gameObject().template GetComponentsInChildren<Row>(false);
    }

    /// A player of a search or an application: level 12, the nickname "nick-<id>".
    static Ref<ZevPlayerRecord> Candidate(const char* id, int32_t vip = 0)
    {
        auto record = MakeRef<ZevPlayerRecord>();
        record->playerId = Text(id);
        record->nickName = Text(std::string("nick-") + id);
        record->level = 12;
        record->vipLevel = vip;
        return record;
    }

    // Keeps the order of the records and needs each entry to be non-null.
    template <class List> static std::vector<std::string> Ids(const List& records)
    {
        std::vector<std::string> ids;
        for (const auto& r : records)
            ids.push_back(r->playerId.str());
        return ids;
    }

    // The content object is filled without being created here, so it comes with the new record.
    // The window puts a line in a conversation when either of the two ids is the friend's.
    static Ref<ChatRecord> Line(const char* sender, const char* friendId, const char* text, int32_t group = 4)
    {
        auto record = MakeRef<ChatRecord>();
        record->chatType = group;
        record->content->playerId = Text(sender);
        record->content->friendPlayerId = Text(friendId);
        record->content->content = Text(text);
        return record;
    }

    static std::vector<std::string> Texts(const List<Ref<ChatRecord>>& lines)
    {
        std::vector<std::string> out;
        for (const auto& line : lines)
            out.push_back(line->content->content.str());
        return out;
    }

    // The cast is unchecked: pass only a sent request whose message is a ZevDeleteFriendReq.
    std::vector<std::string> SentIds(const std::shared_ptr<ScriptedServer::Sent>& sent) const
    {
        std::vector<std::string> ids;
        for (const Text& id : std::static_pointer_cast<const ZevDeleteFriendReq>(sent->message)->ids)
            ids.push_back(id.str());
        return ids;
    }

    // Not owned: the component belongs to the engine object made in SetUp, and the pointer is null
    // before that.
    ChatManager* chat = nullptr;
};

} // namespace zev::testing
