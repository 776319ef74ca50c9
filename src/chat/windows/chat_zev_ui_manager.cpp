/*
 * Runs the chat window in two modes: a public chat with two channel pages and a block list, or a
 * private chat with one player. Opening it fetches the player's profile, caches the row templates,
 * clears the screen and then starts a routine that polls for new lines. Replies to polls, sent
 * messages and head changes all pass through ZevaddChat, which adds rows to the grid chosen by the
 * mode and the current page. isInSyncChat holds back further polls while one is running and while
 * the block page is open. Clicking a sender's head stores the line in selectDetail, which the
 * popup's buttons then act on.
 */
#include "chat/windows/chat_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/events/events_api.h"
#include "api/social/mail_chat_api.h"
#include "api/social/social_windows_api.h"
#include "api/zev_http_wrapper.h"
#include "chat/windows/chat_profiles.h"
#include "chat/windows/zev_chat_block_player_list.h"
#include "chat/windows/zev_chat_row_prop.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "city/scene/zev_main_scene_loader.h"
#include "core/fail.h"
#include "core/format.h"
#include "core/util/utils.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/grid.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "gamedata/tables/zev_word_filter.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/social.h"
#include "protocol/messages/sys_info.h"
#include "resources/object_cache.h"
#include "ui/controls/ui_page_table.h"
#include "ui/items/zev_button_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/widget_setters.h"
#include "ui/zev_loading.h"

#include <utility>
#include <vector>

namespace zev
{
namespace
{
using LocalUtils::Utils;

// Tab pages count from 1. Pages 1 and 2 are chat channels and page 3 is the block list, which has
// no messages to poll or send.
constexpr int32_t BlockPage = 3;
// Used both to cache the template and to create rows from it, so the two places cannot drift
// apart.
constexpr const char* RowTemplate = "ui_win_chat_detail_left";

ZevHttpWrapper* Facade()
{
    return kit::Facade();
}

// Gives a popup button its enabled or disabled look by choosing between two sprites.
void StyleButton(const Handle<GameObject>& button, bool enabled)
{
    ZevButtonHelper::ZevSetButtonSpeEnabled(button.Get(), enabled, Text("ui_com_anniu3"), Text("ui_com_anniu8"), false);
}
} // namespace

// Collects the widgets by their position in the containers on the window object. The indexes are a
// contract with the window's layout: inserting an entry in the middle of a container shifts those
// after it. The page callback is attached here, before ZevDoInitShow selects a page.
void chatZevUIManager::ZevInitOther()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    const GameObject& o = gameObject();
    input = At(o, &UIInputContainer::inputs, 0);
    allGrid = At(o, &UIGridContainer::grids, 0);
    legionGrid = At(o, &UIGridContainer::grids, 1);
    title = At(o, &UILabelContainer::labels, 0);
    auto obj = [&o](size_t i) { return At(o, &ObjectListContainer::pars, i); };
    allScroll = obj(0);
    shade = obj(1);
    playerPopup = obj(2);
    friendBtn = obj(3);
    legionScroll = obj(4);
    blockBtn = obj(5);
    blockHost = obj(6);
    channelSelector = obj(7);
    pageTable = At(o, &UIPageTableContainer::pageTables, 0);
    SetActive(shade, false);
    SetActive(playerPopup, false);
    // Selecting a tab ends in ZevOnPageShow, which sets the current page, the title and the
    // polling state together.
    if (UIPageTable* tabs = pageTable.Get())
        tabs->doOnShow = WhileAlive(*this, [this](int32_t index, const Handle<GameObject>&) { ZevOnPageShow(index); });
    if (GameObject* host = blockHost.Get())
    {
        // Reuses a list already on the host and adds one only if there is none, so the host does
        // not end up with two.
        auto* list = host->GetComponent<ZevChatBlockPlayerList>();
        blockList = Handle<ZevChatBlockPlayerList>(list ? *list : host->AddComponent<ZevChatBlockPlayerList>());
        // A click on an entry of the block list goes straight to UnBlockPlayer with that entry's
        // player.
        blockList->SetOnBtnZevClick(Weak(*this, &chatZevUIManager::UnBlockPlayer));
    }
}

