#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>

namespace zev
{
struct ZevWiseSkillData;
/// One strategist skill of a team row: hidden without a skill; press and hold shows its description.
class FormationWiseSkillItem final : public Behaviour
{
public:
    Handle<ui::Sprite> m_WiseSkillFrame;
    Handle<ui::Sprite> m_WiseSkillIcon;

    void Awake() override;
    void BindValue(const Text& skillId);
    void BindValue(const Ref<ZevWiseSkillData>& wiseskillData);

private:
    /// Shows the skill; false (hidden) without one.
    bool Show(const Text& skillId);
};
} // namespace zev
