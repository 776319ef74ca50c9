/*
 * Defines the static flag whose initialiser passes AuditHooks to ResetWithEngine by name.
 */
#include "boot/audit_hooks.h"

namespace zev
{
const bool AuditHooks::resetWithEngine = ResetWithEngine<AuditHooks>("AuditHooks");
} // namespace zev
