#pragma once

#include "core/hook_registry.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/ui/event_hooks.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <tuple>
#include <vector>

namespace zev
{
/// A skill cell of the preview: title, first description and effect from table "skill"; the detail panel
/// shows while the cell is pressed. Labels 0 to 2, panel 0 (or object 0 in templates without panels).
class ZevLimitWuJiangSkillShow final : public Behaviour, public ui::EventReceiver
{
public:
    Handle<ui::Label> lbName;
    Handle<ui::Label> desp;
    Handle<ui::Label> effect;
    Handle<GameObject> detailPanel;
    int32_t depth = -1; ///< taken at the first press

    void Awake() override;
    void ZevBindValue(const Text& skillName);
    void OnPress(bool isPressed) override;
};
} // namespace zev
