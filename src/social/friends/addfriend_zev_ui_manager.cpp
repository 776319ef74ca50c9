/*
 * Runs the window for finding and adding friends. It keeps the candidates in addFriends, changes
 * that list from server replies and redraws it through Fill. Enabling the window loads the list,
 * while refresh, search and the two apply actions can replace or shrink it. Replies may arrive
 * after the window is gone, and their handlers capture this, so they are wrapped in WhileAlive.
 * Row clicks come in through callbacks set in ZevInitOther, the window's buttons through the
 * handler names registered at the end.
 */
#include "social/friends/addfriend_zev_ui_manager.h"

#include "api/social/friends_api.h"
#include "api/social/mail_chat_api.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/input.h"
#include "protocol/messages/social.h"
#include "resources/object_cache.h"
#include "social/friends/zev_add_friend_list.h"
#include "social/friends/zev_player_record_row.h"
#include "ui/template_containers.h"

#include <utility>

namespace zev
{
using detail::AddList;
using detail::Show;

void addfriendZevUIManager::ZevInitOther()
{
    addFriendList = AddList<ZevAddFriendList>(gameObject());
    input = At(gameObject(), &UIInputContainer::inputs, 0);
    if (ZevAddFriendList* l = addFriendList.Get())
    {
        // The record passed by a row may be null, so it is tested before its playerId is read.
        l->SetOnDetailZevClick(WhileAlive(*this,
                                          [this](Ref<ZevPlayerRecord> record)
                                          {
                                              if (record)
                                                  ZevFriendDetail(record->playerId);
                                          }));
        l->SetOnBtnZevClick(Weak(*this, &addfriendZevUIManager::ZevApplyFriend));
    }
}

void addfriendZevUIManager::ZevDoEnable()
{
    LoadList();
}

// Nothing else here redraws the rows, so each change to addFriends has to be followed by this
// call.
void addfriendZevUIManager::Fill()
{
    Show(addFriendList, addFriends);
}

void addfriendZevUIManager::LoadList()
{
    // A list that is set, even an empty one, stops later enables from asking the server again. The
    // reply turns a null players list into a new empty one for this reason; a null reply leaves
    // addFriends unset, so the next enable tries again.
    if (addFriends)
        return;
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    zev::ZevRefreshFriend(
        *facade,
        WhileAlive(*this,
                   [this](const Ref<ZevRefreshFriendResp>& reply)
                   {
                       if (!reply)
                           return;
                       // Storing and drawing wait until the row template has been cached. The
                       // callback holds reply so the players survive until then, and has its own
                       // WhileAlive because the window may also close during caching.
                       auto loaded = WhileAlive(*this,
                                                [this, reply]
                                                {
                                                    addFriends = reply->players ? reply->players
                                                                                : List<Ref<ZevPlayerRecord>>::New();
                                                    Fill();
                                                });
                       // Without a cache the callback runs at once, so the list still gets filled.
                       if (ObjectCache* cache = ObjectCache::instance())
                           cache->CacheAssets(false, "friends", nullptr, std::move(loaded), {"ui_item_addfriend"});
                       else
                           loaded();
                   }));
}

// Asks the server even if a list is already loaded, and fills directly without the caching step of
// LoadList. A null reply keeps the current list.
void addfriendZevUIManager::OnRefreshZevClick(const Variant&)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    zev::ZevRefreshFriend(*facade, WhileAlive(*this,
                                              [this](const Ref<ZevRefreshFriendResp>& reply)
                                              {
                                                  if (!reply)
                                                      return;
                                                  addFriends = reply->players ? reply->players
                                                                              : List<Ref<ZevPlayerRecord>>::New();
                                                  Fill();
                                              }));
}

void addfriendZevUIManager::onSearchZevClick(const Variant&)
{
    const ui::Input* i = input.Get();
    // A missing input widget counts as empty text and ends in the same toast, before a request is
    // made.
    const std::string text = i ? i->value() : std::string();
    if (text.empty())
    {
        kit::Toast("NullSearchFriendInput");
        return;
    }
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // The callback keeps its own copy of text, since the reply may come after this function has
    // returned and the failure message quotes it.
    zev::ZevSearchFriend(*facade, Text(text),
                         WhileAlive(*this,
                                    [this, text](const Ref<ZevSearchResult>& reply)
                                    {
                                        if (!reply)
                                            return;
                                        // Status 0 replaces the list with the player found, or
                                        // with an empty list if there is no record. Other statuses
                                        // leave the list alone and build the toast's key from the
                                        // number.
                                        if (reply->status == 0)
                                        {
                                            addFriends = List<Ref<ZevPlayerRecord>>::New();
                                            if (reply->record)
                                                addFriends.Add(reply->record);
                                            Fill();
                                            return;
                                        }
                                        const std::string key = kit::StatusKey("FriendStatus", reply->status);
                                        kit::ToastText(kit::LocFormat(key, FormatArg(text)));
                                    }));
}

void addfriendZevUIManager::ZevApplyFriend(const Ref<ZevPlayerRecord>& record)
{
    if (!record)
        return;
    // Copied because record is only a reference and may not outlive this call, while the callback
    // still needs the id.
    const Text id = record->playerId;
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    zev::ZevSingleApply(*facade, id,
                        WhileAlive(*this,
                                   [this, id](const Ref<ZevSingleApplyResp>&)
                                   {
                                       // The player leaves the list only when the reply arrives,
                                       // so the row stays visible until then. The reply's content
                                       // is not read.
                                       detail::RemovePlayer(addFriends, id);
                                       Fill();
                                   }),
                        nullptr);
}

void addfriendZevUIManager::OnApplyOnceZevClick(const Variant&)
{
    // Null means that no list has been stored yet; like an empty list, it ends in a toast without
    // a request.
    if (!addFriends || addFriends.Count() == 0)
    {
        kit::Toast("NoFriendToApply");
        return;
    }
    auto req = MakeRef<ZevMultApply>();
    // Null records are skipped, so targetIds can be shorter than the list on screen.
    for (const Ref<ZevPlayerRecord>& record : addFriends)
        if (record)
            req->targetIds.Add(record->playerId);
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    zev::ZevMultApplyFriends(*facade, req,
                             WhileAlive(*this,
                                        [this](const Ref<ZevMultApplyResp>&)
                                        {
                                            // An empty list instead of null makes LoadList treat
                                            // it as loaded, so the next enable does not fetch new
                                            // candidates.
                                            addFriends = List<Ref<ZevPlayerRecord>>::New();
                                            Fill();
                                        }));
}

void addfriendZevUIManager::ZevFriendDetail(const Text& id)
{
    detail::OpenPlayerDetail(*this, id);
}

void addfriendZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// These strings are the names the handlers are registered under, so renaming one also means
// changing whatever refers to it by name.
ZEV_REGISTER_TYPE(addfriendZevUIManager)
    .Base<UIManager>()
    .Handler("OnRefreshZevClick", &addfriendZevUIManager::OnRefreshZevClick)
    .Handler("onSearchZevClick", &addfriendZevUIManager::onSearchZevClick)
    .Handler("OnApplyOnceZevClick", &addfriendZevUIManager::OnApplyOnceZevClick)
    .Handler("OnCloseBtnZevClick", &addfriendZevUIManager::OnCloseBtnZevClick);
} // namespace zev