// The kind of the first parameter picks the mode. A string is a player id and opens a private
// chat: {"p5", "Zhao Yun"} talks to p5 under that name. Anything else opens the public chat, where
// the first parameter is an action for ZevDoUpdate and a string in second place is put into the
// input field. With no parameters the public chat opens with an empty field.
void chatZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    const size_t count = pars ? pars.Count() : 0;
    Text prefill("");
    if (count > 0 && pars[0].kind() == Variant::Kind::String)
    {
        isSysChat = false;
        playerId = Text(pars[0].AsString());
        // A missing or non-string second parameter leaves the name empty, so a name from an
        // earlier opening is not kept.
        nickName = Text(count > 1 && pars[1].kind() == Variant::Kind::String ? pars[1].AsString() : std::string());
    }
    else
    {
        isSysChat = true;
        if (count > 0)
            updatePlayer = ParAction(pars[0]);
        if (count > 1 && pars[1].kind() == Variant::Kind::String)
            prefill = Text(pars[1].AsString());
    }
    ZevHttpWrapper* facade = Facade();
    // Nothing can be requested without the facade, but the caller is still told that opening has
    // finished. opened is not set on this path and no polling starts.
    if (!facade)
    {
        if (onFinished)
            onFinished();
        return;
    }
    const Text me = facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->playerId : Text("");
    // Opening runs in stages: the profile first, then the templates, then the ready step. Each
    // stage starts the next from its callback, and onFinished is called only in the last one.
    auto afterProfile = WhileAlive(
        *this,
        [this, prefill, onFinished = std::move(onFinished)](const Ref<ZevPlayerBaseInfo>& profile)
        {
            // Kept for OnBattleZevClick, which passes it on as the player's own side.
            myInfo = profile;
            auto ready = WhileAlive(*this,
                                    [this, prefill, onFinished]
                                    {
                                        // The public chat shows the tabs and selects page 1. A
                                        // private chat has no channels, so the tabs are hidden and
                                        // the title carries the partner's name.
                                        if (isSysChat)
                                        {
                                            if (ui::Label* t = title.Get())
                                                t->SetText(kit::Loc("AllChat"));
                                            if (UIPageTable* tabs = pageTable.Get())
                                            {
                                                tabs->gameObject().SetActive(true);
                                                tabs->Check(1, false);
                                            }
                                        }
                                        else
                                        {
                                            if (ui::Label* t = title.Get())
                                                t->SetText(kit::LocFormat("ChatWith", FormatArg(nickName.str())));
                                            if (UIPageTable* tabs = pageTable.Get())
                                                tabs->gameObject().SetActive(false);
                                        }
                                        // Clears the input field, the cursors and the old rows, so
                                        // it has to run before polling begins and before the
                                        // prefill is written.
                                        ZevinitChat();
                                        // Lets ZevDoEnable start polling from now on. An enable
                                        // that comes before the profile and templates have arrived
                                        // does nothing.
                                        opened = true;
                                        if (onFinished)
                                            onFinished();
                                        StartPolling();
                                        // The reply replaces blockedPlayers, which the block page
                                        // and IsBlocked read. Opening does not wait for it.
                                        if (ZevHttpWrapper* f = Facade())
                                            ZevBlockPlayer(*f, Text(""), Text(""),
                                                           WhileAlive(*this,
                                                                      [this](const Ref<ZevBlockPlayerResp>& reply)
                                                                      {
                                                                          if (reply)
                                                                              blockedPlayers = reply->blockPlayers;
                                                                      }),
                                                           nullptr);
                                        // Covers pages 1 to 3 and gives each the same callback,
                                        // hidePages.
                                        if (UIPageTable* tabs = pageTable.Get())
                                            for (int32_t page = 1; page <= BlockPage; ++page)
                                                tabs->ShowTips(page, false, Weak(*this, &chatZevUIManager::hidePages));
                                        // Must follow ZevinitChat, which empties the field and
                                        // would wipe this text.
                                        if (!prefill.IsNullOrEmpty())
                                            if (ui::Input* field = input.Get())
                                                field->SetValue(prefill.str());
                                    });
            // Without a cache the ready step runs at once. The window still opens, but ZevaddChat
            // then adds no rows.
            ObjectCache* cache = ObjectCache::instance();
            if (!cache)
                return ready();
            // The row template is requested before the first poll because ZevaddChat creates its
            // rows directly and skips a row it cannot create.
            cache->CacheAssets(false, ZevgroupName().str(), nullptr, ready,
                               {"ui_win_chat_detail", RowTemplate, "ui_item_chatblockplayer"});
        });
    ZevFriendDetail(*facade, me, std::move(afterProfile), nullptr);
}

