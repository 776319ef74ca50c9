/*
 * Runs the friends window: the friend list with gifts, deletion and battles, the list of blocked
 * players, and a private chat that slides in beside the friends. ZevInitOther binds the template's
 * widgets and row callbacks, ZevDoInitShow selects the friends page, and ZevOnPageChanged loads a
 * page's data on its first visit and reuses it afterwards. Server replies change the shared friend
 * records in place, after which the rows are redrawn and ZevcheckFriendBtn brings counters, hints
 * and buttons back in line with them. Callbacks are wrapped so that a late reply does not touch a
 * window that is gone. The chat shows lines kept by the chat manager and adds new ones as that
 * manager reports them.
 */
#include "social/friends/friend_zev_ui_manager.h"

#include "api/social/mail_chat_api.h"
#include "api/social/social_windows_api.h"
#include "api/zev_http_wrapper.h"
#include "chat/net/chat_manager.h"
#include "chat/windows/zev_chat_block_player_list.h"
#include "chat/windows/zev_chat_message_list.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "city/scene/zev_main_scene_loader.h"
#include "core/fail.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/zev_word_filter.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/chat_bus.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/social.h"
#include "protocol/messages/sys_info.h"
#include "resources/audio_manager.h"
#include "resources/object_cache.h"
#include "social/friends/friendbattle_zev_ui_manager.h"
#include "social/friends/zev_friend_list.h"
#include "ui/controls/ui_page_table.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"
#include "ui/widget_setters.h"

#include <ctime>
#include <string>
#include <utility>
#include <vector>

namespace zev
{
namespace
{
using Client::Library::ChatManager;
using Friend = ZevFriendRecord;

// Reuses a list component already on the host and adds one only when there is none, so a second
// call does not double it. A missing host gives an empty handle, which later code tests through
// Get().
template <class L> Handle<L> AddList(const Handle<GameObject>& host)
{
    GameObject* o = host.Get();
    if (!o)
        return {};
    L* list = o->GetComponent<L>();
    return Handle<L>(list ? *list : o->AddComponent<L>());
}

// A null text becomes an empty string, which makes it usable as a map key and as a window
// parameter.
std::string StrFriend(const Text& text)
{
    return text.IsNull() ? std::string() : text.str();
}

// Uses the device's own time zone. The format yields 19 characters, which fit the 32-byte buffer
// with their terminator.
std::string LocalNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[32] = {};
    std::strftime(buffer, sizeof buffer, "%m/%d/%Y %H:%M:%S", &local);
    return buffer;
}

// The facade's operation; the window has no error path.
template <class Op, class... Args> void Ask(Op op, Args&&... args)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // The facade goes first and the null error callback last, so an operation passed in must take
    // its parameters in that order.
    op(*facade, std::forward<Args>(args)..., nullptr);
}

Ref<ZevSingleReq> Single(const Text& id)
{
    auto req = MakeRef<ZevSingleReq>();
    req->playerId = id;
    return req;
}
} // namespace

// The record is made up front so that its content can be read without a null check. Until a chat
// is opened, no friend id has been put in it.
friendZevUIManager::friendZevUIManager() : ClickStrangerMsg(MakeRef<ChatRecord>()) {}

