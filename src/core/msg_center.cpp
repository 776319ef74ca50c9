/*
 * Holds the bus code that needs no template: the failure log entry and MsgCenter's type
 * registration.
 */
#include "core/msg_center.h"

#include "engine/base/log.h"
#include "engine/type_registry.h"

namespace zev
{
namespace detail
{
void LogListenerFailure(const std::string& msg, const char* what)
{
    LogError("Message listener of id " + msg + " failed: " + what);
}
} // namespace detail

ZEV_REGISTER_TYPE(MsgCenter);
} // namespace zev