// Puts the window into its starting state: unsorted grids, empty input, default poll interval and
// both message cursors back at "-1". Resetting the cursors belongs with freeing the old rows,
// since the next request then starts again from the beginning of the cursor.
void chatZevUIManager::ZevinitChat()
{
    for (ui::Grid* grid : {allGrid.Get(), legionGrid.Get()})
        if (grid)
            grid->sorting = ui::GridSorting::None;
    if (ui::Input* field = input.Get())
        field->SetValue(std::string());
    deltaT = DefaultDeltaT;
    time = Text("-1");
    legionChatTime = Text("-1");
    if (ui::Grid* grid = CurrentGrid())
    {
        // The children are taken into a separate vector first, so freeing rows does not disturb
        // the list being walked.
        const std::vector<Transform*> rows = grid->transform().children();
        for (Transform* row : rows)
            Utils::Free(ObjectHandle(row->gameObject()));
    }
    // Only the item lookup needs the facade, so the steps above are done even if it is missing.
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    // OnSpeakZevClick refuses to send while this item is absent or its count is zero.
    ITEM_XIAOLABA = ZevGetPackageItem(*facade, Text(KEY_XIAOLABA));
}

// The routine ends with the object's deactivation (the player detail hides this window): a later enable
// starts it again, or the screen would never poll after coming back.
void chatZevUIManager::ZevDoEnable()
{
    // The IsDone check keeps a second loop from starting beside one that is still running.
    if (opened && polling.IsDone())
        StartPolling();
}

// Does nothing while the window's object is inactive in the hierarchy. ZevDoEnable is the way back
// in once it is active again.
void chatZevUIManager::StartPolling()
{
    if (!gameObject().activeInHierarchy())
        return;
    polling = StartRoutine("syncChat", Poll(Handle<chatZevUIManager>(*this)));
}

// Sends one request at once and then one after each wait. The loop holds a handle, not a pointer,
// because the window can be destroyed during the wait.
Routine chatZevUIManager::Poll(Handle<chatZevUIManager> self)
{
    for (;;)
    {
        // Looked up again on each pass. The pointer must not be carried over the co_await below.
        chatZevUIManager* w = self.Get();
        if (!w)
            co_return;
        w->ZevdoSyncRequest();
        // The interval is read from the window each time, so a change to deltaT takes effect from
        // the next wait.
        co_await WaitSeconds(w->deltaT);
    }
}

void chatZevUIManager::ZevDoAfterEnable()
{
    // A click on the shadow behind the window closes it in the same way as the close button.
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseZevClick(Variant(sender)); }));
}

// Switches the main scene off after the base class has hidden the window. ZevdoUnhide is the
// counterpart that switches it on again, so the two must stay paired.
void chatZevUIManager::ZevdoHide()
{
    UIManager::ZevdoHide();
    if (ZevMainSceneLoader* scene = ZevMainSceneLoader::instance())
        scene->ShowScene(false);
}

void chatZevUIManager::ZevdoUnhide()
{
    UIManager::ZevdoUnhide();
    if (ZevMainSceneLoader* scene = ZevMainSceneLoader::instance())
        scene->ShowScene(true);
}

// The condition covers both sides: outside the public chat or on page 1 the cursor is time,
// otherwise legionChatTime. SetCurrentTime has to use the same condition, or a reply would advance
// a different cursor from the one that was sent.
const Text& chatZevUIManager::CurrentTime() const
{
    return isSysChat && current != 1 ? legionChatTime : time;
}

void chatZevUIManager::SetCurrentTime(const Text& value)
{
    (isSysChat && current != 1 ? legionChatTime : time) = value;
}

// Only page 2 of the public chat has its own grid. Page 1 and private chats share allGrid.
// CurrentScroll must make the same choice, so that LayOut moves the view that holds the grid.
ui::Grid* chatZevUIManager::CurrentGrid() const
{
    return isSysChat && current == 2 ? legionGrid.Get() : allGrid.Get();
}

GameObject* chatZevUIManager::CurrentScroll() const
{
    return isSysChat && current == 2 ? legionScroll.Get() : allScroll.Get();
}