// Must run before the other methods do useful work, since they reach widgets through the handles
// filled here. A widget the template lacks leaves its handle empty, and the code using it then
// skips that step.
void friendZevUIManager::ZevInitOther()
{
    const GameObject& root = gameObject();
    if (Transform* t = root.transform().Find("windows/main"))
        mainwindow = Handle<GameObject>(t->gameObject());
    // The numbers are positions in the containers stored on the template, so reordering entries
    // there binds the wrong widget without an error. Gaps such as 2, 6 and 8 are positions this
    // window does not use.
    friendListObj = At(root, &ObjectListContainer::pars, 0);
    blockListObj = At(root, &ObjectListContainer::pars, 1);
    friendHint = At(root, &ObjectListContainer::pars, 3);
    applyHint = At(root, &ObjectListContainer::pars, 4);
    deleteBtn = At(root, &ObjectListContainer::pars, 5);
    rewardOnceBtn = At(root, &ObjectListContainer::pars, 7);
    chat = At(root, &ObjectListContainer::pars, 9);
    chatListObj = At(root, &ObjectListContainer::pars, 10);
    // The list components go onto the host objects fetched just above, so these lines have to
    // follow them.
    friendList = AddList<ZevFriendList>(friendListObj);
    blockList = AddList<ZevChatBlockPlayerList>(blockListObj);
    chatList = AddList<ZevChatMessageList>(chatListObj);
    pageTable = At(root, &UIPageTableContainer::pageTables, 0);
    deleteText = At(root, &UILabelContainer::labels, 0);
    friendCount = At(root, &UILabelContainer::labels, 1);
    title = At(root, &UILabelContainer::labels, 2);
    reward = At(root, &UILabelContainer::labels, 3);
    deleteLabel = At(root, &UILabelContainer::labels, 4);
    blockCount = At(root, &UILabelContainer::labels, 6);
    deleteSprite = At(root, &UISpriteContainer::sprites, 0);
    rewardOnceSprite = At(root, &UISpriteContainer::sprites, 2);
    input = At(root, &UIInputContainer::inputs, 0);
    deleteClick = At(root, &OnClickContainer::onClickWrappers, 0);
    if (ui::Input* i = input.Get())
        i->maxLength = InputLimit;

    // Turns a member handler into a row callback that does nothing once the window is gone. Rows
    // can then keep it without extending the window's life.
    const auto call = [this](void (friendZevUIManager::*handler)(const Ref<Friend>&))
    { return WhileAlive(*this, [this, handler](const Ref<Friend>& record) { (this->*handler)(record); }); };
    if (ZevFriendList* l = friendList.Get())
    {
        // Shared by the detail area and the head icon, so both open the same profile.
        const auto detail = WhileAlive(*this,
                                       [this](const Ref<Friend>& record)
                                       {
                                           if (record)
                                               ZevFriendDetail(record->playerId);
                                       });
        l->SetOnDetailZevClick(detail);
        l->onIconEvent = detail;
        l->SetOnBtnZevClick(call(&friendZevUIManager::ZevOnReward));
        l->onGainEvent = call(&friendZevUIManager::ZevOnGain);
        l->onChatEvent = call(&friendZevUIManager::ZevOnChat);
        l->onBattleEvent = call(&friendZevUIManager::ZevOnBattle);
        l->onDeleteEvent = call(&friendZevUIManager::OnDeleteFriendZevClick);
    }
    if (ZevChatBlockPlayerList* l = blockList.Get())
        l->SetOnBtnZevClick(Weak(*this, &friendZevUIManager::ZevUnBlockPlayer));
    // Without this hook a page change would load nothing, because ZevOnPageChanged is where both
    // pages request their data.
    if (UIPageTable* t = pageTable.Get())
        t->doOnShow = Weak(*this, &friendZevUIManager::ZevOnPageChanged);
    if (ChatManager* manager = ChatManager::instance())
        chatManager = Handle<ChatManager>(*manager);
}

// The base show finishes through a callback, and the steps that need a shown window wait inside
// it. The caller's onFinished runs after the page has been selected.
void friendZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    UIManager::ZevDoInitShow(pars,
                             WhileAlive(*this,
                                        [this, onFinished]
                                        {
                                            const ZevHttpWrapper* facade = kit::Facade();
                                            // Taken before messages are accepted, because
                                            // ZevOnReceiveMessage compares senders with this id to
                                            // recognise the player's own lines.
                                            if (facade && facade->ZevPlayerInfo())
                                                playerId = facade->ZevPlayerInfo()->playerId;
                                            // The manager has a single slot for this callback, so
                                            // the window takes it over here and OnCloseBtnZevClick
                                            // empties it.
                                            if (ChatManager* manager = chatManager.Get())
                                                manager->_onPrivateReceivedMessage =
                                                    Weak(*this, &friendZevUIManager::ZevOnReceiveMessage);
                                            if (UIPageTable* t = pageTable.Get())
                                                t->Check(FriendsPage, false);
                                            if (onFinished)
                                                onFinished();
                                            // Loads the chat and block-list row templates ahead of
                                            // their first use. Nothing waits for them, hence the
                                            // null callbacks, and they come after onFinished so
                                            // the window's opening is not held up.
                                            if (ObjectCache* cache = ObjectCache::instance())
                                                cache->CacheAssets(false, "friends", nullptr, nullptr,
                                                                   {"ui_item_ChatMessage", "ui_item_chatblockplayer"});
                                        }));
    // Stands outside the callback, so the delete button gets its first handler as soon as the base
    // call returns.
    SetDeleteAction(&friendZevUIManager::OnDeleteZevClick);
}

// Redraws rows when the window object is switched on again, for instance after the profile window
// had it switched off. On the first enable the friends are not loaded yet and the list is left
// alone.
void friendZevUIManager::ZevDoEnable()
{
    if (friends)
        if (ZevFriendList* l = friendList.Get())
        {
            l->UpdateList(friends, 0, false);
            l->Reposition();
        }
    if (ZevMainSceneLoader* scene = ZevMainSceneLoader::instance())
        scene->ShowScene(true);
}

