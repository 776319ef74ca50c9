#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/singleton.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/chat_bus.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace zev
{
namespace ui
{
class Input;
class Panel;
class Sprite;
} // namespace ui
class OnClickWrapper;
class UIPageTable;
class ZevChatMessageList;
struct ZevCallOutGiftResp;
struct ZevFriendRecord;
struct ZevPlayerBaseInfo;
namespace Client::Library
{
class ChatManager;
}

/// The floating chat overlay of the main city ("chatwindow"): a small panel with the latest lines and the full
/// panel with tabs, the input, the send-channel chooser and an action popup on another player. Zone, world and
/// VIP lines pass "DoNewChat" (a trumpet) before the bus send; legion and private lines go out at once. One per
/// login: start-up creates it, the logout reset destroys it. Main thread only.
class ZevChatWindow final : public SingletonBehaviour<ZevChatWindow>
{
public:
    static constexpr int32_t MaxShownLines = 100;
    static constexpr int32_t InputLimit = 24;
    static constexpr float ThrottleSeconds = 3.0f;
    static constexpr const char* KEY_XIAOLABA = "item_xiaohao_xiaolaba";
    static constexpr const char* KEY_DALABA = "item_xiaohao_dalaba";
    static constexpr const char* KEY_JINLABA = "item_xiaohao_jinlaba";

    /// The chat groups each view shows; the all view (8) has no entry and shows every group.
    [[nodiscard]] static const std::map<int32_t, std::vector<int32_t>>& filterDic();
    /// The windows over which the overlay shows itself.
    [[nodiscard]] static const std::vector<std::string>& windows();

    Ref<ChatRecord> ClickStrangerMsg;
    Ref<ChatRecord> curPrivatePlayer;
    Text chatContent;
    bool IsSendingMsg = false;
    bool ClickFloatBtn = false;
    int32_t _currentChatType = 1;
    int32_t _curMsgType = 8;
    std::vector<Ref<ChatRecord>> _currentChatMsgList;
    Handle<ZevChatMessageList> _chatMessageList, _smallchatMessageList;
    bool _hadJoinLegion = false;
    Ref<ZevPlayerBaseInfo> _myBaseInfo;
    int32_t _limitVipLevel = -1;
    bool EnableChatBattle = false;
    bool isMain = false;
    float lastClickTime = -1000.0f;
    std::map<std::string, Ref<ZevPlayerBaseInfo>> players;
    List<Ref<ZevNewBlockPlayer>> blockedPlayers = List<Ref<ZevNewBlockPlayer>>::New();
    Handle<Client::Library::ChatManager> chatManager;
    Ref<ZevCallOutGiftResp> callOutGiftResp;
    List<Ref<ZevFriendRecord>> friendList = List<Ref<ZevFriendRecord>>::New();
    Handle<GameObject> viewObj;

    // Widgets, by position in the template's lists.
    Handle<GameObject> mainChatWindow, smallChatWindow, _mainHint, _noPrivateChatBtnWindow,
        _currentSendMessageTypeBtn, _legionTab, _smallHint, _privateChatBtn, _nativeServerBtn, _worldBtn, _vipBtn,
        _legionBtn, _interactionWindow, _shadePanel, _noPrivateWindowlegionBtn, _containPrivateWindowlegionBtn,
        _addFriendForbidSprite, _detailForbidSprite, _battleForbidSprite, _PrivateForbidSprite;
    Handle<ui::Input> _input;
    Handle<ui::Sprite> sprite_bg;
    std::vector<Handle<ui::Panel>> panels;
    Handle<ui::Panel> rightWindow;
    Handle<UIPageTable> pageTable;

    void AfterAwake() override;

    /// Asks "chatInitInfo" and, with its answer, starts the chat manager (first time) or shows the overlay.
    void ZevInitChatInfo();
    /// Shows the overlay when the current window is one of windows(); asked during a window change, once it ends.
    void ZevInitMyBaseInfo();
    void ZevCall(int32_t chatType, const Text& content);
    /// One frame later both panels hide; the object stays active.
    void ZevHide();
    void ZevShowChatWindow(bool enableChatBattle, bool isShowAllIterface);
    [[nodiscard]] int32_t ZevCurrentChatType() const { return _currentChatType; }
    void SetZevCurrentChatType(int32_t chatType);

    /// Rebuilds the shown lines from the manager's records, or appends one record.
    void ZevUpdateChatContent(const Ref<ChatRecord>& record = nullptr);
    [[nodiscard]] std::vector<Ref<ChatRecord>> BlockedPlayersMassageOut() const;
    [[nodiscard]] bool IsBlocked(const ChatRecord& record) const;
    void OnPageChanged(int32_t index);
    void OnReceived(const Ref<ChatRecord>& record);

    // Click handlers.
    void ZevOnShadeBtnZevClick();
    void ZevOnAddFriendBtnZevClick();
    void ZevOnDetailBtnZevClick();
    void ZevOnBlockBtnZevClick();
    void ZevOnBattleBtnZevClick();
    void ZevOnInteractionPrivateBtnZevClick();
    void ZevOnCurrentSendMessageTypeBtnZevClick();
    void ZevOnChannelBtnZevClick(int32_t chatType);
    void ZevonFloatBtnZevClick();
    void ZevOnSendBtnZevClick();
    void ZevOncloseBtnZevClick();
    void ZevOnOpenChatBtnZevClick();
    void ZevOnPrivatChatItemZevClick(const Ref<ChatRecord>& record);

    void ZevSendMsg(const Text& text);
    void ZevDoBattle(const Ref<ZevPlayerBaseInfo>& my, const Ref<ZevPlayerBaseInfo>& opponent);
    void ZevShowInteractionWindow(bool show);
    /// How the bus send of a zone, world or VIP line goes out; the chat manager unless a test replaces it.
    std::function<void(int32_t chatType, const Text& text)> busSend;

private:
    void Wire();
    void WireChildren();
    void WireButtons();
    void WireChat();
    void ZevShowChooseSendMessageTypeWindow();
    void ZevSwithCurrentSendMessageTypeBtn();
    [[nodiscard]] bool ZevCheckClickTime();
    [[nodiscard]] bool CheckVipLevel();
    void ZevShowAlertView(const char* key);
    void ZevSendChatRequestServer(const Text& text, std::function<void()> doFinish);
    void ZevCheckCallOutGift(const Ref<ZevChatInfo>& reply);
    void SelectTab(int32_t pageIndex);
    [[nodiscard]] bool SameZone(const ChatRecord& record) const;
    [[nodiscard]] bool IsMe(const Text& playerId) const;
    [[nodiscard]] Text InputDefault() const;
    void SetInputLabel(const Text& text);
    void ShowLines();
};
} // namespace zev
