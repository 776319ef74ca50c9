/*
 * Connects the friend rows to the window: it hands the delete mode down to the rows and sends
 * their clicks up as record callbacks. Each row's wrappers are wired to handlers of the list,
 * which all go through Raise to find the row and its current record. Changes to the delete mode or
 * the selection end in ZevRefresh, so the rows in view follow at once.
 */
#include "social/friends/zev_friend_list.h"

#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "protocol/messages/social.h"
#include "ui/ui_event.h"

namespace zev
{
// Gives the row the current mode, since a row that is reused may still carry an older one.
void ZevFriendList::PrepareCell(const Ref<ZevFriendRecord>& /*record*/, ZevFriendItemProp& item)
{
    item.isInDelete = isInDelete;
}

void ZevFriendList::BindCell(const Ref<ZevFriendRecord>& /*record*/, ZevFriendItemProp& item)
{
    // Takes the handler as a member pointer so the five clicks share one binding; a wrapper the
    // template lacks is skipped. WhileAlive guards the captured list pointer, as a click could
    // come after the list is gone.
    const auto wire =
        [this](const Handle<OnClickWrapper>& wrapper, void (ZevFriendList::*handler)(const Handle<GameObject>&))
    {
        if (OnClickWrapper* w = wrapper.Get())
            w->onClick = WhileAlive(*this, [this, handler](Handle<GameObject> sender) { (this->*handler)(sender); });
    };
    wire(item.onIconZevClick, &ZevFriendList::ZevOnIconZevClickEvent);
    wire(item.onGainZevClick, &ZevFriendList::ZevOnGainZevClickEvent);
    wire(item.onChatZevClick, &ZevFriendList::ZevOnChatZevClickEvent);
    wire(item.onBattleZevClick, &ZevFriendList::ZevOnBattleZevClickEvent);
    wire(item.onDeleteZevClick, &ZevFriendList::ZevOnDeleteZevClickEvent);
}

// The refresh is needed because changing the flag alone leaves the rows already in view as they
// were.
void ZevFriendList::SetZevIsInDelete(bool value)
{
    isInDelete = value;
    ZevRefresh();
}

void ZevFriendList::SetZevIsSelected(bool value)
{
    isSeleted = value;
    // Works on the data and not on the rows, since the list has fewer rows than records once it
    // scrolls. The rows are refreshed afterwards so they read the cleared flags.
    if (dataValues)
        for (const Ref<ZevFriendRecord>& record : dataValues)
            if (record)
                record->isSelected = false;
    ZevRefresh();
}

void ZevFriendList::ZevRefresh()
{
    for (const Handle<GameObject>& row : ZevItems())
        if (GameObject* o = row.Get())
            if (ZevFriendItemProp* item = o->GetComponent<ZevFriendItemProp>())
            {
                // The mode goes in before the row's refresh, because binding reads it to show or
                // hide the delete control.
                item->isInDelete = isInDelete;
                item->ZevRefresh();
            }
}

// Reads the record at click time, so a reused row reports the friend it shows now. Nothing happens
// if the object is dead, has no row above it or the callback is unset.
void ZevFriendList::Raise(const RecordAction& action, const Handle<GameObject>& clicked)
{
    GameObject* o = clicked.Get();
    ZevFriendItemProp* item = o ? o->GetComponentInParent<ZevFriendItemProp>(true) : nullptr;
    if (item && action)
        action(item->ZevValue());
}

void ZevFriendList::ZevOnIconZevClickEvent(const Handle<GameObject>& clicked)
{
    Raise(onIconEvent, clicked);
}

void ZevFriendList::ZevOnGainZevClickEvent(const Handle<GameObject>& clicked)
{
    Raise(onGainEvent, clicked);
}

void ZevFriendList::ZevOnChatZevClickEvent(const Handle<GameObject>& clicked)
{
    Raise(onChatEvent, clicked);
}

void ZevFriendList::ZevOnBattleZevClickEvent(const Handle<GameObject>& clicked)
{
    Raise(onBattleEvent, clicked);
}

void ZevFriendList::ZevOnDeleteZevClickEvent(const Handle<GameObject>& clicked)
{
    Raise(onDeleteEvent, clicked);
}

ZEV_REGISTER_TYPE(ZevFriendList);
} // namespace zev
