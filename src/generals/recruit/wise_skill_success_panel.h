#pragma once

#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/widgets_fwd.h"

namespace zev
{
class GameObject;
struct ZevWiseSkillInfo;
/// What the strategist skill's success panels share: icon, frame, name and the description of the skill.
/// Sprites frame, icon; label name (the first); object 2 the description.
class WiseSkillSuccessPanel : public Behaviour
{
public:
    Handle<ui::Sprite> _frame;
    Handle<ui::Sprite> _icon;
    Handle<ui::Label> _name;
    Handle<GameObject> _desPanel;

    void Awake() override;
    /// Shows the skill from the facade's cached records.
    void ZevBindValue(const Text& skillId);

protected:
    /// What a panel shows beyond the shared look, from the same records.
    virtual void BindMore(const ZevWiseSkillInfo&) {}
};
} // namespace zev
