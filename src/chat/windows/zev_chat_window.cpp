/*
 * Runs the chat window over the city: it loads the chat state, lists lines in a large and a small
 * form, and sends text on the chosen channel. Two numbers steer it, _curMsgType for the lines on
 * view and _currentChatType for the channel a send uses, and they can differ. Arrivals come from
 * ChatManager through OnReceived; a full refresh filters the manager's stored lines again. Trumpet
 * sends go to the server first and then to the manager, while legion and private lines go straight
 * to the manager. IsSendingMsg holds back further sends while one is pending.
 */
#include "chat/windows/zev_chat_window.h"

#include "api/city/inventory_api.h"
#include "api/session_api.h"
#include "api/social/mail_chat_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "chat/net/chat_manager.h"
#include "chat/windows/chat_profiles.h"
#include "chat/windows/zev_chat_message_list.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "city/services/zev_sys_notice_view.h"
#include "core/fail.h"
#include "core/format.h"
#include "core/layer_manager.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "engine/wall_clock.h"
#include "gamedata/state/zev_wu_jiang_cache.h"
#include "gamedata/tables/zev_word_filter.h"
#include "protocol/alert_hooks.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/social.h"
#include "protocol/messages/sys_info.h"
#include "ui/controls/ui_page_table.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"
#include "ui/ui_manager.h"
#include "ui/widget_setters.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace zev
{
namespace
{
// Reads the object's own active flag and ignores its parents, so a form counts as shown even while
// something above it is switched off. A dead handle counts as hidden.
bool Shown(const Handle<GameObject>& object)
{
    const GameObject* o = object.Get();
    return o && o->activeSelf();
}

ZevHttpWrapper* ChatWindowFacade()
{
    return kit::Facade();
}

// Null without a controller or a front window; callers test the result before they use it.
UIManager* CurrentWindow()
{
    UIController* controller = UIController::instance();
    return controller ? controller->uiManager.Get() : nullptr;
}

// Local time with zero padding, for example "2024-03-05 07:08:09". That is 19 characters, well
// inside the buffer, and snprintf cuts anything longer.
Text LocalTimeText()
{
    const CivilTime t = WallClock::NowLocal();
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return Text(buffer);
}

// Maps a channel to the package item that a send on it uses up. Channels without such an item,
// such as 3 and 4, give null, and the caller then updates no count.
const char* TrumpetOf(int32_t chatType)
{
    switch (chatType)
    {
    case 1:
        return ZevChatWindow::KEY_XIAOLABA;
    case 2:
        return ZevChatWindow::KEY_DALABA;
    case 5:
        return ZevChatWindow::KEY_JINLABA;
    default:
        return nullptr;
    }
}

// Walks the whole subtree, because setting the layer on the parent alone would leave the children
// on their old one.
void SetLayerDeep(GameObject& object, int32_t layer)
{
    object.SetLayer(layer);
    for (Transform* child : object.transform().children())
        SetLayerDeep(child->gameObject(), layer);
}

// The action is taken by value so that the coroutine owns it across the wait; a reference could
// outlive the caller's temporary.
Routine AfterOneFrame(std::function<void()> action)
{
    co_await NextFrame();
    action();
}

bool ChangingWindow()
{
    const UIController* controller = UIController::instance();
    return controller && controller->IsShowingWindow();
}

// The window manager names its new window only when a change ends, after the hide it asked for at the start.
Routine AfterWindowChange(std::function<void()> action)
{
    while (ChangingWindow())
        co_await NextFrame();
    action();
}
} // namespace

// Maps a view (_curMsgType) to the chat types it lets through: view 2 shows types 2, 5, 6 and 7,
// view 7 only 6 and 7. View 8 has no entry because callers skip the filter for it. Any other view
// without an entry shows nothing.
const std::map<int32_t, std::vector<int32_t>>& ZevChatWindow::filterDic()
{
    static const std::map<int32_t, std::vector<int32_t>> dic{
        {2, {2, 5, 6, 7}}, {1, {1, 6, 7}}, {4, {4, 6, 7}}, {3, {3, 6, 7}}, {7, {6, 7}}};
    return dic;
}

// Names of the front windows over which ZevInitMyBaseInfo may bring the chat up; over others it
// leaves the chat as it is.
const std::vector<std::string>& ZevChatWindow::windows()
{
    static const std::vector<std::string> names{"ui_win_main", "ui_win_huodong"};
    return names;
}

void ZevChatWindow::AfterAwake()
{
    ZevHide();
    Wire();
    _currentChatMsgList.clear();
}

// The order matters: WireButtons and WireChat use the handles that WireChildren fills, and
// WireChat also needs chatManager.
void ZevChatWindow::Wire()
{
    chatManager = Handle<ChatManager>(ChatManager::instance());
    // While this flag is set, the reply in ZevInitChatInfo enters the game on the chat manager
    // instead of just resetting the legion.
    if (ChatManager* manager = chatManager.Get())
        manager->isFirst = true;
    WireChildren();
    WireButtons();
    SetActive(_currentSendMessageTypeBtn, true);
    SetActive(_noPrivateChatBtnWindow, false);
    WireChat();
}

// Finds the parts by their position in the object's containers. The numbers must match the order
// in which the prefab lists them, so reordering either side alone rewires the window.
void ZevChatWindow::WireChildren()
{
    const GameObject& o = gameObject();
    auto obj = [&o](size_t i) { return At(o, &ObjectListContainer::pars, i); };
    mainChatWindow = obj(0);
    smallChatWindow = obj(1);
    _mainHint = obj(3);
    _noPrivateChatBtnWindow = obj(6);
    _currentSendMessageTypeBtn = obj(8);
    _legionTab = obj(9);
    _smallHint = obj(10);
    _privateChatBtn = obj(11);
    _nativeServerBtn = obj(12);
    _worldBtn = obj(13);
    _vipBtn = obj(14);
    _legionBtn = obj(15);
    _interactionWindow = obj(20);
    _shadePanel = obj(21);
    _noPrivateWindowlegionBtn = obj(24);
    _containPrivateWindowlegionBtn = obj(25);
    _addFriendForbidSprite = obj(26);
    _detailForbidSprite = obj(27);
    _battleForbidSprite = obj(28);
    _PrivateForbidSprite = obj(29);
    // Entries 2 and 4 are plain holders; the list component is added here, one for the small form
    // and one for the large.
    if (GameObject* holder = obj(2).Get())
        _smallchatMessageList = Handle<ZevChatMessageList>(holder->AddComponent<ZevChatMessageList>());
    if (GameObject* holder = obj(4).Get())
        _chatMessageList = Handle<ZevChatMessageList>(holder->AddComponent<ZevChatMessageList>());
    _input = At(o, &UIInputContainer::inputs, 0);
    sprite_bg = At(o, &UISpriteContainer::sprites, 4);
    if (const auto* list = o.GetComponent<UIPanelContainer>())
        panels = list->panels;
    // The second panel is the one the float button folds away. With fewer than two panels the
    // handle stays empty and that button changes no panel.
    rightWindow = panels.size() > 1 ? panels[1] : Handle<ui::Panel>();
    pageTable = At(o, &UIPageTableContainer::pageTables, 0);
}

void ZevChatWindow::WireButtons()
{
    if (ui::Input* input = _input.Get())
    {
        input->maxLength = InputLimit;
        using ChangeHandler = decltype(input->onChange)::Handler;
        // Any edit of the input lifts the send lock, so a player whose line never comes back can
        // type and send again.
        input->onChange.Add(ChangeHandler::Bind(ObjectHandle(*this), this,
                                                WhileAlive(*this, [this](ui::Input*) { IsSendingMsg = false; })));
    }
    const GameObject& o = gameObject();
    // Connects the i-th click wrapper to a handler without arguments; a missing wrapper is
    // skipped.
    auto bind = [this, &o](size_t i, void (ZevChatWindow::*handler)())
    {
        if (OnClickWrapper* wrapper = At(o, &OnClickContainer::onClickWrappers, i).Get())
            wrapper->onClick = WhileAlive(*this, [this, handler](Handle<GameObject>) { (this->*handler)(); });
    };
    auto channel = [this, &o](size_t i, int32_t chatType)
    {
        if (OnClickWrapper* wrapper = At(o, &OnClickContainer::onClickWrappers, i).Get())
            wrapper->onClick =
                WhileAlive(*this, [this, chatType](Handle<GameObject>) { ZevOnChannelBtnZevClick(chatType); });
    };
    bind(0, &ZevChatWindow::ZevOnShadeBtnZevClick);
    bind(5, &ZevChatWindow::ZevOnAddFriendBtnZevClick);
    bind(6, &ZevChatWindow::ZevOnDetailBtnZevClick);
    bind(7, &ZevChatWindow::ZevOnBlockBtnZevClick);
    bind(8, &ZevChatWindow::ZevOnBattleBtnZevClick);
    bind(9, &ZevChatWindow::ZevOnInteractionPrivateBtnZevClick);
    bind(10, &ZevChatWindow::ZevOnCurrentSendMessageTypeBtnZevClick);
    // Channels 1, 3, 5 and 2 each have two buttons, while channel 4 has one. Both buttons of a
    // pair do the same thing.
    channel(11, 1);
    channel(17, 1);
    channel(12, 3);
    channel(16, 3);
    channel(13, 5);
    channel(18, 5);
    channel(14, 2);
    channel(19, 2);
    channel(15, 4);
    bind(20, &ZevChatWindow::ZevonFloatBtnZevClick);
    bind(21, &ZevChatWindow::ZevOnSendBtnZevClick);
    bind(22, &ZevChatWindow::ZevOncloseBtnZevClick);
    bind(23, &ZevChatWindow::ZevOncloseBtnZevClick);
    bind(24, &ZevChatWindow::ZevOnOpenChatBtnZevClick);
    bind(25, &ZevChatWindow::ZevOnOpenChatBtnZevClick);
    if (UIPageTable* tabs = pageTable.Get())
        tabs->doOnShow = WhileAlive(*this, [this](int32_t index, const Handle<GameObject>&) { OnPageChanged(index); });
}

// The rows' private-chat taps, the chat manager's arrivals and the bus's sends.
void ZevChatWindow::WireChat()
{
    if (ZevChatMessageList* list = _chatMessageList.Get())
        list->SetOnBtnZevClick(Weak(*this, &ZevChatWindow::ZevOnPrivatChatItemZevClick));
    if (ChatManager* manager = chatManager.Get())
    {
        manager->_onReceivedMessage = Weak(*this, &ZevChatWindow::OnReceived);
        manager->_onFinished = Weak(*this, &ZevChatWindow::ZevInitMyBaseInfo);
    }
    // The last step of a trumpet send, run from the afterCheck callback in ZevSendMsg. It handles
    // 1, 2 and 5 only, since ZevSendMsg gives channels 3 and 4 to the manager directly.
    busSend = WhileAlive(*this,
                         [this](int32_t chatType, const Text& text)
                         {
                             ChatManager* manager = chatManager.Get();
                             if (!manager)
                                 return;
                             if (chatType == 1)
                                 manager->chatZone(1, text);
                             else if (chatType == 2)
                                 manager->chatAll(2, text);
                             else if (chatType == 5)
                                 manager->chatVip(5, text);
                         });
}

// Requests the chat state and stores it from the reply; nothing is requested while the SDK helper
// reports a platform submit. The window itself appears through ZevInitMyBaseInfo, called here or
// by the manager's _onFinished.
void ZevChatWindow::ZevInitChatInfo()
{
    if (const GenSDKHelper* sdk = GenSDKHelper::instance(); sdk && sdk->IsPlatformSubmit())
        return;
    ZevHttpWrapper* facade = ChatWindowFacade();
    ZEV_FAIL_NULL(facade);
    std::function<void(const Ref<ZevChatInitInfo>&)> onReply =
        WhileAlive(*this,
                   [this](const Ref<ZevChatInitInfo>& info)
                   {
                       if (!info)
                           return;
                       _myBaseInfo = info->playerInfo;
                       blockedPlayers = info->blockPlayers;
                       _hadJoinLegion = info->isInLegion;
                       callOutGiftResp = info->callOutGiftResp;
                       friendList = info->friends;
                       _limitVipLevel = info->limitVipLevel;
                       if (ZevHttpWrapper* f = ChatWindowFacade())
                           f->SetHasLegion(info->isInLegion);
                       // A player outside a legion cannot stay on the legion view, so the view
                       // falls back to 8, which applies no type filter.
                       if (!_hadJoinLegion && _curMsgType == 3)
                           _curMsgType = 8;
                       ChatManager* manager = chatManager.Get();
                       if (!manager)
                           return;
                       const Text legionId(std::to_string(info->legionId));
                       // After the first entry the manager only needs the current legion id, and
                       // the window can be set up at once. On the first entry set-up waits for
                       // _onFinished.
                       if (!manager->isFirst)
                       {
                           ZevInitMyBaseInfo();
                           manager->resetLegion(legionId);
                           return;
                       }
                       const ZevHttpWrapper* f = ChatWindowFacade();
                       const Ref<ZevPlayerBaseInfo>& me = info->playerInfo;
                       manager->enterGame(f ? f->ZevServerDbName() : Text(""), legionId, me ? me->playerID : Text(""),
                                          me ? me->playerName : Text(""), me ? me->vipLevel : 0);
                   });
    ZevGetChatInitInfo(*facade, std::move(onReply), nullptr);
}

// Brings the window up from the stored state: prompt, legion tab, the form chosen by isMain, any
// kept text, then the lines. It can run again at any time, and leaves without changes when the
// front window is not listed in windows().
void ZevChatWindow::ZevInitMyBaseInfo()
{
    // A reply that comes while a window opens over the city would show the strip over that window.
    if (ChangingWindow())
    {
        // Stopping the named routine first leaves a single one waiting, however many replies
        // arrive during one window change.
        StopRoutine("InitMyBaseInfo");
        StartRoutine("InitMyBaseInfo", AfterWindowChange(WhileAlive(*this, [this] { ZevInitMyBaseInfo(); })));
        return;
    }
    const UIManager* current = CurrentWindow();
    const std::vector<std::string>& over = windows();
    if (!current || std::find(over.begin(), over.end(), current->gameObject().name) == over.end())
        return;
    SetInputLabel(InputDefault());
    ZevShowInteractionWindow(false);
    SetActive(_legionTab, _hadJoinLegion);
    SetActive(_containPrivateWindowlegionBtn, _hadJoinLegion);
    // The form must be switched on before ZevUpdateChatContent below, because ShowLines fills only
    // a form that is shown.
    SetActive(smallChatWindow, !isMain);
    SetActive(mainChatWindow, isMain);
    if (!chatContent.IsNullOrEmpty())
    {
        // Changing the tab can go through OnPageChanged, which empties the input, so the kept text
        // is written last.
        SelectTab(_currentChatType);
        ZevSwithCurrentSendMessageTypeBtn();
        if (ui::Input* input = _input.Get())
            input->SetValue(chatContent.str());
    }
    ZevUpdateChatContent();
    SetLayerDeep(gameObject(), LayerManager::After3DUILayer());
    ZevShowChatWindow(true, false);
}

// Prepares the window to open in its large form on a given channel with text already typed.
// Nothing is shown here; the next ZevInitMyBaseInfo picks up chatContent and isMain.
void ZevChatWindow::ZevCall(int32_t chatType, const Text& content)
{
    SetZevCurrentChatType(chatType);
    chatContent = content;
    isMain = true;
}

// Hides both forms one frame later but keeps the window's own object active. It does nothing if
// the object is not active in the hierarchy.
void ZevChatWindow::ZevHide()
{
    if (!gameObject().activeInHierarchy())
        return;
    StartRoutine(AfterOneFrame(WhileAlive(*this,
                                          [this]
                                          {
                                              gameObject().SetActive(true);
                                              SetActive(mainChatWindow, false);
                                              SetActive(smallChatWindow, false);
                                          })));
}

// Raises the window's panels above the controller's current offset and keeps their order: with
// offset 10, the first three get depths 11, 12 and 13. enableChatBattle decides whether the
// detail, battle and store actions work.
void ZevChatWindow::ZevShowChatWindow(bool enableChatBattle, bool)
{
    gameObject().SetActive(true);
    const UIController* controller = UIController::instance();
    const int32_t offset = controller ? controller->CalcDepthOffset() : 0;
    for (size_t i = 0; i < panels.size(); ++i)
        if (ui::Panel* panel = panels[i].Get())
            panel->depth = offset + static_cast<int32_t>(i) + 1;
    EnableChatBattle = enableChatBattle;
}

// Changes the channel for sending and leaves _curMsgType alone, so the lines on view stay the
// same. It also empties the input, through ZevShowChooseSendMessageTypeWindow.
void ZevChatWindow::SetZevCurrentChatType(int32_t chatType)
{
    _currentChatType = chatType;
    ZevShowChooseSendMessageTypeWindow();
    ZevSwithCurrentSendMessageTypeBtn();
}

// A record without content or without a sender id is never treated as blocked, since there is no
// id to compare.
bool ZevChatWindow::IsBlocked(const ChatRecord& record) const
{
    const Text& sender = record.content ? record.content->playerId : Text();
    if (sender.IsNullOrEmpty())
        return false;
    for (const Ref<ZevNewBlockPlayer>& blocked : *blockedPlayers)
        if (blocked && blocked->playerID == sender)
            return true;
    return false;
}

// Builds the view afresh from the manager's stored lines and leaves those untouched. A line must
// have a sender who is not blocked, must not be a legion line when the player has no legion, and
// must pass the view's filter.
std::vector<Ref<ChatRecord>> ZevChatWindow::BlockedPlayersMassageOut() const
{
    std::vector<Ref<ChatRecord>> out;
    const ChatManager* manager = chatManager.Get();
    if (!manager)
        return out;
    const auto filter = filterDic().find(_curMsgType);
    for (const Ref<ChatRecord>& record : manager->chatItems)
    {
        if (!record || IsBlocked(*record) || (record->chatType == 3 && !_hadJoinLegion))
            continue;
        // View 8 takes every type. In view 1, for example, a type 6 line passes and a type 2 line
        // is dropped.
        if (_curMsgType != 8 &&
            (filter == filterDic().end() ||
             std::find(filter->second.begin(), filter->second.end(), record->chatType) == filter->second.end()))
            continue;
        out.push_back(record);
    }
    return out;
}

// With a record, adds it to the lines on view; with null, rebuilds them all. An added record is
// not filtered here, so the caller must have checked the sender and the view, as OnReceived does.
void ZevChatWindow::ZevUpdateChatContent(const Ref<ChatRecord>& record)
{
    if (record)
        _currentChatMsgList.push_back(record);
    else
        _currentChatMsgList = BlockedPlayersMassageOut();
    // Drops the oldest lines from the front: three lines over the limit means the first three go.
    // The size test also keeps the iterator arithmetic within the vector.
    if (_currentChatMsgList.size() > static_cast<size_t>(MaxShownLines))
        _currentChatMsgList.erase(_currentChatMsgList.begin(),
                                  _currentChatMsgList.end() - static_cast<std::ptrdiff_t>(MaxShownLines));
    ShowLines();
}

// Passes the lines to whichever form is shown. A hidden form keeps its old rows, which is why
// opening and closing the chat refresh the content after switching forms.
void ZevChatWindow::ShowLines()
{
    // Index of the newest line; the test avoids -1 for an empty list.
    const int32_t last = _currentChatMsgList.empty() ? 0 : static_cast<int32_t>(_currentChatMsgList.size()) - 1;
    auto lines = List<Ref<ChatRecord>>::New();
    for (const Ref<ChatRecord>& record : _currentChatMsgList)
        lines.Add(record);
    if (Shown(mainChatWindow))
        if (ZevChatMessageList* list = _chatMessageList.Get())
        {
            list->UpdateList(lines, last, false);
            list->Reposition();
        }
    if (Shown(smallChatWindow))
        if (ZevChatMessageList* list = _smallchatMessageList.Get())
        {
            list->UpdateList(lines, last, false);
            list->Reposition();
        }
}

// Turns a tab into a view and a send channel, then rebuilds the lines. An index missing from the
// table changes neither, but the rebuild still happens.
void ZevChatWindow::OnPageChanged(int32_t index)
{
    struct Page
    {
        int32_t index, view, channel;
    };
    // Tab, view and channel are separate numbers. Tab 5 shows view 7 on channel 7, where
    // ZevSendMsg refuses to send; tab 8 shows every type but sends on channel 1.
    static constexpr Page pages[] = {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}, {5, 7, 7}, {8, 8, 1}};
    for (const Page& page : pages)
        if (page.index == index)
        {
            _currentChatType = page.channel;
            _curMsgType = page.view;
            // Opening the private tab counts as having seen the private lines.
            if (index == 4)
                SetActive(_mainHint, false);
            ZevShowChooseSendMessageTypeWindow();
            ZevSwithCurrentSendMessageTypeBtn();
            break;
        }
    ZevUpdateChatContent();
}

