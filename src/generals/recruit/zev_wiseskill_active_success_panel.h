#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"

namespace zev
{
class GameObject;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// The activation success panel: icon, frame, name and the description of the skill now active.
/// Sprites frame, icon; label name; object 2 the description.
class ZevWiseskillActiveSuccessPanel final : public Behaviour
{
public:
    Handle<ui::Sprite> _frame;
    Handle<ui::Sprite> _icon;
    Handle<ui::Label> _name;
    Handle<GameObject> _desPanel;

    void Awake() override;
    void ZevBindValue(const Text& skillId);
};
} // namespace zev
