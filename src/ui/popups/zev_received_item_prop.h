#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/ui/event_hooks.h"
#include "protocol/messages/shared_records.h"
#include "ui/lists/zev_list_base.h"

#include <cstdint>

namespace zev
{
class GameObject;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// One received item in the popup's grid: icon, frame, name, amount and badges, or the fight-soul
/// layout; holding it shows the item detail popup. Parts from the row's containers: labels 0 name,
/// 1 amount, 2 fight-soul name, 3 fight-soul amount; sprites 0 icon, 1 frame, 2 soul badge,
/// 3 skill-book badge, 4 fight-soul frame, 5 token badge, 6 fight-soul icon; objects 0 item layout,
/// 1 fight-soul layout, 2 star row, 3 empty mark.
class ZevReceivedItemProp final : public ZevListItemBase<Ref<ZevRewardItem>>, public ui::EventReceiver
{
public:
    Handle<ui::Label> lbName;
    Handle<ui::Label> lbCount;
    Handle<ui::Label> fightsoulName;
    Handle<ui::Label> fightsoulCount;
    Handle<ui::Sprite> logo;
    Handle<ui::Sprite> itemFrame;
    Handle<ui::Sprite> soul;
    Handle<ui::Sprite> jinengshu;
    Handle<ui::Sprite> fightsoulFrame;
    Handle<ui::Sprite> jiangling;
    Handle<ui::Sprite> fightSoulIcon;
    Handle<GameObject> itemObj;
    Handle<GameObject> fightsoulObj;
    Handle<GameObject> starRoot;
    Handle<GameObject> emptyObj;

    Text itemName = Text("");
    /// The cell shows nothing pressable (an empty row or a fight soul).
    bool isNull = false;
    /// Panel depth for the detail popup; fixed at the first press (the depth base + 1).
    int32_t depth = -1;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevRewardItem>& val) override;
    void OnPress(bool isDown) override;
};
} // namespace zev
