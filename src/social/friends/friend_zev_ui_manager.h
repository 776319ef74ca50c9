#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/routine.h"
#include "engine/ui/color.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace zev
{
class OnClickWrapper;
class UIPageTable;
class ZevChatBlockPlayerList;
class ZevChatMessageList;
class ZevFriendList;
struct ChatRecord;
struct ZevFriendRecord;
struct ZevNewBlockPlayer;
struct ZevPlayerBaseInfo;
namespace Client::Library
{
class ChatManager;
}
/// The friends window "ui_win_friend": the friend list and the block list on tab pages 1 and 2, power gifts
/// (one friend or all, given before collected by the one-tap button), delete mode, unblocking, a friend's
/// detail and duel, and a private chat panel over the chat manager. No parameters.
class friendZevUIManager final : public UIManager
{
public:
    static constexpr int32_t FriendsPage = 1;
    static constexpr int32_t BlockPage = 2;
    static constexpr int32_t InputLimit = 24;
    static constexpr int32_t PrivateGroup = 4;
    static constexpr int32_t ServerChatType = 5;
    static constexpr float SendCoolDownSeconds = 5;
    static constexpr float ChatSlide = -230;
    inline static const ui::Color COLOR_ENABLED{226.0f / 255, 201.0f / 255, 183.0f / 255, 1};
    inline static const ui::Color COLOR_DISABLED{177.0f / 255, 169.0f / 255, 168.0f / 255, 1};

    List<Ref<ZevFriendRecord>> friends;
    int32_t maxCount = 0;
    bool hasApply = false;
    Ref<ZevPlayerBaseInfo> myInfo;
    List<Ref<ZevNewBlockPlayer>> blockedPlayers;
    std::map<std::string, Ref<ZevPlayerBaseInfo>> players;
    Ref<ZevPlayerBaseInfo> oppInfo;
    Handle<Client::Library::ChatManager> chatManager;
    Ref<ChatRecord> ClickStrangerMsg;
    Text playerId = Text("");
    List<Ref<ChatRecord>> _currentChatMsgList = List<Ref<ChatRecord>>::New();
    bool isShowChatWindow = false;
    bool IsSendingMsg = false;
    bool _isFrequently = false;

    Handle<GameObject> mainwindow, friendListObj, blockListObj, friendHint, applyHint, deleteBtn, rewardOnceBtn, chat,
        chatListObj;
    Handle<ZevFriendList> friendList;
    Handle<ZevChatBlockPlayerList> blockList;
    Handle<ZevChatMessageList> chatList;
    Handle<UIPageTable> pageTable;
    Handle<ui::Label> deleteText, friendCount, title, reward, deleteLabel, blockCount;
    Handle<ui::Sprite> deleteSprite, rewardOnceSprite;
    Handle<ui::Input> input;
    Handle<OnClickWrapper> deleteClick;

    friendZevUIManager();

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("friends"); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoEnable() override;
    void ZevdoUnhide() override;

    void ZevOnPageChanged(int32_t pageIndex, const Handle<GameObject>& page);
    void ZevBindBlockPlayerNum();
    void ZevUnBlockPlayer(const Ref<ZevNewBlockPlayer>& player);
    void ZevcheckFriendBtn();
    [[nodiscard]] bool ZevhasFriends() const;
    [[nodiscard]] bool ZevcanReward() const;
    [[nodiscard]] bool ZevcanGain() const;
    [[nodiscard]] bool ZevhasApplies() const { return hasApply; }
    /// The enabled or disabled look; a disabled look keeps its collider only when forced.
    static void ZevSetButtonActive(GameObject* button, bool enabled, ui::Sprite* sprite, ui::Label* label,
                                   const Text& enabledSprite, const Text& disabledSprite, bool forced);

    void ZevOnGain(const Ref<ZevFriendRecord>& record);
    void ZevOnReward(const Ref<ZevFriendRecord>& record);
    void OnDeleteFriendZevClick(const Ref<ZevFriendRecord>& record);
    void ZevFriendDetail(const Text& id);
    void ZevOnBattle(const Ref<ZevFriendRecord>& record);
    void ZevDoBattle(const Ref<ZevPlayerBaseInfo>& mine, const Ref<ZevPlayerBaseInfo>& opponent);

    void ZevOnChat(const Ref<ZevFriendRecord>& record);
    void ZevCloseChat();
    /// The open conversation's kept lines (without a record), or one line more.
    void ZevUpdateChatContent(const Ref<ChatRecord>& record = nullptr);
    void ZevOnReceiveMessage(const Ref<ChatRecord>& record);
    /// A private line through the game server, at most one per 5 s; for callers other than the send button.
    void ZevSendChatRequestServer(const Text& msg, std::function<void()> doFinish);

    void OnAddFriendZevClick(const Variant& sender);
    void OnApplyFriendZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);
    void OnDeleteZevClick(const Variant& sender);
    void OnCancelDeleteZevClick(const Variant& sender);
    void OnGainOnceZevClick(const Variant& sender);
    void OnRewardOnceZevClick(const Variant& sender);
    void OnSendMessageZevClick(const Variant& sender);
    void OnChatCloseBtnZevClick(const Variant& sender);

private:
    void SetDeleteAction(void (friendZevUIManager::*handler)(const Variant&));
    void ShowFriends();
    void ShowBlocked(const List<Ref<ZevNewBlockPlayer>>& list);
    void GainAll();
    void WithProfile(const Text& id, std::function<void(const Ref<ZevPlayerBaseInfo>&)> then);
    static Routine ShowChat(Handle<friendZevUIManager> self);
    static Routine TimeSendingMsg(Handle<friendZevUIManager> self);
};
} // namespace zev
