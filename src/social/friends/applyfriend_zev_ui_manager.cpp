/*
 * Shows the pending applications and sends the player's answers to the server. Enabling the window
 * loads the list once; every later change goes through applyFriends and then Fill, which redraws
 * the rows and sets the two buttons together. AnswerOne and AnswerAll hold the shared request
 * logic, and the public methods choose the facade operation to pass in. Replies can arrive late,
 * so their handlers are wrapped in WhileAlive.
 */
#include "social/friends/applyfriend_zev_ui_manager.h"

#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "protocol/messages/social.h"
#include "resources/object_cache.h"
#include "social/friends/zev_apply_friend_list.h"
#include "social/friends/zev_player_record_row.h"
#include "ui/items/zev_button_helper.h"
#include "ui/template_containers.h"

#include <utility>

namespace zev
{
using detail::AddList;
using detail::Show;

void applyfriendZevUIManager::ZevInitOther()
{
    applyFriendList = AddList<ZevApplyFriendList>(gameObject());
    // The position in the button container decides the role: 0 accepts all, 1 refuses all.
    // Reordering the template's buttons would swap the handles.
    agreeOnceBtn = At(gameObject(), &UIButtonContainer::buttons, 0);
    refuseOnceBtn = At(gameObject(), &UIButtonContainer::buttons, 1);
    if (ZevApplyFriendList* l = applyFriendList.Get())
    {
        // This callback needs a lambda because ZevFriendDetail takes an id, not a record; the null
        // check must come before the id is read. The other two pass the record straight on to
        // methods that check it themselves.
        l->onIconEvent = WhileAlive(*this,
                                    [this](const Ref<ZevPlayerRecord>& record)
                                    {
                                        if (record)
                                            ZevFriendDetail(record->playerId);
                                    });
        l->SetOnBtnZevClick(Weak(*this, &applyfriendZevUIManager::ZevAgreeFriend));
        l->onRefuseEvent = Weak(*this, &applyfriendZevUIManager::ZevRefuseFriend);
    }
}

void applyfriendZevUIManager::ZevDoEnable()
{
    ZevLoadList();
}

void applyfriendZevUIManager::Fill()
{
    Show(applyFriendList, applyFriends);
    ZevcheckApplyFriendBtn();
}

void applyfriendZevUIManager::ZevLoadList()
{
    // Tests for null, not for emptiness. Once a reply has been stored, even an empty one, enabling
    // the window again only lays out the rows and updates the buttons, with no new request.
    if (applyFriends)
    {
        if (ZevApplyFriendList* l = applyFriendList.Get())
            l->Reposition();
        ZevcheckApplyFriendBtn();
        return;
    }
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    zev::ZevCheckApplies(
        *facade,
        WhileAlive(*this,
                   [this](const Ref<ZevInitApplyResp>& reply)
                   {
                       // A null reply leaves applyFriends null, so the next enabling asks again.
                       if (!reply)
                           return;
                       // Storing the list waits until the row template is cached. That is a second
                       // delay after the reply, so this callback gets its own WhileAlive, and it
                       // captures reply to keep the data available.
                       auto loaded = WhileAlive(*this,
                                                [this, reply]
                                                {
                                                    // A reply without a list is stored as an empty one,
                                                    // which marks the window as loaded.
                                                    applyFriends = reply->applies ? reply->applies
                                                                                  : List<Ref<ZevPlayerRecord>>::New();
                                                    Fill();
                                                });
                       // With no cache the rows are filled at once; loaded is moved from only in
                       // the other branch, so it is still callable here.
                       if (ObjectCache* cache = ObjectCache::instance())
                           cache->CacheAssets(false, "friends", nullptr, std::move(loaded), {"ui_item_applyfriend"});
                       else
                           loaded();
                   }));
}

bool applyfriendZevUIManager::ZevhasApplies() const
{
    return applyFriends && applyFriends.Count() > 0;
}

void applyfriendZevUIManager::ZevcheckApplyFriendBtn()
{
    // Both buttons share one condition, so they are enabled or disabled together.
    const bool enabled = ZevhasApplies();
    ZevButtonHelper::ZevSetButtonEnabledOrange(agreeOnceBtn.Get(), enabled, false);
    ZevButtonHelper::ZevSetButtonEnabledOrange(refuseOnceBtn.Get(), enabled, false);
}

template <class RespT>
void applyfriendZevUIManager::AnswerOne(AnswerSend<RespT> send, const Ref<ZevPlayerRecord>& record)
{
    if (!record)
        return;
    // The reply handler runs after this call has returned, when the record reference may no longer
    // be valid, so it captures a copy of the id.
    const Text id = record->playerId;
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    send(*facade, id,
         WhileAlive(*this,
                    [this, id](const Ref<RespT>&)
                    {
                        // The reply's content is ignored: any reply that reaches this handler
                        // removes the player's entries and redraws.
                        detail::RemovePlayer(applyFriends, id);
                        Fill();
                    }),
         nullptr);
}

void applyfriendZevUIManager::ZevAgreeFriend(const Ref<ZevPlayerRecord>& record)
{
    AnswerOne(zev::ZevSingleAgree, record);
}

void applyfriendZevUIManager::ZevRefuseFriend(const Ref<ZevPlayerRecord>& record)
{
    AnswerOne(zev::ZevRefuseOnce, record);
}

template <class RespT> void applyfriendZevUIManager::AnswerAll(AnswerAllSend<RespT> send)
{
    // An empty or unloaded list ends here with a toast, before the facade is touched.
    if (!ZevhasApplies())
    {
        kit::Toast("NoFriendToApply");
        return;
    }
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    send(*facade,
         WhileAlive(*this,
                    [this](const Ref<RespT>&)
                    {
                        // Assigns a new empty list rather than null, so that ZevLoadList still
                        // counts the window as loaded.
                        applyFriends = List<Ref<ZevPlayerRecord>>::New();
                        Fill();
                    }),
         nullptr);
}

// Despite "Once" in the name, this accepts the whole list.
void applyfriendZevUIManager::OnAgreeOnceZevClick(const Variant&)
{
    AnswerAll(zev::ZevAgreeAll);
}

void applyfriendZevUIManager::OnRefuseOnceZevClick(const Variant&)
{
    AnswerAll(zev::ZevRefuseAll);
}

void applyfriendZevUIManager::ZevFriendDetail(const Text& id)
{
    detail::OpenPlayerDetail(*this, id);
}

void applyfriendZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// Handlers are registered under string names, so renaming a method does not change the name it is
// known by here.
ZEV_REGISTER_TYPE(applyfriendZevUIManager)
    .Base<UIManager>()
    .Handler("OnAgreeOnceZevClick", &applyfriendZevUIManager::OnAgreeOnceZevClick)
    .Handler("OnRefuseOnceZevClick", &applyfriendZevUIManager::OnRefuseOnceZevClick)
    .Handler("OnCloseBtnZevClick", &applyfriendZevUIManager::OnCloseBtnZevClick);
} // namespace zev