void friendZevUIManager::ZevdoUnhide()
{
    UIManager::ZevdoUnhide();
    if (ZevMainSceneLoader* scene = ZevMainSceneLoader::instance())
        scene->ShowScene(true);
    if (AudioManager* audio = AudioManager::instance())
        audio->PlayBg("music_main", true, 2, 1);
}

// The delete button has one click slot, and assigning it replaces the earlier handler. This is how
// the same button switches between entering and leaving delete mode.
void friendZevUIManager::SetDeleteAction(void (friendZevUIManager::*handler)(const Variant&))
{
    OnClickWrapper* wrapper = deleteClick.Get();
    if (!wrapper)
        return;
    wrapper->onClick =
        WhileAlive(*this, [this, handler](Handle<GameObject> sender) { (this->*handler)(Variant(sender)); });
}

// Rows come first and buttons second; both read the same friends list, so call this after the list
// itself has changed.
void friendZevUIManager::ShowFriends()
{
    if (ZevFriendList* l = friendList.Get())
    {
        l->UpdateList(friends, 0, false);
        l->Reposition();
    }
    ZevcheckFriendBtn();
}

// A null list means "not loaded yet" and an empty one means "loaded, nobody there". A player
// without friends therefore causes one request, not one per visit to the page.
void friendZevUIManager::ZevOnPageChanged(int32_t pageIndex, const Handle<GameObject>&)
{
    if (pageIndex == FriendsPage)
    {
        if (friends)
        {
            ShowFriends();
            return;
        }
        Ask(zev::ZevCheckFriends,
            WhileAlive(*this,
                       [this](const Ref<ZevInitFriendResp>& reply)
                       {
                           if (!reply)
                               return;
                           // The reply is applied only once the row template is cached, since
                           // ShowFriends creates rows from it. Until then friends stays null and
                           // the page still counts as not loaded.
                           auto loaded = WhileAlive(*this,
                                                    [this, reply]
                                                    {
                                                        friends =
                                                            reply->friends ? reply->friends : List<Ref<Friend>>::New();
                                                        hasApply = reply->hasApply;
                                                        myInfo = reply->myInfo;
                                                        maxCount = reply->maxCount;
                                                        ShowFriends();
                                                    });
                           // Without a cache there is nothing to wait for, so the data is shown at
                           // once.
                           if (ObjectCache* cache = ObjectCache::instance())
                               cache->CacheAssets(false, "friends", nullptr, std::move(loaded), {"ui_item_friend"});
                           else
                               loaded();
                       }));
    }
    else if (pageIndex == BlockPage)
    {
        // Already loaded: the rows are only laid out again. The counter is rewritten because
        // maxCount may have arrived with the friends reply in the meantime.
        if (blockedPlayers)
        {
            if (ZevChatBlockPlayerList* l = blockList.Get())
                l->Reposition();
            ZevBindBlockPlayerNum();
            return;
        }
        ZevHttpWrapper* facade = kit::Facade();
        ZEV_FAIL_NULL(facade);
        // With both ids empty this call serves to fetch the present block list, which the reply
        // carries in full.
        ZevBlockPlayer(*facade, Text(""), Text(""),
                       WhileAlive(*this,
                                  [this](const Ref<ZevBlockPlayerResp>& reply)
                                  {
                                      if (reply)
                                          ShowBlocked(reply->blockPlayers);
                                  }),
                       nullptr);
    }
}

// Used both for the first load and after an unblock, since either reply brings the whole list. A
// null list is stored as an empty one, which marks the page as loaded.
void friendZevUIManager::ShowBlocked(const List<Ref<ZevNewBlockPlayer>>& list)
{
    blockedPlayers = list ? list : List<Ref<ZevNewBlockPlayer>>::New();
    if (ZevChatBlockPlayerList* l = blockList.Get())
    {
        l->UpdateList(blockedPlayers, 0, false);
        l->Reposition();
    }
    ZevBindBlockPlayerNum();
}

// With 3 blocked players and a maxCount of 30 this shows "3/30". The limit is the one received
// with the friends, so both pages show the same one.
void friendZevUIManager::ZevBindBlockPlayerNum()
{
    const size_t count = blockedPlayers ? blockedPlayers.Count() : 0;
    SetText(blockCount, Text(std::to_string(count) + "/" + std::to_string(maxCount)));
}

