#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/popups/desc_prop.h"

namespace zev
{
class GameObject;
struct ZevRewardItem;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// The reward cell of the shop and reward windows: one reward as icon, frame, count and, where the item calls for
/// it, a mark (soul, spirit, fragment or strategist chip) or the general's stars. Parts from the cell's containers
/// when it wakes: label 2 the count; sprites 0 the icon, 1 the frame; the sprite on object 0 the mark; object 1 the
/// star row's parent. Holding it shows the item's detail popup (the base's).
class ZevPayGiftItemRewardProp final : public ZevItemBase
{
public:
    Handle<ui::Label> labelCount;
    Handle<ui::Sprite> logo;
    Handle<ui::Sprite> spItemFrame;
    Handle<ui::Sprite> chipSprite;
    Handle<GameObject> starRoot;

    void Awake() override;
    /// An empty name or a count below 1 hides the cell (`isNull`); normalSize gives the icon its natural size.
    void ZevBindValue(const Ref<ZevRewardItem>& item, bool normalSize);
};
} // namespace zev
