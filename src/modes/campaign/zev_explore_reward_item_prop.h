#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/ui/event_hooks.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"

#include <cstdint>

namespace zev
{
class GameObject;
struct ZevRewardItem;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// One reward of a journey with its summed count; pressing it shows the item's detail.
class ZevExploreRewardItemProp final : public ZevListItemBase<Ref<ZevRewardItem>>, public ui::EventReceiver
{
public:
    Handle<ui::Sprite> logo;
    Handle<ui::Sprite> itemFrame;
    Handle<GameObject> soul;
    Handle<ui::Sprite> jinengshu;
    Handle<GameObject> starRoot;
    Handle<ui::Label> count;
    Text itemName;
    int32_t depth = -1;
    bool isNull = true;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevRewardItem>& item) override;
    void OnPress(bool isDown) override;
};
} // namespace zev