void friendZevUIManager::ZevUnBlockPlayer(const Ref<ZevNewBlockPlayer>& player)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    if (!player)
        return;
    // The server id goes along only when ChatType is 0; otherwise an empty text is sent. The row
    // is not removed here but disappears when the reply's list replaces the old one.
    zev::ZevUnBlockPlayer(*facade, player->playerID, facade->PlayerFields().ChatType == 0 ? player->serverId : Text(""),
                          WhileAlive(*this,
                                     [this](const Ref<ZevBlockPlayerResp>& reply)
                                     {
                                         if (reply)
                                             ShowBlocked(reply->blockPlayers);
                                     }),
                          nullptr);
}

bool friendZevUIManager::ZevhasFriends() const
{
    return friends && friends.Count() > 0;
}

// One eligible friend is enough. Null entries are skipped and an unloaded list gives false.
bool friendZevUIManager::ZevcanReward() const
{
    if (friends)
        for (const Ref<Friend>& f : friends)
            if (f && f->canReward)
                return true;
    return false;
}

bool friendZevUIManager::ZevcanGain() const
{
    if (friends)
        for (const Ref<Friend>& f : friends)
            if (f && f->hasPower)
                return true;
    return false;
}

// Look and clickability are set apart: forced keeps the collider on while sprite and label still
// show the disabled state. Any of the three pointers may be null, and that part is then left out.
void friendZevUIManager::ZevSetButtonActive(GameObject* button, bool enabled, ui::Sprite* sprite, ui::Label* label,
                                            const Text& enabledSprite, const Text& disabledSprite, bool forced)
{
    // The search includes inactive children, so the collider is found even while its object is
    // hidden.
    if (button)
        if (ui::BoxCollider* collider = button->GetComponentInChildren<ui::BoxCollider>(true))
            collider->SetEnabled(enabled || forced);
    if (sprite)
        sprite->spriteName = StrFriend(enabled ? enabledSprite : disabledSprite);
    if (label)
        label->color = enabled ? COLOR_ENABLED : COLOR_DISABLED;
}

// Derives the whole button state from the friend records and the list's delete mode and keeps
// nothing of its own. Call it after any change to canReward, hasPower, the friend count or the
// delete mode, or the window shows stale state.
void friendZevUIManager::ZevcheckFriendBtn()
{
    const size_t count = friends ? friends.Count() : 0;
    SetText(friendCount, Text(std::to_string(count) + "/" + std::to_string(maxCount)));
    const ZevFriendList* l = friendList.Get();
    const bool inDelete = l && l->ZevIsInDelete();
    SetText(deleteText, kit::Loc(inDelete ? "DeleteFriendSure" : "DeleteFriend"));
    // The handler must change together with the label above, or the button would do something
    // other than what it says.
    SetDeleteAction(inDelete ? &friendZevUIManager::OnCancelDeleteZevClick : &friendZevUIManager::OnDeleteZevClick);
    const bool canReward = ZevcanReward();
    const bool canGain = ZevcanGain();
    // Giving takes precedence over collecting. If one friend can be rewarded and another has power
    // waiting, the label offers the reward; if neither applies, it reads as collecting but the
    // button is disabled below.
    SetText(reward, kit::Loc(canReward ? "friend_rewardOnce" : "friend_gainOnce"));
    ZevSetButtonActive(deleteBtn.Get(), ZevhasFriends(), deleteSprite.Get(), deleteLabel.Get(), Text("ui_com_anniu12"),
                       Text("ui_com_anniu8"), false);
    ZevSetButtonActive(rewardOnceBtn.Get(), canReward || canGain, rewardOnceSprite.Get(), reward.Get(),
                       Text("ui_com_anniu12"), Text("ui_com_anniu8"), false);
    SetActive(friendHint, canGain);
    SetActive(applyHint, ZevhasApplies());
}

// The flag is cleared only after the server has answered, so a failed request leaves the gift
// collectable. The captured record is the one the list shows, which is why refreshing the rows is
// enough.
void friendZevUIManager::ZevOnGain(const Ref<Friend>& record)
{
    if (!record)
        return;
    Ask(zev::ZevSingleGain, record->playerId,
        WhileAlive(*this,
                   [this, record](const Ref<ZevGainResp>& reply)
                   {
                       if (!reply)
                           return;
                       record->hasPower = false;
                       if (ZevFriendList* l = friendList.Get())
                           l->ZevRefresh();
                       kit::ToastText(kit::LocFormat("GainPower", FormatArg(reply->count)));
                       ZevcheckFriendBtn();
                   }));
}