void ZevChatWindow::SelectTab(int32_t pageIndex)
{
    UIPageTable* tabs = pageTable.Get();
    if (!tabs)
        return;
    for (const Handle<UIPageItem>& page : tabs->pages)
        if (page && page->pageIndex == pageIndex)
        {
            // A tab that is already shown is not checked again, so callers that need fresh lines
            // or marks must refresh them on their own.
            if (!page->isShow)
                tabs->Check(pageIndex, false);
            return;
        }
}

// Handles one arriving line. Blocked senders are dropped first, before the notice, the hints and
// the list.
void ZevChatWindow::OnReceived(const Ref<ChatRecord>& record)
{
    if (!record || !record->content || IsBlocked(*record))
        return;
    const ChatContent& content = *record->content;
    // The notice for type 5 goes out before the window and view checks, so it appears whatever is
    // in front and whichever tab is open.
    if (record->chatType == 5)
        if (ZevSysNoticeView* notice = ZevSysNoticeView::instance())
            notice->ReceiveVipChatMsg(
                VipChatLine{record->chatType, content.zone, content.nickName, content.content, content.vipLevel});
    const bool mine = IsMe(content.playerId);
    const UIManager* current = CurrentWindow();
    // Away from the main window the line is not added to the list on view; only a private line
    // from someone else leaves a mark. A later full refresh reads the manager's lines again.
    if (!current || current->gameObject().name != "ui_win_main")
    {
        if (record->chatType == 4 && !mine)
            SetActive(_smallHint, true);
        return;
    }
    // The player's own line coming back confirms the send, so this is where the text is cleared
    // and the lock lifted. The input is emptied before the prompt is set, because SetInputLabel
    // writes the visible label only for an empty input.
    if (mine)
    {
        if (ui::Input* input = _input.Get())
            input->SetValue("");
        chatContent = Text("");
        IsSendingMsg = false;
        SetInputLabel(_currentChatType == 4
                          ? kit::LocFormat("chat_chatingWith", FormatArg(content.friendNickName.str()))
                          : InputDefault());
    }
    // A line whose type the open view leaves out stops here, before the list and the hints below.
    if (_curMsgType != 8)
    {
        const auto filter = filterDic().find(_curMsgType);
        if (filter == filterDic().end() ||
            std::find(filter->second.begin(), filter->second.end(), record->chatType) == filter->second.end())
            return;
    }
    ZevUpdateChatContent(record);
    if (Shown(mainChatWindow))
    {
        if (record->chatType == 4 && _curMsgType != 4)
            SetActive(_mainHint, true);
    }
    else if (record->chatType == 4)
        SetActive(_smallHint, true);
}

