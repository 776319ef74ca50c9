#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "protocol/messages/shared_records.h"

namespace zev
{
class GameObject;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// A stand-alone reward cell: icon, frame, name, amount, soul badge and stars. Parts from the
/// cell's containers: labels 0 name, 1 amount; sprites 0 icon, 1 frame, 2 soul badge; object 0
/// star row.
class ZevRewardItemProp final : public Behaviour
{
public:
    Handle<ui::Label> lbName;
    Handle<ui::Label> lbCount;
    Handle<ui::Sprite> logo;
    Handle<ui::Sprite> itemFrame;
    Handle<ui::Sprite> soul;
    Handle<GameObject> starRoot;

    /// resize makes the icon 58 × 58 and the frame 65 × 65.
    void BindValue(const Ref<ZevRewardItem>& item, bool resize);
};
} // namespace zev
