#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

namespace zev
{
class OnClickWrapper;
struct ZevFriendRecord;
/// One friend: nickname, level, fight, last login, head, VIP badge, the collect and give buttons, the unread
/// mark, the selection frame and, in delete mode, the delete control.
class ZevFriendItemProp final : public ZevListItemBase<Ref<ZevFriendRecord>>
{
public:
    Handle<ui::Label> title, level, fight, lastLogin, vipLabel;
    Handle<ui::Sprite> icon;
    Handle<OnClickWrapper> onIconZevClick, onGainZevClick, onChatZevClick, onBattleZevClick, onDeleteZevClick;
    Handle<GameObject> gainObj, rewardObj, deleteObj, vip, hint, selected;
    bool isInDelete = false;
    bool isSelected = false;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevFriendRecord>& record) override;
};
} // namespace zev
