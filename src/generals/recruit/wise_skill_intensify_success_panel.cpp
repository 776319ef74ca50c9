/*
 * Extends the shared success panel with one more label: Awake looks it up and BindMore fills it
 * with the new level.
 */
#include "generals/recruit/wise_skill_intensify_success_panel.h"

#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "generals/recruit/zev_wise_skill_info.h"
#include "protocol/messages/wise_skills.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

#include <string>

namespace zev
{
void WiseSkillIntensifySuccessPanel::Awake()
{
    // The override replaces the base's Awake, so the base's own setup would be skipped without
    // this call.
    WiseSkillSuccessPanel::Awake();
    if (auto* labels = gameObject().GetComponent<UILabelContainer>())
        _level = At(labels->labels, 1);
}

void WiseSkillIntensifySuccessPanel::BindMore(const ZevWiseSkillInfo& info)
{
    // Without skill data the label keeps its former text.
    if (info.skillData)
        SetText(_level, std::to_string(info.skillData->intensifyLevel));
}

ZEV_REGISTER_TYPE(WiseSkillIntensifySuccessPanel).Base<WiseSkillSuccessPanel>();
} // namespace zev
