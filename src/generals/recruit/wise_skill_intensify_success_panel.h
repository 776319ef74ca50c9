#pragma once

#include "engine/base/handle.h"
#include "generals/recruit/wise_skill_success_panel.h"
#include "ui/widgets_fwd.h"

namespace zev
{
/// The intensify success panel: as the activation one, with the new level (label 1).
class WiseSkillIntensifySuccessPanel final : public WiseSkillSuccessPanel
{
public:
    Handle<ui::Label> _level;

    void Awake() override;

protected:
    void BindMore(const ZevWiseSkillInfo& info) override;
};
} // namespace zev
