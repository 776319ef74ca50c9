#pragma once

#include "generals/recruit/wise_skill_success_panel.h"

namespace zev
{
/// The activation success panel: icon, frame, name and the description of the skill now active.
class ZevWiseskillActiveSuccessPanel final : public WiseSkillSuccessPanel
{
};
} // namespace zev