void friendZevUIManager::ZevOnReward(const Ref<Friend>& record)
{
    if (!record)
        return;
    // The id is copied before the request, so the reply handler matches against the friend that
    // was clicked.
    const Text id = record->playerId;
    Ask(zev::ZevSingleReward, id,
        WhileAlive(*this,
                   [this, record, id](const Ref<ZevRewardResp>& reply)
                   {
                       if (!reply)
                           return;
                       // The flag is cleared by id, so each entry of that friend in the list is
                       // updated. Then only the clicked record's row is redrawn, not the whole
                       // list.
                       if (friends)
                           for (const Ref<Friend>& f : friends)
                               if (f && f->playerId == id)
                                   f->canReward = false;
                       if (ZevFriendList* l = friendList.Get())
                           l->ZevUpdateValue(record);
                       kit::ToastText(kit::LocFormat("RewardPower", FormatArg(reply->count)));
                       ZevcheckFriendBtn();
                   }));
}

// Shared by the gain handler and the reward handler's fallback. One reply covers all friends, so
// every record loses its flag and a single toast shows the reply's count.
void friendZevUIManager::GainAll()
{
    Ask(zev::ZevGainAll, WhileAlive(*this,
                                    [this](const Ref<ZevGainResp>& reply)
                                    {
                                        if (!reply)
                                            return;
                                        if (friends)
                                            for (const Ref<Friend>& f : friends)
                                                if (f)
                                                    f->hasPower = false;
                                        if (ZevFriendList* l = friendList.Get())
                                            l->ZevRefresh();
                                        kit::ToastText(kit::LocFormat("GainPower", FormatArg(reply->count)));
                                        ZevcheckFriendBtn();
                                    }));
}

void friendZevUIManager::OnGainOnceZevClick(const Variant&)
{
    if (!ZevhasFriends())
    {
        kit::Toast("NoFriend");
        return;
    }
    GainAll();
}

void friendZevUIManager::OnRewardOnceZevClick(const Variant&)
{
    if (!ZevhasFriends())
    {
        kit::Toast("NoFriend");
        return;
    }
    // The button does one thing per press. With both gifts to give and power to collect, the first
    // press gives; the reply clears canReward, the label changes, and the next press collects.
    if (ZevcanReward())
    {
        Ask(zev::ZevRewardAll, WhileAlive(*this,
                                          [this](const Ref<ZevRewardResp>& reply)
                                          {
                                              if (!reply)
                                                  return;
                                              if (friends)
                                                  for (const Ref<Friend>& f : friends)
                                                      if (f)
                                                          f->canReward = false;
                                              if (ZevFriendList* l = friendList.Get())
                                                  l->ZevRefresh();
                                              kit::ToastText(kit::LocFormat("RewardPower", FormatArg(reply->count)));
                                              ZevcheckFriendBtn();
                                          }));
    }
    else if (ZevcanGain())
        GainAll();
}

// Only switches the mode in which rows can be deleted; the friends themselves are removed by
// OnDeleteFriendZevClick. The refresh then gives the button its other handler.
void friendZevUIManager::OnDeleteZevClick(const Variant&)
{
    if (ZevFriendList* l = friendList.Get())
        l->SetZevIsInDelete(!l->ZevIsInDelete());
    ZevcheckFriendBtn();
}

// Serves the button while delete mode is on. It sets false instead of toggling, so a repeated call
// cannot switch the mode back on.
void friendZevUIManager::OnCancelDeleteZevClick(const Variant&)
{
    if (ZevFriendList* l = friendList.Get())
        l->SetZevIsInDelete(false);
    ZevcheckFriendBtn();
}

// Marks the friend, then sends every marked one. If A is still waiting for its answer when B is
// deleted, the second request holds both ids.
void friendZevUIManager::OnDeleteFriendZevClick(const Ref<Friend>& record)
{
    if (!record || !friends)
        return;
    record->isDeleted = true;
    // An open conversation is closed first, which also clears the selection on the rows.
    if (GameObject* panel = chat.Get(); panel && panel->activeSelf())
        ZevCloseChat();
    auto req = MakeRef<ZevDeleteFriendReq>();
    // Holds the records that went into this request. A friend marked later, while the reply is
    // under way, is not removed by this reply.
    std::vector<Ref<Friend>> marked;
    for (const Ref<Friend>& f : friends)
        if (f && f->isDeleted)
        {
            req->ids.Add(f->playerId);
            marked.push_back(f);
        }
    Ask(zev::ZevDeleteFriends, req->ids,
        WhileAlive(*this,
                   [this, marked](const Ref<ServerAccept>&)
                   {
                       if (!friends)
                           return;
                       for (auto it = marked.rbegin(); it != marked.rend(); ++it)
                           std::erase(*friends, *it);
                       ShowFriends();
                   }));
}