// Resets the input for the current channel and closes the channel chooser. Text typed so far is
// lost, so a caller that wants text in the input must set it afterwards.
void ZevChatWindow::ZevShowChooseSendMessageTypeWindow()
{
    if (ui::Input* input = _input.Get())
        input->SetValue("");
    if (_currentChatType != 4)
        SetInputLabel(InputDefault());
    else if (curPrivatePlayer && curPrivatePlayer->content)
        SetInputLabel(kit::LocFormat("chat_chatingWith", FormatArg(curPrivatePlayer->content->nickName.str())));
    else
        SetInputLabel(kit::Loc("chatInputPrivateDefault"));
    SetActive(_noPrivateChatBtnWindow, false);
}

// Shows which channel a send will use. All marks go off first so that at most one stays on;
// channels 6 and 7 share the mark of channel 1.
void ZevChatWindow::ZevSwithCurrentSendMessageTypeBtn()
{
    for (const Handle<GameObject>* mark : {&_privateChatBtn, &_nativeServerBtn, &_worldBtn, &_vipBtn, &_legionBtn})
        SetActive(*mark, false);
    switch (_currentChatType)
    {
    case 1:
    case 6:
    case 7:
        SetActive(_nativeServerBtn, true);
        break;
    case 2:
        SetActive(_worldBtn, true);
        break;
    case 3:
        SetActive(_legionBtn, true);
        break;
    case 4:
        SetActive(_privateChatBtn, true);
        break;
    case 5:
        SetActive(_vipBtn, true);
        break;
    default:
        break;
    }
}

