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

/// The intensify success panel: as the activation one, with the new level (label 1).
class WiseSkillIntensifySuccessPanel final : public Behaviour
{
public:
    Handle<ui::Sprite> _frame;
    Handle<ui::Sprite> _icon;
    Handle<ui::Label> _name;
    Handle<ui::Label> _level;
    Handle<GameObject> _desPanel;

    void Awake() override;
    void ZevBindValue(const Text& skillId);
};
} // namespace zev