// Switches the window to a page. On pages 1 and 2 it opens the polling gate and takes the index as
// the chat type, so 2 labels new rows as the legion. On another page it closes the gate and shows
// the block list.
void chatZevUIManager::ZevOnPageShow(int32_t index)
{
    current = index;
    const char* key = "BlockPlayer";
    if (index == 1 || index == 2)
    {
        key = index == 1 ? "AllChat" : "LegionChat";
        // Opening the gate here makes the request below go out at once, so a channel does not have
        // to wait for the next poll.
        isInSyncChat = false;
        currentChatType = static_cast<ZevNewChatType>(index);
    }
    else
    {
        // Polling continues to tick on this page, but ZevdoSyncRequest returns early until a
        // channel page is shown again.
        isInSyncChat = true;
        if (ZevChatBlockPlayerList* list = blockList.Get())
            list->UpdateList(blockedPlayers, 0, false);
    }
    if (ui::Label* t = title.Get())
        t->SetText(kit::Loc(key));
    ZevdoSyncRequest();
    SetActive(channelSelector, false);
}

// Selects the given page's tab and then closes the channel selector.
void chatZevUIManager::hidePages(int32_t index)
{
    if (UIPageTable* tabs = pageTable.Get())
        tabs->Check(index, false);
    SetActive(channelSelector, false);
}

// Asks for new lines in the current mode. It is called by the poll loop and by a page change, and
// the gate keeps a tick from sending a second request while the first one is open.
void chatZevUIManager::ZevdoSyncRequest()
{
    ZevHttpWrapper* facade = Facade();
    if (isInSyncChat || !facade)
        return;
    // Set before sending, so the gate is already closed if the reply comes back immediately.
    isInSyncChat = true;
    if (isSysChat)
    {
        auto req = MakeRef<ZevSysChatReq>();
        req->time = CurrentTime();
        req->chatType = current;
        ZevsyncChatInfo(*facade, req,
                        WhileAlive(*this,
                                   [this](const Ref<ZevChatInfo>& reply)
                                   {
                                       if (!reply)
                                           return;
                                       ZevaddChat(reply->detailList);
                                       // An empty reply leaves the cursor where it was, so the
                                       // next poll asks from the same point.
                                       if (!reply->detailList.IsNullOrEmpty())
                                           SetCurrentTime(reply->time);
                                       isInSyncChat = false;
                                   }),
                        nullptr);
        return;
    }
    // A private chat does not use the text cursors here. It sends sysSingleChatTime, which becomes
    // 1 after a reply, whether or not that reply had lines.
    auto req = MakeRef<ZevSysSingleChatReq>();
    req->time = sysSingleChatTime;
    req->friendId = playerId;
    ZevSysSingleChat(*facade, req,
                     WhileAlive(*this,
                                [this](const Ref<ZevChatInfo>& reply)
                                {
                                    if (!reply)
                                        return;
                                    ZevaddChat(reply->detailList);
                                    sysSingleChatTime = 1;
                                    isInSyncChat = false;
                                }),
                     nullptr);
}

// Adds one row per line to the current grid. With no lines it returns before LayOut, so a quiet
// poll does not throw the player's scroll position back to the start.
void chatZevUIManager::ZevaddChat(const List<Ref<ZevChatDetail>>& lines)
{
    ui::Grid* grid = CurrentGrid();
    ObjectCache* cache = ObjectCache::instance();
    if (lines.IsNullOrEmpty() || !grid || !cache)
        return;
    for (const Ref<ZevChatDetail>& line : lines)
    {
        if (!line)
            continue;
        GameObject* row = cache->CreateObject(RowTemplate);
        if (!row)
            continue;
        Utils::SetActive(Handle<GameObject>(*row), true);
        Utils::MakeRelation(Handle<GameObject>(*row), Handle<GameObject>(grid->gameObject()), false);
        // A row from the cache may already have the component, so it is looked up before a new one
        // is added.
        auto* prop = row->GetComponent<ZevChatRowProp>();
        if (!prop)
            prop = &row->AddComponent<ZevChatRowProp>();
        // Stays empty for the player's own lines, so the popup with friend, block and battle
        // buttons is offered only for other senders.
        ZevChatRowProp::HeadClick onHead;
        if (!line->isMy)
            onHead = WhileAlive(*this, [this](const Ref<ZevChatDetail>& detail, Vector3) { onHeadZevClick(detail); });
        prop->ZevBindValue(line, line->isMy, currentChatType, std::move(onHead));
    }
    LayOut();
}