Text ZevChatWindow::InputDefault() const
{
    return kit::Loc("chatInputNormalDefault");
}

// The placeholder changes every time, but the visible label only while the input is empty;
// otherwise the prompt would cover what the player typed.
void ZevChatWindow::SetInputLabel(const Text& text)
{
    if (ui::Input* input = _input.Get())
    {
        input->placeholder = text.str();
        if (ui::Label* label = input->label.Get(); label && input->value().empty())
            label->SetText(text.str());
    }
}

// Opens or closes the channel chooser, which only views 8 and 2 have. In view 8 the background is
// 250 high with the legion button and 197 without it; view 2 hides both buttons and uses 135.
void ZevChatWindow::ZevOnCurrentSendMessageTypeBtnZevClick()
{
    if (_curMsgType == 8)
    {
        SetActive(_nativeServerBtn, true);
        SetActive(_noPrivateWindowlegionBtn, _hadJoinLegion);
        if (ui::Sprite* bg = sprite_bg.Get())
            bg->SetHeight(_hadJoinLegion ? 250 : 197);
    }
    else if (_curMsgType == 2)
    {
        if (ui::Sprite* bg = sprite_bg.Get())
            bg->SetHeight(135);
        SetActive(_nativeServerBtn, false);
        SetActive(_noPrivateWindowlegionBtn, false);
    }
    else
        return;
    SetActive(_noPrivateChatBtnWindow, !Shown(_noPrivateChatBtnWindow));
}

