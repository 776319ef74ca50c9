#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

namespace zev
{
struct ZevLegionMember;
/// A member row ("ui_item_legionmember"): click areas 0 detail, 1 duel, 2 red packet; sprites 0 head,
/// 1 duel icon, 2 red-packet icon; labels 0 nickname, 1 duty, 2 level, 3 login time, 4 packet count,
/// 5 packet caption, 6 duel caption; object 0 the red-packet button.
class ZevLegionMemberItem final : public ZevListItemBase<Ref<ZevLegionMember>>
{
public:
    Handle<OnClickWrapper> onPacketZevClick;
    Handle<ui::Sprite> head, battleIcon, packetIcon;
    Handle<ui::Label> nickName, duty, level, loginTime, packetCount, packetLabel, battleLabel;
    Handle<GameObject> packetBtn;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevLegionMember>& val) override;

    /// The button's collider (when it has one) follows `enable`; the caption turns light or grey.
    static void ZevSetButtonEnable(GameObject* button, ui::Label* caption, bool enable);
};
} // namespace zev