// Places the rows first and moves the scroll view afterwards, so the view is reset against the new
// layout.
void chatZevUIManager::LayOut()
{
    if (ui::Grid* grid = CurrentGrid())
        grid->Reposition();
    if (GameObject* scroll = CurrentScroll())
        if (auto* view = scroll->GetComponent<ui::ScrollView>())
            view->ResetToStart();
}

// Compares the id with each entry of the last list received, skipping null entries.
bool chatZevUIManager::IsBlocked(const Text& id) const
{
    for (const Ref<ZevNewBlockPlayer>& blocked : blockedPlayers)
        if (blocked && blocked->playerID == id)
            return true;
    return false;
}

// Remembers the clicked line for the popup's buttons and then styles two of them. The friend
// button looks enabled only for a sender who is neither a friend nor the player, the block button
// only for one who is not yet blocked.
void chatZevUIManager::onHeadZevClick(const Ref<ZevChatDetail>& line)
{
    if (!line)
        return;
    selectDetail = line;
    ShowPopup(true);
    StyleButton(friendBtn, !line->isFriend && !line->isMy);
    StyleButton(blockBtn, !IsBlocked(line->senderId));
}

void chatZevUIManager::ShowPopup(bool shown)
{
    SetActive(playerPopup, shown);
    SetActive(shade, shown);
}

// Sends the typed text after three checks in order: the player's level, the item count, then the
// text itself. A player without the item therefore sees the purchase alert even when the field is
// empty.
void chatZevUIManager::OnSpeakZevClick(const Variant&)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    // Missing records count as 0. With an unlock level of 10, level 9 gets the toast and level 10
    // passes. Without system info the limit is 0 and does not stop anyone.
    const int32_t level = facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->Level : 0;
    const int32_t unlock = facade->ZevSysInfo() ? facade->ZevSysInfo()->unlockChat : 0;
    if (level < unlock)
    {
        kit::ToastText(kit::LocFormat("ChatUnlock", FormatArg(unlock)));
        return;
    }
    if (!ITEM_XIAOLABA || ITEM_XIAOLABA->count <= 0)
    {
        ZevShowAlertView(kit::Loc("BuyTitle"), kit::Loc("chat_buyxiaolaba"), kit::Loc("sure"), nullptr, Text(""),
                         nullptr, false);
        return;
    }
    const ui::Input* field = input.Get();
    const std::string typed = field ? field->value() : std::string();
    // An empty field is ignored silently, and so is sending from the block page, which has no
    // channel.
    if (typed.empty() || (isSysChat && current == BlockPage))
        return;
    const Text text = ZevWordFilter::FilterInvalid(Text(typed));
    // Shared by both modes. The field is cleared only here, so the typed text stays in place until
    // a reply has arrived.
    auto onReply = WhileAlive(*this,
                              [this](const Ref<ZevChatInfo>& reply)
                              {
                                  if (!reply)
                                      return;
                                  // The count is taken from the reply and not reduced locally, so
                                  // the next check uses the server's number.
                                  if (ITEM_XIAOLABA)
                                      ITEM_XIAOLABA->count = reply->num_xiaolaba;
                                  ZevaddChat(reply->detailList);
                                  SetCurrentTime(reply->time);
                                  if (ui::Input* box = input.Get())
                                      box->SetValue(std::string());
                                  // The toast needs a positive number of hours; a silenced reply
                                  // with 0 hours shows none.
                                  if (reply->silenced && reply->silenceHour > 0)
                                      kit::ToastText(kit::LocFormat("chatsilencedhour", FormatArg(reply->silenceHour)));
                                  if (isSysChat)
                                      ZevCheckCallOutGift(reply);
                              });
    if (isSysChat)
    {
        auto req = MakeRef<ZevDoChatReq>();
        req->time = CurrentTime();
        req->content = text;
        req->chatType = current;
        ZevdoChat(*facade, req, std::move(onReply), nullptr);
        return;
    }
    auto req = MakeRef<ZevSingleChatReq>();
    req->time = 1;
    req->friendId = playerId;
    req->content = text;
    ZevDoSingleChat(*facade, req, std::move(onReply), nullptr);
}

