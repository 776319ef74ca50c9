#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/ui/event_hooks.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/widgets_fwd.h"

#include <cstdint>

namespace zev
{
class UI3DFX;
struct ZevRewardItem;
/// A reward of a tier: label 0 count; sprites 0 icon, 1 frame, 2 skill-book grade, 3 general-token mark; object 0
/// the soul mark; effect 0 the reward's effect. Pressing it shows the item's description.
class ConditionGiftRewardItem final : public ZevListItemBase<Ref<ZevRewardItem>>, public ui::EventReceiver
{
public:
    Handle<ui::Label> count;
    Handle<ui::Sprite> icon, frame, skillBook, token;
    Handle<GameObject> soul;
    Handle<UI3DFX> fx;
    Text itemName;
    bool isNull = true;
    int32_t depth = -1;

    void Awake() override;
    void ZevBindValue(const Ref<ZevRewardItem>& item, const Text& fxName);
    void OnPress(bool isDown) override;
};
} // namespace zev
