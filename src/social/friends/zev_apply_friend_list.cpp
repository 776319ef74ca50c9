/*
 * Wires the two extra clicks of each application row to the list and passes the row's record on to
 * the window's callbacks. A click finds its row by walking up from the clicked object.
 */
#include "social/friends/zev_apply_friend_list.h"

#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "protocol/messages/social.h"
#include "ui/ui_event.h"

namespace zev
{
// The record is not needed here: the handlers ask the row for its value at click time.
void ZevApplyFriendList::BindCell(const Ref<ZevPlayerRecord>& /*record*/, ZevApplyFriendItemProp& item)
{
    if (OnClickWrapper* w = item.onIconZevClick.Get())
        w->onClick = Weak(*this, &ZevApplyFriendList::ZevOnIconZevClickEvent);
    if (OnClickWrapper* w = item.onRefuseZevClick.Get())
        w->onClick = Weak(*this, &ZevApplyFriendList::ZevOnRefuseZevClickEvent);
}

void ZevApplyFriendList::ZevOnIconZevClickEvent(const Handle<GameObject>& clicked)
{
    GameObject* o = clicked.Get();
    // The row is searched among the parents, inactive ones included; a dead object, a missing row
    // or an unset callback makes the click do nothing.
    if (ZevApplyFriendItemProp* item = o ? o->GetComponentInParent<ZevApplyFriendItemProp>(true) : nullptr;
        item && onIconEvent)
        onIconEvent(item->ZevValue());
}

void ZevApplyFriendList::ZevOnRefuseZevClickEvent(const Handle<GameObject>& clicked)
{
    GameObject* o = clicked.Get();
    if (ZevApplyFriendItemProp* item = o ? o->GetComponentInParent<ZevApplyFriendItemProp>(true) : nullptr;
        item && onRefuseEvent)
        onRefuseEvent(item->ZevValue());
}

ZEV_REGISTER_TYPE(ZevApplyFriendList);
} // namespace zev
