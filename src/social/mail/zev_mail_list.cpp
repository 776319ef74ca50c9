/*
 * Registers the mail list component with the engine's type registry.
 */
#include "social/mail/zev_mail_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(ZevMailList);
} // namespace zev