void ZevChatWindow::ZevOnChannelBtnZevClick(int32_t chatType)
{
    SetZevCurrentChatType(chatType);
}

// Limits how often a line can be sent. A refused click does not move lastClickTime, so repeated
// clicking does not lengthen the wait. A send that is later stopped for want of an item has
// already used up its turn.
bool ZevChatWindow::ZevCheckClickTime()
{
    const float now = Time::realTime();
    if (now - lastClickTime < ThrottleSeconds)
    {
        kit::Toast("chat_frequencyTooFast");
        return false;
    }
    lastClickTime = now;
    return true;
}

// Without player data the level counts as 0, so the check passes only if the limit is 0 or lower.
// On failure it offers a way to the pay window and returns false.
bool ZevChatWindow::CheckVipLevel()
{
    const ZevHttpWrapper* facade = ChatWindowFacade();
    const int32_t vip = facade && facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->VipLevel : 0;
    if (vip >= _limitVipLevel)
        return true;
    AlertHooks::showAlertView(kit::Loc("tip"), kit::LocFormat("chat_limitVipLevel", FormatArg(_limitVipLevel)),
                              kit::Loc("cancel"), std::function<void()>(), kit::Loc("sure"),
                              std::function<void()>(
                                  []
                                  {
                                      if (UIController* controller = UIController::instance())
                                          controller->TransTo(Handle<GameObject>(), Text("ui_win_pay"),
                                                              UIManager::Pars::New(), true, nullptr);
                                  }),
                              false, false, false, nullptr);
    return false;
}

// Offers the store when a trumpet is missing; key names the message. EnableChatBattle is read when
// the player confirms, not when the alert opens.
void ZevChatWindow::ZevShowAlertView(const char* key)
{
    std::function<void()> toStore =
        WhileAlive(*this,
                   [this]
                   {
                       UIController* controller = UIController::instance();
                       if (!EnableChatBattle || !controller)
                           return;
                       UIManager::Pars pars = UIManager::Pars::New();
                       pars.Add(Variant("yuanbao"));
                       controller->ChangeWindow(Handle<GameObject>(), Text("ui_win_store"), pars, true, nullptr);
                   });
    AlertHooks::showAlertView(kit::Loc("BuyTitle"), kit::Loc(key), Text(""), std::function<void()>(), kit::Loc("sure"),
                              std::move(toStore), false, false, false, nullptr);
}

// Checks a send in order: one still pending, the player's level, then the text. Nothing is locked
// here, so each early return leaves the button usable.
void ZevChatWindow::ZevOnSendBtnZevClick()
{
    if (IsSendingMsg)
    {
        kit::Toast("chat_sendingMsg");
        return;
    }
    const ZevHttpWrapper* facade = ChatWindowFacade();
    const int32_t level = facade && facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->Level : 0;
    const int32_t unlock = facade && facade->ZevSysInfo() ? facade->ZevSysInfo()->unlockChat : 0;
    // With unlock level 10, level 9 is refused and level 10 passes. Without any facade data both
    // values are 0 and the check passes.
    if (level < unlock)
    {
        kit::ToastText(kit::LocFormat("ChatUnlock", FormatArg(unlock)));
        return;
    }
    const ui::Input* input = _input.Get();
    // The filtered text is what gets sent, and text that the filter leaves empty is dropped
    // without a message.
    const Text text = ZevWordFilter::FilterInvalid(Text(input ? input->value() : std::string()));
    if (text.IsNullOrEmpty())
        return;
    ZevSendMsg(text);
}