// Fetches a gift only for a reply with status 2. The callback has no argument of its own, so it
// reads rewardItems from the same reply object that was passed to the request.
void chatZevUIManager::ZevCheckCallOutGift(const Ref<ZevChatInfo>& reply)
{
    ZevHttpWrapper* facade = Facade();
    if (!reply || reply->status != 2 || !facade)
        return;
    // Collected before the request is sent, so the names describe the state before the gift.
    const List<Text> names = GetAllWuJiangNames(*facade);
    ZevGetCallOutGift(*facade, reply,
                      WhileAlive(*this,
                                 [this, reply, names]
                                 {
                                     // The top bar is refreshed even when there are no reward
                                     // items to show.
                                     if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
                                         bar->UpdateValue();
                                     if (!reply->rewardItems)
                                         return;
                                     // The view handed back is stored in viewObj and passed in
                                     // again with the next gift.
                                     ShowReceivedItems(
                                         Handle<GameObject>(gameObject()), viewObj, reply->rewardItems, names,
                                         WhileAlive(*this, [this](Handle<GameObject> view) { viewObj = view; }), false);
                                 }));
}

void chatZevUIManager::OnCloseZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

void chatZevUIManager::OnSelectChatZevClick(const Variant&)
{
    if (GameObject* selector = channelSelector.Get())
        selector->SetActive(!selector->activeSelf());
}

void chatZevUIManager::OnCloseBackZevClick(const Variant&)
{
    ShowPopup(false);
}

void chatZevUIManager::OnAddFriendZevClick(const Variant&)
{
    ZevHttpWrapper* facade = Facade();
    if (!selectDetail || !facade)
        return;
    ZevSingleApply(*facade, selectDetail->senderId,
                   // The shade stays until the popup is closed.
                   WhileAlive(*this, [this](const Ref<ZevSingleApplyResp>&) { SetActive(playerPopup, false); }),
                   nullptr);
}

// Loads the sender's profile before opening the detail window. That window hides this one by
// deactivating its object, which ends the poll routine; ZevDoEnable starts it again on return.
void chatZevUIManager::OnDetailZevClick(const Variant&)
{
    if (!selectDetail)
        return;
    WithChatProfile(Handle<Component>(*this), players, selectDetail->senderId,
                    WhileAlive(*this,
                               [this](const Ref<ZevPlayerBaseInfo>& profile)
                               {
                                   Pars pars = Pars::New();
                                   pars.Add(Variant::Shared(profile));
                                   ZevShowWindowWithOthersHide(
                                       Handle<GameObject>(gameObject()), Text("ui_win_playerdetail"), pars, true,
                                       WhileAlive(*this, [this] { gameObject().SetActive(false); }));
                               }));
}

// Opens the battle window with three parameters by position: the player's own profile, the
// opponent's and the action that starts the fight.
void chatZevUIManager::OnBattleZevClick(const Variant&)
{
    if (!selectDetail)
        return;
    WithChatProfile(Handle<Component>(*this), players, selectDetail->senderId,
                    WhileAlive(*this,
                               [this](const Ref<ZevPlayerBaseInfo>& profile)
                               {
                                   oppInfo = profile;
                                   BattleAction doBattle = Weak(*this, &chatZevUIManager::DoBattle);
                                   Pars pars = Pars::New();
                                   // An empty record stands in when the own profile is missing, so
                                   // the opponent and the action keep their positions.
                                   pars.Add(Variant::Shared(myInfo ? myInfo : MakeRef<ZevPlayerBaseInfo>()));
                                   pars.Add(Variant::Shared(oppInfo));
                                   pars.Add(Variant::Shared(std::make_shared<BattleAction>(std::move(doBattle))));
                                   ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_friendbattle"), pars,
                                                 false, nullptr);
                               }));
}

// Called back from the battle window, so another window may be in front by now. The fight is
// opened from the controller's current window, and from this one only if there is none. The own
// profile is not needed; only the opponent's id goes into the request.
void chatZevUIManager::DoBattle(const Ref<ZevPlayerBaseInfo>&, const Ref<ZevPlayerBaseInfo>& opponent)
{
    UIController* controller = UIController::instance();
    UIManager* from = controller ? controller->uiManager.Get() : nullptr;
    if (!opponent)
        return;
    auto req = MakeRef<ZevSingleReq>();
    req->playerId = opponent->playerID;
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(req));
    pars.Add(Variant(opponent->playerID.str()));
    pars.Add(Variant(opponent->playerName.str()));
    pars.Add(Variant(opponent->headTexture.str()));
    UIManager& sender = from ? *from : *this;
    sender.ZevShowWindowWithOthersHide(Handle<GameObject>(sender.gameObject()), Text("ui_win_BattleTemp"), pars, true,
                                       nullptr);
}

