/*
 * Unpacks a fight event's payload by position: values[0] gives the generals, values[1] the skills,
 * and a payload that is not a list changes neither.
 */
#include "modes/fight_team.h"

#include "engine/base/variant.h"
#include "modes/challenge/challenge_widgets.h"

namespace zev
{
void ReadFightTeam(const Variant& payload, List<Text>& wuJiangs, List<Text>& wiseSkillIds)
{
    if (payload.kind() != Variant::Kind::List)
        return;
    const VariantList& values = payload.AsList();
    if (!values.empty())
        wuJiangs = challenge::TextsOf(values[0]);
    if (values.size() > 1)
        wiseSkillIds = challenge::TextsOf(values[1]);
}
} // namespace zev