// Sends on the current channel. Channels 1, 2 and 5 need their trumpet item and go through the
// server, with 2 and 5 also needing the VIP level. Channels 3 and 4 go straight to the manager.
void ZevChatWindow::ZevSendMsg(const Text& text)
{
    if (_currentChatType == 7)
    {
        kit::Toast("chat_canNotSend");
        return;
    }
    if (!ZevCheckClickTime())
        return;
    const ZevHttpWrapper* facade = ChatWindowFacade();
    // Holds the raw facade pointer, which is fine only because it is called within this method; it
    // must not be stored for a later callback.
    auto owns = [facade](const char* item) { return facade && ZevGetPackageItemNum(*facade, Text(item)) > 0; };
    // Copied because the player may switch channels before the reply comes; the text must still go
    // out on the channel that was checked.
    const int32_t chatType = _currentChatType;
    auto afterCheck = WhileAlive(*this,
                                 [this, chatType, text]
                                 {
                                     if (busSend)
                                         busSend(chatType, text);
                                 });
    switch (chatType)
    {
    case 1:
        if (!owns(KEY_XIAOLABA))
            return ZevShowAlertView("chat_buyxiaolaba");
        return ZevSendChatRequestServer(text, afterCheck);
    case 2:
        if (!CheckVipLevel())
            return;
        if (!owns(KEY_DALABA))
            return ZevShowAlertView("chat_buydalaba");
        return ZevSendChatRequestServer(text, afterCheck);
    case 3:
        if (ChatManager* manager = chatManager.Get())
            manager->chatLegion(3, text);
        return;
    case 4:
        if (!curPrivatePlayer || !curPrivatePlayer->content)
        {
            kit::Toast("chatInputPrivateDefault");
            return;
        }
        // Set only once a partner is known, so the refusal above does not lock the button. The
        // lock is lifted when the player's own line arrives or the input is edited.
        IsSendingMsg = true;
        if (ChatManager* manager = chatManager.Get())
        {
            const ChatContent& partner = *curPrivatePlayer->content;
            manager->chatFriend(4, partner.zone, partner.playerId, partner.nickName, text);
        }
        return;
    case 5:
        if (!CheckVipLevel())
            return;
        if (!owns(KEY_JINLABA))
            return ZevShowAlertView("chat_buyjinlaba");
        return ZevSendChatRequestServer(text, afterCheck);
    default:
        return;
    }
}

// Asks the server to accept a trumpet line and calls doFinish, which passes the line to the
// manager, only on a successful reply. On success the lock stays on until the line itself comes
// back through OnReceived; a reply without success lifts it at once.
void ZevChatWindow::ZevSendChatRequestServer(const Text& text, std::function<void()> doFinish)
{
    ZevHttpWrapper* facade = ChatWindowFacade();
    ZEV_FAIL_NULL(facade);
    IsSendingMsg = true;
    auto req = MakeRef<ZevDoChatReq>();
    req->time = LocalTimeText();
    req->content = text;
    req->chatType = _currentChatType;
    const int32_t chatType = _currentChatType;
    ZevdoNewChat(*facade, req,
                 WhileAlive(*this,
                            [this, chatType, doFinish = std::move(doFinish)](const Ref<ZevChatInfo>& reply)
                            {
                                if (!reply)
                                    return;
                                if (reply->success)
                                {
                                    if (reply->silenced)
                                        LogInfo("player silence!!!!");
                                    else if (ZevHttpWrapper* f = ChatWindowFacade())
                                    {
                                        // The reply gives the number left, so the local item is
                                        // overwritten, not counted down. Channel 1 takes
                                        // num_xiaolaba, 2 takes num_dalaba and 5 takes
                                        // num_jinlaba.
                                        const int32_t count = chatType == 1   ? reply->num_xiaolaba
                                                              : chatType == 2 ? reply->num_dalaba
                                                                              : reply->num_jinlaba;
                                        if (const char* key = TrumpetOf(chatType))
                                            if (const Ref<ZevPackageItemInfo> item = ZevGetPackageItem(*f, Text(key)))
                                                item->count = count;
                                    }
                                    ZevCheckCallOutGift(reply);
                                    if (doFinish)
                                        doFinish();
                                }
                                else
                                    IsSendingMsg = false;
                                if (reply->silenced)
                                    kit::ToastText(kit::LocFormat("chatsilencedhour", FormatArg(reply->silenceHour)));
                            }),
                 // A failed check must not leave the send button locked.
                 WhileAlive(*this, [this] { IsSendingMsg = false; }));
}

// Applies a gift that came with a chat reply: player record and package items first, then a popup
// if there are reward items. Any status other than 2 means nothing to apply.
void ZevChatWindow::ZevCheckCallOutGift(const Ref<ZevChatInfo>& reply)
{
    if (!reply || reply->status != 2)
        return;
    ZevHttpWrapper* facade = ChatWindowFacade();
    ZEV_FAIL_NULL(facade);
    // Read before the player and package are updated, so the popup receives the names as they
    // stood before the gift.
    const List<Text> names = GetAllWuJiangNames(*facade);
    ZevReplacePlayerRecord(*facade, reply->playerInfo);
    for (const Ref<ZevPackageItemInfo>& item : *reply->packageItems)
        if (item)
            ZevUpdatePackageItem(*facade, item);
    if (!reply->rewardItems)
        return;
    ShowReceivedItems(Handle<GameObject>(gameObject()), viewObj, reply->rewardItems, names,
                      WhileAlive(*this,
                                 [this](Handle<GameObject> view)
                                 {
                                     viewObj = view;
                                     GameObject* popup = view.Get();
                                     const auto* list = popup ? popup->GetComponent<UIPanelContainer>() : nullptr;
                                     if (!list)
                                         return;
                                     for (size_t i = 0; i < list->panels.size(); ++i)
                                         if (ui::Panel* panel = list->panels[i].Get())
                                             panel->depth += static_cast<int32_t>(i + panels.size());
                                 }),
                      false);
}

