#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/ui/event_hooks.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

#include <cstdint>

namespace zev
{
struct BattleDropItem;
class GameObject;
/// A dropped item of a battle-end screen: icon, frame and count styled by the item's kind; held down, it shows
/// the item's detail popup.
class ZevBattleEndItemProp final : public ZevListItemBase<Ref<BattleDropItem>>, public ui::EventReceiver
{
public:
    Handle<ui::Sprite> icon, spItemFrame;
    Handle<ui::Label> count;
    Handle<ui::Sprite> chipSprite, jinengshu;
    Handle<GameObject> starRoot;
    Text itemName;
    int32_t depth = -1;
    bool isNull = false;

    void Awake() override;
    void ZevDoBindValue(const Ref<BattleDropItem>& item) override;
    void OnPress(bool isPressed) override;
};
} // namespace zev