// On a cached id the continuation runs before this method returns, otherwise after the reply.
// Callers must work either way. Without a profile in the reply it does not run at all.
void friendZevUIManager::WithProfile(const Text& id, std::function<void(const Ref<ZevPlayerBaseInfo>&)> then)
{
    if (const auto found = players.find(StrFriend(id)); found != players.end())
    {
        then(found->second);
        return;
    }
    Ask(zev::ZevFriendDetail, id,
        WhileAlive(*this,
                   [this, id, then = std::move(then)](const Ref<ZevPlayerBaseInfo>& profile)
                   {
                       if (!profile)
                           return;
                       // If two requests for the same id overlap, emplace keeps the first profile
                       // and the second continuation receives that one too, so both share one
                       // object.
                       players.emplace(StrFriend(id), profile);
                       then(players[StrFriend(id)]);
                   }));
}

void friendZevUIManager::ZevFriendDetail(const Text& id)
{
    WithProfile(id, WhileAlive(*this,
                               [this](const Ref<ZevPlayerBaseInfo>& profile)
                               {
                                   Pars pars = Pars::New();
                                   pars.Add(Variant::Shared(profile));
                                   // The window switches itself off only in the callback, once the
                                   // profile window has been dealt with, rather than right away.
                                   // Coming back goes through ZevDoEnable, which redraws the rows.
                                   ZevShowWindowWithOthersHide(
                                       Handle<GameObject>(this->gameObject()), Text("ui_win_playerdetail"), pars, true,
                                       WhileAlive(*this, [this] { gameObject().SetActive(false); }));
                               }));
}

void friendZevUIManager::ZevOnBattle(const Ref<Friend>& record)
{
    if (!record)
        return;
    WithProfile(record->playerId, WhileAlive(*this,
                                             [this](const Ref<ZevPlayerBaseInfo>& profile)
                                             {
                                                 oppInfo = profile;
                                                 // The order matters, as parameters carry no names:
                                                 // own profile, opponent, then the callback that
                                                 // starts the fight.
                                                 Pars pars = Pars::New();
                                                 pars.Add(Variant::Shared(myInfo));
                                                 pars.Add(Variant::Shared(profile));
                                                 pars.Add(friendbattleZevUIManager::BattlePar(
                                                     Weak(*this, &friendZevUIManager::ZevDoBattle)));
                                                 ZevShowWindow(Handle<GameObject>(gameObject()),
                                                               Text("ui_win_friendbattle"), pars, false, nullptr);
                                             }));
}

// Called back by the battle window with both profiles; only the opponent is needed. The parameters
// are again positional: request, id, name, head picture.
void friendZevUIManager::ZevDoBattle(const Ref<ZevPlayerBaseInfo>&, const Ref<ZevPlayerBaseInfo>& opponent)
{
    if (!opponent)
        return;
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(Single(opponent->playerID)));
    pars.Add(Variant(StrFriend(opponent->playerID)));
    pars.Add(Variant(StrFriend(opponent->playerName)));
    pars.Add(Variant(StrFriend(opponent->headTexture)));
    // By now the battle window may be the current one, so the controller's current window is used
    // as sender. This window is the fallback when there is no controller or current window.
    Handle<GameObject> sender(gameObject());
    if (const UIController* controller = UIController::instance())
        if (UIManager* current = controller->uiManager.Get())
            sender = Handle<GameObject>(current->gameObject());
    ZevShowWindowWithOthersHide(sender, Text("ui_win_BattleTemp"), pars, true, nullptr);
}

void friendZevUIManager::ZevOnChat(const Ref<Friend>& record)
{
    // A friend already selected has the conversation open, so a second click must not start the
    // slide again.
    if (!record || record->isSelected)
        return;
    // The old selection is cleared before the new one is set. The other way round, this call would
    // wipe out the new mark as well.
    if (ZevFriendList* l = friendList.Get())
        l->SetZevIsSelected(false);
    record->hasChat = false;
    const ZevHttpWrapper* facade = kit::Facade();
    // This record does not stand for a sent line; it remembers whom the open chat is with.
    // Sending, filtering and receiving all read the friend's id from its content.
    ChatContent& content = *ClickStrangerMsg->content;
    content.playerId = record->playerId;
    content.nickName = record->nickName;
    content.zone = facade ? facade->ZevServerDbName() : Text("");
    content.friendPlayerId = playerId;
    SetText(title, kit::LocFormat("ChatWith", FormatArg(StrFriend(record->nickName))));
    record->isSelected = true;
    if (ZevFriendList* l = friendList.Get())
        l->ZevUpdateValue(record);
    StartRoutine("ShowChat", ShowChat(Handle<friendZevUIManager>(*this)));
}