// Blocks the selected sender, then removes their lines from the current grid and lays it out
// again.
void chatZevUIManager::OnBlockZevClick(const Variant&)
{
    ZevHttpWrapper* facade = Facade();
    if (!selectDetail || !facade)
        return;
    ZevBlockPlayer(*facade, selectDetail->senderId, Text(""),
                   WhileAlive(*this,
                              [this](const Ref<ZevBlockPlayerResp>& reply)
                              {
                                  if (!reply)
                                      return;
                                  // Must be replaced before the loop below, because IsBlocked
                                  // reads it to decide which rows go. The loop therefore drops
                                  // rows of any sender on the new list, not just the selected one.
                                  blockedPlayers = reply->blockPlayers;
                                  if (ui::Grid* grid = CurrentGrid())
                                  {
                                      const std::vector<Transform*> rows = grid->transform().children();
                                      for (Transform* row : rows)
                                          if (const auto* prop = row->gameObject().GetComponent<ZevChatRowProp>();
                                              prop && IsBlocked(prop->ZevSenderId()))
                                              Utils::Free(ObjectHandle(row->gameObject()));
                                  }
                                  LayOut();
                                  // With the selection gone, the popup's actions do nothing until
                                  // another head is clicked.
                                  selectDetail = nullptr;
                                  SetActive(playerPopup, false);
                              }),
                   nullptr);
}

// Takes the new list from the reply and redraws the block page from it. Rows removed when the
// player was blocked are not restored here.
void chatZevUIManager::UnBlockPlayer(const Ref<ZevNewBlockPlayer>& player)
{
    ZevHttpWrapper* facade = Facade();
    if (!player || !facade)
        return;
    ZevUnBlockPlayer(*facade, player->playerID, Text(""),
                     WhileAlive(*this,
                                [this](const Ref<ZevBlockPlayerResp>& reply)
                                {
                                    if (!reply)
                                        return;
                                    blockedPlayers = reply->blockPlayers;
                                    if (ZevChatBlockPlayerList* list = blockList.Get())
                                        list->UpdateList(blockedPlayers, 0, false);
                                }),
                     nullptr);
}

// Passes the head window a callback, the current cursor and the current page, in that order.
// ZevDoUpdate is the callback and treats the result like any other chat reply.
void chatZevUIManager::OnChangeLogoZevClick(const Variant&)
{
    using ChatRefresh = std::function<void(const Ref<ZevChatInfo>&)>;
    ChatRefresh refresh = Weak(*this, &chatZevUIManager::ZevDoUpdate);
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(std::make_shared<ChatRefresh>(std::move(refresh))));
    pars.Add(Variant(CurrentTime().str()));
    pars.Add(Variant(current));
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_choosehead"), pars, false, nullptr);
}

void chatZevUIManager::ZevDoUpdate(const Ref<ZevChatInfo>& reply)
{
    // Runs before the reply is checked, so the opener's action is called even if the reply is null
    // or has no lines.
    if (updatePlayer)
        updatePlayer();
    if (!reply || reply->detailList.IsNullOrEmpty())
        return;
    ZevaddChat(reply->detailList);
    SetCurrentTime(reply->time);
}

// Registers the click handlers by name. The strings are separate from the method names, so
// renaming a method does not change the name it is registered under. Methods passed directly as
// callbacks, such as UnBlockPlayer and hidePages, need no entry.
ZEV_REGISTER_TYPE(chatZevUIManager)
    .Base<UIManager>()
    .Handler("OnSpeakZevClick", &chatZevUIManager::OnSpeakZevClick)
    .Handler("OnCloseZevClick", &chatZevUIManager::OnCloseZevClick)
    .Handler("OnSelectChatZevClick", &chatZevUIManager::OnSelectChatZevClick)
    .Handler("OnCloseBackZevClick", &chatZevUIManager::OnCloseBackZevClick)
    .Handler("OnAddFriendZevClick", &chatZevUIManager::OnAddFriendZevClick)
    .Handler("OnDetailZevClick", &chatZevUIManager::OnDetailZevClick)
    .Handler("OnBlockZevClick", &chatZevUIManager::OnBlockZevClick)
    .Handler("OnBattleZevClick", &chatZevUIManager::OnBattleZevClick)
    .Handler("OnChangeLogoZevClick", &chatZevUIManager::OnChangeLogoZevClick);
} // namespace zev