// An empty id never matches, so a line without a sender is not taken for the player's own.
bool ZevChatWindow::IsMe(const Text& playerId) const
{
    const ZevHttpWrapper* facade = ChatWindowFacade();
    return facade && facade->ZevPlayerInfo() && !playerId.IsNullOrEmpty() &&
           facade->ZevPlayerInfo()->playerId == playerId;
}

bool ZevChatWindow::SameZone(const ChatRecord& record) const
{
    const ZevHttpWrapper* facade = ChatWindowFacade();
    return record.content && facade && record.content->zone == facade->ZevServerDbName();
}

// Remembers the tapped line, on which the buttons of the interaction window then act. Taps on the
// player's own lines, on types 6 and 7 and on lines without a sender are ignored.
void ZevChatWindow::ZevOnPrivatChatItemZevClick(const Ref<ChatRecord>& record)
{
    if (!record || !record->content || record->content->playerId.IsNullOrEmpty() ||
        IsMe(record->content->playerId) || record->chatType == 6 || record->chatType == 7)
        return;
    ClickStrangerMsg = record;
    ZevShowInteractionWindow(true);
}

// Shows or hides the interaction window with its shade. The forbid marks are only a display; the
// button handlers make their own checks and do not rely on them. Hiding keeps ClickStrangerMsg.
void ZevChatWindow::ZevShowInteractionWindow(bool show)
{
    if (!show)
    {
        SetActive(_interactionWindow, false);
        SetActive(_shadePanel, false);
        return;
    }
    SetActive(_interactionWindow, true);
    SetActive(_shadePanel, true);
    const Handle<GameObject>* marks[] = {&_addFriendForbidSprite, &_detailForbidSprite, &_battleForbidSprite,
                                         &_PrivateForbidSprite};
    if (ClickStrangerMsg && SameZone(*ClickStrangerMsg))
    {
        for (const Handle<GameObject>* mark : marks)
            SetActive(*mark, false);
        if (!EnableChatBattle)
        {
            SetActive(_detailForbidSprite, true);
            SetActive(_battleForbidSprite, true);
        }
    }
    else
        for (const Handle<GameObject>* mark : marks)
            SetActive(*mark, true);
    bool friendOf = false;
    if (ClickStrangerMsg && ClickStrangerMsg->content)
        for (const Ref<ZevFriendRecord>& f : *friendList)
            friendOf = friendOf || (f && f->playerId == ClickStrangerMsg->content->playerId);
    SetActive(_addFriendForbidSprite, friendOf);
}

void ZevChatWindow::ZevOnShadeBtnZevClick()
{
    ZevShowInteractionWindow(false);
}

// Refuses players from another zone and existing friends before it asks the server. The
// interaction window closes when the reply arrives, whatever the reply holds.
void ZevChatWindow::ZevOnAddFriendBtnZevClick()
{
    if (!ClickStrangerMsg || !ClickStrangerMsg->content)
    {
        LogInfo("_clickStrangerMsg is null");
        return;
    }
    if (!SameZone(*ClickStrangerMsg))
    {
        kit::Toast("chat_notTheSameServer");
        return;
    }
    const Text playerId = ClickStrangerMsg->content->playerId;
    for (const Ref<ZevFriendRecord>& f : *friendList)
        if (f && f->playerId == playerId)
        {
            kit::Toast("chat_hadBeenFriend");
            return;
        }
    ZevHttpWrapper* facade = ChatWindowFacade();
    ZEV_FAIL_NULL(facade);
    ZevSingleApply(*facade, playerId,
                   WhileAlive(*this, [this](const Ref<ZevSingleApplyResp>&) { ZevShowInteractionWindow(false); }),
                   nullptr);
}

// Gets the player's profile, then moves to the detail window. The front window is looked up inside
// the callback, because it may have changed while the profile was being fetched.
void ZevChatWindow::ZevOnDetailBtnZevClick()
{
    if (!EnableChatBattle)
    {
        LogInfo("EnableChatBattle is false");
        return;
    }
    if (!ClickStrangerMsg || !ClickStrangerMsg->content)
    {
        LogInfo("_clickStrangerMsg is null");
        return;
    }
    if (!SameZone(*ClickStrangerMsg))
    {
        kit::Toast("chat_notTheSameServer");
        return;
    }
    WithChatProfile(Handle<Component>(*this), players, ClickStrangerMsg->content->playerId,
                    [](const Ref<ZevPlayerBaseInfo>& profile)
                    {
                        UIManager* current = CurrentWindow();
                        if (!current)
                            return;
                        UIManager::Pars pars = UIManager::Pars::New();
                        pars.Add(Variant::Shared(profile));
                        current->ZevTransTo(Handle<GameObject>(current->gameObject()), Text("ui_win_playerdetail"),
                                            pars, true, nullptr);
                    });
}

// Unlike the other actions, blocking also works on players from another zone; an empty zone is
// taken as the player's own server.
void ZevChatWindow::ZevOnBlockBtnZevClick()
{
    if (!ClickStrangerMsg || !ClickStrangerMsg->content)
        return;
    ZevHttpWrapper* facade = ChatWindowFacade();
    ZEV_FAIL_NULL(facade);
    const ChatContent& sender = *ClickStrangerMsg->content;
    const Text serverId = sender.zone.IsNullOrEmpty() ? facade->ZevServerDbName() : sender.zone;
    // A copy, since ClickStrangerMsg may point to another line by the time the reply comes.
    const Text blockedId = sender.playerId;
    ZevBlockPlayer(*facade, blockedId, serverId,
                   WhileAlive(*this,
                              [this, blockedId](const Ref<ZevBlockPlayerResp>& reply)
                              {
                                  if (!reply)
                                      return;
                                  // The reply's list replaces the old one, and the full refresh
                                  // after it removes the blocked player's lines already on view.
                                  blockedPlayers = reply->blockPlayers;
                                  ZevUpdateChatContent();
                                  if (curPrivatePlayer && curPrivatePlayer->content &&
                                      curPrivatePlayer->content->playerId == blockedId)
                                  {
                                      // Without this, private lines would still be addressed to
                                      // the player just blocked. ZevSendMsg now asks for a new
                                      // partner.
                                      curPrivatePlayer = nullptr;
                                      if (_curMsgType == 4)
                                          SetInputLabel(kit::Loc("chatInputPrivateDefault"));
                                  }
                                  ClickStrangerMsg = nullptr;
                                  ZevShowInteractionWindow(false);
                              }),
                   nullptr);
}

