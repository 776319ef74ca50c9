#include "core/wise_skill_hooks.h"

#include "core/hook_registry.h"

namespace zev
{
namespace
{
const bool resetWithEngine = ResetWithEngine<WiseSkillHooks>();
} // namespace

void WiseSkillHooks::Clear()
{
    detail::PutHooks<WiseSkillHooks>(nullptr);
}
} // namespace zev