// Takes a handle and not this, because the window can be destroyed while the routine is suspended.
// The handle is therefore asked again after the wait.
Routine friendZevUIManager::ShowChat(Handle<friendZevUIManager> self)
{
    if (friendZevUIManager* w = self.Get())
    {
        // The list is hidden while its parent jumps sideways and comes back a frame later,
        // together with the chat.
        SetActive(w->friendListObj, false);
        if (GameObject* main = w->mainwindow.Get())
            main->transform().SetLocalPosition(Vector3(ChatSlide, 0, 0));
    }
    co_await NextFrame();
    friendZevUIManager* w = self.Get();
    if (!w)
        co_return;
    SetActive(w->chat, true);
    if (ui::Input* i = w->input.Get())
        i->placeholder = StrFriend(kit::Loc("chatInputNormalDefault"));
    // The chat panel is already active here, so the lines are laid out in a visible list.
    w->ZevUpdateChatContent();
    w->isShowChatWindow = true;
    SetActive(w->friendListObj, true);
}

// Undoes the slide and the selection. Clearing the selection matters because ZevOnChat ignores a
// friend still marked as selected, who could then not be opened again.
void friendZevUIManager::ZevCloseChat()
{
    isShowChatWindow = false;
    if (GameObject* main = mainwindow.Get())
        main->transform().SetLocalPosition(Vector3(0, 0, 0));
    SetActive(chat, false);
    if (ZevFriendList* l = friendList.Get())
        l->SetZevIsSelected(false);
}

// With a record, that line is appended to the present conversation. Without one, the conversation
// is rebuilt from the chat manager's kept lines.
void friendZevUIManager::ZevUpdateChatContent(const Ref<ChatRecord>& record)
{
    if (record)
        _currentChatMsgList.Add(record);
    else
    {
        _currentChatMsgList = List<Ref<ChatRecord>>::New();
        const Text& friendId = ClickStrangerMsg->content->playerId;
        if (const ChatManager* manager = chatManager.Get())
            for (const Ref<ChatRecord>& kept : manager->chatItems)
                if (kept && kept->chatType == PrivateGroup && kept->content &&
                    (kept->content->friendPlayerId == friendId || kept->content->playerId == friendId))
                    _currentChatMsgList.Add(kept);
    }
    ZevChatMessageList* l = chatList.Get();
    if (!l)
        return;
    const auto count = static_cast<int32_t>(_currentChatMsgList.Count());
    // The second argument is the index to show: with 5 lines it is 4, the newest, and with none it
    // stays 0 instead of becoming -1.
    l->UpdateList(_currentChatMsgList, count > 0 ? count - 1 : 0, false);
    l->Reposition();
}

// Lines without a sender are dropped. Lines from someone other than the player or the friend of
// the open chat are not shown here.
void friendZevUIManager::ZevOnReceiveMessage(const Ref<ChatRecord>& record)
{
    if (!record || !record->content || record->content->playerId.IsNullOrEmpty())
        return;
    const Text& sender = record->content->playerId;
    if (sender == playerId)
    {
        // The input is emptied when the player's own line comes back, not when send is pressed, so
        // a line that never arrives stays there to be sent again.
        if (ui::Input* i = input.Get())
            i->SetValue("");
        ZevUpdateChatContent(record);
    }
    else if (sender == ClickStrangerMsg->content->playerId)
        ZevUpdateChatContent(record);
}

void friendZevUIManager::OnSendMessageZevClick(const Variant&)
{
    if (IsSendingMsg)
    {
        kit::Toast("chat_sendingMsg");
        return;
    }
    const ZevHttpWrapper* facade = kit::Facade();
    // Missing data counts as 0. With unlock level 10 a player of level 5 is turned away, while
    // without system info the limit is 0 and the line passes.
    const int32_t unlock = facade && facade->ZevSysInfo() ? facade->ZevSysInfo()->unlockChat : 0;
    const int32_t level = facade && facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->Level : 0;
    if (level < unlock)
    {
        kit::ToastText(kit::LocFormat("ChatUnlock", FormatArg(unlock)));
        return;
    }
    const ui::Input* i = input.Get();
    // The check for empty text comes after the filter, so input of which the filter leaves nothing
    // is not sent either.
    const Text filtered = ZevWordFilter::FilterInvalid(Text(i ? i->value() : std::string()));
    if (filtered.IsNullOrEmpty())
    {
        LogInfo("sendMsg is IsNullOrEmpty");
        return;
    }
    const ChatContent& open = *ClickStrangerMsg->content;
    if (ChatManager* manager = chatManager.Get())
        manager->chatFriend(PrivateGroup, open.zone, open.playerId, open.nickName, filtered);
}

