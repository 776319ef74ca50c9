#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/component.h"
#include "ui/ui_manager.h"

#include <cstdint>

namespace zev
{
struct ZevRewardItem;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// A reward cell: labels 0 (count), 1 (name), 2 (description), sprite 0 (logo), object 1 (the detail shown
/// while pressed).
class ZevGuoGuanRewardItem final : public Behaviour
{
public:
    Handle<ui::Label> count, itemName, desp;
    Handle<ui::Sprite> logo;
    Handle<GameObject> starRoot, detail;
    Ref<ZevRewardItem> dropItem;
    int32_t depth = -1;

    void Awake() override;
    void ZevBindValue(const Ref<ZevRewardItem>& drop);
    void OnPress(bool isDown);
};
} // namespace zev
