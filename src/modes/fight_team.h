#pragma once

#include "core/list.h"
#include "core/text.h"

namespace zev
{
class Variant;

/// The team a formation's fight event carries as [general ids, skill ids]: each part the payload holds replaces
/// its list; a part it lacks leaves its list as it was.
void ReadFightTeam(const Variant& payload, List<Text>& wuJiangs, List<Text>& wiseSkillIds);
} // namespace zev