// Two flags guard this path. IsSendingMsg covers a request under way and blocks the send button;
// _isFrequently covers the pause after a success and blocks this method.
void friendZevUIManager::ZevSendChatRequestServer(const Text& msg, std::function<void()> doFinish)
{
    if (_isFrequently)
    {
        kit::Toast("chat_frequencyTooFast");
        return;
    }
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    IsSendingMsg = true;
    auto req = MakeRef<ZevDoChatReq>();
    req->time = Text(LocalNow());
    req->content = msg;
    req->chatType = ServerChatType;
    ZevdoNewChat(*facade, req,
                 WhileAlive(*this,
                            [this, doFinish = std::move(doFinish)](const Ref<ZevChatInfo>& reply)
                            {
                                if (reply && reply->success)
                                {
                                    // After a success IsSendingMsg stays set as well, and
                                    // TimeSendingMsg clears both flags when the pause is over.
                                    // After a refusal only IsSendingMsg was set, so it is cleared
                                    // at once and the player can retry.
                                    _isFrequently = true;
                                    StartRoutine("TimeSendingMsg", TimeSendingMsg(Handle<friendZevUIManager>(*this)));
                                    if (doFinish)
                                        doFinish();
                                }
                                else
                                    IsSendingMsg = false;
                                // Checked apart from success, so the silence notice appears
                                // whichever branch ran.
                                if (reply && reply->silenced)
                                    kit::ToastText(kit::LocFormat("chatsilencedhour", FormatArg(reply->silenceHour)));
                            }),
                 WhileAlive(*this, [this] { IsSendingMsg = false; }));
}

// Like ShowChat, it looks the window up again after waiting, since it may have been closed during
// the pause.
Routine friendZevUIManager::TimeSendingMsg(Handle<friendZevUIManager> self)
{
    co_await WaitSeconds(SendCoolDownSeconds);
    if (friendZevUIManager* w = self.Get())
    {
        w->_isFrequently = false;
        w->IsSendingMsg = false;
    }
}

void friendZevUIManager::OnAddFriendZevClick(const Variant&)
{
    ZevTransTo(Handle<GameObject>(gameObject()), Text("ui_win_addfriend"), Pars::New(), true, nullptr);
}

void friendZevUIManager::OnApplyFriendZevClick(const Variant&)
{
    ZevTransTo(Handle<GameObject>(gameObject()), Text("ui_win_applyfriend"), Pars::New(), true, nullptr);
}

void friendZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    // The callback holds the chat manager's handle rather than the window, because it may run when
    // the window is already gone. The manager must still be released then, or it would keep
    // reporting lines to a closed window.
    const Handle<ChatManager> manager = chatManager;
    ZevReturnBack(Handle<GameObject>(gameObject()),
                  [manager]
                  {
                      if (ChatManager* m = manager.Get())
                          m->_onPrivateReceivedMessage = nullptr;
                  });
}

void friendZevUIManager::OnChatCloseBtnZevClick(const Variant&)
{
    ZevCloseChat();
}

// Handlers are registered under string names, so a renamed method needs its string checked against
// whatever refers to it. The two delete handlers are absent because SetDeleteAction assigns them
// directly.
ZEV_REGISTER_TYPE(friendZevUIManager)
    .Base<UIManager>()
    .Handler("OnAddFriendZevClick", &friendZevUIManager::OnAddFriendZevClick)
    .Handler("OnApplyFriendZevClick", &friendZevUIManager::OnApplyFriendZevClick)
    .Handler("OnCloseBtnZevClick", &friendZevUIManager::OnCloseBtnZevClick)
    .Handler("OnGainOnceZevClick", &friendZevUIManager::OnGainOnceZevClick)
    .Handler("OnRewardOnceZevClick", &friendZevUIManager::OnRewardOnceZevClick)
    .Handler("OnSendMessageZevClick", &friendZevUIManager::OnSendMessageZevClick)
    .Handler("OnChatCloseBtnZevClick", &friendZevUIManager::OnChatCloseBtnZevClick);
} // namespace zev