// Opens the friend battle window for the tapped player. The battle does not start here:
// ZevDoBattle is passed along as a parameter for that window.
void ZevChatWindow::ZevOnBattleBtnZevClick()
{
    if (!EnableChatBattle)
    {
        LogInfo("EnableChatBattle is false");
        return;
    }
    if (!ClickStrangerMsg || !ClickStrangerMsg->content)
    {
        LogInfo("_clickStrangerMsg is null");
        return;
    }
    if (!SameZone(*ClickStrangerMsg))
    {
        kit::Toast("chat_notTheSameServer");
        return;
    }
    ZevShowInteractionWindow(false);
    WithChatProfile(
        Handle<Component>(*this), players, ClickStrangerMsg->content->playerId,
        WhileAlive(*this,
                   [this](const Ref<ZevPlayerBaseInfo>& profile)
                   {
                       UIManager* current = CurrentWindow();
                       if (!current)
                           return;
                       using BattleAction =
                           std::function<void(const Ref<ZevPlayerBaseInfo>&, const Ref<ZevPlayerBaseInfo>&)>;
                       BattleAction doBattle = Weak(*this, &ZevChatWindow::ZevDoBattle);
                       UIManager::Pars pars = UIManager::Pars::New();
                       // The parameters go by position: own record, opponent, then the action. A
                       // blank record fills the first place when none is loaded, so the others do
                       // not shift.
                       pars.Add(Variant::Shared(_myBaseInfo ? _myBaseInfo : MakeRef<ZevPlayerBaseInfo>()));
                       pars.Add(Variant::Shared(profile));
                       pars.Add(Variant::Shared(std::make_shared<BattleAction>(std::move(doBattle))));
                       current->ZevShowWindow(Handle<GameObject>(current->gameObject()), Text("ui_win_friendbattle"),
                                              pars, true, nullptr);
                   }));
}

// Moves to the battle window with the request, id, name and head picture of the opponent, in that
// order. The first argument is not needed, since the request names only the opponent.
void ZevChatWindow::ZevDoBattle(const Ref<ZevPlayerBaseInfo>&, const Ref<ZevPlayerBaseInfo>& opponent)
{
    UIManager* current = CurrentWindow();
    if (!current || !opponent)
        return;
    auto req = MakeRef<ZevSingleReq>();
    req->playerId = opponent->playerID;
    UIManager::Pars pars = UIManager::Pars::New();
    pars.Add(Variant::Shared(req));
    pars.Add(Variant(opponent->playerID.str()));
    pars.Add(Variant(opponent->playerName.str()));
    pars.Add(Variant(opponent->headTexture.str()));
    current->ZevTransTo(Handle<GameObject>(current->gameObject()), Text("ui_win_BattleTemp"), pars, true, nullptr);
}

void ZevChatWindow::ZevOnInteractionPrivateBtnZevClick()
{
    if (!ClickStrangerMsg || !ClickStrangerMsg->content)
    {
        LogInfo("_clickStrangerMsg is null");
        return;
    }
    if (!SameZone(*ClickStrangerMsg))
    {
        kit::Toast("chat_notTheSameServer");
        return;
    }
    // Must come before SetZevCurrentChatType, which builds the "chatting with" prompt from this
    // partner. SelectTab then moves the view to the private lines as well.
    curPrivatePlayer = ClickStrangerMsg;
    SetZevCurrentChatType(4);
    SelectTab(4);
    ZevShowInteractionWindow(false);
}

// Switches from the small form to the large one, carries over the private hint, and refreshes last
// so that the form now shown gets the lines.
void ZevChatWindow::ZevOnOpenChatBtnZevClick()
{
    isMain = true;
    SetActive(mainChatWindow, true);
    SetActive(smallChatWindow, false);
    // The small form's hint moves to the large form, unless the private view is already open and
    // the player sees the lines anyway.
    if (Shown(_smallHint) && _curMsgType != 4)
        SetActive(_mainHint, true);
    SetActive(_smallHint, false);
    // The player may have left the legion since the channel was chosen, so sending goes back to
    // channel 1 and the view to 8.
    if (!_hadJoinLegion && _currentChatType == 3)
    {
        _currentChatType = 1;
        _curMsgType = 8;
        ZevShowChooseSendMessageTypeWindow();
        ZevSwithCurrentSendMessageTypeBtn();
    }
    SelectTab(_curMsgType);
    ZevSwithCurrentSendMessageTypeBtn();
    ZevUpdateChatContent();
}

// Goes back to the small form and fills it. isMain turns false one frame later, so code that runs
// in the same frame as the click still finds the chat marked as open.
void ZevChatWindow::ZevOncloseBtnZevClick()
{
    SetActive(mainChatWindow, false);
    SetActive(_noPrivateChatBtnWindow, false);
    SetActive(smallChatWindow, true);
    ZevUpdateChatContent();
    StartRoutine(AfterOneFrame(WhileAlive(*this, [this] { isMain = false; })));
}

// Folds the right panel in or out. ClickFloatBtn stays true while the panel is open; after the
// click that closes it, the flag is cleared one frame later.
void ZevChatWindow::ZevonFloatBtnZevClick()
{
    ClickFloatBtn = true;
    ui::Panel* right = rightWindow.Get();
    if (!right)
        return;
    GameObject& object = right->gameObject();
    object.SetActive(!object.activeSelf());
    if (object.activeSelf())
        return;
    StopRoutine("ResetFloatBtnStatus");
    StartRoutine("ResetFloatBtnStatus", AfterOneFrame(WhileAlive(*this, [this] { ClickFloatBtn = false; })));
}

ZEV_REGISTER_TYPE(ZevChatWindow);
} // namespace zev
