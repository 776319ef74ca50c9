#pragma once

#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/ui/event_hooks.h"

namespace zev
{
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// An item with a description. Parts: sprites 0 the icon, 1 the frame, 2 the soul mark; label 0 the description.
class ZevPVERewardItemProp final : public Behaviour
{
public:
    Handle<ui::Sprite> icon, frame, soulMark;
    Handle<ui::Label> description;

    void Awake() override;
    void ZevBindValue(const Text& itemId, const Text& desc);
};
} // namespace zev
